// 様式第四 (short stay in a health facility) and 様式第五 (short stay in a hospital or clinic), in
// their three revisions before October 2005 and in that of October 2005: the short-stay header,
// the service lines, the emergency facility care (form 4: one record a page, its remarks seven
// to a page) or the special medical treatment (form 5: by categories, one record a page with
// its remarks ten to a page; itemised from April 2003, eight items to a page), and the claim
// totals with their special-treatment columns; from October 2005 the care and preventive
// statements with the rows moved up for the specified residents, six remarks or items a page;
// and 様式第九 (health-care facility) and 様式第十 (medical long-term-care facility) of their first
// revisions, with the emergency care or the special medical treatment, the special-treatment
// totals and the meal part.

#include "calc/FeeRevisionDates.h"
#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/MedicalBlocks.h"
#include "modules/claims/statementforms/StatementBlocks.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/JapaneseEra.h"

#include <array>

namespace statementforms {

namespace {

using C = const FieldContext&;

enum class Revision { First, January2002, April2003, October2005 };
enum class Facility { HealthFacility, Hospital };

// The block of the first revisions of forms 4 and 9: dy moves its rows, visitDy its visits.
EmergencyPlaces emergencyPlaces(qreal dy, qreal visitDy)
{
    EmergencyPlaces p;
    p.top = 730 + dy;
    p.height = 206;
    p.nameY = 741 + dy;
    p.amountYs = {786 + dy, 805 + dy, 823 + dy, 842 + dy, 861 + dy, 880 + dy, 898 + dy};
    p.daysY = 786 + dy;
    p.visitY = 920 + visitDy;
    p.visitY1 = 914 + visitDy;
    p.visitY2 = 923 + visitDy;
    p.remarkY = 803 + dy;
    return p;
}

// The dense emergency block of October 2005 from `top`.
EmergencyPlaces october2005Emergency(qreal top)
{
    EmergencyPlaces p;
    p.top = top;
    p.nameY = top + 5;
    p.nameStep = 13;
    p.amountYs = {top + 46, top + 62, top + 77, top + 92, top + 107, top + 122, top + 137};
    p.daysY = top + 46;
    p.visitY = top + 154;
    p.ousinSplit = 28;
    p.tuinSplit = 28;
    p.remarkY = top + 62;
    return p;
}

// What the dense emergency blocks share: the height down to the visits' row, visit
// institutions of more than 26 bytes in two lines, the remark rows 15 apart.
void finishDenseEmergency(EmergencyPlaces& p, int remarkRows)
{
    p.height = p.visitY + 16 - p.top;
    p.visitY1 = p.visitY - 4;
    p.visitY2 = p.visitY + 5;
    p.ousinX = 279;
    p.ousinLimit = 27;
    p.remarkStep = 15;
    p.remarkRows = remarkRows;
    p.verticalTitle = true;
}

// The itemised special medical treatment of October 2005 from `top`: six items in columns of
// their own.
SpecialItemPlaces october2005Items(qreal top)
{
    SpecialItemPlaces items;
    items.top = top;
    items.diseaseY = top + 8;
    items.headsY = top + 26;
    items.itemY = top + 41;
    items.itemStep = 17;
    items.verticalTitle = true;
    items.height = 165;
    items.rows = 6;
    items.columns = {QPointF(94, 22), QPointF(308, 15), QPointF(338, 14), QPointF(414, 15),
                     QPointF(450, 19), QPointF(527, 15), QPointF(528, 15)};
    items.nameX = 112;
    items.tekiyoX = 543;
    items.totalY = top + 145;
    items.totalPitch = 15;
    items.shaded = QRectF(430, top + 38, 112, 125);
    return items;
}

// Where the special medical treatment by categories stands: the category rows from rowTop,
// 25 apart; the disease; the remark lines from remarkY, 16 apart; and which of the record's
// six values each row shows.
struct CategoryPlaces {
    qreal rowTop = 769;
    qreal diseaseX = 464;
    qreal diseaseY = 745;
    qreal diseaseWidth = 278;
    qreal remarkX = 445;
    qreal remarkY = 775;
    std::array<int, 6> values{0, 1, 2, 3, 4, 5};
};

// Special medical treatment by categories: six category rows and their sum, insurance and
// public expense, the disease and the remark lines.
void addSpecialCategories(FormBuilder& b, const CategoryPlaces& p)
{
    const qreal dy = p.rowTop - 769;
    b.frame(44, 735 + dy, 708, 200, 1);
    b.caption(48, 738 + dy, 80, 14, QStringLiteral("特定診療費"), 7);
    b.caption(230, 752 + dy, 70, 12, QStringLiteral("保険分（単位）"), 6);
    b.caption(340, 752 + dy, 70, 12, QStringLiteral("公費分（単位）"), 6);
    b.caption(p.diseaseX - 44, p.diseaseY, 40, 12, QStringLiteral("傷病名"), 6);
    static const char* const rows[] = {"１．指導管理等", "２．単純エックス線", "３．リハビリテーション",
                                       "４．精神科専門療法", "５．", "６．", "合計"};
    for (int i = 0; i < 7; ++i) {
        const qreal y = p.rowTop + 25 * i;
        b.caption(60, y - 2, 110, 16, QString::fromUtf8(rows[i]), 6);
        const std::size_t value = i < 6 ? static_cast<std::size_t>(p.values[static_cast<std::size_t>(i)]) : 0;
        const Source insurance =
            i < 6 ? Source([value](C c) { return c.special ? c.special->Tensu[value] : QString(); })
                  : Source([](C c) { return c.special ? c.special->HokenGokei : QString(); });
        const Source kohi =
            i < 6 ? Source([value](C c) { return c.special ? c.special->KohiTensu[value] : QString(); })
                  : Source([](C c) { return c.special ? c.special->KohiGokei : QString(); });
        b.digits(QStringLiteral("specialTensu%1").arg(i + 1), 278, y, 10, 6, insurance, {}, LabelAt::None);
        b.digits(QStringLiteral("specialKohiTensu%1").arg(i + 1), 390, y, 10, 6, kohi, {}, LabelAt::None, true);
    }
    b.shade(330, 763 + dy, 72, 172);
    b.fit(QStringLiteral("specialSyobyo"), p.diseaseX, p.diseaseY, p.diseaseWidth,
          [](C c) { return c.special ? c.special->Syobyo : QString(); });
    b.verticalCaption(p.remarkX - 15, p.remarkY, 40, QStringLiteral("摘要"), 7);
    RowBlock& remarks = b.rows(RowItems::Remarks, 10, 0, 16);
    // Remarks print at 7 points as they stand, not fitted.
    b.rowFit(remarks, QStringLiteral("specialTekiyo"), p.remarkX, p.remarkY, 500, [](C c) { return c.remark; }).kind =
        FieldKind::Plain7;
}

const FormDefinition& formOfOctober2005(Facility facility, int yosikiCD, int serviceYM);

// The specified-resident block of forms 4 and 5 from October 2005: four rows 16 apart from
// 947, names of more than 18 bytes in two lines, the totals at 1010 and the insurance claim at
// 1035; the public columns stay empty.
void addOctober2005Residents(FormBuilder& b, bool hospital, bool preventive, bool from2006)
{
    ResidentPlaces residents;
    residents.top = 918;
    residents.height = 136;
    residents.title = preventive ? QStringLiteral("特定入所者介護予防サービス費")
                      : from2006 ? QStringLiteral("特定入所者介護サービス費")
                                 : QStringLiteral("特定入所者介護サービス費等");
    residents.verticalTitle = true;
    residents.headsY = 926;
    residents.rowY = 947;
    residents.rowStep = 16;
    residents.nameBytes = 19;
    residents.nameUp = hospital ? 4 : 3;
    residents.nameDown = hospital ? 3 : 4;
    residents.codeX = 224;
    residents.priceX = 282;
    residents.limitX = 344;
    residents.daysX = 372;
    residents.costX = 456;
    residents.claimX = 540;
    residents.chargeX = 734;
    residents.totalY = 1010;
    residents.claimTotalY = 1035;
    residents.nameBoxWidth6 = 68;
    residents.claimLabel = LabelAt::Left;
    residents.shaded = QRectF(296, 943, 60, 64);  // 負担限度額
    addSpecialResidents(b, residents);
    b.shade(466, 943, 88, 64);    // 保険分請求額
    b.shade(452, 1032, 102, 19);  // its total
}

// From October 2005 a sheet is also the care or the preventive statement, with the care-level
// words of its period.
struct ShortStaySheet {
    Facility facility = Facility::HealthFacility;
    Revision revision = Revision::First;
    bool preventive = false;
    CareLevelWording wording = CareLevelWording::October2005;
    bool eraCircles = false;  // from May 2019 the eras of the certification and the admission circled
};

FormDefinition makeShortStay(const ShortStaySheet& sheet)
{
    const Revision revision = sheet.revision;
    const bool first = revision == Revision::First;
    const bool october = revision == Revision::October2005;
    const bool hospital = sheet.facility == Facility::Hospital;
    const bool preventive = sheet.preventive;
    const int index = static_cast<int>(revision);
    FormDefinition d;
    static const char* const units[2][4] = {{"RKR00312", "RKR00412", "RKR00512", "RKR00612"},
                                            {"RKR00313", "RKR00413", "RKR00513", "RKR00613"}};
    d.unit = QString::fromLatin1(units[hospital][index]);
    d.reportTitle = hospital ? QStringLiteral("居宅　様式５") : QStringLiteral("居宅　様式４");
    d.yosikiCD = hospital ? (preventive ? 52 : 4) : (preventive ? 42 : 3);
    d.usesTanTables = true;
    // October 2005 makes room for the specified residents: form 4 keeps seven lines and five
    // remarks a page, form 5 eight lines and six items.
    d.limits = october ? (hospital ? PageLimits{8, 0, 6} : PageLimits{7, 0, 5})
                       : PageLimits{8, 0, hospital ? (revision == Revision::April2003 ? 8 : 10) : 7};
    d.residentLinesPerPage = october ? 4 : 0;
    d.emergencyCare = !hospital;
    d.specialTreatment = !hospital ? FormDefinition::SpecialTreatment::None
                         : revision >= Revision::April2003 ? FormDefinition::SpecialTreatment::Items
                                                           : FormDefinition::SpecialTreatment::Categories;
    if (october)
        d.variant = hospital ? [](int yosikiCD, int serviceYM) -> const FormDefinition& {
            return formOfOctober2005(Facility::Hospital, yosikiCD, serviceYM);
        } : [](int yosikiCD, int serviceYM) -> const FormDefinition& {
            return formOfOctober2005(Facility::HealthFacility, yosikiCD, serviceYM);
        };
    if (hospital)
        d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query& q3,
                    const TMeisaiLoadKey& key, THknRepKyotaku& statement) {
            return fLoadMeisaiYosiki5(context, q1, q2, q3, key, statement);
        };
    else
        d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query& q3,
                    const TMeisaiLoadKey& key, THknRepKyotaku& statement) {
            return fLoadMeisaiYosiki4(context, q1, q2, q3, key, statement);
        };
    FormBuilder b(d);
    static const char* const ids[2][4] = {{"7151", "7152", "7152", "7153"}, {"7161", "7162", "7163", "7164"}};
    const QString id = october && preventive ? QString::fromLatin1(hospital ? "7165" : "7154")
                                             : QString::fromLatin1(ids[hospital][index]);
    const QString number = (hospital ? QStringLiteral("五") : QStringLiteral("四")) + (preventive ? QStringLiteral("（二）") : QString());
    // From April 2006 every heading names the form in kanji and the boxed identifier has no
    // parentheses.
    const bool kanjiHeadings = october && sheet.wording != CareLevelWording::October2005;
    b.headings(number, kanjiHeadings ? number : hospital ? QStringLiteral("5") : QStringLiteral("4"), id,
               kanjiHeadings ? FormBuilder::Identifier::Plain : FormBuilder::Identifier::Bracketed);
    const QString where = !october  ? (hospital ? QStringLiteral("病院又は診療所における") : QStringLiteral("介護老人保健施設における"))
                          : hospital ? QStringLiteral("病院・診療所における")
                                     : QStringLiteral("介護老人保健施設における");
    // The certificate titles of these forms: before October 2005 form 4 three ideographic
    // blanks before the words (no half-width one), form 5 none; from then form 4 five and form
    // 5 four.
    b.title(preventive ? QStringLiteral("介護予防サービス介護給付費明細書") : QStringLiteral("居宅サービス介護給付費明細書"),
            QStringLiteral("（") + where + (preventive ? QStringLiteral("介護予防") : QString())
                + QStringLiteral("短期入所療養介護）"),
            52)
        .certificateText = october ? (hospital ? QStringLiteral("　　　　サービス提供証明書")
                                               : QStringLiteral("　　　　　サービス提供証明書"))
                           : hospital ? QStringLiteral("サービス提供証明書")
                                      : QStringLiteral("　　　サービス提供証明書");

