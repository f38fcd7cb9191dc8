// The basic-information record of a statement, byte for byte, and its checks; on both
// engines.

#include "ClaimEngineTest.h"

#include "modules/claims/engine/MeisaiCsvKihon.h"
#include "platform/rtl/ShiftJis.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using claimtest::ClaimEngineTest;

// Keeps what the writer logs at a check level of 1 or more.
class LogRecorder : public TCsvErrLogger {
public:
    // Stores the code and the text as "code:text", so an entry logged without a text still ends in
    // the colon, as in "08005:". The true it returns is the same for stored and dropped entries,
    // so the writer sees no difference between them.
    bool fCsvErrLog(const QString& text, const QString& errorCode, int checkLevel) override
    {
        // Entries below level 1 are dropped here, so an empty list in a test means nothing at
        // level 1 or more was logged, not that the logger was never called.
        if (checkLevel >= 1)
            logged << errorCode + u':' + text;
        return true;
    }
    QStringList logged;
};

// Stands in for the master lookup: it answers with a value the test sets beforehand and keeps the
// arguments of the last call, so a test can steer the answer and also check what was asked.
class FixedMaster : public TJitaiKanriCheck {
public:
    bool IsAllJitaiKanriService(db::Query&, int skNengetsu, const QString& hiHokensyaNo, const QString& riyosyaKey,
                                int sichosonCD, int yosikiCD, int jigyosyoCD, int teikyoYM) override
    {
        // Joins all seven key arguments in parameter order, which lets one string comparison catch
        // a swapped or missing argument. A second call overwrites the first.
        asked = QStringLiteral("%1/%2/%3/%4/%5/%6/%7")
                    .arg(skNengetsu)
                    .arg(hiHokensyaNo, riyosyaKey)
                    .arg(sichosonCD)
                    .arg(yosikiCD)
                    .arg(jigyosyoCD)
                    .arg(teikyoYM);
        return allMunicipal;
    }
    // False by default, which leaves the insurance rate in the line. A test that wants the rate
    // left out sets it to true before calling make.
    bool allMunicipal = false;
    QString asked;
};

// The fields of one expected line, joined by commas and ended by CR LF, in CP932.
QByteArray line(const QStringList& fields)
{
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. A wrong count is reported and the comparison in the caller still runs.
    EXPECT_EQ(fields.size(), 56) << "a basic-information record has 56 fields";
    return rtl::toCp932(fields.join(u',')).bytes + "\r\n";
}

// Wraps a text field in double quotes. Numeric fields go into the expected list bare, and an
// absent value is an empty string without quotes, so it shows as two commas side by side.
QString q(const QString& text)
{
    return u'"' + text + u'"';
}

// A statement of the sample claim in the claim tables, changed by each case.
class KihonRecord : public ClaimEngineTest {
public:
    using ClaimEngineTest::exec;

    // Adds what the statement needs on top of the base fixture: a second query and an office
    // master with one office that has a number (31) and one that has none (32).
    void SetUp() override
    {
        ClaimEngineTest::SetUp();
        // A skip raised in the base SetUp ends that function alone, so control comes back here.
        // Without this check the statements below would run for a skipped engine.
        if (IsSkipped())
            return;
        query2.setDatabase(&database());
        exec(QStringLiteral("create table BASIC.事業所マスタ (事業所ＣＤ number(10), 事業所番号 varchar2(10))"));
        exec(QStringLiteral("insert into BASIC.事業所マスタ values (31, '1370000031')"));
        // Office 32 exists but its number is null. Tests point a care plan at it to reach the "no
        // number" path, which differs from a master that cannot be read.
        exec(QStringLiteral("insert into BASIC.事業所マスタ values (32, null)"));
    }

    // The key columns and values of the statement's rows in the main or twin tables.
    static QString keyColumns() { return QStringLiteral("請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ"); }
    // Gives the values in the order of keyColumns; the two must change together, since the inserts
    // match them by position. It reads insured, yosikiCD and teikyo at the moment of the call, so
    // a test has to set those fields before it inserts any row.
    QString keyValues() const
    {
        // arg fills the lowest-numbered placeholder left, not the leftmost one: insured goes to
        // %1, yosikiCD to %2 and teikyo to %3, although %3 stands first in the text.
        return QStringLiteral("202405, %3, 7, 131016, '123************', '%1', %2").arg(insured).arg(yosikiCD).arg(teikyo);
    }
    // Picks the main or the twin table by the current shortStay, so that flag too must be set
    // before the first insert. make passes the same flag on, which keeps the rows and the request
    // on the same set of tables.
    QString t(const QString& name) const { return (shortStay ? QStringLiteral("RECEIPT.短＿") : QStringLiteral("RECEIPT.")) + name; }

