// The medical-insurance records of a month, cut so that they tile it: newest first,
// each older one ending the day before the newer one starts, down to the one that
// covers the first day; nothing without a nursing project.

#include "modules/nursing/common/ZLRiyosyaIryoHokenInfo.h"
#include "modules/nursing/common/tests/NursingFixture.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include <gtest/gtest.h>

namespace {

using namespace nursingtest;

// A `to` of 0 stands for an open end, because save() then leaves ToDate untouched. The event ID
// also ends the symbol text of the stored record, so a loaded copy can be traced to its source.
struct Record {
    int eventID;
    TDateTime from, to;
};

// The info objects under test get only the recipient in their open key. What makes records show up
// is the project in `menu`, reached through the host's context, so the fixture builds that tree by
// hand and the last test changes it between loads.
class InsurancePeriodsTest : public zxtest::OnEngines<NursingHost> {
protected:
    void SetUp() override
    {
        NursingHost::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be checked again before
        // the host is used.
        if (IsSkipped())
            return;
        menu.SetUser(std::make_unique<TZXUser>());
        auto* group = static_cast<TZXUnyoGroup*>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
        // Group 1 and project 2 are the numbers eventKeyOf() writes into the key of each saved
        // record.
        group->UnyoGroupID()->SetNumber(1);
        project = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
        project->UnyoProjectID()->SetNumber(2);
        project->UnyoTypeID()->SetNumber(10);
        // The context holds a plain pointer to a member of this fixture, so TearDown takes it back
        // before the base class is torn down.
        host.context().clMenu = &menu;
    }

    void TearDown() override
    {
        if (!IsSkipped())
            host.context().clMenu = nullptr;
        NursingHost::TearDown();
    }

    void save(const Record& r)
    {
        TZLIryoHokenJyoho jyoho;
        // Each record gets the same event date, 2024-04-01, whatever its period. FindByEvent is
        // therefore asked with that date and not with the start of the period.
        eventKeyOf(*jyoho.ZXOpenKey(), r.eventID);
        jyoho.TekiyoKikan->FrDate()->SetDate(r.from);
        if (r.to != 0)
            jyoho.TekiyoKikan->ToDate()->SetDate(r.to);
        jyoho.HokensyaNum->SetNumber(1130012);
        jyoho.KigoBango->SetText(QStringLiteral("記号%1").arg(r.eventID));
        ASSERT_TRUE(inTransaction([&] { return jyoho.SaveToDB(); }));
    }

    // The copies of May 2024 as "event:first-last" with days of the month.
    QString may(TZLRiyosyaIryoHokenInfo& info)
    {
        EXPECT_TRUE(info.LoadForMonth(ymd(2024, 5, 1), ymd(2024, 5, 31)));
        QStringList copies;
        // The order of the list is part of the result, as the copies are joined as they come. The
        // day is the rest of YYYYMMDD by 100: 20240516 gives 16.
        for (int index = 0; index < info.RiyosyaIryoHokenList->Count(); ++index) {
            const TZLIryoHokenJyoho& copy = *info.Jyoho(index);
            copies << QStringLiteral("%1:%2-%3")
                          .arg(copy.ZXOpenKey()->ZXEventID()->Number())
                          .arg(copy.TekiyoKikan->FrDate()->AsYYYYMMDD() % 100)
                          .arg(copy.TekiyoKikan->ToDate()->AsYYYYMMDD() % 100);
        }
        return copies.join(QLatin1Char(' '));
    }

    TTessivaneAppEx menu;
    TZXUnyoProject* project = nullptr;
};

TEST_P(InsurancePeriodsTest, TheRecordsOfAMonthTileIt)
{
    // In the second case record 2 starts on the 16th and keeps 16-31. Record 1 is open since April
    // 2023, so its copy is cut at both ends: up to the first of the month and down to the 15th,
    // the day before record 2.
    const struct {
        const char* name;
        std::vector<Record> records;
        const char* expected;
    } cases[] = {
        {"one record all month", {{1, ymd(2023, 4, 1), 0}}, "1:1-31"},
        {"a record from the 16th over an older one",
         {{1, ymd(2023, 4, 1), 0}, {2, ymd(2024, 5, 16), 0}},
         "2:16-31 1:1-15"},
        {"a newest record ending on the 20th",
         {{1, ymd(2023, 4, 1), 0}, {2, ymd(2024, 5, 10), ymd(2024, 5, 20)}},
         "2:10-20 1:1-9"},
        {"records older than the one covering the first day are not listed",
         {{1, ymd(2022, 4, 1), 0}, {2, ymd(2023, 4, 1), 0}, {3, ymd(2024, 5, 16), 0}},
         "3:16-31 2:1-15"},
        {"a record ended before the month is not listed",
         {{1, ymd(2023, 4, 1), ymd(2024, 4, 30)}, {2, ymd(2024, 5, 1), 0}},
         "2:1-31"},
        {"a record beginning after the month's start with nothing before it",
         {{1, ymd(2024, 5, 8), 0}},
         "1:8-31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases use the same event IDs and event date again, so both the records and their
        // events must go first.
        host.run(QStringLiteral("delete from BASIC.RI医療保険情報"));
        host.run(QStringLiteral("delete from GROUPWARE.REイベント記録"));
        for (const Record& r : c.records)
            save(r);
        TZLRiyosyaIryoHokenInfo info;
        info.ZXOpenKey()->ZXRiyosyaID()->SetText(kRecipient);
        EXPECT_EQ(may(info), QString::fromUtf8(c.expected));
    }

    // The copy keeps the record's own members; the record's event is found by its key.
    TZLRiyosyaIryoHokenInfo info;
    info.ZXOpenKey()->ZXRiyosyaID()->SetText(kRecipient);
    // Still stored is the last case, event 1 from 8 May. Both the ID and the event date must
    // match: a date one day off or event 2, deleted with its case, gives null.
    const TZLIryoHokenJyoho* found = info.FindByEvent(1, ymd(2024, 4, 1), ymd(2024, 5, 1), ymd(2024, 5, 31));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->KigoBango->Text(), QStringLiteral("記号1"));
    EXPECT_EQ(found->HokensyaNum->Number(), 1130012);
    EXPECT_EQ(found->TekiyoKikan->FrDate()->Date(), ymd(2024, 5, 8));
    EXPECT_EQ(info.FindByEvent(1, ymd(2024, 4, 2), ymd(2024, 5, 1), ymd(2024, 5, 31)), nullptr);
    EXPECT_EQ(info.FindByEvent(2, ymd(2024, 4, 1), ymd(2024, 5, 1), ymd(2024, 5, 31)), nullptr);
}

TEST_P(InsurancePeriodsTest, WithoutANursingProjectTheListIsEmpty)
{
    save({1, ymd(2023, 4, 1), 0});
    TZLRiyosyaIryoHokenInfo info;
    info.ZXOpenKey()->ZXRiyosyaID()->SetText(kRecipient);
    EXPECT_EQ(may(info), QStringLiteral("1:1-31"));
    // The same info object is loaded again, so the copy from the first load must also disappear.
    // An empty list is no failure: may() still expects LoadForMonth to return true, even without a
    // menu.
    project->UnyoTypeID()->SetNumber(20);
    EXPECT_EQ(may(info), QString());
    EXPECT_EQ(info.FindByEvent(1, ymd(2024, 4, 1), ymd(2024, 5, 1), ymd(2024, 5, 31)), nullptr);
    host.context().clMenu = nullptr;
    EXPECT_EQ(may(info), QString());
}

INSTANTIATE_TEST_SUITE_P(Engines, InsurancePeriodsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
