// The recipient copy of a claim: stored, read back and deleted, with the public-expense
// slots and the care-plan office read from the masters; on both engines.

#include "ClaimEngineTest.h"

#include "framework/business/CalcRecords.h"
#include "modules/claims/engine/ClaimRunContext.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/engine/SRiyosyaInfo.h"
#include "modules/claims/engine/StatementHeader.h"

#include <gtest/gtest.h>

namespace {

using claimtest::ClaimEngineTest;

// Saves, reads and deletes the recipient row of a claim through TSRiyosyaInfo, and checks what
// that class and fGetJigyosyoJyusyo look up in the BASIC masters. RecipientCopy fills the record
// by hand and sets an April 2024 period; RecipientFromMasters inserts master rows instead, so that
// loading and saving are tested as one path. Several lookups run both alone and with a
// TClaimRunContext, which keeps what was read for later claims, and a statement hook counts the
// reads. Tests that need master rows have to load the BASIC schema first.
class RecipientCopy : public ClaimEngineTest {
protected:
    void SetUp() override
    {
        ClaimEngineTest::SetUp();
        // A skip raised in the base SetUp returns from that function only, so without this check
        // the rest would still run for a skipped test.
        if (IsSkipped())
            return;
        // LoadKohiSlots takes the programmes that overlap these days, so the expected slots
        // further down depend on both dates.
        hoken.StartDate = rtl::encodeDate(2024, 4, 1);
        hoken.EndDate = rtl::encodeDate(2024, 4, 30);
    }

    // A recipient as the calculation library would have loaded it.
    static void fill(TRiyosyaInfo& r)
    {
        // Insurer, insured number and municipality differ from those in hoken (131016 and
        // 0000012345), so a stored row shows which of the two sources the save used.
        r.HokensyaNo = QStringLiteral("131999");
        r.HihokenNo = QStringLiteral("0000077777");
        r.SichosonCD = 131999;
        r.SimeiSei = QStringLiteral("介護");
        r.SimeiMei = QStringLiteral("花子");
        r.SimeiSeiKana = QStringLiteral("ｶｲｺﾞ");
        r.SimeiMeiKana = QStringLiteral("ﾊﾅｺ");
        r.BirthDate = rtl::encodeDate(1935, 7, 7);
        r.Seibetu = QStringLiteral("女");
        r.YokaigoKbnCD = 5;
        r.YukoKikanHajime = rtl::encodeDate(2024, 1, 1);
        r.YukoKikanOwari = rtl::encodeDate(2025, 12, 31);
        r.Kyusoti = QStringLiteral("1");
        r.SyafukuKeigen = true;
        r.GengakuWariai = 0.25;
    }

    // Reads the first row without any filter, so a test has to keep a single row in the table. The
    // columns may be any SQL expression, such as count(*) or nvl(...).
    QString stored(const QString& columns, bool shortStay = false)
    {
        return scalar(QStringLiteral("select ") + columns + QStringLiteral(" from ")
                      + (shortStay ? QStringLiteral("RECEIPT.短＿利用者情報") : QStringLiteral("RECEIPT.利用者情報")));
    }

