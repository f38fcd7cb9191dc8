#pragma once

// The list-type edits: choosing one entry of a list in a combo box, a list box or a
// radio group, bound to one text or number value. The entries are made from the
// objects of a list (data records by their marked code and name members, code/name
// records, or any object named by an event); the edit selects the entry whose code
// equals the value and writes the chosen entry's code back.

#include "framework/forms/edits/ZXItemPainter.h"
#include "framework/forms/edits/ZXMultiEdit.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QListWidget;
class QToolButton;
class TObject;
class TTBComboBox;
class TZXList;

class TZXListEdit : public TZXCustomEdit {
    Q_OBJECT
public:
    using TItemSetEvent = std::function<void(TObject* AObject, QString& AItemName)>;
    using TLoadFromClassEvent = std::function<void(TObject* AObject, const QString& ASelCode, bool& AIsEqual)>;
    using TSaveFromClassEvent = std::function<void(TObject* AObject, QString& ASelCode)>;
    using TSetVisibleEvent = std::function<void(TObject* AObject, bool& AVisible)>;

    explicit TZXListEdit(QWidget* AParent = nullptr);
    ~TZXListEdit() override;

    // Links the list whose objects become the entries and the value (an own text
    // value when none is given); the entries are built by the next load. A stored
    // code that none of the entries has is kept: the load selects nothing, changes
    // nothing, and a save leaves the code as it is while nothing is selected (a required
    // edit still asks for a choice). ReloadItems, which builds the entries afresh, does
    // not keep it.
    void ZXAssign(TZXList* AList, TZXFieldType* AValue);
    TZXList* ZXList() const { return FList; }

    // Filter keys: a data record's key member, a code/name record's three key texts.
    QString ZXKey1, ZXKey2, ZXKey3;
    // The entry selected when the value matches none; values below -1 are ignored.
    int ZXDefault() const { return FZXDefault; }
    void SetZXDefault(int Value);
    // Data records give their code and name through their marked members.
    bool ZXAutoSet = false;
    // The chosen entry is remembered in the settings file.
    bool ZXAutoIniSave = false;
    // The number of the list the form takes afresh from its target on opening; -1 none.
    int ZXListNO = -1;

    TItemSetEvent OnZXItemSet;
    TLoadFromClassEvent OnZXLoadFromClass;
    TSaveFromClassEvent OnZXSaveToClass;
    TSetVisibleEvent OnZXSetVisible;

    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    void ClearData() override;
    void UnlinkData() override;
    bool CheckNull(bool ASilent) override;
    void AssignEdit(TZXCustomEdit* AEdit) override;

    // The text of the selected entry, empty when none.
    virtual QString GetSelText() const;
    // Builds the entries afresh from the list and shows the value.
    virtual void ReloadItems();
    // The form opens: a list edit that names a list builds its entries afresh.
    void ZXInitList();

    // The remembered entry in the settings (section "ComponentSet" and the key
    // GetIniKeyName when empty): reading selects the stored index, or ZXDefault when
    // none is stored; both answer the object of the resulting entry.
    TObject* ZXIniLoad(const QString& ASection, const QString& AKey);
    TObject* ZXIniSave(const QString& ASection, const QString& AKey);
    QString GetIniKeyName() const;

    // The entries.
    int ItemCount() const { return static_cast<int>(FEntries.size()); }
    QString ItemText(int AIndex) const { return FEntries.at(AIndex).Text; }
    TObject* ItemObject(int AIndex) const { return FEntries.at(AIndex).Object; }
    int ItemIndex() const { return InnerIndex(); }
    void SetItemIndex(int AIndex);
    // The entries whose text holds the keyword (all for an empty one).
    std::vector<int> FilterItems(const QString& AKeyword) const;
    // The object of the selected entry, none without a selection.
    TObject* GetZXSelClass() const;
    // Selects the entry carrying the object; none selects the ZXDefault entry; an
    // object that is no entry's changes nothing.
    void SetZXSelClass(TObject* AObject);

protected:
    struct TEntry {
        QString Text;
        TObject* Object = nullptr;
    };
    // The inner control's side of the entries.
    virtual void InnerClear() = 0;
    virtual void InnerAdd(const QString& AText) = 0;
    virtual int InnerIndex() const = 0;
    virtual void InnerSetIndex(int AIndex) = 0;

