// Components to form-definition text and back: the stored, designable and
// writable Qt properties of one object.

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXRoutine.h"

#include <QBuffer>
#include <QDataStream>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QObject>
#include <QStringList>

#include <optional>

namespace {

// The stream form of binary values stays the one of the Qt version that wrote
// the texts first, so that stored texts stay readable.
constexpr QDataStream::Version binaryVersion = QDataStream::Qt_6_4;
constexpr int hexPerLine = 64;

bool isPublished(const QMetaProperty& property)
{
    return property.isValid() && property.isWritable() && property.isStored() && property.isDesignable()
           && qstrcmp(property.name(), "objectName") != 0;
}

// 'text' with quotes doubled; control characters as #code between the pieces.
QString quoted(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("''");
    QString out;
    bool open = false;
    for (const QChar c : text) {
        if (c.unicode() < 0x20) {
            if (open)
                out += QLatin1Char('\'');
            open = false;
            out += QLatin1Char('#') + QString::number(c.unicode());
            continue;
        }
        if (!open)
            out += QLatin1Char('\'');
        open = true;
        out += c;
        if (c == QLatin1Char('\''))
            out += c;
    }
    if (open)
        out += QLatin1Char('\'');
    return out;
}

QString binaryText(const QByteArray& bytes)
{
    const QString hex = QString::fromLatin1(bytes.toHex().toUpper());
    QString out = QStringLiteral("{");
    for (qsizetype i = 0; i < hex.size(); i += hexPerLine)
        out += QStringLiteral("\n    ") + hex.mid(i, hexPerLine);
    out += QLatin1Char('}');
    return out;
}

// The text of a property value; nothing for a value that has no text form.
std::optional<QString> valueText(const QMetaProperty& property, const QVariant& value)
{
    if (property.isEnumType()) {
        const QMetaEnum enumerator = property.enumerator();
        const int number = value.toInt();
        if (enumerator.isFlag()) {
            const QByteArray keys = enumerator.valueToKeys(number);
            return QLatin1Char('[') + QString::fromLatin1(keys).split(QLatin1Char('|'), Qt::SkipEmptyParts).join(QStringLiteral(", "))
                   + QLatin1Char(']');
        }
        if (const char* key = enumerator.valueToKey(number))
            return QString::fromLatin1(key);
        return QString::number(number);
    }
    switch (property.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
        return QString::number(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return QString::number(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QString:
        return quoted(value.toString());
    default:
        break;
    }
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(binaryVersion);
    if (!property.metaType().save(stream, value.constData()))
        return std::nullopt;
    return binaryText(bytes);
}

[[noreturn]] void malformed(const QString& what)
{
    throw zx::ConversionError(QStringLiteral("コンポーネントの定義が正しくありません：%1").arg(what));
}

// One value as the text gives it, before it meets its property.
struct ParsedValue {
    enum class Kind { Text, Number, Identifier, Set, Binary } kind = Kind::Text;
    QString text;
    QStringList set;
    QByteArray bytes;
};

class DefinitionReader {
public:
    explicit DefinitionReader(QStringView text) : text_(text) {}

    void skipBlanks()
    {
        while (pos_ < text_.size() && text_.at(pos_).isSpace())
            ++pos_;
    }
    bool atEnd()
    {
        skipBlanks();
        return pos_ >= text_.size();
    }
    QChar peek()
    {
        skipBlanks();
        return pos_ < text_.size() ? text_.at(pos_) : QChar();
    }
    void expect(QChar c)
    {
        if (peek() != c)
            malformed(QStringLiteral("'%1' がありません").arg(c));
        ++pos_;
    }
    // A name: letters, digits, "_" and ".".
    QString name()
    {
        skipBlanks();
        const qsizetype start = pos_;
        while (pos_ < text_.size()
               && (text_.at(pos_).isLetterOrNumber() || text_.at(pos_) == QLatin1Char('_')
                   || text_.at(pos_) == QLatin1Char('.')))
            ++pos_;
        if (pos_ == start)
            malformed(QStringLiteral("名前がありません"));
        return text_.mid(start, pos_ - start).toString();
    }

    ParsedValue value()
    {
        const QChar c = peek();
        if (c == QLatin1Char('\'') || c == QLatin1Char('#'))
            return {ParsedValue::Kind::Text, text(), {}, {}};
        if (c == QLatin1Char('['))
            return {ParsedValue::Kind::Set, {}, set(), {}};
        if (c == QLatin1Char('{'))
            return {ParsedValue::Kind::Binary, {}, {}, binary()};
        if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+'))
            return {ParsedValue::Kind::Number, number(), {}, {}};
        if (c.isLetter() || c == QLatin1Char('_'))
            return {ParsedValue::Kind::Identifier, name(), {}, {}};
        malformed(QStringLiteral("値がありません"));
    }

private:
    QString text()
    {
        QString out;
        for (;;) {
            const QChar c = peek();
            if (c == QLatin1Char('\'')) {
                ++pos_;
                for (;;) {
                    if (pos_ >= text_.size())
                        malformed(QStringLiteral("文字列が閉じていません"));
                    const QChar ch = text_.at(pos_++);
                    if (ch != QLatin1Char('\'')) {
                        out += ch;
                    } else if (pos_ < text_.size() && text_.at(pos_) == QLatin1Char('\'')) {
                        out += ch;
                        ++pos_;
                    } else {
                        break;
                    }
                }
            } else if (c == QLatin1Char('#')) {
                ++pos_;
                const qsizetype start = pos_;
                while (pos_ < text_.size() && text_.at(pos_).isDigit())
                    ++pos_;
                bool ok = false;
                const uint code = text_.mid(start, pos_ - start).toUInt(&ok);
                if (!ok || code > 0xFFFF)
                    malformed(QStringLiteral("文字コードが正しくありません"));
                out += QChar(static_cast<char16_t>(code));
            } else if (c == QLatin1Char('+')) {
                ++pos_; // a text continued on the next line
            } else {
                return out;
            }
        }
    }

    QStringList set()
    {
        expect(QLatin1Char('['));
        QStringList names;
        if (peek() == QLatin1Char(']')) {
            ++pos_;
            return names;
        }
        for (;;) {
            names << name();
            if (peek() == QLatin1Char(']')) {
                ++pos_;
                return names;
            }
            expect(QLatin1Char(','));
        }
    }

    QByteArray binary()
    {
        expect(QLatin1Char('{'));
        QByteArray hex;
        for (;;) {
            const QChar c = peek();
            if (c == QLatin1Char('}')) {
                ++pos_;
                break;
            }
            if (!isxdigit(c.toLatin1()) || c.unicode() > 0x7F)
                malformed(QStringLiteral("バイナリデータが正しくありません"));
            hex += c.toLatin1();
            ++pos_;
        }
        if (hex.size() % 2 != 0)
            malformed(QStringLiteral("バイナリデータが正しくありません"));
        return QByteArray::fromHex(hex);
    }

    QString number()
    {
        skipBlanks();
        const qsizetype start = pos_;
        while (pos_ < text_.size()
               && (text_.at(pos_).isDigit() || QStringView(u"+-.eE").contains(text_.at(pos_))))
            ++pos_;
        return text_.mid(start, pos_ - start).toString();
    }

    QStringView text_;
    qsizetype pos_ = 0;
};

QVariant toPropertyValue(const QMetaProperty& property, const ParsedValue& parsed, const QString& propertyName)
{
    const QMetaType type = property.metaType();
    if (parsed.kind == ParsedValue::Kind::Binary) {
        QVariant value(type, nullptr);
        QDataStream stream(parsed.bytes);
        stream.setVersion(binaryVersion);
        if (!type.load(stream, value.data()) || stream.status() != QDataStream::Ok)
            malformed(propertyName);
        return value;
    }
    if (property.isEnumType()) {
        const QMetaEnum enumerator = property.enumerator();
        bool ok = false;
        int number = 0;
        if (parsed.kind == ParsedValue::Kind::Set)
            number = enumerator.keysToValue(parsed.set.join(QLatin1Char('|')).toLatin1().constData(), &ok);
        else if (parsed.kind == ParsedValue::Kind::Identifier)
            number = enumerator.keyToValue(parsed.text.toLatin1().constData(), &ok);
        else if (parsed.kind == ParsedValue::Kind::Number)
            number = parsed.text.toInt(&ok);
        if (parsed.kind == ParsedValue::Kind::Set && parsed.set.isEmpty()) {
            number = 0;
            ok = true;
        }
        if (!ok)
            malformed(propertyName);
        return QVariant(number);
    }
    QVariant value;
    switch (parsed.kind) {
    case ParsedValue::Kind::Identifier:
        if (parsed.text.compare(QLatin1StringView("True"), Qt::CaseInsensitive) == 0)
            value = true;
        else if (parsed.text.compare(QLatin1StringView("False"), Qt::CaseInsensitive) == 0)
            value = false;
        else
            malformed(propertyName);
        break;
    case ParsedValue::Kind::Number:
    case ParsedValue::Kind::Text:
        value = parsed.text;
        break;
    default:
        malformed(propertyName);
    }
    if (!value.convert(type))
        malformed(propertyName);
    return value;
}

// The rest of an "object Name: ClassName" line after "object": the name, which
// may be empty.
QString readObjectHeader(DefinitionReader& reader)
{
    QString objectName;
    if (reader.peek() != QLatin1Char(':'))
        objectName = reader.name();
    if (reader.peek() == QLatin1Char(':')) {
        reader.expect(QLatin1Char(':'));
        reader.name();
    }
    return objectName;
}

// Skips a nested "object … end" block whose header was read.
void skipObject(DefinitionReader& reader)
{
    for (;;) {
        if (reader.atEnd())
            malformed(QStringLiteral("end がありません"));
        const QString word = reader.name();
        if (word.compare(QLatin1StringView("end"), Qt::CaseInsensitive) == 0)
            return;
        if (word.compare(QLatin1StringView("object"), Qt::CaseInsensitive) == 0) {
            readObjectHeader(reader);
            skipObject(reader);
            continue;
        }
        reader.expect(QLatin1Char('='));
        reader.value();
    }
}

} // namespace

QString TZXRoutine::CComponentToText(const QObject* AComponent)
{
    const QMetaObject* meta = AComponent->metaObject();
    QString text = QStringLiteral("object %1: %2\n")
                       .arg(AComponent->objectName(), QString::fromLatin1(meta->className()));
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!isPublished(property))
            continue;
        const QVariant value = property.read(AComponent);
        if (!value.isValid())
            continue;
        if (const std::optional<QString> written = valueText(property, value))
            text += QStringLiteral("  %1 = %2\n").arg(QString::fromLatin1(property.name()), *written);
    }
    text += QStringLiteral("end\n");
    return text;
}