    HeaderPlaces p;
    p.kohiFutansya = {331, 111};
    p.kohiJukyusya = {306, 137};
    p.monthYearX = 580;
    p.monthMonthX = 681;
    p.monthY = 106;
    p.insurer = {729, 135};
    p.insured = {383, 176};
    p.nameX = 128;
    p.kanaY = 203;
    p.nameY = 228;
    p.nameWidth = 267;
    p.birthX[0] = 143;
    p.birthX[1] = 200;
    p.birthX[2] = 257;
    p.birthY = 280;
    p.birthPitch[0] = p.birthPitch[1] = p.birthPitch[2] = 18;
    p.certX[0] = 185;
    p.certX[1] = 258;
    p.certX[2] = 330;
    p.certFromY = 337;
    p.certToY = 358;
    p.certPitch = 26;
    p.office = {729, 177};
    p.officeNameX = 470;
    p.officeNameY[0] = 214;
    p.officeNameY[1] = 206;
    p.officeNameY[2] = 221;
    p.officeTextWidth = 271;
    p.postal = {631, 244};
    p.address1Y[0] = 272;
    p.address1Y[1] = 265;
    p.address1Y[2] = 280;
    p.address2Y[0] = 297;
    p.address2Y[1] = 297;
    p.address2Y[2] = 312;
    p.phoneX = 530;
    p.phoneY = 352;
    p.phoneWidth = hospital ? 211 : 212;
    p.pageCountX = hospital ? 617 : 619;
    p.pageNumberX = 697;
    p.pagesY = 1063;
    p.careLevelRow = !october;
    p.certEraCircles = sheet.eraCircles;
    addStatementHeader(b, p);

