// The claim invoices laid out on their forms: the unit of each service month, the cells each
// layout has, every figure and header value read back from the PDF at its place, the office
// texts split by bytes, the headings of the federations and the print modes' marks.

#include "DocumentTestSupport.h"
#include "FormTestSupport.h"

#include "modules/claims/documents/InvoiceForms.h"
#include "platform/report/Output.h"
#include "platform/rtl/DateTime.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace claimdocuments {
namespace {

using statementforms::testing::pdfWords;
using statementforms::testing::wordsIn;

// The loops over whole forms run on this list, so a unit that is not entered here is neither read
// back from its PDF nor rendered by these tests.
constexpr InvoiceUnit kAllUnits[] = {InvoiceUnit::RKR00300, InvoiceUnit::RKR00400, InvoiceUnit::RKR00500,
                                     InvoiceUnit::RKR00700, InvoiceUnit::RKR00800, InvoiceUnit::RKR00900,
                                     InvoiceUnit::RKR01000};
// Index of the last cost row, the public total. The tables below write the same row as part 21, so
// a row added to HiyoRowCount shifts kTotal and those literals must follow.
constexpr int kTotal = THknRepKaigoKyuhuhiSeikyu::HiyoRowCount - 1;

// Turns a figure number into the member that holds it. The order is a contract: 0 to 5 are the
// service figures and 6 to 11 the meal figures, the same numbers figurePlace takes and the item
// names "figure<part>_<figure>" carry. Figure 4 is therefore the public claim of services, drawn
// in the last row as figure21_4. The number is not checked and must be 0 to 11; the pointer lives
// as long as the row.
QString* figureField(THknRepKaigoKyuhuhiHiyoMeisai& row, int figure)
{
    QString* fields[] = {&row.ServiceKensu,     &row.ServiceTensu,    &row.ServiceGokei,
                         &row.ServiceHokenSeikyu, &row.ServiceKohiSeikyu, &row.ServiceRiyosyaFutan,
                         &row.SyokuhiKensu,     &row.SyokuhiNobeNissu, &row.SyokuhiKingaku,
                         &row.SyokuhiHyojunFutan, &row.SyokuhiKohiSeikyu, &row.SyokuhiHokenSeikyu};
    return fields[figure];
}

// Every figure of every cost row filled with a value of its own: part p, figure f holds
// 10,000 + p * 100 + f, so a figure read at the wrong place shows at once.
THknRepKaigoKyuhuhiSeikyu filledInvoice()
{
    // The era year and the Western year name the same year, 令和6 and 2024. The month keeps its
    // leading zero as text, and the header test expects it printed that way.
    THknRepKaigoKyuhuhiSeikyu invoice;
    invoice.Gengo = QStringLiteral("令和");
    invoice.WaYear = QStringLiteral("6");
    invoice.Year = QStringLiteral("2024");
    invoice.Month = QStringLiteral("04");
    invoice.Jigyosya.JigyosyoNo = QStringLiteral("1370000007");
    invoice.Jigyosya.Name = QStringLiteral("ケアセンター本店");
    invoice.Jigyosya.PostalCode = QStringLiteral("1000001");
    invoice.Jigyosya.Address1 = QStringLiteral("東京都千代田区千代田");
    invoice.Jigyosya.Address2 = QStringLiteral("一丁目２番");
    invoice.Jigyosya.Telephone = QStringLiteral("03-1111-2222");
    // A part steps by 100 and figures stay below 12, so no two cells share a value: the first is
    // 10000 and the last, part 21 figure 11, is 12111. The search for figures that must be absent
    // relies on this.
    for (int part = 0; part <= kTotal; ++part)
        for (int figure = 0; figure < 12; ++figure)
            *figureField(invoice.Hiyo[static_cast<std::size_t>(part)], figure) =
                QString::number(10000 + part * 100 + figure);
    return invoice;
}

// The issue date is fixed, so the expected date boxes don't move with the day of the run. Print
// mode, prefecture and service kind keep their defaults until a test sets them.
InvoiceOptions options(int claimYM = 202405)
{
    InvoiceOptions o;
    o.claimYM = claimYM;
    o.issueDate = rtl::encodeDate(2024, 5, 10);
    return o;
}

// Goes through a real PDF file, so the tests see what reaches the page and not just what the
// layout intended. The temporary folder is removed on return, and the words are returned by value
// because the file is then gone. A failed write is reported with EXPECT, since the ASSERT macros
// of GoogleTest need a function returning void.
std::vector<statementforms::testing::PdfWord> writtenWords(const report::Document& document)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("invoice.pdf"));
    EXPECT_TRUE(report::writePdf(document, pdf));
    return pdfWords(pdf, 1);
}

