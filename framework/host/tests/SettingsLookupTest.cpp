// The host context's business-level lookups: where facility and special-item details
// come from, the era text of consent lines, and the component list for support.

#include "TestHost.h"

#include "framework/core/ZXKankyoSetA.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include "platform/testing/CaseNames.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace {

constexpr int kOffice = 1200;

// An office with agencies of the resources 410 (staffing 20), 1410 (staffing 10) and
// 510; organisation rows are added by the cases.
class DetailSourceTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        if (!host.available())
            GTEST_SKIP() << host.unavailableReason().toStdString();
        host.loadSchema(QStringLiteral("BASIC"));
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ, 社会資源ＣＤ, 人員配置区分ＣＤ) "
                                "values (1, 1200, 410, 20)"));
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ, 社会資源ＣＤ, 人員配置区分ＣＤ) "
                                "values (2, 1200, 1410, 10)"));
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ, 社会資源ＣＤ, 人員配置区分ＣＤ) "
                                "values (3, 1200, 510, 20)"));
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ, 社会資源ＣＤ) "
                                "values (4, 1200, 110)"));
    }

    void useSystem(int ASystemCD)
    {
        host.run(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (%1, 1)")
                     .arg(ASystemCD));
    }

    void organisationRow(int AKikanCD, const QString& AColumns, const QString& AValues)
    {
        host.run(QStringLiteral("insert into BASIC.M環境設定S事業別 (サービス機関ＣＤ, %1) values (%2, %3)")
                     .arg(AColumns)
                     .arg(AKikanCD)
                     .arg(AValues));
    }

    QString sisetu(int ASigenCD, int AMonth = 202406)
    {
        QString result = QStringLiteral("unset");
        context.GetSisetuMeisaiSyutoku(&host.query(), kOffice, result, AMonth, ASigenCD);
        EXPECT_FALSE(host.query().isActive());
        return result;
    }

    QString tokutei(int ASigenCD, int AMonth = 202406)
    {
        QString result = QStringLiteral("unset");
        context.GetTokuteiMeisaiSyutoku(&host.query(), kOffice, result, AMonth, ASigenCD);
        EXPECT_FALSE(host.query().isActive());
        return result;
    }

    testhost::TestHost host{GetParam()};
    TFuncParam& context = host.context();
};

TEST_P(DetailSourceTest, FacilityDetailsWithoutAnOrganisationRowFollowSystem30AndStaffing)
{
    // System 30 not in use: "1" whatever the staffing.
    EXPECT_EQ(sisetu(410), QStringLiteral("1"));
    EXPECT_EQ(sisetu(510), QStringLiteral("1"));
    useSystem(30);
    // In use: "2" only for 410/1410 with an agency of staffing class 20.
    EXPECT_EQ(sisetu(410), QStringLiteral("2"));
    EXPECT_EQ(sisetu(1410), QStringLiteral("3"));
    EXPECT_EQ(sisetu(510), QStringLiteral("3")); // staffing 20, but not a resource that can pass
    EXPECT_TRUE(host.messages().messages().empty());
}

// The staffing read is the master object's: a context made without the host's link
// answers what needs no staffing and refuses the read instead of guessing a source.
TEST_P(DetailSourceTest, AContextWithoutTheHostsLinkRefusesTheStaffingRead)
{
    TFuncParam bare;
    bare.stSystemTable = context.stSystemTable;
    QString result = QStringLiteral("unset");
    EXPECT_TRUE(bare.GetSisetuMeisaiSyutoku(&host.query(), kOffice, result, 202406, 410));
    EXPECT_EQ(result, QStringLiteral("1"));
    useSystem(30);
    EXPECT_THROW(bare.GetSisetuMeisaiSyutoku(&host.query(), kOffice, result, 202406, 410), std::logic_error);
    EXPECT_TRUE(result.isEmpty());
    EXPECT_FALSE(host.query().isActive());
}

