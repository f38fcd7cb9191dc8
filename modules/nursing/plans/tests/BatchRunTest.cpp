// The batch work for one recipient: plans copied from the latest month with every history
// or only the latest, a recipient without earlier plans, the reports of copies, the kind
// question's answers, letters copied, and documents changed and deleted; runs in the
// caller's transaction, rolled back on Cancel.

#include "modules/nursing/plans/ZLIkkatuSyori.h"
#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKangoMonitor.h"
#include "modules/nursing/common/tests/NursingFixture.h"

#include "framework/core/ZXOpenKey.h"
#include "platform/rtl/DateTime.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace {

using namespace nursingtest;

class BatchRunTest : public zxtest::OnEngines<NursingHost> {
protected:
    void SetUp() override
    {
        NursingHost::SetUp();
        if (IsSkipped())
            return;
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                "values ('0000000042', '山田', '花子', 'ﾔﾏﾀﾞ', 'ﾊﾅｺ')"));
        host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 資格ID) values (7, '佐藤', '一郎', 3)"));
        host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 資格ID) values (8, '鈴木', '次郎', 4)"));
        keyOf(screen);
        screen.ZXMonthDate()->SetDate(ymd(2024, 4, 1));
        screen.ZXKikanID()->SetKikanID(501);
        env.ScreenKey = &screen;
        env.StaffCD = 8;
        params.SyoriKbn->SetText(QStringLiteral("1"));
        params.TorikomiSyurui->SetText(QStringLiteral("0"));
        params.YosikiKbn->SetText(QStringLiteral("8"));
        params.CopyKbn->SetText(QStringLiteral("1"));
        params.SyosikiCopyKbn->SetText(QStringLiteral("1"));
    }

    // The key of a plan of the recipient's month and its forms (the kind of document given).
    static void formOf(TZLKangoKeikakusyo& p, const QString& recipient, int year, int month, const char* kind = "2")
    {
        keyOf(*p.ZXOpenKey(), recipient);
        p.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(year, month, 1));
        p.UnyoGroupID->SetNumber(1);
        p.UnyoProjectID->SetNumber(2);
        p.SyosikiKbn->SetText(QString::fromLatin1(kind));
        p.YosikiKbn->SetText(QStringLiteral("7"));
    }

    // A plan of the recipient's month with its goal text and a report with a visit day
    // and GAF score.
    void storePlan(int year, int month, const QString& goal, const char* kind = "2",
                   const QString& recipient = kRecipient)
    {
        TZLKangoKeikakusyo p;
        formOf(p, recipient, year, month, kind);
        p.SakuseisyaCD->SetNumber(7);
        p.RihaMokuhyo->SetText(goal);
        TZLKangoHokokusyo& r = *p.ZLKangoHokokusyo;
        r.HokokusyoUmu->SetValue(true);
        r.ByojyoKeika->SetText(goal + QStringLiteral("の経過"));
        r.SakuseisyaCD->SetNumber(7);
        r.GafHanteiAtai->SetNumber(40);
        r.GafHanteiDate->SetDate(ymd(year, month, 3));
        auto& day = *zx::zx_cast<TZLHoumonDate>(r.HoumonDateList->ZXAdd());
        day.SetHoumonDate(ymd(year, month, 3));
        day.HoumonKbnList->Add(QStringLiteral("1"));
        ASSERT_TRUE(inTransaction([&] { return p.SaveToDB(); }));
    }

    // The fixture's recipient and two more, each with a plan of February whose goal names the
    // recipient's last digit.
    QStringList storeFebruaryPlansOfThree()
    {
        const QStringList recipients{kRecipient, QStringLiteral("0000000043"), QStringLiteral("0000000044")};
        for (const QString& recipient : recipients) {
            if (recipient != kRecipient)
                host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('%1', '青木', '太郎')")
                             .arg(recipient));
            storePlan(2024, 2, QStringLiteral("二月") + recipient.right(1), "2", recipient);
        }
        return recipients;
    }

    TZLKangoMonitor& row(int plan = 0, int letter = 0, const QString& recipient = kRecipient)
    {
        auto& r = rows.emplace_back(std::make_unique<TZLKangoMonitor>());
        keyOf(*r->ZXOpenKey(), recipient);
        r->PersonName->SetSei(QStringLiteral("山田"));
        r->PersonName->SetMei(QStringLiteral("花子"));
        if (plan != 0)
            r->KeikakuSakuseiRirekiNO->SetNumber(plan);
        if (letter != 0)
            r->JyohoTeikyoSakuseiRirekiNO->SetNumber(letter);
        return *r;
    }

    TZLIkkatuOutcome run(const TZLKangoMonitor& r)
    {
        TZLIkkatuOutcome outcome = TZLIkkatuOutcome::Passed;
        inTransaction([&] {
            outcome = pIkkatuSyori(params, env, r);
            return outcome != TZLIkkatuOutcome::Cancelled;
        });
        return outcome;
    }

    // The plans of April as "number:goal:kind:layout:author:qualification", by number.
    QStringList aprilPlans()
    {
        return host.scalar(QStringLiteral("select listagg(履歴ＮＯ || ':' || 看護リハビリ目標 || ':' || 書式区分 || ':' || 様式区分 "
                                          "|| ':' || 作成者ＣＤ || ':' || nvl(作成者資格ID, 0), ',') within group (order by 履歴ＮＯ) "
                                          "from KANGO.訪問看護計画書 where 対象年月 = 202404"))
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    TZXOpenKey screen;
    TZLIkkatuEnv env;
    TZLParamSet params;
    std::vector<std::unique_ptr<TZLKangoMonitor>> rows;
};

TEST_P(BatchRunTest, EveryHistoryOfTheLatestMonthIsCopiedOldestFirstUnderNewNumbers)
{
    storePlan(2024, 1, QStringLiteral("一月"));
    storePlan(2024, 2, QStringLiteral("二月a"));
    storePlan(2024, 2, QStringLiteral("二月b"));
    EXPECT_EQ(run(row()), TZLIkkatuOutcome::Done);
    // Layout 8 of a medical plan takes the author's qualification.
    EXPECT_EQ(aprilPlans(), (QStringList{QStringLiteral("4:二月a:2:8:7:3"), QStringLiteral("5:二月b:2:8:7:3")}));
    // Without the report flag the copies carry no report.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from KANGO.訪問看護計画書 where 対象年月 = 202404 and "
                                         "(報告書有無 = '2' or 報告病状の経過 is not null)")),
              QStringLiteral("0"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from KANGO.訪問看護計画書訪問日 where 履歴ＮＯ > 3")), QStringLiteral("0"));
}

