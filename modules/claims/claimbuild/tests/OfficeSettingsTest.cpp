// The office claim settings dialog on the demonstration database of each engine: the offices
// listed with their marks, the marks stored all or nothing, and the removal of unconfirmed
// claim rows by their four keys.

#include "ClaimBuildFixture.h"

#include "modules/claims/claimbuild/RKD00600.h"
#include "modules/claims/claimbuild/UnconfirmedClaimRows.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "platform/testing/FaultInjector.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using claimbuildtest::ClaimBuildTest;

// One text per office in the order of the list, so that a comparison checks the sorting as well as
// the marks: the mark, then the three columns, as in "✓|みなみ福祉会|0001234567|みなみヘルパーステーション". Any
// state other than fully checked gives a blank.
QStringList listed(const TfrmJigyosyoSeikyuSet& dialog)
{
    QStringList rows;
    for (int row = 0; row < dialog.lvsJigyoList->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = dialog.lvsJigyoList->topLevelItem(row);
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(item->checkState(0) == Qt::Checked ? QStringLiteral("✓") : QStringLiteral(" "), item->text(0),
                         item->text(1), item->text(2));
    }
    return rows;
}

using OfficeSettings = ClaimBuildTest;

// Works on the dialog's list directly, without showing it: load, change two marks, save, then read
// the stored marks back from the table.
TEST_P(OfficeSettings, TheClaimedOfficesComeFirstCheckedAndTheMarksAreSavedAllOrNothing)
{
    // Gives office 3 a name for its first column; offices 1 and 2 are listed with （設定なし） there.
    execute(QStringLiteral("insert into BASIC.事業者マスタ (事業者ＣＤ, 事業者名) values (2, 'みなみ福祉会')"));
    // Office 3 claimed in place of the installation's two own offices.
    execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = null where 事業所ＣＤ in (1, 2)"));
    // The seven-digit number is listed filled with zeros to ten digits, 0001234567.
    execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = '2', 事業所番号 = '1234567' where 事業所ＣＤ = 3"));
    TfrmJigyosyoSeikyuSet dialog;
    dialog.Database = &database();
    dialog.LoadJigyosyoList();
    EXPECT_EQ(listed(dialog), (QStringList{QStringLiteral("✓|みなみ福祉会|0001234567|みなみヘルパーステーション"),
                                            QStringLiteral(" |（設定なし）|1370100011|デモ在宅ケアセンター"),
                                            QStringLiteral(" |（設定なし）|1370100029|デモ特別養護老人ホーム")}));
    // The codes run parallel to the rows of the list: row 0 is office 3, row 1 office 1 and row 2
    // office 2. The mark changes below rely on this, as they address offices by row.
    EXPECT_EQ(dialog.JigyosyoCodes(), (std::vector<int>{3, 1, 2}));

    // Office 3 no longer claimed, office 2 claimed: every listed office gets its mark, in one
    // transaction.
    dialog.lvsJigyoList->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    dialog.lvsJigyoList->topLevelItem(2)->setCheckState(0, Qt::Checked);
    // The save runs inside the check, so there is no separate call to it; the marks read at the
    // end are those it left behind.
    const int failures = db::testing::expectAtomic(database(), [&] { return dialog.SaveJigyosyoList(); });
    EXPECT_GE(failures, 3) << "each of the three updates";
    EXPECT_TRUE(shown().contains(QStringLiteral("ORA-00600"))) << "a failed save is told";
    // Office 1 started with no mark and was not touched, yet it reads 1: an unchecked office is
    // stored as 1, not left null. Office 3 goes from 2 to 1 and office 2 from null to 2.
    EXPECT_EQ(rows(QStringLiteral("select 事業所ＣＤ, 請求対象区分 from BASIC.事業所マスタ order by 1")),
              (QStringList{QStringLiteral("1|1"), QStringLiteral("2|2"), QStringLiteral("3|1")}));
}

