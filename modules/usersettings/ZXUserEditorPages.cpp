// The user editor's pages beyond the user's identity: ranges, menus, stamp and groups.

#include "ZXCategoryDialogs.h"
#include "ZXMenuDialogs.h"
#include "ZXRangeDialogs.h"
#include "ZXUserEditor.h"

#include "UserSettingsParts.h"

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXMultiTree.h"
#include "framework/core/FuncParam.h"
#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUnyoRole.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserMenu.h"
#include "framework/system/ZXUserRange.h"

#include "platform/zxcommon/ZXcommon.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using usersettings::HandedObject;

namespace {

// Runs the action when the watched control is double-clicked.
class DoubleClickFilter : public QObject {
public:
    // The watched widget is also the filter's parent, so the filter is deleted with it and a
    // caller can create one without keeping the pointer.
    DoubleClickFilter(QWidget* AWatched, std::function<void()> AAction)
        : QObject(AWatched)
        , FAction(std::move(AAction))
    {
        AWatched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* AEvent) override
    {
        // Returning true ends the event here, so the widget itself does not see the double click;
        // every other event passes through untouched.
        if (AEvent->type() == QEvent::MouseButtonDblClick) {
            FAction();
            return true;
        }
        return false;
    }

private:
    std::function<void()> FAction;
};

// The parent owns the grid, but the caller still has to put it into a layout. The name is read as
// Latin-1, so it has to stay within that character set.
TZXMultiGrid* grid(QWidget* AParent, const char* AName)
{
    auto* result = new TZXMultiGrid(AParent);
    result->setObjectName(QString::fromLatin1(AName));
    return result;
}

// Gives back a factory, not a dialog: nothing is built until the factory is called, and each call
// makes a new dialog that belongs to whoever called it.
template <class Dialog>
TZXEditFormClass dialogOf()
{
    return [] { return std::make_unique<Dialog>(); };
}

// One name per line for a grid cell. An ID the project does not have is skipped, so IDs 3 and 9 in
// a project that has only 3 give one line; without a project the result is empty.
QString namesOf(const TZXUnyoProject* AProject, const TStringList& ARoomGroupIDs)
{
    QStringList names;
    for (const QString& id : ARoomGroupIDs.Strings())
        if (const TZXUnyoRoomGroup* group = AProject != nullptr ? AProject->FindRoomGroup(id.toInt()) : nullptr)
            names << group->RoomGroupName()->Text();
    return names.join(QLatin1Char('\n'));
}

// The names of the range's roles that the installation still has.
QString roleNamesOf(const TZXUnyoRoleView& ARoles, const TZXTantoRange& ARange)
{
    QStringList names;
    // A role is looked up by group, project and role ID together, so the same role ID under
    // another project does not count as a match.
    for (const QString& id : ARange.RoleList()->Strings())
        if (const TZXUnyoRole* role =
                ARoles.GetRole(ARange.UnyoGroupID()->Number(), ARange.UnyoProjectID()->Number(), id.toInt()))
            names << role->RoleName()->Text();
    return names.join(QLatin1Char('\n'));
}

} // namespace

// ---- メニュー分類 --------------------------------------------------------------------------

void TfrmZXSub1::EditCategories()
{
    TZXUser* user = User();
    if (user == nullptr)
        return;
    // The dialog works on a copy, so anything but OK leaves the user's own categories as they
    // were.
    TZXUserMenuCategoryCtrl copy;
    copy.Assign(user->UserMenuCategoryCtrl());
    TZXShowParam param;
    param.ShowMode = smNoLoad;
    param.ParamObjects.push_back(user);
    param.ParamObjects.push_back(FRegistries->HostOrOwnGroups());
    if (zxrecords::ShowEditForm([] { return std::make_unique<TfrmZXSub6>(); }, &copy, param) != ui::mrOk)
        return;
    user->UserMenuCategoryCtrl()->Assign(&copy);
    TZXList* menus = user->MenuList();
    // After OK, ParamStrings holds the IDs of the categories whose menus have to go as well. The
    // walk runs from the end because a delete moves the later entries down: removing entry 2 of 0
    // to 3 turns 3 into 2, and that one has already been checked. A forward walk would skip it.
    for (int index = menus->Count() - 1; index >= 0; --index) {
        const auto* menu = static_cast<const TZXUserMenu*>(menus->Items(index));
        if (param.ParamStrings.contains(menu->MenuCategoryID()->Text()))
            menus->Delete(index);
    }
    // The combo box comes before the tree, because the tree's visibility test asks the combo box
    // which category is selected.
    cboMenuCategory->ReloadItems();
    trvUserMenu->ZXLoadFromClass();
    // The lists were changed directly and not through a bound control, and the combo box has no
    // form links, so the form has to be told of the change here.
    ZXChange(cboMenuCategory);
}

