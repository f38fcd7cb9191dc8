// Removing one statement table by table, the insurance-only payer row of a re-made claim,
// and the office rows of a claim month; on both engines.

#include "ClaimStorageFixture.h"

#include "framework/business/CalcRecords.h"
#include "modules/claims/engine/ClaimTableDeletes.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/ClaimRunContext.h"
#include "modules/claims/engine/JigyosyoInfo.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using claimtest::ClaimStorageTest;

// Builds a form 8 key for one recipient and service month. The claim month is set to the month
// after the service month, so 200805 is claimed in 200806; both move together, which keeps the
// sample key's own months out of the test.
TClaimKey claimOf(const QString& riyosya, int month)
{
    TClaimKey claim = claimtest::sampleClaim(8);
    claim.RiyosyaID = riyosya;
    claim.TeikyoYM = month;
    claim.SkNengetsu = rtl::addMonthsToKey(month, 1);
    return claim;
}

// One deletion class: its table and its delete (the flag ignored by the tables without a twin).
struct DeleteCase {
    // Main table name in UTF-8; a twin has the same name with "短＿" in front.
    const char* table;
    // True when the flag passed to remove chooses between the main table and its twin.
    bool twin;
    // One common signature for deletes whose own parameters differ. Each lambda creates a fresh
    // deleter object, so nothing carries over from one call to the next.
    std::function<bool(db::Query&, const THokenInfo&, const TClaimKey&, bool)> remove;
};

// Pairs each table with the call that empties it. TTokuteiInfo appears twice because its two
// tables have separate deletes: Delete for the main one and DeleteMeisai for its detail lines.
std::vector<DeleteCase> deleteCases()
{
    using namespace claimtables;
    // The order matters little, but each delete must keep to its own table: the loop in the first
    // test requires rows in every table just before its turn, so a delete that also emptied a
    // later table would fail there.
    return {
        {"利用状況", true, [](auto& q, auto& h, auto& c, bool t) { return TRiyosyaJk().Delete(q, h, c, t); }},
        {"基本情報", true, [](auto& q, auto& h, auto& c, bool t) { return TKihonInfo().Delete(q, h, c, t); }},
        {"明細情報", true, [](auto& q, auto& h, auto& c, bool t) { return TMeisaiInfo().Delete(q, h, c, t); }},
        {"緊急時施設療養情報", true, [](auto& q, auto& h, auto& c, bool t) { return TKinkyuInfo().Delete(q, h, c, t); }},
        {"特定診療費情報", true, [](auto& q, auto& h, auto& c, bool t) { return TTokuteiInfo().Delete(q, h, c, t); }},
        {"特定診療費明細情報", false, [](auto& q, auto& h, auto& c, bool) { return TTokuteiInfo().DeleteMeisai(q, h, c); }},
        {"食事費用情報", false, [](auto& q, auto& h, auto& c, bool) { return TSyokujiInfo().Delete(q, h, c); }},
        {"摘要情報", true, [](auto& q, auto& h, auto& c, bool t) { return TTekiyoInfo().Delete(q, h, c, t); }},
        {"集計情報", true, [](auto& q, auto& h, auto& c, bool t) { return TSyukeiInfo().Delete(q, h, c, t); }},
    };
}

class ClaimDeletes : public ClaimStorageTest {
protected:
    // Counts a claim's rows by padded recipient, service month and insured number. Claim month,
    // office and form are not compared, so a row left under another form would still be counted.
    int rowsOf(const QString& table, const TClaimKey& claim, const QString& insured)
    {
        return scalar(QStringLiteral("select count(*) from RECEIPT.%1 where ＩＤ番号 = '%2' and サービス提供年月 = %3"
                                     " and 被保険者番号 = '%4'")
                          .arg(table, claims_key(claim.RiyosyaID))
                          .arg(claim.TeikyoYM)
                          .arg(insured))
            .toInt();
    }
    // Recipient numbers are stored padded with asterisks to 15 characters: "123" becomes "123" and
    // twelve asterisks. A select with the bare number would find no rows and make a count of 0
    // meaningless.
    static QString claims_key(const QString& id) { return id.leftJustified(15, u'*'); }

