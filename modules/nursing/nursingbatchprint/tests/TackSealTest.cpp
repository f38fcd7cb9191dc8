// Address labels: the places of a print by output unit and start position, the
// addressee's honorific, the labels made for ticked physicians from their institutions,
// and the sheets printed to PDF on the format's custom paper, read back.

#include "modules/nursing/nursingbatchprint/TackSeal.h"
#include "modules/nursing/nursingbatchprint/ZLPrintSyujiiListViewA.h"
#include "modules/nursing/nursingbatchprint/tests/BatchPrintFixture.h"

#include "framework/business/commonmasters/ZBIryouKikan.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/testing/QtPrinters.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace batchprinttest;

// Sheet shared by the tests below: 6 rows in 2 columns give 12 labels a sheet. The labels fit the
// custom paper: across, 18.6 + 2 * 86.4 = 191.4 of 210; down, 21.5 + 6 * 42.3 = 275.3 of 297.
TackSheetLayout sheetOf2x6()
{
    TackSheetLayout yosiki;
    yosiki.Gyosu = 6;
    yosiki.Retusu = 2;
    yosiki.Width = 86.4;
    yosiki.Height = 42.3;
    yosiki.LeftMargin = 18.6;
    yosiki.TopMargin = 21.5;
    yosiki.CenterMargin = 0;
    yosiki.PaperSize = QStringLiteral("256");
    yosiki.CstmHaba = 210;
    yosiki.CstmNagasa = 297;
    return yosiki;
}

// Type "1" gives an entry one place and type "2" gives it all 12 places of a sheet. Places in
// front of the start position come back as null pointers, so the list index is itself the position
// on the sheet.
TEST(TackSealPlaces, EntriesStartAtTheStartPositionOnceOrAWholeSheetEach)
{
    TZXTackSeal a, b, c;
    const std::vector<const TZXTackSeal*> entries{&a, &b, &c};
    struct Case {
        const char* type;
        int start;
        int empty;       // empty places in front
        int copies;      // places of each entry
    };
    // A start of 12 lies past the last label (0 to 11) and -1 before the first; both count as no
    // offset, so nothing is left empty in front.
    for (const Case& k : {Case{"1", 0, 0, 1}, Case{"1", 7, 7, 1}, Case{"1", 11, 11, 1}, Case{"1", 12, 0, 1},
                          Case{"2", 0, 0, 12}, Case{"2", 5, 5, 12}, Case{"2", -1, 0, 12}}) {
        SCOPED_TRACE(std::string(k.type) + " " + std::to_string(k.start));
        const auto places = fTackSealPlaces(entries, QString::fromUtf8(k.type), k.start, sheetOf2x6());
        // Asserted, not just expected, because the loop below picks its entry from the place
        // index: type "2" from start 5 must give 5 + 3 * 12 = 41 places, and a longer list would
        // index past the three entries.
        ASSERT_EQ(places.size(), static_cast<size_t>(k.empty + 3 * k.copies));
        for (int place = 0; place < static_cast<int>(places.size()); ++place) {
            // Whole-number division maps a run of places to one entry: with 5 empty and 12 copies,
            // place 16 gives 11 / 12 = 0 (a) and place 17 gives 12 / 12 = 1 (b).
            const TZXTackSeal* expected = place < k.empty ? nullptr : entries[(place - k.empty) / k.copies];
            EXPECT_EQ(places[place], expected) << place;
        }
    }
    // Start 7 on 6 labels a column: the first entry prints in the second column, second row.
    EXPECT_EQ(7 / sheetOf2x6().Gyosu, 1);
    // Places run down a column before moving right, so the quotient by Gyosu is the column and the
    // remainder the row, both from 0.
    EXPECT_EQ(7 % sheetOf2x6().Gyosu, 1);
}

// The addressee wraps 50 report pixels (13.23 mm) short of the label's right edge, and runs
// from its place down to the label's bottom.
TEST(TackSealBoxes, TheAddresseeWrapsFiftyReportPixelsShortOfTheLabelsEdge)
{
    TackSheetLayout sheet = sheetOf2x6();
    sheet.Width = 86.4;
    sheet.Height = 42.3;
    TackItemPlace item;
    item.Left = 8;
    item.Top = 22;
    const QRectF addressee = fTackFieldBox(sheet, item, true);
    EXPECT_DOUBLE_EQ(addressee.left(), 8);
    EXPECT_DOUBLE_EQ(addressee.top(), 22);
    // Report pixels are 96 to the inch of 25.4 mm, so the width is 86.4 - 8 - 13.23, about 65.17
    // mm. The tolerance absorbs rounding of the division.
    EXPECT_NEAR(addressee.width(), 86.4 - 8 - 50 * 25.4 / 96, 1e-9);
    EXPECT_NEAR(addressee.height(), 42.3 - 22, 1e-9);
}

