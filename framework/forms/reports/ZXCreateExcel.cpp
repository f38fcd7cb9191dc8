#include "framework/forms/reports/ZXCreateExcel.h"

#include "framework/core/ZXRoutine.h"
#include "framework/forms/reports/ZXTemplateCopies.h"
#include "platform/office/SheetComposer.h"
#include "platform/os/InstallationHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>


#include <unistd.h>

ZX_REGISTER_CLASS(TZXCreateExcel, TZXBasic)

TZXCreateExcel::TZXCreateExcel(TObject* AOwner) : TZXBasic(AOwner)
{
    FMainDir = MemberInsert(std::make_unique<TZXText>());
    FInputType = MemberInsert(std::make_unique<TZXText>());
    FTemplateFileName = MemberInsert(std::make_unique<TZXText>());
    FOutputFileName = MemberInsert(std::make_unique<TZXText>());
    FCSVFileName = MemberInsert(std::make_unique<TZXText>());
}

QString TZXCreateExcel::GetInputDir() const
{
    if (FMainDir->IsNull())
        return os::privateInstallationFolder(QStringLiteral("TEMP"));
    const TZXRoutine& routine = ZXR();
    const QString base = routine.FAdjustDirectoryPath(FMainDir->Text());
    const QString folder = QDir::cleanPath(base + QStringLiteral("TEMP/") + routine.OSGetLoginUserName());
    if (!QDir().mkpath(folder))
        return {};
    // The temporary folder may be shared by every user of the machine: the work
    // folder must be a real folder of the user's own, closed to the others.
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid())
        return {};
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

void TZXCreateExcel::CopyTemplate(const QString& ATemplatePath)
{
    const QString folder = GetInputDir();
    if (folder.isEmpty() || !QFileInfo(ATemplatePath).isFile())
        return;
    reports::renewTemplateCopy(ATemplatePath, QDir(folder).filePath(QFileInfo(ATemplatePath).fileName()),
                               QStringLiteral(".xlsx"), false);
}

bool TZXCreateExcel::Execute()
{
    if (FRunning) {
        FLastError = QStringLiteral("A composition is running.");
        return false;
    }
    FLastError.clear();
    const QString folder = GetInputDir();
    if (folder.isEmpty()) {
        FLastError = QStringLiteral("The work folder cannot be made.");
        return false;
    }
    // The outside program's command contract: kind, input folder, data file,
    // template, output folder, output file.
    office::ComposerRun run{FInputType->Text(), folder, FCSVFileName->Text(), FTemplateFileName->Text(),
                            folder, FOutputFileName->Text()};
    // Composed on the screen's own thread, which handles its events between the rows: the
    // workbook library, loaded apart from the program's own libraries, may not run on another.
    FRunning = true;
    QString error;
    const bool written = office::composeWorkbook(run, error, [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); });
    FRunning = false;
    FLastError = error;
    return written;
}
