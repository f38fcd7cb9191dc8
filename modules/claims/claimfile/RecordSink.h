#pragma once

// Where a record writer sends its lines and its findings, by run mode: 0 writes the lines
// and logs nothing, 1 logs the findings and writes nothing, 2 does both. Every writer
// computes every field and runs every check in every mode; the mode decides only here.

#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/ClaimFileFields.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"

#include <QString>

#include <functional>

class QIODevice;

namespace db {
class Query;
class RowCursor;
}

namespace claimfile {

class TRecordSink {
public:
    // The file may be null when the mode is 1.
    TRecordSink(QIODevice* file, int mode, TCsvErrLogger& logger) : m_file(file), m_mode(mode), m_logger(logger) {}

    int mode() const { return m_mode; }
    bool writes() const { return m_mode == 0 || m_mode == 2; }
    // One finding: the code as passed ("05001", "8013") and its label.
    void log(const QString& code, const QString& label = {}) const;
    // Ends the record: in modes 0 and 2 the line and CR LF go to the file (TClaimFileIoError
    // when it does not take them). A character CP932 cannot hold was written as "?"; it is
    // logged as 05002 with the record identifier and the field.
    void finish(const TCsvRecord& line, const QString& recordName) const;

private:
    QIODevice* m_file;
    int m_mode;
    TCsvErrLogger& m_logger;
};

// A read that failed: the writer shows the message of the code with "ORA-", the native code
// and the caption, and stops.
struct TReadFailure {
    db::EngineError Error;
    QString MessageCode;  // "M3025" or "M3006"
    QString Caption;
};

// Runs the read; an engine error becomes a TReadFailure of the caption.
template <class Read>
auto guardedRead(const QString& messageCode, const QString& caption, Read&& read)
{
    try {
        return read();
    } catch (const db::EngineError& error) {
        throw TReadFailure{error, messageCode, caption};
    }
}

// Shows the failure's message.
void showReadFailure(const TReadFailure& failure);

// Runs the read of the office-level writers and queries; an engine error shows M3006 with
// the table and gives false.
bool readOrShow(const QString& table, const std::function<void()>& read);

// ---- readings of a column of the current row -------------------------------------------

// Of a query or of rows read; a column the rows do not have is a db::DatabaseError.
bool isNull(const db::Query& query, const QString& column);
db::Field fieldOf(const db::RowCursor& row, const QString& column);
bool isNull(const db::RowCursor& row, const QString& column);
QString textOf(const db::RowCursor& row, const QString& column);
qint64 intOf(const db::RowCursor& row, const QString& column);
bool zeroOrMissing(const db::RowCursor& row, const QString& column);
// The text; empty for NULL.
QString textOf(const db::Query& query, const QString& column);
// The integer reading: NULL and a text that is no number read 0; a fraction is rounded.
qint64 intOf(const db::Query& query, const QString& column);
// The integer reading is 0, or the column is NULL.
bool zeroOrMissing(const db::Query& query, const QString& column);
// The appenders of the claim file fields (see ClaimFileFields.h) on rows read.
void pCsvFieldNumber(const db::RowCursor& row, const QString& column, TCsvRecord& line);
void pCsvFieldText(const db::RowCursor& row, const QString& column, TCsvRecord& line, int width);
void pCsvFieldDate(const db::RowCursor& row, const QString& column, TCsvRecord& line);
void pCsvFieldDateFmt(const db::RowCursor& row, const QString& column, const QString& pattern, TCsvRecord& line);
// The same by the column's position in the rows (a listed selection's columns in their
// order): for writers that read many rows, the names need no look-up per field. A position
// the rows do not have is a db::DatabaseError.
db::Field fieldOf(const db::RowCursor& row, int column);
bool isNull(const db::RowCursor& row, int column);
QString textOf(const db::RowCursor& row, int column);
qint64 intOf(const db::RowCursor& row, int column);
bool zeroOrMissing(const db::RowCursor& row, int column);
void pCsvFieldNumber(const db::RowCursor& row, int column, TCsvRecord& line);
void pCsvFieldText(const db::RowCursor& row, int column, TCsvRecord& line, int width);
// The text left-filled with "0" to the width (a longer text is left as it is).
QString zeroFilled(const QString& text, int width);

} // namespace claimfile
