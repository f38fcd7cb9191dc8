#pragma once

// The form-settings component of a screen: what the screen does differently from the
// base form's standard open and save sequences, said through its events and kinds.

#include "framework/core/ZXData.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QWidget;
class TZXOpenKey;

// Dialog types of OnBeforeShowSaveDialog.
constexpr int sdtSaveButton = 0; // asked by the save button
constexpr int sdtLeaveChanged = 1; // asked when a changed screen is left
// Message results.
constexpr int idYes = 6;
constexpr int idNo = 7;
constexpr int idCancel = 2;

class TZXFormSet : public QObject {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* Sender)>;
    using TInitializeEvent = std::function<void(QObject* Sender, TZXOpenKey* AKey)>;
    using TCheckEvent = std::function<void(bool& AError, QString& AMessage)>;
    using TControlLockEvent = std::function<void(bool& AOn)>;
    using TSaveMsgEvent = std::function<void(QObject* Sender, bool& AShowMessage, bool& ACancel)>;
    using TBeforeShowSaveDialogEvent =
        std::function<void(int ADialogType, const QString& AActionText, int& AResult, bool& AShowDefault)>;
    using TChangeEvent = std::function<void(QObject* Sender, bool& AChanged)>;
    using TGroupChangeEvent = std::function<void(QObject* Sender, QWidget* AControl, int AGroupNo)>;
    using TCanAccessEvent = std::function<void(int AOperationType, bool& ACancel)>;
    using TCancelEvent = std::function<void(bool& ACancel)>;

    explicit TZXFormSet(QObject* parent = nullptr);

    TNotifyEvent OnActivate;
    TNotifyEvent OnFormShowAfter;
    TInitializeEvent OnInitialize;
    TNotifyEvent OnFinalize;
    TNotifyEvent OnLoadDBBefore;
    TNotifyEvent OnLoadDBAfter;
    TNotifyEvent OnLoadClassBefore;
    TNotifyEvent OnLoadClassAfter;
    TNotifyEvent OnClear;
    TCheckEvent OnCheck;
    TControlLockEvent OnControlLock;
    TSaveMsgEvent OnSaveMsg;
    TBeforeShowSaveDialogEvent OnBeforeShowSaveDialog;
    TNotifyEvent OnSaveDBBefore;
    TNotifyEvent OnSaveDBAfter;
    TNotifyEvent OnSaveClassBefore;
    TNotifyEvent OnSaveClassAfter;
    TNotifyEvent OnPreview;
    TNotifyEvent OnInitialOpen;
    TChangeEvent OnChange;
    TGroupChangeEvent OnGroupChange;
    TCanAccessEvent OnCanAccess;
    TCancelEvent OnZXOpenBefore;

    TZXFormTypes ZXFormTypes{ftDBLoad, ftDBSave, ftSaveMsg, ftChangeMsg};
    bool ZXSaveWaitOn = false;
    // Shows the change status ("新規", "変更", "参照") when set.
    QPointer<QLabel> ZXChangeStatusCtrl;
};