    // Inserts the recipient row. birth, sex and kyusoti are SQL text, so a text value brings its
    // own quotes and "null" stores a null; level, planKind and planOffice are plain numbers. By
    // default the plan is of kind 1 at office 31, which has a number.
    void recipient(const QString& birth = QStringLiteral("to_date('1940/05/06', 'yyyy/mm/dd')"),
                   const QString& sex = QStringLiteral("'1'"), int level = 3, int planKind = 1, int planOffice = 31,
                   const QString& kyusoti = QStringLiteral("1"))
    {
        // Three columns have other names in the twin table, so the table name alone is not enough
        // to switch between the two.
        const QString codes = shortStay ? QStringLiteral("居宅サービス計画作成区分コード, 居宅介護支援事業所ＣＤ, 旧措置入所者特例コード")
                                        : QStringLiteral("居宅SVC計画作成区分CD, 居宅介護支援事業所CD, 旧措置入所者特例CD");
        exec(QStringLiteral("insert into %1 (%2, 保険者番号, 氏名, 生年月日, 性別, 要介護状態区分コード, 認定有効期間開始,"
                            " 認定有効期間終了, %3) values (%4, 131016, '介護 太郎', %5, %6, %7,"
                            " to_date('2024/01/01', 'yyyy/mm/dd'), to_date('2025/12/31', 'yyyy/mm/dd'), %8, %9, %10)")
                 .arg(t(QStringLiteral("利用者情報")), keyColumns(), codes, keyValues(), birth, sex)
                 .arg(level)
                 .arg(planKind)
                 .arg(planOffice)
                 .arg(kyusoti));
    }

    // The usage row: start, stop, stop reason, admission, discharge, stay days, away days,
    // post-discharge code, each an SQL value.
    void usage(const QStringList& values)
    {
        // The eight values are joined as they come and matched by position. A list with one too
        // few or too many makes the insert fail, which is why dateUsage and stayUsage fill the
        // unused places with null.
        exec(QStringLiteral("insert into %1 (%2, 開始年月日, 中止年月日, 中止理由コード, 入所年月日, 退所年月日, 入所実日数,"
                            " 外泊日数, 退所後状態コード) values (%3, %4)")
                 .arg(t(QStringLiteral("利用状況")), keyColumns(), keyValues(), values.join(QStringLiteral(", "))));
    }

    // One amount row (its 適用順位 and the columns and values given) and its totals row.
    void amounts(int order, const QString& columns, const QString& values, const QString& totals)
    {
        // The caller supplies the columns and the values as two matching lists; columns not named
        // stay null. The order number ties this row to the totals row written below.
        exec(QStringLiteral("insert into %1 (%2, 適用順位, %3) values (%4, %5, %6)")
                 .arg(t(QStringLiteral("基本情報")), keyColumns(), columns, keyValues())
                 .arg(order)
                 .arg(values));
        // totals must hold four values: claim, own share, public claim and public own share. The
        // checks compare these with the amounts above, so a test expecting an empty log has to
        // give figures that agree.
        exec(QStringLiteral("insert into %1 (%2, 適用順位, 請求額, 利用者負担額, 公費請求額, 公費本人負担額) values (%3, %4, %5)")
                 .arg(t(QStringLiteral("集計情報")), keyColumns(), keyValues())
                 .arg(order)
                 .arg(totals));
    }

    // The insurance alone: rate 90, 12000 units, claim 115704, own share 12856.
    void insuranceOnly()
    {
        // The figures fit together: 115704 is 90 percent of 128560, and 12856 is the remainder.
        // The totals repeat both, so the comparison of amounts and totals finds no difference.
        amounts(1, QStringLiteral("保険給付率, サービス点数, 保険請求額, 保険利用者負担額"),
                QStringLiteral("90, 12000, 115704, 12856"), QStringLiteral("115704, 12856, null, null"));
    }

    // Builds the usage row of a service that is started and stopped rather than a stay: admission,
    // discharge, days and the code after discharge are all null. A start without a stop is the
    // default.
    static QStringList dateUsage(const QString& start, const QString& stop = QStringLiteral("null"),
                                 const QString& reason = QStringLiteral("null"))
    {
        return {start, stop, reason, QStringLiteral("null"), QStringLiteral("null"), QStringLiteral("null"),
                QStringLiteral("null"), QStringLiteral("null")};
    }

    // Returns an SQL expression, not a quoted literal, so it can be placed straight into a value
    // list on both engines.
    static QString date(const char* yyyymmdd)
    {
        return QStringLiteral("to_date('%1', 'yyyymmdd')").arg(QLatin1String(yyyymmdd));
    }

    // Runs the writer for the rows inserted so far, with a request built from the same fields that
    // keyed them. From the tests, mode 0 writes without logging, mode 1 checks without writing,
    // and mode 2 does both.
    bool make(int mode)
    {
        TMeisaiCsvRequest request;
        request.SkNengetsu = QStringLiteral("202405");
        request.TeikyoYM = QString::number(teikyo);
        request.JigyosyoCD = QStringLiteral("7");
        request.JigyosyoNo = officeNo;
        request.RiyosyaKey = QStringLiteral("123************");
        request.HiHokensyaNo = insured;
        request.SichosonCD = 131016;
        request.RecordID = recordID;
        request.Mode = mode;
        request.ShortStay = shortStay;
        // Append puts a further record behind what written already holds, so a test that calls
        // make more than once clears written itself when it wants to see one record alone.
        file.open(QIODevice::WriteOnly | QIODevice::Append);
        const bool made = fMakeMeisaiCsv(query, query2, &file, request, outputs, log, master);
        file.close();
        return made;
    }