    TClaimKey claim = claimtest::sampleClaim(1);
};

TEST_P(RecipientCopy, StoredFromTheSelectionAndReadBack)
{
    TSRiyosyaInfo info(hoken);
    fill(info.Riyosya());
    // 31 is the care-plan office and 1 the kind of plan, and both come back from the read. With
    // the last two flags off, the row goes to the regular table under the insurance in hoken, not
    // the record's.
    ASSERT_TRUE(info.fSaveSRiyosyaInfo(query, false, claim, 31, 1, false, false));
    // Codes are translated on the way in: 女 becomes 2, and Kyusoti 1 becomes 2 in 旧措置入所者特例CD.
    // Surname and given name share one column with a space between them, 介護 花子, and the read has
    // to take them apart again.
    EXPECT_EQ(stored(QStringLiteral("被保険者番号 || '/' || 市町村ＣＤ || '/' || 保険者番号 || '/' || 氏名 || '/' || フリガナ"
                                    " || '/' || 性別 || '/' || 旧措置入所者特例CD || '/' || ＩＤ番号")),
              QStringLiteral("0000012345/131016/131016/介護 花子/ｶｲｺﾞ ﾊﾅｺ/2/2/123************"));
    // The database writes this rate as .25, so it is compared as a number. 0.25 is exact in
    // binary, so no tolerance is needed.
    EXPECT_EQ(stored(QStringLiteral("社福軽減率")).toDouble(), 0.25);

    TRiyosyaInfo read;
    int kind = 0, office = 0;
    ASSERT_TRUE(info.fReadSRiyosyaInfo(query, claim, read, kind, office, false));
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(office, 31);
    // These are the stored values, taken from hoken at the save, and no longer the 131999 and
    // 0000077777 set by fill().
    EXPECT_EQ(read.HokensyaNo, QStringLiteral("131016"));
    EXPECT_EQ(read.HihokenNo, QStringLiteral("0000012345"));
    EXPECT_EQ(read.SimeiSei, QStringLiteral("介護"));
    EXPECT_EQ(read.SimeiMei, QStringLiteral("花子"));
    EXPECT_EQ(read.SimeiMeiKana, QStringLiteral("ﾊﾅｺ"));
    EXPECT_EQ(read.BirthDate, rtl::encodeDate(1935, 7, 7));
    EXPECT_EQ(read.Seibetu, QStringLiteral("女"));
    EXPECT_EQ(read.YokaigoKbnCD, 5);
    EXPECT_EQ(read.YukoKikanOwari, rtl::encodeDate(2025, 12, 31));
    // The stored 2 is turned back into 1, so the translation has to be the same in both
    // directions.
    EXPECT_EQ(read.Kyusoti, QStringLiteral("1"));
    EXPECT_TRUE(read.SyafukuKeigen);
    EXPECT_EQ(read.GengakuWariai, 0.25);

    // Written again from what was read (an edit, a copy), the row keeps its reduction rate;
    // a row without one stays without.
    for (const bool reduced : {true, false}) {
        // The update removes the rate for the rest of the test, so the pass with a rate must come
        // first.
        if (!reduced)
            exec(QStringLiteral("update RECEIPT.利用者情報 set 社福軽減率 = null"));
        TSRiyosyaInfo again(hoken);
        // The read returns kind before office, but the save takes office before kind. Both are
        // int, so the compiler would not notice a swap.
        ASSERT_TRUE(again.fReadSRiyosyaInfo(query, claim, again.Riyosya(), kind, office, false));
        ASSERT_TRUE(again.fSaveSRiyosyaInfo(query, true, claim, office, kind, false, true));
        EXPECT_EQ(stored(QStringLiteral("nvl(社福軽減率, -1)")).toDouble(), reduced ? 0.25 : -1.0);
    }

    ASSERT_TRUE(info.fDelSRiyosyaInfo(query, claim, false));
    TRiyosyaInfo none;
    none.HokensyaNo = QStringLiteral("kept");
    // A missing row is no error: the read returns false without a message and leaves the record as
    // it was. A database failure also returns false, so the message is what tells the two apart.
    EXPECT_FALSE(info.fReadSRiyosyaInfo(query, claim, none, kind, office, false));
    EXPECT_EQ(none.HokensyaNo, QStringLiteral("kept"));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(RecipientCopy, TwinTakesTheRecordsInsuranceAndHasNoReductionRate)
{
    TSRiyosyaInfo info(hoken);
    fill(info.Riyosya());
    // These are the opposites of the values in fill(): Kyusoti 2 has to be stored as 1, and 男 as
    // 1.
    info.Riyosya().Kyusoti = QStringLiteral("2");
    info.Riyosya().Seibetu = QStringLiteral("男");
    // This insurer number is not numeric, and the insurer column of the stored row is then null.
    info.Riyosya().HokensyaNo = QStringLiteral("H1319");
    ASSERT_TRUE(info.fSaveSRiyosyaInfo(query, true, claim, 8, 3, true, true));
    // The twin table calls this column 旧措置入所者特例コード, where the regular table has 旧措置入所者特例CD, so one
    // column list cannot serve both.
    EXPECT_EQ(stored(QStringLiteral("被保険者番号 || '/' || 市町村ＣＤ || '/' || nvl(to_char(保険者番号), 'null') || '/' || 性別"
                                    " || '/' || 旧措置入所者特例コード || '/' || 居宅サービス計画作成区分コード || '/' || 居宅介護支援事業所ＣＤ"),
                     true),
              QStringLiteral("0000077777/131999/null/1/1/3/8"));
    // A twin save must write nothing to the regular table.
    EXPECT_EQ(stored(QStringLiteral("count(*)")), QStringLiteral("0"));
    // Read back under the record's own insurance.
    THokenInfo recordHoken = hoken;
    // The read finds its row by the insurance the object was built with. A row saved under the
    // record's own insurance therefore needs a reader built with that insurance; one built with
    // hoken would look for 0000012345.
    recordHoken.HiHokensyaNo = QStringLiteral("0000077777");
    recordHoken.SichosonCD = 131999;
    TSRiyosyaInfo reader(recordHoken);
    TRiyosyaInfo read;
    int kind = 0, office = 0;
    ASSERT_TRUE(reader.fReadSRiyosyaInfo(query, claim, read, kind, office, true));
    EXPECT_EQ(read.Kyusoti, QStringLiteral("2"));
    EXPECT_EQ(read.Seibetu, QStringLiteral("男"));
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(office, 8);
}

TEST_P(RecipientCopy, ReductionRateOnlyWithoutExclusions)
{
    // Pass 0 leaves the reduction in force, 1 and 2 each set one exclusion, and 3 takes
    // SyafukuKeigen itself away. GengakuWariai stays 0.25 throughout, so a stored null comes from
    // the condition and not from an empty rate.
    for (const int exclusion : {0, 1, 2, 3}) {
        SCOPED_TRACE(exclusion);
        TSRiyosyaInfo info(hoken);
        fill(info.Riyosya());
        info.Riyosya().SyafukuKeigen = exclusion != 3;
        info.Riyosya().KaigohiKeigenHitaisyo = exclusion == 1;
        info.Riyosya().KaigohiKeisanKbn = exclusion == 2;
        // Delete-first is on because all passes write the same claim.
        ASSERT_TRUE(info.fSaveSRiyosyaInfo(query, true, claim, 31, 1, false, false));
        EXPECT_EQ(stored(QStringLiteral("nvl(to_char(社福軽減率), 'null')")),
                  exclusion == 0 ? QStringLiteral(".25") : QStringLiteral("null"));
    }
}

TEST_P(RecipientCopy, SecondSaveWithoutDeleteFailsAndSays)
{
    TSRiyosyaInfo info(hoken);
    fill(info.Riyosya());
    ASSERT_TRUE(info.fSaveSRiyosyaInfo(query, false, claim, 31, 1, false, false));
    EXPECT_FALSE(info.fSaveSRiyosyaInfo(query, false, claim, 31, 1, false, false));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("ORA-00001")));
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("利用者情報")));
}

