#include "framework/forms/reports/ZXCreateExcel.h"
#include "framework/forms/reports/ZXExcelRep.h"
#include "framework/forms/reports/ZXTemplateCopies.h"
#include "framework/forms/reports/ZXWordRep.h"
#include "framework/core/ZXClass.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "platform/testing/PdfPrinters.h"
#include "platform/office/TemplateDocument.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/office/tests/TemplateFixtures.h"
#include "platform/os/DocumentOpener.h"
#include "platform/os/InstallationHome.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/ui/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

// A report environment that notes the key it was loaded for.
class TestReportEnv : public TZXBasic {
    ZX_CLASS(TestReportEnv)
public:
    explicit TestReportEnv(TObject* AOwner = nullptr) : TZXBasic(AOwner) {}
    bool LoadFromDB() override
    {
        // Takes the user ID from the open key at the moment of loading, so a test can prove that
        // the key was already in place when the load ran.
        loadedFor = ZXOpenKey()->ZXRiyosyaID()->Text();
        return true;
    }
    QString loadedFor;
};
ZX_REGISTER_CLASS(TestReportEnv, TZXBasic)

namespace {

namespace t = office::testing;

// Keeps the paths it is asked to open instead of starting a program. Setting opens to false plays
// a system that cannot show documents; the path is recorded in that case too. The text editor is
// refused throughout.
class RecordingOpener : public os::DocumentOpener {
public:
    bool openInTextEditor(const QString&) override { return false; }
    bool openDocument(const QString& path) override
    {
        documents << path;
        return opens;
    }
    QStringList documents;
    bool opens = true;
};

// A file that cannot be opened gives empty bytes, the same as an empty file. Callers that must
// tell the two apart check for existence separately.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file has to be open for its time to be set, and ReadWrite keeps the content as it is.
// ASSERT_TRUE needs a function returning void, and a failure leaves only this helper, not the test
// that called it.
void setTime(const QString& path, const QDateTime& time)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// A template writer that records what it was handed and writes one cell.
class NoteReport : public TExcelRep {
public:
    // Called from within TemplateOpen once the workbook is ready; runs stays 0 if the template
    // could not be opened. B2 is the cell the tests read back as row index 1, column index 1.
    void WriteData(TObject* AData) override
    {
        handed = AData;
        ++runs;
        WorkSheet()->setText(QStringLiteral("B2"), QStringLiteral("記入済み"));
    }
    TObject* handed = nullptr;
    int runs = 0;
};

class NoteDocument : public TWordRep {
public:
    // Fills one bookmark and leaves the text around it alone, so the tests can look for the value
    // inside its sentence.
    void WriteData(TObject*) override
    {
        ++runs;
        SetBookmarkText(QStringLiteral("氏名"), QStringLiteral("記入済み"));
    }
    int runs = 0;
};

// One of the three users of the version-up rule, on a temporary install tree.
struct Subject {
    const char* name;
    const char* extension; // of the template's content
    std::function<bool(const QString& path)> writeTemplate;
    // A copy the user changed: the template with one more text in it.
    std::function<bool(const QString& path)> writeUserCopy;
    // Runs the operation; the path of the copy it keeps.
    std::function<QString(const QString& templatePath, const QString& workFolder)> run;
    // Extension of the dated backup. It can differ from that of the copy: the composer's copy
    // keeps the template's .zxt name, but its backup is expected as .xlsx.
    const char* backupExtension;
};

// Opens the template once with a report that is destroyed on return, then works out the path of
// the copy rather than asking the report for it. For a template 報告書.zxt the copy is 報告書.xlsx in
// the working folder belonging to the template's folder. The path comes back even when opening
// failed, so callers check the file itself.
QString excelRun(const QString& templatePath, const QString& workFolder)
{
    NoteReport report;
    report.TemplateOpen(templatePath, workFolder, nullptr);
    return QDir(reports::templateWorkingFolder(QFileInfo(templatePath).absolutePath()))
        .filePath(QFileInfo(templatePath).completeBaseName() + QStringLiteral(".xlsx"));
}

// The same as excelRun for documents, with the copy ending in .docx.
QString wordRun(const QString& templatePath, const QString& workFolder)
{
    NoteDocument report;
    report.TemplateOpen(templatePath, workFolder, nullptr);
    return QDir(reports::templateWorkingFolder(QFileInfo(templatePath).absolutePath()))
        .filePath(QFileInfo(templatePath).completeBaseName() + QStringLiteral(".docx"));
}

// The composer works below its main folder, so MainDir has to be set before CopyTemplate. Its copy
// keeps the full file name of the template, extension included, unlike the copies of the two
// reports.
QString composerRun(const QString& templatePath, const QString& workFolder)
{
    TZXCreateExcel composer;
    composer.MainDir()->SetText(workFolder);
    composer.CopyTemplate(templatePath);
    return QDir(composer.GetInputDir()).filePath(QFileInfo(templatePath).fileName());
}

// Changes H1, a cell NoteReport does not write, and saves over the same path. The chain stops at
// the first step that fails, and the caller sees only false; the error text is dropped.
bool userWorkbook(const QString& path)
{
    QString error;
    auto book = office::TemplateWorkbook::open(path, error);
    return book && book->sheet(0).setText(QStringLiteral("H1"), QStringLiteral("利用者の変更")) && book->saveAs(path);
}

// Uses the 住所 bookmark because NoteDocument fills 氏名; the change can therefore not be mistaken for
// a fill.
bool userDocument(const QString& path)
{
    QString error;
    auto document = office::TemplateDocument::open(path, error);
    return document && document->setBookmarkText(QStringLiteral("住所"), QStringLiteral("利用者の変更")) &&
           document->saveAs(path);
}

// The order of the values follows the fields of Subject. The composer's template is written
// without shapes, the one for TExcelRep with the standard set.
const Subject subjects[] = {
    {"TExcelRep", "xlsx", [](const QString& p) { return t::writeTemplateWorkbook(p, t::standardShapes()); },
     userWorkbook, excelRun, ".xlsx"},
    {"TWordRep", "docx", [](const QString& p) { return t::writeTemplateDocument(p); }, userDocument, wordRun, ".docx"},
    {"TZXCreateExcel", "xlsx", [](const QString& p) { return t::writeTemplateWorkbook(p, {}); }, userWorkbook,
     composerRun, ".xlsx"},
};

// Runs four starting states for each of the three subjects. Only a copy strictly older than the
// template is replaced, and the user's version is then kept beside it; a newer or equally old copy
// stays untouched.
TEST(TemplateLifeCycleTest, WorkingCopiesFollowTheVersionUpRule)
{
    // The time given to the template in each case. The copy is dated 40 days before it, 3 days
    // after it, or exactly the same.
    const QDateTime installed(QDate(2024, 1, 2), QTime(3, 4));
    enum class Start { NoCopy, OlderCopy, EditedCopy, SameTime };
    struct Case {
        const char* what;
        Start start;
        bool renewed;    // the copy holds the template afterwards
        bool backedUp;   // the old copy was kept under its date, with the message
    };
    const Case cases[] = {
        {"first use", Start::NoCopy, true, false},
        {"a newer template", Start::OlderCopy, true, true},
        {"a copy edited after installation", Start::EditedCopy, false, false},
        {"equal times", Start::SameTime, false, false},
    };
    for (const auto& subject : subjects) {
        for (const auto& c : cases) {
            // Names the subject and the case in a failure, which the shared expectations below
            // could not show by themselves.
            SCOPED_TRACE(std::string(subject.name) + ": " + c.what);
            // New folders for each case, so that no copy or backup from the case before can
            // influence the next one.
            QTemporaryDir install, work;
            const QString templatePath = QDir(install.path()).filePath(QStringLiteral("様式/報告書.zxt"));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(templatePath).absolutePath()));
            ASSERT_TRUE(subject.writeTemplate(templatePath));
            // Declared inside the loop so that each case starts with no messages. The scoped
            // objects come after the services they install and are destroyed before them.
            ui::ScriptedMessageService messages;
            ui::ScopedMessageService scopedMessages(messages);
            RecordingOpener opener;
            os::ScopedDocumentOpener scopedOpener(opener);

            // The copy as an earlier run left it, and the template installed since.
            const QString copy = subject.run(templatePath, work.path());
            if (c.start != Start::NoCopy)
                ASSERT_TRUE(subject.writeUserCopy(copy));
            else
                QFile::remove(copy);
            // Read before the second run, because that run may replace the file. With no copy this
            // is empty, as contentOf returns nothing for a missing file.
            const QByteArray userCopy = contentOf(copy);
            // If both contents were equal, the check after the run could not tell a renewed copy
            // from a kept one.
            ASSERT_NE(userCopy, contentOf(templatePath));
            const QDateTime copyTime = c.start == Start::OlderCopy    ? installed.addDays(-40)
                                       : c.start == Start::EditedCopy ? installed.addDays(3)
                                                                      : installed;
            // Times are set after the contents, since writing a file moves its modification time
            // to now. Without a copy there is nothing to date, and opening one for writing here
            // would create it.
            if (c.start != Start::NoCopy)
                setTime(copy, copyTime);
            setTime(templatePath, installed);
            // Drops whatever the preparing run reported, so that the counts below belong to the
            // second run.
            messages.clear();

            // The run under test. Its returned path is ignored because it is the same as copy.
            subject.run(templatePath, work.path());

            // Compares the bytes. For the reports this also shows that the fill does not reach the
            // working copy: the renewed file equals the template although WriteData has changed
            // the open workbook or document.
            EXPECT_EQ(contentOf(copy), c.renewed ? contentOf(templatePath) : userCopy);
            // The date in the name is the old copy's modification time, not the time of the run.
            // For the older copy, 2024-01-02 03:04 less 40 days is 2023-11-23 03:04, which gives
            // 報告書_202311230304.xlsx for the workbook.
            const QString backup = QFileInfo(copy).dir().filePath(
                QFileInfo(copy).completeBaseName() + QStringLiteral("_") +
                copyTime.toString(QStringLiteral("yyyyMMddHHmm")) + QString::fromLatin1(subject.backupExtension));
            EXPECT_EQ(QFileInfo::exists(backup), c.backedUp) << backup.toStdString();
            if (c.backedUp) {
                EXPECT_EQ(contentOf(backup), userCopy);
                // The count is asserted before front() is used, because front() on an empty list
                // is undefined. One renewal gives one message, which ends with the path of the
                // backup.
                ASSERT_EQ(messages.messages().size(), 1u);
                EXPECT_EQ(messages.messages().front().kind, ui::MessageKind::Information);
                EXPECT_EQ(messages.messages().front().text,
                          QStringLiteral("バージョンアップによってテンプレートファイルが更新されました。\n"
                                         "変更前のファイルは下記に保存されています。\n【変更前ファイル】\n   ") + backup);
            } else {
                EXPECT_TRUE(messages.messages().empty());
            }
            // A renewed copy carries the template's time, so a later template is seen as newer.
            if (c.renewed) {
                // With equal times the next run falls under the equal times case and keeps the
                // copy.
                EXPECT_EQ(QFileInfo(copy).lastModified(), QFileInfo(templatePath).lastModified());
            }
            // Holds in each case: the renewal is told through the message service and leaves
            // nothing in this list.
            EXPECT_TRUE(ZXR().MSG().strings().isEmpty());
        }
    }
}

