// The forms' records that a screen saves back hold against the other workstations: a
// help link copied out of the list of links, a resource picture; two workstations save
// and delete copies of one stored record (see GuardedRecordCases.h).

#include "framework/core/tests/GuardedRecordCases.h"

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXHelpSet.h"
#include "framework/forms/ZXResource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Sets the three fields that identify the link and leaves the topic to the caller. The same key
// serves as the record to save, as the pattern to search the list for, and as the new link both
// workstations add.
std::unique_ptr<TZXHelpSet> helpLink()
{
    auto link = std::make_unique<TZXHelpSet>();
    link->ModuleID()->SetText(QStringLiteral("ZB100"));
    link->FormName()->SetText(QStringLiteral("frmMain"));
    link->ComponentName()->SetText(QStringLiteral("edtName"));
    return link;
}

// A link of a control beside another one, edited as a copy of its entry in the list of
// links (as the list's screen does).
const zxtest::GuardedRecordCase kHelpLink{
    "HelpLink",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("BASIC"));
        // A link is loaded into the list only if its topic exists, so T9, which the stored links
        // start with, and the topics set by the edit below have to be there.
        for (const char* topic : {"('T0', 100)", "('T1', 101)", "('T2', 102)", "('T9', 109)"})
            AHost.run(QStringLiteral("insert into BASIC.Mヘルプトピック (TOPICID, HELPCONTEXT) values ") + QString::fromUtf8(topic));
        AHost.run(QStringLiteral("insert into BASIC.Mヘルプ関連 (MODULEID, FORMNAME, COMPONENTNAME, TOPICID) "
                                 "values ('ZB100', 'frmMain', 'edtName', 'T9')"));
        // Differs from the first link only in its component name, so a statement that left that
        // field out of its condition would reach this row too.
        AHost.run(QStringLiteral("insert into BASIC.Mヘルプ関連 (MODULEID, FORMNAME, COMPONENTNAME, TOPICID) "
                                 "values ('ZB100', 'frmMain', 'edtKana', 'T9')"));
    },
    [] { return std::unique_ptr<TZXBasic>(helpLink()); },
    [](TZXBasic& ARecord, int AVariant) {
        // Variant 2, for example, gives topic T2. The key fields stay as they are, so the variants
        // are different contents of one link.
        static_cast<TZXHelpSet&>(ARecord).TopicID()->SetText(QStringLiteral("T%1").arg(AVariant));
    },
    {QStringLiteral("BASIC.Mヘルプ関連")},
    []() -> std::unique_ptr<TZXBasic> {
        // Loads the whole list, finds the link by its three key fields and hands out a copy. Null
        // means that the load failed or that the link isn't in the list.
        TZXHelpSetList list;
        if (!list.LoadFromDB())
            return nullptr;
        const std::unique_ptr<TZXHelpSet> wanted = helpLink();
        for (int index = 0; index < list.HelpSetList()->Count(); ++index) {
            const auto* link = static_cast<const TZXHelpSet*>(list.HelpSetList()->Items(index));
            if (link->ModuleID()->Text() == wanted->ModuleID()->Text() &&
                link->FormName()->Text() == wanted->FormName()->Text() &&
                link->ComponentName()->Text() == wanted->ComponentName()->Text()) {
                auto copy = std::make_unique<TZXHelpSet>();
                // Assign moves the entry's contents into a record of its own, because the list is
                // local and ends with this function while the caller goes on using the copy.
                copy->Assign(link);
                return copy;
            }
        }
        return nullptr;
    },
};

std::unique_ptr<TZXResource> resource()
{
    auto record = std::make_unique<TZXResource>();
    // The ID alone picks the stored row, here 3; the name is filled in by the edit.
    record->ResourceID->SetNumber(3);
    return record;
}

// A resource beside another one.
const zxtest::GuardedRecordCase kResource{
    "ResourcePicture",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("GROUPWARE"));
        AHost.run(QStringLiteral("insert into GROUPWARE.RSMリソース (リソースID, リソース名) values (3, '矢印')"));
        // The neighbour shares the table but not the ID, so a statement that missed its condition
        // on the ID would change it as well.
        AHost.run(QStringLiteral("insert into GROUPWARE.RSMリソース (リソースID, リソース名) values (4, '丸')"));
    },
    [] { return std::unique_ptr<TZXBasic>(resource()); },
    [](TZXBasic& ARecord, int AVariant) {
        // Variant 1 gives the name 資源1; the ID isn't touched, so it is still the same resource.
        static_cast<TZXResource&>(ARecord).ResourceName->SetText(QStringLiteral("資源%1").arg(AVariant));
    },
    {QStringLiteral("GROUPWARE.RSMリソース")},
};

// Has to stand after the two cases it copies, since objects of one file are initialised in the
// order they are defined.
const zxtest::GuardedRecordCase kCases[] = {kHelpLink, kResource};

using FormsGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(FormsGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, FormsGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

// Two workstations adding the same new link at once: one is stored, the other is
// refused with the guard's message, never the engine's.
class HelpLinkNewGuardTest : public zxtest::HostEngineTest<> {};

// Both workstations build a link with the same key but different topics and save it in a
// transaction of their own. Either may win, so the test fixes only the pair of outcomes and the
// number of rows left.
TEST_P(HelpLinkNewGuardTest, TwoNewLinksOfOneKeyAtOnceStoreOneAndRefuseTheOther)
{
    host.loadSchema(QStringLiteral("BASIC"));
    host.run(QStringLiteral("insert into BASIC.Mヘルプトピック (TOPICID, HELPCONTEXT) values ('T1', 101)"));
    host.run(QStringLiteral("insert into BASIC.Mヘルプトピック (TOPICID, HELPCONTEXT) values ('T2', 102)"));
    // The values leave the lambda as plain int, which gives its returns one type and lets the
    // outcomes be sorted and compared; kSaved sorts first.
    enum Outcome { kSaved = 0, kRefused = 10, kOtherFailure = 20 };
    // The workstations connect with the host's own parameters, so they see the topics stored above
    // and the count at the end sees their link.
    const db::ConnectionParameters shared = host.parameters();
    const std::vector<int> outcomes = db::testing::runWorkstations(2, [&](int station, const db::testing::Meet& meet) {
        testhost::TestHost workstation(shared);
        const std::unique_ptr<TZXHelpSet> link = helpLink();
        // Stations 0 and 1 take T1 and T2, both stored above, so a missing topic can't be the
        // reason for a refusal.
        link->TopicID()->SetText(QStringLiteral("T%1").arg(station + 1));
        // Connecting and filling the link come before the meeting, which leaves only the saves to
        // run against each other.
        meet();
        if (zxtest::inTransaction(workstation.database(), [&] { return link->SaveToDB(); }))
            return int(kSaved);
        const auto& shown = workstation.messages().messages();
        // A refusal counts only if exactly one message was shown and it is the guard's; another
        // text, a second message or none at all gives kOtherFailure.
        return shown.size() == 1 && shown.back().text == TZXRecordGuard::ExistsMessage ? int(kRefused) : int(kOtherFailure);
    });
    std::vector<int> sorted = outcomes;
    // Outcomes of {10, 0} and {0, 10} both become {0, 10}, whichever station was first.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{kSaved, kRefused}));
    // The refused save must not have left a row of its own or removed the winner's.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.Mヘルプ関連")), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Engines, HelpLinkNewGuardTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
