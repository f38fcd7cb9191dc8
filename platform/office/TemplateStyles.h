#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QString>

#include <functional>
#include <vector>

// The cell formats of a template's style sheet (xl/styles.xml): a cell's format
// is changed by deriving a new format from its present one, stored once however
// many cells share it. Formats the template has stay where they are, so cells
// not touched keep their index.

namespace office {

class TemplateStyles {
public:
    // Works on the style sheet document, which must outlive this object.
    explicit TemplateStyles(QDomDocument& styles);

    // The format derived from format index xf by the change; the same change of the
    // same format gives the same index (changeKey names the change).
    using Change = std::function<void(QDomElement& xf, TemplateStyles& styles)>;
    int derive(int xf, const QString& changeKey, const Change& change);

    // Pieces a change works with. Each returns the index of the stored piece.
    QDomElement font(int index) const;
    int storeFont(const QDomElement& font);
    QDomElement border(int index) const;
    int storeBorder(const QDomElement& border);
    int numberFormatId(const QString& formatCode);

    // What the text of a cell needs to be measured.
    double fontSize(int xf) const;
    bool wraps(int xf) const;
    // Whether the format shows its cells as text ("@").
    bool isTextFormat(int xf) const;

    QDomDocument& document() { return m_document; }

private:
    static QString keyOf(const QDomElement& element);
    QDomElement section(const QString& name);
    int store(const QString& sectionName, std::vector<QDomElement>& items,
              QHash<QString, int>& keys, const QDomElement& element);
    QDomElement xf(int index) const;

    QDomDocument& m_document;
    std::vector<QDomElement> m_fonts, m_borders, m_xfs;
    QHash<QString, int> m_fontKeys, m_borderKeys, m_xfKeys;
    QHash<QString, int> m_derived;
};

} // namespace office
