#pragma once

#include <QString>

namespace os {

// Hands files to the desktop's programs: the text editor, or the program the
// desktop has for a document (a workbook opens in the spreadsheet program).
// Tests install their own opener and read what would have been opened.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;

    // Starts the desktop's text editor on the file, or on a new document when
    // path is empty. False when no editor could be started.
    virtual bool openInTextEditor(const QString& path) = 0;
    // Opens the file with the desktop's program for it. False when none starts.
    virtual bool openDocument(const QString& path) = 0;
};

// The opener in use: the one installed last, or else the desktop's.
DocumentOpener& documentOpener();

// Installs the opener for the whole process and returns the one it replaces
// (null for the default). The caller keeps it alive while installed.
DocumentOpener* installDocumentOpener(DocumentOpener* opener);

// Installs an opener for the life of the object, then puts the previous one back.
class ScopedDocumentOpener {
public:
    explicit ScopedDocumentOpener(DocumentOpener& opener);
    ~ScopedDocumentOpener();

    ScopedDocumentOpener(const ScopedDocumentOpener&) = delete;
    ScopedDocumentOpener& operator=(const ScopedDocumentOpener&) = delete;

private:
    DocumentOpener* m_previous;
};

} // namespace os
