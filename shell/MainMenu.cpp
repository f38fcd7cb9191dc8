#include "shell/MainMenu.h"

#include "shell/HostContext.h"
#include "shell/Login.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/FuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXHandOff.h"
#include "framework/system/ZXProgramStartSupport.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserMenu.h"

#include "platform/ui/MessageService.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace host {

namespace {

const QString kCaption = QStringLiteral("メインメニュー");
constexpr int kItemRole = Qt::UserRole + 1;
const QString kEntryPoint = QStringLiteral("TessivaneApRun");
constexpr int kNoSystem = 0;
// The most columns a MyTop page has.
constexpr int kMyTopColumns = 3;

template <class T>
const T* itemAt(const TZXList& AList, int AIndex)
{
    return static_cast<const T*>(AList.Items(AIndex));
}

} // namespace

TfrmHostMenu::TfrmHostMenu(HostContext& AHost, QWidget* AParent)
    : ui::Form(AParent)
    , FHost(AHost)
{
    setObjectName(QStringLiteral("frmHostMenu"));
    setCaption(QStringLiteral("Tessivane - メインメニュー"));
    FIdleHook = FHost.application().installMessageHook([this](QObject*, QEvent* AEvent) {
        FHost.context().IdleTimerInput(*AEvent);
        return false;
    });

    lblLogin = new QLabel(this);
    lblLogin->setObjectName(QStringLiteral("lblLogin"));
    lblDatabase = new QLabel(this);
    lblDatabase->setObjectName(QStringLiteral("lblDatabase"));
    lblDatabase->setTextInteractionFlags(Qt::TextSelectableByMouse);

    grpHeader = new QGroupBox(QStringLiteral("ヘッダメニュー"), this);
    grpHeader->setObjectName(QStringLiteral("grpHeader"));
    FHeaderRow = new QHBoxLayout(grpHeader);

    tvMenu = new QTreeWidget(this);
    tvMenu->setObjectName(QStringLiteral("tvMenu"));
    tvMenu->setHeaderLabel(QStringLiteral("業務メニュー"));
    tvMenu->setMinimumSize(320, 300);

    grpMyTop = new QGroupBox(QStringLiteral("Ｍｙトップ"), this);
    grpMyTop->setObjectName(QStringLiteral("grpMyTop"));
    FMyTopGrid = new QGridLayout(grpMyTop);
    FMyTopGrid->setAlignment(Qt::AlignTop);

    btnRun = new QPushButton(QStringLiteral("起動"), this);
    btnRun->setObjectName(QStringLiteral("btnRun"));
    btnClose = new QPushButton(QStringLiteral("終了"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto* top = new QVBoxLayout;
    top->addWidget(lblLogin);
    top->addWidget(lblDatabase);
    auto* work = new QHBoxLayout;
    work->addWidget(tvMenu, 1);
    work->addWidget(grpMyTop, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnRun);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grpHeader);
    layout->addLayout(work, 1);
    layout->addLayout(buttons);
    resize(760, 520);

    setKeyPreview(true);
    connect(btnRun, &QPushButton::clicked, this, [this] { RunSelected(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(ui::mrOk); });
    connect(tvMenu, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int) { RunSelected(); });
    ShowUser();
}

TfrmHostMenu::~TfrmHostMenu() = default;

QPushButton* TfrmHostMenu::ItemButton(const TZXUserMenuItem& AItem, QWidget* AParent)
{
    auto* button = new QPushButton(AItem.MenuItemName()->Text(), AParent);
    connect(button, &QPushButton::clicked, this, [this, &AItem] { RunItem(AItem); });
    return button;
}

void TfrmHostMenu::ShowUser()
{
    const TZXUser* user = FHost.menu().User();
    FTreeItems.clear();
    tvMenu->clear();
    for (QLayout* area : {static_cast<QLayout*>(FHeaderRow), static_cast<QLayout*>(FMyTopGrid)})
        while (QLayoutItem* entry = area->takeAt(0)) {
            // A button may be the one whose click is being handled.
            if (QWidget* widget = entry->widget()) {
                widget->hide();
                widget->deleteLater();
            }
            delete entry;
        }
    if (user == nullptr)
        return;

    lblLogin->setText(QStringLiteral("ログイン中: %1（%2）").arg(user->DisplayName()->Text(), user->UserName()->Text()));
    lblDatabase->setText(QStringLiteral("データベース: %1").arg(FHost.databaseDisplayName()));

    // Header items in their order.
    const TZXList& header = *user->HeaderMenuItemList();
    for (int i = 0; i < header.Count(); ++i) {
        QPushButton* button = ItemButton(*itemAt<TZXUserMenuItem>(header, i), grpHeader);
        button->setObjectName(QStringLiteral("btnHeader%1").arg(i + 1));
        FHeaderRow->addWidget(button);
    }
    FHeaderRow->addStretch();
    grpHeader->setVisible(header.Count() > 0);

    // The business menus under their categories; menus of no category last.
    std::map<int, QTreeWidgetItem*> categories;
    const TZXList& categoryList = *user->UserMenuCategoryCtrl()->MenuCategoryList();
    for (int i = 0; i < categoryList.Count(); ++i) {
        const auto* category = itemAt<TZXUserMenuCategory>(categoryList, i);
        auto* node = new QTreeWidgetItem(tvMenu, {category->MenuCategoryName()->Text()});
        categories[category->MenuCategoryID()->Number()] = node;
    }
    QTreeWidgetItem* uncategorised = nullptr;
    auto addTask = [this](QTreeWidgetItem* AParent, const TZXUserMenuItem& AItem) {
        auto* node = new QTreeWidgetItem(AParent, {AItem.MenuItemName()->Text()});
        node->setData(0, kItemRole, static_cast<int>(FTreeItems.size()));
        FTreeItems.push_back(&AItem);
        return node;
    };
    const TZXList& menus = *user->MenuList();
    for (int m = 0; m < menus.Count(); ++m) {
        const auto* menu = itemAt<TZXUserMenu>(menus, m);
        QTreeWidgetItem* parent = nullptr;
        if (auto found = categories.find(menu->MenuCategoryID()->Number());
            !menu->MenuCategoryID()->IsNull() && found != categories.end()) {
            parent = found->second;
        } else {
            if (uncategorised == nullptr)
                uncategorised = new QTreeWidgetItem(tvMenu, {QStringLiteral("（分類なし）")});
            parent = uncategorised;
        }
        auto* menuNode = new QTreeWidgetItem(parent, {menu->MenuName()->Text()});
        const TZXList& items = *menu->MenuItemList();
        for (int i = 0; i < items.Count(); ++i) {
            const auto* item = itemAt<TZXUserMenuItem>(items, i);
            if (item->MenuType()->Number() != mtFolder) {
                addTask(menuNode, *item);
                continue;
            }
            auto* folder = new QTreeWidgetItem(menuNode, {item->MenuItemName()->Text()});
            const TZXList& sub = *item->SubMenuItemList();
            for (int s = 0; s < sub.Count(); ++s)
                addTask(folder, *itemAt<TZXUserMenuItem>(sub, s));
        }
    }
    tvMenu->expandAll();

    // The MyTop page: its items in their columns.
    const int columns = user->MyTopColCnt()->IsNull() ? 0 : user->MyTopColCnt()->Number();
    const TZXList& myTop = *user->MyTopMenuItemList();
    std::vector<int> rows(static_cast<std::size_t>(qMax(columns, 0)), 0);
    for (int i = 0; i < myTop.Count(); ++i) {
        const auto* item = itemAt<TZXUserMyTopMenuItem>(myTop, i);
        const int column = item->Col()->IsNull() ? 0 : item->Col()->Number();
        if (column < 1 || column > columns)
            continue;
        QPushButton* button = ItemButton(*item, grpMyTop);
        button->setObjectName(QStringLiteral("btnMyTop%1").arg(i + 1));
        FMyTopGrid->addWidget(button, rows[static_cast<std::size_t>(column - 1)]++, column - 1);
    }
    // The page is divided into its columns, filled or not.
    for (int column = 0; column < qMax(kMyTopColumns, FMyTopGrid->columnCount()); ++column)
        FMyTopGrid->setColumnStretch(column, column < columns ? 1 : 0);
    grpMyTop->setVisible(columns > 0);
}

void TfrmHostMenu::RunSelected()
{
    const QTreeWidgetItem* node = tvMenu->currentItem();
    if (node == nullptr || !node->data(0, kItemRole).isValid())
        return;
    const int index = node->data(0, kItemRole).toInt();
    if (index >= 0 && static_cast<std::size_t>(index) < FTreeItems.size())
        RunItem(*FTreeItems[static_cast<std::size_t>(index)]);
}

bool TfrmHostMenu::RunItem(const TZXUserMenuItem& AItem)
{
    TTessivaneAppEx& menu = FHost.menu();
    TZXUserMenuItem item;
    item.Assign(&AItem);
    const QString name = item.MenuItemName()->Text();
    const int group = item.UnyoGroupID()->Number();
    const int project = item.UnyoProjectID()->Number();
    const int task = item.UnyoGyomuID()->Number();
    if (!menu.CheckAccessRight(5, group, project, task))
        return false;
    // A start-up load that failed is told with its reason; nothing is started.
    if (!menu.StartupLoaded())
        return false;
    if (!menu.FillProgramOf(item)) {
        ui::messageService().warning(kCaption, QStringLiteral("「%1」の業務はこのシステムに登録されていません。").arg(name));
        return false;
    }
    const QString path = zx::programstart::joinPath(TTessivaneAppEx::ModuleRootPath(),
                                                    item.V_ModuleFoulderName()->Text(), item.V_ModuleFileName()->Text());
    bool started = true;
    if (item.V_FormID()->IsNull()) {
        // The module works in the item's operation group and project: the key it is
        // started with is built from the context, and the menu's key names the item's
        // task. An organisation of the menu's key still chooses the project serving it.
        TFuncParam& context = FHost.context();
        context.inUnyoGroupID = group;
        context.inUnyoProjectID = project;
        menu.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(group);
        menu.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project);
        menu.ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(task);
        menu.ZXOpenKey()->ZXUnyoTypeID()->Assign(item.V_UnyoTypeID());
        menu.ZXOpenKey()->ZXProgramID()->Assign(item.V_ProgramID());
        TZXHandOffSource handOff;
        handOff.ModuleFolder = item.V_ModuleFoulderName()->Text();
        // The registry's programs name no system of the old menu: the started module
        // keeps the host's own system name and schema.
        started = menu.RunProgram(path, name, kNoSystem, kEntryPoint, handOff);
    } else {
        TZXOpenKey key;
        key.Assign(menu.ZXOpenKey());
        key.ZXUserID()->SetNumber(menu.User()->UserID()->Number());
        key.ZXUnyoGroupID()->SetNumber(group);
        key.ZXUnyoProjectID()->SetNumber(project);
        key.ZXUnyoGyomuID()->SetNumber(task);
        key.ZXUnyoTypeID()->Assign(item.V_UnyoTypeID());
        key.ZXProgramID()->Assign(item.V_ProgramID());
        started = menu.ExecModule(&key, path, item.V_FormID()->Number(),
                                  item.V_ParamNO()->IsNull() ? 0 : item.V_ParamNO()->Number())
            != 0;
    }
    if (!started) {
        ui::messageService().warning(kCaption, QStringLiteral("「%1」を起動できませんでした。").arg(name));
        return false;
    }
    // What the program changed of the user (its menus, its name) shows at once.
    const int userID = menu.User()->UserID()->Number();
    if (signIn(FHost, userID))
        ShowUser();
    return true;
}

bool TfrmHostMenu::doKeyDown(int key, Qt::KeyboardModifiers shift)
{
    if (shift == Qt::NoModifier && (key == Qt::Key_Return) && tvMenu->hasFocus()) {
        RunSelected();
        return true;
    }
    return false;
}

} // namespace host
