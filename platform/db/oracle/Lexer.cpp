/*
 * Turns the text of one SQL statement into tokens by a single left-to-right scan. The loop in
 * run() drops blanks and comments, then next() picks a reader by the first character, and that
 * reader moves m_pos past what it took. The order of the tests in next() matters, because some
 * characters could begin two kinds of token. Every token keeps its offsets into the original text,
 * and a failure is thrown with the offset where the broken piece starts.
 */
#include "platform/db/oracle/Lexer.h"

#include "platform/db/oracle/Translator.h"

namespace db::oracle {

bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128)
        return u == ' ' || u == '\t' || u == '\r' || u == '\n' || u == '\f' || u == '\v';
    // These must be listed one by one, since isNameCharacter takes any other character outside
    // ASCII as part of a name.
    return u == 0x3000 || u == 0x00A0 || u == 0xFEFF || u == 0x2028 || u == 0x2029;
}

bool isNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128)
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_'
            || u == '$' || u == '#';
    return !isBlank(c);
}

namespace {

bool isDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool isNameStart(QChar c)
{
    // A digit leads to number() instead, and '$' or '#' may continue a name but not begin one.
    return isNameCharacter(c) && !isDigit(c) && c != u'$' && c != u'#';
}

class Lexer {
public:
    // The text is held by reference, so the string must outlive the Lexer.
    explicit Lexer(const QString& sql) : m_sql(sql), m_length(static_cast<int>(sql.size())) {}

    std::vector<Token> run()
    {
        std::vector<Token> tokens;
        tokens.reserve(static_cast<size_t>(m_length / 4 + 2));
        while (true) {
            // Skipping comes before the end test, so trailing blanks or a last comment yield no
            // token.
            skipBlanksAndComments();
            if (m_pos >= m_length)
                break;
            tokens.push_back(next());
        }
        tokens.push_back(Token{TokenKind::End, m_length, m_length, {}});
        return tokens;
    }

private:
    // Past the end this gives a null character, which is no quote, digit, blank or name character,
    // so lookahead needs no length test.
    QChar at(int i) const { return i < m_length ? m_sql.at(i) : QChar(); }

    [[noreturn]] void fail(int position, const QString& what) const
    {
        throw TranslationError::at(m_sql, position, what);
    }

    void skipBlanksAndComments()
    {
        while (m_pos < m_length) {
            const QChar c = m_sql.at(m_pos);
            if (isBlank(c)) {
                ++m_pos;
            } else if (c == u'-' && at(m_pos + 1) == u'-') {
                // The line feed stays for the blank branch; a comment on the last line may also
                // end with the text.
                while (m_pos < m_length && m_sql.at(m_pos) != u'\n')
                    ++m_pos;
            } else if (c == u'/' && at(m_pos + 1) == u'*') {
                const int start = m_pos;
                const int close = static_cast<int>(m_sql.indexOf(QLatin1StringView("*/"), m_pos + 2));
                if (close < 0)
                    fail(start, QStringLiteral("unterminated comment"));
                m_pos = close + 2;
            } else {
                return;
            }
        }
    }

    Token next()
    {
        const int start = m_pos;
        const QChar c = m_sql.at(m_pos);
        if (c == u'\'')
            return quoted(TokenKind::String, u'\'', start, start + 1);
        // Tested before names, or the N of N'abc' would become an identifier. The token begins at
        // the N, but its value is just abc.
        if ((c == u'N' || c == u'n') && at(m_pos + 1) == u'\'')
            return quoted(TokenKind::String, u'\'', start, start + 2);
        if (c == u'"') {
            Token t = quoted(TokenKind::QuotedIdentifier, u'"', start, start + 1);
            if (t.value.isEmpty())
                fail(start, QStringLiteral("empty quoted name"));
            return t;
        }
        // ".5" is a number, while the dot in "t.col" falls through to symbol().
        if (isDigit(c) || (c == u'.' && isDigit(at(m_pos + 1))))
            return number(start);
        if (c == u':')
            return parameter(start);
        if (isNameStart(c)) {
            while (m_pos < m_length && isNameCharacter(m_sql.at(m_pos)))
                ++m_pos;
            return Token{TokenKind::Identifier, start, m_pos, m_sql.mid(start, m_pos - start)};
        }
        return symbol(start);
    }

