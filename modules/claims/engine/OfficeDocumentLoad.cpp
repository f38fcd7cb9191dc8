/*
 * Reads an office's stored claim documents back into the records that show them: the invoice, its
 * annex, the two kinds of benefit-management slip and the care-plan support statement. An entry
 * point runs its steps inside runLoader, so a step that stops ends the load with false and leaves
 * in the record what was filled before. The office step comes first in each document and takes its
 * row from readOffice. The queries belong to the caller and are closed and refilled step after
 * step. Where rows need look-ups of their own, a second query does them while the first stays open
 * on the rows, so the two must be different objects.
 */
#include "modules/claims/engine/OfficeDocumentLoad.h"

#include <QWidget>  // the application window that the routine object hands out
#include "framework/core/ZXRoutine.h"
#include "modules/claims/engine/ClaimSteps.h"
#include "modules/claims/engine/KyufuKanriWriter.h"
#include "modules/claims/engine/StoredColumns.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessagePump.h"
#include "platform/zxcommon/ZXcommon.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

using namespace claims::stored;
using claims::ClaimStepStopped;
using claims::claimStep;

namespace {

// Serves both as the table name from which the ordinary or short-stay table is chosen and as the
// step name given to claimStep.
const QString kOfficeTable = QStringLiteral("事業所情報");

// The western year and month are cut from the digits of the month number, while gengo and waYear
// come from the era conversion.
struct MonthTexts {
    QString gengo;
    QString waYear;
    QString year;
    QString month;
};

// The conversion needs a full date, so the first of the month is passed: 200504 gives year "2005"
// and month "04", and 20050401 goes to fIntToWareki. The era is therefore that of the month's
// first day. The month, day and letter it also returns are dropped, so the month text keeps its
// leading zero.
MonthTexts monthTexts(int serviceYM)
{
    MonthTexts texts;
    const QString ym = QString::number(serviceYM);
    texts.year = ym.left(4);
    texts.month = ym.right(2);
    QString month;
    QString day;
    QString letter;
    zxcommon::fIntToWareki(serviceYM * 100 + 1, texts.gengo, texts.waYear, month, day, letter);
    return texts;
}

// Splits yyyymm by division: 200504 / 100 is 2005 and 200504 % 100 is 4, giving 1 April 2005. The
// month part has to be 1 to 12 for a date to exist.
rtl::TDateTime firstDayOf(int serviceYM)
{
    return rtl::encodeDate(serviceYM / 100, serviceYM % 100, 1);
}

// One office row of the claim month.
struct OfficeRow {
    // Tells a missing row from a row with empty columns. The callers that test it leave their
    // fields alone when it is false, whereas the slip's item look-up takes the empty texts as they
    // are.
    bool found = false;
    QString number;
    QString name;
    QString postalCode;
    QString address1;
    QString address2;
    QString telephone;
    // Kept as text like the other columns; of the documents here, the care-plan support statement
    // is the one that takes it over.
    QString tanka;
};

// The office block: the office's row of the month, from the short-stay twin with the flag.
OfficeRow readOffice(db::Query& query, int jigyosyoCD, int snen, int serviceYM, bool shortStay)
{
    // Pending window events are handled before the read, so event handlers can run at this point,
    // in the middle of a load.
    ui::Application::processMessages();
    OfficeRow row;
    // Whatever result the query still had open is lost here. A caller that is walking through rows
    // must hand in its other query, as the slip's item look-up does.
    query.close();
    query.setSql(QStringLiteral("select 事業所番号, 事業所名称, 郵便番号, 住所１, 住所２, 連絡先, 点数単価 from ")
                 + claims::receiptTable(kOfficeTable, shortStay)
                 + QStringLiteral(" where 請求年月 = :snen and サービス提供年月 = :ServiceYM and 事業所ＣＤ = :JigyosyoCD"));
    query.parameter(QStringLiteral("snen")).setInteger(snen);
    query.parameter(QStringLiteral("ServiceYM")).setInteger(serviceYM);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.open();
    // One row is expected for the three keys; the statement has no order, and the first row is the
    // one taken.
    if (!query.eof()) {
        row.found = true;
        row.number = text(query, u"事業所番号");
        row.name = text(query, u"事業所名称");
        row.postalCode = text(query, u"郵便番号");
        row.address1 = text(query, u"住所１");
        row.address2 = text(query, u"住所２");
        row.telephone = text(query, u"連絡先");
        row.tanka = text(query, u"点数単価");
    }
    query.close();
    return row;
}

// Turns the exception of a stopped step into the bool answer of the entry points. Only
// ClaimStepStopped is caught, so any other exception passes through to the caller. Steps placed
// after the stopped one in the same work do not run.
template <class Work>
bool runLoader(Work&& work)
{
    try {
        work();
        return true;
    } catch (const ClaimStepStopped&) {
        return false;
    }
}

// The twelve values of an invoice cost row, in the row's order.
constexpr std::array<const char16_t*, 12> kInvoiceColumns = {
    u"サービス件数", u"サービス点数", u"サービス合計", u"サービス保険請求額", u"サービス公費請求額", u"サービス利用者負担",
    u"食費件数", u"食費延べ日数", u"食費金額", u"食費標準負担額", u"食費公費請求額", u"食費保険請求額"};
// Position of サービス公費請求額 in kInvoiceColumns. It has to move along with that list and with valuesOf,
// since all three are tied together by position alone.
constexpr std::size_t kKohiSeikyu = 4;
// Positions of the six 食費 columns, the second half of the row.
constexpr std::array<std::size_t, 6> kMeals = {6, 7, 8, 9, 10, 11};

// Gives pointers to the row's fields in exactly the order of kInvoiceColumns, so that index 4
// means the same value in both. A field put in a different place here would receive another
// column's text without any error. The pointers are good as long as the row itself exists and does
// not move.
std::array<QString*, 12> valuesOf(THknRepKaigoKyuhuhiHiyoMeisai& row)
{
    return {&row.ServiceKensu, &row.ServiceTensu, &row.ServiceGokei, &row.ServiceHokenSeikyu,
            &row.ServiceKohiSeikyu, &row.ServiceRiyosyaFutan, &row.SyokuhiKensu, &row.SyokuhiNobeNissu,
            &row.SyokuhiKingaku, &row.SyokuhiHyojunFutan, &row.SyokuhiKohiSeikyu, &row.SyokuhiHokenSeikyu};
}

// The cost row of a public expense's law number; -1 for a law the invoice has no row for.
int publicRowOf(int hobetu)
{
    // The position in this list decides the invoice row: law 10 is at index 0 and goes to row 5,
    // law 21 at index 2 to row 7, law 54 at index 15 to row 20. Reordering or inserting entries
    // moves the amounts to other rows. Law 12 is absent because the caller gives it rows 3 and 4
    // itself.
    static constexpr std::array<int, 16> kLaws = {10, 11, 21, 15, 19, 51, 56, 57, 81, 86, 87, 88, 66, 58, 25, 54};
    for (std::size_t i = 0; i < kLaws.size(); ++i)
        if (kLaws[i] == hobetu)
            return 5 + static_cast<int>(i);
    // The caller skips such a stored row altogether, so its amounts do not enter the public total
    // either.
    return -1;
}

// For laws 10, 11 and 21 the 食費 columns are neither shown nor added to the public total. Law 12
// does not come through here; there the claim division decides.
bool carriesMeals(int hobetu)
{
    return hobetu != 10 && hobetu != 11 && hobetu != 21;
}

} // namespace

