// Stored label formats: a format and its items read back from both tables by position
// and code, the flags as stored ("2" true, anything else false), the list's save
// renumbering positions and codes, a failure at any statement leaving the tables as
// before, the XML file form, and a print through a stored format read back as PDF.

#include "modules/nursing/nursingbatchprint/LabelFormat.h"
#include "modules/nursing/nursingbatchprint/tests/BatchPrintFixture.h"

#include "platform/office/tests/LibreOffice.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace batchprinttest;

// Each test runs against a database holding two seeded formats, and compares what the format
// classes read, save, delete, export or print with rows and texts worked out from that seed. Lists
// are flattened into short strings, so one comparison covers order, codes, positions, grid and
// items together. After a save a test reads back through a fresh object or plain SQL, because the
// object that saved would show its own values even if nothing reached the tables.
class LabelFormatTest : public zxtest::OnEngines<BatchPrintHost> {
protected:
    void SetUp() override
    {
        // A skip raised in the base set-up only ends that function, so it has to be asked for here
        // before the host is used for seeding.
        OnEngines<BatchPrintHost>::SetUp();
        if (IsSkipped())
            return;
        // Format 5 listed second, format 3 first; format 3's items out of code order,
        // with flags of every stored form.
        format(5, "A4 12面", 6, 2, 2, "9");
        // Position 1 belongs to the row inserted second, so a list read in insertion order would
        // come out wrong.
        format(3, "はがき", 1, 1, 1, "256");
        // The flags become bold true, italic false, underline false and strikeout true, since "1"
        // and "x" both count as not set. The colour keeps red in its lowest byte, so 0x0000FF is
        // read back as qRgb(255, 0, 0).
        item(3, "0040", 20.5, 8.25, "IPAexMincho", 16, "2", "1", "x", "2", 0x0000FF);
        // Here the flags give false, true, true, false, the opposite of item 0040 except for the
        // two middle ones that also turn true. The empty strikeout text counts as false like any
        // other text that is not "2".
        item(3, "0010", 3, 5, "", 11, "1", "2", "2", "", 0);
    }

    // The insert names no columns, so the values must stay in the table's column order. The sizes
    // and margins are the same for both formats and differ from each other, which lets a reader
    // that mixes up two columns be noticed.
    void format(int code, const char* name, int rows, int columns, int order, const char* paper)
    {
        host.run(QStringLiteral("insert into BASIC.Mタックシール values (%1, '%2', %3, %4, 86.4, 42.3, 18.6, 21.5, 1, 2, "
                                "0.5, '1', '%5', 100, 148, %6)")
                     .arg(code)
                     .arg(QString::fromUtf8(name))
                     .arg(rows)
                     .arg(columns)
                     .arg(QString::fromUtf8(paper))
                     .arg(order));
    }

    // The four flags go in through one arg call that fills %7 to %10 together, and the colour then
    // takes %11. Texts are placed between quotes as they are, so a text passed here must not hold
    // a quote itself.
    void item(int code, const char* id, double top, double left, const char* font, int size, const char* bold,
              const char* italic, const char* underline, const char* strike, int color)
    {
        host.run(QStringLiteral("insert into BASIC.Mタックシール情報 values (%1, '%2', %3, %4, '%5', %6, '%7', '%8', '%9', "
                                "'%10', %11)")
                     .arg(code)
                     .arg(QString::fromUtf8(id))
                     .arg(top)
                     .arg(left)
                     .arg(QString::fromUtf8(font))
                     .arg(size)
                     .arg(QString::fromUtf8(bold), QString::fromUtf8(italic), QString::fromUtf8(underline),
                          QString::fromUtf8(strike))
                     .arg(color));
    }

    // "code:name:position:rows x columns:items" of every format in list order.
    static QStringList formats(const TZXTackSealYosikiListView& list)
    {
        // Format 3 of the seed gives "3:はがき:1:1x1:0010,0040", while format 5, having no items,
        // ends in a bare colon as "5:A4 12面:2:6x2:".
        QStringList out;
        for (int index = 0; index < list.TackSealYosikiList->Count(); ++index) {
            const TZXTackSealYosiki& yosiki = *list.Yosiki(index);
            QStringList items;
            // The item codes keep the order of the loaded list and are not sorted here, so a wrong
            // read order shows in the comparison.
            for (int i = 0; i < yosiki.TackSealItemList->Count(); ++i)
                items << yosiki.Item(i)->SikibetuCD->Text();
            out << QStringLiteral("%1:%2:%3:%4x%5:%6")
                       .arg(yosiki.YosikiCD->Number())
                       .arg(yosiki.YosikiName->Text())
                       .arg(yosiki.Junni->Number())
                       .arg(yosiki.Gyosu->Number())
                       .arg(yosiki.Retusu->Number())
                       .arg(items.join(QLatin1Char(',')));
        }
        return out;
    }

