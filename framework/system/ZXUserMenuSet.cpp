// Menu-set files that carry a user's menus, header, sudden-change and MyTop settings
// between users and installations, with each task named by its project's operation
// type and its program so that it can be found again in another project.

#include "framework/system/ZXUser.h"

#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/ZXUserMenu.h"

#include <functional>

namespace {

// The operation type of the common projects.
constexpr int kCommonType = 10;

// Names a project by its group and project numbers. Found is needed because a key left at its
// defaults, 0 and 0, would otherwise look like a result.
struct ProjectKey {
    int Group = 0;
    int Project = 0;
    bool Found = false;
};

template <class T>
T* entryAt(const TZXList& list, int index)
{
    // The cast is unchecked: the caller must know the class of the entries and keep the index
    // below Count(). A const list still yields a changeable entry, which the visitors below rely
    // on.
    return static_cast<T*>(list.Items(index));
}

// Most callers pass -1, which stands for no type or no category here and is tested as a negative
// number.
int numberOr(const TZXNumber* number, int fallback)
{
    return number->IsNull() ? fallback : number->Number();
}

// The first or the last project of the common type, in group and project order.
ProjectKey commonProject(const TZXUnyoGroupCtrl& groups, bool last)
{
    ProjectKey found;
    for (int g = 0; g < groups.UnyoGroupList()->Count(); ++g) {
        const auto* group = entryAt<TZXUnyoGroup>(*groups.UnyoGroupList(), g);
        for (int p = 0; p < group->UnyoProjectList()->Count(); ++p) {
            const auto* project = entryAt<TZXUnyoProject>(*group->UnyoProjectList(), p);
            if (numberOr(project->UnyoTypeID(), -1) != kCommonType)
                continue;
            // With last set, each further match overwrites the one before. If 1/2, 1/5 and 3/1 are
            // common projects, the first is 1/2 and the last is 3/1.
            found = {group->UnyoGroupID()->Number(), project->UnyoProjectID()->Number(), true};
            if (!last)
                return found;
        }
    }
    return found;
}

int projectType(const TZXUnyoGroupCtrl& groups, const TZXUserMenuItem& item)
{
    // -1 covers an item without a group or project, a project the registry does not know and a
    // project without a type. Callers can therefore test for a known project with a single
    // comparison.
    if (item.UnyoGroupID()->IsNull() || item.UnyoProjectID()->IsNull())
        return -1;
    const TZXUnyoProject* project = groups.FindUnyoProject(item.UnyoGroupID()->Number(), item.UnyoProjectID()->Number());
    return project != nullptr ? numberOr(project->UnyoTypeID(), -1) : -1;
}

// The task of the project that runs the program; none when the project lacks it.
const TZXUnyoGyomu* taskOfProgram(const TZXUnyoGroupCtrl& groups, int group, int project, const TZXNumber* program)
{
    const TZXUnyoProject* target = groups.FindUnyoProject(group, project);
    if (target == nullptr || program->IsNull())
        return nullptr;
    // The first task in list order wins if several run the same program. A null program is turned
    // away above, so it never pairs with a task that has none.
    for (int t = 0; t < target->UnyoGyomuList()->Count(); ++t) {
        const auto* task = entryAt<TZXUnyoGyomu>(*target->UnyoGyomuList(), t);
        if (!task->ProgramID()->IsNull() && task->ProgramID()->Number() == program->Number())
            return task;
    }
    return nullptr;
}

// Sets the item's type and program from the registry, as far as it knows them.
void setTaskKeys(const TZXUnyoGroupCtrl& groups, TZXUserMenuItem& item, bool withProgram)
{
    // An item whose project or type is unknown is left untouched, including keys it already
    // carries. Folders end here too, as they name no project.
    const int type = projectType(groups, item);
    if (type < 0)
        return;
    item.V_UnyoTypeID()->SetNumber(type);
    // Without withProgram the type alone is set. That is enough for MyTop items, which are matched
    // by type when they are read back.
    if (!withProgram || item.UnyoGyomuID()->IsNull())
        return;
    if (const TZXUnyoGyomu* task = groups.FindUnyoGyomu(item.UnyoGroupID()->Number(), item.UnyoProjectID()->Number(),
                                                        item.UnyoGyomuID()->Number());
        task != nullptr && !task->ProgramID()->IsNull())
        item.V_ProgramID()->SetNumber(task->ProgramID()->Number());
}

// Every item of the menus, folders included, and the items inside the folders.
void forEachItem(const TZXList& menus, const std::function<void(TZXUserMenuItem&)>& visit)
{
    // Goes exactly two levels deep: a folder is visited before its contents, and a folder inside a
    // folder is not opened. The visitor has to cope with folders and must not delete entries,
    // since the indexes run forward.
    for (int m = 0; m < menus.Count(); ++m) {
        const TZXList& items = *entryAt<TZXUserMenu>(menus, m)->MenuItemList();
        for (int i = 0; i < items.Count(); ++i) {
            auto* item = entryAt<TZXUserMenuItem>(items, i);
            visit(*item);
            for (int s = 0; s < item->SubMenuItemList()->Count(); ++s)
                visit(*entryAt<TZXUserMenuItem>(*item->SubMenuItemList(), s));
        }
    }
}

bool isFolder(const TZXUserMenuItem& item)
{
    // An item without a menu type counts as a task item, because the fallback 0 is not the folder
    // value.
    return numberOr(item.MenuType(), 0) == mtFolder;
}

// The task number stays as it was. It belongs to the old project, so a caller that cannot rely on
// equal numbers in both projects must look the task up again.
void moveTo(TZXUserMenuItem& item, int group, int project)
{
    item.UnyoGroupID()->SetNumber(group);
    item.UnyoProjectID()->SetNumber(project);
}

// Copies the menus of the source category onto the target category, moving every task
// onto the target project (common-type items onto the common project); with
// AFindTasks, each task becomes the task of its program there (none when missing).
void copyCategoryMenus(const TZXList& fileMenus, int sourceCategory, const TZXUserMenuCategory& target,
                       TZXList& userMenus, const TZXUnyoGroupCtrl& groups, int group, int project,
                       const ProjectKey& common, bool findTasks)
{
    // Without a source category no menu is the file's menu for the project, not even
    // one that names no category.
    if (sourceCategory < 0)
        return;
    for (int m = 0; m < fileMenus.Count(); ++m) {
        const auto* source = entryAt<TZXUserMenu>(fileMenus, m);
        // A menu without a category is skipped as well, so only menus that name the source
        // category are copied.
        if (source->MenuCategoryID()->IsNull() || source->MenuCategoryID()->Number() != sourceCategory)
            continue;
        auto* copy = static_cast<TZXUserMenu*>(userMenus.ZXAdd());
        copy->Assign(source);
        // This has to follow the Assign, which would otherwise leave the file's category ID on the
        // copy, where it may belong to another category of this user.
        copy->MenuCategoryID()->Assign(target.MenuCategoryID());
        // A list of one, so that forEachItem can walk just this copy. The menu is put in with
        // AddRef because it still belongs to userMenus.
        TZXList single(nullptr, TZXDataClass::Of<TZXUserMenu>());
        single.AddRef(copy);
        forEachItem(single, [&](TZXUserMenuItem& item) {
            if (isFolder(item))
                return;
            // Decided by the type written in the file, not by the project numbers, which may mean
            // another project here. Items of other types go to the target project, whatever their
            // own type is.
            const bool toCommon = numberOr(item.V_UnyoTypeID(), -1) == kCommonType;
            const int itemGroup = toCommon ? common.Group : group;
            const int itemProject = toCommon ? common.Project : project;
            moveTo(item, itemGroup, itemProject);
            if (!findTasks)
                return;
            // The look-up uses the project the item has just been moved to. For example, a program
            // that is task 7 in the source and task 12 in the target leaves 12 on the item.
            // Without a match the task is cleared, which marks the item for pruneMenus.
            const TZXUnyoGyomu* task = taskOfProgram(groups, itemGroup, itemProject, item.V_ProgramID());
            if (task != nullptr)
                item.UnyoGyomuID()->SetNumber(task->UnyoGyomuID()->Number());
            else
                item.UnyoGyomuID()->Clear();
        });
    }
}

// Items without a task go, folders and menus left empty with them, last to first.
void pruneMenus(TZXList& menus)
{
    const auto withoutTask = [](const TZXUserMenuItem& item) { return !isFolder(item) && item.UnyoGyomuID()->IsNull(); };
    // Counting down keeps the indexes still to be visited valid when an entry is deleted.
    for (int m = menus.Count() - 1; m >= 0; --m) {
        TZXList& items = *entryAt<TZXUserMenu>(menus, m)->MenuItemList();
        for (int i = items.Count() - 1; i >= 0; --i) {
            auto* item = entryAt<TZXUserMenuItem>(items, i);
            if (withoutTask(*item)) {
                items.Delete(i);
                // The item is gone after the deletion, so nothing below may touch it.
                continue;
            }
            if (!isFolder(*item))
                continue;
            // The contents are pruned first, and the count afterwards decides on the folder. A
            // folder that was empty to begin with goes too, and the menu is treated the same way
            // below.
            TZXList& inner = *item->SubMenuItemList();
            for (int s = inner.Count() - 1; s >= 0; --s)
                if (withoutTask(*entryAt<TZXUserMenuItem>(inner, s)))
                    inner.Delete(s);
            if (inner.Count() == 0)
                items.Delete(i);
        }
        if (items.Count() == 0)
            menus.Delete(m);
    }
}

// The category of the file's first menu holding a direct item of the type; -1 when none.
int sourceCategoryOf(const TZXList& fileMenus, int type)
{
    // An item of no known type is of no project's type.
    if (type < 0)
        return -1;
    for (int m = 0; m < fileMenus.Count(); ++m) {
        const auto* menu = entryAt<TZXUserMenu>(fileMenus, m);
        // Looks at direct items only; a matching item inside a folder does not count. The first
        // match ends the search even if its menu has no category, in which case the result is -1
        // and later menus are not tried.
        for (int i = 0; i < menu->MenuItemList()->Count(); ++i)
            if (numberOr(entryAt<TZXUserMenuItem>(*menu->MenuItemList(), i)->V_UnyoTypeID(), -1) == type)
                return numberOr(menu->MenuCategoryID(), -1);
    }
    return -1;
}

// The target category: the only one of a user without menus, else a new one; named
// after the file's category, then after the project; standing for the project.
TZXUserMenuCategory& targetCategory(TZXUserMenuCategoryCtrl& categories, const TZXList& userMenus,
                                    const TZXUserMenuCategoryCtrl& fileCategories, int sourceCategory,
                                    const QString& label, int group, int project)
{
    TZXList& list = *categories.MenuCategoryList();
    // A lone category is reused only while there are no menus, as for a user who has just the
    // standard one. With one category and three menus a new one is added, so that imported menus
    // stay apart from the user's own. The menu count has to be taken before anything is copied.
    TZXUserMenuCategory* target = list.Count() == 1 && userMenus.Count() == 0
        ? entryAt<TZXUserMenuCategory>(list, 0)
        : static_cast<TZXUserMenuCategory*>(list.ZXAdd());
    if (const TZXUserMenuCategory* source = fileCategories.FindCategory(sourceCategory))
        target->MenuCategoryName()->Assign(source->MenuCategoryName());
    // Overrides the name from the file, so that name remains only if the project is unknown and
    // the label is empty.
    if (!label.isEmpty())
        target->MenuCategoryName()->SetText(label);
    // A reused category that already stands for a project keeps it; group and project are filled
    // in together or not at all.
    if (target->UnyoProjectID()->IsNull()) {
        target->UnyoGroupID()->SetNumber(group);
        target->UnyoProjectID()->SetNumber(project);
    }
    return *target;
}

// The group's short name, "->" and the project's short name (the project's alone
// without the group); empty without the project.
QString projectLabel(const TZXUnyoGroupCtrl& groups, int group, int project)
{
    // For a group called North and a project called Home the result is "North->Home".
    const TZXUnyoProject* target = groups.FindUnyoProject(group, project);
    if (target == nullptr)
        return QString();
    const TZXUnyoGroup* owner = groups.FindUnyoGroup(group);
    return owner != nullptr ? owner->UnyoGroupRyakuName()->Text() + QStringLiteral("->") + target->UnyoProjectRyakuName()->Text()
                            : target->UnyoProjectRyakuName()->Text();
}

void copyItems(TZXList& to, const TZXList& from, const std::function<bool(const TZXUserMenuItem&)>& keep = {})
{
    for (int i = 0; i < from.Count(); ++i) {
        const auto* item = entryAt<TZXUserMenuItem>(from, i);
        // The filter is tested for being set first, because calling an empty std::function throws.
        // Copies are appended; what the list already holds stays.
        if (keep && !keep(*item))
            continue;
        to.ZXAdd()->Assign(item);
    }
}

} // namespace

