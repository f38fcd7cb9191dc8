#include "updater/Routine.h"

#include "platform/ui/MessageService.h"
#include "updater/ZXRoutine.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace updater {

QString FAdjustDirectoryPath(const QString& ADir)
{
    return ZXR().FAdjustDirectoryPath(ADir);
}

QString OSGetTempDir()
{
    return ZXR().OSGetTempDir();
}

QString OSGetWindowsDir()
{
    return ZXR().OSGetWindowsDir();
}

bool FDeleteDir(const QString& ADirName)
{
    return ZXR().FDeleteDir(ADirName);
}

QString OSGetEnv(const QString& AName)
{
    return ZXR().OSGetEnv(AName);
}

void OSSetEnv(const QString& AName, const QString& AValue)
{
    ZXR().OSSetEnv(AName, AValue);
}

void OSAddEnv(const QString& AName, const QString& AValue)
{
    ZXR().OSAddEnv(AName, AValue);
}

QString OSIniRead(const QString& AFilePath, const QString& ASection, const QString& AKey, const QString& ADefault)
{
    return ZXR().OSIniRead(AFilePath, ASection, AKey, ADefault);
}

QString ZXIniRead(const QString& ASection, const QString& AKey, const QString& ADefault)
{
    return ZXR().ZXIniRead(ASection, AKey, ADefault);
}

void ZXIniWrite(const QString& ASection, const QString& AKey, const QString& AValue)
{
    ZXR().ZXIniWrite(ASection, AKey, AValue);
}

QString ZXGetConnectType()
{
    return TZXRoutine::ZXGetConnectType();
}

QString SDelTailStr(const QString& S, const QString& DelStr)
{
    QString text = S;
    ZXR().SDelTailStr(text, DelStr);
    return text;
}

QString SFillStrL(const QString& S, QChar C, int Cnt)
{
    return ZXR().SFillStrL(S, C, Cnt);
}

QString SFillStrR(const QString& S, QChar C, int Cnt)
{
    return ZXR().SFillStrR(S, C, Cnt);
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

bool MQuestionDefNO(const QString& Msg)
{
    return ui::messageService().askYesNo(ApplicationTitle(), Msg, ui::MessageKind::Information, ui::MessageAnswer::No);
}

} // namespace updater
