#pragma once

// What the day-service and home-help month views share about their charge lines and their
// per-period entries. A charge line (care-content kind "999") is a row of
// homecare.月間利用計画料金: a charged item of the recipient on a day, with its quantity and
// amount; the views read, delete and write these rows with their visits.

#include "plans/schedules/CarecalcHknTime.h"

#include <compare>
#include <optional>
#include <vector>

class TZXOpenKey;

namespace schedules {

class StatementText;

// The charge rows of one month view.
class MonthCharges {
public:
    // The rows of the recipient at the organisation, or, filtered, at the organisations of
    // the office with the resource, dated in the period.
    struct Scope {
        QString recipient;
        int kikan = 0;
        bool filter = false;
        int office = 0;
        int sigen = 0;
        TDateTime from = 0;
        TDateTime to = 0;
    };

    // A stored charge row of the scope's recipient: organisation, date, item, quantity and
    // amount (none for null).
    struct Row {
        int kikan = 0;
        TDateTime date = 0;
        int item = 0;
        std::optional<int> quantity;
        std::optional<int> amount;
        auto operator<=>(const Row&) const = default;
    };
    using Rows = std::vector<Row>;

    // The table of the charge rows.
    static const QString kTable;

    explicit MonthCharges(Scope scope) : m_scope(std::move(scope)) {}

    // Appends one charge line per row, in date and item order: the key with the row's
    // organisation, the row's date, item, quantity and amount, a whole day done as planned.
    // The rows read are appended to `read` when given.
    bool load(db::Query& query, const TZXOpenKey& key, TCarecalcHknTimeList& list, Rows* read = nullptr) const;
    bool remove(db::Query& query) const;
    // Writes the list's charge lines that carry an item, at the scope's organisation.
    bool save(db::Query& query, const TCarecalcHknTimeList& list) const;
    // The rows save() writes for the list, sorted.
    Rows rowsOf(const TCarecalcHknTimeList& list) const { return rowsOf(list, m_scope.kikan); }
    // The rows of the list's charge lines that carry an item, at the organisation, sorted.
    static Rows rowsOf(const TCarecalcHknTimeList& list, int kikan);

    static bool isCharge(const TCarecalcHknTime& entry);

private:
    void addConditions(StatementText& statement) const;

    Scope m_scope;
};

// Spreads every entry of a per-period kind over the days of its period: the entry takes the
// first day and a done copy is added for each further day.
void spreadPeriodLines(const TMasterInfo& master, TCarecalcHknTimeList& list);

} // namespace schedules
