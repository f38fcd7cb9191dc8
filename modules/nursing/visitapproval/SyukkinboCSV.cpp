/*
 * Builds the attendance workbook from a loaded month view in two stages. The first page is written
 * as cell instructions to a CSV file, which the composer merges with the template into a workbook.
 * That workbook is then opened, and when the records exceed one page, further sheets are copied
 * from the first and filled directly. writePage lays out both kinds of page and hands its cells to
 * a sink, so the layout is the same whether they go to the CSV or to a sheet.
 */
#include "modules/nursing/visitapproval/SyukkinboCSV.h"

#include "modules/nursing/visitapproval/StaffMonth.h"

#include "modules/nursing/records/ZLKangoKiroku2View.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/reports/ZXCSVCtrl.h"
#include "framework/forms/reports/ZXCreateExcel.h"
#include "framework/forms/reports/ZXExcelRep.h"

#include "platform/office/TemplateWorkbook.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <functional>

namespace {

const QString kCsvName = QStringLiteral("出勤簿データ.csv");
const QString kTemplateName = QStringLiteral("出勤簿.zxt");
const QString kOutputName = QStringLiteral("出勤簿.xlsx");

// Rows 8 to 47 give the first block 40 records and rows 8 to 42 give the second 35, so a page
// holds 75. These numbers must agree with the template's layout.
constexpr int kFirstRow = 8;
constexpr int kLastRowOfFirstBlock = 47;
constexpr int kLastRowOfSecondBlock = 42;
constexpr int kFirstBlockColumn = 1;
constexpr int kSecondBlockColumn = 15;
// Block columns run from 1 to 11 and from 15 to 25. The width must cover the largest offset
// written by writePage, which is 10, or clearing a copied sheet would leave old cells behind.
constexpr int kBlockWidth = 11;  // date, time, duration, travel time and mark columns
constexpr int kRecordsInFirstBlock = kLastRowOfFirstBlock - kFirstRow + 1;
constexpr int kRecordsPerPage = kRecordsInFirstBlock + kLastRowOfSecondBlock - kFirstRow + 1;

using CellSink = std::function<void(int, int, const QString&)>;

class CellWriter {
public:
    explicit CellWriter(TZXCSVCtrl& ACsv) : FCsv(ACsv) {}

    void Write(int ARow, int ACol, const QString& AText)
    {
        // One CSV line describes one cell, and the parameter names must match the fields added in
        // pMakeSyukkinboCSV.
        FCsv.GetParam(QStringLiteral("ROW"))->SetValue(QString::number(ARow));
        FCsv.GetParam(QStringLiteral("COL"))->SetValue(QString::number(ACol));
        FCsv.GetParam(QStringLiteral("内容"))->SetValue(AText);
        FCsv.GetParam(QStringLiteral("形式"))->SetValue(QStringLiteral("1"));
        FCsv.AddLine();
    }

private:
    TZXCSVCtrl& FCsv;
};

// The mark cell: the benefit class mark, or the social-resource code for any other kind.
QString markCell(const TZLKangoKiroku2& ARecord)
{
    const QString mark =
        visitapproval::BenefitMark(visitapproval::ResourceBenefitKind(ARecord, visitapproval::HostMaster()));
    return mark.isEmpty() ? QString::number(ARecord.KikanID->SigenCD()) : mark;
}

// The records of one page (APage from 0) into the page's two blocks.
void writePage(const TZLKangoKiroku2View& AView, int APage, const CellSink& ACell)
{
    const int staff = AView.CHomonsyaID->Number();
    // Page 1 covers indexes 75 to 149, cut off at the record count.
    const int from = APage * kRecordsPerPage;
    const int to = std::min(AView.KangoKiroku2List->Count(), from + kRecordsPerPage);
    int row = kFirstRow;
    int base = kFirstBlockColumn;
    QString previousDay;
    for (int index = from; index < to; ++index) {
        // The 41st record of a page starts the second block at its top row; on page 0 that is
        // index 40, written at row 8, column 15.
        if (index - from == kRecordsInFirstBlock) {
            row = kFirstRow;
            base = kSecondBlockColumn;
        }
        const TZLKangoKiroku2& record = *AView.Kiroku2(index);
        if (row == kFirstRow)
            previousDay.clear();  // a block's top line always shows its full date
        const QString day = record.HomonDate->FormatString(QStringLiteral("mm/dd"));
        // Only a run of neighbouring records shares the ditto mark, so the view must be in date
        // order. Three visits on one day print the date once and then two marks.
        if (!previousDay.isEmpty() && day == previousDay) {
            ACell(row, base, QStringLiteral("〃"));
        } else {
            ACell(row, base, record.HomonDate->FormatString(QStringLiteral("mm/dd(aaa)")));
            previousDay = day;
        }
        const TZXTimeRange& range = *record.HomonTimeRange;
        // One known end is enough to print the time range, whereas the duration below needs both.
        if (!range.FrTime()->IsNull() || !range.ToTime()->IsNull())
            ACell(row, base + 3, range.FrTime()->ShortText() + QLatin1Char('-') + range.ToTime()->ShortText());
        if (const QString duration = visitapproval::Duration(range); !duration.isEmpty())
            ACell(row, base + 6, duration);
        // The view also holds visits made as sub visitor; for those the travel time is left out.
        if (visitapproval::IsMainVisitor(record, staff) && !record.IdoTime->IsNull())
            ACell(row, base + 8, record.IdoTime->ShortText());
        ACell(row, base + 10, markCell(record));
        ++row;
    }
}

int pageCount(const TZLKangoKiroku2View& AView)
{
    const int records = AView.KangoKiroku2List->Count();
    // Rounds up: 75 records give 1 page and 76 give 2. An empty month still gives 1, so the book
    // keeps its headed sheet.
    return std::max(1, (records + kRecordsPerPage - 1) / kRecordsPerPage);
}

// The book's later pages: each a copy of the composed first sheet, its headings and
// header kept, its two blocks emptied and filled with the page's records.
void addLaterPages(const TZLKangoKiroku2View& AView, office::TemplateWorkbook& ABook)
{
    const int first = ABook.activeSheetIndex();
    int last = first;
    for (int page = 1; page < pageCount(AView); ++page) {
        // The copy is always taken from the first sheet but placed by the last one added, which
        // keeps the pages in order.
        last = ABook.copySheet(first, last);
        office::TemplateSheet& sheet = ABook.sheet(last);
        // The copied sheet still carries the first page's records. Both blocks are cleared before
        // writing, since a shorter last page would otherwise show leftovers below its own rows.
        sheet.clear({{kFirstRow, kFirstBlockColumn}, {kLastRowOfFirstBlock, kFirstBlockColumn + kBlockWidth - 1}});
        sheet.clear({{kFirstRow, kSecondBlockColumn}, {kLastRowOfSecondBlock, kSecondBlockColumn + kBlockWidth - 1}});
        writePage(AView, page, [&sheet](int ARow, int ACol, const QString& AText) { sheet.setText(ARow, ACol, AText); });
    }
    ABook.selectSheet(first);
}

} // namespace

