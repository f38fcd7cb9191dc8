// A program delivered from outside the package is stored in the database with its
// module files and environment XML (both engines, all or nothing), installed below the
// module root with the update number recorded, and reinstalled only when that number
// changes. Damaged data or a file that cannot be written leaves the previous
// installation as it was; a delivery older than the stored program is refused.

#include "SystemTestSupport.h"

#include "framework/system/ZXProgramFile.h"
#include "framework/system/ZXProgramInstall.h"
#include "framework/system/ZXProgramStartSupport.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"

#include "platform/os/RegistryStore.h"
#include "platform/testing/FaultInjector.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Follows a delivered program from memory to the database and on to disk. delivery() builds it,
// store() saves it in a transaction, stored() reads its header back by GUID, and
// TZXProgramInstaller writes the files below root and notes the update number in the registry
// store. The ProgramInstallTest cases run once per database engine, each with its own temporary
// folder that holds both the module root and the registry. A program has to be stored before its
// header can be loaded, and a finished download is what turns IsUpdateRequired to false. The plain
// tests at the end cover path joining, the info text and a program without a type.
const QString kGUID = QStringLiteral("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");
// This number returns as group and project ID of the program's task row and as a level of its
// registry key, where the tests spell it out as 9999999.
constexpr int kOutsideType = 9999999;

// A file that cannot be opened yields a marker text, so a missing file never compares equal to an
// empty one.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Makes the parent folders first. The ASSERT leaves only this helper: the calling test is marked
// as failed but runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Program 5 of the outside type: two module files (the second in its own folder) and
// its environment XML.
std::unique_ptr<TZXProgram> delivery(int updateNO, const QByteArray& main = "main-v2", const QByteArray& helper = "helper-v2")
{
    auto program = std::make_unique<TZXProgram>();
    program->CUnyoTypeID()->SetNumber(kOutsideType);
    program->ProgramID()->SetNumber(5);
    program->ProgramName()->SetText(QStringLiteral("訪問記録連携"));
    program->ProgramGUID()->SetText(kGUID);
    program->UpdateNO()->SetNumber(updateNO);
    program->DevelopmentAgency()->SetText(QStringLiteral("ケア連携工房"));
    program->MenuItemName()->SetText(QStringLiteral("訪問記録の送信"));
    program->XMLData()->SetText(QStringLiteral("<Env><Send>1</Send></Env>"));
    // A file without a folder goes into the program's own folder; one with a folder goes to that
    // folder directly below the module root.
    const auto addFile = [&](const QString& name, const QString& folder, const QByteArray& bytes) {
        auto* file = static_cast<TZXProgramFile*>(program->FileList()->ZXAdd());
        file->FileName()->SetText(name);
        file->RegFileName()->SetText(name);
        file->ModuleFoulderName()->SetText(folder);
        // The true length of the data. The installer refuses a file whose data does not match it,
        // which DamagedDataInstallsNothing relies on.
        file->FileSize()->SetNumber(static_cast<int>(bytes.size()));
        file->Data()->Write(bytes);
        file->UpdateStatus()->SetNumber(1);
    };
    // The order matters: the first file is the main module, which gives ModuleFileName and the
    // name of the XML file, and the helper is stored with SEQNO 2.
    addFile(QStringLiteral("VisitSend.so"), QString(), main);
    addFile(QStringLiteral("VisitHelper.so"), QStringLiteral("helpers"), helper);
    return program;
}

class ProgramInstallTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = systemtest::makeHost(GetParam());
        // The skip returns from SetUp and the test body does not run, so root stays unset without
        // harm.
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        ASSERT_TRUE(folder.isValid());
        // Only the path is set. The folder itself is left for the installer to make, so its
        // absence later proves that nothing was written.
        root = folder.filePath(QStringLiteral("programs"));
    }

    int count(const QString& sql) { return host->scalar(sql).toInt(); }

    // Commits only when SaveToDB reports success. A refused save is rolled back, so the rows
    // stored earlier remain.
    bool store(TZXProgram& program)
    {
        host->database().startTransaction();
        const bool saved = program.SaveToDB();
        if (saved)
            host->database().commit();
        else
            host->database().rollback();
        return saved;
    }

    // The stored program, header only, as a workstation sees it before starting it.
    std::unique_ptr<TZXProgram> stored()
    {
        auto program = std::make_unique<TZXProgram>();
        program->ProgramGUID()->SetText(kGUID);
        // Has to be set before LoadFromDB, which then leaves out file data and XML. The check
        // below is an EXPECT because an ASSERT cannot be used in a function that returns a value.
        program->HeaderOnly = true;
        EXPECT_TRUE(program->LoadFromDB());
        return program;
    }

    // Root, the folder for outside programs and the GUID. The main module and the XML file land
    // here, but the helper does not.
    QString programFolder() const { return root + QStringLiteral("/パッケージ外/") + kGUID; }

    std::unique_ptr<testhost::TestHost> host;
    QTemporaryDir folder;
    QString root;
    // Built from folder, so it must stay declared after it; members are initialized in the order
    // of their declaration.
    os::RegistryStore registry{folder.filePath(QStringLiteral("registry"))};
};

TEST_P(ProgramInstallTest, TheProgramIsStoredWithItsFilesAndXMLAndReadBack)
{
    auto program = delivery(3);
    ASSERT_TRUE(store(*program));
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.UTプログラムF where プログラムID = 5")), 2);
    // Saving the program also makes a task row for it, with the program ID 5 as task ID.
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.UG運用業務 where 運用グループID = 9999999 "
                                   "and 運用事業ID = 9999999 and 運用業務ID = 5")), 1);

    TZXProgram loaded;
    // The GUID alone is enough to find the program; type and program ID are not given.
    loaded.ProgramGUID()->SetText(kGUID);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.ProgramName()->Text(), QStringLiteral("訪問記録連携"));
    EXPECT_EQ(loaded.UpdateNO()->Number(), 3);
    // The delivery never sets this folder or the module file name below. The folder is built from
    // the GUID, the file name is taken from the first file.
    EXPECT_EQ(loaded.ModuleFoulderName()->Text(), QStringLiteral("パッケージ外/") + kGUID);
    EXPECT_EQ(loaded.ModuleFileName()->Text(), QStringLiteral("VisitSend.so"));
    EXPECT_EQ(loaded.XMLData()->Text().trimmed(), QStringLiteral("<Env><Send>1</Send></Env>"));
    ASSERT_EQ(loaded.FileList()->Count(), 2);
    const auto* helper = static_cast<const TZXProgramFile*>(loaded.FileList()->Items(1));
    EXPECT_EQ(helper->SEQNO()->Number(), 2);
    EXPECT_EQ(helper->ModuleFoulderName()->Text(), QStringLiteral("helpers"));
    EXPECT_EQ(helper->Data()->Bytes(), QByteArray("helper-v2"));
    // Filled in by the save, since the delivery leaves the creation time unset.
    EXPECT_FALSE(helper->UpdateInfoEx()->SakuseiDateTime()->IsNull());

    // Header only: the rows without the data and the XML.
    const auto header = stored();
    ASSERT_EQ(header->FileList()->Count(), 2);
    // The row is there but its data is null. The installer is given such a header and still writes
    // full files, so it has to fetch the data itself.
    EXPECT_TRUE(static_cast<const TZXProgramFile*>(header->FileList()->Items(0))->Data()->IsNull());
    EXPECT_TRUE(header->XMLData()->Text().isEmpty());
}

TEST_P(ProgramInstallTest, StoringIsAllOrNothing)
{
    auto older = delivery(2, "main-v1", "helper-v1");
    // With version 2 already stored, the save under test replaces existing rows, and a failure
    // halfway must bring those back.
    ASSERT_TRUE(store(*older));
    auto program = delivery(3);
    const int failures = db::testing::expectAtomic(host->database(), [&] { return fTransSaveToDB(program.get()); });
    // Demands at least five failures, so the check cannot pass by breaking off only at the first
    // steps of the save.
    EXPECT_GT(failures, 4);
}

