/*
 * Runs file and archive readers on input bytes, either through a scratch file or directly in
 * memory. Where a format can also be written, the harness writes a value, reads it again and
 * compares, so reader and writer check each other. Refused input is a normal outcome: an empty
 * optional or a false return skips the checks that depend on it. Where a harness needs arguments
 * such as a key, they come off the front of the input and the rest becomes the file.
 */
#include "fuzz/FuzzInput.h"
#include "fuzz/ScratchFile.h"
#include "fuzz/harnesses/Harnesses.h"

#include "calc/MasterFiles.h"
#include "platform/os/IniFile.h"
#include "platform/os/LhaArchive.h"
#include "platform/os/RegistryStore.h"
#include "platform/zxcommon/HandOffFile.h"

namespace fuzz {

void readSettingsFile(Input input)
{
    FuzzInput in(input);
    // The bytes a, NUL, b, NUL, c, NUL and then more give section a, key b, value c and the
    // remainder as the file. restBytes has to come last, since it leaves nothing for later reads.
    const QString section = in.text();
    const QString key = in.text();
    const QString value = in.text();
    const ScratchFile file(in.restBytes(), QStringLiteral("ZXsystem.ini"));

    os::IniFile settings(file.path());
    // The lookups come before setValue so that they test the contents taken from the input, not a
    // value just written.
    const std::optional<QString> found = settings.find(section, key);
    require(settings.value(section, key) == found.value_or(QString()), "a value is what find finds");
    require(settings.find(section.toUpper(), key.toLower()) == found, "sections and keys ignore letter case");
    if (settings.setValue(section, key, value))
        require(settings.find(section, key) == value, "a value written reads back as written");
}

void readHandOffFile(Input input)
{
    const ScratchFile file(FuzzInput(input).restBytes(), QStringLiteral("handoff"));
    const std::optional<zxcommon::HandOffContent> content = zxcommon::takeHandOffFile(file.path());
    if (!content)
        return;
    // What was read is handed on unchanged.
    const ScratchFile again(QByteArray(), QStringLiteral("again"));
    require(zxcommon::writeHandOffFile(again.path(), *content), "a hand-off file can be written");
    // The copy is read from a second scratch file, so leftovers in the first cannot satisfy the
    // comparison.
    const std::optional<zxcommon::HandOffContent> back = zxcommon::takeHandOffFile(again.path());
    require(back && back->record == content->record && back->nextProgram == content->nextProgram,
            "a hand-off record reads back as written");
}

void readRegistryStore(Input input)
{
    FuzzInput in(input);
    const auto root = in.flag() ? os::RegistryRoot::LocalMachine : os::RegistryRoot::CurrentUser;
    const QString key = in.text();
    const QString name = in.text();
    const QString text = in.text();
    const qint64 number = in.anyInteger();
    const ScratchFile file(in.restBytes(), QStringLiteral("registry"));

    os::RegistryStore store(file.path());
    // The results are dropped: these calls only have to return on arbitrary contents, and they run
    // before the writes below change the store.
    store.keyExists(root, key);
    store.valueExists(root, key, name);
    store.value(root, key, name);
    store.text(root, key, name);
    store.integer(root, key, name);
    store.valueNames(root, key);
    store.subkeyNames(root, key);
    if (store.setText(root, key, name, text))
        require(store.text(root, key, name) == text, "a text written reads back as written");
    // The name that was just given a text now gets an integer, so replacing a value by one of
    // another type is tried as well.
    if (store.setInteger(root, key, name, number))
        require(store.integer(root, key, name) == number, "an integer written reads back as written");
    store.deleteValue(root, key, name);
    store.deleteKey(root, key);
}

void readMasterFiles(Input input)
{
    const ScratchFile file(FuzzInput(input).restBytes(), QStringLiteral("master.csv"));
    const auto nothingPending = [] {};
    const auto partialItems = carecalc::readPartialItemFile(file.path(), nothingPending);
    // A failed read without records passes, and so does a good read with any number of them; only
    // a failure that still hands out records breaks the rule.
    require(partialItems.ok() || partialItems.records.empty(), "a file with a problem gives no records");
    const auto careServices = carecalc::readCareServiceFile(file.path(), nothingPending);
    require(careServices.ok() || careServices.records.empty(), "a file with a problem gives no records");
}

void readLhaArchive(Input input)
{
    const QByteArray bytes = FuzzInput(input).restBytes();
    const std::optional<std::vector<os::LhaMember>> members = os::readLhaMembers(bytes);
    if (!members)
        return;
    // What was read is written back as it was read.
    const std::optional<std::vector<os::LhaMember>> again = os::readLhaMembers(os::writeLhaArchive(*members));
    // Has to stand before the loop, which indexes the new list by the size of the old one.
    require(again && again->size() == members->size(), "an archive read back keeps its members");
    for (std::size_t i = 0; i < members->size(); ++i) {
        require((*again)[i].packed == (*members)[i].packed && (*again)[i].crc == (*members)[i].crc,
                "a member read back keeps its data");
    }
}

} // namespace fuzz
