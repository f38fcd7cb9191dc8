// The operating-system (OS), folder and file (F), Oracle client (ORA), printer
// and product-program (ZX) routines of the routine object.

#include "framework/core/ZXRoutine.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/os/MachineInfo.h"
#include "platform/os/RegistryStore.h"
#include "platform/os/Shell.h"
#include "platform/os/TemporaryFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QUuid>

namespace {

const QString devicesKey = QStringLiteral("\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Devices");
const QString windowsKey = QStringLiteral("\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Windows\\");

bool isSet(const char* variable)
{
    return !qEnvironmentVariableIsEmpty(variable);
}

// The file of the folder with one of the names, ignoring letter case; the
// names are tried in order.
QString fileInFolder(const QString& folder, const QStringList& names)
{
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        for (const QString& file : files) {
            if (file.compare(name, Qt::CaseInsensitive) == 0)
                return QDir(folder).filePath(file);
        }
    }
    return {};
}

} // namespace

QString ORARegistryKey(TOracleVersion AOracleVersion)
{
    switch (AOracleVersion) {
    case ov9i:
        return QStringLiteral("SOFTWARE\\ORACLE\\HOME0");
    case ov10gXE:
        return QStringLiteral("SOFTWARE\\ORACLE\\KEY_XE");
    case ov10g:
        return QStringLiteral("SOFTWARE\\ORACLE\\KEY_OraDb10g_home1");
    case ov11g:
        return QStringLiteral("SOFTWARE\\ORACLE\\KEY_OraDb11g_home1");
    }
    return {};
}


QString TZXRoutine::OSGetLoginUserName() const
{
    return os::MachineInfo::loginUserName();
}

QString TZXRoutine::OSGetComputerName() const
{
    return os::MachineInfo::computerName();
}

QString TZXRoutine::OSGetIPAddress() const
{
    return os::MachineInfo::ipAddress();
}

QString TZXRoutine::OSGetNTDomainName() const
{
    return os::MachineInfo::domainName();
}

QString TZXRoutine::OSGetDesktopDir() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString TZXRoutine::OSGetEnv(const QString& AName) const
{
    return qEnvironmentVariable(AName.toLocal8Bit().constData());
}

bool TZXRoutine::OSIsConsoleSession() const
{
    const QString session = qEnvironmentVariable("SESSIONNAME");
    if (!session.isEmpty())
        return session.compare(QLatin1StringView("Console"), Qt::CaseInsensitive) == 0;
    return !isSet("SSH_CONNECTION") && !isSet("SSH_CLIENT") && !isSet("SSH_TTY");
}

void TZXRoutine::OSGetWindowsVersion(int& AMajorVersion, int& AMinorVersion, int& APlatformId) const
{
    AMajorVersion = 10;
    AMinorVersion = 0;
    APlatformId = 2;
}

bool TZXRoutine::OSIsAfterWindowsVista() const
{
    int major = 0;
    int minor = 0;
    int platform = 0;
    OSGetWindowsVersion(major, minor, platform);
    return major > 5;
}

QString TZXRoutine::OSReadStringRegHKCS(const QString& AKey, const QString& AName) const
{
    return os::RegistryStore().text(os::RegistryRoot::CurrentUser, AKey, AName);
}

bool TZXRoutine::OSWriteStringRegHKCS(const QString& AKey, const QString& AName, const QString& AValue,
                                      bool ACanCreate) const
{
    return os::RegistryStore().setText(os::RegistryRoot::CurrentUser, AKey, AName, AValue,
                                       ACanCreate ? os::RegistryStore::KeyCreation::CreateMissingKey
                                                  : os::RegistryStore::KeyCreation::RequireExistingKey);
}

bool TZXRoutine::OSSetDefaultPrinter() const
{
    // The store's "Device" value is the default-printer setting the system swaps
    // while it prints; without one the desktop's default printer stands.
    os::RegistryStore store;
    QString printer = store.text(os::RegistryRoot::CurrentUser, windowsKey, QStringLiteral("Device"))
                          .section(QLatin1Char(','), 0, 0);
    if (printer.isEmpty())
        printer = QPrinterInfo::defaultPrinterName();
    if (printer.isEmpty())
        return false;
    const QString entry = store.text(os::RegistryRoot::CurrentUser, devicesKey, printer);
    if (entry.isEmpty())
        return false;
    return store.setText(os::RegistryRoot::CurrentUser, windowsKey, QStringLiteral("Device"),
                         printer + QLatin1Char(',') + entry);
}

