// The nursing record II entry screen's fields that follow one another: the layout of the
// record's environment, the visitors and their content kind, the service organisation, the
// next visit and the service status.

#include "modules/nursing/nursingrecords/KangoKiroku2Entry.h"

#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/nursing/common/ZLIdoHomonJyokyo.h"
#include "modules/nursing/nursingrecords/KangoKiroku2EntryCopySel.h"
#include "modules/nursing/nursingrecords/KangoKiroku2EntryRules.h"
#include "modules/nursing/nursingrecords/nursingrecordsD06.h"
#include "modules/nursing/nursingrecords/nursingrecordsR01.h"
#include "modules/nursing/records/ZLKangoKiroku2.h"
#include "modules/nursing/records/ZLKangoKiroku2ExcelRep.h"
#include "modules/nursing/records/ZLKangoKiroku2View.h"
#include "modules/nursing/records/ZLKiroku2CareHandOver.h"
#include "modules/nursing/records/ZLSyokuinHomonKiroku.h"

#include "plans/schedules/CarecalcMasters.h"

#include "framework/business/commonmasters/ZBIryouKikan.h"
#include "framework/business/masters/ZBKakusyuMeisyo.h"
#include "framework/business/providers/ZBProviderListViews.h"
#include "framework/business/providers/ZBSvcKikanM.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXResource.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/movements/ZBCareKirokuBunrui.h"
#include "framework/system/movements/ZBIdoInfo.h"
#include "framework/system/movements/ZBIdoInfoView.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QLabel>

namespace {

// Environment kinds.
constexpr int kKindBiko1 = 40;
// Kinds 40 to 44 belong to the input-item tabs, which count up from kKindBiko1 in
// ApplyRiyosyaDataEnv, so another kind must stay out of that span.
constexpr int kKindNextHomon = 60;
constexpr int kKindKanjyaJyotai = 70;
constexpr int kKindJissiKangoNaiyo = 80;

} // namespace

// ------------------------------------------------------------------ layouts

void TfrmKangoKiroku2::SetTabVisible(QWidget* ATab, bool AVisible)
{
    // The page is looked up by its widget, so the tabs may be built in another order. A hidden
    // page keeps its place in pgcKiroku and its edits keep their contents.
    pgcKiroku->setTabVisible(pgcKiroku->indexOf(ATab), AVisible);
}

// Chooses between the two layouts and shows the pages the environment provides for the form kind
// ASyosikiKbn. AEnv is used without a null test, which cboKaigoNaiyoKbnZXChange makes before the
// call. That method runs SetRevisionControls afterwards, which reads the FNewLayout set here.
void TfrmKangoKiroku2::ApplyRiyosyaDataEnv(TZBRiyosyaDataEnv* AEnv, const QString& ASyosikiKbn)
{
    // A screen opened with parameter 1 gets the new layout whatever YosikiKbn says; otherwise
    // YosikiKbn 2 decides alone.
    const bool combined = ZXShowParam != nullptr && ZXShowParam->ParamValue == 1;
    FNewLayout = combined || AEnv->YosikiKbn->Number() == 2;
    dtpGaf->SetZXVisible(!FNewLayout && ASyosikiKbn == QStringLiteral("2"));
    // The new layout looks its entries up under kind "1" even for a record of kind "2"; the old
    // layout uses the record's own kind.
    const QString entryKind = FNewLayout ? QStringLiteral("1") : ASyosikiKbn;
    FKanjyaJyotaiEntry = AEnv->FindRiyosyaDataSakusei(kKindKanjyaJyotai, entryKind);
    FJissiKangoNaiyoEntry = AEnv->FindRiyosyaDataSakusei(kKindJissiKangoNaiyo, entryKind);
    // Kind and tab run in step: index 2 looks up kind 42 and sets tabBiko[2].
    for (int index = 0; index < 5; ++index)
        SetBikoTab(*AEnv, kKindBiko1 + index, index, ASyosikiKbn);
    SetTabVisible(tabKanjyaJyotai, !FNewLayout && FKanjyaJyotaiEntry != nullptr &&
                                       FKanjyaJyotaiEntry->SyosikiKbn->Text() == ASyosikiKbn);
    SetTabVisible(tabJissiNaiyo, !FNewLayout && FJissiKangoNaiyoEntry != nullptr &&
                                     FJissiKangoNaiyoEntry->SyosikiKbn->Text() == ASyosikiKbn);
    for (QWidget* tab : {tabBaital, tabSoap, tabJissiKangoNaiyo})
        SetTabVisible(tab, FNewLayout);
    // This depends on combined, not on FNewLayout. With YosikiKbn 2 on a screen not opened with
    // parameter 1, a record of kind "2" looks its pages up under "1" but the next visit under "2".
    const QString nextKind = combined ? QStringLiteral("1") : ASyosikiKbn;
    grpNextHomon->setVisible(AEnv->FindRiyosyaDataSakusei(kKindNextHomon, nextKind) != nullptr);
}

