/*
 * Saves, loads and copies one month's two priority lists and checks the rows and lists that
 * result. The database tests share one demonstration database for the whole suite, and each works
 * in a transaction that TearDown rolls back. The kind passed to the load and save calls picks the
 * table: 2 the plain one, 0 the simulation's, while fLoadYusenListJ reads a third. The last two
 * tests need no demonstration data: one copies lists in memory, the other runs against a database
 * without tables.
 */
#include "calc/PriorityLists.h"
#include "calc/tests/TestSupport.h"

#include "platform/db/ConnectionParameters.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

// The allocation priorities of one recipient's month in the demonstration database.

namespace {

// Juni and Tanka get values a fresh entry does not have, so a test can tell whether they were
// stored, renumbered or dropped.
void addYusen(TOwnedList<TYusen>& list, int kikanCD)
{
    auto entry = std::make_unique<TYusen>();
    entry->KikanCD = kikanCD;
    entry->Juni = 9;
    entry->Tanka = 1140;
    list.push_back(std::move(entry));
}

// Keeps the list's order, so comparing the result checks the priority order as well as the
// agencies.
QList<int> agencies(const TOwnedList<TYusen>& list)
{
    QList<int> codes;
    for (const auto& entry : list)
        codes << entry->KikanCD;
    return codes;
}

// The recipient is 8000002 in June 2024 unless a test changes riyosya. Helper statements run on
// the same database object as the calls under test, so they see its uncommitted rows.
class PriorityLists : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        demo = std::make_unique<calctest::DemonstrationDatabase>(db::EngineKind::SQLite);
        creationError = demo->creationError();
        if (!creationError.isEmpty())
            return;
        database = &demo->database();
    }

    static void TearDownTestSuite()
    {
        // The pointer refers into demo, so it is cleared before demo is destroyed.
        database = nullptr;
        demo.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(creationError.isEmpty()) << qPrintable(creationError);
        database->startTransaction();
        query = std::make_unique<db::Query>(*database);
        riyosya.RiyosyaID = QStringLiteral("8000002");
        riyosya.KijyunDate = rtl::encodeDate(2024, 6, 1);
    }

    void TearDown() override
    {
        // The query goes before the rollback, so no statement of the test is still held when its
        // transaction ends.
        query.reset();
        database->rollback();
    }

    // One line per stored row, in the order year, month, service category, priority, agency: "2024
    // 6 1 2 101" is agency 101, second in category 1 for June 2024. There is no filter on the
    // month, so a row written to a wrong month would show too. The stored ID is the recipient's
    // seven characters filled up to fifteen with asterisks.
    QStringList rows(const QString& table)
    {
        db::Query read(*database);
        read.setSql(QStringLiteral("select 管理年, 管理月, サービス区分ＣＤ, 優先順位, サービス機関ＣＤ from ") + table
                    + QStringLiteral(" where ＩＤ番号 = '8000002********' order by サービス区分ＣＤ, 優先順位"));
        read.open();
        QStringList result;
        for (; !read.eof(); read.next()) {
            QStringList row;
            for (const char* column : {"管理年", "管理月", "サービス区分ＣＤ", "優先順位", "サービス機関ＣＤ"})
                row << read.field(QString::fromUtf8(column)).asText();
            result << row.join(QLatin1Char(' '));
        }
        return result;
    }

    void execute(const QString& sql)
    {
        db::Query statement(*database);
        statement.setSql(sql);
        statement.execute();
    }

    static std::unique_ptr<calctest::DemonstrationDatabase> demo;
    static db::Database* database;
    static QString creationError;

    // guard is built from messages, so messages must be declared first: members are built in
    // declaration order and destroyed in reverse.
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
    std::unique_ptr<db::Query> query;
    TRiyosyaInfo riyosya;
};

std::unique_ptr<calctest::DemonstrationDatabase> PriorityLists::demo;
db::Database* PriorityLists::database = nullptr;
QString PriorityLists::creationError;