// ---- 担当範囲 ----------------------------------------------------------------------------

void TfrmZXSub1::BuildRangePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabTantoRange"));
    auto* layout = new QVBoxLayout(page);
    // The grid gets its columns and handlers here but no data; BindPages links it to the user's
    // ranges later.
    sdgTantoRangeList = grid(page, "sdgTantoRangeList");
    layout->addWidget(sdgTantoRangeList, 1);
    pgcMain->addTab(page, QStringLiteral("担当範囲"));

    sdgTantoRangeList->SetZXColCount(4);
    sdgTantoRangeList->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        // Both arrays are indexed by the column number without a range check, so they need one
        // entry for each column set above. The case numbers in the cell handler follow the same
        // order.
        static const char* const titles[] = {"運用ｸﾞﾙｰﾌﾟ名", "運用事業名", "居室グループ", "役割"};
        static const int widths[] = {240, 240, 150, 80};
        ASet.Title = QString::fromUtf8(titles[ACol]);
        ASet.Width = widths[ACol];
    };
    sdgTantoRangeList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& ACellText,
                                            bool&) {
        // A range holds only IDs, so its names are looked up in the registries whenever a cell is
        // filled. The plain cast relies on the grid being linked to a list of ranges and nothing
        // else.
        const auto* range = static_cast<const TZXTantoRange*>(AObject);
        const TZXUnyoGroupCtrl* groups = FRegistries->Groups();
        switch (ACol) {
        case 0:
            ACellText = usersettings::GroupNameOrAll(groups, *range->UnyoGroupID());
            break;
        case 1:
            ACellText = usersettings::ProjectNameOrAll(groups, *range->UnyoGroupID(), *range->UnyoProjectID());
            break;
        case 2:
            // Room groups belong to one project. A range without a project passes null, which
            // namesOf turns into an empty cell, and the project lookup is not tried with a null
            // ID.
            ACellText = namesOf(range->UnyoProjectID()->IsNull()
                                    ? nullptr
                                    : groups->FindUnyoProject(range->UnyoGroupID()->Number(), range->UnyoProjectID()->Number()),
                                *range->RoomGroupIDS());
            break;
        case 3:
            ACellText = roleNamesOf(*FRegistries->Roles(), *range);
            break;
        }
    };
    sdgTantoRangeList->OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton, TObject*, TZXShowParam& AParam, bool&) {
        // The user is added to the parameters before the registries hand over their own objects;
        // keep this order, since the dialog receives them as a plain sequence.
        AParam.ParamObjects.push_back(User());
        FRegistries->HandTo(AParam);
    };
    sdgTantoRangeList->OnZXBtnClickAfter = [this](TZXMultiGrid&, TZXMultiButton AButton, TObject* AObject,
                                                  TZXShowParam& AParam, bool& AChanged) {
        // Menus are offered only after a new, changed or copied range was really accepted; a
        // deletion never leads there. The string "1" in ParamStrings is how the range dialog asks
        // for the offer.
        const bool confirmed = AChanged && (AButton == mbNew || AButton == mbUpd || AButton == mbCopy);
        if (confirmed && AParam.ParamStrings.contains(QStringLiteral("1")))
            if (const auto* range = dynamic_cast<const TZXTantoRange*>(AObject))
                OfferRangeMenus(*range);
    };
}

QString TfrmZXSub1::ModuleFolder() const
{
    return usersettings::ModuleFolder();
}

