// The provider list views: the filters select, the orders sort, and every filter text
// is bound and matched literally.

#include "framework/business/providers/ZBProviderListViews.h"
#include "framework/business/providers/tests/ProvidersFixture.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace providerstest;

// Operators 1 and 2; offices 1 (operator 1, own), 2 (operator 1, own) and 3 (operator 2,
// another's); office 1 has a home-visit and a care-management organisation, office 2 a
// home-visit and a registered one, office 3 a home-visit one.
class ListViewTest : public zxtest::OnEngines<ProvidersHost> {
protected:
    // The base set-up runs first because the inserts go through host. A skip raised there ends
    // only the base's own SetUp, so IsSkipped() is asked again here; without it the inserts would
    // still run for a skipped engine.
    void SetUp() override
    {
        ProvidersHost::SetUp();
        if (IsSkipped())
            return;
        // The rows are chosen to tell the filters apart. The names '100%会' and '南_ステーション' hold the
        // two LIKE wildcards, the first address line of office 1 ends in a blank, and organisation
        // 31 is the only one with a display priority. Changing a row can change the expected lists
        // of several tests.
        for (const char* sql : {
                 "insert into BASIC.事業者マスタ (事業者ＣＤ, 事業者名, 事業者名カナ, 事業者区分) values (1, 'Sakura会', 'ｻｸﾗ', '1')",
                 "insert into BASIC.事業者マスタ (事業者ＣＤ, 事業者名, 事業者名カナ, 事業者区分) values (2, '100%会', 'ﾐﾄﾞﾘ', '1')",
                 "insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所名カナ, 事業所番号, 事業者ＣＤ, 他自区分, 住所１, 住所２, "
                 "作成日時) values (1, '東センター', 'ﾋｶﾞｼ', '1370100011', 1, '1', '東京都 ', '港区', "
                 "to_date('2024/01/01', 'yyyy/mm/dd'))",
                 "insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所名カナ, 事業所番号, 事業者ＣＤ, 他自区分, 住所１, "
                 "作成日時) values (2, '西センター', 'ﾆｼ', '1370200029', 1, '1', '大阪府', to_date('2024/02/01', 'yyyy/mm/dd'))",
                 "insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所名カナ, 事業所番号, 事業者ＣＤ, 他自区分, 作成日時) "
                 "values (3, '南_ステーション', 'ﾐﾅﾐ', '2770100037', 2, '2', to_date('2023/01/01', 'yyyy/mm/dd'))",
                 "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, サービス機関名, サービス機関名カナ) "
                 "values (11, 110, 1, '東訪問', 'ﾋｶﾞｼﾎｳﾓﾝ')",
                 "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, サービス機関名, サービス機関名カナ) "
                 "values (12, 600, 1, '東ケアプラン', 'ﾋｶﾞｼｹｱ')",
                 "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, サービス機関名, サービス機関名カナ) "
                 "values (21, 110, 2, '西訪問', 'ﾆｼﾎｳﾓﾝ')",
                 "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, サービス機関名, サービス機関名カナ) "
                 "values (22, 5001, 2, '西配食', 'ﾆｼﾊｲｼｮｸ')",
                 "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, サービス機関名, サービス機関名カナ, "
                 "表示優先順位) values (31, 110, 3, '南訪問', 'ﾐﾅﾐﾎｳﾓﾝ', 1)",
             })
            host.run(QString::fromUtf8(sql));
    }

    // Loads the view and joins the codes in list order, so one string comparison checks both the
    // selection and the order; an empty list gives "". Callers name View explicitly, because it
    // cannot be deduced from a lambda passed for a std::function parameter.
    template <class View>
    QString listed(View& view, const std::function<int(View&, int)>& code, const std::function<int(View&)>& size)
    {
        // EXPECT, not ASSERT: the fatal form returns without a value and does not compile in a
        // function that returns a QString.
        EXPECT_TRUE(view.LoadFromDB());
        QStringList codes;
        for (int index = 0; index < size(view); ++index)
            codes << QString::number(code(view, index));
        return codes.join(QLatin1Char(','));
    }
};

TEST_P(ListViewTest, OperatorsAreFoundByEveryKeywordIgnoringCaseAndLiterally)
{
    // Each keyword may match the name or the reading, but one operator has to match them all:
    // "SAKU ｻｸ" finds operator 1 through both fields, while "sakura ﾐﾄﾞﾘ" finds none, as each word
    // belongs to a different operator. Taken as a wildcard, "%" would list both operators; spliced
    // into the SQL text, "'" would end the literal and fail the load.
    const struct {
        const char* keywords;
        const char* expected;
    } cases[] = {{"", "1,2"}, {"sakura", "1"}, {"SAKU ｻｸ", "1"}, {"sakura ﾐﾄﾞﾘ", ""}, {"%", "2"}, {"'", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keywords);
        // A new view for each case, so that no keyword is carried over from the case before.
        TZBJigyosyaMListView view;
        view.CSearchKeyWord->SetText(QString::fromUtf8(c.keywords));
        EXPECT_EQ(listed<TZBJigyosyaMListView>(
                      view, [](TZBJigyosyaMListView& v, int i) { return v.Jigyosya(i)->JigyosyaCD->Number(); },
                      [](TZBJigyosyaMListView& v) { return v.JigyosyaList->Count(); }),
                  QString::fromUtf8(c.expected));
    }
}

