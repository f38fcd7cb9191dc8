#include "shell/Login.h"

#include "shell/HostContext.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/os/PasswordHash.h"

#include <memory>

namespace host {

namespace {

const QString kRefused = QStringLiteral("2");

// Rolls the unit of work back unless it was committed.
class Transaction {
public:
    explicit Transaction(db::Database& ADatabase)
        : FDatabase(ADatabase)
    {
        FDatabase.startTransaction();
    }
    ~Transaction()
    {
        if (FDatabase.inTransaction())
            FDatabase.rollback();
    }
    void commit() { FDatabase.commit(); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    db::Database& FDatabase;
};

// Whether a user other than AUserID can log in: one not refused, with a password.
bool anotherAccountCanLogIn(db::Database& ADatabase, int AUserID)
{
    db::Query query(ADatabase);
    query.setSql(QStringLiteral("select パスワード, ログイン拒否 from GROUPWARE.SUユーザー where ユーザーID <> :ユーザーID"));
    query.parameter(QStringLiteral("ユーザーID")).setInteger(AUserID);
    query.open();
    for (; !query.eof(); query.next()) {
        if (query.field(QStringLiteral("ログイン拒否")).asText() != kRefused
            && !query.field(QStringLiteral("パスワード")).asText().isEmpty())
            return true;
    }
    return false;
}

} // namespace

LoginResult checkLogin(db::Database& ADatabase, const QString& AUserName, const QString& APassword)
{
    return checkLogin(ADatabase, AUserName, APassword, os::PasswordWork());
}

LoginResult checkLogin(db::Database& ADatabase, const QString& AUserName, const QString& APassword,
                       const os::PasswordWork& AWork)
{
    LoginResult result;
    if (AUserName.isEmpty())
        return result;
    Transaction transaction(ADatabase);
    db::Query query(ADatabase);
    query.setSql(QStringLiteral("select ユーザーID, パスワード, ログイン拒否 from GROUPWARE.SUユーザー "
                                "where ユーザー名 = :ユーザー名"));
    query.parameter(QStringLiteral("ユーザー名")).setText(AUserName);
    query.open();
    if (query.eof()) {
        // As long as for a name that exists.
        AWork.hash(APassword);
        return result;
    }
    const int userID = static_cast<int>(query.field(QStringLiteral("ユーザーID")).asInteger());
    const QString stored = query.field(QStringLiteral("パスワード")).asText();
    const bool refused = query.field(QStringLiteral("ログイン拒否")).asText() == kRefused;
    query.next();
    const bool ambiguous = !query.eof();
    query.close();

    if (ambiguous || !os::isPasswordHash(stored)) {
        // The hash is spent here too; a plain value that matches is replaced by it.
        const QString hashed = AWork.hash(APassword);
        if (ambiguous)
            return result;
        if (stored.isEmpty()) {
            if (!APassword.isEmpty() || refused || userID != kSeededAdministratorID
                || anotherAccountCanLogIn(ADatabase, userID))
                return result;
            result.outcome = LoginOutcome::PasswordToSet;
            result.userID = userID;
            return result;
        }
        // An older plain value is taken once, in place of its hash, only when it is a
        // password at all: one of blanks alone would let blanks log in.
        if (stored.trimmed().isEmpty() || !os::matchesStoredPassword(stored, APassword))
            return result;
        db::Query update(ADatabase);
        update.setSql(QStringLiteral("update GROUPWARE.SUユーザー set パスワード = :パスワード "
                                     "where ユーザーID = :ユーザーID"));
        update.parameter(QStringLiteral("パスワード")).setText(hashed);
        update.parameter(QStringLiteral("ユーザーID")).setInteger(userID);
        update.execute();
    } else if (!AWork.verify(stored, APassword)) {
        return result;
    }
    transaction.commit();
    result.outcome = refused ? LoginOutcome::Refused : LoginOutcome::Accepted;
    result.userID = refused ? 0 : userID;
    return result;
}

void setPassword(db::Database& ADatabase, int AUserID, const QString& APassword)
{
    const QString hashed = os::hashPassword(APassword);
    Transaction transaction(ADatabase);
    db::Query update(ADatabase);
    update.setSql(QStringLiteral("update GROUPWARE.SUユーザー set パスワード = :パスワード where ユーザーID = :ユーザーID"));
    update.parameter(QStringLiteral("パスワード")).setText(hashed);
    update.parameter(QStringLiteral("ユーザーID")).setInteger(AUserID);
    update.execute();
    transaction.commit();
}

QString refusalText(LoginOutcome AOutcome)
{
    switch (AOutcome) {
    case LoginOutcome::WrongPair:
        return QStringLiteral("ユーザーIDまたはパスワードが違います。");
    case LoginOutcome::Refused:
        return QStringLiteral("このユーザーはログインを拒否されています。\nシステム管理者にお問い合わせください。");
    case LoginOutcome::Accepted:
    case LoginOutcome::PasswordToSet:
        break;
    }
    return QString();
}

bool signIn(HostContext& AHost, int AUserID)
{
    TTessivaneAppEx& menu = AHost.menu();
    auto user = std::make_unique<TZXUser>();
    user->UserID()->SetNumber(AUserID);
    if (!user->LoadFromDB())
        return false;
    TFuncParam& context = AHost.context();
    const TZXSyokuinID& staff = *user->SyokuinID();
    context.inSyokuinCD = staff.IsNull() ? 0 : staff.Number();
    context.stSyokuinName = staff.IsNull() ? QString() : staff.SyokuinName();
    menu.SetUser(std::move(user));
    // The installation's server information, which the menu object's system control
    // carries: the recipient-business lock level and the workstation settings the
    // modules act on. Without it the menu still opens.
    menu.SystemCtrl()->ServerInfo()->LoadFromDB();
    // The settings of who logged in; the modules read them from the context, and their
    // load starts the idle count. Without them the menu still opens.
    AHost.loadSettings();
    // The masters every module names and lists organisations with; without them the
    // menu still opens.
    AHost.loadMasters();
    return true;
}

} // namespace host
