/*
 * Turns a data object and the objects below it into an XML document and fills an object from such
 * a document. Saving walks the published properties, builds the text in memory and, for a file,
 * converts it to Shift-JIS. Loading parses the whole document into a tree of XmlElement, checks
 * the class named on the root, and then walks the object's properties, looking up an element for
 * each. The object therefore decides what is read, and elements that match no property are
 * ignored. The root object's filter handler can rename or leave out properties in both directions.
 * Unreadable documents and file errors raise XmlError, while a class mismatch just shows a
 * warning.
 */
#include "framework/core/ZXXmlExchange.h"

#include "framework/core/ZXCoreServices.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace zx {

namespace {

const QString classNameAttribute = QStringLiteral("ClassName");
const QString documentDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>");
// Conversion uses the Windows code page, which also covers vendor characters such as ①, although
// the declaration says Shift_JIS.
const char* const shiftJisCodec = "CP932";

// The deepest nesting of elements a document may have. The documents of the system nest
// a few levels per object (a user's menus in folders in menus); a deeper document is
// refused before it is read into objects.
constexpr int maximumDepth = 256;

// One element of a parsed document: its attributes in document order, its own text and
// its child elements.
struct XmlElement {
    XmlElement() = default;
    XmlElement(const XmlElement&) = delete;
    XmlElement& operator=(const XmlElement&) = delete;

    // The descendants go one by one, without descending through them: a document's depth
    // never becomes the depth of the stack.
    ~XmlElement()
    {
        std::vector<std::unique_ptr<XmlElement>> pending = std::move(children);
        while (!pending.empty()) {
            std::unique_ptr<XmlElement> element = std::move(pending.back());
            pending.pop_back();
            for (auto& child : element->children)
                pending.push_back(std::move(child));
            // The vector still holds the emptied pointers. Unless it is cleared, this element's
            // own destructor would take them as pending and dereference null.
            element->children.clear();
        }
    }

    QString name;
    // The order matters: readField matches attributes to a field by position.
    std::vector<std::pair<QString, QString>> attributes;
    QString text;
    std::vector<std::unique_ptr<XmlElement>> children;

    // Ignores case because Reader asks with upper-case names. When several children share a name,
    // the first one wins.
    const XmlElement* child(const QString& childName) const
    {
        for (const auto& element : children) {
            if (element->name.compare(childName, Qt::CaseInsensitive) == 0)
                return element.get();
        }
        return nullptr;
    }

    // The result points into this element and is valid as long as the element lives.
    const QString* attribute(const QString& attributeName) const
    {
        for (const auto& [key, value] : attributes) {
            if (key.compare(attributeName, Qt::CaseInsensitive) == 0)
                return &value;
        }
        return nullptr;
    }
};

// Builds the tree without recursion. The open vector is the chain from the root to the current
// element, held as plain pointers; ownership lies with root and the children vectors.
std::unique_ptr<XmlElement> parse(QXmlStreamReader& reader, const QString& source)
{
    std::unique_ptr<XmlElement> root;
    std::vector<XmlElement*> open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // Checked before the element is added: with 256 elements open, a 257th level is
            // refused.
            if (open.size() >= static_cast<std::size_t>(maximumDepth))
                throw XmlError(QStringLiteral("XML を読み込めません（%1%2 行 %3 列）：要素の入れ子が深すぎます（%4 段まで）")
                                   .arg(source.isEmpty() ? QString() : source + QStringLiteral("、"))
                                   .arg(reader.lineNumber())
                                   .arg(reader.columnNumber())
                                   .arg(maximumDepth));
            auto element = std::make_unique<XmlElement>();
            element->name = reader.name().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                element->attributes.emplace_back(attribute.qualifiedName().toString(), attribute.value().toString());
            // Taken before the move below, which leaves the unique pointer empty.
            XmlElement* raw = element.get();
            if (open.empty())
                root = std::move(element);
            else
                open.back()->children.push_back(std::move(element));
            open.push_back(raw);
            break;
        }
        case QXmlStreamReader::EndElement:
            // The reader reports an end just for an element it has started and stops with an error
            // on a mismatch, so the vector is not empty here.
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // The text of one element can arrive in several pieces, for instance around child
            // elements, so it is appended.
            if (!open.empty())
                open.back()->text += reader.text();
            break;
        default:
            break;
        }
    }
    // An error also ends the loop above, so it is looked for here; the partly built tree is then
    // dropped.
    if (reader.hasError()) {
        throw XmlError(QStringLiteral("XML を読み込めません（%1%2 行 %3 列）：%4")
                           .arg(source.isEmpty() ? QString() : source + QStringLiteral("、"))
                           .arg(reader.lineNumber())
                           .arg(reader.columnNumber())
                           .arg(reader.errorString()));
    }
    if (root == nullptr)
        throw XmlError(QStringLiteral("XML を読み込めません（%1）：要素がありません").arg(source));
    return root;
}

