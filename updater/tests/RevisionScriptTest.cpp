#include "platform/testing/QtPrinters.h"
#include "updater/LibraryInstaller.h"
#include "updater/RevisionItems.h"
#include "updater/RevisionScript.h"
#include "updater/Routine.h"
#include "updater/tests/InstallationFixture.h"

#include "platform/rtl/ShiftJis.h"

#include <gtest/gtest.h>

namespace {

using namespace updater;

// ---- the VARCHAR2 rewrite -----------------------------------------------------------

struct RewriteCase {
    const char* name;
    const char* line;
    const char* expected;
};

void PrintTo(const RewriteCase& rewrite, std::ostream* out)
{
    *out << rewrite.name;
}

class RewriteTest : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteTest, CountsColumnLengthsInCharacters)
{
    EXPECT_EQ(setSemanticsString(QString::fromUtf8(GetParam().line)), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RewriteTest,
    ::testing::Values(
        RewriteCase{"UpperCase", "alter table T add (名称 VARCHAR2(10))", "alter table T add (名称 VARCHAR2(10 CHAR))"},
        RewriteCase{"LowerCaseKeepsItsCase", "名称 varchar2(10),", "名称 varchar2(10 CHAR),"},
        RewriteCase{"TwoOnOneLine", "modify (A VARCHAR2(40), B VarChar2(5))",
                    "modify (A VARCHAR2(40 CHAR), B VarChar2(5 CHAR))"},
        RewriteCase{"NoClosingBracketOnTheLine", "名称 VARCHAR2(100", "名称 VARCHAR2(100"},
        RewriteCase{"OtherTypesUnchanged", "金額 NUMBER(12,2), 区分 CHAR(1)", "金額 NUMBER(12,2), 区分 CHAR(1)"},
        RewriteCase{"TheFirstBracketAfterTheKeyword", "VARCHAR2 の長さ (10) と NUMBER(3)",
                    "VARCHAR2 の長さ (10 CHAR) と NUMBER(3)"}),
    [](const ::testing::TestParamInfo<RewriteCase>& info) { return std::string(info.param.name); });

// A generated statement may put thousands of columns on one line.
TEST(RewriteLongLineTest, RewritesEveryColumnOfAVeryLongLine)
{
    QString line = QStringLiteral("create table T (");
    QString expected = line;
    for (int column = 0; column < 12000; ++column) {
        const QString name = QStringLiteral("C%1 ").arg(column);
        line += name + (column % 2 ? QStringLiteral("varchar2(10), ") : QStringLiteral("VARCHAR2(10), "));
        expected += name + (column % 2 ? QStringLiteral("varchar2(10 CHAR), ") : QStringLiteral("VARCHAR2(10 CHAR), "));
    }
    // Two keywords before one bracket: the bracket takes both.
    line += QStringLiteral("X VARCHAR2 VARCHAR2(1))");
    expected += QStringLiteral("X VARCHAR2 VARCHAR2(1 CHAR CHAR))");
    ASSERT_GT(line.size(), 144 * 1024);
    EXPECT_EQ(setSemanticsString(line), expected);
}

// ---- lines -------------------------------------------------------------------------------

TEST(ScriptLinesTest, TerminatorAndDroppedLines)
{
    EXPECT_TRUE(IsTerminatorLine(QStringLiteral("/")));
    EXPECT_TRUE(IsTerminatorLine(QStringLiteral("  /\t")));
    EXPECT_FALSE(IsTerminatorLine(QStringLiteral("//")));
    EXPECT_FALSE(IsTerminatorLine(QStringLiteral("/ x")));
    EXPECT_TRUE(IsDroppedLine(QStringLiteral("/* 見出し")));
    EXPECT_FALSE(IsDroppedLine(QStringLiteral(" /* 見出し */")));
}

TEST(ScriptLinesTest, ReadsShiftJisLinesAndCountsStatementsOutsideDroppedLines)
{
    const QByteArray script =
        rtl::toCp932(QStringLiteral("/* 見出し\r\ninsert 1\r\n/\r\n/*/\r\ninsert 2\r\n  /  \r\ntrailing\r\n")).bytes;
    const QStringList lines = LoadScriptLines(script);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.at(0), QStringLiteral("/* 見出し"));
    // "/*/" begins with "/*": dropped, so it ends nothing.
    EXPECT_EQ(CountStatements(lines), 2);
}

// ---- embedded items ----------------------------------------------------------------------

TEST(RevisionItemsTest, ScriptsCountUpToTheFirstMissingNumber)
{
    test::MemoryItems items;
    items.setScript(1, QStringLiteral("select 1 from dual\n/\n"));
    items.setScript(2, QStringLiteral("select 2 from dual\n/\n"));
    items.setScript(4, QStringLiteral("select 4 from dual\n/\n"));
    EXPECT_EQ(items.ScriptCount(), 2);
}

TEST(RevisionItemsTest, TheProgramCarriesItsScriptsInShiftJisFoundWithoutCase)
{
    const TEmbeddedRevisionItems items;
    const int count = items.ScriptCount();
    EXPECT_GE(count, 16);
    for (int index = 1; index <= count; ++index) {
        const std::optional<QByteArray> script = items.Find(QStringLiteral("resource_%1").arg(index));
        ASSERT_TRUE(script.has_value()) << index;
        EXPECT_TRUE(rtl::tryFromCp932(*script).has_value()) << index;
        EXPECT_FALSE(script->isValidUtf8()) << "carried in CP932: " << index;
        EXPECT_TRUE(script->contains("\r\n/\r\n")) << index;
        EXPECT_FALSE(script->contains(" CHAR)")) << "scripts leave the length unit to the runner: " << index;
    }
    EXPECT_FALSE(items.Find(TRevisionItems::ScriptName(count + 1)).has_value());
}

