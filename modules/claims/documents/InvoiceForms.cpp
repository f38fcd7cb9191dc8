/*
 * Lays out a one-page care-cost invoice in one of seven form units and fills it with the amounts
 * of an invoice record. Tables of columns and rows hold the positions. From them addBlock draws
 * the two ruled blocks of the form, and figurePlace finds where an amount goes, so the grid and
 * the figures move together. layoutOf builds the blank forms once and keeps them; layOutInvoice
 * draws one as the page background and then writes header texts and figures over it. The header
 * positions are written both in addHeader and in layOutInvoice and have to be changed in both
 * places.
 */
#include "modules/claims/documents/InvoiceForms.h"

#include "calc/FeeRevisionDates.h"
#include "modules/claims/statementforms/DesignPage.h"
#include "modules/claims/statementforms/FormLayout.h"
#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/StatementCanvas.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/rtl/Strings.h"
#include "platform/report/TextMetrics.h"
#include "platform/zxcommon/ZXcommon.h"

#include <algorithm>
#include <array>
#include <vector>

namespace claimdocuments {

using statementforms::Caption;
using statementforms::DigitRun;
using statementforms::FormLayout;
using statementforms::Frame;
using statementforms::Rule;

namespace {

// Sizes the per-unit arrays, and layoutOf casts 0 to kUnits - 1 back to InvoiceUnit. The enum
// therefore has to number its units from 0 without gaps, in the order of the names in unitName.
constexpr int kUnits = 7;
constexpr int kInsuranceServices = 0;
constexpr int kInsurancePlan = 1;
constexpr int kInsuranceTotal = 2;
constexpr int kPublicServices = 3;  // law 12, services
// The total is the last element of the invoice's Hiyo rows, so it moves when HiyoRowCount changes.
// lawOf uses it as its upper limit.
constexpr int kPublicTotal = THknRepKaigoKyuhuhiSeikyu::HiyoRowCount - 1;
// A row number in Hiyo, not the law's number: lawOf(19) gives 25. The row is singled out because
// it depends on the claim month.
constexpr int kLaw25 = 19;

// The figures of a cost row, in the row's order.
enum Figure {
    // The order is relied on twice: figureOf uses the value as an index into its array of fields,
    // and isMeal takes everything from MealKensu onwards as a meal figure.
    Kensu, Tensu, Gokei, HokenSeikyu, KohiSeikyu, RiyosyaFutan,
    MealKensu, MealNissu, MealKingaku, MealHyojun, MealKohi, MealHoken
};

// The index selects a unit's entry in RowPlace::top and in unitName. It is also compared with <
// and >= to mean "this unit or a later one", so a unit put in out of order would change those
// tests.
int unitIndex(InvoiceUnit unit) { return static_cast<int>(unit); }

// The three generations of the layout: 様式第一(一) of 2000, its 2005 redrawing with the
// specified-resident block, and the comprehensive programme's form.
enum class Generation { First, Later, Programme };

// Decides which set of columns and groups a unit uses. RKR00400 counts as Later here, yet
// addBlock, addHeader and publicCaption also test for it by name, because it keeps the
// struck-through cells, the form number and some captions of the first layout.
Generation generationOf(InvoiceUnit unit)
{
    switch (unit) {
    case InvoiceUnit::RKR00300: return Generation::First;
    case InvoiceUnit::RKR01000: return Generation::Programme;
    default: return Generation::Later;
    }
}

// Columns are listed from left to right. A cell's left edge is the right edge of the column before
// it, so an entry out of order would give a cell of negative width.
struct Column {
    Figure figure;
    qreal x;        // where the figure ends, less the unit's pad
    const char* heading;  // lines split at "|"
};

// A heading over neighbouring columns, both ends included. Both figures should be among the
// block's columns, since columnIndex in addBlock falls back to the last column for one it cannot
// find.
struct ColumnGroup {
    Figure first;
    Figure last;
    const char* text;
};

// Returns a reference to a static table, so callers may keep it, and addBlock and figurePlace read
// the same numbers.
const std::vector<Column>& insuranceColumns(Generation g)
{
    static const std::vector<Column> first = {
        {Kensu, 157, "件数"}, {Tensu, 204, "単位数・|点数"}, {Gokei, 259, "費用合計"},
        {HokenSeikyu, 318, "保険|請求額"}, {KohiSeikyu, 370, "公費|請求額"}, {RiyosyaFutan, 426, "利用者|負担"},
        {MealKensu, 472, "件数"}, {MealNissu, 516, "延べ|日数"}, {MealKingaku, 572, "金額"},
        {MealHyojun, 629, "標準|負担額"}, {MealKohi, 687, "公費|請求額"}, {MealHoken, 740, "保険|請求額"}};
    // There is no MealNissu column here, so figurePlace finds no place for that figure and a
    // stored value is not printed on these units.
    static const std::vector<Column> later = {
        {Kensu, 200, "件数"}, {Tensu, 255, "単位数|・点数"}, {Gokei, 309, "費用|合計"},
        {HokenSeikyu, 363, "保険|請求額"}, {KohiSeikyu, 416, "公費|請求額"}, {RiyosyaFutan, 470, "利用者|負担"},
        {MealKensu, 523, "件数"}, {MealKingaku, 578, "費用|合計"}, {MealHyojun, 632, "利用者|負担"},
        {MealKohi, 687, "公費|請求額"}, {MealHoken, 738, "保険|請求額"}};
    // Without meal columns the six figures spread over the width: they end 93 apart or nearly so,
    // against about 54 in the later layout.
    static const std::vector<Column> programme = {
        {Kensu, 270, "件数"}, {Tensu, 363, "単位数"}, {Gokei, 456, "費用合計"},
        {HokenSeikyu, 548, "事業費|請求額"}, {KohiSeikyu, 641, "公費|請求額"}, {RiyosyaFutan, 735, "利用者負担"}};
    switch (g) {
    case Generation::First: return first;
    case Generation::Later: return later;
    case Generation::Programme: return programme;
    }
    return later;
}

// The public block has no HokenSeikyu or RiyosyaFutan column in any generation. Its columns
// therefore stand at other places than the insurance block's, and on the programme's form the
// block is also narrower: its last column ends at 548 instead of 735.
const std::vector<Column>& publicColumns(Generation g)
{
    static const std::vector<Column> first = {
        {Kensu, 179, "件数"}, {Tensu, 236, "単位数・|点数"}, {Gokei, 316, "費用合計"}, {KohiSeikyu, 427, "公費|請求額"},
        {MealKensu, 472, "件数"}, {MealNissu, 516, "延べ|日数"}, {MealKingaku, 572, "金額"},
        {MealHyojun, 628, "標準|負担額"}, {MealKohi, 685, "公費|請求額"}, {MealHoken, 740, "保険|請求額"}};
    static const std::vector<Column> later = {
        {Kensu, 227, "件数"}, {Tensu, 308, "単位数|・点数"}, {Gokei, 390, "費用|合計"}, {KohiSeikyu, 470, "公費|請求額"},
        {MealKensu, 558, "件数"}, {MealKingaku, 648, "費用|合計"}, {MealKohi, 738, "公費|請求額"}};
    static const std::vector<Column> programme = {
        {Kensu, 270, "件数"}, {Tensu, 363, "単位数"}, {Gokei, 456, "費用合計"}, {KohiSeikyu, 548, "公費請求額"}};
    switch (g) {
    case Generation::First: return first;
    case Generation::Later: return later;
    case Generation::Programme: return programme;
    }
    return later;
}

// The flag chooses the last figure of a group, because the public block lacks some insurance
// columns: the service group ends at KohiSeikyu there instead of RiyosyaFutan. An empty list means
// that the headings take the full height of the heading band.
std::vector<ColumnGroup> columnGroups(Generation g, bool insurance)
{
    switch (g) {
    case Generation::First:
        return {{Kensu, insurance ? RiyosyaFutan : KohiSeikyu, "サービス費用"}, {MealKensu, MealHoken, "食事提供費用"}};
    case Generation::Later:
        return {{Kensu, insurance ? RiyosyaFutan : KohiSeikyu, "サービス費用"},
                {MealKensu, insurance ? MealHoken : MealKohi, "特定入所者介護サービス費等"}};
    case Generation::Programme:
        return {};
    }
    return {};
}

// The top of each cost row on each unit's form (RKR00300 ... RKR01000); 0: no such row.
struct RowPlace {
    // The index of the row in the invoice's Hiyo array, which need not follow the printed order.
    int part;
    // The top of the row's figures, not of its cell; bands works out the cell edges from it.
    std::array<qreal, kUnits> top;
};

// These three rows stand on all seven units, so the insurance block is never empty and addBlock
// can take the first and last band without a check.
const std::vector<RowPlace>& insuranceRows()
{
    static const std::vector<RowPlace> rows = {
        {kInsuranceServices, {440, 420, 420, 420, 420, 420, 458}},
        {kInsurancePlan, {492, 453, 453, 453, 453, 453, 490}},
        {kInsuranceTotal, {542, 484, 484, 484, 484, 484, 521}},
    };
    return rows;
}

const std::vector<RowPlace>& publicRows()
{
    // Rows move up or down from unit to unit as others come and go. On RKR00900 the row of law 54
    // takes 781, for example, and law 51, which has 781 on RKR00800, stands at 811. Part 20 is
    // listed between 9 and 10 because it prints there.
    static const std::vector<RowPlace> rows = {
        {3, {683, 594, 600, 600, 600, 600, 640}},   // 12, services
        {4, {716, 627, 630, 630, 630, 630, 672}},   // 12, care-plan support
        {5, {748, 658, 658, 658, 658, 658, 0}},     // 10
        {6, {780, 690, 690, 0, 0, 0, 0}},           // 11
        {7, {813, 722, 720, 690, 690, 690, 0}},     // 21
        {8, {846, 754, 750, 720, 720, 720, 0}},     // 15
        {9, {878, 786, 781, 750, 750, 750, 0}},     // 19
        {20, {0, 0, 0, 0, 0, 781, 0}},              // 54
        {10, {910, 818, 811, 781, 781, 811, 0}},    // 51
        {11, {942, 0, 0, 0, 0, 0, 0}},              // 56
        {12, {974, 849, 842, 811, 0, 0, 0}},        // 57
        {13, {1006, 881, 872, 842, 811, 842, 698}}, // 81
        {14, {0, 913, 899, 872, 842, 872, 0}},      // 86
        {15, {0, 945, 931, 899, 872, 899, 0}},      // 87
        {16, {0, 977, 962, 931, 899, 931, 0}},      // 88
        {17, {0, 0, 993, 962, 931, 962, 0}},        // 66
        {18, {0, 0, 1024, 993, 962, 993, 724}},     // 58
        {kLaw25, {0, 0, 0, 1024, 993, 1024, 749}},  // 25
        {kPublicTotal, {1039, 1042, 1068, 1068, 1068, 1068, 778}},
    };
    return rows;
}

// The legal number of a public cost row.
int lawOf(int part)
{
    // One entry for each part from 3 to 20, in the order of the parts and not of the printed rows,
    // so law 54 comes last. Part 13 reads laws[10], which is 81. A new part needs an entry here
    // before kPublicTotal grows.
    static const int laws[] = {12, 12, 10, 11, 21, 15, 19, 51, 56, 57, 81, 86, 87, 88, 66, 58, 25, 54};
    // Insurance rows and the public total have no law and give 0. publicCaption relies on this to
    // reach the caption of the total.
    return part >= kPublicServices && part < kPublicTotal ? laws[part - kPublicServices] : 0;
}

// The public total counts as public too, so code that needs only the rows with a law has to
// exclude it separately.
bool isPublic(int part) { return part >= kPublicServices; }

// Public rows that print their meal (or specified-resident) figures.
bool printsMeals(InvoiceUnit unit, int part)
{
    switch (generationOf(unit)) {
    case Generation::First: {
        const int law = lawOf(part);
        // The first services row is tested by part and not by law, because law 12 has two rows and
        // the care-plan row prints no meal figures.
        return part == kPublicServices || law == 15 || law == 19 || law == 51 || law == 56 || law == 57 || law == 81;
    }
    case Generation::Later:
        // The index comparison would also let RKR01000 through, but generationOf has already sent
        // that unit to the Programme case.
        return part == kPublicServices || (part == kLaw25 && unitIndex(unit) >= unitIndex(InvoiceUnit::RKR00700));
    case Generation::Programme:
        return false;
    }
    return false;
}

// Holds only as long as the meal figures stay together at the end of Figure.
bool isMeal(Figure f) { return f >= MealKensu; }

// Whether a row prints a figure the unit has a column for.
bool rowPrints(InvoiceUnit unit, int part, Figure figure)
{
    // True for figures that the unit has no column for as well. figurePlace still searches the
    // columns afterwards, and addBlock only asks about columns that exist.
    if (part == kInsuranceServices || part == kInsuranceTotal)
        return true;
    // The care-plan row has neither a public claim nor a user's share nor meal figures; addBlock
    // marks those cells as not filled.
    if (part == kInsurancePlan)
        return figure == Kensu || figure == Tensu || figure == Gokei || figure == HokenSeikyu;
    // The public total has to be handled before the general rules below, which would print Kensu,
    // Tensu and Gokei in it.
    if (part == kPublicTotal) {
        switch (generationOf(unit)) {
        case Generation::First: return figure == KohiSeikyu || isMeal(figure);
        case Generation::Later: return figure == KohiSeikyu || figure == MealKohi;
        case Generation::Programme: return figure == KohiSeikyu;
        }
    }
    // The meal figures of a public row depend on both unit and law; the service figures in the
    // next line are the same for all public rows with a law.
    if (isMeal(figure))
        return printsMeals(unit, part);
    return figure == Kensu || figure == Tensu || figure == Gokei || figure == KohiSeikyu;
}

qreal rowTop(const RowPlace& row, InvoiceUnit unit) { return row.top[static_cast<std::size_t>(unitIndex(unit))]; }

bool rowExists(const RowPlace& row, InvoiceUnit unit, int claimYM)
{
    // Zero in the table means that the unit's form has no such row. This comes first, so the claim
    // month matters only on units that have the row of law 25.
    if (rowTop(row, unit) <= 0)
        return false;
    // The row of the support for Japanese left behind in China came with April 2008's claims.
    return row.part != kLaw25 || fChkSinTeikyo200804(claimYM);
}

// Added to Column::x to get the point where a figure ends; cellRights adds 3 more for the ruled
// edge of the cell.
qreal padOf(InvoiceUnit unit) { return unit == InvoiceUnit::RKR00300 ? 6 : 8; }

// Shifts two figures of the first form away from their columns. Only the figure moves: cellRights
// works from column.x, so the insurance-plan amount ends at 315 + 6 = 321 while its cell still
// ends at 318 + 6 + 3 = 327.
qreal figureX(InvoiceUnit unit, int part, const Column& column)
{
    if (unit == InvoiceUnit::RKR00300 && part == kInsurancePlan && column.figure == HokenSeikyu)
        return 315;
    if (unit == InvoiceUnit::RKR00300 && part == kPublicTotal && column.figure == MealKohi)
        return 686;
    return column.x;
}

// A text without a bar gives a list of one line, so one-line and stacked captions take the same
// path.
QStringList split(const char* text) { return QString::fromUtf8(text).split(u'|'); }

// ---- The captions of the rows ----------------------------------------------------------

QStringList insuranceCaption(Generation g, int part)
{
    // The total reads the same in all generations and is taken out first, which leaves two rows
    // for the switch to tell apart.
    if (part == kInsuranceTotal)
        return {QStringLiteral("合計")};
    const bool services = part == kInsuranceServices;
    switch (g) {
    case Generation::First:
        return services ? split("居宅サービス・|施設サービス") : split("居宅介護支援");
    case Generation::Later:
        return services ? split("居宅・施設ｻｰﾋﾞｽ|介護予防ｻｰﾋﾞｽ|地域密着型ｻｰﾋﾞｽ等") : split("居宅介護支援・|介護予防支援");
    case Generation::Programme:
        return services ? split("訪問型サービス費・|通所型サービス費・|その他の生活支援サービス費")
                        : split("介護予防ケアマネジメント費");
    }
    return {};
}

// The caption of a public row: its category ("生保") and its lines.
struct PublicCaption {
    QString category;
    QStringList lines;
};

PublicCaption publicCaption(InvoiceUnit unit, int part)
{
    const int u = unitIndex(unit);
    const bool first = unit == InvoiceUnit::RKR00300;
    const bool u400 = unit == InvoiceUnit::RKR00400;
    const bool programme = unit == InvoiceUnit::RKR01000;
    // RKR01000 has the highest index but its own wording, so it is excluded from the "700 and
    // later" group.
    const bool from700 = u >= unitIndex(InvoiceUnit::RKR00700) && !programme;
    const QString seiho = programme ? QStringLiteral("生　保") : QStringLiteral("生保");
    // The switch goes by law, not by part, so the caption stays with its law wherever the row
    // stands on a unit. The public total has law 0, matches no case and gets the caption after the
    // switch.
    switch (lawOf(part)) {
    case 12:
        // Law 12 has two rows, so the part decides between the services caption and the care-plan
        // caption. Both carry the category, for which addBlock sets aside a narrow column.
        if (part == kPublicServices) {
            if (first || u400)
                return {seiho, split("居宅サービス・|施設サービス")};
            if (programme)
                return {seiho, split("訪問型サービス費・|通所型サービス費・|その他の生活支援サービス費")};
            return {seiho, split("居宅・施設ｻｰﾋﾞｽ|介護予防ｻｰﾋﾞｽ|地域密着型ｻｰﾋﾞｽ等")};
        }
        if (first || u400)
            return {seiho, split("居宅介護支援")};
        if (programme)
            return {seiho, split("介護予防ケアマネジメント費")};
        return {seiho, split("居宅介護支援|介護予防支援")};
    case 10:
        // Three wordings: RKR00300 has its own, RKR00700 to RKR00900 name article 37-2, and
        // RKR00400 and RKR00500 still name article 34.
        return {{}, split(first ? "結３４" : from700 ? "感染症 37条の2" : "結核　34条")};
    case 11:
        return {{}, split(first ? "結３５" : "結核　35条")};
    case 21:
        return {{}, split(first ? "精３２" : u400 ? "精神　32条" : "障自・通院医療")};
    case 15:
        return {{}, split(first ? "身障|更生" : u400 ? "身障・更生" : "障自・更正医療")};
    case 19:
        return {{}, split(first ? "原爆|一般" : "原爆・一般")};
    case 54:
        return {{}, split("難病法")};
    case 51:
        return {{}, split(first ? "特定疾患" : "特定疾患等|治療研究")};
    case 56:
        return {{}, split("施行時|経過措置")};
    case 57:
        return {{}, split(first ? "障害者|支援措置" : u400 ? "障害者・支援措|置" : "障害者・支援措置（経|過措置)")};
    case 81:
        return {{}, split(first ? "原爆|福祉" : "被爆者助成")};
    case 86:
        return {{}, split("被爆体験者")};
    case 87:
        return {{}, split("有機ヒ素・緊急|措置")};
    case 88:
        return {{}, split("水俣病総合対策|メチル水銀")};
    case 66:
        return {{}, split("石綿・救済措置")};
    case 58:
        return {{}, split(programme ? "障害者・支援措置(全額免除)" : "障害者・支援措置(全|額免除)")};
    case 25:
        return {{}, split("中国残留邦人等")};
    }
    return {{}, {programme ? QStringLiteral("合　計") : QStringLiteral("合計")}};
}

QString lawText(InvoiceUnit unit, int part)
{
    const int law = lawOf(part);
    // An empty text for rows without a law, instead of a printed 0.
    if (law == 0)
        return {};
    const QString digits = QString::number(law);
    if (unit != InvoiceUnit::RKR00300)
        return digits;
    QString wide;
    // The first form prints the number in full-width digits. They run from U+FF10 in the same
    // order as ASCII, so the digit's offset from '0' is enough: '2' becomes U+FF12.
    for (const QChar c : digits)
        wide += QChar(0xFF10 + (c.unicode() - u'0'));
    return wide;
}

// ---- Geometry ----------------------------------------------------------------------------

constexpr qreal kTableLeft = 34;
// Taken from the caption column of the public block only; the insurance block's captions begin at
// the table's left edge.
constexpr qreal kLawWidth = 22;      // the legal number's column of the public block
constexpr qreal kCategoryWidth = 24;  // "生保" beside the captions of law 12
// Kept above the first row's band. With column groups, 18 of it goes to the group heading and 28
// to the column headings.
constexpr qreal kHeadingHeight = 46;
constexpr qreal kTextMiddle = 6;     // from a size-8 figure's top to its middle
// Also sets the limit in bands, where a row reaches at most 1.6 times this, 25.6, from its middle.
constexpr qreal kHalfRow = 16;       // the outer rows reach this far from their middle

// The vertical extent of one row's cells, from which addBlock draws the rules, captions and
// shading.
struct Band {
    qreal top;
    qreal bottom;
};

// The rows' bands: the boundary between two rows halfway between their middles, the outer
// rows half a row beyond theirs.
std::vector<Band> bands(const std::vector<qreal>& tops)
{
    std::vector<Band> result;
    for (std::size_t i = 0; i < tops.size(); ++i) {
        // The tops have to be in ascending order. RKR00400's insurance tops 420, 453 and 484 have
        // their middles at 426, 459 and 490, which gives boundaries at 442.5 and 474.5 and outer
        // edges at 410 and 506.
        const qreal middle = tops[i] + kTextMiddle;
        const qreal up = i > 0 ? (middle - (tops[i - 1] + kTextMiddle)) / 2 : kHalfRow;
        const qreal down = i + 1 < tops.size() ? (tops[i + 1] + kTextMiddle - middle) / 2 : kHalfRow;
        // The limit keeps a row from growing into a wide space. Neighbours share a boundary up to
        // 51.2 apart; beyond that each stops 25.6 from its own middle.
        result.push_back({middle - std::min(up, kHalfRow * 1.6), middle + std::min(down, kHalfRow * 1.6)});
    }
    return result;
}

// The right edges of the figure cells; the first cell is as wide as the second.
std::vector<qreal> cellRights(InvoiceUnit unit, const std::vector<Column>& columns)
{
    std::vector<qreal> rights;
    for (const Column& column : columns)
        rights.push_back(column.x + padOf(unit) + 3);
    return rights;
}

qreal firstCellLeft(const std::vector<qreal>& rights)
{
    // The table gives only right edges, so the first cell borrows the width of the second. With
    // edges at 211 and 266 it begins at 211 - 55 = 156, which is also where the caption column
    // ends.
    return rights.size() > 1 ? rights[0] - (rights[1] - rights[0]) : rights[0] - 50;
}

// The name is more than a label: makeLayout removes captions by it. The tag tells apart the
// alternative form numbers in the header; 0 is the ordinary case.
Caption caption(const QString& name, const QRectF& rect, const QString& text, qreal points,
                Qt::Alignment alignment = Qt::AlignCenter, int tag = 0)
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

// Lines of text stacked in a rectangle, each at the size that lets all of them fit.
void stackedCaption(FormLayout& layout, const QString& name, const QRectF& rect, const QStringList& lines,
                    qreal maxPoints, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    // Also keeps the division by the number of lines below from dividing by zero.
    if (lines.isEmpty())
        return;
    // Dividing points by 0.75 turns them into layout units of 1/96 inch, and 1.25 is the line
    // spacing. Seven points need 11.67 a line. Three lines in a row 32.5 high get only 10.83 each,
    // so the next line reduces the text to 6.5 points.
    const qreal lineHeight = std::min(rect.height() / lines.size(), maxPoints / 0.75 * 1.25);
    const qreal points = std::min(maxPoints, lineHeight * 0.75 / 1.25);
    // The stack is centred as a whole, so lines at full size in a high cell stay close together
    // instead of spreading over it.
    const qreal top = rect.center().y() - lineHeight * lines.size() / 2;
    for (qsizetype i = 0; i < lines.size(); ++i)
        layout.captions.push_back(caption(name, QRectF(rect.left() + 2, top + lineHeight * i, rect.width() - 4, lineHeight),
                                          lines[i], points, alignment));
}

void addBox(FormLayout& layout, const QRectF& rect, qreal width = 0.8) { layout.frames.push_back({rect, width, 0}); }
void addRule(FormLayout& layout, QLineF line, qreal width = 0.6) { layout.rules.push_back({line, width}); }

// One block of the table: the heading band, the caption column and the figure cells, the
// cells a row does not fill shaded (struck through on the first two layouts).
void addBlock(FormLayout& layout, InvoiceUnit unit, bool publicBlock, int claimYM)
{
    const Generation g = generationOf(unit);
    const std::vector<Column>& columns = publicBlock ? publicColumns(g) : insuranceColumns(g);
    std::vector<const RowPlace*> rows;
    // Rows are chosen by rowTop alone and not by rowExists, so the row of law 25 keeps its place
    // in the grid even for a claim month that does not have it. Only its captions and shading
    // change.
    for (const RowPlace& row : publicBlock ? publicRows() : insuranceRows())
        if (rowTop(row, unit) > 0)
            rows.push_back(&row);
    // bands needs ascending tops, and the code below takes the last row for the total. Sorting by
    // the unit's own tops gives both, whatever order the table lists the parts in.
    std::sort(rows.begin(), rows.end(),
              [unit](const RowPlace* a, const RowPlace* b) { return rowTop(*a, unit) < rowTop(*b, unit); });
    std::vector<qreal> tops;
    for (const RowPlace* row : rows)
        tops.push_back(rowTop(*row, unit));
    const std::vector<Band> rowBands = bands(tops);
    const std::vector<qreal> rights = cellRights(unit, columns);
    const qreal figuresLeft = firstCellLeft(rights);
    // Both blocks hang from their first row: its band gives the table's top, and the title stands
    // 18 above that. Moving a block means changing the row tops, not a position here.
    const qreal tableTop = rowBands.front().top - kHeadingHeight;
    const qreal tableBottom = rowBands.back().bottom;
    const qreal tableRight = rights.back();
    const QString block = publicBlock ? QStringLiteral("public") : QStringLiteral("insurance");

    // The block's title above it.
    const char* title = publicBlock ? "公費請求" : g == Generation::Programme ? "事業費請求" : "保険請求";
    layout.captions.push_back(caption(block + QStringLiteral("Title"), QRectF(kTableLeft, tableTop - 18, 120, 16),
                                      QString::fromUtf8(title), 10, Qt::AlignLeft | Qt::AlignVCenter));
    addBox(layout, QRectF(kTableLeft, tableTop, tableRight - kTableLeft, tableBottom - tableTop), 1.2);

    // Heading band: "区分" over the captions, the groups over their columns, the columns.
    addRule(layout, QLineF(kTableLeft, rowBands.front().top, tableRight, rowBands.front().top), 1.0);
    addRule(layout, QLineF(figuresLeft, tableTop, figuresLeft, tableBottom), 1.0);
    layout.captions.push_back(caption(block + QStringLiteral("Heading"),
                                      QRectF(kTableLeft, tableTop, figuresLeft - kTableLeft, kHeadingHeight),
                                      QStringLiteral("区分"), 8));
    const std::vector<ColumnGroup> groups = columnGroups(g, !publicBlock);
    // Without groups the height is 0, and the column headings below then use the whole heading
    // band.
    const qreal groupHeight = groups.empty() ? 0 : 18;
    auto columnIndex = [&](Figure f) {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i].figure == f)
                return i;
        // Keeps the index inside the columns if a group names a figure that the block does not
        // have.
        return columns.size() - 1;
    };
    for (const ColumnGroup& group : groups) {
        const std::size_t first = columnIndex(group.first);
        const std::size_t last = columnIndex(group.last);
        // A group begins where the column before it ends; the first one begins at the edge of the
        // caption column.
        const qreal left = first == 0 ? figuresLeft : rights[first - 1];
        layout.captions.push_back(caption(block + QStringLiteral("Group"),
                                          QRectF(left, tableTop, rights[last] - left, groupHeight),
                                          QString::fromUtf8(group.text), 8));
        addRule(layout, QLineF(left, tableTop + groupHeight, rights[last], tableTop + groupHeight));
        // A group after the first gets a heavy rule over the full height of the table, which
        // separates the meal columns from the service columns.
        if (first > 0)
            addRule(layout, QLineF(left, tableTop, left, tableBottom), 1.0);
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const qreal left = i == 0 ? figuresLeft : rights[i - 1];
        // The thin column rules begin under the group heading, so they do not cut through its
        // text.
        if (i > 0)
            addRule(layout, QLineF(left, tableTop + groupHeight, left, tableBottom));
        stackedCaption(layout, block + QStringLiteral("Column"),
                       QRectF(left, tableTop + groupHeight, rights[i] - left, kHeadingHeight - groupHeight),
                       split(columns[i].heading), 7, Qt::AlignCenter);
    }

