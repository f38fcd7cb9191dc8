/*
 * Plans the pages of the claim list from its sorted group keys alone, without drawing. run() calls
 * next() until it returns false; each true return has added one row, on a new page where needed.
 * Once the keys are used up, next() hands over to closing(), which places the totals. The current
 * page's row count and the row of the last data line decide whether totals still fit.
 */
#include "modules/claims/documents/ClaimListPages.h"

namespace claimdocuments {

namespace {

// Steps through the list one row at a time as the printed list asks for them.
class Planner {
public:
    explicit Planner(const std::vector<QString>& keys) : m_keys(keys) {}

    std::vector<ListPage> run()
    {
        if (m_keys.empty())
            return {};
        m_pages.emplace_back();
        while (next()) {
        }
        return std::move(m_pages);
    }

private:
    void push(ListRow row)
    {
        ++m_rowsOnPage;
        m_pages.back().push_back(row);
    }
    void emptyRow(bool repeatKeys = false) { push({ListRowKind::Empty, -1, repeatKeys}); }
    void newPage()
    {
        m_pages.emplace_back();
        m_rowsOnPage = 0;
        m_newPage = true;
    }

    // One row; false when the list is done.
    bool next()
    {
        if (m_next >= static_cast<int>(m_keys.size()))
            return closing();
        // Runs once per key change. m_breakPending then holds the new group back over several
        // calls while the old group's page is filled and closed; the first group has nothing to
        // close.
        if (!m_breakPending && m_keys[static_cast<std::size_t>(m_next)] != m_groupKey) {
            m_breakPending = !m_groupKey.isEmpty();
            m_groupKey = m_keys[static_cast<std::size_t>(m_next)];
            m_subtotals = 2;
            m_number = 0;
        }
        if (m_breakPending) {
            // Subtotals take rows 10 and 11. A group ending on row 10 leaves row 11 empty, then
            // rows 1 to 9 of the next page, and closes there.
            if (m_lastDataRow > 9) {
                if (m_rowsOnPage < kListRowsPerPage) {
                    emptyRow();
                    return true;
                }
                // The group's last row ended its page: the new page's first row repeats its keys.
                const bool repeat = m_lastDataRow == kListRowsPerPage;
                newPage();
                emptyRow(repeat);
                // Makes the next call go on filling this page instead of opening another.
                m_lastDataRow = 1;
                return true;
            }
            if (m_rowsOnPage < 9) {
                emptyRow();
                return true;
            }
            if (m_subtotals > 0) {
                --m_subtotals;
                push({m_subtotals == 1 ? ListRowKind::GroupAmounts : ListRowKind::GroupCounts});
                return true;
            }
            m_breakPending = false;
            m_subtotals = 2;
            m_newPage = true;
        }
        if (m_rowsOnPage >= kListRowsPerPage)
            newPage();
        ListRow row{ListRowKind::Data, m_next};
        row.showAllKeys = m_newPage;
        row.number = ++m_number;
        push(row);
        m_lastDataRow = m_rowsOnPage;
        m_newPage = false;
        ++m_next;
        return true;
    }

    bool closing()
    {
        // The four totals need rows 8 to 11, so data beyond row 7 pushes them to a further page.
        if (m_lastDataRow > 7) {
            if (m_rowsOnPage < kListRowsPerPage) {
                emptyRow();
                return true;
            }
            newPage();
            emptyRow();
            m_lastDataRow = 1;
            return true;
        }
        if (m_rowsOnPage < 7) {
            emptyRow();
            return true;
        }
        if (m_totals > 0) {
            // Counts down through kinds from its end: the last group's amounts and counts on rows
            // 8 and 9, as no key change follows that group, then the grand amounts and counts.
            --m_totals;
            static const ListRowKind kinds[] = {ListRowKind::GrandCounts, ListRowKind::GrandAmounts,
                                                ListRowKind::GroupCounts, ListRowKind::GroupAmounts};
            push({kinds[m_totals]});
            return true;
        }
        return false;
    }

    const std::vector<QString>& m_keys;
    std::vector<ListPage> m_pages;
    int m_rowsOnPage = 0;
    int m_lastDataRow = 0;
    bool m_breakPending = false;
    QString m_groupKey;
    int m_subtotals = 2;
    int m_totals = 4;
    int m_next = 0;
    int m_number = 0;
    bool m_newPage = true;
};

} // namespace

std::vector<ListPage> planListPages(const std::vector<QString>& groupKeys)
{
    return Planner(groupKeys).run();
}

} // namespace claimdocuments
