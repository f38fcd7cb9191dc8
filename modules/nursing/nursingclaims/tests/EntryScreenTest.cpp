// The claim entry screen and its dialogs driven offscreen: the checks of the person
// kind, the benefit rate buttons, what the service month shows, the insurance record
// filling the insurer number, the public expenses offered, deferral, the visit-day
// calendar, the detail line dialog, the adding dialog's refusal of a claim chosen
// twice, and a save failing at any statement.

#include "modules/nursing/nursingclaims/ClaimDesk.h"
#include "modules/nursing/nursingclaims/ClaimEntryRules.h"
#include "modules/nursing/nursingclaims/nursingclaimsD01.h"
#include "modules/nursing/nursingclaims/tests/ClaimTestData.h"

#include "modules/nursing/claims/ZLHomonDateM.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"
#include "modules/nursing/claims/tests/ClaimsFixture.h"
#include "modules/nursing/common/ZLIryoHokensya.h"
#include "modules/nursing/common/ZLIryoRiyosyaKouhi.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/commonmasters/ZLIryoHokenJyoho.h"
#include "framework/business/masters/CarecalcServiceM.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXCalender.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/tests/EditTestSupport.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXRiyosyaSel2.h"
#include "framework/forms/reports/ZXExcelRep.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"

#include "platform/office/tests/LibreOffice.h"
#include "platform/os/DocumentOpener.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"
#include "platform/testing/QtPrinters.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using namespace claimstest;

// Folder for the pictures some tests take of the screens. Naming it creates nothing, and saving a
// picture does not create missing folders, so each test that saves one calls QDir().mkpath(kShots)
// first.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/nclaim66s"));
// One office number shared by the claims that withEntry seeds and the earlier claims of the
// adding-dialog tests. Those tests also give it to the list view as its office, so change it here
// and nowhere else.
constexpr int kOffice = 10;

// Fixture for the screen tests. The base class supplies host, database and messages for one
// engine, and this class adds the module runtime, the scripted modal service and the claim under
// test. The usual path is withEntry, which seeds a claim, shows the form and runs the test's steps
// while it is open. Afterwards stored() or reloaded() reads the database again, so a check does
// not merely see what the form left in memory.
class EntryScreenTest : public zxtest::OnEngines<ClaimsHost> {
protected:
    // Order matters: the host comes first, then the runtime that takes the host's context, then
    // the master rows the screen reads when it opens. A test adds its own masters before it calls
    // withEntry.
    void SetUp() override
    {
        ClaimsHost::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be asked
        // for here. Without this return the lines below would work on a host that was not fully
        // set up.
        if (IsSkipped())
            return;
        std::vector<TZXFormEntry> forms;
        // Registers the entry form together with the claim class it edits. The vector is moved
        // into the runtime on the next line and must not be used after that.
        forms.push_back(ZXForm<TfrmRyoyohiSeikyuEntry, TZLRyoyohiSeikyuKanri>());
        runtime = std::make_unique<TZXModuleRuntime>(std::move(forms));
        // Hands over a plain pointer; ownership stays with the fixture's unique_ptr. That is why
        // TearDown has to withdraw it before the runtime is destroyed.
        zxtest::SetModuleRuntime(runtime.get());
        runtime->SetFuncParam(&host.context());
        // The era-date edits of the instruction and physician tabs read their eras here.
        edits_testing::fillEraMaster(host);
        // The recipient that the seeded claims belong to. The tests expect this name and the
        // number 0000000042 on the screen, so a change here also changes the expected texts.
        addRecipient(nursingtest::kRecipient, QStringLiteral("相川"), QStringLiteral("一"), QStringLiteral("ｱｲｶﾜ"),
                     QStringLiteral("ﾊｼﾞﾒ"));
    }

    // Undoes SetUp in reverse: the shared pointer is cleared first so that nothing can reach a
    // destroyed runtime, then the runtime goes, and the host it took its context from goes last.
    // GoogleTest also calls this after a skipped SetUp, where runtime is still null and reset()
    // does nothing.
    void TearDown() override
    {
        zxtest::SetModuleRuntime(nullptr);
        runtime.reset();
        ClaimsHost::TearDown();
    }

    // The stored claim of the service month, opened in the mode.
    void withEntry(int serviceMonth, int mode, const std::function<void(TfrmRyoyohiSeikyuEntry&)>& action,
                   const std::function<void(TZLRyoyohiSeikyuKanri&)>& fill = {})
    {
        // Each call replaces the fixture's claim, so pointers into the claim of an earlier call
        // are dead from here on. The new one stays alive after the form has closed, because
        // reloaded() takes its key from it.
        claim = std::make_unique<TZLRyoyohiSeikyuKanri>();
        // The claim month is the month after the service month: for service month 202405 the key
        // gets claim month 202406, office kOffice, the seeded recipient and 202405 as the month
        // the care was given.
        keyOf(*claim, rtl::addMonthsToKey(serviceMonth, 1), kOffice, nursingtest::kRecipient, serviceMonth);
        claim->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("相川 一"));
        // Plain defaults, so that a test only states what it cares about. A refused save is
        // recognised by these values still being stored, for example insurance kind "1" in the
        // late-stage test.
        claim->SeikyuKbn->SetNumber(1);
        claim->HokenSyurui1->SetText(QStringLiteral("1"));
        claim->HokenSyurui2->SetText(QStringLiteral("1"));
        claim->HonninKazokuKbn->SetText(QStringLiteral("1"));
        // Runs after the defaults and before the claim is stored, so a test can override any of
        // them, and in mode 2 its values reach the database as well as the screen.
        if (fill)
            fill(*claim);
        // Mode 2 opens a claim that already exists, so it is written first. In mode 1 the claim
        // stays in memory only, as for a claim that is just being made.
        if (mode == 2) {
            // The seed is the stored claim: one stored before under its number goes
            // first, as a claim saved anew never replaces a stored one.
            if (!claim->SeikyuNo->IsNull())
                for (const QString& table : {kBasicTable, kDayTable, kLineTable})
                    host.run(QStringLiteral("delete from %1 where 請求NO = %2").arg(table).arg(claim->SeikyuNo->Number()));
            // A failed ASSERT leaves only this function: the form is not shown, the action does
            // not run, and the calling test goes on with its checks. When such checks fail in a
            // row, look for the seed's failure first.
            ASSERT_TRUE(inTransaction([&] { return claim->SaveToDB(); }));
        }
        // Parameter and form are locals, and the form is given plain pointers to the parameter and
        // the claim. All three outlive showModal, which is the stretch in which the form uses
        // them.
        TZXShowParam param;
        param.ShowMode = static_cast<quint8>(mode);
        TfrmRyoyohiSeikyuEntry form;
        form.ZXTarget = claim.get();
        form.ZXShowParam = &param;
        // The steps must be queued before showModal, since they run while it is showing the form.
        // An ASSERT that fails inside the action only leaves the action, so the closing line below
        // is still reached. The cancel at the end means that nothing is saved unless the action
        // itself pressed save.
        modal.queueAction([&](ui::Form&) {
            form.resize(1000, 720);
            action(form);
            form.setModalResult(ui::mrCancel);
        });
        // Blocks until the queued action has set the modal result. Checks written after withEntry
        // therefore see the state after all steps of the action.
        form.showModal();
    }

    // A care service of kind "99" valid from a day (yyyymmdd) to another (0: open).
    void addService(const char* item, const char* name, int from, int to)
    {
        // The price 5550 is fixed here and the dialog tests calculate with it: three days give
        // 16650. The item code is plain ASCII, while the name holds Japanese text and is converted
        // from UTF-8.
        TZBKaigoServiceM service;
        service.ServiceSyuruiCD->SetText(QStringLiteral("99"));
        service.ServiceKomokuCD->SetText(QString::fromLatin1(item));
        service.RirekiNum->SetText(QStringLiteral("1"));
        service.ServiceName->SetText(QString::fromUtf8(name));
        service.Tanni->SetNumber(5550);
        // Splits a yyyymmdd number: 20240331 / 10000 is 2024, 20240331 / 100 % 100 is 202403 % 100
        // = 3, and 20240331 % 100 is 31. An end of 0 skips the second date, so the validity stays
        // open.
        service.TekiyoKikan->FrDate()->SetDate(ymd(from / 10000, from / 100 % 100, from % 100));
        if (to != 0)
            service.TekiyoKikan->ToDate()->SetDate(ymd(to / 10000, to / 100 % 100, to % 100));
        ASSERT_TRUE(inTransaction([&] { return service.SaveToDB(); }));
    }

    // Chooses an item the way a person's click would count. Setting the index alone is followed by
    // the change call, so that the form reacts by pressing rates or enabling fields. Code "4"
    // becomes index 3. A code that is no number would give index -1.
    static void choose(TZXRadioGroupEditA& group, const QString& code)
    {
        // The items are in code order: "1" is the first.
        group.SetItemIndex(code.toInt() - 1);
        group.DoZXChange(&group, group.GetData());
    }

    // Reads one column without a where clause, so it is meaningful only while the table holds a
    // single claim. Tests that seed several claims in turn empty kBasicTable between them for this
    // reason.
    QString stored(const QString& column)
    {
        return host.scalar(QStringLiteral("select %1 from ").arg(column) + kBasicTable);
    }

    // The claim as stored, read back under the open claim's key.
    std::unique_ptr<TZLRyoyohiSeikyuKanri> reloaded() const
    {
        // Builds a second, empty claim and copies only the identifying members into it: open key,
        // service month, office and claim number. Everything else the caller checks must therefore
        // have come from the database. Call it after withEntry, as it needs the fixture's claim
        // and the number stored with it.
        auto fresh = std::make_unique<TZLRyoyohiSeikyuKanri>();
        fresh->OpenKeyAssign(claim->ZXOpenKey());
        fresh->TaisyoNentuki->Assign(claim->TaisyoNentuki);
        fresh->JigyosyoID->Assign(claim->JigyosyoID);
        fresh->SeikyuNo->Assign(claim->SeikyuNo);
        // A failed load is reported but does not stop the test, and the unfilled object is
        // returned all the same. Differences reported after this failure are then mostly its
        // consequence.
        EXPECT_TRUE(fresh->LoadFromDB());
        return fresh;
    }

    // Saves the open screen with a failure injected at each statement first; every
    // failed run must leave the database as it was.
    void saveAtomically(TfrmRyoyohiSeikyuEntry& form)
    {
        // The lambda is run again and again, so it brings its own starting state each time: the
        // flag lowered, the old messages gone and one Yes ready for the question. Without lowering
        // the flag, a success from an earlier save would be reported for a run that failed. The
        // returned flag tells expectAtomic whether this run saved.
        const int failures = db::testing::expectAtomic(host.database(), [&] {
            form.ZXIsSaveExec = false;
            host.messages().clear();
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            form.btnSaveClick();
            return form.ZXIsSaveExec;
        });
        // Zero failures would mean that no statement was ever made to fail, and the run would then
        // have proved nothing about atomicity.
        EXPECT_GT(failures, 0);
    }

    // The recipient's medical-insurance record of the event, valid from the date.
    void storeInsuranceRecord(int eventID, rtl::TDateTime from, int insurer, const QString& kind,
                              const std::function<void(TZLIryoHokenJyoho&)>& fill = {})
    {
        // The same date serves as the record's event date and as the start of its validity, and
        // the end is left open. The event ID is what a claim later refers to through
        // IryoHknEventID, so tests that link the two must use the same number.
        TZLIryoHokenJyoho hoken;
        eventKeyOf(*hoken.ZXOpenKey(), eventID);
        hoken.ZXOpenKey()->ZXUnyoGyomuID()->Clear();
        hoken.ZXOpenKey()->ZXEventDate()->SetDate(from);
        hoken.TekiyoKikan->FrDate()->SetDate(from);
        hoken.HokensyaID->SetNumber(insurer);
        hoken.HokenSyurui1->SetText(kind);
        // Runs last, so it can add members such as the insurer number or replace the ones set
        // above before the record is stored.
        if (fill)
            fill(hoken);
        ASSERT_TRUE(inTransaction([&] { return hoken.SaveToDB(); }));
    }

    // Replaces the whole content of the field. QLineEdit::insert removes the selection and checks
    // the result against the field's validator, which setText would not do.
    static void typeInto(TZXTextEdit& edit, const QString& text)
    {
        // Typed over the selection, as a person would (key clicks carry no kana).
        edit.Edit()->selectAll();
        edit.Edit()->insert(text);
    }

    // Owns the runtime that SetUp publishes by plain pointer. It is null in a skipped test.
    std::unique_ptr<TZXModuleRuntime> runtime;
    // The claim of the latest withEntry call. The form edits this very object, so inside an action
    // a test can look at it directly to see what a click did before anything is saved.
    std::unique_ptr<TZLRyoyohiSeikyuKanri> claim;
    // Holds the queued actions for the forms that are shown. An action may queue another one for a
    // form that it opens itself, as the adding-dialog test does.
    ui::ScriptedModalService modal;
    // Must be declared after modal: members are built in this order and destroyed in reverse, so
    // the scope ends its use of the service before the service goes away.
    ui::ScopedModalService modalScope{modal};
};

// The days of the older calendar with a visit kind (a stored month gives every day an
// entry, "0" on the days without a visit).
int visitDays(const TZLRyoyohiSeikyuKanri& AClaim)
{
    int days = 0;
    for (int index = 0; index < AClaim.HoumonDateInfoList->Count(); ++index)
        if (nursingclaims::visitKindOf(AClaim.HoumonDate(index)->HoumonKbn->Text()) != nullptr)
            ++days;
    return days;
}

// The visit kind of a day of the older calendar; empty without a visit.
QString kindOn(const TZLRyoyohiSeikyuKanri& AClaim, rtl::TDateTime ADay)
{
    // Two situations give the same empty result: the day has no entry at all, or it has one whose
    // kind visitKindOf does not know, such as "0". Callers can therefore compare before and after
    // a save without caring whether the month's empty days were written.
    const TZLHoumonDateInfo* day = AClaim.FindHoumonDate(ADay);
    return day != nullptr && nursingclaims::visitKindOf(day->HoumonKbn->Text()) != nullptr ? day->HoumonKbn->Text()
                                                                                           : QString();
}

TEST_P(EntryScreenTest, ALateStageClaimTakesOnlyTheElderlyPersonKinds)
{
    // All five person kinds are tried under insurance kind "4". The first three must be refused
    // and the last two saved.
    const struct {
        const char* kind;
        bool saved;
    } cases[] = {{"1", false}, {"2", false}, {"3", false}, {"4", true}, {"5", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Leaves one claim in the table, which stored() needs. The messages are cleared as well,
        // so that the message looked at below belongs to this case.
        host.run(QStringLiteral("delete from ") + kBasicTable);
        host.messages().clear();
        withEntry(202405, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
            // The insurance kind is chosen before the person kind, so the combination is complete
            // when save is pressed.
            choose(*form.rdoHokenSyurui1, QStringLiteral("4"));
            choose(*form.rdoHonninKazokuKbn, QString::fromLatin1(c.kind));
            // The save question is reached only when the kinds pass the check. In a refused case
            // nothing is asked, and an answer queued there would be left over.
            if (c.saved)
                host.messages().queueAnswer(ui::MessageAnswer::Yes);
            form.btnSaveClick();
        });
        // Evaluated after the form has closed. In an accepted case the list is not empty either,
        // because it holds the save question, so the text of the last message decides and not its
        // mere presence.
        const bool refused = !host.messages().messages().empty() &&
                             host.messages().lastMessage().text == QStringLiteral("本人家族区分の設定が不正です。");
        EXPECT_EQ(refused, !c.saved);
        // A refusal leaves the "1" that withEntry stored, and a save brings "4". This shows that
        // the message was not just displayed while the claim was written anyway.
        EXPECT_EQ(stored(QStringLiteral("保険種類１")), c.saved ? QStringLiteral("4") : QStringLiteral("1"));
    }
}