QString TZXRoutine::OSGetGUID() const
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

QString TZXRoutine::OSGetModulePathName() const
{
    if (!FModulePathName.isEmpty())
        return FModulePathName;
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

QString TZXRoutine::OSGetModuleName() const
{
    const QString name = QFileInfo(OSGetModulePathName()).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.left(dot);
}

QString TZXRoutine::OSGetLinkeName(const QString& AShortCutFileName) const
{
    const QFileInfo link(AShortCutFileName);
    if (!link.isSymLink())
        return {};
    const QString target = link.canonicalFilePath();
    return target.isEmpty() ? link.symLinkTarget() : target;
}

QString TZXRoutine::OSGetTempDir() const
{
    return FAdjustDirectoryPath(os::temporaryFolder());
}

QString TZXRoutine::FAdjustDirectoryPath(const QString& ADir) const
{
    if (ADir.isEmpty() || ADir.endsWith(QLatin1Char('/')))
        return ADir;
    return ADir + QLatin1Char('/');
}

TDateTime TZXRoutine::FGetFileUpdateTime(const QString& AFilePath) const
{
    QFile file(AFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return rtl::fromQDateTime(QFileInfo(file).lastModified());
}

qint64 TZXRoutine::FGetFileSize(const QString& AFileName) const
{
    const QFileInfo name(AFileName);
    const QString pattern = name.fileName();
    if (pattern.isEmpty())
        return 0;
    const QFileInfoList matches =
        QDir(name.absolutePath())
            .entryInfoList({pattern}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    return matches.isEmpty() ? 0 : matches.first().size();
}

bool TZXRoutine::FDeleteDir(const QString& ADirName) const
{
    QString path = ADirName;
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.isEmpty() || QFileInfo(path).isRoot())
        return false;
    const QFileInfo folder(path);
    if (folder.isSymLink())
        return QFile::remove(path); // the link goes, never what it points to
    if (!folder.isDir())
        return false;
    return QDir(path).removeRecursively();
}

QString TZXRoutine::ORAGetHomePath(TOracleVersion AOracleVersion) const
{
    return FAdjustDirectoryPath(
        os::RegistryStore().text(os::RegistryRoot::LocalMachine, ORARegistryKey(AOracleVersion), QStringLiteral("ORACLE_HOME")));
}

QString TZXRoutine::ORAGetBinPath(TOracleVersion AOracleVersion) const
{
    return ORAGetHomePath(AOracleVersion) + QStringLiteral("bin/");
}

QString TZXRoutine::ORAGetExportFileName(TOracleVersion AOracleVersion) const
{
    return ORAGetBinPath(AOracleVersion) + QStringLiteral("exp");
}

TDateTime TZXRoutine::ORAGetSystemDate(db::Query& AQuery) const
{
    TDateTime result = -1;
    try {
        AQuery.close();
        AQuery.setSql(QStringLiteral("select sysdate from dual "));
        AQuery.open();
        result = AQuery.eof() ? rtl::now() : AQuery.field(QStringLiteral("SYSDATE")).asDateTime();
    } catch (const db::DatabaseError&) {
        result = -1;
    }
    AQuery.close();
    return result;
}

bool TZXRoutine::FSelectDirectory(QWidget* AForm, const QString& ADefaultDirectory, QString& ANewDirectory) const
{
    QFileDialog dialog(AForm, QStringLiteral("フォルダの選択"), ADefaultDirectory);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    ANewDirectory = dialog.selectedFiles().constFirst();
    return true;
}

bool TZXRoutine::ZXRunRemoteSupport() const
{
    QString installRoot;
    if (!fIniInfoget(QStringLiteral("Install"), QStringLiteral("InstallRoot"), installRoot))
        return false;
    const QString folder = FAdjustDirectoryPath(installRoot);
    const QString program = fileInFolder(folder, {QStringLiteral("ZXRemo.exe"), QStringLiteral("ZXRemo")});
    if (program.isEmpty())
        return false;
    return os::Shell::startDetached(program, {}, folder);
}