    // Gives the format rows and the item rows as "formats/items", which is "2/2" straight after
    // the seeding.
    QString tables()
    {
        return host.scalar(QStringLiteral("select count(*) from BASIC.Mタックシール")) + QLatin1Char('/') +
               host.scalar(QStringLiteral("select count(*) from BASIC.Mタックシール情報"));
    }

    // Saves and deletes that touch the tables run several statements, and this puts them into one
    // transaction on the test's database.
    bool inTransaction(const std::function<bool()>& work) { return db::testing::inTransaction(host.database(), work); }
};

TEST_P(LabelFormatTest, AFormatReadsItsRowAndItsItemsInCodeOrderWithTheStoredFlags)
{
    TZXTackSealYosiki yosiki;
    // The code is the key of the load and must be set first; everything checked below comes from
    // the row and its items.
    yosiki.YosikiCD->SetNumber(3);
    ASSERT_TRUE(yosiki.LoadFromDB());
    EXPECT_EQ(yosiki.YosikiCD->Number(), 3);
    EXPECT_EQ(yosiki.YosikiName->Text(), QStringLiteral("はがき"));
    EXPECT_DOUBLE_EQ(yosiki.Width->Value(), 86.4);
    EXPECT_DOUBLE_EQ(yosiki.Height->Value(), 42.3);
    EXPECT_DOUBLE_EQ(yosiki.LeftMargin->Value(), 18.6);
    EXPECT_DOUBLE_EQ(yosiki.TopMargin->Value(), 21.5);
    EXPECT_DOUBLE_EQ(yosiki.RightMargin->Value(), 1);
    EXPECT_DOUBLE_EQ(yosiki.BottomMargin->Value(), 2);
    EXPECT_DOUBLE_EQ(yosiki.CenterMargin->Value(), 0.5);
    EXPECT_EQ(yosiki.PaperSize->Text(), QStringLiteral("256"));
    EXPECT_DOUBLE_EQ(yosiki.CstmHaba->Value(), 100);
    EXPECT_DOUBLE_EQ(yosiki.CstmNagasa->Value(), 148);
    ASSERT_EQ(yosiki.TackSealItemList->Count(), 2);
    // The layout is what printing works with: the items are looked up by code there, no longer by
    // their place in the list.
    const TackSheetLayout layout = yosiki.Layout();
    ASSERT_TRUE(layout.Items.contains(QStringLiteral("0010")));
    ASSERT_TRUE(layout.Items.contains(QStringLiteral("0040")));
    EXPECT_FALSE(layout.Items.contains(QStringLiteral("0050")));
    struct Case {
        const char* code;
        double top, left;
        int size;
        bool bold, italic, underline, strike;
        QRgb color;
    };
    // The expected flags follow the rule that only "2" is true: 0040 was stored as "2", "1", "x",
    // "2" and 0010 as "1", "2", "2" and an empty text.
    for (const Case& c : {Case{"0010", 3, 5, 11, false, true, true, false, qRgb(0, 0, 0)},
                          Case{"0040", 20.5, 8.25, 16, true, false, false, true, qRgb(255, 0, 0)}}) {
        SCOPED_TRACE(c.code);
        const TackItemPlace place = layout.Items.value(QString::fromLatin1(c.code));
        EXPECT_DOUBLE_EQ(place.Top, c.top);
        EXPECT_DOUBLE_EQ(place.Left, c.left);
        EXPECT_EQ(place.FONT_SIZE, c.size);
        EXPECT_EQ(place.FONT_BOLD, c.bold);
        EXPECT_EQ(place.FONT_ITALIC, c.italic);
        EXPECT_EQ(place.FONT_UNDERLINE, c.underline);
        EXPECT_EQ(place.FONT_STRIKEOUT, c.strike);
        EXPECT_EQ(place.FONT_COLOR, c.color);
    }
    // Index 1 is item 0040, although it was inserted first, because the items are read in code
    // order.
    EXPECT_EQ(yosiki.Item(1)->FONT_NAME->Text(), QStringLiteral("IPAexMincho"));
}

