// Which recipients an organisation claims for, on the demonstration database of both engines:
// the other places performed work is kept besides the care plan, the service kinds that do not
// count, the outside-benefit question of a prevention agency, the own-plan base that gives way
// to a care-planning agency, the slip still due after a confirmed fee, and the care level.

#include "ClaimBuildFixture.h"

#include "modules/claims/claimbuild/RecipientSelection.h"

#include <gtest/gtest.h>

namespace {

using claimbuildtest::ClaimBuildTest;

constexpr int kJuly = 202407;  // claim month of the June 2024 services
constexpr int kJune = 202406;

class RecipientSelectionTest : public ClaimBuildTest {
protected:
    std::vector<TListRiyoSya> candidates()
    {
        db::Query query(database());
        std::vector<TListRiyoSya> list;
        TRecipientSelection(*world->master, kJuly, kJune).LoadNinteiRiyosya(query, list);
        return list;
    }
    static QStringList idsOf(const std::vector<TListRiyoSya>& entries)
    {
        QStringList ids;
        for (const TListRiyoSya& entry : entries)
            ids << entry.RiyosyaID.left(7);
        ids.removeDuplicates();
        return ids;
    }
    // The resource of the organisation claiming on the form in the demonstration offices.
    static int resourceOf(int form) { return form == 1 ? 110 : 320; }
    QStringList jisseki(int office, int form, const TJissekiSources& sources, bool integrated = false)
    {
        db::Query query(database());
        return idsOf(TRecipientSelection(*world->master, kJuly, kJune, integrated)
                         .SelectJissekiRiyosya(query, office, resourceOf(form), form, candidates(), sources));
    }
    QStringList kyotaku(int office, int sigen, const TOutsideQuestion& ask = {}, bool integrated = false)
    {
        db::Query query(database());
        return idsOf(TRecipientSelection(*world->master, kJuly, kJune, integrated)
                         .SelectKyotakuRiyosya(query, office, sigen, candidates(), ask));
    }
    void organisation(int kikan, int sigen, int office)
    {
        execute(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ)"
                               " values (%1, '機関%1', %2, %3)")
                    .arg(kikan)
                    .arg(sigen)
                    .arg(office));
    }
    void history(const char* id, int kikan)
    {
        execute(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日, 届出年月日, 職員ＣＤ)"
                               " values ('%1', %2, to_date('2024/04/01', 'yyyy/mm/dd'), null,"
                               " to_date('2024/03/25', 'yyyy/mm/dd'), 1)")
                    .arg(calctest::stored(id))
                    .arg(kikan));
    }
};

