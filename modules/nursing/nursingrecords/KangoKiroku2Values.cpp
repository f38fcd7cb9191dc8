// The nursing record II entry screen's value grids: the patient-state and care-given values
// of a record, the record value dialog and the care-given items added and removed.

#include "modules/nursing/nursingrecords/KangoKiroku2Entry.h"

#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/nursing/nursingrecords/KangoKiroku2EntryCopySel.h"
#include "modules/nursing/nursingrecords/KangoKiroku2EntryRules.h"
#include "modules/nursing/nursingrecords/Kiroku2HanyoMaster.h"
#include "modules/nursing/nursingrecords/Kiroku2ValuePicture.h"
#include "modules/nursing/nursingrecords/nursingrecordsD06.h"
#include "modules/nursing/nursingrecords/nursingrecordsR01.h"
#include "modules/nursing/records/ZLKangoKiroku2.h"
#include "modules/nursing/records/ZLKangoKiroku2ExcelRep.h"
#include "modules/nursing/records/ZLKiroku2CareHandOver.h"

#include "plans/schedules/CarecalcMasters.h"

#include "framework/business/masters/ZBKakusyuMeisyo.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/forms/ZXRecordEditing.h"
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
#include "framework/system/movements/ZBRiyosyaDataEnv.h"
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

// Fills AParam by position. Object 0 is the condition list of the wanted side and object 1 the
// item master; without an entry a null is still pushed, so that the master stays at index 1.
void TfrmKangoKiroku2::PrepareValueDialog(bool APatientState, bool AOldLayoutGrid, TZXShowParam& AParam) const
{
    const TZBRiyosyaDataSakusei* entry = APatientState ? FKanjyaJyotaiEntry : FJissiKangoNaiyoEntry;
    AParam.ParamObjects.clear();
    if (entry != nullptr)
        AParam.ParamObjects.push_back(APatientState ? entry->KanjyaJyotaiList : entry->JissiKangoNaiyoList);
    else
        AParam.ParamObjects.push_back(nullptr);
    AParam.ParamObjects.push_back(FCareKirokuM.get());
    AParam.ParamStrings.clear();
    // The leading empty string shifts the layout mark: it is string 1 for an old-layout grid and
    // string 0 otherwise, "2" meaning the new layout and "1" the old.
    if (AOldLayoutGrid)
        AParam.ParamStrings << QString();
    AParam.ParamStrings << (FNewLayout ? QStringLiteral("2") : QStringLiteral("1"));
}

QImage TfrmKangoKiroku2::ValuePicture(const TZVRiyosyaCareKiroku& AValue, QString& AText) const
{
    const TZBCKKomoku* item = ValueItem(AValue);
    if (item == nullptr)
        return QImage();
    // The item's general item may be null here; fKiroku2ValuePicture answers that with a null
    // image.
    return fKiroku2ValuePicture(item->HanyoKomoku(), AValue, *FResources, AText);
}

// Finds the master item a value was recorded for. The project comes from the selected record and
// not from the value, so AValue has to belong to that record. Callers must check for null, which
// also stands for an ID the master does not hold.
const TZBCKKomoku* TfrmKangoKiroku2::ValueItem(const TZVRiyosyaCareKiroku& AValue) const
{
    const TZLKangoKiroku2* record = Selected();
    if (record == nullptr || FCareKirokuM == nullptr || AValue.CareKirokuKomokuID->IsNull())
        return nullptr;
    return FCareKirokuM->GetCKKomoku(record->ZXOpenKey()->ZXUnyoProjectID()->Number(),
                                     AValue.CareKirokuKomokuID->Number());
}

QString TfrmKangoKiroku2::ValueItemName(const TZVRiyosyaCareKiroku& AValue, bool APatientState) const
{
    if (!AValue.KirokuKomokuName->Text().isEmpty())
        return AValue.KirokuKomokuName->Text();
    // A stored value carries no name: the environment's condition names it, else its item.
    const TZBRiyosyaDataSakusei* entry = APatientState ? FKanjyaJyotaiEntry : FJissiKangoNaiyoEntry;
    if (entry != nullptr && !AValue.CareKirokuJyokenID->IsNull()) {
        // Each side has its own condition list, so APatientState must match the list the value
        // came from, or its condition is looked for among the wrong ones.
        const auto* condition = zx::zx_cast<TZBRiyosyaDataSakuseiCK>(TZBRiyosyaDataEnv::FindListItem(
            APatientState ? *entry->KanjyaJyotaiList : *entry->JissiKangoNaiyoList, AValue.CareKirokuJyokenID->Number()));
        // A condition with no display name of its own falls through to the item's name.
        if (condition != nullptr && !condition->DispKomokuName->Text().isEmpty())
            return condition->DispKomokuName->Text();
    }
    const TZBCKKomoku* item = ValueItem(AValue);
    return item != nullptr ? item->CKKomokuName()->Text() : QString();
}

