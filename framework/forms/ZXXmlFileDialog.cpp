#include "framework/forms/ZXXmlFileDialog.h"

#include "framework/core/ZXRoutine.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("XMLDir");

} // namespace

QString fXmlFileFolder(const TZXXmlFileKind& AKind)
{
    const QString desktop = ZXR().OSGetDesktopDir();
    const QString folder = ZXR().ZXIniRead(kSection, AKind.IniKey, desktop);
    if (!folder.isEmpty())
        return folder;
    ZXR().ZXIniWrite(kSection, AKind.IniKey, desktop);
    return desktop;
}

QString fChooseXmlFile(QWidget* AParent, const TZXXmlFileKind& AKind, bool ASave, const QString& ATitle,
                       const QString& AName, const QString& AFolder)
{
    const QString remembered = fXmlFileFolder(AKind);
    const QString folder = AFolder.isEmpty() ? remembered : AFolder;
    QFileDialog dialog(AParent, ATitle, folder, AKind.Filter);
    dialog.setObjectName(AKind.DialogName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(ASave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(ASave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(AKind.Suffix);
    if (!AName.isEmpty())
        dialog.selectFile(AName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString file = dialog.selectedFiles().first();
    if (folder == remembered)
        ZXR().ZXIniWrite(kSection, AKind.IniKey, QFileInfo(file).absolutePath());
    return file;
}
