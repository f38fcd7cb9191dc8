// Numbers to text: the general decimal text and the number patterns of Strings.h.

#include "platform/rtl/Strings.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace rtl {

namespace {

// A double holds any 15 decimal digits faithfully, and stopping there hides binary noise: 0.1 +
// 0.2 is written as 0.3.
constexpr int significantDigits = 15;

// A value as its decimal digits: 0.d1d2d3... × 10^exponent. No leading or trailing zeros
// in digits; no digits at all for zero.
struct Decimal {
    // Stays set when rounding removes all digits, so whoever writes the sign must also look at
    // isZero().
    bool negative = false;
    std::string digits;
    // Places the point relative to the first digit: 123.45 is "12345" with exponent 3, 0.05 is "5"
    // with exponent -1.
    int exponent = 0;

    bool isZero() const { return digits.empty(); }

    void stripTrailingZeros()
    {
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
    }

    // Rounds half away from zero to the given number of digits after the point.
    void roundToDecimals(int decimals)
    {
        // The number of leading digits to keep. For 123.45 and one decimal it is 4, the next digit
        // 5 rounds up, and "1234" becomes "1235", that is 123.5.
        const int keep = exponent + decimals;
        if (keep >= static_cast<int>(digits.size()))
            return;
        // The first digit lies at least two places beyond the last one kept, so the value is under
        // half a unit and becomes zero. With keep at 0 it can still round up: 0.05 to one decimal
        // gives 0.1.
        if (keep < 0) {
            digits.clear();
            return;
        }
        const bool up = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (up) {
            // Nines that carry turn into trailing zeros, which are not stored. 19.96 to one
            // decimal goes from "199" to "1" to "2", exponent still 2, so 20. If only nines were
            // kept, as in 9.96, a new leading 1 raises the exponent.
            while (!digits.empty() && digits.back() == '9')
                digits.pop_back();
            if (digits.empty()) {
                digits = "1";
                exponent += 1;
            } else {
                digits.back() += 1;
            }
        }
        stripTrailingZeros();
    }

    // The digits of the whole part and the first count digits after the point.
    std::string wholeDigits() const
    {
        std::string whole;
        // An exponent of zero or less gives an empty text, not "0". Positions past the stored
        // digits are zeros: "12" with exponent 4 is 1200.
        for (int i = 0; i < exponent; ++i)
            whole += i < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(i)] : '0';
        return whole;
    }

    std::string fractionDigits(int count) const
    {
        std::string fraction;
        for (int k = 0; k < count; ++k) {
            // Negative positions are the zeros between the point and the first digit: 0.05 with
            // count 2 gives "05".
            const int i = exponent + k;
            fraction += i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(i)] : '0';
        }
        return fraction;
    }
};

Decimal decimalOf(double value)
{
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0)
        return d;
    char buffer[64];
    // One digit before the point and 14 after it make the 15 significant digits, rounded by the
    // library and independent of the locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, significantDigits - 1);
    const std::string text(buffer, result.ptr);  // d.dddddddddddddde+XX
    const size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            d.digits += text[i];
    }
    // Scientific notation has one digit before the point and Decimal has none, hence the plus one:
    // 1.2345e+02 gets exponent 3.
    d.exponent = std::stoi(text.substr(e + 1)) + 1;
    d.stripTrailingZeros();
    return d;
}

// Keeps every digit of the integer, up to 19, where the double overload stops at 15.
Decimal decimalOf(qint64 value)
{
    Decimal d;
    d.negative = value < 0;
    // Negated as unsigned, because the smallest qint64 has no positive counterpart in its own
    // type.
    const quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    if (magnitude == 0)
        return d;
    d.digits = std::to_string(magnitude);
    // Must be taken before the zeros are stripped: 1200 needs exponent 4 although only "12"
    // remains.
    d.exponent = static_cast<int>(d.digits.size());
    d.stripTrailingZeros();
    return d;
}