    // The rows: their rules, captions and the cells they leave empty.
    const qreal captionLeft = publicBlock ? kTableLeft + kLawWidth : kTableLeft;
    // Separates the law's number from the caption. It stops at the top of the last row because the
    // total's caption runs across both columns.
    if (publicBlock)
        addRule(layout, QLineF(captionLeft, rowBands.front().top, captionLeft, rowBands.back().top));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const RowPlace& row = *rows[r];
        const Band band = rowBands[r];
        // The first row has no rule here, since the heavier line under the heading band already
        // closes it off at the top.
        if (r > 0)
            addRule(layout, QLineF(kTableLeft, band.top, tableRight, band.top), row.part == kPublicTotal ? 1.0 : 0.6);
        const QRectF captionRect(captionLeft, band.top, figuresLeft - captionLeft, band.bottom - band.top);
        // Row captions are named after their part, such as "publicRow7", so the names do not
        // depend on where a row is printed.
        const QString rowName = block + QStringLiteral("Row%1").arg(row.part);
        // The row of law 25 is told apart: its caption prints only on claims that have it.
        const QString captionName = row.part == kLaw25 ? QStringLiteral("law25") : rowName;
        // Rows with a law have up to three pieces side by side: the number, the category for law
        // 12, and the caption lines. They all use captionName, so that makeLayout can remove the
        // texts of law 25 together.
        if (publicBlock && row.part != kPublicTotal) {
            layout.captions.push_back(caption(captionName,
                                              QRectF(kTableLeft, band.top, kLawWidth, band.bottom - band.top),
                                              lawText(unit, row.part), 8));
            const PublicCaption text = publicCaption(unit, row.part);
            QRectF linesRect = captionRect;
            if (!text.category.isEmpty()) {
                layout.captions.push_back(caption(captionName, QRectF(captionLeft, band.top, kCategoryWidth,
                                                                      band.bottom - band.top),
                                                  text.category, 7));
                addRule(layout, QLineF(captionLeft + kCategoryWidth, band.top, captionLeft + kCategoryWidth, band.bottom));
                // Narrows the area for the caption lines so that they begin to the right of the
                // category and its rule.
                linesRect.setLeft(captionLeft + kCategoryWidth);
            }
            stackedCaption(layout, captionName, linesRect, text.lines, 7);
        } else {
            // The public total takes the full width from the table's left edge, since it has no
            // law number to leave room for.
            const QRectF rect = row.part == kPublicTotal
                                    ? QRectF(kTableLeft, band.top, figuresLeft - kTableLeft, band.bottom - band.top)
                                    : captionRect;
            const QStringList lines =
                publicBlock ? publicCaption(unit, row.part).lines : insuranceCaption(g, row.part);
            stackedCaption(layout, rowName, rect, lines, 7,
                           lines.size() == 1 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        }
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // A cell is left open if the row prints that figure. The row of law 25 needs a
            // suitable claim month as well; for an earlier one all its cells are marked, matching
            // figurePlace, which then gives no place in that row.
            if (rowPrints(unit, row.part, columns[i].figure) && (row.part != kLaw25 || fChkSinTeikyo200804(claimYM)
                                                                 || unitIndex(unit) < unitIndex(InvoiceUnit::RKR00700)))
                continue;
            const qreal left = i == 0 ? figuresLeft : rights[i - 1];
            const QRectF cell(left, band.top, rights[i] - left, band.bottom - band.top);
            // The style of the mark does not follow the generation alone: RKR00400 has the later
            // columns but still strikes its cells through.
            if (g == Generation::First || unit == InvoiceUnit::RKR00400)
                layout.strikes.push_back({cell, true});
            else
                layout.grey.push_back(cell);
        }
    }
}

