/*
 * Builds the one-page invoice annex, a printed checklist on which the options that apply to an
 * office are circled, and previews or prints it. One table of service kinds drives two passes: the
 * layout pass writes the captions and registers a named spot for each option, and the marking pass
 * turns the loaded record into the names to circle. The passes meet only through those names, so
 * both must build them alike from the same table positions. The layout is made once and shared by
 * later calls, while the office's values are drawn on a fresh page over it. The print entry loads
 * the record and the prefecture before it lays anything out.
 */
#include "modules/claims/documents/InvoiceAnnex.h"

#include "modules/claims/engine/OfficeDocumentLoad.h"
#include "modules/claims/statementforms/DesignPage.h"
#include "modules/claims/statementforms/FormLayout.h"
#include "modules/claims/statementforms/StatementCanvas.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/db/Query.h"
#include "platform/report/TextMetrics.h"
#include "platform/ui/Application.h"

#include <optional>
#include <vector>

namespace claimdocuments {

using statementforms::Caption;
using statementforms::FormLayout;

namespace {

using Options = std::vector<const char*>;
using Value = QString THknRepGaitoTaisei::*;

// An option's value is its position in the list plus one, not the numeral in its text. The printed
// numeral has to match the position: the value "2" picks the second entry, here "２．あり". Reordering
// a list changes which text gets circled.
const Options kYesNo = {"１．なし", "２．あり"};
const Options kCanCannot = {"１．対応不可", "２．対応可"};
const Options kNightShift = {"１．基準型", "２．加算型Ⅰ", "３．加算型Ⅱ", "４．加算型Ⅲ", "５．加算型Ⅳ", "６．減算型"};

// One line of the conditions' column: its caption, the options and the value choosing one.
struct Item {
    // The captions and options are kept as bare pointers and read as UTF-8 when they are drawn, so
    // they must point to string literals or other text that outlives the table.
    const char* caption;
    // A pointer to a member, not a value: the table names the field once, and annexMarks applies
    // it to the GaitoTaisei of each line it reads.
    Value value;
    Options options;
};

// A facility class's own block of a kind (kinds 23 and 53): its staffing classes and items.
struct ClassBlock {
    // Counted from 1. It is compared with the line's facility class, and it also indexes the
    // kind's facility list for the block's heading, so it must lie between 1 and the size of that
    // list.
    int facilityClass;
    Options staffing;
    std::vector<Item> items;
};

// One row of the table. Where `classes` is filled (23 and 53), `staffing` and `items` are left
// empty, because the same staffing value then has a different option list for each facility class.
// An empty `facility` list, or empty `staffing` without classes, gets its column struck through.
struct Kind {
    int kind;
    QStringList name;
    Options facility;
    bool marksFacility = true;  // 52 lists no classes to mark
    Options staffing;
    std::vector<Item> items;
    std::vector<ClassBlock> classes;
    // Set for 51, 52 and 53. A line of such a kind also circles its number and its meal management
    // option in the shared row at the foot of the table.
    bool commonBlock = false;   // the facilities' shared meal block
};

Item yesNo(const char* caption, Value value) { return {caption, value, kYesNo}; }
Item pickup() { return {"送迎体制", &THknRepGaitoTaisei::Sogei, kCanCannot}; }

// The order of the entries is the order of the blocks down the page, while annexMarks finds an
// entry by its number. An item's place in its list becomes part of its mark name, so inserting an
// item renumbers the later ones for the layout and the marks together.
const std::vector<Kind>& kinds()
{
    using T = THknRepGaitoTaisei;
    // The entries are filled by position: number, name lines, facility classes, marksFacility,
    // staffing classes, items, class blocks, commonBlock. A field added or moved in Kind needs
    // every entry here adjusted. Each name string takes a line of its own, as in 22 and 23.
    static const std::vector<Kind> list = {
        {11, {QStringLiteral("訪問介護")}, {}, true, {}, {yesNo("特別地域加算", &T::TokubetuTiiki)}, {}},
        {12, {QStringLiteral("訪問入浴介護")}, {}, true, {}, {yesNo("特別地域加算", &T::TokubetuTiiki)}, {}},
        {13, {QStringLiteral("訪問看護")}, {"１．訪問看護ｽﾃｰｼｮﾝ", "２．病院又は診療所"}, true, {},
         {yesNo("特別地域加算", &T::TokubetuTiiki), yesNo("緊急時訪問看護加算", &T::KinkyuHomonKango),
          {"特別管理体制", &T::TokubetuKanri, kCanCannot}},
         {}},
        {15, {QStringLiteral("通所介護")}, {"１．単独型", "２．併設型", "３．痴呆専用単独型", "４．痴呆専用併設型"}, true, {},
         {yesNo("機能訓練指導体制", &T::KinoKunren), yesNo("食事提供体制", &T::SyokujiTeikyo),
          yesNo("入浴介助体制", &T::Nyuyoku), yesNo("特別入浴介助体制", &T::TokubetuNyuyoku), pickup()},
         {}},
        {16, {QStringLiteral("通所ﾘﾊﾋﾞﾘﾃｰｼｮﾝ")}, {"１．通常規模の医療機関", "２．小規模診療所", "３．介護老人保健施設"}, true, {},
         {yesNo("食事提供体制", &T::SyokujiTeikyo), yesNo("入浴介助体制", &T::Nyuyoku),
          yesNo("特別入浴介助体制", &T::TokubetuNyuyoku), pickup()},
         {}},
        {17, {QStringLiteral("福祉用具貸与")}, {}, true, {}, {yesNo("特別地域加算", &T::TokubetuTiiki)}, {}},
        {21, {QStringLiteral("短期入所生活介護")}, {"１．単独型", "２．併設型・空床型"}, true, {"１．Ⅰ型", "２．Ⅱ型", "３．Ⅲ型"},
         {yesNo("機能訓練指導体制", &T::KinoKunren), {"夜間勤務条件基準", &T::YakanKinmu, {"１．基準型", "２．減算型"}},
          pickup()},
         {}},
        {22, {QStringLiteral("短期入所療養介護"), QStringLiteral("（介護老人保健施設）")}, {"１．介護老人保健施設"}, true,
         {"１．Ⅰ型", "２．Ⅱ型"},
         {yesNo("リハビリテーションの加算状況", &T::Rehabiri), yesNo("痴呆専門棟", &T::TihoSenmon), pickup()},
         {}},
        {23, {QStringLiteral("短期入所療養介護"), QStringLiteral("(上記「22」以外)")},
         {"１．病院療養型", "２．診療所療養型", "３．痴呆疾患型", "４．基準適合診療所型", "５．介護力強力型"}, true, {}, {},
         {{1, {"１．Ⅰ型", "２．Ⅱ型", "３．Ⅲ型", "４．Ⅳ型"},
           {{"療養環境基準", &T::KijunFusoku, {"１．基準型", "２．減算型Ⅰ", "３．減算型Ⅱ", "４．減算型Ⅲ"}},
            {"医師の配置基準", &T::IsiHaiti, {"１．基準", "２．医療法施行規則第49条適用"}},
            {"夜間勤務条件基準", &T::YakanKinmu, kNightShift}, pickup()}},
          {2, {"１．Ⅰ型", "２．Ⅱ型"},
           {{"療養環境基準", &T::KijunFusoku, {"１．基準型", "２．減算型Ⅰ", "３．減算型Ⅱ"}}, pickup()}},
          {3, {"１．Ⅰ型", "２．Ⅱ型", "３．Ⅲ型", "４．Ⅳ型"}, {pickup()}},
          {4, {}, {pickup()}},
          {5, {"１．Ⅰ型", "２．Ⅱ型", "３．Ⅲ型", "４．Ⅳ型"},
           {{"夜間勤務条件基準", &T::YakanKinmu, kNightShift}, pickup()}}}},
        {33, {QStringLiteral("特定施設入所者生活介護")}, {"１．有料老人ホーム", "２．軽費老人ホーム"}, true, {},
         {yesNo("機能訓練指導体制", &T::KinoKunren)}, {}},
        {43, {QStringLiteral("居宅介護支援")}, {}, true, {}, {yesNo("特別地域加算", &T::TokubetuTiiki)}, {}},
        {51, {QStringLiteral("介護老人福祉施設")}, {"１．介護福祉施設", "２．小規模介護福祉施設"}, true,
         {"１．Ⅰ型", "２．Ⅱ型", "３．Ⅲ型"},
         {yesNo("機能訓練指導体制", &T::KinoKunren), yesNo("常勤専従医師配置", &T::JokinIsi),
          yesNo("精神科医師定期的療養指導", &T::Seisinka),
          {"夜間勤務条件基準", &T::YakanKinmu, {"１．基準型", "２．減算型"}}},
         {}, true},
        {52, {QStringLiteral("介護老人保健施設")}, {}, false, {"１．Ⅰ型", "２．Ⅱ型"},
         {yesNo("リハビリテーションの加算状況", &T::Rehabiri), yesNo("痴呆専門棟", &T::TihoSenmon)}, {}, true},
        {53, {QStringLiteral("介護療養型医療施設")}, {"１．療養型", "２．診療所型", "３．痴呆疾患型", "４．介護力強化型"}, true, {},
         {},
         {{1, {"１．Ⅰ型", "２．Ⅱ型", "３．Ⅲ型", "４．Ⅳ型"},
           {{"療養環境基準", &T::KijunFusoku, {"１．基準", "２．減算型Ⅰ", "３．減算型Ⅱ", "４．減算型Ⅲ"}},
            {"医師の配置基準", &T::IsiHaiti, {"１．基準", "２．医療法施行規則第49条適用"}},
            {"夜間勤務条件基準", &T::YakanKinmu, kNightShift}}},
          {2, {"１．Ⅰ型", "２．Ⅱ型"},
           {{"療養環境基準", &T::KijunFusoku, {"１．基準型", "２．減算型Ⅰ", "３．減算型Ⅱ"}}}},
          {3, {"１．Ⅰ型", "２．Ⅱ型", "３．Ⅲ型", "４．Ⅳ型"}, {}},
          {4, {"１．Ⅰ型", "２．Ⅱ型", "３．Ⅲ型", "４．Ⅳ型"}, {{"夜間勤務条件基準", &T::YakanKinmu, kNightShift}}}},
         true},
    };
    return list;
}

const Options kMealManagement = {"１．別表第二注1該当", "２．別表第二注2イ該当", "３．別表第二注2ロ該当"};
const Options kOfficeKinds = {"１．指定", "２．基準該当"};
const Options kAreas = {"１．特別区", "２．特甲地", "３．甲地", "４．乙地", "５．その他"};

// An option value: its number, or nothing for a text that is not one.
std::optional<int> optionOf(const QString& value)
{
    // toInt gives 0 for a text that is no number, so the flag is what tells such a text apart from
    // a stored "0".
    bool number = false;
    const int n = value.trimmed().toInt(&number);
    if (!number)
        return std::nullopt;
    return n;
}

// The mark of the option a value chooses among `count`, or nothing.
std::optional<int> chosen(const QString& value, std::size_t count)
{
    // Option values count from 1, so 0 is treated as no choice, like a text that is no number or a
    // value past the list. With three options "2" gives 2, while "0" and "4" give nothing. A count
    // of 0 never gives a choice, which lets callers pass an empty list without checking it first.
    const std::optional<int> n = optionOf(value);
    if (!n || *n < 1 || *n > static_cast<int>(count))
        return std::nullopt;
    return n;
}

// The start of the mark names of a kind, or of one facility class within it: (13, 0) gives "k13."
// and (23, 1) gives "k23.c1.". The class part keeps item1 of one class apart from item1 of another
// in the same kind.
QString itemPrefix(int kind, int facilityClass)
{
    return facilityClass > 0 ? QStringLiteral("k%1.c%2.").arg(kind).arg(facilityClass) : QStringLiteral("k%1.").arg(kind);
}

// ---- The form -----------------------------------------------------------------------------

constexpr qreal kPoints = 6.5;
constexpr qreal kLine = 14;
// The left edges of the columns: name 28 to 168, facility 168 to 300, staffing 300 to 372, items
// 372 to 768. The items column splits again at 372 + 128 = 500, with captions before it and
// options after. Moving one edge changes the width of both neighbours and where the options wrap.
constexpr qreal kLeft = 28;
constexpr qreal kFacilityLeft = 168;
constexpr qreal kStaffingLeft = 300;
constexpr qreal kItemsLeft = 372;
constexpr qreal kRight = 768;
constexpr qreal kItemCaptionWidth = 128;
constexpr qreal kTableTop = 150;

// The width of a caption at its size: half an em for a single-byte character, an em otherwise.
qreal textWidth(const char* text, qreal points = kPoints)
{
    // The factor 4/3 turns points into layout units, 96 to the inch. The range 0xFF61 to 0xFF9F is
    // the half-width katakana, which count half an em like ASCII. "１．なし" has four full-width
    // characters, so at 6.5 points it takes 4 × 6.5 × 4 / 3 = 34.7, and 42.7 with the 8 units of
    // slack.
    qreal width = 0;
    for (const QChar c : QString::fromUtf8(text))
        width += (c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 0.5 : 1.0) * points * 4 / 3;
    return width + 8;
}

Caption caption(const QRectF& rect, const QString& text, qreal points = kPoints,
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

// Options written down a column, one a line, each with its circle's spot over its number.
qreal optionColumn(FormLayout& layout, const QString& prefix, const Options& options, qreal left, qreal width, qreal top)
{
    // An empty list adds nothing and returns `top`, so a column without options does not lengthen
    // the block.
    for (std::size_t i = 0; i < options.size(); ++i) {
        const qreal y = top + kLine * static_cast<qreal>(i);
        layout.captions.push_back(caption(QRectF(left + 4, y, width - 6, kLine), QString::fromUtf8(options[i])));
        layout.marks.push_back({prefix + QString::number(i + 1), QRectF(left + 1, y + 1, 16, kLine - 2), false});
    }
    return top + kLine * static_cast<qreal>(options.size());
}

// Options written along a line from `left`, wrapping within the column.
qreal optionFlow(FormLayout& layout, const QString& prefix, const Options& options, qreal left, qreal top)
{
    qreal x = left;
    qreal y = top;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const qreal width = textWidth(options[i]);
        // The test `x > left` keeps an option wider than the whole column on its line instead of
        // leaving an empty line above it. With kNightShift from 500, the first four options end at
        // 743.3; the fifth would start at 747.3 and end at 807.3, past 766, so it opens a second
        // line with the sixth after it, and the function returns top + 28.
        if (x + width > kRight - 2 && x > left) {
            x = left;
            y += kLine;
        }
        layout.captions.push_back(caption(QRectF(x, y, width, kLine), QString::fromUtf8(options[i])));
        layout.marks.push_back({prefix + QString::number(i + 1), QRectF(x - 3, y + 1, 16, kLine - 2), false});
        x += width + 4;
    }
    return y + kLine;
}

// Options along a line above the table.
void optionFlowAt(FormLayout& layout, const Options& options, const QString& prefix, qreal left, qreal top)
{
    // Nothing wraps here, so the caller must leave room to the right. The two office kinds start
    // at 84 and end near 213, short of the caption "地域区分" at 260.
    qreal x = left;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const qreal width = textWidth(options[i], 8);
        layout.captions.push_back(caption(QRectF(x, top, width, kLine), QString::fromUtf8(options[i]), 8));
        layout.marks.push_back({prefix + QString::number(i + 1), QRectF(x - 3, top + 1, 18, kLine - 2), false});
        x += width + 6;
    }
}

qreal itemLines(FormLayout& layout, const QString& prefix, const std::vector<Item>& items, qreal top)
{
    qreal y = top;
    for (std::size_t i = 0; i < items.size(); ++i) {
        layout.captions.push_back(
            caption(QRectF(kItemsLeft + 4, y, kItemCaptionWidth - 6, kLine), QString::fromUtf8(items[i].caption)));
        // The next item starts where this one's options ended, so wrapped options push the later
        // items down. The "itemN." number is the place in the list counted from 1, and annexMarks
        // must count the same way.
        y = optionFlow(layout, prefix + QStringLiteral("item%1.").arg(i + 1), items[i].options,
                       kItemsLeft + kItemCaptionWidth, y);
    }
    return y;
}

void rule(FormLayout& layout, qreal x1, qreal y1, qreal x2, qreal y2, qreal width = 0.6)
{
    layout.rules.push_back({QLineF(x1, y1, x2, y2), width});
}

// One kind's block from `top`; gives its bottom.
qreal kindBlock(FormLayout& layout, const Kind& kind, qreal top)
{
    const QString prefix = QStringLiteral("k%1.").arg(kind.kind);
    layout.captions.push_back(caption(QRectF(kLeft + 2, top, 22, kLine), QString::number(kind.kind), 7, Qt::AlignCenter));
    layout.marks.push_back({QStringLiteral("kind%1").arg(kind.kind), QRectF(kLeft + 3, top + 1, 20, kLine - 2), false});
    for (qsizetype i = 0; i < kind.name.size(); ++i)
        layout.captions.push_back(caption(QRectF(kLeft + 26, top + kLine * i, kFacilityLeft - kLeft - 28, kLine),
                                          kind.name[i]));
    // The block is as tall as its tallest column. For 22 the two name lines and the two staffing
    // classes each need 28 units, but its three items need 42, so the block ends at top + 42.
    qreal bottom = top + kLine * kind.name.size();
    bottom = std::max(bottom, optionColumn(layout, prefix + QStringLiteral("facility."), kind.facility, kFacilityLeft,
                                           kStaffingLeft - kFacilityLeft, top));
    bottom = std::max(bottom, optionColumn(layout, prefix + QStringLiteral("staffing."), kind.staffing, kStaffingLeft,
                                           kItemsLeft - kStaffingLeft, top));
    // Class blocks are stacked below the kind's own items, each starting at the running bottom
    // that the one before it left.
    qreal items = itemLines(layout, prefix, kind.items, top);
    for (const ClassBlock& block : kind.classes) {
        // The facility class's heading, its staffing classes beside it, then its items.
        const QString classPrefix = itemPrefix(kind.kind, block.facilityClass);
        layout.captions.push_back(caption(QRectF(kItemsLeft + 4, items, kItemCaptionWidth - 6, kLine),
                                          QString::fromUtf8(kind.facility[static_cast<std::size_t>(block.facilityClass - 1)]),
                                          kPoints, Qt::AlignLeft | Qt::AlignVCenter));
        // The heading shares its line with the first staffing options. A class without staffing,
        // such as class 4 of kind 23, has no flow to move `items` on, so the else branch steps
        // past the heading; otherwise the first item would be written over it.
        if (!block.staffing.empty()) {
            layout.captions.push_back(caption(QRectF(kItemsLeft + kItemCaptionWidth, items, 60, kLine),
                                              QStringLiteral("人員配置区分")));
            items = optionFlow(layout, classPrefix + QStringLiteral("staffing."), block.staffing,
                               kItemsLeft + kItemCaptionWidth + 62, items);
        } else {
            items += kLine;
        }
        items = itemLines(layout, classPrefix, block.items, items);
        rule(layout, kItemsLeft, items, kRight, items, 0.3);
    }
    // The strikes below span the full height of the block, so they have to wait until the items
    // are counted in.
    bottom = std::max(bottom, items);
    // A column the kind has nothing for is struck through.
    if (kind.facility.empty())
        layout.strikes.push_back({QRectF(kFacilityLeft, top, kStaffingLeft - kFacilityLeft, bottom - top), true});
    // Kinds with class blocks keep this column open although nothing is written in it, because
    // their staffing options stand in the items column.
    if (kind.staffing.empty() && kind.classes.empty())
        layout.strikes.push_back({QRectF(kStaffingLeft, top, kItemsLeft - kStaffingLeft, bottom - top), true});
    rule(layout, kLeft, bottom, kRight, bottom);
    return bottom;
}

// The result does not depend on the office: the variants of the heading and the monitor and trial
// captions all go into the one layout, and the prefecture and the mode reach the drawing through
// SheetOptions. That is what allows annexLayout to keep a single copy.
FormLayout makeLayout()
{
    FormLayout layout;
    layout.captions.push_back(caption(QRectF(100, 26, 594, 24),
                                      QStringLiteral("介護給付費請求書別紙（請求の基礎となる施設・人員等の区分）"), 13,
                                      Qt::AlignCenter));
    // The form number and its federations' variants.
    layout.captions.push_back(caption(QRectF(kLeft, 8, 160, 14), QStringLiteral("様式第一（二）"), 8,
                                      Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("formNumber"), 99));
    layout.captions.push_back(caption(QRectF(608, 8, 160, 14), QStringLiteral("様式第一（二）"), 8,
                                      Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("formNumber"), 1));
    layout.frames.push_back({QRectF(kLeft, 6, 80, 18), 0.8, 15});
    layout.captions.push_back(caption(QRectF(kLeft, 6, 80, 18), QStringLiteral("様式第1(2)"), 8, Qt::AlignCenter,
                                      QStringLiteral("formNumber"), 15));
    layout.captions.push_back(caption(QRectF(694, 30, 70, 18), QStringLiteral("(7121)"), 8,
                                      Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("recordNumber"), 15));
    layout.frames.push_back({QRectF(kLeft, 4, 100, 34), 0.8, 25});
    layout.captions.push_back(caption(QRectF(kLeft, 4, 100, 17), QStringLiteral("様式第一（二）"), 8, Qt::AlignCenter,
                                      QStringLiteral("formNumber"), 25));
    layout.captions.push_back(caption(QRectF(kLeft, 21, 100, 17), QStringLiteral("7121"), 8, Qt::AlignCenter,
                                      QStringLiteral("recordNumber"), 25));
    layout.captions.push_back(caption(QRectF(600, 50, 168, 16), QStringLiteral("モニタ印刷"), 10,
                                      Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("monitor")));
    layout.captions.push_back(caption(QRectF(600, 50, 168, 16), QStringLiteral("試算用"), 10,
                                      Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("trial")));

    // The month and the office.
    layout.digitRuns.push_back({QStringLiteral("waYear"), 111, 89, 20, 2});
    layout.digitRuns.push_back({QStringLiteral("month"), 177, 89, 20, 2});
    layout.captions.push_back(caption(QRectF(126, 86, 20, 20), QStringLiteral("年"), 10));
    layout.captions.push_back(caption(QRectF(192, 86, 40, 20), QStringLiteral("月分"), 10));
    layout.captions.push_back(caption(QRectF(440, 86, 70, 20), QStringLiteral("事業所番号"), 9));
    layout.digitRuns.push_back({QStringLiteral("officeNumber"), 738, 89, 20, 10});
    layout.captions.push_back(caption(QRectF(kLeft, 116, 50, kLine), QStringLiteral("事業区分"), 8));
    optionFlowAt(layout, kOfficeKinds, QStringLiteral("office."), kLeft + 56, 116);
    layout.captions.push_back(caption(QRectF(260, 116, 50, kLine), QStringLiteral("地域区分"), 8));
    optionFlowAt(layout, kAreas, QStringLiteral("area."), 316, 116);

    // The table: a heading row, a block per kind, the facilities' shared block.
    const qreal headingBottom = kTableTop + 18;
    layout.captions.push_back(caption(QRectF(kLeft, kTableTop, kFacilityLeft - kLeft, 18), QStringLiteral("提供サービス"), 8,
                                      Qt::AlignCenter));
    layout.captions.push_back(caption(QRectF(kFacilityLeft, kTableTop, kStaffingLeft - kFacilityLeft, 18),
                                      QStringLiteral("施設等の区分"), 8, Qt::AlignCenter));
    layout.captions.push_back(caption(QRectF(kStaffingLeft, kTableTop, kItemsLeft - kStaffingLeft, 18),
                                      QStringLiteral("人員配置区分"), 8, Qt::AlignCenter));
    layout.captions.push_back(caption(QRectF(kItemsLeft, kTableTop, kRight - kItemsLeft, 18),
                                      QStringLiteral("その他該当する体制等"), 8, Qt::AlignCenter));
    rule(layout, kLeft, headingBottom, kRight, headingBottom, 1.0);
    // From here `y` is the running bottom of the table: each block returns where the next begins,
    // so a taller block moves all that follows, and the outer frame can be added only after the
    // last row.
    qreal y = headingBottom;
    for (const Kind& kind : kinds())
        y = kindBlock(layout, kind, y);
    // 介護保険施設共通: the three facility kinds' numbers and their meal management.
    const qreal commonTop = y;
    layout.captions.push_back(caption(QRectF(kLeft + 4, y, kFacilityLeft - kLeft - 6, kLine),
                                      QStringLiteral("介護保険施設共通")));
    for (int i = 0; i < 3; ++i) {
        const int kind = 51 + i;
        const qreal x = kFacilityLeft + 4 + 30 * i;
        layout.captions.push_back(caption(QRectF(x, y, 22, kLine), QString::number(kind), 7, Qt::AlignCenter));
        layout.marks.push_back({QStringLiteral("common.kind%1").arg(kind), QRectF(x + 1, y + 1, 20, kLine - 2), false});
    }
    layout.captions.push_back(caption(QRectF(kItemsLeft + 4, y, kItemCaptionWidth - 6, kLine), QStringLiteral("食事提供の状況")));
    y = optionFlow(layout, QStringLiteral("common.meal."), kMealManagement, kItemsLeft + kItemCaptionWidth, y);
    rule(layout, kLeft, y, kRight, y);
    layout.frames.push_back({QRectF(kLeft, kTableTop, kRight - kLeft, y - kTableTop), 1.2, 0});
    // The three column lines stop where the shared row begins. Only the facility and items lines
    // are continued below it, so the shared row has no line between the facility and staffing
    // columns, where its three numbers are written.
    for (const qreal x : {kFacilityLeft, kStaffingLeft, kItemsLeft})
        rule(layout, x, kTableTop, x, commonTop);
    rule(layout, kFacilityLeft, commonTop, kFacilityLeft, y);
    rule(layout, kItemsLeft, commonTop, kItemsLeft, y);
    rule(layout, kItemsLeft + kItemCaptionWidth - 2, headingBottom, kItemsLeft + kItemCaptionWidth - 2, y, 0.3);
    return layout;
}

const FormLayout& annexLayout()
{
    // Built on the first call and constant from then on, so the mark spots handed out by pointer
    // stay valid for later calls.
    static const FormLayout layout = makeLayout();
    return layout;
}

} // namespace

