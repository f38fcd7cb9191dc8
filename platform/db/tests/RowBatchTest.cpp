/*
 * Checks multi-row inserts at two levels. The first suite collects rows in a batch, lets it write
 * them through an executor callback, and compares the table and the number of statements run with
 * what was asked. The second writes one value twice, first by a plain insert and then within a
 * batch, and requires the same stored text or the same error. In both, a row is read back as
 * fields joined by '|', with a null spelled out, so that lists of strings can be compared whole.
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/RowBatch.h"
#include "platform/db/tests/TestDatabases.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace db {
namespace {

constexpr int kLimit = RowBatch::RowsPerStatement;

class RowBatchTest : public testing::EngineTest {
protected:
    void SetUp() override
    {
        testing::EngineTest::SetUp();
        if (IsSkipped())
            return;
        testing::runStatements(database(), {
            "create table 行 (番号 number(6) not null, 名前 varchar2(20), 量 number(8, 2), 日 date)",
        });
    }

    // The executor handed to RowBatch::insert: true lets the batch go on to its next statement. An
    // engine error leaves as an exception, not as false.
    static bool execute(Query& query)
    {
        query.execute();
        return true;
    }

    // Every stored row as "number|name|amount|day" in the order of the numbers.
    QStringList stored()
    {
        QStringList rows;
        Query select(database());
        select.setSql(QStringLiteral("select 番号, 名前, 量, 日 from 行 order by 番号"));
        select.open();
        for (; !select.eof(); select.next()) {
            QStringList parts;
            for (int column = 0; column < 4; ++column) {
                const Field field = select.field(column);
                // A null is written as a word so that it can't be mistaken for an empty text.
                parts << (field.isNull() ? QStringLiteral("null") : field.asText());
            }
            rows << parts.join(QLatin1Char('|'));
        }
        return rows;
    }
};

// Rows on both sides of a statement's limit, given as values and as binders, with nulls,
// fractions and dates: each is stored as given, in as many statements as the limit asks for.
TEST_P(RowBatchTest, RowsAreWrittenInStatementsOfAtMostTheLimitAsTheyWereGiven)
{
    const rtl::TDateTime june1 = rtl::encodeDate(2024, 6, 1);
    // The counts sit on the edges of the split: no rows need 0 statements, 1 and kLimit need 1,
    // kLimit + 1 needs 2, and 2 * kLimit + 3 needs 3 as long as kLimit is at least 3.
    for (const int rowCount : {0, 1, kLimit, kLimit + 1, 2 * kLimit + 3}) {
        SCOPED_TRACE(rowCount);
        // The row numbers start at 0 again in every round, so the rows of the round before must go
        // first.
        testing::runStatements(database(), {"delete from 行"});
        RowBatch batch(QStringLiteral("行"), {QStringLiteral("番号"), QStringLiteral("名前"), QStringLiteral("量"),
                                              QStringLiteral("日")});
        QStringList expected;
        for (int row = 0; row < rowCount; ++row) {
            // A row number divisible by 4 is also even, so the nameless rows all take the
            // addValues branch, where the empty name becomes a null Value. The binder below never
            // sees an empty name.
            const QString name = row % 4 == 0 ? QString() : QStringLiteral("名%1").arg(row);
            // The remainder runs from 0 to 29, which keeps the days between June 1 and June 30 at
            // midnight; the text read back then has no time part.
            const rtl::TDateTime day = june1 + row % 30;
            if (row % 2 == 0) {
                batch.addValues({Value::integer(row), name.isEmpty() ? Value() : Value::text(name),
                                 Value::real(row + 0.25), Value::dateTime(day)});
            } else {
                // The binder gets its query only when the batch is inserted, after this loop has
                // ended, so it must capture row, name and day by value. One statement holds many
                // rows, and the suffix tells the parameters of one row from those of another.
                batch.add([row, name, day](Query& query, const QString& suffix) {
                    query.parameter(QStringLiteral("番号") + suffix).setInteger(row);
                    query.parameter(QStringLiteral("名前") + suffix).setText(name);
                    query.parameter(QStringLiteral("量") + suffix).setNull();
                    query.parameter(QStringLiteral("日") + suffix).setDateTime(day);
                });
            }
            // Row 0 gives "0|null|0.25|2024/06/01" and row 1 gives "1|名1|null|2024/06/02".
            // QString::number writes six significant digits by default, so the expected quantity
            // is exact only for row numbers below 10000.
            expected << QStringLiteral("%1|%2|%3|%4")
                            .arg(row)
                            .arg(name.isEmpty() ? QStringLiteral("null") : name)
                            .arg(row % 2 == 0 ? QString::number(row + 0.25) : QStringLiteral("null"))
                            .arg(rtl::formatDateTime(QStringLiteral("yyyy/mm/dd"), day));
        }
        EXPECT_EQ(batch.size(), rowCount);
        Query query(database());
        // Taken after the delete and compared before stored() runs its select, so the difference
        // counts the batch's statements alone.
        const qint64 before = database().executedStatements();
        ASSERT_TRUE(batch.insert(query, execute));
        // Division rounded up: kLimit + 1 rows give 2 * kLimit / kLimit = 2, and 0 rows give
        // (kLimit - 1) / kLimit = 0.
        EXPECT_EQ(database().executedStatements() - before, (rowCount + kLimit - 1) / kLimit);
        EXPECT_EQ(stored(), expected);
    }
}

// The executor refusing a statement ends the batch: the statements after it are not run.
TEST_P(RowBatchTest, ARefusedStatementEndsTheBatch)
{
    RowBatch batch(QStringLiteral("行"), {QStringLiteral("番号")});
    for (int row = 0; row < 3 * kLimit; ++row)
        batch.addValues({Value::integer(row)});
    Query query(database());
    int run = 0;
    // The first call makes run 1 and executes. The second makes it 2, so the comparison fails,
    // execute is not reached and false is returned. Of the three statements only the first stores
    // its rows, hence kLimit rows, and a third call would show as run == 3.
    EXPECT_FALSE(batch.insert(query, [&](Query& statement) { return ++run < 2 && execute(statement); }));
    EXPECT_EQ(run, 2);
    EXPECT_EQ(stored().size(), kLimit);
}

// A row must give one value per column, and a batch needs its columns.
TEST_P(RowBatchTest, MisuseIsRefusedWhenTheRowIsGiven)
{
    RowBatch batch(QStringLiteral("行"), {QStringLiteral("番号"), QStringLiteral("名前")});
    EXPECT_THROW(batch.addValues({Value::integer(1)}), std::invalid_argument);
    EXPECT_THROW(batch.addValues({Value::integer(1), Value(), Value()}), std::invalid_argument);
    // The refused rows must leave nothing behind in the batch.
    EXPECT_EQ(batch.size(), 0);
    EXPECT_THROW(RowBatch(QStringLiteral("行"), {}), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Engines, RowBatchTest, testing::testEngines(), testing::engineTestName);

// A value of each kind written through a batch into a column of each declared type: stored as
// the same value written alone is (the column's type and checks decide, a column left out
// takes its default), or refused with the code and the message the row written alone gets.
struct BatchedValue {
    const char* name;
    // Name of the column of 型行 that the value is written to, in UTF-8.
    const char* column;
    Value value;
    const char* stored;  // as read back; nullptr: as given (or refused, by the code)
    // 0 when the value must be stored; otherwise the code that both ways of writing must fail
    // with.
    int nativeCode;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BatchedValue; without it a failing case would be printed as raw bytes.
void PrintTo(const BatchedValue& batched, std::ostream* out)
{
    *out << batched.name;
}

// The limits come from the table made in SetUp. number(5, 2) leaves three digits before the point,
// so 123.456 is rounded to 123.46 while 1234.5 is refused. As a double, 1.005 lies slightly below
// its decimal text, so getting 1.01 needs rounding by the decimal digits. あいう fits three
// characters, but あい takes six bytes in UTF-8 and overruns three bytes. The blob is given its
// length because it begins with a zero byte, which would otherwise end the literal.
const BatchedValue batchedValues[] = {
    {"NumberRoundsToItsScale", "数", Value::real(123.456), "123.46", 0},
    {"NumberRoundsHalfUp", "数", Value::real(1.005), "1.01", 0},
    {"NumberFromAnInteger", "数", Value::integer(-7), "-7", 0},
    {"NumberFromItsText", "数", Value::text(QStringLiteral("12.5")), "12.5", 0},
    {"NumberFromTextOfNoNumber", "数", Value::text(QStringLiteral("abc")), nullptr, 1722},
    {"NumberBeyondItsPrecision", "数", Value::real(1234.5), nullptr, 1438},
    {"TextFromAnInteger", "字", Value::integer(12), "12", 0},
    {"TextWithinItsCharacters", "字", Value::text(QStringLiteral("あいう")), "あいう", 0},
    {"TextBeyondItsCharacters", "字", Value::text(QStringLiteral("abcd")), nullptr, 12899},
    {"ByteTextWithinItsBytes", "字B", Value::text(QStringLiteral("abc")), "abc", 0},
    {"ByteTextBeyondItsBytes", "字B", Value::text(QStringLiteral("あい")), nullptr, 12899},
    {"FixedTextOfItsLength", "固", Value::text(QStringLiteral("abcd")), "abcd", 0},
    {"FixedTextBeyondItsLength", "固", Value::text(QStringLiteral("abcde")), nullptr, 12899},
    {"LargeText", "長", Value::text(QString(5000, QChar(u'護'))), nullptr, 0},
    {"Blob", "画", Value::blob(QByteArray("\x00\xff\x10'\\", 5)), nullptr, 0},
    {"DateWithItsTime", "日", Value::dateTime(rtl::encodeDateTime(2024, 2, 29, 13, 14, 15, 0)), "2024/02/29 13:14:15", 0},
    {"DateFromTextInTheDateFormat", "日", Value::text(QStringLiteral("2024/06/01")), "2024/06/01", 0},
    {"DateFromTextOfNoDate", "日", Value::text(QStringLiteral("xyz")), nullptr, 1861},
    {"Null", "字", Value(), "null", 0},
};

class BatchedValues : public ::testing::TestWithParam<std::tuple<EngineKind, BatchedValue>> {
protected:
    void SetUp() override
    {
        m_fresh = testing::freshDatabase(std::get<0>(GetParam()));
        // The macro returns from SetUp, and GoogleTest doesn't run the body of a skipped test, so
        // the test may use m_fresh unchecked.
        if (!m_fresh)
            GTEST_SKIP() << qPrintable(testing::unavailableReason(std::get<0>(GetParam())));
        // Apart from the number, the columns a test does not write must accept being left out. 既定
        // is never named in an insert, so its default shows in every stored row.
        testing::runStatements(m_fresh->database(),
                               {"create table 型行 (番号 number(4) not null, 数 number(5, 2), 字 varchar2(3 char),"
                                " 字B varchar2(3 byte), 固 char(4), 長 clob, 画 blob, 日 date,"
                                " 既定 varchar2(6) default '既定')"});
    }

    // The written column and the defaulted one of each row, in the order of the numbers.
    QStringList stored(const QString& column)
    {
        Query select(m_fresh->database());
        // A column name can't be bound as a parameter, so it is put into the text; it comes from
        // the case table above.
        select.setSql(QStringLiteral("select %1, 既定 from 型行 order by 番号").arg(column));
        select.open();
        QStringList rows;
        for (; !select.eof(); select.next()) {
            const Field field = select.field(0);
            // The null test comes first, then blobs, whose bytes are compared as hex because they
            // need not be text.
            const QString value = field.isNull() ? QStringLiteral("null")
                                  : field.isBlob() ? QString::fromLatin1(field.asBytes().toHex())
                                                   : field.asText();
            rows << value + QLatin1Char('|') + select.field(1).asText();
        }
        return rows;
    }

    static bool execute(Query& query)
    {
        query.execute();
        return true;
    }

    // The error a statement gives, or none.
    static std::optional<EngineError> failure(const std::function<void()>& run)
    {
        // Only EngineError is turned into a result. Any other exception passes through and fails
        // the test.
        try {
            run();
        } catch (const EngineError& error) {
            return error;
        }
        return std::nullopt;
    }

    std::unique_ptr<testing::FreshDatabase> m_fresh;
};

TEST_P(BatchedValues, AreStoredOrRefusedAsTheSameValueWrittenAlone)
{
    const BatchedValue& batched = std::get<1>(GetParam());
    const QString column = QString::fromUtf8(batched.column);
    Database& database = m_fresh->database();

    Query alone(database);
    alone.setSql(QStringLiteral("insert into 型行 (番号, %1) values (:番号, :値)").arg(column));
    alone.parameter(QStringLiteral("番号")).setInteger(1);
    alone.parameter(QStringLiteral("値")).setValue(batched.value);
    const std::optional<EngineError> aloneFailure = failure([&] { alone.execute(); });
    const QStringList storedAlone = stored(column);
    // The batch starts from an empty table and can use number 1 again, so the first row of both
    // runs can be compared directly.
    testing::runStatements(database, {"delete from 型行"});

    // Two rows, the value in the first: both stored, or the statement refused whole.
    RowBatch batch(QStringLiteral("型行"), {QStringLiteral("番号"), column});
    batch.addValues({Value::integer(1), batched.value});
    // This row could be stored by itself. If the first is refused, an empty table therefore shows
    // that the whole statement was undone.
    batch.addValues({Value::integer(2), Value()});
    Query query(database);
    const std::optional<EngineError> batchFailure = failure([&] { batch.insert(query, execute); });

    EXPECT_EQ(batchFailure ? batchFailure->nativeCode() : 0, batched.nativeCode);
    EXPECT_EQ(aloneFailure ? aloneFailure->nativeCode() : 0, batched.nativeCode);
    if (batchFailure && aloneFailure)
        EXPECT_EQ(batchFailure->entries().front().message, aloneFailure->entries().front().message);
    // With a refusal expected there are no rows to compare, and front() below must not be reached
    // on an empty list.
    if (batched.nativeCode != 0) {
        EXPECT_EQ(stored(column), QStringList{});
        return;
    }
    const QStringList rows = stored(column);
    ASSERT_EQ(rows.size(), 2);
    QString expected;
    // Blobs are tested before the null pointer because their stored text is null too, and they are
    // compared as hex. The large text then falls to textValue(), and the other cases use the text
    // in the table.
    if (batched.value.kind() == Value::Kind::Blob)
        expected = QString::fromLatin1(batched.value.blobValue().toHex());
    else if (batched.stored == nullptr)
        expected = batched.value.textValue();
    else
        expected = QString::fromUtf8(batched.stored);
    EXPECT_EQ(rows.front(), expected + QStringLiteral("|既定"));
    EXPECT_EQ(rows.back(), QStringLiteral("null|既定"));
    // Comparing with a list of one also proves that the plain insert stored exactly one row.
    EXPECT_EQ(storedAlone, QStringList{rows.front()});
}

INSTANTIATE_TEST_SUITE_P(Values, BatchedValues, testing::casesOnEngines(::testing::ValuesIn(batchedValues)),
                         testing::engineAndCaseName<BatchedValue>(
                             [](const ::testing::TestParamInfo<BatchedValue>& info) { return info.param.name; }));

} // namespace
} // namespace db