void TZXUser::SaveMenuSetWithTaskKeys(const QString& AFileName, const TZXUnyoGroupCtrl& AGroups) const
{
    // A temporary user serves as the content of the file: what is not put into it does not take a
    // value from this user into the file.
    TZXUser set;
    set.FMenuList->AssignList(FMenuList);
    forEachItem(*set.FMenuList, [&](TZXUserMenuItem& item) { setTaskKeys(AGroups, item, true); });
    set.FUserMenuCategoryCtrl->Assign(FUserMenuCategoryCtrl);
    // The categories belong to whoever reads the file later, so the ID of the user who wrote it is
    // removed.
    set.FUserMenuCategoryCtrl->CUserID()->Clear();
    set.SaveToXML(AFileName);
}

bool TZXUser::AddMenuSetFromXML(const QString& AFileName, int AUnyoGroupID, const TZXUnyoGroupCtrl& AGroups,
                                TZXUserMenuCategoryCtrl& ACategoryCtrl, int AUnyoProjectID)
{
    TZXUser set;
    // A failed read returns before the menus or the caller's categories are touched.
    if (!(FTextMode ? ReadUserText(AFileName, set) : ReadUserFile(AFileName, set)))
        return false;
    const TZXUnyoProject* project = AGroups.FindUnyoProject(AUnyoGroupID, AUnyoProjectID);
    // An unknown project gives -1, for which sourceCategoryOf finds no category, and so no menu is
    // copied.
    const int type = project != nullptr ? numberOr(project->UnyoTypeID(), -1) : -1;
    const ProjectKey common = commonProject(AGroups, true);
    const int sourceCategory = sourceCategoryOf(*set.FMenuList, type);
    // Must come before the copying, since the choice depends on whether the user has menus yet.
    // The category is changed in memory only; storing it is left to the caller.
    TZXUserMenuCategory& target =
        targetCategory(ACategoryCtrl, *FMenuList, *set.FUserMenuCategoryCtrl, sourceCategory,
                       projectLabel(AGroups, AUnyoGroupID, AUnyoProjectID), AUnyoGroupID, AUnyoProjectID);
    copyCategoryMenus(*set.FMenuList, sourceCategory, target, *FMenuList, AGroups, AUnyoGroupID, AUnyoProjectID,
                      common, true);
    // Runs over the whole menu list, not just the copies, so menus the user had before are pruned
    // by the same rule.
    pruneMenus(*FMenuList);
    // True says that the file was read; it does not say that a menu was found for the project.
    return true;
}

