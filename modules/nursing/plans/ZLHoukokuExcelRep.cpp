/*
 * Fills the report sheet of a plan: recipient, report texts, signatures and a calendar of visit
 * marks. WriteData first derives the layout flags, because cell addresses, optional blocks and the
 * number of marks per day follow from them, then writes the cells and the calendar. The calendar
 * hides its shapes, asks CalendarMonths which months to draw and shows just the days and marks in
 * use. Form version 3 divides two ways of marking a day: one text mark before it, a set of
 * separate mark shapes from it on.
 */
#include "modules/nursing/plans/ZLHoukokuExcelRep.h"

#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "framework/core/ZXOpenKey.h"

#include "platform/office/TemplateWorkbook.h"
#include "platform/rtl/DateTime.h"

namespace {

// Six weeks of seven days. The longest case, 31 days starting in cell 7, ends in cell 37, so every
// month fits.
constexpr int kCalendarCells = 42;

// Picks one of three addresses for the same item, as its row shifts between layouts; for layout B,
// "AM52", "AM64", "AM66" gives AM64.
QString cellOf(TZLKeikakuLayout ALayout, const char* AA, const char* AB, const char* AC)
{
    switch (ALayout) {
    case TZLKeikakuLayout::A:
        return QString::fromLatin1(AA);
    case TZLKeikakuLayout::B:
        return QString::fromLatin1(AB);
    default:
        return QString::fromLatin1(AC);
    }
}

bool medicalKind(const TZLKangoKeikakusyo& APlan)
{
    const QString kind = APlan.SyosikiKbn->Text();
    return kind == QStringLiteral("2") || kind == QStringLiteral("3");
}

// Whether a visit day counts for the choice of months.
bool visitCounts(const TZLHoumonDate& ADay, bool AListed)
{
    // A listed day counts with one entry of whatever kind; the older single kind must be a number
    // of at least 1, so blank or "0" does not count.
    if (AListed)
        return ADay.HoumonKbnList->Count() > 0;
    bool numeric = false;
    const int kind = ADay.HoumonKbn->Text().toInt(&numeric);
    return numeric && kind >= 1;
}

// The single mark of a day in the layouts before version 3.
QString singleMark(const QString& AKind)
{
    static const char16_t* const marks[] = {u"○", u"△", u"×", u"◎", u"□", u"◎"};
    bool numeric = false;
    const int kind = AKind.toInt(&numeric);
    // Kind 1 takes the first entry and kind 6 the last; blank, non-numeric or other values give no
    // mark.
    return numeric && kind >= 1 && kind <= 6 ? QString::fromUtf16(marks[kind - 1]) : QString();
}

QString dayShape(int ABlock, int ACell)
{
    return QStringLiteral("Day%1_%2").arg(ABlock).arg(ACell);
}

// Kind 0 names the single mark of the older layouts: block 1, cell 5 gives DayKigou1_5, and with
// kind 3 DayKigou1_5_3.
QString markShape(int ABlock, int ACell, int AKind = 0)
{
    const QString base = QStringLiteral("DayKigou%1_%2").arg(ABlock).arg(ACell);
    return AKind == 0 ? base : base + QStringLiteral("_%1").arg(AKind);
}

} // namespace

// With plan month May and previous month April, one counting visit on 20 April gives April and
// May; with none, May and 0. The first hit settles it, so the order of the visit days does not
// matter.
void TZLHoukokuExcelRep::CalendarMonths(const TZLKangoKeikakusyo& APlan, TDateTime& AFirst, TDateTime& ASecond)
{
    const TZXDate& month = *APlan.ZXOpenKey()->ZXMonthDate();
    AFirst = month.IsNull() ? 0 : rtl::firstDayOfMonth(month.Date());
    ASecond = 0;
    if (APlan.CPrevMonthDate->IsNull())
        return;
    const TDateTime previous = rtl::firstDayOfMonth(APlan.CPrevMonthDate->Date());
    const bool listed = APlan.YosikiNo() >= 3;
    const TZLKangoHokokusyo& report = *APlan.ZLKangoHokokusyo;
    for (int index = 0; index < report.HoumonDateList->Count(); ++index) {
        const TZLHoumonDate& day = *report.HoumonDate(index);
        if (visitCounts(day, listed) && day.HoumonDate() != 0 && rtl::firstDayOfMonth(day.HoumonDate()) == previous) {
            ASecond = AFirst;
            AFirst = previous;
            return;
        }
    }
}

// Depends on Flags, which WriteData sets before the calendar is written.
int TZLHoukokuExcelRep::KindMarkCount(const TZLKangoKeikakusyo& APlan) const
{
    const bool medical = medicalKind(APlan);
    if (Flags.D && medical)
        return 7;
    if (Flags.C)
        return medical ? 6 : 7;
    return 6;
}

