/*
 * Loads the operation types, operation groups and users on a background thread and hands them to
 * the user-interface thread through a promise and its future. Callers arrive through
 * WaitStartupLoad, StartupLoaded or a controller accessor, and all of these go through TakeOver,
 * which collects the outcome once and records it in FLoadSucceeded, FControllers and
 * FStartupError. Access checks, the quick view and the old-style menu lookup work beside this on
 * the object's own members; a refused access check also waits for the load, because its warning
 * names the menu path.
 */
#include "framework/system/TessivaneAppEx.h"

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/ZXMenuItemOld.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUpdateCtrl.h"
#include "framework/system/ZXUser.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include "platform/ui/Form.h"

#include <QHash>

ZX_REGISTER_CLASS(TTessivaneAppEx, TObject)

TTessivaneAppEx::TStartupControllers::TStartupControllers() = default;
// The special members are defaulted here because the header only forward-declares the controllers,
// and unique_ptr needs their complete types to delete them.
TTessivaneAppEx::TStartupControllers::TStartupControllers(TStartupControllers&&) noexcept = default;
TTessivaneAppEx::TStartupControllers&
TTessivaneAppEx::TStartupControllers::operator=(TStartupControllers&&) noexcept = default;
TTessivaneAppEx::TStartupControllers::~TStartupControllers() = default;

namespace {

const QString kNoConnection = QStringLiteral("起動時の読み込みに使う接続がありません。");

// Raises the step's failure with the message the statement builder left.
void check(bool loaded, const QString& what, const QString& error)
{
    if (!loaded)
        throw zx::Error(what + QStringLiteral("\r\n") + error);
}

// The start-up load, run on the start-up thread with objects that only it touches.
TTessivaneAppEx::TStartupControllers loadOnOwnConnection(TTessivaneAppEx::TStartupControllers controllers,
                                                         const TTessivaneAppEx::TConnectionOpener& open)
{
    if (!open)
        throw zx::Error(kNoConnection);
    // Declared before the query and the statement builder that use it, so it is destroyed after
    // them, also when a step throws.
    const std::unique_ptr<db::Database> database = open();
    if (database == nullptr)
        throw zx::Error(kNoConnection);
    db::Query query(*database);
    TZXSQL sql;
    sql.SetDataBase(database.get());
    const TZXUnyoSource source{&sql, &query, true};
    QString error;

    controllers.UnyoTypeCtrl->LoadAllDetail()->SetValue(true);
    // check takes error by reference, so it sees the text LoadFrom wrote whatever order the
    // arguments are evaluated in; by value, it could be copied while still empty.
    check(controllers.UnyoTypeCtrl->LoadFrom(source, &error), QStringLiteral("運用種別を読み込めませんでした。"), error);

    controllers.UnyoGroupCtrl->LoadAllDetail()->SetValue(true);
    check(controllers.UnyoGroupCtrl->LoadFrom(source, &error), QStringLiteral("運用グループを読み込めませんでした。"),
          error);

    check(controllers.UserCtrl->LoadFrom(source, &error), QStringLiteral("ユーザーを読み込めませんでした。"), error);
    sql.Fin();
    return controllers;
}

} // namespace

TTessivaneAppEx::TTessivaneAppEx()
    : TTessivaneAppEx(nullptr, true)
{
}

TTessivaneAppEx::TTessivaneAppEx(TConnectionOpener AOpenConnection, bool AStartupSkip)
    : FSystemCtrl(std::make_unique<TZXSystemCtrl>())
    , FSecurityCtrl(std::make_unique<TZXSecurityCtrl>())
    , FUpdateCtrl(std::make_unique<TZXUpdateCtrl>())
    , FOpenKey(std::make_unique<TZXOpenKey>())
    , FMenuItemList_Old(TZXList::CreateZXList(nullptr, TZXDataClass::Of<TZXMenuItem_Old>()))
    , FStartupSkip(AStartupSkip)
{
    TStartupControllers controllers;
    controllers.UnyoTypeCtrl = std::make_unique<TZXUnyoTypeCtrl>();
    controllers.UnyoGroupCtrl = std::make_unique<TZXUnyoGroupCtrl>();
    controllers.UserCtrl = std::make_unique<TZXUserCtrl>();
    if (FStartupSkip) {
        // Nothing is loaded in the background: the controllers are there at once, empty.
        FControllers = std::move(controllers);
        // Makes TakeOver return at once; FLoadedFuture has no shared state on this path and must
        // not be waited on.
        FHandedOver = true;
        FLoadSucceeded = true;
        return;
    }
    std::promise<TStartupControllers> loaded;
    FLoadedFuture = loaded.get_future();
    // The lambda captures no this, so the thread cannot touch the menu object. It is mutable
    // because the controllers are moved out of the capture.
    FStartupThread = std::thread([controllers = std::move(controllers), open = std::move(AOpenConnection),
                                  loaded = std::move(loaded)]() mutable {
        try {
            // The load has returned, and its local connection is gone, before set_value makes the
            // future ready.
            loaded.set_value(loadOnOwnConnection(std::move(controllers), open));
        } catch (...) {
            // An exception leaving the thread function would terminate the process; stored here,
            // it is rethrown by get() in TakeOver.
            loaded.set_exception(std::current_exception());
        }
    });
}

