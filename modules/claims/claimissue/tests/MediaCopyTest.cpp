// The office's volume files brought to a folder medium and to the transmission
// folders: the questions asked, the medium names, the grouping by capacity, the
// archive read back by lhasa, and what a refused or failed copy leaves.

#include "modules/claims/claimissue/MediaCopy.h"

#include "platform/ui/ScriptedMessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using claimissue::TCopyResult;
using claimissue::TMediaOffice;
using claimissue::TMediaSettings;
using claimissue::TOfficeMediaCopy;
using ui::MessageAnswer;

// A file that cannot be opened reads as an empty array, so a missing file and an empty one look
// alike here. The tests compare with content that is not empty, and a missing file therefore fails
// the comparison.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sorted by name, so a test can compare the whole list at once. Subfolders are left out, and a
// folder that does not exist gives an empty list, so an empty result alone does not prove that the
// folder is there.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Each test gets its own temporary root with an office folder to copy from and a medium folder to
// copy to. A test lays volumes in the first, queues the answers the person will give, runs the
// copy, then checks the messages, both folders and the returned end. Answers are taken in the
// order of the questions, so they must be queued before the copy runs.
class MediaCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works on a folder that
        // was not made.
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir().mkpath(officeFolder()));
        ASSERT_TRUE(QDir().mkpath(medium()));
    }

    QString officeFolder() const { return root_.filePath(QStringLiteral("office")); }
    QString medium() const { return root_.filePath(QStringLiteral("medium")); }

    // A volume file of the office folder with its content.
    QString volume(const QString& name, const QByteArray& content)
    {
        const QString path = QDir(officeFolder()).filePath(name);
        QFile file(path);
        // EXPECT and not ASSERT, because an ASSERT can only stand in a function that returns void.
        // The file is closed when the function returns, so the content is on disk before the copy
        // reads it. An existing volume of the same name is overwritten.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // The office of the examples: statements for February and March 2024 and
    // benefit slips, claimed in April 2024.
    TMediaOffice office() const
    {
        // Number, ClaimMonth and Months must agree with the names of the volume files, or the copy
        // does not find them. Claim month 202404, service month 202402 and number 1234567890 give
        // 2024042024021234567890K01.csv; a slip volume has no service month, as in
        // 2024041234567890S01.csv.
        TMediaOffice o;
        o.Code = 5;
        o.Number = QStringLiteral("1234567890");
        o.Name = QStringLiteral("さくら訪問介護");
        o.Folder = officeFolder();
        o.ClaimMonth = QStringLiteral("202404");
        o.Months = {QStringLiteral("202402"), QStringLiteral("202403")};
        return o;
    }

    void writeOfficeVolumes()
    {
        // One volume for each month of office() and one of slips, each with different content, so
        // a test can tell which volume ended up under which medium name.
        volume(QStringLiteral("2024042024021234567890K01.csv"), "february claims\r\n");
        volume(QStringLiteral("2024042024031234567890K01.csv"), "march claims\r\n");
        volume(QStringLiteral("2024041234567890S01.csv"), "slips\r\n");
    }

    static TOfficeMediaCopy copier(const TMediaSettings& settings)
    {
        // The copier asks this function for the office number of a month. It gives the number of
        // office() whatever it is asked, so a test with another office number has to build its own
        // copier.
        return TOfficeMediaCopy(settings, [](const QString&, const QString&, int) {
            return std::optional<QString>(QStringLiteral("1234567890"));
        });
    }

    TMediaSettings diskette() const
    {
        // SlipsTogether and MonthsTogether keep their defaults, which ask for each month and for
        // the slips separately. The capacity is far above the few bytes of the test volumes, so
        // only a test that lowers it sees a group split.
        TMediaSettings s;
        s.MediumCode = claimissue::kMediumDiskette;
        s.OutputFolder = medium();
        s.Capacity = 1450000;
        return s;
    }

    std::string shown() const
    {
        // Joins the messages shown so far, mainly to explain a failed expectation. The dashes keep
        // neighbouring messages apart.
        std::string text;
        for (const ui::Message& m : messages_.messages())
            text += m.text.toStdString() + "\n---\n";
        return text;
    }

    // The order of these members matters: scope_ refers to messages_, so it is made after it and
    // destroyed before it.
    QTemporaryDir root_;
    ui::ScriptedMessageService messages_;
    ui::ScopedMessageService scope_{messages_};
};

