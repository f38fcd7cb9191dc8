// Several reads made in one statement give each reader what its own select gives: the
// same columns by name, the same values of the same kinds (numbers, decimals, texts,
// dates, nulls), dates as dates, in the read's own order, each parameter bound for its
// read alone; a failed statement gives no reader anything.

#include "framework/core/tests/HostEngineTest.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXReadTogether.h"
#include "framework/core/ZXSql.h"
#include "framework/host/HostCoreServices.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace {

// A row as read: each column's name, kind, whether it is a date, and its value as text.
using Dump = QStringList;

QString kindName(db::Value::Kind AKind)
{
    switch (AKind) {
    case db::Value::Kind::Null: return QStringLiteral("null");
    case db::Value::Kind::Integer: return QStringLiteral("integer");
    case db::Value::Kind::Float: return QStringLiteral("float");
    case db::Value::Kind::Text: return QStringLiteral("text");
    case db::Value::Kind::DateTime: return QStringLiteral("datetime");
    case db::Value::Kind::Blob: return QStringLiteral("blob");
    }
    return QString();
}

// Reads every row the statement stands on into the dump, column by column.
TZXReadTogether::Reader dumping(Dump& ADump)
{
    return [&ADump](TZXSQL& ASql) {
        auto* query = dynamic_cast<db::Query*>(ASql.DataSet());
        if (query == nullptr)
            return false;
        for (; !ASql.GetEOF(); ASql.Next()) {
            QStringList row;
            for (int column = 0; column < query->fieldCount(); ++column) {
                const db::Field field = query->field(column);
                row << QStringLiteral("%1|%2|%3|%4")
                           .arg(field.name().toUpper(), kindName(query->value(column).kind()),
                                field.isDate() ? QStringLiteral("date") : QStringLiteral("-"),
                                field.isNull() ? QStringLiteral("<null>") : field.asText());
            }
            ADump << row.join(QStringLiteral("; "));
        }
        return true;
    };
}

class ReadTogetherTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        previousServices = zx::installCoreServices(&services);
        host.run(QStringLiteral("create table ZT読込A (ID number(5) not null, 名称 varchar2(20), 記録日 date, "
                                "金額 number(10, 2), 件数 number(8), 順位 number(3))"));
        host.run(QStringLiteral("create table ZT読込B (ID number(5) not null, 区分 varchar2(2), 開始日 date, "
                                "値 number(8))"));
        // Nulls in every column but the key; a decimal, a date with a time of day.
        host.run(QStringLiteral("insert into ZT読込A values (1, '朝食', TO_DATE('2026/04/01', 'YYYY/MM/DD'), 120.5, 3, 2)"));
        host.run(QStringLiteral("insert into ZT読込A values (2, null, null, null, null, 1)"));
        host.run(QStringLiteral("insert into ZT読込A values (3, '入浴', TO_DATE('2026/12/31 13:45:10', "
                                "'YYYY/MM/DD HH24:MI:SS'), -7, 0, null)"));
        host.run(QStringLiteral("insert into ZT読込B values (1, 'A', TO_DATE('2025/01/31', 'YYYY/MM/DD'), 10)"));
        host.run(QStringLiteral("insert into ZT読込B values (2, null, null, null)"));
        host.run(QStringLiteral("insert into ZT読込B values (3, 'B', TO_DATE('2027/02/28', 'YYYY/MM/DD'), 99999999)"));
        first.SetNumber(1);
        third.SetNumber(3);
    }
    void TearDown() override
    {
        if (host.available())
            zx::installCoreServices(previousServices);
    }

    // The reads of the tables: A whole in rank order (a null rank where the engine puts
    // it), B from a key down with its dates, A of another key joined to B by an outer
    // join (the same parameter name, another value), A by an expression descending, and
    // B grouped, every column of a select of its own.
    std::vector<TZXReadTogether::Builder> builds() const
    {
        return {
            [](TZXSQL& sql) {
                sql.AddField(QStringLiteral("a.*"));
                sql.AddTable(QStringLiteral("ZT読込A"), QStringLiteral("a"));
                sql.AddOrderBy(QStringLiteral("a.順位, a.ID"));
            },
            [this](TZXSQL& sql) {
                sql.AddField(QStringLiteral("b.ID, b.区分, b.開始日, b.値"));
                sql.AddTable(QStringLiteral("ZT読込B"), QStringLiteral("b"));
                sql.AddWhere(QStringLiteral("b.ID >= :ID"), QStringLiteral("ID"), &first);
                sql.AddOrderBy(QStringLiteral("b.ID desc"));
            },
            [this](TZXSQL& sql) {
                sql.AddField(QStringLiteral("a.ID, a.記録日, b.開始日, b.区分 as B区分, a.金額"));
                sql.AddTable(QStringLiteral("ZT読込A"), QStringLiteral("a"));
                sql.AddTable(QStringLiteral("ZT読込B"), QStringLiteral("b"));
                sql.AddWhereString(QStringLiteral("a.ID = b.ID(+)"));
                sql.AddWhereParam(QStringLiteral("ID"), &third);
                sql.AddWhereString(QStringLiteral("a.ID = :ID"));
            },
            [](TZXSQL& sql) {
                sql.AddField(QStringLiteral("a.ID, nvl(a.名称, '-') as 名称"));
                sql.AddTable(QStringLiteral("ZT読込A"), QStringLiteral("a"));
                sql.AddOrderBy(QStringLiteral("nvl(a.件数, -1) * 2 desc, a.ID"));
            },
            [this](TZXSQL& sql) {
                sql.AddField(QStringLiteral("区分, count(*) as 件数, max(開始日) as 最終日"));
                sql.AddTable(QStringLiteral("ZT読込B"));
                sql.AddWhere(QStringLiteral("ID <= :ID"), QStringLiteral("ID"), &third);
                sql.AddGroupBy(QStringLiteral("区分"));
                sql.AddOrderBy(QStringLiteral("区分"));
            },
            [](TZXSQL& sql) {
                sql.AddTable(QStringLiteral("ZT読込B"));
                sql.AddOrderBy(QStringLiteral("開始日 desc, ID"));
            },
        };
    }

    HostCoreServices services;
    zx::CoreServices* previousServices = nullptr;
    TZXNumber first;
    TZXNumber third;
};