void addHeader(FormLayout& layout, InvoiceUnit unit)
{
    const Generation g = generationOf(unit);
    const bool programme = g == Generation::Programme;
    // Title and form number (its variants by the federation of the office's prefecture).
    if (programme) {
        layout.captions.push_back(caption(QStringLiteral("title"), QRectF(230, 18, 334, 26),
                                          QStringLiteral("介護予防・日常生活支援総合事業費"), 15));
        layout.captions.push_back(caption(QStringLiteral("title"), QRectF(230, 44, 334, 26), QStringLiteral("請求書"), 15));
    } else {
        layout.captions.push_back(caption(QStringLiteral("title"), QRectF(230, 30, 334, 30),
                                          QStringLiteral("介護給付費請求書"), 17));
    }
    // RKR00400 shares the form number of the first layout although its columns are the later ones,
    // so it is named here as well.
    const QString formNumber = g == Generation::First || unit == InvoiceUnit::RKR00400
                                   ? QStringLiteral("様式第一（一）")
                                   : programme ? QStringLiteral("様式第一の二") : QStringLiteral("様式第一");
    const QString shortNumber = g == Generation::First || unit == InvoiceUnit::RKR00400
                                    ? QStringLiteral("様式第1(1)")
                                    : programme ? QStringLiteral("様式第1-2") : QStringLiteral("様式第1");
    const QString record = programme ? QStringLiteral("7113") : QStringLiteral("7111");
    // The form numbers at the left overlap, with the tags 99, 15 and 25 to tell them apart. A
    // frame has the same tag as the texts inside it, so a change to one variant has to keep the
    // tags of its pieces equal.
    layout.captions.push_back(caption(QStringLiteral("formNumber"), QRectF(kTableLeft, 14, 160, 16), formNumber, 9,
                                      Qt::AlignLeft | Qt::AlignVCenter, 99));
    layout.captions.push_back(caption(QStringLiteral("formNumber"), QRectF(600, 14, 160, 16), formNumber, 9,
                                      Qt::AlignRight | Qt::AlignVCenter, 1));
    layout.frames.push_back({QRectF(kTableLeft, 12, 84, 20), 0.8, 15});
    layout.captions.push_back(caption(QStringLiteral("formNumber"), QRectF(kTableLeft, 12, 84, 20), shortNumber, 9,
                                      Qt::AlignCenter, 15));
    layout.captions.push_back(caption(QStringLiteral("recordNumber"), QRectF(566, 36, 70, 18),
                                      QStringLiteral("(") + record + QStringLiteral(")"), 9,
                                      Qt::AlignLeft | Qt::AlignVCenter, 15));
    layout.frames.push_back({QRectF(kTableLeft, 8, 110, 36), 0.8, 25});
    layout.captions.push_back(caption(QStringLiteral("formNumber"), QRectF(kTableLeft, 8, 110, 18), formNumber, 9,
                                      Qt::AlignCenter, 25));
    layout.captions.push_back(caption(QStringLiteral("recordNumber"), QRectF(kTableLeft, 26, 110, 18), record, 9,
                                      Qt::AlignCenter, 25));
    // This caption and the trial one stand in the same rectangle. layOutInvoice sets the monitor
    // and trial options from different print modes, so at most one of the two is on.
    layout.captions.push_back(caption(QStringLiteral("monitor"), QRectF(610, 40, 150, 18), QStringLiteral("モニタ印刷"), 11,
                                      Qt::AlignRight | Qt::AlignVCenter));
    layout.captions.push_back(caption(QStringLiteral("trial"), QRectF(610, 40, 150, 18), QStringLiteral("試算用"), 11,
                                      Qt::AlignRight | Qt::AlignVCenter));

    // The service month: "(era) YY 年 MM 月分".
    layout.digitRuns.push_back({QStringLiteral("waYear"), 130, 80, 25, 2});
    layout.digitRuns.push_back({QStringLiteral("month"), 224, 80, 25, 2});
    layout.captions.push_back(caption({}, QRectF(150, 76, 24, 20), QStringLiteral("年"), 10));
    layout.captions.push_back(caption({}, QRectF(244, 76, 40, 20), QStringLiteral("月分"), 10,
                                      Qt::AlignLeft | Qt::AlignVCenter));
    layout.captions.push_back(caption({}, QRectF(kTableLeft, 120, 200, 18), QStringLiteral("保　険　者"), 11,
                                      Qt::AlignLeft | Qt::AlignVCenter));
    layout.captions.push_back(caption({}, QRectF(kTableLeft + 40, 146, 200, 18), QStringLiteral("（　別　記　）　殿"), 11,
                                      Qt::AlignLeft | Qt::AlignVCenter));
    addRule(layout, QLineF(kTableLeft, 166, 300, 166));
    layout.captions.push_back(caption({}, QRectF(kTableLeft, 190, 250, 18), QStringLiteral("下記のとおり請求します。"), 10,
                                      Qt::AlignLeft | Qt::AlignVCenter));

    // The issue date.
    const qreal pitch = programme ? 10 : 22;
    const std::array<qreal, 3> ends = programme ? std::array<qreal, 3>{273, 320, 361} : std::array<qreal, 3>{210, 280, 350};
    const qreal dateY = programme ? 226 : 236;
    const char* names[] = {"issueYear", "issueMonth", "issueDay"};
    const char* units[] = {"年", "月", "日"};
    for (int i = 0; i < 3; ++i) {
        layout.digitRuns.push_back({QString::fromLatin1(names[i]), ends[static_cast<std::size_t>(i)], dateY, pitch, 2});
        layout.captions.push_back(caption({}, QRectF(ends[static_cast<std::size_t>(i)] + (programme ? 8 : 16), dateY - 4,
                                                     20, 20),
                                          QString::fromUtf8(units[i]), 10));
    }

    // The office block. The number's ten boxes reach far to the left: its caption stands
    // in a narrow column of its own.
    constexpr qreal left = 420;
    constexpr qreal labelLeft = 436;
    // The x of a digit run is that of its last digit. Ten digits at a pitch of 28 that end at 734
    // begin at 734 - 9 * 28 = 482, which clears this edge at 466 but would run into a label column
    // reaching to 518.
    constexpr qreal numberLabelRight = 466;
    constexpr qreal labelRight = 518;
    constexpr qreal right = 762;
    constexpr qreal top = 128;
    constexpr qreal numberBottom = 158;
    constexpr qreal bottom = 318;
    addBox(layout, QRectF(left, top, right - left, bottom - top), 1.2);
    addRule(layout, QLineF(labelLeft, top, labelLeft, bottom));
    addRule(layout, QLineF(numberLabelRight, top, numberLabelRight, numberBottom));
    addRule(layout, QLineF(labelRight, numberBottom, labelRight, bottom));
    Caption office = caption({}, QRectF(left, top + 20, labelLeft - left, bottom - top - 40), QStringLiteral("請求事業所"), 9);
    // The label's column is only 16 wide, so its text runs downwards.
    office.vertical = true;
    layout.captions.push_back(office);
    // These lines divide the block into number, name, address and contact rows. The texts from
    // layOutInvoice are placed by fixed heights between them.
    for (const qreal y : {numberBottom, qreal(196), qreal(290)})
        addRule(layout, QLineF(labelLeft, y, right, y));
    addRule(layout, QLineF(labelRight, 222, right, 222));  // the postal code's line within 所在地
    stackedCaption(layout, {}, QRectF(labelLeft, top, numberLabelRight - labelLeft, numberBottom - top),
                   {QStringLiteral("事業所"), QStringLiteral("番号")}, 7, Qt::AlignCenter);
    layout.digitRuns.push_back({QStringLiteral("officeNumber"), 734, 139, 28, 10});
    layout.captions.push_back(caption({}, QRectF(labelLeft, numberBottom, labelRight - labelLeft, 196 - numberBottom),
                                      QStringLiteral("名称"), 8));
    layout.captions.push_back(caption({}, QRectF(labelLeft, 196, labelRight - labelLeft, 290 - 196),
                                      QStringLiteral("所在地"), 8));
    layout.captions.push_back(caption({}, QRectF(labelRight + 2, 200, 20, 18), QStringLiteral("〒"), 9));
    layout.digitRuns.push_back({QStringLiteral("postalCode"), 686, 205, 20, 7});
    layout.captions.push_back(caption({}, QRectF(labelLeft, 290, labelRight - labelLeft, bottom - 290),
                                      QStringLiteral("連絡先"), 8));
}