TEST_P(EntryScreenTest, TheOtherRateKeepsItsFreeRateAndAFixedRateClearsIt)
{
    withEntry(202405, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
        // Pressing the button for another rate is what makes the free rate field usable. The
        // enabled state is checked before a value is put in.
        form.rdoKyufuHoka->click();
        EXPECT_TRUE(form.edtKyufuWariai->ZXEnabled());
        // The rate is set in the claim and then loaded into the field, so that both agree when
        // save is pressed. Otherwise the field's own old content could be the one saved.
        claim->HokaKyufuWariai->SetNumber(6);
        form.edtKyufuWariai->ZXLoadFromClass();
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnSaveClick();
    });
    EXPECT_EQ(stored(QStringLiteral("給付割合区分")), QStringLiteral("5"));
    EXPECT_EQ(stored(QStringLiteral("他給付割合")), QStringLiteral("6"));
    host.run(QStringLiteral("delete from ") + kBasicTable);
    withEntry(202405, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
        // In the second part the claim is stored with rate kind 5 and free rate 6, which proves
        // that opening the form presses the button belonging to the stored kind. Pressing the
        // fixed rate then has a real value to remove.
        EXPECT_TRUE(form.rdoKyufuHoka->isChecked()) << "the stored rate is pressed";
        form.rdoKyufu7->click();
        EXPECT_FALSE(form.edtKyufuWariai->ZXEnabled());
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnSaveClick();
    }, [](TZLRyoyohiSeikyuKanri& c) {
        c.KyufuWariaiKbn->SetNumber(5);
        c.HokaKyufuWariai->SetNumber(6);
    });
    EXPECT_EQ(stored(QStringLiteral("給付割合区分")), QStringLiteral("4"));
    // The cleared rate may be stored as null or as 0. coalesce turns both into "0", so the test
    // does not depend on which one is written.
    EXPECT_EQ(stored(QStringLiteral("coalesce(他給付割合, 0)")), QStringLiteral("0"));
}

TEST_P(EntryScreenTest, TheInsuranceAndPersonKindPressTheirBenefitRate)
{
    // Insurance kind, person kind and the rate button they should press, held as pointers to
    // members because the form exists only later, inside withEntry. In the last pair, "4" with
    // "3", no button is to be pressed, hence the nullptr.
    const struct {
        const char* insurance;
        const char* person;
        QRadioButton* TfrmRyoyohiSeikyuEntry::*button;
    } cases[] = {
        {"2", "2", &TfrmRyoyohiSeikyuEntry::rdoKyufu8}, {"1", "4", &TfrmRyoyohiSeikyuEntry::rdoKyufu9},
        {"1", "3", &TfrmRyoyohiSeikyuEntry::rdoKyufu7}, {"3", "1", &TfrmRyoyohiSeikyuEntry::rdoKyufu10},
        {"4", "5", &TfrmRyoyohiSeikyuEntry::rdoKyufu7}, {"4", "3", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.insurance) + c.person);
        // Only the screen is examined here and the form is never saved, so the seeded claims may
        // pile up in the table without disturbing the result.
        withEntry(202405, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
            choose(*form.rdoHokenSyurui1, QString::fromLatin1(c.insurance));
            choose(*form.rdoHonninKazokuKbn, QString::fromLatin1(c.person));
            for (QRadioButton* rate : {form.rdoKyufu10, form.rdoKyufu9, form.rdoKyufu8, form.rdoKyufu8_9, form.rdoKyufu7,
                                       form.rdoKyufuHoka})
                EXPECT_EQ(rate->isChecked(), c.button != nullptr && rate == form.*c.button) << rate->text().toStdString();
        });
    }
}

TEST_P(EntryScreenTest, TheServiceMonthDecidesTheAddressAndNoteSeven)
{
    // The last month before the change and the first month after it. The boundary of April 2014 is
    // fixed from both sides.
    for (int month : {201403, 201404}) {
        SCOPED_TRACE(month);
        withEntry(month, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
            EXPECT_EQ(form.edtHomonAddress->ZXVisible(), month >= 201404);
            EXPECT_EQ(form.chkTokki7->ZXVisible(), month >= 201404);
            // The tab is found through its page's object name and only then turned into an index,
            // so the test keeps working when tabs are added or reordered.
            const int visitTab = form.pgcMain->indexOf(form.pgcMain->findChild<QWidget*>(QStringLiteral("tsHomon")));
            EXPECT_EQ(form.pgcMain->tabText(visitTab), month >= 201404 ? QStringLiteral("訪問日／訪問住所／訪問開始・終了／死亡状況")
                                                                : QStringLiteral("訪問日／訪問開始・終了／死亡状況"));
        });
    }
}

TEST_P(EntryScreenTest, ANewClaimTakesTheFirstInsuranceRecordWithItsNumberAsEightDigits)
{
    // The record has insurer 3 but carries the insurer number 1234. The claim must take the
    // number, filled up to eight digits as 00001234, and not the insurer's ID.
    storeInsuranceRecord(20, ymd(2024, 1, 1), 3, QStringLiteral("1"), [](TZLIryoHokenJyoho& hoken) {
        hoken.HokensyaNum->SetNumber(1234);
        hoken.KigoBango->SetText(QStringLiteral("記号"));
    });
    // Mode 1, a new claim: nothing is chosen in the action, so whatever the claim holds was filled
    // in while the form opened.
    withEntry(202404, 1, [&](TfrmRyoyohiSeikyuEntry& form) {
        EXPECT_EQ(form.cboIryoHokenJyoho->ItemCount(), 1);
        // The record runs from January 2024 with no end, but the entry shows the part that lies in
        // the service month: 1 to 30 April of Reiwa 6, which is 2024.
        EXPECT_EQ(form.cboIryoHokenJyoho->GetSelText(), QStringLiteral("令06.04.01～令06.04.30 社保"));
        EXPECT_EQ(claim->HokensyaNo->Text(), QStringLiteral("00001234"));
        EXPECT_EQ(claim->IryoHknEventID->Number(), 20);
        EXPECT_EQ(claim->KigoBango->Text(), QStringLiteral("記号"));
        EXPECT_EQ(form.edtHokensyaNum->GetDataText(), QStringLiteral("00001234"));
    });
}

// The recipient is the stored claim's and stays so; the public-expense totals show what
// the statement prints.
TEST_P(EntryScreenTest, AStoredClaimShowsItsRecipientReadOnlyAndItsPublicExpenseTotals)
{
    // The seeded numbers differ from one another (3, 2, 900 and 100), so a field bound to the
    // wrong member would show a wrong value and not one that happens to match.
    withEntry(
        202404, 2,
        [&](TfrmRyoyohiSeikyuEntry& form) {
            EXPECT_EQ(form.btnRiyosyaSel->NameEdit()->text(), QStringLiteral("相川 一　 [0000000042]"));
            EXPECT_TRUE(form.btnRiyosyaSel->ZXReadOnly());
            EXPECT_EQ(form.edtJituNissu_Kohi1->GetDataText(), QStringLiteral("3"));
            EXPECT_EQ(form.edtJituNissu_Kohi2->GetDataText(), QStringLiteral("2"));
            EXPECT_EQ(form.edtFutan_Kohi1->GetDataText(), QStringLiteral("900"));
            EXPECT_EQ(form.edtFutan_Kohi2->GetDataText(), QStringLiteral("100"));
        },
        [](TZLRyoyohiSeikyuKanri& stored) {
            stored.JituNissu_Kohi1->SetNumber(3);
            stored.JituNissu_Kohi2->SetNumber(2);
            stored.Gokei_Kohi1FutanKingaku->SetNumber(900);
            stored.Gokei_Kohi2FutanKingaku->SetNumber(100);
        });
    // The counterpart to the read-only check above: while the claim is still new, the recipient
    // may be chosen.
    withEntry(202404, 1, [&](TfrmRyoyohiSeikyuEntry& form) { EXPECT_FALSE(form.btnRiyosyaSel->ZXReadOnly()); });
}

TEST_P(EntryScreenTest, OnlyThePublicExpensesTheRecipientHoldsAreOffered)
{
    // Both public expenses are put in the master, valid from 2000, so expense 12 is missing from
    // the offered list for one reason only: the recipient has no certificate for it.
    for (int id : {12, 21}) {
        TZLIryoKouhiM kouhi;
        kouhi.KouhiFutanID->SetNumber(id);
        kouhi.TekiyouDate->FrDate()->SetDate(ymd(2000, 1, 1));
        kouhi.HoubetuNo->SetNumber(id);
        kouhi.KouhiRyakuName->SetText(QStringLiteral("公費%1").arg(id));
        ASSERT_TRUE(inTransaction([&] { return kouhi.SaveToDB(); }));
    }
    // The recipient's certificate for expense 21, valid from January 2024 and so covering the
    // service month April.
    TZLIryoRiyosyaKouhi certificate;
    nursingtest::NursingHost::eventKeyOf(*certificate.ZXOpenKey(), 30);
    certificate.KouhiFutanID->SetNumber(21);
    certificate.TekiyoKikan->FrDate()->SetDate(ymd(2024, 1, 1));
    ASSERT_TRUE(inTransaction([&] { return certificate.SaveToDB(); }));
    withEntry(202404, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
        for (TZXComboBoxEdit* combo : {form.cboKohi1, form.cboKohi2}) {
            QStringList offered;
            for (int i = 0; i < combo->ItemCount(); ++i)
                offered << combo->ItemText(i);
            // The list may contain blank items for "no choice". They are taken out so that the
            // comparison covers the real entries only.
            offered.removeAll(QString());
            // 平12 is the year 2000, the start given to the master row above, and the end stays
            // blank because none was set.
            EXPECT_EQ(offered, QStringList{QStringLiteral("21:公費21 ( 平12.01.01～ )")});
        }
        // The second combo offers the same item but has no stored choice. The first must show the
        // one the claim was stored with, identified there by its code and start date.
        EXPECT_EQ(form.cboKohi1->GetSelText(), QStringLiteral("21:公費21 ( 平12.01.01～ )"))
            << "the claim's stored public expense is chosen";
    }, [](TZLRyoyohiSeikyuKanri& c) {
        c.KohiFutanCD1->SetText(QStringLiteral("21"));
        c.KohiStartDate1->SetDate(ymd(2000, 1, 1));
    });
}

TEST_P(EntryScreenTest, ADeferredClaimClaimedAgainStaysDeferredAndAReturnedOneOffersNoDeferral)
{
    // The columns are the stored result, whether the claim was claimed again in a later month, and
    // the expected state of the deferral choice. Result 1 is a deferred claim, 2 a returned one,
    // and 0 stands for no result stored.
    const struct {
        int result;
        bool linked;
        bool enabled;
        bool visible;
    } cases[] = {{1, false, true, true}, {1, true, false, true}, {2, false, true, false}, {0, false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result * 10 + c.linked);
        host.run(QStringLiteral("delete from ") + kBasicTable);
        withEntry(202405, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
            EXPECT_EQ(form.cboMiokuriUmu->ZXEnabled(), c.enabled);
            EXPECT_EQ(form.cboMiokuriUmu->ZXVisible(), c.visible);
            EXPECT_EQ(form.cboMiokuriUmu->GetSelText(), c.result == 1 ? QStringLiteral("請求見送り") : QStringLiteral("通常請求"));
            // The recipient's billing is stored as "2" in all four cases, so its choice appearing
            // for result 1 alone follows from the deferral and not from a value being there.
            EXPECT_EQ(form.cboRiyosyaSeikyuUmu->ZXVisible(), c.result == 1);
        }, [&](TZLRyoyohiSeikyuKanri& claim) {
            // For 0 the member is left unset, which is not the same as storing the number 0. Note
            // that the parameter hides the fixture's member claim. Both are the same object here,
            // since withEntry passes the fixture's claim to fill.
            if (c.result != 0)
                claim.SeikyuKekka->SetNumber(c.result);
            claim.RiyosyaSeikyuUmu->SetText(QStringLiteral("2"));
            // The link names the claim month and number of the later claim. With it the deferral
            // can no longer be changed, so the choice is shown but disabled.
            if (c.linked) {
                claim.SaiSeikyuSaki_SeikyuNentuki->SetDate(monthOf(202406));
                claim.SaiSeikyuSaki_SeikyuNo->SetNumber(1);
            }
        });
    }
}

TEST_P(EntryScreenTest, ADeferralNeedsTheRecipientsBillingAndSavesTheResult)
{
    withEntry(202405, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
        // Item 1 is the deferral. The index is set by code, so the change call on the next line is
        // needed for the form to show the choice of the recipient's billing.
        form.cboMiokuriUmu->SetItemIndex(1);
        form.cboMiokuriUmu->DoZXChange(form.cboMiokuriUmu, nullptr);
        EXPECT_TRUE(form.cboRiyosyaSeikyuUmu->ZXVisible());
        // The first save is tried while the billing is still open. No answer is queued, as the
        // form must stop with its message before it asks anything.
        form.btnSaveClick();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("利用者請求する／しないを設定してください"));
        // Item 1 of the billing choice is stored as "2", as the last check shows. The screen stays
        // open after the refusal, so the same form can be completed and saved.
        form.cboRiyosyaSeikyuUmu->SetItemIndex(1);
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnSaveClick();
    });
    EXPECT_EQ(stored(QStringLiteral("請求結果")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("利用者請求有無")), QStringLiteral("2"));
}

