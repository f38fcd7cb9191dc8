/*
 * Reads a whole zip package into memory, lets its parts be changed as bytes or as XML, and
 * composes a new package from them. A part starts as raw bytes and is parsed when xml() first asks
 * for it; from then on the document is its content, and bytes() and write() serialise that.
 * Callers edit the document in place, so a change needs no storing call, only a later save(). The
 * xml functions match elements by local name, because parsing runs without namespace processing
 * and tag names keep their prefixes.
 */
#include "platform/office/OoxmlPackage.h"

#include "platform/os/AtomicFile.h"

#include <QBuffer>
#include <QDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <algorithm>

namespace office {

std::unique_ptr<OoxmlPackage> OoxmlPackage::open(const QString& path, QString& error)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip)) {
        error = QStringLiteral("The file %1 cannot be read as a zip container.").arg(path);
        return nullptr;
    }
    std::unique_ptr<OoxmlPackage> package(new OoxmlPackage);
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("The part %1 of %2 cannot be read.").arg(name, path);
            return nullptr;
        }
        Part part;
        part.name = name;
        part.bytes = entry.readAll();
        entry.close();
        // Checked after close(), because a checksum mismatch only shows once the entry is closed.
        if (entry.getZipError() != UNZ_OK) {
            error = QStringLiteral("The part %1 of %2 is damaged.").arg(name, path);
            return nullptr;
        }
        package->m_parts.push_back(std::move(part));
    }
    // goToNextFile() returns false at the end and on failure alike, so the error code tells
    // whether the list is complete. The content types part is what sets a package apart from
    // another zip.
    if (zip.getZipError() != UNZ_OK || package->m_parts.empty() ||
        !package->contains(QStringLiteral("[Content_Types].xml"))) {
        error = QStringLiteral("The file %1 is not an Office Open XML package.").arg(path);
        return nullptr;
    }
    return package;
}

OoxmlPackage::Part* OoxmlPackage::find(const QString& partName)
{
    for (auto& part : m_parts)
        if (part.name == partName)
            return &part;
    return nullptr;
}

const OoxmlPackage::Part* OoxmlPackage::find(const QString& partName) const
{
    return const_cast<OoxmlPackage*>(this)->find(partName);
}

bool OoxmlPackage::contains(const QString& partName) const
{
    return find(partName) != nullptr;
}

QStringList OoxmlPackage::partNames() const
{
    QStringList names;
    for (const auto& part : m_parts)
        names << part.name;
    return names;
}

// The document belongs to the package; the pointer ends when the part is removed or given new
// content. Null means that the part is absent or not well formed; in the second case its bytes
// stay and are written unchanged.
QDomDocument* OoxmlPackage::xml(const QString& partName)
{
    Part* part = find(partName);
    if (!part)
        return nullptr;
    if (!part->document) {
        auto document = std::make_unique<QDomDocument>();
        if (!document->setContent(part->bytes, false))
            return nullptr;
        part->document = std::move(document);
    }
    return part->document.get();
}

void OoxmlPackage::setBytes(const QString& partName, const QByteArray& bytes)
{
    Part* part = find(partName);
    if (!part) {
        m_parts.push_back(Part{partName, {}, nullptr});
        part = &m_parts.back();
    }
    part->bytes = bytes;
    // A document left in place would win over the new bytes when the part is read or written.
    part->document.reset();
}

// setBytes() creates the part if needed and drops its old document. The deep copy is needed
// because copies of a QDomDocument share their nodes, so later edits by the caller would otherwise
// reach the package.
QDomDocument* OoxmlPackage::setXml(const QString& partName, const QDomDocument& document)
{
    setBytes(partName, {});
    Part* part = find(partName);
    part->document = std::make_unique<QDomDocument>(document.cloneNode(true).toDocument());
    return part->document.get();
}

QByteArray OoxmlPackage::bytes(const QString& partName) const
{
    const Part* part = find(partName);
    if (!part)
        return {};
    // With -1 no line breaks or indentation are added, which could otherwise turn into content
    // between elements.
    return part->document ? part->document->toByteArray(-1) : part->bytes;
}

