// The benefit-management slip summary: sheets counted from the lines of the confirmed slips
// by prefecture, slip group and creation kind, the stored case counts, the creation kind's
// circle, the revisions' captions, the page read back from the PDF and a failed read; the
// database parts on both engines.

#include "ClaimEngineTest.h"
#include "DocumentTestSupport.h"
#include "FormTestSupport.h"

#include "modules/claims/documents/SlipSummary.h"
#include "modules/claims/statementforms/DesignPage.h"
#include "platform/report/Output.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace claimdocuments {
namespace {

using statementforms::testing::pdfWords;
using statementforms::testing::wordsIn;

// Text of a named item on the first page, lines joined with '/' and repeated items with '|'. An
// item that was not drawn reads as an empty string.
QString drawn(const report::Document& document, const QString& name)
{
    QStringList texts;
    for (const report::PageItem* item : document.pages.front().itemsNamed(name))
        texts << item->lines.join(u'/');
    return texts.join(u'|');
}

// Collects the names instead of answering yes or no, so a comparison with a list of one name fails
// both when no option is circled and when two are.
QStringList circles(const report::Document& document)
{
    QStringList names;
    for (const report::PageItem& item : document.pages.front().items)
        if (item.name.startsWith(u"option"))
            names << item.name;
    return names;
}

TEST(SlipSummaryRules, SeventeenLinesToASheet)
{
    // Sheets are the lines divided by 17 and rounded up. The cases sit on the limits: 17 lines
    // still fit on one sheet, 18 need a second, and 35 are one more than two sheets hold.
    const std::pair<long long, long long> cases[] = {{1, 1}, {5, 1}, {17, 1}, {18, 2}, {20, 2}, {34, 2}, {35, 3}};
    for (const auto& [lines, sheets] : cases)
        EXPECT_EQ(slipSheets(lines), sheets) << lines;
}

TEST(SlipSummaryRules, AnInsurerIsOfTheOfficesPrefectureByItsThirdAndFourthDigits)
{
    // The insurer number is taken at eight digits, so 131011 reads as 00131011, whose third and
    // fourth digits 13 match the first two of office 1370000007. A number that is empty, too short
    // or holds a letter belongs to no prefecture and counts as another one.
    const struct {
        const char* insurer;
        const char* office;
        bool own;
    } cases[] = {{"131011", "1370000007", true},   {"00131011", "1370000007", true}, {"271004", "1370000007", false},
                 {"1311", "1370000007", false},    {"", "1370000007", false},        {"131011", "", false},
                 {"13101A", "1370000007", false}, {"271004", "2770000001", true}};
    for (const auto& c : cases)
        EXPECT_EQ(ownPrefecture(QString::fromLatin1(c.insurer), QString::fromLatin1(c.office)), c.own)
            << c.insurer << " " << c.office;
}

TEST(SlipSummaryRules, EachClaimMonthPrintsOnItsLayoutWithItsCaptions)
{
    // The layout changes between the claim months 200604 and 200605. The table below then checks
    // captions that change within one layout, which the unit alone can't decide.
    EXPECT_EQ(summaryUnit(200604), SummaryUnit::RKR00360);
    EXPECT_EQ(summaryUnit(200605), SummaryUnit::RKR00460);
    SlipSummary summary;
    summary.cases.fill(QStringLiteral("0"));
    const struct {
        SummaryUnit unit;
        int claimYM;
        bool homeServices;
        bool prevention;
        // Caption of the third creation option. Null stands for the layout that has no third
        // option, and the text check is then skipped.
        const char* third;
    } cases[] = {{SummaryUnit::RKR00360, 200201, false, false, nullptr},
                 {SummaryUnit::RKR00360, 200202, true, false, nullptr},
                 {SummaryUnit::RKR00460, 201504, true, true, "介護予防支援事業所作成"},
                 {SummaryUnit::RKR00460, 201505, true, true, "介護予防支援事業所・地域包括支援センター作成"}};
    for (const auto& c : cases) {
        SummaryOptions options;
        options.claimYM = c.claimYM;
        const QStringList texts = layOutSlipSummary(c.unit, summary, options).pages.front().texts();
        // A slip caption is expected twice on a page or not at all, so the count is compared;
        // contains would accept a page with one of the two missing.
        EXPECT_EQ(texts.count(QStringLiteral("居宅サービス給付管理票")), c.homeServices ? 2 : 0) << c.claimYM;
        EXPECT_EQ(texts.count(QStringLiteral("介護予防サービス給付管理票")), c.prevention ? 2 : 0) << c.claimYM;
        if (c.third) {
            EXPECT_TRUE(texts.contains(QString::fromUtf8(c.third))) << c.claimYM;
        }
        // The number of the third option is written with a full-width digit, and it must match in
        // that form.
        EXPECT_EQ(texts.contains(QStringLiteral("３.")), c.unit == SummaryUnit::RKR00460) << c.claimYM;
        EXPECT_FALSE(texts.contains(QStringLiteral("8211"))) << c.claimYM;
    }
    SummaryOptions federation;
    federation.claimYM = 202405;
    // The form number 8211 comes with this prefecture. The cases above leave the prefecture unset
    // and must not show it.
    federation.prefecture = 25;
    EXPECT_TRUE(layOutSlipSummary(SummaryUnit::RKR00460, summary, federation).pages.front().texts().contains(
        QStringLiteral("8211")));
}

TEST(SlipSummaryRules, TheCreationKindCirclesItsOption)
{
    const struct {
        SummaryUnit unit;
        // A creation kind the layout doesn't know falls back to option1. That includes "3" on
        // RKR00360, which has two options, while the same "3" circles option3 on RKR00460.
        const char* sakusei;
        const char* circle;
        // The digits expected on the page, not the input: the summary holds 131011 in each case.
        // It is printed just for the corrected kind on RKR00360, filled up with zeros to 00131011.
        const char* insurer;
    } cases[] = {{SummaryUnit::RKR00360, "2", "option2", "00131011"}, {SummaryUnit::RKR00360, "1", "option1", ""},
                 {SummaryUnit::RKR00360, "", "option1", ""},          {SummaryUnit::RKR00360, "3", "option1", ""},
                 {SummaryUnit::RKR00460, "2", "option2", ""},         {SummaryUnit::RKR00460, "3", "option3", ""},
                 {SummaryUnit::RKR00460, "x", "option1", ""},         {SummaryUnit::RKR00460, "7", "option1", ""}};
    for (const auto& c : cases) {
        SlipSummary summary;
        summary.cases.fill(QStringLiteral("0"));
        summary.sakuseiKbn = QString::fromLatin1(c.sakusei);
        summary.hokensyaNo = QStringLiteral("131011");
        SummaryOptions options;
        options.claimYM = 202405;
        const report::Document document = layOutSlipSummary(c.unit, summary, options);
        EXPECT_EQ(circles(document), QStringList{QString::fromLatin1(c.circle)}) << c.sakusei;
        // The insurer's eight digits, drawn from the right.
        QString digits;
        // The digits are separate items drawn from right to left, so putting each in front of the
        // last restores the reading order. Appending them would give the number reversed.
        for (const report::PageItem* item : document.pages.front().itemsNamed(QStringLiteral("hokensyaNo")))
            digits.prepend(item->lines.join(QString()));
        EXPECT_EQ(digits, QString::fromLatin1(c.insurer)) << c.sakusei;
    }
}

TEST(SlipSummaryRules, TheOfficeNameSplitsAtFortyBytes)
{
    // Twenty double-byte characters fill the 40 bytes of the first line exactly, so one more
    // letter starts the second. With "a" in front, 19 of them end at byte 39 and the twentieth
    // would need bytes 40 and 41; it moves down whole instead of being cut in half.
    const QString kana20 = QString(20, QChar(0x30A2));  // 40 bytes
    const struct {
        QString name;
        QString first;
        QString second;
    } cases[] = {
        {kana20 + QStringLiteral("X"), kana20, QStringLiteral("X")},
        {QStringLiteral("a") + kana20, QStringLiteral("a") + QString(19, QChar(0x30A2)), QString(QChar(0x30A2))},
        {QStringLiteral("短い名前"), QStringLiteral("短い名前"), QString()},
    };
    for (const auto& c : cases) {
        SlipSummary summary;
        summary.cases.fill(QStringLiteral("0"));
        summary.officeName = c.name;
        const report::Document document = layOutSlipSummary(SummaryUnit::RKR00460, summary, SummaryOptions{202405, 0});
        // The two lines have item names of their own here, so each is read by itself, and an
        // unused second line reads as empty.
        EXPECT_EQ(drawn(document, QStringLiteral("QRLJigyoName")), c.first) << c.name.toStdString();
        EXPECT_EQ(drawn(document, QStringLiteral("QRLJigyoName2")), c.second) << c.name.toStdString();
    }
}

// Sets up office 9 with its office data and one summary row for claim month 202405. The tests add
// slips, then check what loadSlipSummary counts or what the print entries draw.
class SlipSummaryLoad : public claimtest::ClaimEngineTest {
protected:
    void SetUp() override
    {
        ClaimEngineTest::SetUp();
        // The base class may have skipped the test, and a skip doesn't leave this function by
        // itself, so nothing may touch the database before this check.
        if (IsSkipped())
            return;
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
        // The office number begins with 13, so insurer 131011 is of the office's own prefecture
        // and 271004 of another.
        exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号) values (9, '1370000009')"));
        exec(QStringLiteral("insert into RECEIPT.事業所情報 values (202405, 202404, 9, '1370000009', 'ケアプラン本店',"
                            " '1000001', '東京都', '一丁目', '03-2222', 1000)"));
        // The stored case counts are independent of the slips the tests insert. The cancelled
        // count is left null on purpose of the data: it must come out as "0", not as an empty
        // cell.
        exec(QStringLiteral("insert into RECEIPT.給付管理票総括票 (提出年月, 居宅介護支援事業所CD, 作成区分, 保険者番号,"
                            " 他訪新規件数, 他短修正件数, 自訪新規件数, 自訪取消件数) values (202405, 9, '1', null, 1, 1, 3, null)"));
    }

