// A month run that reads its recipients together must give every recipient-month exactly what
// loading the recipients one by one gives: the recipient's record, and the month calculated
// from it, field by field. Run on every recipient-month of the demonstration database (and of
// a recipient added to it whose certifications, rates and public expenses change in the
// month), on both engines.

#include "calc/CareCalc.h"
#include "calc/RecipientLoader.h"
#include "calc/tests/MasterFixture.h"
#include "calc/tests/RecordText.h"
#include "calc/tests/TestSupport.h"

#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"
#include "platform/ui/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace {

using calctest::day;
using calctest::stored;

// 9000001: a certification in force from 2005 (pair 7), a second of the same pair from
// 2024-06-10 and a third of another pair from 2024-12-15; board limits, a restriction, a
// reduction, a public expense, a burden stage, a setting, a social-welfare reduction and
// planned units. 9000002: a recipient without a certification.
const char* const ExtraRows[] = {
    "insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 性別, 旧措置給付率, 特別食加算)"
    " values ('9000001********', '試験', '太郎', '2', null, 'x')",
    "insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 性別) values ('9000002********', '試験', '次郎', '1')",
    "insert into BASIC.要介護認定情報VIEW (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 認定状況, 申請種別ＣＤ,"
    " 二次要介護区分ＣＤ, 有効期間開始, 有効期間終了, 実質有効開始日, 訪問通所限度基準額, ペアフラグ, 外部委託上限額)"
    " values ('9000001********', 1, to_date('2005/03/20'), '0', 1, 3, to_date('2005/04/01'),"
    " to_date('2030/03/31'), to_date('2005/04/01'), 16765, 7, 1000)",
    "insert into BASIC.要介護認定情報VIEW (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 認定状況, 申請種別ＣＤ,"
    " 二次要介護区分ＣＤ, 有効期間開始, 有効期間終了, 実質有効開始日, 訪問通所限度基準額, ペアフラグ, 外部委託上限額)"
    " values ('9000001********', 2, to_date('2024/06/05'), '1', 3, 4, to_date('2024/06/10'),"
    " null, to_date('2024/06/10'), 19705, 7, 2000)",
    "insert into BASIC.要介護認定情報VIEW (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 認定状況, 申請種別ＣＤ,"
    " 二次要介護区分ＣＤ, 有効期間開始, 有効期間終了, 実質有効開始日, 訪問通所限度基準額, ペアフラグ, 外部委託上限額)"
    " values ('9000001********', 3, to_date('2024/12/01'), '0', 2, 5, to_date('2024/12/15'),"
    " null, to_date('2024/12/15'), 27048, 8, 3000)",
    "insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日, 市町村ＣＤ, 被保険者番号, 被保険者資格区分)"
    " values ('9000001********', to_date('2024/06/05'), 1, '0000099999', '2')",
    "insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日, 市町村ＣＤ, 被保険者番号, 被保険者資格区分)"
    " values ('9000001********', to_date('2005/03/20'), 1, '0000099999', '1')",
    "insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日, 市町村ＣＤ, 被保険者番号, 被保険者資格区分)"
    " values ('9000001********', to_date('2024/12/01'), 1, '0000099998', '1')",
    "insert into BASIC.審査会指定SVC種類 (ＩＤ番号, ＳＥＱＮＯ, 社会資源ＣＤ, 支給限度額)"
    " values ('9000001********', 2, 110, 5000)",
    "insert into BASIC.審査会指定SVC種類 (ＩＤ番号, ＳＥＱＮＯ, 社会資源ＣＤ, 支給限度額)"
    " values ('9000001********', 2, 300, 4000)",
    "insert into BASIC.利用者減免給付 (ＩＤ番号, 減免開始年月日, 減免終了年月日, 減免給付率)"
    " values ('9000001********', to_date('2024/06/10'), to_date('2024/06/20'), 70)",
    "insert into BASIC.給付制限 (ＩＤ番号, 制限開始年月日, 制限終了年月日, 給付制限率, 給付制限内容)"
    " values ('9000001********', to_date('2024/06/21'), null, 60, '保険料滞納')",
    "insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 公費負担医療等名称, 法別番号, 優先順位)"
    " values (12, to_date('2000/04/01'), '生活保護', '12', 1)",
    "insert into BASIC.利用者公費負担医療等 (ＩＤ番号, 公費負担医療等ＣＤ, 公費開始年月日, 公費終了年月日,"
    " 公費受給者番号, 公費負担者番号, 公費給付率, 条件１, 利用者本人負担額)"
    " values ('9000001********', 12, to_date('2024/07/15'), null, 1234567, 12139998, 100, 'A', 0)",
    "insert into BASIC.特入介護サービス費等 (ＩＤ番号, 適用年月日, 有効期限, 利用者負担段階ＣＤ)"
    " values ('9000001********', to_date('2024/06/11'), null, '3')",
    "insert into BASIC.RK利用者算定情報 (利用者ID, 社会資源ID, サービス機関ID, 算定項目ID, 適用開始日, 適用終了日)"
    " values ('9000001********', 110, 101, 10, to_date('2024/06/11'), null)",
    "insert into BASIC.社会福祉利用負担軽減 (ＩＤ番号, 適用年月日, 有効期限, 減額割合, 確認番号, 介護費軽減非対象, 介護費計算区分)"
    " values ('9000001********', to_date('2005/01/01'), null, 25, 'K-1', '2', '1')",
    "insert into BASIC.計画単位数 (ＩＤ番号, 提供年月, 事業所ＣＤ, 社会資源ＣＤ, 計画単位数)"
    " values ('9000001********', 202406, 1, 110, 12000)",
};