// On a host whose operations hold no nursing project the screen reads no public expense
// or insurance record, but a claim opened and saved as it is keeps its deferral, the
// recipient's billing, its school state and previous provision month and its visit end.
TEST_P(EntryScreenTest, WithoutANursingProjectAClaimSavedUntouchedKeepsItsStates)
{
    // Has to happen before withEntry, as the lists that stay empty without a nursing project are
    // filled while the screen opens.
    project->UnyoTypeID()->SetNumber(11);
    withEntry(
        202405, 2,
        [&](TfrmRyoyohiSeikyuEntry& form) {
            EXPECT_EQ(form.cboMiokuriUmu->GetSelText(), QStringLiteral("請求見送り"));
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            form.btnSaveClick();
            // Makes sure that a save really took place. Otherwise the comparison below would just
            // read back the untouched seed and pass for the wrong reason.
            EXPECT_TRUE(form.ZXIsSaveExec);
        },
        [](TZLRyoyohiSeikyuKanri& stored) {
            stored.SeikyuKekka->SetNumber(1);
            stored.RiyosyaSeikyuUmu->SetText(QStringLiteral("2"));
            stored.GakkouJyokyo->SetText(QStringLiteral("2"));
            stored.GakkouTenKaisu->SetNumber(3);
            stored.PrevJyohoTeikyoSanteiDate->SetDate(ymd(2024, 1, 1));
            stored.HomonSyuryoJyokyo->SetText(QStringLiteral("5"));
            stored.HokaSyuryoNaiyo->SetText(QStringLiteral("転居"));
        });
    // All seven members given above are compared. Empty lists on the screen must not be written
    // back as empty values over what was stored.
    const auto fresh = reloaded();
    EXPECT_EQ(fresh->SeikyuKekka->Number(), 1);
    EXPECT_EQ(fresh->RiyosyaSeikyuUmu->Text(), QStringLiteral("2"));
    EXPECT_EQ(fresh->GakkouJyokyo->Text(), QStringLiteral("2"));
    EXPECT_EQ(fresh->GakkouTenKaisu->Number(), 3);
    EXPECT_EQ(fresh->PrevJyohoTeikyoSanteiDate->Date(), ymd(2024, 1, 1));
    EXPECT_EQ(fresh->HomonSyuryoJyokyo->Text(), QStringLiteral("5"));
    EXPECT_EQ(fresh->HokaSyuryoNaiyo->Text(), QStringLiteral("転居"));
}

TEST_P(EntryScreenTest, ADoubleClickTogglesADayForEveryVisitKindAndClearOnAnEmptyDayDoesNothing)
{
    // The claim is stored in the older mode, "1", in which one pressed kind applies to the day
    // that is double-clicked. The standard mode, with several marks a day, has its own test.
    withEntry(202404, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
        for (const nursingclaims::VisitKind& kind : nursingclaims::visitKinds()) {
            SCOPED_TRACE(kind.Code.toStdString());
            // One round per kind: the first double click sets the kind, seen both as the mark on
            // the calendar and as the code in the claim, and the second with the same kind takes
            // it away. The count of 0 at the end means that each round starts from an empty month.
            form.PressVisitKind(kind.Code);
            form.calHoumonDateDblClick(10);
            EXPECT_EQ(form.DayMark(10), kind.Mark);
            EXPECT_EQ(claim->FindHoumonDate(ymd(2024, 4, 10))->HoumonKbn->Text(), kind.Code);
            form.calHoumonDateDblClick(10);
            EXPECT_EQ(form.DayMark(10), QString());
            EXPECT_EQ(visitDays(*claim), 0);
        }
        // Two different kinds on the same day: the second replaces the first and does not toggle
        // the day off, so exactly one visit day remains.
        form.PressVisitKind(QStringLiteral("4"));
        form.calHoumonDateDblClick(3);
        form.PressVisitKind(QStringLiteral("2"));
        form.calHoumonDateDblClick(3);
        EXPECT_EQ(form.DayMark(3), QStringLiteral("△")) << "another kind replaces the day's";
        EXPECT_EQ(visitDays(*claim), 1);
        // Resets the changed state to have a starting point. The double clicks so far have set it,
        // and the two checks that follow depend on it being clear.
        form.ZXChangedClear();
        // An empty code presses the clear button. On the empty day 4 it must leave the claim
        // unchanged, and on day 3, which still has a kind, it must remove it and mark the screen
        // as changed.
        form.PressVisitKind(QString());
        form.calHoumonDateDblClick(4);
        EXPECT_FALSE(form.ZXChanged()) << "clearing an empty day changes nothing";
        form.calHoumonDateDblClick(3);
        EXPECT_EQ(visitDays(*claim), 0);
        EXPECT_TRUE(form.ZXChanged());
        form.PressVisitKind(QStringLiteral("1"));
        // Day 30 is the last day of April, so the pictures below show a mark at the end of the
        // month.
        form.calHoumonDateDblClick(30);
        QDir().mkpath(kShots);
        // Goes from the last tab to the first, so the form ends on its first tab. Each picture is
        // named after the page's object name and keeps its name when the order changes.
        for (int tab = form.pgcMain->count() - 1; tab >= 0; --tab) {
            form.pgcMain->setCurrentIndex(tab);
            EXPECT_TRUE(form.grab().save(kShots + QStringLiteral("/entry-") + form.pgcMain->widget(tab)->objectName() +
                                         QStringLiteral(".png")));
        }
    }, [](TZLRyoyohiSeikyuKanri& stored) { stored.HomonDateSetKbn->SetText(QStringLiteral("1")); });
    // The standard marks 7 and 8 (same building, same-day emergency) from April 2020.
    for (int mark = 1; mark <= 8; ++mark) {
        // In March 2020 only marks 1 to 6 are offered, so the comparison mark < 7 gives false for
        // 7 and 8. One month later all eight are.
        EXPECT_EQ(nursingclaims::markOffered(mark, 202003), mark < 7) << mark;
        EXPECT_TRUE(nursingclaims::markOffered(mark, 202004)) << mark;
    }
}

TEST_P(EntryScreenTest, ASaveFailingAtAnyStatementLeavesTheStoredClaimAsItWas)
{
    withEntry(202405, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
        // Gives the save something to write in several tables: a visit day, a detail line and a
        // changed remark on the claim itself. With the remark alone, a save that is not atomic
        // across the tables could go unnoticed.
        nursingclaims::toggleVisitDay(*claim, ymd(2024, 5, 2), QStringLiteral("1"));
        auto* line = static_cast<TZLRyoyohiMeisai*>(claim->RyoyohiMeisaiList->ZXAdd());
        line->ServiceSyuruiCD->SetText(QStringLiteral("99"));
        line->Kingaku->SetNumber(5550);
        claim->Gokei_Biko->SetText(QStringLiteral("変更"));
        // The remark was changed in the claim and not typed, so the field must be loaded again.
        // Otherwise it would still hold the old text when the form saves.
        form.txtBiko->ZXLoadFromClass();
        // Same procedure as saveAtomically, written out because this test also needs the number of
        // failed runs.
        const int failures = db::testing::expectAtomic(host.database(), [&] {
            form.ZXIsSaveExec = false;
            host.messages().clear();
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            form.btnSaveClick();
            return form.ZXIsSaveExec;
        });
        // More than three statements were made to fail in turn, so the failures reached beyond the
        // first statements of the save.
        EXPECT_GT(failures, 3);
    });
    EXPECT_EQ(stored(QStringLiteral("合計備考")), QStringLiteral("変更"));
    EXPECT_EQ(rows(kLineTable), 1);
}

TEST_P(EntryScreenTest, TheDetailGridNamesEachLineByTheMastersItemOfTheServiceMonth)
{
    // The line keeps a name of its own; the grid shows the master's name of the item in
    // April, and nothing for an item the master ended in March.
    addService("1111", "基本療養費", 20080401, 0);
    // Valid until 31 March 2024, one day before the service month begins, so the item exists in
    // the master but not for this claim.
    addService("2222", "旧加算", 20080401, 20240331);
    withEntry(
        202404, 2,
        [&](TfrmRyoyohiSeikyuEntry& form) {
            // Both lines stay in the grid. An item that has ended loses only its name there and
            // not its row. Cells takes the column first, and the lines start at row 1.
            ASSERT_EQ(form.sdgMeisaiList->RowObjectCount(), 2);
            EXPECT_EQ(form.sdgMeisaiList->Grid().Cells(1, 1), QStringLiteral("基本療養費"));
            EXPECT_EQ(form.sdgMeisaiList->Grid().Cells(1, 2), QString());
        },
        [](TZLRyoyohiSeikyuKanri& stored) {
            for (const char* item : {"1111", "2222"}) {
                // ZXAdd returns the list's general element type, so the new line is cast before
                // its members are set. The line is given a name of its own that must not appear in
                // the grid.
                auto& line = *zx::zx_cast<TZLRyoyohiMeisai>(stored.RyoyohiMeisaiList->ZXAdd());
                line.ServiceSyuruiCD->SetText(QStringLiteral("99"));
                line.ServiceKomokuCD->SetText(QString::fromLatin1(item));
                line.ServiceName->SetText(QStringLiteral("明細の名"));
                line.Kingaku->SetNumber(5550);
            }
        });
}

TEST_P(EntryScreenTest, TheDetailDialogOffersTheMonthsItemsAndComputesTheAmountAndShares)
{
    const struct {
        const char* item;
        const char* name;
        int from, to;
    } services[] = {{"1111", "基本療養費", 20080401, 0}, {"2222", "旧加算", 20080401, 20240331}};
    for (const auto& s : services)
        addService(s.item, s.name, s.from, s.to);
    // Stands in for the claim the line belongs to. It supplies the service month that decides
    // which items are offered, and a public expense in the first place only, which decides where
    // the share goes.
    TZLRyoyohiSeikyuKanri owner;
    owner.TaisyoNentuki->SetDate(monthOf(202404));
    owner.KohiFutanCD1->SetText(QStringLiteral("12"));
    TZLRyoyohiMeisai line;
    TZXShowParam param;
    // The dialog gets the first day of the service month as text and the owning claim as an
    // object. Both must outlive the dialog, so they are declared before it.
    param.ParamStrings = QStringList{QStringLiteral("2024/04/01")};
    param.ParamObjects = {&owner};
    TfrmRyoyohiMeisaientry dialog;
    dialog.ZXTarget = &line;
    dialog.ZXShowParam = &param;
    modal.queueAction([&](ui::Form&) {
        QStringList offered = dialog.OfferedItems();
        offered.removeAll(QString());
        EXPECT_EQ(offered, QStringList{QStringLiteral("99･1111 基本療養費")}) << "the item ended in March is not offered";
        // Picks the last item that is not blank. As the check above shows, there is just one, so
        // this finds it wherever the blank entry stands.
        for (int i = 0; i < dialog.cboService->ItemCount(); ++i)
            if (!dialog.cboService->ItemText(i).isEmpty())
                dialog.cboService->SetItemIndex(i);
        // The index was set by code, so the handler is called directly. It brings the item's code
        // and its price of 5550 into the line.
        dialog.cboServiceZXChange();
        // 3 days at 5550 give 16650. The number is put in the line, shown in the field and then
        // used by Recompute.
        line.Nissu->SetNumber(3);
        dialog.edtNissu->ZXLoadFromClass();
        dialog.Recompute();
        EXPECT_EQ(dialog.edtKingaku->GetDataText(), QStringLiteral("16650"));
        dialog.setModalResult(ui::mrCancel);
    });
    dialog.showModal();
    // These checks run after a cancel and still find the values, because the dialog works directly
    // on the line it was given.
    EXPECT_EQ(line.ServiceKomokuCD->Text(), QStringLiteral("1111"));
    EXPECT_EQ(line.Tanka->Number(), 5550);
    EXPECT_EQ(line.Kingaku->Number(), 16650);
    // Only the first public expense is set in the owning claim. It carries the whole 16650, and
    // the second share stays null and does not become 0.
    EXPECT_EQ(line.KohiFutanKingaku1->Number(), 16650);
    EXPECT_TRUE(line.KohiFutanKingaku2->IsNull());
}

// The detail line's codes take digits up to their length, its amounts seven digits and
// no sign: input beyond that is refused as typed.
TEST_P(EntryScreenTest, TheDetailDialogRefusesCodesAndAmountsBeyondTheirDigits)
{
    // The dialog is neither given a target nor shown. Its fields and their limits exist as soon as
    // it is built, which is all this test needs.
    TfrmRyoyohiMeisaientry dialog;
    // Each refused input goes beyond a limit by one step: a third or fifth digit, a letter, an
    // eighth digit or a sign. The expected text is then empty and not a shortened one, so "991"
    // does not become "99".
    const struct {
        TZXCustomTextEdit* edit;
        const char* typed;
        const char* kept;
    } cases[] = {
        {dialog.edtServiceSyuruiCode, "99", "99"},   {dialog.edtServiceSyuruiCode, "991", ""},
        {dialog.edtServiceSyuruiCode, "9A", ""},     {dialog.edtServiceKomokuCode, "1010", "1010"},
        {dialog.edtServiceKomokuCode, "10101", ""},  {dialog.edtTanka, "1234567", "1234567"},
        {dialog.edtTanka, "12345678", ""},           {dialog.edtTanka, "-5550", ""},
        {dialog.edtNissu, "12345678", ""},           {dialog.edtKingaku, "12345678", ""},
        {dialog.edtKohiFutan1, "12345678", ""},      {dialog.edtKohiFutan2, "-1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Inner() gives a general widget, so the cast is checked before the field is used.
        auto* line = qobject_cast<QLineEdit*>(c.edit->Inner());
        ASSERT_NE(line, nullptr);
        line->clear();
        // Inserts the text in one go into an empty field. insert() validates the result and leaves
        // the field as it was when that is not acceptable, which here means empty.
        line->insert(QString::fromLatin1(c.typed));
        EXPECT_EQ(line->text(), QString::fromLatin1(c.kept)) << c.edit->objectName().toStdString();
    }
}

TEST_P(EntryScreenTest, TheAddingDialogRefusesAClaimChosenTwice)
{
    TZLRyoyohiSeikyuKanri earlier;
    // A deferred claim: claimed in April for March, with result 1. The dialog opened for claim
    // month May offers it for claiming again.
    keyOf(earlier, 202404, kOffice, nursingtest::kRecipient, 202403);
    earlier.SeikyuKbn->SetNumber(1);
    earlier.SeikyuKekka->SetNumber(1);
    ASSERT_TRUE(inTransaction([&] { return earlier.SaveToDB(); }));
    TZLRyoyohiSeikyuKanriView chosen;
    // The claim month being worked on, later than the month of the earlier claim, and the same
    // office. The list held by this object receives the chosen claims.
    chosen.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(202405));
    chosen.CJigyosyoID->SetNumber(kOffice);
    TZXShowParam param;
    TfrmAddMeisaisyo dialog;
    dialog.ZXTarget = &chosen;
    dialog.ZXShowParam = &param;
    modal.queueAction([&](ui::Form&) {
        ASSERT_EQ(dialog.sdgMonthList->RowObjectCount(), 1);
        // Rows count from 1. Showing the month fills the second list with the claims of that
        // month.
        dialog.ShowMonth(1);
        ASSERT_EQ(dialog.sdgMeisaiList->RowObjectCount(), 1);
        dialog.sdgMeisaiList->SelectRow(1, true);
        dialog.btnAddClick();
        EXPECT_EQ(chosen.RyoyohiSeikyuKanriList->Count(), 1);
        EXPECT_EQ(dialog.sdgMeisaiList->RowObjectCount(), 0) << "a chosen claim leaves the month's list";
        // The claim has left the list, so nothing is selected any more. The second click must end
        // in the message and leave the chosen list at one claim.
        dialog.btnAddClick();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("明細書を選択してください"));
        EXPECT_EQ(chosen.RyoyohiSeikyuKanriList->Count(), 1);
        QDir().mkpath(kShots);
        EXPECT_TRUE(dialog.grab().save(kShots + QStringLiteral("/adding-dialog.png")));
        // Saving is what ends the dialog in this test, and no modal result is set by hand. It also
        // writes the answer that is checked below into the parameter.
        dialog.btnSaveClick();
    });
    dialog.showModal();
    // Read after the dialog has closed. The test never touches the box, so the "2" shows how it
    // stood from the start.
    EXPECT_EQ(param.ParamStrings2, QStringList{QStringLiteral("2")}) << "re-import is ticked at start";
}

