// Program and report environments keep their settings as one XML document per task
// version, per user and per report: they round-trip through the database, never carry
// the open key, number their versions in a task's version list and refuse to delete a
// version that an event record was made under.

#include "framework/core/tests/HostEngineTest.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXProgramEnv.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/host/HostCoreServices.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <functional>

// The settings a module publishes, here for a record screen.
template <class Base>
class TZTEnvSettings : public Base {
public:
    // Each member is handed over as a unique_ptr, so the object owns it and the F fields are only
    // pointers for access. The this-> is required because the base depends on the template
    // parameter.
    explicit TZTEnvSettings(TObject* AOwner) : Base(AOwner)
    {
        FTitle = this->MemberInsert(std::make_unique<TZXText>());
        FRows = this->MemberInsert(std::make_unique<TZXNumber>());
        FShowMemo = this->MemberInsert(std::make_unique<TZXBoolean>());
        FColumns = this->MemberInsert(std::make_unique<TStringList>());
    }
    void fill()
    {
        // The angle brackets and ampersand are there on purpose: they have to be escaped in the
        // stored document and come back as plain characters.
        FTitle->SetText(QStringLiteral("ケア記録 <一覧> & 入力"));
        FRows->SetNumber(25);
        FShowMemo->SetValue(true);
        FColumns->SetCommaText(QStringLiteral("日時,記録者,内容"));
    }
    TZXText* FTitle;
    TZXNumber* FRows;
    TZXBoolean* FShowMemo;
    TStringList* FColumns;
};

// This class and the two after it have the same settings and differ in their framework base, which
// decides the tables used: UG運用業務XML with UG運用業務VER for a task version, SU運用業務XML for a user,
// UG運用レポートXML for a report.
class TZTKirokuEnv : public TZTEnvSettings<TZXProgramEnv> {
    ZX_CLASS(TZTKirokuEnv)
public:
    explicit TZTKirokuEnv(TObject* AOwner = nullptr) : TZTEnvSettings(AOwner) {}
};

class TZTKirokuUserEnv : public TZTEnvSettings<TZXUserProgramEnv> {
    ZX_CLASS(TZTKirokuUserEnv)
public:
    explicit TZTKirokuUserEnv(TObject* AOwner = nullptr) : TZTEnvSettings(AOwner) {}
};

class TZTListReportEnv : public TZTEnvSettings<TZXReportEnv> {
    ZX_CLASS(TZTListReportEnv)
public:
    explicit TZTListReportEnv(TObject* AOwner = nullptr) : TZTEnvSettings(AOwner) {}
};

// Expands to four comma-separated arguments for the registration macro, so the three classes
// publish the same names and expectSettingsOf can check them alike. A setting added to
// TZTEnvSettings needs an entry here too.
#define ZT_ENV_PROPERTIES(Class)                                      \
    zx::publish(QStringLiteral("_Title"), &Class::FTitle),            \
        zx::publish(QStringLiteral("_Rows"), &Class::FRows),          \
        zx::publish(QStringLiteral("_ShowMemo"), &Class::FShowMemo),  \
        zx::publish(QStringLiteral("_Columns"), &Class::FColumns)

ZX_REGISTER_CLASS(TZTKirokuEnv, TZXProgramEnv, ZT_ENV_PROPERTIES(TZTKirokuEnv))
ZX_REGISTER_CLASS(TZTKirokuUserEnv, TZXUserProgramEnv, ZT_ENV_PROPERTIES(TZTKirokuUserEnv))
ZX_REGISTER_CLASS(TZTListReportEnv, TZXReportEnv, ZT_ENV_PROPERTIES(TZTListReportEnv))

