// The choice of single invoices, driven offscreen from the workflow screen: candidates per
// contract account and per tab, the counts shown/total, the failed lines held back while
// an earlier run is unconfirmed, the refusals, and the taken invoices leaving every tab.

#include "modules/billing/accounttransfer/tests/WorkflowWorld.h"

#include "modules/billing/accounttransfer/ZXMain1.h"
#include "modules/billing/accounttransfer/ZXMain4.h"

#include "modules/billing/transfer/ZUKofuri.h"

#include "framework/forms/controls/ZXStdCtrls.h"

#include "platform/ui/Form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace transfertest {
namespace {

using ui::MessageAnswer;

// The tests drive the selection screen through its own controls, then compare three things: the
// lines it holds, its tab captions and the rows written to the database. The screen lives only
// inside withSelection, so whatever is read from it must be read in the action.
class SelectionTest : public zxtest::OnEngines<WorkflowWorld> {
protected:
    // The selection screen opened from the workflow screen's first row; the action runs
    // while it is shown.
    void withSelection(const std::function<void(TfrmZXMain4&)>& action)
    {
        withScreen([&](TfrmZXMain1& form) {
            // Queued before the click, because the click opens the dialog modally and the action
            // runs before it returns. That also keeps the captured references valid.
            modal.queueAction([&](ui::Form& dialog) {
                dialog.resize(1100, 600);
                action(dynamic_cast<TfrmZXMain4&>(dialog));
                dialog.setModalResult(ui::mrCancel);
            });
            click(*form.lblTorikomiSelect);
        });
    }
    static QStringList names(const TfrmZXMain4& screen, int tab)
    {
        // The account code is part of each text, so an invoice listed once per account gives
        // distinct entries, in the order of the tab's rows.
        QStringList texts;
        for (const TZUKofuriMeisai* line : screen.Rows(tab))
            texts << line->Riyosya->RiyosyaName() + QLatin1Char(':') + line->RiyosyaKoza->RiyosyaKozaCD->Text();
        return texts;
    }
    // Looks the code up in the item data, not the caption. A code not in the list gives index -1,
    // which leaves the box with nothing chosen.
    static void chooseCode(QComboBox& combo, const char* code) { combo.setCurrentIndex(combo.findData(QLatin1String(code))); }
    // An invoice of February failed in its run, which stands at the confirmation given.
    void failedInFebruary(const char* kakutei)
    {
        // The invoice is of 2000 with 0 received and belongs to 202002, so it counts as a past
        // month on the screen.
        host.run(QStringLiteral("insert into RYOKIN.K請求管理 (請求処理対象年月, 請求管理グループＮＯ, ＩＤ番号, 請求ＮＯ, 請求書ＮＯ, 請求額, 領収金額, 口振処理状態) "
                                "values (202002, 1, '2**************', 1, 5, 2000, 0, '3')"));
        // The run's progress follows from the confirmation: "2" stores progress 5, any other value
        // stores 4. Both values are filled in by one arg call.
        host.run(QStringLiteral("insert into RYOKIN.F口座振替 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 口振進捗状況, 振替結果状態, "
                                "振替結果確定区分) values (202002, 1, 1, '%1', '2', '%2')")
                     .arg(QLatin1String(*kakutei == '2' ? "5" : "4"), QLatin1String(kakutei)));
    }
};

TEST_P(SelectionTest, AnInvoiceWithTwoContractAccountsIsListedTwiceAndTakenInFromBoth)
{
    // Two invoices are open; the second account for ID 1 makes three lines of them, hence 3/3 in
    // the caption.
    addContract(QStringLiteral("1"), 2);
    withSelection([&](TfrmZXMain4& screen) {
        EXPECT_EQ(names(screen, TfrmZXMain4::NewTogetu),
                  (QStringList{QStringLiteral("鈴木 花子:1"), QStringLiteral("山田 太郎:1"), QStringLiteral("山田 太郎:2")}));
        EXPECT_EQ(screen.pcList->tabText(TfrmZXMain4::NewTogetu), QStringLiteral("未振替 <当月分>  （3/3）"));
        // A post office account shows a fixed name in column 6 and its two numbers joined in
        // column 7, while a bank account shows bank and branch joined by a slash.
        EXPECT_EQ(screen.sdgList[0]->item(2, 6)->text(), QStringLiteral("郵便局"));
        EXPECT_EQ(screen.sdgList[0]->item(2, 7)->text(), QStringLiteral("12345 - 00000001"));
        EXPECT_EQ(screen.sdgList[0]->item(0, 6)->text(), QStringLiteral("みずほ/本店"));
        EXPECT_EQ(screen.sdgList[0]->item(0, 8)->text(), QStringLiteral("3,500円"));
        shot(screen, QStringLiteral("selection-before"));

        // Rows 1 and 2 are the same invoice with its two accounts, so both can be ticked together.
        screen.SetChecked(TfrmZXMain4::NewTogetu, 1, true);
        screen.SetChecked(TfrmZXMain4::NewTogetu, 2, true);
        chooseCode(*screen.cboSinkiCode, "1");
        // The answer must be waiting before the click, since the question is asked while the click
        // is handled.
        host.messages().queueAnswer(MessageAnswer::Yes);
        screen.btnJikko->click();
        // The question counts lines, not invoices: one invoice with two accounts makes 2件.
        EXPECT_EQ(host.messages().lastMessage().text,
                  QStringLiteral("未振替＜当月分＞　の取込処理を実行しますか？\r\n\r\n【処理件数】　　　2件\r\n【新規コード】　　1 第1回引落分"));
        // Read as lines, distinct accounts and lowest new code: 2/2/1 means one line per account,
        // stored with code 1.
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) || '/' || count(distinct 利用者口座ＣＤ) || '/' || min(新規コード) from RYOKIN.F口座振替明細 "
                                             "where ＩＤ番号 like '1*%'")),
                  QStringLiteral("2/2/1"));
        EXPECT_EQ(progressOf(), QStringLiteral("2"));
        // The taken invoice leaves every tab.
        EXPECT_EQ(names(screen, TfrmZXMain4::NewTogetu), QStringList{QStringLiteral("鈴木 花子:1")});
        EXPECT_EQ(screen.pcList->tabText(TfrmZXMain4::NewTogetu), QStringLiteral("未振替 <当月分>  （1/1）"));
        for (const int tab : {1, 2, 3})
            EXPECT_EQ(screen.Total(tab), 0);

        // A later take-in adds to the run's lines, each with a number of its own.
        screen.SetChecked(TfrmZXMain4::NewTogetu, 0, true);
        // The new code chosen for the first take-in still stands, so only the confirmation has to
        // be answered again.
        host.messages().queueAnswer(MessageAnswer::Yes);
        screen.btnJikko->click();
        // A repeated SEQNO would lower the second figure, so 3/3 shows that the later line did not
        // reuse a number.
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) || '/' || count(distinct SEQNO) from RYOKIN.F口座振替明細")), QStringLiteral("3/3"));
        EXPECT_TRUE(screen.Rows(TfrmZXMain4::NewTogetu).empty());
        EXPECT_EQ(screen.pcList->tabText(TfrmZXMain4::NewTogetu), QStringLiteral("未振替 <当月分>  （0/0）"));
    });
    // Both queued answers must have been used up; a question that was not asked would leave one
    // behind.
    EXPECT_EQ(host.messages().pendingAnswers(), 0U);
}

