/*
 * Reads and edits a settings file as a list of lines, so that an edit touches only the lines it
 * must. Bytes are decoded, split into lines and searched by locate(), which find() and setValue()
 * share. The encoding, line end and final line end travel along in IniText, and joinLines() and
 * encode() use them to rebuild the file. setValue() holds a lock file from before the read until
 * after the replacement; find() takes none.
 */
#include "platform/os/IniFile.h"

#include "platform/os/AtomicFile.h"
#include "platform/rtl/ShiftJis.h"

#include <QFile>
#include <QLockFile>
#include <QStringDecoder>
#include <QStringList>

namespace os {
namespace {

// ---- bytes and text ---------------------------------------------------------

// Unreadable: neither UTF-8 nor CP932. Read as well as it goes, never rewritten,
// since writing it back would destroy the bytes that could not be read.
enum class Encoding { Utf8, Utf8WithBom, Cp932, Unreadable };

const QByteArray utf8Bom("\xEF\xBB\xBF");

// Characters without a CP932 form give nothing instead of a substitute, which lets setValue() fall
// back to UTF-8.
std::optional<QByteArray> encodeCp932(const QString& text)
{
    rtl::Cp932Bytes encoded = rtl::toCp932(text);
    if (!encoded.isComplete())
        return std::nullopt;
    return std::move(encoded.bytes);
}

struct DecodedText {
    QString text;
    Encoding encoding = Encoding::Utf8;
};

// UTF-8 is tried first because it is the stricter test: CP932 text with Japanese in it seldom
// happens to be valid UTF-8. Plain ASCII counts as UTF-8.
DecodedText decode(const QByteArray& bytes)
{
    const bool hasBom = bytes.startsWith(utf8Bom);
    // Stateless makes a sequence cut off at the end of the bytes an error; otherwise the decoder
    // would wait for the rest.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(hasBom ? bytes.mid(utf8Bom.size()) : bytes);
    if (!utf8.hasError())
        return {text, hasBom ? Encoding::Utf8WithBom : Encoding::Utf8};
    if (std::optional<QString> cp932 = rtl::tryFromCp932(bytes))
        return {std::move(*cp932), Encoding::Cp932};
    return {rtl::fromCp932(bytes), Encoding::Unreadable};
}

// Nothing when the text cannot be written in the encoding.
std::optional<QByteArray> encode(const QString& text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return text.toUtf8();
    case Encoding::Utf8WithBom:
        return utf8Bom + text.toUtf8();
    case Encoding::Cp932:
        return encodeCp932(text);
    case Encoding::Unreadable:
        return std::nullopt;
    }
    return std::nullopt;
}

// ---- lines ------------------------------------------------------------------

struct IniText {
    QStringList lines;
    // These defaults describe a file that does not exist yet or is empty.
    QString lineEnd = QStringLiteral("\n");
    bool endsWithLineEnd = true;
    Encoding encoding = Encoding::Utf8;
};

IniText splitLines(const DecodedText& decoded)
{
    IniText ini;
    ini.encoding = decoded.encoding;
    if (decoded.text.isEmpty())
        return ini;
    if (decoded.text.contains(QLatin1String("\r\n")))
        ini.lineEnd = QStringLiteral("\r\n");
    ini.lines = decoded.text.split(QLatin1Char('\n'));
    // "a\nb\n" splits into "a", "b" and an empty last part. That part only shows that the text
    // ended with a line end, so it is noted and removed.
    ini.endsWithLineEnd = ini.lines.last().isEmpty();
    if (ini.endsWithLineEnd)
        ini.lines.removeLast();
    for (QString& line : ini.lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return ini;
}

QString joinLines(const IniText& ini)
{
    QString text = ini.lines.join(ini.lineEnd);
    if (ini.endsWithLineEnd && !ini.lines.isEmpty())
        text += ini.lineEnd;
    return text;
}

// Text after the bracket is ignored: "[ Main ] x" names the section "Main".
std::optional<QString> sectionNameOf(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

struct Entry {
    QString key;
    QString rawValue;
};

std::optional<Entry> entryOf(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char(';')))
        return std::nullopt;
    // The first "=" divides the line, so "a=b=c" is the key "a" with the value "b=c".
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    const QString key = line.left(equals).trimmed();
    if (key.isEmpty())
        return std::nullopt;
    return Entry{key, line.mid(equals + 1)};
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a key lives in the lines, or where it would be added.
struct Location {
    qsizetype sectionLine = -1;   // the section's header, -1 when absent
    qsizetype keyLine = -1;       // the key's line, -1 when absent
    qsizetype insertBefore = -1;  // where a new key of the section goes
};

// Only the first section of that name is searched, and the first matching key in it wins.
// insertBefore is set only when the key was not found.
Location locate(const QStringList& lines, const QString& section, const QString& key)
{
    Location location;
    qsizetype lastContent = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionNameOf(lines[i])) {
            if (location.sectionLine >= 0)
                break;  // the end of the section that was searched
            if (sameName(*name, section)) {
                location.sectionLine = i;
                // In a section without keys, a new key goes directly below the header.
                lastContent = i;
            }
            continue;
        }
        if (location.sectionLine < 0)
            continue;
        // A comment after the section's last key usually introduces the next
        // section, so a new key goes before it.
        const QString trimmed = lines[i].trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char(';')))
            lastContent = i;
        if (const auto entry = entryOf(lines[i]); entry && sameName(entry->key, key)) {
            location.keyLine = i;
            return location;
        }
    }
    // When the section is absent this gives 0, which is no usable position; callers must look at
    // sectionLine first.
    location.insertBefore = lastContent + 1;
    return location;
}

