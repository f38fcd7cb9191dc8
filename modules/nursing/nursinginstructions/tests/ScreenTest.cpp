// The instruction screen driven offscreen as a person would: a document of each kind
// made, edited on its tab and saved; a drip-only visiting instruction; the enable rules;
// the kind switch; the institution's only physician; the two psychiatric layouts; new
// and copied documents; the disease picker; the checks; and a failure injected at each
// statement of a save.

#include "modules/nursing/nursinginstructions/nursinginstructionsD01.h"
#include "modules/nursing/nursinginstructions/tests/InstructionFixture.h"

#include "modules/nursing/common/ZLIdoHomonJyokyo.h"


#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/HostCoreServices.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"
#include "framework/system/ZXProgramFile.h"
#include "framework/system/ZXUnyoType.h"

#include "framework/forms/tests/LayoutCheck.h"

#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QUuid>

#include <QDate>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

namespace {

using namespace instructiontest;

// Pictures for a person to look at; no test here reads them back.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/nins69"));

// Opens the real screen modally through withScreen and works its controls with the helpers below.
// The database lasts for the whole test, so a later withScreen sees what an earlier one saved,
// while the form itself is made anew each time.
class ScreenTest : public zxtest::OnEngines<InstructionHost> {
protected:
    void SetUp() override
    {
        InstructionHost::SetUp();
        if (IsSkipped())
            return;
        // An optional, so that the services' scope starts here, after the base has its host, and
        // ends in TearDown at a chosen point. For a skipped test it stays empty.
        installed.emplace(services);
        keyOf(*view.ZXOpenKey());
        // The same user 101 that withScreen signs in.
        view.ZXOpenKey()->ZXUserID()->SetNumber(101);
        view.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("山田 花子"));
    }

    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the services go before the host of the base
        // class. After a skipped test this resets an empty optional, which does nothing.
        installed.reset();
        InstructionHost::TearDown();
    }

    // Runs the action inside the modal screen. A failing ASSERT in the action returns from the
    // action only: the form is still closed below, and the test goes on after withScreen.
    void withScreen(const std::function<void(TfrmZXMain1&)>& action)
    {
        // The order of these locals matters: the form is declared last and so is destroyed first,
        // while the module runtime, the projects and the sign-in are still in place.
        testhost::SignedIn signedIn(host, 101, 11);
        useProjects(*host.context().clMenu);
        zxtest::ScopedModuleRuntime runtime(host.context());
        // Kept in a member because the form gets a bare pointer to it. Each call replaces the one
        // before, whose form is gone by then.
        param = std::make_unique<TZXShowParam>();
        param->ShowMode = 2;
        TfrmZXMain1 form;
        form.ZXTarget = &view;
        form.ZXShowParam = param.get();
        // Queued before showModal, which does not return until the form has a modal result; the
        // scripted service runs this action in place of a person.
        modal.queueAction([&](ui::Form&) {
            form.resize(1180, 780);
            action(form);
            // Drops the changed mark, so edits a test left unsaved are not pending when the form
            // is closed with Cancel.
            form.ZXChangedClear();
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    // Clicks the save button and tells whether the save was carried out. Messages are cleared
    // first, so messageTexts() afterwards holds just those of this attempt.
    bool save(TfrmZXMain1& form)
    {
        host.messages().clear();
        // Answers Yes to a question the save may ask. A test that expects a refusal gets false
        // back and reads the reason from the messages.
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        // Reset before the click; otherwise a refused save would return the true left by an
        // earlier one.
        form.ZXIsSaveExec = false;
        form.btnSave->click();
        return form.ZXIsSaveExec;
    }

    // Stores a document without the screen. The adjustment runs before the save, on the defaults
    // that document() set. A failure here is recorded, but the calling test continues.
    void saved(int eventID, int kind, const std::function<void(TZLHKSijisyo&)>& adjust = {})
    {
        auto d = document(eventID, kind);
        if (adjust)
            adjust(*d);
        ASSERT_TRUE(inTransaction([&] { return d->SaveToDB(); }));
    }

    // Selects an entry of a combo box as a person would. An absent text fails with that text in
    // the message.
    static void choose(TZXComboBoxEdit* edit, const QString& text)
    {
        QComboBox* combo = edit->GetComboBox();
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
        // sent by hand to reach handlers that wait for it.
        emit combo->activated(index);
    }

    static void pick(TZXCustomEdit* radio, const QString& text)
    {
        for (QRadioButton* button : radio->findChildren<QRadioButton*>())
            if (button->text() == text) {
                button->click();
                return;
            }
        FAIL() << "no choice " << text.toStdString();
    }

    // Sets the text in one step on a line edit or, failing that, on a memo of the name. No key
    // events are sent; tests that depend on real typing use typeInto of ListLeaveTest.
    static void typeText(TfrmZXMain1& form, const char* name, const QString& text)
    {
        if (auto* line = form.Edit<TZXTextEdit>(QString::fromLatin1(name)))
            line->Edit()->setText(text);
        else if (auto* memo = form.Edit<TZXMemoEdit>(QString::fromLatin1(name)))
            memo->Memo()->setPlainText(text);
        else
            FAIL() << name;
    }

    // Goes through the calendar's selection, the start before the end, instead of typing era
    // dates.
    static void period(TZXWarekiRangeEdit* edit, TDateTime from, TDateTime to)
    {
        edit->FromEdit()->CalendarSelect(from);
        edit->ToEdit()->CalendarSelect(to);
    }

    // Covers the messages since the last clear() of the host's list, so a test that checks one
    // step has to clear it before that step.
    QStringList messageTexts()
    {
        QStringList texts;
        for (const ui::Message& m : host.messages().messages())
            texts << m.text;
        return texts;
    }

    void shot(QWidget& form, const QString& name)
    {
        QDir().mkpath(kShots);
        form.grab().save(kShots + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // The columns are any SQL expression, so several can be joined with || and compared as a
    // single string. The row is found by event ID alone, which is enough while a test keeps to one
    // group and day.
    QString column(const QString& columns, int eventID = 1)
    {
        return host.scalar(QStringLiteral("select %1 from BASIC.HK訪問看護指示書 where イベントID = %2").arg(columns).arg(eventID));
    }

    // Declared before the scope that refers to it, and so outlives it on destruction.
    HostCoreServices services;
    std::optional<zx::ScopedCoreServices> installed;
    // The target each form is given. It outlives the forms, so consecutive screens of a test open
    // with the same key.
    TZLHKSijisyoView view;
    std::unique_ptr<TZXShowParam> param;
    ui::ScriptedModalService modal;
    // Refers to modal and must be declared after it: the scope then ends before the service it
    // installed is destroyed.
    ui::ScopedModalService modalScope{modal};
};

TEST_P(ScreenTest, ADocumentOfEachKindIsMadeEditedOnItsTabAndSaved)
{
    // One case per kind, in the order of the kind numbers; the expected text further down is
    // worked out from the position in this table. Each names an edit of the kind's tab and the
    // detail column its text must reach.
    const struct {
        const char* kind;
        const char* edit;
        const char* table;
        const char* column;
    } cases[] = {
        {"訪問看護指示書", "edtD1Ryui_Riha", "BASIC.HK指示書詳細", "留意事項_リハビリ"},
        {"訪問看護指示書（老健）", "edtD2RokenName", "BASIC.HK指示書詳細", "老健名称"},
        {"特別訪問看護指示書", "edtD3HinkaiRiyu", "BASIC.HK特別指示書詳細", "頻回理由"},
        {"精神科訪問看護指示書", "edtD4Ryui_Gappei", "BASIC.HK精神指示書詳細", "留意事項_合併症"},
        {"精神科特別訪問看護指示書", "edtD5RyuiJiko", "BASIC.HK精神特別指示書詳細", "留意事項"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        withScreen([&](TfrmZXMain1& form) {
            form.sdgHKSijisyoList->BtnClick(mbNew);
            ASSERT_NE(form.Selected(), nullptr);
            choose(form.rgSijisyoKbn, QString::fromUtf8(c.kind));
            // Kinds count from 1 and tabs from 0: the special instruction, kind 3, is tab 2 and
            // types "内容3".
            const int tab = form.Selected()->SijisyoKbn->Number() - 1;
            for (int other = 0; other < TfrmZXMain1::kKinds; ++other)
                EXPECT_EQ(form.pctrl[other]->isVisibleTo(&form), other == tab) << other;
            // Some tabs have no such check box, hence the null test. Where it exists it has to be
            // on, because a document with neither instruction flag is refused.
            if (form.chkIsHKSijisyo[tab] != nullptr && !form.chkIsHKSijisyo[tab]->CheckBox()->isChecked())
                form.chkIsHKSijisyo[tab]->CheckBox()->click();
            period(form.dtpSijiDateRange[tab], ymd(2024, 4, 1), ymd(2024, 9, 30));
            typeText(form, c.edit, QStringLiteral("内容%1").arg(tab + 1));
            ASSERT_TRUE(save(form)) << messageTexts().join(QLatin1Char('|')).toStdString();
        });
        // Reads without a condition and so counts on this being the table's one row, which the
        // deletes at the end of each round ensure.
        EXPECT_EQ(host.scalar(QStringLiteral("select %1 from %2").arg(QString::fromUtf8(c.column), QString::fromUtf8(c.table))),
                  QStringLiteral("内容%1").arg(&c - cases + 1));
        EXPECT_EQ(host.scalar(QStringLiteral("select to_char(指示開始年月日,'yyyy/mm/dd') || '-' || to_char(指示終了年月日,'yyyy/mm/dd') "
                                             "from BASIC.HK訪問看護指示書")),
                  QStringLiteral("2024/04/01-2024/09/30"));
        // A new document gets its event ID on saving, so the ID is looked up rather than assumed.
        // Layout "2" is the one a new document starts with.
        EXPECT_EQ(column(QStringLiteral("書式区分"), host.scalar(QStringLiteral("select イベントID from BASIC.HK訪問看護指示書")).toInt()),
                  QStringLiteral("2"));
        // Empties what the round stored, so that the next kind starts with an empty list and its
        // queries cannot meet this round's rows.
        for (const char* table : {"BASIC.HK訪問看護指示書", "BASIC.HK指示書詳細", "BASIC.HK特別指示書詳細", "BASIC.HK精神指示書詳細",
                                  "BASIC.HK精神特別指示書詳細", "GROUPWARE.REイベント記録"})
            host.run(QStringLiteral("delete from ") + QString::fromUtf8(table));
    }
}

TEST_P(ScreenTest, OnlyTheSelectedDocumentsKindShowsItsTabsAndNoKindWithoutOne)
{
    // isVisibleTo asks whether a tab control would show together with the form, which also works
    // where the form is driven offscreen.
    const auto shownKinds = [](const TfrmZXMain1& AForm) {
        QList<int> kinds;
        for (int tab = 0; tab < TfrmZXMain1::kKinds; ++tab)
            if (AForm.pctrl[tab]->isVisibleTo(&AForm))
                kinds << tab + 1;
        return kinds;
    };
    withScreen([&](TfrmZXMain1& form) { EXPECT_EQ(shownKinds(form), QList<int>{}) << "no document"; });
    // Stored between two screens: the second one opens with a list of one document and selects it
    // by itself.
    saved(1, 3);
    withScreen([&](TfrmZXMain1& form) {
        EXPECT_EQ(shownKinds(form), QList<int>{3});
        // The last document deleted: nothing is selected, no kind shows.
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        // Deleting asks first and takes the Yes queued above. The row count is asserted before the
        // tabs, so a refused deletion is not mistaken for a display fault.
        form.sdgHKSijisyoList->BtnClick(mbDel);
        ASSERT_EQ(form.sdgHKSijisyoList->RowObjectCount(), 0) << messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(shownKinds(form), QList<int>{});
    });
}

TEST_P(ScreenTest, ADripOnlyInstructionIsSavedWithoutInstructionPeriodAndListedWithItsDripPeriod)
{
    withScreen([&](TfrmZXMain1& form) {
        form.sdgHKSijisyoList->BtnClick(mbNew);
        // The refusals come one after the other: first no flag is set, then the drip flag is set
        // without a period, and only with the period does the save go through.
        choose(form.rgSijisyoKbn, QStringLiteral("訪問看護指示書"));
        // Neither flag: the kind of instruction is asked for.
        ASSERT_FALSE(save(form));
        EXPECT_TRUE(messageTexts().contains(QStringLiteral("指示書の種類をチェックしてください")));
        form.chkIsTentekiSijisyo[0]->CheckBox()->click();
        ASSERT_FALSE(save(form));
        EXPECT_TRUE(messageTexts().contains(QStringLiteral("指示期間が未設定です")));
        period(form.dtpTentekiSijiDateRnage[0], ymd(2024, 5, 1), ymd(2024, 5, 14));
        // With the drip flag alone the instruction period cannot be entered.
        EXPECT_FALSE(form.dtpSijiDateRange[0]->ZXEnabled());
        ASSERT_TRUE(save(form)) << messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(form.sdgHKSijisyoList->Grid().Cells(0, 1), QStringLiteral("指"));
        // The list's second column falls back to the drip period here, as there is no instruction
        // period. The emptiness check below keeps two empty texts from counting as a match.
        EXPECT_EQ(form.sdgHKSijisyoList->Grid().Cells(1, 1), form.Selected()->TentekiSijiDateRnage->Text());
        EXPECT_FALSE(form.sdgHKSijisyoList->Grid().Cells(1, 1).isEmpty());
    });
    // "-" stands for the missing start date, and the flags are stored as 1 for no and 2 for yes:
    // visiting off gives 1 and drip on gives 2, together "-12".
    EXPECT_EQ(host.scalar(QStringLiteral("select nvl(to_char(指示開始年月日,'yyyy/mm/dd'),'-') || 訪看指示書該当有無 || 点滴指示書該当有無 "
                                         "from BASIC.HK訪問看護指示書")),
              QStringLiteral("-12"));
    // The event row carries a period as well, and for a drip-only document it starts with the drip
    // period.
    EXPECT_EQ(host.scalar(QStringLiteral("select to_char(対象期間S,'yyyy/mm/dd') from GROUPWARE.REイベント記録")),
              QStringLiteral("2024/05/01"));
}

// Events of today restored with IDs 1 and 2 while the group's numbering has none: a new
// document's event takes the next ID past them.
TEST_P(ScreenTest, ANewDocumentsEventIsNumberedPastTheStoredEventsOfTheDay)
{
    // Inserted directly, so the group's numbering learns nothing of them. Numbering from the
    // counter alone would give the new event an ID already in use on this day.
    for (int id : {1, 2})
        host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID) "
                                "values (1, to_date('%1', 'yyyy/mm/dd'), %2)")
                     .arg(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")))
                     .arg(id));
    withScreen([&](TfrmZXMain1& form) {
        form.sdgHKSijisyoList->BtnClick(mbNew);
        choose(form.rgSijisyoKbn, QStringLiteral("訪問看護指示書"));
        form.chkIsTentekiSijisyo[0]->CheckBox()->click();
        period(form.dtpTentekiSijiDateRnage[0], ymd(2024, 5, 1), ymd(2024, 5, 14));
        ASSERT_TRUE(save(form)) << messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(form.Selected()->ZXOpenKey()->ZXEventID()->Number(), 3);
    });
    EXPECT_EQ(host.scalar(QStringLiteral("select イベントID from BASIC.HK訪問看護指示書")), QStringLiteral("3"));
    // The two restored events and the new one: none has been overwritten.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.REイベント記録")), QStringLiteral("3"));
}

TEST_P(ScreenTest, ClearingOxygenEmptiesItsFlowAndKindTwoTakesTheInstructionFlags)
{
    // Starts with both instruction flags, a drip period and oxygen with its flow, so that each
    // thing cleared below had a value before.
    saved(1, skHKSijisyo, [](TZLHKSijisyo& d) {
        d.IsTentekiSijisyo->SetValue(true);
        d.TentekiSijiDateRnage->FrDate()->SetDate(ymd(2024, 5, 1));
        d.TentekiSijiDateRnage->ToDate()->SetDate(ymd(2024, 5, 14));
        d.HKSijisyoDetail->SiyoKiki_SansoUmu->SetValue(true);
        d.HKSijisyoDetail->SiyoKiki_Sanso_Ryo->SetText(QStringLiteral("3"));
    });
    withScreen([&](TfrmZXMain1& form) {
        TZLHKSijisyo* d = form.Selected();
        ASSERT_NE(d, nullptr);
        auto* flow = form.Edit<TZXTextEdit>(QStringLiteral("edtD1SiyoKiki_Sanso_Ryo"));
        ASSERT_NE(flow, nullptr);
        EXPECT_TRUE(flow->ZXEnabled());
        EXPECT_EQ(flow->Edit()->text(), QStringLiteral("3"));
        // The box was on, so this click turns it off. The flow is emptied in the document at once,
        // not first on saving, and its edit is disabled.
        form.Edit<TZXCheckBoxEdit>(QStringLiteral("chkD1SiyoKiki_SansoUmu"))->CheckBox()->click();
        EXPECT_FALSE(flow->ZXEnabled());
        EXPECT_EQ(d->HKSijisyoDetail->SiyoKiki_Sanso_Ryo->Text(), QString());

        // Changing to kind 2 resets the flags to visiting only and discards the drip period that
        // was valid for kind 1.
        choose(form.rgSijisyoKbn, QStringLiteral("訪問看護指示書（老健）"));
        EXPECT_EQ(d->SijisyoKbn->Number(), skHKSijisyoRoken);
        EXPECT_TRUE(d->IsHKSijisyo->Value());
        EXPECT_FALSE(d->IsTentekiSijisyo->Value());
        EXPECT_TRUE(d->TentekiSijiDateRnage->IsNull());
        EXPECT_TRUE(form.pctrl[1]->isVisibleTo(&form));
        ASSERT_TRUE(save(form)) << messageTexts().join(QLatin1Char('|')).toStdString();
    });
    // Kind 2, visiting flag 2 for yes, drip flag 1 for no: "221".
    EXPECT_EQ(column(QStringLiteral("指示書区分 || 訪看指示書該当有無 || 点滴指示書該当有無")), QStringLiteral("221"));
    EXPECT_EQ(column(QStringLiteral("nvl(to_char(点滴指示開始年月日,'yyyy'),'-')")), QStringLiteral("-"));
}

TEST_P(ScreenTest, AnInstitutionWithOnePhysicianChoosesHimAndTheDepartmentsNameTheOthers)
{
    // Clears the physician key that document() sets, so that whatever the screen shows later comes
    // from the choices made in it.
    saved(1, skHKTokuSijisyo, [](TZLHKSijisyo& d) {
        d.SetSyujiiKeyText(1, QString());
        d.SetSyujiiKeyText(2, QString());
        d.SetSyujiiKeyText(3, QString());
    });
    withScreen([&](TfrmZXMain1& form) {
        ASSERT_NE(form.Selected(), nullptr);
        // Index 2 is the tab of the special instruction, kind 3.
        TZXComboBoxEdit* syujii = form.cboSyujiiID[2];
        // 南医院 has a single physician, so choosing the institution is enough: his entry is selected
        // and key part 3 becomes his number 5.
        choose(form.cboIryoKikanID[2], QStringLiteral("南医院"));
        EXPECT_EQ(syujii->GetComboBox()->currentText(), QStringLiteral("田中 三郎  【小児科】"));
        EXPECT_EQ(form.Selected()->GetSyujiiKeyText(3), QStringLiteral("5"));
        choose(form.cboIryoKikanID[2], QStringLiteral("北病院"));
        // 北病院 has two physicians and none is chosen for the person. An index of 0 or below means
        // the first entry or no selection.
        EXPECT_LE(syujii->ItemIndex(), 0);
        QStringList items;
        for (int index = 0; index < syujii->GetComboBox()->count(); ++index)
            items << syujii->GetComboBox()->itemText(index);
        EXPECT_TRUE(items.contains(QStringLiteral("鈴木 次郎  【外科】"))) << items.join(QLatin1Char('|')).toStdString();
        choose(syujii, QStringLiteral("鈴木 次郎  【外科】"));
        ASSERT_TRUE(save(form)) << messageTexts().join(QLatin1Char('|')).toStdString();
    });
    // Institution 1, department 2, physician 1. 佐藤 of 内科 is also physician 1, so without the
    // department the two could not be told apart.
    EXPECT_EQ(column(QStringLiteral("to_char(医療機関ID) || '/' || to_char(診療科目ID) || '/' || to_char(主治医ID)")),
              QStringLiteral("1/2/1"));
}

TEST_P(ScreenTest, ThePsychiatricLayoutsHideOrShowTheirNewerChoices)
{
    // Document 1 keeps the period from April 2024 and gets layout "1"; document 2 below gets a
    // later period and keeps layout "2". The periods decide which one is listed first.
    saved(1, skHKSijisyoSeisin, [](TZLHKSijisyo& d) { d.SyosikiKbn->SetText(QStringLiteral("1")); });
    saved(2, skHKSijisyoSeisin, [](TZLHKSijisyo& d) {
        d.SijiDateRnage->FrDate()->SetDate(ymd(2024, 10, 1));
        d.SijiDateRnage->ToDate()->SetDate(ymd(2025, 3, 31));
    });
    withScreen([&](TfrmZXMain1& form) {
        // Collects the visible ones among three controls of the psychiatric tab. An empty result
        // means that all three are hidden.
        const auto shown = [&] {
            QStringList names;
            for (const char* name : {"rgD4FukusuKaiHituyoUmu", "rgD4FukusuHituyoRiyu", "edtD4SonotaRiyu"})
                if (form.Edit<TZXCustomEdit>(QString::fromLatin1(name))->ZXVisible())
                    names << QString::fromLatin1(name);
            return names.join(QLatin1Char(','));
        };
        // The newest period first: the document of layout "2".
        ASSERT_EQ(form.Selected()->ZXOpenKey()->ZXEventID()->Number(), 2);
        EXPECT_EQ(form.lblYosikiKbn->text(), QStringLiteral("令和2年4月版"));
        EXPECT_EQ(shown(), QStringLiteral("rgD4FukusuKaiHituyoUmu,rgD4FukusuHituyoRiyu,edtD4SonotaRiyu"));
        form.pctrl[3]->setCurrentIndex(1);
        shot(form, QStringLiteral("kind4-layout2"));
        // SetRow moves the grid's row and SelectCurrentRow makes that row's document the selected
        // one; the ID check confirms it before the labels are compared.
        form.sdgHKSijisyoList->Grid().SetRow(2);
        form.sdgHKSijisyoList->SelectCurrentRow();
        ASSERT_EQ(form.Selected()->ZXOpenKey()->ZXEventID()->Number(), 1);
        EXPECT_EQ(form.lblYosikiKbn->text(), QStringLiteral("令和2年3月以前"));
        EXPECT_EQ(shown(), QString());
    });
}

TEST_P(ScreenTest, ACopyTakesTheFollowingPeriodAndANewDocumentTheCertificationDefaults)
{
    // A period of exactly six months, so that the period of the copy can be checked to the day.
    saved(1, skHKSijisyo, [](TZLHKSijisyo& d) {
        d.SijiDateRnage->FrDate()->SetDate(ymd(2021, 4, 1));
        d.SijiDateRnage->ToDate()->SetDate(ymd(2021, 9, 30));
    });
    withScreen([&](TfrmZXMain1& form) {
        // Without certifications no default is taken, though the recipient has independence codes.
        form.sdgHKSijisyoList->BtnClick(mbNew);
        // 1 is the mode of a new document; the copy further down has 3. The document is not saved,
        // so the next screen lists the stored one alone.
        EXPECT_EQ(form.EditMode(), 1);
        EXPECT_TRUE(form.Selected()->HKSijisyoDetail->JiritudoSyogai->Text().isEmpty());
        EXPECT_TRUE(form.Selected()->HKSijisyoDetail->NinteiEventID->IsNull());
        EXPECT_EQ(form.Selected()->SyosikiKbn->Text(), QStringLiteral("2"));
    });
    withScreen([&](TfrmZXMain1& form) {
        form.sdgHKSijisyoList->BtnClick(mbCopy);
        EXPECT_EQ(form.EditMode(), 3);
        TZLHKSijisyo* copy = form.Selected();
        ASSERT_NE(copy, nullptr);
        // The copy starts the day after the original ends and runs as long: 2021/04/01 to
        // 2021/09/30 becomes 2021/10/01 to 2022/03/31. The date range in its event key moves
        // along.
        EXPECT_EQ(copy->SijiDateRnage->FrDate()->Date(), ymd(2021, 10, 1));
        EXPECT_EQ(copy->SijiDateRnage->ToDate()->Date(), ymd(2022, 3, 31));
        EXPECT_EQ(copy->ZXOpenKey()->ZXDateRange()->ToDate()->Date(), ymd(2022, 3, 31));
        ASSERT_TRUE(save(form)) << messageTexts().join(QLatin1Char('|')).toStdString();
    });
    EXPECT_EQ(count(QStringLiteral("BASIC.HK訪問看護指示書")), 2);
    // Added only now, since the first screen above needs a recipient without certifications.
    certification(70, 1, "4");
    withScreen([&](TfrmZXMain1& form) {
        // The layout chosen here is taken by the next new document; without a choice it was "2"
        // above.
        choose(form.cboLayout, QStringLiteral("令和2年3月以前"));
        form.sdgHKSijisyoList->BtnClick(mbNew);
        TZLHKSijisyo* d = form.Selected();
        EXPECT_EQ(d->SyosikiKbn->Text(), QStringLiteral("1"));
        // The new document remembers the event of the certification, the first argument given to
        // certification().
        EXPECT_EQ(d->HKSijisyoDetail->NinteiEventID->Number(), 70);
        EXPECT_EQ(d->HKSijisyoDetail->JiritudoSyogai->Text(), QStringLiteral("4"));
        // The independence codes "4" and "5" come from the recipient's own row. They are put into
        // the details of several kinds, not just the one whose tab shows, so they are there after
        // a change of kind.
        EXPECT_EQ(d->HKSijisyoRokenDetail->JiritudoNinchi->Text(), QStringLiteral("5"));
        EXPECT_EQ(d->HKSijisyoSeisinDetail->JiritudoNinchi->Text(), QStringLiteral("5"));
    });
}

TEST_P(ScreenTest, ThePickedDiseaseIsAppendedOnNoAndReplacesOnYes)
{
    saved(1, skHKSijisyo, [](TZLHKSijisyo& d) { d.SetSyusyobyo(1, QStringLiteral("脳梗塞")); });
    withScreen([&](TfrmZXMain1& form) {
        // Without the picker module the command says nothing and changes nothing.
        host.messages().clear();
        // The first index is the tab, the second the disease field. No picker is set yet, so the
        // click ends without a message.
        form.btnByomeiSel[0][0]->click();
        EXPECT_TRUE(messageTexts().isEmpty());
        EXPECT_EQ(form.Selected()->GetSyusyobyo(1), QStringLiteral("脳梗塞"));
        // Takes the place of the picker. It returns two names, but the results below contain the
        // first one alone.
        form.OnPickDisease = [](QStringList& ANames) {
            ANames = {QStringLiteral("高血圧症"), QStringLiteral("糖尿病")};
            return true;
        };
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::No);
        form.btnByomeiSel[0][0]->click();
        // No keeps the old text and adds the name after "、"; the document and the edit on the
        // screen both change.
        EXPECT_EQ(form.Selected()->GetSyusyobyo(1), QStringLiteral("脳梗塞、高血圧症"));
        EXPECT_EQ(form.Edit<TZXTextEdit>(QStringLiteral("edtD1Syusyobyo1"))->Edit()->text(), QStringLiteral("脳梗塞、高血圧症"));
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnByomeiSel[0][0]->click();
        // Yes replaces the whole text, including the part appended just before.
        EXPECT_EQ(form.Selected()->GetSyusyobyo(1), QStringLiteral("高血圧症"));
        // An empty field takes the name without a question.
        host.messages().clear();
        // The second field of the same tab is still empty.
        form.btnByomeiSel[0][1]->click();
        EXPECT_EQ(form.Selected()->GetSyusyobyo(2), QStringLiteral("高血圧症"));
        EXPECT_TRUE(host.messages().messages().empty());
        // A cancelled picker changes nothing.
        form.OnPickDisease = [](QStringList&) { return false; };
        form.btnByomeiSel[0][1]->click();
        EXPECT_EQ(form.Selected()->GetSyusyobyo(2), QStringLiteral("高血圧症"));
    });
}

TEST_P(ScreenTest, AFailureAtAnyStatementOfTheSaveLeavesTheTablesAsBefore)
{
    saved(1, skHKSijisyo);
    withScreen([&](TfrmZXMain1& form) {
        ASSERT_NE(form.Selected(), nullptr);
        shot(form, QStringLiteral("kind1"));
        typeText(form, "edtD1Ryui_Riha", QStringLiteral("walk 20m"));
        // The kind is changed as well, so one save has to remove the details of the old kind and
        // write those of the new one. A failure between the two is what could leave the tables
        // half changed.
        choose(form.rgSijisyoKbn, QStringLiteral("精神科訪問看護指示書"));
        typeText(form, "edtD4Ryui_Gappei", QStringLiteral("合併症"));
        // Repeats the save with a failure at one statement after another and returns the number of
        // failures. The lower bound guards against a save that ran hardly any statement and so
        // proved nothing.
        const int failures = db::testing::expectAtomic(host.database(), [&] { return save(form); });
        EXPECT_GE(failures, 5);
    });
    // After the save that went through, only the new kind has details; the text typed on the first
    // tab is not kept anywhere in its table.
    EXPECT_EQ(count(QStringLiteral("BASIC.HK指示書詳細")), 0);
    EXPECT_EQ(host.scalar(QStringLiteral("select 留意事項_合併症 from BASIC.HK精神指示書詳細")), QStringLiteral("合併症"));
}

TEST_P(ScreenTest, TheImportTakesPhysicianAndDiseasesOfTheMovementsIntoTheTabsKind)
{
    // The visits started on 2024/03/01 with 南医院's 田中 and two diseases.
    auto info = std::make_unique<TZLIdoHomonInfo>();
    // A movement event of the same recipient, kept under an ID that the documents 1 and 2 below do
    // not use.
    eventKeyOf(*info->ZXOpenKey(), 50);
    info->OpenKeyAssign(info->ZXOpenKey());
    info->GyomuKbnID()->SetNumber(ikHomonKaisi);
    info->IdoDate->SetDate(ymd(2024, 3, 1));
    info->IdoHomonJyokyo->SvcKikanID->SetNumber(500);
    info->IdoSyujiiInfo->IryoKikanID->SetNumber(2);
    info->IdoSyujiiInfo->SinryoKamokuID->SetNumber(1);
    info->IdoSyujiiInfo->SyujiiID->SetNumber(5);
    info->IdoRiyoSyusyobyo->Syobyo1->SetText(QStringLiteral("肺炎"));
    info->IdoRiyoSyusyobyo->SyobyoNaiyo->SetText(QStringLiteral("高血圧症"));
    ASSERT_TRUE(inTransaction([&] { return info->SaveToDB(); }));
    // Gets a disease of its own, so that the answers No and Yes lead to different texts. Document
    // 2 has the later period and is therefore selected first.
    saved(1, skHKSijisyoRoken, [](TZLHKSijisyo& d) { d.SetSyusyobyo(1, QStringLiteral("旧病名")); });
    saved(2, skHKSijisyo, [](TZLHKSijisyo& d) {
        d.SijiDateRnage->FrDate()->SetDate(ymd(2024, 5, 1));
        d.SijiDateRnage->ToDate()->SetDate(ymd(2024, 10, 31));
    });
    withScreen([&](TfrmZXMain1& form) {
        // The newest: the visiting instruction takes physician and diseases.
        ASSERT_EQ(form.Selected()->SijisyoKbn->Number(), skHKSijisyo);
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnTorikomi[0]->click();
        ASSERT_FALSE(host.messages().messages().empty());
        EXPECT_EQ(host.messages().messages().front().text,
                  QStringLiteral("異動情報から主治医情報・主たる傷病名を取込みますか？\n※すでに設定済みの場合は上書きされます"));
        // Institution 2 followed by physician 5 reads "25"; the department is checked through the
        // entry shown in the combo box.
        EXPECT_EQ(form.Selected()->GetSyujiiKeyText(1) + form.Selected()->GetSyujiiKeyText(3), QStringLiteral("25"));
        EXPECT_EQ(form.cboIryoKikanID[0]->GetComboBox()->currentText(), QStringLiteral("南医院"));
        EXPECT_EQ(form.cboSyujiiID[0]->GetComboBox()->currentText(), QStringLiteral("田中 三郎  【小児科】"));
        EXPECT_EQ(form.Edit<TZXTextEdit>(QStringLiteral("edtD1Syusyobyo1"))->Edit()->text(), QStringLiteral("肺炎"));

        // The facility's instruction takes the diseases only, after its own question.
        form.sdgHKSijisyoList->Grid().SetRow(2);
        form.sdgHKSijisyoList->SelectCurrentRow();
        ASSERT_EQ(form.Selected()->SijisyoKbn->Number(), skHKSijisyoRoken);
        host.messages().clear();
        // No leaves the document untouched, so the same button can be pressed again below with
        // Yes.
        host.messages().queueAnswer(ui::MessageAnswer::No);
        form.btnTorikomi[1]->click();
        EXPECT_EQ(form.Selected()->GetSyusyobyo(1), QStringLiteral("旧病名"));
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnTorikomi[1]->click();
        EXPECT_TRUE(host.messages().messages().front().text.startsWith(QStringLiteral("異動情報から主たる傷病名を取込みますか？")));
        // The movement's first disease goes to field 1 and its further disease text to field 4.
        EXPECT_EQ(form.Selected()->GetSyusyobyo(1), QStringLiteral("肺炎"));
        EXPECT_EQ(form.Selected()->GetSyusyobyo(4), QStringLiteral("高血圧症"));
        // document() filled in a physician key, yet this kind has none after being loaded, and the
        // import does not add one.
        EXPECT_EQ(form.Selected()->GetSyujiiKeyText(1), QString());
        EXPECT_EQ(form.Edit<TZXTextEdit>(QStringLiteral("edtD2Syusyobyo1"))->Edit()->text(), QStringLiteral("肺炎"));
        // The numbered disease fields belong to the document's kind: the import fills the
        // facility's details and must leave those of kind 1 empty.
        EXPECT_TRUE(form.Selected()->HKSijisyoDetail->Syusyobyo1->Text().isEmpty());
    });
}

TEST_P(ScreenTest, TheImportReadsTheMovementsOfTheProjectsMovementTaskOnly)
{
    // 南医院's 田中 under the document's task 3, newer and so listed first among all
    // tasks' movements; 北病院 外科's 鈴木 under task 4, the project's movement task.
    const struct {
        int eventID;
        int task;
        int institution;
        int department;
        int physician;
        const char* disease;
    } movements[] = {{51, 3, 2, 1, 5, "肺炎"}, {50, 4, 1, 2, 1, "骨折"}};
    for (const auto& m : movements) {
        auto info = std::make_unique<TZLIdoHomonInfo>();
        // The key's task is what separates the two movements; recipient, date and organisation are
        // the same.
        eventKeyOf(*info->ZXOpenKey(), m.eventID, nursingtest::kRecipient, m.task);
        info->GyomuKbnID()->SetNumber(ikHomonKaisi);
        info->IdoDate->SetDate(ymd(2024, 3, 1));
        info->IdoHomonJyokyo->SvcKikanID->SetNumber(500);
        info->IdoSyujiiInfo->IryoKikanID->SetNumber(m.institution);
        info->IdoSyujiiInfo->SinryoKamokuID->SetNumber(m.department);
        info->IdoSyujiiInfo->SyujiiID->SetNumber(m.physician);
        info->IdoRiyoSyusyobyo->Syobyo1->SetText(QString::fromUtf8(m.disease));
        ASSERT_TRUE(inTransaction([&] { return info->SaveToDB(); }));
    }
    saved(1, skHKSijisyo);
    withScreen([&](TfrmZXMain1& form) {
        // Done inside the screen because withScreen puts the project into the menu object just
        // before it opens the form.
        TZXUnyoProject* project = host.context().clMenu->UnyoGroupCtrl()->FindUnyoProject(1, 2);
        // The import finds the movement task by this UID, not by its number. Task 3 is added
        // without one, so its movement must be passed over although it is listed first.
        for (const auto& [id, uid] : {std::pair{3, ""}, std::pair{4, "UID_IDOIRYO"}}) {
            auto* task = zx::zx_cast<TZXUnyoGyomu>(project->UnyoGyomuList()->ZXAdd());
            task->UnyoGyomuID()->SetNumber(id);
            task->UnyoGyomuUID()->SetText(QString::fromUtf8(uid));
        }
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnTorikomi[0]->click();
        const TZLHKSijisyo& d = *form.Selected();
        // Institution 1, department 2, physician 1 of task 4's movement; taking the one of task 3
        // would give "215".
        EXPECT_EQ(d.GetSyujiiKeyText(1) + d.GetSyujiiKeyText(2) + d.GetSyujiiKeyText(3), QStringLiteral("121"));
        EXPECT_EQ(d.GetSyusyobyo(1), QStringLiteral("骨折"));
        EXPECT_EQ(form.cboSyujiiID[0]->GetComboBox()->currentText(), QStringLiteral("鈴木 次郎  【外科】"));
    });
}

// Linked programs from outside the package, each a task of the outside project with
// its program of the outside type; the first given the module that records what its
// recipient-send entry is handed, the others no module at all.
class LinkedProgramsTest : public ScreenTest {
protected:
    // One program, used twice: store() writes it to the database as an installed program and
    // know() registers it with the menu object. Both must be given the same values.
    struct Linked {
        int id;
        const char* name;
        int kind;
        const char* settings;
        bool withModule;
    };

    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(root.isValid());
        // A folder of its own for each test, under which the started program leaves the file that
        // handed() reads. The screen reads it from the context, so it has to be set before
        // withScreen.
        host.context().stProgramDir = root.path() + QLatin1Char('/');
    }

    void store(const Linked& ALinked)
    {
        TZXProgram program;
        program.CUnyoTypeID()->SetNumber(kOutside);
        program.ProgramID()->SetNumber(ALinked.id);
        program.ProgramName()->SetText(QString::fromUtf8(ALinked.name));
        program.MenuItemName()->SetText(QString::fromUtf8(ALinked.name));
        program.ProgramType()->SetNumber(ALinked.kind);
        program.ProgramTypeSyubetuList()->SetCommaText(QString::fromUtf8(ALinked.settings));
        // A GUID of its own: the installation record outlives the test.
        guids[ALinked.id] = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        program.ProgramGUID()->SetText(guids[ALinked.id]);
        program.UpdateNO()->SetNumber(1);
        program.ModuleFileName()->SetText(QStringLiteral("Linked.so"));
        // Without the module the program still names "Linked.so" but has no file behind it, so an
        // attempt to start it must fail.
        if (ALinked.withModule) {
            QFile built(QStringLiteral(RECIPIENT_SEND_PROBE));
            ASSERT_TRUE(built.open(QIODevice::ReadOnly));
            const QByteArray bytes = built.readAll();
            auto* file = static_cast<TZXProgramFile*>(program.FileList()->ZXAdd());
            file->FileName()->SetText(QStringLiteral("Linked.so"));
            file->RegFileName()->SetText(QStringLiteral("Linked.so"));
            file->FileSize()->SetNumber(static_cast<int>(bytes.size()));
            file->Data()->Write(bytes);
            file->UpdateStatus()->SetNumber(1);
        }
        ASSERT_TRUE(inTransaction([&] { return program.SaveToDB(); }));
    }

    // The menu object's registry and groups know the programs and their tasks.
    static void know(TTessivaneAppEx& AMenu, std::initializer_list<Linked> ALinked)
    {
        // Has to run inside withScreen, once the signed-in menu object is there. It adds without
        // looking, so a second call would register everything twice.
        auto* type = zx::zx_cast<TZXUnyoType>(AMenu.UnyoTypeCtrl()->UnyoTypeList()->ZXAdd());
        type->UnyoTypeID()->SetNumber(kOutside);
        auto* group = zx::zx_cast<TZXUnyoGroup>(AMenu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
        group->UnyoGroupID()->SetNumber(kOutside);
        auto* project = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->ZXAdd());
        project->UnyoGroupID()->SetNumber(kOutside);
        project->UnyoProjectID()->SetNumber(kOutside);
        for (const Linked& linked : ALinked) {
            auto* program = zx::zx_cast<TZXProgram>(type->ProgramList()->ZXAdd());
            program->ProgramID()->SetNumber(linked.id);
            program->ProgramType()->SetNumber(linked.kind);
            program->ProgramTypeSyubetuList()->SetCommaText(QString::fromUtf8(linked.settings));
            // The task gets the number of its program, so the two IDs can be compared with the
            // same figure.
            auto* task = zx::zx_cast<TZXUnyoGyomu>(project->UnyoGyomuList()->ZXAdd());
            task->UnyoGyomuID()->SetNumber(linked.id);
            task->ProgramID()->SetNumber(linked.id);
        }
    }

    QString handed(int AProgramID) const
    {
        // The folder is named by the program's GUID. No file means that the program was not handed
        // anything, which reads as an empty string; an ID that was never stored throws from at().
        QFile file(root.path() + QStringLiteral("/パッケージ外/") + guids.at(AProgramID) + QStringLiteral("/recipient-sent.txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Serves as type, group and project ID of the outside programs alike.
    static constexpr int kOutside = 9999999;
    QTemporaryDir root;
    std::map<int, QString> guids;
};

TEST_P(LinkedProgramsTest, ASavedDocumentsRecipientGoesToTheReceiversThatTakeInstructions)
{
    // Kind 7 with a "2" among its settings is what qualifies a program here, so 7 and 10 are
    // called, while 8 lacks the "2" and 9 is of another kind.
    const std::initializer_list<Linked> linked = {
        {7, "利用者連携", 7, "1,2", true},
        {8, "記録連携", 7, "1", false},    // a receiver of other documents
        {9, "別種連携", 5, "2", false},    // another kind of program
        {10, "壊れた連携", 7, "2", false}, // a receiver whose module is missing
    };
    for (const Linked& l : linked)
        store(l);
    saved(1, skHKSijisyo);
    withScreen([&](TfrmZXMain1& form) {
        know(*host.context().clMenu, linked);
        typeText(form, "edtD1Ryui_Riha", QStringLiteral("walk 20m"));
        ASSERT_TRUE(save(form)) << messageTexts().join(QLatin1Char('|')).toStdString();
        // The receiver that cannot be started is told; the save stays done.
        const QStringList texts = messageTexts();
        // Exactly one failure shows that 8 and 9 were not even tried: they have no module either
        // and would have added messages of their own.
        EXPECT_EQ(texts.filter(QStringLiteral("の起動に失敗しました。")).size(), 1) << texts.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(texts.filter(QStringLiteral("「壊れた連携」の起動に失敗しました。")).size(), 1);
    });
    EXPECT_EQ(host.scalar(QStringLiteral("select 留意事項_リハビリ from BASIC.HK指示書詳細")), QStringLiteral("walk 20m"));
    // The screen's group and project, the task, the document's recipient, -1 and the
    // screen's show mode.
    EXPECT_EQ(handed(7), QStringLiteral("1 2 7 Linked.so 0000000042 -1 2 1 2 db"));
}

TEST_P(ScreenTest, TheFacilitysInstructionCopiesAServiceOrganisationIntoItsFacility)
{
    // A resource other than the 130 of organisations 500 and 501, so that the list offered below
    // can be told from a list of all organisations.
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 保険給付区分, 事業者区分) values (510, '1', '3')"));
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, サービス機関名, 住所１, ＴＥＬ, ＦＡＸ) "
                            "values (600, 510, 900, '老健さくら', '港区1-1', '03-1111-2222', '03-1111-3333')"));
    saved(1, skHKSijisyoRoken);
    withScreen([&](TfrmZXMain1& form) {
        ASSERT_EQ(form.Selected()->SijisyoKbn->Number(), skHKSijisyoRoken);
        // Pressed with nothing chosen, the button asks for a choice and copies nothing.
        form.spbCopySvcKikan->click();
        EXPECT_TRUE(messageTexts().contains(QStringLiteral("サービス事業を選択してください")));
        QComboBox* combo = form.cboSelSvcKikan->GetComboBox();
        ASSERT_EQ(combo->count(), 2) << "the blank entry and the organisation of resource 510";
        combo->setCurrentIndex(1);
        // Sent by hand for the same reason as in choose().
        emit combo->activated(1);
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::No);
        form.spbCopySvcKikan->click();
        // No must leave the facility empty, which proves that the values checked after Yes come
        // from the second press.
        EXPECT_TRUE(form.Selected()->HKSijisyoRokenDetail->RokenName->Text().isEmpty());
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.spbCopySvcKikan->click();
        const TZLHKSijisyoRokenDetail& detail = *form.Selected()->HKSijisyoRokenDetail;
        EXPECT_EQ(detail.RokenName->Text(), QStringLiteral("老健さくら"));
        EXPECT_EQ(detail.RokenAddress->Address1(), QStringLiteral("港区1-1"));
        EXPECT_EQ(detail.RokenTel->GetTelText(), QStringLiteral("03-1111-2222"));
        EXPECT_EQ(detail.RokenFax->GetTelText(), QStringLiteral("03-1111-3333"));
        EXPECT_EQ(form.Edit<TZXTextEdit>(QStringLiteral("edtD2RokenName"))->Edit()->text(), QStringLiteral("老健さくら"));
    });
}

