/*
 * Turns a band report into pages by moving a cursor, in millimetres, down each page. Report::build
 * makes a Paginator for a pass, which registers itself in m_running so that breaks asked for by
 * event handlers reach the pass under way. Records come from needData or from the data source, the
 * latter with the group keys of neighbouring records compared. Both ways lead through printBand,
 * which runs the events, and flow, which lays the band out, breaks columns or pages and hands the
 * items to place. Page headers and footers go through printFixed instead, which never breaks a
 * page itself.
 */
#include "platform/report/Report.h"

#include "platform/report/BandLayout.h"
#include "platform/report/TextMetrics.h"

#include <algorithm>

namespace report {

CallbackDataSource::CallbackDataSource(int count, std::function<void(int)> moveTo)
    : m_count(count)
    , m_moveTo(std::move(moveTo))
{
}

void CallbackDataSource::moveTo(int index)
{
    if (m_moveTo)
        m_moveTo(index);
}

QSizeF PageSetup::orientedSize() const
{
    const QSizeF size = pageSize.size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? size.transposed() : size;
}

qreal PageSetup::columnWidth() const
{
    const int count = std::max(columns, 1);
    const qreal body = orientedSize().width() - margins.left() - margins.right();
    // On A4 portrait with margins of 10 the body is 190 wide; two columns 10 apart get (190 - 10)
    // / 2 = 90 each. A column count below 1 is taken as 1, which also keeps the divisor from being
    // 0.
    return (body - (count - 1) * columnSpace) / count;
}

Report::Report(QString title)
    : m_title(std::move(title))
{
}

Report::~Report() = default;

Band& Report::addBand(BandKind kind, QString name, qreal heightMm)
{
    m_bands.push_back(std::make_unique<Band>(kind, std::move(name), heightMm));
    // The address stays good while m_bands grows, since the vector holds pointers to the bands. A
    // band replaced in its role stays owned by the report, so references to it remain valid.
    Band* added = m_bands.back().get();
    switch (kind) {
    case BandKind::PageHeader: m_pageHeader = added; break;
    case BandKind::Title: m_titleBand = added; break;
    case BandKind::Detail: m_detail = added; break;
    case BandKind::PageFooter: m_pageFooter = added; break;
    case BandKind::GroupHeader:
    case BandKind::GroupFooter:
    case BandKind::Child: break;
    }
    return *added;
}

Band* Report::band(const QString& name) const
{
    // With duplicate names the band added first is found.
    for (const auto& band : m_bands) {
        if (band->name() == name)
            return band.get();
    }
    return nullptr;
}

Group& Report::addGroup(QString name, std::function<QVariant()> key)
{
    // Held by pointer for the same reason as the bands: the reference returned must survive later
    // calls.
    auto group = std::make_unique<Group>();
    group->name = std::move(name);
    group->key = std::move(key);
    m_groups.push_back(std::move(group));
    return *m_groups.back();
}

// One pass over the report: pages are begun and ended as the bands fill them.
class Paginator {
public:
    Paginator(Report& report, const TextMetrics& metrics, int pageCount)
        : m_report(report)
        , m_metrics(metrics)
        , m_pageSize(report.m_pageSetup.orientedSize())
        , m_margins(report.m_pageSetup.margins)
        , m_columns(std::max(report.m_pageSetup.columns, 1))
        , m_columnStep(report.m_pageSetup.columnWidth() + report.m_pageSetup.columnSpace)
    {
        m_context.pageCount = pageCount;
        // Read once per pass; a negative count is taken as 0. needData takes precedence over a
        // data source that is also set.
        m_context.recordCount =
            report.m_source && !report.m_needData ? std::max(0, report.m_source->count()) : 0;
        m_report.m_running = this;
    }
    ~Paginator() { m_report.m_running = nullptr; }
    Paginator(const Paginator&) = delete;
    Paginator& operator=(const Paginator&) = delete;

