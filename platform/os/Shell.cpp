/*
 * Starts programs through QProcess and hands documents to the desktop's handlers. The three
 * functions that start a program refuse an empty name, fill a local QProcess through prepare() and
 * give the child the null device as standard input, so that it reads end of file instead of the
 * caller's input. They differ in how they wait: not at all, blocking the thread, or inside a local
 * event loop. No state is kept between calls.
 */
#include "platform/os/Shell.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace os::Shell {
namespace {

void prepare(QProcess& process, const QString& program, const QStringList& arguments,
             const QString& workingFolder)
{
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
}

} // namespace

bool startDetached(const QString& program, const QStringList& arguments,
                   const QString& workingFolder)
{
    if (program.isEmpty())
        return false;
    QProcess process;
    prepare(process, program, arguments, workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    // A detached child is not tied to this object, so destroying the QProcess on return leaves it
    // running.
    return process.startDetached();
}

std::optional<int> runAndWait(const QString& program, const QStringList& arguments,
                              const QString& workingFolder, int timeoutMilliseconds)
{
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    prepare(process, program, arguments, workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted())
        return std::nullopt;
    if (!process.waitForFinished(timeoutMilliseconds < 0 ? -1 : timeoutMilliseconds)) {
        process.kill();
        // kill() only sends the signal; this wait lets the child end before the QProcess is
        // destroyed.
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return process.exitCode();
}

std::optional<int> runProcessingEvents(const QString& program, const QStringList& arguments,
                                       int intervalMilliseconds, const std::function<void()>& onWaiting)
{
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    prepare(process, program, arguments, {});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // A program that fails to start never emits finished, so the error has to end the loop as
    // well.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop, &process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart || process.state() == QProcess::NotRunning)
            loop.quit();
    });
    QTimer poll;
    // An interval of 0 would fire on every pass of the loop; 0 and negative values become 1 ms.
    poll.setInterval(std::max(intervalMilliseconds, 1));
    if (onWaiting)
        QObject::connect(&poll, &QTimer::timeout, &loop, [&onWaiting] { onWaiting(); });
    process.start();
    if (!process.waitForStarted())
        return std::nullopt;
    poll.start();
    // A short program may have ended already, and a quit() sent before exec() is lost: the loop
    // would then wait forever.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    poll.stop();
    // The loop also ends when the application quits; the program may still be running then and has
    // no exit code.
    if (process.state() != QProcess::NotRunning || process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return process.exitCode();
}

bool openWithDesktop(const QString& pathOrUrl)
{
    const QFileInfo file(pathOrUrl);
    // The file test comes first, so an existing name that also parses as a URL opens as a file.
    if (!pathOrUrl.isEmpty() && file.exists())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
    // A missing "report.pdf" still parses as a valid relative URL; its empty scheme has size 0 and
    // is refused below.
    const QUrl url(pathOrUrl, QUrl::StrictMode);
    // A one-letter scheme is a Windows drive ("C:\..."), not a URL.
    if (!url.isValid() || url.scheme().size() < 2)
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace os::Shell