// Reads one menu set file twice. The first pass adds its menus to the user; the second loads it
// into a scratch user to see whether it also brings header or My Top items, which replace the
// user's only after a question.
void TfrmZXSub1::OfferRangeMenus(const TZXTantoRange& ARange)
{
    TZXUser* user = User();
    TZXUnyoGroupCtrl* groups = FRegistries->Groups();
    const int groupID = ARange.UnyoGroupID()->Number();
    const int projectID = ARange.UnyoProjectID()->Number();
    // The file name is built from the project's type, so a range without a project, or with one
    // the registry does not know, has nothing to offer and the method ends quietly.
    const TZXUnyoProject* project = ARange.UnyoProjectID()->IsNull() ? nullptr : groups->FindUnyoProject(groupID, projectID);
    if (user == nullptr || project == nullptr)
        return;
    const QDir folder(ModuleFolder());
    // A type ID of 3 gives SU3.zsu as the file to load. If SU3.lst lies in the same folder, the
    // file is chosen in a dialog instead.
    const QString type = project->UnyoTypeID()->Text();
    QString file = folder.filePath(QStringLiteral("SU%1.zsu").arg(type));
    if (QFileInfo::exists(folder.filePath(QStringLiteral("SU%1.lst").arg(type)))) {
        // The project type has several menu sets: the person chooses one.
        TZXTantoRange range;
        // The dialog gets a copy, so nothing it does can alter the range that the grid already
        // holds.
        range.Assign(&ARange);
        TZXShowParam param;
        param.ShowMode = smNoLoad;
        FRegistries->HandTo(param);
        // OK without a chosen file ends the offer just as a cancel does, which is what allows the
        // first string to be taken below.
        if (zxrecords::ShowEditForm(dialogOf<TfrmZXSub13>(), &range, param) != ui::mrOk || param.ParamStrings.isEmpty())
            return;
        file = folder.filePath(param.ParamStrings.first());
    }
    if (!QFileInfo::exists(file))
        return;
    // The wait state is switched off by hand after the import, so no return may be added between
    // the two calls.
    ZXR().PWaitOn();
    // The import writes into the user's menus and is also given the user's categories, which is
    // why both the combo box and the tree are loaded again afterwards.
    user->AddMenuSetFromXML(file, groupID, *groups, *user->UserMenuCategoryCtrl(), projectID);
    ZXR().PWaitOff();
    cboMenuCategory->ReloadItems();
    trvUserMenu->ZXLoadFromClass();
    ZXChange(sdgTantoRangeList);

    // The scratch user takes the file's contents, with its own category object as the target, so
    // the item counts can be tested before anything of the real user is overwritten.
    TZXUser parts;
    parts.LoadUserPartsFromFile(file, *groups, false, *parts.UserMenuCategoryCtrl(), projectID, groupID, false, false,
                                true, true);
    // The question appears only if the file has at least one of the two lists. Answering No keeps
    // the menus that were added above.
    const bool hasHeader = parts.HeaderMenuItemList()->Count() > 0;
    const bool hasMyTop = parts.MyTopMenuItemList()->Count() > 0;
    if ((!hasHeader && !hasMyTop) || !ZXR().MWarningQuestion(QStringLiteral("Myﾄｯﾌﾟ・ﾍｯﾀﾞｰﾒﾆｭｰを上書きしますか？")))
        return;
    // Each list is replaced only if the file has entries for it, so even after a Yes a file with
    // header items alone leaves My Top as it was. The change was already reported after the
    // import, so it is not reported again here.
    if (hasHeader) {
        user->HeaderMenuItemList()->AssignList(parts.HeaderMenuItemList());
        sdgHeaderMenu->ZXLoadFromClass();
    }
    if (hasMyTop) {
        // The column count travels with the items, because they are laid out for that number of
        // columns; both controls are then loaded again.
        user->MyTopColCnt()->Assign(parts.MyTopColCnt());
        user->MyTopMenuItemList()->AssignList(parts.MyTopMenuItemList());
        sdgMyTopMenuItemList->ZXLoadFromClass();
        cmbMyTopColCnt->ZXLoadFromClass();
    }
}

// ---- メニューに関すること ------------------------------------------------------------------

