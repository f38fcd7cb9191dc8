/*
 * Searches a page by item name and collects its texts, background included.
 */
#include "platform/report/PageModel.h"

namespace report {

std::vector<const PageItem*> Page::itemsNamed(const QString& name) const
{
    // The pointers lead into the page's own vectors and dangle once those change.
    std::vector<const PageItem*> found;
    forEachItem([&](const PageItem& item) {
        if (item.name == name)
            found.push_back(&item);
    });
    return found;
}

QStringList Page::texts() const
{
    QStringList found;
    forEachItem([&](const PageItem& item) {
        if (item.isText())
            found.append(item.text());
    });
    return found;
}

} // namespace report
