/*
 * Turns a written PDF into words with positions in millimetres, and stored table rows into maps by
 * column name, so that a test can set what was printed against what was stored. readPdf collects
 * the words page by page; lineOf picks one printed line from a page and lineTextOf joins it.
 * inOrder then checks such a line for the expected texts. records reads the stored side, and
 * eraDay and eraMonth turn its dates and months into era texts.
 */
#include "ListReading.h"

#include "platform/db/Query.h"
#include "platform/report/tests/Poppler.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>

namespace insuredliststest {

std::vector<PdfWord> PdfPage::lineOf(const QString& anchor, qreal reach) const
{
    // An exact match anywhere on the page wins over a longer word that merely holds the anchor,
    // even when the longer word comes first.
    auto found = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == anchor; });
    if (found == words.end())
        found = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text.contains(anchor); });
    if (found == words.end())
        return {};
    const qreal middle = found->box.center().y();
    std::vector<PdfWord> line;
    for (const PdfWord& word : words)
        if (std::abs(word.box.center().y() - middle) <= reach)
            line.push_back(word);
    // Left to right; texts stacked in one cell (their left edges together) top to bottom.
    std::stable_sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) {
        if (std::abs(a.box.left() - b.box.left()) < 0.8)
            return a.box.top() < b.box.top();
        return a.box.left() < b.box.left();
    });
    return line;
}

QString PdfPage::lineTextOf(const QString& anchor, qreal reach) const
{
    QStringList texts;
    for (const PdfWord& word : lineOf(anchor, reach))
        texts << word.text;
    return texts.join(u' ');
}

bool PdfPage::has(const QString& text) const
{
    return std::any_of(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
}

QStringList PdfPage::wordsBetween(qreal top, qreal bottom) const
{
    std::vector<const PdfWord*> inside;
    // The band takes in its top edge and leaves out its bottom edge, so a word on the border of
    // two adjoining bands is counted once.
    for (const PdfWord& word : words)
        if (word.box.center().y() >= top && word.box.center().y() < bottom)
            inside.push_back(&word);
    std::stable_sort(inside.begin(), inside.end(), [](const PdfWord* a, const PdfWord* b) {
        if (std::abs(a->box.center().y() - b->box.center().y()) > 1.0)
            return a->box.center().y() < b->box.center().y();
        return a->box.left() < b->box.left();
    });
    QStringList texts;
    for (const PdfWord* word : inside)
        texts << word->text;
    return texts;
}

std::vector<PdfPage> readPdf(const QString& path)
{
    std::vector<PdfPage> pages;
    const int count = report::testing::pdfPageCount(path);
    // pdftotext counts pages from 1, so page 1 of the PDF ends up at index 0 of the result.
    for (int page = 1; page <= count; ++page) {
        PdfPage read;
        read.words = claimliststest::pdfWordsMm(path, page);
        pages.push_back(std::move(read));
    }
    return pages;
}

bool inOrder(const std::vector<PdfWord>& line, const QStringList& texts, QString* why)
{
    QString joined;
    for (const PdfWord& word : line)
        joined += word.text;
    qsizetype at = 0;
    for (const QString& text : texts) {
        QString wanted = text;
        wanted.remove(u' ');
        wanted.remove(QChar(0x3000));
        if (wanted.isEmpty())
            continue;
        const qsizetype found = joined.indexOf(wanted, at);
        if (found < 0) {
            if (why)
                *why = QStringLiteral("\"%1\" not found after position %2 of: %3").arg(wanted).arg(at).arg(joined);
            return false;
        }
        // The search goes on behind the text just found, so a text wanted twice must be printed
        // twice: in "AB1212" the first "12" is found at 2 and the second at 4.
        at = found + wanted.size();
    }
    return true;
}

std::vector<Record> records(db::Database& database, const QString& sql)
{
    db::Query select(database);
    select.setSql(sql);
    select.open();
    std::vector<Record> result;
    for (; !select.eof(); select.next()) {
        Record record;
        for (int i = 0; i < select.fieldCount(); ++i) {
            const db::Field field = select.field(i);
            // emplace keeps the first of two columns with the same name, so a join needs aliases
            // to show both.
            record.emplace(field.name(), field);
        }
        result.push_back(std::move(record));
    }
    return result;
}

QString eraDay(const db::Field& field)
{
    if (field.isNull() || field.asDateTime() <= 0)
        return {};
    return rtl::formatDateTime(u"gee.mm.dd", field.asDateTime());
}

QString eraMonth(qint64 yyyymm)
{
    // 201904 splits into year 2019 and month 4, and its first day prints as H31.04.
    return rtl::formatDateTime(u"gee.mm",
                               rtl::encodeDate(static_cast<int>(yyyymm / 100), static_cast<int>(yyyymm % 100), 1));
}

}  // namespace insuredliststest
