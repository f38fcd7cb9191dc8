#include "framework/forms/reports/ZXWordRep.h"

#include "framework/core/ZXRoutine.h"
#include "framework/forms/reports/ZXTemplateCopies.h"
#include "platform/os/DocumentOpener.h"

#include <QDir>
#include <QFileInfo>

TWordRep::TWordRep() = default;
TWordRep::~TWordRep() = default;

void TWordRep::WriteData(TObject*) {}

void TWordRep::TemplateOpen(const QString& ATemplatePath, const QString& AWorkFolder, TObject* ATarget)
{
    FDocument.reset();
    const QFileInfo templateFile(ATemplatePath);
    if (!templateFile.isFile()) {
        reports::reportMissingTemplate(ATemplatePath);
        return;
    }
    const QString workFolder = AWorkFolder.isEmpty() ? reports::reportOutputFolder() : AWorkFolder;
    const QString localFolder = reports::templateWorkingFolder(templateFile.absolutePath());
    const QString fileName = templateFile.completeBaseName() + QStringLiteral(".docx");
    const QString localCopy = QDir(localFolder).filePath(fileName);
    const QString workCopy = QDir(workFolder).filePath(fileName);
    const bool copied = !localFolder.isEmpty() && !workFolder.isEmpty() && QDir().mkpath(workFolder) &&
                        reports::renewTemplateCopy(ATemplatePath, localCopy, QStringLiteral(".docx"), Quiet) &&
                        reports::replaceWithCopy(localCopy, workCopy);
    QString error;
    if (copied)
        FDocument = office::TemplateDocument::open(workCopy, error);
    if (!FDocument) {
        ZXR().MError(QStringLiteral("Microsoft Office Word が起動できません。"));
        return;
    }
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