TEST_P(RecipientCopy, PublicExpenseSlotsFromTheMasters)
{
    claimtest::loadSchema(database(), QStringLiteral("BASIC"));
    // 適用終了日 is left out, so these masters have no end.
    const auto master = [&](int cd, const char* hobetu, int priority) {
        exec(QStringLiteral("insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 法別番号, 優先順位)"
                            " values (%1, to_date('2000/04/01', 'yyyy/mm/dd'), '%2', %3)")
                 .arg(cd)
                 .arg(QLatin1String(hobetu))
                 .arg(priority));
    };
    // A null end gives an open programme. The payer goes in without quotes, so the text null
    // becomes an SQL null.
    const auto kohi = [&](int cd, const char* start, const char* end, const char* payer) {
        exec(QStringLiteral("insert into BASIC.利用者公費負担医療等 (ＩＤ番号, 公費負担医療等ＣＤ, 公費開始年月日, 公費終了年月日,"
                            " 公費負担者番号, 公費受給者番号) values ('123', %1, to_date('%2', 'yyyy/mm/dd'), %3, %4, 7654321)")
                 .arg(cd)
                 .arg(QLatin1String(start),
                      end ? QStringLiteral("to_date('%1', 'yyyy/mm/dd')").arg(QLatin1String(end)) : QStringLiteral("null"),
                      QLatin1String(payer)));
    };
    TSRiyosyaInfo info(hoken);
    // Having no programme is a success. An unused slot is marked by law number 0, payer "-1" and
    // start -1, and code that uses the slots has to test for these marks.
    ASSERT_TRUE(info.LoadKohiSlots(query, QStringLiteral("123")));
    EXPECT_EQ(info.KohiHobetuNo, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(info.KohiFutansyaNo[0], QStringLiteral("-1"));
    EXPECT_EQ(info.KohiStart[2], -1);

    master(1, "12", 1);
    master(2, "25", 2);
    master(3, "81", 3);
    kohi(1, "2023/04/01", "2024/03/31", "12000001");  // ended before the period
    kohi(1, "2024/04/01", nullptr, "12000002");       // the current one of law 12
    kohi(1, "2023/10/01", "2024/04/10", "12000003");  // an older one of law 12 still overlapping
    kohi(2, "2024/04/15", nullptr, "null");
    kohi(3, "2024/04/01", nullptr, "81000001");       // another law: not a claim slot
    // A programme of law 25 first in priority whose master no longer applies.
    exec(QStringLiteral("insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 適用終了日, 法別番号, 優先順位)"
                        " values (4, to_date('1990/01/01', 'yyyy/mm/dd'), to_date('1999/12/31', 'yyyy/mm/dd'), '25', 0)"));
    kohi(4, "2024/04/01", nullptr, "25999999");
    // For law 12, payer 12000001 ended the day before the period. 12000002 and 12000003 both
    // overlap April, and the later start wins, 2024/04/01 against 2023/10/01. Law 25 starts on the
    // 15th, and beginning inside the period is enough. Programme 4 would lead with priority 0, but
    // its master ended in 1999, so it neither takes the first slot nor replaces the other law 25
    // entry.
    ASSERT_TRUE(info.LoadKohiSlots(query, QStringLiteral("123")));
    EXPECT_EQ(info.KohiHobetuNo, (std::array<int, 3>{12, 25, 0}));
    // The "-1" in the second slot is a programme without a payer number, the one in the third an
    // unused slot; the law numbers 25 and 0 tell them apart.
    EXPECT_EQ(info.KohiFutansyaNo, (std::array<QString, 3>{"12000002", "-1", "-1"}));
    EXPECT_EQ(info.KohiJukyusyaNo[1], QStringLiteral("7654321"));
    EXPECT_EQ(info.KohiStart[0], rtl::encodeDate(2024, 4, 1));
    // An open end comes back as 0, so a comparison of dates has to treat 0 as no end.
    EXPECT_EQ(info.KohiEnd[0], 0);
    EXPECT_EQ(info.KohiStart[1], rtl::encodeDate(2024, 4, 15));
    EXPECT_TRUE(messages.messages().empty());

    // A run reads the slots of a period once; the next claim of the recipient takes them.
    TClaimRunContext run;
    int statements = 0;
    // The hook holds a reference to a local variable, so it must be taken off before that variable
    // goes out of scope.
    database().setStatementHook([&](const QString&) { ++statements; });
    for (int claim = 0; claim < 2; ++claim) {
        TSRiyosyaInfo kept(hoken);
        ASSERT_TRUE(kept.LoadKohiSlots(query, QStringLiteral("123"), &run));
        EXPECT_EQ(kept.KohiHobetuNo, info.KohiHobetuNo);
        EXPECT_EQ(kept.KohiFutansyaNo, info.KohiFutansyaNo);
        EXPECT_EQ(kept.KohiJukyusyaNo, info.KohiJukyusyaNo);
        EXPECT_EQ(kept.KohiStart, info.KohiStart);
        EXPECT_EQ(kept.KohiEnd, info.KohiEnd);
    }
    database().setStatementHook({});
    EXPECT_EQ(statements, 1);

    // The run's periods and recipients are chosen from one read: each as alone.
    exec(QStringLiteral("insert into BASIC.利用者公費負担医療等 (ＩＤ番号, 公費負担医療等ＣＤ, 公費開始年月日, 公費負担者番号)"
                        " values ('456', 2, to_date('2023/06/01', 'yyyy/mm/dd'), 25000001)"));
    THokenInfo earlier = hoken;
    earlier.StartDate = rtl::encodeDate(2023, 4, 1);
    earlier.EndDate = rtl::encodeDate(2023, 9, 30);
    // A new context is needed, because run was filled before the row for 456 existed.
    TClaimRunContext later;
    int runStatements = 0;
    // Two periods and three recipients make six combinations; 789 has no programme, so empty slots
    // must also match. The load without a context gives the expected values for the one with it.
    for (const THokenInfo* period : {&hoken, &earlier}) {
        for (const QString& id : {QStringLiteral("123"), QStringLiteral("456"), QStringLiteral("789")}) {
            SCOPED_TRACE(id.toStdString() + " from " + QString::number(period->StartDate).toStdString());
            TSRiyosyaInfo alone(*period);
            ASSERT_TRUE(alone.LoadKohiSlots(query, id));
            // The hook is set after the plain load and removed right after the other, so
            // runStatements counts nothing but reads made through the context.
            database().setStatementHook([&](const QString&) { ++runStatements; });
            TSRiyosyaInfo kept(*period);
            ASSERT_TRUE(kept.LoadKohiSlots(query, id, &later));
            database().setStatementHook({});
            EXPECT_EQ(kept.KohiHobetuNo, alone.KohiHobetuNo);
            EXPECT_EQ(kept.KohiFutansyaNo, alone.KohiFutansyaNo);
            EXPECT_EQ(kept.KohiJukyusyaNo, alone.KohiJukyusyaNo);
            EXPECT_EQ(kept.KohiStart, alone.KohiStart);
            EXPECT_EQ(kept.KohiEnd, alone.KohiEnd);
        }
    }
    // Six loads need one statement, so the read made for 123 in April 2024 has to cover the other
    // recipients and the earlier period as well. A read narrowed to one recipient or period would
    // raise this count.
    EXPECT_EQ(runStatements, 1);
    // The earlier period of 123 takes the law-12 programme that ended before April 2024.
    TSRiyosyaInfo before(earlier);
    ASSERT_TRUE(before.LoadKohiSlots(query, QStringLiteral("123"), &later));
    EXPECT_EQ(before.KohiFutansyaNo[0], QStringLiteral("12000001"));
}

TEST_P(RecipientCopy, CarePlanOfficeByForm)
{
    claimtest::loadSchema(database(), QStringLiteral("BASIC"));
    // Each call creates an organisation with its resource code and office, and a stay of recipient
    // 123 there. The form decides which resource code is searched, the month which stays count.
    const auto kikan = [&](int kikanCD, int sigenCD, int jigyosyoCD, const char* start, const char* end) {
        exec(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (%1, %2, %3)")
                 .arg(kikanCD)
                 .arg(sigenCD)
                 .arg(jigyosyoCD));
        exec(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日)"
                            " values ('123', %1, to_date('%2', 'yyyy/mm/dd'), %3)")
                 .arg(kikanCD)
                 .arg(QLatin1String(start),
                      end ? QStringLiteral("to_date('%1', 'yyyy/mm/dd')").arg(QLatin1String(end)) : QStringLiteral("null")));
    };
    kikan(10, 600, 61, "2023/01/01", nullptr);
    kikan(11, 1600, 161, "2022/01/01", "2024/03/31");  // ended before April
    kikan(12, 1600, 162, "2024/04/20", nullptr);
    kikan(13, 2600, 261, "2024/05/01", nullptr);       // starts after April
    TSRiyosyaInfo info(hoken);
    // Form 6 finds resource 600 and office 61. Forms 63 and 1 share resource 1600, where 161 ended
    // on 2024/03/31 and 162 began on 2024/04/20, inside the month. Form 73 looks under 2600, whose
    // stay begins in May, so April gives -1.
    const std::pair<int, int> cases[] = {{6, 61}, {63, 162}, {1, 162}, {73, -1}};
    for (const auto& [yosikiCD, expected] : cases) {
        // Starting from 999 shows that a form without an office gets -1 written and does not keep
        // the old value.
        int office = 999;
        ASSERT_TRUE(info.LoadKeikakuJigyosyo(query, 202404, QStringLiteral("123"), yosikiCD, office));
        EXPECT_EQ(office, expected) << yosikiCD;
    }
    int office = 999;
    ASSERT_TRUE(info.LoadKeikakuJigyosyo(query, 202405, QStringLiteral("123"), 73, office));
    EXPECT_EQ(office, 261);

    // A run reads the offices of the three care-plan resources of a month in one statement
    // and gives every form the office it gets alone.
    TClaimRunContext run;
    int statements = 0;
    database().setStatementHook([&](const QString&) { ++statements; });
    for (const auto& [yosikiCD, expected] : cases) {
        int kept = 999;
        ASSERT_TRUE(info.LoadKeikakuJigyosyo(query, 202404, QStringLiteral("123"), yosikiCD, kept, &run));
        EXPECT_EQ(kept, expected) << yosikiCD;
    }
    EXPECT_EQ(statements, 1);
    // The context keeps offices by month: May was not part of the April read and costs a second
    // statement, so the hook stays on until this has been counted.
    ASSERT_TRUE(info.LoadKeikakuJigyosyo(query, 202405, QStringLiteral("123"), 73, office, &run));
    EXPECT_EQ(office, 261);
    EXPECT_EQ(statements, 2);
    database().setStatementHook({});
}

