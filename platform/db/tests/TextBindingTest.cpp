#include "platform/db/DatabaseError.h"
#include "platform/db/Value.h"
#include "platform/db/sqlite/SqliteStatement.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>

namespace db::sqlite {
namespace {

// Texts of every width of character, with the halves of characters beyond the basic plane
// alone, in pairs and at either end, and the empty text.
QList<QString> texts()
{
    const char16_t high = 0xD83D;
    const char16_t low = 0xDE00;
    return {
        QString(),
        QStringLiteral(""),
        QStringLiteral("abc"),
        QStringLiteral("é ß ÿ"),
        QStringLiteral("介護保険の請求"),
        QStringLiteral("ｶﾅ半角と全角ＡＢＣ"),
        QString(QChar(u'\uFFFF')) + QChar(u'\u0800') + QChar(u'\u07FF') + QChar(u'\u0080') + QChar(u'\u007F'),
        QString(QChar(u'\0')) + QStringLiteral("a") + QChar(u'\0'),
        QStringLiteral("😀 and 𠮷"),
        QString(QChar(high)) + QChar(low),
        QStringLiteral("a") + QChar(high),
        QString(QChar(low)) + QStringLiteral("a"),
        QStringLiteral("x") + QChar(high) + QStringLiteral("y") + QChar(low) + QChar(low),
    };
}

// The bytes written are those Qt's conversion gives, whatever the buffer held before (longer,
// shorter, shared with another array).
TEST(TextBinding, WritesTheBytesQtWrites)
{
    const QList<QString> all = texts();
    QByteArray buffer;
    for (int round = 0; round < 2; ++round) {
        for (const QString& text : all) {
            SCOPED_TRACE(text.toStdString());
            writeUtf8(text, buffer);
            EXPECT_EQ(buffer, text.toUtf8());
        }
    }
    QByteArray shared = QByteArrayLiteral("a longer text than the next one");
    const QByteArray other = shared;
    writeUtf8(QStringLiteral("短い"), shared);
    EXPECT_EQ(shared, QStringLiteral("短い").toUtf8());
    EXPECT_EQ(other, QByteArrayLiteral("a longer text than the next one"));
}

class StatementOnConnection : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(sqlite3_open(":memory:", &m_connection), SQLITE_OK); }
    void TearDown() override
    {
        m_statement.reset();
        sqlite3_close_v2(m_connection);
    }

    // Steps once and gives the row's columns, then resets.
    QList<Value> row()
    {
        EXPECT_TRUE(m_statement->step());
        QList<Value> values;
        for (int column = 0; column < m_statement->columnCount(); ++column)
            values << m_statement->column(column);
        m_statement->reset();
        return values;
    }

    sqlite3* m_connection = nullptr;
    std::unique_ptr<SqliteStatement> m_statement;
};

// A text bound is read back as it was given, with the bytes Qt writes for it, row after row
// of one statement (the bytes of one row's texts reused by the next).
TEST_F(StatementOnConnection, TextsBoundAreReadBackAsGiven)
{
    m_statement = std::make_unique<SqliteStatement>(m_connection, QStringLiteral("select ?1, hex(?1), typeof(?1)"));
    const QList<QString> all = texts();
    for (int round = 0; round < 2; ++round) {
        for (const QString& text : all) {
            SCOPED_TRACE(text.toStdString());
            m_statement->bind(1, Value::text(text));
            const QList<Value> values = row();
            ASSERT_EQ(values.size(), 3);
            EXPECT_EQ(values[2].textValue(), QStringLiteral("text"));
            EXPECT_EQ(values[1].textValue(), QString::fromLatin1(text.toUtf8().toHex().toUpper()));
            EXPECT_EQ(values[0].textValue(), QString::fromUtf8(text.toUtf8()));
        }
    }
}

// Binding one place again leaves the texts of the others as they were bound, and a text bound
// over a number, or a number over a text, reads as the last given.
TEST_F(StatementOnConnection, TextsOfOtherPlacesStayAsBound)
{
    m_statement = std::make_unique<SqliteStatement>(m_connection, QStringLiteral("select ?1, ?2, ?3"));
    m_statement->bind(1, Value::text(QStringLiteral("一番目の長いテキスト")));
    m_statement->bind(2, Value::text(QStringLiteral("二")));
    m_statement->bind(3, Value::text(QStringLiteral("three")));
    EXPECT_EQ(row()[1].textValue(), QStringLiteral("二"));
    for (const QString& again : {QStringLiteral("二番目"), QStringLiteral(""), QStringLiteral("に")}) {
        m_statement->bind(2, Value::text(again));
        const QList<Value> values = row();
        EXPECT_EQ(values[0].textValue(), QStringLiteral("一番目の長いテキスト"));
        EXPECT_EQ(values[1].textValue(), again);
        EXPECT_EQ(values[2].textValue(), QStringLiteral("three"));
    }
    m_statement->bind(3, Value::integer(7));
    m_statement->bind(1, Value::text(QStringLiteral("新")));
    QList<Value> values = row();
    EXPECT_EQ(values[0].textValue(), QStringLiteral("新"));
    EXPECT_EQ(values[1].textValue(), QStringLiteral("に"));
    EXPECT_EQ(values[2].integerValue(), 7);
    m_statement->bind(3, Value::text(QStringLiteral("再び")));
    values = row();
    EXPECT_EQ(values[2].textValue(), QStringLiteral("再び"));
    EXPECT_EQ(values[1].textValue(), QStringLiteral("に"));
}

// A place the statement does not have is refused, and what was bound stays as it was.
TEST_F(StatementOnConnection, ARefusedBindingLeavesTheTextsBound)
{
    m_statement = std::make_unique<SqliteStatement>(m_connection, QStringLiteral("select ?1, ?2"));
    m_statement->bind(1, Value::text(QStringLiteral("いち")));
    m_statement->bind(2, Value::text(QStringLiteral("に")));
    EXPECT_THROW(m_statement->bind(3, Value::text(QStringLiteral("さん"))), EngineError);
    const QList<Value> values = row();
    EXPECT_EQ(values[0].textValue(), QStringLiteral("いち"));
    EXPECT_EQ(values[1].textValue(), QStringLiteral("に"));
}

} // namespace
} // namespace db::sqlite