// Fills the invoice's cost rows by fixed index: 0 and 1 for insurance, 2 for their sum, 3 and 4
// for law 12, from 5 on for the other laws, and the last row for the public sum. An empty
// serviceSyurui reads the invoice of the whole office, a given one the invoice of that service
// type. The short-stay flag affects just the office block; the cost rows come from the same tables
// either way.
bool fLoadSeikyusyo(db::Query& query, int jigyosyoCD, int snen, int serviceYM, int tankiFlag,
                    THknRepKaigoKyuhuhiSeikyu& invoice, const QString& serviceSyurui)
{
    // The month texts are set outside the steps, so the invoice carries them even when the
    // database fails.
    const MonthTexts texts = monthTexts(serviceYM);
    invoice.Gengo = texts.gengo;
    invoice.WaYear = texts.waYear;
    invoice.Year = texts.year;
    invoice.Month = texts.month;
    return runLoader([&] {
        claimStep(kOfficeTable, [&] {
            const OfficeRow office = readOffice(query, jigyosyoCD, snen, serviceYM, tankiFlag != 0);
            // Returning here leaves the office step only; the cost rows are still read, and the
            // office fields keep what they held.
            if (!office.found)
                return;
            THknRepJigyosya& part = invoice.Jigyosya;
            part.JigyosyoNo = part.JigyosyoNoPrint = office.number;
            part.Name = office.name;
            part.PostalCode = office.postalCode;
            part.Address1 = office.address1;
            part.Address2 = office.address2;
            part.Telephone = office.telephone;
        });
        claimStep(QStringLiteral("介護給付費請求書情報"), [&] {
            // Decides three things that must agree: the table, the extra condition in the
            // statement and the binding of :SyuruiCD.
            const bool byType = !serviceSyurui.isEmpty();
            query.close();
            query.setSql(QStringLiteral("select * from RECEIPT.")
                         + (byType ? QStringLiteral("介護給付費請求書サ種") : QStringLiteral("介護給付費請求書情報"))
                         + QStringLiteral(" where 請求年月 = :snen and サービス提供年月 = :ServiceYM"
                                          " and 事業所ＣＤ = :JigyosyoCD")
                         + (byType ? QStringLiteral(" and サービス種類コード = :SyuruiCD") : QString())
                         + QStringLiteral(" order by \"保険・公費等区分\", 請求情報区分"));
            query.parameter(QStringLiteral("snen")).setInteger(snen);
            query.parameter(QStringLiteral("ServiceYM")).setInteger(serviceYM);
            query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
            // The parameter exists in the statement only for the service-type table, so it is
            // bound under the same condition that put it there.
            if (byType)
                query.parameter(QStringLiteral("SyuruiCD")).setText(serviceSyurui);
            query.open();
            // The sums are built from the same columns that are shown and are written after the
            // loop. With no stored rows the total fields become "0", while the single cost rows
            // stay as they were.
            std::array<qint64, 12> insuranceSums{};
            std::array<qint64, 12> publicSums{};
            for (; !query.eof(); query.next()) {
                const int payerKind = static_cast<int>(integer(query, u"保険・公費等区分"));
                const int seikyuKbn = static_cast<int>(integer(query, u"請求情報区分"));
                const int hobetu = static_cast<int>(integer(query, u"法別番号"));
                std::array<qint64, 12> values{};
                for (std::size_t i = 0; i < values.size(); ++i)
                    values[i] = integer(query, kInvoiceColumns[i]);
                // Copies the chosen columns as text, just as they are read; the integers in values
                // serve the sums alone. Columns that are not listed keep the field's former
                // content.
                auto copy = [&](int rowIndex, std::initializer_list<std::size_t> columns) {
                    auto fields = valuesOf(invoice.Hiyo[static_cast<std::size_t>(rowIndex)]);
                    for (std::size_t column : columns)
                        *fields[column] = text(query, kInvoiceColumns[column]);
                };
                // Insurance rows. Division 1 fills row 0 with all twelve values; division 2 fills
                // row 1 with the first four, the 件数, 点数, 合計 and 保険請求額 of the service. The sums
                // take the same columns, so a division 1 claim of 9000 and a division 2 claim of
                // 500 give 9500 in row 2. Another division under payer kind 1 falls through to the
                // next test and is skipped.
                if (payerKind == 1 && (seikyuKbn == 1 || seikyuKbn == 2)) {
                    if (seikyuKbn == 1) {
                        copy(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
                        for (std::size_t i = 0; i < 12; ++i)
                            insuranceSums[i] += values[i];
                    } else {
                        copy(1, {0, 1, 2, 3});
                        for (std::size_t i = 0; i < 4; ++i)
                            insuranceSums[i] += values[i];
                    }
                    continue;
                }
                if (payerKind != 2)
                    continue;
                int rowIndex = -1;
                bool meals = false;
                // Law 12 is the one public expense split by division: division 1 goes to row 3
                // with meals, division 2 to row 4 without. Any other division of law 12 keeps
                // index -1 and is skipped. The remaining laws are placed by law number alone.
                if (hobetu == 12 && (seikyuKbn == 1 || seikyuKbn == 2)) {
                    rowIndex = seikyuKbn == 1 ? 3 : 4;
                    meals = seikyuKbn == 1;
                } else if (hobetu != 12) {
                    rowIndex = publicRowOf(hobetu);
                    meals = carriesMeals(hobetu);
                }
                if (rowIndex < 0)
                    continue;
                // A public row shows 件数, 点数, 合計 and its own claim amount, leaving out the
                // insurance claim and the user's share. Of these four only the claim amount is
                // summed for the public total.
                copy(rowIndex, {0, 1, 2, kKohiSeikyu});
                publicSums[kKohiSeikyu] += values[kKohiSeikyu];
                if (meals) {
                    for (std::size_t column : kMeals) {
                        copy(rowIndex, {column});
                        publicSums[column] += values[column];
                    }
                }
            }
            query.close();
            auto insuranceTotal = valuesOf(invoice.Hiyo[2]);
            for (std::size_t i = 0; i < 12; ++i)
                *insuranceTotal[i] = QString::number(insuranceSums[i]);
            // In the public total row just the claim amount and the six meal columns are written;
            // its other service fields stay as they were.
            auto publicTotal = valuesOf(invoice.Hiyo[THknRepKaigoKyuhuhiSeikyu::HiyoRowCount - 1]);
            *publicTotal[kKohiSeikyu] = QString::number(publicSums[kKohiSeikyu]);
            for (std::size_t column : kMeals)
                *publicTotal[column] = QString::number(publicSums[column]);
        });
    });
}

namespace {

// The qualifying conditions a service type's annex line shows, each from its column.
struct TAnnexColumn {
    // A pointer to member, so that one loop in annexLine can fill different fields of the record
    // from a table entry instead of needing code for each service type.
    QString THknRepGaitoTaisei::*field;
    const char16_t* column;
};

// One entry says what a service type's line shows. Adding a type whose conditions do not depend on
// the facility kind takes only a new entry in kAnnexTypes; conditions that do depend on it are
// coded in annexLine.
struct TAnnexType {
    int type;
    // UTF-8 text, which annexLine decodes with fromUtf8; the source has to stay in that encoding
    // for the names to come out right.
    const char* name;
    bool facilityKind;   // the line shows the facility kind
    bool staffing;       // the line shows the staffing kind
    std::vector<TAnnexColumn> columns;
};

using G = THknRepGaitoTaisei;
const TAnnexColumn kTiiki{&G::TokubetuTiiki, u"特別地域加算有無"};
const TAnnexColumn kKunren{&G::KinoKunren, u"機能訓練体制有無"};
const TAnnexColumn kSyokuji{&G::SyokujiTeikyo, u"食事提供体制有無"};
const TAnnexColumn kNyuyoku{&G::Nyuyoku, u"入浴介助加算有無"};
const TAnnexColumn kTokuNyuyoku{&G::TokubetuNyuyoku, u"特別入浴介助加算有無"};
const TAnnexColumn kSogei{&G::Sogei, u"送迎体制"};
// Types 23 and 53 also fill YakanKinmu, but from 看護職員勤務条件基準 and for certain facility kinds, so
// this entry is not in their lists.
const TAnnexColumn kYakan{&G::YakanKinmu, u"夜間勤務条件"};
const TAnnexColumn kRehabiri{&G::Rehabiri, u"リハビリ体制有無"};
const TAnnexColumn kTiho{&G::TihoSenmon, u"痴呆専門棟有無"};
const TAnnexColumn kKanri{&G::SyokujiKanri, u"食事管理状況"};

// The service types of the annex; the short stay in other facilities (23) and the
// medical care facility (53) add conditions by facility kind.
const TAnnexType kAnnexTypes[] = {
    {11, "訪問介護", false, false, {kTiiki}},
    {12, "訪問入浴介護", false, false, {kTiiki}},
    {17, "福祉用具貸与", false, false, {kTiiki}},
    {43, "居宅介護支援", false, false, {kTiiki}},
    {13, "訪問看護", true, false,
     {kTiiki, {&G::KinkyuHomonKango, u"緊急訪問看護加算有無"}, {&G::TokubetuKanri, u"特別管理体制"}}},
    {15, "通所介護", true, false, {kKunren, kSyokuji, kNyuyoku, kTokuNyuyoku, kSogei}},
    {16, "通所ﾘﾊﾋﾞﾘﾃｰｼｮﾝ", true, false, {kSyokuji, kNyuyoku, kTokuNyuyoku, kSogei}},
    {21, "短期入所生活介護", true, true, {kKunren, kYakan, kSogei}},
    {22, "短期入所療養介護(介護老人保健施設)", true, true, {kRehabiri, kTiho, kSogei}},
    {23, "短期入所療養介護(介護老人保健施設以外)", true, false, {kSogei}},
    {33, "特定施設入所者生活介護", true, false, {kKunren}},
    {51, "介護老人福祉施設", true, true,
     {kKunren, {&G::JokinIsi, u"常勤専従医師配置有無"}, {&G::Seisinka, u"精神科医師定診有無"}, kYakan, kKanri}},
    {52, "介護老人保健施設", false, true, {kRehabiri, kTiho, kKanri}},
    {53, "介護療養型医療施設", true, true, {kKanri}},
};

// The annex line of a service type from the stored row; nullptr for a type the annex has no
// line for.
std::unique_ptr<THknRepTeikyoServiceBetuMeisai> annexLine(const db::Query& q)
{
    const QString code = text(q, u"サービス種類コード");
    // A code that is not a number becomes 0, which no entry has, so such a row gives no line. The
    // line itself keeps the code as stored text.
    const int type = code.toInt();
    const auto* kind = std::find_if(std::begin(kAnnexTypes), std::end(kAnnexTypes),
                                    [type](const TAnnexType& entry) { return entry.type == type; });
    if (kind == std::end(kAnnexTypes))
        return nullptr;
    auto line = std::make_unique<THknRepTeikyoServiceBetuMeisai>();
    line->ServiceSyurui = code;
    line->ServiceName = QString::fromUtf8(kind->name);
    THknRepGaitoTaisei& g = line->GaitoTaisei;
    const QString sisetu = text(q, u"施設等区分");
    auto col = [&](const char16_t* name) { return text(q, name); };
    if (kind->facilityKind)
        line->SisetuKbn = sisetu;
    if (kind->staffing)
        line->JininHaiti = col(u"人員配置区分");
    for (const TAnnexColumn& column : kind->columns)
        g.*column.field = col(column.column);
    // An empty or non-numeric facility kind counts as 0. That matches none of the kinds tested for
    // equality below, but it does pass the "not 4" test of type 23, so the staffing kind is still
    // shown there.
    const int facility = sisetu.toInt();
    // For type 23, facility 1 shows staffing, KijunFusoku from 基準省令附則, IsiHaiti and YakanKinmu.
    // Facility 2 shows staffing and KijunFusoku, this time from 平成１０年省令. Facility 5 shows staffing
    // and YakanKinmu. Facility 4 adds nothing to the facility kind and 送迎体制 that the table entry
    // already gives.
    if (type == 23) {
        if (facility != 4)
            line->JininHaiti = col(u"人員配置区分");
        if (facility == 1) {
            g.KijunFusoku = col(u"基準省令附則");
            g.IsiHaiti = col(u"医師配置");
        }
        if (facility == 2)
            g.KijunFusoku = col(u"平成１０年省令");
        if (facility == 1 || facility == 5)
            g.YakanKinmu = col(u"看護職員勤務条件基準");
    } else if (type == 53) {
        // For type 53, facility 1 gets all three extra conditions, facility 2 only KijunFusoku and
        // facility 4 only YakanKinmu. The staffing kind is shown for every facility here, through
        // the table entry.
        if (facility == 1 || facility == 2)
            g.KijunFusoku = col(u"基準省令附則");
        if (facility == 1 || facility == 4)
            g.YakanKinmu = col(u"看護職員勤務条件基準");
        if (facility == 1)
            g.IsiHaiti = col(u"医師配置");
    }
    return line;
}

} // namespace

// Appends a line for each stored row whose service type is in kAnnexTypes, in the order of the
// type codes. The list is not emptied first and the two division fields are filled only while
// empty, so the caller should pass a fresh annex; loading twice into one record would double the
// lines.
bool fLoadSeikyusyoBessi(db::Query& query, int jigyosyoCD, int snen, int serviceYM,
                         THknRepKaigoKyuhuhiSeikyuBessi& annex)
{
    const MonthTexts texts = monthTexts(serviceYM);
    annex.ServiceYM = QString::number(serviceYM);
    annex.Gengo = texts.gengo;
    annex.WaYear = texts.waYear;
    annex.Year = texts.year;
    annex.Month = texts.month;
    return runLoader([&] {
        claimStep(kOfficeTable, [&] {
            // Set before the read, so the number is "0" both when the office has no row for the
            // month and when the read fails.
            annex.JigyosyoNo = QStringLiteral("0");
            // The annex has no short-stay flag and takes its office number from the ordinary
            // table.
            const OfficeRow office = readOffice(query, jigyosyoCD, snen, serviceYM, false);
            if (office.found)
                annex.JigyosyoNo = office.number;
        });
        claimStep(QStringLiteral("介護給付費請求書別紙"), [&] {
            ui::MessagePump screen;
            query.close();
            query.setSql(QStringLiteral("select * from RECEIPT.介護給付費請求書別紙 where 請求年月 = :snen"
                                        " and サービス提供年月 = :ServiceYM and 事業所ＣＤ = :JigyosyoCD"
                                        " order by サービス種類コード"));
            query.parameter(QStringLiteral("snen")).setInteger(snen);
            query.parameter(QStringLiteral("ServiceYM")).setInteger(serviceYM);
            query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
            query.open();
            for (; !query.eof(); query.next()) {
                screen.pump();
                // The first row with a value decides the two divisions. They are read before the
                // line is built, so a row whose service type gets no line can still supply them.
                if (annex.JigyosyoKbn.isEmpty())
                    annex.JigyosyoKbn = text(query, u"事業所区分コード");
                if (annex.TiikiKbn.isEmpty())
                    annex.TiikiKbn = text(query, u"地域区分");
                if (auto line = annexLine(query))
                    annex.Lines.push_back(std::move(line));
            }
            query.close();
        });
    });
}

namespace {

// What the two slip loaders share; the short-stay slip differs in its tables, kind and
// columns as its members say.
class SlipLoader {
public:
    // Keeps references to the insurance selection and both queries, so the loader must not outlive
    // them. The two flags are independent: shortStay chooses the office and recipient tables,
    // shortStaySlip the way the slip rows are read. A short-stay slip can thus be loaded from the
    // ordinary tables.
    SlipLoader(const THokenInfo& hoken, db::Query& query, db::Query& query2, const QString& riyosyaID, int jigyosyoCD,
               int snen, int serviceYM, int yosikiCD, int kind, bool shortStay, bool shortStaySlip)
        : m_hoken(hoken), m_q(query), m_q2(query2), m_riyosyaKey(zxcommon::fChrKeyGet(riyosyaID, 15)),
          m_jigyosyoCD(jigyosyoCD), m_snen(snen), m_serviceYM(serviceYM), m_yosikiCD(yosikiCD), m_kind(kind),
          m_shortStay(shortStay), m_shortStaySlip(shortStaySlip), m_firstDay(firstDayOf(serviceYM)),
          m_lastDay(zxcommon::fGetLastDate(m_firstDay))
    {
    }

    // Runs the steps in order; a stop in the header or recipient step means the rows are not read.
    // Rep and Item are the slip's own row types, and rep.Items is added to, not emptied, so the
    // slip should come in fresh.
    template <class Rep, class Item>
    bool load(TKyufuHeader& header, Rep& rep)
    {
        return runLoader([&] {
            readHeader(header);
            readRecipient(header);
            readRows<Rep, Item>(header, rep);
        });
    }

private:
    void readHeader(TKyufuHeader& header);
    void readRecipient(TKyufuHeader& header);
    template <class Rep, class Item>
    void readRows(TKyufuHeader& header, Rep& rep);
    void readItem(THKyufuItem& item);
    int officeIndex(int kbn) const;

    const THokenInfo& m_hoken;
    db::Query& m_q;
    db::Query& m_q2;
    const QString m_riyosyaKey;
    const int m_jigyosyoCD;
    const int m_snen;
    const int m_serviceYM;
    const int m_yosikiCD;
    const int m_kind;
    const bool m_shortStay;      // the short-stay system's twin tables
    const bool m_shortStaySlip;  // the short-stay slip's columns and indexes
    // Must stay declared before m_lastDay: members are initialised in the order of declaration,
    // and the last day is computed from this one.
    const rtl::TDateTime m_firstDay;
    const rtl::TDateTime m_lastDay;
    ui::MessagePump m_pump;  // the screens stay alive between the slip's items
};

// The office code is written only together with a found row, so an office without a row for the
// month leaves the code as well as the name and address untouched.
void SlipLoader::readHeader(TKyufuHeader& header)
{
    const MonthTexts texts = monthTexts(m_serviceYM);
    header.Gengo = texts.gengo;
    header.WaYear = texts.waYear;
    header.Year = texts.year;
    header.Month = texts.month;
    claimStep(kOfficeTable, [&] {
        const OfficeRow office = readOffice(m_q, m_jigyosyoCD, m_snen, m_serviceYM, m_shortStay);
        if (!office.found)
            return;
        header.JigyosyoCD = QString::number(m_jigyosyoCD);
        header.JigyosyoNo = office.number;
        header.JigyosyoName = office.name;
        header.PostalCode = office.postalCode;
        header.Address1 = office.address1;
        header.Address2 = office.address2;
        header.Telephone = office.telephone;
    });
}

// Looks the recipient up by the insured number and municipality of the insurance selection. The
// municipality master is joined from the left, so a municipality missing there costs only its
// name, not the whole recipient.
void SlipLoader::readRecipient(TKyufuHeader& header)
{
    claimStep(QStringLiteral("利用者情報"), [&] {
        m_q.close();
        m_q.setSql(QStringLiteral("select A.*, C.市町村名 from ") + claims::receiptTable(QStringLiteral("利用者情報"), m_shortStay)
                   + QStringLiteral(" A left join BASIC.市町村マスタ C on C.市町村ＣＤ = A.市町村ＣＤ"
                                    " where A.請求年月 = :snen and A.サービス提供年月 = :ServiceYM"
                                    " and A.事業所ＣＤ = :JigyosyoCD and A.ＩＤ番号 = :RiyosyaID"
                                    " and A.様式ＣＤ = :YosikiCD and A.被保険者番号 = :HHknsBng"
                                    " and A.市町村ＣＤ = :SichosonCD"));
        m_q.parameter(QStringLiteral("snen")).setInteger(m_snen);
        m_q.parameter(QStringLiteral("ServiceYM")).setInteger(m_serviceYM);
        m_q.parameter(QStringLiteral("JigyosyoCD")).setInteger(m_jigyosyoCD);
        m_q.parameter(QStringLiteral("RiyosyaID")).setText(m_riyosyaKey);
        m_q.parameter(QStringLiteral("YosikiCD")).setInteger(m_yosikiCD);
        m_q.parameter(QStringLiteral("HHknsBng")).setText(m_hoken.HiHokensyaNo);
        m_q.parameter(QStringLiteral("SichosonCD")).setInteger(m_hoken.SichosonCD);
        m_q.open();
        if (!m_q.eof()) {
            header.ServiceMonthText = fGetWarekiDateText(m_firstDay);
            const QString insurer = text(m_q, u"保険者番号");
            // Pads to six digits, "12345" becoming "012345". An empty number is kept empty, since
            // padding would turn it into "000000".
            header.HokensyaNo = insurer.isEmpty() ? QString() : insurer.rightJustified(6, QLatin1Char('0'));
            header.SichosonName = text(m_q, u"市町村名");
            header.HihokenNo = text(m_q, u"被保険者番号");
            header.Name = text(m_q, u"氏名");
            header.Kana = text(m_q, u"フリガナ");
            header.BirthDateText = eraDateOrEmpty(m_q, u"生年月日");
            header.BirthDate = dateOrZero(m_q, u"生年月日");
            header.Sex = text(m_q, u"性別").trimmed().toInt();
            header.YokaigoKbn = static_cast<int>(integer(m_q, u"要介護状態区分コード"));
        }
        m_q.close();
    });
}

// Gives the zero-based choice for the office division. The short-stay slip knows two choices, the
// ordinary slip six, where 9 follows directly after 5. Division 5 is therefore 4 on the ordinary
// slip but 0 on the short-stay one, and an unknown division falls back to 0.
int SlipLoader::officeIndex(int kbn) const
{
    if (m_shortStaySlip)
        return kbn == 2 ? 1 : 0;
    switch (kbn) {
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    case 9: return 5;
    default: return 0;
    }
}

// Uses the second query throughout, because the first is still open on the slip rows. The item's
// service office and service type must be set before the call, as they are the keys of the two
// look-ups.
void SlipLoader::readItem(THKyufuItem& item)
{
    m_pump.pump();
    // The two look-ups of a line are no reason to stop: a failure is shown and the line keeps
    // empty texts for what was not read.
    try {
        claimStep(kOfficeTable, [&] {
            const OfficeRow office = readOffice(m_q2, item.ServiceJigyosyoCD, m_snen, m_serviceYM, m_shortStay);
            item.JigyosyoNo = office.number;
            item.JigyosyoName = office.name;
        });
    } catch (const ClaimStepStopped&) {
    }
    // A separate try, so that a failed office look-up does not keep the service name from being
    // read. This step also passes its own message code to claimStep.
    try {
        claimStep(
            QStringLiteral("介護保険名称"),
            [&] {
                m_q2.close();
                // Takes names valid on any day of the service month: begun by its last day and not
                // ended before its first. If one name ends on 15 April and the next starts on 16
                // April, both match for April, and the descending start date puts the newer one
                // first, which is the one read.
                m_q2.setSql(QStringLiteral("select 内容 from BASIC.介護保険名称マスタ where 項番 = 30"
                                           " and 介護保険用ＣＤ = :SyuruiCD and 適用開始日 <= :LastDay"
                                           " and (適用終了日 >= :FirstDay or 適用終了日 is null)"
                                           " order by 介護保険用ＣＤ, 適用開始日 desc"));
                m_q2.parameter(QStringLiteral("SyuruiCD")).setText(item.ServiceSyurui);
                m_q2.parameter(QStringLiteral("LastDay")).setDateTime(m_lastDay);
                m_q2.parameter(QStringLiteral("FirstDay")).setDateTime(m_firstDay);
                m_q2.open();
                if (!m_q2.eof())
                    item.ServiceSyuruiName = text(m_q2, u"内容");
                m_q2.close();
            },
            QStringLiteral("M3006"));
    } catch (const ClaimStepStopped&) {
    }
}

template <class Rep, class Item>
void SlipLoader::readRows(TKyufuHeader& header, Rep& rep)
{
    claimStep(QStringLiteral("給付管理票情報"), [&] {
        m_q.close();
        // Both kinds of slip lie in this one table, told apart by 種別区分コード, so a wrong kind finds
        // no rows and leaves an empty slip without an error. The recipient ID is compared in its
        // key form.
        m_q.setSql(QStringLiteral("select * from RECEIPT.給付管理票情報 where 提出年月 = :Teisyutu and 対象年月 = :Taisyo"
                                  " and 居宅介護支援事業所CD = :SienJigyoCd and ＩＤ番号 = :ID"
                                  " and 種別区分コード = :SyuBetuKbn and 被保険者番号 = :HHknBng"
                                  " and 市町村ＣＤ = :SichosonCd order by 明細行番号"));
        m_q.parameter(QStringLiteral("Teisyutu")).setInteger(m_snen);
        m_q.parameter(QStringLiteral("Taisyo")).setInteger(m_serviceYM);
        m_q.parameter(QStringLiteral("SienJigyoCd")).setInteger(m_jigyosyoCD);
        m_q.parameter(QStringLiteral("ID")).setText(m_riyosyaKey);
        m_q.parameter(QStringLiteral("SyuBetuKbn")).setInteger(m_kind);
        m_q.parameter(QStringLiteral("HHknBng")).setText(m_hoken.HiHokensyaNo);
        m_q.parameter(QStringLiteral("SichosonCd")).setInteger(m_hoken.SichosonCD);
        m_q.open();
        for (; !m_q.eof(); m_q.next()) {
            const int lineNo = static_cast<int>(integer(m_q, u"明細行番号"));
            const int serviceOffice = static_cast<int>(integer(m_q, u"サービス事業所ＣＤ"));
            if (lineNo != 99 && serviceOffice == -1)
                continue;
            if (header.SikyuGendo.isEmpty())
                header.SikyuGendo = text(m_q, u"支給限度額");
            if (header.GendoStartText.isEmpty())
                header.GendoStartText = text(m_q, u"限度額適用期間開始");
            if (header.GendoEndText.isEmpty())
                header.GendoEndText = text(m_q, u"限度額適用期間終了");
            if (header.GendoStart == 0)
                header.GendoStart = dateOrZero(m_q, u"限度額適用期間開始");
            if (header.GendoEnd == 0)
                header.GendoEnd = dateOrZero(m_q, u"限度額適用期間終了");
            // Unlike the limit, the codes from here on are overwritten by each row that is not
            // skipped, so the last such row decides.
            header.SakuseiKbn = static_cast<int>(integer(m_q, u"作成区分コード"));
            header.KeikakuSakuseiKbn = static_cast<int>(integer(m_q, u"計画作成区分コード"));
            if (!m_shortStaySlip) {
                header.Itaku = text(m_q, u"委託有無") == QLatin1String("2");
                if (header.Itaku) {
                    header.ItakuJigyosyoCD = text(m_q, u"委託先事業所ＣＤ");
                    header.ItakuJigyosyoNo = text(m_q, u"委託先事業所番号").rightJustified(10, QLatin1Char('0'));
                    header.ItakuSenmoninNo = text(m_q, u"委託先支援専門員番号");
                    header.ItakuSyokuinCD = static_cast<int>(integer(m_q, u"委託先職員ＣＤ"));
                } else {
                    // Because every row sets these fields anew, they are reset here; otherwise a
                    // row without 委託 would keep the office and staff of an earlier row that had
                    // it.
                    header.ItakuJigyosyoCD.clear();
                    header.ItakuJigyosyoNo.clear();
                    header.ItakuSenmoninNo.clear();
                    header.ItakuSyokuinCD = -1;
                }
                const QString staff = text(m_q, u"担当職員ＣＤ");
                // The empty text is tested first because toInt would make it 0, and 0 is accepted
                // as a staff code. Empty and negative codes both end as -1, and the specialist
                // number is then left empty, so it never stands without a staff code.
                const int staffCD = staff.isEmpty() ? -1 : staff.toInt();
                header.SyokuinCD = staffCD >= 0 ? staffCD : -1;
                header.SienSenmoninNo = staffCD >= 0 ? text(m_q, u"担当支援専門員番号") : QString();
            }
            if (lineNo == 99) {
                if (rep.SiteiSyokei.isEmpty())
                    rep.SiteiSyokei = text(m_q, u"指定サービス分小計");
                if (rep.KijunGaitoSyokei.isEmpty())
                    rep.KijunGaitoSyokei = text(m_q, u"基準該当サービス小計");
                if (rep.Gokei.isEmpty())
                    rep.Gokei = text(m_q, u"合計点数日数");
                // Decided at compile time, so the ordinary slip's record does not need this
                // member. The other totals are reached through the same names in both record
                // types.
                if constexpr (std::is_same_v<Rep, TTKyufuRep>) {
                    if (rep.ZengetuKeikakuNissu.isEmpty())
                        rep.ZengetuKeikakuNissu = text(m_q, u"前月給付計画日数");
                }
                // The totals line gives no item. The loop still moves to the next row.
                continue;
            }
            // Built as the slip's own item type, then completed through readItem, which sees it as
            // a THKyufuItem; an item type has to derive from that.
            auto item = std::make_unique<Item>();
            item->ServiceJigyosyoCD = serviceOffice;
            item->ServiceSyurui = text(m_q, u"サービス種類コード");
            item->JigyosyoKbnIndex = officeIndex(static_cast<int>(integer(m_q, u"事業所区分コード")));
            item->KeikakuTensu = text(m_q, u"給付計画点数日数");
            readItem(*item);
            rep.Items.push_back(std::move(item));
        }
        m_q.close();
    });
}

} // namespace

bool fLoadKyufuKanriH(const THokenInfo& hoken, db::Query& query, db::Query& query2, const QString& riyosyaID,
                      int jigyosyoCD, int snen, int serviceYM, int yosikiCD, THKyufuKanri& slip)
{
    // The kind the slip was written in: a visit and day slip (form 10 or 12) carries the kind
    // of its service month, short stays (form 11) kind 2.
    const int kind = yosikiCD == 11 ? 2 : HomonSlipKind(serviceYM);
    // Both flags are false even for form 11: the ordinary tables and the ordinary slip's columns
    // are used, and only the kind differs.
    SlipLoader loader(hoken, query, query2, riyosyaID, jigyosyoCD, snen, serviceYM, yosikiCD, kind, false, false);
    return loader.load<THKyufuRep, THKyufuItem>(slip.Header, slip.Rep);
}

// The form is fixed at 11 and the kind at 2. The flag switches the office and recipient tables;
// the slip rows come from the same table in either case.
bool fLoadKyufuKanriT(const THokenInfo& hoken, db::Query& query, db::Query& query2, const QString& riyosyaID,
                      int jigyosyoCD, int snen, int serviceYM, int tankiFlag, TTKyufuKanri& slip)
{
    SlipLoader loader(hoken, query, query2, riyosyaID, jigyosyoCD, snen, serviceYM, 11, 2, tankiFlag != 0, true);
    return loader.load<TTKyufuRep, TTKyufuItem>(slip.Header, slip.Rep);
}

namespace {

// The care-plan support statement of one office and month.
class CarePlanStatementLoader {
public:
    // With confirmedOnly the statement covers the recipients of the whole office, and the insured
    // number and recipient ID are not used. Without it those two narrow every read to a single
    // recipient.
    CarePlanStatementLoader(db::Query& query, db::Query& query2, int yosikiCD, int jigyosyoCD, int snen,
                            int serviceYM, const QString& hhknsBng, bool confirmedOnly, const QString& riyosyaID)
        : m_q(query), m_q2(query2), m_yosikiCD(yosikiCD), m_jigyosyoCD(jigyosyoCD), m_snen(snen),
          m_serviceYM(serviceYM), m_hhknsBng(hhknsBng), m_confirmedOnly(confirmedOnly),
          m_riyosyaKey(zxcommon::fChrKeyGet(riyosyaID, 15))
    {
    }

    void readOfficePart(THknRepKaigoSienJigyosya& part, bool shortStay)
    {
        claimStep(kOfficeTable, [&] {
            const OfficeRow office = readOffice(m_q, m_jigyosyoCD, m_snen, m_serviceYM, shortStay);
            if (!office.found)
                return;
            part.JigyosyoNo = office.number;
            part.Name = office.name;
            part.PostalCode = office.postalCode;
            part.Address1 = office.address1;
            part.Address2 = office.address2;
            part.Telephone = office.telephone;
            part.Tanka = office.tanka;
        });
    }

    // The groups in their order: the insurers of the ordinary recipients, then the insurer and
    // payer pairs of the recipients without benefit (insured number "H...").
    struct Group {
        QString insurer;      // as stored
        QString payer;        // as stored; empty for an insurer group
    };

    // Collects the complete list and closes the query before returning, since readGroup opens the
    // same query again for each group.
    std::vector<Group> readGroups()
    {
        std::vector<Group> groups;
        claimStep(QStringLiteral("利用者情報"), [&] {
            // Nothing is left for the callback to bind here, as openJoined itself supplies the
            // "H%" pattern.
            openJoined(QStringLiteral("select distinct r.保険者番号"), QStringLiteral(" and r.被保険者番号 not like :sHknsbng"
                                                                                 " and r.保険者番号 is not null"),
                       QStringLiteral(" order by r.保険者番号"), [](db::Query&) {});
            for (; !m_q.eof(); m_q.next()) {
                const QString insurer = text(m_q, u"保険者番号").trimmed();
                if (!insurer.isEmpty())
                    groups.push_back({insurer, {}});
            }
            m_q.close();
            openJoined(QStringLiteral("select r.保険者番号, k.公費負担者番号"),
                       QStringLiteral(" and r.被保険者番号 like :sHknsbng"),
                       QStringLiteral(" group by r.保険者番号, k.公費負担者番号 order by r.保険者番号, k.公費負担者番号"),
                       [](db::Query&) {});
            for (; !m_q.eof(); m_q.next()) {
                const QString payer = text(m_q, u"公費負担者番号").trimmed();
                // A stored "-1" counts as no payer, just like an empty number, and forms no group.
                if (!payer.isEmpty() && payer != QLatin1String("-1"))
                    groups.push_back({text(m_q, u"保険者番号").trimmed(), payer});
            }
            m_q.close();
        });
        return groups;
    }

    // Selects with the same joins and claim filter as readGroups, narrowed to the group. An
    // ordinary group excludes insured numbers beginning with "H", and a payer group demands them,
    // so a recipient cannot appear under both. The result is handed over by unique_ptr, possibly
    // with no recipients.
    std::unique_ptr<THknRepHokenKohiBetuSien> readGroup(const Group& group)
    {
        auto part = std::make_unique<THknRepHokenKohiBetuSien>();
        // The printed numbers are padded, insurer "12345" to "012345" and payer to eight digits,
        // while the group keeps the unpadded texts for the query.
        part->HokensyaNo = zxcommon::fZeroPadding(group.insurer.toLongLong(), 6);
        const bool payerGroup = !group.payer.isEmpty();
        if (payerGroup)
            part->KohiFutansyaNo = zxcommon::fZeroPadding(group.payer.toLongLong(), 8);
        const QString firstDayText = fGetWarekiDateText(firstDayOf(m_serviceYM));
        claimStep(QStringLiteral("居宅SVC計画費情報"), [&] {
            openJoined(QStringLiteral("select r.ＩＤ番号, r.被保険者番号, r.市町村ＣＤ, r.氏名, r.フリガナ, r.生年月日,"
                                      " r.性別, r.要介護状態区分コード, r.認定有効期間開始, r.認定有効期間終了,"
                                      " k.公費受給者番号, k.届出年月日, k.サービスコード, k.点数, k.請求金額,"
                                      " k.担当支援専門員番号, k.摘要, k.担当職員ＣＤ"),
                       QStringLiteral(" and r.保険者番号 = :HokensyaNO")
                           + (payerGroup ? QStringLiteral(" and k.公費負担者番号 = :KohiHutanNO"
                                                          " and r.被保険者番号 like :sHknsbng")
                                         : QStringLiteral(" and r.被保険者番号 not like :sHknsbng")),
                       QStringLiteral(" order by r.被保険者番号"), [&](db::Query& q) {
                           // The insurer is bound as a number and the payer as the trimmed text
                           // from readGroups. The payer parameter is in the statement only for a
                           // payer group.
                           q.parameter(QStringLiteral("HokensyaNO")).setInteger(group.insurer.toLongLong());
                           if (payerGroup)
                               q.parameter(QStringLiteral("KohiHutanNO")).setText(group.payer);
                       });
            int lineNo = 0;
            for (; !m_q.eof(); m_q.next()) {
                auto r = std::make_unique<THknRepRiyosyaSien>();
                // Numbering starts again at 1 in each group and follows the order of the insured
                // numbers.
                r->LineNo = ++lineNo;
                r->ServiceMonthText = firstDayText;
                r->ServiceYM = m_serviceYM;
                r->RiyosyaID = text(m_q, u"ＩＤ番号");
                r->HihokenNo = text(m_q, u"被保険者番号");
                const QString jukyusya = text(m_q, u"公費受給者番号").trimmed();
                // Both an empty number and "-1" mean there is none. Without this test they would
                // go through the padding; a real number such as "123" becomes "0000123".
                r->KohiJukyusyaNo = jukyusya.isEmpty() || jukyusya == QLatin1String("-1")
                                        ? QString()
                                        : zxcommon::fZeroPadding(jukyusya.toLongLong(), 7);
                r->Name = text(m_q, u"氏名");
                r->Kana = text(m_q, u"フリガナ");
                r->BirthDateText = eraDateOrEmpty(m_q, u"生年月日");
                r->Sex = text(m_q, u"性別").trimmed().toInt();
                r->YokaigoKbn = static_cast<int>(integer(m_q, u"要介護状態区分コード"));
                r->NinteiStartText = eraDateOrEmpty(m_q, u"認定有効期間開始");
                r->NinteiEndText = eraDateOrEmpty(m_q, u"認定有効期間終了");
                r->TodokedeDateText = eraDateOrEmpty(m_q, u"届出年月日");
                r->ServiceCode = text(m_q, u"サービスコード");
                r->Tensu = text(m_q, u"点数");
                r->Seikyu = text(m_q, u"請求金額");
                r->SienSenmoninNo = text(m_q, u"担当支援専門員番号");
                r->Tekiyo = text(m_q, u"摘要");
                r->SyokuinCD = static_cast<int>(integer(m_q, u"担当職員ＣＤ"));
                // Called while the recipient rows are still open, hence the second query inside.
                // The record's RiyosyaID and HihokenNo must already be filled, because the lines
                // are looked up by them.
                readLines(*r, static_cast<int>(integer(m_q, u"市町村ＣＤ")), payerGroup);
                part->Riyosya.push_back(std::move(r));
            }
            m_q.close();
        });
        return part;
    }

private:
    // The statement's recipients: their stored recipient row, care-plan fee claim and claim
    // header of the form, with the claim filter applied.
    template <class Bind>
    void openJoined(const QString& select, const QString& condition, const QString& tail, Bind&& bind)
    {
        // Leaves the query open on its first row; the caller reads the rows and closes it. The
        // condition is added after the claim filter and has to begin with " and ", the tail holds
        // grouping and order.
        m_q.close();
        m_q.setSql(select
                   + QStringLiteral(" from RECEIPT.利用者情報 r, RECEIPT.居宅SVC計画費情報 k, RECEIPT.利用者請求情報 d"
                                    " where k.請求年月 = r.請求年月 and k.サービス提供年月 = r.サービス提供年月"
                                    " and k.事業所ＣＤ = r.事業所ＣＤ and k.市町村ＣＤ = r.市町村ＣＤ"
                                    " and k.被保険者番号 = r.被保険者番号 and k.ＩＤ番号 = r.ＩＤ番号"
                                    " and k.請求年月 = d.請求年月 and k.サービス提供年月 = d.サービス提供年月"
                                    " and k.事業所ＣＤ = d.事業所ＣＤ and k.市町村ＣＤ = d.市町村ＣＤ"
                                    " and k.被保険者番号 = d.被保険者番号 and k.ＩＤ番号 = d.ＩＤ番号"
                                    " and k.請求年月 = :snen and k.サービス提供年月 = :ServiceYM"
                                    " and k.事業所ＣＤ = :JigyosyoCD and r.様式ＣＤ = :YosikiCD and d.様式ＣＤ = :YosikiCD")
                   + (m_confirmedOnly ? QStringLiteral(" and nvl(d.請求状況, '0') <> '2' and d.確定日付 > :hzk")
                                      : QStringLiteral(" and r.被保険者番号 = :HHknsBng and r.ＩＤ番号 = :RiyosyaID"))
                   + condition + tail);
        // The four keys apply to every selection; the form code is checked on both the recipient
        // row and the claim header.
        m_q.parameter(QStringLiteral("snen")).setInteger(m_snen);
        m_q.parameter(QStringLiteral("ServiceYM")).setInteger(m_serviceYM);
        m_q.parameter(QStringLiteral("JigyosyoCD")).setInteger(m_jigyosyoCD);
        m_q.parameter(QStringLiteral("YosikiCD")).setInteger(m_yosikiCD);
        // Bound for every call, so each condition passed in must contain :sHknsbng, as those of
        // readGroups and readGroup do.
        m_q.parameter(QStringLiteral("sHknsbng")).setText(QStringLiteral("H%"));
        if (m_confirmedOnly) {
            // Compares 確定日付 with date zero. A claim without that date fails the comparison, as
            // null does in SQL, and so drops out; a null 請求状況 is read as '0' and passes.
            m_q.parameter(QStringLiteral("hzk")).setDateTime(0);
        } else {
            m_q.parameter(QStringLiteral("HHknsBng")).setText(m_hhknsBng);
            m_q.parameter(QStringLiteral("RiyosyaID")).setText(m_riyosyaKey);
        }
        bind(m_q);
        m_q.open();
    }

    void readLines(THknRepRiyosyaSien& recipient, int sichosonCD, bool payerGroup)
    {
        claimStep(QStringLiteral("居宅SVC計画費情報明細"), [&] {
            m_q2.close();
            // Within the same 順位 and service type, item 8000 is sorted as if it were 9999: items
            // 1111, 8000 and 8110 come out as 1111, 8110, 8000.
            m_q2.setSql(QStringLiteral("select サービス種類コード, サービス項目コード, 日数回数, サービス単位数, 単位数, 摘要,"
                                       " サービス名称, 順位, 保険者番号 from RECEIPT.居宅SVC計画費情報明細"
                                       " where 請求年月 = :snen and サービス提供年月 = :ServiceYM and 事業所ＣＤ = :JigyosyoCD"
                                       " and ＩＤ番号 = :RiyosyaID and 被保険者番号 = :HHknsBng and 市町村ＣＤ = :SichosonCD"
                                       " order by 順位, サービス種類コード,"
                                       " DECODE(サービス項目コード, '8000', '9999', サービス項目コード)"));
            m_q2.parameter(QStringLiteral("snen")).setInteger(m_snen);
            m_q2.parameter(QStringLiteral("ServiceYM")).setInteger(m_serviceYM);
            m_q2.parameter(QStringLiteral("JigyosyoCD")).setInteger(m_jigyosyoCD);
            // The ID comes from the recipient row just read, so it already has its stored form and
            // is not put through fChrKeyGet again.
            m_q2.parameter(QStringLiteral("RiyosyaID")).setText(recipient.RiyosyaID);
            m_q2.parameter(QStringLiteral("HHknsBng")).setText(recipient.HihokenNo);
            m_q2.parameter(QStringLiteral("SichosonCD")).setInteger(sichosonCD);
            m_q2.open();
            for (; !m_q2.eof(); m_q2.next()) {
                m_pump.pump();
                auto line = std::make_unique<THknRepKohiBetuMeisai>();
                // Type and item are stored apart and joined here into one code, "43" and "1111"
                // giving "431111".
                line->ServiceCode = text(m_q2, u"サービス種類コード") + text(m_q2, u"サービス項目コード");
                line->Tensu = text(m_q2, u"単位数");
                line->Nissu = text(m_q2, u"日数回数");
                line->ServiceTensu = text(m_q2, u"サービス単位数");
                line->Tekiyo = text(m_q2, u"摘要");
                line->ServiceName = text(m_q2, u"サービス名称");
                line->PrintOrder = static_cast<int>(integer(m_q2, u"順位"));
                line->HokensyaNo = text(m_q2, u"保険者番号");
                if (payerGroup) {
                    line->KohiNissu = line->Nissu;
                    line->KohiServiceTensu = line->Tensu;
                }
                recipient.Lines.push_back(std::move(line));
            }
            m_q2.close();
        });
    }

    db::Query& m_q;
    db::Query& m_q2;
    const int m_yosikiCD;
    const int m_jigyosyoCD;
    const int m_snen;
    const int m_serviceYM;
    const QString m_hhknsBng;
    const bool m_confirmedOnly;
    const QString m_riyosyaKey;
    ui::MessagePump m_pump;  // the screens stay alive between the statement's rows
};

} // namespace

bool fLoadMeisaiYosiki7(db::Query& query, db::Query& query2, int yosikiCD, int jigyosyoCD, int snen, int serviceYM,
                        const QString& hhknsBng, int /*sichosonCD*/, int tankiFlag, THknRepKaigoSien& statement,
                        bool confirmedOnly, const QString& riyosyaID)
{
    // Emptied before anything is read, so a reload into the same record does not double the
    // groups. After a failure the groups finished so far remain, and the one being read is
    // dropped.
    statement.Groups.clear();
    CarePlanStatementLoader loader(query, query2, yosikiCD, jigyosyoCD, snen, serviceYM, hhknsBng, confirmedOnly,
                                   riyosyaID);
    return runLoader([&] {
        // The short-stay flag matters for the office block alone; the recipients and their lines
        // are read from the ordinary tables.
        loader.readOfficePart(statement.Jigyosya, tankiFlag != 0);
        for (const auto& group : loader.readGroups()) {
            auto part = loader.readGroup(group);
            // A group is handed to the statement only when it has at least one recipient.
            if (!part->Riyosya.empty())
                statement.Groups.push_back(std::move(part));
        }
    });
}
