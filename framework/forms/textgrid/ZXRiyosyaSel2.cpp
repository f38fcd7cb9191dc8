/*
 * Shows the chosen recipient in a read-only edit and offers two ways to change it: the selection
 * screen of another module and a popup menu built from database lists. Both ways start with
 * MayStart and end in Choose, which updates the linked field, the edit, the host's current
 * recipient and the stored history before it announces the change. The menu is kept between
 * openings and rebuilt when FReload is set, while its submenu of recent recipients is read afresh
 * each time. Integrated() decides whether the lists and the history come from the
 * organisation-based or the group-and-business classes.
 */
#include "framework/forms/textgrid/ZXRiyosyaSel2.h"

#include "framework/business/recipients/ZBRiyosyaA.h"
#include "framework/business/recipients/ZBRiyosyaBListView.h"
#include "framework/business/providers/ZBSyokuin.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/textgrid/RiyosyaKanaMenu.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/addin/ControlColors.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/business/recipients/ZVRiyosya.h"
#include "framework/business/recipients/ZVRiyosyaView.h"

#include "platform/db/Database.h"
#include "platform/rtl/DateTime.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace {

// The history length handed over when a choice is recorded for a staff member; the one below is
// for a user of the integrated system.
constexpr int kHistoryLength = 10;
constexpr int kUserHistoryLength = 20;

// The constructor passes "1" for the recipients in use, "2" for ended use, "3" for planned use and
// "9" for the recently chosen ones. The other criteria are set later by LoadLists.
std::unique_ptr<TZBRiyosyaBListView> listOf(const char* AStatus)
{
    auto view = std::make_unique<TZBRiyosyaBListView>();
    view->CHyojiJyun->SetText(QStringLiteral("1"));
    view->CRiyoJyokyo->SetText(QString::fromLatin1(AStatus));
    return view;
}

// Takes the same status codes as listOf, but there is no view for "3": the integrated menu has no
// group of planned recipients.
std::unique_ptr<TZVRiyosyaView> viewOf(const char* AStatus)
{
    auto view = std::make_unique<TZVRiyosyaView>();
    view->CHyojiJyun()->SetText(QStringLiteral("1"));
    view->CRiyoJyokyo()->SetText(QString::fromLatin1(AStatus));
    return view;
}

QString fullName(const TZXPerson& APerson)
{
    return APerson.PersonName()->GetFullName(0);
}

// The cast is unchecked, so the list must hold TZXPerson items. The reference points into the
// list: whatever has to outlive the next reading of it must be copied, as the menu entries do with
// ID and name.
const TZXPerson& personAt(const TZXList& AList, int AIndex)
{
    return *static_cast<const TZXPerson*>(AList.Items(AIndex));
}

// Null when there is no host or the host has no menu; callers test for it before they use it.
TTessivaneAppEx* hostMenu()
{
    return gFuncParam != nullptr ? gFuncParam->clMenu : nullptr;
}

// The signed-in user of the integrated system; -1 when there is none.
int loginUserID()
{
    return gFuncParam != nullptr ? gFuncParam->LoginUserID() : -1;
}

// The first day of the month six months back.
TDateTime sixMonthsBack()
{
    // Going to the first of the month before subtracting keeps the day valid in shorter months: 31
    // August becomes 1 August and then 1 February.
    const QDate today = QDate::currentDate();
    return rtl::fromQDate(QDate(today.year(), today.month(), 1).addMonths(-6));
}

// Zero stands for "no group or business" in this control, so the criterion is emptied instead of
// being set to the number 0.
void setNumberOrClear(TZXNumber& AField, int AValue)
{
    if (AValue != 0)
        AField.SetNumber(AValue);
    else
        AField.Clear();
}

} // namespace

// ---- the edit with its buttons ---------------------------------------------------------------

TZXPersonSel2::TZXPersonSel2(QWidget* AParent)
    : TZXCustomEdit(AParent), FEdit(new TZXEdit), FSearch(new QToolButton), FMenuButton(new QToolButton)
{
    FEdit->setReadOnly(true);
    FEdit->setFocusPolicy(Qt::NoFocus);
    AddInner(FEdit);
    for (QToolButton* button : {FSearch, FMenuButton}) {
        button->setFixedSize(26, 26);
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        AddInner(button);
    }
    FSearch->setObjectName(QStringLiteral("spbSearch"));
    FSearch->setText(QStringLiteral("検"));
    FMenuButton->setObjectName(QStringLiteral("spbMenu"));
    FMenuButton->setText(QStringLiteral("▼"));
    SetZXEnableColor1(15269864);
    setFocusPolicy(Qt::NoFocus);
}

