// The claim state codes as the claim target list shows them, the result codes of the result
// dialog and what they write, the refusals of a selection, the months the copy dialog offers,
// and the confirmation and result dialogs driven as a person would.

#include "modules/claims/targets/ClaimStateCodes.h"
#include "modules/claims/targets/ClaimTargetRuns.h"
#include "modules/claims/targets/RKD00440.h"
#include "modules/claims/targets/RKD00470.h"
#include "modules/claims/targets/RKD00480.h"
#include "modules/claims/targets/RKD00490.h"
#include "modules/claims/targets/SlipLines.h"
#include "modules/claims/engine/OfficeReportRecords.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/ScriptedModalService.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace claimtargets;

// Compares the code-to-text functions with tables of cases, then drives the dialogs through their
// own controls. This helper turns a QString into a std::string for SCOPED_TRACE, so a failing row
// names its input. In the dialog tests an action is queued first and then Execute is called; the
// action runs while the dialog is up and has to close it. What Execute returns is the same
// numbering that resultWriteOf and resultCodeOf are checked against.
std::string text(const QString& value)
{
    return value.toStdString();
}

TEST(ClaimStateCodes, ListTextsOfTheStoredCodes)
{
    // One stored code is read by four functions, each with its own meaning for it. Code 2, for
    // example, is 月遅れ as a category, 見送り as a result, * as a withdrawal and × as an error. A null
    // string, 0 and an unknown code such as x all give empty text.
    const struct {
        QString stored, category, result, withdrawal, error;
    } cases[] = {
        {QString(), "", "", "", ""},
        {"0", "", "", "", ""},
        {"1", "", "正常", "", "○"},
        {"2", "月遅れ", "見送り", "*", "×"},
        {"3", "再請求", "返戻", "", ""},
        {"4", "", "査定", "", ""},
        {"5", "", "保留", "", ""},
        {"6", "", "保留→復活", "", ""},
        {"7", "", "保留→返戻", "", ""},
        {"8", "", "修正", "", ""},
        {"x", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.stored));
        EXPECT_EQ(seikyuKbnText(c.stored), c.category);
        EXPECT_EQ(seikyuJyokyoText(c.stored), c.result);
        EXPECT_EQ(torisageMark(c.stored), c.withdrawal);
        EXPECT_EQ(errorMark(c.stored), c.error);
    }
    // Kind 1 shows nothing, so a list marks just the corrected and cancelled slips.
    EXPECT_EQ(sakuseiKbnText(1), QString());
    EXPECT_EQ(sakuseiKbnText(2), QStringLiteral("修正"));
    EXPECT_EQ(sakuseiKbnText(3), QStringLiteral("取消"));
}

TEST(ClaimStateCodes, ConfirmationDatesAndServiceMonthsInTheEra)
{
    EXPECT_EQ(kakuteiText(std::nullopt), QString()) << "null is unconfirmed";
    EXPECT_EQ(kakuteiText(kUnconfirmedDate), QString()) << "1899-12-29 is unconfirmed";
    EXPECT_EQ(kakuteiText(0), QString()) << "the zero date is unconfirmed";
    // The time of day is dropped and the year counted in the era: 2024 - 2018 = 6, hence R06.
    EXPECT_EQ(kakuteiText(rtl::encodeDateTime(2024, 7, 5, 13, 20, 0, 0)), QStringLiteral("R06.07.05"));
    EXPECT_FALSE(isConfirmed(kUnconfirmedDate));
    EXPECT_TRUE(isConfirmed(rtl::encodeDate(2024, 7, 5)));
    // A month in which the era changed shows the era of its last day.
    EXPECT_EQ(serviceMonthText(201905), QStringLiteral("R01.05"));
    // Heisei ran to 30 April 2019, so the last day of 201904 still gives year 31 (2019 - 1988),
    // while the last day of 201905 falls in year 1 of the next era.
    EXPECT_EQ(serviceMonthText(201904), QStringLiteral("H31.04"));
    EXPECT_EQ(serviceMonthText(202406), QStringLiteral("R06.06"));
}

