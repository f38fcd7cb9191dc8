/*
 * Opens the input's bytes as a Word or an Excel template, fills in one text, saves the result and
 * opens it again. A flag chooses the kind, and each kind has its own path through the function. A
 * file that is refused at opening must come with a reason, while one that was saved must open
 * again with its bookmarks or sheets intact.
 */
#include "fuzz/FuzzInput.h"
#include "fuzz/ScratchFile.h"
#include "fuzz/harnesses/Harnesses.h"

#include "platform/office/SheetRenderer.h"
#include "platform/office/TemplateDocument.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/report/Output.h"

namespace fuzz {

void readOfficeTemplate(Input input)
{
    FuzzInput in(input);
    const bool document = in.flag();
    const QString value = in.text();
    const ScratchFile file(in.restBytes(), document ? QStringLiteral("template.docx") : QStringLiteral("template.xlsx"));
    // Only the path of this second file matters: saveAs writes there, so the input file stays as
    // it was.
    const ScratchFile saved(QByteArray(), document ? QStringLiteral("saved.docx") : QStringLiteral("saved.xlsx"));
    QString error;
    if (document) {
        const auto template_ = office::TemplateDocument::open(file.path(), error);
        if (!template_) {
            require(!error.isEmpty(), "a refused document says why");
            return;
        }
        const QStringList names = template_->bookmarkNames();
        // Without a bookmark there is nothing to fill, and the document is saved unchanged.
        if (!names.isEmpty())
            require(template_->setBookmarkText(names.front(), value), "a listed bookmark can be filled");
        if (!template_->saveAs(saved.path()))
            return;
        const auto again = office::TemplateDocument::open(saved.path(), error);
        require(again != nullptr, "a saved document opens again");
        // The names were read before the filling, so putting a text into a bookmark must not
        // remove, rename or reorder any of them.
        require(again->bookmarkNames() == names, "the bookmarks are kept");
        return;
    }
    const auto book = office::TemplateWorkbook::open(file.path(), error);
    if (!book) {
        require(!error.isEmpty(), "a refused workbook says why");
        return;
    }
    const int sheets = book->sheetCount();
    if (sheets > 0)
        book->activeSheet().setText(office::CellAddress{0, 0}, value);
    // The filled sheets laid out on pages as they would print, the first page drawn.
    const office::SheetRenderer renderer(*book);
    for (int i = 0; i < sheets; ++i) {
        const report::Document pages = renderer.renderSheet(i);
        require(pages.pageSize.width() > 0 && pages.pageSize.height() > 0, "a sheet has paper");
        require(!book->sheetHidden(i) || pages.pageCount() == 0, "a hidden sheet prints nothing");
        // A sheet may come out with no pages, and then there is no page 1 to draw.
        if (pages.pageCount() > 0)
            require(!report::renderImage(pages, 1, 8).isNull(), "a laid-out page can be drawn");
    }
    if (!book->saveAs(saved.path()))
        return;
    const auto again = office::TemplateWorkbook::open(saved.path(), error);
    require(again != nullptr, "a saved workbook opens again");
    require(again->sheetCount() == sheets, "the sheets are kept");
}

} // namespace fuzz