TEST_P(EntryScreenTest, TheAddingDialogHidesOnlyTheChosenClaimItselfAndRefusesAnotherOfTheSameInsurance)
{
    // Two claims of March under the same insurance record: choosing the first hides it
    // alone; the second stays listed, and adding it is refused as the same claim.
    for (const int number : {1, 2}) {
        // The two claims agree in all but their number. Neither gets an insurance record, so they
        // count as being under the same insurance.
        TZLRyoyohiSeikyuKanri earlier;
        keyOf(earlier, 202404, kOffice, nursingtest::kRecipient, 202403);
        earlier.SeikyuNo->SetNumber(number);
        earlier.SeikyuKbn->SetNumber(1);
        earlier.SeikyuKekka->SetNumber(1);
        ASSERT_TRUE(inTransaction([&] { return earlier.SaveToDB(); }));
    }
    TZLRyoyohiSeikyuKanriView chosen;
    chosen.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(202405));
    chosen.CJigyosyoID->SetNumber(kOffice);
    TZXShowParam param;
    TfrmAddMeisaisyo dialog;
    dialog.ZXTarget = &chosen;
    dialog.ZXShowParam = &param;
    modal.queueAction([&](ui::Form&) {
        dialog.ShowMonth(1);
        ASSERT_EQ(dialog.sdgMeisaiList->RowObjectCount(), 2);
        dialog.sdgMeisaiList->SelectRow(1, true);
        dialog.btnAddClick();
        ASSERT_EQ(chosen.RyoyohiSeikyuKanriList->Count(), 1);
        // The number is noted because the test does not assume which of the two claims is listed
        // first. The remaining one is then recognised by having a different number.
        const qint64 first = chosen.Seikyu(0)->SeikyuNo->Number();
        ASSERT_EQ(dialog.sdgMeisaiList->RowObjectCount(), 1) << "only the chosen claim leaves the month's list";
        const auto* other = zx::zx_cast<TZLRyoyohiSeikyuKanri>(dialog.sdgMeisaiList->GetRowObject(1));
        ASSERT_NE(other, nullptr);
        EXPECT_NE(other->SeikyuNo->Number(), first);
        // Selects the remaining claim explicitly, so the click below reaches the comparison with
        // the chosen claims and does not stop at the message for an empty selection.
        dialog.sdgMeisaiList->SetZXSelClass(0, dialog.sdgMeisaiList->GetRowObject(1));
        dialog.btnAddClick();
        // The refusal comes from the matching insurance, as the numbers differ. The count of 1
        // after it shows that nothing was added alongside the message.
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("選択された明細書はすでに追加されています"));
        EXPECT_EQ(chosen.RyoyohiSeikyuKanriList->Count(), 1);
        dialog.setModalResult(ui::mrCancel);
    });
    dialog.showModal();
}

TEST_P(EntryScreenTest, TheAddingDialogOpensTheSelectedEarlierClaimWholeInTheEntryAndKeepsTheMovedClaimSelected)
{
    // Two earlier claims of March; the list of the month reads only some members of a
    // claim, so the special remarks show that the entry got the claim loaded whole.
    for (const int number : {1, 2}) {
        TZLRyoyohiSeikyuKanri earlier;
        keyOf(earlier, 202404, kOffice, nursingtest::kRecipient, 202403);
        earlier.SeikyuNo->SetNumber(number);
        earlier.SeikyuKbn->SetNumber(1);
        earlier.SeikyuKekka->SetNumber(1);
        earlier.TokkiJiko->SetText(QStringLiteral("特記%1").arg(number));
        earlier.IryoHknEventID->SetNumber(number);  // two insurances: both may be chosen
        ASSERT_TRUE(inTransaction([&] { return earlier.SaveToDB(); }));
    }
    TZLRyoyohiSeikyuKanriView chosen;
    chosen.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(202405));
    chosen.CJigyosyoID->SetNumber(kOffice);
    TZXShowParam param;
    TfrmAddMeisaisyo dialog;
    dialog.ZXTarget = &chosen;
    dialog.ZXShowParam = &param;
    modal.queueAction([&](ui::Form&) {
        ASSERT_NE(dialog.btnMeisaiOpen, nullptr);
        EXPECT_EQ(dialog.btnMeisaiOpen->text(), QStringLiteral("療養費明細書を表示"));
        dialog.ShowMonth(1);
        ASSERT_EQ(dialog.sdgMeisaiList->RowObjectCount(), 2);
        // Takes the second row, so that a button which simply opened the first claim would be
        // noticed by the number and the remark.
        dialog.sdgMeisaiList->SetZXSelClass(0, dialog.sdgMeisaiList->GetRowObject(2));
        const auto* selected = zx::zx_cast<TZLRyoyohiSeikyuKanri>(dialog.sdgMeisaiList->GetZXSelClass());
        ASSERT_NE(selected, nullptr);
        const qint64 number = selected->SeikyuNo->Number();
        QString shownClass;
        QString shownCard;
        int shownMode = -1;
        // Queued from within the running action: it serves the form that the click below opens.
        // What it sees is kept in variables outside, as the entry is gone when the checks run.
        modal.queueAction([&](ui::Form& entry) {
            shownClass = QString::fromLatin1(entry.metaObject()->className());
            if (auto* form = qobject_cast<TfrmRyoyohiSeikyuEntry*>(&entry)) {
                // -1 tells a form without a parameter from one opened in a wrong mode.
                shownMode = form->ZXShowParam != nullptr ? form->ZXShowParam->ShowMode : -1;
                if (const auto* shown = zx::zx_cast<TZLRyoyohiSeikyuKanri>(form->ZXTarget))
                    shownCard = shown->TokkiJiko->Text();
            }
            // Stands outside the type check, so whatever form was opened is closed and the click
            // returns.
            entry.setModalResult(ui::mrCancel);
        });
        // Returns only after the entry has been closed by the action above, so the three values
        // can be checked directly afterwards.
        dialog.btnMeisaiOpen->click();
        EXPECT_EQ(shownClass, QStringLiteral("TfrmRyoyohiSeikyuEntry"));
        EXPECT_EQ(shownMode, 2) << "the claim opens for update";
        EXPECT_EQ(shownCard, QStringLiteral("特記%1").arg(number)) << "the claim is reloaded whole";

        // Both claims chosen: the one added last is the one selected.
        dialog.sdgMeisaiList->CheckAll(5);
        dialog.btnAddClick();
        ASSERT_EQ(chosen.RyoyohiSeikyuKanriList->Count(), 2);
        // Items() counts from 0, so index 1 is the second and last claim added. The rows of the
        // grid count from 1, so GetRowObject(1) below is the first one.
        EXPECT_EQ(dialog.sdgSelMeisaiList->GetZXSelClass(), chosen.RyoyohiSeikyuKanriList->Items(1));
        // The first taken back is selected again in the month's list.
        dialog.sdgSelMeisaiList->SetZXSelClass(0, dialog.sdgSelMeisaiList->GetRowObject(1));
        // The number is read before the removal, since the claim leaves this list with the click
        // and has to be recognised again in the other one.
        const qint64 back = zx::zx_cast<TZLRyoyohiSeikyuKanri>(dialog.sdgSelMeisaiList->GetZXSelClass())->SeikyuNo->Number();
        dialog.btnDeleteClick();
        ASSERT_EQ(chosen.RyoyohiSeikyuKanriList->Count(), 1);
        const auto* again = zx::zx_cast<TZLRyoyohiSeikyuKanri>(dialog.sdgMeisaiList->GetZXSelClass());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->SeikyuNo->Number(), back);
        dialog.setModalResult(ui::mrCancel);
    });
    dialog.showModal();
}

// The instruction periods: each of the eight ranges shows its stored dates and saves
// the dates chosen on its calendars into its own fields.
TEST_P(EntryScreenTest, TheInstructionPeriodsLoadAndSaveEachRangeIntoItsOwnFields)
{
    using Edit = TZXWarekiRangeEdit* TfrmRyoyohiSeikyuEntry::*;
    using Field = TZXDateRange* const TZLRyoyohiSeikyuKanri::*;
    // Pairs each field on the screen with the member it belongs to. All eight are seeded, changed
    // and checked through this one table, so a new range needs one line here.
    const struct {
        Edit edit;
        Field field;
    } ranges[] = {
        {&TfrmRyoyohiSeikyuEntry::edtSijikikan1, &TZLRyoyohiSeikyuKanri::SijiKikan1},
        {&TfrmRyoyohiSeikyuEntry::edtSijikikan2, &TZLRyoyohiSeikyuKanri::SijiKikan2},
        {&TfrmRyoyohiSeikyuEntry::edtTokubetuSiji1, &TZLRyoyohiSeikyuKanri::TokubetuSijiKikan1},
        {&TfrmRyoyohiSeikyuEntry::edtTokubetuSiji2, &TZLRyoyohiSeikyuKanri::TokubetuSijiKikan2},
        {&TfrmRyoyohiSeikyuEntry::edtSeisinSijikikan1, &TZLRyoyohiSeikyuKanri::SeisinSijiKikan1},
        {&TfrmRyoyohiSeikyuEntry::edtSeisinSijikikan2, &TZLRyoyohiSeikyuKanri::SeisinSijiKikan2},
        {&TfrmRyoyohiSeikyuEntry::edtSeisinTokubetuSiji1, &TZLRyoyohiSeikyuKanri::SeisinTokubetuSijiKikan1},
        {&TfrmRyoyohiSeikyuEntry::edtSeisinTokubetuSiji2, &TZLRyoyohiSeikyuKanri::SeisinTokubetuSijiKikan2},
    };
    // Also shifts the dates: range 0 is stored as 1 to 11 May, range 7 as 8 to 18 May. As no two
    // ranges share a date, two fields bound the wrong way round cannot pass.
    const int count = static_cast<int>(std::size(ranges));
    withEntry(
        202405, 2,
        [&](TfrmRyoyohiSeikyuEntry& form) {
            for (int index = 0; index < count; ++index) {
                SCOPED_TRACE(index);
                TZXWarekiRangeEdit& edit = *(form.*ranges[index].edit);
                rtl::TDateTime from = 0, to = 0;
                ASSERT_TRUE(edit.FromEdit()->PartsToDate(from));
                ASSERT_TRUE(edit.ToEdit()->PartsToDate(to));
                EXPECT_EQ(from, ymd(2024, 5, 1 + index));
                EXPECT_EQ(to, ymd(2024, 5, 11 + index));
                // The new start lies before the stored one and the new end after it. The range
                // therefore stays in the right order between the two calls.
                edit.FromEdit()->CalendarSelect(ymd(2024, 4, 1 + index));
                edit.ToEdit()->CalendarSelect(ymd(2024, 6, 1 + index));
            }
            // One save after all eight changes, so a range that overwrites its neighbour's member
            // is seen as well.
            saveAtomically(form);
        },
        [&](TZLRyoyohiSeikyuKanri& stored) {
            for (int index = 0; index < count; ++index) {
                (stored.*ranges[index].field)->FrDate()->SetDate(ymd(2024, 5, 1 + index));
                (stored.*ranges[index].field)->ToDate()->SetDate(ymd(2024, 5, 11 + index));
            }
        });
    const auto fresh = reloaded();
    for (int index = 0; index < count; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ((fresh.get()->*ranges[index].field)->FrDate()->Date(), ymd(2024, 4, 1 + index));
        EXPECT_EQ((fresh.get()->*ranges[index].field)->ToDate()->Date(), ymd(2024, 6, 1 + index));
    }
}

TEST_P(EntryScreenTest, ThePsychiatricInstructionGroupsShowFromApril2014)
{
    for (int month : {201403, 201404}) {
        SCOPED_TRACE(month);
        withEntry(month, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
            // isHidden() is asked and not isVisible(), because a widget on a tab that is not in
            // front counts as not visible even when it was never hidden.
            EXPECT_EQ(!form.grpSeisinSijikikan->isHidden(), month >= 201404);
            EXPECT_EQ(!form.grpSeisinTokubetuSiji->isHidden(), month >= 201404);
        });
    }
}

// The physician tab: names, the report date and the provision texts saved as typed.
TEST_P(EntryScreenTest, ThePhysicianTabLoadsAndSavesItsTextsAndReportDate)
{
    withEntry(
        202405, 2,
        [&](TfrmRyoyohiSeikyuEntry& form) {
            // Two of the names start with an old text and the other three start empty, so both
            // replacing a text and entering a first one are covered.
            EXPECT_EQ(form.txtIryokikanName->Edit()->text(), QStringLiteral("旧病院"));
            EXPECT_EQ(form.txtSyujiiName->Edit()->text(), QStringLiteral("旧医師"));
            rtl::TDateTime reported = 0;
            ASSERT_TRUE(form.edtTyokkinHokokuDate->PartsToDate(reported));
            EXPECT_EQ(reported, ymd(2024, 4, 20));
            typeInto(*form.txtIryokikanName, QStringLiteral("山田病院"));
            typeInto(*form.txtSyujiiName, QStringLiteral("山田 太郎"));
            typeInto(*form.txtTeisyutuSakiName, QStringLiteral("福岡市"));
            typeInto(*form.edtJyohoTeikyoSakiGakkouName, QStringLiteral("第一小学校"));
            typeInto(*form.edtJyohoTeikyoSakiIryoKikanName, QStringLiteral("中央診療所"));
            // The date is chosen through the calendar call and not typed, so the parts of the
            // era-date field are filled together.
            form.edtTyokkinHokokuDate->CalendarSelect(ymd(2024, 5, 14));
            saveAtomically(form);
        },
        [](TZLRyoyohiSeikyuKanri& stored) {
            stored.IryoKikanName->SetText(QStringLiteral("旧病院"));
            stored.SyujiiName->SetText(QStringLiteral("旧医師"));
            stored.SyujiiTyokkinHokokuDate->SetDate(ymd(2024, 4, 20));
        });
    const auto fresh = reloaded();
    EXPECT_EQ(fresh->IryoKikanName->Text(), QStringLiteral("山田病院"));
    EXPECT_EQ(fresh->SyujiiName->Text(), QStringLiteral("山田 太郎"));
    EXPECT_EQ(fresh->JyohoTeikyoSityosonName->Text(), QStringLiteral("福岡市"));
    EXPECT_EQ(fresh->JyohoTeikyoSakiGakkouName->Text(), QStringLiteral("第一小学校"));
    EXPECT_EQ(fresh->JyohoTeikyoSakiIryoKikanName->Text(), QStringLiteral("中央診療所"));
    EXPECT_EQ(fresh->SyujiiTyokkinHokokuDate->Date(), ymd(2024, 5, 14));
}

