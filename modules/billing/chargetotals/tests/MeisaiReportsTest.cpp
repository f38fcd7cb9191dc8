// The charge detail table and the list of the recipients taken in, printed to
// PDF and read back: the three levels of totals, a recipient with two billing
// records, 55 lines a page, the calculation data of a block and the calendar
// of a month that starts on a Sunday.

#include "modules/billing/chargetotals/MeisaiReports.h"
#include "modules/billing/chargetotals/tests/ReportFixture.h"

#include "framework/business/masters/ZBCategory.h"
#include "framework/core/ZXRoutine.h"

#include <gtest/gtest.h>

namespace {

using namespace chargetest;

class DetailReportsTest : public zxtest::OnEngines<ReportFixture> {
protected:
    // The detail table's data for the chosen service, subtotalled by the basic classification.
    std::unique_ptr<TZURiyoryokinSyukei> detailData()
    {
        auto data = makeData();
        data->CSyuturyokuKubun->Clear();
        data->CSyokeiCategoryCD->SetText(QString::number(kBasicCategory));
        return data;
    }

    // The simplified lines of the pages that hold the text.
    static QStringList linesWith(const QStringList& APages, const QString& AText)
    {
        QStringList found;
        for (const QString& page : APages) {
            for (const QString& line : page.split(QLatin1Char('\n'))) {
                if (line.simplified().contains(AText))
                    found << line.simplified();
            }
        }
        return found;
    }

    // The texts of the printed items of that name on the page, in print order.
    QStringList itemTexts(int APage, const QString& AName) const
    {
        QStringList texts;
        for (const report::PageItem& item : runner->LastForm()->Document().pages.at(APage).items) {
            if (item.name == AName)
                texts << item.lines.join(QString());
        }
        return texts;
    }
};

TEST_P(DetailReportsTest, EveryLineIsTotalledPerRecordPerRecipientAndForTheTable)
{
    world->seedStandardMonth();
    // 山田 has a second billing record, of March.
    world->addRecipient({QStringLiteral("1"), QStringLiteral("山田"), QStringLiteral("太郎"), QStringLiteral("ヤマダ"),
                         QStringLiteral("タロウ"), 2, 202003, QString(), 3});
    world->addLine({QStringLiteral("1"), 2, 3, QStringLiteral("朝食"), {}, {}, 0, 0, 600, 2});
    auto data = detailData();
    const QStringList pages = printPages(TfrmRiyoryokinMeisaiHyou::staticMetaObject, *data);
    ASSERT_EQ(pages.size(), 1);
    const QString text = pages[0];
    EXPECT_TRUE(text.contains(QStringLiteral("利用料金明細表")));

    // Record totals: (within, outside, amount) of each billing record, from the seeded lines.
    std::map<std::pair<QString, int>, std::array<qint64, 3>> records;
    std::map<QString, std::array<qint64, 3>> recipients;
    std::array<qint64, 3> table{};
    for (const SeededLine& line : world->lines()) {
        for (std::array<qint64, 3>* sums : {&records[{line.id, line.recordNo}], &recipients[line.id], &table}) {
            (*sums)[0] += line.within;
            (*sums)[1] += line.outside;
            (*sums)[2] += line.within + line.outside;
        }
    }
    const auto money = [](const std::array<qint64, 3>& ASums) {
        return ZXR().SIntToMoneyText(ASums[0]) + QLatin1Char(' ') + ZXR().SIntToMoneyText(ASums[1]) + QLatin1Char(' ') +
               ZXR().SIntToMoneyText(ASums[2]);
    };
    const QStringList recordLines = linesWith(pages, QStringLiteral("提供分"));
    ASSERT_EQ(recordLines.size(), 4) << "山田 has two records\n" << qPrintable(text);
    for (const auto& [key, sums] : records)
        EXPECT_EQ(linesWith(pages, QStringLiteral("計 ") + money(sums)).size() >= 1, true) << key.first.toStdString();
    QStringList recipientLines = linesWith(pages, QStringLiteral("合計"));
    for (QString& line : recipientLines)
        line = line.mid(line.indexOf(QStringLiteral("合計")) - (line.contains(QStringLiteral("総合計")) ? 1 : 0));
    QStringList expectedRecipients;
    for (const char* id : {"12", "100", "1"}) // kana order
        expectedRecipients << QStringLiteral("合計 ") + money(recipients[QLatin1String(id)]);
    expectedRecipients << QStringLiteral("総合計 ") + money(table);
    EXPECT_EQ(recipientLines, expectedRecipients) << qPrintable(text);
    // The recipient number once per recipient, with the ID on the first line only.
    EXPECT_EQ(linesWith(pages, QStringLiteral("ヤマダ")).size(), 0);
    QStringList numbered;
    for (const QString& line : linesWith(pages, QStringLiteral("介護保険分")))
        numbered << line.section(QLatin1Char(' '), 0, 1);
    EXPECT_EQ(numbered, (QStringList{QStringLiteral("1 12"), QStringLiteral("2 100"), QStringLiteral("3 1")}));
    // The name on the second line, and on the total of the single-line record
    // whose line showed no name.
    EXPECT_EQ(linesWith(pages, QStringLiteral("山田 太郎")).size(), 2);
    EXPECT_EQ(linesWith(pages, QStringLiteral("山田 太郎")).filter(QStringLiteral("計")).size(), 1);
}

TEST_P(DetailReportsTest, EveryServiceOfTheGroupNamesTheOfficeOnItsRecordTotals)
{
    world->seedStandardMonth();
    auto data = detailData();
    data->CAllSeikyuGroup->SetValue(true);
    const QStringList pages = printPages(TfrmRiyoryokinMeisaiHyou::staticMetaObject, *data);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("（指定なし）")));
    EXPECT_EQ(linesWith(pages, QStringLiteral("桜の園（介護老人福祉施設）")).size(), 3) << qPrintable(pages[0]);
    EXPECT_TRUE(linesWith(pages, QStringLiteral("提供分")).isEmpty());
}

