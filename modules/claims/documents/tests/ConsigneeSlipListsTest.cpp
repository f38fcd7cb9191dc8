// The benefit-management lists by consignee: the slips a consignee summary row selects (the
// office's own, or one consignee's by its office number with or without leading zeros), their
// cells, the limit difference, the statement's cells on the first of its slip lines only, the
// page breaks, the empty result told only when previewing, a failed read and the PDF read back;
// the database parts on both engines.

#include "ClaimEngineTest.h"
#include "DocumentTestSupport.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/MasterRecords.h"
#include "modules/claims/documents/ConsigneeSlipLists.h"
#include "platform/report/Output.h"
#include "platform/report/tests/Poppler.h"

#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace claimdocuments {
namespace {

// These two values must match the rows that SetUp and store() write. The service month is 202404,
// one month before the claim month, and is written out in the SQL.
constexpr int kOffice = 9;
constexpr int kClaimMonth = 202405;

// Collects over all pages in page order. An item drawn with no text adds an empty string, while an
// item that was not drawn adds nothing, so the length of the list tells the two apart.
QStringList drawnAll(const report::Document& document, const QString& name)
{
    QStringList texts;
    for (const report::Page& page : document.pages)
        for (const report::PageItem* item : page.itemsNamed(name))
            texts << item->lines.join(u'/');
    return texts;
}

// The page's texts that read exactly `text`, named or not.
int textsReading(const report::Page& page, const QString& text)
{
    // Compares the whole text, so 事業所： does not count inside 事業所名：.
    return static_cast<int>(std::count_if(page.items.begin(), page.items.end(),
                                          [&](const report::PageItem& item) { return item.text() == text; }));
}

// Counts items whatever they read, which suits rules and labels that should be absent altogether.
int itemsNamed(const report::Document& document, const QString& name)
{
    int count = 0;
    for (const report::Page& page : document.pages)
        count += static_cast<int>(page.itemsNamed(name).size());
    return count;
}

// The text is the total less the limit, with ▲ in place of a minus sign: 9,000 against 10,000
// gives ▲1,000. Equal amounts give a plain 0, and with a limit of 0 the whole total is the
// difference.
TEST(ConsigneeSlipListRules, TheLimitDifferenceIsMarkedWhenTheTotalStaysBelow)
{
    const struct {
        qint64 limit;
        qint64 total;
        const char* text;
    } cases[] = {
        {10000, 9000, "▲1,000"}, {10000, 10500, "500"}, {10000, 10000, "0"}, {10000, 9999, "▲1"}, {0, 1234567, "1,234,567"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(limitDifferenceText(c.limit, c.total), QString::fromUtf8(c.text)) << c.limit << " " << c.total;
}

// One slip to store, filled by position in the tests, so the order of the fields is part of their
// meaning. The defaults describe a confirmed slip with one line that is not given to a consignee.
struct Slip {
    const char* id;
    const char* kana;
    const char* itaku = "1";          // 委託有無
    // Stored only when itakuNumber is given; without a number, store() writes null for both
    // columns.
    int itakuCD = 0;
    const char* itakuNumber = nullptr;
    int lines = 1;                    // its slip lines (the total row is stored besides)
    qint64 limit = 16765;
    qint64 total = 12000;
    bool confirmed = true;
    // "1" is a statement that stands and "2" a withdrawn one, which the list marks with * and 取下.
    const char* torisage = "1";
    const char* tanto = "00000011";   // 担当支援専門員番号; nullptr: none
    // The list prints 1 as two full-width spaces, 2 as 修正 and 3 as 取消.
    int sakusei = 1;
};

class ConsigneeSlipListLoad : public claimtest::ClaimEngineTest {
protected:
    void SetUp() override
    {
        ClaimEngineTest::SetUp();
        // The base can skip the test in its own SetUp, and a skip does not stop this function.
        // Without the return the statements below would still run.
        if (IsSkipped())
            return;
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
        // A second query on the same database, passed to the layouts beside the main one.
        lookup.setDatabase(&database());
        // Office 9 makes the claims and office 21 provides the services. Office 99999, used by
        // store() for a third slip line, is left out on purpose.
        exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号, 事業所名) values (9, '1370000009', 'ケアプラン本店')"));
        exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号, 事業所名) values (21, '1371111111', '訪問介護あおば')"));
        exec(QStringLiteral("insert into RECEIPT.事業所情報 (請求年月, サービス提供年月, 事業所ＣＤ, 事業所番号, 事業所名称, 点数単価)"
                            " values (202405, 202404, 9, '1370000009', ' ケアプラン本店 ', 1000)"));
        exec(QStringLiteral("insert into BASIC.市町村マスタ (市町村ＣＤ, 市町村名) values (131, '千代田区')"));
        // The code 4 here is the care level that store() gives every person, so the lists print
        // 要介２ for each of them.
        exec(QStringLiteral("insert into BASIC.介護保険名称マスタ (項番, ＣＤ, 適用開始日, 内容略称１) values (14, 4, to_date('2000/04/01', 'YYYY/MM/DD'), '要介２')"));
        // The names are stored with spaces around them, and the list must still print 佐藤 花子 with a
        // single space between.
        exec(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (501, ' 佐藤 ', ' 花子 ')"));
        exec(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (502, '鈴木', '一郎')"));
    }

    // Writes what the lists need for one slip: the person, the claim statement, the total row and
    // then the slip lines. The rows share the same six key values, so they must agree for the slip
    // to be found.
    void store(const Slip& s)
    {
        // The six values stand in the order of the first six columns of each insert below. The id
        // is used twice, so slip A gets the insured number HA.
        const QString keys = QStringLiteral("%1, 202404, %2, 131, '%3', 'H%3'").arg(kClaimMonth).arg(kOffice).arg(QString::fromLatin1(s.id));
        exec(QStringLiteral("insert into RECEIPT.利用者情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号,"
                            " 様式ＣＤ, 氏名, フリガナ, 保険者番号, 要介護状態区分コード) values (%1, 12, '氏名%2', '%3', 131011, 4)")
                 .arg(keys, QString::fromLatin1(s.id), QString::fromUtf8(s.kana)));
        exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号,"
                            " 様式ＣＤ, 請求区分, 請求状況, 確定日付, 取下有無) values (%1, 12, '1', '1', %2, '%3')")
                 .arg(keys,
                      s.confirmed ? QStringLiteral("to_date('2024/05/10', 'YYYY/MM/DD')") : QStringLiteral("null"),
                      QString::fromLatin1(s.torisage)));
        // Fills two columns with one argument, the consignee's code and its number, or null for
        // both.
        const QString consignee = s.itakuNumber == nullptr
                                      ? QStringLiteral("null, null")
                                      : QStringLiteral("%1, '%2'").arg(s.itakuCD).arg(QString::fromLatin1(s.itakuNumber));
        // Line number 99 is the total row, which holds the limit, the period, the creation kind,
        // the care managers and the total. The period's end is null. Staff 501 is linked even when
        // the manager's own number is null.
        exec(QStringLiteral("insert into RECEIPT.給付管理票情報 (提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ, ＩＤ番号,"
                            " 被保険者番号, 種別区分コード, 明細行番号, 支給限度額, 限度額適用期間開始, 限度額適用期間終了, 作成区分コード,"
                            " 計画作成区分コード, 委託有無, 委託先事業所ＣＤ, 委託先事業所番号, 委託先支援専門員番号, 委託先職員ＣＤ,"
                            " 担当職員ＣＤ, 担当支援専門員番号, 合計点数日数) values (%1, 3, 99, %2,"
                            " to_date('2024/04/01', 'YYYY/MM/DD'), null, %3, 1, '%4', %5, '00000022', 502, 501, %6, %7)")
                 .arg(keys)
                 .arg(s.limit)
                 .arg(s.sakusei)
                 .arg(QString::fromLatin1(s.itaku), consignee,
                      s.tanto == nullptr ? QStringLiteral("null") : u'\'' + QString::fromLatin1(s.tanto) + u'\'')
                 .arg(s.total));
        // Line n plans n times 1,000 units. Odd lines are of service kind 11 and even ones of 13,
        // so three lines give 11, 13, 11 with 1,000, 2,000 and 3,000.
        for (int line = 1; line <= s.lines; ++line)
            exec(QStringLiteral("insert into RECEIPT.給付管理票情報 (提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ, ＩＤ番号,"
                                " 被保険者番号, 種別区分コード, 明細行番号, 支給限度額, 委託有無, 委託先事業所ＣＤ, 委託先事業所番号,"
                                " サービス事業所ＣＤ, サービス種類コード, 事業所区分コード, 給付計画点数日数)"
                                " values (%1, 3, %2, %3, '%4', %5, %6, '%7', 1, %8)")
                     .arg(keys)
                     .arg(line)
                     .arg(s.limit)
                     .arg(QString::fromLatin1(s.itaku), consignee)
                     .arg(line == 3 ? 99999 : 21)   // a third line's office is not in the master
                     .arg(line % 2 == 1 ? QStringLiteral("11") : QStringLiteral("13"))
                     .arg(1000 * line));
    }

    // Asks for the office's own row of the summary: kind 1, with the office itself in the
    // consignee's place and no number or name.
    ConsigneeListRequest own() const
    {
        ConsigneeListRequest request;
        request.seikyuYM = kClaimMonth;
        request.jigyosyoCD = kOffice;
        request.itakuKbn = QStringLiteral("1");
        request.itakuCD = kOffice;
        return request;
    }

    // Changes the own request to kind 2 with consignee code 40. That office is not in the master,
    // so the name printed on the list can come only from the request.
    ConsigneeListRequest consignee(const char* number) const
    {
        ConsigneeListRequest request = own();
        request.itakuKbn = QStringLiteral("2");
        request.itakuCD = 40;
        request.itakuNumber = QString::fromLatin1(number);
        request.itakuName = QStringLiteral("委託先センター");
        return request;
    }

    // A failed layout is reported, but the document is returned all the same and the calling test
    // goes on with whatever was laid out.
    report::Document slips(const ConsigneeListRequest& request)
    {
        report::Document document;
        EXPECT_TRUE(layOutConsigneeSlips(query, lookup, request, document));
        return document;
    }

    report::Document slipLines(const ConsigneeListRequest& request)
    {
        report::Document document;
        EXPECT_TRUE(layOutConsigneeSlipLines(query, lookup, master, request, document));
        return document;
    }

    db::Query lookup;
    // Empty unless a test adds service kinds; a kind it does not hold prints as its code alone.
    TMasterInfo master;
};

TEST_P(ConsigneeSlipListLoad, TheOwnRowListsTheUnconsignedSlipsWithEmptyConsigneeLabels)
{
    store({"A", "ｱｵｷ"});
    // The only slip here given to a consignee. The expected names skip it, and the numbering runs
    // 1, 2 without a gap.
    store({"B", "ｲﾄｳ", "2", 40, "0123456789"});
    store({"C", "ｳｴﾉ", "1"});
    const report::Document document = slips(own());
    ASSERT_EQ(document.pages.size(), 1u);
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlName")), (QStringList{"氏名A", "氏名C"}));
    EXPECT_EQ(drawnAll(document, QStringLiteral("lblNumber")), (QStringList{"1", "2"}));
    // One empty string means the label is drawn without text; a label that was not drawn would
    // give an empty list.
    EXPECT_EQ(drawnAll(document, QStringLiteral("lblItakusakiJigyosyoNo")), QStringList{QString()});
    EXPECT_EQ(drawnAll(document, QStringLiteral("lblItakusakiJigyosyoName")), QStringList{QString()});
    EXPECT_EQ(drawnAll(document, QStringLiteral("lblItakuUmu")), (QStringList{"無", "無"}));
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlTitle")), QStringList{"委託先別給付管理票一覧"});
    // The claiming office's name stands after its own caption, beside its number's.
    EXPECT_EQ(textsReading(document.pages[0], QStringLiteral("事業所名：")), 1);
    EXPECT_EQ(textsReading(document.pages[0], QStringLiteral("事業所：")), 0);
    EXPECT_EQ(textsReading(document.pages[0], QStringLiteral("事業所番号：")), 1);
    // No claim-state condition: the footer has no extraction marks.
    EXPECT_EQ(itemsNamed(document, QStringLiteral("qrlSinki")), 0);
    EXPECT_EQ(itemsNamed(document, QStringLiteral("qrlYosiki")), 0);
}

TEST_P(ConsigneeSlipListLoad, AConsigneeIsFoundByItsOfficeNumberWithOrWithoutLeadingZeros)
{
    // A and B are the same office, written with and without the leading zero, and both must be
    // found. C differs from A only in the consignee's code and D only in the number, so each shows
    // that one of the two conditions holds.
    store({"A", "ｱｵｷ", "2", 40, "0123456789"});
    store({"B", "ｲﾄｳ", "2", 40, "123456789"});
    store({"C", "ｳｴﾉ", "2", 41, "0123456789"});   // another consignee office
    store({"D", "ｴﾝﾄﾞｳ", "2", 40, "0123456780"});
    const report::Document document = slips(consignee("0123456789"));
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlName")), (QStringList{"氏名A", "氏名B"}));
    EXPECT_EQ(drawnAll(document, QStringLiteral("lblItakusakiJigyosyoNo")), QStringList{"0123456789"});
    EXPECT_EQ(drawnAll(document, QStringLiteral("lblItakusakiJigyosyoName")), QStringList{"委託先センター"});
    EXPECT_EQ(drawnAll(document, QStringLiteral("lblItakuUmu")), (QStringList{"有", "有"}));
    EXPECT_EQ(drawnAll(document, QStringLiteral("lblSenmoninNo")), (QStringList{"[00000022]", "[00000022]"}));
    // The name comes from staff 502, linked on the total row as the consignee's employee, while
    // the number beside it is the one stored on the slip.
    EXPECT_EQ(drawnAll(document, QStringLiteral("lblSenmoninName")), (QStringList{"鈴木 一郎", "鈴木 一郎"}));
}

TEST_P(ConsigneeSlipListLoad, ALineShowsTheSlipAndItsStatementsClaimState)
{
    // The three slips lie below, above and exactly at the limit of 10,000. B is also unconfirmed
    // and has no care manager's number, and C is withdrawn, so each column below has a differing
    // value.
    store({"A", "ｱｵｷ", "1", 0, nullptr, 1, 10000, 9000});
    store({"B", "ｲﾄｳ", "1", 0, nullptr, 1, 10000, 10500, false, "1", nullptr, 2});
    store({"C", "ｳｴﾉ", "1", 0, nullptr, 1, 10000, 10000, true, "2", "00000011", 3});
    const report::Document document = slips(own());
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlSai")), (QStringList{"▲1,000", "500", "0"}));
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlGendo")), (QStringList{"10,000", "10,000", "10,000"}));
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlSakusei")), (QStringList{"　　", "修正", "取消"}));
    // The unconfirmed statement has no date and reads 未確定; the withdrawn one is marked.
    EXPECT_EQ(drawnAll(document, QStringLiteral("lblKakuteiDate")), (QStringList{"R06.05.10", "R06.05.10"}));
    // C is confirmed and withdrawn at once and reads 取下, so the withdrawal outranks the
    // confirmation.
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlSeikyuKekka")), (QStringList{"正常", "未確定", "取下"}));
    EXPECT_EQ(drawnAll(document, QStringLiteral("lblTorisage")), (QStringList{"", "", "*"}));
    // Without its own number the responsible care manager stays blank, though a staff member is linked.
    EXPECT_EQ(drawnAll(document, QStringLiteral("lblTantoSienSenmonNo")), (QStringList{"[00000011]", "[00000011]"}));
    EXPECT_EQ(drawnAll(document, QStringLiteral("lblTantoSienSenmonName")), (QStringList{"佐藤 花子", "佐藤 花子"}));
    // The period's start is stored, its end is not.
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlStart")), (QStringList{"R06.04.01", "R06.04.01", "R06.04.01"}));
    // A null end date draws no item, not an empty one, hence a count and no comparison of texts.
    EXPECT_EQ(itemsNamed(document, QStringLiteral("qrlEnd")), 0);
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlYokaigo")), (QStringList{"要介２", "要介２", "要介２"}));
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlID")), (QStringList{"[A]", "[B]", "[C]"}));
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlHokenNum")), (QStringList{"131011", "131011", "131011"}));
    EXPECT_EQ(drawnAll(document, QStringLiteral("lblKeikakuSakuseiKubun")), (QStringList{"居宅介護", "居宅介護", "居宅介護"}));
}

TEST_P(ConsigneeSlipListLoad, TwentyThreeSlipsAPageAndTwentyTwoSlipLinesAPage)
{
    for (int i = 0; i < 24; ++i) {
        // Numbers from 100 to 123 have the same width, so they sort the same as text and as
        // numbers. Slip holds bare pointers, so these byte arrays must stay alive until store()
        // returns.
        const QByteArray id = QByteArray("R") + QByteArray::number(100 + i);
        const QByteArray kana = QByteArray("ｶﾅ") + QByteArray::number(100 + i);
        store({id.constData(), kana.constData()});
    }
    const report::Document list = slips(own());
    ASSERT_EQ(list.pages.size(), 2u);
    EXPECT_EQ(list.pages[0].itemsNamed(QStringLiteral("lblNumber")).size(), 23u);
    ASSERT_EQ(list.pages[1].itemsNamed(QStringLiteral("lblNumber")).size(), 1u);
    // The number runs on over the page break and does not start again at 1.
    EXPECT_EQ(list.pages[1].itemsNamed(QStringLiteral("lblNumber")).front()->text(), QStringLiteral("24"));
    EXPECT_EQ(drawnAll(list, QStringLiteral("qrlPage")), (QStringList{"1", "2"}));

    // Each of the 24 slips has one line by default, so this list has 24 lines too and breaks after
    // 22, leaving 2.
    const report::Document lines = slipLines(own());
    ASSERT_EQ(lines.pages.size(), 2u);
    // Counted by the planned units because that cell is drawn on every slip line, while the
    // statement's cells stand on its first line only.
    EXPECT_EQ(lines.pages[0].itemsNamed(QStringLiteral("lblKyufuKeikakuTanisu")).size(), 22u);
    EXPECT_EQ(lines.pages[1].itemsNamed(QStringLiteral("lblKyufuKeikakuTanisu")).size(), 2u);
}

TEST_P(ConsigneeSlipListLoad, ExactlyAFullPageOpensNoEmptyPage)
{
    // One slip fewer than in the test above: 23 fill the page to its last place, and a break made
    // before knowing that another slip follows would give a second page.
    for (int i = 0; i < 23; ++i) {
        const QByteArray id = QByteArray("R") + QByteArray::number(100 + i);
        store({id.constData(), id.constData()});
    }
    EXPECT_EQ(slips(own()).pages.size(), 1u);
}

TEST_P(ConsigneeSlipListLoad, ASlipsLinesShowItsStatementOnTheFirstAndTheirOfficesOnEach)
{
    // The master's list owns the entry and this is a plain pointer to fill it in. Only kind 11
    // gets a name, so that kind 13 shows the fallback.
    auto* sigen = master.SigenList.emplace_back(std::make_unique<TSigen>()).get();
    sigen->ServiceSyuruiText = QStringLiteral("11");
    sigen->SigenName = QStringLiteral("訪問介護");
    store({"A", "ｱｵｷ", "1", 0, nullptr, 3, 10000, 9000});
    store({"B", "ｲﾄｳ", "1", 0, nullptr, 1, 10000, 10500});
    const report::Document document = slipLines(own());
    ASSERT_EQ(document.pages.size(), 1u);
    // The number counts statements, not lines.
    EXPECT_EQ(drawnAll(document, QStringLiteral("lblNumber")), (QStringList{"1", "2"}));
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlName")), (QStringList{"氏名A", "氏名B"}));
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlSai")), (QStringList{"▲1,000", "500"}));
    // The total row 99 is not listed as a line: the units are those of A's three lines and B's
    // one, and A's total of 9,000 does not appear among them.
    EXPECT_EQ(drawnAll(document, QStringLiteral("lblKyufuKeikakuTanisu")), (QStringList{"1,000", "2,000", "3,000", "1,000"}));
    EXPECT_EQ(drawnAll(document, QStringLiteral("lblServiceSyuruimei")), (QStringList{"11:訪問介護", "13", "11:訪問介護", "11:訪問介護"}));
    EXPECT_EQ(drawnAll(document, QStringLiteral("lblSvcSikibetuKbn")), (QStringList{"指定", "指定", "指定", "指定"}));
    // The third line's office is not in the master: it prints without number and name.
    const QStringList offices = drawnAll(document, QStringLiteral("lblJigyosyoMei"));
    // Asserted because the checks below read entries by index. The unknown office still draws an
    // empty cell, which keeps each entry at its line's place.
    ASSERT_EQ(offices.size(), 4);
    EXPECT_EQ(offices[0], QStringLiteral("1371111111 訪問介護あおば"));
    EXPECT_EQ(offices[2], QString());
    // Rules: solid tops on each statement's first line, a dotted one on the further lines,
    // and the closing bottom rules once.
    EXPECT_EQ(itemsNamed(document, QStringLiteral("ruleStatementTop")), 2);
    // Four lines less the two that open a statement leave two dotted rules, both within slip A.
    EXPECT_EQ(itemsNamed(document, QStringLiteral("ruleOfficeDotted")), 2);
    EXPECT_EQ(itemsNamed(document, QStringLiteral("ruleOfficeBottom")), 1);
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlTitle")), QStringList{"委託先別給付管理票明細一覧"});
}

TEST_P(ConsigneeSlipListLoad, ASlipLineWithoutPlannedUnitsLeavesThemBlank)
{
    store({"A", "ｱｵｷ", "1", 0, nullptr, 2, 10000, 9000});
    exec(QStringLiteral("update RECEIPT.給付管理票情報 set 給付計画点数日数 = null where 明細行番号 = 2"));
    const report::Document document = slipLines(own());
    // The first line's 1,000 units as stored; the second stored none and claims no zero.
    EXPECT_EQ(drawnAll(document, QStringLiteral("lblKyufuKeikakuTanisu")), (QStringList{"1,000", ""}));
}

TEST_P(ConsigneeSlipListLoad, AnEmptyResultIsToldWhenPreviewingAndPassedOverWhenPrinting)
{
    store({"A", "ｱｵｷ"});
    testing::RecordingOutput output;
    // The one stored slip is the office's own, so no slip matches this consignee. The database is
    // read without error and the result is simply empty.
    ConsigneeListRequest request = consignee("0999999999");
    EXPECT_FALSE(pPrintRKR00710(query, lookup, request, output));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages().front().caption, QStringLiteral("給付管理票情報一覧"));
    EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("表示又は印刷すべきデータがありません。")));

    // From here the same empty request is printed. Both lists return false, but the count of
    // messages stays at the one from the preview.
    request.print = true;
    EXPECT_FALSE(pPrintRKR00710(query, lookup, request, output));
    EXPECT_FALSE(pPrintRKR00810(query, lookup, master, request, output));
    EXPECT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(output.printed.empty());
    EXPECT_TRUE(output.previewed.empty());

    // The same output and messages serve the filled runs: one list is previewed and the other
    // printed, so each must land in its own place exactly once.
    ASSERT_TRUE(pPrintRKR00710(query, lookup, own(), output));
    ConsigneeListRequest printed = own();
    printed.print = true;
    ASSERT_TRUE(pPrintRKR00810(query, lookup, master, printed, output));
    EXPECT_EQ(output.previewed.size(), 1u);
    EXPECT_EQ(output.printed.size(), 1u);
}

