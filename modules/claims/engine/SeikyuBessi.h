#pragma once

// The invoice annex of an office (RECEIPT.介護給付費請求書別紙): one row per service type the
// office provides, with its facility class, staffing class and the state of each structure
// item, built from the office and service-organisation masters of the service month. Rows are
// written only when the office has confirmed statements in the month.

#include "modules/claims/engine/OfficeReportRecords.h"

#include <QString>

namespace db {
class Query;
}

// A master structure code in tens (10..60) as the annex's digit (1..6); empty for any other
// code.
QString fTaiseiCdConv(qint64 masterCode);

// Fills the annex (its line list empty on entry) for the office and service month. False
// after showing M3025 on a database failure.
bool fMakeSeikyuBessi(db::Query& query1, db::Query& query2, int jigyosyoCD, int teikyoYM,
                      THknRepKaigoKyuhuhiSeikyuBessi& annex);
// Replaces the office's annex rows of the months by the annex's lines; the old rows of each
// line's service type are deleted, and the line is written only when the office has
// confirmed statements in the month. An empty annex writes nothing.
bool fSaveSeikyuBessi(db::Query& query, const THknRepKaigoKyuhuhiSeikyuBessi& annex, int skNengetsu, int teikyoYM,
                      int jigyosyoCD);
// Whether the office has a confirmed claim header in the claim month: statements (forms 1-9,
// 13 and above) of the service month, or with slipForms the slips (forms 10-12) of any
// service month. The query stays open on the headers found. Database errors propagate.
bool fChkKakuteiSeikyu(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, bool shortStay,
                       bool slipForms);
// Deletes the office's annex rows of the months; only those of the service type when it is
// 1 or more.
bool fDelSeikyuBessi(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, int serviceSyurui);
// Writes one annex row.
bool fInsSeikyuBessi(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, const QString& jigyosyoKbn,
                     const QString& tiikiKbn, const THknRepTeikyoServiceBetuMeisai& line);
