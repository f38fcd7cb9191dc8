#include "platform/db/sqlite/ColumnTypes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace db::sqlite {
namespace {

// A connection's memory of declared types answers for the text it is given, wherever it
// stands: a text that takes the place of another (a trigger made anew in the same memory) is
// read as itself, and one text read from several places is the same type everywhere.
TEST(DeclaredTypes, AreReadForTheTextWhereverItStands)
{
    DeclaredTypes types;
    char place[32] = {};
    struct Case {
        const char* declared;
        ColumnType::Kind kind;
        std::optional<int> size;
        int scale;
    };
    const Case cases[] = {
        {"NUMERIC(7,2)", ColumnType::Kind::Number, 7, 2},
        {"NUMERIC(7,2)", ColumnType::Kind::Number, 7, 2},
        {"NUMERIC(7)", ColumnType::Kind::Number, 7, 0},
        {"TEXT(7)", ColumnType::Kind::Text, 7, 0},
        {"DATE", ColumnType::Kind::Date, std::nullopt, 0},
        {"NUMERIC(7,2)", ColumnType::Kind::Number, 7, 2},
        {"BLOB", ColumnType::Kind::Unchecked, std::nullopt, 0},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.declared);
            std::memset(place, 0, sizeof place);
            std::memcpy(place, c.declared, std::strlen(c.declared));
            const char* elsewhere = c.declared;
            for (const char* text : {static_cast<const char*>(place), elsewhere}) {
                const ColumnType type = types.of(text, int(std::strlen(c.declared)));
                EXPECT_EQ(type.kind, c.kind);
                EXPECT_EQ(type.size, c.size);
                EXPECT_EQ(type.scale, c.scale);
            }
        }
    }
}

} // namespace
} // namespace db::sqlite