    // recordID and officeNo go into the request alone, while yosikiCD, teikyo and insured are also
    // part of the row keys. Changing one of those three after the inserts would make the request
    // look for rows that are not there.
    QString recordID = QStringLiteral("7131");
    int yosikiCD = 1;
    int teikyo = 202404;
    bool shortStay = false;
    QString insured = QStringLiteral("0000012345");
    QString officeNo = QStringLiteral("1370000001");
    db::Query query2;
    QByteArray written;
    // Points at written, which is therefore declared before it and outlives it.
    QBuffer file{&written};
    TMeisaiCsvOutputs outputs;
    LogRecorder log;
    FixedMaster master;
};

// Fields 29 to 56 for the insurance alone (rate 90, 12000 units, claim 115704, share 12856).
QStringList insuranceOnlyAmounts()
{
    // In order: the insurance rate, three public rates, then units, claim and own share, and three
    // zeros. Rates are quoted and padded to three digits, so 90 becomes "090" and a missing public
    // rate "000"; amounts are bare numbers.
    QStringList fields{q("090"), q("000"), q("000"), q("000"), "12000", "115704", "12856", "0", "0", "0"};
    // Three groups of six for the public expenses, all zero here. With the ten fields above that
    // makes 28, which together with the 28 leading fields gives the 56 that line expects.
    for (int i = 0; i < 18; ++i)
        fields << "0";
    return fields;
}

// The plain case the others vary. It shows the padding of 131016 to "00131016", care level 3
// written as "21", and zero days written as 0 although the row holds null.
TEST_P(KihonRecord, InsuranceOnlyHomeCare)
{
    recipient();
    usage(dateUsage(date("20240403")));
    insuranceOnly();
    ASSERT_TRUE(make(0));
    EXPECT_EQ(written, line(QStringList{q("7131"), q("01"), q("202404"), q("1370000001"), q("00131016"), q("0000012345"),
                                        "", "", "", "", "", "", q("19400506"), q("1"), q("21"), q("1"), q("20240101"),
                                        q("20251231"), q("1"), q("1370000031"), q("20240403"), "", "", "", "", "0", "0", ""}
                                + insuranceOnlyAmounts()));
    // The master must be asked with the claim month first and the service month last, and with the
    // office code as the number 7 although the request carries it as text.
    EXPECT_EQ(master.asked, QStringLiteral("202405/0000012345/123************/131016/1/7/202404"));
    EXPECT_EQ(outputs.KohiFutansyaNo, (std::array<QString, 3>{}));
    EXPECT_TRUE(log.logged.isEmpty());
}

// The first public expense shares row 1 with the insurance and the second has row 2 to itself. The
// figures add up: 108000 is 90 percent of 120000, and the remaining 12000 splits into 10000
// claimed and 2000 paid by the recipient.
TEST_P(KihonRecord, TwoPublicExpensesAndAStop)
{
    recipient();
    usage(dateUsage(date("20240403"), date("20240420"), QStringLiteral("3")));
    amounts(1,
            QStringLiteral("保険給付率, 公費負担者番号, 公費受給者番号, 公費給付率, サービス点数, 保険請求額, 保険利用者負担額,"
                           " 公費サービス点数, 公費請求額, 公費本人負担額"),
            QStringLiteral("90, 5131016, 1234567, 100, 12000, 108000, 0, 12000, 10000, 2000"),
            QStringLiteral("108000, 0, 10000, 2000"));
    amounts(2, QStringLiteral("公費負担者番号, 公費受給者番号, 公費給付率, 公費サービス点数, 公費請求額, 公費本人負担額"),
            QStringLiteral("21136010, 765432, 100, 12000, 500, 0"), QStringLiteral("null, null, 500, 0"));
    ASSERT_TRUE(make(2));
    // The fields are grouped by payer, not by kind: after the insurance block come units 12000,
    // claim 10000 and share 2000 of the first public expense with three zeros, then 12000, 500 and
    // 0 of the second, then six zeros for the third.
    QStringList amountsFields{q("090"), q("100"), q("100"), q("000"), "12000", "108000", "0", "0", "0", "0",
                              "12000",  "10000",  "2000",   "0",      "0",     "0",      "12000", "500", "0", "0",
                              "0",      "0",      "0",      "0",      "0",     "0",      "0",     "0"};
    EXPECT_EQ(written, line(QStringList{q("7131"), q("01"), q("202404"), q("1370000001"), q("00131016"), q("0000012345"),
                                        q("05131016"), q("1234567"), q("21136010"), q("0765432"), "", "", q("19400506"),
                                        q("1"), q("21"), q("1"), q("20240101"), q("20251231"), q("1"), q("1370000031"),
                                        q("20240403"), q("20240420"), q("3"), "", "", "0", "0", ""}
                                + amountsFields));
    // The outputs keep the payer number as stored, "5131016", while the line pads it to eight
    // digits, "05131016". The unused third place stays empty.
    EXPECT_EQ(outputs.KohiFutansyaNo, (std::array<QString, 3>{"5131016", "21136010", ""}));
    EXPECT_TRUE(log.logged.isEmpty()) << log.logged.join(u' ').toStdString();
}

