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

// The header places forms 3, 6 and 8 share but for a few units; each form moves its own.
HeaderPlaces facilityHeader()
{
    HeaderPlaces p;
    p.kohiFutansya = {331, 111};
    p.kohiJukyusya = {306, 139};
    p.monthYearX = 588;
    p.monthMonthX = 688;
    p.monthY = 106;
    p.insurer = {738, 139};
    p.insured = {377, 178};
    p.insuredPitch = 27;
    p.nameX = 128;
    p.kanaY = 205;
    p.nameY = 230;
    p.nameWidth = 263;
    p.birthX[0] = 143;
    p.birthX[1] = 202;
    p.birthX[2] = 258;
    p.birthY = 284;
    p.birthPitch[0] = 18;
    p.certX[0] = 185;
    p.certX[1] = 258;
    p.certX[2] = 330;
    p.certFromY = 347;
    p.certToY = 369;
    p.office = {735, 178};
    p.officeNameX = 479;
    p.officeNameY[0] = 216;
    p.officeNameY[1] = 207;
    p.officeNameY[2] = 222;
    p.officeTextWidth = 270;
    p.postal = {642, 247};
    p.address1Y[0] = 273;
    p.address1Y[1] = 268;
    p.address1Y[2] = 283;
    p.address2Y[0] = 300;
    p.address2Y[1] = 300;
    p.address2Y[2] = 315;
    p.phoneX = 546;
    p.phoneY = 363;
    p.phoneWidth = 203;
    p.pageCountX = 615;
    p.pageNumberX = 699;
    p.pagesY = 1054;
    return p;
}

FormDefinition facilityForm(const QString& unit, const QString& reportTitle, int yosikiCD, int lines)
{
    FormDefinition d;
    d.unit = unit;
    d.reportTitle = reportTitle;
    d.yosikiCD = yosikiCD;
    d.limits = {lines, 0, 0};
    return d;
}

QString lineSum(C c, QString THknRepKohiBetuMeisai::*member)
{
    long long sum = 0;
    for (const auto& line : c.payer->Lines)
        sum += numberOf(line.get()->*member);
    return sum > 0 ? QString::number(sum) : QString();
}

int stateAfterLeaving(C c)
{
    const int code = c.statement->TaisyoGoJotai;
    return code >= 1 && code <= 5 ? code : 0;
}

// Admission and discharge dates, real days of stay and days out.
void addStay(FormBuilder& b, qreal y, const qreal (&in)[3], const qreal (&out)[3], qreal daysX, qreal outsideX)
{
    b.frame(44, y - 16, 708, 40, 1);
    b.eraDate(QStringLiteral("nyusyo"), in[0], in[1], in[2], y, 20, [](C c) { return c.statement->NyusyoDate; },
              QStringLiteral("入所年月日"));
    b.eraDate(QStringLiteral("taisyo"), out[0], out[1], out[2], y, 20, [](C c) { return c.statement->TaisyoDate; },
              QStringLiteral("退所年月日"));
    if (daysX > 0)
        b.digits(QStringLiteral("nyusyoJitNissu"), daysX, y, 20, 2, [](C c) { return c.statement->NyusyoJitNissu; },
                 QStringLiteral("入所実日数"), LabelAt::Above);
    if (outsideX > 0)
        b.digits(QStringLiteral("gaihakuNissu"), outsideX, y, 20, 2, [](C c) { return c.statement->GaihakuNissu; },
                 QStringLiteral("外泊日数"), LabelAt::Above);
}

// 様式第三 of the three revisions before October 2005.
enum class Form3Revision { First, January2002, April2003 };

