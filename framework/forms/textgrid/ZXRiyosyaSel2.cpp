#include "framework/forms/textgrid/ZXRiyosyaSel2.h"

#include "framework/business/recipients/ZBRiyosyaA.h"
#include "framework/business/recipients/ZBRiyosyaBListView.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/textgrid/RiyosyaKanaMenu.h"
#include "framework/host/FuncParam.h"
#include "framework/host/controls/ControlColors.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXSystemCtrl.h"

#include "platform/db/Database.h"
#include "platform/rtl/DateTime.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QDate>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace {

constexpr int kHistoryLength = 10;

std::unique_ptr<TZBRiyosyaBListView> listOf(const char* AStatus)
{
    auto view = std::make_unique<TZBRiyosyaBListView>();
    view->CHyojiJyun->SetText(QStringLiteral("1"));
    view->CRiyoJyokyo->SetText(QString::fromLatin1(AStatus));
    return view;
}

QString fullName(const TZXPerson& APerson)
{
    return APerson.PersonName()->GetFullName(0);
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
{
    SetZXFormLinks(flOpen | flSaveCheck);
    FSearch->setToolTip(QStringLiteral("利用者を選択します"));
    connect(FSearch, &QToolButton::clicked, this, [this] { SearchClick(); });
    connect(FMenuButton, &QToolButton::clicked, this, [this] { MenuClick(); });
}

TZXRiyosyaSel2::~TZXRiyosyaSel2() = default;

void TZXRiyosyaSel2::SetRiyosyaID(TZXRiyosyaID* AField)
{
    SetZXObjectBase(AField);
    FField = AField;
    FKikanCD = gFuncParam != nullptr ? gFuncParam->inKikanCD : 0;
    FSyokuinCD = gFuncParam != nullptr ? gFuncParam->inSyokuinCD : 0;
    FReload = true;
}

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

void TZXRiyosyaSel2::ZXSaveToClass()
{
    if (FField != nullptr && FEdit->text().isEmpty())
        FField->Clear();
}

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
    TZXOpenKey key;
    key.ZXRiyosyaID()->SetRiyosyaID(FField->RiyosyaID_D());
    key.ZXRiyosyaID()->SetRiyosyaName(FField->RiyosyaName());
    key.ZXKikanID()->SetNumber(FKikanCD);
    key.ZXSyokuinID()->SetSyokuinID(FSyokuinCD);
    TZXSelectionCall call;
    call.Module = QStringLiteral("ZB010");
    call.Mode = 1;
    call.Key = &key;
    call.Texts = {QString::number(ZXHokenKyufuKbn), ZXKikanChange ? QStringLiteral("2") : QStringLiteral("1")};
    if (gFuncParam != nullptr)
        gFuncParam->stTitle = QStringLiteral("利用者選択");
    if (SelectionScreen)
        SelectionScreen(call);
    if (call.Loaded && call.Result == 1 && call.Chosen != nullptr) {
        const TZXPerson& chosen = *call.Chosen;
        Choose(chosen.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), fullName(chosen), true);
    }
    if (call.Loaded && gFuncParam != nullptr)
        gFuncParam->RestoreCurrentText();
    if (OnZXBtnClickAfter)
        OnZXBtnClickAfter(this, FField, false);
}

void TZXRiyosyaSel2::ReleaseShownLock()
{
    if (gFuncParam == nullptr || gFuncParam->clMenu == nullptr || gFuncParam->clMenu->SystemCtrl() == nullptr)
        return;
    TfrmZXBase* form = OwnerForm();
    auto* target = form != nullptr ? dynamic_cast<TZXBasic*>(form->ZXTarget) : nullptr;
    if (target == nullptr || target->ZXOpenKey()->ZXSubjectID()->Number() != 1)
        return;
    const TZXOpenKey& key = *target->ZXOpenKey();
    gFuncParam->clMenu->SystemCtrl()->UnlockRiyosyaGyomu(key.ZXUnyoGroupID()->Number(), key.ZXUnyoProjectID()->Number(),
                                                        key.ZXUnyoGyomuID()->Number(), key.ZXUserID()->Number(),
                                                        FField->RiyosyaID());
}

