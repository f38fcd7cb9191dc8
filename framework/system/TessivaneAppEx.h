#pragma once

// The host's menu object, as far as the framework core uses it: the signed-in user and
// the operation-group controller.
//
// The constructor creates the controller and starts the start-up thread, which loads it
// with the content of every group on a database connection of its own (the user
// interface goes on meanwhile on the host's connection). The thread owns the controller
// until the load ends and then hands it over, together with the outcome, through a
// one-shot channel; nothing is shared between the two threads before that. The first
// caller of UnyoGroupCtrl or WaitStartupLoad waits for the hand-over. All members are
// for the user-interface thread.

#include "framework/core/ZXClass.h"

#include <QString>

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace db {
class Database;
} // namespace db

class TZXUnyoGroupCtrl;
class TZXUser;

class TTessivaneAppEx : public TObject {
    ZX_CLASS(TTessivaneAppEx)
public:
    // Opens the start-up thread's own connection; called on that thread.
    using TConnectionOpener = std::function<std::unique_ptr<db::Database>()>;

    explicit TTessivaneAppEx(TConnectionOpener AOpenConnection);
    // Waits for the start-up thread.
    ~TTessivaneAppEx() override;

    // A connection opener for a second connection to the database of ADatabase (same
    // name and connection parameters).
    static TConnectionOpener SameDatabaseAs(const db::Database& ADatabase);

    TZXUser* User() const { return FUser.get(); }
    void SetUser(std::unique_ptr<TZXUser> AUser);

    // Waits for the start-up load. False when it failed; AErrorMsg then holds why.
    bool WaitStartupLoad(QString* AErrorMsg = nullptr);
    // The loaded controller, after waiting for the hand-over. A failed start-up load
    // raises zx::Error with its message.
    TZXUnyoGroupCtrl* UnyoGroupCtrl();

private:
    void TakeOver();

    std::unique_ptr<TZXUser> FUser;
    std::future<std::unique_ptr<TZXUnyoGroupCtrl>> FLoaded;
    std::thread FStartupThread;
    bool FHandedOver = false;
    std::unique_ptr<TZXUnyoGroupCtrl> FUnyoGroupCtrl;
    QString FStartupError;
};
