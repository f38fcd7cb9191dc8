/*
 * Copies a program's files from the database to disk and remembers the installed update number.
 * IsUpdateRequired compares that number with the program's, and DownloadProgram works in a fixed
 * order: load a full copy, check names and sizes, move aside the files to be replaced, write the
 * new ones, record the number, commit. DiskChanges notes the steps on disk and reverses what it
 * noted unless Commit was reached, which is why a failing step can simply return. Both methods
 * find the record through RegistryKey, so a change to the key makes installed programs look new.
 */
#include "framework/system/ZXProgramInstall.h"

#include "framework/core/ZXRoutine.h"
#include "framework/system/ZXProgramFile.h"
#include "framework/system/ZXUnyoType.h"

#include "platform/os/ContainedPath.h"
#include "platform/os/RegistryStore.h"
#include "platform/ui/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace {

const QString kUpdateValue = QStringLiteral("UpdateNO");

// The names stored with a program are checked before anything is written: every path
// built from them stays below the root.
QString joined(const QString& root, const QString& folder, const QString& file)
{
    return os::pathBelow(root, folder, file).value_or(QString());
}

QString storedName(const QString& folder, const QString& file)
{
    return folder.isEmpty() ? file : folder + QLatin1Char('/') + file;
}

// What an installation changed on disk, undone when it does not complete.
class DiskChanges {
public:
    // Runs on each early return, after the QFile of the failing step is gone, since that is
    // declared later; a half-written file is therefore closed before it is removed.
    ~DiskChanges()
    {
        if (!FCommitted)
            Undo();
    }

    void Written(const QString& path) { FWritten.push_back(path); }
    void Moved(const QString& from, const QString& to) { FMoved.push_back({from, to}); }
    void Commit() { FCommitted = true; }

private:
    void Undo()
    {
        // New files go first, so that the paths are free when the backups are renamed back:
        // QFile::rename does not overwrite an existing file.
        for (auto it = FWritten.rbegin(); it != FWritten.rend(); ++it)
            QFile::remove(*it);
        for (auto it = FMoved.rbegin(); it != FMoved.rend(); ++it) {
            QFile::remove(it->first);
            QFile::rename(it->second, it->first);
        }
    }

    std::vector<QString> FWritten;
    std::vector<std::pair<QString, QString>> FMoved;
    bool FCommitted = false;
};

bool fail(QString* error, const QString& text)
{
    if (error != nullptr)
        *error = text;
    return false;
}

} // namespace

TZXProgramInstaller::TZXProgramInstaller(os::RegistryStore& ARegistry, QString AServerNO)
    : FRegistry(ARegistry)
    , FServerNO(std::move(AServerNO))
{
}

QString TZXProgramInstaller::RegistryKey(const TZXProgram& AProgram) const
{
    // For type 3 and GUID G the key ends in ProgramFiles\3\G; with server number 2 that tail
    // stands below ZXServers\2, which keeps the installations of several servers apart.
    const QString tail = QStringLiteral("ProgramFiles\\") + QString::number(AProgram.OwnTypeID()) + QLatin1Char('\\')
        + AProgram.ProgramGUID()->Text();
    if (FServerNO.isEmpty())
        return QStringLiteral("\\SOFTWARE\\Tessivane\\") + tail;
    return QStringLiteral("\\SOFTWARE\\Tessivane\\ZXServers\\") + FServerNO + QLatin1Char('\\') + tail;
}

bool TZXProgramInstaller::IsUpdateRequired(const TZXProgram& AProgram) const
{
    const std::optional<qint64> installed =
        FRegistry.integer(os::RegistryRoot::LocalMachine, RegistryKey(AProgram), kUpdateValue);
    if (!installed.has_value())
        return true;
    // Any difference counts, not only a higher number: 5 installed against 4 in the database also
    // asks for a write. A missing number stands for 0, as it does when DownloadProgram records it.
    return *installed != (AProgram.UpdateNO()->IsNull() ? 0 : AProgram.UpdateNO()->Number());
}

QString TZXProgramInstaller::BackupFolder(const QString& ARoot, const TZXProgram& AProgram)
{
    return QDir::cleanPath(ARoot) + QStringLiteral("/$ZXUpdateBackup$/") + AProgram.ProgramGUID()->Text();
}

