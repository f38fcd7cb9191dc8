/*
 * Edits a user's menu categories in a list dialog and, for a single row, a dialog for that
 * category. The list dialog links its grid to the target's categories on opening, passes its
 * handed objects on to the row dialog, and collects the IDs of deleted rows until saving returns
 * them through the show parameter. The row dialog offers the user's ranges as projects and, on
 * saving, writes the chosen range's group and project into the category.
 */
#include "ZXCategoryDialogs.h"

#include "UserSettingsParts.h"

#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserMenu.h"
#include "framework/system/ZXUserRange.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

using usersettings::BeginDialog;
using usersettings::EndDialog;
using usersettings::HandedObject;

// ---- TfrmZXSub6 ------------------------------------------------------------------------

TfrmZXSub6::TfrmZXSub6(QWidget* AParent)
    : TfrmZXBase(AParent)
{
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    QVBoxLayout* layout = BeginDialog(*this, "frmZXSub6", QStringLiteral("メニュー分類"));
    sdgMenuCategoryList = new TZXMultiGrid(this);
    sdgMenuCategoryList->setObjectName(QStringLiteral("sdgMenuCategoryList"));
    sdgMenuCategoryList->SetZXColCount(2);
    sdgMenuCategoryList->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        ASet.Title = ACol == 0 ? QStringLiteral("メニュー分類") : QStringLiteral("運用事業");
        ASet.Width = 150;
    };
    sdgMenuCategoryList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& ACellText,
                                              bool&) {
        const auto* category = static_cast<const TZXUserMenuCategory*>(AObject);
        // The registry is looked up among the handed objects at each draw; without one,
        // ProjectLabel gives an empty cell.
        ACellText = ACol == 0 ? category->MenuCategoryName()->Text()
                              : usersettings::ProjectLabel(HandedObject<TZXUnyoGroupCtrl>(ZXShowParam),
                                                           *category->UnyoGroupID(), *category->UnyoProjectID());
    };
    // The row's dialog lists the user's ranges from the same registry.
    sdgMenuCategoryList->OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton, TObject*, TZXShowParam& AParam,
                                                     bool&) {
        // TfrmZXSub7 finds its TZXUser and registry in this list; without them its project box
        // would stay empty. The assignment replaces whatever the list held.
        if (ZXShowParam != nullptr)
            AParam.ParamObjects = ZXShowParam->ParamObjects;
    };
    sdgMenuCategoryList->OnZXBtnClickAfter = [this](TZXMultiGrid&, TZXMultiButton AButton, TObject* AObject,
                                                    TZXShowParam&, bool& AChanged) {
        // The event also comes for other buttons, and a deletion counts only when AChanged is set.
        // The ID is copied as text, so the note does not depend on the category object living on.
        if (AButton != mbDel || !AChanged)
            return;
        if (const auto* category = dynamic_cast<const TZXUserMenuCategory*>(AObject))
            FDeletedIDs.append(category->MenuCategoryID()->Text());
    };
    layout->addWidget(sdgMenuCategoryList, 1);
    EndDialog(*this, *layout);
    resize(420, 360);

    ZXFormSet->OnZXOpenBefore = [this](bool&) {
        // Each opening starts with no deletions, so IDs from an earlier one are not returned
        // again.
        FDeletedIDs.clear();
        TZXUserMenuCategoryCtrl* categories = Categories();
        sdgMenuCategoryList->LinkList(categories != nullptr ? categories->MenuCategoryList() : nullptr,
                                      [] { return std::make_unique<TfrmZXSub7>(); });
    };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) {
        // The opener's strings are replaced on saving only, with an empty list when nothing was
        // deleted.
        if (ZXShowParam != nullptr)
            ZXShowParam->ParamStrings = FDeletedIDs;
    };
}

TZXUserMenuCategoryCtrl* TfrmZXSub6::Categories() const
{
    return zx::zx_cast<TZXUserMenuCategoryCtrl>(ZXTarget);
}