TEST_P(ReadTogetherTest, EachReaderGetsWhatItsOwnSelectGives)
{
    const std::vector<TZXReadTogether::Builder> reads = builds();
    std::vector<Dump> alone(reads.size());
    const qint64 beforeAlone = host.database().executedStatements();
    for (std::size_t index = 0; index < reads.size(); ++index)
        ASSERT_TRUE(TZXReadTogether::ReadAlone(&host.query(), reads[index], dumping(alone[index])));
    EXPECT_EQ(host.database().executedStatements() - beforeAlone, qint64(reads.size()));

    std::vector<Dump> together(reads.size());
    TZXReadTogether readTogether(&host.query());
    for (std::size_t index = 0; index < reads.size(); ++index)
        readTogether.Add(reads[index], dumping(together[index]));
    const qint64 before = host.database().executedStatements();
    ASSERT_TRUE(readTogether.Run());
    EXPECT_EQ(host.database().executedStatements() - before, 1);

    for (std::size_t index = 0; index < reads.size(); ++index)
        EXPECT_EQ(together[index], alone[index]) << "read " << index;

    // The reads as worked out from the rows: A whole, B from key 1 down, A 3 with B 3,
    // and A by twice its count (null as -1) descending.
    ASSERT_EQ(alone[0].size(), 3);
    EXPECT_TRUE(alone[0][0].startsWith(QStringLiteral("ID|integer|-|2; 名称|null|-|<null>; 記録日|null|date|<null>")))
        << alone[0][0].toStdString();
    EXPECT_TRUE(alone[0][1].contains(QStringLiteral("金額|float|-|120.5"))) << alone[0][1].toStdString();
    EXPECT_TRUE(alone[0][1].contains(QStringLiteral("|date|2026/04/01; "))) << alone[0][1].toStdString();
    ASSERT_EQ(alone[1].size(), 3);
    EXPECT_TRUE(alone[1][0].startsWith(QStringLiteral("ID|integer|-|3; 区分|text|-|B"))) << alone[1][0].toStdString();
    EXPECT_TRUE(alone[1][0].contains(QStringLiteral("値|integer|-|99999999")));
    ASSERT_EQ(alone[2].size(), 1);
    EXPECT_TRUE(alone[2][0].contains(QStringLiteral("B区分|text|-|B"))) << alone[2][0].toStdString();
    ASSERT_EQ(alone[3].size(), 3);
    EXPECT_TRUE(alone[3][0].startsWith(QStringLiteral("ID|integer|-|1"))) << alone[3][0].toStdString();
    EXPECT_TRUE(alone[3][1].startsWith(QStringLiteral("ID|integer|-|3"))) << alone[3][1].toStdString();
    EXPECT_TRUE(alone[3][2].contains(QStringLiteral("名称|text|-|-"))) << alone[3][2].toStdString();
    // Three kinds of key up to 3 (a null one among them), one row each.
    ASSERT_EQ(alone[4].size(), 3);
    EXPECT_TRUE(alone[4].join(QLatin1Char('/')).contains(QStringLiteral("区分|text|-|B; 件数|integer|-|1")))
        << alone[4].join(QLatin1Char('/')).toStdString();
    // B whole, the latest start first.
    ASSERT_EQ(alone[5].size(), 3);
    EXPECT_TRUE(alone[5].join(QLatin1Char('/')).contains(QStringLiteral("|date|2027/02/28")));
}

