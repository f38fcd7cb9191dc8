// What the billing desk loads together under its conditions, the groups and services
// found for an office and month, the months' closing records, and the transfer state an
// invoice takes from its latest transfer line.

#include "modules/billing/engine/tests/BillingWorld.h"

#include "modules/billing/engine/ZUDispSeikyuRyosyu.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace billingtest;

// Starts each test with the month invoiced. Under setting "1" recipient 3, whose only charge is 0,
// gets no invoice, so the tests count on invoices for 1 (10,000) and 2 (3,500). A fatal failure in
// SetUp keeps the test body from running.
class DeskTest : public zxtest::OnEngines<BillingWorld> {
protected:
    void SetUp() override
    {
        BillingWorld::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    }
};

// The lists hold different classes, so the caller supplies the way from an item to its recipient.
// The IDs come back unpadded and in list order, so the comparisons check the order too.
QStringList ids(const TZXList& list, const std::function<const TZXRiyosyaID&(TObject*)>& riyosya)
{
    QStringList found;
    for (int index = 0; index < list.Count(); ++index)
        found << riyosya(list.Items(index)).RiyosyaID_D();
    return found;
}

TEST_P(DeskTest, TheDeskLoadsTheMonthUnderItsConditions)
{
    ASSERT_TRUE(pay(*invoice(kMonth, QStringLiteral("1")), 7000, ymd(2020, 3, 25)));
    // Office 0 leaves the service condition unset. Under 1002 only recipient 1 is expected: 2 has
    // charges on 1001 alone, and 3 has a charge there but no invoice.
    const struct {
        const char* id;
        int office;
        int resource;
        QStringList invoices;
        QStringList payments;
        QStringList balances;
    } cases[] = {
        {"", 0, 0, {QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("1")}, {QStringLiteral("1"), QStringLiteral("2")}},
        {"2", 0, 0, {QStringLiteral("2")}, {}, {QStringLiteral("2")}},
        {"", 10, 1002, {QStringLiteral("1")}, {QStringLiteral("1")}, {QStringLiteral("1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id + std::to_string(c.resource));
        TZUDispSeikyuRyosyu desk;
        desk.CSeikyuGroupNO->SetNumber(kGroup);
        desk.CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
        desk.CSeikyuTaisyoTuki->SetIsNull(false);
        desk.CRiyosyaID->SetText(QLatin1String(c.id));
        if (c.office != 0) {
            desk.CJigyosyoCD->SetNumber(c.office);
            desk.CSigenCD->SetNumber(c.resource);
        }
        desk.CHakkoKbn->SetText(QStringLiteral("1"));
        desk.CHyojijun->SetText(QStringLiteral("2"));
        ASSERT_TRUE(desk.LoadFromDB());
        // The lambdas state a reference return type; a deduced one would copy the ID object and
        // leave nothing lasting for the std::function's reference.
        EXPECT_EQ(ids(*desk.SeikyusyoView->SeikyusyoList, [](TObject* o) -> const TZXRiyosyaID& { return *zx::zx_cast<TZUSeikyusyo>(o)->Riyosya; }),
                  c.invoices);
        EXPECT_EQ(ids(*desk.NyukinKanrView->NyukinKanriList, [](TObject* o) -> const TZXRiyosyaID& { return *zx::zx_cast<TZUNyukinKanri>(o)->Riyosya; }),
                  c.payments);
        EXPECT_EQ(ids(*desk.SeikyuGZandakaView->SeikyuGZandakaList,
                      [](TObject* o) -> const TZXRiyosyaID& { return *zx::zx_cast<TZUSeikyuGZandaka>(o)->Riyosya; }),
                  c.balances);
        EXPECT_EQ(desk.UnyoKanri->KakuteiJyokyo->Text(), QStringLiteral("1")) << "a month without a record is open";
        // The service list is the same in all three cases, so the recipient and service conditions
        // do not narrow it. The count of 2 for 1002 comes from recipients 1 and 3, the charge of 0
        // included.
        ASSERT_EQ(desk.SyuruiSeikyuListView->SyuruiSeikyuList->Count(), 2);
        const auto* second = zx::zx_cast<TZUSyuruiSeikyu>(desk.SyuruiSeikyuListView->SyuruiSeikyuList->Items(1));
        EXPECT_EQ(second->SigenCD->Number(), 1002);
        EXPECT_EQ(second->Kensu->Number(), 2);
    }
}

TEST_P(DeskTest, AFailedReadOfTheGroupsIsNoGroupRegistered)
{
    EXPECT_TRUE(fSeikyuGroupRegistered());
    host.run(QStringLiteral("delete from RYOKIN.G所属サービス種類"));
    host.run(QStringLiteral("delete from RYOKIN.G請求管理グループ"));
    const QString registerOne = QStringLiteral("請求グループの登録を行って下さい。");
    host.messages().clear();
    // The optional has three answers: true, false, and no value for a failed read. Here the read
    // works and finds nothing, the one case in which the user is asked to register a group.
    EXPECT_EQ(TZUSeikyuKanriGroupListView().ExistsSeikyuGroup(), std::optional<bool>(false));
    EXPECT_FALSE(fSeikyuGroupRegistered());
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(host.messages().lastMessage().text, registerOne);

    // With a group stored again, an answer that none exists would be wrong in both runs below.
    host.run(QStringLiteral("insert into RYOKIN.G請求管理グループ (請求管理グループＮＯ, 請求管理グループ名, 請求開始対象年月, 表示順) "
                            "values (2, '別館', 201904, 2)"));
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        host.messages().clear();
        // The injector lives for one run, so each call meets its own fault. Checking fired()
        // proves that the fault struck and that the result did not come from an undisturbed read.
        const db::testing::FaultInjector fault(host.database(), 1);
        if (run == 0)
            EXPECT_EQ(TZUSeikyuKanriGroupListView().ExistsSeikyuGroup(), std::nullopt);
        else
            EXPECT_FALSE(fSeikyuGroupRegistered());
        EXPECT_TRUE(fault.fired());
        // An empty list would let the loop below pass without comparing anything.
        ASSERT_FALSE(host.messages().messages().empty()) << "the database error is shown";
        for (const auto& message : host.messages().messages())
            EXPECT_NE(message.text, registerOne) << "a failed read is not \"no group\"";
    }
}

TEST_P(DeskTest, GroupsAndServicesAreFoundForAnOfficeInAMonth)
{
    host.run(QStringLiteral("insert into RYOKIN.G請求管理グループ (請求管理グループＮＯ, 請求管理グループ名, 請求開始対象年月, 請求終了対象年月, 表示順) "
                            "values (2, '別館', 201904, 202012, 2)"));
    // Group 2 lasts to December 2020 but its service only from January to June, so the cases below
    // turn on the service's period.
    host.run(QStringLiteral("insert into RYOKIN.G所属サービス種類 (請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, 管理開始年月, 管理終了年月) "
                            "values (2, 20, 2001, 202001, 202006)"));
    TZUSeikyuKanriGroupListView groups;
    ASSERT_EQ(groups.ExistsSeikyuGroup(), std::optional<bool>(true));
    const struct {
        int office;
        int resource;
        QDate day;
        int group;  // 0: none
    } cases[] = {
        {10, 1001, QDate(2020, 3, 15), 1},
        {20, 2001, QDate(2020, 6, 30), 2},
        {20, 2001, QDate(2020, 7, 1), 0},   // the service ended in June
        {20, 2001, QDate(2019, 12, 31), 0}, // and began in January
        {10, 1003, QDate(2020, 3, 15), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day.toString().toStdString());
        // The day counts by its month: 30 June 2020 still falls in 202006, 1 July does not. The
        // services of group 1 have no end month and stay open.
        const TZUSeikyuKanriGroup* found = groups.FindSeikyuGroupBySigen(c.office, c.resource, rtl::fromQDate(c.day));
        EXPECT_EQ(found != nullptr ? found->SeikyuGroupNO->Number() : 0, c.group);
    }
    ASSERT_NE(groups.FindSeikyuGroup(2), nullptr);
    // One matching office in the comma-separated list is enough: 20 belongs to group 2, 5 does
    // not.
    EXPECT_TRUE(groups.FindSeikyuGroup(2)->ContainsJigyosyo(QStringLiteral("5, 20")));
    EXPECT_FALSE(groups.FindSeikyuGroup(2)->ContainsJigyosyo(QStringLiteral("10")));
    EXPECT_EQ(groups.FindSeikyuGroup(3), nullptr);

    TZUSelSeikyuGroup services;
    services.CSeikyuGroupNO->SetNumber(2);
    services.CSeikyuTaisyoTuki->SetAsYYYYMM(202007);
    services.CSeikyuTaisyoTuki->SetIsNull(false);
    // A month without services still loads successfully. The same object is then loaded for June,
    // which has to bring the service in.
    ASSERT_TRUE(services.LoadFromDB());
    EXPECT_EQ(services.FindSigen(20, 2001), nullptr);
    services.CSeikyuTaisyoTuki->SetAsYYYYMM(202006);
    ASSERT_TRUE(services.LoadFromDB());
    EXPECT_NE(services.FindSigen(20, 2001), nullptr);
}

TEST_P(DeskTest, ClosedMonthsAreFoundAfterAMonthAndOverARange)
{
    // January and February are closed, March gets no record and April gets one that says open, so
    // both kinds of month that are not closed are covered.
    for (int month : {202001, 202002, 202004}) {
        TZUUnyoKanri record;
        record.CSeikyuGroupNO->SetNumber(kGroup);
        record.CSeikyuTaisyoTuki->SetAsYYYYMM(month);
        record.CSeikyuTaisyoTuki->SetIsNull(false);
        record.KakuteiJyokyo->SetText(month == 202004 ? QStringLiteral("1") : QStringLiteral("2"));
        ASSERT_TRUE(record.SaveToDB());
    }
    TZUUnyoKanriListView months;
    months.CSeikyuGroupNO->SetNumber(kGroup);
    ASSERT_TRUE(months.LoadFromDB());
    ASSERT_NE(months.FindUnyoKanri(202002), nullptr);
    EXPECT_TRUE(months.FindUnyoKanri(202002)->IsKakutei());
    EXPECT_EQ(months.FindUnyoKanri(202003), nullptr);
    const struct {
        QDate first;
        QDate last;
        bool someOpen;
    } ranges[] = {
        {QDate(2020, 1, 1), QDate(2020, 2, 1), false},
        {QDate(2020, 1, 1), QDate(2020, 3, 1), true},  // March has no record
        {QDate(2020, 4, 1), QDate(2020, 4, 1), true},  // April is open
        {QDate(2020, 5, 1), QDate(2020, 4, 1), false}, // an empty range
    };
    // The last month is passed first. January to March gives true because the walk passes two
    // closed months and then meets March without a record.
    for (const auto& r : ranges)
        EXPECT_EQ(months.IsAllKakutei(rtl::fromQDate(r.last), rtl::fromQDate(r.first)), r.someOpen) << r.first.toString().toStdString();
    // The given month is included: from February the closed February is found, from March only the
    // gap and the open April remain.
    EXPECT_TRUE(months.IsKakuteiAfter(rtl::fromQDate(QDate(2020, 2, 1))));
    EXPECT_FALSE(months.IsKakuteiAfter(rtl::fromQDate(QDate(2020, 3, 1))));
    TZUServiceTeikyobi day;
    const std::pair<const char*, const char*> marks[] = {{"1", "○"}, {"2", "△"}, {"3", "□"}, {"9", ""}};
    for (const auto& [state, mark] : marks) {
        day.JissiJyokyo->SetText(QLatin1String(state));
        // The marks lie outside Latin-1 and are read as UTF-8, unlike the states.
        EXPECT_EQ(day.GetJissiJyokyoMark(), QString::fromUtf8(mark));
    }
}

TEST_P(DeskTest, TheTransferStateFollowsTheLatestTransferLine)
{
    // With secondState "2" code2 decides in place of code: 1 then 0 ends as debited, 1 then 3 as
    // failed with code 3 stored. An unconfirmed run gives state 1 and stores no result, although
    // its code is already 0.
    const struct {
        const char* name;
        const char* confirmed;  // 振替結果確定区分 of the latest run; nullptr: no line at all
        const char* secondState;
        const char* code;
        const char* code2;
        const char* state;
        const char* stored;  // 口振結果コード, 口振処理年月, 口座振替グループＮＯ
    } cases[] = {
        {"no line", nullptr, "", "", "", "0", "--/--/--"},
        {"not confirmed", "1", "", "0", "", "1", "--/--/--"},
        {"debited", "2", "", "0", "", "2", "0/202004/7"},
        {"failed", "2", "", "1", "", "3", "1/202004/7"},
        {"failed, taken again", "2", "2", "1", "0", "2", "0/202004/7"},
        {"failed twice", "2", "2", "1", "3", "3", "3/202004/7"},
    };
    auto yamada = invoice(kMonth, QStringLiteral("1"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one invoice, so lines left from the case before would change the result.
        host.run(QStringLiteral("delete from RYOKIN.F口座振替"));
        host.run(QStringLiteral("delete from RYOKIN.F口座振替明細"));
        if (c.confirmed != nullptr) {
            // An earlier run that failed, and the latest one.
            host.run(QStringLiteral("insert into RYOKIN.F口座振替 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 振替結果確定区分, 振替結果状態２) values (202003, 7, 1, '2', null)"));
            // Both runs point at the same invoice of 202003. This earlier one failed with code 1,
            // so taking it instead of the 202004 run would turn the debited case from 2 into 3.
            host.run(QStringLiteral("insert into RYOKIN.F口座振替明細 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 請求処理対象年月, 請求管理グループＮＯ, ＩＤ番号, 請求ＮＯ, "
                                    "利用者口座ＣＤ, SEQNO, 振替結果コード, 振替結果コード２) values (202003, 7, 1, 202003, 1, '1**************', 1, 1, 1, '1', null)"));
            host.run(QStringLiteral("insert into RYOKIN.F口座振替 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 振替結果確定区分, 振替結果状態２) values (202004, 7, 1, '%1', '%2')").arg(QLatin1String(c.confirmed), QLatin1String(c.secondState)));
            host.run(QStringLiteral("insert into RYOKIN.F口座振替明細 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 請求処理対象年月, 請求管理グループＮＯ, ＩＤ番号, 請求ＮＯ, "
                                    "利用者口座ＣＤ, SEQNO, 振替結果コード, 振替結果コード２) values (202004, 7, 1, 202003, 1, '1**************', 1, 1, 1, '%1', '%2')")
                         .arg(QLatin1String(c.code), QLatin1String(c.code2)));
        }
        // A line counts as soon as it exists, confirmed or not. An empty optional equals neither
        // true nor false, so a failed read cannot pass here.
        EXPECT_EQ(yamada->IsKofuriCreated(), c.confirmed != nullptr);
        {
            // A failed read is no "no transfer lines": the invoice would be deleted.
            host.messages().clear();
            // The inner block ends the fault before UpdateKofuriJyotai, which needs a working
            // database.
            const db::testing::FaultInjector fault(host.database(), 1);
            EXPECT_EQ(yamada->IsKofuriCreated(), std::optional<bool>());
            EXPECT_TRUE(fault.fired());
            EXPECT_FALSE(host.messages().messages().empty()) << "the database error is shown";
        }
        ASSERT_TRUE(yamada->UpdateKofuriJyotai());
        EXPECT_EQ(yamada->KofuriSyoriJyotai->Text(), QLatin1String(c.state));
        // The row has to agree with the object. An asterisk is an ordinary character in LIKE, so
        // the pattern finds the padded "1" and not an ID such as "10".
        EXPECT_EQ(scalar(QStringLiteral("select 口振処理状態 from RYOKIN.K請求管理 where ＩＤ番号 like '1*%'")), QLatin1String(c.state));
        // Nulls become "--" so that one string shows all three columns: code 0, run 202004 and
        // transfer group 7 read "0/202004/7".
        EXPECT_EQ(scalar(QStringLiteral("select nvl(口振結果コード, '--') || '/' || nvl(to_char(口振処理年月), '--') || '/' || "
                                        "nvl(to_char(口座振替グループＮＯ), '--') from RYOKIN.K請求管理 where ＩＤ番号 like '1*%'")),
                  QLatin1String(c.stored));
    }
}

// TEST_P only defines the test patterns; this line makes them run, once for each engine from
// testEngines.
INSTANTIATE_TEST_SUITE_P(Engines, DeskTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
