// The face-sheet print, printed into a PDF file on each engine and read back with
// pdftotext: the sections the print settings choose, in their order, each only when it
// has rows (no title without them); the face sheet's items printed as they stand in
// memory, empty ones skipped and a classification printed once; a transfer sheet's
// author, note and records; the care-management office in charge; the footer.

#include "modules/care/facesheet/ZVComRep.h"

#include "modules/care/facesheetdata/ZBFaceEnv.h"
#include "modules/care/facesheetdata/ZBFaceRepEnv.h"
#include "modules/care/facesheetdata/ZBOkusuriMain.h"
#include "modules/care/facesheetdata/ZVAdl.h"
#include "modules/care/facesheetdata/ZBRiyosyaDetails.h"
#include "modules/care/facesheetdata/ZBRiyosyaKouhi.h"
#include "modules/care/facesheetdata/ZVFaceSheet.h"

#include "framework/forms/certification/ZBRiyosyaNintei.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/ZXReportBands.h"
#include "framework/business/recipients/ZXAuthoring.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "framework/host/HostCoreServices.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXSyubetuEnv.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/movements/ZBADLEnv.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

namespace {

// The tests' inserts spell these ten digits out again, so a change here has to be made in those
// statements too. Otherwise keyOf would build keys for a resident who has no rows, and sections
// read by resident would stay out of the print.
const QString kResident = QStringLiteral("0000000007");

// One item of a settings object. The item number is what a record's value refers to through its
// KomokuID, and bunrui has to be one of the classification numbers given in the same addEnvItems
// call: {13, 2, ...} puts item 13 under the classification added as {2, ...}.
struct EnvItem {
    int komoku;
    int bunrui;
    const char* name;
};

// The settings' first kind gets the classifications, and the settings the items of the
// kind ASyubetuID, each on general-purpose item 1.
void addEnvItems(TZXSyubetuEnv& AEnv, int ASyubetuID, std::initializer_list<std::pair<int, const char*>> ABunruis,
                 std::initializer_list<EnvItem> AItems)
{
    // Takes the first kind without adding one, so the settings must already hold it. That is why
    // callers run LoadFromDB or CreateLoadByKey on the object before they pass it in.
    auto& kind = *zx::zx_cast<TZXSyubetu>(AEnv.SyubetuList()->Items(0));
    for (const auto& [id, name] : ABunruis) {
        auto& bunrui = *zx::zx_cast<TZXSyubetuBurnui>(kind.SyubetuBunruiList()->ZXAdd());
        bunrui.BunruiID()->SetNumber(id);
        bunrui.BunruiName()->SetText(QString::fromUtf8(name));
    }
    // Items are linked to their classification by number alone, and the order of the list counts:
    // face items are expected on the page in the order in which they are added here.
    for (const EnvItem& entry : AItems) {
        auto& item = *zx::zx_cast<TZXSyubetuHanyoKomoku>(AEnv.SyubetuHanyoKomokuList()->ZXAdd());
        item.SyubetuID()->SetNumber(ASyubetuID);
        item.KomokuID()->SetNumber(entry.komoku);
        item.BunruiID()->SetNumber(entry.bunrui);
        // General-purpose item 1 is the row SetUp inserts with component 1. The values the tests
        // give these items call SetClassTypeName(1) to match, so changing one of the three means
        // changing the others.
        item.HanyoKomokuID()->SetNumber(1);
        item.KomokuName()->SetText(QString::fromUtf8(entry.name));
    }
}

// The fixture shared by the print tests. SetUp prepares the database, the core services and a
// runner installed on the printer; a test stores its print settings, builds a target, passes it to
// print() and checks the returned text. Some tests also read the PDF or the page image that
// print() leaves in the temporary folder. Settings and targets find each other through the numbers
// of keyOf, and changes made in a test before a second print() show up in that print.
class ComRepTest : public zxtest::OnEngines<zxtest::HostOnEngine> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip raised in the base class's SetUp does not end this one. Without the return, the
        // schema loads and inserts below would run for an engine that is not there.
        if (IsSkipped())
            return;
        // The host's lookups (staff names and the like) read this database.
        previousServices = zx::installCoreServices(&services);
        // The schemas are loaded before the inserts because the statements name their tables by
        // schema, BASIC or GROUPWARE.
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // The birth date decides the age the basic data is checked for: born on 10 May 1940, the
        // resident has not had the 2024 birthday by 1 April 2024, so the age is 2024 - 1940 - 1 =
        // 83.
        run("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別, 生年月日) "
            "values ('0000000007', '山田', '花子', 'ﾔﾏﾀﾞ', 'ﾊﾅｺ', '2', TO_DATE('1940/05/10', 'YYYY/MM/DD'))");
        run("insert into GROUPWARE.MK汎用項目 (汎用項目ID, 汎用項目名, コンポーネントID) values (1, '文章', 1)");
        runner = std::make_unique<TZXReportRunner>(dialogs);
        runner->Install(printer);
        // The targets are handed in as they stand, as the screen hands in its version.
        runtime = std::make_unique<zxtest::ScopedModuleRuntime>(host.context());
        // With this flag true the print takes the target object as it is in memory, which lets
        // tests print values they never saved. The test that prints by key alone switches it to
        // false around its print call and back again.
        runtime->runtime().Printer().DataSupplied = true;
    }

    void TearDown() override
    {
        // The runtime was built over the host's context, so it goes first, before the services are
        // exchanged. The services are put back only where the host was available: after a skipped
        // SetUp, previousServices is still null and must not be installed.
        runtime.reset();
        if (host.available())
            zx::installCoreServices(previousServices);
    }

    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }

    // Fills a key with the numbers the tests share: group 1, project 2, task 3, report 4, user 9
    // and the resident. Tests that need another project, task or report call this first and then
    // overwrite single parts; calling it afterwards would undo their changes. The operation type
    // and the settings version are not set here, so tests that depend on them set them themselves.
    static void keyOf(TZXOpenKey& key)
    {
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        key.ZXUnyoGyomuID()->SetNumber(3);
        key.ZXSubjectID()->SetNumber(skRecipient);
        key.ZXRiyosyaID()->SetText(kResident);
        key.ZXUnyoReportID()->SetNumber(4);
        key.ZXUserID()->SetNumber(9);
    }

    // Stores the print settings choosing the sections, with the footer text when given.
    void chooseSections(const QStringList& codes, const QString& footer = QString())
    {
        // The settings are stored under the same key numbers as the target, which is how the print
        // finds them. The ASSERT macros in this helper end the helper alone; the calling test
        // carries on after a failure.
        TZBFaceRepEnv settings;
        keyOf(*settings.ZXOpenKey());
        ASSERT_TRUE(settings.LoadFromDB());
        // Emptying the list first makes a call replace the earlier choice instead of adding to it,
        // so one test can print with several choices in turn. The order in which the codes are
        // then added is the order the sections are expected in.
        settings.DispKomokuSelList()->Clear();
        for (const QString& code : codes)
            zx::zx_cast<TZXDispKomoku>(settings.DispKomokuSelList()->ZXAdd())->CD()->SetText(code);
        // The footer is switched on exactly when a text is given, so a later call without one
        // turns off a footer stored before.
        settings.Footer()->UserEnabled()->SetValue(!footer.isEmpty());
        settings.Footer()->Text()->SetText(footer);
        ASSERT_TRUE(settings.SaveToDB());
    }

    // A face-sheet version dated 2024/04/01 with items in two classifications:
    // 11 家族構成 and 12 趣味 of 生活, 13 既往 of 医療, 14 食事 of 生活 (after 医療).
    std::unique_ptr<TZVFaceSheet> faceSheet()
    {
        // Builds the sheet in memory and does not save it. Tests add values to it with addValue
        // and may move its IdoDate to print for another reference date.
        auto sheet = std::make_unique<TZVFaceSheet>();
        keyOf(*sheet->ZXOpenKey());
        sheet->ZXOpenKey()->ZXEventDate()->SetDate(rtl::encodeDate(2024, 4, 1));
        sheet->ZXOpenKey()->ZXEventID()->SetNumber(1);
        sheet->IdoDate()->SetDate(rtl::encodeDate(2024, 4, 1));
        // This creates the settings object that LoadedByKey returns, so it has to come before
        // addEnvItems. The check is an EXPECT because GoogleTest's ASSERT macros cannot be used in
        // a function that returns a value.
        EXPECT_TRUE(sheet->CreateLoadByKey(TZXDataClass::Of<TZBFaceEnv>()));
        // Item 14 returns to classification 1 after item 13 of classification 2. This order lets a
        // test see that a classification is named again once another one has come between.
        addEnvItems(*zx::zx_cast<TZXSyubetuEnv>(sheet->LoadedByKey()), TZBFaceEnv::kFaceSyubetuID,
                    {{1, "生活"}, {2, "医療"}}, {{11, 1, "家族構成"}, {12, 1, "趣味"}, {13, 2, "既往"}, {14, 1, "食事"}});
        return sheet;
    }

    // Project 1 of group 1 becomes the basic-information project (operation type 10) of the
    // menu, with task N running program N for the programs given.
    void basicInfoProject(TTessivaneAppEx& menu, std::initializer_list<int> programs)
    {
        // The project is entered twice, in the menu held in memory and in the database table, with
        // the same numbers: group 1, project 1, type 10. The two have to stay in step, and the
        // function is meant to be called once per menu because a call adds a new group.
        auto* group = zx::zx_cast<TZXUnyoGroup>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
        group->UnyoGroupID()->SetNumber(1);
        auto* basic = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->ZXAdd());
        basic->UnyoGroupID()->SetNumber(1);
        basic->UnyoProjectID()->SetNumber(1);
        basic->UnyoTypeID()->SetNumber(10);
        // The context keeps a pointer to the caller's local menu. The caller has to set clMenu
        // back to nullptr before that menu goes out of scope.
        host.context().clMenu = &menu;
        run("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID) values (1, 1, 10)");
        // QString::arg replaces both places of %1 with the one number, so program 17 becomes task
        // 17 running program 17. saveBasicInfo relies on this when it writes the program number
        // into the key as the task.
        for (int program : programs)
            host.run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, プログラムID) "
                                    "values (1, 1, %1, %1)")
                         .arg(program));
    }

    // Saves a basic-information event of the program (its task), dated and numbered.
    void saveBasicInfo(TZXEventRec& record, int program, rtl::TDateTime eventDate, int eventID)
    {
        // Sets the key and saves; the caller has filled the record's details before. keyOf comes
        // first because it writes project 2 and task 3, which the next lines replace with the
        // basic-information project 1 and the program's task. The program has to be one that was
        // passed to basicInfoProject, and the event number must differ from those of other events
        // in the test.
        keyOf(*record.ZXOpenKey());
        record.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        record.ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(program);
        record.ZXOpenKey()->ZXEventDate()->SetDate(eventDate);
        record.ZXOpenKey()->ZXEventID()->SetNumber(eventID);
        ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return record.SaveToDB(); }));
    }

    // Project 2 of group 1 in the menu, of operation type 30.
    static TZXUnyoProject* projectOfType30(TTessivaneAppEx& menu)
    {
        // Adds a new group to the menu when called, so call it once per menu. The project is
        // returned so that the caller can hang tasks or report entries on it; pointing the host's
        // context at the menu is left to the caller.
        auto* group = zx::zx_cast<TZXUnyoGroup>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
        group->UnyoGroupID()->SetNumber(1);
        auto* unit = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->ZXAdd());
        unit->UnyoGroupID()->SetNumber(1);
        unit->UnyoProjectID()->SetNumber(2);
        unit->UnyoTypeID()->SetNumber(30);
        return unit;
    }

    // The ADL records' task: project 2 (operation type 30) keeps them in task 9, which runs
    // program 9; its items 21 歩行, 22 移乗 and 24 車椅子 of 移動, 23 入浴 of 清潔.
    static void adlKey(TZXOpenKey& key)
    {
        // keyOf's task 3 is replaced by 9, the ADL task, and the settings version is fixed at 1.
        // Settings and records are both saved with this key, so the version read for the print
        // finds the items it was recorded with.
        keyOf(key);
        key.ZXUnyoGyomuID()->SetNumber(9);
        key.ZXEnvVersion()->SetNumber(1);
    }

    void adlSettings(TTessivaneAppEx& menu)
    {
        // The task has to carry program 9, by which the print finds the ADL records for operation
        // type 30, and has to list settings version 1, the version the settings below are saved
        // under.
        auto* task = zx::zx_cast<TZXUnyoGyomu>(projectOfType30(menu)->UnyoGyomuList()->ZXAdd());
        task->UnyoGyomuID()->SetNumber(9);
        task->ProgramID()->SetNumber(9);
        zx::zx_cast<TZXBasic>(task->GyomuEnvVersionList()->ZXAdd())->ZXOpenKey()->ZXEnvVersion()->SetNumber(1);
        // The menu belongs to the test, which has to clear this pointer before the menu is
        // destroyed.
        host.context().clMenu = &menu;
        {
            TZBADLEnv env;
            adlKey(*env.ZXOpenKey());
            // Loading before anything is stored gives the settings the first kind that addEnvItems
            // writes its classifications into.
            ASSERT_TRUE(env.LoadFromDB());
            // The items are set up in the order 21, 22, 23, 24. The tests choose them in other
            // orders, such as 23, 21, 22, 99, 24, so a print that followed the settings instead of
            // the choice would be noticed.
            addEnvItems(env, TZBADLEnv::kDefaultSyubetuID, {{1, "移動"}, {2, "清潔"}},
                        {{21, 1, "歩行"}, {22, 1, "移乗"}, {23, 2, "入浴"}, {24, 1, "車椅子"}});
            ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return env.SaveToDB(); }));
        }
    }

    // ADL versions of March (in force on 2024/04/01: 歩行 杖歩行, 入浴 with the note 週2回,
    // 車椅子 自走) and of May (歩行 全介助).
    void saveAdlVersions()
    {
        // Both versions hold the same three items and differ in the text for item 21, so that text
        // tells which version was printed. For the reference date 1 April, the one changed on 1
        // March is in force and the one changed on 1 May is not yet.
        for (const auto& [eventID, month, walking] : {std::tuple{601, 3, "杖歩行"}, {602, 5, "全介助"}}) {
            TZVAdl version;
            adlKey(*version.ZXOpenKey());
            version.ZXOpenKey()->ZXEventDate()->SetDate(rtl::encodeDate(2024, month, 1));
            version.ZXOpenKey()->ZXEventID()->SetNumber(eventID);
            version.IdoDate()->SetDate(rtl::encodeDate(2024, month, 1));
            // Item 22 gets no value in either version, though it is set up and chosen. It stands
            // for a chosen item that has nothing to print.
            for (const auto& [komoku, text, tokki] : {std::tuple{21, walking, ""}, {23, "", "週2回"}, {24, "自走", ""}}) {
                auto& value = *zx::zx_cast<TZVKirokuKbnBetuKirokuValue>(version.KirokuKbnBetuKirokuValueList()->ZXAdd());
                value.KomokuID()->SetNumber(komoku);
                value.KirokuKomokuCD()->SetNumber(1);
                value.SetClassTypeName(1);
                // A value is set only when there is a text, so item 23 holds a note and no value.
                // That is the case of an item that is printed for its note alone.
                if (*text != '\0')
                    value.SetValueText(QString::fromUtf8(text));
                value.Tokki()->SetText(QString::fromUtf8(tokki));
            }
            ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return version.SaveToDB(); }));
        }
    }

    // Adds one record value to the sheet in memory. An empty text leaves the value unset rather
    // than setting it to an empty string, which allows the cases "note alone" and "neither value
    // nor note". The item number should be one the sheet's settings hold, since the item's name
    // and classification come from there.
    static void addValue(TZVFaceSheet& sheet, int komoku, const QString& text, const QString& tokki = QString())
    {
        auto& value = *zx::zx_cast<TZVKirokuKbnBetuKirokuValue>(sheet.KirokuKbnBetuKirokuValueList()->ZXAdd());
        value.KomokuID()->SetNumber(komoku);
        value.KirokuKomokuCD()->SetNumber(1);
        value.SetClassTypeName(1);
        if (!text.isEmpty())
            value.SetValueText(text);
        value.Tokki()->SetText(tokki);
    }

    // The printed text of every page; empty when nothing was printed. The file and
    // its first page as a picture are kept under the shots folder.
    QString print(TZXBasic& target, const QString& name)
    {
        // Prints the target to a PDF in the temporary folder, draws its first page as a PNG and
        // returns the text of the PDF. Use a name once within a test: the check for the file would
        // also accept one left by an earlier print of that name, and the text returned would then
        // be the old one.
        const QString path = folder.filePath(name + QStringLiteral(".pdf"));
        runner->Settings.OutputFileName = path;
        // The report is created from its meta-object, which is what the Q_INVOKABLE constructor of
        // TfrmComRep is for. The print settings are not passed in; the report reads them itself,
        // so they have to be stored before this call.
        printer.RepPrint(&TfrmComRep::staticMetaObject, &target);
        if (!QFile::exists(path))
            return QString();
        // The page images stay in this test's own folder: the runs on both engines print
        // pages of the same names at the same time.
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                       QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                       QStringLiteral("1"), path, folder.filePath(name)});
        QProcess process;
        // With -layout, pdftotext keeps the text in the places it has on the page. The tests
        // depend on that when they compare positions in the string to check the order of sections
        // and rows.
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        // The wait ends after 30 seconds at the latest. Whatever was written by then is returned,
        // so a conversion that hangs shows up as failing text checks and not as a test that never
        // ends.
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    HostCoreServices services;
    // Stays null until SetUp has installed the test's own services, and is handed back in
    // TearDown.
    zx::CoreServices* previousServices = nullptr;
    // Declared before the runner, which is constructed with it. Members are destroyed in reverse
    // order, so the dialogs outlive the runner.
    TZXQtReportDialogs dialogs;
    std::unique_ptr<TZXReportRunner> runner;
    TZXPrinter printer;
    // The PDFs and page images are written here. The folder is removed together with the fixture,
    // so files of one test cannot be mistaken for those of another.
    QTemporaryDir folder;
    std::unique_ptr<zxtest::ScopedModuleRuntime> runtime;
};

