#include "platform/db/Script.h"

#include <QStringList>

#include <algorithm>

namespace db {

namespace {

bool isBlankOrComment(const QString& line)
{
    const QString trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--"));
}

} // namespace

Script Script::parse(const QString& text)
{
    Script script;
    QStringList lines = text.split(QLatin1Char('\n'));
    QStringList collected;
    int firstLine = 0;
    for (int index = 0; index < lines.size(); ++index) {
        QString line = lines[index];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed() == QLatin1String("/")) {
            if (!std::all_of(collected.cbegin(), collected.cend(), isBlankOrComment))
                script.statements.push_back({collected.join(QLatin1Char('\n')), firstLine});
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
    const QStringList lines = trailingText.split(QLatin1Char('\n'));
    return !std::all_of(lines.cbegin(), lines.cend(), isBlankOrComment);
}

} // namespace db
