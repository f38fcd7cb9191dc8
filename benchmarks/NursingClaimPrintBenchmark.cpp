// A nursing station's month of printed claims: the claim forms of 1,000 statements of
// April 2020 over twenty insurers of the three kinds, each form written into its template
// and rendered to PDF, then each statement written with the 2020 writer (its calendar of
// twelve visits and its service lines) and rendered to PDF. Reported: the time of the
// month, the statements printed per second and the time per statement. The goal is the
// month under 2 minutes on the embedded engine.

#include "benchmarks/EngineBenchmarks.h"
#include "benchmarks/NursingStationHost.h"

#include "modules/nursing/claims/StatementRunReads.h"
#include "modules/nursing/claims/ZLRyoyohiMeisaiExcelRep_R02.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyusyo.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyusyoExcelRep.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include "platform/rtl/DateTime.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

// With index % kInsurers choosing the insurer, the 1,000 claims come to 50 for each of the 20
// insurers. The benchmark name spells out 1000, so it has to be changed by hand together with
// kStatements.
constexpr int kStatements = 1000;
constexpr int kInsurers = 20;
constexpr int kVisits = 12;
// The claims share this one recipient. storeMasters inserts the same ten-digit text as the master
// key, zeros included, and fill puts it into each claim's key.
const QString kRecipient = QStringLiteral("0000000001");

QString templateFolder()
{
    return QStringLiteral(TESSIVANE_SOURCE_TREE) + QStringLiteral("/resources/templates/訪問看護");
}

// Runs once, before the printing starts. The codes tie the rows together: service organisation 71
// points to resource 4910 and office 7, fill names the same office 7, and its public expense code
// "20" is the row stored here under ID 20.
void storeMasters(testhost::TestHost& host)
{
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 生年月日, 性別) values ('%1', "
                            "'山田', '花子', to_date('1940/05/06', 'YYYY/MM/DD'), '2')")
                 .arg(kRecipient));
    host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, ＴＥＬ, 住所１) values (7, '青空事業所', "
                            "'03-1111-2222', '東京都新宿区')"));
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名) values (4910, '訪問看護')"));
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, ステーション名) "
                            "values (71, 4910, 7, '青空訪問看護ステーション')"));
    host.run(QStringLiteral("insert into BASIC.M医療公費 (公費負担医療等ID, 適用開始日, 公費負担医療等名称, 公費負担率, 優先順位, "
                            "法別番号, 公費略称, 療養費請求先区分) values (20, to_date('2000/01/01', 'YYYY/MM/DD'), '難病', 10, 1, "
                            "54, '難病', '1')"));
    for (int insurer = 1; insurer <= kInsurers; ++insurer) {
        // The remainder by three picks the kind of insurer: 1 gives 6130001, 2 gives 130002, 3
        // gives 39130003. fill repeats this formula for the claim's own insurer number, so a
        // change here must be made there too.
        const qint64 number = insurer % 3 == 0 ? 39130000 + insurer : insurer % 3 == 1 ? 6130000 + insurer : 130000 + insurer;
        host.run(QStringLiteral("insert into BASIC.M医療保険者マスタ (保険者ID, 保険者名, 保険者番号, 療養費請求保険者番号, "
                                "療養費請求保険者名) values (%1, '保険者%1', %2, %2, '保険者%1')")
                     .arg(insurer)
                     .arg(number));
    }
}