TEST_P(EntryScreenTest, TheProvisionFieldsFollowTheServiceMonth)
{
    // Each change is tested from both sides. From April 2018 the names of school and medical
    // institution replace the summary, and from April 2020 the school state and the previous
    // provision month are added.
    const struct {
        int month;
        bool schools, summary, school;
    } cases[] = {{201803, false, true, false}, {201804, true, false, false}, {202003, true, false, false},
                 {202004, true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        withEntry(c.month, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
            EXPECT_EQ(form.edtJyohoTeikyoSakiGakkouName->ZXVisible(), c.schools);
            EXPECT_EQ(form.edtJyohoTeikyoSakiIryoKikanName->ZXVisible(), c.schools);
            EXPECT_EQ(form.txtTeikyoGaiyo->ZXVisible(), c.summary);
            EXPECT_EQ(!form.grpGakkouJyokyo->isHidden(), c.school);
            EXPECT_EQ(!form.chkPrevJyohoTeikyoSanteiDate->isHidden(), c.school);
        });
    }
}

// The school state: the count belongs to a change of school only; the previous
// provision month is kept only while its box is ticked.
TEST_P(EntryScreenTest, TheSchoolStateAndThePreviousProvisionMonthAreSavedAsChosen)
{
    // Each case starts from a stored change of school with count 3 and a previous month. The first
    // button stores an empty text and not "0", and only the third may keep the count.
    const struct {
        QRadioButton* TfrmRyoyohiSeikyuEntry::*button;
        bool keepPrevious;
        const char* state;
        int count;  // 0: no count stored
    } cases[] = {
        {&TfrmRyoyohiSeikyuEntry::rdoGakkouJyokyo0, true, "", 0},
        {&TfrmRyoyohiSeikyuEntry::rdoGakkouJyokyo1, false, "1", 0},
        {&TfrmRyoyohiSeikyuEntry::rdoGakkouJyokyo2, true, "2", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        host.run(QStringLiteral("delete from ") + kBasicTable);
        withEntry(
            202405, 2,
            [&](TfrmRyoyohiSeikyuEntry& form) {
                EXPECT_TRUE(form.rdoGakkouJyokyo2->isChecked());
                EXPECT_TRUE(form.txtGakkouTenKaisu->ZXEnabled());
                EXPECT_TRUE(form.chkPrevJyohoTeikyoSanteiDate->isChecked());
                EXPECT_TRUE(form.slmPrevJyohoTeikyoSanteiDate->ZXEnabled());
                // In the third case the button is already pressed, so the click must leave state
                // and count as they are.
                QTest::mouseClick(form.*c.button, Qt::LeftButton);
                // Compares the member pointed to with the third button: the count is usable for
                // that one and disabled for the others.
                EXPECT_EQ(form.txtGakkouTenKaisu->ZXEnabled(), form.*c.button == form.rdoGakkouJyokyo2);
                if (!c.keepPrevious) {
                    QTest::mouseClick(form.chkPrevJyohoTeikyoSanteiDate, Qt::LeftButton);
                    EXPECT_FALSE(form.slmPrevJyohoTeikyoSanteiDate->ZXEnabled());
                }
                saveAtomically(form);
            },
            [](TZLRyoyohiSeikyuKanri& stored) {
                stored.GakkouJyokyo->SetText(QStringLiteral("2"));
                stored.GakkouTenKaisu->SetNumber(3);
                stored.PrevJyohoTeikyoSanteiDate->SetDate(ymd(2024, 3, 1));
            });
        const auto fresh = reloaded();
        EXPECT_EQ(fresh->GakkouJyokyo->Text(), QString::fromLatin1(c.state));
        // A count that does not belong to the chosen state must be stored as null, although the
        // claim was seeded with 3.
        EXPECT_EQ(fresh->GakkouTenKaisu->IsNull(), c.count == 0);
        if (c.count != 0) {
            EXPECT_EQ(fresh->GakkouTenKaisu->Number(), c.count);
        }
        EXPECT_EQ(fresh->PrevJyohoTeikyoSanteiDate->IsNull(), !c.keepPrevious);
        if (c.keepPrevious) {
            // Only the year and month are compared, since the field holds a month.
            EXPECT_EQ(fresh->PrevJyohoTeikyoSanteiDate->AsYYYYMM(), 202403);
        }
    }
}

// The main-disease tab: the three diseases, the note, the designated-disease answer,
// the state of mind and body, and the designated diseases ticked from April 2018.
TEST_P(EntryScreenTest, TheMainDiseaseTabLoadsAndSavesItsDiseasesAnswerAndDesignatedDiseases)
{
    withEntry(
        202405, 2,
        [&](TfrmRyoyohiSeikyuEntry& form) {
            EXPECT_EQ(form.txtSyusyobyo1->Edit()->text(), QStringLiteral("旧一"));
            EXPECT_EQ(form.txtSyusyobyo3->Edit()->text(), QStringLiteral("旧三"));
            // For this month the stored code is the item's index plus 2: "3" shows the second
            // answer here, and choosing index 2 below is stored as "4".
            EXPECT_EQ(form.rdoKijyuKokujiUmu->GetSelText(), QStringLiteral("別表８"));
            ASSERT_EQ(form.clbGaitoSippeiCodeList->ItemCount(), 39);
            EXPECT_EQ(form.clbGaitoSippeiCodeList->ItemText(0), QStringLiteral("【別表7】 01:末期の悪性腫瘍"));
            EXPECT_FALSE(form.clbGaitoSippeiCodeList->Checked(0));
            // The stored code "02" is the second item, so index 1 is ticked and index 0 is not.
            EXPECT_TRUE(form.clbGaitoSippeiCodeList->Checked(1));
            typeInto(*form.txtSyusyobyo1, QStringLiteral("脳梗塞"));
            typeInto(*form.txtSyusyobyo2, QStringLiteral("高血圧症"));
            typeInto(*form.txtSyusyobyo3, QStringLiteral("糖尿病"));
            typeInto(*form.txtSyusyobyoNaiyo, QStringLiteral("右片麻痺"));
            typeInto(*form.txtSinsinJyotai, QStringLiteral("寝たきり"));
            form.rdoKijyuKokujiUmu->SetItemIndex(2);
            form.rdoKijyuKokujiUmu->DoZXChange(form.rdoKijyuKokujiUmu, form.rdoKijyuKokujiUmu->GetData());
            // Each call toggles a box: 0 is ticked, 1, which was ticked, is cleared, and 4 is
            // ticked. From the stored {"02"} this makes {"01", "05"}, so adding and removing are
            // tested together.
            form.clbGaitoSippeiCodeList->ClickCheck(0);
            form.clbGaitoSippeiCodeList->ClickCheck(1);
            form.clbGaitoSippeiCodeList->ClickCheck(4);
            saveAtomically(form);
        },
        [](TZLRyoyohiSeikyuKanri& stored) {
            stored.Syusyobyo1->SetText(QStringLiteral("旧一"));
            stored.Syusyobyo3->SetText(QStringLiteral("旧三"));
            stored.KijyunKokujiSippeiUmu->SetText(QStringLiteral("3"));
            stored.GaitoSippeiCodeList->SetStrings({QStringLiteral("02")});
        });
    const auto fresh = reloaded();
    EXPECT_EQ(fresh->Syusyobyo1->Text(), QStringLiteral("脳梗塞"));
    EXPECT_EQ(fresh->Syusyobyo2->Text(), QStringLiteral("高血圧症"));
    EXPECT_EQ(fresh->Syusyobyo3->Text(), QStringLiteral("糖尿病"));
    EXPECT_EQ(fresh->SyusyobyoNaiyo->Text(), QStringLiteral("右片麻痺"));
    EXPECT_EQ(fresh->SinsinJyotai->Text(), QStringLiteral("寝たきり"));
    EXPECT_EQ(fresh->KijyunKokujiSippeiUmu->Text(), QStringLiteral("4"));
    EXPECT_EQ(fresh->GaitoSippeiCodeList->Strings(), (QStringList{QStringLiteral("01"), QStringLiteral("05")}));
}

TEST_P(EntryScreenTest, TheMainDiseaseTabOffersWhatTheServiceMonthAsks)
{
    // The months stand at the points where the tab changes: two answers become four in April 2014,
    // the two boxes for children come in April 2016, and in April 2018 the list of diseases takes
    // the place of the panel.
    const struct {
        int month;
        const char* answers;  // the designated-disease answers, joined by "/"
        bool panel, children, list;
    } cases[] = {
        {201403, "有/無", true, false, false},
        {201404, "別表７/別表８/別表７及び別表８/無", true, false, false},
        {201604, "別表７/別表８/別表７及び別表８/無", true, true, false},
        {201804, "別表７/別表８/別表７及び別表８/無", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        withEntry(c.month, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
            QStringList answers;
            for (int index = 0; index < form.rdoKijyuKokujiUmu->ItemCount(); ++index)
                answers << form.rdoKijyuKokujiUmu->ItemText(index);
            EXPECT_EQ(answers.join(QLatin1Char('/')), QString::fromUtf8(c.answers));
            EXPECT_EQ(!form.pnlJyotai->isHidden(), c.panel);
            // Asks the boxes for their own state, which is independent of the panel: in the last
            // case they are shown although the panel is hidden.
            EXPECT_EQ(form.chkCyojyusyojiUmu->ZXVisible(), c.children);
            EXPECT_EQ(form.chkJyunCyojyusyojiUmu->ZXVisible(), c.children);
            EXPECT_EQ(form.clbGaitoSippeiCodeList->ZXVisible(), c.list);
        });
    }
}

// Before April 2018 the states of care are ticked one by one, each into its own flag.
TEST_P(EntryScreenTest, TheStatesOfCareBeforeApril2018AreSavedEachIntoItsFlag)
{
    using Box = TZXCheckBoxEdit* TfrmRyoyohiSeikyuEntry::*;
    using Flag = TZXBoolean* const TZLRyoyohiSeikyuKanri::*;
    const struct {
        Box box;
        Flag flag;
    } states[] = {
        {&TfrmRyoyohiSeikyuEntry::chkJinkoKokyu, &TZLRyoyohiSeikyuKanri::JinkoKokyukiUmu},
        {&TfrmRyoyohiSeikyuEntry::chkKikanKanyu, &TZLRyoyohiSeikyuKanri::KikanKanyuUmu},
        {&TfrmRyoyohiSeikyuEntry::chkJyokuso, &TZLRyoyohiSeikyuKanri::JyokusoUmu},
        {&TfrmRyoyohiSeikyuEntry::chkCyojyusyojiUmu, &TZLRyoyohiSeikyuKanri::CyojyusyojiUmu},
        {&TfrmRyoyohiSeikyuEntry::chkJyunCyojyusyojiUmu, &TZLRyoyohiSeikyuKanri::JyunCyojyusyojiUmu},
    };
    // Ticks one box per round and then looks at all five flags, so a box that sets a neighbour's
    // flag, or one flag in addition, is found.
    for (std::size_t ticked = 0; ticked < std::size(states); ++ticked) {
        SCOPED_TRACE(ticked);
        host.run(QStringLiteral("delete from ") + kBasicTable);
        // April 2017 lies in the span where both the panel and the two boxes for children are
        // shown, so all five states can be ticked.
        withEntry(201704, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
            (form.*states[ticked].box)->CheckBox()->click();
            saveAtomically(form);
        });
        const auto fresh = reloaded();
        for (std::size_t index = 0; index < std::size(states); ++index)
            EXPECT_EQ((fresh.get()->*states[index].flag)->Value(), index == ticked) << index;
    }
}

// Visit start and end, the end state and the death: the end time as the statement
// rings it (morning or afternoon), the free texts kept for "その他" only.
TEST_P(EntryScreenTest, TheVisitEndAndDeathAreSavedWithTheirTimesAndTheFreeTextsOfOtherOnly)
{
    // The cases take an end just after noon, one in the morning and one in the afternoon. Only the
    // middle one ends in "other" (5) for both choices, so only there may the two free texts
    // remain.
    const struct {
        const char* hour;
        const char* minute;
        int end, place;
        const char* endText;    // stored after the save
        const char* placeText;  // stored after the save
    } cases[] = {
        {"12", "30", 4, 1, "", ""},
        {"09", "30", 5, 5, "転居", "外出先"},
        {"17", "05", 1, 3, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hour);
        host.run(QStringLiteral("delete from ") + kBasicTable);
        withEntry(
            202405, 2,
            [&](TfrmRyoyohiSeikyuEntry& form) {
                // The button arrays count from 0 and the stored codes from 1: the seeded end state
                // "2" is button 1 and the place "5" is button 4. The text for the end starts
                // disabled and the one for the place enabled.
                EXPECT_TRUE(form.rdoHoumonEndJyokyo[1]->isChecked());
                EXPECT_FALSE(form.txtHoumonEndJyokyo->ZXEnabled());
                EXPECT_TRUE(form.rdoSibo[4]->isChecked());
                EXPECT_TRUE(form.txtHokaSiboBasyo->ZXEnabled());
                EXPECT_EQ(form.edtHomonEndTime->Hour()->currentText(), QStringLiteral("10"));
                form.edtHomonStartDate->CalendarSelect(ymd(2024, 5, 2));
                form.edtHomonEndDate->CalendarSelect(ymd(2024, 5, 20));
                form.edtHomonEndTime->Hour()->setCurrentText(QString::fromLatin1(c.hour));
                form.edtHomonEndTime->Minute()->setCurrentText(QString::fromLatin1(c.minute));
                // Code 5 goes to index 4. In that case the text 転居, stored with the claim but
                // disabled until now, becomes usable again and is saved as it was.
                form.rdoHoumonEndJyokyo[static_cast<std::size_t>(c.end - 1)]->click();
                EXPECT_EQ(form.txtHoumonEndJyokyo->ZXEnabled(), c.end == 5);
                form.rdoSibo[static_cast<std::size_t>(c.place - 1)]->click();
                EXPECT_EQ(form.txtHokaSiboBasyo->ZXEnabled(), c.place == 5);
                form.edtSiboDate->CalendarSelect(ymd(2024, 5, 20));
                form.edtSiboTime->Hour()->setCurrentText(QStringLiteral("11"));
                form.edtSiboTime->Minute()->setCurrentText(QStringLiteral("15"));
                saveAtomically(form);
            },
            [](TZLRyoyohiSeikyuKanri& stored) {
                stored.HomonSyuryoJyokyo->SetText(QStringLiteral("2"));
                stored.HokaSyuryoNaiyo->SetText(QStringLiteral("転居"));
                stored.HomonSyuryoTime->SetTime(QStringLiteral("1000"));
                stored.SiboBasyoKbn->SetText(QStringLiteral("5"));
                stored.SiboHokaBasyo->SetText(QStringLiteral("外出先"));
            });
        const auto fresh = reloaded();
        EXPECT_EQ(fresh->HomonDate->FrDate()->Date(), ymd(2024, 5, 2));
        EXPECT_EQ(fresh->HomonDate->ToDate()->Date(), ymd(2024, 5, 20));
        // The time is set as four digits, "1000", but read back with a colon, so hour 12 and
        // minute 30 are expected as 12:30.
        EXPECT_EQ(fresh->HomonSyuryoTime->Text(), QString::fromLatin1(c.hour) + QLatin1Char(':') + QLatin1String(c.minute));
        EXPECT_EQ(fresh->HomonSyuryoJyokyo->Text(), QString::number(c.end));
        EXPECT_EQ(fresh->HokaSyuryoNaiyo->Text(), QString::fromUtf8(c.endText));
        EXPECT_EQ(fresh->SiboBasyoKbn->Text(), QString::number(c.place));
        EXPECT_EQ(fresh->SiboHokaBasyo->Text(), QString::fromUtf8(c.placeText));
        EXPECT_EQ(fresh->SiboDate->Date(), ymd(2024, 5, 20));
        EXPECT_EQ(fresh->SiboTime->Text(), QStringLiteral("11:15"));
    }
}

