/*
 * Supplies the building blocks of the claim statements: header, care plan, service lines, totals,
 * reductions, residents' costs, meals and service days. A form definition calls these functions
 * once with a set of places; they register captions, boxes, marks and shades on the FormBuilder
 * and store sources that read the FieldContext when a page is laid out. The context then says
 * which payer, line, resident and page is meant, and whether the print is a certificate, which
 * leaves some fields empty and shows costs in place of charges. Choices follow one convention: a
 * function gives a position counted from 1, and 0 marks nothing. The later sheets reuse the
 * smaller helpers for their own wording.
 */
#include "modules/claims/statementforms/StatementBlocks.h"

#include "modules/claims/statementforms/FormText.h"
#include "platform/rtl/ShiftJis.h"

#include <algorithm>

namespace statementforms {

namespace src {

namespace {
QString numberUnlessZero(const QString& text)
{
    // Only the exact text "0" is blanked; "00" or an empty text passes through as it is.
    return text == u"0" ? QString() : text;
}
} // namespace

QString kohiFutansyaNo(const FieldContext& c)
{
    // The payer is tested here because the header prints on pages whatever they carry, whereas the
    // sums below rely on a payer being set.
    return c.payer ? numberUnlessZero(c.payer->KohiFutansyaNo) : QString();
}

QString kohiJukyusyaNo(const FieldContext& c)
{
    return c.payer ? numberUnlessZero(c.payer->KohiJukyusyaNo) : QString();
}

QString pageCountText(const FieldContext& c)
{
    // A statement of one page leaves both the count and the page number empty; from two pages on
    // both print.
    return c.pageCount >= 2 ? QString::number(c.pageCount) : QString();
}

QString pageNumberText(const FieldContext& c)
{
    return c.pageCount >= 2 ? QString::number(c.pageNumber) : QString();
}

QString nonZero(int value)
{
    return value != 0 ? QString::number(value) : QString();
}

QString cost(const QString& units, const QString& unitPrice)
{
    // certificateCost may give no value, and the field is then left empty instead of showing a
    // zero.
    const auto value = certificateCost(units, unitPrice);
    return value ? QString::number(*value) : QString();
}

namespace {
long long sumOf(const FieldContext& c, QString THknRepKohiBetuMeisai::*member, bool withMeals)
{
    // The sum runs over the payer's whole list of lines, not just those of the current page, so a
    // total repeated on several pages is the same on each. Without meals, service codes that start
    // with "50" are passed over.
    long long sum = 0;
    for (const auto& line : c.payer->Lines)
        if (withMeals || !line->ServiceCode.startsWith(QLatin1String("50")))
            sum += numberOf(line.get()->*member);
    return sum;
}
} // namespace

QString lineSum(const FieldContext& c, QString THknRepKohiBetuMeisai::*member)
{
    const long long sum = sumOf(c, member, true);
    // A sum of 0 or less prints as nothing, unlike nonMealLineSum below, which writes "0".
    return sum > 0 ? QString::number(sum) : QString();
}

bool hasNonMealLine(const FieldContext& c)
{
    // Uses the same "50" prefix as the sum without meals. Both must change together, or a total
    // could appear for lines that this test does not see.
    return std::any_of(c.payer->Lines.begin(), c.payer->Lines.end(),
                       [](const auto& line) { return !line->ServiceCode.startsWith(QLatin1String("50")); });
}

QString nonMealLineSum(const FieldContext& c, QString THknRepKohiBetuMeisai::*member)
{
    // Gives "0" when there are meal lines only or no lines; hasNonMealLine can tell that case from
    // a real sum.
    return QString::number(sumOf(c, member, false));
}

bool showsLineTotals(const FieldContext& c)
{
    // The first page of a group shows its totals even without lines, so a payer who has none still
    // gets them once.
    return !c.pageLines.empty() || c.firstGroupPage;
}

Source onLinePages(Source source)
{
    // The wrapped source is not even called on other pages; it is moved into the new one, which
    // owns it from then on.
    return [source = std::move(source)](const FieldContext& c) { return showsLineTotals(c) ? source(c) : QString(); };
}

} // namespace src

qreal leftOfBoxes(qreal x, qreal pitch, int boxes)
{
    // A run is placed by its last box and numbers its boxes from the right, so box(boxes - 1) is
    // the first one on the paper. Building a throwaway run keeps this edge in step with how the
    // boxes are really drawn.
    DigitRun run;
    run.x = x;
    run.pitch = pitch;
    run.boxes = boxes;
    return run.box(boxes - 1).left();
}

void addServiceLines(FormBuilder& b, const LinePlaces& p)
{
    using C = const FieldContext&;
    // The frame starts 20 above the first row to hold the heads. Four rows of 16 give a height of
    // 86.
    b.frame(44, p.top - 20, 708, p.step * p.rows + 22, 1);
    // The heads must stay in order from left to right, because the width of each one is worked out
    // from the start of the next.
    const struct {
        qreal x;
        const char* text;
    } heads[] = {{p.nameX, "サービス内容"},       {p.codeX - 74, "サービスコード"}, {p.tensuX - 48, "単位数"},
                 {p.nissuX - 22, "回数"},         {p.serviceTensuX - 64, "サービス単位数"},
                 {p.kohiNissuX - 22, "公費分回数"}, {p.kohiTensuX - 64, "公費対象単位数"}, {p.tekiyoX, "摘要"}};
    // Each head as wide as the room before the next one.
    for (std::size_t i = 0; i < std::size(heads); ++i) {
        // Heads starting at 100 and 140 leave 38 for the first; at 100 and 300 the room would be
        // 198 and the cap of 80 applies. The last head, and one whose successor does not start
        // further right, takes 80. The index is checked before the next head is read.
        const qreal room = i + 1 < std::size(heads) && heads[i + 1].x > heads[i].x ? heads[i + 1].x - heads[i].x - 2 : 80;
        b.caption(heads[i].x, p.top - 18, std::min<qreal>(80, room), 12, QString::fromUtf8(heads[i].text), 6);
    }
    // The fields below are described once, at the height of the first row. The block repeats them
    // every p.step and hands each row its own c.line.
    RowBlock& lines = b.rows(p.items, p.rows, 0, p.step);
    // The name's box ends where the service code's boxes begin.
    b.rowFit(lines, QStringLiteral("serviceName"), p.nameX, p.top, p.nameWidth, leftOfBoxes(p.codeX, 16, 6),
             [](C c) { return c.line->ServiceName; });
    b.rowDigits(lines, QStringLiteral("serviceCode"), p.codeX, p.top, 16, 6, [](C c) { return c.line->ServiceCode; });
    b.rowDigits(lines, QStringLiteral("tensu"), p.tensuX, p.top, 16, 4, [](C c) { return c.line->Tensu; });
    b.rowDigits(lines, QStringLiteral("nissu"), p.nissuX, p.top, 16, 2, [](C c) { return c.line->Nissu; });
    b.rowDigits(lines, QStringLiteral("serviceTensu"), p.serviceTensuX, p.top, 16, p.unitBoxes,
                [](C c) { return c.line->ServiceTensu; });
    // The trailing true marks a field that a certificate leaves empty. Both public columns carry
    // it, and the shade at the end covers the same area.
    b.rowDigits(lines, QStringLiteral("kohiNissu"), p.kohiNissuX, p.top, 16, 2, [](C c) { return c.line->KohiNissu; },
                true);
    b.rowDigits(lines, QStringLiteral("kohiServiceTensu"), p.kohiTensuX, p.top, 16, p.unitBoxes,
                [](C c) { return c.line->KohiServiceTensu; }, true);
    b.rowFit(lines, QStringLiteral("tekiyo"), p.tekiyoX, p.top, p.tekiyoWidth, [](C c) { return c.line->Tekiyo; });
    // The area runs from 24 left of the public count's anchor to 12 right of the public units'
    // anchor, over the full height of the rows.
    b.shade(p.kohiNissuX - 24, p.top - 4, p.kohiTensuX - p.kohiNissuX + 36, p.step * p.rows);
}

void addLineTotalRow(FormBuilder& b, const LinePlaces& p, qreal y, Source units, Source kohiUnits)
{
    b.caption(p.nameX, y - 2, 60, 16, QStringLiteral("合計"), 8);
    // The totals have six boxes whatever p.unitBoxes gives the lines, as a sum can need more
    // digits than its parts. The sources come from the caller, who decides on which pages they
    // show anything.
    b.digits(QStringLiteral("lineTotal"), p.serviceTensuX, y, 16, 6, std::move(units), {}, LabelAt::None);
    b.digits(QStringLiteral("lineKohiTotal"), p.kohiTensuX, y, 16, 6, std::move(kohiUnits), {}, LabelAt::None, true);
    b.shade(p.kohiTensuX - 84, y - 3, 96, 19);
}

void addFacilityTotals(FormBuilder& b, const TotalsPlaces& p)
{
    using C = const FieldContext&;
    // Without a top of its own the frame starts 30 above the units row, which leaves room for the
    // column heads.
    const qreal top = p.top > 0 ? p.top : p.unitsY - 30;
    b.frame(44, top, 440, p.chargeY - top + 22, 1);
    b.caption(50, top + 2, 120, 12, QStringLiteral("請求額集計欄"), 8);
    b.caption(230, top + 2, 60, 12, QStringLiteral("保険分"), 8);
    b.caption(360, top + 2, 60, 12, QStringLiteral("公費分"), 8);
    static const char* const circled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨"};
    const struct {
        qreal y;
        const char* text;
    } rows[] = {{p.unitsY, "単位数合計"}, {p.priceY, "単位数単価（円／単位）"}, {p.rateY, "給付率（／１００）"},
                {p.claimY, "請求額（円）"}, {p.chargeY, "利用者負担額（円）"}};
    // Five rows take consecutive numbers out of nine, so firstRowNumber has to lie between 1 and
    // 5. With 4 the rows are numbered ④ to ⑧.
    int number = p.firstRowNumber - 1;
    for (const auto& row : rows) {
        b.caption(50, row.y - 2, 110, 16, QString::fromUtf8(circled[number++]) + QString::fromUtf8(row.text), 6);
        b.rule(48, row.y + 17, 484, row.y + 17, 0.4);
    }
    // The two helpers differ in where they look: summary reads the payer's Syukei record, payer
    // reads the payer itself. Both capture just the member pointer and find the record anew for
    // the page being laid out.
    const auto summary = [](QString THknRepKohiBetuSyukei::*member) {
        return [member](C c) { return c.payer->Syukei.*member; };
    };
    const auto payer = [](QString THknRepKohiBetu::*member) {
        return [member](C c) { return c.payer->*member; };
    };
    b.digits(QStringLiteral("unitsTotal"), 293, p.unitsY, 20, 6, summary(&THknRepKohiBetuSyukei::TensuGokei), {},
             LabelAt::None);
    b.digits(QStringLiteral("kohiUnitsTotal"), p.kohiX, p.unitsY, 20, 6, summary(&THknRepKohiBetuSyukei::KohiTensuGokei), {},
             LabelAt::None, true);
    // The price has four boxes and is padded by padZero4 so that they are filled. There is one
    // price for both columns, so the public cell of this row is struck out.
    b.digits(QStringLiteral("unitPrice"), 253, p.priceY, 20, 4, [](C c) { return padZero4(c.payer->Syukei.Tanka); }, {},
             LabelAt::None);
    b.strike(336, p.priceY - 3, 100, 19);
    b.digits(QStringLiteral("hokenRitu"), 233, p.rateY, 20, 3, payer(&THknRepKohiBetu::HokenRituText), {},
             LabelAt::None, true);
    b.digits(QStringLiteral("kohiRitu"), p.kohiRateX, p.rateY, 20, 3, payer(&THknRepKohiBetu::KohiRitu), {}, LabelAt::None,
             true);
    b.digits(QStringLiteral("hokenSeikyu"), 293, p.claimY, 20, 6, payer(&THknRepKohiBetu::HokenSeikyu), {},
             LabelAt::None, true);
    b.digits(QStringLiteral("kohiSeikyu"), p.kohiX, p.claimY, 20, 6, payer(&THknRepKohiBetu::KohiSeikyu), {},
             LabelAt::None, true);
    // A certificate has no insurance share to deduct: it shows the full cost, worked out from the
    // total units and the unit price, where a claim shows the insured person's charge.
    b.digits(QStringLiteral("hokenFutan"), 293, p.chargeY, 20, 6, [](C c) {
        return c.certificate ? src::cost(c.payer->Syukei.TensuGokei, c.payer->Syukei.Tanka) : c.payer->HokenFutan;
    }, {}, LabelAt::None);
    b.digits(QStringLiteral("kohiFutan"), p.kohiX, p.chargeY, 20, 6, payer(&THknRepKohiBetu::KohiFutan), {},
             LabelAt::None, true);
    // What a certificate leaves empty: the public column and the insurance rate and claim.
    b.shade(300, p.unitsY - 3, 136, p.chargeY - p.unitsY + 19);
    // This second area covers the insurance column in the rate and claim rows only; units, price
    // and charge stay clear because a certificate prints them.
    b.shade(174, p.rateY - 3, 126, p.claimY - p.rateY + 19);
}

namespace {

bool reductionPrints(const FieldContext& c)
{
    // The rate and the rows both ask this one test, so a certificate, or a person without the
    // reduction, shows neither.
    return c.statement->Riyosya.SyafukuKeigen && !c.certificate;
}

const THknRepSyafukuKeigenMeisai* reductionOf(const THknRepKyotaku& statement, const QString& type)
{
    // The first detail of the service type wins. The pointer belongs to the statement and is null
    // when the type has no detail.
    for (const auto& detail : statement.SyafukuKeigen)
        if (detail->ServiceSyurui == type)
            return detail.get();
    return nullptr;
}

} // namespace

QString reductionRateText(double percent)
{
    // The boxes hold three digits and one decimal without a point. 25 is formatted as "025.0" and
    // becomes "0250"; 7.5 gives "0075" and 100 gives "1000".
    return QString::asprintf("%05.1f", percent).remove(QLatin1Char('.'));
}

void addReductionRate(FormBuilder& b, qreal x, qreal y, qreal pitch)
{
    b.digits(QStringLiteral("reductionRate"), x, y, pitch, 4, [](const FieldContext& c) {
        return reductionPrints(c) ? reductionRateText(c.statement->Riyosya.SyafukuKeigenRitu) : QString();
    }, QStringLiteral("軽減率（％）"));
    // x is the centre of the last box, so the four boxes reach from 3.5 pitches left of it to half
    // a pitch right of it.
    b.shade(x - pitch * 3.5, y - 3, pitch * 4, 19);
}

void addReductionRow(FormBuilder& b, const ReductionPlaces& p)
{
    const QString type = p.type;
    // The detail is looked up when the field is laid out, since the statement is unknown while the
    // form is being defined. A missing detail or a suppressed reduction gives an empty text.
    const auto value = [type](QString THknRepSyafukuKeigenMeisai::*member) {
        return [type, member](const FieldContext& c) {
            const THknRepSyafukuKeigenMeisai* detail = reductionPrints(c) ? reductionOf(*c.statement, type) : nullptr;
            return detail ? detail->*member : QString();
        };
    };
    // The service type's name ends before the boxes; a long one takes the room up to the
    // block's own caption.
    const qreal captionRight = p.totalX - p.pitch * 6 - 4;
    // The caption is at least 106 wide and starts no further right than 122. With the total at 300
    // and a pitch of 16 it runs from 94 to 200; with the total at 400 it runs from 122 to 300.
    const qreal captionLeft = std::min(captionRight - 106, 122.0);
    b.caption(captionLeft, p.y - 2, captionRight - captionLeft, 16, p.caption, 7, Qt::AlignRight | Qt::AlignVCenter);
    // The service type is part of the field names, so several reduction rows on one form keep
    // separate names.
    b.digits(QStringLiteral("reductionTotal") + type, p.totalX, p.y, p.pitch, 6,
             value(&THknRepSyafukuKeigenMeisai::JuryoFutan), {}, LabelAt::None);
    b.digits(QStringLiteral("reduction") + type, p.reductionX, p.y, p.pitch, 5,
             value(&THknRepSyafukuKeigenMeisai::Keigen), {}, LabelAt::None);
    b.digits(QStringLiteral("reductionAfter") + type, p.afterX, p.y, p.pitch, 5,
             value(&THknRepSyafukuKeigenMeisai::KeigengoFutan), {}, LabelAt::None);
    // 752 is the right edge of the sheet's blocks, which start at 44 and are 708 wide, so the
    // shade covers everything from the first total box to the end of the row.
    b.shade(p.totalX - p.pitch * 6, p.y - 4, 752 - (p.totalX - p.pitch * 6), 18);
    b.frame(p.noteX - 4, p.y - 6, 752 - p.noteX + 4, 19, 0.5);
    const Source note = value(&THknRepSyafukuKeigenMeisai::Biko);
    const int wideBytes = p.wideBytes;
    const bool trimmed = p.trimmed;
    // Length is counted in Shift-JIS bytes, where a Japanese character usually takes two. With
    // p.trimmed set, blanks at the ends do not count towards the limit, although the text is
    // printed with them.
    const auto isWide = [wideBytes, trimmed](const QString& text) {
        return rtl::byteLength(trimmed ? text.trimmed() : text) <= wideBytes;
    };
    Field wide;
    wide.name = QStringLiteral("reductionNote") + type;
    wide.kind = FieldKind::Fit;
    wide.x = p.noteX;
    wide.y = p.y;
    wide.width6 = 270;
    // Two fields share the note's place, and at most one of them gives a text: this one up to the
    // limit, the small one beyond it. Both must use the same test, or a note would print twice or
    // not at all.
    wide.source = [note, isWide](const FieldContext& c) {
        const QString text = note(c);
        return isWide(text) ? text : QString();
    };
    // The copy has to be taken before the wide field is moved into the form below. It keeps the
    // name and position and changes only what differs.
    Field small = wide;
    small.width6 = p.smallWidth6;
    // With a split limit the small note may take two lines, 4 above and 4 below the row's own
    // height; without one it stays a single fitted line.
    if (p.splitBytes > 0) {
        small.kind = FieldKind::LongText;
        small.limitBytes = p.splitBytes;
        small.y1 = p.y - 4;
        small.y2 = p.y + 4;
    }
    small.source = [note, isWide](const FieldContext& c) {
        const QString text = note(c);
        return isWide(text) ? QString() : text;
    };
    b.field(std::move(wide));
    b.field(std::move(small));
}

void addCarePlan(FormBuilder& b, const PlanPlaces& p)
{
    using C = const FieldContext&;
    b.frame(44, p.top, 708, p.height, 1);
    const QStringList captionLines = p.caption.split(QLatin1Char('\n'));
    for (int i = 0; i < captionLines.size(); ++i)
        b.caption(48, p.top + 2 + 13 * i, 60, 14, captionLines[i], 7);
    const QStringList choices = p.choices.isEmpty()
                                    ? QStringList{QStringLiteral("１．居宅介護支援事業者作成"), QStringLiteral("２．被保険者自己作成")}
                                    : p.choices;
    // The choice gives a position in the list of choices, not a stored code, so a caller who
    // replaces the list must supply a matching function as well. By default code 1 picks the care
    // office and anything else the insured person.
    const auto choice = p.choice ? p.choice
                                 : std::function<int(C)>([](C c) { return c.statement->Riyosya.KeikakuSakuseiKbn == 1 ? 1 : 2; });
    const qreal after = addChoiceRow(b, QStringLiteral("plan"), 110, p.top + 2, p.choiceStep, choices, choice);
    // The third plan maker has no printed words on the blank sheet. Its text and box appear behind
    // the row only when the choice is 3.
    if (!p.boxedChoice.isEmpty()) {
        const QString text = p.boxedChoice;
        addBoxedText(b, QStringLiteral("plan3"), after, p.top + 2, choiceWidth(text, 7),
                     [choice, text](C c) { return choice(c) == 3 ? text : QString(); });
    }
    b.digits(QStringLiteral("planJigyosyoNo"), p.numberX, p.numberY, p.numberPitch, 10,
             [](C c) { return c.statement->KyotakuJigyosya.JigyosyoNo; }, {}, LabelAt::None);
    b.longText(QStringLiteral("planJigyosyoName"), p.nameX, p.nameY, p.nameWidth, p.nameLimit, p.nameY1, p.nameY2,
               [](C c) {
                   // Without an office number the name is suppressed too, so a name cannot stand
                   // beside empty boxes.
                   return c.statement->KyotakuJigyosya.JigyosyoNo.isEmpty() ? QString()
                                                                             : c.statement->KyotakuJigyosya.Name;
               })
        .twoLineWidth6 = p.twoLineWidth;
}

qreal addWordChoices(FormBuilder& b, const QString& spot, qreal x, qreal y, qreal gap, const QStringList& words,
                     std::function<int(const FieldContext&)> choice)
{
    // The marks share one copy of the function through the pointer, which keeps it alive for as
    // long as any of them exists.
    auto shared = std::make_shared<std::function<int(const FieldContext&)>>(std::move(choice));
    qreal at = x;
    for (int i = 0; i < words.size(); ++i) {
        const int wanted = i + 1;
        const qreal width = choiceWidth(words[i], 7);
        b.caption(at, y, width, 16, words[i], 7);
        b.markSpot(spot + QString::number(wanted), QRectF(at - 3, y - 1, width, 18),
                   [shared, wanted](const FieldContext& c) { return (*shared)(c) == wanted; });
        // The next word starts one gap after this one, so the value returned at the end includes a
        // gap behind the last word.
        at += width + gap;
    }
    return at;
}

void addCodeChoices(FormBuilder& b, const QString& spot, const QString& caption, qreal x, qreal y,
                    const std::vector<CodeChoice>& choices, std::function<int(const FieldContext&)> value,
                    const QString& ninth, int ninthFrom, int ninthRow)
{
    using C = const FieldContext&;
    b.caption(50, y, x - 56, 14, caption, 7);
    // Each of the three rows keeps its own next free position, so CodeChoice::row has to be 0, 1
    // or 2. Choices of different rows may be mixed in the list; within a row they print in list
    // order.
    std::vector<qreal> at(3, x);
    for (const CodeChoice& choice : choices) {
        const QString text = QString::fromUtf8(choice.text);
        const int code = choice.code;
        qreal& left = at[static_cast<std::size_t>(choice.row)];
        // The mark compares the stored code itself and not the place in the list, so the codes may
        // have gaps.
        b.markItem(spot + QString::number(code), left, y + 16 * choice.row, text, [value, code](C c) { return value(c) == code; },
                   7);
        left += choiceWidth(text, 7) + 4;
    }
    if (ninth.isEmpty())
        return;
    // The ninth choice goes behind the last one of its row, at the position the loop has reached
    // there.
    const qreal nx = at[static_cast<std::size_t>(ninthRow)];
    const qreal ny = y + 16 * ninthRow;
    Field field;
    field.name = spot + QStringLiteral("9Text");
    field.kind = FieldKind::Plain7;
    field.x = nx;
    field.y = ny;
    // With ninthFrom 201804, for example, a service month of 201803 leaves the words out and
    // 201804 prints them.
    field.source = [ninth, ninthFrom](C c) { return c.serviceYM >= ninthFrom ? ninth : QString(); };
    b.field(std::move(field));
    // The choice is marked by its code whatever the month; its words print from the month on.
    b.markSpot(spot + QStringLiteral("9"), QRectF(nx - 3, ny - 1, 18, 18), [value](C c) { return value(c) == 9; });
}

void addDischargeChoices(FormBuilder& b, const QString& caption, qreal x, qreal y, int ninthFrom, const QString& ninth)
{
    // There is no choice for code 2, so that value marks nothing. A ninthFrom of 0 passes an empty
    // word on, which leaves out the ninth choice together with its mark.
    addCodeChoices(b, QStringLiteral("jokyo"), caption, x, y,
                   {{1, "１．居宅", 0}, {3, "３．医療機関入院", 0}, {4, "４．死亡", 0}, {5, "５．その他", 0},
                    {6, "６．介護老人福祉施設入所", 1}, {7, "７．介護老人保健施設入所", 1}, {8, "８．介護療養型医療施設入院", 1}},
                   [](const FieldContext& c) { return c.statement->TaisyoGoJotai; },
                   ninthFrom > 0 ? ninth : QString(), ninthFrom);
}

void addPreAdmissionChoices(FormBuilder& b, const QString& caption, qreal x, qreal y, int ninthFrom)
{
    // The value comes from the statement's TyusiRiyu. Code 8 is the last fixed choice, and the
    // ninth is added only when ninthFrom is above 0.
    addCodeChoices(b, QStringLiteral("mae"), caption, x, y,
                   {{1, "１．居宅", 0}, {2, "２．医療機関", 0}, {3, "３．介護老人福祉施設", 0}, {4, "４．介護老人保健施設", 0},
                    {5, "５．介護療養型医療施設", 1}, {6, "６．認知症対応型共同生活介護", 1},
                    {7, "７．特定施設入居者生活介護", 1}, {8, "８．その他", 1}},
                   [](const FieldContext& c) { return c.statement->TyusiRiyu; },
                   ninthFrom > 0 ? QStringLiteral("９．介護医療院") : QString(), ninthFrom);
}

void addCareLevelWords(FormBuilder& b, qreal x, qreal y, qreal gap, const QStringList& words, int firstCode)
{
    // Six words from code 2 cover codes 2 to 7: code 2 marks the first word and code 7 the sixth.
    // Codes outside that range give 0 and leave the words unmarked.
    const int lastCode = firstCode + static_cast<int>(words.size()) - 1;
    const qreal after = addWordChoices(b, QStringLiteral("care"), x, y, gap, words, [firstCode, lastCode](const FieldContext& c) {
        const int code = c.statement->Riyosya.YokaigoKbn;
        return code >= firstCode && code <= lastCode ? code - firstCode + 1 : 0;
    });
    // The two support levels are not among the words, so they are written out in a box behind them
    // when they apply. Both texts have the same length, so one width serves either.
    addBoxedText(b, QStringLiteral("careSupport"), after + 6, y, choiceWidth(QStringLiteral("要支援１"), 7),
                 [](const FieldContext& c) {
                     const int code = c.statement->Riyosya.YokaigoKbn;
                     return code == 8 ? QStringLiteral("要支援１") : code == 9 ? QStringLiteral("要支援２") : QString();
                 });
}

void addBoxedText(FormBuilder& b, const QString& spot, qreal x, qreal y, qreal width, Source text)
{
    // Field and box each get a copy of the same source, so the box is drawn exactly when there is
    // a text. The caller supplies the width, because the text is not known until a page is laid
    // out.
    const Source shared = std::move(text);
    Field boxed;
    boxed.name = spot + QStringLiteral("Text");
    boxed.kind = FieldKind::Plain7;
    boxed.x = x;
    boxed.y = y;
    boxed.source = shared;
    b.field(std::move(boxed));
    // The final true asks for a box where the other marks on the sheets are circles.
    b.markSpot(spot, QRectF(x - 3, y - 1, width, 17), [shared](const FieldContext& c) { return !shared(c).isEmpty(); },
               true);
}

void setPlanMakers(PlanPlaces& plan, bool preventive)
{
    using C = const FieldContext&;
    const QString byCareOffice = QStringLiteral("１．居宅介護支援事業者作成");
    const QString bySelf = QStringLiteral("２．被保険者自己作成");
    const QString byPreventiveOffice = QStringLiteral("３．介護予防支援事業者作成");
    if (preventive) {
        plan.caption = QStringLiteral("介護予防\nサービス計画");
        plan.choices = {bySelf, byPreventiveOffice};
        plan.boxedChoice = byCareOffice;
        // The positions follow the list set just above: code 3 is the second word, code 1 the
        // boxed office, and any other code the insured person. A change to the order of the
        // choices needs the same change here.
        plan.choice = [](C c) {
            const int code = c.statement->Riyosya.KeikakuSakuseiKbn;
            return code == 1 ? 3 : code == 3 ? 2 : 1;
        };
    } else {
        plan.caption = QStringLiteral("居宅\nサービス計画");
        plan.choices = {byCareOffice, bySelf};
        plan.boxedChoice = byPreventiveOffice;
        // On the care sheet code 1 is the first word, code 3 goes to the box, and any other code
        // counts as the insured person's own plan.
        plan.choice = [](C c) {
            const int code = c.statement->Riyosya.KeikakuSakuseiKbn;
            return code == 1 ? 1 : code == 3 ? 3 : 2;
        };
    }
}

void addSpecialResidents(FormBuilder& b, const ResidentPlaces& p)
{
    using C = const FieldContext&;
    using Line = THknRepTokuteiNyusyosyaMeisai;
    using Part = THknRepTokuteiNyusyosya;
    b.frame(44, p.top, 708, p.height, 1);
    if (p.verticalTitle)
        b.verticalCaption(46, p.top + 4, p.height - 8, p.title, 6);
    else
        b.caption(48, p.top + 2, 200, 12, p.title, 7);
    // A place for the public days switches on the whole public part: heads, row fields, totals and
    // claim. Sheets without it leave kohiDaysX at 0 or below.
    const bool publicColumns = p.kohiDaysX > 0;
    // A headsY of 0 leaves out the heads, public ones included.
    if (p.headsY > 0) {
        const struct {
            qreal x;
            const char* text;
        } heads[] = {{65, "サービス内容"},          {p.codeX - 70, "サービスコード"}, {p.priceX - 42, "費用単価"},
                     {p.limitX - 45, "負担限度額"}, {p.daysX - 14, "日数"},           {p.costX - 70, "費用額"},
                     {p.claimX - 70, "保険分請求額"}, {p.chargeX - 60, "利用者負担額"}};
        for (const auto& head : heads)
            b.caption(head.x, p.headsY, 70, 12, QString::fromUtf8(head.text), 6);
        if (publicColumns) {
            b.caption(p.kohiDaysX - 22, p.headsY, 40, 12, QStringLiteral("公費日数"), 6);
            b.caption(p.kohiX - 50, p.headsY, 40, 12, QStringLiteral("公費分"), 6);
        }
    }
    // Each row sets c.resident, which the row sources follow; they are not valid outside this
    // block.
    RowBlock& rows = b.rows(RowItems::ResidentLines, p.rows, 0, p.rowStep);
    const auto line = [](QString Line::*member) { return [member](C c) { return c.resident->*member; }; };
    Field& name = b.rowFit(rows, QStringLiteral("residentName"), p.nameX, p.rowY, p.nameBoxWidth6, line(&Line::ServiceName));
    // The fitted field is turned into a long text that may take two lines, nameUp above and
    // nameDown below the row. With a row at 870, 4 up and 3 down, the lines stand at 866 and 873.
    name.width6 = 1;
    name.kind = FieldKind::LongText;
    name.limitBytes = p.nameBytes;
    name.y1 = p.rowY - p.nameUp;
    name.y2 = p.rowY + p.nameDown;
    b.rowDigits(rows, QStringLiteral("residentCode"), p.codeX, p.rowY, 14, 6, line(&Line::ServiceCode));
    b.rowDigits(rows, QStringLiteral("residentPrice"), p.priceX, p.rowY, 14, 4, line(&Line::HiyoTanka));
    b.rowDigits(rows, QStringLiteral("residentLimit"), p.limitX, p.rowY, 15, 4, line(&Line::FutanGendo), true);
    b.rowDigits(rows, QStringLiteral("residentDays"), p.daysX, p.rowY, 14, 2, line(&Line::Nissu));
    b.rowDigits(rows, QStringLiteral("residentCost"), p.costX, p.rowY, 14, 6, line(&Line::Hiyo));
    b.rowDigits(rows, QStringLiteral("residentClaim"), p.claimX, p.rowY, 14, 6, line(&Line::HokenSeikyu), true);
    if (publicColumns) {
        b.rowDigits(rows, QStringLiteral("residentKohiDays"), p.kohiDaysX, p.rowY, 19, 2, line(&Line::KohiNissu), true);
        b.rowDigits(rows, QStringLiteral("residentKohi"), p.kohiX, p.rowY, p.kohiPitch, 6, line(&Line::KohiFutan), true);
    }
    // The user charge; a certificate shows the cost in its place.
    b.rowDigits(rows, QStringLiteral("residentCharge"), p.chargeX, p.rowY, 15, 5,
                [](C c) { return c.certificate ? c.resident->Hiyo : c.resident->RiyosyaFutan; });
    // The amounts are the payer's stored totals and are not added up from the rows. They show only
    // on pages that list residents' lines.
    const auto total = [](QString Part::*member) {
        return [member](C c) { return c.pageResidents.empty() ? QString() : c.payer->TokuteiNyusyosya.*member; };
    };
    b.caption(p.totalCaptionX, p.totalY - 2, 60, 16, QStringLiteral("合計"), 7);
    b.digits(QStringLiteral("residentCostTotal"), p.costX, p.totalY, 14, 7, total(&Part::HiyoGokei), {}, LabelAt::None);
    if (publicColumns)
        b.digits(QStringLiteral("residentKohiTotal"), p.kohiX, p.totalY, 13, 6, total(&Part::KohiFutanGokei), {},
                 LabelAt::None, true);
    b.digits(QStringLiteral("residentChargeTotal"), p.chargeX, p.totalY, 15, 5, [](C c) {
        if (c.pageResidents.empty())
            return QString();
        // As in the rows, a certificate puts the cost where the claim has the charge, so rows and
        // total still agree.
        return c.certificate ? c.payer->TokuteiNyusyosya.HiyoGokei : c.payer->TokuteiNyusyosya.RiyosyaFutanGokei;
    }, {}, LabelAt::None);
    // The claims' labels above their boxes, or beside them in a row of its own.
    const bool row = p.claimLabel == LabelAt::Left;
    if (row)
        b.caption(60, p.claimTotalY - 2, 80, 16, QStringLiteral("請求額（円）"), 7);
    // Above its boxes a label stands small and close to them, clear of the totals' row.
    const auto claimLabel = [&b, row](const QString& text) {
        if (row)
            return;
        // Takes the digit run added last, so claimLabel must directly follow the digits call it
        // belongs to. With another run added in between, the label would land above the wrong
        // boxes.
        const DigitRun& run = b.layout().digitRuns.back();
        b.caption(run.box(run.boxes - 1).left(), run.y + run.boxTop - 10, 120, 10, text, 6);
    };
    // When the label stands above, the run itself gets an empty one and claimLabel writes it; in a
    // row of its own the run prints the label and claimLabel does nothing.
    b.digits(QStringLiteral("residentClaimTotal"), p.claimX, p.claimTotalY, 14, 7, total(&Part::HokenSeikyuGokei),
             row ? QStringLiteral("保険分") : QString(), p.claimLabel, true);
    claimLabel(QStringLiteral("保険分請求額"));
    if (publicColumns) {
        b.digits(QStringLiteral("residentKohiClaim"), p.kohiX, p.claimTotalY, 14, 6, total(&Part::KohiSeikyu),
                 row ? QStringLiteral("公費分") : QString(), p.claimLabel, true);
        claimLabel(QStringLiteral("公費請求額"));
        b.digits(QStringLiteral("residentOwnMonth"), p.chargeX, p.ownMonthY, p.ownMonthPitch, 5,
                 total(&Part::KohiHonninGetugaku), {}, LabelAt::None, true);
    }
    // One area only, chosen by the caller; a sheet with more columns to shade adds them itself
    // after the call.
    b.shade(p.shaded.left(), p.shaded.top(), p.shaded.width(), p.shaded.height());
}

void addEraChoices(FormBuilder& b, const QString& spot, qreal x, qreal y, Source eraText)
{
    const Source era = std::move(eraText);
    const struct {
        int number;
        const char* text;
        const char* first;
    } choices[] = {{1, "1.平成", "平"}, {2, "2.令和", "令"}};
    // The second choice stands 26 to the right of the first. The date text is compared by its
    // first character, so an empty date or another era marks neither.
    for (const auto& choice : choices) {
        const QString first = QString::fromUtf8(choice.first);
        b.markItem(spot + QString::number(choice.number), x + 26 * (choice.number - 1), y, QString::fromUtf8(choice.text),
                   [era, first](const FieldContext& c) { return era(c).startsWith(first); }, 6);
    }
}

void addMealLines(FormBuilder& b, const MealLinePlaces& p)
{
    using C = const FieldContext&;
    const auto meal = [](QString THknRepSyokuji::*member) { return [member](C c) { return c.payer->Syokuji.*member; }; };
    b.frame(44, p.top, 708, p.height, 1);
    b.caption(48, p.top + 4, 80, 14, QStringLiteral("食事費用欄"), 8);
    const struct {
        qreal x;
        const char* text;
    } heads[] = {{p.codeX - 100, "サービスコード"}, {p.priceX - 50, "単価"}, {p.daysX - 20, "日数"}, {p.amountX - 70, "金額"}};
    for (const auto& head : heads)
        b.caption(head.x, p.lineY - 13, 70, 10, QString::fromUtf8(head.text), 6);
    // Room for four meal lines, 20 apart. They are the same kind of record as the service lines,
    // reached through c.line.
    RowBlock& rows = b.rows(RowItems::MealLines, 4, 0, 20);
    Field& name = b.rowFit(rows, QStringLiteral("mealName"), p.nameX, p.lineY + p.nameDy, 120, [](C c) { return c.line->ServiceName; });
    // A name can take two lines, 2 above and 7 below the height of the row's boxes, and is
    // measured against 33 bytes.
    name.kind = FieldKind::LongText;
    name.limitBytes = 33;
    name.y1 = p.lineY - 2;
    name.y2 = p.lineY + 7;
    name.twoLineWidth6 = -1;
    b.rowDigits(rows, QStringLiteral("mealCode"), p.codeX, p.lineY, 23, 6, [](C c) { return c.line->ServiceCode; });
    // On a meal line the unit field holds the price, and ServiceTensu, read further down, holds
    // the amount.
    b.rowDigits(rows, QStringLiteral("mealPrice"), p.priceX, p.lineY, 23, 4, [](C c) { return c.line->Tensu; });
    b.rowDigits(rows, QStringLiteral("mealDays"), p.daysX, p.lineY, 23, 2, [](C c) { return c.line->Nissu; });
    // Five boxes: a month's meals stay below 100,000 yen, and a sixth would cover the days.
    b.rowDigits(rows, QStringLiteral("mealAmount"), p.amountX, p.lineY, 23, 5, [](C c) { return c.line->ServiceTensu; });
    // From here on the values come from the payer's Syokuji record and are not summed from the
    // four lines above.
    b.digits(QStringLiteral("mealTotalDays"), p.totalDaysX, p.totalY, 20, 2, meal(&THknRepSyokuji::NobeNissu),
             QStringLiteral("延べ日数"));
    b.digits(QStringLiteral("mealKohiDays"), p.kohiDaysX, p.totalY, 20, 2, meal(&THknRepSyokuji::KohiNobeNissu),
             QStringLiteral("公費日数"), LabelAt::Left, true);
    b.digits(QStringLiteral("mealTotal"), p.totalX, p.totalY, 23, 6, meal(&THknRepSyokuji::TeikyohiGokei), QStringLiteral("合計"));
    b.digits(QStringLiteral("mealStandardMonth"), p.rightX, p.monthY, 23, 5, meal(&THknRepSyokuji::HyojunGetugaku),
             QStringLiteral("月額"));
    b.digits(QStringLiteral("mealStandardDay"), p.rightX, p.dayY, 23, 3, meal(&THknRepSyokuji::HyojunNitigaku),
             QStringLiteral("日額"), LabelAt::Left, true);
    b.digits(QStringLiteral("mealClaim"), p.rightX, p.claimY, 23, 5, meal(&THknRepSyokuji::Seikyu), QStringLiteral("保険分"),
             LabelAt::Left, true);
    b.digits(QStringLiteral("mealKohiClaim"), p.rightX, p.kohiClaimY, 23, 5, meal(&THknRepSyokuji::KohiSeikyu),
             QStringLiteral("公費分"), LabelAt::Left, true);
}

void addServiceDays(FormBuilder& b, qreal x, qreal top, qreal rowStep)
{
    b.caption(48, top, 80, 14, QStringLiteral("サービス提供日"), 7);
    for (int day = 1; day <= 31; ++day) {
        // Sixteen days fill a row: day 17 starts the second one and day 31 stands in its fifteenth
        // place.
        const qreal dx = x + ((day - 1) % 16) * 30;
        const qreal dy = top + ((day - 1) / 16) * rowStep;
        b.markItem(QStringLiteral("day%1").arg(day), dx, dy, QString::number(day), [day](const FieldContext& c) {
            // The map has one character per day, day 1 at index 0, and "1" marks the day. The
            // length is tested first, so a short or empty map leaves the later days unmarked and
            // is not read past its end.
            return c.statement->DayMap.size() >= day && c.statement->DayMap.at(day - 1) == QLatin1Char('1');
        }, 7);
    }
}

void addServiceDayCalendar(FormBuilder& b, qreal x, qreal top, qreal pitch, qreal rowStep)
{
    constexpr qreal kPoints = 6;
    b.verticalCaption(x - 16, top, 5 * rowStep, QStringLiteral("サービス提供日"), kPoints);
    for (int day = 1; day <= 31; ++day) {
        // Seven days fill a row whatever the weekday: day 8 starts the second row, and day 31 is
        // the third cell of the fifth. That is why the title beside it is five rows high.
        const qreal left = x + ((day - 1) % 7) * pitch;
        const qreal y = top + ((day - 1) / 7) * rowStep;
        // The number centred in its cell, the circle as wide as the cell.
        b.caption(left, y, pitch, rowStep, QString::number(day), kPoints, Qt::AlignCenter);
        // The smaller side of the cell sets the circle. A cell 20 wide and 14 high gets a circle
        // of 14, moved in by 3 from the left and by 0 from the top.
        const qreal circle = std::min(pitch, rowStep);
        b.markSpot(QStringLiteral("day%1").arg(day),
                   QRectF(left + (pitch - circle) / 2, y + (rowStep - circle) / 2, circle, circle),
                   [day](const FieldContext& c) {
                       return c.statement->DayMap.size() >= day && c.statement->DayMap.at(day - 1) == QLatin1Char('1');
                   });
    }
}

void addMealPart(FormBuilder& b, qreal dy, qreal bottomDy)
{
    using C = const FieldContext&;
    const auto meal = [](QString THknRepSyokuji::*member) { return [member](C c) { return c.payer->Syokuji.*member; }; };
    // The heights are written for a block that starts at 940, and dy moves it. The row of totals
    // has its own offset, bottomDy, so that it can be placed independently of the rows above.
    b.frame(44, 940 + dy, 708, 104, 1);
    b.caption(48, 944 + dy, 80, 14, QStringLiteral("食事費用欄"), 8);
    b.caption(150, 950 + dy, 40, 12, QStringLiteral("日数"), 6);
    b.caption(250, 950 + dy, 40, 12, QStringLiteral("単価"), 6);
    b.caption(380, 950 + dy, 40, 12, QStringLiteral("金額"), 6);
    const struct {
        const char* label;
        qreal y;
        QString THknRepSyokuji::*days;
        QString THknRepSyokuji::*price;
        QString THknRepSyokuji::*amount;
    } rows[] = {{"基本", 970 + dy, &THknRepSyokuji::KihonNissu, &THknRepSyokuji::KihonTanka, &THknRepSyokuji::KihonKingaku},
                {"特別食", 995 + dy, &THknRepSyokuji::TokubetuNissu, &THknRepSyokuji::TokubetuTanka,
                 &THknRepSyokuji::TokubetuKingaku}};
    for (const auto& row : rows) {
        const QString name = QString::fromUtf8(row.label);
        b.caption(60, row.y - 2, 50, 16, name, 7);
        // The row's label becomes part of the field name, which keeps the basic and the special
        // meal apart.
        b.digits(QStringLiteral("mealDays") + name, 165, row.y, 20, 2, meal(row.days), {}, LabelAt::None);
        b.digits(QStringLiteral("mealPrice") + name, 272, row.y, 20, 4, meal(row.price), {}, LabelAt::None);
        b.digits(QStringLiteral("mealAmount") + name, 413, row.y, 20, 6, meal(row.amount), {}, LabelAt::None);
    }
    b.caption(60, 1019 + bottomDy, 50, 16, QStringLiteral("延べ日数"), 7);
    b.digits(QStringLiteral("mealTotalDays"), 165, 1021 + bottomDy, 20, 2, meal(&THknRepSyokuji::NobeNissu), {}, LabelAt::None);
    b.digits(QStringLiteral("mealKohiDays"), 272, 1021 + bottomDy, 20, 2, meal(&THknRepSyokuji::KohiNobeNissu), QStringLiteral("公費日数"),
             LabelAt::Left, true);
    b.digits(QStringLiteral("mealTotal"), 413, 1021 + bottomDy, 20, 6, meal(&THknRepSyokuji::TeikyohiGokei), QStringLiteral("合計"));
    b.digits(QStringLiteral("mealStandardMonth"), 525, 982 + dy, 23, 5, [](C c) {
        // A certificate shows the whole cost of the meals here, since no standard charge is split
        // off from it.
        return c.certificate ? c.payer->Syokuji.TeikyohiGokei : c.payer->Syokuji.HyojunGetugaku;
    }, QStringLiteral("標準負担額（月額）"), LabelAt::Above);
    b.digits(QStringLiteral("mealClaim"), 639, 982 + dy, 23, 5, meal(&THknRepSyokuji::Seikyu), QStringLiteral("食事提供費請求額"),
             LabelAt::Above, true);
    b.digits(QStringLiteral("mealStandardDay"), 730, 982 + dy, 23, 4, meal(&THknRepSyokuji::HyojunNitigaku),
             QStringLiteral("標準負担額"), LabelAt::Above, true);
    b.digits(QStringLiteral("mealKohiClaim"), 640, 1021 + bottomDy, 23, 5, meal(&THknRepSyokuji::KohiSeikyu),
             QStringLiteral("公費請求分"), LabelAt::Above, true);
    b.shade(540, 975 + dy, 212, 66);
}

int birthEraChoice(const QString& birthDateText)
{
    // Only the first character counts, so a text that starts with "昭" gives 3. An empty text or a
    // later era gives 0, and none of the header's three eras is circled.
    const QString era = birthDateText.left(1);
    if (era == u"明")
        return 1;
    if (era == u"大")
        return 2;
    if (era == u"昭")
        return 3;
    return 0;
}

int careLevelChoice(int yokaigoKbn)
{
    // Code 2 is the first place and code 7 the sixth. Codes 8 and 9 have no place in this row and
    // give 0.
    return yokaigoKbn >= 2 && yokaigoKbn <= 7 ? yokaigoKbn - 1 : 0;
}

qreal addChoiceRow(FormBuilder& builder, const QString& spot, qreal x, qreal y, qreal step, const QStringList& texts,
                   std::function<int(const FieldContext&)> choice, qreal points)
{
    auto shared = std::make_shared<std::function<int(const FieldContext&)>>(std::move(choice));
    qreal at = x;
    for (int i = 0; i < texts.size(); ++i) {
        const int wanted = i + 1;
        builder.markItem(QStringLiteral("%1%2").arg(spot).arg(wanted), at, y, texts[i],
                         [shared, wanted](const FieldContext& c) { return (*shared)(c) == wanted; }, points);
        // The step is a minimum. With a step of 34, a text 20 wide moves on by 34 and one 50 wide
        // by 56, so long texts do not overlap. A step of 0 sets the choices close together.
        at += std::max(step, choiceWidth(texts[i], points) + 6);
    }
    return at;
}

HeaderPlaces facilityHeaderPlaces()
{
    // Digit positions name the centre of the last box, since runs are filled from the right.
    // Values not set here keep the defaults of HeaderPlaces.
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
    // Of three heights the first serves a text on one line, the other two the lines of a text that
    // has to be split. The address heights work the same way.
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

HeaderPlaces homeServiceHeaderPlaces()
{
    // The blocks sit a little higher than on the facility sheet. addStatementHeader derives
    // frames, shades and captions from these anchors, so moving one shifts what hangs on it.
    HeaderPlaces p;
    p.kohiFutansya = {332, 101};
    p.kohiJukyusya = {306, 129};
    p.monthYearX = 583;
    p.monthMonthX = 682;
    // Below the last line of the services' list, which runs on to the era's caption.
    p.monthY = 104;
    p.insurer = {734, 133};
    p.insured = {378, 170};
    p.nameX = 124;
    p.kanaY = 200;
    p.nameY = 224;
    // The kana and name boxes end inside the insured person's frame, clear of the claiming
    // office's.
    p.nameWidth = 250;
    p.birthX[0] = 143;
    p.birthX[1] = 202;
    p.birthX[2] = 258;
    p.birthY = 276;
    p.certX[0] = 185;
    p.certX[1] = 258;
    p.certX[2] = 330;
    p.certFromY = 339;
    p.certToY = 361;
    p.office = {733, 170};
    // Narrower boxes leave room for the number's caption between the claimant's letters and
    // the boxes.
    p.officePitch = 22.5;
    p.officeNameX = 476;
    p.officeNameLabelAbove = true;
    p.officeNameY[0] = 207;
    p.officeNameY[1] = 201;
    p.officeNameY[2] = 216;
    p.postal = {638, 238};
    p.address1Y[0] = 266;
    p.address1Y[1] = 260;
    p.address1Y[2] = 275;
    p.address2Y[0] = 292;
    p.address2Y[1] = 292;
    p.address2Y[2] = 307;
    p.phoneX = 538;
    p.phoneY = 357;
    p.phoneWidth = 210;
    p.pageCountX = 616;
    p.pageNumberX = 696;
    p.pagesY = 1059;
    return p;
}

void addStatementHeader(FormBuilder& builder, const HeaderPlaces& p, std::function<int(const FieldContext&)> careLevel)
{
    using C = const FieldContext&;
    builder.frame(38, 38, 718, 1045, 1.2);

    builder.digits(QStringLiteral("kohiFutansyaNo"), p.kohiFutansya.x(), p.kohiFutansya.y(), p.kohiPitch, 8,
                   src::kohiFutansyaNo, QStringLiteral("公費負担者番号"), LabelAt::Left, true);
    builder.digits(QStringLiteral("kohiJukyusyaNo"), p.kohiJukyusya.x(), p.kohiJukyusya.y(), p.kohiPitch, 7,
                   src::kohiJukyusyaNo, QStringLiteral("公費受給者番号"), LabelAt::Left, true);
    // Eight boxes reach 7.5 pitches left of the last box's centre and half a pitch right of it;
    // the seven boxes of the recipient number start 6.5 pitches left.
    builder.shade(p.kohiFutansya.x() - p.kohiPitch * 7.5, p.kohiFutansya.y() - 3, p.kohiPitch * 8, 19);
    builder.shade(p.kohiJukyusya.x() - p.kohiPitch * 6.5, p.kohiJukyusya.y() - 3, p.kohiPitch * 7, 19);

    const Source serviceMonth = [](C c) { return c.statement->Riyosya.ServiceMonthText; };
    // The third position is 0 because a service month has no day to print.
    builder.eraDate(QStringLiteral("serviceMonth"), p.monthYearX, p.monthMonthX, 0, p.monthY, p.monthPitch,
                    serviceMonth);
    builder.caption(p.monthMonthX + p.monthPitch / 2 + 20, p.monthY - 2, 30, 16, QStringLiteral("分"), 8);
    builder.digits(QStringLiteral("hokensyaNo"), p.insurer.x(), p.insurer.y(), p.insurerPitch, 6,
                   [](C c) { return c.statement->Riyosya.HokensyaNo; }, QStringLiteral("保険者番号"));

    // The insured person.
    builder.digits(QStringLiteral("hihokenNo"), p.insured.x(), p.insured.y(), p.insuredPitch, 10,
                   [](C c) { return c.statement->Riyosya.HihokenNo; }, QStringLiteral("被保険者番号"));
    builder.fit(QStringLiteral("kana"), p.nameX, p.kanaY, p.nameWidth, [](C c) { return c.statement->Riyosya.Kana; },
                QStringLiteral("（フリガナ）"));
    builder.fit(QStringLiteral("name"), p.nameX, p.nameY, p.nameWidth, [](C c) { return c.statement->Riyosya.Name; },
                QStringLiteral("氏名"));
    builder.eraDate(QStringLiteral("birth"), p.birthX[0], p.birthX[1], p.birthX[2], p.birthY, p.birthPitch,
                    [](C c) { return c.statement->Riyosya.BirthDateText; }, QStringLiteral("生年月日"));
    addChoiceRow(builder, QStringLiteral("era"), p.nameX - 60, p.birthY + 20, 52,
                 {QStringLiteral("１．明治"), QStringLiteral("２．大正"), QStringLiteral("３．昭和")},
                 [](C c) { return birthEraChoice(c.statement->Riyosya.BirthDateText); });
    // Values other than 1 and 2 are turned into 0, so an unknown sex leaves both choices open.
    addChoiceRow(builder, QStringLiteral("sex"), p.birthX[2] + 40, p.birthY, 40,
                 {QStringLiteral("１．男"), QStringLiteral("２．女")},
                 [](C c) { return c.statement->Riyosya.Sex == 1 || c.statement->Riyosya.Sex == 2
                                      ? c.statement->Riyosya.Sex : 0; });
    // Sheets with their own wording of the care levels switch this row off and add it themselves
    // after the header.
    if (p.careLevelRow) {
        builder.caption(p.nameX - 64, p.certFromY - 26, 60, 16, QStringLiteral("要介護状態区分"), 7);
        addChoiceRow(builder, QStringLiteral("care"), p.nameX, p.certFromY - 26, 34,
                     {p.careSupportWord, QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３"),
                      QStringLiteral("４"), QStringLiteral("５")},
                     careLevel ? std::move(careLevel)
                               : [](C c) { return careLevelChoice(c.statement->Riyosya.YokaigoKbn); });
    }
    const Source certStart = [](C c) { return c.statement->Riyosya.NinteiStartText; };
    if (p.certEraCircles) {
        // This is the left edge of the two year boxes. The era circles take the 54 before it, and
        // the caption, which starts at 48, ends 2 short of them.
        const qreal boxesLeft = p.certX[0] - p.certPitch * 1.5;
        builder.caption(48, p.certFromY - 2, boxesLeft - 104, 16, QStringLiteral("認定有効期間"), 6);
        addEraChoices(builder, QStringLiteral("certEra"), boxesLeft - 54, p.certFromY, certStart);
        builder.eraDigits(QStringLiteral("certFrom"), p.certX[0], p.certX[1], p.certX[2], p.certFromY,
                          {p.certPitch, p.certPitch, p.certPitch}, certStart);
    } else {
        builder.eraDate(QStringLiteral("certFrom"), p.certX[0], p.certX[1], p.certX[2], p.certFromY, p.certPitch,
                        certStart, QStringLiteral("認定有効期間"));
    }
    builder.caption(p.certX[2] + p.certPitch + 16, p.certFromY - 2, 30, 16, QStringLiteral("から"), 7);
    builder.eraDate(QStringLiteral("certTo"), p.certX[0], p.certX[1], p.certX[2], p.certToY, p.certPitch,
                    [](C c) { return c.statement->Riyosya.NinteiEndText; });
    builder.caption(p.certX[2] + p.certPitch + 16, p.certToY - 2, 30, 16, QStringLiteral("まで"), 7);
    // The frame's height follows the insured number and the end of the certification, so it fits
    // whichever set of places is used.
    builder.frame(44, p.insured.y() - 8, 400, p.certToY - p.insured.y() + 30, 1);
    builder.verticalCaption(46, p.insured.y(), 100, QStringLiteral("被保険者"), 9);

    // The claiming office.
    builder.digits(QStringLiteral("jigyosyoNo"), p.office.x(), p.office.y(), p.officePitch, 10,
                   [](C c) { return c.statement->Jigyosya.JigyosyoNoPrint.isEmpty()
                                        ? c.statement->Jigyosya.JigyosyoNo : c.statement->Jigyosya.JigyosyoNoPrint; },
                   QStringLiteral("事業所番号"));
    builder.longText(QStringLiteral("jigyosyoName"), p.officeNameX, p.officeNameY[0], p.officeTextWidth,
                     p.officeNameLimit, p.officeNameY[1], p.officeNameY[2],
                     [](C c) { return c.statement->Jigyosya.Name; }, QStringLiteral("事業所名称"),
                     p.officeNameLabelAbove ? LabelAt::Above : LabelAt::Left);
    // The location's caption above its postal code: beside it, it would run into the claimant's letters.
    builder.digits(QStringLiteral("postalCode"), p.postal.x(), p.postal.y(), p.postalPitch, 8,
                   [](C c) { return c.statement->Jigyosya.PostalCode; }, QStringLiteral("所在地　〒"), LabelAt::Above);
    builder.longText(QStringLiteral("address1"), p.officeNameX, p.address1Y[0], p.officeTextWidth, p.addressLimit,
                     p.address1Y[1], p.address1Y[2], [](C c) { return c.statement->Jigyosya.Address1; });
    builder.longText(QStringLiteral("address2"), p.officeNameX, p.address2Y[0], p.officeTextWidth, p.addressLimit,
                     p.address2Y[1], p.address2Y[2], [](C c) { return c.statement->Jigyosya.Address2; });
    builder.fit(QStringLiteral("telephone"), p.phoneX, p.phoneY, p.phoneWidth,
                [](C c) { return c.statement->Jigyosya.Telephone; }, QStringLiteral("連絡先電話番号"));
    // Frame and claimant's letters both hang on the office number and the telephone row, and
    // stretch with the distance between them.
    builder.frame(450, p.office.y() - 8, 302, p.phoneY - p.office.y() + 30, 1);
    builder.claimantLetters(454, p.office.y() + 16, p.phoneY - p.office.y() - 10);

    builder.digits(QStringLiteral("pageCount"), p.pageCountX, p.pagesY, 12, 2, src::pageCountText);
    builder.caption(p.pageCountX + 12, p.pagesY - 2, 30, 16, QStringLiteral("枚中"), 7);
    builder.digits(QStringLiteral("pageNumber"), p.pageNumberX, p.pagesY, 12, 2, src::pageNumberText);
    builder.caption(p.pageNumberX + 12, p.pagesY - 2, 30, 16, QStringLiteral("枚目"), 7);
}

void addShortStayResidents(FormBuilder& b, qreal top, bool preventive, bool from2006)
{
    // The heights below are written for a block that starts at 850, and dy moves them along. With
    // top at 900 the first row stands at 920 and the totals at 991.
    const qreal dy = top - 850;
    ResidentPlaces residents;
    residents.top = top;
    residents.height = 140;
    // The preventive title takes precedence, so from2006 matters only on the care sheet.
    residents.title = preventive ? QStringLiteral("特定入所者介護予防サービス費")
                      : from2006 ? QStringLiteral("特定入所者介護サービス費")
                                 : QStringLiteral("特定入所者介護サービス費等");
    residents.verticalTitle = true;
    residents.headsY = 855 + dy;
    residents.rowY = 870 + dy;
    residents.nameX = 64;
    residents.nameBytes = 21;
    residents.nameUp = 4;
    residents.nameDown = 3;
    residents.codeX = 229;
    residents.priceX = 287;
    residents.limitX = 349;
    residents.daysX = 377;
    residents.costX = 461;
    residents.claimX = 545;
    residents.chargeX = 739;
    residents.totalY = 941 + dy;
    residents.claimTotalY = 967 + dy;
    residents.nameBoxWidth6 = 68;
    // The label on the left gives the claim a row of its own, 26 below the totals.
    residents.claimLabel = LabelAt::Left;
    residents.shaded = QRectF(300, 866 + dy, 60, 72);  // 負担限度額
    addSpecialResidents(b, residents);
    // addSpecialResidents shades just the one area it is given, so the claim column and its total
    // are shaded here, shifted by the same dy.
    b.shade(471, 866 + dy, 88, 72);   // 保険分請求額
    b.shade(457, 964 + dy, 102, 19);  // its total
}

void addShortStayCareLevels(FormBuilder& b, qreal x, qreal y, bool preventive, CareLevelWording wording)
{
    using C = const FieldContext&;
    b.caption(x - 72, y, 60, 16, preventive ? QStringLiteral("要支援状態区分") : QStringLiteral("要介護状態区分"), 6);
    // The oldest wording is tested first and uses one row for either sheet; preventive then
    // changes only the caption in front of it.
    if (wording == CareLevelWording::October2005) {
        addChoiceRow(b, QStringLiteral("care"), x, y, 34,
                     {QStringLiteral("要支援"), QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３"),
                      QStringLiteral("４"), QStringLiteral("５")},
                     [](C c) { return careLevelChoice(c.statement->Riyosya.YokaigoKbn); });
    } else if (preventive) {
        // 要支援１ and ２ (8, 9) circled, a care level (3 to 7) boxed beside them.
        const qreal after = addWordChoices(b, QStringLiteral("care"), x, y, 4,
                                           {QStringLiteral("要支援１"), QStringLiteral("要支援２")}, [](C c) {
                                               const int code = c.statement->Riyosya.YokaigoKbn;
                                               // A care level gives 0 here and leaves both words
                                               // unmarked; the box behind them takes it over.
                                               return code == 8 ? 1 : code == 9 ? 2 : 0;
                                           });
        addBoxedText(b, QStringLiteral("careBoxed"), after + 6, y, choiceWidth(QStringLiteral("要介護１"), 7), [](C c) {
            const int code = c.statement->Riyosya.YokaigoKbn;
            // Adding code - 2 to the full-width zero gives the level's digit: code 3 prints "要介護１"
            // and code 7 "要介護５".
            return code >= 3 && code <= 7 ? QStringLiteral("要介護%1").arg(QChar(0xff10 + code - 2)) : QString();
        });
    } else {
        // 経過的要介護 (code 2) and the care levels; from April 2009 the first word is blank.
        addCareLevelWords(b, x, y, 4,
                          {wording == CareLevelWording::April2006 ? QStringLiteral("経過的要介護") : QString(6, QChar(0x3000)),
                           QStringLiteral("要介護１"), QStringLiteral("２"), QStringLiteral("３"), QStringLiteral("４"),
                           QStringLiteral("５")},
                          2);
    }
}

} // namespace statementforms