namespace {

class ProgramEnvTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip inside the base SetUp returns only from that function, so this one has to stop by
        // itself before it touches the database.
        if (IsSkipped())
            return;
        // The services object belongs to the fixture and dies with it, so the earlier pointer is
        // kept for TearDown to put back.
        previousServices = zx::installCoreServices(&services);
        host.loadSchema(QStringLiteral("GROUPWARE"));
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp, when previousServices was never filled in;
        // hence the check.
        if (host.available())
            zx::installCoreServices(previousServices);
    }

    // Group 1, project 2, task 3, and the version or user.
    static void keyTask(TZXBasic& env, int version, int user)
    {
        TZXOpenKey& key = *env.ZXOpenKey();
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        key.ZXUnyoGyomuID()->SetNumber(3);
        // Version 0 means "leave it null", as the per-user tests need, while the user number is
        // set even when it is 0.
        if (version > 0)
            key.ZXEnvVersion()->SetNumber(version);
        key.ZXUserID()->SetNumber(user);
    }

    template <class Env>
    static void expectSettingsOf(const Env& actual, bool filled)
    {
        // A cleared text or number is null, but a cleared boolean reads false and a cleared list
        // is empty, so the two branches use different checks.
        if (filled) {
            EXPECT_EQ(actual.FTitle->Text(), QStringLiteral("ケア記録 <一覧> & 入力"));
            EXPECT_EQ(actual.FRows->Number(), 25);
            EXPECT_TRUE(actual.FShowMemo->Value());
            EXPECT_EQ(actual.FColumns->CommaText(), QStringLiteral("日時,記録者,内容"));
        } else {
            EXPECT_TRUE(actual.FTitle->IsNull());
            EXPECT_TRUE(actual.FRows->IsNull());
            EXPECT_FALSE(actual.FShowMemo->Value());
            EXPECT_EQ(actual.FColumns->Count(), 0);
        }
    }

    template <class Env>
    static bool save(Env& env)
    {
        // The transaction is ended whether or not the save succeeded, and the caller gets the
        // answer of SaveToDB itself.
        ZXS().StartTransaction();
        const bool saved = env.SaveToDB();
        ZXS().EndTransaction();
        return saved;
    }

    template <class Env>
    static bool remove(Env& env)
    {
        ZXS().StartTransaction();
        const bool deleted = env.DeleteDB();
        ZXS().EndTransaction();
        return deleted;
    }

    QString scalar(const char* sql) { return host.scalar(QString::fromUtf8(sql)); }

    HostCoreServices services;
    zx::CoreServices* previousServices = nullptr;
};

TEST_P(ProgramEnvTest, SharedEnvironmentRoundTripsWithItsVersionRowAndStamps)
{
    TZTKirokuEnv env;
    keyTask(env, 1, 77);
    env.SetDataStatus(dsNewData);
    env.fill();
    // Whatever XMLData held before is not part of the new document.
    env.XMLData()->SetText(QStringLiteral("<KirokuEnv>古い文書</KirokuEnv>"));
    ASSERT_TRUE(save(env));
    // Saving put the generated document into XMLData in place of the text set by hand. The class
    // name it carries is what lets a later load recognise a document of another class.
    EXPECT_TRUE(env.XMLData()->Text().contains(QStringLiteral("ClassName=\"TZTKirokuEnv\"")));

    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用業務XML"), QStringLiteral("1"));
    EXPECT_EQ(scalar("select バージョン番号 || '/' || 作成者ID || '/' || 更新者ID from GROUPWARE.UG運用業務VER "
                     "where 運用グループID = 1 and 運用事業ID = 2 and 運用業務ID = 3"),
              QStringLiteral("1/77/77"));
    const QString stored = scalar("select 環境XMLデータ from GROUPWARE.UG運用業務XML");
    // The key lives in the table's columns, so no spelling of it may appear in the document.
    EXPECT_FALSE(stored.contains(QStringLiteral("OpenKey"), Qt::CaseInsensitive)) << stored.toStdString();
    EXPECT_FALSE(stored.contains(QStringLiteral("古い文書"))) << stored.toStdString();
    EXPECT_TRUE(stored.contains(QStringLiteral("ケア記録 &lt;一覧&gt; &amp; 入力"))) << stored.toStdString();

    // Never filled, so the settings checked below can only have come from the database.
    TZTKirokuEnv loaded;
    keyTask(loaded, 1, 0);
    ASSERT_TRUE(loaded.LoadFromDB());
    expectSettingsOf(loaded, true);
    // Once applied to the members the text is not kept; with CNoApplyXML set it stays, as a later
    // test shows.
    EXPECT_TRUE(loaded.XMLData()->IsNull());
    EXPECT_EQ(loaded.UpdateInfoEx()->SakuseisyaID()->Number(), 77);
    EXPECT_EQ(loaded.UpdateInfoEx()->KosinsyaID()->Number(), 77);

    // A second save replaces both rows; the creator stays, the updater is the new user.
    loaded.FRows->SetNumber(30);
    loaded.ZXOpenKey()->ZXUserID()->SetNumber(88);
    ASSERT_TRUE(save(loaded));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用業務VER"), QStringLiteral("1"));
    EXPECT_EQ(scalar("select 作成者ID || '/' || 更新者ID from GROUPWARE.UG運用業務XML"), QStringLiteral("77/88"));
    TZTKirokuEnv again;
    keyTask(again, 1, 0);
    ASSERT_TRUE(again.LoadFromDB());
    // 30 is the changed value; 25 from fill would mean the second save had not replaced the
    // document.
    EXPECT_EQ(again.FRows->Number(), 30);
}

