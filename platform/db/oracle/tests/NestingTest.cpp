#include "platform/db/oracle/Parser.h"
#include "platform/db/oracle/Translator.h"

#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <tuple>

namespace db::oracle {
namespace {

// The translations run on a thread with a small stack (an eighth of a
// program's main stack, with room for unoptimised builds): a translator that
// went one level down the call stack per term of a chain, or that let a
// statement nest without bound, overflows it here. AddressSanitizer's frames
// are several times larger: the stack grows with them.
#if defined(__SANITIZE_ADDRESS__)
constexpr uint smallStack = 4 * 1024 * 1024;
#else
constexpr uint smallStack = 1024 * 1024;
#endif

struct Outcome {
    std::optional<Translation> translation;
    QString error;
};

Outcome translateOnSmallStack(TargetEngine engine, const QString& sql)
{
    Outcome outcome;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            outcome.translation = Translator(engine).translate(sql);
        } catch (const TranslationError& error) {
            outcome.error = error.message();
        }
    }));
    thread->setStackSize(smallStack);
    thread->start();
    thread->wait();
    return outcome;
}

QString repeated(const char* text, int times)
{
    return QString::fromUtf8(text).repeated(times);
}

// A statement of one shape nested `levels` deep.
struct Shape {
    const char* name;
    QString (*statement)(int levels);
    int levelsPerStep = 1; // levels of nesting one step of the shape adds
};

const Shape shapes[] = {
    {"Brackets", [](int n) { return "select 1 from dual where " + repeated("(", n) + "1 = 1" + repeated(")", n); }},
    {"Not", [](int n) { return "select 1 from dual where " + repeated("not ", n) + "1 = 0"; }},
    {"Signs", [](int n) { return "select " + repeated("- ", n) + "1 from dual"; }},
    {"Calls", [](int n) { return "select " + repeated("nvl(", n) + "1" + repeated(", 0)", n) + " from dual"; }},
    {"MixedOperators",
     [](int n) {
         return "select 1 from dual where " + repeated("(1 = 1 or 2 = 2 and not (3 = 3 + 4 * -(", n) + "5"
             + repeated(")))", n);
     },
     8},
    {"Subqueries",
     [](int n) { return "select " + repeated("(select ", n) + "1" + repeated(" from dual)", n) + " from dual"; },
     2},
    {"BracketedQueries", [](int n) { return repeated("(", n) + "select 1 from dual" + repeated(")", n); }},
    {"Unions", [](int n) { return "select 1 from dual" + repeated(" union select 1 from dual", n); }},
    {"Joins", [](int n) { return "select 1 from dual a" + repeated(" join dual b on 1 = 1", n); }},
    {"BracketedJoins",
     [](int n) { return "select 1 from " + repeated("(", n) + "dual a join dual b on 1 = 1" + repeated(")", n); }},
    {"Divisions", [](int n) { return "select 1" + repeated(" / 1", n) + " from dual"; }},
    {"AlternatingSigns", [](int n) { return "select 1" + repeated(" + 1 - 1", n) + " from dual"; }, 2},
};

class NestedStatement : public ::testing::TestWithParam<std::tuple<Shape, TargetEngine>> {};

// Nesting is refused at a fixed depth: the deepest statement of each shape
// that is accepted translates on the small stack, the next deeper one is
// refused with the translator's error.
TEST_P(NestedStatement, TranslatesUpToTheLimitAndIsRefusedBeyond)
{
    const auto& [shape, engine] = GetParam();
    int levels = 1;
    Outcome outcome = translateOnSmallStack(engine, shape.statement(levels));
    ASSERT_TRUE(outcome.translation) << qPrintable(outcome.error);
    while (outcome.translation && levels <= Parser::maximumNesting) {
        ++levels;
        outcome = translateOnSmallStack(engine, shape.statement(levels));
    }
    ASSERT_FALSE(outcome.translation) << "accepted " << levels << " levels";
    EXPECT_TRUE(outcome.error.startsWith(QStringLiteral("statement nested more than %1 levels deep at line 1, column ")
                                             .arg(Parser::maximumNesting)))
        << qPrintable(outcome.error);
    // Real statements nest a few levels: every shape takes far more.
    EXPECT_GT(levels * shape.levelsPerStep, Parser::maximumNesting / 2);
}