void TfrmKangoKiroku2::SetBikoTab(TZBRiyosyaDataEnv& AEnv, int AKind, int ATab, const QString& ASyosikiKbn)
{
    if (FNewLayout) {
        SetTabVisible(tabBiko[ATab], false);
        return;
    }
    const TZBRiyosyaDataSakusei* entry = AEnv.FindRiyosyaDataSakusei(AKind, ASyosikiKbn);
    SetTabVisible(tabBiko[ATab], entry != nullptr);
    if (entry != nullptr)
        pgcKiroku->setTabText(pgcKiroku->indexOf(tabBiko[ATab]), kiroku2entry::BikoTabCaption(entry->BikoDispName->Text()));
}

// Sets what depends on the visit date and the content kind. Both are read from the selected
// record, not from the edits.
void TfrmKangoKiroku2::SetRevisionControls()
{
    const TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    const bool revised = kiroku2entry::IsRevision202004(record->HomonDate->Date());
    const bool seisin = kiroku2entry::IsSeisinKaigoNaiyo(record->KaigoNaiyoKbn->Number());
    cboHokokuSakuseisyaSikakuID->SetZXVisible(revised);
    cboHokokuSakuseisyaSikakuID2->SetZXVisible(revised);
    dtpGafHanteiAtai->SetZXVisible(revised && seisin);
    const int top = revised ? kSelectorTopNew : kSelectorTopOld;
    selMainHomonsyaID->move(selMainHomonsyaID->x(), top);
    selSubHomonsyaID->move(selSubHomonsyaID->x(), top);
    // Overrides the form-kind test that ApplyRiyosyaDataEnv made for the old layout's GAF. In the
    // new layout dtpGaf stays hidden and dtpGafHanteiAtai on the SOAP page serves instead.
    if (!FNewLayout)
        dtpGaf->SetZXVisible(revised && seisin);
}

// With AByUser false it stops after loading the visitor's staff details. A user's choice goes on
// to derive the qualification, the calculation items bound to the main visitor and the content
// kind, and passes the kind on to cboKaigoNaiyoKbnZXChange, which renews the layout.
void TfrmKangoKiroku2::selMainHomonsyaIDZXChange(bool AByUser)
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    // The record must hold the new visitor before LoadFromDB, which would otherwise fetch the
    // details of the previous one.
    if (AByUser)
        selMainHomonsyaID->ZXSaveToClass();
    record->MainHomonsyaID->LoadFromDB();
    if (!AByUser)
        return;
    const QString qualification = record->MainHomonsyaID->SikakuID();
    record->MainHomonsyaSikakuID->SetValueText(qualification);
    cboHokokuSakuseisyaSikakuID->ZXLoadFromClass();
    ApplyVisitorItems(QStringLiteral("1"), qualification);
    if (record->KikanID->IsNull())
        return;
    // Loaded into a local copy, so the record's own organisation is untouched. When the load fails
    // the content kind stays as it was.
    TZXKikanID kikan;
    kikan.Assign(record->KikanID);
    if (!kikan.LoadFromDB())
        return;
    // The recipient's calculation settings give the kind again; without one the kind is
    // emptied, so that a kind the visitor before brought along is never claimed for this one.
    const QString kind = GetDefaultKaigoNaiyoKbn(Rireki()->ZXOpenKey()->ZXRiyosyaID()->Text(), kikan.SigenCD(),
                                                 record->HomonDate->Date(), kikan.KikanID());
    record->KaigoNaiyoKbn->SetNumberText(kind);
    ShowContentKind(*record);
    // The kind was set on the record and not through the combo, so the form kind, the items and
    // the pages are renewed by this call.
    cboKaigoNaiyoKbnZXChange();
    const QString benefit = kikan.HokenKyufuKbn();
    const bool nurseKinds = qualification == QStringLiteral("4") || qualification == QStringLiteral("5") ||
                            qualification == QStringLiteral("6");
    // For benefit kinds "1" and "2" a visitor with qualification "4", "5" or "6" gets kind 50 in
    // place of the default just set. The follow-up steps run a second time because the form kind
    // may differ again.
    if ((benefit == QStringLiteral("1") || benefit == QStringLiteral("2")) && nurseKinds) {
        record->KaigoNaiyoKbn->SetNumber(50);
        ShowContentKind(*record);
        cboKaigoNaiyoKbnZXChange();
    }
}

