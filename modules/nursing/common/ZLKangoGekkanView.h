#pragma once

// The visit-nursing month as the claim reads it: the plan lines and the unplanned actual
// lines of the KANGO schema with their calculation items, and nothing else of the month.
// No rentals, no actual side aligned to the status, no allocation priorities, no flag
// outside benefit management: the lines keep what the reading set, and the display rows,
// the per-period totals and both priority lists stay empty. Every statement on the line
// tables is limited to the service organisations of the open key's operation project
// (none when the project is not found or lists none). Transactions belong to the caller.

#include "plans/schedules/HomeCareMonth.h"

#include <QList>

class TZXUnyoGroupCtrl;

class TZLKangoGekkanViewR : public TZKGekkanViewR {
    ZX_CLASS(TZLKangoGekkanViewR)
public:
    explicit TZLKangoGekkanViewR(TObject* AOwner = nullptr);

    // The organisation codes of the open key's operation project, from the host's
    // operation groups; empty when there is no host, no such project or no list.
    QList<int> ProjectOrganisations() const;

protected:
    bool KeepsWholeMonth() const override { return false; }
    void AddLineRestriction(schedules::StatementText& Statement) const override;

private:
    const TZXUnyoGroupCtrl* Groups() const;
};
