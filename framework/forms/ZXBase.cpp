#include "framework/forms/ZXBase.h"

#include "framework/core/ZXData.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXChangeStatusCtrl.h"
#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXCompoPropertyApply.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXMultiEdit.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/FuncParam.h"

#include "platform/db/Database.h"
#include "platform/ui/Application.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QTimer>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMetaObject>
#include <QStackedWidget>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <exception>

namespace {

// The save button's caption; one that has none of its own yet ("#", a hidden button's
// for good) names what the screen's save does.
QString saveCaptionOf(const QPushButton& AButton, const TZXFormTypes& ATypes)
{
    if (AButton.text() != QLatin1String("#"))
        return AButton.text();
    return ATypes.Contains(ftDBSave) ? QStringLiteral("保存") : QStringLiteral("設定");
}

bool isMultiLineEdit(const QWidget* w)
{
    return qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// Grids, tree views, list boxes and list views.
bool isItemView(const QWidget* w)
{
    return qobject_cast<const QAbstractItemView*>(w) != nullptr;
}

// The control itself when it is an inner part of a composite control (a combo box's
// edit, a view's viewport) is reported as its composite.
QWidget* outerControl(QWidget* w)
{
    for (QWidget* p = w; p != nullptr; p = p->parentWidget()) {
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractScrollArea*>(p))
            return p;
        if (p->isWindow())
            break;
    }
    return w;
}

// The inner edit of a framework text edit whose Enter reopens the screen's data.
bool reopensOnEnter(const QWidget* w)
{
    for (const QWidget* p = w != nullptr ? w->parentWidget() : nullptr; p != nullptr; p = p->parentWidget()) {
        if (const auto* edit = qobject_cast<const TZXCustomEdit*>(p))
            return TZXRoutine::IsClassType(edit, u"TZXCustomTextEdit") && edit->ZXFormLinks().testFlag(flOpen);
        if (p->isWindow())
            break;
    }
    return false;
}

const TZXKankyoSet* environmentSettings()
{
    return gFuncParam != nullptr ? gFuncParam->clKankyoSet : nullptr;
}

// The picture of a gender image replaced by the character, drawn in black on white,
// horizontally centred at the top.
void drawGenderCharacter(QLabel& AImage, const QString& ACharacter)
{
    QSize size = AImage.pixmap().isNull() ? AImage.size() : AImage.pixmap().size();
    if (size.isEmpty())
        size = QSize(32, 32);
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
    font.setPointSize(11);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignHCenter | Qt::AlignTop, ACharacter);
    painter.end();
    AImage.setPixmap(picture);
}

} // namespace

