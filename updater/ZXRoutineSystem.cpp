// The operating-system, registry and file families of the update program's
// routine object: what this generation adds to the framework's.

#include "updater/ZXRoutine.h"

#include "platform/os/ContainedPath.h"
#include "platform/os/InstallationHome.h"
#include "platform/os/RegistryStore.h"
#include "platform/os/TemporaryFiles.h"
#include "platform/rtl/Strings.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSysInfo>

#include <cmath>
#include <stdexcept>

namespace updater {

namespace {

constexpr os::RegistryRoot LocalMachine = os::RegistryRoot::LocalMachine;

QString serviceKey(const QString& serviceName)
{
    return QStringLiteral("SYSTEM\\CurrentControlSet\\Services\\") + serviceName;
}

const QString LogOnProgramsKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString WindowsVersionKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");

} // namespace

// ---- operating system ----------------------------------------------------------------

QString TZXRoutine::OSGetWindowsDir() const
{
    return os::installationHome();
}

QString TZXRoutine::OSGetSystemDir() const
{
    return QStringLiteral("/usr/lib");
}

QString TZXRoutine::OSGetProgramDataDir() const
{
    return os::installationHome() + QLatin1Char('/');
}

QString TZXRoutine::OSGetTempFileName(const QString& ATempPath, const QString& APrefix) const
{
    return os::createUniqueFile(ATempPath, APrefix.left(3), QStringLiteral(".tmp"));
}

void TZXRoutine::OSSetEnv(const QString& AName, const QString& AValue) const
{
    qputenv(AName.toLocal8Bit().constData(), AValue.toLocal8Bit());
}

void TZXRoutine::OSAddEnv(const QString& AName, const QString& AValue) const
{
    const QString old = OSGetEnv(AName);
    OSSetEnv(AName, old.trimmed().isEmpty() ? AValue : AValue + QDir::listSeparator() + old);
}

void TZXRoutine::OSGetWinVerInfo(QString& ABuildLabEx, QString& AProductName) const
{
    const os::RegistryStore store;
    if (!store.keyExists(LocalMachine, WindowsVersionKey))
        return;
    ABuildLabEx = store.text(LocalMachine, WindowsVersionKey, QStringLiteral("BuildLabEx"));
    AProductName = store.text(LocalMachine, WindowsVersionKey, QStringLiteral("ProductName"));
}

quint16 TZXRoutine::OSGetProcessorArchitecture() const
{
    const QString architecture = QSysInfo::currentCpuArchitecture();
    if (architecture == QLatin1String("x86_64"))
        return 9;
    if (architecture == QLatin1String("i386"))
        return 0;
    if (architecture == QLatin1String("arm64"))
        return 12;
    if (architecture == QLatin1String("arm"))
        return 5;
    if (architecture == QLatin1String("ia64"))
        return 6;
    return 0xFFFF;
}

QString TZXRoutine::OSGetExtensionMimeType(const QString& AFileName) const
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(AFileName, QMimeDatabase::MatchExtension);
    return type.isDefault() ? QString() : type.name();
}

QString TZXRoutine::OSGetComputerInfo(const QString&, const QString&) const
{
    return {};
}

bool TZXRoutine::OSReboot() const
{
    return false;
}

QString TZXRoutine::OSLogOff(bool) const
{
    return NotAvailableText;
}

// ---- services and log-on programs ------------------------------------------------------

TOSServiceStatus TZXRoutine::OSGetServiceStatus(const QString&) const
{
    return osNone;
}

bool TZXRoutine::OSStopService(const QString&, bool DispMsg)
{
    if (DispMsg)
        MError(QStringLiteral("SCManagerを起動できませんでした。\r\n") + NotAvailableText);
    return false;
}

bool TZXRoutine::OSStartService(const QString&, bool DispMsg, bool)
{
    if (DispMsg)
        MError(QStringLiteral("SCManagerを起動できませんでした。\r\n") + NotAvailableText);
    return false;
}

bool TZXRoutine::OSInstallService(const QString&, const QString&, const QString&, const QString&) const
{
    return false;
}

bool TZXRoutine::OSUninstallService(const QString&) const
{
    return false;
}

TOSServiceStartup TZXRoutine::OSGetServiceStartup(const QString& AServiceName) const
{
    const std::optional<qint64> start =
        os::RegistryStore().integer(LocalMachine, serviceKey(AServiceName), QStringLiteral("Start"));
    switch (start.value_or(0)) {
    case 2:
        return ssAutoStart;
    case 3:
        return ssManualStart;
    case 4:
        return ssInvalid;
    default:
        return ssUninstall;
    }
}

void TZXRoutine::OSSetServiceStartup(const QString& AServiceName, TOSServiceStartup AServiceStartup) const
{
    const qint64 start = AServiceStartup == ssAutoStart     ? 2
                         : AServiceStartup == ssManualStart ? 3
                         : AServiceStartup == ssInvalid     ? 4
                                                            : 0;
    if (start != 0)
        os::RegistryStore().setInteger(LocalMachine, serviceKey(AServiceName), QStringLiteral("Start"), start);
}

bool TZXRoutine::OSExistServiceStartup(const QString& AName) const
{
    return os::RegistryStore().valueExists(LocalMachine, LogOnProgramsKey, AName);
}

void TZXRoutine::OSCreateServiceStartup(const QString& AName, const QString& AValue) const
{
    os::RegistryStore().setText(LocalMachine, LogOnProgramsKey, AName, AValue);
}

void TZXRoutine::OSDeleteServiceStartup(const QString& AName) const
{
    os::RegistryStore().deleteValue(LocalMachine, LogOnProgramsKey, AName);
}

