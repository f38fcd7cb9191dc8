/*
 * Turns one list's select into laid-out pages and hands them to the preview or the printer.
 * printStatementList calls layOutStatementList, which reads the header values, opens the ordered
 * query and lets BandLoop walk its rows. For each step BandLoop chooses a band kind, asks
 * ListPages for a place and has the report fill it; the report keeps the sums, while the loop
 * keeps the keys that tell where a statement or group ends. Groups are found only by comparing
 * neighbouring rows, so the order by clause and the group key must name the same column. Database
 * reads run inside claims::guardedRead, and a failure during layout discards the pages already
 * drawn.
 */
#include "modules/claims/documents/StatementListFrame.h"

#include "modules/claims/documents/ListItems.h"
#include "modules/claims/engine/GuardedRead.h"
#include "modules/claims/statementforms/StatementPrint.h"
#include "platform/db/Query.h"
#include "platform/report/TextMetrics.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/zxcommon/ZXcommon.h"

#include <algorithm>

namespace claimdocuments {

namespace {

const QString kTitlePrefix = QStringLiteral("介護給付費明細書　");

// A column of the row as text; empty when the list's select has no such column.
QString columnText(const db::Query& row, const QString& name)
{
    // Lists bring their own selects, so a column is looked for before it is read; shared code
    // below can then name columns that a given list leaves out.
    return row.hasField(name) ? row.field(name).asText() : QString();
}

qint64 columnInteger(const db::Query& row, const QString& name)
{
    return row.hasField(name) ? row.field(name).asInteger() : 0;
}

QString groupKeyOf(const db::Query& row, int subtotalKey)
{
    switch (subtotalKey) {
    case 1: return columnText(row, QStringLiteral("保険者番号"));
    case 2: return columnText(row, QStringLiteral("サービス提供年月"));
    case 3: return columnText(row, QStringLiteral("要介護状態区分コード"));
    default: return {};
    }
}

// Builds the subtotal's caption from the group's own row, so it has to be read before the cursor
// leaves the group. A list that groups without a subtotal key (key 0) gets an empty caption.
QString groupCaptionOf(const db::Query& row, int subtotalKey, YokaigoNames& levels)
{
    switch (subtotalKey) {
    case 1:
        return u'[' + zxcommon::fZeroPadding(columnInteger(row, QStringLiteral("保険者番号")), 6) + u']'
               + columnText(row, QStringLiteral("市町村名")).trimmed();
    case 2:
        return eraYearMonthText(static_cast<int>(columnInteger(row, QStringLiteral("サービス提供年月"))))
               + QStringLiteral(" サービス提供分");
    case 3: return levels.name(columnInteger(row, QStringLiteral("要介護状態区分コード"))).trimmed();
    default: return {};
    }
}

QString mark(bool set) { return set ? QStringLiteral("■") : QStringLiteral("□"); }

// The pages of one print: the frame's header and footer on each, the bands placed below
// one another, a new page where the line limit or the page's end is reached.
class ListPages {
public:
    // Keeps references only, so the report, request, header and document must outlive this object.
    // No page exists yet: the first call of next() starts it, after the report's begin() has run.
    ListPages(const StatementListReport& report, const StatementListRequest& request, const ListHeaderData& header,
              report::Document& document)
        : m_report(report), m_request(request), m_header(header), m_document(document)
    {
    }

    // The band of the kind at the next place, on a new page when it does not fit.
    ListBand next(ListBandKind kind, bool newPage)
    {
        const qreal height = m_report.bandHeight(kind);
        // The 0.001 absorbs rounding when heights are summed, so a band ending exactly on the
        // body's edge still fits. With headings 10 high, rows of 5 run from 42 to 192: thirty fit,
        // and the thirty-first starts a page. A band higher than the body is not split; it is
        // placed on a fresh page as it is.
        if (m_page == nullptr || newPage || m_y + height > kListBodyBottom + 0.001)
            startPage();
        ListBand band(*m_page, m_y, m_metrics);
        m_y += height;
        return band;
    }