// What a script held: thousands of levels are refused, not a crash.
TEST_P(NestedStatement, ThousandsOfLevelsAreRefused)
{
    const auto& [shape, engine] = GetParam();
    const Outcome outcome = translateOnSmallStack(engine, shape.statement(14000));
    EXPECT_FALSE(outcome.translation);
    EXPECT_TRUE(outcome.error.startsWith(QStringLiteral("statement nested more than"))) << qPrintable(outcome.error);
}

INSTANTIATE_TEST_SUITE_P(Shapes, NestedStatement,
                         ::testing::Combine(::testing::ValuesIn(shapes),
                                            ::testing::Values(TargetEngine::SQLite, TargetEngine::PostgreSQL)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name)
                                 + (std::get<1>(info.param) == TargetEngine::SQLite ? "_SQLite" : "_PostgreSQL");
                         });

// A chain of one operator is one level, however many terms it has.
struct Chain {
    const char* name;
    const char* first;  // the statement up to the first term
    const char* term;   // each further term, with its operator
    const char* last;   // the rest of the statement
};

const Chain chains[] = {
    {"Or", "select 1 from dual where 1 = 0", " or 1 = 0", ""},
    {"And", "select 1 from dual where 1 = 1", " and 1 = 1", ""},
    {"Concatenation", "select 'a'", " || 'a'", " x from dual"},
    {"Sum", "select 1", " + 1", " x from dual"},
    {"Difference", "select 1", " - 1", " x from dual"},
    {"Product", "select 1", " * 1", " x from dual"},
    {"OrInUpdate", "update t set n = 0 where n = 0", " or n = 1", ""},
};

class LongChain : public ::testing::TestWithParam<std::tuple<Chain, TargetEngine>> {};

TEST_P(LongChain, OfTenThousandTermsTranslates)
{
    const auto& [chain, engine] = GetParam();
    constexpr int terms = 10000;
    const QString sql = QString::fromUtf8(chain.first) + repeated(chain.term, terms - 1) + QString::fromUtf8(chain.last);
    const Outcome outcome = translateOnSmallStack(engine, sql);
    ASSERT_TRUE(outcome.translation) << qPrintable(outcome.error);
    // Every term is written.
    const QString op = QString::fromUtf8(chain.term).trimmed().section(u' ', 0, 0).toUpper();
    const QString written = outcome.translation->sql.toUpper();
    if (op == QLatin1String("||"))
        EXPECT_EQ(written.count(QLatin1String("'A'")), terms) << qPrintable(written.left(300));
    else
        EXPECT_EQ(written.count(QLatin1Char(' ') + op + QLatin1Char(' ')), terms - 1) << qPrintable(written.left(300));
}

INSTANTIATE_TEST_SUITE_P(Chains, LongChain,
                         ::testing::Combine(::testing::ValuesIn(chains),
                                            ::testing::Values(TargetEngine::SQLite, TargetEngine::PostgreSQL)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name)
                                 + (std::get<1>(info.param) == TargetEngine::SQLite ? "_SQLite" : "_PostgreSQL");
                         });

// The engines nest a written chain one level per operator; a long AND or OR
// chain is written in bracketed halves that nest far less than its length.
TEST(LongChain, IsWrittenNestedFarLessThanItsLength)
{
    const QString sql = "select 1 from dual where n = 0" + repeated(" or n = 1", 9999);
    const Translation translation = Translator(TargetEngine::SQLite).translate(sql);
    int depth = 0;
    int deepest = 0;
    int longestRun = 0;
    int run = 0;
    for (const QChar c : translation.sql) {
        if (c == u'(') {
            deepest = std::max(deepest, ++depth);
            run = 0;
        } else if (c == u')') {
            --depth;
            run = 0;
        } else if (c == u'=') {
            longestRun = std::max(longestRun, ++run);
        }
    }
    EXPECT_LE(deepest, 16);
    EXPECT_LE(longestRun, 64);
    EXPECT_EQ(translation.sql.count(QLatin1String(" OR ")), 9999);
}

// A short chain is written as it stands.
TEST(LongChain, ShortChainsAreWrittenFlat)
{
    const Translation translation =
        Translator(TargetEngine::SQLite).translate(QStringLiteral("select 1 from dual where 1 = 0 or 2 = 0 or 3 = 3"));
    EXPECT_EQ(translation.sql, QStringLiteral("SELECT 1 AS \"1\" WHERE 1 = 0 OR 2 = 0 OR 3 = 3"));
}

} // namespace
} // namespace db::oracle
