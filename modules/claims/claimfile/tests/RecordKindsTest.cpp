// The emergency care (03, 13), special medical cost (04), meal cost (05), totals (10),
// specified-resident (11), social-welfare (12) and basic summary (16) records byte for byte with their checks, and every record kind read back by the test's
// own reader against the federation's layouts; on both engines.

#include "ClaimFileTest.h"
#include "Layouts.h"

#include "modules/claims/claimfile/DetailRecords.h"
#include "modules/claims/claimfile/StatementRecordKinds.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace claimfiletest;

// Runs the statement record writers over rows laid down in the RECEIPT tables and compares the
// bytes written and the findings logged with expected ones. The fixture holds the inputs the
// writers take besides the shared arguments, and reset() brings them and the tables back to a
// common start. A table of cases supplies rows, a writer and the expected outcome; one test walks
// it, writing with checks first and then checking alone. Two further tests cover detail records
// and a failing read of the notes. The key must be set before reset(), and further rows, flags and
// payer numbers after it.
class RecordKinds : public ClaimFileTest {
public:
    void SetUp() override
    {
        // A skip in the base class ends only the base's SetUp(), so this one goes on and must ask
        // IsSkipped() itself before it touches the database.
        ClaimFileTest::SetUp();
        if (IsSkipped())
            return;
        // The query is bound once for the fixture; totals() hands it by pointer to the writer of
        // the totals records.
        slips.setDatabase(&database());
    }

    // Gives a case an empty statement with nothing but its office and recipient rows. It leaves
    // the key alone, so a case that changes the month or insured number sets the key first and
    // then calls this again. Whatever a case sets in master, flags, dayLimit or payerNumbers
    // before the call is lost.
    void reset()
    {
        // The cases of a test share one database, so a table that a case fills and this list lacks
        // would carry its rows into the next case. The deletes have no condition: rows laid down
        // under an earlier month or record ID go too.
        for (const char* table : {"集計情報", "特定入所介護SVC費等", "社福利用者負担軽減", "利用状況", "利用者情報", "事業所情報",
                                  "明細情報", "給付管理票情報", "利用者請求情報", "緊急時施設療養情報", "摘要情報", "特定診療費情報",
                                  "特定診療費明細情報", "食事費用情報"})
            exec(QStringLiteral("delete from RECEIPT.") + QString::fromUtf8(table));
        written.clear();
        findings.logged.clear();
        master = FixedMaster();
        flags = claimfile::TNoteFlags();
        dayLimit = 30;
        payerNumbers = {};
        // These two come last, after the deletes, which empty 事業所情報 and 利用者情報 as well.
        office();
        recipient();
    }

    // A note row of 摘要情報: its kind, payer order, number and text.
    void note(const char* noteKind, int order, int number, const QString& text)
    {
        // The sequence number is 1 for every note, so the notes of a statement differ by kind,
        // payer order and note number. The text goes into a quoted literal as it is and must hold
        // no single quote.
        row("摘要情報", QStringLiteral("摘要区分='%1'|適用順位=%2|順次番号=1|摘要番号=%3|摘要='%4'")
                            .arg(QLatin1String(noteKind)).arg(order).arg(number).arg(text));
    }

    // The six fields that begin the expected records. Record ID and month are read from the key at
    // the time of the call, so it must run after the case's setUp. Office, insurer and insured
    // number are fixed texts: a case with another insured number, such as H000012345, cannot
    // compare its bytes through this.
    QStringList head(const char* kind) const
    {
        return {q(key.RecordID), q(QLatin1String(kind)), q(QString::number(key.TeikyoYM)), q("1370000001"), q("00131016"),
                q("0000012345")};
    }

    db::Query slips;
    claimfile::TNoteFlags flags;
    // The meal cost writer's day limit. At 30 the meal rows of 30 days pass; one case lowers it to
    // 29.
    int dayLimit = 30;
    // Payer numbers by payer order, order 1 at index 0; empty means that no number is given. They
    // go to the meal cost writer alone.
    std::array<QString, 3> payerNumbers;
};

// A writer, the rows of a statement and the records and findings they must give.
struct KindCase {
    // Shown by SCOPED_TRACE with a failure, which would otherwise not tell which turn of the loop
    // it came from.
    const char* name;
    // Runs after a reset() for record 7131 and month 202404. A case for another record ID or month
    // sets the key and resets once more before it adds rows.
    std::function<void(RecordKinds&)> setUp;
    std::function<int(RecordKinds&, const claimfile::TRecordWriterArgs&)> writer;
    // Null means that the bytes are not compared, only the findings and the layout. A function
    // returning an empty QByteArray is a different claim: that nothing at all is written.
    std::function<QByteArray(const RecordKinds&)> expected;
    // The complete list in the order told, repeats included. An empty list means that no finding
    // may appear.
    QStringList logged;
};

// This function and the six after it bring writers with differing parameters to one signature, so
// that a case can name any of them. What a writer needs beyond the arguments comes from the
// fixture, where setUp may have changed it.
int totals(RecordKinds& r, const claimfile::TRecordWriterArgs& a)
{
    return claimfile::fMakeSyukeiJohoCsv(a, &r.slips, r.master);
}
int resident(RecordKinds&, const claimfile::TRecordWriterArgs& a)
{
    return claimfile::fMakeTokuteiNyusyoCsv(a);
}
int welfare(RecordKinds&, const claimfile::TRecordWriterArgs& a)
{
    return claimfile::fMakeSyafukuKeigenCsv(a);
}
int summary(RecordKinds&, const claimfile::TRecordWriterArgs& a)
{
    return claimfile::fMakeKihonTekiyoCsv(a);
}
int emergency(RecordKinds& r, const claimfile::TRecordWriterArgs& a)
{
    return claimfile::fMakeKinkyuJohoCsv(a, r.flags);
}
int medical(RecordKinds&, const claimfile::TRecordWriterArgs& a)
{
    return claimfile::fMakeTokuteiSinryoCsv(a);
}
int medicalDetail(RecordKinds&, const claimfile::TRecordWriterArgs& a)
{
    return claimfile::fMakeTokuteiSinryoMeisaiCsv(a);
}
int meal(RecordKinds& r, const claimfile::TRecordWriterArgs& a)
{
    return claimfile::fMakeSyokujiHiyoCsv(a, r.dayLimit, r.payerNumbers);
}

