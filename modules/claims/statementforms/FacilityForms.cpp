// 様式第六 (group living and specified facility), 様式第三 (short-stay daily-life care) of the
// revisions to September 2005 and 様式第八 (welfare facility) of the first revision: the shared
// header, service lines and claim totals, each with the blocks of its own.

#include "calc/FeeRevisionDates.h"
#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/StatementBlocks.h"

namespace statementforms {

namespace {

using C = const FieldContext&;

// Gives every form here its common start. The line count becomes the first limit; the other two
// limits stay 0. The form from October 2005 passes 10 and also sets ten rows in its LinePlaces, so
// the two numbers have to change together.
FormDefinition facilityForm(const QString& unit, const QString& reportTitle, int yosikiCD, int lines)
{
    FormDefinition d;
    d.unit = unit;
    d.reportTitle = reportTitle;
    d.yosikiCD = yosikiCD;
    d.limits = {lines, 0, 0};
    return d;
}

// Codes 1 to 5 follow the order of the five captions of the choice row in formRKR00320, so 3
// stands for ３．医療機関入院. Any other code becomes 0, which matches none of the captions.
int stateAfterLeaving(C c)
{
    const int code = c.statement->TaisyoGoJotai;
    return code >= 1 && code <= 5 ? code : 0;
}

// Admission and discharge dates, real days of stay and days out.
void addStay(FormBuilder& b, qreal y, const qreal (&in)[3], const qreal (&out)[3], qreal daysX, qreal outsideX)
{
    // The frame hangs on the baseline y of the dates: with y at 456 it runs from 440 to 480, just
    // above the row of choices that formRKR00320 places at 482.
    b.frame(44, y - 16, 708, 40, 1);
    b.eraDate(QStringLiteral("nyusyo"), in[0], in[1], in[2], y, 20, [](C c) { return c.statement->NyusyoDate; },
              QStringLiteral("入所年月日"));
    b.eraDate(QStringLiteral("taisyo"), out[0], out[1], out[2], y, 20, [](C c) { return c.statement->TaisyoDate; },
              QStringLiteral("退所年月日"));
    // A position of 0 leaves the block out, for the days of stay here and for the days out below.
    if (daysX > 0)
        b.digits(QStringLiteral("nyusyoJitNissu"), daysX, y, 20, 2, [](C c) { return c.statement->NyusyoJitNissu; },
                 QStringLiteral("入所実日数"), LabelAt::Above);
    if (outsideX > 0)
        b.digits(QStringLiteral("gaihakuNissu"), outsideX, y, 20, 2, [](C c) { return c.statement->GaihakuNissu; },
                 QStringLiteral("外泊日数"), LabelAt::Above);
}

// The rows above the claim totals of the later short-stay forms: the planned units (left
// blank on a certificate), the units inside and outside the benefit limit.
void addPlanUnitRows(FormBuilder& b, const qreal (&ys)[3])
{
    // Of the three rows this one alone passes the trailing true and is shaded below, which sets it
    // apart as the row a certificate leaves blank.
    b.digits(QStringLiteral("keikakuTensu"), 293, ys[0], 20, 6, [](C c) { return c.payer->Syukei.KeikakuTensu; }, {},
             LabelAt::None, true);
    b.digits(QStringLiteral("gendoTensu"), 293, ys[1], 20, 6, [](C c) { return c.payer->Syukei.GendoTensu; });
    b.digits(QStringLiteral("gendogaiTensu"), 293, ys[2], 20, 6, [](C c) { return c.payer->Syukei.GendogaiTensu; });
    // The order of the captions must match that of ys, since one index picks both. The literals
    // hold UTF-8 text, hence fromUtf8 in the loop.
    static const char* const captions[] = {"①計画単位数", "②限度額管理対象単位数", "③限度額管理対象外単位数"};
    for (int i = 0; i < 3; ++i) {
        b.caption(50, ys[i] - 2, 110, 16, QString::fromUtf8(captions[i]), 6);
        // The rule lies 17 units below its row's y. With rows at 700, 718 and 736 the first rule
        // falls at 717, one unit above the next row, so rows set closer than 18 would be crossed
        // by it.
        b.rule(48, ys[i] + 17, 484, ys[i] + 17, 0.4);
    }
    b.shade(174, ys[0] - 3, 126, 19);
}

// 様式第三 of the three revisions before October 2005.
enum class Form3Revision { First, January2002, April2003 };

// Builds one form in a single pass from top to bottom. The first revision differs most: its own
// plan places, planned days of stay and stored totals. The two later ones share the plan block and
// the planned-unit rows but differ in where the dates stand, in the line step and in the service
// days, so check each condition on the revision before moving a position.
FormDefinition makeForm3(Form3Revision revision)
{
    const bool first = revision == Form3Revision::First;
    const QString unit = first ? QStringLiteral("RKR00311")
                               : revision == Form3Revision::January2002 ? QStringLiteral("RKR00411")
                                                                        : QStringLiteral("RKR00511");
    FormDefinition d = facilityForm(unit, QStringLiteral("居宅　様式３"), 2, 11);
    d.usesTanTables = true;
    // The loader type passes three queries, but fLoadMeisaiYosiki3 needs two, so the third
    // parameter stays unnamed. Nothing is captured, so the finished form does not depend on this
    // function's locals.
    d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query&, const TMeisaiLoadKey& key,
                THknRepKyotaku& statement) { return fLoadMeisaiYosiki3(context, q1, q2, key, statement); };
    FormBuilder b(d);
    b.headings(QStringLiteral("三"), QStringLiteral("3"), first ? QStringLiteral("7141") : QStringLiteral("7142"));
    b.title(QStringLiteral("居宅サービス介護給付費明細書"), QStringLiteral("（短期入所生活介護）"), 52);
    addStatementHeader(b, facilityHeaderPlaces());