TEST_F(PriorityLists, AnOverLimitMonthStoresBothListsInOrderAndLoadsThemBack)
{
    TSyukeiInfo summary;
    // A non-zero excess is what makes the save write the lists; the agencies are deliberately not
    // in ascending order.
    summary.HSyukei.ChokaTanisu = 120;
    addYusen(summary.YusenList, 103);
    addYusen(summary.YusenList, 101);
    addYusen(summary.YusenList, 102);
    addYusen(summary.TYusenList, 202);
    ASSERT_TRUE(fSaveYusenList(*query, riyosya, summary, 2, 0));
    // The stored priority is the position in the list, counted from 1 for each category, and not
    // the entry's Juni, which is 9 throughout. YusenList is category 1, TYusenList category 2.
    EXPECT_EQ(rows(QStringLiteral("HOMECARE.割振優先順位")),
              (QStringList{"2024 6 1 1 103", "2024 6 1 2 101", "2024 6 1 3 102", "2024 6 2 1 202"}));
    EXPECT_TRUE(rows(QStringLiteral("HOMECARE.割振優先順位シミュ")).isEmpty());

    TSyukeiInfo loaded;
    // Loading replaces what the list held, so 999 must not survive.
    addYusen(loaded.YusenList, 999);
    ASSERT_TRUE(fLoadYusenList(*query, riyosya, loaded, 2, 0));
    EXPECT_EQ(agencies(loaded.YusenList), (QList<int>{103, 101, 102}));
    EXPECT_EQ(agencies(loaded.TYusenList), (QList<int>{202}));
    // Only the agency comes back from the table; Juni 9 and Tanka 1140 are not restored.
    for (const auto& entry : loaded.YusenList) {
        EXPECT_EQ(entry->Juni, 0);
        EXPECT_EQ(entry->Tanka, 0);
    }

    // The simulation keeps lists of its own.
    TSyukeiInfo simulation;
    ASSERT_TRUE(fLoadYusenList(*query, riyosya, simulation, 0, 0));
    EXPECT_TRUE(simulation.YusenList.empty());
    EXPECT_TRUE(simulation.TYusenList.empty());
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(PriorityLists, AMonthWithinItsLimitsStoresNoPriorities)
{
    TSyukeiInfo over;
    // An excess over a per-type limit is enough by itself; ChokaTanisu keeps its default here.
    over.HSyukei.SyuruiChoka = 5;
    addYusen(over.YusenList, 101);
    ASSERT_TRUE(fSaveYusenList(*query, riyosya, over, 0, 0));
    EXPECT_EQ(rows(QStringLiteral("HOMECARE.割振優先順位シミュ")).size(), 1);

    TSyukeiInfo within;
    addYusen(within.YusenList, 101);
    addYusen(within.TYusenList, 202);
    // Saving a month without excess removes the row stored above, although both lists have
    // entries.
    ASSERT_TRUE(fSaveYusenList(*query, riyosya, within, 0, 0));
    EXPECT_TRUE(rows(QStringLiteral("HOMECARE.割振優先順位シミュ")).isEmpty());

    TSyukeiInfo loaded;
    // With no stored rows the load still empties the list, so 5 must go.
    addYusen(loaded.TYusenList, 5);
    ASSERT_TRUE(fLoadYusenList(*query, riyosya, loaded, 0, 0));
    EXPECT_TRUE(loaded.YusenList.empty());
    EXPECT_TRUE(loaded.TYusenList.empty());
}

TEST_F(PriorityLists, TheActualListReplacesTheHomeServiceListOnly)
{
    // Priority 2 is inserted before priority 1, so the expected 102, 101 shows that the load
    // sorts. The May row for agency 103 must stay out of June's list.
    execute(QStringLiteral("insert into HOMECARE.割振優先順位実績 (ＩＤ番号, 管理年, 管理月, サービス区分ＣＤ, 優先順位,"
                           " サービス機関ＣＤ) values ('8000002********', 2024, 6, 1, 2, 101)"));
    execute(QStringLiteral("insert into HOMECARE.割振優先順位実績 (ＩＤ番号, 管理年, 管理月, サービス区分ＣＤ, 優先順位,"
                           " サービス機関ＣＤ) values ('8000002********', 2024, 6, 1, 1, 102)"));
    execute(QStringLiteral("insert into HOMECARE.割振優先順位実績 (ＩＤ番号, 管理年, 管理月, サービス区分ＣＤ, 優先順位,"
                           " サービス機関ＣＤ) values ('8000002********', 2024, 5, 1, 1, 103)"));
    TSyukeiInfo summary;
    addYusen(summary.YusenList, 999);
    addYusen(summary.TYusenList, 202);
    ASSERT_TRUE(fLoadYusenListJ(*query, riyosya, summary));
    EXPECT_EQ(agencies(summary.YusenList), (QList<int>{102, 101}));
    // fLoadYusenList replaces both lists; this load leaves TYusenList as it was.
    EXPECT_EQ(agencies(summary.TYusenList), (QList<int>{202}));
}

// The lists of whole months give each recipient what its own reads give, every table and
// month read in one statement.
TEST_F(PriorityLists, MonthsReadOnceGiveEachRecipientItsOwnLists)
{
    // Each text holds table, ID, year, month, category, priority and agency, separated by a comma
    // and a space, which the split below relies on.
    const char* rowsOf[] = {
        "'HOMECARE.割振優先順位', '8000002********', 2024, 6, 1, 2, 101",
        "'HOMECARE.割振優先順位', '8000002********', 2024, 6, 1, 1, 103",
        "'HOMECARE.割振優先順位', '8000002********', 2024, 6, 2, 1, 202",
        "'HOMECARE.割振優先順位', '8000003********', 2024, 6, 1, 1, 102",
        "'HOMECARE.割振優先順位', '8000003********', 2024, 5, 1, 1, 101",
        "'HOMECARE.割振優先順位シミュ', '8000003********', 2024, 6, 1, 1, 301",
        "'HOMECARE.割振優先順位実績', '8000002********', 2024, 6, 1, 1, 102",
        "'HOMECARE.割振優先順位実績', '8000002********', 2024, 6, 1, 2, 103",
    };
    for (const char* row : rowsOf) {
        const QStringList values = QString::fromUtf8(row).split(QStringLiteral(", "));
        // The table name loses its quotes because it stands as an identifier; the ID keeps them
        // and serves as an SQL literal.
        execute(QStringLiteral("insert into %1 (ＩＤ番号, 管理年, 管理月, サービス区分ＣＤ, 優先順位, サービス機関ＣＤ)"
                               " values (%2, %3, %4, %5, %6, %7)")
                    .arg(values[0].mid(1, values[0].size() - 2), values[1], values[2], values[3], values[4], values[5],
                         values[6]));
    }
    // Gives both lists as one text, such as "103,101 / 202"; two empty lists give " / ".
    const auto described = [](const TSyukeiInfo& summary) {
        return QStringLiteral("%1 / %2").arg(
            [&] {
                QStringList codes;
                for (int code : agencies(summary.YusenList))
                    codes << QString::number(code);
                return codes.join(u',');
            }(),
            [&] {
                QStringList codes;
                for (int code : agencies(summary.TYusenList))
                    codes << QString::number(code);
                return codes.join(u',');
            }());
    };
    // Shared by all the loads below, so a table and month already read is not read again. The rows
    // must therefore be inserted before its first use.
    carecalc::PriorityMonths months;
    int statements = 0;
    // 8000004 is given no rows here.
    for (const char* id : {"8000002", "8000003", "8000004"}) {
        for (const rtl::TDateTime month : {rtl::encodeDate(2024, 6, 1), rtl::encodeDate(2024, 5, 1)}) {
            SCOPED_TRACE(std::string(id) + " " + std::to_string(month));
            riyosya.RiyosyaID = QString::fromLatin1(id);
            riyosya.KijyunDate = month;
            // 2 and 0 are kinds of fLoadYusenList; -1 is this test's own mark for fLoadYusenListJ.
            for (int kind : {2, 0, -1}) {
                TSyukeiInfo own, fromMonths;
                addYusen(fromMonths.YusenList, 999);
                const bool actual = kind == -1;
                ASSERT_TRUE(actual ? fLoadYusenListJ(*query, riyosya, own) : fLoadYusenList(*query, riyosya, own, kind, 0));
                // Set after the recipient's own read and removed right after the shared one, so
                // only statements issued through months are counted.
                database->setStatementHook([&](const QString&) { ++statements; });
                ASSERT_TRUE(actual ? fLoadYusenListJ(*query, riyosya, fromMonths, &months)
                                   : fLoadYusenList(*query, riyosya, fromMonths, kind, 0, &months));
                database->setStatementHook({});
                EXPECT_EQ(described(fromMonths), described(own)) << "kind " << kind;
            }
        }
    }
    riyosya.RiyosyaID = QStringLiteral("8000002");
    riyosya.KijyunDate = rtl::encodeDate(2024, 6, 1);
    // Fixed expected values are needed here, since the comparison in the loop would also hold if
    // both ways returned empty lists.
    TSyukeiInfo sample;
    ASSERT_TRUE(fLoadYusenList(*query, riyosya, sample, 2, 0, &months));
    EXPECT_EQ(described(sample), QStringLiteral("103,101 / 202"));
    // Three tables of two months.
    EXPECT_EQ(statements, 6);
    EXPECT_TRUE(messages.messages().empty());
}

TEST(PriorityListCopy, CopiesAppendTheAgencyAndItsFiguresButNotThePriceOrResource)
{
    TSyukeiInfo source;
    auto entry = std::make_unique<TYusen>();
    entry->KikanCD = 101;
    entry->JigyosyoNo = QStringLiteral("1370000001");
    entry->JigyosyoName = QStringLiteral("訪問介護");
    entry->Tanisu = 394;
    entry->SentakuFlag = true;
    entry->Juni = 2;
    entry->Tanka = 1140;
    entry->SigenCD = 110;
    entry->TajiKbn = 1;
    source.YusenList.push_back(std::move(entry));
    addYusen(source.TYusenList, 202);

    TSyukeiInfo target;
    // An entry already in the target stays first, so the copy is found at index 1.
    addYusen(target.YusenList, 7);
    pCopyYusenList(source, target);
    ASSERT_EQ(target.YusenList.size(), 2u);
    const TYusen& copy = *target.YusenList[1];
    EXPECT_EQ(copy.KikanCD, 101);
    EXPECT_EQ(copy.JigyosyoNo, QStringLiteral("1370000001"));
    EXPECT_EQ(copy.JigyosyoName, QStringLiteral("訪問介護"));
    EXPECT_EQ(copy.Tanisu, 394);
    EXPECT_TRUE(copy.SentakuFlag);
    EXPECT_EQ(copy.Juni, 2);
    // Price, resource and TajiKbn were set in the source but stay at 0 in the copy.
    EXPECT_EQ(copy.Tanka, 0);
    EXPECT_EQ(copy.SigenCD, 0);
    EXPECT_EQ(copy.TajiKbn, 0);
    EXPECT_EQ(agencies(target.TYusenList), (QList<int>{202}));
    EXPECT_EQ(source.YusenList.size(), 1u);
}

TEST(PriorityListErrors, ADatabaseErrorShowsTheProcessingMessageAndGivesFalse)
{
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
    // The database has no tables, so each call fails on its first access to a priority table.
    db::Database empty(QStringLiteral("TESSIVANE"), db::ConnectionParameters::inMemory());
    db::Query query(empty);
    TRiyosyaInfo riyosya;
    TSyukeiInfo summary;
    summary.HSyukei.ChokaTanisu = 1;
    addYusen(summary.YusenList, 101);
    const std::function<bool()> calls[] = {
        [&] { return fLoadYusenList(query, riyosya, summary, 2, 0); },
        [&] { return fLoadYusenListJ(query, riyosya, summary); },
        [&] { return fSaveYusenList(query, riyosya, summary, 2, 0); },
    };
    for (const auto& call : calls) {
        // Clearing first makes the count of one message apply to each call separately.
        messages.clear();
        EXPECT_FALSE(call());
        ASSERT_EQ(messages.messages().size(), 1u);
        const ui::Message& shown = messages.lastMessage();
        EXPECT_EQ(shown.caption, QStringLiteral("介護給付費点数計算"));
        EXPECT_TRUE(shown.text.contains(QStringLiteral("処理中に"))) << qPrintable(shown.text);
        // ORA-00942 is Oracle's code for a table or view that does not exist. The message must
        // carry the database's error and the table name besides the general text.
        EXPECT_TRUE(shown.text.contains(QStringLiteral("ORA-00942"))) << qPrintable(shown.text);
        EXPECT_TRUE(shown.text.contains(QStringLiteral("割振優先順位"))) << qPrintable(shown.text);
    }
}

} // namespace
