#pragma once

// The data-error checklist (データエラーチェックリスト) of one office and claim month: every error
// the claim data check logged for the office's statements of the month, one line each, with
// the form, service month, recipient, insured person, error number and text; a rule above the
// first line of each recipient. It only previews; printing is done from the preview window.

#include "modules/claims/statementforms/StatementPrint.h"
#include "platform/report/PageModel.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Database;
class Query;
}

namespace claimdocuments {

struct ErrorChecklistRequest {
    int jigyosyoCD = 0;
    QString officeName;
    int claimYM = 0;       // yyyymm
    int yosikiCD = -1;     // one form, or -1 for every form
    int shortTable = 0;    // not 0: the short-stay twin tables
};

struct ErrorChecklistRow {
    int yosikiCD = 0;
    int serviceYM = 0;
    QString id;            // ＩＤ番号 as stored
    QString hihokenNo;
    QString name;
    int errorNo = 0;
    QString loggedText;    // エラー内容 as logged: the item in error
    std::optional<qint64> hokensyaNo;
    bool ruleAbove = false;  // the first line of a recipient after another's
};

struct ErrorChecklist {
    QString officeNumber;  // 事業所番号; empty when the office is unknown
    QString officeName;
    int claimYM = 0;
    QString createdText;   // "令和8年12月28日 12:03:07"
    std::vector<ErrorChecklistRow> rows;
};

inline constexpr int kChecklistRowsPerPage = 24;

// The form number a form code prints as ("様2" for 1); empty for a code without one.
QString checklistFormText(int yosikiCD);

// The line's error text: the logged item followed by the check's fixed sentence of the number.
QString checklistErrorText(const ErrorChecklistRow& row);

// Reads the office number and the logged errors in print order, and marks the recipients'
// first lines. False after a database failure, which has been shown (M3006 with the table).
bool loadErrorChecklist(db::Query& query, const ErrorChecklistRequest& request, ErrorChecklist& checklist);

report::Document layOutErrorChecklist(const ErrorChecklist& checklist);

// The entry of the claim target list: previews the checklist; with no logged error shows
// M3902 and previews nothing. False when nothing was previewed.
bool pShowRKR00365(db::Database& database, const ErrorChecklistRequest& request,
                   statementforms::StatementOutput& output);

} // namespace claimdocuments