// The clear buttons empty their group's fields; the end time has its own.
TEST_P(EntryScreenTest, TheClearButtonsEmptyTheVisitEndAndTheDeath)
{
    withEntry(
        202405, 2,
        [&](TfrmRyoyohiSeikyuEntry& form) {
            // Shows that the fields held the stored values when the form opened. Without this,
            // empty fields after the clicks would prove little.
            EXPECT_EQ(form.edtHomonEndTime->Hour()->currentText(), QStringLiteral("12"));
            EXPECT_EQ(form.edtSiboTime->Minute()->currentText(), QStringLiteral("15"));
            form.btnHomonSyuryoClear->click();
            form.btnSiboClear->click();
            form.lblHomonTimeClear->click();
            // After clearing, no button of the group may be pressed, which is a state that
            // clicking the buttons themselves does not bring about.
            for (QRadioButton* button : form.rdoHoumonEndJyokyo)
                EXPECT_FALSE(button->isChecked());
            for (QRadioButton* button : form.rdoSibo)
                EXPECT_FALSE(button->isChecked());
            EXPECT_TRUE(form.txtHoumonEndJyokyo->Edit()->text().isEmpty());
            EXPECT_TRUE(form.txtHokaSiboBasyo->Edit()->text().isEmpty());
            EXPECT_TRUE(form.edtSiboTime->Hour()->currentText().isEmpty());
            EXPECT_TRUE(form.edtHomonEndTime->Hour()->currentText().isEmpty());
            EXPECT_TRUE(form.ZXChanged());
            saveAtomically(form);
        },
        [](TZLRyoyohiSeikyuKanri& stored) {
            stored.HomonSyuryoJyokyo->SetText(QStringLiteral("5"));
            stored.HokaSyuryoNaiyo->SetText(QStringLiteral("転居"));
            stored.HomonSyuryoTime->SetTime(QStringLiteral("1230"));
            stored.SiboDate->SetDate(ymd(2024, 5, 20));
            stored.SiboTime->SetTime(QStringLiteral("1115"));
            stored.SiboBasyoKbn->SetText(QStringLiteral("5"));
            stored.SiboHokaBasyo->SetText(QStringLiteral("外出先"));
        });
    // Date and texts are checked in the way each is stored when empty: the date as null, the
    // others as an empty text.
    const auto fresh = reloaded();
    EXPECT_TRUE(fresh->HomonSyuryoJyokyo->Text().isEmpty());
    EXPECT_TRUE(fresh->HokaSyuryoNaiyo->Text().isEmpty());
    EXPECT_TRUE(fresh->HomonSyuryoTime->Text().isEmpty());
    EXPECT_TRUE(fresh->SiboDate->IsNull());
    EXPECT_TRUE(fresh->SiboTime->Text().isEmpty());
    EXPECT_TRUE(fresh->SiboBasyoKbn->Text().isEmpty());
    EXPECT_TRUE(fresh->SiboHokaBasyo->Text().isEmpty());
}

// The reduction, exemption and occupational-reason choices: a reduction other than
// none needs its amount.
TEST_P(EntryScreenTest, TheReductionExemptionAndOccupationalReasonAreSavedAndAReductionNeedsItsAmount)
{
    // The last case is the same reduction as the one before it but without an amount. It must be
    // refused as a whole, including the occupational reason chosen with it.
    const struct {
        int reduction;  // item index: 0 無, 1 割, 2 円
        const char* amount;
        int exemption;  // 0 無, 1 免除, 2 支払猶予
        int reason;     // 0 なし .. 3 通災
        bool saved;
    } cases[] = {
        {0, "", 1, 2, true},
        {1, "2", 2, 3, true},
        {2, "1500", 0, 1, true},
        {2, "", 1, 1, false},
    };
    // Hides the fixture's function of the same name on purpose of indexing: this one takes the
    // item's index as it stands, because these groups start with a "none" item whose code is 0.
    const auto choose = [](TZXRadioGroupEditA& group, int index) {
        group.SetItemIndex(index);
        group.DoZXChange(&group, group.GetData());
    };
    for (const auto& c : cases) {
        // The two cases with reduction 2 are told apart by the last digit: 21 for the one that is
        // saved and 20 for the one refused.
        SCOPED_TRACE(c.reduction * 10 + c.saved);
        host.run(QStringLiteral("delete from ") + kBasicTable);
        withEntry(202405, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
            choose(*form.rdoGengaku, c.reduction);
            form.edtGengaku->Edit()->setText(QString::fromLatin1(c.amount));
            choose(*form.rdoMenjyoYuyo, c.exemption);
            choose(*form.rdoSyokumujyoRiyu, c.reason);
            if (c.saved) {
                saveAtomically(form);
            } else {
                // With a Yes ready, a save that got past the missing amount would go through, and
                // the empty members expected below would show it.
                host.messages().queueAnswer(ui::MessageAnswer::Yes);
                form.btnSaveClick();
                EXPECT_FALSE(host.messages().messages().empty()) << "the refusal is said";
            }
        });
        const auto fresh = reloaded();
        if (!c.saved) {
            // The seed has neither value, so both still being empty shows that the refused save
            // wrote nothing.
            EXPECT_TRUE(fresh->GengakuTaniKbn->Text().isEmpty());
            EXPECT_TRUE(fresh->SyokumuRiyu->Text().isEmpty());
            continue;
        }
        EXPECT_EQ(fresh->GengakuTaniKbn->Text(), QString::number(c.reduction));
        // Without a reduction the amount is stored as null and not as 0.
        EXPECT_EQ(fresh->GengakuMenjyoValue->IsNull(), QByteArray(c.amount).isEmpty());
        if (!QByteArray(c.amount).isEmpty()) {
            EXPECT_EQ(fresh->GengakuMenjyoValue->Number(), QByteArray(c.amount).toInt());
        }
        EXPECT_EQ(fresh->MenjyoYuyoKbn->Text(), QString::number(c.exemption));
        EXPECT_EQ(fresh->SyokumuRiyu->Text(), QString::number(c.reason));
    }
}

// The note help appends each ticked text on a line of its own after what is there.
TEST_P(EntryScreenTest, TheNoteHelpAppendsTheTickedTextsToTheNote)
{
    withEntry(
        202405, 2,
        [&](TfrmRyoyohiSeikyuEntry& form) {
            // Rows 0 and 12 of these 20 texts are ticked. They are far apart, so it shows that the
            // texts are appended in list order and that those between them are left out.
            ASSERT_EQ(form.chkListTokkiHojyo->count(), 20);
            for (int row : {0, 12})
                form.chkListTokkiHojyo->item(row)->setCheckState(Qt::Checked);
            form.btnTokkiHojyo->click();
            // The note already ends with a line break, so the first text starts directly on the
            // next line. Each appended text brings its own line break, the last one included.
            EXPECT_EQ(form.txtTokki->Memo()->toPlainText(), QStringLiteral("既存\n01公\n28区ウ\n"));
            EXPECT_TRUE(form.ZXChanged());
            saveAtomically(form);
        },
        [](TZLRyoyohiSeikyuKanri& stored) { stored.Tokki->SetText(QStringLiteral("既存\n")); });
    EXPECT_EQ(reloaded()->Tokki->Text(), QStringLiteral("既存\n01公\n28区ウ\n"));
}

