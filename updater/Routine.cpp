#include "updater/Routine.h"

#include "platform/os/IniFile.h"
#include "platform/os/InstallationHome.h"
#include "platform/os/RegistryStore.h"
#include "platform/os/TemporaryFiles.h"
#include "platform/ui/MessageService.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace updater {

QString FAdjustDirectoryPath(const QString& ADir)
{
    if (ADir.isEmpty())
        return ADir;
    const QChar separator = ADir.startsWith(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\');
    return ADir.endsWith(separator) ? ADir : ADir + separator;
}

QString OSGetTempDir()
{
    return FAdjustDirectoryPath(os::temporaryFolder());
}

QString OSGetWindowsDir()
{
    return os::installationHome();
}

bool FDeleteDir(const QString& ADirName)
{
    if (ADirName.isEmpty())
        return false;
    QDir folder(ADirName);
    return !folder.exists() || folder.removeRecursively();
}

QString OSGetEnv(const QString& AName)
{
    return qEnvironmentVariable(AName.toLocal8Bit().constData());
}

void OSSetEnv(const QString& AName, const QString& AValue)
{
    qputenv(AName.toLocal8Bit().constData(), AValue.toLocal8Bit());
}

void OSAddEnv(const QString& AName, const QString& AValue)
{
    const QString old = OSGetEnv(AName);
    OSSetEnv(AName, old.trimmed().isEmpty() ? AValue : AValue + QDir::listSeparator() + old);
}

QString OSIniRead(const QString& AFilePath, const QString& ASection, const QString& AKey, const QString& ADefault)
{
    return os::IniFile(AFilePath).find(ASection, AKey).value_or(ADefault);
}

QString ZXIniRead(const QString& ASection, const QString& AKey, const QString& ADefault)
{
    QString value;
    if (zxcommon::fIniInfoget(ASection, AKey, value))
        return value;
    ZXIniWrite(ASection, AKey, ADefault);
    return ADefault;
}

void ZXIniWrite(const QString& ASection, const QString& AKey, const QString& AValue)
{
    zxcommon::pIniInfoput(ASection, AKey, AValue);
}

QString ZXGetConnectType()
{
    const os::RegistryStore registry;
    const QString key = QString::fromLatin1(ProductKey);
    if (!registry.keyExists(os::RegistryRoot::LocalMachine, key))
        return QStringLiteral("1");
    return registry.text(os::RegistryRoot::LocalMachine, key, QStringLiteral("ConnectType"));
}

QString SDelTailStr(const QString& S, const QString& DelStr)
{
    return !DelStr.isEmpty() && S.endsWith(DelStr) ? S.left(S.size() - DelStr.size()) : S;
}

QString SFillStrL(const QString& S, QChar C, int Cnt)
{
    return S.size() >= Cnt ? S : QString(Cnt - S.size(), C) + S;
}

QString SFillStrR(const QString& S, QChar C, int Cnt)
{
    return S.size() >= Cnt ? S : S + QString(Cnt - S.size(), C);
}

QString ApplicationTitle()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() : name;
}

void MInformation(const QString& Msg)
{
    ui::messageService().information(ApplicationTitle(), Msg);
}

void MWarning(const QString& Msg)
{
    ui::messageService().warning(ApplicationTitle(), Msg);
}

void MError(const QString& Msg)
{
    ui::messageService().error(ApplicationTitle(), Msg);
}

bool MQuestion(const QString& Msg)
{
    return ui::messageService().askYesNo(ApplicationTitle(), Msg, ui::MessageKind::Information);
}

} // namespace updater
