#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// One of our own .docx templates opened for filling: the text inside a bookmark
// replaced, the bookmark kept, then saved under a path. Everything else is
// written back as it was read.

namespace office {

class OoxmlPackage;

class TemplateDocument {
public:
    // Null, with error set, when the file cannot be read as a document.
    static std::unique_ptr<TemplateDocument> open(const QString& path, QString& error);
    ~TemplateDocument();

    TemplateDocument(const TemplateDocument&) = delete;
    TemplateDocument& operator=(const TemplateDocument&) = delete;

    QStringList bookmarkNames() const;
    // The bookmark's text as the document holds it now.
    QString bookmarkText(const QString& name) const;
    // Replaces what lies between the bookmark's start and end with the text (a
    // line break becomes a break in the same paragraph), in the look of the first
    // run replaced. False for an unknown bookmark.
    bool setBookmarkText(const QString& name, const QString& text);

    // Saves under the path, replacing a file there in one step. False with errorText.
    bool saveAs(const QString& path);
    QString errorText() const;

private:
    TemplateDocument();
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace office
