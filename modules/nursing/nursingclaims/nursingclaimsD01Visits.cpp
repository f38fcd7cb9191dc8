// The claim entry screen's visit days: the calendar and its marks, how the days are set,
// taking them from the records, and the totals the details add up to.

#include "modules/nursing/nursingclaims/nursingclaimsD01.h"

#include "modules/nursing/nursingclaims/ClaimDesk.h"
#include "modules/nursing/nursingclaims/ClaimEntryRules.h"
#include "modules/nursing/nursingclaims/HostTransaction.h"

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"

#include "framework/business/recipients/ZBRiyosyaB.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXCalender.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"

#include <QButtonGroup>

#include <exception>

using namespace nursingclaims;

// False without a claim, so callers need no null check of their own. With one, only the exact text
// "2" counts; an empty or other value falls to the other way of setting days.
bool TfrmRyoyohiSeikyuEntry::StandardMode() const
{
    const TZLRyoyohiSeikyuKanri* claim = Claim();
    return claim != nullptr && claim->HomonDateSetKbn->Text() == QLatin1String("2");
}

void TfrmRyoyohiSeikyuEntry::ApplyHomonDateSetKbn()
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr)
        return;
    // The month is compared as a year-and-month number: 201203 is not offered the choice, 201204
    // is. A month of 0 also falls below the limit.
    const bool offered = ServiceMonth() >= 201204;
    cboHomonDateSetKbn->SetZXEnabled(offered);
    // The value is written and the box reloaded only when it really differs, so a claim already at
    // "1" is left untouched.
    if (!offered && claim->HomonDateSetKbn->Text() != QLatin1String("1")) {
        claim->HomonDateSetKbn->SetText(QStringLiteral("1"));
        cboHomonDateSetKbn->ZXLoadFromClass();
    }
}

void TfrmRyoyohiSeikyuEntry::cboHomonDateSetKbnZXChange(bool AByProgram)
{
    const bool standard = StandardMode();
    pnlHomonKbn->setVisible(!standard);
    clbHomonDateKbn->SetZXVisible(standard);
    // The selected day is dropped before the list reloads: with FSelectedDay at 0,
    // clbHomonDateKbnZXChange returns early and cannot write marks to the day chosen before.
    FSelectedDay = 0;
    FDayMarks.clear();
    // The marks offered depend on the service month.
    clbHomonDateKbn->ReloadItems();
    // The list stays locked until calHoumonDateZXMouseDown accepts a day.
    clbHomonDateKbn->SetZXEnabled(false);
    calHoumonDate->ZXLoadFromClass();
    // Set by the program: the month's first day stands selected.
    if (AByProgram && standard && ServiceMonth() != 0) {
        // Day 1 goes through the same handler as a real click, so FSelectedDay, FDayMarks and the
        // list are set in one place. SelectDate has to follow, since it uses the FSelectedDay the
        // handler has just set.
        const QPoint cell = calHoumonDate->CellOfDay(1);
        calHoumonDateZXMouseDown(calHoumonDate->DaySet(cell.x(), cell.y()));
        calHoumonDate->SelectDate(FSelectedDay);
    }
}

void TfrmRyoyohiSeikyuEntry::calHoumonDateZXMouseDown(const TZXDaySet* ADaySet)
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr)
        return;
    FDayMarks.clear();
    FSelectedDay = 0;
    // A cell without a day of the month ends the selection: the marks are emptied and the list is
    // locked.
    if (ADaySet == nullptr || ADaySet->Day <= 0) {
        clbHomonDateKbn->ZXLoadFromClass();
        clbHomonDateKbn->SetZXEnabled(false);
        return;
    }
    // This holds the full date, not the day number; 0 stands for no selection.
    FSelectedDay = ADaySet->DateTime;
    // A day clicked has its entry, even before any mark is ticked.
    const TZLHoumonDateInfo* day = claim->HoumonDateOf(FSelectedDay);
    // The list works on this copy; ticks reach the claim's entry only through
    // clbHomonDateKbnZXChange.
    FDayMarks = day->HoumonKbnList->Strings();
    clbHomonDateKbn->SetZXEnabled(true);
    clbHomonDateKbn->ReloadItems();
}