TEST_P(ProgramInstallTest, AnOlderDeliveryIsRefusedAndTheStoredOneStays)
{
    auto program = delivery(4);
    ASSERT_TRUE(store(*program));
    host->messages().clear();
    auto older = delivery(3, "main-old", "helper-old");
    EXPECT_FALSE(store(*older));
    // Exactly one message may appear. Its beginning and its last line are compared, because the
    // lines between them are not the point here.
    ASSERT_EQ(host->messages().messages().size(), 1u);
    EXPECT_TRUE(host->messages().lastMessage().text.startsWith(QStringLiteral("登録済みのプログラムより古いため登録できません。")));
    EXPECT_TRUE(host->messages().lastMessage().text.endsWith(QStringLiteral("【登録済みの更新NO】 4")));
    // The refused save carried number 3, so a 4 here shows that the stored row was not touched.
    EXPECT_EQ(count(QStringLiteral("select 更新NO from GROUPWARE.UTプログラム where プログラムID = 5")), 4);
    // The same number again (a repeated delivery) is accepted.
    auto again = delivery(4);
    EXPECT_TRUE(store(*again));
}

TEST_P(ProgramInstallTest, DeletingRemovesEveryRowOfTheProgram)
{
    auto program = delivery(3);
    ASSERT_TRUE(store(*program));
    host->database().startTransaction();
    // DeleteDB runs inside a transaction that the caller opens and commits, just as store() does
    // for saving.
    ASSERT_TRUE(program->DeleteDB());
    host->database().commit();
    // Counts whole tables without a condition, which works because this test has stored a single
    // program.
    for (const char* table : {"UTプログラム", "UTプログラムF", "UTプログラムK"})
        EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.%1").arg(QString::fromUtf8(table))), 0) << table;
    // The task row made by the save has to go with the program, or the menu data would point to a
    // program that no longer exists.
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.UG運用業務 where 運用業務ID = 5")), 0);
}

TEST_P(ProgramInstallTest, InstallingWritesTheFilesAndRecordsTheUpdateNumber)
{
    auto program = delivery(3);
    ASSERT_TRUE(store(*program));
    const auto header = stored();
    TZXProgramInstaller installer(registry, QString());
    // Nothing is recorded for this program yet, and a missing record counts as a required update.
    EXPECT_TRUE(installer.IsUpdateRequired(*header));

    host->messages().clear();
    QString error;
    ASSERT_TRUE(installer.DownloadProgram(*header, root, true, &error)) << error.toStdString();
    EXPECT_EQ(readFile(programFolder() + QStringLiteral("/VisitSend.so")), QByteArray("main-v2"));
    // The helper's folder is taken from the module root, not from the program's folder.
    EXPECT_EQ(readFile(root + QStringLiteral("/helpers/VisitHelper.so")), QByteArray("helper-v2"));
    // The XML file stands beside the main module and has its name: VisitSend.so gives
    // VisitSend.xml.
    EXPECT_EQ(readFile(programFolder() + QStringLiteral("/VisitSend.xml")).trimmed(), QByteArray("<Env><Send>1</Send></Env>"));
    // The header has not changed since the first call; the answer is different because the
    // download has recorded number 3.
    EXPECT_FALSE(installer.IsUpdateRequired(*header));
    EXPECT_EQ(registry.integer(os::RegistryRoot::LocalMachine,
                               QStringLiteral("\\SOFTWARE\\Tessivane\\ProgramFiles\\9999999\\") + kGUID,
                               QStringLiteral("UpdateNO")),
              3);
    ASSERT_EQ(host->messages().messages().size(), 1u);
    EXPECT_TRUE(host->messages().lastMessage().text.startsWith(
        QStringLiteral("下記プログラムがインストールされました。\r\nダウンロードを行います。\r\n\r\n【ﾌﾟﾛｸﾞﾗﾑ名】 訪問記録連携")));

    // A newer delivery: an update, the replaced files kept in the backup folder.
    auto newer = delivery(4, "main-v3", "helper-v3");
    ASSERT_TRUE(store(*newer));
    const auto next = stored();
    EXPECT_TRUE(installer.IsUpdateRequired(*next));
    ASSERT_TRUE(installer.DownloadProgram(*next, root, true, &error)) << error.toStdString();
    EXPECT_TRUE(host->messages().lastMessage().text.startsWith(
        QStringLiteral("下記プログラムが更新されました。\r\nアップデートを行います。")));
    // Recorded 3 against stored 4 asked for the update, and the new file stands under the same
    // name as the old one.
    EXPECT_EQ(readFile(programFolder() + QStringLiteral("/VisitSend.so")), QByteArray("main-v3"));
    const QString backup = TZXProgramInstaller::BackupFolder(root, *next);
    // The backup holds the bytes that were replaced, v2 and not v3. Both files lie directly in it,
    // so the helper loses its helpers folder there.
    EXPECT_EQ(readFile(backup + QStringLiteral("/VisitSend.so")), QByteArray("main-v2"));
    EXPECT_EQ(readFile(backup + QStringLiteral("/VisitHelper.so")), QByteArray("helper-v2"));
    EXPECT_FALSE(installer.IsUpdateRequired(*next));
}