// Quiet suppresses only the message. The copy is still renewed and the user's version is still
// kept under its date.
TEST(TemplateLifeCycleTest, AQuietReportRenewsItsCopyWithoutTheMessage)
{
    QTemporaryDir install;
    const QString templatePath = QDir(install.path()).filePath(QStringLiteral("静か.zxt"));
    ASSERT_TRUE(t::writeTemplateWorkbook(templatePath, {}));
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService scopedMessages(messages);
    // An ordinary run, not a quiet one, used to create the copy. The report under test is made
    // further down.
    const QString copy = excelRun(templatePath, {});
    ASSERT_TRUE(userWorkbook(copy));
    // Dates the copy before the template, after its content is written. 2023-05-06 07:08 returns
    // as 202305060708 in the name of the backup.
    setTime(copy, QDateTime(QDate(2023, 5, 6), QTime(7, 8)));
    setTime(templatePath, QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    NoteReport report;
    report.Quiet = true;
    report.TemplateOpen(templatePath, {}, nullptr);
    EXPECT_EQ(report.runs, 1);
    EXPECT_EQ(contentOf(copy), contentOf(templatePath));
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(copy).dir().filePath(QStringLiteral("静か_202305060708.xlsx"))));
    EXPECT_TRUE(messages.messages().empty());
}

