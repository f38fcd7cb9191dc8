#pragma once

// The base of the framework's data-bound edits. An edit is a borderless panel that
// holds its inner controls and a caption label, is linked to one field value (usually
// a member of the form's data object), shows it (ZXLoadFromClass) and writes the
// input back (ZXSaveToClass). A change of the input raises one change notification
// that reaches the edit's handlers, the edits it lies in, the owning form and the
// dependent edits. The automatic checks run by the form before saving, the enabled
// and visible states with their colours and files dropped onto the edit live here too.

#include "framework/core/GraphUtil.h"

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QFrame>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QGridLayout;
class TObject;
class QHBoxLayout;
class QLabel;
class TZXFieldType;
class TZXObject;
class TfrmZXBase;

enum TLabelAlign : quint8 { laLeft, laTop };

enum TZXFormLink : quint8 {
    flOpen = 0x1,      // a change reopens the form's data
    flChange = 0x2,    // a change marks the form changed
    flSaveCheck = 0x4, // before a change the form asks to save its changes
};
Q_DECLARE_FLAGS(TZXFormLinks, TZXFormLink)
Q_DECLARE_OPERATORS_FOR_FLAGS(TZXFormLinks)

enum TZXAutoCheck : quint8 {
    acNull = 0x1,      // a value is required
    acInvalid = 0x2,   // the value must be valid
    acMaxLength = 0x4, // the value must fit the maximum length
};
Q_DECLARE_FLAGS(TZXAutoChecks, TZXAutoCheck)
Q_DECLARE_OPERATORS_FOR_FLAGS(TZXAutoChecks)

// Whether an edit can be a drag source, a drop target, or both.
enum TZXDragDirection : quint8 { ddNone, ddFrom, ddTo, ddFromTo };

// What one edit hands another by dragging: a picture of what is dragged, the
// objects and texts the receiver reads, and the sender's own data.
class TZXDragObject {
public:
    // The inner control the drag started on.
    QWidget* Control = nullptr;
    // The picture the sender draws; the drag shows it as Bitmap.
    QPixmap Image;
    QPixmap Bitmap;
    std::vector<TObject*> Items;
    QStringList Strings;
    int HotSpotX = 0;
    int HotSpotY = 0;
    // The hot spot is the picture's centre unless the sender sets its own.
    bool CenterHotSpot = true;
    // Typically the data object of the dragged row.
    TObject* DragData = nullptr;
    void Reset();
};

class TZXCustomEdit : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString ZXCaption READ ZXCaption WRITE SetZXCaption)
    Q_PROPERTY(QFont ZXLabelFont READ ZXLabelFont WRITE SetZXLabelFont)
