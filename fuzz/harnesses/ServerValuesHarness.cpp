/*
 * Reads one column value of a chosen server type from arbitrary bytes, in its text form or its
 * binary form. A flag picks the form: a text value is always returned, whereas the binary reader
 * may answer with nothing. For binary values the checks go from whether a value may exist at all,
 * through its size, to the kind and content it must have.
 */
#include "fuzz/FuzzInput.h"
#include "fuzz/harnesses/Harnesses.h"

#include "platform/db/postgres/PostgresValues.h"

#include <array>
#include <optional>

namespace fuzz {
namespace {

// The server's types whose columns the driver reads (and some it reads only as text).
constexpr std::array<unsigned int, 16> types{16, 17, 19, 20, 21, 23, 25, 26, 700, 701, 1042, 1043, 1082, 1114, 1184, 1700};

// The size of the binary form of a type of fixed size; 0 for the others.
int fixedSize(unsigned int type)
{
    // Where the result is 0 the caller skips the length check.
    switch (type) {
    case 16:
        return 1;
    case 21:
        return 2;
    case 23:
    case 26:
    case 1082:
        return 4;
    case 20:
    case 1114:
        return 8;
    default:
        return 0;
    }
}

} // namespace

void readServerValues(Input input)
{
    FuzzInput in(input);
    const unsigned int type = types[std::size_t(in.integer(0, qint64(types.size()) - 1))];
    const bool binary = in.flag();
    const QByteArray bytes = in.restBytes();
    const int length = int(bytes.size());

    if (!binary) {
        const db::Value value = db::postgres::columnValue(type, bytes.constData(), length);
        // This is asked of any bytes, so even a malformed bytea text must give a blob.
        if (type == 17)
            require(value.kind() == db::Value::Kind::Blob, "a bytea's text reads as a blob");
        return;
    }
    const std::optional<db::Value> value = db::postgres::binaryColumnValue(type, bytes.constData(), length);
    if (!db::postgres::readsFromBinary(type)) {
        require(!value, "a type read only as text has no binary value");
        return;
    }
    // The rule works both ways: type 23 must give a value for any 4 bytes and none for 3 or 5.
    if (const int size = fixedSize(type); size != 0)
        require(value.has_value() == (length == size), "a type of fixed size reads exactly from bytes of its size");
    // Only types without a fixed size here can still lack a value, and for them refusing the bytes
    // is a valid answer.
    if (!value)
        return;
    using Kind = db::Value::Kind;
    const Kind kind = value->kind();
    switch (type) {
    case 16:
    case 20:
    case 21:
    case 23:
    case 26:
        require(kind == Kind::Integer, "an integer's binary form reads as an integer");
        break;
    case 17:
        require(kind == Kind::Blob && value->blobValue() == bytes, "a bytea's binary form is its bytes");
        break;
    case 1082:
    case 1114:
        // Text has to be allowed because the size check above demands a value for every bit
        // pattern, including those that are no ordinary date.
        require(kind == Kind::DateTime || kind == Kind::Text, "a date reads as a date or as its text");
        break;
    case 1700:
        require(kind == Kind::Integer || kind == Kind::Float || kind == Kind::Text,
                "a numeric reads as an integer, a real or its text");
        break;
    default:
        // fromUtf8 puts replacement characters where the bytes are invalid, so the reader must
        // treat broken UTF-8 the same way.
        require(kind == Kind::Text && value->textValue() == QString::fromUtf8(bytes), "a text's binary form is its UTF-8");
        break;
    }
}

} // namespace fuzz
