/*
 * Lists the errors logged for one office's claim month, numbered on landscape pages, and hands
 * them to a preview. The entry point loads a checklist with two queries, one for the office number
 * and one for the error rows, then marks where the recipient changes. It stops if loading fails or
 * finds no rows. The layout only reads the finished checklist, so rows must be in print order with
 * their rules set before it starts. Conversions that fail, unknown forms and missing insurer
 * numbers become blank text and don't stop the list.
 */
#include "modules/claims/documents/ErrorChecklist.h"

#include "modules/claims/documents/ListItems.h"
#include "modules/claims/engine/GuardedRead.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "platform/db/Query.h"
#include "platform/report/TextMetrics.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/zxcommon/ZXcommon.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace claimdocuments {

namespace {

const QString kTitle = QStringLiteral("データエラーチェックリスト");

// Positions in mm on the landscape page.
constexpr qreal kPageWidth = 297;
constexpr qreal kPageHeight = 210;
constexpr qreal kLeft = 6;
constexpr qreal kRight = 291;
constexpr qreal kHeadingTop = 34;
// Rows run down from 40 mm in steps of 6.5 mm and the page number starts at 201 mm. So 24 rows end
// at 196 mm and fit, while a 25th would end at 202.5 mm and run into it; check this when changing
// the row height or the rows per page.
constexpr qreal kRowsTop = 40;
constexpr qreal kRowHeight = 6.5;
constexpr int kErrorTextLines = 2;

// One printed column: the heading text, the name given to its cells, its left and right edges in
// mm and the alignment of its values. Headings are centred whatever the alignment says.
struct Column {
    const char* heading;
    const char* name;
    qreal left;
    qreal right;
    Qt::Alignment alignment;
};

// Each column's right edge is the next one's left edge, so widening one means moving its
// neighbours. The order is shared with the values array in row(), which is matched by position.
const Column kColumns[] = {
    {"ＮＯ", "QRSysData3", 6, 16, Qt::AlignRight | Qt::AlignVCenter},
    {"帳票番号", "LSTBNG", 16, 30, Qt::AlignCenter},
    {"サービス提供年月", "SVTNGT", 30, 54, Qt::AlignCenter},
    {"ＩＤ番号", "IDBNG", 54, 84, Qt::AlignLeft | Qt::AlignVCenter},
    {"被保険者番号", "被保険者番号", 84, 106, Qt::AlignLeft | Qt::AlignVCenter},
    {"利用者名", "氏名", 106, 146, Qt::AlignLeft | Qt::AlignVCenter},
    {"ｴﾗｰ番号", "エラー番号", 146, 160, Qt::AlignRight | Qt::AlignVCenter},
    {"ｴﾗｰ内容", "qrlErrNaiyo", 160, 268, Qt::AlignLeft | Qt::AlignVCenter},
    {"保険者番号", "HKNSBNG", 268, 291, Qt::AlignCenter},
};
// Refers to the element itself, not a copy, because row() recognises the error text column by its
// address. The index must follow if columns are inserted before it.
const Column& kErrorColumn = kColumns[7];

// Era name, year and month of the month's first day: "令和6年5月".
QString eraMonth(int yyyymm)
{
    QString era, year, month, day, letter;
    // The converter takes a full yyyymmdd date, so the first day is appended: 202405 becomes
    // 20240501. A month it rejects gives empty text, which leaves the caption or cell without a
    // value.
    if (!zxcommon::fIntToWareki(yyyymm * 100 + 1, era, year, month, day, letter))
        return {};
    return era + year + QStringLiteral("年") + month + QStringLiteral("月");
}

// The era date of the moment followed by its time: "令和8年12月28日 12:03:07".
QString createdText(rtl::TDateTime moment)
{
    QString era, year, month, day;
    if (!zxcommon::fDateTimeToWareki(moment, era, year, month, day))
        return {};
    return era + year + QStringLiteral("年") + month + QStringLiteral("月") + day + QStringLiteral("日 ")
           + rtl::formatDateTime(u"hh:nn:ss", moment);
}

bool readOfficeNumber(db::Query& query, int jigyosyoCD, QString& officeNumber)
{
    return claims::guardedRead(kTitle, QStringLiteral("事業所マスタ"), query, [&] {
        query.close();
        query.setSql(QStringLiteral("select 事業所番号 from BASIC.事業所マスタ where 事業所ＣＤ = :jigyo"));
        query.parameter(QStringLiteral("jigyo")).setInteger(jigyosyoCD);
        query.open();
        // An office without a master row isn't a failure: the number stays empty and the heading
        // prints its caption alone.
        officeNumber = query.eof() ? QString() : query.field(QStringLiteral("事業所番号")).asText();
        query.close();
    });
}

// The logged errors of the office's claim month whose statement has its recipient part and,
// on the regular tables, its claim header: inner joins, so a statement missing either lists
// nothing.
QString checklistSql(const ErrorChecklistRequest& request)
{
    const bool twin = request.shortTable != 0;
    QString sql = QStringLiteral(
                      "select distinct A.請求年月, A.サービス提供年月, A.ＩＤ番号, A.事業所ＣＤ, A.市町村ＣＤ, A.枝番,"
                      " A.様式ＣＤ, A.エラー番号, A.エラー内容, B.氏名, B.フリガナ, B.被保険者番号, B.保険者番号"
                      " from %1 A, %2 B")
                      .arg(claims::receiptTable(QStringLiteral("利用者エラーログ"), twin),
                           claims::receiptTable(QStringLiteral("利用者情報"), twin));
    if (!twin)
        sql += QStringLiteral(", RECEIPT.利用者請求情報 C");
    sql += QStringLiteral(
        " where A.請求年月 = :SkyuNengetu and A.事業所ＣＤ = :JigyosyoCD"
        " and A.ＩＤ番号 = B.ＩＤ番号 and A.請求年月 = B.請求年月 and A.サービス提供年月 = B.サービス提供年月"
        " and A.様式ＣＤ = B.様式ＣＤ and A.事業所ＣＤ = B.事業所ＣＤ and A.市町村ＣＤ = B.市町村ＣＤ"
        " and A.被保険者番号 = B.被保険者番号");
    // Goes with the third table added to the from list under the same test. Without these
    // conditions that table would be crossed with every error row.
    if (!twin)
        sql += QStringLiteral(
            " and A.請求年月 = C.請求年月 and A.サービス提供年月 = C.サービス提供年月 and A.事業所ＣＤ = C.事業所ＣＤ"
            " and A.市町村ＣＤ = C.市町村ＣＤ and A.ＩＤ番号 = C.ＩＤ番号 and A.被保険者番号 = C.被保険者番号"
            " and A.様式ＣＤ = C.様式ＣＤ");
    if (request.yosikiCD >= 0)
        sql += QStringLiteral(" and A.様式ＣＤ = :YoshikiCD");
    // The recipient and branch number only settle ties, so both engines print the same order.
    sql += QStringLiteral(" order by A.様式ＣＤ, A.サービス提供年月, B.フリガナ, A.エラー番号, A.ＩＤ番号, A.枝番");
    return sql;
}

bool readRows(db::Query& query, const ErrorChecklistRequest& request, std::vector<ErrorChecklistRow>& rows)
{
    const QString table = claims::receiptTable(QStringLiteral("利用者エラーログ"), request.shortTable != 0);
    // Names the table without its schema. If there is no dot, indexOf gives -1, mid starts at 0
    // and the whole name is kept.
    return claims::guardedRead(kTitle, table.mid(table.indexOf(u'.') + 1), query, [&] {
        query.close();
        query.setSql(checklistSql(request));
        query.parameter(QStringLiteral("SkyuNengetu")).setInteger(request.claimYM);
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(request.jigyosyoCD);
        // Must be the same test as in checklistSql, since the parameter is in the statement only
        // then.
        if (request.yosikiCD >= 0)
            query.parameter(QStringLiteral("YoshikiCD")).setInteger(request.yosikiCD);
        query.open();
        for (; !query.eof(); query.next()) {
            ErrorChecklistRow row;
            row.yosikiCD = static_cast<int>(query.field(QStringLiteral("様式ＣＤ")).asInteger());
            row.serviceYM = static_cast<int>(query.field(QStringLiteral("サービス提供年月")).asInteger());
            row.id = query.field(QStringLiteral("ＩＤ番号")).asText();
            row.hihokenNo = query.field(QStringLiteral("被保険者番号")).asText();
            row.name = query.field(QStringLiteral("氏名")).asText();
            row.errorNo = static_cast<int>(query.field(QStringLiteral("エラー番号")).asInteger());
            row.loggedText = query.field(QStringLiteral("エラー内容")).asText();
            // A null insurer number leaves the optional unset, so the cell prints blank and not as
            // a padded zero.
            if (!query.field(QStringLiteral("保険者番号")).isNull())
                row.hokensyaNo = query.field(QStringLiteral("保険者番号")).asInteger();
            rows.push_back(std::move(row));
        }
        query.close();
    });
}

// Turns a loaded checklist into pages. It keeps a reference, so the checklist must outlive the
// layout object.
class ChecklistLayout {
public:
    explicit ChecklistLayout(const ErrorChecklist& checklist) : m_checklist(checklist) {}

