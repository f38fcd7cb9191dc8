#pragma once

// A claim month of stored statements for the insured-person, remarks and reduction lists, on
// the demonstration database of one engine: office 1 (デモ在宅ケアセンター) in claim month
// 202407 (or another month), its office row at a unit price of 10.72, a second municipality
// (デモ町, insurer 139997) beside the demonstration one (デモ市, 139998), a third municipality
// without a master row, and a care-planning office's row. Statements are stored row by row:
// the recipient part, the claim header and, where asked, the usage row, the first summary row
// and the social-welfare reductions. storeMonth fills a form with a month of varied
// statements; the tests read the stored rows back to compute what the lists must print.

#include "calc/tests/TestSupport.h"
#include "platform/db/Value.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace insuredliststest {

using Columns = std::vector<std::pair<QString, db::Value>>;

// The seven keys of a statement, the claim month and office aside.
struct StatementKey {
    int serviceYM = 202406;
    QString id;  // stored form
    int yosikiCD = 1;
    int sichosonCD = 1;
    QString hihokenNo;
};

inline constexpr int kOffice = 1;
inline constexpr int kPlanningOffice = 3;   // a care-planning office with its own office row
inline constexpr int kUnknownSichoson = 9;  // a municipality without a master row

class InsuredListMonth {
public:
    explicit InsuredListMonth(db::EngineKind engine, int claimYM = 202407);

    QString whyNot() const;
    bool skipped() const { return !m_demo->unavailableReason().isEmpty(); }
    db::Database& database() { return m_demo->database(); }
    int claimYM() const { return m_claimYM; }

    void execute(const QString& sql);
    QStringList rows(const QString& sql);

    // One row of a table, every value bound.
    void insert(const QString& table, const Columns& columns);

    // The recipient part and the claim header of a statement; the values given replace the
    // defaults (a confirmed new claim of a woman, care level 3, insurer of the municipality).
    void statement(const StatementKey& key, const Columns& recipient = {}, const Columns& header = {});
    void usage(const StatementKey& key, const Columns& values);
    // The first summary row (適用順位 1) of the service type.
    void summary(const StatementKey& key, const QString& serviceType, const Columns& values = {});
    void reduction(const StatementKey& key, const QString& serviceType, const Columns& values);

    // A month of `count` varied statements of the form: both insurers, every sex, missing
    // birth dates and certification periods, every claim category and result, withdrawals,
    // unconfirmed ones; a usage row for most, with every state, reason and stop code of the
    // lists and some outside them; the form's summary rows (service type "21" for the short
    // stays, "32" else), with calendars for the short stays; the planning office for some; a
    // social-welfare reduction of service type "11" for some, a rate for most of them.
    std::vector<StatementKey> storeMonth(int yosikiCD, int count, int serviceYM = 202406);

private:
    std::unique_ptr<calctest::DemonstrationDatabase> m_demo;
    int m_claimYM;
};

}  // namespace insuredliststest
