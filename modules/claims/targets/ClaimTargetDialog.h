#pragma once

// What the dialogs the claim target list opens over its month share: the form, claim month,
// office and calculation master they work on, and the runs object that writes on the list's
// own connection; those that add statements also fill the list's two lists of added
// statements (recipient IDs and, parallel, service months) and can have the list extract
// again while they are open.

#include "platform/ui/Form.h"

#include <QStringList>

#include <functional>
#include <utility>

class TMasterInfo;

namespace claimtargets {
class TClaimTargetRuns;
}
namespace db {
class Database;
}

class TClaimTargetDialog : public ui::Form {
public:
    using ui::Form::Form;

    // The form, the claim month (yyyymm), the office and the calculation master.
    void SetParam(int yosikiCD, int seikyuYM, int jigyosyoCD, TMasterInfo& master)
    {
        m_yosikiCD = yosikiCD;
        m_seikyuYM = seikyuYM;
        m_jigyosyoCD = jigyosyoCD;
        m_master = &master;
    }
    // The list's runs and its claim database.
    void SetRuns(claimtargets::TClaimTargetRuns& runs, db::Database& database)
    {
        m_runs = &runs;
        m_database = &database;
    }
    // Extracts the target list again after each run that wrote statements.
    void SetRefresh(std::function<void()> refresh) { m_refresh = std::move(refresh); }

protected:
    int m_yosikiCD = 0;
    int m_seikyuYM = 0;
    int m_jigyosyoCD = 0;
    TMasterInfo* m_master = nullptr;
    claimtargets::TClaimTargetRuns* m_runs = nullptr;
    db::Database* m_database = nullptr;
    std::function<void()> m_refresh;
};

class TClaimAddingDialog : public TClaimTargetDialog {
public:
    using TClaimTargetDialog::TClaimTargetDialog;

    // The list's lists of added statements, appended to; they must outlive the showing.
    void SetAddedLists(QStringList& ids, QStringList& months)
    {
        m_addedIDs = &ids;
        m_addedMonths = &months;
    }
protected:
    QStringList* m_addedIDs = nullptr;
    QStringList* m_addedMonths = nullptr;
};
