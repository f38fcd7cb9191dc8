// The aggregate tables printed to PDF and read back, and their CSV lines: the
// column limit of the 30-column form (warned once, every amount still in the
// totals, every column in the CSV), subtotals per service month with their
// counts, the grouping of the other layouts, and the CSV of the fixture month
// cell by cell.

#include "modules/billing/chargetotals/SyukeiReports.h"
#include "modules/billing/chargetotals/tests/ReportFixture.h"

#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXStringList.h"

#include <gtest/gtest.h>

namespace {

using namespace chargetest;

// Runs the report fixture on each engine. The fixture brings no recipients, so every test here
// seeds its own month or leaves it empty.
class AggregateTableTest : public zxtest::OnEngines<ReportFixture> {};

// Counts messages, not hits within a message. The service keeps the messages of earlier runs in
// the same test, so the count adds up until the list is cleared.
int warningsNamed(const ui::ScriptedMessageService& AMessages, const QString& AText)
{
    int count = 0;
    for (const ui::Message& message : AMessages.messages())
        count += message.text.contains(AText) ? 1 : 0;
    return count;
}

// The 30-column form gets one heading too many. Paper may drop the heading, but not the money
// behind it, and the CSV has no such limit.
TEST_P(AggregateTableTest, ThirtyOneColumnsWarnOnceAndTheLastStillCountsInEveryTotal)
{
    world->addRecipient({QStringLiteral("1"), QStringLiteral("山田"), QStringLiteral("太郎"), QStringLiteral("ヤマダ"),
                         QStringLiteral("タロウ"), 1, 202004, QString(), 1});
    world->addRecipient({QStringLiteral("2"), QStringLiteral("川上"), QStringLiteral("次郎"), QStringLiteral("カワカミ"),
                         QStringLiteral("ジロウ"), 1, 202004, QString(), 2});
    qint64 expectedTotal = 0;
    // Charges 101 to 131 with service items 0001 to 0031 and amounts of 100 to 3,100, all outside
    // the insurance: 100 * (31 * 32 / 2) = 49,600.
    for (int i = 1; i <= 31; ++i) {
        // Two digits with a leading zero keep a name from being found inside another, as 料金3 would
        // be in 料金30.
        const QString name = QStringLiteral("料金%1").arg(i, 2, 10, QLatin1Char('0'));
        world->addCharge({100 + i, name, QStringLiteral("0201"), 100 + i});
        world->addLine({QStringLiteral("1"), 1, 100 + i, name, QStringLiteral("0201"),
                        QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), 0, 0, 100 * i, 1});
        expectedTotal += 100 * i;
    }
    // Same charge, kind and service item as the 31st line above, so it falls into that column and
    // opens no 32nd. The grand total becomes 54,600.
    world->addLine({QStringLiteral("2"), 1, 131, QStringLiteral("料金31"), QStringLiteral("0201"), QStringLiteral("0031"), 0,
                    0, 5000, 2});
    expectedTotal += 5000;

    auto data = makeData();
    const QStringList pages = printPages(TfrmRiyoryokinSyukeihyou::staticMetaObject, *data);
    ASSERT_FALSE(pages.isEmpty());
    // The text is looked for in full, with the limit in it; the headings are over the limit by
    // just one.
    EXPECT_EQ(warningsNamed(host.messages(), QStringLiteral("見出しの集計項目数が表示制限の30を超えました。")), 1);
    const QString text = pages.join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("料金30")));
    EXPECT_FALSE(text.contains(QStringLiteral("料金31"))) << "the 31st label has no column on paper";
    // 川上's only charge is in the 31st column: his row total and the grand
    // total still carry it.
    EXPECT_TRUE(text.contains(QStringLiteral("5,000")));
    EXPECT_TRUE(text.contains(ZXR().SIntToMoneyText(expectedTotal))) << qPrintable(text);

    // A second data object, so that the export does not lean on what the print run loaded into the
    // first.
    auto exported = makeData();
    const QStringList lines = csvLines(TfrmRiyoryokinSyukeihyou::staticMetaObject, *exported);
    // Still the one warning of the print run, as the messages have not been cleared since.
    EXPECT_EQ(warningsNamed(host.messages(), QStringLiteral("表示制限")), 1) << "an export is not warned";
    ASSERT_EQ(lines.size(), 4) << "header, two rows, the total";
    TStringList header;
    header.SetCommaText(lines[0]);
    // Twelve fixed cells, 31 charges and the total. Counted from 0, index 12 + 30 is the 31st
    // charge and 12 + 31 the total.
    EXPECT_EQ(header.Count(), 12 + 31 + 1);
    EXPECT_EQ(header[12 + 30], QStringLiteral("51･0031 料金31"));
    TStringList kawakami;
    // 川上 is the first row because カワカミ sorts before ヤマダ in the kana order makeData sets.
    kawakami.SetCommaText(lines[1]);
    EXPECT_EQ(kawakami[12 + 30], QStringLiteral("5000"));
    EXPECT_EQ(kawakami[12 + 31], QStringLiteral("5000"));
    TStringList total;
    // The total line carries the sum over all 31 columns and both recipients, 54600, without the
    // thousands comma used on paper.
    total.SetCommaText(lines[3]);
    EXPECT_EQ(total[12 + 31], QString::number(expectedTotal));
}

