// The benefit-management slips by service type and the one slip of the first period: the
// header and lines in their boxes on the written PDF, seventeen lines a page with a page to
// spare, the totals on the last page, the planned units and days, the marks and headings, and
// the print entry on both engines with the care-plan office each unit prints.

#include "FormTestSupport.h"

#include "ClaimSchema.h"
#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/SlipPrint.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/db/Query.h"
#include "platform/report/Output.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QDir>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace statementforms {
namespace {

using namespace statementforms::testing;

// The care-plan office that layOut below hands to the printer. The header test expects its ten
// digits back in sienJigyosyoNo and its address within sienAddress, so a change here has to be
// carried into those expected values.
const SlipOffice office{QStringLiteral("1370000007"), QStringLiteral("東京都千代田区一丁目")};

// One slip form under test. The form is held as a function, so its definition is asked for when a
// test runs and not while the parameters are listed. The name also ends the test's name and names
// the PDF and PNG files, so it must be unique and made of letters, digits or underscores.
struct ServiceSlip {
    const char* name;
    const FormDefinition& (*form)();
    // The flag stands for the short-stay slip as a whole: besides the box count, the tests use it
    // to choose the expected prior days, heading and correction box.
    bool days;  // planned days in two boxes
    // A full-width digit. The heading test counts texts that equal it exactly, so a half-width
    // digit here would match nothing.
    const char* number;
};

// Runs its tests once for each slip in the Units instantiation below. An expectation must
// therefore hold for all three slips or branch on GetParam().days.
class ServiceSlipTest : public ::testing::TestWithParam<ServiceSlip> {
protected:
    const FormDefinition& form() const { return GetParam().form(); }

    // The prior days and the prefecture travel in the print options, not in the slip, so a test
    // that wants to see them printed has to pass them here.
    report::Document layOut(const THKyufuKanri& slip, int prefecture = 0, const QString& priorDays = {}) const
    {
        StatementFormPrinter printer(form());
        PrintOptions options;
        options.prefecture = prefecture;
        options.slipPriorDays = priorDays;
        return printer.layOut(slip, office, options);
    }
};

TEST_P(ServiceSlipTest, HeaderLinesAndTotalsStandInTheirBoxesOnThePdf)
{
    THKyufuKanri slip = sampleSlip(2);
    // Three digits for a field of six boxes: the number is expected padded with zeros on the left,
    // as 000123.
    slip.Header.HokensyaNo = QStringLiteral("123");
    // Only the first line is changed. The second keeps the sample's 1201, which fills five boxes
    // as it stands and is cut to its first two characters, 12, on the short-stay slip.
    slip.Rep.Items[0]->KeikakuTensu = GetParam().days ? QStringLiteral("7") : QStringLiteral("987");
    slip.Rep.SiteiSyokei = GetParam().days ? QStringLiteral("12") : QStringLiteral("2400");
    slip.Rep.KijunGaitoSyokei = QStringLiteral("3");
    slip.Rep.Gokei = GetParam().days ? QStringLiteral("15") : QStringLiteral("2403");
    // The prior days are passed for all three slips, so the check on zengetuNissu below also shows
    // that the other two leave them out.
    const report::Document document = layOut(slip, 0, QStringLiteral("9"));
    ASSERT_EQ(document.pageCount(), 1);
    const bool days = GetParam().days;
    // In the line fields the third value is 0 for the first line and 25 for the second, whatever
    // the number of boxes, so it does not count boxes. The second value is the number of boxes the
    // digits are spread over.
    expectInBoxes(form(), document, 1,
                  {{"hokensyaNo", 6, 0, "000123"},
                   {"hihokenNo", 10, 0, "0000012345"},
                   {"sienJigyosyoNo", 10, 0, "1370000007"},
                   {"lineOfficeNo", 10, 0, "1370000020"},
                   {"lineOfficeNo", 10, 25, "1370000021"},
                   {"lineKind", 2, 0, "11"},
                   {"lineKind", 2, 25, "12"},
                   {"lineUnits", days ? 2 : 5, 0, days ? "7" : "987"},
                   {"lineUnits", days ? 2 : 5, 25, days ? "12" : "1201"},
                   {"siteiSyokei", days ? 2 : 5, 0, days ? "12" : "2400"},
                   {"kijunSyokei", days ? 2 : 5, 0, "3"},
                   {"total", days ? 2 : 5, 0, days ? "15" : "2403"}});
    const report::Page& page = document.pages.front();
    EXPECT_EQ(drawnText(page, QStringLiteral("name")), QStringLiteral("介護　花子"));
    EXPECT_EQ(drawnText(page, QStringLiteral("sikyuGendo")), QStringLiteral("19,480"));
    EXPECT_TRUE(drawnText(page, QStringLiteral("sienAddress")).contains(QStringLiteral("東京都千代田区一丁目")));
    EXPECT_TRUE(drawnText(page, QStringLiteral("sienTelephone")).endsWith(QStringLiteral("03-1111-2222")));
    // Only the short-stay slip has the period's earlier days.
    EXPECT_EQ(drawnText(page, QStringLiteral("zengetuNissu")), days ? QStringLiteral("9") : QString());
    EXPECT_EQ(document.title, GetParam().form().reportTitle);

    // One page looked at.
    QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/forms54d")));
    const QString pdf = QDir::temp().filePath(QStringLiteral("%1.pdf").arg(QLatin1String(GetParam().name)));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const QString png = tessivane::testing::scratchPath(QStringLiteral("shots/forms54d/%1")).arg(QLatin1String(GetParam().name));
    // With -singlefile pdftoppm adds no page number to the output name, only the suffix .png,
    // which is why the image is loaded below with that suffix appended. QProcess::execute returns
    // a negative value when the program can't be started, so the test needs pdftoppm on the path.
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                            QStringLiteral("80"), QStringLiteral("-singlefile"), pdf, png}),
              0);
    EXPECT_FALSE(QImage(png + QStringLiteral(".png")).isNull());
}