    std::vector<Page> run()
    {
        // Leaves before beginPage, so neither startPage nor the page header runs for a report
        // without pages.
        if (m_context.recordCount == 0 && !m_report.m_needData && !m_report.m_printIfEmpty)
            return {};
        beginPage();
        if (m_report.m_titleBand) {
            printBand(*m_report.m_titleBand);
            // The title lies above all columns, so the further columns of this page must start
            // below it. beginPage sets the top back to just under the page header for later pages.
            m_columnTop = m_cursor;
        }
        if (m_report.m_needData) {
            // Whether there are records shows only now: a report that gave
            // none and does not print when empty has no pages.
            if (askRecords() == 0 && !m_report.m_printIfEmpty)
                return {};
        } else {
            printRecords();
        }
        endPage(true);
        return std::move(m_pages);
    }

    int pageNumber() const { return m_context.pageNumber; }
    int columnNumber() const { return m_column; }

    void breakPage() { newPage(); }

    void breakColumn()
    {
        // The title does not count as body, so a column break right after it does nothing.
        if (!m_bodyPrinted)
            return;
        if (m_column + 1 < m_columns) {
            ++m_column;
            m_cursor = m_columnTop;
        } else {
            newPage();
        }
    }

private:
    // The records delivered.
    int askRecords()
    {
        int index = 0;
        for (; m_report.m_needData(); ++index) {
            m_context.recordIndex = index;
            if (m_report.m_detail)
                printBand(*m_report.m_detail);
        }
        m_context.recordIndex = -1;
        return index;
    }

    void printRecords()
    {
        DataSource* source = m_report.m_source;
        const auto& groups = m_report.m_groups;
        std::vector<QVariant> previousKeys;
        for (int index = 0; index < m_context.recordCount; ++index) {
            source->moveTo(index);
            std::vector<QVariant> keys;
            keys.reserve(groups.size());
            for (const auto& group : groups)
                keys.push_back(group->key ? group->key() : QVariant());

            // The outermost group whose key changed closes itself and every
            // group inside it; the first record opens them all.
            std::size_t changed = 0;
            if (index > 0) {
                // Finds the outermost level that differs. With two groups, keys (A, 1) then (B, 1)
                // give 0, so both close although the inner key is equal; (A, 1) then (A, 2) give 1
                // and only the inner one closes. Equal keys give 2, the number of groups, and no
                // header or footer prints.
                while (changed < keys.size() && keys[changed] == previousKeys[changed])
                    ++changed;
                if (changed < keys.size()) {
                    // The new record's keys are already read, but the footers must show the last
                    // record of the group they close. So the source steps back for them and
                    // forward again before the headers print.
                    source->moveTo(index - 1);
                    m_context.recordIndex = index - 1;
                    printGroupFooters(changed);
                    source->moveTo(index);
                }
            }
            m_context.recordIndex = index;
            for (std::size_t level = changed; level < groups.size(); ++level) {
                if (groups[level]->header)
                    printBand(*groups[level]->header);
            }
            if (m_report.m_detail)
                printBand(*m_report.m_detail);
            previousKeys = std::move(keys);
        }
        // The source still stands on the last record, so these footers need no step back.
        if (m_context.recordCount > 0)
            printGroupFooters(0);
        m_context.recordIndex = -1;
    }

    // Footers of the groups from the innermost out to `outermost`.
    void printGroupFooters(std::size_t outermost)
    {
        const auto& groups = m_report.m_groups;
        // The decrement inside the test lets an unsigned level count down without passing 0: three
        // groups with outermost 1 give levels 2, then 1.
        for (std::size_t level = groups.size(); level-- > outermost;) {
            if (groups[level]->footer)
                printBand(*groups[level]->footer);
        }
    }

