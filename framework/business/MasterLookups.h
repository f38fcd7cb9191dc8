#pragma once

// Questions about the masters that the in-memory cache does not answer: each runs one
// statement (or a short chain) on the caller's query, inside the caller's transaction.
// Dates bound as a month's first and last day are those of the given date's month.
//
// Two families: the lookups that catch a database error, show it (message code, caption,
// "ORA-" and the five-digit native code, the table) and give their fallback; and those that
// let the error reach the caller.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <optional>
#include <vector>

class TMasterInfo;

namespace db {
class EngineError;
class Field;
class Query;
}

// Shows a database error of the calculation library and its lookups, the one way all of them
// report one: the message of the code with the caption (empty: the system's title), "ORA-"
// followed by the native code of the error's last entry as five digits, and the subject (the
// table or master concerned).
void ShowCalcDatabaseError(const QString& messageCode, const QString& caption,
                           const db::EngineError& error, const QString& subject);

// ---- Lookups that report their own database errors ----------------------------------------

// The special-resident cost limits of the recipient on the date (特入介護サービス費等, the
// latest row in force). True when a row was found; every output is 0 otherwise. A limit the
// row leaves empty (NULL) is kNone: the recipient has no limit for it, which is not a limit of
// 0 yen. The unit-type private room comes from "ユ個室201204" from April 2012 on, before that
// from "ユニット型個室".
struct TTokunyuGendogaku {
    static constexpr int kNone = -1;
    // The limit of a column: kNone when empty.
    static int LimitOf(const db::Field& field);

    int Syokuhi = 0;        // 食費負担限度額
    int UnitKositu = 0;    // ユニット型個室 (ユ個室201204 from April 2012)
    int UnitJunKositu = 0;  // ユニット型準個室
    int JuraiFukusi = 0;    // 従来型個室福祉
    int JuraiIryo = 0;      // 従来型個室医療
    int Tasyositu = 0;      // 多床室
};
bool LoadTokunyuGendogaku(db::Query& query, const QString& riyosyaID, rtl::TDateTime date,
                          TTokunyuGendogaku& amounts);

// サービス分類区分 of the resource; empty on a database error (reported) or without a row.
QString LoadServiceBunruiKbn(db::Query& query, int sigenCD);

// Whether the public expense of the law number covers the resource in the date's month: for
// the resources of the 4000 group exactly when the law number is "12"; otherwise when a
// covered-service row of a programme of that law number (for the facility class or -1)
// valid in the month exists whose condition is empty or equals the given one.
bool IsKohiTaisyoService(db::Query& query, int sigenCD, const QString& futaiJoken,
                         const QString& hobetuNo, int sisetuKbnCD, rtl::TDateTime date);

// The care-plan maker of the month (yyyymm) of the recipient. jigyosyoCD is in/out: above 0
// it narrows the search to that office (and falls back to any office); it becomes the office
// found. The outputs start at -1 (the office code only when not above 0). kind: 1 for the
// resources 600, 2350 and 2370, 3 for 1600, 2600 and 3350. With the consignment flag, from
// April 2006, an agency of resource 600 that consigns the plan hands over to the consignor's
// resource and kind. False after a database error (reported).
struct TKeikakuSakuseisya {
    int JigyosyoCD = -1;  // 事業所ＣＤ (in/out)
    QString JigyosyoNo;   // 事業所番号; "-1" until found
    int SigenCD = -1;     // 社会資源ＣＤ
    int Kind = -1;        // 1 care, 3 preventive
};
bool LoadKeikakuSakuseisya(db::Query& query, int yyyymm, const QString& riyosyaID, bool itaku,
                           TKeikakuSakuseisya& result);