TEST_P(LabelFormatTest, TheListReadsByPositionAndItsSaveRenumbersPositionsAndNumbersNewFormats)
{
    // No key is set on the list: it reads every format, each with its items.
    TZXTackSealYosikiListView list;
    ASSERT_TRUE(list.LoadFromDB());
    EXPECT_EQ(formats(list), (QStringList{QStringLiteral("3:はがき:1:1x1:0010,0040"), QStringLiteral("5:A4 12面:2:6x2:")}));

    // The first moved last, a new format with an item added, the flags written back.
    list.TackSealYosikiList->Move(0, 1);
    // The new format is given neither a code nor a position; the save has to supply both.
    auto& added = *zx::zx_cast<TZXTackSealYosiki>(list.TackSealYosikiList->ZXAdd());
    added.YosikiName->SetText(QStringLiteral("新様式"));
    added.Gyosu->SetNumber(8);
    added.Retusu->SetNumber(3);
    auto& place = *zx::zx_cast<TZXTackSealItem>(added.TackSealItemList->ZXAdd());
    place.SikibetuCD->SetText(QStringLiteral("0050"));
    place.FONT_UNDERLINE->SetValue(true);
    // The save takes positions from the order in the list, so after the move format 5 gets
    // position 1, format 3 gets 2 and the new one 3. The codes 3 and 5 stay as they are.
    ASSERT_TRUE(inTransaction([&] { return list.SaveToDB(); }));
    // The highest stored code was 5, so the new format becomes 6, and the object in memory carries
    // that code after the save.
    EXPECT_EQ(added.YosikiCD->Number(), 6);
    // Underline was set and bold was never touched, so the two columns joined read "2" followed by
    // "1": a false flag is written as "1" and not left empty.
    EXPECT_EQ(host.scalar(QStringLiteral("select FONT_UNDERLINE || FONT_BOLD from BASIC.Mタックシール情報 where 様式ＣＤ = 6")),
              QStringLiteral("21"));

    // A second list object shows what was really stored, including the items of the format that
    // only changed its position.
    TZXTackSealYosikiListView again;
    ASSERT_TRUE(again.LoadFromDB());
    EXPECT_EQ(formats(again), (QStringList{QStringLiteral("5:A4 12面:1:6x2:"), QStringLiteral("3:はがき:2:1x1:0010,0040"),
                                          QStringLiteral("6:新様式:3:8x3:0050")}));
    EXPECT_TRUE(again.Yosiki(2)->Item(0)->FONT_UNDERLINE->Value());
    EXPECT_FALSE(again.Yosiki(2)->Item(0)->FONT_BOLD->Value());
}

TEST_P(LabelFormatTest, DeletingAFormatRemovesItsRowAndItemsOnly)
{
    TZXTackSealYosiki yosiki;
    // The code alone is enough for a delete; the format is not loaded first.
    yosiki.YosikiCD->SetNumber(3);
    ASSERT_TRUE(inTransaction([&] { return yosiki.DeleteDB(); }));
    // Both item rows belonged to format 3, so the item table becomes empty while format 5 keeps
    // its row.
    EXPECT_EQ(tables(), QStringLiteral("1/0"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 様式ＣＤ from BASIC.Mタックシール")), QStringLiteral("5"));
}

TEST_P(LabelFormatTest, AFailureAtAnyStatementOfASaveOrDeleteLeavesTheTablesAsBefore)
{
    TZXTackSealYosikiListView list;
    ASSERT_TRUE(list.LoadFromDB());
    // The move makes the save change the positions of both stored formats.
    list.TackSealYosikiList->Move(0, 1);
    // The work opens its own transaction around the same list object on each call. The lower bound
    // on the returned number keeps the check from passing when hardly any statement was reached.
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return list.SaveToDB(); }); }),
              5);
    // The single format is loaded only after the list's save, so it starts from the rows as that
    // save left them.
    TZXTackSealYosiki single;
    single.YosikiCD->SetNumber(3);
    ASSERT_TRUE(single.LoadFromDB());
    single.YosikiName->SetText(QStringLiteral("変更"));
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return single.SaveToDB(); }); }),
              4);
    // The delete has to come last because it empties the tables the two saves need. The final
    // count of "0/0" also shows that the work went through completely in the end, and did not
    // merely fail each time.
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return list.DeleteDB(); }); }),
              2);
    EXPECT_EQ(tables(), QStringLiteral("0/0"));
}

