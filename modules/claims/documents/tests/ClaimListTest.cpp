// The claim list: the confirmed statements collected with their amounts on both engines, the
// public-expense columns, the sort orders, and the rows as the pages print them.

#include "ClaimEngineTest.h"
#include "DocumentTestSupport.h"
#include "FormTestSupport.h"

#include "modules/claims/documents/ClaimList.h"
#include "platform/report/Output.h"
#include "platform/report/tests/Poppler.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace claimdocuments {
namespace {

// Joins the lines of one item with / and the items of that name with |, in the order itemsNamed
// gives them, so one string shows a whole column and section(u'|', n, n) picks its entry n,
// counted from 0. A row that draws no such item leaves no gap in the text: R6.4|R6.5 below comes
// from three data rows.
QString drawn(const report::Page& page, const QString& name)
{
    QStringList texts;
    for (const report::PageItem* item : page.itemsNamed(name))
        texts << item->lines.join(u'/');
    return texts.join(u'|');
}

// Each law passed here needs a slot: listSlotOfLaw answers -1 for one it does not know, and the
// cast would turn that into an index far outside the array.
std::array<bool, kListSlots> presentLaws(std::initializer_list<int> laws)
{
    std::array<bool, kListSlots> present{};
    for (const int law : laws)
        present[static_cast<std::size_t>(listSlotOfLaw(law))] = true;
    return present;
}

TEST(ClaimListRules, EachPresentLawTakesAColumnAndTheTenthServesTheRest)
{
    // The laws are given as 25, 12 and come out as 12, 25: the columns follow the slots, not the
    // order of the call.
    auto headings = listColumnHeadings(presentLaws({25, 12}));
    EXPECT_EQ(headings[0], QStringLiteral("12:生保"));
    EXPECT_EQ(headings[1], QStringLiteral("25:中国"));
    for (std::size_t c = 2; c < headings.size(); ++c)
        EXPECT_EQ(headings[c], QStringLiteral("  ")) << c;
    headings = listColumnHeadings(presentLaws({12, 10, 11, 21, 15, 19, 51, 56, 57, 81, 54}));
    EXPECT_EQ(headings[8], QStringLiteral("57:特身"));
    EXPECT_EQ(headings[9], QStringLiteral("その他"));
    headings = listColumnHeadings(presentLaws({12, 10, 11, 21, 15, 19, 51, 56, 57, 81}));
    EXPECT_EQ(headings[9], QStringLiteral("その他"));  // the tenth present law already
    // The law is read from the digits that open the name; a name without them gives -1, the same
    // answer listSlotOfLaw has for a law without a slot.
    EXPECT_EQ(lawOfPublicName(QStringLiteral("81被爆者")), 81);
    EXPECT_EQ(lawOfPublicName(QStringLiteral("生保")), -1);
    EXPECT_EQ(listSlotOfLaw(99), -1);
}

ClaimListItem item(const char* insurer, const char* month, int form, const char* type, const char* insured,
                   const char* id)
{
    ClaimListItem i;
    i.hokensyaNo = QString::fromLatin1(insurer);
    i.serviceYM = QString::fromLatin1(month);
    i.yosikiCD = form;
    i.syuruiCD = QString::fromLatin1(type);
    i.hihokenNo = QString::fromLatin1(insured);
    i.riyosyaID = QString::fromLatin1(id);
    return i;
}

TEST(ClaimListRules, EachListKindSortsByItsKeys)
{
    // The two H2 rows differ only in the recipient ID and stand with 2 before 1, so each kind has
    // to use the ID as a tie-breaker to bring 1 first.
    const std::vector<ClaimListItem> items = {
        item("131011", "202404", 2, "11", "H2", "2"), item("131011", "202403", 2, "11", "H1", "9"),
        item("121012", "202404", 2, "15", "H3", "1"), item("131011", "202404", 2, "11", "H2", "1"),
        item("121012", "202403", 3, "13", "H4", "5")};
    const auto ids = [&](int kind) {
        std::vector<ClaimListItem> sorted = items;
        sortClaimList(sorted, kind);
        QStringList out;
        for (const ClaimListItem& i : sorted)
            out << i.hihokenNo + u'/' + i.riyosyaID;
        return out;
    };
    // Kind 1 sorts by insurer before month: both rows of 121012 come first, then H1 of 202403
    // ahead of the H2 rows of 202404.
    EXPECT_EQ(ids(1), (QStringList{"H4/5", "H3/1", "H1/9", "H2/1", "H2/2"}));
    // Kind 2 turns the two around: 202403 brings H4 and H1 to the front, 121012 before 131011
    // within the month.
    EXPECT_EQ(ids(2), (QStringList{"H4/5", "H1/9", "H3/1", "H2/1", "H2/2"}));
    // Kind 3 puts H3 (form 2, type 15) before H4 (form 3, type 13), so the service type is not its
    // leading key.
    EXPECT_EQ(ids(3), (QStringList{"H1/9", "H2/1", "H2/2", "H3/1", "H4/5"}));
}

// A list of hand-made rows laid out: kind 1, claim month 202405.
ClaimListPrint sampleList(std::vector<ClaimListItem> items, std::vector<ListAmounts> amounts,
                          std::array<QString, kListColumns> headings)
{
    // items, amounts, typeNames and subtitles run in parallel, one entry for each row: the loop
    // adds the last two, and the caller has to pass as many amounts as items.
    ClaimListPrint list;
    list.header = {1, QStringLiteral("法人"), QStringLiteral("本店"), QStringLiteral("202405"), QStringLiteral("令和06年05月10日")};
    list.items = std::move(items);
    list.amounts = std::move(amounts);
    list.headings = headings;
    for (const ClaimListItem& i : list.items) {
        list.typeNames.push_back(i.syuruiCD == u"11" ? QStringLiteral("訪問介護") : QStringLiteral("通所介護サービス事業所ABCDEF"));
        list.subtitles.push_back(QStringLiteral("港区"));
    }
    return list;
}

ListAmounts careAmounts(qint64 units, qint64 cost, qint64 claim, int law, qint64 kohi, qint64 user)
{
    // Only the first of the lines is filled, and law 0 means no public expense. kohi goes to the
    // slot of its law, not to a printed column, which depends on the headings.
    ListAmounts a;
    a.lines[0].units = units;
    a.lines[0].cost = cost;
    a.lines[0].claim = claim;
    a.lines[0].user = user;
    if (law > 0)
        a.lines[0].laws[static_cast<std::size_t>(listSlotOfLaw(law))] = kohi;
    return a;
}

TEST(ClaimListLayout, DataRowsTheirKeysAndTheTotalsOfTheGroup)
{
    // All three rows share the insurer, which keeps them in one group in a list of kind 1 although
    // the month changes in the third. The page therefore holds three data rows, the group's two
    // total rows and the two grand ones.
    ClaimListItem first = item("131011", "202404", 2, "11", "0000000001", "1");
    first.name = QStringLiteral("山田太郎");
    first.kana = QStringLiteral("ﾔﾏﾀﾞﾀﾛｳﾔﾏﾀﾞﾀﾛｳ");  // 16 bytes, cut to 12
    ClaimListItem second = item("131011", "202404", 2, "15", "0000000002", "2");
    second.kana = QStringLiteral("ﾔﾏﾀﾞﾊﾅｺｱｲｳｴ") + QStringLiteral("ア");  // byte 12 begins a double-byte character
    ClaimListItem third = item("131011", "202405", 2, "15", "0000000003", "3");
    const auto headings = listColumnHeadings(presentLaws({12, 81}));
    ClaimListPrint list = sampleList({first, second, third},
                                     {careAmounts(1000, 10000, 9000, 12, 1000, 0), careAmounts(12345678, 123456789, 0, 0, 0, 500),
                                      careAmounts(10, 100, 90, 81, 10, 0)},
                                     headings);
    const report::Document document = layOutClaimList(list);
    ASSERT_EQ(document.pageCount(), 1);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(drawn(page, QStringLiteral("H_PrintName")), QStringLiteral("保険者別介護給付費請求一覧"));
    EXPECT_EQ(drawn(page, QStringLiteral("H_SubName")), QStringLiteral("（ 港区分 ）"));
    EXPECT_EQ(drawn(page, QStringLiteral("H_SeiYM")), QStringLiteral("請求年月： 令和 6年 5月"));
    EXPECT_EQ(drawn(page, QStringLiteral("C_Kohi1")), QStringLiteral("12:生保"));
    EXPECT_EQ(drawn(page, QStringLiteral("C_Kohi2")), QStringLiteral("81:原福"));
    // Row numbers, and the keys only where they change: the second row of the same insurer
    // and month shows only its service type, the third its month and type.
    EXPECT_EQ(drawn(page, QStringLiteral("D_Num")), QStringLiteral("1|2|3"));
    EXPECT_EQ(drawn(page, QStringLiteral("D_Key1_1")), QStringLiteral("131011"));
    EXPECT_EQ(drawn(page, QStringLiteral("D_Key2_1")), QStringLiteral("R6.4|R6.5"));
    EXPECT_EQ(drawn(page, QStringLiteral("D_Key3_1")), QStringLiteral("訪問介護|通所介護|通所介護"));
    EXPECT_EQ(drawn(page, QStringLiteral("D_Key3_2")), QStringLiteral("サービス|サービス"));
    // The first kana is cut after 12 single bytes. The second has 11 of them and then a two-byte
    // character, which would end at byte 13 and is dropped whole.
    EXPECT_EQ(drawn(page, QStringLiteral("D_Kana")), QStringLiteral("ﾔﾏﾀﾞﾀﾛｳﾔﾏﾀﾞﾀ|ﾔﾏﾀﾞﾊﾅｺｱｲｳｴ"));
    // Amounts: an amount of ten characters prints a size smaller; used columns show 0.
    const auto costs = page.itemsNamed(QStringLiteral("D_HiyoKei_1"));
    ASSERT_EQ(costs.size(), 3u + 4u);  // three rows and the four totals
    EXPECT_EQ(costs[1]->lines.front(), QStringLiteral("123,456,789"));
    EXPECT_LT(costs[1]->font.pointSizeF(), costs[0]->font.pointSizeF());
    // Entries 0 to 2 are the data rows, 3 to 6 the totals. Law 12 has an amount in the first row
    // only, and the other two rows print 0 instead of staying blank because the column is in use.
    EXPECT_EQ(drawn(page, QStringLiteral("D_Kohi1_1")).section(u'|', 0, 2), QStringLiteral("1,000|0|0"));
    EXPECT_EQ(drawn(page, QStringLiteral("D_Kohi2_4")).section(u'|', 0, 2), QStringLiteral("0|0|10"));
    EXPECT_TRUE(drawn(page, QStringLiteral("D_Kohi3_1")).isEmpty());  // an unused column
    // The totals in rows 8-11: amounts, then counts of the values that were not zero.
    EXPECT_EQ(drawn(page, QStringLiteral("F_Midashi")),
              QStringLiteral("小計（金額、単位、点数）|小計（請求対象者数：     3名）|総合計（金額、単位、点数）"
                             "|総合計（請求対象者数：     3名）"));
    EXPECT_EQ(costs.size(), page.itemsNamed(QStringLiteral("D_HutanHo_4")).size());
    // Claims of 9000, 0 and 90 add up to 9,090, and 2 of the three are not zero. With a single
    // group the grand totals repeat the subtotals.
    EXPECT_EQ(drawn(page, QStringLiteral("D_SeikyuGaku_1")), QStringLiteral("9,000|0|90|9,090|2|9,090|2"));
    EXPECT_EQ(drawn(page, QStringLiteral("D_Kohi1_1")).section(u'|', 3), QStringLiteral("1,000|1|1,000|1"));
    EXPECT_EQ(drawn(page, QStringLiteral("lblKubun3")).section(u'|', 0, 0), QStringLiteral("特"));
}

// A group ending in row 11 repeats its keys at the top of the next page. The service type
// name is cut there as on its data rows: 8 bytes a line, 7 when the eighth begins a
// double-byte character, so no character is ever printed in halves.
TEST(ClaimListLayout, AContinuationRowRepeatsTheKeysInWholeCharacters)
{
    std::vector<ClaimListItem> items;
    std::vector<ListAmounts> amounts;
    // Eleven rows of one insurer fill the page exactly and the twelfth opens a second group, so
    // page two starts with a row that only repeats keys, the first group's subtotals still to
    // come.
    for (int n = 1; n <= 12; ++n) {
        items.push_back(item(n <= 11 ? "131011" : "131029", "202404", 2, "15", "0000000001", "1"));
        amounts.push_back(careAmounts(100, 1000, 900, 0, 0, 100));
    }
    ClaimListPrint list = sampleList(items, amounts, listColumnHeadings(presentLaws({})));
    // One byte, then double-byte characters: the eighth byte begins 防.
    for (QString& name : list.typeNames)
        name = QStringLiteral("A介護予防訪問介護");
    const report::Document document = layOutClaimList(list);
    ASSERT_GE(document.pageCount(), 2);
    const report::Page& next = document.pages[1];
    EXPECT_EQ(drawn(next, QStringLiteral("D_Key1_1")).section(u'|', 0, 0), QStringLiteral("131011"));
    EXPECT_EQ(drawn(next, QStringLiteral("D_Key2_1")).section(u'|', 0, 0), QStringLiteral("R6.4"));
    // A and three characters make 1 + 6 = 7 bytes; 防 would need bytes 8 and 9 and moves down. The
    // next line holds four characters, 8 bytes, and 護 is left for the third.
    EXPECT_EQ(drawn(next, QStringLiteral("D_Key3_1")).section(u'|', 0, 0), QStringLiteral("A介護予"));
    EXPECT_EQ(drawn(next, QStringLiteral("D_Key3_2")).section(u'|', 0, 0), QStringLiteral("防訪問介"));
    EXPECT_EQ(drawn(next, QStringLiteral("D_Key3_3")).section(u'|', 0, 0), QStringLiteral("護"));
    EXPECT_TRUE(drawn(next, QStringLiteral("D_Num")).isEmpty()) << "a continuation row has no number";
}

TEST(ClaimListLayout, LawsWithoutAColumnOfTheLaterSlotsGoIntoTheTenth)
{
    // Ten present laws make the tenth heading the collective one, so 81 has no column under its
    // own number. Law 25 is not among the present ones, yet its amount must not be lost.
    const auto headings = listColumnHeadings(presentLaws({12, 10, 11, 21, 15, 19, 51, 56, 57, 81}));
    ListAmounts a = careAmounts(1, 1, 1, 81, 700, 0);
    a.lines[0].laws[static_cast<std::size_t>(listSlotOfLaw(25))] = 300;  // a later slot without a column
    a.lines[0].laws[static_cast<std::size_t>(listSlotOfLaw(10))] = 0;
    const ClaimListPrint list = sampleList({item("131011", "202404", 2, "11", "1", "1")}, {a}, headings);
    const report::Document document = layOutClaimList(list);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(drawn(page, QStringLiteral("C_Kohi10")), QStringLiteral("その他"));

    // Entry 0 is the data row, 700 of law 81 plus 300 of law 25; entry 1 is the subtotal and entry
    // 2 the group's count.
    EXPECT_EQ(drawn(page, QStringLiteral("D_Kohi10_1")).section(u'|', 0, 0), QStringLiteral("1,000"));
    // The tenth column counts for no law: the count rows show 0 there.
    EXPECT_EQ(drawn(page, QStringLiteral("D_Kohi10_1")).section(u'|', 2, 2), QStringLiteral("0"));
}

// Runs the loading and printing cases on the engine the parameter selects. Office 7, municipality
// 131 and claim month 202405 are fixed in the helpers, and a recipient with id A gets the insured
// number IA. The rows of one statement share their key columns across the tables, so statement,
// basic and summary have to be called with the same id, month and form.
class ClaimListLoad : public claimtest::ClaimEngineTest {
protected:
    void SetUp() override
    {
        ClaimEngineTest::SetUp();
        // A skip raised in the base SetUp ends only that function; without this return the inserts
        // would run although the test is skipped.
        if (IsSkipped())
            return;
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
        exec(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, サービス種類コード, 制度区分, 外部委託有無)"
                            " values (1100, '訪問介護', '11', '1', '1')"));
        exec(QStringLiteral("insert into BASIC.市町村マスタ (市町村ＣＤ, 市町村名) values (131, '港区')"));
    }

    // The statement of a recipient: its header (confirmed, deferred or not confirmed), its
    // recipient row and the basic rows of its payers.
    void statement(const char* id, const char* month, int form, const char* status, bool confirmed)
    {
        // Written once so that the header and the recipient row cannot differ in their key. The
        // first arg call replaces %1 and both %2 in one pass, the second fills %3; the order must
        // match the seven columns that open each insert.
        const QString keys = QStringLiteral("202405, %1, 7, 131, '%2', 'I%2', %3").arg(QString::fromLatin1(month),
                                                                                    QString::fromLatin1(id)).arg(form);
        exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                            " 被保険者番号, 様式ＣＤ, 請求状況, 確定日付) values (%1, '%2', %3)")
                 .arg(keys, QString::fromLatin1(status),
                      confirmed ? QStringLiteral("to_date('20240510', 'yyyymmdd')") : QStringLiteral("null")));
        exec(QStringLiteral("insert into RECEIPT.利用者情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                            " 被保険者番号, 様式ＣＤ, 氏名, フリガナ, 保険者番号) values (%1, '氏名%2', 'ｶﾅ', 131011)")
                 .arg(keys, QString::fromLatin1(id)));
    }
    void basic(const char* id, const char* month, int form, int juni, const char* kohiName)
    {
        exec(QStringLiteral("insert into RECEIPT.基本情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                            " 被保険者番号, 様式ＣＤ, 適用順位, 公費名称) values (202405, %1, 7, 131, '%2', 'I%2', %3, %4, %5)")
                 .arg(QString::fromLatin1(month), QString::fromLatin1(id))
                 .arg(form)
                 .arg(juni)
                 .arg(kohiName ? QStringLiteral("'%1'").arg(QString::fromUtf8(kohiName)) : QStringLiteral("null")));
    }
    // A summary row: units at the price, claims and public-expense claim.
    void summary(const char* id, const char* month, int form, int juni, const char* type, int tensu, int tanka,
                 int seikyu, int kohi, int honnin)
    {
        // Each arg call fills the lowest markers still open, so the calls must follow the
        // numbering; %10 is read as marker ten, not as %1 and a zero. The figures written into the
        // text are the same for every summary row: a user's share of 100 and a medical part of 20
        // units, 180 claimed and 20 paid by the user.
        exec(QStringLiteral("insert into RECEIPT.集計情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                            " 被保険者番号, 様式ＣＤ, 適用順位, サービス種類コード, 点数合計, 点数単価, 請求額, 利用者負担額,"
                            " 公費請求額, 公費本人負担額, 医療費点数合計, 医療費請求額, 医療費利用者負担額, 公費医療請求額,"
                            " 公費医療利用者負担額) values (202405, %1, 7, 131, '%2', 'I%2', %3, %4, '%5', %6, %7, %8, 100, %9,"
                            " %10, 20, 180, 20, 0, 0)")
                 .arg(QString::fromLatin1(month), QString::fromLatin1(id))
                 .arg(form)
                 .arg(juni)
                 .arg(QString::fromLatin1(type))
                 .arg(tensu)
                 .arg(tanka)
                 .arg(seikyu)
                 .arg(kohi)
                 .arg(honnin));
    }

    using Recording = testing::RecordingOutput;
};

