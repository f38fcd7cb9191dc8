/*
 * Builds the one-page summary of an office's benefit slips for a month of submission. The case
 * counts come ready-made from a stored summary row, while the sheet counts are worked out here
 * from the slips' lines. loadSlipSummary runs the reads in a fixed order, since sorting the sheets
 * by prefecture needs the office number read first. makeLayout then describes the empty form, and
 * layOutSlipSummary draws it as the page background and writes the values over it. Both take their
 * row positions from rowTop, and the counts are stored in the order of countIndex, so a change to
 * blocks, groups or kinds has to reach all of these.
 */
#include "modules/claims/documents/SlipSummary.h"

#include "calc/FeeRevisionDates.h"
#include "modules/claims/engine/GuardedRead.h"
#include "modules/claims/statementforms/DesignPage.h"
#include "modules/claims/statementforms/FormLayout.h"
#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/StatementCanvas.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/db/Query.h"
#include "platform/report/TextMetrics.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/ui/Application.h"
#include "platform/zxcommon/ZXcommon.h"

namespace claimdocuments {

using statementforms::Caption;
using statementforms::FormLayout;

namespace {

const QString kCaption = QStringLiteral("給付管理票総括票");

// The order must match countIndex, because the column at position i fills cases[i]. For example
// 自訪修正件数 is own block, first group, corrected: 1 * 6 + 0 * 3 + 1 = 7, the eighth name here.
const char* const kCaseColumns[kSummaryCounts] = {
    "他訪新規件数", "他訪修正件数", "他訪取消件数", "他短新規件数", "他短修正件数", "他短取消件数",
    "自訪新規件数", "自訪修正件数", "自訪取消件数", "自短新規件数", "自短修正件数", "自短取消件数"};

// The place of a count: prefecture block (0 other, 1 own), slip group (0 visit and day or
// home services, 1 short stay) and creation kind (0 new, 1 corrected, 2 cancelling).
int countIndex(int block, int group, int kind) { return block * 6 + group * 3 + kind; }

bool readOffice(db::Query& query, int jigyosyoCD, int claimYM, SlipSummary& summary)
{
    return claims::guardedRead(kCaption, QStringLiteral("事業所情報"), query, [&] {
        query.close();
        // An office can have a row for several service months of one claim month; the ascending
        // order makes the row of the earliest month supply the number, name and telephone. Finding
        // no row is not an error: the fields stay empty, and ownPrefecture then puts the slips'
        // sheets into the other-prefecture block.
        query.setSql(QStringLiteral("select 事業所番号, 事業所名称, 連絡先 from RECEIPT.事業所情報"
                                    " where 請求年月 = :snen and 事業所ＣＤ = :jigyo order by サービス提供年月"));
        query.parameter(QStringLiteral("snen")).setInteger(claimYM);
        query.parameter(QStringLiteral("jigyo")).setInteger(jigyosyoCD);
        query.open();
        if (!query.eof()) {
            summary.officeNumber = query.field(QStringLiteral("事業所番号")).asText();
            summary.officeName = query.field(QStringLiteral("事業所名称")).asText();
            summary.telephone = query.field(QStringLiteral("連絡先")).asText();
        }
        query.close();
    });
}

bool readSummaryRow(db::Query& query, int jigyosyoCD, int claimYM, SlipSummary& summary)
{
    return claims::guardedRead(kCaption, QStringLiteral("給付管理票総括票"), query, [&] {
        query.close();
        query.setSql(QStringLiteral("select * from RECEIPT.給付管理票総括票"
                                    " where 提出年月 = :snen and 居宅介護支援事業所CD = :jigyo"));
        query.parameter(QStringLiteral("snen")).setInteger(claimYM);
        query.parameter(QStringLiteral("jigyo")).setInteger(jigyosyoCD);
        query.open();
        // Without a stored row the case counts keep the "0" set by loadSlipSummary, and the empty
        // creation code makes creationOption fall back to option 1.
        if (!query.eof()) {
            summary.sakuseiKbn = query.field(QStringLiteral("作成区分")).asText();
            summary.hokensyaNo = query.field(QStringLiteral("保険者番号")).asText();
            for (int i = 0; i < kSummaryCounts; ++i) {
                // The counts stay text and are printed as stored; only a blank one is replaced, so
                // that its cell shows 0 instead of nothing.
                const QString value = query.field(QString::fromUtf8(kCaseColumns[i])).asText().trimmed();
                summary.cases[static_cast<std::size_t>(i)] = value.isEmpty() ? QStringLiteral("0") : value;
            }
        }
        query.close();
    });
}

// The lines of each confirmed slip of the office's claim month, grouped by slip: its sheets
// added to the count of its prefecture, group and creation kind.
bool countSheets(db::Query& query, int jigyosyoCD, int claimYM, bool shortStay, SlipSummary& summary)
{
    // Called once for each slip group. The type codes of the two calls, 2 against 1 and 3, do not
    // overlap, so no slip line is counted in both. One result row stands for one slip of one
    // creation kind, with 行数 its number of lines; lines numbered 99 are left out of that number.
    return claims::guardedRead(kCaption, QStringLiteral("給付管理票情報"), query, [&] {
        query.close();
        // The statement rows are joined on the slip's office as well: a recipient with slip
        // rows at two offices would otherwise count every line twice.
        query.setSql(QStringLiteral(
            "select a.ＩＤ番号, a.保険者番号, a.被保険者番号, b.対象年月, b.種別区分コード, b.作成区分コード,"
            " count(*) as 行数"
            " from RECEIPT.利用者情報 a, RECEIPT.給付管理票情報 b, RECEIPT.利用者請求情報 s"
            " where b.提出年月 = a.請求年月 and b.提出年月 = s.請求年月"
            " and b.対象年月 = a.サービス提供年月 and b.対象年月 = s.サービス提供年月"
            " and b.ＩＤ番号 = a.ＩＤ番号 and b.ＩＤ番号 = s.ＩＤ番号"
            " and b.市町村ＣＤ = a.市町村ＣＤ and b.市町村ＣＤ = s.市町村ＣＤ"
            " and b.被保険者番号 = a.被保険者番号 and b.被保険者番号 = s.被保険者番号"
            " and a.様式ＣＤ = s.様式ＣＤ and s.事業所ＣＤ = b.居宅介護支援事業所CD and a.事業所ＣＤ = s.事業所ＣＤ"
            " and b.提出年月 = :snen and b.居宅介護支援事業所CD = :jigyo and b.明細行番号 <> 99"
            " and s.請求状況 <> '2' and s.確定日付 > :zero")
            + (shortStay ? QStringLiteral(" and b.種別区分コード = 2 and a.様式ＣＤ = 11")
                         : QStringLiteral(" and b.種別区分コード in (1, 3) and a.様式ＣＤ in (10, 12)"))
            + QStringLiteral(" group by a.ＩＤ番号, a.保険者番号, a.被保険者番号, b.対象年月, b.種別区分コード,"
                             " b.作成区分コード"));
        query.parameter(QStringLiteral("snen")).setInteger(claimYM);
        query.parameter(QStringLiteral("jigyo")).setInteger(jigyosyoCD);
        // Date value 0 is the lower bound for 確定日付: a row whose date is zero or null fails the
        // comparison and its slip is not counted.
        query.parameter(QStringLiteral("zero")).setDateTime(0);
        query.open();
        for (; !query.eof(); query.next()) {
            // Creation codes 1 to 3 become kinds 0 to 2. Other codes are skipped, since they would
            // index a neighbouring group's count or run outside the array.
            const int kind = static_cast<int>(query.field(QStringLiteral("作成区分コード")).asInteger()) - 1;
            if (kind < 0 || kind > 2)
                continue;
            const int syubetu = static_cast<int>(query.field(QStringLiteral("種別区分コード")).asInteger());
            const int group = syubetu == 1 || syubetu == 3 ? 0 : 1;
            const int block = ownPrefecture(query.field(QStringLiteral("保険者番号")).asText(), summary.officeNumber) ? 1 : 0;
            // Sheets are rounded up for each slip before they are added, because two slips never
            // share a sheet. Slips of 18 and 5 lines give 2 + 1 = 3 sheets, whereas their 23 lines
            // taken together would give only 2.
            summary.sheets[static_cast<std::size_t>(countIndex(block, group, kind))] +=
                slipSheets(query.field(QStringLiteral("行数")).asInteger());
        }
        query.close();
    });
}

// ---- The form -----------------------------------------------------------------------------

Caption caption(const QRectF& rect, const QString& text, qreal points,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, const QString& name = {}, int tag = 0)
{
    Caption c;
    c.name = name;
    c.rect = rect;
    c.text = text;
    c.points = points;
    c.alignment = alignment;
    c.tag = tag;
    return c;
}

void rule(FormLayout& layout, qreal x1, qreal y1, qreal x2, qreal y2, qreal width = 0.6)
{
    layout.rules.push_back({QLineF(x1, y1, x2, y2), width});
}

// The closing 0 is the frame's tag, meaning no particular prefecture; the record number's frame in
// makeLayout carries 25 in that place.
void box(FormLayout& layout, const QRectF& rect, qreal width = 1.0) { layout.frames.push_back({rect, width, 0}); }

constexpr qreal kLeft = 60;
constexpr qreal kRight = 740;
constexpr qreal kGroupRight = 330;
constexpr qreal kRowRight = 410;
constexpr qreal kSheetsRight = 575;
// A counts block is 32 + 6 * 38 = 260 units high, so the first runs from 420 to 680 and the second
// from 720 to 980. Rows of 45 units would make a block 302 high and push the first into the
// second.
constexpr qreal kRowHeight = 38;
constexpr qreal kBlockTitle = 32;
constexpr qreal kOtherTop = 420;
constexpr qreal kOwnTop = 720;

// Gives the top of a count's row, used for the form's rules and captions as well as for the
// printed figures, which keeps the two aligned. Own block, short stay, corrected: 720 + 32 + (1 *
// 3 + 1) * 38 = 904.
qreal rowTop(int block, int group, int kind)
{
    return (block == 0 ? kOtherTop : kOwnTop) + kBlockTitle + (group * 3 + kind) * kRowHeight;
}

// The circle over an option's number of 作成区分.
QRectF optionCircle(int option) { return {kLeft + 84, 152.0 + 30 * (option - 1), 26, 22}; }

// Draws the frame, rules and fixed texts of one counts block; the figures themselves are added by
// layOutSlipSummary. `homeServices` and the unit affect only the slip names listed in the first
// group, not the number or height of the rows.
void addCountsBlock(FormLayout& layout, SummaryUnit unit, int block, bool homeServices)
{
    const qreal top = block == 0 ? kOtherTop : kOwnTop;
    const qreal bottom = top + kBlockTitle + 6 * kRowHeight;
    box(layout, QRectF(kLeft, top, kRight - kLeft, bottom - top), 1.4);
    layout.captions.push_back(caption(QRectF(kLeft, top, kRight - kLeft, kBlockTitle),
                                      block == 0 ? QStringLiteral("他　県　分　集　計　欄")
                                                 : QStringLiteral("自　県　分　集　計　欄"),
                                      12, Qt::AlignCenter));
    rule(layout, kLeft, top + kBlockTitle, kRight, top + kBlockTitle, 1.0);
    rule(layout, kGroupRight, top + kBlockTitle, kGroupRight, bottom);
    rule(layout, kRowRight, top + kBlockTitle, kRowRight, bottom);
    rule(layout, kSheetsRight, top + kBlockTitle, kSheetsRight, bottom);
    const char* kinds[] = {"新規分", "修正分", "取消分"};
    for (int group = 0; group < 2; ++group) {
        const qreal groupTop = rowTop(block, group, 0);
        if (group > 0)
            rule(layout, kLeft, groupTop, kRight, groupTop, 1.0);
        QStringList names;
        if (group == 0) {
            names << QStringLiteral("訪問通所サービス給付管理票");
            if (homeServices)
                names << QStringLiteral("居宅サービス給付管理票");
            if (unit == SummaryUnit::RKR00460)
                names << QStringLiteral("介護予防サービス給付管理票");
        } else {
            names << QStringLiteral("短期入所サービス給付管理票");
        }
        const qreal lineHeight = 20;
        // Centres the names in the cell spanning the group's three rows, 114 units high. Three
        // names of 20 units start (114 - 60) / 2 = 27 below the group's top, a single one 47 below
        // it.
        const qreal namesTop = groupTop + (3 * kRowHeight - lineHeight * names.size()) / 2;
        // The caption name "homeServices" is given by position, to the second line of the first
        // group. Adding a name ahead of that line would move it to another text.
        for (qsizetype i = 0; i < names.size(); ++i)
            layout.captions.push_back(caption(QRectF(kLeft + 12, namesTop + lineHeight * i, kGroupRight - kLeft - 20,
                                                     lineHeight),
                                              names[i], 10, Qt::AlignLeft | Qt::AlignVCenter,
                                              i == 1 && group == 0 ? QStringLiteral("homeServices") : QString()));
        for (int kind = 0; kind < 3; ++kind) {
            const qreal y = rowTop(block, group, kind);
            // The rules between kinds start at kGroupRight so that the cell with the slip names
            // stays undivided. The first kind needs none, as the title's rule or the group's rule
            // already lies there.
            if (kind > 0)
                rule(layout, kGroupRight, y, kRight, y);
            layout.captions.push_back(
                caption(QRectF(kGroupRight, y, kRowRight - kGroupRight, kRowHeight), QString::fromUtf8(kinds[kind]), 10,
                        Qt::AlignCenter));
            layout.captions.push_back(caption(QRectF(kSheetsRight - 30, y, 26, kRowHeight), QStringLiteral("枚"), 10));
            layout.captions.push_back(caption(QRectF(kRight - 30, y, 26, kRowHeight), QStringLiteral("件"), 10));
        }
    }
}

FormLayout makeLayout(SummaryUnit unit, int claimYM)
{
    FormLayout layout;
    // Two inputs vary the form independently. The unit decides on the third creation option, the
    // wording of the office's kind and the preventive slip's name; the claim month decides the
    // wording of that third option and whether the home services slip is listed.
    const bool later = unit == SummaryUnit::RKR00460;
    layout.captions.push_back(caption(QRectF(200, 36, 394, 34), QStringLiteral("給付管理票総括票"), 18, Qt::AlignCenter));
    // The federation of prefecture 25 prints the record's number in a box.
    layout.frames.push_back({QRectF(kRight - 70, 30, 70, 24), 0.8, 25});
    layout.captions.push_back(caption(QRectF(kRight - 70, 30, 70, 24), QStringLiteral("8211"), 10, Qt::AlignCenter,
                                      QStringLiteral("recordNumber"), 25));

    // 作成区分 and its options.
    layout.captions.push_back(caption(QRectF(kLeft, 150, 80, 24), QStringLiteral("作成区分"), 10));
    const QString third = fChkSinSeikyu201504(claimYM) ? QStringLiteral("介護予防支援事業所・地域包括支援センター作成")
                                                       : QStringLiteral("介護予防支援事業所作成");
    const QStringList options = later ? QStringList{QStringLiteral("居宅介護支援事業所作成"),
                                                    QStringLiteral("自己作成（保険者番号："), third}
                                      : QStringList{QStringLiteral("居宅介護支援事業所作成"),
                                                    QStringLiteral("自己作成（保険者番号：")};
    for (qsizetype i = 0; i < options.size(); ++i) {
        const QRectF circle = optionCircle(static_cast<int>(i) + 1);
        // 0xFF11 is the full-width digit 1 and its successors follow in order, so i = 2 gives
        // "３.". This holds only up to nine options.
        layout.captions.push_back(caption(circle, QStringLiteral("%1.").arg(QChar(static_cast<char16_t>(0xFF11 + i))), 10, Qt::AlignCenter));
        layout.captions.push_back(caption(QRectF(circle.right() + 4, circle.top(), 300, circle.height()), options[i], 10));
        // layOutSlipSummary looks the spot up by this name to circle the chosen option, so the
        // numbering from 1 must stay in step with creationOption.
        layout.marks.push_back({QStringLiteral("option%1").arg(i + 1), circle, false});
    }
    // Height 182 is the row of option 2 (152 + 30), whose text opens the bracket that the next
    // caption closes. The position, pitch and eight places are repeated as literals where
    // layOutSlipSummary writes the insurer's number; move both together.
    layout.digitRuns.push_back({QStringLiteral("hokensyaNo"), 560, 182, 18, 8});
    layout.captions.push_back(caption(QRectF(580, 178, 20, 24), QStringLiteral("）"), 10));

    // The office.
    constexpr qreal officeTop = 250;
    constexpr qreal officeBottom = 380;
    constexpr qreal labelLeft = kLeft + 40;
    constexpr qreal valueLeft = 220;
    box(layout, QRectF(kLeft, officeTop, kRight - kLeft, officeBottom - officeTop), 1.2);
    // The office's kind stands in two columns of upright letters.
    const QStringList kinds = later ? QStringList{QStringLiteral("居宅介護/介護予防"), QStringLiteral("支援事業所")}
                                    : QStringList{QStringLiteral("居宅介護"), QStringLiteral("支援事業所")};
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        // The columns run from right to left as vertical Japanese is read: the first at x 80, the
        // second at 60, both left of the rule at labelLeft (100). The later form's longer text
        // needs the smaller type to fit the same height.
        Caption office = caption(QRectF(kLeft + 20 - 20 * i, officeTop + 6, 20, officeBottom - officeTop - 12), kinds[i],
                                 later ? 6 : 8, Qt::AlignCenter);
        office.vertical = true;
        layout.captions.push_back(office);
    }
    rule(layout, labelLeft, officeTop, labelLeft, officeBottom);
    rule(layout, valueLeft, officeTop, valueLeft, officeBottom);
    rule(layout, labelLeft, 290, kRight, 290);
    rule(layout, labelLeft, 345, kRight, 345);
    layout.captions.push_back(caption(QRectF(labelLeft, officeTop, valueLeft - labelLeft, 40), QStringLiteral("事業所番号"),
                                      10, Qt::AlignCenter));
    // The run is placed by its last digit: 220 + 16 + 9 * 28 = 488, with the first of the ten
    // boxes at 236. layOutSlipSummary writes the number with the same figures as literals (263 is
    // officeTop + 13), so a change here must be made there too.
    layout.digitRuns.push_back({QStringLiteral("officeNumber"), valueLeft + 16 + 9 * 28, officeTop + 13, 28, 10});
    layout.captions.push_back(caption(QRectF(labelLeft, 290, valueLeft - labelLeft, 55), QStringLiteral("事業所名"), 10,
                                      Qt::AlignCenter));
    layout.captions.push_back(caption(QRectF(labelLeft, 345, valueLeft - labelLeft, 35), QStringLiteral("所在地連絡先"), 10,
                                      Qt::AlignCenter));

