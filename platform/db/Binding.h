#pragma once

#include "platform/db/Value.h"

namespace db {

// The place a value is written to: a parameter of a query, a field of a new
// table row, a key value of a table search. It refers to its dataset's
// storage; use it at once, before the dataset's SQL or state changes.
//
// Empty text is null, as in Oracle: setText("") binds null, and so does an
// empty blob.
class Binding {
public:
    explicit Binding(Value& slot) : m_slot(&slot) {}

    void setText(const QString& value);
    void setInteger(qint64 value);
    void setFloat(double value);
    void setDateTime(rtl::TDateTime value);
    void setBlob(const QByteArray& value);
    void setNull();
    void setValue(const Value& value);
    void setValue(Value&& value);

private:
    Value* m_slot;
};

} // namespace db
