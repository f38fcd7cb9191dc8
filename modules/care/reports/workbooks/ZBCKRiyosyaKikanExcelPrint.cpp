/*
 * Fills a resident's period workbooks, one with a column per day of a month and one with a column
 * per month. The shared base writes the heading cells and turns each cell into text; the two
 * subclasses decide how records are aggregated, what the column heads are and which entries fall
 * in a column. A column's date lives only in its heading cell: WriteColumnHeads writes it as text
 * and CellField parses it back, so the heads must be written before the cells. The period the
 * caller puts into FKikan drives the record condition, the heading and the column dates alike.
 */
#include "modules/care/reports/workbooks/ZBCKRiyosyaKikanExcelPrint.h"

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuSyukei.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/business/recipients/ZBRiyosyaA.h"
#include "framework/business/recipients/ZVRiyosya.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/office/TemplateWorkbook.h"
#include "platform/rtl/ShiftJis.h"

#include <QDate>

#include <cmath>

namespace careworkbook {

// The floor drops whatever time of day the month's last day carries, so the end is a plain date:
// 2024-02-10 gives an end of 2024-02-29.
std::pair<rtl::TDateTime, rtl::TDateTime> monthPeriodOf(rtl::TDateTime ADate)
{
    return {rtl::firstDayOfMonth(ADate), std::floor(rtl::lastDayOfMonth(ADate))};
}

// January to March still count to the previous year: 2024-03-31 gives 2023-04-01 to 2024-03-31,
// while 2024-04-01 gives 2024-04-01 to 2025-03-31.
std::pair<rtl::TDateTime, rtl::TDateTime> fiscalYearOf(rtl::TDateTime ADate)
{
    const QDate date = rtl::toQDate(ADate);
    const int year = date.month() > 3 ? date.year() : date.year() - 1;
    return {rtl::encodeDate(year, 4, 1), rtl::encodeDate(year + 1, 3, 31)};
}

} // namespace careworkbook

namespace {

const QString kEraDate = QStringLiteral("gge\"年\"m\"月\"d\"日\"");
const QString kHeadingDate = QStringLiteral("yyyy/mm/dd");
// Columns here are counted from 1, so 4 is D. The last columns follow from it: 31 days end at 4 +
// 31 - 1 = 34 and 12 months at 4 + 12 - 1 = 15.
constexpr int kFirstColumn = 4;
constexpr int kLastDayColumn = 34;    // AH
constexpr int kLastClearedColumn = 38; // AL
constexpr int kLastMonthColumn = 15;  // O
constexpr int kShortDiseaseBytes = 63;

// Converts sheet coordinates counted from 1 into the zero-based address: at(4, 26) is {3, 25}, the
// cell Z4.
office::CellAddress at(int ARow, int AColumn)
{
    return {ARow - 1, AColumn - 1};
}

// An empty span (AFrom beyond ATo) is skipped instead of being passed on as a reversed range.
void clearRow(office::TemplateSheet& ASheet, int ARow, int AFrom, int ATo)
{
    if (AFrom <= ATo)
        ASheet.clear({at(ARow, AFrom), at(ARow, ATo)});
}

} // namespace

TCKRiyosyaKikanExcelRepBase::TCKRiyosyaKikanExcelRepBase(careworkbook::ChartAxis AAxis)
    : TCKRiyosyaExcelRepBase(AAxis), FKikan(std::make_unique<TZXDateRange>())
{
}

// Defaulted here and not in the header, because the unique_ptr needs the complete TZXDateRange to
// delete it and the header only declares the class.
TCKRiyosyaKikanExcelRepBase::~TCKRiyosyaKikanExcelRepBase() = default;

void TCKRiyosyaKikanExcelRepBase::SetPeriod(TZBCareKirokuView& AView) const
{
    AView.CKirokuDateRange()->Assign(FKikan.get());
}

std::pair<rtl::TDateTime, rtl::TDateTime> TCKRiyosyaKikanExcelRepBase::Period() const
{
    return {FKikan->FrDate()->Date(), FKikan->ToDate()->Date()};
}

// Age and room are taken at the date of the target's open key, not at an end of the period, so a
// workbook of a past month still shows the age on the screen's date.
void TCKRiyosyaKikanExcelRepBase::WriteHeading(office::TemplateSheet& ASheet, const TZXBasic& ATarget)
{
    const TZBRiyosyaA& person = Person();
    ASheet.setText(QStringLiteral("Q4"), person.SeibetuCD()->Text() == QLatin1String("1") ? QStringLiteral("男")
                                                                                           : QStringLiteral("女"));
    const rtl::TDateTime reference = ATarget.ZXOpenKey()->ZXDate()->Date();
    ASheet.setText(QStringLiteral("T4"),
                   QString::number(ZXR().DGetAge(person.BirthDay()->Date(), reference)) + QStringLiteral("歳"));
    const auto [from, to] = Period();
    ASheet.setText(QStringLiteral("I4"),
                   rtl::formatDateTime(kEraDate, from) + QStringLiteral("～") + rtl::formatDateTime(kEraDate, to));
    // The room of the resident's use of the unit on the screen's date.
    const std::unique_ptr<TZBRiyoRirekiView> residents = Unit().Residents(reference, reference, nullptr, QString());
    // When the resident has no line of use on that date, W4 keeps what the template holds.
    if (const TZBRiyoRireki* line = residents->FindRiyosya(Riyosya()->RiyosyaID()))
        ASheet.setText(QStringLiteral("W4"), line->RoomName()->Text());
    WriteDiseases(ASheet);
}