TEST_P(ScreenTest, AKindChangedAwayKeepsTheHiddenTabsPhysicianOutOfTheNewKind)
{
    // A kind-1 document of 北病院 内科 佐藤 changed to a special instruction of 南医院
    // whose physician is then left out: the physician of the hidden tab D1 must not be
    // saved as the special instruction's.
    saved(1, skHKSijisyo);
    withScreen([&](TfrmZXMain1& form) {
        ASSERT_NE(form.Selected(), nullptr);
        ASSERT_EQ(form.cboSyujiiID[0]->GetComboBox()->currentText().left(5), QStringLiteral("佐藤 一郎"));
        choose(form.rgSijisyoKbn, QStringLiteral("特別訪問看護指示書"));
        // 北病院 has two physicians, so the new tab's choice stays open; with 南医院 its only physician
        // would be filled in and the case would be lost.
        choose(form.cboIryoKikanID[2], QStringLiteral("北病院"));
        EXPECT_LE(form.cboSyujiiID[2]->ItemIndex(), 0) << "北病院 has two physicians";
        ASSERT_TRUE(save(form)) << messageTexts().join(QLatin1Char('|')).toStdString();
    });
    // Kind 3 and institution 1, then nothing for department and physician: "3/1//". A key left
    // over from the hidden tab would show as "3/1/1/1".
    EXPECT_EQ(column(QStringLiteral("指示書区分 || '/' || nvl(to_char(医療機関ID),'') || '/' || nvl(to_char(診療科目ID),'') || '/' || "
                                    "nvl(to_char(主治医ID),'')")),
              QStringLiteral("3/1//"));
}

