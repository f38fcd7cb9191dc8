#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

// A list of texts as the system's code uses it everywhere: items added, inserted and removed
// by 0-based index, looked up by text or by name in "name=value" items, kept sorted on
// request, turned into one comma text (for a database column) and back, and optionally
// carrying one object per item.
//
//   StringList              texts only; a value type
//   ObjectStringList<T>     each item may point to a T the list does not own; a value type
//   OwningStringList<T>     each item may own a T, destroyed with its item; move-only

namespace rtl {

// A misuse of a list: an index out of range, a duplicate the list refuses, changing the
// order of a sorted list.
class StringListError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// What a sorted list does when a text equal to an item is added.
enum class Duplicates {
    Ignore,  // the list keeps the item it has; add returns its index
    Accept,  // the text is added next to its equals
    Error,   // StringListError
};

// --- Delimited texts ---------------------------------------------------------------------
//
// Writing: an item holding a blank or another character at or below U+0020, the quote or
// the delimiter is written between quotes, with each quote doubled. A list of one empty item
// is written as two quotes; otherwise an empty item is written as nothing (",,").
// Reading: items are separated by the delimiter or, outside quotes, by blanks; blanks around
// items are skipped; an item starting with the quote runs to the next single quote, a
// doubled quote standing for one (an item without its closing quote runs to the end); a
// delimiter at the very end adds an empty item.
// With strictDelimiter only the delimiter separates items and blanks belong to the items.

struct DelimitedFormat {
    QChar delimiter = u',';
    QChar quote = u'"';
    bool strictDelimiter = false;
};

QStringList splitDelimited(QStringView text, const DelimitedFormat& format = {});
QString joinDelimited(const QStringList& items, const DelimitedFormat& format = {});

// Comma text: "," and '"', not strict.
QStringList splitCommaText(QStringView text);
QString joinCommaText(const QStringList& items);

// Lines: ended by CR LF, CR or LF; the last line needs no ending. Joined, every line is
// followed by CR LF.
QStringList splitLines(QStringView text);
QString joinLines(const QStringList& lines);

// --- The list ------------------------------------------------------------------------------

namespace stringlist {

struct NoObject {};

template <typename Handle>
struct ObjectTraits;

template <>
struct ObjectTraits<NoObject> {
    static constexpr bool hasObjects = false;
    static constexpr bool owns = false;
    using Object = void;
};

template <typename T>
struct ObjectTraits<T*> {
    static constexpr bool hasObjects = true;
    static constexpr bool owns = false;
    using Object = T;
    static T* get(T* handle) { return handle; }
};

template <typename T>
struct ObjectTraits<std::unique_ptr<T>> {
    static constexpr bool hasObjects = true;
    static constexpr bool owns = true;
    using Object = T;
    static T* get(const std::unique_ptr<T>& handle) { return handle.get(); }
};

} // namespace stringlist

template <typename Handle>
class BasicStringList {
    using Traits = stringlist::ObjectTraits<Handle>;
    static constexpr bool hasObjects = Traits::hasObjects;

public:
    BasicStringList() = default;
    BasicStringList(const BasicStringList&) requires(!Traits::owns) = default;
    BasicStringList& operator=(const BasicStringList&) requires(!Traits::owns) = default;
    BasicStringList(BasicStringList&&) noexcept = default;
    BasicStringList& operator=(BasicStringList&&) noexcept = default;
    BasicStringList(std::initializer_list<QString> texts)
    {
        for (const QString& text : texts)
            add(text);
    }

    int count() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }

    const QString& at(int index) const { return items_[checked(index)].text; }
    const QString& operator[](int index) const { return at(index); }

    // Replaces the text of an item; its object stays. Not allowed on a sorted list.
    void set(int index, const QString& text)
    {
        requireUnsorted();
        items_[checked(index)].text = text;
    }

    // Appends the text (a sorted list puts it in its place); returns its index.
    int add(const QString& text) { return addItem(text, Handle{}); }

    // Not allowed on a sorted list. index may be count().
    void insert(int index, const QString& text) { insertItem(index, text, Handle{}); }

    // Removes the item (destroying its object when the list owns it).
    void removeAt(int index) { items_.erase(items_.begin() + checked(index)); }

    void clear() { items_.clear(); }

    // Index of the first item equal to the text (case as caseSensitive()); -1 when none.
    int indexOf(QStringView text) const
    {
        if (sorted_) {
            const int index = lowerBound(text);
            return index < count() && compare(items_[index].text, text) == 0 ? index : -1;
        }
        for (int i = 0; i < count(); ++i) {
            if (compare(items_[i].text, text) == 0)
                return i;
        }
        return -1;
    }

    bool contains(QStringView text) const { return indexOf(text) >= 0; }

    QStringList strings() const
    {
        QStringList texts;
        texts.reserve(count());
        for (const Item& item : items_)
            texts.append(item.text);
        return texts;
    }

    // --- Objects ---

    int addObject(const QString& text, Handle object)
        requires hasObjects
    {
        return addItem(text, std::move(object));
    }

    void insertObject(int index, const QString& text, Handle object)
        requires hasObjects
    {
        insertItem(index, text, std::move(object));
    }

    typename Traits::Object* objectAt(int index) const
        requires hasObjects
    {
        return Traits::get(items_[checked(index)].object);
    }

    // Replaces the item's object (destroying the old one when the list owns it).
    void setObject(int index, Handle object)
        requires hasObjects
    {
        items_[checked(index)].object = std::move(object);
    }

    // The item's object handed to the caller; the item stays, without object.
    Handle takeObject(int index)
        requires(hasObjects && Traits::owns)
    {
        return std::move(items_[checked(index)].object);
    }