TZXPersonSel2::~TZXPersonSel2() = default;

// Only the buttons need hiding, because the edit takes no typing in either state.
void TZXPersonSel2::SetZXReadOnly(bool AValue)
{
    FReadOnly = AValue;
    FSearch->setVisible(!AValue);
    FMenuButton->setVisible(!AValue);
}

void TZXPersonSel2::SetZXEnabled(bool AValue)
{
    TZXCustomEdit::SetZXEnabled(AValue);
    // The name is never typed.
    FEdit->setReadOnly(true);
}

void TZXPersonSel2::UnlinkData()
{
    TZXCustomEdit::UnlinkData();
    FEdit->clear();
}

void TZXPersonSel2::SetEditColor(TColor AColor)
{
    TZXCustomEdit::SetEditColor(AColor);
    QPalette palette = FEdit->palette();
    palette.setColor(QPalette::Base, QColorOf(AColor));
    FEdit->setPalette(palette);
}

// ---- the recipient selector -------------------------------------------------------------------

TZXRiyosyaSel2::TZXRiyosyaSel2(QWidget* AParent)
    : TZXPersonSel2(AParent)
    , FInUse(listOf("1"))
    , FEnded(listOf("2"))
    , FPlanned(listOf("3"))
    , FChosen(listOf("9"))
    , FVInUse(viewOf("1"))
    , FVEnded(viewOf("2"))
    , FVChosen(viewOf("9"))
{
    // MayStart reads flSaveCheck back: without this flag the form's save check would be skipped
    // before a search or a menu.
    SetZXFormLinks(flOpen | flSaveCheck);
    FSearch->setToolTip(QStringLiteral("利用者を選択します"));
    connect(FSearch, &QToolButton::clicked, this, [this] { SearchClick(); });
    connect(FMenuButton, &QToolButton::clicked, this, [this] { MenuClick(); });
}

// Defined here because the header only forward-declares the list, view and menu classes, and the
// unique_ptr members need the complete types to delete them.
TZXRiyosyaSel2::~TZXRiyosyaSel2() = default;

// The organisation and staff codes are remembered as they are at linking and serve the search key
// and the staff history. LoadLists asks the host again for its organisation, so a later change
// there reaches the lists but not these copies.
void TZXRiyosyaSel2::SetRiyosyaID(TZXRiyosyaID* AField)
{
    SetZXObjectBase(AField);
    FField = AField;
    FKikanCD = gFuncParam != nullptr ? gFuncParam->inKikanCD : 0;
    FSyokuinCD = gFuncParam != nullptr ? gFuncParam->inSyokuinCD : 0;
    FReload = true;
}

// An empty ID empties the edit without touching the database. Otherwise the field is loaded first,
// because the name shown is taken from it afterwards.
void TZXRiyosyaSel2::ZXLoadFromClass()
{
    if (FField == nullptr)
        return;
    LoadGuard guard(*this);
    const QString id = FField->RiyosyaID_D();
    if (id.isEmpty()) {
        FEdit->clear();
        return;
    }
    FField->LoadFromDB();
    FEdit->setText(FField->RiyosyaName() + QStringLiteral("　 [") + id + QLatin1Char(']'));
}

// Choose writes a new recipient straight into the field, so all that is left to carry over here is
// an edit that has been emptied.
void TZXRiyosyaSel2::ZXSaveToClass()
{
    if (FField != nullptr && FEdit->text().isEmpty())
        FField->Clear();
}

// The base check comes first and can already fail. A control without a linked field passes, and
// the message appears only when ASilent is false.
bool TZXRiyosyaSel2::CheckNull(bool ASilent)
{
    if (!TZXCustomEdit::CheckNull(ASilent))
        return false;
    if (FField == nullptr || !FField->RiyosyaID_D().isEmpty())
        return true;
    if (!ASilent) {
        ZXR().MNullSelCheck(ZXCaption());
        FEdit->setFocus();
    }
    return false;
}

bool TZXRiyosyaSel2::Integrated()
{
    return gFuncParam != nullptr && gFuncParam->inSystemKind != 0;
}

