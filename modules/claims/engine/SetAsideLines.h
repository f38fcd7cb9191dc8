#pragma once

// Lines taken out of a line list for a part of a computation and put back at the end of the
// list afterwards, however the computation ends.

#include "framework/business/CalcRecords.h"

#include <algorithm>
#include <iterator>

class TSetAsideLines {
public:
    explicit TSetAsideLines(TOwnedList<TTimeData>& lines) : m_lines(lines) {}
    // Puts back what is still set aside.
    ~TSetAsideLines() { restore(); }
    TSetAsideLines(const TSetAsideLines&) = delete;
    TSetAsideLines& operator=(const TSetAsideLines&) = delete;

    // Moves the lines the predicate names out of the list, keeping the order of both.
    template <class Predicate>
    void take(Predicate aside)
    {
        const auto kept = std::stable_partition(m_lines.begin(), m_lines.end(),
                                                [&](const auto& line) { return !aside(*line); });
        std::move(kept, m_lines.end(), std::back_inserter(m_aside));
        m_lines.erase(kept, m_lines.end());
    }

    // Puts back, in their order, the set-aside lines the predicate keeps; the others are freed.
    template <class Predicate>
    void restore(Predicate keep)
    {
        for (auto& line : m_aside) {
            if (keep(*line))
                m_lines.push_back(std::move(line));
        }
        m_aside.clear();
    }
    void restore()
    {
        restore([](const TTimeData&) { return true; });
    }

    std::size_t size() const { return m_aside.size(); }

private:
    TOwnedList<TTimeData>& m_lines;
    TOwnedList<TTimeData> m_aside;
};
