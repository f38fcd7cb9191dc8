// 様式第四 of the revisions from May 2008, short-stay medical care: in a health facility for the
// elderly (RKR00712, form codes 3 and 42) and in a care medical institute (RKR00722, 43 and 44),
// each as the care sheet or the preventive sheet; and 様式第九（二）, the care medical institute
// (RKR00741, form code 92). Four service lines a page, the emergency facility care one record a
// page, the specified-resident costs two lines and the special treatment two items of one
// disease a page; the institute's sheets say 診療費 where the health facility's say 療養費.

#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/LaterMedicalBlocks.h"
#include "modules/claims/statementforms/MedicalBlocks.h"
#include "modules/claims/statementforms/StatementBlocks.h"
#include "modules/claims/statementforms/VisitStatementBlocks.h"

#include <vector>

namespace statementforms {

namespace {

using C = const FieldContext&;

// The sheets of form 4 change in April 2009 (the transitional care level gives way to blanks);
// the era choices of May 2019 follow the service month on either.
enum class Form4Period { May2008, April2009 };

Form4Period form4PeriodOf(int serviceYM)
{
    return serviceYM >= 200904 ? Form4Period::April2009 : Form4Period::May2008;
}

// The basic summary (基本摘要): per row the two boxes of its kind and its content, printed on
// every page when the statement carries the content.
struct SummaryRow {
    QString kind;  // the two digits of 摘要種類
    QString THknRepKyotaku::*content;
};

// Gives the block's bottom.
qreal addBasicSummary(FormBuilder& b, qreal top, const std::vector<SummaryRow>& rows)
{
    const qreal height = 8 + 16 * static_cast<qreal>(rows.size());
    b.frame(44, top, 708, height, 1);
    b.caption(48, top + 2, 60, 14, QStringLiteral("基本摘要"), 7);
    b.caption(108, top + 3, 30, 10, QStringLiteral("摘要種類"), 5);
    b.caption(200, top - 1, 50, 10, QStringLiteral("内容"), 5);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const qreal y = top + 5 + 16 * static_cast<qreal>(i);
        const QString kind = rows[i].kind;
        const auto content = rows[i].content;
        const QString suffix = QString::number(i + 1);
        b.digits(QStringLiteral("summaryKind") + suffix, 160, y, 20, 2,
                 [kind, content](C c) { return (c.statement->*content).isEmpty() ? QString() : kind; }, {},
                 LabelAt::None);
        b.fit(QStringLiteral("summaryContent") + suffix, 200, y, 540, [content](C c) { return c.statement->*content; });
    }
    return top + height;
}

struct ShortStaySheet {
    bool institute = false;  // the care medical institute (RKR00722)
    bool preventive = false;
    Form4Period period = Form4Period::May2008;
};

FormDefinition makeShortStayMedicalForm(const ShortStaySheet& sheet)
{
    const bool institute = sheet.institute;
    const bool preventive = sheet.preventive;
    FormDefinition d;
    d.unit = institute ? QStringLiteral("RKR00722") : QStringLiteral("RKR00712");
    d.reportTitle = QStringLiteral("居宅　様式４");
    d.yosikiCD = institute ? (preventive ? 44 : 43) : (preventive ? 42 : 3);
    d.usesTanTables = true;
    d.limits = {4, 0, 5};
    d.emergencyCare = true;
    d.specialTreatment = FormDefinition::SpecialTreatment::Items;
    d.firstSpecialRecordOnly = true;
    d.specialItemsPerPage = 2;
    d.specialItemsByDisease = true;
    d.residentLinesPerPage = 2;
    d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query& q3, const TMeisaiLoadKey& key,
                THknRepKyotaku& statement) { return fLoadMeisaiYosiki4(context, q1, q2, q3, key, statement); };
    d.variant = institute ? [](int yosikiCD, int serviceYM) -> const FormDefinition& {
        return formRKR00722(yosikiCD, serviceYM);
    } : [](int yosikiCD, int serviceYM) -> const FormDefinition& { return formRKR00712(yosikiCD, serviceYM); };
    FormBuilder b(d);
    static const char* const numbers[2][2] = {{"四", "四（二）"}, {"四（三）", "四（四）"}};
    static const char* const ids[2][2] = {{"7155", "7156"}, {"7157", "7158"}};
    b.headings(QString::fromUtf8(numbers[institute][preventive]), QString::fromLatin1(ids[institute][preventive]));
    const QString where = institute ? QStringLiteral("介護医療院における") : QStringLiteral("介護老人保健施設における");
    b.title(preventive ? QStringLiteral("介護予防サービス介護給付費明細書") : QStringLiteral("居宅サービス介護給付費明細書"),
            QStringLiteral("（") + where + (preventive ? QStringLiteral("介護予防") : QString())
                + QStringLiteral("短期入所療養介護）"),
            48)
        .certificateText = QStringLiteral("　　　　　サービス提供証明書");

