// Copying the latest plan or letter of another operation project or recipient into a
// recipient's month: a new history number of the recipient, the desk's month, group and
// project, the source left as it was, and a failed save leaving every table as before.

#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKangoMonitor.h"
#include "modules/nursing/plans/ZLTajigyoFukusya.h"
#include "modules/nursing/common/tests/NursingFixture.h"

#include "framework/core/ZXOpenKey.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace nursingtest;

// Copies a stored plan or letter of one recipient into the month selected for another, run once
// per database engine. SetUp stores both recipients and a staff member, then fills desk and
// target, which stand for the place and the recipient that receive the copy. The tests write their
// source rows through the models' own SaveToDB, load the latest one by group and project, and hand
// it with target and desk to the copy function. Results are read back by SQL, so the checks see
// what was stored and not what a model object still holds.
const QString kOther = QStringLiteral("0000000043");

class CopyFromProjectTest : public zxtest::OnEngines<NursingHost> {
protected:
    void SetUp() override
    {
        NursingHost::SetUp();
        // A skip raised in the base SetUp returns from that function alone. Without this return
        // the inserts below would still run for an engine that is not available.
        if (IsSkipped())
            return;
        for (const auto& [id, sei] : {std::pair{"0000000042", "山田"}, std::pair{"0000000043", "川口"}})
            host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('%1', '%2', '花子')")
                         .arg(QLatin1String(id), QString::fromUtf8(sei)));
        host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (7, '佐藤', '一郎')"));
        // keyOf comes first, so the month and agency set on the next lines stand whatever it fills
        // in.
        keyOf(desk);
        desk.ZXMonthDate()->SetDate(ymd(2024, 4, 1));
        desk.ZXKikanID()->SetKikanID(501);
        keyOf(*target.ZXOpenKey());
    }

    // A plan of the recipient, month and project with a report.
    void storePlan(const QString& recipient, int month, int project, const QString& goal)
    {
        // The month is passed as a number of 2024 and stored as year and month: 3 becomes 202403
        // in the rows that plans() returns.
        TZLKangoKeikakusyo p;
        keyOf(*p.ZXOpenKey(), recipient);
        p.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2024, month, 1));
        p.UnyoGroupID->SetNumber(1);
        p.UnyoProjectID->SetNumber(project);
        p.SyosikiKbn->SetText(QStringLiteral("2"));
        p.YosikiKbn->SetText(QStringLiteral("8"));
        p.SakuseisyaCD->SetNumber(7);
        p.RihaMokuhyo->SetText(goal);
        p.ZLKangoHokokusyo->HokokusyoUmu->SetValue(true);
        // The report text is derived from the goal, so one word per plan identifies both parts. A
        // copy that lost its report would show a goal without its matching text.
        p.ZLKangoHokokusyo->ByojyoKeika->SetText(goal + QStringLiteral("の経過"));
        // ASSERT_TRUE inside a void helper leaves the helper but not the calling test. After a
        // failed save the test goes on and reports further mismatches.
        ASSERT_TRUE(inTransaction([&] { return p.SaveToDB(); }));
    }

    // Letters carry their contents in a single field, so one string is enough to recognise a
    // copied letter. The month and project work as in storePlan.
    void storeLetter(const QString& recipient, int month, int project, const QString& contents)
    {
        TZLKangoJyohoteikyo l;
        keyOf(*l.ZXOpenKey(), recipient);
        l.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2024, month, 1));
        l.UnyoGroupID->SetNumber(1);
        l.UnyoProjectID->SetNumber(project);
        l.SyosikiKbn->SetText(QStringLiteral("8"));
        l.KangoNaiyo->SetText(contents);
        ASSERT_TRUE(inTransaction([&] { return l.SaveToDB(); }));
    }

    // Gives one entry per plan in history order, as number:month:project:goal:report text, with
    // '-' for a missing report text. A recipient without plans yields an empty list, because empty
    // parts are skipped. Goals must contain no comma, or an entry would be split in two.
    QStringList plans(const QString& recipient)
    {
        return host.scalar(QStringLiteral("select listagg(履歴ＮＯ || ':' || 対象年月 || ':' || 運用事業ID || ':' || 看護リハビリ目標 || ':' "
                                          "|| nvl(報告病状の経過, '-'), ',') within group (order by 履歴ＮＯ) "
                                          "from KANGO.訪問看護計画書 where ＩＤ番号 = '%1'")
                                .arg(recipient))
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    TZXOpenKey desk;
    TZLKangoMonitor target;
};