    // "居宅サービス給付管理票" came with February 2002's claims.
    addCountsBlock(layout, unit, 0, fChkSinSeikyu(claimYM));
    addCountsBlock(layout, unit, 1, fChkSinSeikyu(claimYM));
    return layout;
}

// Maps the stored creation code to an option that the unit's form really has, so a circle is
// always found. The earlier form knows 1 and 2 and takes anything but "2" as 1; the later one
// accepts 1 to 3 and falls back to 1 for blank or unreadable codes. A stored "3" therefore gives
// option 1 on the earlier form and 3 on the later.
int creationOption(SummaryUnit unit, const QString& sakuseiKbn)
{
    if (unit == SummaryUnit::RKR00360)
        return sakuseiKbn == u"2" ? 2 : 1;
    bool number = false;
    const int value = sakuseiKbn.trimmed().toInt(&number);
    return number && value >= 1 && value <= 3 ? value : 1;
}

bool printSummary(SummaryUnit unit, db::Database& database, int jigyosyoCD, int claimYM, int printMode, int copies,
                  statementforms::StatementOutput& output)
{
    ui::Application::processMessages();
    db::Query query(database);
    SlipSummary summary;
    if (!loadSlipSummary(query, jigyosyoCD, claimYM, summary))
        return false;
    SummaryOptions options;
    options.claimYM = claimYM;
    // The prefecture selects the form's regional parts, such as the record number box, so it must
    // be known before the layout; failing to read it ends the run with nothing output.
    if (!statementforms::officePrefecture(query, jigyosyoCD, options.prefecture))
        return false;
    report::Document document = layOutSlipSummary(unit, summary, options);
    // Mode 0 previews and any other value prints. The preview counts as success through the comma
    // expression, and the document is moved away in either case.
    const bool done = printMode == 0 ? (output.preview(std::move(document), copies), true)
                                     : output.print(std::move(document), copies);
    ui::Application::processMessages();
    return done;
}

} // namespace