// GoogleTest instantiates by fixture class, so deriving from ScreenTest does not run its tests a
// second time here.
INSTANTIATE_TEST_SUITE_P(Engines, LinkedProgramsTest, db::testing::testEngines(), db::testing::engineTestName);
// Covers the ScreenTest cases defined further down as well: the instances are made when GoogleTest
// is initialised, not at this point.
INSTANTIATE_TEST_SUITE_P(Engines, ScreenTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace

namespace {

// The screen as it opens and with a new document of each kind, every page of each: no caption
// cut, no controls over each other or outside the window, and the screen's title.
TEST_P(ScreenTest, TheScreenOfEachKindIsLaidOutWhole)
{
    // No exception is granted; a fault that has to be accepted would be listed here.
    const std::vector<layoutcheck::Allowed> allowed = {};
    const auto look = [&](TfrmZXMain1& form, const char* state) {
        const QStringList faults = layoutcheck::LayoutChecker().faults(form, allowed);
        EXPECT_TRUE(faults.isEmpty()) << state << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
    };
    withScreen([&](TfrmZXMain1& form) {
        look(form, "opened");
        for (const char* kind : {"訪問看護指示書", "訪問看護指示書（老健）", "特別訪問看護指示書", "精神科訪問看護指示書",
                                 "精神科特別訪問看護指示書"}) {
            form.sdgHKSijisyoList->BtnClick(mbNew);
            ASSERT_NE(form.Selected(), nullptr);
            choose(form.rgSijisyoKbn, QString::fromUtf8(kind));
            // Checked after the kind is chosen, since a new document's choice of kind decides
            // which tabs are laid out.
            look(form, kind);
        }
    });
}

} // namespace

namespace {

// A person types into the selected document's edit and clicks another document of the
// list: the typed text is neither dropped nor left unsaved without a word.
class ListLeaveTest : public ScreenTest {
protected:
    // Clicks with the mouse on a row counted from 1, as the grid counts; the model counts from 0.
    // The event goes to the viewport, which is where an item view receives its mouse input.
    static void clickRow(TZXMultiGrid& AList, int ARow)
    {
        TZXStringDataGrid& grid = AList.Grid();
        const QPoint at = grid.visualRect(grid.model()->index(ARow - 1, 1)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    }

    static void typeInto(TfrmZXMain1& AForm, const char* AName, const QString& AText)
    {
        QPlainTextEdit* memo = AForm.Edit<TZXMemoEdit>(QString::fromLatin1(AName))->Memo();
        // Focus and single key presses stand for a person typing, unlike typeText, so leaving the
        // memo by a click passes through its real loss of focus. Selecting all first makes the new
        // text replace the old.
        memo->setFocus();
        memo->selectAll();
        QTest::keyClicks(memo, AText);
        ASSERT_EQ(memo->toPlainText(), AText);
    }

    // Empty both when the document has no such text and when no details row is found.
    QString stored(int AEventID)
    {
        return host.scalar(QStringLiteral("select 留意事項_リハビリ from BASIC.HK指示書詳細 where イベントID = %1").arg(AEventID));
    }
};

TEST_P(ListLeaveTest, TheTextTypedForADocumentIsKeptOrAskedForWhenAnotherIsClicked)
{
    saved(1, skHKSijisyo);
    // The later period puts document 2 in row 1 and document 1 in row 2; the clicks below rely on
    // this order.
    saved(2, skHKSijisyo, [](TZLHKSijisyo& d) {
        d.SijiDateRnage->FrDate()->SetDate(ymd(2024, 10, 1));
        d.SijiDateRnage->ToDate()->SetDate(ymd(2025, 3, 31));
    });
    QString shownOnReturn;
    bool asked = false;
    withScreen([&](TfrmZXMain1& form) {
        ASSERT_EQ(form.Selected()->ZXOpenKey()->ZXEventID()->Number(), 2);
        typeInto(form, "edtD1Ryui_Riha", QStringLiteral("walk 20m"));
        // The typed text must already count as a change, or the click would have nothing to ask
        // about.
        ASSERT_TRUE(form.ZXChanged());
        host.messages().clear();
        // Enough answers for the questions that leaving, returning and closing may raise; which of
        // these steps asks is left open.
        for (int i = 0; i < 4; ++i)
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
        clickRow(*form.sdgHKSijisyoList, 2);
        ASSERT_EQ(form.Selected()->ZXOpenKey()->ZXEventID()->Number(), 1);
        clickRow(*form.sdgHKSijisyoList, 1);
        ASSERT_EQ(form.Selected()->ZXOpenKey()->ZXEventID()->Number(), 2);
        shownOnReturn = form.Edit<TZXMemoEdit>(QStringLiteral("edtD1Ryui_Riha"))->Memo()->toPlainText();
        form.btnClose->click();
        // The list was last cleared before the first click, so a message at any of the steps
        // counts.
        asked = !host.messages().messages().empty();
    });
    const std::string messages = messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shownOnReturn, QStringLiteral("walk 20m")) << messages;
    EXPECT_TRUE(asked) << messages;
    // The text must have reached the table as well, not merely the document held in memory.
    EXPECT_EQ(stored(2), QStringLiteral("walk 20m")) << messages;
}

// A cancelled question keeps the person on the changed document, by the mouse as by the
// arrow keys, and nothing typed is lost.
TEST_P(ListLeaveTest, ACancelledQuestionKeepsTheChangedDocumentAndItsText)
{
    saved(1, skHKSijisyo);
    saved(2, skHKSijisyo, [](TZLHKSijisyo& d) {
        d.SijiDateRnage->FrDate()->SetDate(ymd(2024, 10, 1));
        d.SijiDateRnage->ToDate()->SetDate(ymd(2025, 3, 31));
    });
    withScreen([&](TfrmZXMain1& form) {
        typeInto(form, "edtD1Ryui_Riha", QStringLiteral("walk 20m"));
        // Both ways out of row 1 lead to row 2. They are run in turn on the same form, so the
        // second also shows that the first Cancel left everything as it was.
        const std::function<void()> leaves[] = {
            [&] { clickRow(*form.sdgHKSijisyoList, 2); },
            [&] { QTest::keyClick(&form.sdgHKSijisyoList->Grid(), Qt::Key_Down); },
        };
        for (const auto& leave : leaves) {
            host.messages().clear();
            // Queued anew for each way, as one question per attempt is expected.
            host.messages().queueAnswer(ui::MessageAnswer::Cancel);
            leave();
            EXPECT_EQ(host.messages().messages().size(), 1u);
            // The grid must return to the old row too; otherwise the highlighted row and the
            // document being edited would differ.
            EXPECT_EQ(form.sdgHKSijisyoList->Grid().Row(), 1);
            EXPECT_EQ(form.Selected()->ZXOpenKey()->ZXEventID()->Number(), 2);
            EXPECT_EQ(form.Edit<TZXMemoEdit>(QStringLiteral("edtD1Ryui_Riha"))->Memo()->toPlainText(), QStringLiteral("walk 20m"));
            EXPECT_TRUE(form.ZXChanged());
        }
    });
    // Cancel neither saves nor discards: nothing has been stored, while the text was still in the
    // edit.
    EXPECT_EQ(stored(2), QString());
}

INSTANTIATE_TEST_SUITE_P(Engines, ListLeaveTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
