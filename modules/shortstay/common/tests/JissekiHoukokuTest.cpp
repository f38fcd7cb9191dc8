// The quarterly results report to the municipality, filled into the shipped templates and
// read back by LibreOffice's text export: the counts of each month at both rates, the
// transports, the amounts (none for a month without a day of stay), their sum, the month
// totals of the older layouts, the header texts, and the office name kept when the
// template already holds one.
//
// Office 1 (木漏れ日苑), quarter 1 of the fiscal year, programme 1:
//   April: A six basic days (transport on four), B four basic and two welfare days
//          -> 10 x 2,900 + 2 x 5,800 + 4 x 600 = 43,000;
//   May:   A three transports without a stay -> 0, three transports;
//   June:  B one welfare day with transport -> 5,800 + 600 = 6,400.
// Rows of office 2, of programme 2 and of quarter 2 are not counted.

#include "modules/shortstay/common/ZOJissekiHoukokuWordRep.h"
#include "modules/shortstay/common/ZOJissekiKakuninhyo.h"
#include "modules/shortstay/common/tests/ShortStayTemplates.h"

#include "framework/business/providers/ZBJigyosya.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/tests/HostEngineTest.h"

#include "platform/office/TemplateDocument.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

const QString A = QStringLiteral("100000000000001");
const QString B = QStringLiteral("100000000000002");

using shortstaytest::templateFolder;

QStringList lines(const QString& text)
{
    QStringList result = QString(text).remove(u'\r').split(u'\n');
    for (auto& line : result)
        line = line.trimmed();
    return result;
}

// The cells of the table row that starts with the label, joined by "|"; "missing" when
// no line is the label. UTF-8, so that a failure prints the text.
std::string row(const QStringList& text, const QString& label, int cells)
{
    const auto at = text.indexOf(label);
    if (at < 0)
        return "missing";
    return text.mid(at, cells).join(u'|').toStdString();
}

class JissekiHoukokuTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("OPTIONS"));
        auto* office = zx::zx_cast<TZBJigyosyo>(offices.JigyosyoList->ZXAdd());
        office->CJisyoCD->SetNumber(1);
        office->CorpName()->SetText(QStringLiteral("木漏れ日苑"));
        settings.PrintDouiGengo->SetText(QStringLiteral("平成"));
        host.context().clKankyoSet = &settings;
    }
    void TearDown() override
    {
        if (!IsSkipped())
            host.context().clKankyoSet = nullptr;
        HostOnEngine::TearDown();
    }

    void day(int office, const char* programme, int year, int quarter, const QString& id, const QString& date,
             const char* kind, const char* transport)
    {
        host.run(QStringLiteral("insert into OPTIONS.ＳＳ利用実績 (事業所ＣＤ, 事業区分, 年, 四半期区分, ＩＤ番号, 日付, "
                                "サービス利用区分, 送迎利用有無) values (%1, '%2', %3, %4, '%5', TO_DATE('%6', 'YYYY/MM/DD'), "
                                "%7, '%8')")
                     .arg(office)
                     .arg(QString::fromLatin1(programme))
                     .arg(year)
                     .arg(quarter)
                     .arg(id, date,
                          kind ? QStringLiteral("'%1'").arg(QString::fromLatin1(kind)) : QStringLiteral("NULL"),
                          QString::fromLatin1(transport)));
    }

    // The quarter of the header comment, in the fiscal year.
    void firstQuarter(int year)
    {
        const auto date = [year](int month, int d) {
            return QStringLiteral("%1/%2/%3").arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
        };
        for (int d = 1; d <= 6; ++d)
            day(1, "1", year, 1, A, date(4, d), "1", d <= 4 ? "2" : "1");
        for (int d = 10; d <= 13; ++d)
            day(1, "1", year, 1, B, date(4, d), "1", "1");
        day(1, "1", year, 1, B, date(4, 20), "2", "1");
        day(1, "1", year, 1, B, date(4, 21), "2", "1");
        for (int d = 7; d <= 9; ++d)
            day(1, "1", year, 1, A, date(5, d), nullptr, "2");
        day(1, "1", year, 1, B, date(6, 3), "2", "2");
        day(2, "1", year, 1, A, date(4, 8), "1", "2");
        day(1, "2", year, 1, A, date(4, 9), "2", "1");
        day(1, "1", year, 2, A, date(7, 1), "1", "2");
    }

    // The template copied into its own folder (the report keeps its local copy beside
    // the template), filled for the set and read back.
    QString report(const QString& templateName, int office, const char* programme, int year, int quarter,
                   const QString& officeNameInTemplate = QString())
    {
        const QString templatePath = QDir(templates.path()).filePath(templateName);
        QFile::remove(templatePath);
        EXPECT_TRUE(QFile::copy(QDir(templateFolder()).filePath(templateName), templatePath));
        if (!officeNameInTemplate.isEmpty()) {
            QString error;
            auto document = office::TemplateDocument::open(templatePath, error);
            EXPECT_TRUE(document && document->setBookmarkText(QStringLiteral("施設名"), officeNameInTemplate) &&
                        document->saveAs(templatePath));
        }
        TZOJissekiKakuninhyo set;
        set.CJigyosyoCD()->SetNumber(office);
        set.CJigyoKbn()->SetText(QString::fromLatin1(programme));
        set.CNendo()->SetNumber(year);
        set.CSihankiKbn()->SetText(QString::number(quarter));
        TZOJissekiHoukokuWordRep writer(offices);
        writer.Quiet = true;
        writer.TemplateOpen(templatePath, work.path(), &set);
        if (writer.Document() == nullptr) {
            ADD_FAILURE() << "no document from " << templatePath.toStdString();
            return {};
        }
        const QString filled = QDir(work.path()).filePath(QStringLiteral("filled.docx"));
        EXPECT_TRUE(writer.Document()->saveAs(filled));
        return office::testing::documentText(filled);
    }

    TZBJigyosyoListView offices;
    TZXKankyoSet settings;
    QTemporaryDir templates;
    QTemporaryDir work;
};