// The encoding the document's declaration names, empty when it names none.
QString declaredEncoding(const QByteArray& bytes)
{
    static const QRegularExpression declaration(
        QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
    // Latin-1 maps any byte to one character, so the ASCII declaration can be searched before the
    // encoding is known.
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(bytes.left(256)));
    return match.hasMatch() ? match.captured(1) : QString();
}

bool isShiftJisName(const QString& encoding)
{
    static const QStringList names = {QStringLiteral("shift_jis"), QStringLiteral("shift-jis"), QStringLiteral("sjis"),
                                      QStringLiteral("x-sjis"),    QStringLiteral("cp932"),     QStringLiteral("windows-31j"),
                                      QStringLiteral("ms932"),     QStringLiteral("ms_kanji"),  QStringLiteral("csshiftjis")};
    return names.contains(encoding.toLower());
}

std::unique_ptr<XmlElement> parseFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw XmlError(QStringLiteral("XML ファイルを開けません：%1").arg(fileName));
    const QByteArray bytes = file.readAll();
    // Shift-JIS is decoded here and passed on as text, so the XML reader has no conversion to do.
    // Other encodings are left to the reader, which gets the raw bytes.
    if (isShiftJisName(declaredEncoding(bytes))) {
        QStringDecoder decoder(shiftJisCodec);
        const QString text = decoder(bytes);
        QXmlStreamReader reader(text);
        return parse(reader, fileName);
    }
    QXmlStreamReader reader(bytes);
    return parse(reader, fileName);
}

// Shift-JIS bytes of the document; a character Shift-JIS cannot hold is written as a
// character reference.
QByteArray encodeShiftJis(const QString& text)
{
    QStringEncoder encoder(shiftJisCodec);
    if (!encoder.isValid())
        throw XmlError(QStringLiteral("Shift-JIS で書き込めません"));
    QByteArray bytes = encoder(text);
    if (!encoder.hasError())
        return bytes;
    // At least one character did not fit, so the result is discarded and the text is encoded again
    // character by character to find which ones need a reference.
    bytes.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80) {
            bytes += static_cast<char>(c);
            continue;
        }
        // A character outside the basic plane takes two UTF-16 units and must be encoded as a
        // pair: U+1F600 becomes one reference, &#x1f600;, not two halves.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = QStringView(text).mid(i, length);
        // A fresh encoder each time: an encoder keeps reporting an error once it had one.
        QStringEncoder single(shiftJisCodec);
        const QByteArray encoded = single(character);
        if (single.hasError())
            bytes += QStringLiteral("&#x%1;").arg(character.toUcs4().value(0), 0, 16).toLatin1();
        else
            bytes += encoded;
        // The loop itself advances by one, so a pair skips one more unit.
        i += length - 1;
    }
    return bytes;
}

// Writes one object tree into a string that the caller owns and that must outlive the writer.
// Element names are class or property names with their prefix cut off, unless the filter handler
// changes them.
class Writer {
public:
    Writer(TZXData& root, QString* output) : root_(root), xml_(output)
    {
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(1);
    }

    void writeRoot(const QString& elementName)
    {
        xml_.writeStartElement(elementName);
        xml_.writeAttribute(classNameAttribute, root_.ClassName());
        writeProperties(root_);
        xml_.writeEndElement();
    }

private:
    // True when the handler wants the value left out. The name goes in as the proposed element
    // name and may come back changed. The handler is the root's at any depth; handlers of nested
    // objects are not asked.
    bool filtered(TObject* parent, TObject* value, const QString& defaultName, QString& name)
    {
        const auto& handler = root_.OnXMLFilterSet();
        if (!handler)
            return false;
        bool cancel = false;
        handler(&root_, parent, value, defaultName, name, cancel);
        return cancel;
    }

