#pragma once

// Loading of one recipient's insurance situation for a service month into the caller's
// record: personal data and settings, the calculation settings that apply, the month's
// certifications with their insurance cards, benefit restriction, reductions and rate, public
// expense, daily burden stage, address exceptions and planned units.
//
// Every statement runs on the connection of the caller's query, inside the caller's
// transaction; the query is left closed. The number of statements does not grow with the
// recipient's certifications or settings.

#include "framework/business/CalcRecords.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace db {
class Query;
}

// Loads the recipient for the month of the reference date. riyosya.NinteiSeqNo chooses the
// certification before the call: a sequence number, -1 for the one in force in the month, -2
// for the one in force in riyosya.TaisyoFrom to TaisyoTo. The social-resource code selects
// the outsourcing limit as the visit limit for the outsourced services; the spare argument is
// not read. False after the first database error (shown as message M3006; what was loaded
// before stays in the record) or when no certification covers the month. A database error of
// the first statement, the choice of the certification, reaches the caller as it is.
bool fGetRiyosyaInfo(db::Query& query, const QString& riyosyaID, TRiyosyaInfo& riyosya,
                     rtl::TDateTime kijyunDate, int spare, int sigenCD);

// Whether BASIC.ＺＸシステム情報 holds the row of the system code and sequence number;
// nothing after a database error (shown by the routine object): a table that could not be
// read tells neither that the system is in use nor that it is not.
std::optional<bool> fExistsSystemInfo(db::Query& query, int systemCD, int systemSeqNo);

namespace carecalc {

// What a recipient's load came to: loaded; no certification in force for the month (or the
// record's period), nothing shown; or ended by a database error, shown as message M3006.
enum class RecipientLoadResult { Loaded, Uncertified, ReadFailed };

class RecipientRowsOfMonth;
class ManyRecipientStatements;
class PlanMonthRows;

// Loads only the recipient's calculation settings (riyosya.SeikyuInfoList) for the month of
// the reference date: the rows fGetRiyosyaInfo reads for them, read and kept the same way, in
// three statements. For a caller that needs nothing else of the recipient. False after a
// database error, shown as message M3006 with the table.
bool loadCalculationSettings(db::Query& query, const QString& riyosyaID, TRiyosyaInfo& riyosya,
                             rtl::TDateTime kijyunDate);

// The recipients of a month run loaded together: read() reads the month's rows of all of them
// in one statement per table (about twenty in all, however many recipients), and load() then
// fills each recipient's record from its share of those rows exactly as fGetRiyosyaInfo fills
// it, without a statement. A caller with thousands of recipients reads them in batches of a
// few hundred. Recipients that lie together in the order of their IDs (few others between
// them) are read by the range of their IDs, scattered ones by their list: a caller that
// reads them in the order of their IDs gets the cheaper read. Statements run on the caller's
// query, inside the caller's transaction: a run that wants one consistent view of the rows
// reads them in a transaction of its own.
class RecipientMonthBatch {
public:
    // For the month of the reference date and the social-resource code, as fGetRiyosyaInfo
    // takes them.
    RecipientMonthBatch(db::Query& query, rtl::TDateTime kijyunDate, int sigenCD);
    ~RecipientMonthBatch();
    RecipientMonthBatch(const RecipientMonthBatch&) = delete;
    RecipientMonthBatch& operator=(const RecipientMonthBatch&) = delete;

    // The most recipients one read takes (every statement binds each of them).
    static constexpr int MaxRecipients = 1000;

