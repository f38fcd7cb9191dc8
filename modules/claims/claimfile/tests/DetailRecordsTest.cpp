// The service-line records (kinds 02 and 14) byte for byte with their checks; on both
// engines.

#include "ClaimFileTest.h"

#include "modules/claims/claimfile/DetailRecords.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace claimfiletest;

// Runs the writer of service-line records against rows put into the test database and compares the
// bytes and findings it leaves. A test sets the key, adds lines with row() and calls make(), whose
// output lands in the fixture's written and findings. Mode 0 writes without logging, mode 1 logs
// without writing, and mode 2 does both. The result is 1 when there are records to write, 0 when
// there are none and kWriterFailed when a read fails. After a change of key, reset() or
// recipientAgain() must run so that the office and recipient rows match it.
class DetailRecords : public ClaimFileTest {
public:
    using ClaimFileTest::exec;

    // One row of 明細情報: payer order, kind, item and further columns (SQL values).
    void row(int order, const char* kind, const char* item, std::map<QString, QString> values = {})
    {
        // emplace leaves a key that is already in the map alone, so a column passed by the caller
        // wins over the defaults here: with 点数 given as 90, the row keeps 90. Plain assignment
        // would overwrite the values under test.
        values.emplace(QStringLiteral("適用順位"), QString::number(order));
        values.emplace(QStringLiteral("サービス種類コード"), u'\'' + QLatin1String(kind) + u'\'');
        values.emplace(QStringLiteral("サービス項目コード"), u'\'' + QLatin1String(item) + u'\'');
        values.emplace(QStringLiteral("点数"), QStringLiteral("100"));
        values.emplace(QStringLiteral("日数回数"), QStringLiteral("2"));
        values.emplace(QStringLiteral("サービス点数"), QStringLiteral("200"));
        // The counter is not set back by reset(), so a later row has a higher print order than an
        // earlier one, across cases too.
        values.emplace(QStringLiteral("印刷順"), QString::number(++m_printOrder));
        values.emplace(QStringLiteral("社会資源ＣＤ"), QStringLiteral("110"));
        insert(QStringLiteral("明細情報"), values);
    }

    // kind14 picks the pass: false gives the records of kind 02, true those of kind 14, which
    // carry a facility insurer number before the note.
    int make(int mode, bool kind14 = false)
    {
        return write(mode, [&](const claimfile::TRecordWriterArgs& a) {
            return claimfile::fMakeMeisaiJohoCsv(a, rules, master, flags, kind14);
        });
    }

    // The first and third items follow the key at the time of the call, so an expectation must be
    // built after the case has changed the key. The last three are the fixed numbers of the office
    // and recipient rows.
    QStringList head(const char* kind = "02") const
    {
        return {q(key.RecordID), q(QLatin1String(kind)), q(QString::number(key.TeikyoYM)), q("1370000001"), q("00131016"),
                q("0000012345")};
    }

    // Empties the statement's rows and makes the office and recipient rows of the key anew.
    void reset()
    {
        for (const char* table : {"明細情報", "利用者情報", "事業所情報"})
            exec(QStringLiteral("delete from RECEIPT.") + QString::fromUtf8(table));
        written.clear();
        findings.logged.clear();
        // Cases add codes to master, so a fresh one keeps them from reaching the next case.
        master = FixedMaster();
        office();
        recipient();
    }
    // For a case that changes the key after reset() has run. Unlike reset() it keeps the detail
    // rows, the master and the collected output.
    void recipientAgain()
    {
        exec(QStringLiteral("delete from RECEIPT.利用者情報"));
        exec(QStringLiteral("delete from RECEIPT.事業所情報"));
        office();
        recipient();
    }
    // Both start as true, so an expected false shows that the writer cleared the flag. reset()
    // does not touch them.
    claimfile::TNoteFlags flags{true, true};

private:
    int m_printOrder = 0;
};

// A statement's rows and the records and findings they must give.
struct DetailCase {
    const char* name;
    std::function<void(DetailRecords&)> setUp;
    bool kind14;
    // An empty function means that the bytes are not compared, just the findings and the result.
    std::function<QByteArray(const DetailRecords&)> expected;
    // The complete list in the order of logging; an empty list demands that nothing is logged.
    QStringList logged;
};

