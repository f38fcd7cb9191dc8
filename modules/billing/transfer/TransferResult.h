#pragma once

// Reading a run's results back: the returned result file checked against the run and its
// result codes set on the lines, or every line marked as debited, or the results cancelled.
// Each ends with the run and all its lines saved in one transaction; a refused file or a
// failed save leaves the tables as they were.

#include "modules/billing/transfer/TransferResultFile.h"
#include "modules/billing/transfer/ZUKofuri.h"

#include <QString>

namespace accounttransfer {

// True when the file's header is the run's, or when the person chooses to go on after the
// question showing both.
bool CheckResultHeader(const TZUKofuri& run, int runNumber, const TransferResultFile& file);
bool CheckResultTotalsSet(const TransferResultFile& file);
// The trailer's count against the highest media row number, its total against the run's.
bool CheckResultTrailer(TZUKofuri& run, int runNumber, const TransferResultFile& file);
// The lines' results from the records by media row number, or by position.
void ReadResultByRowNO(TZUKofuri& run, int runNumber, const TransferResultFile& file);
void ReadResultByOrder(TZUKofuri& run, const TransferResultFile& file);

// The workflow's three result commands on a run loaded with its lines (run number 1). Each
// asks its questions, shows its refusals and answers whether the run was saved.
class TransferResultImport {
public:
    // The result file at the path, read whole; a file that cannot be read is refused.
    static bool Import(TZUKofuri& run, const QString& filePath);
    // The same for the file's bytes.
    static bool ImportBytes(TZUKofuri& run, const QByteArray& bytes);
    static bool SetAllDebited(TZUKofuri& run);
    static bool Cancel(TZUKofuri& run);

private:
    // Asks before results already set are read again.
    static bool MayOverwrite(const TZUKofuri& run);
    static bool ReadFile(TZUKofuri& run, const QByteArray& bytes);
    static bool Save(TZUKofuri& run);
};

} // namespace accounttransfer
