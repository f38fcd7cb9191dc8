// The rows a loader walks: a column is found by its name however the name's text was made
// (a literal asked row after row, a text built afresh, a text changed after it was asked by),
// and a statement's parameters are found by name as written or without the case of their
// ASCII letters, the later of two values winning. On both engines. A field read in place
// reads as the database layer's field reads it.

#include "calc/StatementRows.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

using carecalc::RowCursor;
using carecalc::StatementParameter;
using carecalc::StatementParameters;
using carecalc::StatementRows;

class StatementRowsTest : public db::testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        run("create table 利用記録 (ＩＤ番号 varchar2(15), SEQNO number(5), 氏名 varchar2(20))");
        run("insert into 利用記録 (ＩＤ番号, SEQNO, 氏名) values ('0000001', 1, '一郎')");
        run("insert into 利用記録 (ＩＤ番号, SEQNO, 氏名) values ('0000002', 2, '二郎')");
        run("insert into 利用記録 (ＩＤ番号, SEQNO, 氏名) values ('0000003', 3, '三郎')");
    }

    void run(const char* sql)
    {
        db::Query query(database());
        query.setSql(QString::fromUtf8(sql));
        query.execute();
    }

    StatementRows allRows()
    {
        return StatementRows(database(), QStringLiteral("select ＩＤ番号, SEQNO, 氏名 from 利用記録 order by SEQNO"),
                             std::vector<StatementParameter>{});
    }
};

TEST_P(StatementRowsTest, AColumnIsFoundByItsNameHoweverTheTextWasMade)
{
    const StatementRows rows = allRows();
    struct Case {
        QString name;
        int column;
    };
    const Case cases[] = {
        {QStringLiteral("ＩＤ番号"), 0},
        {QStringLiteral("SEQNO"), 1},
        {QStringLiteral("seqno"), 1},
        {QStringLiteral("\"氏名\""), 2},
        {QString::fromUtf8("氏名"), 2},
        {QStringLiteral("ＩＤ") + QStringLiteral("番号"), 0},
    };
    // Each name twice over: the first asking finds it, the second finds what was kept; then
    // in the other order, and every second name, against the order they were kept in.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases)
            EXPECT_EQ(rows.column(c.name), c.column) << c.name.toStdString() << " round " << round;
    }
    for (auto c = std::rbegin(cases); c != std::rend(cases); ++c)
        EXPECT_EQ(rows.column(c->name), c->column) << c->name.toStdString() << " backwards";
    for (std::size_t i = 0; i < std::size(cases); i += 2)
        EXPECT_EQ(rows.column(cases[i].name), cases[i].column) << cases[i].name.toStdString() << " skipping";
    EXPECT_THROW(rows.column(QStringLiteral("年齢")), db::DatabaseError);
}

TEST_P(StatementRowsTest, ATextChangedAfterItWasAskedByFindsItsNewColumn)
{
    const StatementRows rows = allRows();
    QString name = QString::fromUtf8("SEQNO");
    EXPECT_EQ(rows.column(name), 1);
    name.replace(0, name.size(), QStringLiteral("氏名"));
    EXPECT_EQ(rows.column(name), 2);
    name[0] = QChar(u'x');
    EXPECT_THROW(rows.column(name), db::DatabaseError);
}

