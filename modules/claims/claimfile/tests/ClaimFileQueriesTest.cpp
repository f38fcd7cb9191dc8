// The recipients, forms and months of an office's confirmed claims, the existence tests and
// the office kind, with the failures they report; on both engines.

#include "ClaimFileTest.h"

#include "modules/claims/claimfile/ClaimFileQueries.h"

#include <gtest/gtest.h>

namespace {

using namespace claimfiletest;

// The claim month lies after the service months used below, so a query that mixes up the two
// months finds nothing.
constexpr int kOffice = 7;
constexpr int kClaimMonth = 202405;

class ClaimFileQueries : public ClaimFileTest {
public:
    // A claim of the office: recipient, insured number, form, service month, 確定日付 as SQL
    // and 請求状況; its recipient row with the insurer number; a basic row of the payer order
    // when it is above 0.
    void claim(const char* id, const char* insured, int form, int month, const char* confirmed, const char* state,
               const char* insurer, int basicOrder = 1)
    {
        // The values stand in the order of keyColumns, and the two must change together. The
        // municipality is fixed at 131016 while the insurer number varies by claim: the lists sort
        // by the insurer but report the municipality.
        const QString keyValues = QStringLiteral("%1, %2, %3, 131016, '%4', '%5', %6")
                                      .arg(kClaimMonth)
                                      .arg(month)
                                      .arg(kOffice)
                                      .arg(QLatin1String(id), QLatin1String(insured))
                                      .arg(form);
        const QString keyColumns = QStringLiteral("請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ");
        // 確定日付 and 請求状況 go in unquoted, so a caller can pass null or a to_date call; a text value
        // brings its own quotes.
        exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (%1, 確定日付, 請求状況) values (%2, %3, %4)")
                 .arg(keyColumns, keyValues, QLatin1String(confirmed), QLatin1String(state)));
        exec(QStringLiteral("insert into RECEIPT.利用者情報 (%1, 保険者番号, 氏名) values (%2, '%3', '氏名%4')")
                 .arg(keyColumns, keyValues, QLatin1String(insurer), QLatin1String(id)));
        // An order of 0 makes a claim without a basic row.
        if (basicOrder > 0)
            exec(QStringLiteral("insert into RECEIPT.基本情報 (%1, 適用順位) values (%2, %3)").arg(keyColumns, keyValues).arg(basicOrder));
    }
    // The slip table has its own names for the claim month, the service month and the office:
    // 提出年月, 対象年月 and 居宅介護支援事業所CD. They take the values that claim() puts in the claim's key.
    void slip(const char* id, const char* insured, int month)
    {
        exec(QStringLiteral("insert into RECEIPT.給付管理票情報 (提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ, ＩＤ番号, 被保険者番号,"
                            " 種別区分コード, 明細行番号) values (%1, %2, %3, 131016, '%4', '%5', 1, 1)")
                 .arg(kClaimMonth)
                 .arg(month)
                 .arg(kOffice)
                 .arg(QLatin1String(id), QLatin1String(insured)));
    }

    // The office's claims of the month: confirmed and not, of statement, care-plan and slip forms.
    void claims()
    {
        const char* yes = "to_date('20240510', 'yyyymmdd')";
        // R1 has a higher insured number than R2, so a list in the order of insertion or of ID
        // differs from one sorted by insured number. R2 also shows that a null 請求状況 is listed.
        claim("R1", "0000000002", 1, 202404, yes, "'1'", "131024");
        claim("R2", "0000000001", 1, 202404, yes, "null", "131024");
        claim("R3", "0000000003", 2, 202404, yes, "'1'", "131016");
        claim("R4", "0000000004", 2, 202404, yes, "'1'", "131016", 2);          // no basic row of payer order 1
        claim("R5", "0000000005", 1, 202404, yes, "'2'", "131016");             // state 2: in no list
        claim("R6", "0000000006", 1, 202404, "to_date('18991230', 'yyyymmdd')", "'1'", "131016");  // not confirmed
        claim("R7", "0000000007", 73, 202404, yes, "'1'", "131016", 0);
        claim("R8", "0000000008", 6, 202404, yes, "'1'", "131016", 0);
        claim("R9", "0000000009", 10, 202403, yes, "'1'", "131016", 0);
        slip("R9", "0000000009", 202403);
        claim("RA", "000000000A", 10, 202403, yes, "'1'", "131016", 0);       // no slip row
        claim("RB", "000000000B", 12, 202402, yes, "'1'", "131016", 0);
        claim("RC", "000000000C", 3, 202401, yes, "'1'", "131016");
    }