// The honorific follows the name's last line after a full-width space. The print's lines count
// only when the entry has none of its own; with several, the first stands beside the name and the
// others go on lines below it. With neither, 様 is used.
TEST(TackSealText, TheEntrysHonorificComesFirstThenThePrintsThenSama)
{
    struct Case {
        const char* keisyo;
        QStringList lines;
        const char* text;
    };
    for (const Case& c : {Case{"先生", {QStringLiteral("殿")}, "東病院\r\n　山本 一　先生"},
                          Case{"", {QStringLiteral("殿")}, "東病院\r\n　山本 一　殿"},
                          Case{"", {QStringLiteral("御中"), QStringLiteral("様")}, "東病院\r\n　山本 一　御中\r\n様"},
                          Case{"", {}, "東病院\r\n　山本 一　様"}}) {
        SCOPED_TRACE(c.text);
        TZXTackSeal entry;
        entry.Atena->SetText(QStringLiteral("東病院\r\n　山本 一"));
        entry.AtenaKeisyo->SetText(QString::fromUtf8(c.keisyo));
        EXPECT_EQ(fAtenaText(entry, c.lines), QString::fromUtf8(c.text));
    }
}

// The cases run against each database engine the suite is instantiated with, because the labels
// start from rows read through SQL.
class TackSealTest : public zxtest::OnEngines<BatchPrintHost> {};

TEST_P(TackSealTest, TickedPhysiciansGetTheirInstitutionsAddressAndPrintOnTheSheetFromTheStartPosition)
{
    // 宛先区分 '1' addresses the physician by name with 先生, and '2' below addresses the department in
    // 部署名 with 御中. One institution of each kind covers both forms of addressee.
    host.run(QStringLiteral("update BASIC.医療機関マスタ set 宛先区分 = '1', 郵便番号 = '812-0011', 住所１ = '福岡市博多区博多駅前', "
                            "住所２ = '一丁目1番' where 医療機関ＣＤ = 10"));
    host.run(QStringLiteral("update BASIC.医療機関マスタ set 宛先区分 = '2', 部署名 = '地域連携室', 郵便番号 = '810-0001', "
                            "住所１ = '福岡市中央区天神' where 医療機関ＣＤ = 20"));
    plan(1, 1, 202404, 10, false);
    plan(2, 1, 202404, 20, false);
    plan(3, 1, 202404, 0, false);
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓) values ('0000000009', '姓9')"));
    TZLPrintSyujiiListView view;
    TZXOpenKey& key = *view.ZXOpenKey();
    // The office and month in the key choose the rows the list reads, so they are set before
    // LoadFromDB.
    key.ZXKikanID()->SetKikanID(500);
    key.ZXKikanID()->SetJigyosyoCD(50);
    key.ZXMonthDate()->SetDate(ymd(2024, 4, 1));
    ASSERT_TRUE(view.LoadFromDB());
    // Asserted because Syujii(0) and Syujii(1) are taken from the list further down.
    ASSERT_EQ(view.PrintSyujiiList->Count(), 2); // recipient 3 no longer uses the office
    TZBIryouKikanListView institutions;
    ASSERT_TRUE(institutions.LoadFromDB());

    // An unknown institution gives an empty label.
    TZLPrintSyujii unknown;
    // 99 is neither of the two institution codes set up above, yet the entry must still yield a
    // label, so that labels stay in step with the physicians passed in.
    unknown.IryouKikanCD->SetNumber(99);
    const auto labels = fMakeTackSealList({view.Syujii(0), view.Syujii(1), &unknown}, institutions);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0]->Atena->Text(), QStringLiteral("東病院\r\n　医師10 一"));
    EXPECT_EQ(labels[0]->AtenaKeisyo->Text(), QStringLiteral("先生"));
    EXPECT_EQ(labels[0]->Address->Address1(), QStringLiteral("福岡市博多区博多駅前"));
    EXPECT_EQ(labels[1]->Atena->Text(), QStringLiteral("西医院\r\n　地域連携室"));
    EXPECT_EQ(labels[1]->AtenaKeisyo->Text(), QStringLiteral("御中"));
    EXPECT_TRUE(labels[2]->Atena->Text().isEmpty());

    // This entry has no honorific and the print below is given no lines, so the sheet must show
    // the fallback 様.
    TZXTackSeal own;
    own.Atena->SetText(QStringLiteral("山田 花子"));
    // The folder and its PDF go when this object is destroyed, so it has to live until the text
    // has been read back.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("labels.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The places hold bare pointers: labels and own must outlive the print. Start 7 plus three
    // entries makes 10 places.
    const auto places = fTackSealPlaces({labels[0].get(), labels[1].get(), &own}, QStringLiteral("1"), 7, sheetOf2x6());
    ASSERT_TRUE(pPrintTackSeals(places, sheetOf2x6(), {}, printer));
    // The PDF's text as read, its compatibility characters folded and blanks collapsed.
    const QString raw = office::testing::pdfText(pdf);
    const QString text = raw.normalized(QString::NormalizationForm_KC).simplified();
    for (const QString& expected : {QStringLiteral("〒812-0011"), QStringLiteral("福岡市博多区博多駅前"), QStringLiteral("一丁目1番"),
                                    QStringLiteral("東病院"), QStringLiteral("医師10 一　先生"), QStringLiteral("地域連携室　御中"),
                                    QStringLiteral("山田 花子　様")})
        EXPECT_TRUE(text.contains(expected.normalized(QString::NormalizationForm_KC).simplified()))
            << expected.toStdString() << "\n" << text.toStdString();
    // Ten places on twelve a sheet: one page.
    EXPECT_EQ(raw.count(QChar(u'\f')), 1) << raw.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, TackSealTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