// Without a main folder the work folder is the user's own in the installation home: no
// name of the shared temporary folder, where another user could have made the folder
// or a link first, is used.
TEST(ComposerTest, WorkFolderIsTheUsersOwnInTheInstallationHome)
{
    QTemporaryDir temporary;
    // Kept so that the variable can be put back at the end; the tests share one process
    // environment.
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    QTemporaryDir taken;
    // Builds the situation that must not matter: in the temporary folder, TEMP and the login name
    // already exist as a link leading to another folder. A composer that went by that name would
    // end up in the link's target.
    ASSERT_TRUE(QDir().mkpath(QDir(temporary.path()).filePath(QStringLiteral("TEMP"))));
    ASSERT_TRUE(QFile::link(taken.path(),
                            QDir(temporary.path()).filePath(QStringLiteral("TEMP/") + ZXR().OSGetLoginUserName())));
    // MainDir is left empty here, which is what selects the folder in the installation home.
    TZXCreateExcel composer;
    const QString expected = os::installationFile(QStringLiteral("TEMP"));
    // Removes what earlier use may have left, so the check for the folder proves that GetInputDir
    // created it.
    QDir(expected).removeRecursively();
    EXPECT_EQ(composer.GetInputDir(), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir()) << "created on first use";
    // The mask keeps only the rights of group and others, and none of them may be set. The owner's
    // rights are not examined.
    EXPECT_EQ(QFileInfo(expected).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                                   | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    // Input and output share one folder when no main folder is set.
    EXPECT_EQ(composer.GetOutputDir(), expected);
    EXPECT_FALSE(composer.GetInputDir().startsWith(temporary.path()));
    // A folder of that name that leads elsewhere is not used.
    QTemporaryDir elsewhere;
    // The real folder has to go first, since a link cannot be made over an existing name.
    ASSERT_TRUE(QDir(expected).removeRecursively());
    ASSERT_TRUE(QFile::link(elsewhere.path(), expected));
    // An empty path is how the composer reports that it has no usable folder, and Execute must
    // then return false. Callers should test for the empty path before building file names from
    // it.
    EXPECT_TRUE(composer.GetInputDir().isEmpty());
    EXPECT_FALSE(composer.Execute());
    // Removes the link itself and not the folder it points to, so later tests can create a real
    // folder there.
    QFile::remove(expected);
    qputenv("TMPDIR", saved);
    // qgetenv returns the same empty value for an unset and an empty variable. Both end up unset
    // here, so an empty TMPDIR is not left behind.
    if (saved.isEmpty())
        qunsetenv("TMPDIR");
}

// A failed TemplateOpen leaves the object usable but empty, so the calling code may go on with its
// usual sequence of show, print, save and close without checking first.
TEST(TemplateLifeCycleTest, AMissingTemplateIsToldOnceAndTheRestDoesNothing)
{
    QTemporaryDir install, work;
    const QString missing = QDir(install.path()).filePath(QStringLiteral("無い.zxt"));
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService scopedMessages(messages);
    RecordingOpener opener;
    os::ScopedDocumentOpener scopedOpener(opener);
    const QString told = QStringLiteral("テンプレートファイル: ") + missing + QStringLiteral(" が見つかりません");

    NoteReport report;
    // The missing file is reported here. The calls that follow must add no second message for the
    // same report.
    report.TemplateOpen(missing, work.path(), nullptr);
    report.ExcelShow();
    EXPECT_FALSE(report.ExcelPrint());
    // The target lies in a folder that does not exist. A refused save must not create it either,
    // which the listing of the work folder confirms.
    EXPECT_FALSE(report.ExcelSaveAs(QDir(work.path()).filePath(QStringLiteral("x/y.xlsx"))));
    report.ExcelClose();
    EXPECT_EQ(report.runs, 0);
    EXPECT_EQ(report.WorkBook(), nullptr);

    NoteDocument document;
    document.TemplateOpen(missing, work.path(), nullptr);
    document.WordShow();
    EXPECT_EQ(document.runs, 0);

    // The composer meets the same missing file, this time through CopyTemplate.
    TZXCreateExcel composer;
    composer.MainDir()->SetText(work.path());
    composer.CopyTemplate(missing);

    // Three objects tried the file, yet two messages are expected in total, with identical text.
    ASSERT_EQ(messages.messages().size(), 2u);
    for (const auto& message : messages.messages()) {
        EXPECT_EQ(message.kind, ui::MessageKind::Information);
        EXPECT_EQ(message.text, told);
    }
    EXPECT_TRUE(opener.documents.isEmpty());
    // Only TEMP may stand in the work folder: no folder x from the refused save and no half-made
    // output. The check after it shows that no file was copied into the composer's folder.
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("TEMP")});
    EXPECT_TRUE(QDir(composer.GetInputDir()).entryList(QDir::Files).isEmpty());
}