const char* const Recipients[] = {"0000001", "0000002", "0000003", "9000001", "9000002"};

// A month of visit care (at 101 and 301), day service with bathing and a few days of short
// stay with transport: lines of every resource the demonstration offices serve.
TOwnedList<TTimeData> monthLines(rtl::TDateTime month)
{
    TOwnedList<TTimeData> lines;
    const auto add = [&](int sigen, int kind, int kikan, int dayOfMonth, const char* start, const char* end,
                         const QStringList& items) {
        const rtl::TDateTime date = month + dayOfMonth - 1;
        lines.push_back(calctest::makeLine(sigen, kind, kikan, date, QString::fromLatin1(start),
                                           QString::fromLatin1(end), items));
        lines.back()->SyukeiTaisyo = 1;
    };
    for (int dayOfMonth : {2, 9, 16, 23})
        add(110, 10, 101, dayOfMonth, "09:00", "10:00", {QStringLiteral("10")});
    for (int dayOfMonth : {5, 19})
        add(110, 20, 301, dayOfMonth, "10:00", "11:00", {});
    for (int dayOfMonth : {3, 10, 17, 24})
        add(300, 10, 102, dayOfMonth, "09:30", "16:45", {QStringLiteral("20")});
    for (int dayOfMonth = 12; dayOfMonth <= 14; ++dayOfMonth)
        add(320, 20, 202, dayOfMonth, "00:00", "00:00", {QStringLiteral("30")});
    return lines;
}

// What a recipient-month gives: whether the load and the calculation succeeded, and every
// field of the record, the lines and the summary.
struct MonthResult {
    bool loaded = false;
    bool calculated = false;
    QStringList recipient;
    QStringList lines;
    QStringList summary;
};

MonthResult calculate(TRiyosyaInfo& riyosya, bool loaded, TMasterInfo& master, rtl::TDateTime month)
{
    MonthResult result;
    result.loaded = loaded;
    result.recipient = calctest::recordText(riyosya);
    if (!loaded)
        return result;
    TOwnedList<TTimeData> lines = monthLines(month);
    TSyukeiInfo summary;
    result.calculated = fCalcSantei(riyosya, master, &summary, lines, month);
    result.lines = calctest::recordText(lines);
    result.summary = calctest::recordText(summary);
    return result;
}

// A load's outcome and every field of the record it filled.
using RecipientLoadResultText = std::pair<bool, QStringList>;

RecipientLoadResultText loadText(bool loaded, const TRiyosyaInfo& riyosya)
{
    return {loaded, calctest::recordText(riyosya)};
}

class RecipientMonthBatchOnDemo : public ::testing::TestWithParam<db::EngineKind> {
protected:
    static void TearDownTestSuite() { made.clear(); }

