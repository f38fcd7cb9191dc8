// The user editor's menu-set files: adding a file's menus onto a project, and saving
// or reading the user's menus, header, MyTop and whole settings as files.

#include "ZXRangeDialogs.h"
#include "ZXUserEditor.h"

#include "UserSettingsParts.h"

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/ZXXmlFileDialog.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXMultiTree.h"
#include "framework/core/FuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserMenu.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kKey = QStringLiteral("SUMenu");
const QString kFilter = QStringLiteral("XMLファイル (*.zsu)");
const QString kOpenTitle = QStringLiteral("XMLファイルから開く");
const QString kSaveTitle = QStringLiteral("XMLファイルに保存");

// MenuSetFolder and ChooseMenuSetFile both pass this description, so the folder looked up and the
// one the dialog remembers belong to the same kind of file.
TZXXmlFileKind menuSetFiles()
{
    return {kKey, kFilter, QStringLiteral("zsu"), QStringLiteral("dlgMenuSetFile")};
}

// The parent owns the button from the start, whether or not it is ever shown.
QPushButton* fileButton(QWidget* AParent, const char* AName, const char* ACaption)
{
    auto* button = new QPushButton(QString::fromUtf8(ACaption), AParent);
    button->setObjectName(QString::fromLatin1(AName));
    return button;
}

} // namespace

// Ordinary push buttons dressed as links, so they keep the clicked signal and keyboard use. They
// must exist before the form opens, because ApplyModeBeforeOpen sets their visibility without a
// null test.
void TfrmZXSub1::BuildMenuLinks(QVBoxLayout& AMenuPage)
{
    auto* links = new QHBoxLayout;
    lnkXMLAdd = fileButton(this, "lnkXMLAdd", "XMLから追加");
    lnkXMLSave = fileButton(this, "lnkXMLSave", "XMLに保存");
    for (QPushButton* link : {lnkXMLAdd, lnkXMLSave}) {
        link->setFlat(true);
        link->setCursor(Qt::PointingHandCursor);
        link->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
        links->addWidget(link);
    }
    links->addStretch(1);
    AMenuPage.addLayout(links);
    connect(lnkXMLAdd, &QPushButton::clicked, this, [this] { lnkXMLAddClick(); });
    connect(lnkXMLSave, &QPushButton::clicked, this, [this] { lnkXMLSaveClick(); });
}

// Everything here starts hidden, and hidden widgets take no room in the row. Only btnSaveMenuParts
// is shown later, by ApplyModeAfterLoad.
void TfrmZXSub1::BuildFileButtons(QHBoxLayout& AButtons)
{
    btnSaveMenuParts = fileButton(this, "btnSaveMenuParts", "XMLに保存（メニュー部分）");
    btnSaveMenuParts->hide();
    AButtons.addWidget(btnSaveMenuParts);
    // The panel and the further buttons serve the package's makers, not the person.
    pnlXML = new QWidget(this);
    pnlXML->setObjectName(QStringLiteral("pnlXML"));
    auto* panel = new QHBoxLayout(pnlXML);
    // Children of the panel, so hiding or showing pnlXML covers both buttons at once.
    btnLoadMenuSet = fileButton(pnlXML, "btnLoadMenuSet", "XMLから開く");
    btnSaveMenuSet = fileButton(pnlXML, "btnSaveMenuSet", "XMLに保存");
    panel->addWidget(btnLoadMenuSet);
    panel->addWidget(btnSaveMenuSet);
    pnlXML->hide();
    AButtons.addWidget(pnlXML);
    btnSaveDefault = fileButton(this, "btnSaveDefault", "XMLに保存(Default)");
    btnSaveAdmin = fileButton(this, "btnSaveAdmin", "XMLに保存(システム管理者)");
    btnLoadUser = fileButton(this, "btnLoadUser", "XMLから開く");
    for (QPushButton* button : {btnSaveDefault, btnSaveAdmin, btnLoadUser}) {
        button->hide();
        AButtons.addWidget(button);
    }
    connect(btnSaveMenuParts, &QPushButton::clicked, this, [this] { btnSaveMenuPartsClick(); });
    connect(btnLoadMenuSet, &QPushButton::clicked, this, [this] { btnLoadMenuSetClick(); });
    connect(btnSaveMenuSet, &QPushButton::clicked, this, [this] { btnSaveMenuSetClick(); });
    connect(btnSaveDefault, &QPushButton::clicked, this, [this] { btnSaveDefaultClick(); });
    connect(btnSaveAdmin, &QPushButton::clicked, this, [this] { btnSaveAdminClick(); });
    connect(btnLoadUser, &QPushButton::clicked, this, [this] { btnLoadUserClick(); });
}

