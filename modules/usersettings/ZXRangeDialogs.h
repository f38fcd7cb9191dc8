#pragma once

// The dialogs of a user's responsibility ranges and groups.
//   TfrmZXSub9 "担当範囲の設定"        a range: an operation project (or a whole group)
//                                      narrowed to room groups, with the roles held there.
//   TfrmZXSub5 "グループの設定"        picks a group for the user to join, among the
//                                      groups the user is not in yet.
//   TfrmZXSub8 "ユーザーグループの設定" a user group's name, saved by itself.
//   TfrmZXSub12 "業務メニュー追加"     picks the operation project whose menus a menu-set
//                                      file is to give; returns its group and project IDs.
//   TfrmZXSub13 "業務メニューの登録"   picks one of the menu sets the module folder's
//                                      list file "SU<operation type>.lst" names for the
//                                      range's project type; returns its file name.

#include "framework/forms/ZXBase.h"

#include <memory>

class OperationTree;
class QCheckBox;
class QListWidget;
class TZXClbEdit;
class TZXMultiGrid;
class TZXTantoRange;
class TZXTextEdit;
class TZXUnyoProject;
class TZXUnyoRoleView;
class TZXUnyoType;
class TZXUserGroup;

class TfrmZXSub9 : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmZXSub9(QWidget* AParent = nullptr);
    ~TfrmZXSub9() override;

    OperationTree* trvUnyo = nullptr;
    TZXClbEdit* clbRoomGroup = nullptr;
    TZXClbEdit* clbRole = nullptr;
    // Hidden: checked while a range is being added; its menus are then offered.
    QCheckBox* chkAddMenu = nullptr;

    TZXTantoRange* Range() const;

private:
    bool IsAdding() const;
    // The lists follow the node: a project's room groups and roles, nothing otherwise.
    void ProjectSelected();
    const TZXUnyoType* TypeOf(const TZXUnyoProject& AProject) const;
    bool ManagesRooms(const TZXUnyoProject& AProject) const;
    void CheckRange(bool& AError, QString& AMessage);
    bool FPositioning = false;
    // The roles of the selected project, listed by clbRole.
    std::unique_ptr<TZXUnyoRoleView> FProjectRoles;
};

class TfrmZXSub5 : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmZXSub5(QWidget* AParent = nullptr);
    TZXMultiGrid* sdgUserGroupList = nullptr;

    TZXUserGroup* Membership() const;
};

class TfrmZXSub8 : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmZXSub8(QWidget* AParent = nullptr);
    TZXTextEdit* edtUserGroupName = nullptr;
};

class TfrmZXSub12 : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmZXSub12(QWidget* AParent = nullptr);
    // Groups and projects of the registry handed over, fully expanded.
    OperationTree* trvUnyo = nullptr;
};

class TfrmZXSub13 : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmZXSub13(QWidget* AParent = nullptr);
    QListWidget* lstMenuSet = nullptr;

private:
    // The lines of the list file: the menu-set file and its caption.
    void ReadMenuSets();
    // The line selected; -1 for none.
    int ChosenRow() const;
    QStringList FFiles;
};