// The titles the first test checks in both directions: a title has to be on the page when its case
// lists it and has to be absent when it does not. A section added to a case there needs its title
// in this list as well, or its absence in the other cases goes unchecked.
const QStringList kTitles = {QStringLiteral("<基本情報>"), QStringLiteral("<家族構成>"), QStringLiteral("<手帳>"), QStringLiteral("<疾病情報>"),
                             QStringLiteral("<フェース>")};

TEST_P(ComRepTest, TheChosenSectionsPrintInTheirOrderAndOnlyWithRows)
{
    // The cases separate being chosen from having rows. "nothing-to-show" chooses four sections
    // without data and expects no title; "basic-and-handbooks" has data and mixes in the codes 99
    // and x, which print nothing and do not disturb the order 7, 1, 8, 2 around them.
    const struct {
        const char* name;
        QStringList codes;
        bool withData;  // handbooks, a disease and a face-sheet value
        QStringList printed;  // the titles printed, in this order
    } cases[] = {
        {"none", {}, true, {}},
        {"nothing-to-show", {"2", "7", "8", "14"}, false, {}},
        {"basic-and-handbooks", {"7", "1", "8", "99", "x", "2"}, true, {"<手帳>", "<基本情報>", "<疾病情報>", "<家族構成>"}},
        {"face", {"14", "1"}, true, {"<フェース>", "<基本情報>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database. Clearing the three tables keeps the rows of one case from
        // giving a section to the next.
        run("delete from BASIC.RK利用者手帳");
        run("delete from BASIC.利用者疾病状況");
        run("delete from BASIC.家族状況");
        // Member 2 is the one marked as emergency contact, which is why exactly one circle is
        // expected further down. The rank is the member number, so member 6 is the last and the
        // one expected to drop out.
        if (c.withData) {
            // Six members: the sixth has no room on the form.
            for (int member = 1; member <= 6; ++member)
                host.run(QStringLiteral("insert into BASIC.家族状況 (ＩＤ番号, 家族ＣＤ, 氏名姓, 氏名名, 続柄, 住所１, ＴＥＬ, "
                                        "緊急連絡先区分, 順位) values ('0000000007', %1, '山田', '家族%1', '長女', '中央区1-%1', "
                                        "'03-0000-000%1', '%2', %1)")
                             .arg(member)
                             .arg(member == 2 ? 1 : 0));
            // The handbooks cover three fillings: 10 with grade and note, 30 with a grade and 40
            // with neither. Their names are not stored here; the checks below expect them to be
            // printed from the handbook number.
            run("insert into BASIC.RK利用者手帳 (利用者ID, 手帳ID, 等級等, 備考, 順位) values ('0000000007', 10, '2級', '右下肢', 1)");
            run("insert into BASIC.RK利用者手帳 (利用者ID, 手帳ID, 等級等, 順位) values ('0000000007', 30, 'B', 2)");
            run("insert into BASIC.RK利用者手帳 (利用者ID, 手帳ID, 順位) values ('0000000007', 40, 3)");
            // The onset is given as free text, and the checks expect that text unchanged in place
            // of a date. The institution and the doctor are stored in two columns and expected as
            // one cell joined by a slash.
            run("insert into BASIC.利用者疾病状況 (ＩＤ番号, ＳＥＱＮＯ, 傷病名, 発病年月日区分, 発病年月日文字, 治癒有無, "
                "医療機関名, 医師名) values ('0000000007', 1, '高血圧症', '2', '10年前', '1', '中央病院', '佐藤')");
        }
        chooseSections(c.codes);
        auto sheet = faceSheet();
        if (c.withData)
            addValue(*sheet, 11, QStringLiteral("長女と同居"));
        const QString text = print(*sheet, QStringLiteral("sections-") + QLatin1String(c.name));
        // Even the case without sections must give text, because the creation-date block is
        // printed regardless of the choice. An empty string here means that no PDF was made at
        // all.
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(text.contains(QStringLiteral("作成日:")));
        EXPECT_TRUE(text.contains(QStringLiteral("令和6年4月1日")));
        // Starting at -1 lets the loop below check presence and order in one step: indexOf gives
        // -1 for a title that is absent, and -1 is not greater than -1, so the first title fails
        // as well when it is not there.
        qsizetype last = -1;
        for (const QString& title : kTitles) {
            const qsizetype at = text.indexOf(title);
            EXPECT_EQ(at >= 0, c.printed.contains(title)) << title.toStdString();
        }
        for (const QString& title : c.printed) {
            const qsizetype at = text.indexOf(title);
            EXPECT_GT(at, last) << title.toStdString();
            last = at;
        }
        EXPECT_EQ(text.contains(QStringLiteral("療育手帳")), c.printed.contains(QStringLiteral("<手帳>")));
        // One case prints the handbooks, and it also chooses the diseases and the family. The
        // words of those two sections are therefore checked in this block too; a new case with
        // handbooks but without them would fail here.
        if (c.printed.contains(QStringLiteral("<手帳>"))) {
            for (const char* word : {"身体障害者手帳", "2級", "右下肢", "被爆者健康手帳", "B"})
                EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
            for (const char* word : {"10年前", "高血圧症", "治癒なし", "中央病院/佐藤"})
                EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
            for (const char* word : {"山田 家族1", "山田 家族5", "長女", "中央区1-3", "03-0000-0004"})
                EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
            EXPECT_FALSE(text.contains(QStringLiteral("家族6")));
            EXPECT_EQ(text.count(QStringLiteral("○")), 1) << "the one emergency contact";
        }
        if (c.printed.contains(QStringLiteral("<基本情報>"))) {
            // The birth date 10 May 1940 is expected in the Japanese calendar: 1940 - 1925 gives
            // the 15th year of Showa.
            for (const char* word : {"ﾔﾏﾀﾞ ﾊﾅｺ", "山田 花子 様", "女", "昭和15年5月10日", "83歳"})
                EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
        }
    }
}

// The height of the box pdftotext gives each word of the page: the printed size of its font.
std::map<QString, double> wordHeights(const QString& APdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), APdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    // The map holds one height per word, and a word that occurs again replaces the earlier one.
    // Measure words that stand on the page once, such as the given names chosen by the family
    // test.
    std::map<QString, double> heights;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        // Captures 4 and 2 are yMax and yMin. Their difference is the box of the font, not the
        // exact point size, so callers should compare ratios between words rather than the heights
        // themselves.
        heights[m.captured(5)] = m.captured(4).toDouble() - m.captured(2).toDouble();
    }
    return heights;
}

