/*
 * Builds the blocks of the home-service statements by adding captions, fields, marks, rules and
 * shades to a FormBuilder. Layout positions are fixed when a block is built. What prints is
 * decided later, when the stored sources and conditions run against a FieldContext with its
 * statement, payer, column or reduction row. Text and its circle or frame are separate fields that
 * share one condition or complementary ones, so they appear together. The totals and reduction
 * blocks note the number of digit runs before they add any and end with compactBoxes, which
 * resizes just the runs added since then.
 */
#include "modules/claims/statementforms/VisitStatementBlocks.h"

#include "modules/claims/statementforms/DesignPage.h"
#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/StatementBlocks.h"
#include "modules/claims/statementforms/StatementCanvas.h"
#include "platform/rtl/ShiftJis.h"

#include "calc/FeeRevisionDates.h"

namespace statementforms {

namespace {

using C = const FieldContext&;

// Choice texts are both printed and measured at this size. A text measured at another size would
// shift the circles away from the characters they belong to.
constexpr qreal choicePoints = 7;

// The spot over the characters [from, from + count) of a text printed at (x, y).
QRectF spotOver(const FormBuilder& b, const QString& text, int from, int count, qreal x, qreal y)
{
    // The prefix is measured for the left edge and the run itself for the width. The spot then
    // extends 3 units past the run on either side and starts 2 units above the text.
    const qreal left = x + b.textWidth(text.left(from), choicePoints);
    const qreal width = b.textWidth(text.mid(from, count), choicePoints);
    return {left - 3, y - 2, width + 6, 16};
}

// Gives a text without boxes or caption. Choices that come and go use it with a source that
// returns an empty string when they are not to print.
Field plainText(const QString& name, qreal x, qreal y, Source source)
{
    Field field;
    field.name = name;
    field.kind = FieldKind::Plain7;
    field.x = x;
    field.y = y;
    field.source = std::move(source);
    return field;
}

int planCode(C c)
{
    return c.statement->Riyosya.KeikakuSakuseiKbn;
}

// Asked by the fixed reduction rows alone; the listed rows take their detail straight from the
// context.
bool reductionPrints(C c)
{
    return c.statement->Riyosya.SyafukuKeigen && !c.certificate;
}

// The first row of the type wins, and null means the type has no reduction. The statement keeps
// ownership, so the pointer lasts no longer than the statement's row.
const THknRepSyafukuKeigenMeisai* reductionOf(const THknRepKyotaku& statement, const QString& type)
{
    for (const auto& row : statement.SyafukuKeigen)
        if (row->ServiceSyurui == type)
            return row.get();
    return nullptr;
}

// The cost of one totals column, from its units and its unit price padded to four digits. The
// charge row prints it on a certificate in place of the user's charge.
QString columnCost(const THknRepKohiBetuSyukei& column)
{
    return src::cost(column.TensuGokei, padZero4(column.Tanka));
}

// A certificate's total of the full costs of every column of the group, not only the page's.
QString certificateSum(C c)
{
    if (!c.payer)
        return {};
    // A column whose cost cannot be worked out adds 0, so one unreadable column does not blank the
    // total. The sum is 64 bits wide.
    long long sum = 0;
    for (const auto& column : c.payer->SyuruiSyukei)
        sum += certificateCost(column->TensuGokei, padZero4(column->Tanka)).value_or(0);
    return QString::number(sum);
}

// The amounts and the remark of a reduction row whose detail `detail` gives.
using ReductionOf = std::function<const THknRepSyafukuKeigenMeisai*(C)>;
// Serves both kinds of reduction block. With a block the fields join its repeated row and y is the
// first row's; with null they are single fields at y, and the suffix keeps the names of the fixed
// rows apart.
void reductionAmounts(FormBuilder& b, RowBlock* block, const QString& suffix, qreal y, const ReductionOf& detail)
{
    // Makes a source from a pointer to member. The detail function is captured by value because
    // the source runs long after this function has returned; a row without detail gives an empty
    // text.
    const auto value = [detail](QString THknRepSyafukuKeigenMeisai::*member) {
        return [detail, member](C c) {
            const THknRepSyafukuKeigenMeisai* row = detail(c);
            return row ? row->*member : QString();
        };
    };
    const struct {
        const char* name;
        qreal x;
        QString THknRepSyafukuKeigenMeisai::*member;
    } amounts[] = {{"reductionTotal", 400, &THknRepSyafukuKeigenMeisai::JuryoFutan},
                   {"reduction", 510, &THknRepSyafukuKeigenMeisai::Keigen},
                   {"reductionAfter", 620, &THknRepSyafukuKeigenMeisai::KeigengoFutan}};
    for (const auto& amount : amounts) {
        const QString name = QString::fromLatin1(amount.name) + suffix;
        if (block)
            b.rowDigits(*block, name, amount.x, y, 16, 6, value(amount.member));
        else
            b.digits(name, amount.x, y, 16, 6, value(amount.member), {}, LabelAt::None);
    }
    // The remark becomes two fields of the same name and place whose sources split on
    // reductionRemarkIsShort, so at most one of them has text. A remark of 17 bytes goes to the
    // wide field and one of 18 bytes to the small one.
    const Source remark = value(&THknRepSyafukuKeigenMeisai::Biko);
    Field wide;
    wide.name = QStringLiteral("reductionNote") + suffix;
    wide.kind = FieldKind::Fit;
    wide.x = 640;
    wide.y = y;
    wide.width6 = 270;
    wide.source = [remark](C c) {
        const QString text = remark(c);
        return reductionRemarkIsShort(text) ? text : QString();
    };
    // Copied before the wide field is moved away below; only the width and the source differ.
    Field small = wide;
    small.width6 = 24;
    small.source = [remark](C c) {
        const QString text = remark(c);
        return reductionRemarkIsShort(text) ? QString() : text;
    };
    if (block) {
        block->fields.push_back(std::move(wide));
        block->fields.push_back(std::move(small));
    } else {
        b.field(std::move(wide));
        b.field(std::move(small));
    }
}

// Draws the frame, the rate and the column headings, but no rows. The callers start their rows 20
// units below top, so headings placed lower would run into the first row.
void reductionFrame(FormBuilder& b, qreal top, qreal bottom)
{
    b.frame(44, top, 708, bottom - top, 1);
    b.caption(48, top + 4, 100, 12, QStringLiteral("社会福祉法人等による軽減欄"), 6);
    addReductionRate(b, 160, top + 22, 16);
    b.caption(300, top + 4, 110, 12, QStringLiteral("受領すべき利用者負担の総額（円）"), 6);
    b.caption(440, top + 4, 80, 12, QStringLiteral("軽減額（円）"), 6);
    b.caption(540, top + 4, 100, 12, QStringLiteral("軽減後利用者負担額（円）"), 6);
    b.caption(660, top + 4, 60, 12, QStringLiteral("備考"), 6);
}

} // namespace

bool isHomeMedicalOnly(const THknRepKyotaku& statement)
{
    // front() needs at least one payer group. The column test below likewise checks the size
    // before it reads the first column, so a group without columns gives false.
    if (statement.KohiBetu.empty())
        return false;
    const auto& columns = statement.KohiBetu.front()->SyuruiSyukei;
    return columns.size() == 1 && (columns.front()->ServiceSyurui == u"31" || columns.front()->ServiceSyurui == u"34");
}

// The layouts part on home medical management alone with code 3: PreventiveChecked leaves the
// office out, while Care, Preventive and Programme print it. The short-term layouts print it for
// any code, even 2.
bool planOfficeShown(const THknRepKyotaku& statement, PlanLayout layout)
{
    const int code = statement.Riyosya.KeikakuSakuseiKbn;
    const bool homeMedical = isHomeMedicalOnly(statement);
    if (layout == PlanLayout::PreventiveChecked)
        return (code == 1 || code == 3) && !homeMedical;
    if (layout == PlanLayout::ShortTerm || layout == PlanLayout::ShortTermPreventive)
        return true;
    // Code 3 passes whatever the services are; code 1 fails when home medical management stands
    // alone.
    return code == 3 || (code == 1 && !homeMedical);
}

// The choices stand side by side, each placed by the measured width of those before it plus a gap
// of 14. Changing a choice's wording therefore moves its right-hand neighbours, and their marks
// with them.
void addPlanBox(FormBuilder& b, qreal top, PlanLayout layout, const QString& caption)
{
    b.frame(44, top, 708, 44, 1);
    b.caption(48, top + 2, 60, 40, caption, 7);
    const QString first = QStringLiteral("１．居宅介護支援事業者作成");
    const QString second = QStringLiteral("２．被保険者自己作成");
    const QString third = QStringLiteral("３．介護予防支援事業者作成");
    const qreal y = top + 4;
    const qreal x1 = 110;
    const auto homeMedical = [](C c) { return isHomeMedicalOnly(*c.statement); };
    // A choice printed, framed, only when it is the statement's.
    const auto framedChoice = [&](const QString& spot, const QString& text, qreal x, Condition when) {
        // The text and its frame take the same condition, so neither prints without the other.
        // Both lambdas keep their own copies, as they outlive this call.
        b.field(plainText(spot + QStringLiteral("Text"), x, y, [text, when](C c) { return when(c) ? text : QString(); }));
        b.markSpot(spot, QRectF(x - 3, y - 2, b.textWidth(text, choicePoints) + 6, 16), when, true);
    };
    switch (layout) {
    case PlanLayout::Care:
    case PlanLayout::ShortTerm: {
        const qreal x2 = x1 + b.textWidth(first, choicePoints) + 14;
        const qreal x3 = x2 + b.textWidth(second, choicePoints) + 14;
        b.markItem(QStringLiteral("plan1"), x1, y, first, [homeMedical](C c) {
            return planCode(c) == 1 && !homeMedical(c);
        }, choicePoints);
        // Choice 2 is the fallback: any code other than 1 and 3 circles it, so a statement with
        // code 0 does too. Home medical management alone suppresses it.
        b.markItem(QStringLiteral("plan2"), x2, y, second, [homeMedical](C c) {
            return planCode(c) != 1 && planCode(c) != 3 && !homeMedical(c);
        }, choicePoints);
        // Unlike the two circles, the framed choice ignores home medical management and follows
        // the code alone.
        framedChoice(QStringLiteral("plan3"), third, x3, [](C c) { return planCode(c) == 3; });
        break;
    }
    case PlanLayout::Preventive:
    case PlanLayout::ShortTermPreventive:
    case PlanLayout::PreventiveChecked: {
        // The one difference between the three layouts of this case: when set, home medical
        // management alone clears every mark.
        const bool checked = layout == PlanLayout::PreventiveChecked;
        const qreal x2 = x1 + b.textWidth(second, choicePoints) + 14;
        const qreal x3 = x2 + b.textWidth(third, choicePoints) + 14;
        b.markItem(QStringLiteral("plan2"), x1, y, second, [homeMedical, checked](C c) {
            const int code = planCode(c);
            if (checked)
                return code != 1 && code != 3 && !homeMedical(c);
            // An explicit code 2 keeps its circle even with home medical management alone, whereas
            // a fallback code such as 0 loses it. With `checked` both lose it.
            return code == 2 || (code != 1 && code != 3 && !homeMedical(c));
        }, choicePoints);
        b.markItem(QStringLiteral("plan3"), x2, y, third, [homeMedical, checked](C c) {
            return planCode(c) == 3 && !(checked && homeMedical(c));
        }, choicePoints);
        framedChoice(QStringLiteral("plan1"), first, x3, [homeMedical, checked](C c) {
            return planCode(c) == 1 && !(checked && homeMedical(c));
        });
        break;
    }
    case PlanLayout::Programme: {
        // The single choice is printed only for code 3, and its circle covers just the leading
        // number, not the whole text.
        const QString only = QStringLiteral("３．介護予防支援事業者・地域包括支援センター作成");
        const auto chosen = [](C c) { return planCode(c) == 3; };
        b.field(plainText(QStringLiteral("plan3Text"), x1, y, [only, chosen](C c) { return chosen(c) ? only : QString(); }));
        b.markSpot(QStringLiteral("plan3"), QRectF(x1 - 3, y - 1, 18, 18), chosen);
        break;
    }
    }
    // The number and the name below ask the same planOfficeShown, so they print or stay blank
    // together.
    b.digits(QStringLiteral("planJigyosyoNo"), 390, top + 24, 20, 10, [layout](C c) {
        return planOfficeShown(*c.statement, layout) ? c.statement->KyotakuJigyosya.JigyosyoNo : QString();
    }, QStringLiteral("事業所番号"));
    // The short-term forms take a longer name in one line.
    const bool shortTerm = layout == PlanLayout::ShortTerm || layout == PlanLayout::ShortTermPreventive;
    b.longText(QStringLiteral("planJigyosyoName"), 420, top + 24, shortTerm ? 230 : 260, shortTerm ? 75 : 67, top + 21,
               top + 30, [layout](C c) {
        return planOfficeShown(*c.statement, layout) ? c.statement->KyotakuJigyosya.Name : QString();
    });
}

// Gives other form code the very rectangle that addChoiceLine marks, for marks of its own on a
// choice line.
QRectF choiceSpot(const FormBuilder& b, const QString& line, int from, int count, qreal x, qreal y)
{
    return spotOver(b, line, from, count, x, y);
}

// The line is a caption and always prints; only the marks depend on the value. Each mark is named
// by the spot and its code, such as care8, so codes must not repeat within a line. A value that
// matches no choice circles nothing.
void addChoiceLine(FormBuilder& b, const QString& spot, qreal x, qreal y, const QString& line,
                   const std::vector<LineChoice>& choices, std::function<int(C)> value)
{
    b.caption(x, y, b.textWidth(line, choicePoints) + 4, 16, line, choicePoints);
    for (const LineChoice& choice : choices) {
        const int wanted = choice.code;
        // The from and count of a choice are character positions in the line. Any edit of the
        // wording needs the positions of the later choices adjusted.
        b.markSpot(spot + QString::number(wanted), spotOver(b, line, choice.from, choice.count, x, y),
                   [value, wanted](C c) { return value(c) == wanted; });
    }
}

void addCareLevelLine(FormBuilder& b, qreal x, qreal y, bool transitionalMarked)
{
    // The transitional words print apart from the levels, so that the levels stand in the same
    // place whether the words print or give way to blanks (from April 2009).
    const QString transitional = QStringLiteral("経過的要介護・");
    const QString levels = QStringLiteral("要介護１・２・３・４・５");
    const QString line = transitional + levels;
    const auto code = [](C c) { return c.statement->Riyosya.YokaigoKbn; };
    // Codes 2 to 7 have a circle on this line and print it lowered; code 1 and the support levels
    // 8 and 9 leave it at y.
    const auto down = [code](C c) { return code(c) >= 2 && code(c) <= 7; };
    const qreal levelsX = x + b.textWidth(transitional, choicePoints);
    // Both heights get their fields when the form is built. At print time the comparison with
    // `lowered` leaves text in just one of the two sets.
    for (const bool lowered : {false, true}) {
        const qreal at = lowered ? y + 8 : y;
        b.field(plainText(QStringLiteral("careTransitional"), x, at, [transitional, down, lowered](C c) {
            return down(c) == lowered && !fChkSinTeikyo200904(c.serviceYM) ? transitional : QString();
        }));
        b.field(plainText(QStringLiteral("careLine"), levelsX, at, [levels, down, lowered](C c) {
            return down(c) == lowered ? levels : QString();
        }));
    }
    // The circles of the lowered line: the transitional words, 要介護１, then the digits.
    const struct {
        int code;
        int from;
        int count;
    } spots[] = {{2, 0, 6}, {3, 7, 4}, {4, 12, 1}, {5, 14, 1}, {6, 16, 1}, {7, 18, 1}};
    // The positions count characters of the whole line, with the transitional words at 0 to 5 and
    // the dot at 6. Code 4, for instance, starts at 12, the digit ２. The spots lie at y + 8, where
    // the line stands for these codes.
    for (const auto& spot : spots) {
        const int wanted = spot.code;
        b.markSpot(QStringLiteral("care%1").arg(wanted), spotOver(b, line, spot.from, spot.count, x, y + 8),
                   [code, wanted, transitionalMarked](C c) {
                       // From April 2009 the transitional level has no words to circle.
                       return code(c) == wanted
                              && !(wanted == 2 && !transitionalMarked && fChkSinTeikyo200904(c.serviceYM));
                   });
    }
    // Placed after the full line including the transitional words, so it does not move when those
    // words give way to blanks.
    const qreal sienX = x + b.textWidth(line, choicePoints) + 16;
    b.field(plainText(QStringLiteral("careSien"), sienX, y, [code](C c) {
        return code(c) == 8 ? QStringLiteral("要支援１") : code(c) == 9 ? QStringLiteral("要支援２") : QString();
    }));
    // The frame is measured once, from 要支援１, and serves both levels. It stays at the upper height,
    // as codes 8 and 9 do not lower the line.
    b.markSpot(QStringLiteral("careSienBox"),
               QRectF(sienX - 3, y - 2, b.textWidth(QStringLiteral("要支援１"), 7) + 6, 16),
               [code](C c) { return code(c) == 8 || code(c) == 9; }, true);
}

void addPreventiveCareLevel(FormBuilder& b, qreal x, qreal y)
{
    const QString line = QStringLiteral("要支援１・要支援２");
    const auto code = [](C c) { return c.statement->Riyosya.YokaigoKbn; };
    // Code 9 starts at character 5, after the four characters of 要支援１ and the dot.
    addChoiceLine(b, QStringLiteral("care"), x, y, line, {{8, 0, 4}, {9, 5, 4}}, code);
    const qreal kaigoX = x + b.textWidth(line, choicePoints) + 16;
    b.field(plainText(QStringLiteral("careKaigo"), kaigoX, y, [code](C c) {
        // 0xff10 is the full-width zero, so the code less 2 picks the full-width digit: code 3
        // gives １ and code 7 gives ５. The range test keeps other codes from producing a stray
        // character.
        return code(c) >= 3 && code(c) <= 7 ? QStringLiteral("要介護%1").arg(QChar(0xff10 + code(c) - 2)) : QString();
    }));
    b.markSpot(QStringLiteral("careKaigoBox"),
               QRectF(kaigoX - 3, y - 2, b.textWidth(QStringLiteral("要介護１"), choicePoints) + 6, 16),
               [code](C c) { return code(c) >= 3 && code(c) <= 7; }, true);
}

// Codes outside the three choices leave the line without a mark; no framed level stands beside it
// as on the preventive layout.
void addProgrammeCareLevel(FormBuilder& b, qreal x, qreal y)
{
    addChoiceLine(b, QStringLiteral("care"), x, y, QStringLiteral("事業対象者・要支援１・要支援２"),
                  {{10, 0, 5}, {8, 6, 4}, {9, 11, 4}}, [](C c) { return c.statement->Riyosya.YokaigoKbn; });
}

void addStopReasons(FormBuilder& b, qreal x, qreal y, int reason9From)
{
    b.caption(x - 62, y, 56, 14, QStringLiteral("中止理由"), 7);
    const struct {
        int code;
        const char* text;
        int row;
    } reasons[] = {{1, "１．非該当", 0},           {3, "３．医療機関入院", 0},         {4, "４．死亡", 0},
                   {5, "５．その他", 0},           {6, "６．介護老人福祉施設入所", 1}, {7, "７．介護老人保健施設入所", 1},
                   {8, "８．介護療養型医療施設入院", 1}};
    // The next free x of each of the two rows. Every reason advances its own row by its text width
    // plus 16, so the table's order within a row is the printing order.
    qreal at[2] = {x, x};
    for (const auto& reason : reasons) {
        const QString text = QString::fromUtf8(reason.text);
        const int wanted = reason.code;
        qreal& left = at[reason.row];
        b.markItem(QStringLiteral("stop%1").arg(wanted), left, y + 16 * reason.row, text,
                   [wanted](C c) { return c.statement->TyusiRiyu == wanted; }, choicePoints);
        left += b.textWidth(text, choicePoints) + 16;
    }
    if (reason9From <= 0)
        return;
    const QString nine = QStringLiteral("９．介護医療院入所");
    // Read after the loop, when at[1] has passed reason 8, so reason 9 continues the second row.
    const qreal nineX = at[1];
    const qreal nineY = y + 16;
    b.field(plainText(QStringLiteral("stop9Text"), nineX, nineY, [nine, reason9From](C c) {
        return c.serviceYM >= reason9From ? nine : QString();
    }));
    // The circle asks for the month as well as the code. Before that month a reason 9 would
    // otherwise circle an empty place.
    b.markSpot(QStringLiteral("stop9"), QRectF(nineX - 3, nineY - 1, 18, 18), [reason9From](C c) {
        return c.serviceYM >= reason9From && c.statement->TyusiRiyu == 9;
    });
}

// Call this after the era field and the captions have been added: it rewrites those already in the
// builder and does not touch later ones. The era text is passed separately because the field's own
// source turns empty from the month on.
void addEraChoice(FormBuilder& b, const QString& spot, const QString& eraField, qreal x, qreal y, int fromMonth,
                  Source eraText)
{
    // The era text gives way to the choices from the month on.
    for (Field& field : b.definition().fields)
        if (field.name == eraField) {
            // The old source is copied out before it is replaced, so the new one can still call it
            // for the earlier months.
            Source before = field.source;
            field.source = [before, fromMonth](C c) { return c.serviceYM >= fromMonth ? QString() : before(c); };
        }
    const QString heisei = QStringLiteral("1.平成");
    const QString reiwa = QStringLiteral("2.令和");
    const qreal reiwaY = y + 12;
    // The era's caption, set flush against the era's place, ends before the choices instead.
    const QRectF choices(x - 3, y - 2, b.textWidth(heisei, 7) + 6, reiwaY + 12 - (y - 2));
    // Trims right-aligned captions that start left of the choices and reach into them. With x =
    // 100 the choices start at 97, so a caption from 40 to 99 on the same height ends at 96. The 4
    // extra units also catch one that ends flush without overlapping.
    for (Caption& caption : b.layout().captions)
        if ((caption.alignment & Qt::AlignRight) && caption.rect.left() < choices.left()
            && caption.rect.right() > choices.left() - 1 && caption.rect.intersects(choices.adjusted(-4, 0, 0, 0)))
            caption.rect.setRight(choices.left() - 1);
    b.field(plainText(spot + QStringLiteral("Heisei"), x, y, [heisei, fromMonth](C c) {
        return c.serviceYM >= fromMonth ? heisei : QString();
    }));
    b.field(plainText(spot + QStringLiteral("Reiwa"), x, reiwaY, [reiwa, fromMonth](C c) {
        return c.serviceYM >= fromMonth ? reiwa : QString();
    }));
    // The era is recognised by the first character of its text, 平 for choice 1 and 令 for choice 2.
    // Another era or an empty text circles neither.
    const auto eraIs = [eraText, fromMonth](QChar first) {
        return [eraText, fromMonth, first](C c) {
            return c.serviceYM >= fromMonth && eraText(c).startsWith(first);
        };
    };
    b.markSpot(spot + QStringLiteral("1"), QRectF(x - 3, y - 2, b.textWidth(heisei, 7) + 6, 14),
               eraIs(QChar(0x5e73)));
    b.markSpot(spot + QStringLiteral("2"), QRectF(x - 3, reiwaY - 2, b.textWidth(reiwa, 7) + 6, 14),
               eraIs(QChar(0x4ee4)));
}

// Lays out ten amount rows, a block of four service-type columns and the payer's totals at the
// right. The positions of the column fields are those of the first column, and the block repeats
// them 115 units apart.
void addVisitTotals(FormBuilder& b, const VisitTotalsPlaces& p)
{
    // Remembered before any digits are added, so that compactBoxes at the end leaves the runs of
    // earlier blocks as they were.
    const std::size_t firstRun = b.layout().digitRuns.size();
    const qreal rowY[10] = {p.firstAmountY,           p.firstAmountY + p.step,     p.firstAmountY + 2 * p.step,
                            p.firstAmountY + 3 * p.step, p.firstAmountY + 4 * p.step, p.firstAmountY + 5 * p.step,
                            p.firstAmountY + 6 * p.step, p.firstAmountY + 7 * p.step, p.firstAmountY + 8 * p.step,
                            p.firstAmountY + 9 * p.step};
    // These names index both rowY and titles, so their order must follow the printed rows from ④
    // to ⑬. Claim takes its caption from the places instead.
    enum { Plan, Limit, Outside, Benefit, KohiUnits, Price, Claim, Charge, KohiClaim, KohiCharge };
    const qreal bottom = rowY[KohiCharge] + p.step;
    // The amounts' boxes fill their rows (see compactBoxes below): each row's rule and shade
    // lie on its boxes' top edge, so that no rule runs through the digits of the row above.
    const qreal boxHeight = std::min<qreal>(p.step, 19);
    // The same formula as in compactBoxes, which keeps rules and shades on the boxes' top edge;
    // change both together. A step of 18 gives boxes 18 high and an offset of -2.35, while a step
    // of 24 stops at 19 and -2.85.
    const qreal rowTop = -(boxHeight - 13.3) / 2;
    b.frame(44, p.top, 708, bottom - p.top + 2, 1);
    b.caption(48, p.top + 4, 16, 110, QStringLiteral("請求額集計欄"), 8).vertical = true;
    const char* const titles[] = {"④計画単位数", "⑤限度額管理対象単位数", "⑥限度額管理対象外単位数", "⑦給付単位数",
                                  "⑧公費分単位数", "⑨単位数単価", "⑩保険請求額", "⑪利用者負担額", "⑫公費請求額",
                                  "⑬公費分本人負担"};
    b.caption(66, p.nameY - 2, 110, 16, QStringLiteral("①サービス種類コード/②名称"), 6);
    b.caption(66, p.daysY - 2, 110, 16, QStringLiteral("③サービス実日数"), 6);
    for (int i = 0; i < 10; ++i) {
        b.caption(66, rowY[i] - 2, 110, 16, i == Claim ? p.claimRow : QString::fromUtf8(titles[i]), 6);
        b.rule(66, rowY[i] + rowTop, 752, rowY[i] + rowTop, 0.4);
    }
    b.caption(700, p.top + 4, 40, 12, QStringLiteral("合計"), 8);

    RowBlock& columns = b.rows(RowItems::Columns, 4, 115, 0);
    const auto amount = [&](const char* name, qreal y, int boxes, QString THknRepKohiBetuSyukei::*member,
                            bool claimOnly) {
        b.rowDigits(columns, QString::fromLatin1(name), 275, y, 18, boxes, [member](C c) { return c.column->*member; },
                    claimOnly);
    };
    b.rowDigits(columns, QStringLiteral("serviceSyurui"), 200, p.nameY, 18, 2,
                [](C c) { return c.column->ServiceSyurui; });
    // The type's name: fitted up to 18 bytes, else two lines at the smallest size.
    Field& name = b.rowFit(columns, QStringLiteral("serviceSyuruiName"), 216, p.nameY, 56,
                           [](C c) { return c.column->ServiceSyuruiName; });
    // The reference is finished with before the next field is added, since a growing field list
    // may move its elements.
    name.kind = FieldKind::LongText;
    name.limitBytes = 19;
    name.y1 = p.nameY - 5;
    name.y2 = p.nameY + 4;
    b.rowDigits(columns, QStringLiteral("jitNissu"), 200, p.daysY, 18, 2, [](C c) { return c.column->JitNissuText; });
    amount("keikakuTensu", rowY[Plan], 6, &THknRepKohiBetuSyukei::KeikakuTensu, true);
    amount("gendoTensu", rowY[Limit], 6, &THknRepKohiBetuSyukei::GendoTensu, false);
    amount("gendogaiTensu", rowY[Outside], 6, &THknRepKohiBetuSyukei::GendogaiTensu, false);
    amount("tensuGokei", rowY[Benefit], 6, &THknRepKohiBetuSyukei::TensuGokei, false);
    amount("kohiTensuGokei", rowY[KohiUnits], 6, &THknRepKohiBetuSyukei::KohiTensuGokei, true);
    // Padded to four digits so that two always stand before the printed decimal mark: a stored
    // 1000 reads 10.00.
    b.rowDigits(columns, QStringLiteral("tanka"), 275, rowY[Price], 18, 4, [](C c) { return padZero4(c.column->Tanka); });
    amount("seikyu", rowY[Claim], 6, &THknRepKohiBetuSyukei::Seikyu, true);
    // On a certificate this row carries the full cost of the service instead of the user's charge,
    // and the total at the right switches in the same way.
    b.rowDigits(columns, QStringLiteral("riyosyaFutan"), 275, rowY[Charge], 18, 6,
                [](C c) { return c.certificate ? columnCost(*c.column) : c.column->RiyosyaFutan; });
    amount("kohiSeikyu", rowY[KohiClaim], 6, &THknRepKohiBetuSyukei::KohiSeikyu, true);
    amount("kohiFutan", rowY[KohiCharge], 6, &THknRepKohiBetuSyukei::KohiFutan, true);
    // The decimal mark of the unit price between its second and third box.
    for (int k = 0; k < 4; ++k)
        b.caption(275 - 18 * 2 + 115 * k + 10, rowY[Price] + 4, 6, 12, QStringLiteral("."), 8);
    // The shaded rows are exactly those whose column amounts are passed as claimOnly above. The
    // two lists belong together when a row changes.
    for (const int row : {Plan, KohiUnits, Claim, KohiClaim, KohiCharge})
        b.shade(176, rowY[row] + rowTop, 462, p.step);

    const auto total = [&](const char* name, qreal y, int boxes, QString THknRepKohiBetu::*member) {
        b.digits(QString::fromLatin1(name), 736, y, 18, boxes, [member](C c) { return c.payer->*member; }, {},
                 LabelAt::None, true);
    };
    b.caption(644, rowY[Benefit] - 2, 40, 16, QStringLiteral("給付率 ") + p.rateRow, 6);
    b.caption(644, rowY[KohiUnits] - 2, 40, 16, QStringLiteral("公費"), 6);
    // Copied out of the places because the source outlives them. It may hold no function, so it is
    // tested before it is called.
    const Condition rateLeftEmpty = p.rateLeftEmpty;
    b.digits(QStringLiteral("hokenRitu"), 736, rowY[Benefit], 18, 3, [rateLeftEmpty](C c) {
        return rateLeftEmpty && rateLeftEmpty(c) ? QString() : c.payer->HokenRituText;
    }, {}, LabelAt::None, true);
    total("kohiRitu", rowY[KohiUnits], 3, &THknRepKohiBetu::KohiRitu);
    total("hokenSeikyu", rowY[Claim], 6, &THknRepKohiBetu::HokenSeikyu);
    b.digits(QStringLiteral("hokenFutan"), 736, rowY[Charge], 18, 6,
             [](C c) { return c.certificate ? certificateSum(c) : c.payer->HokenFutan; }, {}, LabelAt::None);
    total("kohiSeikyuTotal", rowY[KohiClaim], 6, &THknRepKohiBetu::KohiSeikyu);
    total("kohiFutanTotal", rowY[KohiCharge], 6, &THknRepKohiBetu::KohiFutan);
    // One shade covers the two rate rows, which works because Benefit and KohiUnits are neighbours
    // in the row order.
    b.shade(640, rowY[Benefit] + rowTop, 112, 2 * p.step);
    // Comes last, as it reaches only the runs that exist when it is called.
    compactBoxes(b.layout(), firstRun, boxHeight);
}

// The rows share the height evenly. Each type is the suffix of its row's field names, so a type
// listed twice would give two sets of fields the same names.
void addFixedReductions(FormBuilder& b, qreal top, qreal bottom, const std::vector<FixedReductionRow>& rows)
{
    reductionFrame(b, top, bottom);
    const std::size_t firstRun = b.layout().digitRuns.size();
    const qreal first = top + 20;
    // With 100 units from top to bottom and four rows, 78 units remain and the step is 19.5; the
    // boxes then stop at 19. Six rows give a step of 13 and boxes of 13.
    const qreal step = (bottom - first - 2) / static_cast<qreal>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const qreal y = first + step * static_cast<qreal>(i) + (step - 13.3) / 2;
        const QString type = rows[i].type;
        b.caption(180, y - 1, 130, step, rows[i].caption, 6, Qt::AlignRight | Qt::AlignVCenter);
        reductionAmounts(b, nullptr, type, y, [type](C c) {
            // Null leaves the amounts and the remark empty, while the row's caption stays on the
            // form.
            return reductionPrints(c) ? reductionOf(*c.statement, type) : nullptr;
        });
        b.shade(300, y - 2, 452, step);
    }
    compactBoxes(b.layout(), firstRun, std::min<qreal>(step, 19));
}