// Joins the lines of one item with '/' and several items of the same name with '|', so a figure
// drawn twice shows as "0|0" and fails a comparison with "0". A name that was not drawn gives an
// empty string, the same as an item with empty text. The document must have at least one page.
QString drawn(const report::Document& document, const QString& name)
{
    QStringList texts;
    for (const report::PageItem* item : document.pages.front().itemsNamed(name))
        texts << item->lines.join(u'/');
    return texts.join(u'|');
}

TEST(InvoiceUnits, EachServiceMonthPrintsOnTheFormOfItsRevision)
{
    // The months come in pairs, the first and last month of a form, so a limit moved by one month
    // fails: 200509 is still RKR00300 and 200510 already RKR00400. RKR01000 is not among these
    // answers; the tests that need it name it themselves.
    const struct {
        int serviceYM;
        const char* unit;
    } cases[] = {{200004, "RKR00300"}, {200509, "RKR00300"}, {200510, "RKR00400"}, {200603, "RKR00400"},
                 {200604, "RKR00500"}, {200703, "RKR00500"}, {200704, "RKR00700"}, {200903, "RKR00700"},
                 {200904, "RKR00800"}, {201412, "RKR00800"}, {201501, "RKR00900"}, {202404, "RKR00900"}};
    for (const auto& c : cases)
        EXPECT_EQ(unitName(careInvoiceUnit(c.serviceYM)), QString::fromLatin1(c.unit)) << c.serviceYM;
}

TEST(InvoiceUnits, AmountsPrintRoundedWithThousandsSeparators)
{
    // Blank text stays blank and is not turned into 0, so an empty cell differs from a counted
    // zero. The half in 12.5 goes up to 13, and 2147483648 lies one past the 32-bit signed range,
    // so the amount can't pass through such an integer.
    const struct {
        const char* stored;
        const char* printed;
    } cases[] = {{"1234567", "1,234,567"}, {"", ""}, {"  ", ""}, {"0", "0"}, {"999", "999"}, {"1000", "1,000"},
                 {"12.5", "13"}, {"-4500", "-4,500"}, {"2147483648", "2,147,483,648"}};
    for (const auto& c : cases)
        EXPECT_EQ(invoiceAmount(QString::fromUtf8(c.stored)), QString::fromUtf8(c.printed)) << c.stored;
}