QStringList annexMarks(const THknRepKaigoKyuhuhiSeikyuBessi& annex)
{
    // The office and area marks come first, then the marks of each line in the order of
    // annex.Lines. A value that chooses no option adds no mark, so an incomplete record still
    // gives a usable list.
    QStringList marks;
    if (const auto n = chosen(annex.JigyosyoKbn, kOfficeKinds.size()))
        marks << QStringLiteral("office.%1").arg(*n);
    if (const auto n = chosen(annex.TiikiKbn, kAreas.size()))
        marks << QStringLiteral("area.%1").arg(*n);
    for (const auto& line : annex.Lines) {
        const auto code = optionOf(line->ServiceSyurui);
        // A service code that is no number matches no entry, and a line whose kind is not in the
        // table is skipped whole.
        const auto kind = std::find_if(kinds().begin(), kinds().end(), [&](const Kind& k) { return code && k.kind == *code; });
        if (kind == kinds().end())
            continue;
        const QString prefix = QStringLiteral("k%1.").arg(kind->kind);
        marks << QStringLiteral("kind%1").arg(kind->kind);
        // Example: a line of kind 13 with facility class "2" and "2" for KinkyuHomonKango adds
        // "kind13", "k13.facility.2" and "k13.item2.2", the last because that condition is the
        // second item of the kind.
        const std::optional<int> facilityClass = chosen(line->SisetuKbn, kind->facility.size());
        if (kind->marksFacility && facilityClass)
            marks << prefix + QStringLiteral("facility.%1").arg(*facilityClass);
        // For 23 and 53 this list is empty and nothing is marked here; the same JininHaiti is read
        // again below against the list of the line's facility class.
        if (const auto n = chosen(line->JininHaiti, kind->staffing.size()))
            marks << prefix + QStringLiteral("staffing.%1").arg(*n);
        // The parameter hides the function itemPrefix inside the lambda, so the names start with
        // whatever prefix was passed in.
        const auto markItems = [&](const QString& itemPrefix, const std::vector<Item>& items) {
            for (std::size_t i = 0; i < items.size(); ++i)
                if (const auto n = chosen(line->GaitoTaisei.*items[i].value, items[i].options.size()))
                    marks << itemPrefix + QStringLiteral("item%1.%2").arg(i + 1).arg(*n);
        };
        markItems(prefix, kind->items);
        for (const ClassBlock& block : kind->classes) {
            // Only the block of the line's own facility class is marked. For kind 23 with class
            // "1" and staffing "3" the result is "k23.c1.staffing.3"; without a valid class no
            // block is marked.
            if (!facilityClass || *facilityClass != block.facilityClass)
                continue;
            const QString classPrefix = itemPrefix(kind->kind, block.facilityClass);
            if (const auto n = chosen(line->JininHaiti, block.staffing.size()))
                marks << classPrefix + QStringLiteral("staffing.%1").arg(*n);
            markItems(classPrefix, block.items);
        }
        if (kind->commonBlock) {
            marks << QStringLiteral("common.kind%1").arg(kind->kind);
            if (const auto n = chosen(line->GaitoTaisei.SyokujiKanri, kMealManagement.size()))
                marks << QStringLiteral("common.meal.%1").arg(*n);
        }
    }
    // Several lines may be of one kind, or share the meal row, and would name the same option
    // again. Each name is kept once, at its first place, so an option is circled a single time.
    marks.removeDuplicates();
    return marks;
}