    // One string per entry in list order, such as R1/0000000002/131016/氏名R1, so a single
    // comparison covers content and sorting.
    static QStringList ids(const std::vector<TListRiyoSya>& list)
    {
        QStringList result;
        for (const TListRiyoSya& entry : list)
            result << entry.RiyosyaID + u'/' + entry.HihokenNo + u'/' + QString::number(entry.SichosonCD) + u'/' + entry.Name;
        return result;
    }
};

TEST_P(ClaimFileQueries, RecipientListsOfConfirmedClaims)
{
    claims();
    std::vector<TListRiyoSya> list;
    // Of the eight claims of 202404, R4 drops out for its payer order, R5 for its state, R6 for
    // its date, and R7 and R8 for their forms, 73 and 6.
    ASSERT_TRUE(claimfile::fGetMeisaiRiyosyaList(lookup, list, kClaimMonth, 202404, kOffice, false));
    // By insurer number, then insured number.
    EXPECT_EQ(ids(list), (QStringList{"R3/0000000003/131016/氏名R3", "R2/0000000001/131016/氏名R2", "R1/0000000002/131016/氏名R1"}));
    list.clear();
    // R7 and R8 come through without a basic row, which the statement list asks for.
    ASSERT_TRUE(claimfile::fGetKeikakuRiyosyaList(lookup, list, kClaimMonth, 202404, kOffice, false));
    EXPECT_EQ(ids(list), (QStringList{"R7/0000000007/131016/氏名R7", "R8/0000000008/131016/氏名R8"}));
    list.clear();
    // Here the last argument is the form. RA has the same form and month as R9 but no slip row.
    ASSERT_TRUE(claimfile::fGetKyufuRiyosyaList(lookup, list, kClaimMonth, 202403, kOffice, 10));
    EXPECT_EQ(ids(list), QStringList{"R9/0000000009/131016/氏名R9"});
    list.clear();
    // Finding no recipient gives an empty list and still true; false stands for a failed read.
    ASSERT_TRUE(claimfile::fGetMeisaiRiyosyaList(lookup, list, kClaimMonth, 202404, kOffice, true));
    EXPECT_TRUE(list.empty());
}

TEST_P(ClaimFileQueries, FormsOfARecipient)
{
    claims();
    // Three more claims for R1 on top of form 1: 73 is a care-plan form, 22 has a basic row and
    // counts, 32 has a null 確定日付 and does not.
    claim("R1", "0000000002", 73, 202404, "to_date('20240510', 'yyyymmdd')", "'1'", "131024", 0);
    claim("R1", "0000000002", 22, 202404, "to_date('20240510', 'yyyymmdd')", "'1'", "131024");
    claim("R1", "0000000002", 32, 202404, "null", "'1'", "131024");
    claimfile::TFormSet forms;
    // Form 5 is set beforehand to show that the call replaces the set and does not add to it.
    forms.set(5);
    ASSERT_TRUE(claimfile::fGetMeisaiYoshiki(lookup, forms, kClaimMonth, 202404, kOffice, "R1", "0000000002", 131016, false));
    claimfile::TFormSet expected;
    expected.set(1).set(22);
    EXPECT_EQ(forms, expected);
    ASSERT_TRUE(claimfile::fGetKeikakuYoshiki(lookup, forms, kClaimMonth, 202404, kOffice, "R1", "0000000002", 131016));
    EXPECT_EQ(forms, claimfile::TFormSet().set(73));
}