// An emergency care row of payer order 1 with the sequence number and further columns.
const char* kEmergency = "適用順位=1|緊急時傷病名１='肺炎'|緊急治療開始年月日１=to_date('20240403', 'yyyymmdd')|往診日数=2|往診医療機関名='東病院'|"
                         "通院日数=0|緊急時治療管理点数=120|緊急時治療管理日数=3|緊急時治療管理小計=360|リハビリ点数=10|緊急時施設療養費合点=370";

// Fields 7 to 25 and 46 of kEmergency with the sequence number, around the notes.
QStringList emergencyFields(const char* sequence, const QStringList& notes)
{
    // Nineteen values for fields 7 to 25. Columns that kEmergency leaves out come back in two
    // ways: texts and dates as empty fields, numbers as 0.
    QStringList fields{q(QLatin1String(sequence)), q("肺炎"), "", "", q("20240403"), "", "", "2", q("東病院"), "0", "", "120", "3",
                       "360", "10", "0", "0", "0", "0"};
    // The notes take twenty places, fields 26 to 45, whatever their number: two notes are followed
    // by eighteen empty fields, so 370 stays in field 46. More than twenty notes must not be
    // passed.
    fields << notes << empties(20 - notes.size()) << "370";
    return fields;
}

// A special medical cost row of the first layout: sequence number, payer order, the six
// category points and the total, and the payer's seven points.
QString medicalRow(int sequence, int order, const QString& points, const QString& payerPoints)
{
    // Both texts need seven numbers parted by commas, since p and k are read up to index 6.
    // "10,20,0,0,5,0,35" gives 10 and 20 for the first two categories, 5 for the fifth and 35 as
    // the total.
    const QStringList p = points.split(u',');
    const QStringList k = payerPoints.split(u',');
    return QStringLiteral("順次番号=%1|適用順位=%2|傷病名='骨折'|指導管理料点数=%3|リハビリ点数=%4|精神科専門療法点数=%5|画像診断点数=%6|"
                          "処置点数=%7|手術点数=%8|合計点数=%9|")
               .arg(sequence).arg(order).arg(p[0], p[1], p[2], p[3], p[4], p[5], p[6])
           + QStringLiteral("公費指導管理料点数=%1|公費リハビリ点数=%2|公費精神専門療法点数=%3|公費画像診断点数=%4|公費処置点数=%5|"
                            "公費手術点数=%6|公費合計点数=%7")
                 .arg(k[0], k[1], k[2], k[3], k[4], k[5], k[6]);
}

// A special medical cost row of the second layout.
QString medicalDetailRow(const char* sequence, int order, const QString& diagnosis, const QString& code,
                         const QString& amounts)
{
    // Diagnosis and code go in without quotes, so that a caller can pass null; a text must bring
    // its own, as in "'12'". The sequence number is quoted here.
    return QStringLiteral("順次番号='%1'|適用順位=%2|傷病名=%3|識別番号=%4|%5").arg(QLatin1String(sequence)).arg(order).arg(diagnosis, code, amounts);
}

// The amounts agree: 2000 of standard burden and 4000 claimed make the 6000 of the meal total.
// Cases alter it by replacing text, so the wording of its columns must stay in step with those
// replacements.
const char* kMeal = "適用順位=1|食事延べ日数=30|公費食事延べ日数=0|食事提供費合計=6000|標準負担額月額=2000|食事請求額=4000|"
                    "公費食事請求分=0|標準負担額日額=780";

// The amounts agree: 1000 units at 1072 hundredths make 10720, which is the claim of 9648 and the
// burden of 1072 together.
const char* kTotal = "サービス実日数=3|点数合計=1000|点数単価=1072|請求額=9648|利用者負担額=1072|計画点数=1000|限度額管理対象点数=1000|限度額管理対象外点数=0";

// Fields 27 to 38: no medical amounts.
QStringList noMedical()
{
    return zeros(12);
}

