#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

// Poppler as the independent reader of the PDF files we print: the words with
// their boxes (pdftotext -bbox) and a page's pixels (pdftoppm).

namespace office::testing {

// A word of a PDF, its box in mm from the page's top left, its page from 1.
// The text is in compatibility form (NFKC): a glyph a font shares between an
// ideograph and a radical comes back as the radical, which NFKC maps back.
struct PdfWord {
    int page = 0;
    QString text;
    QRectF box;
};

struct PdfLayout {
    std::vector<QSizeF> pages; // mm
    std::vector<PdfWord> words;

    std::vector<PdfWord> named(const QString& text) const;
    // The first word of that text, on the page when one is given.
    std::optional<PdfWord> first(const QString& text, int page = 0) const;
    // The first word of the page.
    std::optional<PdfWord> firstOnPage(int page) const;
};

// The words and pages of the file; a file pdftotext cannot read fails the calling test.
PdfLayout pdfLayout(const QString& pdfPath);

// One page as pixels at the resolution; null (and the calling test failed) when
// it cannot be rendered.
QImage pdfPageImage(const QString& pdfPath, int page, int dotsPerInch);

} // namespace office::testing
