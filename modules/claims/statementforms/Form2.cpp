// 様式第二, home services, in its two earlier revisions.

#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/StatementBlocks.h"

namespace statementforms {

namespace {

using C = const FieldContext&;

// The places that differ between the two revisions.
struct Form2Revision {
    // formOfUnit compares its argument with this text, so it has to be the exact unit name.
    QString unit;
    // Used twice in makeForm2, for the page limit in d.limits and for the rows drawn by
    // addServiceLines, so that paging and drawing agree.
    int lines;       // service lines per page
    // Has to fit together with lines above the total columns: 14 lines at 19 put the last at 516 +
    // 13 × 19 = 763, above the totals' frame at 771; 12 lines at 18 end at 714, above 727.
    qreal lineStep;  // between service lines
    // Rows of the total columns: code/name, days, ④ to ⑬.
    qreal nameY, nameTwoY1, nameTwoY2, daysY, planY, limitY, outsideY, benefitY, kohiUnitsY, priceY, claimY,
        chargeY, kohiClaimY, kohiChargeY;
    // The "合計" column: the two rates, claim, charge, public claim, public charge.
    qreal rateY, kohiRateY, sumClaimY, sumChargeY, sumKohiClaimY, sumKohiChargeY;
    // The block takes the heights 982 to 1052. Without it the total columns reach down there, as
    // in RKR00310, whose rows ⑪ to ⑬ stand at 989, 1011 and 1032.
    bool reduction;  // the social-welfare reduction block
    // A certificate's sum of the columns' costs stands on the row of the columns' ⑪, which
    // the later revision sets a little above the "合計" column's user charge.
    qreal certificateSumY;
};

// The plan office prints (and circle 1 of the plan) only for a plan by a care-plan office,
// unless the only service type of the first payer is 31 or 34.
bool planOfficePrints(const THknRepKyotaku& statement)
{
    if (statement.Riyosya.KeikakuSakuseiKbn != 1)
        return false;
    // Tested before front(), which needs an element. A statement without a payer keeps its plan
    // office.
    if (!statement.KohiBetu.empty()) {
        const auto& columns = statement.KohiBetu.front()->SyuruiSyukei;
        // The exception needs a single column: type 31 alone suppresses the office, while 31
        // beside a second service type leaves it printed. Only the first payer is looked at.
        if (columns.size() == 1
            && (columns.front()->ServiceSyurui == u"31" || columns.front()->ServiceSyurui == u"34"))
            return false;
    }
    return true;
}

// Gives the number of the choice to circle, or 0 for neither. A plan by an office whose only
// service type is 31 gives 0, not 2, since the recipient did not make that plan.
int planChoice(const THknRepKyotaku& statement)
{
    // Asked here again because planOfficePrints answers false both for a plan of another kind and
    // for the 31 and 34 exception, and only the first of these is choice 2.
    if (statement.Riyosya.KeikakuSakuseiKbn != 1)
        return 2;
    return planOfficePrints(statement) ? 1 : 0;
}

// On a certificate this stands in the user-charge row ⑪ of a column: the cost from the column's
// units and unit price in place of RiyosyaFutan.
QString columnCost(const THknRepKohiBetuSyukei& column)
{
    return src::cost(column.TensuGokei, column.Tanka);
}

// The counterpart of columnCost for the "合計" column. It adds up all the payer's columns, not just
// the four that a page shows, so the sum is the same on each page of that payer.
QString certificateSum(C c)
{
    // No payer prints nothing, whereas a payer without columns comes to "0" below.
    if (!c.payer)
        return {};
    long long sum = 0;
    // A column for which certificateCost has no value counts as 0 and does not void the sum.
    for (const auto& column : c.payer->SyuruiSyukei)
        sum += certificateCost(column->TensuGokei, column->Tanka).value_or(0);
    return QString::number(sum);
}

// Draws the fixed captions first and then one row for each of the service types 11 and 15. Its
// heights are fixed, not taken from Form2Revision, so a revision that sets reduction must leave
// this area to it.
void addReductionBlock(FormBuilder& b)
{
    b.frame(44, 982, 708, 70, 1);
    b.caption(48, 986, 70, 44, QStringLiteral("社会福祉法人等による軽減欄"), 7).alignment = Qt::AlignLeft | Qt::AlignTop;
    addReductionRate(b, 210, 993, 17);
    b.caption(250, 972, 110, 12, QStringLiteral("受領すべき利用者負担の総額（円）"), 6);
    b.caption(400, 972, 90, 12, QStringLiteral("軽減額（円）"), 6);
    b.caption(520, 972, 100, 12, QStringLiteral("軽減後利用者負担額（円）"), 6);
    b.caption(640, 972, 60, 12, QStringLiteral("備考"), 6);
    const ReductionPlaces visit{QStringLiteral("11"), QStringLiteral("訪問介護サービス費"), 1015, 358, 484, 609, 21, 627};
    // Copied so that both rows share their x positions; just the type, the caption and the height
    // change, from 1015 to 1033.
    ReductionPlaces day = visit;
    day.type = QStringLiteral("15");
    day.caption = QStringLiteral("通所介護サービス費");
    day.y = 1033;
    addReductionRow(b, visit);
    addReductionRow(b, day);
}

// Builds either revision from one description. Whatever differs comes from r; a height written as
// a number here, such as 516 for the first service line, holds for both.
FormDefinition makeForm2(const Form2Revision& r)
{
    FormDefinition d;
    d.unit = r.unit;
    d.reportTitle = QStringLiteral("居宅　様式２");
    // The 4 has to match the four columns of the RowItems::Columns block below, or the paging and
    // the places drawn for the columns would part.
    d.limits = {r.lines, 4, 0};
    d.yosikiCD = 1;
    // The loader for this form works with two queries, so the third one of the common signature
    // stays unnamed and unused.
    d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query&, const TMeisaiLoadKey& key,
                THknRepKyotaku& statement) { return fLoadMeisaiYosiki2(context, q1, q2, key, statement); };
    FormBuilder b(d);
    b.headings(QStringLiteral("二"), QStringLiteral("2"), QStringLiteral("7131"));
    b.title(QStringLiteral("居宅サービス介護給付費明細書"),
            QStringLiteral("（訪問介護・訪問入浴介護・訪問看護・訪問リハ・居宅療養管理指導・通所介護・通所リハ・福祉用具貸与）"),
            52);

