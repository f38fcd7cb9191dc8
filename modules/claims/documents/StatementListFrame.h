#pragma once

// The frame every claim statement list is printed on: the print request the menu fills, the
// query made of a list's own select with the claim-state condition and the print order, the
// page header, the band loop that prints detail rows, per-statement totals, group subtotals
// and the grand total in query order while it sums them, the page footer with the thirteen
// extraction marks, and the hand-over to the preview window or the printer.
//
// A list states only what is its own by deriving from StatementListReport: its select and
// extra parameters, its column headings, the heights and contents of its bands with their
// sums, and its lines per page. One object serves one print: its sums start at zero. Its
// print entry makes the object and hands it to printStatementList; the print menu finds the
// entry by the list's unit code (modules/claims/claimlists/ReportOffer.cpp).

#include "modules/claims/documents/StatementListRoutines.h"
#include "platform/report/PageModel.h"

#include <QRectF>
#include <QString>
#include <QStringList>

namespace db {
class Query;
}
namespace report {
class TextMetrics;
}
namespace statementforms {
class StatementOutput;
}

namespace claimdocuments {

// A list with no line limit breaks only where its page is full.
inline constexpr int kNoLineLimit = 9999999;

// What the print menu asks of a list.
struct StatementListRequest {
    int subtotalKey = 0;  // 0 none, 1 insurer, 2 service month, 3 care level
    int sortKey = 0;      // 0 recipient name kana, 1 recipient id, 2 insured-person number
    int direction = 0;    // 0 ascending, 1 descending
    int seikyuYM = 0;     // claim month yyyymm
    int jigyosyoCD = 0;
    int yosikiCD = 0;     // form code
    QString syuruiCD;     // service type; empty for all
    QString komokuCD;     // service item code or a pattern with "_" for any digit; empty for all
    TSeikyuJyoken jyoken;
    bool print = false;   // true print, false preview
    // The planning office and the consignee office with its service type the lists of
    // insured persons and benefit-management slips narrow to; -1 and empty texts for none.
    int sienCD = -1;
    QString sienText;
    int kyufukanriCD = -1;
    QString kyufukanriSyurui;
    QString kyufukanriText;
    // Set to true by a list whose reads failed (the failure has been shown), so that a run of
    // several lists can stop there rather than go on as if the list had been empty; none when
    // the caller runs one list alone. Not owned.
    bool* failed = nullptr;
};

// The bands a list prints below its page header.
enum class ListBandKind { Detail, StatementTotal, Subtotal, Total };

// Where a band is drawn: positions are millimetres from the band's top left corner.
class ListBand {
public:
    ListBand(report::Page& page, qreal top, const report::TextMetrics& metrics);

    qreal top() const { return m_top; }
    // A one-line text in the box left..left+width, y..y+height below the band's top.
    void text(const QString& name, qreal left, qreal y, qreal width, qreal height, const QString& text,
              qreal points, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    // An alignment given where the size goes would convert silently into a point size.
    void text(const QString&, qreal, qreal, qreal, qreal, const QString&, Qt::AlignmentFlag) = delete;
    void text(const QString&, qreal, qreal, qreal, qreal, const QString&, Qt::Alignment) = delete;
    // Text broken into lines at "\n", the lines centred as a block in the box.
    void textLines(const QString& name, qreal left, qreal y, qreal width, qreal height, const QString& text,
                   qreal points, Qt::Alignment alignment = Qt::AlignCenter);
    // The same right-aligned, for amounts.
    void amount(const QString& name, qreal left, qreal y, qreal width, qreal height, const QString& text,
                qreal points = 7);
    // A rule from (x1, y1) to (x2, y2) below the band's top; named when a name is given.
    void rule(qreal x1, qreal y1, qreal x2, qreal y2, qreal width = 0.15, const QString& name = {});
    // A shape (an outlined or filled rectangle) below the band's top.
    void box(const QString& name, const QRectF& rect, const QColor& fill = {});
    // A circle (an outlined ellipse in the rectangle) below the band's top.
    void circle(const QString& name, const QRectF& rect);

private:
    report::Page& m_page;
    qreal m_top;
    const report::TextMetrics& m_metrics;
};

// What the frame tells a list about the row it fills.
struct DetailRow {
    bool continuation = false;      // same statement as the row before, not the query's first row
    bool firstBandOfPage = false;   // the band counter is at 1
    int bandOnPage = 1;             // the band's number on its page
};

// The header values the frame has read, for a list's own header fields.
struct ListHeaderData {
    JigyosyoInfo office;
    QString syuruiName;  // the service type's name, or "（すべて）"
};

class StatementListReport {
public:
    virtual ~StatementListReport() = default;

