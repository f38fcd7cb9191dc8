/*
 * Looks up the claim output settings as text in one section of an ini file and turns that text
 * into numbers, flags and folder names. No parsed result is cached: the text is fetched again
 * through value() when a setting is asked for. Numbers pass through settingNumber(), and keyIs()
 * builds the flags on it. The registry serves only the transmission software's folder.
 */
#include "modules/claims/claimissue/ClaimOutputSettings.h"

#include "platform/os/RegistryStore.h"
#include "platform/os/SystemSettings.h"

namespace claimissue {

namespace {

const QString kSection = QStringLiteral("RECEIPT");
const QString kSoftwareKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Kaigo_D.exe");

const os::RegistryStore& installationRegistry()
{
    // Built on first use and kept until the program ends, because the settings object stores just
    // a pointer to it.
    static const os::RegistryStore store;
    return store;
}

} // namespace

// Surrounding blanks are ignored, so " 7 " gives 7; "", "7a" and a number too large for int give
// nothing.
std::optional<int> settingNumber(const QString& text)
{
    bool isNumber = false;
    const int number = text.trimmed().toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return number;
}

TClaimOutputSettings::TClaimOutputSettings()
    : TClaimOutputSettings(os::systemSettings(), installationRegistry())
{
}

// The registry is held by address and must outlive this object.
TClaimOutputSettings::TClaimOutputSettings(os::IniFile file, const os::RegistryStore& registry)
    : m_file(std::move(file)), m_registry(&registry)
{
}

std::optional<QString> TClaimOutputSettings::value(const QString& key) const
{
    return m_file.find(kSection, key);
}

bool TClaimOutputSettings::setValue(const QString& key, const QString& text)
{
    return m_file.setValue(kSection, key, text);
}

QString TClaimOutputSettings::transmissionSoftwareFolder() const
{
    return m_registry->text(os::RegistryRoot::LocalMachine, kSoftwareKey, QStringLiteral("Path")).trimmed();
}

std::optional<int> TClaimOutputSettings::medium(bool lenient) const
{
    const std::optional<QString> text = value(QStringLiteral("BAITAI"));
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    const std::optional<int> number = settingNumber(*text);
    if (!number && lenient)
        return kBaitaiIsdn;
    return number;
}

std::optional<QString> TClaimOutputSettings::outputFolder(int medium) const
{
    QString key;
    bool drive = false;
    switch (medium) {
    case kBaitaiIsdn: key = QStringLiteral("DENSO"); break;
    case kBaitaiInternet: key = QStringLiteral("DENSO_INTERNET"); break;
    case kBaitaiDiskette: key = QStringLiteral("FD"); drive = true; break;
    case kBaitaiMo: key = QStringLiteral("MO"); drive = true; break;
    default: return std::nullopt;
    }
    std::optional<QString> folder = value(key);
    // "E" becomes "E:\", while "E:" or a longer path stays as it is.
    if (folder && drive && folder->size() == 1)
        *folder += QStringLiteral(":\\");
    return folder;
}

bool TClaimOutputSettings::keyIs(const QString& key, int number) const
{
    const std::optional<QString> text = value(key);
    // An absent key matches no number, not even 0; text such as "abc" matches 0.
    return text && settingNumber(*text).value_or(0) == number;
}

bool TClaimOutputSettings::slipsTogether(int medium) const
{
    if (medium == kBaitaiInternet)
        return true;
    return !(value(QStringLiteral("BAITAIKBN1")) && keyIs(QStringLiteral("BAITAIKBN1"), 0));
}

bool TClaimOutputSettings::monthsTogether() const
{
    return keyIs(QStringLiteral("BAITAIKBN2"), 1);
}

bool TClaimOutputSettings::archiveOff() const
{
    return keyIs(QStringLiteral("DENSO_COMPRESS"), 1);
}

} // namespace claimissue