    void SetUp() override
    {
        std::unique_ptr<calctest::DemonstrationDatabase>& demonstration = made[GetParam()];
        if (!demonstration) {
            demonstration = std::make_unique<calctest::DemonstrationDatabase>(GetParam());
            if (demonstration->unavailableReason().isEmpty() && demonstration->creationError().isEmpty()) {
                db::Query insert(demonstration->database());
                for (const char* row : ExtraRows) {
                    insert.setSql(QString::fromUtf8(row));
                    insert.execute();
                }
            }
        }
        if (!demonstration->unavailableReason().isEmpty())
            GTEST_SKIP() << qPrintable(demonstration->unavailableReason());
        ASSERT_TRUE(demonstration->creationError().isEmpty()) << qPrintable(demonstration->creationError());
        database = &demonstration->database();
        query = std::make_unique<db::Query>(*database);
        db::Query second(*database);
        ASSERT_TRUE(fGetMasterInfo(*query, second, master));
    }

    static QStringList recipientIDs()
    {
        QStringList ids;
        for (const char* id : Recipients)
            ids << stored(id);
        return ids;
    }

    static inline std::map<db::EngineKind, std::unique_ptr<calctest::DemonstrationDatabase>> made;
    db::Database* database = nullptr;
    std::unique_ptr<db::Query> query;
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
    TMasterInfo master;
};

// How a read found its recipients' rows: by the range of their IDs or by their list.
enum class ReadKind { Range, List, Mixed };

ReadKind readKind(const QStringList& texts)
{
    int range = 0;
    int list = 0;
    for (const QString& text : texts) {
        range += text.contains(QLatin1String(" between :Low and :High")) && !text.contains(QLatin1String("from dual")) ? 1 : 0;
        list += text.contains(QLatin1String(" in (:R0")) ? 1 : 0;
    }
    return list == 0 && range > 0 ? ReadKind::Range : range == 0 && list > 0 ? ReadKind::List : ReadKind::Mixed;
}

TEST_P(RecipientMonthBatchOnDemo, EveryRecipientMonthIsTheSameReadTogetherAsOneByOne)
{
    // The demonstration's recipients and the two added ones, scattered over the IDs, are read by
    // their list; the two added ones, next to each other, by their range.
    const std::pair<QStringList, ReadKind> batches[] = {{recipientIDs(), ReadKind::List},
                                                        {{stored("9000001"), stored("9000002")}, ReadKind::Range}};
    int loadedMonths = 0;
    for (const auto& [ids, kind] : batches) {
    for (int year = 2022; year <= 2026; ++year) {
        for (int monthOfYear = 1; monthOfYear <= 12; ++monthOfYear) {
            const rtl::TDateTime month = day(year, monthOfYear, 1);
            ASSERT_TRUE(fGetSigenTukiSanteiList(*query, master, month));
            for (int sigenCD : {0, 410}) {
                carecalc::RecipientMonthBatch batch(*query, month, sigenCD);
                QStringList texts;
                database->setStatementHook([&](const QString& sql) { texts << sql; });
                const bool read = batch.read(ids);
                database->setStatementHook({});
                ASSERT_TRUE(read);
                ASSERT_EQ(readKind(texts), kind);
                for (const QString& id : ids) {
                    SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2 resource %3").arg(id).arg(rtl::toMonthKey(month)).arg(sigenCD)));
                    TRiyosyaInfo alone;
                    alone.NinteiSeqNo = -1;
                    const bool aloneLoaded = fGetRiyosyaInfo(*query, id, alone, month, 0, sigenCD);
                    const MonthResult expected = calculate(alone, aloneLoaded, master, month);

                    TRiyosyaInfo together;
                    together.NinteiSeqNo = -1;
                    const qint64 statementsBefore = database->executedStatements();
                    const bool togetherLoaded = batch.load(id, together);
                    // The rows were read: filling the record runs no statement.
                    EXPECT_EQ(database->executedStatements(), statementsBefore);
                    const MonthResult actual = calculate(together, togetherLoaded, master, month);

                    ASSERT_EQ(actual.loaded, expected.loaded);
                    EXPECT_EQ(actual.calculated, expected.calculated);
                    EXPECT_EQ(actual.recipient, expected.recipient);
                    EXPECT_EQ(actual.lines, expected.lines);
                    EXPECT_EQ(actual.summary, expected.summary);
                    if (expected.loaded && sigenCD == 0)
                        ++loadedMonths;
                }
            }
        }
    }
    }
    // 0000001 from 2024-04 to 2026-03, 0000002 from 2023-07 to 2025-06, 0000003 from 2022-10
    // to 2025-09, 9000001 every month (in both reads): the comparison covered them all.
    EXPECT_EQ(loadedMonths, 24 + 24 + 36 + 60 + 60);
    EXPECT_TRUE(messages.messages().empty());
}

