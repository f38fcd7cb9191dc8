/*
 * Prints and exports care record totals per item, by day of a month or by month of a year. The
 * base class lays out the shared columns and registers two handlers: Initialize, which finds and
 * loads the view and passes its rows to the report, and SaveTable, which has FillTable build the
 * export and then writes it. For the printed rows SetDetailBand fills the shared cells, calls
 * SetValueCells for the rest and draws the line below. The derived classes create their cells once
 * in the constructor and afterwards only change the texts, so FView must be set before the headers
 * or the export are filled.
 */
#include "modules/care/careschedule/lists/CareJissekiLists.h"

#include "modules/care/careschedule/schedule/ZBCareKirokuSyukei.h"

#include "framework/core/DateFormatting.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXClass.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/forms/reports/ZXCSVCtrl.h"

#include "platform/db/Query.h"
#include "platform/report/Band.h"
#include "platform/report/Printables.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/MessageService.h"

#include <QDate>

using careschedule::TZBCareKirokuSyukei;
using careschedule::TZBCareKirokuSyukeiView;

namespace {

constexpr qreal kWidth = 277;
constexpr qreal kHeadTop = 22;
constexpr qreal kHeadHeight = 9;
// The columns before the values: No., classification, item and the three totals.
constexpr qreal kNoLeft = 0, kNoWidth = 8;
constexpr qreal kBunruiLeft = 8, kBunruiWidth = 30;
constexpr qreal kKomokuLeft = 38, kKomokuWidth = 40;
constexpr qreal kTotalsLeft = 78, kTotalWidth = 10;
// Each column starts where the one before it ends: 8 + 30 = 38, 38 + 40 = 78, 78 + 3 × 10 = 108. A
// changed width has to be carried into the positions after it.
constexpr qreal kValuesLeft = 108;
// Starts with Monday to match QDate::dayOfWeek, which counts Monday as 1.
const QString kWeekdays = QStringLiteral("月火水木金土日");

QFont gothic(qreal APointSize)
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSizeF(APointSize);
    return font;
}

// A null number prints as blank, so it stays distinct from a counted zero.
QString numberText(const TZXNumber& ANumber)
{
    return ANumber.IsNull() ? QString() : ANumber.GetNumberText();
}

// Lists may be shorter than the printed slots; slots past the end come out blank. Only the upper
// bound is tested, so the slot must not be negative.
QString slotText(const TStringList& AList, int ASlot)
{
    return ASlot < AList.Count() ? AList[ASlot] : QString();
}

