/*
 * Prepares a test database from the schema scripts and supplies one fixed insurance selection and
 * claim key. Scripts are split into statements that go one by one through the same runner that
 * drops tables, in the order the script gives them.
 */
#include "ClaimSchema.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"

#include <QFile>

#include <gtest/gtest.h>

namespace claimtest {

void run(db::Database& database, const QString& sql)
{
    db::Query statement(database);
    statement.setSql(sql);
    statement.execute();
}

// The comparison with the header table's name is case sensitive, so a caller has to spell it
// exactly this way for the view to be dropped first.
void dropTable(db::Database& database, const QString& table)
{
    // The claim headers are read by the view of each statement's latest claim.
    if (table == u"RECEIPT.利用者請求情報")
        run(database, QStringLiteral("drop view RECEIPT.最終請求情報VIEW"));
    run(database, QStringLiteral("drop table ") + table);
}

void loadSchema(db::Database& database, const QString& name)
{
    // The tree the test runs from, or the one it was built from.
    const QString environment = qEnvironmentVariable("TESSIVANE_SOURCE_DIR");
    const QString tree = environment.isEmpty() ? QStringLiteral(TESSIVANE_SOURCE_TREE) : environment;
    QFile file(tree + QStringLiteral("/schema/") + name + QStringLiteral(".sql"));
    // A failed ASSERT leaves only this function; the caller goes on unless it checks for a fatal
    // failure itself.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    for (const db::Script::Statement& statement : db::Script::parse(QString::fromUtf8(file.readAll())).statements)
        run(database, statement.sql);
}

// RiyosyaID is 123 here and in sampleClaim, so the two describe the same recipient and can be used
// together.
THokenInfo sampleHoken()
{
    THokenInfo hoken;
    hoken.RiyosyaID = QStringLiteral("123");
    hoken.SichosonCD = 131016;
    hoken.HokensyaNo = QStringLiteral("131016");
    hoken.HiHokensyaNo = QStringLiteral("0000012345");
    return hoken;
}

TClaimKey sampleClaim(int yosikiCD)
{
    TClaimKey claim;
    claim.SkNengetsu = 202405;
    claim.TeikyoYM = 202404;
    claim.JigyosyoCD = 7;
    claim.RiyosyaID = QStringLiteral("123");
    claim.YosikiCD = yosikiCD;
    return claim;
}

} // namespace claimtest
