#include "updater/RevisionScript.h"

#include "platform/rtl/ShiftJis.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Strings.h"

namespace updater {

namespace {

// Upper case of ASCII letters only: every position stays where it was.
QString asciiUpper(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return upper;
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
    static const QString Keyword = QStringLiteral("VARCHAR2");
    QString line = ALine;
    qsizetype at = asciiUpper(line).indexOf(Keyword);
    while (at >= 0) {
        const qsizetype close = line.indexOf(QLatin1Char(')'), at);
        if (close >= 0)
            line.replace(close, 1, QStringLiteral(" CHAR)"));
        at = asciiUpper(line).indexOf(Keyword, at + 1);
    }
    return line;
}

} // namespace updater