TEST_P(LabelFormatTest, TheXmlFormKeepsTheListAndTheDatabaseUntouched)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("formats.xml"));
    TZXTackSealYosikiListView fromDb;
    ASSERT_TRUE(fromDb.LoadFromDB());
    // With this flag the same SaveToDB call writes the named file in place of the tables, so the
    // flag is set only after the list has been loaded from the database.
    fromDb.CIsSaveXML->SetValue(true);
    fromDb.CFileName->SetText(file);
    ASSERT_TRUE(inTransaction([&] { return fromDb.SaveToDB(); }));
    // In the XML form a delete reports success and removes nothing, which the unchanged count of
    // "2/2" confirms.
    ASSERT_TRUE(fromDb.DeleteDB());
    EXPECT_EQ(tables(), QStringLiteral("2/2"));

    TZXTackSealYosikiListView fromXml;
    // Loading has a flag of its own, separate from the one for saving, and takes the file from the
    // same name field.
    fromXml.CIsLoadXML->SetValue(true);
    fromXml.CFileName->SetText(file);
    ASSERT_TRUE(fromXml.LoadFromDB());
    EXPECT_EQ(formats(fromXml), formats(fromDb));
    // The first format is はがき and its second item is 0040, so a length with a fraction and a true
    // flag are followed through the file.
    EXPECT_DOUBLE_EQ(fromXml.Yosiki(0)->Item(1)->Top->Value(), 20.5);
    EXPECT_TRUE(fromXml.Yosiki(0)->Item(1)->FONT_BOLD->Value());

    // A missing file: empty and successful.
    TZXTackSealYosikiListView missing;
    missing.CIsLoadXML->SetValue(true);
    missing.CFileName->SetText(folder.filePath(QStringLiteral("none.xml")));
    ASSERT_TRUE(missing.LoadFromDB());
    EXPECT_EQ(missing.TackSealYosikiList->Count(), 0);
}

// The file names every member as the program does (the exchange alone would cut each
// name's first letter); a file written the older, cut way is still read.
TEST_P(LabelFormatTest, TheXmlFileNamesTheMembersInFullAndTheOlderCutFormIsStillRead)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("formats.xml"));
    TZXTackSealYosikiListView fromDb;
    ASSERT_TRUE(fromDb.LoadFromDB());
    fromDb.CIsSaveXML->SetValue(true);
    fromDb.CFileName->SetText(file);
    ASSERT_TRUE(inTransaction([&] { return fromDb.SaveToDB(); }));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray xml = written.readAll();
    // Most names are searched with the opening bracket and the following blank or closing bracket,
    // so that a longer name starting the same way does not count as a match.
    for (const char* element :
         {"<TackSealYosikiList>", "<Gyosu ", "<Retusu ", "<Height ", "<FONT_SIZE ", "<YosikiName>", "<OpenKey "})
        EXPECT_TRUE(xml.contains(element)) << element << "\n" << xml.constData();
    // These are the names with their first letter lost, such as "yosu" for Gyosu and "eight" for
    // Height.
    for (const char* element : {"<yosu ", "<eight ", "<ONT_SIZE ", "<ackSealYosikiList>", "<_OpenKey"})
        EXPECT_FALSE(xml.contains(element)) << element;

    // The older form: what the exchange writes by itself.
    const QString older = folder.filePath(QStringLiteral("older.xml"));
    // Calling SaveToXML directly leaves out the naming that SaveToDB adds, which yields the cut
    // names.
    fromDb.SaveToXML(older);
    QFile olderFile(older);
    ASSERT_TRUE(olderFile.open(QIODevice::ReadOnly));
    // Without this check the loop below could read two files of the same form and prove nothing
    // about the older one.
    ASSERT_TRUE(olderFile.readAll().contains("<yosu "));
    // Both files must give the same list. The lengths and the font size are checked as well
    // because the flattened text does not contain them.
    for (const QString& path : {file, older}) {
        TZXTackSealYosikiListView fromXml;
        fromXml.CIsLoadXML->SetValue(true);
        fromXml.CFileName->SetText(path);
        ASSERT_TRUE(fromXml.LoadFromDB());
        EXPECT_EQ(formats(fromXml), formats(fromDb)) << path.toStdString();
        ASSERT_EQ(fromXml.TackSealYosikiList->Count(), 2);
        EXPECT_DOUBLE_EQ(fromXml.Yosiki(0)->Item(1)->Top->Value(), 20.5);
        EXPECT_EQ(fromXml.Yosiki(0)->Item(1)->FONT_SIZE->Number(), 16);
        EXPECT_DOUBLE_EQ(fromXml.Yosiki(1)->Height->Value(), 42.3);
    }
}