#ifdef TESSIVANE_CALC_LIBRARY_PATH
TEST(RevisionItemsTest, TheProgramCarriesTheLibraryBuiltWithItForEveryAcceptedBuild)
{
    const TEmbeddedRevisionItems items;
    const QByteArray library = test::readFile(QStringLiteral(TESSIVANE_CALC_LIBRARY_PATH));
    ASSERT_FALSE(library.isEmpty());
    for (const char* name : {"DLL_59", "DLL_60", "DLL_61", "DLL_62", "DLL_61_1"}) {
        const std::optional<QByteArray> archive = items.Find(QString::fromLatin1(name));
        ASSERT_TRUE(archive.has_value()) << name;
        EXPECT_EQ(test::zipContent(*archive, CalculationLibraryFileName()), library) << name;
    }
}
#endif

// ---- plain routines ----------------------------------------------------------------------

TEST(RoutineTest, FoldersGetTheirSeparatorOnce)
{
    EXPECT_EQ(FAdjustDirectoryPath(QStringLiteral("/opt/tessivane")), QStringLiteral("/opt/tessivane/"));
    EXPECT_EQ(FAdjustDirectoryPath(QStringLiteral("/opt/tessivane/")), QStringLiteral("/opt/tessivane/"));
    EXPECT_EQ(FAdjustDirectoryPath(QStringLiteral("C:\\Tessivane\\")), QStringLiteral("C:\\Tessivane\\"));
    EXPECT_EQ(FAdjustDirectoryPath(QStringLiteral("C:\\Tessivane")), QStringLiteral("C:\\Tessivane\\"));
    EXPECT_EQ(FAdjustDirectoryPath(QString()), QString());
}

TEST(RoutineTest, TextsArePaddedAndCut)
{
    EXPECT_EQ(SFillStrL(QStringLiteral("7"), u'0', 3), QStringLiteral("007"));
    EXPECT_EQ(SFillStrL(QStringLiteral("1234"), u'0', 3), QStringLiteral("1234"));
    EXPECT_EQ(SDelTailStr(QStringLiteral("a.dll"), QStringLiteral(".dll")), QStringLiteral("a"));
    EXPECT_EQ(SDelTailStr(QStringLiteral("a.dll"), QStringLiteral(".so")), QStringLiteral("a.dll"));
}

class SettingsRoutineTest : public test::InstallationFixture {};

TEST_F(SettingsRoutineTest, AnEmptyValueIsReplacedByTheDefault)
{
    setSetting(QStringLiteral("Excel"), QStringLiteral("ClassName"), QString());
    EXPECT_EQ(ZXIniRead(QStringLiteral("Excel"), QStringLiteral("ClassName"), QStringLiteral("Excel.Application")),
              QStringLiteral("Excel.Application"));
    EXPECT_EQ(os::systemSettings().value(QStringLiteral("Excel"), QStringLiteral("ClassName")),
              QStringLiteral("Excel.Application"));
}

TEST_F(SettingsRoutineTest, AnyIniFileIsReadWithADefaultForAMissingKey)
{
    const QString path = folder.filePath(QStringLiteral("any.ini"));
    test::writeFile(path, "[S]\nK=v\nE=\n");
    EXPECT_EQ(OSIniRead(path, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("d")), QStringLiteral("v"));
    EXPECT_EQ(OSIniRead(path, QStringLiteral("S"), QStringLiteral("E"), QStringLiteral("d")), QString());
    EXPECT_EQ(OSIniRead(path, QStringLiteral("S"), QStringLiteral("X"), QStringLiteral("d")), QStringLiteral("d"));
}

TEST_F(SettingsRoutineTest, TheConnectTypeIsOneWithoutTheProductKey)
{
    EXPECT_EQ(ZXGetConnectType(), QStringLiteral("1"));
    setRegistry(ProductKey, QStringLiteral("TESSIVANE_HOME"), QStringLiteral("/opt"));
    EXPECT_EQ(ZXGetConnectType(), QString());
    setRegistry(ProductKey, QStringLiteral("ConnectType"), QStringLiteral("2"));
    EXPECT_EQ(ZXGetConnectType(), QStringLiteral("2"));
}

TEST_F(SettingsRoutineTest, AVariableIsExtendedAtTheFront)
{
    qunsetenv("TESSIVANE_TEST_LIST");
    OSAddEnv(QStringLiteral("TESSIVANE_TEST_LIST"), QStringLiteral("/a"));
    EXPECT_EQ(OSGetEnv(QStringLiteral("TESSIVANE_TEST_LIST")), QStringLiteral("/a"));
    OSAddEnv(QStringLiteral("TESSIVANE_TEST_LIST"), QStringLiteral("/b"));
    EXPECT_EQ(OSGetEnv(QStringLiteral("TESSIVANE_TEST_LIST")), QStringLiteral("/b:/a"));
    qunsetenv("TESSIVANE_TEST_LIST");
}

} // namespace