TTessivaneAppEx::~TTessivaneAppEx()
{
    // Destroying a joinable thread would terminate the process. Without a start-up thread, or
    // after TakeOver has joined it, there is nothing to wait for.
    if (FStartupThread.joinable())
        FStartupThread.join();
}

TTessivaneAppEx::TConnectionOpener TTessivaneAppEx::SameDatabaseAs(const db::Database& ADatabase)
{
    // Name and parameters are copied, so the opener can run on another thread and outlive
    // ADatabase.
    return [name = ADatabase.name(), parameters = ADatabase.parameters()] {
        return std::make_unique<db::Database>(name, parameters);
    };
}

TZXMenuItem_Old* TTessivaneAppEx::FindMenuItem_Old(const QString& AFileName) const
{
    for (int index = 0; index < FMenuItemList_Old->Count(); ++index) {
        auto* item = static_cast<TZXMenuItem_Old*>(FMenuItemList_Old->Items(index));
        if (item->IsModuleFile(AFileName))
            return item;
    }
    return nullptr;
}

void TTessivaneAppEx::SetUser(std::unique_ptr<TZXUser> AUser)
{
    // The previous user is destroyed here, so pointers obtained earlier from User() become
    // invalid.
    FUser = std::move(AUser);
}

bool TTessivaneAppEx::CheckAccessRight(int AOperationKind, int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID)
{
    if (FUser != nullptr && FUser->AccessGroup()->IsAccessRight(AOperationKind, AUnyoGroupID, AUnyoProjectID, AUnyoGyomuID))
        return true;
    static const QHash<int, QString> rightNames{
        {okAccess, QStringLiteral("アクセス")}, {okAdd, QStringLiteral("新規追加")},
        {okChange, QStringLiteral("変更")},     {okDelete, QStringLiteral("削除")},
        {okPrint, QStringLiteral("印刷")},      {okPreview, QStringLiteral("印刷プレビュー")},
    };
    QString path;
    try {
        if (const TZXUnyoGroupCtrl* groups = UnyoGroupCtrl())
            path = groups->GetUnyoPathName(AUnyoGroupID, AUnyoProjectID, AUnyoGyomuID, QStringLiteral("->"));
    } catch (const zx::Error&) {
        path.clear(); // the operation groups did not load: the warning goes without the path
    }
    // A kind missing from rightNames gives an empty name: okChange shows 「変更」, an unlisted kind
    // shows 「」.
    ZXR().MWarning(QStringLiteral("下記業務への「") + rightNames.value(AOperationKind)
                   + QStringLiteral("」は許可されていません\r\n\r\n") + path);
    return false;
}

void TTessivaneAppEx::CloseQuickView()
{
    QWidget* quickView = FQuickViewForm.data();
    if (quickView == nullptr || !quickView->isVisible())
        return;
    // Compares the active form's class name, not its identity with quickView.
    if (ZXR().IsClassType(ui::activeForm(), u"TfrmRiyosyaQuickView2"))
        return;
    quickView->close();
}

void TTessivaneAppEx::TakeOver()
{
    if (FHandedOver)
        return;
    // Set before get(), which may be called only once on a future; after a failed load, later
    // calls return here and find the recorded error.
    FHandedOver = true;
    try {
        FControllers = FLoadedFuture.get();
        FLoadSucceeded = true;
    } catch (const zx::Error& error) {
        FStartupError = error.message();
    } catch (const std::exception& error) {
        FStartupError = QString::fromLocal8Bit(error.what());
    }
    if (FStartupThread.joinable())
        FStartupThread.join();
}

bool TTessivaneAppEx::WaitStartupLoad(QString* AErrorMsg)
{
    TakeOver();
    // After a successful load this clears the caller's string, since FStartupError stays empty.
    if (AErrorMsg != nullptr)
        *AErrorMsg = FStartupError;
    return FLoadSucceeded;
}

bool TTessivaneAppEx::StartupLoaded()
{
    QString error;
    if (WaitStartupLoad(&error))
        return true;
    ZXR().MError(error);
    return false;
}

const TTessivaneAppEx::TStartupControllers& TTessivaneAppEx::Loaded()
{
    TakeOver();
    // A failed load raises the same error on every call, so the accessors never return the null
    // pointers left in FControllers.
    if (!FLoadSucceeded)
        throw zx::Error(FStartupError);
    return FControllers;
}

TZXUnyoTypeCtrl* TTessivaneAppEx::UnyoTypeCtrl()
{
    // The pointer is borrowed: FControllers keeps ownership, so it must not be deleted or used
    // after the menu object is gone.
    return Loaded().UnyoTypeCtrl.get();
}

TZXUnyoGroupCtrl* TTessivaneAppEx::UnyoGroupCtrl()
{
    return Loaded().UnyoGroupCtrl.get();
}

TZXUserCtrl* TTessivaneAppEx::UserCtrl()
{
    return Loaded().UserCtrl.get();
}