    // A special-medical row of the claim (written by hand: the statement of form 8 has none).
    void putTokuteiRow(const QString& table, const TClaimKey& claim, const QString& insured)
    {
        // Form 8 is written as a literal, not taken from the key, so this helper suits keys from
        // claimOf and not one whose form was changed afterwards.
        exec(QStringLiteral("insert into RECEIPT.%1 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号,"
                            " 様式ＣＤ, 適用順位, 順次番号) values (%2, %3, 7, 131016, '%4', '%5', 8, 1, 99)")
                 .arg(table)
                 .arg(claim.SkNengetsu)
                 .arg(claim.TeikyoYM)
                 .arg(claims_key(claim.RiyosyaID), insured));
    }
};

// Stores four claims that are neighbours of each other, then empties one table at a time for the
// first claim and compares the counts of the other three before and after.
TEST_P(ClaimDeletes, EachClassRemovesExactlyTheClaimsRowsOfItsTable)
{
    // The other two keys each differ from this one in a single part, the month or the recipient,
    // so a delete that forgets that part in its condition removes a neighbour's rows and is
    // noticed.
    const TClaimKey mine = claimOf(QStringLiteral("123"), 200805);
    const TClaimKey otherMonth = claimOf(QStringLiteral("123"), 200806);
    const TClaimKey otherRecipient = claimOf(QStringLiteral("456"), 200805);
    const QString myInsured = hoken.HiHokensyaNo;
    const QString otherInsured = QStringLiteral("0000099999");
    for (const TClaimKey& claim : {mine, otherMonth}) {
        auto statement = sampleStatement();
        ASSERT_TRUE(save(claim, *statement));
    }
    // The insured number comes from hoken and not from the claim key, so it has to change before
    // the save that should be stored under it.
    hoken.HiHokensyaNo = otherInsured;
    auto other = sampleStatement();
    ASSERT_TRUE(save(otherRecipient, *other));
    // The same recipient and month under another insurance is another claim.
    auto otherInsurance = sampleStatement();
    ASSERT_TRUE(save(mine, *otherInsurance));
    // The deletes read the insured number from hoken as well. Without putting the first number
    // back, the loop would remove the rows of the other insurance.
    hoken.HiHokensyaNo = myInsured;
    // Every claim gets a row in both the main table and the twin, since the loop needs rows of the
    // neighbours as well as of the claim being deleted.
    for (const auto& [claim, insured] : {std::pair{mine, myInsured}, std::pair{otherMonth, myInsured},
                                         std::pair{otherRecipient, otherInsured}, std::pair{mine, otherInsured}})
        for (const char* table : {"特定診療費情報", "短＿特定診療費情報"})
            putTokuteiRow(QString::fromUtf8(table), claim, insured);

    for (const DeleteCase& c : deleteCases()) {
        const QString table = QString::fromUtf8(c.table);
        SCOPED_TRACE(c.table);
        const int otherMonthRows = rowsOf(table, otherMonth, myInsured);
        const int otherRecipientRows = rowsOf(table, otherRecipient, otherInsured);
        const int otherInsuranceRows = rowsOf(table, mine, otherInsured);
        // A delete on an empty table would pass without proving anything, so the rows must be
        // there first.
        ASSERT_GT(rowsOf(table, mine, myInsured), 0);
        // Counts are never negative, so the product is above 0 only when all three neighbours have
        // rows; one empty neighbour makes it 0.
        ASSERT_GT(otherMonthRows * otherRecipientRows * otherInsuranceRows, 0);
        EXPECT_TRUE(c.remove(query, hoken, mine, false));
        EXPECT_EQ(rowsOf(table, mine, myInsured), 0);
        EXPECT_EQ(rowsOf(table, otherMonth, myInsured), otherMonthRows);
        EXPECT_EQ(rowsOf(table, otherRecipient, otherInsured), otherRecipientRows);
        EXPECT_EQ(rowsOf(table, mine, otherInsured), otherInsuranceRows);
        // Nothing left to delete is no failure.
        EXPECT_TRUE(c.remove(query, hoken, mine, false));
    }
    // Neither the saves nor the deletes, including the repeated ones that found no rows, may show
    // the user a message.
    EXPECT_TRUE(messages.messages().empty());
}