TEST_P(DetailReportsTest, TheFiftySixthLineBeginsTheNextPage)
{
    world->addRecipient({QStringLiteral("7"), QStringLiteral("長井"), QStringLiteral("正"), QStringLiteral("ナガイ"),
                         QStringLiteral("タダシ"), 1, 202004, QString(), 1});
    for (int i = 1; i <= 60; ++i)
        world->addLine({QStringLiteral("7"), 1, 5, QStringLiteral("明細%1").arg(i, 2, 10, QLatin1Char('0')), {}, {}, 0, 0, 10, 1});
    auto data = detailData();
    const QStringList pages = printPages(TfrmRiyoryokinMeisaiHyou::staticMetaObject, *data);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("明細55")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("明細56")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("明細56")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("総合計")));
    // The page's last line draws its bottom rule, the next page's first its top rules.
    EXPECT_EQ(itemTexts(0, QStringLiteral("lblRiyosyaID")).size(), 55);
    int bottoms = 0;
    for (const report::PageItem& item : runner->LastForm()->Document().pages.at(0).items)
        bottoms += item.name == QLatin1String("shpMeisaiBottomLine") ? 1 : 0;
    EXPECT_EQ(bottoms, 1);
    int tops = 0;
    for (const report::PageItem& item : runner->LastForm()->Document().pages.at(1).items)
        tops += item.name == QLatin1String("shpMeisaiTop1") ? 1 : 0;
    EXPECT_EQ(tops, 1);
}

TEST_P(DetailReportsTest, TheTargetListShowsEachRecordsCalculationDataAndCalendar)
{
    world->seedStandardMonth();
    world->addLine({QStringLiteral("100"), 1, 7, QStringLiteral("公費分"), {}, {}, 12, 300, 0, 1});
    host.run(QStringLiteral("update RYOKIN.S種類別請求管理 set 居宅計画作成区分 = '2', 居宅作成事業所ＣＤ = %1 where ＩＤ番号 = '%2'")
                 .arg(kOffice)
                 .arg(ChargeWorld::storedID(QStringLiteral("1"))));
    auto data = makeData();
    data->CSyuturyokuKubun->Clear();
    data->CLoadMeisai->SetValue(false);
    data->CLoadMeisaiKohi->SetValue(true);
    TZBCategory category;
    data->Category = &category;
    const QStringList pages = printPages(TfrmZXRepKeisanJyouhouItiran::staticMetaObject, *data);
    ASSERT_EQ(pages.size(), 1);
    const QString text = pages[0];
    EXPECT_TRUE(text.contains(QStringLiteral("利用料金集計対象者一覧")));
    EXPECT_EQ(linesWith(pages, QStringLiteral("012345/0000000123")).size(), 3);
    EXPECT_TRUE(text.contains(QStringLiteral("川崎市")));
    EXPECT_TRUE(text.contains(QStringLiteral("※ 被保険者作成")));
    EXPECT_TRUE(text.contains(QStringLiteral("12:生活保護")));
    EXPECT_TRUE(text.contains(QStringLiteral("90%")));

    // Blocks in kana order: 佐藤 (April), 鈴木 (March, which starts on a Sunday), 山田 (April).
    EXPECT_EQ(itemTexts(0, QStringLiteral("lblD1")), QStringList()) << "no month starts on a Monday";
    EXPECT_EQ(itemTexts(0, QStringLiteral("lblD3")), (QStringList{QStringLiteral(" 1"), QStringLiteral(" 1")}));
    EXPECT_EQ(itemTexts(0, QStringLiteral("lblD7")),
              (QStringList{QStringLiteral(" 5"), QStringLiteral(" 1"), QStringLiteral(" 5")}));
    EXPECT_EQ(itemTexts(0, QStringLiteral("lblD37")), QStringList{QStringLiteral("31")}) << "the sixth week of March";
    EXPECT_EQ(itemTexts(0, QStringLiteral("lblD38")), QStringList());
    // Day 2 of April, with the states "111" and "1230"; March leaves the cell out.
    EXPECT_EQ(itemTexts(0, QStringLiteral("lblM4")), (QStringList{QStringLiteral("○"), QStringLiteral("△")}));
    EXPECT_EQ(itemTexts(0, QStringLiteral("lblM5")).value(1), QStringLiteral("□"));
}

