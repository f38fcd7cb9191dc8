/*
 * Checks where control settings land in the system settings file and what is read back from it.
 * Each test starts without that file, then either writes its bytes by hand or lets the first write
 * create it. Reads are checked for their fallback value, writes for the section and key they
 * choose and for leaving the file alone when nothing changed. The key rules run as a table of
 * cases on the same fixture, each storing a number and reading it back with the same arguments.
 */
#include "framework/forms/ZXComponentSetting.h"

#include "platform/os/IniFile.h"
#include "platform/os/SystemSettings.h"
#include "platform/testing/CaseNames.h"
#include "platform/testing/QtPrinters.h"
#include "platform/ui/Form.h"

#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include <ostream>

namespace {

class ComponentSettingTest : public ::testing::Test {
protected:
    // The file outlives a test, so whatever an earlier one stored is removed first. That there may
    // be none yet doesn't matter, as the result of remove is ignored.
    void SetUp() override { QFile::remove(os::systemSettingsPath()); }

    // Returns void because ASSERT_TRUE needs it; a failed open leaves only this helper, not the
    // calling test.
    static void writeSettingsFile(const QByteArray& content)
    {
        QFile file(os::systemSettingsPath());
        // Without the Text flag the \r\n of the content reaches the file unchanged, and WriteOnly
        // drops what the file held before.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The raw bytes, so that comments, spacing and line ends can be compared too; empty if the
    // file can't be opened.
    static QByteArray settingsFile()
    {
        QFile file(os::systemSettingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Looks the entry up without the functions under test. The marker tells a missing key from one
    // stored with an empty text.
    static QString stored(const QString& section, const QString& key)
    {
        return os::systemSettings().find(section, key).value_or(QStringLiteral("<absent>"));
    }
};

TEST_F(ComponentSettingTest, NothingUsableStoredReadsAsTheDefault)
{
    QLabel control;
    // With no module name and no owner the key is the bare object name, which is why the file
    // below has a plain cboKbn entry.
    control.setObjectName(QStringLiteral("cboKbn"));
    EXPECT_EQ(ZXCompoReadInteger({}, &control, {}, {}, 4), 4);  // no file at all

    // An entry without a value, one that is no number, and a hexadecimal one: $1F is 1 * 16 + 15 =
    // 31.
    writeSettingsFile("[ComponentSet]\r\ncboKbn=\r\ncboText=abc\r\ncboHex=$1F\r\n");
    EXPECT_EQ(ZXCompoReadInteger({}, &control, {}, {}, 4), 4);  // present but empty
    // Starts with a text to show that the failed read clears the variable instead of leaving the
    // old value in it.
    QString value = QStringLiteral("old");
    EXPECT_FALSE(ZXSysIniReadString(QStringLiteral("ComponentSet"), QStringLiteral("cboKbn"), value));
    EXPECT_TRUE(value.isEmpty());

    // With a null control the explicit key alone finds the entry; abc can't be read as a number,
    // so the default 3 comes back.
    EXPECT_EQ(ZXCompoReadInteger({}, nullptr, {}, QStringLiteral("cboText"), 3), 3);
    // Whole numbers are read as the system always read them, "$" hexadecimal included.
    EXPECT_EQ(ZXCompoReadInteger({}, nullptr, {}, QStringLiteral("cboHex"), 3), 31);
}

TEST_F(ComponentSettingTest, AnUnchangedValueLeavesTheFileUntouched)
{
    // The comment line and the spaces around the equals sign would show up in the byte comparison
    // if the file were written out in another layout.
    const QByteArray original = "; written by hand\r\n[ComponentSet]\r\nKAIGO.frmMain.cboKbn = 5\r\n"
                                "Memo = Abc\r\n";
    writeSettingsFile(original);

    ZXCompoWriteInteger({}, nullptr, {}, QStringLiteral("KAIGO.frmMain.cboKbn"), 5);
    // ABC differs from the stored Abc only in case, which counts as unchanged, so the file keeps
    // Abc.
    ZXSysIniWriteString(QStringLiteral("ComponentSet"), QStringLiteral("Memo"), QStringLiteral("ABC"));
    EXPECT_EQ(settingsFile(), original);

    ZXCompoWriteInteger({}, nullptr, {}, QStringLiteral("KAIGO.frmMain.cboKbn"), 6);
    EXPECT_EQ(stored(QStringLiteral("ComponentSet"), QStringLiteral("KAIGO.frmMain.cboKbn")),
              QStringLiteral("6"));
    // A real change, 5 to 6, replaces the value but keeps the handwritten line at the top.
    EXPECT_TRUE(settingsFile().startsWith("; written by hand\r\n"));
}

TEST_F(ComponentSettingTest, TextsAreStoredUnderTheControlsKeyAndClearedByAnEmptyText)
{
    ui::Form form;
    form.setObjectName(QStringLiteral("frmList"));
    // The parent form gives the middle part of the key, RKP002.frmList.pgcMain, and also deletes
    // the label.
    auto* control = new QLabel(&form);
    control->setObjectName(QStringLiteral("pgcMain"));
    EXPECT_EQ(ZXCompoReadString(QStringLiteral("RKP002"), control, {}, {}), QString());

    ZXCompoWriteString(QStringLiteral("RKP002"), control, {}, {}, QStringLiteral("tabKihon"));
    EXPECT_EQ(stored(QStringLiteral("ComponentSet"), QStringLiteral("RKP002.frmList.pgcMain")),
              QStringLiteral("tabKihon"));
    EXPECT_EQ(ZXCompoReadString(QStringLiteral("RKP002"), control, {}, {}), QStringLiteral("tabKihon"));

    ZXCompoWriteString(QStringLiteral("RKP002"), control, {}, {}, QString());
    // The entry stays in the file with an empty value; had the key been removed, stored would give
    // its marker.
    EXPECT_EQ(stored(QStringLiteral("ComponentSet"), QStringLiteral("RKP002.frmList.pgcMain")), QString());
    EXPECT_EQ(ZXCompoReadString(QStringLiteral("RKP002"), control, {}, {}), QString());
}

// One row of the key table: what the write is given, then where the value must land. An empty
// section means ComponentSet; an empty key means module, owner and control name joined by dots,
// where an empty module name drops out together with its dot.
struct KeyCase {
    const char* moduleName;
    // When false the control gets no parent, and the key has no owner part.
    bool hasOwner;
    const char* ownerName;
    const char* section;
    const char* key;
    const char* expectedSection;
    const char* expectedKey;
};

// GoogleTest finds this overload through the argument's type and uses it to show a case by its
// expected place.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << "key " << c.expectedSection << "/" << c.expectedKey;
}

class ComponentKeyTest : public ComponentSettingTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ComponentKeyTest, TheValueIsStoredUnderTheControlsKey)
{
    const KeyCase& c = GetParam();
    ui::Form form;
    form.setObjectName(QString::fromUtf8(c.ownerName));
    auto* control = new QLabel(c.hasOwner ? &form : nullptr);
    // Holds the control only when no form owns it, so that it is deleted exactly once in either
    // case.
    std::unique_ptr<QLabel> looseControl(c.hasOwner ? nullptr : control);
    control->setObjectName(QStringLiteral("cboSort"));

