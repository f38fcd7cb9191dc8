// The month's document states of an office's recipients: who is listed, the latest plan
// and letter of the month, the project rule, the care-need levels of the month and the
// level filter, and the refresh of one row.

#include "modules/nursing/plans/ZLKangoMonitor.h"
#include "modules/nursing/common/tests/NursingFixture.h"

#include "framework/core/ZXOpenKey.h"

#include <gtest/gtest.h>

namespace {

using namespace nursingtest;

// Checks the monthly list that shows, for an office's recipients, which plan and letter exist and
// which care-need level applies. SetUp stores agencies, a staff member and four recipients whose
// periods of use decide who belongs to April 2024. The helpers insert plans and certifications by
// SQL, which lets a test choose history numbers and projects freely. A test then loads a view for
// that month, usually through list(), and compares either the order of the recipients or the
// fields of single rows. Filters have to be set on the view before it is loaded.
class DocumentMonitorTest : public zxtest::OnEngines<NursingHost> {
protected:
    void SetUp() override
    {
        NursingHost::SetUp();
        if (IsSkipped())
            return;
        // Agencies 500 and 501 belong to office 50 and agency 600 to office 60. This separates a
        // filter by office from one by agency.
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ) values (500, 50)"));
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ) values (501, 50)"));
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ) values (600, 60)"));
        // The surname is stored with a trailing blank, while the tests expect 佐藤一郎. The blank must
        // be trimmed before the names are joined.
        host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (7, '佐藤 ', '一郎')"));
        // 1 ヤマダ uses 500, 2 ヤギ 501, 3 ユキ 500 until March, 4 アベ only the other office.
        recipient(QStringLiteral("0000000001"), QStringLiteral("ヤマダ"), 500, QStringLiteral("2024/01/01"), QString());
        // Use begins on 10 April, inside the month. Overlapping part of the month is enough to be
        // listed.
        recipient(QStringLiteral("0000000002"), QStringLiteral("ヤギ"), 501, QStringLiteral("2024/04/10"), QString());
        // This use ends on 31 March, one day before the month begins, so the recipient must not
        // appear in April.
        recipient(QStringLiteral("0000000003"), QStringLiteral("ユキ"), 500, QStringLiteral("2023/01/01"),
                  QStringLiteral("2024/03/31"));
        recipient(QStringLiteral("0000000004"), QStringLiteral("アベ"), 600, QStringLiteral("2024/01/01"), QString());
    }

    // Stores a recipient together with one period of use. The surname contains the id, which lets
    // a test tell whose row it reads, and the kana ends in a blank as padded data would. An empty
    // end date becomes SQL null, an open period.
    void recipient(const QString& id, const QString& kana, int kikan, const QString& from, const QString& to)
    {
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別) "
                                "values ('%1', '姓%1', '名', '%2 ', 'タロウ', '1')")
                     .arg(id, kana));
        host.run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日) values "
                                "('%1', %2, to_date('%3','yyyy/mm/dd'), %4)")
                     .arg(id)
                     .arg(kikan)
                     .arg(from, to.isEmpty() ? QStringLiteral("null") : QStringLiteral("to_date('%1','yyyy/mm/dd')").arg(to)));
    }

    // The project argument is SQL text for two columns, group and project: "1, 2" is project 2 of
    // group 1, and "null, null" a plan without either. The certification number is fixed at -1,
    // and no author is written for the report.
    void plan(const QString& id, int rireki, int month, const QString& project, const QString& report = QStringLiteral("1"))
    {
        host.run(QStringLiteral("insert into KANGO.訪問看護計画書 (ＩＤ番号, 履歴ＮＯ, 対象年月, 書式区分, 作成者ＣＤ, 報告書有無, "
                                "評価有無, 様式区分, 認定ＮＯ, 運用グループID, 運用事業ID) values ('%1', %2, %3, '2', 7, '%5', '2', "
                                "'8', -1, %4)")
                     .arg(id)
                     .arg(rireki)
                     .arg(month)
                     .arg(project, report));
    }

    // The issue date is set to the start of validity, as both use the same placeholder. The level
    // is inserted without quotes, so it has to be numeric text.
    void certification(const QString& id, int seq, const QString& level, const QString& from, const QString& to)
    {
        host.run(QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 二次要介護区分ＣＤ, 交付年月日, 有効期間開始, "
                                "有効期間終了) values ('%1', %2, %3, to_date('%4','yyyy/mm/dd'), to_date('%4','yyyy/mm/dd'), "
                                "to_date('%5','yyyy/mm/dd'))")
                     .arg(id)
                     .arg(seq)
                     .arg(level, from, to));
    }

    // Loads April 2024 for office 50, group 1 and project 2. A kikan of 0 leaves the agency filter
    // unset. The level uses -1 for that purpose, because 0 is a real filter value that selects
    // recipients without a certification.
    std::unique_ptr<TZLKangoMonitorListView> list(int kikan = 0, const QString& kana = QString(), int level = -1)
    {
        auto view = std::make_unique<TZLKangoMonitorListView>();
        TZXOpenKey& key = *view->ZXOpenKey();
        key.ZXKikanID()->SetKikanID(500);
        key.ZXKikanID()->SetJigyosyoCD(50);
        key.ZXMonthDate()->SetDate(ymd(2024, 4, 1));
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        if (kikan != 0)
            view->CKikanID->SetKikanID(kikan);
        view->CRiyosyaKana->SetText(kana);
        if (level >= 0)
            view->CNinteiKbn->SetNumber(level);
        // A fatal assertion cannot be used in a function that returns a value, so a failed load is
        // recorded and the view is still returned.
        EXPECT_TRUE(view->LoadFromDB());
        return view;
    }

    // Joins the last digit of the recipients' ids in list order, so a comparison checks both who
    // is listed and the sorting. Ids must differ in their last digit.
    static QString ids(const TZLKangoMonitorListView& view)
    {
        QStringList result;
        for (int index = 0; index < view.KangoMonitorList->Count(); ++index)
            result << view.Monitor(index)->ZXOpenKey()->ZXRiyosyaID()->Text().right(1);
        return result.join(QLatin1Char(','));
    }
};