TEST(ClaimStateCodes, CareLevelsByOrderAndMonth)
{
    // The order alone does not settle the text. Order 2 reads 要支 up to 200603 and 経要 from 200604,
    // and the former flag appends ※ even to an empty text, so order 0 with the flag shows a lone
    // ※.
    const struct {
        int order, month;
        bool former;
        QString shown;
    } cases[] = {
        {0, 202406, false, ""},      {1, 202406, false, "非該"},   {2, 200603, false, "要支"},
        {2, 200604, false, "経要"},  {3, 202406, false, "要１"},   {7, 202406, false, "要５"},
        {8, 202406, false, "支１"},  {9, 202406, false, "支２"},   {10, 202406, false, "事業"},
        {3, 202406, true, "要１※"}, {0, 202406, true, "※"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.order) + " " + std::to_string(c.month));
        EXPECT_EQ(careLevelShortText(c.order, c.month, c.former), c.shown);
    }
    // Orders 0 to 10 make eleven items, so an item's index can serve as the order: index 10 here
    // is the level whose short text above is 事業.
    EXPECT_EQ(careLevelItems().size(), 11);
    EXPECT_EQ(careLevelItems().at(10), QStringLiteral("事業対象者"));
}

TEST(ClaimStateCodes, OverLimitMarkAndTheFormsOfferingIt)
{
    // The mark builds on the error mark already shown: ○ is replaced by ● before 超 is added, × is
    // kept, and an empty mark leaves 超 alone.
    EXPECT_EQ(overLimitMark(QStringLiteral("○")), QStringLiteral("●超"));
    EXPECT_EQ(overLimitMark(QStringLiteral("×")), QStringLiteral("×超"));
    EXPECT_EQ(overLimitMark(QString()), QStringLiteral("超"));
    for (int form : {6, 7, 8, 9, 12, 72, 73})
        EXPECT_FALSE(offersOverLimitFilter(form)) << form;
    for (int form : {1, 2, 3, 10, 11, 22})
        EXPECT_TRUE(offersOverLimitFilter(form)) << form;
}

TEST(ClaimStateCodes, ResultFilterItemsGiveTheirCodes)
{
    // Item 0 stands for no condition and has no code. Each later item must give a code whose text
    // is the item itself, except item 1, whose code shows as empty in the list.
    const QStringList items = seikyuJyokyoItems();
    ASSERT_EQ(items.size(), 9);
    EXPECT_EQ(seikyuJyokyoOfItem(0), std::nullopt);
    for (int index = 1; index < items.size(); ++index)
        EXPECT_EQ(seikyuJyokyoText(QString::number(*seikyuJyokyoOfItem(index))),
                  index == 1 ? QString() : items.at(index)) << index;
}

TEST(ClaimTargetRuns, WhatEachResultCodeWrites)
{
    // The row number is the result code; the columns are the status and the withdrawal it writes.
    // Codes 0 to 7 write themselves with withdrawal 1, codes 8, 9 and 10 write 1, 4 and 6 with
    // withdrawal 2, and code 11 writes status 8.
    const int expected[][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1},
                               {6, 1}, {7, 1}, {1, 2}, {4, 2}, {6, 2}, {8, 1}};
    for (int code = 0; code < 12; ++code) {
        const std::optional<TResultWrite> written = resultWriteOf(code);
        ASSERT_TRUE(written) << code;
        EXPECT_EQ(written->Status, expected[code][0]) << code;
        EXPECT_EQ(written->Torisage, expected[code][1]) << code;
    }
    EXPECT_EQ(resultWriteOf(-1), std::nullopt);
    EXPECT_EQ(resultWriteOf(12), std::nullopt);
}