TEST_P(ComRepTest, FamilyPrintsItsDiagramAndLongNamesInSmallerType)
{
    // Names of 7, 15 and 17 Shift-JIS bytes: printed in 10, 9 and 7 points.
    const struct {
        // The lengths come from adding the parts: the family name takes 4 bytes, the space 1, and
        // a kana or kanji 2. One character gives 4 + 1 + 2 = 7, five give 4 + 1 + 10 = 15 and six
        // give 4 + 1 + 12 = 17. Another family name would shift all three and could move a name
        // into a different type size.
        int code;
        const char* given;
    } members[] = {{1, "一"}, {2, "かきくけこ"}, {3, "あいうえおか"}};
    for (const auto& member : members)
        host.run(QStringLiteral("insert into BASIC.家族状況 (ＩＤ番号, 家族ＣＤ, 氏名姓, 氏名名, 続柄, 順位) "
                                "values ('0000000007', %1, '山田', '%2', '長女', %1)")
                     .arg(member.code)
                     .arg(QString::fromUtf8(member.given)));
    chooseSections({QStringLiteral("2")});
    auto sheet = faceSheet();
    // Counts the nearly pure red pixels of the page image that print() left behind. The thresholds
    // leave room for scaling and compression of the picture. An image that cannot be read has
    // height 0 and counts as 0, so an expected 0 is worth something only next to a check that the
    // page was printed.
    const auto redOnPage = [&](const QString& name) {
        const QImage page(folder.filePath(name + QStringLiteral("-1.png")));
        int count = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QRgb pixel = page.pixel(x, y);
                if (qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60)
                    ++count;
            }
        return count;
    };

    EXPECT_TRUE(print(*sheet, QStringLiteral("kazoku-no-diagram")).contains(QStringLiteral("<家族構成>")));
    EXPECT_EQ(redOnPage(QStringLiteral("kazoku-no-diagram")), 0);
    const std::map<QString, double> heights = wordHeights(folder.filePath(QStringLiteral("kazoku-no-diagram.pdf")));
    // A word that is not found gives height 0. The ASSERT below catches this for the longest name,
    // and for the others the ratio then lands far outside its tolerance.
    const auto height = [&heights](const char* word) {
        const auto found = heights.find(QString::fromUtf8(word));
        return found == heights.end() ? 0.0 : found->second;
    };
    const double ten = height("一"), nine = height("かきくけこ"), seven = height("あいうえおか");
    ASSERT_GT(seven, 0.0);
    // 9 points to 10 is 0.9 and 7 points to 10 is 0.7. The tolerance of 0.04 absorbs rounding in
    // the boxes and is still narrow enough to tell one point size from the next.
    EXPECT_NEAR(nine / ten, 0.9, 0.04);
    EXPECT_NEAR(seven / ten, 0.7, 0.04);

    // The diagram the resident's family view keeps prints below the members.
    QImage picture(120, 80, QImage::Format_RGB32);
    // Plain red is used because the print without the diagram has none, as the count of 0 above
    // shows. Red pixels later on must therefore come from the picture.
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    TZVKazokuKousei diagram;
    // The diagram is stored under the resident's ID alone; no event or reference date takes part.
    // The sheet itself is not changed between the prints, so the picture in the second one can
    // only have come from the database.
    diagram.ZXOpenKey()->ZXRiyosyaID()->SetText(kResident);
    diagram.AS_Picture->LoadFromBytes(bytes);
    ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return diagram.SaveToDB(); }));
    const QString text = print(*sheet, QStringLiteral("kazoku-diagram"));
    // The diagram hangs below the members as a block of its own. The count makes sure that this
    // block does not bring the section title along a second time.
    EXPECT_EQ(text.count(QStringLiteral("<家族構成>")), 1);
    EXPECT_GT(redOnPage(QStringLiteral("kazoku-diagram")), 0) << "the family diagram is drawn";

    // Without members the section, diagram included, prints nothing.
    run("delete from BASIC.家族状況");
    // The members are deleted but the diagram stays stored. That shows it is the members' rows
    // that decide whether the section prints, and that a diagram by itself does not open it.
    EXPECT_FALSE(print(*sheet, QStringLiteral("kazoku-none")).contains(QStringLiteral("<家族構成>")));
    EXPECT_EQ(redOnPage(QStringLiteral("kazoku-none")), 0);
}

// The top of the box pdftotext gives each word of the page.
std::map<QString, double> wordTops(const QString& APdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), APdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    // Unlike wordHeights, this keeps the first occurrence: emplace leaves an existing entry alone.
    // The top returned for a repeated word is the one pdftotext lists first.
    std::map<QString, double> tops;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        tops.emplace(m.captured(2), m.captured(1).toDouble());
    }
    return tops;
}

TEST_P(ComRepTest, RowsKeepTheLeastHeightsOfTheirSections)
{
    // Report pixels of 96 an inch, in points of the PDF.
    constexpr double kPoint = 0.75;
    // The three handbooks are stored without grade or note, so no cell needs a second line and the
    // rows keep their least height. The later inserts and the short face values below follow the
    // same idea.
    run("insert into BASIC.RK利用者手帳 (利用者ID, 手帳ID, 順位) values ('0000000007', 10, 1)");
    run("insert into BASIC.RK利用者手帳 (利用者ID, 手帳ID, 順位) values ('0000000007', 30, 2)");
    run("insert into BASIC.RK利用者手帳 (利用者ID, 手帳ID, 順位) values ('0000000007', 40, 3)");
    chooseSections({QStringLiteral("7"), QStringLiteral("14")});
    auto sheet = faceSheet();
    addValue(*sheet, 11, QStringLiteral("同居"));
    addValue(*sheet, 12, QStringLiteral("園芸"));
    addValue(*sheet, 13, QStringLiteral("骨折"));
    ASSERT_FALSE(print(*sheet, QStringLiteral("row-heights")).isEmpty());
    const std::map<QString, double> tops = wordTops(folder.filePath(QStringLiteral("row-heights.pdf")));
    // A word that is not found gives -1000, far from any place on the page. If one of a pair is
    // absent the distance is off by about a thousand, and if both are absent it is 0; neither
    // comes near an expected row height.
    const auto top = [&tops](const char* word) {
        const auto found = tops.find(QString::fromUtf8(word));
        return found == tops.end() ? -1000.0 : found->second;
    };
    // Two sections with two pitches each: the first row, which belongs to the header block, and a
    // further row, which is a block of its own. In both sections the further row is one pixel
    // higher than the header's.
    const struct {
        const char* first;
        const char* second;
        double pixels;  // the row between them
    } pitches[] = {
        {"身体障害者手帳", "療育手帳", 25},        // the header's row
        {"療育手帳", "被爆者健康手帳", 26},        // a further handbook row
        {"家族構成", "趣味", 21},                  // the face items' header row
        {"趣味", "既往", 22},                      // a further face item row
    };
    for (const auto& pitch : pitches) {
        SCOPED_TRACE(pitch.first);
        // The pitch is measured from the top of one row's text to the top of the next. 25 pixels
        // are 25 * 0.75 = 18.75 points and 26 pixels are 19.5. The tolerance of 0.3 is less than
        // half of that 0.75 step, so a header row and a further row cannot be confused.
        EXPECT_NEAR(top(pitch.second) - top(pitch.first), pitch.pixels * kPoint, 0.3);
    }
}