// row() values are SQL text, so this unquoted word stores a real null and not a string.
const QString kNull = QStringLiteral("null");

std::vector<DetailCase> detailCases()
{
    using R = DetailRecords;
    return {
        {"SecondPayerInTheFirstLine",
         [](R& r) {
             // The row of payer 2 adds no line of its own. Its 1 and 100 go into the second payer
             // columns of the line of payer 1, giving days 2, 2, 1, 0 and points 200, 200, 100, 0.
             r.row(1, "11", "1111", {{QStringLiteral("公費対象日数回数"), "2"}, {QStringLiteral("公費対象サービス点数"), "200"}});
             r.row(2, "11", "1111", {{QStringLiteral("公費対象日数回数"), "1"}, {QStringLiteral("公費対象サービス点数"), "100"}});
             r.row(1, "11", "1121", {{QStringLiteral("点数"), "250"}, {QStringLiteral("サービス点数"), "500"}});
         },
         false,
         [](const R& r) {
             return line(r.head() + QStringList{q("11"), q("1111"), "100", "2", "2", "1", "0", "200", "200", "100", "0", ""})
                    + line(r.head() + QStringList{q("11"), q("1121"), "250", "2", "0", "0", "0", "500", "0", "0", "0", ""});
         },
         {}},
        {"SameCodesAtTwoPricesAreTwoLines",
         [](R& r) {
             // The price is part of what tells lines apart: 100 and 90 under the same codes stay
             // two records, and the note stays with its own.
             r.row(1, "11", "1111");
             r.row(1, "11", "1111", {{QStringLiteral("点数"), "90"}, {QStringLiteral("摘要"), "'ABC'"}});
         },
         false,
         [](const R& r) {
             return line(r.head() + QStringList{q("11"), q("1111"), "100", "2", "0", "0", "0", "200", "0", "0", "0", ""})
                    + line(r.head() + QStringList{q("11"), q("1111"), "90", "2", "0", "0", "0", "200", "0", "0", "0", q("ABC")});
         },
         {}},
        {"NoteKeepsItsSingleByteCharactersAndDropsOneTrailingComma",
         [](R& r) { r.row(1, "11", "1111", {{QStringLiteral("摘要"), "'ｱ,介護,'"}}); },
         false,
         [](const R& r) {
             // Without 介護 the note ｱ,介護, is ｱ,, and the loss of one trailing comma leaves ｱ, with
             // the other comma kept.
             return line(r.head() + QStringList{q("11"), q("1111"), "100", "2", "0", "0", "0", "200", "0", "0", "0", q("ｱ,")});
         },
         {}},
        {"NoteOfDoubleByteCharactersOnlyIsAnEmptyField",
         [](R& r) { r.row(1, "11", "1111", {{QStringLiteral("摘要"), "'介護'"}}); },
         false,
         [](const R& r) {
             // The empty note is a bare empty field, without a pair of quotes.
             return line(r.head() + QStringList{q("11"), q("1111"), "100", "2", "0", "0", "0", "200", "0", "0", "0", ""});
         },
         {}},
        {"MixedKindsOfAGroupLivingStatement",
         [](R& r) {
             // Kinds 32 and 33 together are a finding under this record ID; the next case has the
             // same rows under 7131 and expects none. The notes keep the rules for lines without a
             // note out of both.
             r.key.RecordID = QStringLiteral("7171");
             r.recipientAgain();
             r.row(1, "32", "1111", {{QStringLiteral("摘要"), "'x'"}});
             r.row(1, "33", "1111", {{QStringLiteral("摘要"), "'x'"}});
         },
         false, nullptr, {QStringLiteral("08009:")}},
        {"MixedKindsOfAHomeStatement",
         [](R& r) {
             r.row(1, "32", "1111", {{QStringLiteral("摘要"), "'x'"}});
             r.row(1, "33", "1111", {{QStringLiteral("摘要"), "'x'"}});
         },
         false, nullptr, {}},
        {"FacilityInsurerOfFiveDigits",
         [](R& r) {
             // One number breaks two rules, as the month is not after March 2015 and 13101 has
             // five digits. Both are logged, and the number is still written as it stands.
             r.key.TeikyoYM = 201503;
             r.recipientAgain();
             r.row(1, "51", "1111", {{QStringLiteral("保険者番号"), "'13101'"}, {QStringLiteral("摘要"), "'1'"}});
         },
         true,
         [](const R& r) {
             return line(r.head("14")
                         + QStringList{q("51"), q("1111"), "100", "2", "0", "0", "0", "200", "0", "0", "0", q("13101"), q("1")});
         },
         {QStringLiteral("05002:ｻｰﾋﾞｽ提供年月が平成27年3月以前に施設所在保険者番号が設定されています。"),
          QStringLiteral("05002:施設所在保険者番号の設定値に誤りがあります。")}},
        {"FacilityInsurerOfAKindOutsideTheRule",
         [](R& r) { r.row(1, "11", "1111", {{QStringLiteral("保険者番号"), "'131016'"}, {QStringLiteral("摘要"), "'1'"}}); },
         true,
         [](const R& r) {
             // Six digits in a later month pass the two checks of the case before, which leaves
             // the finding about kind 11. The record is written all the same.
             return line(r.head("14")
                         + QStringList{q("11"), q("1111"), "100", "2", "0", "0", "0", "200", "0", "0", "0", q("131016"), q("1")});
         },
         {QStringLiteral("05002:住所地特例対象外のｻｰﾋﾞｽ種類に施設所在保険者番号が設定されています。")}},
        {"KindFourteenPassLeavesOrdinaryLines",
         [](R& r) { r.row(1, "11", "1111"); }, true, [](const R&) { return QByteArray(); }, {}},
        {"ZeroValuesAreLogged",
         [](R& r) {
             // A null and a zero are treated alike: both are written as 0 and both are logged.
             r.row(1, "11", "1111",
                   {{QStringLiteral("点数"), kNull}, {QStringLiteral("日数回数"), "0"}, {QStringLiteral("サービス点数"), kNull}});
         },
         false,
         [](const R& r) {
             return line(r.head() + QStringList{q("11"), q("1111"), "0", "0", "0", "0", "0", "0", "0", "0", "0", ""});
         },
         {QStringLiteral("05001:単位数"), QStringLiteral("05001:日数回数"), QStringLiteral("05001:サービス単位数")}},
        {"RentalAndMonthlyLinesNeedNoUnits",
         [](R& r) {
             // The monthly code is kind and item joined, 71 and 1111. Kind 17 and the service name
             // given for kind 72 are the other two ways to have zero units without a finding.
             r.master.monthlyCodes << QStringLiteral("711111");
             r.row(1, "17", "1001", {{QStringLiteral("点数"), "0"}, {QStringLiteral("日数回数"), "0"}, {QStringLiteral("摘要"), "'x'"}});
             r.row(1, "71", "1111", {{QStringLiteral("点数"), "0"}});
             r.row(1, "72", "1111", {{QStringLiteral("サービス名称"), "'共生型通所介護'"}, {QStringLiteral("点数"), "0"}});
         },
         false, nullptr, {}},
        {"HeadlessPayerRowIsNotWritten",
         [](R& r) {
             // Payer 2 has no row of payer 1 to join, so it gives a finding in place of a record,
             // and the line after it is still written.
             r.row(2, "11", "1111", {{QStringLiteral("公費対象日数回数"), "2"}});
             r.row(1, "11", "1121");
         },
         false,
         [](const R& r) {
             return line(r.head() + QStringList{q("11"), q("1121"), "100", "2", "0", "0", "0", "200", "0", "0", "0", ""});
         },
         {QStringLiteral("08081:")}},
        {"MultiBedRoomCodeWithoutReason",
         [](R& r) {
             r.key.TeikyoYM = 201703;
             r.recipientAgain();
             r.master.multiBed << QStringLiteral("1111");
             r.row(1, "51", "1111", {{QStringLiteral("摘要"), "'ab \"1 x\",9'"}});
             // The price of 99 keeps this row a line apart from the first. The two lines together
             // give a single finding.
             r.row(1, "51", "1111", {{QStringLiteral("摘要"), "'ab 3'"}, {QStringLiteral("点数"), "99"}});
         },
         false, nullptr, {QStringLiteral("05001:多床室のサービスコードの摘要に多床室の適用理由")}},
        {"NoteTwoOfAMultiBedKind",
         [](R& r) {
             r.key.TeikyoYM = 200604;
             r.recipientAgain();
             // The blanks around the 2 do not hide it from the check.
             r.row(1, "22", "1111", {{QStringLiteral("摘要"), "' 2 '"}});
         },
         false, nullptr, {QStringLiteral("08001:摘要（多床室のｻｰﾋﾞｽｺｰﾄﾞ適用理由’2’）")}},
    };
}

