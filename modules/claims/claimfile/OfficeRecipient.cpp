/*
 * Copies one recipient's row out of the caller's query into a plain struct, with NULL columns
 * turned into empty text, 0 or an unset optional, so callers work without the query.
 */
#include "modules/claims/claimfile/OfficeRecipient.h"

#include "modules/claims/claimfile/RecordSink.h"
#include "modules/claims/engine/ClaimFileFields.h"
#include "platform/db/Query.h"

namespace claimfile {

namespace {

std::optional<rtl::TDateTime> dateOf(const db::Query& query, const QString& column)
{
    if (isNull(query, column))
        return std::nullopt;
    return query.field(column).asDateTime();
}

} // namespace

TOfficeRecipient readOfficeRecipient(db::Query& query, int jigyosyoCD, int skNengetsu, int teikyoYM, const QString& riyosyaID,
                                     const QString& hiHokensyaNo, int sichosonCD, int yosikiCD)
{
    TOfficeRecipient row;
    // An empty ID returns before the query is opened, with Found false and the defaults.
    if (riyosyaID.isEmpty())
        return row;
    row.Found = openRiyosyaInfoRow(query, QString::number(jigyosyoCD), skNengetsu, teikyoYM, riyosyaID, hiHokensyaNo, sichosonCD,
                                   yosikiCD, false);
    if (row.Found) {
        row.HokensyaNo = textOf(query, QStringLiteral("保険者番号"));
        row.HiHokensyaNo = textOf(query, QStringLiteral("被保険者番号"));
        row.BirthDay = dateOf(query, QStringLiteral("生年月日"));
        // Here NULL is kept apart from an empty text, which textOf alone would not do.
        if (!isNull(query, QStringLiteral("性別")))
            row.Seibetu = textOf(query, QStringLiteral("性別"));
        row.Level = intOf(query, QStringLiteral("要介護状態区分コード"));
        row.NinteiStart = dateOf(query, QStringLiteral("認定有効期間開始"));
        row.NinteiEnd = dateOf(query, QStringLiteral("認定有効期間終了"));
    }
    // Reached with or without a row; the values are already in the struct, so nothing reads the
    // query after this.
    query.close();
    return row;
}

} // namespace claimfile
