#pragma once

// What the member lists' tests read: the words of a written PDF page by page (as the lists'
// shared reader gives them, in mm) and the printed line a word stands on; the stored rows of
// a statement table, column by name; and the era texts the lists print, made here on their own.

#include "ListTestSupport.h"

#include "platform/db/Field.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace db {
class Database;
}

namespace insuredliststest {

using claimliststest::PdfWord;

// The words of one page.
struct PdfPage {
    std::vector<PdfWord> words;

    // The words whose middle lies within `reach` mm above or below the middle of the first
    // word that reads `anchor` (or else holds it), left to right, words stacked in one cell
    // top to bottom; empty when no word reads it.
    std::vector<PdfWord> lineOf(const QString& anchor, qreal reach = 2.0) const;
    // The words of the line joined by one blank.
    QString lineTextOf(const QString& anchor, qreal reach = 2.0) const;
    bool has(const QString& text) const;
    // The words within the band of the page's height, top to bottom and left to right.
    QStringList wordsBetween(qreal top, qreal bottom) const;
};

// Every page of the PDF (pages landscape or portrait, as written).
std::vector<PdfPage> readPdf(const QString& path);

// Whether the words of a line, run together left to right, hold the texts in this order
// (blanks left out: a cell's words may be split or joined with its neighbour's).
bool inOrder(const std::vector<PdfWord>& line, const QStringList& texts, QString* why = nullptr);

using Record = std::map<QString, db::Field>;
// The rows the statement selects, each column by its name.
std::vector<Record> records(db::Database& database, const QString& sql);

// A date column as "gee.mm.dd" (H31.04.30); empty when null or not after 1899-12-30.
QString eraDay(const db::Field& field);
// The first day of a yyyymm month as "gee.mm".
QString eraMonth(qint64 yyyymm);

}  // namespace insuredliststest
