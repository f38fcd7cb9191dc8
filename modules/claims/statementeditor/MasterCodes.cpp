/*
 * Finds a free code for a new master row and tells whether claim tables still name a row by its
 * text. fGetAkiCD() reads the codes in use and leaves the choice to lowestFreeCode(), which needs
 * no database. The two queries treat errors differently: fGetAkiCD() catches and shows them, while
 * statementNames() lets them reach the caller. Both close the query they are given before use, so
 * a result still open on it is lost.
 */
#include "modules/claims/statementeditor/MasterCodes.h"

#include "framework/core/ZXRoutine.h"
#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <vector>

namespace statementeditor {

namespace {

// One more than the highest code, 9,999,999, as the codes start at 0.
constexpr long long kCodeCount = 10'000'000;

} // namespace

int lowestFreeCode(const std::vector<long long>& codes)
{
    // One flag for each possible code, so order and duplicates don't matter and one pass finds the
    // gap. Codes 0, 1 and 3 give 2; no codes give 0.
    std::vector<bool> taken(std::size_t(kCodeCount), false);
    for (long long code : codes) {
        // A code outside the range can't block a free one, and would index past the flags.
        if (code >= 0 && code < kCodeCount)
            taken[std::size_t(code)] = true;
    }
    for (long long code = 0; code < kCodeCount; ++code) {
        if (!taken[std::size_t(code)])
            return int(code);
    }
    return -1;
}

int fGetAkiCD(db::Query& query, const QString& item, const QString& table)
{
    std::vector<long long> codes;
    try {
        query.close();
        // Item and table are the program's own names, never outside text.
        query.setSql(QStringLiteral("select %1ＣＤ from BASIC.%2").arg(item, table));
        query.open();
        for (; !query.eof(); query.next()) {
            // A row with a null code occupies none.
            if (!query.field(0).isNull())
                codes.push_back(query.field(0).asInteger());
        }
        query.close();
    } catch (const db::EngineError& error) {
        query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3025"), {}, error, table);
        return -1;
    }
    const int code = lowestFreeCode(codes);
    // A failed read has already returned above, so a negative code here means that all are taken
    // and only this message appears.
    if (code < 0)
        zxcommon::fMsgBox(QStringLiteral("M3902"), {},
                          QStringLiteral("選択された分類には、これ以上") + item + QStringLiteral("名称を"),
                          QStringLiteral("追加できません。"));
    return code;
}

bool statementNames(db::Query& query, const std::vector<TNamingColumn>& columns, const QString& text)
{
    // Stops at the first column that names the text; with no columns the answer is false.
    for (const TNamingColumn& naming : columns) {
        query.close();
        // The tables and columns are the program's own; the text is bound.
        query.setSql(QStringLiteral("select count(*) from RECEIPT.%1 where %2 = :Name")
                         .arg(QString::fromUtf8(naming.Table), QString::fromUtf8(naming.Column)));
        query.parameter(QStringLiteral("Name")).setText(text);
        query.open();
        // count(*) returns one row even when nothing matches, so the field is read without testing
        // for the end.
        const bool used = query.field(0).asInteger() > 0;
        query.close();
        if (used)
            return true;
    }
    return false;
}

void showUsedByStatement()
{
    ZXR().MWarning(QStringLiteral("「請求明細書」で使用中です。このデータは削除できません。"));
}

} // namespace statementeditor
