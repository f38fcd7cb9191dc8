/*
 * Parses a returned transfer file, either the raw input or one built from it, and checks its
 * header, trailer and result codes. The built files have the right shape with damage here and
 * there, so that they get past the first checks far more often than raw bytes would. The codes are
 * then applied to two equal sets of lines, by row number and by position, and each line is
 * compared with what resultCode says. Last come the rules for a file whose records add up.
 */
#include "fuzz/FuzzInput.h"
#include "fuzz/harnesses/Harnesses.h"

#include "modules/billing/transfer/TransferMediaRecords.h"
#include "modules/billing/transfer/TransferResultFile.h"

#include <QList>

#include <algorithm>

namespace fuzz {

namespace {

using accounttransfer::ResultLine;
using accounttransfer::ResultRun;
using accounttransfer::TransferResultFile;

// A record of the kind given, of its full width or cut short, with the input's bytes at the
// positions the import reads.
QByteArray generatedRecord(FuzzInput& in, char kind)
{
    QByteArray record(accounttransfer::kMediaRecordBytes, in.flag() ? '0' : ' ');
    record[0] = kind;
    const int writes = static_cast<int>(in.integer(0, 4));
    for (int write = 0; write < writes; ++write) {
        // Writing starts at 1, which keeps the kind in byte 0.
        const qsizetype at = static_cast<qsizetype>(in.integer(1, record.size() - 1));
        const QByteArray bytes = in.flag() ? in.text().toUtf8() : QByteArray(1, static_cast<char>(in.integer(0, 255)));
        // What is replaced and what is put in are cut to the same length, so the record keeps its
        // size: 5 bytes written at 118 of 120 replace the last 2 with the first 2.
        record.replace(at, std::min(bytes.size(), record.size() - at), bytes.left(record.size() - at));
    }
    // The cut may go down to 0, which leaves an empty record without even its kind.
    if (in.flag())
        record.truncate(static_cast<qsizetype>(in.integer(0, record.size())));
    return record;
}

// A returned file made from the input: a header, data records, a trailer (missing or
// repeated at times), an end record, the line ends of either kind, perhaps broken off and
// followed by raw bytes.
QByteArray generatedFile(FuzzInput& in)
{
    QList<QByteArray> records{generatedRecord(in, '1')};
    const int data = static_cast<int>(in.integer(0, 8));
    // About one data record in six gets an arbitrary kind, so an early trailer or a line feed can
    // turn up among the data.
    for (int row = 0; row < data; ++row)
        records << generatedRecord(in, in.integer(0, 5) == 0 ? static_cast<char>(in.integer(0, 255)) : '2');
    const int trailers = static_cast<int>(in.integer(0, 2));
    for (int trailer = 0; trailer < trailers; ++trailer)
        records << generatedRecord(in, '8');
    if (in.flag())
        records << generatedRecord(in, '9');
    QByteArray bytes = records.join(in.flag() ? "\r\n" : "\n");
    if (in.flag())
        bytes += '\x1A';
    if (in.flag()) {
        const qsizetype at = static_cast<qsizetype>(in.integer(0, bytes.size()));
        // The break can fall anywhere, within a record or between the two bytes of a line end.
        bytes = bytes.left(at) + in.restBytes();
    }
    return bytes;
}

} // namespace

void readTransferResultFile(Input input)
{
    FuzzInput in(input);
    const bool postOffice = in.flag();
    const int lineCount = static_cast<int>(in.integer(0, 10));
    const bool generated = in.flag();
    const QByteArray bytes = generated ? generatedFile(in) : in.restBytes();
    const TransferResultFile file = TransferResultFile::parse(bytes);

    qsizetype total = 0;
    for (const QByteArray& record : file.records()) {
        require(!record.contains('\n'), "a record holds no line feed");
        total += record.size();
    }
    // The sum may be smaller than the file, since line ends are not part of a record.
    require(total <= bytes.size(), "the records are the file's bytes");

    QByteArray header = file.records().empty() ? QByteArray() : file.records().front().left(120);
    // With postOffice set, the copy has '0' at index 107 whatever the file holds there, and
    // headerMatches must still accept it.
    if (postOffice && header.size() == 120)
        header[107] = '0';
    // A first record under 120 bytes, or a file without records, gives a shorter header, which
    // must not match even though it was taken from the file itself.
    require(file.headerMatches(header, postOffice) == (header.size() == 120), "a full header matches itself");
    require(file.headerDifference(header).size() == 13, "the question shows both headers");
    const bool hasTrailer = std::any_of(file.records().begin(), file.records().end(),
                                        [](const QByteArray& record) { return record.startsWith('8'); });
    if (!hasTrailer)
        require(!file.totalsSet() && !file.trailerMatches(0, 0), "without a trailer nothing is set or matches");

    // Each line takes a code only from a data record that names its row (or position).
    ResultRun run{postOffice ? QStringLiteral("2") : QStringLiteral("1"), QDate(2021, 5, 27), QDate(2021, 6, 10)};
    std::vector<ResultLine> byRow;
    // Ten lines get the rows 1, 1, none, 2, 3, none, 4, 4, none, 5, so shared and missing row
    // numbers both occur. The "#" marks a code that nothing has set.
    for (int line = 0; line < lineCount; ++line)
        byRow.push_back({line % 3 == 2 ? std::nullopt : std::optional<int>(line / 2 + 1), QStringLiteral("#"), QDate()});
    std::vector<ResultLine> byOrder = byRow;
    accounttransfer::applyResultsByRowNO(file, run, byRow);
    accounttransfer::applyResultsByOrder(file, run, byOrder);
    for (std::size_t line = 0; line < byRow.size(); ++line) {
        const ResultLine& result = byRow[line];
        // Record 0 is the header, so row 1 is record 1 and the row number serves as the index
        // unchanged.
        const std::optional<QString> code = result.OutPutRowNO ? file.resultCode(std::size_t(*result.OutPutRowNO)) : std::nullopt;
        require(code ? result.KekkaCode == *code : result.KekkaCode == QLatin1String("#"), "a line takes its row's code");
        require(result.FurikaeDate.isValid() == (result.KekkaCode == QLatin1String("0")), "only a debited line has a date");
        // Lines count from 0 and data records from 1, hence the added one.
        const std::optional<QString> positional = file.resultCode(line + 1);
        require(positional ? byOrder[line].KekkaCode == *positional : byOrder[line].KekkaCode == QLatin1String("#"),
                "a line takes the code of its position");
    }
    // The loop runs one past the last record on purpose: asking for a record that does not exist
    // must be harmless.
    for (std::size_t record = 0; record <= file.records().size(); ++record)
        if (const std::optional<QString> code = file.resultCode(record))
            require(code->size() == 1, "a result code is one character");

    // A file the import takes holds whole records before its trailer, each data record a code
    // of the format, and a trailer counting the debited records.
    const bool whole = file.recordLengthError().isEmpty();
    const bool addsUp = file.recordsDifference(run.OutputFormat).isEmpty();
    std::size_t debited = 0;
    std::size_t record = 1;
    // Counting starts after the header and stops at the first trailer; if the file does not add
    // up, the loop does not run at all.
    for (; addsUp && record < file.records().size() && !file.records()[record].startsWith('8'); ++record) {
        if (whole)
            require(file.records()[record].size() == accounttransfer::kMediaRecordBytes, "a whole record is 120 bytes");
        const std::optional<QString> code = file.resultCode(record);
        require(code && accounttransfer::isResultCode(run.OutputFormat, *code), "a record read has a code of the format");
        debited += *code == QLatin1String("0") ? 1 : 0;
    }
    if (addsUp) {
        // Reaching the end of the records means that no trailer stopped the loop, so
        // recordsDifference must have reported such a file.
        require(record < file.records().size(), "a file that adds up has a trailer");
        // The count is the six bytes from index 19: "000003" must go with three records of code
        // "0".
        require(file.records()[record].mid(19, 6).toLongLong() == qint64(debited), "the trailer counts the debited records");
    }
}

} // namespace fuzz
