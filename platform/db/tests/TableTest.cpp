/*
 * Drives Table against real engines: tests fill a small picture table, then open, search, insert
 * and walk rows through a separate Table. A Table moves between Browse, searching and inserting,
 * and several tests pin which calls each state allows. Walks are mostly compared as a set plus a
 * count, since the order of rows is the engine's; order is checked only between walks of one
 * Table. A second fixture, built on the first, fills about a thousand rows and measures the
 * database's counter of received rows. Both suites are instantiated at the end for the same list
 * of engines, so expectations must hold on each.
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/tests/TestDatabases.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

#include <set>

namespace db {
namespace {

// The key has two columns, so tests can search by both or by the first alone. No helper fills 撮影日,
// which makes it the column for reading nulls.
class TableTest : public testing::EngineTest {
protected:
    void SetUp() override
    {
        testing::EngineTest::SetUp();
        // A skip in the base SetUp() returns only from that function, so without this check the
        // table would be created for a test already skipped.
        if (IsSkipped())
            return;
        testing::runStatements(database(), {
            "create table 写真 (利用者ID varchar2(10), 連番 number(4), 顔写真 blob, 撮影日 date,"
            " primary key (利用者ID, 連番))",
        });
    }

    // Uses a Table of its own, so the position and state of the table under test are untouched.
    // The row goes in by the same open, insert, value, post sequence that other tests check step
    // by step.
    void insertPicture(const QString& id, int number, const QByteArray& picture)
    {
        Table table(database(), QStringLiteral("写真"));
        table.open();
        // Must come before value(), which throws in the Browse state.
        table.insert();
        table.value(QStringLiteral("利用者ID")).setText(id);
        table.value(QStringLiteral("連番")).setInteger(number);
        table.value(QStringLiteral("顔写真")).setBlob(picture);
        table.post();
        EXPECT_EQ(table.state(), Table::State::Browse);
    }

    // One recipient's pictures, numbered from 1.
    void insertPictures(const std::set<QByteArray>& pictures)
    {
        // The set is sorted, so numbers follow byte order: {"b", "a"} gives a number 1 and b
        // number 2.
        int number = 0;
        for (const QByteArray& picture : pictures)
            insertPicture(QStringLiteral("0000000001"), ++number, picture);
    }

    // The pictures of the table's rows, from first() to eof().
    static std::vector<QByteArray> walk(Table& table)
    {
        std::vector<QByteArray> pictures;
        // first() makes this a whole walk wherever the table stood before. Tests that must
        // continue from the current row write their own loop instead. Afterwards the table is at
        // eof().
        for (table.first(); !table.eof(); table.next())
            pictures.push_back(table.field(QStringLiteral("顔写真")).asBytes());
        return pictures;
    }
};

TEST_P(TableTest, ARowInsertedWithABlobIsFoundByItsKey)
{
    // 2 + 300 + 2 = 304 bytes, with zeros and bytes that are not valid UTF-8: a blob cut at a zero
    // or passed through a text conversion would not compare equal.
    const QByteArray bitmap = QByteArray("BM") + QByteArray(300, '\0') + QByteArray("\xff\xfe", 2);
    insertPicture(QStringLiteral("0000000001"), 1, QByteArray("\xff\xd8jpeg", 6));
    insertPicture(QStringLiteral("0000000001"), 2, bitmap);

    Table table(database(), QStringLiteral("写真"));
    table.open();
    // From here value() takes what to search for, not contents for a new row.
    table.setKey();
    table.value(QStringLiteral("利用者ID")).setText(QStringLiteral("0000000001"));
    table.value(QStringLiteral("連番")).setInteger(2);
    ASSERT_TRUE(table.gotoKey());
    EXPECT_FALSE(table.eof());
    EXPECT_EQ(table.field(QStringLiteral("顔写真")).asBytes(), bitmap);
    // A null still knows its column's type: the field is null and a date at once.
    EXPECT_TRUE(table.field(QStringLiteral("撮影日")).isNull());
    EXPECT_TRUE(table.field(QStringLiteral("撮影日")).isDate());

    table.setKey();
    table.value(QStringLiteral("利用者ID")).setText(QStringLiteral("0000000002"));
    table.value(QStringLiteral("連番")).setInteger(1);
    // A key that is not found is an answer, not an error. The table then stands at eof() and its
    // fields read as empty, not as the row found before.
    EXPECT_FALSE(table.gotoKey());
    EXPECT_TRUE(table.eof());
    EXPECT_TRUE(table.field(QStringLiteral("顔写真")).asBytes().isEmpty());
}

TEST_P(TableTest, ANullKeyValueMatchesNoRow)
{
    insertPicture(QStringLiteral("0000000001"), 1, QByteArray("x"));
    Table table(database(), QStringLiteral("写真"));
    table.open();
    table.setKey();
    // A null text counts as a key value given, so gotoKey() returns false. With no value given at
    // all it throws, as the misuse test shows.
    table.value(QStringLiteral("利用者ID")).setText(QString());
    EXPECT_FALSE(table.gotoKey());
}

TEST_P(TableTest, OpeningPositionsOnTheFirstRow)
{
    Table table(database(), QStringLiteral("写真"));
    table.open();
    // An empty table is at its end as soon as it is open, yet its four columns are known.
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(table.fieldCount(), 4);

    insertPicture(QStringLiteral("0000000001"), 1, QByteArray("x"));
    // Opening a table that is already open reads it again, which brings in the row another Table
    // has added.
    table.open();
    EXPECT_FALSE(table.eof());
    EXPECT_EQ(table.field(QStringLiteral("利用者ID")).asText(), QStringLiteral("0000000001"));
}

// After a refused post the values already entered are kept: correcting the number from 1 to 2 is
// enough for the second post, without giving the 利用者ID again.
TEST_P(TableTest, TheEngineRefusingARowLeavesTheTableInserting)
{
    insertPicture(QStringLiteral("0000000001"), 1, QByteArray("x"));
    Table table(database(), QStringLiteral("写真"));
    table.open();
    table.insert();
    table.value(QStringLiteral("利用者ID")).setText(QStringLiteral("0000000001"));
    table.value(QStringLiteral("連番")).setInteger(1);
    try {
        table.post();
        FAIL() << "a duplicate key was accepted";
    } catch (const EngineError& error) {
        // The same code is expected on every engine of the suite, so a caller can recognise a
        // duplicate key without knowing which engine runs.
        EXPECT_EQ(error.nativeCode(), 1);
    }
    EXPECT_EQ(table.state(), Table::State::Insert);
    table.value(QStringLiteral("連番")).setInteger(2);
    table.post();
    EXPECT_EQ(table.field(QStringLiteral("連番")).asInteger(), 2);
}

TEST_P(TableTest, MisuseIsReportedAsADatabaseError)
{
    Table missing(database(), QStringLiteral("存在しない表"));
    try {
        // Naming a table that does not exist is no error until open(), so the construction stands
        // outside the try.
        missing.open();
        FAIL() << "a missing table opened";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.nativeCode(), 942);
    }

    Table table(database(), QStringLiteral("写真"));
    EXPECT_THROW(table.setKey(), DatabaseError);  // not open
    table.open();
    EXPECT_THROW(table.value(QStringLiteral("連番")), DatabaseError);  // neither searching nor inserting
    EXPECT_THROW(table.post(), DatabaseError);
    // In the inserting state value() is allowed, so the next throw can only be about the field's
    // name.
    table.insert();
    EXPECT_THROW(table.value(QStringLiteral("年齢")), DatabaseError);  // no such field
    // Drops the begun row without sending it and returns to Browse, from which setKey() can start
    // a search.
    table.cancel();
    EXPECT_EQ(table.state(), Table::State::Browse);
    table.setKey();
    EXPECT_THROW(table.gotoKey(), DatabaseError);  // no key value
}

TEST_P(TableTest, AnOpenedTableWalksAllItsRows)
{
    const std::set<QByteArray> pictures{"a", "b", "c"};
    insertPictures(pictures);

    Table table(database(), QStringLiteral("写真"));
    table.open();
    EXPECT_TRUE(table.bof());
    const std::vector<QByteArray> walked = walk(table);
    EXPECT_EQ(std::set<QByteArray>(walked.begin(), walked.end()), pictures);
    // The set alone would hide repeats: a walk of a, b, b, c gives the same set but four rows.
    EXPECT_EQ(walked.size(), pictures.size());
    // Past the end the last row stays current; back again, and from the start.
    EXPECT_EQ(table.field(QStringLiteral("顔写真")).asBytes(), walked.back());
    // At the end the last row, walked[2], is still current, so one step back gives walked[1] and
    // clears eof().
    table.prior();
    EXPECT_FALSE(table.eof());
    EXPECT_EQ(table.field(QStringLiteral("顔写真")).asBytes(), walked[1]);
    EXPECT_EQ(walk(table), walked);
}

// The rest of the rows are read after the first one: the walk must not depend
// on the engine giving them in the same order again. Deleting the first row and
// putting it back unchanged moves it to the end of the engine's own order.
TEST_P(TableTest, TheWalkSeesEveryRowOnceWhenTheEngineOrdersThemAnew)
{
    const std::set<QByteArray> pictures{"a", "b", "c", "d"};
    insertPictures(pictures);

    Table table(database(), QStringLiteral("写真"));
    table.open();
    ASSERT_FALSE(table.eof());
    // Copied before the delete, so that the same row can be put back under the same key.
    const QString firstId = table.field(QStringLiteral("利用者ID")).asText();
    const int firstNumber = int(table.field(QStringLiteral("連番")).asInteger());
    const QByteArray firstPicture = table.field(QStringLiteral("顔写真")).asBytes();
    // The delete and the insertion go through other objects, so the open table is told nothing of
    // the change.
    Query moving(database());
    moving.setSql(QStringLiteral("delete from 写真 where 利用者ID = :ID and 連番 = :No"));
    moving.parameter(QStringLiteral("ID")).setText(firstId);
    moving.parameter(QStringLiteral("No")).setInteger(firstNumber);
    moving.execute();
    insertPicture(firstId, firstNumber, firstPicture);

    std::vector<QByteArray> walked;
    // No first() here: the loop goes on from the row open() read, which is the case under test.
    // Suppose a was first and the engine now gives b, c, d, a. Dropping one row by position would
    // walk a, c, d, a: four rows, but b is lost.
    for (; !table.eof(); table.next())
        walked.push_back(table.field(QStringLiteral("顔写真")).asBytes());
    EXPECT_EQ(std::set<QByteArray>(walked.begin(), walked.end()), pictures);
    EXPECT_EQ(walked.size(), pictures.size());
    EXPECT_EQ(walked.front(), firstPicture);
    // Walked again from the start, the rows keep the order of the first walk.
    EXPECT_EQ(walk(table), walked);
}

// The first row deleted by someone else before the walk leaves it: it was
// read, so it is walked, and every row still there follows it.
TEST_P(TableTest, AFirstRowDeletedMeanwhileIsFollowedByEveryOtherRow)
{
    const std::set<QByteArray> pictures{"a", "b", "c"};
    insertPictures(pictures);

    Table table(database(), QStringLiteral("写真"));
    table.open();
    ASSERT_FALSE(table.eof());
    Query deleting(database());
    deleting.setSql(QStringLiteral("delete from 写真 where 連番 = :No"));
    // The number alone picks out one row, because insertPictures() files them all under one 利用者ID.
    deleting.parameter(QStringLiteral("No")).setInteger(table.field(QStringLiteral("連番")).asInteger());
    deleting.execute();

    std::vector<QByteArray> walked;
    for (; !table.eof(); table.next())
        walked.push_back(table.field(QStringLiteral("顔写真")).asBytes());
    // The deleted picture is still in the expected set: with a deleted, b and c remain in the
    // table, and the walk must give a, b, c.
    EXPECT_EQ(std::set<QByteArray>(walked.begin(), walked.end()), pictures);
    EXPECT_EQ(walked.size(), pictures.size());
}

// A table without a key may hold the same row twice: each is walked.
TEST_P(TableTest, IdenticalRowsOfATableWithoutAKeyAreEachWalked)
{
    testing::runStatements(database(), {
        "create table 記録 (内容 varchar2(10))",
        "insert into 記録 values ('同じ')",
        "insert into 記録 values ('別')",
        "insert into 記録 values ('同じ')",
    });
    Table table(database(), QStringLiteral("記録"));
    // A multiset keeps both copies of 同じ where a set would merge them. A walk that leaves out its
    // first row by comparing values must leave out one copy, not both.
    std::multiset<QString> walked;
    for (table.open(); !table.eof(); table.next())
        walked.insert(table.field(QStringLiteral("内容")).asText());
    EXPECT_EQ(walked, (std::multiset<QString>{QStringLiteral("同じ"), QStringLiteral("同じ"), QStringLiteral("別")}));
}

TEST_P(TableTest, AKeySearchWalksTheRowsOfThatKey)
{
    insertPicture(QStringLiteral("0000000001"), 1, QByteArray("a1"));
    insertPicture(QStringLiteral("0000000002"), 1, QByteArray("b1"));
    insertPicture(QStringLiteral("0000000001"), 2, QByteArray("a2"));

    Table table(database(), QStringLiteral("写真"));
    table.open();
    table.setKey();
    // Only the first key column is given, so the search matches both rows of this 利用者ID whatever
    // their 連番.
    table.value(QStringLiteral("利用者ID")).setText(QStringLiteral("0000000001"));
    ASSERT_TRUE(table.gotoKey());
    // walk() calls first(), which after the search means the first row of the key, not of the
    // table; otherwise b1 would appear.
    const std::vector<QByteArray> walked = walk(table);
    EXPECT_EQ(std::set<QByteArray>(walked.begin(), walked.end()), (std::set<QByteArray>{"a1", "a2"}));
    EXPECT_EQ(walked.size(), 2u);
}

TEST_P(TableTest, APostedRowIsTheOnlyRowWalked)
{
    insertPicture(QStringLiteral("0000000001"), 1, QByteArray("a1"));
    Table table(database(), QStringLiteral("写真"));
    table.open();
    table.insert();
    table.value(QStringLiteral("利用者ID")).setText(QStringLiteral("0000000002"));
    table.value(QStringLiteral("連番")).setInteger(1);
    table.value(QStringLiteral("顔写真")).setBlob(QByteArray("b1"));
    table.post();
    // The table holds two rows by now, but after a post first() and next() cover just the posted
    // one.
    EXPECT_EQ(walk(table), std::vector<QByteArray>{QByteArray("b1")});
}

TEST_P(TableTest, AClosedTableCannotBeWalked)
{
    Table table(database(), QStringLiteral("写真"));
    // A closed table reports its end, so a loop on !eof() does nothing, while moving in it throws.
    // In an open empty table next() is allowed and stays at the end.
    EXPECT_TRUE(table.eof());
    EXPECT_THROW(table.first(), DatabaseError);
    EXPECT_THROW(table.next(), DatabaseError);
    table.open();
    EXPECT_TRUE(table.eof());
    table.next();
    EXPECT_TRUE(table.eof());
}

// What crosses from the engine, counted in rows: opening a large table, finding
// a key in it and adding a row to it read the rows they need, not the table;
// a walk reads the rows as it goes.
class TableReadsTest : public TableTest {
protected:
    // Numbers run from 0 to 999, so fillTable() makes 1000 + 2 = 1002 rows and recipient(1000) is
    // free for the insertion test.
    static constexpr int Recipients = 1000;
    // Pads to six digits: 500 gives R000500, seven characters, within the column's ten.
    static QString recipient(int number) { return QStringLiteral("R%1").arg(number, 6, 10, QLatin1Char('0')); }

    // One picture for each recipient, three for the recipient numbered 500.
    void fillTable()
    {
        ASSERT_TRUE(testing::inTransaction(database(), [&] {
            Query insert(database());
            insert.setSql(QStringLiteral("insert into 写真 (利用者ID, 連番, 顔写真) values (:ID, :No, :Picture)"));
            const auto add = [&](int number, int sequence) {
                insert.parameter(QStringLiteral("ID")).setText(recipient(number));
                insert.parameter(QStringLiteral("No")).setInteger(sequence);
                // Sequences 1, 2 and 3 give 64 bytes of b, c and d, so the three pictures of one
                // recipient differ from each other.
                insert.parameter(QStringLiteral("Picture")).setBlob(QByteArray(64, char('a' + sequence)));
                insert.execute();
            };
            for (int number = 0; number < Recipients; ++number)
                add(number, 1);
            add(500, 2);
            add(500, 3);
            return true;
        }));
    }

    // Returns the rows received since the mark and moves the mark to now, so successive calls
    // measure successive steps.
    qint64 receivedSince(qint64& before)
    {
        const qint64 received = database().receivedRows() - before;
        before = database().receivedRows();
        return received;
    }
};

TEST_P(TableReadsTest, OpeningFindingAndInsertingReadTheRowsTheyNeed)
{
    fillTable();
    Table table(database(), QStringLiteral("写真"));
    // Taken after fillTable(), so that only the table's own reads are counted.
    qint64 before = database().receivedRows();
    table.open();
    ASSERT_FALSE(table.eof());
    EXPECT_EQ(receivedSince(before), 1);

    table.setKey();
    table.value(QStringLiteral("利用者ID")).setText(recipient(500));
    ASSERT_TRUE(table.gotoKey());
    EXPECT_EQ(receivedSince(before), 1);
    const std::vector<QByteArray> walked = walk(table);
    EXPECT_EQ(walked.size(), 3u);
    EXPECT_EQ(std::set<QByteArray>(walked.begin(), walked.end()).size(), 3u);
    // The first row, then the rows of the key once more.
    EXPECT_LE(receivedSince(before), 1 + 3);

    table.open();
    // The result is dropped on purpose: the call moves the mark past the reopening, leaving only
    // the insertion to be measured.
    receivedSince(before);
    table.insert();
    table.value(QStringLiteral("利用者ID")).setText(recipient(Recipients));
    table.value(QStringLiteral("連番")).setInteger(1);
    table.post();
    // Posting must not read the new row back. The count below comes after this check because its
    // own result is a received row too.
    EXPECT_EQ(receivedSince(before), 0);
    EXPECT_EQ(testing::rows(database(), QStringLiteral("select count(*) from 写真")),
              QStringList{QString::number(Recipients + 3)});
}

TEST_P(TableReadsTest, AWalkReadsTheRowsAsItGoes)
{
    fillTable();
    Table table(database(), QStringLiteral("写真"));
    qint64 before = database().receivedRows();
    table.open();
    // 利用者ID and 連番 together name a row; the 利用者ID alone would merge the three rows of recipient
    // 500.
    std::set<QString> walked{table.field(QStringLiteral("利用者ID")).asText() + QLatin1Char('/')
                             + table.field(QStringLiteral("連番")).asText()};
    for (int step = 0; step < 10; ++step) {
        table.next();
        walked.insert(table.field(QStringLiteral("利用者ID")).asText() + QLatin1Char('/')
                      + table.field(QStringLiteral("連番")).asText());
    }
    EXPECT_EQ(walked.size(), 11u);
    // Eleven rows walked: what was read is those and a batch ahead, not the table.
    EXPECT_LT(database().receivedRows() - before, 50);

    // Starts with next() because the current row is already in the set.
    for (table.next(); !table.eof(); table.next())
        walked.insert(table.field(QStringLiteral("利用者ID")).asText() + QLatin1Char('/')
                      + table.field(QStringLiteral("連番")).asText());
    EXPECT_EQ(walked.size(), std::size_t(Recipients + 2));
    // Every row once, and the first row twice (alone, then in the walk's select).
    EXPECT_LE(database().receivedRows() - before, Recipients + 2 + 1);
}

// A walk left part-read keeps its place while other statements run on the
// database, and across the end of the transaction it was begun in.
TEST_P(TableReadsTest, APartReadWalkGoesOnAfterOtherStatementsAndACommit)
{
    fillTable();
    std::set<QString> walked;
    Table table(database(), QStringLiteral("写真"));
    database().startTransaction();
    table.open();
    // Each row is recorded before next(), so after 20 rounds the 21st row is current and
    // unrecorded. The loop after the commit begins with it.
    for (int step = 0; step < 20 && !table.eof(); ++step, table.next())
        walked.insert(table.field(QStringLiteral("利用者ID")).asText() + QLatin1Char('/')
                      + table.field(QStringLiteral("連番")).asText());
    EXPECT_EQ(testing::rows(database(), QStringLiteral("select count(*) from 写真 where 連番 > 1")),
              QStringList{QStringLiteral("2")});
    database().commit();
    for (; !table.eof(); table.next())
        walked.insert(table.field(QStringLiteral("利用者ID")).asText() + QLatin1Char('/')
                      + table.field(QStringLiteral("連番")).asText());
    EXPECT_EQ(walked.size(), std::size_t(Recipients + 2));
}

TEST_P(TableReadsTest, AWalkInAReadTransactionReadsEveryRow)
{
    fillTable();
    std::size_t walked = 0;
    {
        const ReadTransaction read(database());
        // Declared after the transaction, so it is destroyed first, while the transaction is still
        // running.
        Table table(database(), QStringLiteral("写真"));
        for (table.open(); !table.eof(); table.next())
            ++walked;
    }
    EXPECT_EQ(walked, std::size_t(Recipients + 2));
    EXPECT_FALSE(database().inTransaction());
}

// The derived fixture inherits the helpers but not the tests, so each suite needs its own
// instantiation.
INSTANTIATE_TEST_SUITE_P(Engines, TableTest, testing::testEngines(), testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, TableReadsTest, testing::testEngines(), testing::engineTestName);

} // namespace
} // namespace db
