#include "platform/office/CellFormats.h"

#include "platform/office/OoxmlPackage.h"

#include <QDomDocument>

#include <algorithm>
#include <cmath>

namespace office {

namespace {

constexpr const char* schemeNames[] = {"dk1", "lt1", "dk2", "lt2", "accent1", "accent2",
                                       "accent3", "accent4", "accent5", "accent6", "hlink", "folHlink"};
// The office theme's colours, used when a workbook carries no theme.
constexpr unsigned defaultScheme[] = {0x000000, 0xFFFFFF, 0x44546A, 0xE7E6E6, 0x4472C4, 0xED7D31,
                                      0xA5A5A5, 0xFFC000, 0x5B9BD5, 0x70AD47, 0x0563C1, 0x954F72};
// The spreadsheet's indexed colours 0 to 63; 64 and above are the window's text and background.
constexpr unsigned indexedPalette[] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x000000, 0xFFFFFF,
    0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000, 0x000080, 0x808000,
    0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080,
    0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, 0x3366FF, 0x33CCCC,
    0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966, 0x003300, 0x333300,
    0x993300, 0x993366, 0x333399, 0x333333};

QColor rgbColour(const QString& hex)
{
    // "FFRRGGBB" or "RRGGBB"; the alpha byte of a style sheet is not transparency.
    const QString rgb = hex.size() >= 8 ? hex.right(6) : hex;
    bool ok = false;
    const unsigned value = rgb.toUInt(&ok, 16);
    return ok && rgb.size() == 6 ? QColor::fromRgb(QRgb(value)) : QColor();
}

// Luminance changed as the formats do: in HSL, towards black for a negative tint,
// towards white for a positive one.
QColor tinted(const QColor& colour, double tint)
{
    if (tint == 0 || !colour.isValid())
        return colour;
    float h, s, l, a;
    colour.getHslF(&h, &s, &l, &a);
    l = tint < 0 ? float(l * (1.0 + tint)) : float(l * (1.0 - tint) + tint);
    return QColor::fromHslF(h, s, std::clamp(l, 0.0f, 1.0f), a);
}

BorderStyle borderStyleOf(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String("none"))
        return BorderStyle::None;
    if (name == QLatin1String("hair"))
        return BorderStyle::Hair;
    if (name == QLatin1String("medium") || name == QLatin1String("mediumDashed") ||
        name == QLatin1String("mediumDashDot") || name == QLatin1String("mediumDashDotDot") ||
        name == QLatin1String("slantDashDot"))
        return name == QLatin1String("medium") ? BorderStyle::Medium : BorderStyle::Dashed;
    if (name == QLatin1String("thick"))
        return BorderStyle::Thick;
    if (name == QLatin1String("double"))
        return BorderStyle::Double;
    if (name == QLatin1String("dotted"))
        return BorderStyle::Dotted;
    if (name.contains(QLatin1String("ash")))
        return BorderStyle::Dashed;
    return BorderStyle::Thin;
}

} // namespace

ThemeColours::ThemeColours(const TemplateWorkbook& workbook)
{
    for (std::size_t i = 0; i < m_scheme.size(); ++i)
        m_scheme[i] = QColor::fromRgb(QRgb(defaultScheme[i]));
    // The theme as the workbook's relationships name it.
    const QString workbookPart = QStringLiteral("xl/workbook.xml");
    QDomDocument rels;
    if (!rels.setContent(workbook.partBytes(OoxmlPackage::relationshipsPartOf(workbookPart))))
        return;
    QString themePart;
    for (const auto& rel : xml::children(rels.documentElement(), QStringLiteral("Relationship")))
        if (rel.attribute(QStringLiteral("Type")).endsWith(QLatin1String("/theme")))
            themePart = OoxmlPackage::resolveTarget(workbookPart, rel.attribute(QStringLiteral("Target")));
    QDomDocument theme;
    if (themePart.isEmpty() || !theme.setContent(workbook.partBytes(themePart)))
        return;
    const auto schemes = xml::descendants(theme.documentElement(), QStringLiteral("clrScheme"));
    if (schemes.empty())
        return;
    for (std::size_t i = 0; i < m_scheme.size(); ++i) {
        const QColor colour = drawingColour(xml::firstChild(schemes.front(), QLatin1String(schemeNames[i])));
        if (colour.isValid())
            m_scheme[i] = colour;
    }
}