TEST_P(ServiceSlipTest, SeventeenLinesAPageAndAlwaysARowToSpare)
{
    // The page count is lines / 17 + 1 in whole numbers: 16 lines give 1 page, 17 already give 2
    // and 34 give 3. When the lines fill their pages exactly, the last page has no lines and
    // carries only the header and totals.
    const struct {
        int lines;
        int pages;
    } cases[] = {{1, 1}, {16, 1}, {17, 2}, {18, 2}, {34, 3}, {35, 3}};
    const int boxes = GetParam().days ? 2 : 5;
    for (const auto& c : cases) {
        const report::Document document = layOut(sampleSlip(c.lines));
        ASSERT_EQ(document.pageCount(), c.pages) << c.lines;
        for (int p = 0; p < c.pages; ++p) {
            const report::Page& page = document.pages[static_cast<std::size_t>(p)];
            // The lines left for this page, held between 0 and 17. With 18 lines the second page
            // gets 18 - 17 = 1; with 34 the third gets 34 - 34 = 0.
            const int onPage = std::max(0, std::min(17, c.lines - 17 * p));
            // Each digit of the ten-digit office number is an item of its own, so the number of
            // lines on a page is the item count divided by ten.
            EXPECT_EQ(page.itemsNamed(QStringLiteral("lineOfficeNo")).size(), static_cast<std::size_t>(onPage) * 10)
                << c.lines << " page " << p + 1;
            const bool last = p == c.pages - 1;
            // The total is blank on the pages before the last. On the short-stay slip it is blank
            // on the last page too, because the sample's total is not one or two characters long
            // and so is not put in its two boxes.
            EXPECT_EQ(drawnDigits(page, QStringLiteral("total")).isEmpty(), !last || GetParam().days)
                << c.lines << " page " << p + 1;
            EXPECT_EQ(drawnDigits(page, QStringLiteral("hihokenNo")), QStringLiteral("0000012345"));
        }
        // Only the slips with a second page are looked at, as pages[1] would otherwise be out of
        // range. That page has no planned units just when there are exactly 17 lines; with 18 it
        // has one line.
        if (c.lines >= 17) {
            EXPECT_EQ(drawnDigits(document.pages[1], QStringLiteral("lineUnits")).isEmpty(), c.lines == 17)
                << boxes;
        }
    }
}