void TfrmRyoyohiSeikyuEntry::clbHomonDateKbnZXChange()
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr || FSelectedDay == 0)
        return;
    // The ticks must reach FDayMarks first, or the next line would store the marks from before the
    // change. The calendar is reloaded after that, and the day is selected again.
    clbHomonDateKbn->ZXSaveToClass();
    claim->HoumonDateOf(FSelectedDay)->HoumonKbnList->SetStrings(FDayMarks);
    calHoumonDate->ZXLoadFromClass();
    calHoumonDate->SelectDate(FSelectedDay);
    SetZXChanged(true);
}

void TfrmRyoyohiSeikyuEntry::lblHoumonDayClearClick()
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr || !ZXR().MQuestion(QStringLiteral("現在設定されている訪問日をクリアします。よろしいですか？")))
        return;
    claim->HoumonDateInfoList->Clear();
    // Passing false leaves no day selected after clearing. The call also empties FSelectedDay and
    // FDayMarks, which still describe a day from the cleared list.
    cboHomonDateSetKbnZXChange(false);
    SetZXChanged(true);
}

void TfrmRyoyohiSeikyuEntry::lblGetHomonbiClick()
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr)
        return;
    // Unsaved edits stop the import, because a successful run writes to the database at once and
    // ends by clearing the changed mark.
    if (ZXChanged()) {
        ZXR().MWarning(QStringLiteral("設定内容に変更があります。\r\n保存処理を行ってから当該処理を\r\n実行してください。"));
        btnSave->setFocus();
        return;
    }
    if (!ZXR().MWarningQuestion(QStringLiteral("訪問日を実績より取込みますか？\r\n\r\n"
                                               "※即時データベースに反映されます\r\n"
                                               "※すでに設定済みの場合は上書きされます")))
        return;
    if (claim->ZXOpenKey()->ZXRiyosyaID()->Text().isEmpty())
        return;
    // The visit days and the detail lines are rebuilt together or not at all; a claim
    // whose record is gone changes nothing.
    TZLRyoyohiSeikyuKanri before;
    // The copy has to be taken before ReimportVisits, which works on the claim itself; every
    // result other than Done is undone from it.
    before.Assign(claim);
    RowResult result = RowResult::Stop;
    QString failure;
    // A database error is thrown: it must not leave this handler into the toolkit's
    // signal and event code, which cannot unwind it.
    try {
        // The transaction lives inside the try block, so it is already destroyed when the handler
        // below runs. Finish receives true only for Done.
        HostTransaction transaction;
        result = FDesk->ReimportVisits(*claim);
        transaction.Finish(result == RowResult::Done);
    } catch (const std::exception& error) {
        // Finish can throw after ReimportVisits has returned Done, so the result is set back to
        // Stop; otherwise the restore below would be skipped.
        result = RowResult::Stop;
        failure = QString::fromUtf8(error.what());
    }
    if (result != RowResult::Done) {
        // The screen shows the claim as it was, in its own entries again.
        claim->Assign(&before);
        ReloadVisitsAndDetails();
        // A thrown error is shown first, as an error. A plain Stop shows the desk's last message
        // as a warning if there is one, and any other result restores the claim silently.
        if (!failure.isEmpty())
            ZXR().MError(failure);
        else if (result == RowResult::Stop && !FDesk->LastError().isEmpty())
            ZXR().MWarning(FDesk->LastError());
        return;
    }
    ReloadVisitsAndDetails();
    cboHomonDateSetKbnZXChange(true);
    // This comes last, so any changed mark set during the reloads is cleared too.
    ZXChangedClear();
}

