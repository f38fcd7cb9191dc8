// An office's user-fee items: seeded from the social resource's charge kinds, stored
// in versions and found by date, and kept while an invoice uses them.

#include "framework/business/masters/ZBRiyoRyokin.h"
#include "framework/business/masters/ZBSyakaiSigen.h"
#include "framework/business/masters/tests/MastersFixture.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace masterstest;

// Runs the office's fee list view, its items and their deletion check on each engine that
// testEngines supplies, and checks results through a second view or plain SQL. SetUp stores three
// general charge kinds and one social resource that refers to them. A test points a view at the
// office and the resource with aim before it loads or saves. A load outside a transaction on an
// office without items writes the seeds, so tests load one view to trigger this and another to
// read what was stored. Saves and deletions run inside inTransaction, which the seeding load must
// not.
constexpr int kOffice = 10;
constexpr int kResource = 5001;

// Tests compare counts of the whole item table, so it has to be empty when SetUp returns; an
// office item stored here would shift them.
class OfficeFeeTest : public zxtest::OnEngines<MastersHost> {
protected:
    void SetUp() override
    {
        MastersHost::SetUp();
        // A skip inside the base SetUp returns from that function only, so without this check the
        // statements below would still run.
        if (IsSkipped())
            return;
        // The invoice lines that the deletion test inserts belong to this schema.
        host.loadSchema(QStringLiteral("RYOKIN"));
        // The general charge kinds and the resource's own three, the second without
        // names of its own.
        host.run(QStringLiteral("insert into BASIC.M利用料金種別 (利用料金種別, 利用料金名, 略称１, 算定単位, 基本分類ＣＤ, 単価種別, グループ化区分) "
                                "values ('0101', '食費', '食', '2', 1, '1', 0)"));
        host.run(QStringLiteral("insert into BASIC.M利用料金種別 (利用料金種別, 利用料金名, 略称１, 算定単位, 基本分類ＣＤ, 単価種別, グループ化区分) "
                                "values ('0201', '日用品費', '日用', '1', 2, '1', 1)"));
        // Without a short name of its own, this kind gives an item whose short name reads as empty
        // text.
        host.run(QStringLiteral("insert into BASIC.M利用料金種別 (利用料金種別, 利用料金名, 算定単位, 基本分類ＣＤ) values ('9999', 'その他', '1', 9)"));
        TZBSyakaiSigenA resource;
        resource.SyakaiSigenCD->SetNumber(kResource);
        // The order differs from that of the classifications (2, 1, 9), so an item's code, taken
        // from this order, can be told from its place in the loaded list.
        for (const auto& [kind, name] : {std::pair{"0201", "おむつ代"}, std::pair{"0101", ""}, std::pair{"9999", "雑費"}}) {
            auto* charge = zx::zx_cast<TZBRyokinSyubetuA>(resource.RyokinSyubetuList->ZXAdd());
            charge->Syubetu->SetText(QLatin1String(kind));
            charge->TekiyoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
            // The literals hold UTF-8, so Japanese names need fromUtf8; QLatin1String, enough for
            // the digits of the kind, would make a character of each byte.
            charge->Name->SetText(QString::fromUtf8(name));
            charge->IryohiKojoTaisyo->SetText(QStringLiteral("2"));
        }
        // A fatal failure in SetUp keeps the test body from running on half-stored data.
        ASSERT_TRUE(inTransaction([&] { return resource.SaveToDB(); }));
    }

    // Sets only the two required codes. Item code, date and latest-version criteria stay unset, so
    // a test adds just those it is about.
    static void aim(TZBRiyoRyokinListView& view)
    {
        view.CJigyosyoCD->SetNumber(kOffice);
        view.CSigenCD->SetNumber(kResource);
    }

    // Counts all offices, and each version of an item is a row of its own. The result is text and
    // is compared with strings.
    QString count() { return host.scalar(QStringLiteral("select count(*) from BASIC.M事業所利用料金")); }
};

