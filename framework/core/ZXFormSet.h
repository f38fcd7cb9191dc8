#pragma once

// The form set: the non-visual component every screen carries to declare its
// behaviour flags and to receive the events of the screen base at the steps their
// names give. Unset events are skipped.

#include "framework/core/ZXChangeStatusCtrl.h"
#include "framework/core/ZXData.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class TZXOpenKey;
class TZXPrinter;

// The operation whose access is checked; the show entry of a module passes 5 when a
// screen is about to open.
using TZXOpelationType = quint8;
inline constexpr TZXOpelationType zotFormOpen = 5;
// The kind of save question; the screen base's save passes 1.
using TZXSaveDialogType = quint8;
inline constexpr TZXSaveDialogType zsdSave = 1;

class TZXFormSet : public QObject {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* Sender)>;
    using TInitialEvent = std::function<void(QObject* Sender, TZXOpenKey* AZXOpenKey)>;
    using TCheckEvent = std::function<void(bool& pboErrorUmu, QString& pstErrorMsg)>;
    using TLockEvent = std::function<void(bool& pboOnOff)>;
    using TBeforeShowSaveDialogEvent =
        std::function<void(TZXSaveDialogType AZXSaveDialogType, const QString& ASaveAction, int& AMessageResult,
                           bool& AShowDefaultSaveDialog)>;
    using TUserSaveMsgEvent = std::function<void(QObject* Sender, bool& AShowSaveMsg, bool& ACancel)>;
    using TChangedEvent = std::function<void(QObject* Sender, bool& Changed)>;
    using TGroupChangedEvent = std::function<void(QObject* ASender, QObject* AControl, int AGroupNO)>;
    using TCanAccessEvent = std::function<void(TZXOpelationType AZXOpelationType, bool& Cancel)>;
    using TProgramEnvChangeEvent = std::function<void(const QString& AXMLData)>;
    // The target is the caller's variable: the event before printing may set it to the
    // object to print (leaving it null cancels the printing).
    using TPrintPreviewBeforeEvent = std::function<void(TZXPrinter* AZXPrinter, TZXObject*& AZXTarget)>;
    using TSetFormMenuEvent = std::function<void(QObject* AZXRunSelectCtrl)>;
    using TZXOpenBeforeEvent = std::function<void(bool& Cancel)>;

    explicit TZXFormSet(QObject* AOwner = nullptr);
    ~TZXFormSet() override;

    // The set is stored as it is given.
    TZXFormTypes ZXFormTypes() const { return FZXFormTypes; }
    void SetZXFormTypes(TZXFormTypes Value) { FZXFormTypes = Value; }
    // The screen base shows the loading window while the data object is saved.
    bool ZXSaveWaitOn = false;

    TNotifyEvent OnActivate;
    TNotifyEvent OnFormShowAfter;
    TInitialEvent OnInitialize;
    TNotifyEvent OnFinalize;
    TNotifyEvent OnLoadDBBefore;
    TNotifyEvent OnLoadDBAfter;
    TNotifyEvent OnLoadClassBefore;
    TNotifyEvent OnLoadClassAfter;
    TNotifyEvent OnClear;
    TCheckEvent OnCheck;
    TLockEvent OnControlLock;
    TBeforeShowSaveDialogEvent OnBeforeShowSaveDialog;
    TUserSaveMsgEvent OnSaveMsg;
    TNotifyEvent OnSaveDBBefore;
    TNotifyEvent OnSaveDBAfter;
    TNotifyEvent OnSaveClassBefore;
    TNotifyEvent OnSaveClassAfter;
    TNotifyEvent OnPreview;
    TNotifyEvent OnInitialOpen;
    TChangedEvent OnChange;
    TGroupChangedEvent OnGroupChange;
    TCanAccessEvent OnCanAccess;
    TProgramEnvChangeEvent OnProgramEnvChange;
    TPrintPreviewBeforeEvent OnPrintPreviewBefore;
    TPrintPreviewBeforeEvent OnPrintAfter;
    TPrintPreviewBeforeEvent OnPreviewAfter;
    TSetFormMenuEvent OnSetFormMenu;
    TZXOpenBeforeEvent OnZXOpenBefore;

    // The change-status badge of the screen; none when the screen has none or the
    // badge is gone.
    TZXChangeStatusCtrl* ZXChangeStatusCtrl() const { return FZXChangeStatusCtrl; }
    void SetZXChangeStatusCtrl(TZXChangeStatusCtrl* Value) { FZXChangeStatusCtrl = Value; }

    // Asks OnCanAccess whether the operation may run; true when the event is unset
    // or leaves Cancel false.
    bool CanAccess(TZXOpelationType AZXOpelationType) const;

private:
    TZXFormTypes FZXFormTypes;
    QPointer<TZXChangeStatusCtrl> FZXChangeStatusCtrl;
};
