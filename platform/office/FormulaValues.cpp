/*
 * Works out formulas by recursion between a cell lookup and a parser. The constructor gathers the
 * formula texts of each sheet; a request for a value then goes to Private::cell, which hands out a
 * stored value, a cached result or a fresh evaluation. Evaluation computes while it parses and
 * calls back to Private::cell for the cells it refers to, so one formula can pull in others.
 * Failures travel as error values, not exceptions, and leave as an empty optional. The cache is
 * never cleared, so a result reflects the workbook as it stood when the cell was first needed.
 */
#include "platform/office/FormulaValues.h"

#include "platform/office/OoxmlPackage.h"

#include <QSet>

#include <cmath>
#include <functional>
#include <map>

namespace office {

namespace {

// An intermediate result; kind says which member counts. A boolean keeps 1 or 0 in number, so
// logical tests can read it directly, and an error carries no cause.
struct Value {
    enum class Kind { Empty, Number, Text, Boolean, Error } kind = Kind::Empty;
    double number = 0;
    QString text;

    static Value ofNumber(double n) { return {Kind::Number, n, {}}; }
    static Value ofText(const QString& t) { return {Kind::Text, 0, t}; }
    static Value ofBoolean(bool b) { return {Kind::Boolean, b ? 1.0 : 0.0, {}}; }
    static Value error() { return {Kind::Error, 0, {}}; }
    bool isError() const { return kind == Kind::Error; }
};

// A value as a number: empty is 0, a text that reads as a number is that number.
Value asNumber(const Value& v)
{
    switch (v.kind) {
    case Value::Kind::Empty: return Value::ofNumber(0);
    case Value::Kind::Number:
    case Value::Kind::Boolean: return Value::ofNumber(v.number);
    case Value::Kind::Text: {
        bool ok = false;
        const double n = v.text.trimmed().toDouble(&ok);
        return ok ? Value::ofNumber(n) : Value::error();
    }
    case Value::Kind::Error: return v;
    }
    return Value::error();
}

// Writes a number with at most ten decimals, the form that & joins and LEN counts. Empty values
// and errors both give an empty text, so callers test for an error first.
QString asText(const Value& v)
{
    switch (v.kind) {
    case Value::Kind::Number: {
        QString text = QString::number(v.number, 'f', 10);
        if (text.contains(u'.')) {
            // Cutting stops at the decimal point, so 1200 goes from "1200.0000000000" to "1200."
            // and then to "1200", keeping its own zeros.
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(u'.'))
                text.chop(1);
        }
        return text;
    }
    case Value::Kind::Text: return v.text;
    case Value::Kind::Boolean: return v.number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    default: return {};
    }
}

// Scales the magnitude, rounds it to a whole number and puts the sign back last, so negative
// numbers mirror positive ones. Negative digits round left of the point: -1250 with digits -2
// scales to 12.5, which gives -1300 in modes 0 and 1 and -1200 in mode -1.
double roundAway(double value, int digits, int mode) // mode 0 half away, -1 down, +1 up (away from zero)
{
    const double scale = std::pow(10.0, digits);
    const double scaled = std::fabs(value) * scale;
    // A tiny nudge keeps 2.675 (stored as 2.67499...) rounding as written.
    const double nudged = scaled * (1 + 1e-15);
    // Rounding up nudges the other way, so that a product landing a hair above a whole number is
    // not lifted to the next one.
    double magnitude = mode == 0 ? std::floor(nudged + 0.5) : mode < 0 ? std::floor(nudged) : std::ceil(scaled * (1 - 1e-15));
    return std::copysign(magnitude / scale, value);
}

} // namespace

// The workbook is held by reference and must outlive this object.
struct FormulaValues::Private {
    const TemplateWorkbook& workbook;
    // The formulas of every sheet, by cell key.
    std::vector<QHash<qint64, QString>> formulas;
    // Results by sheet and cell key, errors included, so a cell used by many formulas is worked
    // out once. Mutable because the const lookups fill it.
    mutable std::map<std::pair<int, qint64>, Value> known;
    // The cells whose formulas are being worked out at this moment, from the one asked for down to
    // the current one; a cell met again while in here closes a circle.
    mutable QSet<QPair<int, qint64>> evaluating;