// Null without an owner form, without a target, or when the target is not a TZXBasic; callers
// treat all three alike.
TZXBasic* TZXRiyosyaSel2::OwnerTarget() const
{
    TfrmZXBase* form = OwnerForm();
    return form != nullptr ? dynamic_cast<TZXBasic*>(form->ZXTarget) : nullptr;
}

// The before event runs first, so a cancel there stops the command before the form is asked to
// save. A true result also means that FField is set, which SearchClick relies on when it reads the
// field. Without an owner form there is nothing to save and the command goes on.
bool TZXRiyosyaSel2::MayStart()
{
    if (FField == nullptr)
        return false;
    if (OnZXBtnClickBefore) {
        bool cancel = false;
        OnZXBtnClickBefore(this, FField, cancel);
        if (cancel)
            return false;
    }
    TfrmZXBase* form = OwnerForm();
    return form == nullptr || !ZXFormLinks().testFlag(flSaveCheck) || form->ZXSaveCheck();
}

void TZXRiyosyaSel2::SearchClick()
{
    if (!MayStart())
        return;
    const bool integrated = Integrated();
    TZXOpenKey key;
    if (integrated)
        if (const TZXBasic* target = OwnerTarget())
            key.Assign(target->ZXOpenKey());
    // These values go in after the Assign above, so that the recipient, organisation and staff
    // member of this control replace those copied from the form's target.
    key.ZXRiyosyaID()->SetRiyosyaID(FField->RiyosyaID_D());
    key.ZXRiyosyaID()->SetRiyosyaName(FField->RiyosyaName());
    key.ZXKikanID()->SetNumber(FKikanCD);
    key.ZXSyokuinID()->SetSyokuinID(FSyokuinCD);
    // The call holds a pointer to the local key, so the screen must be finished with it by the
    // time it returns.
    TZXSelectionCall call;
    call.Module = integrated ? QDir(gFuncParam->stProgramDir).filePath(QStringLiteral("日常業務支援/ZB99920"))
                             : QStringLiteral("ZB010");
    call.Mode = 1;
    call.Key = &key;
    // The first text is the insurance kind as a number, the second is "2" when ZXKikanChange is
    // set and "1" otherwise.
    call.Texts = {QString::number(ZXHokenKyufuKbn), ZXKikanChange ? QStringLiteral("2") : QStringLiteral("1")};
    if (gFuncParam != nullptr)
        gFuncParam->stTitle = QStringLiteral("利用者選択");
    if (SelectionScreen)
        SelectionScreen(call);
    // A choice counts only if the screen was loaded, ended with result 1 and handed over a person;
    // in every other case the field and the edit stay as they are.
    if (call.Loaded && call.Result == 1 && call.Chosen != nullptr) {
        const TZXPerson& chosen = *call.Chosen;
        Choose(chosen.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), fullName(chosen), true);
    }
    // The current text was the selection screen's only: it goes back also when no
    // screen could be shown.
    if (gFuncParam != nullptr)
        gFuncParam->RestoreCurrentText();
    if (!call.Loaded) {
        // A click that shows nothing would leave the person guessing.
        ZXR().MWarning(QStringLiteral("利用者選択画面を開けません。\nモジュール「%1」がこのシステムにありません。")
                           .arg(QFileInfo(call.Module).fileName()));
    }
    // Runs after a choice, after a closed screen and after a failed opening alike, each time with
    // false as the last argument. It does not run when MayStart has stopped the command.
    if (OnZXBtnClickAfter)
        OnZXBtnClickAfter(this, FField, false);
}

// Unlocks the recipient the field still holds, so it must run before Choose writes the new ID.
// Nothing is released without a host menu and its system control, or when the subject number of
// the form's target is not 1.
void TZXRiyosyaSel2::ReleaseShownLock()
{
    if (gFuncParam == nullptr || gFuncParam->clMenu == nullptr || gFuncParam->clMenu->SystemCtrl() == nullptr)
        return;
    const TZXBasic* target = OwnerTarget();
    if (target == nullptr || target->ZXOpenKey()->ZXSubjectID()->Number() != 1)
        return;
    const TZXOpenKey& key = *target->ZXOpenKey();
    gFuncParam->clMenu->SystemCtrl()->UnlockRiyosyaGyomu(key.ZXUnyoGroupID()->Number(), key.ZXUnyoProjectID()->Number(),
                                                        key.ZXUnyoGyomuID()->Number(), key.ZXUserID()->Number(),
                                                        FField->RiyosyaID());
}

