/*
 * Supplies the cases by which the writers of the office-level records are tested: the rows to
 * store, the writer to call, the records it must write and the findings it must report. Small
 * adapters give the different writers one signature, so that a test can run the cases in one loop.
 * For a case the test sets the key, resets the fixture, runs the setup and then calls the writer
 * with a record sink. Setup and writer share the OfficeRecords fixture, and the setup must come
 * first because the writer reads the rows it stored.
 */
#include "OfficeCases.h"

namespace claimfiletest {

// The argument 1 selects the rows of 制度区分 1, which come out as 7111 records of 18 items.
bool invoice(OfficeRecords& r, const claimfile::TRecordSink& s)
{
    return claimfile::fMakeSeikyusyoCsv(r.lookup, s, r.officeKey(), QStringLiteral("1"), QStringLiteral("東事業所"));
}
namespace {

// The same writer as in invoice(), asked for 制度区分 2: it gives 7113 records, which stop after the
// service amounts at 12 items.
bool programmeInvoice(OfficeRecords& r, const claimfile::TRecordSink& s)
{
    return claimfile::fMakeSeikyusyoCsv(r.lookup, s, r.officeKey(), QStringLiteral("2"), QStringLiteral("東事業所"));
}

} // namespace

// lastKbn is a second result of the writer, which a case can check once the call has returned.
bool annex(OfficeRecords& r, const claimfile::TRecordSink& s)
{
    return claimfile::fMakeSeikyusyoBessiCsv(r.lookup, s, r.officeKey(), r.lastKbn);
}
// Passes the claim month and the office code but no service month, so the SlipSummary case gets
// its record although its office row is of 202403 and the case itself of 202404.
bool summary(OfficeRecords& r, const claimfile::TRecordSink& s)
{
    return claimfile::fMakeKyufuSoukatuCsv(r.lookup, s, r.key.SkNengetsu, r.key.JigyosyoCD);
}
// The kind is captured by value because the returned function outlives this call. It selects the
// stored slips and appears as item 7 of their records.
std::function<bool(OfficeRecords&, const claimfile::TRecordSink&)> slipOf(int kind)
{
    return [kind](OfficeRecords& r, const claimfile::TRecordSink& s) {
        return claimfile::fMakeKyufuKanriCsv(r.source, r.lookup, r.third, s, r.slipRequest(kind), r.master);
    };
}
// The older writer gives records such as 8121 and 8122. In the cases below the newer one gives
// 8124 for form 6, 8125 for form 72 and 8171 for form 73.
std::function<bool(OfficeRecords&, const claimfile::TRecordSink&)> planOf(int form, bool earlier)
{
    return [form, earlier](OfficeRecords& r, const claimfile::TRecordSink& s) {
        return earlier ? claimfile::fMakeKyotakuKeikakuCsvOld(r.source, r.lookup, s, r.planRequest(form))
                       : claimfile::fMakeKyotakuKeikakuCsv(r.source, r.lookup, s, r.planRequest(form));
    };
}

namespace {

// Holds the claim month 202405 and the office 7, so a case of another claim month has to write its
// own prefix, as the one of 200510 does. The values are column=value pairs parted by "|".
QString invoiceRow(const QString& values)
{
    return QStringLiteral("請求年月=202405|事業所ＣＤ=7|") + values;
}


} // namespace

// 要介護状態区分コード 3 is written as 21 in the records. Cases swap it for 8 (written as 12) or 2 (written
// as 11) by replacing the text, so a change of this pair here would leave those replacements
// without a match, and they would silently do nothing.
const QString kRecipient = QStringLiteral("保険者番号=131016|生年月日=to_date('19400506', 'yyyymmdd')|性別='1'|要介護状態区分コード=3|"
                                          "認定有効期間開始=to_date('20240101', 'yyyymmdd')|認定有効期間終了=to_date('20251231', 'yyyymmdd')");
// Points and amount agree at the unit price 1050: 1,000 x 1050 / 100 = 10,500. One case replaces
// both values in a single match, so 請求金額 has to stay directly behind 点数.
const QString kPlanRow = QStringLiteral("点数=1000|請求金額=10500|届出年月日=to_date('20240110', 'yyyymmdd')|担当支援専門員番号='87654321'|担当職員ＣＤ=5");

namespace {

// The recipient's fields 9 to 12 of a slip line.
QStringList slipRecipient(const char* level)
{
    // The level is passed as the code written in the record (12, 21), not as the 要介護状態区分コード stored
    // in the row.
    return {q("0000012345"), q("19400506"), q("1"), q(QLatin1String(level))};
}


} // namespace

// The members of a case are positional: name, claim month, service month, setup, writer, expected
// records, expected findings. A finding reads code:detail, with nothing behind the colon when
// there is no detail. A finding need not stop the output, as several cases expect both.
std::vector<OfficeCase> officeCases()
{
    using R = OfficeRecords;
    // %1 takes the service month, so two cases can use the row. Its sums agree: 9,648 + 1,072 =
    // 10,720 for the services and 4,000 - 1,000 = 3,000 for the meals. The 30 meal days are
    // written for 200509 but left empty for 202404.
    const QString invoiceA = QStringLiteral("サービス提供年月=%1|\"保険・公費等区分\"=1|法別番号=0|請求情報区分=1|サービス件数=2|サービス点数=1000|サービス合計=10720|"
                                            "サービス保険請求額=9648|サービス公費請求額=0|サービス利用者負担=1072|食費件数=1|食費延べ日数=30|食費金額=4000|"
                                            "食費標準負担額=1000|食費公費請求額=0|食費保険請求額=3000|制度区分='1'");
    const QStringList head{q("1370000001")};
    return {
        {"InvoiceOfTheInsuranceAndAPayer", 202405, 202404,
         [invoiceA](R& r) {
             r.plain("RECEIPT.介護給付費請求書情報", invoiceRow(invoiceA.arg(202404)));
             // A payer's row with 500 units and a payer amount of 0: the record is still written,
             // and the finding names the amount together with the payer's number 12.
             r.plain("RECEIPT.介護給付費請求書情報", invoiceRow(QStringLiteral("サービス提供年月=202404|\"保険・公費等区分\"=2|法別番号=12|請求情報区分=1|"
                                                                           "サービス件数=1|サービス点数=500|サービス合計=5360|サービス保険請求額=0|サービス公費請求額=0|"
                                                                           "サービス利用者負担=0|制度区分='1'")));
             // With サービス件数 0 the row must give no record.
             r.plain("RECEIPT.介護給付費請求書情報", invoiceRow(QStringLiteral("サービス提供年月=202404|\"保険・公費等区分\"=2|法別番号=21|請求情報区分=1|"
                                                                           "サービス件数=0|制度区分='1'")));
             // Another 制度区分 of the office: not this invoice.
             r.plain("RECEIPT.介護給付費請求書情報", invoiceRow(QStringLiteral("サービス提供年月=202404|\"保険・公費等区分\"=1|法別番号=0|請求情報区分=1|"
                                                                           "サービス件数=9|制度区分='2'")));
         },
         invoice,
         {{q("7111"), q("202404"), q("1370000001"), q("1"), q("00"), q("01"), "2", "1000", "10720", "9648", "0", "1072", "1", "", "4000",
           "1000", "0", "3000"},
          {q("7111"), q("202404"), q("1370000001"), q("2"), q("12"), q("01"), "1", "500", "5360", "0", "0", "0", "0", "", "0", "0", "0",
           "0"}},
         {QStringLiteral("05001:12公費のサービス公費請求額")}},
        {"InvoiceBeforeOctober2005CarriesTheMealDays", 200510, 200509,
         [invoiceA](R& r) { r.plain("RECEIPT.介護給付費請求書情報", QStringLiteral("請求年月=200510|事業所ＣＤ=7|") + invoiceA.arg(200509)); }, invoice,
         {{q("7111"), q("200509"), q("1370000001"), q("1"), q("00"), q("01"), "2", "1000", "10720", "9648", "0", "1072", "1", "30",
           "4000", "1000", "0", "3000"}},
         {}},
        {"InvoiceOfTheProgramme", 202405, 202404,
         [](R& r) {
             // The texts start with the bare value of 保険・公費等区分, because the common part they are
             // appended to ends in that column's name and an equals sign. 請求情報区分 1, 2 and 3 come
             // out as 05, 06 and 03 here, while 1 gives 01 in a 7111 record.
             for (const char* row : {"1|法別番号=0|請求情報区分=1|サービス保険請求額=900|サービス公費請求額=0",
                                     "2|法別番号=12|請求情報区分=2|サービス保険請求額=0|サービス公費請求額=900",
                                     "3|法別番号=0|請求情報区分=3|サービス保険請求額=0|サービス公費請求額=0"})
                 r.plain("RECEIPT.介護給付費請求書情報",
                         invoiceRow(QStringLiteral("サービス提供年月=202404|制度区分='2'|サービス件数=1|サービス点数=100|サービス合計=1000|"
                                                   "サービス利用者負担=100|\"保険・公費等区分\"=")
                                    + QString::fromUtf8(row)));
         },
         programmeInvoice,
         {{q("7113"), q("202404"), q("1370000001"), q("1"), q("00"), q("05"), "1", "100", "1000", "900", "0", "100"},
          {q("7113"), q("202404"), q("1370000001"), q("2"), q("12"), q("06"), "1", "100", "1000", "0", "900", "100"},
          {q("7113"), q("202404"), q("1370000001"), q("3"), q("00"), q("03"), "1", "100", "1000", "0", "0", "100"}},
         {QStringLiteral("05001:サービス保険請求額")}},
        {"AnnexLines", 200201, 200112,
         [](R& r) {
             // For 施設等区分 1 the 夜間勤務条件 2 stays out of item 23, whereas the next case, with 施設等区分 2,
             // writes its 3 there. This row stores no 生活保護法指定有無 and its last item is 1; the row
             // below stores 1 and ends in 2.
             r.plain("RECEIPT.介護給付費請求書別紙", QStringLiteral("請求年月=200201|サービス提供年月=200112|事業所ＣＤ=7|サービス種類コード='22'|"
                                                                  "施設等区分='1'|人員配置区分='2'|事業所区分コード='1'|地域区分='3'|夜間勤務条件='2'"));
             // 事業所区分コード 5 and 地域区分 0 are written as stored, and the two findings name just these
             // columns.
             r.plain("RECEIPT.介護給付費請求書別紙", QStringLiteral("請求年月=200201|サービス提供年月=200112|事業所ＣＤ=7|サービス種類コード='52'|"
                                                                  "施設等区分='2'|事業所区分コード='5'|地域区分='0'|夜間勤務条件='1'|生活保護法指定有無='1'|"
                                                                  "送迎体制='2'"));
         },
         [](R& r, const claimfile::TRecordSink& s) {
             // The result is kept so that lastKbn can be checked after the writer has set it; 5 is
             // the 事業所区分コード of the second and last row.
             const bool result = annex(r, s);
             EXPECT_EQ(r.lastKbn, 5);
             return result;
         },
         {QStringList{q("7121"), q("200112"), q("1370000001"), "1", q("3"), q("22"), q("1"), q("2")} + empties(14) + QStringList{""}
              + empties(5) + QStringList{q("1")},
          QStringList{q("7121"), q("200112"), q("1370000001"), "5", q("0"), q("52"), q("2"), ""} + empties(14) + QStringList{""}
              + QStringList{"", "", "", q("2"), ""} + QStringList{q("2")}},
         {QStringLiteral("05001:事業所区分コード"), QStringLiteral("05001:地域区分")}},
        {"AnnexNightShiftOfAnotherFacilityKind", 200201, 200112,
         [](R& r) {
             // The counterpart to the first row above: the same service kind 22, but 施設等区分 2, so
             // the night condition is written.
             r.plain("RECEIPT.介護給付費請求書別紙", QStringLiteral("請求年月=200201|サービス提供年月=200112|事業所ＣＤ=7|サービス種類コード='22'|"
                                                                  "施設等区分='2'|事業所区分コード='2'|地域区分='1'|夜間勤務条件='3'"));
         },
         annex,
         {QStringList{q("7121"), q("200112"), q("1370000001"), "2", q("1"), q("22"), q("2"), ""} + empties(14) + QStringList{q("3")}
          + empties(5) + QStringList{q("1")}},
         {}},
        {"SlipSummary", 202405, 202404,
         [](R& r) {
             r.plain("RECEIPT.事業所情報", QStringLiteral("請求年月=202405|サービス提供年月=202403|事業所ＣＤ=7|事業所番号='1370000001'"));
             // The twelve counts all differ, so two columns exchanged in the record would show.
             r.plain("RECEIPT.給付管理票総括票", QStringLiteral("提出年月=202405|居宅介護支援事業所CD=7|作成区分='1'|保険者番号='131016'|他訪新規件数=1|"
                                                             "他訪修正件数=2|他訪取消件数=3|他短新規件数=4|他短修正件数=5|他短取消件数=6|自訪新規件数=7|"
                                                             "自訪修正件数=8|自訪取消件数=9|自短新規件数=10|自短修正件数=11|自短取消件数=12"));
         },
         summary,
         {{q("8211"), q("202405"), q("00131016"), q("1370000001"), q("1"), "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
         {}},
        {"SlipOfTwoServiceOfficesFrom2006", 202405, 202404,
         [](R& r) {
             r.claimOf(10);
             r.serviceOffice();
             const QString common = QStringLiteral("作成区分コード=1|作成年月日=20240510|限度額適用期間開始=to_date('20240401', 'yyyymmdd')|"
                                                   "限度額適用期間終了=to_date('20250331', 'yyyymmdd')|計画作成区分コード=1|担当支援専門員番号='12345678'|");
             r.slip(1, 0, common + QStringLiteral("支給限度額=5032|サービス事業所ＣＤ=31|サービス種類コード='13'|事業所区分コード=9|給付計画点数日数=1000"));
             r.slip(1, 1, common + QStringLiteral("支給限度額=5032|サービス事業所ＣＤ=31|サービス種類コード='15'|事業所区分コード=1|給付計画点数日数=2000"));
             r.slip(1, 99, common + QStringLiteral("支給限度額=5032|合計点数日数=3000"));
         },
         slipOf(1),
         {QStringList{q("8222"), q("202404"), q("00131016"), q("1370000001"), q("1"), q("20240510"), q("1"), "01"} + slipRecipient("12")
              + QStringList{q("202404"), q("202503"), "0", q("1"), q("1370000031"), q("6"), q("13"), "1000", "0", "", "", "0", "", "", ""},
          QStringList{q("8222"), q("202404"), q("00131016"), q("1370000001"), q("1"), q("20240510"), q("1"), "02"} + slipRecipient("12")
              + QStringList{q("202404"), q("202503"), "0", q("1"), q("1370000031"), q("1"), q("15"), "2000", "0", "", "", "0", "", "", ""},
          QStringList{q("8222"), q("202404"), q("00131016"), q("1370000001"), q("1"), q("20240510"), q("1"), "99"} + slipRecipient("12")
              + QStringList{q("202404"), q("202503"), "5032", q("1"), "", "", "", "0", "0", "", "", "3000", q("12345678"), "", ""}},
         {}},
        {"SlipBefore2006WithAMissedLineNumber", 200604, 200603,
         [](R& r) {
             r.claimOf(10, QStringLiteral("保険者番号=131016|生年月日=to_date('19400506', 'yyyymmdd')|性別='1'|要介護状態区分コード=3"));
             r.serviceOffice();
             // 作成年月日 holds only a year and month here, 200604, and is written as 20060415, with 15
             // for the day.
             const QString common = QStringLiteral("作成区分コード=1|作成年月日=200604|限度額適用期間開始=to_date('20060401', 'yyyymmdd')|"
                                                   "限度額適用期間終了=to_date('20070331', 'yyyymmdd')|計画作成区分コード=2|");
             r.slip(1, 0, common + QStringLiteral("サービス事業所ＣＤ=31|サービス種類コード='11'|事業所区分コード=1|給付計画点数日数=1000"));
             // Row 2 follows row 0, so the lines are numbered 01 and 03: the number comes from the
             // stored row, not from a count of the lines written, and the gap is reported as
             // 06001.
             r.slip(1, 2, common + QStringLiteral("サービス事業所ＣＤ=31|サービス種類コード='13'|事業所区分コード=1|給付計画点数日数=500"));
             // The two subtotals make up the total, 1,000 + 500 = 1,500, which closes the 8221
             // record at 24 items; the 8222 record has three more.
             r.slip(1, 99, common + QStringLiteral("支給限度額=16580|指定サービス分小計=1000|基準該当サービス小計=500|合計点数日数=1500"));
         },
         slipOf(1),
         {QStringList{q("8221"), q("200603"), q("00131016"), q("1370000001"), q("1"), q("20060415"), q("1"), "01"} + slipRecipient("21")
              + QStringList{q("200604"), q("200703"), "0", q("2"), q("1370000031"), q("1"), q("11"), "1000", "0", "", "", "0"},
          QStringList{q("8221"), q("200603"), q("00131016"), q("1370000001"), q("1"), q("20060415"), q("1"), "03"} + slipRecipient("21")
              + QStringList{q("200604"), q("200703"), "0", q("2"), q("1370000031"), q("1"), q("13"), "500", "0", "", "", "0"},
          QStringList{q("8221"), q("200603"), q("00131016"), q("1370000001"), q("1"), q("20060415"), q("1"), "99"} + slipRecipient("21")
              + QStringList{q("200604"), q("200703"), "16580", q("2"), "", "", "", "0", "0", "1000", "500", "1500"}},
         {QStringLiteral("06001:明細行番号")}},
        {"SlipOfARecipientWithoutRow", 202405, 202404,
         [](R& r) {
             // Without a recipient row the items taken from it stay empty and are reported by
             // name, while the rest of the line is still written. 限度額適用期間終了 is reported too,
             // because the slip row below leaves it out.
             r.claimOf(10, {});
             r.slip(1, 99, QStringLiteral("作成区分コード=1|作成年月日=20240510|限度額適用期間開始=to_date('20240401', 'yyyymmdd')|計画作成区分コード=2|"
                                          "支給限度額=5032|合計点数日数=100"));
         },
         slipOf(1),
         {{q("8222"), q("202404"), "", q("1370000001"), q("1"), q("20240510"), q("1"), "99", "", "", "", "", q("202404"), "", "5032",
           q("2"), "", "", "", "0", "0", "", "", "100", "", "", ""}},
         {QStringLiteral("05001:保険者番号"), QStringLiteral("05001:被保険者番号"), QStringLiteral("05001:生年月日"), QStringLiteral("05001:性別"),
          QStringLiteral("05001:要介護認定区分コード"), QStringLiteral("05001:限度額適用期間終了"), QStringLiteral("08001:支給限度額")}},
        {"SlipWithTheZeroDateForItsLimitPeriodEnd", 202405, 202404,
         [](R& r) {
             r.claimOf(10);
             // The date 1899-12-30 is reported like a missing one, yet the record carries its
             // month as 189912; in the case before, where no date is stored, the item is empty.
             r.slip(1, 99, QStringLiteral("作成区分コード=1|作成年月日=20240510|限度額適用期間開始=to_date('20240401', 'yyyymmdd')|"
                                          "限度額適用期間終了=to_date('18991230', 'yyyymmdd')|計画作成区分コード=2|支給限度額=5032|合計点数日数=100"));
         },
         slipOf(1),
         {QStringList{q("8222"), q("202404"), q("00131016"), q("1370000001"), q("1"), q("20240510"), q("1"), "99"} + slipRecipient("12")
          + QStringList{q("202404"), q("189912"), "5032", q("2"), "", "", "", "0", "0", "", "", "100", "", "", ""}},
         {QStringLiteral("05001:限度額適用期間終了")}},
        {"ShortStaySlipOverItsLimit", 201305, 201304,
         [](R& r) {
             r.claimOf(11);
             // The 10 days of this month alone are within the limit of 14; with the 5 days of the
             // month before they make 15, which gives 08082.
             r.slip(2, 99, QStringLiteral("作成区分コード=1|作成年月日=20130510|限度額適用期間開始=to_date('20130401', 'yyyymmdd')|"
                                          "限度額適用期間終了=to_date('20140331', 'yyyymmdd')|計画作成区分コード=2|支給限度額=14|合計点数日数=10|前月給付計画日数=5"));
         },
         slipOf(2),
         {QStringList{q("8222"), q("201304"), q("00131016"), q("1370000001"), q("1"), q("20130510"), q("2"), "99"} + slipRecipient("12")
          + QStringList{q("201304"), q("201403"), "14", q("2"), "", "", "", "0", "5", "", "", "10", "", "", ""}},
         {QStringLiteral("08082:")}},
        {"SlipOfAnotherKindIsMissing", 202405, 202404,
         [](R& r) {
             r.claimOf(10);
             // The stored slip is of kind 1 but the writer is asked for kind 2, so it writes
             // nothing and reports 04004.
             r.slip(1, 99, QStringLiteral("計画作成区分コード=2|支給限度額=5032|合計点数日数=100"));
         },
         slipOf(2), {}, {QStringLiteral("04004:")}},
        {"CarePlanFeeOfOneLine", 202405, 202404,
         [](R& r) {
             // No slip is stored. The fee is claimed in the month right after its service month
             // and reports 04004; the fees claimed in 202406 and 202407 for the same service month
             // have no slip either, but expect no such finding.
             r.claimOf(6, kRecipient);
             r.numerator(600, 1050);
             r.plan(6, kPlanRow, {QStringLiteral("43,1111,1000,1,1000")});
         },
         planOf(6),
         {{q("8124"), q("1370000001"), q("1"), q("202404"), q("131016"), "1050", q("0000012345"), "", "", q("19400506"), q("1"), q("21"),
           q("20240101"), q("20251231"), q("20240110"), q("99"), q("431111"), "1000", "1", "1000", "1000", "10500", q("87654321"), ""}},
         {QStringLiteral("04004:")}},
        {"CarePlanFeeWhoseAmountIsNotTheUnitsPriced", 202406, 202404,
         [](R& r) {
             r.claimOf(6, kRecipient);
             r.numerator(600, 1050);
             // Two checks fail independently: the points 1,000 against the line's 900 service
             // units (8018), and the amount 10,000 against 1,000 x 1050 / 100 = 10,500 (8019). The
             // record carries the stored values unchanged.
             r.plan(6, QString(kPlanRow).replace(QStringLiteral("請求金額=10500"), QStringLiteral("請求金額=10000")),
                    {QStringLiteral("43,1111,1000,1,900")});
         },
         planOf(6),
         {{q("8124"), q("1370000001"), q("1"), q("202404"), q("131016"), "1050", q("0000012345"), "", "", q("19400506"), q("1"), q("21"),
           q("20240101"), q("20251231"), q("20240110"), q("99"), q("431111"), "1000", "1", "900", "1000", "10000", q("87654321"), ""}},
         {QStringLiteral("8018:"), QStringLiteral("8019:")}},
        // Three plan lines: 01 and 02, and the last numbered 99, the only one to carry the points
        // (1,000 + 300 + 200 = 1,500 service units) and the amount (1,500 x 1050 / 100 = 15,750 yen).
        {"CarePlanFeeOfThreeLines", 202407, 202404,
         [](R& r) {
             r.claimOf(6, kRecipient);
             r.numerator(600, 1050);
             r.plan(6, QString(kPlanRow).replace(QStringLiteral("点数=1000|請求金額=10500"), QStringLiteral("点数=1500|請求金額=15750")),
                    {QStringLiteral("43,1111,1000,1,1000"), QStringLiteral("43,4001,300,1,300"), QStringLiteral("43,6132,100,2,200")});
         },
         planOf(6),
         [] {
             QList<QStringList> lines;
             const QStringList start{q("8124"), q("1370000001"), q("1"), q("202404"), q("131016"), "1050", q("0000012345"), "", "",
                                     q("19400506"), q("1"), q("21"), q("20240101"), q("20251231"), q("20240110")};
             lines << start + QStringList{q("01"), q("431111"), "1000", "1", "1000", "", "", q("87654321"), ""}
                   << start + QStringList{q("02"), q("434001"), "300", "1", "300", "", "", q("87654321"), ""}
                   << start + QStringList{q("99"), q("436132"), "100", "2", "200", "1500", "15750", q("87654321"), ""};
             return lines;
         }(),
         {}},
        // The points of the last line are checked against the service units of every line: 1,000
        // against 1,000 + 300 = 1,300 (8018); the amount 10,500 is 1,000 x 1050 / 100 (no 8019).
        {"CarePlanFeeOfTwoLinesWhosePointsAreNotTheirSum", 202407, 202404,
         [](R& r) {
             r.claimOf(6, kRecipient);
             r.numerator(600, 1050);
             r.plan(6, kPlanRow, {QStringLiteral("43,1111,1000,1,1000"), QStringLiteral("43,4001,300,1,300")});
         },
         planOf(6),
         [] {
             QList<QStringList> lines;
             const QStringList start{q("8124"), q("1370000001"), q("1"), q("202404"), q("131016"), "1050", q("0000012345"), "", "",
                                     q("19400506"), q("1"), q("21"), q("20240101"), q("20251231"), q("20240110")};
             lines << start + QStringList{q("01"), q("431111"), "1000", "1", "1000", "", "", q("87654321"), ""}
                   << start + QStringList{q("99"), q("434001"), "300", "1", "300", "1000", "10500", q("87654321"), ""};
             return lines;
         }(),
         {QStringLiteral("8018:")}},
        {"CareManagementOfTheProgramme", 201505, 201504,
         [](R& r) {
             r.claimOf(73, QString(kRecipient).replace(QStringLiteral("要介護状態区分コード=3"), QStringLiteral("要介護状態区分コード=8")));
             r.numerator(2600, 1000);
             // The row has neither 届出年月日 nor 担当支援専門員番号, so both items stay empty. The amount
             // agrees with the price, 300 x 1000 / 100 = 3,000, and 8019 is not expected.
             r.plan(73, QStringLiteral("点数=300|請求金額=3000"), {QStringLiteral("A2,1111,300,1,300")});
             // With slip rows of kind 3 stored, the finding is 04005 and not the 04004 of a fee
             // without a slip.
             r.slip(3, 0, QStringLiteral("サービス種類コード='15'|計画作成区分コード=1"));
             r.slip(3, 99, QStringLiteral("計画作成区分コード=1"));
         },
         planOf(73),
         {{q("8171"), q("1370000001"), q("1"), q("201504"), q("131016"), "1000", q("0000012345"), "", "", q("19400506"), q("1"), q("12"),
           q("20240101"), q("20251231"), "", q("99"), q("A21111"), "300", "1", "300", "300", "3000", "", ""}},
         {QStringLiteral("04005:")}},
        {"CareManagementOfAProgrammeOfficesOwnManager", 201505, 201504,
         [](R& r) {
             r.claimOf(72, QString(kRecipient).replace(QStringLiteral("要介護状態区分コード=3"), QStringLiteral("要介護状態区分コード=8")));
             r.numerator(1600, 1000);
             // The same points and amount as in the case before, but under form 72, which gives
             // 8125 instead of 8171. This row has the notification date and the manager's number,
             // and the record carries both.
             r.plan(72, QStringLiteral("点数=300|請求金額=3000|届出年月日=to_date('20150110', 'yyyymmdd')|担当支援専門員番号='87654321'|担当職員ＣＤ=5"),
                    {QStringLiteral("A2,1111,300,1,300")});
             // The slip plans the programme's services only.
             r.slip(3, 1, QStringLiteral("サービス種類コード='A2'|計画作成区分コード=1"));
             r.slip(3, 99, QStringLiteral("計画作成区分コード=1"));
         },
         planOf(72),
         {{q("8125"), q("1370000001"), q("1"), q("201504"), q("131016"), "1000", q("0000012345"), "", "", q("19400506"), q("1"), q("12"),
           q("20240101"), q("20251231"), q("20150110"), q("99"), q("A21111"), "300", "1", "300", "300", "3000", q("87654321"), ""}},
         {QStringLiteral("04005:")}},
        {"CarePlanFeeOfARecipientWithoutRow", 202407, 202404,
         [](R& r) {
             // The plan row alone is enough for a record. The insurer's number stays empty like
             // the recipient's other items but, unlike for the slip without a recipient row, is
             // not among the findings.
             r.claimOf(6, {});
             r.numerator(600, 1050);
             r.plan(6, kPlanRow, {QStringLiteral("43,1111,1000,1,1000")});
         },
         planOf(6),
         {{q("8124"), q("1370000001"), q("1"), q("202404"), "", "1050", "", "", "", "", "", "", "", "", q("20240110"), q("99"), q("431111"),
           "1000", "1", "1000", "1000", "10500", q("87654321"), ""}},
         {QStringLiteral("05001:被保険者番号"), QStringLiteral("05001:生年月日"), QStringLiteral("05001:性別"),
          QStringLiteral("05001:要介護認定区分コード"), QStringLiteral("05001:認定有効期間開始"), QStringLiteral("05001:認定有効期間終了")}},
        {"CarePlanFeeOfATransitionalLevel", 202407, 202404,
         [](R& r) {
             // Level 2 is written as 11 and reported as 08017; the rest of the record is the same
             // as for level 3.
             r.claimOf(6, QString(kRecipient).replace(QStringLiteral("要介護状態区分コード=3"), QStringLiteral("要介護状態区分コード=2")));
             r.numerator(600, 1050);
             r.plan(6, kPlanRow, {QStringLiteral("43,1111,1000,1,1000")});
         },
         planOf(6),
         {{q("8124"), q("1370000001"), q("1"), q("202404"), q("131016"), "1050", q("0000012345"), "", "", q("19400506"), q("1"), q("11"),
           q("20240101"), q("20251231"), q("20240110"), q("99"), q("431111"), "1000", "1", "1000", "1000", "10500", q("87654321"), ""}},
         {QStringLiteral("08017:")}},
        {"EarlierCarePlanFeeBeforeApril2006", 200604, 200603,
         [](R& r) {
             r.claimOf(6, kRecipient);
             // The older writer takes the service code from the plan row itself, so no plan lines
             // are passed. No numerator is set either, and the unit price is written as 1000.
             r.plan(6, kPlanRow + QStringLiteral("|サービスコード='43'"));
         },
         planOf(6, true),
         {{q("8121"), q("1370000001"), q("1"), q("200603"), q("131016"), "1000", q("0000012345"), "", "", q("19400506"), q("1"), q("21"),
           q("20240101"), q("20251231"), q("20240110"), q("43"), "1000", "10500"}},
         {QStringLiteral("04004:")}},
        {"EarlierCarePlanFeeOfAnAssistedRecipient", 200806, 200804,
         [](R& r) {
             // The key is changed first, then the fixture is reset and only then are rows stored,
             // the same order in which a test prepares a case.
             r.key.HiHokensyaNo = QStringLiteral("H000012345");
             r.reset();
             r.claimOf(6, kRecipient);
             // 請求金額 occurs twice, as 10500 in kPlanRow and as 10000 here, and the record shows
             // that the later one holds, so an override has to go at the end. 公費負担者番号 -1 counts as
             // no number: its item stays empty and is reported, while the 公費受給者番号 is still
             // written.
             r.plan(6, kPlanRow + QStringLiteral("|サービスコード='43'|公費負担者番号='-1'|公費受給者番号='1234567'|請求金額=10000"));
         },
         planOf(6, true),
         {{q("8122"), q("1370000001"), q("1"), q("200804"), q("131016"), "1000", q("H000012345"), "", q("1234567"), q("19400506"), q("1"),
           q("21"), q("20240101"), q("20251231"), q("20240110"), q("43"), "1000", "10000", q("87654321"), ""}},
         {QStringLiteral("05001:公費負担者番号")}},
    };
}

} // namespace claimfiletest