    HeaderPlaces header = medicalFacilityHeaderPlaces(false);
    header.careLevelRow = false;
    header.pagesY = 1072;
    addStatementHeader(b, header);
    addEraChoice(b, QStringLiteral("certFromEra"), QStringLiteral("certFromEra"), header.certX[0] - header.certPitch - 42,
                 header.certFromY - 4, 201905, [](C c) { return c.statement->Riyosya.NinteiStartText; });
    const qreal careY = header.certFromY - 20;
    b.caption(header.nameX - 72, careY, 60, 16, preventive ? QStringLiteral("要支援状態区分") : QStringLiteral("要介護状態区分"),
              6);
    if (preventive)
        addPreventiveCareLevel(b, header.nameX, careY);
    else
        // 経過的要介護 (code 2) and the care levels; from April 2009 the first word is blank.
        addCareLevelWords(b, header.nameX, careY, 4,
                          {sheet.period == Form4Period::May2008 ? QStringLiteral("経過的要介護") : QString(6, QChar(0x3000)),
                           QStringLiteral("要介護１"), QStringLiteral("２"), QStringLiteral("３"), QStringLiteral("４"),
                           QStringLiteral("５")},
                          2);

    // The care plan with its makers on the left, the stay on the right.
    const qreal planTop = 368;
    PlanPlaces plan{planTop, 450, planTop + 25, 172, planTop + 44, planTop + 39, planTop + 48, 230, 61, 1};
    plan.height = 62;
    plan.numberPitch = 30;
    plan.choiceStep = 0;
    setPlanMakers(plan, preventive);
    addCarePlan(b, plan);
    const Source admission = [](C c) { return c.statement->NyusyoDate; };
    // The captions clear the boxed plan maker of the preventive sheet and, in two lines, the
    // era choices.
    b.caption(494, planTop - 1, 26, 20, QStringLiteral("入所年月日"), 6);
    b.caption(494, planTop + 20, 26, 20, QStringLiteral("退所年月日"), 6);
    b.eraDate(QStringLiteral("nyusyo"), 600, 660, 720, planTop + 5, 20, admission);
    addEraChoice(b, QStringLiteral("nyusyoEra"), QStringLiteral("nyusyoEra"), 524, planTop + 1, 201905, admission);
    b.eraDate(QStringLiteral("taisyo"), 600, 660, 720, planTop + 26, 20, [](C c) { return c.statement->TaisyoDate; });
    b.digits(QStringLiteral("jitNissu"), 740, planTop + 43, 20, 2, [](C c) { return src::nonZero(c.payer->Syukei.JitNissu); },
             QStringLiteral("短期入所実日数"));

    // The service lines, their sums (each above 0) on the pages that show lines.
    LinePlaces lines;
    lines.top = planTop + plan.height + 24;
    lines.step = 16;
    lines.rows = d.limits.lines;
    lines.serviceTensuX = 484;
    lines.tekiyoWidth = 130;
    addServiceLines(b, lines);
    const qreal totalY = lines.top + lines.rows * lines.step + 4;
    const auto sum = [](QString THknRepKohiBetuMeisai::*member) {
        return [member](C c) { return c.pageLines.empty() ? QString() : src::lineSum(c, member); };
    };
    addLineTotalRow(b, lines, totalY, sum(&THknRepKohiBetuMeisai::ServiceTensu),
                    sum(&THknRepKohiBetuMeisai::KohiServiceTensu));
    qreal y = totalY + 18;

    EmergencyPlaces emergency = laterEmergencyPlaces(y, false, d.limits.subLines);
    emergency.title = institute ? QStringLiteral("緊急時施設診療費") : QStringLiteral("緊急時施設療養費");
    // Both institutions' names in one line up to 28 bytes, else cut after 28.
    emergency.ousinLimit = 29;
    emergency.tuinLimit = 29;
    addEmergencyCare(b, emergency);
    y = emergency.top + emergency.height + 2;

    if (institute)
        y = addBasicSummary(b, y, {{QStringLiteral("02"), &THknRepKyotaku::RiyosyaJotaiCode}}) + 2;

    const qreal totalsTop = y;
    const qreal step = 15;
    addMedicalPlanRows(b, {totalsTop + 16, totalsTop + 16 + step, totalsTop + 16 + 2 * step});
    const qreal first = totalsTop + 16 + 3 * step;
    addMedicalTotals(b, 4, {first, first + step, first + 2 * step, first + 3 * step, first + 4 * step}, totalsTop,
                     institute ? SpecialColumns::TreatmentAndMedicalCare : SpecialColumns::TreatmentAndCare);
    y = first + 4 * step + 18;

    // The section's title down its edge: the long-vowel mark of vertical writing.
    addLaterResidents(b, y, d.residentLinesPerPage, false,
                      preventive ? QStringLiteral("特定入所者\n介護予防サ｜ビス費") : QStringLiteral("特定入所者\n介護サ｜ビス費"));
    y += laterResidentsHeight(d.residentLinesPerPage) + 2;

