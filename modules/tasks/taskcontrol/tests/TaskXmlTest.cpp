// The user's task definitions as an XML document: the file and the database hold the same
// text, under the root "TaskCtrlUserEnv"; numbers as a "Value" attribute, booleans as a
// "boolean" one, element names found in any letter case; a document of another class or
// one that cannot be read changes nothing.

#include "modules/tasks/taskcontrol/TaskControl.h"

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/host/HostCoreServices.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Two tasks: the first with a kind, a due rule of start plus 30 days, both warnings and
// one condition of each list; the second with nothing but its business.
void fill(TtaskcontrolUserEnv& AEnv)
{
    // A user with nothing stored gets true, so false shows whether the value was really written
    // and read back.
    AEnv.TantoRiyosyaOnly->SetValue(false);
    auto& first = *zx::zx_cast<TZXTask>(AEnv.TaskList->ZXAdd());
    // The line break has to survive the way through the document.
    first.TaskName->SetText(QStringLiteral("計画\r\n見直し"));
    first.UnyoGroupID->SetNumber(1);
    first.UnyoProjectID->SetNumber(2);
    // The six IDs of this task all differ, so two that were swapped in the document would show in
    // the comparison.
    first.UnyoTypeID->SetNumber(400);
    first.UnyoGyomuID->SetNumber(3);
    first.ProgramID->SetNumber(40);
    first.GyomuKbnID->SetNumber(5);
    first.TimeRangeKbn->SetNumber(2);
    first.HyojiNaiyo->SetNumber(2);
    first.KeikaNissuu->SetNumber(30);
    first.IsNoData->SetValue(true);
    first.IsWarningDayCnt->SetValue(true);
    first.WarningDayCnt->SetNumber(7);
    first.OldKikanID->SetNumber(500);
    auto& any = *zx::zx_cast<TZXTaskFutai>(first.FutaiORList->ZXAdd());
    any.FutaiKbnID->SetText(QStringLiteral("A"));
    any.FutaiID->SetText(QStringLiteral("1"));
    auto& all = *zx::zx_cast<TZXTaskFutai>(first.FutaiANDList->ZXAdd());
    all.FutaiKbnID->SetText(QStringLiteral("B"));
    // These characters are markup in XML and must be escaped when written and restored when read.
    all.FutaiID->SetText(QStringLiteral("<&>"));
    // The numbers left unset here stay null and must come back as null, not as 0.
    auto& second = *zx::zx_cast<TZXTask>(AEnv.TaskList->ZXAdd());
    second.TaskName->SetText(QStringLiteral("モニタリング"));
    second.UnyoGroupID->SetNumber(1);
    second.UnyoProjectID->SetNumber(2);
    second.UnyoGyomuID->SetNumber(4);
}

// Every property of the tasks, one line each, for comparing two environments.
QString describe(const TtaskcontrolUserEnv& AEnv)
{
    QStringList lines{QStringLiteral("only=%1").arg(AEnv.TantoRiyosyaOnly->Value())};
    // Null is written as "-", so it cannot be mistaken for a stored 0.
    const auto number = [](const TZXNumber& ANumber) { return ANumber.IsNull() ? QStringLiteral("-") : ANumber.Text(); };
    for (int i = 0; i < AEnv.TaskList->Count(); ++i) {
        const TZXTask& t = *AEnv.Task(i);
        QStringList conditions;
        // The conditions of both lists go into one text, OR before AND. The OR count is a field of
        // its own, so a condition that moved to the other list would show. The first task of
        // fill() ends in "1|A=1,B=<&>".
        for (const TZXList* list : {t.FutaiORList, t.FutaiANDList})
            for (int c = 0; c < list->Count(); ++c) {
                const auto& f = *zx::zx_cast<TZXTaskFutai>(list->Items(c));
                conditions << f.FutaiKbnID->Text() + QLatin1Char('=') + f.FutaiID->Text();
            }
        lines << QStringList{number(*t.TaskNO), t.TaskName->Text(), number(*t.UnyoGroupID), number(*t.UnyoProjectID),
                             number(*t.UnyoTypeID), number(*t.UnyoGyomuID), number(*t.ProgramID), number(*t.GyomuKbnID),
                             number(*t.TimeRangeKbn), number(*t.HyojiNaiyo), number(*t.KeikaNissuu),
                             QString::number(t.IsNoData->Value()), QString::number(t.IsWarningDayCnt->Value()),
                             number(*t.WarningDayCnt), number(*t.OldKikanID), QString::number(t.FutaiORList->Count()),
                             conditions.join(QLatin1Char(','))}
                     .join(QLatin1Char('|'));
    }
    return lines.join(QLatin1Char('\n'));
}

TEST(TaskXml, TheDocumentHasTheEnvironmentsRootAndReadsBackTheSameTasks)
{
    TtaskcontrolUserEnv written;
    fill(written);
    const QString text = written.SaveToXMLText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<TaskCtrlUserEnv ClassName=\"TtaskcontrolUserEnv\">"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<TantoRiyosyaOnly boolean=\"False\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("<KeikaNissuu Value=\"30\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("<TaskFutai>")));
    // The key stays out of the document, whatever the letter case of the name.
    EXPECT_FALSE(text.contains(QStringLiteral("OpenKey"), Qt::CaseInsensitive)) << text.toStdString();
    // The children of a task in the byte order of their names.
    const qsizetype and_ = text.indexOf(QStringLiteral("<FutaiANDList"));
    const qsizetype or_ = text.indexOf(QStringLiteral("<FutaiORList"));
    const qsizetype warning = text.indexOf(QStringLiteral("<WarningDayCnt"));
    EXPECT_TRUE(and_ >= 0 && and_ < or_ && or_ < warning);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("業務管理.xml"));
    written.SaveToXML(file);
    TtaskcontrolUserEnv read;
    read.LoadFromXML(file);
    EXPECT_EQ(describe(read), describe(written));
    // Two equal descriptions could both be empty; the count shows that the tasks are really there.
    EXPECT_EQ(read.TaskList->Count(), 2);
}

