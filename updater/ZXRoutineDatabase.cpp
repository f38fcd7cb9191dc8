// The database, Oracle installation, installation and version, network and
// byte families of the update program's routine object.

#include "updater/ZXRoutine.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/os/RegistryStore.h"
#include "updater/Routine.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace updater {

namespace {

const QString CrLf = QStringLiteral("\r\n");
constexpr os::RegistryRoot LocalMachine = os::RegistryRoot::LocalMachine;

QString productKey(const QString& subKey = {})
{
    const QString key = QString::fromLatin1(ProductKey);
    return subKey.isEmpty() ? key : key + QLatin1Char('\\') + subKey;
}

// The messages of every entry of a database error, each trimmed, joined by CR LF.
QString errorText(const db::DatabaseError& error)
{
    const auto* engine = dynamic_cast<const db::EngineError*>(&error);
    if (engine == nullptr)
        return error.message().trimmed();
    QStringList messages;
    for (const db::ErrorEntry& entry : engine->entries())
        messages << entry.message.trimmed();
    return messages.join(CrLf).trimmed();
}

// Runs a query of one text and gives the first row's field, or nothing.
std::optional<db::Field> firstRowField(db::Query& query, const QString& sql, const QString& field)
{
    query.close();
    query.setSql(sql);
    query.open();
    if (query.eof())
        return std::nullopt;
    return query.field(field);
}

QString padded(int number, int width)
{
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

} // namespace

// ---- database --------------------------------------------------------------------------

bool TZXRoutine::DBOpenSQL(db::Query& DataSet)
{
    try {
        DataSet.open();
        return true;
    } catch (const db::DatabaseError& error) {
        MError(QStringLiteral("データベースエラーです。") + CrLf + CrLf + QStringLiteral("「") + errorText(error)
               + QStringLiteral("」"));
        return false;
    }
}

bool TZXRoutine::DBOpenSQL2(db::Query& DataSet) const
{
    try {
        DataSet.open();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TZXRoutine::DBExecSQL2(db::Query& DataSet, QString& ASQL, QString& AErrorMsg) const
{
    ASQL.clear();
    AErrorMsg.clear();
    for (const QString& line : DataSet.sqlLines())
        ASQL += line + CrLf;
    ASQL = ASQL.trimmed();
    try {
        DataSet.execute();
        return true;
    } catch (const db::DatabaseError& error) {
        const auto* engine = dynamic_cast<const db::EngineError*>(&error);
        if (engine != nullptr && engine->nativeCode() == db::oracle_code::NameAlreadyUsed)
            return true;
        AErrorMsg = errorText(error);
        return false;
    }
}

bool TZXRoutine::DBExecSQL(db::Query& DataSet) const
{
    QString sql;
    QString errorMessage;
    return DBExecSQL2(DataSet, sql, errorMessage);
}

// ---- Oracle installations ----------------------------------------------------------------

QString TZXRoutine::ORAGetBasePath(TOracleVersion AOracleVersion) const
{
    return FAdjustDirectoryPath(
        os::RegistryStore().text(LocalMachine, ORARegistryKey(AOracleVersion), QStringLiteral("ORACLE_BASE")));
}

bool TZXRoutine::ORAIsInstalled(TOracleVersion AOracleVersion) const
{
    return !ORAGetHomePath(AOracleVersion).isEmpty();
}

QString TZXRoutine::ORAGetImportFileName(TOracleVersion AOracleVersion) const
{
    return ORAGetBinPath(AOracleVersion) + QStringLiteral("imp");
}

QString TZXRoutine::ORAGetExportFileName2() const
{
    const QString home = ZXGetHomeDir();
    return (home.isEmpty() ? QString() : ::TZXRoutine::FAdjustDirectoryPath(home)) + QStringLiteral("DB/Client/BIN/exp");
}

QString TZXRoutine::ORAVersionText(int AOracleVersion) const
{
    switch (AOracleVersion) {
    case ov9i:
        return QStringLiteral("Oracle9i");
    case ov10gXE:
        return QStringLiteral("Oracle10g Express Edtion");
    case ov10g:
        return QStringLiteral("Oracle10g");
    case ov11g:
        return QStringLiteral("Oracle11g");
    default:
        return QStringLiteral("（対象外）");
    }
}

bool TZXRoutine::ORAGetAutoStart(TOracleVersion AOracleVersion, const QString& ASID) const
{
    const os::RegistryStore store;
    const QString key = ORARegistryKey(AOracleVersion);
    if (!store.keyExists(LocalMachine, key))
        return true;
    return store.text(LocalMachine, key, QStringLiteral("ORA_") + ASID + QStringLiteral("_AUTOSTART"))
               .compare(QLatin1String("TRUE"), Qt::CaseInsensitive)
           == 0;
}

void TZXRoutine::ORASetAutoStart(TOracleVersion AOracleVersion, const QString& ASID, bool AAutoStart) const
{
    os::RegistryStore store;
    store.setText(LocalMachine, ORARegistryKey(AOracleVersion), QStringLiteral("ORA_") + ASID + QStringLiteral("_AUTOSTART"),
                  AAutoStart ? QStringLiteral("TRUE") : QStringLiteral("FALSE"),
                  os::RegistryStore::KeyCreation::RequireExistingKey);
}

QString TZXRoutine::ORAGetHostName(db::Query& AQuery) const
{
    try {
        const std::optional<db::Field> host =
            firstRowField(AQuery, QStringLiteral("select host_name from sys.V_$INSTANCE"), QStringLiteral("host_name"));
        const QString name = host ? host->asText() : QString();
        AQuery.close();
        return name;
    } catch (const db::DatabaseError&) {
        AQuery.close();
        return {};
    }
}

QString TZXRoutine::ORAGetDBNameList() const
{
    return {};
}

bool TZXRoutine::ORAExistOracleSID(const QString&) const
{
    return true;
}

QString TZXRoutine::ORASetZXUserStrings(db::Query& AQuery, QStringList* AStrgins)
{
    AQuery.close();
    AQuery.setSql(QStringLiteral("select A.USERNAME from SYS.ALL_USERS A, SYS.DBA_USERS D"
                                 " where A.USERNAME = D.USERNAME and D.DEFAULT_TABLESPACE like '%\\_DT' escape '\\'"
                                 " order by A.USERNAME"));
    if (DBOpenSQL(AQuery)) {
        for (; !AQuery.eof(); AQuery.next()) {
            if (AStrgins != nullptr)
                *AStrgins << AQuery.field(QStringLiteral("USERNAME")).asText();
        }
    }
    AQuery.close();
    return {};
}

// ---- the installation and its versions ------------------------------------------------------

QString TZXRoutine::ZXGetHomeDir() const
{
    return os::RegistryStore().text(LocalMachine, productKey(), QStringLiteral("TESSIVANE_HOME"));
}

QString TZXRoutine::ZXGetConnectType()
{
    const os::RegistryStore store;
    if (!store.keyExists(LocalMachine, productKey()))
        return QStringLiteral("1");
    return store.text(LocalMachine, productKey(), QStringLiteral("ConnectType"));
}

bool TZXRoutine::ZXIsInstalledClientUpd() const
{
    const QString path =
        os::RegistryStore().text(LocalMachine, productKey(QStringLiteral("ZXClientUpd")), QStringLiteral("FilePath"));
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool TZXRoutine::ZXExistsOldSystem() const
{
    return os::RegistryStore().valueExists(LocalMachine, productKey(), QStringLiteral("BDEInstalled"));
}

int TZXRoutine::ZXGetCurBuildNumber(db::Query& AQuery) const
{
    try {
        const std::optional<db::Field> build = firstRowField(
            AQuery, QStringLiteral("select BUILDNUMBER from BASIC.ＺＸリリース情報"), QStringLiteral("BUILDNUMBER"));
        // A row without a build number tells no build, as no row does.
        const int number = build && !build->isNull() ? int(build->asInteger()) : -1;
        AQuery.close();
        return number;
    } catch (const db::DatabaseError&) {
        AQuery.close();
        return -1;
    }
}

QString TZXRoutine::ZXGetCopyRight(db::Query& AQuery) const
{
    try {
        const std::optional<db::Field> text = firstRowField(
            AQuery, QStringLiteral("select COPYRIGHT from BASIC.ＺＸリリース情報"), QStringLiteral("COPYRIGHT"));
        const QString copyright = text ? text->asText() : QString();
        AQuery.close();
        return copyright;
    } catch (const db::DatabaseError&) {
        AQuery.close();
        return {};
    }
}

QString TZXRoutine::ZXGetServerGUID(db::Query& AQuery) const
{
    try {
        const std::optional<db::Field> guid =
            firstRowField(AQuery, QStringLiteral("select 自サーバーGUID from GROUPWARE.SCサーバー情報"),
                          QStringLiteral("自サーバーGUID"));
        const QString text = guid ? guid->asText() : QString();
        AQuery.close();
        return text;
    } catch (const db::DatabaseError&) {
        AQuery.close();
        return {};
    }
}

QString TZXRoutine::ZXClientRunMode(db::Query& AQuery, QString& AServerMsg) const
{
    AServerMsg.clear();
    try {
        AQuery.close();
        AQuery.setSql(QStringLiteral("select CLIENT起動モード, サーバーメッセージ from BASIC.ＺＸサーバー設定"));
        AQuery.open();
        QString mode = QStringLiteral("1");
        if (!AQuery.eof()) {
            mode = AQuery.field(QStringLiteral("CLIENT起動モード")).asText();
            AServerMsg = AQuery.field(QStringLiteral("サーバーメッセージ")).asText();
        }
        AQuery.close();
        return mode;
    } catch (const db::DatabaseError&) {
        AQuery.close();
        AServerMsg.clear();
        return QStringLiteral("1");
    }
}

bool TZXRoutine::ZXVersionCheck(db::Query& AQuery) const
{
    try {
        AQuery.close();
        AQuery.setSql(QStringLiteral("select V.SYSTEM_CD, V.SYSTEM_SEQNO, S.SCHEMANAME, MAX(V.SEQNO) SEQNO\n"
                                     "from BASIC.ＺＸバージョン履歴 V, BASIC.ＺＸシステム情報 S\n"
                                     "where V.SYSTEM_CD = S.SYSTEM_CD and V.SYSTEM_SEQNO = S.SYSTEM_SEQNO\n"
                                     "group by V.SYSTEM_CD, V.SYSTEM_SEQNO, S.SCHEMANAME"));
        AQuery.open();
        const os::RegistryStore store;
        bool differs = false;
        for (; !AQuery.eof() && !differs; AQuery.next()) {
            const QString key = productKey(QStringLiteral("Systems\\") + AQuery.field(QStringLiteral("SCHEMANAME")).asText().toUpper());
            if (!store.keyExists(LocalMachine, key)) {
                differs = true;
                break;
            }
            const int installed = store.text(LocalMachine, key, QStringLiteral("AppVersion")).trimmed().toInt();
            differs = installed != int(AQuery.field(QStringLiteral("SEQNO")).asInteger());
        }
        AQuery.close();
        return differs;
    } catch (const db::DatabaseError&) {
        AQuery.close();
        return false;
    }
}

bool TZXRoutine::ZXGetLastVersionInfo(db::Query& AQuery, int& AVersionNumber, int& AVersionSubNumber,
                                      int& ABuildNumber, int& ABuildSubNumber, QString& AVersionText,
                                      QString& AVersionKey) const
{
    AVersionNumber = AVersionSubNumber = ABuildNumber = ABuildSubNumber = 0;
    AVersionText.clear();
    AVersionKey.clear();
    try {
        AQuery.close();
        AQuery.setSql(QStringLiteral("select VERSION_NUMBER, VERSION_SUB_NUMBER, BUILD_NUMBER, BUILD_SUB_NUMBER"
                                     " from TESSIVANE.V_VERSION_INFO"));
        AQuery.open();
        if (!AQuery.eof()) {
            AVersionNumber = int(AQuery.field(QStringLiteral("VERSION_NUMBER")).asInteger());
            AVersionSubNumber = int(AQuery.field(QStringLiteral("VERSION_SUB_NUMBER")).asInteger());
            ABuildNumber = int(AQuery.field(QStringLiteral("BUILD_NUMBER")).asInteger());
            ABuildSubNumber = int(AQuery.field(QStringLiteral("BUILD_SUB_NUMBER")).asInteger());
            AVersionText = QStringLiteral("ver%1.%2 B%3").arg(AVersionNumber).arg(AVersionSubNumber).arg(ABuildNumber);
            if (ABuildSubNumber > 0)
                AVersionText += QStringLiteral("#%1").arg(ABuildSubNumber);
            AVersionKey = QStringLiteral("ZX") + padded(AVersionNumber, 2) + QLatin1Char('-') + padded(AVersionSubNumber, 2)
                          + QStringLiteral("-B") + padded(ABuildNumber, 3) + QLatin1Char('-') + padded(ABuildSubNumber, 2);
        }
        AQuery.close();
        return true;
    } catch (const std::exception&) {
        AQuery.close();
        return false;
    }
}

QString TZXRoutine::ZXGetVersionKeyList(db::Query& AQuery) const
{
    QStringList keys;
    try {
        AQuery.close();
        AQuery.setSql(QStringLiteral("select VERSION_NUMBER, VERSION_SUB_NUMBER, BUILD_NUMBER, BUILD_SUB_NUMBER,"
                                     " RELEASE_TYPE, PATCH_NUMBER from TESSIVANE.UPDATE_INFO"
                                     " order by BUILD_NUMBER desc, RELEASE_TYPE desc, BUILD_SUB_NUMBER desc,"
                                     " PATCH_NUMBER desc"));
        AQuery.open();
        for (; !AQuery.eof(); AQuery.next()) {
            QString key = QStringLiteral("ZX") + padded(int(AQuery.field(QStringLiteral("VERSION_NUMBER")).asInteger()), 2)
                          + QLatin1Char('-')
                          + padded(int(AQuery.field(QStringLiteral("VERSION_SUB_NUMBER")).asInteger()), 2)
                          + QStringLiteral("-B") + padded(int(AQuery.field(QStringLiteral("BUILD_NUMBER")).asInteger()), 3)
                          + QLatin1Char('-')
                          + padded(int(AQuery.field(QStringLiteral("BUILD_SUB_NUMBER")).asInteger()), 2);
            if (AQuery.field(QStringLiteral("RELEASE_TYPE")).asInteger() == 2)
                key += QStringLiteral("-P") + padded(int(AQuery.field(QStringLiteral("PATCH_NUMBER")).asInteger()), 3);
            keys << key;
        }
    } catch (const std::exception&) {
        // The list ends at the error.
    }
    AQuery.close();
    return keys.join(CrLf);
}

bool TZXRoutine::ZXCheckAppUpdated(db::Query& AQuery, const QString& AServerNO) const
{
    const QString lastUpdate = os::RegistryStore().text(LocalMachine, productKey(QStringLiteral("ZXServers\\") + AServerNO),
                                                        QStringLiteral("LastUpdateTime"));
    if (lastUpdate.isEmpty())
        return true;
    try {
        AQuery.close();
        AQuery.setSql(QStringLiteral("select count(*) cnt from TESSIVANE.UPDATE_FILE where UPDATETIME_CHECK > :LastUpdateTime"));
        AQuery.parameter(QStringLiteral("LastUpdateTime")).setText(lastUpdate);
        AQuery.open();
        const bool updated = AQuery.field(QStringLiteral("cnt")).asInteger() > 0;
        AQuery.close();
        return updated;
    } catch (const std::exception&) {
        AQuery.close();
        return false;
    }
}

// ---- network and bytes --------------------------------------------------------------------

bool TZXRoutine::NWIsUsedPortNumber(int APortNumber) const
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    table.readLine();  // the heading
    while (!table.atEnd()) {
        const QStringList fields = QString::fromLatin1(table.readLine()).simplified().split(QLatin1Char(' '));
        // "sl local_address rem_address st ...": the local address ends with ":PORT" in
        // hexadecimal; state 0A is listening.
        if (fields.size() < 4 || fields.at(3) != QLatin1String("0A"))
            continue;
        bool ok = false;
        const int port = fields.at(1).section(QLatin1Char(':'), 1, 1).toInt(&ok, 16);
        if (ok && port == APortNumber)
            return true;
    }
    return false;
}

QString TZXRoutine::NWGetRemoteIPAddress() const
{
    QString client = OSGetEnv(QStringLiteral("SSH_CLIENT"));
    if (client.isEmpty())
        client = OSGetEnv(QStringLiteral("SSH_CONNECTION"));
    const QStringList bytes = client.section(QLatin1Char(' '), 0, 0).split(QLatin1Char('.'));
    if (bytes.size() != 4)
        return {};
    QStringList address;
    for (const QString& part : bytes) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value < 0 || value > 255)
            return {};
        address << QString::number(value);
    }
    return address.join(QLatin1Char('.'));
}

QString TZXRoutine::UEncryptHashSHA256(const QString& AInput) const
{
    return QString::fromLatin1(QCryptographicHash::hash(AInput.toUtf8(), QCryptographicHash::Sha256).toHex());
}

void TZXRoutine::UXorBytesStream(QByteArray& AStream, quint8 AByte) const
{
    for (char& byte : AStream)
        byte = char(quint8(byte) ^ AByte);
}

} // namespace updater