void TfrmZXSub1::BuildMenuPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabMenu"));
    auto* layout = new QVBoxLayout(page);
    pgcMenu = new QTabWidget(page);
    pgcMenu->setObjectName(QStringLiteral("pgcMenu"));
    layout->addWidget(pgcMenu);
    pgcMain->addTab(page, QStringLiteral("メニューに関すること"));

    // 業務メニュー: the menus of the chosen category, their items and folders.
    auto* menus = new QWidget;
    menus->setObjectName(QStringLiteral("tabGyomuMenu"));
    auto* menuLayout = new QVBoxLayout(menus);
    cboMenuCategory = new TZXComboBoxEdit(menus);
    cboMenuCategory->setObjectName(QStringLiteral("cboMenuCategory"));
    cboMenuCategory->SetZXCaption(QStringLiteral("メニュー分類"));
    cboMenuCategory->ZXAutoSet = true;
    cboMenuCategory->SetZXDefault(0);
    // Choosing a category only changes what the tree shows.
    cboMenuCategory->SetZXFormLinks({});
    // The tree is created further down and looked up only when the handler runs, so nothing may
    // trigger a category change before that point.
    cboMenuCategory->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { trvUserMenu->ZXLoadFromClass(); };
    cboMenuCategory->SetZXLabelClick(true);
    cboMenuCategory->OnZXLabelClick = [this](TZXCustomEdit*, TZXFieldType*) { EditCategories(); };
    menuLayout->addWidget(cboMenuCategory);
    auto* treeRow = new QHBoxLayout;
    trvUserMenu = new TZXMultiTree(menus);
    trvUserMenu->setObjectName(QStringLiteral("trvUserMenu"));
    trvUserMenu->ZXRootName = QStringLiteral("業務メニュー");
    trvUserMenu->SetZXShowRoot(true);
    treeRow->addWidget(trvUserMenu, 1);
    // Leaves a strip to the right of the tree, as wide as one of its buttons plus 12 pixels.
    treeRow->addSpacing(trvUserMenu->ZXBtnWidth() + 12);
    menuLayout->addLayout(treeRow, 1);
    BuildMenuLinks(*menuLayout);
    pgcMenu->addTab(menus, QStringLiteral("業務メニュー"));

    const QPixmap rootPicture = style()->standardIcon(QStyle::SP_DesktopIcon).pixmap(16, 16);
    const QPixmap folderPicture = style()->standardIcon(QStyle::SP_DirIcon).pixmap(16, 16);
    const QPixmap filePicture = style()->standardIcon(QStyle::SP_FileIcon).pixmap(16, 16);
    // Tells the tree what to show for an object and where its children are. A menu leads to its
    // items, and an item to its sub-items; a null list ends the branch.
    trvUserMenu->OnZXNodeSet = [](int, TObject* AObject, QString& AText, TZXList*& ANext) {
        if (const auto* menu = dynamic_cast<const TZXUserMenu*>(AObject)) {
            AText = menu->MenuName()->Text();
            ANext = menu->MenuItemList();
        } else if (const auto* item = dynamic_cast<const TZXUserMenuItem*>(AObject)) {
            AText = item->MenuItemName()->Text();
            // Only a folder opens further. Entries in the sub-item list of any other type of item
            // are not shown.
            ANext = item->MenuType()->Number() == mtFolder ? item->SubMenuItemList() : nullptr;
        }
    };
    // The three pictures are captured by value because the handler outlives this method. QPixmap
    // shares its data, so the copies cost little.
    trvUserMenu->OnZXNodeSetEx = [=](QObject*, QTreeWidgetItem*, QTreeWidgetItem*, int ALevel, TObject* AObject,
                                     QString&, QPixmap& AImage, QPixmap& ASelected) {
        const auto* item = dynamic_cast<const TZXUserMenuItem*>(AObject);
        // The root is tested first, by its level. A menu fails the cast to an item and so ends up
        // with the folder picture, together with items that are folders.
        if (ALevel == 0)
            AImage = rootPicture;
        else if (item != nullptr && item->MenuType()->Number() != mtFolder)
            AImage = filePicture;
        else
            AImage = folderPicture;
        ASelected = AImage;
    };
    trvUserMenu->OnZXLevelInfoSet = [](int ALevel, TZXMultiTree::TFormFactory& AForm, TZXDataClass& AClass) {
        // Level 1 holds menus and levels 2 and 3 hold their items, each with its own dialog and
        // data class. From level 4 down both outputs stay as they came in, so no dialog is offered
        // there.
        if (ALevel == 1) {
            AForm = dialogOf<TfrmZXSub2>();
            AClass = TZXDataClass::Of<TZXUserMenu>();
        } else if (ALevel <= 3) {
            AForm = dialogOf<TfrmZXSub3>();
            AClass = TZXDataClass::Of<TZXUserMenuItem>();
        }
    };
    // Filters the tree by the chosen category. Only menus are tested, and items follow the menu
    // they hang under. With no category selected, no menu is visible.
    trvUserMenu->OnZXSetVisible = [this](QTreeWidget*, TObject* AObject, bool& AVisible) {
        if (const auto* menu = dynamic_cast<const TZXUserMenu*>(AObject)) {
            const TZXUserMenuCategory* category = SelectedCategory();
            AVisible = category != nullptr && menu->MenuCategoryID()->Number() == category->MenuCategoryID()->Number();
        }
    };
    trvUserMenu->OnZXBtnClickBefore = [this](QObject*, TZXTreeButton AButton, TObject* AObject, TZXShowParam* AParam,
                                             bool&) {
        FRegistries->HandTo(*AParam);
        // Without data on the selected node the new entry is a top-level menu. It takes the ID of
        // the chosen category, because the visibility test above would otherwise hide it as soon
        // as it was added.
        if (AButton == tbNew) {
            // The new entry's parent is the node it is added under.
            if (TObject* parent = trvUserMenu->GetSelData())
                AParam->ParamObjects.insert(AParam->ParamObjects.begin(), parent);
            else if (auto* menu = dynamic_cast<TZXUserMenu*>(AObject); menu != nullptr && SelectedCategory() != nullptr)
                menu->MenuCategoryID()->Assign(SelectedCategory()->MenuCategoryID());
        } else if (AButton == tbUpd || AButton == tbCopy) {
            // The parent goes to the front, ahead of anything HandTo added, as it does for a new
            // entry.
            if (TObject* parent = trvUserMenu->GetParentData(1))
                AParam->ParamObjects.insert(AParam->ParamObjects.begin(), parent);
            // The selected entry itself comes last, which lets the dialog tell it from the object
            // being edited.
            AParam->ParamObjects.push_back(trvUserMenu->GetSelData());
        }
    };

    // ヘッダメニュー
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("tabHeaderMenu"));
    auto* headerLayout = new QVBoxLayout(header);
    sdgHeaderMenu = grid(header, "sdgHeaderMenu");
    headerLayout->addWidget(sdgHeaderMenu, 1);
    pgcMenu->addTab(header, QStringLiteral("ヘッダメニュー"));
    // The grid gets a function for the groups and not a pointer, so the registry is asked when the
    // names are needed. The header list uses Groups, whereas My Top below uses HostOrOwnGroups.
    usersettings::ShowMenuItems(
        *sdgHeaderMenu, [this] { return FRegistries->Groups(); }, false);
    sdgHeaderMenu->OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton, TObject*, TZXShowParam& AParam, bool&) {
        FRegistries->HandTo(AParam);
    };

    // Myトップ
    auto* myTop = new QWidget;
    myTop->setObjectName(QStringLiteral("tabMyTop"));
    auto* myTopLayout = new QVBoxLayout(myTop);
    cmbMyTopColCnt = new TZXComboBoxEditA(myTop);
    cmbMyTopColCnt->setObjectName(QStringLiteral("cmbMyTopColCnt"));
    cmbMyTopColCnt->SetZXCaption(QStringLiteral("列数"));
    // The code stored is the plain number and the text adds the unit, so two columns are kept as
    // "2" and shown as "2列".
    for (int column = 1; column <= 3; ++column)
        cmbMyTopColCnt->AddItem(QString::number(column), QStringLiteral("%1列").arg(column));
    cmbMyTopColCnt->ZXIsUnSelect = true;
    // The item dialog offers the columns the user has at that moment.
    cmbMyTopColCnt->SetZXChangingSave(true);
    myTopLayout->addWidget(cmbMyTopColCnt);
    sdgMyTopMenuItemList = grid(myTop, "sdgMyTopMenuItemList");
    myTopLayout->addWidget(sdgMyTopMenuItemList, 1);
    pgcMenu->addTab(myTop, QStringLiteral("Myトップ"));
    usersettings::ShowMenuItems(
        *sdgMyTopMenuItemList, [this] { return FRegistries->HostOrOwnGroups(); }, true);
    sdgMyTopMenuItemList->OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton, TObject*, TZXShowParam& AParam,
                                                      bool&) {
        // The user goes along so that the item dialog can read the column count, which the combo
        // box has saved at the moment it was changed.
        AParam.ParamObjects.push_back(User());
        FRegistries->HandTo(AParam);
    };

    // 急変対応
    auto* sudden = new QWidget;
    sudden->setObjectName(QStringLiteral("tabSuddenChange"));
    auto* suddenLayout = new QVBoxLayout(sudden);
    // The label is not bound to any field. RefreshSuddenChange has to be called after each change
    // of the item, or it keeps the old text.
    lblSuddenChange = new QLabel(sudden);
    lblSuddenChange->setObjectName(QStringLiteral("lblSuddenChange"));
    suddenLayout->addWidget(lblSuddenChange);
    auto* suddenButtons = new QHBoxLayout;
    btnSuddenChangeSel = new QPushButton(QStringLiteral("選択"), sudden);
    btnSuddenChangeSel->setObjectName(QStringLiteral("btnSuddenChangeSel"));
    btnSuddenChangeClear = new QPushButton(QStringLiteral("クリア"), sudden);
    btnSuddenChangeClear->setObjectName(QStringLiteral("btnSuddenChangeClear"));
    suddenButtons->addWidget(btnSuddenChangeSel);
    suddenButtons->addWidget(btnSuddenChangeClear);
    suddenButtons->addStretch(1);
    suddenLayout->addLayout(suddenButtons);
    suddenLayout->addStretch(1);
    pgcMenu->addTab(sudden, QStringLiteral("急変対応"));
    connect(btnSuddenChangeSel, &QPushButton::clicked, this, [this] { btnSuddenChangeSelClick(); });
    connect(btnSuddenChangeClear, &QPushButton::clicked, this, [this] { btnSuddenChangeClearClick(); });
}