    // Unique as long as the column stays below 16384, the number of columns in an xlsx sheet. Row
    // 2, column 3 gives 32771.
    static qint64 keyOf(const CellAddress& cell) { return qint64(cell.row) * 16384 + cell.column; }

    explicit Private(const TemplateWorkbook& book) : workbook(book)
    {
        // Each sheet gets an entry, even one without formulas, so that positions in formulas match
        // the workbook's sheet indexes.
        for (int i = 0; i < book.sheetCount(); ++i) {
            QHash<qint64, QString> sheetFormulas;
            const QDomElement data = xml::firstChild(book.sheet(i).worksheetXml().documentElement(), QStringLiteral("sheetData"));
            for (const auto& row : xml::children(data, QStringLiteral("row")))
                for (const auto& c : xml::children(row, QStringLiteral("c"))) {
                    const QDomElement f = xml::firstChild(c, QStringLiteral("f"));
                    // A cell skipped here counts as having no formula: formula() returns an empty
                    // text for it, and other formulas read its stored value.
                    if (f.isNull() || f.text().trimmed().isEmpty() || f.attribute(QStringLiteral("t")) == QLatin1String("array"))
                        continue;
                    if (const auto address = parseCellAddress(c.attribute(QStringLiteral("r"))))
                        sheetFormulas.insert(keyOf(*address), f.text().trimmed());
                }
            formulas.push_back(std::move(sheetFormulas));
        }
    }

    Value cell(int sheet, const CellAddress& address) const;
    Value evaluate(int sheet, const QString& formula) const;
};

namespace {

// Evaluates a formula as it reads it (recursive descent).
class Evaluation {
public:
    using CellLookup = std::function<Value(int sheet, const CellAddress& cell)>;

    // Keeps references to the workbook, the lookup and the formula text, so all three must live
    // until run() has returned.
    Evaluation(const TemplateWorkbook& workbook, const CellLookup& cell, int sheet, const QString& formula)
        : m_workbook(workbook), m_cell(cell), m_sheet(sheet), m_text(formula)
    {
    }

    // Text left over after a complete expression makes the whole formula an error, so "1 2" does
    // not pass as 1.
    Value run()
    {
        const Value v = comparison();
        skipBlanks();
        return m_at == m_text.size() ? v : Value::error();
    }

private:
    // A primary may stand for a range (in a function's arguments).
    struct Operand {
        // Holds a single cell's value or a computed result; when isRange is set, the cells are in
        // range instead, row by row.
        Value value;
        std::vector<Value> range;
        bool isRange = false;
    };

    void skipBlanks()
    {
        while (m_at < m_text.size() && m_text[m_at].isSpace())
            ++m_at;
    }
    // Moves past the token only when it stands next; blanks before it are skipped either way.
    bool take(QStringView token)
    {
        skipBlanks();
        if (QStringView(m_text).mid(m_at).startsWith(token, Qt::CaseInsensitive)) {
            m_at += token.size();
            return true;
        }
        return false;
    }
    // Leaves m_at on the character it returns, so callers can consume it with a plain ++m_at. A
    // null character means the end of the text.
    QChar peek()
    {
        skipBlanks();
        return m_at < m_text.size() ? m_text[m_at] : QChar();
    }

    // For places that need one value: a range of several cells is an error there, so A1:A3+1 has
    // no value.
    static Value scalar(const Operand& o) { return o.isRange ? (o.range.size() == 1 ? o.range.front() : Value::error()) : o.value; }

    // Nesting deeper than any template's formula gives no value (and keeps the stack).
    struct Depth {
        // The level is given back on every return path by the destructor. comparison() and unary()
        // each take one, so a pair of parentheses costs two.
        int& depth;
        explicit Depth(int& d) : depth(++d) {}
        ~Depth() { --depth; }
        bool tooDeep() const { return depth > 100; }
    };

