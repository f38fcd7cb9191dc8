// 様式第八, welfare facility, in its three revisions before April 2006: the meal part (first
// revision), the meal lines (April 2003) or the specified-resident costs and the social-welfare
// reduction (October 2005).

#include "calc/FeeRevisionDates.h"
#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementBlocks.h"
#include "modules/claims/statementforms/VisitStatementBlocks.h"
#include "platform/rtl/ShiftJis.h"

namespace statementforms {

namespace {

using C = const FieldContext&;

// From April 2006 the same sheet serves the welfare facility and its community-based kind,
// with the care levels of 2006 and the reduction rows of both service types; the revision of
// April 2009 has ten lines, the pre-admission status, the care medical institute from April
// 2018 and the era choices from May 2019.
enum class Form8Revision { First, April2003, October2005, April2006, April2009 };

FormDefinition makeForm8(Form8Revision revision)
{
    const bool first = revision == Form8Revision::First;
    const bool later = revision == Form8Revision::April2006 || revision == Form8Revision::April2009;
    const bool from2009 = revision == Form8Revision::April2009;
    const bool october = revision == Form8Revision::October2005 || later;
    static const char* const units[] = {"RKR00330", "RKR00430", "RKR00530", "RKR00630", "RKR00730"};
    FormDefinition d;
    d.unit = QString::fromLatin1(units[static_cast<int>(revision)]);
    d.reportTitle = QStringLiteral("施設　様式８");
    d.yosikiCD = 7;
    d.limits = {from2009 ? 10 : 11, 0, 0};
    d.skipMealLines = !first;
    d.mealLinesPerPage = revision == Form8Revision::April2003 ? 4 : 0;
    d.residentLinesPerPage = october ? 4 : 0;
    d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query&, const TMeisaiLoadKey& key,
                THknRepKyotaku& statement) { return fLoadMeisaiYosiki8(context, q1, q2, key, statement); };
    FormBuilder b(d);
    b.headings(QStringLiteral("八"), QStringLiteral("8"),
               first ? QStringLiteral("7181") : october ? QStringLiteral("7183") : QStringLiteral("7182"));
    if (later)
        b.title(QStringLiteral("施設サービス等・地域密着型サービス介護給付費明細書"),
                QStringLiteral("（介護福祉施設サービス・地域密着型介護老人福祉施設入所者生活介護）"), 52);
    else
        b.title(QStringLiteral("施設サービス等介護給付費明細書"), QStringLiteral("（介護老人福祉施設）"), 52);

    // The facility header, a unit or two off in places.
    HeaderPlaces p = facilityHeaderPlaces();
    p.kohiFutansya = {332, 111};
    p.kohiJukyusya = {307, 138};
    p.monthY = 107;
    p.insurer = {736, 139};
    p.insured = {380, 177};
    p.insuredPitch = 28;
    p.nameWidth = 266;
    p.birthPitch[0] = 19;
    p.certFromY = 346;
    p.office = {736, 178};
    p.officeNameY[1] = 208;
    p.officeNameY[2] = 223;
    p.postal = {643, 247};
    p.pageCountX = first ? 600 : 624;
    p.pageNumberX = first ? 691 : 696;
    p.pagesY = first ? 1055 : 1063;
    p.careLevelRow = !later;
    p.careSupportWord = october ? QString() : QStringLiteral("要支援等");
    // The care level: "要支援等" for codes 1 and 2 but on the October 2005 form, which has none.
    addStatementHeader(b, p, [october](C c) {
        const int code = c.statement->Riyosya.YokaigoKbn;
        if (code >= 3 && code <= 7)
            return code - 1;
        return !october && (code == 1 || code == 2) ? 1 : 0;
    });
    if (later) {
        // The care levels 1 to 5 (codes 3 to 7) circled, the support levels (8, 9) boxed.
        b.caption(p.nameX - 64, p.certFromY - 26, 60, 16, QStringLiteral("要介護状態区分"), 7);
        addCareLevelWords(b, p.nameX, p.certFromY - 26, 10,
                          {QStringLiteral("要介護１"), QStringLiteral("２"), QStringLiteral("３"), QStringLiteral("４"),
                           QStringLiteral("５")},
                          3);
    }
    if (from2009)
        addEraChoice(b, QStringLiteral("certFromEra"), QStringLiteral("certFromEra"), p.certX[0] - p.certPitch - 42,
                     p.certFromY - 4, 201905, [](C c) { return c.statement->Riyosya.NinteiStartText; });
    b.caption(250, 386, 80, 14, QStringLiteral("旧措置入所者特例"), 7);
    addChoiceRow(b, QStringLiteral("tokurei"), 330, 386, 40, {QStringLiteral("１．無"), QStringLiteral("２．有")},
                 [](C c) {
                     const int code = c.statement->Riyosya.KyusotiCD;
                     return code == 1 || code == 2 ? code : 0;
                 });