TEST_P(BatchRunTest, TheLatestOnlyCopiesTheMonthsPlanAsAFurtherHistoryWithItsReportWithoutDaysOrGaf)
{
    storePlan(2024, 2, QStringLiteral("二月"));
    storePlan(2024, 4, QStringLiteral("四月"));
    params.CopyKbn->SetText(QStringLiteral("2"));
    params.IsCopyHokokusyo->SetValue(true);
    EXPECT_EQ(run(row(2)), TZLIkkatuOutcome::Done);
    EXPECT_EQ(aprilPlans(), (QStringList{QStringLiteral("2:四月:2:7:7:0"), QStringLiteral("3:四月:2:8:7:3")}));
    EXPECT_EQ(host.scalar(QStringLiteral("select 報告病状の経過 || ':' || 報告書有無 || ':' || nvl(GAF判定値, -1) || ':' || "
                                         "nvl(報告作成者資格ID, 0) from KANGO.訪問看護計画書 where 履歴ＮＯ = 3")),
              QStringLiteral("四月の経過:2:-1:3"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from KANGO.訪問看護計画書訪問日 where 履歴ＮＯ = 3")), QStringLiteral("0"));
}

TEST_P(BatchRunTest, ARecipientWithoutEarlierPlansGetsANewPlanOnlyWhenTheLatestIsCopied)
{
    EXPECT_EQ(run(row()), TZLIkkatuOutcome::Passed);
    EXPECT_TRUE(aprilPlans().isEmpty());
    params.CopyKbn->SetText(QStringLiteral("2"));
    params.YosikiKbn->SetText(QStringLiteral("6"));
    EXPECT_EQ(run(row()), TZLIkkatuOutcome::Done);
    // The kind is the default "1" and the author the host's staff member, whose
    // qualification layout 6 of a care plan takes.
    EXPECT_EQ(aprilPlans(), QStringList{QStringLiteral("1::1:6:8:4")});
}

TEST_P(BatchRunTest, TheKindQuestionSkipsTheRecipientOnNoAndRollsTheRunBackOnCancel)
{
    storePlan(2024, 3, QStringLiteral("三月"));
    env.SystemKind = true;
    params.SyosikiCopyKbn->SetText(QStringLiteral("2"));
    params.CopyKbn->SetText(QStringLiteral("2"));
    QStringList asked;
    TZLKindAnswer answer = TZLKindAnswer::No;
    env.AskKind = [&](const QString& message) {
        asked << message;
        return answer;
    };
    // No usage rows: the month's kind is "1", the plan's "2".
    EXPECT_EQ(run(row()), TZLIkkatuOutcome::Passed);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.front(), fSyosikiKbnQuestion(QStringLiteral("山田 花子"), QStringLiteral("2"), QStringLiteral("1")));
    EXPECT_TRUE(asked.front().startsWith(QStringLiteral("山田 花子 様の \"書式区分\" が前回と異なります。\r\n処理方法を選択して下さい。\r\n\r\n"
                                                        "前回：医療\r\n今回：介護\r\n")));
    EXPECT_TRUE(aprilPlans().isEmpty());

    // Cancel for the second recipient of a run takes back the first one's copy too.
    std::vector<TZLKindAnswer> answers{TZLKindAnswer::Yes, TZLKindAnswer::Cancel};
    env.AskKind = [&](const QString&) {
        const TZLKindAnswer next = answers.front();
        answers.erase(answers.begin());
        return next;
    };
    TZLIkkatuOutcome first = TZLIkkatuOutcome::Passed;
    TZLIkkatuOutcome second = TZLIkkatuOutcome::Passed;
    inTransaction([&] {
        first = pIkkatuSyori(params, env, row());
        second = pIkkatuSyori(params, env, row());
        return second != TZLIkkatuOutcome::Cancelled;
    });
    EXPECT_EQ(first, TZLIkkatuOutcome::Done);
    EXPECT_EQ(second, TZLIkkatuOutcome::Cancelled);
    EXPECT_TRUE(aprilPlans().isEmpty());

    env.AskKind = [&](const QString&) { return answer; };

    answer = TZLKindAnswer::Yes;
    EXPECT_EQ(run(row()), TZLIkkatuOutcome::Done);
    EXPECT_EQ(aprilPlans(), QStringList{QStringLiteral("2:三月:1:8:7:3")});
}

TEST_P(BatchRunTest, PlansAreChangedAndDeletedOnlyWhereTheRowHasOne)
{
    storePlan(2024, 4, QStringLiteral("四月"));
    params.SyoriKbn->SetText(QStringLiteral("2"));
    params.TorikomiSyurui->SetText(QStringLiteral("1"));
    params.IsSakuseiDate->SetValue(true);
    params.SakuseiDate->SetDate(ymd(2024, 4, 9));
    params.IsYosikiKbn->SetValue(true);
    EXPECT_EQ(run(row()), TZLIkkatuOutcome::Passed);
    EXPECT_EQ(run(row(1)), TZLIkkatuOutcome::Done);
    EXPECT_EQ(host.scalar(QStringLiteral("select to_char(作成年月日, 'yyyy/mm/dd') || ':' || 様式区分 from KANGO.訪問看護計画書")),
              QStringLiteral("2024/04/09:8"));

    params.TorikomiSyurui->SetText(QStringLiteral("2"));
    params.IsHokokusyoUmu->SetValue(true);
    params.HokokusyoUmu->SetText(QStringLiteral("1"));
    params.IsGekkanTorikomi->SetValue(true);
    params.JissekiGetKbn->SetText(QStringLiteral("1"));
    QString imported;
    env.ImportActuals = [&](TZLKangoHokokusyo& report, const QString& kind, TDateTime, TDateTime) {
        imported = kind;
        report.HoumonDateList->Clear();
        return true;
    };
    EXPECT_EQ(run(row(1)), TZLIkkatuOutcome::Done);
    EXPECT_EQ(imported, QStringLiteral("1"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 報告書有無 || ':' || to_char(報告作成年月日, 'yyyy/mm/dd') from KANGO.訪問看護計画書")),
              QStringLiteral("1:2024/04/09"));
    EXPECT_EQ(count(QStringLiteral("KANGO.訪問看護計画書訪問日")), 0);

    params.SyoriKbn->SetText(QStringLiteral("3"));
    EXPECT_EQ(run(row()), TZLIkkatuOutcome::Passed);
    EXPECT_EQ(count(QStringLiteral("KANGO.訪問看護計画書")), 1);
    EXPECT_EQ(run(row(1)), TZLIkkatuOutcome::Done);
    EXPECT_EQ(count(QStringLiteral("KANGO.訪問看護計画書")), 0);
}

TEST_P(BatchRunTest, LettersAreCopiedFromTheLatestOrMadeAnewChangedAndDeleted)
{
    params.TorikomiSyurui->SetText(QStringLiteral("3"));
    EXPECT_EQ(run(row()), TZLIkkatuOutcome::Done);
    EXPECT_EQ(host.scalar(QStringLiteral("select 履歴ＮＯ || ':' || 対象年月 || ':' || 作成者ＣＤ || ':' || 書式区分 || ':' || "
                                         "運用事業ID || ':' || 情報提供先区分 from KANGO.訪問看護情報提供書")),
              QStringLiteral("1:202404:8:8:2:"));
    host.run(QStringLiteral("update KANGO.訪問看護情報提供書 set 情報提供先名 = '保健所', 作成者ＣＤ = 7, 対象年月 = 202403"));
    EXPECT_EQ(run(row()), TZLIkkatuOutcome::Done);
    EXPECT_EQ(host.scalar(QStringLiteral("select 情報提供先名 || ':' || 作成者ＣＤ from KANGO.訪問看護情報提供書 where 履歴ＮＯ = 2 "
                                         "and 対象年月 = 202404")),
              QStringLiteral("保健所:7"));

    params.SyoriKbn->SetText(QStringLiteral("2"));
    params.IsSakuseisya->SetValue(true);
    params.Sakuseisya->SetNumber(8);
    EXPECT_EQ(run(row(0, 2)), TZLIkkatuOutcome::Done);
    EXPECT_EQ(host.scalar(QStringLiteral("select 作成者ＣＤ from KANGO.訪問看護情報提供書 where 履歴ＮＯ = 2")), QStringLiteral("8"));
    params.SyoriKbn->SetText(QStringLiteral("3"));
    EXPECT_EQ(run(row()), TZLIkkatuOutcome::Passed);
    EXPECT_EQ(run(row(0, 2)), TZLIkkatuOutcome::Done);
    EXPECT_EQ(count(QStringLiteral("KANGO.訪問看護情報提供書")), 1);
}

TEST_P(BatchRunTest, ARunKeepsTheOthersWhenOneRecipientsSaveFailsAndTakesAllBackOnCancel)
{
    const QStringList recipients = storeFebruaryPlansOfThree();
    std::vector<const TZLKangoMonitor*> ticked;
    for (const QString& recipient : recipients)
        ticked.push_back(&row(0, 0, recipient));
    // The rows of the three go together at the end of the last one's work: the second's
    // author, whom the first's plan does not name, gives its work a statement of its own (the
    // qualification's read, which writes the first one's rows before it).
    host.run(QStringLiteral("update KANGO.訪問看護計画書 set 作成者ＣＤ = 8 where ＩＤ番号 = '0000000043'"));
    const auto copied = [&] {
        return host.scalar(QStringLiteral("select listagg(ＩＤ番号, ',') within group (order by ＩＤ番号) from "
                                          "KANGO.訪問看護計画書 where 対象年月 = 202404"));
    };
    const auto clear = [&] {
        host.run(QStringLiteral("delete from KANGO.訪問看護計画書 where 対象年月 = 202404"));
        host.run(QStringLiteral("delete from KANGO.訪問看護計画書訪問日 where 訪問日 >= to_date('2024/04/01','yyyy/mm/dd')"));
    };
    // The statements of a whole run, counted on a run cleared afterwards.
    qint64 total = 0;
    {
        db::testing::FaultInjector counter(host.database(), 1000000);
        ASSERT_TRUE(pIkkatuRun(host.database(), params, env, ticked));
        total = counter.statementsSeen();
    }
    clear();
    ASSERT_GT(total, 9);
    // Each statement of the run failing in turn: a recipient whose work failed is left
    // out and the others stay, unless the run itself could not go on; no failure passes
    // unseen.
    int secondLeftOut = 0;
    for (qint64 failing = 1; failing <= total; ++failing) {
        SCOPED_TRACE(failing);
        std::vector<TZLIkkatuOutcome> outcomes;
        bool committed = false;
        bool fired = false;
        {
            db::testing::FaultInjector injector(host.database(), failing);
            committed = pIkkatuRun(host.database(), params, env, ticked,
                                   [&](const TZLKangoMonitor&, TZLIkkatuOutcome outcome) { outcomes.push_back(outcome); });
            fired = injector.fired();
        }
        if (committed) {
            ASSERT_EQ(outcomes.size(), 3u);
            QStringList kept;
            for (std::size_t i = 0; i < 3; ++i)
                if (outcomes[i] != TZLIkkatuOutcome::Failed)
                    kept << recipients[static_cast<int>(i)];
            EXPECT_EQ(copied(), kept.join(QLatin1Char(',')));
            EXPECT_EQ(kept.size() < 3, fired);
            if (outcomes[1] == TZLIkkatuOutcome::Failed && kept.size() == 2)
                ++secondLeftOut;
        } else {
            EXPECT_EQ(copied(), QString());
        }
        clear();
    }
    EXPECT_GT(secondLeftOut, 0);

    EXPECT_TRUE(pIkkatuRun(host.database(), params, env, ticked));
    EXPECT_EQ(copied(), QStringLiteral("0000000042,0000000043,0000000044"));
    host.run(QStringLiteral("delete from KANGO.訪問看護計画書 where 対象年月 = 202404"));

    env.SystemKind = true;
    params.SyosikiCopyKbn->SetText(QStringLiteral("2"));
    int asked = 0;
    env.AskKind = [&](const QString&) { return ++asked == 3 ? TZLKindAnswer::Cancel : TZLKindAnswer::Yes; };
    EXPECT_FALSE(pIkkatuRun(host.database(), params, env, ticked));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(copied(), QString());
}

TEST_P(BatchRunTest, ARunStoppedBetweenRecipientsCommitsTheOnesDoneAndAnUnfinishedRunKeepsNothing)
{
    const QStringList recipients = storeFebruaryPlansOfThree();
    const auto copied = [&] {
        return host.scalar(QStringLiteral("select listagg(ＩＤ番号, ',') within group (order by ＩＤ番号) from "
                                          "KANGO.訪問看護計画書 where 対象年月 = 202404"));
    };
    {
        TZLIkkatuRun run(host.database(), params, env);
        EXPECT_EQ(run.Step(row(0, 0, recipients[0])), TZLIkkatuOutcome::Done);
        EXPECT_EQ(run.Step(row(0, 0, recipients[1])), TZLIkkatuOutcome::Done);
        EXPECT_TRUE(run.Finish());
        EXPECT_EQ(run.Step(row(0, 0, recipients[2])), TZLIkkatuOutcome::Cancelled);
    }
    EXPECT_EQ(copied(), QStringLiteral("0000000042,0000000043"));
    EXPECT_FALSE(host.database().inTransaction());
    host.run(QStringLiteral("delete from KANGO.訪問看護計画書 where 対象年月 = 202404"));
    {
        TZLIkkatuRun run(host.database(), params, env);
        EXPECT_EQ(run.Step(row(0, 0, recipients[2])), TZLIkkatuOutcome::Done);
    }
    EXPECT_FALSE(host.database().inTransaction());
    EXPECT_EQ(copied(), QString());

    // Cancel in the kind question ends the run: later steps and the commit do nothing.
    env.SystemKind = true;
    params.SyosikiCopyKbn->SetText(QStringLiteral("2"));
    env.AskKind = [](const QString&) { return TZLKindAnswer::Cancel; };
    {
        TZLIkkatuRun run(host.database(), params, env);
        EXPECT_EQ(run.Step(row(0, 0, recipients[0])), TZLIkkatuOutcome::Cancelled);
        EXPECT_TRUE(run.Ended());
        env.AskKind = [](const QString&) { return TZLKindAnswer::Yes; };
        EXPECT_EQ(run.Step(row(0, 0, recipients[1])), TZLIkkatuOutcome::Cancelled);
        EXPECT_FALSE(run.Finish());
    }
    EXPECT_EQ(copied(), QString());
}

TEST_P(BatchRunTest, ARunDrawsTheNumbersOfItsRecipientsUnderOneLockAndEachGoesOnFromItsLatest)
{
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('0000000043', '青木', '太郎')"));
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('0000000044', '青木', '次郎')"));
    // 42: January 1, February 2 and 3; 43: February 1; 44: none.
    storePlan(2024, 1, QStringLiteral("一月"));
    storePlan(2024, 2, QStringLiteral("二月a"));
    storePlan(2024, 2, QStringLiteral("二月b"));
    storePlan(2024, 2, QStringLiteral("二月c"), "2", QStringLiteral("0000000043"));
    // 42 is ticked twice: its second copies go on after its first ones.
    std::vector<const TZLKangoMonitor*> ticked{&row(), &row(0, 0, QStringLiteral("0000000043")),
                                               &row(0, 0, QStringLiteral("0000000044")), &row()};
    std::vector<TZLIkkatuOutcome> outcomes;
    QStringList numbering;
    host.database().setStatementHook([&](const QString& sql) {
        if (sql.contains(QStringLiteral("ＺＸ汎用排他制御")) || sql.contains(QStringLiteral("NEXTNO")))
            numbering << sql;
    });
    const bool committed = pIkkatuRun(host.database(), params, env, ticked,
                                      [&](const TZLKangoMonitor&, TZLIkkatuOutcome outcome) { outcomes.push_back(outcome); });
    host.database().setStatementHook({});
    ASSERT_TRUE(committed);
    EXPECT_EQ(outcomes, (std::vector<TZLIkkatuOutcome>{TZLIkkatuOutcome::Done, TZLIkkatuOutcome::Done,
                                                       TZLIkkatuOutcome::Passed, TZLIkkatuOutcome::Done}));
    EXPECT_EQ(host.scalar(QStringLiteral("select listagg(ＩＤ番号 || ':' || 履歴ＮＯ || ':' || 看護リハビリ目標, ',') within group "
                                         "(order by ＩＤ番号, 履歴ＮＯ) from KANGO.訪問看護計画書 where 対象年月 = 202404")),
              QStringLiteral("0000000042:4:二月a,0000000042:5:二月b,0000000042:6:二月a,0000000042:7:二月b,0000000043:2:二月c"));
    // The lock of the numbering row and one read of the recipients' largest numbers.
    ASSERT_EQ(numbering.size(), 2) << numbering.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(numbering[0].contains(QStringLiteral("for update")));
    EXPECT_TRUE(numbering[1].contains(QStringLiteral("group by")));
}

// The rows of a table of the recipient's history number, each column as "name=value"
// (null apart from any text), ordered by the given columns.
std::vector<std::map<QString, QString>> storedRows(db::Database& ADatabase, const QString& ATable,
                                                   const QString& ARecipient, int ARirekiNO, const QString& AOrder)
{
    db::Query query(ADatabase);
    query.setSql(QStringLiteral("select * from %1 where ＩＤ番号 = '%2' and 履歴ＮＯ = %3 order by %4")
                     .arg(ATable, ARecipient)
                     .arg(ARirekiNO)
                     .arg(AOrder));
    query.open();
    std::vector<std::map<QString, QString>> rows;
    const QStringList names = query.fieldNames();
    for (; !query.eof(); query.next()) {
        std::map<QString, QString> row;
        for (int index = 0; index < names.size(); ++index)
            row[names[index].toUpper()] = query.field(index).isNull() ? QStringLiteral("<null>") : query.field(index).asText();
        rows.push_back(std::move(row));
    }
    query.close();
    return rows;
}

TEST_P(BatchRunTest, ACopyStoresEveryColumnOfThePlanItsProblemsAndItsReportAsTheSourceHasThemButTheCopiesOwn)
{
    const QStringList recipients{kRecipient, QStringLiteral("0000000043")};
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('0000000043', '青木', '太郎')"));
    for (const QString& recipient : recipients) {
        TZLKangoKeikakusyo p;
        formOf(p, recipient, 2024, 3);
        p.SakuseiDate->SetDate(ymd(2024, 3, 2));
        p.SakuseisyaCD->SetNumber(7);
        p.SakuseisyaCD2->SetNumber(8);
        p.RihaMokuhyo->SetText(QStringLiteral("目標") + recipient.right(1));
        p.IryouKikanCD->SetNumber(11);
        p.SyujiiCD->SetNumber(12);
        p.DouiUmu->SetText(QStringLiteral("2"));
        p.DouiDate->SetDate(ymd(2024, 3, 4));
        p.Biko->SetText(QStringLiteral("備考"));
        p.HyokaUmu->SetValue(true);
        p.HyokaSakuseiDate->SetDate(ymd(2024, 3, 30));
        p.HyokaSakuseisyaCD->SetNumber(8);
        p.EiseiZairyoUmu->SetText(QStringLiteral("2"));
        p.EiseiZairyoSyurui->SetText(QStringLiteral("ガーゼ"));
        p.OtherTantosya->SetText(QStringLiteral("理学療法士"));
        p.HoumonYoteiMemo->SetText(QStringLiteral("看護師"));
        for (int index = 1; index <= 2; ++index) {
            auto& problem = *zx::zx_cast<TZLMondaiten>(p.MondaitenList->ZXAdd());
            problem.Hiduke->SetDate(ymd(2024, 3, index));
            problem.Mondaiten->SetText(QStringLiteral("問題%1").arg(index));
            problem.Kaiketusaku->SetText(QStringLiteral("解決策%1").arg(index));
            problem.Hyoka->SetText(QStringLiteral("評価%1").arg(index));
            problem.DateKbn->SetText(QStringLiteral("1"));
            problem.Kikan->FrDate()->SetDate(ymd(2024, 3, 1));
            problem.Kikan->ToDate()->SetDate(ymd(2024, 8, 31));
        }
        TZLKangoHokokusyo& r = *p.ZLKangoHokokusyo;
        r.HokokusyoUmu->SetValue(true);
        r.SakuseiDate->SetDate(ymd(2024, 3, 31));
        r.SakuseisyaCD->SetNumber(8);
        r.SakuseisyaCD2->SetNumber(7);
        r.ByojyoKeika->SetText(QStringLiteral("経過"));
        r.KangoRihaNaiyo->SetText(QStringLiteral("リハビリ"));
        r.KateiKaigoJyokyo->SetText(QStringLiteral("家庭"));
        r.TokkiJiko->SetText(QStringLiteral("特記"));
        r.EiseiZairyoUmu->SetText(QStringLiteral("2"));
        r.EiseiZairyoName->SetText(QStringLiteral("綿"));
        r.JyohoTeikyoSaki->SetText(QStringLiteral("主治医"));
        r.GafHanteiAtai->SetNumber(40);
        r.GafHanteiDate->SetDate(ymd(2024, 3, 3));
        for (int day : {3, 17}) {
            auto& visit = *zx::zx_cast<TZLHoumonDate>(r.HoumonDateList->ZXAdd());
            visit.SetHoumonDate(ymd(2024, 3, day));
            visit.HoumonKbn->SetText(QStringLiteral("1"));
            visit.HoumonKbnList->Add(QStringLiteral("1"));
            visit.HoumonKbnList->Add(QStringLiteral("3"));
        }
        ASSERT_TRUE(inTransaction([&] { return p.SaveToDB(); }));
    }
    // Rows of a plan deleted without its problems and visit days, under the number the copy
    // of the first recipient will draw: the copy's save removes them.
    host.run(QStringLiteral("insert into KANGO.訪問看護計画書問題点 (ＩＤ番号, 対象年月, 履歴ＮＯ, 問題ＮＯ, 問題点, 順位) "
                            "values ('%1', 202402, 2, 1, '残り', 1)")
                 .arg(kRecipient));
    host.run(QStringLiteral("insert into KANGO.訪問看護計画書訪問日 (ＩＤ番号, 履歴ＮＯ, 訪問日, 訪問区分) "
                            "values ('%1', 2, to_date('2024/02/05', 'yyyy/mm/dd'), 1)")
                 .arg(kRecipient));
    params.IsCopyHokokusyo->SetValue(true);
    std::vector<const TZLKangoMonitor*> ticked{&row(0, 0, recipients[0]), &row(0, 0, recipients[1])};
    ASSERT_TRUE(pIkkatuRun(host.database(), params, env, ticked));

    const QString planTable = QStringLiteral("KANGO.訪問看護計画書");
    const QString problemTable = QStringLiteral("KANGO.訪問看護計画書問題点");
    const QString dayTable = QStringLiteral("KANGO.訪問看護計画書訪問日");
    for (const QString& recipient : recipients) {
        SCOPED_TRACE(recipient.toStdString());
        const auto source = storedRows(host.database(), planTable, recipient, 1, QStringLiteral("履歴ＮＯ"));
        const auto copy = storedRows(host.database(), planTable, recipient, 2, QStringLiteral("履歴ＮＯ"));
        ASSERT_EQ(source.size(), 1u);
        ASSERT_EQ(copy.size(), 1u);
        // What the copy sets itself: its number and month, the run's layout, the authors'
        // qualifications the layout takes (staff 7: 3, staff 8: 4), a month without visit
        // days and no GAF score; every other column is the source's.
        const std::map<QString, QString> own{
            {QStringLiteral("履歴ＮＯ"), QStringLiteral("2")},
            {QStringLiteral("対象年月"), QStringLiteral("202404")},
            {QStringLiteral("様式区分"), QStringLiteral("8")},
            {QStringLiteral("作成者資格ID"), QStringLiteral("3")},
            {QStringLiteral("作成者資格ID2"), QStringLiteral("4")},
            {QStringLiteral("報告作成者資格ID"), QStringLiteral("4")},
            {QStringLiteral("報告作成者資格ID2"), QStringLiteral("3")},
            {QStringLiteral("報告訪問区分"), QString(31, QLatin1Char('0'))},
            {QStringLiteral("前月報告訪問区分"), QString(31, QLatin1Char('0'))},
            {QStringLiteral("GAF判定値"), QStringLiteral("<null>")},
            {QStringLiteral("GAF判定日"), QStringLiteral("<null>")},
        };
        EXPECT_EQ(copy[0].size(), source[0].size());
        for (const auto& [column, value] : source[0]) {
            const auto set = own.find(column);
            EXPECT_EQ(copy[0].at(column), set != own.end() ? set->second : value) << column.toStdString();
        }
        // The source's day strings had visit days: the copy's zeros are its own.
        EXPECT_NE(source[0].at(QStringLiteral("報告訪問区分")), QString(31, QLatin1Char('0')));

        const auto sourceProblems = storedRows(host.database(), problemTable, recipient, 1, QStringLiteral("順位"));
        const auto copiedProblems = storedRows(host.database(), problemTable, recipient, 2, QStringLiteral("順位"));
        ASSERT_EQ(sourceProblems.size(), 2u);
        ASSERT_EQ(copiedProblems.size(), 2u);
        for (std::size_t index = 0; index < 2; ++index)
            for (const auto& [column, value] : sourceProblems[index]) {
                const QString expected = column == QStringLiteral("履歴ＮＯ") ? QStringLiteral("2")
                                         : column == QStringLiteral("対象年月") ? QStringLiteral("202404")
                                                                                 : value;
                EXPECT_EQ(copiedProblems[index].at(column), expected) << column.toStdString();
            }
        EXPECT_EQ(storedRows(host.database(), dayTable, recipient, 1, QStringLiteral("訪問日, 訪問区分")).size(), 4u);
        EXPECT_TRUE(storedRows(host.database(), dayTable, recipient, 2, QStringLiteral("訪問日")).empty());
    }
}

// The recipients of a run share a savepoint: the last one's rows refused takes the savepoint
// back, and the copies of those before it are made again, every column as the run without
// the failure made them (the second recipient's copy removes problem rows left under its
// new number again); should a copy made again fail too, nothing of the run stays.
TEST_P(BatchRunTest, RecipientsDoneBeforeAFailedOneInTheirSavepointAreCopiedAgainAsTheyWere)
{
    const QStringList recipients = storeFebruaryPlansOfThree();
    std::vector<const TZLKangoMonitor*> ticked;
    for (const QString& recipient : recipients)
        ticked.push_back(&row(0, 0, recipient));
    const auto leaveProblemRow = [&] {
        host.run(QStringLiteral("insert into KANGO.訪問看護計画書問題点 (ＩＤ番号, 対象年月, 履歴ＮＯ, 問題ＮＯ, 問題点, 順位) "
                                "values ('0000000043', 202401, 2, 1, '残り', 1)"));
    };
    leaveProblemRow();
    params.IsCopyHokokusyo->SetValue(true);
    const auto copies = [&](const QString& recipient) {
        std::vector<std::map<QString, QString>> rows =
            storedRows(host.database(), QStringLiteral("KANGO.訪問看護計画書"), recipient, 2, QStringLiteral("履歴ＮＯ"));
        for (auto& problem : storedRows(host.database(), QStringLiteral("KANGO.訪問看護計画書問題点"), recipient, 2,
                                        QStringLiteral("順位")))
            rows.push_back(std::move(problem));
        return rows;
    };
    const auto clear = [&] {
        host.run(QStringLiteral("delete from KANGO.訪問看護計画書 where 対象年月 = 202404"));
        host.run(QStringLiteral("delete from KANGO.訪問看護計画書問題点 where 対象年月 = 202404"));
        leaveProblemRow();
    };
    qint64 total = 0;
    std::vector<std::vector<std::map<QString, QString>>> expected;
    {
        db::testing::FaultInjector counter(host.database(), 1000000);
        ASSERT_TRUE(pIkkatuRun(host.database(), params, env, ticked));
        total = counter.statementsSeen();
    }
    for (const QString& recipient : recipients)
        expected.push_back(copies(recipient));
    ASSERT_EQ(expected[1].size(), 1u) << "the plan, without the problem left under its number";
    EXPECT_EQ(count(QStringLiteral("KANGO.訪問看護計画書問題点 where 問題点 = '残り'")), 0);
    clear();

    // The run's last statement writes the third recipient's copy.
    std::vector<TZLIkkatuOutcome> outcomes;
    qint64 seen = 0;
    {
        db::testing::FaultInjector injector(host.database(), total);
        ASSERT_TRUE(pIkkatuRun(host.database(), params, env, ticked,
                               [&](const TZLKangoMonitor&, TZLIkkatuOutcome outcome) { outcomes.push_back(outcome); }));
        ASSERT_TRUE(injector.fired());
        seen = injector.statementsSeen();
    }
    EXPECT_EQ(outcomes, (std::vector<TZLIkkatuOutcome>{TZLIkkatuOutcome::Done, TZLIkkatuOutcome::Done,
                                                       TZLIkkatuOutcome::Failed}));
    EXPECT_GT(seen, total) << "the first two were copied again";
    EXPECT_EQ(copies(recipients[0]), expected[0]);
    EXPECT_EQ(copies(recipients[1]), expected[1]);
    EXPECT_TRUE(copies(recipients[2]).empty());
    EXPECT_EQ(count(QStringLiteral("KANGO.訪問看護計画書問題点 where 問題点 = '残り'")), 0);
    clear();

    // The copies made again fail as well: the run is taken back whole.
    qint64 statement = 0;
    host.database().setStatementHook([&](const QString& sql) {
        ++statement;
        if (statement == total || statement == total + 2)
            throw db::engineError(db::testing::FaultInjector::injectedCode, QStringLiteral("refused"), sql);
    });
    const bool committed = pIkkatuRun(host.database(), params, env, ticked);
    host.database().setStatementHook({});
    EXPECT_FALSE(committed);
    EXPECT_EQ(count(QStringLiteral("KANGO.訪問看護計画書 where 対象年月 = 202404")), 0);
    EXPECT_EQ(count(QStringLiteral("KANGO.訪問看護計画書問題点 where 問題点 = '残り'")), 1);
}

// A run reads the plans, problems and certification numbers of the recipients to come at
// once (a read for the rows of one group and project): what it copies is what each
// recipient's work done alone copies, column for column, whichever recipient has plans in
// several months, several histories, leftover problems, certifications or none, another
// project, or is ticked twice; every history copied or the latest plan only.
TEST_P(BatchRunTest, ARunReadingAheadCopiesWhatEachRecipientsWorkAloneCopies)
{
    const QString second = QStringLiteral("0000000043");
    const QString third = QStringLiteral("0000000044");
    const QString fourth = QStringLiteral("0000000045");
    for (const QString& recipient : {second, third, fourth})
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('%1', '青木', '太郎')")
                     .arg(recipient));
    const auto plan = [&](const QString& recipient, int month, const QString& goal, int problems) {
        TZLKangoKeikakusyo p;
        formOf(p, recipient, 2024, month);
        p.SakuseisyaCD->SetNumber(month % 2 == 0 ? 7 : 8);
        p.RihaMokuhyo->SetText(goal);
        p.NinteiNo->SetNumber(99);
        for (int index = 1; index <= problems; ++index) {
            auto& problem = *zx::zx_cast<TZLMondaiten>(p.MondaitenList->ZXAdd());
            problem.Mondaiten->SetText(goal + QStringLiteral("の問題%1").arg(index));
            problem.Hiduke->SetDate(ymd(2024, month, index));
        }
        p.ZLKangoHokokusyo->HokokusyoUmu->SetValue(true);
        p.ZLKangoHokokusyo->ByojyoKeika->SetText(goal + QStringLiteral("の経過"));
        ASSERT_TRUE(inTransaction([&] { return p.SaveToDB(); }));
    };
    plan(kRecipient, 1, QStringLiteral("一月"), 1);
    plan(kRecipient, 2, QStringLiteral("二月a"), 2);
    plan(kRecipient, 2, QStringLiteral("二月b"), 0);
    plan(second, 3, QStringLiteral("三月"), 3);
    plan(third, 2, QStringLiteral("別事業"), 1);
    // A problem left under the number the second recipient's copy draws.
    host.run(QStringLiteral("insert into KANGO.訪問看護計画書問題点 (ＩＤ番号, 対象年月, 履歴ＮＯ, 問題ＮＯ, 問題点, 順位) "
                            "values ('0000000043', 202401, 2, 1, '残り', 1)"));
    // Certifications: the first recipient's latest of those over April is 3, the second's 1,
    // the fourth's lies before April.
    for (const auto& [recipient, seq, from, to] : std::vector<std::tuple<QString, int, QString, QString>>{
             {kRecipient, 1, QStringLiteral("2023/04/01"), QStringLiteral("2024/03/31")},
             {kRecipient, 2, QStringLiteral("2024/04/01"), QStringLiteral("2025/03/31")},
             {kRecipient, 3, QStringLiteral("2024/04/15"), QStringLiteral("2025/03/31")},
             {second, 1, QStringLiteral("2024/01/01"), QStringLiteral("2024/12/31")},
             {fourth, 1, QStringLiteral("2023/01/01"), QStringLiteral("2024/03/31")}})
        host.run(QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 有効期間開始, 有効期間終了) values "
                                "('%1', %2, to_date('%3', 'yyyy/mm/dd'), to_date('%4', 'yyyy/mm/dd'))")
                     .arg(recipient)
                     .arg(seq)
                     .arg(from, to));
    params.IsCopyHokokusyo->SetValue(true);
    TZLKangoMonitor& otherProject = row(0, 0, third);
    otherProject.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(3);
    std::vector<const TZLKangoMonitor*> ticked{&row(), &row(0, 0, second), &otherProject, &row(0, 0, fourth), &row()};

    // Every row of the month's copies and of the problem table, and the leftover's fate.
    const auto copied = [&] {
        QStringList lines = db::testing::databaseSnapshot(host.database()).filter(QStringLiteral("|202404|"));
        lines << host.scalar(QStringLiteral("select count(*) from KANGO.訪問看護計画書問題点 where 問題点 = '残り'"));
        return lines;
    };
    const auto clear = [&] {
        host.run(QStringLiteral("delete from KANGO.訪問看護計画書 where 対象年月 = 202404"));
        host.run(QStringLiteral("delete from KANGO.訪問看護計画書問題点 where 対象年月 = 202404"));
        host.run(QStringLiteral("insert into KANGO.訪問看護計画書問題点 (ＩＤ番号, 対象年月, 履歴ＮＯ, 問題ＮＯ, 問題点, 順位) "
                                "values ('0000000043', 202401, 2, 1, '残り', 1)"));
    };
    std::vector<TZLIkkatuOutcome> alone;
    ASSERT_TRUE(inTransaction([&] {
        for (const TZLKangoMonitor* r : ticked)
            alone.push_back(pIkkatuSyori(params, env, *r));
        return true;
    }));
    const QStringList expected = copied();
    // Two runs of the first recipient's two February plans, one of the second's.
    ASSERT_EQ(expected.filter(QStringLiteral("二月a|")).size() + expected.filter(QStringLiteral("三月|")).size(), 3)
        << expected.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(expected.filter(QStringLiteral("|3|")).size() > 0) << "the certification number 3 is copied";
    clear();

    std::vector<TZLIkkatuOutcome> outcomes;
    int planReads = 0;
    host.database().setStatementHook([&](const QString& sql) {
        planReads += sql.simplified().contains(QStringLiteral("from KANGO.訪問看護計画書 A ,")) ? 1 : 0;
    });
    ASSERT_TRUE(pIkkatuRun(host.database(), params, env, ticked,
                           [&](const TZLKangoMonitor&, TZLIkkatuOutcome outcome) { outcomes.push_back(outcome); }));
    host.database().setStatementHook({});
    EXPECT_EQ(outcomes, alone);
    EXPECT_EQ(copied(), expected);
    // One read for the project's first, second and fourth, one for the other project's
    // third, one for the first ticked again.
    EXPECT_EQ(planReads, 3);

    // The latest plan only: each reads its plan for itself, the numbers are read ahead.
    clear();
    params.CopyKbn->SetText(QStringLiteral("2"));
    alone.clear();
    ASSERT_TRUE(inTransaction([&] {
        for (const TZLKangoMonitor* r : ticked)
            alone.push_back(pIkkatuSyori(params, env, *r));
        return true;
    }));
    const QStringList latestOnly = copied();
    EXPECT_EQ(latestOnly.filter(QStringLiteral("二月b|")).size(), 2) << latestOnly.join(QLatin1Char('\n')).toStdString();
    clear();
    outcomes.clear();
    ASSERT_TRUE(pIkkatuRun(host.database(), params, env, ticked,
                           [&](const TZLKangoMonitor&, TZLIkkatuOutcome outcome) { outcomes.push_back(outcome); }));
    EXPECT_EQ(outcomes, alone);
    EXPECT_EQ(copied(), latestOnly);
}