    PlanPlaces plan;
    // The numbers are assigned by position, so their order is that of the members of PlanPlaces.
    // Inserting or reordering a member there would silently shift these places.
    if (first) {
        plan = {409, 411, 423, 479, 424, 417, 432, 270, 67, 1};
    } else {
        plan = {419, 370, 433, 160, 473, 466, 481, 230, 43, 230};
    }
    addCarePlan(b, plan);

    if (first) {
        // QString::number writes a zero as 0, so zero days are passed on as a digit. The later
        // revisions take the actual days from the payer's totals instead and send them through
        // src::nonZero.
        b.digits(QStringLiteral("tankiKeikakuNissu"), 187, 482, 28, 2,
                 [](C c) { return QString::number(c.statement->TankiKeikakuNissu); }, QStringLiteral("短期入所計画日数"),
                 LabelAt::Left, true);
        b.shade(150, 479, 56, 19);
        b.digits(QStringLiteral("tankiJitNissu"), 187, 546, 28, 2,
                 [](C c) { return QString::number(c.statement->TankiJitNissu); }, QStringLiteral("短期入所実日数"));
    } else {
        const qreal dateX = revision == Form3Revision::January2002 ? 475 : 570;
        // The decimals in 427.0 and 517.0 are needed: the choice is made at run time, and an int
        // result inside the braces would be a narrowing conversion to a floating-point member,
        // which does not compile.
        const FormBuilder::EraAt era{revision == Form3Revision::January2002 ? 427.0 : 517.0, 20};
        // Both tuples have to deduce the same type for the list to be iterated, so the y values
        // are written as doubles in each.
        for (const auto& [name, y, label] : {std::tuple{"nyusyo", 410.0, "入所年月日"}, std::tuple{"taisyo", 440.0, "退所年月日"}}) {
            // The name decides which date is read. It is compared by its text, not by its pointer;
            // a misspelt name would quietly read the discharge date.
            const bool in = QLatin1String(name) == QLatin1String("nyusyo");
            // Year, month and day stand 60 units apart: 475, 535 and 595 in January 2002, 570, 630
            // and 690 in April 2003. Wrapping each lambda in Source gives both branches one type.
            b.eraDate(QString::fromLatin1(name), era, dateX, dateX + 60, dateX + 120, y, 20,
                      in ? Source([](C c) { return c.statement->NyusyoDate; })
                         : Source([](C c) { return c.statement->TaisyoDate; }),
                      QString::fromUtf8(label));
        }
        const QPointF days = revision == Form3Revision::January2002 ? QPointF(615, 470) : QPointF(710, 472);
        b.digits(QStringLiteral("jitNissu"), days.x(), days.y(), 20, 2,
                 [](C c) { return src::nonZero(c.payer->Syukei.JitNissu); }, QStringLiteral("短期入所実日数"));
    }
    if (revision != Form3Revision::April2003) {
        // Days of service: the day numbers 1 to 31, circled on the days served.
        addServiceDays(b, 240, first ? 505 : 487, first ? 18 : 14);
    }

