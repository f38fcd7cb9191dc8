// The assessment editing dialogs: the scales the evaluation dialog offers per layout, grid,
// column and item (as a table), the adjustment choices per environment item, and each
// dialog driven as a person would, offscreen, writing its choice into the plan's item.

#include "modules/care/rehabplan/dialogs/rehabplanD02.h"
#include "modules/care/rehabplan/dialogs/rehabplanD03.h"
#include "modules/care/rehabplan/dialogs/rehabplanD04.h"
#include "modules/care/rehabplan/dialogs/rehabplanD05.h"
#include "modules/care/rehabplan/dialogs/rehabplanD07.h"
#include "modules/care/rehabplan/dialogs/rehabplanD09.h"
#include "modules/care/rehabplan/dialogs/rehabplanD10.h"
#include "modules/care/rehabplan/dialogs/rehabplanD11.h"

#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"

#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/host/tests/TestHost.h"

#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/ScriptedModalService.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Folder for the pictures that shot() saves; shot() creates it when needed.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/rehabplan"));

// Flattens a scale to "code=text" entries, so that one string comparison covers codes, captions
// and their order. A choice with an empty code comes out as "=(設定しない)", which is how the tables
// below write the entry that sets nothing.
QStringList textsOf(const rehabplan::Choices& AChoices)
{
    QStringList texts;
    for (const auto& choice : AChoices)
        texts << choice.code + QLatin1Char('=') + choice.text;
    return texts;
}

// --- The scales of the evaluation dialog ---------------------------------------------------

enum class Bound { Nothing, Genjyo, Kaizen, Monitoring, Mikomi, Memo, GenjyoText, KaizenText, MonitoringText };

// One grid cell and what the dialog should offer for it. The bound decides how the last two texts
// are read: for a radio they are its caption and scale, for a free text its caption and the note
// beside it, and for a memo the caption is not looked at.
struct HyokaCase {
    const char* name;
    const char* layout;
    const char* grid;
    int column;
    int item;
    Bound bound;
    const char* caption; // the radio caption or the free text's caption
    // The choices as "code=text", joined by "|"; the tests' captions for a memo.
    const char* choices;
};

// Needs neither the test host nor a form, since katudoHyokaSetup() works from a bare item and the
// three codes of the cell.
class KatudoHyokaCases : public ::testing::TestWithParam<HyokaCase> {};

TEST_P(KatudoHyokaCases, TheCellOffersItsScale)
{
    const HyokaCase& c = GetParam();
    TZBAccessKatudo item;
    item.AccessID->SetNumber(c.item);
    // The setup points at the item's own field objects, so the item must outlive it. The
    // comparisons below are therefore of pointers: they prove which field is bound, not what it
    // contains.
    const rehabplan::KatudoHyokaSetup setup =
        rehabplan::katudoHyokaSetup(item, c.column, QString::fromUtf8(c.layout), QString::fromUtf8(c.grid));
    const QString expected = QString::fromUtf8(c.choices);
    switch (c.bound) {
    // A cell outside the known columns or items has no binding, and the rest of the setup is not
    // examined.
    case Bound::Nothing:
        EXPECT_FALSE(setup.Bound());
        return;
    case Bound::Memo: {
        EXPECT_FALSE(setup.radio);
        EXPECT_EQ(setup.memoValue, item.JyokyoTEXT);
        QStringList checks;
        // Captions are joined in the order of the check boxes, so swapped boxes fail as well.
        for (const auto& [caption, value] : setup.checks)
            checks << caption;
        EXPECT_EQ(checks.join(QLatin1Char('|')), expected);
        // For the walking tests the order matters beyond the captions: the first box must write
        // HokoSikenUmu and the second TUGTUmu, or a tick would land in the other test's field.
        if (c.item == 40) {
            ASSERT_EQ(setup.checks.size(), 2u);
            EXPECT_EQ(setup.checks[0].second, item.HokoSikenUmu);
            EXPECT_EQ(setup.checks[1].second, item.TUGTUmu);
        }
        return;
    }
    case Bound::GenjyoText:
    case Bound::KaizenText:
    case Bound::MonitoringText: {
        EXPECT_FALSE(setup.radio);
        // The array has to keep the order of the last three Bound values, because the index is the
        // distance from GenjyoText. MonitoringText is two places after it and so picks texts[2],
        // item.MonitoringTEXT.
        TZXText* const texts[] = {item.GenjyoTEXT, item.KaizenTEXT, item.MonitoringTEXT};
        EXPECT_EQ(setup.textValue, texts[int(c.bound) - int(Bound::GenjyoText)]);
        EXPECT_EQ(setup.textCaption, QString::fromUtf8(c.caption));
        EXPECT_EQ(setup.note, expected);
        return;
    }
    // Genjyo, Kaizen, Monitoring and Mikomi go on to the radio checks below the switch.
    default:
        break;
    }
    ASSERT_TRUE(setup.radio);
    // A radio cell must leave the memo and the free text unbound, so that a cell has one kind of
    // input.
    EXPECT_EQ(setup.memoValue, nullptr);
    EXPECT_EQ(setup.textValue, nullptr);
    // Same order as Genjyo to Mikomi in Bound. Mikomi lies three places after Genjyo and so picks
    // numbers[3], item.Mikomi; a value inserted between them in the enum needs a matching entry
    // here.
    TZXNumber* const numbers[] = {item.Genjyo, item.Kaizen, item.Monitoring, item.Mikomi};
    EXPECT_EQ(setup.radioValue, numbers[int(c.bound) - int(Bound::Genjyo)]);
    EXPECT_EQ(setup.radioCaption, QString::fromUtf8(c.caption));
    EXPECT_EQ(textsOf(setup.choices).join(QLatin1Char('|')), expected);
}