// Runs the record against the twin tables. The flag is set first because recipient, usage and
// insuranceOnly each choose their table by it.
TEST_P(KihonRecord, ShortStayInTheTwinTables)
{
    shortStay = true;
    recordID = QStringLiteral("7142");
    yosikiCD = 2;
    recipient(QStringLiteral("to_date('1938/12/01', 'yyyy/mm/dd')"), QStringLiteral("'2'"), 5, 1, 31);
    usage({QStringLiteral("null"), QStringLiteral("null"), QStringLiteral("null"), date("20240410"), date("20240416"),
           QStringLiteral("7"), QStringLiteral("null"), QStringLiteral("null")});
    insuranceOnly();
    ASSERT_TRUE(make(0));
    EXPECT_EQ(written, line(QStringList{q("7142"), q("01"), q("202404"), q("1370000001"), q("00131016"), q("0000012345"),
                                        "", "", "", "", "", "", q("19381201"), q("2"), q("23"), q("1"), q("20240101"),
                                        q("20251231"), q("1"), q("1370000031"), "", "", "", q("20240410"), q("20240416"),
                                        "7", "0", ""}
                                + insuranceOnlyAmounts()));
    // The seven stay days reach the caller through the outputs as well as the line, and the null
    // away days arrive as 0.
    EXPECT_EQ(outputs.NyusyoDays, 7);
    EXPECT_EQ(outputs.GaihakuDays, 0);
}

// A stay that began in March and is still open in April. 28 stay days and 2 away days make 30, the
// full length of April, so the day check stays silent. The care plan fields are empty in the line
// although the recipient row holds a plan and office 31.
TEST_P(KihonRecord, FacilityStayFromTheMonthBefore)
{
    recordID = QStringLiteral("7171");
    yosikiCD = 5;
    recipient(QStringLiteral("to_date('1930/02/28', 'yyyy/mm/dd')"), QStringLiteral("'2'"), 7, 1, 31, QStringLiteral("2"));
    usage({QStringLiteral("null"), QStringLiteral("null"), QStringLiteral("1"), date("20240315"), QStringLiteral("null"),
           QStringLiteral("28"), QStringLiteral("2"), QStringLiteral("null")});
    insuranceOnly();
    master.allMunicipal = true;
    ASSERT_TRUE(make(2));
    QStringList amountsFields = insuranceOnlyAmounts();
    // Only the first of the rates goes. The public rates stay "000" and the amounts are unchanged,
    // so the field is empty rather than "000".
    amountsFields[0] = QString();  // the insurance rate is left out for all-municipal services
    EXPECT_EQ(written, line(QStringList{q("7171"), q("01"), q("202404"), q("1370000001"), q("00131016"), q("0000012345"),
                                        "", "", "", "", "", "", q("19300228"), q("2"), q("25"), q("2"), q("20240101"),
                                        q("20251231"), "", "", "", "", q("1"), q("20240315"), "", "28", "2", ""}
                                + amountsFields));
    EXPECT_TRUE(log.logged.isEmpty()) << log.logged.join(u' ').toStdString();
}

// Shows which values may be missing without a log entry in mode 2. The office without a number
// passes here because the plan is of kind 2; with kind 1 or 3 the same office is logged, as two
// cases in checkCases show.
TEST_P(KihonRecord, EmptyOptionalFields)
{
    // No usage row, no old-measure code, a self-made plan whose office has no number.
    recipient(QStringLiteral("to_date('1940/05/06', 'yyyy/mm/dd')"), QStringLiteral("'1'"), 3, 2, 32, QStringLiteral("null"));
    insuranceOnly();
    ASSERT_TRUE(make(2));
    EXPECT_EQ(written, line(QStringList{q("7131"), q("01"), q("202404"), q("1370000001"), q("00131016"), q("0000012345"),
                                        "", "", "", "", "", "", q("19400506"), q("1"), q("21"), "", q("20240101"),
                                        q("20251231"), q("2"), "", "", "", "", "", "", "0", "0", ""}
                                + insuranceOnlyAmounts()));
    EXPECT_TRUE(log.logged.isEmpty()) << log.logged.join(u' ').toStdString();
}