TEST_P(ServiceSlipTest, PlannedAmountsByTheirBoxes)
{
    // Five boxes print up to five characters as they are and hash signs for a longer or an empty
    // text. Two boxes keep the first two characters, so 987 days become 98, and stay blank for an
    // empty text.
    const struct {
        const char* text;
        const char* units;  // five boxes
        const char* days;   // two boxes
    } cases[] = {{"0", "0", "0"},          {"12345", "12345", "12"}, {"987", "987", "98"},
                 {"123456", "#####", "12"}, {"", "#####", ""},       {"7", "7", "7"}};
    for (const auto& c : cases) {
        THKyufuKanri slip = sampleSlip(1);
        slip.Rep.Items[0]->KeikakuTensu = QString::fromLatin1(c.text);
        // The document is kept in a variable because page refers into it; a reference taken from
        // the temporary result of layOut would dangle after the statement.
        const report::Document laidOut = layOut(slip);
        const report::Page& page = laidOut.pages.front();
        EXPECT_EQ(drawnDigits(page, QStringLiteral("lineUnits")),
                  QString::fromLatin1(GetParam().days ? c.days : c.units))
            << c.text;
    }
    // The short-stay totals take one or two characters and leave the boxes empty otherwise.
    const struct {
        const char* text;
        const char* units;
        const char* days;
    } totals[] = {{"5", "5", "5"}, {"15", "15", "15"}, {"150", "150", ""}, {"", "#####", ""}};
    for (const auto& t : totals) {
        THKyufuKanri slip = sampleSlip(1);
        slip.Rep.Gokei = QString::fromLatin1(t.text);
        const report::Document laidOut = layOut(slip);
        const report::Page& page = laidOut.pages.front();
        EXPECT_EQ(drawnDigits(page, QStringLiteral("total")), QString::fromLatin1(GetParam().days ? t.days : t.units))
            << t.text;
    }
}

// Collects the names of the drawn shapes that begin with the prefix. Texts and digits are passed
// over, so a prefix such as "line" does not pick up lineUnits. Sorting makes the result
// independent of the drawing order, and a mark drawn twice appears twice and fails the comparison.
QStringList marksNamed(const report::Page& page, const QString& prefix)
{
    QStringList names;
    for (const auto& item : page.items)
        if (item.kind == report::ItemKind::Shape && item.name.startsWith(prefix))
            names << item.name;
    names.sort();
    return names;
}

