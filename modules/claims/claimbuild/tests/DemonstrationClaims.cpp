/*
 * Makes the demonstration month's claims without a screen: the masters are read first, each
 * organisation code becomes a row labelled with its own number, and one TClaimBuildRun works
 * through the rows. The two classes here take the place of the run's record check and progress
 * window, so the outcome comes back only as the returned text.
 */
#include "DemonstrationClaims.h"

#include "modules/claims/claimbuild/ClaimBuildRun.h"

#include "calc/MasterCache.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/host/HostFuncParam.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

namespace claimbuildtest {

namespace {

// Answers true for every kind of record without looking at it and writes nothing to the error
// logger.
class PassingWriters : public TCsvRecordWriters {
public:
    bool write(TCsvRecWriterKind, const TCsvRecWriterArgs&, TCsvErrLogger&) override { return true; }
};

class SilentProgress : public TClaimBuildProgress {
public:
    void SetProgress(int, int, int, int, const QString&, const QString&) override {}
    bool Cancelled() override { return false; }
};

} // namespace

const std::vector<int>& demonstrationOrganisations()
{
    static const std::vector<int> organisations{101, 102, 103, 201, 202};
    return organisations;
}

QString claimDemonstrationMonth(db::Database& ADatabase)
{
    TMasterInfo master;
    {
        // The inner block ends both queries before the run starts on the same database.
        db::Query first(ADatabase);
        db::Query second(ADatabase);
        if (!fGetMasterInfo(first, second, master))
            return QStringLiteral("the masters were not read");
    }
    THostFuncParam context;
    context.stSystemTable = QStringLiteral("ＺＸシステム情報");
    PassingWriters writers;
    SilentProgress progress;
    std::vector<TClaimBuildRow> rows;
    for (int kikan : demonstrationOrganisations())
        rows.push_back({kikan, QString::number(kikan)});
    // The day passed is fixed inside claim month 202612, not taken from the clock.
    TClaimBuildRun creation(ADatabase, master, context, writers, progress, rtl::encodeDate(2026, 12, 10));
    const TClaimBuildEnd end = creation.Run(kDemonstrationClaimMonth, rows);
    return end == TClaimBuildEnd::Committed ? QString() : QStringLiteral("the claim creation ended with %1").arg(int(end));
}

} // namespace claimbuildtest