bool TZXRiyosyaSel2::RecordSelection()
{
    if (gFuncParam == nullptr || gFuncParam->clDatabase == nullptr)
        return false;
    db::Database& database = *gFuncParam->clDatabase;
    TZBRiyosyaA person;
    person.ZXOpenKey()->ZXRiyosyaID()->Assign(FField);
    database.startTransaction();
    bool recorded = false;
    try {
        recorded = person.SaveStaffSelection(FKikanCD, FSyokuinCD, kHistoryLength);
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

void TZXRiyosyaSel2::Choose(const QString& AStoredID, const QString& AName, bool AFromSearch)
{
    ReleaseShownLock();
    FField->SetRiyosyaID(zxcommon::fChrKeyGet(AStoredID, 15));
    FField->SetRiyosyaName(AName);
    FEdit->setText(AName + QStringLiteral("　 [") + zxcommon::fChrKeyPut(FField->RiyosyaID()) + QLatin1Char(']'));
    if (AFromSearch && gFuncParam != nullptr && gFuncParam->clMenu != nullptr) {
        gFuncParam->stRiyosyaID = FField->RiyosyaID();
        gFuncParam->stRiyosyaName = AName;
    }
    RecordSelection();
    DoZXChange(this, FField);
}

// ---- the quick menu ------------------------------------------------------------------------------

void TZXRiyosyaSel2::LoadLists()
{
    const QDate today = QDate::currentDate();
    const QString kikan = QString::number(gFuncParam != nullptr ? gFuncParam->inKikanCD : FKikanCD);
    for (TZBRiyosyaBListView* view : {FInUse.get(), FEnded.get(), FPlanned.get(), FChosen.get()}) {
        view->CKikanCD->SetText(kikan);
        view->CKijyunbi->SetDate(rtl::fromQDate(today));
    }
    // Use ended from the first day of the month six months back until today.
    const QDate from = QDate(today.year(), today.month(), 1).addMonths(-6);
    FEnded->CCyusiTaisyoKikan->FrDate()->SetDate(rtl::fromQDate(from));
    FEnded->CCyusiTaisyoKikan->ToDate()->SetDate(rtl::fromQDate(today));
    for (TZBRiyosyaBListView* view : {FInUse.get(), FEnded.get(), FPlanned.get()})
        view->LoadFromDB();
}

bool TZXRiyosyaSel2::BuildMenu()
{
    if (!MayStart())
        return false;
    if (FReload || FMenu == nullptr) {
        FReload = false;
        LoadLists();
        FMenu = std::make_unique<QMenu>();
        FRecent = FMenu->addMenu(QStringLiteral("最近選択した利用者"));
        FMenu->addSeparator();
        const auto chooseFrom = [this](const TZBRiyosyaB* person) {
            const QString id = person->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
            const QString name = fullName(*person);
            return [this, id, name] { Choose(id, name, false); };
        };
        std::vector<textgrid::RiyosyaMenuEntry> inUse;
        for (int i = 0; i < FInUse->RiyosyaList->Count(); ++i) {
            const TZBRiyosyaB* person = FInUse->Riyosya(i);
            inUse.push_back({person->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), fullName(*person),
                             person->PersonName()->SeiKana() + person->PersonName()->MeiKana()});
        }
        textgrid::addKanaRows(*FMenu, inUse, [this](const textgrid::RiyosyaMenuEntry& AEntry) {
            Choose(AEntry.ID, AEntry.Name, false);
        });
        FMenu->addSeparator();
        const auto group = [this, &chooseFrom](const QString& ACaption, const TZBRiyosyaBListView& AView) {
            QMenu* menu = FMenu->addMenu(ACaption);
            for (int i = 0; i < AView.RiyosyaList->Count(); ++i)
                menu->addAction(fullName(*AView.Riyosya(i)), this, chooseFrom(AView.Riyosya(i)));
            menu->menuAction()->setEnabled(!menu->isEmpty());
        };
        group(QStringLiteral("利用予定者"), *FPlanned);
        group(QStringLiteral("利用中止者（過去６ヶ月以内）"), *FEnded);
        FMenu->addSeparator();
        if (ZXRiyosyaClear) {
            FMenu->addAction(QStringLiteral("選択状態をクリアする"), this, [this] {
                FField->Clear();
                ZXLoadFromClass();
                RefreshFromData();
            });
            FMenu->addSeparator();
        }
        FMenu->addAction(QStringLiteral("最新の状態に更新"), this, [this] { FReload = true; });
    }
    FillRecent();
    return true;
}

void TZXRiyosyaSel2::FillRecent()
{
    FChosen->LoadFromDB();
    FRecent->clear();
    for (int i = 0; i < FChosen->RiyosyaList->Count(); ++i) {
        const TZBRiyosyaB* person = FChosen->Riyosya(i);
        const QString id = person->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
        const QString name = fullName(*person);
        FRecent->addAction(name, this, [this, id, name] { Choose(id, name, false); });
    }
    FRecent->menuAction()->setEnabled(!FRecent->isEmpty());
}

void TZXRiyosyaSel2::MenuClick()
{
    if (!BuildMenu())
        return;
    const QPoint below = FMenuButton->mapToGlobal(QPoint(0, FMenuButton->height()));
    FMenu->popup(QPoint(below.x() - FMenuButton->width(), below.y() + 5));
}