    // Text with carriage returns as character references, so that reading gives them
    // back instead of folding line ends.
    void writeText(const QString& text)
    {
        // For "a", CR, LF, "b" the pieces are "a" and LF with "b", written as a, &#13;, LF, b. A
        // bare CR LF would be read back as LF alone.
        const QStringList pieces = text.split(QLatin1Char('\r'));
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                xml_.writeEntityReference(QStringLiteral("#13"));
            if (!pieces.at(i).isEmpty())
                xml_.writeCharacters(pieces.at(i));
        }
    }

    // Here xrwRead asks the field to give out its values. Text and attributes are collected before
    // the element starts, because an attribute already sent to the stream could not be replaced by
    // a later one.
    void writeField(const QString& name, TZXFieldType& field)
    {
        QString text;
        const bool hasText = field.XMLValue(xrwRead, text);
        // A key given twice keeps its first place and takes the later value.
        std::vector<std::pair<QString, QString>> attributes;
        // The field ends the loop by returning false for the first position it does not have; a
        // field that never did so would keep it running.
        for (int index = 0;; ++index) {
            QString key;
            QString value;
            if (!field.XMLAttrib(xrwRead, index, key, value))
                break;
            auto same = std::find_if(attributes.begin(), attributes.end(),
                                     [&key](const auto& attribute) { return attribute.first == key; });
            if (same != attributes.end())
                same->second = value;
            else
                attributes.emplace_back(key, value);
        }
        xml_.writeStartElement(name);
        for (const auto& [key, value] : attributes)
            xml_.writeAttribute(key, value);
        if (hasText)
            writeText(text);
        xml_.writeEndElement();
    }

    // For items the handler gets the list as parent and the list's property name as default name.
    // Null and filtered items leave no element behind, so later items move up when the document is
    // loaded.
    void writeList(const QString& name, const QString& propertyName, TZXList& list)
    {
        xml_.writeStartElement(name);
        for (int i = 0; i < list.Count(); ++i) {
            TObject* item = list.Items(i);
            if (item == nullptr)
                continue;
            // Cuts the three-letter class prefix, as in TZXUpdateInfo to UpdateInfo. Reader takes
            // items by order and does not look at this name.
            QString itemName = item->ClassName().mid(3);
            if (filtered(&list, item, propertyName, itemName))
                continue;
            xml_.writeStartElement(itemName);
            writeProperties(*item);
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }

    void writeProperties(TObject& object)
    {
        // Recurses through nested data objects and list items. A value that is none of the four
        // kinds below writes nothing.
        for (const PublishedProperty* property : object.ClassType().publishedProperties()) {
            TObject* value = property->value(object);
            QString name = property->name().mid(1);
            if (value == nullptr || filtered(&object, value, property->name(), name))
                continue;
            if (TStringList* strings = zx_cast<TStringList>(value)) {
                xml_.writeStartElement(name);
                writeText(strings->CommaText());
                xml_.writeEndElement();
            } else if (TZXFieldType* field = zx_cast<TZXFieldType>(value)) {
                writeField(name, *field);
            } else if (TZXData* data = zx_cast<TZXData>(value)) {
                xml_.writeStartElement(name);
                writeProperties(*data);
                xml_.writeEndElement();
            } else if (TZXList* list = zx_cast<TZXList>(value)) {
                writeList(name, property->name(), *list);
            }
        }
    }

    TZXData& root_;
    QXmlStreamWriter xml_;
};

// Fills an existing object from a parsed tree. A property without an element keeps its value,
// except that a list is emptied. Unlike Writer, it does not pass list items to the handler.
class Reader {
public:
    explicit Reader(TZXData& root) : root_(root) {}

