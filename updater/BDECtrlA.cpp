/*
 * Loads a binary configuration file into a tree and finds in it the server name behind an alias.
 * Initialize runs the full chain in a fixed order: file, installation folder, environment, alias,
 * server name. While parsing, FPosition is the shared cursor: GetItemName advances it, CheckBytes
 * only looks. DatabaseOfAlias uses the same reader for a single lookup and does not touch the file
 * when none is registered.
 */
#include "updater/BDECtrlA.h"

#include "platform/db/InstallationDatabase.h"
#include "platform/os/InstallationHome.h"
#include "platform/os/RegistryStore.h"
#include "platform/rtl/ShiftJis.h"
#include "updater/AdminConnection.h"
#include "updater/Routine.h"

#include <QFile>
#include <QFileInfo>

namespace updater {

ZX_REGISTER_CLASS(TBDECtrl, TZXTreeCtrl)

namespace {

// The explicit lengths keep the zero bytes. Without them each array would end at its first zero:
// FolderStart and EntryStart would be the same single byte, and EntryValueEnd would be empty.
const QByteArray FolderStart("\x03\x00\x00\x00", 4);
const QByteArray FolderNameEnd("\x00\x01\x00", 3);
const QByteArray EntryStart("\x03\x00\x01\x00", 4);
const QByteArray EntryNameEnd("\x00\x04\x00", 3);
const QByteArray EntryValueEnd("\x00", 1);
const QByteArray FolderEnd("\x02\x00", 2);

QString registryText(const char* key, const char* name)
{
    return os::RegistryStore().text(os::RegistryRoot::LocalMachine, QString::fromLatin1(key),
                                    QString::fromLatin1(name));
}

} // namespace

TConfigFileError::TConfigFileError(const QString& message) : std::runtime_error(message.toStdString()) {}

TBDECtrl::TBDECtrl(TObject* AOwner) : TZXTreeCtrl(AOwner)
{
    SetRootNode(std::make_unique<TZXTreeNode>(this));
}

TBDECtrl::~TBDECtrl() = default;

bool TBDECtrl::IsMatchBytes(QByteArrayView ABytes1, QByteArrayView ABytes2)
{
    // The size test must come first, because first() requires that many bytes. A marker cut off by
    // the end of the file is thus a mismatch, not a read past the end.
    return ABytes1.size() <= ABytes2.size() && ABytes2.first(ABytes1.size()) == ABytes1;
}

bool TBDECtrl::CheckBytes(qsizetype AFrPos, QByteArrayView ABytes) const
{
    // A position equal to the size is allowed; the view is then empty and matches only an empty
    // ABytes.
    if (AFrPos < 0 || AFrPos > FMemoryStream.size())
        return false;
    return IsMatchBytes(ABytes, QByteArrayView(FMemoryStream).sliced(AFrPos));
}

std::optional<QString> TBDECtrl::GetItemName(qsizetype AFrPos, QByteArrayView AEndBytes)
{
    if (AFrPos < 0 || AFrPos > FMemoryStream.size())
        return std::nullopt;
    const qsizetype end = FMemoryStream.indexOf(AEndBytes, AFrPos);
    if (end < 0)
        return std::nullopt;
    // Moves only once the terminator is found; on failure the cursor stays put. A 5-byte text at
    // 10 with a 3-byte terminator leaves it at 18.
    FPosition = end + AEndBytes.size();
    return rtl::fromCp932(QByteArrayView(FMemoryStream).sliced(AFrPos, end - AFrPos));
}

bool TBDECtrl::Load()
{
    const QString path = registryText(BDEKey, BDEConfigFileValue);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw TConfigFileError(
            QStringLiteral("データベースエンジンの設定ファイルを開けませんでした。\r\n%1")
                .arg(path.isEmpty() ? QStringLiteral("（設定ファイルが登録されていません）") : path));
    FMemoryStream = file.readAll();
    // Clears what an earlier Load built. When the file cannot be opened this is not reached, and
    // the earlier tree remains.
    RootNode()->TreeNodes()->Clear();
    FPosition = 0;
    FStoppedEarly = false;
    if (FMemoryStream.isEmpty())
        return false;
    ParseRecords();
    return true;
}

void TBDECtrl::ParseRecords()
{
    TZXTreeNode* current = RootNode();
    // Holds the folders around the current one, outermost first, so its size is the nesting depth.
    std::vector<TZXTreeNode*> parents;
    while (FPosition < FMemoryStream.size()) {
        if (CheckBytes(FPosition, FolderStart)) {
            const std::optional<QString> name = GetItemName(FPosition + FolderStart.size(), FolderNameEnd);
            if (!name)
                break;
            parents.push_back(current);
            current = current->AddChildNode(*name);
        } else if (CheckBytes(FPosition, EntryStart)) {
            const std::optional<QString> name = GetItemName(FPosition + EntryStart.size(), EntryNameEnd);
            if (!name)
                break;
            // GetItemName has just left FPosition behind the name's terminator, which is where the
            // value begins.
            const std::optional<QString> value = GetItemName(FPosition, EntryValueEnd);
            if (!value)
                break;
            current->AddChildNode(*name)->AddChildNode(*value);
        } else if (CheckBytes(FPosition, FolderEnd)) {
            // A folder end with no folder open is damage. Leaving without moving the cursor lets
            // the test after the loop notice it.
            if (parents.empty())
                break;
            FPosition += FolderEnd.size();
            current = parents.back();
            parents.pop_back();
        } else {
            break;
        }
    }
    // Only unread bytes count as stopping early; folders still open at the end of the file do not.
    FStoppedEarly = FPosition < FMemoryStream.size();
}

void TBDECtrl::Initialize(const QString& AInstallRoot, const QString& ABDEAliasName)
{
    Load();

    // Needed before the steps below, which append to it directly. A given AInstallRoot is used
    // unchanged, so it must already end with a separator.
    FInstallRoot = FindInstallRoot(AInstallRoot);

    const bool ownClient = ZXGetConnectType() == QLatin1String("2");
    if (ownClient) {
        // The installation brings its own database client: this process finds
        // it first.
        OSAddEnv(QStringLiteral("PATH"), FInstallRoot + QStringLiteral("OraClient/BIN"));
        OSSetEnv(QStringLiteral("TNS_ADMIN"), FInstallRoot + QStringLiteral("OraClient/NETWORK/ADMIN"));
        OSSetEnv(QStringLiteral("NLS_LANG"), QStringLiteral("JAPANESE_JAPAN.JA16SJIS"));
    }

    QString alias = ABDEAliasName;
    // The first source with a non-empty alias wins: the argument, the alias file if enabled, the
    // registry if the installation has its own client, then DefaultAliasName.
    if (alias.isEmpty()) {
        const QString aliasFile = FInstallRoot + QStringLiteral("ZXasp.inf");
        if (QFileInfo::exists(aliasFile)
            && OSIniRead(aliasFile, QStringLiteral("ASP"), QStringLiteral("Enabled"), QStringLiteral("2"))
                   == QLatin1String("2"))
            alias = OSIniRead(aliasFile, QStringLiteral("ASP"), QStringLiteral("AliasName"), QString());
    }
    if (alias.isEmpty() && ownClient)
        alias = registryText(OraClientKey, OraClientAliasValue);
    if (alias.isEmpty())
        alias = QString::fromLatin1(DefaultAliasName);

    FBDEAliasName = alias;
    // Looks in the tree that Load filled above; an alias the tree does not know gives an empty
    // name.
    FDatabaseName = GetDatabaseName(alias);
}

QString TBDECtrl::FindInstallRoot(const QString& AInstallRoot)
{
    return !AInstallRoot.isEmpty() ? AInstallRoot
                                   : FAdjustDirectoryPath(ZXIniRead(QStringLiteral("Install"),
                                                                    QStringLiteral("InstallRoot"), os::installationHome()));
}

void TBDECtrl::InitializeForConfiguredDatabase(const QString& ADatabaseName)
{
    // The empty argument makes FindInstallRoot take the folder from the settings. Load is not
    // called, so the tree is left as it is.
    FInstallRoot = FindInstallRoot(QString());
    FBDEAliasName = QString::fromUtf8(ConfiguredDatabaseAlias);
    FDatabaseName = ADatabaseName;
}

bool TBDECtrl::IsConfigFileRegistered()
{
    return !registryText(BDEKey, BDEConfigFileValue).trimmed().isEmpty();
}

QString TBDECtrl::GetDatabaseName(const QString& ABDEAliasName) const
{
    const TZXTreeNode* entry =
        FindTreeNode(QStringLiteral("DATABASES\\") + ABDEAliasName + QStringLiteral("\\DB OPEN\\SERVER NAME"));
    // A missing entry and an entry without a value end alike, as an empty name; the test also
    // guards the access to child 0.
    if (entry == nullptr || entry->TreeNodes()->Count() == 0)
        return QString();
    return entry->ChildNode(0)->Text()->Text();
}

std::optional<db::ConnectionParameters> ConfiguredDatabaseOfNewInstallation()
{
    if (TBDECtrl::IsConfigFileRegistered())
        return std::nullopt;
    return db::installationDatabase();
}

db::ConnectionParameters DatabaseOfAlias(const QString& AAlias)
{
    // Comes first because Load throws when no configuration file is registered.
    if (std::optional<db::ConnectionParameters> configured = ConfiguredDatabaseOfNewInstallation())
        return *std::move(configured);
    QString netServiceName;
    try {
        // A temporary reader with Load alone, not Initialize, leaves the environment variables of
        // the process as they are.
        TBDECtrl reader;
        reader.Load();
        netServiceName = reader.GetDatabaseName(AAlias);
    } catch (const TConfigFileError&) {
        // No configuration: the alias names the database itself.
    }
    return admin::databaseFor(netServiceName.isEmpty() ? AAlias : netServiceName);
}

} // namespace updater
