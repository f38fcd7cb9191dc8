#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace os {

// Starting programs and opening documents. Programs are started directly with
// their arguments as a list, never through a command interpreter, so no
// argument can change what is run.
namespace Shell {

// Starts the program and returns at once; the program outlives the caller. An
// empty working folder keeps the caller's. False when it could not be started.
bool startDetached(const QString& program, const QStringList& arguments,
                   const QString& workingFolder = {});

// Starts the program and waits for it to end. Its exit code; nothing when it
// could not be started, crashed, or was still running after the timeout (it is
// then stopped). A negative timeout waits as long as it takes.
std::optional<int> runAndWait(const QString& program, const QStringList& arguments,
                              const QString& workingFolder = {}, int timeoutMilliseconds = -1);

// Starts the program and waits for it to end while the caller's events go on
// being processed (its screens stay responsive); onWaiting, when given, is
// called every intervalMilliseconds meanwhile. Its exit code; nothing when it
// could not be started or crashed.
std::optional<int> runProcessingEvents(const QString& program, const QStringList& arguments,
                                       int intervalMilliseconds,
                                       const std::function<void()>& onWaiting = {});

// Opens an existing file or folder, or a URL with a scheme ("https://...",
// "mailto:..."), with the handler the desktop has for it. False when there is
// no such file and no URL, or the desktop has no handler.
bool openWithDesktop(const QString& pathOrUrl);

} // namespace Shell
} // namespace os
