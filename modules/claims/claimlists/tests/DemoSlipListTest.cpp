// The benefit-management slip lists of a claim month the claim engine made on the
// demonstration database of each engine (the claim issuance tests' world: office 1 as the
// care-plan office, recipient 0000001's slip of June 2024 claimed in July 2024 and confirmed):
// the slip lines and the slip's total as the engine stored them, the PDF read back.

#include "IssueWorld.h"
#include "ListTestSupport.h"

#include "DocumentTestSupport.h"
#include "modules/claims/claimlists/RKR00950.h"
#include "platform/db/Query.h"
#include "platform/report/Output.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace claimliststest {
namespace {

using claimdocuments::pNumTextZero;

// Runs once per engine kind. SetUp leaves the claim and its slip stored, so a test only reads them
// back and lists them.
class DemoSlipMonth : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        world = std::make_unique<claimissuetest::IssueWorld>(GetParam());
        // The skip is tested before the assertion because whyNot() carries the reason in both
        // cases; the other order would turn a skipped engine into a failure.
        if (world->skipped())
            GTEST_SKIP() << world->whyNot().toStdString();
        ASSERT_TRUE(world->whyNot().isEmpty()) << world->whyNot().toStdString();
        // The month's visits claimed, then the care-plan office's slip of them.
        ASSERT_TRUE(world->makeConfirmedClaim());
        ASSERT_TRUE(world->makeConfirmedSlip());
        // The queries are members but get their database here, since the world that owns it does
        // not exist before SetUp.
        query.setDatabase(&world->database());
        lookup.setDatabase(&world->database());
    }

    // Declared before the queries so that it is destroyed after them: they point at its database.
    // In the same way the guard below goes before the message service it refers to.
    std::unique_ptr<claimissuetest::IssueWorld> world;
    db::Query query;
    db::Query lookup;
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
};

TEST_P(DemoSlipMonth, TheSlipLinesAndTotalAreTheStoredOnes)
{
    // Shared tail of both selects. Line number 99 holds the slip's total, so the first select
    // leaves it out and the second reads nothing else.
    const QString slip = QStringLiteral(" from RECEIPT.給付管理票情報 where 提出年月 = 202407 and 居宅介護支援事業所CD = 1"
                                        " and 種別区分コード = 3");
    const QStringList lines =
        world->rows(QStringLiteral("select 給付計画点数日数") + slip + QStringLiteral(" and 明細行番号 <> 99 order by 明細行番号"));
    const QStringList totals = world->rows(QStringLiteral("select 合計点数日数") + slip + QStringLiteral(" and 明細行番号 = 99"));
    ASSERT_FALSE(lines.isEmpty());
    ASSERT_EQ(totals.size(), 1);
    QStringList units;
    for (const QString& line : lines)
        units << pNumTextZero(line.toLongLong());

    claimdocuments::StatementListRequest r;
    // The month of the claim, not June 2024, the month of the service.
    r.seikyuYM = 202407;
    r.jigyosyoCD = 1;
    r.yosikiCD = 12;
    r.subtotalKey = 1;
    r.jyoken.Sinki = r.jyoken.Tukiokure = r.jyoken.Saiseikyu = true;
    r.jyoken.Mikakutei = r.jyoken.Seijo = r.jyoken.Nasi = true;
    r.print = true;
    claimdocuments::testing::RecordingOutput output;
    ASSERT_TRUE(claimlists::pPrintRKR00953(query, lookup, r, output)) << messages.messages().size();
    ASSERT_EQ(output.printed.size(), 1u);
    const report::Document& document = output.printed.front();
    // Whole lists are compared, so a missing, extra or reordered line fails, which is why the
    // select above orders by line number.
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlKeikaku")), units);
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlGokei")), QStringList{pNumTextZero(totals.front().toLongLong())});
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlCntGokei")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlCntSyokei")), QStringList{QStringLiteral("1")});

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("demo-slips.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    // The total's rectangle in the document tells where to look on page 1 of the PDF, so this
    // relies on the total being drawn on the first page.
    const report::PageItem* total = document.pages.front().itemsNamed(QStringLiteral("qrlGokei")).front();
    EXPECT_EQ(wordsOnLine(pdfWordsMm(pdf, 1), total->rect.left(), total->rect.right(), total->rect.top(),
                          total->rect.height()),
              pNumTextZero(totals.front().toLongLong()));
    // The 1 or 2 in the name keeps the engines' pictures apart; a page drawn blank would fail the
    // count.
    EXPECT_GT(claimdocuments::testing::darkDotsOfShot(
                  document, QStringLiteral("lists56c"),
                  QStringLiteral("demo-slips-%1").arg(GetParam() == db::EngineKind::SQLite ? 1 : 2)),
              500);
}

INSTANTIATE_TEST_SUITE_P(Engines, DemoSlipMonth, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace claimliststest
