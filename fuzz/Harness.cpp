/*
 * Keeps the fixed table of runnable targets and the check with which harnesses report broken
 * results. A caller picks a target by name and runs it; within that run, require turns a false
 * condition into a PropertyViolation, which ends the harness unless something on the way catches
 * it.
 */
#include "fuzz/Harness.h"

#include "fuzz/harnesses/Harnesses.h"

#include <algorithm>
#include <array>

namespace fuzz {
namespace {

constexpr std::array allTargets{
    Target{"translate_sqlite", translateForSqlite},
    Target{"translate_postgres", translateForPostgres},
    Target{"sqlite_run", runOnSqlite},
    Target{"script_db", readDatabaseScript},
    Target{"script_file", readScriptFile},
    Target{"script_revision", readRevisionScript},
    Target{"cp932", convertCp932},
    Target{"text_helpers", useTextHelpers},
    Target{"routine_texts", useRoutineTexts},
    Target{"rtl_formats", useRtlFormats},
    Target{"oracle_formats", useOracleFormats},
    Target{"era_dates", useEraDates},
    Target{"settings_file", readSettingsFile},
    Target{"handoff_file", readHandOffFile},
    Target{"registry_store", readRegistryStore},
    Target{"lha_archive", readLhaArchive},
    Target{"master_files", readMasterFiles},
    Target{"xml_documents", readXmlDocument},
    Target{"office_templates", readOfficeTemplate},
    Target{"consignee_slip_files", readConsigneeSlipFile},
    Target{"transfer_result_files", readTransferResultFile},
    Target{"server_values", readServerValues},
};

} // namespace

std::span<const Target> targets()
{
    return allTargets;
}

const Target* findTarget(std::string_view name)
{
    // The match is exact, letter case included, and the first hit wins, so a second entry of the
    // same name could not be found.
    const auto found = std::find_if(allTargets.begin(), allTargets.end(),
                                    [name](const Target& target) { return target.name == name; });
    // The pointer leads into the static table: it stays valid for the whole run and is not to be
    // freed.
    return found == allTargets.end() ? nullptr : &*found;
}

PropertyViolation::PropertyViolation(const QString& what)
    : std::logic_error(what.toStdString())
{
}

void require(bool condition, const char* what)
{
    // The message becomes a QString only on failure, so checks that pass inside loops build no
    // string.
    if (!condition)
        throw PropertyViolation(QString::fromUtf8(what));
}

void require(bool condition, const QString& what)
{
    if (!condition)
        throw PropertyViolation(what);
}

} // namespace fuzz