    // The stay: the admission's era drawn as a text, the discharge's as its caption.
    b.frame(44, 392, 708, 40, 1);
    const Source admission = [](C c) { return c.statement->NyusyoDate; };
    b.eraDate(QStringLiteral("nyusyo"), {later ? 91.0 : 85.0, 30}, 141, 201, 261, 407, 20, admission,
              QStringLiteral("入所年月日"));
    b.eraDate(QStringLiteral("taisyo"), 389, 449, 509, 407, 20, [](C c) { return c.statement->TaisyoDate; },
              QStringLiteral("退所年月日"));
    b.digits(QStringLiteral("nyusyoJitNissu"), 611, 407, 20, 2, [](C c) { return c.statement->NyusyoJitNissu; },
             QStringLiteral("入所実日数"), LabelAt::Above);
    b.digits(QStringLiteral("gaihakuNissu"), 707, 407, 20, 2, [](C c) { return c.statement->GaihakuNissu; },
             QStringLiteral("外泊日数"), LabelAt::Above);
    if (later) {
        if (from2009)
            // The choices stand where the era they replace stands, clear of the caption.
            addEraChoice(b, QStringLiteral("nyusyoEra"), QStringLiteral("nyusyoEra"), 91, 401, 201905,
                         [](C c) { return c.statement->NyusyoDate; });
        addDischargeChoices(b, QStringLiteral("退所後の状況"), 130, 434, from2009 ? 201804 : 0);
        if (from2009)
            addPreAdmissionChoices(b, QStringLiteral("入所前の状況"), 130, 467, 201804);
    } else {
        b.caption(48, 432, 80, 14, QStringLiteral("退所後の状況"), 7);
        addChoiceRow(b, QStringLiteral("jokyo"), 130, 432, 10,
                     {QStringLiteral("１．居宅"), QStringLiteral("２．介護保険施設"), QStringLiteral("３．医療機関入院"),
                      QStringLiteral("４．死亡"), QStringLiteral("５．その他")},
                     [](C c) {
                         const int code = c.statement->TaisyoGoJotai;
                         return code >= 1 && code <= 5 ? code : 0;
                     });
    }

    LinePlaces lines;
    lines.top = first ? 508 : from2009 ? 519 : october ? 501 : 504;
    lines.rows = d.limits.lines;
    lines.step = first ? 22 : october ? 18 : 23;
    lines.codeX = 309;
    addServiceLines(b, lines);
    if (first) {
        addLineTotalRow(b, lines, 756, src::onLinePages([](C c) { return c.payer->Syukei.TensuGokei; }),
                        src::onLinePages([](C c) { return c.payer->Syukei.KohiTensuGokei; }));
        addFacilityTotals(b, {815, 840, 865, 890, 915, 1});
        addMealPart(b, 0, 0);
    } else {
        // The sums print with the lines (and on a group's first page, also when 0); the later
        // forms only on the pages that still show lines.
        const auto sum = [later](QString THknRepKohiBetuMeisai::*member) -> Source {
            return [later, member](C c) {
                const bool shown = later ? !c.pageLines.empty() : src::showsLineTotals(c);
                return shown ? src::nonMealLineSum(c, member) : QString();
            };
        };
        addLineTotalRow(b, lines, october ? 698 : 758, sum(&THknRepKohiBetuMeisai::ServiceTensu),
                        sum(&THknRepKohiBetuMeisai::KohiServiceTensu));
        if (october) {
            TotalsPlaces totals{748, 770, 792, 812, 834, 1};
            totals.kohiX = 412;
            totals.kohiRateX = 351;
            addFacilityTotals(b, totals);
            ResidentPlaces residents;
            residents.top = 860;
            residents.height = 134;
            residents.title = QStringLiteral("特定入所者介護サービス費等");
            residents.rowY = 880;
            residents.codeX = 228;
            residents.priceX = 286;
            residents.limitX = 348;
            residents.daysX = 376;
            residents.costX = 460;
            residents.claimX = 544;
            residents.kohiDaysX = 583;
            residents.kohiX = 665;
            residents.chargeX = 738;
            residents.totalY = 951;
            residents.claimTotalY = 978;
            residents.ownMonthY = 987;
            residents.shaded = QRectF(330, 876, 422, 116);
            addSpecialResidents(b, residents);
            b.frame(44, 1000, 708, 48, 1);
            b.caption(48, 1002, 70, 40, QStringLiteral("社会福祉法人等による軽減欄"), 7);
            addReductionRate(b, 227, 1015, 17);
            if (later) {
                // A row for each service type of the form.
                // Remarks of 18 bytes or more (blanks trimmed) shrink into the box.
                addReductionRow(b, {QStringLiteral("51"), QStringLiteral("施設介護サービス費"), 1030, 381, 494, 611, 19, 627,
                                    17, 0, 24, true});
                addReductionRow(b, {QStringLiteral("54"), QStringLiteral("地域密着型介護老人福祉施設入所者生活介護"), 1046,
                                    381, 494, 611, 19, 627, 17, 0, 24, true});
            } else {
                addReductionRow(b, {QStringLiteral("51"), QStringLiteral("施設介護サービス費"), 1037, 381, 494, 611, 19, 627});
            }
        } else {
            addFacilityTotals(b, {815, 840, 865, 890, 915, 1});
            addMealLines(b, {930, 126, 958, 65, -1, 324, 416, 463, 577, 1037, 185, 324, 576, 737, 958, 978, 1018, 1037});
        }
    }
    return d;
}

} // namespace

const FormDefinition& formRKR00330()
{
    static const FormDefinition form = makeForm8(Form8Revision::First);
    return form;
}

const FormDefinition& formRKR00430()
{
    static const FormDefinition form = makeForm8(Form8Revision::April2003);
    return form;
}

const FormDefinition& formRKR00530()
{
    static const FormDefinition form = makeForm8(Form8Revision::October2005);
    return form;
}

const FormDefinition& formRKR00630()
{
    static const FormDefinition form = makeForm8(Form8Revision::April2006);
    return form;
}

const FormDefinition& formRKR00730()
{
    static const FormDefinition form = makeForm8(Form8Revision::April2009);
    return form;
}

} // namespace statementforms
