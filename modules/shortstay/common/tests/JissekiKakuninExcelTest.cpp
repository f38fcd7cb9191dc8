// The usage confirmation table filled into the shipped templates and read back by
// LibreOffice (cells of every sheet, and the PDF's text), with the limit shapes read from
// the saved workbook.
//
// Office 1 (木漏れ日苑), programme 1, recipient A (青木), registered with ward 北 and card
// N-1, insured number 0000123456 on his last certification. His care level changes every
// month: July 要介護1 (code 3, old limit 16,692), August 要介護3 (5, 26,931), September
// 要支援1 (8, 5,003), and the same again in October, November and December 2019.
// Fiscal year 2019 quarter 3 (October to December): new limits; quarter 2 (July to
// September): old limits.
// Days of quarter 3: 10/1 basic with transport, 10/2 welfare, 10/3 transport without a
// stay, 11/30 basic, 12/31 welfare with transport; units 1,234 in October.

#include "modules/shortstay/common/ZOJissekiKakuninExcelPrint.h"
#include "modules/shortstay/common/ZOJissekiKakuninhyo.h"
#include "modules/shortstay/common/tests/ShortStayTemplates.h"

#include "framework/business/providers/ZBJigyosya.h"
#include "framework/core/FuncParam.h"
#include "framework/core/tests/HostEngineTest.h"

#include "platform/office/TemplateWorkbook.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <string>