TEST_P(CopyFromProjectTest, ThePlanOfAnotherRecipientsProjectBecomesAFurtherHistoryOfTheMonth)
{
    // The recipient's own March plan occupies history number 1, so the copy has to become 2. Of
    // the other recipient's plans, January is older within project 5 and March is newer but
    // belongs to project 2. That leaves February as the one to be found.
    storePlan(kRecipient, 3, 2, QStringLiteral("自分"));
    storePlan(kOther, 1, 5, QStringLiteral("古い"));
    storePlan(kOther, 2, 5, QStringLiteral("他事業"));
    storePlan(kOther, 3, 2, QStringLiteral("同事業"));

    TZLKangoKeikakusyo source;
    // The source is given a recipient and no history number. The load has to find the number
    // itself, which the check after it confirms.
    source.ZXOpenKey()->ZXRiyosyaID()->SetText(kOther);
    ASSERT_TRUE(fLoadLatestKeikakusyoByProject(source, 1, 5));
    ASSERT_FALSE(source.ZXOpenKey()->ZXRirekiNO()->IsNull());
    TZLKangoKeikakusyo copy;
    ASSERT_TRUE(pFukusyaKeikakusyo(host.database(), copy, source, target, desk));

    EXPECT_EQ(copy.ZXOpenKey()->ZXRirekiNO()->Number(), 2);
    // The goal and report text come from the February plan, while the month 202404 is the desk's
    // and not the source's 202402. The project is 2 and no longer 5. The recipient's first plan
    // must still be there unchanged.
    EXPECT_EQ(plans(kRecipient), (QStringList{QStringLiteral("1:202403:2:自分:自分の経過"),
                                              QStringLiteral("2:202404:2:他事業:他事業の経過")}));
    EXPECT_EQ(plans(kOther).size(), 3);
    EXPECT_EQ(source.ZXOpenKey()->ZXRiyosyaID()->Text(), kOther);
}

TEST_P(CopyFromProjectTest, TheLetterIsCopiedUnderTheRecipientsOwnNumbering)
{
    // The other recipient's letter is saved first, yet the recipient's own letter is still
    // expected as number 1, since numbering runs per recipient. A copy that kept the source's
    // number would meet that row, so it must take 2.
    storeLetter(kOther, 2, 5, QStringLiteral("他事業の看護"));
    storeLetter(kRecipient, 4, 2, QStringLiteral("今月"));
    TZLKangoJyohoteikyo source;
    source.ZXOpenKey()->ZXRiyosyaID()->SetText(kOther);
    ASSERT_TRUE(fLoadLatestJyohoteikyoByProject(source, 1, 5));
    TZLKangoJyohoteikyo copy;
    ASSERT_TRUE(pFukusyaJyohoteikyo(host.database(), copy, source, target, desk));
    EXPECT_EQ(host.scalar(QStringLiteral("select listagg(履歴ＮＯ || ':' || 対象年月 || ':' || 運用事業ID || ':' || 看護内容, ',') "
                                         "within group (order by 履歴ＮＯ) from KANGO.訪問看護情報提供書 where ＩＤ番号 = '%1'")
                              .arg(kRecipient)),
              QStringLiteral("1:202404:2:今月,2:202404:2:他事業の看護"));
}

TEST_P(CopyFromProjectTest, ASaveFailingAtAnyStatementLeavesEveryTableAsItWas)
{
    storePlan(kOther, 2, 5, QStringLiteral("他事業"));
    storeLetter(kOther, 2, 5, QStringLiteral("他事業の看護"));
    TZLKangoKeikakusyo plan;
    plan.ZXOpenKey()->ZXRiyosyaID()->SetText(kOther);
    ASSERT_TRUE(fLoadLatestKeikakusyoByProject(plan, 1, 5));
    TZLKangoJyohoteikyo letter;
    letter.ZXOpenKey()->ZXRiyosyaID()->SetText(kOther);
    ASSERT_TRUE(fLoadLatestJyohoteikyoByProject(letter, 1, 5));

    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] {
                  // The copy is created inside the callback, so a repeated run starts from an
                  // empty model and not from one half filled by a failed attempt.
                  TZLKangoKeikakusyo copy;
                  return pFukusyaKeikakusyo(host.database(), copy, plan, target, desk);
              }),
              2);
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] {
                  TZLKangoJyohoteikyo copy;
                  return pFukusyaJyohoteikyo(host.database(), copy, letter, target, desk);
              }),
              2);
    // The recipient had no plan before, so exactly one row numbered 1 shows that the failed
    // attempts left no rows behind and used up no history number.
    EXPECT_EQ(plans(kRecipient), QStringList{QStringLiteral("1:202404:2:他事業:他事業の経過")});
}

INSTANTIATE_TEST_SUITE_P(Engines, CopyFromProjectTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