TEST_P(BatchRunTest, ARecipientWhoseHeldRowsTheEngineRefusesFailsAloneAndLeavesNothingOfItsCopy)
{
    // A plan with problems and a report with visit days: the copy holds its plan row and
    // problems and writes them at the end of the recipient's work.
    TZLKangoKeikakusyo p;
    formOf(p, kRecipient, 2024, 3);
    p.SakuseisyaCD->SetNumber(7);
    for (const char* text : {"転倒", "服薬"})
        zx::zx_cast<TZLMondaiten>(p.MondaitenList->ZXAdd())->Mondaiten->SetText(QString::fromUtf8(text));
    p.ZLKangoHokokusyo->HokokusyoUmu->SetValue(true);
    auto& day = *zx::zx_cast<TZLHoumonDate>(p.ZLKangoHokokusyo->HoumonDateList->ZXAdd());
    day.SetHoumonDate(ymd(2024, 3, 3));
    day.HoumonKbnList->Add(QStringLiteral("1"));
    ASSERT_TRUE(inTransaction([&] { return p.SaveToDB(); }));
    params.IsCopyHokokusyo->SetValue(true);
    const TZLKangoMonitor& recipient = row();
    int failedRecipients = 0;
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        TZLIkkatuRun run(host.database(), params, env);
        const TZLIkkatuOutcome outcome = run.Step(recipient);
        const bool finished = run.Finish();
        // A failed recipient is taken back alone: the run still commits.
        if (outcome == TZLIkkatuOutcome::Failed) {
            ++failedRecipients;
            EXPECT_TRUE(finished);
        }
        return outcome == TZLIkkatuOutcome::Done && finished;
    });
    EXPECT_GT(failures, 8);
    EXPECT_EQ(failedRecipients, failures);
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from KANGO.訪問看護計画書問題点 where 対象年月 = 202404")),
              QStringLiteral("2"));
}