TfrmZXBase::TfrmZXBase(QWidget* parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmZXBase"));
    setKeyPreview(true);

    ZXFormSet = new TZXFormSet(this);
    ZXFormSet->setObjectName(QStringLiteral("ZXFormSet"));
    ZXFormSet->SetZXFormTypes({ftDBLoad, ftDBSave, ftSaveMsg, ftChangeMsg});
    imgWoman = new QLabel(this);
    imgWoman->setObjectName(QStringLiteral("imgWoman"));
    imgMan = new QLabel(this);
    imgMan->setObjectName(QStringLiteral("imgMan"));
    imgMan->setPixmap(QPixmap(QStringLiteral(":/pictures/man.png")));
    imgWoman->setPixmap(QPixmap(QStringLiteral(":/pictures/woman.png")));
    // The gender images and the help button stay hidden until a screen places them in
    // its layout and shows them: unplaced, they would cover the screen's top-left corner.
    imgMan->hide();
    imgWoman->hide();
    spbHelp = new QToolButton(this);
    spbHelp->setObjectName(QStringLiteral("spbHelp"));
    spbHelp->setToolTip(QStringLiteral("使い方"));
    spbHelp->setText(QStringLiteral("?"));
    spbHelp->hide();
    btnSave = new QPushButton(QStringLiteral("#"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnClose = new QPushButton(QStringLiteral("閉じる"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(spbHelp, &QToolButton::clicked, this, [this] { spbHelpClick(); });

    if (gFuncParam != nullptr) {
        if (auto* host = qobject_cast<ui::Application*>(gFuncParam->clApplication))
            setWindowIcon(host->icon());
        FModuleID = gFuncParam->GetModuleName();
    }
}

TfrmZXBase::~TfrmZXBase()
{
    // The hook calls this form: it ends before anything of the form does, and the
    // application's events go back to the hook installed before it.
    releaseMessageHook();
}

void TfrmZXBase::OwnedListAdd(std::unique_ptr<TObject> AItem)
{
    FOwnedList.push_back(std::move(AItem));
}

bool TfrmZXBase::IsBasicTarget() const
{
    return ZXTarget != nullptr && TZXRoutine::IsClassType(ZXTarget, u"TZXBasic");
}

// ---- showing --------------------------------------------------------------------

void TfrmZXBase::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    // An embedded form runs its first showing when its container shows it.
    if (parentWidget() != nullptr && FShowState == 0 && isVisible()) {
        update();
        FShowState = 1;
        struct Done {
            int& state;
            ~Done() { state = 2; }
        } done{FShowState};
        FirstShow();
    }
}

void TfrmZXBase::doShow()
{
    FormShow();
}

void TfrmZXBase::FormShow()
{
    ZXR().WSetPageControlFirst(this);
    ZXR().WSetTabOrder(this);
    if (parentWidget() == nullptr)
        ZXR().WSetWorkAreaCenter(this);
    ui::Application::processMessages();
    ApplyComponentSettings();
    if (parentWidget() == nullptr && FShowState == 0) {
        FShowState = 1;
        FirstShow();
        FShowState = 2;
    }
}

void TfrmZXBase::ApplyComponentSettings()
{
    const TZXKankyoSet* settings = environmentSettings();
    if (settings == nullptr)
        return;
    ApplyCompoProperties(*settings, *this, gFuncParam->GetModuleName(), gFuncParam->inKikanCD,
                         gFuncParam->inSyokuinCD);
}

void TfrmZXBase::ShowGenderCharacters()
{
    const TZXKankyoSet* settings = environmentSettings();
    if (settings == nullptr || settings->KankyoSyokuinSet->SeibetuDispKbn->Text() != QLatin1String("2"))
        return;
    drawGenderCharacter(*imgMan, QStringLiteral("男"));
    drawGenderCharacter(*imgWoman, QStringLiteral("女"));
}

void TfrmZXBase::FirstShow()
{
    ShowGenderCharacters();
    if (!btnSave->isHidden())
        btnSave->setText(saveCaptionOf(*btnSave, ZXFormSet->ZXFormTypes()));
    ZXFocusControl = nullptr;
    SetHostHooks();

    ui::Application::processMessages();
    if (ZXFormSet->OnInitialOpen)
        ZXFormSet->OnInitialOpen(this);
    else
        ZXOpen();
    ui::Application::processMessages();

    ZXIsSaveExec = false;
    if (ZXFocusControl.isNull()) {
        if (QWidget* first = ZXR().WGetFirstControl(this, true, true))
            first->setFocus();
    } else {
        ZXFocusControl->setFocus();
    }
    if (ZXShowParam != nullptr && ZXShowParam->ShowMode == smViewOnly) {
        TZXFormTypes types = ZXFormSet->ZXFormTypes();
        types.Exclude(ftDBSave);
        types.Exclude(ftSaveMsg);
        types.Exclude(ftChangeMsg);
        ZXFormSet->SetZXFormTypes(types);
        btnSave->hide();
    }
    ZXActivate();
    ui::Application::processMessages();
    if (ZXFormSet->OnFormShowAfter)
        ZXFormSet->OnFormShowAfter(this);
}

void TfrmZXBase::SetHostHooks()
{
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    const int systemKind = gFuncParam != nullptr ? gFuncParam->inSystemKind : 0;
    if (systemKind == 0)
        setMessageHook([this](QObject* receiver, QEvent* event) { return AppMessage(receiver, event); });
    spbHelp->hide();
    ApplyFormSize();
    if (ZXFormSet->OnInitialize) {
        auto* basic = IsBasicTarget() ? static_cast<TZXBasic*>(ZXTarget) : nullptr;
        ZXFormSet->OnInitialize(this, basic != nullptr ? basic->ZXOpenKey() : nullptr);
    }
}

QString TfrmZXBase::SaveFormSizeKey() const
{
    return objectName() + QLatin1Char('.') + FModuleID;
}

void TfrmZXBase::ApplyFormSize()
{
    if (parentWidget() != nullptr || maximumSize() == minimumSize())
        return;
    const QString section = QStringLiteral("SaveFormSize");
    if (!ZXR().ZXIniExistKey(section, SaveFormSizeKey()))
        return;
    const QRect current = frameGeometry();
    const QString fallback = QStringLiteral("%1,%2,%3,%4")
                                 .arg(current.left())
                                 .arg(current.top())
                                 .arg(current.left() + current.width())
                                 .arg(current.top() + current.height());
    const QStringList parts = ZXR().ZXIniRead(section, SaveFormSizeKey(), fallback).split(QLatin1Char(','));
    const auto at = [&parts](int i) { return i < parts.size() ? parts[i].trimmed().toInt() : 0; };
    const QSize designed = size();
    setGeometry(at(0), at(1), at(2) - at(0), at(3) - at(1));
    ZXR().WNormalizeFormSize(this, designed.height(), designed.width());
}

void TfrmZXBase::doActivate()
{
    // Preview windows of the module stay in front of the screen that opened them.
    if (application() == nullptr)
        return;
    for (ui::Form* form : application()->forms())
        if (form->isVisible() && QString::fromLatin1(form->metaObject()->className())
                                         .compare(QStringLiteral("TfrmPreview"), Qt::CaseInsensitive) == 0)
            form->raise();
}

void TfrmZXBase::ZXActivate()
{
    if (ZXFormSet->OnActivate)
        ZXFormSet->OnActivate(this);
}

// ---- open sequence --------------------------------------------------------------

void TfrmZXBase::ZXOpen()
{
    if (ZXFormSet->OnZXOpenBefore) {
        bool cancel = false;
        ZXFormSet->OnZXOpenBefore(cancel);
        if (cancel)
            return;
    }
    ZXSetLoading(true);
    struct LoadingOff {
        TfrmZXBase& form;
        ~LoadingOff() { form.ZXSetLoading(false); }
    } loadingOff{*this};
    ZXClear();
    ui::Application::processMessages();
    ZXInitListEdits();
    if (ZXShowParam == nullptr || ZXShowParam->ShowMode != smNoLoad)
        ZXLoadDB();
    ui::Application::processMessages();
    LoadClass();
    ui::Application::processMessages();
    ZXChangedClear();
}

QList<TZXCustomEdit*> TfrmZXBase::ZXEditList() const
{
    QList<TZXCustomEdit*> edits;
    for (const TZXTabOrderGroup& group : ZXR().WCreateTabOrderList(const_cast<TfrmZXBase*>(this)))
        for (QWidget* control : group.Controls)
            if (auto* edit = qobject_cast<TZXCustomEdit*>(control); edit != nullptr && edit->OwnerEdit() == nullptr)
                edits.append(edit);
    // Edits the tab order leaves out (hidden ones among them) follow in creation order.
    for (TZXCustomEdit* edit : findChildren<TZXCustomEdit*>())
        if (edit->OwnerEdit() == nullptr && !edits.contains(edit))
            edits.append(edit);
    for (const QPointer<QWidget>& part : FPlacedParts) {
        if (part == nullptr)
            continue;
        for (TZXCustomEdit* edit : part->findChildren<TZXCustomEdit*>()) {
            // Only the part's own edits, not the parts of those edits.
            bool own = true;
            for (QWidget* w = edit->parentWidget(); w != nullptr && w != part; w = w->parentWidget())
                own = own && qobject_cast<TZXCustomEdit*>(w) == nullptr;
            if (own && !edits.contains(edit))
                edits.append(edit);
        }
    }
    return edits;
}

void TfrmZXBase::AddPlacedPart(QWidget* APart)
{
    FPlacedParts.emplace_back(APart);
}

void TfrmZXBase::ZXSetLoading(bool AOn)
{
    for (TZXCustomEdit* edit : ZXEditList())
        edit->ZXSetLoading(AOn);
}

void TfrmZXBase::ZXInitListEdits()
{
    for (TZXCustomEdit* edit : ZXEditList())
        if (auto* list = qobject_cast<TZXListEdit*>(edit); list != nullptr && list->ZXControlOwner() == nullptr)
            list->ZXInitList();
}

void TfrmZXBase::ZXClear()
{
    if (ZXShowParam != nullptr && ZXShowParam->ShowMode == smClearLoad && ZXTarget != nullptr)
        ZXTarget->Clear();
    if (ZXFormSet->OnClear)
        ZXFormSet->OnClear(this);
}

void TfrmZXBase::ZXLoadDB()
{
    if (!IsBasicTarget() || !ZXFormSet->ZXFormTypes().Contains(ftDBLoad))
        return;
    if (ZXFormSet->OnLoadDBBefore)
        ZXFormSet->OnLoadDBBefore(this);
    static_cast<TZXBasic*>(ZXTarget)->LoadFromDB();
    if (ZXFormSet->OnLoadDBAfter)
        ZXFormSet->OnLoadDBAfter(this);
}

void TfrmZXBase::LoadClass()
{
    for (TZXPageControl* pages : findChildren<TZXPageControl*>())
        if (pages->ZXAutoIniSave)
            pages->LoadFromIni(QString(), QString(), pages->currentIndex());
    if (ZXFormSet->OnLoadClassBefore)
        ZXFormSet->OnLoadClassBefore(this);
    for (TZXCustomEdit* edit : ZXEditList()) {
        if (edit->ZXControlOwner() != nullptr)
            continue;
        edit->ZXLoadFromClass();
        ui::Application::processMessages();
    }
    if (ZXFormSet->OnLoadClassAfter)
        ZXFormSet->OnLoadClassAfter(this);
}

// ---- change tracking ------------------------------------------------------------

void TfrmZXBase::ZXChange(QWidget* AEdit, int AGroupChangeNo)
{
    bool changed = true;
    if (OnOnZXChanged)
        OnOnZXChanged(AEdit, changed);
    if (changed) {
        SetZXChanged(true);
        if (ZXFormSet->OnChange) {
            bool value = FZXChanged;
            ZXFormSet->OnChange(this, value);
            FZXChanged = value;
        }
    }
    if (ZXFormSet->OnGroupChange)
        ZXFormSet->OnGroupChange(this, AEdit, AGroupChangeNo);
}

void TfrmZXBase::ZXChangedClear()
{
    SetZXChanged(false);
    for (TZXCustomEdit* edit : ZXEditList())
        edit->ZXChangeReset();
    if (OnOnZXChanged) {
        bool changed = false;
        OnOnZXChanged(nullptr, changed);
    }
}

void TfrmZXBase::SetZXChanged(bool Value)
{
    FZXChanged = Value;
    TZXChangeStatusCtrl* status = ZXFormSet->ZXChangeStatusCtrl();
    if (status == nullptr)
        return;
    if (ZXTarget == nullptr) {
        status->SetZXChangeStatus(0);
        return;
    }
    const auto* data = TZXRoutine::IsClassType(ZXTarget, u"TZXData") ? static_cast<const TZXData*>(ZXTarget)
                                                                      : nullptr;
    if (data != nullptr && data->DataStatus() == dsNewData)
        status->SetZXChangeStatus(2);
    else
        status->SetZXChangeStatus(Value ? 3 : 1);
}

// ---- save sequence --------------------------------------------------------------

namespace {

// A page of a tab control.
bool isTabSheet(const QWidget* w)
{
    const auto* stack = w != nullptr ? qobject_cast<const QStackedWidget*>(w->parentWidget()) : nullptr;
    return stack != nullptr && qobject_cast<const QTabWidget*>(stack->parentWidget()) != nullptr;
}

} // namespace

bool TfrmZXBase::ZXCheck()
{
    for (TZXCustomEdit* edit : ZXEditList()) {
        if (!edit->ZXEnabled() || !edit->ZXVisible())
            continue;
        QWidget* parent = edit->parentWidget();
        if (parent != nullptr && !isTabSheet(parent) && !parent->isVisible())
            continue;
        if (!edit->ZXAutoCheck())
            return false;
    }
    bool error = false;
    QString message;
    if (ZXFormSet->OnCheck)
        ZXFormSet->OnCheck(error, message);
    if (error && !message.isEmpty())
        ZXR().MWarning(message);
    return !error;
}

void TfrmZXBase::SaveClass()
{
    if (ZXFormSet->OnSaveClassBefore)
        ZXFormSet->OnSaveClassBefore(this);
    for (TZXCustomEdit* edit : ZXEditList())
        if (edit->ZXVisible())
            edit->ZXSaveToClass();
    if (ZXFormSet->OnSaveClassAfter)
        ZXFormSet->OnSaveClassAfter(this);
}

bool TfrmZXBase::ZXSaveDB()
{
    if (ZXFormSet->ZXSaveWaitOn)
        ZXR().PWaitOn();
    ZXControlLock(false);
    struct Unlock {
        TfrmZXBase& form;
        ~Unlock()
        {
            form.ZXControlLock(true);
            if (form.ZXFormSet->ZXSaveWaitOn)
                ZXR().PWaitOff();
        }
    } unlock{*this};

    if (!IsBasicTarget())
        return true;
    db::Database* database = gFuncParam != nullptr ? gFuncParam->clDatabase : nullptr;
    const auto rollback = [database] {
        if (database != nullptr && database->inTransaction())
            database->rollback();
    };
    try {
        if (database != nullptr) {
            rollback();
            database->startTransaction();
        }
        if (ZXFormSet->OnSaveDBBefore)
            ZXFormSet->OnSaveDBBefore(this);
        if (!static_cast<TZXBasic*>(ZXTarget)->SaveToDB()) {
            rollback();
            return false;
        }
        for (TZXCustomEdit* edit : ZXEditList()) {
            if (!edit->ZXSaveDB()) {
                rollback();
                return false;
            }
        }
        if (database != nullptr)
            database->commit();
    } catch (const std::exception& error) {
        // Nothing of a failed save stays in the database.
        rollback();
        ZXR().MError(QString::fromUtf8(error.what()));
        return false;
    }
    if (ZXFormSet->OnSaveDBAfter)
        ZXFormSet->OnSaveDBAfter(this);
    return true;
}

void TfrmZXBase::btnSaveClick()
{
    setModalResult(ui::mrNone);
    if (FBusy)
        return;
    FBusy = true;
    struct Idle {
        bool& busy;
        ~Idle() { busy = false; }
    } idle{FBusy};

    if (!ZXCheck())
        return;
    bool showMessage = true;
    if (ZXFormSet->OnSaveMsg) {
        bool cancel = false;
        ZXFormSet->OnSaveMsg(this, showMessage, cancel);
        if (cancel)
            return;
    }
    if (showMessage && ZXFormSet->ZXFormTypes().Contains(ftSaveMsg)) {
        const QString caption = saveCaptionOf(*btnSave, ZXFormSet->ZXFormTypes());
        int result = idYes;
        bool showDefault = false;
        if (ZXFormSet->OnBeforeShowSaveDialog)
            ZXFormSet->OnBeforeShowSaveDialog(sdtSaveButton, caption, result, showDefault);
        else
            showDefault = true;
        if (showDefault)
            result = ZXR().MQuestion(caption + QStringLiteral("しますか？")) ? idYes : idNo;
        if (result == idNo || result == idCancel)
            return;
    }
    SaveClass();
    if (ZXFormSet->ZXFormTypes().Contains(ftDBSave) && !ZXSaveDB())
        return;
    ZXIsSaveExec = true;
    if (ZXShowParam != nullptr)
        ZXShowParam->ShowMode = smExisting;
    ZXChangedClear();
    if (ZXFormSet->ZXFormTypes().Contains(ftSaveReturn))
        EndWith(ui::mrOk);
}

bool TfrmZXBase::ZXSaveCheck()
{
    if (!FZXChanged || !ZXFormSet->ZXFormTypes().Contains(ftChangeMsg))
        return true;
    // A screen without its save button still names what its save does.
    const QString caption = saveCaptionOf(*btnSave, ZXFormSet->ZXFormTypes());
    int result = idCancel;
    bool showDefault = false;
    if (ZXFormSet->OnBeforeShowSaveDialog)
        ZXFormSet->OnBeforeShowSaveDialog(sdtLeaveChanged, caption, result, showDefault);
    else
        showDefault = true;
    if (showDefault) {
        switch (ZXR().MSaveCheck(caption)) {
        case ui::MessageAnswer::Yes:
            result = idYes;
            break;
        case ui::MessageAnswer::No:
            result = idNo;
            break;
        default:
            result = idCancel;
            break;
        }
    }
    if (result == idCancel)
        return false;
    if (result != idYes)
        return true;
    if (!ZXCheck())
        return false;
    if (ZXFormSet->OnSaveMsg) {
        bool showMessage = false;
        bool cancel = false;
        ZXFormSet->OnSaveMsg(btnClose, showMessage, cancel);
        if (cancel)
            return false;
    }
    SaveClass();
    if (ZXFormSet->ZXFormTypes().Contains(ftDBSave) && !ZXSaveDB())
        return false;
    ZXChangedClear();
    ZXIsSaveExec = true;
    return true;
}

void TfrmZXBase::btnCloseClick()
{
    setModalResult(ui::mrNone);
    if (FBusy)
        return;
    FBusy = true;
    struct Idle {
        bool& busy;
        ~Idle() { busy = false; }
    } idle{FBusy};
    if (!ZXSaveCheck())
        return;
    EndWith(ZXIsSaveExec ? ui::mrOk : ui::mrCancel);
}

void TfrmZXBase::EndWith(int AModalResult)
{
    if (isModal())
        setModalResult(AModalResult);
    else
        close();
}

void TfrmZXBase::windowCloseCommand()
{
    // The close box behaves exactly as the close button.
    btnCloseClick();
}

bool TfrmZXBase::doCloseQuery()
{
    if (FShowState == 1) {
        ZXR().MInformation(QStringLiteral("画面表示が途中のため終了できません"));
        ui::Application::processMessages();
        return false;
    }
    return true;
}

void TfrmZXBase::doClose(ui::CloseAction&)
{
    if (ZXFormSet->OnFinalize)
        ZXFormSet->OnFinalize(this);
    if (parentWidget() == nullptr && maximumSize() != minimumSize()) {
        const QRect r = frameGeometry();
        ZXR().ZXIniWrite(QStringLiteral("SaveFormSize"), SaveFormSizeKey(),
                         QStringLiteral("%1,%2,%3,%4")
                             .arg(r.left())
                             .arg(r.top())
                             .arg(r.left() + r.width())
                             .arg(r.top() + r.height()));
    }
}

// ---- control lock, preview, help ------------------------------------------------

void TfrmZXBase::ZXControlLock(bool AOn)
{
    // Framework edits by their own enabled state, other controls by theirs.
    const auto enabled = [](QWidget* control) {
        auto* edit = qobject_cast<TZXCustomEdit*>(control);
        return edit != nullptr ? edit->ZXEnabled() : control->isEnabled();
    };
    const auto setEnabled = [](QWidget* control, bool value) {
        if (auto* edit = qobject_cast<TZXCustomEdit*>(control))
            edit->SetZXEnabled(value);
        else
            control->setEnabled(value);
    };
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (!AOn) {
        FLockList.clear();
        for (QWidget* control : controls)
            if (!control->isWindow() && !enabled(control))
                FLockList.emplace_back(control);
    }
    for (QWidget* control : controls)
        if (!control->isWindow())
            setEnabled(control, AOn);
    if (AOn) {
        for (const QPointer<QWidget>& control : FLockList)
            if (control)
                setEnabled(control, false);
        FLockList.clear();
    }
    if (ZXFormSet->OnControlLock) {
        bool on = AOn;
        ZXFormSet->OnControlLock(on);
    }
}

void TfrmZXBase::ZXPreview()
{
    SaveClass();
    if (ZXFormSet->OnPreview)
        ZXFormSet->OnPreview(this);
}

void TfrmZXBase::btnPreviewClick()
{
    ZXControlLock(false);
    ZXPreview();
    ZXControlLock(true);
}

void TfrmZXBase::spbHelpClick()
{
    // The help button stays hidden: the help file is the host program's.
}

// ---- keys -----------------------------------------------------------------------

bool TfrmZXBase::AppMessage(QObject* AReceiver, QEvent* AEvent)
{
    if (gFuncParam != nullptr)
        gFuncParam->IdleTimerInput(*AEvent);
    if (AEvent->type() != QEvent::Wheel)
        return false;
    const auto* wheel = static_cast<QWheelEvent*>(AEvent);
    const int key = wheel->angleDelta().y() > 0 ? VK_WHEELUP : VK_WHEELDOWN;
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr)
        target = qobject_cast<QWidget*>(AReceiver);
    if (target == nullptr)
        return false;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    return true;
}

bool TfrmZXBase::MoveFocus(QWidget* AFrom, bool AForward)
{
    return selectNext(AFrom, AForward, [](QWidget* control) {
        return qobject_cast<QTabWidget*>(control) || qobject_cast<QAbstractButton*>(control);
    });
}

bool TfrmZXBase::ScrollUnderMouse(int AKey)
{
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    QAbstractScrollArea* area = nullptr;
    for (QWidget* w = under; w != nullptr && w != this; w = w->parentWidget()) {
        if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QScrollArea*>(w) || isMultiLineEdit(w)) {
            area = static_cast<QAbstractScrollArea*>(w);
            break;
        }
    }
    if (area == nullptr)
        return false;
    QScrollBar* bar = area->verticalScrollBar();
    const bool scrollBox = qobject_cast<QScrollArea*>(area) != nullptr;
    switch (AKey) {
    case Qt::Key_PageUp:
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    case Qt::Key_PageDown:
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    case Qt::Key_Home:
        if (!scrollBox)
            return false;
        bar->setValue(bar->minimum());
        return true;
    case Qt::Key_End:
        if (!scrollBox)
            return false;
        bar->setValue(bar->maximum());
        return true;
    case VK_WHEELUP:
    case VK_WHEELDOWN:
        for (int i = 0; i < 2; ++i)
            bar->triggerAction(AKey == VK_WHEELUP ? QAbstractSlider::SliderSingleStepSub
                                                  : QAbstractSlider::SliderSingleStepAdd);
        return true;
    default:
        return false;
    }
}

bool TfrmZXBase::RemoteSupportAllowed() const
{
    // The menu-driven start-up decides by the workstation's network-access setting of
    // the server information, which this build's menu object does not carry yet.
    if (gFuncParam == nullptr || gFuncParam->inSystemKind != 0)
        return false;
    const TZXKankyoSet* settings = environmentSettings();
    return settings != nullptr && settings->UseRemoSupport->Value();
}

bool TfrmZXBase::doKeyDown(int key, Qt::KeyboardModifiers shift)
{
    QWidget* active = activeControl();
    QWidget* control = active != nullptr ? outerControl(active) : nullptr;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (qobject_cast<QAbstractButton*>(control) || isItemView(control) || isMultiLineEdit(control)
            || reopensOnEnter(control))
            return false;
        MoveFocus(active, !(shift & Qt::ShiftModifier));
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (isItemView(control) || qobject_cast<QComboBox*>(control) || isMultiLineEdit(control))
            return false;
        MoveFocus(active, key == Qt::Key_Down);
        return true;
    case Qt::Key_Escape:
        if (gFuncParam != nullptr && gFuncParam->clMenu != nullptr)
            return false;
        if (ui::Form* current = ui::activeForm(); current == nullptr || qobject_cast<TfrmZXBase*>(current))
            btnCloseClick();
        else
            current->close();
        return true;
    case Qt::Key_F11:
        if (RemoteSupportAllowed())
            ZXR().ZXRunRemoteSupport();
        return false;
    default:
        break;
    }
    if (gFuncParam != nullptr && gFuncParam->inSystemKind != 0)
        return false;
    return ScrollUnderMouse(key);
}

void TfrmZXBase::CloseWhenOpen()
{
    QTimer::singleShot(0, this, [this] {
        if (ShowState() == 2)
            setModalResult(2);
        else
            CloseWhenOpen();
    });
}