TEST(InvoiceUnits, EachLayoutHasTheCellsOfItsForm)
{
    // part: 0 insurance services, 1 care plan, 2 total, 3/4 law 12, 5 law 10, 6 law 11, 7 law 21,
    // 8 law 15, 9 law 19, 10 law 51, 11 law 56, 12 law 57, 13 law 81, 14 law 86, 15 law 87,
    // 16 law 88, 17 law 66, 18 law 58, 19 law 25, 20 law 54, 21 the public total.
    const struct {
        // The claim month belongs to the key because the unit alone doesn't settle a cell: part 19
        // of RKR00700 has none for 200803 and has one for 200804.
        InvoiceUnit unit;
        int part;
        int figure;
        int claimYM;
        // When this is false, the zeros given for right and top are fillers and are not compared.
        bool printed;
        // Figures are right-aligned, so a place is given by the right edge where the text ends and
        // the top of its line, not by a left corner.
        qreal right;
        qreal top;
    } cases[] = {
        {InvoiceUnit::RKR00300, 0, 0, 200105, true, 163, 440},
        {InvoiceUnit::RKR00300, 1, 3, 200105, true, 321, 492},   // the care-plan row's own column
        {InvoiceUnit::RKR00300, 0, 3, 200105, true, 324, 440},
        {InvoiceUnit::RKR00300, 1, 5, 200105, false, 0, 0},      // the care plan has no user charge
        {InvoiceUnit::RKR00300, 2, 7, 200105, true, 522, 542},
        {InvoiceUnit::RKR00300, 11, 8, 200105, true, 578, 942},  // law 56 with meals
        {InvoiceUnit::RKR00300, 5, 8, 200105, false, 0, 0},      // law 10 without
        {InvoiceUnit::RKR00300, 21, 10, 200105, true, 692, 1039},
        {InvoiceUnit::RKR00300, 21, 7, 200105, true, 522, 1039},
        {InvoiceUnit::RKR00300, 14, 0, 200105, false, 0, 0},     // no law 86 yet
        {InvoiceUnit::RKR00400, 0, 7, 200605, false, 0, 0},      // no days column from 2005-10
        {InvoiceUnit::RKR00400, 3, 10, 200605, true, 746, 594},
        {InvoiceUnit::RKR00400, 8, 10, 200605, false, 0, 0},     // law 15 prints no meals any more
        {InvoiceUnit::RKR00400, 21, 8, 200605, false, 0, 0},
        {InvoiceUnit::RKR00400, 21, 10, 200605, true, 746, 1042},
        {InvoiceUnit::RKR00500, 18, 4, 200705, true, 478, 1024},
        {InvoiceUnit::RKR00700, 19, 4, 200803, false, 0, 0},     // law 25 before April 2008's claims
        {InvoiceUnit::RKR00700, 19, 4, 200804, true, 478, 1024},
        {InvoiceUnit::RKR00700, 19, 10, 200804, true, 746, 1024},
        {InvoiceUnit::RKR00700, 6, 0, 200804, false, 0, 0},      // no law 11 from 2007-04
        {InvoiceUnit::RKR00800, 12, 4, 201005, false, 0, 0},     // no law 57 from 2009-04
        {InvoiceUnit::RKR00800, 13, 4, 201005, true, 478, 811},
        {InvoiceUnit::RKR00900, 20, 4, 202405, true, 478, 781},  // law 54 from 2015
        {InvoiceUnit::RKR00900, 10, 2, 202405, true, 398, 811},
        {InvoiceUnit::RKR01000, 0, 5, 202405, true, 743, 458},
        {InvoiceUnit::RKR01000, 0, 6, 202405, false, 0, 0},      // the programme has no meal columns
        {InvoiceUnit::RKR01000, 5, 4, 202405, false, 0, 0},      // nor a row of law 10
        {InvoiceUnit::RKR01000, 19, 4, 202405, true, 556, 749},
        {InvoiceUnit::RKR01000, 21, 4, 202405, true, 556, 778},
        {InvoiceUnit::RKR01000, 21, 10, 202405, false, 0, 0},
    };
    // The checks are EXPECT and carry a label of unit, part and figure, so one run lists each
    // wrong cell instead of stopping at the first.
    for (const auto& c : cases) {
        const FigurePlace place = figurePlace(c.unit, c.part, c.figure, c.claimYM);
        const std::string label = unitName(c.unit).toStdString() + " part " + std::to_string(c.part) + " figure "
                                  + std::to_string(c.figure);
        EXPECT_EQ(place.printed, c.printed) << label;
        if (c.printed) {
            EXPECT_DOUBLE_EQ(place.right, c.right) << label;
            EXPECT_DOUBLE_EQ(place.top, c.top) << label;
        }
    }
}

TEST(InvoiceForms, EveryFigureIsReadBackFromThePdfInItsCell)
{
    const THknRepKaigoKyuhuhiSeikyu invoice = filledInvoice();
    for (const InvoiceUnit unit : kAllUnits) {
        // The same claim month must go to the layout and to figurePlace below, or the two would
        // disagree about the rows that depend on it. With 202405 the law 25 row of RKR00700 is
        // among the cells checked.
        const int claimYM = unit == InvoiceUnit::RKR00300 ? 200105 : 202405;
        const auto words = writtenWords(layOutInvoice(unit, invoice, options(claimYM)));
        // Counts the cells that were really compared. Without the check after the loops, a
        // figurePlace that answered "not printed" for everything would pass on a form that draws
        // no figures.
        int placed = 0;
        for (int part = 0; part <= kTotal; ++part)
            for (int figure = 0; figure < 12; ++figure) {
                const FigurePlace place = figurePlace(unit, part, figure, claimYM);
                const QString expected = place.printed ? invoiceAmount(QString::number(10000 + part * 100 + figure))
                                                       : QString();
                // An absent figure is searched on the whole page rather than in one rectangle,
                // because it has no place to look at. That works only because each cell's value is
                // unique in the invoice.
                if (!place.printed) {
                    // Nothing of a figure the form has no cell for is anywhere on the page.
                    for (const auto& word : words)
                        ASSERT_NE(word.text, invoiceAmount(QString::number(10000 + part * 100 + figure)))
                            << unitName(unit).toStdString() << " part " << part << " figure " << figure;
                    continue;
                }
                ++placed;
                // Right-aligned: the text ends at the place, in the row's line.
                const QRectF cell(place.right - 60, place.top - 2, 62, 14);
                // The rectangle reaches from 60 left of the right edge to 2 beyond it, and from 2
                // above the top down 14. For part 0, figure 0 of RKR00300, placed at 163 and 440,
                // it covers x 103 to 165 and y 438 to 452 and must hold "10,000" alone. Any second
                // word caught in it, such as a figure of a neighbouring cell, fails the comparison
                // too.
                EXPECT_EQ(wordsIn(words, cell), expected)
                    << unitName(unit).toStdString() << " part " << part << " figure " << figure;
            }
        EXPECT_GT(placed, 20) << unitName(unit).toStdString();
    }
}