TEST_P(ClaimListLoad, ConfirmedStatementsAreListedWithTheirAmounts)
{
    // A: two service types and a second payer of law 81; B: deferred; C: not confirmed.
    statement("A", "202404", 2, "1", true);
    // The first payer's name carries law 12, the second's law 81. Payer 1 has the insurance
    // claims, while payer 2 adds a public expense of 250 and a personal share of 7 to the same
    // type 11.
    basic("A", "202404", 2, 1, "12生活保護");
    basic("A", "202404", 2, 2, "81被爆者");
    summary("A", "202404", 2, 1, "11", 1000, 1072, 9000, 500, 30);
    summary("A", "202404", 2, 1, "15", 200, 1000, 1800, 0, 0);
    summary("A", "202404", 2, 2, "11", 0, 0, 0, 250, 7);
    // B has a confirmation date but a deferred result, C a normal result but no date: each fails
    // one condition only, so both conditions are shown to be needed.
    statement("B", "202404", 2, "2", true);
    basic("B", "202404", 2, 1, nullptr);
    summary("B", "202404", 2, 1, "11", 10, 1000, 9, 0, 0);
    statement("C", "202404", 2, "1", false);
    basic("C", "202404", 2, 1, nullptr);
    summary("C", "202404", 2, 1, "11", 10, 1000, 9, 0, 0);
    // D: a care-plan fee of a recipient on public assistance.
    statement("D", "202404", 6, "1", true);
    // statement() gave this recipient the insured number ID. Both tables change together because
    // the number is part of the key the rows share, and the care-plan row below uses the new one.
    exec(QStringLiteral("update RECEIPT.利用者請求情報 set 被保険者番号 = 'H0000001' where ＩＤ番号 = 'D'"));
    exec(QStringLiteral("update RECEIPT.利用者情報 set 被保険者番号 = 'H0000001' where ＩＤ番号 = 'D'"));
    exec(QStringLiteral("insert into RECEIPT.居宅SVC計画費情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ,"
                        " 市町村ＣＤ, 被保険者番号, 点数, 請求金額) values (202405, 202404, 7, 'D', 6, 131, 'H0000001', 1000,"
                        " 10720)"));

    ClaimListData data;
    ASSERT_TRUE(loadClaimList(query, 7, QStringLiteral("202405"), data));
    ASSERT_EQ(data.items.size(), 3u);
    sortClaimList(data.items, 3);
    EXPECT_EQ(data.items[0].syuruiCD, QStringLiteral("11"));
    EXPECT_EQ(data.items[1].syuruiCD, QStringLiteral("15"));
    EXPECT_EQ(data.items[2].syuruiCD, QStringLiteral("43"));  // the care-plan fee
    EXPECT_EQ(data.items[0].hokensyaNo, QStringLiteral("131011"));
    // The first payers name law 12 only: the care plan's public claim makes no column.
    EXPECT_EQ(data.present, presentLaws({12}));

    ListAmounts amounts;
    ASSERT_TRUE(loadListAmounts(query, 7, QStringLiteral("202405"), data.items[0], amounts));
    EXPECT_EQ(amounts.lines[0].units, 1000);
    EXPECT_EQ(amounts.lines[0].cost, 10720);  // 1072 / 100 x 1000
    EXPECT_EQ(amounts.lines[0].claim, 9000);
    EXPECT_EQ(amounts.lines[0].laws[static_cast<std::size_t>(listSlotOfLaw(12))], 500);
    EXPECT_EQ(amounts.lines[0].laws[static_cast<std::size_t>(listSlotOfLaw(81))], 250);  // the second payer
    EXPECT_EQ(amounts.lines[0].personal, 37);
    // The medical part: 20 units at ten yen each. The second payer's summary row also holds 20,
    // and they are not added a second time.
    EXPECT_EQ(amounts.lines[1].units, 20);
    EXPECT_EQ(amounts.lines[1].cost, 200);
    // The same object is passed again, so a claim of 0 also shows that the 9000 of the first item
    // does not linger. The whole 10720 goes to law 12 and nothing to the insurer.
    ASSERT_TRUE(loadListAmounts(query, 7, QStringLiteral("202405"), data.items[2], amounts));
    EXPECT_EQ(amounts.lines[0].cost, 10720);
    EXPECT_EQ(amounts.lines[0].claim, 0);
    EXPECT_EQ(amounts.lines[0].laws[static_cast<std::size_t>(listSlotOfLaw(12))], 10720);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(ClaimListLoad, TheThirdLineTakesMealsBeforeOctober2005AndResidentCostsFrom)
{
    // Both the meal and the resident table are filled for both months, so the service month alone
    // decides which one the third line is taken from. The month doubles as the recipient's id.
    for (const char* month : {"200509", "200510"}) {
        statement(month, month, 9, "1", true);
        basic(month, month, 9, 1, nullptr);
        basic(month, month, 9, 2, "12生活保護");
        summary(month, month, 9, 1, "52", 100, 1000, 900, 0, 0);
        // The %2 text supplies the last six columns, from the payer's rank to the public meal
        // claim: payer 1 carries the totals, payer 2 below repeats the 30 days and adds 2000 of
        // public expense.
        exec(QStringLiteral("insert into RECEIPT.食事費用情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                            " 被保険者番号, 様式ＣＤ, 適用順位, 食事延べ日数, 食事提供費合計, 食事請求額, 標準負担額月額,"
                            " 公費食事請求分) values (202405, %1, 7, 131, '%1', 'I%1', 9, %2)")
                 .arg(QString::fromLatin1(month), QStringLiteral("1, 30, 63600, 40000, 23600, 0")));
        exec(QStringLiteral("insert into RECEIPT.食事費用情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                            " 被保険者番号, 様式ＣＤ, 適用順位, 食事延べ日数, 食事提供費合計, 食事請求額, 標準負担額月額,"
                            " 公費食事請求分) values (202405, %1, 7, 131, '%1', 'I%1', 9, %2)")
                 .arg(QString::fromLatin1(month), QStringLiteral("2, 30, 0, 0, 0, 2000")));
        exec(QStringLiteral("insert into RECEIPT.特定入所介護SVC費等 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ,"
                            " ＩＤ番号, 被保険者番号, 様式ＣＤ, 適用順位, 順次番号, 費用額合計, 保険分請求額合計,"
                            " 利用者負担額合計, 公費本人負担月額, 公費請求額) values (202405, %1, 7, 131, '%1', 'I%1', 9, %2)")
                 .arg(QString::fromLatin1(month), QStringLiteral("1, 99, 50000, 30000, 20000, 0, 0")));
        // The cost of 50000 stands in this second payer's row as well; the expected line has it
        // once, with just the 1500 taken from here.
        exec(QStringLiteral("insert into RECEIPT.特定入所介護SVC費等 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ,"
                            " ＩＤ番号, 被保険者番号, 様式ＣＤ, 適用順位, 順次番号, 費用額合計, 保険分請求額合計,"
                            " 利用者負担額合計, 公費本人負担月額, 公費請求額) values (202405, %1, 7, 131, '%1', 'I%1', 9, %2)")
                 .arg(QString::fromLatin1(month), QStringLiteral("2, 99, 50000, 0, 0, 0, 1500")));
    }
    ClaimListData data;
    ASSERT_TRUE(loadClaimList(query, 7, QStringLiteral("202405"), data));
    ASSERT_EQ(data.items.size(), 2u);
    // Kind 2 sorts by month, so item 0 is 200509 and item 1 is 200510.
    sortClaimList(data.items, 2);
    ListAmounts meals, residents;
    ASSERT_TRUE(loadListAmounts(query, 7, QStringLiteral("202405"), data.items[0], meals));
    ASSERT_TRUE(loadListAmounts(query, 7, QStringLiteral("202405"), data.items[1], residents));
    // Whole lines are compared, so the fields not set here must still have their initial values:
    // an amount in a wrong slot fails too.
    ListLine expectedMeals;
    expectedMeals.units = 30;
    expectedMeals.cost = 63600;
    expectedMeals.claim = 40000;
    expectedMeals.user = 23600;
    expectedMeals.laws[static_cast<std::size_t>(listSlotOfLaw(12))] = 2000;
    EXPECT_EQ(meals.lines[2], expectedMeals);
    ListLine expectedResidents;
    expectedResidents.cost = 50000;
    expectedResidents.claim = 30000;
    expectedResidents.user = 20000;
    expectedResidents.laws[static_cast<std::size_t>(listSlotOfLaw(12))] = 1500;
    EXPECT_EQ(residents.lines[2], expectedResidents);
}

TEST_P(ClaimListLoad, ThePrintEntryListsTellsAnEmptyMonthAndStopsAtAFailedRead)
{
    // The second argument tells the two uses apart: with 0 an empty month leaves a message, with 1
    // the call just returns false.
    Recording output;
    EXPECT_FALSE(pPrintRKR00370(database(), 0, 1, 7, 1, QStringLiteral("法人"), QStringLiteral("本店"),
                                QStringLiteral("202405"), output));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages().front().text, QStringLiteral("表示又は印刷すべきデータがありません。"));
    EXPECT_FALSE(pPrintRKR00370(database(), 1, 1, 7, 1, QStringLiteral("法人"), QStringLiteral("本店"),
                                QStringLiteral("202405"), output));
    EXPECT_EQ(messages.messages().size(), 1u);  // printing says nothing

    statement("A", "202404", 2, "1", true);
    basic("A", "202404", 2, 1, "12生活保護");
    summary("A", "202404", 2, 1, "11", 1000, 1000, 9000, 500, 0);
    ASSERT_TRUE(pPrintRKR00370(database(), 1, 1, 7, 1, QStringLiteral("法人"), QStringLiteral("本店"),
                               QStringLiteral("202405"), output));
    ASSERT_EQ(output.printed.size(), 1u);
    const report::Document& document = output.printed.front();
    EXPECT_EQ(drawn(document.pages.front(), QStringLiteral("H_SubName")), QStringLiteral("（ 港区分 ）"));
    EXPECT_EQ(drawn(document.pages.front(), QStringLiteral("D_Key3_1")), QStringLiteral("訪問介護"));
    // Read back from the PDF: the title and the first row's cost.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("list.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const QString text = report::testing::runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf,
                                                                                  QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("保険者別介護給付費請求一覧")));
    EXPECT_TRUE(text.contains(QStringLiteral("10,000")));
    EXPECT_GT(testing::darkDotsOfShot(document, QStringLiteral("invoices"), QStringLiteral("RKR00370")), 500);

    // A failed read of a row's further amounts prints nothing: the totals would be wrong.
    exec(QStringLiteral("drop table RECEIPT.特定入所介護SVC費等"));
    // The recorder still holds the earlier document; without clearing it the check for an empty
    // list could not pass.
    output.printed.clear();
    EXPECT_FALSE(pPrintRKR00370(database(), 1, 1, 7, 1, QStringLiteral("法人"), QStringLiteral("本店"),
                                QStringLiteral("202405"), output));
    EXPECT_TRUE(output.printed.empty());
    EXPECT_TRUE(messages.messages().back().text.contains(QStringLiteral("特定入所介護SVC費等")));
}

// Registers each TEST_P case above once for every engine; without it the ClaimListLoad cases would
// have no parameters and would not run.
INSTANTIATE_TEST_SUITE_P(Engines, ClaimListLoad, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace claimdocuments