TEST(ClaimTargetRuns, SelectionRefusals)
{
    // The later rows are copies of the confirmed one, so each differs from it in the result alone.
    // A result of "0" has to count as no result, just as an empty one does.
    TClaimTargetRow unconfirmed;
    unconfirmed.Kakutei = kUnconfirmedDate;
    TClaimTargetRow confirmed;
    confirmed.Kakutei = rtl::encodeDate(2024, 7, 5);
    TClaimTargetRow withResult = confirmed;
    withResult.SeikyuJyokyo = QStringLiteral("1");
    TClaimTargetRow resultReset = confirmed;
    resultReset.SeikyuJyokyo = QStringLiteral("0");

    // A returned text is the reason for refusing, and nullopt lets the selection through. One
    // unsuitable row refuses the whole selection, wherever it stands in the list.
    EXPECT_EQ(refusedSelection({}, TSelectionMode::Any), QStringLiteral("利用者を選択してください"));
    EXPECT_EQ(refusedSelection({unconfirmed, confirmed}, TSelectionMode::Unconfirmed),
              QStringLiteral("既に確定された利用者がいます"));
    EXPECT_EQ(refusedSelection({unconfirmed}, TSelectionMode::Unconfirmed), std::nullopt);
    EXPECT_EQ(refusedSelection({confirmed, unconfirmed}, TSelectionMode::Confirmed),
              QStringLiteral("確定されていないと入力できません"));
    EXPECT_EQ(refusedSelection({confirmed}, TSelectionMode::Confirmed), std::nullopt);
    EXPECT_EQ(refusedSelection({confirmed, withResult}, TSelectionMode::WithoutResult),
              QStringLiteral("請求結果が入力されているので確定処理はできません"));
    EXPECT_EQ(refusedSelection({confirmed, resultReset, unconfirmed}, TSelectionMode::WithoutResult), std::nullopt);
}

TEST(ResultDialog, CodesOfTheChoices)
{
    using C = TResultChoice;
    // A code of nullopt means the combination is refused, which differs from -1, the current code
    // handed back when nothing is chosen. With the withdrawal ticked, 正常, 査定 and 保留→復活 alone have
    // codes (8, 9, 10).
    const struct {
        C::Choice chosen;
        C::Sub sub;
        bool torisage;
        std::optional<int> code;
    } cases[] = {
        {C::None, C::NoSub, false, -1},     {C::Nashi, C::NoSub, false, 0},     {C::Seijo, C::NoSub, false, 1},
        {C::Miokuri, C::NoSub, false, 2},   {C::Henrei, C::NoSub, false, 3},    {C::Satei, C::NoSub, false, 4},
        {C::Horyu, C::NoSub, false, 5},     {C::Horyu, C::Fukkatsu, false, 6},  {C::Horyu, C::SubHenrei, false, 7},
        {C::Syusei, C::NoSub, false, 11},   {C::Seijo, C::NoSub, true, 8},      {C::Satei, C::NoSub, true, 9},
        {C::Horyu, C::Fukkatsu, true, 10},  {C::Nashi, C::NoSub, true, std::nullopt},
        {C::Henrei, C::NoSub, true, std::nullopt},  {C::Miokuri, C::NoSub, true, std::nullopt},
        {C::Syusei, C::NoSub, true, std::nullopt},  {C::Horyu, C::SubHenrei, true, std::nullopt},
        {C::Horyu, C::NoSub, true, std::nullopt},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(resultCodeOf({c.chosen, c.sub, c.torisage}, -1), c.code);
    }
    EXPECT_EQ(resultCodeOf({}, 3), 3) << "nothing chosen keeps the current code";
}

TEST(CopyDialog, SourceMonthsOfTheClaimMonthAndForm)
{
    // Months are stepped with addMonthsToKey because a key is not a plain number: adding 1 to
    // 200212 would give 200213 instead of 200301.
    const auto range = [](int from, int to) {
        std::vector<int> months;
        for (int month = from; month <= to; month = rtl::addMonthsToKey(month, 1))
            months.push_back(month);
        return months;
    };
    EXPECT_TRUE(copySourceMonths(200604, 1).empty()) << "the start 2006-05 lies after 2006-03";
    EXPECT_EQ(copySourceMonths(200906, 1), std::vector<int>{200905});
    EXPECT_TRUE(copySourceMonths(200301, 10).empty());
    EXPECT_TRUE(copySourceMonths(200201, 12).empty());
    // The list ends with the month before the claim month, and its start depends on the form as
    // well as on the month: for 200206 form 2 starts at 200202 and form 1 at 200005.
    EXPECT_EQ(copySourceMonths(200206, 2), range(200202, 200205));
    EXPECT_EQ(copySourceMonths(200206, 1), range(200005, 200205));
    EXPECT_EQ(copySourceMonths(200307, 1), range(200305, 200306));
    EXPECT_EQ(copySourceMonths(202407, 1), range(201205, 202406));
}

