/*
 * Exercises reading and writing of INI files by comparing the exact bytes on disk before and after
 * each change. Most tests write a file as raw bytes, open it through an IniFile, change a value
 * and then check both what is read back and what the file now holds. Together they pin down that a
 * write touches only the line it concerns, keeps the file's encoding and line ends where it can,
 * and leaves the file alone when it is refused. The last test follows the same path through the
 * shared settings file in the installation home.
 */
#include "platform/os/IniFile.h"
#include "platform/os/SystemSettings.h"
#include "platform/os/InstallationHome.h"

#include "TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("settings.ini")) const
    {
        return folder.filePath(name);
    }

    // The fixture is built anew for each test, so a file written by one test is not seen by the
    // next. The folder is removed with its content when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(IniFileTest, AbsentFileSectionOrKeyReadsEmpty)
{
    const os::IniFile missing(path(QStringLiteral("missing.ini")));
    // value() gives an empty string for something absent, while find() gives an empty result. Only
    // find() can tell a missing key from one stored with nothing after the equals sign.
    EXPECT_EQ(missing.value(QStringLiteral("Install"), QStringLiteral("InstallRoot")), QString());
    EXPECT_FALSE(missing.find(QStringLiteral("Install"), QStringLiteral("InstallRoot")));

    writeBytes(path(), "[Install]\nInstallRoot=/opt/care\nEmpty=\n");
    const os::IniFile ini(path());
    EXPECT_FALSE(ini.find(QStringLiteral("Other"), QStringLiteral("InstallRoot")));
    EXPECT_FALSE(ini.find(QStringLiteral("Install"), QStringLiteral("Missing")));
    // A key present with an empty value is found, and reads empty.
    ASSERT_TRUE(ini.find(QStringLiteral("Install"), QStringLiteral("Empty")));
    EXPECT_EQ(*ini.find(QStringLiteral("Install"), QStringLiteral("Empty")), QString());
}

TEST_F(IniFileTest, SectionsAndKeysIgnoreLetterCase)
{
    writeBytes(path(), "[RECEIPT]\nBaitai=E:\\\n");
    os::IniFile ini(path());
    EXPECT_EQ(ini.value(QStringLiteral("receipt"), QStringLiteral("BAITAI")), QStringLiteral("E:\\"));

    ASSERT_TRUE(ini.setValue(QStringLiteral("Receipt"), QStringLiteral("baitai"), QStringLiteral("F:\\")));
    // The existing line is changed in place, keeping its own spelling.
    EXPECT_EQ(readBytes(path()), QByteArray("[RECEIPT]\nBaitai=F:\\\n"));
}

TEST_F(IniFileTest, WritingKeepsEveryOtherLineAsItWas)
{
    // Each line holds something that a parse and rewrite of the whole file could lose: comments,
    // blanks around the equals sign, a semicolon inside a value, an empty line and CRLF line ends.
    const QByteArray original =
        "; installation settings\r\n"
        "[Install]\r\n"
        "InstallRoot = /opt/care   ; not a comment: part of the value\r\n"
        "SystemName=介護\r\n"
        "\r\n"
        "; claim output\r\n"
        "[RECEIPT]\r\n"
        "BAITAI=E:\\\r\n";
    writeBytes(path(), original);
    os::IniFile ini(path());

    // Three cases in turn: a key that exists is changed in place, a new key goes after the last
    // key of its section and before the empty line, and a new section goes to the end of the file.
    // The added lines end in CRLF like the others.
    ASSERT_TRUE(ini.setValue(QStringLiteral("Install"), QStringLiteral("SystemName"),
                             QStringLiteral("ケア")));
    ASSERT_TRUE(ini.setValue(QStringLiteral("Install"), QStringLiteral("Version"), QStringLiteral("2")));
    ASSERT_TRUE(ini.setValue(QStringLiteral("Image"), QStringLiteral("UserStamp"),
                             QStringLiteral("/home/staff/印影")));

    EXPECT_EQ(readBytes(path()),
              QByteArray("; installation settings\r\n"
                         "[Install]\r\n"
                         "InstallRoot = /opt/care   ; not a comment: part of the value\r\n"
                         "SystemName=ケア\r\n"
                         "Version=2\r\n"
                         "\r\n"
                         "; claim output\r\n"
                         "[RECEIPT]\r\n"
                         "BAITAI=E:\\\r\n"
                         "[Image]\r\n"
                         "UserStamp=/home/staff/印影\r\n"));
    // Reading drops the blanks next to the equals sign, but keeps those inside the value and
    // everything from the semicolon on.
    EXPECT_EQ(ini.value(QStringLiteral("install"), QStringLiteral("installroot")),
              QStringLiteral("/opt/care   ; not a comment: part of the value"));
}