// A stay of the recipient's usage history (BASIC.利用履歴) with its institution's resource and
// office and the office's number, as a caller that read the month's stays hands them over:
// only stays whose institution and office have master rows.
struct TKeikakuStay {
    int KikanCD = 0;
    int SigenCD = 0;
    int JigyosyoCD = 0;
    QString JigyosyoNo;
    rtl::TDateTime Start = 0;
    std::optional<rtl::TDateTime> End;  // none: the stay goes on
};
// LoadKeikakuSakuseisya without the consignment flag, chosen among the stays given (every
// stay of the recipient that overlaps the month, in any order) instead of read: the same
// outputs, without a statement. Of two stays of one resource starting the same day the one of
// the lower institution code is taken.
void SelectKeikakuSakuseisya(const std::vector<TKeikakuStay>& stays, int yyyymm, TKeikakuSakuseisya& result);

// 多床室理由 of the recipient's room movement at the agency on the date; empty when none or
// on a database error (reported).
QString LoadTasyositsuRiyu(db::Query& query, const QString& riyosyaID, int kikanID,
                           rtl::TDateTime date);

// Whether every service kind of the stored claim summary (RECEIPT.集計情報) of the claim,
// office, recipient, form, insured number and municipality is managed by the municipality
// (GetJitaiKanriKbn "2"); false without rows and after a database error (reported).
bool IsAllJitaiKanriService(db::Query& query, const TMasterInfo& master, int seikyuYM,
                            int teikyoYM, int jigyosyoCD, const QString& riyosyaID,
                            int sichosonCD, const QString& hihokenNo, int yosikiCD);

// ---- Lookups that let a database error reach the caller -----------------------------------

// The same answer as IsAllJitaiKanriService; a failed read raises its database error, for
// callers that must not take "not all" for an answer they could not get.
bool IsAllJitaiKanriServiceOrThrow(db::Query& query, const TMasterInfo& master, int seikyuYM, int teikyoYM,
                                   int jigyosyoCD, const QString& riyosyaID, int sichosonCD, const QString& hihokenNo,
                                   int yosikiCD);

// 社会資源ＣＤ of the first resource of the service kind; -1 when none.
int LoadSigenCDBySyurui(db::Query& query, const QString& serviceSyuruiCode);
// 社会資源名 of the resource of the service kind outside 制度区分 '3'; empty when none.
QString LoadSigenNameBySyurui(db::Query& query, const QString& serviceSyuruiCode);
// 内容略称１ of the service-kind name row (項番 30) of the care code; empty when none.
QString LoadNaiyoRyakusyo(db::Query& query, const QString& kaigoCD);
// ０９算定単位 of the care service of the code and resource in the date's month, "01" when its
// ５１予備 is "2"; empty when none.
QString LoadServiceSanteiTani(db::Query& query, const QString& serviceCode, int sigenCD,
                              rtl::TDateTime date);
// The care-planning resource of the month (yyyymm) when the recipient's care-planning (or,
// failing that, preventive-support) agency of the month belongs to the office; else -1.
int LoadSienSigenCD(db::Query& query, int yyyymm, const QString& riyosyaID, int jigyosyoCD);
// Whether a public expense of the law number excludes the service code for the
// municipality's insurer in the date's month. A failed read raises its database error: an
// answer of "not excluded" would keep a share the master excludes.
bool IsKohiTaisyogai(db::Query& query, const QString& hobetuNo, const QString& serviceCode,
                     int sichosonCD, rtl::TDateTime date);
// The agency name shown on the benefit-management detail: the default, or, when the
// environment setting 給管明細表示 is "2", the name of the office's agency of the kind.
QString LoadKyufuKanriKikanName(db::Query& query, const QString& defaultName, int jigyosyoCD,
                                const QString& serviceSyuruiCode);
// The lowest 制度区分 of the office's agencies as text; "1" without agencies.
QString LoadJigyosyoSeidoKbn(db::Query& query, int jigyosyoCD);
bool IsJigyosyoSeidoKbn2(db::Query& query, int jigyosyoCD);
// 区分支給限度目安 of the care level in the date's month; 0 when none.
int LoadKubunGendoMeyasu(db::Query& query, int yokaigoKbnCD, rtl::TDateTime date);