TEST_P(ListViewTest, OfficeFiltersAndOrders)
{
    // Some results depend on details of the seeded rows. The prefix 13702 fits only 1370200029.
    // "都港" occurs only when '東京都 ' loses its blank before '港区' is joined to it. Order 2 sorts the
    // readings ﾆｼ, ﾋｶﾞｼ, ﾐﾅﾐ and order 3 the creation dates from February 2024 back to January
    // 2023, so both give 2,1,3.
    const struct {
        const char* name;
        std::function<void(TZBJigyosyoMListView&)> set;
        const char* expected;
    } cases[] = {
        {"all by number, own offices first", [](TZBJigyosyoMListView&) {}, "1,2,3"},
        {"by reading", [](TZBJigyosyoMListView& v) { v.CHyojijun->SetText(QStringLiteral("2")); }, "2,1,3"},
        {"newest first", [](TZBJigyosyoMListView& v) { v.CHyojijun->SetText(QStringLiteral("3")); }, "2,1,3"},
        {"number prefix", [](TZBJigyosyoMListView& v) { v.CJigyosyoNum->SetText(QStringLiteral("13702")); }, "2"},
        {"name, literally", [](TZBJigyosyoMListView& v) { v.CJigyosyoName->SetText(QStringLiteral("_")); }, "3"},
        {"reading", [](TZBJigyosyoMListView& v) { v.CJigyosyoNameKana->SetText(QStringLiteral("ｶﾞｼ")); }, "1"},
        {"address across the trimmed lines",
         [](TZBJigyosyoMListView& v) { v.CAddress->SetText(QStringLiteral("都港")); }, "1"},
        {"another's", [](TZBJigyosyoMListView& v) { v.CJiTaKbn->SetText(QStringLiteral("2")); }, "3"},
        {"operator", [](TZBJigyosyoMListView& v) { v.CJigyosyaCD->SetNumber(1); }, "1,2"},
        {"social resource", [](TZBJigyosyoMListView& v) { v.CSigenCD->SetText(QStringLiteral("600")); }, "1"},
        {"service type: once per organisation",
         [](TZBJigyosyoMListView& v) { v.CSvcSyuruiCD->SetText(QStringLiteral("11")); }, "1,2,3"},
        {"any organisation: once per combination", [](TZBJigyosyoMListView& v) {
             // Only organisation 22 has this resource; office 2's other organisation, 21, neither
             // hides the office nor lists it a second time.
             v.CSigenCD->SetText(QStringLiteral("5001"));
         }, "2"},
        {"benefit category: each office once",
         [](TZBJigyosyoMListView& v) { v.CHknKyufuKbn->SetText(QStringLiteral("1")); }, "1,2,3"},
        {"benefit category of registered services",
         [](TZBJigyosyoMListView& v) { v.CHknKyufuKbn->SetText(QStringLiteral("2")); }, "2"},
        {"service classification", [](TZBJigyosyoMListView& v) { v.CServiceBunruiKbn->SetText(QStringLiteral("40")); },
         "1"},
        {"insurance system", [](TZBJigyosyoMListView& v) { v.CSeidoKbn->SetText(QStringLiteral("2")); }, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZBJigyosyoMListView view;
        // The filters have to be set before listed() loads the view, since the load reads them.
        c.set(view);
        EXPECT_EQ(listed<TZBJigyosyoMListView>(
                      view, [](TZBJigyosyoMListView& v, int i) { return v.Jigyosyo(i)->JigyosyoCD->Number(); },
                      [](TZBJigyosyoMListView& v) { return v.JigyosyoList->Count(); }),
                  QString::fromUtf8(c.expected));
    }
}

TEST_P(ListViewTest, AnOfficeListWithoutReferenceDateUsesToday)
{
    // The row starts in 2000 and has no end date, so it is in force on whatever day the test runs.
    host.run(QStringLiteral("insert into BASIC.M事業所体制設備 (事業所ＣＤ, 異動履歴ＮＯ, 体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日) "
                            "values (2, 1, 10, 6, to_date('2000/04/01', 'yyyy/mm/dd'))"));
    TZBJigyosyoMListView view;
    ASSERT_TRUE(view.LoadFromDB());
    // The load itself fills the empty reference date, and the caller can read from the view which
    // day was used.
    EXPECT_EQ(view.CKijunDate->Date(), rtl::fromQDate(QDate::currentDate()));
    ASSERT_NE(view.FindJigyosyo(2), nullptr);
    EXPECT_EQ(view.FindJigyosyo(2)->V_TikiKbn->Number(), 6);
    // An office without a category row is still listed, with a null category rather than 0.
    EXPECT_TRUE(view.FindJigyosyo(1)->V_TikiKbn->IsNull());
    EXPECT_EQ(view.FindJigyosyo(9), nullptr);
}

TEST_P(ListViewTest, OrganisationFiltersOrdersAndNames)
{
    // Organisation 31 leads in each order, although its office is another's, because the display
    // priority is compared first and rows without one follow. In the default order 21 precedes 11
    // by reading within resource 110, then comes 12 with resource 600, and 22 is last. By
    // organisation reading the rest run ﾆｼﾊｲｼｮｸ, ﾆｼﾎｳﾓﾝ, ﾋｶﾞｼｹｱ, ﾋｶﾞｼﾎｳﾓﾝ. The keyword case is
    // split at a full-width space: 訪問 fits 11, 21 and 31, and 13701 leaves only the one in office
    // 1.
    const struct {
        const char* name;
        std::function<void(TZBSvcKikanMListView&)> set;
        const char* expected;
    } cases[] = {
        {"priority, then own offices, national resources, type, reading", [](TZBSvcKikanMListView&) {},
         "31,21,11,12,22"},
        {"an order not in the table is the default one",
         [](TZBSvcKikanMListView& v) { v.CHyojijun->SetText(QStringLiteral("5")); }, "31,21,11,12,22"},
        {"by office number", [](TZBSvcKikanMListView& v) { v.CHyojijun->SetText(QStringLiteral("1")); },
         "31,11,12,21,22"},
        {"by organisation reading", [](TZBSvcKikanMListView& v) { v.CHyojijun->SetText(QStringLiteral("4")); },
         "31,22,21,12,11"},
        {"office", [](TZBSvcKikanMListView& v) { v.CJigyosyoCD->SetNumber(2); }, "21,22"},
        {"resource", [](TZBSvcKikanMListView& v) { v.CSigenCD->SetNumber(110); }, "31,21,11"},
        {"listed organisations",
         [](TZBSvcKikanMListView& v) { v.CSvcKikanList->SetStrings({QStringLiteral("12"), QStringLiteral("22")}); },
         "12,22"},
        {"listed resources",
         [](TZBSvcKikanMListView& v) { v.CSigenCDList->SetStrings({QStringLiteral("600"), QStringLiteral("5001")}); },
         "12,22"},
        {"another's", [](TZBSvcKikanMListView& v) { v.CJiTaKbn->SetText(QStringLiteral("2")); }, "31"},
        {"benefit category", [](TZBSvcKikanMListView& v) { v.CHokenKbn->SetText(QStringLiteral("2")); }, "22"},
        {"keywords in name and office number",
         [](TZBSvcKikanMListView& v) { v.CSearchKeyWord->SetText(QStringLiteral("訪問　13701")); }, "11"},
        {"a keyword matched literally", [](TZBSvcKikanMListView& v) { v.CSearchKeyWord->SetText(QStringLiteral("%")); },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZBSvcKikanMListView view;
        // The case that sets nothing shows the default order; the others change one field each, so
        // a wrong list points to that field.
        c.set(view);
        EXPECT_EQ(listed<TZBSvcKikanMListView>(
                      view, [](TZBSvcKikanMListView& v, int i) { return v.SvcKikan(i)->SvcKikanCD->Number(); },
                      [](TZBSvcKikanMListView& v) { return v.SvcKikanList->Count(); }),
                  QString::fromUtf8(c.expected));
    }
}

TEST_P(ListViewTest, WithTheCodeAddedTheNameCarriesTheServiceType)
{
    TZBSvcKikanMListView view;
    view.CSvcKikanList->SetStrings({QStringLiteral("12")});
    // The flag changes only the displayed name: CorpName() gets the service type of resource 600
    // appended, while SvcKikanName keeps the stored text.
    view.CAddCode->SetValue(true);
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.SvcKikanList->Count(), 1);
    EXPECT_EQ(view.SvcKikan(0)->CorpName()->Text(), QStringLiteral("東ケアプラン: 43"));
    EXPECT_EQ(view.SvcKikan(0)->SvcKikanName->Text(), QStringLiteral("東ケアプラン"));
    // The office's name and ownership mark come from the row of office 1, to which organisation 12
    // belongs.
    EXPECT_EQ(view.SvcKikan(0)->V_JigyosyoName->Text(), QStringLiteral("東センター"));
    EXPECT_EQ(view.SvcKikan(0)->V_JiTaKbn->Text(), QStringLiteral("1"));
}

// The parameter is the database engine, so each test above runs once for each engine that
// testEngines() returns.
INSTANTIATE_TEST_SUITE_P(Engines, ListViewTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
