#pragma once

// The rows a new creation run of an office's month replaces. A month may be created again and
// again until its claims are confirmed (確定日付 of the claim header RECEIPT.利用者請求情報
// set): before the office's claims are rebuilt, every claim row of the office, claim month,
// service month and form that belongs to a recipient without a confirmed header goes, so
// that a recipient who is no longer claimed leaves nothing behind. A confirmed claim keeps
// every row.
//
// A recipient is the triple ＩＤ番号, 被保険者番号, 市町村ＣＤ. Every statement runs on the
// caller's query inside the caller's transaction; a database error reaches the caller
// (db::EngineError), which reports it and rolls the run back. The creation run never works
// on the short-stay twin tables.

#include <QString>
#include <QStringList>

namespace db {
class Query;
}

struct TUnconfirmedKeys {
    int SkNengetsu = 0;  // claim month, yyyymm
    int TeikyoYM = 0;    // service month, yyyymm
    int JigyosyoCD = 0;  // office
    int YosikiCD = 0;    // claim form
};

namespace unconfirmed {

// The statement tables of a form's claims, in the order a run removes them for the service
// month: the recipient rows (利用者情報), 基本情報 to 緊急時施設療養情報, the special-medical table of the month's generation,
// and from 2005-10 the specified-resident and social-welfare reduction tables.
QStringList statementTables(int teikyoYM);

// Deletes the keys' rows of the claim table (one of statementTables) of recipients without a
// confirmed header of the same keys.
void DeleteMikakutei(db::Query& query, const QString& table, const TUnconfirmedKeys& keys);
// Deletes the keys' claim headers that are not confirmed.
void DeleteMikakuteiSeikyuInfo(db::Query& query, const TUnconfirmedKeys& keys);
// Deletes the keys' error-log rows of recipients without a confirmed header.
void DeleteErrLog(db::Query& query, const TUnconfirmedKeys& keys);
// The same two, limited to recipients whose benefit-management slip of the month at the office
// has the plan-creator kind (計画作成区分コード) or 0.
void DeleteMikakuteiKyotakuSeikyuInfo(db::Query& query, const TUnconfirmedKeys& keys, int planKind);
void DeleteKyotakuErrLog(db::Query& query, const TUnconfirmedKeys& keys, int planKind);

// The office's care-plan fee rows of the months (居宅SVC計画費情報 and its lines) of recipients
// without a confirmed header of the keys' form or of another care-plan fee form (6, 72, 73).
void DeleteMikakuteiKeikakuhi(db::Query& query, const TUnconfirmedKeys& keys);
// The office's benefit-management slip rows of the months of the slip kind (種別区分コード) of
// recipients without a confirmed header of the keys' slip form; with plan kinds, only slips
// of those plan-creator kinds.
void DeleteMikakuteiKyufuKanri(db::Query& query, const TUnconfirmedKeys& keys, int syubetu,
                               const QList<int>& planKinds = {});

} // namespace unconfirmed
