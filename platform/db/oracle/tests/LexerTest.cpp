/*
 * Feeds Oracle SQL to tokenize() and checks the kind, decoded value and source span of what comes
 * back. The table of good statements goes through kindsAndValues(), which flattens the tokens into
 * a list of short texts that is compared whole, so a lost, extra or reordered token fails the row.
 * The table of bad statements expects a TranslationError and looks at its position and message.
 * Separate tests cover the offsets, which the flattened form does not show, and the matching of
 * keywords.
 */
#include <gtest/gtest.h>

#include "platform/db/oracle/Lexer.h"
#include "platform/db/oracle/Translator.h"

#include <QStringList>

namespace db::oracle {
namespace {

// Tokens as "kind:value", End left out, so a table row reads as the statement does.
QStringList kindsAndValues(const QString& sql)
{
    // Indexed by the numeric value of TokenKind, so the order here must follow the enum's. A kind
    // added to the enum needs its entry in the same place, or the lookup below picks a wrong name
    // or reads past the array.
    static const char* const names[] = {"id", "qid", "str", "num", "par", "sym", "end"};
    QStringList out;
    for (const Token& t : tokenize(sql)) {
        if (t.kind != TokenKind::End)
            out << QStringLiteral("%1:%2").arg(QLatin1StringView(names[static_cast<int>(t.kind)]), t.value);
    }
    return out;
}

struct LexCase {
    const char* name;
    const char* sql;
    QStringList tokens;
};

// googletest finds this overload by the argument's type and uses it in failure reports; without it
// the struct would be printed as raw bytes.
void PrintTo(const LexCase& c, std::ostream* os) { *os << c.name; }

class LexerTokens : public ::testing::TestWithParam<LexCase> {};

TEST_P(LexerTokens, SplitsAsWritten)
{
    EXPECT_EQ(kindsAndValues(QString::fromUtf8(GetParam().sql)), GetParam().tokens);
}

// Values are expected decoded, not as typed. In 'O''Neil''' the first quote opens the string, each
// doubled quote gives one, and the last one closes it, which leaves O'Neil'. Parameters lose their
// colon, and quoted names their quotes.
const LexCase lexCases[] = {
    {"QuotedJapaneseNameKeepsItsCase", R"("氏名Kana" x)", {"qid:氏名Kana", "id:x"}},
    {"QuotedNameWithDoubledQuote", R"("a""b")", {"qid:a\"b"}},
    {"SchemaQualifiedJapaneseName", "BASIC.職員マスタ.職員ＣＤ",
     {"id:BASIC", "sym:.", "id:職員マスタ", "sym:.", "id:職員ＣＤ"}},
    {"FullWidthAndHalfWidthKanaInNames", "ＺＸ汎用＿排他 ｱｲｳ", {"id:ＺＸ汎用＿排他", "id:ｱｲｳ"}},
    {"FullWidthBlankSeparatesNames", "a\u3000b", {"id:a", "id:b"}},
    {"StringWithDoubledQuotes", "'O''Neil'''", {"str:O'Neil'"}},
    {"EmptyString", "''", {"str:"}},
    {"StringKeepsCommentMarksAndBlanks", "'a -- b /* c */ '", {"str:a -- b /* c */ "}},
    {"NationalString", "N'名前'", {"str:名前"}},
    {"Numbers", "10 1.5 .5 1e3 2.5E-2 7.", {"num:10", "num:1.5", "num:.5", "num:1e3", "num:2.5E-2", "num:7."}},
    {"NumberThenMinus", "a-1", {"id:a", "sym:-", "num:1"}},
    {"StorageSizes", "64K 1M", {"num:64K", "num:1M"}},
    {"LineCommentToEndOfLine", "a -- b c\nd", {"id:a", "id:d"}},
    {"BlockCommentOverLines", "a /* b\n c */d", {"id:a", "id:d"}},
    {"CommentAtTheEnd", "a --", {"id:a"}},
    {"ParameterNames", ":id,:ＩＤ番号 :\"Quoted Name\"", {"par:id", "sym:,", "par:ＩＤ番号", "par:Quoted Name"}},
    {"OuterJoinMarkIsThreeSymbols", "b.k(+)", {"id:b", "sym:.", "id:k", "sym:(", "sym:+", "sym:)"}},
    {"OuterJoinMarkWithBlanks", "k ( + )", {"id:k", "sym:(", "sym:+", "sym:)"}},
    {"Concatenation", "a||'x'||b", {"id:a", "sym:||", "str:x", "sym:||", "id:b"}},
    {"Comparisons", "<> != ^= ~= <= >= < > =",
     {"sym:<>", "sym:!=", "sym:^=", "sym:~=", "sym:<=", "sym:>=", "sym:<", "sym:>", "sym:="}},
    {"LessThanThenMinus", "a<-1", {"id:a", "sym:<", "sym:-", "num:1"}},
    {"NamesWithDollarAndHash", "V$SESSION a#1", {"id:V$SESSION", "id:a#1"}},
};

// The row's name becomes part of the test's name, so names must be unique in the table and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lexer, LexerTokens, ::testing::ValuesIn(lexCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lexer, TokensCarryTheirOffsets)
{
    const QString sql = QStringLiteral("select 'it''s' from 職員 -- x\nwhere :p");
    const std::vector<Token> tokens = tokenize(sql);
    // select, the string, from, 職員, where, :p and End make seven; the line comment yields no
    // token. The fixed indexes below rely on this count, hence ASSERT.
    ASSERT_EQ(tokens.size(), 7u);
    // Stops one short of the end: End has no text, so it would fail the check that a span is not
    // empty.
    for (size_t i = 0; i + 1 < tokens.size(); ++i) {
        const Token& t = tokens[i];
        // Every token's span is exactly its text in the statement.
        EXPECT_GE(t.begin, 0);
        EXPECT_LT(t.begin, t.end);
        // Only a plain name has a value equal to its source text. The string's value is it's,
        // while its span also covers the outer quotes and the doubled one.
        if (t.kind == TokenKind::Identifier) {
            EXPECT_EQ(sql.mid(t.begin, t.end - t.begin), t.value);
        }
    }
    EXPECT_EQ(sql.mid(tokens[1].begin, tokens[1].end - tokens[1].begin), QStringLiteral("'it''s'"));
    // A parameter's span starts at the colon, although its value leaves the colon out.
    EXPECT_EQ(tokens[5].begin, sql.indexOf(QLatin1Char(':')));
    EXPECT_EQ(tokens[6].kind, TokenKind::End);
    EXPECT_EQ(tokens[6].begin, sql.size());
}

TEST(Lexer, KeywordsMatchInAnyCase)
{
    const std::vector<Token> tokens = tokenize(QStringLiteral("SeLeCt \"select\""));
    EXPECT_TRUE(tokens[0].isWord("SELECT"));
    EXPECT_FALSE(tokens[1].isWord("SELECT")); // a quoted name is never a keyword
}

struct LexErrorCase {
    const char* name;
    const char* sql;
    // Zero-based index into the decoded QString, pointing at where the faulty token starts and not
    // where the text ran out: for select 'abc it is 7, the opening quote.
    int position;
    const char* messagePart;
};

void PrintTo(const LexErrorCase& c, std::ostream* os) { *os << c.name; }

class LexerErrors : public ::testing::TestWithParam<LexErrorCase> {};

TEST_P(LexerErrors, NameWhatAndWhere)
{
    const LexErrorCase& c = GetParam();
    try {
        tokenize(QString::fromUtf8(c.sql));
        // Reached only when tokenize() returned normally. FAIL leaves the function by a plain
        // return, so the catch below does not see it.
        FAIL() << "no error for " << c.sql;
    } catch (const TranslationError& e) {
        EXPECT_EQ(e.position(), c.position);
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.messagePart))) << e.what();
    }
}

// In 'abc'' the last two quotes are one escaped quote, so the string is still open when the
// statement ends.
const LexErrorCase lexErrorCases[] = {
    {"UnterminatedString", "select 'abc", 7, "unterminated"},
    {"StringEndingInDoubledQuote", "select 'abc''", 7, "unterminated"},
    {"UnterminatedQuotedName", "select \"abc", 7, "unterminated"},
    {"EmptyQuotedName", "select \"\" from t", 7, "empty"},
    {"UnterminatedComment", "select 1 /* x", 9, "unterminated comment"},
    {"QuestionMarkPlaceholder", "select a from t where b = ?", 26, "?"},
    {"ColonWithoutName", "select : from t", 7, "parameter"},
    {"LetterGluedToNumber", "select 12abc from t", 7, "malformed number"},
};

INSTANTIATE_TEST_SUITE_P(Lexer, LexerErrors, ::testing::ValuesIn(lexErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace db::oracle