    const qreal dy = first ? 0 : -58;
    if (first) {
        addCarePlan(b, {393, hospital ? 403.0 : 402.0, 407, 470, 407, 399, 414, 271, 67, 1});
        b.digits(QStringLiteral("tankiKeikakuNissu"), 187, 456, 28, 2,
                 [](C c) { return QString::number(c.statement->TankiKeikakuNissu); }, QStringLiteral("短期入所計画日数"),
                 LabelAt::Left, true);
        b.shade(150, 453, 56, 19);
        b.digits(QStringLiteral("tankiJitNissu"), 187, 508, 28, 2,
                 [](C c) { return QString::number(c.statement->TankiJitNissu); }, QStringLiteral("短期入所実日数"));
        addServiceDays(b, 240, 470, 18);
    } else if (october) {
        // The rows moved up: the care levels above the certification, the plan with its makers
        // on the left and the stay on the right.
        addShortStayCareLevels(b, p.nameX, p.certFromY - 20, preventive, sheet.wording);
        // The plan office's name in one line up to 60 bytes.
        PlanPlaces plan{372, 445, hospital ? 403.0 : 404.0, 164, hospital ? 421.0 : 423.0, hospital ? 416.0 : 418.0,
                        hospital ? 425.0 : 427.0, 230, 61, 1};
        plan.height = 62;
        plan.numberPitch = 30;
        plan.choiceStep = 0;
        setPlanMakers(plan, preventive);
        addCarePlan(b, plan);
        // The captions between the boxed plan maker of the preventive statement and the era circles.
        const qreal admissionY = 385;
        const qreal dischargeY = hospital ? 405 : 406;
        b.caption(476, admissionY - 2, 32, 16, QStringLiteral("入所年月日"), 6);
        b.caption(476, dischargeY - 2, 32, 16, QStringLiteral("退所年月日"), 6);
        const Source admission = [](C c) { return c.statement->NyusyoDate; };
        if (sheet.eraCircles) {
            addEraChoices(b, QStringLiteral("nyusyoEra"), 516, admissionY, admission);
            b.eraDigits(QStringLiteral("nyusyo"), 593, 653, 713, admissionY, {20, 20, 20}, admission);
        } else {
            b.eraDate(QStringLiteral("nyusyo"), {540, 20}, 593, 653, 713, admissionY, 20, admission);
        }
        b.eraDate(QStringLiteral("taisyo"), {540, 20}, 593, 653, 713, dischargeY, 20,
                  [](C c) { return c.statement->TaisyoDate; });
        b.digits(QStringLiteral("jitNissu"), hospital ? 734 : 732, hospital ? 421 : 424, 20, 2,
                 [](C c) { return src::nonZero(static_cast<int>(numberOf(c.payer->Syukei.JitNissuText))); },
                 QStringLiteral("短期入所実日数"));
    } else {
        if (hospital)
            addCarePlan(b, {399, 371, 413, 162, 453, 445, 460, 230, 43, 230});
        else
            addCarePlan(b, {400, 372, 414, 162, 455, 447, 462, 230, 43, 230});
        const qreal base = revision == Revision::January2002 ? (hospital ? 467 : 468) : (hospital ? 554 : 564);
        const qreal dateY = hospital ? 390 : 393;
        const bool january2002 = revision == Revision::January2002;
        const FormBuilder::EraAt era{base - (january2002 ? 48 : 53), 20};
        // Where the stay dates stand close to the plan office's number, their captions stand
        // above their eras; further right, before them.
        const QString admission = QStringLiteral("入所年月日");
        const QString discharge = QStringLiteral("退所年月日");
        b.eraDate(QStringLiteral("nyusyo"), era, base, base + 60, base + 120, dateY, 20,
                  [](C c) { return c.statement->NyusyoDate; }, january2002 ? QString() : admission);
        b.eraDate(QStringLiteral("taisyo"), era, base, base + 60, base + 120, dateY + 30, 20,
                  [](C c) { return c.statement->TaisyoDate; }, january2002 ? QString() : discharge);
        if (january2002) {
            b.caption(era.x - 4, dateY - 13, 60, 10, admission, 6);
            b.caption(era.x - 4, dateY + 17, 60, 10, discharge, 6);
            // The service days beside the stay dates, seven a row.
            addServiceDayCalendar(b, 642, dateY - 7, 15, 14);
        }
        const qreal daysX = revision == Revision::January2002 ? 607 : (hospital ? 694 : 703);
        b.digits(QStringLiteral("jitNissu"), daysX, hospital ? 453 : 455, 20, 2,
                 [](C c) { return src::nonZero(static_cast<int>(numberOf(c.payer->Syukei.JitNissuText))); },
                 QStringLiteral("短期入所実日数"));
    }