    // Copies the content in chunks between quotes. For 'it''s' it appends "it", then one quote for
    // the doubled pair, restarts the chunk behind the pair and appends "s", giving it's.
    Token quoted(TokenKind kind, QChar quote, int start, int contentStart)
    {
        QString value;
        int i = contentStart;
        int chunk = i;
        while (true) {
            if (i >= m_length)
                fail(start, kind == TokenKind::String ? QStringLiteral("unterminated text literal")
                                                      : QStringLiteral("unterminated quoted name"));
            if (m_sql.at(i) == quote) {
                value += QStringView(m_sql).mid(chunk, i - chunk);
                if (at(i + 1) == quote) {
                    value += quote;
                    i += 2;
                    chunk = i;
                    continue;
                }
                m_pos = i + 1;
                return Token{kind, start, m_pos, value};
            }
            ++i;
        }
    }

    Token number(int start)
    {
        while (isDigit(at(m_pos)))
            ++m_pos;
        // A dot followed by a second dot is left alone, so "1..5" does not lose its first dot to
        // the number.
        if (at(m_pos) == u'.' && at(m_pos + 1) != u'.') {
            ++m_pos;
            while (isDigit(at(m_pos)))
                ++m_pos;
        }
        // The exponent is taken only with a digit behind it. In "1e+5" the step of 2 passes "e+",
        // in "1e5" it passes "e5".
        if ((at(m_pos) == u'e' || at(m_pos) == u'E')
            && (isDigit(at(m_pos + 1))
                || ((at(m_pos + 1) == u'+' || at(m_pos + 1) == u'-') && isDigit(at(m_pos + 2))))) {
            m_pos += 2;
            while (isDigit(at(m_pos)))
                ++m_pos;
        }
        // Storage sizes such as 64K and 1M.
        const QChar suffix = at(m_pos).toUpper();
        // "64K" passes whole, but in "64KB" the K is followed by a name character, so it is no
        // size suffix and the number is malformed.
        if ((suffix == u'K' || suffix == u'M' || suffix == u'G' || suffix == u'T') && !isNameCharacter(at(m_pos + 1)))
            ++m_pos;
        else if (isNameStart(at(m_pos)))
            fail(start, QStringLiteral("malformed number \"%1\"").arg(m_sql.mid(start, m_pos - start + 1)));
        return Token{TokenKind::Number, start, m_pos, m_sql.mid(start, m_pos - start)};
    }

    Token parameter(int start)
    {
        ++m_pos;
        if (at(m_pos) == u'"') {
            Token t = quoted(TokenKind::Parameter, u'"', start, m_pos + 1);
            if (t.value.isEmpty())
                fail(start, QStringLiteral("empty parameter name"));
            return t;
        }
        const int nameStart = m_pos;
        // Any name character may come first here, digits included, so ":1" is a parameter named 1.
        while (m_pos < m_length && isNameCharacter(m_sql.at(m_pos)))
            ++m_pos;
        if (m_pos == nameStart)
            fail(start, QStringLiteral("a parameter name must follow ':'"));
        return Token{TokenKind::Parameter, start, m_pos, m_sql.mid(nameStart, m_pos - nameStart)};
    }

    Token symbol(int start)
    {
        const QChar c = m_sql.at(m_pos);
        const QChar d = at(m_pos + 1);
        // Moves m_pos before building the token, so that its end offset is already right.
        auto make = [&](int length) {
            m_pos += length;
            return Token{TokenKind::Symbol, start, m_pos, m_sql.mid(start, length)};
        };
        switch (c.unicode()) {
        case '|':
            if (d == u'|')
                return make(2);
            break;
        case '<':
            return make(d == u'>' || d == u'=' ? 2 : 1);
        case '>':
            return make(d == u'=' ? 2 : 1);
        case '!':
        case '^':
        case '~':
            if (d == u'=')
                return make(2);
            break;
        case '(': case ')': case ',': case '.': case ';': case '+': case '-': case '*': case '/':
        case '=': case '@':
            return make(1);
        default:
            break;
        }
        // Reached also by a lone '|', '!', '^' or '~', which count only as the first half of a
        // two-character operator.
        fail(start, QStringLiteral("unexpected character \"%1\"").arg(c));
    }

    const QString& m_sql;
    const int m_length;
    int m_pos = 0;
};

} // namespace

std::vector<Token> tokenize(const QString& sql)
{
    return Lexer(sql).run();
}

} // namespace db::oracle
