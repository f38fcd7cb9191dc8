/*
 * Checks names by their text alone, without looking at the disk, and joins them to a root only
 * when each component is a plain name.
 */
#include "platform/os/ContainedPath.h"

#include <QDir>
#include <QStringList>

namespace os {

bool isPlainName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    // "C:" and "C:name" would name a drive where such names are paths.
    return !(name.size() >= 2 && name[1] == QLatin1Char(':') && name[0].isLetter() && name[0].unicode() < 0x80);
}

bool isRelativeFolder(const QString& folder)
{
    if (folder.isEmpty())
        return true;
    // Empty parts are kept by the split and then refused as names, which rules out "/a", "a//b"
    // and "a/".
    const QStringList parts = folder.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (!isPlainName(part))
            return false;
    }
    return true;
}

bool isArchiveEntryName(const QString& name)
{
    // Only one slash is taken off: "a/" passes, "a//" fails, and "/" becomes empty and is refused.
    const QString path = name.endsWith(QLatin1Char('/')) ? name.chopped(1) : name;
    return !path.isEmpty() && isRelativeFolder(path);
}

std::optional<QString> pathBelow(const QString& root, const QString& folder, const QString& name)
{
    if (!isRelativeFolder(folder) || !isPlainName(name))
        return std::nullopt;
    QString path = root.isEmpty() ? QString() : QDir::cleanPath(root);
    // A root of "/" already ends in the separator.
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    if (!folder.isEmpty())
        path += folder + QLatin1Char('/');
    return path + name;
}

} // namespace os