    // Reads the rows of these recipients (an ID given twice counts once) in place of those of
    // an earlier read; no recipients reads nothing. False after a database error, shown as
    // message M3006 with the table; nothing is read then. Throws std::invalid_argument for
    // more than MaxRecipients recipients.
    bool read(const QStringList& riyosyaIDs);
    // fGetRiyosyaInfo(query, riyosyaID, riyosya, kijyunDate, 0, sigenCD) from the rows read,
    // for the batch's reference date and resource.
    bool load(const QString& riyosyaID, TRiyosyaInfo& riyosya) const;
    // The same for a resource of the caller's (it selects among the rows, it reads none) and a
    // reference date. A recipient the last read did not cover, another reference date, and a
    // record whose NinteiSeqNo is -2 with a period reaching outside the month are loaded by
    // fGetRiyosyaInfo itself.
    bool load(const QString& riyosyaID, TRiyosyaInfo& riyosya, rtl::TDateTime kijyunDate, int sigenCD) const;
    // The same load, telling a recipient without a certification from a failed read.
    RecipientLoadResult loadResult(const QString& riyosyaID, TRiyosyaInfo& riyosya, rtl::TDateTime kijyunDate,
                                   int sigenCD) const;
    // Whether load() fills the record from the rows read, without a statement.
    bool serves(const QString& riyosyaID, const TRiyosyaInfo& riyosya, rtl::TDateTime kijyunDate) const;
    // loadCalculationSettings(query, riyosyaID, riyosya, kijyunDate) from the rows read, without
    // a statement, when the last read holds the recipient and the reference date falls in the
    // batch's month; false (the record untouched) when it does not.
    bool loadSettings(const QString& riyosyaID, TRiyosyaInfo& riyosya, rtl::TDateTime kijyunDate) const;

    // From the next read on, read() also reads the recipients' home-care plans of the month
    // (PlanMonthRows, six statements more), which the time-list loads and the statements'
    // unplanned visits given this batch take instead of reading their own. A failure of that read is shown as message M3025 with the
    // table, and read() gives false.
    void readPlansToo();
    // The plans of the last read; nullptr unless asked for.
    const PlanMonthRows* plans() const { return m_plans.get(); }

private:
    db::Query& m_query;
    const rtl::TDateTime m_kijyunDate;
    const int m_sigenCD;
    std::unique_ptr<ManyRecipientStatements> m_statements;
    std::unique_ptr<RecipientRowsOfMonth> m_rows;
    std::unique_ptr<PlanMonthRows> m_plans;
};

class MonthMasterRows;

// The rows the recipient loads of one month share, the same for every recipient: the month's
// items of the kinds counted by month, their qualification limits, the care-level names, the
// municipalities and the system row that turns address exceptions on. Each is read by the
// first load that needs it (on that load's query, inside its transaction) and kept while the
// object lives, so that the loads of a month read them once. For the reference date it is
// made for; a load of another date reads its own.
class RecipientMonthMasters {
public:
    explicit RecipientMonthMasters(rtl::TDateTime kijyunDate);
    ~RecipientMonthMasters();
    RecipientMonthMasters(const RecipientMonthMasters&) = delete;
    RecipientMonthMasters& operator=(const RecipientMonthMasters&) = delete;

    bool serves(rtl::TDateTime kijyunDate) const { return kijyunDate == m_kijyunDate; }
    // The rows read so far (the loader's own business).
    MonthMasterRows& rows() const { return *m_rows; }

private:
    const rtl::TDateTime m_kijyunDate;
    std::unique_ptr<MonthMasterRows> m_rows;
};

// fGetRiyosyaInfo(query, riyosyaID, riyosya, kijyunDate, 0, sigenCD), served from the rows a
// run read ahead when they hold the recipient (readAhead may be nullptr), run on the caller's
// query otherwise; that run takes the month's master rows from `masters` when it serves the
// date (nullptr: it reads them itself).
// loadCalculationSettings, served from the rows a run read ahead when they hold the recipient
// for the month (readAhead may be nullptr), read in its three statements otherwise.
bool loadCalculationSettings(const RecipientMonthBatch* readAhead, db::Query& query, const QString& riyosyaID,
                             TRiyosyaInfo& riyosya, rtl::TDateTime kijyunDate);

bool loadRecipient(const RecipientMonthBatch* readAhead, db::Query& query, const QString& riyosyaID,
                   TRiyosyaInfo& riyosya, rtl::TDateTime kijyunDate, int sigenCD,
                   RecipientMonthMasters* masters = nullptr);
// loadRecipient, telling a recipient without a certification (a claim has nothing to make)
// from a failed read (the caller stops). A database error of the first statement, the choice
// of the certification, reaches the caller as it is.
RecipientLoadResult loadRecipientResult(const RecipientMonthBatch* readAhead, db::Query& query,
                                        const QString& riyosyaID, TRiyosyaInfo& riyosya, rtl::TDateTime kijyunDate,
                                        int sigenCD, RecipientMonthMasters* masters = nullptr);

} // namespace carecalc
