#pragma once

#include <QString>

#include <vector>

namespace db::oracle {

enum class TokenKind {
    Identifier,       // an unquoted name or keyword, as written
    QuotedIdentifier, // value without the quotes
    String,           // value without the quotes, doubled quotes undone
    Number,           // as written
    Parameter,        // value: the name after ':' without quotes
    Symbol,           // ( ) , . ; + - * / || = <> != ^= ~= < > <= >=
    End,
};

struct Token {
    TokenKind kind = TokenKind::End;
    int begin = 0; // offset of the first character in the statement text
    int end = 0;   // offset one past the last character
    QString value;

    // An unquoted word spelled so, in any case.
    bool isWord(const char* upperCaseWord) const
    {
        return kind == TokenKind::Identifier && value.compare(QLatin1StringView(upperCaseWord), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(const char* symbol) const
    {
        return kind == TokenKind::Symbol && value == QLatin1StringView(symbol);
    }
};

// Splits a statement into tokens in one pass; comments and blanks are dropped.
// The last token is End. Throws TranslationError on an unterminated literal or
// comment and on a character that cannot start a token.
std::vector<Token> tokenize(const QString& sql);

// Characters of unquoted names: ASCII letters, digits, '_', '$', '#' and every
// character outside ASCII except blanks (Japanese names, full-width letters and
// digits, '＿', half-width kana).
bool isNameCharacter(QChar c);
bool isBlank(QChar c);

} // namespace db::oracle