void TZLHoukokuExcelRep::WriteCalendar(const TZLKangoKeikakusyo& APlan)
{
    office::TemplateSheet& sheet = *WorkSheet();
    const bool listed = APlan.YosikiNo() >= 3;
    const int kinds = KindMarkCount(APlan);
    const auto hideMarks = [&](int ABlock, int ACell) {
        if (listed) {
            for (int kind = 1; kind <= kinds; ++kind)
                sheet.setShapeVisible(markShape(ABlock, ACell, kind), false);
        } else {
            sheet.setShapeVisible(markShape(ABlock, ACell), false);
        }
    };
    // Everything is hidden first, so cells before the 1st, after the last day and in an unused
    // block stay hidden without further work in the second pass.
    for (int block = 1; block <= 2; ++block) {
        sheet.setShapeVisible(QStringLiteral("Month_%1").arg(block), false);
        for (int cell = 1; cell <= kCalendarCells; ++cell) {
            sheet.setShapeVisible(dayShape(block, cell), false);
            hideMarks(block, cell);
        }
    }
    TDateTime months[2] = {0, 0};
    CalendarMonths(APlan, months[0], months[1]);
    const TZLKangoHokokusyo& report = *APlan.ZLKangoHokokusyo;
    for (int block = 1; block <= 2; ++block) {
        const TDateTime first = months[block - 1];
        if (first == 0)
            continue;
        const QString title = QStringLiteral("Month_%1").arg(block);
        sheet.setShapeText(title, rtl::formatDateTime(u"ggee\"年\"mm\"月\"", first));
        sheet.setShapeVisible(title, true);
        // The day before the first of the next month: from 1 April, 1 May minus one is 30 April.
        const TDateTime last = rtl::incMonth(first, 1) - 1;
        // Weekday 1 goes to the seventh column and weekdays 2 to 7 to columns 1 to 6, so a month
        // starting on weekday 4 begins in cell 3.
        int cell = rtl::dayOfWeek(first) == 1 ? 7 : rtl::dayOfWeek(first) - 1;
        for (TDateTime date = first; date <= last && cell <= kCalendarCells; date += 1, ++cell) {
            int year = 0, month = 0, day = 0;
            rtl::decodeDate(date, year, month, day);
            sheet.setShapeText(dayShape(block, cell), QString::asprintf("%2d", day));
            sheet.setShapeVisible(dayShape(block, cell), true);
            if (!listed)
                sheet.setShapeText(markShape(block, cell), QString());
            // Several entries may share a date: before version 3 the last one's mark replaces the
            // others, from version 3 on their marks add up.
            for (int index = 0; index < report.HoumonDateList->Count(); ++index) {
                const TZLHoumonDate& visit = *report.HoumonDate(index);
                if (visit.HoumonDate() != date)
                    continue;
                if (!listed) {
                    const QString mark = singleMark(visit.HoumonKbn->Text());
                    sheet.setShapeText(markShape(block, cell), mark);
                    sheet.setShapeVisible(markShape(block, cell), true);
                    continue;
                }
                for (const QString& kindText : visit.HoumonKbnList->Strings()) {
                    bool numeric = false;
                    int kind = kindText.toInt(&numeric);
                    if (!numeric)
                        continue;
                    // Both therapists' visits share the seventh mark.
                    if (kind == 8)
                        kind = 7;
                    sheet.setShapeVisible(markShape(block, cell, kind), true);
                }
            }
        }
    }
}