void TfrmRyoyohiSeikyuEntry::ReloadVisitsAndDetails()
{
    calHoumonDate->ZXLoadFromClass();
    sdgMeisaiList->ZXLoadFromClass();
    for (TZXNumberEdit* edit : {edtJituNissu_Hoken, edtJituNissu_Kohi1, edtJituNissu_Kohi2, edtSeikyu_Hoken,
                                edtSeikyu_Kohi1, edtSeikyu_Kohi2, edtFutan_Hoken, edtFutan_Kohi1, edtFutan_Kohi2,
                                edtGengaku})
        edit->ZXLoadFromClass();
    rdoGengaku->ZXLoadFromClass();
    rdoMenjyoYuyo->ZXLoadFromClass();
    rdoGengakuZXChange();
}

void TfrmRyoyohiSeikyuEntry::chkHomonAdressKbnZXChange()
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    const bool own = chkHomonAdressKbn->CheckBox()->isChecked();
    edtHomonAddress->SetZXEnabled(own);
    // Ticked, the address in the claim is kept and only opened for editing. Unticked, it is
    // replaced by the two address parts joined with a space.
    if (own || claim == nullptr)
        return;
    // Unticked, the visits were at the recipient's address.
    claim->HomonAddress->SetText(FRiyosya->Address()->Address1() + QLatin1Char(' ') + FRiyosya->Address()->Address2());
    edtHomonAddress->ZXLoadFromClass();
}

void TfrmRyoyohiSeikyuEntry::PressVisitKind(const QString& ACode)
{
    // The code is kept even if no button carries it; calHoumonDateDblClick uses this value, not
    // the button state.
    FVisitKind = ACode;
    for (QAbstractButton* kind : grpHomon->buttons())
        if (kind->property("visitKind").toString() == ACode)
            kind->setChecked(true);
}

void TfrmRyoyohiSeikyuEntry::calHoumonDateDblClick(int ADay)
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr || claim->TaisyoNentuki->IsNull())
        return;
    // ADay counts from 1, so day 5 of April is the first of April plus 4.
    const rtl::TDateTime day = rtl::firstDayOfMonth(claim->TaisyoNentuki->Date()) + (ADay - 1);
    // When the rule changes nothing, the calendar is not reloaded and the claim is not marked as
    // changed.
    if (!toggleVisitDay(*claim, day, FVisitKind))
        return;
    calHoumonDate->ZXLoadFromClass();
    SetZXChanged(true);
}

// The mark is read from the calendar, so it shows the state at its last load. A cell without a day
// set gives an empty string.
QString TfrmRyoyohiSeikyuEntry::DayMark(int ADay) const
{
    const QPoint cell = calHoumonDate->CellOfDay(ADay);
    const TZXDaySet* set = calHoumonDate->DaySet(cell.x(), cell.y());
    return set != nullptr ? set->DetailText : QString();
}

void TfrmRyoyohiSeikyuEntry::RecomputeTotals()
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr)
        return;
    qint64 amount = 0, kohi1 = 0, kohi2 = 0;
    for (int index = 0; index < claim->RyoyohiMeisaiList->Count(); ++index) {
        const TZLRyoyohiMeisai* line = claim->Meisai(index);
        amount += line->Kingaku->Number();
        kohi1 += line->KohiFutanKingaku1->Number();
        kohi2 += line->KohiFutanKingaku2->Number();
    }
    claim->GokeiHokenSeikyuKingaku->SetNumber(static_cast<qint32>(amount));
    // The public shares are cleared first and set only when above zero, while the insurance total
    // is set even at 0. Lines of 3000 and 1500 with first shares of 300 and 0 give 4500 and 300,
    // and the second share stays cleared.
    claim->GokeiKohiSeikyuKingaku1->Clear();
    claim->GokeiKohiSeikyuKingaku2->Clear();
    if (kohi1 > 0)
        claim->GokeiKohiSeikyuKingaku1->SetNumber(static_cast<qint32>(kohi1));
    if (kohi2 > 0)
        claim->GokeiKohiSeikyuKingaku2->SetNumber(static_cast<qint32>(kohi2));
    for (TZXNumberEdit* edit : {edtSeikyu_Hoken, edtSeikyu_Kohi1, edtSeikyu_Kohi2})
        edit->ZXLoadFromClass();
}
