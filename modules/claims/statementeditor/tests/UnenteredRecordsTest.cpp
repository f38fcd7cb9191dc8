// The emergency and special-treatment records a save leaves out: those made in memory in
// which nothing is entered, taken out for the save and put back in their places after it.

#include "modules/claims/statementeditor/UnenteredRecords.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using statementeditor::UnenteredRecords;
using statementeditor::hasEntries;

// Pins down which records hasEntries counts as filled in, and what an UnenteredRecords object does
// to a statement during its lifetime. The first two tests run tables of cases, each applying one
// small change to a fresh record. The last builds a statement with two payers, lets the object
// live for one block and compares record addresses from before and after. Constructing the object
// shortens the payers' lists and destroying it restores them, so the braces of that block are part
// of the test.
TEST(UnenteredRecords, AnythingButZeroAmountsIsAnEmergencyEntry)
{
    struct Case {
        const char* name;
        std::function<void(THknRepKinkyuRyoyo&)> enter;
        bool entered;
    };
    const Case cases[] = {
        {"nothing", [](THknRepKinkyuRyoyo&) {}, false},
        {"zero amounts, as a recalculation leaves them",
         [](THknRepKinkyuRyoyo& k) {
             k.KinkyuSyokei = QStringLiteral("0");
             k.GoukeiTensu = QStringLiteral("0");
             // The leading blank makes this text differ from a plain "0", so a check that compared
             // the exact text would count it as an entry and fail the case.
             k.SyoteiSyokei = QStringLiteral(" 0");
         },
         false},
        {"blanks in a name", [](THknRepKinkyuRyoyo& k) { k.OusinKikan = QStringLiteral("  "); }, false},
        {"an emergency disease", [](THknRepKinkyuRyoyo& k) { k.Syobyo[2] = QStringLiteral("肺炎"); }, true},
        {"a treatment start", [](THknRepKinkyuRyoyo& k) { k.TiryoStartDate[0] = 45000; }, true},
        {"a specified disease", [](THknRepKinkyuRyoyo& k) { k.SyoteiSyobyo[1] = QStringLiteral("尿路感染症"); }, true},
        {"its start", [](THknRepKinkyuRyoyo& k) { k.SyoteiStartDate[2] = 45000; }, true},
        {"a visited institution", [](THknRepKinkyuRyoyo& k) { k.TuinKikan = QStringLiteral("病院"); }, true},
        {"days of visits", [](THknRepKinkyuRyoyo& k) { k.OusinNissu = QStringLiteral("2"); }, true},
        {"operation units", [](THknRepKinkyuRyoyo& k) { k.SyujutuTensu = QStringLiteral("150"); }, true},
        {"a remark", [](THknRepKinkyuRyoyo& k) { k.Tekiyo.add(QStringLiteral("摘要")); }, true},
    };
    for (const Case& c : cases) {
        // EXPECT_EQ does not stop the loop, so several cases can fail in one run; the trace puts
        // the case's name into each failure message.
        SCOPED_TRACE(c.name);
        // A new record for each case, since an entry left from an earlier one would make the later
        // cases true whatever they set.
        THknRepKinkyuRyoyo record;
        c.enter(record);
        EXPECT_EQ(hasEntries(record), c.entered);
    }
}