// Walks the table through modes 2, 1 and 0 on the same rows, so that a difference between the
// modes shows up as a failure.
TEST_P(DetailRecords, RecordsAndFindingsOfEachCase)
{
    for (const DetailCase& c : detailCases()) {
        SCOPED_TRACE(c.name);
        key.RecordID = QStringLiteral("7131");
        key.TeikyoYM = 202404;
        // Must follow the key, from which the office and recipient rows are made, and precede
        // setUp, whose rows and master codes it would wipe out.
        reset();
        c.setUp(*this);
        const int result = make(2, c.kind14);
        // Also catches kWriterFailed. A failed ASSERT leaves the whole test, so the cases after it
        // do not run.
        ASSERT_EQ(result, written.isEmpty() ? 0 : 1);
        if (c.expected) {
            EXPECT_EQ(written, c.expected(*this));
        }
        EXPECT_EQ(findings.logged, c.logged);
        // In check mode the same checks run and nothing is written.
        written.clear();
        findings.logged.clear();
        // Check mode must still return what mode 2 did, although it writes nothing.
        EXPECT_EQ(make(1, c.kind14), result);
        EXPECT_TRUE(written.isEmpty());
        EXPECT_EQ(findings.logged, c.logged);
        // In write mode nothing is logged.
        findings.logged.clear();
        make(0, c.kind14);
        EXPECT_TRUE(findings.logged.isEmpty());
    }
}