    LinePlaces lines;
    // Top, step and the y of the total row belong together. Eleven lines of 22 from 620 end at 862
    // and the total stands at 868; from 535 they end at 777 with the total at 783. The April 2003
    // step of 23 ends at 788, with the total at 790. A larger step needs a lower total row.
    lines.top = first ? 620 : 535;
    lines.step = revision == Form3Revision::April2003 ? 23 : 22;
    lines.codeX = 308;
    addServiceLines(b, lines);
    if (first) {
        // The first revision prints the totals stored with the payer, while the later ones add up
        // the lines through src::lineSum. A change to how lines are summed therefore does not
        // reach this form.
        addLineTotalRow(b, lines, 868, [](C c) { return c.payer->Syukei.TensuGokei; },
                        [](C c) { return c.payer->Syukei.KohiTensuGokei; });
        addFacilityTotals(b, {925, 950, 975, 1000, 1025, 1});
    } else {
        addLineTotalRow(b, lines, revision == Form3Revision::January2002 ? 783 : 790,
                        [](C c) { return src::lineSum(c, &THknRepKohiBetuMeisai::ServiceTensu); },
                        [](C c) { return src::lineSum(c, &THknRepKohiBetuMeisai::KohiServiceTensu); });
        // These rows continue the spacing of 25 used by the claim totals, which start at 925 right
        // after the row at 900.
        addPlanUnitRows(b, {850, 875, 900});
        addFacilityTotals(b, {925, 950, 975, 1000, 1025, 4, 820});
    }
    return d;
}

// The revisions of 様式第三 from October 2005 by their captions and marks: the first (one
// variant), April 2006 (care and preventive care, the care levels of 2006), April 2009
// (経過的要介護 gone from the list) and May 2019 (the eras of two dates circled).
enum class Form3Period { October2005, April2006, April2009, May2019 };

// The checks run from the newest date back and the first that holds decides, so a new period has
// to be tested before the older ones. A month that passes none of them, even one before October
// 2005, gets the October 2005 period.
Form3Period form3PeriodOf(int serviceYM)
{
    if (fChkSinTeikyo201905(serviceYM))
        return Form3Period::May2019;
    if (fChkSinTeikyo200904(serviceYM))
        return Form3Period::April2009;
    if (fChkSinTeikyo200604(serviceYM))
        return Form3Period::April2006;
    return Form3Period::October2005;
}

// Builds one variant of the form. All variants share the unit name RKR00611 and differ by form
// code, 2 for care and 32 for preventive care, and by period. The flag variants is false for
// October 2005 alone and switches the headings, the care level wording and the residents' block.
FormDefinition makeForm3October2005(bool preventive, Form3Period period)
{
    const bool variants = period != Form3Period::October2005;
    FormDefinition d = facilityForm(QStringLiteral("RKR00611"), QStringLiteral("居宅　様式３"), preventive ? 32 : 2, 10);
    d.usesTanTables = true;
    d.residentLinesPerPage = 4;
    d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query&, const TMeisaiLoadKey& key,
                THknRepKyotaku& statement) { return fLoadMeisaiYosiki3(context, q1, q2, key, statement); };
    // The lambda is stored here and must not be called while a variant is being built:
    // formRKR00611 would then re-enter the initialisation of its own static array, which is
    // undefined behaviour.
    d.variant = [](int yosikiCD, int serviceYM) -> const FormDefinition& { return formRKR00611(yosikiCD, serviceYM); };
    FormBuilder b(d);
    const QString number = preventive ? QStringLiteral("三（二）") : QStringLiteral("三");
    b.headings(number, variants ? number : QStringLiteral("3"), preventive ? QStringLiteral("7144") : QStringLiteral("7143"),
               variants ? FormBuilder::Identifier::Plain : FormBuilder::Identifier::Bracketed);
    b.title(preventive ? QStringLiteral("介護予防サービス介護給付費明細書") : QStringLiteral("居宅サービス介護給付費明細書"),
            preventive ? QStringLiteral("（介護予防短期入所生活介護）") : QStringLiteral("（短期入所生活介護）"), 52)
        .certificateText = QStringLiteral("　　　     サービス提供証明書");