// The planning office of a care-plan fee: a history at an organisation of a planning provider
// (事業者区分 "1") in force on the last day of the month of the date given (here 2024/06/10).
TEST_P(RecipientCopy, PlanOfficeOnTheMonthsLastDay)
{
    claimtest::loadSchema(database(), QStringLiteral("BASIC"));
    exec(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 事業者区分) values (600, '1')"));
    exec(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 事業者区分) values (110, '2')"));
    // arg() replaces every %1, so office 61 gets number 1370000061, postal code 100-0061 and name
    // 事業所61. Office 99 gets no row, which case F depends on.
    for (int office : {61, 62, 63, 71})
        exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所番号, 郵便番号, 住所１, 住所２, ＴＥＬ)"
                            " values (%1, '事業所%1', '13700000%1', '100-00%1', '住所%1', '番地%1', '03-0000-00%1')")
                 .arg(office));
    // Unlike the lambda of the previous test, this one takes the recipient, so each letter is a
    // separate case with its own organisations.
    const auto stay = [&](const char* id, int kikanCD, int sigenCD, int jigyosyoCD, const char* start, const char* end) {
        exec(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (%1, %2, %3)")
                 .arg(kikanCD)
                 .arg(sigenCD)
                 .arg(jigyosyoCD));
        exec(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日)"
                            " values ('%1', %2, to_date('%3', 'yyyy/mm/dd'), %4)")
                 .arg(QLatin1String(id))
                 .arg(kikanCD)
                 .arg(QLatin1String(start),
                      end ? QStringLiteral("to_date('%1', 'yyyy/mm/dd')").arg(QLatin1String(end)) : QStringLiteral("null")));
    };
    // A: the planning office of the whole month; a newer visit office (provider kind 2); a newer
    // planning office that ends in mid-month.
    stay("A", 20, 600, 61, "2024/01/01", nullptr);
    stay("A", 21, 110, 71, "2024/06/01", nullptr);
    stay("A", 22, 600, 62, "2024/06/05", "2024/06/15");
    // B: only the mid-month one, in force on the date given but not on the month's last day.
    stay("B", 23, 600, 62, "2024/06/05", "2024/06/15");
    // C: a history ending on the month's last day.
    stay("C", 24, 600, 63, "2024/06/20", "2024/06/30");
    // D: the visit office alone.
    stay("D", 25, 110, 71, "2024/01/01", nullptr);
    // E: two planning offices from the same day: the lower institution's.
    stay("E", 27, 600, 62, "2024/06/03", nullptr);
    // Organisation 26 is inserted after 27, so taking the first row inserted would give office 62.
    // The lower organisation code gives 63.
    stay("E", 26, 600, 63, "2024/06/03", nullptr);
    // F: a newer planning history at an office without a master row.
    stay("F", 28, 600, 61, "2024/02/01", nullptr);
    stay("F", 29, 600, 99, "2024/06/01", nullptr);

    // Read for the recipient, and chosen among a run's stays of the month.
    TClaimRunContext run;
    // Both elements of the list need one type, which cannot be deduced from a bare nullptr next to
    // &run, hence the cast.
    for (TClaimRunContext* context : {static_cast<TClaimRunContext*>(nullptr), &run}) {
        SCOPED_TRACE(context == nullptr ? "read" : "the run's");
        // The date given is 2024/06/10, but the day that counts is 2024/06/30. In A, 62 ended on
        // the 15th and 71 has provider kind 2, so the older 61 remains; B has nothing but that 62
        // and gets no office. In C the stay ends on the 30th itself, which still counts. F passes
        // over 99 and falls back to 61.
        const std::pair<const char*, int> cases[] = {{"A", 61}, {"B", -1}, {"C", 63},
                                                      {"D", -1}, {"E", 63}, {"F", 61}};
        for (const auto& [id, expected] : cases) {
            SCOPED_TRACE(id);
            THknRepJigyosya part;
            part.Name = QStringLiteral("前の値");
            // Starts as true so that B and D have to clear it. The call returns true for them as
            // well, since finding no office is not an error.
            bool found = true;
            ASSERT_TRUE(fGetJigyosyoJyusyo(query, part, rtl::encodeDate(2024, 6, 10), QLatin1String(id),
                                           found, context));
            EXPECT_EQ(found, expected != -1);
            if (expected == -1) {
                EXPECT_EQ(part.Name, QStringLiteral("前の値")) << "no office leaves the part as it was";
                continue;
            }
            // The master rows were built from the office code, so one suffix checks every field
            // and would expose values mixed from two offices.
            const QString n = QString::number(expected);
            EXPECT_EQ(part.JigyosyoCD, expected);
            EXPECT_EQ(part.JigyosyoNo, QStringLiteral("13700000") + n);
            EXPECT_EQ(part.JigyosyoNoPrint, QStringLiteral("13700000") + n);
            EXPECT_EQ(part.Name, QStringLiteral("事業所") + n);
            EXPECT_EQ(part.PostalCode, QStringLiteral("100-00") + n);
            EXPECT_EQ(part.Address1, QStringLiteral("住所") + n);
            EXPECT_EQ(part.Address2, QStringLiteral("番地") + n);
            EXPECT_EQ(part.Telephone, QStringLiteral("03-0000-00") + n);
        }
    }
}