    // The loosest level and the start of each full expression. Below it come &, then + and -, *
    // and /, ^, the signs, and a primary with an optional %. Each binary level reads its operands
    // through the next tighter one and loops, so equal operators group from the left: 10-4-3 is 3.
    Value comparison()
    {
        const Depth depth(m_depth);
        if (depth.tooDeep()) {
            // At the end of the text no caller finds another operator or bracket, so the recursion
            // unwinds without reading further.
            m_at = m_text.size();
            return Value::error();
        }
        Value left = concatenation();
        for (;;) {
            int op = 0;
            // The two-character operators come first: "<" tried before "<=" would leave the "="
            // behind as the start of the right operand.
            if (take(u"<>")) op = 1;
            else if (take(u"<=")) op = 2;
            else if (take(u">=")) op = 3;
            else if (take(u"=")) op = 4;
            else if (take(u"<")) op = 5;
            else if (take(u">")) op = 6;
            else return left;
            const Value right = concatenation();
            if (left.isError() || right.isError())
                return Value::error();
            int order;
            const bool textual = left.kind == Value::Kind::Text || right.kind == Value::Kind::Text;
            if (textual) {
                // A text on either side makes this a comparison of texts, without regard to case;
                // an empty cell then equals "".
                order = asText(left).compare(asText(right), Qt::CaseInsensitive);
            } else {
                // Neither side is a text or an error here, so the conversion cannot fail; an empty
                // cell counts as 0.
                const double a = asNumber(left).number, b = asNumber(right).number;
                order = a < b ? -1 : a > b ? 1 : 0;
            }
            const bool result = op == 1 ? order != 0 : op == 2 ? order <= 0 : op == 3 ? order >= 0
                              : op == 4 ? order == 0 : op == 5 ? order < 0 : order > 0;
            left = Value::ofBoolean(result);
        }
    }

    Value concatenation()
    {
        Value left = additive();
        while (take(u"&")) {
            const Value right = additive();
            if (left.isError() || right.isError())
                return Value::error();
            left = Value::ofText(asText(left) + asText(right));
        }
        return left;
    }

    // Both sides are converted first, so the text "3" takes part as 3, while "abc" ends in an
    // error.
    Value arithmetic(const Value& a, const Value& b, QChar op)
    {
        const Value x = asNumber(a), y = asNumber(b);
        if (x.isError() || y.isError())
            return Value::error();
        switch (op.unicode()) {
        case '+': return Value::ofNumber(x.number + y.number);
        case '-': return Value::ofNumber(x.number - y.number);
        case '*': return Value::ofNumber(x.number * y.number);
        case '/': return y.number == 0 ? Value::error() : Value::ofNumber(x.number / y.number);
        case '^': {
            // pow gives NaN for (-1)^0.5 and infinity for 0^-1; neither may go on as a number.
            const double r = std::pow(x.number, y.number);
            return std::isfinite(r) ? Value::ofNumber(r) : Value::error();
        }
        }
        return Value::error();
    }

    Value additive()
    {
        Value left = term();
        for (;;) {
            const QChar op = peek();
            if (op != u'+' && op != u'-')
                return left;
            ++m_at;
            left = arithmetic(left, term(), op);
        }
    }

    Value term()
    {
        Value left = power();
        for (;;) {
            const QChar op = peek();
            if (op != u'*' && op != u'/')
                return left;
            ++m_at;
            left = arithmetic(left, power(), op);
        }
    }

    // Groups from the left, as spreadsheets do: 2^3^2 is 8^2, so 64. A sign belongs to its operand
    // and binds tighter, so -2^2 is 4.
    Value power()
    {
        Value left = unary();
        while (peek() == u'^') {
            ++m_at;
            left = arithmetic(left, unary(), u'^');
        }
        return left;
    }

    // Signs may be repeated, each one a recursion, which is why depth is counted here too. The
    // percent is applied before the sign: -50% is 0 minus 0.5.
    Value unary()
    {
        const Depth depth(m_depth);
        if (depth.tooDeep()) {
            m_at = m_text.size();
            return Value::error();
        }
        if (peek() == u'-') {
            ++m_at;
            return arithmetic(Value::ofNumber(0), unary(), u'-');
        }
        if (peek() == u'+') {
            ++m_at;
            return unary();
        }
        Value v = scalar(primary());
        if (peek() == u'%') {
            ++m_at;
            v = arithmetic(v, Value::ofNumber(100), u'/');
        }
        return v;
    }