    void beginPage()
    {
        m_pages.emplace_back();
        // Taken after the page is added, so numbers start at 1. The number, cursor and column are
        // set before startPage runs, because its handler may read them through the report.
        m_pages.back().number = static_cast<int>(m_pages.size());
        m_context.pageNumber = m_pages.back().number;
        m_cursor = m_margins.top();
        m_column = 0;
        m_bodyPrinted = false;
        if (m_report.startPage)
            m_report.startPage(m_context.pageNumber);
        Band* header = m_report.m_pageHeader;
        if (header && (m_context.pageNumber > 1 || m_report.m_firstPageHeader))
            printFixed(*header, [this](const LaidOutBand&) { return m_cursor; });
        m_bodyTop = m_cursor;
        m_columnTop = m_cursor;
    }

    void endPage(bool last)
    {
        Band* footer = m_report.m_pageFooter;
        if (footer && (!last || m_report.m_lastPageFooter))
            printFixed(*footer, [this](const LaidOutBand& laid) { return footerTop(laid.height); });
    }

    // The page header and footer: printed where they belong, whatever is left.
    template <class TopOf>
    void printFixed(Band& band, TopOf topOf)
    {
        // No record belongs to a page header or footer, so the index reads -1 while they print. It
        // is restored afterwards because a page can end in the middle of a record, whose band is
        // then laid out again with this context.
        const int recordIndex = m_context.recordIndex;
        m_context.recordIndex = -1;
        if (band.isEnabled()) {
            BandPrintEvent event{band, m_context};
            if (band.beforePrint)
                band.beforePrint(event);
            if (event.print) {
                LaidOutBand laid = layOutBand(band, m_metrics, m_context);
                // The top is asked for only after the layout, since the footer's position depends
                // on its real height.
                const qreal top = topOf(laid);
                const qreal bottom = top + laid.height;
                place(std::move(laid), top, m_margins.left());
                m_cursor = std::max(m_cursor, bottom);
            }
            if (band.afterPrint)
                band.afterPrint(band, event.print);
        }
        m_context.recordIndex = recordIndex;
    }

    qreal footerTop(qreal footerHeight) const
    {
        return m_pageSize.height() - m_margins.bottom() - footerHeight;
    }

    // Where the body of a page ends: above the page footer's designed height.
    qreal bodyBottom() const
    {
        const Band* footer = m_report.m_pageFooter;
        // The room is kept on every page, also when the last page prints no footer: while a page
        // fills, nobody knows yet whether it is the last.
        return footerTop(footer && footer->isEnabled() ? footer->height() : 0);
    }

    // The body height of a page that has nothing but its page header.
    qreal freshBodyHeight() const
    {
        const Band* header = m_report.m_pageHeader;
        return bodyBottom() - m_margins.top() - (header && header->isEnabled() ? header->height() : 0);
    }

    void newPage()
    {
        endPage(false);
        beginPage();
    }

    void printBand(Band& band)
    {
        if (!band.isEnabled())
            return;
        // The handler runs before the layout, so texts it sets and a page break it asks for take
        // effect on this very band. A disabled band returns above without events and without
        // printing its child.
        BandPrintEvent event{band, m_context};
        if (band.beforePrint)
            band.beforePrint(event);
        if (event.print) {
            // Waiting for m_bodyPrinted keeps a band that starts a new page from leaving an empty
            // one behind when the page is still fresh.
            if ((event.startNewPage || band.startsNewPage()) && m_bodyPrinted)
                newPage();
            // A band that puts nothing on the page (a container of height 0)
            // leaves the page as empty as it was.
            if (flow(band) && band.kind() != BandKind::Title)
                m_bodyPrinted = true;
        }
        if (band.afterPrint)
            band.afterPrint(band, event.print);
        if (event.print && band.child())
            printBand(*band.child());
    }

