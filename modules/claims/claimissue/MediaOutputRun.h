#pragma once

// The media output run: the intermediate claim files the creation run left in the chosen
// offices' folders turned into volume files, then, only when every office passed, copied to
// the medium or the transmission folder under the federation's names; each office whose copy
// reached the medium recorded as output (state 4, today as its issue date).

#include "modules/claims/claimissue/ClaimOutputSettings.h"
#include "modules/claims/claimissue/IssueRun.h"

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

namespace db {
class Database;
}

namespace claimissue {

class TMediaOutputRun {
public:
    // The offices' folders are those the creation run made under the base folder.
    TMediaOutputRun(db::Database& database, const TClaimOutputSettings& settings, TIssueProgress& progress,
                    QString baseFolder, QString caption, rtl::TDateTime today);

    // The checks (an office chosen, the medium and its folder set, internet claims from
    // November 2014), then both passes and the end message. The codes of the offices begun
    // go to started.
    TIssueEnd Run(int claimMonth, const std::vector<TIssueOffice>& offices, QStringList& started);

private:
    struct Months {
        QStringList List;
        QString Fallback;
    };
    bool monthsOf(int claimMonth, const TIssueOffice& office, Months& months, bool& empty);
    // Bar 1 of the progress advances once for each month of each office, against the number
    // of offices chosen.
    struct Bar {
        int Position = 0;
        int Maximum = 0;
    };
    bool volumes(int claimMonth, const TIssueOffice& office, const QString& folder, const Months& months, int medium,
                 Bar& bar);

    db::Database& m_database;
    const TClaimOutputSettings& m_settings;
    TIssueProgress& m_progress;
    QString m_baseFolder;
    QString m_caption;
    rtl::TDateTime m_today;
};

} // namespace claimissue