TEST_P(ProgramEnvTest, MissingRowClearsEverySettingAndStillAnswersTrue)
{
    TZTKirokuEnv env;
    keyTask(env, 5, 0);
    // Filled first so that the clearing can be seen. True here does not mean a row was found: the
    // settings are emptied, while the key keeps its version 5.
    env.fill();
    EXPECT_TRUE(env.LoadFromDB());
    expectSettingsOf(env, false);
    EXPECT_EQ(env.ZXOpenKey()->ZXEnvVersion()->Number(), 5);
}

TEST_P(ProgramEnvTest, WithoutApplyingTheTextMovesUnchanged)
{
    // A document of another class is stored as it stands.
    const QString foreign = QStringLiteral("<OtherEnv ClassName=\"TZTOtherEnv\"><Value>1</Value></OtherEnv>");
    TZTKirokuEnv raw;
    keyTask(raw, 1, 77);
    // With this flag the save takes XMLData as it is and ignores the filled members; without it
    // the text would be replaced by a generated document.
    raw.CNoApplyXML()->SetValue(true);
    raw.fill();
    raw.XMLData()->SetText(foreign);
    ASSERT_TRUE(save(raw));
    EXPECT_EQ(raw.XMLData()->Text(), foreign);

    TZTKirokuEnv reader;
    keyTask(reader, 1, 0);
    reader.CNoApplyXML()->SetValue(true);
    ASSERT_TRUE(reader.LoadFromDB());
    // The flag itself has to survive the load, although it sits on the object being loaded.
    EXPECT_TRUE(reader.CNoApplyXML()->Value());
    // Trimmed because only the document matters here, not white space around it.
    EXPECT_EQ(reader.XMLData()->Text().trimmed(), foreign);
    expectSettingsOf(reader, false);
    EXPECT_TRUE(host.messages().messages().empty());

    // Applied, the same document is of the wrong class: a warning, settings cleared.
    TZTKirokuEnv applied;
    keyTask(applied, 1, 0);
    applied.fill();
    // A document of the wrong class is not a failed load: the answer is still true, and the single
    // message is the only sign of it.
    EXPECT_TRUE(applied.LoadFromDB());
    expectSettingsOf(applied, false);
    EXPECT_EQ(host.messages().messages().size(), 1u);
}

TEST_P(ProgramEnvTest, VersionsAreNumberedInTheTasksVersionList)
{
    TZXUnyoGyomu task;
    TZXList& versions = *task.GyomuEnvVersionList();
    {
        // Made with the list as owner while the list is empty, so numbering starts at 1.
        TZXProgramEnv first(&versions);
        EXPECT_EQ(first.ZXOpenKey()->ZXEnvVersion()->Number(), 1);
    }
    // The order 3, 1 tells the possible rules apart: last entry plus one would give 2, count plus
    // one 3, and highest plus one the expected 4.
    for (int version : {3, 1})
        static_cast<TZXProgramEnv*>(versions.ZXAdd())->ZXOpenKey()->ZXEnvVersion()->SetNumber(version);
    TZXProgramEnv created(&versions);
    EXPECT_EQ(created.ZXOpenKey()->ZXEnvVersion()->Number(), 4);

    // An entry added by the list takes the list's key, version included.
    versions.ZXOpenKey()->ZXEnvVersion()->SetNumber(9);
    auto* keyed = static_cast<TZXProgramEnv*>(versions.ZXAdd());
    EXPECT_EQ(keyed->ZXOpenKey()->ZXEnvVersion()->Number(), 9);
    // The entry with version 9 has to go, or the next number would be 10. The pointer keyed is not
    // used after this.
    versions.Delete(versions.Count() - 1);
    // Clearing the list's own version makes the next added entry start with null instead of
    // inheriting 9.
    versions.ZXOpenKey()->ZXEnvVersion()->Clear();
    auto* added = static_cast<TZXProgramEnv*>(versions.ZXAdd());
    EXPECT_TRUE(added->ZXOpenKey()->ZXEnvVersion()->IsNull());
    // The entries hold 3, 1 and null, so the highest plus one is 4 again. The object created above
    // also has 4 but does not count, since being constructed with the list as owner does not make
    // it an entry.
    EXPECT_EQ(added->ZXOpenKey()->ZXEnvVersion()->ZXGetAndSetNewNumber(), 4);

    // Without a list the version stays null until the caller sets it.
    TZXProgramEnv alone;
    EXPECT_TRUE(alone.ZXOpenKey()->ZXEnvVersion()->IsNull());
}

