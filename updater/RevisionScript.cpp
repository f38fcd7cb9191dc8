#include "updater/RevisionScript.h"

#include "platform/db/Script.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Strings.h"

#include <iterator>

namespace updater {

namespace {

constexpr char16_t Keyword[] = u"VARCHAR2";
constexpr qsizetype KeywordLength = std::size(Keyword) - 1;

// "VARCHAR2" at the position, its ASCII letters in either case.
bool keywordAt(QStringView line, qsizetype at)
{
    if (line.size() - at < KeywordLength)
        return false;
    for (qsizetype index = 0; index < KeywordLength; ++index) {
        char16_t c = line.at(at + index).unicode();
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - u'a' + u'A');
        if (c != Keyword[index])
            return false;
    }
    return true;
}

} // namespace

QStringList LoadScriptLines(const QByteArray& AScript)
{
    return rtl::splitLines(rtl::fromCp932(AScript));
}

bool IsDroppedLine(const QString& ALine)
{
    return ALine.startsWith(QLatin1String("/*"));
}

bool IsTerminatorLine(const QString& ALine)
{
    return rtl::trim(ALine) == QLatin1String("/");
}

int CountStatements(const QStringList& ALines)
{
    int count = 0;
    for (const QString& line : ALines) {
        if (!IsDroppedLine(line) && IsTerminatorLine(line))
            ++count;
    }
    return count;
}

QString setSemanticsString(const QString& ALine)
{
    // One pass: every ")" gets one " CHAR" for each "VARCHAR2" (ASCII letters
    // in any case) since the ")" before it. A "VARCHAR2" with no ")" after it
    // changes nothing. The inserted text holds neither a keyword nor a ")", so
    // this is the line rewritten keyword after keyword.
    const QStringView line(ALine);
    QString result;
    result.reserve(line.size());
    qsizetype pending = 0;
    qsizetype copied = 0;
    for (qsizetype at = 0; at < line.size(); ++at) {
        if (line.at(at) == u')') {
            if (pending > 0) {
                result += line.sliced(copied, at - copied);
                for (; pending > 0; --pending)
                    result += QStringLiteral(" CHAR");
                copied = at;
            }
        } else if (keywordAt(line, at)) {
            ++pending;
            at += KeywordLength - 1;
        }
    }
    result += line.sliced(copied);
    return result;
}

} // namespace updater