// A record of a period of the caller's, a resource and a reference date of the caller's: what
// the rows hold is served from them, the rest is loaded on its own; either way the record is
// what loading it alone gives.
TEST_P(RecipientMonthBatchOnDemo, APeriodResourceOrDateOfTheCallersGivesWhatLoadingAloneGives)
{
    const rtl::TDateTime june = day(2024, 6, 1);
    carecalc::RecipientMonthBatch batch(*query, june, 0);
    ASSERT_TRUE(batch.read({stored("0000001"), stored("9000001"), stored("9000002")}));
    struct Case {
        const char* id;
        int seqNo;
        rtl::TDateTime from, to;
        rtl::TDateTime kijun;
        int sigenCD;
        bool fromRows;
    };
    // 9000001 changes certification on 06-10 (seq 1, then seq 2); 0000002 is not in the read.
    const Case cases[] = {
        {"9000001", -2, day(2024, 6, 12), day(2024, 6, 30), june, 0, true},
        {"9000001", -2, day(2024, 6, 1), day(2024, 6, 5), june, 0, true},
        {"9000001", -2, day(2024, 6, 1), day(2024, 6, 30), june, 410, true},
        {"9000001", -1, 0, 0, june, 410, true},
        {"0000001", -2, day(2024, 6, 1), day(2024, 6, 30), june, 110, true},
        {"9000002", -2, day(2024, 6, 1), day(2024, 6, 30), june, 0, true},
        {"9000001", -2, day(2024, 5, 20), day(2024, 6, 5), june, 0, false},
        {"9000001", -2, day(2024, 6, 25), day(2024, 7, 5), june, 0, false},
        {"9000001", -1, 0, 0, day(2024, 6, 12), 0, false},
        {"0000002", -2, day(2024, 6, 12), day(2024, 6, 30), june, 0, false},
        {"0000002", -1, 0, 0, june, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 seq %2 %3-%4 kijun %5 resource %6")
                                    .arg(QString::fromLatin1(c.id)).arg(c.seqNo).arg(rtl::toDayKey(c.from))
                                    .arg(rtl::toDayKey(c.to)).arg(rtl::toDayKey(c.kijun)).arg(c.sigenCD)));
        TRiyosyaInfo alone;
        alone.NinteiSeqNo = c.seqNo;
        alone.TaisyoFrom = c.from;
        alone.TaisyoTo = c.to;
        const bool aloneLoaded = fGetRiyosyaInfo(*query, stored(c.id), alone, c.kijun, 0, c.sigenCD);
        TRiyosyaInfo together;
        together.NinteiSeqNo = c.seqNo;
        together.TaisyoFrom = c.from;
        together.TaisyoTo = c.to;
        EXPECT_EQ(batch.serves(stored(c.id), together, c.kijun), c.fromRows);
        const qint64 before = database->executedStatements();
        EXPECT_EQ(batch.load(stored(c.id), together, c.kijun, c.sigenCD), aloneLoaded);
        EXPECT_EQ(database->executedStatements() == before, c.fromRows);
        EXPECT_EQ(calctest::recordText(together), calctest::recordText(alone));
        // Through the run's read-ahead, or on the caller's query without one.
        const carecalc::RecipientMonthBatch* const readAheads[] = {&batch, nullptr};
        for (const carecalc::RecipientMonthBatch* readAhead : readAheads) {
            TRiyosyaInfo loaded;
            loaded.NinteiSeqNo = c.seqNo;
            loaded.TaisyoFrom = c.from;
            loaded.TaisyoTo = c.to;
            EXPECT_EQ(carecalc::loadRecipient(readAhead, *query, stored(c.id), loaded, c.kijun, c.sigenCD), aloneLoaded);
            EXPECT_EQ(calctest::recordText(loaded), calctest::recordText(alone));
        }
    }
    // The two periods of 9000001 chose its two certifications.
    TRiyosyaInfo early;
    early.NinteiSeqNo = -2;
    early.TaisyoFrom = day(2024, 6, 1);
    early.TaisyoTo = day(2024, 6, 5);
    ASSERT_TRUE(batch.load(stored("9000001"), early, june, 0));
    TRiyosyaInfo late;
    late.NinteiSeqNo = -2;
    late.TaisyoFrom = day(2024, 6, 12);
    late.TaisyoTo = day(2024, 6, 30);
    ASSERT_TRUE(batch.load(stored("9000001"), late, june, 0));
    EXPECT_EQ(early.NinteiSeqNo, 1);
    EXPECT_EQ(late.NinteiSeqNo, 2);
    EXPECT_TRUE(messages.messages().empty());
}

