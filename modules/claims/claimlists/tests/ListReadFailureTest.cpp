// A failed read of a slip or fee list's own query on both engines: shown with the engine's
// code and the list's table word, nothing printed and no empty-list message as well.

#include "ListWorld.h"

#include "DocumentTestSupport.h"
#include "modules/claims/claimlists/RKR00910.h"
#include "modules/claims/claimlists/RKR00920.h"
#include "modules/claims/claimlists/RKR00950.h"
#include "modules/claims/claimlists/RKR00970.h"
#include "modules/claims/claimlists/RKR00980.h"
#include "modules/claims/claimlists/RKR01040.h"
#include "modules/claims/claimlists/ReportOffer.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace claimliststest {
namespace {

class ListReadFailure : public ListWorld {};

TEST_P(ListReadFailure, TheListsQueryFailingIsShownWithItsTableWordAndNothingPrints)
{
    struct Case {
        claimlists::ListPrintEntry entry;
        int yosikiCD;
        const char* word;
    };
    const Case cases[] = {
        {&claimlists::pPrintRKR00950, 12, "利用状況"},          {&claimlists::pPrintRKR00951, 12, "利用状況"},
        {&claimlists::pPrintRKR00952, 12, "利用状況"},          {&claimlists::pPrintRKR00953, 12, "利用状況"},
        {&claimlists::pPrintRKR00960, 11, "利用状況"},          {&claimlists::pPrintRKR00970, 8, "緊急時施設療養情報"},
        {&claimlists::pPrintRKR00971, 8, "緊急時施設療養情報"}, {&claimlists::pPrintRKR00980, 9, "特定診療費情報"},
        {&claimlists::pPrintRKR00981, 9, "特定診療費情報"},     {&claimlists::pPrintRKR01040, 2, "特定入所介護SVC費等"},
        {&claimlists::pPrintRKR00920, 6, "居宅SVC計画費情報"},  {&claimlists::pPrintRKR00921, 6, "居宅SVC計画費情報"},
        {&claimlists::pPrintRKR00922, 6, "居宅SVC計画費情報"},  {&claimlists::pPrintRKR00910, 9, "食事費用情報"},
        {&claimlists::pPrintRKR00911, 9, "食事費用情報"},
    };
    for (const Case& c : cases) {
        messages.clear();
        auto r = request();
        r.yosikiCD = c.yosikiCD;
        claimdocuments::testing::RecordingOutput output;
        bool printed = true;
        {
            // The header's read is the first statement, the list's own the second.
            db::testing::FaultInjector fault(database(), 2);
            printed = c.entry(query, lookup, r, output);
            EXPECT_TRUE(fault.fired()) << c.word;
        }
        EXPECT_FALSE(printed) << c.word;
        EXPECT_TRUE(output.previewed.empty()) << c.word;
        ASSERT_EQ(messages.messages().size(), 1u) << c.word;
        EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("ORA-00600"))) << c.word;
        EXPECT_TRUE(messages.messages().front().text.contains(QString::fromUtf8(c.word))) << c.word;
        EXPECT_FALSE(messages.messages().front().text.contains(QStringLiteral("表示又は印刷"))) << c.word;
    }
}

TEST_P(ListReadFailure, TheHeadersReadFailingIsShownAndNothingPrints)
{
    // The office header is read before the list: its failure is shown like the list's own,
    // rather than left to escape the print command.
    auto r = request();
    r.yosikiCD = 12;
    claimdocuments::testing::RecordingOutput output;
    bool printed = true;
    {
        db::testing::FaultInjector fault(database(), 1);
        EXPECT_NO_THROW(printed = claimlists::pPrintRKR00950(query, lookup, r, output));
        EXPECT_TRUE(fault.fired());
    }
    EXPECT_FALSE(printed);
    EXPECT_TRUE(output.previewed.empty());
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("ORA-00600")));
    EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("事業所情報")));
}

INSTANTIATE_TEST_SUITE_P(Engines, ListReadFailure, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace claimliststest