    LinePlaces lines;
    lines.top = october ? (hospital ? 466 : 467) : first ? 568 : (hospital ? 507 : 510);
    lines.step = october ? 17 : 19;
    lines.rows = d.limits.lines;
    lines.serviceTensuX = 484;
    lines.tekiyoWidth = 128;
    addServiceLines(b, lines);
    // The row prints with the lines, not on the pages that only carry on the other blocks.
    if (first)
        addLineTotalRow(b, lines, 720, src::onLinePages([](C c) { return c.payer->Syukei.TensuGokei; }),
                        src::onLinePages([](C c) { return c.payer->Syukei.KohiTensuGokei; }));
    else if (october)
        // The sums stand under the lines only on the pages that show lines.
        addLineTotalRow(b, lines, hospital ? 601 : 583,
                        [](C c) { return c.pageLines.empty() ? QString() : src::lineSum(c, &THknRepKohiBetuMeisai::ServiceTensu); },
                        [](C c) {
                            return c.pageLines.empty() ? QString() : src::lineSum(c, &THknRepKohiBetuMeisai::KohiServiceTensu);
                        });
    else
        addLineTotalRow(b, lines, hospital ? 659 : 662,
                        src::onLinePages([](C c) { return src::lineSum(c, &THknRepKohiBetuMeisai::ServiceTensu); }),
                        src::onLinePages([](C c) { return src::lineSum(c, &THknRepKohiBetuMeisai::KohiServiceTensu); }));
    if (october) {
        // The dense blocks of October 2005, the plan rows and totals, the specified residents.
        if (hospital) {
            // The items' disease heads the block; six item rows 16 apart and their sum.
            SpecialItemPlaces items = october2005Items(604);
            items.diseaseY = 627;
            items.headsY = 644;
            items.itemY = 661;
            items.itemStep = 16;
            items.totalY = 755;
            items.height = 168;
            items.shaded = QRectF(430, 657, 112, 112);
            // A page holds the items of one disease, which heads it.
            items.diseaseOfItems = true;
            items.diseaseWidth = 630;
            d.specialItemsByDisease = true;
            addSpecialItems(b, items);
        } else {
            // The emergency care: its rows 15 apart, the visits' institutions in one line up
            // to 28 bytes, five remarks 16 apart.
            EmergencyPlaces emergency = october2005Emergency(600);
            emergency.amountYs = {646, 661, 676, 691, 706, 721, 736};
            finishDenseEmergency(emergency, d.limits.subLines);
            emergency.visitY1 = emergency.visitY - 5;
            emergency.visitY2 = emergency.visitY + 4;
            emergency.ousinX = 281;  // the institutions where the earlier forms have them
            emergency.ousinLimit = emergency.tuinLimit = 29;
            emergency.ousinSplit = emergency.tuinSplit = 28;
            emergency.remarkY = 662;
            emergency.remarkStep = 16;
            addEmergencyCare(b, emergency);
        }
        const std::array<qreal, 8> rows = hospital ? std::array<qreal, 8>{796, 812, 828, 844, 860, 876, 892, 908}
                                                   : std::array<qreal, 8>{794, 811, 827, 843, 859, 874, 891, 907};
        addMedicalPlanRows(b, {rows[0], rows[1], rows[2]});
        addMedicalTotals(b, 4, {rows[3], rows[4], rows[5], rows[6], rows[7]}, rows[0] - 16);
        addOctober2005Residents(b, hospital, preventive, sheet.wording != CareLevelWording::October2005);
        return d;
    }
    if (!hospital)
        addEmergencyCare(b, emergencyPlaces(dy, dy));
    else if (revision == Revision::April2003)
        addSpecialItems(b, {});
    else
    {
        CategoryPlaces categories;
        if (!first) {
            categories.rowTop = 708;
            categories.diseaseY = 684;
            categories.remarkY = 714;
        }
        addSpecialCategories(b, categories);
    }
    if (!first)
        addMedicalPlanRows(b, {910, 929, 948});
    // The later revisions put three plan rows above the five.
    addMedicalTotals(b, first ? 1 : 4, {966, 984, 1003, 1022, 1040}, first ? 950 : 892);
    return d;
}