// The loads of a month sharing the month's master rows give every recipient what loading it
// alone gives, field by field, and read the masters once: after the first load each runs only
// the recipient's own statements.
TEST_P(RecipientMonthBatchOnDemo, EveryRecipientMonthIsTheSameWithTheMonthsMastersAsWithout)
{
    int sharedLoads = 0;
    for (int year = 2023; year <= 2025; ++year) {
        for (int monthOfYear = 1; monthOfYear <= 12; ++monthOfYear) {
            const rtl::TDateTime month = day(year, monthOfYear, 1);
            ASSERT_TRUE(fGetSigenTukiSanteiList(*query, master, month));
            carecalc::RecipientMonthMasters masters(month);
            bool first = true;
            for (int sigenCD : {0, 410}) {
                for (const QString& id : recipientIDs()) {
                    SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2 resource %3").arg(id).arg(rtl::toMonthKey(month)).arg(sigenCD)));
                    TRiyosyaInfo alone;
                    alone.NinteiSeqNo = -1;
                    qint64 before = database->executedStatements();
                    const bool aloneLoaded = fGetRiyosyaInfo(*query, id, alone, month, 0, sigenCD);
                    const qint64 aloneStatements = database->executedStatements() - before;

                    TRiyosyaInfo shared;
                    shared.NinteiSeqNo = -1;
                    before = database->executedStatements();
                    EXPECT_EQ(carecalc::loadRecipient(nullptr, *query, id, shared, month, sigenCD, &masters), aloneLoaded);
                    const qint64 sharedStatements = database->executedStatements() - before;
                    EXPECT_EQ(calctest::recordText(shared), calctest::recordText(alone));
                    // A recipient loaded whole reads the month's items, their limits, the
                    // level names, its municipality and the system row on its own.
                    if (!first && aloneLoaded) {
                        EXPECT_EQ(aloneStatements - sharedStatements, 5);
                        ++sharedLoads;
                    }
                    first = first && !aloneLoaded;
                }
            }
        }
    }
    EXPECT_GT(sharedLoads, 100);
    EXPECT_TRUE(messages.messages().empty());
}