// Members are built in the order declared and destroyed in reverse, so each service exists before
// its scope installs it and outlives that scope. Keep each scope below its service.
class Dialogs : public ::testing::Test {
protected:
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService messageScope{messages};
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

TEST_F(Dialogs, ConfirmationProposesTheOtherState)
{
    // The same dialog is executed three times, so the proposal has to be worked out anew from the
    // date on each call. Item 0 saved returns 1, item 1 returns 2, and closing returns -1.
    Tfrm_RKD00470 dialog;
    modal.queueAction([&](ui::Form&) {
        EXPECT_EQ(dialog.RadioGroup1->ItemIndex(), 0) << "a confirmed statement is proposed 未確定";
        dialog.bibToroku->click();
    });
    EXPECT_EQ(dialog.Execute(rtl::encodeDate(2024, 7, 5)), 1);
    modal.queueAction([&](ui::Form&) {
        EXPECT_EQ(dialog.RadioGroup1->ItemIndex(), 1) << "an unconfirmed one 確定済み";
        dialog.bibToroku->click();
    });
    EXPECT_EQ(dialog.Execute(kUnconfirmedDate), 2);
    modal.queueAction([&](ui::Form&) { dialog.bibEnd->click(); });
    EXPECT_EQ(dialog.Execute(kUnconfirmedDate), -1);
}

TEST_F(Dialogs, ResultDialogAsAPersonUsesIt)
{
    // One dialog serves the whole test, so a choice left over from an earlier Execute would show
    // up in the next one.
    Tfrm_RKD00480 dialog;
    // One statement held and revived, withdrawn: shown as stored.
    modal.queueAction([&](ui::Form&) {
        EXPECT_TRUE(dialog.KkRBtn5->isChecked());
        EXPECT_EQ(dialog.RGroup->ItemIndex(), 0);
        EXPECT_TRUE(dialog.ToriCBox->isChecked());
        dialog.bibToroku->click();
    });
    // Status 6 with withdrawal 2 is the pair that result code 10 writes, so saving it untouched
    // must give 10 again.
    EXPECT_EQ(dialog.Execute(6, 2), 10);

    // An earlier use chose 見送り; several statements open with nothing chosen, and saving
    // nothing gives -1.
    modal.queueAction([&](ui::Form&) {
        dialog.KkRBtn6->click();
        dialog.bibToroku->click();
    });
    EXPECT_EQ(dialog.Execute(-1, 0), 2);
    modal.queueAction([&](ui::Form&) {
        EXPECT_EQ(dialog.Choice().Chosen, TResultChoice::None);
        dialog.bibToroku->click();
    });
    EXPECT_EQ(dialog.Execute(-1, 0), -1);

    // Ticking the withdrawal chooses 正常; 返戻 unticks it; a sub-choice chooses 保留.
    modal.queueAction([&](ui::Form&) {
        dialog.ToriCBox->click();
        EXPECT_TRUE(dialog.KkRBtn2->isChecked());
        dialog.KkRBtn3->click();
        EXPECT_FALSE(dialog.ToriCBox->isChecked());
        dialog.RGroup->SetItemIndex(1);
        EXPECT_TRUE(dialog.KkRBtn5->isChecked());
        EXPECT_FALSE(dialog.KkRBtn3->isChecked());
        dialog.bibToroku->click();
    });
    // 保留 with the second sub-choice and no withdrawal is code 7. The tick set at the start was
    // taken off by 返戻, otherwise the combination would be refused.
    EXPECT_EQ(dialog.Execute(-1, 0), 7);

    // 見送り with the withdrawal is refused and the dialog stays open.
    modal.queueAction([&](ui::Form&) {
        dialog.KkRBtn6->click();
        dialog.ToriCBox->setChecked(true);
        dialog.bibToroku->click();
        // Exactly one message since the start of the test also shows that the earlier uses of the
        // dialog told nothing.
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("取下げできません")));
        EXPECT_TRUE(dialog.isVisible());
        dialog.bibEnd->click();
    });
    EXPECT_EQ(dialog.Execute(-1, 0), -1);
}

