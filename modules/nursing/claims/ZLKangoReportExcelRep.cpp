/*
 * Fills two kinds of Excel report from claim data. The welfare form has fixed cells, so its writer
 * puts each value at a known address. The registered report is driven by its template: the
 * workbook's defined names are split into parts, and the third part says which value belongs
 * there. WriteTemplateFile puts such a stored template on disk. Both writers take the claim date
 * from their own SeikyuDate, which has to be set before WriteData.
 */
#include "modules/nursing/claims/ZLKangoReportExcelRep.h"

#include "modules/nursing/claims/ClaimFormText.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyusyo.h"
#include "modules/nursing/common/ZLKangoReport.h"

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"

#include "platform/office/CellReference.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/os/InstallationHome.h"
#include "platform/rtl/DateTime.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using namespace nursingclaims;

namespace {

// The welfare programmes' lines: law number, category and the row of its cells.
struct WelfareRow {
    // Kept as text because findLine compares it with the line's own law number text.
    const char* law;
    int kubun;
    int row;
};

// A line of law "80" and category 8, for example, is written to row 33, in columns I, K, N and R.
constexpr WelfareRow kWelfareRows[] = {{"81", 7, 20}, {"81", 8, 22}, {"81", 9, 24}, {"80", 7, 31}, {"80", 8, 33},
                                       {"80", 9, 35}, {"90", 7, 42}, {"90", 8, 44}, {"90", 9, 46}};

// The first line of the category and law number; none when there is none.
const TZLRyoyohiSeikyusyoMeisai* findLine(const TZLRyoyohiSeikyusyoYoshiki& AForm, int AKubun, const QString& ALaw)
{
    for (int index = 0; index < AForm.RyoyohiSeikyusyoMeisaiList->Count(); ++index) {
        const TZLRyoyohiSeikyusyoMeisai* line = AForm.Meisai(index);
        if (ValueOf(*line->Kubun) == AKubun && line->HobetuNo->Text() == ALaw)
            return line;
    }
    return nullptr;
}

// A null number gives empty text, while a stored 0 is written as "0".
QString plainNumber(const TZXNumber& ANumber)
{
    return ANumber.IsNull() ? QString() : QString::number(ANumber.Number());
}

// A file or folder name taken from the database or the login: only its last part, so
// that it cannot lead out of the folder it is placed in.
QString plainName(const QString& AName)
{
    // Backslashes become slashes first, because QFileInfo does not split at a backslash on every
    // platform. "forms\a.xlt" thus gives "a.xlt". The names "." and ".." survive fileName() and
    // are cleared below, which callers see as no name.
    QString name = QFileInfo(QString(AName).replace(u'\\', u'/')).fileName();
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        name.clear();
    return name;
}

} // namespace

// --- Welfare-medical claim form -----------------------------------------------------------

TZLRyoyohiSeikyusyoFukuReceExcelRep::TZLRyoyohiSeikyusyoFukuReceExcelRep() : SeikyuDate(std::make_unique<TZXDate>()) {}

TZLRyoyohiSeikyusyoFukuReceExcelRep::~TZLRyoyohiSeikyusyoFukuReceExcelRep() = default;

void TZLRyoyohiSeikyusyoFukuReceExcelRep::WriteData(TObject* AData)
{
    // Data of another type, or a missing sheet, leaves the report untouched.
    const auto* form = zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(AData);
    if (!form || !WorkSheet())
        return;
    office::TemplateSheet& sheet = *WorkSheet();
    const TZXDate& month = *form->TaisyoNentuki;
    sheet.setText(QStringLiteral("B5"), month.IsNull() || month.Date() == 0
                                            ? QStringLiteral("平成　   　年　 　月分")
                                            : DateOrBlank(month, kMonthPattern, QString()) + QStringLiteral("分"));
    // The insurer number's last six characters, right-aligned from I7 back to D7.
    const QString number = form->HokensyaNo->Text().right(6);
    // Row and column count from zero here, so 6 and 8 mean I7. For "123456", index 0 puts "6" in
    // I7 and index 5 puts "1" in D7. A shorter number leaves the cells on the left as they are in
    // the template.
    for (int index = 0; index < number.size(); ++index)
        sheet.setText(6, 8 - index, QString(number.at(number.size() - 1 - index)));
    sheet.setText(QStringLiteral("W7"), StationCode(form->StationCd->Text()));
    sheet.setText(QStringLiteral("B14"), DateOrBlank(*SeikyuDate, kDatePattern, QStringLiteral("平成   　年     月 　  日")));
    QString office = form->JigyosyoAddr->Text();
    // The address comes first, then the two names. Empty parts are skipped and the line break is
    // added only after existing text, so the cell has no blank lines from missing parts.
    for (const TZXText* part : {form->JigyosyoName, form->JigyosyaName}) {
        if (part->Text().isEmpty())
            continue;
        if (!office.isEmpty())
            office += QStringLiteral("\r\n");
        office += part->Text();
    }
    sheet.setText(QStringLiteral("U11"), office);
    for (const WelfareRow& r : kWelfareRows) {
        const TZLRyoyohiSeikyusyoMeisai* line = findLine(*form, r.kubun, QString::fromLatin1(r.law));
        // A programme without a line in the form keeps the template's content in its row.
        if (!line)
            continue;
        const QString row = QString::number(r.row);
        sheet.setText(QStringLiteral("I") + row, plainNumber(*line->Kensu));
        sheet.setText(QStringLiteral("K") + row, plainNumber(*line->Nissu));
        sheet.setText(QStringLiteral("N") + row, MoneyText(*line->Kingaku1));
        sheet.setText(QStringLiteral("R") + row, MoneyText(*line->Kingaku2));
    }
    sheet.selectCell(office::CellAddress{0, 0});
}