// One read gives every recipient the forms its own read gives, the office's and months' only.
TEST_P(ClaimFileQueries, FormsOfEveryRecipientOfTheOffice)
{
    claims();
    const char* yes = "to_date('20240510', 'yyyymmdd')";
    claim("R1", "0000000002", 22, 202404, yes, "'1'", "131024");
    claim("R1", "0000000002", 32, 202404, "null", "'1'", "131024");
    claim("R2", "0000000001", 3, 202403, yes, "'1'", "131024");  // another month
    // Copies R3's claim to office 8 under form 5, and the next statement does the same for its
    // basic row, so the office number alone keeps form 5 out of R3's set.
    exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ,"
                        " 確定日付, 請求状況) select 請求年月, サービス提供年月, 8, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 5, 確定日付, 請求状況"
                        " from RECEIPT.利用者請求情報 where ＩＤ番号 = 'R3'"));
    exec(QStringLiteral("insert into RECEIPT.基本情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ, 適用順位)"
                        " select 請求年月, サービス提供年月, 8, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 5, 1 from RECEIPT.基本情報 where ＩＤ番号 = 'R3'"));
    // The made-up entry must be gone afterwards, or the comparison below fails: the call replaces
    // the whole map.
    std::map<claimfile::TRecipientKey, claimfile::TFormSet> office{{{"X", "Y", 1}, claimfile::TFormSet().set(9)}};
    ASSERT_TRUE(claimfile::fGetOfficeMeisaiYoshiki(lookup, office, kClaimMonth, 202404, kOffice, false));
    std::map<claimfile::TRecipientKey, claimfile::TFormSet> each;
    // The twelve recipients of claims() are read one by one, so those without a statement form are
    // covered too.
    const std::pair<const char*, const char*> recipients[] = {
        {"R1", "0000000002"}, {"R2", "0000000001"}, {"R3", "0000000003"}, {"R4", "0000000004"}, {"R5", "0000000005"},
        {"R6", "0000000006"}, {"R7", "0000000007"}, {"R8", "0000000008"}, {"R9", "0000000009"}, {"RA", "000000000A"},
        {"RB", "000000000B"}, {"RC", "000000000C"}};
    for (const auto& [id, insured] : recipients) {
        claimfile::TFormSet forms;
        ASSERT_TRUE(claimfile::fGetMeisaiYoshiki(lookup, forms, kClaimMonth, 202404, kOffice, id, insured, 131016, false));
        // A recipient without forms has no entry in the office's map, so an empty set is not
        // stored here either.
        if (forms.any())
            each[{id, insured, 131016}] = forms;
    }
    // R4 is in both maps although the recipient list leaves it out: the forms also accept a basic
    // row of payer order 2.
    EXPECT_EQ(office, each);
    // Confirmed with a basic row: R1 (forms 1 and 22), R2, R3 and R4 (payer order 2).
    EXPECT_EQ(office.size(), 4u);
    // The inner parentheses are needed because the macro would otherwise split the braces at their
    // commas.
    EXPECT_EQ(office[(claimfile::TRecipientKey{"R1", "0000000002", 131016})], claimfile::TFormSet().set(1).set(22));
    EXPECT_TRUE(messages.messages().empty());

    // The message names 基本情報 although another table is dropped: it tells what the read covers, not
    // which table failed.
    claimtest::dropTable(database(), QStringLiteral("RECEIPT.利用者請求情報"));
    EXPECT_FALSE(claimfile::fGetOfficeMeisaiYoshiki(lookup, office, kClaimMonth, 202404, kOffice, false));
    const QStringList texts = shownTexts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("基本情報")));
}