// A claim file takes the service month from its volume name, a slip file the month before its
// claim month: 202404 gives S0202403.CSV and 202401 goes back a year to S0202312.CSV. The flag
// turns the 0 after the letter into an A. Since the volume number is dropped, two volumes of one
// month share a name, which is why they can meet on one medium.
TEST(MediumNameTest, NamesVolumesAsTheFederationExpects)
{
    struct Case {
        const char* volume;
        bool seidoKbn2;
        const char* expected;
    } const cases[] = {
        {"/o/2024042024031234567890K01.csv", false, "K0202403.CSV"},
        {"/o/2024042024031234567890K02.csv", false, "K0202403.CSV"},  // every volume of a month alike
        {"/o/2024042024031234567890K01.csv", true, "KA202403.CSV"},
        {"/o/2024041234567890S01.csv", false, "S0202403.CSV"},
        {"/o/2024011234567890S01.csv", false, "S0202312.CSV"},        // January: December before
        {"/o/2024011234567890S01.csv", true, "SA202312.CSV"},
        {"/o/notes.txt", false, ""},
        {"/o/2024041234567890X01.csv", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        // A name that is no volume file is expected to give an empty string. A null QString
        // compares equal to an empty one, so either passes.
        EXPECT_EQ(claimissue::mediumName(QString::fromLatin1(c.volume), c.seidoKbn2), QString::fromLatin1(c.expected));
    }
}

TEST_F(MediaCopyTest, DisketteAsksForEachMonthAndTheSlipsOnTheirOwnMedia)
{
    writeOfficeVolumes();
    // One Yes for each question, in the order February, March, slips.
    messages_.queueAnswers({MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes});
    // The counter is passed by reference and tells the copy whether a medium has been used
    // already. At 0 the question asks for a disk; after that it asks for a new one, as the second
    // message shows.
    int counter = 0;
    const claimissue::TOfficeCopyEnd end = copier(diskette()).copy(office(), counter);

    EXPECT_TRUE(end.Output);
    EXPECT_FALSE(end.Cancelled || end.Failed);
    // Fatal, because the messages are indexed below.
    ASSERT_EQ(messages_.messages().size(), 3u) << shown();
    const auto& m = messages_.messages();
    EXPECT_TRUE(m[0].text.contains(QStringLiteral("さくら訪問介護の2月分の請求書情報をＦＤにコピーします。"))) << shown();
    EXPECT_TRUE(m[0].text.contains(QStringLiteral("ＦＤをドライブに挿入後、「はい」ボタンを押してください。")));
    EXPECT_FALSE(m[0].text.contains(QStringLiteral("新たな")));
    EXPECT_TRUE(m[1].text.contains(QStringLiteral("の3月分の請求書情報を")));
    EXPECT_TRUE(m[1].text.contains(QStringLiteral("新たなＦＤをドライブに挿入後")));
    EXPECT_TRUE(m[2].text.contains(QStringLiteral("さくら訪問介護の給付管理票情報をＦＤにコピーします。"))) << shown();
    // The slips claimed in April carry March in their name, so the slip file and the March claim
    // file differ only in the first letter.
    EXPECT_EQ(filesIn(medium()),
              (QStringList{QStringLiteral("K0202402.CSV"), QStringLiteral("K0202403.CSV"), QStringLiteral("S0202403.CSV")}));
    EXPECT_EQ(readBytes(QDir(medium()).filePath(QStringLiteral("K0202402.CSV"))), QByteArray("february claims\r\n"));
    EXPECT_TRUE(filesIn(officeFolder()).isEmpty()) << "volumes leave the office folder as they are copied";
}

// The office number of a month comes from the database: one that would lead out of the
// office folder is refused with a message naming it, and no file elsewhere is copied
// (a copy moves the volume) or touched.
TEST_F(MediaCopyTest, AnOfficeNumberThatLeadsOutOfTheOfficeFolderCopiesNothing)
{
    ASSERT_TRUE(QDir().mkpath(QDir(officeFolder()).filePath(QStringLiteral("2024042024030"))));
    const QString outside = root_.filePath(QStringLiteral("2024042024031234567890K01.csv"));
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not the office's\r\n");
    }
    for (const bool slipsTogether : {true, false}) {
        SCOPED_TRACE(slipsTogether);
        // Clears the first pass's messages, so the search for the number at the end looks only at
        // what this pass showed.
        messages_.clear();
        TMediaSettings settings = diskette();
        settings.SlipsTogether = slipsTogether;
        TMediaOffice o = office();
        o.Months = {QStringLiteral("202403")};
        // In the first pass the office's own number stays good and the bad one comes only from the
        // lookup. In the second pass both are bad. The copy must refuse either way.
        if (!slipsTogether)
            o.Number = QStringLiteral("0/../../1234567890");
        messages_.queueAnswers({MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes});
        const TOfficeMediaCopy escaping(settings, [](const QString&, const QString&, int) {
            return std::optional<QString>(QStringLiteral("0/../../1234567890"));
        });
        int counter = 0;
        const claimissue::TOfficeCopyEnd end = escaping.copy(o, counter);
        // A refused number is a failure of the office, not a skipped file: Failed is set and
        // Output is not.
        EXPECT_TRUE(end.Failed);
        EXPECT_FALSE(end.Output);
        EXPECT_TRUE(filesIn(medium()).isEmpty());
        EXPECT_EQ(readBytes(outside), QByteArray("not the office's\r\n"));
        EXPECT_NE(shown().find("0/../../1234567890"), std::string::npos) << shown();
    }
}

