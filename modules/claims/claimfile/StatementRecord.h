#pragma once

// What every record writer of a claim statement shares: the statement key, the run mode and
// the twin flag it is called with, the result it gives, the six-field record head with its
// lookups and checks, the sequence-number check and the handling of a failed read.
//
// A writer's result: -1 a read failed (its message was shown) and the statement must stop;
// 0 nothing to write; 1 at least one record was completed (in mode 1 completed, not written).

#include "modules/claims/claimfile/OfficeBatch.h"
#include "modules/claims/claimfile/RecordSink.h"
#include "modules/claims/engine/ClaimFileFields.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace db {
class Query;
}

namespace claimfile {

inline constexpr int kWriterFailed = -1;
inline constexpr int kWriterEmpty = 0;
inline constexpr int kWriterWrote = 1;

// The statement a record belongs to.
struct TStatementKey {
    int SkNengetsu = 0;    // claim month yyyymm
    int TeikyoYM = 0;      // service month yyyymm
    int JigyosyoCD = 0;    // internal office code
    QString RiyosyaID;     // ＩＤ番号 as its 15-character key
    QString HiHokensyaNo;
    int SichosonCD = 0;
    QString RecordID;      // exchange record identifier of the statement ("7131", ...)

    int yosikiCD() const { return fGetYosikiCd(RecordID); }
};

// The rows the record head is made of.
struct THeadRows {
    bool HasOffice = false;
    QString OfficeNo;      // 事業所番号 of 事業所情報
    bool HasRecipient = false;
    QString HokensyaNo;    // of 利用者情報
    QString HiHokensyaNo;
};

// The head lookups of one statement on the lookup query. Every record of a statement asks
// for the same two rows: they are read once per office, recipient and twin flag and kept.
// A failed read is a TReadFailure (M3006 with the table), never a missing row. With an office
// batch the rows of the batch's statements come from it.
class THeadLookup {
public:
    explicit THeadLookup(db::Query& lookup, TOfficeBatch* batch = nullptr) : m_lookup(lookup), m_batch(batch) {}
    const THeadRows& rows(const TStatementKey& key, int jigyosyoCD, const QString& riyosyaID, bool twin);

private:
    struct Key {
        int SkNengetsu, TeikyoYM, JigyosyoCD, SichosonCD;
        QString RiyosyaID, HiHokensyaNo, RecordID;
        bool Twin;
        bool operator==(const Key&) const = default;
    };
    void readFromBatch(const TStatementKey& key, bool twin, THeadRows& rows);

    db::Query& m_lookup;
    TOfficeBatch* m_batch;
    std::optional<Key> m_key;
    THeadRows m_rows;
};

// What a record writer is called with.
struct TRecordWriterArgs {
    db::Query& Source;     // the writer's own rows
    db::Query& Lookup;     // head lookups and the writer's sub-queries
    THeadLookup& Heads;    // on Lookup
    TRecordSink& Sink;
    TStatementKey Key;
    bool Twin = false;
    TOfficeBatch* Batch = nullptr;  // the office run's rows; none: each statement reads its own
};

// The base of the statement record writers.
class TRecordWriter {
protected:
    explicit TRecordWriter(const TRecordWriterArgs& args) : m_args(args) {}

    // Runs the writer's body and closes both queries; a failed read shows its message and
    // gives -1.
    int run(const std::function<int()>& body);

    const TStatementKey& key() const { return m_args.Key; }
    bool twin() const { return m_args.Twin; }
    db::Query& source() { return m_args.Source; }
    db::Query& lookup() { return m_args.Lookup; }
    void log(const QString& code, const QString& label = {}) const { m_args.Sink.log(code, label); }
    // The RECEIPT table, or its 短＿ twin when the flag is set.
    QString table(const QString& name, bool twinFlag) const;

    // " <alias>請求年月 = :SkYM and ..." over the seven key columns, and their values.
    static QString keyCondition(const QString& alias = {});
    void bindKey(db::Query& query) const;
    // Reads the statement's rows of the selection (from the office batch when there is one)
    // into rows(); true when a row exists. A failure is a TReadFailure (M3025) of the caption.
    bool openSource(const TSourceSelect& select, const QString& caption);
    db::RowCursor& rows() { return m_rows; }
    // The positions of the named columns in the rows of the selection last opened, in the
    // order named (found once for the office batch); the names must stay while the batch
    // lives. A name the rows lack is a db::DatabaseError.
    const std::vector<int>& positions(const TSourceSelect& select, std::span<const QStringView> names);

    // Appends fields 1 to 6 (record id, kind, service month, office number, insurer number,
    // insured number) from the head rows of the office and recipient, and gives the rows.
    const THeadRows& appendHead(TCsvRecord& line, const char* kind, int jigyosyoCD, const QString& riyosyaID);
    // The head with its checks: labels "事業所番号", "保険者番号", "被保険者番号", each after the
    // prefix.
    const THeadRows& writeHead(TCsvRecord& line, const char* kind, const QString& prefix = {});
    // 05001 when the insured number is not set or there is no row; 08001 when it is not 10
    // long or begins with a lower-case "h".
    void checkInsured(const THeadRows& rows, const QString& label) const;
    // The sequence number of the current row: 05001 with the label when NULL; a value below
    // 99 is counted and logged with the code when it differs from the count.
    void checkSequence(const db::RowCursor& row, const QString& column, const QString& label, const QString& code);
    // Ends the record: written by mode; the result becomes 1.
    void finish(const TCsvRecord& line, const char* kind);

    // The notes of the statement's RECEIPT.摘要情報 (or its twin) of the note kind and payer
    // order, by note number; at most the first kMaxNotes. A failure is a TReadFailure (M3025,
    // "適用情報").
    QStringList readNotes(const QString& noteKind, qint64 tekiyoJun, bool twinFlag);
    // Appends kMaxNotes note fields (an empty field for each missing note), logging 05004
    // "摘要" for each note that is not full-width only.
    void appendNotes(TCsvRecord& line, const QStringList& notes);
    static constexpr int kMaxNotes = 20;
    // 05004 with the label when the text is not full-width only (an empty text is).
    void checkFullWidth(const QString& text, const QString& label) const;

    int m_result = kWriterEmpty;

private:
    const TRecordWriterArgs& m_args;
    db::RowCursor m_rows;
    std::vector<int> m_positions;
    int m_sequence = 0;
};

} // namespace claimfile