void TZXUser::SaveTopSettingsToFile(const QString& AFileName, const TZXUnyoGroupCtrl& AGroups) const
{
    TZXUser set;
    set.FHeaderMenuItemList->AssignList(FHeaderMenuItemList);
    set.FSuddenChangeMenuItem->Assign(FSuddenChangeMenuItem);
    set.FMyTopColCnt->Assign(FMyTopColCnt);
    // MyTop items of other projects are left out, because the load moves whatever it finds in the
    // file onto the common project.
    copyItems(*set.FMyTopMenuItemList, *FMyTopMenuItemList,
              [&](const TZXUserMenuItem& item) { return projectType(AGroups, item) == kCommonType; });
    set.SaveToXML(AFileName);
}

bool TZXUser::LoadTopSettingsFromFile(const QString& AFileName, const TZXUnyoGroupCtrl& AGroups)
{
    // Settled before the file is read or a setting replaced: without a common project there is
    // nowhere to move the items, and the user stays as it was.
    const ProjectKey common = commonProject(AGroups, true);
    if (!common.Found)
        return false;
    TZXUser set;
    if (!ReadUserFile(AFileName, set))
        return false;
    FHeaderMenuItemList->AssignList(set.FHeaderMenuItemList);
    FSuddenChangeMenuItem->Assign(set.FSuddenChangeMenuItem);
    FMyTopColCnt->Assign(set.FMyTopColCnt);
    // The lists are replaced here, while LoadUserPartsFromFile adds to them.
    FMyTopMenuItemList->AssignList(set.FMyTopMenuItemList);
    // Only group and project change. The task numbers are taken from the file as they are, so they
    // have to mean the same tasks in this common project.
    for (TZXList* list : {FHeaderMenuItemList, FMyTopMenuItemList})
        for (int i = 0; i < list->Count(); ++i)
            moveTo(*entryAt<TZXUserMenuItem>(*list, i), common.Group, common.Project);
    moveTo(*FSuddenChangeMenuItem, common.Group, common.Project);
    return true;
}

