/*
 * Chooses between an installed opener and a built-in one that starts desktop programs; callers
 * reach both through documentOpener().
 */
#include "platform/os/DocumentOpener.h"

#include "platform/os/Shell.h"

#include <QStandardPaths>

#include <atomic>
#include <QStringList>

namespace os {
namespace {

// The desktop's programs, started directly with the file as their argument.
class DesktopOpener final : public DocumentOpener {
public:
    bool openInTextEditor(const QString& path) override
    {
        const QStringList arguments = path.isEmpty() ? QStringList() : QStringList{path};
        // The first editor that is both found and started wins, so the order of the list is the
        // order of preference.
        for (const QString& name : editors()) {
            const QString program = QStandardPaths::findExecutable(name);
            if (!program.isEmpty() && Shell::startDetached(program, arguments))
                return true;
        }
        // Without a path there is no file to hand to the desktop, so a new document needs one of
        // the listed editors.
        return !path.isEmpty() && Shell::openWithDesktop(path);
    }

    bool openDocument(const QString& path) override { return Shell::openWithDesktop(path); }

private:
    // The text editors the common desktops ship.
    static QStringList editors()
    {
        QStringList names;
        names << QStringLiteral("gnome-text-editor") << QStringLiteral("gedit") << QStringLiteral("kate")
              << QStringLiteral("kwrite") << QStringLiteral("mousepad") << QStringLiteral("xed")
              << QStringLiteral("pluma") << QStringLiteral("featherpad");
        return names;
    }
};

// Null stands for the desktop's opener. The atomic covers the pointer only, not the life of the
// object behind it.
std::atomic<DocumentOpener*> installed{nullptr};

} // namespace

DocumentOpener& documentOpener()
{
    static DesktopOpener desktop;
    DocumentOpener* opener = installed.load();
    return opener ? *opener : desktop;
}

DocumentOpener* installDocumentOpener(DocumentOpener* opener)
{
    return installed.exchange(opener);
}

ScopedDocumentOpener::ScopedDocumentOpener(DocumentOpener& opener)
    : m_previous(installDocumentOpener(&opener))
{
}

// Nested scopes must end in reverse order, as local objects do; otherwise an opener that is
// already gone could be put back.
ScopedDocumentOpener::~ScopedDocumentOpener()
{
    installDocumentOpener(m_previous);
}

} // namespace os
