#pragma once

// The dialogs of a user's menus. Each edits one object handed over by the grid or tree
// that opened it and only returns it: the user editor saves everything at once.
//   TfrmZXSub2  "メニューの設定"        a business menu's name.
//   TfrmZXSub3  "メニューの設定"        an item or folder of a menu (a folder has no task).
//   TfrmZXSub4  "メニュー項目の設定"    a header item, or the sudden-change item (mode 2),
//                                       or a task of a subject-1 program (mode 3).
//   TfrmZXSub11 "メニュー項目の設定"    a MyTop item with its column.
// The task dialogs take the task from a tree of the operation-group registry handed
// over with the object (the MyTop dialog prefers the host's); choosing a task once the
// dialog shows names the item after it, and none is confirmed without a task.

#include "framework/forms/ZXBase.h"

class OperationTree;
class QLabel;
class QVBoxLayout;
class TZXCheckBoxEdit;
class TZXComboBoxEditA;
class TZXRadioGroupEditA;
class TZXTextEdit;
class TZXUnyoGroupCtrl;
class TZXUnyoGyomu;
class TZXUserMenuItem;

class TfrmZXSub2 : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmZXSub2(QWidget* AParent = nullptr);
    TZXTextEdit* edtMenuName = nullptr;
};

// What the three task dialogs share: the tree, the item's name and its two flags.
class TfrmZXTaskItemBase : public TfrmZXBase {
    Q_OBJECT
public:
    OperationTree* trvUnyo = nullptr;
    TZXTextEdit* edtMenuItemName = nullptr;
    TZXCheckBoxEdit* chkUnDispGyomuMenu = nullptr;
    TZXCheckBoxEdit* chkUnDispProfile = nullptr;

    TZXUserMenuItem* Item() const;

protected:
    TfrmZXTaskItemBase(const char* AName, const QString& ACaption, QWidget* AParent);
    // The column the inputs go in; the dialog adds its own and ends it.
    QVBoxLayout* Inputs() const { return FLayout; }
    // The registry the tree shows.
    virtual TZXUnyoGroupCtrl* Registry() const;
    // Whether the task shows in the tree.
    virtual bool TaskShown(const TZXUnyoGyomu&) const { return true; }
    // Whether a task must be chosen before the dialog confirms.
    virtual bool NeedsTask() const { return true; }
    // A task was chosen by the person: the item takes its name and, where the program
    // registry knows the program, its two flags.
    virtual void TaskChosen(const TZXUnyoGyomu& ATask);
    // The item is about to be shown: the dialog binds its own inputs.
    virtual void BindItem(TZXUserMenuItem&) {}
    // After the item was shown and its task selected.
    virtual void ItemLoaded() {}
    void SetFlagsShown(bool AShown);

private:
    QVBoxLayout* FLayout = nullptr;
    bool FPositioning = false;
};

class TfrmZXSub3 : public TfrmZXTaskItemBase {
    Q_OBJECT
public:
    explicit TfrmZXSub3(QWidget* AParent = nullptr);
    TZXRadioGroupEditA* rgMenuType = nullptr;
    QLabel* lblMenuName = nullptr;

protected:
    bool NeedsTask() const override;
    void BindItem(TZXUserMenuItem& AItem) override;
    void ItemLoaded() override;

private:
    // Folder or task: the tree, the name's caption and the flags follow the type.
    void ApplyMenuType();
    bool IsFolder() const;
};

class TfrmZXSub4 : public TfrmZXTaskItemBase {
    Q_OBJECT
public:
    static constexpr int kSuddenChange = 2;
    static constexpr int kSubjectTasks = 3;
    explicit TfrmZXSub4(QWidget* AParent = nullptr);

protected:
    bool TaskShown(const TZXUnyoGyomu& ATask) const override;
    void BindItem(TZXUserMenuItem& AItem) override;

private:
    int Mode() const;
};

class TfrmZXSub11 : public TfrmZXTaskItemBase {
    Q_OBJECT
public:
    explicit TfrmZXSub11(QWidget* AParent = nullptr);
    TZXComboBoxEditA* cmbCol = nullptr;

protected:
    TZXUnyoGroupCtrl* Registry() const override;
    void TaskChosen(const TZXUnyoGyomu& ATask) override;
    void BindItem(TZXUserMenuItem& AItem) override;
};
