#pragma once

// The dialogs of a user's menu categories. Both only return what they edit: the user
// editor takes the categories over when the list dialog is confirmed.
//   TfrmZXSub6 "メニュー分類"         the categories (a copy of the user's); the IDs of
//                                     the categories deleted there come back in the
//                                     show parameter's strings.
//   TfrmZXSub7 "メニュー分類の設定"   a category's name and, optionally, the operation
//                                     project of one of the user's ranges.
// Both find the user and the operation-group registry among the handed objects.

#include "framework/forms/ZXBase.h"

#include <QStringList>

class QComboBox;
class TZXMultiGrid;
class TZXTextEdit;
class TZXUserMenuCategory;
class TZXUserMenuCategoryCtrl;

class TfrmZXSub6 : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmZXSub6(QWidget* AParent = nullptr);
    TZXMultiGrid* sdgMenuCategoryList = nullptr;

    TZXUserMenuCategoryCtrl* Categories() const;

private:
    QStringList FDeletedIDs;
};

class TfrmZXSub7 : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmZXSub7(QWidget* AParent = nullptr);
    TZXTextEdit* edtMenuCategoryName = nullptr;
    // The user's ranges after a blank entry, which leaves the category without a project.
    QComboBox* cmbUnyoProject = nullptr;

    TZXUserMenuCategory* Category() const;

private:
    void ListRanges();
};
