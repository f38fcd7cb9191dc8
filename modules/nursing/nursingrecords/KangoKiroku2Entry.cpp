/*
 * Edits the visit records of one recipient: a history list on the left, and on the right editors
 * bound directly to the selected record. Initialisation loads the masters with the history's key
 * before the list is linked. A selection then goes through three steps: the editors are bound to
 * the record, its defaults and first rows are filled in, and a new record gets the caller's values
 * before the approval lock is applied. The show parameter steers all this with its value, its
 * strings and its first object, and the layout flag decides which set of editors is bound.
 */
#include "modules/nursing/nursingrecords/KangoKiroku2Entry.h"

#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/nursing/common/ZLIdoHomonJyokyo.h"
#include "modules/nursing/nursingrecords/KangoKiroku2EntryCopySel.h"
#include "modules/nursing/nursingrecords/KangoKiroku2EntryRules.h"
#include "modules/nursing/nursingrecords/Kiroku2ValuePicture.h"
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
#include "framework/forms/edits/ZXRegistStateEdit.h"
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

#include <QHBoxLayout>

TfrmKangoKiroku2::TfrmKangoKiroku2(QWidget* AParent)
    : TfrmZXMain(AParent)
    , FSanteiKomokuM(std::make_unique<TZXSanteiKomokuM>())
    , FNaiyoKbnM(std::make_unique<TCarecalcNaiyoKbnM>())
    , FResources(std::make_unique<TZXResourceCtrl>())
{
    setObjectName(QStringLiteral("frmKangoKiroku2"));
    setWindowTitle(QStringLiteral("訪問看護記録書Ⅱ"));
    // ApplyApprovalLock replaces these types at each selection and restores this same set for an
    // unlocked record, so the two places must be kept alike.
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad, ftDBSave, ftSaveMsg, ftChangeMsg});
    resize(1180, 780);
    // The panel's buttons run the base form's handlers, which name the save after its caption.
    btnSave->setText(QStringLiteral("登録"));
    btnSave->hide();
    btnClose->hide();
    btnPreview->hide();

    BuildHeader(*shpFixed1);
    // Wider than a small screen: the work area scrolls.
    auto* work = new QHBoxLayout(ScrollingWorkArea());
    work->setContentsMargins(8, 8, 8, 8);
    auto* left = new QWidget(shpFixed2);
    left->setObjectName(QStringLiteral("pnlRireki"));
    // The history keeps its 340 pixels; the record's pages take the remaining width through their
    // stretch of 1.
    left->setFixedWidth(340);
    work->addWidget(left);
    BuildHistory(*left);
    auto* right = new QWidget(shpFixed2);
    work->addWidget(right, 1);
    BuildPages(*right);
    BuildBottom(*shpFixed3);
    SetupHistoryList();

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) { ZXFormSetCheck(AError, AMessage); };
    ZXFormSet->OnSaveMsg = [this](QObject*, bool& AShow, bool& ACancel) { ZXFormSetSaveMsg(AShow, ACancel); };
    ZXFormSet->OnSaveDBBefore = [this](QObject*) { ZXFormSetSaveDBBefore(); };
    ZXFormSet->OnSaveDBAfter = [this](QObject*) { ZXFormSetSaveDBAfter(); };
    ZXFormSet->OnPreview = [this](QObject*) { ZXFormSetPreview(); };
    // A preview prints the selected record. With none selected the target stays as it was passed
    // in.
    ZXFormSet->OnPrintPreviewBefore = [this](TZXPrinter*, TZXObject*& ATarget) {
        if (TZLKangoKiroku2* record = Selected())
            ATarget = record;
    };
}

TfrmKangoKiroku2::~TfrmKangoKiroku2() = default;

// ------------------------------------------------------------------ opening

TZLKangoKiroku2Rireki* TfrmKangoKiroku2::Rireki() const
{
    return zx::zx_cast<TZLKangoKiroku2Rireki>(ZXTarget);
}

TZLKangoKiroku2* TfrmKangoKiroku2::Selected() const
{
    // Null while no record is selected, so callers must test the result.
    return zx::zx_cast<TZLKangoKiroku2>(sdgRirekiList->GetZXSelClass(0));
}