TEST_P(StatementRowsTest, TextsMadeAfreshForEveryRowReadTheirOwnColumns)
{
    const StatementRows rows = allRows();
    RowCursor cursor(rows);
    QStringList names;
    QStringList seqNos;
    // Far more fresh texts than the rows keep.
    for (int asking = 0; asking < 40; ++asking) {
        for (cursor = RowCursor(rows); !cursor.eof(); cursor.next()) {
            names << cursor.field(QString::fromUtf8("氏名")).asText();
            seqNos << cursor.field(QString::fromLatin1("SEQNO")).asText();
        }
    }
    ASSERT_EQ(names.size(), 120);
    for (int i = 0; i < names.size(); i += 3) {
        EXPECT_EQ(names.mid(i, 3), (QStringList{QStringLiteral("一郎"), QStringLiteral("二郎"), QStringLiteral("三郎")}));
        EXPECT_EQ(seqNos.mid(i, 3), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    }
}

TEST_P(StatementRowsTest, ParametersAreFoundAsWrittenOrWithoutCaseAndTheLaterWins)
{
    const std::vector<StatementParameter> given = {
        {QStringLiteral("First"), db::Value::integer(1)},
        {QStringLiteral("LAST"), db::Value::integer(1)},
        {QStringLiteral("Last"), db::Value::integer(2)},
        {QStringLiteral("Last"), db::Value::integer(3)},
    };
    const StatementParameters parameters(given);
    ASSERT_NE(parameters.find(QStringLiteral("First")), nullptr);
    EXPECT_EQ(parameters.find(QStringLiteral("First"))->integerValue(), 1);
    EXPECT_EQ(parameters.find(QStringLiteral("first"))->integerValue(), 1);
    EXPECT_EQ(parameters.find(QStringLiteral("Last"))->integerValue(), 3);
    EXPECT_EQ(parameters.find(QStringLiteral("LAST"))->integerValue(), 1);
    EXPECT_EQ(parameters.find(QStringLiteral("Middle")), nullptr);

    // Two statements of one read share the parameters.
    const QString sql =
        QStringLiteral("select 氏名 from 利用記録 where SEQNO >= :first and SEQNO <= :last order by SEQNO");
    for (int statement = 0; statement < 2; ++statement) {
        const StatementRows rows(database(), sql, parameters);
        ASSERT_EQ(rows.rowCount(), 3);
        EXPECT_EQ(rows.field(2, rows.column(QStringLiteral("氏名"))).asText(), QStringLiteral("三郎"));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, StatementRowsTest, db::testing::testEngines(), db::testing::engineTestName);

QString shown(const QString& text)
{
    return QStringLiteral("text ") + text + QLatin1String(text.isNull() ? " (null)" : "");
}
QString shown(qint64 number)
{
    return QStringLiteral("integer ") + QString::number(number);
}
QString shown(double number)
{
    return QStringLiteral("number ") + QString::number(number, 'g', 17);
}
QString shown(const QByteArray& bytes)
{
    return QStringLiteral("bytes ") + QString::fromLatin1(bytes.toHex());
}

// What one read of a field gives: its value, or the message of the error it throws.
template <class Read>
QString outcome(Read read)
{
    try {
        return shown(read());
    } catch (const db::DatabaseError& error) {
        return QStringLiteral("error: ") + QString::fromUtf8(error.what());
    }
}

// A field read in place reads every value of every kind as db::Field reads it, in a column
// of dates and in one of other values: the same results and the same errors.
TEST(RowFieldTest, ReadsEveryValueAsTheDatabaseLayersFieldReadsIt)
{
    const std::vector<db::Value> values = {
        db::Value(),
        db::Value::integer(0),
        db::Value::integer(45473),
        db::Value::integer(-7),
        db::Value::real(45473.5),
        db::Value::real(2.5),
        db::Value::real(-0.25),
        db::Value::text(QString()),
        db::Value::text(QStringLiteral(" ")),
        db::Value::text(QStringLiteral("12")),
        db::Value::text(QStringLiteral(" 12 ")),
        db::Value::text(QStringLiteral("1.5")),
        db::Value::text(QStringLiteral("一郎")),
        db::Value::text(QStringLiteral("2024/06/01")),
        db::Value::text(QStringLiteral("2024/06/01 10:30:00")),
        db::Value::dateTime(45444.75),
        db::Value::dateTime(0),
        db::Value::blob(QByteArray("bytes")),
        db::Value::blob(QByteArray()),
    };
    for (const bool isDate : {false, true}) {
        const db::RowSet::Column column{QStringLiteral("日付"), isDate};
        for (const db::Value& value : values) {
            const carecalc::RowField inPlace(value, column);
            const db::Field field(column.name, value, isDate);
            const QString which = QStringLiteral("%1 in a %2 column")
                                      .arg(field.asBytes().toHex(), isDate ? QStringLiteral("date") : QStringLiteral("other"));
            SCOPED_TRACE(which.toStdString());
            EXPECT_EQ(inPlace.isNull(), field.isNull());
            EXPECT_EQ(outcome([&] { return inPlace.asText(); }), outcome([&] { return field.asText(); }));
            EXPECT_EQ(outcome([&] { return inPlace.asInteger(); }), outcome([&] { return field.asInteger(); }));
            EXPECT_EQ(outcome([&] { return inPlace.asFloat(); }), outcome([&] { return field.asFloat(); }));
            EXPECT_EQ(outcome([&] { return inPlace.asDateTime(); }), outcome([&] { return field.asDateTime(); }));
            EXPECT_EQ(outcome([&] { return inPlace.asBytes(); }), outcome([&] { return field.asBytes(); }));
            const db::Field handedOn = inPlace;
            EXPECT_EQ(handedOn.name(), field.name());
            EXPECT_EQ(handedOn.value(), field.value());
            EXPECT_EQ(handedOn.isDate(), field.isDate());
        }
    }
}

} // namespace