    // Places the band below what the page holds, on the next page when it does
    // not fit, split over pages when it would not fit onto any. False when the
    // band has neither height nor anything to draw.
    bool flow(const Band& band)
    {
        LaidOutBand laid = layOutBand(band, m_metrics, m_context);
        if (laid.height <= 0 && laid.items.empty())
            return false;
        // The small tolerance keeps rounding from pushing out a band that fits exactly, such as
        // one 10 high with the cursor at 277 and the body ending at 287.
        while (laid.height > bodyBottom() - m_cursor + 1e-6) {
            const bool pageHasBody = m_cursor > m_columnTop + 1e-6;
            // With 40 left and 277 on a fresh page, a band of 60 moves on whole. One of 300 is
            // split: if the cut takes all 40, the remaining 260 go on the next page.
            if (pageHasBody && laid.height <= freshBodyHeight()) {
                nextColumnOrPage();
                // Laid out again: its texts may read the page number.
                laid = layOutBand(band, m_metrics, m_context);
                continue;
            }
            // When nothing can be cut off in a column that already holds something, the band is
            // tried again in the next one. In a column still empty the loop must end, or it would
            // begin pages forever.
            LaidOutBand top = takeTop(laid, bodyBottom() - m_cursor);
            if (top.height <= 0 && !pageHasBody)
                break; // nothing can be cut off: it prints whole, past the foot
            const qreal height = top.height;
            place(std::move(top), m_cursor, columnLeft());
            m_cursor += height;
            nextColumnOrPage();
        }
        const qreal height = laid.height;
        place(std::move(laid), m_cursor, columnLeft());
        m_cursor += height;
        return true;
    }

    // The title spans the page; every other band of the body prints in the
    // current column.
    qreal columnLeft() const { return m_margins.left() + m_column * m_columnStep; }

    void nextColumnOrPage()
    {
        if (m_column + 1 < m_columns) {
            ++m_column;
            m_cursor = m_columnTop;
        } else {
            newPage();
        }
    }

    void place(LaidOutBand laid, qreal top, qreal left)
    {
        const QPointF offset(left, top);
        std::vector<PageItem>& items = m_pages.back().items;
        for (PageItem& item : laid.items) {
            // Items come from the layout relative to the band's own corner; here they get their
            // position on the page.
            translate(item, offset);
            items.push_back(std::move(item));
        }
    }

    Report& m_report;
    const TextMetrics& m_metrics;
    const QSizeF m_pageSize;
    const QMarginsF m_margins;
    PrintContext m_context;
    std::vector<Page> m_pages;
    const int m_columns;
    // From one column's left edge to the next: columns 90 wide and 10 apart give 100, so with a
    // left margin of 10 they begin at 10 and 110.
    const qreal m_columnStep;
    qreal m_cursor = 0;
    qreal m_bodyTop = 0;
    qreal m_columnTop = 0;
    int m_column = 0;
    // True once a band other than the title has put something on this page; beginPage clears it.
    bool m_bodyPrinted = false;
};

void Report::newPage()
{
    if (m_running)
        m_running->breakPage();
}

void Report::newColumn()
{
    if (m_running)
        m_running->breakColumn();
}

int Report::pageNumber() const
{
    return m_running ? m_running->pageNumber() : 0;
}

int Report::columnNumber() const
{
    return m_running ? m_running->columnNumber() : 0;
}

Document Report::build()
{
    const TextMetrics metrics;
    Document document;
    document.pageSize = m_pageSetup.orientedSize();

    const auto pass = [&](bool counting, int pageCount) {
        ReportPrintEvent event;
        event.countingPages = counting;
        if (beforePrint)
            beforePrint(event);
        if (!event.print)
            return std::vector<Page>();
        // The Paginator is a temporary, gone at the end of this statement, so in afterPrint
        // pageNumber() already reads 0.
        std::vector<Page> pages = Paginator(*this, metrics, pageCount).run();
        if (afterPrint)
            afterPrint();
        return pages;
    };

    int pageCount = 0;
    // Only the number of pages is kept from the counting pass. For the count to hold, the handlers
    // must deliver the same records again, so a needData handler has to start over in the second
    // pass.
    if (m_countPages)
        pageCount = static_cast<int>(pass(true, 0).size());
    document.pages = pass(false, pageCount);
    // The title as the print handlers left it: a report may name itself by its data.
    document.title = m_title;
    return document;
}

} // namespace report
