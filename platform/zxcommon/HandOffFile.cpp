/*
 * Stores a hand-off record as a small JSON object and gives it back once. Writing turns the
 * content into JSON and replaces the target atomically with owner-only access. Taking reads the
 * bytes through a checked descriptor, removes the file and then parses, so the file is gone
 * whether or not its text holds a record. The writer and the parser must agree on the keys
 * "format", "next" and "texts".
 */
#include "platform/zxcommon/HandOffFile.h"

#include "platform/os/AtomicFile.h"
#include "platform/os/InstallationHome.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zxcommon {
namespace {

// A file with another number is refused, as is one without the key, which reads as 0.
constexpr int formatVersion = 1;

QByteArray toJson(const HandOffContent& content)
{
    QJsonArray texts;
    for (const QString& text : content.record)
        texts.append(text);
    QJsonObject json;
    json[QStringLiteral("format")] = formatVersion;
    json[QStringLiteral("next")] = content.nextProgram;
    json[QStringLiteral("texts")] = texts;
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

std::optional<HandOffContent> fromJson(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject json = document.object();
    const QJsonValue texts = json.value(QStringLiteral("texts"));
    if (json.value(QStringLiteral("format")).toInt() != formatVersion || !texts.isArray())
        return std::nullopt;
    HandOffContent content;
    const QJsonArray array = texts.toArray();
    // A shorter array leaves the remaining texts empty and a longer one is cut: with 3 texts,
    // record[3] onwards stays empty. An element that is not a string becomes an empty text.
    for (qsizetype i = 0; i < array.size() && i < qsizetype(content.record.size()); ++i)
        content.record[static_cast<std::size_t>(i)] = array.at(i).toString();
    content.nextProgram = json.value(QStringLiteral("next")).toString();
    return content;
}

// The whole file, opened without following a link and only when it is a
// regular file of this user.
std::optional<QByteArray> readOwnFile(const QByteArray& path)
{
    // The checks below use this descriptor, not the path, so the file examined is the file read
    // even if the name is given to another one meanwhile.
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
        ::close(descriptor);
        return std::nullopt;
    }
    QFile file;
    QByteArray bytes;
    // Once opened, the QFile closes the descriptor; if opening fails it is still ours to close.
    // The result is then empty bytes rather than nothing, so the caller still removes the file and
    // the parser refuses the empty text.
    if (file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        bytes = file.readAll();
    else
        ::close(descriptor);
    return bytes;
}

} // namespace

QString handOffFolder()
{
    return os::privateInstallationFolder(QStringLiteral("handoff"));
}

bool writeHandOffFile(const QString& fileName, const HandOffContent& content)
{
    if (fileName.isEmpty())
        return false;
    return os::writeFileAtomically(fileName, toJson(content), os::FileAccess::OwnerOnly);
}

std::optional<HandOffContent> takeHandOffFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return std::nullopt;
    const QByteArray path = QFile::encodeName(fileName);
    // Nothing here means the file was not opened or not accepted, and it is left in place.
    const std::optional<QByteArray> bytes = readOwnFile(path);
    if (!bytes)
        return std::nullopt;
    ::unlink(path.constData());
    return fromJson(*bytes);
}

} // namespace zxcommon
