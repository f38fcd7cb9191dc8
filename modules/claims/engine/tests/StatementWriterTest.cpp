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

    // A care service of resource 700 in April 2024 with its calculation unit.
    void putCalculationUnit(const char* code, const char* unit, const char* spare51)
    {
        exec(QStringLiteral("insert into BASIC.介護マスタVIEW (社会資源ＣＤ, \"０１サービス種類CD\", \"０２サービス項目CD\","
                            " \"０３履歴番号\", \"０４適用開始年月日\", \"０５適用終了年月日\", \"０９算定単位\", \"５１予備\")"
                            " values (700, '%1', '%2', 1, '20240401', '20240430', '%3', '%4')")
                 .arg(QString::fromLatin1(code).left(2), QString::fromLatin1(code).mid(2), QString::fromLatin1(unit),
                      QString::fromLatin1(spare51)));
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

// A statement written and then saved again after its recalculation: the save's update of the
// recipient and usage rows is left out where the row already holds its values, and made
// where a value changed or the first write's values were not kept.
TEST_P(StatementWriter, ARecipientOrUsageRowPutAgainWithItsValuesIsNotUpdated)
{
    struct Case {
        const char* name;
        bool keep;             // the first write's values are kept for the save
        bool renamed;          // the recalculated statement has another name
        bool stopped;          // ... and another stop reason
        int updates;           // update statements the save runs
    };
    const Case cases[] = {
        {"unchanged, kept", true, false, false, 0},
        {"a changed name, kept", true, true, false, 1},
        {"a changed name and stop reason, kept", true, true, true, 2},
        {"unchanged, not kept", false, false, false, 2},
    };
    const TClaimKey claim = claimOf(1, 202404);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("delete from RECEIPT.利用者情報"));
        exec(QStringLiteral("delete from RECEIPT.利用状況"));
        auto statement = sampleStatement();
        statement->TyusiRiyu = 1;
        TRecipientRowsWritten written;
        TRecipientRowsWritten* kept = c.keep ? &written : nullptr;
        ASSERT_TRUE(fSaveRiyosyaInfo(query, hoken, claim, statement->Riyosya, false, TRowWrite::Insert,
                                     kept ? &kept->Recipient : nullptr));
        ASSERT_TRUE(fSaveRiyoJyokyo(query, hoken, claim, *statement, false, TRowWrite::Insert,
                                    kept ? &kept->Usage : nullptr));
        if (c.renamed)
            statement->Riyosya.Name = QStringLiteral("改めた 名前");
        if (c.stopped)
            statement->TyusiRiyu = 3;
        int updates = 0;
        database().setStatementHook([&](const QString& sql) { updates += sql.startsWith(QLatin1String("update")); });
        const bool saved = fSaveRiyosyaInfo(query, hoken, claim, statement->Riyosya, false, TRowWrite::Update,
                                            kept ? &kept->Recipient : nullptr)
                           && fSaveRiyoJyokyo(query, hoken, claim, *statement, false, TRowWrite::Update,
                                              kept ? &kept->Usage : nullptr);
        database().setStatementHook({});
        ASSERT_TRUE(saved);
        EXPECT_EQ(updates, c.updates);
        EXPECT_EQ(scalar(QStringLiteral("select 氏名 from RECEIPT.利用者情報") + keyWhere(claim)), statement->Riyosya.Name);
        EXPECT_EQ(scalar(QStringLiteral("select 中止理由コード from RECEIPT.利用状況") + keyWhere(claim)).toInt(),
                  statement->TyusiRiyu);
        EXPECT_EQ(count("利用者情報", claim, QStringLiteral("1 = 1")), 1);
        EXPECT_EQ(count("利用状況", claim, QStringLiteral("1 = 1")), 1);
    }
}

