/*
 * Turns drawing calls into the data of a FormDefinition: boxes, rules and captions go into its
 * layout, while values, row blocks and mark conditions go into the definition itself. Calls such
 * as digits and fit write both sides from the same coordinates, so a box and the value printed in
 * it move together. A mark's place and its condition are joined later by the spot name they share.
 * The builder works on the caller's definition by reference, and the references it hands out point
 * into growing vectors, so each has to be used before another element is added to the same vector.
 */
#include "modules/claims/statementforms/FormDefinition.h"

#include "modules/claims/statementforms/DesignPage.h"
#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/StatementCanvas.h"
#include "platform/report/TextMetrics.h"

#include <algorithm>

namespace statementforms {

namespace {

constexpr qreal textHeight = 16;  // a size-10 text line in design units, with some air
constexpr qreal formRight = 752;  // the right edge of the forms' ruled area

// A fitted text's box: as wide as the text may be, but never beyond the ruled area.
QRectF fitBox(qreal x, qreal top, qreal width, qreal height)
{
    // At x = 700 a width of 100 is cut to 52. A start beyond formRight would give a negative
    // width, so x has to lie inside the ruled area.
    return {x, top, std::min(width, formRight - x), height};
}

// Runs the source and takes its whole text apart to return one part; the era, year, month and day
// fields of a date therefore each call the source separately.
QString eraPart(const Source& source, const FieldContext& context, QString EraDateParts::*part)
{
    return eraDateParts(source(context)).*part;
}

// A value of the form drawn at (x, y) from its source: digits in boxes `pitch` apart, or a
// text fitted to `width6`.
Field valueField(const QString& name, FieldKind kind, qreal x, qreal y, Source source, bool claimOnly)
{
    // pitch and width6 keep Field's defaults here; digitField and fitField then set the one that
    // belongs to their kind.
    Field field;
    field.name = name;
    field.kind = kind;
    field.x = x;
    field.y = y;
    field.claimOnly = claimOnly;
    field.source = std::move(source);
    return field;
}

Field digitField(const QString& name, qreal x, qreal y, qreal pitch, Source source, bool claimOnly)
{
    Field field = valueField(name, FieldKind::Digits, x, y, std::move(source), claimOnly);
    field.pitch = pitch;
    return field;
}

Field fitField(const QString& name, qreal x, qreal y, qreal width6, Source source, bool claimOnly)
{
    Field field = valueField(name, FieldKind::Fit, x, y, std::move(source), claimOnly);
    field.width6 = width6;
    return field;
}

} // namespace

// Counts each character as a full em, with 96/72 turning points into design units and 6 units to
// spare. "１．男" at 8 points gives 6 + 3 * 8 * 96 / 72 = 38. Narrow characters are counted as wide
// too, so the result is an estimate and not a measurement like textWidth.
qreal choiceWidth(const QString& text, qreal points)
{
    return 6 + text.size() * points * 96 / 72;
}

FormDefinition withFormCodeVariants(FormDefinition definition, const FormDefinition& (*choose)(int yosikiCD))
{
    // The explicit return type matters: without it the lambda would return a copy, and the
    // reference handed on would point to a temporary. The service month is ignored, and the
    // definition that `choose` returns has to outlive its use by the printer.
    definition.variant = [choose](int yosikiCD, int) -> const FormDefinition& { return choose(yosikiCD); };
    return definition;
}

// The definition is held by reference and must outlive the builder. m_measure is built from
// *m_metrics, so m_metrics has to stay declared before it in the class: members are initialised in
// declaration order, whatever the order of this list.
FormBuilder::FormBuilder(FormDefinition& definition)
    : m_definition(definition)
    , m_metrics(std::make_unique<report::TextMetrics>())
    , m_measure(std::make_unique<TextMeasure>(*m_metrics))
{
}

// Defined here because the header only forward-declares TextMetrics and TextMeasure; their
// unique_ptr members need the complete types to destroy them.
FormBuilder::~FormBuilder() = default;

qreal FormBuilder::textWidth(const QString& text, qreal points) const
{
    return mmToX(m_measure->width(points, text));
}

qreal FormBuilder::fitWidth(qreal width6) const
{
    // width6 counts sixths of the width of a 10-point "a": a width6 of 60 is the width of ten of
    // them.
    return textWidth(QStringLiteral("a"), 10) / 6 * width6;
}

void FormBuilder::rule(qreal x1, qreal y1, qreal x2, qreal y2, qreal width)
{
    layout().rules.push_back({QLineF(x1, y1, x2, y2), width});
}

void FormBuilder::frame(qreal left, qreal top, qreal width, qreal height, qreal penWidth)
{
    layout().frames.push_back({QRectF(left, top, width, height), penWidth});
}

// The reference points into the layout's caption vector, so set name, tag or certificate text on
// it before adding another caption, which may move the vector's storage.
Caption& FormBuilder::caption(qreal x, qreal y, qreal width, qreal height, const QString& text, qreal points,
                              Qt::Alignment alignment)
{
    Caption caption;
    caption.rect = QRectF(x, y, width, height);
    caption.text = text;
    caption.points = points;
    caption.alignment = alignment;
    layout().captions.push_back(std::move(caption));
    return layout().captions.back();
}

void FormBuilder::verticalCaption(qreal x, qreal y, qreal height, const QString& text, qreal points)
{
    // With the flag set, drawSheet puts each character on a line of its own, centred across the 14
    // units, and does not shrink the text to the height.
    caption(x, y, 14, height, text, points).vertical = true;
}

void FormBuilder::shade(qreal left, qreal top, qreal width, qreal height)
{
    // drawSheet paints these cells on a certificate only; cells that are grey on both kinds of
    // sheet belong in the layout's `grey` list.
    layout().shaded.emplace_back(left, top, width, height);
}

void FormBuilder::strike(qreal left, qreal top, qreal width, qreal height, bool rising)
{
    layout().strikes.push_back({QRectF(left, top, width, height), rising});
}

// Places the four heading variants over one another at the top of the sheet. They do not collide
// in print, because drawSheet picks the single tag that headingTag gives and leaves out tagged
// captions and frames on a certificate.
void FormBuilder::headings(const QString& kanjiNumber, const QString& arabicNumber, const QString& recordId,
                           Identifier boxedIdentifier)
{
    const QString kanji = QStringLiteral("様式第") + kanjiNumber;
    caption(38, 40, std::max<qreal>(90, choiceWidth(kanji, 9)), 14, kanji, 9).tag = 99;
    const qreal rightWidth = std::max<qreal>(96, choiceWidth(kanji, 11));
    // Subtracting the width from 756 pins the right edge there, so a longer number grows to the
    // left.
    caption(756 - rightWidth, 40, rightWidth, 16, kanji, 11, Qt::AlignRight | Qt::AlignVCenter).tag = 1;
    for (const int tag : {15, 25}) {
        const QString number = QStringLiteral("様式第") + (tag == 15 ? arabicNumber : kanjiNumber);
        const QString id =
            tag == 15 && boxedIdentifier == Identifier::Bracketed ? QStringLiteral("(%1)").arg(recordId) : recordId;
        // A long number ("様式第三（二）") widens its box.
        const qreal boxWidth = std::max<qreal>(94, choiceWidth(number, 12) + 4);
        // The caption is 4 units narrower than its frame and starts 2 units further right, which
        // leaves 2 units clear on both sides. "様式第三（二）" has seven characters: 6 + 7 * 16 = 118 at
        // 12 points, so the frame becomes 122 wide, while a four-character number stays at the
        // minimum of 94.
        caption(40, 40, boxWidth - 4, 18, number, 12, Qt::AlignCenter).tag = tag;
        caption(560, 62, 60, 18, id, 12).tag = tag;
        layout().frames.push_back({QRectF(38, 38, boxWidth, 22), 0.8, tag});
    }
}

void FormBuilder::headings(const QString& kanjiNumber, const QString& recordId)
{
    const QString number = QStringLiteral("様式第") + kanjiNumber;
    // 16 units is one character at 12 points, the largest size used below, so this one width also
    // holds the 9 and 11 point variants. Four characters need 70 and get the minimum of 90; seven
    // get 118.
    const qreal width = std::max<qreal>(90, number.size() * 16 + 6);
    caption(38, 40, width, 14, number, 9).tag = 99;
    caption(756 - width - 40, 40, width + 40, 16, number, 11, Qt::AlignRight | Qt::AlignVCenter).tag = 1;
    for (const int tag : {15, 25}) {
        caption(40, 40, width, 18, number, 12, Qt::AlignCenter).tag = tag;
        caption(560, 62, 60, 18, recordId, 12).tag = tag;
        layout().frames.push_back({QRectF(38, 38, width + 4, 22), 0.8, tag});
    }
}

Caption& FormBuilder::title(const QString& claimTitle, const QString& subtitle, qreal y)
{
    Caption& heading = caption(200, y, 394, 22, claimTitle, 14, Qt::AlignCenter);
    // Name and certificate text are set at once, since the captions added below may move the
    // vector and leave `heading` dangling.
    heading.name = QStringLiteral("title");
    heading.certificateText = QStringLiteral("　　　 サービス提供証明書");
    if (!subtitle.isEmpty())
        caption(150, y + 22, 494, 16, subtitle, 10, Qt::AlignCenter).name = QStringLiteral("subtitle");
    // The monitor and trial captions share one rectangle; drawSheet prints each according to its
    // own option, found by these names.
    Caption& monitor = caption(620, 40, 136, 20, QStringLiteral("モニタ印刷"), 14, Qt::AlignRight | Qt::AlignVCenter);
    monitor.name = QStringLiteral("monitor");
    Caption& trial = caption(620, 40, 136, 20, QStringLiteral("試算用"), 14, Qt::AlignRight | Qt::AlignVCenter);
    trial.name = QStringLiteral("trial");
    // The title is looked up again because `heading` may no longer be valid. The search cannot
    // fail, as the caption was added above, but on a layout with two titles it returns the first.
    const auto found = std::find_if(layout().captions.begin(), layout().captions.end(),
                                    [](const Caption& c) { return c.name == u"title"; });
    return *found;
}

void FormBuilder::claimantLetters(qreal x, qreal y, qreal height)
{
    static const QString claim[] = {QStringLiteral("請"), QStringLiteral("求"), QStringLiteral("事"),
                                    QStringLiteral("業"), QStringLiteral("者")};
    // The three letters take the middle cells of the five. An empty string still counts as a
    // certificate text that is set, so drawSheet skips the first and last cell instead of falling
    // back to the claim's letter.
    static const QString certificate[] = {QString(), QStringLiteral("事"), QStringLiteral("業"),
                                          QStringLiteral("者"), QString()};
    const qreal step = height / 5;
    for (int i = 0; i < 5; ++i) {
        Caption& letter = caption(x, y + step * i, 14, step, claim[i], 9, Qt::AlignCenter);
        letter.name = QStringLiteral("claimant%1").arg(i + 1);
        letter.certificateText = certificate[i];
    }
}

// A left label ends 4 units before the box and is right-aligned towards it. A label above gets at
// least 120 units, so over a narrow box it may reach past the box's right edge.
void FormBuilder::labelFor(const QString& label, LabelAt at, const QRectF& box)
{
    if (label.isEmpty() || at == LabelAt::None)
        return;
    if (at == LabelAt::Left)
        caption(box.left() - 76, box.top(), 72, box.height(), label, 6, Qt::AlignRight | Qt::AlignVCenter);
    else
        caption(box.left(), box.top() - 13, std::max<qreal>(box.width(), 120), 12, label, 7);
}

// Adds the value without a box; as with the other methods returning a Field, the reference holds
// until the next field is added to the same vector.
Field& FormBuilder::field(Field field)
{
    m_definition.fields.push_back(std::move(field));
    return m_definition.fields.back();
}

// x is the place of the last digit, and the boxes run leftwards from it, so adding boxes moves the
// left edge and not the value.
Field& FormBuilder::digits(const QString& name, qreal x, qreal y, qreal pitch, int boxes, Source source,
                           const QString& label, LabelAt at, bool claimOnly)
{
    DigitRun run{name, x, y, pitch, boxes};
    layout().digitRuns.push_back(run);
    // Box 0 is the rightmost one; joining it with the leftmost gives the whole run, which is what
    // the label has to stand beside. `boxes` must be at least 1.
    labelFor(label, at, run.box(boxes - 1).united(run.box(0)));
    m_definition.fields.push_back(digitField(name, x, y, pitch, std::move(source), claimOnly));
    return m_definition.fields.back();
}

Field& FormBuilder::fit(const QString& name, qreal x, qreal y, qreal width6, Source source, const QString& label,
                        LabelAt at, bool claimOnly)
{
    // The box starts 4 units left of the text and 3 above it, and is 8 units wider than the text
    // may be. If fitBox cuts it at the ruled edge, the field still keeps the width6 it was given.
    const QRectF box = fitBox(x - 4, y - 3, fitWidth(width6) + 8, textHeight + 4);
    frame(box.left(), box.top(), box.width(), box.height(), 0.5);
    labelFor(label, at, box);
    m_definition.fields.push_back(fitField(name, x, y, width6, std::move(source), claimOnly));
    return m_definition.fields.back();
}

// One box has to hold either the single line at y or the two lines at y1 and y2, so it spans them
// all; y1 is taken to be the upper line. With y = 108, y1 = 100 and y2 = 116 it runs from 97 and
// is 36 high. twoLineWidth6 and splitBytes keep their defaults unless the caller sets them on the
// returned field.
Field& FormBuilder::longText(const QString& name, qreal x, qreal y, qreal width6, int limitBytes, qreal y1,
                             qreal y2, Source source, const QString& label, LabelAt at)
{
    const qreal top = std::min(y, y1) - 3;
    const qreal bottom = std::max(y, y2) + textHeight;
    const QRectF box = fitBox(x - 4, top, fitWidth(width6) + 8, bottom - top + 1);
    frame(box.left(), box.top(), box.width(), box.height(), 0.5);
    labelFor(label, at, box);
    Field field = fitField(name, x, y, width6, std::move(source), false);
    field.kind = FieldKind::LongText;
    field.limitBytes = limitBytes;
    field.y1 = y1;
    field.y2 = y2;
    m_definition.fields.push_back(std::move(field));
    return m_definition.fields.back();
}

void FormBuilder::eraDate(const QString& name, qreal yearX, qreal monthX, qreal dayX, qreal y, qreal pitch,
                          Source eraText, const QString& label, bool claimOnly)
{
    eraDate(name, yearX, monthX, dayX, y, {pitch, pitch, pitch}, std::move(eraText), label, claimOnly);
}

void FormBuilder::eraDate(const QString& name, qreal yearX, qreal monthX, qreal dayX, qreal y,
                          const qreal (&pitches)[3], Source eraText, const QString& label, bool claimOnly)
{
    // Where the form sets the era as a caption of its own, it stands small before the year.
    eraName(name, {yearX - pitches[0] - 30, 0}, y, eraText, label, claimOnly);
    // eraName received a copy of the source, so it can be moved here; swapping the two calls would
    // hand eraName an emptied one.
    eraDigits(name, yearX, monthX, dayX, y, pitches, std::move(eraText), claimOnly);
}

void FormBuilder::eraDate(const QString& name, EraAt era, qreal yearX, qreal monthX, qreal dayX, qreal y, qreal pitch,
                          Source eraText, const QString& label)
{
    eraName(name, era, y, eraText, label, false);
    eraDigits(name, yearX, monthX, dayX, y, {pitch, pitch, pitch}, std::move(eraText), false);
}

void FormBuilder::eraName(const QString& name, EraAt at, qreal y, Source eraText, const QString& label, bool claimOnly)
{
    const Source era = std::move(eraText);
    // The date's label hangs on the era's box, so it stands left of the era and not directly
    // before the year.
    fit(name + QStringLiteral("Era"), at.x, y, at.width6, [era](const FieldContext& c) {
        return eraPart(era, c, &EraDateParts::era);
    }, label, LabelAt::Left, claimOnly);
    // Relies on fit adding exactly one frame and labelFor none; if fit drew another frame after
    // the box, this would remove the wrong one.
    layout().frames.pop_back();  // the era stands as a caption, without a box
}

void FormBuilder::eraDigits(const QString& name, qreal yearX, qreal monthX, qreal dayX, qreal y,
                            const qreal (&pitches)[3], Source eraText, bool claimOnly)
{
    const Source era = std::move(eraText);
    const struct {
        const char* suffix;
        qreal x;
        QString EraDateParts::*part;
        const char* unit;
        qreal pitch;
    } parts[] = {{"Year", yearX, &EraDateParts::year, "年", pitches[0]},
                 {"Month", monthX, &EraDateParts::month, "月", pitches[1]},
                 {"Day", dayX, &EraDateParts::day, "日", pitches[2]}};
    for (const auto& part : parts) {
        // A form that lacks one of the parts passes 0 for its x; the part then gets neither boxes,
        // value nor unit caption.
        if (part.x <= 0)
            continue;
        // The stored lambda outlives this loop and its table, so it captures copies of the member
        // pointer and the source.
        const auto member = part.part;
        digits(name + QLatin1String(part.suffix), part.x, y, part.pitch, 2,
               [era, member](const FieldContext& c) { return eraPart(era, c, member); }, {}, LabelAt::None, claimOnly);
        // The unit follows the last box with a small gap: at x = 200 and pitch 16 that box ends
        // near 211.3 and the caption starts at 214.
        caption(part.x + part.pitch / 2 + 6, y - 2, 14, 16, QString::fromUtf8(part.unit), 7);
    }
}

void FormBuilder::markItem(const QString& spot, qreal x, qreal y, const QString& text, Condition when, qreal points)
{
    caption(x, y, choiceWidth(text, points), 16, text, points);
    // The circle surrounds the start of the text, its leading number, and not the whole choice.
    // The spot name must match the rule's name on the next line, since the layout holds the place
    // and the definition the condition.
    layout().marks.push_back({spot, QRectF(x - 3, y - 1, 18, 18)});
    m_definition.marks.push_back({spot, std::move(when)});
}

void FormBuilder::markSpot(const QString& spot, const QRectF& rect, Condition when, bool box)
{
    layout().marks.push_back({spot, rect, box});
    m_definition.marks.push_back({spot, std::move(when)});
}

// Fill the returned block before calling rows again: a further block may move the vector and
// invalidate the reference.
RowBlock& FormBuilder::rows(RowItems items, int count, qreal dx, qreal dy)
{
    RowBlock block;
    block.items = items;
    block.rows = count;
    block.dx = dx;
    block.dy = dy;
    m_definition.rowBlocks.push_back(std::move(block));
    return m_definition.rowBlocks.back();
}

Field& FormBuilder::rowDigits(RowBlock& block, const QString& name, qreal x, qreal y, qreal pitch, int boxes,
                              Source source, bool claimOnly)
{
    // Rows that follow each other closely are the rows of a table: its columns are ruled
    // through; rows further apart (the recipients of a page) each get their boxes.
    if (block.dx == 0 && block.dy > 0 && block.dy <= 24) {
        // One run carrying the row count and step, which drawSheet draws as a single grid with
        // shared lines between the rows.
        layout().digitRuns.push_back({name, x, y, pitch, boxes, block.rows, block.dy});
    } else {
        for (int k = 0; k < block.rows; ++k)
            layout().digitRuns.push_back({name, x + block.dx * k, y + block.dy * k, pitch, boxes});
    }
    // The field is stored once, at the place of row 0; the block's dx and dy carry it to the other
    // rows, just as they moved the boxes above.
    block.fields.push_back(digitField(name, x, y, pitch, std::move(source), claimOnly));
    return block.fields.back();
}

void FormBuilder::rowMark(RowBlock& block, const QString& spot, qreal x, qreal y, const QString& text, Condition when)
{
    rowMark(block, spot, x, y, text, std::move(when), 18);
}

void FormBuilder::rowMark(RowBlock& block, const QString& spot, qreal x, qreal y, const QString& text, Condition when,
                          qreal circleWidth)
{
    // Each row gets its own place, named from 0: spot "a" in three rows gives "a#0", "a#1" and
    // "a#2". The block keeps a single condition under the bare name, to be asked for each row's
    // item.
    for (int k = 0; k < block.rows; ++k) {
        const qreal rx = x + block.dx * k;
        const qreal ry = y + block.dy * k;
        caption(rx, ry, choiceWidth(text, 7), 16, text, 7);
        layout().marks.push_back({QStringLiteral("%1#%2").arg(spot).arg(k), QRectF(rx - 3, ry - 1, circleWidth, 18)});
    }
    block.marks.emplace_back(spot, std::move(when));
}

Field& FormBuilder::rowFit(RowBlock& block, const QString& name, qreal x, qreal y, qreal width6, Source source,
                           bool claimOnly)
{
    // A boxRight of 0 means no right limit, and the extra argument selects the private overload
    // that does the work.
    return rowFit(block, name, x, y, width6, 0, std::move(source), claimOnly);
}

Field& FormBuilder::rowFit(RowBlock& block, const QString& name, qreal x, qreal y, qreal width6, qreal boxRight,
                           Source source)
{
    return rowFit(block, name, x, y, width6, boxRight, std::move(source), false);
}

Field& FormBuilder::rowFit(RowBlock& block, const QString& name, qreal x, qreal y, qreal width6, qreal boxRight,
                           Source source, bool claimOnly)
{
    qreal width = fitWidth(width6) + 6;
    // The box starts at x - 3, so this width makes it end at boxRight: with x = 103 and boxRight =
    // 180 it is at most 80 wide. The limit is given for row 0 and moves along with dx.
    if (boxRight > 0)
        width = std::min(width, boxRight - (x - 3));
    for (int k = 0; k < block.rows; ++k)
    {
        // fitBox is applied per row, so in a block that steps sideways a copy near the right edge
        // may come out narrower than the first.
        const QRectF box = fitBox(x - 3 + block.dx * k, y - 3 + block.dy * k, width, textHeight + 3);
        frame(box.left(), box.top(), box.width(), box.height(), 0.4);
    }
    block.fields.push_back(fitField(name, x, y, width6, std::move(source), claimOnly));
    return block.fields.back();
}

} // namespace statementforms
