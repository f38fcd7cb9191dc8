#pragma once

#include <QByteArray>
#include <QDate>
#include <QSaveFile>
#include <QString>

#include <memory>

// Installing the calculation library from a revision's archive into the
// installation folder. The installation folder holds a library at every
// moment: the old library is copied into a dated backup folder first, the new
// one is written beside it and takes its place in one step only when the
// revision is committed; until then the old library stays where it was.
namespace updater {

// The library's file name as this system's build produces it.
QString CalculationLibraryFileName();

// The library's file name with its extension changed to ".zip".
QString ArchiveFileName(const QString& ALibraryFileName);

// Writes the archive to AWorkFolder under AArchiveFileName and unpacks every
// entry into the folder. False, with the reason, when it cannot be written or
// unpacked, or an entry would land outside the folder.
bool UnpackArchive(const QByteArray& AArchive, const QString& AWorkFolder, const QString& AArchiveFileName,
                   QString& AError);

class TLibraryInstaller {
public:
    // ATargetFolder ends with "/"; the backup folder is ATargetFolder + AToday
    // as "yyyymmdd".
    TLibraryInstaller(QString ATargetFolder, QString ALibraryFileName, QDate AToday);
    ~TLibraryInstaller();
    TLibraryInstaller(const TLibraryInstaller&) = delete;
    TLibraryInstaller& operator=(const TLibraryInstaller&) = delete;

    QString TargetPath() const;
    QString BackupFolder() const;
    QString BackupPath() const;

    // Creates the backup folder (and the folders above it), copies the
    // installed library there unless the folder has one already (the first
    // backup of a day is kept), and writes ANewLibrary beside the installed
    // library without replacing it yet. False, with the reason, when any of
    // it fails; the installed library is then untouched.
    bool Prepare(const QString& ANewLibrary, QString& AError);
    // Puts the prepared library in place of the installed one in one step.
    // False, with the reason, when that fails; the old library then stays.
    bool Install(QString& AError);
    // Forgets a prepared library without installing it.
    void Discard();

private:
    QString FTargetFolder;
    QString FLibraryFileName;
    QDate FToday;
    std::unique_ptr<QSaveFile> FStaged;
};

} // namespace updater