QString generalText(const Decimal& d)
{
    if (d.isZero())
        return QStringLiteral("0");
    std::string text = d.negative ? "-" : "";
    // Plain notation covers exponents -3 to 15. 0.0001 has exponent -3 and is written out, while
    // 0.00001 becomes 1E-5 and 10 to the 15th becomes 1E15.
    if (d.exponent > significantDigits || d.exponent < -3) {
        text += d.digits[0];
        if (d.digits.size() > 1)
            text += "." + d.digits.substr(1);
        text += "E" + std::to_string(d.exponent - 1);
    } else if (d.exponent <= 0) {
        text += "0." + std::string(static_cast<size_t>(-d.exponent), '0') + d.digits;
    } else {
        text += d.wholeDigits();
        if (static_cast<int>(d.digits.size()) > d.exponent)
            text += "." + d.digits.substr(static_cast<size_t>(d.exponent));
    }
    return QString::fromLatin1(text);
}

// For NaN and the infinities, which have no digits; the callers test for them before building a
// Decimal, and a pattern has no effect on them.
QString specialText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// One section of a number pattern, read into its parts.
class PatternSection {
public:
    // Splits the section into tokens and counts its placeholders, which render() needs in full
    // before it can place the first digit.
    explicit PatternSection(QStringView section)
    {
        bool pointSeen = false;
        for (qsizetype i = 0; i < section.size(); ++i) {
            const QChar c = section[i];
            if (c == u'"' || c == u'\'') {
                const qsizetype close = section.indexOf(c, i + 1);
                const qsizetype end = close < 0 ? section.size() : close;
                tokens_.push_back({Token::Literal, section.mid(i + 1, end - i - 1).toString()});
                // The loop's own increment then steps over the closing quote. An unclosed quote
                // takes the rest of the section as literal text.
                i = end;
            } else if (c == u'0' || c == u'#') {
                if (pointSeen) {
                    if (c == u'0')
                        forcedFraction_ = fractionCount_ + 1;
                    ++fractionCount_;
                    tokens_.push_back({Token::FractionDigit, {}});
                } else {
                    if (c == u'0' && firstWholeZero_ < 0)
                        firstWholeZero_ = wholeCount_;
                    ++wholeCount_;
                    tokens_.push_back({Token::WholeDigit, {}});
                }
            } else if (c == u'.') {
                if (!pointSeen)
                    tokens_.push_back({Token::Point, {}});
                pointSeen = true;
            } else if (c == u',') {
                // The comma's position is not kept; one anywhere outside quotes groups the whole
                // part by threes.
                thousands_ = true;
            } else {
                tokens_.push_back({Token::Literal, QString(c)});
            }
        }
    }

    int fractionCount() const { return fractionCount_; }