// The file exists here but is not a readable workbook or document. This is told as an Error, where
// a missing file is told as Information.
TEST(TemplateLifeCycleTest, ATemplateThatCannotBeReadSaysTheProgramCannotStart)
{
    QTemporaryDir install, work;
    const QString broken = QDir(install.path()).filePath(QStringLiteral("壊れた.zxt"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Both formats are zip containers, so plain text fails on opening. Closing the file afterwards
    // makes sure the bytes are on disk before the reports read it.
    file.write("no zip");
    file.close();
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService scopedMessages(messages);
    NoteReport report;
    report.TemplateOpen(broken, work.path(), nullptr);
    NoteDocument document;
    document.TemplateOpen(broken, work.path(), nullptr);
    // Neither count can be negative, so a sum of 0 means that neither WriteData ran.
    EXPECT_EQ(report.runs + document.runs, 0);
    ASSERT_EQ(messages.messages().size(), 2u);
    // The order follows the calls above: first the workbook report, then the document report.
    EXPECT_EQ(messages.messages().at(0).kind, ui::MessageKind::Error);
    EXPECT_EQ(messages.messages().at(0).text, QStringLiteral("Microsoft Excel が起動できません。"));
    EXPECT_EQ(messages.messages().at(1).text, QStringLiteral("Microsoft Office Word が起動できません。"));
}

TEST(TemplateReportTest, FilledWorkbookIsShownAndSaved)
{
    QTemporaryDir install, work;
    const QString templatePath = QDir(install.path()).filePath(QStringLiteral("記録.zxt"));
    ASSERT_TRUE(t::writeTemplateWorkbook(templatePath, t::standardShapes()));
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService scopedMessages(messages);
    RecordingOpener opener;
    os::ScopedDocumentOpener scopedOpener(opener);

    NoteReport report;
    // Both options are off by default, so a new report shows its messages and is not limited to
    // the first sheet.
    EXPECT_FALSE(report.Quiet);
    EXPECT_FALSE(report.PrintFirstSheetOnly);
    // NoteReport only stores this pointer and never follows it. An address that is easy to
    // recognise is enough to show that TemplateOpen passes its data argument on unchanged.
    TObject* data = reinterpret_cast<TObject*>(&report);
    report.TemplateOpen(templatePath, {}, data);
    // Stops the test here if no workbook is open; the later steps use it directly.
    ASSERT_NE(report.WorkBook(), nullptr);
    EXPECT_EQ(report.handed, data);
    EXPECT_EQ(report.runs, 1);
    // The default output folder is the user's own.
    EXPECT_EQ(QFileInfo(report.OutputPath()).absolutePath(), reports::reportOutputFolder());
    EXPECT_EQ(QFileInfo(report.OutputPath()).fileName(), QStringLiteral("記録.xlsx"));

    report.ExcelShow();
    // The opener receives the output file, not the template or the working copy.
    ASSERT_EQ(opener.documents, QStringList{report.OutputPath()});

    // Saved into a folder chain that does not exist yet, then over an existing file.
    const QString target = QDir(work.path()).filePath(QStringLiteral("a/b/c/出力.xlsx"));
    // The first save must create the folders a, b and c itself.
    ASSERT_TRUE(report.ExcelSaveAs(target));
    // Changed after the first save, so finding this text in the file later proves that the second
    // save replaced the earlier one.
    report.WorkSheet()->setText(QStringLiteral("B3"), QStringLiteral("二度目"));
    ASSERT_TRUE(report.ExcelSaveAs(target));
    EXPECT_TRUE(messages.messages().empty());

    // With no printer at all the print dialog is asked; cancelled, nothing is printed or told.
    report.PrinterNames = [] { return QStringList(); };
    report.SystemDefaultPrinter = [] { return QString(); };
    {
        // The two helpers live only in this block and stop acting before the next steps. Asked
        // must be 1: the dialog came up once and was not repeated after being cancelled.
        const report::testing::PdfPrinters none;
        report::testing::PdfFileDialog cancelling;
        EXPECT_FALSE(report.ExcelPrint());
        EXPECT_EQ(cancelling.Asked, 1);
    }
    EXPECT_TRUE(messages.messages().empty());
    // A path whose folder cannot be made (a file stands there) is told, not taken for saved.
    const QString blocked = QDir(work.path()).filePath(QStringLiteral("ファイル"));
    QFile blocker(blocked);
    // Creates an empty file under the name that the next save needs as a folder.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(report.ExcelSaveAs(QDir(blocked).filePath(QStringLiteral("出力.xlsx"))));
    // The earlier saves and the cancelled print told nothing, so the one message here comes from
    // the failed save.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages().back().kind, ui::MessageKind::Error);
    EXPECT_TRUE(messages.messages().back().text.startsWith(QStringLiteral("ファイルを保存できませんでした。")));
    report.ExcelClose();
    // Closing lets go of the workbook; the results are then read from the files on disk.
    EXPECT_EQ(report.WorkBook(), nullptr);

    const auto sheets = t::sheetsAsRead(target);
    // value() gives an empty list if the sheet is missing, which the size check below turns into a
    // clean failure.
    const auto sheet = sheets.value(QStringLiteral("帳票"));
    ASSERT_GE(sheet.size(), 3);
    // Rows and columns count from 0: at(0).at(0) is A1 with the template's own title, at(1).at(1)
    // is B2 from WriteData, and at(2).at(1) is B3 from the change between the two saves.
    EXPECT_EQ(sheet.at(0).at(0), QStringLiteral("利用実績表"));
    EXPECT_EQ(sheet.at(1).at(1), QStringLiteral("記入済み"));
    EXPECT_EQ(sheet.at(2).at(1), QStringLiteral("二度目"));
    // The shown copy holds the fill too.
    EXPECT_EQ(t::sheetsAsRead(opener.documents.front()).value(QStringLiteral("帳票")).value(1).value(1),
              QStringLiteral("記入済み"));
}

TEST(TemplateReportTest, FilledDocumentIsShownOrToldUnavailable)
{
    QTemporaryDir install;
    const QString templatePath = QDir(install.path()).filePath(QStringLiteral("報告.zxt"));
    ASSERT_TRUE(t::writeTemplateDocument(templatePath));
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService scopedMessages(messages);
    RecordingOpener opener;
    os::ScopedDocumentOpener scopedOpener(opener);
    NoteDocument document;
    document.TemplateOpen(templatePath, {}, nullptr);
    ASSERT_NE(document.Document(), nullptr);
    EXPECT_EQ(document.runs, 1);
    document.WordShow();
    ASSERT_EQ(opener.documents, QStringList{document.WorkPath()});
    EXPECT_EQ(QFileInfo(document.WorkPath()).suffix(), QStringLiteral("docx"));
    // The bookmark's value stands between the template's own words, so the fill replaced the
    // bookmark and kept its surroundings.
    EXPECT_TRUE(t::documentText(document.WorkPath()).contains(QStringLiteral("利用者:記入済み 様")));
    EXPECT_TRUE(messages.messages().empty());

    // The same document is shown again, now with an opener that fails. The user has to be told,
    // since nothing would appear on the screen.
    opener.opens = false;
    document.WordShow();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages().front().text, QStringLiteral("この機能はこのシステムでは使用できません。"));
}

TEST(TemplateReportTest, ReportEnvironmentIsMadeWithTheKeyLoadedAndOwned)
{
    TZXOpenKey key;
    // Set before the environment is loaded, because TestReportEnv reads the key inside LoadFromDB.
    key.ZXRiyosyaID()->SetText(QStringLiteral("R000123"));
    NoteReport report;
    EXPECT_EQ(report.ReportEnv(), nullptr);
    // The report receives the class, not an object, and creates the environment itself. The cast
    // below checks that the registered class was really made.
    report.LoadReportEnv(&key, TestReportEnv::staticClass());
    auto* env = dynamic_cast<TestReportEnv*>(report.ReportEnv());
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(env->loadedFor, QStringLiteral("R000123"));
    EXPECT_TRUE(env->ReadOnlyCopy()) << "read for the workbook only";
    // No owner is set on the object, so it is not attached to another object that would delete it
    // as well as the report.
    EXPECT_EQ(env->Owner(), nullptr);
}

// Writes the data in the encoding the composer reads. The file is not opened in text mode, so the
// \r\n pairs in the string reach the disk as written.
void writeCp932(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rtl::toCp932(text).bytes);
}