bool TfrmZXSub1::HostUserIsAdministrator()
{
    // Any missing link on the way to the host's user gives null, and the answer is then no.
    const TZXUser* user = gFuncParam != nullptr && gFuncParam->clMenu != nullptr ? gFuncParam->clMenu->User() : nullptr;
    return user != nullptr && !user->UserID()->IsNull() && user->UserID()->Number() == kAdministratorID;
}

QString TfrmZXSub1::MenuSetFolder() const
{
    return fXmlFileFolder(menuSetFiles());
}

QString TfrmZXSub1::ChooseMenuSetFile(bool ASave, const QString& AFolder, const QString& AName, const QString& ATitle)
{
    // A title given by the caller wins; an empty one falls back to the save or open title
    // according to ASave.
    return fChooseXmlFile(this, menuSetFiles(), ASave, ATitle.isEmpty() ? (ASave ? kSaveTitle : kOpenTitle) : ATitle, AName,
                          AFolder);
}

// The shared path of all the save buttons. An empty name means the dialog was cancelled, so
// callers can pass its result on unchecked.
void TfrmZXSub1::SaveUserFile(const QString& AFileName, const Writer& AWrite)
{
    if (AFileName.isEmpty() || User() == nullptr)
        return;
    // Input still in the controls has to reach the user first, or the file would hold older
    // values. The database is not written here.
    SaveClass();
    // Only zx::Error is turned into a message; the form stays open and the user can try again.
    // Other exceptions pass through to the caller.
    try {
        AWrite(*User(), AFileName);
    } catch (const zx::Error& error) {
        ZXR().MError(QString::fromUtf8(error.what()));
    }
}

// Used in proposed file names: a category called A gives SUMenuA.zsu, and no category gives
// SUMenu.zsu.
QString TfrmZXSub1::SelectedCategoryName() const
{
    const TZXUserMenuCategory* category = SelectedCategory();
    return category != nullptr ? category->MenuCategoryName()->Text() : QString();
}

// The category list goes first, because the tree shows the menus of whichever category the list
// has selected.
void TfrmZXSub1::ReloadMenus()
{
    cboMenuCategory->ReloadItems();
    trvUserMenu->ZXLoadFromClass();
    sdgHeaderMenu->ZXLoadFromClass();
    cmbMyTopColCnt->ZXLoadFromClass();
    sdgMyTopMenuItemList->ZXLoadFromClass();
    RefreshSuddenChange();
}

// Asks for the project in a dialog, then for the file, and only then changes the user. Leaving at
// either step changes nothing.
void TfrmZXSub1::lnkXMLAddClick()
{
    TZXUser* user = User();
    if (user == nullptr)
        return;
    TZXShowParam param;
    param.ShowMode = smNoLoad;
    FRegistries->HandTo(param);
    // Confirming is not enough: both strings are read below, so a result with fewer than two is
    // treated like a cancel.
    if (zxrecords::ShowEditForm([] { return std::make_unique<TfrmZXSub12>(); }, user, param) != ui::mrOk
        || param.ParamStrings.size() < 2)
        return;
    const QString file = ChooseMenuSetFile(false, MenuSetFolder(), QString(), QStringLiteral("XMLから追加"));
    if (file.isEmpty())
        return;
    TZXUnyoGroupCtrl* groups = FRegistries->Groups();
    // When nothing was added the controls are not refreshed and the form is not marked as changed.
    if (!user->AddMenuSetFromXML(file, param.ParamStrings[0].toInt(), *groups, *user->UserMenuCategoryCtrl(),
                                 param.ParamStrings[1].toInt()))
        return;
    // The list has to be reloaded before its count is used, otherwise the last index would miss
    // the category just added.
    cboMenuCategory->ReloadItems();
    // The menus were added under the last category: the tree shows them.
    cboMenuCategory->GetComboBox()->setCurrentIndex(cboMenuCategory->GetComboBox()->count() - 1);
    trvUserMenu->ZXLoadFromClass();
    // The menus were changed in the object and not through a control, so the form has to be told
    // that there is something to save.
    ZXChange(lnkXMLAdd);
}