    HeaderPlaces header = facilityHeaderPlaces();
    // The header's own care level row is turned off because addShortStayCareLevels draws the
    // levels below. That call takes its place from this header, 26 units above certFromY, so
    // moving the certificate dates moves the levels too.
    header.careLevelRow = false;
    header.certEraCircles = period == Form3Period::May2019;
    addStatementHeader(b, header);
    // May 2019 has no wording of its own and falls into the last branch with April 2009.
    const CareLevelWording wording = !variants                         ? CareLevelWording::October2005
                                     : period == Form3Period::April2006 ? CareLevelWording::April2006
                                                                        : CareLevelWording::April2009;
    addShortStayCareLevels(b, header.nameX, header.certFromY - 26, preventive, wording);

    PlanPlaces plan{390, 450, 415, 172, 434, 429, 438, 230, 75, 1};
    // These members are set by name on top of the ten positional values. They and setPlanMakers
    // have to come before addCarePlan, which lays out the block from the plan.
    plan.height = 62;
    plan.numberPitch = 30;
    plan.choiceStep = 0;
    setPlanMakers(plan, preventive);
    addCarePlan(b, plan);

    // The stay: admission and discharge, the admission's era circled from May 2019.
    const Source admission = [](C c) { return c.statement->NyusyoDate; };
    const Source discharge = [](C c) { return c.statement->TaisyoDate; };
    b.caption(478, 393, 40, 16, QStringLiteral("入所年月日"), 6);
    b.caption(478, 414, 40, 16, QStringLiteral("退所年月日"), 6);
    // From May 2019 the admission's era is a row of choices at 520 and the date itself is digits
    // alone; before that the era is written at 547. Year, month and day keep the same places in
    // both. The discharge date below keeps the written era in every period.
    if (period == Form3Period::May2019) {
        addEraChoices(b, QStringLiteral("nyusyoEra"), 520, 395, admission);
        b.eraDigits(QStringLiteral("nyusyo"), 600, 660, 720, 395, {20, 20, 20}, admission);
    } else {
        b.eraDate(QStringLiteral("nyusyo"), {547, 20}, 600, 660, 720, 395, 20, admission);
    }
    b.eraDate(QStringLiteral("taisyo"), {547, 20}, 600, 660, 720, 416, 20, discharge);
    b.digits(QStringLiteral("jitNissu"), 740, 433, 20, 2, [](C c) { return src::nonZero(c.payer->Syukei.JitNissu); },
             QStringLiteral("短期入所実日数"));

    LinePlaces lines;
    lines.top = 477;
    lines.step = 18;
    lines.rows = 10;
    addServiceLines(b, lines);
    // The total row stands under the lines only on the pages that show lines.
    addLineTotalRow(b, lines, 656,
                    [](C c) { return c.pageLines.empty() ? QString() : src::lineSum(c, &THknRepKohiBetuMeisai::ServiceTensu); },
                    [](C c) {
                        return c.pageLines.empty() ? QString() : src::lineSum(c, &THknRepKohiBetuMeisai::KohiServiceTensu);
                    });
    addPlanUnitRows(b, {700, 718, 736});
    addFacilityTotals(b, {755, 772, 790, 807, 825, 4, 676});

