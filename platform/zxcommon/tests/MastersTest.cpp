// The delete check of the provider masters over the whole schema, on both engines.

#include "platform/zxcommon/ZXcommonMasters.h"

#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/testing/EngineDatabases.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class MasterDeleteCheckTest : public db::testing::EngineTest {
protected:
    // Builds the tables from the schema files in name order, one statement at a time. It returns
    // void because ASSERT_TRUE needs that.
    void createSchema()
    {
        const QDir schema(QStringLiteral(TESSIVANE_SOURCE_TREE "/schema"));
        for (const QString& name : schema.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            const db::ScriptFile script = db::ScriptFile::read(schema.filePath(name));
            ASSERT_TRUE(script.isRead()) << name.toStdString();
            for (const db::Script::Statement& statement : db::Script::parse(script.text).statements)
                run(statement.sql);
        }
    }
    void run(const QString& sql)
    {
        db::Query query(database());
        query.setSql(sql);
        query.execute();
    }
    // Takes a new query for each check, so no statement or result of an earlier one carries over.
    bool deletable(const char* master, const QString& code)
    {
        db::Query query(database());
        return zxcommon::fMastDeleteCheck(QString::fromUtf8(master), {code}, query);
    }
};

TEST_P(MasterDeleteCheckTest, AMasterRowNamedByARecordIsKept)
{
    createSchema();
    // The test has inserted no master rows, yet the codes count as deletable: the check looks for
    // uses of a code, not for its own row.
    EXPECT_TRUE(deletable("サービス機関", QStringLiteral("101")));
    EXPECT_TRUE(deletable("事業所マスタ", QStringLiteral("1")));
    EXPECT_TRUE(deletable("事業者マスタ", QStringLiteral("5")));

    // This row uses service 101 only. That 102 stays deletable shows that the code is compared,
    // and not merely whether the table has rows.
    run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日) "
                       "values ('0000001********', 101, to_date('2024/04/01'))"));
    EXPECT_FALSE(deletable("サービス機関", QStringLiteral("101")));
    EXPECT_TRUE(deletable("サービス機関", QStringLiteral("102")));

    // One row plays two parts here: it is a use of 事業者ＣＤ 5 and the master row of 事業所ＣＤ 1.
    run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業者ＣＤ) values (1, 5)"));
    EXPECT_FALSE(deletable("事業者マスタ", QStringLiteral("5")));
    // The office's own row is not a use of the office.
    EXPECT_TRUE(deletable("事業所マスタ", QStringLiteral("1")));

    // Codes that are no number and masters the check does not know are kept.
    EXPECT_FALSE(deletable("サービス機関", QStringLiteral("1; drop table x")));
    // False means keep the row, so a check that cannot tell whether a code is in use blocks the
    // delete.
    EXPECT_FALSE(deletable("職員マスタ", QStringLiteral("1")));
}

// Runs each TEST_P of the suite once for every engine that testEngines returns.
INSTANTIATE_TEST_SUITE_P(Engines, MasterDeleteCheckTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