void TZXUser::SaveUserTemplateToFile(const QString& AFileName, const TZXUnyoGroupCtrl& AGroups) const
{
    TZXUser set;
    set.FHeaderMenuItemList->AssignList(FHeaderMenuItemList);
    set.FMyTopColCnt->Assign(FMyTopColCnt);
    copyItems(*set.FMyTopMenuItemList, *FMyTopMenuItemList,
              [&](const TZXUserMenuItem& item) { return projectType(AGroups, item) == kCommonType; });
    // Identity goes in beside the top settings; the menus, their categories and the sudden-change
    // item are not part of a template.
    set.FUserID->Assign(FUserID);
    // The password never goes into a file: files are copied between installations and people.
    set.FUserName->Assign(FUserName);
    set.FDisplayName->Assign(FDisplayName);
    set.FSyokuinID->Assign(FSyokuinID);
    set.FAccessGroup->Assign(FAccessGroup);
    set.SaveToXML(AFileName);
}

void TZXUser::SaveUserPartsToFile(const QString& AFileName, const TZXUnyoGroupCtrl& AGroups, bool AWithIdentity,
                                  bool AWithMenus, bool AWithSuddenChange, bool AWithHeader, bool AWithMyTop) const
{
    TZXUser set;
    if (AWithIdentity) {
        set.FUserID->Assign(FUserID);
        set.FUserName->Assign(FUserName);
        set.FDisplayName->Assign(FDisplayName);
        set.FSyokuinID->Assign(FSyokuinID);
        set.FAccessGroup->Assign(FAccessGroup);
    }
    // An item passes if the registry knows its project and that project has a type. Without a
    // type, the load could not place it.
    const auto projectExists = [&](const TZXUserMenuItem& item) { return projectType(AGroups, item) >= 0; };
    if (AWithMyTop) {
        set.FMyTopColCnt->Assign(FMyTopColCnt);
        copyItems(*set.FMyTopMenuItemList, *FMyTopMenuItemList, projectExists);
        for (int i = 0; i < set.FMyTopMenuItemList->Count(); ++i)
            setTaskKeys(AGroups, *entryAt<TZXUserMenuItem>(*set.FMyTopMenuItemList, i), false);
    }
    if (AWithHeader) {
        copyItems(*set.FHeaderMenuItemList, *FHeaderMenuItemList, projectExists);
        // The program is recorded too, because the load finds a header item's task through it.
        // MyTop items above get the type alone.
        for (int i = 0; i < set.FHeaderMenuItemList->Count(); ++i)
            setTaskKeys(AGroups, *entryAt<TZXUserMenuItem>(*set.FHeaderMenuItemList, i), true);
    }
    if (AWithSuddenChange)
        set.FSuddenChangeMenuItem->Assign(FSuddenChangeMenuItem);
    if (AWithMenus) {
        set.FMenuList->AssignList(FMenuList);
        // The menus are not filtered: an item of an unknown project goes into the file without new
        // keys.
        forEachItem(*set.FMenuList, [&](TZXUserMenuItem& item) { setTaskKeys(AGroups, item, true); });
        set.FUserMenuCategoryCtrl->Assign(FUserMenuCategoryCtrl);
        set.FUserMenuCategoryCtrl->CUserID()->Clear();
    }
    set.SaveToXML(AFileName);
}