TEST_P(ConsigneeSlipListLoad, AFailedReadIsShownAndNothingPrints)
{
    store({"A", "ｱｵｷ"});
    // Dropping the table makes the read itself fail, where an unmatched consignee only gives no
    // rows. The entry must return false in both cases, but here it tells of the failed read.
    exec(QStringLiteral("drop table RECEIPT.給付管理票情報"));
    testing::RecordingOutput output;
    EXPECT_FALSE(pPrintRKR00710(query, lookup, own(), output));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("利用状況")));
    EXPECT_TRUE(output.previewed.empty());
}

TEST_P(ConsigneeSlipListLoad, ThePdfReadsTheLinesValues)
{
    // The slip is stored with the leading zero and asked for without it, the reverse of the match
    // tested above.
    store({"A", "ｱｵｷ", "2", 40, "0123456789", 1, 10000, 9000});
    const report::Document document = slips(consignee("123456789"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RKR00710.pdf"));
    ASSERT_TRUE(report::writePdf(document, path));
    const QString text = report::testing::pdfText(path, 1, 1);
    for (const char* expected : {"委託先別給付管理票一覧", "▲1,000", "10,000", "9,000", "氏名A", "[00000022]", "鈴木",
                                 "委託先センター", "R06.05.10", "正常"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_GT(testing::darkDotsOfShot(document, QStringLiteral("consignee104"), QStringLiteral("RKR00710")), 200);
    // Stored after the first document was laid out, so only the second list includes it. Its three
    // lines bring in a dotted rule and the office that has no name.
    store({"B", "ｲﾄｳ", "2", 40, "0123456789", 3, 10000, 10500});
    EXPECT_GT(testing::darkDotsOfShot(slipLines(consignee("0123456789")), QStringLiteral("consignee104"),
                                      QStringLiteral("RKR00810")),
              200);
}

// Runs every TEST_P above once for each engine that testEngines() gives, with engineTestName
// supplying the ending of the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, ConsigneeSlipListLoad, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace claimdocuments