namespace {

// The person master insert in SetUp writes this ID out as a literal, so the two must change
// together. The other inserts bind it.
const QString A = QStringLiteral("100000000000001");

using Rows = QList<QStringList>;

// SetUp seeds what the quarters share: office, person, certifications, limits and registrations. A
// test then adds usage days with day() or thirdQuarter(), calls table() to fill and save a
// workbook, and reads the cells back through at(), markedDays() and circles(). The days have to be
// inserted before table(), because that is where the set loads from the database.
class JissekiKakuninExcelTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // The base SetUp can skip the test; the seeding below must not run then.
        if (IsSkipped())
            return;
        for (const char* schema : {"BASIC", "HOMECARE", "CAREPLAN", "OPTIONS"})
            host.loadSchema(QString::fromLatin1(schema));
        auto* office = zx::zx_cast<TZBJigyosyo>(offices.JigyosyoList->ZXAdd());
        office->CJisyoCD->SetNumber(1);
        office->CorpName()->SetText(QStringLiteral("木漏れ日苑"));
        run("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別) "
            "values ('100000000000001', '青木', '花子', 'アオキ', 'ハナコ', '2')");
        // One certification per month, with levels 3, 5, 8 repeated, so that quarters 2 and 3 meet
        // the same levels and differ in the limits that apply. The last one runs on to March 2020.
        struct Card {
            int seq;
            const char* from;
            const char* to;
            int level;
            int limit;
        } const cards[] = {{1, "2019/07/01", "2019/07/31", 3, 16692}, {2, "2019/08/01", "2019/08/31", 5, 26931},
                           {3, "2019/09/01", "2019/09/30", 8, 5003},  {4, "2019/10/01", "2019/10/31", 3, 16692},
                           {5, "2019/11/01", "2019/11/30", 5, 26931}, {6, "2019/12/01", "2020/03/31", 8, 5003}};
        for (const auto& card : cards) {
            // from and to are whole SQL expressions, not dates, so the statements below insert
            // them without quotes around their place markers.
            const QString from = QStringLiteral("TO_DATE('%1', 'YYYY/MM/DD')").arg(QString::fromLatin1(card.from));
            const QString to = QStringLiteral("TO_DATE('%1', 'YYYY/MM/DD')").arg(QString::fromLatin1(card.to));
            // The last card alone carries the number the header test expects; the five before it
            // share another, so a number taken from an earlier card would show up as 0000099999.
            const QString number = card.seq == 6 ? QStringLiteral("0000123456") : QStringLiteral("0000099999");
            // The start date %3 fills three columns here: issue date, start of validity and
            // effective start. The view is filled by its own insert, so it and the history below
            // agree just because both take their values from the same card.
            host.run(QStringLiteral("insert into BASIC.要介護認定情報VIEW (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 認定状況, 申請種別ＣＤ, "
                                    "二次要介護区分ＣＤ, 有効期間開始, 有効期間終了, 実質有効開始日, 訪問通所限度基準額, ペアフラグ) "
                                    "values ('%1', %2, %3, '0', 1, %4, %3, %5, %3, %6, 0)")
                         .arg(A)
                         .arg(card.seq)
                         .arg(from)
                         .arg(card.level)
                         .arg(to)
                         .arg(card.limit));
            host.run(QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 申請種別ＣＤ, "
                                    "二次要介護区分ＣＤ, 有効期間開始, 有効期間終了, 訪問通所限度基準額) "
                                    "values ('%1', %2, %3, 1, %4, %3, %5, %6)")
                         .arg(A)
                         .arg(card.seq)
                         .arg(from)
                         .arg(card.level)
                         .arg(to)
                         .arg(card.limit));
            host.run(QStringLiteral("insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日, 市町村ＣＤ, 被保険者番号, 被保険者資格区分) "
                                    "values ('%1', %2, 1, '%3', '1')")
                         .arg(A, from, number));
        }
        // The limit table: older amounts to September 2019, the new ones from October.
        run("insert into BASIC.M区分支給限度基準額 (要介護状態区分ＣＤ, 適用開始日, 適用終了日, 区分支給限度目安) "
            "values (3, TO_DATE('2014/04/01', 'YYYY/MM/DD'), TO_DATE('2019/09/30', 'YYYY/MM/DD'), 16692)");
        // The open-ended amount for level 3 differs from the 16,692 on the certifications. A table
        // that shows 16,765 for quarter 3 therefore took it from this limit table and not from the
        // card.
        run("insert into BASIC.M区分支給限度基準額 (要介護状態区分ＣＤ, 適用開始日, 適用終了日, 区分支給限度目安) "
            "values (3, TO_DATE('2019/10/01', 'YYYY/MM/DD'), NULL, 16765)");
        // Level 8 has a row from October 2019 and none before. Level 5 has no row at all, though
        // November is certified at that level.
        run("insert into BASIC.M区分支給限度基準額 (要介護状態区分ＣＤ, 適用開始日, 適用終了日, 区分支給限度目安) "
            "values (8, TO_DATE('2019/10/01', 'YYYY/MM/DD'), NULL, 5032)");
        // Both quarters are registered with 1,234 units in the first unit column and nothing in
        // the others, which is why the second and third months are expected without units.
        for (const int quarter : {2, 3})
            host.run(QStringLiteral("insert into OPTIONS.ＳＳ利用者登録情報 (事業所ＣＤ, 事業区分, 年, 四半期区分, ＩＤ番号, 登録証発行区, "
                                    "登録証番号, 保険料, 登録日, 介護保険利用単位数１) values (1, '1', 2019, %1, '%2', '北', 'N-1', '3', "
                                    "TO_DATE('2019/07/01', 'YYYY/MM/DD'), 1234)")
                         .arg(quarter)
                         .arg(A));
    }

    // For fixed statements with Japanese names: the literal is read as UTF-8. Statements with
    // place markers go to host.run directly.
    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }

    // Inserts one usage row of A. kind is "1" for a basic day, "2" for a welfare day and nullptr
    // for no stay, which is stored as NULL; transport is "2" with and "1" without. year is the
    // fiscal year and is stored as given, not checked against the date.
    void day(int quarter, const QString& date, const char* kind, const char* transport, int year = 2019,
             const char* programme = "1")
    {
        // The quarter takes %1, then the six texts of the second arg call take %2 to %7 by number,
        // not by their place in the statement. So programme lands in %6 and year in %7, although
        // both stand near the front of the values.
        host.run(QStringLiteral("insert into OPTIONS.ＳＳ利用実績 (事業所ＣＤ, 事業区分, 年, 四半期区分, ＩＤ番号, 日付, "
                                "サービス利用区分, 送迎利用有無) values (1, '%6', %7, %1, '%2', TO_DATE('%3', 'YYYY/MM/DD'), "
                                "%4, '%5')")
                     .arg(quarter)
                     .arg(A, date,
                          kind ? QStringLiteral("'%1'").arg(QString::fromLatin1(kind)) : QStringLiteral("NULL"),
                          QString::fromLatin1(transport), QString::fromLatin1(programme), QString::number(year)));
    }

    void thirdQuarter()
    {
        // Five rows give four days of stay and three transports. The dates include the first and
        // last day of the quarter and the last day of November, so a month boundary that is off by
        // one would lose a day.
        day(3, QStringLiteral("2019/10/01"), "1", "2");
        day(3, QStringLiteral("2019/10/02"), "2", "1");
        day(3, QStringLiteral("2019/10/03"), nullptr, "2");
        day(3, QStringLiteral("2019/11/30"), "1", "1");
        day(3, QStringLiteral("2019/12/31"), "2", "2");
    }

    // The table of A written from the template of the set's programme and year and saved.
    QString table(int year, int quarter, bool marks, const char* programme = "1", const QString& officeInTemplate = {})
    {
        TZOJissekiKakuninhyo set;
        set.CJigyosyoCD()->SetNumber(1);
        set.CJigyoKbn()->SetText(QString::fromLatin1(programme));
        set.CNendo()->SetNumber(year);
        set.CSihankiKbn()->SetText(QString::number(quarter));
        // The set has to be loaded before A can be looked up in it, and the record found is then
        // loaded on its own before it is printed.
        EXPECT_TRUE(set.LoadFromDB());
        TZORiyoJisseki* record = set.FindRiyoJisseki(A);
        // The fatal ASSERT macros need a function that returns void, so the failure is recorded by
        // hand and an empty path is returned.
        if (record == nullptr) {
            ADD_FAILURE() << "no record of A";
            return {};
        }
        EXPECT_TRUE(record->LoadFromDB());
        const QString name = JissekiKakuninTemplateName(QString::fromLatin1(programme), year);
        const QString templatePath = QDir(templates.path()).filePath(name);
        // QFile::copy does not overwrite. A test that calls table() twice for the same template
        // would otherwise fail to copy, or keep an office name typed in by the earlier call.
        QFile::remove(templatePath);
        EXPECT_TRUE(QFile::copy(QDir(shortstaytest::templateFolder()).filePath(name), templatePath));
        if (!officeInTemplate.isEmpty()) {
            QString error;
            auto book = office::TemplateWorkbook::open(templatePath, error);
            // The name is saved into the copied template before the writer opens it, so the writer
            // meets it as if it had come with the template.
            EXPECT_TRUE(book && book->sheet(0).setText(QStringLiteral("G3"), officeInTemplate) && book->saveAs(templatePath));
        }
        TZOJissekiKakuninExcelPrint writer(offices, set, marks, 1);
        writer.Quiet = true;
        writer.TemplateOpen(templatePath, work.path(), record);
        if (writer.WorkBook() == nullptr) {
            ADD_FAILURE() << "no workbook from " << templatePath.toStdString();
            return {};
        }
        // The counter gives each workbook its own name, filled1.xlsx, filled2.xlsx and so on, so a
        // path returned earlier in the same test still leads to its own table.
        const QString filled = QDir(work.path()).filePath(QStringLiteral("filled%1.xlsx").arg(++saved));
        EXPECT_TRUE(writer.WorkBook()->saveAs(filled));
        return filled;
    }

    // The shapes of the first sheet that are shown, of the seven limit shapes.
    static std::string shownLimits(const QString& path)
    {
        // Returns the numbers of the visible shapes in ascending order: with 1, 3 and 5 visible
        // the result is "135", with none visible it is empty. "unreadable" and "missing" are texts
        // no expected value equals, so either one fails the comparison.
        QString error;
        auto book = office::TemplateWorkbook::open(path, error);
        if (!book)
            return "unreadable";
        std::string shown;
        for (int k = 1; k <= 7; ++k) {
            const auto visible = book->sheet(0).shapeVisible(QStringLiteral("基準額_%1").arg(k));
            if (!visible.has_value())
                return "missing";
            if (*visible)
                shown += std::to_string(k);
        }
        return shown;
    }

    TZBJigyosyoListView offices;
    // The template is copied here and changed here, so the shipped one stays as it is. Both
    // folders are deleted with the fixture, which Google Test creates anew for each test.
    QTemporaryDir templates;
    QTemporaryDir work;
    int saved = 0;
};

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// Row and column count from 1. A cell outside the text that was read gives an empty string, since
// rows can be shorter than the sheet; an expected "" therefore also holds for a cell that is not
// there.
std::string at(const Rows& rows, int row, int column)
{
    if (row < 1 || row > rows.size() || column < 1 || column > rows[row - 1].size())
        return {};
    return rows[row - 1][column - 1].trimmed().toStdString();
}