QColor ThemeColours::scheme(const QString& name) const
{
    QString key = name;
    if (key == QLatin1String("tx1"))
        key = QStringLiteral("dk1");
    else if (key == QLatin1String("bg1"))
        key = QStringLiteral("lt1");
    else if (key == QLatin1String("tx2"))
        key = QStringLiteral("dk2");
    else if (key == QLatin1String("bg2"))
        key = QStringLiteral("lt2");
    for (std::size_t i = 0; i < m_scheme.size(); ++i)
        if (key == QLatin1String(schemeNames[i]))
            return m_scheme[i];
    return {};
}

QColor ThemeColours::cellColour(const QDomElement& colour, const QColor& fallback) const
{
    if (colour.isNull())
        return fallback;
    QColor result;
    if (colour.hasAttribute(QStringLiteral("rgb"))) {
        result = rgbColour(colour.attribute(QStringLiteral("rgb")));
    } else if (colour.hasAttribute(QStringLiteral("theme"))) {
        // The style sheet numbers the theme's first four colours light before dark.
        static constexpr int order[] = {1, 0, 3, 2};
        int index = colour.attribute(QStringLiteral("theme")).toInt();
        if (index >= 0 && index < 4)
            index = order[index];
        if (index >= 0 && index < int(m_scheme.size()))
            result = m_scheme[std::size_t(index)];
    } else if (colour.hasAttribute(QStringLiteral("indexed"))) {
        const int index = colour.attribute(QStringLiteral("indexed")).toInt();
        if (index >= 0 && index < int(std::size(indexedPalette)))
            result = QColor::fromRgb(QRgb(indexedPalette[index]));
        else
            return fallback;  // the window's own colours
    } else {
        return fallback;  // auto
    }
    if (!result.isValid())
        return fallback;
    return tinted(result, colour.attribute(QStringLiteral("tint")).toDouble());
}

QColor ThemeColours::drawingColour(const QDomElement& parent) const
{
    if (parent.isNull())
        return {};
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString kind = xml::localName(e);
        QColor colour;
        if (kind == QLatin1String("srgbClr"))
            colour = rgbColour(e.attribute(QStringLiteral("val")));
        else if (kind == QLatin1String("schemeClr"))
            colour = scheme(e.attribute(QStringLiteral("val")));
        else if (kind == QLatin1String("sysClr"))
            colour = rgbColour(e.attribute(QStringLiteral("lastClr"), QStringLiteral("000000")));
        else if (kind == QLatin1String("prstClr"))
            colour = QColor(e.attribute(QStringLiteral("val")));
        else
            continue;
        if (!colour.isValid())
            return {};
        // Modifiers in percent times 1000.
        for (QDomElement m = e.firstChildElement(); !m.isNull(); m = m.nextSiblingElement()) {
            const QString name = xml::localName(m);
            const double value = m.attribute(QStringLiteral("val")).toDouble() / 100000.0;
            float h, s, l, a;
            colour.getHslF(&h, &s, &l, &a);
            if (name == QLatin1String("lumMod"))
                l = float(l * value);
            else if (name == QLatin1String("lumOff"))
                l = float(l + value);
            else if (name == QLatin1String("shade"))
                colour = QColor::fromRgbF(float(colour.redF() * value), float(colour.greenF() * value),
                                          float(colour.blueF() * value));
            else if (name == QLatin1String("tint"))
                colour = QColor::fromRgbF(float(1 - (1 - colour.redF()) * value),
                                          float(1 - (1 - colour.greenF()) * value),
                                          float(1 - (1 - colour.blueF()) * value));
            if (name == QLatin1String("lumMod") || name == QLatin1String("lumOff"))
                colour = QColor::fromHslF(h, s, std::clamp(l, 0.0f, 1.0f), a);
        }
        return colour;
    }
    return {};
}