TEST_F(MediaCopyTest, DisketteWithBothFlagsAsksOnceAndCopiesOneGroup)
{
    writeOfficeVolumes();
    TMediaSettings settings = diskette();
    settings.SlipsTogether = true;
    settings.MonthsTogether = true;
    // A single answer is enough: with both flags the two months and the slips form one group,
    // which fits the capacity, and the one question names both months.
    messages_.queueAnswer(MessageAnswer::Yes);
    int counter = 0;
    EXPECT_TRUE(copier(settings).copy(office(), counter).Output);

    ASSERT_EQ(messages_.messages().size(), 1u) << shown();
    EXPECT_TRUE(messages_.messages()[0].text.contains(
        QStringLiteral("さくら訪問介護の2月、3月分のデータをＦＤにコピーします。"))) << shown();
    EXPECT_EQ(filesIn(medium()).size(), 3);
}

TEST_F(MediaCopyTest, AVolumeThatDoesNotFitWithTheGroupGoesOnTheNextMedium)
{
    volume(QStringLiteral("2024042024031234567890K01.csv"), QByteArray(80, 'a'));
    volume(QStringLiteral("2024042024031234567890K02.csv"), QByteArray(80, 'b'));
    TMediaSettings settings = diskette();
    // The two volumes hold 80 bytes each. The first fits in 100, but both together make 160, so
    // the second starts a new group and needs a medium of its own.
    settings.Capacity = 100;
    settings.SlipsTogether = true;
    TMediaOffice o = office();
    o.Months = {QStringLiteral("202403")};
    // Insert the first diskette; insert a new one; the second volume takes the
    // same medium name, which this folder medium already holds: replace it.
    messages_.queueAnswers({MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes});
    int counter = 0;
    EXPECT_TRUE(copier(settings).copy(o, counter).Output);

    ASSERT_EQ(messages_.messages().size(), 3u) << shown();
    EXPECT_FALSE(messages_.messages()[0].text.contains(QStringLiteral("新たな")));
    EXPECT_TRUE(messages_.messages()[1].text.contains(QStringLiteral("新たなＦＤを")));
    EXPECT_TRUE(messages_.messages()[2].text.contains(QStringLiteral("3月分の請求書情報ファイルが既に存在します。")));
    // The same folder serves as both disks, so the second volume replaced the first under the
    // shared name and only its bytes are left.
    EXPECT_EQ(readBytes(QDir(medium()).filePath(QStringLiteral("K0202403.CSV"))), QByteArray(80, 'b'));
}