TEST_P(ProgramEnvTest, PerUserEnvironmentUsesOnlyItsOwnTable)
{
    // A shared environment for the same task is saved first, so that a per-user save or delete
    // reaching into the shared tables would change the counts below.
    TZTKirokuEnv shared;
    keyTask(shared, 1, 77);
    shared.fill();
    ASSERT_TRUE(save(shared));

    TZTKirokuUserEnv mine;
    keyTask(mine, 0, 42);
    mine.fill();
    mine.FRows->SetNumber(7);
    ASSERT_TRUE(save(mine));
    EXPECT_EQ(scalar("select ユーザーID || '/' || 運用業務ID from GROUPWARE.SU運用業務XML"), QStringLiteral("42/3"));
    // Still the one row from the shared save; a per-user environment has no version row.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用業務VER"), QStringLiteral("1"));

    TZTKirokuUserEnv loaded;
    keyTask(loaded, 0, 42);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.FRows->Number(), 7);
    // No creator comes back, although the row was saved under user 42.
    EXPECT_TRUE(loaded.UpdateInfoEx()->SakuseisyaID()->IsNull());
    TZTKirokuUserEnv someoneElse;
    keyTask(someoneElse, 0, 43);
    ASSERT_TRUE(someoneElse.LoadFromDB());
    // User 43 has no row, so the load answers true with null settings rather than falling back to
    // the shared 25 or another user's 7.
    EXPECT_TRUE(someoneElse.FRows->IsNull());

    ASSERT_TRUE(remove(loaded));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.SU運用業務XML"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用業務XML"), QStringLiteral("1"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用業務VER"), QStringLiteral("1"));
}

TEST_P(ProgramEnvTest, VersionUsedByAnEventRecordCannotBeDeleted)
{
    for (int version : {1, 2}) {
        TZTKirokuEnv env;
        keyTask(env, version, 77);
        // Saved without filling: this test needs only the rows for versions 1 and 2, not their
        // settings.
        ASSERT_TRUE(save(env));
    }
    // The record names group 1, project 2, task 3 and version 1, the key that keyTask builds, so
    // version 1 is in use and version 2 is free.
    host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 運用事業ID, "
                            "運用業務ID, バージョン番号) values (1, to_date('2024/04/01','yyyy/mm/dd'), 1, 2, 3, 1)"));
    TZTKirokuEnv used;
    keyTask(used, 1, 77);
    // The check works from the key alone; nothing was loaded into this object.
    EXPECT_FALSE(used.DeleteCheck());
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("システムで使用中のため削除できません"));

    TZTKirokuEnv unused;
    keyTask(unused, 2, 77);
    EXPECT_TRUE(unused.DeleteCheck());
    ASSERT_TRUE(remove(unused));
    // Deleting takes the document and its version row together, and leaves the version row of
    // version 1.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用業務XML where バージョン番号 = 2"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用業務VER where バージョン番号 = 2"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用業務VER where バージョン番号 = 1"), QStringLiteral("1"));
}