QString TfrmKangoKiroku2::ValueBunruiName(const TZVRiyosyaCareKiroku& AValue) const
{
    const TZBCKKomoku* item = ValueItem(AValue);
    if (item == nullptr || FBunruiView == nullptr || item->CKBunruiID()->IsNull())
        return QString();
    // The group is reached through the value's item; the group code that btnAddJissiNaiyoClick
    // stores on the value is not read here.
    const TZBCareKirokuBunrui* bunrui = FBunruiView->FindBunrui(item->CKBunruiID()->Number());
    return bunrui != nullptr ? bunrui->CareKirokuBunruiName()->Text() : QString();
}

QString TfrmKangoKiroku2::ValueDisplayText(const TZVRiyosyaCareKiroku& AValue) const
{
    // Text already on the value wins. btnAddJissiNaiyoClick puts the name of the chosen entry
    // there, so an added value shows without being formatted.
    if (!AValue.V_Value->Text().isEmpty())
        return AValue.V_Value->Text();
    // Values read with their record, or set in the value dialog, are shown as their item
    // writes them.
    const TZBCKKomoku* item = ValueItem(AValue);
    QString text;
    if (item != nullptr && item->HanyoKomoku() != nullptr)
        item->GetDispText(&AValue, ValueUnitName(*item), text);
    return text;
}

// Turns the unit code of the item's general item into its name through the name master. Gives an
// empty text when there is no code, no master or no match, and the value is then formatted without
// a unit.
QString TfrmKangoKiroku2::ValueUnitName(const TZBCKKomoku& AItem) const
{
    const TZXHanyoKomoku* general = AItem.HanyoKomoku();
    if (general == nullptr || FMeisyoM == nullptr || general->TaniCD()->Text().isEmpty())
        return QString();
    const TZBKakusyuMeisyo* unit = FMeisyoM->FindByCode(QStringLiteral("単位"), general->TaniCD()->Text(), QString());
    return unit != nullptr ? unit->Name()->Text() : QString();
}

// Picks the item whose list entries are offered as care given. Two sources are tried and the later
// one wins: with a first condition on item 5 and a new-layout setting naming item 8, the result is
// 8, but 5 stays if the master has no item 8. Null when neither source gives one.
const TZBCKKomoku* TfrmKangoKiroku2::JissiNaiyoItem() const
{
    TZLKangoKiroku2* record = Selected();
    const TZBRiyosyaDataEnv* env = record != nullptr ? record->DataEnv() : nullptr;
    if (env == nullptr || FCareKirokuM == nullptr)
        return nullptr;
    const int project = record->ZXOpenKey()->ZXUnyoProjectID()->Number();
    const TZBCKKomoku* item = nullptr;
    // The combined call takes the item of the care-given entry's first condition.
    const bool combined = ZXShowParam != nullptr && ZXShowParam->ParamValue == 1;
    if (combined && FJissiKangoNaiyoEntry != nullptr && FJissiKangoNaiyoEntry->JissiKangoNaiyoList->Count() > 0)
        if (const TZBRiyosyaDataSakuseiCK* first =
                FJissiKangoNaiyoEntry->Condition(*FJissiKangoNaiyoEntry->JissiKangoNaiyoList, 0);
            first != nullptr && !first->CareKirokuKomokuID->IsNull())
            item = FCareKirokuM->GetCKKomoku(project, first->CareKirokuKomokuID->Number());
    // The new layout's settings name their own item, which wins where it is found.
    if (env->YosikiKbn->Number() == 2 && !env->ZBKiroku2NewEnv->CKKomokuID_JissiNaiyo->IsNull())
        if (const TZBCKKomoku* named =
                FCareKirokuM->GetCKKomoku(project, env->ZBKiroku2NewEnv->CKKomokuID_JissiNaiyo->Number()))
            item = named;
    return item;
}