TEST_F(MediaCopyTest, AnExistingFileKeptLeavesItsVolumeInTheOfficeFolder)
{
    writeOfficeVolumes();
    QFile existing(QDir(medium()).filePath(QStringLiteral("K0202402.CSV")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // This text names no office, so the copy asks before replacing the file. A claim file of
    // another office is refused without a question, as a later test shows.
    existing.write("already there");
    existing.close();
    TMediaSettings settings = diskette();
    settings.SlipsTogether = true;
    TMediaOffice o = office();
    o.Months = {QStringLiteral("202402")};
    // Yes to inserting the disk, No to replacing the file.
    messages_.queueAnswers({MessageAnswer::Yes, MessageAnswer::No});
    int counter = 0;
    EXPECT_TRUE(copier(settings).copy(o, counter).Output) << "a skipped file still counts as output";
    EXPECT_EQ(readBytes(existing.fileName()), QByteArray("already there"));
    // A volume leaves the office folder only when it has been copied, so a declined one is still
    // there for a later run.
    EXPECT_TRUE(QFileInfo::exists(QDir(officeFolder()).filePath(QStringLiteral("2024042024021234567890K01.csv"))));
}

// Two offices copied onto one folder medium: the second office's claim file of the same
// month never replaces the first's, and is not asked about; it stays in its office folder,
// the person told why, and that office is not output. The first office copied again is
// still asked before its own file is replaced.
TEST_F(MediaCopyTest, AnotherOfficesFileOnTheMediumIsNeverReplaced)
{
    // Builds a small claim file whose first record holds the office number in its eighth field.
    // The medium name K0202403.CSV says nothing of the office, so the copy has to read the number
    // from this content to tell whose file is on the medium.
    const auto claimFile = [](const char* officeNumber) {
        return QByteArray("1,1,0,1,\"711\",\"00\",\"000000\",\"") + officeNumber
               + "\",\"00\",4,\"202404\",1\r\n2,2,\"7111\"\r\n3,3\r\n";
    };
    TMediaOffice first = office();
    first.Months = {QStringLiteral("202403")};
    volume(QStringLiteral("2024042024031234567890K01.csv"), claimFile("1234567890"));
    messages_.queueAnswers({MessageAnswer::Yes});
    int counter = 0;
    ASSERT_TRUE(copier(diskette()).copy(first, counter).Output) << shown();
    const QString onMedium = QDir(medium()).filePath(QStringLiteral("K0202403.CSV"));
    ASSERT_EQ(readBytes(onMedium), claimFile("1234567890"));

    const QString secondFolder = root_.filePath(QStringLiteral("office2"));
    ASSERT_TRUE(QDir().mkpath(secondFolder));
    const QString secondVolume = QDir(secondFolder).filePath(QStringLiteral("2024042024032345678901K01.csv"));
    {
        QFile file(secondVolume);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(claimFile("2345678901"));
    }
    // Taken from the first office, so the claim month and service month stay the same and both
    // offices' volumes want the name K0202403.CSV.
    TMediaOffice second = first;
    second.Code = 6;
    second.Number = QStringLiteral("2345678901");
    second.Name = QStringLiteral("みなみヘルパーステーション");
    second.Folder = secondFolder;
    // The lookup has to give the second office's number, or the copy would look for a volume named
    // after the first office.
    const TOfficeMediaCopy secondCopier(diskette(), [](const QString&, const QString&, int) {
        return std::optional<QString>(QStringLiteral("2345678901"));
    });
    messages_.clear();
    // One answer more than needed. Inserting the disk takes the first; the second must still be
    // waiting at the end, which shows that the refusal was told and not asked.
    messages_.queueAnswers({MessageAnswer::Yes, MessageAnswer::Yes});
    const claimissue::TOfficeCopyEnd end = secondCopier.copy(second, counter);
    EXPECT_FALSE(end.Output);
    // Refusing the file is neither a cancel nor a failure. Output alone tells that nothing of this
    // office reached the medium.
    EXPECT_FALSE(end.Cancelled || end.Failed);
    EXPECT_EQ(readBytes(onMedium), claimFile("1234567890")) << "the first office's file is kept";
    EXPECT_EQ(readBytes(secondVolume), claimFile("2345678901")) << "the second office's volume waits in its folder";
    ASSERT_EQ(messages_.messages().size(), 2u) << shown();
    EXPECT_TRUE(messages_.messages().back().text.contains(QStringLiteral("他の事業所（事業所番号 1234567890）のK0202403.CSVファイルがあります。")))
        << shown();
    EXPECT_FALSE(messages_.messages().back().text.contains(QStringLiteral("置き換えますか"))) << shown();
    EXPECT_EQ(messages_.pendingAnswers(), 1u) << "nothing more was asked";

    // The first office's own file is still offered for replacing.
    volume(QStringLiteral("2024042024031234567890K01.csv"), claimFile("1234567890"));
    messages_.clear();
    // The first copy moved the volume away, so it was laid down again above. This time the disk is
    // accepted and the replacement declined, which still counts as output.
    messages_.queueAnswers({MessageAnswer::Yes, MessageAnswer::No});
    EXPECT_TRUE(copier(diskette()).copy(first, counter).Output);
    EXPECT_TRUE(messages_.messages().back().text.contains(QStringLiteral("置き換えますか"))) << shown();
}

TEST_F(MediaCopyTest, DecliningTheFirstMediumCopiesNothingAndAsksForTheFirstAgain)
{
    writeOfficeVolumes();
    // No passes over February only, Yes copies March, and Cancel at the slips ends the office.
    messages_.queueAnswers({MessageAnswer::No, MessageAnswer::Yes, MessageAnswer::Cancel});
    int counter = 0;
    const claimissue::TOfficeCopyEnd end = copier(diskette()).copy(office(), counter);

    ASSERT_EQ(messages_.messages().size(), 3u) << shown();
    EXPECT_TRUE(messages_.messages()[0].text.contains(QStringLiteral("2月分")));
    // The declined disk was not used, so the counter is back at 0 and March is asked for as the
    // first disk, without the word for a new one.
    EXPECT_FALSE(messages_.messages()[1].text.contains(QStringLiteral("新たな"))) << "the counter was taken back";
    EXPECT_TRUE(messages_.messages()[1].text.contains(QStringLiteral("3月分")));
    // Cancelled is set although March was already copied. What was copied before the cancel stays
    // on the medium.
    EXPECT_TRUE(end.Cancelled);
    EXPECT_EQ(filesIn(medium()), QStringList{QStringLiteral("K0202403.CSV")});
    EXPECT_TRUE(QFileInfo::exists(QDir(officeFolder()).filePath(QStringLiteral("2024042024021234567890K01.csv"))));
}

TEST_F(MediaCopyTest, OnlyDecliningEveryMediumIsNoOutput)
{
    volume(QStringLiteral("2024042024031234567890K01.csv"), "march");
    TMediaSettings settings = diskette();
    settings.SlipsTogether = true;
    TMediaOffice o = office();
    o.Months = {QStringLiteral("202403")};
    // No differs from Cancel: the medium is passed over, and the end has none of its three flags
    // set.
    messages_.queueAnswer(MessageAnswer::No);
    int counter = 0;
    const claimissue::TOfficeCopyEnd end = copier(settings).copy(o, counter);
    EXPECT_FALSE(end.Output);
    EXPECT_FALSE(end.Cancelled || end.Failed);
    EXPECT_TRUE(filesIn(medium()).isEmpty());
}

TEST_F(MediaCopyTest, AMediumThatCannotBeWrittenIsToldAndNothingIsLeftHalfWritten)
{
    writeOfficeVolumes();
    TMediaSettings settings = diskette();
    settings.OutputFolder = root_.filePath(QStringLiteral("no-such-drive"));
    settings.SlipsTogether = true;
    // The only answer is for the February disk. The failure ends the office, so March is not asked
    // for and the second message is the error.
    messages_.queueAnswer(MessageAnswer::Yes);
    int counter = 0;
    const claimissue::TOfficeCopyEnd end = copier(settings).copy(office(), counter);

    EXPECT_TRUE(end.Failed);
    EXPECT_FALSE(end.Output);
    ASSERT_EQ(messages_.messages().size(), 2u) << shown();
    EXPECT_TRUE(messages_.messages()[1].text.contains(QStringLiteral("媒体への出力処理でエラーが発生しました。")));
    EXPECT_EQ(filesIn(officeFolder()).size(), 3) << "every volume stays in the office folder";
    // A disk copy does not make the output folder when it is missing.
    EXPECT_FALSE(QFileInfo::exists(settings.OutputFolder));
}

TEST_F(MediaCopyTest, IsdnTransmissionPacksEachMonthIntoItsArchive)
{
    // The 13-byte line repeated 200 times gives 2600 bytes that compress well, so the comparison
    // at the end tests real unpacking and not only stored bytes.
    volume(QStringLiteral("202404202403123K01.csv"), QByteArray("\"1\",\"march\"\r\n").repeated(200));
    volume(QStringLiteral("202404123S01.csv"), "\"8221\",\"slip\"\r\n");
    // Old files of this 制度区分 go, the other's stay.
    const QString folder = QDir(medium()).filePath(QStringLiteral("J00000001230"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // With SeidoKbn2 left at its default, 20240200.lzh and K0202402.CSV count as this office's old
    // files and are removed. The A in 20240200A0.lzh marks the other kind, which has to survive.
    for (const char* name : {"20240200.lzh", "K0202402.CSV", "20240200A0.lzh"}) {
        QFile f(QDir(folder).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    TMediaSettings settings;
    settings.MediumCode = claimissue::kMediumIsdn;
    settings.OutputFolder = medium();
    settings.Capacity = 240000000;
    TMediaOffice o = office();
    o.Number = QStringLiteral("123");
    o.Months = {QStringLiteral("202403")};
    const TOfficeMediaCopy copy(settings, [](const QString&, const QString&, int) {
        return std::optional<QString>(QStringLiteral("123"));
    });
    int counter = 0;
    const claimissue::TOfficeCopyEnd end = copy.copy(o, counter);

    EXPECT_TRUE(end.Output);
    // Sending to a transmission folder asks for no medium, so no answers are queued.
    EXPECT_TRUE(messages_.messages().empty()) << shown();
    EXPECT_EQ(filesIn(folder),
              (QStringList{QStringLiteral("20240200A0.lzh"), QStringLiteral("20240300.lzh")}));

    const QString out = root_.filePath(QStringLiteral("extracted"));
    ASSERT_TRUE(QDir().mkpath(out));
    QProcess lhasa;
    // Set before the start, because lhasa unpacks into its working directory.
    lhasa.setWorkingDirectory(out);
    lhasa.start(QStringLiteral("lhasa"), {QStringLiteral("x"), QDir(folder).filePath(QStringLiteral("20240300.lzh"))});
    // The test needs lhasa on the search path. Where it cannot be started the wait returns false
    // and the test fails; it is not skipped.
    ASSERT_TRUE(lhasa.waitForFinished(60000));
    ASSERT_EQ(lhasa.exitCode(), 0) << lhasa.readAll().toStdString();
    QStringList extracted;
    // The names are compared in upper case, because the unpacking program may write them in
    // another case.
    for (const QString& name : filesIn(out))
        extracted << name.toUpper();
    // The slips travel in the archive of March, although SlipsTogether was not set.
    EXPECT_EQ(extracted, (QStringList{QStringLiteral("K0202403.CSV"), QStringLiteral("S0202403.CSV")}));
    EXPECT_EQ(readBytes(QDir(out).filePath(filesIn(out).front())), QByteArray("\"1\",\"march\"\r\n").repeated(200));
}

TEST_F(MediaCopyTest, TransmissionWithTheArchiveOffKeepsTheCsvFiles)
{
    volume(QStringLiteral("2024042024031234567890K01.csv"), "march");
    TMediaSettings settings;
    settings.MediumCode = claimissue::kMediumInternet;
    settings.OutputFolder = medium();
    settings.Capacity = 240000000;
    settings.SlipsTogether = true;
    settings.ArchiveOff = true;
    TMediaOffice o = office();
    // The flag shows in the file name, KA202403.CSV. The folder is named by the medium and the
    // office number, here KJ12 followed by 1234567890.
    o.SeidoKbn2 = true;
    o.Months = {QStringLiteral("202403")};
    int counter = 0;
    EXPECT_TRUE(copier(settings).copy(o, counter).Output);
    // The list must hold this one file, which also shows that no archive was written beside it.
    EXPECT_EQ(filesIn(QDir(medium()).filePath(QStringLiteral("KJ121234567890"))), QStringList{QStringLiteral("KA202403.CSV")});
}

TEST_F(MediaCopyTest, ATransmissionFolderThatCannotBeMadeIsToldOverTheHiddenProgressAndEndsTheOffice)
{
    const QString volumePath = volume(QStringLiteral("2024042024031234567890K01.csv"), "march");
    TMediaSettings settings;
    settings.MediumCode = claimissue::kMediumIsdn;
    // The transmission folder is made one level below the folder the settings name, which
    // does not exist.
    settings.OutputFolder = QDir(medium()).filePath(QStringLiteral("missing"));
    settings.Capacity = 240000000;
    settings.Caption = QStringLiteral("請求発行");
    // A number the message count cannot reach here. If HideProgress is not called it stays 99 and
    // the check for 0 fails.
    std::size_t shownWhenHidden = 99;
    // Notes how many messages had been shown when the progress was hidden. 0 means it was hidden
    // first, so the error does not appear behind it.
    settings.HideProgress = [&] { shownWhenHidden = messages_.messages().size(); };
    TMediaOffice o = office();
    o.Months = {QStringLiteral("202403")};
    int counter = 0;
    const claimissue::TOfficeCopyEnd end = copier(settings).copy(o, counter);

    EXPECT_TRUE(end.Failed);
    EXPECT_FALSE(end.Output);
    EXPECT_EQ(shownWhenHidden, 0u);
    ASSERT_EQ(messages_.messages().size(), 1u) << shown();
    const ui::Message& told = messages_.messages().front();
    EXPECT_EQ(told.caption, QStringLiteral("請求発行"));
    EXPECT_TRUE(told.text.contains(QStringLiteral("出力先ディレクトリの作成に失敗しました。"))) << shown();
    EXPECT_TRUE(told.text.contains(QStringLiteral("環境設定を確認してください。"))) << shown();
    // The folder named in the settings is not made on the way to the transmission folder below it.
    EXPECT_FALSE(QFileInfo::exists(settings.OutputFolder));
    EXPECT_TRUE(QFileInfo::exists(volumePath));
}

TEST_F(MediaCopyTest, AnOfficeNumberThatIsNoPlainFolderNameIsRefused)
{
    TMediaSettings settings;
    settings.MediumCode = claimissue::kMediumIsdn;
    settings.OutputFolder = medium();
    // No lookup is given, because transmissionFolder gets the number as its argument.
    const TOfficeMediaCopy copy(settings, {});
    // The number is filled with zeros to ten digits and set between J and a 0: 123 becomes
    // J00000001230. A number with a slash gives no folder at all, since it would name a place
    // further down or outside the output folder.
    EXPECT_EQ(copy.transmissionFolder(QStringLiteral("123")), QDir(medium()).filePath(QStringLiteral("J00000001230")));
    EXPECT_FALSE(copy.transmissionFolder(QStringLiteral("/../../x")).has_value());
    EXPECT_FALSE(copy.transmissionFolder(QStringLiteral("12/4")).has_value());
}

} // namespace