struct QuarterCase {
    const char* name;
    int year;
    const char* templateName;
    int cells; // per table row
    QStringList months;
    QString sum;
};

TEST_P(JissekiHoukokuTest, CountsAmountsAndTheirSumPerMonthOfTheQuarter)
{
    const QuarterCase cases[] = {
        // Before 2014 each month shows its total of days.
        {"2013", 2013, "木漏SS実績報告書.zxt", 6,
         {"4 月|10|2|12|4|43,000", "5 月|0|0|0|3|0", "6 月|0|1|1|1|6,400"}, "計|||||49,400"},
        // From 2014 the layout has no total column.
        {"2014", 2014, "木漏SS実績報告書H26.zxt", 5,
         {"4 月|10|2|4|43,000", "5 月|0|0|3|0", "6 月|0|1|1|6,400"}, "計||||49,400"},
        // Nor is a total written into a layout that still has the column.
        {"2014 in the older layout", 2014, "木漏SS実績報告書.zxt", 6,
         {"4 月|10|2||4|43,000", "5 月|0|0||3|0", "6 月|0|1||1|6,400"}, "計|||||49,400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.run(QStringLiteral("delete from OPTIONS.ＳＳ利用実績"));
        firstQuarter(c.year);
        const QStringList text = lines(report(QString::fromUtf8(c.templateName), 1, "1", c.year, 1));
        for (const auto& month : c.months)
            EXPECT_EQ(row(text, month.section(u'|', 0, 0), c.cells), month.toStdString());
        EXPECT_EQ(row(text, QStringLiteral("計"), c.cells), c.sum.toStdString());
    }
}

TEST_P(JissekiHoukokuTest, TheHeaderNamesOfficeYearQuarterAndDates)
{
    firstQuarter(2013);
    const QStringList text = lines(report(QStringLiteral("木漏SS実績報告書.zxt"), 1, "1", 2013, 1));
    for (const char* line : {"提出日　平成　　年　　月　　日", "事業者名　木漏れ日苑",
                             "平成 25 年度　こもれびショートステイ事業実績報告書",
                             "１　実施期間　第  １ 四半期分（   4月～   6月）", "２　完了年月日　平成　25　年　6　月　30　日",
                             "請求日　平成　　年　　月　　日"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.join(u'\n').toStdString();
}

TEST_P(JissekiHoukokuTest, ProgrammeTwoPaysItsOwnRatesAndNoTransport)
{
    // Fourth quarter of fiscal year 2024: January to March 2025.
    for (int d = 6; d <= 8; ++d)
        day(1, "2", 2024, 4, A, QStringLiteral("2025/01/%1").arg(d, 2, 10, QLatin1Char('0')), "1", "2");
    day(1, "2", 2024, 4, B, QStringLiteral("2025/01/20"), "2", "2");
    day(1, "2", 2024, 4, B, QStringLiteral("2025/03/31"), "1", "1");
    const QStringList text = lines(report(QStringLiteral("夕凪SS実績報告書.zxt"), 1, "2", 2024, 4));
    // 3 x 2,500 + 5,000; 2,500; the transports pay nothing.
    EXPECT_EQ(row(text, QStringLiteral("1 月"), 5), std::string("1 月|3|1|4|12,500"));
    EXPECT_EQ(row(text, QStringLiteral("2 月"), 5), std::string("2 月|0|0|0|0"));
    EXPECT_EQ(row(text, QStringLiteral("3 月"), 5), std::string("3 月|1|0|1|2,500"));
    EXPECT_EQ(row(text, QStringLiteral("計"), 5), std::string("計||||15,000"));
    EXPECT_TRUE(text.contains(QStringLiteral("１　実施期間　第  ４ 四半期分（   1月～   3月）")));
    EXPECT_TRUE(text.contains(QStringLiteral("２　完了年月日　令和　7　年　3　月　31　日")));
    EXPECT_TRUE(text.contains(QStringLiteral("令和 6 年度　ゆうなぎショートステイ事業実績報告書")));
}

// The office's calculation-item entry of the quarter sets the prices, of the amounts and of
// the column heads: 3,000, 4,500 and 500 from April 2014; a later entry does not apply.
// April: 10 x 3,000 + 2 x 4,500 + 4 x 500; June: 4,500 + 500.
TEST_P(JissekiHoukokuTest, TheOfficesCalculationItemEntryOfTheQuarterSetsThePrices)
{
    const auto entry = [this](int ANumber, const char* AFrom, int ABasic, int AWelfare, int ASougei) {
        host.run(QStringLiteral("insert into OPTIONS.ＳＳ算定項目マスタ (事業所ＣＤ, 履歴ＮＯ, 適用開始年月日, 木漏_請求単価_基本, "
                                "木漏_請求単価_生保, 木漏_請求単価_送迎) values (1, %1, TO_DATE('%2', 'YYYY/MM/DD'), %3, %4, %5)")
                     .arg(ANumber)
                     .arg(QString::fromLatin1(AFrom))
                     .arg(ABasic)
                     .arg(AWelfare)
                     .arg(ASougei));
    };
    entry(1, "2014/04/01", 3000, 4500, 500);
    entry(2, "2015/04/01", 9000, 9000, 900);
    firstQuarter(2014);
    const QStringList text = lines(report(QStringLiteral("木漏SS実績報告書H26.zxt"), 1, "1", 2014, 1));
    EXPECT_EQ(row(text, QStringLiteral("4 月"), 5), std::string("4 月|10|2|4|41,000"));
    EXPECT_EQ(row(text, QStringLiteral("5 月"), 5), std::string("5 月|0|0|3|0"));
    EXPECT_EQ(row(text, QStringLiteral("6 月"), 5), std::string("6 月|0|1|1|5,000"));
    EXPECT_EQ(row(text, QStringLiteral("計"), 5), std::string("計||||46,000"));
    // The column heads name the same prices.
    const QString all = text.join(u'\n');
    for (const char* head : {"基本（3,000円）日数", "福祉（4,500円）日数", "送迎（500円）回数"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(head))) << head << "\n" << all.toStdString();
}

TEST_P(JissekiHoukokuTest, AQuarterWithoutRowsGivesZeros)
{
    const QStringList text = lines(report(QStringLiteral("木漏SS実績報告書H26.zxt"), 1, "1", 2024, 2));
    EXPECT_EQ(row(text, QStringLiteral("7 月"), 5), std::string("7 月|0|0|0|0"));
    EXPECT_EQ(row(text, QStringLiteral("8 月"), 5), std::string("8 月|0|0|0|0"));
    EXPECT_EQ(row(text, QStringLiteral("9 月"), 5), std::string("9 月|0|0|0|0"));
    EXPECT_EQ(row(text, QStringLiteral("計"), 5), std::string("計||||0"));
}

TEST_P(JissekiHoukokuTest, AnOfficeNameInTheTemplateStaysAndAnUnlistedOfficeFillsNothing)
{
    firstQuarter(2013);
    QStringList text = lines(report(QStringLiteral("木漏SS実績報告書.zxt"), 1, "1", 2013, 1, QStringLiteral("南部ケアセンター")));
    EXPECT_TRUE(text.contains(QStringLiteral("事業者名　南部ケアセンター")));
    EXPECT_EQ(row(text, QStringLiteral("4 月"), 6), std::string("4 月|10|2|12|4|43,000"));

    // Office 2 has rows but is not in the office list: the template's texts alone.
    text = lines(report(QStringLiteral("木漏SS実績報告書.zxt"), 2, "1", 2013, 1));
    EXPECT_TRUE(text.contains(QStringLiteral("事業者名")));
    EXPECT_TRUE(text.contains(QStringLiteral("提出日")));
    EXPECT_FALSE(text.join(u'\n').contains(QStringLiteral("43,000")));
    EXPECT_EQ(text.indexOf(QStringLiteral("4 月")), -1);
    EXPECT_EQ(row(text, QStringLiteral("計"), 6), std::string("計|||||"));
}

TEST_P(JissekiHoukokuTest, ACountThatCannotBeReadLeavesTheAmountsUnwritten)
{
    firstQuarter(2013);
    // The second month's count at the welfare rate fails: three counts per month.
    QStringList text;
    {
        db::testing::FaultInjector fault(host.database(), 5);
        text = lines(report(QStringLiteral("木漏SS実績報告書.zxt"), 1, "1", 2013, 1));
        EXPECT_TRUE(fault.fired());
    }
    EXPECT_EQ(row(text, QStringLiteral("4 月"), 6), std::string("4 月|10|2|12|4|"));
    EXPECT_EQ(text.indexOf(QStringLiteral("5 月")), -1);
    EXPECT_EQ(row(text, QStringLiteral("計"), 6), std::string("計|||||"));
    EXPECT_FALSE(text.join(u'\n').contains(QStringLiteral("-1")));
}

INSTANTIATE_TEST_SUITE_P(Engines, JissekiHoukokuTest, db::testing::testEngines(), db::testing::engineTestName);

TEST(JissekiHoukokuTemplates, EachProgrammeAndLayoutHasItsTemplateWithTheBookmarksFilled)
{
    struct Case {
        const char* programme;
        int year;
        const char* name;
        QStringList monthFields;
    };
    const Case cases[] = {
        {"1", 2013, "木漏SS実績報告書.zxt", {"月", "2900", "5800", "合計", "送迎費回数", "市負担額"}},
        {"1", 2014, "木漏SS実績報告書H26.zxt", {"月", "2900", "5800", "送迎費回数", "市負担額"}},
        {"1", 2025, "木漏SS実績報告書H26.zxt", {"月", "2900", "5800", "送迎費回数", "市負担額"}},
        // The second programme's document names its day counts as the first's does.
        {"2", 2013, "夕凪SS実績報告書.zxt", {"月", "2900", "5800", "合計", "市負担額"}},
        {"2", 2024, "夕凪SS実績報告書.zxt", {"月", "2900", "5800", "合計", "市負担額"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JissekiHoukokuTemplateName(QString::fromLatin1(c.programme), c.year), QString::fromUtf8(c.name));
        QString error;
        const auto document = office::TemplateDocument::open(QDir(templateFolder()).filePath(QString::fromUtf8(c.name)), error);
        ASSERT_TRUE(document) << error.toStdString();
        QStringList expected{QStringLiteral("施設名"), QStringLiteral("提出日"), QStringLiteral("提出日2"),
                             QStringLiteral("年度"), QStringLiteral("完了年月日"), QStringLiteral("四半期期間"),
                             QStringLiteral("市負担額合計")};
        // The prices of the column heads; the second programme pays no transport.
        expected << QStringLiteral("基本単価") << QStringLiteral("福祉単価");
        if (qstrcmp(c.programme, "1") == 0)
            expected << QStringLiteral("送迎単価");
        for (const char* month : {"一期", "二期", "三期"})
            for (const auto& field : c.monthFields)
                expected << QString::fromUtf8(month) + QLatin1Char('_') + field;
        QStringList names = document->bookmarkNames();
        names.sort();
        expected.sort();
        EXPECT_EQ(names, expected);
    }
    EXPECT_TRUE(JissekiHoukokuTemplateName(QStringLiteral("3"), 2014).isEmpty());
}

TEST(JissekiHoukokuAmounts, AMonthIsPaidOnlyWithADayOfStay)
{
    struct Case {
        const char* programme;
        int basic, welfare, sougei;
        qint64 amount;
    };
    const Case cases[] = {
        {"1", 10, 2, 4, 43000}, {"1", 0, 0, 5, 0}, {"1", 0, 1, 1, 6400},
        {"2", 3, 1, 0, 12500},  {"2", 0, 0, 0, 0}, {"2", 2, 0, 0, 5000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JissekiHoukokuAmount(JissekiHoukokuTankaOf(QString::fromLatin1(c.programme)), c.basic, c.welfare,
                                       c.sougei),
                  c.amount)
            << c.programme << " " << c.basic << " " << c.welfare << " " << c.sougei;
}

} // namespace
