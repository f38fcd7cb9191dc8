#pragma once

// How a visit reads on the adjustment grid and on the printed provision list: its times with
// their length, its content and items, its helpers with their charge kinds, working times and
// wage marks, one helper a line. The grid and the list word some of these differently (see
// each routine).

#include <QString>

class TCarecalcHokenSantei;
class TMasterInfo;
class TZPGekkanTime;
class TZPKakusyuCodeM;
class TZXTimeRange;

namespace homehelpadjust {

// The side of a visit a text is made from.
enum class Side { Plan, Actual };

// "hh:mm-hh:mm", a line break and "  (h:mm)" when the range lasts a minute or more (grid).
QString fGridTimeText(const TZXTimeRange& ARange);
// "hh:mm-hh:mm", a line break and " (N分)" (list); empty for an empty range.
QString fListTimeText(const TZXTimeRange& ARange);

// "■" and the content kind's name, a line "□" and the name for each calculation item of the
// side, and "(生活:N分)" when the side has a living-support time.
QString fServiceText(const TZPGekkanTime& AVisit, Side ASide, const TMasterInfo& AMaster);

// A calculated line's service code as "kk･iiii"; empty for a note line (item "9998" or no
// code), which shows its name only.
QString fServiceCodeText(const TCarecalcHokenSantei& ALine);
// Units as the system writes them: thousands separated, no decimals for whole numbers.
QString fUnitsText(int AUnits);
// The organisation's discount on a line's units, ARate in hundredths of a percent (9500 is
// 95 %): the rate written "95%" and the units after it, exact, thousands separated and
// without trailing zeros. Both empty when the organisation has no discount rate (0).
struct DiscountTexts {
    QString Rate;
    QString Units;
};
DiscountTexts fDiscountTexts(int AUnits, int ARate);

// The side's helpers' names, one a line.
QString fHelperNames(const TZPGekkanTime& AVisit, Side ASide);
// Each helper's charge kind: the first short name of its code of kind "担当区分" in its group
// (an empty line when the code is not found), one a line.
QString fChargeKinds(const TZPGekkanTime& AVisit, Side ASide, TZPKakusyuCodeM& ACodes);
// Each actual helper's working time range, one a line.
QString fWorkingTimes(const TZPGekkanTime& AVisit);
// Per actual helper "×" when excluded from the wage calculation (kind "9"), else "○".
QString fWageMarks(const TZPGekkanTime& AVisit);

// The organisation as the grid shows it: the resource's service-type code ("99" without
// one), ":" and the organisation's name.
QString fKikanText(int AKikanCD, const TMasterInfo& AMaster);

} // namespace homehelpadjust
