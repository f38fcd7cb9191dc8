// The nursing record II entry screen's checks, saving, copying and previews, and the hand-over
// of a saved record to the care records and the programs that receive it.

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
#include "framework/forms/ZXRecordEditing.h"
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

// Carries the selected visit record from the entry edits to the database and on to the programs
// that receive it. The record in memory is the shared state: WriteBackRecord moves the visible
// edits' input into it, and the save checks and previews read it only after that. Saving is split
// over the ZXFormSet handlers, which can refuse the save, ask about overlapping visits, number the
// event and move its care records before the write, and settle the state after it. FEventNumbered
// and W_HomonTimeRange carry what one save attempt leaves for the next. Copying and the care
// record hand-over reload the edits from the record, so input not yet written back would be lost
// there.
TZXModuleRuntime& ZXModuleRuntime();

namespace {

// The group, project and operation type of the programs delivered from outside the package.
constexpr int kOutside = 9999999;
// Their program kind of a receiver and the value naming records II among its values.
constexpr int kReceiverKind = 7;
const QString kKiroku2Receiver = QStringLiteral("8");

// The tasks of the outside project whose program receives records II, in task order. The
// outside project cannot carry its operation type, so the registry is read here by the
// task's program.
QList<int> outsideReceiverTasks()
{
    // An empty list stands for a missing query and a failed statement as well as for no receivers,
    // so the caller just sends nothing in each case.
    QList<int> tasks;
    if (gFuncParam == nullptr || gFuncParam->clQuery1 == nullptr)
        return tasks;
    // The query object belongs to gFuncParam, not to this function, so it is closed before its
    // statement is replaced and again once the rows are read.
    db::Query& query = *gFuncParam->clQuery1;
    query.close();
    query.setSql(QStringLiteral("select A.運用業務ID, C.プログラム識別詳細 from GROUPWARE.UG運用業務 A, GROUPWARE.UTプログラム C "
                                "where A.運用グループID = :運用グループID and A.運用事業ID = :運用事業ID "
                                "and C.運用種別ID = :運用種別ID and C.プログラムID = A.プログラムID "
                                "and C.プログラム識別 = :プログラム識別 order by A.順番, A.運用業務ID"));
    query.parameter(QStringLiteral("運用グループID")).setInteger(kOutside);
    query.parameter(QStringLiteral("運用事業ID")).setInteger(kOutside);
    query.parameter(QStringLiteral("運用種別ID")).setInteger(kOutside);
    query.parameter(QStringLiteral("プログラム識別")).setInteger(kReceiverKind);
    if (!zx::DBOpenSQL(query))
        return tasks;
    for (; !query.eof(); query.next()) {
        TStringList values;
        // The detail column holds a comma-separated list and is matched by whole entries: "3,8"
        // contains the receiver value, while "18,28" does not, as a plain substring search would
        // wrongly find it.
        values.SetCommaText(query.field(QStringLiteral("プログラム識別詳細")).asText());
        if (values.Strings().contains(kKiroku2Receiver))
            tasks << static_cast<int>(query.field(QStringLiteral("運用業務ID")).asInteger());
    }
    query.close();
    return tasks;
}

QString dateText(const TZXDate& ADate)
{
    return ADate.FormatString(QStringLiteral("yyyy/mm/dd"));
}

} // namespace

// ------------------------------------------------------------------ checks and saving

void TfrmKangoKiroku2::WriteBackRecord()
{
    // Only edits owned by the history grid and currently visible are saved. A hidden edit is
    // passed over, so the record keeps the value it already had for it.
    for (TZXCustomEdit* owned : findChildren<TZXCustomEdit*>())
        if (owned->ZXControlOwner() == sdgRirekiList && owned->ZXVisible())
            owned->ZXSaveToClass();
}

// Returns true when the record may be changed. State "3" blocks it, with a warning, but only while
// FApprovalCheck is on. The state is the one held in the record; ZXFormSetCheck looks it up afresh
// instead.
bool TfrmKangoKiroku2::ApprovalGuard(const TZLKangoKiroku2& ARecord) const
{
    if (!FApprovalCheck || ARecord.V_SyoninKbn->Text() != QStringLiteral("3"))
        return true;
    ZXR().MWarning(QStringLiteral("承認済みのため変更できません"));
    return false;
}