TZXUserMenuCategory* TfrmZXSub1::SelectedCategory() const
{
    // Null when nothing is selected or the selection is of another class, so callers test the
    // result before they use it.
    return dynamic_cast<TZXUserMenuCategory*>(cboMenuCategory->GetZXSelClass());
}

void TfrmZXSub1::RefreshSuddenChange()
{
    const TZXUser* user = User();
    const TZXUserMenuItem* item = user != nullptr ? user->SuddenChangeMenuItem() : nullptr;
    // An item without a task ID counts as not in use, which is also the state the clear button
    // leaves behind.
    if (item == nullptr || item->UnyoGyomuID()->IsNull()) {
        lblSuddenChange->setText(QStringLiteral("（使用しない）"));
        return;
    }
    const TZXUnyoGroupCtrl* groups = FRegistries->Groups();
    const int groupID = item->UnyoGroupID()->Number();
    const int projectID = item->UnyoProjectID()->Number();
    // Each level is looked up by itself, and one the registry no longer has is left out. If group
    // A and task C are found but the project is not, the label reads "A -> C".
    QStringList parts;
    if (const TZXUnyoGroup* group = groups->FindUnyoGroup(groupID))
        parts << group->UnyoGroupName()->Text();
    if (const TZXUnyoProject* project = groups->FindUnyoProject(groupID, projectID))
        parts << project->UnyoProjectName()->Text();
    if (const TZXUnyoGyomu* task = groups->FindUnyoGyomu(groupID, projectID, item->UnyoGyomuID()->Number()))
        parts << task->UnyoGyomuName()->Text();
    lblSuddenChange->setText(parts.join(QStringLiteral(" -> ")));
}