// The statement of one claim: insurer, public expense, visit days and service lines.
void fill(TZLRyoyohiSeikyuKanri& c, int index)
{
    // Index 0 gives insurer 1, index 19 gives 20 and index 20 starts again at 1, which stays
    // inside the IDs stored by storeMasters.
    const int insurer = index % kInsurers + 1;
    const char* kind = insurer % 3 == 0 ? "4" : insurer % 3 == 1 ? "1" : "2";
    c.ZXOpenKey()->ZXMonthDate()->SetDate(rtl::encodeDate(2020, 5, 1));
    c.ZXOpenKey()->ZXRiyosyaID()->SetText(kRecipient);
    c.TaisyoNentuki->SetDate(rtl::encodeDate(2020, 4, 1));
    c.JigyosyoID->SetNumber(7);
    c.StationCd->SetText(QStringLiteral("123456"));
    c.Todofuken->SetText(QStringLiteral("13"));
    c.HokensyaID->SetNumber(insurer);
    const qint64 number = insurer % 3 == 0 ? 39130000 + insurer : insurer % 3 == 1 ? 6130000 + insurer : 130000 + insurer;
    // Padded to eight digits, so 6130001 becomes "06130001" and 130002 becomes "00130002", while
    // 39130003 already fills the width.
    c.HokensyaNo->SetText(QString::number(number).rightJustified(8, QLatin1Char('0')));
    c.HokenSyurui1->SetText(QString::fromLatin1(kind));
    // One claim in four carries a public expense, and the same test on index below sets its code
    // and its totals, so the three places must agree. Because 4 divides 20, these claims fall on
    // insurers 1, 5, 9, 13 and 17, which still cover all three kinds.
    c.HokenSyurui2->SetText(index % 4 == 0 ? QStringLiteral("2") : QStringLiteral("1"));
    c.HonninKazokuKbn->SetText(QStringLiteral("1"));
    c.KyufuWariaiKbn->SetNumber(3);
    if (index % 4 == 0)
        c.KohiFutanCD1->SetText(QStringLiteral("20"));
    c.Syusyobyo1->SetText(QStringLiteral("肺炎"));
    c.HomonDate->FrDate()->SetDate(rtl::encodeDate(2020, 1, 1));
    c.HomonDateSetKbn->SetText(QStringLiteral("2"));
    // Visits fall on every second day from 1 April: visit 0 is the 1st and visit 11 the 23rd. With
    // more than 15 visits the day would pass the end of April.
    for (int visit = 0; visit < kVisits; ++visit)
        c.HoumonDateOf(rtl::encodeDate(2020, 4, 1 + visit * 2))->HoumonKbnList->SetStrings({QStringLiteral("1")});
    // Unit price and number of days per line: 5550 x 12 = 66600, 4500 x 4 = 18000, 3000 x 11 =
    // 33000 and 7440 x 1 = 7440, together 125040.
    const struct {
        const char* code;
        int tanka, nissu;
    } lines[] = {{"991010", 5550, kVisits}, {"991080", 4500, 4}, {"991310", 3000, 11}, {"991300", 7440, 1}};
    qint64 total = 0;
    for (const auto& l : lines) {
        auto& line = *zx::zx_cast<TZLRyoyohiMeisai>(c.RyoyohiMeisaiList->ZXAdd());
        // The six-digit code is split after its second digit, so "991010" becomes "99" and "1010".
        line.ServiceSyuruiCD->SetText(QString::fromLatin1(l.code).left(2));
        line.ServiceKomokuCD->SetText(QString::fromLatin1(l.code).mid(2));
        line.Tanka->SetNumber(l.tanka);
        line.Nissu->SetNumber(l.nissu);
        line.Kingaku->SetNumber(qint64(l.tanka) * l.nissu);
        line.KohiFutanKingaku1->SetNumber(0);
        line.KohiFutanKingaku2->SetNumber(0);
        // Summed from the same products as the line amounts, so the claim's totals agree with its
        // lines.
        total += qint64(l.tanka) * l.nissu;
    }
    c.JituNissu_Hoken->SetNumber(kVisits);
    c.GokeiHokenSeikyuKingaku->SetNumber(total);
    // Multiplied before it is divided, since 3 / 10 alone would be 0 in integers: 125040 * 3 / 10
    // = 37512.
    c.GokeiHokenFutanKingaku->SetNumber(total * 3 / 10);
    if (index % 4 == 0) {
        c.JituNissu_Kohi1->SetNumber(kVisits);
        c.GokeiKohiSeikyuKingaku1->SetNumber(total);
        c.Gokei_Kohi1FutanKingaku->SetNumber(0);
    }
}

