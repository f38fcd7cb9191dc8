// The care-plan fee claim: saved, loaded back, checked and deleted; on both engines.

#include "ClaimEngineTest.h"

#include "modules/claims/engine/KyotakuKikkInfo.h"
#include "modules/claims/engine/RiyosyaErrLog.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using claimtest::ClaimEngineTest;

// Builds a claim without faults, saves it in its own transaction and turns claims and log rows
// into text that can be compared. The tests change one point of that claim at a time, so a
// different result can be traced to the change.
class CarePlanFee : public ClaimEngineTest {
protected:
    // A claim that passes every check, with two lines.
    void fill(TKyotakuKikkInfo& claim)
    {
        claim.KohiFutansyaNo = QStringLiteral("12131016");
        claim.KohiJukyusyaNo = QStringLiteral("1234567");
        claim.TodokedeDate = rtl::encodeDate(2024, 3, 15);
        claim.ServiceCode = QStringLiteral("431111");
        claim.Tensu = 1086;
        claim.Kingaku = 11598;
        // The lines are added with SeqNo 2 before SeqNo 1 on purpose: a load that sorted by SeqNo
        // instead of keeping the list order would then show up in the comparison.
        for (const auto& [seq, komoku, tanisu, kaisu, name] :
             {std::tuple{2, "1111", "1086", "1", "居宅介護支援Ⅰ１"}, std::tuple{1, "4001", "300", "1", "初回加算"}}) {
            auto line = std::make_unique<TKyotakuMeisai>();
            line->SeqNo = seq;
            line->ServiceSyurui = QStringLiteral("43");
            line->ServiceKomoku = QLatin1String(komoku);
            line->Tanisu = QLatin1String(tanisu);
            line->Kaisu = QLatin1String(kaisu);
            line->ServiceTanisu = QLatin1String(tanisu);
            line->Tekiyo = QStringLiteral("摘要") + QString::number(seq);
            // The name contains Japanese text and has to be decoded as UTF-8; the codes and
            // figures beside it are plain ASCII, for which Latin-1 is enough.
            line->ServiceName = QString::fromUtf8(name);
            line->HokensyaNo = QStringLiteral("131016");
            claim.Meisai.push_back(std::move(line));
        }
    }

    // Runs the work in a transaction of its own, committed when it succeeds.
    bool inTransaction(const std::function<bool()>& work)
    {
        // The result of the work decides the end of the transaction: false rolls back whatever it
        // had written so far. The result is passed on so that the caller sees the failure too.
        database().startTransaction();
        const bool done = work();
        if (done)
            database().commit();
        else
            database().rollback();
        return done;
    }

    // Saves with delete first and with fixed values for staff (55), remarks and care manager,
    // which the round-trip test expects in the loaded header. The status is handed back by
    // reference, apart from the returned success.
    bool save(TKyotakuKikkInfo& claim, int& status, const TClaimKey& key)
    {
        TRiyosyaErrLog log(hoken);
        return inTransaction([&] {
            return claim.fSaveKyotakuKikk(query, true, key, log, status, 55, QStringLiteral("備考"),
                                          QStringLiteral("13000001"));
        });
    }

    // The claim's error log rows: code and item.
    QStringList logRows()
    {
        // Uses a query of its own, so the fixture's query is left alone. Sorting by code and then
        // branch gives a fixed order, and a row reads like "5001|1|点数".
        db::Query select(database());
        select.setSql(QStringLiteral("select エラー番号, 枝番, エラー内容 from RECEIPT.利用者エラーログ"
                                     " order by エラー番号, 枝番"));
        select.open();
        QStringList rows;
        for (; !select.eof(); select.next())
            rows << select.field(0).asText() + u'|' + select.field(1).asText() + u'|' + select.field(2).asText();
        return rows;
    }