TEST_P(ServiceSlipTest, MarksFollowTheSlip)
{
    // Office kinds: only the designated and the standard-equivalent ones are marked.
    const struct {
        int index;
        const char* mark;
    } kinds[] = {{0, "lineSitei"}, {1, "lineKijun"}, {2, ""}, {5, ""}};
    for (const auto& k : kinds) {
        THKyufuKanri slip = sampleSlip(1);
        slip.Rep.Items[0]->JigyosyoKbnIndex = k.index;
        const report::Document laidOut = layOut(slip);
        const QStringList marks = marksNamed(laidOut.pages.front(), QStringLiteral("line"));
        EXPECT_EQ(marks.join(QLatin1Char(',')), QString::fromLatin1(k.mark)) << k.index;
    }
    // Care level by the system's order: 2 the single support level, 3 to 7 levels 1 to 5.
    const struct {
        // The number in a mark's name is the code itself. The codes 8 and 0 lie outside 2 to 7 and
        // must leave the field without a mark.
        int order;
        const char* mark;
    } levels[] = {{2, "care2"}, {3, "care3"}, {7, "care7"}, {8, ""}, {0, ""}};
    for (const auto& l : levels) {
        THKyufuKanri slip = sampleSlip(1);
        slip.Header.YokaigoKbn = l.order;
        const report::Document laidOut = layOut(slip);
        EXPECT_EQ(marksNamed(laidOut.pages.front(), QStringLiteral("care")).join(QLatin1Char(',')),
                  QString::fromLatin1(l.mark))
            << l.order;
    }
    // Sex 1 is male, any other code female; the office's own plan is always circled.
    for (const auto& [sex, mark] : {std::pair{1, "sex1"}, std::pair{0, "sex2"}, std::pair{2, "sex2"}}) {
        THKyufuKanri slip = sampleSlip(1);
        slip.Header.Sex = sex;
        const report::Document laidOut = layOut(slip);
        const report::Page& page = laidOut.pages.front();
        EXPECT_EQ(marksNamed(page, QStringLiteral("sex")).join(QLatin1Char(',')), QString::fromLatin1(mark));
        EXPECT_EQ(marksNamed(page, QStringLiteral("maker")), QStringList{QStringLiteral("makerOffice")});
    }
}

TEST_P(ServiceSlipTest, HeadingsAndTheCorrectionBox)
{
    // The correction box belongs to the default heading of the visit slip and the one slip;
    // the short-stay slip has none.
    const bool shortStay = GetParam().days;
    // The cases hold the same slip against four prefectures. Only 13 shows the correction box, for
    // kinds 3 and 2; prefecture 1 prints the form number with kind 2 but no box, and 25 and 15
    // replace the form number with their own heading even for kind 3.
    const struct {
        int prefecture;
        int kind;
        const char* shown;           // on the visit slip and the one slip
        const char* shownShortStay;  // on the short-stay slip
        const char* absent;
        bool correction;             // the box printed, short-stay slip aside
    } cases[] = {{13, 3, "取消", "様式第十二", "8221", true},  {13, 2, "修正", "様式第十二", "8221", true},
                 {13, 1, "様式第十一", "様式第十二", "取消", false}, {25, 3, "8221", "8221", "取消", false},
                 {15, 3, "(8221)", "(8221)", "取消", false},        {1, 2, "様式第十一", "様式第十二", "修正", false}};
    for (const auto& c : cases) {
        THKyufuKanri slip = sampleSlip(1);
        slip.Header.SakuseiKbn = c.kind;
        const report::Document laidOut = layOut(slip, c.prefecture);
        const report::Page& page = laidOut.pages.front();
        // The list is searched for whole texts, not parts of them, so "8221" and "(8221)" count as
        // two different headings.
        const QStringList texts = page.texts();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(shortStay ? c.shownShortStay : c.shown)))
            << c.prefecture << " " << c.kind;
        EXPECT_FALSE(texts.contains(QString::fromUtf8(c.absent))) << c.prefecture << " " << c.kind;
        if (shortStay) {
            EXPECT_FALSE(texts.contains(QStringLiteral("取消")) || texts.contains(QStringLiteral("修正")));
        }
        EXPECT_EQ(marksNamed(page, QStringLiteral("correctionBox")).size(), c.correction && !shortStay ? 1 : 0)
            << c.prefecture << " " << c.kind;
        // The box stands at the top right of the sheet, the small heading at its top left.
        for (const report::PageItem* box : page.itemsNamed(QStringLiteral("correctionBox"))) {
            // The sheet is 210 wide, so the box has to begin right of 157.5, and it has to end
            // within the top 20.
            EXPECT_GT(box->rect.left(), 210.0 * 3 / 4) << c.prefecture << " " << c.kind;
            EXPECT_LT(box->rect.bottom(), 20.0) << c.prefecture << " " << c.kind;
        }
    }
    // The boxed headings number the slip before its title line (the care levels print the
    // same digits).
    const QString number = QString::fromUtf8(GetParam().number);
    // Counts the texts that are exactly this digit. The count under prefecture 13, which has no
    // boxed heading, serves as the base, and the boxed headings must add one to it.
    const auto numbers = [this, &number](int prefecture) {
        return layOut(sampleSlip(1), prefecture).pages.front().texts().count(number);
    };
    EXPECT_EQ(numbers(15), numbers(13) + 1);
    EXPECT_EQ(numbers(25), numbers(13) + 1);
}