TEST(ComposerTest, CellFileFillsTheTemplateFromA1)
{
    QTemporaryDir install, work;
    const QString templatePath = QDir(install.path()).filePath(QStringLiteral("出勤簿.zxt"));
    ASSERT_TRUE(t::writeTemplateWorkbook(templatePath, t::standardShapes()));
    TZXCreateExcel composer;
    composer.MainDir()->SetText(work.path());
    // Asking for the folder also creates it, so this has to come before the data file is written.
    // It must be closed to other users' reading as well.
    const QString folder = composer.GetInputDir();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    // As the attendance book writes it: ROW, COL, text, "1"; quoted where needed.
    writeCp932(QDir(folder).filePath(QStringLiteral("出勤簿データ.csv")),
               QStringLiteral("0,0,令和6年4月1日,1\r\n"
                              "6,0,\"運用事業名：訪問 看護\",1\r\n"
                              "8,1,\"a,b\",1\r\n"
                              "9,1,\"say \"\"hi\"\"\",1\r\n"
                              "10,3,\"一行目\r\n二行目\",1\r\n"));
    // Puts the template into the input folder under its own name. The TemplateFileName set below
    // refers to that copy, so Execute depends on this call.
    composer.CopyTemplate(templatePath);
    // Kind 1 takes the data as single cells to be written into the template.
    composer.InputType()->SetText(QStringLiteral("1"));
    composer.TemplateFileName()->SetText(QStringLiteral("出勤簿.zxt"));
    composer.OutputFileName()->SetText(QStringLiteral("出勤簿.xlsx"));
    composer.CSVFileName()->SetText(QStringLiteral("出勤簿データ.csv"));
    ASSERT_TRUE(composer.Execute()) << composer.LastError().toStdString();

    const auto sheet = t::sheetsAsRead(QDir(composer.GetOutputDir()).filePath(QStringLiteral("出勤簿.xlsx")))
                           .value(QStringLiteral("帳票"));
    // The last cell is in row index 10, so at least 11 rows are needed before at() may be used.
    ASSERT_GE(sheet.size(), 11);
    EXPECT_EQ(sheet.at(0).at(0), QStringLiteral("令和6年4月1日"));
    EXPECT_EQ(sheet.at(6).at(0), QStringLiteral("運用事業名：訪問 看護"));
    // The quoted comma does not split the field, doubled quotes become one, and the \r\n inside a
    // field becomes a single \n in the cell.
    EXPECT_EQ(sheet.at(8).at(1), QStringLiteral("a,b"));
    EXPECT_EQ(sheet.at(9).at(1), QStringLiteral("say \"hi\""));
    EXPECT_EQ(sheet.at(10).at(3), QStringLiteral("一行目\n二行目"));
    EXPECT_EQ(sheet.at(1).at(3), QStringLiteral("1,234円")) << "the template's own cells stay";
}