// The code before "=" is what gets stored, and it can differ from the score in the caption. In the
// newer layout, bathing stores 1 for partial help although it is shown as "0:", which keeps it
// apart from full help, stored as 0. The same column number also means different things per grid:
// in layout "2", column 7 is the prospect in grid "1" but the present state in grid "2". An empty
// layout code is covered by OlderTransfer and behaves as the older layout.
const HyokaCase kHyokaCases[] = {
    // The newer layout's activity grid, present state.
    {"NewerRollingOver", "2", "1", 6, 320, Bound::Genjyo, "現在の状況", "=(設定しない)|3=自立|1=一部介助|0=全介助"},
    {"NewerSittingUpHasNoWatch", "2", "1", 6, 10, Bound::Genjyo, "現在の状況", "=(設定しない)|3=自立|1=一部介助|0=全介助"},
    {"NewerStandingHasNoWatch", "2", "1", 6, 20, Bound::Genjyo, "現在の状況", "=(設定しない)|3=自立|1=一部介助|0=全介助"},
    {"NewerFloorHasNoWatch", "2", "1", 6, 30, Bound::Genjyo, "現在の状況", "=(設定しない)|3=自立|1=一部介助|0=全介助"},
    {"NewerMedicineHasWatch", "2", "1", 6, 50, Bound::Genjyo, "現在の状況",
     "=(設定しない)|3=自立|2=見守り|1=一部介助|0=全介助"},
    {"NewerEating", "2", "1", 6, 70, Bound::Genjyo, "現在の状況", "10=10: 自立|5=5: 一部介助|0=0: 全介助"},
    {"NewerTransfer", "2", "1", 6, 80, Bound::Genjyo, "現在の状況",
     "15=15: 自立|10=10: 一部介助（監視下）|5=5: 一部介助（座れるが移れない）|0=0: 全介助"},
    {"NewerBathingStoresOneForPartial", "2", "1", 6, 110, Bound::Genjyo, "現在の状況",
     "5=5: 自立|1=0: 一部介助|0=0: 全介助"},
    {"NewerGrooming", "2", "1", 6, 90, Bound::Genjyo, "現在の状況", "5=5: 自立|1=0: 一部介助|0=0: 全介助"},
    {"NewerWalking", "2", "1", 6, 120, Bound::Genjyo, "現在の状況",
     "15=15: 自立|10=10: 一部介助（歩行器等）|5=5: 一部介助（車椅子操作が可能）|0=0: 全介助"},
    {"NewerWalkTest", "2", "1", 6, 40, Bound::Memo, "", "6分間歩行試験|Timed Up & Go Test"},
    {"NewerCognitiveTest", "2", "1", 6, 370, Bound::Memo, "", "MMSE|HDS-R"},
    {"NewerCommunication", "2", "1", 6, 380, Bound::Memo, "", ""},
    {"NewerProspect", "2", "1", 7, 110, Bound::Mikomi, "将来の見込み", "=(設定しない)|10=改善|5=維持|1=悪化"},
    {"NewerOtherColumn", "2", "1", 5, 110, Bound::Nothing, "", ""},
    // The newer layout's IADL grid.
    {"NewerCooking", "2", "2", 7, 170, Bound::Genjyo, "現状",
     "0=0: していない|1=1: まれにしている|2=2: 週に1～2回|3=3: 週に3回以上"},
    {"NewerLaundry", "2", "2", 7, 190, Bound::Genjyo, "現状",
     "0=0: していない|1=1: まれにしている|2=2: 週に1回未満|3=3: 週に1回以上"},
    {"NewerTravel", "2", "2", 7, 270, Bound::Genjyo, "現状",
     "0=0: していない|1=1: まれにしている|2=2: 週に1回未満|3=3: 週に1回以上"},
    {"NewerGarden", "2", "2", 7, 280, Bound::Genjyo, "現状",
     "0=0: していない|1=1: 時々|2=2: 定期的にしている|3=3: 植替等もしている"},
    {"NewerHouseAndCar", "2", "2", 7, 290, Bound::Genjyo, "現状",
     "0=0: していない|1=1: 電球の取替、ねじ止めなど|2=2: ペンキ塗り、模様替え、洗車|3=3: 家の修理、車の整備"},
    {"NewerReading", "2", "2", 7, 300, Bound::Genjyo, "現状", "0=0: 読んでいない|1=1: まれに|2=2: 月1回程|3=3: 月2回以上"},
    {"NewerWork", "2", "2", 7, 310, Bound::Genjyo, "現状",
     "0=0: していない|1=1: 週1～9時間|2=2: 週10～29時間|3=3: 週30時間以上"},
    {"NewerIadlProspect", "2", "2", 8, 310, Bound::Mikomi, "将来の見込み", "=(設定しない)|10=改善|5=維持|1=悪化"},
    {"NewerIadlColumnSix", "2", "2", 6, 170, Bound::Nothing, "", ""},
    // The older layout.
    {"OlderSittingUpKnowsUnknown", "1", "1", 2, 10, Bound::Genjyo, "現状",
     "=(設定しない)|3=3: 自立|2=2: 見守り|1=1: 一部介助|0=0: 全介助|9=9: 把握していない"},
    {"OlderMedicineHasNoUnknown", "1", "1", 3, 50, Bound::Kaizen, "改善の可能性",
     "=(設定しない)|3=3: 自立|2=2: 見守り|1=1: 一部介助|0=0: 全介助"},
    {"OlderBathingFiveOrZero", "1", "1", 5, 110, Bound::Monitoring, "モニタリング", "=(設定しない)|5=5: 自立|0=0: 部分・全介助"},
    {"OlderTransfer", "", "1", 2, 80, Bound::Genjyo, "現状",
     "=(設定しない)|15=15: 自立|10=10: 最低限の介助|5=5: 部分介助|0=0: 全介助"},
    {"OlderWalking", "1", "1", 2, 120, Bound::Genjyo, "現状",
     "=(設定しない)|15=15: 自立|10=10: 部分介助|5=5: 車いす使用|0=0: その他"},
    {"OlderToilet", "1", "1", 2, 100, Bound::Genjyo, "現状", "=(設定しない)|10=10: 自立|5=5: 部分介助|0=0: 全介助"},
    {"OlderShopping", "1", "2", 2, 220, Bound::Genjyo, "現状", "=(設定しない)|0=0: していない|1=1: まれに|2=2: 時々|3=3: 週3回"},
    {"OlderGarden", "1", "2", 3, 280, Bound::Kaizen, "改善の可能性",
     "=(設定しない)|0=0: していない|1=1: 時々|2=2: 定期的|3=3: 植替等"},
    {"OlderHouseAndCar", "1", "2", 5, 290, Bound::Monitoring, "モニタリング",
     "=(設定しない)|0=0: していない|1=1: 電球取替等|2=2: ペンキ塗等|3=3: 修理・整備"},
    {"OlderReading", "1", "2", 2, 300, Bound::Genjyo, "現状",
     "=(設定しない)|0=0: していない|1=1: まれに|2=2: 月一回程|3=3: 月二回程"},
    {"OlderWork", "1", "2", 2, 310, Bound::Genjyo, "現状",
     "=(設定しない)|0=0: していない|1=1: 週1～9時間|2=2: 週10～25時間|3=3: 週30時間以上"},
    {"OlderWalkTime", "1", "1", 2, 40, Bound::GenjyoText, "現状", "※時間を記載"},
    {"OlderHdsrScore", "1", "1", 3, 60, Bound::KaizenText, "改善の可能性", "※点数を記載"},
    {"OlderHdsrMonitoring", "1", "1", 5, 60, Bound::MonitoringText, "モニタリング", "※点数を記載"},
    {"OlderColumnFour", "1", "1", 4, 60, Bound::Nothing, "", ""},
    {"OlderNewerItem", "1", "1", 2, 320, Bound::Nothing, "", ""},
};

