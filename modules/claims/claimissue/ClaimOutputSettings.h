#pragma once

// The workstation's settings of the claim output, kept in the settings file's section
// [RECEIPT]: the medium (BAITAI), the folder of each medium (DENSO, DENSO_INTERNET, FD, MO),
// how a diskette is filled (BAITAIKBN1, BAITAIKBN2) and whether transmission files are
// packed (DENSO_COMPRESS). Every value is text; a key that is absent is told apart from one
// that is empty.
//
// The national claim transmission software, when installed, names its folder in the
// registry (its App Paths entry); the transmission folders are offered under it.

#include "platform/os/IniFile.h"

#include <QString>

#include <optional>

namespace os {
class RegistryStore;
}

namespace claimissue {

// The BAITAI values.
inline constexpr int kBaitaiIsdn = 1;
inline constexpr int kBaitaiDiskette = 2;  // FD or CD-R
inline constexpr int kBaitaiMo = 3;
inline constexpr int kBaitaiInternet = 7;

// The folder the transmission software takes the files from, under its base.
inline constexpr char kDataSend[] = "/DataSend/";

class TClaimOutputSettings {
public:
    // The section of the installation's settings file, and its registry.
    TClaimOutputSettings();
    TClaimOutputSettings(os::IniFile file, const os::RegistryStore& registry);

    // A key of the section; nothing when it is absent.
    std::optional<QString> value(const QString& key) const;
    // False when the file could not be written.
    bool setValue(const QString& key, const QString& text);

    // The folder of the transmission software, trimmed; empty when it is not registered.
    QString transmissionSoftwareFolder() const;

    // BAITAI; nothing when absent or empty. With lenient, a value that is not a number
    // counts as transmission (1); without it such a value is nothing as well.
    std::optional<int> medium(bool lenient = true) const;
    // The output folder of the medium: DENSO, DENSO_INTERNET, FD or MO (a one-character
    // drive gets ":\" after it, as settings brought from a drive-letter system hold it);
    // nothing when the key is absent or the medium has no folder.
    std::optional<QString> outputFolder(int medium) const;

    // Statements and benefit slips on one medium: unless BAITAIKBN1 reads as 0 (a value
    // that is not a number reads as 0); always for internet transmission.
    bool slipsTogether(int medium) const;
    // Current-month and earlier-month services on one medium: BAITAIKBN2 is 1.
    bool monthsTogether() const;
    // Transmission files not packed: DENSO_COMPRESS is 1.
    bool archiveOff() const;

private:
    bool keyIs(const QString& key, int number) const;

    os::IniFile m_file;
    const os::RegistryStore* m_registry = nullptr;
};

// The number a settings text reads as; nothing when it is not a whole number.
std::optional<int> settingNumber(const QString& text);

} // namespace claimissue