TEST_P(DetailSourceTest, FacilityDetailsTakeTheRowsChoiceUnlessTheMonthIsBeforeItsStart)
{
    useSystem(30);
    organisationRow(1, QStringLiteral("施設明細取得先, 施設取込適用開始日"),
                    QStringLiteral("'3', to_date('2024/06/15', 'yyyy/mm/dd')"));
    organisationRow(3, QStringLiteral("施設明細取得先"), QStringLiteral("'1'"));
    EXPECT_EQ(sisetu(410, 202406), QStringLiteral("3"));
    EXPECT_EQ(sisetu(410, 202407), QStringLiteral("3"));
    EXPECT_EQ(sisetu(410, 202405), QStringLiteral("2"));
    // A row without a start month applies to every month.
    EXPECT_EQ(sisetu(510, 199901), QStringLiteral("1"));
    // A row with a start but no choice of its own: the default, then the start month.
    organisationRow(4, QStringLiteral("施設取込適用開始日"), QStringLiteral("to_date('2024/06/01', 'yyyy/mm/dd')"));
    EXPECT_EQ(sisetu(110, 202406), QStringLiteral("3"));
    EXPECT_EQ(sisetu(110, 202312), QStringLiteral("2"));
}

TEST_P(DetailSourceTest, SpecialItemsWithoutARowFollowTheSystemOfTheResource)
{
    EXPECT_EQ(tokutei(510), QStringLiteral("1"));
    EXPECT_EQ(tokutei(110), QStringLiteral("1"));
    useSystem(40);
    // Resource 510 is served by system 30, 110 by system 40.
    EXPECT_EQ(tokutei(510), QStringLiteral("1"));
    EXPECT_EQ(tokutei(110), QStringLiteral("2"));
    // The menu-driven start-up asks system 30 for every resource.
    context.inSystemKind = 1;
    EXPECT_EQ(tokutei(110), QStringLiteral("1"));
    useSystem(30);
    EXPECT_EQ(tokutei(110), QStringLiteral("2"));
    context.inSystemKind = 0;
    EXPECT_EQ(tokutei(510), QStringLiteral("2"));
}

TEST_P(DetailSourceTest, SpecialItemsBeforeTheStartMonthComeFromSource1)
{
    useSystem(30);
    organisationRow(3, QStringLiteral("特定明細取得先, 特定取込適用開始日"),
                    QStringLiteral("'2', to_date('2024/04/01', 'yyyy/mm/dd')"));
    EXPECT_EQ(tokutei(510, 202404), QStringLiteral("2"));
    EXPECT_EQ(tokutei(510, 202403), QStringLiteral("1"));
}

// A failed read of any statement (the organisation row, the system table, the staffing
// count) is a failure with its message and no source, never the source of "no row",
// "not in use" or "no such agency".
struct FailedSourceCase {
    const char* name;
    bool facility;  // GetSisetuMeisaiSyutoku, else GetTokuteiMeisaiSyutoku
    int sigenCD;
    int systemCD;   // in use (0: none)
    int statements; // the statements of a read that succeeds
};

class FailedDetailSourceTest : public ::testing::TestWithParam<std::tuple<db::EngineKind, FailedSourceCase>> {};

TEST_P(FailedDetailSourceTest, EveryFailedStatementFailsTheReadWithItsMessageAndNoSource)
{
    const FailedSourceCase& item = std::get<1>(GetParam());
    testhost::TestHost host(std::get<0>(GetParam()));
    if (!host.available())
        GTEST_SKIP() << host.unavailableReason().toStdString();
    host.loadSchema(QStringLiteral("BASIC"));
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ, 社会資源ＣＤ, 人員配置区分ＣＤ) "
                            "values (1, 1200, %1, 20)")
                 .arg(item.sigenCD));
    if (item.systemCD != 0)
        host.run(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (%1, 1)")
                     .arg(item.systemCD));
    TFuncParam& context = host.context();
    const auto read = [&](QString& AResult) {
        return item.facility ? context.GetSisetuMeisaiSyutoku(&host.query(), kOffice, AResult, 202406, item.sigenCD)
                             : context.GetTokuteiMeisaiSyutoku(&host.query(), kOffice, AResult, 202406, item.sigenCD);
    };
    for (int failing = 1; failing <= item.statements; ++failing) {
        SCOPED_TRACE(failing);
        host.messages().clear();
        QString result = QStringLiteral("unset");
        bool answered = true;
        {
            db::testing::FaultInjector fault(host.database(), failing);
            answered = read(result);
            EXPECT_TRUE(fault.fired());
        }
        EXPECT_FALSE(answered);
        EXPECT_EQ(result, QString());
        EXPECT_EQ(host.messages().messages().size(), 1u);
        EXPECT_FALSE(host.query().isActive());
    }
    host.messages().clear();
    QString result;
    {
        db::testing::FaultInjector fault(host.database(), item.statements + 1);
        EXPECT_TRUE(read(result));
        EXPECT_FALSE(fault.fired()) << "the read takes " << item.statements << " statements";
    }
    EXPECT_FALSE(result.isEmpty());
    EXPECT_TRUE(host.messages().messages().empty());
}

