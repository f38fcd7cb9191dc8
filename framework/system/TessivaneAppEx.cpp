#include "framework/system/TessivaneAppEx.h"

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/ZXUser.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TTessivaneAppEx, TObject)

namespace {

// The start-up load, run on the start-up thread with objects that only it touches.
std::unique_ptr<TZXUnyoGroupCtrl> loadOnOwnConnection(std::unique_ptr<TZXUnyoGroupCtrl> ctrl,
                                                      const TTessivaneAppEx::TConnectionOpener& open)
{
    if (!open)
        throw zx::Error(QStringLiteral("運用グループを読み込む接続がありません。"));
    const std::unique_ptr<db::Database> database = open();
    if (database == nullptr)
        throw zx::Error(QStringLiteral("運用グループを読み込む接続がありません。"));
    db::Query query(*database);
    TZXSQL sql;
    sql.SetDataBase(database.get());
    ctrl->LoadAllDetail()->SetValue(true);
    QString error;
    if (!ctrl->LoadFrom(TZXUnyoSource{&sql, &query, true}, &error))
        throw zx::Error(QStringLiteral("運用グループを読み込めませんでした。\r\n") + error);
    sql.Fin();
    return ctrl;
}

} // namespace

TTessivaneAppEx::TTessivaneAppEx(TConnectionOpener AOpenConnection)
{
    auto ctrl = std::make_unique<TZXUnyoGroupCtrl>();
    std::promise<std::unique_ptr<TZXUnyoGroupCtrl>> loaded;
    FLoaded = loaded.get_future();
    FStartupThread = std::thread(
        [ctrl = std::move(ctrl), open = std::move(AOpenConnection), loaded = std::move(loaded)]() mutable {
            try {
                loaded.set_value(loadOnOwnConnection(std::move(ctrl), open));
            } catch (...) {
                loaded.set_exception(std::current_exception());
            }
        });
}

TTessivaneAppEx::~TTessivaneAppEx()
{
    if (FStartupThread.joinable())
        FStartupThread.join();
}

TTessivaneAppEx::TConnectionOpener TTessivaneAppEx::SameDatabaseAs(const db::Database& ADatabase)
{
    return [name = ADatabase.name(), parameters = ADatabase.parameters()] {
        return std::make_unique<db::Database>(name, parameters);
    };
}

void TTessivaneAppEx::SetUser(std::unique_ptr<TZXUser> AUser)
{
    FUser = std::move(AUser);
}

void TTessivaneAppEx::TakeOver()
{
    if (FHandedOver)
        return;
    FHandedOver = true;
    try {
        FUnyoGroupCtrl = FLoaded.get();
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
    if (AErrorMsg != nullptr)
        *AErrorMsg = FStartupError;
    return FUnyoGroupCtrl != nullptr;
}

TZXUnyoGroupCtrl* TTessivaneAppEx::UnyoGroupCtrl()
{
    TakeOver();
    if (FUnyoGroupCtrl == nullptr)
        throw zx::Error(FStartupError);
    return FUnyoGroupCtrl.get();
}
