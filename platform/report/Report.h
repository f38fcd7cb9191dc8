#pragma once

#include "platform/report/Band.h"
#include "platform/report/PageModel.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace report {

// The records a report prints: how many there are, and a way to make one of
// them current before its bands print (their data texts then read it). A report
// may move back and forth (a group footer prints while its group's last
// record is current).
class DataSource {
public:
    virtual ~DataSource() = default;
    virtual int count() const = 0;
    virtual void moveTo(int index) = 0;
};

// A data source made of a count and a function that makes record i current.
class CallbackDataSource : public DataSource {
public:
    CallbackDataSource(int count, std::function<void(int)> moveTo);
    int count() const override { return m_count; }
    void moveTo(int index) override;

private:
    int m_count;
    std::function<void(int)> m_moveTo;
};

// The paper: size, orientation and margins in mm (10 mm all round by default).
struct PageSetup {
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins = QMarginsF(10, 10, 10, 10);
    // The body of a page (everything but the page header, the title and the
    // page footer) may run in columns side by side, left to right, each as wide
    // as the space between the margins allows, `columnSpace` mm apart.
    int columns = 1;
    qreal columnSpace = 0;

    // Width and height of the page as it lies (mm).
    QSizeF orientedSize() const;
    // Width of one column of the body (mm).
    qreal columnWidth() const;
};

// Records that belong together: a group starts whenever its key changes from
// one record to the next. Its header prints before the group's first record,
// its footer after its last one (with that record current). Groups nest in the
// order they were added: a change in an outer group closes the inner ones too.
struct Group {
    QString name;
    std::function<QVariant()> key; // read with the record current
    Band* header = nullptr;        // either may be missing
    Band* footer = nullptr;
};

// Handed to the report's before-print event at the start of every pass.
struct ReportPrintEvent {
    // Clear to print nothing (the report then has no pages).
    bool print = true;
    // True in the pass that only counts the pages.
    bool countingPages = false;
};

class Paginator;

// A band report: its bands, the paper and the data, turned into pages by
// build(). The report owns its bands; the code that designs it keeps
// references to them and their printables to fill them in the events.
//
// A page is: the page header (and on the first page the title), then group
// headers, detail bands, their child bands and group footers for as long as
// they fit, and the page footer at the foot of the page. A band that does not
// fit onto what is left of a page (or column) begins the next column or page;
// one that would not fit onto a whole page either is split where it must (see
// takeTop).
//
// When the report counts its pages (the default), build() runs twice: once to
// count the pages, then for real, so that every page can print "n / m 頁".
// Every event runs in both passes; the report's before-print event starts each.
class Report {
public:
    explicit Report(QString title = {});
    ~Report();

    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const QString& title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    PageSetup& pageSetup() { return m_pageSetup; }
    const PageSetup& pageSetup() const { return m_pageSetup; }

    // The page header prints on the first page too (default true); the page
    // footer prints on the last page too (default true).
    void setFirstPageHeader(bool print) { m_firstPageHeader = print; }
    void setLastPageFooter(bool print) { m_lastPageFooter = print; }
    // Counting pages costs a second pass; without it the page count reads 0.
    void setCountPages(bool count) { m_countPages = count; }
    // An empty report still gives one page with its headers and footers
    // (default true); without this it gives no page at all.
    void setPrintIfEmpty(bool print) { m_printIfEmpty = print; }

    // Adds a band owned by the report. At most one band of each of the kinds
    // PageHeader, Title, Detail and PageFooter: a second one replaces the first
    // in its place. Group bands belong to a group; child bands to the band they
    // are attached to.
    Band& addBand(BandKind kind, QString name, qreal heightMm);
    Band* band(const QString& name) const;
    Band* pageHeader() const { return m_pageHeader; }
    Band* titleBand() const { return m_titleBand; }
    Band* detail() const { return m_detail; }
    Band* pageFooter() const { return m_pageFooter; }

    // Adds a group inside those added before. Make its bands with addBand
    // (GroupHeader and GroupFooter) and set them on the group returned.
    Group& addGroup(QString name, std::function<QVariant()> key);

    // The data; not owned. Without a data source the report has no records.
    void setDataSource(DataSource* source) { m_source = source; }
    // In place of a data source the records may be asked for one at a time: the
    // report calls needData before each detail band and prints one more record
    // for as long as it answers true. The handler fills the bands for the
    // record it delivers; it may also swap or detach the detail band's child
    // and begin a new page or column. Groups need a data source and do not
    // print with needData; the context's record count reads 0. A report that
    // does not print when empty has no pages when the first answer is false.
    void setNeedData(std::function<bool()> needData) { m_needData = std::move(needData); }

    // While the report is being built (in its events and in needData): ends the
    // current page with its footer and begins the next with its header, at
    // once (a page that holds nothing else yet ends too).
    void newPage();
    // Goes on in the next column of the page, or on a new page after the last
    // column (or when the page has one column only); nothing while the page
    // holds nothing but its header.
    void newColumn();
    // The page being filled while the report is built (1-based); 0 otherwise.
    int pageNumber() const;
    // The column being filled (0-based) while the report is built.
    int columnNumber() const;

    // Every band of the report, in the order they were added.
    const std::vector<std::unique_ptr<Band>>& bands() const { return m_bands; }

    std::function<void(ReportPrintEvent&)> beforePrint;
    std::function<void()> afterPrint;
    // Called when a page begins, before its page header prints.
    std::function<void(int pageNumber)> startPage;

    // Lays the report out into pages.
    Document build();

private:
    friend class Paginator;

    QString m_title;
    PageSetup m_pageSetup;
    bool m_firstPageHeader = true;
    bool m_lastPageFooter = true;
    bool m_countPages = true;
    bool m_printIfEmpty = true;
    std::vector<std::unique_ptr<Band>> m_bands;
    std::vector<std::unique_ptr<Group>> m_groups;
    Band* m_pageHeader = nullptr;
    Band* m_titleBand = nullptr;
    Band* m_detail = nullptr;
    Band* m_pageFooter = nullptr;
    DataSource* m_source = nullptr;
    std::function<bool()> m_needData;
    Paginator* m_running = nullptr; // the pass being built, for newPage()
};

} // namespace report