// A run of 45 recipients with a plan of two problems each, in one savepoint: their copies
// go together, the rows of twenty recipients in one statement a table (plans 20 + 20 + 5,
// problems 40 + 40 + 10), and every column is what each recipient's work done alone stores.
// A statement of those rows refused fails the recipient at whose step it went (the 20th,
// 40th or 45th); the others before it in the savepoint are copied again, column for column
// as without the failure, and those after it copied as well.
class BatchRunWrittenTogetherTest : public BatchRunTest {
protected:
    static constexpr int kRecipients = 45;

    void SetUp() override
    {
        BatchRunTest::SetUp();
        if (IsSkipped())
            return;
        for (int number = 1; number <= kRecipients; ++number) {
            const QString recipient = recipientOf(number);
            host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('%1', '青木', '%2')")
                         .arg(recipient)
                         .arg(number));
            TZLKangoKeikakusyo p;
            formOf(p, recipient, 2024, 3);
            p.SakuseisyaCD->SetNumber(7);
            p.RihaMokuhyo->SetText(QStringLiteral("目標%1").arg(number));
            for (int index = 1; index <= 2; ++index) {
                auto& problem = *zx::zx_cast<TZLMondaiten>(p.MondaitenList->ZXAdd());
                problem.Mondaiten->SetText(QStringLiteral("問題%1-%2").arg(number).arg(index));
                problem.Hiduke->SetDate(ymd(2024, 3, index));
            }
            p.ZLKangoHokokusyo->HokokusyoUmu->SetValue(true);
            p.ZLKangoHokokusyo->ByojyoKeika->SetText(QStringLiteral("経過%1").arg(number));
            ASSERT_TRUE(inTransaction([&] { return p.SaveToDB(); }));
            ticked.push_back(&row(0, 0, recipient));
        }
        params.IsCopyHokokusyo->SetValue(true);
    }

    static QString recipientOf(int number) { return QStringLiteral("00000001%1").arg(number, 2, 10, QLatin1Char('0')); }

    // Every row of the month's copies.
    QStringList copied() { return db::testing::databaseSnapshot(host.database()).filter(QStringLiteral("|202404|")); }
    void clear()
    {
        host.run(QStringLiteral("delete from KANGO.訪問看護計画書 where 対象年月 = 202404"));
        host.run(QStringLiteral("delete from KANGO.訪問看護計画書問題点 where 対象年月 = 202404"));
    }

    std::vector<const TZLKangoMonitor*> ticked;
};