std::string at(const Rows& rows, const char* a1)
{
    // The parsed address counts from 0, hence the two additions: "AR22" parses to row 21 and
    // column 43 and is read as row 22, column 44. The address must be one the parser accepts.
    const auto cell = office::parseCellAddress(QString::fromLatin1(a1));
    return at(rows, cell->row + 1, cell->column + 1);
}

// The days of a month block (its day numbers in three rows from base + 1, every fourth row)
// whose mark cell below holds "○", as "1 2 30".
std::string markedDays(const Rows& rows, int base)
{
    std::string days;
    for (int dayRow = 0; dayRow < 3; ++dayRow) {
        // For base 13 the day numbers are in rows 14, 18 and 22 and their marks in rows 15, 19 and
        // 23.
        const int row = base + 1 + 4 * dayRow;
        for (int column = 2; column <= 61; ++column) {
            const std::string number = at(rows, row, column);
            // A mark below an empty number cell is not reported here. The tests also count every
            // circle of the sheet, which catches such a stray one.
            if (!number.empty() && at(rows, row + 1, column) == "○")
                days += (days.empty() ? "" : " ") + number;
        }
    }
    return days;
}

// Every "○" of the sheet.
int circles(const Rows& rows)
{
    int count = 0;
    for (const auto& row : rows)
        for (const auto& cell : row)
            count += cell.trimmed() == QStringLiteral("○");
    return count;
}

