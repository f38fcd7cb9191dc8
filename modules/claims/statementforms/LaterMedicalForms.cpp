// 様式第九, the health facility for the elderly requiring care, of the revisions from May 2008:
// RKR00631 (six lines and six remark lines a page), RKR00731 (with the pre-admission status),
// RKR00831 (four lines and five remark lines, the designated-disease care above the emergency
// treatment) and RKR00931 (the care medical institute, the era choices from May 2019 and the
// special-care items grouped by disease). Every revision lists the special care items two a
// page and the specified-resident costs two lines a page. 様式第十, the medical long-term-care
// facility, of April 2009 (RKR00632) and April 2018 (RKR00732): eight lines, six special
// medical items and four specified-resident lines a page, on the same header and blocks.

#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/LaterMedicalBlocks.h"
#include "modules/claims/statementforms/MedicalBlocks.h"
#include "modules/claims/statementforms/StatementBlocks.h"
#include "modules/claims/statementforms/VisitStatementBlocks.h"

namespace statementforms {

using C = const FieldContext&;

qreal addStay(FormBuilder& b, const StayRow& stay, qreal top)
{
    const qreal dateY = top + 12;
    b.eraDate(QStringLiteral("nyusyo"), 161, 221, 281, dateY, 20, [](C c) { return c.statement->NyusyoDate; },
              stay.admission);
    b.eraDate(QStringLiteral("taisyo"), 419, 479, 539, dateY, 20, [](C c) { return c.statement->TaisyoDate; },
              stay.discharge);
    b.digits(QStringLiteral("nyusyoJitNissu"), 611, dateY, 20, 2, [](C c) { return c.statement->NyusyoJitNissu; },
             stay.days, LabelAt::Above);
    b.digits(QStringLiteral("gaihakuNissu"), 707, dateY, 20, 2, [](C c) { return c.statement->GaihakuNissu; },
             stay.outings, LabelAt::Above);
    if (stay.eraChoicesFrom > 0)
        addEraChoice(b, QStringLiteral("nyusyoEra"), QStringLiteral("nyusyoEra"), 99, dateY - 6, stay.eraChoicesFrom,
                     [](C c) { return c.statement->NyusyoDate; });
    qreal y = dateY + 20;
    b.fit(QStringLiteral("syusyobyo"), 117, y, stay.diseaseWidth, [](C c) { return c.statement->Syusyobyo; },
          QStringLiteral("主傷病"));
    y += 18;
    if (!stay.before.isEmpty()) {
        addPreAdmissionChoices(b, stay.before, 130, y, stay.ninthFrom);
        y += 34;
    }
    addDischargeChoices(b, stay.after, 130, y, stay.ninthFrom, QStringLiteral("９．介護医療院"));
    const qreal bottom = y + 34;
    b.frame(44, top, 708, bottom - top, 1);
    return bottom;
}

void addLaterHeader(FormBuilder& b, bool longTermCare, int eraChoicesFrom)
{
    HeaderPlaces p = medicalFacilityHeaderPlaces(longTermCare);
    p.careLevelRow = false;
    p.pagesY = 1072;
    addStatementHeader(b, p, [](C c) {
        const int code = c.statement->Riyosya.YokaigoKbn;
        return code >= 3 && code <= 7 ? code - 1 : 0;
    });
    const qreal careY = p.certFromY - 20;
    b.caption(p.nameX - 64, careY, 60, 16, QStringLiteral("要介護状態区分"), 7);
    addCareLevelWords(b, p.nameX, careY, 10,
                      {QStringLiteral("要介護１"), QStringLiteral("２"), QStringLiteral("３"), QStringLiteral("４"),
                       QStringLiteral("５")},
                      3);
    if (eraChoicesFrom > 0)
        addEraChoice(b, QStringLiteral("certFromEra"), QStringLiteral("certFromEra"), p.certX[0] - p.certPitch - 42,
                     p.certFromY - 4, eraChoicesFrom, [](C c) { return c.statement->Riyosya.NinteiStartText; });
}

qreal addLaterLines(FormBuilder& b, qreal top, int rows, qreal nameWidth)
{
    LinePlaces lines;
    lines.top = top + 20;
    lines.step = 16;
    lines.rows = rows;
    lines.serviceTensuX = 484;
    lines.tekiyoWidth = 130;
    lines.nameWidth = nameWidth;
    addServiceLines(b, lines);
    const qreal totalY = lines.top + rows * lines.step + 4;
    // The sums stand on the pages that show lines; a group without lines shows its zero sums
    // on its first page, which its one empty row fills.
    const auto sum = [](QString THknRepKohiBetuMeisai::*member) {
        return [member](C c) {
            return c.pageLines.empty() && !(c.firstGroupPage && !src::hasNonMealLine(c)) ? QString()
                                                                                       : src::nonMealLineSum(c, member);
        };
    };
    addLineTotalRow(b, lines, totalY, sum(&THknRepKohiBetuMeisai::ServiceTensu),
                    sum(&THknRepKohiBetuMeisai::KohiServiceTensu));
    return totalY + 16;
}

qreal addLaterTotals(FormBuilder& b, qreal top, qreal step, SpecialColumns special)
{
    const qreal first = top + 16;
    addMedicalTotals(b, 1, {first, first + step, first + 2 * step, first + 3 * step, first + 4 * step}, top, special);
    return first + 4 * step + 16;
}

qreal laterResidentsHeight(int rows)
{
    return 24 + 18 * rows + 22 + 6 + 16;
}

void addLaterResidents(FormBuilder& b, qreal top, int rows, bool publicColumns, const QString& title)
{
    ResidentPlaces residents;
    residents.top = top;
    residents.rows = rows;
    // A title of two columns ("特定入所者" and the rest, apart at a line break) is drawn here.
    const QStringList columns = title.split(QLatin1Char('\n'));
    residents.title = columns.size() > 1 ? QString() : title;
    residents.verticalTitle = columns.size() == 1;
    residents.headsY = top + 6;
    residents.rowY = top + 24;
    residents.nameUp = 4;
    residents.nameDown = 3;
    residents.nameBoxWidth6 = 68;
    residents.codeX = 224;
    residents.priceX = 282;
    residents.limitX = 344;
    residents.daysX = 372;
    residents.costX = 456;
    residents.claimX = 540;
    residents.kohiDaysX = publicColumns ? 577 : 0;
    residents.kohiX = publicColumns ? 660 : 0;
    residents.kohiPitch = 14;
    residents.chargeX = 734;
    residents.totalY = residents.rowY + 18 * rows;
    residents.claimTotalY = residents.totalY + 22;
    residents.ownMonthY = residents.claimTotalY + 6;
    residents.ownMonthPitch = 15;
    residents.claimLabel = LabelAt::Left;
    residents.height = laterResidentsHeight(rows);
    residents.shaded = QRectF(296, residents.rowY - 4, 456, 18 * rows);
    // A title in several columns down the block's edge leaves the totals' caption room.
    if (columns.size() > 1)
        residents.totalCaptionX = 45 + 7 * (columns.size() - 1) + 16;
    addSpecialResidents(b, residents);
    for (int i = 0; columns.size() > 1 && i < columns.size(); ++i)
        b.verticalCaption(45 + 7 * i, top + 4, residents.height - 8, columns[i], 5);
    b.shade(452, residents.claimTotalY - 3, 300, residents.height + top - residents.claimTotalY);
    if (!publicColumns) {
        // The form leaves the public columns hatched and strikes the public monthly charge.
        b.shade(548, residents.rowY - 4, 130, 18 * rows + 18);
        b.strike(660, residents.ownMonthY - 3, 90, 18);
    }
}

SpecialItemPlaces laterItemPlaces(qreal top, int rows)
{
    SpecialItemPlaces items;
    items.verticalTitle = true;
    items.top = top;
    items.diseaseY = top + 5;
    items.headsY = top + 17;
    items.itemY = top + 32;
    items.itemStep = 16;
    items.rows = rows;
    items.columns = {QPointF(94, 22), QPointF(308, 15), QPointF(338, 14), QPointF(414, 15),
                     QPointF(450, 19), QPointF(527, 15), QPointF(528, 15)};
    items.nameX = 112;
    items.tekiyoX = 543;
    items.totalY = items.itemY + rows * items.itemStep;
    items.totalPitch = 15;
    items.height = items.totalY + 16 - top;
    items.shaded = QRectF(430, items.itemY - 3, 112, rows * items.itemStep + 16);
    return items;
}

EmergencyPlaces laterEmergencyPlaces(qreal top, bool designated, int remarkRows)
{
    EmergencyPlaces emergency;
    emergency.top = top;
    emergency.nameStep = 12;
    emergency.verticalTitle = true;
    qreal row = top + 5;
    if (designated) {
        emergency.designatedY = row;
        emergency.designatedUnitsY = row + 37;
        row += 51;
    }
    emergency.nameY = row;
    const qreal amounts = row + 37;
    for (std::size_t i = 0; i < emergency.amountYs.size(); ++i)
        emergency.amountYs[i] = amounts + 13 * static_cast<qreal>(i);
    emergency.daysY = amounts;
    emergency.visitY = amounts + 13 * 7 + 3;
    emergency.visitY1 = emergency.visitY - 4;
    emergency.visitY2 = emergency.visitY + 5;
    emergency.height = emergency.visitY + 14 - top;
    // The house-call institution in one line up to 26 bytes, the clinic's up to 30; both cut
    // after 28 bytes.
    emergency.ousinX = 279;
    emergency.ousinLimit = 27;
    emergency.ousinSplit = 28;
    emergency.tuinLimit = 31;
    emergency.tuinSplit = 28;
    emergency.remarkY = emergency.amountYs[1];
    emergency.remarkStep = 13;
    emergency.remarkRows = remarkRows;
    return emergency;
}

namespace {

enum class HealthRevision { May2008, April2009, April2012, April2018 };

FormDefinition makeHealthFacilityForm(HealthRevision revision)
{
    static const char* const units[] = {"RKR00631", "RKR00731", "RKR00831", "RKR00931"};
    const bool designated = revision >= HealthRevision::April2012;
    const bool from2018 = revision == HealthRevision::April2018;
    FormDefinition d;
    d.unit = QString::fromLatin1(units[static_cast<int>(revision)]);
    d.reportTitle = QStringLiteral("施設　様式９");
    d.yosikiCD = 8;
    d.limits = {designated ? 4 : 6, 0, designated ? 5 : 6};
    d.emergencyCare = true;
    d.specialTreatment = FormDefinition::SpecialTreatment::Items;
    d.firstSpecialRecordOnly = true;
    d.specialItemsPerPage = 2;
    d.specialItemsByDisease = from2018;
    d.skipMealLines = true;
    d.residentLinesPerPage = 2;
    d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query& q3, const TMeisaiLoadKey& key,
                THknRepKyotaku& statement) { return fLoadMeisaiYosiki9(context, q1, q2, q3, key, statement); };
    FormBuilder b(d);
    b.headings(QStringLiteral("九"), QStringLiteral("9"), QStringLiteral("7194"));
    b.title(QStringLiteral("施設サービス等介護給付費明細書"), QStringLiteral("（介護保健施設サービス）"), 48);
    addLaterHeader(b, false, from2018 ? 201905 : 0);