TEST_P(OfficeFeeTest, ANewOfficeIsSeededFromTheResourcesChargeKinds)
{
    TZBRiyoRyokinListView view;
    aim(view);
    // No transaction is open at this point, which is the condition for seeding.
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(count(), QStringLiteral("3")) << "saved in a transaction of its own";
    TZBRiyoRyokinListView loaded;
    aim(loaded);
    ASSERT_TRUE(loaded.LoadFromDB());
    ASSERT_EQ(loaded.RiyoRyokinList->Count(), 3);
    // Listed by basic classification; coded in the order of the resource's kinds.
    const struct {
        // The kind's place in the resource's list, counted from 1: 0201 was added first and gets
        // code 1, but its classification 2 puts it second here.
        int code;
        const char* kind;
        const char* name;
        // Comes from the general kind even where the resource has its own name, as with おむつ代 and
        // 日用.
        const char* shortName;
    } expected[] = {{2, "0101", "食費", "食"}, {1, "0201", "おむつ代", "日用"}, {3, "9999", "雑費", ""}};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const TZBRiyoRyokin& fee = *loaded.RiyoRyokin(index);
        EXPECT_EQ(fee.CD->Number(), expected[index].code);
        EXPECT_EQ(fee.Syubetu->Text(), QLatin1String(expected[index].kind));
        EXPECT_EQ(fee.Name->Text(), QString::fromUtf8(expected[index].name)) << "the resource's name, else the kind's";
        EXPECT_EQ(fee.RyakuName1->Text(), QString::fromUtf8(expected[index].shortName));
        EXPECT_EQ(fee.TekiyoStart->Date(), ymd(2024, 4, 1));
        // SetUp enters nothing for this field or the next three, so these are the values an item
        // has when nobody chose any.
        EXPECT_TRUE(fee.NameCanEdit->Value());
        EXPECT_EQ(fee.HojinKeigenTaisyo->Text(), QStringLiteral("1"));
        EXPECT_EQ(fee.SyohizeiTaisyo->Text(), QStringLiteral("1"));
        EXPECT_EQ(fee.SyukeiKikanKbn->Text(), QStringLiteral("1"));
        EXPECT_EQ(fee.IryohiKojoTaisyo->Text(), QStringLiteral("2"));
    }
    // Index 1 is kind 0201, the one stored with グループ化区分 1.
    EXPECT_EQ(loaded.RiyoRyokin(1)->GroupingKbn->Number(), 1);
}

TEST_P(OfficeFeeTest, InsideARunningTransactionNothingIsSeeded)
{
    TZBRiyoRyokinListView view;
    aim(view);
    host.database().startTransaction();
    EXPECT_TRUE(view.LoadFromDB());
    host.database().rollback();
    // The empty list is what shows that nothing was seeded: the count below is taken after the
    // rollback, which would have removed seeded rows as well.
    EXPECT_EQ(view.RiyoRyokinList->Count(), 0);
    EXPECT_EQ(count(), QStringLiteral("0"));

    TZBRiyoRyokinListView unaimed;
    // The transaction is over by now, so the refusal comes from the missing resource code and not
    // from the rule above.
    unaimed.CJigyosyoCD->SetNumber(kOffice);
    EXPECT_FALSE(unaimed.LoadFromDB()) << "office and resource are both required";
}

