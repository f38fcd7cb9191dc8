/*
 * Carries a report template through two copies: the installed file goes to the user's working
 * copy, and that one to the output folder where a report is filled. prepareTemplateCopies runs the
 * chain and stops at the first failing step. renewTemplateCopy decides by last-write times whether
 * the working copy is replaced, and replaceWithCopy does the copying, passing on the source's time
 * so that the comparison holds from run to run.
 */
#include "framework/forms/reports/ZXTemplateCopies.h"

#include "framework/core/ZXRoutine.h"
#include "platform/os/InstallationHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace reports {

QString templateWorkingFolder(const QString& templateFolder)
{
    const QString root = os::privateInstallationFolder(QStringLiteral("templates"));
    if (root.isEmpty())
        return {};
    // The absolute folder is rebuilt below the root: /opt/app/forms becomes root/opt/app/forms.
    // The leading slashes must go, because QDir::filePath returns an absolute argument unchanged
    // and the root would be lost.
    QString relative = QDir::cleanPath(QFileInfo(templateFolder).absoluteFilePath());
    while (relative.startsWith(u'/'))
        relative.remove(0, 1);
    const QString folder = relative.isEmpty() ? root : QDir(root).filePath(relative);
    return QDir().mkpath(folder) ? folder : QString();
}

QString reportOutputFolder()
{
    return os::privateInstallationFolder(QStringLiteral("output"));
}

void reportMissingTemplate(const QString& templatePath)
{
    ZXR().MInformation(QStringLiteral("テンプレートファイル: ") + templatePath + QStringLiteral(" が見つかりません"));
}

bool replaceWithCopy(const QString& source, const QString& target)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile())
        return false;
    // Copied beside the target first, so that a failed copy leaves the target as it was.
    const QString staging = target + QStringLiteral(".copying");
    // QFile::copy does not overwrite, so a staging file left by an interrupted run would make the
    // next copy fail.
    QFile::remove(staging);
    if (!QFile::copy(source, staging))
        return false;
    QFile copy(staging);
    // The copy is the user's to edit, whatever the installed file allowed.
    copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (copy.open(QIODevice::ReadWrite)) {
        // Otherwise the copy would bear the moment of copying, and a template written before that
        // moment but installed after it would not count as newer.
        copy.setFileTime(sourceInfo.lastModified(), QFileDevice::FileModificationTime);
        copy.close();
    }
    // QFile::rename does not overwrite either, so the target has to be gone first.
    QFile::remove(target);
    if (!QFile::rename(staging, target)) {
        QFile::remove(staging);
        return false;
    }
    return true;
}

bool renewTemplateCopy(const QString& templatePath, const QString& copyPath,
                       const QString& backupExtension, bool quiet)
{
    if (!QFileInfo::exists(copyPath))
        return replaceWithCopy(templatePath, copyPath);
    TZXRoutine& routine = ZXR();
    const auto templateTime = routine.FGetFileUpdateTime(templatePath);
    const auto copyTime = routine.FGetFileUpdateTime(copyPath);
    // Equal times mean an unedited copy of this very template. With a template of 10:00, a copy of
    // 10:00 or one edited at 11:00 stays; a template of 12:00 replaces both.
    if (!(templateTime > copyTime))
        return true;
    const QFileInfo copyInfo(copyPath);
    // A copy list.docx last written on 5 March 2024 at 14:07 is saved as list_202403051407.docx.
    const QString backup = copyInfo.dir().filePath(
        copyInfo.completeBaseName() + u'_' + routine.DFormatString(copyTime, QStringLiteral("yyyymmddhhnn")) +
        backupExtension);
    // The backup comes first, and the || stops when it fails, so the user's edits are not
    // overwritten without one.
    if (!replaceWithCopy(copyPath, backup) || !replaceWithCopy(templatePath, copyPath))
        return false;
    if (!quiet) {
        routine.MSG().add(QStringLiteral("バージョンアップによってテンプレートファイルが更新されました。"));
        routine.MSG().add(QStringLiteral("変更前のファイルは下記に保存されています。"));
        routine.MSG().add(QStringLiteral("【変更前ファイル】"));
        routine.MSG().add(QStringLiteral("   ") + QDir::toNativeSeparators(backup));
        routine.MInformation(routine.MSG().strings().join(u'\n'));
    }
    return true;
}

PreparedCopy prepareTemplateCopies(const QString& templatePath, const QString& outputFolder,
                                   const QString& extension, bool quiet)
{
    const QFileInfo templateFile(templatePath);
    if (!templateFile.isFile()) {
        reportMissingTemplate(templatePath);
        return {};
    }
    const QString output = outputFolder.isEmpty() ? reportOutputFolder() : outputFolder;
    const QString working = templateWorkingFolder(templateFile.absolutePath());
    // Copies carry the extension of their content.
    const QString fileName = templateFile.completeBaseName() + extension;
    const QString workingCopy = QDir(working).filePath(fileName);
    const QString outputCopy = QDir(output).filePath(fileName);
    // With an empty folder the paths above are relative to the current directory; the first two
    // checks stop before anything is written there.
    const bool copied = !working.isEmpty() && !output.isEmpty() && QDir().mkpath(output) &&
                        renewTemplateCopy(templatePath, workingCopy, extension, quiet) &&
                        replaceWithCopy(workingCopy, outputCopy);
    return PreparedCopy{true, copied ? outputCopy : QString()};
}

} // namespace reports