QString unquoted(const QString& rawValue)
{
    QString value = rawValue.trimmed();
    // The length check keeps a lone quote character from counting as a pair.
    if (value.size() >= 2 && value.front() == value.back()
        && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')))
        value = value.mid(1, value.size() - 2);
    return value;
}

// A value that reading would change (blanks around it, or enclosing quotes) is
// written inside one pair of quotes so that it reads back as written.
QString quotedForWriting(const QString& value)
{
    // The value "a" with its quotes is written as ""a""; reading takes off the outer pair and
    // returns it with its own quotes.
    if (value != value.trimmed() || unquoted(value) != value)
        return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// Refuses what would read back as something else, such as a key starting with ";", which would be
// a comment. Line breaks are looked for in the untrimmed texts, so one at the very edge is refused
// too.
bool storable(const QString& section, const QString& key, const QString& value)
{
    const QString trimmedSection = section.trimmed();
    const QString trimmedKey = key.trimmed();
    return !trimmedSection.isEmpty() && !trimmedKey.isEmpty()
           && !trimmedSection.contains(QLatin1Char(']')) && !trimmedKey.contains(QLatin1Char('='))
           && !trimmedKey.startsWith(QLatin1Char(';')) && !trimmedKey.startsWith(QLatin1Char('['))
           && !hasLineBreak(section) && !hasLineBreak(key) && !hasLineBreak(value);
}

// A missing file counts as an empty one, so setValue() can create it. A file that exists but
// cannot be opened gives nothing, which keeps setValue() from replacing it.
std::optional<IniText> readIni(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return IniText{};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return splitLines(decode(file.readAll()));
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

QString IniFile::value(const QString& section, const QString& key) const
{
    return find(section, key).value_or(QString());
}

std::optional<QString> IniFile::find(const QString& section, const QString& key) const
{
    // No lock is needed to read: setValue() swaps the file by a rename, so a reader gets the whole
    // old or the whole new content.
    const std::optional<IniText> ini = readIni(m_path);
    if (!ini)
        return std::nullopt;
    const Location location = locate(ini->lines, section.trimmed(), key.trimmed());
    if (location.keyLine < 0)
        return std::nullopt;
    // locate() sets keyLine only on a line that entryOf() accepted, so the entry is present here.
    return unquoted(entryOf(ini->lines[location.keyLine])->rawValue);
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    if (!storable(section, key, value))
        return false;

    // Held until the function returns. Without it, two writers could read the same content and the
    // later one would undo the other's change. The wait is at most 10000 ms.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!lock.tryLock(10000))
        return false;

    std::optional<IniText> ini = readIni(m_path);
    if (!ini || ini->encoding == Encoding::Unreadable)
        return false;

    const QString trimmedSection = section.trimmed();
    const QString trimmedKey = key.trimmed();
    const QString written = quotedForWriting(value);
    const Location location = locate(ini->lines, trimmedSection, trimmedKey);
    if (location.keyLine >= 0) {
        QString& line = ini->lines[location.keyLine];
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Everything up to the "=" stays as it was: "  Name = old" set to "new" becomes "  Name
        // =new".
        line = line.left(equals + 1) + written;
    } else if (location.sectionLine >= 0) {
        ini->lines.insert(location.insertBefore, trimmedKey + QLatin1Char('=') + written);
    } else {
        ini->lines.append(QLatin1Char('[') + trimmedSection + QLatin1Char(']'));
        ini->lines.append(trimmedKey + QLatin1Char('=') + written);
        // A file that lacked a final line end gets one when a section is added.
        ini->endsWithLineEnd = true;
    }

    const QString text = joinLines(*ini);
    std::optional<QByteArray> bytes = encode(text, ini->encoding);
    // A new value may not fit CP932. The whole file then changes to UTF-8, which the next read
    // recognises; encoding to UTF-8 always gives bytes.
    if (!bytes)
        bytes = encode(text, Encoding::Utf8);
    return writeFileAtomically(m_path, *bytes);
}

} // namespace os