// Stores the same key in the twin tables and in the main tables, so that only the flag can tell
// the two sets of rows apart.
TEST_P(ClaimDeletes, TheShortStayFlagDeletesFromTheTwin)
{
    const TClaimKey claim = claimOf(QStringLiteral("123"), 200805);
    auto twin = sampleStatement();
    TClaimKey form3 = claim;
    form3.YosikiCD = 3;
    // The last argument sends the statement to the twin tables. The second save leaves it at its
    // default of false and fills the main tables under the same key.
    ASSERT_TRUE(save(form3, *twin, true, true));
    auto main = sampleStatement();
    ASSERT_TRUE(save(form3, *main));
    for (const DeleteCase& c : deleteCases()) {
        // Tables without a twin ignore the flag. The special-medical table is left out because its
        // rows are put in by hand, which this test does not do. Both names are read as Latin-1,
        // which still compares them correctly byte by byte.
        if (!c.twin || QLatin1String(c.table) == QLatin1String("特定診療費情報"))
            continue;
        const QString table = QString::fromUtf8(c.table);
        SCOPED_TRACE(c.table);
        // Taken before the delete, so that a delete touching both tables shows up as a changed
        // main count.
        const int mainRows = rowsOf(table, form3, hoken.HiHokensyaNo);
        ASSERT_GT(rowsOf(QStringLiteral("短＿") + table, form3, hoken.HiHokensyaNo), 0);
        EXPECT_TRUE(c.remove(query, hoken, form3, true));
        EXPECT_EQ(rowsOf(QStringLiteral("短＿") + table, form3, hoken.HiHokensyaNo), 0);
        EXPECT_EQ(rowsOf(table, form3, hoken.HiHokensyaNo), mainRows);
    }
}

TEST_P(ClaimDeletes, AFailedDeleteIsShownWithItsTable)
{
    // Dropping the table forces a database error, which differs from finding no rows: the delete
    // then returns false and shows one message. The same ORA-00942 text is expected on both
    // engines.
    exec(QStringLiteral("drop table RECEIPT.食事費用情報"));
    EXPECT_FALSE(claimtables::TSyokujiInfo().Delete(query, hoken, claimOf(QStringLiteral("123"), 200805)));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("ORA-00942")));
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("食事費用情報")));
}

// The insurance-only payer row: the rate by form, insured number, twin and earlier twin rows.
struct HokenOnlyCase {
    // Names the case in the trace when an expectation in the loop fails.
    const char* name;
    int form;
    // A leading H marks the cases without benefit: the main row then stores no rate and the twin
    // row stores 100.
    const char* insured;
    bool twin;
    // With "1" the old-measure rate is considered, but only for form 7 and only when it is above
    // the usual one: 95 replaces 90, while 70 leaves 90 in place.
    const char* kyusoti;
    int kyusotiRate;
    int earlierTwinRate;  // 0: no earlier twin row
    // Expected column as text, with "-" for NULL, as rows() prints it.
    const char* storedRate;
};

// The last case must stay a main-table case of form 1, because the end of the test relies on the
// row it leaves behind.
const HokenOnlyCase kHokenOnlyCases[] = {
    {"Plain", 1, "0000012345", false, "", 0, 0, "90"},
    {"WithoutBenefitMain", 1, "H000012345", false, "", 0, 0, "-"},
    {"WithoutBenefitTwin", 1, "H000012345", true, "", 0, 0, "100"},
    {"TwinTakesTheEarlierRate", 1, "0000012345", true, "", 0, 80, "80"},
    {"OldMeasureWelfareFacility", 7, "0000012345", false, "1", 95, 0, "95"},
    {"OldMeasureLowerRateKept", 7, "0000012345", false, "1", 70, 0, "90"},
    {"OldMeasureOnlyForForm7", 1, "0000012345", false, "1", 95, 0, "90"},
};