TEST_P(ComRepTest, FaceItemsPrintAsEditedSkippingEmptyOnesAndNamingAClassificationOnce)
{
    chooseSections({QStringLiteral("14")});
    auto sheet = faceSheet();
    // Never saved: the print takes the values as they stand.
    addValue(*sheet, 11, QStringLiteral("長女と同居"), QStringLiteral("週末に来訪"));
    // This value object exists but holds neither value nor note, so the item is expected to be
    // left out along with its name. Item 13 in the next line has a note alone, and that is enough
    // for a row.
    addValue(*sheet, 12, QString(), QString());
    addValue(*sheet, 13, QString(), QStringLiteral("胃潰瘍の手術歴"));
    addValue(*sheet, 14, QStringLiteral("刻み食"));
    const QString text = print(*sheet, QStringLiteral("face-items"));
    ASSERT_FALSE(text.isEmpty());
    for (const char* word : {"<フェース>", "家族構成", "長女と同居", "週末に来訪", "既往", "胃潰瘍の手術歴", "食事", "刻み食"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
    EXPECT_FALSE(text.contains(QStringLiteral("趣味")));
    // 家族構成 opens 生活, 既往 is 医療, and 食事 begins 生活 again.
    EXPECT_EQ(text.count(QStringLiteral("生活")), 2);
    EXPECT_EQ(text.count(QStringLiteral("医療")), 1);
    EXPECT_LT(text.indexOf(QStringLiteral("家族構成")), text.indexOf(QStringLiteral("既往")));
    EXPECT_LT(text.indexOf(QStringLiteral("既往")), text.indexOf(QStringLiteral("食事")));
}

TEST_P(ComRepTest, PublicExpensePrintsItsRowsUnderOneHeadingForTheReferenceDate)
{
    // The basic-information project 1 (operation type 10) keeps the public expense.
    TTessivaneAppEx menu;
    // The project is built in the menu alone here, without the table rows that basicInfoProject
    // adds, and the records below are saved without a task.
    auto* group = zx::zx_cast<TZXUnyoGroup>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
    group->UnyoGroupID()->SetNumber(1);
    auto* basic = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->ZXAdd());
    basic->UnyoGroupID()->SetNumber(1);
    basic->UnyoProjectID()->SetNumber(1);
    basic->UnyoTypeID()->SetNumber(10);
    host.context().clMenu = &menu;
    // The masters give the name printed after the code: code 12 with its name is expected as one
    // cell, the two separated by a full-width colon.
    for (const auto& [code, hobetu, name] : {std::tuple{12, "12", "生活保護"}, {21, "21", "障害者総合支援"}, {51, "51", "特定疾患"}})
        host.run(QStringLiteral("insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 公費負担医療等名称, 法別番号) "
                                "values (%1, TO_DATE('2000/04/01', 'YYYY/MM/DD'), '%2', '%3')")
                     .arg(code)
                     .arg(QString::fromUtf8(name), QString::fromUtf8(hobetu)));
    int event = 100;
    // Saves one public-expense record. The event date is the same for all of them, while the
    // period of application varies, so which rows print and in what order has to come from the
    // periods. A zero end date leaves the period open.
    const auto addKouhi = [&](const char* code, rtl::TDateTime from, rtl::TDateTime to, const char* payer) {
        TZBRiyosyaKouhi record;
        keyOf(*record.ZXOpenKey());
        record.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        record.ZXOpenKey()->ZXUnyoGyomuID()->Clear();
        record.ZXOpenKey()->ZXEventDate()->SetDate(rtl::encodeDate(2024, 1, 1));
        // The event number is raised for every record; with the same date and key, it is what
        // keeps one record from colliding with another.
        record.ZXOpenKey()->ZXEventID()->SetNumber(++event);
        TZBKohi& detail = *record.ZBKouhi;
        detail.KohiFutanCD->SetText(QString::fromUtf8(code));
        detail.TekiyoKikan->FrDate()->SetDate(from);
        if (to != 0)
            detail.TekiyoKikan->ToDate()->SetDate(to);
        detail.KohiFutansyaNum->SetText(QString::fromUtf8(payer));
        detail.KohiJyukyusyaNum->SetText(QStringLiteral("7654321"));
        ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return record.SaveToDB(); }));
    };
    chooseSections({QStringLiteral("4")});
    auto sheet = faceSheet();  // dated 2024/04/01

    // Printed before any record exists, to show that the heading is left out when there are no
    // rows, even though the section is chosen.
    EXPECT_FALSE(print(*sheet, QStringLiteral("kohi-none")).contains(QStringLiteral("<公費情報>")));

    addKouhi("12", rtl::encodeDate(2024, 1, 1), 0, "12100015");
    // Ended before the reference date: not listed.
    addKouhi("51", rtl::encodeDate(2023, 1, 1), rtl::encodeDate(2024, 3, 31), "51999999");
    // The period of the record with code 51 ended on 31 March 2024, one day before the reference
    // date, so the record with code 12 is the only one left to print.
    QString text = print(*sheet, QStringLiteral("kohi-one"));
    EXPECT_EQ(text.count(QStringLiteral("<公費情報>")), 1);
    for (const char* word : {"12 ： 生活保護", "12100015", "7654321", "令和6年1月1日"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
    EXPECT_FALSE(text.contains(QStringLiteral("特定疾患")));

    // Both new periods hold 1 April 2024. With starts on 1 March (51), 1 February (21) and 1
    // January (12), the expected order is 51, 21, 12. The older record with code 51 is still
    // stored and still out of force.
    addKouhi("21", rtl::encodeDate(2024, 2, 1), rtl::encodeDate(2025, 1, 31), "21130012");
    addKouhi("51", rtl::encodeDate(2024, 3, 1), 0, "51130012");
    text = print(*sheet, QStringLiteral("kohi-three"));
    EXPECT_EQ(text.count(QStringLiteral("負担者番号")), 1) << "one heading over the three rows";
    // Latest start first.
    const qsizetype first = text.indexOf(QStringLiteral("51 ： 特定疾患"));
    const qsizetype second = text.indexOf(QStringLiteral("21 ： 障害者総合支援"));
    const qsizetype third = text.indexOf(QStringLiteral("12 ： 生活保護"));
    EXPECT_GE(first, 0);
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_TRUE(text.contains(QStringLiteral("令和6年2月1日")));
    EXPECT_TRUE(text.contains(QStringLiteral("令和7年1月31日")));
    // The menu is a local variable of this test, so the context must not keep pointing at it. The
    // other tests that set clMenu end in the same way.
    host.context().clMenu = nullptr;
}

// The share of the page's pixels in the colour (red, green, blue), per thousand.
int permille(const QImage& page, QRgb colour)
{
    // Counts exact matches, so it suits flat filled areas and not pictures or smoothed edges. The
    // mask drops the alpha byte before the comparison.
    int count = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if ((page.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                ++count;
    // The integer division rounds down: on a page of 500 by 700 pixels, 350 matching pixels give 1
    // and 349 give 0. The max keeps the divisor from being 0 for an image that could not be read.
    // The product count * 1000 stays within int up to about 2.1 million matches, which matters if
    // the image resolution is raised.
    return count * 1000 / std::max(1, page.width() * page.height());
}

TEST_P(ComRepTest, CareInsurancePrintsTheCertificationInForceWithItsNamesAndPaddedNumbers)
{
    TTessivaneAppEx menu;
    basicInfoProject(menu, {17});
    run("insert into BASIC.M各種コード種別 (コード種別, コード種別名称) values ('0001', '要介護状態区分')");
    run("insert into BASIC.M各種コード種別 (コード種別, コード種別名称) values ('0002', '申請種別')");
    // The code 3 occurs under both kinds, 0001 for the care level and 0002 for the application.
    // The two different names expected below show that each field is looked up under its own kind.
    run("insert into BASIC.M各種コード (サービス機関ＣＤ, コード種別, コード, コード名称, 順位) values (9999, '0001', '3', '要介護３', 1)");
    run("insert into BASIC.M各種コード (サービス機関ＣＤ, コード種別, コード, コード名称, 順位) values (9999, '0002', '3', '更新', 1)");
    run("insert into BASIC.市町村マスタ (市町村ＣＤ, 保険者番号, 市町村名) values (12345, 12345, '中央市')");
    chooseSections({QStringLiteral("3")});
    auto sheet = faceSheet();  // dated 2024/04/01
    EXPECT_FALSE(print(*sheet, QStringLiteral("kaigo-none")).contains(QStringLiteral("<介護保険情報>")));

    TZBRiyosyaNintei record;
    TZBKaigoJyoho& nintei = *record.ZBKaigoJyoho;
    nintei.SinseiSyubetuCD->SetText(QStringLiteral("3"));
    nintei.YokaigoKubunCD->SetText(QStringLiteral("3"));
    // Given with seven digits and expected with ten, 0001234567. The insurer's number in the next
    // line goes from five digits to six, 012345, and is followed by the name from the municipality
    // master.
    nintei.HihokensyaNum->SetText(QStringLiteral("1234567"));
    nintei.HokensyaCD->SetText(QStringLiteral("12345"));
    nintei.KofuDate->SetDate(rtl::encodeDate(2024, 3, 1));
    nintei.NinteiDate->SetDate(rtl::encodeDate(2024, 2, 20));
    // The validity period runs from 1 March 2024 to 28 February 2025 and so holds the sheet's
    // reference date, 1 April 2024. The issue, recognition and start dates are chosen so that the
    // printed dates can be checked by value.
    nintei.YukoKikan->FrDate()->SetDate(rtl::encodeDate(2024, 3, 1));
    nintei.YukoKikan->ToDate()->SetDate(rtl::encodeDate(2025, 2, 28));
    saveBasicInfo(record, 17, rtl::encodeDate(2024, 3, 1), 401);

    const QString text = print(*sheet, QStringLiteral("kaigo"));
    EXPECT_EQ(text.count(QStringLiteral("<介護保険情報>")), 1);
    for (const char* word : {"要介護３", "更新", "0001234567", "012345 中央市", "令和6年3月1日", "令和7年2月28日", "令和6年2月20日"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;

    // Outside the validity period the certification is not in force.
    sheet->IdoDate()->SetDate(rtl::encodeDate(2025, 3, 1));
    // The reference date is now 1 March 2025, the day after the last valid day. The record is
    // unchanged, so it is the date alone that takes the section out.
    EXPECT_FALSE(print(*sheet, QStringLiteral("kaigo-expired")).contains(QStringLiteral("<介護保険情報>")));
    host.context().clMenu = nullptr;
}

TEST_P(ComRepTest, SpecialAdmissionLimitsPrintTheUnitPrivateRoomAmountOfTheReferenceMonth)
{
    TTessivaneAppEx menu;
    basicInfoProject(menu, {20});
    run("insert into BASIC.M特入負担限度額 (利用者負担段階ＣＤ, 利用者負担段階名称, 適用開始日) "
        "values ('3', '利用者負担第3段階', TO_DATE('2000/04/01', 'YYYY/MM/DD'))");
    chooseSections({QStringLiteral("5")});
    auto sheet = faceSheet();
    // The sheet is moved to April 2012 because the amounts checked in this test depend on whether
    // the reference month lies before or from that month on.
    sheet->IdoDate()->SetDate(rtl::encodeDate(2012, 4, 15));
    EXPECT_FALSE(print(*sheet, QStringLiteral("tokunyu-none")).contains(QStringLiteral("<特定入所者介護サービス費等>")));

    // The same record is printed for two months and then once without its older amount. March 2012
    // takes the older 1,640 and April the newer 1,970. In the third case the newer amount is set,
    // yet no row for the unit-type private room is expected, because the older one is not.
    const struct {
        const char* name;
        rtl::TDateTime kijun;
        bool olderSet;
        const char* shown;  // the unit-type private room's amount; nullptr: none
    } cases[] = {
        {"march-2012", rtl::encodeDate(2012, 3, 15), true, "1,640円"},
        {"april-2012", rtl::encodeDate(2012, 4, 15), true, "1,970円"},
        {"april-2012-without-older", rtl::encodeDate(2012, 4, 15), false, nullptr},
    };
    int event = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is written anew for every case. Its event row and both detail tables are
        // cleared, so the event read as the newest is the one of the current case.
        run("delete from BASIC.RK特入介護サービス費");
        run("delete from BASIC.特入介護サービス費等");
        run("delete from GROUPWARE.REイベント記録");
        TZBRiyosyaTokuNyu record;
        TZBTokuteiNyusyo& detail = *record.ZBTokuteiNyusyo;
        detail.TekiyoKikan->FrDate()->SetDate(rtl::encodeDate(2012, 1, 1));
        detail.TekiyoKikan->ToDate()->SetDate(rtl::encodeDate(2012, 12, 31));
        TZBFutanDankaiGendo& stage = *detail.FutanDankaiGendo;
        stage.Code()->SetText(QStringLiteral("3"));
        stage.SyokuhiGendoGaku->SetNumber(650);
        if (c.olderSet)
            stage.UnitKosituGendoGaku->SetNumber(1640);
        // Set in all three cases, also for March, where it must not appear. The older amount above
        // is the one that is left out in the last case.
        stage.UKosituGendoGaku201204->SetNumber(1970);
        stage.TasyosituGendoGaku->SetNumber(320);
        saveBasicInfo(record, 20, rtl::encodeDate(2012, 1, 1), ++event);

        sheet->IdoDate()->SetDate(c.kijun);
        const QString text = print(*sheet, QStringLiteral("tokunyu-") + QLatin1String(c.name));
        EXPECT_EQ(text.count(QStringLiteral("<特定入所者介護サービス費等>")), 1);
        for (const char* word : {"第3段階", "650円", "320円", "平成24年1月1日", "平成24年12月31日"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
        // The master holds the stage name with a prefix, and the print is expected to show the
        // short form "第3段階" without it. Because the short form is part of the long one, its
        // presence alone would not prove this.
        EXPECT_FALSE(text.contains(QStringLiteral("利用者負担第3段階")));
        EXPECT_FALSE(text.contains(QStringLiteral("ユニット型準個室"))) << "an amount not set prints no row";
        EXPECT_EQ(text.contains(QStringLiteral("ユニット型個室")), c.shown != nullptr);
        // Each of the two figures is checked in both directions, so the print must show the
        // expected amount and not the other one. The test for nullptr comes first, so no
        // comparison is made in the case that expects neither.
        for (const char* figure : {"1,640円", "1,970円"})
            EXPECT_EQ(text.contains(QString::fromUtf8(figure)), c.shown != nullptr && QLatin1String(figure) == QLatin1String(c.shown))
                << figure;
    }
    // A period ended before the reference date: nothing in force.
    sheet->IdoDate()->SetDate(rtl::encodeDate(2013, 1, 10));
    EXPECT_FALSE(print(*sheet, QStringLiteral("tokunyu-ended")).contains(QStringLiteral("<特定入所者介護サービス費等>")));
    host.context().clMenu = nullptr;
}

TEST_P(ComRepTest, ReductionsPrintTheNewestOfEachKindInFixedOrder)
{
    TTessivaneAppEx menu;
    basicInfoProject(menu, {18, 21, 22});
    chooseSections({QStringLiteral("6"), QStringLiteral("1")});
    auto sheet = faceSheet();  // dated 2024/04/01
    // Printed without any event: the reductions have no rows and leave no title, while the basic
    // data chosen after them still prints.
    QString text = print(*sheet, QStringLiteral("genmen-none"));
    EXPECT_TRUE(text.contains(QStringLiteral("<基本情報>")));
    EXPECT_FALSE(text.contains(QStringLiteral("<減免等>")));

    // Saved in the reverse of the printed order; two benefit restrictions, the later event printing.
    TZBRiyosyaFukushiKeigen keigen;
    keigen.ZBHojinKeigen->TekiyoKikan->FrDate()->SetDate(rtl::encodeDate(2024, 1, 1));
    // The two rates also check the number format: 25 is expected without decimals and 12.5 with
    // one.
    keigen.ZBHojinKeigen->KeigenWariai->SetValue(25);
    keigen.ZBHojinKeigen->SyokuhiKeigenWariai->SetValue(12.5);
    saveBasicInfo(keigen, 21, rtl::encodeDate(2024, 1, 1), 301);
    TZBRiyosyaKougaku kougaku;
    kougaku.ZBKogaku->TekiyoKikan->FrDate()->SetDate(rtl::encodeDate(2024, 1, 1));
    // The ceiling is expected as plain digits, 44400, without the thousands separator that the
    // special-admission amounts have.
    kougaku.ZBKogaku->Jyogengaku->SetNumber(44400);
    saveBasicInfo(kougaku, 22, rtl::encodeDate(2024, 1, 1), 302);
    // Both periods hold 1 April 2024, so the date does not decide between the two events. The one
    // of 2 February with rate 90 is newer than the one of 1 February with rate 80, and it is the
    // one expected.
    for (const auto& [eventID, day, rate] : {std::tuple{303, 1, 80}, {304, 2, 90}}) {
        TZBRiyosyaKyufuSeigen kyufu;
        kyufu.ZBKyufuritu->TekiyoKikan->FrDate()->SetDate(rtl::encodeDate(2024, 2, day));
        kyufu.ZBKyufuritu->TekiyoKikan->ToDate()->SetDate(rtl::encodeDate(2025, 1, 31));
        kyufu.ZBKyufuritu->Kyufuritu->SetNumber(rate);
        saveBasicInfo(kyufu, 18, rtl::encodeDate(2024, 2, day), eventID);
    }

    text = print(*sheet, QStringLiteral("genmen"));
    EXPECT_EQ(text.count(QStringLiteral("<減免等>")), 1);
    const qsizetype kyufu = text.indexOf(QStringLiteral("保険給付/減免"));
    const qsizetype kougakuAt = text.indexOf(QStringLiteral("高額介護ｻｰﾋﾞｽ費"));
    const qsizetype keigenAt = text.indexOf(QStringLiteral("社福法人減免"));
    // The first position is checked to exist and the others to be greater than the one before.
    // That chain also proves the later two were found, since an absent text gives -1.
    EXPECT_GE(kyufu, 0);
    EXPECT_LT(kyufu, kougakuAt);
    EXPECT_LT(kougakuAt, keigenAt);
    EXPECT_LT(keigenAt, text.indexOf(QStringLiteral("<基本情報>")));
    for (const char* word : {"給付率：90％", "令和6年2月2日", "令和7年1月31日", "上限額：44400円", "介護費：25％ 食費等：12.5％",
                             "令和6年1月1日"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
    EXPECT_FALSE(text.contains(QStringLiteral("給付率：80％")));
    host.context().clMenu = nullptr;
}


TEST_P(ComRepTest, MedicinesPrintTheNewestVersionOfTheTargetsTaskWithTimesAndPictures)
{
    // Project 2 is of operation type 30, whose medicines task runs program 12.
    run("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID) values (1, 2, 30)");
    // This test sets no menu, so the task that runs program 12 for operation type 30 has to be
    // found through these table rows. Task and program have the same number here; the key of the
    // saved versions uses it as the task.
    run("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, プログラムID) values (1, 2, 12, 12)");
    run("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('時間帯', '1', '朝食後')");
    run("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('時間帯', '3', '夕食後')");
    chooseSections({QStringLiteral("9")});
    auto sheet = faceSheet();  // dated 2024/04/01
    // keyOf leaves the operation type open. It has to be set here because the print picks the
    // medicines' program by it.
    sheet->ZXOpenKey()->ZXUnyoTypeID()->SetNumber(30);
    // The picture's red, within what the PDF's image compression leaves of it.
    const auto redOnPage = [&](const QString& name) {
        const QImage page(folder.filePath(name + QStringLiteral("-1.png")));
        int count = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QRgb pixel = page.pixel(x, y);
                if (qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60)
                    ++count;
            }
        return count;
    };
    EXPECT_FALSE(print(*sheet, QStringLiteral("fukuyaku-none")).contains(QStringLiteral("<服薬情報>")));

    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    // Both versions lie before the reference date and differ in the first medicine's name, so the
    // name tells which one was printed. Their dates are 1 and 15 March, and the later one has to
    // win.
    for (const auto& [eventID, day, name] : {std::tuple{501, 1, "古い薬"}, {502, 15, "アムロジン"}}) {
        TZBOkusuriMain version;
        keyOf(*version.ZXOpenKey());
        version.ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(12);
        version.ZXOpenKey()->ZXEventDate()->SetDate(rtl::encodeDate(2024, 3, day));
        version.ZXOpenKey()->ZXEventID()->SetNumber(eventID);
        version.Idodate->SetDate(rtl::encodeDate(2024, 3, day));
        auto& first = *zx::zx_cast<TZBOkusuriJoho>(version.OkusuriJohoList->ZXAdd());
        first.YakuzaiName->SetText(QString::fromUtf8(name));
        first.YakuzaiSyurui->SetNumber(1);
        first.YakujiImage->Picture()->LoadFromBytes(bytes);
        // Two time bands on one medicine check that their names from the master are joined by a
        // comma in one cell. The second medicine has neither bands nor a picture, which covers a
        // row with an empty picture cell.
        for (const char* band : {"1", "3"}) {
            auto& suryo = *zx::zx_cast<TZBOkusuriSuryo>(first.OkusuriSuryoList->ZXAdd());
            suryo.JikantaiCD->SetText(QString::fromLatin1(band));
            suryo.Suryo->SetText(QStringLiteral("1錠"));
        }
        auto& second = *zx::zx_cast<TZBOkusuriJoho>(version.OkusuriJohoList->ZXAdd());
        second.YakuzaiName->SetText(QStringLiteral("マグミット"));
        second.YakuzaiSyurui->SetNumber(1);
        second.Biko->SetText(QStringLiteral("便秘時"));
        ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return version.SaveToDB(); }));
    }

    const QString text = print(*sheet, QStringLiteral("fukuyaku"));
    EXPECT_EQ(text.count(QStringLiteral("<服薬情報>")), 1);
    for (const char* word : {"アムロジン", "朝食後,夕食後", "マグミット", "便秘時"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
    EXPECT_FALSE(text.contains(QStringLiteral("古い薬"))) << "only the newest version prints";
    EXPECT_LT(text.indexOf(QStringLiteral("アムロジン")), text.indexOf(QStringLiteral("マグミット")));
    EXPECT_GT(redOnPage(QStringLiteral("fukuyaku")), 0) << "the medicine's picture is drawn";
    EXPECT_EQ(redOnPage(QStringLiteral("fukuyaku-none")), 0);

    // An operation type without a medicines task prints none.
    sheet->ZXOpenKey()->ZXUnyoTypeID()->SetNumber(10);
    // The versions are still stored and nothing but the key's operation type has changed. Type 10
    // leads to no medicines program, so the section stays out.
    EXPECT_FALSE(print(*sheet, QStringLiteral("fukuyaku-other-type")).contains(QStringLiteral("<服薬情報>")));
}

TEST_P(ComRepTest, AdlPrintsTheChosenItemsOfTheVersionInForceInTheChosenOrder)
{
    TTessivaneAppEx menu;
    adlSettings(menu);
    // Chosen: 入浴, 歩行, 移乗 (without value), an item no longer set up, 車椅子.
    {
        // The settings are written out here instead of calling chooseSections because the entry of
        // section 10 also has to carry the list of ADL items.
        TZBFaceRepEnv settings;
        keyOf(*settings.ZXOpenKey());
        ASSERT_TRUE(settings.LoadFromDB());
        settings.DispKomokuSelList()->Clear();
        auto& chosen = *zx::zx_cast<TZXDispKomoku>(settings.DispKomokuSelList()->ZXAdd());
        chosen.CD()->SetText(QStringLiteral("10"));
        // The list covers four situations: items with a value or a note (23, 21, 24), one without
        // either (22), a number that is not set up (99), and an order that differs from the one in
        // the settings.
        chosen.ADLKomokuIDS()->SetText(QStringLiteral("23,21,22,99,24"));
        ASSERT_TRUE(settings.SaveToDB());
    }
    auto sheet = faceSheet();  // dated 2024/04/01
    sheet->ZXOpenKey()->ZXUnyoTypeID()->SetNumber(30);
    // Settings and item choice are in place, but no ADL version has been saved yet, so there is
    // nothing to print under the title.
    EXPECT_FALSE(print(*sheet, QStringLiteral("adl-none")).contains(QStringLiteral("<ADL>")));

    saveAdlVersions();
    const QString text = print(*sheet, QStringLiteral("adl"));
    EXPECT_EQ(text.count(QStringLiteral("<ADL>")), 1);
    for (const char* word : {"入浴", "週2回", "歩行", "杖歩行", "車椅子", "自走"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
    EXPECT_FALSE(text.contains(QStringLiteral("全介助")));
    EXPECT_FALSE(text.contains(QStringLiteral("移乗"))) << "an item without value or note is skipped";
    EXPECT_LT(text.indexOf(QStringLiteral("入浴")), text.indexOf(QStringLiteral("杖歩行")));
    EXPECT_LT(text.indexOf(QStringLiteral("杖歩行")), text.indexOf(QStringLiteral("車椅子")));
    // 清潔 opens and 移動 follows; 車椅子 stays under 移動, the empty row of item 99 between
    // them naming no classification.
    EXPECT_EQ(text.count(QStringLiteral("清潔")), 1);
    EXPECT_EQ(text.count(QStringLiteral("移動")), 1);
    host.context().clMenu = nullptr;
}

TEST_P(ComRepTest, ATransferSheetPrintsTheAdlItemsItsOwnSettingsChoose)
{
    TTessivaneAppEx menu;
    adlSettings(menu);
    saveAdlVersions();
    // Report 5 keeps the transfer sheet's print settings apart from the face sheet's, which are
    // stored under report 4. The operation type leads to the ADL program, and the settings version
    // is needed for the document's own settings saved further down.
    const auto transferKey = [](TZXOpenKey& key) {
        keyOf(key);
        key.ZXUnyoReportID()->SetNumber(5);
        key.ZXUnyoTypeID()->SetNumber(30);
        key.ZXEnvVersion()->SetNumber(1);
    };
    {
        TZBTensyoRepEnv settings;
        transferKey(*settings.ZXOpenKey());
        ASSERT_TRUE(settings.LoadFromDB());
        settings.DispKomokuSelList()->Clear();
        // The print settings' own ADL list does not count for a transfer sheet.
        auto& chosen = *zx::zx_cast<TZXDispKomoku>(settings.DispKomokuSelList()->ZXAdd());
        chosen.CD()->SetText(QStringLiteral("10"));
        // A decoy: item 23 has a note in the version in force and would print if this list were
        // used. The check at the end that its name is absent proves that it is not.
        chosen.ADLKomokuIDS()->SetText(QStringLiteral("23"));
        ASSERT_TRUE(settings.SaveToDB());
    }
    TZVRiyosyaDataSakusei sheet;
    transferKey(*sheet.ZXOpenKey());
    // A transfer sheet takes its reference date from the key's ZXDate, where a face sheet uses its
    // IdoDate.
    sheet.ZXOpenKey()->ZXDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    // The ADL versions are already stored here. The section stays out because the document's
    // settings do not choose any ADL items yet.
    EXPECT_FALSE(print(sheet, QStringLiteral("transfer-adl-none")).contains(QStringLiteral("<ADL>")));

    TZBRiyosyaDataEnv env;
    transferKey(*env.ZXOpenKey());
    ASSERT_TRUE(env.LoadFromDB());
    auto& entry = *zx::zx_cast<TZBRiyosyaDataSakusei>(env.RiyosyaDataSakuseiList->ZXAdd());
    // The entry's kind marks it as the one for the ADL. The list 24,21 is the reverse of the order
    // in the ADL settings, so the order on the page has to come from this list.
    entry.KankyoSyubetuID->SetNumber(rdkADL);
    entry.ADLKomokuIDS->SetText(QStringLiteral("24,21"));
    ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return env.SaveToDB(); }));

    const QString text = print(sheet, QStringLiteral("transfer-adl"));
    EXPECT_EQ(text.count(QStringLiteral("<ADL>")), 1);
    for (const char* word : {"車椅子", "自走", "歩行", "杖歩行"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
    EXPECT_LT(text.indexOf(QStringLiteral("車椅子")), text.indexOf(QStringLiteral("杖歩行")));
    EXPECT_FALSE(text.contains(QStringLiteral("入浴")));
    host.context().clMenu = nullptr;
}

// A transfer sheet's face items are those of the face sheet in force on its date, kept by the
// task of its project that runs the face-sheet program (program 8 for operation type 30).
TEST_P(ComRepTest, ATransferSheetPrintsTheFaceSheetInForceOfTheFaceTask)
{
    TTessivaneAppEx menu;
    // The task has to exist in the menu with program 8, because the transfer sheet carries no face
    // items and the print has to find the task that keeps them. The sheet's own key still names
    // task 3.
    auto* task = zx::zx_cast<TZXUnyoGyomu>(projectOfType30(menu)->UnyoGyomuList()->ZXAdd());
    task->UnyoGyomuID()->SetNumber(8);
    task->ProgramID()->SetNumber(8);
    host.context().clMenu = &menu;
    const auto faceKey = [](TZXOpenKey& key) {
        keyOf(key);
        key.ZXUnyoGyomuID()->SetNumber(8);
        key.ZXEnvVersion()->SetNumber(1);
    };
    {
        TZBFaceEnv env;
        faceKey(*env.ZXOpenKey());
        ASSERT_TRUE(env.LoadFromDB());
        addEnvItems(env, TZBFaceEnv::kFaceSyubetuID, {{1, "生活"}}, {{11, 1, "家族構成"}, {12, 1, "趣味"}});
        ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return env.SaveToDB(); }));
    }
    // March's version is in force on 2024/04/01; May's is not yet.
    for (const auto& [eventID, month, family] : {std::tuple{701, 3, "長女と同居"}, {702, 5, "施設入所"}}) {
        // Both versions fill the same items and differ in the text for item 11, which tells them
        // apart. Item 12 has a note alone and is expected to print as well.
        TZVFaceSheet version;
        faceKey(*version.ZXOpenKey());
        version.ZXOpenKey()->ZXEventDate()->SetDate(rtl::encodeDate(2024, month, 1));
        version.ZXOpenKey()->ZXEventID()->SetNumber(eventID);
        version.IdoDate()->SetDate(rtl::encodeDate(2024, month, 1));
        addValue(version, 11, QString::fromUtf8(family));
        addValue(version, 12, QString(), QStringLiteral("囲碁"));
        ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return version.SaveToDB(); }));
    }
    const auto transferKey = [](TZXOpenKey& key) {
        keyOf(key);
        key.ZXUnyoReportID()->SetNumber(5);
        key.ZXUnyoTypeID()->SetNumber(30);
        key.ZXEnvVersion()->SetNumber(1);
    };
    {
        TZBTensyoRepEnv settings;
        transferKey(*settings.ZXOpenKey());
        ASSERT_TRUE(settings.LoadFromDB());
        settings.DispKomokuSelList()->Clear();
        zx::zx_cast<TZXDispKomoku>(settings.DispKomokuSelList()->ZXAdd())->CD()->SetText(QStringLiteral("14"));
        ASSERT_TRUE(settings.SaveToDB());
    }
    TZVRiyosyaDataSakusei sheet;
    transferKey(*sheet.ZXOpenKey());
    sheet.ZXOpenKey()->ZXDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    const QString text = print(sheet, QStringLiteral("transfer-face"));
    EXPECT_EQ(text.count(QStringLiteral("<フェース>")), 1) << qPrintable(text);
    for (const char* word : {"生活", "家族構成", "長女と同居", "趣味", "囲碁"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
    EXPECT_FALSE(text.contains(QStringLiteral("施設入所")));

    // Before any version is in force the section is left out, title and all.
    sheet.ZXOpenKey()->ZXDate()->SetDate(rtl::encodeDate(2024, 2, 1));
    // On 1 February neither version has come into force, as the earlier one starts on 1 March.
    // Settings and items are still stored, so the absent version is what removes the section.
    EXPECT_FALSE(print(sheet, QStringLiteral("transfer-face-none")).contains(QStringLiteral("<フェース>")));
    host.context().clMenu = nullptr;
}

// The host prints a face sheet by its key alone (the print makes the target): the version
// is read from the database with the items of its task's newest settings.
TEST_P(ComRepTest, AFaceSheetPrintedByKeyIsReadFromTheDatabase)
{
    TTessivaneAppEx menu;
    auto* group = zx::zx_cast<TZXUnyoGroup>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
    group->UnyoGroupID()->SetNumber(1);
    auto* project = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->ZXAdd());
    project->UnyoGroupID()->SetNumber(1);
    project->UnyoProjectID()->SetNumber(2);
    // Task 3 is the task in keyOf's numbers. It lists settings version 1, the same number the face
    // items and the version are saved with below, so that the items can be found from the key.
    auto* task = zx::zx_cast<TZXUnyoGyomu>(project->UnyoGyomuList()->ZXAdd());
    task->UnyoGyomuID()->SetNumber(3);
    zx::zx_cast<TZXBasic>(task->GyomuEnvVersionList()->ZXAdd())->ZXOpenKey()->ZXEnvVersion()->SetNumber(1);
    host.context().clMenu = &menu;
    chooseSections({"14"});
    {
        TZBFaceEnv env;
        keyOf(*env.ZXOpenKey());
        env.ZXOpenKey()->ZXEnvVersion()->SetNumber(1);
        ASSERT_TRUE(env.LoadFromDB());
        addEnvItems(env, TZBFaceEnv::kFaceSyubetuID, {{1, "生活"}}, {{11, 1, "家族構成"}});
        ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return env.SaveToDB(); }));
        TZVFaceSheet version;
        keyOf(*version.ZXOpenKey());
        version.ZXOpenKey()->ZXEnvVersion()->SetNumber(1);
        version.ZXOpenKey()->ZXEventDate()->SetDate(rtl::encodeDate(2024, 3, 1));
        version.ZXOpenKey()->ZXEventID()->SetNumber(801);
        version.IdoDate()->SetDate(rtl::encodeDate(2024, 3, 1));
        addValue(version, 11, QStringLiteral("長女と同居"));
        ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return version.SaveToDB(); }));
    }
    // What the host's print call makes: the print class with the key it is given.
    TZVKirokuKbnBetuKiroku target;
    // The target gets a key and nothing else: no change date, no items and no values. Whatever is
    // expected on the page beyond the key has to be read from the database.
    keyOf(*target.ZXOpenKey());
    target.ZXOpenKey()->ZXEventDate()->SetDate(rtl::encodeDate(2024, 3, 1));
    target.ZXOpenKey()->ZXEventID()->SetNumber(801);
    // Switched off for this one print, so that the report loads the target by its key. It is set
    // back right after the call and before the checks, which leaves the runtime as SetUp prepared
    // it.
    runtime->runtime().Printer().DataSupplied = false;
    const QString text = print(target, QStringLiteral("by-key"));
    runtime->runtime().Printer().DataSupplied = true;
    EXPECT_TRUE(text.contains(QStringLiteral("作成日:令和6年3月1日"))) << qPrintable(text);
    for (const char* word : {"<フェース>", "生活", "家族構成", "長女と同居"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
    host.context().clMenu = nullptr;
}

TEST_P(ComRepTest, TheReportsParameterOnePrintsTheGreyHeadingsPale)
{
    // Face-sheet report entry 4 of project 2 is the registry's report 7 of operation type 30.
    TTessivaneAppEx menu;
    auto* type = zx::zx_cast<TZXUnyoType>(menu.UnyoTypeCtrl()->UnyoTypeList()->ZXAdd());
    type->UnyoTypeID()->SetNumber(30);
    auto* report = zx::zx_cast<TZXReport>(type->ReportList()->ZXAdd());
    report->ReportID()->SetNumber(7);
    TZXUnyoProject* unit = projectOfType30(menu);
    // The parameter is reached in two steps: the key's report 4 is this entry of the project, and
    // the entry names report 7 of the operation type, which holds the parameter number.
    auto* entry = zx::zx_cast<TZXUnyoReport>(unit->UnyoReportList()->ZXAdd());
    entry->UnyoReportID()->SetNumber(4);
    entry->ReportID()->SetNumber(7);
    host.context().clMenu = &menu;
    chooseSections({QStringLiteral("1")});
    auto sheet = faceSheet();

    const QRgb grey = qRgb(0xDD, 0xDD, 0xDD);
    const QRgb pale = qRgb(225, 253, 253);
    // Covers no number, 0, another number and 1. Just the last turns the headings pale; it stands
    // at the end, so the cases before it show that grey is the normal state.
    const struct {
        int param;  // -1: none
        bool pale;
    } cases[] = {{-1, false}, {0, false}, {2, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.param);
        // Clearing is not the same as setting 0, so the two are printed as separate cases.
        if (c.param < 0)
            report->ParamNO()->Clear();
        else
            report->ParamNO()->SetNumber(c.param);
        const QString name = QStringLiteral("param-%1").arg(c.param);
        ASSERT_FALSE(print(*sheet, name).isEmpty());
        const QImage page(folder.filePath(name + QStringLiteral("-1.png")));
        ASSERT_FALSE(page.isNull());
        // The two shades are checked against each other: exactly one of them has to cover at least
        // a thousandth of the page. This would also notice a heading printed in neither colour.
        EXPECT_EQ(permille(page, pale) > 0, c.pale);
        EXPECT_EQ(permille(page, grey) > 0, !c.pale);
    }
    host.context().clMenu = nullptr;
}

TEST_P(ComRepTest, TheTitleIsTheTasksMainRelatedReportWhereItNamesOne)
{
    TTessivaneAppEx menu;
    auto* group = zx::zx_cast<TZXUnyoGroup>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
    group->UnyoGroupID()->SetNumber(1);
    auto* unit = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->ZXAdd());
    unit->UnyoGroupID()->SetNumber(1);
    unit->UnyoProjectID()->SetNumber(2);
    auto* entry = zx::zx_cast<TZXUnyoReport>(unit->UnyoReportList()->ZXAdd());
    // The name is reached through the task: the key's task 3 lists a related report, its numbers
    // lead to entry 5 of the project, and that entry holds the name. The key's own report 4 plays
    // no part in it.
    entry->UnyoReportID()->SetNumber(5);
    entry->UnyoReportName()->SetText(QStringLiteral("入所者概要票"));
    auto* task = zx::zx_cast<TZXUnyoGyomu>(unit->UnyoGyomuList()->ZXAdd());
    task->UnyoGyomuID()->SetNumber(3);
    auto* related = zx::zx_cast<TZXRelatedUnyoReport>(task->RelatedUnyoReportList()->ZXAdd());
    related->UnyoGroupID()->SetNumber(1);
    related->UnyoProjectID()->SetNumber(2);
    related->UnyoReportID()->SetNumber(5);
    host.context().clMenu = &menu;
    chooseSections({QStringLiteral("1")});

    const struct {
        bool main;
        const char* title;
    } cases[] = {{false, "フェースシート"}, {true, "入所者概要票"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Both cases use the same related report and change this flag alone. Without it the
        // default title is expected, although the other report is still listed under the task.
        related->MainReport()->SetValue(c.main);
        auto sheet = faceSheet();
        const QString text = print(*sheet, QStringLiteral("title-%1").arg(c.main));
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.title))) << text.left(200).toStdString();
        if (c.main) {
            EXPECT_FALSE(text.contains(QStringLiteral("フェースシート")));
        }
    }
    host.context().clMenu = nullptr;
}