TEST_P(ClaimFileQueries, MonthsAndExistenceOfConfirmedClaims)
{
    claims();
    QStringList months;
    // RC's form 3 gives 202401, and forms 1 and 2 give 202404, listed once despite several claims.
    ASSERT_TRUE(claimfile::fGetMeisaiMonths(lookup, months, kClaimMonth, kOffice));
    EXPECT_EQ(months, (QStringList{"202401", "202404"}));
    months.clear();
    // 202402 comes from RB, a form 12 claim without a slip row. The month is listed although
    // fExistKyufuSeikyu answers false for it below, so a listed month does not prove that slips
    // exist.
    ASSERT_TRUE(claimfile::fGetKyufuMonths(lookup, months, kClaimMonth, kOffice));
    EXPECT_EQ(months, (QStringList{"202402", "202403"}));

    struct Case {
        int month;
        bool statements;
        bool slips;
    };
    for (const Case& c : {Case{202404, true, false}, Case{202403, false, true}, Case{202402, false, false}, Case{202401, true, false}}) {
        SCOPED_TRACE(c.month);
        // The comparison is with a filled optional, so a failed read, which gives nullopt, cannot
        // pass for false.
        EXPECT_EQ(claimfile::fExistMeisaiSeikyu(lookup, kClaimMonth, c.month, kOffice), std::optional<bool>(c.statements));
        EXPECT_EQ(claimfile::fExistKyufuSeikyu(lookup, kClaimMonth, c.month, kOffice), std::optional<bool>(c.slips));
    }
    // R6 is the office's one unconfirmed claim, so deleting it turns the answer to false. The null
    // date set on R1 turns it back: null and 1899-12-30 both count as unconfirmed.
    EXPECT_EQ(claimfile::fExistMikakutei(lookup, kClaimMonth, kOffice), std::optional<bool>(true));
    EXPECT_EQ(claimfile::fExistMikakutei(lookup, kClaimMonth, kOffice + 1), std::optional<bool>(false));
    exec(QStringLiteral("delete from RECEIPT.利用者請求情報 where ＩＤ番号 = 'R6'"));
    EXPECT_EQ(claimfile::fExistMikakutei(lookup, kClaimMonth, kOffice), std::optional<bool>(false));
    exec(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = null where ＩＤ番号 = 'R1'"));
    EXPECT_EQ(claimfile::fExistMikakutei(lookup, kClaimMonth, kOffice), std::optional<bool>(true));
}

TEST_P(ClaimFileQueries, OfficeKind)
{
    exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所区分ＣＤ) values (7, 3)"));
    exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所区分ＣＤ) values (8, null)"));
    // 0 covers an office whose kind is null as well as one with no row, and neither shows a
    // message; a failed read gives -1 instead.
    EXPECT_EQ(claimfile::fGetJigyosyoKbn(lookup, 7), 3);
    EXPECT_EQ(claimfile::fGetJigyosyoKbn(lookup, 8), 0);
    EXPECT_EQ(claimfile::fGetJigyosyoKbn(lookup, 9), 0);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(ClaimFileQueries, FailedReadsAreFailuresWithTheirMessage)
{
    claims();
    // The drop comes after claims(), which still inserts into this table.
    claimtest::dropTable(database(), QStringLiteral("RECEIPT.利用者請求情報"));
    exec(QStringLiteral("drop table BASIC.事業所マスタ"));
    std::vector<TListRiyoSya> list;
    QStringList months;
    claimfile::TFormSet forms;
    EXPECT_FALSE(claimfile::fGetMeisaiRiyosyaList(lookup, list, kClaimMonth, 202404, kOffice, false));
    EXPECT_FALSE(claimfile::fGetMeisaiMonths(lookup, months, kClaimMonth, kOffice));
    EXPECT_FALSE(claimfile::fGetMeisaiYoshiki(lookup, forms, kClaimMonth, 202404, kOffice, "R1", "0000000002", 131016, false));
    EXPECT_EQ(claimfile::fExistMeisaiSeikyu(lookup, kClaimMonth, 202404, kOffice), std::nullopt);
    EXPECT_EQ(claimfile::fExistMikakutei(lookup, kClaimMonth, kOffice), std::nullopt);
    EXPECT_EQ(claimfile::fGetJigyosyoKbn(lookup, 7), -1);
    const QStringList texts = shownTexts();
    // Six failed calls show one message each, in the order of the calls: index 2 belongs to
    // fGetMeisaiYoshiki and 5 to fGetJigyosyoKbn. A call added or moved above shifts the indexes
    // below.
    ASSERT_EQ(texts.size(), 6);
    // ORA-00942 is Oracle's code for a missing table or view; the test expects it in the text
    // whichever engine runs.
    for (const QString& text : texts)
        EXPECT_TRUE(text.contains(QStringLiteral("ORA-00942"))) << text.toStdString();
    EXPECT_TRUE(texts[0].contains(QStringLiteral("利用者情報・利用者請求情報")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral("基本情報")));
    EXPECT_TRUE(texts[3].contains(QStringLiteral("利用者請求情報")));
    EXPECT_TRUE(texts[5].contains(QStringLiteral("事業所マスタ")));
}

// Runs the TEST_P cases above once per engine of testEngines(); gtest runs no parameterised test
// without such a line.
INSTANTIATE_TEST_SUITE_P(Engines, ClaimFileQueries, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
