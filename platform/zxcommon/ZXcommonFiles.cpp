/*
 * Passes a record between programs through a hand-off file, finds and starts programs, and moves
 * files. fClipIn takes such a file and remembers the next program it names, in one static text for
 * the whole process; a later fClipOut of kind "d" reports that program for the caller to start.
 * ExecuteFile resolves bare names with fGetFullPathName, which tries the program folders before
 * the system's search path.
 */
#include "platform/zxcommon/ZXcommon.h"

#include "platform/os/AtomicFile.h"
#include "platform/os/Shell.h"
#include "platform/os/SystemSettings.h"
#include "platform/os/TemporaryFiles.h"
#include "platform/zxcommon/HandOffFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>

namespace zxcommon {
namespace {

// The program the last record read named to start after this one.
QString& receivedNextProgram()
{
    static QString nextProgram;
    return nextProgram;
}

// Gives the absolute path of an executable regular file, and an empty text for anything else,
// folders included.
QString existingProgram(const QString& path)
{
    const QFileInfo program(path);
    return !path.isEmpty() && program.isFile() && program.isExecutable() ? program.absoluteFilePath()
                                                                         : QString();
}

QStringList programFolders()
{
    QStringList folders;
    // Qt knows the application folder only once the application object exists. This folder comes
    // first, so it wins over the install root.
    if (QCoreApplication::instance())
        folders.append(QCoreApplication::applicationDirPath());
    const QString installRoot =
        os::systemSettings().value(QStringLiteral("Install"), QStringLiteral("InstallRoot"));
    if (!installRoot.isEmpty())
        folders.append(installRoot);
    return folders;
}

} // namespace

bool fGetTempFileName(QString& name)
{
    const QString folder = handOffFolder();
    // Without a hand-off folder the name comes back empty and the result is false.
    name = folder.isEmpty() ? QString()
                            : os::createUniqueFile(folder, QStringLiteral("ZX_"), QStringLiteral(".tmp"));
    return !name.isEmpty();
}

QString fGetTempFileName()
{
    QString name;
    fGetTempFileName(name);
    return name;
}

bool fClipOut(const QString& kind, const QString& nextProgram, const TSysInfo& record,
              const QString& fileName, QString& text)
{
    const bool handedOn = kind.compare(QLatin1String("d"), Qt::CaseInsensitive) == 0;
    // A record handed on names no further program: the one the received record
    // named is started now, by the caller.
    text = handedOn ? existingProgram(receivedNextProgram()) : nextProgram;
    // The text is already set when writing fails, so the result must be checked before the program
    // is started.
    return writeHandOffFile(fileName, HandOffContent{record, handedOn ? QString() : nextProgram});
}

bool fClipIn(TSysInfo& record, const QString& fileName)
{
    const std::optional<HandOffContent> content = takeHandOffFile(fileName);
    // On failure both the caller's record and the remembered program stay as they were.
    if (!content)
        return false;
    record = content->record;
    receivedNextProgram() = content->nextProgram;
    return true;
}

QString fGetFullPathName(const QString& fileName)
{
    const QString name = fileName.trimmed();
    if (name.isEmpty())
        return {};
    // A name with a slash is taken as a path and is not searched for elsewhere.
    if (name.contains(QLatin1Char('/')))
        return existingProgram(name);

    QStringList candidates{name};
    // "Menu.EXE" is also tried as "Menu", after the full name.
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        candidates.append(name.chopped(4));
    for (const QString& folder : programFolders()) {
        // The folder is listed, and not just probed for one path, so that names can be compared
        // without regard to case.
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Executable);
        // Within a folder the full name wins over the shortened one, but a shortened match in an
        // earlier folder wins over a full match in a later one.
        for (const QString& candidate : candidates) {
            for (const QFileInfo& entry : entries) {
                if (entry.fileName().compare(candidate, Qt::CaseInsensitive) == 0)
                    return entry.absoluteFilePath();
            }
        }
    }
    for (const QString& candidate : candidates) {
        const QString found = QStandardPaths::findExecutable(candidate);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

bool ExecuteFile(const QString& program, const QStringList& parameters, const QString& folder,
                 int /*showState*/)
{
    const QFileInfo file(program);
    // An existing file that is not executable, such as a document, goes to the desktop to open;
    // the parameters and the folder are not used then.
    if (file.isFile() && !file.isExecutable())
        return os::Shell::openWithDesktop(file.absoluteFilePath());
    QString resolved = program;
    if (!program.contains(QLatin1Char('/'))) {
        const QString found = fGetFullPathName(program);
        // When the search finds nothing, the bare name is still passed on to the start call.
        if (!found.isEmpty())
            resolved = found;
    }
    return os::Shell::startDetached(resolved, parameters, folder);
}

bool ExecuteFile(const QString& program, const QString& parameter, const QString& folder, int showState)
{
    // An empty parameter means no argument at all, not one empty argument. A parameter with blanks
    // stays a single argument.
    return ExecuteFile(program, parameter.isEmpty() ? QStringList() : QStringList{parameter}, folder,
                       showState);
}

bool MoveFile(const QString& sourcePath, const QString& destinationPath)
{
    const QByteArray source = QFile::encodeName(sourcePath);
    const QByteArray destination = QFile::encodeName(destinationPath);
    if (sourcePath.isEmpty() || destinationPath.isEmpty() || !QFileInfo(sourcePath).isFile())
        return false;
    // Within one file system the rename is enough, and the content need not be read.
    if (std::rename(source.constData(), destination.constData()) == 0)
        return true;
    // EXDEV is the one error that copying can get round; any other ends the move with the source
    // in place.
    if (errno != EXDEV)
        return false;
    // Another file system: copy beside the destination, replace it, then drop the source.
    QFile file(sourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    // readAll returns what it got even after an error, so the state is checked before the content
    // may replace the destination. The source is removed only after the write has succeeded.
    if (file.error() != QFileDevice::NoError || !os::writeFileAtomically(destinationPath, content))
        return false;
    file.close();
    QFile::remove(sourcePath);
    return true;
}

} // namespace zxcommon