TEST_P(StatementWriter, FacilityRowsTakeTheRecordValuesAndTheirDerivedItems)
{
    const TClaimKey claim = claimOf(8, 200805);
    exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号, 事業所名, 住所１) values (7, '1370000007', '本所', '東京都')"));
    auto statement = sampleStatement();
    ASSERT_TRUE(save(claim, *statement));

    // Payer 1: no public expense ("2"); amounts -1 and non-numbers are NULL; from 200805 the
    // emergency and special-medical totals come from the numbered medical blocks, the meal
    // claim from the special-resident totals. Payer 2: a public expense ("1").
    EXPECT_EQ(rows(QStringLiteral("select 適用順位, 請求区分, 保険給付率, 公費負担者番号, 公費受給者番号, 公費給付率, 保険請求額,"
                                  " 公費請求額, 公費本人負担額, サービス点数, 保険緊急療養合計額, 保険特定診療合計額,"
                                  " 保険食事提供費請求額, 公費緊急療養合計額, 公費食事提供費請求分, 公費名称 from RECEIPT.基本情報")
                   + keyWhere(claim) + QStringLiteral(" order by 適用順位")),
              (QStringList{QStringLiteral("1|2|90|-|-|-|9000|-|-|24000|800|900|12000|80|500|(公費適用なし)"),
                           QStringLiteral("2|1|90|12131016|1234567|100|-|1000|-|1000|-|-|-|-|-|生活保護")}));
    // One totals row per payer, typed by the form; -999999 outside the limit is NULL, -1 is kept.
    EXPECT_EQ(rows(QStringLiteral("select 適用順位, 様式ＣＤ, サービス種類コード, 限度額管理対象外点数, 点数合計, 医療費請求額1,"
                                  " 短期入所計画日数, 短期入所実日数, サービス提供日, 公費本人負担額超 from RECEIPT.集計情報")
                   + keyWhere(claim) + QStringLiteral(" order by 適用順位")),
              (QStringList{QStringLiteral("1|8|52|-|24000|800|8|7|1100000000000000000000000000011|-"),
                           QStringLiteral("2|8|52|-1|1000|-|8|7|1100000000000000000000000000011|-")}));
    // Two emergency records of payer 1: 1 and 99, each with its two remarks lines of kind "1".
    EXPECT_EQ(rows(QStringLiteral("select 適用順位, 順次番号, 緊急時傷病名１, 所定疾患傷病名１, 往診日数, 緊急時施設療養費合点"
                                  " from RECEIPT.緊急時施設療養情報")
                   + keyWhere(claim) + QStringLiteral(" order by 順次番号")),
              (QStringList{QStringLiteral("1|1|肺炎1|尿路感染症|-|1036"), QStringLiteral("1|99|肺炎2|尿路感染症|-|1036")}));
    EXPECT_EQ(rows(QStringLiteral("select 摘要区分, 順次番号, 摘要番号, 摘要, 識別番号 from RECEIPT.摘要情報") + keyWhere(claim)
                   + QStringLiteral(" order by 順次番号, 摘要番号")),
              (QStringList{QStringLiteral("1|1|1|摘要一|-"), QStringLiteral("1|1|2|摘要二|-"),
                           QStringLiteral("1|99|1|摘要一|-"), QStringLiteral("1|99|2|摘要二|-")}));
    // Special-medical detail lines and special-resident items: totals only on the row 99.
    EXPECT_EQ(rows(QStringLiteral("select 順次番号, 識別番号, 単位数, 保険合計単位数, 公費合計単位数 from RECEIPT.特定診療費明細情報")
                   + keyWhere(claim) + QStringLiteral(" order by 単位数")),
              (QStringList{QStringLiteral("1|11|100|-|-"), QStringLiteral("99|12|101|210|0")}));
    EXPECT_EQ(rows(QStringLiteral("select 順次番号, サービス種類コード, サービス項目コード, サービス名称, 費用額合計, 保険分請求額合計"
                                  " from RECEIPT.特定入所介護SVC費等")
                   + keyWhere(claim) + QStringLiteral(" and 適用順位 = 1 order by 順次番号")),
              (QStringList{QStringLiteral("1|59|5111|食費|-|-"), QStringLiteral("99|59|5121|居住費|40000|12000")}));
    EXPECT_EQ(rows(QStringLiteral("select 適用順位, 基本食日数, 基本食単価, 食事請求額, 標準負担額日額 from RECEIPT.食事費用情報")
                   + keyWhere(claim) + QStringLiteral(" order by 適用順位")),
              (QStringList{QStringLiteral("1|30|760|22800|-"), QStringLiteral("2|-|-|-|-")}));
    // The recipient and usage rows, and the office rows of the claim office and care-plan office.
    EXPECT_EQ(rows(QStringLiteral("select 氏名, 性別, 要介護状態区分コード, 居宅SVC計画作成区分CD, 居宅介護支援事業所CD,"
                                  " 旧措置入所者特例CD, 保険者番号, 社福軽減率, 被保険者番号, 市町村ＣＤ from RECEIPT.利用者情報")
                   + keyWhere(claim)),
              QStringList{QStringLiteral("介護 花子|2|5|1|31|1|131016|25|0000012345|131016")});
    db::Query usage(database());
    usage.setSql(QStringLiteral("select * from RECEIPT.利用状況") + keyWhere(claim));
    usage.open();
    ASSERT_FALSE(usage.eof());
    EXPECT_EQ(usage.field(QStringLiteral("開始年月日")).asDateTime(), rtl::encodeDate(2024, 4, 1));
    EXPECT_TRUE(usage.field(QStringLiteral("中止年月日")).isNull());
    EXPECT_EQ(usage.field(QStringLiteral("入所年月日")).asDateTime(), rtl::encodeDate(2024, 3, 20));
    EXPECT_TRUE(usage.field(QStringLiteral("外泊日数")).isNull());
    EXPECT_EQ(usage.field(QStringLiteral("入所実日数")).asInteger(), 30);
    EXPECT_EQ(usage.field(QStringLiteral("中止理由コード")).asInteger(), 3);
    EXPECT_EQ(usage.field(QStringLiteral("主傷病")).asText(), QStringLiteral("心不全"));
    usage.close();
    EXPECT_EQ(rows(QStringLiteral("select 事業所ＣＤ, 事業所番号, 事業所名称, 住所１ from RECEIPT.事業所情報 where 請求年月 = 200806"
                                  " order by 事業所ＣＤ")),
              (QStringList{QStringLiteral("7|1370000007|本所|東京都"), QStringLiteral("31|-|-|-")}));
    // Nothing of the statement reached the short-stay twins.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.短＿基本情報")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.短＿緊急時施設療養情報")), QStringLiteral("0"));
}