// The name is proposed from the selected category, while the file holds the menus of the user as a
// whole.
void TfrmZXSub1::lnkXMLSaveClick()
{
    SaveUserFile(ChooseMenuSetFile(true, MenuSetFolder(), QStringLiteral("SUMenu%1.zsu").arg(SelectedCategoryName())),
                 [this](const TZXUser& AUser, const QString& AFile) {
                     AUser.SaveMenuSetWithTaskKeys(AFile, *FRegistries->Groups());
                 });
}

void TfrmZXSub1::btnSaveMenuPartsClick()
{
    SaveUserFile(ChooseMenuSetFile(true, MenuSetFolder(), QStringLiteral("SU%1.zsu").arg(SelectedCategoryName())),
                 [this](const TZXUser& AUser, const QString& AFile) {
                     AUser.SaveUserPartsToFile(AFile, *FRegistries->Groups(), false, true, false, true, true);
                 });
}

void TfrmZXSub1::btnLoadMenuSetClick()
{
    TZXUser* user = User();
    const QString file = user != nullptr ? ChooseMenuSetFile(false, ModuleFolder(), QString()) : QString();
    // Without a user the file name is empty, so the first test ends the condition before the
    // pointer is used.
    if (file.isEmpty() || !user->LoadMenuSetFromFile(file, user->UserMenuCategoryCtrl()))
        return;
    ReloadMenus();
    // What was read replaces the user's menus: the save must write it.
    ZXChange(btnLoadMenuSet);
}

// Unlike the link that saves the menus, this one proposes the user's display name and starts in
// the module folder instead of the remembered one.
void TfrmZXSub1::btnSaveMenuSetClick()
{
    const QString name = User() != nullptr ? User()->DisplayName()->Text() : QString();
    SaveUserFile(ChooseMenuSetFile(true, ModuleFolder(), QStringLiteral("SUMenu%1.zsu").arg(name)),
                 [](const TZXUser& AUser, const QString& AFile) { AUser.SaveMenuSetToFile(AFile); });
}

void TfrmZXSub1::btnSaveDefaultClick()
{
    SaveUserFile(ChooseMenuSetFile(true, ModuleFolder(), QStringLiteral("SUDefault.zsu")),
                 [this](const TZXUser& AUser, const QString& AFile) {
                     AUser.SaveTopSettingsToFile(AFile, *FRegistries->Groups());
                 });
}

void TfrmZXSub1::btnSaveAdminClick()
{
    SaveUserFile(ChooseMenuSetFile(true, ModuleFolder(), QStringLiteral("SUAdmin.zsu")),
                 [this](const TZXUser& AUser, const QString& AFile) {
                     AUser.SaveUserTemplateToFile(AFile, *FRegistries->Groups());
                 });
}

// Replaces the settings in the user object and rebuilds what the controls show. The database keeps
// the old ones until the form is saved.
void TfrmZXSub1::btnLoadUserClick()
{
    TZXUser* user = User();
    const QString file = user != nullptr ? ChooseMenuSetFile(false, ModuleFolder(), QString()) : QString();
    if (file.isEmpty())
        return;
    // Read aside first, so that a refused document leaves the user as it was.
    TZXUser read;
    // A refused file ends here, before the user or any control has been touched.
    if (!TZXUser::ReadUserFile(file, read))
        return;
    // The file may come from another user: this user stays the one the save writes,
    // with its own login, password and rights, never the file's.
    user->AssignFromFile(read);
    // Every list the controls showed was replaced: they are bound afresh.
    ZXInitListEdits();
    // The order matters: the controls must point at the new objects before LoadClass fills them,
    // and the menu lists are refreshed last, from the user as it now stands. BindUser also sets
    // the ID from the open key again.
    BindUser();
    LoadClass();
    ReloadMenus();
    ZXChange(btnLoadUser);
}