TEST_P(ProgramInstallTest, AServerNumberKeepsTheRecordUnderItsServer)
{
    auto program = delivery(3);
    ASSERT_TRUE(store(*program));
    const auto header = stored();
    // Both installers share one registry and one module root. Only the server number sets their
    // keys apart.
    TZXProgramInstaller single(registry, QString());
    TZXProgramInstaller server(registry, QStringLiteral("02"));
    EXPECT_EQ(server.RegistryKey(*header),
              QStringLiteral("\\SOFTWARE\\Tessivane\\ZXServers\\02\\ProgramFiles\\9999999\\") + kGUID);
    ASSERT_TRUE(server.DownloadProgram(*header, root, false));
    EXPECT_FALSE(server.IsUpdateRequired(*header));
    // The download through the other installer wrote its record under server 02, so this one still
    // finds none of its own.
    EXPECT_TRUE(single.IsUpdateRequired(*header));
    // A lower recorded number also asks for the program to be written again.
    registry.setInteger(os::RegistryRoot::LocalMachine, server.RegistryKey(*header), QStringLiteral("UpdateNO"), 9);
    // Recorded 9 against stored 3 also asks for an update: the numbers are compared for being
    // different, not for which is larger.
    EXPECT_TRUE(server.IsUpdateRequired(*header));
}

TEST_P(ProgramInstallTest, AFailedCopyLeavesThePreviousInstallationAsItWas)
{
    auto program = delivery(3);
    ASSERT_TRUE(store(*program));
    TZXProgramInstaller installer(registry, QString());
    // Puts version 3 on disk and in the registry, the state that the failed update has to return
    // to.
    ASSERT_TRUE(installer.DownloadProgram(*stored(), root, false));

    auto newer = delivery(4, "main-v3", "helper-v3");
    ASSERT_TRUE(store(*newer));
    // The helper's folder cannot be made: a file stands where it would go, after the
    // main file has already been replaced.
    ASSERT_TRUE(QDir(root + QStringLiteral("/helpers")).removeRecursively());
    writeFile(root + QStringLiteral("/helpers"), "in the way");
    QString error;
    EXPECT_FALSE(installer.DownloadProgram(*stored(), root, false, &error));
    EXPECT_FALSE(error.isEmpty());
    // The main file must be back at v2. A v3 here would leave a new main module beside an old
    // record.
    EXPECT_EQ(readFile(programFolder() + QStringLiteral("/VisitSend.so")), QByteArray("main-v2"));
    EXPECT_EQ(readFile(programFolder() + QStringLiteral("/VisitSend.xml")).trimmed(), QByteArray("<Env><Send>1</Send></Env>"));
    // The database has 4 and the registry still 3, so the next start tries the update again.
    EXPECT_TRUE(installer.IsUpdateRequired(*stored()));
    EXPECT_EQ(registry.integer(os::RegistryRoot::LocalMachine, installer.RegistryKey(*stored()),
                               QStringLiteral("UpdateNO")),
              3);
}