// Takes away the part alone; its content type entry and the relationships that point to it stay as
// they are.
void OoxmlPackage::remove(const QString& partName)
{
    m_parts.erase(std::remove_if(m_parts.begin(), m_parts.end(),
                                 [&](const Part& part) { return part.name == partName; }),
                  m_parts.end());
}

// Returns the lowest free number from 1, filling gaps. The pattern must contain %1: without it
// each round would try the same name, and a taken one would never end the loop.
QString OoxmlPackage::unusedPartName(const QString& pattern) const
{
    for (int number = 1;; ++number) {
        const QString name = pattern.arg(number);
        if (!contains(name))
            return name;
    }
}

// An empty result means failure, and save() relies on that: even a zip without entries has an end
// record, so success is never empty.
QByteArray OoxmlPackage::write(QString& error) const
{
    QByteArray data;
    QBuffer buffer(&data);
    QuaZip zip(&buffer);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate)) {
        error = QStringLiteral("The package cannot be composed.");
        return {};
    }
    for (const auto& part : m_parts) {
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(part.name))) {
            error = QStringLiteral("The part %1 cannot be written.").arg(part.name);
            return {};
        }
        const QByteArray content = part.document ? part.document->toByteArray(-1) : part.bytes;
        if (entry.write(content) != content.size()) {
            error = QStringLiteral("The part %1 cannot be written.").arg(part.name);
            return {};
        }
        entry.close();
    }
    // Closing writes the zip's directory, so the error code is final only after it.
    zip.close();
    if (zip.getZipError() != ZIP_OK) {
        error = QStringLiteral("The package cannot be composed.");
        return {};
    }
    return data;
}

bool OoxmlPackage::save(const QString& path, QString& error) const
{
    const QByteArray data = write(error);
    if (data.isEmpty())
        return false;
    if (!os::writeFileAtomically(path, data)) {
        error = QStringLiteral("The file %1 cannot be written.").arg(path);
        return false;
    }
    return true;
}

// For "xl/workbook.xml" this is "xl/_rels/workbook.xml.rels"; an empty name gives "_rels/.rels",
// the relationships of the package itself.
QString OoxmlPackage::relationshipsPartOf(const QString& partName)
{
    const qsizetype slash = partName.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QString() : partName.left(slash + 1);
    return folder + QStringLiteral("_rels/") + partName.mid(slash + 1) + QStringLiteral(".rels");
}

// Relative targets start from the source part's folder: "../media/image1.png" in
// "xl/worksheets/sheet1.xml" is "xl/media/image1.png". A leading slash means the package root and
// is dropped, as part names here carry none.
QString OoxmlPackage::resolveTarget(const QString& sourcePart, const QString& target)
{
    if (target.startsWith(u'/'))
        return target.mid(1);
    const qsizetype slash = sourcePart.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QString() : sourcePart.left(slash);
    return QDir::cleanPath(folder.isEmpty() ? target : folder + u'/' + target);
}

// The reverse of resolveTarget(). The added slashes make both paths absolute, so the result does
// not depend on the process's current folder.
QString OoxmlPackage::relativeTarget(const QString& sourcePart, const QString& targetPart)
{
    const qsizetype slash = sourcePart.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : sourcePart.left(slash);
    return QDir(u'/' + folder).relativeFilePath(u'/' + targetPart);
}

// Overrides name parts with a leading slash, unlike the names used here. An existing entry stays
// even if its type differs.
void OoxmlPackage::addContentType(const QString& partName, const QString& contentType)
{
    QDomDocument* types = xml(QStringLiteral("[Content_Types].xml"));
    if (!types)
        return;
    QDomElement root = types->documentElement();
    for (const auto& existing : xml::children(root, QStringLiteral("Override")))
        if (existing.attribute(QStringLiteral("PartName")) == u'/' + partName)
            return;
    QDomElement entry = xml::createChild(root, QStringLiteral("Override"));
    entry.setAttribute(QStringLiteral("PartName"), u'/' + partName);
    entry.setAttribute(QStringLiteral("ContentType"), contentType);
}