FormLayout makeLayout(InvoiceUnit unit, bool law25)
{
    FormLayout layout;
    addHeader(layout, unit);
    // addBlock asks the date check for a claim month, so the flag is turned back into one: the
    // first month that has the row of law 25, or the month before it.
    const int claimYM = law25 ? 200804 : 200803;
    addBlock(layout, unit, false, claimYM);
    addBlock(layout, unit, true, claimYM);
    // addBlock draws the row's captions in either case; removing them here leaves a marked but
    // unnamed row, and the positions of the other rows are the same in both variants.
    if (!law25)
        std::erase_if(layout.captions, [](const Caption& c) { return c.name == u"law25"; });
    return layout;
}

// The layout of a unit, with or without the row of law 25.
const FormLayout& layoutOf(InvoiceUnit unit, bool law25)
{
    // All 14 layouts, seven units with and without law 25, are built on the first call and only
    // read afterwards. C++ runs the initialiser of a local static once, even when several threads
    // arrive together.
    static const std::array<std::array<FormLayout, 2>, kUnits> layouts = [] {
        std::array<std::array<FormLayout, 2>, kUnits> made;
        for (int u = 0; u < kUnits; ++u)
            for (int withLaw25 = 0; withLaw25 < 2; ++withLaw25)
                made[static_cast<std::size_t>(u)][static_cast<std::size_t>(withLaw25)] =
                    makeLayout(static_cast<InvoiceUnit>(u), withLaw25 != 0);
        return made;
    }();
    return layouts[static_cast<std::size_t>(unitIndex(unit))][law25 ? 1 : 0];
}

