// The claim list's pages: the header, the column headings and eleven rows of four lines a
// landscape A4 page, each row an empty, data or total row as planned.

#include "modules/claims/documents/ClaimList.h"
#include "modules/claims/documents/ClaimListPages.h"
#include "modules/claims/documents/ListItems.h"

#include "calc/FeeRevisionDates.h"
#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/StatementCanvas.h"
#include "platform/report/TextMetrics.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/rtl/Strings.h"
#include "platform/zxcommon/ZXcommon.h"

namespace claimdocuments {

namespace {

// Positions in mm on the landscape page.
constexpr qreal kPageWidth = 297;
// In millimetres. Eleven rows from kRowsTop end at 46 + 11 × 13.6 = 195.6, which leaves room for
// the page number at 201. A change to the row height or to kRowsTop must keep that sum below 201.
constexpr qreal kPageHeight = 210;
constexpr qreal kLeft = 6;
constexpr qreal kRight = 291;
constexpr qreal kHeadingTop = 36;
constexpr qreal kRowsTop = 46;
constexpr qreal kRowHeight = 13.6;
// A row holds four text lines of 3.4 mm: care, medical, meal or specified-resident, and their
// total. The key columns and the insured person use the first three of the same lines.
constexpr qreal kLineHeight = kRowHeight / 4;

// Column edges: number, the three keys, the insured person, the line's kind, units, cost,
// insurance claim, ten public-expense columns, the public personal share and the user share.
constexpr qreal kNumber = 6, kKey1 = 13, kKey2 = 27, kKey3 = 41, kPerson = 57, kKind = 83, kUnits = 88, kCost = 104,
                kClaim = 122, kPublic = 140, kPublicWidth = 12, kPersonal = 260, kUser = 275;

// A borderless filled rectangle, used for the tint behind every second row.
report::PageItem fill(const QRectF& rect, const QColor& colour)
{
    report::PageItem item;
    item.kind = report::ItemKind::Shape;
    item.rect = rect;
    item.fill = colour;
    item.penStyle = Qt::NoPen;
    return item;
}

QString money(qint64 value) { return rtl::formatNumber(u"###,###,###,##0", value); }

// The service month of its first day as "R6.4".
QString eraMonth(const QString& serviceYM)
{
    QString era, year, month, day, letter;
    // Appending day 01 turns yyyymm into a full date number, so 202404 becomes 20240401. When the
    // conversion fails, the month is printed as it was stored.
    if (!zxcommon::fIntToWareki(serviceYM.toInt() * 100 + 1, era, year, month, day, letter))
        return serviceYM;
    // Going through toInt drops leading zeros, so a year "06" and month "04" give "6.4" after the
    // era letter.
    return letter + QString::number(year.toInt()) + u'.' + QString::number(month.toInt());
}

// A service type name in the three lines of its key column, 8 bytes each (7 before a
// double-byte character that would be cut).
std::array<QString, 3> namePieces(const QString& name)
{
    QString padded = name;
    // Padding to 24 bytes gives both splits enough text to work on, even for a short or empty
    // name. The blanks are trimmed off again below, and a piece that ends up empty is not drawn by
    // text().
    while (rtl::byteLength(padded) < 24)
        padded += u' ';
    const auto [first, rest] = statementforms::splitAtBytes(padded, 8);
    // The second split works on what the first one left, so a double-byte character held back from
    // line one starts line two. The third piece is everything that remains.
    const auto [second, third] = statementforms::splitAtBytes(rest, 8);
    return {first.trimmed(), second.trimmed(), third.trimmed()};
}

// One line's printed values: units, cost, claim, the ten columns, shares.
struct PrintedLine {
    qint64 units = 0, cost = 0, claim = 0, personal = 0, user = 0;
    // No value means the column is unused and prints blank, while a value of 0 prints "0".
    // publicColumns sets the difference and amounts() relies on it.
    std::array<std::optional<qint64>, kListColumns> columns;
};

int columnOfLaw(const std::array<QString, kListColumns>& headings, int law)
{
    // Law numbers are padded to two digits to match the start of headings such as "12:生保". The
    // unused heading of two blanks and "その他" start with no digits, so they match no law.
    const QString prefix = QStringLiteral("%1").arg(law, 2, 10, QLatin1Char('0'));
    for (int c = 0; c < kListColumns; ++c)
        if (headings[static_cast<std::size_t>(c)].startsWith(prefix))
            return c;
    // The law has no column of its own; publicColumns decides what becomes of its amount.
    return -1;
}

// The public-expense columns of a line: each used column "0", each law's amount in the first
// column headed by its number; laws of the later laws without a column go into the tenth.
std::array<std::optional<qint64>, kListColumns> publicColumns(const std::array<qint64, kListSlots>& amounts,
                                                              const std::array<QString, kListColumns>& headings)
{
    std::array<std::optional<qint64>, kListColumns> columns;
    // Columns in use start at 0 so that they print a figure even when the row has no amount for
    // that law. Columns headed by two blanks stay without a value.
    for (int c = 0; c < kListColumns; ++c)
        if (headings[static_cast<std::size_t>(c)] != u"  ")
            columns[static_cast<std::size_t>(c)] = 0;
    for (int slot = 0; slot < kListSlots; ++slot) {
        const qint64 amount = amounts[static_cast<std::size_t>(slot)];
        // Zero and negative amounts are passed over, which leaves the column at the 0 set above.
        if (amount <= 0)
            continue;
        const int column = columnOfLaw(headings, listSlotLaw(slot));
        // The tenth column collects several laws and therefore adds, while a law with its own
        // heading simply sets its column. The tenth present law has at least nine slots before it,
        // so its slot is 9 or higher. With slots 0 to 8, 10 and 12 present, the last two have no
        // heading of their own, and amounts of 500 and 300 there print as 800 under "その他".
        if (column >= 0)
            columns[static_cast<std::size_t>(column)] = amount;
        else if (slot >= 9)
            columns[kListColumns - 1] = columns[kListColumns - 1].value_or(0) + amount;
    }
    return columns;
}

std::array<PrintedLine, 4> printedLines(const ListAmounts& amounts, const std::array<QString, kListColumns>& headings)
{
    // Indexes 0 to 2 are the record's own lines and index 3 is their total, built up in the loop.
    // Its units stay 0 because care units, medical points and meal days are different measures,
    // and amounts() prints no units on that line.
    std::array<PrintedLine, 4> printed;
    std::array<qint64, kListSlots> sum{};
    for (std::size_t l = 0; l < 3; ++l) {
        const ListLine& a = amounts.lines[l];
        printed[l] = {a.units, a.cost, a.claim, a.personal, a.user, publicColumns(a.laws, headings)};
        // The laws are summed by slot and not by printed column, so the total line goes through
        // publicColumns once and gets the same column layout as the lines above it.
        for (std::size_t s = 0; s < sum.size(); ++s)
            sum[s] += a.laws[s];
        printed[3].cost += a.cost;
        printed[3].claim += a.claim;
        printed[3].personal += a.personal;
        printed[3].user += a.user;
    }
    printed[3].columns = publicColumns(sum, headings);
    return printed;
}

// What a data row adds to the count records: one for each printed value that is not zero,
// a public-expense column counted for the law its heading names.
ListAmounts countsOf(const ListAmounts& amounts, const std::array<QString, kListColumns>& headings)
{
    ListAmounts counts;
    // Counting starts from the printed values and not from the raw record, so amounts that
    // publicColumns passed over are not counted.
    const auto printed = printedLines(amounts, headings);
    for (std::size_t l = 0; l < 3; ++l) {
        ListLine& c = counts.lines[l];
        const PrintedLine& p = printed[l];
        // Each comparison gives 0 or 1. Adding these records over the data rows of a group
        // therefore gives the number of rows with a figure in that place.
        c.units = p.units != 0;
        c.cost = p.cost != 0;
        c.claim = p.claim != 0;
        c.personal = p.personal != 0;
        c.user = p.user != 0;
        for (int column = 0; column < kListColumns; ++column) {
            const auto& value = p.columns[static_cast<std::size_t>(column)];
            // The count goes back from the printed column to a law slot, because a count record is
            // later printed through printedLines like an amount record and is spread over the
            // columns again there. A heading without a slot adds no count.
            const int law = lawOfPublicName(headings[static_cast<std::size_t>(column)]);
            const int slot = listSlotOfLaw(law);
            if (value && *value != 0 && slot >= 0)
                c.laws[static_cast<std::size_t>(slot)] += 1;
        }
    }
    // One for each data row, whatever its amounts. The sum is the number shown in the caption of
    // the count rows, so a person listed with two service types adds 2.
    counts.count = 1;
    return counts;
}

// Paints one list from start to end. Painting a data row also adds to the running totals, and
// painting a total row prints and clears one of them, so rows must be painted once each and in
// planned order. The list and the metrics are held by reference and must outlive the painter.
class ListPainter {
public:
    ListPainter(const ClaimListPrint& list, const report::TextMetrics& metrics) : m_list(list), m_metrics(metrics) {}

