#include "modules/nursing/visitapproval/SyukkinboCSV.h"

#include "modules/nursing/visitapproval/StaffMonth.h"

#include "modules/nursing/records/ZLKangoKiroku2View.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/reports/ZXCSVCtrl.h"
#include "framework/forms/reports/ZXCreateExcel.h"
#include "framework/forms/reports/ZXExcelRep.h"

#include <QDir>
#include <QFile>

namespace {

const QString kCsvName = QStringLiteral("出勤簿データ.csv");
const QString kTemplateName = QStringLiteral("出勤簿.zxt");
const QString kOutputName = QStringLiteral("出勤簿.xlsx");

constexpr int kMaxRecords = 75;
constexpr int kFirstRow = 8;
constexpr int kLastRowOfFirstBlock = 47;
constexpr int kFirstBlockColumn = 1;
constexpr int kSecondBlockColumn = 15;
constexpr int kRecordsInFirstBlock = kLastRowOfFirstBlock - kFirstRow + 1;

class CellWriter {
public:
    explicit CellWriter(TZXCSVCtrl& ACsv) : FCsv(ACsv) {}

    void Write(int ARow, int ACol, const QString& AText)
    {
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
    const QString mark = visitapproval::BenefitMark(ARecord.HokenKyufuKbn->Text());
    return mark.isEmpty() ? QString::number(ARecord.KikanID->SigenCD()) : mark;
}

} // namespace

bool pMakeSyukkinboCSV(const TZLKangoKiroku2View& AView, const QString& AFolder, const QString& AFileName)
{
    TZXCSVCtrl csv;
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
    cells.Write(6, 14, QStringLiteral("職員氏名：") + visitapproval::StaffName(staff));

    int row = kFirstRow;
    int base = kFirstBlockColumn;
    QString previousDay;
    const int count = std::min(AView.KangoKiroku2List->Count(), kMaxRecords);
    for (int index = 0; index < count; ++index) {
        if (index == kRecordsInFirstBlock) {
            row = kFirstRow;
            base = kSecondBlockColumn;
        }
        const TZLKangoKiroku2& record = *AView.Kiroku2(index);
        if (row == kFirstRow)
            previousDay.clear();  // a block's top line always shows its full date
        const QString day = record.HomonDate->FormatString(QStringLiteral("mm/dd"));
        if (!previousDay.isEmpty() && day == previousDay) {
            cells.Write(row, base, QStringLiteral("〃"));
        } else {
            cells.Write(row, base, record.HomonDate->FormatString(QStringLiteral("mm/dd(aaa)")));
            previousDay = day;
        }
        const TZXTimeRange& range = *record.HomonTimeRange;
        if (!range.FrTime()->IsNull() || !range.ToTime()->IsNull())
            cells.Write(row, base + 3,
                        range.FrTime()->ShortText() + QLatin1Char('-') + range.ToTime()->ShortText());
        if (const QString duration = visitapproval::Duration(range); !duration.isEmpty())
            cells.Write(row, base + 6, duration);
        if (visitapproval::IsMainVisitor(record, staff) && !record.IdoTime->IsNull())
            cells.Write(row, base + 8, record.IdoTime->ShortText());
        cells.Write(row, base + 10, markCell(record));
        ++row;
    }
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
    composer.CopyTemplate(QDir(ATemplateDir).filePath(kTemplateName));
    composer.InputType()->SetText(QStringLiteral("1"));
    composer.TemplateFileName()->SetText(kTemplateName);
    composer.OutputFileName()->SetText(kOutputName);
    composer.CSVFileName()->SetText(kCsvName);
    const bool composed = composer.Execute();
    QFile::remove(csvPath);
    if (!composed) {
        ZXR().MError(composer.LastError());
        return false;
    }
    AWorkbook.Quiet = true;
    AWorkbook.TemplateOpen(QDir(outputDir).filePath(kOutputName), QString(), nullptr);
    return AWorkbook.WorkBook() != nullptr;
}

} // namespace visitapproval