TEST_P(ClaimDeletes, MakeHokenOnlyWritesOneInsurancePayer)
{
    for (const HokenOnlyCase& c : kHokenOnlyCases) {
        SCOPED_TRACE(c.name);
        // Several cases share form and insured number, so both tables are emptied first; otherwise
        // an earlier twin row of one case could supply the rate of the next.
        exec(QStringLiteral("delete from RECEIPT.基本情報"));
        exec(QStringLiteral("delete from RECEIPT.短＿基本情報"));
        hoken.HiHokensyaNo = QString::fromLatin1(c.insured);
        TClaimKey claim = claimtest::sampleClaim(c.form);
        // The earlier row is for service month 202403, one month before the claim's 202404. Its
        // rate of 80 is then taken over instead of the usual 90.
        if (c.earlierTwinRate > 0)
            exec(QStringLiteral("insert into RECEIPT.短＿基本情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                                " 被保険者番号, 様式ＣＤ, 適用順位, 保険給付率) values (202404, 202403, 7, 131016,"
                                " '123************', '%1', %2, 1, %3)")
                     .arg(hoken.HiHokensyaNo)
                     .arg(c.form)
                     .arg(c.earlierTwinRate));
        TRiyosyaInfo riyosya;
        riyosya.KijyunDate = rtl::encodeDate(2024, 4, 1);
        riyosya.Kyusoti = QString::fromLatin1(c.kyusoti);
        riyosya.KyusotiKyufuRitu = c.kyusotiRate;
        // The true after the query asks for the old row to be deleted before the new one is
        // written.
        ASSERT_TRUE(claimtables::TKihonInfo().MakeHokenOnly(query, true, hoken, claim, riyosya, c.twin));
        const QString table = c.twin ? QStringLiteral("RECEIPT.短＿基本情報") : QStringLiteral("RECEIPT.基本情報");
        // The month condition keeps the earlier twin row of 202403 out of the result. Comparing
        // with a one-element list also proves that no second payer was written.
        EXPECT_EQ(rows(QStringLiteral("select 適用順位, 請求区分, 保険給付率, 公費負担者番号, 公費名称, 保険請求額 from ") + table
                       + QStringLiteral(" where サービス提供年月 = 202404")),
                  QStringList{QStringLiteral("1|1|%1|-|(公費適用なし)|-").arg(QString::fromLatin1(c.storedRate))});
    }
    // Without deleting first the row is still attempted: the key is taken, and that is shown.
    TRiyosyaInfo riyosya;
    // The row in the way is the one from the last case: form 1, main table, and the insured number
    // still set in hoken.
    EXPECT_FALSE(claimtables::TKihonInfo().MakeHokenOnly(query, false, hoken, claimtest::sampleClaim(1), riyosya, false));
    EXPECT_EQ(messages.messages().size(), 1u);
}

// ---------------------------------------------------------------- office rows

class OfficeRows : public ClaimStorageTest {
protected:
    // Sets up two offices whose differences drive the tests: office 7 has structure rows, prices
    // and a special-area service institution, while office 8 has only a number, a name and one
    // address line.
    void SetUp() override
    {
        ClaimStorageTest::SetUp();
        // A skip in the base class only returns from its own SetUp, so it must be checked again
        // here before any insert runs.
        if (IsSkipped())
            return;
        exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号, 事業所名, 郵便番号, 住所１, 住所２, ＴＥＬ)"
                            " values (7, '1370000007', '本所', '100-0001', '東京都', '千代田区', '03-1111-2222')"));
        exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号, 事業所名, 住所１)"
                            " values (8, '1370000008', '支所', '大阪府')"));
        // Office 7: class 10 code 20 until April 2024, code 30 from May; office 8 has none.
        exec(QStringLiteral("insert into BASIC.M事業所体制設備 (事業所ＣＤ, 異動履歴ＮＯ, 体制設備区分ＣＤ, 適用開始日, 適用終了日, 体制設備ＣＤ)"
                            " values (7, 1, 10, to_date('2020/04/01'), to_date('2024/04/30'), 20)"));
        exec(QStringLiteral("insert into BASIC.M事業所体制設備 (事業所ＣＤ, 異動履歴ＮＯ, 体制設備区分ＣＤ, 適用開始日, 適用終了日, 体制設備ＣＤ)"
                            " values (7, 2, 11, to_date('2024/05/01'), null, 30)"));
        // A price is found through the class and code of the structure row valid in the service
        // month: class 10 with code 20 gives 1090, and class 11 with code 30 gives 1100.
        exec(QStringLiteral("insert into BASIC.社会資源別単価マスタ (社会資源ＣＤ, 体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日, 単価分子)"
                            " values (600, 10, 20, to_date('2018/04/01'), 1090)"));
        exec(QStringLiteral("insert into BASIC.社会資源別単価マスタ (社会資源ＣＤ, 体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日, 単価分子)"
                            " values (600, 11, 30, to_date('2018/04/01'), 1100)"));
        // The special-area flag takes another path: from the office and resource 110 to
        // institution 701, and from there to its class 20 row.
        exec(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ, 社会資源ＣＤ) values (701, 7, 110)"));
        exec(QStringLiteral("insert into BASIC.MSVC機関体制設備VIEW (サービス機関ＣＤ, 体制設備区分ＣＤ, 適用開始日, 体制設備ＣＤ)"
                            " values (701, 20, to_date('2024/01/01'), 20)"));
    }
};

