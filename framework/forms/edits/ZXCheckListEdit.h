#pragma once

// The check-list edit: several entries of a list chosen at once, their codes kept in
// a string list (the edit's value). Two buttons check or uncheck every entry, and
// entries that share a duplicate key exclude each other.

#include "framework/forms/ZXButtonAlign.h"
#include "framework/forms/edits/ZXListEdits.h"

#include <QStringList>

class QListWidget;
class QListWidgetItem;
class QPushButton;

class TZXClbEdit : public TZXListEdit {
    Q_OBJECT
public:
    using TBeforeChangeEvent = std::function<void(TZXClbEdit* Sender, TObject* AObject, bool& ACancel)>;
    using TSetDuplicateKeyEvent = std::function<void(TZXClbEdit* Sender, TObject* AObject, QString& ADuplicateKey)>;
    using TBeforeAllButtonClickEvent = std::function<void(TZXClbEdit* Sender, bool AllSelect, bool& ACancel)>;
    using TClbDblClickEvent = std::function<void(TZXClbEdit* Sender, TObject* AObject)>;

    explicit TZXClbEdit(QWidget* AParent = nullptr);

    // Links the list and the codes (an own string list, made once, when none is given);
    // the entries are built by the next load.
    void ZXAssign(TZXList* AList, QStringList* AValues);
    QStringList* Values() const { return FValues; }

    int ZXBtnWidth() const { return FZXBtnWidth; }
    int ZXBtnHeight() const { return FZXBtnHeight; }
    void SetZXBtnWidth(int Value);
    void SetZXBtnHeight(int Value);
    TButtonAlign ZXButtonAlign() const { return FZXButtonAlign; }
    void SetZXButtonAlign(TButtonAlign Value);
    void SetZXColumns(int Value);

    TBeforeChangeEvent OnZXBeforeChange;
    TSetDuplicateKeyEvent OnZXSetDuplicateKeyEvent;
    TBeforeAllButtonClickEvent OnZXBeforeAllButtonClick;
    TClbDblClickEvent OnClbDblClick;

    QListWidget* GetCheckListBox() const { return FList; }
    QPushButton* SelectAllButton() const { return FAll; }
    QPushButton* ClearAllButton() const { return FNone; }
    int GetCheckedCount() const;
    bool Checked(int AIndex) const;
    // The person clicks an entry's check box.
    void ClickCheck(int AIndex);
    // The comma text of the codes.
    QString GetDataText() const override;

    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    void ClearData() override;
    void UnlinkData() override;
    bool CheckNull(bool ASilent) override;
    void AssignEdit(TZXCustomEdit* AEdit) override;

protected:
    void InnerClear() override;
    void InnerAdd(const QString& AText) override;
    int InnerIndex() const override;
    void InnerSetIndex(int AIndex) override;
    // Links the codes only (the own list when none).
    void LinkValues(QStringList* AValues);

private:
    void SetChecked(int AIndex, bool AValue);
    void ItemChanged(QListWidgetItem* AItem);
    void AllButtonClick(bool AAllSelect);
    void PlaceButtons();
    QString DuplicateKeyOf(TObject* AObject);

    QListWidget* FList;
    QPushButton* FAll;
    QPushButton* FNone;
    QWidget* FButtons;
    QStringList* FValues = nullptr;
    std::unique_ptr<QStringList> FOwnValues;
    int FZXBtnWidth = 80;
    int FZXBtnHeight = 30;
    TButtonAlign FZXButtonAlign = baRight;
};

class TZXClbEditA : public TZXClbEdit {
    Q_OBJECT
public:
    explicit TZXClbEditA(QWidget* AParent = nullptr);
    void AddItem(const QString& ACode, const QString& AName) { FCodes.AddItem(ACode, AName); }
    void SetCodeValue(QStringList* AValues);
    // Drops the field link only; the own list, the codes and the entries stay.
    void UnlinkData() override;

private:
    TZXOwnCodeList FCodes;
};