// What hangs on the content kind follows here in order: form kind, visit place, item list, pages,
// revision controls. Without a selected record or an organisation nothing is derived and the
// screen stays as it was.
void TfrmKangoKiroku2::cboKaigoNaiyoKbnZXChange(bool AByUser)
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr || record->KikanID->IsNull())
        return;
    TZXKikanID kikan;
    kikan.Assign(record->KikanID);
    // An organisation that does not load counts as one with an empty benefit kind, and
    // GetSyosikiKbn is still asked.
    const QString benefit = kikan.LoadFromDB() ? kikan.HokenKyufuKbn() : QString();
    QString syosiki;
    TZLKangoKiroku2::GetSyosikiKbn(benefit, record->KaigoNaiyoKbn->Number(), syosiki);
    record->SyosikiKbn->SetText(syosiki);
    rgHomonsaki->SetZXVisible(syosiki == QStringLiteral("2"));
    ReloadSanteiKomokuList();
    if (AByUser) {
        // The visitors' staff details as they now stand.
        record->MainHomonsyaID->LoadFromDB();
        record->SubHomonsyaID->LoadFromDB();
        selMainHomonsyaID->ZXLoadFromClass();
        selSubHomonsyaID->ZXLoadFromClass();
    }
    if (TZBRiyosyaDataEnv* env = record->DataEnv())
        ApplyRiyosyaDataEnv(env, syosiki);
    // Must follow ApplyRiyosyaDataEnv, which sets FNewLayout and whose own setting of dtpGaf would
    // otherwise win.
    SetRevisionControls();
}

// Keeps the same order as selMainHomonsyaIDZXChange (save, load, stop unless the user chose) but
// leaves the content kind alone, since that follows the main visitor.
void TfrmKangoKiroku2::selSubHomonsyaIDZXChange(bool AByUser)
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    if (AByUser)
        selSubHomonsyaID->ZXSaveToClass();
    record->SubHomonsyaID->LoadFromDB();
    if (!AByUser)
        return;
    record->SubHomonsyaSikakuID->SetValueText(record->SubHomonsyaID->SikakuID());
    cboHokokuSakuseisyaSikakuID2->ZXLoadFromClass();
    ApplyVisitorItems(QStringLiteral("2"), record->SubHomonsyaID->SikakuID());
}

// Exchanges the items tied to one visitor. Say the record holds A bound to "1" and B bound to "2":
// with ABinding "1", A leaves, B stays, and the first item bound to "1" that fits the kind and
// AQualification joins. When nothing fits, B is left alone.
void TfrmKangoKiroku2::ApplyVisitorItems(const QString& ABinding, const QString& AQualification)
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    QStringList codes = record->SanteiKomokuList->Strings();
    kiroku2entry::ApplyVisitorQualification(codes, *FSanteiKomokuM->CodeList(), ABinding,
                                            record->KaigoNaiyoKbn->IsNull() ? QString() : record->KaigoNaiyoKbn->GetNumberText(),
                                            AQualification);
    // The record comes first because ReloadSanteiKomokuList copies the codes back from it; in the
    // other order the list would show the old ones.
    record->SanteiKomokuList->SetStrings(codes);
    ReloadSanteiKomokuList();
}