    SpecialItemPlaces items = laterItemPlaces(y, d.specialItemsPerPage);
    items.title = institute ? QStringLiteral("特別診療費") : QStringLiteral("特別療養費");
    items.diseaseOfItems = true;
    items.nameLimit = 31;
    items.tekiyoLimit = 45;
    items.totalBoxes = 5;
    addSpecialItems(b, items);
    return d;
}

FormDefinition makeCareInstituteForm()
{
    FormDefinition d;
    d.unit = QStringLiteral("RKR00741");
    d.reportTitle = QStringLiteral("施設　様式９");
    d.yosikiCD = 92;
    d.limits = {4, 0, 6};
    d.emergencyCare = true;
    d.specialTreatment = FormDefinition::SpecialTreatment::Items;
    d.firstSpecialRecordOnly = true;
    d.specialItemsPerPage = 2;
    d.specialItemsByDisease = true;
    d.skipMealLines = true;
    d.residentLinesPerPage = 2;
    d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query& q3, const TMeisaiLoadKey& key,
                THknRepKyotaku& statement) { return fLoadMeisaiYosiki9(context, q1, q2, q3, key, statement); };
    FormBuilder b(d);
    b.headings(QStringLiteral("九（二）"), QStringLiteral("9-2"), QStringLiteral("7196"));
    b.title(QStringLiteral("施設サービス等介護給付費明細書"), QStringLiteral("（介護医療院サービス）"), 48);
    // This sheet carries no monitor or trial marks: those print modes print it plain.
    std::erase_if(d.layout.captions, [](const Caption& caption) {
        return caption.name == QLatin1String("monitor") || caption.name == QLatin1String("trial");
    });
    addLaterHeader(b, false, 201905);

    StayRow stay;
    stay.admission = QStringLiteral("入所年月日");
    stay.discharge = QStringLiteral("退所年月日");
    stay.days = QStringLiteral("入所実日数");
    stay.before = QStringLiteral("入所前の状況");
    stay.after = QStringLiteral("退所後の状況");
    stay.eraChoicesFrom = 201905;
    qreal y = addStay(b, stay, 366) + 2;
    y = addBasicSummary(b, y,
                        {{QStringLiteral("01"), &THknRepKyotaku::DpcCode},
                         {QStringLiteral("02"), &THknRepKyotaku::RiyosyaJotaiCode}})
        + 2;
    y = addLaterLines(b, y, d.limits.lines, 150) + 2;

    EmergencyPlaces emergency = laterEmergencyPlaces(y, false, d.limits.subLines);
    emergency.title = QStringLiteral("緊急時施設診療費");
    addEmergencyCare(b, emergency);
    y = emergency.top + emergency.height + 2;

    y = addLaterTotals(b, y, 14, SpecialColumns::TreatmentAndMedicalCare) + 2;
    addLaterResidents(b, y, d.residentLinesPerPage, true, QStringLiteral("特定入所者介護サービス費"));
    y += laterResidentsHeight(d.residentLinesPerPage) + 2;

    SpecialItemPlaces items = laterItemPlaces(y, d.specialItemsPerPage);
    items.title = QStringLiteral("特別診療費");
    items.diseaseOfItems = true;
    items.nameLimit = 31;
    items.tekiyoLimit = 45;
    addSpecialItems(b, items);
    return d;
}

// The four sheets of a short-stay unit by form code and period: any code but the care sheet's
// prints the preventive sheet.
const FormDefinition& shortStaySheet(bool institute, int yosikiCD, int serviceYM)
{
    static const FormDefinition forms[2][2][2] = {
        {{makeShortStayMedicalForm({false, false, Form4Period::May2008}),
          makeShortStayMedicalForm({false, false, Form4Period::April2009})},
         {makeShortStayMedicalForm({false, true, Form4Period::May2008}),
          makeShortStayMedicalForm({false, true, Form4Period::April2009})}},
        {{makeShortStayMedicalForm({true, false, Form4Period::May2008}),
          makeShortStayMedicalForm({true, false, Form4Period::April2009})},
         {makeShortStayMedicalForm({true, true, Form4Period::May2008}),
          makeShortStayMedicalForm({true, true, Form4Period::April2009})}}};
    const int careCode = institute ? 43 : 3;
    const int preventive = yosikiCD != careCode ? 1 : 0;
    return forms[institute ? 1 : 0][preventive][static_cast<int>(form4PeriodOf(serviceYM))];
}

} // namespace

const FormDefinition& formRKR00712(int yosikiCD, int serviceYM)
{
    return shortStaySheet(false, yosikiCD, serviceYM);
}

const FormDefinition& formRKR00722(int yosikiCD, int serviceYM)
{
    return shortStaySheet(true, yosikiCD, serviceYM);
}

const FormDefinition& formRKR00741()
{
    static const FormDefinition form = makeCareInstituteForm();
    return form;
}

} // namespace statementforms
