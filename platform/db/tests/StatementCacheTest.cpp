#include "platform/db/StatementCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// The cache of one connection with an engine that counts what it prepares: a statement given
// back is taken again without preparing, and the least recently given back makes way.

namespace {

class CountedStatement : public db::EngineStatement {
public:
    explicit CountedStatement(QString sql) : sql(std::move(sql)) {}

    void bind(int, const db::Value&) override {}
    bool step() override { return false; }
    void reset() override {}
    int columnCount() const override { return 0; }
    QString columnName(int) const override { return {}; }
    bool columnDeclaredDate(int) const override { return false; }
    db::Value column(int) const override { return {}; }
    qint64 rowsChanged() const override { return 0; }

    const QString sql;
};

class CountingConnection : public db::EngineConnection {
public:
    std::unique_ptr<db::EngineStatement> prepare(const QString& engineSql) override
    {
        prepared << engineSql;
        return std::make_unique<CountedStatement>(engineSql);
    }
    void begin() override {}
    void beginRead() override {}
    void commit() override {}
    void rollback() override {}
    bool inTransaction() const override { return false; }
    void setSavepoint(const QByteArray&) override {}
    void rollbackToSavepoint(const QByteArray&) override {}
    void releaseSavepoint(const QByteArray&) override {}
    void setClientIdentifier(const QString&) override {}
    QStringList tableNames() override { return {}; }

    QStringList prepared;
};

// Translates a statement into itself, upper-cased, so that the engine's text is told apart.
class UpperTranslator : public db::StatementTranslator {
public:
    db::oracle::Translation translate(const QString& sql) const override
    {
        db::oracle::Translation translation;
        translation.sql = sql.toUpper();
        return translation;
    }
    std::vector<bool> dateColumns(const db::oracle::Translation&, int columnCount) const override
    {
        return std::vector<bool>(std::size_t(columnCount), false);
    }
};

class StatementCacheTest : public ::testing::Test {
protected:
    // Takes the statement of the SQL and gives it back; answers the engine's text it ran.
    QString run(db::StatementCache& cache, const QString& sql)
    {
        const auto translation = cache.translation(sql);
        auto statement = cache.take(connection, translation);
        const QString engineSql = static_cast<CountedStatement&>(*statement).sql;
        cache.giveBack(translation, std::move(statement));
        return engineSql;
    }

    UpperTranslator translator;
    CountingConnection connection;
};

TEST_F(StatementCacheTest, AStatementGivenBackIsTakenAgainWithoutPreparing)
{
    db::StatementCache cache(translator, 16, 4);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(run(cache, QStringLiteral("select a from t")), QStringLiteral("SELECT A FROM T"));
        EXPECT_EQ(run(cache, QStringLiteral("select b from t")), QStringLiteral("SELECT B FROM T"));
    }
    EXPECT_EQ(connection.prepared, (QStringList{QStringLiteral("SELECT A FROM T"), QStringLiteral("SELECT B FROM T")}));
}

TEST_F(StatementCacheTest, TheLeastRecentlyGivenBackMakesWayWhenTheCacheIsFull)
{
    db::StatementCache cache(translator, 16, 2);
    run(cache, QStringLiteral("select 1"));
    run(cache, QStringLiteral("select 2"));
    run(cache, QStringLiteral("select 1"));  // now the most recent
    run(cache, QStringLiteral("select 3"));  // "select 2" makes way
    connection.prepared.clear();
    run(cache, QStringLiteral("select 1"));
    run(cache, QStringLiteral("select 3"));
    EXPECT_TRUE(connection.prepared.isEmpty()) << qPrintable(connection.prepared.join(u'|'));
    run(cache, QStringLiteral("select 2"));
    EXPECT_EQ(connection.prepared, QStringList{QStringLiteral("SELECT 2")});
}

TEST_F(StatementCacheTest, TwoStatementsOfOneSqlInUseAtOnceAreBothKept)
{
    db::StatementCache cache(translator, 16, 4);
    const auto translation = cache.translation(QStringLiteral("select x"));
    auto outer = cache.take(connection, translation);
    auto inner = cache.take(connection, translation);
    EXPECT_EQ(connection.prepared.size(), 2);
    EXPECT_NE(outer.get(), inner.get());
    db::EngineStatement* const outerAddress = outer.get();
    db::EngineStatement* const innerAddress = inner.get();
    cache.giveBack(translation, std::move(inner));
    cache.giveBack(translation, std::move(outer));
    auto first = cache.take(connection, translation);
    auto second = cache.take(connection, translation);
    EXPECT_EQ(connection.prepared.size(), 2);
    EXPECT_TRUE((first.get() == outerAddress && second.get() == innerAddress)
                || (first.get() == innerAddress && second.get() == outerAddress));
}

// Many statements of one translation in use at once (a table's batches of held rows) keep a
// few of them idle once given back: the statements of other translations stay.
TEST_F(StatementCacheTest, AFewIdleStatementsOfOneTranslationAreKeptAndTheOthersStay)
{
    // Room for the few kept and the other, not for all the batches.
    db::StatementCache cache(translator, 16, db::StatementCache::IdlePerTranslation + 4);
    run(cache, QStringLiteral("select other"));
    const auto translation = cache.translation(QStringLiteral("insert x"));
    std::vector<std::unique_ptr<db::EngineStatement>> batches;
    for (std::size_t batch = 0; batch < db::StatementCache::IdlePerTranslation + 20; ++batch)
        batches.push_back(cache.take(connection, translation));
    for (auto& batch : batches)
        cache.giveBack(translation, std::move(batch));
    batches.clear();
    connection.prepared.clear();
    for (std::size_t batch = 0; batch < db::StatementCache::IdlePerTranslation + 1; ++batch)
        batches.push_back(cache.take(connection, translation));
    EXPECT_EQ(connection.prepared, QStringList{QStringLiteral("INSERT X")});
    run(cache, QStringLiteral("select other"));
    EXPECT_EQ(connection.prepared.size(), 1);
}

TEST_F(StatementCacheTest, NoRoomPreparesEveryRunAndDroppingEmptiesTheCache)
{
    db::StatementCache none(translator, 16, 0);
    run(none, QStringLiteral("select 1"));
    run(none, QStringLiteral("select 1"));
    EXPECT_EQ(connection.prepared.size(), 2);

    connection.prepared.clear();
    db::StatementCache cache(translator, 16, 4);
    run(cache, QStringLiteral("select 1"));
    cache.dropStatements();
    run(cache, QStringLiteral("select 1"));
    EXPECT_EQ(connection.prepared.size(), 2);
}

} // namespace

// A text given in memory that is not the string's own (a module's literal, gone when the
// module is unloaded) is kept as a copy of its own: the translation is found again after
// that memory holds something else.
TEST_F(StatementCacheTest, KeepsItsOwnCopyOfATextGivenInBorrowedMemory)
{
    db::StatementCache cache(translator, 16, 4);
    std::vector<char16_t> borrowed{u's', u'e', u'l', u'e', u'c', u't', u' ', u'1'};
    const auto first = cache.translation(QString::fromRawData(reinterpret_cast<const QChar*>(borrowed.data()),
                                                              qsizetype(borrowed.size())));
    std::fill(borrowed.begin(), borrowed.end(), u'x');
    const auto again = cache.translation(QStringLiteral("select 1"));
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->sql, QStringLiteral("SELECT 1"));
}