// False means that nothing was recorded: no database, no target in the integrated system, or a
// save that reported failure. The save runs in a transaction of its own, which is rolled back on
// failure and also on an exception before that is passed on.
bool TZXRiyosyaSel2::RecordSelection()
{
    if (gFuncParam == nullptr || gFuncParam->clDatabase == nullptr)
        return false;
    // In the integrated system the choice is the user's in the form's group and business.
    const bool integrated = Integrated();
    const TZXBasic* target = integrated ? OwnerTarget() : nullptr;
    if (integrated && target == nullptr)
        return false;
    db::Database& database = *gFuncParam->clDatabase;
    database.startTransaction();
    bool recorded = false;
    try {
        if (integrated) {
            TZVRiyosya record;
            record.ZXOpenKey()->ZXRiyosyaID()->Assign(FField);
            const TZXOpenKey& key = *target->ZXOpenKey();
            // The signed-in user has priority; -1 means there is none, and then the user ID in the
            // key of the form's target is taken.
            const int user = loginUserID() != -1 ? loginUserID() : key.ZXUserID()->Number();
            recorded = fSetSelRiyosya(record, user, key.ZXUnyoGroupID()->GetNumberText(),
                                      key.ZXUnyoProjectID()->GetNumberText(), kUserHistoryLength);
        } else {
            TZBRiyosyaA person;
            person.ZXOpenKey()->ZXRiyosyaID()->Assign(FField);
            recorded = person.SaveStaffSelection(FKikanCD, FSyokuinCD, kHistoryLength);
        }
    } catch (...) {
        database.rollback();
        throw;
    }
    if (recorded)
        database.commit();
    else
        database.rollback();
    return recorded;
}

// The order matters: the lock needs the old ID in the field, while the history is written from the
// new one. AStoredID is the ID as the lists and the selection screen deliver it; it is converted
// for the field and converted back for display.
void TZXRiyosyaSel2::Choose(const QString& AStoredID, const QString& AName, bool AFromSearch)
{
    ReleaseShownLock();
    FField->SetRiyosyaID(zxcommon::fChrKeyGet(AStoredID, 15));
    FField->SetRiyosyaName(AName);
    FEdit->setText(AName + QStringLiteral("　 [") + zxcommon::fChrKeyPut(FField->RiyosyaID()) + QLatin1Char(']'));
    // The one chosen from the search is the host's current recipient from here on; one
    // chosen from the quick menu only in the integrated system.
    if ((AFromSearch || Integrated()) && hostMenu() != nullptr) {
        gFuncParam->stRiyosyaID = FField->RiyosyaID();
        gFuncParam->stRiyosyaName = AName;
    }
    // The result is not used: a choice that could not be recorded still stands and is announced
    // below.
    RecordSelection();
    // Comes last, so that handlers find the field, the edit and the host's current recipient
    // already updated.
    DoZXChange(this, FField);
}

// ---- the quick menu ------------------------------------------------------------------------------

QString TZXRiyosyaSel2::CareManagerHere() const
{
    if (gFuncParam == nullptr)
        return {};
    // An empty result leaves the care manager criterion empty. A staff code is returned only when
    // the staff record loads, is marked by KaigoSenmoninKbn and the organisation's code is 600 or
    // 1600.
    TZBSyokuin staff;
    staff.CSyokuinCD->SetNumber(gFuncParam->inSyokuinCD);
    if (!staff.LoadFromDB() || !staff.KaigoSenmoninKbn->Value())
        return {};
    TZXKikanID kikan;
    kikan.SetKikanID(gFuncParam->inKikanCD);
    kikan.LoadFromDB();
    return kikan.SigenCD() == 600 || kikan.SigenCD() == 1600 ? QString::number(gFuncParam->inSyokuinCD) : QString();
}