// 様式第九 (health-care facility) and 様式第十 (medical long-term-care facility) in their three
// revisions before 2008 and 2009: one design, the emergency care of form 9 or the special
// medical treatment of form 10; the meal part (first revision), the meal lines (April 2003)
// or the specified-resident costs (October 2005), whose form switches its subtitle, care
// levels and discharge states in April 2006.
enum class FacilityRevision { First, April2003, October2005 };

// The discharge states: the five of the first forms (codes 1 to 5), or from April 2006 the
// seven of 2006 (codes 1 and 3 to 8; code 2, the former "介護保険施設", marks nothing).
void addDischargeStates(FormBuilder& b, qreal y, bool from2006)
{
    if (!from2006) {
        b.caption(400, y - 18, 80, 14, QStringLiteral("退所後の状況"), 7);
        addChoiceRow(b, QStringLiteral("jokyo"), 400, y, 10,
                     {QStringLiteral("１．居宅"), QStringLiteral("２．介護保険施設"), QStringLiteral("３．医療機関入院"),
                      QStringLiteral("４．死亡"), QStringLiteral("５．その他")},
                     [](C c) {
                         const int code = c.statement->TaisyoGoJotai;
                         return code >= 1 && code <= 5 ? code : 0;
                     });
        return;
    }
    const auto state = [](C c) {
        const int code = c.statement->TaisyoGoJotai;
        return code == 1 ? 1 : code >= 3 && code <= 8 ? code - 1 : 0;
    };
    b.caption(414, y - 16, 50, 14, QStringLiteral("退所後の状況"), 6);
    addChoiceRow(b, QStringLiteral("jokyo"), 466, y - 16, 0,
                 {QStringLiteral("１．居宅"), QStringLiteral("３．医療機関入院"), QStringLiteral("４．死亡"),
                  QStringLiteral("５．その他")},
                 state, 6);
    addChoiceRow(b, QStringLiteral("jokyoNext"), 410, y + 2, 0,
                 {QStringLiteral("６．介護老人福祉施設入所"), QStringLiteral("７．介護老人保健施設入所"),
                  QStringLiteral("８．介護療養型医療医療施設入院")},
                 [state](C c) { return state(c) - 4; }, 6);
}