    // The list's name: the title reads "介護給付費明細書　" and it; the empty-result caption.
    virtual QString listName() const = 0;
    // The printed title and the preview's caption; by default "介護給付費明細書　" and the name.
    virtual QString title() const;
    // Whether the list selects by the request's claim categories and results: its query then
    // carries the claim-state condition, the header the provider, and the footer the thirteen
    // extraction marks. The office's lists of slips by consignee show every
    // statement whatever its state.
    virtual bool byClaimState() const { return true; }
    virtual QString emptyCaption() const { return listName(); }
    // The caption before the office's name in the page header.
    virtual QString officeCaption() const { return QStringLiteral("事業所："); }
    // The table named in the read-failure message.
    virtual QString tableWord() const { return QStringLiteral("利用状況"); }
    virtual int linesPerPage() const { return kNoLineLimit; }
    // The key whose change ends a group: by default the subtotal key's column of the row
    // (none for key 0).
    virtual QString groupKey(const db::Query& row, int subtotalKey) const;
    // Whether the rows fall into groups by groupKey even without a subtotal key.
    virtual bool groupsAlways() const { return false; }
    // Whether statements of two or more rows get a total band of their own.
    virtual bool hasStatementTotals() const { return false; }
    // Whether the header shows the form's number.
    virtual bool showsYosiki() const { return true; }
    // Whether the header shows the service type's name.
    virtual bool showsSyurui() const { return false; }

    // The select up to its ordering; stateCondition is " AND ( ... ) ", to go after the join
    // of the recipient and claim tables. It binds :SeikyuYM, :JigyosyoCD and (where used)
    // :YosikiCD, which the frame sets.
    virtual QString selectSql(const StatementListRequest& request, const QString& stateCondition) const = 0;
    // The order by columns; by default the frame's (subtotal column, sort columns, trailing).
    virtual QStringList orderColumns(const StatementListRequest& request) const;
    virtual QStringList trailingOrder(const StatementListRequest&) const { return {}; }
    // The list's own parameters beyond the frame's three.
    virtual void bindOwn(db::Query&, const StatementListRequest&) const {}
    // The statement a row belongs to; by default its service month, insurer number,
    // insured-person number and recipient id (a column the select lacks counts as empty).
    virtual QString statementKey(const db::Query& row) const;

    // Called once with the first row before anything is drawn: sums to zero, header values
    // taken from the first row.
    virtual void begin(const db::Query& firstRow, const StatementListRequest& request) = 0;
    // The list's own header fields and its column headings, in the band under the frame's
    // header lines, headingsHeight() high (fields beside the frame's header lines at negative y).
    virtual qreal headingsHeight() const = 0;
    virtual void drawHeadings(ListBand& band, const StatementListRequest& request,
                              const ListHeaderData& header) const = 0;

    virtual qreal bandHeight(ListBandKind kind) const = 0;
    // Fills a detail row from the current row and adds it to the sums.
    virtual void fillDetail(ListBand& band, const db::Query& row, const DetailRow& place) = 0;
    // Offered each further row of the statement whose detail band was filled last, before a
    // band is chosen for it: a list that gathers several rows of a statement on one band (up to
    // a count of its own) draws the row into that band and answers true; the frame then moves
    // on to the next row without a band. By default every row gets its own band.
    virtual bool takeIntoLastBand(const db::Query&) { return false; }
    // Fills the statement's own total band and clears the statement's sums.
    virtual void fillStatementTotal(ListBand&) {}
    // Fills the subtotal of the group just ended, captioned, then clears the group's sums.
    virtual void fillSubtotal(ListBand& band, const QString& caption) = 0;
    virtual void fillTotal(ListBand& band) = 0;
    // The list's own line under the footer's extraction marks, kListFooterNoteHeight high.
    virtual void drawFooter(ListBand&) const {}
};

// The frame's print order: the subtotal key's column first (none for key 0), then the sort
// columns of the sort key with the direction after the first one only.
QString subtotalColumn(int subtotalKey);
QStringList sortColumns(int sortKey, int direction);
// The columns after the sort columns that keep one recipient's statement rows together in
// lists of several rows a statement: the insurer and service month the subtotal key did not
// already put first, then the row's own order column `last` (none when empty).
QStringList statementRowsOrder(int subtotalKey, const QString& last);
// " and b.k = a.k" for the seven keys of a claim statement (claim month, service month,
// office, municipality, recipient, insured person, form); b's side outer (Oracle's (+)) when
// asked.
QString statementKeysJoin(const QString& a, const QString& b, bool outer = false);

// The page of the lists: A4 landscape, and the body between header and footer.
inline constexpr qreal kListPageWidth = 297;
inline constexpr qreal kListPageHeight = 210;
inline constexpr qreal kListLeft = 8;
inline constexpr qreal kListRight = 289;
inline constexpr qreal kListHeaderBottom = 32;  // the frame's header lines end here
inline constexpr qreal kListBodyBottom = 192;   // the footer starts here
inline constexpr qreal kListFooterNoteTop = kListBodyBottom + 10;  // a list's own footer line
inline constexpr qreal kListFooterNoteHeight = 5;

// Builds and opens the list's query on `query`. False after a database failure, which has
// been shown (M3006 with "ORA-" and the engine's code and the list's table word).
bool openStatementList(const StatementListReport& report, db::Query& query, const StatementListRequest& request);

// Opens the list and lays out its pages; an empty document when it has no row. False after
// a database failure (shown). `lookup` serves the care-level names of the subtotal captions
// and the service type's name.
bool layOutStatementList(StatementListReport& report, db::Query& query, db::Query& lookup,
                         const StatementListRequest& request, report::Document& document);

// The print entry of every list: reads the office's header data, opens the list, shows
// M3902 with the list's caption when it has no row, else previews or prints it. False when
// nothing was output.
bool printStatementList(StatementListReport& report, db::Query& query, db::Query& lookup,
                        const StatementListRequest& request, statementforms::StatementOutput& output);

} // namespace claimdocuments