// Gathers many faulty values in one statement. The list is compared as a whole, so the order in
// which the checks run is part of what is tested.
TEST_P(KihonRecord, CheckModeWritesNothingAndLogsEachFaultyValue)
{
    insured = QStringLiteral("123456789");
    officeNo = QString();
    recipient(QStringLiteral("null"), QStringLiteral("null"), 0, 1, 31);
    usage(dateUsage(date("20240502"), date("20240420"), QStringLiteral("2")));
    // The claim of 100 against a total of 90 gives the 08005 entry at the end of the list. The own
    // shares agree at 0, so no 08006 follows.
    amounts(1, QStringLiteral("保険給付率, サービス点数, 保険請求額, 保険利用者負担額"), QStringLiteral("0, 0, 100, 0"),
            QStringLiteral("90, 0, null, null"));
    ASSERT_TRUE(make(1));
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(log.logged, (QStringList{
                              QStringLiteral("05001:事業所番号"),
                              QStringLiteral("05001:中止理由コード"),
                              QStringLiteral("08001:開始年月日"),
                              QStringLiteral("08001:開始年月日／中止年月日"),
                              QStringLiteral("08001:被保険者番号"),
                              QStringLiteral("05001:生年月日"),
                              QStringLiteral("05001:性別"),
                              QStringLiteral("08001:要介護認定区分コード"),
                              QStringLiteral("05001:保険給付率"),
                              QStringLiteral("05001:サービス単位数"),
                              QStringLiteral("08001:保険給付率または公費給付率"),
                              QStringLiteral("08005:"),
                          }));
    // The same statement written only: the line, nothing logged.
    log.logged.clear();
    // Mode 0 must still produce exactly one line from the same faulty rows: faulty values do not
    // stop the writing.
    ASSERT_TRUE(make(0));
    EXPECT_TRUE(written.endsWith("\r\n"));
    EXPECT_EQ(written.count('\n'), 1);
    EXPECT_TRUE(log.logged.isEmpty());
}

// The emoji is two UTF-16 units but ends up as one question mark. "13700?01" has eight characters,
// so two zeros in front bring the field to ten; had the pair counted as two, only one zero would
// be added.
TEST_P(KihonRecord, UnencodableTextIsWrittenAsAQuestionMarkAndLogged)
{
    officeNo = QStringLiteral("13700\U0001F600" "01");
    recipient();
    usage(dateUsage(date("20240403")));
    insuranceOnly();
    ASSERT_TRUE(make(2));
    EXPECT_TRUE(written.startsWith("\"7131\",\"01\",\"202404\",\"0013700?01\",")) << written.constData();
    ASSERT_EQ(log.logged.size(), 1);
    // Only the start of the text is compared: the code, the record name and the position of the
    // field, which is the fourth. The rest of the message is left open.
    EXPECT_TRUE(log.logged[0].startsWith(QStringLiteral("05002:基本情報レコードの4番目の項目"))) << log.logged[0].toStdString();
}

// This record takes no usage row, and the old-measure code and care plan stored by recipient do
// not appear in its line.
TEST_P(KihonRecord, CarePlanFeeRecordReadsTheSumViewsAndLeavesOutWhatItDoesNotCarry)
{
    recordID = QStringLiteral("8171");
    yosikiCD = 73;
    recipient();
    amounts(1, QStringLiteral("保険給付率, サービス点数, 保険請求額"), QStringLiteral("90, 1000, 10000"),
            QStringLiteral("10000, 0, null, null"));
    // Rows the views leave out do not count.
    amounts(9, QStringLiteral("公費負担者番号, 公費給付率, 公費請求額"), QStringLiteral("12131016, 100, 77"),
            QStringLiteral("null, null, 77, 0"));
    ASSERT_TRUE(make(2));
    QStringList fields{q("8171"), q("01"), q("202404"), q("1370000001"), q("00131016"), q("0000012345"), "", "", "", "",
                       "", "", q("19400506"), q("1"), q("21"), "", q("20240101"), q("20251231")};
    // Fields 19 to 32 are fourteen empty places, so the units land in field 33 and the claim in
    // field 34. The loop further down fills 35 to 56.
    for (int i = 19; i <= 32; ++i)
        fields << QString();
    fields << "1000" << "10000";
    for (int i = 35; i <= 56; ++i)
        fields << QString();
    EXPECT_EQ(written, line(fields));
    EXPECT_TRUE(log.logged.isEmpty()) << log.logged.join(u' ').toStdString();
}

// Builds its own request because make opens the buffer, and this test needs one that is closed.
TEST_P(KihonRecord, LineTheFileDoesNotTakeIsNoRecord)
{
    recipient();
    insuranceOnly();
    TMeisaiCsvRequest request;
    request.SkNengetsu = QStringLiteral("202405");
    request.TeikyoYM = QStringLiteral("202404");
    request.JigyosyoCD = QStringLiteral("7");
    request.JigyosyoNo = officeNo;
    request.RiyosyaKey = QStringLiteral("123************");
    request.HiHokensyaNo = insured;
    request.SichosonCD = 131016;
    request.RecordID = recordID;
    request.Mode = 0;
    QBuffer closed;  // never opened: every write fails
    EXPECT_FALSE(fMakeMeisaiCsv(query, query2, &closed, request, outputs, log, master));
    // Mode 1 writes nothing, so the closed buffer does not matter and the same call succeeds.
    request.Mode = 1;
    EXPECT_TRUE(fMakeMeisaiCsv(query, query2, &closed, request, outputs, log, master));
}

// A table that cannot be read must end in false with one message naming the Oracle error and the
// table. No part of a line may be left in the buffer.
TEST_P(KihonRecord, ReadFailureWritesNothing)
{
    recipient();
    insuranceOnly();
    // The care-management statements' view reads the table: it goes first.
    exec(QStringLiteral("drop view RECEIPT.集計情報_計VIEW"));
    exec(QStringLiteral("drop table RECEIPT.集計情報"));
    EXPECT_FALSE(make(2));
    EXPECT_TRUE(written.isEmpty());
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.lastMessage().text.startsWith(QStringLiteral("処理中に")));
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("ORA-00942")));
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("集計情報")));
}

