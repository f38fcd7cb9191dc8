#pragma once

// Batch work over a list of objects with visible progress: TZXProgressBar walks
// the list itself and calls the screen back for each object (optionally walking
// each object's child list on a second bar); TZXProgressDialog is the ready
// modal dialog with one or two such bars, message and counter labels and a
// cancel button. Everything runs on the user-interface thread; pending events
// are processed after every object, which is where a click on cancel lands.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QTimer;
class TZXButton;
class TZXObject;

// What a callback says about the object it handled: the bar moves one step,
// stays, or no further object is handled.
enum TZXRunningStatus : quint8 { rsAdvance, rsHold, rsStop };

using TZXRunList = QList<TZXObject*>;

class TZXProgressBar;

// The callback for one object: the bar, the nesting level (1, or 2 on a child
// bar), the list walked, the parent object (of a child bar's list; else none),
// the object, its position from 1; it may return a child list, write or
// replace the message label and change the status (advance at the call).
using TZXRunningEvent = std::function<void(TZXProgressBar& sender, int level, const TZXRunList* list,
                                           TZXObject* parent, TZXObject* object, int position,
                                           const TZXRunList*& childList, QLabel*& message,
                                           TZXRunningStatus& status)>;
using TZXProgressNotify = std::function<void(TZXProgressBar& sender)>;

class TZXProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit TZXProgressBar(QWidget* parent = nullptr);

    // The objects to walk (not owned); the level becomes 1.
    void SetRunList(const TZXRunList* list);
    // Prepares a walk: range 0..count, position 0, labels cleared, the
    // initialize event, the counter "0 / count".
    void ResetProgress();
    // Walks the list; false only when no list is set (or a child walk had none).
    bool Run();

    bool Cancelled() const { return m_cancelled; }
    // The walk stops before the next object.
    void SetCancelled(bool value) { m_cancelled = value; }
    int Level() const { return m_level; }

    QLabel* ZXLabelMsg = nullptr;
    QLabel* ZXLabelProgress = nullptr;
    TZXProgressBar* ZXChildProgressBar = nullptr;
    TZXProgressNotify OnZXInitialize;
    TZXProgressNotify OnZXRunBefore;
    TZXRunningEvent OnZXRunning;
    TZXProgressNotify OnZXRunAfter;

private:
    void showCounter(int position);

    bool m_cancelled = false;
    const TZXRunList* m_runList = nullptr;
    TZXObject* m_parentObject = nullptr;
    int m_level = 1;
};

namespace ui {
class Form;
}

// The modal progress dialog. Execute builds it, shows it modally, walks the
// list once it is first activated, and closes it at the next tick of a
// one-second timer after the walk ended: true when the walk ended without
// cancel (a dialog without a list closes with true at once).
class TZXProgressDialog : public QObject {
    Q_OBJECT
public:
    explicit TZXProgressDialog(QObject* parent = nullptr);
    ~TZXProgressDialog() override;

    void SetRunList(const TZXRunList* list) { m_runList = list; }
    bool Execute();

    TZXProgressNotify OnZXInitialize;
    TZXProgressNotify OnZXRunBefore;
    TZXRunningEvent OnZXRunning;
    TZXProgressNotify OnZXRunAfter;
    bool ZXLabelProgressVisible = true;
    // Ask before cancelling.
    bool ZXCancelMsg = false;
    QString Title;
    int Height = 190;
    int Width = 700;
    // Two bars: the second walks each object's child list.
    bool ZXDouble = false;
    bool ZXCancelBtnVisible = true;

    // While Execute runs: the dialog's form and its cancel button (none before
    // and after), for the screen's own use and for tests.
    ui::Form* Form() const { return m_form.get(); }
    TZXButton* CancelButton() const { return m_cancelButton; }
    // The cancel button's click.
    void CancelClick();

private:
    class DialogForm;
    friend class DialogForm;
    void startWalk();

    const TZXRunList* m_runList = nullptr;
    std::unique_ptr<ui::Form> m_form;
    TZXButton* m_cancelButton = nullptr;
    TZXProgressBar* m_mainBar = nullptr;
    QTimer* m_closeTimer = nullptr;
    bool m_activated = false;
};
