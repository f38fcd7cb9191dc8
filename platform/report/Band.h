#pragma once

#include "platform/report/Printables.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace report {

// Where a band prints:
// - PageHeader: at the top of every page (the first one too unless the report
//   says otherwise); PageFooter: at the foot of every page (the last one too
//   unless the report says otherwise);
// - Title: once, under the page header of the first page;
// - GroupHeader / GroupFooter: before the first and after the last record of a
//   group (see Report::addGroup);
// - Detail: once per record of the report's data;
// - Child: right after the band it is attached to, whenever that one prints.
enum class BandKind { PageHeader, Title, GroupHeader, Detail, GroupFooter, PageFooter, Child };

class Band;

// Handed to a band's before-print event. The handler may change the band and
// its printables (texts, heights, what is enabled, which child is attached).
struct BandPrintEvent {
    Band& band;
    const PrintContext& context;
    // Clear to leave the band out this time (its child bands with it).
    bool print = true;
    // Set to begin the band on a new page.
    bool startNewPage = false;
};

// A horizontal strip of the page, laid out in millimetres, holding printables.
// A band is as high as designed, or higher when one of its printables grows.
class Band {
public:
    Band(BandKind kind, QString name, qreal heightMm);
    ~Band();

    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    BandKind kind() const { return m_kind; }
    const QString& name() const { return m_name; }
    qreal height() const { return m_height; }
    void setHeight(qreal heightMm) { m_height = heightMm; }
    // A disabled band does not print, nor do its child bands.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // The band always begins a new page, unless nothing but the page header and
    // the title is on the current page yet.
    bool startsNewPage() const { return m_startsNewPage; }
    void setStartsNewPage(bool starts) { m_startsNewPage = starts; }

    // Adds a printable owned by the band and returns it for the report's code
    // to keep (it changes texts in the events).
    template <class T, class... Args>
    T& add(Args&&... args)
    {
        auto printable = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *printable;
        m_printables.push_back(std::move(printable));
        return added;
    }
    const std::vector<std::unique_ptr<Printable>>& printables() const { return m_printables; }
    Printable* printable(const QString& name) const;

    // The band printed right after this one; not owned (the report owns its
    // bands). It may be swapped or detached at any time, the events included.
    Band* child() const { return m_child; }
    void setChild(Band* child) { m_child = child; }

    std::function<void(BandPrintEvent&)> beforePrint;
    std::function<void(Band&, bool printed)> afterPrint;

private:
    BandKind m_kind;
    QString m_name;
    qreal m_height;
    bool m_enabled = true;
    bool m_startsNewPage = false;
    std::vector<std::unique_ptr<Printable>> m_printables;
    Band* m_child = nullptr;
};

} // namespace report