// Chooses the form by claim month. The print entries at the end name their unit themselves and do
// not consult this function.
SummaryUnit summaryUnit(int claimYM)
{
    return fChkSinSeikyu200604(claimYM) ? SummaryUnit::RKR00460 : SummaryUnit::RKR00360;
}

// A sheet holds 17 lines and a started sheet counts in full: 17 lines give 1, 18 give (18 + 16) /
// 17 = 2, and 0 lines give 0.
long long slipSheets(long long lines) { return (lines + 16) / 17; }

// Compares the prefecture digits of an insurer with those of the office. Padding to eight digits
// gives insurer numbers stored with or without leading zeros the same shape: 131016 becomes
// 00131016, whose third and fourth digits, 13, match an office number starting with 13. An insurer
// number that is not numeric, or an office number under two characters, counts as another
// prefecture.
bool ownPrefecture(const QString& hokensyaNo, const QString& officeNumber)
{
    const QString office = officeNumber.trimmed();
    if (office.size() < 2)
        return false;
    bool number = false;
    const qint64 insurer = hokensyaNo.trimmed().toLongLong(&number);
    if (!number)
        return false;
    return zxcommon::fZeroPadding(insurer, 8).mid(2, 2) == office.left(2);
}

bool loadSlipSummary(db::Query& query, int jigyosyoCD, int claimYM, SlipSummary& summary)
{
    // Starts from an empty record so that nothing from an earlier load, above all the summed
    // sheets, is carried over. The cases are text and need their "0" set explicitly for an office
    // without a summary row.
    summary = SlipSummary{};
    summary.cases.fill(QStringLiteral("0"));
    // readOffice must come first, because countSheets sorts by the office number it stores. The
    // chain stops at the first failed read, leaving the record partly filled, so its contents are
    // usable only when the result is true.
    return readOffice(query, jigyosyoCD, claimYM, summary) && readSummaryRow(query, jigyosyoCD, claimYM, summary)
           && countSheets(query, jigyosyoCD, claimYM, false, summary)
           && countSheets(query, jigyosyoCD, claimYM, true, summary);
}

