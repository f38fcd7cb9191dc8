// 様式第六 and 様式第六（二）, communal living care for persons with dementia (long-term use),
// of April 2006 (RKR00420) and of April 2009 (RKR00520, with the pre-admission status, the
// care medical institute from April 2018 and the era choices from May 2019).

#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/GroupSheet.h"
#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementBlocks.h"
#include "modules/claims/statementforms/VisitStatementBlocks.h"

#include "calc/FeeRevisionDates.h"

namespace statementforms {

namespace {

using C = const FieldContext&;

// Takes the facility places, changes some widths and switches off the header's own care-level row,
// because addCareLevel draws that row itself. A form using these places therefore has to call
// addCareLevel as well, as both builders below do, or its sheet shows no level.
HeaderPlaces groupHeader()
{
    HeaderPlaces p = facilityHeaderPlaces();
    p.nameWidth = 267;
    p.officeTextWidth = 271;
    p.phoneWidth = 205;
    p.careLevelRow = false;
    return p;
}

// Draws the care-level row in one of four ways, tried in this order: the transitional line, the
// support-level line, the single choice of the preventive forms, then the five care levels. The
// levels argument is tested before the form code, so form 62 with SupportLevels gets the
// addPreventiveCareLevel line and not the single choice. The stored code runs from 3 to 7 for 要介護１
// to ５, with 8 for 要支援１ and 9 for 要支援２.
void addCareLevel(FormBuilder& b, int yosikiCD, GroupSheet::CareLevels levels, qreal y)
{
    const auto code = [](C c) { return c.statement->Riyosya.YokaigoKbn; };
    const bool preventive = yosikiCD == 62 || yosikiCD == 66 || levels == GroupSheet::CareLevels::SupportLevels;
    b.caption(56, y, 66, 16, preventive ? QStringLiteral("要支援状態区分") : QStringLiteral("要介護状態区分"), 7);
    if (levels == GroupSheet::CareLevels::WithTransitional) {
        // The transitional level stays marked where its words give way to blanks.
        // Raised only so far that the upper line stays clear of the birth era's choices.
        addCareLevelLine(b, 128, y - 4, true);
        return;
    }
    if (levels == GroupSheet::CareLevels::SupportLevels) {
        addPreventiveCareLevel(b, 128, y);
        return;
    }
    if (preventive) {
        // The preventive forms: 要支援２ circled; another level prints framed. The long-term
        // form keeps its circle for a code of no level, the short-term one circles 9 alone.
        const auto other = [code](C c) { return code(c) >= 3 && code(c) <= 8; };
        const bool keepsCircle = yosikiCD == 62;
        // The choice {9, 0, 4} ties the value 9 to the first four characters of the text, and the
        // lambda returns 9 to circle them or 0 to leave them plain. Code 9 is circled on both
        // forms and codes 3 to 8 on neither, while code 0 is circled on form 62 but not on form
        // 66.
        addChoiceLine(b, QStringLiteral("care"), 128, y, QStringLiteral("要支援２"), {{9, 0, 4}},
                      [other, code, keepsCircle](C c) { return other(c) || (!keepsCircle && code(c) != 9) ? 0 : 9; });
        Field level;
        level.name = QStringLiteral("careOther");
        level.kind = FieldKind::Plain7;
        level.x = 200;
        level.y = y;
        level.source = [code, other](C c) {
            if (!other(c))
                return QString();
            // 0xff10 is the full-width zero, so code 3 gives 0xff11, which is １, and code 7 gives
            // ５. Code 8 has to be taken out first, because the same sum would turn it into 要介護６.
            return code(c) == 8 ? QStringLiteral("要支援１") : QStringLiteral("要介護%1").arg(QChar(0xff10 + code(c) - 2));
        };
        b.field(std::move(level));
        // The frame uses the same test as the text inside it, so the two appear and disappear
        // together.
        b.markSpot(QStringLiteral("careOtherBox"), QRectF(197, y - 2, 46, 16), other, true);
        return;
    }
    // Form 6: the care levels, raised for a support level printed framed below them.
    const QString line = QStringLiteral("要介護１・２・３・４・５");
    // Two fields carry the same line at two heights, and for a given code exactly one of them
    // returns it while the other returns an empty text. Code 8 prints it at y - 4, making room for
    // the framed level at y + 8; code 5 prints it at y.
    const auto raised = [code](C c) { return code(c) == 8 || code(c) == 9; };
    for (const bool up : {true, false}) {
        Field field;
        field.name = QStringLiteral("careLine");
        field.kind = FieldKind::Plain7;
        field.x = 128;
        field.y = up ? y - 4 : y;
        field.source = [line, raised, up](C c) { return raised(c) == up ? line : QString(); };
        b.field(std::move(field));
    }
    // Each entry is a code with the start and length of its choice, counted in characters of the
    // line. 要介護１ is characters 0 to 3, and each later digit stands alone two places further on,
    // past its ・, so code 5 circles character 7, the ３. The circles are placed for height y only,
    // which is enough because codes 8 and 9, the ones that raise the line, have no entry here.
    const struct {
        int code;
        int from;
        int count;
    } spots[] = {{3, 0, 4}, {4, 5, 1}, {5, 7, 1}, {6, 9, 1}, {7, 11, 1}};
    for (const auto& s : spots) {
        // The condition runs after this loop has ended, so it captures a copy of the code and not
        // the loop's reference into the local array.
        const int wanted = s.code;
        b.markSpot(QStringLiteral("care%1").arg(wanted), choiceSpot(b, line, s.from, s.count, 128, y),
                   [code, wanted](C c) { return code(c) == wanted; });
    }
    Field sien;
    sien.name = QStringLiteral("careSien");
    sien.kind = FieldKind::Plain7;
    sien.x = 150;
    sien.y = y + 8;
    sien.source = [code](C c) {
        return code(c) == 8 ? QStringLiteral("要支援１") : code(c) == 9 ? QStringLiteral("要支援２") : QString();
    };
    b.field(std::move(sien));
    b.markSpot(QStringLiteral("careSienBox"), QRectF(147, y + 6, 46, 14), raised, true);
}

// The member pointer picks the column to add. A blank or non-numeric value counts as 0 through
// numberOf, and a group without lines gives "0", not an empty text.
QString numberSum(const std::vector<const THknRepKohiBetuMeisai*>& lines, QString THknRepKohiBetuMeisai::*member)
{
    long long sum = 0;
    for (const THknRepKohiBetuMeisai* line : lines)
        sum += numberOf(line->*member);
    return QString::number(sum);
}

// The sum of a column over every line of the payer group, not only the page's.
Source groupSum(QString THknRepKohiBetuMeisai::*member)
{
    // The lines are gathered each time the value is asked for, from the payer in the context, so
    // one Source serves whichever payer group is printing. The raw pointers only borrow from
    // c.payer->Lines while the sum is made.
    return [member](C c) {
        std::vector<const THknRepKohiBetuMeisai*> lines;
        for (const auto& line : c.payer->Lines)
            lines.push_back(line.get());
        return numberSum(lines, member);
    };
}

// The claim totals that begin with the rows of a benefit limit: the short-term forms' plan,
// limit and out-of-limit units (① to ⑧), or the externally-used type's rows of the specified
// facility (two of them, ① to ⑦; or three, ① to ⑧, the third renamed from April 2018).
enum class LimitRows { ShortTerm, ExternalUse2, ExternalUse3 };

// Draws the totals box from a table of rows. The table decides which rows exist, their order and
// their captions; the loop records in y where each row landed, and the value cells, strikes and
// shading read their heights from there. A row can be moved by editing the table alone, provided
// that Rate, Claim and Charge stay consecutive, because the shading spans them.
void addLimitTotals(FormBuilder& b, qreal top, LimitRows kind)
{
    // These values index y below, so that array needs an entry for each of them. They name what a
    // row holds and not its position: Units is the fourth row of the short-term table but the
    // third of externalUse2.
    enum Row { Plan, Limit, OutOfLimit, Units, Price, Rate, Claim, Charge };
    struct RowText {
        Row row;
        const char* caption;
    };
    static const std::vector<RowText> shortTerm = {{Plan, "①計画単位数"},     {Limit, "②限度額管理対象単位数"},
                                                   {OutOfLimit, "③限度額管理対象外単位数"}, {Units, "④給付単位数"},
                                                   {Price, "⑤単位数単価"},      {Rate, "⑥給付率（／１００）"},
                                                   {Claim, "⑦請求額（円）"},     {Charge, "⑧利用者負担額（円）"}};
    static const std::vector<RowText> externalUse2 = {
        {Plan, "①外部利用型給付上限単位数"}, {Limit, "②外部利用型上限管理対象単位数"}, {Units, "③給付単位数"},
        {Price, "④単位数単価"}, {Rate, "⑤給付率（／１００）"}, {Claim, "⑥請求額（円）"}, {Charge, "⑦利用者負担額（円）"}};
    // The empty caption makes the loop skip the text of OutOfLimit while still giving the row its
    // place and its rule. Its name depends on the service month, so it is printed as a field
    // further down and not as a fixed caption.
    static const std::vector<RowText> externalUse3 = {
        {Plan, "①外部利用型給付上限単位数"}, {Limit, "②外部利用型上限管理対象単位数"}, {OutOfLimit, ""},
        {Units, "④給付単位数"}, {Price, "⑤単位数単価"}, {Rate, "⑥給付率（／１００）"}, {Claim, "⑦請求額（円）"},
        {Charge, "⑧利用者負担額（円）"}};
    const std::vector<RowText>& rows =
        kind == LimitRows::ShortTerm ? shortTerm : kind == LimitRows::ExternalUse2 ? externalUse2 : externalUse3;
    const qreal step = 22;
    // Eight rows give 22 x 8 + 26 = 202 and seven give 180. With top 784 the short-term rows stand
    // at 808, 830 and so on to 962, and the frame ends at 986.
    const qreal height = step * static_cast<qreal>(rows.size()) + 26;
    b.frame(44, top, 460, height, 1);
    b.caption(50, top + 4, 120, 12, QStringLiteral("請求額集計欄"), 8);
    b.caption(250, top + 4, 60, 12, QStringLiteral("保険分"), 8);
    b.caption(390, top + 4, 60, 12, QStringLiteral("公費分"), 8);
    qreal y[8] = {};
    // A row missing from the table keeps y = 0, as OutOfLimit does for ExternalUse2. Whatever is
    // placed by such a row needs a test of kind, or a walk over rows, or it would land at the top
    // edge of the page.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const qreal at = top + 24 + step * static_cast<qreal>(i);
        y[rows[i].row] = at;
        if (*rows[i].caption)
            b.caption(50, at - 2, 120, 16, QString::fromUtf8(rows[i].caption), 6);
        b.rule(48, at + 17, 504, at + 17, 0.4);
    }
    if (kind == LimitRows::ExternalUse3) {
        // The third row's name as the service month's revision has it.
        Field name;
        name.name = QStringLiteral("outOfLimitCaption");
        name.kind = FieldKind::Fit;
        name.x = 50;
        name.y = y[OutOfLimit];
        name.width6 = 120;
        name.source = [](C c) {
            return fChkSinTeikyo201804(c.serviceYM) ? QStringLiteral("③外部利用型外給付単位数")
                                                    : QStringLiteral("③外部利用型外単位数");
        };
        b.field(std::move(name));
    }
    const auto summary = [](QString THknRepKohiBetuSyukei::*member) { return [member](C c) { return c.payer->Syukei.*member; }; };
    const auto payer = [](QString THknRepKohiBetu::*member) { return [member](C c) { return c.payer->*member; }; };
    b.digits(QStringLiteral("keikakuTensu"), 313, y[Plan], 20, 6, summary(&THknRepKohiBetuSyukei::KeikakuTensu), {},
             LabelAt::None);
    b.digits(QStringLiteral("gendoTensu"), 313, y[Limit], 20, 6, summary(&THknRepKohiBetuSyukei::GendoTensu), {},
             LabelAt::None);
    if (kind != LimitRows::ExternalUse2)
        b.digits(QStringLiteral("gendogaiTensu"), 313, y[OutOfLimit], 20, 6,
                 summary(&THknRepKohiBetuSyukei::GendogaiTensu), {}, LabelAt::None);
    b.digits(QStringLiteral("unitsTotal"), 313, y[Units], 20, 6, summary(&THknRepKohiBetuSyukei::TensuGokei), {},
             LabelAt::None);
    b.digits(QStringLiteral("kohiUnitsTotal"), 473, y[Units], 20, 6, summary(&THknRepKohiBetuSyukei::KohiTensuGokei), {},
             LabelAt::None, true);
    // A price shorter than four characters is filled up on the right, not the left: "105" prints
    // as 1050 and an empty price as 0000.
    b.digits(QStringLiteral("unitPrice"), 273, y[Price], 20, 4, [](C c) { return padZero4(c.payer->Syukei.Tanka); }, {},
             LabelAt::None);
    // The cells whose last argument is true are exactly the ones shaded at the end of this
    // function, so a change to one set needs the same change to the other.
    b.digits(QStringLiteral("hokenRitu"), 253, y[Rate], 20, 3, payer(&THknRepKohiBetu::HokenRituText), {}, LabelAt::None,
             true);
    b.digits(QStringLiteral("kohiRitu"), 413, y[Rate], 20, 3, payer(&THknRepKohiBetu::KohiRitu), {}, LabelAt::None, true);
    b.digits(QStringLiteral("hokenSeikyu"), 313, y[Claim], 20, 6, payer(&THknRepKohiBetu::HokenSeikyu), {}, LabelAt::None,
             true);
    b.digits(QStringLiteral("kohiSeikyu"), 473, y[Claim], 20, 6, payer(&THknRepKohiBetu::KohiSeikyu), {}, LabelAt::None,
             true);
    // On a certificate this cell shows a cost worked out from the units and the unit price in
    // place of the stored charge. It therefore goes without the final true and stays outside the
    // shading of the insurance column.
    b.digits(QStringLiteral("hokenFutan"), 313, y[Charge], 20, 6, [](C c) {
        return c.certificate ? src::cost(c.payer->Syukei.TensuGokei, c.payer->Syukei.Tanka) : c.payer->HokenFutan;
    }, {}, LabelAt::None);
    b.digits(QStringLiteral("kohiFutan"), 473, y[Charge], 20, 6, payer(&THknRepKohiBetu::KohiFutan), {}, LabelAt::None,
             true);
    // The public column has no plan, limit or price of its own.
    for (const RowText& row : rows)
        if (row.row == Plan || row.row == Limit || row.row == OutOfLimit || row.row == Price)
            b.strike(360, y[row.row] - 3, 124, 19);
    b.shade(360, y[Units] - 3, 124, 19);
    // One rectangle covers the public cells of Rate, Claim and Charge: 22 x 2 + 19 = 63 units
    // high. The one for the insurance column is 41 high and stops after Claim, which leaves the
    // Charge cell clear for the certificate's cost.
    b.shade(360, y[Rate] - 3, 124, step * 2 + 19);
    b.shade(190, y[Rate] - 3, 130, step + 19);
}

// Builds the sheet shared by form codes 65, 66 and 67, which differ in their wording and, for 66,
// in the care-level row and the plan box. Another code would get the wording of 65, while
// d.yosikiCD would keep the code passed in.
FormDefinition makeShortTermForm(int yosikiCD)
{
    struct Wording {
        const char* title;
        const char* subtitle;
        const char* number;
        const char* id;
    };
    const Wording wording = yosikiCD == 66
                                ? Wording{"地域密着型介護予防サービス介護給付費明細書",
                                          "（介護予防認知症対応型共同生活介護（短期利用））", "六（六）", "7176"}
                            : yosikiCD == 67
                                ? Wording{"居宅サービス・地域密着型サービス介護給付費明細書",
                                          "（特定施設入居者生活介護（短期利用）・地域密着型特定施設入居者生活介護（短期利用））",
                                          "六（七）", "7177"}
                                : Wording{"地域密着型サービス介護給付費明細書", "（認知症対応型共同生活介護（短期利用））",
                                          "六（五）", "7175"};
    FormDefinition d;
    d.unit = QStringLiteral("RKR00366");
    d.reportTitle = QString::fromUtf8(wording.title);
    d.yosikiCD = yosikiCD;
    // The 11 is the same count as lines.rows below, where the table's rows are drawn. The two are
    // set separately and have to change together.
    d.limits = {11, 0, 0};
    d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query&, const TMeisaiLoadKey& key,
                THknRepKyotaku& statement) { return fLoadMeisaiYosiki3(context, q1, q2, key, statement); };
    FormBuilder b(d);
    b.headings(QString::fromUtf8(wording.number), QString::fromUtf8(wording.id));
    // The layout keeps its captions in a vector, so this reference should be used up before
    // another caption is added, which could move the elements.
    Caption& title = b.title(d.reportTitle, QString::fromUtf8(wording.subtitle), 52);
    title.rect = QRectF(120, 52, 554, 22);
    title.certificateText = QStringLiteral("　　           　 サービス提供証明書");
    addStatementHeader(b, groupHeader());
    addCareLevel(b, yosikiCD, GroupSheet::CareLevels::GroupLiving, 321);
    addEraChoice(b, QStringLiteral("certFromEra"), QStringLiteral("certFromEra"), 118, 341, 201905,
                 [](C c) { return c.statement->Riyosya.NinteiStartText; });
    addPlanBox(b, 396, yosikiCD == 66 ? PlanLayout::ShortTermPreventive : PlanLayout::ShortTerm,
               yosikiCD == 66 ? QStringLiteral("介護予防サービス計画") : QStringLiteral("居宅サービス計画"));