// Renews what hangs on the service organisation. The order matters: organisation details, item
// master, content kinds, the kind itself, and then cboKaigoNaiyoKbnZXChange, which works on the
// kind the record holds by that time.
void TfrmKangoKiroku2::cobServiceKikanZXChange(bool AByUser)
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    if (!record->KikanID->IsNull())
        record->KikanID->LoadFromDB();
    TZXOpenKey& key = *FSanteiKomokuM->ZXOpenKey();
    // Assign copies the whole key, so the record's organisation is put in after it.
    key.Assign(record->ZXOpenKey());
    key.ZXKikanID()->Assign(record->KikanID);
    FSanteiKomokuM->CKijyunDate()->Assign(record->HomonDate);
    // Without the calculation master at hand no item is offered.
    if (!FSanteiKomokuM->LoadFromMaster(MasterSource()))
        FSanteiKomokuM->CodeList()->Clear();
    ReloadSanteiKomokuList();
    LoadContentKinds(*record);
    // Without a user's change the record keeps its stored kind; the default would overwrite it.
    if (AByUser && !record->KikanID->IsNull()) {
        const QString kind = GetDefaultKaigoNaiyoKbn(Rireki()->ZXOpenKey()->ZXRiyosyaID()->Text(), record->KikanID->SigenCD(),
                                                     record->HomonDate->Date(), record->KikanID->KikanID());
        record->KaigoNaiyoKbn->SetNumberText(kind);
    }
    cboKaigoNaiyoKbn->ZXAssign(FNaiyoKbnM->CodeList(), record->KaigoNaiyoKbn);
    ShowContentKind(*record);
    cboKaigoNaiyoKbnZXChange(AByUser);
    cboKihonSanteiKbn->SetZXVisible(!record->KikanID->IsNull() && record->KikanID->HokenKyufuKbn() == QStringLiteral("8"));
}

void TfrmKangoKiroku2::LoadServiceOrganisations(const TZXOpenKey& AKey)
{
    // A new view at each call, so a restriction set by an earlier call does not linger.
    FSvcKikanList = std::make_unique<TZBSvcKikanMListView>();
    try {
        const TZXUnyoGroupCtrl* groups = gFuncParam != nullptr ? gFuncParam->UnyoGroupCtrl() : nullptr;
        const TZXUnyoProject* project =
            groups != nullptr ? groups->FindUnyoProject(AKey.ZXUnyoGroupID()->Number(), AKey.ZXUnyoProjectID()->Number())
                              : nullptr;
        if (project != nullptr && project->KikanList()->Count() > 0) {
            FSvcKikanList->CSvcKikanList->Assign(*project->KikanList());
            FSvcKikanList->CAddCode->SetValue(true);
        }
    } catch (const zx::Error&) {
        // the operation groups did not load (the host showed why): every organisation is offered
    }
    // Stands outside the try block, so the list is also loaded after the operation groups failed.
    FSvcKikanList->LoadFromDB();
}

TCarecalcMasterSource TfrmKangoKiroku2::MasterSource() const
{
    TCarecalcMasterSource source;
    if (gFuncParam != nullptr) {
        source.Master = gFuncParam->clMasterLoader != nullptr ? gFuncParam->clMasterLoader->MasterInfo : nullptr;
        source.Query = gFuncParam->clQuery1;
    }
    return source;
}

void TfrmKangoKiroku2::LoadContentKinds(const TZLKangoKiroku2& ARecord)
{
    FNaiyoKbnM->ZXOpenKey()->Assign(ARecord.ZXOpenKey());
    FNaiyoKbnM->ZXOpenKey()->ZXKikanID()->Assign(ARecord.KikanID);
    FNaiyoKbnM->CKijyunDate()->Assign(ARecord.HomonDate);
    FNaiyoKbnM->CSanteiTanni()->SetText(QStringLiteral("1"));
    // FNaiyoKbnM is kept between calls, so the code of an earlier organisation has to be cleared
    // when this record has none.
    if (ARecord.KikanID->IsNull())
        FNaiyoKbnM->CKikanCD()->Clear();
    else
        FNaiyoKbnM->CKikanCD()->SetNumber(ARecord.KikanID->KikanID());
    if (!FNaiyoKbnM->LoadFromMaster(MasterSource()))
        FNaiyoKbnM->CodeList()->Clear();
    // The default is 1 with exactly one kind in the list; with none or several it is -1.
    cboKaigoNaiyoKbn->SetZXDefault(FNaiyoKbnM->CodeList()->Count() == 1 ? 1 : -1);
}