void TCKRiyosyaKikanExcelRepBase::WriteDiseases(office::TemplateSheet& ASheet) const
{
    // Without a display environment of this type the diseases are printed; only an explicit
    // setting suppresses them, which blanks Y4 and hides the shape beside it.
    const auto* env = dynamic_cast<const TZXReportDispEnv*>(ReportEnv());
    if (env != nullptr && env->NotDisopSippeiInfo()->Value()) {
        ASheet.clear({at(4, 25), at(4, 25)});
        ASheet.setShapeVisible(QStringLiteral("Line 32"), false);
        return;
    }
    TZVRiyosya resident;
    resident.ZXOpenKey()->ZXRiyosyaID()->Assign(Riyosya());
    if (!resident.LoadFromDB())
        return;
    QStringList names;
    for (int index = 0; index < resident.ShippeiJyoukyouList()->Count(); ++index) {
        const auto* disease = static_cast<const TZVRiyosyaShippei*>(resident.ShippeiJyoukyouList()->Items(index));
        // Only the state "2" drops a disease; one with an empty state is still listed.
        if (disease->TiyuUmu()->Text() != QLatin1String("2"))
            names << disease->Byoumei()->Text();
    }
    const QString text = names.join(QLatin1Char(','));
    const office::CellRange z4{at(4, 26), at(4, 26)};
    ASheet.setText(z4.first, text);
    // The length is measured in CP932 bytes, where a full-width character takes two: 31 of them
    // make 62 bytes and keep size 11, 32 make 64 and fall to size 9.
    ASheet.setFont(z4, QString(), rtl::toCp932(text).bytes.size() <= kShortDiseaseBytes ? 11 : 9);
}

// Returns the text for the cell and sets only its format here. List mode gathers the single
// entries itself; the other modes ask the subclass for one aggregated entry, so the same code
// serves day and month columns.
QString TCKRiyosyaKikanExcelRepBase::CellField(office::TemplateSheet& ASheet, const Cell& ACell)
{
    const office::CellRange cell{at(ACell.row, ACell.column), at(ACell.row, ACell.column)};
    ASheet.setAlignment(cell, office::HorizontalAlignment::Center, std::nullopt);
    // The column's date, read back from its heading.
    const rtl::TDateTime date =
        rtl::tryParseDate(ASheet.value(at(HeaderRowInUse(), ACell.column)).text).value_or(0);
    const int itemID = ACell.item->CKKomokuID()->Number();
    const int mode = ACell.printItem->SyukeiJyoken()->Number();
    if (mode != 4)
        return careworkbook::summaryField(SummaryOf(itemID, date, mode), *ACell.item);
    // The text format keeps the sheet from reading a listed value as a number or a date.
    ASheet.setNumberFormat(cell, QStringLiteral("@"));
    std::vector<careworkbook::ListedValue> values;
    // Walking the entries in time order is what gives the list its numbering. The summary is
    // filtered by resident, item and column, and the leading text is collected for each value even
    // if the flag below leaves it out.
    for (const carerecords::TZBCareKirokuSyukei* entry : careworkbook::entriesInTimeOrder(Summary())) {
        if (entry->Riyosya()->RiyosyaID() == Riyosya()->RiyosyaID() && entry->CKKomokuID()->Number() == itemID
            && InColumn(entry->KirokuDate()->Date(), date))
            values.push_back({ACell.item->DispText(entry), LeadingOf(*entry)});
    }
    return careworkbook::quotedField(
        careworkbook::listedValues(values, ACell.printItem->TimeDispKbn()->Number() == 2));
}

TCKRiyosyaKikanExcelRep::TCKRiyosyaKikanExcelRep() : TCKRiyosyaKikanExcelRepBase(careworkbook::ChartAxis::Days) {}

bool TCKRiyosyaKikanExcelRep::Summarise(carerecords::TZBCareKirokuSyukeiView& ASummary, TZBCareKirokuView& AView,
                                        const TZXReportDispEnv& AEnv)
{
    return ASummary.CalcSyukei(AView, AEnv);
}