TEST_F(IniFileTest, ValuesReadBackAsWritten)
{
    os::IniFile ini(path());
    // Blanks at the ends and surrounding quotes are normally taken off when a value is read, so
    // the writer has to store them in a form that survives this. The other values cover characters
    // outside ASCII, the separators themselves and the empty value.
    const QStringList values = {
        QStringLiteral("介護保険　ﾃｽﾄ①髙"),
        QStringLiteral("  blanks around  "),
        QStringLiteral("\"quoted\""),
        QStringLiteral("a=b;c"),
        QString(),
    };
    // The same key is overwritten on each pass, so every value must also replace the form in which
    // the one before it was stored.
    for (const QString& value : values) {
        ASSERT_TRUE(ini.setValue(QStringLiteral("施設"), QStringLiteral("名称"), value)) << value.toStdString();
        EXPECT_EQ(ini.value(QStringLiteral("施設"), QStringLiteral("名称")), value) << value.toStdString();
    }
    // The first write created the file, so this shows what a new file looks like: UTF-8 without a
    // byte order mark, and line feeds alone.
    EXPECT_TRUE(readBytes(path()).startsWith("[施設]\n"));
}

TEST_F(IniFileTest, ShiftJisFilesAreReadAndStayShiftJis)
{
    // "[施設]\r\n名称=介護①\r\n" in CP932, as Windows installations wrote it.
    const QByteArray cp932("[\x8E\x7B\x90\xDD]\r\n\x96\xBC\x8F\xCC=\x89\xEE\x8C\xEC\x87\x40\r\n");
    writeBytes(path(), cp932);
    os::IniFile ini(path());
    EXPECT_EQ(ini.value(QStringLiteral("施設"), QStringLiteral("名称")), QStringLiteral("介護①"));

    // The new value is FB FC in CP932, so the bytes checked next prove that the added line was
    // encoded like the rest of the file and not as UTF-8.
    ASSERT_TRUE(ini.setValue(QStringLiteral("施設"), QStringLiteral("略称"), QStringLiteral("髙")));
    EXPECT_EQ(readBytes(path()), cp932 + QByteArray("\x97\xAA\x8F\xCC=\xFB\xFC\r\n"));

    // A value CP932 cannot hold turns the file into UTF-8 rather than losing it.
    ASSERT_TRUE(ini.setValue(QStringLiteral("施設"), QStringLiteral("略称"), QStringLiteral("😀")));
    // The lines that were already there are converted as well, since one file cannot mix two
    // encodings. The CRLF line ends stay.
    EXPECT_EQ(readBytes(path()), QStringLiteral("[施設]\r\n名称=介護①\r\n略称=😀\r\n").toUtf8());
    EXPECT_EQ(ini.value(QStringLiteral("施設"), QStringLiteral("略称")), QStringLiteral("😀"));
}