// Reads an optional string of the show parameter: 0 is the visit date, 1 a new record's status, 2
// is "1" for the approval check and 3 the main visitor. A missing string comes back empty, which
// callers take as not given. AIndex must not be negative, as only the upper end is tested.
QString TfrmKangoKiroku2::ShowString(int AIndex) const
{
    if (ZXShowParam == nullptr || AIndex >= ZXShowParam->ParamStrings.size())
        return QString();
    return ZXShowParam->ParamStrings.at(AIndex);
}

void TfrmKangoKiroku2::ZXFormSetInitialize()
{
    TZLKangoKiroku2Rireki* rireki = Rireki();
    if (rireki == nullptr)
        return;
    // The layout the form starts with. ShowLayoutWithoutRecord at the end of this method needs it
    // already set.
    FNewLayout = ZXShowParam != nullptr && ZXShowParam->ParamValue == 1;
    slRiyosya->SetZXObject(rireki->ZXOpenKey()->ZXRiyosyaID());
    FIryouKikan = std::make_unique<TZBIryouKikanListView>();
    // Each master takes the history's key before it is loaded, because the key says whose data to
    // read.
    FIryouKikan->OpenKeyAssign(rireki->ZXOpenKey());
    FIryouKikan->LoadFromDB();
    LoadServiceOrganisations(*rireki->ZXOpenKey());
    FCareKirokuM = std::make_unique<TZBCareKirokuM>();
    FCareKirokuM->OpenKeyAssign(rireki->ZXOpenKey());
    FCareKirokuM->LoadFromDB();
    FBunruiView = std::make_unique<TZBCareKirokuBunruiView>();
    FBunruiView->OpenKeyAssign(rireki->ZXOpenKey());
    FBunruiView->LoadFromDB();
    FMeisyoM = std::make_unique<TZBKakusyuMeisyoM>();
    FMeisyoM->OpenKeyAssign(rireki->ZXOpenKey());
    // The category is a condition of the load and has to be set before it.
    FMeisyoM->_CKubun->SetText(QStringLiteral("単位"));
    FMeisyoM->LoadFromDB();
    FResources->LoadFromDB();
    cboRegistDateKbn->AddItem(QStringLiteral("30"), QStringLiteral("過去30日間"));
    cboRegistDateKbn->AddItem(QStringLiteral("60"), QStringLiteral("過去60日間"));
    cboRegistDateKbn->AddItem(QStringLiteral("90"), QStringLiteral("過去90日間"));
    // The empty code stands for no limit in days, beside the codes 30, 60 and 90.
    cboRegistDateKbn->AddItem(QString(), QStringLiteral("すべて"));
    cboRegistDateKbn->SetCodeValue(rireki->CRegistDateKbn);
    cboRegistDateKbn->SetZXFormLinks(flOpen | flSaveCheck);

    const QString visitDate = ShowString(0);
    // A date from the caller takes precedence: once it is set, the lookup by the history's key
    // further down is skipped.
    if (!visitDate.isEmpty())
        rireki->CKijyunDate->SetValueText(visitDate);
    // The caller may have set the recipient after the history was keyed: the records the
    // list makes (new ones among them) take the history's key as it is now.
    rireki->Kiroku2RirekiList->OpenKeyAssign(rireki->ZXOpenKey());
    sdgRirekiList->LinkList(rireki->Kiroku2RirekiList);

    rgHomonsaki->AddItem(QStringLiteral("1"), QStringLiteral("自宅"));
    rgHomonsaki->AddItem(QStringLiteral("2"), QStringLiteral("障害福祉サービスを行う施設"));
    rgHomonsaki->AddItem(QStringLiteral("3"), QStringLiteral("福祉ホーム"));
    rgHomonsaki->AddItem(QStringLiteral("4"), QStringLiteral("精神障害者社会復帰施設（障害者自立支援法付則第48条関係）"));
    rgServiceStatus->AddItem(TZLKangoKiroku2::StatusYotei, QStringLiteral("予定"));
    rgServiceStatus->AddItem(TZLKangoKiroku2::StatusJisseki, QStringLiteral("実施"));
    rgServiceStatus->AddItem(TZLKangoKiroku2::StatusCancel, QStringLiteral("ｷｬﾝｾﾙ"));
    rgServiceStatus->AddItem(TZLKangoKiroku2::StatusYoteiGai, QStringLiteral("予定外"));

    // Kept without ownership; sdgRirekiListZXSetInitialSelClass uses it to find the record to
    // select first.
    if (ZXShowParam != nullptr && !ZXShowParam->ParamObjects.empty())
        FCallerRecord = ZXShowParam->ParamObjects.front();

    const TZXOpenKey& key = *rireki->ZXOpenKey();
    // Without a date, a key that names a record by event date and id still leads to one: the
    // record is read into a local object just to take its visit date. If it can't be loaded, the
    // base date stays empty.
    if (rireki->CKijyunDate->IsNull() && !key.ZXEventDate()->IsNull() && !key.ZXEventID()->IsNull()) {
        TZLKangoKiroku2 named;
        named.OpenKeyAssign(&key);
        if (named.LoadFromDB())
            rireki->CKijyunDate->Assign(named.HomonDate);
    }

    static const char* const faces[] = {"最高", "良い", "普通", "痛い", "不機嫌"};
    // The codes run from 1 to 5 while the array starts at 0, so index 0 gives code "1" for "最高".
    for (TZXComboBoxEditA* face : cboFaceHandan)
        for (int index = 0; index < 5; ++index)
            face->AddItem(QString::number(index + 1), QString::fromUtf8(faces[index]));
    // The basic calculation being made is the empty code, so a record whose field is cleared, as
    // for a copy, needs no value of its own.
    cboKihonSanteiKbn->AddItem(QString(), QStringLiteral("基本算定あり"));
    cboKihonSanteiKbn->AddItem(QStringLiteral("2"), QStringLiteral("基本算定なし"));
    // Nothing is selected yet, so the pages are set from the layout alone.
    ShowLayoutWithoutRecord();
}