    // The rounded value written with this section; the sign is the caller's.
    QString render(const Decimal& value) const
    {
        std::string whole = value.wholeDigits();
        // Each placeholder from the first 0 on demands a digit: "#,##0" forces one, "#0##" three.
        // With # alone, 0.5 has no digit before the point.
        const int forcedWhole = firstWholeZero_ < 0 ? 0 : wholeCount_ - firstWholeZero_;
        if (static_cast<int>(whole.size()) < forcedWhole)
            whole.insert(0, static_cast<size_t>(forcedWhole) - whole.size(), '0');
        std::string fraction = value.fractionDigits(fractionCount_);
        // Drops optional zeros from the right: with "0.0#", 1.5 has the fraction "50" and is
        // written as 1.5, while 2 keeps one zero.
        while (static_cast<int>(fraction.size()) > forcedFraction_ && fraction.back() == '0')
            fraction.pop_back();

        QString text;
        const int n = static_cast<int>(whole.size());
        auto appendWholeDigit = [&](int p) {
            text += QChar(whole[static_cast<size_t>(p)]);
            const int after = n - 1 - p;
            if (thousands_ && after > 0 && after % 3 == 0)
                text += u',';
        };
        auto appendWholeDigits = [&](int from, int to) {
            for (int p = from; p <= to; ++p)
                appendWholeDigit(p);
        };

        int wholeIndex = 0;
        int fractionIndex = 0;
        for (const Token& token : tokens_) {
            switch (token.kind) {
            case Token::Literal:
                text += token.text;
                break;
            case Token::WholeDigit: {
                // Aligns digits and placeholders at the right. For 12345 in "#,##0" the first
                // placeholder has p = 1 and writes "12,", the others 3, 4 and 5. For 12 the first
                // two have negative positions and write nothing.
                const int p = n - wholeCount_ + wholeIndex;
                if (wholeIndex == 0)
                    appendWholeDigits(0, p);  // the first placeholder takes every extra digit
                else if (p >= 0)
                    appendWholeDigit(p);
                ++wholeIndex;
                break;
            }
            case Token::Point:
                // Without whole placeholders the digits would otherwise be lost: 12.5 in ".00"
                // gives 12.50.
                if (wholeCount_ == 0)
                    appendWholeDigits(0, n - 1);
                // The point goes when no decimals remain: 3 in "0.##" is written as 3.
                if (!fraction.empty())
                    text += u'.';
                break;
            case Token::FractionDigit:
                if (fractionIndex < static_cast<int>(fraction.size()))
                    text += QChar(fraction[static_cast<size_t>(fractionIndex)]);
                ++fractionIndex;
                break;
            }
        }
        return text;
    }

private:
    struct Token {
        enum Kind { Literal, WholeDigit, Point, FractionDigit } kind;
        QString text;
    };

    std::vector<Token> tokens_;
    int wholeCount_ = 0;
    int firstWholeZero_ = -1;
    int fractionCount_ = 0;
    int forcedFraction_ = 0;
    bool thousands_ = false;
};

// The pattern's sections, split at the semicolons outside quotes.
std::vector<QStringView> sectionsOf(QStringView pattern)
{
    std::vector<QStringView> sections;
    qsizetype start = 0;
    // Null outside quotes, otherwise the character that closes the literal. As in PatternSection,
    // an unclosed quote runs to the end.
    QChar quote;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections.push_back(pattern.mid(start, i - start));
            start = i + 1;
        }
    }
    // Added even when empty, so the result has at least one section and sections[0] exists.
    sections.push_back(pattern.mid(start));
    return sections;
}

QString format(QStringView pattern, Decimal value)
{
    if (pattern.isEmpty())
        return generalText(value);
    const std::vector<QStringView> sections = sectionsOf(pattern);
    // An empty second section falls back to the first one with a minus sign.
    const bool ownNegativeSection = value.negative && sections.size() > 1 && !sections[1].isEmpty();
    PatternSection section(sections[ownNegativeSection ? 1 : 0]);
    // The section must be chosen first, since its decimals set the rounding. Only the rounded
    // value can tell whether the zero section applies.
    value.roundToDecimals(section.fractionCount());
    if (value.isZero() && sections.size() > 2 && !sections[2].isEmpty())
        return PatternSection(sections[2]).render(value);
    // A value rounded to zero gets no minus: -0.001 in "0.00" is 0.00. A negative section of its
    // own shows the sign through its literals.
    const bool minus = value.negative && !ownNegativeSection && !value.isZero();
    return (minus ? QStringLiteral("-") : QString()) + section.render(value);
}

} // namespace

QString floatToText(double value)
{
    if (!std::isfinite(value))
        return specialText(value);
    return generalText(decimalOf(value));
}

QString formatNumber(QStringView pattern, double value)
{
    if (!std::isfinite(value))
        return specialText(value);
    return format(pattern, decimalOf(value));
}

QString formatNumber(QStringView pattern, qint64 value)
{
    return format(pattern, decimalOf(value));
}

} // namespace rtl