// Unlike the fixed rows, one row of fields is defined and the block repeats it `step` apart, so
// the type and its name come from the data.
void addListedReductions(FormBuilder& b, qreal top, qreal bottom, int rows)
{
    reductionFrame(b, top, bottom);
    const std::size_t firstRun = b.layout().digitRuns.size();
    const qreal first = top + 20;
    const qreal step = (bottom - first - 2) / rows;
    const qreal y = first + (step - 13.3) / 2;
    RowBlock& block = b.rows(RowItems::Reductions, rows, 0, step);
    Field& code = b.rowFit(block, QStringLiteral("reductionType"), 184, y, 20, [](C c) { return c.reduction->ServiceSyurui; });
    code.kind = FieldKind::Fit9;
    Field& name = b.rowFit(block, QStringLiteral("reductionTypeName"), 212, y, 60,
                           [](C c) { return c.reduction->ServiceSyuruiName; });
    name.kind = FieldKind::Fit9;
    // No suffix is needed, because the block's repeated rows share one set of fields.
    reductionAmounts(b, &block, QString(), y, [](C c) { return c.reduction; });
    b.shade(300, first, 452, step * rows);
    compactBoxes(b.layout(), firstRun, std::min<qreal>(step, 19));
}

bool reductionRemarkIsShort(const QString& remark)
{
    // Blanks at either end do not count. Seventeen ASCII characters are short and eighteen are
    // not; the limit is in bytes, so wider characters reach it sooner.
    return rtl::byteLength(remark.trimmed()) < 18;
}

