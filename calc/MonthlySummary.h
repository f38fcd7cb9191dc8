#pragma once

// The monthly summary of one recipient: from the month's calculated service lines, the
// lines per service code and agency, the units within and over the benefit limit, the
// cost, insurance benefit and user charge of every line, the totals per service type, the
// short stays and the other services, and the grand total the recipient pays.

#include "framework/business/CalcRecords.h"
#include "framework/business/SummaryRecords.h"

#include <QString>

#include <functional>

class TMasterInfo;

// The steps of the summary that the usage slip and its attachment provide. An empty step
// is skipped as described at each member, so that the summary can be worked out before the
// slip and the attachment are linked in.
struct TSyukeiLinks {
    // Adds the usage-slip rows of one calculated line (fAddServiceList2). Empty: no rows.
    std::function<bool(const TTimeData& line, const TMasterInfo& master,
                       TOwnedList<TServiceTeikyoItem>& rows)>
        AddServiceRows;
    // Orders the collected rows into the summary's list (fRiyoHyoSort). Empty: the rows
    // are kept in the order collected.
    std::function<bool(TOwnedList<TServiceTeikyoItem>& rows,
                       TOwnedList<TServiceTeikyoItem>& target, const TMasterInfo& master)>
        SortServiceRows;
    // Builds the usage-slip attachment of the summary into a new summary record
    // (fMakeBetuPrint); the summary takes the attachment's home-service user charge and
    // full charge. Empty: the allocation is completed as the attachment completes it and
    // the charges are the sums over the summary lines.
    std::function<bool(const TMasterInfo& master, TSyukeiInfo& summary,
                       const TRiyosyaInfo& recipient, TOwnedList<TTimeData>& timeList,
                       TSyukeiInfo& attachment)>
        MakeAttachment;
};

// Builds the summary of the recipient's month (summary.TeikyoTuki) from the calculated
// lines and the rate-based additions the unit calculation collected. False, with the
// summary as far as it got, when a unit price is missing (-1) or a linked step fails.
bool fGetSyukeiInfo(TRiyosyaInfo& recipient, TOwnedList<TTimeData>& timeList,
                    const TMasterInfo& master, TSyukeiInfo& summary,
                    TOwnedList<TTokuchiService>& additions, const TSyukeiLinks& links);

// The export: the summary with the library's own usage-slip rows (fAddServiceList2,
// fRiyoHyoSort) and attachment (fMakeBetuPrint), as the monthly calculation builds it
// (defined with the monthly calculation, which holds those steps).
bool fGetSyukeiInfo(TRiyosyaInfo& recipient, TOwnedList<TTimeData>& timeList,
                    const TMasterInfo& master, TSyukeiInfo& summary,
                    TOwnedList<TTokuchiService>& additions);

// Adds one service code of a line to the home-service detail entries. True.
bool AddHSyukeiMeisai(const TTimeData& line, const QString& kihonServiceCD,
                      const QString& serviceCD, int syukeiKbn, const QString& jigyosyoNo,
                      const TService& service, const TMasterInfo& master,
                      const TRiyosyaInfo& recipient, TSyukeiInfo& summary);
// Adds one service code of a short-stay line as one day within or beyond the allowance,
// first giving a line without a benefit class its class. True.
bool AddTSyukeiMeisai(TTimeData& line, const QString& serviceCD, int syukeiKbn,
                      const QString& jigyosyoNo, const TService& service,
                      const TMasterInfo& master, const TRiyosyaInfo& recipient,
                      int& withinDays, TSyukeiInfo& summary);
// Appends an other-services detail. True.
bool AddTPSyukeiMeisai(int sigenCD, int kikanCD, const QString& serviceCD, int syukeiKbn,
                       const QString& jigyosyoNo, const TService& service,
                       const TMasterInfo& master, TSyukeiInfo& summary);

// The service-type code (サービス種類コード) of a resource of the master's month; empty when
// the resource is unknown.
QString fGetSigenServiceSyurui(const TMasterInfo& master, int sigenCD);