report::Document layOutInvoiceAnnex(const THknRepKaigoKyuhuhiSeikyuBessi& annex, const AnnexOptions& options)
{
    const report::TextMetrics metrics;
    statementforms::SheetOptions sheetOptions;
    sheetOptions.prefecture = options.prefecture;
    // The mode sets the two flags separately from the choice between preview and print, which
    // outputMode makes.
    sheetOptions.monitor = options.printMode == 2 || options.printMode == 3;
    sheetOptions.trial = options.printMode == 4 || options.printMode == 5;
    std::vector<report::PageItem> sheet = statementforms::drawSheet(annexLayout(), sheetOptions, metrics);
    // Only a sheet bound for the printer has its rules turned into a picture; a preview keeps them
    // as drawn.
    if (statementforms::outputMode(options.printMode) != 0)
        sheet = statementforms::withRulesAsPicture(std::move(sheet), 300);

    report::Document document;
    document.title = QStringLiteral("介護給付費請求書別紙");
    document.pageSize = QSizeF(statementforms::a4WidthMm, statementforms::a4LengthMm);
    report::Page page;
    page.number = 1;
    // The finished form becomes the page's shared, constant background, so any change to the sheet
    // has to come before this point. The office's values go on the page itself.
    page.background = std::make_shared<const std::vector<report::PageItem>>(std::move(sheet));
    statementforms::StatementCanvas canvas(page, metrics);
    canvas.text(QStringLiteral("era"), 40, 89, 10, annex.Gengo);
    canvas.digitBox(QStringLiteral("waYear"), 111, 89, 20, annex.WaYear);
    canvas.digitBox(QStringLiteral("month"), 177, 89, 20, annex.Month);
    canvas.digitBox(QStringLiteral("officeNumber"), 738, 89, 20, annex.JigyosyoNo);
    // The names are looked up in the same layout the sheet was drawn from. A name without a spot
    // is passed over and does not stop the page.
    for (const QString& name : annexMarks(annex))
        if (const statementforms::MarkSpot* spot = annexLayout().mark(name))
            canvas.circle(name, spot->rect);
    // The canvas was set up on `page`, so all drawing must be done before the page is moved into
    // the document.
    document.pages.push_back(std::move(page));
    return document;
}

bool pPrintRKR00301(db::Database& database, int jigyosyoCD, int claimYM, int serviceYM, int printMode, int copies,
                    statementforms::StatementOutput& output)
{
    ui::Application::processMessages();
    db::Query query(database);
    THknRepKaigoKyuhuhiSeikyuBessi annex;
    // A failed load ends the run before anything is laid out or handed to the output, and so does
    // a failed prefecture lookup below.
    if (!fLoadSeikyusyoBessi(query, jigyosyoCD, claimYM, serviceYM, annex))
        return false;
    AnnexOptions options;
    options.printMode = printMode;
    if (!statementforms::officePrefecture(query, jigyosyoCD, options.prefecture))
        return false;
    report::Document document = layOutInvoiceAnnex(annex, options);
    // A preview counts as done once it is handed over, through the comma expression, while a print
    // reports its own result. Only one branch runs, so the document is moved only once.
    const bool done = statementforms::outputMode(printMode) == 0 ? (output.preview(std::move(document), copies), true)
                                                                 : output.print(std::move(document), copies);
    ui::Application::processMessages();
    return done;
}

} // namespace claimdocuments