// A failed read of the office master is a failed read, not a
// care-plan office without a number: nothing written, nothing logged, one message.
TEST_P(KihonRecord, FailedPlanOfficeReadWritesNothing)
{
    recipient();
    usage(dateUsage(date("20240403")));
    insuranceOnly();
    // Only the office master goes; the claim tables stay readable, so the failure comes from
    // looking up the number of office 31.
    exec(QStringLiteral("drop table BASIC.事業所マスタ"));
    EXPECT_FALSE(make(2));
    EXPECT_TRUE(written.isEmpty());
    EXPECT_TRUE(log.logged.isEmpty()) << log.logged.join(u' ').toStdString();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("ORA-00942")));
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("事業所マスタ")));
}

// A failed read of the service lines of a facility statement names their table.
TEST_P(KihonRecord, FailedServiceLinesReadNamesTheirTable)
{
    recordID = QStringLiteral("7181");
    yosikiCD = 7;
    recipient();
    // The same stay as in the LeaveOnlyStatementAfterDischarge case: discharged on 31 March with
    // zero days in April. What the check logs there depends on the service lines, so they have to
    // be read, and the read fails.
    usage({QStringLiteral("null"), QStringLiteral("null"), QStringLiteral("1"), date("20230101"), date("20240331"),
           QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("4")});
    insuranceOnly();
    exec(QStringLiteral("drop view RECEIPT.明細情報_計VIEW"));
    exec(QStringLiteral("drop table RECEIPT.明細情報"));
    EXPECT_FALSE(make(2));
    EXPECT_TRUE(written.isEmpty());
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("明細情報"))) << messages.lastMessage().text.toStdString();
    // The message must name the table that failed, not the usage table, whose row was read without
    // trouble.
    EXPECT_FALSE(messages.lastMessage().text.contains(QStringLiteral("利用状況"))) << messages.lastMessage().text.toStdString();
}

// One statement whose checks each case exercises: its record, month and rows, and what the
// check must log (and, where given, a piece of the line it must write).
struct CheckCase {
    const char* name;
    // Run with the fixture after the reset in ChecksOfStoredValues. It sets the key fields first
    // and then inserts the rows.
    std::function<void(KihonRecord&)> setUp;
    QStringList logged;
    // Empty means the line is not looked at beyond there being one.
    QByteArray linePiece;
};

// Inserts a complete statement whose amounts agree, so that what gets logged comes from the usage
// row or from rows added afterwards. The two key fields are set before the inserts because the row
// keys contain yosikiCD.
void stay(KihonRecord& r, const char* recordID, int yosikiCD, const QStringList& usageValues)
{
    r.recordID = QString::fromLatin1(recordID);
    r.yosikiCD = yosikiCD;
    r.recipient();
    r.usage(usageValues);
    r.insuranceOnly();
}

// Builds the usage row of a stay, with start and stop null. before lands in the third place, the
// column for the stop reason, and after in the last, the state after discharge.
QStringList stayUsage(const QString& admission, const QString& discharge, const char* days, const char* away,
                      const char* before = "1", const char* after = "null")
{
    return {QStringLiteral("null"), QStringLiteral("null"), QString::fromLatin1(before), admission, discharge,
            QString::fromLatin1(days), QString::fromLatin1(away), QString::fromLatin1(after)};
}

const QString kNull = QStringLiteral("null");