void TZXRoutine::OSCreateShortCut(TFolderLocation, const QString&, const QString&, const QString&,
                                  const QString&) const
{
    throw std::runtime_error(NotAvailableText.toStdString());
}

bool TZXRoutine::OSResistFirewall(const QString&, const QString&, int) const
{
    return false;
}

// ---- registry values ------------------------------------------------------------------------

bool TZXRoutine::OSExistKeyRegHKLM(const QString& AKey) const
{
    return os::RegistryStore().keyExists(LocalMachine, AKey);
}

bool TZXRoutine::OSExistNameRegHKLM(const QString& AKey, const QString& AName) const
{
    return os::RegistryStore().valueExists(LocalMachine, AKey, AName);
}

QString TZXRoutine::OSReadStringRegHKLM(const QString& AKey, const QString& AName) const
{
    return os::RegistryStore().text(LocalMachine, AKey, AName);
}

bool TZXRoutine::OSWriteStringRegHKLM(const QString& AKey, const QString& AName, const QString& AValue,
                                      bool ACanCreate) const
{
    return os::RegistryStore().setText(LocalMachine, AKey, AName, AValue,
                                       ACanCreate ? os::RegistryStore::KeyCreation::CreateMissingKey
                                                  : os::RegistryStore::KeyCreation::RequireExistingKey);
}

// ---- files and folders --------------------------------------------------------------------

QString TZXRoutine::FAdjustDirectoryPath(const QString& ADir) const
{
    if (ADir.isEmpty())
        return ADir;
    const QChar separator = ADir.startsWith(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\');
    return ADir.endsWith(separator) ? ADir : ADir + separator;
}

QString TZXRoutine::FExcludeTrailingPathDelimiter(const QString& ADir) const
{
    if (ADir.size() > 1 && (ADir.endsWith(QLatin1Char('/')) || ADir.endsWith(QLatin1Char('\\'))))
        return ADir.left(ADir.size() - 1);
    return ADir;
}

QString TZXRoutine::FExtractFileNameNoExt(const QString& AFileName) const
{
    const qsizetype slash = std::max(AFileName.lastIndexOf(QLatin1Char('/')), AFileName.lastIndexOf(QLatin1Char('\\')));
    const QString name = AFileName.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString TZXRoutine::FFormatFileSize(qint64 AFileSize, int APrecision) const
{
    if (AFileSize < 0)
        return {};
    static const char* const units[] = {" ﾊﾞｲﾄ", " KB", " MB", " GB"};
    double size = double(AFileSize);
    int unit = 0;
    for (const qint64 limit : {qint64(1024), qint64(1048576), qint64(1073741824)}) {
        if (AFileSize < limit)
            break;
        size /= 1024.0;
        ++unit;
    }
    size = std::trunc(size * 10.0) / 10.0;
    const QString pattern =
        APrecision > 0 ? QStringLiteral("#,##0.") + QString(APrecision, QLatin1Char('0')) : QStringLiteral("#,##0");
    return rtl::formatNumber(pattern, size) + QString::fromUtf8(units[unit]);
}

void TZXRoutine::FLoadFileList(const QString& APath, bool AIncludeDir, QStringList* AFileList) const
{
    if (AFileList == nullptr)
        return;
    AFileList->clear();
    const QFileInfo pattern(APath);
    const QDir folder = pattern.dir();
    QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    if (AIncludeDir)
        filters |= QDir::Dirs;
    for (const QFileInfo& entry : folder.entryInfoList({pattern.fileName()}, filters, QDir::Name))
        *AFileList << entry.absoluteFilePath();
}

bool TZXRoutine::FExtractZipFile(const QString& AZipFilePath, const QString& AExtractDir) const
{
    QuaZip zip(AZipFilePath);
    if (!zip.open(QuaZip::mdUnzip) || !zip.goToFirstFile())
        throw std::runtime_error(QStringLiteral("%1 を開けません").arg(AZipFilePath).toStdString());
    const QString name = zip.getCurrentFileName();
    if (!os::isArchiveEntryName(name))
        throw std::runtime_error(QStringLiteral("%1 の %2 は展開できない名前です").arg(AZipFilePath, name).toStdString());
    const QDir folder(AExtractDir);
    const QString target = folder.filePath(name);
    folder.mkpath(QFileInfo(target).path());
    if (name.endsWith(QLatin1Char('/')))
        return true;
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1 の %2 を読めません").arg(AZipFilePath, name).toStdString());
    const QByteArray content = entry.readAll();
    entry.close();
    if (entry.getZipError() != UNZ_OK)
        throw std::runtime_error(QStringLiteral("%1 の %2 が壊れています").arg(AZipFilePath, name).toStdString());
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content) != content.size())
        throw std::runtime_error(QStringLiteral("%1 を書き込めません").arg(target).toStdString());
    return true;
}

bool TZXRoutine::FCompressZipFile(const QString& AFilePath, const QString& ACompressFilePath) const
{
    QFile in(AFilePath);
    if (!in.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1 を読めません").arg(AFilePath).toStdString());
    const QByteArray content = in.readAll();
    QuaZip zip(ACompressFilePath);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        throw std::runtime_error(QStringLiteral("%1 を作成できません").arg(ACompressFilePath).toStdString());
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(QFileInfo(AFilePath).fileName(), AFilePath), nullptr, 0,
                    Z_DEFLATED)
        || entry.write(content) != content.size())
        throw std::runtime_error(QStringLiteral("%1 に書き込めません").arg(ACompressFilePath).toStdString());
    entry.close();
    zip.close();
    if (entry.getZipError() != ZIP_OK || zip.getZipError() != ZIP_OK)
        throw std::runtime_error(QStringLiteral("%1 を作成できません").arg(ACompressFilePath).toStdString());
    return true;
}

} // namespace updater