TEST(ComposerTest, TableFileBecomesANewWorkbookWithTextColumnsKept)
{
    QTemporaryDir work;
    TZXCreateExcel composer;
    composer.MainDir()->SetText(work.path());
    const QString folder = composer.GetInputDir();
    // The table comes first, here a heading and one record. The last two lines are control lines:
    // the report type, then the columns to keep as text.
    writeCp932(QDir(folder).filePath(QStringLiteral("利用料金集計表データ.csv")),
               QStringLiteral("氏名,要介護度,保険者番号,保険者名,金額\r\n"
                              "山田,3,01234567,\"千代田区, 東京\",12000\r\n"
                              "1\r\n"
                              "1,2,3\r\n"));
    // Kind 4 builds a new workbook. The template name is set, but no such file is put into the
    // folder and Execute must still succeed.
    composer.InputType()->SetText(QStringLiteral("4"));
    composer.TemplateFileName()->SetText(QStringLiteral("test.xls"));
    composer.OutputFileName()->SetText(QStringLiteral("利用料金集計表.xlsx"));
    composer.CSVFileName()->SetText(QStringLiteral("利用料金集計表データ.csv"));
    ASSERT_TRUE(composer.Execute()) << composer.LastError().toStdString();
    const auto rows = t::sheetAsRead(QDir(folder).filePath(QStringLiteral("利用料金集計表.xlsx")));
    ASSERT_EQ(rows.size(), 2) << "the report type and column lines are not table rows";
    EXPECT_EQ(rows.at(0).at(2), QStringLiteral("保険者番号"));
    // The insurer number keeps its leading zero because its column is held as text; read as a
    // number, 01234567 would become 1234567. The comma in the quoted name stays inside its field.
    EXPECT_EQ(rows.at(1), (QStringList{QStringLiteral("山田"), QStringLiteral("3"), QStringLiteral("01234567"),
                                       QStringLiteral("千代田区, 東京"), QStringLiteral("12000")}));

    // A second run asked for while one runs (the screen keeps handling its
    // events meanwhile) is refused and starts nothing.
    QString table = QStringLiteral("番号,名前\r\n");
    // Makes the run long enough for the composer to handle events while it works.
    for (int i = 0; i < 20000; ++i)
        table += QStringLiteral("%1,名前%1\r\n").arg(i);
    writeCp932(QDir(folder).filePath(QStringLiteral("大きい.csv")), table + QStringLiteral("1\r\n0\r\n"));
    composer.CSVFileName()->SetText(QStringLiteral("大きい.csv"));
    composer.OutputFileName()->SetText(QStringLiteral("大きい.xlsx"));
    int secondRuns = 0;
    // Starts as true, so that false afterwards can only come from a refused second call.
    bool secondResult = true;
    // Queued now, but run only when something handles events. Nothing in the test does so, so the
    // call takes place inside the Execute below, while that run is still busy.
    QTimer::singleShot(0, [&] {
        ++secondRuns;
        secondResult = composer.Execute();
    });
    // The outer run must finish normally although a second one was attempted in the middle of it.
    ASSERT_TRUE(composer.Execute()) << composer.LastError().toStdString();
    EXPECT_EQ(secondRuns, 1) << "the events were handled during the run";
    EXPECT_FALSE(secondResult);
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath(QStringLiteral("大きい.xlsx"))).size() > 0);

    // An unknown kind or a missing data file writes nothing.
    for (const char* kind : {"2", "1"}) {
        composer.InputType()->SetText(QString::fromLatin1(kind));
        composer.CSVFileName()->SetText(QStringLiteral("無い.csv"));
        composer.OutputFileName()->SetText(QStringLiteral("無い.xlsx"));
        EXPECT_FALSE(composer.Execute()) << kind;
        EXPECT_FALSE(composer.LastError().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("無い.xlsx"))));
    }
}

} // namespace