TEST(InvoiceForms, TheHeaderAndTheOfficeBlockStandInTheirBoxes)
{
    THknRepKaigoKyuhuhiSeikyu invoice = filledInvoice();
    InvoiceOptions o = options();
    // The layout receives the caption ready made, code and name together; it is the print entry
    // that builds it from a service kind.
    o.serviceKind = QStringLiteral("11: 訪問介護");
    // These two forms share the places of the office block and the service month, and differ in
    // where the issue date stands. One set of rectangles serves both, with the date's shifted by
    // the programme flag.
    for (const InvoiceUnit unit : {InvoiceUnit::RKR00900, InvoiceUnit::RKR01000}) {
        const auto words = writtenWords(layOutInvoice(unit, invoice, o));
        const bool programme = unit == InvoiceUnit::RKR01000;
        EXPECT_EQ(wordsIn(words, QRectF(100, 76, 50, 22)), QStringLiteral("6"));         // era year, last box at 130
        // The service month is printed as stored, "04", while the issue month below comes from a
        // date and is printed without a leading zero, "5".
        EXPECT_EQ(wordsIn(words, QRectF(190, 76, 50, 22)), QStringLiteral("04"));
        EXPECT_EQ(wordsIn(words, QRectF(44, 76, 50, 22)), QStringLiteral("令和"));
        // Issued 2024-05-10: 令和 6, 5, 10.
        // The last box of each ends at 210, 280, 350 (273, 320, 361 on the programme's form).
        const qreal y = programme ? 222 : 232;
        // The search is just 14 wide, so it covers the last digit box and little else. On RKR00900
        // it runs from 200 to 214 around the box that ends at 210.
        EXPECT_EQ(wordsIn(words, QRectF(programme ? 268 : 200, y, 14, 20)), QStringLiteral("6"));
        EXPECT_EQ(wordsIn(words, QRectF(programme ? 315 : 270, y, 14, 20)), QStringLiteral("5"));
        // A day of two digits fills two boxes, so this rectangle is wider than those of the year
        // and month.
        EXPECT_EQ(wordsIn(words, QRectF(programme ? 344 : 318, y, programme ? 30 : 42, 20)), QStringLiteral("10"));
        EXPECT_EQ(wordsIn(words, QRectF(470, 134, 280, 22)), QStringLiteral("1370000007"));
        EXPECT_EQ(wordsIn(words, QRectF(520, 170, 230, 22)), QStringLiteral("ケアセンター本店"));
        EXPECT_EQ(wordsIn(words, QRectF(560, 200, 140, 22)), QStringLiteral("1000001"));
        EXPECT_EQ(wordsIn(words, QRectF(520, 230, 230, 20)), QStringLiteral("東京都千代田区千代田"));
        EXPECT_EQ(wordsIn(words, QRectF(520, 256, 230, 20)), QStringLiteral("一丁目２番"));
        EXPECT_EQ(wordsIn(words, QRectF(520, 296, 230, 20)), QStringLiteral("03-1111-2222"));
        // The caption contains a space and its words are read from the PDF separately, so spaces
        // are dropped before comparing.
        EXPECT_EQ(wordsIn(words, QRectF(396, 106, 150, 20)).remove(u' '), QStringLiteral("11:訪問介護"));
    }
    // A whole-office invoice leaves the service kind's place empty.
    const auto words = writtenWords(layOutInvoice(InvoiceUnit::RKR00900, invoice, options()));
    EXPECT_EQ(wordsIn(words, QRectF(396, 106, 24, 16)), QString());
}