    addStatementHeader(b, homeServiceHeaderPlaces());

    // The care plan and the plan office.
    b.frame(44, 398, 708, 36, 1);
    b.caption(48, 400, 60, 30, QStringLiteral("居宅サービス計画"), 7);
    addChoiceRow(b, QStringLiteral("plan"), 110, 400, 110,
                 {QStringLiteral("１．居宅介護支援事業者作成"), QStringLiteral("２．被保険者自己作成")},
                 [](C c) { return planChoice(*c.statement); });
    // Number and name each ask planOfficePrints themselves, the same test that planChoice uses, so
    // the office never prints without circle 1.
    b.digits(QStringLiteral("planJigyosyoNo"), 410, 415, 23, 10,
             [](C c) { return planOfficePrints(*c.statement) ? c.statement->KyotakuJigyosya.JigyosyoNo : QString(); },
             {}, LabelAt::None);
    b.longText(QStringLiteral("planJigyosyoName"), 476, 416, 272, 67, 408, 423,
               [](C c) { return planOfficePrints(*c.statement) ? c.statement->KyotakuJigyosya.Name : QString(); });

    // Service dates and the stop reason.
    b.frame(44, 440, 708, 54, 1);
    b.eraDate(QStringLiteral("start"), 138, 191, 244, 462, 18, [](C c) { return c.statement->KaisiDate; },
              QStringLiteral("開始年月日"));
    b.eraDate(QStringLiteral("stop"), 363, 416, 468, 462, 18, [](C c) { return c.statement->TyusiDate; },
              QStringLiteral("中止年月日"));
    b.caption(505, 444, 60, 14, QStringLiteral("中止理由"), 7);
    // From 430 the five reasons end inside the block's frame.
    addChoiceRow(b, QStringLiteral("stop"), 430, 478, 10,
                 {QStringLiteral("１．非該当"), QStringLiteral("２．介護保険施設"), QStringLiteral("３．医療機関入院"),
                  QStringLiteral("４．死亡"), QStringLiteral("５．その他")},
                 [](C c) { return c.statement->TyusiRiyu >= 1 && c.statement->TyusiRiyu <= 5 ? c.statement->TyusiRiyu : 0; });