    // A reference at the current position: [sheet!]A1[:B2]. Nothing (and the
    // position unchanged) when none stands there.
    std::optional<Operand> reference()
    {
        const qsizetype start = m_at;
        int sheet = m_sheet;
        skipBlanks();
        qsizetype at = m_at;
        // A sheet qualifier: 'name'! or name!
        if (at < m_text.size() && m_text[at] == u'\'') {
            qsizetype end = at + 1;
            QString name;
            // A doubled quote stands for one quote in the sheet's name, so only a single one ends
            // it.
            while (end < m_text.size()) {
                if (m_text[end] == u'\'') {
                    if (end + 1 < m_text.size() && m_text[end + 1] == u'\'') {
                        name += u'\'';
                        end += 2;
                        continue;
                    }
                    break;
                }
                name += m_text[end++];
            }
            if (end + 1 >= m_text.size() || m_text[end + 1] != u'!')
                return std::nullopt;
            sheet = m_workbook.indexOf(name);
            at = end + 2;
        } else {
            // The next "!" may belong to a later reference: in A1+Data!B2 the text before it is
            // "A1+Data", whose "+" rules it out as an unquoted name, so A1 is read on the current
            // sheet.
            const qsizetype bang = m_text.indexOf(u'!', at);
            if (bang > at) {
                const QString name = m_text.mid(at, bang - at);
                bool plain = true;
                for (const QChar c : name)
                    plain = plain && (c.isLetterOrNumber() || c == u'_' || c == u'.');
                if (plain) {
                    sheet = m_workbook.indexOf(name);
                    at = bang + 1;
                }
            }
        }
        // Takes the longest run of ASCII letters, digits and $ and lets parseCellAddress judge it
        // as a whole; the position moves only on success.
        const auto cellAt = [&](qsizetype& position) -> std::optional<CellAddress> {
            qsizetype end = position;
            while (end < m_text.size() && (m_text[end].isLetterOrNumber() || m_text[end] == u'$') && m_text[end].unicode() < 128)
                ++end;
            const auto address = parseCellAddress(QStringView(m_text).mid(position, end - position));
            if (address)
                position = end;
            return address;
        };
        const auto first = cellAt(at);
        // A name before "(" is a function even when it has the form of a cell, as LOG10 has. m_at
        // goes back so that primary() can read it as a name.
        if (!first || (at < m_text.size() && m_text[at] == u'(')) {
            m_at = start;
            return std::nullopt;
        }
        CellRange range{*first, *first};
        if (at < m_text.size() && m_text[at] == u':') {
            qsizetype next = at + 1;
            if (const auto last = cellAt(next)) {
                // Sorts the corners, so that B3:A1 covers the same cells as A1:B3 and the loops
                // below can run upward.
                range = CellRange{{std::min(first->row, last->row), std::min(first->column, last->column)},
                                  {std::max(first->row, last->row), std::max(first->column, last->column)}};
                at = next;
            }
        }
        m_at = at;
        Operand operand;
        // A reference to a sheet that is not found is still consumed and gives an error, instead
        // of being read again as a name.
        if (sheet < 0) {
            operand.value = Value::error();
            return operand;
        }
        if (range.first == range.last) {
            operand.value = m_cell(sheet, range.first);
            return operand;
        }
        operand.isRange = true;
        const qint64 cells = qint64(range.last.row - range.first.row + 1) * (range.last.column - range.first.column + 1);
        // Limits the work one range can cause: A1:J10000 has exactly 100000 cells and passes,
        // A1:J10001 does not.
        if (cells > 100000) {
            operand.isRange = false;
            operand.value = Value::error();
            return operand;
        }
        // Each lookup may evaluate another formula before it returns, with an Evaluation of its
        // own.
        for (int r = range.first.row; r <= range.last.row; ++r)
            for (int c = range.first.column; c <= range.last.column; ++c)
                operand.range.push_back(m_cell(sheet, CellAddress{r, c}));
        return operand;
    }

