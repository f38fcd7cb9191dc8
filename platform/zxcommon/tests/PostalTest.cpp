// The postal-code lookups over the postal-code table as the schema defines it and
// the sample rows shipped with it, on both engines.

#include "platform/zxcommon/ZXcommonPostal.h"

#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

namespace {

// One row describes a lookup in either direction. Both code and address are starting values; the
// one being looked up is overwritten on success and has to survive a failure.
struct PostalCase {
    const char* name;
    bool fromCode; // the address from the code, else the code from the address
    QString code;
    QString address;
    bool found;
    QString expected; // the address or the code found
};

// Adds nothing to the engine fixture but a suite name of its own, under which the tests are
// instantiated for the engines.
class PostalLookupTest : public db::testing::EngineTest {};

// The table and its sample rows, read from the schema and seed files.
void createPostalTable(db::Database& database)
{
    const QString tree = QStringLiteral(TESSIVANE_SOURCE_TREE);
    // The schema file comes first because the sample rows need the table it creates.
    for (const QString& file : {tree + QStringLiteral("/schema/BASIC.sql"),
                                tree + QStringLiteral("/schema/seed/BASIC_postalcodes.sql")}) {
        const db::ScriptFile script = db::ScriptFile::read(file);
        ASSERT_TRUE(script.isRead()) << file.toStdString();
        for (const db::Script::Statement& statement : db::Script::parse(script.text).statements) {
            // Runs only the statements that mention the postal-code table, so the other tables of
            // the schema file are not created.
            if (!statement.sql.contains(QStringLiteral("郵便番号マスタ")))
                continue;
            db::Query query(database);
            query.setSql(statement.sql);
            query.execute();
        }
    }
}

TEST_P(PostalLookupTest, AddressesAndCodesAreFoundBothWays)
{
    createPostalTable(database());
    // Rows that find nothing expect their starting value back: UnknownCode begins and ends with
    // 元の住所. 神奈川県 has four characters where 東京都 has three, so a prefecture cannot be split off at a
    // fixed length. A code may contain a hyphen, and an address may go on after the town area with
    // a house number.
    const PostalCase cases[] = {
        {"CodeToAddress", true, QStringLiteral("1000005"), QString(), true, QStringLiteral("東京都千代田区丸の内")},
        {"CodeWithHyphen", true, QStringLiteral("160-0023"), QString(), true, QStringLiteral("東京都新宿区西新宿")},
        {"CodeWithoutTownArea", true, QStringLiteral("9000000"), QString(), true, QStringLiteral("沖縄県那覇市")},
        {"UnknownCode", true, QStringLiteral("9999999"), QStringLiteral("元の住所"), false, QStringLiteral("元の住所")},
        {"ShortCode", true, QStringLiteral("10000"), QStringLiteral("元の住所"), false, QStringLiteral("元の住所")},
        {"AddressToCode", false, QString(), QStringLiteral("東京都新宿区西新宿２－８－１"), true, QStringLiteral("1600023")},
        {"FourCharacterPrefecture", false, QString(), QStringLiteral("神奈川県横浜市中区山下町１"), true,
         QStringLiteral("2310023")},
        {"LongestMatchingTownArea", false, QString(), QStringLiteral("東京都千代田区千代田1-1"), true,
         QStringLiteral("1000001")},
        {"UnknownAddress", false, QStringLiteral("1234567"), QStringLiteral("京都府京都市"), false,
         QStringLiteral("1234567")},
        {"EmptyAddress", false, QStringLiteral("1234567"), QString(), false, QStringLiteral("1234567")},
    };
    db::Query query(database());
    for (const PostalCase& c : cases) {
        // Adds the row's name to a failure message, since all rows fail at the same source lines.
        SCOPED_TRACE(c.name);
        // The lookups write into their arguments, so each row works on copies and the table stays
        // constant.
        QString code = c.code;
        QString address = c.address;
        if (c.fromCode) {
            EXPECT_EQ(zxcommon::fGetJyusyo(query, code, address, 1), c.found);
            // Checked after failed lookups as well, which is how an overwritten address would be
            // noticed.
            EXPECT_EQ(address, c.expected);
        } else {
            EXPECT_EQ(zxcommon::fGetYubinNo(query, code, address, 1), c.found);
            EXPECT_EQ(code, c.expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, PostalLookupTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