TEST_P(ProgramInstallTest, DamagedDataInstallsNothing)
{
    auto program = delivery(3);
    ASSERT_TRUE(store(*program));
    TZXProgramInstaller installer(registry, QString());
    ASSERT_TRUE(installer.DownloadProgram(*stored(), root, false));
    auto newer = delivery(4, "main-v3", "helper-v3");
    // Claims 4096 bytes for the nine bytes of "helper-v3". The save accepts this, and the mismatch
    // comes out only at installation.
    static_cast<TZXProgramFile*>(newer->FileList()->Items(1))->FileSize()->SetNumber(4096);
    ASSERT_TRUE(store(*newer));
    QString error;
    EXPECT_FALSE(installer.DownloadProgram(*stored(), root, false, &error));
    // The message has to name the damaged file, so that the user can tell which part of the
    // delivery is bad.
    EXPECT_TRUE(error.contains(QStringLiteral("VisitHelper.so"))) << error.toStdString();
    // The main file was in order, yet it is not replaced either: one bad file stops the whole
    // update.
    EXPECT_EQ(readFile(programFolder() + QStringLiteral("/VisitSend.so")), QByteArray("main-v2"));
    EXPECT_EQ(readFile(root + QStringLiteral("/helpers/VisitHelper.so")), QByteArray("helper-v2"));
    EXPECT_FALSE(QDir(TZXProgramInstaller::BackupFolder(root, *stored())).exists());
}

// The names stored with a program never lead out of the module root: a file name with a
// path, a folder that climbs out and a GUID that does (the program's folder and its backup
// folder are named after it) are refused before anything on disk changes.
TEST_P(ProgramInstallTest, NamesThatLeadOutOfTheModuleRootInstallNothing)
{
    // A folder beside the module root, where "../../victim" below the root's own folders
    // arrives; the backup step would empty it.
    const QString victim = folder.filePath(QStringLiteral("victim"));
    // Two traces of damage: keep.txt would vanish if the folder were emptied, and VisitSend.so
    // would change if the module were written into it.
    writeFile(victim + QStringLiteral("/keep.txt"), "keep");
    writeFile(victim + QStringLiteral("/VisitSend.so"), "theirs");
    // Each case spoils one name, and named is the piece the error must quote. With the GUID
    // ../../victim the path goes from the root into the outside folder, back up twice and so into
    // victim; with .. the program's folder would be the module root itself. That last case looks
    // for the brackets too, as two dots alone could match by chance.
    const struct {
        const char* guid;
        const char* mainFile;
        const char* helperFolder;
        const char* named;
    } cases[] = {
        {"", "../../../escaped.txt", "helpers", "../../../escaped.txt"},
        {"", "sub/VisitSend.so", "helpers", "sub/VisitSend.so"},
        {"", "VisitSend.so", "../victim", "../victim/VisitHelper.so"},
        {"", "VisitSend.so", "/tmp", "/tmp/VisitHelper.so"},
        {"../../victim", "VisitSend.so", "helpers", "../../victim"},
        {"..", "VisitSend.so", "helpers", "「..」"},
    };
    for (const auto& c : cases) {
        // Adds the name under test to each failure message, since all cases share the same checks.
        SCOPED_TRACE(c.named);
        const QString guid = *c.guid != 0 ? QString::fromUtf8(c.guid) : kGUID;
        auto program = delivery(3);
        program->ProgramGUID()->SetText(guid);
        // Only RegFileName is changed and FileName stays as it was, so the name refused below is
        // the registered one.
        static_cast<TZXProgramFile*>(program->FileList()->Items(0))->RegFileName()->SetText(QString::fromUtf8(c.mainFile));
        static_cast<TZXProgramFile*>(program->FileList()->Items(1))->ModuleFoulderName()->SetText(QString::fromUtf8(c.helperFolder));
        // The save takes these names as they are; the refusal is the installer's task.
        ASSERT_TRUE(store(*program));
        // stored() cannot serve here, because it looks for kGUID while some cases use another
        // GUID.
        TZXProgram header;
        header.ProgramGUID()->SetText(guid);
        header.HeaderOnly = true;
        ASSERT_TRUE(header.LoadFromDB());
        ASSERT_EQ(header.FileList()->Count(), 2);

        TZXProgramInstaller installer(registry, QString());
        QString error;
        EXPECT_FALSE(installer.DownloadProgram(header, root, false, &error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.named))) << error.toStdString();
        EXPECT_TRUE(error.endsWith(QStringLiteral("インストールできません。"))) << error.toStdString();
        // Neither the fixture nor an earlier case makes this folder, so finding it would mean that
        // files were written before the names were checked.
        EXPECT_FALSE(QFileInfo::exists(root)) << "something was written below the root";
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("escaped.txt"))));
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/VisitHelper.so")));
        EXPECT_EQ(readFile(victim + QStringLiteral("/keep.txt")), QByteArray("keep"));
        EXPECT_EQ(readFile(victim + QStringLiteral("/VisitSend.so")), QByteArray("theirs"));
        EXPECT_FALSE(QFileInfo::exists(victim + QStringLiteral("/VisitHelper.so")));
        // A refused installation must not record its number, or the program would count as
        // installed.
        EXPECT_TRUE(installer.IsUpdateRequired(header));

        // Each case stores program 5 anew, so the rows of this one are removed before the next
        // begins.
        host->database().startTransaction();
        ASSERT_TRUE(program->DeleteDB());
        host->database().commit();
    }
}