    // Reads one operand. The first character settles brackets, texts and numbers; what remains is
    // tried as a reference before it is taken as a name, since a cell such as A1 would also read
    // as a name.
    Operand primary()
    {
        Operand result;
        const QChar c = peek();
        if (c.isNull()) {
            result.value = Value::error();
            return result;
        }
        if (c == u'(') {
            ++m_at;
            result.value = comparison();
            if (!take(u")"))
                result.value = Value::error();
            return result;
        }
        if (c == u'"') {
            QString text;
            qsizetype at = m_at + 1;
            for (;;) {
                if (at >= m_text.size()) {
                    result.value = Value::error();
                    m_at = at;
                    return result;
                }
                // Two quotes in a row are one quote of the text, so "a""b" has three characters.
                if (m_text[at] == u'"') {
                    if (at + 1 < m_text.size() && m_text[at + 1] == u'"') {
                        text += u'"';
                        at += 2;
                        continue;
                    }
                    break;
                }
                text += m_text[at++];
            }
            m_at = at + 1;
            result.value = Value::ofText(text);
            return result;
        }
        if (c.isDigit() || c == u'.') {
            qsizetype end = m_at;
            while (end < m_text.size() && (m_text[end].isDigit() || m_text[end] == u'.'))
                ++end;
            // An exponent belongs to the number only when a digit follows: 1.5E3 is 1500, but in
            // "2E" the E stays behind and makes the formula an error as leftover text.
            if (end < m_text.size() && (m_text[end] == u'E' || m_text[end] == u'e')) {
                qsizetype exponent = end + 1;
                if (exponent < m_text.size() && (m_text[exponent] == u'+' || m_text[exponent] == u'-'))
                    ++exponent;
                if (exponent < m_text.size() && m_text[exponent].isDigit()) {
                    end = exponent;
                    while (end < m_text.size() && m_text[end].isDigit())
                        ++end;
                }
            }
            bool ok = false;
            const double n = QStringView(m_text).mid(m_at, end - m_at).toDouble(&ok);
            m_at = end;
            result.value = ok ? Value::ofNumber(n) : Value::error();
            return result;
        }
        if (auto ref = reference())
            return *ref;
        // A name: a function, TRUE or FALSE.
        qsizetype end = m_at;
        while (end < m_text.size() && (m_text[end].isLetterOrNumber() || m_text[end] == u'.' || m_text[end] == u'_') &&
               m_text[end].unicode() < 128)
            ++end;
        const QString name = m_text.mid(m_at, end - m_at).toUpper();
        m_at = end;
        if (name.isEmpty()) {
            ++m_at;
            result.value = Value::error();
            return result;
        }
        // Without a bracket only the two boolean names have a value; a name defined in the
        // workbook ends in an error.
        if (peek() != u'(') {
            result.value = name == QLatin1String("TRUE") ? Value::ofBoolean(true)
                           : name == QLatin1String("FALSE") ? Value::ofBoolean(false) : Value::error();
            return result;
        }
        ++m_at;
        std::vector<Operand> arguments;
        if (!take(u")")) {
            for (;;) {
                arguments.push_back(argument());
                if (take(u")"))
                    break;
                if (!take(u",")) {
                    result.value = Value::error();
                    // Moving to the end makes enclosing calls fail as well, since they find
                    // neither ")" nor ",".
                    m_at = m_text.size();
                    return result;
                }
            }
        }
        result.value = call(name, arguments);
        return result;
    }

    Operand argument()
    {
        // A lone range stays a range; anything else is a scalar expression.
        const qsizetype start = m_at;
        if (auto ref = reference()) {
            const QChar next = peek();
            if (next == u',' || next == u')')
                return *ref;
        }
        // The reference was only the start of an expression such as A1*2, so the argument is read
        // again as a whole; a formula's result then normally comes from the cache.
        m_at = start;
        Operand o;
        o.value = comparison();
        return o;
    }

    // Puts all arguments into one list. Range cells keep their kind, so callers can pass over
    // texts and empties among them, while numbersOfScalars converts direct arguments, possibly to
    // an error. SUM("3",A1:A2) with 1 and the text x in the cells thus adds 3 and 1.
    static std::vector<Value> flatten(const std::vector<Operand>& arguments, bool numbersOfScalars)
    {
        std::vector<Value> values;
        for (const auto& a : arguments) {
            if (a.isRange) {
                values.insert(values.end(), a.range.begin(), a.range.end());
            } else if (numbersOfScalars) {
                values.push_back(asNumber(a.value));
            } else {
                values.push_back(a.value);
            }
        }
        return values;
    }

