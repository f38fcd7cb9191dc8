/*
 * Prints the case-note list from views loaded for April 2024 and checks which columns appear and
 * where the content begins. The fixture stores three notes, one of them without a resident; each
 * test loads a view through cases, prints it and reads the columns by pixel range. A view of one
 * resident, or of the notes without one, drops the resident column, and classifications add a
 * column of their own, so the same pixel range holds different things from case to case.
 */
#include "modules/care/reports/CaseKirokuList.h"
#include "modules/care/reports/tests/CareListWorld.h"

#include "modules/care/common/ZBCaseKiroku.h"

#include "framework/core/ZXOpenKey.h"

#include <gtest/gtest.h>

namespace {

using namespace caretest;

// Each value is the left edge of one column and the right limit of the column before it. They hold
// for the layout with the resident column and without classifications.
constexpr int kTime = 89;
constexpr int kRiyosya = 144;
constexpr int kNaiyo = 246;
constexpr int kKirokusya = 595;
constexpr int kRight = 717;
// The 90 pixel header and the margin end at 95.85 points; one point less, 94.85, keeps the first
// row in, since column takes only words strictly below the limit.
const double kRowsTop = (10.0 + 90 * 25.4 / 96.0) * 72.0 / 25.4 - 1;

class CaseKirokuListTest : public zxtest::OnEngines<CareListWorld> {
protected:
    void SetUp() override
    {
        CareListWorld::SetUp();
        if (IsSkipped())
            return;
        host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (5, '看護', '花子')"));
        // The IDs don't follow the days: by target date the notes run 2, 1, 3. Only the first has
        // a recorder, the staff member inserted above.
        addCase(1, ymd(2024, 4, 2), QStringLiteral("'1**************'"), 1000, QStringLiteral("発熱あり"), 5);
        addCase(2, ymd(2024, 4, 1), QStringLiteral("'2**************'"), 900, QStringLiteral("面会"), 0);
        addCase(3, ymd(2024, 4, 3), QStringLiteral("null"), 800, QStringLiteral("避難訓練"), 0);
    }

    // The day is written as both the record date and the target date, the one the views select by.
    // The resident is SQL text and brings its own quotes or is null; recorder 0 becomes null.
    void addCase(int id, rtl::TDateTime day, const QString& resident, int start, const QString& content, int recorder)
    {
        const QString date = QStringLiteral("TO_DATE('%1', 'YYYY/MM/DD')").arg(rtl::toQDate(day).toString(QStringLiteral("yyyy/MM/dd")));
        host.run(QStringLiteral("insert into GROUPWARE.RCケース記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 対象日, "
                                "利用者ID, 開始時間, 内容, 記録者ID, 登録区分) values (1, 1, 7, %1, %2, %1, %3, %4, '%5', %6, 2)")
                     .arg(date)
                     .arg(id)
                     .arg(resident)
                     .arg(start)
                     .arg(content, recorder == 0 ? QStringLiteral("null") : QString::number(recorder)));
    }

