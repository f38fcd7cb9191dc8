/*
 * Turns the findings of a slip file's check into a paged table and sends it to preview or print.
 * pPrintRKR90000 turns away empty requests, then has LogLayout build the document. For each log
 * entry consigneeLogLine makes the texts of eight cells, and row() wraps them, measures the line
 * and places it, opening and finishing pages as it goes. The page being filled and the height
 * reached on it are the state these steps share; a page joins the document when it is finished.
 */
#include "modules/claims/documents/ConsigneeImportLog.h"

#include "modules/claims/documents/ListItems.h"
#include "platform/report/TextMetrics.h"
#include "platform/ui/Application.h"
#include "platform/zxcommon/ZXcommon.h"
#include "framework/core/ZXRoutine.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>

namespace claimdocuments {

namespace {

const QString kTitle = QStringLiteral("委託先居宅介護支援事業所　給付管理票取り込み結果");

// Positions in mm on the landscape page.
constexpr qreal kPageWidth = 297;
constexpr qreal kPageHeight = 210;
constexpr qreal kLeft = 6;
constexpr qreal kRight = 291;
constexpr qreal kHeadingTop = 34;
constexpr qreal kHeadingBottom = 48;
constexpr qreal kRowsBottom = 198;
constexpr qreal kCellPadding = 0.8;
constexpr qreal kPoints = 8;

struct Column {
    const char* heading;   // caption lines separated by "/"
    const char* name;
    qreal left;
    qreal right;
};

// The order is shared with the cells array in row(), which pairs texts and columns by index. Each
// column begins where the one before it ends, so moving an edge changes two entries. The second
// text becomes the name of the column's page items.
const std::array<Column, 8> kColumns = {{
    {"行No.", "memNo", 6, 18},
    {"対象年月/作成区分", "memTaiyoTuki", 18, 36},
    {"保険者番号/保険者名", "memHokensya", 36, 64},
    {"被保険者番号/ＩＤ番号/利用者名", "memHiHokensya", 64, 98},
    {"区分", "memKbn", 98, 110},
    {"内容", "memNaiyo", 110, 160},
    {"詳細", "memSyosai", 160, 220},
    {"対処方法", "memTaisyoHoho", 220, 291},
}};

// The record field at the 1-based position of the slip file, trimmed.
QString field(const TCSVLog& log, int position)
{
    // A position outside the record gives an empty text, so a record with too few fields still
    // gets its line.
    return position >= 1 && position <= log.Record.size() ? log.Record.at(position - 1).trimmed() : QString();
}

// A number of an era date without its leading zeros ("03" → "3"); a text that is no number
// (元) as it stands.
QString plain(const QString& number)
{
    bool ok = false;
    const int value = number.toInt(&ok);
    return ok ? QString::number(value) : number;
}

QString eraDate(rtl::TDateTime date)
{
    QString era, year, month, day;
    // A date that cannot be converted prints as nothing, leaving the caption before it on its own.
    if (!zxcommon::fDateTimeToWareki(date, era, year, month, day))
        return {};
    return era + plain(year) + QStringLiteral("年") + plain(month) + QStringLiteral("月") + plain(day)
           + QStringLiteral("日");
}

QString eraMonth(int yyyymm)
{
    QString era, year, month, day, letter;
    // The conversion wants a full date, so the month's first day is added: 200403 * 100 + 1 =
    // 20040301. The day is then left out of the text.
    if (!zxcommon::fIntToWareki(yyyymm * 100 + 1, era, year, month, day, letter))
        return {};
    return era + plain(year) + QStringLiteral("年") + plain(month) + QStringLiteral("月");
}

QString sakuseiKbnName(const QString& code)
{
    if (code == u"1")
        return QStringLiteral("新規");
    if (code == u"2")
        return QStringLiteral("修正");
    if (code == u"3")
        return QStringLiteral("取消");
    // Also reached when the field is empty or lies outside the record.
    return QStringLiteral("(不明)");
}

// Builds one document and is then spent, since layOut() moves the result out. m_page is null until
// the first line arrives and again after finishPage().
class LogLayout {
public:
    explicit LogLayout(const ConsigneeLogRequest& request) : m_request(request) {}