const QString& figureOf(const THknRepKaigoKyuhuhiHiyoMeisai& row, int figure)
{
    // The fields stand in the order of Figure, and the index is not checked, so callers have to
    // pass 0 to 11. The array holds pointers, so the text is returned by reference to the row's
    // own field and lives as long as the row.
    const QString* figures[] = {&row.ServiceKensu,     &row.ServiceTensu,    &row.ServiceGokei,
                                &row.ServiceHokenSeikyu, &row.ServiceKohiSeikyu, &row.ServiceRiyosyaFutan,
                                &row.SyokuhiKensu,     &row.SyokuhiNobeNissu, &row.SyokuhiKingaku,
                                &row.SyokuhiHyojunFutan, &row.SyokuhiKohiSeikyu, &row.SyokuhiHokenSeikyu};
    return *figures[figure];
}

// A text of the office block: one line fitted into its box up to 48 bytes; a longer one on
// two lines in the smallest face, split after 54 bytes (53 before a double-byte character).
void officeText(statementforms::StatementCanvas& canvas, const QString& name, qreal y, qreal y1, qreal y2,
                qreal width6, const QString& text)
{
    // The limit counts bytes and not characters: 24 double-byte characters make 48 and stay on one
    // line, while 25 go to two.
    if (rtl::byteLength(text) <= 48) {
        canvas.fitText(name, 526, y, width6, text);
        return;
    }
    const auto [first, second] = statementforms::splitAtBytes(text, 54);
    // A width of 1 is too small for any text, which makes fitText choose its smallest face; the
    // two halves are not scaled to the box.
    canvas.fitText(name, 526, y1, 1, first);
    canvas.fitText(name, 526, y2, 1, second);
}

} // namespace