// Under this record ID the second payer's 3 and 50 are left out, while the first payer's 1 and 300
// are carried. Columns without a value are empty here, not 0 as in the other statements.
TEST_P(DetailRecords, SumViewLeavesOutThePayersItDoesNotCarry)
{
    key.RecordID = QStringLiteral("8171");
    reset();
    row(1, "43", "1111", {{QStringLiteral("摘要"), "'x'"}});
    row(2, "43", "1111", {{QStringLiteral("公費対象日数回数"), "3"}, {QStringLiteral("公費対象サービス点数"), "50"}});
    row(1, "43", "2111", {{QStringLiteral("公費対象日数回数"), "1"}, {QStringLiteral("公費対象サービス点数"), "300"},
                          {QStringLiteral("摘要"), "'y'"}});
    ASSERT_EQ(make(2), 1);
    EXPECT_EQ(written, line(head() + QStringList{q("43"), q("1111"), "100", "2", "", "", "", "200", "", "", "", q("x")})
                           + line(head() + QStringList{q("43"), q("2111"), "100", "2", "1", "", "", "200", "300", "", "", q("y")}));
    EXPECT_TRUE(findings.logged.isEmpty()) << findings.logged.join(u' ').toStdString();
}

TEST_P(DetailRecords, FacilityLinesWithoutNoteSetTheFlags)
{
    struct Case {
        int month;
        const char* item;
        bool designated;
        bool emergency;
    };
    // Neighbouring cases differ in at least one flag, so a value left over from the case before
    // would be noticed. The first two show the month limit: item 6100 sets the flag in 201204 but
    // not in 201203.
    for (const Case c : {Case{201204, "6100", true, false}, Case{201203, "6100", false, false},
                         Case{201204, "9000", false, true}, Case{201804, "9100", true, false}}) {
        SCOPED_TRACE(c.item);
        key.TeikyoYM = c.month;
        reset();
        row(1, "52", c.item);
        make(0);
        EXPECT_EQ(flags.DesignatedDisease, c.designated);
        EXPECT_EQ(flags.EmergencyTreatment, c.emergency);
    }
}