    report::Document layOut()
    {
        m_document.title = kTitle;
        m_document.pageSize = QSizeF(kPageWidth, kPageHeight);
        const rtl::TDateTime today = m_request.today > 0 ? m_request.today : rtl::now();
        // Set before the first line, because startPage() prints it on each page.
        m_created = QStringLiteral("出力年月日: ") + eraDate(today);
        if (m_request.log != nullptr && m_request.names != nullptr)
            for (const auto& entry : *m_request.log)
                row(consigneeLogLine(*entry, *m_request.names));
        // The last page is still open after the loop. Without any finding no page was started, and
        // the document goes back with no pages.
        if (m_page)
            finishPage();
        return std::move(m_document);
    }

private:
    void put(const QString& name, const QRectF& rect, const QStringList& lines, Qt::Alignment alignment)
    {
        report::PageItem item = label(name, rect, QString(), kPoints, alignment, m_metrics);
        // The lines are already wrapped, so they replace the empty text the label was made with.
        item.lines = lines;
        m_page->items.push_back(std::move(item));
    }

    void startPage()
    {
        m_page = std::make_unique<report::Page>();
        // The open page is not yet in the document, so the finished pages plus one give its
        // number.
        m_page->number = static_cast<int>(m_document.pages.size()) + 1;
        m_top = kHeadingBottom;
        const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
        m_page->items.push_back(label(QStringLiteral("QRLabel1"), QRectF(kLeft, 8, kRight - kLeft, 9), kTitle, 16,
                                      Qt::AlignCenter, m_metrics));
        m_page->items.push_back(label(QStringLiteral("qrlSakuseiDate"), QRectF(200, 8, kRight - 200, 5), m_created, 9,
                                      Qt::AlignRight | Qt::AlignVCenter, m_metrics));
        m_page->items.push_back(label(QStringLiteral("qrlKaigoYoboJigyosyo"), QRectF(kLeft, 20, 140, 5),
                                      QStringLiteral("介護予防支援事業所：") + m_request.officeNo + u' ' + m_request.officeName,
                                      9, left, m_metrics));
        m_page->items.push_back(label(QStringLiteral("qrlTeikyo"), QRectF(150, 20, 80, 5),
                                      QStringLiteral("提出年月：") + eraMonth(m_request.teisyutuYM), 9, left, m_metrics));
        m_page->items.push_back(label(QStringLiteral("qrlSien"), QRectF(kLeft, 27, 200, 5),
                                      QStringLiteral("委託先居宅介護支援事業所：") + m_request.consigneeNo + u' '
                                          + m_request.consigneeName,
                                      9, left, m_metrics));
        m_page->items.push_back(line(kLeft, kHeadingTop, kRight, kHeadingTop, 0.3));
        for (const Column& column : kColumns) {
            // The caption is broken at its slashes: "対象年月/作成区分" gives two lines, centred in the 14
            // mm heading band.
            put(QString(), QRectF(column.left, kHeadingTop, column.right - column.left, kHeadingBottom - kHeadingTop),
                QString::fromUtf8(column.heading).split(u'/'), Qt::AlignCenter);
            m_page->items.push_back(line(column.left, kHeadingTop, column.left, kHeadingBottom, 0.15));
        }
        m_page->items.push_back(line(kRight, kHeadingTop, kRight, kHeadingBottom, 0.15));
        m_page->items.push_back(line(kLeft, kHeadingBottom, kRight, kHeadingBottom, 0.3));
    }

    void finishPage()
    {
        m_page->items.push_back(label(QStringLiteral("qrlPage"), QRectF(kLeft, 201, kRight - kLeft, 5),
                                      QString::number(m_page->number), 8, Qt::AlignCenter, m_metrics));
        m_document.pages.push_back(std::move(*m_page));
        // Leaves no open page, which is what makes row() and layOut() see that there is nothing to
        // finish.
        m_page.reset();
    }

