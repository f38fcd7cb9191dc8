// The benefit-management slips by service type of the first period: 訪問通所サービス給付管理票
// (RKR00350) and 短期入所サービス給付管理票 (RKR00351), and the one slip 給付管理票 (RKR00352)
// of the months before April 2006. Seventeen lines a page; the slip always ends on a page with
// room to spare, the totals in the footer of its last page.

#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/SlipBlocks.h"

#include "framework/core/ZXRoutine.h"
#include "platform/rtl/ShiftJis.h"

#include <algorithm>

namespace statementforms {

namespace {

using C = const FieldContext&;

// Sets the row block, the ruled lines, the table height and the page limit in makeSlip together,
// so they cannot drift apart.
constexpr int linesPerPage = 17;
// The rows run from 520 to 520 + 25 * 17 = 945, where the footer starts. The footer box ends at
// 1027, inside the sheet frame that ends at 1083; a larger step or more lines must still fit
// there.
constexpr qreal rowTop = 520;
constexpr qreal rowStep = 25;

// Everything that differs between the three slips, so that addHeader and addLines can draw them
// all. The texts are UTF-8 and pass through u8 before use. slipTitle is tested by its first
// character, so it has to point to a string and may not be null.
struct SlipKind {
    const char* unit;
    int yosikiCD;
    const char* kanjiNumber;  // the form number on the sheet
    const char* arabicNumber;
    const char* slipTitle;    // the slip's own title line; none on the one slip
    const char* section;      // the heading over the lines
    const char* limitCaption;
    const char* limitUnit;
    const char* periodCaption;
    const char* variantNumber;  // printed before the title line in the boxed headings
    bool shortStay;             // days in two boxes instead of units in five
};

// The values are matched to the fields by position. Most are plain texts, so two swapped captions
// would still compile and print in each other's place.
constexpr SlipKind visitSlip{"RKR00350", 10, "十一", "11", "訪問通所サービス給付管理票", "訪問通所サービス",
                             "訪問通所支給限度基準額", "単位／月", "限度額適用期間", "１", false};
constexpr SlipKind shortStaySlip{"RKR00351", 11, "十二", "12", "短期入所サービス給付管理票", "短期入所サービス",
                                 "短期入所支給限度基準額", "日／期間", "限度額管理期間", "２", true};
constexpr SlipKind homeCareSlip{"RKR00352", 12, "十一", "11", "", "居宅サービス", "居宅サービス支給限度基準額",
                                "単位／月", "限度額適用期間", "３", false};

// The table holds narrow strings with Japanese text; handing them on as Latin-1 would garble them.
QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// The planned days of a short-stay line in two boxes: one character in the right box, any
// other text its first two characters.
QString plannedDays(const QString& text)
{
    // An empty text stays empty, and a longer one is cut: "120" gives "12".
    return text.size() == 1 ? text : text.left(2);
}

// A short-stay total: one or two characters, else nothing.
QString dayTotal(const QString& text)
{
    // Unlike plannedDays this never cuts: "120" gives nothing, not a wrong "12".
    return text.size() == 1 || text.size() == 2 ? text : QString();
}

// Draws the part above the service lines. Captions and frames are fixed here, while the lambdas
// get the slip's data through the context they are called with, so one definition serves any slip.
void addHeader(FormBuilder& b, const SlipKind& kind)
{
    b.frame(38, 38, 718, 1045, 1.2);
    b.headings(u8(kind.kanjiNumber), u8(kind.arabicNumber), QStringLiteral("8221"));
    // The same text is placed twice on one spot, once under each tag, while the correction caption
    // after it carries tag 25 alone.
    for (const int tag : {15, 25})
        b.caption(230, 74, 14, 16, u8(kind.variantNumber), 10).tag = tag;
    b.caption(640, 62, 90, 18, QStringLiteral("2.修正 3.取消"), 8).tag = 25;
    if (!kind.shortStay)
        addSlipCorrection(b);
    addSlipTitle(b);
    if (*kind.slipTitle)
        b.caption(240, 74, 230, 16, u8(kind.slipTitle), 10, Qt::AlignCenter);

    // The insured person, the care level and the limit.
    b.frame(44, 116, 400, 290, 1);
    addSlipInsuredPerson(b);
    b.caption(56, 316, 60, 16, QStringLiteral("要介護状態区分"), 6);
    // order is the value YokaigoKbn is compared with, and it also ends the field name. It does not
    // equal the printed level: level "３" is marked for the value 5, in the field care5. A value
    // outside 2 to 7 marks nothing.
    const struct {
        const char* text;
        int order;
        qreal x;
    } levels[] = {{"要支援", 2, 120}, {"１", 3, 176}, {"２", 4, 200}, {"３", 5, 224}, {"４", 6, 248}, {"５", 7, 272}};
    for (const auto& level : levels) {
        // A copy for the lambda to keep by value, so the condition does not depend on the loop
        // variable after this function has returned.
        const int order = level.order;
        b.markItem(QStringLiteral("care%1").arg(order), level.x, 316, u8(level.text),
                   [order](C c) { return slipHeader(c).YokaigoKbn == order; }, 8);
    }
    b.caption(56, 344, 200, 12, u8(kind.limitCaption), 6);
    // The limit is held as text. Anything that does not parse as a whole number, such as an empty
    // text or one with a thousands separator, is formatted as 0.
    b.fit(QStringLiteral("sikyuGendo"), 140, 358, 120, [](C c) {
        bool number = false;
        const qint64 amount = slipHeader(c).SikyuGendo.trimmed().toLongLong(&number);
        return ZXR().SIntToMoneyText(number ? amount : 0);
    }, {}, LabelAt::None);
    b.caption(300, 358, 60, 16, u8(kind.limitUnit), 7);
    b.caption(56, 384, 60, 16, u8(kind.periodCaption), 6);
    slipEraFields(b, QStringLiteral("gendoStart"), 120, 384, [](C c) { return slipHeader(c).GendoStart; }, false);
    b.caption(270, 384, 30, 16, QStringLiteral("から"), 7);
    slipEraFields(b, QStringLiteral("gendoEnd"), 300, 384, [](C c) { return slipHeader(c).GendoEnd; }, false);
    b.caption(420, 384, 20, 16, QStringLiteral("まで"), 7);

    // The care-plan office: the plan is always the office's, its choice printed circled.
    b.frame(450, 116, 302, 290, 1);
    b.caption(458, 120, 60, 14, QStringLiteral("作成区分"), 7);
    b.caption(470, 136, 200, 14, QStringLiteral("１．居宅介護支援事業者作成"), 7);
    b.markSpot(QStringLiteral("makerOffice"), QRectF(467, 134, 16, 16), [](C) { return true; });
    b.caption(470, 152, 200, 14, QStringLiteral("２．自己作成"), 7);
    // The number here and the address further down come from slipOffice, which may be null and
    // then gives an empty text. The office name and the telephone come from the slip header
    // instead and do not depend on it.
    b.digits(QStringLiteral("sienJigyosyoNo"), 730, 190, 20, 10,
             [](C c) { return fromTheLeft(c.slipOffice ? c.slipOffice->number : QString(), 10); },
             QStringLiteral("居宅介護支援事業所番号"), LabelAt::Above);
    b.caption(458, 214, 200, 12, QStringLiteral("居宅介護支援事業者の事業所名"), 6);
    // Three fields of one name, each splitting the whole text again and taking its own line. A
    // short name leaves the later fields empty; whatever goes beyond the third line of 26 bytes is
    // not printed.
    for (int line = 0; line < 3; ++line)
        b.field(plainText(QStringLiteral("sienJigyosyoName"), 462, 228 + 14 * line, [line](C c) {
            const QStringList lines = splitIntoByteLines(slipHeader(c).JigyosyoName, 26);
            return line < lines.size() ? lines[line] : QString();
        }));
    b.caption(458, 274, 200, 12, QStringLiteral("居宅介護支援事業者の事業所所在地及び連絡先"), 6);
    for (int line = 0; line < 3; ++line)
        b.field(plainText(QStringLiteral("sienAddress"), 462, 290 + 14 * line, [line](C c) {
            const QStringList lines = splitIntoByteLines(c.slipOffice ? c.slipOffice->address : QString(), 24);
            return line < lines.size() ? lines[line] : QString();
        }));
    b.caption(458, 350, 40, 14, QStringLiteral("連絡先"), 6);
    Field contact;
    contact.name = QStringLiteral("sienTelephone");
    contact.kind = FieldKind::Fit;
    contact.x = 500;
    contact.y = 366;
    contact.width6 = 240;
    // Padding is counted in bytes, not characters, because the box is measured that way: a number
    // of 12 bytes gets 12 blanks before it. The lower bound of 0 keeps a text longer than 24 bytes
    // from asking for a negative count.
    contact.source = [](C c) {
        // Right-aligned in its box of 24 bytes.
        const QString& telephone = slipHeader(c).Telephone;
        return QString(std::max<qsizetype>(0, 24 - rtl::byteLength(telephone)), QLatin1Char(' ')) + telephone;
    };
    b.field(std::move(contact));

    // This box runs from 412 to 438, in the gap between the boxes above, which end at 406, and the
    // line table, which starts at 454.
    if (kind.shortStay) {
        b.frame(44, 412, 400, 26, 1);
        b.caption(48, 413, 150, 12, QStringLiteral("限度額管理期間における"), 6);
        b.caption(48, 424, 150, 12, QStringLiteral("前月までの給付計画日数"), 6);
        b.fit(QStringLiteral("zengetuNissu"), 240, 418, 60, [](C c) { return c.slipPriorDays; }, {}, LabelAt::None);
        b.caption(320, 418, 20, 14, QStringLiteral("日"), 7);
    }
}

// Draws the table of service lines and the totals under it. All heights derive from rowTop,
// rowStep and linesPerPage, so the headings, rows and footer move together.
void addLines(FormBuilder& b, const SlipKind& kind)
{
    // The heading takes the 66 above the first row, so the table starts at 454. Its frame is 66 +
    // 425 - 8 = 483 high and closes at 937, just above the footer box at 943.
    const qreal headTop = rowTop - 66;
    b.frame(44, headTop, 708, rowTop - headTop + rowStep * linesPerPage - 8, 1);
    b.caption(48, headTop + 2, 300, 14, u8(kind.section), 8);
    b.caption(50, headTop + 18, 110, 12, QStringLiteral("居宅サービス"), 6);
    b.caption(50, headTop + 30, 110, 12, QStringLiteral("事業者の事業所名"), 6);
    b.caption(200, headTop + 18, 120, 12, QStringLiteral("事業所番号"), 6);
    b.caption(200, headTop + 30, 120, 12, QStringLiteral("（県番号-事業所番号）"), 6);
    b.caption(340, headTop + 18, 80, 12, QStringLiteral("指定／基準該当"), 6);
    b.caption(340, headTop + 30, 80, 12, QStringLiteral("サービス識別"), 6);
    b.caption(424, headTop + 24, 120, 12, QStringLiteral("サービス種類名"), 6);
    b.caption(580, headTop + 18, 50, 12, QStringLiteral("サービス種類"), 6);
    b.caption(580, headTop + 30, 50, 12, QStringLiteral("コード"), 6);
    if (kind.shortStay) {
        b.caption(664, headTop + 18, 88, 12, QStringLiteral("給付計画"), 6);
        b.caption(664, headTop + 30, 88, 12, QStringLiteral("日数"), 6);
    } else {
        b.caption(664, headTop + 24, 88, 12, QStringLiteral("給付計画単位数"), 6);
    }
    // Each rule lies above its row, the first at 514 under the headings and the last at 914. The
    // last row has no rule below it; the table frame closes it.
    for (int k = 0; k < linesPerPage; ++k)
        b.rule(44, rowTop - 6 + rowStep * k, 752, rowTop - 6 + rowStep * k, 0.4);

    // Fields of this block are given at the place of the first line and repeat at rowStep for the
    // others. Their sources read c.slipLine without a null check, so they belong in the block and
    // not directly on the form.
    RowBlock& rows = b.rows(RowItems::SlipLines, linesPerPage, 0, rowStep);
    const auto name = [](C c) { return officeNameLines(c.slipLine->JigyosyoName); };
    rows.fields.push_back(plainText(QStringLiteral("lineOfficeName"), 50, rowTop - 4, [name](C c) { return name(c).first; }));
    rows.fields.push_back(plainText(QStringLiteral("lineOfficeName"), 50, rowTop + 7, [name](C c) { return name(c).second; }));
    b.rowDigits(rows, QStringLiteral("lineOfficeNo"), 319, rowTop, 16, 10,
                [](C c) { return fromTheLeft(c.slipLine->JigyosyoNo, 10); });
    // Only the designated and the standard-equivalent kinds are marked on these slips.
    b.rowMark(rows, QStringLiteral("lineSitei"), 344, rowTop, QStringLiteral("指定"),
              [](C c) { return c.slipLine->JigyosyoKbnIndex == 0; });
    b.rowMark(rows, QStringLiteral("lineKijun"), 376, rowTop, QStringLiteral("基準該当"),
              [](C c) { return c.slipLine->JigyosyoKbnIndex == 1; });
    // Up to two lines of 28 bytes are printed, in one field each. Both fields check the size of
    // the list before indexing, since an empty or short name gives fewer lines.
    const auto kindName = [](C c) { return splitIntoByteLines(c.slipLine->ServiceSyuruiName, 28); };
    rows.fields.push_back(plainText(QStringLiteral("lineKindName"), 424, rowTop - 4, [kindName](C c) {
        const QStringList lines = kindName(c);
        return lines.isEmpty() ? QString() : lines[0];
    }));
    rows.fields.push_back(plainText(QStringLiteral("lineKindName"), 424, rowTop + 7, [kindName](C c) {
        const QStringList lines = kindName(c);
        return lines.size() < 2 ? QString() : lines[1];
    }));
    b.rowDigits(rows, QStringLiteral("lineKind"), 608, rowTop, 16, 2,
                [](C c) { return fromTheLeft(c.slipLine->ServiceSyurui, 2); });
    // The number of boxes has to agree with the text function: plannedDays returns at most two
    // characters. The totals below make the same choice from shortStay.
    if (kind.shortStay)
        b.rowDigits(rows, QStringLiteral("lineUnits"), 733, rowTop, 16, 2,
                    [](C c) { return plannedDays(c.slipLine->KeikakuTensu); });
    else
        b.rowDigits(rows, QStringLiteral("lineUnits"), 733, rowTop, 16, 5,
                    [](C c) { return plannedUnits(c.slipLine->KeikakuTensu); });

    // The month's totals, in the footer of the last page only.
    const qreal footTop = rowTop + rowStep * linesPerPage;
    b.frame(44, footTop - 2, 708, 84, 1);
    b.caption(50, footTop + 28, 60, 16, QStringLiteral("当月合計"), 9);
    // Pointers to members let one loop draw all three totals; another total needs only a further
    // row here and room in the footer box.
    const struct {
        const char* field;
        const char* caption;
        QString THKyufuRep::*total;
    } totals[] = {{"siteiSyokei", "指定サービス分小計", &THKyufuRep::SiteiSyokei},
                  {"kijunSyokei", "基準該当サービス分小計", &THKyufuRep::KijunGaitoSyokei},
                  {"total", "合計", &THKyufuRep::Gokei}};
    // The three totals stand at 951, 977 and 1003, within the box that ends at 1027.
    qreal y = footTop + 6;
    for (const auto& t : totals) {
        // Captured by value like days, because the totals array is local and gone when the form is
        // filled.
        const auto total = t.total;
        b.caption(424, y - 2, 200, 16, u8(t.caption), 8);
        const bool days = kind.shortStay;
        // Only the digits depend on the page: the footer's frame and captions are part of every
        // page, and the boxes stay empty until pageNumber reaches pageCount.
        b.digits(u8(t.field), 733, y, 16, days ? 2 : 5, [total, days](C c) {
            if (c.pageNumber != c.pageCount)
                return QString();
            const QString& text = c.slip->Rep.*total;
            return days ? dayTotal(text) : plannedUnits(text);
        }, {}, LabelAt::None);
        y += 26;
    }
}

// Builds one complete form. The builder works on d itself, so the header and the lines must both
// be added before d is returned.
FormDefinition makeSlip(const SlipKind& kind)
{
    FormDefinition d;
    d.unit = u8(kind.unit);
    d.reportTitle = *kind.slipTitle ? u8(kind.slipTitle) : QStringLiteral("給付管理票");
    d.yosikiCD = kind.yosikiCD;
    // Must equal the capacity of the row block in addLines; otherwise the pages would be counted
    // for another number of lines than they show.
    d.limits = {linesPerPage, 0, 0};
    // Asks for the spare room the slip has to end with: 17 lines fill a page, so the last page
    // must be a further one.
    d.slipSpareLastPage = true;
    // 12 is the yosikiCD of homeCareSlip, so the flag is set for the visit and short-stay slips
    // and not for the one slip.
    d.slipOfficeFromCaller = kind.yosikiCD != 12;
    FormBuilder b(d);
    addHeader(b, kind);
    addLines(b, kind);
    return d;
}

} // namespace

// The form is built on the first call and kept until the program ends, so callers may hold on to
// the reference. The language makes this first construction happen once even when threads call
// together. The two functions below work the same way.
const FormDefinition& formRKR00350()
{
    static const FormDefinition form = makeSlip(visitSlip);
    return form;
}

// shortStay makes this form differ in more than its texts: it leaves out addSlipCorrection, adds
// the box for the days planned in earlier months, and shows days in two boxes in the lines and
// totals.
const FormDefinition& formRKR00351()
{
    static const FormDefinition form = makeSlip(shortStaySlip);
    return form;
}

// Shares the units layout of the visit slip; apart from its texts and numbers it differs in where
// the office comes from, through slipOfficeFromCaller.
const FormDefinition& formRKR00352()
{
    static const FormDefinition form = makeSlip(homeCareSlip);
    return form;
}

} // namespace statementforms