    void readProperties(const XmlElement& element, TObject& object)
    {
        for (const PublishedProperty* property : object.ClassType().publishedProperties()) {
            TObject* value = property->value(object);
            if (value == nullptr)
                continue;
            // The handler sees an upper-case name on loading but the name as spelled on saving, so
            // a handler that compares names has to allow for both.
            QString name = property->name().mid(1).toUpper();
            if (const auto& handler = root_.OnXMLFilterSet()) {
                bool cancel = false;
                handler(&root_, &object, value, property->name(), name, cancel);
                // A cancelled property is left entirely alone; a list then keeps its items too.
                if (cancel)
                    continue;
            }
            const XmlElement* child = element.child(name);
            if (TStringList* strings = zx_cast<TStringList>(value)) {
                if (child != nullptr)
                    strings->SetCommaText(child->text);
            } else if (TZXFieldType* field = zx_cast<TZXFieldType>(value)) {
                if (child != nullptr)
                    readField(*child, *field);
            } else if (TZXData* data = zx_cast<TZXData>(value)) {
                if (child != nullptr)
                    readProperties(*child, *data);
            } else if (TZXList* list = zx_cast<TZXList>(value)) {
                // Done even when the element is missing, so the loaded items replace the old ones
                // instead of being added to them.
                list->Clear();
                if (child != nullptr) {
                    for (const auto& itemElement : child->children) {
                        // The list creates the item and takes it in before it is filled. When it
                        // returns null, the element is skipped.
                        if (TZXData* item = list->ZXAdd())
                            readProperties(*itemElement, *item);
                    }
                }
            }
        }
    }

private:
    static void readField(const XmlElement& element, TZXFieldType& field)
    {
        QString text = element.text;
        // Here xrwWrite hands the document's text to the field, even when that text is empty.
        field.XMLValue(xrwWrite, text);
        // Attributes go by position, in the order the field writes them; the keys of
        // the document are not consulted.
        for (std::size_t position = 0; position < element.attributes.size(); ++position) {
            // Copies, because XMLAttrib takes both by non-const reference and the parsed tree is
            // const here.
            QString key = element.attributes[position].first;
            QString value = element.attributes[position].second;
            bool known = true;
            try {
                known = field.XMLAttrib(xrwWrite, static_cast<int>(position), key, value);
            } catch (const std::exception&) {
                // A value this attribute cannot take leaves it as it was.
            }
            // False means the field has no such position, so the rest is ignored. TZXUpdateInfo
            // knows 0 to 3, so a fifth attribute ends the loop. After an exception known is still
            // true and the next position is tried.
            if (!known)
                break;
        }
    }

    TZXData& root_;
};

} // namespace

// Returns the document when toFile is false. With toFile it writes the file named by param and
// returns an empty string. When the handler cancels the root, the result is also empty and no file
// is touched.
QString saveDataObjectXml(TZXData& object, bool toFile, const QString& param)
{
    const QString className = object.ClassName();
    QString elementName = className.mid(3);
    if (const auto& handler = object.OnXMLFilterSet()) {
        bool cancel = false;
        // The root has no parent, so null is passed, and its class name stands in for a property
        // name.
        handler(&object, nullptr, &object, className, elementName, cancel);
        if (cancel)
            return QString();
    }
    QString body;
    Writer writer(object, &body);
    writer.writeRoot(elementName);
    const QString document = documentDeclaration + body + QLatin1Char('\n');
    if (!toFile)
        return document;
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed
    // conversion or write leaves an existing file as it was.
    QSaveFile file(param);
    if (!file.open(QIODevice::WriteOnly) || file.write(encodeShiftJis(document)) < 0 || !file.commit())
        throw XmlError(QStringLiteral("XML ファイルに書き込めません：%1").arg(param));
    return QString();
}

void loadDataObjectXml(TZXData& object, bool fromFile, const QString& param)
{
    // An empty name or text means there is nothing to load, and the object stays as it is.
    if (param.isEmpty())
        return;
    std::unique_ptr<XmlElement> root;
    if (fromFile) {
        root = parseFile(param);
    } else {
        QXmlStreamReader reader(param);
        root = parse(reader, QString());
    }
    // The document is fully parsed and its class compared before the object is changed, so a
    // refused document leaves it untouched. A mismatch returns normally after the warning, so the
    // caller gets no error from it.
    const QString* className = root->attribute(classNameAttribute);
    if (className == nullptr || className->compare(object.ClassName(), Qt::CaseInsensitive) != 0) {
        coreServices().showWarning(QStringLiteral("クラスの型が一致しません"));
        return;
    }
    Reader(object).readProperties(*root, object);
}

} // namespace zx