TEST_P(RecipientCopy, FailuresAreShown)
{
    // This breaks the first three calls. The two lookups after them fail because this test does
    // not load the BASIC schema, so their tables do not exist either.
    exec(QStringLiteral("drop table RECEIPT.利用者情報"));
    TSRiyosyaInfo info(hoken);
    TRiyosyaInfo read;
    int kind = 0, office = 0;
    EXPECT_FALSE(info.fReadSRiyosyaInfo(query, claim, read, kind, office, false));
    EXPECT_FALSE(info.fDelSRiyosyaInfo(query, claim, false));
    EXPECT_FALSE(info.fSaveSRiyosyaInfo(query, false, claim, 1, 1, false, false));
    EXPECT_FALSE(info.LoadKohiSlots(query, QStringLiteral("123")));
    EXPECT_FALSE(info.LoadKeikakuJigyosyo(query, 202404, QStringLiteral("123"), 1, office));
    const QStringList texts = shownTexts();
    // One message per call, in call order, so texts[4] belongs to LoadKeikakuJigyosyo, which names
    // both tables of its join.
    ASSERT_EQ(texts.size(), 5);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("データの書き込み中")));
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("データの削除中")));
    EXPECT_TRUE(texts[4].contains(QStringLiteral("利用履歴・サービス機関")));
    for (const QString& text : texts)
        EXPECT_TRUE(text.contains(QStringLiteral("ORA-00942"))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, RecipientCopy, db::testing::testEngines(), db::testing::engineTestName);

} // namespace

