#pragma once

// Sparse attribute lists of a text grid: one optional value per column (or row) index,
// and per cell a list over columns of lists over rows. Reading outside the list or an
// empty entry gives "not set"; setting beyond the end pads with empty entries. Values
// are owned by the list.

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace textgrid {

template <class T>
class SparseList {
public:
    const T* get(int index) const
    {
        if (index < 0 || index >= size() || !entries_[size_t(index)])
            return nullptr;
        return &*entries_[size_t(index)];
    }
    T* get(int index) { return const_cast<T*>(std::as_const(*this).get(index)); }
    T& set(int index, T value)
    {
        pad(index + 1);
        entries_[size_t(index)] = std::move(value);
        return *entries_[size_t(index)];
    }
    // The entry, made with the factory on first use.
    template <class Make>
    T& ensure(int index, Make make)
    {
        if (T* held = get(index))
            return *held;
        return set(index, make());
    }
    void clear(int index)
    {
        if (index >= 0 && index < size())
            entries_[size_t(index)].reset();
    }
    int size() const { return static_cast<int>(entries_.size()); }
    // An empty entry at the index, provided the index does not exceed the length.
    void insertEmpty(int index)
    {
        if (index >= 0 && index <= size())
            entries_.insert(entries_.begin() + index, std::nullopt);
    }
    // Removes the entry at the index when the list reaches it.
    void remove(int index)
    {
        if (index >= 0 && index < size())
            entries_.erase(entries_.begin() + index);
    }
    // Takes the entry at the source out and inserts it at the destination, padding the
    // list up to the destination first.
    void move(int from, int to)
    {
        if (from == to || from < 0 || to < 0)
            return;
        pad(std::max(from, to) + 1);
        std::optional<T> entry = std::move(entries_[size_t(from)]);
        entries_.erase(entries_.begin() + from);
        entries_.insert(entries_.begin() + to, std::move(entry));
    }
    void swap(int a, int b)
    {
        if (a == b || a < 0 || b < 0)
            return;
        pad(std::max(a, b) + 1);
        std::swap(entries_[size_t(a)], entries_[size_t(b)]);
    }
    // Calls the visitor with every set entry's index and value, from index 0.
    template <class Visit>
    void forEach(Visit visit) const
    {
        for (int i = 0; i < size(); ++i) {
            if (entries_[size_t(i)])
                visit(i, *entries_[size_t(i)]);
        }
    }
    bool any() const
    {
        return std::any_of(entries_.begin(), entries_.end(), [](const auto& entry) { return entry.has_value(); });
    }

private:
    void pad(int length)
    {
        if (length > size())
            entries_.resize(size_t(length));
    }

    std::vector<std::optional<T>> entries_;
};

// Per cell: a by-column list of by-row lists, each created on the first setting in it.
template <class T>
class SparseCells {
public:
    const T* get(int col, int row) const
    {
        const SparseList<T>* column = columns_.get(col);
        return column != nullptr ? column->get(row) : nullptr;
    }
    T* get(int col, int row) { return const_cast<T*>(std::as_const(*this).get(col, row)); }
    T& set(int col, int row, T value) { return column(col).set(row, std::move(value)); }
    template <class Make>
    T& ensure(int col, int row, Make make)
    {
        return column(col).ensure(row, make);
    }
    void clear(int col, int row)
    {
        if (SparseList<T>* held = columns_.get(col))
            held->clear(row);
    }
    SparseList<SparseList<T>>& columns() { return columns_; }
    // Applies the row operation to every column's list.
    template <class Operation>
    void forEachColumn(Operation operation)
    {
        for (int c = 0; c < columns_.size(); ++c) {
            if (SparseList<T>* held = columns_.get(c))
                operation(*held);
        }
    }
    template <class Visit>
    void forEach(Visit visit) const
    {
        columns_.forEach([&visit](int col, const SparseList<T>& rows) {
            rows.forEach([&visit, col](int row, const T& value) { visit(col, row, value); });
        });
    }
    bool any() const
    {
        bool found = false;
        columns_.forEach([&found](int, const SparseList<T>& rows) { found = found || rows.any(); });
        return found;
    }

private:
    SparseList<T>& column(int col) { return columns_.ensure(col, [] { return SparseList<T>(); }); }

    SparseList<SparseList<T>> columns_;
};

} // namespace textgrid