// The two layouts have separate preview buttons, and only the button of the current one shows. It
// runs again at each selection, after the record's environment has been applied.
void TfrmKangoKiroku2::ShowLayoutButtons()
{
    spbExcelPreview->setVisible(FNewLayout);
    grpSyujii->setVisible(FNewLayout);
    spbPreview->setVisible(!FNewLayout);
}

void TfrmKangoKiroku2::ShowLayoutWithoutRecord()
{
    // The pages of an environment's entries come with a record's environment.
    for (QWidget* tab : {tabKanjyaJyotai, tabJissiNaiyo})
        SetTabVisible(tab, false);
    for (QWidget* tab : tabBiko)
        SetTabVisible(tab, false);
    // Unlike the pages above, these three depend on the layout and not on an environment, so the
    // new layout shows them even without a record.
    for (QWidget* tab : {tabBaital, tabSoap, tabJissiKangoNaiyo})
        SetTabVisible(tab, FNewLayout);
    ShowLayoutButtons();
    cboHokokuSakuseisyaSikakuID->SetZXVisible(false);
    cboHokokuSakuseisyaSikakuID2->SetZXVisible(false);
    // With the qualification boxes hidden, the visitor selectors go to their old height; only y
    // changes.
    selMainHomonsyaID->move(selMainHomonsyaID->x(), kSelectorTopOld);
    selSubHomonsyaID->move(selSubHomonsyaID->x(), kSelectorTopOld);
}

// ------------------------------------------------------------------ history list

QString TfrmKangoKiroku2::sdgRirekiListCellText(int ACol, const TZLKangoKiroku2& ARecord) const
{
    // Only columns 1 and 2 have text here; any other column gives an empty string.
    if (ACol == 1)
        return kiroku2entry::HistoryDateText(ARecord);
    if (ACol == 2)
        return kiroku2entry::HistoryStatusText(ARecord.ServiceStatus->Text());
    return QString();
}