TEST_P(StatementWriter, VisitLinesAreNumberedInPrintOrderAndTheirUnitsSummed)
{
    const TClaimKey claim = claimOf(1, 202404);
    auto statement = sampleStatement();
    // A rental line without public units: its unit value and its public count are not claimed.
    auto rental = std::make_unique<THknRepKohiBetuMeisai>();
    rental->ServiceCode = QStringLiteral("171001");
    rental->Tensu = QStringLiteral("500");
    rental->Nissu = QStringLiteral("1");
    rental->ServiceTensu = QStringLiteral("500");
    rental->KohiNissu = QStringLiteral("1");
    rental->KohiServiceTensu = QStringLiteral("  ");
    rental->SigenCD = 150;
    statement->KohiBetu.front()->Lines.push_back(std::move(rental));
    ASSERT_TRUE(save(claim, *statement));

    EXPECT_EQ(rows(QStringLiteral("select 適用順位, 印刷順, サービス種類コード, サービス項目コード, 点数, 日数回数, 公費対象日数回数,"
                                  " 社会資源ＣＤ from RECEIPT.明細情報")
                   + keyWhere(claim) + QStringLiteral(" order by 適用順位, 印刷順")),
              (QStringList{QStringLiteral("1|1|11|1111|250|4|4|110"), QStringLiteral("1|2|11|6275|-|1|1|-"),
                           QStringLiteral("1|3|17|1001|-|1|-|150"), QStringLiteral("2|1|11|1111|250|4|4|110")}));
    EXPECT_TRUE(statement->KohiBetu.front()->Lines.back()->Tensu.isEmpty());
    // Forms 1, 22, 23: one totals row per service type; the payer's units are their sum (a
    // non-number counting 0).
    EXPECT_EQ(rows(QStringLiteral("select 適用順位, サービス種類コード, サービス名称 from RECEIPT.集計情報") + keyWhere(claim)
                   + QStringLiteral(" order by 適用順位, サービス種類コード")),
              (QStringList{QStringLiteral("1|11|種類11"), QStringLiteral("1|17|種類17"), QStringLiteral("2|11|種類11")}));
    EXPECT_EQ(rows(QStringLiteral("select サービス点数, 公費サービス点数 from RECEIPT.基本情報") + keyWhere(claim)
                   + QStringLiteral(" order by 適用順位")),
              (QStringList{QStringLiteral("1137|200"), QStringLiteral("1000|100")}));
    EXPECT_EQ(rows(QStringLiteral("select サービス種類コード, 受領利用者負担総額, 軽減額, 備考 from RECEIPT.社福利用者負担軽減")
                   + keyWhere(claim)),
              QStringList{QStringLiteral("11|1000|250|軽減")});

    // Saved again without print order: every line has 0, and the old lines are gone.
    auto again = sampleStatement();
    ASSERT_TRUE(save(claim, *again, false));
    EXPECT_EQ(rows(QStringLiteral("select distinct 印刷順 from RECEIPT.明細情報") + keyWhere(claim)), QStringList{QStringLiteral("0")});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.明細情報") + keyWhere(claim)), QStringLiteral("3"));
}