    void AddEntry(const QString& AText, TObject* AObject);
    void ClearEntries();
    // Builds the entries from the list: filter keys, visibility, names.
    void FillItems();
    // The code an entry's object stores; false when it gives none.
    bool CodeOf(TObject* AObject, QString& ACode) const;
    // The value's text (a number's digits).
    QString ValueText() const;
    // Writes a code into the value; an empty code clears it.
    void WriteValue(const QString& ACode);
    // The blank first entry of combo and list box.
    virtual bool HasUnselectEntry() const { return false; }
    // A stored code none of the choices has is kept and nothing is selected: saves leave it.
    bool KeepsUnlistedCode() const;
    // The user chose an entry: a kept code is no longer the value.
    void ChoiceReplacesKeptCode();
    // The last load found a stored code none of the choices has and left it.
    bool FKeepsUnlisted = false;
    // Shows the kept code with the control, which selects nothing for it (an empty code:
    // none is kept): a combo box as its empty text, a list or radio group in its tip.
    virtual void ShowKeptCode(const QString& ACode) { Q_UNUSED(ACode); }
    // The user chose another entry: the form's save check, remembering, notification.
    void SelectionChanged(int ANewIndex);

    // The keyword search of combo and list box: a flat button beside the edit opens a
    // window over the entries; the entry chosen there is chosen here.
    bool HasSearchButton() const { return FSearch != nullptr; }
    void SetSearchButton(bool AOn);
    // The keyword window; the entry chosen runs the selection change.
    void KeywordSearch();
    // Where the search button stands against the inner control.
    virtual Qt::Alignment SearchButtonAlignment() const { return Qt::AlignVCenter; }

    int FConfirmedIndex = -1;

private:
    // Shows the value; AKeepUnlisted keeps a stored code none of the entries has.
    void LoadValue(bool AKeepUnlisted);

    // ReloadItems is building the entries afresh.
    bool FRefilling = false;

    TZXList* FList = nullptr;
    int FZXDefault = -1;
    std::vector<TEntry> FEntries;
    QToolButton* FSearch = nullptr;
};

// The standard drop-down list, or the compact tool-bar combo.
enum TZXComboBoxType : quint8 { zxbStandard, zxbToolButton };

class TZXComboBoxEdit : public TZXListEdit {
    Q_OBJECT
public:
    using TItemSetExEvent = std::function<void(TObject* AObject, TZXItemDrawOptions& AOptions)>;
    using TDrawItemEvent = std::function<void(TZXListEdit* Sender, TObject* AObject, const QString& AItemName,
                                              int AIndex, QPainter& ACanvas, const QRect& ARect, QStyle::State AState)>;
    explicit TZXComboBoxEdit(QWidget* AParent = nullptr);
    // Per-entry drawing: panel colour, pictures and text.
    TItemSetExEvent OnZXItemSetEx;
    // Called after an entry is drawn.
    TDrawItemEvent OnZXDrawItem;
    // The drawing options of an entry as the events leave them.
    TZXItemDrawOptions ItemDrawOptions(int AIndex) const;
    // The inner control of the type; none of the other.
    QComboBox* GetComboBox() const { return FCombo; }
    TTBComboBox* GetTBComboBox() const { return FTBCombo; }
    TZXComboBoxType ZXComboBoxType() const { return FCombo != nullptr ? zxbStandard : zxbToolButton; }
    // Builds the inner control of the type afresh; the entries are built again by the
    // next load.
    void SetZXComboBoxType(TZXComboBoxType Value);
    // A blank first entry "(設定しない)" that chooses no value.
    bool ZXIsUnSelect = false;
    int ZXHeight() const { return FZXHeight; }
    // Values below 0 are ignored; the entries are 6 pixels lower.
    void SetZXHeight(int Value);
    int ItemHeight() const { return FZXHeight - 6; }
    // A search button beside the edit opens a keyword search over the entries.
    bool ZXSelectListBox() const { return HasSearchButton(); }
    void SetZXSelectListBox(bool Value) { SetSearchButton(Value); }
    using TZXListEdit::KeywordSearch;

protected:
    void InnerClear() override;
    void InnerAdd(const QString& AText) override;
    int InnerIndex() const override;
    void InnerSetIndex(int AIndex) override;
    bool HasUnselectEntry() const override { return ZXIsUnSelect; }
    void ShowKeptCode(const QString& ACode) override;

private:
    QComboBox* FCombo = nullptr;
    TTBComboBox* FTBCombo = nullptr;
    int FZXHeight = 24;
};