    // The name comes in upper case and the arguments are already evaluated. A function not handled
    // below gives an error.
    Value call(const QString& name, const std::vector<Operand>& arguments)
    {
        const auto count = arguments.size();
        // A missing argument reads as an empty value, so a function can fetch its arguments first
        // and check their count afterwards.
        const auto argumentValue = [&](std::size_t i) { return i < count ? scalar(arguments[i]) : Value(); };
        if (name == QLatin1String("SUM") || name == QLatin1String("MIN") || name == QLatin1String("MAX") ||
            name == QLatin1String("AVERAGE") || name == QLatin1String("COUNT")) {
            double sum = 0, low = INFINITY, high = -INFINITY;
            int numbers = 0;
            for (const Value& v : flatten(arguments, name != QLatin1String("COUNT"))) {
                // One error decides the result of the other functions, whereas COUNT passes over
                // it as something that is not a number.
                if (v.isError() && name != QLatin1String("COUNT"))
                    return v;
                if (v.kind != Value::Kind::Number)
                    continue;
                sum += v.number;
                low = std::min(low, v.number);
                high = std::max(high, v.number);
                ++numbers;
            }
            if (name == QLatin1String("SUM"))
                return Value::ofNumber(sum);
            if (name == QLatin1String("COUNT"))
                return Value::ofNumber(numbers);
            if (name == QLatin1String("AVERAGE"))
                return numbers ? Value::ofNumber(sum / numbers) : Value::error();
            // Without this, MIN and MAX over no numbers would return the infinities that low and
            // high start from.
            if (numbers == 0)
                return Value::ofNumber(0);
            return Value::ofNumber(name == QLatin1String("MIN") ? low : high);
        }
        if (name == QLatin1String("COUNTA")) {
            int filled = 0;
            for (const Value& v : flatten(arguments, false))
                filled += v.kind != Value::Kind::Empty ? 1 : 0;
            return Value::ofNumber(filled);
        }
        if (name == QLatin1String("ROUND") || name == QLatin1String("ROUNDDOWN") || name == QLatin1String("ROUNDUP")) {
            const Value x = asNumber(argumentValue(0)), digits = asNumber(argumentValue(1));
            if (count != 2 || x.isError() || digits.isError())
                return Value::error();
            const int mode = name == QLatin1String("ROUND") ? 0 : name == QLatin1String("ROUNDDOWN") ? -1 : 1;
            // Digits are cut to a whole number, so 1.9 works as 1.
            return Value::ofNumber(roundAway(x.number, int(std::trunc(digits.number)), mode));
        }
        if (name == QLatin1String("INT") || name == QLatin1String("ABS")) {
            const Value x = asNumber(argumentValue(0));
            if (count != 1 || x.isError())
                return Value::error();
            // floor goes towards minus infinity: INT(-1.5) is -2, while ROUNDDOWN(-1.5,0) is -1.
            return Value::ofNumber(name == QLatin1String("INT") ? std::floor(x.number) : std::fabs(x.number));
        }
        if (name == QLatin1String("IF")) {
            if (count < 2 || count > 3)
                return Value::error();
            // Both branches have been evaluated by now, but only the chosen one is returned, so
            // IF(A1=0,0,B1/A1) gives 0 when A1 is 0, despite the failed division.
            const Value condition = asNumber(argumentValue(0));
            if (condition.isError())
                return condition;
            if (condition.number != 0)
                return argumentValue(1);
            return count == 3 ? argumentValue(2) : Value::ofBoolean(false);
        }
        if (name == QLatin1String("AND") || name == QLatin1String("OR")) {
            bool all = true, any = false;
            for (const Value& v : flatten(arguments, true)) {
                if (v.isError())
                    return v;
                // Only range cells can still be empty or text here, as direct arguments were
                // converted. Booleans in a range do count, unlike in SUM.
                if (v.kind == Value::Kind::Empty || v.kind == Value::Kind::Text)
                    continue;
                all = all && v.number != 0;
                any = any || v.number != 0;
            }
            return Value::ofBoolean(name == QLatin1String("AND") ? all : any);
        }
        if (name == QLatin1String("NOT")) {
            const Value x = asNumber(argumentValue(0));
            return count == 1 && !x.isError() ? Value::ofBoolean(x.number == 0) : Value::error();
        }
        if (name == QLatin1String("LEN")) {
            const Value x = argumentValue(0);
            return count == 1 && !x.isError() ? Value::ofNumber(double(asText(x).size())) : Value::error();
        }
        return Value::error();
    }

