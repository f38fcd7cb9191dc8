/*
 * Prepares the process for showing windows: it provides a runtime folder if the session has none,
 * then starts Qt and loads its Japanese texts. Member order carries the sequence, as the folder
 * must exist before QApplication is constructed and outlast it.
 */
#include "platform/ui/ApplicationStart.h"

#include <QDir>
#include <QLibraryInfo>

#include <cstdlib>

namespace ui {
namespace {

constexpr const char* runtimeVariable = "XDG_RUNTIME_DIR";

bool sessionHasRuntimeFolder()
{
    const char* value = std::getenv(runtimeVariable);
    return value != nullptr && *value != '\0';
}

} // namespace

RuntimeFolder::RuntimeFolder()
{
    if (sessionHasRuntimeFolder())
        return;
    // A temporary folder is made for its owner alone (mode 0700), as the
    // platform requires of a runtime folder.
    auto made = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tessivane-runtime-XXXXXX"));
    // On failure the variable stays as it was and m_made stays null, so the destructor leaves the
    // environment alone.
    if (!made->isValid())
        return;
    ::setenv(runtimeVariable, QFile::encodeName(made->path()).constData(), 1);
    m_made = std::move(made);
}

RuntimeFolder::~RuntimeFolder()
{
    // Runs before m_made is destroyed, so the variable never names a folder already removed.
    if (m_made)
        ::unsetenv(runtimeVariable);
}

QString RuntimeFolder::madePath() const
{
    return m_made ? m_made->path() : QString();
}

ApplicationStart::ApplicationStart(int& argc, char** argv)
    : m_application(argc, argv)
{
    if (m_qtTexts.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTexts);
}

ApplicationStart::~ApplicationStart()
{
    QCoreApplication::removeTranslator(&m_qtTexts);
}

} // namespace ui