QString unitName(InvoiceUnit unit)
{
    // In the order of the enum, as unitIndex is used directly as the position.
    static const char* names[] = {"RKR00300", "RKR00400", "RKR00500", "RKR00700", "RKR00800", "RKR00900", "RKR01000"};
    return QString::fromLatin1(names[unitIndex(unit)]);
}

// Chooses the form by service month, with the newest layout tested first so that the first match
// wins. It never gives RKR01000: a caller that wants the programme's form has to name it.
InvoiceUnit careInvoiceUnit(int serviceYM)
{
    if (fChkSinTeikyo200904(serviceYM))
        return fChkSinTeikyo201501(serviceYM) ? InvoiceUnit::RKR00900 : InvoiceUnit::RKR00800;
    // The month is a number of the form YYYYMM, so it can be compared directly. In this branch
    // 200703 gives RKR00500 and 200704 gives RKR00700.
    if (fChkSinTeikyo200604(serviceYM))
        return serviceYM >= 200704 ? InvoiceUnit::RKR00700 : InvoiceUnit::RKR00500;
    if (fChkSinTeikyo200510(serviceYM))
        return InvoiceUnit::RKR00400;
    return InvoiceUnit::RKR00300;
}

// Turns a stored amount into its printed form, "1234567" into "1,234,567". An empty or blank field
// stays empty, so layOutInvoice prints nothing, while a stored zero prints as 0.
QString invoiceAmount(const QString& stored)
{
    const QString text = stored.trimmed();
    if (text.isEmpty())
        return {};
    // The default of 0 means that a text which is not a number prints as 0 and does not stop the
    // invoice.
    return rtl::formatNumber(u"###,###,###,##0", rtl::toFloatDef(text, 0));
}