// The field-type objects a reader loads come out the same whichever way the rows came.
TEST_P(ReadTogetherTest, FieldObjectsLoadTheSameValues)
{
    struct Loaded {
        std::vector<std::tuple<int, QString, QString, QString, bool>> rows;
    };
    const auto loading = [](Loaded& ALoaded) {
        return [&ALoaded](TZXSQL& ASql) {
            for (; !ASql.GetEOF(); ASql.Next()) {
                TZXNumber id;
                TZXText name;
                TZXDate day;
                TZXFloat amount;
                ASql.LoadClass(QStringLiteral("ID"), &id);
                ASql.LoadClass(QStringLiteral("名称"), &name);
                ASql.LoadClass(QStringLiteral("記録日"), &day);
                ASql.LoadClass(QStringLiteral("金額"), &amount);
                ALoaded.rows.emplace_back(id.Number(), name.Text(), day.IsNull() ? QStringLiteral("-") : QString::number(day.Date(), 'f', 6),
                                          QString::number(amount.Value(), 'f', 2), amount.IsNull());
            }
            return true;
        };
    };
    const TZXReadTogether::Builder read = [](TZXSQL& sql) {
        sql.AddTable(QStringLiteral("ZT読込A"));
        sql.AddOrderBy(QStringLiteral("ID"));
    };
    Loaded alone;
    ASSERT_TRUE(TZXReadTogether::ReadAlone(&host.query(), read, loading(alone)));
    Loaded together;
    Dump other;
    TZXReadTogether readTogether(&host.query());
    readTogether.Add(builds()[1], dumping(other));
    readTogether.Add(read, loading(together));
    ASSERT_TRUE(readTogether.Run());
    EXPECT_EQ(together.rows, alone.rows);
    ASSERT_EQ(alone.rows.size(), 3u);
    EXPECT_EQ(std::get<1>(alone.rows[0]), QStringLiteral("朝食"));
    EXPECT_EQ(std::get<3>(alone.rows[0]), QStringLiteral("120.50"));
    EXPECT_TRUE(std::get<4>(alone.rows[1]));
    EXPECT_EQ(std::get<3>(alone.rows[2]), QStringLiteral("-7.00"));
    EXPECT_NE(std::get<2>(alone.rows[2]), QStringLiteral("-"));
}

