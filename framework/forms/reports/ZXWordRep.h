#pragma once

#include "platform/office/TemplateDocument.h"

#include <QString>

#include <memory>

class TObject;

// The base of reports written into a word-processor template: the template's
// working copy is kept and renewed as for the spreadsheet reports, copied into
// the work folder, opened, and handed to WriteData, which each report overrides
// to fill it (through the document's bookmarks). WordShow then shows it.
// After a TemplateOpen that stopped early (no template, or a template that is
// no document) there is no document and WordShow does nothing.
class TWordRep {
public:
    TWordRep();
    virtual ~TWordRep();

    TWordRep(const TWordRep&) = delete;
    TWordRep& operator=(const TWordRep&) = delete;

    // AWorkFolder empty selects the user's output folder. Every run opens the
    // document anew.
    void TemplateOpen(const QString& ATemplatePath, const QString& AWorkFolder, TObject* ATarget);

    // Fills the document; called only by TemplateOpen. The base writes nothing.
    virtual void WriteData(TObject* ATarget);

    // Saves the filled document as the work copy and opens it with the desktop's
    // word processor; "この機能はこのシステムでは使用できません。" when there is none.
    void WordShow();

    // What fill routines use: the text at a bookmark replaced. False for an
    // unknown bookmark or when no document is open.
    bool SetBookmarkText(const QString& AName, const QString& AText);

    // The open document; null when none.
    office::TemplateDocument* Document() const { return FDocument.get(); }
    const QString& WorkPath() const { return FWorkPath; }

    // No version-up message. Off by default.
    bool Quiet = false;

private:
    std::unique_ptr<office::TemplateDocument> FDocument;
    QString FWorkPath;
};