// Zero texts are no entries here either, while 40 units or a total of 52 are. An item counts by
// being in the list: the one pushed here has nothing set.
TEST(UnenteredRecords, AnythingButZeroAmountsIsASpecialTreatmentEntry)
{
    struct Case {
        const char* name;
        std::function<void(THknRepTokuteiSinryo&)> enter;
        bool entered;
    };
    const Case cases[] = {
        {"nothing", [](THknRepTokuteiSinryo&) {}, false},
        {"zero totals", [](THknRepTokuteiSinryo& t) { t.HokenGokei = t.KohiGokei = t.Tensu[3] = QStringLiteral("0"); }, false},
        {"a disease", [](THknRepTokuteiSinryo& t) { t.Syobyo = QStringLiteral("肺炎"); }, true},
        {"rehabilitation units", [](THknRepTokuteiSinryo& t) { t.Tensu[1] = QStringLiteral("40"); }, true},
        {"public-expense operation units", [](THknRepTokuteiSinryo& t) { t.KohiTensu[5] = QStringLiteral("12"); }, true},
        {"a total", [](THknRepTokuteiSinryo& t) { t.HokenGokei = QStringLiteral("52"); }, true},
        {"a remark", [](THknRepTokuteiSinryo& t) { t.Tekiyo.add(QStringLiteral("摘要")); }, true},
        {"an item", [](THknRepTokuteiSinryo& t) { t.Items.push_back(std::make_unique<TTokuteiMeisai>()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        THknRepTokuteiSinryo record;
        c.enter(record);
        EXPECT_EQ(hasEntries(record), c.entered);
    }
}

TEST(UnenteredRecords, OnlyUnenteredRecordsMadeInMemoryAreTakenOutAndTheyGoBackInTheirPlaces)
{
    THknRepKyotaku statement;
    const auto record = [](bool stored, const char* disease) {
        auto k = std::make_unique<THknRepKinkyuRyoyo>();
        k->Stored = stored;
        k->Syobyo[0] = QString::fromUtf8(disease);
        return k;
    };
    // Plain pointers that own nothing, kept to compare identity: equal addresses show that the
    // same objects came back, not copies with equal contents.
    std::vector<const THknRepKinkyuRyoyo*> before;
    std::vector<const THknRepTokuteiSinryo*> treatments;
    for (int p = 0; p < 2; ++p) {
        auto payer = std::make_unique<THknRepKohiBetu>();
        payer->KinkyuRyoyo.push_back(record(false, ""));      // made for the tab, not filled in
        payer->KinkyuRyoyo.push_back(record(true, ""));       // stored empty: written back
        payer->KinkyuRyoyo.push_back(record(false, "肺炎"));  // made and filled in
        payer->KinkyuRyoyo.push_back(record(false, ""));
        // The addresses must be collected before the payer is moved into the statement, which
        // leaves the local pointer null. The records stay where they are, so the addresses remain
        // valid.
        for (const auto& k : payer->KinkyuRyoyo)
            before.push_back(k.get());
        payer->TokuteiSinryo.push_back(std::make_unique<THknRepTokuteiSinryo>());  // made, not filled in
        payer->TokuteiSinryo.push_back(std::make_unique<THknRepTokuteiSinryo>());
        payer->TokuteiSinryo.back()->Stored = true;
        treatments.push_back(payer->TokuteiSinryo.front().get());
        treatments.push_back(payer->TokuteiSinryo.back().get());
        statement.KohiBetu.push_back(std::move(payer));
    }
    {
        // It needs a name: an unnamed temporary would be destroyed at the semicolon, and the loop
        // would see the lists already restored.
        const UnenteredRecords unentered(statement);
        for (const auto& payer : statement.KohiBetu) {
            // Of four records the unstored empty ones at positions 0 and 3 are gone, which leaves
            // 2. ASSERT ends the test on another size, before the lines below index into the list.
            ASSERT_EQ(payer->KinkyuRyoyo.size(), 2u);
            EXPECT_TRUE(payer->KinkyuRyoyo[0]->Stored);
            EXPECT_EQ(payer->KinkyuRyoyo[1]->Syobyo[0], QStringLiteral("肺炎"));
            ASSERT_EQ(payer->TokuteiSinryo.size(), 1u);
            EXPECT_TRUE(payer->TokuteiSinryo.front()->Stored);
        }
    }
    std::vector<const THknRepKinkyuRyoyo*> after;
    for (const auto& payer : statement.KohiBetu)
        for (const auto& k : payer->KinkyuRyoyo)
            after.push_back(k.get());
    // Compares eight addresses in order, so a record put back at another position fails as surely
    // as a lost one.
    EXPECT_EQ(after, before);
    std::vector<const THknRepTokuteiSinryo*> treatmentsAfter;
    for (const auto& payer : statement.KohiBetu)
        for (const auto& t : payer->TokuteiSinryo)
            treatmentsAfter.push_back(t.get());
    EXPECT_EQ(treatmentsAfter, treatments);
}

} // namespace