FormDefinition makeFacilityMedical(bool longTermCare, FacilityRevision revision, bool from2006 = false)
{
    const bool first = revision == FacilityRevision::First;
    const bool october = revision == FacilityRevision::October2005;
    const int index = static_cast<int>(revision);
    FormDefinition d;
    static const char* const units[2][3] = {{"RKR00331", "RKR00431", "RKR00531"}, {"RKR00332", "RKR00432", "RKR00532"}};
    static const char* const ids[2][3] = {{"7191", "7192", "7193"}, {"71A1", "71A2", "71A3"}};
    d.unit = QString::fromLatin1(units[longTermCare][index]);
    d.reportTitle = longTermCare ? QStringLiteral("施設　様式１０") : QStringLiteral("施設　様式９");
    d.yosikiCD = longTermCare ? 9 : 8;
    static const int remarks[2][3] = {{7, 7, 6}, {10, 8, 6}};
    d.limits = {8, 0, remarks[longTermCare][index]};
    d.emergencyCare = !longTermCare;
    d.specialTreatment = !longTermCare ? FormDefinition::SpecialTreatment::None
                         : first       ? FormDefinition::SpecialTreatment::Categories
                                       : FormDefinition::SpecialTreatment::Items;
    // The later forms print the items of a payer group's first special record.
    d.firstSpecialRecordOnly = longTermCare && !first;
    d.skipMealLines = !first;
    d.mealLinesPerPage = revision == FacilityRevision::April2003 ? 4 : 0;
    d.residentLinesPerPage = october ? 4 : 0;
    if (longTermCare)
        d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query& q3,
                    const TMeisaiLoadKey& key, THknRepKyotaku& statement) {
            return fLoadMeisaiYosiki10(context, q1, q2, q3, key, statement);
        };
    else
        d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query& q3,
                    const TMeisaiLoadKey& key, THknRepKyotaku& statement) {
            return fLoadMeisaiYosiki9(context, q1, q2, q3, key, statement);
        };
    if (october)
        d.variant = longTermCare ? [](int, int serviceYM) -> const FormDefinition& { return formRKR00532(serviceYM); }
                                 : [](int, int serviceYM) -> const FormDefinition& { return formRKR00531(serviceYM); };
    FormBuilder b(d);
    b.headings(longTermCare ? QStringLiteral("十") : QStringLiteral("九"), longTermCare ? QStringLiteral("10") : QStringLiteral("9"),
               QString::fromLatin1(ids[longTermCare][index]));
    const QString subtitle = longTermCare ? (from2006 ? QStringLiteral("（介護療養施設サービス）") : QStringLiteral("（介護療養型医療施設）"))
                                          : (from2006 ? QStringLiteral("（介護保健施設サービス）") : QStringLiteral("（介護老人保健施設）"));
    b.title(QStringLiteral("施設サービス等介護給付費明細書"), subtitle, 48);

    HeaderPlaces p = medicalFacilityHeaderPlaces(longTermCare);
    p.careLevelRow = !october;
    p.careSupportWord.clear();
    // Care levels 1 to 5 only (codes 3 to 7): the form has no support level.
    addStatementHeader(b, p, [](C c) {
        const int code = c.statement->Riyosya.YokaigoKbn;
        return code >= 3 && code <= 7 ? code - 1 : 0;
    });
    if (october) {
        // The care levels 1 to 5 (codes 3 to 7), from April 2006 read "要介護１・２…".
        const qreal careY = p.certFromY - 26;
        b.caption(p.nameX - 64, careY, 60, 16, QStringLiteral("要介護状態区分"), 7);
        addCareLevelWords(b, p.nameX, careY, 10,
                          {from2006 ? QStringLiteral("要介護１") : QStringLiteral("１"), QStringLiteral("２"),
                           QStringLiteral("３"), QStringLiteral("４"), QStringLiteral("５")},
                          3);
    }

    const qreal admissionY = longTermCare && !first ? 378 : 380;
    b.frame(44, 366, 708, 74, 1);
    b.eraDate(QStringLiteral("nyusyo"), 141, 201, 261, admissionY, 20, [](C c) { return c.statement->NyusyoDate; },
              QStringLiteral("入所年月日"));
    b.eraDate(QStringLiteral("taisyo"), 389, 449, 509, admissionY, 20, [](C c) { return c.statement->TaisyoDate; },
              QStringLiteral("退所年月日"));
    b.digits(QStringLiteral("nyusyoJitNissu"), 611, admissionY, 20, 2, [](C c) { return c.statement->NyusyoJitNissu; },
             QStringLiteral("入所実日数"), LabelAt::Above);
    b.digits(QStringLiteral("gaihakuNissu"), 707, admissionY, 20, 2, [](C c) { return c.statement->GaihakuNissu; },
             QStringLiteral("外泊日数"), LabelAt::Above);
    addDischargeStates(b, 418, from2006);
    const Source disease = [](C c) { return c.statement->Syusyobyo; };
    if (longTermCare)
        b.fit(QStringLiteral("syusyobyo"), 117, first ? 419 : 411, 240, disease, QStringLiteral("主傷病"));
    else
        b.fit(QStringLiteral("syusyobyo"), 141, first ? 418 : 414, 215, disease, QStringLiteral("主傷病"));

    LinePlaces lines;
    lines.top = first ? 473 : longTermCare ? 466 : 467;
    lines.step = first ? 19 : !longTermCare && october ? 17 : 18;
    lines.rows = 8;
    lines.serviceTensuX = 484;
    lines.tekiyoWidth = 130;
    if (longTermCare && october)
        lines.nameWidth = 22;
    addServiceLines(b, lines);
    // The row prints with the lines, not on the pages that only carry on the other blocks.
    if (first) {
        addLineTotalRow(b, lines, 623, src::onLinePages([](C c) { return c.payer->Syukei.TensuGokei; }),
                        src::onLinePages([](C c) { return c.payer->Syukei.KohiTensuGokei; }));
    } else {
        // The sums of the group's lines but its meals, also when 0.
        const qreal totalY = longTermCare ? 610 : october ? 601 : 612;
        addLineTotalRow(b, lines, totalY,
                        src::onLinePages([](C c) { return src::nonMealLineSum(c, &THknRepKohiBetuMeisai::ServiceTensu); }),
                        src::onLinePages(
                            [](C c) { return src::nonMealLineSum(c, &THknRepKohiBetuMeisai::KohiServiceTensu); }));
    }

    if (longTermCare) {
        if (first) {
            // Each row shows the value its label names: 画像診断 in the second row.
            CategoryPlaces categories{672, 463, 648, 279, 440, 675, {0, 3, 1, 2, 4, 5}};
            addSpecialCategories(b, categories);
        } else {
            // The items' block under the line sums: eight items (April 2003) or six in columns
            // of their own (October 2005).
            SpecialItemPlaces items;
            if (october) {
                items = october2005Items(627);
            } else {
                items.top = 627;
                items.diseaseY = 635;
                items.headsY = 653;
                items.itemY = 668;
                items.itemStep = 17;
                items.verticalTitle = true;
                items.height = 197;
                items.totalY = 806;
                items.shaded = QRectF(400, 665, 90, 159);
            }
            addSpecialItems(b, items);
        }
    } else if (first) {
        // The first form's own rows: not quite the short-stay form's moved up.
        EmergencyPlaces emergency = emergencyPlaces(-95, -97);
        emergency.amountYs = {691, 710, 729, 747, 765, 784, 803};
        emergency.daysY = 690;
        emergency.visitY1 = 819;
        emergency.visitY2 = 828;
        addEmergencyCare(b, emergency);
    } else {
        EmergencyPlaces emergency;
        if (october) {
            emergency = october2005Emergency(618);
        } else {
            emergency.top = 629;
            emergency.nameY = 634;
            emergency.amountYs = {679, 696, 715, 733, 751, 770, 789};
            emergency.daysY = 678;
            emergency.visitY = 807;
            emergency.remarkY = 696;
        }
        finishDenseEmergency(emergency, d.limits.subLines);
        addEmergencyCare(b, emergency);
    }

    const SpecialColumns special = longTermCare ? SpecialColumns::MedicalCosts : SpecialColumns::Treatment;
    if (first) {
        addMedicalTotals(b, 1, {864, 883, 902, 921, longTermCare ? 940.0 : 939.0}, 846, special);
        addMealPart(b, longTermCare ? 16 : 15, longTermCare ? 16 : 14);
    } else if (!october) {
        if (longTermCare) {
            addMedicalTotals(b, 1, {844, 863, 882, 901, 920}, 826, special);
            addMealLines(b, {940, 116, 960, 64, -1, 326, 418, 465, 579, 1039, 187, 326, 578, 730, 960, 980, 1020, 1039});
        } else {
            addMedicalTotals(b, 1, {848, 867, 886, 905, 923}, 830, special);
            addMealLines(b, {940, 116, 960, 63, 0, 324, 416, 463, 577, 1040, 185, 324, 576, 734, 960, 980, 1020, 1040});
        }
    } else {
        const qreal top = longTermCare ? 795 : 794;
        addMedicalTotals(b, 1, {top + 18, top + 37, top + 56, top + 75, top + (longTermCare ? 94 : 93)}, top, special);
        ResidentPlaces residents;
        residents.top = 906;
        residents.height = 150;
        residents.title = from2006 ? QStringLiteral("特定入所者介護サービス費") : QStringLiteral("特定入所者介護サービス費等");
        residents.verticalTitle = true;
        residents.headsY = 914;
        residents.rowY = 932;
        residents.nameUp = 4;
        residents.nameDown = 3;
        residents.nameBoxWidth6 = 68;
        residents.codeX = 224;
        residents.priceX = 282;
        residents.limitX = 344;
        residents.daysX = 372;
        residents.costX = 456;
        residents.claimX = 540;
        residents.kohiDaysX = 577;
        residents.kohiX = 660;
        residents.kohiPitch = 14;
        residents.chargeX = 734;
        residents.totalY = 1004;
        residents.claimTotalY = 1030;
        residents.ownMonthY = 1039;
        residents.ownMonthPitch = 15;
        residents.claimLabel = LabelAt::Left;
        residents.shaded = QRectF(296, 928, 456, 72);
        addSpecialResidents(b, residents);
        b.shade(452, 1027, 300, 30);
    }
    return d;
}

