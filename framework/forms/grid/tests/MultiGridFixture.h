#pragma once

// A staff list of the kind the screens show: a key code, a name, a group and a
// sex, saved to two tables (the staff row and a log row) so that a save and a
// delete take several statements.

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/core/FuncParam.h"
#include "framework/host/tests/TestHost.h"
#include "platform/db/Query.h"
#include "platform/ui/ScriptedModalService.h"

#include <gtest/gtest.h>

class TZTStaff : public TZXBasic
{
    ZX_CLASS(TZTStaff)
public:
    explicit TZTStaff(TObject *AOwner = nullptr);
    TZXText *Code;
    TZXText *Name;
    TZXText *Group;
    TZXText *Sex;
    bool SaveToDB() override;
    bool DeleteDB() override;
};

namespace gridtest {

inline QString text(const TZXText *AText)
{
    return AText->GetValueText();
}

// The shown rows' names, top to bottom.
QStringList shownNames(const TZXMultiGrid &AGrid);

class GridTest
{
public:
    // ACreateTables: make the staff tables (once per database).
    explicit GridTest(testhost::TestHost &AHost, bool ACreateTables = true);
    ~GridTest();

    TZTStaff *add(const QString &ACode, const QString &AName, const QString &AGroup = {},
                  const QString &ASex = QStringLiteral("1"));
    // Columns: 0 row number, 1 name, 2 group, 3 sex, 4 check.
    void bindStandard();
    // The rows of the list written to the database.
    void storeAll();
    int storedCount();

    testhost::TestHost &host;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    TZXList list{nullptr, TZXDataClass::Of<TZTStaff>()};
    TZXMultiGrid grid;
};

} // namespace gridtest