const FailedSourceCase kFailedSourceCases[] = {
    {"facilityWithStaffing", true, 410, 30, 3},
    {"facilityWithoutSystem30", true, 410, 0, 2},
    {"specialItemsWithSystem40", false, 110, 40, 2},
    {"specialItemsWithoutSystem", false, 510, 0, 2},
};

INSTANTIATE_TEST_SUITE_P(Engines, DetailSourceTest, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Cases, FailedDetailSourceTest,
                         db::testing::casesOnEngines(::testing::ValuesIn(kFailedSourceCases)),
                         db::testing::engineAndCaseName<FailedSourceCase>(
                             [](const ::testing::TestParamInfo<FailedSourceCase>& info) { return std::string(info.param.name); }));

// ---- consent-line era --------------------------------------------------------------

class DouiGengoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.loadSchema(QStringLiteral("GROUPWARE"));
        host.run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名) values (7, 'u7')"));
    }

    void signInUser7()
    {
        auto user = std::make_unique<TZXUser>();
        user->UserID()->SetNumber(7);
        menu.SetUser(std::move(user));
        context.clMenu = &menu;
    }

    QString text()
    {
        QString result = QStringLiteral("unset");
        context.LoadDouiGengoPrint(result);
        return result;
    }

    testhost::TestHost host;
    TFuncParam& context = host.context();
    TZXKankyoSet settings;
    TTessivaneAppEx menu{nullptr};
    // Today's era: these tests run in the Reiwa era.
    const QString reiwa = QStringLiteral("令和");
};

TEST_F(DouiGengoTest, TheGeneralSettingWithoutAUserLevelOne)
{
    EXPECT_EQ(text(), QStringLiteral("　　")); // no settings at all
    context.clKankyoSet = &settings;
    settings.PrintDouiGengo->SetText(QString());
    EXPECT_EQ(text(), QStringLiteral("　　"));
    settings.PrintDouiGengo->SetText(QStringLiteral("#"));
    EXPECT_EQ(text(), reiwa);
    settings.PrintDouiGengo->SetText(QStringLiteral("平成"));
    EXPECT_EQ(text(), QStringLiteral("平成"));
}

TEST_F(DouiGengoTest, AUserLevelSettingOverridesTheGeneralOne)
{
    context.clKankyoSet = &settings;
    settings.PrintDouiGengo->SetText(QStringLiteral("#"));
    signInUser7();
    EXPECT_EQ(text(), reiwa); // the user has no setting of its own
    host.run(QStringLiteral("update GROUPWARE.SUユーザー set 同意欄元号印字 = '昭和' where ユーザーID = 7"));
    EXPECT_EQ(text(), QStringLiteral("昭和"));
    settings.PrintDouiGengo->SetText(QStringLiteral("平成"));
    host.run(QStringLiteral("update GROUPWARE.SUユーザー set 同意欄元号印字 = '#' where ユーザーID = 7"));
    EXPECT_EQ(text(), reiwa);
    EXPECT_FALSE(host.query().isActive());
}

// ---- component list --------------------------------------------------------------