// A format is a label sheet only within the ranges a sheet can have: a row's negative,
// huge or missing count, or a length no paper has, is refused with a message naming it.
TEST_P(LabelFormatTest, AFormatOutsideTheRangesOfALabelSheetIsRefusedWithAMessage)
{
    struct Case {
        const char* set;
        const char* told;
    };
    // Each entry is an assignment for the update and the wording expected in the message. A count
    // of 0 is refused as well as a negative one, a missing count is told as 未設定 and not as 0, and
    // the custom length is checked although format 5 has paper "9".
    const Case cases[] = {{"行数 = -1", "行数（-1）"},     {"列数 = -5", "列数（-5）"},     {"行数 = 999", "行数（999）"},
                          {"列数 = 0", "列数（0）"},       {"行数 = null", "行数（未設定）"}, {"高さ = -42.3", "高さ（-42.3）"},
                          {"幅 = 99999.5", "幅（99999.5）"}, {"カスタム長さ = -1", "用紙の長さ（-1）"}};
    {
        // The unchanged formats, 1x1 and 6x2, give an empty reason, so a refusal below can only
        // come from the changed value.
        TZXTackSealYosikiListView list;
        ASSERT_TRUE(list.LoadFromDB());
        for (int index = 0; index < list.TackSealYosikiList->Count(); ++index)
            EXPECT_EQ(list.Yosiki(index)->UnusableReason(), QString()) << "a sheet that can be";
    }
    for (const Case& c : cases) {
        host.run(QStringLiteral("update BASIC.Mタックシール set %1 where 様式ＣＤ = 5").arg(QString::fromUtf8(c.set)));
        TZXTackSealYosiki yosiki;
        yosiki.YosikiCD->SetNumber(5);
        // An unusable row still loads successfully; only UnusableReason tells that it cannot serve
        // as a sheet.
        ASSERT_TRUE(yosiki.LoadFromDB()) << c.set;
        const QString reason = yosiki.UnusableReason();
        // The message has to name the format as well as the value, so that the user can find the
        // row to correct.
        EXPECT_TRUE(reason.contains(QStringLiteral("「A4 12面」"))) << c.set << ": " << reason.toStdString();
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.told))) << c.set << ": " << reason.toStdString();
        // The row is removed and seeded anew, so the next case again has just one value out of
        // range.
        host.run(QStringLiteral("delete from BASIC.Mタックシール where 様式ＣＤ = 5"));
        format(5, "A4 12面", 6, 2, 2, "9");
    }
}

TEST_P(LabelFormatTest, LabelsPrintThroughAStoredFormatOnItsSheet)
{
    // Format 5: two columns of six on A4; the recipient line placed by the format.
    item(5, "0050", 30, 40, "", 10, "1", "1", "1", "1", 0);
    TZXTackSealYosiki yosiki;
    yosiki.YosikiCD->SetNumber(5);
    ASSERT_TRUE(yosiki.LoadFromDB());
    TZXTackSealListView labels;
    labels.COutputType->SetText(QStringLiteral("2"));
    // Five places are passed over, so the first label lands on the sixth place of the first sheet.
    labels.CStartPos->SetNumber(5);
    for (const char* name : {"東病院", "中央医院"}) {
        auto& entry = *zx::zx_cast<TZXTackSeal>(labels.TackSealList->ZXAdd());
        entry.Atena->SetText(QString::fromUtf8(name));
        entry.RiyosyaName->SetText(QStringLiteral("姓1 名"));
        entry.IsPrintRiyosyaName->SetValue(true);
    }
    const TackSheetLayout layout = yosiki.Layout();
    // Output type "2" fills as many places per entry as the sheet has, here 6 x 2 = 12. With the
    // skipped places that makes 5 + 12 + 12 = 29, and 29 places need three sheets of 12.
    const auto places = fTackSealPlaces(labels.Entries(), labels.COutputType->Text(), labels.CStartPos->Number(), layout);
    // Five empty places, then twelve of each entry: 29 places on three sheets.
    ASSERT_EQ(places.size(), 29u);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("labels.pdf"));
    // The printer writes into a file in the temporary folder, so the test needs no real device.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(pPrintTackSeals(places, layout, {QStringLiteral("御中")}, printer));
    const QString raw = office::testing::pdfText(pdf);
    // The text as read, its compatibility characters folded and every blank dropped.
    QString text = raw.normalized(QString::NormalizationForm_KC);
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    // The extracted text has one form feed for each page, so three of them stand for the three
    // sheets.
    EXPECT_EQ(raw.count(QChar(u'\f')), 3) << raw.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("東病院御中")), 12) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("中央医院御中")), 12) << text.toStdString();
    // Both entries name the same recipient, which makes 2 x 12 = 24 lines. The 様 is not part of
    // the name given above but is added in printing.
    EXPECT_EQ(text.count(QStringLiteral("姓1名様")), 24);
}

INSTANTIATE_TEST_SUITE_P(Engines, LabelFormatTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