// Fills the selected record from another one picked in a dialog. The care records are written at
// once in their own transaction, while the form is left marked as changed for the user to save.
void TfrmKangoKiroku2::btnCopyClick()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr || !ApprovalGuard(*record))
        return;
    // The times check below reads the record, and the reload at the end refills the edits from it,
    // so input still waiting in the edits has to be written back first.
    WriteBackRecord();
    if (!CheckRecipientAndVisitTimes(*record, QStringLiteral("利用者を設定してください"),
                                     QStringLiteral("訪問日時を設定してください")))
        return;
    TZLKangoKiroku2View view;
    view.OpenKeyAssign(record->ZXOpenKey());
    view.CKijyunDate->Assign(record->HomonDate);
    view.CRiyosyaID->Assign(Rireki()->ZXOpenKey()->ZXRiyosyaID());
    TZXShowParam param;
    param.ShowMode = 2;
    param.ParamStrings = {record->SyosikiKbn->Text()};
    param.ParamObjects = {record};
    const int result =
        zxrecords::ShowEditForm([] { return std::make_unique<TfrmCopySel>(); }, &view, param);
    // The dialog hands its choice back as the first entry of ParamObjects2. An OK without an
    // entry, or with an object of another class, ends here just as a cancel does.
    auto* source = param.ParamObjects2.empty() ? nullptr : zx::zx_cast<TZLKangoKiroku2>(param.ParamObjects2.front());
    if (result != ui::mrOk || source == nullptr)
        return;
    source->InitKomoku();
    // The copy writes the visit's care records: all of them or none.
    db::Database* database = gFuncParam != nullptr ? gFuncParam->clDatabase : nullptr;
    try {
        if (database != nullptr)
            database->startTransaction();
        const bool copied = record->CopyFrom(*source);
        if (database != nullptr) {
            if (copied)
                database->commit();
            else
                database->rollback();
        }
    } catch (const std::exception& error) {
        // The exception may come from starting the transaction itself, when there is nothing to
        // roll back, hence the test for an open one.
        if (database != nullptr && database->inTransaction())
            database->rollback();
        ZXR().MError(QString::fromUtf8(error.what()));
        return;
    }
    // Passing false imports the attending doctor without asking the user; the changed flag that
    // this call then leaves alone is set below.
    btnTorikomiClick(false);
    sdgRirekiList->ChildLoadFromClass();
    rgServiceStatusZXChange(false);
    SetZXChanged(true);
}

// The recipient comes from the history's key, the times from the record. The times fail only when
// start and end are both empty: a visit with a start of 09:00 and no end passes. The callers
// supply the wording, and a failure brings the user to the edit concerned.
bool TfrmKangoKiroku2::CheckRecipientAndVisitTimes(const TZLKangoKiroku2& ARecord, const QString& ANoRecipient,
                                                   const QString& ANoTimes)
{
    if (Rireki()->ZXOpenKey()->ZXRiyosyaID()->IsNull()) {
        ZXR().MWarning(ANoRecipient);
        slRiyosya->ZXSetFocus();
        return false;
    }
    if (ARecord.HomonTimeRange->FrTime()->IsNull() && ARecord.HomonTimeRange->ToTime()->IsNull()) {
        ZXR().MWarning(ANoTimes);
        // The outer and inner pages are switched before focusing, so that the edit is on show when
        // it receives the focus.
        pgcKiroku->setCurrentWidget(tabKihon);
        pgcKihon->setCurrentWidget(tabJisseki);
        dtpHomonTimeRange->ZXSetFocus();
        return false;
    }
    return true;
}

void TfrmKangoKiroku2::btnCareKirokuClick()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr || !ApprovalGuard(*record))
        return;
    if (!CheckRecipientAndVisitTimes(*record, QStringLiteral("利用者を選択してください"),
                                     QStringLiteral("提供時間を設定してください")))
        return;
    // The care records are keyed by the stored visit: an unsaved one would part from them.
    if (ZXChanged()) {
        ZXR().MWarning(QStringLiteral("ケア記録を登録する為には変更内容を保存する必要があります"));
        return;
    }
    kiroku2handover::Run(gFuncParam, *record, FKanjyaJyotaiEntry, FJissiKangoNaiyoEntry);
    // The program may have added items to the master the grids name.
    FCareKirokuM->LoadFromDB();
    // The master is reloaded before this, because the grids take their item names from it; the
    // history row is redrawn last, from the refreshed record.
    sdgRirekiList->ChildLoadFromClass();
    ReloadJissiNaiyoChoices();
    sdgRirekiList->RefreshRow(record);
}