TEST_P(OfficeRows, TheRowOfTheMonthTakesTheMasterAndThePriceOfItsStructure)
{
    // The arguments are claim month, service month, office and twin flag. The service month picks
    // the price, so 202404 gives 1090 and 202405 gives 1100.
    ASSERT_TRUE(fSaveJigyosyoInfo(query, 202405, 202404, 7, false));
    ASSERT_TRUE(fSaveJigyosyoInfo(query, 202405, 202404, 7, false));  // replaced, not doubled
    ASSERT_TRUE(fSaveJigyosyoInfo(query, 202406, 202405, 7, false));
    ASSERT_TRUE(fSaveJigyosyoInfo(query, 202405, 202404, 8, false));
    ASSERT_TRUE(fSaveJigyosyoInfo(query, 202405, 202404, 9, true));  // unknown office: empty values
    EXPECT_EQ(rows(QStringLiteral("select 請求年月, 事業所ＣＤ, 事業所番号, 事業所名称, 郵便番号, 住所１, 住所２, 連絡先, 点数単価"
                                  " from RECEIPT.事業所情報 order by 請求年月, 事業所ＣＤ")),
              (QStringList{QStringLiteral("202405|7|1370000007|本所|100-0001|東京都|千代田区|03-1111-2222|1090"),
                           QStringLiteral("202405|8|1370000008|支所|-|大阪府|-|-|-"),
                           QStringLiteral("202406|7|1370000007|本所|100-0001|東京都|千代田区|03-1111-2222|1100")}));
    // Office 9 has no master row, yet the save succeeds and leaves a row with NULL values, in the
    // twin table only.
    EXPECT_EQ(rows(QStringLiteral("select 事業所ＣＤ, 事業所番号, 点数単価 from RECEIPT.短＿事業所情報")),
              QStringList{QStringLiteral("9|-|-")});
}

TEST_P(OfficeRows, TheOfficePartLoadsOnceAndWritesWhatItLoaded)
{
    TJigyosyoInfo office;
    QString number, address;
    // The first call loads the office and the later one answers from the object. The address is
    // both address lines joined without a separator.
    ASSERT_TRUE(office.GetNoAddress(query, 202404, 110, 7, number, address));
    EXPECT_EQ(number, QStringLiteral("1370000007"));
    EXPECT_EQ(address, QStringLiteral("東京都千代田区"));
    // The price is the one stored for resource 600, although the call names resource 110; the
    // resource passed in decides only the special-area flag.
    EXPECT_EQ(office.Tanka, 1090);
    EXPECT_TRUE(office.TokubetuTiiki);
    // Loaded once: a changed master is not read again.
    exec(QStringLiteral("update BASIC.事業所マスタ set 事業所番号 = '9999999999' where 事業所ＣＤ = 7"));
    ASSERT_TRUE(office.GetNoAddress(query, 202404, 110, 7, number, address));
    EXPECT_EQ(number, QStringLiteral("1370000007"));

    // Insert takes the service month before the claim month, while Delete and fSaveJigyosyoInfo
    // take the claim month first. Both are plain integers, so a swap would compile.
    ASSERT_TRUE(office.Insert(query, true, false, 7, 202404, 202405));
    ASSERT_TRUE(office.Insert(query, true, false, 7, 202404, 202405));
    // The number is still the loaded one although the master now holds 9999999999, and two inserts
    // have left a single row.
    EXPECT_EQ(rows(QStringLiteral("select 事業所番号, 住所１, 点数単価 from RECEIPT.事業所情報")),
              QStringList{QStringLiteral("1370000007|東京都|1090")});
    ASSERT_TRUE(office.Delete(query, 202405, 202404, 7, false));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.事業所情報")), QStringLiteral("0"));

    // Without a structure row the price is 0; another resource has no special area; an
    // office with an empty 住所２ gives its 住所１ alone.
    TJigyosyoInfo branch;
    ASSERT_TRUE(branch.GetNoAddress(query, 202404, 120, 8, number, address));
    EXPECT_EQ(branch.Tanka, 0);
    EXPECT_FALSE(branch.TokubetuTiiki);
    EXPECT_EQ(address, QStringLiteral("大阪府"));
    TJigyosyoInfo other;
    // Same office and month as the first object but resource 120, which shows that the
    // special-area flag depends on the resource and not on the office alone.
    ASSERT_TRUE(other.Load(query, 202404, 120, 7));
    EXPECT_FALSE(other.TokubetuTiiki);

    TJigyosyoInfo missing;
    // An unknown office makes Load return false without a message, unlike fSaveJigyosyoInfo, which
    // writes an empty row for one.
    EXPECT_FALSE(missing.Load(query, 202404, 110, 99));
    EXPECT_FALSE(missing.Loaded);
    EXPECT_TRUE(messages.messages().empty());
}

