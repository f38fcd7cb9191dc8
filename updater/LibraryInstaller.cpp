#include "updater/LibraryInstaller.h"

#include "platform/os/ContainedPath.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace updater {

QString CalculationLibraryFileName()
{
    return QStringLiteral(TESSIVANE_CALC_LIBRARY_FILE_NAME);
}

QString ArchiveFileName(const QString& ALibraryFileName)
{
    const QFileInfo info(ALibraryFileName);
    return info.completeBaseName() + QStringLiteral(".zip");
}

bool UnpackArchive(const QByteArray& AArchive, const QString& AWorkFolder, const QString& AArchiveFileName,
                   QString& AError)
{
    const QDir folder(AWorkFolder);
    const QString archivePath = folder.filePath(AArchiveFileName);
    {
        QFile archive(archivePath);
        if (!archive.open(QIODevice::WriteOnly | QIODevice::Truncate) || archive.write(AArchive) != AArchive.size()) {
            AError = QStringLiteral("%1 を書き込めません（%2）").arg(archivePath, archive.errorString());
            return false;
        }
    }
    QuaZip zip(archivePath);
    if (!zip.open(QuaZip::mdUnzip)) {
        AError = QStringLiteral("%1 は zip 形式ではありません").arg(AArchiveFileName);
        return false;
    }
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        if (!os::isArchiveEntryName(name)) {
            AError = QStringLiteral("%1 の %2 は展開できない名前です").arg(AArchiveFileName, name);
            return false;
        }
        if (name.endsWith(QLatin1Char('/'))) {
            folder.mkpath(name);
            continue;
        }
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly)) {
            AError = QStringLiteral("%1 の %2 を読めません").arg(AArchiveFileName, name);
            return false;
        }
        const QByteArray content = entry.readAll();
        const bool complete = entry.getZipError() == UNZ_OK;
        entry.close();
        if (!complete || entry.getZipError() != UNZ_OK) {
            AError = QStringLiteral("%1 の %2 が壊れています").arg(AArchiveFileName, name);
            return false;
        }
        const QString target = folder.filePath(name);
        folder.mkpath(QFileInfo(target).path());
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content) != content.size()) {
            AError = QStringLiteral("%1 を書き込めません（%2）").arg(target, out.errorString());
            return false;
        }
    }
    if (zip.getZipError() != UNZ_OK) {
        AError = QStringLiteral("%1 が壊れています").arg(AArchiveFileName);
        return false;
    }
    return true;
}

TLibraryInstaller::TLibraryInstaller(QString ATargetFolder, QString ALibraryFileName, QDate AToday)
    : FTargetFolder(std::move(ATargetFolder)), FLibraryFileName(std::move(ALibraryFileName)), FToday(AToday)
{
}

TLibraryInstaller::~TLibraryInstaller()
{
    Discard();
}

QString TLibraryInstaller::TargetPath() const
{
    return FTargetFolder + FLibraryFileName;
}

QString TLibraryInstaller::BackupFolder() const
{
    return FTargetFolder + FToday.toString(QStringLiteral("yyyyMMdd"));
}

QString TLibraryInstaller::BackupPath() const
{
    return BackupFolder() + QLatin1Char('/') + FLibraryFileName;
}

bool TLibraryInstaller::Prepare(const QString& ANewLibrary, QString& AError)
{
    Discard();
    if (!QDir().mkpath(BackupFolder())) {
        AError = QStringLiteral("%1 を作成できません").arg(BackupFolder());
        return false;
    }
    const QString target = TargetPath();
    if (QFileInfo::exists(target) && !QFileInfo::exists(BackupPath()) && !QFile::copy(target, BackupPath())) {
        AError = QStringLiteral("%1 を %2 に保存できません").arg(target, BackupFolder());
        return false;
    }

    QFile source(ANewLibrary);
    if (!source.open(QIODevice::ReadOnly)) {
        AError = QStringLiteral("%1 を読めません（%2）").arg(ANewLibrary, source.errorString());
        return false;
    }
    const QByteArray content = source.readAll();
    auto staged = std::make_unique<QSaveFile>(target);
    if (!staged->open(QIODevice::WriteOnly) || staged->write(content) != content.size()) {
        AError = QStringLiteral("%1 を書き込めません（%2）").arg(target, staged->errorString());
        return false;
    }
    const QFileDevice::Permissions permissions =
        QFileInfo::exists(target) ? QFile::permissions(target)
                                  : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                        | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                        | QFileDevice::ExeOther;
    staged->setPermissions(permissions);
    FStaged = std::move(staged);
    return true;
}

bool TLibraryInstaller::Install(QString& AError)
{
    if (!FStaged) {
        AError = QStringLiteral("インストールするファイルが用意されていません");
        return false;
    }
    std::unique_ptr<QSaveFile> staged = std::move(FStaged);
    if (!staged->commit()) {
        AError = QStringLiteral("%1 を置き換えられません（%2）").arg(TargetPath(), staged->errorString());
        return false;
    }
    return true;
}

void TLibraryInstaller::Discard()
{
    if (FStaged) {
        FStaged->cancelWriting();
        FStaged.reset();
    }
}

} // namespace updater