// One recipient with 19 charges of 100 each is printed with all four forms. 19 fits the 30 columns
// of the first and is over the limits of the others, 18, 8 and 18.
TEST_P(AggregateTableTest, EachLayoutWarnsOfTheHeadingsPastItsColumns)
{
    world->addRecipient({QStringLiteral("1"), QStringLiteral("山田"), QStringLiteral("太郎"), QStringLiteral("ヤマダ"),
                         QStringLiteral("タロウ"), 1, 202004, QString(), 1});
    for (int i = 1; i <= 19; ++i) {
        const QString name = QStringLiteral("料金%1").arg(i, 2, 10, QLatin1Char('0'));
        world->addCharge({100 + i, name, QStringLiteral("0201"), 100 + i});
        world->addLine({QStringLiteral("1"), 1, 100 + i, name, QStringLiteral("0201"),
                        QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), 0, 0, 100, 1});
    }
    const struct {
        const QMetaObject* form;
        const char* limit;  // empty: 19 headings fit
        const char* lastOnPaper;
    } cases[] = {{&TfrmRiyoryokinSyukeihyou::staticMetaObject, "", "料金19"},
                 {&TfrmRiyoryokinSyukeihyou2::staticMetaObject, "18", "料金18"},
                 {&TfrmRiyoryokinSyukeihyou3::staticMetaObject, "8", "料金08"},
                 {&TfrmRiyoryokinSyukeihyou4::staticMetaObject, "18", "料金18"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form->className());
        // Each form has to be judged by its own warnings, and those of the form before would still
        // be counted.
        host.messages().clear();
        auto data = makeData();
        const QStringList pages = printPages(*c.form, *data);
        ASSERT_FALSE(pages.isEmpty());
        const QString limit = QLatin1String(c.limit);
        // For a form with room to spare the shorter text is looked for, so a warning with any
        // limit in it would fail the check.
        if (limit.isEmpty())
            EXPECT_EQ(warningsNamed(host.messages(), QStringLiteral("表示制限")), 0);
        else
            EXPECT_EQ(warningsNamed(host.messages(), QStringLiteral("見出しの集計項目数が表示制限の%1を超えました。").arg(limit)), 1);
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(c.lastOnPaper)));
        // The last two digits give the number of the last heading, and the next one must be
        // absent: 料金18 leads to 18 and 料金19. On the first form the next would be 料金20, which no
        // charge has.
        const int last = QString::fromUtf8(c.lastOnPaper).right(2).toInt();
        EXPECT_FALSE(pages[0].contains(QStringLiteral("料金%1").arg(last + 1, 2, 10, QLatin1Char('0'))));
        // Every heading's amount is in the table's total.
        EXPECT_TRUE(pages[0].contains(QStringLiteral("1,900")));
    }
}

