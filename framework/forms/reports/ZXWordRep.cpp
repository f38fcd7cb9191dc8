/*
 * Runs a word report in two calls: TemplateOpen prepares the copy, opens it and has WriteData fill
 * it, then WordShow saves and shows it. Both share FDocument, and while that is null WordShow and
 * SetBookmarkText do nothing.
 */
#include "framework/forms/reports/ZXWordRep.h"

#include "framework/core/ZXRoutine.h"
#include "framework/forms/reports/ZXTemplateCopies.h"
#include "platform/os/DocumentOpener.h"


TWordRep::TWordRep() = default;
TWordRep::~TWordRep() = default;

void TWordRep::WriteData(TObject*) {}

void TWordRep::TemplateOpen(const QString& ATemplatePath, const QString& AWorkFolder, TObject* ATarget)
{
    // Dropped first, so that a run stopping early cannot leave the previous report for WordShow.
    FDocument.reset();
    const auto prepared = reports::prepareTemplateCopies(ATemplatePath, AWorkFolder, QStringLiteral(".docx"), Quiet);
    // No message here: prepareTemplateCopies has already told the user.
    if (!prepared.templateFound)
        return;
    const QString& workCopy = prepared.outputCopy;
    QString error;
    if (!workCopy.isEmpty())
        FDocument = office::TemplateDocument::open(workCopy, error);
    if (!FDocument) {
        ZXR().MError(QStringLiteral("Microsoft Office Word が起動できません。"));
        return;
    }
    // Set before WriteData, so that an override can already read WorkPath.
    FWorkPath = workCopy;
    WriteData(ATarget);
}

void TWordRep::WordShow()
{
    if (!FDocument)
        return;
    if (!FDocument->saveAs(FWorkPath)) {
        ZXR().MError(FDocument->errorText());
        return;
    }
    if (!os::documentOpener().openDocument(FWorkPath))
        ZXR().MInformation(QStringLiteral("この機能はこのシステムでは使用できません。"));
}

bool TWordRep::SetBookmarkText(const QString& AName, const QString& AText)
{
    return FDocument && FDocument->setBookmarkText(AName, AText);
}
