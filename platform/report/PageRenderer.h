#pragma once

#include "platform/report/PageModel.h"

class QPageLayout;
class QPainter;
class QPagedPaintDevice;

namespace report {

class ShapedTextCache;

// Draws a page of the page model with a painter whose device has the given
// resolution. Millimetres are turned into device units here, never by scaling
// the painter (which would scale the fonts with it).
// With a cache, single-line texts are drawn from glyphs shaped once (see
// Document::reuseShapedText); the cache belongs to one painter and device.
void renderPage(QPainter& painter, const Page& page, qreal dotsPerInch, ShapedTextCache* cache = nullptr);

// Draws pages first..last (1-based, inclusive) of the document onto a paged
// device (a PDF writer or a printer), without margins, one device page per
// page, each on its paper (Document::pageSizeOf). False when the device cannot
// be painted on.
bool renderPages(QPagedPaintDevice& device, const Document& document, int firstPage, int lastPage);

// The margin-less page layout of paper of that size (mm, oriented).
QPageLayout pageLayoutOf(const QSizeF& size);

} // namespace report