    // Service lines.
    LinePlaces lines;
    lines.top = 516;
    lines.step = r.lineStep;
    lines.rows = r.lines;
    lines.nameX = 61;
    lines.nameWidth = 145;
    lines.codeX = 304;
    lines.tensuX = 368;
    lines.nissuX = 400;
    lines.serviceTensuX = 480;
    lines.kohiNissuX = 512;
    lines.kohiTensuX = 592;
    lines.tekiyoX = 606;
    lines.tekiyoWidth = 138;
    addServiceLines(b, lines);

    // Total columns, four to a page, and the "合計" column.
    const qreal sumTop = r.nameY - 14;
    // The frame follows the rows: it starts 14 above the name row and ends 20 below row ⑬, for
    // RKR00310 from 771 to 1052.
    b.frame(44, sumTop, 708, r.kohiChargeY - sumTop + 20, 1);
    b.caption(48, sumTop + 2, 20, 100, QStringLiteral("請求額集計欄"), 8).vertical = true;
    // The captions take their heights from the same members of r as the amounts, so a row moved in
    // a revision takes its caption and rule along.
    const struct {
        qreal y;
        const char* text;
    } rowsText[] = {{r.nameY, "①サービス種類コード/②名称"}, {r.daysY, "③サービス実日数"}, {r.planY, "④計画単位数"},
                    {r.limitY, "⑤限度額管理対象単位数"}, {r.outsideY, "⑥限度額管理対象外単位数"},
                    {r.benefitY, "⑦給付単位数"}, {r.kohiUnitsY, "⑧公費分単位数"}, {r.priceY, "⑨単位数単価"},
                    {r.claimY, "⑩保険請求額"}, {r.chargeY, "⑪利用者負担額"}, {r.kohiClaimY, "⑫公費請求額"},
                    {r.kohiChargeY, "⑬公費分本人負担"}};
    for (const auto& row : rowsText) {
        b.caption(66, row.y - 2, 100, 16, QString::fromUtf8(row.text), 6);
        b.rule(66, row.y + 16, 752, row.y + 16, 0.4);
    }
    b.caption(680, sumTop + 2, 60, 12, QStringLiteral("合計"), 8);
    // The fields below give the place in the first column only; each further column stands 120 to
    // the right, so a type code at 180 repeats at 300, 420 and 540.
    RowBlock& columns = b.rows(RowItems::Columns, 4, 120, 0);
    // The inner lambda captures member by value because it stays in the form after makeForm2 has
    // returned; a reference to the parameter would dangle.
    const auto amount = [&](const char* name, qreal x, qreal y, int boxes, QString THknRepKohiBetuSyukei::*member,
                            bool claimOnly) {
        b.rowDigits(columns, QString::fromLatin1(name), x, y, 20, boxes,
                    [member](C c) { return c.column->*member; }, claimOnly);
    };
    amount("serviceSyurui", 180, r.nameY, 2, &THknRepKohiBetuSyukei::ServiceSyurui, false);
    // The type's name: fitted, or in two small lines from 19 bytes on.
    // The name's box ends where the next column's type code begins.
    Field& name = b.rowFit(columns, QStringLiteral("serviceSyuruiName"), 194, r.nameY, 70, leftOfBoxes(180 + 120, 20, 2),
                           [](C c) { return c.column->ServiceSyuruiName; });
    // Turns the fitted field into one that may split. The two small lines lie around the normal
    // height, for RKR00310 at 779 and 790 around 785.
    name.kind = FieldKind::LongText;
    name.limitBytes = 19;
    name.y1 = r.nameTwoY1;
    name.y2 = r.nameTwoY2;
    amount("jitNissu", 180, r.daysY, 2, &THknRepKohiBetuSyukei::JitNissuText, false);
    amount("keikakuTensu", 260, r.planY, 6, &THknRepKohiBetuSyukei::KeikakuTensu, true);
    amount("gendoTensu", 260, r.limitY, 6, &THknRepKohiBetuSyukei::GendoTensu, false);
    amount("gendogaiTensu", 260, r.outsideY, 6, &THknRepKohiBetuSyukei::GendogaiTensu, false);
    amount("tensuGokei", 260, r.benefitY, 6, &THknRepKohiBetuSyukei::TensuGokei, false);
    amount("kohiTensuGokei", 260, r.kohiUnitsY, 6, &THknRepKohiBetuSyukei::KohiTensuGokei, true);
    b.rowDigits(columns, QStringLiteral("tanka"), 220, r.priceY, 20, 4,
                [](C c) { return padZero4(c.column->Tanka); });
    amount("seikyu", 260, r.claimY, 6, &THknRepKohiBetuSyukei::Seikyu, true);
    b.rowDigits(columns, QStringLiteral("riyosyaFutan"), 260, r.chargeY, 20, 6,
                [](C c) { return c.certificate ? columnCost(*c.column) : c.column->RiyosyaFutan; });
    amount("kohiSeikyu", 260, r.kohiClaimY, 6, &THknRepKohiBetuSyukei::KohiSeikyu, true);
    amount("kohiFutan", 260, r.kohiChargeY, 6, &THknRepKohiBetuSyukei::KohiFutan, true);
    // These are the five rows whose amounts pass true for claimOnly above; keep the two in step.
    // The shading runs from 160 to 640, the width of four columns of 120.
    for (const qreal y : {r.planY, r.kohiUnitsY, r.claimY, r.kohiClaimY, r.kohiChargeY})
        b.shade(160, y - 3, 480, 19);