TEST_P(StatementWriter, UnitValuesOfServicesCountedByTheMonthAreLeftOff)
{
    struct UnitCase {
        const char* code;
        const char* unit;
        const char* spare51;
        const char* stored;
    };
    const UnitCase cases[] = {
        {"711111", "03", "", "-"},     // a listed service type counted by the month
        {"711112", "01", "", "500"},   // counted by the visit
        {"711113", "03", "2", "500"},  // the spare column makes it "01"
        {"351311", "03", "", "-"},     // a listed code
        {"113513", "03", "", "500"},   // item 3513 of an unlisted type: kept here
    };
    auto statement = sampleStatement();
    THknRepKohiBetu& payer = *statement->KohiBetu.front();
    payer.Lines.clear();
    for (const UnitCase& c : cases) {
        putCalculationUnit(c.code, c.unit, c.spare51);
        auto line = std::make_unique<THknRepKohiBetuMeisai>();
        line->ServiceCode = QString::fromLatin1(c.code);
        line->Tensu = QStringLiteral("500");
        line->Nissu = QStringLiteral("1");
        line->SigenCD = 700;
        payer.Lines.push_back(std::move(line));
    }
    const TClaimKey claim = claimOf(1, 202404);
    ASSERT_TRUE(save(claim, *statement));
    QStringList expected;
    for (const UnitCase& c : cases)
        expected << QString::fromLatin1(c.code) + u'|' + QString::fromLatin1(c.stored);
    EXPECT_EQ(rows(QStringLiteral("select サービス種類コード || サービス項目コード, 点数 from RECEIPT.明細情報") + keyWhere(claim)
                   + QStringLiteral(" and 適用順位 = 1 order by 印刷順")),
              expected);
}

// The service type of a summary row by form, service month and the first line's type.
struct SummaryTypeCase {
    int form;
    int month;
    const char* firstLineType;
    const char* expected;
};

TEST(SummaryServiceTypes, FollowTheFormAndItsPseudoForms)
{
    const SummaryTypeCase cases[] = {
        {5, 200001, "32", "32"}, {5, 202404, "33", "33"},  {7, 200603, "54", "51"}, {7, 200604, "54", "54"},
        {63, 200603, "36", "33"}, {63, 200604, "36", "36"}, {67, 200604, "28", "28"}, {67, 200604, "27", "27"},
        {2, 202404, "21", "21"}, {43, 202404, "2A", "2A"}, {92, 202404, "55", "55"}, {1, 202404, "11", ""},
        {10, 202404, "", ""},
    };
    for (const SummaryTypeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.form) + "/" + std::to_string(c.month));
        EXPECT_EQ(SummaryServiceType(SummaryPseudoForm(c.form, c.month, QString::fromLatin1(c.firstLineType))),
                  QString::fromLatin1(c.expected));
    }
}

TEST_P(StatementWriter, APseudoFormTypesTheRowButKeepsTheRealForm)
{
    const TClaimKey claim = claimOf(5, 202404);
    auto statement = sampleStatement();
    statement->KohiBetu.front()->Lines.front()->ServiceCode = QStringLiteral("321111");
    ASSERT_TRUE(save(claim, *statement));
    EXPECT_EQ(rows(QStringLiteral("select 適用順位, 様式ＣＤ, サービス種類コード from RECEIPT.集計情報") + keyWhere(claim)
                   + QStringLiteral(" order by 適用順位")),
              (QStringList{QStringLiteral("1|5|32"), QStringLiteral("2|5|33")}));
}