void TfrmKangoKiroku2::sdgRirekiListZXBtnClickBefore(int AButton, TObject* AObject, bool& ACancel)
{
    TZLKangoKiroku2Rireki* rireki = Rireki();
    // Without a recipient a record would have no owner in its key, so every button of the list is
    // refused and the focus goes to the recipient selector.
    if (rireki == nullptr || rireki->ZXOpenKey()->ZXRiyosyaID()->IsNull()) {
        ZXR().MWarning(QStringLiteral("利用者を選択してください"));
        slRiyosya->ZXSetFocus();
        ACancel = true;
        return;
    }
    auto* record = zx::zx_cast<TZLKangoKiroku2>(AObject);
    // With no record there is nothing to prepare, and the click goes on uncancelled.
    if (record == nullptr)
        return;
    if (AButton == mbNew) {
        record->IsSetSOAP->SetValue(true);
    } else if (AButton == mbCopy) {
        // The approval state, the basic calculation and the GAF value must not carry over into a
        // copy. An approval of "3" would make ApplyApprovalLock lock it at once.
        record->V_SyoninKbn->Clear();
        record->KihonSanteiKbn->Clear();
        record->GafHanteiAtai->Clear();
    } else if (AButton == mbDel && FApprovalCheck && record->V_SyoninKbn->Text() == QStringLiteral("3")) {
        // An approved record is protected from deletion only while the approval check is on.
        ZXR().MWarning(QStringLiteral("承認済みの為削除できません"));
        ACancel = true;
    }
}

// Chooses the first selection in order: the record the caller names, then the one the history's
// own key names, then the first in the list.
void TfrmKangoKiroku2::sdgRirekiListZXSetInitialSelClass(TObject*& AObject)
{
    TZLKangoKiroku2Rireki* rireki = Rireki();
    if (rireki == nullptr)
        return;
    if (const auto* caller = zx::zx_cast<TZXBasic>(FCallerRecord)) {
        const TZXOpenKey& key = *caller->ZXOpenKey();
        // FindRireki needs both the date and the id, so a caller's key with only one of them is
        // passed over.
        if (!key.ZXEventDate()->IsNull() && !key.ZXEventID()->IsNull()) {
            if (TZLKangoKiroku2* found = rireki->FindRireki(key.ZXEventDate()->Date(), key.ZXEventID()->Number()))
                AObject = found;
            // A caller's complete key settles the matter even if no record matches: AObject then
            // keeps the value it came with, and the history's key is not tried.
            return;
        }
    }
    // An empty list has to end here, because the fallback below takes the record at index 0.
    if (rireki->Kiroku2RirekiList->Count() == 0) {
        AObject = nullptr;
        return;
    }
    const TZXOpenKey& own = *rireki->ZXOpenKey();
    TZLKangoKiroku2* found = nullptr;
    if (!own.ZXEventDate()->IsNull() && !own.ZXEventID()->IsNull())
        found = rireki->FindRireki(own.ZXEventDate()->Date(), own.ZXEventID()->Number());
    AObject = found != nullptr ? found : rireki->Rireki(0);
}

