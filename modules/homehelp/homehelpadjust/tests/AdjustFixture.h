#pragma once

// An operation group's June 2024 on one engine for the adjustment tests: helpers 5 and 7 of
// group 1 and five stored visits at organisation 101, one of each status:
//   3rd  recipient 1, planned 10:00-11:00, helper 5
//   4th  recipient 1, done: planned 10:00-11:00, performed 10:30-11:30, helper 5 on both sides
//   5th  recipient 1, cancelled (planned 10:00-11:00, helper 5)
//   6th  recipient 1, unplanned: performed 10:00-11:00 by helper 7
//   7th  recipient 2, planned 10:00-11:00, helper 7

#include "plans/homehelp/HomeHelpMonth.h"
#include "plans/homehelp/tests/HomeHelpFixture.h"
#include "framework/core/FuncParam.h"
#include "framework/host/tests/TestHost.h"

#include <QString>

#include <memory>

class TZXComboBoxEdit;
class TZXCustomEdit;

namespace adjusttest {

// Chooses the combo's entry of the text, as a person would.
void choose(TZXComboBoxEdit& ACombo, const QString& AText);
// A left click on an edit's caption.
void clickCaption(TZXCustomEdit& AEdit);

class AdjustMonth : public homehelptest::HomeHelpDatabase {
protected:
    void SetUp() override;

    // Stores the five visits.
    void storeMonth();
    // The group's month as the adjustment screen loads it (no organisation chosen).
    std::unique_ptr<TZPGekkanViewT> loadGroup();
    // The stored visit of the day: "status plan-from actual-from plan-helpers/actual-helpers",
    // e.g. "2 1000 1030 5/5"; "-" when there is none.
    QString stored(int ADay);
    // The stored rows of the day's visit in its three tables, as text.
    QString storedRows(int ADay);
};

// The same month as the screens see it: group 1 ("東G", in operation from April 2024) serving
// organisation 101, the charge kinds 1 "主担当" (short "主") and 2 "同行" ("同") of the group and
// the shared status code 1 "予定訪問"; the host context works on the fixture's database and
// master with organisation 101 as its current one.
class AdjustOnHost : public AdjustMonth {
protected:
    void SetUp() override;
    void TearDown() override;

    testhost::TestHost host;
    TMasterLoader loader;
};

} // namespace adjusttest
