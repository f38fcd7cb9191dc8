#include "fuzz/FuzzInput.h"
#include "fuzz/harnesses/Harnesses.h"

#include "platform/db/oracle/Translator.h"

namespace fuzz {
namespace {

using db::oracle::TargetEngine;
using db::oracle::Translation;
using db::oracle::TranslationError;

void translate(TargetEngine engine, Input input)
{
    const QString sql = FuzzInput(input).rest();
    Translation translation;
    try {
        translation = db::oracle::Translator(engine).translate(sql);
    } catch (const TranslationError&) {
        return;  // a statement the translator cannot read or express
    }
    require(translation.starItems.empty() || translation.starItems.size() == translation.columnHints.size(),
            "one star flag per select-list entry");
    // The engine may report any number of result columns, more or fewer than
    // the select list names.
    const int items = int(translation.columnHints.size());
    for (int columnCount = 0; columnCount <= items + 2; ++columnCount)
        require(db::oracle::columnHintsFor(translation, columnCount).size() == std::size_t(columnCount),
                "one hint per result column");
}

} // namespace

void translateForSqlite(Input input)
{
    translate(TargetEngine::SQLite, input);
}

void translateForPostgres(Input input)
{
    translate(TargetEngine::PostgreSQL, input);
}

} // namespace fuzz