TEST(InvoiceForms, LongOfficeTextsTakeTwoLinesSplitByBytes)
{
    // U+30A2 counts as two bytes, so 24 of them reach exactly the 48 bytes that still fit on one
    // line.
    const QString kana48 = QString(24, QChar(0x30A2));  // 48 bytes
    const struct {
        QString name;
        // Two entries mean the two-line layout was chosen, even where the second is empty: 49
        // bytes no longer fit on one line, yet they end before the 54 bytes of a first line are
        // used up.
        QStringList lines;
    } cases[] = {
        {kana48, {kana48}},
        {kana48 + QStringLiteral("a"), {kana48 + QStringLiteral("a"), QString()}},
        {QString(27, QChar(0x30A2)), {QString(27, QChar(0x30A2)), QString()}},  // 54 bytes, two lines, the second empty
        {QString(27, QChar(0x30A2)) + QStringLiteral("X"), {QString(27, QChar(0x30A2)), QStringLiteral("X")}},
        // Byte 54 starts a double-byte character: the first line ends after byte 53.
        {QStringLiteral("a") + QString(27, QChar(0x30A2)),
         {QStringLiteral("a") + QString(26, QChar(0x30A2)), QString(QChar(0x30A2))}},
    };
    for (const auto& c : cases) {
        THknRepKaigoKyuhuhiSeikyu invoice = filledInvoice();
        invoice.Jigyosya.Name = c.name;
        const report::Document document = layOutInvoice(InvoiceUnit::RKR00800, invoice, options());
        QStringList lines;
        qreal firstTop = -1;
        // Both lines of the name are drawn under the same item name, so the order of the items is
        // the order of the lines.
        for (const report::PageItem* item : document.pages.front().itemsNamed(QStringLiteral("officeName"))) {
            lines << item->lines.join(QString());
            if (firstTop < 0)
                firstTop = item->rect.top();
        }
        // An empty second line draws nothing.
        QStringList expected = c.lines;
        // The expectation keeps the empty second line to mark the two-line case, but no item
        // exists for it, so it has to go before the lists are compared.
        expected.removeAll(QString());
        EXPECT_EQ(lines, expected) << c.name.toStdString();
        // The smaller font is what tells the two layouts apart when the second line is empty: 48
        // and 49 bytes both give a single item, but the 49-byte name must be set below 6.5 points.
        if (c.lines.size() == 2) {
            EXPECT_LT(document.pages.front().itemsNamed(QStringLiteral("officeName")).front()->font.pointSizeF(), 6.5);
        }
    }
}

TEST(InvoiceForms, TheFederationsHeadingsAndThePrintModesMarks)
{
    const THknRepKaigoKyuhuhiSeikyu invoice = filledInvoice();
    const struct {
        InvoiceUnit unit;
        // The office's prefecture, with 0 for none given. Prefecture 13 gets the same heading as
        // 0, while 15 and 25 bring headings of their own, and the programme's form answers them
        // differently from RKR00900.
        int prefecture;
        const char* present;
        const char* absent;
    } headings[] = {
        {InvoiceUnit::RKR00900, 0, "様式第一", "(7111)"},     {InvoiceUnit::RKR00900, 13, "様式第一", "(7111)"},
        {InvoiceUnit::RKR00900, 15, "(7111)", "7111"},        {InvoiceUnit::RKR00900, 25, "7111", "(7111)"},
        {InvoiceUnit::RKR00300, 1, "様式第一（一）", "(7111)"}, {InvoiceUnit::RKR00400, 15, "様式第1(1)", "様式第一（一）"},
        {InvoiceUnit::RKR01000, 15, "(7113)", "(7111)"},      {InvoiceUnit::RKR01000, 25, "様式第一の二", "7111"},
    };
    for (const auto& h : headings) {
        InvoiceOptions o = options(h.unit == InvoiceUnit::RKR00300 ? 200105 : 202405);
        o.prefecture = h.prefecture;
        const QStringList texts = layOutInvoice(h.unit, invoice, o).pages.front().texts();
        // QStringList::contains compares whole texts, not parts of them. That is why "7111" can be
        // demanded absent on a page that shows "(7111)", and the other way round.
        EXPECT_TRUE(texts.contains(QString::fromUtf8(h.present))) << unitName(h.unit).toStdString() << h.prefecture;
        EXPECT_FALSE(texts.contains(QString::fromUtf8(h.absent))) << unitName(h.unit).toStdString() << h.prefecture;
    }
    const struct {
        int mode;
        // The modes go in pairs: 2 and 3 carry the monitor mark, 4 and 5 the trial mark, 0 and 1
        // neither. Both marks are checked for each mode, so a page with the wrong one or with both
        // fails.
        bool monitor;
        bool trial;
    } modes[] = {{0, false, false}, {1, false, false}, {2, true, false}, {3, true, false}, {4, false, true}, {5, false, true}};
    for (const auto& m : modes) {
        InvoiceOptions o = options();
        o.printMode = m.mode;
        const QStringList texts = layOutInvoice(InvoiceUnit::RKR00900, invoice, o).pages.front().texts();
        EXPECT_EQ(texts.contains(QStringLiteral("モニタ印刷")), m.monitor) << m.mode;
        EXPECT_EQ(texts.contains(QStringLiteral("試算用")), m.trial) << m.mode;
    }
}