    // A slip of `lines` lines of recipient `id` with its statement rows: office 9, claim
    // month 202405, service month 202404.
    void slip(const char* id, const char* insurer, int syubetu, int form, int sakusei, int lines,
              const char* status = "1", bool confirmed = true)
    {
        // One row for each line, numbered from 1, with all lines of a slip sharing recipient, kind
        // and creation kind. The number of these rows is what decides the sheets.
        for (int line = 1; line <= lines; ++line)
            exec(QStringLiteral("insert into RECEIPT.給付管理票情報 (提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ,"
                                " ＩＤ番号, 被保険者番号, 種別区分コード, 明細行番号, 作成区分コード)"
                                " values (202405, 202404, 9, 131, '%1', 'H%1', %2, %3, %4)")
                     .arg(QString::fromLatin1(id))
                     .arg(syubetu)
                     .arg(line)
                     .arg(sakusei));
        // The total line never counts.
        exec(QStringLiteral("insert into RECEIPT.給付管理票情報 (提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ,"
                            " ＩＤ番号, 被保険者番号, 種別区分コード, 明細行番号, 作成区分コード)"
                            " values (202405, 202404, 9, 131, '%1', 'H%1', %2, 99, %3)")
                 .arg(QString::fromLatin1(id))
                 .arg(syubetu)
                 .arg(sakusei));
        // The slip rows carry neither insurer nor confirmation. Both come from the statement rows,
        // so a slip needs these to be counted.
        statementRows(id, insurer, form, 9, status, confirmed);
    }

