#pragma once

// The basic-information record (record kind "01") of one statement in the electronic claim
// file: the recipient, insurer, certification and care plan, the start, stop or stay of the
// service, and the benefit rates and amounts of the insurance and up to three public
// expenses. fMakeMeisaiCsv builds it from the stored claim tables of the statement, checks
// the stored values on the way (each data error goes to the logger with its code) and, by
// mode, writes it as one line ended by CR LF to the claim file.

#include "modules/claims/engine/ClaimDataCheck.h"
#include "platform/db/RowSet.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringView>

#include <array>
#include <deque>
#include <span>
#include <vector>

class QIODevice;

namespace db {
class Query;
}

// One benefit bearer of the statement: the insurance (entry 0) or a public expense (entries
// 1 to 3). The texts as stored; empty for a null column.
struct THknDnsKohiBetu {
    QString FutansyaNo;   // payer number (public expenses only)
    QString JukyusyaNo;   // recipient number (public expenses only)
    QString Kyufuritu;    // benefit rate
    QString Tensu;        // units
    QString SeikyuGaku;   // claim amount
    QString FutanGaku;    // own-share amount
    QString KinkyuGaku;   // emergency care total
    QString TokuteiGaku;  // special medical total
    QString SyokujiGaku;  // meal (special-resident) cost claim
};

// The recipient part of the statement.
struct THknDnsRiyosya {
    QString HokensyaNo;
    QString HiHokensyaNo;
    rtl::TDateTime BirthDay = 0;  // 0 when null
    int Seibetu = 0;
    bool SeibetuSet = false;      // false for a null or non-numeric 性別
    int YokaigoKbn = 0;           // stored level 1-10
    QString NinteiStart;          // yyyymmdd, empty when null
    QString NinteiEnd;
    int Kyusoti = 0;              // 1 no, 2 yes
    int KeikakuKbn = 0;           // 1 care-support office, 2 self-made, 3 prevention-support office
    int KeikakuJigyosyoCD = 0;    // internal code of the care-plan office
};

// The statement's basic data for one call.
struct THknDnsKihon {
    QString StartDate;     // yyyymmdd, empty when null
    QString StopDate;
    int StopReason = 0;    // for facilities: the situation before admission
    QString NyusyoDate;
    QString TaisyoDate;
    QString NyusyoDays;    // actual stay days as text
    QString GaihakuDays;   // overnight-away days as text
    int AfterTaisyo = 0;   // post-discharge code
    THknDnsRiyosya Riyosya;
    std::vector<THknDnsKohiBetu> KohiList;  // entry 0 the insurance, then the public expenses
};

// Whether every service kind of the claim is under municipal management (the master's
// answer); months and codes -1 when their text is no number.
class TJitaiKanriCheck {
public:
    virtual ~TJitaiKanriCheck() = default;
    virtual bool IsAllJitaiKanriService(db::Query& query, int skNengetsu, const QString& hiHokensyaNo,
                                        const QString& riyosyaKey, int sichosonCD, int yosikiCD, int jigyosyoCD,
                                        int teikyoYM) = 0;
};

// The statement the record is made for.
struct TMeisaiCsvRequest {
    QString SkNengetsu;    // claim month, yyyymm
    QString TeikyoYM;      // service month, yyyymm
    QString JigyosyoCD;    // office code, digits
    QString JigyosyoNo;    // the office's ten-digit exchange number
    QString RiyosyaKey;    // recipient ID in its 15-character key form
    QString HiHokensyaNo;
    int SichosonCD = 0;
    QString RecordID;      // exchange record ID of the statement ("7131", "71A1", ...)
    int Mode = 0;          // 0 write only, 1 check only, 2 check and write
    bool ShortStay = false;
};

// What the statement's other records need afterwards.
struct TMeisaiCsvOutputs {
    int NyusyoDays = 0;                    // as written, 0 when empty
    int GaihakuDays = 0;
    std::array<QString, 3> KohiFutansyaNo; // public expenses 1-3 as stored, empty when missing
};

// What the record reads of one claim table for its statement: the columns ("*" or a list
// whose positions are the fields' positions in the rows given back), the table with its
// joins, the alias the key columns are named with ("R." or empty), further conditions
// beginning with " and ", and the row order (the columns after "order by", or empty). By the
// office only: the rows of the statement's office and months, not of the statement.
struct TMeisaiCsvSelect {
    QString Columns;
    QString From;
    QString Alias;
    QString Extra;
    QString OrderBy;
    bool ByOfficeOnly = false;
};

// Where the record's stored rows come from, for the one statement it is made for: the
// statement's own reads (a single claim), or the rows an office run read once for all its
// statements.
class TMeisaiCsvRows {
public:
    virtual ~TMeisaiCsvRows() = default;
    // The statement's rows of the selection, in its order, with the selection's columns
    // only; they stay while the source lives. An engine error reaches the caller.
    virtual const db::RowSet& rows(const TMeisaiCsvSelect& select) = 0;
    // The positions of the named columns in the rows the selection gave, in the order named;
    // a name the rows lack is a db::DatabaseError. The names must stay while the source
    // lives: a source may keep what it found by where they are kept.
    virtual std::vector<int> positions(const TMeisaiCsvSelect& select, const db::RowSet& rows,
                                       std::span<const QStringView> names);
};

// The positions of the named columns in the rows, in the order named; a name the rows lack
// is a db::DatabaseError.
std::vector<int> columnPositions(const db::RowSet& rows, std::span<const QStringView> names);

// The statement's own rows: each selection read on the query with the seven key columns of
// the request bound (the three of the office and months for a selection by the office).
class TStatementMeisaiCsvRows : public TMeisaiCsvRows {
public:
    TStatementMeisaiCsvRows(db::Query& query, const TMeisaiCsvRequest& request) : m_query(query), m_request(request) {}
    const db::RowSet& rows(const TMeisaiCsvSelect& select) override;

private:
    db::Query& m_query;
    const TMeisaiCsvRequest& m_request;
    std::deque<db::RowSet> m_read;  // what was read, kept in place
};

// True when the record was produced (and in modes 0 and 2 written); false after a database
// failure of one of its reads (shown as M3025 with the table), with nothing written, and
// false when the claim file did not take the whole line. Data
// errors never stop it: they are logged (modes 1 and 2) and the line keeps the stored values.
// A character CP932 cannot hold is written as "?" and logged as 05002.
// The rows come from the source; the master's check runs on the query.
bool fMakeMeisaiCsv(TMeisaiCsvRows& rows, db::Query& masterQuery, QIODevice* claimFile, const TMeisaiCsvRequest& request,
                    TMeisaiCsvOutputs& outputs, TCsvErrLogger& logger, TJitaiKanriCheck& master);
// The same with the statement's own rows read on query1; query2 is not read.
bool fMakeMeisaiCsv(db::Query& query1, db::Query& query2, QIODevice* claimFile, const TMeisaiCsvRequest& request,
                    TMeisaiCsvOutputs& outputs, TCsvErrLogger& logger, TJitaiKanriCheck& master);