    addShortStayResidents(b, 850, preventive, variants);

    // The social-welfare reduction of the statement's service type.
    b.frame(44, 994, 708, 50, 1);
    b.caption(48, 998, 60, 14, QStringLiteral("社会福祉法人等"), 6);
    b.caption(48, 1011, 60, 14, QStringLiteral("による軽減欄"), 6);
    addReductionRate(b, 227, 1004, 17);
    // The service type is 24 for preventive care and 21 for care. The caption below prints it from
    // this same member, so the printed code cannot drift from the one given to the row, but the
    // service name beside it is chosen separately and must agree.
    ReductionPlaces reduction{preventive ? QStringLiteral("24") : QStringLiteral("21"), {}, 1025, 381, 494, 611, 19, 627};
    reduction.wideBytes = 17;
    reduction.splitBytes = 0;
    reduction.smallWidth6 = 24;
    reduction.trimmed = true;
    addReductionRow(b, reduction);
    b.caption(150, 1023, 16, 16, reduction.type, 7);
    b.caption(166, 1024, 110, 14, preventive ? QStringLiteral("介護予防短期入所生活介護") : QStringLiteral("短期入所生活介護"), 6);
    return d;
}

} // namespace

// The form is built on the first call and the same object is returned from then on, so the
// reference stays valid until the program ends. What varies by statement has to sit in a source,
// which gets its context when it is called, and not in the building code.
const FormDefinition& formRKR00320()
{
    static const FormDefinition form = [] {
        FormDefinition d = facilityForm(QStringLiteral("RKR00320"), QStringLiteral("居宅　様式６"), 5, 11);
        d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query&,
                    const TMeisaiLoadKey& key, THknRepKyotaku& statement) {
            return fLoadMeisaiYosiki6(context, q1, q2, key, statement);
        };
        FormBuilder b(d);
        b.headings(QStringLiteral("六"), QStringLiteral("6"), QStringLiteral("7171"));
        b.title(QStringLiteral("居宅サービス介護給付費明細書"), {}, 52);
        // The subtitle names the dementia care by the name of the service month's revision.
        Field subtitle;
        subtitle.name = QStringLiteral("subtitle");
        subtitle.kind = FieldKind::Fit;
        subtitle.x = 230;
        subtitle.y = 76;
        subtitle.width6 = 400;
        // The month is looked at for each statement, not when the form is built, so one shared
        // form can print either name. That is why the title above gets an empty subtitle and this
        // field is made by hand.
        subtitle.source = [](C c) {
            return fChkSinTeikyo200510(c.serviceYM) ? QStringLiteral("（認知症対応型共同生活介護・特定施設入所者生活介護）")
                                                    : QStringLiteral("（痴呆対応型共同生活介護・特定施設入所者生活介護）");
        };
        b.field(std::move(subtitle));

        // Starts from the shared places and overwrites those that differ on this sheet. A place
        // not listed here follows any change made in facilityHeaderPlaces.
        HeaderPlaces p = facilityHeaderPlaces();
        p.kohiFutansya = {332, 119};
        p.kohiJukyusya = {307, 144};
        p.monthYearX = 589;
        p.monthMonthX = 688;
        p.monthY = 114;
        p.insurer = {737, 147};
        p.insured = {382, 215};
        p.insuredPitch = 28;
        p.kanaY = 235;
        p.nameY = 260;
        p.nameWidth = 267;
        p.birthX[0] = 144;
        p.birthPitch[0] = 18;
        p.birthPitch[1] = 19;
        p.birthPitch[2] = 18;
        p.birthY = 313;
        p.certFromY = 369;
        p.certToY = 390;
        p.certPitch = 28;
        p.office = {736, 209};
        p.officeNameX = 478;
        // A name of 67 bytes or more goes in two lines inside the name's box.
        p.officeNameY[0] = 245;
        p.officeNameY[1] = 238;
        p.officeNameY[2] = 253;
        p.officeTextWidth = 271;
        p.postal = {639, 276};
        // Index 0 is the place of a one-line text, 1 and 2 those of a text split in two, as with
        // the office name. A split first address at 297 and 312 stays clear of the second address,
        // which starts at 329 either way.
        p.address1Y[0] = 308;
        p.address1Y[1] = 297;
        p.address1Y[2] = 312;
        p.address2Y[0] = 329;
        p.address2Y[1] = 329;
        p.address2Y[2] = 344;
        p.phoneX = 544;
        p.phoneY = 384;
        p.phoneWidth = 205;
        p.pageCountX = 616;
        p.pageNumberX = 703;
        p.pagesY = 1054;
        addStatementHeader(b, p);
        addStay(b, 456, {141, 201, 261}, {388, 448, 508}, 611, 707);
        b.caption(48, 482, 80, 14, QStringLiteral("退所後の状況"), 7);
        // The order of these captions is the meaning of the codes that stateAfterLeaving lets
        // through. A sixth choice would also need its upper bound raised.
        addChoiceRow(b, QStringLiteral("jokyo"), 130, 482, 10,
                     {QStringLiteral("１．居宅"), QStringLiteral("２．介護保険施設"), QStringLiteral("３．医療機関入院"),
                      QStringLiteral("４．死亡"), QStringLiteral("５．その他")},
                     stateAfterLeaving);
        LinePlaces lines;
        // Eleven lines of 22 from 568 end at 810, six units above the total row at 816.
        lines.top = 568;
        lines.step = 22;
        addServiceLines(b, lines);
        addLineTotalRow(b, lines, 816, [](C c) { return c.payer->Syukei.TensuGokei; },
                        [](C c) { return c.payer->Syukei.KohiTensuGokei; });
        addFacilityTotals(b, {895, 920, 945, 970, 995, 1});
        return d;
    }();
    return form;
}