// --- Registered templates -----------------------------------------------------------------

TZLKangoReportExcelRep::TZLKangoReportExcelRep() : SeikyuDate(std::make_unique<TZXDate>()) {}

TZLKangoReportExcelRep::~TZLKangoReportExcelRep() = default;

// Splits "\\ZX\A\請求日\" into "ZX", "A" and "請求日", so the word WriteData looks up is at index 2. An
// empty part between two backslashes is kept, which holds the later parts at their index.
QStringList TZLKangoReportExcelRep::SplitName(const QString& AText)
{
    static const QString prefix = QStringLiteral("\\\\ZX");
    if (!AText.startsWith(prefix))
        return {};
    // After the two backslashes: the first part of two characters, a separator, then up
    // to four parts each ending at a backslash.
    QStringList parts{AText.mid(2, 2)};
    // Index 4 is the separator after "ZX" and is skipped without being checked. A text that ends
    // before index 5 gives just the first part.
    int position = 5;
    while (parts.size() < 5 && position < AText.size()) {
        const int end = AText.indexOf(u'\\', position);
        // The last part may lack its closing backslash and then runs to the end of the text.
        // Anything after the fifth part is dropped.
        parts << AText.mid(position, end < 0 ? -1 : end - position);
        if (end < 0)
            break;
        position = end + 1;
    }
    return parts;
}

QString TZLKangoReportExcelRep::WorkFolder()
{
    return os::privateInstallationFolder(QStringLiteral("kangoreport"));
}

bool TZLKangoReportExcelRep::WriteTemplateFile(const TZLKangoReport& AReport, const QString& AFolder, QString& APath)
{
    // Cleared at once, so that a failed call does not leave an earlier path with the caller.
    APath.clear();
    const QString name = plainName(AReport.KangoReportFile->Text()->Text());
    if (name.isEmpty()) {
        ZXR().MWarning(QStringLiteral("Excelファイルが指定されていません"));
        return false;
    }
    const QString path = QDir(AFolder).filePath(name);
    QSaveFile file(path);
    // The order of the tests matters: an empty folder is refused before QDir could take it for the
    // current directory, and the folder is made before the file is opened. QSaveFile writes to a
    // temporary file and replaces the old one only at commit, so a short write leaves an existing
    // template as it was.
    if (AFolder.isEmpty() || !QDir().mkpath(AFolder) || !file.open(QIODevice::WriteOnly) ||
        file.write(AReport.KangoReportFile->Data()->Bytes()) != AReport.KangoReportFile->Data()->Size() ||
        !file.commit()) {
        ZXR().MError(QStringLiteral("帳票のテンプレートを書き出せませんでした。") + QStringLiteral("\r\n") + path);
        return false;
    }
    APath = path;
    return true;
}

void TZLKangoReportExcelRep::WriteData(TObject* AData)
{
    const auto* exec = zx::zx_cast<TZLKangoReportExec>(AData);
    office::TemplateWorkbook* book = WorkBook();
    if (!exec || !book)
        return;
    const TZLKangoReport& report = *exec->KangoReport;
    // Names that do not start with "\\ZX", or that have no third part, belong to the template
    // itself and are left alone.
    for (const QString& definedName : book->definedNames()) {
        const QStringList parts = SplitName(definedName);
        if (parts.size() < 3)
            continue;
        const QString& word = parts.at(2);
        // The two fixed words are handled before the report's items are searched, so an item
        // registered under either word is not used.
        if (word == QStringLiteral("請求年月")) {
            book->writeNamedRange(definedName, PreviousMonthHeading(*exec->SeikyuTuki, kMonthPattern,
                                                                    QStringLiteral("分"), QString()));
            continue;
        }
        if (word == QStringLiteral("請求日")) {
            book->writeNamedRange(definedName, DateOrBlank(*SeikyuDate, kDatePattern, QString()));
            continue;
        }
        const TZLKangoReportKomoku* item = report.FindKomokuByKeyword(word);
        if (!item)
            continue;
        QString value;
        // Items of kind 2 need the fourth part of the name as an extra argument. When it is
        // missing, the value stays empty and the range is written as empty text.
        if (ValueOf(*item->Syubetu) != 2)
            item->GetKomokuValue(*exec, word, value);
        else if (parts.size() >= 4)
            item->GetKomokuValue(*exec, word, value, parts.at(3));
        // The item's own sheet is the one its name is filled on.
        const int sheet = book->indexOf(item->ExcelSheetName->Text());
        // The sheet has to be selected before the write. If the item's sheet is not in the
        // workbook, the selection stays where it was.
        if (sheet >= 0)
            book->selectSheet(sheet);
        book->writeNamedRange(definedName, value);
    }
}