    const auto total = [&](const char* name, qreal y, int boxes, QString THknRepKohiBetu::*member) {
        b.digits(QString::fromLatin1(name), 739, y, 20, boxes, [member](C c) { return c.payer->*member; }, {},
                 LabelAt::None, true);
    };
    total("hokenRitu", r.rateY, 3, &THknRepKohiBetu::HokenRituText);
    total("kohiRitu", r.kohiRateY, 3, &THknRepKohiBetu::KohiRitu);
    total("hokenSeikyu", r.sumClaimY, 6, &THknRepKohiBetu::HokenSeikyu);
    // Written out instead of using total, because a certificate needs another source,
    // certificateSum, and a height of its own: 927 against 929 in RKR00410.
    b.digits(QStringLiteral("hokenFutan"), 739, r.sumChargeY, 20, 6,
             [](C c) { return c.certificate ? certificateSum(c) : c.payer->HokenFutan; }, {}, LabelAt::None)
        .certificateY = r.certificateSumY;
    total("kohiSeikyuTotal", r.sumKohiClaimY, 6, &THknRepKohiBetu::KohiSeikyu);
    total("kohiFutanTotal", r.sumKohiChargeY, 6, &THknRepKohiBetu::KohiFutan);
    b.caption(640, r.rateY - 2, 40, 16, QStringLiteral("給付率"), 6);
    b.shade(680, r.rateY - 3, 72, r.kohiRateY - r.rateY + 19);

    if (r.reduction)
        addReductionBlock(b);
    return d;
}

} // namespace

const FormDefinition& formRKR00310()
{
    // The values are taken by position, so their order must be that of the members of
    // Form2Revision; a height added in the middle shifts the meaning of those after it. The static
    // is built on the first call and the reference stays valid from then on.
    static const FormDefinition form = makeForm2({QStringLiteral("RKR00310"), 14, 19, 785, 779, 790, 808, 831, 855,
                                                  877, 899, 921, 944, 967, 989, 1011, 1032, 899, 922, 967, 989, 1011,
                                                  1032, false, 989});
    return form;
}

const FormDefinition& formRKR00410()
{
    // Two service lines fewer and closer total rows than RKR00310 make room for the reduction
    // block.
    static const FormDefinition form = makeForm2({QStringLiteral("RKR00410"), 12, 18, 741, 735, 746, 764, 783, 804,
                                                  826, 849, 870, 889, 908, 927, 946, 966, 849, 872, 910, 929, 947,
                                                  966, true, 927});
    return form;
}

} // namespace statementforms