TEST_F(IniFileTest, AFileInNeitherEncodingIsNeverRewritten)
{
    // Valid as neither UTF-8 nor CP932 (0x85 0x40 is unassigned in CP932).
    const QByteArray unreadable("[A]\nK=\x85\x40\xFF\n");
    writeBytes(path(), unreadable);
    os::IniFile ini(path());
    // The key can still be found although its value does not decode. Only the write is refused,
    // because encoding the text again could not give back the original bytes.
    EXPECT_TRUE(ini.find(QStringLiteral("A"), QStringLiteral("K")));
    EXPECT_FALSE(ini.setValue(QStringLiteral("A"), QStringLiteral("L"), QStringLiteral("1")));
    EXPECT_EQ(readBytes(path()), unreadable);
}

TEST_F(IniFileTest, QuotesAroundAStoredValueAreTakenOff)
{
    // The first value ends in a backslash right before its closing quote. The backslash does not
    // escape the quote, so both quotes go and the backslash stays.
    writeBytes(path(), "[A]\nDouble=\"C:\\Program Files\\\"\nSingle='x'\n");
    const os::IniFile ini(path());
    EXPECT_EQ(ini.value(QStringLiteral("A"), QStringLiteral("Double")), QStringLiteral("C:\\Program Files\\"));
    EXPECT_EQ(ini.value(QStringLiteral("A"), QStringLiteral("Single")), QStringLiteral("x"));
}

TEST_F(IniFileTest, TheFirstOfRepeatedSectionsAndKeysCounts)
{
    writeBytes(path(), "[A]\nK=1\nK=2\n[A]\nK=3\n");
    os::IniFile ini(path());
    EXPECT_EQ(ini.value(QStringLiteral("A"), QStringLiteral("K")), QStringLiteral("1"));
    ASSERT_TRUE(ini.setValue(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("9")));
    // Only the line that reading uses is changed. Had the write gone to K=2 or K=3, the next read
    // would still return the old 1.
    EXPECT_EQ(readBytes(path()), QByteArray("[A]\nK=9\nK=2\n[A]\nK=3\n"));
}

TEST_F(IniFileTest, WhatASettingsFileCannotHoldIsRefusedAndChangesNothing)
{
    writeBytes(path(), "[A]\nK=1\n");
    os::IniFile ini(path());
    // Each refused call would write a line that reads back as something else. A line break would
    // split the value, a bracket would end the section name early, and a key of K=2 with the value
    // 1 would read back as key K with the value 2=1. An empty section name and a blank key are
    // refused too.
    EXPECT_FALSE(ini.setValue(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("two\nlines")));
    EXPECT_FALSE(ini.setValue(QStringLiteral("A]"), QStringLiteral("K"), QStringLiteral("1")));
    EXPECT_FALSE(ini.setValue(QStringLiteral("A"), QStringLiteral("K=2"), QStringLiteral("1")));
    EXPECT_FALSE(ini.setValue(QString(), QStringLiteral("K"), QStringLiteral("1")));
    EXPECT_FALSE(ini.setValue(QStringLiteral("A"), QStringLiteral(" "), QStringLiteral("1")));
    EXPECT_EQ(readBytes(path()), QByteArray("[A]\nK=1\n"));
}

TEST_F(IniFileTest, AFileThatCannotBeWrittenIsReportedAndKept)
{
    // The folder of the file does not exist, and setValue reports this by returning false.
    os::IniFile ini(folder.filePath(QStringLiteral("no-such-folder/settings.ini")));
    EXPECT_FALSE(ini.setValue(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("1")));
}

TEST_F(IniFileTest, SystemSettingsLiveInTheInstallationHome)
{
    EXPECT_EQ(os::systemSettingsPath(), os::installationHome() + QStringLiteral("/ZXsystem.ini"));
    // This writes to the settings file of the installation home, not to the temporary folder, so
    // the home must be writable and the value stays there after the test. A second IniFile then
    // reads it by path, which shows that the value reached the disk.
    ASSERT_TRUE(os::systemSettings().setValue(QStringLiteral("Install"), QStringLiteral("SystemName"),
                                              QStringLiteral("テスト")));
    EXPECT_EQ(os::IniFile(os::systemSettingsPath()).value(QStringLiteral("INSTALL"), QStringLiteral("systemname")),
              QStringLiteral("テスト"));
}

} // namespace