// Rebuilds the choices from the item's entries, leaving out those the record already holds and
// those the search does not match. It has to run after every change to the record's care-given
// list or to the item's entries.
void TfrmKangoKiroku2::ReloadJissiNaiyoChoices()
{
    if (sdgSelJissiKangoNaiyo_P1 == nullptr)
        return;
    // Cleared before the checks below, so that a missing record or item leaves an empty list and
    // not the choices of the record shown before.
    sdgSelJissiKangoNaiyo_P1->clear();
    const TZLKangoKiroku2* record = Selected();
    const TZBCKKomoku* item = JissiNaiyoItem();
    const TZXHanyoKomoku* general = item != nullptr ? item->HanyoKomoku() : nullptr;
    if (record == nullptr || general == nullptr)
        return;
    // A value keeps the ID of its entry as text. With "3" held and entries 2, 3 and 4 in the item,
    // 2 and 4 are offered.
    QStringList held;
    for (int i = 0; i < record->JissiKangoNaiyoList->Count(); ++i)
        if (const auto* value = zx::zx_cast<TZVRiyosyaCareKiroku>(record->JissiKangoNaiyoList->Items(i)))
            held << value->ValueText()->Text();
    // The search finds its text anywhere in the name and is case-sensitive; blanks alone count as
    // no search.
    const QString search = edtJissiNaiyo->text().trimmed();
    for (int i = 0; i < general->HanyoKomokuListNaiyoList()->Count(); ++i) {
        const auto* entry = zx::zx_cast<TZXHanyoKomokuListNaiyo>(general->HanyoKomokuListNaiyoList()->Items(i));
        if (entry == nullptr)
            continue;
        const QString id = QString::number(entry->HanyoKomokuListID()->Number());
        // An entry already chosen is never offered again, whatever the search.
        if (held.contains(id) || (!search.isEmpty() && !entry->HanyoKomokuListName()->Text().contains(search)))
            continue;
        auto* row = new QListWidgetItem(entry->HanyoKomokuListName()->Text(), sdgSelJissiKangoNaiyo_P1);
        // The row carries the entry's ID as text, the same form the values hold; adding and the
        // item master both read it back from here.
        row->setData(Qt::UserRole, id);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(Qt::Unchecked);
    }
}

// Adds one care-given value to the selected record for each ticked choice. The checks all come
// before the first ZXAdd, so a refused click leaves the record unchanged.
void TfrmKangoKiroku2::btnAddJissiNaiyoClick()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    QList<QListWidgetItem*> chosen;
    for (int i = 0; i < sdgSelJissiKangoNaiyo_P1->count(); ++i)
        if (sdgSelJissiKangoNaiyo_P1->item(i)->checkState() == Qt::Checked)
            chosen << sdgSelJissiKangoNaiyo_P1->item(i);
    const int ticked = static_cast<int>(chosen.size());
    // The highlighted row counts only when nothing is ticked; ticks and highlight are never mixed.
    if (chosen.isEmpty() && sdgSelJissiKangoNaiyo_P1->currentItem() != nullptr)
        chosen << sdgSelJissiKangoNaiyo_P1->currentItem();
    if (chosen.isEmpty()) {
        ZXR().MWarning(QStringLiteral("実施内容を選択してください"));
        return;
    }
    const bool callOption1 = ZXShowParam != nullptr && ZXShowParam->ParamValue == 1;
    const QString refusal =
        kiroku2entry::JissiNaiyoLimitMessage(record->JissiKangoNaiyoList->Count(), ticked, callOption1);
    if (!refusal.isEmpty()) {
        ZXR().MWarning(refusal);
        return;
    }
    const TZBCKKomoku* item = JissiNaiyoItem();
    const TZXHanyoKomoku* general = item != nullptr ? item->HanyoKomoku() : nullptr;
    // The new values are tied to the entry's first condition, through which ValueItemName can
    // later find their display name.
    const TZBRiyosyaDataSakuseiCK* condition =
        FJissiKangoNaiyoEntry != nullptr && FJissiKangoNaiyoEntry->JissiKangoNaiyoList->Count() > 0
            ? FJissiKangoNaiyoEntry->Condition(*FJissiKangoNaiyoEntry->JissiKangoNaiyoList, 0)
            : nullptr;
    TObject* last = nullptr;
    for (const QListWidgetItem* choice : chosen) {
        auto* value = zx::zx_cast<TZVRiyosyaCareKiroku>(record->JissiKangoNaiyoList->ZXAdd());
        if (value == nullptr)
            continue;
        if (condition != nullptr)
            value->CareKirokuJyokenID->Assign(condition->CareKirokuJyokenID);
        // The entry's ID goes into ValueText, where ReloadJissiNaiyoChoices looks for it, and its
        // name into V_Value, which ValueDisplayText shows. Swapping them would offer the entry
        // again.
        value->ValueText()->SetText(choice->data(Qt::UserRole).toString());
        // Date and time start as the visit's date and the beginning of its time range.
        value->KirokuDate->Assign(record->HomonDate);
        value->KirokuTime->Assign(record->HomonTimeRange->FrTime());
        value->ZXOpenKey()->ZXRiyosyaID()->Assign(record->ZXOpenKey()->ZXRiyosyaID());
        value->ZXOpenKey()->ZXUnyoGroupID()->Assign(record->ZXOpenKey()->ZXUnyoGroupID());
        value->V_Value->SetText(choice->text());
        if (item != nullptr && general != nullptr) {
            if (!general->ComponentID()->IsNull())
                value->SetClassTypeName(general->ComponentID()->Number());
            if (!item->CKBunruiID()->IsNull())
                value->BunruiCD()->SetText(QString::number(item->CKBunruiID()->Number()));
            value->CareKirokuKomokuID->Assign(item->CKKomokuID());
            value->KirokusuKbn()->Assign(general->KirokusuKbn());
        }
        last = value;
    }
    // The grid has to load the new values before the last of them can be selected in it.
    sdgJissiKangoNaiyo_P1->ZXLoadFromClass();
    if (last != nullptr)
        sdgJissiKangoNaiyo_P1->SetZXSelClass(0, last);
    // Read before the reload, which clears the list. The row is then capped to the shorter list:
    // row 4 of 5 becomes row 3 once one entry has gone, and an empty list gives -1, no current
    // row.
    const int row = sdgSelJissiKangoNaiyo_P1->currentRow();
    ReloadJissiNaiyoChoices();
    sdgSelJissiKangoNaiyo_P1->setCurrentRow(std::min(row, sdgSelJissiKangoNaiyo_P1->count() - 1));
    SetZXChanged(true);
}