// Reads whose select means more than its texts say beside others: a row limit, order terms
// naming a column by its place or by its alias (one that is also a table's column name, and
// one of an aggregate), a condition with an "or". Each still gets what it gets alone.
TEST_P(ReadTogetherTest, OrderByPlaceOrAliasAndRowLimitReadAsAlone)
{
    struct Case {
        const char* name;
        TZXReadTogether::Builder build;
        int rows;       // as worked out from the table's rows
        QString first;  // the first row begins so
    };
    const std::vector<Case> cases{
        {"row limit",
         [](TZXSQL& sql) {
             sql.AddField(QStringLiteral("a.ID"));
             sql.AddTable(QStringLiteral("ZT読込A"), QStringLiteral("a"));
             sql.AddOrderBy(QStringLiteral("a.ID desc"));
             sql.SetSelectLimitCnt(1);
         },
         1, QStringLiteral("ID|integer|-|3")},
        // A row count in the condition: the engines count the read's rows in its order.
        {"row count in the condition",
         [](TZXSQL& sql) {
             sql.AddField(QStringLiteral("a.ID"));
             sql.AddTable(QStringLiteral("ZT読込A"), QStringLiteral("a"));
             sql.AddWhereString(QStringLiteral("ROWNUM <= 1"));
             sql.AddOrderBy(QStringLiteral("a.ID desc"));
         },
         1, QStringLiteral("ID|integer|-|3")},
        // By the first column descending: 3, 2, 1.
        {"order by place",
         [](TZXSQL& sql) {
             sql.AddField(QStringLiteral("a.ID, a.順位"));
             sql.AddTable(QStringLiteral("ZT読込A"), QStringLiteral("a"));
             sql.AddOrderBy(QStringLiteral("1 desc"));
         },
         3, QStringLiteral("ID|integer|-|3")},
        // By the alias, not the table's column of that name: key 2's missing name as "A"
        // comes before the two written in kanji.
        {"order by an alias named as a column",
         [](TZXSQL& sql) {
             sql.AddField(QStringLiteral("a.ID, nvl(a.名称, 'A') as 名称"));
             sql.AddTable(QStringLiteral("ZT読込A"), QStringLiteral("a"));
             sql.AddOrderBy(QStringLiteral("名称, a.ID"));
         },
         3, QStringLiteral("ID|integer|-|2")},
        // B's three kinds (a null one among them), by the count's alias and then the kind.
        {"order by an aggregate's alias",
         [](TZXSQL& sql) {
             sql.AddField(QStringLiteral("nvl(区分, '-') as 区分, count(*) 件数X"));
             sql.AddTable(QStringLiteral("ZT読込B"));
             sql.AddGroupBy(QStringLiteral("区分"));
             sql.AddOrderBy(QStringLiteral("件数X desc, 区分"));
         },
         3, QStringLiteral("区分|text|-|-")},
        // Key 1, and key 3 where it has a rank (it has none): the "or" binds as alone.
        {"condition with or",
         [](TZXSQL& sql) {
             sql.AddField(QStringLiteral("a.ID"));
             sql.AddTable(QStringLiteral("ZT読込A"), QStringLiteral("a"));
             sql.AddWhereString(QStringLiteral("a.ID = 1 or a.ID = 3"));
             sql.AddWhereString(QStringLiteral("a.順位 is not null"));
             sql.AddOrderBy(QStringLiteral("a.ID"));
         },
         1, QStringLiteral("ID|integer|-|1")},
        // One parameter in a column and in the condition, both bound for this read: keys up
        // to 3, key 3 marked, descending.
        {"parameter used twice",
         [this](TZXSQL& sql) {
             sql.AddField(QStringLiteral("a.ID, case when a.ID = :K then 1 else 0 end as 印"));
             sql.AddTable(QStringLiteral("ZT読込A"), QStringLiteral("a"));
             sql.AddWhereParam(QStringLiteral("K"), &third);
             sql.AddWhereString(QStringLiteral("a.ID <= :K"));
             sql.AddOrderBy(QStringLiteral("a.ID desc"));
         },
         3, QStringLiteral("ID|integer|-|3; 印|integer|-|1")},
        // No key above 3.
        {"no rows",
         [this](TZXSQL& sql) {
             sql.AddField(QStringLiteral("a.ID"));
             sql.AddTable(QStringLiteral("ZT読込A"), QStringLiteral("a"));
             sql.AddWhere(QStringLiteral("a.ID > :ID"), QStringLiteral("ID"), &third);
         },
         0, QString()},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        Dump alone;
        ASSERT_TRUE(TZXReadTogether::ReadAlone(&host.query(), item.build, dumping(alone)));
        ASSERT_EQ(alone.size(), item.rows);
        if (item.rows > 0)
            EXPECT_TRUE(alone.front().startsWith(item.first)) << alone.front().toStdString();
        Dump other;
        Dump together;
        TZXReadTogether readTogether(&host.query());
        readTogether.Add(builds()[1], dumping(other));
        readTogether.Add(item.build, dumping(together));
        ASSERT_TRUE(readTogether.Run());
        EXPECT_EQ(together, alone);
        EXPECT_EQ(other.size(), 3);
    }
}

// A statement that fails gives no reader rows and reports the failure.
TEST_P(ReadTogetherTest, FailedStatementReadsNothing)
{
    bool called = false;
    TZXReadTogether readTogether(&host.query());
    readTogether.Add(builds()[0], [&called](TZXSQL&) { return called = true; });
    readTogether.Add([](TZXSQL& sql) { sql.AddTable(QStringLiteral("ZT無い表")); },
                     [&called](TZXSQL&) { return called = true; });
    EXPECT_FALSE(readTogether.Run());
    EXPECT_FALSE(called);
    EXPECT_FALSE(host.messages().messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, ReadTogetherTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
