/*
 * Reads the fonts, borders and cell formats of a style sheet into vectors whose positions are the
 * indexes the XML uses, each with a hash from an element's serialized text to its index. store()
 * appends an element only if no equal one is known, so equal pieces share an index. derive()
 * clones a cell format, lets a callback change the clone with the help of storeFont(),
 * storeBorder() and numberFormatId(), and stores the result. Entries are only appended, which
 * keeps indexes already used by cells valid.
 */
#include "platform/office/TemplateStyles.h"

#include "platform/office/OoxmlPackage.h"

#include <QTextStream>

namespace office {

namespace {
const QStringList styleSheetOrder{QStringLiteral("numFmts"), QStringLiteral("fonts"),
                                  QStringLiteral("fills"), QStringLiteral("borders"),
                                  QStringLiteral("cellStyleXfs"), QStringLiteral("cellXfs"),
                                  QStringLiteral("cellStyles"), QStringLiteral("dxfs"),
                                  QStringLiteral("tableStyles"), QStringLiteral("colors"),
                                  QStringLiteral("extLst")};

struct BuiltinFormat {
    int id;
    const char* code;
};
// A format code equal to one of these is answered with its fixed id and adds no numFmt element.
constexpr BuiltinFormat builtinFormats[] = {
    {0, "General"}, {1, "0"},  {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"},
    {9, "0%"},      {10, "0.00%"}, {14, "m/d/yyyy"}, {49, "@"},
};
} // namespace

TemplateStyles::TemplateStyles(QDomDocument& styles) : m_document(styles)
{
    const auto load = [&](const QString& sectionName, const QString& itemName,
                          std::vector<QDomElement>& items, QHash<QString, int>& keys) {
        // section() creates the section if the style sheet lacks it, so the parent exists even for
        // an empty template.
        const QDomElement parent = section(sectionName);
        for (const auto& item : xml::children(parent, itemName)) {
            // The index is taken before the push, so it is the element's position. Of several
            // equal entries the last one's index stays in the hash.
            keys.insert(keyOf(item), int(items.size()));
            items.push_back(item);
        }
    };
    load(QStringLiteral("fonts"), QStringLiteral("font"), m_fonts, m_fontKeys);
    load(QStringLiteral("borders"), QStringLiteral("border"), m_borders, m_borderKeys);
    load(QStringLiteral("cellXfs"), QStringLiteral("xf"), m_xfs, m_xfKeys);
    // Index 0 must exist from here on: font(), border() and xf() fall back to front(), which is
    // undefined on an empty vector.
    if (m_fonts.empty())
        storeFont(m_document.createElement(xml::prefixOf(m_document.documentElement()) +
                                           QStringLiteral("font")));
    if (m_borders.empty())
        storeBorder(m_document.createElement(xml::prefixOf(m_document.documentElement()) +
                                             QStringLiteral("border")));
    if (m_xfs.empty()) {
        QDomElement plain = m_document.createElement(
            xml::prefixOf(m_document.documentElement()) + QStringLiteral("xf"));
        for (const char* attribute : {"numFmtId", "fontId", "fillId", "borderId"})
            plain.setAttribute(QLatin1String(attribute), 0);
        store(QStringLiteral("cellXfs"), m_xfs, m_xfKeys, plain);
    }
}

QDomElement TemplateStyles::section(const QString& name)
{
    QDomElement root = m_document.documentElement();
    return xml::ensureChild(root, name, styleSheetOrder);
}

QString TemplateStyles::keyOf(const QDomElement& element)
{
    QString text;
    QTextStream stream(&text);
    // The serialized text is the identity of a piece; an indent of -1 adds no whitespace, so equal
    // elements give equal keys.
    element.save(stream, -1);
    return text;
}

int TemplateStyles::store(const QString& sectionName, std::vector<QDomElement>& items,
                          QHash<QString, int>& keys, const QDomElement& element)
{
    const QString key = keyOf(element);
    const auto found = keys.constFind(key);
    if (found != keys.constEnd())
        return *found;
    QDomElement parent = section(sectionName);
    // The element itself is appended, not a copy. The vector and the document then share one node,
    // which is why a change has to clone a font or border before altering it.
    parent.appendChild(element);
    const int index = int(items.size());
    items.push_back(element);
    keys.insert(key, index);
    parent.setAttribute(QStringLiteral("count"), int(items.size()));
    return index;
}

QDomElement TemplateStyles::font(int index) const
{
    return index >= 0 && index < int(m_fonts.size()) ? m_fonts[index] : m_fonts.front();
}

int TemplateStyles::storeFont(const QDomElement& element)
{
    return store(QStringLiteral("fonts"), m_fonts, m_fontKeys, element);
}

QDomElement TemplateStyles::border(int index) const
{
    return index >= 0 && index < int(m_borders.size()) ? m_borders[index] : m_borders.front();
}

int TemplateStyles::storeBorder(const QDomElement& element)
{
    return store(QStringLiteral("borders"), m_borders, m_borderKeys, element);
}

QDomElement TemplateStyles::xf(int index) const
{
    return index >= 0 && index < int(m_xfs.size()) ? m_xfs[index] : m_xfs.front();
}

int TemplateStyles::numberFormatId(const QString& formatCode)
{
    for (const auto& builtin : builtinFormats)
        if (formatCode == QLatin1String(builtin.code))
            return builtin.id;
    QDomElement formats = section(QStringLiteral("numFmts"));
    // New ids start above 163: with no custom format the first is 164, and with 164 and 170
    // present the next is 171.
    int highest = 163;
    for (const auto& format : xml::children(formats, QStringLiteral("numFmt"))) {
        const int id = format.attribute(QStringLiteral("numFmtId")).toInt();
        if (format.attribute(QStringLiteral("formatCode")) == formatCode)
            return id;
        highest = std::max(highest, id);
    }
    QDomElement format = xml::createChild(formats, QStringLiteral("numFmt"));
    format.setAttribute(QStringLiteral("numFmtId"), highest + 1);
    format.setAttribute(QStringLiteral("formatCode"), formatCode);
    formats.setAttribute(QStringLiteral("count"),
                         int(xml::children(formats, QStringLiteral("numFmt")).size()));
    return highest + 1;
}

int TemplateStyles::derive(int xfIndex, const QString& changeKey, const Change& change)
{
    // The key joins the starting index and the change's name, such as "3|wrap:1". The callback is
    // therefore not run again for another cell with the same start, and changeKey must tell apart
    // all changes that differ in effect.
    const QString key = QString::number(xfIndex) + u'|' + changeKey;
    const auto found = m_derived.constFind(key);
    if (found != m_derived.constEnd())
        return *found;
    // The clone is deep, so the alignment and other children of the shared format stay as they
    // were.
    QDomElement copy = xf(xfIndex).cloneNode(true).toElement();
    change(copy, *this);
    const int result = store(QStringLiteral("cellXfs"), m_xfs, m_xfKeys, copy);
    m_derived.insert(key, result);
    return result;
}

double TemplateStyles::fontSize(int xfIndex) const
{
    const QDomElement fontElement = font(xf(xfIndex).attribute(QStringLiteral("fontId")).toInt());
    const QDomElement size = xml::firstChild(fontElement, QStringLiteral("sz"));
    const double points = size.attribute(QStringLiteral("val")).toDouble();
    // A missing or unreadable size reads as 0 and is replaced by 11 points.
    return points > 0 ? points : 11.0;
}

bool TemplateStyles::wraps(int xfIndex) const
{
    const QDomElement alignment = xml::firstChild(xf(xfIndex), QStringLiteral("alignment"));
    const QString wrap = alignment.attribute(QStringLiteral("wrapText"));
    return wrap == QLatin1String("1") || wrap == QLatin1String("true");
}

bool TemplateStyles::isTextFormat(int xfIndex) const
{
    // 49 is the id that builtinFormats gives to "@".
    return xf(xfIndex).attribute(QStringLiteral("numFmtId")).toInt() == 49;
}

} // namespace office
