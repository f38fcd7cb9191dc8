#pragma once

#include "platform/db/ConnectionParameters.h"
#include "updater/ZXTreeNodeA.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <stdexcept>

// Where the installation lives and how its database is reached: the
// installation folder from the settings file, the alias from the alias file or
// the product's registry key, and the net service name of the alias from the
// database engine's binary configuration file, which installations carry.
namespace updater {

// The configuration file named in the registry cannot be read.
class TConfigFileError : public std::runtime_error {
public:
    explicit TConfigFileError(const QString& message);
    QString message() const { return QString::fromStdString(what()); }
};

// Registry keys and values the reader uses (under HKEY_LOCAL_MACHINE).
inline constexpr const char* BDEKey = "software\\Borland\\Database Engine\\";
inline constexpr const char* BDEConfigFileValue = "CONFIGFILE01";
inline constexpr const char* OraClientKey = "SOFTWARE\\Tessivane\\OraClient";
inline constexpr const char* OraClientAliasValue = "BDEAliasName";
// The alias used when nothing else names one.
inline constexpr const char* DefaultAliasName = "OraConnect";

// The reader of the configuration file. The file is a sequence of records,
// read from the first byte to the last; texts are CP932 and end at their
// terminator:
//
//   folder start  03 00 00 00  name  00 01 00        a folder in the current one
//   entry         03 00 01 00  name  00 04 00  value  00
//   folder end    02 00                             back to the parent folder
//
// It becomes a tree: a folder is a node with its folders and entries as
// children; an entry is a node named by the entry with one child, its value.
class TBDECtrl : public TZXTreeCtrl {
    ZX_CLASS(TBDECtrl)
public:
    explicit TBDECtrl(TObject* AOwner = nullptr);
    ~TBDECtrl() override;

    const QString& InstallRoot() const { return FInstallRoot; }
    const QString& BDEAliasName() const { return FBDEAliasName; }
    void SetBDEAliasName(const QString& Value) { FBDEAliasName = Value; }
    const QString& DatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const QString& Value) { FDatabaseName = Value; }

    // Reads the configuration file and finds the installation folder, the
    // alias and its net service name; given arguments are taken as they are.
    // Throws TConfigFileError when the file cannot be read; nothing else is
    // found then.
    void Initialize(const QString& AInstallRoot, const QString& ABDEAliasName);
    // In place of Initialize on an installation without a configuration file:
    // the installation folder as Initialize finds it, the alias
    // ConfiguredDatabaseAlias and the given name of the configured database.
    void InitializeForConfiguredDatabase(const QString& ADatabaseName);
    // True when the registry names a configuration file (readable or not).
    static bool IsConfigFileRegistered();
    // The net service name of the alias: the value of
    // DATABASES\<alias>\DB OPEN\SERVER NAME; empty when there is none.
    QString GetDatabaseName(const QString& ABDEAliasName) const;

    // Reads the file named by the registry into the tree. False when it is
    // empty. Damaged data ends the reading; the tree read so far stays.
    // Throws TConfigFileError when the file cannot be read.
    bool Load();
    // True when the last Load stopped at damaged data before the end.
    bool LoadStoppedEarly() const { return FStoppedEarly; }

    // True when the file holds exactly these bytes at the position.
    bool CheckBytes(qsizetype AFrPos, QByteArrayView ABytes) const;
    // The text from the position to the first terminator, decoded from CP932;
    // the reading position moves just after the terminator. Nothing when the
    // terminator does not follow.
    std::optional<QString> GetItemName(qsizetype AFrPos, QByteArrayView AEndBytes);
    // True when ABytes1 equals the first bytes of ABytes2 (an empty ABytes1
    // matches).
    static bool IsMatchBytes(QByteArrayView ABytes1, QByteArrayView ABytes2);

private:
    void ParseRecords();
    // The given folder, or the settings' installation folder (written back
    // with the installation home when missing), with a trailing separator.
    static QString FindInstallRoot(const QString& AInstallRoot);

    QString FInstallRoot;
    QString FBDEAliasName;
    QString FDatabaseName;
    QByteArray FMemoryStream;
    qsizetype FPosition = 0;
    bool FStoppedEarly = false;
};

// What the connection label shows in place of an alias when the connection
// is the installation's configured database.
inline constexpr const char* ConfiguredDatabaseAlias = "ZXsystem.ini [Database]";

// An installation made without the old database engine registers no
// configuration file: its maintenance programs work on the installation's
// configured database (db::installationDatabase), as every other program of
// the installation does. Nothing when a configuration file is registered.
// Raises db::DatabaseError when the settings name no usable database.
std::optional<db::ConnectionParameters> ConfiguredDatabaseOfNewInstallation();

// The database an alias stands for: the installation's configured database
// when no configuration file is registered; otherwise the alias's net service
// name from the configuration file, looked up as admin::databaseFor does, or
// the alias itself when the file cannot be read or does not know the alias.
db::ConnectionParameters DatabaseOfAlias(const QString& AAlias);

} // namespace updater