void TZXRiyosyaSel2::LoadLists()
{
    const QDate today = QDate::currentDate();
    // A host that names no organisation (a module started from the menu) lists the
    // recipients of every organisation: an organisation code 0 would list no one.
    const int kikanCD = gFuncParam != nullptr ? gFuncParam->inKikanCD : FKikanCD;
    // Code 12 gives the text "12", while 0 or a negative code gives an empty text, and so no
    // restriction.
    const QString kikan = kikanCD > 0 ? QString::number(kikanCD) : QString();
    const QString kind = ZXHokenKyufuKbn == hoNone ? QString() : QString::number(int(ZXHokenKyufuKbn));
    const QString careManager = CareManagerHere();
    // FChosen gets the same criteria but is not read here; FillRecent reads it at each opening of
    // the menu.
    for (TZBRiyosyaBListView* view : {FInUse.get(), FEnded.get(), FPlanned.get(), FChosen.get()}) {
        view->CKikanCD->SetText(kikan);
        view->CKijyunbi->SetDate(rtl::fromQDate(today));
        view->CHokenKyufuKbn->SetText(kind);
        view->CSienSenmonin->SetText(careManager);
    }
    // Use ended from the first day of the month six months back until today.
    FEnded->CCyusiTaisyoKikan->FrDate()->SetDate(sixMonthsBack());
    FEnded->CCyusiTaisyoKikan->ToDate()->SetDate(rtl::fromQDate(today));
    for (TZBRiyosyaBListView* view : {FInUse.get(), FEnded.get(), FPlanned.get()})
        view->LoadFromDB();
}

// Sets the pair that LoadViews uses as criteria; 0 means none. For example, group 3 and business 7
// of the form's target are kept unless that business is of type 10. If it is, both go back to 0
// and the pair stored in the user's configuration, say 2 and 5, takes their place.
void TZXRiyosyaSel2::ChooseUnyo()
{
    FUnyoGroupID = 0;
    FUnyoProjectID = 0;
    TTessivaneAppEx* menu = hostMenu();
    if (OwnerForm() == nullptr) {
        // A control outside the screens: the first business of kind 10.
        if (menu != nullptr)
            menu->UnyoGroupCtrl()->FindType10Project(FUnyoGroupID, FUnyoProjectID);
        return;
    }
    const TZXBasic* target = OwnerTarget();
    if (target == nullptr)
        return;
    // A null number in the key is read as 0, so a target without a group also ends up with the
    // user's last choice below.
    const TZXOpenKey& key = *target->ZXOpenKey();
    FUnyoGroupID = key.ZXUnyoGroupID()->IsNull() ? 0 : key.ZXUnyoGroupID()->Number();
    FUnyoProjectID = key.ZXUnyoProjectID()->IsNull() ? 0 : key.ZXUnyoProjectID()->Number();
    if (menu == nullptr)
        return;
    const TZXUnyoProject* project = menu->UnyoGroupCtrl()->FindUnyoProject(FUnyoGroupID, FUnyoProjectID);
    if (project != nullptr && !project->UnyoTypeID()->IsNull() && project->UnyoTypeID()->Number() == 10) {
        FUnyoGroupID = 0;
        FUnyoProjectID = 0;
    }
    const TZXUserConfig* config = menu->User() != nullptr ? menu->User()->UserConfig() : nullptr;
    if (FUnyoGroupID == 0 && config != nullptr) {
        // The group and business the user last chose in the recipient dialog.
        const TZXNumber& group = *config->LastUnyoGroupID_ForRiyosyaSelDlg();
        const TZXNumber& business = *config->LastUnyoProjectID_ForRiyosyaSelDlg();
        FUnyoGroupID = group.IsNull() ? 0 : group.Number();
        FUnyoProjectID = business.IsNull() ? 0 : business.Number();
    }
}

// ChooseUnyo has to run first because the loop copies its result into the views. FVChosen is
// prepared but not read, as FillRecent does that. Ended use gets a start date only, unlike in
// LoadLists, where the period also has an end.
void TZXRiyosyaSel2::LoadViews()
{
    ChooseUnyo();
    TTessivaneAppEx* menu = hostMenu();
    for (TZVRiyosyaView* view : {FVInUse.get(), FVEnded.get(), FVChosen.get()}) {
        setNumberOrClear(*view->CUnyoGroupID(), FUnyoGroupID);
        setNumberOrClear(*view->CUnyoProjectID(), FUnyoProjectID);
        view->CKijyunbi()->SetDate(rtl::fromQDate(QDate::currentDate()));
        if (menu != nullptr)
            view->SetUnyoGroupCtrl(menu->UnyoGroupCtrl());
    }
    FVEnded->CCyusiTaisyoST()->SetDate(sixMonthsBack());
    FVInUse->LoadFromDB();
    FVEnded->LoadFromDB();
}