    // Puts the header fields and then each line, in list order, into one string, so a single
    // comparison covers the whole claim and also notices a missing or moved line. A field left out
    // here is not compared, so a new one has to be added.
    static QString describe(const TKyotakuKikkInfo& c)
    {
        QStringList v{c.KohiFutansyaNo, c.KohiJukyusyaNo, QString::number(c.TodokedeDate), c.ServiceCode,
                      QString::number(c.Tensu), QString::number(c.Kingaku), c.CareManagerNo, c.Tekiyo,
                      QString::number(c.StaffCD)};
        for (const auto& l : c.Meisai)
            v << QStringList{QString::number(l->SeqNo), l->ServiceSyurui, l->ServiceKomoku, l->Tanisu, l->Kaisu,
                             l->ServiceTanisu, l->Tekiyo, l->ServiceName, l->HokensyaNo}
                     .join(u'/');
        return v.join(u'|');
    }

    // Form 6 by default, for the claim that the tests load again as submission month 202405,
    // service month 202404, office 7 and recipient "123". Tests needing another form or month make
    // their own key.
    TClaimKey key = claimtest::sampleClaim(6);
};

TEST_P(CarePlanFee, ASavedClaimLoadsBackFieldByField)
{
    TKyotakuKikkInfo saved(hoken);
    fill(saved);
    int status = 0;
    // The work opens and ends its own transaction, so a failure at any of its statements must
    // leave nothing of the save behind. The status and rows checked below come from the run that
    // finally succeeds.
    const int failures = db::testing::expectAtomic(database(), [&] { return save(saved, status, key); });
    EXPECT_EQ(failures, 4);  // the two deletes, the header and one insert of both lines
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(logRows().isEmpty());
    // Each failed run showed its failure once.
    EXPECT_EQ(messages.messages().size(), 4u);
    // Empties the messages of the failed runs, so that the last check of this test speaks for the
    // load alone.
    messages.clear();

    TKyotakuKikkInfo loaded(hoken);
    loaded.Meisai.push_back(std::make_unique<TKyotakuMeisai>());  // freed by the load
    ASSERT_TRUE(loaded.fLoadKyotakuKikk(query, 202405, 202404, 7, QStringLiteral("123")));
    // The header takes the save's staff, remarks and care manager; the lines keep their order.
    saved.StaffCD = 55;
    saved.Tekiyo = QStringLiteral("備考");
    saved.CareManagerNo = QStringLiteral("13000001");
    EXPECT_EQ(describe(loaded), describe(saved));
    EXPECT_EQ(scalar(QStringLiteral("select 様式ＣＤ from RECEIPT.居宅SVC計画費情報")), QStringLiteral("6"));
    // The position in the list is stored apart from SEQNO: the line with SeqNo 1 was added second,
    // so it has 順位 2. The load can restore the order from it.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.居宅SVC計画費情報明細 where 順位 = 2 and SEQNO = 1")),
              QStringLiteral("1"));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(CarePlanFee, SavingAgainWithDeleteFirstReplacesTheClaim)
{
    TKyotakuKikkInfo first(hoken);
    fill(first);
    int status = 0;
    ASSERT_TRUE(save(first, status, key));
    // One line fewer is the telling case: if the old rows weren't deleted, the dropped line would
    // still be counted and the result would be 2. The changed units show the same for the header.
    first.Meisai.pop_back();
    first.Tensu = 1200;
    ASSERT_TRUE(save(first, status, key));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.居宅SVC計画費情報明細")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("select 点数 from RECEIPT.居宅SVC計画費情報")), QStringLiteral("1200"));
}

struct NotificationCase {
    int yosikiCD;
    rtl::TDateTime date;
    const char* stored;
};