    StayRow stay;
    stay.admission = QStringLiteral("入所年月日");
    stay.discharge = QStringLiteral("退所年月日");
    stay.days = QStringLiteral("入所実日数");
    if (revision != HealthRevision::May2008)
        stay.before = QStringLiteral("入所前の状況");
    stay.after = QStringLiteral("退所後の状況");
    stay.ninthFrom = from2018 ? 201804 : 0;
    stay.eraChoicesFrom = from2018 ? 201905 : 0;
    qreal y = addStay(b, stay, 366);
    y = addLaterLines(b, y + 2, d.limits.lines, 150) + 2;

    EmergencyPlaces emergency = laterEmergencyPlaces(y, designated, d.limits.subLines);
    addEmergencyCare(b, emergency);
    y = emergency.top + emergency.height + 2;

    // The special care items (特別療養費), two a page; long names and remarks in two lines.
    SpecialItemPlaces items = laterItemPlaces(y, 2);
    items.title = QStringLiteral("特別療養費");
    items.diseaseOfItems = from2018;
    items.nameLimit = 31;
    items.tekiyoLimit = 45;
    addSpecialItems(b, items);
    y = items.top + items.height + 2;

    y = addLaterTotals(b, y, 14, SpecialColumns::TreatmentAndCare) + 2;
    addLaterResidents(b, y, 2, true, QStringLiteral("特定入所者介護サービス費"));
    return d;
}


// 様式第十 of April 2009 (RKR00632) and April 2018 (RKR00732, the care medical institute, the
// era choices from May 2019 and the special medical items grouped by disease).
FormDefinition makeMedicalFacilityForm(bool from2018)
{
    FormDefinition d;
    d.unit = from2018 ? QStringLiteral("RKR00732") : QStringLiteral("RKR00632");
    d.reportTitle = QStringLiteral("施設　様式１０");
    d.yosikiCD = 9;
    d.limits = {8, 0, 6};
    d.specialTreatment = FormDefinition::SpecialTreatment::Items;
    d.firstSpecialRecordOnly = true;
    d.specialItemsByDisease = from2018;
    d.skipMealLines = true;
    d.residentLinesPerPage = 4;
    d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query& q3, const TMeisaiLoadKey& key,
                THknRepKyotaku& statement) { return fLoadMeisaiYosiki10(context, q1, q2, q3, key, statement); };
    FormBuilder b(d);
    b.headings(QStringLiteral("十"), QStringLiteral("10"), QStringLiteral("71A3"));
    b.title(QStringLiteral("施設サービス等介護給付費明細書"), QStringLiteral("（介護療養施設サービス）"), 48);
    addLaterHeader(b, true, from2018 ? 201905 : 0);

