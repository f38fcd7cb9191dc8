#pragma once

// The body of each fuzz target (see fuzz/Harness.h for what a target does).

#include "fuzz/Harness.h"

namespace fuzz {

// The dialect translator: one statement for each engine's dialect.
void translateForSqlite(Input input);
void translateForPostgres(Input input);
// A script translated and run statement by statement on a fresh embedded
// database in memory, where the engine's own Oracle-semantics functions run.
void runOnSqlite(Input input);

// The script readers: the statements of a script, a script file with its
// decoding (UTF-8 or CP932), and the revision updater's.
void readDatabaseScript(Input input);
void readScriptFile(Input input);
void readRevisionScript(Input input);

// CP932 conversion and the byte-counting helpers.
void convertCp932(Input input);
// The 1-based string helpers, number parsing and the kana width conversions.
void useTextHelpers(Input input);
// The framework routine object's string routines.
void useRoutineTexts(Input input);
// The runtime's number and date-time formats and date parsing.
void useRtlFormats(Input input);
// The Oracle format models of TO_CHAR, TO_DATE and TO_NUMBER.
void useOracleFormats(Input input);
// Era dates and the month and day keys.
void useEraDates(Input input);

// Files of the installation: the settings file, the hand-off file, the
// registry store and the calculation library's master files.
void readSettingsFile(Input input);
void readHandOffFile(Input input);
void readRegistryStore(Input input);
// An existing transmission archive the claim issuance adds its files to.
void readLhaArchive(Input input);
void readMasterFiles(Input input);

// The XML documents of data objects: menu-set files, the start settings and the
// documents stored in the database, as files (Shift-JIS or UTF-8) and as texts.
void readXmlDocument(Input input);

// Our own .xlsx and .docx templates, which an office may have edited in its working copies:
// opened, filled and saved again.
void readOfficeTemplate(Input input);

// A consignee's benefit-management slip file, as given or made from the input: split into
// records and checked for what the bytes alone show.
void readConsigneeSlipFile(Input input);

// A bank's returned account-transfer result file, as given or made from the input: its
// header, trailer and result codes read and set on the lines of a run.
void readTransferResultFile(Input input);

// A column value the database server sent, in its text or its binary form.
void readServerValues(Input input);

} // namespace fuzz