void TZXRiyosyaSel2::AddGroup(const QString& ACaption, const TZXList& AList)
{
    QMenu* menu = FMenu->addMenu(ACaption);
    for (int i = 0; i < AList.Count(); ++i) {
        const TZXPerson& person = personAt(AList, i);
        const QString id = person.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
        const QString name = fullName(person);
        // ID and name are captured by value: the entry can be clicked long after the list was
        // read, and the person object may be gone by then.
        menu->addAction(name, this, [this, id, name] { Choose(id, name, false); });
    }
    // A group without recipients stays visible but cannot be opened.
    menu->menuAction()->setEnabled(!menu->isEmpty());
}

// Does the costly reading only when the menu is missing or FReload is set; otherwise the menu from
// the last opening is used again. MayStart is asked at each opening, also when nothing is rebuilt.
bool TZXRiyosyaSel2::BuildMenu()
{
    if (!MayStart())
        return false;
    if (FReload || FMenu == nullptr) {
        FReload = false;
        const bool integrated = Integrated();
        if (integrated)
            LoadViews();
        else
            LoadLists();
        // Replacing the menu destroys the old one with its submenus, so FRecent must be set anew
        // right away.
        FMenu = std::make_unique<QMenu>();
        FRecent = FMenu->addMenu(QStringLiteral("最近選択した利用者"));
        FMenu->addSeparator();
        const TZXList& inUseList = integrated ? *FVInUse->RiyosyaList() : *FInUse->RiyosyaList;
        std::vector<textgrid::RiyosyaMenuEntry> inUse;
        for (int i = 0; i < inUseList.Count(); ++i) {
            const TZXPerson& person = personAt(inUseList, i);
            // The reading is the family name's kana followed by the given name's, which
            // addKanaRows uses to place the recipient in a row.
            inUse.push_back({person.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), fullName(person),
                             person.PersonName()->SeiKana() + person.PersonName()->MeiKana()});
        }
        textgrid::addKanaRows(*FMenu, inUse, [this](const textgrid::RiyosyaMenuEntry& AEntry) {
            Choose(AEntry.ID, AEntry.Name, false);
        });
        FMenu->addSeparator();
        if (!integrated)
            AddGroup(QStringLiteral("利用予定者"), *FPlanned->RiyosyaList);
        AddGroup(QStringLiteral("利用中止者（過去６ヶ月以内）"), integrated ? *FVEnded->RiyosyaList() : *FEnded->RiyosyaList);
        FMenu->addSeparator();
        // Looked at only while the menu is being built: a change of ZXRiyosyaClear shows after the
        // next rebuild.
        if (ZXRiyosyaClear) {
            FMenu->addAction(QStringLiteral("選択状態をクリアする"), this, [this] {
                FField->Clear();
                ZXLoadFromClass();
                RefreshFromData();
            });
            FMenu->addSeparator();
        }
        // Only sets the flag; the lists are read at the next opening. Rebuilding at once would
        // destroy the menu whose entry is just being carried out.
        FMenu->addAction(QStringLiteral("最新の状態に更新"), this, [this] { FReload = true; });
    }
    // Outside the rebuild on purpose of order: the submenu exists by now, and a choice made since
    // the last opening has changed the history.
    FillRecent();
    return true;
}

// Reads with the criteria that LoadLists or LoadViews left in the list of chosen recipients, so
// one of them must have run before; BuildMenu sees to that.
void TZXRiyosyaSel2::FillRecent()
{
    const bool integrated = Integrated();
    if (integrated)
        FVChosen->LoadFromDB();
    else
        FChosen->LoadFromDB();
    const TZXList& chosen = integrated ? *FVChosen->RiyosyaList() : *FChosen->RiyosyaList;
    // Removes the entries of the last opening, which would otherwise be listed again beside the
    // new ones.
    FRecent->clear();
    for (int i = 0; i < chosen.Count(); ++i) {
        const TZXPerson& person = personAt(chosen, i);
        const QString id = person.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
        const QString name = fullName(person);
        FRecent->addAction(name, this, [this, id, name] { Choose(id, name, false); });
    }
    FRecent->menuAction()->setEnabled(!FRecent->isEmpty());
}

void TZXRiyosyaSel2::MenuClick()
{
    if (!BuildMenu())
        return;
    const QPoint below = FMenuButton->mapToGlobal(QPoint(0, FMenuButton->height()));
    // The menu opens one button width to the left of the button and 5 pixels below it: with the
    // lower left corner at (500, 326) and a width of 26 it appears at (474, 331). popup returns at
    // once, so the menu has to live on in FMenu.
    FMenu->popup(QPoint(below.x() - FMenuButton->width(), below.y() + 5));
}