    // Turns the items into group keys, lets planListPages arrange them as rows and paints page
    // after page. Items, amounts and type names are matched by index, so those vectors must have
    // the same order and length. The items must already be sorted for the list kind, because
    // repeated keys are found by comparing neighbours.
    report::Document layOut()
    {
        report::Document document;
        document.title = claimListTitle(m_list.header.listKind);
        document.pageSize = QSizeF(kPageWidth, kPageHeight);
        std::vector<QString> keys;
        for (const ClaimListItem& item : m_list.items)
            keys.push_back(listGroupKey(item, m_list.header.listKind));
        const std::vector<ListPage> pages = planListPages(keys);
        // The last data row painted, or -1 before the first. It is kept across pages, since a page
        // can begin with a row that has no item of its own and still needs a subtitle, and empty
        // rows can repeat its keys.
        int lastItem = -1;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            report::Page page;
            page.number = static_cast<int>(p) + 1;
            const ListPage& rows = pages[p];
            // The subtitle names the group of the page's first data row, or the group going on.
            const int subtitleItem = !rows.empty() && rows.front().kind == ListRowKind::Data ? rows.front().item
                                     : lastItem >= 0                                          ? lastItem
                                                                                              : 0;
            // The subtitles may be left out altogether; otherwise there must be one for each item,
            // as the index is an item index.
            header(page, m_list.subtitles.empty() ? QString() : m_list.subtitles[static_cast<std::size_t>(subtitleItem)]);
            for (std::size_t r = 0; r < rows.size(); ++r) {
                // The row gets lastItem as it stood before this row; it moves on only after a data
                // row.
                row(page, static_cast<int>(r), rows[r], lastItem);
                if (rows[r].kind == ListRowKind::Data)
                    lastItem = rows[r].item;
            }
            page.items.push_back(label(QStringLiteral("F_Page1"), QRectF(kLeft, 201, kRight - kLeft, 5),
                                       QString::number(page.number), 8, Qt::AlignCenter, m_metrics));
            document.pages.push_back(std::move(page));
        }
        return document;
    }

private:
    void text(report::Page& page, const QString& name, qreal left, qreal right, qreal top, const QString& value,
              qreal points = 8, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
    {
        // Empty values add no item to the page. The rectangle is inset by 0.6 mm on both sides to
        // keep the text off the column rules.
        if (!value.isEmpty())
            page.items.push_back(label(name, QRectF(left + 0.6, top, right - left - 1.2, kLineHeight), value, points,
                                       alignment, m_metrics));
    }
    // An amount right-aligned, a size smaller from ten characters on.
    void amount(report::Page& page, const QString& name, qreal left, qreal right, qreal top, qint64 value)
    {
        const QString printed = money(value);
        // "1,234,567" has nine characters and prints at 8 points; "12,345,678" has ten and prints
        // at 7. The commas count towards the length.
        text(page, name, left, right, top, printed, printed.size() < 10 ? 8 : 7, Qt::AlignRight | Qt::AlignVCenter);
    }

    void header(report::Page& page, const QString& subtitle)
    {
        const ClaimListHeader& h = m_list.header;
        // Unlike text(), this adds the label even when the value is empty, and it takes the full
        // rectangle without an inset.
        auto put = [&](const QString& name, const QRectF& rect, const QString& value, qreal points,
                       Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
            page.items.push_back(label(name, rect, value, points, alignment, m_metrics));
        };
        put(QStringLiteral("H_PrintName"), QRectF(kLeft, 5, kRight - kLeft, 7), claimListTitle(h.listKind), 14,
            Qt::AlignCenter);
        put(QStringLiteral("H_SubName"), QRectF(kLeft, 12.5, kRight - kLeft, 5), QStringLiteral("（ ") + subtitle
            + QStringLiteral("分 ）"), 10, Qt::AlignCenter);
        put(QStringLiteral("H_YMD"), QRectF(220, 6, kRight - 220, 5), QStringLiteral("作成日：") + h.createdText, 8,
            Qt::AlignRight | Qt::AlignVCenter);
        put(QStringLiteral("H_Jigyosya"), QRectF(kLeft, 19, 160, 4.5), h.businessName, 9);
        put(QStringLiteral("H_Jigyosyo"), QRectF(kLeft, 24, 160, 4.5), QStringLiteral("事業所名称： ") + h.officeName, 9);
        QString era, year, month, day, letter;
        // The claim month is made a full date in the same way as in eraMonth, but the year and
        // month are printed as the conversion returns them, without dropping leading zeros.
        zxcommon::fIntToWareki(h.claimYM.toInt() * 100 + 1, era, year, month, day, letter);
        put(QStringLiteral("H_SeiYM"), QRectF(kLeft, 29, 160, 4.5),
            QStringLiteral("請求年月： ") + era + u' ' + year + QStringLiteral("年") + u' ' + month + QStringLiteral("月"), 9);

        // Column headings of two lines.
        const qreal top = kHeadingTop;
        // The heading band is 10 mm high, so each of its two lines gets 5 mm.
        const qreal half = (kRowsTop - kHeadingTop) / 2;
        page.items.push_back(line(kLeft, top, kRight, top, 0.3));
        // Indexed by list kind, key column and heading line. The order of the three keys in each
        // kind must stay the same as in keys() and repeatedKeys(), or the headings would stand
        // over the wrong values.
        static const char* const keyHeadings[3][3][2] = {
            {{"保険者", "番号"}, {"サービス", "提供年月"}, {"サービス", "種類名"}},
            {{"サービス", "提供年月"}, {"保険者", "番号"}, {"サービス", "種類名"}},
            {{"サービス", "種類名"}, {"保険者", "番号"}, {"サービス", "提供年月"}}};
        // The clamp keeps the index between 0 and 2, inside the table, whatever kind is passed.
        const int kind = std::clamp(h.listKind, 1, 3) - 1;
        const qreal keyEdges[] = {kKey1, kKey2, kKey3, kPerson};
        for (int k = 0; k < 3; ++k)
            for (int l = 0; l < 2; ++l)
                put(QStringLiteral("H_K%1_%2").arg(k + 1).arg(l + 1),
                    QRectF(keyEdges[k], top + half * l, keyEdges[k + 1] - keyEdges[k], half),
                    QString::fromUtf8(keyHeadings[kind][k][l]), 7, Qt::AlignCenter);
        put({}, QRectF(kNumber, top, kKey1 - kNumber, kRowsTop - top), QStringLiteral("NO"), 7, Qt::AlignCenter);
        put({}, QRectF(kPerson, top, kKind - kPerson, half), QStringLiteral("被保険者番号"), 7, Qt::AlignCenter);
        put({}, QRectF(kPerson, top + half, kKind - kPerson, half), QStringLiteral("被保険者名"), 7, Qt::AlignCenter);
        put({}, QRectF(kUnits, top, kCost - kUnits, half), QStringLiteral("単位数"), 7, Qt::AlignCenter);
        put({}, QRectF(kUnits, top + half, kCost - kUnits, half), QStringLiteral("・点数"), 7, Qt::AlignCenter);
        put({}, QRectF(kCost, top, kClaim - kCost, half), QStringLiteral("費用"), 7, Qt::AlignCenter);
        put({}, QRectF(kCost, top + half, kClaim - kCost, half), QStringLiteral("合計"), 7, Qt::AlignCenter);
        // This heading spans the insurance claim and all ten public-expense columns; their own
        // headings stand in the lower half.
        put({}, QRectF(kClaim, top, kPersonal - kClaim, half), QStringLiteral("請求額"), 7, Qt::AlignCenter);
        put({}, QRectF(kClaim, top + half, kPublic - kClaim, half), QStringLiteral("保険"), 7, Qt::AlignCenter);
        for (int c = 0; c < kListColumns; ++c) {
            const qreal left = kPublic + kPublicWidth * c;
            put(QStringLiteral("C_Kohi%1").arg(c + 1), QRectF(left, top + half, kPublicWidth, half),
                m_list.headings[static_cast<std::size_t>(c)], 6, Qt::AlignCenter);
            // The dividers between the public-expense columns begin at half height, below the
            // heading that spans them.
            page.items.push_back(line(left, top + half, left, kRowsTop));
        }
        put({}, QRectF(kPersonal, top, kRight - kPersonal, half), QStringLiteral("利用者負担"), 7, Qt::AlignCenter);
        put({}, QRectF(kPersonal, top + half, kUser - kPersonal, half), QStringLiteral("公費分"), 7, Qt::AlignCenter);
        put({}, QRectF(kUser, top + half, kRight - kUser, half), QStringLiteral("保険分"), 7, Qt::AlignCenter);
        page.items.push_back(line(kClaim, top + half, kRight, top + half));
        for (const qreal x : {kLeft, kKey1, kKey2, kKey3, kPerson, kUnits, kCost, kClaim, kPublic, kPersonal, kUser, kRight})
            page.items.push_back(line(x, top, x, kRowsTop));
        page.items.push_back(line(kLeft, kRowsTop, kRight, kRowsTop, 0.3));
    }

    // Draws the vertical rules of one row and its bottom line; the top line is the bottom of the
    // row above or of the heading band. With `all` false, the rules between the left edge and the
    // kind column are left out, which opens one wide cell for the caption of a total row.
    void rules(report::Page& page, qreal top, bool all)
    {
        const qreal bottom = top + kRowHeight;
        const std::initializer_list<qreal> edges = {kLeft, kKey1, kKey2, kKey3, kPerson, kKind, kUnits, kCost, kClaim,
                                                    kPersonal, kUser, kRight};
        for (const qreal x : edges)
            if (all || x <= kLeft || x >= kKind)
                page.items.push_back(line(x, top, x, bottom));
        // Starts at 1 because the left edge of the first public-expense column is drawn separately
        // below, without the thin 0.1 pen.
        for (int c = 1; c < kListColumns; ++c)
            page.items.push_back(line(kPublic + kPublicWidth * c, top, kPublic + kPublicWidth * c, bottom, 0.1));
        page.items.push_back(line(kPublic, top, kPublic, bottom));
        page.items.push_back(line(kLeft, bottom, kRight, bottom, 0.2));
    }

    // The four lines of an amount record.
    void amounts(report::Page& page, qreal top, const ListAmounts& record, bool specifiedResident)
    {
        const char* kinds[] = {"介", "医", specifiedResident ? "特" : "食", "計"};
        // Amount and count records take the same path, so the fourth line of a count record is
        // also the sum of the three above. A row with a care cost and a meal cost adds 1 to each
        // of those lines and 2 to the cost on the total line.
        const auto printed = printedLines(record, m_list.headings);
        for (int l = 0; l < 4; ++l) {
            const qreal y = top + kLineHeight * l;
            const QString n = QString::number(l + 1);
            text(page, QStringLiteral("lblKubun") + n, kKind, kUnits, y, QString::fromUtf8(kinds[l]), 7, Qt::AlignCenter);
            const PrintedLine& p = printed[static_cast<std::size_t>(l)];
            // The total line has no units figure, as printedLines does not sum them.
            if (l < 3)
                amount(page, QStringLiteral("D_TaniTen_") + n, kUnits, kCost, y, p.units);
            amount(page, QStringLiteral("D_HiyoKei_") + n, kCost, kClaim, y, p.cost);
            amount(page, QStringLiteral("D_SeikyuGaku_") + n, kClaim, kPublic, y, p.claim);
            for (int c = 0; c < kListColumns; ++c)
                if (const auto& value = p.columns[static_cast<std::size_t>(c)])
                    amount(page, QStringLiteral("D_Kohi%1_%2").arg(c + 1).arg(n), kPublic + kPublicWidth * c,
                           kPublic + kPublicWidth * (c + 1), y, *value);
            amount(page, QStringLiteral("D_HutanKo_") + n, kPersonal, kUser, y, p.personal);
            amount(page, QStringLiteral("D_HutanHo_") + n, kUser, kRight, y, p.user);
        }
    }

    struct Keys {
        QString hokensyaNo;
        QString month;
        QString type;
    };

    // The key columns of a row: the list kind's order; `blank` leaves the first n empty.
    void keys(report::Page& page, qreal top, const ClaimListItem& item, const QString& typeName, int blank)
    {
        const std::array<QString, 3> pieces = namePieces(typeName);
        // The insurer number and the month fill the first line only; the service type name can
        // take all three. The empty pieces are dropped by text().
        const std::array<QString, 3> insurer = {item.hokensyaNo, {}, {}};
        const std::array<QString, 3> month = {eraMonth(item.serviceYM), {}, {}};
        std::array<const std::array<QString, 3>*, 3> columns;
        // The first column is the key the list is grouped by. Any kind other than 2 or 3 is
        // treated as by insurer, here and in repeatedKeys().
        switch (m_list.header.listKind) {
        case 2: columns = {&month, &insurer, &pieces}; break;
        case 3: columns = {&pieces, &insurer, &month}; break;
        default: columns = {&insurer, &month, &pieces}; break;
        }
        const qreal edges[] = {kKey1, kKey2, kKey3, kPerson};
        // Starting at `blank` leaves out the leading keys that repeat the row above; with 3,
        // nothing is drawn.
        for (int k = blank; k < 3; ++k)
            for (int l = 0; l < 3; ++l)
                text(page, QStringLiteral("D_Key%1_%2").arg(k + 1).arg(l + 1), edges[k], edges[k + 1],
                     top + kLineHeight * l, (*columns[static_cast<std::size_t>(k)])[static_cast<std::size_t>(l)], 7);
    }

    // How many of a data row's keys equal the previous row's, from the first on.
    int repeatedKeys(int item) const
    {
        // The first item has no row before it, so all its keys are shown.
        if (item <= 0)
            return 0;
        // The comparison is with the previous item in the list, not the previous row on the page.
        // A row that must show its keys regardless, as marked by showAllKeys in the plan, skips
        // this result in row().
        const ClaimListItem& a = m_list.items[static_cast<std::size_t>(item)];
        const ClaimListItem& b = m_list.items[static_cast<std::size_t>(item - 1)];
        std::array<bool, 3> same;
        switch (m_list.header.listKind) {
        case 2: same = {a.serviceYM == b.serviceYM, a.hokensyaNo == b.hokensyaNo, a.syuruiCD == b.syuruiCD}; break;
        case 3: same = {a.syuruiCD == b.syuruiCD, a.hokensyaNo == b.hokensyaNo, a.serviceYM == b.serviceYM}; break;
        default: same = {a.hokensyaNo == b.hokensyaNo, a.serviceYM == b.serviceYM, a.syuruiCD == b.syuruiCD}; break;
        }
        int n = 0;
        // Counting stops at the first difference, so a key is blanked only when every key before
        // it is the same too. By insurer, a row with the same insurer, another month and the same
        // service type gives 1: the insurer is left out, while the month and the type are printed.
        while (n < 3 && same[static_cast<std::size_t>(n)])
            ++n;
        return n;
    }

    // Paints one planned row and keeps the totals in step. Data rows add to the group and grand
    // records; total rows print one record and reset it.
    void row(report::Page& page, int index, const ListRow& planned, int lastItem)
    {
        // Index 0 starts at 46 mm and index 10, the last of eleven, at 46 + 10 × 13.6 = 182 mm.
        const qreal top = kRowsTop + kRowHeight * index;
        // Rows alternate white and a light tint, counted on the page from 1.
        if ((index + 1) % 2 == 0)
            page.items.push_back(fill(QRectF(kLeft, top, kRight - kLeft, kRowHeight), QColor(0xf0, 0xf0, 0xf0)));
        switch (planned.kind) {
        case ListRowKind::Empty:
            rules(page, top, true);
            // The plan can ask an empty row to repeat the keys of the last data row; before any
            // data row there is nothing to repeat. An empty row leaves the totals untouched.
            if (planned.repeatKeys && lastItem >= 0)
                keys(page, top, m_list.items[static_cast<std::size_t>(lastItem)],
                     m_list.typeNames[static_cast<std::size_t>(lastItem)], 0);
            return;
        case ListRowKind::Data: {
            rules(page, top, true);
            const std::size_t i = static_cast<std::size_t>(planned.item);
            const ClaimListItem& item = m_list.items[i];
            text(page, QStringLiteral("D_Num"), kNumber, kKey1, top, QString::number(planned.number), 8, Qt::AlignCenter);
            keys(page, top, item, m_list.typeNames[i], planned.showAllKeys ? 0 : repeatedKeys(planned.item));
            text(page, QStringLiteral("D_HiHknBan"), kPerson, kKind, top, item.hihokenNo, 7);
            text(page, QStringLiteral("D_Kanji"), kPerson, kKind, top + kLineHeight, item.name, 7);
            // Kana is cut by bytes and not by characters, to at most 12.
            const QString kana = rtl::byteLength(item.kana) > 12 ? rtl::leftBytes(item.kana, 12) : item.kana;
            text(page, QStringLiteral("D_Kana"), kPerson, kKind, top + 2 * kLineHeight, kana, 6);
            const ListAmounts& a = m_list.amounts[i];
            // The third line's label depends on this item's own service month, so rows of one list
            // can differ in it.
            amounts(page, top, a, fChkSinTeikyo200510(item.serviceYM.toInt()));
            // The totals of the group and the list.
            m_groupAmounts.add(a);
            m_grandAmounts.add(a);
            // Counts depend on the list's headings, which are the same for all rows, so the
            // records can be added up across pages.
            const ListAmounts counts = countsOf(a, m_list.headings);
            m_groupCounts.add(counts);
            m_grandCounts.add(counts);
            return;
        }
        default:
            break;
        }
        // From here on the row is one of the four total rows.
        rules(page, top, false);
        // A total can cover several service months, so its third label follows the claim month and
        // not an item's month.
        const bool specifiedResident = fChkSinSeikyu200510(m_list.header.claimYM.toInt());
        QString caption;
        ListAmounts* record = nullptr;
        // Pads the count with blanks to six characters, so 12 is preceded by four blanks. Longer
        // numbers are not cut.
        const auto countText = [](qint64 count) { return QStringLiteral("%1").arg(count, 6); };
        switch (planned.kind) {
        case ListRowKind::GroupAmounts:
            caption = QStringLiteral("小計（金額、単位、点数）");
            record = &m_groupAmounts;
            break;
        case ListRowKind::GroupCounts:
            // The caption takes its count here, before the record is cleared at the end of the
            // method.
            caption = QStringLiteral("小計（請求対象者数：") + countText(m_groupCounts.count) + QStringLiteral("名）");
            record = &m_groupCounts;
            break;
        case ListRowKind::GrandAmounts:
            caption = QStringLiteral("総合計（金額、単位、点数）");
            record = &m_grandAmounts;
            break;
        // The remaining kind is the grand count row, as empty and data rows have returned above.
        default:
            caption = QStringLiteral("総合計（請求対象者数：") + countText(m_grandCounts.count) + QStringLiteral("名）");
            record = &m_grandCounts;
            break;
        }
        // The caption takes the full row height and the width of the key and person columns, where
        // rules() drew no dividers.
        page.items.push_back(label(QStringLiteral("F_Midashi"), QRectF(kKey1, top, kKind - kKey1, kRowHeight), caption, 8,
                                   Qt::AlignCenter, m_metrics));
        // The record must be printed before it is cleared below. Clearing makes the next group
        // start from zero, and each total row clears just its own record. A group therefore needs
        // both its amount row and its count row in the plan, or the figures of the one left out
        // would run on into the next group.
        amounts(page, top, *record, specifiedResident);
        *record = {};
    }

    const ClaimListPrint& m_list;
    const report::TextMetrics& m_metrics;
    // The four running records start at zero. Every data row adds to all of them, and they carry
    // over page breaks, so a group or list that spans pages is still totalled as a whole.
    ListAmounts m_groupAmounts;
    ListAmounts m_groupCounts;
    ListAmounts m_grandAmounts;
    ListAmounts m_grandCounts;
};

} // namespace

report::Document layOutClaimList(const ClaimListPrint& list)
{
    // The metrics are a local that lives until the painter, a temporary in the next statement, has
    // finished. A new painter for each call also means that totals start from zero each time.
    const report::TextMetrics metrics;
    return ListPainter(list, metrics).layOut();
}

} // namespace claimdocuments
