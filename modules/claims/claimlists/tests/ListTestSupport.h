#pragma once

// What the statement lists' tests read back: the texts a laid-out page drew under a name, and
// the words of a PDF page as pdftotext -bbox reads them, in millimetres.

#include "platform/report/PageModel.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace claimliststest {

// The words of a PDF page, boxes in millimetres.
struct PdfWord {
    QString text;
    QRectF box;
};
std::vector<PdfWord> pdfWordsMm(const QString& path, int page);
// The words whose middle lies on the line y..y+height between left and right, left to right.
QString wordsOnLine(const std::vector<PdfWord>& words, qreal left, qreal right, qreal y, qreal height);

// The texts a page drew for a name, in drawing order.
QStringList drawn(const report::Page& page, const QString& name);
// The same over every page.
QStringList drawnAll(const report::Document& document, const QString& name);

} // namespace claimliststest