// The sheets of a unit of October 2005 by form code and month: the care statement before April
// 2006; from then any code but the care statement's prints the preventive one (form 5 lives on
// to the era circles of May 2019).
const FormDefinition& formOfOctober2005(Facility facility, int yosikiCD, int serviceYM)
{
    using W = CareLevelWording;
    const auto sheets = [](Facility f) {
        return std::array<FormDefinition, 7>{
            makeShortStay({f, Revision::October2005, false, W::October2005}),
            makeShortStay({f, Revision::October2005, false, W::April2006}),
            makeShortStay({f, Revision::October2005, true, W::April2006}),
            makeShortStay({f, Revision::October2005, false, W::April2009}),
            makeShortStay({f, Revision::October2005, true, W::April2009}),
            makeShortStay({f, Revision::October2005, false, W::April2009, true}),
            makeShortStay({f, Revision::October2005, true, W::April2009, true})};
    };
    static const std::array<FormDefinition, 7> healthFacility = sheets(Facility::HealthFacility);
    static const std::array<FormDefinition, 7> hospital = sheets(Facility::Hospital);
    const auto& forms = facility == Facility::Hospital ? hospital : healthFacility;
    if (!fChkSinTeikyo200604(serviceYM))
        return forms[0];
    const int careCode = facility == Facility::Hospital ? 4 : 3;
    const std::size_t preventive = yosikiCD != careCode ? 1 : 0;
    return forms[(fChkSinTeikyo201905(serviceYM) ? 5 : fChkSinTeikyo200904(serviceYM) ? 3 : 1) + preventive];
}

} // namespace

