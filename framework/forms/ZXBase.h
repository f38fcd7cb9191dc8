#pragma once

// The base form of every screen: binds the screen to one data object (its target) and
// to the show parameter it was opened with, runs the standard open sequence (clear,
// load from the database, fill the controls) and save sequence (check, copy the
// controls into the target, save in one transaction), tracks whether anything changed
// and asks before a changed screen is left, and handles the standard keys (Enter and
// the arrows move the focus, Esc closes, the page keys scroll what is under the mouse,
// F11 starts remote support), and applies the installation's component properties.
// What a screen does differently it says through the events of ZXFormSet.

#include "platform/ui/Form.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QEvent;
class QLabel;
class QObject;
class QPushButton;
class QToolButton;
class TObject;
class TZXFormSet;
class TZXObject;
class TZXShowParam;
class TZXCustomEdit;

// Dialog types of the form set's OnBeforeShowSaveDialog.
constexpr quint8 sdtSaveButton = 0;   // asked by the save button
constexpr quint8 sdtLeaveChanged = 1; // asked when a changed screen is left
// Message results.
constexpr int idYes = 6;
constexpr int idNo = 7;
constexpr int idCancel = 2;

class TfrmZXBase : public ui::Form {
    Q_OBJECT
public:
    // FormCreate: the parts of the form, the module's name, no target, no parameter.
    explicit TfrmZXBase(QWidget* parent = nullptr);
    // FormDestroy: ends the form's message hook, then frees the owned list with its items.
    ~TfrmZXBase() override;

    // --- parts of the form ---
    QLabel* imgWoman = nullptr;
    QLabel* imgMan = nullptr;
    QToolButton* spbHelp = nullptr;
    QPushButton* btnSave = nullptr; // caption "#" until the first showing sets it
    QPushButton* btnClose = nullptr;
    TZXFormSet* ZXFormSet = nullptr;

    // --- published state ---
    bool ZXIsSaveExec = false; // a save ran during the form's life
    bool ZXChanged() const { return FZXChanged; }
    // Not owned by the form.
    TZXObject* ZXTarget = nullptr;
    TZXShowParam* ZXShowParam = nullptr;
    // The control focused after opening; the screen may set it while opening.
    QPointer<QWidget> ZXFocusControl;
    // Fired with the edit the user changed (none when the form clears its state).
    std::function<void(QObject* Sender, bool& AChanged)> OnOnZXChanged;
    QString ModuleID() const { return FModuleID; }
    // 0 not shown yet, 1 first-show set-up running, 2 shown.
    int ShowState() const { return FShowState; }
    // Items freed with the form.
    void OwnedListAdd(std::unique_ptr<TObject> AItem);

    // --- operations ---
    bool IsBasicTarget() const;
    // The framework edits of the screen in tab order (by parent, then position), parts
    // of other edits left out: the one place through which the form finds its edits.
    // A screen that keeps edits elsewhere gives them here.
    virtual QList<TZXCustomEdit*> ZXEditList() const;
    // A part of the form placed in another control (a cell of a vertical grid): its
    // edits stay the form's edits.
    void AddPlacedPart(QWidget* APart);
    void ZXOpen();
    void ZXClear();
    void ZXLoadDB();
    // Fills the controls from the target: every page control whose property
    // ZXAutoIniSave is set first shows its remembered page (its invokable
    // LoadFromIni(section, key), both empty), then every edit without a control owner
    // shows its value.
    void LoadClass();
    void SaveClass();
    bool ZXCheck();
    bool ZXSaveDB();
    // May the changed screen be left? Asks to save it when it changed.
    bool ZXSaveCheck();
    // A control of the screen was changed by the user.
    void ZXChange(QWidget* AEdit, int AGroupChangeNo = 0);
    void ZXChangedClear();
    void SetZXChanged(bool Value);
    // On while the form loads: the edits' inner changes do not count as the user's.
    void ZXSetLoading(bool AOn);
    // Every list edit without an owning edit that names a list takes it afresh from the
    // target at the next load.
    void ZXInitListEdits();
    // On: the controls are usable again; off: they are locked while the form works.
    void ZXControlLock(bool AOn);
    void ZXPreview();
    void ZXActivate();
    void FirstShow();

    // --- handlers ---
    void btnSaveClick();
    void btnCloseClick();
    void btnPreviewClick();
    void spbHelpClick();

    // The application message hook of a screen: passes input to the idle timer and
    // turns a wheel turn into key 134 (up) or 135 (down) for the focused control.
    bool AppMessage(QObject* AReceiver, QEvent* AEvent);

    // Key codes of the turned wheel, as the form receives them.
    static constexpr int VK_WHEELUP = Qt::Key_F23;
    static constexpr int VK_WHEELDOWN = Qt::Key_F24;

protected:
    // Closes the form (modal result 2) as soon as it is open: a screen whose set-up finds it
    // cannot go on is still opening and cannot close yet.
    void CloseWhenOpen();

    void doShow() override;
    void doActivate() override;
    bool doCloseQuery() override;
    void doClose(ui::CloseAction& action) override;
    bool doKeyDown(int key, Qt::KeyboardModifiers shift) override;
    void windowCloseCommand() override;
    void showEvent(QShowEvent* event) override;

private:
    std::vector<QPointer<QWidget>> FPlacedParts;
    void FormShow();
    // The environment's component properties for this screen, module, organisation and
    // staff member.
    void ApplyComponentSettings();
    // With the staff member's gender display "2" the gender images show 男 and 女.
    void ShowGenderCharacters();
    // F11 starts the remote-support program when the installation allows it.
    bool RemoteSupportAllowed() const;
    void SetHostHooks();
    void ApplyFormSize();
    void EndWith(int AModalResult);
    bool MoveFocus(QWidget* AFrom, bool AForward);
    bool ScrollUnderMouse(int AKey);
    QString SaveFormSizeKey() const;

    bool FBusy = false;
    bool FZXChanged = false;
    int FShowState = 0;
    QString FModuleID;
    std::vector<QPointer<QWidget>> FLockList;
    std::vector<std::unique_ptr<TObject>> FOwnedList;
};
