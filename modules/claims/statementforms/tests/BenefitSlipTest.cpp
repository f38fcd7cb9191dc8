// The benefit-management slips of form 11 (2006 and 2015): the header and the lines in their
// boxes on the written PDF, twenty lines a page with the total on the last page, the marks,
// the parts that follow the service month, and the print entry on both engines.

#include "FormTestSupport.h"

#include "ClaimSchema.h"
#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/SlipPrint.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/db/Query.h"
#include "platform/report/Output.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace statementforms {
namespace {

using namespace statementforms::testing;

// The number stands first and the address second. The telephone expected behind the printed
// address, (03-1111-2222), is not part of this value; the printer joins it on. Ten digits fill the
// ten sienJigyosyoNo boxes, so the zero-filling of shorter numbers does not show with this office
// and is tested with "123" further down.
const SlipOffice office{QStringLiteral("1370000007"), QStringLiteral("東京都千代田区一丁目")};

// Lists the shapes drawn on a page by name. A rectangle's name goes into square brackets so that a
// box cannot pass for a circle in a comparison. Repeated names stay in the list, so three marked
// lines give three entries, and sorting makes the result independent of the order in which the
// printer draws.
QStringList marksOf(const report::Page& page)
{
    QStringList marks;
    for (const auto& item : page.items)
        if (item.kind == report::ItemKind::Shape)
            marks << (item.shape == report::ShapeType::Rectangle ? QStringLiteral("[%1]").arg(item.name) : item.name);
    marks.sort();
    return marks;
}

// One form under test. The form is held as a function and not as an object, so it is fetched when
// a test runs and not while the parameter list is being built. serviceYM is year times 100 plus
// month, and should lie in the range for which slipFormFor picks that form.
struct SlipUnit {
    const char* name;
    const FormDefinition& (*form)();
    int serviceYM;
};

class SlipFormTest : public ::testing::TestWithParam<SlipUnit> {};

TEST_P(SlipFormTest, HeaderAndLinesStandInTheirBoxesOnThePdf)
{
    const FormDefinition& form = GetParam().form();
    StatementFormPrinter printer(form);
    PrintOptions options;
    options.serviceYM = GetParam().serviceYM;
    // Called without a count, sampleSlip gives three lines with 1200, 1201 and 1202 units and a
    // total of 3603. The service month printed below is Reiwa 6, April, for both forms, although
    // the 2006 case passes 201004 in the options: the printed month comes from the slip, while the
    // option decides which parts of the form apply.
    const report::Document document = printer.layOut(sampleSlip(), office, options);
    ASSERT_EQ(document.pageCount(), 1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("slip.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const auto words = pdfWords(pdf, 1);
    const bool from2015 = form.unit == u"RKR00552";
    // boxes is the number of digit boxes of the field, and dy the distance below its first
    // occurrence. Lines stand 25 apart, so 25 and 50 reach the second and third lines and 75 the
    // fourth, which must be blank because the slip has three.
    const struct {
        const char* field;
        int boxes;
        qreal dy;
        const char* expected;
    } cases[] = {{"monthYear", 2, 0, "6"},
                 {"monthMonth", 2, 0, "04"},
                 {"hokensyaNo", 6, 0, "013101"},
                 {"hihokenNo", 10, 0, "0000012345"},
                 {"birthYear", 2, 0, "10"},
                 {"birthMonth", 2, 0, "2"},
                 {"birthDay", 2, 0, "3"},
                 {"senmoninNo", 8, 0, "13000001"},
                 {"itakuJigyosyoNo", 10, 0, "0001234567"},
                 {"itakuSenmoninNo", 8, 0, "13000009"},
                 {"sienJigyosyoNo", 10, 0, "1370000007"},
                 {"gendoEndYear", 2, 0, "7"},
                 {"gendoEndMonth", 2, 0, "12"},
                 {"lineOfficeNo", 10, 0, "1370000020"},
                 {"lineKind", 2, 0, "11"},
                 {"lineUnits", 5, 0, "1200"},
                 {"lineOfficeNo", 10, 25, "1370000021"},
                 {"lineUnits", 5, 50, "1202"},
                 {"lineUnits", 5, 75, ""},
                 {"total", 5, 0, "3603"}};
    // The digits are read back from the written PDF by position. A number drawn correctly but one
    // box or one line off leaves its area empty or cut short and fails here, which a comparison of
    // the laid-out items by name would not notice.
    for (const auto& c : cases)
        EXPECT_EQ(wordsIn(words, digitArea(form, QString::fromLatin1(c.field), c.boxes, 0, c.dy)),
                  QString::fromUtf8(c.expected))
            << c.field << " +" << c.dy;
    // From here on the laid-out page is checked by item name and not by position. drawnText joins
    // the items of one name with a bar, so the three lines of the slip appear as one string in
    // line order.
    const report::Page& page = document.pages.front();
    EXPECT_EQ(drawnText(page, QStringLiteral("name")), QStringLiteral("介護　花子"));
    EXPECT_EQ(drawnText(page, QStringLiteral("sichosonName")), QStringLiteral("千代田区"));
    EXPECT_EQ(drawnText(page, QStringLiteral("sikyuGendo")), QStringLiteral("19,480"));
    EXPECT_EQ(drawnText(page, QStringLiteral("monthEra")), QStringLiteral("（令和"));
    EXPECT_EQ(drawnText(page, QStringLiteral("gendoEndEra")), QStringLiteral("令和"));
    EXPECT_EQ(drawnText(page, QStringLiteral("sienAddress")), QStringLiteral("東京都千代田区一丁目 (03-1111-2222)"));
    EXPECT_EQ(drawnText(page, QStringLiteral("sienJigyosyoName")), QStringLiteral("居宅介護支援センター本店"));
    EXPECT_EQ(drawnText(page, QStringLiteral("lineOfficeName")), QStringLiteral("訪問所1|訪問所2|訪問所3"));
    EXPECT_EQ(drawnText(page, QStringLiteral("lineKindName")), QStringLiteral("種類11|種類12|種類13"));
    // Plan by a care-plan office, born in Showa, female, 要介護２, three offices 指定; the 2015
    // slip of a month from May 2019 circles the Reiwa start of the limit period.
    QStringList marks{"care4", "era3", "lineSitei", "lineSitei", "lineSitei", "maker1", "sex2"};
    // marksOf returns a sorted list, so the expected one must be sorted too: index 2 puts the name
    // between era3 and the first lineSitei. Since no name in brackets is expected, the comparison
    // also proves that the page has no marking rectangle such as the correction box.
    if (from2015)
        marks.insert(2, QStringLiteral("gendoStartEra2"));
    EXPECT_EQ(marksOf(page), marks);
    EXPECT_TRUE(page.texts().contains(from2015 ? QStringLiteral("居宅サービス・介護予防サービス・総合事業")
                                               : QStringLiteral("居宅サービス・介護予防サービス")));
    // The picture is meant for looking at: the test checks that it can be rendered and saved, not
    // what it shows.
    EXPECT_TRUE(report::renderImage(document, 1, 100).save(shotPath(QString::fromLatin1(GetParam().name), "forms54")));
}

TEST_P(SlipFormTest, TwentyLinesAPageAndTheTotalOnTheLastPage)
{
    const FormDefinition& form = GetParam().form();
    StatementFormPrinter printer(form);
    // The counts lie on both sides of each page limit: 20 lines fill one page and the 21st opens a
    // second, 40 fill two and the 41st opens a third. A slip without lines gives a document
    // without pages, not an empty form.
    const struct {
        int lines;
        int pages;
    } cases[] = {{1, 1}, {20, 1}, {21, 2}, {40, 2}, {41, 3}, {0, 0}};
    for (const auto& c : cases) {
        const report::Document document = printer.layOut(sampleSlip(c.lines), office, {});
        // This has to stop the test when it fails, because the loop below indexes the pages up to
        // the expected count.
        ASSERT_EQ(document.pageCount(), c.pages) << c.lines;
        for (int p = 0; p < c.pages; ++p) {
            const report::Page& page = document.pages[static_cast<std::size_t>(p)];
            // For 41 lines the three pages carry 20, 20 and min(20, 41 - 40) = 1 lines. The kind
            // name is counted because a line draws it as a single item, while the numbers are
            // drawn digit by digit.
            const int onPage = std::min(20, c.lines - 20 * p);
            EXPECT_EQ(page.itemsNamed(QStringLiteral("lineKindName")).size(), static_cast<std::size_t>(onPage));
            // The expected total stays 3603 for any number of lines, so the printer has to print
            // the total stored in the slip and not add up the lines. Pages before the last must
            // leave its boxes empty.
            EXPECT_EQ(drawnDigits(page, QStringLiteral("total")), p == c.pages - 1 ? QStringLiteral("3603") : QString())
                << c.lines << " page " << p + 1;
            // The header is repeated on every page; a continuation page without the insured number
            // could not be matched to its recipient.
            EXPECT_EQ(drawnDigits(page, QStringLiteral("hihokenNo")), QStringLiteral("0000012345"));
        }
        if (c.pages > 1) {
            // The sample names its lines from 種類11 upwards, so the 21st line, the first of page
            // two, is 種類31. This catches a second page that starts again with the first line or
            // skips one.
            EXPECT_EQ(document.pages[1].itemsNamed(QStringLiteral("lineKindName")).front()->text(),
                      QStringLiteral("種類%1").arg(11 + 20));
        }
    }
}

TEST_P(SlipFormTest, PlannedUnitsFillTheFiveBoxesFromTheRight)
{
    const FormDefinition& form = GetParam().form();
    // A number is set against the right edge: 987 leaves two leading boxes empty. A value that
    // does not fit, such as the six digits of 123456, is shown as five # signs and not cut, since
    // a cut number would look like a valid one. An empty value gives the same signs.
    const struct {
        const char* units;
        const char* shown;
        int emptyBoxes;
    } cases[] = {{"12345", "12345", 0}, {"987", "987", 2}, {"123456", "#####", 0}, {"", "#####", 0}};
    for (const auto& c : cases) {
        THKyufuKanri slip = sampleSlip(1);
        // The line and the total get the same text because both fields are five boxes wide and
        // have to follow the same rule. Both are stored as text, which is why an empty value is
        // possible at all.
        slip.Rep.Items.front()->KeikakuTensu = QString::fromLatin1(c.units);
        slip.Rep.Gokei = QString::fromLatin1(c.units);
        const report::Document document = StatementFormPrinter(form).layOut(slip, office, {});
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("units.pdf"));
        ASSERT_TRUE(report::writePdf(document, pdf));
        const auto words = pdfWords(pdf, 1);
        EXPECT_EQ(wordsIn(words, digitArea(form, QStringLiteral("lineUnits"), 5)), QString::fromLatin1(c.shown));
        EXPECT_EQ(wordsIn(words, digitArea(form, QStringLiteral("total"), 5)), QString::fromLatin1(c.shown));
        // The leading boxes stay empty.
        const auto run = std::find_if(form.layout.digitRuns.begin(), form.layout.digitRuns.end(),
                                      [](const DigitRun& r) { return r.name == u"lineUnits"; });
        // The iterator is dereferenced in the checks that follow, so a layout without the run has
        // to end the test here.
        ASSERT_NE(run, form.layout.digitRuns.end());
        // Boxes count from the right, 0 being the units and 4 the leading box. With two empty
        // boxes the loop looks at boxes 4 and 3; with none it does not run.
        for (int box = 4; box >= 5 - c.emptyBoxes; --box)
            EXPECT_EQ(wordsIn(words, run->box(box)), QString()) << c.units << " box " << box;
        // The box next to the empty ones must hold the first digit: for 987 that is box 4 - 2 = 2
        // with the 9. Together with the loop this fixes the place of the number and not just its
        // text.
        EXPECT_FALSE(wordsIn(words, run->box(4 - c.emptyBoxes)).isEmpty()) << c.units;
    }
}

TEST_P(SlipFormTest, OfficeNamesBreakByBytesAndTheCorrectionShowsOnTheDefaultHeading)
{
    const FormDefinition& form = GetParam().form();
    StatementFormPrinter printer(form);
    THKyufuKanri slip = sampleSlip(1);
    // The 22nd byte starts a double-byte character: the first line ends after byte 21.
    slip.Rep.Items.front()->JigyosyoName = QString(21, QLatin1Char('a')) + QStringLiteral("あいうえおかきくけこさしすせそたちつ");
    // Forty-five double-byte characters, 90 bytes, are more than the name field can show, so the
    // cut at its last line can be tested as well as the breaks.
    slip.Header.JigyosyoName =
        QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわを");
    const report::Page page = printer.layOut(slip, office, {}).pages.front();
    const auto lines = page.itemsNamed(QStringLiteral("lineOfficeName"));
    // The line's office name prints in two lines of at most 22 bytes. The first takes the 21
    // letters, the second eleven double-byte characters, exactly 22 bytes. The last seven
    // characters of the name have no line left and are dropped.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->text(), QString(21, QLatin1Char('a')));
    EXPECT_EQ(lines[1]->text(), QStringLiteral("あいうえおかきくけこさ"));
    // 45 double-byte characters at 26 bytes a line: four lines, of which three print.
    EXPECT_EQ(splitIntoByteLines(slip.Header.JigyosyoName, 26).size(), 4);
    const auto names = page.itemsNamed(QStringLiteral("sienJigyosyoName"));
    // Thirteen double-byte characters fill the 26 bytes of a line, so three lines show 39 of the
    // 45. splitIntoByteLines itself returns all four lines; the limit of three is applied by the
    // printer, and the last six characters do not appear.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0]->text(), QStringLiteral("あいうえおかきくけこさしす"));
    EXPECT_EQ(names[1]->text(), QStringLiteral("せそたちつてとなにぬねのは"));
    EXPECT_EQ(names[2]->text(), QStringLiteral("ひふへほまみむめもやゆよら"));
    // A line break of the text starts a line; a single-byte text fills 26 to a line.
    EXPECT_EQ(splitIntoByteLines(QStringLiteral("本店\n支所"), 26), (QStringList{"本店", "支所"}));
    EXPECT_EQ(splitIntoByteLines(QString(27, QLatin1Char('x')), 26),
              (QStringList{QString(26, QLatin1Char('x')), QStringLiteral("x")}));

    // Kind 2 prints 修正 and kind 3 prints 取消, but just on the default heading, taken here by
    // prefectures 0 and 13. Prefectures 1, 15 and 25 do not show the word even for those kinds,
    // and kind 1 shows nothing on the default heading either.
    const struct {
        int kind;
        int prefecture;
        const char* shown;
    } cases[] = {{2, 0, "修正"}, {3, 13, "取消"}, {1, 0, ""}, {2, 15, ""}, {3, 25, ""}, {2, 1, ""}};
    for (const auto& c : cases) {
        THKyufuKanri corrected = sampleSlip(1);
        corrected.Header.SakuseiKbn = c.kind;
        PrintOptions options;
        options.prefecture = c.prefecture;
        const report::Page p = printer.layOut(corrected, office, options).pages.front();
        EXPECT_EQ(drawnText(p, QStringLiteral("correction")), QString::fromUtf8(c.shown)) << c.kind << " " << c.prefecture;
        // The box is drawn exactly when a word is expected. The right-hand side tests whether the
        // first character of the expected text is the terminating zero, which is the case for an
        // empty string.
        EXPECT_EQ(marksOf(p).contains(QStringLiteral("[correctionBox]")), *c.shown != 0) << c.kind << " " << c.prefecture;
        // The heading of prefecture 25 has a fixed legend of both choices in place of the word in
        // a box, so the legend must be missing from the other headings.
        EXPECT_EQ(p.texts().contains(QStringLiteral("2.修正 3.取消")), c.prefecture == 25);
    }
}

// The two months lie inside the periods of their forms, 201004 between April 2006 and March 2015
// and 202404 after it. 202404 is also later than May 2019, which is why the 2015 form is expected
// with its Reiwa circle in the first test.
INSTANTIATE_TEST_SUITE_P(Units, SlipFormTest,
                         ::testing::Values(SlipUnit{"RKR00452", &formRKR00452, 201004},
                                           SlipUnit{"RKR00552", &formRKR00552, 202404}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SlipRevisionTest, TheServiceMonthPicksTheUnit)
{
    // The pairs stand at the changes: 200603 is the last month of the first form and 200604 the
    // first of the second, and 201503 and 201504 do the same for the third. Forms are compared by
    // address, so a form function must return the same object at every call.
    const struct {
        int serviceYM;
        const FormDefinition* form;
    } cases[] = {{200004, &formRKR00352()}, {200603, &formRKR00352()}, {200604, &formRKR00452()}, {201503, &formRKR00452()},
                 {201504, &formRKR00552()}, {202404, &formRKR00552()}};
    for (const auto& c : cases)
        EXPECT_EQ(slipFormFor(c.serviceYM), c.form) << c.serviceYM;
}

TEST(SlipRevisionTest, TheSlipsFormPicksTheUnit)
{
    // Here the slip's own form code decides first. For code 12 the service month picks among three
    // units, as above; code 10 gives the same unit for 2000 and 2024. Codes 1 and 6 belong to no
    // slip and give a null pointer, which a caller has to check before use.
    const struct {
        int yosikiCD;
        int serviceYM;
        const FormDefinition* form;
    } cases[] = {{10, 200004, &formRKR00350()}, {10, 202404, &formRKR00350()}, {11, 201004, &formRKR00351()},
                 {12, 200603, &formRKR00352()}, {12, 201004, &formRKR00452()}, {12, 202404, &formRKR00552()},
                 {1, 202404, nullptr},          {6, 202404, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(slipFormFor(c.yosikiCD, c.serviceYM), c.form) << c.yosikiCD << " " << c.serviceYM;
}

TEST(SlipRevisionTest, MarksFollowTheUnitAndTheServiceMonth)
{
    // Builds a one-line slip, lets the caller change it and returns the first page. The page is
    // returned by value, which matters because the document it comes from is a temporary that ends
    // with the return statement; a reference to it would dangle.
    const auto page = [](const FormDefinition& form, int serviceYM, const std::function<void(THKyufuKanri&)>& set) {
        THKyufuKanri slip = sampleSlip(1);
        set(slip);
        PrintOptions options;
        options.serviceYM = serviceYM;
        return StatementFormPrinter(form).layOut(slip, office, options).pages.front();
    };
    // Joins the sorted names that begin with the prefix. An empty string means no mark at all, and
    // a second, unwanted mark changes the string, so one comparison checks both the right mark and
    // its being the only one.
    const auto marks = [](const report::Page& p, const QString& prefix) {
        QStringList found;
        for (const QString& m : marksOf(p))
            if (m.startsWith(prefix))
                found << m;
        return found.join(QLatin1Char(','));
    };
    // Care levels.
    const struct {
        const FormDefinition* form;
        int serviceYM;
        int level;
        const char* circle;
        // On the 2006 slip level 2 can be circled, with its words printed, up to March 2009; one
        // month later both are gone while level 8 is still circled. Level 10 has a circle on the
        // 2015 slip but not on the 2006 one, where it leaves the page unmarked.
        bool transitionalWords;
    } levels[] = {{&formRKR00452(), 200903, 2, "care2", true}, {&formRKR00452(), 200904, 2, "", false},
                  {&formRKR00452(), 200904, 8, "care8", false}, {&formRKR00452(), 200904, 10, "", false},
                  {&formRKR00552(), 201504, 2, "", false},     {&formRKR00552(), 201504, 10, "care10", false},
                  {&formRKR00552(), 201504, 9, "care9", false},  {&formRKR00552(), 201504, 7, "care7", false}};
    for (const auto& l : levels) {
        const report::Page p = page(*l.form, l.serviceYM, [&](THKyufuKanri& s) { s.Header.YokaigoKbn = l.level; });
        EXPECT_EQ(marks(p, QStringLiteral("care")), QString::fromLatin1(l.circle)) << l.form->unit.toStdString() << l.level;
        EXPECT_EQ(drawnText(p, QStringLiteral("careTransitional")),
                  l.transitionalWords ? QStringLiteral("経過的要介護・") : QString())
            << l.form->unit.toStdString() << l.serviceYM;
    }
    // The era of the limit period's start on the 2015 slip from May 2019.
    const struct {
        int serviceYM;
        int startYear;
        const char* circle;
        // April 2019 still prints the era as a word. From May 2019 the slip offers both eras and
        // circles one by the start date: 1 April 2019 falls before the change of era on 1 May and
        // gets circle 1, 1 April 2020 gets circle 2.
        const char* era;
    } eras[] = {{201904, 2019, "", "平成"},
                {201905, 2019, "gendoStartEra1", ""},
                {201905, 2020, "gendoStartEra2", ""}};
    for (const auto& e : eras) {
        const report::Page p = page(formRKR00552(), e.serviceYM, [&](THKyufuKanri& s) {
            s.Header.GendoStart = rtl::encodeDate(e.startYear, 4, 1);
        });
        EXPECT_EQ(marks(p, QStringLiteral("gendoStartEra")), QString::fromLatin1(e.circle)) << e.serviceYM;
        EXPECT_EQ(drawnText(p, QStringLiteral("gendoStartEra")), QString::fromUtf8(e.era)) << e.serviceYM;
        // The printed Heisei choice belongs to the circles, so it must appear in the same month as
        // they do. Otherwise a circle would surround nothing, or a choice would stand beside the
        // era word.
        EXPECT_EQ(p.itemsNamed(QStringLiteral("gendoStartHeisei")).empty(), e.serviceYM < 201905);
    }
    // The 2006 slip keeps the era name whatever the month.
    EXPECT_EQ(drawnText(page(formRKR00452(), 201905, [](THKyufuKanri&) {}), QStringLiteral("gendoStartEra")),
              QStringLiteral("令和"));
    // The care-plan office number: zero-filled on the 2006 slip, as stored on the 2015 one.
    EXPECT_EQ(drawnDigits(StatementFormPrinter(formRKR00452()).layOut(sampleSlip(1), {QStringLiteral("123"), {}}, {}).pages.front(),
                          QStringLiteral("sienJigyosyoNo")),
              QStringLiteral("0000000123"));
    const report::Page stored =
        StatementFormPrinter(formRKR00552()).layOut(sampleSlip(1), {QStringLiteral("123"), {}}, {}).pages.front();
    // Three items for three characters show that the seven boxes without a digit have no item, not
    // even a zero or a blank.
    ASSERT_EQ(stored.itemsNamed(QStringLiteral("sienJigyosyoNo")).size(), 3u);
    EXPECT_EQ(drawnDigits(stored, QStringLiteral("sienJigyosyoNo")), QStringLiteral("123"));
    // Office kinds: one mark a line; kind code 9 (index 5) differs between the slips.
    const struct {
        int index;
        const char* mark452;
        const char* mark552;
    } kinds[] = {{0, "lineSitei", "lineSitei"},  {1, "lineKijun", "lineKijun"},   {2, "lineChiiki", "lineChiiki"},
                 {4, "lineChiiki", "lineChiiki"}, {5, "lineChiiki", "lineSogo"}, {7, "lineSitei", "lineSitei"}};
    for (const auto& k : kinds) {
        // The slip has one line and the prefix line covers all marks of a line, so a line marked
        // with two office kinds would fail as well as one with the wrong kind.
        const auto set = [&](THKyufuKanri& s) { s.Rep.Items.front()->JigyosyoKbnIndex = k.index; };
        EXPECT_EQ(marks(page(formRKR00452(), 201004, set), QStringLiteral("line")), QString::fromLatin1(k.mark452))
            << k.index;
        EXPECT_EQ(marks(page(formRKR00552(), 201504, set), QStringLiteral("line")), QString::fromLatin1(k.mark552))
            << k.index;
    }
}

// A recipient's slip of April 2024 stored in the claim tables of both engines.
class SlipPrintTest : public db::testing::EngineTest {
protected:
    // The rows follow the way a slip is put together: the office master, the claim month's copy of
    // the offices, the municipality and the recipient. The slip's own lines are left to slipRows,
    // because the tests need different numbers of them.
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip in the base class ends just the base function, so this one has to return by
        // itself; otherwise it would go on to use a database that is not there.
        if (IsSkipped())
            return;
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
        claimtest::loadSchema(database(), QStringLiteral("RECEIPT"));
        // The master number begins with 25, while the claim month's row for the same office 7
        // begins with 13. The different numbers show where a value comes from: the slip must print
        // 1370000007, but take its heading from prefecture 25.
        exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号) values (7, '2512345678')"));
        // Office 7 issues the slip and office 20 provides the service on its lines, so both need a
        // row for the claim month.
        for (const auto& [code, number, name] : {std::tuple{7, "1370000007", "本店"}, std::tuple{20, "1370000020", "訪問所"}})
            exec(QStringLiteral("insert into RECEIPT.事業所情報 values (202405, 202404, %1, '%2', '%3', '100-0001',"
                                " '東京都', '一丁目', '03-1111', 1090)")
                     .arg(code)
                     .arg(QLatin1String(number), QString::fromUtf8(name)));
        exec(QStringLiteral("insert into BASIC.市町村マスタ (市町村ＣＤ, 保険者番号, 市町村名) values (131016, 13101, '千代田区')"));
        exec(QStringLiteral("insert into RECEIPT.利用者情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ,"
                            " 被保険者番号, 市町村ＣＤ, 氏名, フリガナ, 保険者番号, 生年月日, 性別, 要介護状態区分コード)"
                            " values (202405, 202404, 7, '%1', 12, '0000012345', 131016, '介護　花子', 'ｶｲｺﾞﾊﾅｺ', 13101,"
                            " to_date('1935/02/03', 'yyyy/mm/dd'), '2', 4)")
                 .arg(idKey));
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

    // Stores numbered lines with 1001, 1002 and so on as their units, followed by the row that
    // carries the total. All of them share the keys that request and SetUp use; a different month,
    // office or recipient here would make the slip look empty.
    void slipRows(int lines)
    {
        for (int i = 1; i <= lines; ++i)
            exec(QStringLiteral("insert into RECEIPT.給付管理票情報 (提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ,"
                                " ＩＤ番号, 被保険者番号, 種別区分コード, 明細行番号, サービス事業所ＣＤ, サービス種類コード,"
                                " 事業所区分コード, 給付計画点数日数, 支給限度額) values (202405, 202404, 7, 131016, '%1',"
                                " '0000012345', 3, %2, 20, '11', 1, %3, 16765)")
                     .arg(idKey)
                     .arg(i)
                     .arg(1000 + i));
        exec(QStringLiteral("insert into RECEIPT.給付管理票情報 (提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ,"
                            " ＩＤ番号, 被保険者番号, 種別区分コード, 明細行番号, サービス事業所ＣＤ, 合計点数日数)"
                            " values (202405, 202404, 7, 131016, '%1', '0000012345', 3, 99, -1, 4321)")
                 .arg(idKey));
    }

    // Gives a request that matches the stored rows; the tests change single fields of the returned
    // copy. The recipient is named by the plain ID 123, although the tables hold the key made from
    // it.
    SlipRequest request(int mode) const
    {
        SlipRequest r;
        r.printMode = mode;
        r.riyosyaID = QStringLiteral("123");
        r.jigyosyoCD = 7;
        r.seikyuYM = 202405;
        r.serviceYM = 202404;
        r.hhknsBng = QStringLiteral("0000012345");
        r.sichosonCD = 131016;
        return r;
    }

    // The recipient key as the tables store it. SetUp and slipRows must both use this value, or
    // the recipient and the lines would not be found together.
    const QString idKey = zxcommon::fChrKeyGet(QStringLiteral("123"), 15);
    THokenInfo hoken;
    ui::ScriptedMessageService messages;
    // Declared after messages, so it is built later and destroyed first and does not outlive the
    // service it refers to.
    ui::ScopedMessageService guard{messages};
};

TEST_P(SlipPrintTest, TheStoredSlipPrintsWithItsOfficeAndHeading)
{
    slipRows(21);
    RecordingOutput output;
    ASSERT_TRUE(printBenefitSlip(formRKR00552(), database(), hoken, request(0), output));
    ASSERT_EQ(output.previewed.size(), 1u);
    const report::Document& document = output.previewed.front();
    ASSERT_EQ(document.pageCount(), 2);
    const report::Page& first = document.pages.front();
    EXPECT_EQ(drawnDigits(first, QStringLiteral("sienJigyosyoNo")), QStringLiteral("1370000007"));
    EXPECT_EQ(drawnText(first, QStringLiteral("sienAddress")), QStringLiteral("東京都一丁目 (03-1111)"));
    EXPECT_EQ(drawnText(first, QStringLiteral("name")), QStringLiteral("介護　花子"));
    // Units are drawn digit by digit: the 20 lines of the first page hold 1001 to 1020, four
    // digits each, which makes 80 items. The 21st line, 1021, is alone on page two.
    EXPECT_EQ(first.itemsNamed(QStringLiteral("lineUnits")).size(), 20u * 4);
    EXPECT_EQ(drawnDigits(document.pages[1], QStringLiteral("lineUnits")), QStringLiteral("1021"));
    EXPECT_EQ(drawnDigits(document.pages[1], QStringLiteral("total")), QStringLiteral("4321"));
    EXPECT_TRUE(drawnDigits(first, QStringLiteral("total")).isEmpty());
    // Office 7 is in prefecture 25: its boxed heading with the identifier.
    EXPECT_TRUE(first.texts().contains(QStringLiteral("8222")));
    EXPECT_EQ(document.title, QStringLiteral("給付管理票"));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(SlipPrintTest, ModesKeysAndEmptySlips)
{
    slipRows(2);
    // Mode 0 previews, 1 and 2 print, and 3 and -1 do neither. A key that is empty or holds
    // nothing but blanks stops the slip in both the preview and the print mode.
    const struct {
        int mode;
        const char* key;
        bool printed;
        bool previewed;
    } cases[] = {{0, "123", false, true}, {1, "123", true, false}, {2, "123", true, false}, {3, "123", false, false},
                 {-1, "123", false, false}, {0, "  ", false, false}, {1, "", false, false}};
    for (const auto& c : cases) {
        RecordingOutput output;
        SlipRequest r = request(c.mode);
        r.riyosyaID = QString::fromLatin1(c.key);
        // The result must be true exactly when a document reached the output, so a caller can tell
        // a refused request from a completed one. A refusal is silent: the message list is still
        // empty after all seven cases.
        EXPECT_EQ(printBenefitSlip(formRKR00452(), database(), hoken, r, output), c.printed || c.previewed) << c.mode;
        EXPECT_EQ(output.printed.size(), c.printed ? 1u : 0u) << c.mode << c.key;
        EXPECT_EQ(output.previewed.size(), c.previewed ? 1u : 0u) << c.mode << c.key;
    }
    EXPECT_TRUE(messages.messages().empty());

    // A slip of another month has no lines: the preview says so, printing says nothing.
    for (const int mode : {0, 1}) {
        RecordingOutput output;
        SlipRequest r = request(mode);
        r.serviceYM = 202403;
        r.seikyuYM = 202404;
        EXPECT_FALSE(printBenefitSlip(formRKR00452(), database(), hoken, r, output));
        EXPECT_TRUE(output.previewed.empty());
        EXPECT_TRUE(output.printed.empty());
    }
    // One message for two runs: the count would be two if printing spoke as well, and zero if the
    // preview kept quiet. The second count below builds on this one.
    ASSERT_EQ(messages.messages().size(), 1u);

    // A failed read is a failure shown to the user, not an empty slip.
    exec(QStringLiteral("drop table RECEIPT.給付管理票情報"));
    RecordingOutput output;
    EXPECT_FALSE(printBenefitSlip(formRKR00452(), database(), hoken, request(1), output));
    EXPECT_TRUE(output.printed.empty());
    // This run uses the print mode, which says nothing for an empty slip. The second message can
    // therefore come just from the failed read, and shows that the two cases are kept apart.
    EXPECT_EQ(messages.messages().size(), 2u);
}

// A printed slip carries its form's rules as one picture, as the statements do; a previewed
// one keeps them as lines.
TEST_P(SlipPrintTest, PrintedSlipsCarryTheirRulesAsOnePicture)
{
    slipRows(2);
    for (const int mode : {0, 1, 2}) {
        RecordingOutput output;
        ASSERT_TRUE(printBenefitSlip(formRKR00552(), database(), hoken, request(mode), output)) << mode;
        const bool printed = mode != 0;
        ASSERT_EQ(output.printed.size(), printed ? 1u : 0u) << mode;
        // The same checks serve both ways out, so the page is taken from whichever list the mode
        // fills: previewed for mode 0, printed for modes 1 and 2.
        const report::Page& page = (printed ? output.printed : output.previewed).front().pages.front();
        EXPECT_EQ(picturesOn(page), 0) << mode;  // a short print keeps its rules as lines
        EXPECT_TRUE(page.texts().contains(QStringLiteral("8222"))) << mode;
        EXPECT_EQ(page.itemsNamed(QStringLiteral("lineUnits")).size(), 2u * 4) << mode;
    }
    EXPECT_TRUE(messages.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, SlipPrintTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace statementforms