TEST_P(CarePlanFee, ANotificationDateOfZeroIsWrittenByTheForm)
{
    // With a date of 0, form 72 stores 1 April 2006, while forms 6 and 73 store 1 April 2000. A
    // real date is stored unchanged, as the last case shows for form 72.
    const NotificationCase cases[] = {
        {72, 0, "2006/04/01"},
        {6, 0, "2000/04/01"},
        {73, 0, "2000/04/01"},
        {72, rtl::encodeDate(2024, 3, 15), "2024/03/15"},
    };
    for (const NotificationCase& c : cases) {
        SCOPED_TRACE(c.yosikiCD);
        TKyotakuKikkInfo claim(hoken);
        fill(claim);
        claim.TodokedeDate = c.date;
        int status = 0;
        // The select below has no condition, so it relies on each save deleting the claim of the
        // round before, even though that one had another form.
        ASSERT_TRUE(save(claim, status, claimtest::sampleClaim(c.yosikiCD)));
        EXPECT_EQ(scalar(QStringLiteral("select to_char(届出年月日, 'yyyy/mm/dd') from RECEIPT.居宅SVC計画費情報")),
                  QLatin1String(c.stored));
        // The written date is no finding of the check: only the field itself counts.
        EXPECT_EQ(status, c.date > 0 ? 1 : 2);
    }
}

// One change to a claim without faults and the log rows it must cause, in the order logRows
// returns them. An empty list means that the check finds nothing.
struct CheckCase {
    const char* name;
    std::function<void(TKyotakuKikkInfo&)> change;
    QStringList logged;  // code|branch|item
};