TEST_P(ProgramEnvTest, ReportEnvironmentRoundTripsPerReport)
{
    TZTListReportEnv env;
    TZXOpenKey& key = *env.ZXOpenKey();
    key.ZXUnyoGroupID()->SetNumber(1);
    key.ZXUnyoProjectID()->SetNumber(2);
    // A report environment is keyed by group, project and report; neither version nor user is set.
    key.ZXUnyoReportID()->SetNumber(4);
    env.fill();
    ASSERT_TRUE(save(env));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用レポートXML where 運用レポートID = 4"), QStringLiteral("1"));

    TZTListReportEnv loaded;
    loaded.ZXOpenKey()->Assign(&key);
    ASSERT_TRUE(loaded.LoadFromDB());
    expectSettingsOf(loaded, true);

    TZTListReportEnv other;
    other.ZXOpenKey()->Assign(&key);
    // Only the report number differs from the saved key, so finding no settings shows that it
    // takes part in the lookup.
    other.ZXOpenKey()->ZXUnyoReportID()->SetNumber(5);
    ASSERT_TRUE(other.LoadFromDB());
    expectSettingsOf(other, false);

    ASSERT_TRUE(remove(loaded));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用レポートXML"), QStringLiteral("0"));
}

// The environment screens' saves and deletes under the fault injector: a failure at any
// statement leaves the document and version rows as they were and is reported.
TEST_P(ProgramEnvTest, EnvironmentsAreSavedAndDeletedAllOrNothing)
{
    TZTKirokuEnv shared;
    keyTask(shared, 1, 77);
    shared.SetDataStatus(dsNewData);
    shared.fill();
    TZTKirokuUserEnv mine;
    keyTask(mine, 0, 42);
    mine.fill();
    TZTListReportEnv report;
    report.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    report.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(2);
    report.ZXOpenKey()->ZXUnyoReportID()->SetNumber(4);
    report.fill();

    const auto inTransaction = [&](const std::function<bool()>& work) {
        return db::testing::inTransaction(host.database(), work);
    };
    // The order matters because the units share objects and rows: the second save of an
    // environment rewrites the row left by the first, and the deletes at the end need those rows
    // to exist. The lambdas hold references to the locals above.
    const struct {
        const char* name;
        std::function<bool()> run;
        int failuresAtLeast;
    } units[] = {
        {"TZXCustomProgramEnv::SaveToDB, new", [&] { return inTransaction([&] { return shared.SaveToDB(); }); }, 2},
        {"TZXCustomProgramEnv::SaveToDB, rewritten", [&] { return inTransaction([&] { return shared.SaveToDB(); }); }, 2},
        {"TZXCustomProgramEnv::SaveToDB, a user's", [&] { return inTransaction([&] { return mine.SaveToDB(); }); }, 2},
        {"TZXCustomReportEnv::SaveToDB", [&] { return inTransaction([&] { return report.SaveToDB(); }); }, 2},
        {"TZXCustomReportEnv::SaveToDB, rewritten", [&] { return inTransaction([&] { return report.SaveToDB(); }); }, 2},
        {"TZXCustomProgramEnv::DeleteDB", [&] { return inTransaction([&] { return shared.DeleteDB(); }); }, 1},
        {"TZXCustomProgramEnv::DeleteDB, a user's", [&] { return inTransaction([&] { return mine.DeleteDB(); }); }, 1},
        {"TZXCustomReportEnv::DeleteDB", [&] { return inTransaction([&] { return report.DeleteDB(); }); }, 1},
    };
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        // The returned count is checked against a minimum so that a unit in which no failure was
        // ever injected cannot pass as atomic. Rewording a save into fewer statements may require
        // lowering that minimum.
        EXPECT_GE(db::testing::expectAtomic(host.database(), unit.run), unit.failuresAtLeast);
    }
    // Empty tables show that, after the injected failures, each delete was finally carried out,
    // the version row included.
    for (const char* table : {"GROUPWARE.UG運用業務XML", "GROUPWARE.UG運用業務VER", "GROUPWARE.SU運用業務XML",
                              "GROUPWARE.UG運用レポートXML"})
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from %1").arg(QString::fromUtf8(table))), QStringLiteral("0"))
            << table;
}

// Runs every TEST_P above once for each engine; without an instantiation none of them would run.
INSTANTIATE_TEST_SUITE_P(Engines, ProgramEnvTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