public:
    using TChangeEventEx = std::function<void(TZXCustomEdit* Sender, TZXObject* AZXObject)>;
    using TZXLabelClick = std::function<void(TZXCustomEdit* Sender, TZXFieldType* AZXObject)>;
    using TZXDragAcceptEvent = std::function<void(TZXCustomEdit* Sender, int X, int Y,
                                                  const QStringList& ADragAcceptFiles)>;
    using TZXDragSendEvent = std::function<void(TZXCustomEdit* Sender, TZXDragObject& ADragObject)>;
    using TZXDragSendStopEvent = std::function<void(TZXCustomEdit* Sender, int X, int Y, TZXDragObject& ADragObject)>;
    using TZXDragRecieveEvent = std::function<void(TZXCustomEdit* Sender, QObject* Source, int X, int Y,
                                                   TZXDragObject* ADragObject)>;
    using TZXDragOverEvent = std::function<void(TZXCustomEdit* Sender, QObject* Source, int X, int Y, bool& Accept,
                                                TZXDragObject* ADragObject)>;

    explicit TZXCustomEdit(QWidget* AParent = nullptr);
    ~TZXCustomEdit() override;

    // ---- caption label ----
    const QString& ZXCaption() const { return FZXCaption; }
    virtual void SetZXCaption(const QString& Value);
    // Width kept free for the caption left of the edit (the offset of the label's left
    // edge from the edit's, as a negative number).
    int ZXLabelLeft() const { return FZXLabelLeft; }
    void SetZXLabelLeft(int Value);
    // Puts the captions of the edits in the container in one column: every edit with
    // a caption beside its inputs takes the room of the widest such caption, so that
    // the inputs of one form start at one edge.
    static void AlignLabels(QWidget& AContainer);
    TLabelAlign ZXLabelAlign() const { return FZXLabelAlign; }
    void SetZXLabelAlign(TLabelAlign Value);
    QFont ZXLabelFont() const;
    void SetZXLabelFont(const QFont& Value);
    // The caption as a link: clicking it saves, fires OnZXLabelClick and focuses.
    bool ZXLabelClick() const { return FZXLabelClick; }
    void SetZXLabelClick(bool Value);
    QLabel* CaptionLabel() const { return FLabel; }

    // ---- states ----
    bool ZXEnabled() const { return FZXEnabled; }
    virtual void SetZXEnabled(bool Value);
    bool ZXVisible() const { return FZXVisible; }
    void SetZXVisible(bool Value);
    TColor ZXEnableColor1() const { return FZXEnableColor1; }
    TColor ZXEnableColor2() const { return FZXEnableColor2; }
    void SetZXEnableColor1(TColor Value) { SetZXEnableColor(0, Value); }
    void SetZXEnableColor2(TColor Value) { SetZXEnableColor(1, Value); }

    // ---- form links and checks ----
    TZXFormLinks ZXFormLinks() const { return FZXFormLinks; }
    void SetZXFormLinks(TZXFormLinks Value) { FZXFormLinks = Value; }
    TZXAutoChecks ZXAutoChecks() const { return FZXAutoChecks; }
    void SetZXAutoChecks(TZXAutoChecks Value) { FZXAutoChecks = Value; }
    bool ZXChangingSave() const { return FZXChangingSave; }
    virtual void SetZXChangingSave(bool Value) { FZXChangingSave = Value; }
    int ZXGroupChangeNO() const { return FZXGroupChangeNO; }
    void SetZXGroupChangeNO(int Value) { FZXGroupChangeNO = Value; }
    // Marks the last edit of the form's tab sequence.
    bool ZXTabEnd() const { return FZXTabEnd; }
    void SetZXTabEnd(bool Value) { FZXTabEnd = Value; }
    // The edit that loads, enables and notifies this one; the form leaves it alone.
    TZXCustomEdit* ZXControlOwner() const { return FZXControlOwner; }
    void SetZXControlOwner(TZXCustomEdit* Value);
    // Edits told of every change of this one, after it.
    void AddDependent(TZXCustomEdit* AEdit);
    // Suspends what the edit draws and does while set.
    bool ZXLock() const { return FZXLock; }
    void SetZXLock(bool Value) { FZXLock = Value; }

    // ---- files dropped onto the edit ----
    bool ZXDragAccept() const { return acceptDrops(); }
    void SetZXDragAccept(bool Value) { setAcceptDrops(Value); }
    const QStringList& DragAcceptFiles() const { return FDragAcceptFiles; }

    // ---- dragging between edits ----
    TZXDragDirection ZXDragDirection() const { return FZXDragDirection; }
    void SetZXDragDirection(TZXDragDirection Value);
    TZXDragSendEvent OnZXDragSend;
    TZXDragSendStopEvent OnZXDragSendStop;
    TZXDragRecieveEvent OnZXDragRecieve;
    TZXDragOverEvent OnZXDragOver;
    // The next left-button press starts no drag.
    void SkipDragStart() { FSkipDrag = true; }
    // A press on an inner control: on the left button of a drag source a drag is
    // armed; it begins once the mouse has moved. False when none was armed.
    bool DragMouseDown(QWidget* ASender, Qt::MouseButton AButton);
    bool DragArmed() const { return FDragArmed; }
    // The drag begins: the drag object made afresh and filled by OnZXDragSend, its
    // picture and hot spot settled; none when the edit is no drag source.
    TZXDragObject* DragSend(QWidget* ASender);
    // The drag ended nowhere (or was cancelled).
    void DragSendStop(int X, int Y);
    // May what Source drags be dropped here?
    bool DragOverCheck(QObject* ASource, int X, int Y);
    void DragRecieve(QObject* ASource, int X, int Y);
    // The drag object of the edit a dragged control belongs to, none for another
    // source.
    static TZXDragObject* DragObjectOf(QObject* ASource);
    TZXDragObject* DragObject() const { return FDragObject.get(); }
    // The inner control takes part in dragging between edits.
    void WireDrag(QWidget* AInner);

    TChangeEventEx OnZXChange;
    TZXLabelClick OnZXLabelClick;
    TZXDragAcceptEvent OnZXDragAccept;

    // ---- the linked value ----
    TZXFieldType* GetData() const { return FZXObject; }
    // The value as text: text as is, numbers as digits, a date as "yyyy/mm/dd", a flag
    // as "2" or "1", a time as minutes since midnight; empty when null or unlinked.
    virtual QString GetDataText() const;
    virtual void SetDataText(const QString& Value);
    // The value text as an integer, -1 when it is none.
    int GetDataInt() const;

    // Invokable: the page control reloads the edits of a page it brings to the front.
    Q_INVOKABLE virtual void ZXLoadFromClass() = 0;
    virtual void ZXSaveToClass() = 0;
    // Clears the value and shows it.
    virtual void ClearData();
    // Drops the link; the parts are emptied by the descendants.
    virtual void UnlinkData();
    // This edit takes the other edit's input as its value and shows it.
    virtual void AssignEdit(TZXCustomEdit* AEdit);
    // Raises the change notification as if the user had changed the edit.
    virtual void RefreshFromData();
    // The form's changed state was cleared.
    virtual void ZXChangeReset() {}

    // The checks chosen in ZXAutoChecks, not silent, in the order null, invalid,
    // maximum length; false at the first failure.
    virtual bool ZXAutoCheck();
    virtual bool CheckNull(bool ASilent);
    virtual bool CheckInvalid(bool ASilent);
    virtual bool CheckMaxLength(bool ASilent);
    // Called by the form inside its save transaction after its data object was saved;
    // false rolls the whole save back.
    virtual bool ZXSaveDB() { return true; }

    // Focuses the first usable inner control, bringing its tab pages to the front.
    virtual void ZXSetFocus();

    // Handler of every inner control's change: raises the notification (not while
    // loading).
    virtual void LinkData(QObject* ASender);
    // The change notification of the edit AEdit with its value (a list edit gives the
    // chosen entry's object).
    void DoZXChange(TZXCustomEdit* AEdit, TZXObject* AValue);
    // The edits of the owning form whose control owner is this edit.
    void ChildLinkClear();
    void ChildEnabledSet(bool AValue);
    void ChildLoadFromClass();

    // The form the edit lies on, none when it lies on none.
    TfrmZXBase* OwnerForm() const;
    // The edit this one is a part of (a range edit for its from and to parts).
    TZXCustomEdit* OwnerEdit() const;

    // While the edit or its form loads, no inner change reaches the change
    // notification.
    bool Loading() const { return FLoadDepth > 0 || FFormLoading; }
    void ZXSetLoading(bool AOn) { FFormLoading = AOn; }