bool TZXUser::LoadUserPartsFromFile(const QString& AFileName, const TZXUnyoGroupCtrl& AGroups, bool AWithIdentity,
                                    TZXUserMenuCategoryCtrl& ACategoryCtrl, int AUnyoProjectID, int AUnyoGroupID,
                                    bool AWithMenus, bool AWithSuddenChange, bool AWithHeader, bool AWithMyTop)
{
    TZXUser set;
    if (!ReadUserFile(AFileName, set))
        return false;
    const TZXUnyoProject* project = AGroups.FindUnyoProject(AUnyoGroupID, AUnyoProjectID);
    const int type = project != nullptr ? numberOr(project->UnyoTypeID(), -1) : -1;
    // The first common project is used here, whereas the two loads above take the last. They agree
    // as long as there is only one.
    const ProjectKey common = commonProject(AGroups, false);

    if (AWithIdentity) {
        FUserID->Assign(set.FUserID);
        FUserName->Assign(set.FUserName);
        // Files written here carry no password: the user keeps its own unless an older
        // file names one.
        if (!set.FPassword->Text().isEmpty()) {
            // Both fields get the same text, so the password and its check stay equal.
            FPassword->Assign(set.FPassword);
            FPasswordCheck->Assign(set.FPassword);
        }
        FDisplayName->Assign(set.FDisplayName);
        FSyokuinID->Assign(set.FSyokuinID);
        FAccessGroup->Assign(set.FAccessGroup);
    }
    if (AWithMyTop) {
        FMyTopColCnt->Assign(set.FMyTopColCnt);
        for (int i = 0; i < set.FMyTopMenuItemList->Count(); ++i) {
            const auto* item = entryAt<TZXUserMenuItem>(*set.FMyTopMenuItemList, i);
            // An example with target type 20: items of type 10 go to the common project, items of
            // type 20 to the target, and items of type 30 or of none are skipped.
            const int itemType = numberOr(item->V_UnyoTypeID(), -1);
            // An item without a type is of no project's type, an unknown project's neither.
            if (itemType != kCommonType && (itemType < 0 || itemType != type))
                continue;
            auto* copy = static_cast<TZXUserMenuItem*>(FMyTopMenuItemList->ZXAdd());
            copy->Assign(item);
            if (itemType == kCommonType)
                moveTo(*copy, common.Group, common.Project);
            else
                moveTo(*copy, AUnyoGroupID, AUnyoProjectID);
        }
    }
    if (AWithHeader) {
        for (int i = 0; i < set.FHeaderMenuItemList->Count(); ++i) {
            const auto* item = entryAt<TZXUserMenuItem>(*set.FHeaderMenuItemList, i);
            // Without a type there is nothing to match, so the item is taken over with the project
            // and task it names.
            if (item->V_UnyoTypeID()->IsNull()) {
                FHeaderMenuItemList->ZXAdd()->Assign(item);
                continue;
            }
            const int itemType = item->V_UnyoTypeID()->Number();
            const bool toCommon = itemType == kCommonType;
            // With an unknown target project, type is -1, so of the items with a regular type just
            // the common ones get past this test.
            if (!toCommon && itemType != type)
                continue;
            const int group = toCommon ? common.Group : AUnyoGroupID;
            const int projectID = toCommon ? common.Project : AUnyoProjectID;
            // Looked up before an entry is added, so a program missing in the project leaves no
            // half-filled header item behind.
            const TZXUnyoGyomu* task = taskOfProgram(AGroups, group, projectID, item->V_ProgramID());
            if (task == nullptr)
                continue;
            auto* copy = static_cast<TZXUserMenuItem*>(FHeaderMenuItemList->ZXAdd());
            copy->Assign(item);
            // Project and task are set after the Assign, which would otherwise bring back the
            // numbers from the file.
            moveTo(*copy, group, projectID);
            copy->UnyoGyomuID()->SetNumber(task->UnyoGyomuID()->Number());
        }
    }
    if (AWithSuddenChange) {
        FSuddenChangeMenuItem->Assign(set.FSuddenChangeMenuItem);
        moveTo(*FSuddenChangeMenuItem, common.Group, common.Project);
    }
    if (AWithMenus) {
        const int sourceCategory = sourceCategoryOf(*set.FMenuList, type);
        TZXUserMenuCategory& target =
            targetCategory(ACategoryCtrl, *FMenuList, *set.FUserMenuCategoryCtrl, sourceCategory,
                           projectLabel(AGroups, AUnyoGroupID, AUnyoProjectID), AUnyoGroupID, AUnyoProjectID);
        // Here the tasks are not looked up by program: the copies keep the task numbers of the
        // file, and no pruning follows.
        copyCategoryMenus(*set.FMenuList, sourceCategory, target, *FMenuList, AGroups, AUnyoGroupID, AUnyoProjectID,
                          common, false);
    }
    return true;
}