// Builds the table anew on each call. The functions in it outlive the locals of this one, so they
// capture resident99 and facility by value.
std::vector<KindCase> kindCases()
{
    using R = RecordKinds;
    const QString resident99 = QStringLiteral("適用順位=1|順次番号=99|サービス種類コード='51'|サービス項目コード='9999'|費用単価=0|負担限度額=0|日数=0|費用額=0|保険分請求額=0|利用者負担額=0");
    // Returns a setUp step that puts the record ID into the key and then resets, in that order.
    // The pointer it captures stays good because the callers pass string literals.
    const auto facility = [](const char* recordID) {
        return [recordID](R& r) {
            r.key.RecordID = QLatin1String(recordID);
            r.reset();
        };
    };
    return {
        {"EmergencyCareWithNotes",
         [facility](R& r) {
             facility("7152")(r);
             r.row("緊急時施設療養情報", QStringLiteral("順次番号=1|") + QString::fromUtf8(kEmergency));
             // Note 2 goes in before note 1, yet the record has them by number. The notes of payer
             // order 2 and of kind 2 are there to be left out.
             r.note("1", 1, 2, QStringLiteral("ａｂｃ"));
             r.note("1", 1, 1, QStringLiteral("経過観察"));
             r.note("1", 2, 1, QStringLiteral("他の公費"));
             r.note("2", 1, 3, QStringLiteral("特定診療"));
         },
         emergency, [](const R& r) { return line(r.head("03") + emergencyFields("01", {q("経過観察"), q("ａｂｃ")})); }, {}},
        {"EmergencyCareOfADesignatedDiseaseFacility",
         [facility](R& r) {
             facility("7195")(r);
             // Record ID 7195 turns the same row into a record 13: the 46 fields of a record 03
             // and nine more for the designated disease, whose 480 units over 2 days make 960. The
             // half-width ABC is told as 05004 but still written.
             r.row("緊急時施設療養情報", QStringLiteral("順次番号=1|所定疾患傷病名１='尿路感染症'|所定疾患傷病名２='ABC'|"
                                                       "所定疾患開始年月日１=to_date('20240410', 'yyyymmdd')|所定疾患点数=480|所定疾患日数=2|所定疾患小計=960|")
                                           + QString::fromUtf8(kEmergency));
         },
         emergency,
         [](const R& r) {
             return line(r.head("13") + emergencyFields("01", {})
                         + QStringList{q("尿路感染症"), q("ABC"), "", q("20240410"), "", "", "480", "2", "960"});
         },
         {QStringLiteral("05004:所定疾患傷病名２")}},
        {"EmergencyCareChecksAndASkippedRow",
         [facility](R& r) {
             facility("7152")(r);
             r.flags.DesignatedDisease = true;
             r.flags.EmergencyTreatment = true;
             // Without amounts: no record, yet both restatements are missing.
             r.row("緊急時施設療養情報", QStringLiteral("適用順位=1|順次番号=1|緊急時治療管理小計=0|リハビリ点数=0"));
             // Sequence 2 is told as 06002, being the first record to be written, and its number
             // is kept. Visit days of 2 without an institution, an institution with 0 days, and 3
             // days without units against a subtotal of 350 bring 08062 to 08064. The subtotal is
             // not 0, so the missing emergency treatment is told for row 1 alone.
             r.row("緊急時施設療養情報", QStringLiteral("適用順位=1|順次番号=2|緊急時傷病名１='pneumonia'|緊急時傷病名２='ｂ'|往診日数=2|"
                                                       "通院日数=0|通院医療機関名='西医院'|緊急時治療管理日数=3|緊急時治療管理小計=350"));
             // One note more than the record holds: the twenty-first is dropped without a finding.
             // Full-width digits keep the notes clear of the character check. Their order also
             // shows that note numbers sort as numbers, since as texts 10 would come before 2.
             for (int n = 1; n <= 21; ++n)
                 r.note("1", 1, n, QStringLiteral("注記%1").arg(QChar(u'０' + n % 10)));
         },
         emergency,
         [](const R& r) {
             QStringList notes;
             for (int n = 1; n <= 20; ++n)
                 notes << q(QStringLiteral("注記%1").arg(QChar(u'０' + n % 10)));
             return line(r.head("03") + QStringList{q("02"), q("pneumonia"), q("ｂ"), "", "", "", "", "2", "", "0", q("西医院"), "0", "3",
                                                     "350", "0", "0", "0", "0", "0"}
                         + notes + QStringList{"0"});
         },
         {QStringLiteral("05001:所定疾患施設療養費の再掲"), QStringLiteral("05001:緊急時治療管理の再掲"),
          QStringLiteral("05001:所定疾患施設療養費の再掲"), QStringLiteral("06002:順次番号"), QStringLiteral("05004:緊急時傷病名１"),
          QStringLiteral("08062:"), QStringLiteral("08063:"), QStringLiteral("08064:")}},
        {"EmergencyCareUnitsTimesDaysDiffer",
         [facility](R& r) {
             facility("7152")(r);
             r.flags.DesignatedDisease = true;
             // 120 units over 3 days make 360, not 350, hence 08064. The flag for the designated
             // disease asks for its restatement and also for a note; the case before has notes and
             // is not told the second finding.
             r.row("緊急時施設療養情報", QStringLiteral("順次番号=1|") + QString::fromUtf8(kEmergency).replace(QStringLiteral("小計=360"), QStringLiteral("小計=350")));
         },
         emergency, nullptr,
         {QStringLiteral("05001:所定疾患施設療養費の再掲"), QStringLiteral("08064:"), QStringLiteral("05001:所定疾患施設療養費の摘要")}},
        {"EmergencyCareFlagsWithoutRows",
         [facility](R& r) {
             facility("7152")(r);
             // Set after the reset, which would clear them. The flags ask for something only where
             // there is a row: with none, nothing is told.
             r.flags = {true, true};
         },
         emergency, [](const R&) { return QByteArray(); }, {}},
        {"SpecialMedicalLinesOfTwoPayers",
         [facility](R& r) {
             facility("71A1")(r);
             // The rows of one sequence number become one line: order 1 gives the points and the
             // first payer block, order 2 the second block, and the third stays at seven zeros.
             // The notes are repeated on both lines, so the half-width x is told twice.
             r.row("特定診療費情報", medicalRow(1, 1, "10,20,0,0,5,0,35", "10,20,0,0,5,0,35"));
             r.row("特定診療費情報", medicalRow(1, 2, "10,20,0,0,5,0,35", "1,2,3,4,5,6,21"));
             r.row("特定診療費情報", medicalRow(2, 1, "0,0,0,40,0,0,40", "0,0,0,40,0,0,40"));
             // A total of 0: ignored, also as a payer block.
             r.row("特定診療費情報", medicalRow(2, 2, "0,0,0,0,0,0,0", "9,9,9,9,9,9,9"));
             r.note("2", 1, 1, QStringLiteral("理学療法"));
             r.note("2", 1, 2, QStringLiteral("x"));
         },
         medical,
         [](const R& r) {
             const QStringList notes = QStringList{q("理学療法"), q("x")} + empties(18);
             return line(r.head("04") + QStringList{q("01"), q("骨折"), "10", "20", "0", "0", "5", "0", "35", "10", "20", "0", "0", "5",
                                                     "0", "35", "1", "2", "3", "4", "5", "6", "21"}
                         + zeros(7) + notes)
                    + line(r.head("04") + QStringList{q("02"), q("骨折"), "0", "0", "0", "40", "0", "0", "40", "0", "0", "0", "40", "0",
                                                       "0", "40"}
                           + zeros(14) + notes);
         },
         {QStringLiteral("05004:摘要"), QStringLiteral("05004:摘要")}},
        {"SpecialMedicalPayerThreeWithoutPayerTwoKeepsItsPlace",
         [facility](R& r) {
             facility("71A1")(r);
             // The categories make 30 against a total of 40, which is told as 05001 for 合計点数. The
             // fourteen zeros in the record are the blocks of payers 1 and 2, so payer 3 stays in
             // the third place. Sequence 2 has no row of order 1 and gives 08081 instead of a
             // line.
             r.row("特定診療費情報", medicalRow(1, 1, "10,20,0,0,0,0,40", "0,0,0,0,0,0,0"));
             r.row("特定診療費情報", medicalRow(1, 3, "10,20,0,0,0,0,40", "1,2,3,4,5,6,21"));
             r.row("特定診療費情報", medicalRow(2, 2, "10,0,0,0,0,0,10", "1,0,0,0,0,0,1"));
         },
         medical,
         [](const R& r) {
             return line(r.head("04") + QStringList{q("01"), q("骨折"), "10", "20", "0", "0", "0", "0", "40"} + zeros(14)
                         + QStringList{"1", "2", "3", "4", "5", "6", "21"} + empties(20));
         },
         {QStringLiteral("05001:合計点数"), QStringLiteral("08081:特定診療費情報")}},
        {"SpecialMedicalDetailLines",
         [facility](R& r) {
             facility("7196")(r);
             // The half-width comma in the diagnosis is written full-width. The row of order 3
             // fills the third payer's three fields, and the second payer's are 0. The diagnosis
             // stands on the first line alone, which is enough: the lines without one bring no
             // finding for it.
             r.row("特定診療費明細情報", medicalDetailRow("1", 1, "'骨折,腰痛'", "'12'",
                                                         "単位数=50|保険回数=2|保険サービス単位数=100|保険合計単位数=100|公費回数=2|公費サービス単位数=100|公費合計単位数=100|摘要='週二回'"));
             r.row("特定診療費明細情報", medicalDetailRow("1", 3, "null", "'12'", "公費回数=1|公費サービス単位数=50|公費合計単位数=50"));
             r.row("特定診療費明細情報", medicalDetailRow("2", 1, "null", "'00'", "単位数=0|保険回数=1|保険サービス単位数=10|摘要='a'"));
             r.row("特定診療費明細情報", medicalDetailRow("99", 1, "null", "null", "単位数=1|保険回数=1|保険サービス単位数=1"));
         },
         medicalDetail,
         [](const R& r) {
             return line(r.head("04") + QStringList{q("01"), q("骨折，腰痛"), q("12"), "50", "2", "100", "100", "2", "100", "100", "0", "0",
                                                     "0", "1", "50", "50", q("週二回")})
                    + line(r.head("04") + QStringList{q("02"), "", q("00"), "0", "1", "10", "0"} + zeros(9) + QStringList{q("a")})
                    + line(r.head("04") + QStringList{q("99"), "", "", "1", "1", "1", "0"} + zeros(9) + QStringList{""});
         },
         {QStringLiteral("05001:識別番号"), QStringLiteral("05001:単位数"), QStringLiteral("05004:摘要"), QStringLiteral("05001:識別番号"),
          QStringLiteral("05001:識別番号"), QStringLiteral("05001:保険合計単位数")}},
        {"SpecialMedicalDetailWithoutAnyDiagnosis",
         [facility](R& r) {
             facility("7196")(r);
             // Three lines without a diagnosis give one finding, for the statement and not for
             // each line.
             for (const char* sequence : {"1", "2", "3"})
                 r.row("特定診療費明細情報", medicalDetailRow(sequence, 1, "null", "'12'", "単位数=5|保険回数=1|保険サービス単位数=5"));
         },
         medicalDetail, nullptr, {QStringLiteral("05001:傷病名")}},
        {"MealCostsFrom2003",
         [facility](R& r) {
             facility("7191")(r);
             r.payerNumbers = {QStringLiteral("12130001"), QStringLiteral("21130002"), QStringLiteral("15")};
             // The amounts agree only with payer 3: 2000 + 1000 + 1000 + 2000 = 6000, so no
             // finding is told although the record shows 0 for payer 3's claim. Its 30 days are
             // written all the same. For this month the six fields of basic and special meals are
             // empty.
             r.row("食事費用情報", QString::fromUtf8(kMeal).replace(QStringLiteral("食事請求額=4000"), QStringLiteral("食事請求額=1000"))
                                     .replace(QStringLiteral("公費食事延べ日数=0|"), QStringLiteral("公費食事延べ日数=30|"))
                                     .replace(QStringLiteral("公費食事請求分=0"), QStringLiteral("公費食事請求分=1000")));
             // Payer 3 has a claim, which the sum counts, but a payer number too short to carry
             // it; payer 2 has no row.
             r.row("食事費用情報", QStringLiteral("適用順位=3|公費食事延べ日数=30|公費食事請求分=2000"));
         },
         meal,
         [](const R& r) {
             return line(r.head("05") + empties(6) + QStringList{"30", "30", "0", "30", "6000", "2000", "1000", "1000", "0", "0", "780"});
         },
         {}},
        {"MealCostsBefore2003WithAPayerOf21",
         [facility](R& r) {
             facility("7181")(r);
             r.key.TeikyoYM = 200303;
             // The earlier reset laid down the office and recipient rows under the former month;
             // this one replaces them. Day limit and payer numbers follow it, as it would undo
             // them.
             r.reset();
             r.dayLimit = 29;
             r.payerNumbers = {QStringLiteral("21130002"), {}, {}};
             // Basic meals are 20 * 2120 = 42400 and special meals 9 * 2470 = 22230, together
             // 64630 against a total of 64000. The 30 meal days differ from 20 + 9 = 29 and exceed
             // the day limit of 29. The missing daily burden is written as 0 and told as 05001.
             r.row("食事費用情報", QStringLiteral("適用順位=1|基本食日数=20|基本食単価=2120|基本食金額=42400|特別食日数=9|特別食単価=2470|"
                                                 "特別食金額=22230|食事延べ日数=30|公費食事延べ日数=30|食事提供費合計=64000|標準負担額月額=23400|"
                                                 "食事請求額=39600|公費食事請求分=1000"));
             r.row("集計情報", QStringLiteral("適用順位=1|サービス種類コード='51'|公費本人負担額超=100"));
         },
         meal,
         [](const R& r) {
             return line(r.head("05") + QStringList{"20", "2120", "42400", "9", "2470", "22230", "30", "30", "0", "0", "64000", "23400",
                                                     "39600", "1000", "0", "0", "0"});
         },
         {QStringLiteral("08051:"), QStringLiteral("08052:"), QStringLiteral("08053:"), QStringLiteral("05001:標準負担額日額"),
          QStringLiteral("08055:"), QStringLiteral("08054:")}},
        {"MealCostsWithoutMealDays",
         [facility](R& r) {
             facility("7191")(r);
             // The replacement meets the statement's own days only, as the payer's column reads 0
             // in kMeal. Meal days of 0 mean no record and no finding, even though payer 2 has a
             // row with a claim.
             r.row("食事費用情報", QString::fromUtf8(kMeal).replace(QStringLiteral("食事延べ日数=30"), QStringLiteral("食事延べ日数=0")));
             r.row("食事費用情報", QStringLiteral("適用順位=2|公費食事延べ日数=30|公費食事請求分=2000"));
         },
         meal, [](const R&) { return QByteArray(); }, {}},
        {"MealCostsBefore2003WithoutBasicOrSpecialMeals",
         [facility](R& r) {
             facility("7191")(r);
             r.key.TeikyoYM = 200303;
             r.reset();
             // The row has 30 meal days, enough for a record from a later month; in 200303 it is
             // the basic and special meal days that decide, and both are 0.
             r.row("食事費用情報", QStringLiteral("%1|基本食日数=0|特別食日数=0").arg(QString::fromUtf8(kMeal)));
         },
         meal, [](const R&) { return QByteArray(); }, {}},
        // The head is checked before the record is found empty: its findings are told.
        {"MealCostsBefore2003WithoutBasicOrSpecialMealsStillCheckTheHead",
         [facility](R& r) {
             facility("7191")(r);
             r.key.TeikyoYM = 200303;
             r.reset();
             r.exec(QStringLiteral("delete from RECEIPT.利用者情報"));
             r.row("食事費用情報", QStringLiteral("%1|基本食日数=0|特別食日数=0").arg(QString::fromUtf8(kMeal)));
         },
         meal, [](const R&) { return QByteArray(); }, {QStringLiteral("05001:保険者番号"), QStringLiteral("05001:被保険者番号")}},
        {"MealCostsOfAPayerWithoutTheStatementsRow",
         [facility](R& r) {
             facility("7191")(r);
             // The row of order 1 is missing here, not merely empty, and that is told as 08081.
             // The row's own 30 days do not stand in for it.
             r.row("食事費用情報", QStringLiteral("適用順位=2|食事延べ日数=30|公費食事延べ日数=30|公費食事請求分=2000"));
         },
         meal, [](const R&) { return QByteArray(); }, {QStringLiteral("08081:食事費用情報")}},
        {"TotalsOfTwoKindsWithASecondPayer",
         [](R& r) {
             r.row("集計情報", QStringLiteral("適用順位=1|サービス種類コード='11'|%1|公費点数合計=1000|公費請求額=0|公費本人負担額=0").arg(QString::fromUtf8(kTotal)));
             // The row of order 2 becomes no record of its own: its 500 units fill the second
             // payer's fields in the record of kind 11. Kind 13 has no payer amounts and shows
             // nine zeros there.
             r.row("集計情報", QStringLiteral("適用順位=2|サービス種類コード='11'|公費点数合計=500|公費請求額=0|公費本人負担額=0"));
             r.row("集計情報", QStringLiteral("適用順位=1|サービス種類コード='13'|%1").arg(QString::fromUtf8(kTotal)));
         },
         totals,
         [](const R& r) {
             return line(r.head("10") + QStringList{q("11"), "3", "1000", "1000", "0", "0", "0", "1000", "1072", "9648", "1072",
                                                     "1000", "0", "0", "500", "0", "0", "0", "0", "0"}
                         + noMedical())
                    + line(r.head("10") + QStringList{q("13"), "3", "1000", "1000", "0", "0", "0", "1000", "1072", "9648", "1072"}
                           + zeros(9) + noMedical());
         },
         {}},
        {"TotalsWhoseAmountsDoNotAddUp",
         [](R& r) {
             // April has 30 days, so 31 is told. 1001 units at 10.50 make 10510.5, while 9459 and
             // 1000 make only 10459; the medical part has 10 units against a claim of 99. Both
             // unit columns left out are told as missing, but 限度額管理対象外点数, given as 0, is not.
             r.row("集計情報", QStringLiteral("適用順位=1|サービス種類コード='11'|サービス実日数=31|点数合計=1001|点数単価=1050|請求額=9459|"
                                             "利用者負担額=1000|限度額管理対象外点数=0|医療費点数合計=10|医療費請求額=99"));
         },
         totals, nullptr,
         {QStringLiteral("08001:サービス実日数"), QStringLiteral("05001:計画単位数"), QStringLiteral("05001:限度額管理対象単位数"),
          QStringLiteral("08002:"), QStringLiteral("08003:")}},
        {"TotalsWithoutPlanUnitsOfAMedicalVisit",
         [](R& r) { r.row("集計情報", QStringLiteral("適用順位=1|サービス種類コード='31'|サービス実日数=2|点数合計=1000|点数単価=1000|請求額=10000")); },
         totals, nullptr, {}},
        {"TotalsOfAFacilityHaveNoDayCheck",
         [](R& r) {
             // The same 31 days that record 7131 is told about pass under 7181, and so do the
             // missing plan units.
             r.key.RecordID = QStringLiteral("7181");
             r.reset();
             r.row("集計情報", QStringLiteral("適用順位=1|サービス種類コード='51'|サービス実日数=31|点数合計=1000|点数単価=1000|請求額=10000"));
         },
         totals, nullptr, {}},
        {"TotalsOfAPlannedOfficeWithoutSlip",
         [](R& r) {
             // The fixture's master is changed after the reset and restored by the next one.
             // reset() has also emptied 給付管理票情報, so there is no slip for the office's kind 73.
             r.master.sienSigenCD = 2350;
             r.row("集計情報", QStringLiteral("適用順位=1|サービス種類コード='73'|%1").arg(QString::fromUtf8(kTotal)));
         },
         totals, nullptr, {QStringLiteral("04004:")}},
        {"ResidentLinesAndTheirTotal",
         [resident99](R& r) {
             r.key.RecordID = QStringLiteral("7183");
             r.reset();
             // The sums of the total line match the two lines: 3000 + 2000 = 5000, 2400 + 2000 =
             // 4400 and 600 + 0 = 600. So neither 8013 nor 8014 appears.
             r.row("特定入所介護SVC費等", QStringLiteral("適用順位=1|順次番号=1|サービス種類コード='59'|サービス項目コード='1111'|費用単価=1380|負担限度額=300|日数=2|費用額=3000|保険分請求額=2400|利用者負担額=600"));
             r.row("特定入所介護SVC費等", QStringLiteral("適用順位=1|順次番号=2|サービス種類コード='59'|サービス項目コード='2111'|費用単価=1000|負担限度額=0|日数=2|費用額=2000|保険分請求額=2000|利用者負担額=0"));
             r.row("特定入所介護SVC費等", resident99 + QStringLiteral("|費用額合計=5000|保険分請求額合計=4400|利用者負担額合計=600"));
         },
         resident,
         [](const R& r) {
             return line(r.head("11") + QStringList{q("01"), q("59"), q("1111"), "1380", "300", "2", "0", "0", "0", "3000", "2400",
                                                     "0", "0", "0", "600"}
                         + empties(12))
                    + line(r.head("11") + QStringList{q("02"), q("59"), q("2111"), "1000", "0", "2", "0", "0", "0", "2000", "2000",
                                                       "0", "0", "0", "0"}
                           + empties(12))
                    + line(r.head("11") + QStringList{q("99"), q("51"), q("9999"), "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                                       "0", "0", "5000", "4400", "600", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
         },
         {QStringLiteral("05001:《特定入所･･･》費用単価"), QStringLiteral("05001:《特定入所･･･》日数"),
          QStringLiteral("05001:《特定入所･･･》費用額")}},
        {"ResidentTotalThatDiffers",
         [resident99](R& r) {
             r.key.RecordID = QStringLiteral("7183");
             r.reset();
             // Beginning at sequence 2 gives 06003, and the one-character kind code 05001. The
             // line's cost of 3000 against the total's 4000 gives 8013; the claims of 3000 do not
             // make up 4000 either, which gives 8014.
             r.row("特定入所介護SVC費等", QStringLiteral("適用順位=1|順次番号=2|サービス種類コード='5'|サービス項目コード='1111'|費用単価=1|負担限度額=1|日数=1|費用額=3000|保険分請求額=3000"));
             r.row("特定入所介護SVC費等", resident99 + QStringLiteral("|費用単価=1|日数=1|費用額=1|費用額合計=4000|保険分請求額合計=3000"));
         },
         resident, nullptr,
         {QStringLiteral("06003:《特定入所･･･》順次番号"), QStringLiteral("05001:《特定入所･･･》サービス種類コード"),
          QStringLiteral("8013:《特定入所･･･》"), QStringLiteral("8014:《特定入所･･･》")}},
        {"ResidentLinesOfThreePayers",
         [resident99](R& r) {
             r.key.RecordID = QStringLiteral("7183");
             r.reset();
             // Line 01 of payer order 1 with the rows of orders 2 and 3 of the same sequence number.
             r.row("特定入所介護SVC費等", QStringLiteral("適用順位=1|順次番号=1|サービス種類コード='59'|サービス項目コード='1111'|費用単価=1380|負担限度額=300|日数=2|公費日数=2|費用額=3000|保険分請求額=2000|公費負担額=400|利用者負担額=200"));
             r.row("特定入所介護SVC費等", QStringLiteral("適用順位=2|順次番号=1|公費日数=1|公費負担額=300|利用者負担額=50"));
             r.row("特定入所介護SVC費等", QStringLiteral("適用順位=3|順次番号=1|公費日数=1|公費負担額=100"));
             // The total line: the shares of the three orders add up (200 + 50 + 0 = 250 for the line,
             // 250 + 0 = 250 for the total), the payer burdens 400 + 300 + 100 = 800 against the
             // payers' totals 400 + 300 + 50 = 750, which differ.
             r.row("特定入所介護SVC費等", resident99 + QStringLiteral("|費用額合計=3000|保険分請求額合計=2000|利用者負担額合計=250|公費負担額合計=400|公費請求額=400|公費本人負担月額=0"));
             r.row("特定入所介護SVC費等", QStringLiteral("適用順位=2|順次番号=99|公費負担額合計=300|公費請求額=250|公費本人負担月額=50"));
             r.row("特定入所介護SVC費等", QStringLiteral("適用順位=3|順次番号=99|公費負担額合計=50|公費請求額=50|公費本人負担月額=0"));
         },
         resident,
         [](const R& r) {
             // The recipient's share is a single field, 200 + 50 = 250 over the orders, whereas
             // days (2, 1, 1) and burdens (400, 300, 100) keep a field for each payer.
             return line(r.head("11") + QStringList{q("01"), q("59"), q("1111"), "1380", "300", "2", "2", "1", "1", "3000", "2000",
                                                     "400", "300", "100", "250"}
                         + empties(12))
                    + line(r.head("11") + QStringList{q("99"), q("51"), q("9999"), "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                                       "0", "0", "3000", "2000", "250", "400", "400", "0", "300", "250", "50", "50",
                                                       "50", "0"});
         },
         // 8013 for the payer burden (800 against 750); 8014: 2000 + 250 + 400 + 250 + 50 + 50 + 0 + 0
         // = 3000 gives none.
         {QStringLiteral("05001:《特定入所･･･》費用単価"), QStringLiteral("05001:《特定入所･･･》日数"),
          QStringLiteral("05001:《特定入所･･･》費用額"), QStringLiteral("8013:《特定入所･･･》")}},
        {"ResidentOfAnAssistedRecipientWithoutBurdenLimit",
         [resident99](R& r) {
             r.key.RecordID = QStringLiteral("7183");
             // An insured number beginning with H needs no burden limit, so its absence is not
             // told. The case after it has a lower-case h, which counts neither as such a number
             // nor as a valid one and gives two findings.
             r.key.HiHokensyaNo = QStringLiteral("H000012345");
             r.reset();
             r.row("特定入所介護SVC費等", QStringLiteral("適用順位=1|順次番号=1|サービス種類コード='59'|サービス項目コード='1111'|費用単価=1380|日数=2|費用額=3000|保険分請求額=3000"));
         },
         resident, nullptr, {}},
        {"ResidentOfALowerCaseHWithoutBurdenLimit",
         [resident99](R& r) {
             r.key.RecordID = QStringLiteral("7183");
             r.key.HiHokensyaNo = QStringLiteral("h000012345");
             r.reset();
             r.row("特定入所介護SVC費等", QStringLiteral("適用順位=1|順次番号=1|サービス種類コード='59'|サービス項目コード='1111'|費用単価=1380|日数=2|費用額=3000|保険分請求額=3000"));
         },
         resident, nullptr,
         {QStringLiteral("08001:《特定入所･･･》被保険者番号"), QStringLiteral("05001:《特定入所･･･》負担限度額")}},
        {"ResidentCodeOfZeros",
         [](R& r) {
             r.key.RecordID = QStringLiteral("7183");
             r.reset();
             // The three-digit item code is filled up to 0111 in the record and told nevertheless.
             // A kind code of 00 is told as if it were missing.
             r.row("特定入所介護SVC費等", QStringLiteral("適用順位=1|順次番号=1|サービス種類コード='00'|サービス項目コード='111'|費用単価=1380|負担限度額=300|日数=2|費用額=3000|保険分請求額=3000"));
         },
         resident,
         [](const R& r) {
             return line(r.head("11") + QStringList{q("01"), q("00"), q("0111"), "1380", "300", "2", "0", "0", "0", "3000", "3000",
                                                     "0", "0", "0", "0"}
                         + empties(12));
         },
         {QStringLiteral("05001:《特定入所･･･》サービス種類コード"), QStringLiteral("05001:《特定入所･･･》サービス項目コード")}},
        {"WelfareReductionRates",
         [](R& r) {
             // The rate is written in tenths with four digits: 25 becomes 0250, and 12.5 in a
             // later case 0125.
             r.exec(QStringLiteral("update RECEIPT.利用者情報 set 社福軽減率 = 25"));
             r.row("社福利用者負担軽減", QStringLiteral("サービス種類コード='11'|受領利用者負担総額=1000|軽減額=250|軽減後利用者負担額=750|備考='ABC'"));
             // Zero amounts without a note give no record and no finding. Kind 13 has zero amounts
             // too, but its note brings it a record, and with it the three findings for the
             // amounts and the one for the note.
             r.row("社福利用者負担軽減", QStringLiteral("サービス種類コード='12'|受領利用者負担総額=0|軽減額=0|軽減後利用者負担額=0"));
             r.row("社福利用者負担軽減", QStringLiteral("サービス種類コード='13'|受領利用者負担総額=0|軽減額=0|軽減後利用者負担額=0|備考='全角'"));
         },
         welfare,
         [](const R& r) {
             return line(r.head("12") + QStringList{q("0250"), q("11"), "1000", "250", "750", q("ABC")})
                    + line(r.head("12") + QStringList{q("0250"), q("13"), "0", "0", "0", q("全角")});
         },
         {QStringLiteral("05001:《社会福祉･･･》受領利用者負担総額"), QStringLiteral("05001:《社会福祉･･･》軽減額"),
          QStringLiteral("05001:《社会福祉･･･》軽減後利用者負担額"), QStringLiteral("05003:《社会福祉･･･》備考")}},
        {"WelfareRateOfZeroAndOfFive",
         [](R& r) {
             // A rate of 0 is written as 0000 and told. A recipient row with no rate at all
             // behaves differently: it gives no record and no finding, as WelfareWithoutRate
             // shows.
             r.exec(QStringLiteral("update RECEIPT.利用者情報 set 社福軽減率 = 0"));
             r.row("社福利用者負担軽減", QStringLiteral("サービス種類コード='11'|受領利用者負担総額=1000|軽減額=250|軽減後利用者負担額=750"));
         },
         welfare, [](const R& r) { return line(r.head("12") + QStringList{q("0000"), q("11"), "1000", "250", "750", ""}); },
         {QStringLiteral("05001:《社会福祉･･･》社福軽減率")}},
        {"WelfareRatesOfFiveAndOfTwelveAndAHalf",
         [](R& r) {
             r.exec(QStringLiteral("update RECEIPT.利用者情報 set 社福軽減率 = 12.5"));
             r.row("社福利用者負担軽減", QStringLiteral("サービス種類コード='11'|受領利用者負担総額=1000|軽減額=125|軽減後利用者負担額=875"));
         },
         welfare, [](const R& r) { return line(r.head("12") + QStringList{q("0125"), q("11"), "1000", "125", "875", ""}); }, {}},
        {"WelfareWithoutRate",
         [](R& r) { r.row("社福利用者負担軽減", QStringLiteral("サービス種類コード='11'|受領利用者負担総額=1000|軽減額=250|軽減後利用者負担額=750")); },
         welfare, [](const R&) { return QByteArray(); }, {}},
        {"SummaryWithoutUsageRow",
         [](R& r) {
             r.key.RecordID = QStringLiteral("7196");
             r.reset();
         },
         summary, [](const R& r) { return line(r.head("16") + QStringList{q("01"), ""}); },
         {QStringLiteral("05001:《基本摘要》DPCコード")}},
        {"SummaryOfBothCodes",
         [](R& r) {
             r.key.RecordID = QStringLiteral("7196");
             r.reset();
             r.row("利用状況", QStringLiteral("DPCコード='0400801'|利用者状態等コード='A1'"));
         },
         summary,
         [](const R& r) {
             return line(r.head("16") + QStringList{q("01"), q("0400801")}) + line(r.head("16") + QStringList{q("02"), q("A1")});
         },
         {}},
        {"SummaryOfAHealthFacilityStay",
         [](R& r) {
             r.key.RecordID = QStringLiteral("7157");
             r.reset();
             // The same row as in the case before, but under 7157 the DPCコード is passed over, and
             // the remaining line keeps its number 02.
             r.row("利用状況", QStringLiteral("DPCコード='0400801'|利用者状態等コード='A1'"));
         },
         summary, [](const R& r) { return line(r.head("16") + QStringList{q("02"), q("A1")}); }, {}},
    };
}

TEST_P(RecordKinds, RecordsAndFindingsOfEachCase)
{
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE(c.name);
        // Cases change the key and reset() does not restore it, so all three parts are set again
        // here, before reset() lays down the rows.
        key.RecordID = QStringLiteral("7131");
        key.TeikyoYM = 202404;
        key.HiHokensyaNo = QStringLiteral("0000012345");
        reset();
        c.setUp(*this);
        // Mode 2 writes and checks in one pass.
        const int result = write(2, [&](const claimfile::TRecordWriterArgs& a) { return c.writer(*this, a); });
        // Not compared with kWriterWrote, because several cases rightly write no record.
        EXPECT_NE(result, claimfile::kWriterFailed);
        if (c.expected) {
            // The expected bytes are built only now, after setUp, because head() reads the record
            // ID and month that setUp may have changed.
            EXPECT_EQ(written, c.expected(*this));
        }
        EXPECT_EQ(findings.logged, c.logged);
        // Every record read back by the test's reader fits the federation's layout.
        const TExchangeFile parsed = parseExchange(written);
        // Ends the whole test, so the cases after an unreadable one do not run.
        ASSERT_TRUE(parsed.Error.isEmpty()) << parsed.Error.toStdString();
        for (const TExchangeRecord& record : parsed.Records)
            EXPECT_EQ(layoutFaults(record), QStringList());
        // Check mode: the same findings, nothing written.
        const QByteArray before = written;
        // Only the findings are cleared. The bytes stay, so that anything mode 1 writes shows as a
        // difference from the copy.
        findings.logged.clear();
        write(1, [&](const claimfile::TRecordWriterArgs& a) { return c.writer(*this, a); });
        EXPECT_EQ(written, before);
        EXPECT_EQ(findings.logged, c.logged);
    }
}

TEST_P(RecordKinds, DetailRecordsReadBackFitTheirLayouts)
{
    reset();
    // The insurer number 131024 differs from the municipality 131016 so that the record shows
    // which of them it carries. The note holds a comma and quotation marks, which must survive the
    // quoting of the file.
    exec(QStringLiteral("insert into RECEIPT.明細情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ,"
                        " 適用順位, サービス種類コード, サービス項目コード, 点数, 日数回数, サービス点数, 公費対象日数回数, 公費対象サービス点数,"
                        " 摘要, 印刷順, 保険者番号) values (202405, 202404, 7, 131016, '123************', '0000012345', 1, 1, '51',"
                        " '1111', 812, 30, 24360, 30, 24360, '1,\"x y\"', 1, '131024')"));
    FixedMaster fixed;
    claimfile::TNoteFlags flags;
    // One row, asked for twice: the plain detail run must pass it over and the run for kind 14
    // must write it, so it cannot be claimed in both.
    for (const bool kind14 : {false, true}) {
        written.clear();
        write(0, [&](const claimfile::TRecordWriterArgs& a) { return claimfile::fMakeMeisaiJohoCsv(a, rules, fixed, flags, kind14); });
        const TExchangeFile parsed = parseExchange(written);
        ASSERT_TRUE(parsed.Error.isEmpty()) << parsed.Error.toStdString();
        ASSERT_EQ(parsed.Records.size(), kind14 ? 1u : 0u);
        for (const TExchangeRecord& record : parsed.Records) {
            EXPECT_EQ(layoutFaults(record), QStringList());
            EXPECT_EQ(record.back().text(), QStringLiteral("1,\"x y\""));
            // Index 17 is the eighteenth field, counted from the record ID as the first.
            EXPECT_EQ(record[17].text(), QStringLiteral("131024"));
        }
    }
}

TEST_P(RecordKinds, FailedNoteReadEndsTheWriterWithoutItsRecord)
{
    key.RecordID = QStringLiteral("71A1");
    reset();
    // Both writers need a row that leads to a record; without one they would have nothing to
    // write, and an empty result would prove nothing.
    row("特定診療費情報", medicalRow(1, 1, "10,0,0,0,0,0,10", "0,0,0,0,0,0,0"));
    row("緊急時施設療養情報", QStringLiteral("順次番号=1|") + QString::fromUtf8(kEmergency));
    // Dropped once the rows are in place, so that the read of the notes is what fails.
    exec(QStringLiteral("drop table RECEIPT.摘要情報"));
    for (const auto& writer : {emergency, medical}) {
        EXPECT_EQ(write(0, [&](const claimfile::TRecordWriterArgs& a) { return writer(*this, a); }), claimfile::kWriterFailed);
        // The notes belong inside the record, so a failure there must leave no part of it behind.
        EXPECT_TRUE(written.isEmpty());
    }
    const QStringList texts = shownTexts();
    // One message from each writer. ORA-00942 is Oracle's error for a table that does not exist,
    // and the text must hold it on both engines.
    ASSERT_EQ(texts.size(), 2);
    for (const QString& text : texts)
        EXPECT_TRUE(text.contains(QStringLiteral("適用情報")) && text.contains(QStringLiteral("ORA-00942"))) << text.toStdString();
}

// Runs each test of the fixture once for every engine that testEngines() gives, with the engine in
// the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, RecordKinds, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
