// The drawing routines, text rules and page counting every statement form prints by.

#include "modules/claims/statementforms/DesignPage.h"
#include "modules/claims/statementforms/FormLayout.h"
#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/PageCount.h"
#include "modules/claims/statementforms/StatementCanvas.h"
#include "platform/report/TextMetrics.h"

#include <gtest/gtest.h>

namespace statementforms {
namespace {

// Builds a payer group of a wanted size: its lines share one service code and its total columns
// are default-made, as the page counts below depend on numbers and codes, not on amounts. The
// returned reference points at the heap object the statement holds, so it still works after
// further payers are added.
THknRepKohiBetu& addPayer(THknRepKyotaku& statement, int lines, int columns = 0, const QString& code = "111111")
{
    auto payer = std::make_unique<THknRepKohiBetu>();
    for (int i = 0; i < lines; ++i) {
        auto line = std::make_unique<THknRepKohiBetuMeisai>();
        line->ServiceCode = code;
        payer->Lines.push_back(std::move(line));
    }
    for (int i = 0; i < columns; ++i)
        payer->SyuruiSyukei.push_back(std::make_unique<THknRepKohiBetuSyukei>());
    statement.KohiBetu.push_back(std::move(payer));
    return *statement.KohiBetu.back();
}

// The x handed to digitBox belongs to the last character, and one pitch is taken off for each
// character to its left. A number therefore grows leftward, and its last digit keeps its box
// whatever the length.
TEST(DigitBoxTest, CharactersStandRightAlignedOnePerBox)
{
    report::Page page;
    report::TextMetrics metrics;
    StatementCanvas canvas(page, metrics);
    canvas.digitBox(QStringLiteral("n"), 304, 516, 16, QStringLiteral("123"));
    ASSERT_EQ(page.items.size(), 3u);
    // Drawn from the right: "3" at 304, "2" at 288, "1" at 272.
    const struct {
        const char* text;
        qreal x;
    } expected[] = {{"3", 304}, {"2", 288}, {"1", 272}};
    // Page items hold millimetres while digitBox takes design units, so the expected places go
    // through xToMm and yToMm before they are compared.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(page.items[i].text(), QString::fromLatin1(expected[i].text));
        EXPECT_NEAR(page.items[i].rect.left(), xToMm(expected[i].x), 1e-9);
        EXPECT_NEAR(page.items[i].rect.top(), yToMm(516), 1e-9);
        EXPECT_EQ(page.items[i].font.pointSizeF(), 10);
    }
}

TEST(DigitBoxTest, EveryCharacterFallsInsideItsOwnBox)
{
    // The boxes of a run are drawn from the same numbers as the characters: each digit's
    // glyph lies between the box lines of its box.
    const DigitRun run{QStringLiteral("n"), 304, 516, 16, 6};
    report::Page page;
    report::TextMetrics metrics;
    // The canvas is a temporary, but the items it draws go into page and outlive it.
    StatementCanvas(page, metrics).digitBox(QStringLiteral("n"), run.x, run.y, run.pitch, QStringLiteral("888888"));
    for (int i = 0; i < 6; ++i) {
        // Item i and box i belong to the same digit because the run counts its boxes from the
        // right, in the order digitBox draws. Numbering the boxes from the left would compare
        // opposite ends of the run.
        const report::PageItem& digit = page.items[static_cast<std::size_t>(i)];
        const QRectF box = toMm(run.box(i));
        const qreal glyph = metrics.width(digit.font, digit.text());
        EXPECT_GT(digit.rect.left(), box.left()) << i;
        EXPECT_LT(digit.rect.left() + glyph, box.right()) << i;
        EXPECT_GT(digit.rect.top(), box.top()) << i;
        // Four fifths of the line height is held against the lower box line: digits have no
        // descenders, so the bottom of a text line is blank under them.
        EXPECT_LT(digit.rect.top() + metrics.lineHeight(digit.font) * 0.8, box.bottom()) << i;
    }
}

// fitText tries sizes 10, 8, 7 and 6 in turn, skipping 9, and lowers the text by one design unit
// per step. Size 6 is the floor: a text too wide even for that, or a width of 0, is still drawn in
// one piece.
TEST(FitTextTest, TextsShrinkAtTheirThresholds)
{
    report::TextMetrics metrics;
    const qreal widthOfA = metrics.width(textFont(10), QStringLiteral("a"));
    // A text exactly as wide as n "a" at size 10 fits a box of 6n at size 10; the sizes below
    // take the first that fits, each one unit lower.
    const QString text = QStringLiteral("あいうえおかきくけこ");
    // The width is given in sixths of an "a" at size 10, and that "a" stays the measure for the
    // smaller sizes too. If the text were as wide as 20 of them, at10 would be 120: a width of 121
    // keeps size 10 and 119 drops to 8.
    const qreal at10 = metrics.width(textFont(10), text) / widthOfA * 6;
    const qreal at8 = metrics.width(textFont(8), text) / widthOfA * 6;
    const qreal at7 = metrics.width(textFont(7), text) / widthOfA * 6;
    // The widths lie one unit to either side of each threshold, so no case hangs on rounding at
    // the exact value.
    const struct {
        qreal width6;
        qreal points;
        qreal drop;
    } cases[] = {{at10 + 1, 10, 0}, {at10 - 1, 8, 1}, {at8 + 1, 8, 1}, {at8 - 1, 7, 2},
                 {at7 + 1, 7, 2},   {at7 - 1, 6, 3},  {1, 6, 3},        {0, 6, 3}};
    for (const auto& c : cases) {
        report::Page page;
        StatementCanvas canvas(page, metrics);
        EXPECT_EQ(canvas.fitText(QStringLiteral("t"), 100, 200, c.width6, text), c.points) << c.width6;
        ASSERT_EQ(page.items.size(), 1u);
        EXPECT_EQ(page.items[0].font.pointSizeF(), c.points) << c.width6;
        EXPECT_NEAR(page.items[0].rect.top(), yToMm(200 + c.drop), 1e-9) << c.width6;
    }
}

// fitText9 starts at 9 and knows the steps 9, 8 and 6, with no 7 between, so its largest drop is 2
// units. Its thresholds are measured against an "a" at size 9, not 10.
TEST(FitTextTest, NineStepsAndEmptyText)
{
    report::TextMetrics metrics;
    const qreal widthOfA = metrics.width(textFont(9), QStringLiteral("a"));
    const QString text = QStringLiteral("あいうえおかきくけこ");
    const qreal at9 = metrics.width(textFont(9), text) / widthOfA * 6;
    const qreal at8 = metrics.width(textFont(8), text) / widthOfA * 6;
    const struct {
        qreal width6;
        qreal points;
        qreal drop;
    } cases[] = {{at9 + 1, 9, 0}, {at9 - 1, 8, 1}, {at8 - 1, 6, 2}, {0, 6, 2}};
    for (const auto& c : cases) {
        report::Page page;
        StatementCanvas canvas(page, metrics);
        EXPECT_EQ(canvas.fitText9(QStringLiteral("t"), 100, 200, c.width6, text), c.points) << c.width6;
        ASSERT_EQ(page.items.size(), 1u);
        EXPECT_NEAR(page.items[0].rect.top(), yToMm(200 + c.drop), 1e-9) << c.width6;
    }
    report::Page page;
    StatementCanvas canvas(page, metrics);
    // An empty text draws no item and reports the starting size, even in a width of 1 that would
    // push a real text down to 6.
    EXPECT_EQ(canvas.fitText(QStringLiteral("t"), 100, 200, 1, QString()), 10);
    EXPECT_TRUE(page.items.empty());
}

TEST(FormTextTest, RulesOfTheForms)
{
    // The zeros go on the right, because a unit price is written in hundredths of a yen: "10"
    // means 10.00 yen and becomes "1000", not "0010". Texts of four or more characters pass
    // unchanged.
    EXPECT_EQ(padZero4(QStringLiteral("10")), QStringLiteral("1000"));
    EXPECT_EQ(padZero4(QStringLiteral("1072")), QStringLiteral("1072"));
    EXPECT_EQ(padZero4(QStringLiteral("10720")), QStringLiteral("10720"));

    // The parts stay texts with their leading zeros, so "04" can go into two digit boxes as it is.
    const EraDateParts parts = eraDateParts(QStringLiteral("平成17年04月09日"));
    EXPECT_EQ(parts.era, QStringLiteral("平成"));
    EXPECT_EQ(parts.year, QStringLiteral("17"));
    EXPECT_EQ(parts.month, QStringLiteral("04"));
    EXPECT_EQ(parts.day, QStringLiteral("09"));
    // Sixteen blanks are how the statements write a date that is not set; the year is then blank
    // rather than an error.
    EXPECT_TRUE(eraDateParts(QString(16, QLatin1Char(' '))).year.trimmed().isEmpty());

    // 66 bytes of a stay in one piece; a double-byte character at byte 66 goes to the second line.
    const QString ascii = QString(65, QLatin1Char('a'));
    // A double-byte character counts as two bytes: 65 letters and one such character make 67,
    // which is over 66. The cut falls before the character, and the first piece is a byte short of
    // the limit.
    const auto [first, second] = splitAtBytes(ascii + QStringLiteral("あい"), 66);
    EXPECT_EQ(first, ascii);
    EXPECT_EQ(second, QStringLiteral("あい"));
    const auto [whole, rest] = splitAtBytes(QString(66, QLatin1Char('b')) + QStringLiteral("c"), 66);
    EXPECT_EQ(whole.size(), 66);
    EXPECT_EQ(rest, QStringLiteral("c"));
}

// The result is not simply the first two digits: 13 and 47 give themselves, but 30, 36 and 22 give
// 1. A number that is too short, empty or blank gives 0, which is also the default prefecture of
// layOut and selects no prefecture's own heading.
TEST(FormTextTest, PrefectureOfTheOfficeNumber)
{
    const struct {
        const char* number;
        int prefecture;
    } cases[] = {{"3012345678", 1}, {"3612345678", 1}, {"2212345678", 1}, {"1312345678", 13},
                 {"0112345678", 1}, {"123", 0},         {"", 0},           {"  ", 0},
                 {"47000000001", 47}};
    for (const auto& c : cases)
        EXPECT_EQ(prefectureCode(QString::fromLatin1(c.number)), c.prefecture) << c.number;
}

// The cost is units times the padded unit price, divided by 100. "10" is padded to 1000 first, so
// 1000 units cost 1000 x 1000 / 100 = 10000 yen.
TEST(FormTextTest, CertificateCost)
{
    EXPECT_EQ(certificateCost(QStringLiteral("1000"), QStringLiteral("1072")), 10720);
    EXPECT_EQ(certificateCost(QStringLiteral("1000"), QStringLiteral("10")), 10000);
    // 12345 x 1050 / 100 is 129622.5; the half yen is dropped. Units that are no number give a
    // cost of 0, which differs from the missing cost below.
    EXPECT_EQ(certificateCost(QStringLiteral("12345"), QStringLiteral("1050")), 129622);
    EXPECT_EQ(certificateCost(QStringLiteral("x"), QStringLiteral("1050")), 0);
    // A unit price that is no whole number gives no cost rather than a wrong one.
    EXPECT_FALSE(certificateCost(QStringLiteral("1000"), QStringLiteral("10.5")).has_value());
}

TEST(PageCountTest, GroupsLinesAndColumns)
{
    THknRepKyotaku statement;
    addPayer(statement, 20);
    addPayer(statement, 3);
    // Each group starts on its own page: 20 lines at 14 a page take two and 3 lines take one,
    // three in all. A certificate counts the first group alone, hence two.
    EXPECT_EQ(statementPageCount(statement, 14, 4, 0, false), 3);
    EXPECT_EQ(statementPageCount(statement, 14, 4, 0, true), 2);

    THknRepKyotaku empty;
    // A payer without any line still takes one page.
    addPayer(empty, 0);
    EXPECT_EQ(statementPageCount(empty, 14, 4, 0, false), 1);

    THknRepKyotaku columns;
    addPayer(columns, 2, 5);
    // The 2 lines need one page and the 5 columns at 4 a page need two; both run over the same
    // pages, so the larger need counts and not the sum. With 0 columns a page the columns are left
    // out of the count.
    EXPECT_EQ(statementPageCount(columns, 14, 4, 0, false), 2);
    EXPECT_EQ(statementPageCount(columns, 14, 0, 0, false), 1);

    // Each limit is tried exactly full and one line over. A full last page opens no further one:
    // 22 lines at 11 a page stay at two.
    const struct {
        int lines;
        int perPage;
        int pages;
    } cases[] = {{11, 11, 1}, {12, 11, 2}, {14, 14, 1}, {15, 14, 2}, {12, 12, 1}, {13, 12, 2}, {22, 11, 2}};
    for (const auto& c : cases) {
        THknRepKyotaku one;
        addPayer(one, c.lines);
        EXPECT_EQ(statementPageCount(one, c.perPage, 0, 0, false), c.pages) << c.lines << "/" << c.perPage;
    }
}

// The parts of a statement that have their own blocks can ask for more pages than the ordinary
// lines do, and each is tried here with few or no ordinary lines.
TEST(PageCountTest, MealLinesSubLinesAndSpecialResidents)
{
    THknRepKyotaku statement;
    THknRepKohiBetu& payer = addPayer(statement, 5, 0, QStringLiteral("501111"));
    // Five meal lines: a block of four to a page, and they count no ordinary line.
    EXPECT_EQ(statementPageCount(statement, 8, 0, 7, false), 2);
    auto item = std::make_unique<THknRepKinkyuRyoyo>();
    for (int i = 0; i < 15; ++i)
        item->Tekiyo.add(QStringLiteral("line"));
    // The remark lines are added to the payer already counted above, through the reference kept
    // from addPayer, and lift its count from two to three.
    payer.KinkyuRyoyo.push_back(std::move(item));
    EXPECT_EQ(statementPageCount(statement, 8, 0, 7, false), 3);

    auto special = std::make_unique<THknRepTokuteiSinryo>();
    // Six items would fit on one page of seven, so the three pages expected below come from the
    // change of disease alone. Equal diseases stand next to each other in this list.
    for (const char* disease : {"A", "A", "B", "B", "B", "C"}) {
        auto detail = std::make_unique<TTokuteiMeisai>();
        detail->Syobyo = QString::fromLatin1(disease);
        special->Items.push_back(std::move(detail));
    }
    THknRepKyotaku treated;
    addPayer(treated, 1).TokuteiSinryo.push_back(std::move(special));
    // By disease: A A | B B B | C with up to 7 a page; two a page: A A | B B | B | C.
    EXPECT_EQ(statementPageCount(treated, 8, 0, 7, false), 3);
    // TwoPerPage holds the page to two items although 7 is passed; passing 2 with the default
    // paging gives the same four pages.
    EXPECT_EQ(statementPageCount(treated, 8, 0, 7, false, SpecialTreatmentPaging::TwoPerPage), 4);
    EXPECT_EQ(statementPageCount(treated, 8, 0, 2, false), 4);

    THknRepKyotaku resident;
    THknRepKohiBetu& residentPayer = addPayer(resident, 1);
    // Nine resident lines need three pages while the single service line needs one.
    for (int i = 0; i < 9; ++i)
        residentPayer.TokuteiNyusyosya.Lines.push_back(std::make_unique<THknRepTokuteiNyusyosyaMeisai>());
    EXPECT_EQ(statementPageCount(resident, 8, 0, 7, false), 3);
}

// Captions with a tag are variants of one heading. The variant whose tag equals the prefecture
// prints, tag 99 stands in when there is none, as for 0 and 13, and a certificate prints no
// variant at all.
TEST(SheetTest, HeadingVariantByPrefecture)
{
    FormLayout layout;
    for (const int tag : {99, 1, 15, 25}) {
        Caption caption;
        caption.text = QStringLiteral("heading%1").arg(tag);
        caption.rect = QRectF(0, 0, 100, 20);
        caption.tag = tag;
        layout.captions.push_back(caption);
    }
    report::TextMetrics metrics;
    // The layout is captured by reference, so each call draws it as it stands at that moment; the
    // frame added further down is seen by the later calls.
    const auto headings = [&](const SheetOptions& options) {
        QStringList texts;
        for (const auto& item : drawSheet(layout, options, metrics))
            if (item.isText())
                texts << item.text();
        return texts;
    };
    const struct {
        int prefecture;
        const char* shown;
    } cases[] = {{0, "heading99"}, {1, "heading1"}, {15, "heading15"}, {25, "heading25"}, {13, "heading99"}};
    for (const auto& c : cases) {
        SheetOptions options;
        options.prefecture = c.prefecture;
        EXPECT_EQ(headings(options), QStringList{QString::fromLatin1(c.shown)}) << c.prefecture;
    }
    SheetOptions certificate;
    certificate.certificate = true;
    certificate.prefecture = 15;
    EXPECT_TRUE(headings(certificate).isEmpty());

    // The box of a boxed heading prints with its variant only.
    layout.frames.push_back({QRectF(0, 0, 50, 20), 0.8, 15});
    const auto frames = [&](int prefecture, bool onCertificate) {
        SheetOptions options;
        options.prefecture = prefecture;
        options.certificate = onCertificate;
        int count = 0;
        // Captions come out as text items, so the shapes counted here are the frame alone.
        for (const auto& item : drawSheet(layout, options, metrics))
            count += item.kind == report::ItemKind::Shape ? 1 : 0;
        return count;
    };
    EXPECT_EQ(frames(15, false), 1);
    EXPECT_EQ(frames(25, false), 0);
    EXPECT_EQ(frames(0, false), 0);
    EXPECT_EQ(frames(15, true), 0);
}

// The checks by index rely on the order drawSheet keeps: shading first, then strikes, then
// triangles. Shading has to come first, or it would cover what is drawn after it.
TEST(SheetTest, ShapesStrikesAndShading)
{
    FormLayout layout;
    layout.shaded.push_back(QRectF(10, 10, 50, 20));
    layout.strikes.push_back({QRectF(100, 100, 40, 20), true});
    layout.strikes.push_back({QRectF(100, 200, 40, 20), false});
    layout.triangles.push_back({QRectF(300, 300, 10, 8), true});
    report::TextMetrics metrics;
    const auto claim = drawSheet(layout, {}, metrics);
    SheetOptions options;
    options.certificate = true;
    const auto certificate = drawSheet(layout, options, metrics);
    // The shading prints only on a certificate, grey.
    ASSERT_EQ(certificate.size(), claim.size() + 1);
    EXPECT_EQ(certificate.front().fill, QColor(0xc0, 0xc0, 0xc0));
    // Rising: bottom left to top right; falling: top left to bottom right.
    EXPECT_EQ(claim[0].line, toMm(QLineF(100, 120, 140, 100)));
    EXPECT_EQ(claim[1].line, toMm(QLineF(100, 200, 140, 220)));
    EXPECT_EQ(claim[2].shape, report::ShapeType::Triangle);
    EXPECT_EQ(claim[2].fill, QColor(Qt::black));
}

// The rules of a sheet go into one picture of one bit a dot; the shading stays a shape under
// it and the captions stay texts, in their order.
TEST(SheetPictureTest, RulesInOnePictureShadingAndCaptionsKept)
{
    // The frame, the rule and the shaded area are placed so that single dots can tell them apart:
    // the shading lies wholly inside the frame, clear of its edges.
    FormLayout layout;
    layout.frames.push_back({QRectF(100, 100, 200, 50), 1.0});
    layout.rules.push_back({QLineF(100, 400, 500, 400), 0.8});
    layout.shaded.push_back(QRectF(120, 110, 50, 20));
    Caption first;
    first.rect = QRectF(100, 200, 100, 16);
    first.text = QStringLiteral("被保険者");
    Caption second = first;
    second.rect.moveTop(220);
    second.text = QStringLiteral("事業所番号");
    layout.captions = {first, second};
    report::TextMetrics metrics;
    SheetOptions certificate;
    certificate.certificate = true;
    for (const bool shaded : {false, true}) {
        // The frame and the rule merge into one picture, which with two captions makes three
        // items; a certificate adds the shading as a fourth, ahead of the picture.
        const auto items = withRulesAsPicture(drawSheet(layout, shaded ? certificate : SheetOptions{}, metrics), 300);
        ASSERT_EQ(items.size(), shaded ? 4u : 3u);
        std::size_t at = 0;
        if (shaded) {
            EXPECT_EQ(items[0].fill, QColor(0xc0, 0xc0, 0xc0));
            ++at;
        }
        const report::PageItem& picture = items[at];
        ASSERT_EQ(picture.kind, report::ItemKind::Image);
        EXPECT_EQ(picture.rect, QRectF(0, 0, a4WidthMm, a4LengthMm));
        EXPECT_EQ(picture.image.format(), QImage::Format_Mono);
        // 210 mm at 300 dots an inch are 2480.3 dots, rounded up so that the picture covers the
        // whole width.
        EXPECT_EQ(picture.image.width(), 2481);
        EXPECT_EQ(items[at + 1].text(), QStringLiteral("被保険者"));
        EXPECT_EQ(items[at + 2].text(), QStringLiteral("事業所番号"));
        // Black on the frame's left edge and on the rule, clear inside the frame and on blank paper.
        const auto dot = [&](qreal x, qreal y) {
            return picture.image.pixel(qRound(xToMm(x) / 25.4 * 300), qRound(yToMm(y) / 25.4 * 300));
        };
        EXPECT_EQ(dot(100, 125), qRgba(0, 0, 0, 255));
        EXPECT_EQ(dot(300, 400), qRgba(0, 0, 0, 255));
        // This dot also lies in the shaded area. It has to be transparent, since the picture is
        // drawn over the grey and would otherwise hide it.
        EXPECT_EQ(qAlpha(dot(150, 125)), 0);
        EXPECT_EQ(qAlpha(dot(600, 700)), 0);
    }
    // A sheet without rules is its items as they were.
    FormLayout captionsOnly;
    // Without rules no empty picture is added, so the one caption remains the one item.
    captionsOnly.captions = {first};
    EXPECT_EQ(withRulesAsPicture(drawSheet(captionsOnly, {}, metrics), 300).size(), 1u);
}

} // namespace
} // namespace statementforms
