/*
 * Turns visits, helper assignments, calculated lines and organisations into the strings that grids
 * and lists show, taking the visit by const reference. The visit texts pick one side: the plan is
 * read from the plain members, the actual from those ending in J. Texts with one line per helper
 * go through perHelper, so their lines stand in the order of the side's helper list.
 * fHelperRowCells instead makes the separate cells of one assignment and shares the charge kind
 * lookup with fChargeKinds.
 */
#include "modules/homehelp/homehelpadjust/VisitTexts.h"

#include "modules/homehelp/adjustdata/ZPKakusyuCodeM.h"
#include "modules/homehelp/adjustdata/ZPTeikyo.h"
#include "modules/homehelp/homehelpadjust/VisitSetting.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/MasterRecords.h"
#include "plans/homehelp/HomeHelpSchedule.h"
#include "framework/core/ZXCodeMaster.h"

#include <QLocale>
#include <QStringList>

#include <functional>

namespace homehelpadjust {

namespace {

// Breaks lines within the visit texts; the helper row cells further down use a plain line feed
// instead.
const QString kLine = QStringLiteral("\r\n");

const TZXList& helpers(const TZPGekkanTime& AVisit, Side ASide)
{
    return ASide == Side::Plan ? *AVisit.HelperList() : *AVisit.HelperListJ();
}

// Joins the text of each assignment of the side. An empty text still takes its line, so the names,
// charge kinds and times of one helper stay level in neighbouring columns. List entries that are
// no assignment are skipped.
QString perHelper(const TZPGekkanTime& AVisit, Side ASide, const std::function<QString(const TZPHelperAssign&)>& AText)
{
    QStringList lines;
    const TZXList& list = helpers(AVisit, ASide);
    for (int index = 0; index < list.Count(); ++index)
        if (const auto* line = zx::zx_cast<TZPHelperAssign>(list.Items(index)))
            lines.append(AText(*line));
    return lines.join(kLine);
}

// Does not look at null itself; fGridTimeText and fListTimeText test the range before they call
// it.
QString rangeText(const TZXTimeRange& ARange)
{
    return ARange.FrTime()->Text() + QLatin1Char('-') + ARange.ToTime()->Text();
}

} // namespace

QString fGridTimeText(const TZXTimeRange& ARange)
{
    if (ARange.IsNull())
        return QString();
    QString text = rangeText(ARange);
    const int minutes = ARange.GetMinutes();
    // 65 minutes are written "(1:05)": 65 / 60 gives the hour and 65 % 60 is padded to two digits.
    // A range of less than a minute shows its two times alone.
    if (minutes >= 1)
        text += kLine + QStringLiteral("  (%1:%2)").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return text;
}

// Unlike the grid's text this one writes the length in minutes only, so 90 minutes stay 90 instead
// of 1:30, and it writes the length even when it is 0.
QString fListTimeText(const TZXTimeRange& ARange)
{
    if (ARange.IsNull())
        return QString();
    return rangeText(ARange) + kLine + QStringLiteral(" (%1分)").arg(ARange.GetMinutes());
}

QString fServiceText(const TZPGekkanTime& AVisit, Side ASide, const TMasterInfo& AMaster)
{
    const bool plan = ASide == Side::Plan;
    const int sigen = AVisit.GetSigenCD();
    const int kind = TCarecalcHknTime::KindNumber(plan ? AVisit.KaigoNaiyoKbn() : AVisit.KaigoNaiyoKbnJ());
    QStringList lines;
    lines.append(QStringLiteral("■") + AMaster.GetSigenSyuruiName(sigen, kind));
    const TStringList& items = plan ? *AVisit.SanteiKomokuSelList() : *AVisit.SanteiKomokuSelListJ();
    const int office = AMaster.GetJigyosyoCD(AVisit.GetKikanCD());
    for (int index = 0; index < items.Count(); ++index) {
        // An item the master does not know for this office and resource is shown by its stored
        // code, so it stays visible instead of dropping out of the text.
        const TKasan* item = AMaster.FindSanteiKomoku(office, sigen, items.Strings().at(index).toInt());
        lines.append(QStringLiteral("□") + (item != nullptr ? item->SanteiName : items.Strings().at(index)));
    }
    // The text starts with the square mark, so trimming takes blanks off its end only; it must
    // happen before the living-support line is added.
    QString text = lines.join(kLine).trimmed();
    const TZXTime& living = plan ? *AVisit.SeikatuTime() : *AVisit.SeikatuTimeJ();
    if (!living.IsNull() && living.ValueMin() > 0)
        text += kLine + QStringLiteral("(生活:%1分)").arg(living.ValueMin());
    return text;
}

QString fServiceCodeText(const TCarecalcHokenSantei& ALine)
{
    const QString& code = ALine.ServiceCode;
    // The first two characters are the kind and the rest is the item. "111111" becomes "11･1111",
    // while "119998" and codes of two characters or fewer give an empty text.
    if (code.size() <= 2 || code.mid(2) == QLatin1String("9998"))
        return QString();
    return code.left(2) + QStringLiteral("･") + code.mid(2);
}

QString fUnitsText(int AUnits)
{
    return QLocale(QLocale::English).toString(AUnits);
}

namespace {

// A value given in ten-thousandths, written exactly: the whole part thousands separated,
// the fraction without trailing zeros.
QString tenThousandths(qint64 AValue)
{
    // The sign is taken off first because / and % on a negative number would give negative parts.
    // -12500 is split into 1 and 2500, the fraction shrinks to "25", and the result is "-1.25".
    const bool negative = AValue < 0;
    const qint64 magnitude = negative ? -AValue : AValue;
    QString text = QLocale(QLocale::English).toString(magnitude / 10000);
    QString fraction = QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
    // A fraction of "0000" is chopped to nothing, and then no decimal point is written either.
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return negative ? QLatin1Char('-') + text : text;
}

} // namespace

// Stays in integers so that no rounding occurs, and widens to 64 bits before multiplying because
// units times rate can exceed an int. With 1234 units and a rate of 9500 the product is 11723000
// ten-thousandths, written "1,172.3"; the rate becomes 950000, written "95%".
DiscountTexts fDiscountTexts(int AUnits, int ARate)
{
    if (ARate == 0)
        return {};
    // The rate in hundredths of a percent is the percentage in ten-thousandths times 100.
    return {tenThousandths(qint64(ARate) * 100) + QLatin1Char('%'), tenThousandths(qint64(AUnits) * ARate)};
}

QString fHelperNames(const TZPGekkanTime& AVisit, Side ASide)
{
    return perHelper(AVisit, ASide, [](const TZPHelperAssign& ALine) { return ALine.PersonName()->GetFullName(0); });
}

// The code is searched within the assignment's own group, so equal charge codes of two groups can
// have different names.
QString fChargeKindName(const TZPHelperAssign& ALine, TZPKakusyuCodeM& ACodes)
{
    const TZPKakusyuCode* code =
        ACodes.FindByCode(ALine.CUnyoGroupCD()->GetValueText(), QStringLiteral("担当区分"), ALine.TantoKbnCD()->Text());
    return code != nullptr ? code->Ryaku1()->Text() : QString();
}

QString fChargeKinds(const TZPGekkanTime& AVisit, Side ASide, TZPKakusyuCodeM& ACodes)
{
    return perHelper(AVisit, ASide, [&ACodes](const TZPHelperAssign& ALine) { return fChargeKindName(ALine, ACodes); });
}

namespace {

// Pads both parts, so 75 minutes give "01:15"; a null time gives an empty cell, while a time of
// zero gives "00:00".
QString hoursMinutes(const TZXTime& ATime)
{
    if (ATime.IsNull())
        return QString();
    const int minutes = ATime.ValueMin();
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString contentCell(const TZPHelperAssign& ALine, const HelperRowSources& ASources)
{
    const QString kind = ALine.KaigoNaiyoKbn()->Text();
    QStringList lines;
    const int index = ASources.Kinds != nullptr && !kind.isEmpty() ? ASources.Kinds->IndexOfCode(kind) : -1;
    const auto* entry = index >= 0 ? zx::zx_cast<TZXCodeName>(ASources.Kinds->CodeList()->Items(index)) : nullptr;
    // The name line is added even when it is empty, so the living-support time and the mark never
    // move up into its place.
    lines.append(entry != nullptr ? entry->Name()->Text() : QString());
    int standard = 0;
    // Only the yes or no of this call matters here. The minutes shown are the assignment's own,
    // with 0 for a null time, and not the kind's standard minutes.
    if (ASources.Master != nullptr && fLivingSupportMinutes(*ASources.Master, ASources.SigenCD, kind, standard)) {
        const int minutes = ALine.SeikatuTime()->IsNull() ? 0 : ALine.SeikatuTime()->ValueMin();
        lines.append(QStringLiteral("(生:%1分)").arg(minutes));
    }
    if (ALine.IsAutoLinkKaigoNaiyoKbn()->Value())
        lines.append(QStringLiteral("※"));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// The order of the cells is the column order the caller's grid must have. The plan side gives 8
// cells and the actual side 9, because the report mark is put in before the wage mark; the wage
// mark is therefore cell 7 or cell 8, counted from 0.
QStringList fHelperRowCells(const TZPHelperAssign& ALine, Side ASide, const HelperRowSources& ASources)
{
    const QString group = ASources.Groups != nullptr ? ASources.Groups->GetRyakuName(int(ALine.CUnyoGroupCD()->Number())) : QString();
    QString qualification;
    QString charge;
    if (ASources.Codes != nullptr) {
        const TZPKakusyuCode* code =
            ASources.Codes->FindByCode(ALine.CUnyoGroupCD()->GetValueText(), QStringLiteral("資格"), ALine.SikakuCD()->Text());
        qualification = code != nullptr ? code->Name()->Text() : QString();
        charge = fChargeKindName(ALine, *ASources.Codes);
    }
    QString working = ALine.JitudoTimeRange()->GetShortText();
    if (ALine.IsTeikyoLinkToJitudo()->Value())
        working += QStringLiteral("\n※");
    QStringList cells = {group + QStringLiteral("／") + ALine.HelperID()->Text() + QStringLiteral("\n   ") + ALine.PersonName()->GetFullName(0),
                         qualification,
                         charge,
                         contentCell(ALine, ASources),
                         working,
                         hoursMinutes(*ALine.TaikiTime()),
                         hoursMinutes(*ALine.IdoTime())};
    if (ASide == Side::Actual)
        cells.append(ALine.HokokuUmu()->Value() ? QStringLiteral("*") : QString());
    cells.append(ALine.TinginKeisanKbn()->Text() == QLatin1String("9") ? QStringLiteral("×") : QStringLiteral("○"));
    return cells;
}

QString fWorkingTimes(const TZPGekkanTime& AVisit)
{
    return perHelper(AVisit, Side::Actual, [](const TZPHelperAssign& ALine) { return rangeText(*ALine.JitudoTimeRange()); });
}

QString fWageMarks(const TZPGekkanTime& AVisit)
{
    return perHelper(AVisit, Side::Actual, [](const TZPHelperAssign& ALine) {
        return ALine.TinginKeisanKbn()->Text() == QLatin1String("9") ? QStringLiteral("×") : QStringLiteral("○");
    });
}

QString fKikanText(int AKikanCD, const TMasterInfo& AMaster)
{
    // An organisation the master does not know gives an empty text, without even the colon.
    const TKikan* kikan = AMaster.FindKikan(AKikanCD);
    if (kikan == nullptr)
        return QString();
    return AMaster.GetServiceSyuruiCode(kikan->SigenCD) + QLatin1Char(':') + kikan->KikanName;
}

} // namespace homehelpadjust