class TZXListBoxEdit : public TZXListEdit {
    Q_OBJECT
public:
    explicit TZXListBoxEdit(QWidget* AParent = nullptr);
    TZXComboBoxEdit::TItemSetExEvent OnZXItemSetEx;
    TZXComboBoxEdit::TDrawItemEvent OnZXDrawItem;
    QListWidget* GetListBox() const { return FList; }
    bool ZXIsUnSelect = false;
    // A search button beside the edit, at its top, opens a keyword search over the entries.
    bool ZXSelectListBox() const { return HasSearchButton(); }
    void SetZXSelectListBox(bool Value) { SetSearchButton(Value); }
    using TZXListEdit::KeywordSearch;
    std::function<void(TZXListBoxEdit* Sender, TObject* AObject)> OnZXListBoxDblClick;

protected:
    void InnerClear() override;
    void InnerAdd(const QString& AText) override;
    int InnerIndex() const override;
    void InnerSetIndex(int AIndex) override;
    bool HasUnselectEntry() const override { return ZXIsUnSelect; }
    void ShowKeptCode(const QString& ACode) override;
    Qt::Alignment SearchButtonAlignment() const override { return Qt::AlignTop; }

private:
    QListWidget* FList;
};

class TZXRadioGroupEdit : public TZXListEdit {
    Q_OBJECT
public:
    explicit TZXRadioGroupEdit(QWidget* AParent = nullptr);
    int ZXColumns() const { return FColumns; }
    void SetZXColumns(int Value);
    TObject* ZXGetSelClass() const { return GetZXSelClass(); }
    void ZXSaveToClass() override;
    void ClearData() override;
    QGroupBox* GetRadioGroup() const { return FGroup; }

protected:
    void InnerClear() override;
    void InnerAdd(const QString& AText) override;
    int InnerIndex() const override;
    void InnerSetIndex(int AIndex) override;
    void ShowKeptCode(const QString& ACode) override;

private:
    void Arrange();
    QGroupBox* FGroup;
    QGridLayout* FGrid;
    QButtonGroup* FButtons;
    int FColumns = 1;
};

// The code/name list the A variants own and fill through AddItem.
class TZXOwnCodeList {
public:
    TZXOwnCodeList();
    ~TZXOwnCodeList();
    TZXList* List() const { return FList.get(); }
    void AddItem(const QString& ACode, const QString& AName);

private:
    std::unique_ptr<TZXList> FList;
};

class TZXComboBoxEditA : public TZXComboBoxEdit {
    Q_OBJECT
public:
    explicit TZXComboBoxEditA(QWidget* AParent = nullptr);
    void AddItem(const QString& ACode, const QString& AName) { FCodes.AddItem(ACode, AName); }
    // Links the value (an own text when none) and lets the next load build the entries.
    virtual void SetCodeValue(TZXFieldType* AValue);
    // Drops the value only; the own list stays.
    void UnlinkData() override;

private:
    TZXOwnCodeList FCodes;
};

class TZXRadioGroupEditA : public TZXRadioGroupEdit {
    Q_OBJECT
public:
    explicit TZXRadioGroupEditA(QWidget* AParent = nullptr);
    void AddItem(const QString& ACode, const QString& AName) { FCodes.AddItem(ACode, AName); }
    void SetCodeValue(TZXFieldType* AValue);
    void UnlinkData() override;

private:
    TZXOwnCodeList FCodes;
};