// Builds the claims once, then lets statementsOf run a body that first prints the claim forms and
// then the statements. The counters are worked out after it from the totals the body has gathered.
void printMonth(benchmark::State& state, db::EngineKind engine)
{
    benchsupport::NursingStationHost station(engine);
    if (!station.available()) {
        state.SkipWithError("engine not available");
        return;
    }
    testhost::TestHost& host = station.host;
    // The context borrows the station's menu. The pointer is cleared at the end because the menu,
    // declared after the host in NursingStationHost, is destroyed before it.
    host.context().clMenu = &station.menu;
    storeMasters(host);

    TZXList claims(nullptr, TZXDataClass::Of<TZLRyoyohiSeikyuKanri>());
    for (int index = 0; index < kStatements; ++index)
        fill(*zx::zx_cast<TZLRyoyohiSeikyuKanri>(claims.ZXAdd()), index);
    const QTemporaryDir work;
    // Both counts keep growing over repeated runs of the body, which is why they are divided by
    // the iterations afterwards.
    int printed = 0;
    int forms = 0;
    const double statements = benchsupport::statementsOf(state, host.database(), [&] {
        TZLRyoyohiSeikyusyo set;
        set.ZXOpenKey()->ZXMonthDate()->SetDate(rtl::encodeDate(2020, 5, 1));
        // Groups the claims into forms. The loop below takes its length from the resulting list,
        // so this call has to come first.
        set.MakeSeikyusyo(claims);
        for (int index = 0; index < set.RyoyohiSeikyusyoYoshikiList->Count(); ++index) {
            TZLRyoyohiSeikyusyoYoshiki& form = *set.Yoshiki(index);
            form.ZXOpenKey()->ZXMonthDate()->SetDate(rtl::encodeDate(2020, 5, 1));
            TZLRyoyohiSeikyusyoExcelRep rep;
            rep.Quiet = true;
            rep.TodofukenNum->SetNumber(13);
            rep.SeikyuDate->SetDate(rtl::encodeDate(2020, 5, 10));
            const int kind = int(form.YoshikiNo->Number());
            // The template depends on the form's own number as well as on prefecture 13 and month
            // 202004, so it is looked up anew for each form.
            rep.TemplateOpen(QDir(templateFolder()).filePath(TZLRyoyohiSeikyusyoExcelRep::TemplateName(kind, 13, 202004)),
                             work.path(), &form);
            if (!rep.ExcelSaveAsPdf(QDir(work.path()).filePath(QStringLiteral("form%1.pdf").arg(index))))
                throw std::runtime_error("a claim form was not rendered");
            ++forms;
        }
        // The statements of the month share what each of them reads the same.
        nursingclaims::StatementRunReads reads;
        for (int index = 0; index < claims.Count(); ++index) {
            TZLRyoyohiMeisaiExcelRep_R02 rep;
            // The writer receives a pointer, so reads is declared outside the loop to outlive each
            // writer, and inside the body so that a repeated run starts with a fresh one.
            rep.SetRunReads(&reads);
            rep.Quiet = true;
            rep.PrintKbn->SetText(QStringLiteral("1"));
            rep.TemplateOpen(QDir(templateFolder()).filePath(TZLRyoyohiSeikyuKanri::GetMeisaisyoTemplate(202004)),
                             work.path(), claims.Items(index));
            // The file names repeat after 50 statements: 0, 50 and 100 all write statement0.pdf.
            // At most 50 statement files therefore stand in the work folder.
            if (!rep.ExcelSaveAsPdf(QDir(work.path()).filePath(QStringLiteral("statement%1.pdf").arg(index % 50))))
                throw std::runtime_error("a statement was not rendered");
            ++printed;
        }
    });
    host.context().clMenu = nullptr;
    state.counters["forms"] = benchmark::Counter(double(forms) / double(state.iterations()));
    state.counters["statements"] = benchmark::Counter(double(printed) / double(state.iterations()));
    // The database statements are those of the whole body, claim forms included, spread over the
    // printed statements. The divisor falls back to 1 when nothing was printed, which avoids a
    // division by zero.
    state.counters["queries_per_statement"] = benchmark::Counter(statements / double(printed > 0 ? printed : 1));
    // The rate flag divides the count by the elapsed seconds and the invert flag turns that over:
    // 1000 statements in 60 seconds show as 0.06.
    state.counters["seconds_per_statement"] =
        benchmark::Counter(double(printed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runRegistered(argc, argv, [] {
        benchsupport::registerOnEngines("NursingClaimPrint1000", printMonth, benchmark::kSecond, 1);
    });
}
