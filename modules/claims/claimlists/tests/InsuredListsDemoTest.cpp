// The home-service insured-person list and the reduction list of the claim month the claim
// engine made on the demonstration database (office 1, recipient 0000001's visit care of June
// 2024 claimed in July 2024 and confirmed): the list's line equal to the stored statement, read
// back from the PDF, and the month without reductions told as empty.

#include "ExpectedLines.h"
#include "IssueWorld.h"
#include "ListReading.h"

#include "DocumentTestSupport.h"
#include "modules/claims/claimlists/RKR00940.h"
#include "modules/claims/claimlists/RKR01050.h"
#include "platform/db/Query.h"
#include "platform/report/Output.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace insuredliststest {
namespace {

// Each test gets its own world with one confirmed claim made by the claim engine, so the expected
// values come from its stored rows and not from values written by the test.
class InsuredDemoMonth : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        world = std::make_unique<claimissuetest::IssueWorld>(GetParam());
        // An engine that is not available skips the test; a world that could not be built fails
        // it. The skip has to be asked first, because whyNot is filled in both cases.
        if (world->skipped())
            GTEST_SKIP() << world->whyNot().toStdString();
        ASSERT_TRUE(world->whyNot().isEmpty()) << world->whyNot().toStdString();
        ASSERT_TRUE(world->makeConfirmedClaim());
        query.setDatabase(&world->database());
        lookup.setDatabase(&world->database());
    }

    // The request for form 1 with subtotals by insurer. The service type stays empty for the
    // home-service list and is given for the reduction list.
    claimdocuments::StatementListRequest request(const QString& syurui = {}) const
    {
        claimdocuments::StatementListRequest r;
        r.seikyuYM = 202407;
        r.jigyosyoCD = 1;
        r.yosikiCD = 1;
        r.subtotalKey = 1;
        r.syuruiCD = syurui;
        r.sienText = QStringLiteral("(すべて)");
        // All claim states are let through, because storedLines filters by none of them and both
        // sides must see the same statements.
        for (bool* flag : {&r.jyoken.Sinki, &r.jyoken.Tukiokure, &r.jyoken.Saiseikyu, &r.jyoken.Mikakutei,
                           &r.jyoken.Miokuri, &r.jyoken.Seijo, &r.jyoken.Nasi, &r.jyoken.Henrei, &r.jyoken.Satei,
                           &r.jyoken.Horyu, &r.jyoken.HoryuFukkatu, &r.jyoken.HoryuHenrei, &r.jyoken.Torisage})
            *flag = true;
        return r;
    }

    std::unique_ptr<claimissuetest::IssueWorld> world;
    db::Query query;
    db::Query lookup;
    ui::ScriptedMessageService messages;
    // Takes messages in its constructor, so it has to be declared after it.
    ui::ScopedMessageService guard{messages};
};

TEST_P(InsuredDemoMonth, TheHomeServiceListPrintsTheEnginesStatement)
{
    // Only the form is set in the filter; the other fields keep their defaults and limit nothing.
    std::vector<StoredLine> lines = storedLines(world->database(), 202407, 1, {1});
    ASSERT_EQ(lines.size(), 1u);
    claimdocuments::testing::RecordingOutput output;
    ASSERT_TRUE(claimlists::pPrintRKR00940(query, lookup, request(), output));
    ASSERT_EQ(output.previewed.size(), 1u);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("demo.pdf"));
    ASSERT_TRUE(report::writePdf(output.previewed.front(), pdf));
    const std::vector<PdfPage> pages = readPdf(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const StoredLine& line = lines.front();
    // A statement without a usage row gives an empty text here instead of reading a row that is
    // not there.
    const auto dateOf = [&](const char* column) {
        return line.j ? eraDay(line.j->at(QString::fromUtf8(column))) : QString();
    };
    QString why;
    // The cells stand in the order the line prints them, with the start and stop dates after the
    // recipient block.
    const QStringList cells = recipientTexts(line, careLevelNames(world->database()), true)
                              << dateOf("開始年月日") << dateOf("中止年月日");
    EXPECT_TRUE(inOrder(pages.front().lineOf(insuredNumber(line)), cells, &why)) << qPrintable(why);
    EXPECT_EQ(insuredNumber(line), QStringLiteral("0000012345"));
    // The insurer's subtotal and the total both count the single line.
    EXPECT_TRUE(inOrder(pages.front().lineOf(insurerCaption(line)),
                        {insurerCaption(line), QStringLiteral("1"), QStringLiteral("件"), QStringLiteral("小計")}));
    EXPECT_TRUE(inOrder(pages.front().lineOf(QStringLiteral("合計")), {QStringLiteral("1"), QStringLiteral("件")}));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(InsuredDemoMonth, AMonthWithoutReductionsIsToldAsEmpty)
{
    // Makes sure of the premise first: if the claim engine had stored a reduction, the empty list
    // below would prove nothing.
    ASSERT_TRUE(
        world->rows(QStringLiteral("select * from RECEIPT.社福利用者負担軽減 where 請求年月 = 202407")).isEmpty());
    claimdocuments::testing::RecordingOutput output;
    EXPECT_FALSE(claimlists::pPrintRKR01050(query, lookup, request(QStringLiteral("11")), output));
    EXPECT_TRUE(output.previewed.empty());
    // Exactly one message is expected, under the list's own caption, and the false result goes
    // with no output.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages().front().caption, QStringLiteral("社会福祉法人軽減額情報一覧"));
    EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("表示又は印刷すべきデータがありません。")));
}

INSTANTIATE_TEST_SUITE_P(Engines, InsuredDemoMonth, db::testing::testEngines(), db::testing::engineTestName);

}  // namespace
}  // namespace insuredliststest