bool pMakeSyukkinboCSV(const TZLKangoKiroku2View& AView, const QString& AFolder, const QString& AFileName)
{
    TZXCSVCtrl csv;
    // The file gets no header line, so its first line is already a cell.
    csv.IsHeader->SetValue(false);
    for (const char* field : {"ROW", "COL", "内容", "形式"})
        csv.AddField(QString::fromUtf8(field));
    CellWriter cells(csv);

    const TZXOpenKey& key = *AView.ZXOpenKey();
    const int staff = AView.CHomonsyaID->Number();
    TZXDate first;
    first.SetDate(AView.CHomonDateRange->FrDate()->Date());
    cells.Write(0, 0, first.WarekiShortString());
    const TZXUnyoProject* project = visitapproval::FindProject(key);
    cells.Write(6, 0, QStringLiteral("運用事業名：") + (project != nullptr ? project->UnyoProjectName()->Text() : QString()));
    const std::optional<QString> staffName = visitapproval::StaffName(staff);
    // Leaving before SaveToFile means that no CSV is written by this call.
    if (!staffName)
        return false; // the error has been shown; no book with a blank name
    cells.Write(6, 14, QStringLiteral("職員氏名：") + *staffName);

    // Only page 0 goes through the CSV; addLaterPages writes the rest once the workbook exists.
    writePage(AView, 0, [&cells](int ARow, int ACol, const QString& AText) { cells.Write(ARow, ACol, AText); });
    csv.FileName->SetText(QDir(AFolder).filePath(AFileName));
    return csv.SaveToFile();
}

namespace visitapproval {

bool MakeSyukkinbo(const TZLKangoKiroku2View& AView, const QString& ATemplateDir, TExcelRep& AWorkbook)
{
    TZXCreateExcel composer;
    const QString dataDir = composer.GetInputDir();
    const QString outputDir = composer.GetOutputDir();
    if (dataDir.isEmpty() || outputDir.isEmpty()) {
        ZXR().MError(QStringLiteral("作業フォルダを作成できません。"));
        return false;
    }
    if (!pMakeSyukkinboCSV(AView, dataDir, kCsvName))
        return false;
    const QString csvPath = QDir(dataDir).filePath(kCsvName);
    if (!QFile::exists(csvPath))
        return false;
    // The template is copied under the same name that is set as TemplateFileName below, and the
    // CSV was saved to the composer's input folder under the name set as CSVFileName. All of this
    // must be in place before Execute.
    composer.CopyTemplate(QDir(ATemplateDir).filePath(kTemplateName));
    composer.InputType()->SetText(QStringLiteral("1"));
    composer.TemplateFileName()->SetText(kTemplateName);
    composer.OutputFileName()->SetText(kOutputName);
    composer.CSVFileName()->SetText(kCsvName);
    const bool composed = composer.Execute();
    // The CSV is removed whether or not composing succeeded, so no staff data from it remains in
    // the work folder.
    QFile::remove(csvPath);
    if (!composed) {
        ZXR().MError(composer.LastError());
        return false;
    }
    AWorkbook.Quiet = true;
    AWorkbook.TemplateOpen(QDir(outputDir).filePath(kOutputName), QString(), nullptr);
    if (AWorkbook.WorkBook() == nullptr)
        return false;
    // A single page is complete as composed and needs no second save.
    if (pageCount(AView) == 1)
        return true;
    addLaterPages(AView, *AWorkbook.WorkBook());
    // Saves over the opened workbook's output path, because the added sheets exist only in memory
    // until then.
    if (!AWorkbook.WorkBook()->saveAs(AWorkbook.OutputPath())) {
        ZXR().MError(AWorkbook.WorkBook()->errorText());
        return false;
    }
    return true;
}

} // namespace visitapproval