TEST_P(OfficeFeeTest, VersionsCloseEachOtherAndAreFoundByDate)
{
    TZBRiyoRyokinListView versions;
    aim(versions);
    // With an item code set, the view deals with the versions of that one item, and the save
    // leaves the order 4 as given instead of numbering it.
    versions.CRyokinCD->SetNumber(7);
    for (const auto& [start, price] : {std::pair{ymd(2024, 4, 1), 1445.0}, std::pair{ymd(2024, 10, 1), 1500.0}}) {
        auto* fee = zx::zx_cast<TZBRiyoRyokin>(versions.RiyoRyokinList->ZXAdd());
        fee->CD->SetNumber(7);
        // Both entries have code 7; the start date is what makes them two versions.
        fee->TekiyoStart->SetDate(start);
        fee->Name->SetText(QStringLiteral("食費"));
        fee->Tanka->SetValue(price);
        fee->Juni->SetNumber(4);
    }
    // The saves that were made to fail are counted: 6 reads, 1 deletion, 2 versions, 2 for the
    // claim and 2 for the item's rows make 13. A statement added to the save or taken from it
    // changes the number. The same view is saved each time, so a failed save must leave its list
    // fit for another.
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        return inTransaction([&] { return versions.SaveToDB(); });
    });
    EXPECT_EQ(failures, 13) << "the reads of the basic-classification category (six statements); the deletion and "
                               "the two versions; the guard's claim of the new item (two statements) and its reads "
                               "of the item's rows before and at the commit";
    // The save works out the end that was not entered: the day before the next start, 2024-10-01,
    // is 2024-09-30. The last version has no successor and stays open.
    EXPECT_EQ(versions.RiyoRyokin(0)->TekiyoEnd->Date(), ymd(2024, 9, 30));
    EXPECT_TRUE(versions.RiyoRyokin(1)->TekiyoEnd->IsNull());

    TZBRiyoRyokinListView loaded;
    aim(loaded);
    loaded.CRyokinCD->SetNumber(7);
    ASSERT_TRUE(loaded.LoadFromDB());
    ASSERT_EQ(loaded.RiyoRyokinList->Count(), 2);
    EXPECT_EQ(loaded.RiyoRyokin(0)->TekiyoEnd->Date(), ymd(2024, 9, 30));
    EXPECT_EQ(loaded.RiyoRyokin(1)->Juni->Number(), 4) << "one item keeps its own order";
    // The result points into the view's own list, so it is valid only as long as that list holds
    // the item.
    EXPECT_EQ(loaded.FindRiyoRyokin(7), loaded.RiyoRyokin(1)) << "the newest version";
    EXPECT_EQ(loaded.FindRiyoRyokin(8), nullptr);
    const struct {
        TDateTime day;
        double price; // 0: none
    } cases[] = {{ymd(2024, 3, 31), 0}, {ymd(2024, 4, 1), 1445}, {ymd(2024, 9, 30), 1445},
                 {ymd(2024, 10, 1), 1500}, {ymd(2030, 1, 1), 1500}};
    // Both ends belong to a period: 30 September still costs 1445 and 1 October already 1500. The
    // day before the first start finds nothing, and 2030 falls into the open last version.
    for (const auto& c : cases) {
        SCOPED_TRACE(rtl::toQDate(c.day).toString().toStdString());
        const TZBRiyoRyokin* fee = loaded.FindRiyoRyokinAt(7, c.day);
        if (c.price == 0) {
            EXPECT_EQ(fee, nullptr);
            continue;
        }
        ASSERT_NE(fee, nullptr);
        // Exact comparison works because whole numbers of this size have an exact double.
        EXPECT_EQ(fee->Tanka->Value(), c.price);
    }

    TZBRiyoRyokinListView latest;
    aim(latest);
    // Reduces each item to its latest version; V_UpdateCnt then tells how many versions are
    // stored, here 2.
    latest.CRyokinCorrect->SetValue(true);
    ASSERT_TRUE(latest.LoadFromDB());
    ASSERT_EQ(latest.RiyoRyokinList->Count(), 1);
    EXPECT_EQ(latest.RiyoRyokin(0)->TekiyoStart->Date(), ymd(2024, 10, 1));
    EXPECT_EQ(latest.RiyoRyokin(0)->V_UpdateCnt->Number(), 2);

    TZBRiyoRyokinListView onDay;
    aim(onDay);
    // Kind 1 selects by the single day in CKijunDate, kind 2 by the range in CKijunDateRange. The
    // day chosen is the last of the first version, so the query must count the end day in, as
    // FindRiyoRyokinAt does.
    onDay.CDateCyusyutuKbn->SetText(QStringLiteral("1"));
    onDay.CKijunDate->SetDate(ymd(2024, 9, 30));
    ASSERT_TRUE(onDay.LoadFromDB());
    ASSERT_EQ(onDay.RiyoRyokinList->Count(), 1);
    EXPECT_EQ(onDay.RiyoRyokin(0)->Tanka->Value(), 1445.0);
}