void TfrmKangoKiroku2::ShowContentKind(const TZLKangoKiroku2& ARecord)
{
    if (!ARecord.KaigoNaiyoKbn->IsNull())
        fKeepContentKind(*FNaiyoKbnM, ARecord.KaigoNaiyoKbn->GetNumberText());
    cboKaigoNaiyoKbn->ReloadItems();
}

QString TfrmKangoKiroku2::GetDefaultKaigoNaiyoKbn(const QString& ARiyosyaID, int ASigenCD, rtl::TDateTime ADate,
                                                  int AKikanCD) const
{
    // A copy of the history's key, so that putting in ARiyosyaID does not alter the history
    // itself.
    TZXOpenKey key;
    key.Assign(Rireki()->ZXOpenKey());
    key.ZXRiyosyaID()->SetText(ARiyosyaID);
    return fLoadDefaultContentKind(key, ASigenCD, ADate, AKikanCD);
}

void TfrmKangoKiroku2::ReloadSanteiKomokuList()
{
    const TZLKangoKiroku2* record = Selected();
    // The check list is bound to this member by address in BuildKihon, so it is refilled in place.
    // Without a selected record it becomes empty.
    FSanteiCodes = record != nullptr ? record->SanteiKomokuList->Strings() : QStringList();
    clbSanteiKomokuList->ReloadItems();
}

void TfrmKangoKiroku2::btnNextHomonTorikomiClick()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    // Status, times and date are read from the record below, so pending input has to reach it
    // first.
    WriteBackRecord();
    if (Rireki()->ZXOpenKey()->ZXRiyosyaID()->IsNull()) {
        ZXR().MWarning(QStringLiteral("利用者を設定してください"));
        slRiyosya->ZXSetFocus();
        return;
    }
    const QString status = record->ServiceStatus->Text();
    // Planned and cancelled visits are searched from their planned start, performed and unplanned
    // ones from the actual start.
    const bool planned = status == TZLKangoKiroku2::StatusYotei || status == TZLKangoKiroku2::StatusCancel;
    const TZXTime& base = *(planned ? record->HomonTimeRangeY : record->HomonTimeRange)->FrTime();
    if (base.IsNull()) {
        ZXR().MWarning(QStringLiteral("訪問時間を設定してください"));
        (planned ? dtpHomonTimeRangeY : dtpHomonTimeRange)->ZXSetFocus();
        return;
    }
    if (!ZXR().MWarningQuestion(QStringLiteral("次回訪問日時を取り込みますか？")))
        return;
    TDateTime nextDate = 0;
    QString start;
    QString end;
    // Three outcomes: no value when the search failed, false when it found no visit, true with the
    // date and both times filled in.
    const std::optional<bool> found = record->FindNextHomon(Rireki()->ZXOpenKey()->ZXRiyosyaID()->Text(),
                                                            base.GetValueText(), record->HomonDate->Date(), nextDate, start, end);
    // A search that failed (the error shown) leaves the next visit as it was.
    if (!found)
        return;
    if (*found) {
        record->NextHomonDate->SetDate(nextDate);
        record->NextHomonTimeRange->FrTime()->SetTime(start);
        record->NextHomonTimeRange->ToTime()->SetTime(end);
    } else {
        // Finding nothing empties the fields, so an earlier next visit does not remain.
        record->NextHomonDate->Clear();
        record->NextHomonTimeRange->Clear();
    }
    dtpNextHomonDate->ZXLoadFromClass();
    dtpNextHomonTimeRange->ZXLoadFromClass();
    ShowRangeMinutes(*dtpNextHomonTimeRange, *lblNextHomonTimeRange);
    SetZXChanged(true);
    sdgRirekiList->RefreshRow(record);
}

