#pragma once

// Installs a program delivered from outside the package on this workstation: its
// module files and environment XML written from the database below the module root,
// and the installed update number recorded in the registry store, so that the next
// start knows whether the program must be written again.
//
// An installation is all or nothing on disk: every file that would be replaced is
// moved into the program's backup folder first, and when a file cannot be written
// (or the stored data is damaged) the files written so far are removed and the
// backed-up ones put back, the update number is not recorded and the previous
// installation stays as it was.

#include <QString>

namespace os {
class RegistryStore;
}

class TZXProgram;

class TZXProgramInstaller {
public:
    // The store outlives the installer; AServerNO empty: a single-server installation.
    TZXProgramInstaller(os::RegistryStore& ARegistry, QString AServerNO);

    // The key that records the program's installed update number.
    QString RegistryKey(const TZXProgram& AProgram) const;
    // True unless the recorded update number equals the program's.
    bool IsUpdateRequired(const TZXProgram& AProgram) const;
    // Tells the user (when asked to) what is installed, loads the program with its
    // files and XML and writes them below ARoot; false, with the reason in AError,
    // when nothing was installed.
    bool DownloadProgram(const TZXProgram& AProgram, const QString& ARoot, bool AShowMessages,
                         QString* AError = nullptr);

    // The backup folder of the program below the root.
    static QString BackupFolder(const QString& ARoot, const TZXProgram& AProgram);

private:
    os::RegistryStore& FRegistry;
    QString FServerNO;
};