TEST_P(ServiceSlipTest, NamesAndAddressesBreakByBytes)
{
    THKyufuKanri slip = sampleSlip(1);
    // Thirty double-byte characters: eleven on each line, the rest dropped.
    const QString thirty = QString(30, QChar(0x3042));
    slip.Rep.Items[0]->JigyosyoName = thirty;
    // Byte 22 starts a double-byte character: it goes whole to the second line.
    slip.Header.JigyosyoName = QString(40, QChar(0x3044));
    const report::Document document = layOut(slip);
    const report::Page& page = document.pages.front();
    const auto names = page.itemsNamed(QStringLiteral("lineOfficeName"));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0]->text(), QString(11, QChar(0x3042)));
    EXPECT_EQ(names[1]->text(), QString(11, QChar(0x3042)));

    THKyufuKanri odd = sampleSlip(1);
    // The single-byte letter shifts the characters by one byte. It fills 21 bytes of the first
    // line together with ten characters; the eleventh would need bytes 22 and 23, so it moves down
    // whole and the second line gets the remaining five.
    odd.Rep.Items[0]->JigyosyoName = QStringLiteral("A") + QString(15, QChar(0x3046));
    const report::Document oddDocument = layOut(odd);
    const auto split = oddDocument.pages.front().itemsNamed(QStringLiteral("lineOfficeName"));
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[0]->text(), QStringLiteral("A") + QString(10, QChar(0x3046)));
    EXPECT_EQ(split[1]->text(), QString(5, QChar(0x3046)));

    // The care-plan office's name: 26 bytes a line, three lines at most.
    const auto office = page.itemsNamed(QStringLiteral("sienJigyosyoName"));
    ASSERT_EQ(office.size(), 3u);
    for (const auto* line : office)
        EXPECT_EQ(line->text(), QString(13, QChar(0x3044)));
}