// Office 10 keeps a priced structure row (class 10, code 20) and, from 2024-01, a newer
// special-area row (class 20, code 20) for which no care-plan price exists: its unit price
// stays that of the priced row, whichever writer writes the row.
TEST_P(OfficeRows, BothWritersStoreTheSameUnitPrice)
{
    exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号, 事業所名) values (10, '1370000010', '出張所')"));
    exec(QStringLiteral("insert into BASIC.M事業所体制設備 (事業所ＣＤ, 異動履歴ＮＯ, 体制設備区分ＣＤ, 適用開始日, 適用終了日, 体制設備ＣＤ)"
                        " values (10, 1, 10, to_date('2020/04/01'), null, 20)"));
    exec(QStringLiteral("insert into BASIC.M事業所体制設備 (事業所ＣＤ, 異動履歴ＮＯ, 体制設備区分ＣＤ, 適用開始日, 適用終了日, 体制設備ＣＤ)"
                        " values (10, 2, 20, to_date('2024/01/01'), null, 20)"));
    struct Case {
        int office;
        int serviceMonth;
        const char* tanka;  // 点数単価 of the row, "-" for NULL
        // The object holds 0 where the table holds NULL, so an office without a price is 0 here
        // and "-" in the row.
        int loaded;         // TJigyosyoInfo::Tanka
    };
    const Case cases[] = {
        {7, 202404, "1090", 1090},  // class 10 code 20
        {7, 202405, "1100", 1100},  // class 11 code 30
        {8, 202404, "-", 0},        // no structure row
        {10, 202312, "1090", 1090}, // the priced row alone
        {10, 202404, "1090", 1090}, // the newer unpriced row passed over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "office " << c.office << ", " << c.serviceMonth);
        // Every case uses claim month 202501 but its own pair of office and service month, so the
        // select finds only the row of the current case.
        const QString select = QStringLiteral("select 事業所番号, 点数単価 from RECEIPT.事業所情報 where 事業所ＣＤ = %1"
                                              " and サービス提供年月 = %2")
                                   .arg(c.office)
                                   .arg(c.serviceMonth);
        ASSERT_TRUE(fSaveJigyosyoInfo(query, 202501, c.serviceMonth, c.office, false));
        const QStringList bySave = rows(select);
        TJigyosyoInfo office;
        ASSERT_TRUE(office.Load(query, c.serviceMonth, 600, c.office));
        EXPECT_EQ(office.Tanka, c.loaded);
        // Replaces the row that fSaveJigyosyoInfo has just written, so the second select shows the
        // values of this writer.
        ASSERT_TRUE(office.Insert(query, true, false, c.office, c.serviceMonth, 202501));
        const QStringList byInsert = rows(select);
        ASSERT_EQ(bySave.size(), 1);
        // Drops the office number in front of the first bar: "1370000007|1090" leaves "1090".
        EXPECT_EQ(bySave.front().section(QLatin1Char('|'), 1), QString::fromLatin1(c.tanka));
        EXPECT_EQ(byInsert, bySave);
    }
    EXPECT_TRUE(messages.messages().empty());
}