TEST(TaskXml, HandWrittenDocumentsAsTheirElementsSay)
{
    const QString head = QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>");
    struct Case {
        const char* name;
        QString body;
        // The text describe() should give. In the second case the empty group number becomes null,
        // shown as "-"; the days are taken as 12 although their attribute is called "x"; and the
        // line ends with an OR count of 0 and no conditions.
        QString expected;
    } const cases[] = {
        {"no task list", QStringLiteral("<TaskCtrlUserEnv ClassName=\"TtaskcontrolUserEnv\"><TantoRiyosyaOnly boolean=\"true\"/>"
                                        "</TaskCtrlUserEnv>"),
         QStringLiteral("only=1")},
        {"an empty group and lower-case names",
         QStringLiteral("<taskctrluserenv classname=\"ttaskcontroluserenv\"><tantoriyosyaonly boolean=\"FALSE\"/><tasklist><task>"
                        "<unyogroupid Value=\"\"/><taskno Value=\"4\"/><taskname>予定</taskname><keikanissuu x=\"12\"/>"
                        "<isnodata boolean=\"TRUE\"/></task></tasklist></taskctrluserenv>"),
         QStringLiteral("only=0\n4|予定|-|-|-|-|-|-|-|-|12|1|0|-|-|0|")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TtaskcontrolUserEnv env;
        env.LoadFromXMLText(head + c.body);
        EXPECT_EQ(describe(env), c.expected);
    }
}

TEST(TaskXml, AnotherClassOrAnUnreadableFileChangesNothing)
{
    // A document of another class is reported as a message, so unlike the other tests of this
    // suite this one needs a host and its services.
    testhost::TestHost host(db::EngineKind::SQLite);
    HostCoreServices services;
    zx::CoreServices* const previous = zx::installCoreServices(&services);
    TtaskcontrolUserEnv env;
    fill(env);
    const QString before = describe(env);
    host.messages().clear();
    // The text is well-formed and only its class name differs. This gives a message and no
    // exception, and the empty task list in it must not replace the two tasks.
    env.LoadFromXMLText(QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><TaskCtrlUserEnv ClassName=\"TZBOther\">"
                                       "<TaskList/></TaskCtrlUserEnv>"));
    EXPECT_EQ(describe(env), before);
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("クラスの型が一致しません"));

    QTemporaryDir folder;
    const QString broken = folder.filePath(QStringLiteral("broken.xml"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The root has the right class, but the text breaks off inside a task. The error therefore
    // comes after a good beginning, and still none of it may reach the environment.
    file.write("<?xml version=\"1.0\"?><TaskCtrlUserEnv ClassName=\"TtaskcontrolUserEnv\"><TaskList><Task>");
    // Closed before the load, so that the content is really in the file.
    file.close();
    EXPECT_THROW(env.LoadFromXML(broken), zx::XmlError);
    EXPECT_EQ(describe(env), before);
    zx::installCoreServices(previous);
}

// The same environment against a real database, once per engine. It needs only the GROUPWARE
// tables.
class TaskEnvStoreTest : public zxtest::OnEngines<zxtest::HostOnEngine> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        previousServices = zx::installCoreServices(&services);
        host.loadSchema(QStringLiteral("GROUPWARE"));
    }
    void TearDown() override
    {
        if (host.available())
            zx::installCoreServices(previousServices);
    }
    // The environments of the test share this key, so what one stores another finds; the query
    // below looks for the same user 88.
    static void keyOf(TtaskcontrolUserEnv& AEnv)
    {
        TZXOpenKey& key = *AEnv.ZXOpenKey();
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        key.ZXUnyoGyomuID()->SetNumber(3);
        key.ZXUserID()->SetNumber(88);
    }
    HostCoreServices services;
    zx::CoreServices* previousServices = nullptr;
};

TEST_P(TaskEnvStoreTest, TheUsersTasksRoundTripThroughTheDatabaseAndANewUserListsHisOwnRecipients)
{
    TtaskcontrolUserEnv fresh;
    keyOf(fresh);
    // Set to false beforehand, so the true expected below must come from the load and not from the
    // constructor.
    fresh.TantoRiyosyaOnly->SetValue(false);
    // Having nothing stored is no failure: the load succeeds with an empty list and the defaults
    // of a new user.
    ASSERT_TRUE(fresh.LoadFromDB());
    EXPECT_TRUE(fresh.TantoRiyosyaOnly->Value());
    EXPECT_EQ(fresh.TaskList->Count(), 0);

    TtaskcontrolUserEnv written;
    keyOf(written);
    fill(written);
    ZXS().StartTransaction();
    ASSERT_TRUE(written.SaveToDB());
    ZXS().EndTransaction();
    // Reads the column directly, which shows that the database holds the XML document itself.
    const QString stored = host.scalar(QStringLiteral("select 環境XMLデータ from GROUPWARE.SU運用業務XML where ユーザーID = 88"));
    EXPECT_TRUE(stored.contains(QStringLiteral("<TaskCtrlUserEnv ClassName=\"TtaskcontrolUserEnv\">")));

    TtaskcontrolUserEnv read;
    keyOf(read);
    ASSERT_TRUE(read.LoadFromDB());
    EXPECT_EQ(describe(read), describe(written));
    // The raw text is not kept once the tasks have been read from it.
    EXPECT_TRUE(read.XMLData()->Text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, TaskEnvStoreTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
