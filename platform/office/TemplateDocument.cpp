/*
 * Fills bookmarks in a word-processor file by editing its main part's DOM tree in memory. Opening
 * finds that part through the package's root relationships and keeps a pointer to its tree.
 * Reading and replacing text share one walk, which lists the runs between a bookmark's start and
 * end elements. Edits stay in the tree until the package is saved.
 */
#include "platform/office/TemplateDocument.h"

#include "platform/office/OoxmlPackage.h"

namespace office {

namespace {
// The attribute whatever prefix the document gives the word-processing namespace.
QString attribute(const QDomElement& element, const QString& localName)
{
    // The prefix is joined on directly, so it must already carry its colon: "w:" and "name" give
    // "w:name".
    return element.attribute(xml::prefixOf(element) + localName);
}
} // namespace

struct TemplateDocument::Private {
    std::unique_ptr<OoxmlPackage> package;
    // Obtained from the package and not deleted here. A document returned by open has it set, so
    // the other methods use it without a check.
    QDomDocument* body = nullptr;
    // Holds the result of the last save; open reports through its own parameter instead.
    QString error;

    // With duplicate names the first match wins; an unknown name gives a null element.
    QDomElement bookmarkStart(const QString& name) const
    {
        for (const auto& start : xml::descendants(body->documentElement(), QStringLiteral("bookmarkStart")))
            if (attribute(start, QStringLiteral("name")) == name)
                return start;
        return {};
    }
    // Start and end are paired by id, because the name stands on the start element alone.
    QDomElement bookmarkEnd(const QDomElement& start) const
    {
        const QString id = attribute(start, QStringLiteral("id"));
        for (const auto& end : xml::descendants(body->documentElement(), QStringLiteral("bookmarkEnd")))
            if (attribute(end, QStringLiteral("id")) == id)
                return end;
        return {};
    }
    // The runs between the bookmark's start and end, in document order.
    std::vector<QDomElement> runsBetween(const QDomElement& start, const QDomElement& end) const;
};

namespace {
// The next node in document order, not entering node's own children when skipChildren.
QDomNode following(QDomNode node, bool skipChildren)
{
    if (!skipChildren && node.hasChildNodes())
        return node.firstChild();
    // Climbs until some ancestor has a next sibling: from the last run of one paragraph it reaches
    // the next paragraph. A null node means the tree is finished.
    while (!node.isNull()) {
        if (!node.nextSibling().isNull())
            return node.nextSibling();
        node = node.parentNode();
    }
    return {};
}
} // namespace

std::vector<QDomElement> TemplateDocument::Private::runsBetween(const QDomElement& start,
                                                                const QDomElement& end) const
{
    std::vector<QDomElement> runs;
    // Elements other than runs are entered, so runs inside a wrapper such as a hyperlink are
    // found. A run is not entered, so one nested in it is not listed separately and goes when the
    // outer run is removed.
    for (QDomNode node = following(start, true); !node.isNull() && node != end;) {
        const QDomElement element = node.toElement();
        if (!element.isNull() && xml::localName(element) == QLatin1String("r")) {
            runs.push_back(element);
            node = following(node, true);
        } else {
            node = following(node, false);
        }
    }
    return runs;
}

TemplateDocument::TemplateDocument() : d(std::make_unique<Private>()) {}
// Defined here, where Private and OoxmlPackage are complete types, as unique_ptr needs to delete
// them.
TemplateDocument::~TemplateDocument() = default;

std::unique_ptr<TemplateDocument> TemplateDocument::open(const QString& path, QString& error)
{
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<TemplateDocument> document(new TemplateDocument);
    document->d->package = OoxmlPackage::open(path, error);
    if (!document->d->package)
        return nullptr;
    // The main part's path is read from the relationships, not assumed. Comparing only the end of
    // the type accepts different namespace addresses before it.
    QString mainPart;
    if (const QDomDocument* rels = document->d->package->xml(QStringLiteral("_rels/.rels")))
        for (const auto& rel : xml::children(rels->documentElement(), QStringLiteral("Relationship")))
            if (rel.attribute(QStringLiteral("Type")).endsWith(QLatin1String("/officeDocument")))
                mainPart = OoxmlPackage::resolveTarget(QString(), rel.attribute(QStringLiteral("Target")));
    document->d->body = mainPart.isEmpty() ? nullptr : document->d->package->xml(mainPart);
    // The root element tells a text document from other Office packages, such as a workbook, that
    // also have a main part.
    if (!document->d->body || xml::localName(document->d->body->documentElement()) != QLatin1String("document")) {
        error = QStringLiteral("%1 is not a word-processor document.").arg(path);
        return nullptr;
    }
    return document;
}

QStringList TemplateDocument::bookmarkNames() const
{
    QStringList names;
    for (const auto& start : xml::descendants(d->body->documentElement(), QStringLiteral("bookmarkStart")))
        names << attribute(start, QStringLiteral("name"));
    return names;
}

QString TemplateDocument::bookmarkText(const QString& name) const
{
    const QDomElement start = d->bookmarkStart(name);
    if (start.isNull())
        return {};
    QString text;
    for (const auto& run : d->runsBetween(start, d->bookmarkEnd(start))) {
        for (QDomElement child = run.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            const QString kind = xml::localName(child);
            if (kind == QLatin1String("t"))
                text += child.text();
            else if (kind == QLatin1String("br") || kind == QLatin1String("cr"))
                text += u'\n';
            else if (kind == QLatin1String("tab"))
                text += u'\t';
        }
    }
    return text;
}

bool TemplateDocument::setBookmarkText(const QString& name, const QString& text)
{
    QDomElement start = d->bookmarkStart(name);
    if (start.isNull())
        return false;
    const QDomElement end = d->bookmarkEnd(start);
    // Collected before the new run is inserted; otherwise the removal at the end would take the
    // new run too.
    const auto runs = d->runsBetween(start, end);
    QDomDocument& doc = *d->body;
    const QString w = xml::prefixOf(start);
    QDomElement run = doc.createElement(w + QStringLiteral("r"));
    if (!runs.empty()) {
        // The properties are copied first, since rPr has to precede a run's content.
        const QDomElement look = xml::firstChild(runs.front(), QStringLiteral("rPr"));
        if (!look.isNull())
            run.appendChild(look.cloneNode(true));
    }
    // "a\r\nb" becomes "a" and "b", written as text, break, text. Empty text still gives one empty
    // line, so a run remains to carry the look to the next fill.
    const QStringList lines = QString(text).remove(u'\r').split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            run.appendChild(doc.createElement(w + QStringLiteral("br")));
        QDomElement t = doc.createElement(w + QStringLiteral("t"));
        // Without this, a word processor may drop spaces at the ends of a line.
        t.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        t.appendChild(xml::textNode(doc, lines[i]));
        run.appendChild(t);
    }
    // The new run takes the first old run's place (or follows the start), inside
    // the bookmark; the old runs go.
    if (!runs.empty())
        runs.front().parentNode().insertBefore(run, runs.front());
    else if (xml::localName(start.parentNode().toElement()) == QLatin1String("p"))
        start.parentNode().insertAfter(run, start);
    else {
        // A bookmark between paragraphs: the text goes into the paragraph that follows.
        QDomElement paragraph = start.nextSiblingElement();
        while (!paragraph.isNull() && xml::localName(paragraph) != QLatin1String("p"))
            paragraph = paragraph.nextSiblingElement();
        // Nothing has been attached to the tree yet, so this failure leaves the document
        // unchanged.
        if (paragraph.isNull())
            return false;
        // A paragraph's pPr must stay its first child, so the run goes after it.
        const QDomElement properties = xml::firstChild(paragraph, QStringLiteral("pPr"));
        if (properties.isNull())
            paragraph.insertBefore(run, paragraph.firstChild());
        else
            paragraph.insertAfter(run, properties);
    }
    // Done last, because the first old run marks where the new one goes. Each is removed from its
    // own parent, as the runs may lie in several paragraphs; the paragraphs themselves stay.
    for (auto old : runs)
        old.parentNode().removeChild(old);
    return true;
}

bool TemplateDocument::saveAs(const QString& path)
{
    // Keeps an earlier failure from showing after a later save succeeds.
    d->error.clear();
    return d->package->save(path, d->error);
}

QString TemplateDocument::errorText() const
{
    return d->error;
}

} // namespace office