    report::Document layOut() const
    {
        report::Document document;
        document.title = kTitle;
        document.pageSize = QSizeF(kPageWidth, kPageHeight);
        const std::size_t count = m_checklist.rows.size();
        // Steps by whole pages, and the last one takes what is left. No rows means no pages at
        // all, not a page with headings only.
        for (std::size_t first = 0; first < count; first += kChecklistRowsPerPage) {
            report::Page page;
            page.number = static_cast<int>(document.pages.size()) + 1;
            header(page);
            const std::size_t last = std::min(count, first + kChecklistRowsPerPage);
            // The place restarts at 0 on each page and sets the height, while the printed number
            // is the index in the whole list plus 1 and runs on across pages.
            for (std::size_t i = first; i < last; ++i)
                row(page, static_cast<int>(i - first), static_cast<int>(i) + 1, m_checklist.rows[i]);
            page.items.push_back(label(QStringLiteral("QRSysData2"), QRectF(kLeft, 201, kRight - kLeft, 5),
                                       QString::number(page.number) + QStringLiteral(" ページ"), 8, Qt::AlignCenter,
                                       m_metrics));
            document.pages.push_back(std::move(page));
        }
        return document;
    }

private:
    void put(report::Page& page, const QString& name, const QRectF& rect, const QString& text, qreal points,
             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) const
    {
        page.items.push_back(label(name, rect, text, points, alignment, m_metrics));
    }