// The last row block's field of that name, printed fitted from size 9.
void fitLastRowsFrom9(FormDefinition& d, const QString& name)
{
    // Works on whichever block was added last and needs at least one to exist, so call it before
    // another block is added. A name that matches nothing changes nothing.
    for (Field& field : d.rowBlocks.back().fields)
        if (field.name == name)
            field.kind = FieldKind::Fit9;
}

// Reuses the ordinary service lines with places of its own and adds the insurer's number as a
// further field. The section caption stands 34 units above `top`, so the caller has to leave that
// room.
void addExceptionLines(FormBuilder& b, qreal top, const QString& section)
{
    using C = const FieldContext&;
    LinePlaces lines;
    lines.items = RowItems::ExceptionLines;
    lines.top = top;
    lines.step = 17;
    lines.rows = 3;
    lines.nameX = 61;
    lines.nameWidth = 100;
    lines.codeX = 272;
    lines.tensuX = 337;
    lines.nissuX = 370;
    lines.serviceTensuX = 467;
    lines.kohiNissuX = 500;
    lines.kohiTensuX = 597;
    lines.tekiyoX = 688;
    lines.tekiyoWidth = 50;
    lines.unitBoxes = 6;
    b.caption(200, top - 34, 300, 12, section + QStringLiteral("（住所地特例対象者）"), 7);
    addServiceLines(b, lines);
    // The block just made by addServiceLines, so no other row block may be added in between. The
    // insurer field joins it and repeats with its lines.
    RowBlock& block = b.definition().rowBlocks.back();
    b.caption(612, top - 18, 66, 12, QStringLiteral("施設所在保険者番号"), 6);
    Field& insurer = b.rowFit(block, QStringLiteral("sisetuHokensyaNo"), 612, top, 52,
                              [](C c) { return c.line->HokensyaNo; });
    insurer.kind = FieldKind::Fit9;
    fitLastRowsFrom9(b.definition(), QStringLiteral("tekiyo"));
}

// Changes the boxes alone and leaves the digits where they are. The top is set relative to them so
// that the box stays centred: a height of 16 gives -1.35. Nothing happens when no run was added
// since `from`.
void compactBoxes(FormLayout& layout, std::size_t from, qreal height)
{
    for (std::size_t i = from; i < layout.digitRuns.size(); ++i) {
        DigitRun& run = layout.digitRuns[i];
        run.boxHeight = height;
        run.boxTop = -(height - 13.3) / 2;
    }
}

} // namespace statementforms