// The rows of one statement table under each key; only those of the keys without a confirmed
// header go.
TEST_P(OfficeSettings, UnconfirmedRowsAreRemovedByTheirFourKeysAndTheirRecipient)
{
    // One statement row with the header it belongs to, if it has one. The name is also stored with
    // the row, so it must be unique among the cases.
    struct Row {
        const char* name;
        int claimMonth, serviceMonth, office, form;
        const char* id;
        const char* header;  // "confirmed", "open" or nullptr (none)
        bool removed;
    };
    // The first three cases lie under the keys removed below and differ only in their header. Each
    // of the other four differs from those keys in one value and reuses recipient 0000001, whose
    // header under the keys is open, so a delete that left out one of the keys would take a row
    // that has to stay.
    const Row cases[] = {
        {"unconfirmed header", 202407, 202406, 1, 1, "0000001********", "open", true},
        {"no header at all", 202407, 202406, 1, 1, "0000002********", nullptr, true},
        {"confirmed header", 202407, 202406, 1, 1, "0000003********", "confirmed", false},
        {"another form", 202407, 202406, 1, 2, "0000001********", nullptr, false},
        {"another office", 202407, 202406, 2, 1, "0000001********", nullptr, false},
        {"another claim month", 202408, 202406, 1, 1, "0000001********", nullptr, false},
        {"another service month", 202407, 202405, 1, 1, "0000001********", nullptr, false},
    };
    for (const Row& row : cases) {
        // The case name goes into 摘要, which is how the rows left over are recognised afterwards.
        execute(QStringLiteral("insert into RECEIPT.明細情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 被保険者番号,"
                               " 市町村ＣＤ, 適用順位, サービス種類コード, サービス項目コード, 摘要) values (%1, %2, %3, '%4', %5,"
                               " '0000012345', 1, 1, '11', '1111', '%6')")
                    .arg(row.claimMonth)
                    .arg(row.serviceMonth)
                    .arg(row.office)
                    .arg(QLatin1String(row.id))
                    .arg(row.form)
                    .arg(QString::fromUtf8(row.name)));
        // What makes a header confirmed is its 確定日付: a date for "confirmed", null for "open". With
        // nullptr the statement row stands without a header.
        if (row.header != nullptr)
            execute(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ,"
                                   " 市町村ＣＤ, 被保険者番号, 確定日付) values (%1, %2, %3, '%4', %5, 1, '0000012345', %6)")
                        .arg(row.claimMonth)
                        .arg(row.serviceMonth)
                        .arg(row.office)
                        .arg(QLatin1String(row.id))
                        .arg(row.form)
                        .arg(QLatin1String(row.header) == QLatin1String("confirmed")
                                 ? QStringLiteral("to_date('2024/07/05', 'yyyy/mm/dd')")
                                 : QStringLiteral("null")));
    }
    // Claim month, service month, office and form; the recipient is not among them, so one call
    // covers all recipients under these keys.
    const TUnconfirmedKeys keys{202407, 202406, 1, 1};
    // Both deletes use the same query within one transaction: the first clears the named statement
    // table, the second the headers themselves.
    ASSERT_TRUE(db::testing::inTransaction(database(), [&] {
        db::Query query(database());
        unconfirmed::DeleteMikakutei(query, QStringLiteral("明細情報"), keys);
        unconfirmed::DeleteMikakuteiSeikyuInfo(query, keys);
        return true;
    }));
    // Read without a condition on the keys, since four of the cases lie outside them.
    const QStringList left = rows(QStringLiteral("select 摘要 from RECEIPT.明細情報"));
    // Checked in both directions: a row wrongly kept fails as much as one wrongly removed.
    // "confirmed header", for example, has removed false and must still be found.
    for (const Row& row : cases)
        EXPECT_EQ(left.contains(QString::fromUtf8(row.name)), !row.removed) << row.name;
    // The confirmed header stays; the unconfirmed one goes.
    EXPECT_EQ(rows(QStringLiteral("select ＩＤ番号 from RECEIPT.利用者請求情報 where 請求年月 = 202407 and サービス提供年月 = 202406"
                                  " and 事業所ＣＤ = 1 and 様式ＣＤ = 1")),
              QStringList{QStringLiteral("0000003********")});
}

INSTANTIATE_TEST_SUITE_P(Engines, OfficeSettings, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