void TfrmZXSub1::btnSuddenChangeSelClick()
{
    TZXUser* user = User();
    if (user == nullptr)
        return;
    // The dialog starts from an empty item and not from the current one; the user's item is
    // overwritten only after OK.
    TZXUserMenuItem item;
    TZXShowParam param;
    param.ShowMode = smNoLoad;
    // The same dialog also edits header menu items; this value tells it that the sudden change
    // item is wanted.
    param.ParamValue = TfrmZXSub4::kSuddenChange;
    FRegistries->HandTo(param);
    if (zxrecords::ShowEditForm(dialogOf<TfrmZXSub4>(), &item, param) != ui::mrOk)
        return;
    user->SuddenChangeMenuItem()->Assign(&item);
    // The fixed name has to be set after the Assign, which would otherwise replace it with
    // whatever the dialog left in the item.
    user->SuddenChangeMenuItem()->MenuItemName()->SetText(QStringLiteral("急変対応"));
    RefreshSuddenChange();
    ZXChange(btnSuddenChangeSel);
}

void TfrmZXSub1::btnSuddenChangeClearClick()
{
    TZXUser* user = User();
    // The user is tested first, so the confirmation is not asked when there is nothing to clear.
    if (user == nullptr || !ZXR().MClearCheck())
        return;
    user->SuddenChangeMenuItem()->Clear();
    RefreshSuddenChange();
    // A cleared item is a change that the save must write.
    ZXChange(btnSuddenChangeClear);
}