// A framework edit as the list sees it: its caption and its label's font.
class TZXCustomEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString ZXCaption MEMBER caption)
    Q_PROPERTY(QFont ZXLabelFont MEMBER labelFont)
public:
    using QWidget::QWidget;
    QString caption;
    QFont labelFont;
};

TEST(ComponentListTest, NamedComponentsWithTheirNamedChildrenAfterAHeader)
{
    testhost::TestHost host;
    TFuncParam& context = host.context();
    context.inKikanCD = 31;
    context.inSyokuinCD = 8;

    QWidget form;
    form.setObjectName(QStringLiteral("frmTest"));
    auto* panel = new QWidget(&form);
    panel->setObjectName(QStringLiteral("pnlMain"));
    panel->setGeometry(5, 10, 100, 50);
    panel->setFont(QFont(QStringLiteral("IPAGothic"), 9));
    auto* label = new QLabel(QStringLiteral("氏名"), panel);
    label->setObjectName(QStringLiteral("lblName"));
    label->setGeometry(3, 4, 40, 12);
    label->setFont(QFont(QStringLiteral("IPAMincho"), 11));
    auto* memo = new QPlainTextEdit(QStringLiteral("メモ"), &form);
    memo->setObjectName(QStringLiteral("memNote"));
    memo->move(20, 70);
    memo->setFont(QFont(QStringLiteral("IPAGothic"), 10));
    auto* edit = new TZXCustomEdit(&form);
    edit->setObjectName(QStringLiteral("edtKana"));
    edit->caption = QStringLiteral("カナ");
    edit->labelFont = QFont(QStringLiteral("IPAPGothic"), 12);
    edit->move(1, 2);
    // An unnamed box and what lies inside it are left out.
    auto* unnamed = new QWidget(&form);
    (new QPushButton(unnamed))->setObjectName(QStringLiteral("btnHidden"));
    auto* plain = new QObject(&form); // a component that is no control
    plain->setObjectName(QStringLiteral("ZXFormSet"));

    QString text;
    context.ComponentListText(QStringLiteral("claimbuild"), &form, text);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 7) << qPrintable(text); // header, six components, empty tail
    EXPECT_EQ(lines[0], QStringLiteral("モジュール名\tフォーム名\tクラス名\tコンポーネント名\t見出し\tフォント名\t"
                                       "フォントサイズ\tTop\tLeft\tサービス機関ＣＤ\t職員ＣＤ"));
    EXPECT_EQ(lines[1], QStringLiteral("claimbuild\tfrmTest\tQWidget\tpnlMain\t\"\"\tIPAGothic\t9\t10\t5\t31\t8"));
    EXPECT_EQ(lines[2], QStringLiteral("claimbuild\tfrmTest\tQLabel\tlblName\t\"氏名\"\tIPAMincho\t11\t4\t3\t31\t8"));
    EXPECT_EQ(lines[3], QStringLiteral("claimbuild\tfrmTest\tQPlainTextEdit\tmemNote\t\"メモ\"\tIPAGothic\t10\t70\t20\t31\t8"));
    EXPECT_EQ(lines[4], QStringLiteral("claimbuild\tfrmTest\tTZXCustomEdit\tedtKana\t\"カナ\"\tIPAPGothic\t12\t2\t1\t31\t8"));
    // A component that is no control has neither font nor position.
    EXPECT_EQ(lines[5], QStringLiteral("claimbuild\tfrmTest\tQObject\tZXFormSet\t\"\"\t\t\t\t\t31\t8"));
    EXPECT_TRUE(lines[6].isEmpty());
}

TEST(ComponentListTest, AFormWithoutNamedComponentsGivesNoHeader)
{
    testhost::TestHost host;
    QWidget form;
    form.setObjectName(QStringLiteral("frmEmpty"));
    (new QLabel(&form))->setText(QStringLiteral("x"));
    QString text = QStringLiteral("old");
    host.context().ComponentListText(QStringLiteral("m"), &form, text);
    EXPECT_TRUE(text.isEmpty());
}

} // namespace

#include "SettingsLookupTest.moc"
