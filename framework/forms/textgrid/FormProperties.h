#pragma once

// The extra properties a control writes into its form's settings: named blocks of raw
// bytes (little-endian records) or lists of values (integers and texts). The whole set
// goes to and from one byte array, the form's stored settings.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace textgrid {

class FormProperties {
public:
    void setRaw(const QString& name, const QByteArray& bytes) { raw_[name] = bytes; }
    void setList(const QString& name, const QVariantList& values) { lists_[name] = values; }
    bool hasRaw(const QString& name) const { return raw_.contains(name); }
    bool hasList(const QString& name) const { return lists_.contains(name); }
    QByteArray raw(const QString& name) const { return raw_.value(name); }
    QVariantList list(const QString& name) const { return lists_.value(name); }
    bool isEmpty() const { return raw_.isEmpty() && lists_.isEmpty(); }

    QByteArray toBytes() const;
    // Settings that cannot be read give an empty set.
    static FormProperties fromBytes(const QByteArray& bytes);

private:
    QMap<QString, QByteArray> raw_;
    QMap<QString, QVariantList> lists_;
};

// Little-endian records of a raw property.
class RawWriter {
public:
    void u16(int value);
    void u8(int value);
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

class RawReader {
public:
    explicit RawReader(QByteArray bytes) : bytes_(std::move(bytes)) {}
    bool atEnd() const { return pos_ >= bytes_.size(); }
    // False when the record runs past the end of the data.
    bool u16(int& value);
    bool u8(int& value);

private:
    QByteArray bytes_;
    qsizetype pos_ = 0;
};

} // namespace textgrid