TEST_P(DocumentMonitorTest, TheOfficesRecipientsOfTheMonthAreListedInKanaOrderWithinTheFilters)
{
    // ヤギ sorts before ヤマダ, hence 2 before 1. The key names agency 500, yet recipient 2 of agency
    // 501 is listed too: without the filter the whole office counts.
    EXPECT_EQ(ids(*list()), QStringLiteral("2,1"));
    EXPECT_EQ(ids(*list(501)), QStringLiteral("2"));
    EXPECT_EQ(ids(*list(0, QStringLiteral("ヤマ"))), QStringLiteral("1"));
    // The kana is a bound value: a quote in it finds nobody and breaks nothing.
    EXPECT_EQ(ids(*list(0, QStringLiteral("ヤ'"))), QString());

    const auto view = list();
    const TZLKangoMonitor* row = view->FindRiyosya(QStringLiteral("0000000001"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->PersonName->Sei(), QStringLiteral("姓0000000001"));
    EXPECT_EQ(row->SeibetuCD->Text(), QStringLiteral("1"));
    EXPECT_EQ(view->FindRiyosya(QStringLiteral("0000000004")), nullptr);
}

TEST_P(DocumentMonitorTest, TheLatestPlanAndLetterOfTheMonthAreShownWithinTheProjectRule)
{
    // For recipient 1, number 2 must win. It is later than 1 and has no project, which the rule
    // accepts. Number 3 lies in May, and 4 is the highest of April but belongs to project 9.
    // Recipient 2 has just a project 9 plan, so none may be shown.
    plan(QStringLiteral("0000000001"), 1, 202404, QStringLiteral("1, 2"));
    plan(QStringLiteral("0000000001"), 2, 202404, QStringLiteral("null, null"), QStringLiteral("2"));
    plan(QStringLiteral("0000000001"), 3, 202405, QStringLiteral("1, 2"));
    plan(QStringLiteral("0000000001"), 4, 202404, QStringLiteral("1, 9"));
    plan(QStringLiteral("0000000002"), 1, 202404, QStringLiteral("1, 9"));
    // The letter is stored without group and project and is still expected in the row, as with a
    // plan that has none.
    host.run(QStringLiteral("insert into KANGO.訪問看護情報提供書 (ＩＤ番号, 履歴ＮＯ, 対象年月, 情報提供先名, 作成者ＣＤ, 作成年月日) "
                            "values ('0000000002', 5, 202404, '市役所', 7, to_date('2024/04/12','yyyy/mm/dd'))"));

    const auto view = list();
    const TZLKangoMonitor& first = *view->FindRiyosya(QStringLiteral("0000000001"));
    EXPECT_EQ(first.KeikakuSakuseiRirekiNO->Number(), 2);
    // Plan 2 was stored with the report flag '2' and plan 1 with '1', so a true value also
    // confirms that the flag comes from the chosen plan.
    EXPECT_TRUE(first.HoukokuSakuseiUmu->Value());
    EXPECT_TRUE(first.HyokaUmu->Value());
    EXPECT_EQ(first.KeikakuSakuseisyaName->Text(), QStringLiteral("佐藤一郎"));
    EXPECT_TRUE(first.HoukokuSakuseisyaName->Text().isEmpty());
    EXPECT_EQ(first.NinteiSEQNO->Number(), -1);
    EXPECT_EQ(first.YosikiKbn->Text(), QStringLiteral("8"));
    EXPECT_TRUE(first.JyohoTeikyoSakuseiRirekiNO->IsNull());

    const TZLKangoMonitor& second = *view->FindRiyosya(QStringLiteral("0000000002"));
    EXPECT_TRUE(second.KeikakuSakuseiRirekiNO->IsNull());
    EXPECT_EQ(second.JyohoTeikyoSakuseiRirekiNO->Number(), 5);
    EXPECT_EQ(second.JyohoTeikyoSaki->Text(), QStringLiteral("市役所"));
    EXPECT_EQ(second.JyohoTeikyoSakuseisyaName->Text(), QStringLiteral("佐藤一郎"));

    // A new plan of the month shows after a refresh of the row alone.
    TZLKangoMonitor& refreshed = *view->FindRiyosya(QStringLiteral("0000000002"));
    // The view is already loaded, so this plan can reach the row through RefreshStatus alone. The
    // letter found earlier must survive the refresh, and the row of recipient 1 must keep its
    // plan.
    plan(QStringLiteral("0000000002"), 2, 202404, QStringLiteral("1, 2"));
    ASSERT_TRUE(refreshed.RefreshStatus());
    EXPECT_EQ(refreshed.KeikakuSakuseiRirekiNO->Number(), 2);
    EXPECT_EQ(refreshed.JyohoTeikyoSakuseiRirekiNO->Number(), 5);
    EXPECT_EQ(view->FindRiyosya(QStringLiteral("0000000001"))->KeikakuSakuseiRirekiNO->Number(), 2);
}

TEST_P(DocumentMonitorTest, TheMonthsLevelsAndTheLevelFilter)
{
    // Recipient 1 changes from level 21 to 23 on the 15th; recipient 2 has none.
    certification(QStringLiteral("0000000001"), 1, QStringLiteral("21"), QStringLiteral("2023/04/01"),
                  QStringLiteral("2024/04/14"));
    certification(QStringLiteral("0000000001"), 2, QStringLiteral("23"), QStringLiteral("2024/04/15"),
                  QStringLiteral("2025/04/14"));
    const auto view = list();
    const TZLKangoMonitor& first = *view->FindRiyosya(QStringLiteral("0000000001"));
    // Two certifications touch April. The later one, valid from the 15th, gives the current level
    // 23, the number 2 and the validity period, and the one that ended on the 14th gives the
    // previous level 21.
    EXPECT_EQ(first.YokaigoKubunCD->Text(), QStringLiteral("23"));
    EXPECT_EQ(first.YokaigoKubunCD_P->Text(), QStringLiteral("21"));
    EXPECT_EQ(first.NinteiSEQNO_M->Number(), 2);
    EXPECT_EQ(first.NinteiYukoKikan->FrDate()->Date(), ymd(2024, 4, 15));

    struct Case {
        int level;
        const char* expected;
    };
    // Recipient 1 is found under 23 and also under 21, since a level held during part of the month
    // counts. Level 0 finds recipient 2, who has no certification, and 22 finds nobody.
    for (const Case c : {Case{0, "2"}, Case{23, "1"}, Case{21, "1"}, Case{22, ""}})
        EXPECT_EQ(ids(*list(0, QString(), c.level)), QString::fromLatin1(c.expected)) << c.level;
}

TEST_P(DocumentMonitorTest, AnEarlierCertificationOfTheSameLevelLeavesNoPreviousLevel)
{
    certification(QStringLiteral("0000000001"), 1, QStringLiteral("23"), QStringLiteral("2023/04/01"),
                  QStringLiteral("2024/04/14"));
    certification(QStringLiteral("0000000001"), 2, QStringLiteral("23"), QStringLiteral("2024/04/15"),
                  QStringLiteral("2025/04/14"));
    const auto view = list();
    const TZLKangoMonitor& first = *view->FindRiyosya(QStringLiteral("0000000001"));
    // The renewal on the 15th keeps level 23. A previous level is filled in when it differs from
    // the current one, so here it must stay empty.
    EXPECT_EQ(first.YokaigoKubunCD->Text(), QStringLiteral("23"));
    EXPECT_TRUE(first.YokaigoKubunCD_P->Text().isEmpty());
}

TEST_P(DocumentMonitorTest, TheActualsFilterKeepsRecipientsVisitedInTheMonthsBackByTheStaffMember)
{
    // Records II: the first recipient visited on 15 March by staff 7; the second on 20
    // February by staff 7 and on 10 April by staff 8, and on 5 April in another project.
    const struct {
        int event;
        const char* recipient;
        const char* day;
        int staff;
        int project;
    } visits[] = {{1, "0000000001", "2024/03/15", 7, 2},
                  {2, "0000000002", "2024/02/20", 7, 2},
                  {3, "0000000002", "2024/04/10", 8, 2},
                  {4, "0000000001", "2024/04/05", 8, 5}};
    for (const auto& v : visits) {
        // A visit is spread over two tables that share group, day and event id. This row holds the
        // recipient and project, and the record inserted next holds the visiting staff member.
        host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 運用事業ID, 利用者ID) "
                                "values (1, to_date('%1','yyyy/mm/dd'), %2, %3, '%4')")
                     .arg(QString::fromUtf8(v.day))
                     .arg(v.event)
                     .arg(v.project)
                     .arg(QString::fromUtf8(v.recipient)));
        host.run(QStringLiteral("insert into KANGO.HK訪問看護記録書2 (運用グループID, イベント日, イベントID, 訪問日, 主訪問者ID, 実施状況) "
                                "values (1, to_date('%1','yyyy/mm/dd'), %2, to_date('%1','yyyy/mm/dd'), %3, '2')")
                     .arg(QString::fromUtf8(v.day))
                     .arg(v.event)
                     .arg(v.staff));
    }
    // "0" covers April alone, "1" goes back to March and "2" to February. With "1" and staff 7,
    // recipient 1 matches by 15 March, but recipient 2's visit by 7 was in February. With "0"
    // recipient 1 is missing because the April visit belongs to project 5. An empty text switches
    // the filter off.
    const struct {
        const char* monthsBack;
        int staff;
        const char* listed;
    } cases[] = {
        {"", 0, "2,1"}, {"0", 0, "2"}, {"1", 0, "2,1"}, {"1", 7, "1"}, {"1", 8, "2"}, {"2", 7, "2,1"}, {"0", 7, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.monthsBack) + " by " + std::to_string(c.staff));
        // The view is built here and not by list(), because list() has already loaded the view
        // when it returns it, too late for the two actuals filters.
        auto view = std::make_unique<TZLKangoMonitorListView>();
        TZXOpenKey& key = *view->ZXOpenKey();
        key.ZXKikanID()->SetKikanID(500);
        key.ZXKikanID()->SetJigyosyoCD(50);
        key.ZXMonthDate()->SetDate(ymd(2024, 4, 1));
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        view->CJissekiKikanKbn->SetText(QString::fromUtf8(c.monthsBack));
        // 0 stands for no staff member in the table, and the field is then left unset and not
        // given the number 0.
        if (c.staff != 0)
            view->CJissekiSyokuinID->SetNumber(c.staff);
        ASSERT_TRUE(view->LoadFromDB());
        EXPECT_EQ(ids(*view), QString::fromUtf8(c.listed));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, DocumentMonitorTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