    // Whether the page just started (by a full page or a line limit).
    bool pageStartedByFit(ListBandKind kind) const
    {
        // Repeats the fit test of next() and must be changed together with it. It has to be asked
        // before next(), which moves m_y past the band.
        return m_page == nullptr || m_y + m_report.bandHeight(kind) > kListBodyBottom + 0.001;
    }

    const report::TextMetrics& metrics() const { return m_metrics; }

private:
    void put(const QString& name, const QRectF& rect, const QString& text, qreal points,
             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
    {
        m_page->items.push_back(label(name, rect, text, points, alignment, m_metrics));
    }

    // The page pointer and number are set before anything is drawn, because put() writes through
    // m_page and footer() prints its number. m_page is taken anew each time, since adding a page
    // may move the earlier ones in memory.
    void startPage()
    {
        m_document.pages.emplace_back();
        m_page = &m_document.pages.back();
        m_page->number = static_cast<int>(m_document.pages.size());
        header();
        footer();
        ListBand headings(*m_page, kListHeaderBottom, m_metrics);
        m_report.drawHeadings(headings, m_request, m_header);
        m_y = kListHeaderBottom + m_report.headingsHeight();
    }

    void header()
    {
        put(QStringLiteral("qrlTitle"), QRectF(kListLeft, 6, kListRight - kListLeft, 8), m_report.title(), 14,
            Qt::AlignCenter);
        put(QStringLiteral("qrlCurDate"), QRectF(229, 6, 60, 5), m_today, 8, Qt::AlignRight | Qt::AlignVCenter);
        put(QString(), QRectF(kListLeft, 17, 16, 5), QStringLiteral("請求年月："), 8);
        put(QStringLiteral("qrlSeikyuYM"), QRectF(kListLeft + 16, 17, 20, 5), eraMonthText(m_request.seikyuYM), 8);
        if (m_report.byClaimState()) {
            put(QString(), QRectF(50, 17, 14, 5), QStringLiteral("事業者："), 8);
            put(QStringLiteral("qrlJigyosyaNM"), QRectF(64, 17, 90, 5), m_header.office.jigyosyaName, 8);
        }
        put(QString(), QRectF(kListLeft, 23, 20, 5), QStringLiteral("事業所番号："), 8);
        put(QStringLiteral("qrlJigyosyoNum"), QRectF(kListLeft + 20, 23, 22, 5), m_header.office.jigyosyoNum, 8);
        const QString officeCaption = m_report.officeCaption();
        // The caption's box is at least 14 wide and grows with a longer caption, while the name's
        // box gives up the same width, so its right edge stays at 154. At 14 the name starts at
        // 64, in line with the provider's name above; a measured width of 19 makes the box 20 and
        // starts the name at 70.
        const qreal captionWidth =
            std::max<qreal>(14, m_metrics.width(statementforms::textFont(8), officeCaption) + 1);
        put(QString(), QRectF(50, 23, captionWidth, 5), officeCaption, 8);
        put(QStringLiteral("qrlJigyosyoNM"), QRectF(50 + captionWidth, 23, 104 - captionWidth, 5),
            m_header.office.jigyosyoName, 8);
        if (m_report.showsYosiki()) {
            put(QString(), QRectF(156, 17, 15, 5), QStringLiteral("様式番号："), 8);
            put(QStringLiteral("qrlYosiki"), QRectF(171, 17, 12, 5), yosikiText(m_request.yosikiCD), 8);
        }
        if (m_report.showsSyurui()) {
            put(QString(), QRectF(156, 23, 24, 5), QStringLiteral("サービス種類名："), 8);
            put(QStringLiteral("qrlSyurui"), QRectF(180, 23, 48, 5), m_header.syuruiName, 8);
        }
        put(QStringLiteral("qrlSort"), QRectF(209, 17, 80, 5),
            QStringLiteral("≪印刷順≫ ") + pGetSortName(m_request.sortKey, m_request.direction), 8,
            Qt::AlignRight | Qt::AlignVCenter);
    }

    void footer()
    {
        const qreal y = kListBodyBottom + 4;
        put(QStringLiteral("qrlPage"), QRectF(kListRight - 20, y, 14, 5), QString::number(m_page->number), 8,
            Qt::AlignRight | Qt::AlignVCenter);
        put(QString(), QRectF(kListRight - 6, y, 6, 5), QStringLiteral("頁"), 8);
        if (m_report.byClaimState())
            extractionMarks(y);
        ListBand note(*m_page, kListFooterNoteTop, m_metrics);
        m_report.drawFooter(note);
    }

    // Lays the marks from left to right by a running x, each flag taking 3.5 for its square plus
    // its text width. With the present widths the row ends at 254.5, short of the page number's
    // box at 269; widening texts or adding a flag uses up that gap of 14.5.
    void extractionMarks(qreal y)
    {
        const TSeikyuJyoken& f = m_request.jyoken;
        qreal x = kListLeft;
        const auto caption = [&](const QString& text, qreal width) {
            put(QString(), QRectF(x, y, width, 5), text, 7);
            x += width;
        };
        const auto flag = [&](const char* name, bool set, const QString& text, qreal width) {
            put(QString::fromLatin1(name), QRectF(x, y, 3.5, 5), mark(set), 7);
            put(QString(), QRectF(x + 3.5, y, width, 5), text, 7);
            x += 3.5 + width;
        };
        caption(QStringLiteral("抽出条件（請求区分）："), 30);
        flag("qrlSinki", f.Sinki, QStringLiteral("新規請求"), 13);
        flag("qrlTukiokure", f.Tukiokure, QStringLiteral("月遅れ請求"), 15);
        flag("qrlSaiseikyu", f.Saiseikyu, QStringLiteral("再請求"), 11);
        x += 4;
        caption(QStringLiteral("抽出条件（請求状況）："), 30);
        flag("qrlMikakutei", f.Mikakutei, QStringLiteral("未確定"), 10);
        flag("qrlMiokuri", f.Miokuri, QStringLiteral("見送り"), 10);
        flag("qrlNasi", f.Nasi, QStringLiteral("結果なし"), 12);
        flag("qrlSeijo", f.Seijo, QStringLiteral("正常"), 8);
        flag("qrlHenrei", f.Henrei, QStringLiteral("返戻"), 8);
        flag("qrlSatei", f.Satei, QStringLiteral("査定"), 8);
        flag("qrlHoryu", f.Horyu, QStringLiteral("保留"), 8);
        flag("qrlHoryuFukkatu", f.HoryuFukkatu, QStringLiteral("保留復活"), 12);
        flag("qrlHoryuHenrei", f.HoryuHenrei, QStringLiteral("保留返戻"), 12);
        flag("qrlTorisage", f.Torisage, QStringLiteral("取下げ"), 10);
    }

    const StatementListReport& m_report;
    const StatementListRequest& m_request;
    const ListHeaderData& m_header;
    report::Document& m_document;
    const report::TextMetrics m_metrics;
    // Read once when the object is made, so a print running past midnight carries one date on all
    // its pages.
    const QString m_today = eraDateText(rtl::today());
    report::Page* m_page = nullptr;
    qreal m_y = 0;
};

// The band loop: which band comes next, filled from the query's current row.
class BandLoop {
public:
    // The care-level names are given the second query, as m_query has to stay on its current row
    // while a caption is made.
    BandLoop(StatementListReport& report, db::Query& query, db::Query& lookup, const StatementListRequest& request,
             ListPages& pages)
        : m_report(report), m_query(query), m_levels(lookup), m_request(request), m_pages(pages)
    {
    }

