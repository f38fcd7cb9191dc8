// The service periods, planned units and certificates of a month a claim is built from; on
// both engines.

#include "ClaimEngineTest.h"

#include "modules/claims/engine/ServicePeriods.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using claimtest::ClaimEngineTest;

rtl::TDateTime d(int y, int m, int day)
{
    return rtl::encodeDate(y, m, day);
}

// Both helpers work on the fixed recipient P1, so a test varies just the dates, insurer, number
// and application kind. A test that needs a second recipient inserts its rows itself.
class ServicePeriods : public ClaimEngineTest {
protected:
    void SetUp() override
    {
        ClaimEngineTest::SetUp();
        // A skip raised in the base SetUp leaves just that function, so without this check the
        // schema would be loaded on an engine that is not there.
        if (IsSkipped())
            return;
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
        // Certificates store the municipality code, and these master rows pair it with an insurer
        // number. Both are the same figure here, so code 131024 is expected back as the text
        // "131024".
        exec(QStringLiteral("insert into BASIC.市町村マスタ (市町村ＣＤ, 保険者番号, 市町村名) values (131016, 131016, '千代田区')"));
        exec(QStringLiteral("insert into BASIC.市町村マスタ (市町村ＣＤ, 保険者番号, 市町村名) values (131024, 131024, '中央区')"));
    }

    // A certificate issued on `issued` with its certification of that issue date.
    void certificate(int seq, const QString& issued, int sichoson, const QString& hihoken, int kind,
                     const QString& validFrom, const QString& validTo = QString())
    {
        // The issue date goes into this row and the certification row alike; together with the
        // recipient id it ties the two.
        exec(QStringLiteral("insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日, 市町村ＣＤ, 被保険者番号)"
                            " values ('P1', to_date('%1', 'yyyy/mm/dd'), %2, '%3')")
                 .arg(issued).arg(sichoson).arg(hihoken));
        // The last marker stands outside quotes because an open end must arrive as a bare null. A
        // given end is formatted first, so '2024/04/15' is inserted as a complete to_date call.
        exec(QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 申請種別ＣＤ, 有効期間開始, 有効期間終了)"
                            " values ('P1', %1, to_date('%2', 'yyyy/mm/dd'), %3, to_date('%4', 'yyyy/mm/dd'), %5)")
                 .arg(seq)
                 .arg(issued)
                 .arg(kind)
                 .arg(validFrom)
                 .arg(validTo.isEmpty() ? QStringLiteral("null")
                                        : QStringLiteral("to_date('%1', 'yyyy/mm/dd')").arg(validTo)));
    }

    // Drops the boolean result; tests that check it call fGetHokensyoList themselves.
    std::vector<TListRiyoSya> certificates(int yyyymm = 202404)
    {
        std::vector<TListRiyoSya> list;
        fGetHokensyoList(query, yyyymm, QStringLiteral("P1"), list);
        return list;
    }
};

TEST_P(ServicePeriods, InsurerChangedMidMonthGivesTwoEntries)
{
    // The second certificate is issued on the 10th but valid from the 16th, so the expected change
    // of insurer on the 16th shows that kind 1 counts from its validity and not from its issue.
    certificate(1, QStringLiteral("2023/10/01"), 131016, QStringLiteral("0000000001"), 1, QStringLiteral("2023/10/01"),
                QStringLiteral("2024/04/15"));
    certificate(2, QStringLiteral("2024/04/10"), 131024, QStringLiteral("0000000002"), 1, QStringLiteral("2024/04/16"));
    const auto list = certificates();
    ASSERT_EQ(list.size(), 2u);
    // The newest certificate comes first. Periods are cut to the month: the open end becomes 30
    // April, and the start of October 2023 becomes 1 April.
    EXPECT_EQ(list[0].HihokenNo, QStringLiteral("0000000002"));
    EXPECT_EQ(list[0].SichosonCD, 131024);
    EXPECT_EQ(list[0].HokensyaNo, QStringLiteral("131024"));
    EXPECT_EQ(list[0].YukoStart, d(2024, 4, 16));
    EXPECT_EQ(list[0].YukoEnd, d(2024, 4, 30));
    EXPECT_EQ(list[1].HihokenNo, QStringLiteral("0000000001"));
    EXPECT_EQ(list[1].YukoStart, d(2024, 4, 1));
    EXPECT_EQ(list[1].YukoEnd, d(2024, 4, 15));

    rtl::TDateTime from = 0, to = 0;
    ASSERT_TRUE(fFindHokensyoKikan(list, 131016, QStringLiteral("0000000001"), from, to));
    EXPECT_EQ(from, d(2024, 4, 1));
    EXPECT_EQ(to, d(2024, 4, 15));
    // Municipality and insured number must match the same entry; here each belongs to a different
    // one. A miss also overwrites the dates left by the previous call with -1.
    EXPECT_FALSE(fFindHokensyoKikan(list, 131024, QStringLiteral("0000000001"), from, to));
    EXPECT_EQ(from, -1);
    EXPECT_EQ(to, -1);
}

