#include "updater/RevisionItems.h"

#include <QDir>
#include <QFile>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerEmbeddedItems()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(revision_items);
        return true;
    }();
    (void)registered;
}

namespace updater {

namespace {

// The folder of the program's resources that holds the revision's items.
const QString EmbeddedFolder = QStringLiteral(":/revision");

} // namespace

QString TRevisionItems::ScriptName(int AIndex)
{
    return QStringLiteral("Resource_") + QString::number(AIndex);
}

QString TRevisionItems::ArchiveName(int ABuildNumber)
{
    return QStringLiteral("DLL_") + QString::number(ABuildNumber);
}

int TRevisionItems::ScriptCount() const
{
    int count = 0;
    while (Find(ScriptName(count + 1)))
        ++count;
    return count;
}

std::optional<QByteArray> TEmbeddedRevisionItems::Find(const QString& AName) const
{
    // The items live in an object of the static core library that nothing
    // else refers to: registering them here makes the linker keep it.
    registerEmbeddedItems();
    const QDir folder(EmbeddedFolder);
    for (const QString& entry : folder.entryList(QDir::Files)) {
        if (entry.compare(AName, Qt::CaseInsensitive) != 0)
            continue;
        QFile file(folder.filePath(entry));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }
    return std::nullopt;
}

} // namespace updater
