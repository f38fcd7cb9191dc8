#pragma once

// The claim file creation run: for every chosen office the intermediate electronic claim
// files of the claim month written into the office's folder (a claim file per service
// month with the invoice and the statements, and the benefit-slip file of a care-plan
// office), and the office's state recorded (2 error, 3 data created). The office's files
// are put in place, replacing those of an earlier run of the month, only once they are
// whole and its state is recorded: an office whose run fails, or is cancelled before its
// slips, keeps the files and state it had. The checks before it and the questions are the
// screen's; the run reports its own failures.

#include "modules/claims/claimissue/IssueRun.h"

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;
class TMasterInfo;

namespace claimfile {
class TPendingFiles;
}

namespace db {
class Database;
class Query;
}

namespace claimissue {

class TClaimFileRun {
public:
    // The offices' folders are made under the base folder ("SendData" below it). Messages
    // carry the caption.
    TClaimFileRun(db::Database& database, const TMasterInfo& master, TIssueProgress& progress, QString baseFolder,
                  QString caption, rtl::TDateTime today);

    // Writes the offices' files, in order. Done when every office went through (its state
    // recorded), Failed when a failure ended the run (its message shown), Cancelled when
    // the person cancelled. The codes of the offices begun go to started.
    TIssueEnd Run(int claimMonth, const std::vector<TIssueOffice>& offices, QStringList& started);

    // Whether every office has confirmed claims of the month to write, checked before the
    // person is asked anything about the run. An office without them is told of, with what
    // to do; false then, and when the months cannot be read (told too).
    bool EveryOfficeHasConfirmedClaims(int claimMonth, const std::vector<TIssueOffice>& offices);

private:
    // The office's months of confirmed statements and of confirmed slips; false when it has
    // none (told) or they cannot be read.
    bool confirmedMonths(db::Query& query, int claimMonth, const TIssueOffice& office, QStringList& meisaiMonths,
                         QStringList& kyufuMonths) const;
    enum class OfficeEnd { Recorded, Unrecorded, Failed, Cancelled, Stop };
    OfficeEnd runOffice(int claimMonth, const TIssueOffice& office, int& filesBegun, int officeCount);
    // The office's files are written into files, put in place by runOffice once the office
    // is through.
    bool statementMonth(int claimMonth, int month, const TIssueOffice& office, const QString& folder,
                        const QString& seidoKbn, claimfile::TPendingFiles& files, bool& cancelled, int& filesBegun,
                        int officeCount);
    // False when a slip could not be written (the office is then in error, the slip file cut
    // short not kept); the summary's
    // failure is fatal: the run ends without a state for the office.
    bool slipFile(int claimMonth, const QStringList& months, const TIssueOffice& office, const QString& folder,
                  const QString& officeNo, claimfile::TPendingFiles& files, bool& cancelled, bool& fatal,
                  int& filesBegun, int officeCount);
    // A new file of the office; nothing when it cannot be made (told).
    QIODevice* openFile(claimfile::TPendingFiles& files, const QString& path) const;

    db::Database& m_database;
    const TMasterInfo& m_master;
    TIssueProgress& m_progress;
    QString m_baseFolder;
    QString m_caption;
    rtl::TDateTime m_today;
};

// The office's folder under the base folder ("SendData" below it); nothing when the office
// number would lead out of it (see claimfile::officeFolder).
std::optional<QString> issueOfficeFolder(const QString& baseFolder, const TIssueOffice& office);

// The office's 制度区分: "2" when every service agency of the office serves only the
// comprehensive community support programme, else "1". Engine errors reach the caller.
QString officeSeidoKbn(db::Query& query, int jigyosyoCD);

} // namespace claimissue
