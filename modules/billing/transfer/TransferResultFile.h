#pragma once

// A result file returned by the bank, Japan Post or the collection company: the media file
// with a result code in every data record and the debited and failed counts and amounts in
// the trailer. Positions are byte positions of the CP932 records; a record shorter than the
// positions read is taken as not matching and is never read past its end. A file is read
// whole or not at all: a record of another length, a result code the format does not know
// or results that do not add up to the trailer refuse it before any line takes a result.

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace accounttransfer {

class TransferResultFile {
public:
    // The file's records: lines ended by LF or CR LF. Records of 120 bytes need no line end
    // between them: a file without line ends, and a line longer than one record, hold one
    // record every 120 bytes (an end-of-file mark after them is a record of its own).
    static TransferResultFile parse(QByteArrayView bytes);

    // The refusal's lines when the file cannot be cut into records: its length (without line
    // ends) or that of a line longer than one record is not a multiple of 120; such a line
    // stays one record. Empty otherwise.
    const QStringList& layoutError() const { return m_layoutError; }

    const std::vector<QByteArray>& records() const { return m_records; }

    // The refusal's lines for the first record that is not 120 bytes long, naming its line;
    // empty when every record is. Only empty lines and the end-of-file mark may follow the
    // trailer in another length.
    QStringList recordLengthError() const;

    // The header (the first record) carries "2" at position 108 of a post-office file whose
    // results are those of the re-debit date.
    bool hasRedebitMark() const;

    // Whether the first 120 bytes of the header equal the run's header; for a post-office
    // format the re-debit mark at 108 is not compared.
    bool headerMatches(const QByteArray& runHeader, bool postOffice) const;
    // The warning question's lines for a header that differs from the run's.
    QStringList headerDifference(const QByteArray& runHeader) const;

    // Whether the trailer (the first record beginning with "8") carries any debited or failed
    // count or amount; false without a trailer.
    bool totalsSet() const;
    // Whether the trailer's record count and total amount are the given ones; false without
    // a trailer.
    bool trailerMatches(qint64 count, qint64 total) const;

    // The result code of record i (1-based after the header, as the media row numbers count)
    // when it is a data record long enough to hold one; nullopt otherwise.
    std::optional<QString> resultCode(std::size_t record) const;

    // The refusal's lines when the data records read do not add up to the trailer: their
    // number and the sum of their amounts against the trailer's record count and total, the
    // records debited (code "0") and failed (any other code) against the trailer's debited and
    // failed counts and amounts, and every data record, named by its line, that holds no
    // amount or no result code of the output format. Empty when they add up.
    QStringList recordsDifference(const QString& outputFormat) const;

private:
    const QByteArray* trailer() const;

    std::vector<QByteArray> m_records;
    QStringList m_layoutError;
};

// A transfer line as the result import sets it.
struct ResultLine {
    std::optional<int> OutPutRowNO;
    QString KekkaCode;
    QDate FurikaeDate;  // null when not debited
};

// What the import takes of the run.
struct ResultRun {
    QString OutputFormat;  // the format recorded at the output
    QDate FurikaeDate;
    QDate SaiFurikaeDate;
};

// Sets the results of the lines by media row number: every line of a row takes the code of
// its data record; a line no record names keeps its code and date.
void applyResultsByRowNO(const TransferResultFile& file, const ResultRun& run, std::vector<ResultLine>& lines);
// Sets the results by position: record i sets line i - 1; records beyond the last line are
// passed over.
void applyResultsByOrder(const TransferResultFile& file, const ResultRun& run, std::vector<ResultLine>& lines);

// The result codes of the output format with their texts, as a returned file carries them
// and the line dialog offers them: "0" debited, the others the reasons a debit failed.
QStringList resultCodeItems(const QString& outputFormat);
bool isResultCode(const QString& outputFormat, const QString& code);

// The messages of the import's refusals.
QStringList unsetTotalsWarning();
QStringList trailerDifferenceWarning();

} // namespace accounttransfer