// A statement without a care-plan office (its office part and its recipient part name none)
// writes the office row of the claiming office only: there is no office 0 to describe.
TEST_P(StatementWriter, AStatementWithoutACarePlanOfficeWritesNoRowForIt)
{
    const TClaimKey claim = claimOf(1, 202404);
    auto statement = sampleStatement();
    statement->KyotakuJigyosya.JigyosyoCD = 0;
    statement->Riyosya.KyotakuJigyosyoCD = 0;
    ASSERT_TRUE(save(claim, *statement)) << shownTexts().join(u'/').toStdString();
    EXPECT_EQ(rows(QStringLiteral("select 事業所ＣＤ from RECEIPT.事業所情報 order by 事業所ＣＤ")), QStringList{QStringLiteral("7")});
}

TEST_P(StatementWriter, TheShortStayFlagWritesTheTwinsWhereTheyExist)
{
    const TClaimKey claim = claimOf(3, 200805);
    exec(QStringLiteral("insert into RECEIPT.短＿利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                        " 被保険者番号, 様式ＣＤ, 代理受領区分) values (200806, 200805, 7, 131016, '123************',"
                        " '0000012345', 3, '1')"));
    auto statement = sampleStatement();
    for (auto& payer : statement->KohiBetu)
        payer->DairiJuryo = 2;
    ASSERT_TRUE(save(claim, *statement, true, true)) << shownTexts().join(u'/').toStdString();

    for (const char* twin : {"基本情報", "明細情報", "集計情報", "緊急時施設療養情報", "摘要情報", "利用者情報", "利用状況"}) {
        SCOPED_TRACE(twin);
        EXPECT_NE(scalar(QStringLiteral("select count(*) from RECEIPT.短＿") + QString::fromUtf8(twin) + keyWhere(claim)),
                  QStringLiteral("0"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.") + QString::fromUtf8(twin) + keyWhere(claim)),
                  QStringLiteral("0"));
    }
    // Tables without a twin are written in the main tables all the same.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.特定診療費明細情報") + keyWhere(claim)), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.特定入所介護SVC費等") + keyWhere(claim)), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.短＿事業所情報 where 事業所ＣＤ = 7")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.事業所情報")), QStringLiteral("0"));
    // The twin's own columns: the short-stay day texts, the proxy-receipt class, the stamp.
    EXPECT_EQ(scalar(QStringLiteral("select 区分支給限度内日数 from RECEIPT.短＿利用者情報")), QStringLiteral("15"));
    EXPECT_EQ(scalar(QStringLiteral("select 代理受領区分 from RECEIPT.短＿利用者請求情報")), QStringLiteral("2"));
    db::Query stamp(database());
    stamp.setSql(QStringLiteral("select 更新日付 from RECEIPT.短＿利用者請求情報"));
    stamp.open();
    EXPECT_EQ(stamp.field(0).asDateTime(), rtl::today());
}

TEST_P(StatementWriter, AFailureAtAnyStatementLeavesTheTablesAsTheyWere)
{
    const TClaimKey claim = claimOf(8, 200805);
    exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                        " 被保険者番号, 様式ＣＤ, 請求状況) values (200806, 200805, 7, 131016, '123************',"
                        " '0000012345', 8, '1')"));
    putStaleRows(claim);
    const int failures = db::testing::expectAtomic(database(), [&] {
        auto statement = sampleStatement();
        return inTransaction([&] { return save(claim, *statement); });
    });
    // Every write of the statement was tried: recipient, usage, three office rows, eight
    // deletes, two payers with their rows, the check.
    EXPECT_GT(failures, 40);
    EXPECT_EQ(count("基本情報", claim, QStringLiteral("適用順位 = 9")), 0);
    EXPECT_EQ(count("基本情報", claim, QStringLiteral("適用順位 < 3")), 2);
}

TEST_P(StatementWriter, AFailingTableIsShownAndStopsTheWrite)
{
    const TClaimKey claim = claimOf(1, 202404);
    auto statement = sampleStatement();
    db::testing::FaultInjector fault(database(), 1);
    EXPECT_FALSE(save(claim, *statement));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.lastMessage().caption, QStringLiteral("介護給付費点数計算"));
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("ORA-")));
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("利用者情報")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.利用状況")), QStringLiteral("0"));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, StatementWriter, db::testing::testEngines(), db::testing::engineTestName);