// ---- TfrmZXSub7 ------------------------------------------------------------------------

TfrmZXSub7::TfrmZXSub7(QWidget* AParent)
    : TfrmZXBase(AParent)
{
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    QVBoxLayout* layout = BeginDialog(*this, "frmZXSub7", QStringLiteral("メニュー分類の設定"));
    edtMenuCategoryName = new TZXTextEdit(this);
    edtMenuCategoryName->setObjectName(QStringLiteral("edtMenuCategoryName"));
    edtMenuCategoryName->SetZXCaption(QStringLiteral("メニュー分類名"));
    edtMenuCategoryName->SetZXAutoChecks(acNull);
    layout->addWidget(edtMenuCategoryName);
    layout->addWidget(new QLabel(QStringLiteral("運用事業"), this));
    cmbUnyoProject = new QComboBox(this);
    cmbUnyoProject->setObjectName(QStringLiteral("cmbUnyoProject"));
    layout->addWidget(cmbUnyoProject);
    layout->addStretch(1);
    EndDialog(*this, *layout);

    ZXFormSet->OnZXOpenBefore = [this](bool&) {
        if (TZXUserMenuCategory* category = Category())
            edtMenuCategoryName->SetZXObject(category->MenuCategoryName());
        ListRanges();
    };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) {
        TZXUserMenuCategory* category = Category();
        const TZXUser* user = HandedObject<TZXUser>(ZXShowParam);
        if (category == nullptr)
            return;
        // The first entry stands for no project.
        const int index = cmbUnyoProject->currentIndex() - 1;
        // Entry 0 gives index -1 and clears both IDs; entry 3 gives index 2, the third range. An
        // empty box reports -1, which becomes -2 and clears them as well.
        if (user == nullptr || index < 0 || index >= user->TantoRangeList()->Count()) {
            category->UnyoGroupID()->Clear();
            category->UnyoProjectID()->Clear();
            return;
        }
        const auto* range = static_cast<const TZXTantoRange*>(user->TantoRangeList()->Items(index));
        // Group and project are copied as a pair, because a project is looked up under its group.
        category->UnyoGroupID()->Assign(range->UnyoGroupID());
        category->UnyoProjectID()->Assign(range->UnyoProjectID());
    };
}

TZXUserMenuCategory* TfrmZXSub7::Category() const
{
    return zx::zx_cast<TZXUserMenuCategory>(ZXTarget);
}

void TfrmZXSub7::ListRanges()
{
    // ListRanges runs at each opening, so the old entries must go before new ones are appended.
    cmbUnyoProject->clear();
    const TZXUser* user = HandedObject<TZXUser>(ZXShowParam);
    const TZXUserMenuCategory* category = Category();
    if (user == nullptr)
        return;
    const TZXUnyoGroupCtrl* groups = HandedObject<TZXUnyoGroupCtrl>(ZXShowParam);
    // A category may stand for no project: the blank first entry.
    cmbUnyoProject->addItem(QString());
    int selected = 0;
    // Each range adds an entry, even one whose label is empty, since saving maps entry n back to
    // range n - 1. Skipping or sorting entries here would store the wrong project.
    for (int index = 0; index < user->TantoRangeList()->Count(); ++index) {
        const auto* range = static_cast<const TZXTantoRange*>(user->TantoRangeList()->Items(index));
        cmbUnyoProject->addItem(usersettings::ProjectLabel(groups, *range->UnyoGroupID(), *range->UnyoProjectID()));
        // Testing selected for 0 lets the first match win when ranges repeat a project: with
        // matches at index 1 and 4, selected becomes 2 and stays there. Without a match it remains
        // 0, the blank entry.
        if (selected == 0 && category != nullptr &&
            range->UnyoGroupID()->Text() == category->UnyoGroupID()->Text() &&
            range->UnyoProjectID()->Text() == category->UnyoProjectID()->Text())
            selected = index + 1;
    }
    cmbUnyoProject->setCurrentIndex(selected);
}
