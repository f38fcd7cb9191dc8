#include "platform/testing/QtPrinters.h"
#include "updater/BDECtrlA.h"
#include "updater/Routine.h"
#include "updater/ZXLink.h"
#include "updater/tests/InstallationFixture.h"

#include "platform/rtl/ShiftJis.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using updater::TBDECtrl;
using updater::test::BdeConfigBytes;
using updater::test::configWithAliases;
using updater::test::InstallationFixture;
using updater::test::writeFile;

// ---- the configuration file ------------------------------------------------------

class ConfigFileTest : public InstallationFixture {};

TEST_F(ConfigFileTest, ResolvesAnAliasToItsServerName)
{
    installConfig(configWithAliases({{QStringLiteral("OraConnect"), QStringLiteral("TESSIDB")},
                                     {QStringLiteral("試験用"), QStringLiteral("試験ＤＢ")}}));
    TBDECtrl reader;
    ASSERT_TRUE(reader.Load());
    EXPECT_FALSE(reader.LoadStoppedEarly());
    EXPECT_EQ(reader.GetDatabaseName(QStringLiteral("OraConnect")), QStringLiteral("TESSIDB"));
    EXPECT_EQ(reader.GetDatabaseName(QStringLiteral("試験用")), QStringLiteral("試験ＤＢ"));
    EXPECT_EQ(reader.GetDatabaseName(QStringLiteral("Unknown")), QString());
    // The tree: folders hold folders and entries, an entry holds its value.
    const updater::TZXTreeNode* version = reader.FindTreeNode(QStringLiteral("DRIVERS\\ORACLE\\VERSION"));
    ASSERT_NE(version, nullptr);
    ASSERT_EQ(version->TreeNodes()->Count(), 1);
    EXPECT_EQ(version->ChildNode(0)->Text()->Text(), QStringLiteral("4.0"));
    EXPECT_EQ(version->ChildNode(0)->TreeNodes()->Count(), 0);
}

TEST_F(ConfigFileTest, PathsIgnoreTheCaseOfAsciiLettersOnly)
{
    BdeConfigBytes config;
    config.folder(QStringLiteral("DATABASES"))
        .folder(QStringLiteral("ＡＬＩＡＳ"))
        .folder(QStringLiteral("DB OPEN"))
        .entry(QStringLiteral("SERVER NAME"), QStringLiteral("SRV"))
        .end()
        .end()
        .end();
    installConfig(config.bytes());
    TBDECtrl reader;
    ASSERT_TRUE(reader.Load());
    EXPECT_NE(reader.FindTreeNode(QStringLiteral("databases\\ＡＬＩＡＳ\\db open\\server name")), nullptr);
    EXPECT_EQ(reader.GetDatabaseName(QStringLiteral("ＡＬＩＡＳ")), QStringLiteral("SRV"));
    // Full-width letters are compared as they are.
    EXPECT_EQ(reader.GetDatabaseName(QStringLiteral("ａｌｉａｓ")), QString());
}

struct DamageCase {
    const char* name;
    QByteArray tail;  // after a complete alias folder
};

void PrintTo(const DamageCase& damage, std::ostream* out)
{
    *out << damage.name;
}