TEST_P(BatchRunWrittenTogetherTest, TheCopiesOfTwentyRecipientsGoInOneStatementATableAsEachWorkAloneStoresThem)
{
    std::vector<TZLIkkatuOutcome> alone;
    ASSERT_TRUE(inTransaction([&] {
        for (const TZLKangoMonitor* r : ticked)
            alone.push_back(pIkkatuSyori(params, env, *r));
        return true;
    }));
    const QStringList expected = copied();
    ASSERT_EQ(expected.size(), std::size_t(kRecipients * 3)) << expected.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(alone, std::vector<TZLIkkatuOutcome>(kRecipients, TZLIkkatuOutcome::Done));
    clear();

    std::vector<TZLIkkatuOutcome> outcomes;
    QStringList inserts;
    host.database().setStatementHook([&](const QString& sql) {
        if (sql.startsWith(QStringLiteral("insert into KANGO.")))
            inserts << sql.section(QLatin1Char(' '), 2, 2) + QLatin1Char(':') + QString::number(sql.count(QStringLiteral(" union all ")));
    });
    ASSERT_TRUE(pIkkatuRun(host.database(), params, env, ticked,
                           [&](const TZLKangoMonitor&, TZLIkkatuOutcome outcome) { outcomes.push_back(outcome); }));
    host.database().setStatementHook({});
    EXPECT_EQ(outcomes, alone);
    EXPECT_EQ(copied().join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
    // Each table's statement with its rows (a union of one select a row).
    const QStringList statements{QStringLiteral("KANGO.訪問看護計画書:20"), QStringLiteral("KANGO.訪問看護計画書問題点:40"),
                                 QStringLiteral("KANGO.訪問看護計画書:20"), QStringLiteral("KANGO.訪問看護計画書問題点:40"),
                                 QStringLiteral("KANGO.訪問看護計画書:5"), QStringLiteral("KANGO.訪問看護計画書問題点:10")};
    EXPECT_EQ(inserts.join(QLatin1Char(',')).toStdString(), statements.join(QLatin1Char(',')).toStdString());
}

TEST_P(BatchRunWrittenTogetherTest, ARefusedStatementOfTheirRowsFailsTheRecipientOfItsStepAndTheOthersAreCopiedAsTheyWere)
{
    ASSERT_TRUE(pIkkatuRun(host.database(), params, env, ticked));
    const QStringList expected = copied();
    ASSERT_EQ(expected.size(), std::size_t(kRecipients * 3));
    clear();

    const struct {
        const char* table;  // the statement refused: the n-th insert into the table
        int statement;
        int failing;        // the recipient failed
    } cases[] = {{"KANGO.訪問看護計画書", 1, 20}, {"KANGO.訪問看護計画書問題点", 1, 20},
                 {"KANGO.訪問看護計画書", 2, 40}, {"KANGO.訪問看護計画書問題点", 3, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.statement));
        const QString table = QStringLiteral("insert into %1 (").arg(QString::fromUtf8(c.table));
        int seen = 0;
        host.database().setStatementHook([&](const QString& sql) {
            if (sql.startsWith(table) && ++seen == c.statement)
                throw db::engineError(db::testing::FaultInjector::injectedCode, QStringLiteral("refused"), sql);
        });
        std::vector<TZLIkkatuOutcome> outcomes;
        const bool committed = pIkkatuRun(host.database(), params, env, ticked,
                                          [&](const TZLKangoMonitor&, TZLIkkatuOutcome outcome) { outcomes.push_back(outcome); });
        host.database().setStatementHook({});
        ASSERT_TRUE(committed);
        std::vector<TZLIkkatuOutcome> done(kRecipients, TZLIkkatuOutcome::Done);
        done[std::size_t(c.failing - 1)] = TZLIkkatuOutcome::Failed;
        for (std::size_t index = 0; index < done.size() && index < outcomes.size(); ++index)
            EXPECT_EQ(int(outcomes[index]), int(done[index])) << "recipient " << index + 1;
        ASSERT_EQ(outcomes.size(), done.size());
        // The copies made again after the refusal went one recipient at a time.
        EXPECT_GT(seen, 3);
        QStringList kept = expected;
        kept.erase(std::remove_if(kept.begin(), kept.end(),
                                  [&](const QString& line) { return line.contains(recipientOf(c.failing)); }),
                   kept.end());
        ASSERT_EQ(kept.size(), expected.size() - 3);
        EXPECT_EQ(copied().join(QLatin1Char('\n')).toStdString(), kept.join(QLatin1Char('\n')).toStdString());
        clear();
    }
}

