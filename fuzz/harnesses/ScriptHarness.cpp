#include "fuzz/FuzzInput.h"
#include "fuzz/ScratchFile.h"
#include "fuzz/harnesses/Harnesses.h"

#include "platform/db/Script.h"
#include "tools/sqlbatch/SqlBatch.h"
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
    const qsizetype lineCount = text.count(QLatin1Char('\n')) + 1;
    const db::Script script = db::Script::parse(text);
    for (const db::Script::Statement& statement : script.statements)
        requireLineWithin(statement.firstLine, lineCount);
    if (script.trailingLine != 0)
        requireLineWithin(script.trailingLine, lineCount);
    script.hasUnterminatedStatement();
}

void readBatchScript(Input input)
{
    // The file as written, through the runner's decoding (UTF-8 or CP932).
    const ScratchFile file(FuzzInput(input).restBytes(), QStringLiteral("script.sql"));
    QString error;
    const std::optional<QString> text = sqlbatch::readScriptFile(file.path(), error);
    if (!text) {
        require(!error.isEmpty(), "a file that cannot be read says why");
        return;
    }
    const sqlbatch::BatchScript script = sqlbatch::BatchScript::parse(*text);
    for (const sqlbatch::BatchScript::Statement& statement : script.statements)
        require(statement.firstLine >= 1, "a statement starts on a line of the script");
}

void readRevisionScript(Input input)
{
    const QStringList lines = updater::LoadScriptLines(FuzzInput(input).restBytes());
    require(updater::CountStatements(lines) <= lines.size(), "no more statements than lines");
    for (const QString& line : lines) {
        if (updater::IsDroppedLine(line) || updater::IsTerminatorLine(line))
            continue;
        require(updater::setSemanticsString(line).size() >= line.size(), "character semantics only add text");
    }
}

} // namespace fuzz