// The started module receives the history's own key, so a recipient must be set in it before the
// module is opened.
void TfrmKangoKiroku2::spbSeikyuInfoClick()
{
    if (Rireki()->ZXOpenKey()->ZXRiyosyaID()->IsNull()) {
        ZXR().MWarning(QStringLiteral("利用者を選択してください"));
        slRiyosya->ZXSetFocus();
        return;
    }
    TZXModuleStart start;
    start.File = QStringLiteral("基本情報\\ZB015");
    start.ShowValue = 1;
    start.Key = Rireki()->ZXOpenKey();
    ZXStartModule(ZXModuleRuntime(), start);
}

void TfrmKangoKiroku2::cboIryoKikanIDZXLabelClick()
{
    TZXModuleStart start;
    start.File = QStringLiteral("ZB310");
    start.ShowMode = smExisting;
    start.Key = Rireki()->ZXOpenKey();
    start.TitleSuffix = QStringLiteral("(医療機関マスタ登録)");
    if (!ZXStartModule(ZXModuleRuntime(), start))
        return;
    // The combo's items are rebuilt from the reloaded master. The doctor list depends on the
    // institution selected there, so its change handler is then called directly to rebuild that as
    // well.
    FIryouKikan->LoadFromDB();
    cboIryoKikanID->ReloadItems();
    cboIryoKikanIDZXChange();
}

// AByUser separates the button from the call made after a copy. With true the user confirms the
// overwrite, and the form is marked changed and the row redrawn; with false these are left to the
// caller.
void TfrmKangoKiroku2::btnTorikomiClick(bool AByUser)
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    if (AByUser && !ZXR().MWarningQuestion(QStringLiteral("異動情報または訪問看護指示書から主治医の情報を取り込みますか？\r\n\r\n"
                                                           "※指示書が1件もない場合は異動情報から取り込みます\r\n"
                                                           "※指示書が期限切れの場合は直近の指示書から取り込みます\r\n"
                                                           "※すでに設定済みの場合は上書きされます")))
        return;
    // The order matters: the import sets the record, the combo then takes its selection from the
    // record, and the change handler builds the doctor list from the combo's selection, not from
    // the record.
    record->ImportSyujii();
    cboIryoKikanID->ZXLoadFromClass();
    cboIryoKikanIDZXChange();
    if (AByUser) {
        SetZXChanged(true);
        sdgRirekiList->RefreshRow(record);
    }
}

void TfrmKangoKiroku2::cboIryoKikanIDZXChange()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    auto* kikan = dynamic_cast<TZBIryouKikanM*>(cboIryoKikanID->GetZXSelClass());
    if (kikan == nullptr) {
        // Without an institution there can be no doctor of it: the list is unlinked and emptied,
        // and the department and doctor are cleared from the record so that none remain from an
        // earlier choice.
        cboSyujiiID->UnlinkData();
        cboSyujiiID->ReloadItems();
        record->SinryoKamokuID->Clear();
        record->SyujiiID->Clear();
        return;
    }
    // Doctors are loaded for the selected institution only, with the load type set before the
    // load. The list is then linked to the record's doctor field, rebuilt, and positioned on the
    // stored doctor.
    kikan->CLoadType->SetText(QStringLiteral("2"));
    kikan->LoadFromDB();
    cboSyujiiID->ZXAssign(kikan->SyujiiList, record->SyujiiID);
    cboSyujiiID->ReloadItems();
    cboSyujiiID->ZXLoadFromClass();
    // Entry 0 is the blank one.
    if (cboSyujiiID->ItemCount() == 2) {
        // Two entries mean the blank and a single doctor, who is selected and written into the
        // record without asking. With three or more entries the choice stays with the user.
        cboSyujiiID->SetItemIndex(1);
        cboSyujiiID->ZXSaveToClass();
    }
}

// Builds the doctor's name followed by the department in 【】. The department is looked up in the
// institution selected at that moment; if none is selected, or it does not know the code, the name
// stands alone. An entry that is not a doctor gives an empty text.
QString TfrmKangoKiroku2::cboSyujiiIDItemText(TObject* AEntry) const
{
    const auto* doctor = dynamic_cast<const TZBSyujiiM*>(AEntry);
    if (doctor == nullptr)
        return {};
    QString text = doctor->PersonName()->GetFullName(0);
    const auto* kikan = dynamic_cast<const TZBIryouKikanM*>(cboIryoKikanID->GetZXSelClass());
    if (kikan != nullptr && !doctor->SinryoKamokuCD->IsNull())
        if (const TZBSinryouKamokuM* department = kikan->FindSinryoKamoku(doctor->SinryoKamokuCD->Number()))
            text += QStringLiteral("  【") + department->SinryoKamoku->Text() + QStringLiteral("】");
    return text;
}