    // Ends after the Total band, which chooseBand gives out last. The first row's group is taken
    // beforehand, so that row compares equal to its own group and is not preceded by a subtotal.
    void run()
    {
        m_query.first();
        takeGroup();
        while (!m_finished)
            step();
    }

private:
    // Whether rows fall into groups with a subtotal each.
    bool grouped() const { return m_request.subtotalKey != 0 || m_report.groupsAlways(); }
    // The group key and caption of the current row; the caption is read again only for a
    // new key (or when asked), as rows of one group share it.
    void takeGroup(bool always = false)
    {
        const QString key = m_report.groupKey(m_query, m_request.subtotalKey);
        if (always || m_firstRow || key != m_groupKey)
            m_groupCaption = groupCaptionOf(m_query, m_request.subtotalKey, m_levels);
        m_groupKey = key;
    }

    // Picks the next band without moving the cursor. Example with groups and statement totals: a
    // group of one two-row statement, then a group of one single-row statement, gives Detail,
    // Detail, StatementTotal, Subtotal, Detail, Subtotal, Total. The call also changes the
    // end-of-list flags, so it may be made only once for each band.
    ListBandKind chooseBand()
    {
        ListBandKind kind;
        const bool atEnd = m_query.eof();
        if (atEnd) {
            // At the end of a grouped list two passes are needed: the first closes the last group
            // and sets the flag, the second finds it set and gives the grand total.
            if (m_subtotalAtEnd || !grouped()) {
                kind = ListBandKind::Total;
                m_finished = true;
            } else {
                kind = ListBandKind::Subtotal;
                m_subtotalAtEnd = true;
            }
        } else if (!grouped()
                   || m_report.groupKey(m_query, m_request.subtotalKey) == m_groupKey) {
            kind = ListBandKind::Detail;
        } else {
            kind = ListBandKind::Subtotal;
        }
        if (m_report.hasStatementTotals()) {
            // At the end there is no row to read a key from, so atEnd is tested first and the key
            // comparison is skipped.
            const bool changed = atEnd || m_report.statementKey(m_query) != m_statementKey;
            // A statement total takes precedence over the subtotal or total just chosen. Both end
            // flags are taken back because that band has not been printed; the next pass chooses
            // it again. A statement of one row has no continuation rows and gets no total band, so
            // a list cannot count on fillStatementTotal to clear its sums after such a statement.
            if (!m_statementTotalJustPrinted && m_continuationRows > 0 && changed) {
                kind = ListBandKind::StatementTotal;
                m_statementTotalJustPrinted = true;
                m_finished = false;
                m_subtotalAtEnd = false;
            } else {
                m_statementTotalJustPrinted = false;
            }
        }
        return kind;
    }