// A period of the caller's takes the month's masters too; a load of another reference date
// reads its own, as loading alone does.
TEST_P(RecipientMonthBatchOnDemo, TheMonthsMastersServeTheirOwnReferenceDateOnly)
{
    const rtl::TDateTime june = day(2024, 6, 1);
    carecalc::RecipientMonthMasters masters(june);
    struct Case {
        const char* id;
        int seqNo;
        rtl::TDateTime from, to, kijun;
        bool shared;
    };
    const Case cases[] = {
        {"9000001", -1, 0, 0, june, true},
        {"9000001", -2, day(2024, 6, 1), day(2024, 6, 5), june, true},
        {"9000001", -2, day(2024, 6, 12), day(2024, 6, 30), june, true},
        {"9000001", -1, 0, 0, day(2024, 6, 12), false},
        {"0000001", -1, 0, 0, day(2024, 7, 1), false},
        {"0000001", -1, 0, 0, june, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 seq %2 kijun %3").arg(QString::fromLatin1(c.id)).arg(c.seqNo)
                                    .arg(rtl::toDayKey(c.kijun))));
        const auto prepared = [&c] {
            auto riyosya = std::make_unique<TRiyosyaInfo>();
            riyosya->NinteiSeqNo = c.seqNo;
            riyosya->TaisyoFrom = c.from;
            riyosya->TaisyoTo = c.to;
            return riyosya;
        };
        EXPECT_EQ(masters.serves(c.kijun), c.shared);
        const auto alone = prepared();
        qint64 before = database->executedStatements();
        const bool aloneLoaded = fGetRiyosyaInfo(*query, stored(c.id), *alone, c.kijun, 0, 0);
        const qint64 aloneStatements = database->executedStatements() - before;
        // Read once, so that the count below is that of a load with the masters at hand.
        const auto warm = prepared();
        carecalc::loadRecipient(nullptr, *query, stored(c.id), *warm, c.kijun, 0, &masters);
        const auto shared = prepared();
        before = database->executedStatements();
        EXPECT_EQ(carecalc::loadRecipient(nullptr, *query, stored(c.id), *shared, c.kijun, 0, &masters), aloneLoaded);
        EXPECT_EQ(database->executedStatements() - before < aloneStatements, c.shared);
        EXPECT_EQ(calctest::recordText(*shared), calctest::recordText(*alone));
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(RecipientMonthBatchOnDemo, TheReadTakesTheSameStatementsForOneRecipientOrMany)
{
    const rtl::TDateTime june = day(2024, 6, 1);
    carecalc::RecipientMonthBatch batch(*query, june, 0);
    qint64 before = database->executedStatements();
    ASSERT_TRUE(batch.read({stored("0000001")}));
    const qint64 forOne = database->executedStatements() - before;
    before = database->executedStatements();
    ASSERT_TRUE(batch.read(recipientIDs()));  // by their list
    EXPECT_EQ(database->executedStatements() - before, forOne);
    before = database->executedStatements();
    ASSERT_TRUE(batch.read({stored("9000001"), stored("9000002")}));  // by their range
    EXPECT_EQ(database->executedStatements() - before, forOne);
    // The system row and the recipients in the range, then one statement a table (June 2024
    // reads the social-welfare reductions; the address exceptions are off).
    EXPECT_EQ(forOne, 1 + 17);
}

// A read by the range of the IDs also finds the rows of recipients inside it that were not
// listed: those are left out, and their loads run on their own.
TEST_P(RecipientMonthBatchOnDemo, ARecipientInsideTheRangeButNotListedIsLoadedOnItsOwn)
{
    const rtl::TDateTime june = day(2024, 6, 1);
    carecalc::RecipientMonthBatch batch(*query, june, 0);
    // 9000001 lies between the two listed; 8999999 has no rows at all.
    const QStringList ids = {stored("8999999"), stored("9000002")};
    QStringList texts;
    database->setStatementHook([&](const QString& sql) { texts << sql; });
    const bool read = batch.read(ids);
    database->setStatementHook({});
    ASSERT_TRUE(read);
    ASSERT_EQ(readKind(texts), ReadKind::Range);
    for (const char* id : {"8999999", "9000001", "9000002"}) {
        SCOPED_TRACE(id);
        const bool listed = ids.contains(stored(id));
        TRiyosyaInfo alone;
        alone.NinteiSeqNo = -1;
        const RecipientLoadResultText expected = loadText(fGetRiyosyaInfo(*query, stored(id), alone, june, 0, 0), alone);
        TRiyosyaInfo together;
        together.NinteiSeqNo = -1;
        EXPECT_EQ(batch.serves(stored(id), together, june), listed);
        const qint64 before = database->executedStatements();
        const RecipientLoadResultText actual = loadText(batch.load(stored(id), together), together);
        EXPECT_EQ(database->executedStatements() == before, listed);
        EXPECT_EQ(actual, expected);
    }
    EXPECT_TRUE(messages.messages().empty());
}

// Recipients scattered over the IDs are read by their list, however few the rows between;
// a run of them by their range, even with a few unlisted ones among them.
TEST_P(RecipientMonthBatchOnDemo, TheRangeIsReadOnlyWhileFewUnlistedRecipientsLieInIt)
{
    db::Query insert(*database);
    const auto addRecipient = [&](const QByteArray& AID) {
        insert.setSql(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 性別) values (:ID, '範囲', '試験', '1')"));
        insert.parameter(QStringLiteral("ID")).setText(stored(AID.constData()));
        insert.execute();
    };
    database->startTransaction();
    for (int number = 9100001; number <= 9100010; ++number)
        addRecipient(QByteArray::number(number));
    const auto kindOf = [&](const QList<int>& numbers) {
        QStringList ids;
        for (int number : numbers)
            ids << stored(QByteArray::number(number).constData());
        carecalc::RecipientMonthBatch batch(*query, day(2024, 6, 1), 0);
        QStringList texts;
        database->setStatementHook([&](const QString& sql) { texts << sql; });
        const bool read = batch.read(ids);
        database->setStatementHook({});
        EXPECT_TRUE(read);
        return readKind(texts);
    };
    // Eight listed of ten: two unlisted are a quarter more.
    EXPECT_EQ(kindOf({9100001, 9100002, 9100003, 9100004, 9100006, 9100007, 9100009, 9100010}), ReadKind::Range);
    // Seven listed of ten: three unlisted are more than a quarter.
    EXPECT_EQ(kindOf({9100001, 9100002, 9100003, 9100004, 9100006, 9100007, 9100010}), ReadKind::List);
    EXPECT_EQ(kindOf({9100001, 9100010}), ReadKind::List);
    // IDs without a recipient count for nothing in the range.
    EXPECT_EQ(kindOf({9099990, 9100001, 9100002, 9100003}), ReadKind::Range);
    // IDs that a database's collation may order otherwise than their bytes (a letter, a
    // hyphen) are listed, however close they lie.
    for (const QString& odd : {QStringLiteral("910000A"), QStringLiteral("9100-01")}) {
        SCOPED_TRACE(odd.toStdString());
        addRecipient(odd.toLatin1());
        carecalc::RecipientMonthBatch batch(*query, day(2024, 6, 1), 0);
        QStringList texts;
        database->setStatementHook([&](const QString& sql) { texts << sql; });
        // The ten and the odd one: the range would hold no other recipient.
        QStringList ids{stored(odd.toLatin1().constData())};
        for (int number = 9100001; number <= 9100010; ++number)
            ids << stored(QByteArray::number(number).constData());
        EXPECT_TRUE(batch.read(ids));
        database->setStatementHook({});
        EXPECT_EQ(readKind(texts), ReadKind::List);
    }
    database->rollback();
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(RecipientMonthBatchOnDemo, ReadsOfAsManyRecipientsRunTheSameStatementTexts)
{
    // Texts that differ from read to read are translated and prepared again each time.
    const auto idsFrom = [](int first) {
        QStringList ids;
        for (int number = first; number < first + 60; ++number)
            ids << stored(QString::number(number).rightJustified(7, QLatin1Char('0')).toUtf8().constData());
        return ids;
    };
    carecalc::RecipientMonthBatch batch(*query, day(2024, 6, 1), 0);
    batch.readPlansToo();
    QStringList texts;
    database->setStatementHook([&](const QString& sql) { texts << sql; });
    ASSERT_TRUE(batch.read(idsFrom(1)));
    const QStringList first = texts;
    texts.clear();
    ASSERT_TRUE(batch.read(idsFrom(5000)));
    database->setStatementHook({});
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(texts, first);
}

TEST_P(RecipientMonthBatchOnDemo, AnEmptyReadReadsNothingAndATooLongOneIsRefused)
{
    const rtl::TDateTime june = day(2024, 6, 1);
    carecalc::RecipientMonthBatch batch(*query, june, 0);
    const qint64 before = database->executedStatements();
    ASSERT_TRUE(batch.read({}));
    EXPECT_EQ(database->executedStatements(), before);
    TRiyosyaInfo riyosya;
    riyosya.NinteiSeqNo = -1;
    EXPECT_TRUE(batch.load(stored("0000001"), riyosya));  // on its own
    EXPECT_EQ(riyosya.YokaigoKbnCD, 4);

    QStringList many;
    for (int index = 0; index <= carecalc::RecipientMonthBatch::MaxRecipients; ++index)
        many << stored(qPrintable(QString::number(8000000 + index)));
    EXPECT_THROW(batch.read(many), std::invalid_argument);
    many.removeLast();
    many << many.front();  // the same recipient twice counts once
    EXPECT_TRUE(batch.read(many));
    EXPECT_TRUE(messages.messages().empty());
}

// The calculation settings alone: from the rows read when they hold the recipient for the
// month (any day of it), read in their own statements otherwise; either way what reading
// them alone gives, replacing what the record held.
TEST_P(RecipientMonthBatchOnDemo, TheSettingsAloneComeFromTheRowsReadForTheirMonth)
{
    carecalc::RecipientMonthBatch batch(*query, day(2024, 6, 1), 0);
    ASSERT_TRUE(batch.read({stored("0000001"), stored("9000001")}));
    struct Case {
        const char* id;
        rtl::TDateTime kijun;
        bool fromRows;
    };
    // 0000002 is not in the read; 9000001's setting begins on 2024-06-11.
    const Case cases[] = {
        {"9000001", day(2024, 6, 1), true},  {"9000001", day(2024, 6, 20), true},
        {"0000001", day(2024, 6, 30), true}, {"9000001", day(2024, 7, 1), false},
        {"0000002", day(2024, 6, 1), false},
    };
    int withSettings = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 kijun %2").arg(QString::fromLatin1(c.id)).arg(rtl::toDayKey(c.kijun))));
        TRiyosyaInfo alone;
        ASSERT_TRUE(carecalc::loadCalculationSettings(*query, stored(c.id), alone, c.kijun));
        withSettings += alone.SeikyuInfoList.empty() ? 0 : 1;

        TRiyosyaInfo together;
        together.SeikyuInfoList.push_back(std::make_unique<TSeikyuInfo>());
        const qint64 before = database->executedStatements();
        EXPECT_EQ(batch.loadSettings(stored(c.id), together, c.kijun), c.fromRows);
        EXPECT_EQ(database->executedStatements(), before);
        if (c.fromRows) {
            EXPECT_EQ(calctest::recordText(together), calctest::recordText(alone));
        }

        TRiyosyaInfo loaded;
        loaded.SeikyuInfoList.push_back(std::make_unique<TSeikyuInfo>());
        const qint64 beforeLoad = database->executedStatements();
        ASSERT_TRUE(carecalc::loadCalculationSettings(&batch, *query, stored(c.id), loaded, c.kijun));
        EXPECT_EQ(database->executedStatements() - beforeLoad, c.fromRows ? 0 : 3);
        EXPECT_EQ(calctest::recordText(loaded), calctest::recordText(alone));
    }
    // The comparison saw settings, not only empty lists.
    EXPECT_GE(withSettings, 2);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(RecipientMonthBatchOnDemo, ADatabaseErrorOfTheReadIsShownWithItsTable)
{
    db::Query drop(*database);
    database->startTransaction();
    drop.setSql(QStringLiteral("drop table BASIC.計画単位数"));
    drop.execute();
    carecalc::RecipientMonthBatch batch(*query, day(2024, 6, 1), 0);
    const bool read = batch.read(recipientIDs());
    database->rollback();
    EXPECT_FALSE(read);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("計画単位数")));
}

TEST_P(RecipientMonthBatchOnDemo, TheSystemTableSaysInUseOrNotAndNothingAfterAFailedRead)
{
    db::Query insert(*database);
    database->startTransaction();
    insert.setSql(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (9901, 1)"));
    insert.execute();
    EXPECT_EQ(fExistsSystemInfo(*query, 9901, 1), std::optional<bool>(true));
    EXPECT_EQ(fExistsSystemInfo(*query, 9901, 2), std::optional<bool>(false));
    EXPECT_TRUE(messages.messages().empty());
    std::optional<bool> failed = true;
    {
        db::testing::FaultInjector fault(*database, 1);
        failed = fExistsSystemInfo(*query, 9901, 1);
        EXPECT_TRUE(fault.fired());
    }
    database->rollback();
    EXPECT_EQ(failed, std::nullopt) << "a failed read is neither in use nor not in use";
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("データベースエラー")));
}

INSTANTIATE_TEST_SUITE_P(Engines, RecipientMonthBatchOnDemo, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