    const Source admission = [](C c) { return c.statement->NyusyoDate; };
    b.frame(44, 446, 708, 50, 1);
    // Both eras of the stay are fitted texts of this form, not the small captions of the others.
    b.eraDate(QStringLiteral("nyusyo"), {122, 20}, 170, 225, 280, 456, 18, admission, QStringLiteral("入居年月日"));
    b.eraDate(QStringLiteral("taisyo"), {392, 20}, 440, 495, 550, 456, 18, [](C c) { return c.statement->TaisyoDate; },
              QStringLiteral("退居年月日"));
    addEraChoice(b, QStringLiteral("nyusyoEra"), QStringLiteral("nyusyoEra"), 118, 450, 201905, admission);
    // A count of zero, or a text that is no number, leaves the boxes empty. Otherwise the stored
    // text itself is printed and not the parsed value.
    b.digits(QStringLiteral("jitNissu"), 735, 476, 18, 2, [](C c) {
        const long long days = numberOf(c.payer->Syukei.JitNissuText);
        return days != 0 ? c.payer->Syukei.JitNissuText : QString();
    }, QStringLiteral("短期利用実日数"));

    LinePlaces lines;
    // Eleven rows of 20 from 528 end at 748, just above the total row at 754 and the totals box at
    // 784. Those later positions are absolute, so a taller table would run into them unless they
    // are moved too.
    lines.top = 528;
    lines.step = 20;
    lines.rows = 11;
    lines.tekiyoWidth = 110;
    addServiceLines(b, lines);
    addLineTotalRow(b, lines, 754, groupSum(&THknRepKohiBetuMeisai::ServiceTensu),
                    groupSum(&THknRepKohiBetuMeisai::KohiServiceTensu));
    addLimitTotals(b, 784, LimitRows::ShortTerm);
    return d;
}

} // namespace

