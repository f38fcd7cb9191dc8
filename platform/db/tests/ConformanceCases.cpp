/*
 * Parses the text of a conformance file into cases, line by line. A line starting with "=== "
 * opens a case, one starting with "--- " selects the section that the following lines belong to,
 * and other lines are collected according to that section. finish assembles a case when the next
 * one opens or the text ends. Malformed input does not stop the parse: the case is still returned,
 * with a description in its `problem` field.
 */
#include "platform/db/tests/ConformanceCases.h"

#include "platform/db/Script.h"

namespace db::testing {

namespace {

// None holds until the first case opens. Done follows "error" and "rows", whose number stands on
// the marker line itself, so further lines are ignored until the next marker.
enum class Section { None, Statement, Setup, Params, Check, Expect, Done };

// Only a "#" in the first column counts; an indented one is ordinary content.
bool isComment(const QString& line)
{
    return line.startsWith(QLatin1Char('#'));
}

// Completes the case from the collected lines, appends a copy to `cases` and empties both line
// buffers, so that nothing leaks into the next case.
void finish(ConformanceCase& current, QStringList& statementLines, QStringList& setupLines,
            std::vector<ConformanceCase>& cases)
{
    current.sql = statementLines.join(QLatin1Char('\n')).trimmed();
    current.check = current.check.trimmed();
    const Script setup = Script::parse(setupLines.join(QLatin1Char('\n')));
    for (const Script::Statement& statement : setup.statements)
        current.setup << statement.sql;
    // This replaces a problem noted while reading the lines, whereas the two checks below give way
    // to one already recorded.
    if (setup.hasUnterminatedStatement())
        current.problem = QStringLiteral("a setup statement is not ended by a \"/\" line");
    if (current.sql.isEmpty() && current.problem.isEmpty())
        current.problem = QStringLiteral("the case has no statement");
    // Only the header is required: a header with no rows under it describes an empty result.
    if ((current.expectation == ConformanceCase::Expectation::Rows
         || current.expectation == ConformanceCase::Expectation::UnorderedRows)
        && current.header.isEmpty() && current.problem.isEmpty())
        current.problem = QStringLiteral("the case expects rows but gives no header");
    cases.push_back(current);
    statementLines.clear();
    setupLines.clear();
}

} // namespace

QStringList splitConformanceRow(const QString& line)
{
    // The separator includes its spaces, so "a||b" stays one value. An empty value in the middle
    // needs both separators in full: "1 |  | x", with two spaces between the bars, gives "1", ""
    // and "x".
    QStringList values = line.split(QStringLiteral(" | "));
    for (QString& value : values)
        value = value.trimmed();
    return values;
}

std::vector<ConformanceCase> parseConformanceCases(const QString& text, const QString& file)
{
    std::vector<ConformanceCase> cases;
    ConformanceCase current;
    QStringList statementLines;
    QStringList setupLines;
    Section section = Section::None;
    bool open = false;

    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int index = 0; index < lines.size(); ++index) {
        QString line = lines[index];
        // Splitting at "\n" leaves the "\r" of a CRLF file at the end of each line, where it would
        // end up in statements.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);

        // Tested before anything else, so this marker ends the previous case whatever section it
        // is in.
        if (line.startsWith(QLatin1String("=== "))) {
            if (open)
                finish(current, statementLines, setupLines, cases);
            current = ConformanceCase();
            current.file = file;
            // The index counts from 0, line numbers from 1.
            current.line = index + 1;
            current.name = line.mid(4).trimmed();
            section = Section::Statement;
            open = true;
            continue;
        }
        if (!open)
            continue;  // comments before the first case
        if (line.startsWith(QLatin1String("--- "))) {
            // simplified() collapses runs of blanks, so "expect   unordered" still splits into two
            // words. value() returns an empty string for a missing word instead of failing.
            const QStringList words = line.mid(4).simplified().split(QLatin1Char(' '));
            const QString keyword = words.value(0);
            if (keyword == QLatin1String("setup")) {
                section = Section::Setup;
            } else if (keyword == QLatin1String("params")) {
                section = Section::Params;
            } else if (keyword == QLatin1String("check")) {
                section = Section::Check;
            } else if (keyword == QLatin1String("expect")) {
                // Any other word after "expect", or none, means that the order of rows matters.
                current.expectation = words.value(1) == QLatin1String("unordered")
                                          ? ConformanceCase::Expectation::UnorderedRows
                                          : ConformanceCase::Expectation::Rows;
                section = Section::Expect;
            } else if (keyword == QLatin1String("error") || keyword == QLatin1String("rows")) {
                bool ok = false;
                // A missing or malformed number leaves 0 here. The expectation is still set, and
                // the recorded problem marks the case.
                const qint64 number = words.value(1).toLongLong(&ok);
                if (!ok)
                    current.problem = QStringLiteral("line %1: \"%2\" needs a number").arg(index + 1).arg(line);
                if (keyword == QLatin1String("error")) {
                    current.expectation = ConformanceCase::Expectation::Error;
                    current.errorCode = int(number);
                } else {
                    current.expectation = ConformanceCase::Expectation::RowsAffected;
                    current.rowsAffected = number;
                }
                section = Section::Done;
            } else {
                current.problem = QStringLiteral("line %1: unknown section \"%2\"").arg(index + 1).arg(line);
            }
            continue;
        }
        switch (section) {
        case Section::Statement:
            // Blank lines are kept inside a statement; finish trims only its two ends.
            if (!isComment(line))
                statementLines << line;
            break;
        case Section::Setup:
            if (!isComment(line))
                setupLines << line;
            break;
        case Section::Check:
            if (!isComment(line))
                current.check += line + QLatin1Char('\n');
            break;
        case Section::Params: {
            if (isComment(line) || line.trimmed().isEmpty())
                break;
            // The "=" is searched for after the first colon, so the value may itself contain
            // either sign. For "n : number = 5" the colon is at 2 and the "=" at 11, and the 8
            // characters between them trim to "number".
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            const qsizetype equals = line.indexOf(QLatin1Char('='), colon + 1);
            if (colon < 0 || equals < 0) {
                current.problem = QStringLiteral("line %1: a parameter is written <name> : <type> = <value>").arg(index + 1);
                break;
            }
            current.parameters.push_back({line.left(colon).trimmed(), line.mid(colon + 1, equals - colon - 1).trimmed(),
                                          line.mid(equals + 1).trimmed()});
            break;
        }
        case Section::Expect:
            if (isComment(line) || line.trimmed().isEmpty())
                break;
            // The first line that is neither blank nor a comment names the columns; each later one
            // is a row.
            if (current.header.isEmpty())
                current.header = splitConformanceRow(line);
            else
                current.rows.push_back(splitConformanceRow(line));
            break;
        case Section::None:
        case Section::Done:
            break;
        }
    }
    // The last case has no following "=== " line to complete it.
    if (open)
        finish(current, statementLines, setupLines, cases);
    return cases;
}

} // namespace db::testing
