#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

// The zip container of an Office Open XML file (.xlsx, .docx) held in memory:
// every part as the bytes it was read with, until a caller asks for its XML to
// change it. Parts nobody asked for are written back exactly as they were read.

namespace office {

class OoxmlPackage {
public:
    // Reads every part of the file. Null, with error set, when the file cannot be
    // read as a zip container.
    static std::unique_ptr<OoxmlPackage> open(const QString& path, QString& error);

    bool contains(const QString& partName) const;
    QStringList partNames() const;

    // The part's XML for editing; the part is written from this document from
    // now on. Null when there is no such part or it is not well-formed XML.
    QDomDocument* xml(const QString& partName);
    // Adds or replaces a part with raw bytes, or with an XML document.
    void setBytes(const QString& partName, const QByteArray& bytes);
    QDomDocument* setXml(const QString& partName, const QDomDocument& document);
    // The part's bytes as they would be written now.
    QByteArray bytes(const QString& partName) const;
    void remove(const QString& partName);

    // A part name of the pattern ("xl/worksheets/sheet%1.xml") not yet in use.
    QString unusedPartName(const QString& pattern) const;

    // The whole container; empty with error set when it cannot be made.
    QByteArray write(QString& error) const;
    // Writes the container to path in one step: a failure leaves an existing
    // file unchanged. False with error set.
    bool save(const QString& path, QString& error) const;

    // Relationships of a part ("xl/workbook.xml" has "xl/_rels/workbook.xml.rels").
    static QString relationshipsPartOf(const QString& partName);
    // A relationship's target resolved against the folder of its source part.
    static QString resolveTarget(const QString& sourcePart, const QString& target);
    // The target of the source part relative to its folder ("../drawings/drawing1.xml").
    static QString relativeTarget(const QString& sourcePart, const QString& targetPart);

    // Adds an Override entry for the part to [Content_Types].xml.
    void addContentType(const QString& partName, const QString& contentType);
    // Adds a Default entry for the file extension ("png") when there is none.
    void addDefaultContentType(const QString& extension, const QString& contentType);

private:
    OoxmlPackage() = default;
    struct Part {
        QString name;
        QByteArray bytes;
        std::unique_ptr<QDomDocument> document;
    };
    Part* find(const QString& partName);
    const Part* find(const QString& partName) const;
    std::vector<Part> m_parts;
};

// XML helpers shared by the workbook and the document: element names compared
// without their prefix, children found and created with the parent's prefix.
namespace xml {
QString localName(const QDomElement& element);
QString prefixOf(const QDomElement& element);
QDomElement firstChild(const QDomElement& parent, const QString& localName);
std::vector<QDomElement> children(const QDomElement& parent, const QString& localName);
// All descendants with the local name, in document order.
std::vector<QDomElement> descendants(const QDomElement& root, const QString& localName);
QDomElement createChild(QDomElement& parent, const QString& localName);
// Inserts the child where the schema's order of child names puts it; names not in
// the order go last.
void insertInOrder(QDomElement& parent, const QDomElement& child, const QStringList& order);
// The first child with that name, created in schema order when missing.
QDomElement ensureChild(QDomElement& parent, const QString& localName, const QStringList& order);
// A text node of the text. A character XML cannot hold (a control character other than
// tab, line feed and carriage return) is written as the workbook formats' escape _xHHHH_,
// which the spreadsheet and word processor read as that character: a raw one would make
// the whole part unreadable.
QDomText textNode(QDomDocument& document, const QString& text);
} // namespace xml

} // namespace office