// ---- 確認印 ------------------------------------------------------------------------------

void TfrmZXSub1::BuildStampPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabStamp"));
    auto* layout = new QVBoxLayout(page);
    imgStamp = new QLabel(page);
    imgStamp->setObjectName(QStringLiteral("imgStamp"));
    imgStamp->setFixedSize(kStampWidth, kStampHeight);
    imgStamp->setFrameShape(QFrame::Box);
    imgStamp->setAlignment(Qt::AlignCenter);
    imgStamp->setToolTip(QStringLiteral("右クリックで処理メニューが表示されます"));
    // Qt emits customContextMenuRequested only under this policy; without it the right click would
    // not reach the handler that opens the menu.
    imgStamp->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(imgStamp);
    layout->addWidget(new QLabel(QStringLiteral("※右クリックでメニューを表示"), page));
    layout->addStretch(1);
    pgcMain->addTab(page, QStringLiteral("確認印"));

    pmnStamp = new QMenu(this);
    pmnStamp->setObjectName(QStringLiteral("pmnStamp"));
    pmnStamp->addAction(QStringLiteral("クリア"), this, [this] { mniStampClearClick(); });
    pmnStamp->addSeparator();
    pmnStamp->addAction(QStringLiteral("参照..."), this, [this] { mniStampRefClick(); });
    // The signal gives a position inside the label, while a popup menu needs one on the screen.
    connect(imgStamp, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& APos) { pmnStamp->popup(imgStamp->mapToGlobal(APos)); });
    // QLabel has no double-click signal, so an event filter stands in for it and opens the same
    // file choice as the menu.
    new DoubleClickFilter(imgStamp, [this] { mniStampRefClick(); });
}