void TZLHoukokuExcelRep::WriteData(TObject* AData)
{
    const auto* plan = zx::zx_cast<TZLKangoKeikakusyo>(AData);
    // An object of another class or a missing sheet ends the call before Flags or a cell is
    // changed.
    if (plan == nullptr || WorkSheet() == nullptr)
        return;
    const TZLKangoHokokusyo& report = *plan->ZLKangoHokokusyo;
    // The switches follow the report's hygiene flag, not the plan's.
    TZLKangoKeikakusyo flagsOf;
    // A scratch plan carries the three fields to the flag rules, so the caller's plan, which is
    // const, keeps its own hygiene flag.
    flagsOf.YosikiKbn->SetText(plan->YosikiKbn->Text());
    flagsOf.SyosikiKbn->SetText(plan->SyosikiKbn->Text());
    flagsOf.EiseiZairyoUmu->SetText(report.EiseiZairyoUmu->Text());
    Flags = TZLKeikakuLayoutFlags::Of(flagsOf);
    const TZLKeikakuLayout layout = Flags.C ? TZLKeikakuLayout::C : Flags.B ? TZLKeikakuLayout::B : TZLKeikakuLayout::A;
    office::TemplateSheet& sheet = *WorkSheet();
    const int version = plan->YosikiNo();
    const bool medical = medicalKind(*plan);

    const TZXRiyosyaID& riyosya = *plan->ZXOpenKey()->ZXRiyosyaID();
    if (Flags.D)
        Put(QStringLiteral("H3"), riyosya.RiyosyaKanaName());
    Put(Flags.D ? QStringLiteral("H4") : QStringLiteral("H3"), riyosya.RiyosyaName() + QStringLiteral(" 様"));

    PutRecipientCells(3, Flags.D, report.SakuseiDate->IsNull() ? 0 : report.SakuseiDate->Date(),
                      plan->NinteiNo->IsNull() ? 0 : plan->NinteiNo->Number(), QStringLiteral("H7"));
    QStringList wrapped;
    const auto putWrapped = [&](const QString& ACell, const QString& AText) {
        Put(ACell, AText);
        wrapped << ACell;
    };
    // H7 is the cell handed to PutRecipientCells above, so it is only noted for wrapping, and only
    // if there is an address.
    if (!Address.isEmpty())
        wrapped << QStringLiteral("H7");
    putWrapped(QStringLiteral("H24"), report.ByojyoKeika->Text());
    putWrapped(QStringLiteral("H31"), report.KangoRihaNaiyo->Text());
    putWrapped(QStringLiteral("H40"), report.KateiKaigoJyokyo->Text());

    if (Flags.B) {
        if (report.EiseiZairyoUmu->Text() == QStringLiteral("1")) {
            sheet.setShapeVisible(QStringLiteral("有"), false);
            sheet.setShapeVisible(QStringLiteral("無"), false);
        } else {
            Put(QStringLiteral("U47"), report.EiseiZairyoName->Text());
            Put(QStringLiteral("U48"), report.EiseiZairyoHindo->Text());
            Put(QStringLiteral("N49"), report.EiseiZairyoSiyoryo->Text());
            // The change flag shows one of the two shapes, "2" the first and "1" the second;
            // another value hides both.
            sheet.setShapeVisible(QStringLiteral("有"), report.EiseiZairyoHenkoUmu->Text() == QStringLiteral("2"));
            sheet.setShapeVisible(QStringLiteral("無"), report.EiseiZairyoHenkoUmu->Text() == QStringLiteral("1"));
            Put(QStringLiteral("H55"), report.EiseiZairyoHenkoNaiyo->Text());
        }
    }
    const bool informed = version >= 4 && medical;
    if (informed) {
        Put(QStringLiteral("AH59"), report.JyohoTeikyoSaki->Text());
        Put(QStringLiteral("Q60"), report.JyohoTeikyoDate->WarekiShortString());
    }
    // Layout A has its remarks at A48 whatever the version; otherwise they start at A60, or at A62
    // when the informed party takes up the rows above.
    putWrapped(layout == TZLKeikakuLayout::A ? QStringLiteral("A48") : informed ? QStringLiteral("A62") : QStringLiteral("A60"),
               report.TokkiJiko->Text());
    if (Flags.D && plan->SyosikiKbn->Text() == QStringLiteral("3")) {
        // Score and date are tested apart, so either can be printed alone.
        if (!report.GafHanteiAtai->IsNull())
            Put(QStringLiteral("AQ62"), QString::number(report.GafHanteiAtai->Number()));
        if (!report.GafHanteiDate->IsNull()) {
            const TDateTime date = report.GafHanteiDate->Date();
            Put(QStringLiteral("BB62"), rtl::formatDateTime(u"gg", date));
            Put(QStringLiteral("BF62"), rtl::formatDateTime(u"ee", date));
            Put(QStringLiteral("BJ62"), rtl::formatDateTime(u"mm", date));
            Put(QStringLiteral("BN62"), rtl::formatDateTime(u"dd", date));
        }
    }
    // The noted cells break long text into lines at full size instead of shrinking it; a name that
    // does not parse as a range is skipped.
    for (const QString& cell : wrapped) {
        if (const auto range = office::parseCellRange(cell)) {
            sheet.setWrapText(*range, true);
            sheet.setShrinkToFit(*range, false);
        }
    }
    if (layout == TZLKeikakuLayout::C) {
        ShowQualifications(report.SakuseisyaSikakuID->IsNull() ? 0 : report.SakuseisyaSikakuID->Number(),
                           report.SakuseisyaSikakuID2->IsNull() ? 0 : report.SakuseisyaSikakuID2->Number());
        Put(QStringLiteral("N64"), report.SakuseisyaCD->SyokuinName().trimmed());
        Put(QStringLiteral("N65"), report.SakuseisyaCD2->SyokuinName().trimmed());
    }

    WriteCalendar(*plan);

    PutAuthors(cellOf(layout, "AM52", "AM64", "AM66"), cellOf(layout, "AS52", "AS64", "AS66"),
               layout != TZLKeikakuLayout::C, *report.SakuseisyaCD, report.OtherTantosya->Text());
    PutOfficeAndPhysician(cellOf(layout, "AM56", "AM68", "AM70"), cellOf(layout, "AU60", "AU72", "AU74"),
                          cellOf(layout, "C62", "C74", "C76"));
    Put(cellOf(layout, "B54", "B66", "B68"), report.SakuseiDate->WarekiShortString());
}