bool TZXRoutine::CTextToComponent(const QString& AResourceText, QObject* AComponent)
{
    if (AResourceText.trimmed().isEmpty())
        return false;
    DefinitionReader reader(AResourceText);
    if (reader.name().compare(QLatin1StringView("object"), Qt::CaseInsensitive) != 0)
        malformed(QStringLiteral("object がありません"));
    AComponent->setObjectName(readObjectHeader(reader));

    const QMetaObject* meta = AComponent->metaObject();
    for (;;) {
        if (reader.atEnd())
            malformed(QStringLiteral("end がありません"));
        const QString word = reader.name();
        if (word.compare(QLatin1StringView("end"), Qt::CaseInsensitive) == 0)
            break;
        if (word.compare(QLatin1StringView("object"), Qt::CaseInsensitive) == 0) {
            readObjectHeader(reader);
            skipObject(reader);
            continue;
        }
        reader.expect(QLatin1Char('='));
        const ParsedValue parsed = reader.value();
        // A property this kind of component no longer has is passed over, so that
        // texts stored by an earlier version still load.
        const int index = meta->indexOfProperty(word.toLatin1().constData());
        if (index < 0 || !isPublished(meta->property(index)))
            continue;
        const QMetaProperty property = meta->property(index);
        property.write(AComponent, toPropertyValue(property, parsed, word));
    }
    return true;
}