    // Handles one band, or one row absorbed into the band before it. Only Detail and absorbed rows
    // advance the cursor; total bands leave it on the row that caused them, which is looked at
    // again in the next step.
    void step()
    {
        // A row is offered only directly after a detail band or another absorbed row, and only
        // within the same statement. Absorbed rows raise neither the band counter nor the count of
        // continuation rows, so they alone do not bring about a statement total.
        if (!m_query.eof() && !m_firstRow && m_lastWasDetail && m_report.statementKey(m_query) == m_statementKey
            && m_report.takeIntoLastBand(m_query)) {
            m_query.next();
            return;
        }
        const ListBandKind kind = chooseBand();
        m_lastWasDetail = kind == ListBandKind::Detail;
        bool lineBreak = false;
        // A band that takes no room (a list without a total line) never opens a page.
        if (m_bandCounter > m_report.linesPerPage() && m_report.bandHeight(kind) > 0) {
            m_bandCounter = 1;
            lineBreak = true;
        } else if (m_pages.pageStartedByFit(kind)) {
            // next() will start a page by itself here; the counter is reset beforehand so that
            // fillDetail is told the band is the first of its page.
            m_bandCounter = 1;
        }
        ListBand band = m_pages.next(kind, lineBreak);
        switch (kind) {
        case ListBandKind::Detail: {
            const QString key = m_report.statementKey(m_query);
            DetailRow place;
            place.continuation = !m_firstRow && key == m_statementKey;
            place.firstBandOfPage = m_bandCounter == 1;
            place.bandOnPage = m_bandCounter;
            m_report.fillDetail(band, m_query, place);
            // Counts the rows after the statement's first: three rows with bands of their own give
            // 0, 1, 2. Anything above 0 makes the statement eligible for a total band.
            m_continuationRows = place.continuation ? m_continuationRows + 1 : 0;
            // Group, statement key and first-row flag are all brought up to date before next(),
            // while the row just printed is still current. The continuation test above needs the
            // old statement key, so m_statementKey changes only after the band is filled.
            takeGroup();
            m_statementKey = key;
            m_firstRow = false;
            m_query.next();
            ++m_bandCounter;
            break;
        }
        case ListBandKind::StatementTotal:
            m_report.fillStatementTotal(band);
            m_continuationRows = 0;
            ++m_bandCounter;
            break;
        case ListBandKind::Subtotal:
            m_report.fillSubtotal(band, m_groupCaption);
            // Moves on to the new group's key. Without this the waiting row would keep differing
            // from m_groupKey and the loop would print subtotals without end. After the last row
            // there is nothing to take.
            if (!m_query.eof())
                takeGroup(true);
            ++m_bandCounter;
            break;
        case ListBandKind::Total:
            m_report.fillTotal(band);
            break;
        }
    }