TEST_P(SelectionTest, FiltersLowerTheShownCountAndLeaveTheTotal)
{
    addContract(QStringLiteral("1"), 2);
    withSelection([&](TfrmZXMain4& screen) {
        // Each case sets one filter and gives the shown/total part of the caption. The total stays
        // 3: "ヤマ" keeps both lines of one invoice, for 2/3, and the post office keeps one line,
        // for 1/3.
        const struct {
            const char* name;
            std::function<void()> set;
            const char* caption;
        } cases[] = {
            {"kana", [&] { screen.edtKana->setText(QStringLiteral("ヤマ")); }, "（2/3）"},
            {"recipient ID", [&] { screen.edtRiyosyaID->setText(QStringLiteral("2")); }, "（1/3）"},
            {"post office", [&] { chooseCode(*screen.cboKozaKbn, "2"); }, "（1/3）"},
            {"bank and branch", [&] {
                 // Chosen from kind to bank to branch, as a code can only be found once its list
                 // holds it.
                 chooseCode(*screen.cboKozaKbn, "1");
                 chooseCode(*screen.cboGinko, "0001");
                 chooseCode(*screen.cboSiten, "001");
             }, "（2/3）"},
            {"billing group", [&] { screen.cboSeikyuGroup->setCurrentIndex(1); }, "（3/3）"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // All cases share one screen, so the filters are lifted before each. Bank and branch
            // are not reset here; the billing group case after them still expects 3/3, so
            // returning the kind to its first entry must lift them too.
            screen.edtKana->clear();
            screen.edtRiyosyaID->clear();
            screen.cboKozaKbn->setCurrentIndex(0);
            screen.cboSeikyuGroup->setCurrentIndex(0);
            c.set();
            EXPECT_EQ(screen.pcList->tabText(TfrmZXMain4::NewTogetu), QStringLiteral("未振替 <当月分>  ") + QString::fromUtf8(c.caption));
        }
        // The first entry, which the reset uses, and one billing group. Choosing that group hides
        // nothing, as its case shows.
        EXPECT_EQ(screen.cboSeikyuGroup->count(), 2);
    });
}

TEST_P(SelectionTest, FailedLinesAreHeldBackWhileAnEarlierRunIsUnconfirmed)
{
    const struct {
        const char* kakutei;
        int failedEarlier;
    } cases[] = {{"1", 0}, {"2", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kakutei);
        // Clears the previous case's run and February invoice, so that the same rows can be
        // inserted again and only one failed line can count. Invoices of other months stay.
        host.run(QStringLiteral("delete from RYOKIN.F口座振替"));
        host.run(QStringLiteral("delete from RYOKIN.K請求管理 where 請求処理対象年月 = 202002"));
        failedInFebruary(c.kakutei);
        withSelection([&](TfrmZXMain4& screen) {
            // With confirmation "1" the failed line is missing from the total itself, not just
            // filtered from view; with "2" it is offered.
            EXPECT_EQ(screen.Total(TfrmZXMain4::FunoKako), c.failedEarlier);
            EXPECT_EQ(screen.Total(TfrmZXMain4::FunoTogetu), 0);
            // The group takes no failed lines of the month itself: their tab is not offered.
            EXPECT_FALSE(screen.pcList->isTabVisible(TfrmZXMain4::FunoTogetu));
            // One arg call fills both places of %1, giving （0/0） or （1/1）.
            EXPECT_EQ(screen.pcList->tabText(TfrmZXMain4::FunoKako),
                      QStringLiteral("振替不能分 <過去分> （%1/%1）").arg(c.failedEarlier));
        });
    }
}

TEST_P(SelectionTest, NothingTickedOrNoNewCodeIsRefusedAndTakesNothing)
{
    withSelection([&](TfrmZXMain4& screen) {
        // No answer is queued for the first two clicks, because these refusals are plain messages.
        // The missing tick is reported before the missing code, although both are missing here.
        screen.btnJikko->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("追加する利用者を選択してください"));
        screen.btnAllCheckClick(TfrmZXMain4::NewTogetu, true);
        screen.btnJikko->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("新規コードを選択してください"));
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from RYOKIN.F口座振替明細")), QStringLiteral("0"));
        // A refusal leaves the lines where they were: two, as no second account was added in this
        // test.
        EXPECT_EQ(screen.Rows(TfrmZXMain4::NewTogetu).size(), 2U);
        // The question answered No takes nothing either.
        chooseCode(*screen.cboSinkiCode, "0");
        // The ticks from above still stand and the code is now chosen, so this click gets as far
        // as the question.
        host.messages().queueAnswer(MessageAnswer::No);
        screen.btnJikko->click();
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from RYOKIN.F口座振替明細")), QStringLiteral("0"));
        // Invoices shown as outside the transfer are asked about first.
        chooseCode(*screen.cboHyojiKirikae, "2");
        EXPECT_TRUE(screen.lblTaisyoGaiSet->isHidden());
        // Ticked anew after the display was switched, so the test does not depend on earlier ticks
        // surviving the switch.
        screen.btnAllCheckClick(TfrmZXMain4::NewTogetu, true);
        host.messages().queueAnswer(MessageAnswer::No);
        screen.btnJikko->click();
        // This being the last message shows that No ended the command here, before the usual
        // question about taking in.
        EXPECT_EQ(host.messages().lastMessage().text,
                  QStringLiteral("選択された請求書は口座振替対象外です。\r\nこの処理を実行すると口座振替対象に変更されますがよろしいですか？"));
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from RYOKIN.F口座振替明細")), QStringLiteral("0"));
    });
    // Checked after the screen has closed: the month still has no progress, where a take-in would
    // have set it to "2".
    EXPECT_EQ(progressOf(), QStringLiteral("-"));
}

INSTANTIATE_TEST_SUITE_P(Engines, SelectionTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace transfertest
