#pragma once

#include "framework/core/ZXClass.h"

#include <QString>
#include <QStringList>

// A list of texts as data objects hold it among their members, with its comma text:
// items joined by commas, an item quoted when it holds a blank, a control character,
// a comma or a double quote.
class TStringList : public TObject {
    ZX_CLASS(TStringList)
public:
    TStringList() = default;
    explicit TStringList(QStringList strings) : strings_(std::move(strings)) {}

    const QStringList& Strings() const { return strings_; }
    void SetStrings(const QStringList& strings) { strings_ = strings; }
    int Count() const { return static_cast<int>(strings_.size()); }
    const QString& operator[](int index) const { return strings_.at(index); }
    void Add(const QString& text) { strings_.append(text); }
    void Clear() { strings_.clear(); }
    void Assign(const TStringList& source) { strings_ = source.strings_; }

    QString CommaText() const;
    // Empties the list and fills it from a comma text: items are separated by commas
    // or blanks, a double-quoted item may hold either (a doubled quote stands for one).
    void SetCommaText(QStringView text);

private:
    QStringList strings_;
};