    const QString moduleName = QString::fromUtf8(c.moduleName);
    const QString section = QString::fromUtf8(c.section);
    const QString key = QString::fromUtf8(c.key);
    ZXCompoWriteInteger(moduleName, control, section, key, 2);
    EXPECT_EQ(stored(QString::fromUtf8(c.expectedSection), QString::fromUtf8(c.expectedKey)),
              QStringLiteral("2"));
    // The default -1 differs from the stored 2, so a read that looks under another key can't pass.
    EXPECT_EQ(ZXCompoReadInteger(moduleName, control, section, key, -1), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ComponentKeyTest,
    ::testing::Values(
        KeyCase{"RKP002", true, "frmList", "", "", "ComponentSet", "RKP002.frmList.cboSort"},
        KeyCase{"", true, "frmList", "", "", "ComponentSet", "frmList.cboSort"},
        KeyCase{"", false, "", "", "", "ComponentSet", "cboSort"},
        // An owner without a name still gives its separator.
        KeyCase{"RKP002", true, "", "", "", "ComponentSet", "RKP002..cboSort"},
        // Explicit section and key are used as they are.
        KeyCase{"RKP002", true, "frmList", "Sort", "Last", "Sort", "Last"},
        KeyCase{"RKP002", true, "frmList", "Sort", "", "Sort", "RKP002.frmList.cboSort"}),
    tessivane::testing::CaseNumber());

} // namespace