FormDefinition makeForm3(Form3Revision revision)
{
    const bool first = revision == Form3Revision::First;
    const QString unit = first ? QStringLiteral("RKR00311")
                               : revision == Form3Revision::January2002 ? QStringLiteral("RKR00411")
                                                                        : QStringLiteral("RKR00511");
    FormDefinition d = facilityForm(unit, QStringLiteral("居宅　様式３"), 2, 11);
    d.usesTanTables = true;
    d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query&, const TMeisaiLoadKey& key,
                THknRepKyotaku& statement) { return fLoadMeisaiYosiki3(context, q1, q2, key, statement); };
    FormBuilder b(d);
    b.headings(QStringLiteral("三"), QStringLiteral("3"), first ? QStringLiteral("7141") : QStringLiteral("7142"));
    b.title(QStringLiteral("居宅サービス介護給付費明細書"), QStringLiteral("（短期入所生活介護）"), 52);
    addStatementHeader(b, facilityHeader());

    PlanPlaces plan;
    if (first) {
        plan = {409, 411, 423, 479, 424, 417, 432, 270, 67, 1};
    } else {
        plan = {419, 370, 433, 160, 473, 466, 481, 230, 43, 230};
    }
    addCarePlan(b, plan);

    if (first) {
        b.digits(QStringLiteral("tankiKeikakuNissu"), 187, 482, 28, 2,
                 [](C c) { return QString::number(c.statement->TankiKeikakuNissu); }, QStringLiteral("短期入所計画日数"),
                 LabelAt::Left, true);
        b.shade(150, 479, 56, 19);
        b.digits(QStringLiteral("tankiJitNissu"), 187, 546, 28, 2,
                 [](C c) { return QString::number(c.statement->TankiJitNissu); }, QStringLiteral("短期入所実日数"));
    } else {
        const qreal dateX = revision == Form3Revision::January2002 ? 475 : 570;
        for (const auto& [name, y, label] : {std::tuple{"nyusyo", 410.0, "入所年月日"}, std::tuple{"taisyo", 440.0, "退所年月日"}}) {
            const bool in = QLatin1String(name) == QLatin1String("nyusyo");
            b.eraDate(QString::fromLatin1(name), dateX, dateX + 60, dateX + 120, y, 20,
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
    lines.top = first ? 620 : 535;
    lines.step = revision == Form3Revision::April2003 ? 23 : 22;
    lines.codeX = 308;
    addServiceLines(b, lines);
    if (first) {
        addLineTotalRow(b, lines, 868, [](C c) { return c.payer->Syukei.TensuGokei; },
                        [](C c) { return c.payer->Syukei.KohiTensuGokei; });
        addFacilityTotals(b, {925, 950, 975, 1000, 1025, 1});
    } else {
        addLineTotalRow(b, lines, revision == Form3Revision::January2002 ? 783 : 790,
                        [](C c) { return lineSum(c, &THknRepKohiBetuMeisai::ServiceTensu); },
                        [](C c) { return lineSum(c, &THknRepKohiBetuMeisai::KohiServiceTensu); });
        b.digits(QStringLiteral("keikakuTensu"), 293, 850, 20, 6, [](C c) { return c.payer->Syukei.KeikakuTensu; },
                 {}, LabelAt::None, true);
        b.digits(QStringLiteral("gendoTensu"), 293, 875, 20, 6, [](C c) { return c.payer->Syukei.GendoTensu; });
        b.digits(QStringLiteral("gendogaiTensu"), 293, 900, 20, 6, [](C c) { return c.payer->Syukei.GendogaiTensu; });
        const struct {
            qreal y;
            const char* text;
        } planRows[] = {{850, "①計画単位数"}, {875, "②限度額管理対象単位数"}, {900, "③限度額管理対象外単位数"}};
        for (const auto& row : planRows) {
            b.caption(50, row.y - 2, 110, 16, QString::fromUtf8(row.text), 6);
            b.rule(48, row.y + 17, 484, row.y + 17, 0.4);
        }
        b.shade(174, 847, 126, 19);
        addFacilityTotals(b, {925, 950, 975, 1000, 1025, 4, 820});
    }
    return d;
}

} // namespace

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
        subtitle.source = [](C c) {
            return fChkSinTeikyo200510(c.serviceYM) ? QStringLiteral("（認知症対応型共同生活介護・特定施設入所者生活介護）")
                                                    : QStringLiteral("（痴呆対応型共同生活介護・特定施設入所者生活介護）");
        };
        b.field(std::move(subtitle));

        HeaderPlaces p = facilityHeader();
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
        addChoiceRow(b, QStringLiteral("jokyo"), 130, 482, 10,
                     {QStringLiteral("１．居宅"), QStringLiteral("２．介護保険施設"), QStringLiteral("３．医療機関入院"),
                      QStringLiteral("４．死亡"), QStringLiteral("５．その他")},
                     stateAfterLeaving);
        LinePlaces lines;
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

} // namespace statementforms