report::Document layOutSlipSummary(SummaryUnit unit, const SlipSummary& summary, const SummaryOptions& options)
{
    const report::TextMetrics metrics;
    statementforms::SheetOptions sheetOptions;
    sheetOptions.prefecture = options.prefecture;
    const FormLayout layout = makeLayout(unit, options.claimYM);
    report::Document document;
    document.title = QStringLiteral("給付管理票総括票");
    document.pageSize = QSizeF(statementforms::a4WidthMm, statementforms::a4LengthMm);
    report::Page page;
    page.number = 1;
    // The form goes in as shared, read-only background items, apart from the values that the
    // canvas adds to the page itself.
    page.background =
        std::make_shared<const std::vector<report::PageItem>>(statementforms::drawSheet(layout, sheetOptions, metrics));
    statementforms::StatementCanvas canvas(page, metrics);

    // The month of submission.
    QString era, year, month, day, letter;
    // The month is turned into a full date by taking its first day, 200604 becoming 20060401,
    // since the conversion to the Japanese era works on dates. Day and letter are not printed. If
    // the conversion fails, the submission month stays blank and the rest of the form is still
    // produced.
    if (zxcommon::fIntToWareki(options.claimYM * 100 + 1, era, year, month, day, letter)) {
        canvas.text(QStringLiteral("LBLNEN"), kLeft, 100, 12, era + QStringLiteral("　") + year + QStringLiteral("年"));
        canvas.text(QStringLiteral("LBLTUKI"), kLeft + 120, 100, 12, month + QStringLiteral("月提出分"));
    }

    // 作成区分: a self-made slip of the earlier layout names its insurer.
    const int option = creationOption(unit, summary.sakuseiKbn);
    if (const statementforms::MarkSpot* spot = layout.mark(QStringLiteral("option%1").arg(option)))
        canvas.circle(spot->name, spot->rect);
    if (unit == SummaryUnit::RKR00360 && option == 2) {
        bool number = false;
        // Padding to eight digits fills the eight boxes from the left, so 131016 is printed as
        // 00131016. A blank or non-numeric insurer number leaves the boxes empty.
        const qint64 insurer = summary.hokensyaNo.trimmed().toLongLong(&number);
        if (number)
            canvas.digitBox(QStringLiteral("hokensyaNo"), 560, 182, 18, zxcommon::fZeroPadding(insurer, 8));
    }

    // The office: its number one character a box, its name on two lines of 40 bytes.
    canvas.digitBox(QStringLiteral("officeNumber"), 220 + 16 + 9 * 28, 263, 28, summary.officeNumber.left(10));
    // Detects a double-byte character lying across bytes 40 and 41, which must go whole to the
    // second line. One single-byte letter and 19 kanji make 39 bytes; the next kanji would be cut,
    // so the first line takes 39 bytes and the second starts at byte 40. The second condition
    // leaves out names that are exactly 39 bytes long, which have nothing to carry over.
    const bool leadAt40 = rtl::byteLength(rtl::leftBytes(summary.officeName, 40)) == 39
                          && rtl::byteLength(summary.officeName) > 39;
    const int firstBytes = leadAt40 ? 39 : 40;
    canvas.text(QStringLiteral("QRLJigyoName"), 226, 297, 10, rtl::leftBytes(summary.officeName, firstBytes));
    canvas.text(QStringLiteral("QRLJigyoName2"), 226, 320, 10, rtl::midBytes(summary.officeName, firstBytes + 1, 80));
    canvas.text(QStringLiteral("QRLTEL"), 226, 354, 10, summary.telephone);

    // The counts: sheets and cases of each row.
    constexpr qreal numberWidth = 110;
    for (int block = 0; block < 2; ++block)
        for (int group = 0; group < 2; ++group)
            for (int kind = 0; kind < 3; ++kind) {
                const std::size_t i = static_cast<std::size_t>(countIndex(block, group, kind));
                // Text tops: a size-11 line is about 15 units high.
                const qreal y = rowTop(block, group, kind) + (kRowHeight - 15) / 2 + 3;
                // The figures are right-aligned to end 34 units before the column's edge, at 541
                // for sheets, which leaves 4 units before the unit caption starting at 545. Sheets
                // are numbers formatted here, while the cases below are already text.
                canvas.rightText(QStringLiteral("sheets%1").arg(i), kSheetsRight - 34 - numberWidth, y, numberWidth,
                                 QString::number(summary.sheets[i]), 11);
                canvas.rightText(QStringLiteral("cases%1").arg(i), kRight - 34 - numberWidth, y, numberWidth,
                                 summary.cases[i], 11);
            }
    // The canvas draws into this page object, so the move into the document has to follow the last
    // drawing call.
    document.pages.push_back(std::move(page));
    return document;
}

bool pPrintRKR00360(db::Database& database, int jigyosyoCD, int claimYM, int printMode, int copies,
                    statementforms::StatementOutput& output)
{
    return printSummary(SummaryUnit::RKR00360, database, jigyosyoCD, claimYM, printMode, copies, output);
}

bool pPrintRKR00460(db::Database& database, int jigyosyoCD, int claimYM, int printMode, int copies,
                    statementforms::StatementOutput& output)
{
    // The unit is fixed here without a check against the claim month, which still steers the
    // month-dependent texts in makeLayout.
    return printSummary(SummaryUnit::RKR00460, database, jigyosyoCD, claimYM, printMode, copies, output);
}

} // namespace claimdocuments