// Lists the cases without touching the database: the lambdas do their inserts when the test calls
// them. Several come in pairs on either side of a limit. A stay from 3 March to 2 April is 31 days
// and logged, to 1 April it is 30 and passes; 25 and 6 days exceed the 30 of April, 25 and 5 do
// not.
std::vector<CheckCase> checkCases()
{
    using R = KihonRecord;
    return {
        {"ShortStayOf31Days",
         [](R& r) { r.teikyo = 202403; stay(r, "7142", 2, stayUsage(R::date("20240303"), R::date("20240402"), "29", "0")); },
         {QStringLiteral("08012:")}, {}},
        {"ShortStayOf30Days",
         [](R& r) { r.teikyo = 202403; stay(r, "7142", 2, stayUsage(R::date("20240303"), R::date("20240401"), "29", "0")); },
         {}, {}},
        {"FacilityDaysBeyondTheMonth",
         [](R& r) { stay(r, "7171", 5, stayUsage(R::date("20240301"), kNull, "25", "6")); }, {QStringLiteral("08004:")}, {}},
        {"FacilityDaysWithinTheMonth",
         [](R& r) { stay(r, "7171", 5, stayUsage(R::date("20240301"), kNull, "25", "5")); }, {}, ",\"20240301\",,25,5,"},
        {"FacilityStayReadInTheWholeMonthDays",
         [](R& r) { stay(r, "7171", 5, stayUsage(R::date("20240301"), kNull, "31", "0")); },
         {QStringLiteral("08004:"), QStringLiteral("08001:入所（院）実日数")}, {}},
        {"UninsuredRecipientWithoutRateOrClaim",
         [](R& r) {
             // A number starting with H is accepted with a rate and claim of zero as long as it is
             // a capital; the lowercase case below is logged. It is set before the rows because it
             // is part of their key.
             r.insured = QStringLiteral("H123456789");
             r.recipient();
             r.usage(R::dateUsage(R::date("20240403")));
             r.amounts(1, QStringLiteral("保険給付率, サービス点数, 保険請求額, 公費負担者番号, 公費受給者番号, 公費給付率,"
                                         " 公費サービス点数, 公費請求額"),
                       QStringLiteral("0, 12000, 0, 12131016, 1234567, 100, 12000, 120000"),
                       QStringLiteral("0, 0, 120000, 0"));
         },
         {}, "\"H123456789\",\"12131016\",\"1234567\","},
        {"UninsuredRecipientWithARate",
         [](R& r) {
             r.insured = QStringLiteral("H123456789");
             r.recipient();
             r.usage(R::dateUsage(R::date("20240403")));
             r.amounts(1, QStringLiteral("保険給付率, サービス点数, 保険請求額"), QStringLiteral("90, 12000, 0"),
                       QStringLiteral("0, 0, null, null"));
         },
         {QStringLiteral("08001:保険給付率")}, {}},
        {"LowercaseInsuredNumber",
         [](R& r) { r.insured = QStringLiteral("h123456789"); stay(r, "7131", 1, R::dateUsage(R::date("20240403"))); },
         {QStringLiteral("08001:被保険者番号")}, {}},
        {"FourPublicExpensesInTheTotals",
         [](R& r) {
             stay(r, "7131", 1, R::dateUsage(R::date("20240403")));
             // Rows 4 and 5 go into the totals alone, with no matching amount rows.
             r.exec(QStringLiteral("insert into RECEIPT.集計情報 (%1, 適用順位, 公費請求額) values (%2, 4, 10)")
                        .arg(R::keyColumns(), r.keyValues()));
             r.exec(QStringLiteral("insert into RECEIPT.集計情報 (%1, 適用順位, 公費請求額) values (%2, 5, 10)")
                        .arg(R::keyColumns(), r.keyValues()));
         },
         {QStringLiteral("08011:")}, {}},
        {"StopReasonNineBefore2018",
         [](R& r) { r.teikyo = 201803; stay(r, "7131", 1, R::dateUsage(R::date("20180301"), R::date("20180320"), "9")); },
         {QStringLiteral("05001:中止理由コード")}, {}},
        {"StopReasonNineFrom2018",
         [](R& r) { r.teikyo = 201804; stay(r, "7131", 1, R::dateUsage(R::date("20180401"), R::date("20180420"), "9")); },
         {}, ",\"20180401\",\"20180420\",\"9\","},
        {"StopReasonTwoFrom2006",
         [](R& r) { stay(r, "7131", 1, R::dateUsage(R::date("20240401"), R::date("20240420"), "2")); },
         {QStringLiteral("05001:中止理由コード")}, {}},
        {"CareNeedLevelZeroIsAnEmptyField",
         [](R& r) {
             r.recipient(QStringLiteral("to_date('1940/05/06', 'yyyy/mm/dd')"), QStringLiteral("'1'"), 0);
             r.usage(R::dateUsage(R::date("20240403")));
             r.insuranceOnly();
         },
         {QStringLiteral("08001:要介護認定区分コード")}, ",\"1\",,\"1\",\"20240101\","},
        {"TransitionalCareNeedFrom2009",
         [](R& r) {
             r.recipient(QStringLiteral("to_date('1940/05/06', 'yyyy/mm/dd')"), QStringLiteral("'1'"), 2);
             r.usage(R::dateUsage(R::date("20240403")));
             r.insuranceOnly();
         },
         {QStringLiteral("08017:")}, ",\"1\",\"11\",\"1\","},
        {"CareSupportOfficeWithoutNumber",
         [](R& r) {
             r.recipient(QStringLiteral("to_date('1940/05/06', 'yyyy/mm/dd')"), QStringLiteral("'1'"), 3, 1, 32);
             r.usage(R::dateUsage(R::date("20240403")));
             r.insuranceOnly();
         },
         {QStringLiteral("05001:居宅介護支援事業所番号")}, ",\"20251231\",\"1\",,\"20240403\","},
        {"PreventionSupportOfficeWithoutNumber",
         [](R& r) {
             r.recipient(QStringLiteral("to_date('1940/05/06', 'yyyy/mm/dd')"), QStringLiteral("'1'"), 8, 3, 32);
             r.usage(R::dateUsage(R::date("20240403")));
             r.insuranceOnly();
         },
         {QStringLiteral("05001:介護予防支援事業所番号")}, ",\"12\",\"1\",\"20240101\",\"20251231\",\"3\",,"},
        {"OldMeasureResidentAdmittedBefore2000",
         [](R& r) { stay(r, "7181", 7, stayUsage(R::date("19990101"), kNull, "30", "0")); },
         {QStringLiteral("08010:")}, {}},
        {"LeaveOnlyStatementAfterDischarge",
         [](R& r) {
             stay(r, "7181", 7, stayUsage(R::date("20230101"), R::date("20240331"), "0", "0", "1", "4"));
             // With 6501 as the only service line, a discharge before the service month and zero
             // days are accepted. The next case adds a 1111 line to the same stay, and both are
             // logged.
             r.exec(QStringLiteral("insert into RECEIPT.明細情報 (%1, 適用順位, サービス項目コード, 日数回数) values (%2, 1, '6501', 2)")
                        .arg(R::keyColumns(), r.keyValues()));
         },
         {}, {}},
        {"DischargedBeforeTheMonthWithOtherServices",
         [](R& r) {
             stay(r, "7181", 7, stayUsage(R::date("20230101"), R::date("20240331"), "0", "0", "1", "4"));
             r.exec(QStringLiteral("insert into RECEIPT.明細情報 (%1, 適用順位, サービス項目コード, 日数回数) values (%2, 1, '6501', 2)")
                        .arg(R::keyColumns(), r.keyValues()));
             r.exec(QStringLiteral("insert into RECEIPT.明細情報 (%1, 適用順位, サービス項目コード, 日数回数) values (%2, 1, '1111', 2)")
                        .arg(R::keyColumns(), r.keyValues()));
         },
         {QStringLiteral("08001:退所年月日"), QStringLiteral("05001:入所実日数と外泊日数")}, {}},
        {"TotalsBeyondTwoThousandMillionMatch",
         [](R& r) {
             r.recipient();
             r.usage(R::dateUsage(R::date("20240403")));
             // The two totals rows add up to 4000000000 and 3000000000, both above 2147483647, the
             // largest signed 32-bit value. Sums kept in 32 bits would no longer match the amounts
             // and the log would not be empty.
             r.amounts(1, QStringLiteral("保険給付率, サービス点数, 保険請求額, 保険利用者負担額"),
                       QStringLiteral("90, 12000, 4000000000, 3000000000"), QStringLiteral("2000000000, 1500000000, null, null"));
             r.exec(QStringLiteral("insert into RECEIPT.集計情報 (%1, 適用順位, 請求額, 利用者負担額) values (%2, 1, 2000000000, 1500000000)")
                        .arg(R::keyColumns(), r.keyValues()));
         },
         {}, ",4000000000,3000000000,"},
        {"TotalsOfTwoRowsDiffer",
         [](R& r) {
             stay(r, "7131", 1, R::dateUsage(R::date("20240403")));
             // A second totals row raises the claim to 115705 and the own share to 12857 and
             // brings a public claim of 5 that no amount row has, so each of the three comparisons
             // logs its own code.
             r.exec(QStringLiteral("insert into RECEIPT.集計情報 (%1, 適用順位, 請求額, 利用者負担額, 公費請求額) values (%2, 1, 1, 1, 5)")
                        .arg(R::keyColumns(), r.keyValues()));
         },
         {QStringLiteral("08005:"), QStringLiteral("08006:"), QStringLiteral("08007:")}, {}},
        {"NutritionDaysBeyondTheStayBefore2015",
         [](R& r) {
             r.teikyo = 201403;
             stay(r, "7181", 7, stayUsage(R::date("20140301"), kNull, "3", "0"));
             // Four days on the 6274 line against a stay of three days, in a service month before
             // 2015.
             r.exec(QStringLiteral("insert into RECEIPT.明細情報 (%1, 適用順位, サービス項目コード, 日数回数) values (%2, 1, '6274', 4)")
                        .arg(R::keyColumns(), r.keyValues()));
         },
         {QStringLiteral("08015:")}, {}},
    };
}

