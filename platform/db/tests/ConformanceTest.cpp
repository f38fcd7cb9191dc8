/*
 * Pairs each engine with each corpus case as one googletest instance, runs the case there and
 * compares the answer with what the case expects. The case files are parsed once into a static
 * list, and the test parameters are positions in that list and in the engine list. The first test
 * that needs an engine opens its database and commits the fixture; later tests reuse it. A test
 * does its work inside a transaction that is rolled back at the end: setup, parameters, the
 * statement, and for some cases a check query. Two more tests cover the case file reader on inline
 * text.
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/NameMatching.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/db/ValueText.h"
#include "platform/db/tests/ConformanceCases.h"
#include "platform/testing/EngineDatabases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

// The conformance corpus run on every engine: the same statements in the
// system's dialect must give the same rows everywhere. An engine is added by
// adding it to engines() below.

namespace db {
namespace {

using testing::ConformanceCase;

// The name is also the key under which the loaded fixture is kept and the start of the test names,
// so it has to be unique. When open returns none the engine's tests are skipped; when it throws
// DatabaseError they fail.
struct Engine {
    const char* name;
    // A fresh, empty database; none when the engine is not available here.
    std::function<std::unique_ptr<testing::FreshDatabase>()> open;
    // Read only for the skip message, after open has returned none.
    std::function<QString()> unavailableReason;
};

// The in-memory embedded database of the runner's own.
class MemoryDatabase final : public testing::FreshDatabase {
public:
    Database& database() override { return m_database; }
    const ConnectionParameters& parameters() const override { return m_parameters; }

private:
    // Has to stay above m_database, whose initializer reads it: members are initialized in the
    // order of their declaration.
    ConnectionParameters m_parameters = ConnectionParameters::inMemory();
    Database m_database{QStringLiteral("TESSIVANE"), m_parameters};
};

const std::vector<Engine>& engines()
{
    // The position in this list is the first test parameter. SQLite can give an empty reason
    // because its open never returns none.
    static const std::vector<Engine> all{
        {"SQLite", [] { return std::make_unique<MemoryDatabase>(); }, [] { return QString(); }},
        {"PostgreSQL", [] { return testing::freshDatabase(EngineKind::PostgreSQL); },
         [] { return testing::unavailableReason(EngineKind::PostgreSQL); }},
    };
    return all;
}

// The environment variable wins over the source tree compiled in. With neither, QDir gets an empty
// path and the corpus is looked for relative to the working directory.
QString corpusFolder()
{
    QString root = QString::fromLocal8Bit(qgetenv("TESSIVANE_SOURCE_DIR"));
#ifdef TESSIVANE_SOURCE_TREE
    if (root.isEmpty())
        root = QStringLiteral(TESSIVANE_SOURCE_TREE);
#endif
    return QDir(root).filePath(QStringLiteral("platform/db/tests/conformance"));
}

// A file that cannot be opened gives the same empty text as an empty file, so callers have to
// judge by the content; fixtureFor does so by the number of statements.
QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Files are taken in name order and cases in file order, so a case keeps its index from run to run
// as long as the corpus is unchanged. Only the last suffix is cut from the file name: "a.b.cases"
// is kept as "a.b", and caseLabel puts ".cases" back.
std::vector<ConformanceCase> loadCases()
{
    std::vector<ConformanceCase> cases;
    const QDir folder(QDir(corpusFolder()).filePath(QStringLiteral("cases")));
    for (const QString& name : folder.entryList({QStringLiteral("*.cases")}, QDir::Files, QDir::Name)) {
        const std::vector<ConformanceCase> fileCases =
            testing::parseConformanceCases(readFile(folder.filePath(name)), QFileInfo(name).completeBaseName());
        cases.insert(cases.end(), fileCases.begin(), fileCases.end());
    }
    return cases;
}

// The list is filled at the first call and never changed afterwards, which keeps the indexes in
// the test parameters and the references handed out by conformanceCase() valid.
const std::vector<ConformanceCase>& allCases()
{
    static const std::vector<ConformanceCase> cases = loadCases();
    return cases;
}

// The fixture loaded once per engine into its own database.
struct LoadedFixture {
    std::unique_ptr<testing::FreshDatabase> fresh;
    Database* database = nullptr;  // of `fresh`; none when the engine is not available
    // Has to be looked at before the database pointer, which may already be set when loading the
    // script failed. A null pointer with no problem means the engine is not available.
    QString problem;
};

// Loads at the first call for an engine and returns the remembered result afterwards. Errors are
// not thrown to the caller but kept as text, so each test of that engine can report them.
LoadedFixture& fixtureFor(const Engine& engine)
{
    static std::map<std::string, LoadedFixture> loaded;
    const auto found = loaded.find(engine.name);
    if (found != loaded.end())
        return found->second;

    // The entry is made before anything can fail, so a failed or unavailable engine is remembered
    // as well and not opened again for every case. The reference stays good when other engines are
    // added, since std::map does not move its elements.
    LoadedFixture& fixture = loaded[engine.name];
    try {
        fixture.fresh = engine.open();
    } catch (const DatabaseError& error) {
        fixture.problem = error.message();
        return fixture;
    }
    if (!fixture.fresh)
        return fixture;
    fixture.database = &fixture.fresh->database();
    const QString path = QDir(corpusFolder()).filePath(QStringLiteral("fixture.sql"));
    const Script script = Script::parse(readFile(path));
    // An unreadable fixture file arrives here as empty text. Without this check the cases would
    // run against a database without tables and fail one by one for a misleading reason.
    if (script.statements.empty()) {
        fixture.problem = QStringLiteral("no statements in %1").arg(path);
        return fixture;
    }
    Query query(*fixture.database);
    try {
        // The whole script is one transaction, committed only after its last statement, so that
        // the rollback inside each test cannot take the fixture away.
        fixture.database->startTransaction();
        for (const Script::Statement& statement : script.statements) {
            query.setSql(statement.sql);
            try {
                query.execute();
            } catch (const DatabaseError& error) {
                // Thrown again with the line and the text of the statement, then caught by the
                // outer handler, which rolls back and keeps the message. Message and SQL go in
                // through one arg call, so a "%3" inside the message is not taken for a
                // placeholder.
                throw DatabaseError(QStringLiteral("fixture.sql, line %1: %2\n%3")
                                        .arg(statement.firstLine)
                                        .arg(error.message(), statement.sql));
            }
        }
        fixture.database->commit();
    } catch (const DatabaseError& error) {
        fixture.database->rollback();
        fixture.problem = error.message();
    }
    return fixture;
}

QString caseLabel(const ConformanceCase& conformanceCase)
{
    return QStringLiteral("%1.cases, line %2: %3").arg(conformanceCase.file).arg(conformanceCase.line).arg(conformanceCase.name);
}

// Sets one named parameter by the type word of the case. The statement must already be set on the
// query. An unknown type or a bad date throws a plain DatabaseError, which the test reports as a
// failure even where the case expects an error.
void bind(Query& query, const ConformanceCase::Parameter& parameter)
{
    Binding binding = query.parameter(parameter.name);
    if (parameter.type == QLatin1String("text")) {
        binding.setText(parameter.value);
    } else if (parameter.type == QLatin1String("int")) {
        binding.setInteger(parameter.value.toLongLong());
    } else if (parameter.type == QLatin1String("float")) {
        binding.setFloat(parameter.value.toDouble());
    } else if (parameter.type == QLatin1String("date")) {
        const std::optional<rtl::TDateTime> date = parseDateTimeText(parameter.value);
        if (!date)
            throw DatabaseError(QStringLiteral("parameter %1: %2 is no date").arg(parameter.name, parameter.value));
        binding.setDateTime(*date);
    } else if (parameter.type == QLatin1String("blob")) {
        // The value is written as hex digits, two to a byte: "0aff" becomes the two bytes 0a and
        // ff.
        binding.setBlob(QByteArray::fromHex(parameter.value.toLatin1()));
    } else if (parameter.type == QLatin1String("null")) {
        binding.setNull();
    } else {
        throw DatabaseError(QStringLiteral("parameter %1: unknown type %2").arg(parameter.name, parameter.type));
    }
}

// Gives an actual value in the notation of the case files, so that rows can be compared as plain
// strings. Null is tested first, so it reads "<null>" in date columns too.
QString expectedValueText(const Field& field, bool asDate)
{
    if (field.isNull())
        return QStringLiteral("<null>");
    return asDate ? dateTimeText(field.asDateTime()) : field.asText();
}

// Lays rows out as the case files do, which makes expected and actual easy to compare by eye in a
// failure message.
QString rowsText(const QStringList& header, const std::vector<QStringList>& rows)
{
    QString text = QStringLiteral("  ") + header.join(QStringLiteral(" | ")) + QLatin1Char('\n');
    for (const QStringList& row : rows)
        text += QStringLiteral("  ") + row.join(QStringLiteral(" | ")) + QLatin1Char('\n');
    return text;
}

// The parameter is the pair of engine index and case index, in the order given to Combine below;
// testName reads the pair the same way.
class ConformanceTest : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    const Engine& engine() const { return engines()[std::size_t(std::get<0>(GetParam()))]; }
    const ConformanceCase& conformanceCase() const { return allCases()[std::size_t(std::get<1>(GetParam()))]; }

    // What the case ran, for the failure message.
    QString context(Query& query) const
    {
        return QStringLiteral("%1 on %2\nSQL:\n%3\nTranslated:\n%4\n")
            .arg(caseLabel(conformanceCase()), QLatin1String(engine().name), conformanceCase().sql, query.engineSql());
    }

    void compareRows(Query& query) const;
};

// Reads the opened query from its current row to the end and compares names and rows as text. A
// difference is added as a non-fatal failure that shows both sides in full.
void ConformanceTest::compareRows(Query& query) const
{
    const ConformanceCase& expected = conformanceCase();
    QStringList header;
    std::vector<bool> dateColumns;
    for (const QString& column : expected.header) {
        // The suffix is a note to the test and no part of the column name: "B:date" is compared as
        // "B", and its values are formatted as dates.
        const bool isDate = column.endsWith(QLatin1String(":date"));
        header << (isDate ? column.chopped(5) : column);
        dateColumns.push_back(isDate);
    }

    QStringList actualHeader = query.fieldNames();
    std::vector<QStringList> actualRows;
    // Limits the reading to columns both sides have, so neither query.field nor dateColumns is
    // indexed past its end. With 3 expected and 2 actual columns two are read, and the header
    // check reports the difference.
    const int columns = std::min(int(header.size()), query.fieldCount());
    for (; !query.eof(); query.next()) {
        QStringList row;
        for (int index = 0; index < columns; ++index)
            row << expectedValueText(query.field(index), dateColumns[std::size_t(index)]);
        actualRows.push_back(row);
    }

    // The sizes are compared first, so the loop can index both lists; it stops at the first name
    // that differs.
    bool sameHeader = actualHeader.size() == header.size();
    for (int index = 0; sameHeader && index < header.size(); ++index)
        sameHeader = sameName(actualHeader[index], header[index]);

    std::vector<QStringList> expectedRows = expected.rows;
    if (expected.expectation == ConformanceCase::Expectation::UnorderedRows) {
        // Sorting both sides removes the order but keeps duplicates: a row expected twice must
        // also come back twice.
        std::sort(expectedRows.begin(), expectedRows.end());
        std::sort(actualRows.begin(), actualRows.end());
    }
    if (!sameHeader || expectedRows != actualRows) {
        ADD_FAILURE() << qPrintable(context(query)) << "Expected:\n"
                      << qPrintable(rowsText(expected.header, expected.rows)) << "Actual:\n"
                      << qPrintable(rowsText(actualHeader, actualRows));
    }
}

TEST_P(ConformanceTest, GivesTheRowsOfTheCase)
{
    const ConformanceCase& conformance = conformanceCase();
    // Comes before the fixture is touched, so a case written wrong fails on every engine, even one
    // that is not available here.
    ASSERT_TRUE(conformance.problem.isEmpty()) << qPrintable(caseLabel(conformance) + QStringLiteral(": ") + conformance.problem);
    LoadedFixture& fixture = fixtureFor(engine());
    ASSERT_TRUE(fixture.problem.isEmpty()) << "the fixture did not load on " << engine().name << ":\n"
                                            << qPrintable(fixture.problem);
    // The problem was checked above, so a null pointer can only mean that open returned none.
    if (!fixture.database)
        GTEST_SKIP() << qPrintable(engine().unavailableReason());
    Database& database = *fixture.database;

    // Whatever the case does is undone, so that cases never see each other's changes.
    database.startTransaction();
    // A guard and not a call at the end, because FAIL returns from the middle of the test. The
    // query is declared after it and therefore destroyed before the rollback runs.
    struct Rollback {
        Database& database;
        ~Rollback() { database.rollback(); }
    } rollback{database};

    Query query(database);
    for (const QString& statement : conformance.setup) {
        query.setSql(statement);
        try {
            query.execute();
        } catch (const DatabaseError& error) {
            // Setup must succeed even in a case that expects an error; otherwise an error from the
            // wrong statement could pass for the expected one.
            FAIL() << qPrintable(caseLabel(conformance)) << "\nsetup failed: " << error.what() << "\n"
                   << qPrintable(statement) << "\nTranslated:\n" << qPrintable(query.engineSql());
        }
    }

    query.setSql(conformance.sql);
    try {
        for (const ConformanceCase::Parameter& parameter : conformance.parameters)
            bind(query, parameter);
        const bool isQuery = query.statementKind() == oracle::StatementKind::Select;
        // Only a select is opened, and only when its rows or an error are expected. Everything
        // else is executed; of those, a case that expects rows needs a check query to supply them.
        if (conformance.expectation == ConformanceCase::Expectation::RowsAffected || !isQuery) {
            const qint64 rows = query.execute();
            if (conformance.expectation == ConformanceCase::Expectation::RowsAffected) {
                EXPECT_EQ(rows, conformance.rowsAffected) << qPrintable(context(query));
            } else if (!conformance.check.isEmpty()) {
                if (conformance.expectation != ConformanceCase::Expectation::Error) {
                    // The same query object now holds the check and runs in the same transaction,
                    // so it sees what the statement changed.
                    query.setSql(conformance.check);
                    query.open();
                    compareRows(query);
                }
            } else if (conformance.expectation != ConformanceCase::Expectation::Error) {
                ADD_FAILURE() << qPrintable(context(query)) << "the statement gives no rows to compare";
            }
        } else {
            query.open();
            if (conformance.expectation != ConformanceCase::Expectation::Error)
                compareRows(query);
        }
        // An expected error leaves through the handlers below, so a case that gets here with one
        // has wrongly succeeded.
        if (conformance.expectation == ConformanceCase::Expectation::Error)
            ADD_FAILURE() << qPrintable(context(query)) << "expected error " << conformance.errorCode
                          << ", the statement ran";
    } catch (const EngineError& error) {
        // This handler stands before the one for DatabaseError, which would otherwise take engine
        // errors too and lose the comparison of codes.
        if (conformance.expectation != ConformanceCase::Expectation::Error)
            ADD_FAILURE() << qPrintable(context(query)) << "failed: " << error.what();
        else
            EXPECT_EQ(error.nativeCode(), conformance.errorCode) << qPrintable(context(query)) << error.what();
    } catch (const DatabaseError& error) {
        // Errors without an engine code, such as those thrown by bind, can never be the expected
        // error.
        ADD_FAILURE() << qPrintable(context(query)) << "failed: " << error.what();
    }
}

std::string testName(const ::testing::TestParamInfo<std::tuple<int, int>>& info)
{
    const ConformanceCase& conformance = allCases()[std::size_t(std::get<1>(info.param))];
    std::string name = std::string(engines()[std::size_t(std::get<0>(info.param))].name) + "_"
                       + conformance.file.toStdString() + "_" + std::to_string(conformance.line);
    for (char& c : name) {
        // Googletest names may hold only letters, digits and underscores. The cast matters because
        // isalnum is undefined for negative values, which bytes of UTF-8 text can be where char is
        // signed.
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

// Gives 0 to count - 1, the valid positions in a list of that size; a count of 0 gives no
// parameters.
std::vector<int> indices(std::size_t count)
{
    std::vector<int> all(count);
    for (std::size_t index = 0; index < count; ++index)
        all[index] = int(index);
    return all;
}

// When no case files are found the suite has no instances, which googletest would otherwise report
// as a failure of its own.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ConformanceTest);
INSTANTIATE_TEST_SUITE_P(Corpus, ConformanceTest,
                         ::testing::Combine(::testing::ValuesIn(indices(engines().size())),
                                            ::testing::ValuesIn(indices(allCases().size()))),
                         testName);

// The reader of the case files.
TEST(ConformanceCaseReader, ReadsEverySectionOfACase)
{
    const std::vector<ConformanceCase> cases = testing::parseConformanceCases(QStringLiteral(
        "# comment before the first case\n"
        "=== first case\n"
        "select a, b\n"
        "from t\n"
        "--- setup\n"
        "insert into t values (1, 2)\n"
        "/\n"
        "--- params\n"
        "名前 : text = 佐藤 太郎\n"
        "日付 : null =\n"
        "--- check\n"
        "select c\n"
        "from t\n"
        "--- expect unordered\n"
        "A | B:date\n"
        "1 | <null>\n"
        "\n"
        "# between cases\n"
        "=== second case\n"
        "delete from t\n"
        "--- rows 3\n"
        "=== third case\n"
        "select x from y\n"
        "--- error 942\n"), QStringLiteral("sample"));
    ASSERT_EQ(cases.size(), 3u);
    const ConformanceCase& first = cases[0];
    EXPECT_EQ(first.name, QStringLiteral("first case"));
    EXPECT_EQ(first.line, 2);
    EXPECT_EQ(first.sql, QStringLiteral("select a, b\nfrom t"));
    // The "/" line ends a setup statement and is not part of its text.
    EXPECT_EQ(first.setup, QStringList{QStringLiteral("insert into t values (1, 2)")});
    ASSERT_EQ(first.parameters.size(), 2u);
    EXPECT_EQ(first.parameters[0].name, QStringLiteral("名前"));
    EXPECT_EQ(first.parameters[0].value, QStringLiteral("佐藤 太郎"));
    // A null parameter needs nothing after its "=".
    EXPECT_EQ(first.parameters[1].type, QStringLiteral("null"));
    EXPECT_EQ(first.check, QStringLiteral("select c\nfrom t"));
    EXPECT_TRUE(cases[1].check.isEmpty());
    EXPECT_EQ(first.expectation, ConformanceCase::Expectation::UnorderedRows);
    EXPECT_EQ(first.header, (QStringList{QStringLiteral("A"), QStringLiteral("B:date")}));
    ASSERT_EQ(first.rows.size(), 1u);
    EXPECT_EQ(first.rows[0], (QStringList{QStringLiteral("1"), QStringLiteral("<null>")}));
    EXPECT_EQ(cases[1].expectation, ConformanceCase::Expectation::RowsAffected);
    EXPECT_EQ(cases[1].rowsAffected, 3);
    EXPECT_EQ(cases[2].expectation, ConformanceCase::Expectation::Error);
    EXPECT_EQ(cases[2].errorCode, 942);
    for (const ConformanceCase& conformance : cases)
        EXPECT_TRUE(conformance.problem.isEmpty()) << qPrintable(conformance.problem);
}

TEST(ConformanceCaseReader, ACaseWrittenWrongSaysWhat)
{
    const std::vector<ConformanceCase> cases = testing::parseConformanceCases(
        QStringLiteral("=== no header\nselect 1 from dual\n--- expect\n=== bad count\ndelete from t\n--- rows many\n"),
        QStringLiteral("sample"));
    // Both faulty cases are still returned, the first lacking a header line and the second having
    // "many" for a count. A mistake in one case does not stop the reading of the next.
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_FALSE(cases[0].problem.isEmpty());
    EXPECT_FALSE(cases[1].problem.isEmpty());
}

} // namespace
} // namespace db
