#include "platform/db/Binding.h"
#include "platform/db/RowSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <variant>

namespace db {
namespace {

// Values of every kind, each unlike all the others.
std::vector<Value> valuesOfEveryKind()
{
    return {Value(),
            Value::integer(7),
            Value::integer(-7),
            Value::real(7.0),
            Value::real(-0.5),
            Value::dateTime(7.0),
            Value::text(QStringLiteral("七")),
            Value::text(QStringLiteral("7")),
            Value::blob(QByteArray("7")),
            Value::blob(QByteArray("\0\1", 2))};
}

// Copied, moved and assigned over a value of any kind, a value is what it was: equal to
// itself only, of its kind and holding its own; a value moved from is null. Reading another
// kind than the one held is refused.
TEST(Values, KeepTheirKindAndWhatTheyHoldThroughCopiesMovesAndAssignments)
{
    const std::vector<Value> values = valuesOfEveryKind();
    for (std::size_t a = 0; a < values.size(); ++a) {
        for (std::size_t b = 0; b < values.size(); ++b)
            EXPECT_EQ(values[a] == values[b], a == b) << a << " " << b;
    }
    for (std::size_t a = 0; a < values.size(); ++a) {
        for (std::size_t b = 0; b < values.size(); ++b) {
            SCOPED_TRACE(testing::Message() << a << " over " << b);
            Value copied = values[b];
            copied = values[a];
            EXPECT_EQ(copied, values[a]);
            EXPECT_EQ(copied.kind(), values[a].kind());
            Value source = values[a];
            Value moved = values[b];
            moved = std::move(source);
            EXPECT_EQ(moved, values[a]);
            EXPECT_TRUE(source.isNull());
            Value constructed(std::move(moved));
            EXPECT_EQ(constructed, values[a]);
            EXPECT_TRUE(moved.isNull());
            const Value& same = constructed;
            constructed = same;
            EXPECT_EQ(constructed, values[a]);
        }
    }
    EXPECT_EQ(values[6].textValue(), QStringLiteral("七"));
    EXPECT_EQ(values[2].integerValue(), -7);
    EXPECT_EQ(values[4].floatValue(), -0.5);
    EXPECT_EQ(values[5].dateTimeValue(), 7.0);
    EXPECT_EQ(values[9].blobValue(), QByteArray("\0\1", 2));
    EXPECT_THROW(values[6].integerValue(), std::bad_variant_access);
    EXPECT_THROW(values[5].floatValue(), std::bad_variant_access);
    EXPECT_THROW(values[3].dateTimeValue(), std::bad_variant_access);
    EXPECT_THROW(values[0].textValue(), std::bad_variant_access);
    EXPECT_THROW(values[7].blobValue(), std::bad_variant_access);
    // Numbers compare as numbers: not-a-number is unequal to itself, zero equal to minus zero.
    EXPECT_FALSE(Value::real(std::nan("")) == Value::real(std::nan("")));
    EXPECT_EQ(Value::real(0.0), Value::real(-0.0));
}

// A value bound as it is, copied or handed over: empty text and empty blobs are null, every
// other value is bound as given.
TEST(Bindings, OfAValueCopiedOrHandedOverBindTheSame)
{
    struct Case {
        const char* name;
        Value given;
        Value bound;
    };
    const Case cases[] = {
        {"EmptyText", Value::text(QString()), Value()},
        {"EmptyBlob", Value::blob(QByteArray()), Value()},
        {"Text", Value::text(QStringLiteral("名")), Value::text(QStringLiteral("名"))},
        {"Blob", Value::blob(QByteArray("\0x", 2)), Value::blob(QByteArray("\0x", 2))},
        {"Integer", Value::integer(-3), Value::integer(-3)},
        {"Float", Value::real(0.5), Value::real(0.5)},
        {"DateTime", Value::dateTime(45000.25), Value::dateTime(45000.25)},
        {"Null", Value(), Value()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value copied = Value::integer(99);
        Binding(copied).setValue(c.given);
        EXPECT_EQ(copied, c.bound);
        Value handed = Value::integer(99);
        Value given = c.given;
        Binding(handed).setValue(std::move(given));
        EXPECT_EQ(handed, c.bound);
    }
}

// Rows are kept one after another: a row of another width than the columns is refused (it
// would shift every row after it), and rows made in place read as those handed over.
TEST(RowSetRows, HaveOneValuePerColumn)
{
    RowSet rows({{QStringLiteral("番号"), false}, {QStringLiteral("名"), false}, {QStringLiteral("日"), true}});
    EXPECT_THROW(rows.appendRow({Value::integer(1), Value()}), std::invalid_argument);
    EXPECT_THROW(rows.appendRow({Value::integer(1), Value(), Value(), Value()}), std::invalid_argument);
    EXPECT_EQ(rows.rowCount(), 0);
    rows.appendRow({Value::integer(1), Value::text(QStringLiteral("一")), Value::dateTime(1.0)});
    rows.appendRowOf([](int column) { return column == 1 ? Value::text(QStringLiteral("二")) : Value::integer(column + 10); });
    const RowSet copy = rows;
    rows.appendRowOf([](int column) { return Value::integer(column + 20); });
    ASSERT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(copy.rowCount(), 2);
    EXPECT_EQ(rows.value(0, 1), Value::text(QStringLiteral("一")));
    EXPECT_EQ(rows.value(1, 0), Value::integer(10));
    EXPECT_EQ(rows.value(1, 1), Value::text(QStringLiteral("二")));
    EXPECT_EQ(rows.value(1, 2), Value::integer(12));
    EXPECT_EQ(rows.value(2, 2), Value::integer(22));
    EXPECT_TRUE(rows.field(2, 2).isDate());
    EXPECT_THROW(rows.value(1, 3), std::out_of_range);
    EXPECT_THROW(rows.value(3, 0), std::out_of_range);
    EXPECT_THROW(copy.value(2, 0), std::out_of_range);
    EXPECT_THROW(rows.value(-1, 0), std::out_of_range);
}

// Many rows of narrow and wide columns, and a copy taken midway that each side appends to: every
// value is read back where it was put.
TEST(RowSetRows, ManyRowsReadBackWhereTheyWerePut)
{
    for (const int width : {1, 3, 20, 300}) {
        SCOPED_TRACE(width);
        std::vector<RowSet::Column> columns;
        for (int column = 0; column < width; ++column)
            columns.push_back({QStringLiteral("c%1").arg(column), false});
        RowSet rows(columns);
        const auto valueOf = [](int row, int column) { return Value::integer(qint64(row) * 1000 + column); };
        RowSet copy;
        for (int row = 0; row < 600; ++row) {
            if (row == 257)
                copy = rows;
            if (row % 2 == 0) {
                rows.appendRowOf([&](int column) { return valueOf(row, column); });
            } else {
                std::vector<Value> given;
                for (int column = 0; column < width; ++column)
                    given.push_back(valueOf(row, column));
                rows.appendRow(std::move(given));
            }
        }
        copy.appendRowOf([&](int column) { return valueOf(-1, column); });
        ASSERT_EQ(rows.rowCount(), 600);
        ASSERT_EQ(copy.rowCount(), 258);
        for (int row = 0; row < 600; ++row) {
            for (int column = 0; column < width; ++column) {
                ASSERT_EQ(rows.value(row, column), valueOf(row, column)) << row << " " << column;
                if (row < 257) {
                    ASSERT_EQ(copy.value(row, column), valueOf(row, column)) << row << " " << column;
                }
            }
        }
        for (int column = 0; column < width; ++column)
            EXPECT_EQ(copy.value(257, column), valueOf(-1, column));
    }
}

// A row once appended stays where it is while later rows are appended, in a set of its own
// and in one that took its own rows from a copy midway (readers hold values in place).
TEST(RowSetRows, StayInPlaceWhileRowsAreAppended)
{
    RowSet rows({{QStringLiteral("番号"), false}, {QStringLiteral("名"), false}});
    const auto append = [](RowSet& set, int number) {
        set.appendRow({Value::integer(number), Value::text(QString::number(number))});
    };
    append(rows, 0);
    const RowSet copy = rows;
    append(rows, 1);  // the set takes its own rows here
    const Value* first = &rows.value(0, 0);
    const Value* second = &rows.value(1, 1);
    for (int number = 2; number < 40; ++number)
        append(rows, number);
    EXPECT_EQ(&rows.value(0, 0), first);
    EXPECT_EQ(&rows.value(1, 1), second);
    EXPECT_EQ(rows.value(1, 1), Value::text(QStringLiteral("1")));
    EXPECT_EQ(rows.value(39, 0), Value::integer(39));
    EXPECT_EQ(copy.rowCount(), 1);
}

// A set told to expect a few rows takes many more: each is read back where it was put and
// stays in place while the others are appended; a set that has rows keeps its blocks.
TEST(RowSetRows, ExpectedFewRowsTakeMany)
{
    for (const int expected : {1, 2, 3, 100}) {
        SCOPED_TRACE(expected);
        RowSet rows({{QStringLiteral("番号"), false}, {QStringLiteral("名"), false}});
        rows.expectRows(expected);
        EXPECT_EQ(rows.rowCount(), 0);
        rows.appendRow({Value::integer(0), Value::text(QStringLiteral("0"))});
        const Value* first = &rows.value(0, 1);
        rows.expectRows(1);
        for (int number = 1; number < 700; ++number)
            rows.appendRowOf([&](int column) { return column == 0 ? Value::integer(number) : Value::text(QString::number(number)); });
        ASSERT_EQ(rows.rowCount(), 700);
        EXPECT_EQ(&rows.value(0, 1), first);
        for (int number = 0; number < 700; ++number) {
            ASSERT_EQ(rows.value(number, 0), Value::integer(number));
            ASSERT_EQ(rows.value(number, 1), Value::text(QString::number(number)));
        }
    }
}

} // namespace
} // namespace db