// The case name becomes the last part of the test's name, so a failure names the cell instead of
// an index. Googletest requires these names to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Scales, KatudoHyokaCases, ::testing::ValuesIn(kHyokaCases),
                         [](const ::testing::TestParamInfo<HyokaCase>& info) { return std::string(info.param.name); });

TEST(KankyoChoices, OnlyTheHomeOffersUnderRepair)
{
    // The IDs are those of the environment menu's eight entries; 30 is the home, whose list has
    // the extra code 2 between 3 and 1.
    for (const int id : {10, 20, 30, 40, 50, 60, 70, 80}) {
        SCOPED_TRACE(id);
        const QString expected = id == 30 ? QStringLiteral("=(設定しない)|3=済|2=改修中|1=未調整")
                                          : QStringLiteral("=(設定しない)|3=済|1=未調整");
        EXPECT_EQ(textsOf(rehabplan::tyouseiChoices(id)).join(QLatin1Char('|')), expected);
    }
    EXPECT_EQ(rehabplan::kankyoPhraseKey(10), QStringLiteral("ZV_RIHAASS_KATUDO_KAZOKU"));
    EXPECT_EQ(rehabplan::kankyoPhraseKey(60), QStringLiteral("ZV_RIHAASS_KATUDO_KOUTUKIKAN"));
    // An ID outside the menu has no phrase key. QString compares null and empty as equal, so
    // either passes.
    EXPECT_EQ(rehabplan::kankyoPhraseKey(90), QString());
}