// Binds the editors to the record's own fields, so what the user types goes to this record and the
// bindings must be renewed at each selection.
void TfrmKangoKiroku2::sdgRirekiListZXSelectAssign(TZLKangoKiroku2& ARecord)
{
    // Keeps the user from choosing another record halfway through;
    // sdgRirekiListZXSelectAssignLoadClassAfter enables the list again.
    sdgRirekiList->setEnabled(false);
    // Must come before the environment is applied, which is given the layout code that may only
    // just have been filled in.
    ApplyDefaults(ARecord);
    if (TZBRiyosyaDataEnv* env = ARecord.DataEnv()) {
        ApplyRiyosyaDataEnv(env, ARecord.SyosikiKbn->Text());
    } else {
        // The layout stays as it was; the entries belonged to the environment of the record
        // before, which this one does not share (and which goes when that record goes).
        FKanjyaJyotaiEntry = nullptr;
        FJissiKangoNaiyoEntry = nullptr;
    }
    // Set before the later steps, which read it for the visitor, the approval lock and the status
    // choice.
    FApprovalCheck = ShowString(2) == QStringLiteral("1");

    rgServiceStatus->SetCodeValue(ARecord.ServiceStatus);
    cboRegistStateEdit->SetCodeValue(ARecord.TourokuJyokyo());
    selMainHomonsyaID->SetZXObject(ARecord.MainHomonsyaID);
    selSubHomonsyaID->SetZXObject(ARecord.SubHomonsyaID);
    cboHokokuSakuseisyaSikakuID->SetZXObject(ARecord.MainHomonsyaSikakuID);
    cboHokokuSakuseisyaSikakuID2->SetZXObject(ARecord.SubHomonsyaSikakuID);
    dtpHomonDate->SetZXObject(ARecord.HomonDate);
    dtpHomonTimeRange->SetZXObject(ARecord.HomonTimeRange);
    dtpIdoTime->SetZXObject(ARecord.IdoTime);
    rgHomonsaki->SetCodeValue(ARecord.Homonsaki);
    dtpNextHomonDate->SetZXObject(ARecord.NextHomonDate);
    dtpNextHomonTimeRange->SetZXObject(ARecord.NextHomonTimeRange);
    dtpHomonTimeRangeY->SetZXObject(ARecord.HomonTimeRangeY);
    cboKihonSanteiKbn->SetCodeValue(ARecord.KihonSanteiKbn);
    // The box needs both the list of organisations and the record's field. It is then loaded
    // before its change handler runs, so that the handler finds the record's organisation in it.
    cobServiceKikan->ZXAssign(FSvcKikanList->SvcKikanList, ARecord.KikanID);
    cobServiceKikan->ZXLoadFromClass();
    cobServiceKikanZXChange();
    cboIryoKikanID->ZXAssign(FIryouKikan->IryouKikanList, ARecord.IryoKikanID);
    // Both layouts edit the same lists of the record through different grids, so only the current
    // layout's editors are bound. The new one has two remarks fields, the old one five.
    if (FNewLayout) {
        sdgKanjyaJyotai_P1->LinkList(ARecord.KanjyaJyotaiList, [] { return std::make_unique<TfrmKanjyaJyotai>(); });
        sdgJissiKangoNaiyo_P1->LinkList(ARecord.JissiKangoNaiyoList);
        // The search of the record before does not narrow this one's choices.
        edtJissiNaiyo->clear();
        ReloadJissiNaiyoChoices();
        edtBiko1_P1->SetZXObject(ARecord.Biko);
        edtBiko2_P1->SetZXObject(ARecord.Biko2);
        TZXNumber* const faces[] = {ARecord.FaceHandan1, ARecord.FaceHandan2, ARecord.FaceHandan3,
                                    ARecord.FaceHandan4, ARecord.FaceHandan5};
        for (int index = 0; index < 5; ++index)
            cboFaceHandan[index]->SetCodeValue(faces[index]);
        dtpGafHanteiAtai->SetZXObject(ARecord.GafHanteiAtai);
    } else {
        sdgKanjyaJyotai->LinkList(ARecord.KanjyaJyotaiList, [] { return std::make_unique<TfrmKanjyaJyotai>(); });
        sdgJissiKangoNaiyo->LinkList(ARecord.JissiKangoNaiyoList, [] { return std::make_unique<TfrmKanjyaJyotai>(); });
        TZXText* const bikos[] = {ARecord.Biko, ARecord.Biko2, ARecord.Biko3, ARecord.Biko4, ARecord.Biko5};
        for (int index = 0; index < 5; ++index)
            edtBiko[index]->SetZXObject(bikos[index]);
        dtpGaf->SetZXObject(ARecord.GafHanteiAtai);
    }

    ShowLayoutButtons();
    // Whether the face choices show is read from the show parameter itself, where 1 means yes, and
    // does not depend on the record.
    const bool faces = ZXShowParam != nullptr && ZXShowParam->ParamValue == 1;
    lblFaceHandan->setVisible(faces);
    for (TZXComboBoxEditA* face : cboFaceHandan)
        face->SetZXVisible(faces);

    // Only a new record takes the caller's date and status; a stored one keeps its own. The import
    // comes last, with both already in place.
    if (ARecord.DataStatus() == dsNewData) {
        const QString visitDate = ShowString(0);
        if (!visitDate.isEmpty())
            ARecord.HomonDate->SetValueText(visitDate);
        const QString newStatus = ShowString(1);
        if (!newStatus.isEmpty())
            ARecord.ServiceStatus->SetText(newStatus);
        ARecord.ImportSyujii();
    }
}