TEST_P(ComRepTest, TheFooterPrintsLastWhenEnabled)
{
    chooseSections({QStringLiteral("1")}, QStringLiteral("社会福祉法人さくら会"));
    auto sheet = faceSheet();
    const QString text = print(*sheet, QStringLiteral("footer"));
    ASSERT_TRUE(text.contains(QStringLiteral("社会福祉法人さくら会")));
    EXPECT_GT(text.indexOf(QStringLiteral("社会福祉法人さくら会")), text.indexOf(QStringLiteral("<基本情報>")));

    // This call stores the settings again without a text, which switches the footer off. The
    // second print would otherwise still show the text saved above.
    chooseSections({QStringLiteral("1")});
    EXPECT_FALSE(print(*sheet, QStringLiteral("no-footer")).contains(QStringLiteral("社会福祉法人さくら会")));
}

TEST_P(ComRepTest, ATransferSheetPrintsItsAuthorNoteAndRecordsInTheChosenOrder)
{
    run("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (77, '田中', '一郎')");
    // Item 5 of project 2: a temperature of one decimal in ℃.
    run("insert into GROUPWARE.MK汎用項目 (汎用項目ID, 汎用項目名, コンポーネントID, 単位ID, 小数点桁数) values (2, '体温', 15, '1', 1)");
    // Joins the record item 5 to general item 2, which has component 15, one decimal and unit 1.
    // Through this the stored number 36.5 is expected to print as "36.5℃", the unit's name coming
    // from the next insert.
    run("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称) values (1, 2, 5, 2, '体温')");
    run("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('単位', '1', '℃')");
    // The transfer sheet is report 5 of the task, with settings of its own.
    const auto transferKey = [](TZXOpenKey& key) {
        keyOf(key);
        key.ZXUnyoReportID()->SetNumber(5);
    };
    {
        TZBTensyoRepEnv settings;
        transferKey(*settings.ZXOpenKey());
        ASSERT_TRUE(settings.LoadFromDB());
        settings.DispKomokuSelList()->Clear();
        // The order 13, 11, 12, 1 is neither ascending nor descending, so sections sorted by code
        // would fail the order check below.
        for (const char* code : {"13", "11", "12", "1"})
            zx::zx_cast<TZXDispKomoku>(settings.DispKomokuSelList()->ZXAdd())->CD()->SetText(QString::fromLatin1(code));
        ASSERT_TRUE(settings.SaveToDB());
    }
    // Builds the document in memory; it is not saved. Date and author are set in both forms, while
    // note and records are added just for the full one, so that the bare document shows which
    // parts print without contents.
    const auto document = [&transferKey](bool withContents) {
        auto sheet = std::make_unique<TZVRiyosyaDataSakusei>();
        transferKey(*sheet->ZXOpenKey());
        sheet->ZXOpenKey()->ZXDate()->SetDate(rtl::encodeDate(2024, 5, 10));
        sheet->SakuseisyaID->SetSyokuinID(77);
        if (!withContents)
            return sheet;
        sheet->Biko->SetText(QStringLiteral("退院後も通院を継続"));
        auto& temperature = *zx::zx_cast<TZVRiyosyaCareKiroku>(sheet->RiyosyaCareKirokuList->ZXAdd());
        temperature.CareKirokuKomokuID->SetNumber(5);
        // Differs on purpose from the name in the item master. Item 5 is found there, so the
        // master's name is expected; item 99 below is not, and keeps the name given in the
        // document.
        temperature.KirokuKomokuName->SetText(QStringLiteral("旧名称"));
        temperature.KirokuDate->SetDate(rtl::encodeDate(2024, 5, 9));
        // Stored as four digits and expected on the page as 08:30.
        temperature.KirokuTime->SetTime(QStringLiteral("0830"));
        // Set to match component 15 of the general item, before the number is put into ValueFloat.
        temperature.SetClassTypeName(15);
        temperature.ValueFloat()->SetValue(36.5);
        // An item no longer in the master keeps the document's name and shows no value.
        auto& memo = *zx::zx_cast<TZVRiyosyaCareKiroku>(sheet->RiyosyaCareKirokuList->ZXAdd());
        memo.CareKirokuKomokuID->SetNumber(99);
        memo.KirokuKomokuName->SetText(QStringLiteral("様子"));
        memo.KirokuDate->SetDate(rtl::encodeDate(2024, 5, 10));
        memo.Tokki->SetText(QStringLiteral("食欲あり"));
        // The second record has no time, so its row must print with that cell empty and not be
        // dropped.
        for (const auto& [dayOfMonth, time, text] : {std::tuple{9, "1030", "家族と面会"}, {10, "", "定期受診"}}) {
            auto& record = *zx::zx_cast<TZVRiyosyaCaseKiroku>(sheet->RiyosyaCaseKirokuList->ZXAdd());
            record.KirokuDate->SetDate(rtl::encodeDate(2024, 5, dayOfMonth));
            record.KirokuTime->SetTime(QString::fromLatin1(time));
            record.Naiyo->SetText(QString::fromUtf8(text));
        }
        return sheet;
    };

    auto full = document(true);
    const QString text = print(*full, QStringLiteral("transfer"));
    ASSERT_FALSE(text.isEmpty());
    TZXDate ninth;
    // The expected date is formatted with the same type the application uses, so this check fixes
    // which day and which short form are printed and not the spelling of that form.
    ninth.SetDate(rtl::encodeDate(2024, 5, 9));
    for (const QString& word : {QStringLiteral("作成日:令和6年5月10日"), QStringLiteral("作成者:田中 一郎"), QStringLiteral("退院後も通院を継続"),
                                QStringLiteral("36.5℃"), QStringLiteral("08:30"), ninth.WarekiShortString(), QStringLiteral("様子"),
                                QStringLiteral("食欲あり"), QStringLiteral("10:30"), QStringLiteral("家族と面会"), QStringLiteral("定期受診")})
        EXPECT_TRUE(text.contains(word)) << word.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("旧名称"))) << "the item master names the item";
    EXPECT_EQ(text.count(QStringLiteral("<ケア記録>")), 1);
    EXPECT_EQ(text.count(QStringLiteral("<ケース記録>")), 1);
    // The marks mix titles and row texts, so one pass checks the order of the sections and the
    // order of the rows within them.
    qsizetype last = -1;
    for (const QString& mark : {QStringLiteral("<備考>"), QStringLiteral("<ケア記録>"), QStringLiteral("体温"), QStringLiteral("様子"),
                                QStringLiteral("<ケース記録>"), QStringLiteral("家族と面会"), QStringLiteral("定期受診"),
                                QStringLiteral("<基本情報>")}) {
        const qsizetype at = text.indexOf(mark);
        EXPECT_GT(at, last) << mark.toStdString();
        last = at;
    }

    auto empty = document(false);
    const QString bare = print(*empty, QStringLiteral("transfer-empty"));
    EXPECT_TRUE(bare.contains(QStringLiteral("作成者:田中 一郎")));
    EXPECT_TRUE(bare.contains(QStringLiteral("<基本情報>")));
    for (const char* title : {"<備考>", "<ケア記録>", "<ケース記録>"})
        EXPECT_FALSE(bare.contains(QString::fromUtf8(title))) << title;

    // A face sheet names no author.
    chooseSections({QStringLiteral("1")});
    // chooseSections stores the settings of report 4, so the face sheet is printed by settings of
    // its own and not by those of the transfer sheet above.
    auto sheet = faceSheet();
    const QString face = print(*sheet, QStringLiteral("transfer-face"));
    EXPECT_TRUE(face.contains(QStringLiteral("作成日:")));
    EXPECT_FALSE(face.contains(QStringLiteral("作成者:")));
}

