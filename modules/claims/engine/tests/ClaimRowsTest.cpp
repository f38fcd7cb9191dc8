// Rows of the claim tables written together and a row given new values in place; on both
// engines.

#include "ClaimStorageFixture.h"

#include "modules/claims/engine/ClaimRows.h"
#include "modules/claims/engine/StoredColumns.h"
#include "platform/db/RowBatch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using claimtest::ClaimStorageTest;
using claimtest::Rows;

// Rows are built by line() and read back by stored(), both keyed on the row number, so a row can
// be recognised after storing by its number alone. All rows carry the keys of the one claim below.
class ClaimRows : public ClaimStorageTest {
protected:
    // A service line of the sample claim; with a remark it has one column more.
    claims::ClaimRow line(int number, bool withRemark) const
    {
        claims::ClaimRow row;
        claims::addStatementKeys(row, hoken, claim);
        // The number leaves its mark in several columns: number 3 gives code 0003, units 103 and
        // print order 3. As 3 divides by 3 its 日数回数 is null, so longer batches mix null and filled
        // values in one column.
        row.integer(QStringLiteral("適用順位"), 1)
            .text(QStringLiteral("サービス種類コード"), QStringLiteral("11"))
            .text(QStringLiteral("サービス項目コード"), QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')))
            .integer(QStringLiteral("点数"), 100 + number)
            .set(QStringLiteral("日数回数"), number % 3 == 0 ? db::Value() : db::Value::integer(number))
            .integer(QStringLiteral("印刷順"), number);
        // Leaving the remark out drops the column from the row, unlike the null above, which keeps
        // its column. Only the remark therefore decides whether two rows have the same columns.
        if (withRemark)
            row.text(QStringLiteral("摘要"), QStringLiteral("摘要%1").arg(number));
        return row;
    }

    // Ordered by print order, which is the row number, so two results can be compared whatever
    // order the rows were written in.
    Rows stored()
    {
        return rows(QStringLiteral("select サービス項目コード, 点数, 日数回数, 摘要, 印刷順 from RECEIPT.明細情報"
                                   " order by 印刷順"));
    }

    const TClaimKey claim = claimtest::sampleClaim(1);
};

TEST_P(ClaimRows, RowsOfTheSameColumnsGoTogetherAndEachRowKeepsItsValues)
{
    // Taken from the constant so that the long case follows the limit: the first statement is
    // filled and the two rows left over go into a second.
    const int perStatement = db::RowBatch::RowsPerStatement;
    struct Case {
        const char* name;
        std::vector<bool> remarks;  // per row: whether it has the remark column
        int statements;
    };
    // Rows share a statement only with neighbours of the same columns. For false, false, true,
    // false that is two rows, then one, then one, making three statements: the last row does not
    // join the first two. An empty batch must run no statement.
    const Case cases[] = {
        {"one row", {false}, 1},
        {"three rows alike", {false, false, false}, 1},
        {"a row of other columns between", {false, false, true, false}, 3},
        {"more rows than one statement takes", std::vector<bool>(std::size_t(perStatement) + 2, true), 2},
        {"no rows", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("delete from RECEIPT.明細情報"));
        std::vector<claims::ClaimRow> batch;
        for (std::size_t i = 0; i < c.remarks.size(); ++i)
            batch.push_back(line(int(i) + 1, c.remarks[i]));
        // Read after the delete and compared before stored() runs its select, so that the
        // difference counts the statements of insertRows alone.
        const qint64 before = database().executedStatements();
        claims::insertRows(query, QStringLiteral("RECEIPT.明細情報"), batch);
        EXPECT_EQ(database().executedStatements() - before, c.statements);
        const Rows together = stored();

        // What inserting the rows one at a time stores.
        exec(QStringLiteral("delete from RECEIPT.明細情報"));
        for (const claims::ClaimRow& row : batch)
            row.insertInto(query, QStringLiteral("RECEIPT.明細情報"));
        // The single inserts are the reference, which shows that no value slipped to another row
        // or column within a shared statement.
        EXPECT_EQ(together, stored());
        // Without the size check, two ways of storing that both lost rows would still compare
        // equal.
        EXPECT_EQ(together.size(), qsizetype(c.remarks.size()));
    }
}

TEST_P(ClaimRows, AnUpdateGivesTheClaimsRowItsValuesAndLeavesOtherClaimsAlone)
{
    // The second claim differs in RiyosyaID only, so an update that left this key out of its
    // condition would change both rows and fail the comparison.
    TClaimKey other = claim;
    other.RiyosyaID = QStringLiteral("0000002");
    for (const TClaimKey& key : {claim, other}) {
        claims::ClaimRow row;
        claims::addStatementKeys(row, hoken, key);
        row.text(QStringLiteral("氏名"), QStringLiteral("前の名前")).integer(QStringLiteral("要介護状態区分コード"), 21);
        row.insertInto(query, QStringLiteral("RECEIPT.利用者情報"));
    }
    // The new values hold no key columns; updateIn gets the keys from hoken and claim. The null
    // has to overwrite the stored 21, and it reads back as "-" below.
    claims::ClaimRow values;
    values.text(QStringLiteral("氏名"), QStringLiteral("新しい 名前")).set(QStringLiteral("要介護状態区分コード"), db::Value());
    values.updateIn(query, QStringLiteral("RECEIPT.利用者情報"), hoken, claim);
    EXPECT_EQ(rows(QStringLiteral("select ＩＤ番号, 氏名, 要介護状態区分コード from RECEIPT.利用者情報 order by ＩＤ番号")),
              Rows(QStringList{claims::riyosyaKey(other.RiyosyaID) + QStringLiteral("|前の名前|21"),
                               claims::riyosyaKey(claim.RiyosyaID) + QStringLiteral("|新しい 名前|-")}));
}

// A claim row put together in memory reads as the row stored from it: whole numbers, numeric
// texts, decimal texts, dates (which read as no number), nulls and missing columns.
TEST_P(ClaimRows, AStoredRowReadsTheSameFromTheTableAsFromTheRowPutTogether)
{
    const rtl::TDateTime day = rtl::encodeDate(2024, 6, 12);
    claims::ClaimRow put;
    claims::addStatementKeys(put, hoken, claim);
    put.integer(QStringLiteral("要介護状態区分コード"), 42)
        .text(QStringLiteral("氏名"), QStringLiteral(" 7 "))
        .text(QStringLiteral("フリガナ"), QStringLiteral("12.6"))
        .set(QStringLiteral("生年月日"), db::Value::dateTime(day))
        .set(QStringLiteral("性別"), db::Value());
    // The same object is stored here and read directly further down, so both readings start from
    // identical values.
    put.insertInto(query, QStringLiteral("RECEIPT.利用者情報"));
    query.close();
    query.setSql(QStringLiteral("select * from RECEIPT.利用者情報"));
    query.open();
    ASSERT_FALSE(query.eof());
    struct Case {
        const char* column;
        qint64 integer;
        QString text;
        rtl::TDateTime date;  // -1: not a date
    };
    // 12.6 reads as 12, cut off and not rounded to 13, and " 7 " reads as 7 while its text keeps
    // the blanks. A date of 0 is still checked: null and missing columns must give zero, whereas
    // -1 skips the date check.
    const Case cases[] = {
        {"要介護状態区分コード", 42, QStringLiteral("42"), -1},
        {"氏名", 7, QStringLiteral(" 7 "), -1},
        {"フリガナ", 12, QStringLiteral("12.6"), -1},
        {"生年月日", 0, QStringLiteral("2024/06/12"), day},
        {"性別", 0, QString(), 0},
        {"欠けた列", 0, QString(), 0},
    };
    // The first StoredRow is made from the open query, which is why the query is closed only after
    // the loop.
    for (const claims::stored::StoredRow& row : {claims::stored::StoredRow(query), claims::stored::StoredRow(put)}) {
        for (const Case& c : cases) {
            const QString column = QString::fromUtf8(c.column);
            SCOPED_TRACE(column.toStdString());
            EXPECT_EQ(claims::stored::integer(row, column), c.integer);
            EXPECT_EQ(claims::stored::text(row, column), c.text);
            if (c.date >= 0) {
                EXPECT_EQ(claims::stored::dateOrZero(row, column), c.date);
            }
        }
    }
    query.close();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, ClaimRows, db::testing::testEngines(), db::testing::engineTestName);