// One quarter checked from top to bottom: header, registration, month blocks and transport dates,
// first in the cells and then in the text of the PDF.
TEST_P(JissekiKakuninExcelTest, TheHeaderRegistrationMonthsAndTransportsOfAQuarter)
{
    thirdQuarter();
    const QString path = table(2019, 3, true);
    const auto sheets = office::testing::sheetsAsRead(path);
    ASSERT_EQ(sheets.keys(), QStringList{QStringLiteral("1ページ")});
    const Rows& rows = sheets.first();

    // The era is that of January, before it changed in May 2019. The quarter itself lies in the
    // new era, so a year text built from its months would read differently.
    EXPECT_EQ(at(rows, "P1"), "平成 31 年度"); // 1 January of the fiscal year
    EXPECT_EQ(at(rows, "G3"), "木漏れ日苑");
    EXPECT_EQ(at(rows, "AN3") + at(rows, "AV3") + "|" + at(rows, "BA3"), "３10|12");
    EXPECT_EQ(at(rows, "J5"), "青木 花子");
    std::string insured;
    // The insured number has one digit per cell in every second column from AK (37) to BC (55),
    // ten in all. Joining them also proves that the leading zeros are kept.
    for (int column = 37; column <= 55; column += 2)
        insured += at(rows, 5, column);
    EXPECT_EQ(insured, "0000123456");
    // The ward is stored as 北; the suffix 区 is added when the table is filled.
    EXPECT_EQ(at(rows, "AK6") + "|" + at(rows, "AY6"), "北区|N-1");
    EXPECT_EQ(at(rows, "AG10"), "年　　　月　　　日　（　　　　）");

    // The months: labels, the days of stay circled (10/3 has transport only), counts, units.
    EXPECT_EQ(at(rows, 13, 2) + at(rows, 26, 2) + at(rows, 39, 2), "10月11月12月");
    EXPECT_EQ(markedDays(rows, 13), "1 2");
    EXPECT_EQ(markedDays(rows, 26), "30");
    EXPECT_EQ(markedDays(rows, 39), "31");
    // October has three rows but counts two, because 10/3 has no kind of stay.
    EXPECT_EQ(at(rows, "AR22") + "|" + at(rows, "AR35") + "|" + at(rows, "AR48"), "2|1|1");
    EXPECT_EQ(at(rows, "AX24") + "|" + at(rows, "AX37") + "|" + at(rows, "AX50"), "1,234||");

    // The transport dates in list order, three to a column, each with its circle.
    EXPECT_EQ(at(rows, "B57") + "|" + at(rows, "B60") + "|" + at(rows, "B63") + "|" + at(rows, "Q57"),
              "10/1|10/3|12/31|");
    EXPECT_EQ(at(rows, "J57") + at(rows, "J60") + at(rows, "J63"), "○○○");
    // Four days of stay and three transports make seven, so no circle stands anywhere else on the
    // sheet.
    EXPECT_EQ(circles(rows), 7);

    // The printed page shows the same.
    const QString pdf = office::testing::convertToPdf(path, work.path());
    ASSERT_FALSE(pdf.isEmpty());
    const QString text = office::testing::pdfText(pdf);
    for (const char* expected : {"木漏れ日苑", "青木 花子", "北区", "N-1", "10/1", "10/3", "12/31", "1,234"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

// Counts and dates must not depend on the circles: with marks off, the day circles and the
// transport circles both go, and the numbers stay the same.
TEST_P(JissekiKakuninExcelTest, WithoutMarksTheTableKeepsEverythingButTheCircles)
{
    thirdQuarter();
    const Rows rows = office::testing::sheetAsRead(table(2019, 3, false));
    EXPECT_EQ(circles(rows), 0);
    EXPECT_EQ(at(rows, "AR22") + "|" + at(rows, "AR35") + "|" + at(rows, "AR48"), "2|1|1");
    EXPECT_EQ(at(rows, "B57") + "|" + at(rows, "B60") + "|" + at(rows, "B63"), "10/1|10/3|12/31");
    EXPECT_EQ(at(rows, "J5"), "青木 花子");
    EXPECT_EQ(at(rows, "AK6"), "北区");
}

TEST_P(JissekiKakuninExcelTest, TheLevelShapesAndCircledDigitsFollowTheLimitsOfTheQuarter)
{
    // In quarter 3 the last month has level 8, whose digit is ①, so shape 1 alone stays shown,
    // while the month digits still follow levels 3, 5 and 8. In quarter 2 the same three levels
    // leave shapes 1, 3 and 5, and both amount cells are expected empty.
    struct Case {
        const char* name;
        int quarter;
        const char* shown;   // the limit shapes left shown
        const char* digits;  // BG22 | BG35 | BG48
        const char* limits;  // R7 | AD7
    } const cases[] = {
        // New limits: only the third month's level stays shown; the amounts of the quarter.
        {"quarter 3", 3, "1", "③|⑤|①", "①5,032|③16,765"},
        // Old limits: every level met stays shown; no amounts written.
        {"quarter 2", 2, "135", "③|⑤|①", "|"},
    };
    day(2, QStringLiteral("2019/07/10"), "1", "1");
    thirdQuarter();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = table(2019, c.quarter, true);
        EXPECT_EQ(shownLimits(path), c.shown);
        const Rows rows = office::testing::sheetAsRead(path);
        EXPECT_EQ(at(rows, "BG22") + "|" + at(rows, "BG35") + "|" + at(rows, "BG48"), c.digits);
        EXPECT_EQ(at(rows, "R7") + "|" + at(rows, "AD7"), c.limits);
    }
}

TEST_P(JissekiKakuninExcelTest, TheThirteenthTransportDateStartsASecondSheet)
{
    // Each day has both a stay and a transport. The month block can hold all thirteen, while the
    // transport area holds four columns of three, so one date is left over.
    for (int d = 1; d <= 13; ++d)
        day(3, QStringLiteral("2019/10/%1").arg(d, 2, 10, QLatin1Char('0')), "1", "2");
    const auto sheets = office::testing::sheetsAsRead(table(2019, 3, true));
    ASSERT_EQ(sheets.keys(), (QStringList{QStringLiteral("1ページ"), QStringLiteral("2ページ")}));
    const Rows& first = sheets[QStringLiteral("1ページ")];
    const Rows& second = sheets[QStringLiteral("2ページ")];

    // Twelve dates on the first sheet, four columns of three.
    std::string dates;
    for (const char* column : {"B", "Q", "AF", "AU"})
        for (const int row : {57, 60, 63})
            dates += at(first, (std::string(column) + std::to_string(row)).c_str()) + " ";
    EXPECT_EQ(dates, "10/1 10/2 10/3 10/4 10/5 10/6 10/7 10/8 10/9 10/10 10/11 10/12 ");
    // The day marks do not split with the transport dates: the first sheet circles the 13th too,
    // though its transport is on the second.
    EXPECT_EQ(markedDays(first, 13), "1 2 3 4 5 6 7 8 9 10 11 12 13");
    EXPECT_EQ(at(first, "AR22"), "13");

    // The second holds its one date, without the day marks and counts, keeping the header.
    EXPECT_EQ(at(second, "B57") + "|" + at(second, "B60") + "|" + at(second, "Q57"), "10/13||");
    EXPECT_EQ(at(second, "J57") + "|" + at(second, "J60"), "○|");
    EXPECT_EQ(markedDays(second, 13), "");
    EXPECT_EQ(at(second, "AR22") + at(second, "AR35") + at(second, "AR48"), "");
    // The single circle belongs to 10/13. A day or transport mark carried over from the first
    // sheet would raise the count.
    EXPECT_EQ(circles(second), 1);
    EXPECT_EQ(at(second, "J5"), "青木 花子");
}

TEST_P(JissekiKakuninExcelTest, TheOlderLayoutsSecondSheetKeepsNoMarkOfTheFirstsDates)
{
    // SetUp registers A for 2019 only, so in 2013 these usage rows are all the set has to find the
    // record by.
    for (int d = 1; d <= 13; ++d)
        day(1, QStringLiteral("2013/04/%1").arg(d, 2, 10, QLatin1Char('0')), "1", "2", 2013);
    const auto sheets = office::testing::sheetsAsRead(table(2013, 1, true));
    ASSERT_EQ(sheets.keys(), (QStringList{QStringLiteral("1ページ"), QStringLiteral("2ページ")}));
    const Rows& first = sheets[QStringLiteral("1ページ")];
    const Rows& second = sheets[QStringLiteral("2ページ")];
    // Four columns of three dates from B54, thirteen columns apart, each circled eight
    // columns to its right (the last group's circles in column AW).
    EXPECT_EQ(at(first, "B54") + " " + at(first, "O54") + " " + at(first, "AB54") + " " + at(first, "AO60"),
              "4/1 4/4 4/7 4/12");
    EXPECT_EQ(at(first, "AW54") + at(first, "AW60"), "○○");
    EXPECT_EQ(at(first, "AZ21"), "13日");
    EXPECT_EQ(at(second, "B54") + "|" + at(second, "J54"), "4/13|○");
    EXPECT_EQ(circles(second), 1);
    // On the second sheet the counts are emptied down to the unit 日. That differs from a month
    // without stays on the first sheet, which shows "0日".
    EXPECT_EQ(at(second, "AZ21") + at(second, "AZ33") + at(second, "AZ45"), "日日日");
}

TEST_P(JissekiKakuninExcelTest, TheOlderLayoutsCountInDaysAndHideTheirLevelAndPremiumShapes)
{
    struct Case {
        const char* name;
        int year;
        const char* programme;
        const char* yearCell;
        const char* dateCell;
        const char* dateForm;
        bool transports;
    } const cases[] = {
        {"programme 1 before 2014", 2013, "1", "R1", "AJ9", "年　月　日（　　　）", true},
        {"programme 2 from 2015", 2015, "2", "R1", "AE9", "年　　　月　　　日　（　　　　）", false},
        {"programme 2 before 2015", 2014, "2", "R1", "AJ9", "年　月　日（　　　）", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Usage rows of the previous case are removed. Its registration can stay, since the three
        // cases differ in programme or year.
        host.run(QStringLiteral("delete from OPTIONS.ＳＳ利用実績"));
        host.run(QStringLiteral("insert into OPTIONS.ＳＳ利用者登録情報 (事業所ＣＤ, 事業区分, 年, 四半期区分, ＩＤ番号, 登録証発行区) "
                                "values (1, '%1', %2, 1, '%3', '南')")
                     .arg(QString::fromLatin1(c.programme))
                     .arg(c.year)
                     .arg(A));
        const auto date = [&](int month, int d) {
            return QStringLiteral("%1/%2/%3").arg(c.year).arg(month, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
        };
        day(1, date(4, 1), "1", "2", c.year, c.programme);
        day(1, date(4, 2), "2", "1", c.year, c.programme);
        day(1, date(6, 30), "1", "1", c.year, c.programme);
        const QString path = table(c.year, 1, true, c.programme, QStringLiteral("既存の事業所"));
        const Rows rows = office::testing::sheetAsRead(path);
        // The expected year is formatted from 1 January of the fiscal year, so 2013 gives 平成 25.
        EXPECT_EQ(at(rows, c.yearCell), utf8(rtl::formatDateTime(u"gg e ", rtl::encodeDate(c.year, 1, 1)) +
                                             QStringLiteral("年度")));
        // A name the office typed into the template stays.
        EXPECT_EQ(at(rows, "G3"), "既存の事業所");
        EXPECT_EQ(at(rows, c.dateCell), c.dateForm);
        EXPECT_EQ(at(rows, "AK6"), "南区");
        EXPECT_EQ(at(rows, "AZ21") + "|" + at(rows, "AZ33") + "|" + at(rows, "AZ45"), "2日|0日|1日");
        EXPECT_EQ(markedDays(rows, 13), "1 2");
        // The month blocks of the older layouts are twelve rows apart, at 13, 25 and 37, not
        // thirteen as in the newer one; the counts in rows 21, 33 and 45 follow the same step.
        EXPECT_EQ(markedDays(rows, 37), "30");
        // Transport dates from row 54 in the older layout of programme 1 only.
        EXPECT_EQ(at(rows, "B54"), c.transports ? "4/1" : "");
        QString error;
        auto book = office::TemplateWorkbook::open(path, error);
        ASSERT_TRUE(book);
        for (const char* shape : {"要支援1", "要介護5", "保険料_生", "保険料_9"}) {
            // No value means that the sheet has no shape of that name, which is accepted for one
            // case alone. In the others a shape must exist and be hidden.
            const auto visible = book->sheet(0).shapeVisible(QString::fromUtf8(shape));
            // Layout B has none of these shapes.
            if (visible.has_value())
                EXPECT_FALSE(*visible) << shape;
            else
                EXPECT_STREQ(c.name, "programme 2 from 2015") << shape;
        }
    }
}

// Needs no database and so runs once, outside the engine fixture. It checks the lookup functions
// on both sides of each year at which they change.
TEST(JissekiKakuninLayout, TemplatesLimitsAndCircledDigitsByTheirTables)
{
    const std::tuple<const char*, int, const char*> templates[] = {
        {"1", 2013, "木漏SS利用実績確認表.zxt"}, {"1", 2014, "木漏SS利用実績確認表H26.zxt"},
        {"1", 2015, "木漏SS利用実績確認表H27.zxt"}, {"2", 2014, "夕凪SS利用実績確認表.zxt"},
        {"2", 2015, "夕凪SS利用実績確認表H27.zxt"}, {"3", 2015, ""}};
    for (const auto& [programme, year, name] : templates)
        EXPECT_EQ(JissekiKakuninTemplateName(QString::fromLatin1(programme), year).toStdString(), name)
            << programme << " " << year;
    EXPECT_EQ(JissekiKakuninLayoutOf(QStringLiteral("1"), 2014), JissekiKakuninLayout::A);
    EXPECT_EQ(JissekiKakuninLayoutOf(QStringLiteral("1"), 2013), JissekiKakuninLayout::C);
    EXPECT_EQ(JissekiKakuninLayoutOf(QStringLiteral("2"), 2014), JissekiKakuninLayout::C);
    EXPECT_EQ(JissekiKakuninLayoutOf(QStringLiteral("2"), 2015), JissekiKakuninLayout::B);

    // The new limits start with quarter 3 of fiscal year 2019. The pair 2018 quarter 4 and 2020
    // quarter 1 shows that the year decides first: a comparison of the quarter alone would get
    // both wrong.
    const std::tuple<int, const char*, bool> limits[] = {
        {2019, "2", false}, {2019, "3", true}, {2019, "4", true}, {2018, "4", false}, {2020, "1", true}};
    for (const auto& [year, quarter, expected] : limits)
        EXPECT_EQ(JissekiKakuninNewLimits(year, QString::fromLatin1(quarter)), expected) << year << " " << quarter;

    // Level code, old limit amount and digit of each level. The codes do not follow the digits: 8
    // and 9 come first as ① and ②, then 3 to 7 as ③ to ⑦.
    const std::tuple<int, int, const char*> rows[] = {{8, 5003, "①"},  {9, 10473, "②"}, {3, 16692, "③"},
                                                      {4, 19616, "④"}, {5, 26931, "⑤"}, {6, 30806, "⑥"},
                                                      {7, 36065, "⑦"}};
    for (const auto& [level, limit, digit] : rows) {
        EXPECT_EQ(LevelCircleText(level).toStdString(), digit) << level;
        EXPECT_EQ(LimitCircleText(limit).toStdString(), digit) << limit;
    }
    // 16765 is the level 3 amount of the new limits and still has no digit: LimitCircleText knows
    // the old amounts. Each value is tried on both functions, and both must return an empty text.
    for (const int other : {0, 1, 2, 10, 16765})
        EXPECT_TRUE(LevelCircleText(other).isEmpty() && LimitCircleText(other).isEmpty()) << other;
}

} // namespace

// Runs each TEST_P of the fixture once per test engine, with the engine's name in the test name.
// Without it those tests would have no parameter to run with.
INSTANTIATE_TEST_SUITE_P(Engines, JissekiKakuninExcelTest, db::testing::testEngines(), db::testing::engineTestName);
