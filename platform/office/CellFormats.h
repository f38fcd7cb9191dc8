#pragma once

#include "platform/office/TemplateWorkbook.h"

#include <QColor>
#include <QDomElement>
#include <QString>

#include <array>
#include <vector>

// How a workbook's cells look, read from its style sheet and theme for laying
// sheets out on paper: each cell format resolved to its number format, font,
// fill, border lines and alignment.

namespace office {

// The colours of the workbook's theme, and the colour elements of the style
// sheet and the drawings resolved against it.
class ThemeColours {
public:
    // The theme part of the workbook; the standard office colours when it has none.
    explicit ThemeColours(const TemplateWorkbook& workbook);

    // A style-sheet colour (<color rgb=.../>, indexed=, theme= with tint=);
    // fallback for an element that gives none (an automatic colour).
    QColor cellColour(const QDomElement& colour, const QColor& fallback) const;
    // The first drawing colour (srgbClr, schemeClr, sysClr, prstClr with their
    // lumMod, lumOff, shade and tint) inside the element; invalid when none.
    QColor drawingColour(const QDomElement& parent) const;
    // A scheme colour by name: dk1, lt1, dk2, lt2, accent1..6, hlink, folHlink,
    // and the aliases tx1, bg1, tx2, bg2.
    QColor scheme(const QString& name) const;

private:
    // In the theme's order: dk1 lt1 dk2 lt2 accent1..6 hlink folHlink.
    std::array<QColor, 12> m_scheme;
};

struct CellBorder {
    BorderStyle style = BorderStyle::None;
    QColor colour = Qt::black;
};

// How a cell prints, as the workbook's style sheet gives its cell format.
struct CellStyle {
    QString numberFormat = QStringLiteral("General");
    QString fontName;
    double fontSize = 11;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor fontColour = Qt::black;
    QColor fill;           // invalid: no fill
    CellBorder left, right, top, bottom;
    HorizontalAlignment horizontal = HorizontalAlignment::General;
    VerticalAlignment vertical = VerticalAlignment::Bottom;
    bool wrap = false;
    bool shrinkToFit = false;

    bool hasBorder() const
    {
        return left.style != BorderStyle::None || right.style != BorderStyle::None ||
               top.style != BorderStyle::None || bottom.style != BorderStyle::None;
    }
};

class CellFormats {
public:
    CellFormats(const TemplateWorkbook& workbook, const ThemeColours& theme);

    // The format of the cell format index; the workbook's first for an index it lacks.
    const CellStyle& format(int index) const;
    // The format of cells that name none (the workbook's default font).
    const CellStyle& defaultFormat() const { return format(0); }

private:
    std::vector<CellStyle> m_formats;
};

// The format code of a built-in number format id as a Japanese spreadsheet shows
// it; empty for an id that is no built-in one.
QString builtInNumberFormat(int id);

} // namespace office
