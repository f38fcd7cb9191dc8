// The report-data records: what a new record holds, what freeing frees, and the naming of
// the social-welfare reduction rows.

#include "modules/claims/engine/OfficeReportRecords.h"
#include "modules/claims/engine/ReportRecords.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A new statement can be used without further setup: the office part exists, the lists are empty,
// and the day map already holds 31 '0' characters, so positions 0 to 30 can be addressed. The
// invoice has its 22 cost entries from the start, the last at index 21. The staff codes start at
// -1, which keeps "not set" apart from a code of 0.
TEST(ReportRecordsTest, aNewStatementHasItsPartsAndEmptyLists)
{
    const THknRepKyotaku statement;
    EXPECT_TRUE(statement.KohiBetu.empty());
    EXPECT_TRUE(statement.SyafukuKeigen.empty());
    EXPECT_TRUE(statement.Jigyosya.JigyosyoNo.isEmpty());
    EXPECT_EQ(statement.DayMap, QString(31, QLatin1Char('0')));
    const THknRepKaigoKyuhuhiSeikyu invoice;
    EXPECT_EQ(invoice.Hiyo.size(), 22u);
    EXPECT_TRUE(invoice.Hiyo[21].ServiceKensu.isEmpty());
    const TKyufuHeader header;
    EXPECT_EQ(header.SyokuinCD, -1);
    EXPECT_EQ(header.ItakuSyokuinCD, -1);
}

TEST(ReportRecordsTest, freeingAFullTreeLeavesReferencedLinesToTheirOwner)
{
    // Run under the sanitizer build, this shows that freeing frees every part once.
    auto statement = std::make_unique<THknRepKyotaku>();
    auto payer = std::make_unique<THknRepKohiBetu>();
    payer->Lines.push_back(std::make_unique<THknRepKohiBetuMeisai>());
    // The same line now stands in both lists. Lines owns it and References holds a plain pointer,
    // so freeing through References as well would free it twice.
    payer->References.push_back(payer->Lines.front().get());
    payer->SyuruiSyukei.push_back(std::make_unique<THknRepKohiBetuSyukei>());
    auto emergency = std::make_unique<THknRepKinkyuRyoyo>();
    emergency->Tekiyo.add(QStringLiteral("摘要"));
    payer->KinkyuRyoyo.push_back(std::move(emergency));
    auto treatment = std::make_unique<THknRepTokuteiSinryo>();
    treatment->Items.push_back(std::make_unique<TTokuteiMeisai>());
    payer->TokuteiSinryo.push_back(std::move(treatment));
    payer->TokuteiNyusyosya.Lines.push_back(std::make_unique<THknRepTokuteiNyusyosyaMeisai>());
    // The move leaves payer null, so from here the payer is reached through the statement.
    statement->KohiBetu.push_back(std::move(payer));

    // Another owner keeps a line the payer only refers to.
    auto kept = std::make_unique<THknRepKohiBetuMeisai>();
    kept->ServiceCode = QStringLiteral("111111");
    statement->KohiBetu.front()->References.push_back(kept.get());
    statement.reset();
    // Reading the line after the statement is gone shows that freeing did not follow the
    // reference.
    EXPECT_EQ(kept->ServiceCode, QStringLiteral("111111"));
}

// One case: a service type, a service month as a yyyymm number, and the expected name in UTF-8,
// where "" means no name is set.
struct NameCase {
    const char* syurui;
    int serviceYM;
    const char* name;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NameCase. A case is then printed as "78 200603", for example, instead of as raw bytes.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.syurui << " " << c.serviceYM; }

class ReductionNamingTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ReductionNamingTest, theNameOfTheMonthsTable)
{
    const NameCase& c = GetParam();
    THknRepSyafukuKeigenMeisai row;
    row.ServiceSyurui = QString::fromLatin1(c.syurui);
    row.SetServiceNameFor(c.serviceYM);
    EXPECT_EQ(row.ServiceSyuruiName, QString::fromUtf8(c.name)) << c.syurui << " " << c.serviceYM;
}

// The pairs around 200603 and 200604 pin the change of table: type 11 loses the ending サービス費, and
// type 78 has no name in March 2006 but has one in April.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReductionNamingTest,
    ::testing::Values(NameCase{"11", 200603, "訪問介護サービス費"}, NameCase{"51", 200603, "施設介護サービス費"},
                      NameCase{"78", 200603, ""}, NameCase{"78", 200604, "地域密着型通所介護"},
                      NameCase{"11", 200604, "訪問介護"}, NameCase{"A8", 201804, "通所型サービス（独自／定額）"},
                      NameCase{"54", 202404, "地域密着型介護老人福祉施設入所者生活介護"},
                      NameCase{"99", 202404, ""}));

// A type missing from the table writes nothing, so a name already in the row survives both
// methods. The empty names expected above therefore come from rows that were new.
TEST(ReductionNamingTest, anUnlistedTypeKeepsItsName)
{
    THknRepSyafukuKeigenMeisai row;
    row.ServiceSyurui = QStringLiteral("32");
    row.ServiceSyuruiName = QStringLiteral("前の名前");
    row.SetServiceName();
    EXPECT_EQ(row.ServiceSyuruiName, QStringLiteral("前の名前"));
    row.SetOldServiceName();
    EXPECT_EQ(row.ServiceSyuruiName, QStringLiteral("前の名前"));
}

} // namespace