// Visit organisation 101 of office 1, form 1: each place performed work is kept selects
// 0000001 on its own, when the month or the installed systems count it; nothing selects no
// one.
TEST_P(RecipientSelectionTest, PerformedWorkOutsideTheCarePlanSelectsTheRecipient)
{
    const TJissekiSources none;
    TJissekiSources unplanned;
    unplanned.Unplanned = true;
    TJissekiSources helper;
    helper.HomeHelp = true;
    TJissekiSources day;
    day.DayService = true;
    TJissekiSources nursing;
    nursing.Nursing = true;
    struct Case {
        const char* name;
        const char* sql;
        TJissekiSources sources;
        bool selected;
    };
    const Case cases[] = {
        {"nothing performed", nullptr, unplanned, false},
        {"an unplanned actual, counted", "insert into HOMECARE.計画外実績 (ＩＤ番号, サービス機関ＣＤ, 実施日付, 社会資源ＣＤ,"
         " 社会資源種類ＣＤ, 保険給付区分) values ('0000001********', 101, to_date('2024/06/12', 'yyyy/mm/dd'), 110, 10, '1')",
         unplanned, true},
        {"an unplanned actual, not counted", "insert into HOMECARE.計画外実績 (ＩＤ番号, サービス機関ＣＤ, 実施日付, 社会資源ＣＤ,"
         " 社会資源種類ＣＤ, 保険給付区分) values ('0000001********', 101, to_date('2024/06/12', 'yyyy/mm/dd'), 110, 10, '1')",
         none, false},
        {"an own-plan setting with its usage history (since 2024-04)",
         "insert into BASIC.RK利用者算定情報 (利用者ID, 社会資源ID, サービス機関ID, 算定項目ID, 適用開始日)"
         " values ('0000001********', 2350, 101, 3200, to_date('2024/06/01', 'yyyy/mm/dd'))",
         none, true},
        {"an own-plan setting without a usage history",
         "delete from BASIC.利用履歴 where ＩＤ番号 = '0000001********' and サービス機関ＣＤ = 101;"
         "insert into BASIC.RK利用者算定情報 (利用者ID, 社会資源ID, サービス機関ID, 算定項目ID, 適用開始日)"
         " values ('0000001********', 2350, 101, 3200, to_date('2024/06/01', 'yyyy/mm/dd'))",
         none, false},
        {"an own-plan setting of another item",
         "insert into BASIC.RK利用者算定情報 (利用者ID, 社会資源ID, サービス機関ID, 算定項目ID, 適用開始日)"
         " values ('0000001********', 2350, 101, 3100, to_date('2024/06/01', 'yyyy/mm/dd'))",
         none, false},
        {"a welfare-equipment plan of the month",
         "insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ) values (150, '用具', 150, 1);"
         "insert into HOMECARE.月間利用計画福祉用具 (ＩＤ番号, 年月, サービス機関ＣＤ, 算定項目ＣＤ, 保険給付区分)"
         " values ('0000001********', '202406', 150, 1, '1')",
         none, true},
        {"a home-help schedule, installed", "insert into HELPER.G月間スケジュール (居宅サービス機関ＣＤ, ＩＤ番号, 日付, SEQ, 実施状況,"
         " 社会資源ＣＤ) values (101, '0000001********', to_date('2024/06/05', 'yyyy/mm/dd'), 1, '2', 110)",
         helper, true},
        {"a home-help schedule, not performed", "insert into HELPER.G月間スケジュール (居宅サービス機関ＣＤ, ＩＤ番号, 日付, SEQ, 実施状況,"
         " 社会資源ＣＤ) values (101, '0000001********', to_date('2024/06/05', 'yyyy/mm/dd'), 1, '1', 110)",
         helper, false},
        {"a home-help schedule, not installed", "insert into HELPER.G月間スケジュール (居宅サービス機関ＣＤ, ＩＤ番号, 日付, SEQ, 実施状況,"
         " 社会資源ＣＤ) values (101, '0000001********', to_date('2024/06/05', 'yyyy/mm/dd'), 1, '2', 110)",
         none, false},
        {"a day-service schedule, installed", "insert into DAY.G月間スケジュール (事業所ＣＤ, ＩＤ番号, サービス機関ＣＤ, SEQ, 日付,"
         " 社会資源ＣＤ, 実施状況) values (1, '0000001********', 102, 1, to_date('2024/06/05', 'yyyy/mm/dd'), 300, '2')",
         day, true},
        {"a nursing plan, installed", "insert into KANGO.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間,"
         " 開始時間枝番, サービス機関ＣＤ, 実施状況) values ('0000001********', to_date('2024/06/05', 'yyyy/mm/dd'), 110, 10,"
         " 900, 1, 101, '2')",
         nursing, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClaimBuildTest::SetUp();
        if (c.sql != nullptr) {
            for (const QString& sql : QString::fromUtf8(c.sql).split(QLatin1Char(';')))
                execute(sql);
        }
        EXPECT_EQ(jisseki(1, 1, c.sources), c.selected ? QStringList{QStringLiteral("0000001")} : QStringList{});
    }
}

// A performed plan line counts only for a service kind the claim counts.
TEST_P(RecipientSelectionTest, AServiceKindOfSystemClassNineOrOfAnotherUnitDoesNotCount)
{
    world->schedule("0000001", 101, 110, rtl::encodeDate(2024, 6, 3), 900, 945);
    EXPECT_EQ(jisseki(1, 1, {}), QStringList{QStringLiteral("0000001")});
    execute(QStringLiteral("update BASIC.社会資源種類マスタ set システム区分 = '9' where 社会資源ＣＤ = 110 and 社会資源種類ＣＤ = 10"));
    EXPECT_EQ(jisseki(1, 1, {}), QStringList{});
    execute(QStringLiteral("update BASIC.社会資源種類マスタ set システム区分 = '1', 算定単位 = '2'"
                           " where 社会資源ＣＤ = 110 and 社会資源種類ＣＤ = 10"));
    EXPECT_EQ(jisseki(1, 1, {}), QStringList{QStringLiteral("0000001")});
    execute(QStringLiteral("update BASIC.社会資源マスタ set 単位区分 = '5' where 社会資源ＣＤ = 110"));
    EXPECT_EQ(jisseki(1, 1, {}), QStringList{});
}

// One selection serves the organisations of a run one after another: visit care 101 (office
// 1, resource 110, form 1) and short stay 202 (office 2, resource 320, form 2), with and
// without the unplanned actuals, each call against the hand-worked list and against a
// selection made for that call alone. The plan rows: 0000001 visits at 101; 0000002 stays at
// 202, has a visit of the other kind of insurance benefit and a stay line at 101; 0000003 has
// visits at 101 outside June, a stay of a system-class-9 kind at 202 and an unplanned stay at
// 202. In the second world 0000003 has visits at 101 of form 1's kind and of the other kind,
// and a stay at 202 of the other kind only.
TEST_P(RecipientSelectionTest, OneSelectionForEveryOrganisationSelectsAsOneSelectionPerCall)
{
    const char* const places[] = {
        "insert into BASIC.社会資源種類マスタ (社会資源ＣＤ, 社会資源種類ＣＤ, 適用開始日, 名称, 略称１, 略称２, 略称３, 略称４,"
        " 算定単位, しきい値有無, システム区分, 介護内容種別) values (320, 90, to_date('2000/04/01', 'yyyy/mm/dd'), '管理', '管理',"
        " '管理', '管理', '管理', '1', '1', '9', '1')",
        "update HOMECARE.月間利用計画 set 保険給付区分 = '2' where ＩＤ番号 = '0000002********'"
        " and 日付 = to_date('2024/06/05', 'yyyy/mm/dd')",
        "update HOMECARE.月間利用計画 set 社会資源種類ＣＤ = 90 where ＩＤ番号 = '0000003********'"
        " and 日付 = to_date('2024/06/10', 'yyyy/mm/dd')",
        "insert into HOMECARE.計画外実績 (ＩＤ番号, サービス機関ＣＤ, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 保険給付区分)"
        " values ('0000003********', 202, to_date('2024/06/12', 'yyyy/mm/dd'), 320, 20, '1')",
    };
    const char* const kinds[] = {
        "update HOMECARE.月間利用計画 set 保険給付区分 = '1' where ＩＤ番号 = '0000003********'"
        " and 日付 = to_date('2024/06/14', 'yyyy/mm/dd')",
        "update HOMECARE.月間利用計画 set 保険給付区分 = '2' where ＩＤ番号 = '0000003********'"
        " and 日付 in (to_date('2024/06/16', 'yyyy/mm/dd'), to_date('2024/06/18', 'yyyy/mm/dd'))",
    };
    TJissekiSources unplanned;
    unplanned.Unplanned = true;
    struct Call {
        int office;
        int form;
        TJissekiSources sources;
        QStringList selected;
    };
    const QString first = QStringLiteral("0000001");
    const QString second = QStringLiteral("0000002");
    const QString third = QStringLiteral("0000003");
    struct World {
        const char* name;
        std::function<void()> plans;
        std::vector<const char*> statements;
        std::vector<Call> calls;
    };
    const World worlds[] = {
        {"places, kinds and months",
         [&] {
             world->schedule("0000001", 101, 110, rtl::encodeDate(2024, 6, 3), 900, 945);
             world->schedule("0000002", 202, 320, rtl::encodeDate(2024, 6, 20), 0, 2400);
             world->schedule("0000002", 101, 110, rtl::encodeDate(2024, 6, 5), 900, 945);
             world->schedule("0000002", 101, 320, rtl::encodeDate(2024, 6, 22), 0, 2400);
             world->schedule("0000003", 101, 110, rtl::encodeDate(2024, 5, 31), 900, 945);
             world->schedule("0000003", 101, 110, rtl::encodeDate(2024, 7, 1), 900, 945);
             world->schedule("0000003", 202, 320, rtl::encodeDate(2024, 6, 10), 0, 2400);
         },
         {std::begin(places), std::end(places)},
         {{1, 1, {}, {first}},
          {2, 2, {}, {second}},
          {1, 2, {}, {second}},
          {2, 2, unplanned, {second, third}},
          {1, 1, unplanned, {first}},
          {2, 2, {}, {second}},
          {2, 1, unplanned, {}}}},
        {"the form's kind of insurance benefit",
         [&] {
             world->schedule("0000003", 101, 110, rtl::encodeDate(2024, 6, 14), 900, 945);
             world->schedule("0000003", 101, 110, rtl::encodeDate(2024, 6, 16), 900, 945);
             world->schedule("0000003", 202, 320, rtl::encodeDate(2024, 6, 18), 0, 2400);
         },
         {std::begin(kinds), std::end(kinds)},
         {{2, 2, {}, {}}, {1, 1, {}, {third}}, {1, 1, unplanned, {third}}, {2, 2, unplanned, {}}}},
    };
    for (const World& w : worlds) {
        SCOPED_TRACE(w.name);
        ClaimBuildTest::SetUp();
        w.plans();
        for (const char* sql : w.statements)
            execute(QString::fromUtf8(sql));
        const std::vector<TListRiyoSya> all = candidates();
        db::Query query(database());
        TRecipientSelection shared(*world->master, kJuly, kJune);
        for (const Call& call : w.calls) {
            SCOPED_TRACE(testing::Message() << "office " << call.office << " form " << call.form
                                            << (call.sources.Unplanned ? " with unplanned actuals" : ""));
            const std::vector<TListRiyoSya> kept = shared.SelectJissekiRiyosya(query, call.office, resourceOf(call.form), call.form,
                                                                               all, call.sources);
            EXPECT_EQ(idsOf(kept), call.selected);
            const std::vector<TListRiyoSya> alone = TRecipientSelection(*world->master, kJuly, kJune)
                                                        .SelectJissekiRiyosya(query, call.office, resourceOf(call.form),
                                                                              call.form, all, call.sources);
            ASSERT_EQ(kept.size(), alone.size());
            for (std::size_t index = 0; index < kept.size(); ++index) {
                EXPECT_EQ(kept[index].RiyosyaID, alone[index].RiyosyaID);
                EXPECT_EQ(kept[index].HihokenNo, alone[index].HihokenNo);
                EXPECT_EQ(kept[index].YukoStart, alone[index].YukoStart);
            }
        }
    }
}

// In an integrated installation the care-plan system's schedule selects for the forms it plans,
// at the organisation's own resource and with the conditions of the home-care plan; elsewhere
// it is not read. 0000003 has no home-care plan line; the case's line of CAREPLAN.月間利用計画
// is for short stay 202 (office 2, resource 320, form 2) unless it says otherwise.
TEST_P(RecipientSelectionTest, TheCarePlanScheduleSelectsInAnIntegratedInstallation)
{
    struct Case {
        const char* name;
        bool integrated;
        int office;
        int form;
        int kikan;
        int sigen;
        int kind;
        const char* day;
        const char* state;
        const char* kyufu;
        bool selected;
    };
    const Case cases[] = {
        {"integrated", true, 2, 2, 202, 320, 20, "2024/06/12", "2", "1", true},
        {"not integrated", false, 2, 2, 202, 320, 20, "2024/06/12", "2", "1", false},
        {"not performed", true, 2, 2, 202, 320, 20, "2024/06/12", "1", "1", false},
        {"after the period", true, 2, 2, 202, 320, 20, "2024/07/01", "2", "1", false},
        {"the other kind of insurance benefit", true, 2, 2, 202, 320, 20, "2024/06/12", "2", "2", false},
        {"another resource of the organisation", true, 2, 2, 202, 110, 10, "2024/06/12", "2", "1", false},
        {"a visit form the care-plan system does not plan", true, 1, 1, 101, 110, 10, "2024/06/12", "2", "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClaimBuildTest::SetUp();
        execute(QStringLiteral("insert into CAREPLAN.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番,"
                               " サービス機関ＣＤ, 給付区分, 実施状況, 保険給付区分) values ('0000003********',"
                               " to_date('%1', 'yyyy/mm/dd'), %2, %3, 900, 1, %4, '0', '%5', '%6')")
                    .arg(QString::fromLatin1(c.day))
                    .arg(c.sigen)
                    .arg(c.kind)
                    .arg(c.kikan)
                    .arg(QString::fromLatin1(c.state), QString::fromLatin1(c.kyufu)));
        db::Query query(database());
        const QStringList selected =
            idsOf(TRecipientSelection(*world->master, kJuly, kJune, c.integrated)
                      .SelectJissekiRiyosya(query, c.office, resourceOf(c.form), c.form, candidates(), {}));
        EXPECT_EQ(selected.contains(QStringLiteral("0000003")), c.selected) << qPrintable(selected.join(u' '));
    }
}

// The run reads the care-plan schedule when the host context says the installation is
// integrated, and only then.
TEST_P(RecipientSelectionTest, TheRunTakesTheCarePlanScheduleByTheHostsSystemKind)
{
    for (const int systemKind : {0, 1}) {
        SCOPED_TRACE(systemKind);
        ClaimBuildTest::SetUp();
        execute(QStringLiteral("insert into CAREPLAN.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番,"
                               " サービス機関ＣＤ, 給付区分, 実施状況, 保険給付区分) values ('0000003********',"
                               " to_date('2024/06/12', 'yyyy/mm/dd'), 320, 20, 0, 1, 202, '0', '2', '1')"));
        world->context.inSystemKind = systemKind;
        ASSERT_EQ(world->run(kJuly, {202}), TClaimBuildEnd::Committed) << qPrintable(shown());
        EXPECT_EQ(rows(QStringLiteral("select count(*) from RECEIPT.利用者請求情報 where ＩＤ番号 = '0000003********'")),
                  QStringList{systemKind != 0 ? QStringLiteral("1") : QStringLiteral("0")});
    }
}

// A prevention agency (1600, organisation 260 of office 2) that a kind-20 operation project
// names claims, in an integrated installation, for the recipients its consignors hand it
// (0000002) instead of its usage histories (0000001); a kind-400 project naming a prevention
// agency of the office clears the mark and ends the search, whatever follows.
TEST_P(RecipientSelectionTest, AConsigneeAgencyClaimsForTheConsignmentsOfItsProjects)
{
    struct Project {
        int id;
        int kind;
        const char* organisations;
    };
    struct Case {
        const char* name;
        bool integrated;
        std::vector<Project> projects;
        const char* consignorMark;
        QStringList selected;
    };
    const QString first = QStringLiteral("0000001");
    const QString second = QStringLiteral("0000002");
    const Case cases[] = {
        {"integrated, named by a kind-20 project", true, {{8, 20, "103,260"}}, "2", {second}},
        {"not integrated", false, {{8, 20, "103,260"}}, "2", {first}},
        {"no project", true, {}, "2", {first}},
        {"a kind-20 project of another office's agency", true, {{8, 20, "103"}}, "2", {first}},
        {"a kind-20 project, then a kind-400 one", true, {{8, 20, "260"}, {9, 400, "260"}}, "2", {first}},
        {"a kind-400 project ends the search", true, {{8, 400, "260"}, {9, 20, "260"}}, "2", {first}},
        {"the record is no consignment", true, {{8, 20, "260"}}, "1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClaimBuildTest::SetUp();
        execute(QStringLiteral("delete from GROUPWARE.UG運用事業"));
        organisation(260, 1600, 2);
        history("0000001", 260);
        ASSERT_TRUE(world->reloadMaster());
        for (const Project& project : c.projects)
            execute(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用種別ID, サービス機関IDS)"
                                   " values (7, %1, '事業%1', %2, '%3')")
                        .arg(project.id)
                        .arg(project.kind)
                        .arg(QString::fromLatin1(project.organisations)));
        // The consignment is recorded under the first project.
        execute(QStringLiteral("insert into GROUPWARE.ZXケアマネVIEW (運用グループID, 運用事業ID, 利用者ID, 開始日, 委託元有無,"
                               " 委託元事業者ＣＤ) values (7, 8, '0000002********', to_date('2024/04/01', 'yyyy/mm/dd'), '%1', 260)")
                    .arg(QString::fromLatin1(c.consignorMark)));
        EXPECT_EQ(kyotaku(2, 1600, {}, c.integrated), c.selected);
    }
}

// A prevention agency (1600) of office 2 claims for 0000001 and 0000002; another office's
// care-planning agency 103 marks 0000001 outside benefit management: the person is asked about
// 0000001 alone, and yes leaves it out, no keeps it. The agency's own mark leaves out without
// a question.
TEST_P(RecipientSelectionTest, APreventionAgencyAsksAboutARecipientOutsideAtAnotherOffice)
{
    organisation(260, 1600, 2);
    history("0000001", 260);
    history("0000002", 260);
    execute(QStringLiteral("insert into HOMECARE.月間給付管理外 (ＩＤ番号, サービス機関ＣＤ, 年月) values ('0000001********', 103, 202406)"));
    for (const bool yes : {true, false}) {
        QStringList asked;
        const QStringList kept = kyotaku(2, 1600, [&](const TListRiyoSya& entry) {
            asked << entry.RiyosyaID.left(7);
            return yes;
        });
        EXPECT_EQ(asked, QStringList{QStringLiteral("0000001")});
        EXPECT_EQ(kept, yes ? QStringList{QStringLiteral("0000002")}
                            : (QStringList{QStringLiteral("0000001"), QStringLiteral("0000002")}));
    }
    // The care-planning agency itself is not asked about another office.
    EXPECT_EQ(kyotaku(1, 600, [](const TListRiyoSya&) -> bool { throw std::logic_error("asked"); }),
              QStringList{QStringLiteral("0000002")});
    execute(QStringLiteral("insert into HOMECARE.月間給付管理外 (ＩＤ番号, サービス機関ＣＤ, 年月) values ('0000002********', 260, 202406)"));
    EXPECT_EQ(kyotaku(2, 1600, [](const TListRiyoSya&) { return false; }), QStringList{QStringLiteral("0000001")});
}

// An own-plan base (2350) of office 3 claims only for recipients without a care-planning
// agency in the period: 0000001 and 0000002 are planned by 103, 0000003 is not.
TEST_P(RecipientSelectionTest, AnOwnPlanBaseLeavesOutRecipientsWithACarePlanningAgency)
{
    organisation(350, 2350, 3);
    for (const char* id : {"0000001", "0000002", "0000003"})
        history(id, 350);
    EXPECT_EQ(kyotaku(3, 2350), QStringList{QStringLiteral("0000003")});
}

// After a confirmed fee only the slip can be due: with it confirmed too nothing is; otherwise
// it is when the recipient has home-care plan days in the period or equipment plans.
TEST_P(RecipientSelectionTest, AfterAConfirmedFeeOnlyASlipWithPlansIsStillDue)
{
    struct Case {
        const char* name;
        bool feeConfirmed;
        bool slipConfirmed;
        bool plans;
        bool equipment;
        bool due;
    };
    const Case cases[] = {
        {"fee open", false, true, false, false, true},
        {"fee and slip confirmed", true, true, true, true, false},
        {"fee confirmed, no plans", true, false, false, false, false},
        {"fee confirmed, plan days", true, false, true, false, true},
        {"fee confirmed, equipment", true, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClaimBuildTest::SetUp();
        if (c.plans)
            world->schedule("0000001", 101, 110, rtl::encodeDate(2024, 6, 3), 900, 945);
        if (c.equipment) {
            organisation(150, 150, 3);
            execute(QStringLiteral("insert into HOMECARE.月間利用計画福祉用具 (ＩＤ番号, 年月, サービス機関ＣＤ, 算定項目ＣＤ)"
                                   " values ('0000001********', '202406', 150, 1)"));
        }
        const TRecipientSelection selection(*world->master, kJuly, kJune);
        TRecipientSelection::TKyotakuWork work(selection, 600);
        db::Query query(database());
        TListRiyoSya entry;
        entry.RiyosyaID = calctest::stored("0000001");
        entry.YukoStart = rtl::encodeDate(2024, 6, 1);
        entry.YukoEnd = rtl::encodeDate(2024, 6, 30);
        QList<int> asked;
        EXPECT_EQ(work.HasKyotakuJisseki(query, entry,
                                         [&](int form) {
                                             asked << form;
                                             return form == 6 ? c.feeConfirmed : form == 12 && c.slipConfirmed;
                                         }),
                  c.due);
        EXPECT_EQ(asked.front(), 6);
    }
}

// The care level of the period decides last.
TEST(CareLevel, TheResourceDecidesWhichCareLevelsItClaimsFor)
{
    struct Case {
        int sigen;
        int level;
        const char* oldMeasure;
        bool keeps;
    };
    const Case cases[] = {
        {110, 1, "", false},   {110, 2, "", true},    {110, 10, "", true},  {1410, 7, "", false}, {1410, 8, "", true},
        {3400, 8, "", false},  {3400, 9, "", true},   {400, 2, "", false},  {400, 3, "", true},   {410, 1, "", false},
        {410, 2, "", true},    {500, 2, "", false},   {500, 2, "1", true},  {500, 3, "", true},   {2500, 1, "1", true},
        {510, 2, "1", false},  {600, 1, "", false},   {600, 2, "", true},   {600, 7, "", true},   {600, 8, "", false},
        {2350, 7, "", true},   {2370, 9, "", false},  {1600, 7, "", false}, {1600, 8, "", true},  {1600, 10, "", false},
        {3350, 9, "", true},   {2600, 10, "", true},  {2600, 3, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TRecipientSelection::CareLevelKeeps(c.sigen, c.level, QString::fromLatin1(c.oldMeasure)), c.keeps)
            << c.sigen << " level " << c.level << " old measure " << c.oldMeasure;
    EXPECT_EQ(TRecipientSelection::CareLevelForm(500, 7), 1);
    EXPECT_EQ(TRecipientSelection::CareLevelForm(3350, 0), 22);
    EXPECT_EQ(TRecipientSelection::CareLevelForm(2600, 0), 73);
    EXPECT_EQ(TRecipientSelection::CareLevelForm(110, 1), 1);
}

// A recipient not certified as needing care (非該当) in the month gets no claim from the run,
// though the visits were performed; the other organisation's claim is made.
TEST_P(RecipientSelectionTest, TheRunMakesNoClaimForARecipientNotCertifiedAsNeedingCare)
{
    world->addJuneSchedules();
    for (const char* table : {"要介護認定情報履歴", "要介護認定情報VIEW"})
        execute(QStringLiteral("update BASIC.%1 set 二次要介護区分ＣＤ = 1 where ＩＤ番号 = '0000001********'")
                    .arg(QString::fromUtf8(table)));
    ASSERT_EQ(world->run(kJuly, {101, 202}), TClaimBuildEnd::Committed) << qPrintable(shown());
    EXPECT_EQ(rows(QStringLiteral("select ＩＤ番号, 様式ＣＤ from RECEIPT.利用者請求情報 order by 1")),
              QStringList{QStringLiteral("0000002********|2")});
}

// The run asks the person about a recipient of its prevention agency whom another office's
// care-planning agency marks outside benefit management, with the progress out of the way;
// yes makes nothing for the recipient.
TEST_P(RecipientSelectionTest, TheRunAsksWhetherARecipientOutsideElsewhereStaysOutside)
{
    organisation(260, 1600, 2);
    history("0000001", 260);
    execute(QStringLiteral("insert into HOMECARE.月間給付管理外 (ＩＤ番号, サービス機関ＣＤ, 年月) values ('0000001********', 103, 202406)"));
    ASSERT_TRUE(world->reloadMaster());
    messages.queueAnswer(ui::MessageAnswer::Yes);
    ASSERT_EQ(world->run(kJuly, {260}), TClaimBuildEnd::Committed) << qPrintable(shown());
    ASSERT_EQ(messages.messages().size(), 1u) << qPrintable(shown());
    const QString question = messages.messages().front().text;
    EXPECT_TRUE(question.contains(QStringLiteral("給付管理外としてよろしいですか？"))) << qPrintable(question);
    EXPECT_TRUE(question.contains(QStringLiteral("<対象者>\n  山田花子 様\n"))) << qPrintable(question);
    EXPECT_TRUE(question.contains(QStringLiteral("いいえ・・・対象者のデータは作成されます"))) << qPrintable(question);
    EXPECT_EQ(world->progress.away, (QStringList{QStringLiteral("suspend"), QStringLiteral("resume")}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from RECEIPT.利用者請求情報")), QStringList{QStringLiteral("0")});
}

INSTANTIATE_TEST_SUITE_P(Engines, RecipientSelectionTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