bool TZXProgramInstaller::DownloadProgram(const TZXProgram& AProgram, const QString& ARoot, bool AShowMessages,
                                          QString* AError)
{
    const QString key = RegistryKey(AProgram);
    if (AShowMessages) {
        const bool update = FRegistry.valueExists(os::RegistryRoot::LocalMachine, key, kUpdateValue);
        ZXR().MInformation((update ? QStringLiteral("下記プログラムが更新されました。\r\nアップデートを行います。")
                                   : QStringLiteral("下記プログラムがインストールされました。\r\nダウンロードを行います。"))
                           + QStringLiteral("\r\n\r\n") + AProgram.GetProgramInfoText());
    }

    // The caller's program may hold only its header, so a copy is loaded in full. Its type ID is
    // set explicitly because OwnTypeID would otherwise look to a parent, which the copy is not
    // given.
    TZXProgram copy;
    copy.Assign(&AProgram);
    copy.CUnyoTypeID()->SetNumber(AProgram.OwnTypeID());
    copy.HeaderOnly = false;
    if (!copy.LoadFromDB())
        return fail(AError, QStringLiteral("プログラムを読み込めませんでした。"));

    // Damaged data, and names that would lead out of the module root (the backup folder
    // is named after the GUID), are found before anything on disk changes.
    if (!os::isPlainName(copy.ProgramGUID()->Text()))
        return fail(AError, QStringLiteral("プログラムのGUID「%1」はフォルダ名に使えないため、インストールできません。")
                                .arg(copy.ProgramGUID()->Text()));
    if (!os::isRelativeFolder(copy.ModuleFoulderName()->Text()))
        return fail(AError, QStringLiteral("プログラムのフォルダ「%1」がモジュールフォルダの外を指しているため、インストールできません。")
                                .arg(copy.ModuleFoulderName()->Text()));
    for (int index = 0; index < copy.FileList()->Count(); ++index) {
        const auto* file = static_cast<const TZXProgramFile*>(copy.FileList()->Items(index));
        const QString folder = file->GetFolderName(copy);
        if (!os::pathBelow(ARoot, folder, file->RegFileName()->Text()))
            return fail(AError, QStringLiteral("プログラムのファイル「%1」がモジュールフォルダの外を指しているため、インストールできません。")
                                    .arg(storedName(folder, file->RegFileName()->Text())));
        // With 120 bytes registered and 0 loaded the file is refused; without a registered size
        // there is nothing to compare.
        if (!file->FileSize()->IsNull() && file->Data()->Size() != file->FileSize()->Number())
            return fail(AError, QStringLiteral("プログラムのファイル「%1」が壊れているためインストールできません。")
                                    .arg(file->RegFileName()->Text()));
    }

    // Declared before DiskChanges and so destroyed after it: the busy display stays up while an
    // incomplete installation is undone.
    struct Busy {
        bool shown;
        explicit Busy(bool show) : shown(show)
        {
            if (shown)
                ui::messageService().showBusy(QStringLiteral("プログラムをインストールしています..."));
        }
        ~Busy()
        {
            if (shown)
                ui::messageService().hideBusy();
        }
    } busy(AShowMessages);

    DiskChanges changes;
    const QString backup = BackupFolder(ARoot, copy);
    bool backupReady = false;
    for (int index = 0; index < copy.FileList()->Count(); ++index) {
        const auto* file = static_cast<const TZXProgramFile*>(copy.FileList()->Items(index));
        const QString name = file->RegFileName()->Text();
        const QString path = joined(ARoot, file->GetFolderName(copy), name);
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return fail(AError, QStringLiteral("フォルダ「%1」を作成できませんでした。").arg(QFileInfo(path).absolutePath()));
        if (QFileInfo::exists(path)) {
            // Emptied once, at the first file that is replaced; later files of the run join it
            // there. A run that replaces nothing leaves an older backup alone.
            if (!backupReady) {
                // The backup folder holds the previous installation of this run only.
                QDir(backup).removeRecursively();
                backupReady = QDir().mkpath(backup);
                if (!backupReady)
                    return fail(AError, QStringLiteral("バックアップフォルダを作成できませんでした。"));
            }
            const QString saved = backup + QLatin1Char('/') + name;
            QFile::remove(saved);
            if (!QFile::rename(path, saved))
                return fail(AError, QStringLiteral("ファイル「%1」をバックアップできませんでした。").arg(path));
            changes.Moved(path, saved);
        }
        QFile target(path);
        // Noted before the file is opened, so that a file created but only partly written is
        // removed too.
        changes.Written(path);
        // Flushing brings out errors that buffered writes can hide, such as a full disk.
        if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || target.write(file->Data()->Bytes()) != file->Data()->Size() || !target.flush())
            return fail(AError, QStringLiteral("ファイル「%1」を書き込めませんでした。").arg(path));
    }
    // The XML takes the first file's base name, Abc.xml for Abc.dll, and lies in the program's own
    // folder even when that file has a sub-folder of its own.
    if (!copy.XMLData()->Text().isEmpty() && copy.FileList()->Count() > 0) {
        const auto* first = static_cast<const TZXProgramFile*>(copy.FileList()->Items(0));
        const QString path = joined(ARoot, copy.ModuleFoulderName()->Text(),
                                    QFileInfo(first->RegFileName()->Text()).completeBaseName() + QStringLiteral(".xml"));
        QFile xml(path);
        changes.Written(path);
        const QByteArray bytes = copy.XMLData()->Text().toUtf8();
        if (!xml.open(QIODevice::WriteOnly | QIODevice::Truncate) || xml.write(bytes) != bytes.size() || !xml.flush())
            return fail(AError, QStringLiteral("環境ファイル「%1」を書き込めませんでした。").arg(path));
    }
    // Recorded last, so that the number does not stand for files that were not written. The commit
    // has to wait for it, since a failure here still undoes the files.
    if (!FRegistry.setInteger(os::RegistryRoot::LocalMachine, key, kUpdateValue,
                              copy.UpdateNO()->IsNull() ? 0 : copy.UpdateNO()->Number()))
        return fail(AError, QStringLiteral("インストールの記録を書き込めませんでした。"));
    changes.Commit();
    return true;
}
