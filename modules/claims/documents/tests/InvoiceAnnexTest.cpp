// The invoice annex: the options circled for each service kind's stored conditions, each
// circle over the number of its own option caption, the month and office number in their
// boxes, and the print entry on both engines.

#include "ClaimEngineTest.h"
#include "DocumentTestSupport.h"
#include "FormTestSupport.h"

#include "modules/claims/documents/InvoiceAnnex.h"
#include "platform/report/Output.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace claimdocuments {
namespace {

using statementforms::testing::pdfWords;
using statementforms::testing::wordsIn;

// The annex owns the line, and the reference leads to the object on the heap. It therefore stays
// good when further lines are added and the vector moves its pointers, but not beyond the life of
// the annex.
THknRepTeikyoServiceBetuMeisai& addLine(THknRepKaigoKyuhuhiSeikyuBessi& annex, const char* kind)
{
    auto line = std::make_unique<THknRepTeikyoServiceBetuMeisai>();
    line->ServiceSyurui = QString::fromLatin1(kind);
    annex.Lines.push_back(std::move(line));
    return *annex.Lines.back();
}

// Looks at the page's own items and not at the background, so shapes belonging to the static form
// are not counted as circles. The names keep the drawing order.
QStringList circlesDrawn(const report::Document& document)
{
    QStringList names;
    for (const report::PageItem& item : document.pages.front().items)
        if (item.kind == report::ItemKind::Shape)
            names << item.name;
    return names;
}

// The caption of the static form under the middle of a circle.
QString captionUnder(const report::Document& document, const QRectF& circle)
{
    // Goes by the centre of the circle, because its edge may reach over neighbouring captions.
    // Where no label lies under the centre the result is empty, which fails the comparison with
    // any expected caption.
    for (const report::PageItem& item : *document.pages.front().background)
        if (item.kind == report::ItemKind::Label && item.rect.contains(circle.center()))
            return item.lines.join(QString());
    return {};
}

// A mark's name ends in the stored value: k13.item2.2 is option 2 of the second item of kind 13. A
// case lists its marks in full and in order, so an extra circle fails it just as a missing one
// does.
TEST(InvoiceAnnex, EachKindsStoredConditionsCircleTheirOptions)
{
    const struct {
        const char* name;
        std::function<void(THknRepKaigoKyuhuhiSeikyuBessi&)> fill;
        QStringList marks;
    } cases[] = {
        {"visiting nurse of a hospital",
         [](THknRepKaigoKyuhuhiSeikyuBessi& a) {
             // The three conditions fill items 1 to 3 of kind 13 in turn: special area 1, urgent
             // visits 2 and special management 2.
             auto& l = addLine(a, "13");
             l.SisetuKbn = QStringLiteral("2");
             l.GaitoTaisei.TokubetuTiiki = QStringLiteral("1");
             l.GaitoTaisei.KinkyuHomonKango = QStringLiteral("2");
             l.GaitoTaisei.TokubetuKanri = QStringLiteral("2");
         },
         {"kind13", "k13.facility.2", "k13.item1.1", "k13.item2.2", "k13.item3.2"}},
        {"short stay of facility class 5",
         [](THknRepKaigoKyuhuhiSeikyuBessi& a) {
             // For kind 23 the facility class decides which block is marked, hence the c5 in the
             // names. Night duty 6 is item 1 of this block, while in class 1, tested further down,
             // the same field is item 3.
             auto& l = addLine(a, "23");
             l.SisetuKbn = QStringLiteral("5");
             l.JininHaiti = QStringLiteral("2");
             l.GaitoTaisei.YakanKinmu = QStringLiteral("6");
             l.GaitoTaisei.Sogei = QStringLiteral("1");
         },
         {"kind23", "k23.facility.5", "k23.c5.staffing.2", "k23.c5.item1.6", "k23.c5.item2.1"}},
        {"short stay of facility class 2 has two staffing classes",
         [](THknRepKaigoKyuhuhiSeikyuBessi& a) {
             // Staffing 3 lies beyond the two classes of this block and gets no circle, while the
             // shortage value 3 is within its item's range and does.
             auto& l = addLine(a, "23");
             l.SisetuKbn = QStringLiteral("2");
             l.JininHaiti = QStringLiteral("3");
             l.GaitoTaisei.KijunFusoku = QStringLiteral("3");
         },
         {"kind23", "k23.facility.2", "k23.c2.item1.3"}},
        {"two facilities share the meal block",
         [](THknRepKaigoKyuhuhiSeikyuBessi& a) {
             // Each line marks its own kind in the common block and its own meal option, so the
             // second facility adds to the first one's circles and does not replace them.
             addLine(a, "51").GaitoTaisei.SyokujiKanri = QStringLiteral("1");
             addLine(a, "53").GaitoTaisei.SyokujiKanri = QStringLiteral("3");
         },
         {"kind51", "common.kind51", "common.meal.1", "kind53", "common.kind53", "common.meal.3"}},
        {"blank, non-numeric and out-of-range values circle nothing",
         [](THknRepKaigoKyuhuhiSeikyuBessi& a) {
             // The four values stand for text, nothing, one past the last option and one before
             // the first. The kind itself is still circled, as it depends on none of them.
             auto& l = addLine(a, "15");
             l.SisetuKbn = QStringLiteral("x");
             l.GaitoTaisei.KinoKunren = QString();
             l.GaitoTaisei.Sogei = QStringLiteral("3");
             l.GaitoTaisei.Nyuyoku = QStringLiteral("0");
         },
         {"kind15"}},
        {"the health facility's classes are not marked",
         [](THknRepKaigoKyuhuhiSeikyuBessi& a) {
             // The facility class 1 is stored but gives no k52.facility mark. The kind is circled
             // in the common block too, although no meal value is set.
             auto& l = addLine(a, "52");
             l.SisetuKbn = QStringLiteral("1");
             l.JininHaiti = QStringLiteral("2");
             l.GaitoTaisei.TihoSenmon = QStringLiteral("2");
         },
         {"kind52", "k52.staffing.2", "k52.item2.2", "common.kind52"}},
        {"the office's kind and area; a kind outside the form marks nothing",
         [](THknRepKaigoKyuhuhiSeikyuBessi& a) {
             // The office's kind and area belong to the annex and not to a line, so they are
             // marked even when its one line has a kind the form does not know.
             a.JigyosyoKbn = QStringLiteral("2");
             a.TiikiKbn = QStringLiteral("5");
             addLine(a, "99").SisetuKbn = QStringLiteral("1");
         },
         {"office.2", "area.5"}},
    };
    for (const auto& c : cases) {
        THknRepKaigoKyuhuhiSeikyuBessi annex;
        c.fill(annex);
        EXPECT_EQ(annexMarks(annex), c.marks) << c.name;
        // Every mark is drawn, as a circle over the number of its own option.
        const report::Document document = layOutInvoiceAnnex(annex, {});
        // Layout must draw the marks of annexMarks one for one and in the same order. A mark
        // without a place on the form would be missing here.
        EXPECT_EQ(circlesDrawn(document), c.marks) << c.name;
    }
}

// The test before compares names alone, so a circle could have the right name in the wrong place.
// This one checks the position, through the caption printed under it.
TEST(InvoiceAnnex, EveryCircleSitsOverTheNumberOfItsOption)
{
    THknRepKaigoKyuhuhiSeikyuBessi annex;
    annex.JigyosyoKbn = QStringLiteral("1");
    annex.TiikiKbn = QStringLiteral("3");
    auto& nurse = addLine(annex, "13");
    nurse.SisetuKbn = QStringLiteral("2");
    nurse.GaitoTaisei.TokubetuKanri = QStringLiteral("2");
    auto& stay = addLine(annex, "23");
    // Class 1 has at least four staffing options, so 4 is circled here, where class 2 above
    // already turned down 3.
    stay.SisetuKbn = QStringLiteral("1");
    stay.JininHaiti = QStringLiteral("4");
    stay.GaitoTaisei.IsiHaiti = QStringLiteral("2");
    stay.GaitoTaisei.YakanKinmu = QStringLiteral("5");
    addLine(annex, "51").GaitoTaisei.SyokujiKanri = QStringLiteral("2");
    const report::Document document = layOutInvoiceAnnex(annex, {});
    const struct {
        const char* mark;
        const char* caption;
    } cases[] = {{"office.1", "１．指定"},
                 {"area.3", "３．甲地"},
                 {"kind13", "13"},
                 {"k13.facility.2", "２．病院又は診療所"},
                 {"k13.item3.2", "２．対応可"},
                 {"k23.facility.1", "１．病院療養型"},
                 {"k23.c1.staffing.4", "４．Ⅳ型"},
                 {"k23.c1.item2.2", "２．医療法施行規則第49条適用"},
                 {"k23.c1.item3.5", "５．加算型Ⅳ"},
                 {"common.kind51", "51"},
                 {"common.meal.2", "２．別表第二注2イ該当"}};
    for (const auto& c : cases) {
        // Exactly one item must bear the mark's name before its place is looked up, since front()
        // needs an item and a second one would go unchecked.
        const auto items = document.pages.front().itemsNamed(QString::fromLatin1(c.mark));
        ASSERT_EQ(items.size(), 1u) << c.mark;
        EXPECT_EQ(captionUnder(document, items.front()->rect), QString::fromUtf8(c.caption)) << c.mark;
    }
}

TEST(InvoiceAnnex, TheMonthAndOfficeNumberStandInTheirBoxes)
{
    THknRepKaigoKyuhuhiSeikyuBessi annex;
    annex.Gengo = QStringLiteral("平成");
    annex.WaYear = QStringLiteral("13");
    annex.Month = QStringLiteral("11");
    annex.JigyosyoNo = QStringLiteral("1370000007");
    addLine(annex, "11").GaitoTaisei.TokubetuTiiki = QStringLiteral("2");
    // The 25 selects the federation whose number, 7121, is looked for below, without brackets
    // round it.
    const report::Document document = layOutInvoiceAnnex(annex, AnnexOptions{25, 1});
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("annex.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const auto words = pdfWords(pdf, 1);
    // The digits stand in separate boxes. With the last at 111 and a pitch of 20 the first is at
    // 91, so the area from 80 to 125 takes in both and nothing of the month, whose area starts at
    // 150.
    EXPECT_EQ(wordsIn(words, QRectF(80, 84, 45, 22)), QStringLiteral("13"));   // last box at 111, pitch 20
    EXPECT_EQ(wordsIn(words, QRectF(150, 84, 44, 22)), QStringLiteral("11"));
    EXPECT_EQ(wordsIn(words, QRectF(550, 84, 210, 22)), QStringLiteral("1370000007"));
    const QStringList texts = document.pages.front().texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("7121")));       // the federation of 25
    EXPECT_FALSE(texts.contains(QStringLiteral("(7121)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("その他該当する体制等")));
    EXPECT_GT(testing::darkDotsOfShot(document, QStringLiteral("invoices"), QStringLiteral("RKR00301")), 2000);
}

class InvoiceAnnexPrint : public claimtest::ClaimEngineTest {
protected:
    void SetUp() override
    {
        // As the base may skip the test, the inserts wait for the IsSkipped check.
        ClaimEngineTest::SetUp();
        if (IsSkipped())
            return;
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
        exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号) values (7, '1370000007')"));
        // Names no columns, so the values must follow the order of the table's columns: claim
        // month, service month, office and so on.
        exec(QStringLiteral("insert into RECEIPT.事業所情報 values (200112, 200111, 7, '1370000007', '本店', '1000001',"
                            " '東京都', '一丁目', '03-1111', 1000)"));
    }
    using Recording = testing::RecordingOutput;
};

// The stored row holds the values of the nurse case above plus office kind 1 and area 3, so the
// same k13 circles must come out when the annex is read from the database.
TEST_P(InvoiceAnnexPrint, TheStoredAnnexIsCircledAndPrinted)
{
    exec(QStringLiteral("insert into RECEIPT.介護給付費請求書別紙 (請求年月, サービス提供年月, 事業所ＣＤ, サービス種類コード,"
                        " 施設等区分, 事業所区分コード, 地域区分, 特別地域加算有無, 緊急訪問看護加算有無, 特別管理体制)"
                        " values (200112, 200111, 7, '13', '2', '1', '3', '1', '2', '2')"));
    Recording output;
    // The two calls differ in the fifth argument alone: 0 sends the annex to the preview and 3 to
    // the printer. The counts of one each show that neither call does both.
    ASSERT_TRUE(pPrintRKR00301(database(), 7, 200112, 200111, 0, 1, output));
    ASSERT_TRUE(pPrintRKR00301(database(), 7, 200112, 200111, 3, 1, output));
    ASSERT_EQ(output.previewed.size(), 1u);
    ASSERT_EQ(output.printed.size(), 1u);
    EXPECT_EQ(circlesDrawn(output.previewed.front()),
              (QStringList{"office.1", "area.3", "kind13", "k13.facility.2", "k13.item1.1", "k13.item2.2", "k13.item3.2"}));
    // The words モニタ印刷 belong to the copy printed with 3 and must not turn up in the preview.
    EXPECT_TRUE(output.printed.front().pages.front().texts().contains(QStringLiteral("モニタ印刷")));
    EXPECT_FALSE(output.previewed.front().pages.front().texts().contains(QStringLiteral("モニタ印刷")));
}

TEST_P(InvoiceAnnexPrint, AFailedReadIsShownAndPrintsNothing)
{
    // The office's own row is still there, so what fails is the read of the annex table, and the
    // one message must name it.
    exec(QStringLiteral("drop table RECEIPT.介護給付費請求書別紙"));
    Recording output;
    EXPECT_FALSE(pPrintRKR00301(database(), 7, 200112, 200111, 1, 1, output));
    EXPECT_TRUE(output.previewed.empty());
    EXPECT_TRUE(output.printed.empty());
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("介護給付費請求書別紙")));
}

// Covers the two print tests, which need a database. The InvoiceAnnex tests build their annex in
// memory and run once.
INSTANTIATE_TEST_SUITE_P(Engines, InvoiceAnnexPrint, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace claimdocuments