void TfrmKangoKiroku2::btnAddClick()
{
    ShowJissiNaiyoMaster(true);
}

void TfrmKangoKiroku2::btnHanyoMasterClick()
{
    ShowJissiNaiyoMaster(false);
}

// Opens the item master for the current item, to add an entry or to maintain the existing ones. An
// accepted result is written into the item object itself, which is why the choices are reloaded
// afterwards. The record's own values are not altered, so it is not marked as changed.
void TfrmKangoKiroku2::ShowJissiNaiyoMaster(bool AAdd)
{
    const TZBCKKomoku* item = JissiNaiyoItem();
    TZXHanyoKomoku* general = item != nullptr ? item->HanyoKomoku() : nullptr;
    if (general == nullptr)
        return;
    TKiroku2HanyoMasterCommand command;
    command.Add = AAdd;
    command.CallOption = 1;
    const QListWidgetItem* current = sdgSelJissiKangoNaiyo_P1->currentItem();
    // Maintenance is handed the ID of the highlighted entry, or one empty string when no row is
    // highlighted; adding hands over no text.
    if (!AAdd)
        command.Texts = {current != nullptr ? current->data(Qt::UserRole).toString() : QString()};
    QString id;
    if (!fKiroku2HanyoMaster(command, *general, id, HanyoMasterScreen))
        return;
    ReloadJissiNaiyoChoices();
    // Maintenance works on entries the record may already hold, so the grid of chosen values is
    // refreshed as well.
    if (!AAdd)
        sdgJissiKangoNaiyo_P1->ZXLoadFromClass();
    // Selects the entry the master asked for. If the search text hides it or the record already
    // holds it, no row matches and none is selected.
    for (int i = 0; !id.isEmpty() && i < sdgSelJissiKangoNaiyo_P1->count(); ++i)
        if (sdgSelJissiKangoNaiyo_P1->item(i)->data(Qt::UserRole).toString() == id)
            sdgSelJissiKangoNaiyo_P1->setCurrentRow(i);
}

void TfrmKangoKiroku2::btnDelJissiNaiyoClick()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    // The selected value is matched by object and not by its text; a negative index means the
    // selection is not in this record's list.
    const int index = record->JissiKangoNaiyoList->IndexOf(sdgJissiKangoNaiyo_P1->GetZXSelClass(0));
    if (index < 0) {
        ZXR().MWarning(QStringLiteral("実施内容を選択してください"));
        return;
    }
    record->JissiKangoNaiyoList->Delete(index);
    sdgJissiKangoNaiyo_P1->ZXLoadFromClass();
    // The removed value no longer counts as held, so its entry is offered again.
    ReloadJissiNaiyoChoices();
    SetZXChanged(true);
}