// A person's click on a day of the calendar.
void clickDay(TZXCalender& calendar, int day)
{
    // CellOfDay gives the column in x and the row in y. The calendar's rows run one ahead of the
    // model's, hence y - 1, while the column is used as it is.
    const QPoint cell = calendar.CellOfDay(day);
    TZXStringDataGrid& grid = calendar.Grid();
    const QRect rect = grid.visualRect(grid.Grid().index(cell.y() - 1, cell.x()));
    // The click goes to the viewport, because an item view receives its mouse events there and
    // visualRect is given in the viewport's coordinates.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

QStringList itemTexts(const TZXListEdit& edit)
{
    // Blank items are included, so a caller that compares the result also checks that there are
    // none.
    QStringList texts;
    for (int index = 0; index < edit.ItemCount(); ++index)
        texts << edit.ItemText(index);
    return texts;
}

// The mode of the visit days: the kind buttons of the older one or the marks of the
// standard one; before April 2012 only the older one, and the marks of the same
// building and the other station's emergency visit only from April 2020.
TEST_P(EntryScreenTest, TheVisitDayModeShowsTheKindButtonsOrTheMarksByMonth)
{
    // Stored mode, the mode the screen really uses, whether it can be changed, and the number of
    // marks. In March 2012 the stored "2" is overruled and the choice is locked. The last two
    // cases differ only in the stored mode.
    const struct {
        int month;
        const char* stored;
        bool standard, enabled;
        int marks;
    } cases[] = {
        {201203, "2", false, false, 6},
        {202003, "2", true, true, 6},
        {202004, "2", true, true, 8},
        {202004, "1", false, true, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month * 10 + QByteArray(c.stored).toInt());
        host.run(QStringLiteral("delete from ") + kBasicTable);
        withEntry(
            c.month, 2,
            [&](TfrmRyoyohiSeikyuEntry& form) {
                EXPECT_EQ(form.cboHomonDateSetKbn->GetSelText(), c.standard ? QStringLiteral("標準") : QStringLiteral("旧互換"));
                EXPECT_EQ(form.cboHomonDateSetKbn->ZXEnabled(), c.enabled);
                EXPECT_EQ(form.pnlHomonKbn->isHidden(), c.standard);
                EXPECT_EQ(form.clbHomonDateKbn->ZXVisible(), c.standard);
                EXPECT_EQ(form.clbHomonDateKbn->ItemCount(), c.marks);
                // Opened in the standard mode, the month's first day stands selected.
                EXPECT_EQ(form.SelectedVisitDay(), c.standard ? monthOf(c.month) : 0.0);
                saveAtomically(form);
            },
            [&](TZLRyoyohiSeikyuKanri& stored) { stored.HomonDateSetKbn->SetText(QString::fromLatin1(c.stored)); });
        // The mode in use is what gets saved: the claim of March 2012 was stored with "2" and
        // comes back with "1".
        EXPECT_EQ(stored(QStringLiteral("訪問日設定区分")), c.standard ? QStringLiteral("2") : QStringLiteral("1"));
        // In the standard mode opening the screen already creates an entry for the first day. It
        // has no mark, so the save must not write it.
        EXPECT_EQ(rows(kDayTable), 0) << "a day without a mark is no visit day";
    }
}

// Standard mode: a click selects a day (its entry made at once), the ticked marks are
// the day's, in the list's order, and the calendar shows their marks.
TEST_P(EntryScreenTest, InTheStandardModeAClickedDayTakesTheTickedMarks)
{
    QStringList expectedIds;
    QString expectedMark;
    withEntry(
        202404, 2,
        [&](TfrmRyoyohiSeikyuEntry& form) {
            ASSERT_EQ(form.clbHomonDateKbn->ItemCount(), 8);
            // Day 3 was seeded with "1", "x", "99" and "2". Only the first and last of them belong
            // to a mark, and those two are shown.
            EXPECT_EQ(form.DayMark(3), QStringLiteral("○△")) << "unknown and non-numeric IDs are passed over";
            EXPECT_EQ(form.clbHomonDateKbn->ItemText(0), QStringLiteral("○: 訪問日"));
            clickDay(*form.calHoumonDate, 12);
            EXPECT_EQ(form.SelectedVisitDay(), ymd(2024, 4, 12));
            EXPECT_NE(claim->FindHoumonDate(ymd(2024, 4, 12)), nullptr) << "the day has its entry before any mark";
            EXPECT_EQ(form.clbHomonDateKbn->GetCheckedCount(), 0);
            // Ticks the later mark first, so that the expected order can only come from the list
            // and not from the order of the clicks.
            for (int index : {4, 1}) {
                const auto* mark = zx::zx_cast<TZLHomonDateM>(form.clbHomonDateKbn->ItemObject(index));
                expectedIds << mark->HomonDateKigoID->Text();
                form.clbHomonDateKbn->ClickCheck(index);
            }
            // Sorted as numbers and not as texts, because as texts "10" would come before "2".
            std::sort(expectedIds.begin(), expectedIds.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
            // Builds the expected text from the items themselves, in the order of the sorted IDs,
            // so the test does not repeat the symbols of the master.
            for (const QString& id : expectedIds)
                for (int index = 0; index < form.clbHomonDateKbn->ItemCount(); ++index)
                    if (const auto* mark = zx::zx_cast<TZLHomonDateM>(form.clbHomonDateKbn->ItemObject(index));
                        mark->HomonDateKigoID->Text() == id)
                        expectedMark += mark->HomonDateKigo->Text();
            EXPECT_EQ(form.DayMark(12), expectedMark);
            EXPECT_TRUE(form.ZXChanged());
            form.pgcMain->setCurrentWidget(form.pgcMain->findChild<QWidget*>(QStringLiteral("tsHomon")));
            QDir().mkpath(kShots);
            EXPECT_TRUE(form.grab().save(kShots + QStringLiteral("/entry-tsHomon-standard.png")));
            // Day 3 shows its own marks again when clicked.
            clickDay(*form.calHoumonDate, 3);
            // Selecting another day must load that day's marks. If the ticks of day 12 were left
            // standing, they would be saved as those of day 3.
            EXPECT_EQ(form.clbHomonDateKbn->GetCheckedCount(), 2);
            saveAtomically(form);
        },
        [](TZLRyoyohiSeikyuKanri& stored) {
            stored.HoumonDateOf(ymd(2024, 4, 3))
                ->HoumonKbnList->SetStrings({QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("99"), QStringLiteral("2")});
        });
    const auto fresh = reloaded();
    ASSERT_NE(fresh->FindHoumonDate(ymd(2024, 4, 12)), nullptr);
    EXPECT_EQ(fresh->FindHoumonDate(ymd(2024, 4, 12))->HoumonKbnList->Strings(), expectedIds);
    // The two rows are day 3, which was seeded, and day 12.
    EXPECT_EQ(rows(kDayTable), 2) << "the month's first day, selected on opening, stays unstored";
}

// "すべてクリア" empties the month's visit days after a Yes only.
TEST_P(EntryScreenTest, ClearingAllVisitDaysAsksFirst)
{
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        host.run(QStringLiteral("delete from ") + kBasicTable);
        // The seeded visit days are rows of their own, so emptying the basic table alone would
        // leave the days of the round before.
        host.run(QStringLiteral("delete from ") + kDayTable);
        withEntry(
            202404, 2,
            [&](TfrmRyoyohiSeikyuEntry& form) {
                host.messages().clear();
                host.messages().queueAnswer(yes ? ui::MessageAnswer::Yes : ui::MessageAnswer::No);
                form.lblHoumonDayClear->click();
                ASSERT_FALSE(host.messages().messages().empty());
                EXPECT_EQ(host.messages().lastMessage().text,
                          QStringLiteral("現在設定されている訪問日をクリアします。よろしいですか？"));
                // One expectation for both answers: day 8 is empty exactly when the answer was
                // Yes, and the screen counts as changed in the same case.
                EXPECT_EQ(form.DayMark(8).isEmpty(), yes);
                EXPECT_EQ(form.ZXChanged(), yes);
                if (yes)
                    saveAtomically(form);
            },
            [](TZLRyoyohiSeikyuKanri& stored) {
                stored.HomonDateSetKbn->SetText(QStringLiteral("1"));
                stored.HoumonDateOf(ymd(2024, 4, 8))->HoumonKbn->SetText(QStringLiteral("1"));
                stored.HoumonDateOf(ymd(2024, 4, 9))->HoumonKbn->SetText(QStringLiteral("2"));
            });
        // After a No the two seeded days are still stored. After a Yes and a save none is left.
        EXPECT_EQ(visitDays(*reloaded()), yes ? 0 : 2);
    }
}

// "訪問日を実績より再取得": refused while the screen has unsaved changes; after a Yes
// the visit days and detail lines of the insurance record's part of the month are
// rebuilt and stored at once, all or nothing; without the record nothing changes.
TEST_P(EntryScreenTest, TheVisitDaysAreImportedAgainFromTheActualsOfTheInsuranceRecord)
{
    // The record begins on the 10th, in the middle of the month. The period handed to the import
    // must therefore start there and not on the 1st.
    storeInsuranceRecord(20, ymd(2024, 4, 10), 3, QStringLiteral("1"));
    enum class Step { Changed, No, NoRecord, Yes };
    // Declining and a missing record expect the same last message, the question: after a Yes
    // without a record nothing further is said. Only the last case may change anything.
    const struct {
        Step step;
        const char* message;
        bool imported;
    } cases[] = {
        {Step::Changed, "設定内容に変更があります。\r\n保存処理を行ってから当該処理を\r\n実行してください。", false},
        {Step::No, "訪問日を実績より取込みますか？\r\n\r\n※即時データベースに反映されます\r\n※すでに設定済みの場合は上書きされます", false},
        {Step::NoRecord, "訪問日を実績より取込みますか？\r\n\r\n※即時データベースに反映されます\r\n※すでに設定済みの場合は上書きされます", false},
        {Step::Yes, "訪問日を実績より取込みますか？\r\n\r\n※即時データベースに反映されます\r\n※すでに設定済みの場合は上書きされます", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        host.run(QStringLiteral("delete from ") + kBasicTable);
        host.run(QStringLiteral("delete from ") + kDayTable);
        host.run(QStringLiteral("delete from ") + kLineTable);
        // Notes the period of each call of the import below. It staying empty proves that the
        // import was not even started.
        std::vector<std::pair<rtl::TDateTime, rtl::TDateTime>> periods;
        withEntry(
            202404, 2,
            [&](TfrmRyoyohiSeikyuEntry& form) {
                // The actuals give the 15th with an ordinary visit and one line of 5,550 yen.
                form.SetDesk(std::make_unique<nursingclaims::TClaimDesk>(
                    nursingclaims::TClaimDesk::TImport{},
                    [&](TZLRyoyohiSeikyuKanri& AClaim, rtl::TDateTime AFrom, rtl::TDateTime ATo) {
                        // Replaces the real import with one of known result. It empties the days
                        // and lines first, as a rebuild would, then writes one day and one line
                        // and saves, so that failing statements occur inside it.
                        periods.emplace_back(AFrom, ATo);
                        AClaim.HoumonDateInfoList->Clear();
                        AClaim.HoumonDateOf(ymd(2024, 4, 15))->HoumonKbn->SetText(QStringLiteral("1"));
                        AClaim.RyoyohiMeisaiList->Clear();
                        auto* line = zx::zx_cast<TZLRyoyohiMeisai>(AClaim.RyoyohiMeisaiList->ZXAdd());
                        line->ServiceSyuruiCD->SetText(QStringLiteral("99"));
                        line->ServiceKomokuCD->SetText(QStringLiteral("1111"));
                        line->Tanka->SetNumber(5550);
                        line->Nissu->SetNumber(1);
                        line->Kingaku->SetNumber(5550);
                        AClaim.GokeiHokenSeikyuKingaku->SetNumber(5550);
                        AClaim.JituNissu_Hoken->SetNumber(1);
                        return AClaim.SaveToDB();
                    }));
                host.messages().clear();
                if (c.step == Step::Changed) {
                    // Any change on the screen will do; this one ticks a note. The click below
                    // must then end in the refusal, with no question asked and so no answer
                    // queued.
                    form.chkTokki3->CheckBox()->click();
                    form.lblGetHomonbi->click();
                } else if (c.step == Step::Yes) {
                    const int failures = db::testing::expectAtomic(host.database(), [&] {
                        host.messages().clear();
                        host.messages().queueAnswer(ui::MessageAnswer::Yes);
                        form.lblGetHomonbi->click();
                        // The import has no flag like ZXIsSaveExec, so success is read from the
                        // screen: nothing left unsaved and the 15th marked.
                        return !form.ZXChanged() && form.DayMark(15) == QStringLiteral("○");
                    });
                    EXPECT_GT(failures, 0);
                    EXPECT_EQ(form.DayMark(8), QString()) << "the days before are gone";
                    EXPECT_EQ(form.sdgMeisaiList->RowObjectCount(), 1);
                    EXPECT_EQ(form.edtSeikyu_Hoken->GetDataText(), QStringLiteral("5550"));
                    // A statement that fails is told; its error never goes on into the
                    // toolkit's click, which cannot unwind it.
                    for (int statement = 1;; ++statement) {
                        // Runs the import again with the first statement failing, then the second,
                        // and so on. The loop ends when the number lies beyond the last statement,
                        // so that the fault does not fire.
                        SCOPED_TRACE(statement);
                        db::testing::FaultInjector fault(host.database(), statement);
                        host.messages().clear();
                        host.messages().queueAnswer(ui::MessageAnswer::Yes);
                        EXPECT_NO_THROW(form.lblGetHomonbi->click());
                        if (!fault.fired())
                            break;
                        EXPECT_GE(host.messages().messages().size(), 2U) << "the question, then what failed";
                        // The 15th was already imported above, so it must still be marked after
                        // each failed attempt.
                        EXPECT_EQ(form.DayMark(15), QStringLiteral("○")) << "the screen shows the claim as it was";
                    }
                } else {
                    // Day 8 stays marked in both cases: after a No, and after a Yes when the claim
                    // names a record that does not exist.
                    host.messages().queueAnswer(c.step == Step::No ? ui::MessageAnswer::No : ui::MessageAnswer::Yes);
                    form.lblGetHomonbi->click();
                    EXPECT_EQ(form.DayMark(8), QStringLiteral("○"));
                }
                ASSERT_FALSE(host.messages().messages().empty());
                // Holds for the import case too: the last pass of the loop above ran without a
                // fault, so its question is again the last message.
                EXPECT_EQ(host.messages().lastMessage().text, QString::fromUtf8(c.message));
            },
            [&](TZLRyoyohiSeikyuKanri& stored) {
                stored.HomonDateSetKbn->SetText(QStringLiteral("1"));
                stored.HoumonDateOf(ymd(2024, 4, 8))->HoumonKbn->SetText(QStringLiteral("1"));
                // Only event 20 was stored, so 21 points to no record.
                stored.IryoHknEventID->SetNumber(c.step == Step::NoRecord ? 21 : 20);
                stored.IryoHknEventDate->SetDate(ymd(2024, 4, 10));
            });
        const auto fresh = reloaded();
        EXPECT_EQ(kindOn(*fresh, ymd(2024, 4, 15)), c.imported ? QStringLiteral("1") : QString());
        EXPECT_EQ(kindOn(*fresh, ymd(2024, 4, 8)), c.imported ? QString() : QStringLiteral("1"));
        EXPECT_EQ(rows(kLineTable), c.imported ? 1 : 0);
        if (c.imported) {
            ASSERT_FALSE(periods.empty());
            // The period is the part of the month in which the record is valid. The record starts
            // on 10 April and has no end, which gives 10 to 30 April.
            EXPECT_EQ(periods.back().first, ymd(2024, 4, 10)) << "from the record's start";
            EXPECT_EQ(periods.back().second, ymd(2024, 4, 30)) << "to the month's end";
        } else {
            EXPECT_TRUE(periods.empty());
        }
    }
}

// The special notes: each text is usable while its box is ticked; unticked, the texts
// of notes 1, 2, 4, 7 and 8 are dropped and those of 9 and 10 kept.
TEST_P(EntryScreenTest, EachNoteKeepsItsFlagAndTextAndUntickedDropsTheTextOfTheFirstNotes)
{
    using Box = TZXCheckBoxEdit* TfrmRyoyohiSeikyuEntry::*;
    using Text = TZXTextEdit* TfrmRyoyohiSeikyuEntry::*;
    using Flag = TZXBoolean* const TZLRyoyohiSeikyuKanri::*;
    using Field = TZXText* const TZLRyoyohiSeikyuKanri::*;
    // One line per note with its box, text field, flag, stored text and whether the text survives
    // unticking. Members are given by pointer so that the same steps run for all seven notes.
    const struct {
        const char* name;
        Box box;
        Text text;
        Flag flag;
        Field field;
        bool keptUnticked;
    } cases[] = {
        {"1", &TfrmRyoyohiSeikyuEntry::chkTokki1, &TfrmRyoyohiSeikyuEntry::txtTokki1, &TZLRyoyohiSeikyuKanri::Tokki1_Hoka_Umu,
         &TZLRyoyohiSeikyuKanri::Tokki1_Hoka_Naiyo, false},
        {"2", &TfrmRyoyohiSeikyuEntry::chkTokki2, &TfrmRyoyohiSeikyuEntry::txtTokki2, &TZLRyoyohiSeikyuKanri::Tokki2_Hoka_Umu,
         &TZLRyoyohiSeikyuKanri::Tokki2_Hoka_Naiyo, false},
        {"4", &TfrmRyoyohiSeikyuEntry::chkTokki4, &TfrmRyoyohiSeikyuEntry::txtTokki4, &TZLRyoyohiSeikyuKanri::Tokki4_TokutiUmu,
         &TZLRyoyohiSeikyuKanri::Tokki4_TokutiNaiyo, false},
        {"7", &TfrmRyoyohiSeikyuEntry::chkTokki7, &TfrmRyoyohiSeikyuEntry::txtTokki7, &TZLRyoyohiSeikyuKanri::Tokki7_DoitubiUmu,
         &TZLRyoyohiSeikyuKanri::Tokki7_DoitubiNaiyo, false},
        {"8", &TfrmRyoyohiSeikyuEntry::chkTokki8, &TfrmRyoyohiSeikyuEntry::txtTokki8,
         &TZLRyoyohiSeikyuKanri::Tokki8_DoituKinkyuUmu, &TZLRyoyohiSeikyuKanri::Tokki8_DoituKinkyuNaiyo, false},
        {"9", &TfrmRyoyohiSeikyuEntry::chkTokki9, &TfrmRyoyohiSeikyuEntry::txtTokki9, &TZLRyoyohiSeikyuKanri::Tokki9_TaiinSienUmu,
         &TZLRyoyohiSeikyuKanri::Tokki9_TaiinSienNaiyo, true},
        {"10", &TfrmRyoyohiSeikyuEntry::chkTokki10, &TfrmRyoyohiSeikyuEntry::txtTokki10, &TZLRyoyohiSeikyuKanri::Tokki10_RenkeiUmu,
         &TZLRyoyohiSeikyuKanri::Tokki10_RenkeiNaiyo, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.run(QStringLiteral("delete from ") + kBasicTable);
        // Only the text is seeded and the flag is not, so the first opening shows a text that
        // exists but cannot be edited until the box is ticked.
        const auto fill = [&](TZLRyoyohiSeikyuKanri& stored) { (stored.*c.field)->SetText(QStringLiteral("旧")); };
        withEntry(202404, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
            EXPECT_TRUE((form.*c.box)->ZXVisible());
            EXPECT_FALSE((form.*c.text)->ZXEnabled());
            (form.*c.box)->CheckBox()->click();
            EXPECT_TRUE((form.*c.text)->ZXEnabled());
            typeInto(*(form.*c.text), QStringLiteral("日付等"));
            saveAtomically(form);
        }, fill);
        auto fresh = reloaded();
        EXPECT_TRUE((fresh.get()->*c.flag)->Value());
        EXPECT_EQ((fresh.get()->*c.field)->Text(), QStringLiteral("日付等"));
        // Second opening, now with flag and text stored: the field is usable at once, and
        // unticking the box disables it before the save.
        withEntry(202404, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
            EXPECT_TRUE((form.*c.text)->ZXEnabled());
            (form.*c.box)->CheckBox()->click();
            EXPECT_FALSE((form.*c.text)->ZXEnabled());
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            form.btnSaveClick();
        }, [&](TZLRyoyohiSeikyuKanri& stored) {
            // Uses the number of the claim saved in the first part, so withEntry removes that one
            // before storing the new seed and a single claim remains.
            stored.SeikyuNo->Assign(fresh->SeikyuNo);
            (stored.*c.flag)->SetValue(true);
            (stored.*c.field)->SetText(QStringLiteral("日付等"));
        });
        fresh = reloaded();
        EXPECT_FALSE((fresh.get()->*c.flag)->Value());
        // Both groups end with the flag off. Only the text tells them apart: it is gone for the
        // first notes and kept for 9 and 10.
        EXPECT_EQ((fresh.get()->*c.field)->Text(), c.keptUnticked ? QStringLiteral("日付等") : QString());
    }
}

// Notes 3, 5 and 6 are flags only; the GAF score and its day from April 2020; the free
// text of the notes before.
TEST_P(EntryScreenTest, TheFlagNotesTheGafScoreAndTheFreeNoteAreSaved)
{
    withEntry(202404, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
        // These three have no text field, so ticking them is all there is to do.
        for (TZXCheckBoxEdit* box : {form.chkTokki3, form.chkTokki5, form.chkTokki6})
            box->CheckBox()->click();
        // Score and day depend on their own box, and both must be locked until it is ticked.
        EXPECT_FALSE(form.txtTokki10_GAF->ZXEnabled());
        EXPECT_FALSE(form.edtTokki10_GAF_HanteiDate->ZXEnabled());
        form.chkTokki10_GAF->CheckBox()->click();
        EXPECT_TRUE(form.txtTokki10_GAF->ZXEnabled());
        EXPECT_TRUE(form.edtTokki10_GAF_HanteiDate->ZXEnabled());
        form.txtTokki10_GAF->Edit()->setText(QStringLiteral("45"));
        form.edtTokki10_GAF_HanteiDate->CalendarSelect(ymd(2024, 4, 10));
        saveAtomically(form);
    });
    auto fresh = reloaded();
    EXPECT_TRUE(fresh->Tokki3_JyuUmu->Value());
    EXPECT_TRUE(fresh->Tokki5_KaigoUmu->Value());
    EXPECT_TRUE(fresh->Tokki6_SienUmu->Value());
    EXPECT_TRUE(fresh->Tokki10_GAFUmu->Value());
    EXPECT_EQ(fresh->Tokki10_GAFTensu->Number(), 45);
    EXPECT_EQ(fresh->Tokki10_GAFHanteiDate->Date(), ymd(2024, 4, 10));
    // The free note is shown only in earlier months, so a second claim of March 2019 is used after
    // the first has been removed.
    host.run(QStringLiteral("delete from ") + kBasicTable);
    withEntry(201903, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
        ASSERT_TRUE(form.txtTokkiJiko->ZXVisible());
        form.txtTokkiJiko->Memo()->setPlainText(QStringLiteral("特記事項の自由記載"));
        saveAtomically(form);
    });
    EXPECT_EQ(reloaded()->TokkiJiko->Text(), QStringLiteral("特記事項の自由記載"));
}