const FormDefinition& formRKR00331()
{
    static const FormDefinition form = makeFacilityMedical(false, FacilityRevision::First);
    return form;
}

const FormDefinition& formRKR00332()
{
    static const FormDefinition form = makeFacilityMedical(true, FacilityRevision::First);
    return form;
}

const FormDefinition& formRKR00431()
{
    static const FormDefinition form = makeFacilityMedical(false, FacilityRevision::April2003);
    return form;
}

const FormDefinition& formRKR00432()
{
    static const FormDefinition form = makeFacilityMedical(true, FacilityRevision::April2003);
    return form;
}

const FormDefinition& formRKR00531(int serviceYM)
{
    static const FormDefinition forms[] = {makeFacilityMedical(false, FacilityRevision::October2005),
                                           makeFacilityMedical(false, FacilityRevision::October2005, true)};
    return forms[fChkSinTeikyo200604(serviceYM) ? 1 : 0];
}

const FormDefinition& formRKR00531()
{
    return formRKR00531(200510);
}

const FormDefinition& formRKR00532(int serviceYM)
{
    static const FormDefinition forms[] = {makeFacilityMedical(true, FacilityRevision::October2005),
                                           makeFacilityMedical(true, FacilityRevision::October2005, true)};
    return forms[fChkSinTeikyo200604(serviceYM) ? 1 : 0];
}

const FormDefinition& formRKR00532()
{
    return formRKR00532(200510);
}

const FormDefinition& formRKR00312()
{
    static const FormDefinition form = makeShortStay({Facility::HealthFacility, Revision::First});
    return form;
}

const FormDefinition& formRKR00412()
{
    static const FormDefinition form = makeShortStay({Facility::HealthFacility, Revision::January2002});
    return form;
}

const FormDefinition& formRKR00512()
{
    static const FormDefinition form = makeShortStay({Facility::HealthFacility, Revision::April2003});
    return form;
}

const FormDefinition& formRKR00313()
{
    static const FormDefinition form = makeShortStay({Facility::Hospital, Revision::First});
    return form;
}

const FormDefinition& formRKR00413()
{
    static const FormDefinition form = makeShortStay({Facility::Hospital, Revision::January2002});
    return form;
}

const FormDefinition& formRKR00513()
{
    static const FormDefinition form = makeShortStay({Facility::Hospital, Revision::April2003});
    return form;
}

const FormDefinition& formRKR00612(int yosikiCD, int serviceYM)
{
    return formOfOctober2005(Facility::HealthFacility, yosikiCD, serviceYM);
}

const FormDefinition& formRKR00612()
{
    return formRKR00612(3, 200510);
}

const FormDefinition& formRKR00613(int yosikiCD, int serviceYM)
{
    return formOfOctober2005(Facility::Hospital, yosikiCD, serviceYM);
}

const FormDefinition& formRKR00613()
{
    return formRKR00613(4, 200510);
}

} // namespace statementforms