// Fills only fields that are null, so calling it twice for one selection changes nothing the
// record already holds: layout "1" and registration state 3.
void TfrmKangoKiroku2::ApplyDefaults(TZLKangoKiroku2& ARecord)
{
    if (ARecord.SyosikiKbn->IsNull())
        ARecord.SyosikiKbn->SetText(QStringLiteral("1"));
    if (ARecord.TourokuJyokyo()->IsNull())
        ARecord.TourokuJyokyo()->SetNumber(3);
}

void TfrmKangoKiroku2::sdgRirekiListZXSelectAssignLoadClassBefore(TZLKangoKiroku2& ARecord)
{
    // The selection has read the record again: its defaults apply once more.
    ApplyDefaults(ARecord);
    // Remembers the status the record had when it was selected, for stored and new records alike,
    // which is why it precedes the return below.
    FPrevServiceStatus = ARecord.ServiceStatus->Text();
    if (ARecord.DataStatus() != dsNewData)
        return;
    // The next visit starts out on the day of this one, as a date for the user to move on.
    ARecord.NextHomonDate->Assign(ARecord.HomonDate);
    // The rows are made only for an empty list, so a record that already has some gets no
    // duplicates. The entry is null when the record has no environment.
    if (FKanjyaJyotaiEntry != nullptr && ARecord.KanjyaJyotaiList->Count() == 0) {
        // The patient-state entry keeps its conditions in its own list (the vital signs of
        // the new layout's settings among them).
        const TZXList& conditions = *FKanjyaJyotaiEntry->KanjyaJyotaiList;
        for (int index = 0; index < conditions.Count(); ++index) {
            const TZBRiyosyaDataSakuseiCK* condition = FKanjyaJyotaiEntry->Condition(conditions, index);
            if (condition == nullptr)
                continue;
            // The list creates the row and it is filled in place. Three conditions, one of them
            // null, give two rows, each with its ids and display name but no recorded value yet.
            auto* value = zx::zx_cast<TZVRiyosyaCareKiroku>(ARecord.KanjyaJyotaiList->ZXAdd());
            if (value == nullptr)
                continue;
            value->CareKirokuJyokenID->Assign(condition->CareKirokuJyokenID);
            value->CareKirokuKomokuID->Assign(condition->CareKirokuKomokuID);
            value->KirokuKomokuName->Assign(condition->DispKomokuName);
        }
    }
}

void TfrmKangoKiroku2::sdgRirekiListZXSelectAssignLoadClassAfter()
{
    TZLKangoKiroku2* record = Selected();
    if (record != nullptr) {
        if (record->DataStatus() == dsNewData) {
            // The date is set once more because the selection has read the record since it was
            // bound, and the editor is reloaded to show it.
            const QString visitDate = ShowString(0);
            if (!visitDate.isEmpty()) {
                record->HomonDate->SetValueText(visitDate);
                dtpHomonDate->ZXLoadFromClass();
            }
            // Zero means that no organisation was found, and the record then keeps the one it has.
            if (const int organisation = MovementOrganisation(*record); organisation > 0)
                record->KikanID->SetNumber(organisation);
            cobServiceKikanZXChange(true);
            cobServiceKikan->ZXLoadFromClass();
            // The main visitor is the fourth string, hence the test for at least four. It is taken
            // over only under the approval check.
            if (FApprovalCheck && ZXShowParam != nullptr && ZXShowParam->ParamStrings.size() >= 4) {
                record->MainHomonsyaID->SetValueText(ShowString(3));
                selMainHomonsyaID->ZXLoadFromClass();
            }
            selMainHomonsyaIDZXChange(true);
            // Under the approval check a new record starts without a second visitor, so the field
            // and its editor are emptied before the change handler runs.
            if (ShowString(2) == QStringLiteral("1")) {
                record->SubHomonsyaID->Clear();
                selSubHomonsyaID->ZXLoadFromClass();
            }
            selSubHomonsyaIDZXChange(true);
        }
        // Applied to stored and new records alike, since the record selected before may have left
        // the form locked.
        ApplyApprovalLock(*record);
        cboIryoKikanIDZXChange();
        rgServiceStatusZXChange(false);
        cboKaigoNaiyoKbnZXChange();
    }
    rgServiceStatus->SetZXEnabled(!FApprovalCheck);
    // Outside the test for a record on purpose: the list was disabled when the selection began and
    // would stay so if none is selected now.
    sdgRirekiList->setEnabled(true);
    SetRevisionControls();
}