    StatementListReport& m_report;
    db::Query& m_query;
    YokaigoNames m_levels;
    const StatementListRequest& m_request;
    ListPages& m_pages;
    QString m_groupKey;
    QString m_groupCaption;
    QString m_statementKey;
    int m_bandCounter = 1;
    int m_continuationRows = 0;
    bool m_firstRow = true;
    bool m_subtotalAtEnd = false;
    bool m_finished = false;
    bool m_statementTotalJustPrinted = false;
    bool m_lastWasDetail = false;
};

} // namespace

ListBand::ListBand(report::Page& page, qreal top, const report::TextMetrics& metrics)
    : m_page(page), m_top(top), m_metrics(metrics)
{
}

void ListBand::text(const QString& name, qreal left, qreal y, qreal width, qreal height, const QString& text,
                    qreal points, Qt::Alignment alignment)
{
    m_page.items.push_back(label(name, QRectF(left, m_top + y, width, height), text, points, alignment, m_metrics));
}

// The label is made from the whole text first and its lines are set afterwards. An empty text
// still gives one empty line.
void ListBand::textLines(const QString& name, qreal left, qreal y, qreal width, qreal height, const QString& text,
                         qreal points, Qt::Alignment alignment)
{
    report::PageItem item = label(name, QRectF(left, m_top + y, width, height), text, points, alignment, m_metrics);
    item.lines = text.split(u'\n');
    m_page.items.push_back(std::move(item));
}

void ListBand::amount(const QString& name, qreal left, qreal y, qreal width, qreal height, const QString& text,
                      qreal points)
{
    this->text(name, left, y, width, height, text, points, Qt::AlignRight | Qt::AlignVCenter);
}

void ListBand::rule(qreal x1, qreal y1, qreal x2, qreal y2, qreal width, const QString& name)
{
    report::PageItem item = line(x1, m_top + y1, x2, m_top + y2, width);
    item.name = name;
    m_page.items.push_back(std::move(item));
}

// Only the vertical position is shifted by the band's top; x is passed on unchanged, so callers
// give it from the page's left edge, as with kListLeft. The same holds for the other drawing
// methods.
void ListBand::circle(const QString& name, const QRectF& rect)
{
    report::PageItem item;
    item.kind = report::ItemKind::Shape;
    item.shape = report::ShapeType::Ellipse;
    item.name = name;
    item.rect = rect.translated(0, m_top);
    item.penWidth = 0.15;
    m_page.items.push_back(std::move(item));
}

// The default fill is an invalid QColor, meaning none was given. The item's shape is not set here,
// so the box relies on the default of report::PageItem.
void ListBand::box(const QString& name, const QRectF& rect, const QColor& fill)
{
    report::PageItem item;
    item.kind = report::ItemKind::Shape;
    item.name = name;
    item.rect = rect.translated(0, m_top);
    item.fill = fill;
    item.penWidth = 0.15;
    m_page.items.push_back(std::move(item));
}

// The separators keep neighbouring values apart: without them "12" and "3" would give the same key
// as "1" and "23". A list whose select lacks one of these columns tells statements apart by the
// remaining ones.
QString StatementListReport::statementKey(const db::Query& row) const
{
    return columnText(row, QStringLiteral("サービス提供年月")) + u'|' + columnText(row, QStringLiteral("保険者番号")) + u'|'
           + columnText(row, QStringLiteral("被保険者番号")) + u'|' + columnText(row, QStringLiteral("ＩＤ番号"));
}

QString StatementListReport::groupKey(const db::Query& row, int subtotalKey) const
{
    return groupKeyOf(row, subtotalKey);
}

QString StatementListReport::title() const { return kTitlePrefix + listName(); }


// The subtotal column has to come first, or rows of one group would lie scattered and each change
// would print a subtotal. An override must keep that order. For subtotal key 2 and sort key 1 the
// service month appears twice; the second mention no longer affects the order.
QStringList StatementListReport::orderColumns(const StatementListRequest& request) const
{
    QStringList columns;
    const QString subtotal = subtotalColumn(request.subtotalKey);
    if (!subtotal.isEmpty())
        columns << subtotal;
    columns << sortColumns(request.sortKey, request.direction) << trailingOrder(request);
    return columns;
}

QString subtotalColumn(int subtotalKey)
{
    switch (subtotalKey) {
    case 1: return QStringLiteral("R.保険者番号");
    case 2: return QStringLiteral("R.サービス提供年月");
    case 3: return QStringLiteral("R.要介護状態区分コード");
    default: return {};
    }
}

// Any sort key other than 1 or 2 sorts by kana, and any direction other than 1 ascends. Each case
// fills the list, which the access to front() depends on. The columns use the alias R, so a list's
// select must give its row source that name.
QStringList sortColumns(int sortKey, int direction)
{
    QStringList columns;
    switch (sortKey) {
    case 1:
        columns = {QStringLiteral("R.ＩＤ番号"), QStringLiteral("R.サービス提供年月"), QStringLiteral("R.被保険者番号")};
        break;
    case 2:
        columns = {QStringLiteral("R.被保険者番号"), QStringLiteral("R.ＩＤ番号"), QStringLiteral("R.サービス提供年月")};
        break;
    default:
        columns = {QStringLiteral("R.フリガナ"), QStringLiteral("R.ＩＤ番号"), QStringLiteral("R.サービス提供年月"),
                   QStringLiteral("R.被保険者番号")};
        break;
    }
    columns.front() += direction == 1 ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    return columns;
}

// With subtotal key 1 and `last` "R.x" the result is サービス提供年月, then R.x; with key 0 or 3 both the
// insurer and the month are added.
QStringList statementRowsOrder(int subtotalKey, const QString& last)
{
    QStringList columns;
    if (subtotalKey != 1)
        columns << QStringLiteral("R.保険者番号");
    if (subtotalKey != 2)
        columns << QStringLiteral("R.サービス提供年月");
    if (!last.isEmpty())
        columns << last;
    return columns;
}

// For a "R", b "S" and outer, the first part reads " and S.請求年月(+) = R.請求年月". The text starts with
// " and", so it must follow another condition. In Oracle the (+) has to stand on each of the seven
// comparisons; one without it would drop the unmatched rows again.
QString statementKeysJoin(const QString& a, const QString& b, bool outer)
{
    static const char* const keys[] = {"請求年月", "サービス提供年月", "事業所ＣＤ", "市町村ＣＤ", "ＩＤ番号", "被保険者番号", "様式ＣＤ"};
    QString sql;
    for (const char* key : keys)
        sql += QStringLiteral(" and %1.%2%3 = %4.%2")
                   .arg(b, QString::fromUtf8(key), outer ? QStringLiteral("(+)") : QString(), a);
    return sql;
}

bool openStatementList(const StatementListReport& report, db::Query& query, const StatementListRequest& request)
{
    // The brackets make the state condition one unit, so an OR inside it cannot loosen the
    // conditions joined to it by AND.
    const QString condition = report.byClaimState()
                                  ? QStringLiteral(" AND ( ") + pMakeSeikyuJyoken(request.jyoken) + QStringLiteral(" ) ")
                                  : QString();
    const QString sql = report.selectSql(request, condition) + QStringLiteral(" order by ")
                        + report.orderColumns(request).join(QStringLiteral(", "));
    return claims::guardedRead(QString(), report.tableWord(), query, [&] {
        query.close();
        query.setSql(sql);
        const QStringList names = query.parameterNames();
        // Binds a parameter only if the list's select names it, so a list may do without
        // :YosikiCD, for example. The names are known only once the SQL is set, and the values
        // must be in place before open().
        const auto bindInteger = [&](const QString& name, int value) {
            if (names.contains(name))
                query.parameter(name).setInteger(value);
        };
        bindInteger(QStringLiteral("SeikyuYM"), request.seikyuYM);
        bindInteger(QStringLiteral("JigyosyoCD"), request.jigyosyoCD);
        bindInteger(QStringLiteral("YosikiCD"), request.yosikiCD);
        report.bindOwn(query, request);
        query.open();
        query.first();
    });
}

// True with no pages means the list was empty, false means a read failed; callers need both to
// tell the two apart. The sums live in the report, so a second layout needs a new object or a
// begin() that clears them.
bool layOutStatementList(StatementListReport& report, db::Query& query, db::Query& lookup,
                         const StatementListRequest& request, report::Document& document)
{
    document = report::Document{};
    document.title = report.title();
    document.pageSize = QSizeF(kListPageWidth, kListPageHeight);
    ListHeaderData header;
    // The header's reads and the care-level names of the captions fail as the list's query
    // does: shown, and nothing is printed.
    const bool headerRead = claims::guardedRead(QString(), QStringLiteral("事業所情報"), query, [&] {
        // Uses the same query object as the list, so it has to finish before openStatementList
        // closes that query and gives it the list's SQL.
        pGetJigyosyoInfo(query, request.seikyuYM, request.jigyosyoCD, header.office);
        if (report.showsSyurui())
            header.syuruiName = request.syuruiCD.isEmpty() ? QStringLiteral("（すべて）")
                                                           : pGetSyuruiName(lookup, request.syuruiCD);
    });
    if (!headerRead || !openStatementList(report, query, request))
        return false;
    if (query.eof()) {
        query.close();
        return true;
    }
    const bool laidOut = claims::guardedRead(QString(), report.tableWord(), query, [&] {
        // begin() runs before the first page is started, as drawHeadings may show values it took
        // from the first row. The cursor is then put back to the first row for the loop.
        report.begin(query, request);
        query.first();
        ListPages pages(report, request, header, document);
        BandLoop(report, query, lookup, request, pages).run();
    });
    query.close();
    // A failure partway leaves finished pages behind; they are dropped so that a partial list
    // cannot be taken for a whole one.
    if (!laidOut)
        document.pages.clear();
    return laidOut;
}

bool printStatementList(StatementListReport& report, db::Query& query, db::Query& lookup,
                        const StatementListRequest& request, statementforms::StatementOutput& output)
{
    report::Document document;
    if (!layOutStatementList(report, query, lookup, request, document)) {
        // The flag is only ever raised here, so a caller running several lists must clear it
        // before the run. An empty list also returns false but leaves the flag alone.
        if (request.failed != nullptr)
            *request.failed = true;
        return false;
    }
    if (document.pages.empty()) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), report.emptyCaption(),
                          QStringLiteral("表示又は印刷すべきデータがありません。"));
        return false;
    }
    ui::Application::processMessages();
    // A preview counts as output as soon as it is handed over; only printing can change the result
    // to false.
    bool done = true;
    if (request.print)
        done = output.print(std::move(document), 1);
    else
        output.preview(std::move(document), 1);
    ui::Application::processMessages();
    return done;
}

} // namespace claimdocuments