protected:
    // Keeps the inner controls' change events away from the notification while alive.
    class LoadGuard {
    public:
        explicit LoadGuard(TZXCustomEdit& AEdit) : FEdit(AEdit) { ++FEdit.FLoadDepth; }
        ~LoadGuard() { --FEdit.FLoadDepth; }
        LoadGuard(const LoadGuard&) = delete;
        LoadGuard& operator=(const LoadGuard&) = delete;

    private:
        TZXCustomEdit& FEdit;
    };

    // The row the inner controls are put in, right of (or below) the caption.
    QHBoxLayout* Body() const { return FBody; }
    // Adds an inner control to the body; its size policy stays.
    void AddInner(QWidget* AControl);
    // A text right of the body (a unit such as "円").
    void SetTrailingText(const QString& AText);

    // Colours the inner controls.
    virtual void SetEditColor(TColor AColor);
    // Applies the enabled state to one inner control: plain edits and memos become
    // read-only, other controls disabled; the tab stop follows.
    static void ApplyEnabled(QWidget* AControl, bool AValue);
    // The inner controls the edit created itself (not the parts that are edits).
    virtual QList<QWidget*> InnerControls() const;
    void SetZXObjectBase(TZXFieldType* AValue) { FZXObject = AValue; }
    // Links the edit's own value of kind T, created on first use.
    template <class T>
    T* OwnValue()
    {
        if (!FOwnValue)
            FOwnValue = std::make_unique<T>();
        return static_cast<T*>(FOwnValue.get());
    }
    // Set by edits whose caption never takes the link look.
    bool FNoLabelLink = false;

    void dragEnterEvent(QDragEnterEvent* AEvent) override;
    void dragMoveEvent(QDragMoveEvent* AEvent) override;
    void dropEvent(QDropEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

    virtual void LabelClick(QObject* ASender);

    // Places the caption beside or above the inner controls; run again whenever the
    // caption, its offset or its alignment change. An edit that places its inner
    // controls in its own way extends it (and runs it once from its constructor, where
    // the base's own call does not reach it).
    virtual void SetLabelPosition();

private:
    void SetZXEnableColor(int AIndex, TColor AValue);

    TZXFieldType* FZXObject = nullptr;
    std::unique_ptr<TZXFieldType> FOwnValue;
    std::vector<QPointer<TZXCustomEdit>> FDependents;
    QString FZXCaption;
    int FZXLabelLeft = -100;
    TLabelAlign FZXLabelAlign = laLeft;
    bool FZXLabelClick = false;
    bool FZXEnabled = true;
    bool FZXVisible = true;
    TColor FZXEnableColor1 = 0xFFFFFF;
    TColor FZXEnableColor2 = clBtnFace;
    TZXFormLinks FZXFormLinks = flChange;
    TZXAutoChecks FZXAutoChecks;
    bool FZXChangingSave = false;
    int FZXGroupChangeNO = 0;
    bool FZXTabEnd = false;
    bool FZXLock = false;
    QPointer<TZXCustomEdit> FZXControlOwner;
    QStringList FDragAcceptFiles;
    TZXDragDirection FZXDragDirection = ddNone;
    std::unique_ptr<TZXDragObject> FDragObject;
    bool FSkipDrag = false;
    bool FDragArmed = false;
    QPoint FDragStart;
    int FLoadDepth = 0;
    bool FFormLoading = false;

    QGridLayout* FGrid = nullptr;
    QLabel* FLabel = nullptr;
    QWidget* FBodyWidget = nullptr;
    QHBoxLayout* FBody = nullptr;
    QLabel* FTrailing = nullptr;
};
