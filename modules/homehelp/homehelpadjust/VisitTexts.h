#pragma once

// How a visit reads on the adjustment grid and on the printed provision list: its times with
// their length, its content and items, its helpers with their charge kinds, working times and
// wage marks, one helper a line. The grid and the list word some of these differently (see
// each routine).

#include <QString>
#include <QStringList>

class TCarecalcHokenSantei;
class TMasterInfo;
class TZPGekkanTime;
class TZPHelperAssign;
class TZPKakusyuCodeM;
class TZPUnyoGroupListView;
class TZXCodeMaster;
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
// A helper's charge kind: the first short name of its code of kind "担当区分" in its group;
// empty when the code is not found.
QString fChargeKindName(const TZPHelperAssign& ALine, TZPKakusyuCodeM& ACodes);
// Each helper's charge kind: the first short name of its code of kind "担当区分" in its group
// (an empty line when the code is not found), one a line.
QString fChargeKinds(const TZPGekkanTime& AVisit, Side ASide, TZPKakusyuCodeM& ACodes);
// What a row of the visit dialog's helper grids is read against: the groups (their short
// names), the codes of every group (qualifications, charge kinds), the content kinds offered
// and the calculation master with the organisation's resource (which kinds have a
// living-support time). A source left out leaves its cells empty.
struct HelperRowSources {
    const TZPUnyoGroupListView* Groups = nullptr;
    TZPKakusyuCodeM* Codes = nullptr;
    const TZXCodeMaster* Kinds = nullptr;
    const TMasterInfo* Master = nullptr;
    int SigenCD = 0;
};
// The cells of a helper's row: group short name "／" helper ID, a line break, three blanks
// and the name; the qualification's name; the charge kind's short name; the content kind's
// name, "(生:N分)" on a line of its own when the kind has a living-support time and a last
// line "※" when it follows the side; the working time with a last line "※" when it follows
// the provision time; waiting and travel time as hh:mm; on the actual side "*" when a
// report is to be written; "×" for a helper excluded from the wage calculation, else "○".
QStringList fHelperRowCells(const TZPHelperAssign& ALine, Side ASide, const HelperRowSources& ASources);

// Each actual helper's working time range, one a line.
QString fWorkingTimes(const TZPGekkanTime& AVisit);
// Per actual helper "×" when excluded from the wage calculation (kind "9"), else "○".
QString fWageMarks(const TZPGekkanTime& AVisit);

// The organisation as the grid shows it: the resource's service-type code ("99" without
// one), ":" and the organisation's name.
QString fKikanText(int AKikanCD, const TMasterInfo& AMaster);

} // namespace homehelpadjust
