#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The office's volume files brought to the medium or the transmission folder
// under the names the insurers' federation expects: grouped by what fits on
// one medium, the person asked to insert each medium and before a file is
// replaced, and the transmission folders packed into an LHA archive.
//
// Diskettes and MO disks are folders here: the medium is the folder the
// settings name (a mounted removable disk or any folder); the question to
// insert it stays, answered by the person.

namespace claimissue {

// The medium codes of the copy.
inline constexpr int kMediumIsdn = 1;
inline constexpr int kMediumInternet = 7;
inline constexpr int kMediumDiskette = 4;
inline constexpr int kMediumMo = 2;

// What fCopyToMedia reports.
enum class TCopyResult : int {
    Done = 0,        // also when single files were skipped or the archive was not made
    Declined = 1,    // the person answered No to the insert question, or the medium holds
                     // another office's file under one of the names: nothing was copied
    Cancelled = 2,
    Failed = -1,
};

// One copy: volume files, in order, brought under their medium names into the
// destination folder.
struct TCopyRequest {
    int MediumCode = 0;
    QString OfficeName;
    QStringList Files;          // volume file paths (…K01.csv, …S01.csv)
    QString Destination;        // folder
    QString MonthText;          // the service month (yyyymm) the copy happens at
    bool SeidoKbn2 = false;     // the office's 制度区分 is 2
    bool SlipsTogether = false; // statements and slips together
    bool MonthsTogether = false;
    bool ArchiveOff = false;    // DENSO_COMPRESS 1: the transmission folder keeps its CSV files
};

// The medium name of a volume file: "K" + "A"/"0" + its service month for a
// claim volume, "S" + "A"/"0" + the month before its claim month for a
// benefit-slip volume, with ".CSV". Empty when the name is not a volume's.
QString mediumName(const QString& volumePath, bool seidoKbn2);

// Copies the files; the medium counter tells whether the medium asked for is
// the first of the run (it is taken back by one when the person answers No).
// A file of the same name that another office's control record names is never
// replaced: the person is told and nothing of the request is copied.
// Questions and errors go through the message service (M4506, M3902).
TCopyResult fCopyToMedia(const TCopyRequest& request, int& mediumCounter);

// The medium settings of one output run.
struct TMediaSettings {
    int MediumCode = 0;
    QString OutputFolder;        // DENSO, DENSO_INTERNET, FD or MO
    qint64 Capacity = 0;         // bytes one group may hold
    bool SlipsTogether = false;
    bool MonthsTogether = false;
    bool ArchiveOff = false;
    // The main screen's caption, and how its progress window is hidden, for the message of a
    // transmission folder that cannot be made.
    QString Caption;
    std::function<void()> HideProgress;
};

// One office of the run, as the media output run hands it over.
struct TMediaOffice {
    int Code = 0;
    QString Number;              // the office number
    QString Name;
    QString Folder;              // the office folder: a prefix of its volume file paths
    QString ClaimMonth;          // yyyymm
    QStringList Months;          // the service months, ascending
    QString FallbackMonth;       // for an office with benefit slips only
    bool SeidoKbn2 = false;
};

// The office number of an office for a service month of a claim month;
// nothing when it has none. A failed read throws.
using TOfficeNumberLookup =
    std::function<std::optional<QString>(const QString& claimMonth, const QString& month, int office)>;

// How an office's copy ended.
struct TOfficeCopyEnd {
    bool Output = false;     // a copy of the last month processed reached the medium (not declined)
    bool Cancelled = false;
    bool Failed = false;
};

// Copies one office's volume files, month by month, in groups that fit the
// medium; the medium counter runs across the offices of one run.
class TOfficeMediaCopy {
public:
    TOfficeMediaCopy(TMediaSettings settings, TOfficeNumberLookup officeNumber);

    TOfficeCopyEnd copy(const TMediaOffice& office, int& mediumCounter) const;

    // The transmission folder of an office number; nothing when the number
    // would not make a plain folder name.
    std::optional<QString> transmissionFolder(const QString& officeNumber) const;

private:
    TMediaSettings m_settings;
    TOfficeNumberLookup m_officeNumber;
};

} // namespace claimissue