void TfrmKangoKiroku2::btnNextHomonTimeRangeClearClick()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    // Removes the times alone; NextHomonDate keeps its value.
    record->NextHomonTimeRange->Clear();
    dtpNextHomonTimeRange->ZXLoadFromClass();
    ShowRangeMinutes(*dtpNextHomonTimeRange, *lblNextHomonTimeRange);
    SetZXChanged(true);
}

void TfrmKangoKiroku2::dtpHomonDateZXChange()
{
    SetRevisionControls();
}

// Reads the range behind the edit, so callers save or load the edit first. A range of 23:30 to
// 00:30 shows （60分）; data that is no time range empties the label.
void TfrmKangoKiroku2::ShowRangeMinutes(const TZXTimeRangeEdit& AEdit, QLabel& ALabel) const
{
    auto* range = dynamic_cast<const TZXTimeRange*>(AEdit.GetData());
    ALabel.setText(range != nullptr ? kiroku2entry::RangeMinutesText(*range) : QString());
}

void TfrmKangoKiroku2::rgServiceStatusZXChange(bool AByUser)
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    if (AByUser) {
        // The edits' input is the record's before the times move between the ranges.
        for (TZXCustomEdit* e : {static_cast<TZXCustomEdit*>(rgServiceStatus),
                                 static_cast<TZXCustomEdit*>(dtpHomonTimeRange),
                                 static_cast<TZXCustomEdit*>(dtpHomonTimeRangeY), static_cast<TZXCustomEdit*>(dtpIdoTime),
                                 static_cast<TZXCustomEdit*>(rgHomonsaki)})
            e->ZXSaveToClass();
    }
    const QString status = record->ServiceStatus->Text();
    // FPrevServiceStatus must still hold the old status here, as the move of the times depends on
    // the pair; it is brought up to date further down.
    kiroku2entry::ApplyServiceStatusChange(*record, status, FPrevServiceStatus);
    // A visit the user marks as performed is numbered when it has no count yet: a previous count
    // of 4 gives 5. Without a previous count the field stays null.
    if (status == TZLKangoKiroku2::StatusJisseki && AByUser && record->HomonKaisu->IsNull()) {
        QString previous;
        record->GetPrevHomonKaisu(previous);
        if (!previous.isEmpty())
            record->HomonKaisu->SetNumber(previous.toInt() + 1);
    }
    const bool needsVisitor = status == TZLKangoKiroku2::StatusJisseki || status == TZLKangoKiroku2::StatusYoteiGai;
    selMainHomonsyaID->SetZXAutoChecks(needsVisitor ? TZXAutoChecks(acNull) : TZXAutoChecks());
    FPrevServiceStatus = status;
    const bool planned = status == TZLKangoKiroku2::StatusYotei || status == TZLKangoKiroku2::StatusCancel;
    // Planned and cancelled visits leave just the planned range open, unplanned ones just the
    // actual range, and performed ones both. The travel time goes with the actual range.
    dtpHomonTimeRangeY->SetZXEnabled(status != TZLKangoKiroku2::StatusYoteiGai);
    dtpHomonTimeRange->SetZXEnabled(!planned);
    dtpIdoTime->SetZXEnabled(!planned);
    // The status change may have moved or cleared these values in the record, so the edits are
    // reloaded before the minute labels read them.
    for (TZXCustomEdit* e : {static_cast<TZXCustomEdit*>(dtpHomonTimeRange),
                             static_cast<TZXCustomEdit*>(dtpHomonTimeRangeY), static_cast<TZXCustomEdit*>(dtpIdoTime),
                             static_cast<TZXCustomEdit*>(rgHomonsaki)})
        e->ZXLoadFromClass();
    ShowRangeMinutes(*dtpHomonTimeRange, *lblHomonTimeRange);
    ShowRangeMinutes(*dtpHomonTimeRangeY, *lblHomonTimeRangeY);
    ShowRangeMinutes(*dtpNextHomonTimeRange, *lblNextHomonTimeRange);
    if (AByUser)
        sdgRirekiList->RefreshRow(record);
}