TEST_P(ComRepTest, TheCareManagementOfficeIsTheAgencyOfTheManagerInChargeOnTheReferenceDate)
{
    run("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (77, '田中', '一郎')");
    run("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (78, '鈴木', '次郎')");
    run("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名) values (600, '居宅介護支援')");
    // Both offices have a phone. The agency of office 5 has its own number as well and the agency
    // of office 6 has none, so the two cover a phone taken from the agency and one taken from the
    // office.
    run("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号, 事業所名, ＴＥＬ) values (5, '1370000001', 'さくら会', '03-9999-0000')");
    run("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号, 事業所名, ＴＥＬ) values (6, '1370000002', 'みどり会', '03-5555-6666')");
    run("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, サービス機関名, ＴＥＬ) "
        "values (600, 600, 5, 'さくら居宅介護支援事業所', '03-1111-2222')");
    // Without a phone of its own: the office's.
    run("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, サービス機関名) values (610, 600, 6, 'みどりケアプラン')");
    // The resident's care-manager movements of project 2: 2023 without an agency, 1 January
    // to 31 March 2024 with agency 610, from 1 April 2024 with agency 600; and another
    // project's movement in force throughout.
    const struct {
        // One movement of the care manager. The agency is text because it goes into the statement
        // unquoted, as a number or as the word null. A nullptr as the end date means that the
        // movement is still open.
        int project;
        int eventID;
        const char* from;
        const char* to;
        const char* agency;
        int manager;
    } movements[] = {
        {2, 701, "2023/01/01", "2023/12/31", "null", 78},
        {2, 702, "2024/01/01", "2024/03/31", "610", 78},
        {2, 703, "2024/04/01", nullptr, "600", 77},
        {9, 704, "2020/01/01", nullptr, "610", 78},
    };
    for (const auto& m : movements) {
        const QString date = QStringLiteral("TO_DATE('%1', 'YYYY/MM/DD')").arg(QLatin1String(m.from));
        const QString to = m.to == nullptr ? QStringLiteral("null") : QStringLiteral("TO_DATE('%1', 'YYYY/MM/DD')").arg(QLatin1String(m.to));
        // A movement is spread over three tables, joined by event date and event number: the event
        // with its project and resident, the movement's date, and the manager with agency and
        // period. The project is stored in the event row alone, so that row is what sets the
        // movement of project 9 apart.
        host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, 運用事業ID, 運用業務ID, イベント日, イベントID, 利用者ID, "
                                "業務区分ID) values (1, %1, 30, %2, %3, '0000000007', 12)")
                     .arg(m.project)
                     .arg(date)
                     .arg(m.eventID));
        host.run(QStringLiteral("insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 異動日) values (1, %1, %2, %1)").arg(date).arg(m.eventID));
        host.run(QStringLiteral("insert into BASIC.RI異動ケアマネ (運用ID, イベント日, イベントID, ケアマネ所属機関ID, ケアマネID, 開始日, 終了日) "
                                "values (1, %1, %2, %3, %4, %1, %5)")
                     .arg(date)
                     .arg(m.eventID)
                     .arg(QLatin1String(m.agency))
                     .arg(m.manager)
                     .arg(to));
    }
    chooseSections({QStringLiteral("15")});
    const QString title = QStringLiteral("<居宅介護支援事業所／介護予防支援事業所>");
    // The last two cases lie on either side of the change: 31 March is the last day of the first
    // agency and 1 April the first day of the next, so both ends of a period have to count as
    // inside it. In June 2022 the movement of project 9 is the only one in force, and it must not
    // print.
    const struct {
        const char* name;
        rtl::TDateTime kijun;
        QStringList shown;  // empty: no section
    } cases[] = {
        {"before-any", rtl::encodeDate(2022, 6, 1), {}},
        {"without-agency", rtl::encodeDate(2023, 6, 1), {}},
        {"office-phone", rtl::encodeDate(2024, 3, 31), {"1370000002", "みどりケアプラン", "03-5555-6666", "鈴木 次郎"}},
        {"agency-phone", rtl::encodeDate(2024, 4, 1), {"1370000001", "さくら居宅介護支援事業所", "03-1111-2222", "田中 一郎"}},
    };
    // Holds the words of both offices, so a case also checks that nothing of the other one
    // appears. The office phone behind the agency with its own number is in this list but in no
    // case, as it must not be printed at all.
    const QStringList every = {"1370000001", "1370000002", "さくら居宅介護支援事業所", "みどりケアプラン", "03-1111-2222", "03-9999-0000",
                               "03-5555-6666", "田中 一郎", "鈴木 次郎"};
    auto sheet = faceSheet();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One sheet serves all cases. Moving its change date is enough, because the manager in
        // charge is looked up for the reference date when the sheet is printed.
        sheet->IdoDate()->SetDate(c.kijun);
        const QString text = print(*sheet, QStringLiteral("kyotaku-") + QLatin1String(c.name));
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(text.count(title), c.shown.isEmpty() ? 0 : 1);
        for (const QString& word : every)
            EXPECT_EQ(text.contains(word), c.shown.contains(word)) << word.toStdString();
    }
}

// Runs the tests once per database engine, with the engine's name in the test name. Statements
// written in the tests therefore have to be valid on all of these engines.
INSTANTIATE_TEST_SUITE_P(Engines, ComRepTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