TEST(InvoiceForms, TheRowOfLaw25ComesWithAprilTwoThousandEightsClaims)
{
    const THknRepKaigoKyuhuhiSeikyu invoice = filledInvoice();
    // 10000 + 19 * 100 + 4 is 11904, printed as "11,904". As no other cell holds this value,
    // finding it on the page means the law 25 row was drawn.
    const QString law25Amount = invoiceAmount(QString::number(10000 + 19 * 100 + 4));
    // Form and invoice are the same in both rounds and just the claim month changes, so the
    // difference can come from nothing else.
    for (const int claimYM : {200803, 200804}) {
        const report::Document document = layOutInvoice(InvoiceUnit::RKR00700, invoice, options(claimYM));
        const QStringList texts = document.pages.front().texts();
        const bool shown = claimYM >= 200804;
        EXPECT_EQ(texts.contains(QStringLiteral("中国残留邦人等")), shown) << claimYM;
        EXPECT_EQ(texts.contains(law25Amount), shown) << claimYM;
        // The other public rows print either way.
        EXPECT_TRUE(texts.contains(QStringLiteral("被爆者助成"))) << claimYM;
    }
}

TEST(InvoiceForms, AnEmptyMonthPrintsItsTotalsAsZero)
{
    // The other figures stay blank. Set are the count and insurance claim of the total row, part
    // 2, and the public claim of the last row, as a month without claims would store them.
    THknRepKaigoKyuhuhiSeikyu invoice;
    invoice.Hiyo[2].ServiceKensu = QStringLiteral("0");
    invoice.Hiyo[2].ServiceHokenSeikyu = QStringLiteral("0");
    invoice.Hiyo[static_cast<std::size_t>(kTotal)].ServiceKohiSeikyu = QStringLiteral("0");
    const report::Document document = layOutInvoice(InvoiceUnit::RKR00900, invoice, options());
    EXPECT_EQ(drawn(document, QStringLiteral("figure2_0")), QStringLiteral("0"));
    EXPECT_EQ(drawn(document, QStringLiteral("figure2_3")), QStringLiteral("0"));
    EXPECT_EQ(drawn(document, QStringLiteral("figure21_4")), QStringLiteral("0"));
    // A row that was never filled stays empty on the page; a zero appears only where "0" was
    // stored.
    EXPECT_EQ(drawn(document, QStringLiteral("figure0_0")), QString());
    EXPECT_EQ(document.pageCount(), 1);
}

TEST(InvoiceForms, EachLayoutRendersForALook)
{
    const THknRepKaigoKyuhuhiSeikyu invoice = filledInvoice();
    for (const InvoiceUnit unit : kAllUnits) {
        const report::Document document =
            layOutInvoice(unit, invoice, options(unit == InvoiceUnit::RKR00300 ? 200105 : 202405));
        // The form's rules and values are drawn, not a blank sheet.
        EXPECT_GT(testing::darkDotsOfShot(document, QStringLiteral("invoices"), unitName(unit)), 2000)
            << unitName(unit).toStdString();
    }
}

} // namespace
} // namespace claimdocuments