// Missing rows are no failure: the lines are written with the last three head items empty.
TEST_P(DetailRecords, LinesWithoutRecipientOrOfficeRow)
{
    exec(QStringLiteral("delete from RECEIPT.利用者情報"));
    exec(QStringLiteral("delete from RECEIPT.事業所情報"));
    row(1, "11", "1111", {{QStringLiteral("摘要"), "'x'"}});
    row(1, "11", "1121", {{QStringLiteral("摘要"), "'x'"}});
    ASSERT_EQ(make(2), 1);
    const QStringList bare{q("7131"), q("02"), q("202404"), "", "", ""};
    EXPECT_EQ(written, line(bare + QStringList{q("11"), q("1111"), "100", "2", "0", "0", "0", "200", "0", "0", "0", q("x")})
                           + line(bare + QStringList{q("11"), q("1121"), "100", "2", "0", "0", "0", "200", "0", "0", "0", q("x")}));
    // The findings come once for each line, not once for the statement. The empty office number
    // adds none.
    const QStringList perLine{QStringLiteral("05001:保険者番号"), QStringLiteral("05001:被保険者番号")};
    EXPECT_EQ(findings.logged, perLine + perLine);
}

TEST_P(DetailRecords, FailedReadEndsTheWriter)
{
    row(1, "11", "1111");
    // The care-management statements' view reads the table: it goes first.
    exec(QStringLiteral("drop view RECEIPT.明細情報_計VIEW"));
    exec(QStringLiteral("drop table RECEIPT.明細情報"));
    EXPECT_EQ(make(2), claimfile::kWriterFailed);
    EXPECT_TRUE(written.isEmpty());
    ASSERT_EQ(shownTexts().size(), 1);
    // The same Oracle error code for a missing table is expected whichever engine runs the test.
    EXPECT_TRUE(shownTexts()[0].contains(QStringLiteral("ORA-00942"))) << shownTexts()[0].toStdString();
    EXPECT_TRUE(shownTexts()[0].contains(QStringLiteral("明細情報")));
}

// The counterpart of LinesWithoutRecipientOrOfficeRow: an empty table gives blank head items and
// result 1, but a table that cannot be read must stop the writer before it writes.
TEST_P(DetailRecords, FailedHeadLookupIsAFailureNotAMissingRow)
{
    row(1, "11", "1111");
    exec(QStringLiteral("drop table RECEIPT.利用者情報"));
    EXPECT_EQ(make(2), claimfile::kWriterFailed);
    EXPECT_TRUE(written.isEmpty());
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(shownTexts()[0].contains(QStringLiteral("利用者情報")));
}

// A line without note whose rules cannot be read stops the writer in every mode: in mode 0
// nothing would see a finding.
TEST_P(DetailRecords, UnreadableNoteRulesFailTheWriterInEveryMode)
{
    key.TeikyoYM = 201804;
    exec(QStringLiteral("drop table BASIC.サービス種類摘要条件"));
    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        reset();
        // reset() leaves the shown messages alone, and the size check below wants exactly one for
        // this mode.
        messages.clear();
        row(1, "17", "1001");
        EXPECT_EQ(make(mode), claimfile::kWriterFailed);
        EXPECT_TRUE(written.isEmpty());
        EXPECT_TRUE(findings.logged.isEmpty()) << findings.logged.join(u' ').toStdString();
        ASSERT_EQ(shownTexts().size(), 1);
        EXPECT_TRUE(shownTexts()[0].contains(QStringLiteral("サービス種類摘要条件"))) << shownTexts()[0].toStdString();
    }
    // A line with its note asks no rule.
    reset();
    // The rules table is still gone at this point, so success shows that it was not read.
    row(1, "17", "1001", {{QStringLiteral("摘要"), "'x'"}});
    EXPECT_EQ(make(0), 1);
}

// Runs the tests above once per engine that testEngines() gives.
INSTANTIATE_TEST_SUITE_P(Engines, DetailRecords, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