// Each of the three older forms has its own static object, built on first use and then shared.
// They take no month or form code, so choosing among them is left to the caller.
const FormDefinition& formRKR00311()
{
    static const FormDefinition form = makeForm3(Form3Revision::First);
    return form;
}

const FormDefinition& formRKR00411()
{
    static const FormDefinition form = makeForm3(Form3Revision::January2002);
    return form;
}

const FormDefinition& formRKR00511()
{
    static const FormDefinition form = makeForm3(Form3Revision::April2003);
    return form;
}

const FormDefinition& formRKR00611(int yosikiCD, int serviceYM)
{
    using P = Form3Period;
    // The first call builds all seven variants. Their order is fixed by the index computed below:
    // October 2005 alone at 0, then a care and preventive pair for each later period in the order
    // of Form3Period.
    static const FormDefinition forms[] = {
        makeForm3October2005(false, P::October2005), makeForm3October2005(false, P::April2006),
        makeForm3October2005(true, P::April2006),    makeForm3October2005(false, P::April2009),
        makeForm3October2005(true, P::April2009),    makeForm3October2005(false, P::May2019),
        makeForm3October2005(true, P::May2019)};
    const P period = form3PeriodOf(serviceYM);
    // October 2005 has one variant, so the form code is ignored here and even 32 gets the care
    // form.
    if (period == P::October2005)
        return forms[0];
    // Any form code but the care statement's is the preventive statement.
    const int preventive = yosikiCD != 2 ? 1 : 0;
    // Example: April 2009 has enum value 2, so preventive care gives 1 + 2 * 1 + 1 = 4, the fifth
    // entry. A period added to the enum needs its pair at the matching place in the array, or the
    // index picks a wrong form or runs past the end.
    return forms[1 + 2 * (static_cast<int>(period) - 1) + preventive];
}

const FormDefinition& formRKR00611()
{
    // Stands for the form where no month is known yet: the care statement of October 2005. The
    // variant function stored in it leads on to the form for an actual code and month.
    return formRKR00611(2, 200510);
}

} // namespace statementforms
