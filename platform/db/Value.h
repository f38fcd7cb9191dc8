#pragma once

#include "platform/rtl/DateTime.h"

#include <QByteArray>
#include <QString>

#include <new>
#include <utility>
#include <variant>

namespace db {

// One value that goes to or comes from the database: a bound parameter, a
// field of a row. It holds exactly what it was given; conversions between
// kinds are the business of Field (reading) and Binding (writing).
//
// Every field read and every parameter bound copies one: its kind and what it
// holds are copied in place, without a call per copy.
class Value {
public:
    enum class Kind { Null, Integer, Float, Text, DateTime, Blob };

    Value() noexcept : m_number{0} {}  // null
    Value(const Value& other) { copyFrom(other); }
    Value(Value&& other) noexcept { takeFrom(other); }
    Value& operator=(const Value& other)
    {
        if (this != &other) {
            reset();
            copyFrom(other);
        }
        return *this;
    }
    Value& operator=(Value&& other) noexcept
    {
        if (this != &other) {
            reset();
            takeFrom(other);
        }
        return *this;
    }
    ~Value() { reset(); }

    static Value integer(qint64 value);
    static Value real(double value);
    static Value text(const QString& value);
    static Value dateTime(rtl::TDateTime value);
    static Value blob(const QByteArray& value);

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }

    // The held value; each is only valid for its own kind (std::bad_variant_access for
    // another).
    qint64 integerValue() const { return held(Kind::Integer).m_number.integer; }
    double floatValue() const { return held(Kind::Float).m_number.real; }
    const QString& textValue() const { return held(Kind::Text).m_text; }
    rtl::TDateTime dateTimeValue() const { return held(Kind::DateTime).m_number.real; }
    const QByteArray& blobValue() const { return held(Kind::Blob).m_blob; }

    // Values of one kind holding equal values (null equals null).
    bool operator==(const Value& other) const;

private:
    const Value& held(Kind kind) const
    {
        if (m_kind != kind)
            throw std::bad_variant_access();
        return *this;
    }
    void copyFrom(const Value& other)
    {
        switch (other.m_kind) {
        case Kind::Text:
            new (&m_text) QString(other.m_text);
            break;
        case Kind::Blob:
            new (&m_blob) QByteArray(other.m_blob);
            break;
        default:
            m_number = other.m_number;
            break;
        }
        m_kind = other.m_kind;
    }
    // Takes what the other holds; the other is null after it.
    void takeFrom(Value& other) noexcept
    {
        switch (other.m_kind) {
        case Kind::Text:
            new (&m_text) QString(std::move(other.m_text));
            other.m_text.~QString();
            other.m_number.integer = 0;
            break;
        case Kind::Blob:
            new (&m_blob) QByteArray(std::move(other.m_blob));
            other.m_blob.~QByteArray();
            other.m_number.integer = 0;
            break;
        default:
            m_number = other.m_number;
            break;
        }
        m_kind = std::exchange(other.m_kind, Kind::Null);
    }
    void reset() noexcept
    {
        if (m_kind == Kind::Text)
            m_text.~QString();
        else if (m_kind == Kind::Blob)
            m_blob.~QByteArray();
        else
            return;  // a number stays in place until overwritten
        m_number.integer = 0;
        m_kind = Kind::Null;
    }

    // The numbers are kept in their bits: copying them copies the bits, whichever kind.
    union Number {
        qint64 integer;
        double real;  // a float or a date-time
    };

    Kind m_kind = Kind::Null;
    union {
        Number m_number;
        QString m_text;
        QByteArray m_blob;
    };
};

} // namespace db