TEST_P(DetailReportsTest, ARecordShowsItsFirstThreePublicExpenses)
{
    world->seedStandardMonth();
    for (const auto& [code, name] : {std::pair{21, "精神通院"}, std::pair{15, "更生医療"}, std::pair{51, "特定疾患"}})
        host.run(QStringLiteral("insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 公費負担医療等名称, 法別番号, "
                                "公費給付率, 公費略称) values (%1, to_date('2000/04/01', 'yyyy/mm/dd'), '%2', '%1', 100, '%2')")
                     .arg(code)
                     .arg(QString::fromUtf8(name)));
    // 12 twice in a row takes one slot; the fourth code finds none.
    for (const int kohi : {12, 12, 21, 15, 51})
        world->addLine({QStringLiteral("100"), 1, 7, QStringLiteral("公費分"), {}, {}, kohi, 100, 0, 1});
    auto data = makeData();
    data->CSyuturyokuKubun->Clear();
    data->CLoadMeisai->SetValue(false);
    data->CLoadMeisaiKohi->SetValue(true);
    const QStringList pages = printPages(TfrmZXRepKeisanJyouhouItiran::staticMetaObject, *data);
    ASSERT_EQ(pages.size(), 1);
    // 鈴木's block is the second, between 佐藤's and 山田's, who have none.
    QStringList kohiSlots;
    for (const char* slot : {"txtKouhi1", "txtKouhi2", "txtKouhi3"}) {
        const QStringList texts = itemTexts(0, QLatin1String(slot));
        ASSERT_EQ(texts.size(), 3);
        EXPECT_TRUE(texts[0].trimmed().isEmpty() && texts[2].trimmed().isEmpty());
        kohiSlots << texts[1];
    }
    EXPECT_EQ(kohiSlots, (QStringList{QStringLiteral("12:生活保護(100%)"), QStringLiteral("21:精神通院(100%)"),
                                  QStringLiteral("15:更生医療(100%)")}));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("特定疾患")));
}

INSTANTIATE_TEST_SUITE_P(Engines, DetailReportsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace

namespace {

// A billing record without lines of its own (no charge in the chosen category) neither
// swallows its recipient's total nor adds an empty one.
TEST_P(DetailReportsTest, ARecordWithoutLinesLeavesTheRecipientTotalsAsTheyAre)
{
    world->seedStandardMonth();
    // 佐藤 has a second record, of May, after the April one: it has no lines.
    world->addRecipient({QStringLiteral("12"), QStringLiteral("佐藤"), QStringLiteral("花子"), QStringLiteral("サトウ"),
                         QStringLiteral("ハナコ"), 2, 202005, QString(), 1});
    // ワタナベ comes last in kana order, with one record without lines.
    world->addRecipient({QStringLiteral("900"), QStringLiteral("渡辺"), QStringLiteral("健"), QStringLiteral("ワタナベ"),
                         QStringLiteral("ケン"), 1, 202004, QString(), 1});
    auto data = detailData();
    // Every service of the group: the records of one recipient follow by service month.
    data->CAllSeikyuGroup->SetValue(true);
    const QStringList pages = printPages(TfrmRiyoryokinMeisaiHyou::staticMetaObject, *data);
    ASSERT_EQ(pages.size(), 1);
    QStringList totals = linesWith(pages, QStringLiteral("合計"));
    for (QString& line : totals)
        line = line.mid(line.indexOf(QStringLiteral("合計")) - (line.contains(QStringLiteral("総合計")) ? 1 : 0));
    // Within, outside and line amount of the seeded lines, by hand:
    // 佐藤 12: 8,000 within; 600 − 600 = 0 outside; 8,000.
    // 鈴木 100: 5,000 within; 1,200 + 500 = 1,700 outside; 6,700.
    // 山田 1: 10,000 + 3,000 = 13,000 within; 2,000 + 9,000 + 2,000 + 1,500 = 14,500 outside; 27,500.
    // Table: 26,000 within; 16,200 outside; 42,200.
    EXPECT_EQ(totals, (QStringList{QStringLiteral("合計 8,000 0 8,000"), QStringLiteral("合計 5,000 1,700 6,700"),
                                   QStringLiteral("合計 13,000 14,500 27,500"), QStringLiteral("総合計 26,000 16,200 42,200")}))
        << qPrintable(pages[0]);
}

} // namespace
