#pragma once

// The media output of a transfer run: its lines numbered into media rows, the rows written
// as the creditor account's media file in the chosen folder, and the output recorded on the
// run. The records themselves are TransferMediaRecords'.

#include "modules/billing/transfer/TransferMediaRecords.h"
#include "modules/billing/transfer/ZUKofuri.h"

#include "framework/core/ZXDateTypes.h"

#include <QString>

namespace os {
class IniFile;
}

namespace accounttransfer {

// The plain values of the run objects the records are written from.
MediaCreditor mediaCreditor(const TZUKofuri& run);
MediaRun mediaRun(const TZUKofuri& run);
MediaRow mediaRow(const TZUKofuriMeisai& line);

// Numbers the run's lines into media rows in list order (by the run's output unit and the
// output format in force).
void SetOutPutRowNO(TZUKofuri& run, int runNumber);
void ClearOutPutRowNO(TZUKofuri& run, int runNumber);
// Writes every line's row number, one statement per line; false at the first failure.
bool SaveOutPutRowNO(const TZUKofuri& run, int runNumber);
// Adds the later lines of each row number into the first and removes them from the run;
// for a run loaded for the output only, never saved afterwards.
void MergeMeisaiByRowNO(TZUKofuri& run, int runNumber);

MediaText MakeHeaderRecord(const TZUKofuri& run, int runNumber);
// The trailer of the run's lines as they are (merged: one per data record).
MediaText MakeTrailerRecord(TZUKofuri& run);
QByteArray MakeEndRecord();
// The file's bytes: the run's lines merged, then every record of its format.
MediaText MakeMediaFile(TZUKofuri& run, int runNumber, bool endOfFileMark);
// The run's user-customised lines, into CSVDataList (merged first).
void MakeCSVDataList(TZUKofuri& run, int runNumber);

// False, after the error naming them, when another creditor account of the group has
// already debited an invoice of the run's lines; also false when the check cannot read.
bool CheckOtherKozaTransferred(const TZUKofuri& run);

// What the output dialog sets.
struct MediaOutputSettings {
    QString Folder;
    QString FileName;
    TZXDate FurikaeDate;
    TZXDate SaiFurikaeDate;
    QString OutputUnit;
    int MeisaiOrder = 1;
};

// The media output and its cancel, as the workflow runs them for a run at progress "2" or
// above. The output folder is remembered under [RYOKIN] FD of the settings file.
class TransferMediaOutput {
public:
    explicit TransferMediaOutput(os::IniFile& settings) : m_settings(settings) {}

    // The folder of the last output; empty before the first.
    QString RememberedFolder() const;
    // Keeps the folder to be offered at the next output.
    void RememberFolder(const QString& folder);

    // Writes the run's media file: the double-debit check where the group takes failed
    // debits of the month in again, the overwrite question, the rows numbered and saved
    // (first output) or kept (later output), the file written in one step and the output
    // recorded with progress "3". A user-customised account with spreadsheet output
    // writes its template (TemplatePath) filled with the customised lines as the file
    // instead, and opens it for the person. A refusal or a failure writes no file and
    // records nothing, with its message shown. The run is loaded with its lines and is reloaded
    // afterwards by the caller.
    bool Output(TZUKofuri& run, bool togetuFunoTorikomiOK, const MediaOutputSettings& settings);
    // After the question: clears the row numbers and the recorded output (progress "2");
    // the written file stays.
    bool Cancel(TZUKofuri& run);

private:
    os::IniFile& m_settings;
};

} // namespace accounttransfer