    void header(report::Page& page) const
    {
        put(page, QStringLiteral("QRLTitle"), QRectF(kLeft, 6, kRight - kLeft, 9), kTitle, 16, Qt::AlignCenter);
        put(page, QStringLiteral("QRLJgBng"), QRectF(kLeft, 19, 90, 5),
            QStringLiteral("事業所番号：") + m_checklist.officeNumber, 9);
        put(page, QStringLiteral("QRLJgmi"), QRectF(100, 19, 120, 5),
            QStringLiteral("事業所名称：") + m_checklist.officeName, 9);
        put(page, QStringLiteral("QRLSkngt"), QRectF(kLeft, 25, 90, 5),
            QStringLiteral("請求年月：") + eraMonth(m_checklist.claimYM), 9);
        put(page, QStringLiteral("QRLSksib"), QRectF(220, 25, kRight - 220, 5),
            QStringLiteral("作成日時：") + m_checklist.createdText, 9);
        page.items.push_back(line(kLeft, kHeadingTop, kRight, kHeadingTop, 0.3));
        for (const Column& column : kColumns)
            put(page, QString(), QRectF(column.left, kHeadingTop, column.right - column.left, kRowsTop - kHeadingTop),
                QString::fromUtf8(column.heading), 8, Qt::AlignCenter);
        page.items.push_back(line(kLeft, kRowsTop, kRight, kRowsTop, 0.3));
    }

    void row(report::Page& page, int place, int number, const ErrorChecklistRow& row) const
    {
        const qreal top = kRowsTop + kRowHeight * place;
        if (row.ruleAbove) {
            report::PageItem rule = line(kLeft, top, kRight, top);
            rule.name = QStringLiteral("QRShape1");
            page.items.push_back(rule);
        }
        // One value per column in the order of kColumns. The loop below runs over the columns, so
        // a column added there needs its value at the same position here.
        const QString values[] = {
            QString::number(number),
            checklistFormText(row.yosikiCD),
            eraMonth(row.serviceYM),
            zxcommon::fChrKeyPut(row.id),
            row.hihokenNo,
            row.name,
            QString::number(row.errorNo),
            checklistErrorText(row),
            row.hokensyaNo ? zxcommon::fZeroPadding(*row.hokensyaNo, 6) : QString(),
        };
        for (std::size_t c = 0; c < std::size(kColumns); ++c) {
            const Column& column = kColumns[c];
            // Insets the cell by 0.6 mm on both sides to keep neighbouring texts apart: the column
            // from 6 to 16 mm gets a cell from 6.6 to 15.4 mm.
            put(page, QString::fromUtf8(column.name),
                QRectF(column.left + 0.6, top, column.right - column.left - 1.2, kRowHeight), values[c], 8,
                column.alignment);
            // Works on the item just put, so it has to follow put() directly.
            if (&column == &kErrorColumn)
                wrapErrorText(page.items.back());
        }
    }