class DamagedConfigTest : public InstallationFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedConfigTest, StopsReadingAndKeepsWhatWasRead)
{
    QByteArray bytes = BdeConfigBytes()
                           .folder(QStringLiteral("DATABASES"))
                           .folder(QStringLiteral("A"))
                           .folder(QStringLiteral("DB OPEN"))
                           .entry(QStringLiteral("SERVER NAME"), QStringLiteral("SRV_A"))
                           .end()
                           .end()
                           .bytes();
    bytes += GetParam().tail;
    installConfig(bytes);
    TBDECtrl reader;
    ASSERT_TRUE(reader.Load());
    EXPECT_TRUE(reader.LoadStoppedEarly());
    EXPECT_EQ(reader.GetDatabaseName(QStringLiteral("A")), QStringLiteral("SRV_A"));
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedConfigTest,
    ::testing::Values(DamageCase{"UnknownRecord", QByteArray("\x05\x00\x01", 3)},
                      DamageCase{"FolderNameWithoutTerminator", QByteArray("\x03\x00\x00\x00" "B\x00\x01", 7)},
                      DamageCase{"EntryWithoutValueTerminator",
                                 QByteArray("\x03\x00\x01\x00" "X\x00\x04\x00" "abc", 11)},
                      DamageCase{"FolderEndWithoutFolder", QByteArray("\x02\x00\x02\x00\x02\x00", 6)},
                      DamageCase{"HalfARecordAtTheEnd", QByteArray("\x03", 1)}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(ConfigFileTest, AnEmptyFileReadsAsNothing)
{
    installConfig({});
    TBDECtrl reader;
    EXPECT_FALSE(reader.Load());
    EXPECT_EQ(reader.RootNode()->TreeNodes()->Count(), 0);
}

TEST_F(ConfigFileTest, ByteHelpersCompareAndCutAtTerminators)
{
    installConfig(QByteArray("\x03\x00\x01\x00" "\x83\x65\x83\x58\x83\x67" "\x00\x04\x00", 13));
    TBDECtrl reader;
    reader.Load();
    EXPECT_TRUE(reader.CheckBytes(0, QByteArray("\x03\x00\x01\x00", 4)));
    EXPECT_FALSE(reader.CheckBytes(0, QByteArray("\x03\x00\x00\x00", 4)));
    EXPECT_FALSE(reader.CheckBytes(12, QByteArray("\x00\x04", 2)));
    EXPECT_EQ(reader.GetItemName(4, QByteArray("\x00\x04\x00", 3)), std::optional<QString>(QStringLiteral("テスト")));
    EXPECT_EQ(reader.GetItemName(4, QByteArray("\x00\x01\x00", 3)), std::nullopt);
    EXPECT_TRUE(TBDECtrl::IsMatchBytes({}, QByteArray("ab")));
    EXPECT_TRUE(TBDECtrl::IsMatchBytes(QByteArray("ab"), QByteArray("abc")));
    EXPECT_FALSE(TBDECtrl::IsMatchBytes(QByteArray("abc"), QByteArray("ab")));
}

// ---- finding the installation ------------------------------------------------------

class InitializeTest : public InstallationFixture {
protected:
    void SetUp() override
    {
        InstallationFixture::SetUp();
        installConfig(configWithAliases({{QStringLiteral("OraConnect"), QStringLiteral("TESSIDB")},
                                         {QStringLiteral("ASPALIAS"), QStringLiteral("ASPDB")},
                                         {QStringLiteral("OWNCLIENT"), QStringLiteral("OWNDB")}}));
        installRoot = folder.filePath(QStringLiteral("install")) + QLatin1Char('/');
        QDir().mkpath(installRoot);
        setSetting(QStringLiteral("Install"), QStringLiteral("InstallRoot"), installRoot);
    }

    void writeAliasFile(const QString& text)
    {
        writeFile(installRoot + QStringLiteral("ZXasp.inf"), text.toUtf8());
    }

    QString installRoot;
};

TEST_F(InitializeTest, WithoutAliasFileOrOwnClientTheAliasIsOraConnect)
{
    TBDECtrl reader;
    reader.Initialize(QString(), QString());
    EXPECT_EQ(reader.InstallRoot(), installRoot);
    EXPECT_EQ(reader.BDEAliasName(), QStringLiteral("OraConnect"));
    EXPECT_EQ(reader.DatabaseName(), QStringLiteral("TESSIDB"));
}

TEST_F(InitializeTest, AnAliasFileWithoutEnabledCounts)
{
    writeAliasFile(QStringLiteral("[ASP]\nAliasName=ASPALIAS\n"));
    TBDECtrl reader;
    reader.Initialize(QString(), QString());
    EXPECT_EQ(reader.BDEAliasName(), QStringLiteral("ASPALIAS"));
    EXPECT_EQ(reader.DatabaseName(), QStringLiteral("ASPDB"));
}

TEST_F(InitializeTest, AnAliasFileThatIsNotEnabledIsIgnored)
{
    writeAliasFile(QStringLiteral("[ASP]\nEnabled=1\nAliasName=ASPALIAS\n"));
    TBDECtrl reader;
    reader.Initialize(QString(), QString());
    EXPECT_EQ(reader.BDEAliasName(), QStringLiteral("OraConnect"));
}

TEST_F(InitializeTest, GivenArgumentsAreTakenAsTheyAre)
{
    writeAliasFile(QStringLiteral("[ASP]\nAliasName=ASPALIAS\n"));
    TBDECtrl reader;
    reader.Initialize(QStringLiteral("/opt/elsewhere/"), QStringLiteral("OWNCLIENT"));
    EXPECT_EQ(reader.InstallRoot(), QStringLiteral("/opt/elsewhere/"));
    EXPECT_EQ(reader.BDEAliasName(), QStringLiteral("OWNCLIENT"));
    EXPECT_EQ(reader.DatabaseName(), QStringLiteral("OWNDB"));
}

TEST_F(InitializeTest, AnInstallationWithItsOwnClientTakesTheRegisteredAliasAndExtendsThePathOnce)
{
    setRegistry(updater::ProductKey, QStringLiteral("ConnectType"), QStringLiteral("2"));
    setRegistry(updater::OraClientKey, QString::fromLatin1(updater::OraClientAliasValue), QStringLiteral("OWNCLIENT"));
    const QString pathBefore = qEnvironmentVariable("PATH");

    TBDECtrl reader;
    reader.Initialize(QString(), QString());
    EXPECT_EQ(reader.BDEAliasName(), QStringLiteral("OWNCLIENT"));
    EXPECT_EQ(reader.DatabaseName(), QStringLiteral("OWNDB"));
    EXPECT_EQ(qEnvironmentVariable("PATH"), installRoot + QStringLiteral("OraClient/BIN") + QDir::listSeparator() + pathBefore);
    EXPECT_EQ(qEnvironmentVariable("TNS_ADMIN"), installRoot + QStringLiteral("OraClient/NETWORK/ADMIN"));
    EXPECT_EQ(qEnvironmentVariable("NLS_LANG"), QStringLiteral("JAPANESE_JAPAN.JA16SJIS"));
}

TEST_F(InitializeTest, WithoutOwnClientTheEnvironmentStaysAndTheRegisteredAliasIsNotUsed)
{
    setRegistry(updater::ProductKey, QStringLiteral("ConnectType"), QStringLiteral("1"));
    setRegistry(updater::OraClientKey, QString::fromLatin1(updater::OraClientAliasValue), QStringLiteral("OWNCLIENT"));
    const QString pathBefore = qEnvironmentVariable("PATH");
    TBDECtrl reader;
    reader.Initialize(QString(), QString());
    EXPECT_EQ(reader.BDEAliasName(), QStringLiteral("OraConnect"));
    EXPECT_EQ(qEnvironmentVariable("PATH"), pathBefore);
}

TEST_F(InitializeTest, AMissingInstallationFolderIsWrittenBackWithTheDefault)
{
    forgetSettings();
    installConfig(configWithAliases({{QStringLiteral("OraConnect"), QStringLiteral("TESSIDB")}}));
    TBDECtrl reader;
    reader.Initialize(QString(), QString());
    const QString home = os::installationHome();
    EXPECT_EQ(reader.InstallRoot(), home + QLatin1Char('/'));
    EXPECT_EQ(os::systemSettings().value(QStringLiteral("Install"), QStringLiteral("InstallRoot")), home);
}

TEST_F(InitializeTest, AnUnreadableConfigurationFileLeavesEverythingEmpty)
{
    setRegistry(updater::BDEKey, QString::fromLatin1(updater::BDEConfigFileValue),
                folder.filePath(QStringLiteral("missing.cfg")));
    TBDECtrl reader;
    EXPECT_THROW(reader.Initialize(QString(), QString()), updater::TConfigFileError);
    EXPECT_TRUE(reader.InstallRoot().isEmpty());
    EXPECT_TRUE(reader.BDEAliasName().isEmpty());
    EXPECT_TRUE(reader.DatabaseName().isEmpty());
}

// ---- the connection holder ----------------------------------------------------------

class FuncParamTest : public InstallationFixture {};

TEST_F(FuncParamTest, TheRegisteredAliasWinsOnlyForAnOwnClient)
{
    updater::TFuncParam context;
    setRegistry(updater::OraClientKey, QString::fromLatin1(updater::OraClientAliasValue), QStringLiteral("OWN"));
    EXPECT_EQ(context.GetBDEAliasName(QStringLiteral("DEF")), QStringLiteral("DEF"));
    setRegistry(updater::ProductKey, QStringLiteral("ConnectType"), QStringLiteral("2"));
    EXPECT_EQ(context.GetBDEAliasName(QStringLiteral("DEF")), QStringLiteral("OWN"));
}

TEST_F(FuncParamTest, TheLoginComesFromTheRegistryWithUserSystemByDefault)
{
    setRegistry(admin::LoginKey, QString::fromLatin1(admin::LoginPasswordValue), QStringLiteral("pw"));
    updater::TFuncParam context;
    EXPECT_EQ(context.Login().userName, QStringLiteral("system"));
    EXPECT_EQ(context.Login().password, QStringLiteral("pw"));
}

TEST_F(FuncParamTest, TheMainConnectionGoesToTheDatabaseOfTheNetServiceName)
{
    const QString database = folder.filePath(QStringLiteral("named.db"));
    updater::test::createDatabaseFromSchema(database);
    setSetting(QStringLiteral("Databases"), QStringLiteral("TESSIDB"), database);
    updater::TFuncParam context;
    EXPECT_THROW(context.clDatabase->open(), db::DatabaseError);  // no database named yet
    context.SetDatabaseName(QStringLiteral("TESSIDB"));
    EXPECT_NO_THROW(context.clDatabase->open());
    context.clQuery1->setSql(QStringLiteral("select BUILDNUMBER from BASIC.ＺＸリリース情報"));
    context.clQuery1->open();
    EXPECT_EQ(context.clQuery1->field(QStringLiteral("BUILDNUMBER")).asInteger(), 62);
    context.ZXCloseDB();
    EXPECT_FALSE(context.clQuery1->isActive());
}

TEST_F(FuncParamTest, TheDebugLogGetsOneLinePerCall)
{
    updater::TFuncParam context;
    context.SetDebugLogFile(folder.filePath(QStringLiteral("debug.log")));
    context.DebugLogWrite(QStringLiteral("一行目"));
    context.DebugLogWrite(QStringLiteral("二行目"));
    EXPECT_EQ(QString::fromUtf8(updater::test::readFile(context.DebugLogFile())), QStringLiteral("一行目\n二行目\n"));
}

TEST_F(FuncParamTest, TheSpreadsheetClassIsWrittenBackAndTheDefaultAnswered)
{
    updater::TFuncParam context;
    EXPECT_EQ(context.ExcelApplicationName(), QStringLiteral("Excel.Application"));
    EXPECT_EQ(os::systemSettings().value(QStringLiteral("Excel"), QStringLiteral("ClassName")),
              QStringLiteral("Excel.Application"));
}

} // namespace