TEST_P(OfficeFeeTest, AnItemOnAnInvoiceIsRefusedForDeletion)
{
    TZBRiyoRyokinListView view;
    aim(view);
    ASSERT_TRUE(view.LoadFromDB()); // seeds codes 1 to 3
    TZBRiyoRyokinListView items;
    aim(items);
    ASSERT_TRUE(items.LoadFromDB());
    // Puts item 1 on an invoice of this very office and resource, which blocks its deletion.
    host.run(QStringLiteral("insert into RYOKIN.S種類別請求明細 (請求年月, 事業所ＣＤ, 社会資源ＣＤ, ＩＤ番号, 利用料金ＣＤ, SEQNO, 数量, 金額) "
                            "values (202405, %1, %2, '1', 1, 1, 30, 43350)")
                 .arg(kOffice)
                 .arg(kResource));
    // The same fee code of another office is no reason to keep this office's item.
    host.run(QStringLiteral("insert into RYOKIN.S種類別請求明細 (請求年月, 事業所ＣＤ, 社会資源ＣＤ, ＩＤ番号, 利用料金ＣＤ, SEQNO) "
                            "values (202405, 99, %1, '1', 2, 1)")
                 .arg(kResource));
    // A calculation item that refers to fee item 3 does not block the deletion but brings up a
    // notice.
    host.run(QStringLiteral("insert into BASIC.M事業所算定項目 (事業所ＣＤ, 社会資源ＣＤ, 算定項目ＣＤ, 利用料金ＣＤ, 適用開始日) "
                            "values (%1, %2, 9000, 3, to_date('2024/04/01', 'yyyy/mm/dd'))")
                 .arg(kOffice)
                 .arg(kResource));
    const struct {
        int code;
        bool allowed;
        const char* warning; // empty: none shown
    } cases[] = {{1, false, "利用者請求システムで使用されているため削除できません"},
                 {2, true, ""},
                 {3, true, "＜削除を行う前に以下の点にご注意ください＞"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Messages left from the case before would spoil the count of exactly one.
        host.messages().clear();
        TZBRiyoRyokin* fee = items.FindRiyoRyokin(c.code);
        ASSERT_NE(fee, nullptr);
        // Read just before the check, so that only the difference matters and not what earlier
        // loads have shown.
        const int loadingShown = host.messages().busyShownCount();
        EXPECT_EQ(fee->DeleteCheck(), c.allowed);
        EXPECT_EQ(host.messages().busyShownCount(), loadingShown + 1) << "the loading window while the check reads";
        // The window has to be closed again on a refusal as well as on a permission.
        EXPECT_FALSE(host.messages().busyVisible());
        // The branch goes by the warning and not by allowed, since item 3 may be deleted and still
        // shows a message.
        if (QLatin1String(c.warning).isEmpty()) {
            EXPECT_TRUE(host.messages().messages().empty());
            continue;
        }
        // Fatal on purpose, because front() on an empty list is undefined.
        ASSERT_EQ(host.messages().messages().size(), 1u);
        EXPECT_TRUE(host.messages().messages().front().text.startsWith(QString::fromUtf8(c.warning)))
            << host.messages().messages().front().text.toStdString();
    }
    TZBRiyoRyokin unsaved;
    EXPECT_TRUE(unsaved.DeleteCheck()) << "an item without a code may always go";

    ASSERT_TRUE(inTransaction([&] { return items.FindRiyoRyokin(2)->DeleteDB(); }));
    // Three seeded items less one: the total shows that no other item went, the next query that it
    // was item 2.
    EXPECT_EQ(count(), QStringLiteral("2"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.M事業所利用料金 where 利用料金ＣＤ = 2")),
              QStringLiteral("0"));
}

// The latest-version view of a period lists each item once: the newest of its versions
// that overlap the period, with the period of the item's latest version and its count.
TEST_P(OfficeFeeTest, TheLatestVersionViewOfAPeriodListsEachItemOnce)
{
    TZBRiyoRyokinListView versions;
    aim(versions);
    versions.CRyokinCD->SetNumber(7);
    for (const auto& [start, price] : {std::pair{ymd(2024, 4, 1), 1445.0}, std::pair{ymd(2024, 10, 1), 1500.0},
                                       std::pair{ymd(2025, 4, 1), 1600.0}}) {
        auto* fee = zx::zx_cast<TZBRiyoRyokin>(versions.RiyoRyokinList->ZXAdd());
        fee->CD->SetNumber(7);
        fee->TekiyoStart->SetDate(start);
        fee->Name->SetText(QStringLiteral("食費"));
        fee->Tanka->SetValue(price);
    }
    // The save closes the first version on 2024-09-30 and the second on 2025-03-31; the third
    // stays open. The cases below rest on these ends.
    ASSERT_TRUE(inTransaction([&] { return versions.SaveToDB(); }));
    const struct {
        TDateTime from;
        TDateTime to; // 0: open
        double price; // of the newest version overlapping
    } cases[] = {{ymd(2024, 9, 1), ymd(2024, 10, 31), 1500}, {ymd(2024, 5, 1), ymd(2024, 5, 31), 1445},
                 {ymd(2024, 9, 1), 0, 1600}, {0, ymd(2024, 12, 31), 1500}};
    // September to October 2024 meets versions one and two and gives 1500, May 2024 meets only the
    // first, 1445. Without an end the range reaches the third, 1600; without a start, up to
    // December 2024, it stops at the second.
    for (const auto& c : cases) {
        SCOPED_TRACE(rtl::toQDate(c.from).toString().toStdString() + " " + rtl::toQDate(c.to).toString().toStdString());
        TZBRiyoRyokinListView latest;
        aim(latest);
        latest.CRyokinCorrect->SetValue(true);
        latest.CDateCyusyutuKbn->SetText(QStringLiteral("2"));
        // A bound of 0 is not written at all: leaving the criterion unset is what opens the range
        // on that side.
        if (c.from != 0)
            latest.CKijunDateRange->FrDate()->SetDate(c.from);
        if (c.to != 0)
            latest.CKijunDateRange->ToDate()->SetDate(c.to);
        ASSERT_TRUE(latest.LoadFromDB());
        ASSERT_EQ(latest.RiyoRyokinList->Count(), 1);
        const TZBRiyoRyokin& fee = *latest.RiyoRyokin(0);
        EXPECT_EQ(fee.Tanka->Value(), c.price);
        // Price and period can come from different versions: for May 2024 the row shows 1445, yet
        // its start is 2025-04-01. The start must not be taken as the day from which the shown
        // price applies.
        EXPECT_EQ(fee.TekiyoStart->Date(), ymd(2025, 4, 1)) << "the period of the item's latest version";
        EXPECT_EQ(fee.V_UpdateCnt->Number(), 3);
    }
}

// One item saved on its own keeps its own order, and an order it has not stays unset
// rather than becoming 0.
TEST_P(OfficeFeeTest, OneItemSavedAloneKeepsAnUnsetOrderUnset)
{
    TZBRiyoRyokinListView item;
    aim(item);
    item.CRyokinCD->SetNumber(8);
    auto* fee = zx::zx_cast<TZBRiyoRyokin>(item.RiyoRyokinList->ZXAdd());
    fee->CD->SetNumber(8);
    fee->Name->SetText(QStringLiteral("複写代"));
    ASSERT_TRUE(inTransaction([&] { return item.SaveToDB(); }));
    // Asked in SQL, since a number read through the item might not tell an unset order from 0.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.M事業所利用料金 where 利用料金ＣＤ = 8 and 順位 is null")),
              QStringLiteral("1"));
}

// Every classified item is linked to its group of the basic-classification category when
// the list is saved, once; an "other" kind (9999) goes before the other kinds of its group.
TEST_P(OfficeFeeTest, SavedItemsAreLinkedToTheirGroupOfTheBasicClassification)
{
    // Has to be stored before the first load, because the seeding save already makes the links.
    host.run(QStringLiteral("insert into BASIC.Mカテゴリ (カテゴリ種別, カテゴリＣＤ, カテゴリ名, データ識別, 管理区分) "
                            "values ('0010', 3, '基本分類', '基本分類', '9')"));
    // The column is pasted into the statement, so an expression works too; count(*) is used below
    // to show that a link is absent.
    const auto link = [&](int fee, const char* column) {
        return host.scalar(QStringLiteral("select %1 from BASIC.M事業所料金カテゴリ where 事業所ＣＤ = %2 and 社会資源ＣＤ = %3 "
                                          "and カテゴリＣＤ = 3 and 利用料金ＣＤ = %4")
                               .arg(QString::fromUtf8(column))
                               .arg(kOffice)
                               .arg(kResource)
                               .arg(fee));
    };
    const auto links = [&] { return host.scalar(QStringLiteral("select count(*) from BASIC.M事業所料金カテゴリ")); };

    // Seeding codes the resource's kinds 0201, 0101 and 9999 as 1, 2 and 3, classified 2, 1
    // and 9; the 9999 of group 9 has no other kind to go before.
    TZBRiyoRyokinListView seeded;
    aim(seeded);
    ASSERT_TRUE(seeded.LoadFromDB());
    ASSERT_EQ(links(), QStringLiteral("3"));
    const struct {
        int fee;
        const char* group;
        const char* order;
    } first[] = {{1, "2", "1"}, {2, "1", "2"}, {3, "9", "3"}};
    // The order runs through the whole category and does not restart in each group: item 2 is
    // alone in group 1 and still has order 2.
    for (const auto& c : first) {
        SCOPED_TRACE(c.fee);
        EXPECT_EQ(link(c.fee, "グループＣＤ"), QLatin1String(c.group));
        EXPECT_EQ(link(c.fee, "順位"), QLatin1String(c.order));
    }
    // Marks a stored link with a value the save does not know, so that deleting and rewriting the
    // links would show at the end.
    host.run(QStringLiteral("update BASIC.M事業所料金カテゴリ set 符号区分 = '2' where 利用料金ＣＤ = 1"));

    // Two new items of group 9: a kind of its own (code 4) and another 9999 (code 5), which
    // goes before the first link of another kind of the group, 4's; an item without
    // classification (code 6) gets no link. The stored links stay as they were.
    TZBRiyoRyokinListView items;
    aim(items);
    ASSERT_TRUE(items.LoadFromDB());
    ASSERT_EQ(items.RiyoRyokinList->Count(), 3);
    for (const auto& [kind, classification] : {std::pair{"0301", 9}, std::pair{"9999", 9}, std::pair{"0401", 0}}) {
        // No code is set; the save numbers the new items 4, 5 and 6 in list order, after the
        // highest stored code 3.
        auto* fee = zx::zx_cast<TZBRiyoRyokin>(items.RiyoRyokinList->ZXAdd());
        fee->Syubetu->SetText(QLatin1String(kind));
        fee->Name->SetText(QLatin1String(kind));
        // 0 means no classification here, and the field is left unset.
        if (classification != 0)
            fee->KihonBunruiCD->SetNumber(classification);
    }
    db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return items.SaveToDB(); }); });
    // Three seeded links and two new ones, although the save was also run with failures before it
    // succeeded.
    EXPECT_EQ(links(), QStringLiteral("5")) << "one link per classified item, none twice";
    const struct {
        int fee;
        const char* group;
        const char* order;
    } second[] = {{1, "2", "1"}, {2, "1", "2"}, {3, "9", "3"}, {5, "9", "4"}, {4, "9", "5"}};
    // Item 4 would get order 4 as the next free one. Item 5, a 9999, goes before it, takes 4 and
    // moves it to 5. Item 3 is a 9999 itself, so it is not passed and keeps 3.
    for (const auto& c : second) {
        SCOPED_TRACE(c.fee);
        EXPECT_EQ(link(c.fee, "グループＣＤ"), QLatin1String(c.group));
        EXPECT_EQ(link(c.fee, "順位"), QLatin1String(c.order));
    }
    EXPECT_EQ(link(1, "符号区分"), QStringLiteral("2")) << "a stored link is kept whole";
    EXPECT_EQ(link(6, "count(*)"), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Engines, OfficeFeeTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