// Prints the same month with and without the service-month subtotals and compares the captions of
// the total lines in their order on the page.
TEST_P(AggregateTableTest, ServiceMonthsGetSubtotalsWithTheirCountsBeforeTheGrandTotal)
{
    world->seedStandardMonth();
    const struct {
        bool byServiceMonth;
        QStringList totals;  // the total lines' captions, in order
    } cases[] = {{true, {QStringLiteral("令02.03 小計 （1件）"), QStringLiteral("令02.04 小計 （2件）"), QStringLiteral("合計 （3件）")}},
                 {false, {QStringLiteral("合計 （3件）")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byServiceMonth ? "by service month" : "without subtotals");
        auto data = makeData();
        data->CTeikyoTukiSyokei->SetValue(c.byServiceMonth);
        const QStringList pages = printPages(TfrmRiyoryokinSyukeihyou::staticMetaObject, *data);
        ASSERT_EQ(pages.size(), 1);
        QStringList totals;
        for (QString line : pages[0].split(QLatin1Char('\n'))) {
            line = line.simplified();
            // Cuts the line behind the count, so the amounts stay out of the comparison. The two
            // characters kept from the hit on are 件 and the closing bracket, which leaves 合計 （3件）.
            const int at = line.indexOf(QStringLiteral("件）"));
            if (at >= 0)
                totals << line.left(at + 2);
        }
        EXPECT_EQ(totals, c.totals) << qPrintable(pages[0]);
        // The rows of the second month are numbered from 1 again.
        EXPECT_EQ(countLines(pages[0], QStringLiteral("2 1 山田 太郎")), c.byServiceMonth ? 1 : 0) << qPrintable(pages[0]);
        // The text is row number, id and name. In one run 山田 comes third, after 佐藤 and 鈴木; with
        // subtotals 鈴木 stands alone in March and 山田 is second in April.
        EXPECT_EQ(countLines(pages[0], QStringLiteral("3 1 山田 太郎")), c.byServiceMonth ? 0 : 1);
    }
}

// Compares whole lines, so a change to any column, quote or blank shows. Cells with a space in
// them are quoted.
TEST_P(AggregateTableTest, TheCsvLinesHoldEveryCellOfTheMonth)
{
    world->seedStandardMonth();
    const QString header = QStringLiteral("No.,利用者ID,利用者名,ﾌﾘｶﾞﾅ,提供年月,要介護度,保険者番号,保険者名,被保険者番号,請求作成,支払方法,請求発行,"
                                          "\"51･1111 介護保険分\",\"51･2222 超過分\",朝食,おむつ代,理美容（カット）");
    // Type "1" exports amounts and adds a total column, type "2" exports counts and has none. 佐藤's
    // meals show the difference: they cancel out and leave a blank amount, but count 4. The total
    // line adds up the columns, for the meals 1,200 + 9,000 = 10,200 and 4 + 2 + 30 = 36.
    const struct {
        const char* type;
        QStringList expected;
    } cases[] = {
        {"1",
         {header + QStringLiteral(",合計"),
          QStringLiteral("1,12,\"佐藤 花子\",\"サトウ ハナコ\",令02.04,要介護２,012345,川崎市,0000000123,○,口座振替*,,8000,,,,,8000"),
          QStringLiteral("2,100,\"鈴木 一郎\",\"スズキ イチロウ\",令02.03,要介護１,012345,川崎市,0000000123,,,,5000,,1200,,500,6700"),
          QStringLiteral("3,1,\"山田 太郎\",\"ヤマダ タロウ\",令02.04,要介護３,012345,川崎市,0000000123,○,口座振替,○,10000,5000,9000,"
                         "2000,1500,27500"),
          QStringLiteral(",合計,3件,,,,,,,,,,23000,5000,10200,2000,2000,42200")}},
        {"2",
         {header,
          QStringLiteral("1,12,\"佐藤 花子\",\"サトウ ハナコ\",令02.04,要介護２,012345,川崎市,0000000123,○,口座振替*,,1,,4,,"),
          QStringLiteral("2,100,\"鈴木 一郎\",\"スズキ イチロウ\",令02.03,要介護１,012345,川崎市,0000000123,,,,1,,2,,1"),
          QStringLiteral("3,1,\"山田 太郎\",\"ヤマダ タロウ\",令02.04,要介護３,012345,川崎市,0000000123,○,口座振替,○,1,1,30,4,1"),
          QStringLiteral(",合計,3件,,,,,,,,,,3,1,36,4,2")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto data = makeData();
        data->CCSVOutPutType->SetText(QLatin1String(c.type));
        EXPECT_EQ(csvLines(TfrmRiyoryokinSyukeihyou::staticMetaObject, *data), c.expected);
    }
}

// This form has 17 fixed cells, among them the insurance kinds, the public expenses and the
// service days, where the plain table has 12. 鈴木's 0 service days are written as 0, unlike a zero
// amount, which stays blank.
TEST_P(AggregateTableTest, TheInsuranceTableWritesItsOwnColumnsAndGroupTotals)
{
    world->seedStandardMonth();
    auto data = makeData();
    // Set before the load, as it goes with the grouping by insurance kind that the subtotal needs.
    data->CHokenSyurui->SetValue(true);
    // Joins the head cells, a run of empty cells and the tail cells with commas. It adds no
    // quotes, so it suits cells without spaces or commas.
    const auto cells = [](std::initializer_list<QString> AHead, int AEmpty, std::initializer_list<QString> ATail) {
        QStringList list(AHead);
        for (int i = 0; i < AEmpty; ++i)
            list << QString();
        list << QStringList(ATail);
        return list.join(QLatin1Char(','));
    };
    // Each line has 17 + 5 + 1 = 23 cells. The subtotal fills the service month, so it has 3 + 5
    // empty + 1 + 8 empty before the amounts; the grand total leaves the month blank and has 3 +
    // 14 empty.
    const QStringList expected{
        QStringLiteral("No.,利用者ID,利用者名,ﾌﾘｶﾞﾅ,保険種類１,保険種類２,公費①,公費②,提供年月,提供日数,要介護度,保険者番号,保険者名,"
                       "被保険者番号,請求作成,支払方法,請求発行,\"51･1111 介護保険分\",\"51･2222 超過分\",朝食,おむつ代,理美容（カット）,合計"),
        QStringLiteral("1,12,\"佐藤 花子\",\"サトウ ハナコ\",社保,,,,令02.04,3,要介護２,012345,川崎市,0000000123,○,口座振替*,,8000,,,,,8000"),
        QStringLiteral("2,100,\"鈴木 一郎\",\"スズキ イチロウ\",社保,,,,令02.03,0,要介護１,012345,川崎市,0000000123,,,,5000,,1200,,500,6700"),
        QStringLiteral("3,1,\"山田 太郎\",\"ヤマダ タロウ\",社保,,,,令02.04,3,要介護３,012345,川崎市,0000000123,○,口座振替,○,10000,5000,"
                       "9000,2000,1500,27500"),
        // The subtotal of the insurance kind, then the grand total.
        cells({QString(), QStringLiteral("小計"), QStringLiteral("3件")}, 5,
              {QStringLiteral("令02.04"), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
               QString(), QStringLiteral("23000"), QStringLiteral("5000"), QStringLiteral("10200"), QStringLiteral("2000"),
               QStringLiteral("2000"), QStringLiteral("42200")}),
        cells({QString(), QStringLiteral("合計"), QStringLiteral("3件")}, 6 + 8,
              {QStringLiteral("23000"), QStringLiteral("5000"), QStringLiteral("10200"), QStringLiteral("2000"),
               QStringLiteral("2000"), QStringLiteral("42200")}),
    };
    EXPECT_EQ(csvLines(TfrmRiyoryokinSyukeihyou3::staticMetaObject, *data), expected);
}

// The three recipients have three different care levels, so each row is followed at once by its
// own subtotal, in the amount export and in the count export alike.
TEST_P(AggregateTableTest, TheCareLevelTableWritesASubtotalPerLevelAndNoCountCells)
{
    world->seedStandardMonth();
    for (const char* type : {"1", "2"}) {
        SCOPED_TRACE(type);
        auto data = makeData();
        data->CNintei->SetValue(true);
        data->CCSVOutPutType->SetText(QLatin1String(type));
        const QStringList lines = csvLines(TfrmRiyoryokinSyukeihyou4::staticMetaObject, *data);
        // Header, three pairs of row and subtotal, grand total: 8 lines, with the grand total at
        // index 7. The test stops here on another number, because the lines are then read by
        // index.
        ASSERT_EQ(lines.size(), 1 + 3 * 2 + 1) << "a subtotal after each of the three care levels";
        TStringList header, row, subtotal, total;
        header.SetCommaText(lines[0]);
        row.SetCommaText(lines[1]);
        subtotal.SetCommaText(lines[2]);
        total.SetCommaText(lines[7]);
        EXPECT_EQ(header.Strings().mid(0, 3), (QStringList{QStringLiteral("No."), QStringLiteral("利用者ID"), QStringLiteral("利用者名")}));
        EXPECT_EQ(row[1], QStringLiteral("100")) << "care level 1 first";
        // The subtotal shares the columns of the rows: the caption sits in the id cell, the count
        // in the name cell and the service month in the fifth cell.
        EXPECT_EQ(subtotal.Strings().mid(0, 5), (QStringList{QString(), QStringLiteral("小計"), QStringLiteral("1件"), QString(),
                                                             QStringLiteral("令02.03")}));
        EXPECT_EQ(total[1], QStringLiteral("合計"));
        EXPECT_EQ(total[2], QStringLiteral("3件"));
        // Wrapped so that the texts are compared; two bare char pointers would be compared by
        // address.
        if (QLatin1String(type) == QLatin1String("1")) {
            EXPECT_EQ(row.Count(), 12 + 5 + 1);
            EXPECT_EQ(total[12 + 5], QStringLiteral("42200"));
        } else {
            EXPECT_EQ(row.Count(), 12) << "a count export stops after the invoice issue";
            EXPECT_EQ(total.Count(), 12);
        }
    }
}

// Each form is printed for the same month and told apart by its title and by the captions of its
// total lines. The plain second form has the grand total alone.
TEST_P(AggregateTableTest, TheOtherLayoutsGroupTheirRows)
{
    world->seedStandardMonth();
    // Moves 鈴木 to another insurance kind. Otherwise all three would share 社保, and the break
    // between two kinds would not be seen.
    host.run(QStringLiteral("update RYOKIN.S種類別請求管理 set 保険種類１ = '2' where ＩＤ番号 = '%1'")
                 .arg(ChargeWorld::storedID(QStringLiteral("100"))));
    const struct {
        const QMetaObject* form;
        const char* title;
        QStringList totals;
    } cases[] = {
        {&TfrmRiyoryokinSyukeihyou2::staticMetaObject, "利用料金集計表 [利用料金別]", {QStringLiteral("合計 （3件）")}},
        {&TfrmRiyoryokinSyukeihyou3::staticMetaObject, "利用料金集計表 [カテゴリ別／医療保険情報別]",
         {QStringLiteral("社保 小計 （2件）"), QStringLiteral("国保 小計 （1件）"), QStringLiteral("合計 （3件）")}},
        {&TfrmRiyoryokinSyukeihyou4::staticMetaObject, "利用料金集計表 [利用料金別／要介護状態区分別]",
         {QStringLiteral("介1 小計 （1件）"), QStringLiteral("介2 小計 （1件）"), QStringLiteral("介3 小計 （1件）"),
          QStringLiteral("合計 （3件）")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto data = makeData();
        // The menu screen orders the rows by the layout's grouping.
        data->CHokenSyurui->SetValue(c.form == &TfrmRiyoryokinSyukeihyou3::staticMetaObject);
        // Each flag belongs to one form; the second form gets neither.
        data->CNintei->SetValue(c.form == &TfrmRiyoryokinSyukeihyou4::staticMetaObject);
        const QStringList pages = printPages(*c.form, *data);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(c.title)));
        QStringList totals;
        for (QString line : pages[0].split(QLatin1Char('\n'))) {
            line = line.simplified();
            // The amounts behind the count are cut off here too, which leaves for example 国保 小計
            // （1件）.
            const int at = line.indexOf(QStringLiteral("件）"));
            if (at >= 0)
                totals << line.left(at + 2);
        }
        EXPECT_EQ(totals, c.totals) << qPrintable(pages[0]);
    }
}

// Nothing is seeded, so no PDF file comes into being and the list of pages is empty. The export
// gives no header line either.
TEST_P(AggregateTableTest, AMonthWithoutRecipientsPrintsNothing)
{
    auto data = makeData();
    EXPECT_TRUE(printPages(TfrmRiyoryokinSyukeihyou::staticMetaObject, *data).isEmpty());
    auto exported = makeData();
    EXPECT_TRUE(csvLines(TfrmRiyoryokinSyukeihyou::staticMetaObject, *exported).isEmpty());
}

// Runs the tests of this suite once per engine, under the engine's name.
INSTANTIATE_TEST_SUITE_P(Engines, AggregateTableTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