namespace {

// Provides one recipient in the BASIC masters, so that a test can load the record from the
// database where RecipientCopy fills it by hand.
class RecipientFromMasters : public ClaimEngineTest {
protected:
    void SetUp() override
    {
        ClaimEngineTest::SetUp();
        if (IsSkipped())
            return;
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
        // The rows hang together by ＩＤ番号, by programme code 1 and by organisation code 10;
        // changing one of these in a single row breaks the load. The insurance card carries 131016
        // and 0000012345, the same as hoken.
        for (const char* row : {
                 "insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別, 生年月日)"
                 " values ('123************', '介護', '一郎', 'ｶｲｺﾞ', 'ｲﾁﾛｳ', '1', to_date('1938/03/04', 'yyyy/mm/dd'))",
                 "insert into BASIC.要介護認定情報VIEW (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 認定状況, 申請種別ＣＤ,"
                 " 二次要介護区分ＣＤ, 有効期間開始, 有効期間終了, 実質有効開始日, 訪問通所限度基準額)"
                 " values ('123************', 1, to_date('2024/01/01', 'yyyy/mm/dd'), '0', 1, 5,"
                 " to_date('2024/01/01', 'yyyy/mm/dd'), to_date('2025/12/31', 'yyyy/mm/dd'),"
                 " to_date('2024/01/01', 'yyyy/mm/dd'), 27048)",
                 "insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日, 市町村ＣＤ, 被保険者番号, 被保険者資格区分)"
                 " values ('123************', to_date('2024/01/01', 'yyyy/mm/dd'), 131016, '0000012345', '1')",
                 "insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 法別番号, 優先順位)"
                 " values (1, to_date('2000/04/01', 'yyyy/mm/dd'), '12', 1)",
                 "insert into BASIC.利用者公費負担医療等 (ＩＤ番号, 公費負担医療等ＣＤ, 公費開始年月日, 公費負担者番号,"
                 " 公費受給者番号) values ('123************', 1, to_date('2024/02/01', 'yyyy/mm/dd'), 12131016, 1234567)",
                 "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (10, 1600, 31)",
                 "insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日)"
                 " values ('123************', 10, to_date('2024/01/01', 'yyyy/mm/dd'))",
             })
            exec(QString::fromUtf8(row));
    }
};

TEST_P(RecipientFromMasters, LoadedForTheMonthAndStored)
{
    // The period start is still unset here. The load has to work from the month 202404, and the
    // reference date comes out as its first day, 2024/04/01.
    hoken.StartDate = -1;
    hoken.EndDate = rtl::encodeDate(2024, 4, 30);
    TSRiyosyaInfo info(hoken);
    int office = 0;
    // One call fills the record, the public-expense slots and the office. Office 31 belongs to
    // resource 1600, the one searched for form 1.
    ASSERT_TRUE(info.fLoadSRiyosyaInfo(query, 202404, QStringLiteral("123************"), office, 1))
        << shownTexts().join(u'\n').toStdString();
    EXPECT_EQ(office, 31);
    EXPECT_EQ(info.Riyosya().KijyunDate, rtl::encodeDate(2024, 4, 1));
    EXPECT_EQ(info.KohiHobetuNo[0], 12);
    EXPECT_EQ(info.KohiFutansyaNo[0], QStringLiteral("12131016"));

    // The start is set before the save, which then stores the record loaded above without any
    // change by hand.
    hoken.StartDate = rtl::encodeDate(2024, 4, 1);
    ASSERT_TRUE(info.fSaveSRiyosyaInfo(query, true, claimtest::sampleClaim(1), office, 1, false, false))
        << shownTexts().join(u'\n').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select 氏名 || '/' || フリガナ || '/' || 性別 || '/' || 被保険者番号 || '/' || 要介護状態区分コード"
                                    " || '/' || to_char(生年月日, 'yyyymmdd') from RECEIPT.利用者情報")),
              QStringLiteral("介護 一郎/ｶｲｺﾞ ｲﾁﾛｳ/1/0000012345/%1/19380304").arg(info.Riyosya().YokaigoKbnCD));
    // The comparison above takes the care level from the loaded record, so a 0 on both sides would
    // pass it; this line requires that a level was really loaded.
    EXPECT_GT(info.Riyosya().YokaigoKbnCD, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, RecipientFromMasters, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