TEST(ProgressDialog, CounterKeepsMaximumAndMessage)
{
    bool cancel = false;
    // The dialog works on the caller's flag, so pressing its button is seen by whoever runs the
    // loop. A maximum of -1 and an omitted message leave what was shown before.
    TfrmRKD00440 dialog(cancel);
    EXPECT_EQ(dialog.lblCnt1->text(), QStringLiteral("0/0"));
    dialog.SetProgress(0, 10, QStringLiteral("山田様の請求確定処理を行っています"));
    dialog.SetProgress(3, -1);
    EXPECT_EQ(dialog.lblCnt1->text(), QStringLiteral("3/10"));
    EXPECT_EQ(dialog.lblMsg1->text(), QStringLiteral("山田様の請求確定処理を行っています"));
    EXPECT_EQ(dialog.proSyori1->value(), 3);
    dialog.button1->click();
    EXPECT_TRUE(cancel);
}

} // namespace

namespace {

using namespace claimtargets;

TEST(SlipLines, CareLevelsOfTheServiceMonth)
{
    EXPECT_EQ(careLevelEntries(200603).size(), 6);
    EXPECT_EQ(careLevelEntries(200604).size(), 8);
    EXPECT_EQ(careLevelEntries(201504).size(), 9) << "事業対象者 from 2015/04";
    // Position and code differ: from 200604 codes 8 and 9 come first, so code 2 sits at index 2
    // but at index 0 in 200603. An index of -1 means the month does not offer the level, as with
    // code 10 in 201503.
    const struct {
        int code, month, index;
    } cases[] = {{8, 200604, 0}, {9, 200604, 1}, {2, 200604, 2}, {3, 200604, 3}, {7, 200604, 7},
                 {10, 201504, 8}, {10, 201503, -1}, {2, 200603, 0}, {3, 200603, 1}, {8, 200603, -1}, {1, 202406, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.month));
        EXPECT_EQ(yokaigoCDToIndex(c.code, c.month), c.index);
        if (c.index >= 0) {
            EXPECT_EQ(indexToYokaigoCD(c.index, c.month), c.code);
        }
    }
    EXPECT_EQ(careLevelEntries(200604).at(2), QStringLiteral("要支(経)（～平21.3.31）"));
    EXPECT_EQ(careLevelEntries(200603).at(0), QStringLiteral("要支援"));
    EXPECT_EQ(indexToYokaigoCD(-1, 202406), std::nullopt);
}

TEST(SlipLines, OnlyDesignatedLinesAddToTheDesignatedSubtotal)
{
    // Kind 0 adds 1200 + 8 = 1208 to the designated subtotal. Kinds 1 to 5 add 300 + 40 + 5 + 60 +
    // 700 = 1105 to the other, and the total is 2313. Units are held as text, so the sums come
    // from parsing them.
    THKyufuRep rep;
    const std::pair<int, const char*> lines[] = {{0, "1200"}, {1, "300"}, {2, "40"}, {3, "5"}, {4, "60"}, {5, "700"}, {0, "8"}};
    for (const auto& [kind, units] : lines) {
        auto line = std::make_unique<THKyufuItem>();
        line->JigyosyoKbnIndex = kind;
        line->KeikakuTensu = QString::fromLatin1(units);
        rep.Items.push_back(std::move(line));
    }
    calcTotal(rep);
    EXPECT_EQ(rep.SiteiSyokei, QStringLiteral("1208"));
    EXPECT_EQ(rep.KijunGaitoSyokei, QStringLiteral("1105"));
    EXPECT_EQ(rep.Gokei, QStringLiteral("2313"));
    EXPECT_EQ(dialogKindTexts(200603).size(), 2);
    EXPECT_EQ(dialogKindTexts(200604).size(), 6);
}

} // namespace