    // Writes the two rows that go with a slip: one gives the insurer and so the prefecture, the
    // other the claim status and the confirmation date. The office is a parameter so that a test
    // can place the same recipient at a second office.
    void statementRows(const char* id, const char* insurer, int form, int office, const char* status, bool confirmed)
    {
        exec(QStringLiteral("insert into RECEIPT.利用者情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 様式ＣＤ,"
                            " 被保険者番号, 保険者番号) values (202405, 202404, %1, 131, '%2', %3, 'H%2', %4)")
                 .arg(office)
                 .arg(QString::fromLatin1(id))
                 .arg(form)
                 .arg(QString::fromLatin1(insurer)));
        // An unconfirmed statement is stored with the date 1899-12-30, not with null, so a test
        // for null alone would count it as confirmed. The null date is covered by its own test
        // below.
        exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                            " 被保険者番号, 様式ＣＤ, 請求状況, 確定日付) values (202405, 202404, %1, 131, '%2', 'H%2', %3,"
                            " '%4', %5)")
                 .arg(office)
                 .arg(QString::fromLatin1(id))
                 .arg(form)
                 .arg(QString::fromLatin1(status))
                 .arg(confirmed ? QStringLiteral("to_date('20240510', 'yyyymmdd')")
                                : QStringLiteral("to_date('18991230', 'yyyymmdd')")));
    }
};