// --- The dialogs driven offscreen ------------------------------------------------------------

QRadioButton* radioButton(TZXRadioGroupEditA& ARadio, const QString& AText)
{
    // Looks for the whole caption. The score alone would not do, as "0: 一部介助" and "0: 全介助" can
    // stand in the same group.
    for (QRadioButton* button : ARadio.GetRadioGroup()->findChildren<QRadioButton*>())
        if (button->text() == AText)
            return button;
    return nullptr;
}

// Captions in child order; the tests compare the complete list, so a missing, extra or moved
// button fails.
QStringList radioTexts(TZXRadioGroupEditA& ARadio)
{
    QStringList texts;
    for (QRadioButton* button : ARadio.GetRadioGroup()->findChildren<QRadioButton*>())
        texts << button->text();
    return texts;
}

// Gives an empty text when no button is checked, which is a real state: a stored code that the
// current scale does not have may match none.
QString checkedText(TZXRadioGroupEditA& ARadio)
{
    for (QRadioButton* button : ARadio.GetRadioGroup()->findChildren<QRadioButton*>())
        if (button->isChecked())
            return button->text();
    return QString();
}

// Clicks the button as a mouse would. The function returns void because ASSERT_NE needs that, and
// a failed assertion leaves this function alone: the calling action carries on.
void choose(TZXRadioGroupEditA& ARadio, const QString& AText)
{
    QRadioButton* button = radioButton(ARadio, AText);
    ASSERT_NE(button, nullptr) << AText.toStdString();
    // The click goes near the left edge, at half height. Without a position QTest clicks the
    // middle of the widget, which can lie beyond the short caption of a stretched button, where Qt
    // does not count it as a hit.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Toggles the box rather than setting it, so a box that is already checked would be cleared. The
// callers start from new items, whose boxes are empty.
void tick(TZXCheckBoxEdit& ACheck)
{
    QCheckBox* box = ACheck.findChild<QCheckBox*>();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Runs a dialog in the way its caller would: parameters and target are prepared, an action is
// queued, and showModal() lets the scripted service run that action on the open form. The test
// then looks at the item after the dialog has gone.
class AssessDialogsTest : public ::testing::Test {
protected:
    // Shows the dialog modally with the object and texts; the action works on it.
    template <class Form>
    int withDialog(TObject* AObject, const QStringList& ATexts, const std::function<void(Form&)>& AAction,
                   TZXObject* ATarget = nullptr)
    {
        TZXShowParam param;
        param.ShowMode = smNoLoad;
        if (AObject != nullptr)
            param.ParamObjects.push_back(AObject);
        param.ParamStrings = ATexts;
        Form form;
        // Unless a target is given, the parameter object serves as the target too. A null object
        // casts to null, so a dialog opened without an object needs ATarget. The target has to be
        // in place before the form initializes, since an initializer such as ZXFormSetInitialize()
        // casts ZXTarget to find its data.
        form.ZXTarget = ATarget != nullptr ? ATarget : dynamic_cast<TZXObject*>(AObject);
        // The form keeps a pointer to the local param, which stays alive until showModal() has
        // returned.
        form.ZXShowParam = &param;
        // Must be queued before showModal(), which would otherwise find no scripted action to run.
        // The service passes a plain ui::Form; the lambda ignores it and uses the captured form,
        // because the action needs the concrete type.
        modal.queueAction([&](ui::Form&) {
            AAction(form);
            // An action that sets no result counts as pressing OK, so tests need not close the
            // dialog. A result set by the action itself is kept.
            if (form.modalResult() == ui::mrNone)
                form.setModalResult(ui::mrOk);
        });
        return form.showModal();
    }

    static void shot(QWidget& AForm, const char* AName)
    {
        QDir().mkpath(kShots);
        // Checks that the picture could be written; its content is not compared with anything.
        EXPECT_TRUE(AForm.grab().save(kShots + QLatin1Char('/') + QString::fromLatin1(AName)));
    }

    // Members are constructed from top to bottom and destroyed in reverse. The two scopes take a
    // reference to the service declared just above them, so a service must stay before its scope,
    // and the scope ends first.
    testhost::TestHost host;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService messageScope{messages};
};

TEST_F(AssessDialogsTest, TheEvaluationDialogWritesTheChosenScoreIntoTheItem)
{
    TZBAccessKatudo bathing;
    bathing.AccessID->SetNumber(110);
    bathing.Genjyo->SetNumber(5);
    // The texts are column, layout and grid, in that order: here column 6 of the newer layout's
    // grid "1", the present state.
    withDialog<TfrmKatudoHyoka>(&bathing, {"6", "2", "1"}, [&](TfrmKatudoHyoka& form) {
        EXPECT_EQ(form.caption(), QStringLiteral("活動"));
        // isVisible() is true for a widget only while its window is shown, so these checks belong
        // inside the action.
        EXPECT_TRUE(form.rdoHyoka->isVisible());
        EXPECT_FALSE(form.memJyokyo->isVisible());
        EXPECT_FALSE(form.grpCheck->isVisible());
        EXPECT_FALSE(form.edtHyoka->isVisible());
        EXPECT_EQ(form.rdoHyoka->ZXCaption(), QStringLiteral("現在の状況"));
        EXPECT_EQ(radioTexts(*form.rdoHyoka), (QStringList{"5: 自立", "0: 一部介助", "0: 全介助"}));
        EXPECT_EQ(checkedText(*form.rdoHyoka), QStringLiteral("5: 自立"));
        shot(form, "katudo-hyoka-newer.png");
        choose(*form.rdoHyoka, QStringLiteral("0: 一部介助"));
    });
    // The caption picked starts with "0:", yet the stored code is 1.
    EXPECT_EQ(bathing.Genjyo->Number(), 1);

    // The older layout scores the same item 5 or 0 only: its code 1 matches no score;
    // "(設定しない)" empties it.
    withDialog<TfrmKatudoHyoka>(&bathing, {"2", "1", "1"}, [&](TfrmKatudoHyoka& form) {
        // The item still holds the 1 from the first run, and this scale knows only 5, 0 and empty.
        // Neither score may appear as chosen, since that would show a rating nobody gave.
        EXPECT_EQ(radioTexts(*form.rdoHyoka), (QStringList{"(設定しない)", "5: 自立", "0: 部分・全介助"}));
        EXPECT_NE(checkedText(*form.rdoHyoka), QStringLiteral("5: 自立"));
        EXPECT_NE(checkedText(*form.rdoHyoka), QStringLiteral("0: 部分・全介助"));
    });
    // The score 5 is picked first, so that "(設定しない)" has something to replace within the same
    // showing.
    withDialog<TfrmKatudoHyoka>(&bathing, {"2", "1", "1"}, [&](TfrmKatudoHyoka& form) {
        choose(*form.rdoHyoka, QStringLiteral("5: 自立"));
        choose(*form.rdoHyoka, QStringLiteral("(設定しない)"));
    });
    EXPECT_TRUE(bathing.Genjyo->IsNull());

    TZBAccessKatudo sittingUp;
    sittingUp.AccessID->SetNumber(10);
    // Column 5 of the older layout binds Monitoring. The two checks after the dialog show that
    // code 9 went there and that the present state stayed null.
    withDialog<TfrmKatudoHyoka>(&sittingUp, {"5", "1", "1"}, [&](TfrmKatudoHyoka& form) {
        EXPECT_EQ(form.rdoHyoka->ZXCaption(), QStringLiteral("モニタリング"));
        EXPECT_TRUE(radioTexts(*form.rdoHyoka).contains(QStringLiteral("9: 把握していない")));
        shot(form, "katudo-hyoka-older.png");
        choose(*form.rdoHyoka, QStringLiteral("9: 把握していない"));
    });
    EXPECT_EQ(sittingUp.Monitoring->Number(), 9);
    EXPECT_TRUE(sittingUp.Genjyo->IsNull());
}

TEST_F(AssessDialogsTest, TheEvaluationDialogEditsTextsAndTests)
{
    TZBAccessKatudo walk;
    walk.AccessID->SetNumber(40);
    // Item 40 in the newer layout is edited as a memo with two check boxes, so the radio group has
    // to be hidden.
    withDialog<TfrmKatudoHyoka>(&walk, {"6", "2", "1"}, [&](TfrmKatudoHyoka& form) {
        EXPECT_FALSE(form.rdoHyoka->isVisible());
        EXPECT_TRUE(form.memJyokyo->isVisible());
        EXPECT_TRUE(form.grpCheck->isVisible());
        EXPECT_EQ(form.chkCheck1->ZXCaption(), QStringLiteral("6分間歩行試験"));
        EXPECT_EQ(form.chkCheck2->ZXCaption(), QStringLiteral("Timed Up & Go Test"));
        // Ticking the second box alone reveals a swapped binding: TUGTUmu must become true while
        // HokoSikenUmu stays false.
        tick(*form.chkCheck2);
        QTest::keyClicks(form.memJyokyo->Memo(), "TUG 12s");
    });
    EXPECT_TRUE(walk.TUGTUmu->Value());
    EXPECT_FALSE(walk.HokoSikenUmu->Value());
    EXPECT_EQ(walk.JyokyoTEXT->Text(), QStringLiteral("TUG 12s"));

    // Item 60 of the older layout is a score written as text.
    TZBAccessKatudo hdsr;
    hdsr.AccessID->SetNumber(60);
    withDialog<TfrmKatudoHyoka>(&hdsr, {"2", "1", "1"}, [&](TfrmKatudoHyoka& form) {
        EXPECT_FALSE(form.rdoHyoka->isVisible());
        EXPECT_TRUE(form.lblNote->isVisible());
        EXPECT_EQ(form.lblNote->text(), QStringLiteral("※点数を記載"));
        EXPECT_EQ(form.edtHyoka->ZXCaption(), QStringLiteral("現状"));
        QTest::keyClicks(form.edtHyoka->Edit(), "25");
    });
    EXPECT_EQ(hdsr.GenjyoTEXT->Text(), QStringLiteral("25"));
    // The typed 25 belongs to GenjyoTEXT; the number field of the same column must stay untouched.
    EXPECT_TRUE(hdsr.Genjyo->IsNull());
}

// One body function dialog with its expected captions and stored code. The two std::function
// members hide what differs in type between the cases: which form class is opened and which field
// of the item is read back.
struct SinsinDialogCase {
    const char* name;
    std::function<int(AssessDialogsTest&, TZBAccessSinsinKino&, const std::function<void(TfrmSinsinRadio&)>&)> show;
    const char* caption;
    QStringList texts;
    const char* choice;
    std::function<QString(const TZBAccessSinsinKino&)> stored;
    const char* expected;
};

// Adds show(), which has to be public: the lambdas in the case table call it through a
// SinsinDialogTest reference, and C++ does not let the derived test class reach a protected member
// that way.
class SinsinDialogTest : public AssessDialogsTest {
public:
    template <class Form>
    int show(TZBAccessSinsinKino& AItem, const std::function<void(TfrmSinsinRadio&)>& AAction)
    {
        // Opens the concrete form but hands it on as TfrmSinsinRadio, so that a single action can
        // serve the three dialogs.
        return withDialog<Form>(&AItem, {}, [&](Form& form) { AAction(form); });
    }
};

TEST_F(SinsinDialogTest, EachBodyFunctionDialogOffersItsChoicesAndStoresTheCode)
{
    // The stored code is not the position in the list: "なし" is the third entry and stores 1, "あり"
    // is the second and stores 2, "維持" stores 5. The downcasts hold because the loop passes *this,
    // which is a SinsinDialogTest.
    const SinsinDialogCase cases[] = {
        {"state", [](AssessDialogsTest& t, TZBAccessSinsinKino& i, const auto& a) {
             return static_cast<SinsinDialogTest&>(t).show<TfrmSinsinKinoJyokyo>(i, a);
         },
         "状況", {"(設定しない)", "あり", "なし"}, "なし", [](const TZBAccessSinsinKino& i) { return i.JyokyoUmu->Text(); }, "1"},
        {"hinders", [](AssessDialogsTest& t, TZBAccessSinsinKino& i, const auto& a) {
             return static_cast<SinsinDialogTest&>(t).show<TfrmKatudoSisyo>(i, a);
         },
         "活動へ支障", {"(設定しない)", "あり", "なし"}, "あり",
         [](const TZBAccessSinsinKino& i) { return i.KatudoSisyoUmu->Text(); }, "2"},
        {"prospect", [](AssessDialogsTest& t, TZBAccessSinsinKino& i, const auto& a) {
             return static_cast<SinsinDialogTest&>(t).show<TfrmKatudoMikomi>(i, a);
         },
         "将来の見込み", {"(設定しない)", "改善", "維持", "悪化"}, "維持",
         [](const TZBAccessSinsinKino& i) { return i.Mikomi->Text(); }, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new item per case makes the first showing start from an empty field, which must appear
        // as "(設定しない)" and not as a group without a choice.
        TZBAccessSinsinKino item;
        item.SinsinKinoID->SetNumber(130);
        c.show(*this, item, [&](TfrmSinsinRadio& form) {
            EXPECT_EQ(form.caption(), QString::fromUtf8(c.caption));
            EXPECT_EQ(form.Radio()->ZXCaption(), QString::fromUtf8(c.caption));
            EXPECT_EQ(radioTexts(*form.Radio()), c.texts);
            EXPECT_EQ(checkedText(*form.Radio()), QStringLiteral("(設定しない)"));
            choose(*form.Radio(), QString::fromUtf8(c.choice));
        });
        EXPECT_EQ(c.stored(item), QString::fromUtf8(c.expected));
        // Shown again, the stored code is the chosen entry; "(設定しない)" empties it.
        c.show(*this, item, [&](TfrmSinsinRadio& form) {
            EXPECT_EQ(checkedText(*form.Radio()), QString::fromUtf8(c.choice));
            choose(*form.Radio(), QStringLiteral("(設定しない)"));
        });
        // Emptying is read back as empty text, not as a code of its own.
        EXPECT_EQ(c.stored(item), QString());
    }
}

TEST_F(AssessDialogsTest, ThePriorityIsAWholeNumber)
{
    TZBAccessKatudo item;
    item.AccessID->SetNumber(70);
    withDialog<TfrmKadai>(&item, {}, [&](TfrmKadai& form) {
        EXPECT_EQ(form.caption(), QStringLiteral("活動（課題重要性）"));
        EXPECT_EQ(form.lblNote1->text(), QStringLiteral("※課題重要性は、「現状」と「改善の可能性」から取り上げる"));
        EXPECT_EQ(form.lblNote2->text(), QStringLiteral("　　課題の優先順位をつける"));
        EXPECT_EQ(form.edtKadai->ZXCaption(), QStringLiteral("課題重要性"));
        // Two keys are sent, so a field that kept a single digit would fail against 12.
        QTest::keyClicks(form.edtKadai->Edit(), "12");
    });
    EXPECT_EQ(item.Kadai->Number(), 12);
}

// Item 20 selects the phrase key for its remarks. The delete button is then pressed twice,
// answered No and then Yes, to show that the text survives a refusal.
TEST_F(AssessDialogsTest, TheRemarksTakeTheItemsPhrasesAndClearOnlyWhenConfirmed)
{
    TZBAccessKankyo item;
    item.KankyoID->SetNumber(20);
    item.Biko->SetText(QStringLiteral("杖を使用"));
    withDialog<TfrmKankyo>(&item, {}, [&](TfrmKankyo& form) {
        EXPECT_EQ(form.caption(), QStringLiteral("環境因子（備考）"));
        EXPECT_EQ(form.memBiko->ZXTKey, QStringLiteral("ZV_RIHAASS_KATUDO_FUKUSIYOGU"));
        EXPECT_EQ(form.memBiko->Memo()->toPlainText(), QStringLiteral("杖を使用"));
        // The answer must wait in the queue before the click, because the handler asks its
        // question during click().
        messages.queueAnswer(ui::MessageAnswer::No);
        form.spbDel->click();
        EXPECT_EQ(form.memBiko->Memo()->toPlainText(), QStringLiteral("杖を使用"));
        messages.queueAnswer(ui::MessageAnswer::Yes);
        form.spbDel->click();
        EXPECT_EQ(form.memBiko->Memo()->toPlainText(), QString());
        EXPECT_TRUE(form.ZXChanged());
    });
    // The cleared memo must reach the item as null, replacing the text it began with.
    EXPECT_TRUE(item.Biko->IsNull());
    // At least one question per click is expected. Asserting the count first also keeps
    // lastMessage() from being read on an empty list.
    ASSERT_GE(messages.messages().size(), 2u);
    EXPECT_EQ(messages.lastMessage().text, QStringLiteral("設定内容をクリアしますか？"));
}

TEST_F(AssessDialogsTest, TheEnvironmentStatusShowsTheGroupOfItsItemAndColumn)
{
    // In column 3 the item decides the group: 10, 20, 30 and 60 have their own, while 40 and 80
    // share the remarks group. Column 4 shows the adjustment group for both items tried. An
    // unknown column (5) or an unknown item (90) shows no group.
    const struct {
        int item;
        const char* column;
        const char* group;
    } cases[] = {
        {10, "3", "grpKazoku"}, {20, "3", "grpFukusi"}, {30, "3", "grpJyukankyo"}, {60, "3", "grpKoutu"},
        {40, "3", "grpBiko"},   {80, "3", "grpBiko"},   {30, "4", "grpTyousei"},   {10, "4", "grpTyousei"},
        {10, "5", ""},          {90, "3", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " column " + c.column);
        TZBAccessKankyo item;
        item.KankyoID->SetNumber(c.item);
        withDialog<TfrmKankyoJyokyo>(&item, {QString::fromLatin1(c.column)}, [&](TfrmKankyoJyokyo& form) {
            QStringList shown;
            // Collects every visible group instead of testing the expected one, so a second group
            // left visible fails too.
            for (QGroupBox* box : {form.grpKazoku, form.grpFukusi, form.grpJyukankyo, form.grpKoutu, form.grpBiko,
                                   form.grpTyousei})
                if (box->isVisible())
                    shown << box->objectName();
            EXPECT_EQ(shown.join(QLatin1Char(',')), QString::fromLatin1(c.group));
            if (QString::fromLatin1(c.group) == QLatin1String("grpTyousei")) {
                // Ties the dialog to tyouseiChoices(): "改修中" must be offered for item 30 and be
                // absent for item 10.
                EXPECT_EQ(radioTexts(*form.rdoTyousei).contains(QStringLiteral("改修中")), c.item == 30);
            }
            // Items 40 and 80 show the same remarks group, so its phrase key is what tells them
            // apart; the key is checked here for 80.
            if (c.item == 80 && QString::fromLatin1(c.column) == QLatin1String("3")) {
                EXPECT_EQ(form.memBiko->ZXTKey, QStringLiteral("ZV_RIHAASS_KATUDO_SONOTA"));
            }
        });
    }
}

TEST_F(AssessDialogsTest, TheEnvironmentStatusWritesItsChoicesIntoTheItem)
{
    TZBAccessKankyo home;
    home.KankyoID->SetNumber(30);
    // Column 3 edits the description of the home. A tick, a typed count and a tick in another set
    // of boxes are made in one showing, and all three must arrive.
    withDialog<TfrmKankyoJyokyo>(&home, {"3"}, [&](TfrmKankyoJyokyo& form) {
        tick(*form.chkSyugou);
        QTest::keyClicks(form.edtSyugouKaisu->Edit(), "3");
        tick(*form.chkToire3);
        shot(form, "kankyo-jyokyo-home.png");
    });
    EXPECT_TRUE(home.JyuSyugouUmu->Value());
    EXPECT_EQ(home.JyuSyugouKaisu->Text(), QStringLiteral("3"));
    EXPECT_TRUE(home.JyuToire3Umu->Value());
    // A box that was not touched must not be set along with its neighbours.
    EXPECT_FALSE(home.JyuIkkodateUmu->Value());

    // The same item opened with column 4 edits the adjustment instead, where "改修中" stores code 2.
    withDialog<TfrmKankyoJyokyo>(&home, {"4"}, [&](TfrmKankyoJyokyo& form) { choose(*form.rdoTyousei, QStringLiteral("改修中")); });
    EXPECT_EQ(home.Tyousei->Text(), QStringLiteral("2"));

    TZBAccessKankyo family;
    family.KankyoID->SetNumber(10);
    withDialog<TfrmKankyoJyokyo>(&family, {"3"}, [&](TfrmKankyoJyokyo& form) {
        EXPECT_EQ(radioTexts(*form.rdoKazoku), (QStringList{"(設定しない)", "独居", "同居"}));
        choose(*form.rdoKazoku, QStringLiteral("同居"));
        QTest::keyClicks(form.edtKazokuDoukyo->Edit(), "tsuma");
        EXPECT_EQ(form.edtKazokuDoukyo->Edit()->maxLength(), 1000);
    });
    // "同居" is the last of three entries but stores 1; the companion typed beside it goes to a
    // separate text field.
    EXPECT_EQ(family.KazokuDoukyoUmu->Text(), QStringLiteral("1"));
    EXPECT_EQ(family.KazokuDoukyo->Text(), QStringLiteral("tsuma"));
}

TEST_F(AssessDialogsTest, TheOtherHigherBrainDysfunctionIsThePlansText)
{
    TZBRihaKeikakuAssess plan;
    // No parameter object is passed; the plan comes in as the target, which is where this dialog
    // looks for its text.
    withDialog<TfrmKinoSyogai>(nullptr, {}, [&](TfrmKinoSyogai& form) {
        EXPECT_EQ(form.caption(), QStringLiteral("その他の高次脳機能障害"));
        QTest::keyClicks(form.edtKinoSyogai->Edit(), "apraxia");
    }, &plan);
    EXPECT_EQ(plan.KojiKinoSyogaiTEXT->Text(), QStringLiteral("apraxia"));
}

} // namespace