// The day number of the period's last date serves as the count, which holds only for a period
// running from the 1st to the end of one month: an end of 2024-02-29 gives 29 columns.
int TCKRiyosyaKikanExcelRep::ColumnCount() const
{
    return rtl::toQDate(Period().second).day();
}

void TCKRiyosyaKikanExcelRep::WriteColumnHeads(office::TemplateSheet& ASheet, int AHeaderRow)
{
    // All 31 heads are cleared first, so a shorter month leaves no template text in the columns
    // after its last day.
    clearRow(ASheet, AHeaderRow, kFirstColumn, kLastDayColumn);
    const int days = ColumnCount();
    for (int day = 0; day < days; ++day)
        ASheet.setText(at(AHeaderRow, kFirstColumn + day), rtl::formatDateTime(kHeadingDate, Period().first + day));
    // Also blanks the row below the heads from the first unused column on: with 30 days that is
    // columns 34 to 38.
    clearRow(ASheet, AHeaderRow + 1, days + kFirstColumn, kLastClearedColumn);
}

const carerecords::TZBCareKirokuSyukei* TCKRiyosyaKikanExcelRep::SummaryOf(int AKomokuID, rtl::TDateTime AColumnDate,
                                                                          int AMode) const
{
    return Summary().GetSyukei(AKomokuID, AColumnDate, AMode);
}

// Both sides lose their time of day, so an entry stamped 14:30 still matches its day's column.
bool TCKRiyosyaKikanExcelRep::InColumn(rtl::TDateTime AEntryDate, rtl::TDateTime AColumnDate) const
{
    return std::floor(AEntryDate) == std::floor(AColumnDate);
}

QString TCKRiyosyaKikanExcelRep::LeadingOf(const carerecords::TZBCareKirokuSyukei& AEntry) const
{
    return careworkbook::hourMinuteText(*AEntry.KirokuTime());
}

careworkbook::RowFrame TCKRiyosyaKikanExcelRep::Frame() const
{
    return {kLastDayColumn, 2, {1, 2, kFirstColumn}, 1};
}

TCKRiyosyaKikanMonthUnitExcelRep::TCKRiyosyaKikanMonthUnitExcelRep()
    : TCKRiyosyaKikanExcelRepBase(careworkbook::ChartAxis::Months)
{
}

// Aggregates by month, which has to stay paired with the lookup by month in SummaryOf.
bool TCKRiyosyaKikanMonthUnitExcelRep::Summarise(carerecords::TZBCareKirokuSyukeiView& ASummary,
                                                 TZBCareKirokuView& AView, const TZXReportDispEnv& AEnv)
{
    return ASummary.CalcSyukeiByMonth(AView, AEnv);
}

void TCKRiyosyaKikanMonthUnitExcelRep::WriteColumnHeads(office::TemplateSheet& ASheet, int AHeaderRow)
{
    clearRow(ASheet, AHeaderRow, kFirstColumn, kLastMonthColumn);
    // Each head is the first day of its month, the value InColumn compares with. A period from
    // 2024-04-01 gives 2024/04/01 in column 4 and 2025/03/01 in column 15.
    for (int month = 0; month < ColumnCount(); ++month)
        ASheet.setText(at(AHeaderRow, kFirstColumn + month),
                       rtl::formatDateTime(kHeadingDate, rtl::firstDayOfMonth(rtl::incMonth(Period().first, month))));
    ASheet.setRowHeight(AHeaderRow - 1, 10);
    ASheet.setRowHeight(AHeaderRow, 10);
}

const carerecords::TZBCareKirokuSyukei* TCKRiyosyaKikanMonthUnitExcelRep::SummaryOf(int AKomokuID,
                                                                                   rtl::TDateTime AColumnDate,
                                                                                   int AMode) const
{
    return Summary().GetSyukeiInMonth(AKomokuID, AColumnDate, AMode);
}

// The entry's date is reduced to the first of its month and must equal the head exactly:
// 2024-05-17 becomes 2024-05-01 and falls under 2024/05/01. A head on another day of the month
// would match nothing.
bool TCKRiyosyaKikanMonthUnitExcelRep::InColumn(rtl::TDateTime AEntryDate, rtl::TDateTime AColumnDate) const
{
    return rtl::firstDayOfMonth(AEntryDate) == AColumnDate;
}

// The column already tells the month, so the day alone places the entry: 2024-05-17 gives "17日".
QString TCKRiyosyaKikanMonthUnitExcelRep::LeadingOf(const carerecords::TZBCareKirokuSyukei& AEntry) const
{
    return rtl::formatDateTime(QStringLiteral("d\"日\""), AEntry.KirokuDate()->Date());
}

careworkbook::RowFrame TCKRiyosyaKikanMonthUnitExcelRep::Frame() const
{
    return {kLastMonthColumn, 2, {1, 2, kFirstColumn}, 1};
}