void TfrmZXSub1::ShowStamp()
{
    const TZXUser* user = User();
    const QImage image = user != nullptr ? user->UserStamp()->Picture()->Image() : QImage();
    // Covers both a missing user and a user without a stamp. Clearing the label matters here, or
    // the picture shown before would remain.
    if (image.isNull()) {
        imgStamp->clear();
        return;
    }
    // A picture that fits keeps its size and is centred by the label. If either side is too large,
    // both are set to the box, so a wide, low picture also becomes taller. Only the display is
    // scaled; the stored picture keeps its size.
    QPixmap picture = QPixmap::fromImage(image);
    // A picture larger than the box is stretched to it.
    if (picture.width() > kStampWidth || picture.height() > kStampHeight)
        picture = picture.scaled(kStampWidth, kStampHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    imgStamp->setPixmap(picture);
}

void TfrmZXSub1::mniStampClearClick()
{
    if (User() == nullptr)
        return;
    User()->UserStamp()->Picture()->Clear();
    ShowStamp();
    ZXChange(imgStamp);
}

void TfrmZXSub1::mniStampRefClick()
{
    if (User() == nullptr)
        return;
    QString folder;
    // Starts in the folder used last. If none is recorded, it falls back to the program folder,
    // and without function parameters to an empty path, for which Qt takes the current directory.
    if (!zxcommon::fIniInfoget(QStringLiteral("Image"), QStringLiteral("UserStamp"), folder) || folder.isEmpty())
        folder = gFuncParam != nullptr ? gFuncParam->stProgramDir : QString();
    QFileDialog dialog(this, QString(), folder,
                       QStringLiteral("すべてのﾌｧｲﾙ (*.jpg *.jpeg *.bmp);;JPEG Image File (*.jpg);;"
                                      "JPEG Image File (*.jpeg);;ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp)"));
    dialog.setObjectName(QStringLiteral("dlgStampPicture"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Uses Qt's own dialog in place of the platform's, so it is made of ordinary widgets and looks
    // the same on each system.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    LoadStampFromFile(dialog.selectedFiles().first());
}

void TfrmZXSub1::LoadStampFromFile(const QString& AFileName)
{
    if (User() == nullptr)
        return;
    // The folder is recorded before the file is read, so the next choice starts there even if this
    // file turns out not to be a picture.
    zxcommon::pIniInfoput(QStringLiteral("Image"), QStringLiteral("UserStamp"), QFileInfo(AFileName).absolutePath());
    try {
        // After an image error the method returns before the redraw and the change report, so a
        // failed load does not count as an edit.
        User()->UserStamp()->Picture()->LoadFromFile(AFileName);
    } catch (const zx::ImageError& error) {
        // Not a picture: the stamp stays as it was.
        ZXR().MError(QString::fromUtf8(error.what()));
        return;
    }
    ShowStamp();
    ZXChange(imgStamp);
}

// ---- 所属するグループ ------------------------------------------------------------------------

void TfrmZXSub1::BuildGroupPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabUserGroup"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("所属グループ一覧"), page));
    sdgUserGroupList = grid(page, "sdgUserGroupList");
    // Membership is only added or removed on this page; there is no button for changing a group.
    sdgUserGroupList->SetZXMultiButtons({mbNew, mbDel});
    usersettings::ShowGroupNames(*sdgUserGroupList, 300);
    sdgUserGroupList->OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton, TObject*, TZXShowParam& AParam, bool&) {
        // Every group of the installation, read when first offered.
        if (!FUsers) {
            // The object is kept in the form, so later clicks offer the same groups without
            // reading the database again.
            FUsers = std::make_unique<TZXUserCtrl>();
            FUsers->LoadFromDB();
        }
        // The dialog only borrows the list, and FUsers stays the owner.
        AParam.ParamObjects.push_back(FUsers.get());
    };
    layout->addWidget(sdgUserGroupList, 1);
    pgcMain->addTab(page, QStringLiteral("所属するグループ"));
}

// ---- binding ---------------------------------------------------------------------------

void TfrmZXSub1::BindPages()
{
    TZXUser* user = User();
    // Links the controls to the user's own lists, so edits on the pages act on the user directly.
    // The pages have to be built and the target set beforehand, since neither is tested here. Each
    // list is paired with the dialog that edits one of its entries.
    sdgTantoRangeList->LinkList(user->TantoRangeList(), dialogOf<TfrmZXSub9>());
    // The categories are assigned before the tree gets its menus, because the tree's filter
    // depends on the selected category.
    cboMenuCategory->ZXAssign(user->UserMenuCategoryCtrl()->MenuCategoryList(), nullptr);
    trvUserMenu->SetRootData(user->MenuList());
    sdgHeaderMenu->LinkList(user->HeaderMenuItemList(), dialogOf<TfrmZXSub4>());
    cmbMyTopColCnt->SetCodeValue(user->MyTopColCnt());
    sdgMyTopMenuItemList->LinkList(user->MyTopMenuItemList(), dialogOf<TfrmZXSub11>());
    sdgUserGroupList->LinkList(user->UserGroupList(), dialogOf<TfrmZXSub5>());
}