    StayRow stay;
    stay.admission = QStringLiteral("入院年月日");
    stay.discharge = QStringLiteral("退院年月日");
    stay.days = QStringLiteral("入院実日数");
    stay.before = QStringLiteral("入院前の状況");
    stay.after = QStringLiteral("退院後の状況");
    stay.diseaseWidth = 224;
    stay.ninthFrom = from2018 ? 201804 : 0;
    stay.eraChoicesFrom = from2018 ? 201905 : 0;
    qreal y = addStay(b, stay, 366);
    // The service names' box is narrow: nearly every name prints at the smallest size.
    y = addLaterLines(b, y + 2, d.limits.lines, 22) + 2;

    // The special medical treatment (特定診療費), six items a page.
    SpecialItemPlaces items = laterItemPlaces(y, d.limits.subLines);
    items.diseaseOfItems = from2018;
    items.diseaseWidth = from2018 ? 630 : 278;
    items.totalBoxes = 5;
    addSpecialItems(b, items);
    y = items.top + items.height + 2;

    y = addLaterTotals(b, y, 15, SpecialColumns::MedicalCosts) + 2;
    addLaterResidents(b, y, 4, true, QStringLiteral("特定入所者介護サービス費"));
    return d;
}

} // namespace

const FormDefinition& formRKR00631()
{
    static const FormDefinition form = makeHealthFacilityForm(HealthRevision::May2008);
    return form;
}

const FormDefinition& formRKR00731()
{
    static const FormDefinition form = makeHealthFacilityForm(HealthRevision::April2009);
    return form;
}

const FormDefinition& formRKR00831()
{
    static const FormDefinition form = makeHealthFacilityForm(HealthRevision::April2012);
    return form;
}

const FormDefinition& formRKR00931()
{
    static const FormDefinition form = makeHealthFacilityForm(HealthRevision::April2018);
    return form;
}

const FormDefinition& formRKR00632()
{
    static const FormDefinition form = makeMedicalFacilityForm(false);
    return form;
}

const FormDefinition& formRKR00732()
{
    static const FormDefinition form = makeMedicalFacilityForm(true);
    return form;
}

} // namespace statementforms
