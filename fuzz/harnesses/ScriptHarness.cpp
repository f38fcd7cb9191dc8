/*
 * Reads the input as a database script, as a script file and as a revision script, and checks the
 * line numbers and counts the readers report. The first two both end in db::Script::parse and
 * share one line check; the script file passes through a scratch file and its decoding first. The
 * revision script has its own reader, which works on a list of lines.
 */
#include "fuzz/FuzzInput.h"
#include "fuzz/ScratchFile.h"
#include "fuzz/harnesses/Harnesses.h"

#include "platform/db/Script.h"
#include "updater/RevisionScript.h"

namespace fuzz {
namespace {

// A statement starts on a line of the text.
void requireLineWithin(int line, qsizetype lineCount)
{
    require(line >= 1 && line <= lineCount, "a statement starts on a line of the script");
}

} // namespace

void readDatabaseScript(Input input)
{
    const QString text = FuzzInput(input).rest();
    // Lines are line feeds plus one, so an empty text has one line and "a\nb" has two.
    const qsizetype lineCount = text.count(QLatin1Char('\n')) + 1;
    const db::Script script = db::Script::parse(text);
    for (const db::Script::Statement& statement : script.statements)
        requireLineWithin(statement.firstLine, lineCount);
    // Line numbers start at 1, which leaves 0 to mean that there is no trailing line.
    if (script.trailingLine != 0)
        requireLineWithin(script.trailingLine, lineCount);
    script.hasUnterminatedStatement();
}

void readScriptFile(Input input)
{
    // The file as written, through the one decoding of script files (UTF-8 or CP932).
    const ScratchFile file(FuzzInput(input).restBytes(), QStringLiteral("script.sql"));
    const db::ScriptFile read = db::ScriptFile::read(file.path());
    if (!read.isRead()) {
        // A line is demanded only for bytes that cannot be decoded; other problems pass without
        // one.
        require(read.problem != db::ScriptFile::Problem::InvalidBytes || read.line >= 1,
                "bytes that cannot be read are named by their line");
        return;
    }
    const qsizetype lineCount = read.text.count(QLatin1Char('\n')) + 1;
    const db::Script script = db::Script::parse(read.text);
    for (const db::Script::Statement& statement : script.statements)
        requireLineWithin(statement.firstLine, lineCount);
    if (const std::optional<db::Script::Fault> fault = script.fault())
        requireLineWithin(fault->line, lineCount);
}

void readRevisionScript(Input input)
{
    const QStringList lines = updater::LoadScriptLines(FuzzInput(input).restBytes());
    require(updater::CountStatements(lines) <= lines.size(), "no more statements than lines");
    for (const QString& line : lines) {
        // Dropped lines and terminators are not part of a statement's text, so the rule below is
        // not asked of them.
        if (updater::IsDroppedLine(line) || updater::IsTerminatorLine(line))
            continue;
        require(updater::setSemanticsString(line).size() >= line.size(), "character semantics only add text");
    }
}

} // namespace fuzz