    // One finding: every cell wrapped at its width; the line as tall as its tallest cell.
    void row(const ConsigneeLogLine& values)
    {
        const std::array<const QStringList*, 8> cells = {&values.no,     &values.taisyoTuki, &values.hokensya,
                                                         &values.hiHokensya, &values.kbn,   &values.naiyo,
                                                         &values.syosai, &values.taisyoHoho};
        const QFont font = statementforms::textFont(kPoints);
        const qreal lineHeight = m_metrics.lineHeight(font);
        std::array<QStringList, 8> wrapped;
        int tallest = 1;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const Column& column = kColumns[c];
            // The padding comes off both sides, as it does where the cell is placed below: the
            // first column, 6 to 18 mm, wraps at 12 - 1.6 = 10.4 mm. A line break inside a text is
            // passed on to the wrapping.
            wrapped[c] = m_metrics.wrap(font, cells[c]->join(u'\n'), column.right - column.left - 2 * kCellPadding);
            tallest = std::max(tallest, static_cast<int>(wrapped[c].size()));
        }
        // tallest starts at 1, so a finding whose cells are all empty still takes the height of
        // one text line.
        const qreal height = tallest * lineHeight + 2 * kCellPadding;
        // The break comes before a line and not inside it: a line that would pass 198 mm moves
        // whole to a new page, where the lines begin at 48 mm.
        if (!m_page || (m_top + height > kRowsBottom && m_top > kHeadingBottom)) {
            if (m_page)
                finishPage();
            startPage();
        }
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const Column& column = kColumns[c];
            put(QString::fromUtf8(column.name),
                QRectF(column.left + kCellPadding, m_top + kCellPadding, column.right - column.left - 2 * kCellPadding,
                       height - 2 * kCellPadding),
                wrapped[c], Qt::AlignLeft | Qt::AlignTop);
            // The vertical rules are drawn per line at its full height, since the height differs
            // from line to line.
            report::PageItem rule = line(column.left, m_top, column.left, m_top + height);
            rule.name = QStringLiteral("qrsVertical");
            m_page->items.push_back(rule);
        }
        report::PageItem last = line(kRight, m_top, kRight, m_top + height);
        last.name = QStringLiteral("qrsVertical");
        m_page->items.push_back(last);
        // This bottom rule is also the top rule of the next line; the first line of a page has the
        // heading's lower rule above it.
        report::PageItem closing = line(kLeft, m_top + height, kRight, m_top + height);
        closing.name = QStringLiteral("qrsBottom");
        m_page->items.push_back(closing);
        m_top += height;
    }

    // Held by reference, so the request must outlive the layout; layOutConsigneeLog uses it up
    // within one call.
    const ConsigneeLogRequest& m_request;
    const report::TextMetrics m_metrics;
    report::Document m_document;
    std::unique_ptr<report::Page> m_page;
    // The top of the next line in mm from the page's upper edge. startPage() sets it back below
    // the heading, row() moves it down.
    qreal m_top = kHeadingBottom;
    QString m_created;
};

} // namespace

ConsigneeLogLine consigneeLogLine(const TCSVLog& log, const TConsigneeLogNames& names)
{
    ConsigneeLogLine line;
    line.no = QStringList{field(log, 2)};
    const QString month = field(log, 4);
    // "200403" becomes "2004.03", with the creation kind on the line below.
    line.taisyoTuki = QStringList{month.left(4) + u'.' + month.mid(4, 2), sakuseiKbnName(field(log, 7))};
    // Skips the first two characters of the field and takes the next six, so "00131016" gives
    // "131016". Both name lookups below use this shortened number.
    const QString insurerNo = field(log, 5).mid(2, 6);
    const QString insurerName = names.insurerName(insurerNo);
    line.hokensya = QStringList{insurerNo, insurerName.isEmpty() ? QStringLiteral("(不明な保険者)") : insurerName};
    const QString hihokenNo = field(log, 11);
    bool numeric = false;
    const int serviceYM = month.toInt(&numeric);
    QString id, name;
    // A month that is no number is looked up as 0. The ID and the name are used just when the
    // lookup succeeds; otherwise the number stays and a note takes their place.
    if (names.recipientOf(insurerNo, hihokenNo, numeric ? serviceYM : 0, id, name))
        line.hiHokensya = QStringList{hihokenNo, id, name};
    else
        line.hiHokensya = QStringList{hihokenNo, QStringLiteral("(不明な被保険者)")};
    QString kind;
    fLogKindName(log, kind);
    line.kbn = QStringList{kind};
    line.naiyo = QStringList{log.Title};
    line.syosai = QStringList{log.Detail};
    line.taisyoHoho = QStringList{log.Advice};
    return line;
}

report::Document layOutConsigneeLog(const ConsigneeLogRequest& request) { return LogLayout(request).layOut(); }

void pPrintRKR90000(const ConsigneeLogRequest& request, statementforms::StatementOutput& output)
{
    // Missing names count as no data, because no cell of an insurer or insured person could be
    // filled without them. The warning is kept to the preview, so a print run is not halted by a
    // message.
    if (request.log == nullptr || request.log->empty() || request.names == nullptr) {
        if (request.printFlag == 0)
            ZXR().MWarning(QStringLiteral("印刷データがありません"));
        return;
    }
    // Lets waiting window events run before the layout. The request is read again after them, so
    // the log and names it points to must still exist then.
    ui::Application::processMessages();
    report::Document document = layOutConsigneeLog(request);
    if (request.printFlag == 0)
        output.preview(std::move(document), 1);
    else
        output.print(std::move(document), 1);
    ui::Application::processMessages();
}

} // namespace claimdocuments