TEST_P(CarePlanFee, TheCheckLogsEachFaultyField)
{
    // A missing value is logged under 5001 and a public expense number made of zeros, whatever its
    // length, under 8001; "-1" and an empty number count as no public expense. Branches count from
    // 1 within each code, so the last case has 5001 with branches 1 and 2 and 8001 again with
    // branch 1. An amount below 0 is treated like 0.
    const std::vector<CheckCase> cases = {
        {"all set", [](TKyotakuKikkInfo&) {}, {}},
        {"no public expense", [](TKyotakuKikkInfo& c) { c.KohiFutansyaNo = c.KohiJukyusyaNo = QStringLiteral("-1"); }, {}},
        {"empty public numbers", [](TKyotakuKikkInfo& c) { c.KohiFutansyaNo = c.KohiJukyusyaNo = QString(); }, {}},
        {"payer number of zeros", [](TKyotakuKikkInfo& c) { c.KohiFutansyaNo = QStringLiteral("00000000"); },
         {QStringLiteral("8001|1|公費負担者番号")}},
        {"recipient number of zeros", [](TKyotakuKikkInfo& c) { c.KohiJukyusyaNo = QStringLiteral("0"); },
         {QStringLiteral("8001|1|公費受給者番号")}},
        {"no notification date", [](TKyotakuKikkInfo& c) { c.TodokedeDate = 0; },
         {QStringLiteral("5001|1|届出年月日")}},
        {"no service code", [](TKyotakuKikkInfo& c) { c.ServiceCode.clear(); },
         {QStringLiteral("5001|1|サービスコード")}},
        {"no units", [](TKyotakuKikkInfo& c) { c.Tensu = 0; }, {QStringLiteral("5001|1|点数")}},
        {"no amount (no unit price)", [](TKyotakuKikkInfo& c) { c.Kingaku = 0; },
         {QStringLiteral("5001|1|請求金額")}},
        // Every finding of one check stays logged.
        {"several faults",
         [](TKyotakuKikkInfo& c) {
             c.KohiFutansyaNo = QStringLiteral("0000");
             c.ServiceCode.clear();
             c.Kingaku = -5;
         },
         {QStringLiteral("5001|1|サービスコード"), QStringLiteral("5001|2|請求金額"),
          QStringLiteral("8001|1|公費負担者番号")}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the log table, so it is emptied to keep findings of the case before out
        // of the comparison.
        exec(QStringLiteral("delete from RECEIPT.利用者エラーログ"));
        // A finding of an earlier check of the claim is replaced.
        exec(QStringLiteral("insert into RECEIPT.利用者エラーログ values (202405, 202404, 7, 131016, '123************',"
                            " '0000012345', 6, 9001, 1, 'old')"));
        TKyotakuKikkInfo claim(hoken);
        fill(claim);
        c.change(claim);
        TRiyosyaErrLog log(hoken);
        int status = 0;
        // Findings don't make the check return false: true means that it ran, and the status tells
        // 1 for no finding from 2 for at least one.
        ASSERT_TRUE(claim.fChkKyotakuKikk(query, log, key, false, status));
        EXPECT_EQ(status, c.logged.isEmpty() ? 1 : 2);
        // The old row 9001 gives way only when the check logs something. A check without findings
        // leaves it in place, so those cases expect it unchanged.
        const QStringList expected = c.logged.isEmpty() ? QStringList{QStringLiteral("9001|1|old")} : c.logged;
        EXPECT_EQ(logRows(), expected);
    }
}

TEST_P(CarePlanFee, DeletingRemovesOnlyTheClaimsRows)
{
    TKyotakuKikkInfo claim(hoken);
    fill(claim);
    int status = 0;
    ASSERT_TRUE(save(claim, status, key));
    // The same claim under the service month before, so the two differ in TeikyoYM alone and a
    // delete that ignored this month would remove both.
    TClaimKey other = key;
    other.TeikyoYM = 202403;
    ASSERT_TRUE(save(claim, status, other));
    const int failures = db::testing::expectAtomic(database(), [&] {
        return inTransaction([&] { return claim.fDelKyotakuKikk(query, 202405, 202404, 7, QStringLiteral("123")); });
    });
    // One failure point for each table the delete works on, the header and the lines. The
    // transaction around it keeps a claim from losing just one of the two.
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.居宅SVC計画費情報")), QStringLiteral("1"));
    // The two lines left are those of the 202403 claim; the deleted claim had two of its own.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.居宅SVC計画費情報明細")), QStringLiteral("2"));
    TKyotakuKikkInfo loaded(hoken);
    EXPECT_FALSE(loaded.fLoadKyotakuKikk(query, 202405, 202404, 7, QStringLiteral("123")));
    EXPECT_TRUE(loaded.fLoadKyotakuKikk(query, 202405, 202403, 7, QStringLiteral("123")));
}

TEST_P(CarePlanFee, TheClaimOfAnotherInsuranceIsNotLoaded)
{
    TKyotakuKikkInfo claim(hoken);
    fill(claim);
    int status = 0;
    ASSERT_TRUE(save(claim, status, key));
    // The number changes after the save, so the stored row still carries the old one. Months,
    // office and recipient all match, and the insured number alone keeps the claim from being
    // loaded.
    hoken.HiHokensyaNo = QStringLiteral("0000099999");
    TKyotakuKikkInfo loaded(hoken);
    EXPECT_FALSE(loaded.fLoadKyotakuKikk(query, 202405, 202404, 7, QStringLiteral("123")));
    EXPECT_TRUE(loaded.Meisai.empty());
}

TEST_P(CarePlanFee, AReadFailureIsShownAndAnsweredWithFalse)
{
    // The header table stays, and no claim has been saved. The load must therefore reach the lines
    // table even without a matching header, and report its absence instead of answering as for an
    // unknown claim.
    exec(QStringLiteral("drop table RECEIPT.居宅SVC計画費情報明細"));
    TKyotakuKikkInfo loaded(hoken);
    EXPECT_FALSE(loaded.fLoadKyotakuKikk(query, 202405, 202404, 7, QStringLiteral("123")));
    // Stops the test here if no message arrived, as lastMessage below needs one. The count of one
    // also shows that the failure is reported a single time.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("ORA-00942")));
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("居宅SVC計画費情報明細")));
}

// Both engines must give the same results, down to the ORA-00942 text expected in the read failure
// test.
INSTANTIATE_TEST_SUITE_P(Engines, CarePlanFee, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