// A run stopped before the last row it was told (the progress dialog's cancel) still holds
// rows of the recipients it did: Finish writes them with the commit; a statement of them
// refused there takes the whole run back, whichever it is.
TEST_P(BatchRunWrittenTogetherTest, AStoppedRunsFinishWritesTheRowsItHoldsAndARefusedOneTakesTheRunBack)
{
    const QStringList before = db::testing::databaseSnapshot(host.database());
    qint64 stepped = 0;
    qint64 total = 0;
    {
        db::testing::FaultInjector counter(host.database(), 1000000);
        TZLIkkatuRun run(host.database(), params, env, ticked);
        for (int index = 0; index < 3; ++index)
            ASSERT_EQ(run.Step(*ticked[std::size_t(index)]), TZLIkkatuOutcome::Done);
        stepped = counter.statementsSeen();
        ASSERT_TRUE(run.Finish());
        total = counter.statementsSeen();
    }
    EXPECT_FALSE(host.database().inTransaction());
    const QStringList copies = copied();
    EXPECT_EQ(copies.size(), 9) << copies.join(QLatin1Char('\n')).toStdString();
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(copies.filter(recipientOf(number)).size(), 3) << number;
    // The plans' statement and the problems'.
    ASSERT_EQ(total - stepped, 2);
    clear();
    ASSERT_EQ(db::testing::databaseSnapshot(host.database()), before);

    for (qint64 failing = stepped + 1; failing <= total; ++failing) {
        SCOPED_TRACE(failing);
        db::testing::FaultInjector injector(host.database(), failing);
        TZLIkkatuRun run(host.database(), params, env, ticked);
        for (int index = 0; index < 3; ++index)
            ASSERT_EQ(run.Step(*ticked[std::size_t(index)]), TZLIkkatuOutcome::Done);
        EXPECT_FALSE(run.Finish());
        EXPECT_TRUE(injector.fired());
        EXPECT_TRUE(run.Ended());
        EXPECT_FALSE(host.database().inTransaction());
        EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, BatchRunWrittenTogetherTest, db::testing::testEngines(), db::testing::engineTestName);

TEST(BatchRunTitle, NamesTheDocumentKindAndTheWork)
{
    const struct {
        const char* kind;
        const char* work;
        const char* title;
    } cases[] = {
        {"0", "1", "計画書／報告書（作成）"}, {"1", "2", "計画書（変更）"}, {"2", "2", "報告書（変更）"},
        {"3", "3", "情報提供書（削除）"},     {"4", "2", "計画書【評価】（変更）"}, {"5", "1", "（作成）"},
        {"3", "", "情報提供書"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fIkkatuProgressTitle(QString::fromUtf8(c.kind), QString::fromUtf8(c.work)), QString::fromUtf8(c.title))
            << c.kind << "/" << c.work;
}

INSTANTIATE_TEST_SUITE_P(Engines, BatchRunTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
