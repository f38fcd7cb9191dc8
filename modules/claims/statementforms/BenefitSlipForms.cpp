// 様式第十一, the benefit-management slip, of April 2006 (RKR00452) and of April 2015 with
// the comprehensive programme (RKR00552): the care-plan office's slip of one recipient and
// month, every service office of the plan a line, twenty lines to a page.

#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/SlipBlocks.h"
#include "modules/claims/statementforms/StatementBlocks.h"

#include "calc/FeeRevisionDates.h"
#include "framework/core/ZXRoutine.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/zxcommon/ZXcommon.h"

namespace statementforms {

namespace {

using C = const FieldContext&;

// Builds the layouts of the benefit-management slip's two revisions and hands each out as a
// definition made once. makeSlip sets the paging limits and runs the header and then the line
// table through one FormBuilder, which gathers captions, fields and marks. The lambdas passed to
// it run later, with a context that holds the slip, its current line and the service month. The
// revision is therefore settled while building, and whatever depends on the month or the data
// while filling.
constexpr int linesPerPage = 20;
// The table hangs on this height and the step below: the twentieth line stands at 486 + 19 * 25 =
// 961 and the total at 486 + 500 + 2 = 988.
constexpr qreal rowTop = 486;
constexpr qreal rowStep = 25;

enum class SlipRevision { From2006, From2015 };

void addSlipHeader(FormBuilder& b, SlipRevision revision)
{
    b.frame(38, 38, 718, 1045, 1.2);
    b.headings(QStringLiteral("十一"), QStringLiteral("11"), QStringLiteral("8222"));
    // A caption carries one tag, so the same figure is laid twice in the same place, once under 15
    // and once under 25.
    for (const int tag : {15, 25})
        b.caption(740, 62, 14, 18, QStringLiteral("３"), 12).tag = tag;
    b.caption(640, 62, 90, 18, QStringLiteral("2.修正 3.取消"), 8).tag = 25;
    addSlipCorrection(b);

    addSlipTitle(b);

    // The plan's maker.
    b.frame(44, 86, 708, 24, 1);
    b.caption(48, 90, 50, 16, QStringLiteral("作成区分"), 7);
    const QString third = revision == SlipRevision::From2015 ? QStringLiteral("３．介護予防支援事業者・地域包括支援センター作成")
                                                             : QStringLiteral("３．介護予防支援事業者作成");
    addChoiceRow(b, QStringLiteral("maker"), 110, 91, 150,
                 {QStringLiteral("１．居宅介護支援事業者作成"), QStringLiteral("２．被保険者自己作成"), third},
                 [](C c) { return slipHeader(c).KeikakuSakuseiKbn; });

    b.frame(44, 116, 400, 290, 1);
    addSlipInsuredPerson(b);

    // The care level.
    const bool from2015 = revision == SlipRevision::From2015;
    b.caption(56, 314, 60, 30, from2015 ? QStringLiteral("要支援・要介護状態区分等") : QStringLiteral("要支援・要介護状態区分"), 6);
    const auto level = [](C c) { return slipHeader(c).YokaigoKbn; };
    struct Choice {
        QString text;
        int code;
        qreal x;
        qreal y;
    };
    // Gathered first and drawn in one loop, because the last choice exists in one revision only.
    std::vector<Choice> choices;
    if (!from2015) {
        // From April 2009 the transitional level prints empty and is never circled.
        b.field(plainText(QStringLiteral("careTransitional"), 120, 316, [](C c) {
            return fChkSinTeikyo200904(c.serviceYM) ? QString() : QStringLiteral("経過的要介護・");
        }));
        // The word is a field and not a caption, so its circle gets a rectangle of its own. The
        // month test is repeated here, or a circle could be drawn round an empty space.
        b.markSpot(QStringLiteral("care2"), QRectF(117, 314, 62, 16), [level](C c) {
            return level(c) == 2 && !fChkSinTeikyo200904(c.serviceYM);
        });
    }
    // The codes do not follow the printed figures: support levels 1 and 2 are codes 8 and 9, care
    // levels 1 to 5 are codes 3 to 7. A level of 5 therefore circles "３". Code 0 marks a heading.
    choices.push_back({QStringLiteral("要支援"), 0, 120, 334});
    choices.push_back({QStringLiteral("1"), 8, 170, 334});
    choices.push_back({QStringLiteral("2"), 9, 190, 334});
    choices.push_back({QStringLiteral("要介護１"), 3, 190, 316});
    choices.push_back({QStringLiteral("２"), 4, 240, 316});
    choices.push_back({QStringLiteral("３"), 5, 262, 316});
    choices.push_back({QStringLiteral("４"), 6, 284, 316});
    choices.push_back({QStringLiteral("５"), 7, 306, 316});
    if (from2015)
        choices.push_back({QStringLiteral("事業対象者"), 10, 220, 334});
    for (const Choice& choice : choices) {
        // Copied out because the condition below outlives the vector and has to hold the number
        // itself.
        const int code = choice.code;
        // The heading becomes a plain caption without a mark, so a level of 0 circles nothing.
        if (code == 0) {
            b.caption(choice.x, choice.y, 50, 16, choice.text, 8);
            continue;
        }
        b.markItem(QStringLiteral("care%1").arg(code), choice.x, choice.y, choice.text,
                   [level, code](C c) { return level(c) == code; }, 8);
    }

    b.fit(QStringLiteral("sikyuGendo"), 140, 356, 120, [](C c) {
        bool number = false;
        // Text that does not parse as a whole number, blank text included, prints as an amount of
        // zero and does not leave the space empty.
        const qint64 amount = slipHeader(c).SikyuGendo.trimmed().toLongLong(&number);
        return ZXR().SIntToMoneyText(number ? amount : 0);
    }, QStringLiteral("支給限度基準額"));
    b.caption(300, 356, 60, 16, QStringLiteral("単位／月"), 7);
    b.caption(56, 384, 60, 16, QStringLiteral("限度額適用期間"), 6);
    const auto start = [](C c) { return slipHeader(c).GendoStart; };
    if (from2015) {
        // From May 2019 the era of the period's start is chosen by circles.
        const auto circled = [](C c) { return fChkSinTeikyo201905(c.serviceYM); };
        // The condition is the reverse of the one for the two printed choices, so in a given month
        // the era appears in one of the two ways.
        slipEraFields(b, QStringLiteral("gendoStart"), 120, 384, start, false, [circled](C c) { return !circled(c); });
        b.field(plainText(QStringLiteral("gendoStartHeisei"), 120, 376, [circled](C c) {
            return circled(c) ? QStringLiteral("1.平成") : QString();
        }));
        b.field(plainText(QStringLiteral("gendoStartReiwa"), 120, 390, [circled](C c) {
            return circled(c) ? QStringLiteral("2.令和") : QString();
        }));
        // Makes the condition for one circle from the first character of the era, 平 (0x5e73) or 令
        // (0x4ee4). Everything is captured by value because the condition runs after this function
        // has returned. An era that begins with neither character leaves both uncircled.
        const auto eraBegins = [start, circled](QChar first) {
            return [start, circled, first](C c) { return circled(c) && eraOf(start(c)).era.startsWith(first); };
        };
        b.markSpot(QStringLiteral("gendoStartEra1"), QRectF(117, 374, 40, 14), eraBegins(QChar(0x5e73)));
        b.markSpot(QStringLiteral("gendoStartEra2"), QRectF(117, 388, 40, 14), eraBegins(QChar(0x4ee4)));
    } else {
        slipEraFields(b, QStringLiteral("gendoStart"), 120, 384, start, false);
    }
    b.caption(270, 384, 30, 16, QStringLiteral("から"), 7);
    // The end of the period gets no era circles in either revision, unlike its start.
    slipEraFields(b, QStringLiteral("gendoEnd"), 300, 384, [](C c) { return slipHeader(c).GendoEnd; }, false);
    b.caption(420, 384, 20, 16, QStringLiteral("まで"), 7);

    // The care-plan office.
    b.frame(450, 116, 302, 290, 1);
    b.digits(QStringLiteral("senmoninNo"), 730, 134, 20, 8, [](C c) { return fromTheLeft(slipHeader(c).SienSenmoninNo, 8); },
             QStringLiteral("担当介護支援専門員番号"), LabelAt::Above);
    b.frame(454, 162, 294, 70, 0.6);
    b.caption(458, 164, 200, 12, QStringLiteral("委託先の支援事業所番号"), 6);
    b.digits(QStringLiteral("itakuJigyosyoNo"), 730, 180, 20, 10, [](C c) {
        // The number is printed only when the slip is marked as entrusted; a number still held in
        // the slip without that mark stays off the form. The care manager's number below follows
        // the same rule.
        return slipHeader(c).Itaku ? fromTheLeft(slipHeader(c).ItakuJigyosyoNo, 10) : QString();
    }, {}, LabelAt::None);
    b.digits(QStringLiteral("itakuSenmoninNo"), 730, 210, 20, 8, [](C c) {
        return slipHeader(c).Itaku ? fromTheLeft(slipHeader(c).ItakuSenmoninNo, 8) : QString();
    }, QStringLiteral("介護支援専門員番号"));
    b.digits(QStringLiteral("sienJigyosyoNo"), 730, 256, 20, 10, [from2015](C c) {
        const QString number = c.slipOffice ? c.slipOffice->number.trimmed() : QString();
        if (from2015)
            return fromTheLeft(number, 10);
        // The 2006 form treats the number as a value and pads it with zeros, so "457" becomes
        // "0000000457", and text that is no number leaves the boxes empty. The 2015 form above
        // passes the text on without this test.
        bool isNumber = false;
        const qint64 value = number.toLongLong(&isNumber);
        return isNumber ? zxcommon::fZeroPadding(value, 10) : QString();
    }, QStringLiteral("支援事業所番号"), LabelAt::Above);
    b.caption(458, 282, 200, 12, QStringLiteral("支援事業者の事業所名"), 6);
    // Three fields share one name, and each splits the whole office name again and takes its own
    // piece. At 26 bytes a line, 13 full-width characters fit; a name of 61 single-byte characters
    // gives 26, 26 and 9. Pieces after the third are not printed.
    for (int line = 0; line < 3; ++line)
        b.field(plainText(QStringLiteral("sienJigyosyoName"), 462, 296 + 16 * line, [line](C c) {
            const QStringList lines = splitIntoByteLines(slipHeader(c).JigyosyoName, 26);
            return line < lines.size() ? lines[line] : QString();
        }));
    b.caption(458, 346, 200, 12, QStringLiteral("事業所所在地及び連絡先"), 6);
    Field address;
    address.name = QStringLiteral("sienAddress");
    address.kind = FieldKind::Fit;
    address.x = 462;
    address.y = 366;
    address.width6 = 230;
    address.source = [](C c) {
        const QString place = c.slipOffice ? c.slipOffice->address.trimmed() : QString();
        // The brackets are printed whether or not there is an address or a telephone number
        // between them.
        return place + QStringLiteral(" (") + slipHeader(c).Telephone + QStringLiteral(")");
    };
    b.field(std::move(address));
}

void addSlipLines(FormBuilder& b, SlipRevision revision)
{
    const bool from2015 = revision == SlipRevision::From2015;
    const qreal headTop = rowTop - 66;
    // The frame runs from 420 to 978, which is 66 of heading plus twenty steps less 8, so the
    // total at 988 stands below it.
    b.frame(44, headTop, 708, rowTop - headTop + rowStep * linesPerPage - 8, 1);
    b.caption(48, headTop + 2, 300, 14,
              from2015 ? QStringLiteral("居宅サービス・介護予防サービス・総合事業") : QStringLiteral("居宅サービス・介護予防サービス"),
              8);
    b.caption(50, headTop + 24, 110, 12, QStringLiteral("サービス事業者の事業所名"), 6);
    b.caption(200, headTop + 18, 120, 12, QStringLiteral("事業所番号"), 6);
    b.caption(200, headTop + 30, 120, 12, QStringLiteral("（県番号-事業所番号）"), 6);
    b.caption(336, headTop + 14, 170, 12, QStringLiteral("指定／基準該当／"), 6);
    b.caption(336, headTop + 26, 170, 12, QStringLiteral("地域密着型"), 6);
    b.caption(336, headTop + 38, 170, 12, from2015 ? QStringLiteral("総合事業識別") : QStringLiteral("サービス識別"), 6);
    b.caption(514, headTop + 24, 100, 12, QStringLiteral("種類名"), 6);
    b.caption(622, headTop + 24, 40, 12, QStringLiteral("種類コード"), 6);
    b.caption(664, headTop + 24, 88, 12, QStringLiteral("給付計画単位数"), 6);
    // Each rule lies 6 above its line's text; the first, at 480, divides the headings from the
    // lines.
    for (int k = 0; k < linesPerPage; ++k)
        b.rule(44, rowTop - 6 + rowStep * k, 752, rowTop - 6 + rowStep * k, 0.4);

    // Fields are placed for the first line only, and the block repeats them 25 lower for each
    // further one. Captions and rules are not part of it, which is why the rules above have their
    // own loop.
    RowBlock& rows = b.rows(RowItems::SlipLines, linesPerPage, 0, rowStep);
    const auto name = [](C c) { return officeNameLines(c.slipLine->JigyosyoName); };
    // The two halves of the name sit 4 above and 7 below the line's usual height, so both fit into
    // one step of 25.
    Field first = plainText(QStringLiteral("lineOfficeName"), 50, rowTop - 4, [name](C c) { return name(c).first; });
    Field second = plainText(QStringLiteral("lineOfficeName"), 50, rowTop + 7, [name](C c) { return name(c).second; });
    rows.fields.push_back(std::move(first));
    rows.fields.push_back(std::move(second));
    b.rowDigits(rows, QStringLiteral("lineOfficeNo"), 319, rowTop, 16, 10,
                [](C c) { return fromTheLeft(c.slipLine->JigyosyoNo, 10); });
    // One mark a line by the office's kind (its column index of 事業所区分コード).
    const auto kind = [](C c) { return c.slipLine->JigyosyoKbnIndex; };
    // Index 5 changes sides with the revision: on the 2006 form it counts as community-based, on
    // the 2015 form it belongs to the comprehensive programme.
    const auto community = [kind, from2015](C c) {
        const int index = kind(c);
        return index >= 2 && index <= 4 ? true : index == 5 && !from2015;
    };
    const auto programme = [kind, from2015](C c) { return from2015 && kind(c) == 5; };
    // This mark takes whatever the other three leave, index 0 and unexpected values included, so
    // every line gets exactly one mark. A new kind needs excluding here as well as a mark of its
    // own.
    b.rowMark(rows, QStringLiteral("lineSitei"), 338, rowTop, QStringLiteral("指定"),
              [kind, community, programme](C c) { return kind(c) != 1 && !community(c) && !programme(c); });
    b.rowMark(rows, QStringLiteral("lineKijun"), 370, rowTop, QStringLiteral("基準該当"),
              [kind](C c) { return kind(c) == 1; });
    b.rowMark(rows, QStringLiteral("lineChiiki"), 420, rowTop, QStringLiteral("地域密着型"), community);
    if (from2015)
        b.rowMark(rows, QStringLiteral("lineSogo"), 474, rowTop, QStringLiteral("総合事業"), programme);
    b.rowFit(rows, QStringLiteral("lineKindName"), 514, rowTop, 82, [](C c) { return c.slipLine->ServiceSyuruiName; });
    b.rowDigits(rows, QStringLiteral("lineKind"), 649, rowTop, 16, 2,
                [](C c) { return fromTheLeft(c.slipLine->ServiceSyurui, 2); });
    b.rowDigits(rows, QStringLiteral("lineUnits"), 733, rowTop, 16, 5,
                [](C c) { return plannedUnits(c.slipLine->KeikakuTensu); });

    // The total: on the last page only.
    const qreal totalY = rowTop + rowStep * linesPerPage + 2;
    b.caption(600, totalY - 2, 40, 16, QStringLiteral("合計"), 9);
    b.digits(QStringLiteral("total"), 733, totalY, 16, 5, [](C c) {
        // Earlier pages leave the boxes empty: with 45 lines there are three pages, and the third
        // shows the total. The figure is the slip's own and is not summed from the lines on the
        // page.
        return c.pageNumber == c.pageCount ? plannedUnits(c.slip->Rep.Gokei) : QString();
    }, {}, LabelAt::None);
}

FormDefinition makeSlip(const QString& unit, SlipRevision revision)
{
    FormDefinition d;
    d.unit = unit;
    d.reportTitle = QStringLiteral("給付管理票");
    d.yosikiCD = 12;
    // The page limit and the row count of the block come from the same constant; if they differed,
    // a page would be given more or fewer lines than it has rows for.
    d.limits = {linesPerPage, 0, 0};
    d.slipLinesByAgency = true;
    FormBuilder b(d);
    addSlipHeader(b, revision);
    addSlipLines(b, revision);
    return d;
}

} // namespace

// Splits at line breaks first and then by width in bytes, a full-width character taking two: at
// width 4, "あいう" gives "あい" and "う". An empty paragraph adds no line, so blank lines disappear and
// empty text gives an empty list.
QStringList splitIntoByteLines(const QString& text, int width)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString rest = paragraph;
        while (!rest.isEmpty()) {
            QString line = rtl::leftBytes(rest, width);
            // Without this step an empty piece would leave the rest unshortened and the loop would
            // not end.
            if (line.isEmpty())
                line = rest.left(1);  // a character wider than the line still takes one
            lines << line;
            rest = rest.mid(line.size());
        }
    }
    return lines;
}

const FormDefinition& formRKR00452()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const FormDefinition form = makeSlip(QStringLiteral("RKR00452"), SlipRevision::From2006);
    return form;
}

const FormDefinition& formRKR00552()
{
    static const FormDefinition form = makeSlip(QStringLiteral("RKR00552"), SlipRevision::From2015);
    return form;
}

} // namespace statementforms