    // An empty resident sets no resident condition: with withoutResident false all three notes
    // load, with true only the one without a resident. The name is fixed to 山田 太郎, so the only ID
    // that fits is that of resident 1. The load is checked with EXPECT_TRUE because ASSERT_TRUE
    // can't be used in a function that returns a value.
    std::unique_ptr<TZBCaseKirokuView> cases(const QString& resident, bool withoutResident)
    {
        auto view = std::make_unique<TZBCaseKirokuView>();
        view->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        view->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        view->CUnyoProjectID()->SetNumber(1);
        view->CTaisyoDateRange()->FrDate()->SetDate(ymd(2024, 4, 1));
        view->CTaisyoDateRange()->ToDate()->SetDate(ymd(2024, 4, 30));
        if (!resident.isEmpty()) {
            view->CRiyosya()->SetRiyosyaID(resident);
            view->CRiyosya()->SetRiyosyaName(QStringLiteral("山田 太郎"));
        }
        view->CRiyosyaNullLoad()->SetValue(withoutResident);
        EXPECT_TRUE(view->LoadFromDB());
        return view;
    }
};

TEST_P(CaseKirokuListTest, EveryResidentWithTheResidentColumn)
{
    auto view = cases(QString(), false);
    ASSERT_EQ(view->CaseKirokuList()->Count(), 3);
    const std::vector<Page> pages = print(TfrmRepCaseKirokuList::staticMetaObject, *view, QStringLiteral("case-list"));
    ASSERT_EQ(pages.size(), 1u);
    const Page& page = pages[0];
    EXPECT_TRUE(has(page, QStringLiteral("ケース記録一覧")));
    EXPECT_TRUE(has(page, QStringLiteral("対象期間:")));
    EXPECT_FALSE(has(page, QStringLiteral("利用者名:")));
    const QStringList residents = column(page, kRiyosya, kNaiyo, kRowsTop);
    EXPECT_TRUE(residents.contains(QStringLiteral("山田")));
    EXPECT_TRUE(residents.contains(QStringLiteral("(指定なし)")));
    // None of the contents has a blank, so each note gives exactly one word.
    EXPECT_EQ(column(page, kNaiyo, kKirokusya, kRowsTop).size(), 3);
    // Two words from a single note: the recorder's family and given name. The other two leave the
    // column empty.
    EXPECT_EQ(column(page, kKirokusya, kRight, kRowsTop), (QStringList{QStringLiteral("看護"), QStringLiteral("花子")}));
    EXPECT_EQ(column(page, kTime, kRiyosya, kRowsTop).size(), 3);
}

TEST_P(CaseKirokuListTest, OneResidentOrNoneNamedInTheHeader)
{
    auto one = cases(QStringLiteral("1**************"), false);
    ASSERT_EQ(one->CaseKirokuList()->Count(), 1);
    const std::vector<Page> pages = print(TfrmRepCaseKirokuList::staticMetaObject, *one, QStringLiteral("case-list-one"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(has(pages[0], QStringLiteral("利用者名:")));
    EXPECT_TRUE(has(pages[0], QStringLiteral("様")));
    // The column heading has no colon and so differs from the header's 利用者名: as a word; its
    // absence shows that the resident column is gone.
    EXPECT_FALSE(has(pages[0], QStringLiteral("利用者名")));
    // The content begins where the resident column would.
    EXPECT_EQ(column(pages[0], kRiyosya, kNaiyo, kRowsTop), QStringList{QStringLiteral("発熱あり")});

    auto none = cases(QString(), true);
    ASSERT_EQ(none->CaseKirokuList()->Count(), 1);
    const std::vector<Page> nonePages = print(TfrmRepCaseKirokuList::staticMetaObject, *none, QStringLiteral("case-list-none"));
    ASSERT_EQ(nonePages.size(), 1u);
    // Full-width parentheses in the page header, unlike the half-width ones in the resident column
    // of the full list.
    EXPECT_TRUE(has(nonePages[0], QStringLiteral("（指定なし）")));
    EXPECT_EQ(column(nonePages[0], kRiyosya, kNaiyo, kRowsTop), QStringList{QStringLiteral("避難訓練")});
}

// The business classification stands between resident and content, with the other
// classification under it, when the view reads every classification and has some.
TEST_P(CaseKirokuListTest, TheBusinessClassificationColumnNamesEachNote)
{
    // Note 1 gets both classifications, note 2 only a business one and note 3 none. The updates
    // have to come before cases, which reads the notes.
    host.run(QStringLiteral("update GROUPWARE.RCケース記録 set 業務分類ID = 1, 分類区分ID = 1, その他分類ID = 2 where 記録ID = 1"));
    host.run(QStringLiteral("update GROUPWARE.RCケース記録 set 業務分類ID = 2 where 記録ID = 2"));
    // Filled in memory and never saved; it supplies the names for the IDs set above. Declared
    // before the views that are given its address, it outlives them.
    TZBCaseKirokuEnv env;
    env.HokaBunrui1_KomokuName()->SetText(QStringLiteral("場面"));
    for (const auto& [id, name] : {std::pair{1, "食事"}, std::pair{2, "面会"}}) {
        auto* gyomu = static_cast<TZBCaseGyomuBunrui*>(env.CaseGyomuBunruiList()->ZXAdd());
        gyomu->GyomuBunruiID()->SetNumber(id);
        gyomu->GyomuBunruiName()->SetText(QString::fromUtf8(name));
    }
    // The pair 1 and 2 is what note 1 carries in 分類区分ID and その他分類ID.
    auto* sonota = static_cast<TZBCaseSonotaBunrui*>(env.CaseSonotaBunruiList()->ZXAdd());
    sonota->BunruiKbnID()->SetNumber(1);
    sonota->SonotaBunruiID()->SetNumber(2);
    sonota->SonotaBunruiName()->SetText(QStringLiteral("家族"));
    // The classification column is as wide as the resident column, 102 pixels; after the latter it
    // covers 246 to 348, and the content moves to 348.
    constexpr int kBunruiWidth = kNaiyo - kRiyosya;

    // Every resident: the column after the resident's, the content after it.
    auto all = cases(QString(), false);
    all->SetCaseKirokuEnv(&env);
    const std::vector<Page> pages = print(TfrmRepCaseKirokuList::staticMetaObject, *all, QStringLiteral("case-list-bunrui"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(has(pages[0], QStringLiteral("業務分類")));
    EXPECT_TRUE(has(pages[0], QStringLiteral("(場面)")));
    // Rows by target date: 面会 (4/1), 発熱あり (4/2) with 食事 and (家族), 避難訓練 (4/3) without.
    EXPECT_EQ(column(pages[0], kNaiyo, kNaiyo + kBunruiWidth, kRowsTop),
              (QStringList{QStringLiteral("面会"), QStringLiteral("食事"), QStringLiteral("(家族)")}));
    EXPECT_EQ(column(pages[0], kNaiyo + kBunruiWidth, kKirokusya, kRowsTop),
              (QStringList{QStringLiteral("面会"), QStringLiteral("発熱あり"), QStringLiteral("避難訓練")}));

    // One resident: the column takes the resident column's place.
    auto one = cases(QStringLiteral("1**************"), false);
    one->SetCaseKirokuEnv(&env);
    const std::vector<Page> onePages = print(TfrmRepCaseKirokuList::staticMetaObject, *one, QStringLiteral("case-list-bunrui-one"));
    ASSERT_EQ(onePages.size(), 1u);
    EXPECT_EQ(column(onePages[0], kRiyosya, kNaiyo, kRowsTop), (QStringList{QStringLiteral("食事"), QStringLiteral("(家族)")}));
    EXPECT_EQ(column(onePages[0], kNaiyo, kKirokusya, kRowsTop), QStringList{QStringLiteral("発熱あり")});

    // A view of one business classification names none.
    auto filtered = cases(QString(), false);
    filtered->CGyomuBunruiID()->SetNumber(1);
    // cases has already loaded the view without this condition, so a second load is needed; it
    // leaves note 1 alone.
    ASSERT_TRUE(filtered->LoadFromDB());
    filtered->SetCaseKirokuEnv(&env);
    const std::vector<Page> filteredPages =
        print(TfrmRepCaseKirokuList::staticMetaObject, *filtered, QStringLiteral("case-list-bunrui-filtered"));
    ASSERT_EQ(filteredPages.size(), 1u);
    EXPECT_FALSE(has(filteredPages[0], QStringLiteral("業務分類")));
    EXPECT_EQ(column(filteredPages[0], kNaiyo, kKirokusya, kRowsTop), QStringList{QStringLiteral("発熱あり")});
}

// Each test runs once per engine with a new fixture, whose SetUp stores the three notes again.
INSTANTIATE_TEST_SUITE_P(Engines, CaseKirokuListTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
