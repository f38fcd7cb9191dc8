#pragma once

// What the office documents' tests share: an output that keeps what it was given, and a laid-
// out document's first page drawn into a picture at 150 dpi, saved under
// shots/<folder>/<name>.png in the test process's own folder for a look, with the dark dots sampled on it (a blank or
// nearly blank page has next to none).

#include "modules/claims/statementforms/StatementPrint.h"
#include "platform/report/PageModel.h"
#include "platform/report/PageRenderer.h"
#include "platform/testing/ScratchFolder.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace claimdocuments::testing {

// The documents previewed and printed, in turn; a printer that fails when asked.
class RecordingOutput : public statementforms::StatementOutput {
public:
    void preview(report::Document document, int copies) override
    {
        previewed.push_back(std::move(document));
        lastCopies = copies;
    }
    bool print(report::Document document, int copies) override
    {
        printed.push_back(std::move(document));
        lastCopies = copies;
        return printerWorks;
    }
    std::vector<report::Document> previewed;
    std::vector<report::Document> printed;
    int lastCopies = 0;
    bool printerWorks = true;
};

inline int darkDotsOfShot(const report::Document& document, const QString& folder, const QString& name)
{
    const QSize size(qRound(document.pageSize.width() / 25.4 * 150), qRound(document.pageSize.height() / 25.4 * 150));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        report::renderPage(painter, document.pages.front(), 150);
    }
    int dark = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            dark += qGray(image.pixel(x, y)) < 128;
    const QString shots = tessivane::testing::scratchPath(QStringLiteral("shots/")) + folder;
    QDir().mkpath(shots);
    image.save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
    return dark;
}

} // namespace claimdocuments::testing