    const TemplateWorkbook& m_workbook;
    const CellLookup& m_cell;
    int m_sheet;
    const QString& m_text;
    qsizetype m_at = 0;
    int m_depth = 0;
};

} // namespace

// The single way to a cell's value, for value() as well as for references inside formulas. Only
// formula results are cached; plain cells are read from the workbook each time.
Value FormulaValues::Private::cell(int sheet, const CellAddress& address) const
{
    if (sheet < 0 || sheet >= int(formulas.size()))
        return Value::error();
    const qint64 key = keyOf(address);
    const auto formula = formulas[std::size_t(sheet)].constFind(key);
    if (formula == formulas[std::size_t(sheet)].constEnd()) {
        const CellValue stored = workbook.sheet(sheet).value(address);
        switch (stored.kind) {
        case CellValue::Kind::Empty: return {};
        case CellValue::Kind::Number: return Value::ofNumber(stored.number);
        case CellValue::Kind::Text: return Value::ofText(stored.text);
        }
        return {};
    }
    const auto cached = known.find({sheet, key});
    if (cached != known.end())
        return cached->second;
    // A formula that reaches itself has no value; so has one nested too deep.
    if (evaluating.contains({sheet, key}) || evaluating.size() > 200)
        return Value::error();
    // The mark must be set before evaluate() and removed after it. With A1 holding B1 and B1
    // holding A1, the inner request for A1 finds the mark and returns an error, which then becomes
    // the result of both. Marks left behind would use up the limit on nesting.
    evaluating.insert({sheet, key});
    const Value result = evaluate(sheet, *formula);
    evaluating.remove({sheet, key});
    known[{sheet, key}] = result;
    return result;
}

// The sheet is that of the formula's own cell, so unqualified references mean that sheet,
// whichever sheet the request came from.
Value FormulaValues::Private::evaluate(int sheet, const QString& formula) const
{
    const Evaluation::CellLookup lookup = [this](int s, const CellAddress& c) { return cell(s, c); };
    return Evaluation(workbook, lookup, sheet, formula).run();
}

FormulaValues::FormulaValues(const TemplateWorkbook& workbook) : d(std::make_unique<Private>(workbook)) {}
// Defined here, where Private is complete, because unique_ptr needs the full type to delete it.
FormulaValues::~FormulaValues() = default;

QString FormulaValues::formula(int sheet, const CellAddress& cell) const
{
    if (sheet < 0 || sheet >= int(d->formulas.size()))
        return {};
    return d->formulas[std::size_t(sheet)].value(Private::keyOf(cell));
}

std::optional<CellValue> FormulaValues::value(int sheet, const CellAddress& cell) const
{
    // Asked first because Private::cell would also return the stored value of a cell without a
    // formula.
    if (formula(sheet, cell).isEmpty())
        return std::nullopt;
    const Value v = d->cell(sheet, cell);
    CellValue result;
    switch (v.kind) {
    case Value::Kind::Error: return std::nullopt;
    case Value::Kind::Empty:
        // A formula that only points to an empty cell shows 0, not nothing.
        result.kind = CellValue::Kind::Number;
        result.text = QStringLiteral("0");
        return result;
    case Value::Kind::Number:
        result.kind = CellValue::Kind::Number;
        result.number = v.number;
        result.text = asText(v);
        return result;
    case Value::Kind::Text:
    case Value::Kind::Boolean:
        // A boolean leaves as the text TRUE or FALSE.
        result.kind = CellValue::Kind::Text;
        result.text = asText(v);
        return result;
    }
    return std::nullopt;
}

} // namespace office