QString builtInNumberFormat(int id)
{
    static const QHash<int, QString> formats{
        {0, QStringLiteral("General")}, {1, QStringLiteral("0")}, {2, QStringLiteral("0.00")},
        {3, QStringLiteral("#,##0")}, {4, QStringLiteral("#,##0.00")},
        {5, QStringLiteral("\"¥\"#,##0;\"¥\"\\-#,##0")}, {6, QStringLiteral("\"¥\"#,##0;[Red]\"¥\"\\-#,##0")},
        {7, QStringLiteral("\"¥\"#,##0.00;\"¥\"\\-#,##0.00")}, {8, QStringLiteral("\"¥\"#,##0.00;[Red]\"¥\"\\-#,##0.00")},
        {9, QStringLiteral("0%")}, {10, QStringLiteral("0.00%")}, {11, QStringLiteral("0.00E+00")},
        {12, QStringLiteral("# ?/?")}, {13, QStringLiteral("# ?\?/?\?")}, {14, QStringLiteral("yyyy/m/d")},
        {15, QStringLiteral("d-mmm-yy")}, {16, QStringLiteral("d-mmm")}, {17, QStringLiteral("mmm-yy")},
        {18, QStringLiteral("h:mm AM/PM")}, {19, QStringLiteral("h:mm:ss AM/PM")}, {20, QStringLiteral("h:mm")},
        {21, QStringLiteral("h:mm:ss")}, {22, QStringLiteral("yyyy/m/d h:mm")},
        {27, QStringLiteral("[$-411]ge.m.d")}, {28, QStringLiteral("[$-411]ggge\"年\"m\"月\"d\"日\"")},
        {29, QStringLiteral("[$-411]ggge\"年\"m\"月\"d\"日\"")}, {30, QStringLiteral("m/d/yy")},
        {31, QStringLiteral("yyyy\"年\"m\"月\"d\"日\"")}, {32, QStringLiteral("h\"時\"mm\"分\"")},
        {33, QStringLiteral("h\"時\"mm\"分\"ss\"秒\"")}, {34, QStringLiteral("yyyy\"年\"m\"月\"")},
        {35, QStringLiteral("m\"月\"d\"日\"")}, {36, QStringLiteral("[$-411]ge.m.d")},
        {37, QStringLiteral("#,##0 ;(#,##0)")}, {38, QStringLiteral("#,##0 ;[Red](#,##0)")},
        {39, QStringLiteral("#,##0.00;(#,##0.00)")}, {40, QStringLiteral("#,##0.00;[Red](#,##0.00)")},
        {45, QStringLiteral("mm:ss")}, {46, QStringLiteral("[h]:mm:ss")}, {47, QStringLiteral("mm:ss.0")},
        {48, QStringLiteral("##0.0E+0")}, {49, QStringLiteral("@")},
        {50, QStringLiteral("[$-411]ge.m.d")}, {51, QStringLiteral("[$-411]ggge\"年\"m\"月\"d\"日\"")},
        {52, QStringLiteral("yyyy\"年\"m\"月\"")}, {53, QStringLiteral("m\"月\"d\"日\"")},
        {54, QStringLiteral("[$-411]ggge\"年\"m\"月\"d\"日\"")}, {55, QStringLiteral("yyyy\"年\"m\"月\"")},
        {56, QStringLiteral("m\"月\"d\"日\"")}, {57, QStringLiteral("[$-411]ge.m.d")},
        {58, QStringLiteral("[$-411]ggge\"年\"m\"月\"d\"日\"")}};
    return formats.value(id);
}