// Finds the organisation for the day of the visit: first from the recipient's use periods, then
// from the visit movements, and 0 if neither names one. The history must be set, as it is used
// without a test.
int TfrmKangoKiroku2::MovementOrganisation(const TZLKangoKiroku2& ARecord) const
{
    const TZXOpenKey& history = *Rireki()->ZXOpenKey();
    // Both lookups search by recipient and day, so without either there is nothing to ask for.
    if (history.ZXRiyosyaID()->IsNull() || ARecord.HomonDate->IsNull())
        return 0;
    TZBIdoInfoView uses;
    TZXOpenKey& usesKey = *uses.ZXOpenKey();
    usesKey.ZXUnyoGroupID()->Assign(history.ZXUnyoGroupID());
    usesKey.ZXUnyoProjectID()->Assign(history.ZXUnyoProjectID());
    usesKey.ZXRiyosyaID()->Assign(history.ZXRiyosyaID());
    uses.CIsUseRiyosyaOpenKey()->SetValue(true);
    // The period begins and ends on the visit date: a visit on 20 May asks for 20 May to 20 May.
    uses.CRiyoKikan()->FrDate()->Assign(ARecord.HomonDate);
    uses.CRiyoKikan()->ToDate()->Assign(ARecord.HomonDate);
    uses.CRiyoKbnList()->SetStrings({QStringLiteral("5")});
    // Only the first entry counts. If it has no organisation, the search goes on with the visit
    // movements, not with the next entry.
    if (uses.LoadFromDB() && uses.IdoInfoList()->Count() > 0 && !uses.IdoInfo(0)->StEdServiceKikanID()->IsNull())
        return uses.IdoInfo(0)->StEdServiceKikanID()->Number();
    TZLIdoHomonInfoView visits;
    visits.OpenKeyAssign(ARecord.ZXOpenKey());
    // Adjusts the key copied from the record for movement data, so it has to come after the copy
    // and before the load.
    TZLKangoKiroku2::UseMovementTask(*visits.ZXOpenKey());
    visits.CIsUseRiyosyaOpenKey->SetValue(true);
    visits.CHomonJyokyoKikan->FrDate()->Assign(ARecord.HomonDate);
    visits.CHomonJyokyoKikan->ToDate()->Assign(ARecord.HomonDate);
    if (visits.LoadFromDB() && visits.IdoHomonInfoList->Count() > 0 && !visits.Info(0)->IdoHomonJyokyo->SvcKikanID->IsNull())
        return visits.Info(0)->IdoHomonJyokyo->SvcKikanID->Number();
    return 0;
}

void TfrmKangoKiroku2::ApplyApprovalLock(const TZLKangoKiroku2& ARecord)
{
    // Approval "3" locks a record only while the approval check is on; without it an approved
    // record stays editable.
    const bool locked = FApprovalCheck && ARecord.V_SyoninKbn->Text() == QStringLiteral("3");
    spbSave->setVisible(!locked);
    if (locked) {
        // Locking takes the rights to save and delete from both the grid and the form, since
        // hiding the save button alone would leave the other ways open.
        sdgRirekiList->ZXGridTypes = TZXGridTypes(gtDBLoad);
        ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad});
    } else {
        // The types are set in full here because they outlast a selection: after a locked record,
        // the next one would otherwise stay read-only.
        sdgRirekiList->ZXGridTypes = TZXGridTypes(gtDBLoad) | gtDBDelete | gtDeleteCheck | gtDBSaveRow;
        ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad, ftDBSave, ftSaveMsg, ftChangeMsg});
    }
}