// Turns a GroupSheet description into a form definition: headings and title first, then the
// header, care level, residence box, service lines and totals from top to bottom. Differences
// between forms come from the fields of f, so a new variant is normally a new description and not
// a new branch. The layout is fixed here once, while the lambdas read the statement or payer at
// print time.
FormDefinition makeGroupSheet(const GroupSheet& f)
{
    FormDefinition d;
    d.unit = f.unit;
    d.reportTitle = f.reportTitle;
    d.yosikiCD = f.yosikiCD;
    d.limits = {11, 0, 0};
    d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query&, const TMeisaiLoadKey& key,
                THknRepKyotaku& statement) { return fLoadMeisaiYosiki6(context, q1, q2, key, statement); };
    FormBuilder b(d);
    b.headings(f.formNumber, f.recordId);
    Caption& title = b.title(f.title, f.subtitle, 52);
    title.rect = QRectF(120, 52, 554, 22);
    title.certificateText = f.certificateTitle;
    addStatementHeader(b, groupHeader());
    addCareLevel(b, f.yosikiCD, f.careLevels, 321);
    const Source admission = [](C c) { return c.statement->NyusyoDate; };
    // A value of 0 means the form has no era choices at all; otherwise it is the first service
    // month that has them. The same test guards the admission date's choices below, so both dates
    // switch together.
    if (f.eraChoicesFrom > 0) {
        addEraChoice(b, QStringLiteral("certFromEra"), QStringLiteral("certFromEra"), 118, 341, f.eraChoicesFrom,
                     [](C c) { return c.statement->Riyosya.NinteiStartText; });
    }

    // The residence; with the pre-admission status below the discharge status.
    b.frame(44, 398, 708, f.preAdmission ? 118 : 86, 1);
    b.eraDate(QStringLiteral("nyusyo"), 170, 225, 280, 408, 18, admission, QStringLiteral("入居年月日"));
    b.eraDate(QStringLiteral("taisyo"), 440, 495, 550, 408, 18, [](C c) { return c.statement->TaisyoDate; },
              QStringLiteral("退居年月日"));
    if (f.eraChoicesFrom > 0)
        addEraChoice(b, QStringLiteral("nyusyoEra"), QStringLiteral("nyusyoEra"), 118, 402, f.eraChoicesFrom, admission);
    b.digits(QStringLiteral("nyusyoJitNissu"), 640, 432, 18, 2, [](C c) { return c.statement->NyusyoJitNissu; },
             QStringLiteral("入居実日数"));
    b.digits(QStringLiteral("gaihakuNissu"), 735, 432, 18, 2, [](C c) { return c.statement->GaihakuNissu; },
             QStringLiteral("外泊日数"));
    addDischargeChoices(b, QStringLiteral("退居後の状況"), 130, 452, f.ninthChoicesFrom);
    // These choices start at 486, below the 484 where the shorter residence box ends; the taller
    // box of 118 units reaches 516 to hold them.
    if (f.preAdmission)
        addPreAdmissionChoices(b, QStringLiteral("入居前の状況"), 130, 486, f.ninthChoicesFrom);

    LinePlaces lines;
    // The rows run from 548 to 768, with the total row at 774 and the limit totals at 800. The
    // residence box above ends at 516 at the latest.
    lines.top = 548;
    lines.step = 20;
    lines.rows = 11;
    lines.tekiyoWidth = 110;
    addServiceLines(b, lines);
    // Either the total row adds up the lines of the whole payer group, or it prints the totals
    // stored with the payer's summary. The two can differ when the stored total is not the plain
    // sum of the lines.
    if (f.totalsFromLines)
        addLineTotalRow(b, lines, 774, groupSum(&THknRepKohiBetuMeisai::ServiceTensu),
                        groupSum(&THknRepKohiBetuMeisai::KohiServiceTensu));
    else
        addLineTotalRow(b, lines, 774, [](C c) { return c.payer->Syukei.TensuGokei; },
                        [](C c) { return c.payer->Syukei.KohiTensuGokei; });
    // There is no default branch, so a summary kind without a case here would leave the sheet
    // without a totals box.
    switch (f.summary) {
    case GroupSheet::Summary::Facility:
        addFacilityTotals(b, TotalsPlaces{830, 855, 880, 905, 930, 1});
        break;
    case GroupSheet::Summary::ExternalUse2:
        addLimitTotals(b, 800, LimitRows::ExternalUse2);
        break;
    case GroupSheet::Summary::ExternalUse3:
        addLimitTotals(b, 800, LimitRows::ExternalUse3);
        break;
    }
    return d;
}