TEST_P(ServiceSlipTest, TheLimitPeriodPrintsItsErasAndNothingWithoutADate)
{
    THKyufuKanri slip = sampleSlip(1);
    // The year 2018 is the thirtieth of 平成, which began in 1989, hence the 30 expected in the year
    // boxes.
    slip.Header.GendoStart = rtl::encodeDate(2018, 10, 1);
    // Zero is the value for a date that is not set.
    slip.Header.GendoEnd = 0;
    const report::Document document = layOut(slip);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(drawnText(page, QStringLiteral("gendoStartEra")), QStringLiteral("平成"));
    EXPECT_EQ(drawnDigits(page, QStringLiteral("gendoStartYear")), QStringLiteral("30"));
    EXPECT_EQ(drawnDigits(page, QStringLiteral("gendoStartMonth")), QStringLiteral("10"));
    // A period without its end (every slip alike, the short-stay slip too) leaves its boxes empty.
    EXPECT_TRUE(drawnText(page, QStringLiteral("gendoEndEra")).isEmpty());
    EXPECT_TRUE(drawnDigits(page, QStringLiteral("gendoEndYear")).isEmpty());
    EXPECT_TRUE(drawnDigits(page, QStringLiteral("gendoEndMonth")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Units, ServiceSlipTest,
                         ::testing::Values(ServiceSlip{"RKR00350", &formRKR00350, false, "１"},
                                           ServiceSlip{"RKR00351", &formRKR00351, true, "２"},
                                           ServiceSlip{"RKR00352", &formRKR00352, false, "３"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Slips of March 2006 stored in the claim tables of both engines.
class ServiceSlipPrintTest : public db::testing::EngineTest {
protected:
    void SetUp() override
    {
        // The base class may skip the test, but that only leaves its own SetUp. Without the check
        // that follows, the inserts would still run.
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
        claimtest::loadSchema(database(), QStringLiteral("RECEIPT"));
        // Office 7 gets a different number here than in the 事業所情報 row below. The print test
        // expects 1370000007, so it also shows which of the two the slip takes. The address there
        // is in two parts, which print joined as 東京都一丁目.
        exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号) values (7, '1312345678')"));
        exec(QStringLiteral("insert into RECEIPT.事業所情報 values (200604, 200603, 7, '1370000007', '本店', '100-0001',"
                            " '東京都', '一丁目', '03-1111', 1090)"));
        exec(QStringLiteral("insert into BASIC.市町村マスタ (市町村ＣＤ, 保険者番号, 市町村名) values (131016, 13101, '千代田区')"));
        for (const int code : {10, 11, 12})
            exec(QStringLiteral("insert into RECEIPT.利用者情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ,"
                                " 被保険者番号, 市町村ＣＤ, 氏名, フリガナ, 保険者番号, 生年月日, 性別, 要介護状態区分コード)"
                                " values (200604, 200603, 7, '%1', %2, '0000012345', 131016, '介護　花子', 'ｶｲｺﾞﾊﾅｺ',"
                                " 13101, to_date('1935/02/03', 'yyyy/mm/dd'), '2', 4)")
                     .arg(idKey)
                     .arg(code));
        // These values and those in request() have to agree with the keys of the inserted rows, or
        // the slip finds nothing to print.
        hoken.RiyosyaID = QStringLiteral("123");
        hoken.SichosonCD = 131016;
        hoken.HiHokensyaNo = QStringLiteral("0000012345");
    }

    void exec(const QString& sql)
    {
        db::Query query(database());
        query.setSql(sql);
        query.execute();
    }

    // Lines of a slip kind (3 visit and day, 2 short stay) and its totals row.
    void slipRows(int kind, int lines)
    {
        // The lines of a short-stay slip carry 4 days each, those of other kinds 1001, 1002 and so
        // on as units.
        for (int i = 1; i <= lines; ++i)
            exec(QStringLiteral("insert into RECEIPT.給付管理票情報 (提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ,"
                                " ＩＤ番号, 被保険者番号, 種別区分コード, 明細行番号, サービス事業所ＣＤ, サービス種類コード,"
                                " 事業所区分コード, 給付計画点数日数, 支給限度額) values (200604, 200603, 7, 131016, '%1',"
                                " '0000012345', %2, %3, 7, '21', 1, %4, 30)")
                     .arg(idKey)
                     .arg(kind)
                     .arg(i)
                     .arg(kind == 2 ? 4 : 1000 + i));
        // The totals row has line number 99 and office -1. Its total is deliberately not the sum
        // of the lines: two visit lines add up to 2003 against 4321, and three short-stay lines to
        // 12 days against 8. A total added up from the lines would therefore fail the test.
        exec(QStringLiteral("insert into RECEIPT.給付管理票情報 (提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ,"
                            " ＩＤ番号, 被保険者番号, 種別区分コード, 明細行番号, サービス事業所ＣＤ, 合計点数日数,"
                            " 前月給付計画日数) values (200604, 200603, 7, 131016, '%1', '0000012345', %2, 99, -1, %3, 6)")
                 .arg(idKey)
                 .arg(kind)
                 .arg(kind == 2 ? 8 : 4321));
    }

    // Mode 1 prints and mode 0 previews. The named office differs in number and address from the
    // stored one, so the printed slip tells which source was used.
    SlipRequest request(int mode) const
    {
        SlipRequest r;
        r.printMode = mode;
        r.riyosyaID = QStringLiteral("123");
        r.jigyosyoCD = 7;
        r.seikyuYM = 200604;
        r.serviceYM = 200603;
        r.hhknsBng = QStringLiteral("0000012345");
        r.sichosonCD = 131016;
        r.namedOffice = SlipOffice{QStringLiteral("2799999999"), QStringLiteral("大阪府")};
        return r;
    }

    // The tables hold the user's ID in this key form, while the request and hoken carry the plain
    // "123".
    const QString idKey = zxcommon::fChrKeyGet(QStringLiteral("123"), 15);
    THokenInfo hoken;
    // Must stay declared before the guard, which refers to it: members are built in this order and
    // destroyed in reverse, so the service outlives the guard.
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
};

TEST_P(ServiceSlipPrintTest, EachUnitPrintsItsSlipWithItsOffice)
{
    // Both kinds are stored side by side with different line counts, two and three, so a slip that
    // read the wrong kind would show in the number of lines and in the total.
    slipRows(3, 2);
    slipRows(2, 3);
    const struct {
        const FormDefinition& (*form)();
        const char* officeNumber;
        const char* address;
        int lines;
        const char* total;
        const char* priorDays;
    } cases[] = {
        // The visit and short-stay slips print the office the caller names; the one slip reads its own.
        {&formRKR00350, "2799999999", "大阪府", 2, "4321", ""},
        {&formRKR00351, "2799999999", "大阪府", 3, "8", "6"},
        {&formRKR00352, "1370000007", "東京都一丁目", 2, "4321", ""},
    };
    for (const auto& c : cases) {
        RecordingOutput output;
        ASSERT_TRUE(printBenefitSlip(c.form(), database(), hoken, request(1), output)) << c.form().unit.toStdString();
        ASSERT_EQ(output.printed.size(), 1u);
        const report::Page& page = output.printed.front().pages.front();
        EXPECT_EQ(drawnDigits(page, QStringLiteral("sienJigyosyoNo")), QString::fromLatin1(c.officeNumber));
        EXPECT_EQ(drawnText(page, QStringLiteral("sienAddress")), QString::fromUtf8(c.address));
        // The service kind has two digits, each an item of its own, so two lines give four items.
        EXPECT_EQ(page.itemsNamed(QStringLiteral("lineKind")).size(), static_cast<std::size_t>(c.lines) * 2);
        EXPECT_EQ(drawnDigits(page, QStringLiteral("total")), QString::fromLatin1(c.total));
        EXPECT_EQ(drawnText(page, QStringLiteral("zengetuNissu")), QString::fromLatin1(c.priorDays));
        EXPECT_EQ(drawnText(page, QStringLiteral("name")), QStringLiteral("介護　花子"));
    }
    // Without a named office the visit slip reads the care-plan office.
    RecordingOutput output;
    SlipRequest unnamed = request(1);
    unnamed.namedOffice.reset();
    ASSERT_TRUE(printBenefitSlip(formRKR00350(), database(), hoken, unnamed, output));
    EXPECT_EQ(drawnDigits(output.printed.front().pages.front(), QStringLiteral("sienJigyosyoNo")),
              QStringLiteral("1370000007"));
    // None of the four successful prints may have raised a message.
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(ServiceSlipPrintTest, AnEmptySlipIsToldOnlyInPreview)
{
    // No slip rows are inserted in this test, only the office and user rows from SetUp, so there
    // is a user but nothing to print.
    for (const auto* form : {&formRKR00350(), &formRKR00351(), &formRKR00352()}) {
        for (const int mode : {0, 1}) {
            RecordingOutput output;
            EXPECT_FALSE(printBenefitSlip(*form, database(), hoken, request(mode), output));
            EXPECT_TRUE(output.printed.empty());
            EXPECT_TRUE(output.previewed.empty());
        }
    }
    // The messages add up over all six calls. Three of them means one for each form, from its
    // preview; the print calls report the empty slip through their return value alone.
    EXPECT_EQ(messages.messages().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Engines, ServiceSlipPrintTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace statementforms
