#pragma once

// The recipient selector most screens use: a read-only edit that shows the chosen
// recipient's name and ID, a search button that opens the recipient selection screen of
// another module, and a quick-menu button whose menu offers the recently chosen
// recipients, all recipients in use under the kana rows of their reading, the planned
// ones, those whose use ended in the last six months, a clear entry and a refresh entry.
// Choosing a recipient releases the business lock of the one shown so far, makes the
// chosen one the host's current recipient and records the choice in the staff member's
// selection history. Outside the integrated system the lists keep to the host's
// organisation (every organisation when the host names none, as a module started from
// the menu; and to the insurance kind asked for, and to a care manager's own
// recipients at a care-management office); in the integrated system they keep to an
// operation group and business, and the history is the user's.

#include "framework/forms/edits/ZXMultiEdit.h"
#include "framework/forms/textgrid/ZXSelectionScreen.h"

#include <QStringList>

#include <functional>
#include <memory>

class QMenu;
class QToolButton;
class TObject;
class TZBRiyosyaBListView;
class TZXEdit;
class TZXBasic;
class TZXList;
class TZXPerson;
class TZXRiyosyaID;
class TZVRiyosyaView;

// The edit with its two buttons.
class TZXPersonSel2 : public TZXCustomEdit {
    Q_OBJECT
public:
    explicit TZXPersonSel2(QWidget* AParent = nullptr);
    ~TZXPersonSel2() override;

    TZXEdit* NameEdit() const { return FEdit; }
    QToolButton* SearchButton() const { return FSearch; }
    QToolButton* MenuButton() const { return FMenuButton; }
    bool ZXReadOnly() const { return FReadOnly; }
    void SetZXReadOnly(bool AValue);

    void SetZXEnabled(bool AValue) override;
    void UnlinkData() override;

protected:
    void SetEditColor(TColor AColor) override;

    TZXEdit* FEdit;
    QToolButton* FSearch;
    QToolButton* FMenuButton;
    bool FReadOnly = false;
};

class TZXRiyosyaSel2 : public TZXPersonSel2 {
    Q_OBJECT
public:
    using TBtnClickBeforeEvent = std::function<void(QObject* ASender, TZXRiyosyaID* AField, bool& ACancel)>;
    using TBtnClickAfterEvent = std::function<void(QObject* ASender, TZXRiyosyaID* AField, bool ACancel)>;

    explicit TZXRiyosyaSel2(QWidget* AParent = nullptr);
    ~TZXRiyosyaSel2() override;

    // Links the field and remembers the host's current organisation and staff member;
    // the lists are read again at the next opening of the menu.
    void SetRiyosyaID(TZXRiyosyaID* AField);
    TZXRiyosyaID* RiyosyaID() const { return FField; }

    THokenKyufuKbn ZXHokenKyufuKbn = hoNone;
    bool ZXKikanChange = false;
    bool ZXRiyosyaClear = false;
    TBtnClickBeforeEvent OnZXBtnClickBefore;
    TBtnClickAfterEvent OnZXBtnClickAfter;
    // The selection screen the search button opens; by default through the module
    // loader of the host.
    TZXSelectionScreen SelectionScreen;

    // The search button.
    void SearchClick();
    // Builds the quick menu (reading the lists again when asked to) without showing it;
    // false when the menu may not open.
    bool BuildMenu();
    // The menu button: builds the menu and pops it up below the button.
    void MenuClick();
    QMenu* Menu() const { return FMenu.get(); }
    // Whether the lists are read again at the next opening.
    bool ReloadPending() const { return FReload; }

    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    bool CheckNull(bool ASilent) override;

    // The operation group and business the integrated lists were read for.
    int UnyoGroupID() const { return FUnyoGroupID; }
    int UnyoProjectID() const { return FUnyoProjectID; }

private:
    // The before event and the form's save check; false stops the command.
    bool MayStart();
    // The host runs the integrated system.
    static bool Integrated();
    // The owner form's target when it is a record with an open key; none otherwise.
    TZXBasic* OwnerTarget() const;
    // The care manager whose recipients the lists keep to: the host's staff member when a
    // care manager working at a care-management office (social resource 600 or 1600).
    QString CareManagerHere() const;
    void LoadLists();
    // The integrated lists: the group and business, then the three views.
    void ChooseUnyo();
    void LoadViews();
    void FillRecent();
    // A submenu of the recipients of a list.
    void AddGroup(const QString& ACaption, const TZXList& AList);
    // The recipient became the chosen one: edit, field, history, notification.
    void Choose(const QString& AStoredID, const QString& AName, bool AFromSearch);
    void ReleaseShownLock();
    bool RecordSelection();

    TZXRiyosyaID* FField = nullptr;
    int FKikanCD = 0;
    int FSyokuinCD = 0;
    bool FReload = true;
    std::unique_ptr<QMenu> FMenu;
    QMenu* FRecent = nullptr;
    std::unique_ptr<TZBRiyosyaBListView> FInUse, FEnded, FPlanned, FChosen;
    std::unique_ptr<TZVRiyosyaView> FVInUse, FVEnded, FVChosen;
    int FUnyoGroupID = 0;
    int FUnyoProjectID = 0;
};