TEST_P(ServicePeriods, RenewalOfTheSameCertificateMergesIntoOneEntry)
{
    certificate(1, QStringLiteral("2023/10/01"), 131016, QStringLiteral("0000000001"), 1, QStringLiteral("2023/10/01"),
                QStringLiteral("2024/04/09"));
    // The first period ends on the 9th and this one starts on the 10th, with the same municipality
    // and number, so the two join into 1 to 30 April.
    certificate(2, QStringLiteral("2024/04/05"), 131016, QStringLiteral("0000000001"), 2, QStringLiteral("2024/04/10"));
    const auto list = certificates();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].YukoStart, d(2024, 4, 1));
    EXPECT_EQ(list[0].YukoEnd, d(2024, 4, 30));
}

TEST_P(ServicePeriods, ChangeApplicationsCountFromTheirIssueAndLaterOnesAreIgnored)
{
    // Left open-ended, so the end of 19 April expected below can come only from the later
    // certificate.
    certificate(1, QStringLiteral("2023/10/01"), 131016, QStringLiteral("0000000001"), 1, QStringLiteral("2023/10/01"));
    // Issued after the month: ignored.
    certificate(2, QStringLiteral("2024/05/02"), 131024, QStringLiteral("0000000009"), 6, QStringLiteral("2024/04/01"));
    EXPECT_EQ(certificates().size(), 1u);
    // Issued within the month: counts from its issue date although valid from the 1st.
    certificate(3, QStringLiteral("2024/04/20"), 131024, QStringLiteral("0000000002"), 6, QStringLiteral("2024/04/01"));
    const auto list = certificates();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].HihokenNo, QStringLiteral("0000000002"));
    EXPECT_EQ(list[0].YukoStart, d(2024, 4, 20));
    // The older entry is cut to the day before the new one starts on the 20th, so no day of the
    // month belongs to two insurers.
    EXPECT_EQ(list[1].YukoEnd, d(2024, 4, 19));
}

TEST_P(ServicePeriods, NoCertificateInTheMonth)
{
    // Ends on the last day before the month, the closest a certificate can come without counting.
    certificate(1, QStringLiteral("2023/10/01"), 131016, QStringLiteral("0000000001"), 1, QStringLiteral("2023/10/01"),
                QStringLiteral("2024/03/31"));
    std::vector<TListRiyoSya> list;
    EXPECT_FALSE(fGetHokensyoList(query, 202404, QStringLiteral("P1"), list));
    EXPECT_TRUE(list.empty());
    // Starting from 0 shows that the lookup itself writes the -1, even for an empty list.
    rtl::TDateTime from = 0, to = 0;
    EXPECT_FALSE(fFindHokensyoKikan(list, 131016, QStringLiteral("0000000001"), from, to));
    EXPECT_EQ(from, -1);
    EXPECT_EQ(to, -1);
}

TEST_P(ServicePeriods, AFailedCertificateReadIsAnErrorAndNotAMonthWithoutCertificate)
{
    certificate(1, QStringLiteral("2023/10/01"), 131016, QStringLiteral("0000000001"), 1, QStringLiteral("2023/10/01"));
    std::vector<TListRiyoSya> list;
    {
        // The block ends the injector's life before the read is repeated below. fired() confirms
        // that the error came from the injected fault.
        db::testing::FaultInjector fault(database(), 1);
        EXPECT_THROW(fGetHokensyoList(query, 202404, QStringLiteral("P1"), list), db::EngineError);
        EXPECT_TRUE(fault.fired());
    }
    EXPECT_TRUE(list.empty());
    // The query is usable again, and the month has its certificate.
    EXPECT_TRUE(fGetHokensyoList(query, 202404, QStringLiteral("P1"), list));
    EXPECT_EQ(list.size(), 1u);
}