// Previews the record in memory, so input that has not been saved to the database is included.
void TfrmKangoKiroku2::ZXFormSetPreview()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    WriteBackRecord();
    ZXModuleRuntime().Printer().RepPreview(&TfrmRepKangoKiroku2::staticMetaObject, record);
}

void TfrmKangoKiroku2::spbExcelPreviewClick()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    WriteBackRecord();
    // Tested after the write-back, since the user may have made this choice only just now.
    if (record->SyosikiKbn->IsNull()) {
        ZXR().MWarning(QStringLiteral("介護内容区分を選択してください"));
        pgcKiroku->setCurrentWidget(tabKihon);
        pgcKihon->setCurrentWidget(tabSeikyu);
        cboKaigoNaiyoKbn->ZXSetFocus();
        return;
    }
    if (!fKiroku2HasWorkbook(*record))
        return;
    // The caller's ParamValue takes part in choosing the template; a form opened without
    // parameters uses 0.
    const int option = ZXShowParam != nullptr ? ZXShowParam->ParamValue : 0;
    const QString folder = gFuncParam != nullptr ? gFuncParam->stProgramDir : QString();
    const QString path = fKiroku2TemplatePath(folder, fKiroku2TemplateName(option, *record));
    TZLKangoKiroku2ExcelRep writer;
    // The layout is decided before the template is opened. Without a data environment the writer
    // keeps its own default.
    if (const TZBRiyosyaDataEnv* env = record->DataEnv())
        writer.NewLayout = env->YosikiKbn->Number() == 2;
    writer.TemplateOpen(path, QString(), record);
    writer.ExcelShow();
}

// Setting AErrorUmu stops the save. The checks run in the order approval, times, calculation
// items, and the first failure returns, so the user sees one problem at a time.
void TfrmKangoKiroku2::ZXFormSetCheck(bool& AErrorUmu, QString& AErrorMsg)
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr) {
        AErrorUmu = true;
        AErrorMsg = QStringLiteral("履歴が追加されていないため保存できません");
        return;
    }
    // The checks read the record: the edits write their input into it first.
    WriteBackRecord();
    if (FApprovalCheck) {
        // The approval is looked up for the main visitor and date now in the record, because
        // changing either one can move the record onto a visitor and day already approved.
        TZLKangoKiroku2Rireki* rireki = Rireki();
        QString approval;
        // An approval state that cannot be read stops the save: the error has been shown.
        if (!TZLSyokuinHomonKirokuListView::GetSyoninKbn(*rireki, record->MainHomonsyaID->Number(),
                                                         record->HomonDate->Date(), approval)) {
            AErrorUmu = true;
            return;
        }
        if (approval == QStringLiteral("3")) {
            AErrorUmu = true;
            AErrorMsg = QStringLiteral("設定された主訪問者、訪問日は承認済みのため\r\n新規登録はできません");
            return;
        }
    }
    const kiroku2entry::TCheckResult times = kiroku2entry::CheckTimes(*record);
    if (times.Failed) {
        AErrorUmu = true;
        AErrorMsg = times.Message;
        pgcKiroku->setCurrentWidget(tabKihon);
        // Only a "planned" focus leads to the planned times on the billing page; every other
        // failure leads to the actual times.
        if (times.Focus == QStringLiteral("planned")) {
            pgcKihon->setCurrentWidget(tabSeikyu);
            ZXFocusControl = dtpHomonTimeRangeY;
        } else {
            pgcKihon->setCurrentWidget(tabJisseki);
            ZXFocusControl = dtpHomonTimeRange;
        }
        return;
    }
    if (record->CheckSanteiKomoku()) {
        AErrorUmu = true;
        // CheckSanteiKomoku returns true on failure. The save is stopped with an empty message
        // here, and the focus goes to the item list.
        AErrorMsg.clear();
        pgcKiroku->setCurrentWidget(tabKihon);
        pgcKihon->setCurrentWidget(tabSeikyu);
        ZXFocusControl = clbSanteiKomokuList;
    }
}

// With an overlapping visit on the same day, the question here replaces the usual save message and
// defaults to No; anything but a Yes cancels the save. Without an overlap both parameters stay as
// they came in.
void TfrmKangoKiroku2::ZXFormSetSaveMsg(bool& AShowSaveMsg, bool& ACancel)
{
    const TZLKangoKiroku2* record = Selected();
    const TZLKangoKiroku2Rireki* rireki = Rireki();
    if (record == nullptr || rireki == nullptr)
        return;
    if (kiroku2entry::FindOverlap(*rireki->Kiroku2RirekiList, *record) == nullptr)
        return;
    AShowSaveMsg = false;
    ACancel = !ZXR().MWarningQuestionDefNO(
        QStringLiteral("同一日に訪問時間が重複するデータが登録済みです。\r\nこのまま保存しますか？"));
}