// Extensions are compared without regard to case. The new entry goes to the front, ahead of any
// Override.
void OoxmlPackage::addDefaultContentType(const QString& extension, const QString& contentType)
{
    QDomDocument* types = xml(QStringLiteral("[Content_Types].xml"));
    if (!types)
        return;
    QDomElement root = types->documentElement();
    for (const auto& existing : xml::children(root, QStringLiteral("Default")))
        if (existing.attribute(QStringLiteral("Extension")).compare(extension, Qt::CaseInsensitive) == 0)
            return;
    QDomElement entry = types->createElement(xml::prefixOf(root) + QStringLiteral("Default"));
    entry.setAttribute(QStringLiteral("Extension"), extension);
    entry.setAttribute(QStringLiteral("ContentType"), contentType);
    root.insertBefore(entry, root.firstChild());
}

namespace xml {

QString localName(const QDomElement& element)
{
    const QString name = element.tagName();
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

QString prefixOf(const QDomElement& element)
{
    const QString name = element.tagName();
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? QString() : name.left(colon + 1);
}

QDomElement firstChild(const QDomElement& parent, const QString& name)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        if (localName(child) == name)
            return child;
    return {};
}

std::vector<QDomElement> children(const QDomElement& parent, const QString& name)
{
    std::vector<QDomElement> found;
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        if (localName(child) == name)
            found.push_back(child);
    return found;
}

namespace {
// Looks below matches too, so nested elements of the same name are all found, in document order
// and without the starting element.
void collect(const QDomElement& element, const QString& name, std::vector<QDomElement>& found)
{
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (localName(child) == name)
            found.push_back(child);
        collect(child, name, found);
    }
}
} // namespace

std::vector<QDomElement> descendants(const QDomElement& root, const QString& name)
{
    std::vector<QDomElement> found;
    collect(root, name, found);
    return found;
}

// XML 1.0 has no way to hold most control characters, so they are written in the _xHHHH_ form that
// Office uses: U+000B becomes "_x000B_". toUpper() is meant for the hex digits, and the replace
// puts the small x back.
QDomText textNode(QDomDocument& document, const QString& text)
{
    const auto allowed = [](char16_t c) { return c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r'; };
    if (std::all_of(text.begin(), text.end(), [&](QChar c) { return allowed(c.unicode()); }))
        return document.createTextNode(text);
    QString safe;
    safe.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (allowed(c.unicode()))
            safe += c;
        else
            safe += QStringLiteral("_x%1_").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper().replace(u'X', u'x');
    }
    return document.createTextNode(safe);
}

// Takes over the parent's prefix, so a child of "x:row" becomes "x:c" and stays in the same
// namespace.
QDomElement createChild(QDomElement& parent, const QString& name)
{
    QDomElement child = parent.ownerDocument().createElement(prefixOf(parent) + name);
    parent.appendChild(child);
    return child;
}

// Places the child before the first sibling that ranks later or is not listed, hence after those
// of equal rank. With the order a, b, c and a parent holding a and c, b goes before c. A child not
// listed itself is appended.
void insertInOrder(QDomElement& parent, const QDomElement& child, const QStringList& order)
{
    const qsizetype rank = order.indexOf(localName(child));
    if (rank >= 0) {
        for (QDomElement sibling = parent.firstChildElement(); !sibling.isNull();
             sibling = sibling.nextSiblingElement()) {
            const qsizetype siblingRank = order.indexOf(localName(sibling));
            if (siblingRank > rank || siblingRank < 0) {
                parent.insertBefore(child, sibling);
                return;
            }
        }
    }
    parent.appendChild(child);
}

// Returns the existing child untouched, wherever it stands; the order matters only for a newly
// created one.
QDomElement ensureChild(QDomElement& parent, const QString& name, const QStringList& order)
{
    QDomElement child = firstChild(parent, name);
    if (!child.isNull())
        return child;
    child = parent.ownerDocument().createElement(prefixOf(parent) + name);
    insertInOrder(parent, child, order);
    return child;
}

} // namespace xml
} // namespace office