CellFormats::CellFormats(const TemplateWorkbook& workbook, const ThemeColours& theme)
{
    const QDomElement root = workbook.stylesXml().documentElement();
    QHash<int, QString> numberFormats;
    for (const auto& f : xml::children(xml::firstChild(root, QStringLiteral("numFmts")), QStringLiteral("numFmt")))
        numberFormats.insert(f.attribute(QStringLiteral("numFmtId")).toInt(), f.attribute(QStringLiteral("formatCode")));
    const auto fonts = xml::children(xml::firstChild(root, QStringLiteral("fonts")), QStringLiteral("font"));
    const auto fills = xml::children(xml::firstChild(root, QStringLiteral("fills")), QStringLiteral("fill"));
    const auto borders = xml::children(xml::firstChild(root, QStringLiteral("borders")), QStringLiteral("border"));
    const auto item = [](const std::vector<QDomElement>& items, const QDomElement& xf, const char* attribute) {
        const int index = xf.attribute(QLatin1String(attribute)).toInt();
        return index >= 0 && index < int(items.size()) ? items[std::size_t(index)] : QDomElement();
    };
    const auto value = [](const QDomElement& parent, const char* child) {
        return xml::firstChild(parent, QLatin1String(child)).attribute(QStringLiteral("val"));
    };
    const auto flag = [](const QDomElement& parent, const char* child) {
        const QDomElement e = xml::firstChild(parent, QLatin1String(child));
        if (e.isNull())
            return false;
        const QString v = e.attribute(QStringLiteral("val"), QStringLiteral("1"));
        return v != QLatin1String("0") && v != QLatin1String("false") && v != QLatin1String("none");
    };
    const auto boolAttribute = [](const QDomElement& e, const char* name) {
        const QString v = e.attribute(QLatin1String(name));
        return v == QLatin1String("1") || v == QLatin1String("true");
    };

    for (const auto& xf : xml::children(xml::firstChild(root, QStringLiteral("cellXfs")), QStringLiteral("xf"))) {
        CellStyle format;
        const int numberFormatId = xf.attribute(QStringLiteral("numFmtId")).toInt();
        format.numberFormat = numberFormats.value(numberFormatId, builtInNumberFormat(numberFormatId));
        if (format.numberFormat.isEmpty())
            format.numberFormat = QStringLiteral("General");

        const QDomElement font = item(fonts, xf, "fontId");
        format.fontName = value(font, "name");
        const double size = value(font, "sz").toDouble();
        format.fontSize = size > 0 ? size : 11;
        format.bold = flag(font, "b");
        format.italic = flag(font, "i");
        format.underline = flag(font, "u");
        format.strikeOut = flag(font, "strike");
        format.fontColour = theme.cellColour(xml::firstChild(font, QStringLiteral("color")), Qt::black);

        const QDomElement pattern = xml::firstChild(item(fills, xf, "fillId"), QStringLiteral("patternFill"));
        const QString patternType = pattern.attribute(QStringLiteral("patternType"));
        if (!pattern.isNull() && !patternType.isEmpty() && patternType != QLatin1String("none")) {
            // A patterned fill is shown as its foreground colour; gray125, the
            // format's placeholder, is a light grey.
            format.fill = theme.cellColour(xml::firstChild(pattern, QStringLiteral("fgColor")),
                                           patternType == QLatin1String("solid") ? QColor(Qt::black)
                                                                                 : QColor(0xE0, 0xE0, 0xE0));
            if (patternType == QLatin1String("gray125") && xml::firstChild(pattern, QStringLiteral("fgColor")).isNull())
                format.fill = QColor();
        }

        const QDomElement border = item(borders, xf, "borderId");
        const auto line = [&](const char* side) {
            const QDomElement e = xml::firstChild(border, QLatin1String(side));
            CellBorder result;
            result.style = borderStyleOf(e.attribute(QStringLiteral("style")));
            result.colour = theme.cellColour(xml::firstChild(e, QStringLiteral("color")), Qt::black);
            return result;
        };
        format.left = line("left");
        format.right = line("right");
        format.top = line("top");
        format.bottom = line("bottom");

        const QDomElement alignment = xml::firstChild(xf, QStringLiteral("alignment"));
        const QString horizontal = alignment.attribute(QStringLiteral("horizontal"));
        if (horizontal == QLatin1String("left") || horizontal == QLatin1String("fill") ||
            horizontal == QLatin1String("justify"))
            format.horizontal = HorizontalAlignment::Left;
        else if (horizontal == QLatin1String("center") || horizontal == QLatin1String("centerContinuous") ||
                 horizontal == QLatin1String("distributed"))
            format.horizontal = HorizontalAlignment::Center;
        else if (horizontal == QLatin1String("right"))
            format.horizontal = HorizontalAlignment::Right;
        const QString vertical = alignment.attribute(QStringLiteral("vertical"));
        if (vertical == QLatin1String("top"))
            format.vertical = VerticalAlignment::Top;
        else if (vertical == QLatin1String("center") || vertical == QLatin1String("distributed") ||
                 vertical == QLatin1String("justify"))
            format.vertical = VerticalAlignment::Center;
        format.wrap = boolAttribute(alignment, "wrapText");
        format.shrinkToFit = boolAttribute(alignment, "shrinkToFit");
        m_formats.push_back(format);
    }
    if (m_formats.empty())
        m_formats.emplace_back();
}

const CellStyle& CellFormats::format(int index) const
{
    return index >= 0 && index < int(m_formats.size()) ? m_formats[std::size_t(index)] : m_formats.front();
}

} // namespace office