namespace {

// Forms 6 (form code 5) and 6-2 (62); the revision of April 2009 adds the pre-admission
// status, the care medical institute from April 2018 and the era choices from May 2019.
GroupSheet groupLiving(const QString& unit, int yosikiCD, bool from2009)
{
    // The care levels, certificate title, totals source and summary kind are not set here, so they
    // keep the defaults of GroupSheet; changing those defaults changes these forms too.
    GroupSheet sheet;
    sheet.unit = unit;
    sheet.yosikiCD = yosikiCD;
    const bool preventive = yosikiCD == 62;
    sheet.reportTitle = preventive ? QStringLiteral("地域密着型介護予防サービス介護給付費明細書")
                                   : QStringLiteral("地域密着型サービス介護給付費明細書");
    sheet.title = sheet.reportTitle;
    sheet.subtitle = preventive ? QStringLiteral("（介護予防認知症対応型共同生活介護（短期利用以外））")
                                : QStringLiteral("（認知症対応型共同生活介護（短期利用以外））");
    sheet.formNumber = preventive ? QStringLiteral("六（二）") : QStringLiteral("六");
    sheet.recordId = preventive ? QStringLiteral("7172") : QStringLiteral("7171");
    sheet.preAdmission = from2009;
    // Zero switches a dated feature off. With from2009 set, a statement of 201803 still prints
    // without the ninth choice and one of 201804 has it.
    sheet.ninthChoicesFrom = from2009 ? 201804 : 0;
    sheet.eraChoicesFrom = from2009 ? 201905 : 0;
    return sheet;
}

} // namespace