// With a run context the office's values are read once per month and its row written once
// per claim month; the claim check reads the row's number and price from the run.
TEST_P(OfficeRows, ARunReadsTheOfficeOnceAndWritesItsRowOnce)
{
    TClaimRunContext run;
    // The counter runs on for the whole connection, so only differences between two readings are
    // compared.
    const qint64 first = database().executedStatements();
    ASSERT_TRUE(fSaveJigyosyoInfo(query, 202405, 202404, 7, false, &run));
    const qint64 written = database().executedStatements();
    EXPECT_EQ(written - first, 4) << "the office, its price, the delete and the insert";
    TJigyosyoInfo office;
    // The office and price are already in the run, which leaves one statement for the flag. The
    // insert, the second save and the read after it need none, because the run knows the row is
    // written.
    ASSERT_TRUE(office.Load(query, 202404, 110, 7, &run));
    ASSERT_TRUE(office.Insert(query, true, false, 7, 202404, 202405, &run));
    ASSERT_TRUE(fSaveJigyosyoInfo(query, 202405, 202404, 7, false, &run));
    QString number;
    int tanka = 0;
    ASSERT_TRUE(fGetJigyosyoNoTanka(query, 202405, 202404, 7, number, tanka, false, &run));
    EXPECT_EQ(database().executedStatements() - written, 1) << "only the special-area flag of resource 110";
    EXPECT_EQ(number, QStringLiteral("1370000007"));
    EXPECT_EQ(tanka, 1090);
    EXPECT_TRUE(office.TokubetuTiiki);
    EXPECT_EQ(office.Tanka, 1090);

    // Another claim month, the twin table and another office are rows of their own.
    ASSERT_TRUE(fSaveJigyosyoInfo(query, 202406, 202404, 7, false, &run));
    ASSERT_TRUE(fSaveJigyosyoInfo(query, 202405, 202404, 7, true, &run));
    ASSERT_TRUE(fSaveJigyosyoInfo(query, 202405, 202404, 8, false, &run));
    // The row claimed in 202406 also has price 1090, because its service month is still 202404.
    EXPECT_EQ(rows(QStringLiteral("select 請求年月, 事業所ＣＤ, 点数単価 from RECEIPT.事業所情報 order by 1, 2")),
              (QStringList{QStringLiteral("202405|7|1090"), QStringLiteral("202405|8|-"), QStringLiteral("202406|7|1090")}));
    EXPECT_EQ(rows(QStringLiteral("select 事業所ＣＤ from RECEIPT.短＿事業所情報")), QStringList{QStringLiteral("7")});
    ASSERT_TRUE(fGetJigyosyoNoTanka(query, 202405, 202404, 8, number, tanka, false, &run));
    // A NULL price is handed back as 0 and overwrites the 1090 left in the variable by the earlier
    // read.
    EXPECT_EQ(tanka, 0);

    // A row deleted through the run is written again, and no longer answered from the run.
    ASSERT_TRUE(office.Delete(query, 202405, 202404, 7, false, &run));
    // The delete must clear the run's note of the row too. Otherwise this read would still answer
    // 1090, and the insert below would be skipped as already done.
    EXPECT_FALSE(fGetJigyosyoNoTanka(query, 202405, 202404, 7, number, tanka, false, &run));
    ASSERT_TRUE(office.Insert(query, true, false, 7, 202404, 202405, &run));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from RECEIPT.事業所情報 where 請求年月 = 202405 and 事業所ＣＤ = 7")),
              QStringList{QStringLiteral("1")});
    EXPECT_TRUE(messages.messages().empty());
}

} // namespace

// Runs every test of the suite once per engine; a TEST_P suite without such a line has no tests to
// run.
INSTANTIATE_TEST_SUITE_P(Engines, ClaimDeletes, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, OfficeRows, db::testing::testEngines(), db::testing::engineTestName);