// What the service month shows of the notes, and where notes 7 to 10 stand.
TEST_P(EntryScreenTest, TheNotesShownAndTheirNumbersFollowTheServiceMonth)
{
    // From April 2020 the captions count one lower, so the member chkTokki8 shows "7". The names
    // in the code keep the old numbers; go by the captions when comparing with the screen.
    const struct {
        int month;
        bool nine, gaf, freeText;
        const char* eight;
        const char* nineCaption;
        const char* ten;
    } cases[] = {
        {201803, false, false, true, "8 同一緊急", "9 退支", "10 連"},
        {201804, true, false, true, "8 同一緊急", "9 退支", "10 連"},
        {202004, true, true, false, "7 同一緊急", "8 退支", "9 連"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        withEntry(c.month, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
            // The tab is brought to the front and waiting events are processed, so that the layout
            // has placed the boxes before their positions are compared.
            form.pgcMain->setCurrentWidget(form.pgcMain->findChild<QWidget*>(QStringLiteral("tsTokki")));
            ui::Application::processMessages();
            EXPECT_EQ(form.chkTokki9->ZXVisible(), c.nine);
            EXPECT_EQ(form.chkTokki10->ZXVisible(), c.nine);
            EXPECT_EQ(form.chkTokki10_GAF->ZXVisible(), c.gaf);
            EXPECT_EQ(form.txtTokkiJiko->ZXVisible(), c.freeText);
            EXPECT_EQ(form.chkTokki8->ZXCaption(), QString::fromUtf8(c.eight));
            EXPECT_EQ(form.chkTokki9->ZXCaption(), QString::fromUtf8(c.nineCaption));
            EXPECT_EQ(form.chkTokki10->ZXCaption(), QString::fromUtf8(c.ten));
            if (c.gaf) {
                // Notes 8, 9 and 10 move up; note 7 follows the GAF score.
                EXPECT_LT(form.chkTokki8->y(), form.chkTokki9->y());
                EXPECT_LT(form.chkTokki10->y(), form.chkTokki10_GAF->y());
                EXPECT_LT(form.chkTokki10_GAF->y(), form.chkTokki7->y());
                // Together with the checks above this gives the order from top to bottom: 6, 8, 9
                // and 10, the GAF score, then 7.
                EXPECT_LT(form.chkTokki6->y(), form.chkTokki8->y());
                QDir().mkpath(kShots);
                EXPECT_TRUE(form.grab().save(kShots + QStringLiteral("/entry-notes-202004.png")));
            } else {
                EXPECT_LT(form.chkTokki7->y(), form.chkTokki8->y());
            }
        });
    }
}

// The insurer: an insurer the master lacks (999999, no insurer) is kept as it is; a
// choice is stored; the insurance record's insurer is shown; the master's maintenance
// is not part of this installation.
TEST_P(EntryScreenTest, TheInsurerComboKeepsAnUnknownInsurerAndStoresTheChosenOne)
{
    // The codes have different lengths to show how the list lines up: the code is filled with
    // blanks to ten places, so "1234" is followed by six blanks and "67890123" by two.
    const struct {
        int id;
        const char* name;
        int code;
    } insurers[] = {{3, "青空健保", 1234}, {4, "海辺国保", 67890123}};
    for (const auto& i : insurers) {
        TZLIryoHokensya insurer;
        insurer.HokensyaID->SetNumber(i.id);
        insurer.HokensyaName->SetText(QString::fromUtf8(i.name));
        insurer.HokensyaCD->SetNumber(i.code);
        ASSERT_TRUE(inTransaction([&] { return insurer.SaveToDB(); }));
    }
    withEntry(
        202404, 2,
        [&](TfrmRyoyohiSeikyuEntry& form) {
            EXPECT_EQ(itemTexts(*form.cboHokensya),
                      (QStringList{QStringLiteral("1234      青空健保"), QStringLiteral("67890123  海辺国保")}));
            // No item may be chosen for an unknown insurer. If the first one were picked instead,
            // the save below would replace the stored ID with it.
            EXPECT_EQ(form.cboHokensya->GetZXSelClass(), nullptr);
            saveAtomically(form);
        },
        [](TZLRyoyohiSeikyuKanri& stored) { stored.HokensyaID->SetNumber(TZLRyoyohiSeikyuKanri::NoHokensyaID); });
    EXPECT_EQ(reloaded()->HokensyaID->Number(), TZLRyoyohiSeikyuKanri::NoHokensyaID);
    host.run(QStringLiteral("delete from ") + kBasicTable);
    withEntry(
        202404, 2,
        [&](TfrmRyoyohiSeikyuEntry& form) {
            EXPECT_EQ(form.cboHokensya->GetSelText(), QStringLiteral("1234      青空健保"));
            host.messages().clear();
            // A click on the caption, as a person would make to open the master's maintenance.
            QTest::mouseClick(form.cboHokensya->CaptionLabel(), Qt::LeftButton);
            // The insurer master is not installed here: nothing is said.
            EXPECT_TRUE(host.messages().messages().empty());
            EXPECT_EQ(form.cboHokensya->GetSelText(), QStringLiteral("1234      青空健保")) << "nothing changes";
            // Index 1 is the second insurer, so the claim must be stored with ID 4 in place of the
            // 3 it was opened with.
            form.cboHokensya->SetItemIndex(1);
            saveAtomically(form);
        },
        [](TZLRyoyohiSeikyuKanri& stored) { stored.HokensyaID->SetNumber(3); });
    EXPECT_EQ(reloaded()->HokensyaID->Number(), 4);

    storeInsuranceRecord(20, ymd(2024, 1, 1), 4, QStringLiteral("2"));
    // A new claim with no insurer of its own, so the one shown can only have come from the
    // insurance record.
    withEntry(202404, 1, [&](TfrmRyoyohiSeikyuEntry& form) {
        EXPECT_EQ(form.cboHokensya->GetSelText(), QStringLiteral("67890123  海辺国保")) << "the record's insurer";
    });
}

// "住所を変更する": unticked, the visits were at the recipient's address; ticked, the
// address typed is the visit address.
TEST_P(EntryScreenTest, TheVisitAddressIsTheRecipientsUnlessChanged)
{
    // The address is written directly into the recipient master. The screen shows its two parts
    // joined by a blank.
    host.run(QStringLiteral("update BASIC.要介護者マスタ set 住所１ = '福岡市中央区', 住所２ = '天神1-1' where ＩＤ番号 = '") +
             nursingtest::kRecipient + QLatin1Char('\''));
    withEntry(202404, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
        EXPECT_EQ(form.edtHomonAddress->Edit()->text(), QStringLiteral("福岡市中央区 天神1-1"));
        EXPECT_FALSE(form.edtHomonAddress->ZXEnabled());
        form.chkHomonAdressKbn->CheckBox()->click();
        EXPECT_TRUE(form.edtHomonAddress->ZXEnabled());
        typeInto(*form.edtHomonAddress, QStringLiteral("北九州市小倉北区 別宅"));
        saveAtomically(form);
    });
    auto fresh = reloaded();
    EXPECT_TRUE(fresh->HomonAdressKbn->Value());
    EXPECT_EQ(fresh->HomonAddress->Text(), QStringLiteral("北九州市小倉北区 別宅"));
    withEntry(202404, 2, [&](TfrmRyoyohiSeikyuEntry& form) {
        EXPECT_EQ(form.edtHomonAddress->Edit()->text(), QStringLiteral("北九州市小倉北区 別宅"));
        EXPECT_TRUE(form.edtHomonAddress->ZXEnabled());
        // Unticking must bring the recipient's address back into the field and not leave the typed
        // one standing there, locked.
        form.chkHomonAdressKbn->CheckBox()->click();
        EXPECT_EQ(form.edtHomonAddress->Edit()->text(), QStringLiteral("福岡市中央区 天神1-1"));
        EXPECT_FALSE(form.edtHomonAddress->ZXEnabled());
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnSaveClick();
    }, [&](TZLRyoyohiSeikyuKanri& stored) {
        stored.SeikyuNo->Assign(fresh->SeikyuNo);
        stored.HomonAdressKbn->SetValue(true);
        stored.HomonAddress->SetText(QStringLiteral("北九州市小倉北区 別宅"));
    });
    fresh = reloaded();
    EXPECT_FALSE(fresh->HomonAdressKbn->Value());
    // The recipient's address is only displayed. With the box unticked no address is stored with
    // the claim.
    EXPECT_TRUE(fresh->HomonAddress->Text().isEmpty());
}

// Hands a workbook the screen shows to a copy the test reads.
class CapturingOpener : public os::DocumentOpener {
public:
    // Keeps only the path, so the folder must exist for as long as documents are opened.
    explicit CapturingOpener(const QString& AFolder) : FFolder(AFolder) {}
    bool openInTextEditor(const QString&) override { return false; }
    bool openDocument(const QString& APath) override
    {
        // Numbered by the documents opened so far: 1.xlsx, then 2.xlsx. QFile::copy does not
        // overwrite an existing file, so each case needs an empty folder.
        const QString copy = QDir(FFolder).filePath(QStringLiteral("%1.xlsx").arg(Opened.size() + 1));
        Names << QFileInfo(APath).fileName();
        Opened << copy;
        // Name and path are noted before the copy is made, so both lists grow even if copying
        // fails. The result tells the caller whether the document could be opened.
        return QFile::copy(APath, copy);
    }
    // Opened holds the paths of the copies and Names the file names the screen had given. An entry
    // in one belongs to the entry at the same index in the other.
    QStringList Opened;
    QStringList Names;

private:
    QString FFolder;
};

// The statement preview shows the screen's claim as it stands (not saved); a claim
// whose public expense is claimed separately may add the copy receipt from April 2012.
TEST_P(EntryScreenTest, TheStatementPreviewShowsTheScreenAndOffersTheCopyReceipt)
{
    host.context().stModulePath =
        QStringLiteral(TESSIVANE_SOURCE_TREE) + QStringLiteral("/resources/templates/訪問看護/nursingclaims.so");
    TZLIryoKouhiM kouhi;
    // Stores public expense 12 as claimed separately. The cases that need it refer to it by the
    // code "12", and the others leave the claim without a public expense.
    nclaimstest::fillSeparateKouhi(kouhi);
    ASSERT_TRUE(inTransaction([&] { return kouhi.SaveToDB(); }));
    enum class Copy { NotAsked, No, Yes };
    // The question is expected only when both conditions hold: a separately claimed expense and a
    // month from April 2012. The first two cases each miss one of them.
    const struct {
        int month;
        bool separately;
        Copy copy;
        const char* first;
    } cases[] = {
        {201203, true, Copy::NotAsked, "訪問看護療養費明細書"},
        {202404, false, Copy::NotAsked, "訪問看護療養費明細書_R02"},
        {202404, true, Copy::No, "訪問看護療養費明細書_R02"},
        {202404, true, Copy::Yes, "訪問看護療養費明細書_R02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month * 10 + static_cast<int>(c.copy));
        host.run(QStringLiteral("delete from ") + kBasicTable);
        QStringList statements;
        QTemporaryDir folder;
        CapturingOpener opener(folder.path());
        // Replaces the opener for this case only. It is declared after the opener and the folder,
        // so it ends before they do.
        const os::ScopedDocumentOpener scope(opener);
        withEntry(
            c.month, 2,
            [&](TfrmRyoyohiSeikyuEntry& form) {
                form.OnWriterPrepared = [](TExcelRep& AWriter) { AWriter.Quiet = true; };
                // Typed into the screen but never saved, so finding it in the document shows that
                // the preview prints the screen's claim and not the stored one.
                typeInto(*form.txtSyusyobyo1, QStringLiteral("脳梗塞"));
                host.messages().clear();
                if (c.copy != Copy::NotAsked)
                    host.messages().queueAnswer(c.copy == Copy::Yes ? ui::MessageAnswer::Yes : ui::MessageAnswer::No);
                // Records the statements of the click alone. The hook refers to a local list, so
                // it is removed again straight after the click.
                host.database().setStatementHook([&](const QString& sql) { statements << sql; });
                form.btnRyoyohiMeisaiPrint->click();
                host.database().setStatementHook({});
                const bool asked = !host.messages().messages().empty() &&
                                   host.messages().lastMessage().text == QStringLiteral("複写レセを表示しますか？");
                EXPECT_EQ(asked, c.copy != Copy::NotAsked);
            },
            [&](TZLRyoyohiSeikyuKanri& stored) {
                stored.HokenSyurui1->SetText(QStringLiteral("1"));
                if (c.separately)
                    stored.KohiFutanCD1->SetText(QStringLiteral("12"));
            });
        // Two documents only after a Yes, with the statement first and the copy receipt second.
        // The later checks on front() and back() rely on that order.
        ASSERT_EQ(opener.Opened.size(), c.copy == Copy::Yes ? 2 : 1);
        EXPECT_TRUE(opener.Names.front().startsWith(QString::fromUtf8(c.first))) << opener.Names.front().toStdString();
        if (c.copy == Copy::Yes) {
            EXPECT_TRUE(opener.Names.back().contains(QStringLiteral("複レ"))) << opener.Names.back().toStdString();
        }
        // The statement and the copy receipt shown with it read the office once between
        // them, and the public-expense programmes (which the layouts from April 2012 print
        // by) once.
        EXPECT_EQ(statements.filter(QStringLiteral("from BASIC.事業所マスタ a where a.事業所ＣＤ")).size(), 1);
        // Before April 2012 the layout does not need the programmes, so they must not be read at
        // all.
        EXPECT_EQ(statements.filter(QStringLiteral("from BASIC.M医療公費 a where a.適用開始日 = (select max")).size(),
                  c.month >= 201204 ? 1 : 0);
        EXPECT_TRUE(reloaded()->Syusyobyo1->Text().isEmpty()) << "the preview saves nothing";
        if (c.month == 202404 && !c.separately) {
            const QList<QStringList> sheet = office::testing::sheetAsRead(opener.Opened.front());
            // Both sizes are checked before the cell is read, as an index beyond the list would
            // end the test program. Indexes count from 0, so the cell is in row 20, column 5.
            ASSERT_GT(sheet.size(), 19);
            ASSERT_GT(sheet[19].size(), 4);
            EXPECT_EQ(sheet[19][4], QStringLiteral("1.脳梗塞")) << "the disease typed, unsaved";
        }
    }
}

// Runs every test of the fixture once for each engine that testEngines() returns, and names the
// runs after the engine.
INSTANTIATE_TEST_SUITE_P(Engines, EntryScreenTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