// Both definitions are built on the first call and live until the program ends, so the returned
// reference can be kept. A code other than 62 gets the care form. The function hands itself to
// withFormCodeVariants as a way to find the definition of another code; it must not be called
// while these statics are still being initialised, since re-entering that initialisation is
// undefined.
const FormDefinition& formRKR00420(int yosikiCD)
{
    static const FormDefinition care = withFormCodeVariants(
        makeGroupSheet(groupLiving(QStringLiteral("RKR00420"), 5, false)), formRKR00420);
    static const FormDefinition prevention = withFormCodeVariants(
        makeGroupSheet(groupLiving(QStringLiteral("RKR00420"), 62, false)), formRKR00420);
    return yosikiCD == 62 ? prevention : care;
}

// Codes 66 and 67 have their own definitions and any other code falls back to that of 65. All
// three are built together on the first call, whichever one is asked for.
const FormDefinition& formRKR00366(int yosikiCD)
{
    static const FormDefinition care = withFormCodeVariants(makeShortTermForm(65), formRKR00366);
    static const FormDefinition prevention = withFormCodeVariants(makeShortTermForm(66), formRKR00366);
    static const FormDefinition facility = withFormCodeVariants(makeShortTermForm(67), formRKR00366);
    return yosikiCD == 66 ? prevention : yosikiCD == 67 ? facility : care;
}

// Differs from formRKR00420 only in the unit name and the true passed to groupLiving, which brings
// in the pre-admission status and the dated choices.
const FormDefinition& formRKR00520(int yosikiCD)
{
    static const FormDefinition care = withFormCodeVariants(
        makeGroupSheet(groupLiving(QStringLiteral("RKR00520"), 5, true)), formRKR00520);
    static const FormDefinition prevention = withFormCodeVariants(
        makeGroupSheet(groupLiving(QStringLiteral("RKR00520"), 62, true)), formRKR00520);
    return yosikiCD == 62 ? prevention : care;
}

} // namespace statementforms