// "group->unit" of the view's key, from the operation masters.
QString unitText(const TZXOpenKey& AKey)
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddField(QStringLiteral("G.運用グループ名, P.運用事業名"));
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用グループ"), QStringLiteral("G"));
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用事業"), QStringLiteral("P"));
    sql.AddWhereString(QStringLiteral("G.運用グループID = P.運用グループID"));
    sql.AddWhere(QStringLiteral("P.運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), AKey.ZXUnyoGroupID());
    sql.AddWhere(QStringLiteral("P.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"), AKey.ZXUnyoProjectID());
    sql.Run();
    QString text;
    // On a query error or when no row matches, the text stays empty and the list prints without a
    // unit name.
    if (!sql.Error() && !sql.GetEOF())
        text = sql.LoadString(QStringLiteral("運用グループ名")) + QStringLiteral("->") + sql.LoadString(QStringLiteral("運用事業名"));
    // Reached on the error path as well, so each Ini is paired with a Fin.
    sql.Fin();
    return text;
}

// Shows the loading indicator while it lives.
class BusyScope {
public:
    // The destructor hides the indicator, so it also goes away if the load throws. Copying is
    // deleted because a copy would hide it a second time.
    BusyScope() { ui::messageService().showBusy(QStringLiteral("データを読み込んでいます...")); }
    ~BusyScope() { ui::messageService().hideBusy(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

} // namespace

// --- TfrmCareJissekiListBase ---------------------------------------------------------------

TfrmCareJissekiListBase::TfrmCareJissekiListBase(QObject* AParent, const QString& ATitle, const QString& APeriodCaption,
                                                 qreal AValueLeft, qreal AValueWidth)
    : TfrmZXRepAutoList(AParent),
      qrlUnyoProject(&qrbHeader->add<report::Label>(QStringLiteral("qrlUnyoProject"), QRectF(120, 10, 150, 4.5), QString(), gothic(9))),
      qrlPeriod(&qrbHeader->add<report::Label>(QStringLiteral("qrlPeriod"), QRectF(22, 10, 80, 4.5), QString(), gothic(9))),
      lblNo(&qrcDetail->add<report::Label>(QStringLiteral("lblNo"), QRectF(kNoLeft, 0.5, kNoWidth - 0.5, 4), QString(), gothic(8))),
      lblBunrui(&qrcDetail->add<report::Label>(QStringLiteral("lblBunrui"), QRectF(kBunruiLeft + 0.5, 0.5, kBunruiWidth - 1, 4), QString(), gothic(8))),
      lblKomoku(&qrcDetail->add<report::Label>(QStringLiteral("lblKomoku"), QRectF(kKomokuLeft + 0.5, 0.5, kKomokuWidth - 1, 4), QString(), gothic(8))),
      lblDayCount(&qrcDetail->add<report::Label>(QStringLiteral("lblDayCount"), QRectF(kTotalsLeft, 0.5, kTotalWidth - 0.5, 4), QString(), gothic(8))),
      lblRealCount(&qrcDetail->add<report::Label>(QStringLiteral("lblRealCount"), QRectF(kTotalsLeft + kTotalWidth, 0.5, kTotalWidth - 0.5, 4), QString(), gothic(8))),
      lblTotalCount(&qrcDetail->add<report::Label>(QStringLiteral("lblTotalCount"), QRectF(kTotalsLeft + 2 * kTotalWidth, 0.5, kTotalWidth - 0.5, 4), QString(), gothic(8))),
      linBottom(&qrcDetail->add<report::Line>(QStringLiteral("linBottom"), QRectF(0, 5.8, kWidth, 0.2), report::Line::Direction::Horizontal)),
      FTitle(ATitle),
      FValueLeft(AValueLeft),
      FValueWidth(AValueWidth)
{
    ZXReport().pageSetup().orientation = QPageLayout::Landscape;
    // Only the default; a derived constructor may replace it, and SetDetailBand reads the member
    // instead of the constant.
    RowsPerPage = kRowsPerPage;
    qrlReportTitle->setRect(QRectF(0, 0, kWidth, 7));
    qrlOutputDateTime->setRect(QRectF(kWidth - 80, 0, 80, 4.5));
    qrlPage->setRect(QRectF(kWidth - 80, 4.5, 80, 4.5));
    // Covers the grey heading box, from 22 to 31, and leaves 1 below it before the first row.
    qrbHeader->setHeight(kHeadTop + kHeadHeight + 1);
    qrbHeader->add<report::Label>(QStringLiteral("lblPeriod"), QRectF(0, 10, 22, 4.5), APeriodCaption, gothic(9));
    qrbHeader->add<report::Label>(QStringLiteral("lblUnyoProject"), QRectF(100, 10, 20, 4.5), QStringLiteral("運用事業:"), gothic(9));
    auto& heading = qrbHeader->add<report::Shape>(QStringLiteral("shpHeading"), QRectF(0, kHeadTop, kWidth, kHeadHeight));
    heading.setFill(QColor(225, 225, 225));
    const struct {
        const char* name;
        const char* caption;
        qreal left;
        qreal width;
    } fixed[] = {{"lblHNo", "No.", kNoLeft, kNoWidth},
                 {"lblHBunrui", "記録分類", kBunruiLeft, kBunruiWidth},
                 {"lblHKomoku", "記録項目", kKomokuLeft, kKomokuWidth},
                 {"lblHDayCount", "日数", kTotalsLeft, kTotalWidth},
                 {"lblHRealCount", "実人数", kTotalsLeft + kTotalWidth, kTotalWidth},
                 {"lblHTotalCount", "延人数", kTotalsLeft + 2 * kTotalWidth, kTotalWidth}};
    for (const auto& f : fixed) {
        qrbHeader
            ->add<report::Label>(QString::fromLatin1(f.name), QRectF(f.left, kHeadTop + 2.5, f.width, 4.5),
                                 QString::fromUtf8(f.caption), gothic(8))
            .setAlignment(Qt::AlignCenter);
    }
    // Both handlers capture this and go through the virtual methods, so they must not run before
    // the derived constructor has finished.
    ZXReportSet.OnInitialize = [this](TfrmZXRepBase&, bool& APrintReport) { Initialize(APrintReport); };
    ZXReportSet.ZXFileFormats = {TZXFileFormat::ffCSV, TZXFileFormat::ffExcel, TZXFileFormat::ffExcelEx};
    ZXReportSet.ZXDefaultFileFormat = TZXFileFormat::ffCSV;
    ZXReportSet.OnSaveToFile = [this](TfrmZXRepBase&, TZXFileFormat AFormat, const QString& AFileName, bool& ACancel) {
        SaveTable(AFormat, AFileName, ACancel);
    };
}

qreal TfrmCareJissekiListBase::RowHeight() const
{
    return qrcDetail->height();
}

// Splits the row height, less 1 for the margins, evenly among ALines. A height of 13 with three
// lines gives 4 each, at 0.5, 4.5 and 8.5; a height of 6 with one line gives 5. The height is read
// at the time of the call, so the derived constructor must set it first.
report::Label& TfrmCareJissekiListBase::ValueCell(const QString& AName, int AColumn, int ALine, int ALines)
{
    const qreal lineHeight = (RowHeight() - 1) / ALines;
    auto& label = qrcDetail->add<report::Label>(
        AName, QRectF(FValueLeft + AColumn * FValueWidth, 0.5 + ALine * lineHeight, FValueWidth - 0.3, lineHeight), QString(),
        gothic(8));
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// ATop counts from the top of the heading box, not of the band. The cell uses the same left edge
// and column width as ValueCell, which keeps headings and values aligned.
report::Label& TfrmCareJissekiListBase::HeaderCell(const QString& AName, int AColumn, qreal ATop, qreal AHeight,
                                                   const QString& AText)
{
    auto& label = qrbHeader->add<report::Label>(AName, QRectF(FValueLeft + AColumn * FValueWidth, kHeadTop + ATop, FValueWidth, AHeight),
                                                AText, gothic(7));
    label.setAlignment(Qt::AlignCenter);
    return label;
}

void TfrmCareJissekiListBase::Initialize(bool& APrintReport)
{
    qrlReportTitle->setText(FTitle);
    // The cast gives null for a target of another type; the report is then marked as having no
    // data and printing is refused.
    FView = zx::zx_cast<TZBCareKirokuSyukeiView>(FZXTarget);
    if (FView == nullptr) {
        FNoData = true;
        APrintReport = false;
        return;
    }
    // A view that is already loaded is printed as it stands, without another query.
    if (!FView->IsLoaded()) {
        BusyScope busy;
        FView->LoadFromDB();
    }
    // An empty result only sets the no-data flag and leaves APrintReport as it came; the header
    // texts are not filled in.
    if (FView->CareKirokuSyukeiList()->Count() == 0) {
        FNoData = true;
        return;
    }
    SetDataList(FView->CareKirokuSyukeiList());
    qrlUnyoProject->setText(unitText(*FView->ZXOpenKey()));
    // Comes last because the derived headers read the period from the view.
    InitializeHeader();
}

void TfrmCareJissekiListBase::SetDetailBand(int AIndex, int ARow, TObject* AItem, TObject* APrevItem, bool AIsLast,
                                            bool& AContinue, bool& ACancel)
{
    Q_UNUSED(AContinue);
    Q_UNUSED(ACancel);
    const auto* row = zx::zx_cast<TZBCareKirokuSyukei>(AItem);
    if (row == nullptr)
        return;
    const auto* previous = zx::zx_cast<TZBCareKirokuSyukei>(APrevItem);
    // Two rows without a classification ID count as the same classification. The null flags are
    // compared besides the numbers, so that a null ID does not match a real ID with the same
    // number. A missing row never matches.
    const auto sameBunrui = [](const TZBCareKirokuSyukei* a, const TZBCareKirokuSyukei* b) {
        return a != nullptr && b != nullptr && a->CKBunruiID()->Number() == b->CKBunruiID()->Number() &&
               a->CKBunruiID()->IsNull() == b->CKBunruiID()->IsNull();
    };
    lblNo->setText(QString::number(AIndex + 1));
    // The name is printed only where it differs from the previous row's, so a run of equal
    // classifications shows it once. This relies on the rows arriving grouped by classification.
    lblBunrui->setText(sameBunrui(row, previous) ? QString() : row->CKBunruiName()->Text());
    lblKomoku->setText(row->CKKomokuName()->Text());
    lblDayCount->setText(numberText(*row->DayCount()));
    lblRealCount->setText(numberText(*row->RealCount()));
    lblTotalCount->setText(numberText(*row->TotalCount()));
    SetValueCells(*row);

    // The line below a row depends on the row after it, so the print list is read one ahead; next
    // stays null on the last row.
    const TZBCareKirokuSyukei* next = nullptr;
    if (!AIsLast && AIndex + 1 < static_cast<int>(PrintList().size()))
        next = zx::zx_cast<TZBCareKirokuSyukei>(PrintList()[AIndex + 1]);
    // ARow counts from 0 within the page: with 28 rows per page, row 27 is the last.
    const bool lastOfPage = ARow + 1 >= RowsPerPage;
    report::Pen pen;
    // A solid line over the full width closes a classification, a page or the list.
    if (AIsLast || lastOfPage || !sameBunrui(row, next)) {
        linBottom->setRect(QRectF(0, RowHeight() - 0.2, kWidth, 0.2));
        pen.style = Qt::SolidLine;
    } else {
        // Inside a classification the line starts at the item column, leaving the classification
        // column open as one block.
        linBottom->setRect(QRectF(kKomokuLeft, RowHeight() - 0.2, kWidth - kKomokuLeft, 0.2));
        pen.style = Qt::DashLine;
    }
    // The line object is shared by all rows of the band, so both its position and its pen are set
    // anew for each row.
    linBottom->setPen(pen);
}

void TfrmCareJissekiListBase::SetBlankBand(int, int, bool, bool& ACancel)
{
    ACancel = true; // the last page is not padded with blank rows
}

// FillTable reads the view, so Initialize must have found one before an export starts.
void TfrmCareJissekiListBase::SaveTable(TZXFileFormat AFormat, const QString& AFileName, bool& ACancel) const
{
    TZXCSVCtrl csv;
    csv.IsHeader->SetValue(true);
    csv.FileName->SetText(AFileName);
    FillTable(csv);
    bool written = false;
    switch (AFormat) {
    case TZXFileFormat::ffCSV:
        written = csv.SaveToFile();
        break;
    case TZXFileFormat::ffExcel:
        written = csv.OpenInExcel(false);
        break;
    case TZXFileFormat::ffExcelEx:
        written = csv.OpenInExcel(true);
        break;
    // Any other format writes nothing, leaves written false and so ends as a cancelled export.
    default:
        break;
    }
    ACancel = !written;
}

// --- TfrmGekkanCareJissekiList -----------------------------------------------------------------

TfrmGekkanCareJissekiList::TfrmGekkanCareJissekiList(QObject* AParent)
    : TfrmCareJissekiListBase(AParent, QStringLiteral("月間ケア記録実績集計"), QStringLiteral("提供年月:"), kValuesLeft,
                              (kWidth - kValuesLeft) / 31)
{
    setObjectName(QStringLiteral("frmGekkanCareJissekiList"));
    // Must precede the ValueCell calls, which derive the cell height from the band height.
    qrcDetail->setHeight(6);
    for (int day = 1; day <= 31; ++day) {
        const QString n = QString::number(day);
        FDayR[day - 1] = &HeaderCell(QStringLiteral("lblDayR") + n, day - 1, 0.5, 4);
        FYobi[day - 1] = &HeaderCell(QStringLiteral("lblYobi") + n, day - 1, 4.5, 4);
        FDay[day - 1] = &ValueCell(QStringLiteral("lblDay") + n, day - 1);
    }
    // No heading stands for a day until InitializeHeader has run.
    FDayTags.fill(-1);
}

void TfrmGekkanCareJissekiList::InitializeHeader()
{
    const TZXDate& month = *View()->ZXOpenKey()->ZXMonthDate();
    qrlPeriod->setText(month.WarekiMonthString());
    const QDate first = rtl::toQDate(View()->PeriodFrom());
    for (int day = 1; day <= 31; ++day) {
        // Months differ in length and the labels are reused, so the surplus headings are cleared
        // explicitly: in a 30-day month the 31st loses its number, weekday and tag.
        if (day > first.daysInMonth()) {
            FDayR[day - 1]->setText(QString());
            FYobi[day - 1]->setText(QString());
            FDayTags[day - 1] = -1;
            continue;
        }
        FDayR[day - 1]->setText(QString::number(day));
        // For a day that falls on a Wednesday dayOfWeek is 3, so the character at index 2, 水, is
        // taken.
        FYobi[day - 1]->setText(kWeekdays.mid(first.addDays(day - 1).dayOfWeek() - 1, 1));
        FDayTags[day - 1] = day;
    }
}

// Day 1 sits in slot 0 of the list. All 31 cells are written for each row, since a cell left alone
// would keep the text of the row before.
void TfrmGekkanCareJissekiList::SetValueCells(const TZBCareKirokuSyukei& ARow)
{
    for (int day = 1; day <= 31; ++day)
        FDay[day - 1]->setText(slotText(*ARow.TotalCountList(), day - 1));
}

void TfrmGekkanCareJissekiList::FillTable(TZXCSVCtrl& ACsv) const
{
    ACsv.AddField(QStringLiteral("No."));
    ACsv.AddField(QStringLiteral("記録分類"));
    ACsv.AddField(QStringLiteral("記録項目"));
    for (const char* total : {"日数", "実人数", "延人数"})
        ACsv.AddField(QString::fromUtf8(total), TCSVField::ckGeneral);
    // The column names double as the keys for GetParam, so headings and values must build them the
    // same way: the month number, a slash and the day, such as 4/1.
    const QString month = QString::number(rtl::toQDate(View()->PeriodFrom()).month()) + QLatin1Char('/');
    for (int day = 1; day <= 31; ++day)
        ACsv.AddField(month + QString::number(day), TCSVField::ckGeneral);
    const TZXList& rows = *View()->CareKirokuSyukeiList();
    for (int index = 0; index < rows.Count(); ++index) {
        // The index serves both the list and Syukei, so the numbering follows the printed order,
        // from 1.
        const TZBCareKirokuSyukei& row = *View()->Syukei(index);
        ACsv.GetParam(QStringLiteral("No."))->SetValue(QString::number(index + 1));
        ACsv.GetParam(QStringLiteral("記録分類"))->SetValue(row.CKBunruiName()->Text());
        ACsv.GetParam(QStringLiteral("記録項目"))->SetValue(row.CKKomokuName()->Text());
        ACsv.GetParam(QStringLiteral("日数"))->SetValue(numberText(*row.DayCount()));
        ACsv.GetParam(QStringLiteral("実人数"))->SetValue(numberText(*row.RealCount()));
        ACsv.GetParam(QStringLiteral("延人数"))->SetValue(numberText(*row.TotalCount()));
        for (int day = 1; day <= 31; ++day)
            ACsv.GetParam(month + QString::number(day))->SetValue(slotText(*row.TotalCountList(), day - 1));
        // Ends the line, so it has to follow the last value of the row.
        ACsv.AddLine();
    }
}

// --- TfrmNenkanCareJissekiList -----------------------------------------------------------------

TfrmNenkanCareJissekiList::TfrmNenkanCareJissekiList(QObject* AParent)
    : TfrmCareJissekiListBase(AParent, QStringLiteral("年間ケア記録実績集計"), QStringLiteral("集計期間:"), kValuesLeft + 10,
                              (kWidth - kValuesLeft - 10) / 12)
{
    setObjectName(QStringLiteral("frmNenkanCareJissekiList"));
    // Rows here are 13 high instead of 6, so fewer fit: 12 × 13 = 156 against 28 × 6 = 168 in the
    // monthly list.
    RowsPerPage = 12;
    // Set before the cells are made, as ValueCell divides this height into the three lines.
    qrcDetail->setHeight(13);
    // The captions fill the strip of 10 that the value area leaves free by starting at 118 instead
    // of 108. Their step of 4 equals the line height from ValueCell, (13 - 1) / 3, so a new band
    // height needs a new step here.
    for (const auto& [index, caption] : {std::pair{0, "日数"}, std::pair{1, "実人数"}, std::pair{2, "延人数"}}) {
        auto& label = qrcDetail->add<report::Label>(QStringLiteral("lblKbn%1").arg(index + 1),
                                                    QRectF(kValuesLeft, 0.5 + index * 4, 10, 4), QString::fromUtf8(caption), gothic(6));
        label.setAlignment(Qt::AlignCenter);
    }
    for (int month = 1; month <= 12; ++month) {
        const QString n = QString::number(month);
        FMonth[month - 1] = &HeaderCell(QStringLiteral("lblMonth") + n, month - 1, 2.5, 4.5);
        // The last two arguments are the line within the row and the number of lines: days on top,
        // residents in the middle, records at the bottom, in the order of the captions.
        FDay[month - 1] = &ValueCell(QStringLiteral("lblDay") + n, month - 1, 0, 3);
        FJitu[month - 1] = &ValueCell(QStringLiteral("lblJitu") + n, month - 1, 1, 3);
        FNobe[month - 1] = &ValueCell(QStringLiteral("lblNobe") + n, month - 1, 2, 3);
    }
}

// Counts on from the start of the period and crosses the year end: from April, index 9 is January
// of the next year. The header, the column headings and the export all take their month texts from
// here.
QString TfrmNenkanCareJissekiList::MonthText(int AIndex) const
{
    return zx::formatDateTime(u"gee.mm", rtl::incMonth(View()->PeriodFrom(), AIndex));
}

void TfrmNenkanCareJissekiList::InitializeHeader()
{
    // Index 11 is the twelfth month, so the range shown includes both ends.
    qrlPeriod->setText(MonthText(0) + QStringLiteral("～") + MonthText(11));
    for (int month = 1; month <= 12; ++month)
        FMonth[month - 1]->setText(MonthText(month - 1));
}

// The three lists run in parallel, with the first month of the period in slot 0, whichever
// calendar month that is.
void TfrmNenkanCareJissekiList::SetValueCells(const TZBCareKirokuSyukei& ARow)
{
    for (int month = 1; month <= 12; ++month) {
        FDay[month - 1]->setText(slotText(*ARow.DayCountList(), month - 1));
        FJitu[month - 1]->setText(slotText(*ARow.RealCountList(), month - 1));
        FNobe[month - 1]->setText(slotText(*ARow.TotalCountList(), month - 1));
    }
}

void TfrmNenkanCareJissekiList::FillTable(TZXCSVCtrl& ACsv) const
{
    ACsv.AddField(QStringLiteral("記録分類"));
    ACsv.AddField(QStringLiteral("記録項目"));
    ACsv.AddField(QStringLiteral("集計区分"));
    ACsv.AddField(QStringLiteral("合計"), TCSVField::ckGeneral);
    // The month texts are kept because they are also the keys by which the values are set below.
    QStringList months;
    for (int month = 0; month < 12; ++month) {
        months << MonthText(month);
        ACsv.AddField(months.last(), TCSVField::ckGeneral);
    }
    const TZXList& rows = *View()->CareKirokuSyukeiList();
    for (int index = 0; index < rows.Count(); ++index) {
        const TZBCareKirokuSyukei& row = *View()->Syukei(index);
        // Pairs each kind with its period total and its monthly list, so that the three cannot get
        // mixed up. The pointers lead into the row and are used only while it is at hand.
        const std::tuple<const char*, const TZXNumber*, const TStringList*> lines[] = {
            {"日数", row.DayCount(), row.DayCountList()},
            {"実人数", row.RealCount(), row.RealCountList()},
            {"延人数", row.TotalCount(), row.TotalCountList()}};
        // Each result row becomes three export lines, so 20 items give 60 lines. Classification
        // and item are repeated on each, which keeps a line complete when the table is sorted or
        // filtered.
        for (const auto& [kind, total, values] : lines) {
            ACsv.GetParam(QStringLiteral("記録分類"))->SetValue(row.CKBunruiName()->Text());
            ACsv.GetParam(QStringLiteral("記録項目"))->SetValue(row.CKKomokuName()->Text());
            ACsv.GetParam(QStringLiteral("集計区分"))->SetValue(QString::fromUtf8(kind));
            ACsv.GetParam(QStringLiteral("合計"))->SetValue(numberText(*total));
            for (int month = 0; month < 12; ++month)
                ACsv.GetParam(months[month])->SetValue(slotText(*values, month));
            ACsv.AddLine();
        }
    }
}
