#pragma once

// The claim issuance screen's world on the demonstration database of one engine: office 1
// (デモ在宅ケアセンター, 1370100011) marked for claiming, recipient 0000001's visit care of
// June 2024 at organisation 101 made into a claim of July 2024, confirmed, with the office's
// invoice totalled; a host whose context carries a hand-off record; the medium folders and
// the folder the office folders are made in. Skips when the engine is not here.

#include "calc/tests/TestSupport.h"
#include "framework/business/MasterInfo.h"
#include "framework/host/tests/TestHost.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/QtPrinters.h"

#include <QTemporaryDir>

#include <map>
#include <memory>
#include <ostream>

namespace claimissuetest {

class IssueWorld {
public:
    explicit IssueWorld(db::EngineKind engine);

    QString whyNot() const;
    bool skipped() const { return !demo->unavailableReason().isEmpty(); }
    db::Database& database() { return demo->database(); }
    void execute(const QString& sql);
    QStringList rows(const QString& sql) { return db::testing::rows(database(), sql); }

    // The July 2024 claim of 0000001 at office 1, confirmed, and the office's invoice.
    bool makeConfirmedClaim() { return makeClaim(true); }
    // The same claim; unconfirmed (and no invoice) unless confirmed. With another claim
    // month: the visits of the month before it made into a claim of that month.
    bool makeClaim(bool confirmed, int claimMonth = 202407);
    // 0000001's visit care at organisation 101 on the Mondays, Wednesdays and Fridays of
    // the service month, recorded as done.
    void recordVisits(int serviceMonth);
    // 0000001's benefit-management slip of June 2024 at office 1 (the care-plan office),
    // confirmed, with the office's slip summary.
    bool makeConfirmedSlip();
    // The host on the world's database.
    void startHost();
    // A new hand-off record under the host context's key.
    bool leaveHandOff();
    // The [RECEIPT] keys of the installation's settings file (the others removed).
    void settings(const std::map<QString, QString>& values);

    QString folder(const QString& name) const { return root.filePath(name); }

    std::unique_ptr<calctest::DemonstrationDatabase> demo;
    std::unique_ptr<TMasterInfo> master = std::make_unique<TMasterInfo>();
    std::unique_ptr<testhost::TestHost> host;
    QTemporaryDir root;
};

} // namespace claimissuetest