// The module a registry row names is looked for below the module root only: a folder or a
// file name that climbs out names no module at all.
TEST(ModulePathTest, ARegistryModuleNeverLiesOutsideTheRoot)
{
    using zx::programstart::joinPath;
    // Only a text to join paths with; the folder need not exist for this test.
    const QString root = QStringLiteral("/opt/tessivane/programs");
    EXPECT_EQ(joinPath(root, QStringLiteral("パッケージ外/") + kGUID, QStringLiteral("VisitSend.so")),
              root + QStringLiteral("/パッケージ外/") + kGUID + QStringLiteral("/VisitSend.so"));
    // A slash at the end of the root is not doubled, and a missing folder adds no level of its
    // own.
    EXPECT_EQ(joinPath(root + QLatin1Char('/'), QString(), QStringLiteral("ZB210.so")), root + QStringLiteral("/ZB210.so"));
    // The first folder goes down one level and up two, ending at /opt/tessivane/victim. Absolute
    // paths are refused both as a folder and as a file name.
    const struct {
        const char* folder;
        const char* file;
    } outside[] = {
        {"パッケージ外/../../victim", "VisitSend.so"},
        {"/tmp", "VisitSend.so"},
        {"", "../../lib/evil.so"},
        {"care", "/tmp/evil.so"},
    };
    // An empty result is the refusal, so callers have to check for it before they use the path.
    for (const auto& c : outside)
        EXPECT_TRUE(joinPath(root, QString::fromUtf8(c.folder), QString::fromUtf8(c.file)).isEmpty()) << c.folder << c.file;
}

TEST(ProgramInfoTextTest, OnlyTheFilledLinesInOrder)
{
    TZXProgram onlyName;
    onlyName.ProgramName()->SetText(QStringLiteral("連携"));
    // A single line ends without a line break, and the unset update number leaves no line behind.
    EXPECT_EQ(onlyName.GetProgramInfoText(), QStringLiteral("【ﾌﾟﾛｸﾞﾗﾑ名】 連携"));

    TZXProgram full;
    full.ProgramName()->SetText(QStringLiteral("連携"));
    full.Developer()->SetText(QStringLiteral("山田"));
    full.UpdateNO()->SetNumber(7);
    full.SupportContact()->SetText(QStringLiteral("窓口"));
    full.Note()->SetText(QStringLiteral("注意"));
    // Breaks stand only between the lines. The note differs from the others: its text begins on a
    // new line below its label.
    EXPECT_EQ(full.GetProgramInfoText(),
              QStringLiteral("【ﾌﾟﾛｸﾞﾗﾑ名】 連携\r\n【作成者】 山田\r\n【更新NO】 7\r\n【ｻﾎﾟｰﾄ連絡先】 窓口\r\n【備考】 \r\n注意"));
    EXPECT_FALSE(full.GetProgramInfoText().contains(QStringLiteral("【ﾘﾘｰｽ日】")));
}

TEST(ProgramStoreTest, WithoutATypeNothingIsSavedOrDeleted)
{
    // No schema is loaded, so there are no program tables that a save or delete could work on.
    testhost::TestHost host;
    TZXProgram program;
    program.ProgramID()->SetNumber(5);
    // Without a type the call does nothing and still reports success, so a caller cannot take true
    // as proof that a row was written.
    EXPECT_TRUE(program.SaveToDB());
    EXPECT_TRUE(program.DeleteDB());
    EXPECT_TRUE(host.messages().messages().empty());
}

// Runs each TEST_P once for every engine in testEngines(), with the engine in the test's name. The
// plain TESTs above run once.
INSTANTIATE_TEST_SUITE_P(Engines, ProgramInstallTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