    int indexOfObject(const typename Traits::Object* object) const
        requires hasObjects
    {
        for (int i = 0; i < count(); ++i) {
            if (Traits::get(items_[i].object) == object)
                return i;
        }
        return -1;
    }

    // --- name=value items ---

    // The part before the first "=", or empty when the item has none.
    QString nameAt(int index) const
    {
        const QString& text = at(index);
        const qsizetype separator = text.indexOf(u'=');
        return separator < 0 ? QString() : text.left(separator);
    }

    // The part after the first "=", or empty when the item has none.
    QString valueAt(int index) const
    {
        const QString& text = at(index);
        const qsizetype separator = text.indexOf(u'=');
        return separator < 0 ? QString() : text.mid(separator + 1);
    }

    // Index of the first item whose name equals name (case as caseSensitive()); -1 when none.
    int indexOfName(QStringView name) const
    {
        for (int i = 0; i < count(); ++i) {
            const QString& text = items_[i].text;
            const qsizetype separator = text.indexOf(u'=');
            if (separator >= 0 && compare(QStringView(text).left(separator), name) == 0)
                return i;
        }
        return -1;
    }

    // The value of the first item with that name; empty when there is none.
    QString value(QStringView name) const
    {
        const int index = indexOfName(name);
        return index < 0 ? QString() : valueAt(index);
    }

    // Sets the value of the item with that name, adding the item when there is none; an
    // empty value removes the item. A sorted list keeps the item in its place.
    void setValue(QStringView name, const QString& value)
    {
        const int index = indexOfName(name);
        const QString text = name.toString() + u'=' + value;
        if (value.isEmpty()) {
            if (index >= 0)
                removeAt(index);
        } else if (index < 0) {
            add(text);
        } else if (sorted_) {
            Item item = std::move(items_[index]);
            items_.erase(items_.begin() + index);
            item.text = text;
            items_.insert(items_.begin() + lowerBound(text), std::move(item));
        } else {
            items_[index].text = text;
        }
    }

    // --- Texts of the whole list ---

    QString commaText() const { return joinCommaText(strings()); }
    void setCommaText(QStringView text) { setAll(splitCommaText(text)); }

    QString delimitedText(const DelimitedFormat& format) const { return joinDelimited(strings(), format); }
    void setDelimitedText(QStringView text, const DelimitedFormat& format) { setAll(splitDelimited(text, format)); }

    QString text() const { return joinLines(strings()); }
    void setText(QStringView text) { setAll(splitLines(text)); }

    // --- Order ---

    bool isSorted() const { return sorted_; }
    // A list made sorted is sorted at once and keeps itself sorted from then on.
    void setSorted(bool sorted)
    {
        if (sorted && !sorted_)
            sort();
        sorted_ = sorted;
    }

    // Case-insensitive by default.
    bool isCaseSensitive() const { return caseSensitive_; }
    void setCaseSensitive(bool caseSensitive)
    {
        caseSensitive_ = caseSensitive;
        if (sorted_)
            sort();
    }

    // Applies only to a sorted list; Ignore by default.
    Duplicates duplicates() const { return duplicates_; }
    void setDuplicates(Duplicates duplicates) { duplicates_ = duplicates; }

    // Sorts by text (UTF-16 order, case as caseSensitive()); equal texts keep their order.
    void sort()
    {
        std::stable_sort(items_.begin(), items_.end(),
                         [this](const Item& a, const Item& b) { return compare(a.text, b.text) < 0; });
    }

private:
    struct Item {
        QString text;
        [[no_unique_address]] Handle object;
    };

    int compare(QStringView a, QStringView b) const
    {
        return a.compare(b, caseSensitive_ ? Qt::CaseSensitive : Qt::CaseInsensitive);
    }

    int lowerBound(QStringView text) const
    {
        const auto it = std::lower_bound(items_.begin(), items_.end(), text,
                                         [this](const Item& item, QStringView t) { return compare(item.text, t) < 0; });
        return static_cast<int>(it - items_.begin());
    }

    int checked(int index) const
    {
        if (index < 0 || index >= count())
            throw StringListError("string list index out of bounds (" + std::to_string(index) + ")");
        return index;
    }

    void requireUnsorted() const
    {
        if (sorted_)
            throw StringListError("operation not allowed on a sorted string list");
    }

    int addItem(const QString& text, Handle object)
    {
        if (!sorted_) {
            items_.push_back({text, std::move(object)});
            return count() - 1;
        }
        const int index = lowerBound(text);
        if (index < count() && compare(items_[index].text, text) == 0) {
            if (duplicates_ == Duplicates::Ignore)
                return index;
            if (duplicates_ == Duplicates::Error)
                throw StringListError("string list does not allow duplicates");
        }
        items_.insert(items_.begin() + index, Item{text, std::move(object)});
        return index;
    }

    void insertItem(int index, const QString& text, Handle object)
    {
        requireUnsorted();
        if (index < 0 || index > count())
            throw StringListError("string list index out of bounds (" + std::to_string(index) + ")");
        items_.insert(items_.begin() + index, Item{text, std::move(object)});
    }

    void setAll(const QStringList& texts)
    {
        clear();
        for (const QString& text : texts)
            add(text);
    }

    std::vector<Item> items_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    Duplicates duplicates_ = Duplicates::Ignore;
};

using StringList = BasicStringList<stringlist::NoObject>;
template <typename T>
using ObjectStringList = BasicStringList<T*>;
template <typename T>
using OwningStringList = BasicStringList<std::unique_ptr<T>>;

} // namespace rtl
