#pragma once

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "updater/AdminConnection.h"

#include <QString>

#include <memory>

// The update program's context: its two database connections with their
// queries, the installation folder, and the settings helpers around them.
namespace updater {

// The update program's connection class.
class TDataBaseEx : public db::Database {
public:
    using db::Database::Database;
};

struct TDBConnectInfo {
    QString stLOGIN_USERNAME;
    QString stLOGIN_PASSWORD;
    QString stBDE_DATABASENAME;
    QString stORA_TNSNAME;
};

class TFuncParam {
public:
    // Builds the connections "MAIN" and "SUB" (closed) with the installation's
    // administrative login, six queries on "MAIN" and two on "SUB".
    TFuncParam();
    ~TFuncParam();
    TFuncParam(const TFuncParam&) = delete;
    TFuncParam& operator=(const TFuncParam&) = delete;

    // The debug log: created when missing, one line appended per call.
    const QString& DebugLogFile() const { return FDebugLogFile; }
    void SetDebugLogFile(const QString& Value) { FDebugLogFile = Value; }
    void DebugLogWrite(const QString& S) const;

    // The spreadsheet automation class: [Excel] ClassName of the settings file
    // (written back when missing) names the class an automation server would
    // be started by; no such server exists on this system, so the answer is
    // always "Excel.Application" and nothing is cached.
    QString GetExcelApplicationName();
    QString ExcelApplicationName() { return GetExcelApplicationName(); }

    // ADefault, unless ConnectType is "2" and the registry value BDEAliasName
    // under SOFTWARE\Tessivane\OraClient is not empty.
    QString GetBDEAliasName(const QString& ADefault) const;

    // Points "MAIN" at the database the net service name stands for (only
    // while it is closed; an open connection is closed first).
    void SetDatabaseName(const QString& ANetServiceName);
    // Points "MAIN" at the database the parameters describe, shown by the
    // name (the same rules as SetDatabaseName).
    void SetDatabase(const QString& AName, const db::ConnectionParameters& AParameters);
    const QString& DatabaseName() const { return FDatabaseName; }

    // Rolls back open transactions and closes the queries of both connections.
    void ZXCloseDB();
    // The connections have no session to switch: both do nothing.
    void StartSession() {}
    void endSession() {}

    // The login both connections use; the password is never logged or shown.
    const admin::AdminLogin& Login() const { return FLogin; }

    // Context texts of the shared framework; this program sets only stInstallRoot.
    QString stRiyosyaID;
    QString stRiyosyaName;
    int inSyokuinCD = 0;
    QString stSyokuinName;
    int inKikanCD = 0;
    QString stKikanName;
    QString stInstallRoot;
    QString stTessivaneHome;
    TDBConnectInfo reDBConnectInfo;

    std::unique_ptr<TDataBaseEx> clDatabase;   // "MAIN"
    std::unique_ptr<db::Query> clQuery1;
    std::unique_ptr<db::Query> clQuery2;
    std::unique_ptr<db::Query> clQuery3;
    std::unique_ptr<db::Query> clQuery4;
    std::unique_ptr<db::Query> clQuery5;
    std::unique_ptr<db::Query> clQuery6;
    std::unique_ptr<TDataBaseEx> clDatabase2;  // "SUB"
    std::unique_ptr<db::Query> clQuery1_ForSession2;
    std::unique_ptr<db::Query> clQuery2_ForSession2;

private:
    QString FDebugLogFile;
    QString FDatabaseName;
    admin::AdminLogin FLogin;
};

} // namespace updater