// Prepares the record inside the save. Both failures are thrown, not returned, so that the save
// ends as failed.
void TfrmKangoKiroku2::ZXFormSetSaveDBBefore()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    record->IsSetSOAP->SetValue(true);
    // A new record's event is numbered for its group and today inside the save, so that a
    // failed save gives the number back.
    TZXOpenKey& key = *record->ZXOpenKey();
    // A number taken by a save that failed was given back with its rollback.
    if (FEventNumbered && record->DataStatus() == dsNewData)
        key.ZXEventID()->Clear();
    // FEventNumbered stays set until ZXFormSetSaveDBAfter clears it, so finding it set means the
    // last attempt did not finish. If that attempt took number 12, the retry drops 12 and draws a
    // new one, with the date set again in case the day has changed.
    if (key.ZXEventID()->IsNull()) {
        FEventNumbered = true;
        key.ZXEventDate()->SetDate(rtl::today());
        TZXSystemCtrl numbering;
        // Numbers are drawn per group and date, so the event date has to be set before this call.
        const int number = numbering.fGetEventNo(key.ZXUnyoGroupID()->Number(), key.ZXEventDate()->Date());
        if (number <= 0)
            throw std::runtime_error("記録書Ⅱのイベント番号を採番できませんでした。");
        key.ZXEventID()->SetNumber(number);
    }
    // The visit's care records follow a changed actual start inside the save, so that a
    // failed move leaves the record unsaved as well.
    const QString oldStart = record->W_HomonTimeRange->FrTime()->Text();
    const QString newStart = record->HomonTimeRange->FrTime()->Text();
    // Only the start counts: 09:00-10:00 changed to 09:00-10:30 moves nothing, while a change to
    // 09:30-10:00 moves the care records from 09:00 to 09:30. An empty earlier range means there
    // is no old start to move from.
    if (record->W_HomonTimeRange->IsNull() || oldStart == newStart)
        return;
    bool failed = false;
    record->MoveCareKirokuTime(record->W_HomonTimeRange->FrTime()->GetValueText(),
                               record->HomonTimeRange->FrTime()->GetValueText(), failed);
    if (failed)
        throw std::runtime_error("訪問のケア記録を新しい開始時間へ移せませんでした。");
}

void TfrmKangoKiroku2::ZXFormSetSaveDBAfter()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    // The number now belongs to a stored record; left set, the flag would mark it as one from a
    // failed save.
    FEventNumbered = false;
    // The saved range becomes the baseline for the next save, which would otherwise compare with
    // the old start and try the same move again.
    record->W_HomonTimeRange->Assign(record->HomonTimeRange);
    if (ZXShowParam != nullptr) {
        // The opener gets the saved record's key back as two strings, the date and the event
        // number, for example "2024/05/01" and "12". Older entries are cleared, so repeated saves
        // do not pile up.
        ZXShowParam->ParamStrings2.clear();
        ZXShowParam->ParamStrings2 << dateText(*record->ZXOpenKey()->ZXEventDate())
                                     << record->ZXOpenKey()->ZXEventID()->GetValueText();
    }
    record->SetDataStatus(dsNone);
    sdgRirekiList->RefreshRow(record);
    SendToOutsideReceivers(*record);
}

// Runs after the record's state is settled and reports nothing back, so a receiver that refuses
// does not undo the save.
void TfrmKangoKiroku2::SendToOutsideReceivers(const TZLKangoKiroku2& ARecord) const
{
    TTessivaneAppEx* menu = gFuncParam != nullptr ? gFuncParam->clMenu : nullptr;
    if (menu == nullptr)
        return;
    const TZXOpenKey& history = *Rireki()->ZXOpenKey();
    const TZXOpenKey& key = *ARecord.ZXOpenKey();
    // The tasks are collected and their query closed before the first send, so no receiver runs
    // while that result set is open.
    for (const int task : outsideReceiverTasks()) {
        // The task lives in the outside project; the receiver runs for the history's
        // group and project, which are also the record's.
        const int group = history.ZXUnyoGroupID()->Number();
        const int project = history.ZXUnyoProjectID()->Number();
        // A false result ends the loop, and the tasks later in the order are not called for this
        // record.
        if (!menu->SendKangoKiroku2(group, project, task, group, project, key.ZXEventDate()->Date(),
                                    key.ZXEventID()->Number()))
            break;
    }
}