// Gives the right end and the top of one figure, or an empty place if it is not printed. Three
// things have to hold: the unit has the row for that claim month, the row prints the figure, and
// the block has a column for it.
FigurePlace figurePlace(InvoiceUnit unit, int part, int figure, int claimYM)
{
    const Generation g = generationOf(unit);
    const std::vector<RowPlace>& rows = isPublic(part) ? publicRows() : insuranceRows();
    const auto row = std::find_if(rows.begin(), rows.end(), [part](const RowPlace& r) { return r.part == part; });
    if (row == rows.end() || !rowExists(*row, unit, claimYM) || !rowPrints(unit, part, static_cast<Figure>(figure)))
        return {};
    for (const Column& column : isPublic(part) ? publicColumns(g) : insuranceColumns(g))
        if (column.figure == figure)
            return {true, figureX(unit, part, column) + padOf(unit), rowTop(*row, unit)};
    return {};
}

report::Document layOutInvoice(InvoiceUnit unit, const THknRepKaigoKyuhuhiSeikyu& invoice,
                               const InvoiceOptions& options)
{
    const report::TextMetrics metrics;
    // figurePlace makes the same check on the same month, so the captions of law 25 and its
    // figures appear together.
    const bool law25 = fChkSinTeikyo200804(options.claimYM);
    statementforms::SheetOptions sheetOptions;
    sheetOptions.prefecture = options.prefecture;
    // Print modes 2 and 3 are monitor prints, 4 and 5 trial prints; with any other value both
    // options stay off.
    sheetOptions.monitor = options.printMode == 2 || options.printMode == 3;
    sheetOptions.trial = options.printMode == 4 || options.printMode == 5;
    std::vector<report::PageItem> sheet = statementforms::drawSheet(layoutOf(unit, law25), sheetOptions, metrics);
    // Done before the values are written, so only the blank form's rules are turned into a
    // picture.
    if (options.rulesAsPicture)
        sheet = statementforms::withRulesAsPicture(std::move(sheet), 300);

    report::Document document;
    document.title = unit == InvoiceUnit::RKR01000 ? QStringLiteral("介護予防・日常生活支援総合事業費請求書")
                                                   : QStringLiteral("介護給付費請求書");
    document.pageSize = QSizeF(statementforms::a4WidthMm, statementforms::a4LengthMm);
    report::Page page;
    page.number = 1;
    // The finished form is handed over as a shared constant list, apart from the texts that the
    // canvas adds to the page. The sheet is moved from and may not be used after this.
    page.background = std::make_shared<const std::vector<report::PageItem>>(std::move(sheet));
    statementforms::StatementCanvas canvas(page, metrics);

    // The header.
    canvas.text(QStringLiteral("era"), 56, 80, 10, invoice.Gengo);
    canvas.digitBox(QStringLiteral("waYear"), 130, 80, 25, invoice.WaYear);
    canvas.digitBox(QStringLiteral("month"), 224, 80, 25, invoice.Month);
    QString era, year, month, day;
    // If the date cannot be converted to an era date, the era and its digits are left out and the
    // rest of the invoice is still made.
    if (zxcommon::fDateTimeToWareki(options.issueDate, era, year, month, day)) {
        const bool programme = unit == InvoiceUnit::RKR01000;
        const qreal pitch = programme ? 10 : 22;
        const qreal y = programme ? 226 : 236;
        canvas.text(QStringLiteral("issueEra"), programme ? 200 : 110, y, 10, era);
        canvas.digitBox(QStringLiteral("issueYear"), programme ? 273 : 210, y, pitch, year);
        canvas.digitBox(QStringLiteral("issueMonth"), programme ? 320 : 280, y, pitch, month);
        canvas.digitBox(QStringLiteral("issueDay"), programme ? 361 : 350, y, pitch, day);
    }
    if (!options.serviceKind.isEmpty())
        canvas.fitText(QStringLiteral("serviceKind"), 400, 110, 150, options.serviceKind);
    const THknRepJigyosya& office = invoice.Jigyosya;
    // From RKR00800 on, the programme's form included, the address lines are fitted into 200
    // instead of 221. The office name and the telephone number keep the full width.
    const bool narrow = unitIndex(unit) >= unitIndex(InvoiceUnit::RKR00800);
    const qreal addressWidth = narrow ? 200 : 221;
    canvas.digitBox(QStringLiteral("officeNumber"), 734, 139, 28, office.JigyosyoNo);
    // The three heights are for one fitted line, or for the upper and lower of two lines when the
    // text is too long.
    officeText(canvas, QStringLiteral("officeName"), 175, 170, 184, 221, office.Name);
    canvas.digitBox(QStringLiteral("postalCode"), 686, 205, 20, office.PostalCode);
    officeText(canvas, QStringLiteral("address1"), 234, 228, 243, addressWidth, office.Address1);
    officeText(canvas, QStringLiteral("address2"), 260, 260, 275, addressWidth, office.Address2);
    canvas.fitText(QStringLiteral("telephone"), 526, 300, 221, office.Telephone);

    // The figures, right-aligned in their cells.
    constexpr qreal figureBox = 70;
    // Goes through all parts and all 12 figures and lets figurePlace reject those the form lacks,
    // so this loop needs no knowledge of the units.
    for (int part = 0; part < THknRepKaigoKyuhuhiSeikyu::HiyoRowCount; ++part)
        for (int figure = 0; figure < 12; ++figure) {
            const FigurePlace place = figurePlace(unit, part, figure, options.claimYM);
            if (!place.printed)
                continue;
            const QString text = invoiceAmount(figureOf(invoice.Hiyo[static_cast<std::size_t>(part)], figure));
            if (!text.isEmpty())
                canvas.rightText(QStringLiteral("figure%1_%2").arg(part).arg(figure), place.right - figureBox, place.top,
                                 figureBox, text);
        }
    // The canvas writes into this page, so the page may be moved into the document only after the
    // last text has been drawn.
    document.pages.push_back(std::move(page));
    return document;
}

} // namespace claimdocuments