TEST_P(ServicePeriods, PlannedUnitsSavedLoadedAndRemoved)
{
    // Office, resource, recipient and service month identify the row; KeikakuTen is the value and
    // may be absent.
    TZBKeikakuTen plan;
    plan.JigyosyoCD = 7;
    plan.SigenCD = 110;
    plan.RiyosyaID = QStringLiteral("P1");
    plan.TeikyoYM = 202404;
    plan.KeikakuTen = 1234;
    ASSERT_TRUE(plan.SaveToDB(query));
    plan.KeikakuTen = 1500;
    ASSERT_TRUE(plan.SaveToDB(query));  // replaces, no duplicate key
    TZBKeikakuTen read = plan;
    // Cleared first, so that 1500 must come from the table and not from the copy.
    read.KeikakuTen.reset();
    ASSERT_TRUE(read.LoadFromDB(query));
    EXPECT_EQ(read.KeikakuTen, 1500);

    // No row exists for resource 130, yet the load returns true and leaves 42 in place. A true
    // result therefore does not mean that a row was found.
    TZBKeikakuTen other = plan;
    other.SigenCD = 130;
    other.KeikakuTen = 42;
    ASSERT_TRUE(other.LoadFromDB(query));
    EXPECT_EQ(other.KeikakuTen, 42) << "no row keeps the previous value";

    // Saving without a value removes the row instead of storing a null.
    plan.KeikakuTen.reset();
    ASSERT_TRUE(plan.SaveToDB(query));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from BASIC.計画単位数")), QStringLiteral("0"));
}

TEST_P(ServicePeriods, PeriodsOverlappingTheMonth)
{
    // The end date is passed as a whole SQL expression, so a period can be open-ended.
    const QString insert = QStringLiteral(
        "insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日)"
        " values ('%1', %2, to_date('%3', 'yyyy/mm/dd'), %4)");
    exec(insert.arg(QStringLiteral("P1")).arg(101).arg(QStringLiteral("2024/01/01")).arg(QStringLiteral("null")));
    exec(insert.arg(QStringLiteral("P1")).arg(102).arg(QStringLiteral("2024/01/01"))
             .arg(QStringLiteral("to_date('2024/03/31', 'yyyy/mm/dd')")));
    exec(insert.arg(QStringLiteral("P1")).arg(103).arg(QStringLiteral("2024/04/30"))
             .arg(QStringLiteral("to_date('2024/05/31', 'yyyy/mm/dd')")));
    exec(insert.arg(QStringLiteral("P2")).arg(101).arg(QStringLiteral("2024/04/10")).arg(QStringLiteral("null")));

    TZRRiyosyaKikanListView view;
    view.LoadFromDB(query, QStringLiteral("P1"), 202404);
    // Institution 101 has no end and 103 touches the month on its last day; 102 ended the day
    // before the month began.
    ASSERT_EQ(view.RiyosyaKikanList.size(), 2u);
    const rtl::TDateTime april = d(2024, 4, 15);
    EXPECT_TRUE(fChkRiyoKikan(view, 101, QStringLiteral("P1"), april));
    // The period of 103 starts on 30 April, yet asking for 15 April succeeds: it is enough that
    // the period touches the month of the date. 1 June fails because the period ended on 31 May.
    EXPECT_TRUE(fChkRiyoKikan(view, 103, QStringLiteral("P1"), april));
    EXPECT_FALSE(fChkRiyoKikan(view, 102, QStringLiteral("P1"), april));
    // The view was loaded for P1, so the row of P2 is not in it although it covers the date.
    EXPECT_FALSE(fChkRiyoKikan(view, 101, QStringLiteral("P2"), april));
    EXPECT_FALSE(fChkRiyoKikan(view, 103, QStringLiteral("P1"), d(2024, 6, 1)));

    // An empty id loads every recipient. Three entries and not five show that a load replaces what
    // the view held before.
    view.LoadFromDB(query, QString(), 202404);
    EXPECT_EQ(view.RiyosyaKikanList.size(), 3u);
    EXPECT_TRUE(fChkRiyoKikan(view, 101, QStringLiteral("P2"), april));
}

INSTANTIATE_TEST_SUITE_P(Engines, ServicePeriods, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
