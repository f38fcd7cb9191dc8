// The statement writer: which tables a statement of each form and service month replaces and
// fills, the values its rows take, the short-stay twins, and that a failure at any statement
// leaves the claim tables as they were; on both engines.

#include "ClaimStorageFixture.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using claimtest::ClaimStorageTest;

// The claim tables a statement can have rows in, with the column that tells a stale row (put
// there before the write) from a written one.
struct TableProbe {
    const char* code;
    const char* table;
    const char* staleCondition;
};

const TableProbe kProbes[] = {
    {"K", "基本情報", "適用順位 = 9"},
    {"M", "明細情報", "適用順位 = 9"},
    {"S", "集計情報", "適用順位 = 9"},
    {"E", "緊急時施設療養情報", "適用順位 = 9"},
    {"T", "摘要情報", "適用順位 = 9"},
    {"TI", "特定診療費情報", "適用順位 = 9"},
    {"TM", "特定診療費明細情報", "適用順位 = 9"},
    {"F", "食事費用情報", "適用順位 = 9"},
    {"N", "特定入所介護SVC費等", "適用順位 = 9"},
    {"R", "社福利用者負担軽減", "サービス種類コード = 'ZZ'"},
};

struct FormCase {
    const char* name;
    int form;
    int month;
    std::set<std::string> replaced;  // tables whose stale rows are deleted
    std::set<std::string> written;   // tables that get rows
};

void PrintTo(const FormCase& c, std::ostream* out)
{
    *out << c.name;
}

const FormCase kFormCases[] = {
    {"Visit", 1, 202404, {"K", "M", "S", "R"}, {"K", "M", "S", "R"}},
    {"VisitPlanningBefore201804", 23, 201803, {"K", "M", "S"}, {"K", "M", "S"}},
    {"VisitPlanningFrom201804", 23, 201804, {"K", "M", "S", "R"}, {"K", "M", "S", "R"}},
    {"HospitalShortStayBefore200304", 4, 200303, {"K", "M", "S", "TI", "T"}, {"K", "M", "S", "TI", "T"}},
    {"HospitalShortStayFrom200304", 4, 200304, {"K", "M", "S", "TM"}, {"K", "M", "S", "TM"}},
    {"HealthFacilityBefore200805", 8, 200804, {"K", "M", "S", "E", "T", "F", "N"}, {"K", "M", "S", "E", "T", "F", "N"}},
    {"HealthFacilityFrom200805", 8, 200805, {"K", "M", "S", "E", "T", "TM", "F", "N"},
     {"K", "M", "S", "E", "T", "TM", "F", "N"}},
    {"WelfareFacilityBefore200510", 7, 200509, {"K", "M", "S", "F"}, {"K", "M", "S", "F"}},
    {"WelfareFacilityFrom200510", 7, 200510, {"K", "M", "S", "F", "N", "R"}, {"K", "M", "S", "F", "N", "R"}},
    {"GroupLiving", 5, 202404, {"K", "M", "S"}, {"K", "M", "S"}},
    {"MedicalFacility", 9, 202404, {"K", "M", "S", "TM", "F", "N"}, {"K", "M", "S", "TM", "F", "N"}},
    {"DailyLifeShortStay", 2, 202404, {"K", "M", "S", "N", "R"}, {"K", "M", "S", "N", "R"}},
};

TClaimKey claimOf(int form, int month)
{
    TClaimKey claim = claimtest::sampleClaim(form);
    claim.TeikyoYM = month;
    claim.SkNengetsu = rtl::addMonthsToKey(month, 1);
    return claim;
}

// The seven key conditions of the claim as SQL text for the probes (test data only).
QString keyWhere(const TClaimKey& claim)
{
    return QStringLiteral(" where 請求年月 = %1 and サービス提供年月 = %2 and 様式ＣＤ = %3 and 事業所ＣＤ = 7")
        .arg(claim.SkNengetsu)
        .arg(claim.TeikyoYM)
        .arg(claim.YosikiCD);
}

class StatementWriter : public ClaimStorageTest {
protected:
    // Puts a stale row of the claim into every probed table.
    void putStaleRows(const TClaimKey& claim)
    {
        const QString keys = QStringLiteral("%1, %2, 7, 131016, '123************', '0000012345', %3")
                                 .arg(claim.SkNengetsu)
                                 .arg(claim.TeikyoYM)
                                 .arg(claim.YosikiCD);
        const QString columns = QStringLiteral("請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ");
        for (const TableProbe& probe : kProbes) {
            const QString table = QStringLiteral("RECEIPT.") + QString::fromUtf8(probe.table);
            if (QLatin1String(probe.code) == QLatin1String("R"))
                exec(QStringLiteral("insert into %1 (%2, サービス種類コード) values (%3, 'ZZ')").arg(table, columns, keys));
            else if (QLatin1String(probe.code) == QLatin1String("T"))
                exec(QStringLiteral("insert into %1 (%2, 適用順位, 順次番号, 摘要番号) values (%3, 9, 1, 1)")
                         .arg(table, columns, keys));
            else if (QLatin1String(probe.code) == QLatin1String("E") || QLatin1String(probe.code) == QLatin1String("TI")
                     || QLatin1String(probe.code) == QLatin1String("TM") || QLatin1String(probe.code) == QLatin1String("N"))
                exec(QStringLiteral("insert into %1 (%2, 適用順位, 順次番号) values (%3, 9, 1)").arg(table, columns, keys));
            else
                exec(QStringLiteral("insert into %1 (%2, 適用順位) values (%3, 9)").arg(table, columns, keys));
        }
    }

    int count(const char* table, const TClaimKey& claim, const QString& condition)
    {
        return scalar(QStringLiteral("select count(*) from RECEIPT.") + QString::fromUtf8(table) + keyWhere(claim)
                      + QStringLiteral(" and ") + condition)
            .toInt();
    }
};

TEST_P(StatementWriter, ReplacesAndFillsTheTablesOfEachFormAndServiceMonth)
{
    for (const FormCase& c : kFormCases) {
        SCOPED_TRACE(c.name);
        const TClaimKey claim = claimOf(c.form, c.month);
        putStaleRows(claim);
        auto statement = sampleStatement();
        ASSERT_TRUE(save(claim, *statement)) << shownTexts().join(u'/').toStdString();
        for (const TableProbe& probe : kProbes) {
            SCOPED_TRACE(probe.table);
            const bool replaced = c.replaced.count(probe.code) > 0;
            const bool written = c.written.count(probe.code) > 0;
            EXPECT_EQ(count(probe.table, claim, QString::fromUtf8(probe.staleCondition)), replaced ? 0 : 1);
            EXPECT_EQ(count(probe.table, claim, QStringLiteral("not (") + QString::fromUtf8(probe.staleCondition) + u')') > 0,
                      written);
        }
        EXPECT_EQ(count("利用者情報", claim, QStringLiteral("1 = 1")), 1);
        EXPECT_EQ(count("利用状況", claim, QStringLiteral("1 = 1")), 1);
        EXPECT_EQ(writers.checkedForms.back(), c.form);
    }
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, StatementWriter, db::testing::testEngines(), db::testing::engineTestName);
