#pragma once

#include "platform/rtl/DateTime.h"

#include <QByteArray>
#include <QString>

#include <variant>

namespace db {

// One value that goes to or comes from the database: a bound parameter, a
// field of a row. It holds exactly what it was given; conversions between
// kinds are the business of Field (reading) and Binding (writing).
class Value {
public:
    enum class Kind { Null, Integer, Float, Text, DateTime, Blob };

    Value() = default;  // null

    static Value integer(qint64 value);
    static Value real(double value);
    static Value text(const QString& value);
    static Value dateTime(rtl::TDateTime value);
    static Value blob(const QByteArray& value);

    Kind kind() const;
    bool isNull() const { return kind() == Kind::Null; }

    // The held value; each is only valid for its own kind.
    qint64 integerValue() const;
    double floatValue() const;
    const QString& textValue() const;
    rtl::TDateTime dateTimeValue() const;
    const QByteArray& blobValue() const;

    bool operator==(const Value& other) const = default;

private:
    struct DateTimeHolder {
        rtl::TDateTime value;
        bool operator==(const DateTimeHolder&) const = default;
    };
    using Storage = std::variant<std::monostate, qint64, double, QString, DateTimeHolder, QByteArray>;

    explicit Value(Storage storage) : m_storage(std::move(storage)) {}

    Storage m_storage;
};

} // namespace db