    // A long error text goes on over a second line of its cell and is cut there, so it never
    // runs into the insurer number.
    void wrapErrorText(report::PageItem& item) const
    {
        // Joins the item's lines back into one text and wraps that to the cell's width. Text that
        // fits on one line leaves the item as it was, centred vertically.
        QStringList lines = m_metrics.wrap(item.font, item.lines.join(QString()), item.rect.width());
        if (lines.size() <= 1)
            return;
        lines = lines.mid(0, kErrorTextLines);
        item.lines = lines;
        item.alignment = Qt::AlignLeft | Qt::AlignTop;
        // Centres the two lines in the row by moving the top edge; the bottom edge stays. With a
        // line height of 3 mm the top moves down (6.5 - 6) / 2 = 0.25 mm.
        item.rect.setTop(item.rect.top() + (kRowHeight - item.lineHeight * kErrorTextLines) / 2);
    }

    const ErrorChecklist& m_checklist;
    const report::TextMetrics m_metrics;
};

} // namespace

// The short form label for the list, looked up by form code, such as 22 for "様2-2". A code outside
// the table gives empty text.
QString checklistFormText(int yosikiCD)
{
    static const std::map<int, QString> texts = {
        {1, QStringLiteral("様2")},       {2, QStringLiteral("様3")},    {3, QStringLiteral("様4")},
        {4, QStringLiteral("様5")},       {5, QStringLiteral("様6")},    {6, QStringLiteral("様7")},
        {7, QStringLiteral("様8")},       {8, QStringLiteral("様9")},    {9, QStringLiteral("様10")},
        {10, QStringLiteral("様11")},     {11, QStringLiteral("様12")},  {12, QStringLiteral("様式１１")},
        {22, QStringLiteral("様2-2")},    {32, QStringLiteral("様3-2")}, {42, QStringLiteral("様4-2")},
        {52, QStringLiteral("様5-2")},    {62, QStringLiteral("様6-2")}, {63, QStringLiteral("様6-3")},
        {64, QStringLiteral("様6-4")},    {65, QStringLiteral("様6-5")}, {66, QStringLiteral("様6-6")},
        {72, QStringLiteral("様7-2")},
    };
    const auto found = texts.find(yosikiCD);
    return found == texts.end() ? QString() : found->second;
}

// Puts the logged text first and the text belonging to the error number straight after it. With
// nothing logged, a single space takes the first part's place.
QString checklistErrorText(const ErrorChecklistRow& row)
{
    const QString logged = row.loggedText.isEmpty() ? QStringLiteral(" ") : row.loggedText;
    return logged + TKaigoSeikyu::GetErrText(row.errorNo);
}

bool loadErrorChecklist(db::Query& query, const ErrorChecklistRequest& request, ErrorChecklist& checklist)
{
    // Drops anything from an earlier load, which matters because readRows only appends. After a
    // failure the checklist may be partly filled and shouldn't be printed.
    checklist = ErrorChecklist{};
    checklist.officeName = request.officeName;
    checklist.claimYM = request.claimYM;
    checklist.createdText = createdText(rtl::now());
    if (!readOfficeNumber(query, request.jigyosyoCD, checklist.officeNumber)
        || !readRows(query, request, checklist.rows))
        return false;
    // A rule opens each recipient's lines; the first line has the headings' rule above it.
    const QString* previous = checklist.rows.empty() ? nullptr : &checklist.rows.front().id;
    for (ErrorChecklistRow& row : checklist.rows) {
        // Compares with the line just before, so ids 5, 5, 7 get a rule above the third line only.
        // Form or service month changes alone draw none. The pointer stays valid because the rows
        // aren't added to or moved in this loop.
        row.ruleAbove = row.id != *previous;
        previous = &row.id;
    }
    return true;
}

report::Document layOutErrorChecklist(const ErrorChecklist& checklist) { return ChecklistLayout(checklist).layOut(); }

// Returns true only once the list has gone to the preview. False covers both a failed load and an
// empty result, and only the empty result is reported here with a message.
bool pShowRKR00365(db::Database& database, const ErrorChecklistRequest& request,
                   statementforms::StatementOutput& output)
{
    ui::Application::processMessages();
    db::Query query(database);
    ErrorChecklist checklist;
    if (!loadErrorChecklist(query, request, checklist))
        return false;
    if (checklist.rows.empty()) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), kTitle, QStringLiteral("表示又は印刷すべきデータがありません。"));
        return false;
    }
    output.preview(layOutErrorChecklist(checklist), 1);
    ui::Application::processMessages();
    return true;
}

} // namespace claimdocuments