// Runs the cases one after another on one database, so each must start from empty tables and
// default fields.
TEST_P(KihonRecord, ChecksOfStoredValues)
{
    for (const CheckCase& c : checkCases()) {
        SCOPED_TRACE(c.name);
        // Empties the main tables, not the twin ones; that is enough because no case sets
        // shortStay, not even those with record 7142.
        for (const char* table : {"利用者情報", "利用状況", "基本情報", "集計情報", "明細情報"})
            exec(QStringLiteral("delete from RECEIPT.") + QString::fromUtf8(table));
        // Puts back the fields that the cases change. officeNo, shortStay and master are not among
        // them, so a new case that changes one of those needs a reset here too.
        recordID = QStringLiteral("7131");
        yosikiCD = 1;
        teikyo = 202404;
        insured = QStringLiteral("0000012345");
        written.clear();
        log.logged.clear();
        c.setUp(*this);
        // A fatal assertion: if one case cannot be made, the cases after it do not run.
        ASSERT_TRUE(make(2));
        EXPECT_EQ(log.logged, c.logged);
        if (!c.linePiece.isEmpty()) {
            EXPECT_TRUE(written.contains(c.linePiece)) << written.constData();
        }
        // Also holds for the cases that log errors: in mode 2 a faulty statement is still written,
        // once.
        EXPECT_EQ(written.count("\r\n"), 1);
    }
}

// Runs every test above once per engine that testEngines supplies, with the engine in the test
// name.
INSTANTIATE_TEST_SUITE_P(Engines, KihonRecord, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