TEST_P(SlipSummaryLoad, SheetsAreCountedFromTheConfirmedSlipsAndCasesAsStored)
{
    // Sheets are rounded up for each slip before they are added: 10, 17 and 20 lines make 1 + 1 +
    // 2 = 4. Rounding the 47 lines together would give 3.
    slip("A", "131011", 1, 10, 1, 10);
    slip("B", "131011", 1, 10, 1, 17);
    slip("C", "131011", 1, 10, 1, 20);          // 1 + 1 + 2 sheets, own prefecture, new
    slip("D", "271004", 2, 11, 2, 18);          // 2 sheets, another prefecture, short stay, corrected
    slip("E", "131011", 3, 12, 3, 3);           // home services count in the first group
    slip("F", "131011", 1, 10, 1, 30, "2");     // deferred: no sheets
    slip("G", "131011", 1, 10, 1, 30, "1", false);  // unconfirmed: no sheets
    // A's statement rows also stand at another office: its ten lines still count once.
    statementRows("A", "131011", 10, 12, "1", true);

    SlipSummary summary;
    ASSERT_TRUE(loadSlipSummary(query, 9, 202405, summary));
    EXPECT_EQ(summary.officeNumber, QStringLiteral("1370000009"));
    EXPECT_EQ(summary.officeName, QStringLiteral("ケアプラン本店"));
    // The index is 6 for the own prefecture, plus 3 for the short-stay group, plus 0, 1 or 2 for
    // new, corrected or cancelled. D is another prefecture, short stay, corrected: 0 + 3 + 1 = 4,
    // with 2 sheets. E is own, first group, cancelled: 6 + 0 + 2 = 8, with 1 sheet. A, B and C
    // fall on 6.
    const std::array<long long, kSummaryCounts> sheets = {0, 0, 0, 0, 2, 0, 4, 0, 1, 0, 0, 0};
    EXPECT_EQ(summary.sheets, sheets);
    // Same index order as the sheets, but the values come from the stored row: 1 at index 0, 1 at
    // 4 and 3 at 6. Index 6 has 4 sheets and 3 cases, so the two columns can't be swapped
    // unnoticed.
    const std::array<QString, kSummaryCounts> cases = {
        QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
        QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("0"),
        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    EXPECT_EQ(summary.cases, cases);
    EXPECT_TRUE(messages.messages().empty());

    // The page: the own prefecture's first group, new: 4 sheets, 3 cases, in their row.
    const report::Document document = layOutSlipSummary(SummaryUnit::RKR00460, summary, SummaryOptions{202405, 13});
    EXPECT_EQ(drawn(document, QStringLiteral("sheets6")), QStringLiteral("4"));
    EXPECT_EQ(drawn(document, QStringLiteral("cases6")), QStringLiteral("3"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("summary.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const auto words = pdfWords(pdf, 1);
    const report::PageItem* sheetsItem = document.pages.front().itemsNamed(QStringLiteral("sheets6")).front();
    const report::PageItem* casesItem = document.pages.front().itemsNamed(QStringLiteral("cases6")).front();
    // Item rectangles are in millimetres and the PDF words in design units, so the rectangle is
    // converted before the search. The width goes through mmToX like the left edge, which is right
    // only as long as mmToX scales without adding an offset.
    const auto design = [](const QRectF& mm) {
        return QRectF(statementforms::mmToX(mm.left()), mm.top() * statementforms::designLength / statementforms::a4LengthMm,
                      statementforms::mmToX(mm.width()), mm.height() * statementforms::designLength / statementforms::a4LengthMm);
    };
    EXPECT_EQ(wordsIn(words, design(sheetsItem->rect)), QStringLiteral("4"));
    EXPECT_EQ(wordsIn(words, design(casesItem->rect)), QStringLiteral("3"));
    // The rows' captions stand beside them.
    EXPECT_TRUE(wordsIn(words, design(sheetsItem->rect).adjusted(-200, 0, 0, 0)).contains(QStringLiteral("新規分")));
    // Shows that the page renders with something on it; the checks above cover the places.
    EXPECT_GT(testing::darkDotsOfShot(document, QStringLiteral("invoices"), QStringLiteral("RKR00460")), 2000);
}

TEST_P(SlipSummaryLoad, WithoutASummaryRowEveryCaseIsZeroAndTheFirstOptionCircled)
{
    // A missing summary row is no failure: the load still returns true, fills the case counts with
    // "0" and leaves the creation kind to fall back to the first option.
    exec(QStringLiteral("delete from RECEIPT.給付管理票総括票"));
    slip("A", "131011", 1, 10, 1, 5);
    SlipSummary summary;
    ASSERT_TRUE(loadSlipSummary(query, 9, 202405, summary));
    for (const QString& count : summary.cases)
        EXPECT_EQ(count, QStringLiteral("0"));
    // The sheets come from the slips, so A's five lines still give one sheet although no case is
    // stored.
    EXPECT_EQ(summary.sheets[6], 1);
    EXPECT_EQ(circles(layOutSlipSummary(SummaryUnit::RKR00460, summary, SummaryOptions{202405, 13})),
              QStringList{QStringLiteral("option1")});
}

TEST_P(SlipSummaryLoad, AFailedReadOfTheSlipsIsShownAndPrintsNothing)
{
    // Counting on with a failed read would print zeros as if there were no slips.
    exec(QStringLiteral("drop table RECEIPT.給付管理票情報"));
    SlipSummary summary;
    EXPECT_FALSE(loadSlipSummary(query, 9, 202405, summary));
    // Checked before the print entry runs, so the single message belongs to the load above.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("給付管理票情報")));

    testing::RecordingOutput output;
    // The 1 after the claim month selects the printer. Both lists are checked, so a failed read
    // may not turn up as a preview either.
    EXPECT_FALSE(pPrintRKR00460(database(), 9, 202405, 1, 1, output));
    EXPECT_TRUE(output.printed.empty());
    EXPECT_TRUE(output.previewed.empty());
}

TEST_P(SlipSummaryLoad, ThePrintEntryPreviewsOrPrints)
{
    slip("A", "131011", 1, 10, 1, 5);
    testing::RecordingOutput output;
    // 0 previews and 1 prints. Both calls share one recorder, so the two sizes of 1 also show that
    // neither call used the other way out.
    ASSERT_TRUE(pPrintRKR00460(database(), 9, 202405, 0, 1, output));
    // No slips or summary row exist for 200405, and the entry still prints its page and returns
    // true.
    ASSERT_TRUE(pPrintRKR00360(database(), 9, 200405, 1, 1, output));
    ASSERT_EQ(output.previewed.size(), 1u);
    ASSERT_EQ(output.printed.size(), 1u);
    EXPECT_EQ(drawn(output.previewed.front(), QStringLiteral("sheets6")), QStringLiteral("1"));
    EXPECT_EQ(drawn(output.previewed.front(), QStringLiteral("LBLTUKI")), QStringLiteral("5月提出分"));
    // The year is the era year, 2024 being 令和6, and a one-digit year is padded with a full-width
    // space. The month above is not padded.
    EXPECT_EQ(drawn(output.previewed.front(), QStringLiteral("LBLNEN")), QStringLiteral("令和　6年"));
}

TEST_P(SlipSummaryLoad, ACancelledOrMissingConfirmationAddsNoSheets)
{
    // Three equal slips of one sheet each, so the result tells how many were counted: 1 when B and
    // C are left out, 3 when their dates are taken for confirmations.
    slip("A", "131011", 1, 10, 1, 5);
    slip("B", "131011", 1, 10, 1, 5);
    slip("C", "131011", 1, 10, 1, 5);
    // B gets no date at all. C below gets 1899-12-29, a day before the date of an unconfirmed
    // statement, so comparing with that one date would not be enough.
    exec(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = null where ＩＤ番号 = 'B'"));
    // The date a cancelled confirmation leaves behind.
    exec(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = to_date('18991229', 'yyyymmdd') where ＩＤ番号 = 'C'"));
    SlipSummary summary;
    ASSERT_TRUE(loadSlipSummary(query, 9, 202405, summary));
    // Only A's five lines: one sheet, own prefecture, first group, new.
    EXPECT_EQ(summary.sheets[6], 1);
}

// Runs the SlipSummaryLoad tests once for each engine. The SlipSummaryRules tests need no database
// and run once.
INSTANTIATE_TEST_SUITE_P(Engines, SlipSummaryLoad, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace claimdocuments

