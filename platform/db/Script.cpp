/*
 * Cuts script text into statements at its terminator lines and loads such text from disk. Parsing
 * itself refuses nothing: it notes the first empty statement and keeps the text left at the end,
 * and fault() judges both afterwards. Reading a file tries two encodings on the whole content, and
 * goes through it line by line only when both refuse it, to find the line to report.
 */
#include "platform/db/Script.h"

#include "platform/rtl/ShiftJis.h"
#include "platform/rtl/Strings.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace db {

namespace {

bool isBlankOrComment(const QString& line)
{
    const QString trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--"));
}

bool onlyBlanksAndComments(const QStringList& lines)
{
    return std::all_of(lines.cbegin(), lines.cend(), isBlankOrComment);
}

// The 1-based line of the first line the decoder refuses; 0 when it takes
// every line. Neither encoding uses the line-feed byte inside a character, so
// the file can be judged line by line.
template <typename Decodes>
int firstUndecodableLine(const QByteArray& bytes, Decodes decodes)
{
    int line = 1;
    // The bound includes the size itself, so an empty file or the empty piece after a final line
    // feed counts as a line too. For "a\nb" the pieces start at 0 and 2; the next start, 4, ends
    // the loop.
    for (qsizetype start = 0; start <= bytes.size(); ++line) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        if (!decodes(QByteArrayView(bytes).sliced(start, end - start)))
            return line;
        start = end + 1;
    }
    return 0;
}

} // namespace

bool Script::isTerminatorLine(QStringView line)
{
    return line == QLatin1String("/");
}

Script Script::parse(const QString& text)
{
    Script script;
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList collected;
    // Zero means that no non-blank line has been met since the last terminator. A comment counts
    // as non-blank: an empty line, "-- note", "select 1" and "/" give a statement with firstLine
    // 2, whose text still begins with the empty line.
    int firstLine = 0;
    for (int index = 0; index < lines.size(); ++index) {
        QString line = lines[index];
        // Must come before the terminator test, or "/" in a CR LF file would not match.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (isTerminatorLine(line)) {
            // With nothing collected this test is also true, so two "/" lines in a row make an
            // empty statement.
            if (!onlyBlanksAndComments(collected))
                script.statements.push_back({collected.join(QLatin1Char('\n')), firstLine});
            else if (!script.m_firstEmptyTerminator)
                script.m_firstEmptyTerminator = index + 1;
            collected.clear();
            firstLine = 0;
            continue;
        }
        if (firstLine == 0 && !line.trimmed().isEmpty())
            firstLine = index + 1;
        collected << line;
    }
    script.trailingText = collected.join(QLatin1Char('\n'));
    script.trailingLine = firstLine;
    return script;
}

bool Script::hasUnterminatedStatement() const
{
    return !onlyBlanksAndComments(trailingText.split(QLatin1Char('\n')));
}

std::optional<Script::Fault> Script::fault() const
{
    // An empty statement always comes before the trailing text.
    if (m_firstEmptyTerminator)
        return Fault{Fault::Kind::Empty, *m_firstEmptyTerminator};
    if (hasUnterminatedStatement())
        return Fault{Fault::Kind::Unterminated, trailingLine};
    return std::nullopt;
}

ScriptFile ScriptFile::read(const QString& path)
{
    ScriptFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem = Problem::CannotRead;
        result.reason = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got even when reading failed midway; without this check a cut-off
    // script would pass as whole.
    if (file.error() != QFileDevice::NoError) {
        result.problem = Problem::CannotRead;
        result.reason = file.errorString();
        return result;
    }
    // UTF-8 goes first because its check is the stricter one: many UTF-8 byte sequences are also
    // valid CP932 and would come out as wrong characters without an error.
    if (QByteArrayView(bytes).isValidUtf8()) {
        result.text = QString::fromUtf8(bytes);
        if (result.text.startsWith(QChar(0xFEFF)))
            result.text.remove(0, 1);
        return result;
    }
    if (std::optional<QString> cp932 = rtl::tryFromCp932(bytes)) {
        result.text = *std::move(cp932);
        return result;
    }
    // The file is taken to be in the encoding that reads further into it; its
    // first unreadable line is the one to mend.
    const int utf8Line = firstUndecodableLine(bytes, [](QByteArrayView line) { return line.isValidUtf8(); });
    const int cp932Line =
        firstUndecodableLine(bytes, [](QByteArrayView line) { return rtl::tryFromCp932(line).has_value(); });
    result.problem = Problem::InvalidBytes;
    result.line = std::max(utf8Line, cp932Line);
    return result;
}

} // namespace db
