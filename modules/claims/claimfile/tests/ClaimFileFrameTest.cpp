// The volume files of an intermediate file: control, data and end records, their numbering
// across volumes, the capacity counted in bytes, and the office's file names.

#include "ExchangeCsv.h"

#include "modules/claims/claimfile/ClaimFileFrame.h"
#include "modules/claims/claimfile/ClaimFileIo.h"
#include "platform/rtl/ShiftJis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using claimfile::TMedium;
using claimfile::TVolumeRequest;
using claimfiletest::parseExchange;

// A file that will not open is recorded as a failure and gives an empty array. The check is EXPECT
// because gtest's ASSERT macros return without a value and cannot stand in a function that returns
// one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Each test gets its own temporary folder, deleted with the fixture. intermediate() must run
// before request(): it sets the path from which request() takes both the file to read and the
// prefix of the volume names.
class VolumeFiles : public ::testing::Test {
protected:
    // Writes the bare lines (CP932, CR LF) as the intermediate file.
    void intermediate(const QList<QByteArray>& lines, const QString& name = QStringLiteral("202404202403137000000"
                                                                                             "1K.csv"))
    {
        path = dir.filePath(name);
        QFile file(path);
        // WriteOnly truncates, so a second call with the same name replaces the earlier lines. A
        // failed open ends this helper alone; the test runs on with the failure recorded.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QByteArray& bare : lines)
            file.write(bare + "\r\n");
    }

    // Capacity is not set here; tests that want small volumes overwrite it on the returned
    // request. baitai is the number TMedium takes, not the code that is written: 2 comes out as 4
    // in the control record.
    TVolumeRequest request(int baitai, TClaimFileKind kind = TClaimFileKind::Claim,
                           const QString& exchangeID = QStringLiteral("711"))
    {
        TVolumeRequest r;
        r.IntermediatePath = path;
        r.VolumePrefix = claimfile::volumePrefix(path);
        r.FileKind = kind;
        r.ExchangeID = exchangeID;
        r.OfficeNo = QStringLiteral("1370000001");
        r.ClaimMonth = 202404;
        r.Medium = TMedium{baitai};
        return r;
    }

    QTemporaryDir dir;
    QString path;
};

TEST(ClaimFileRecords, ControlDataAndEndRecords)
{
    // The claim month is passed before the second "00" but written after the medium code, as the
    // eleventh of twelve fields.
    EXPECT_EQ(pMakeControlRecord(1, 0, 3, QStringLiteral("711"), QStringLiteral("00"), QStringLiteral("000000"),
                                 QStringLiteral("1370000001"), 202404, QStringLiteral("00"), 4, 1),
              QByteArray("1,1,0,3,\"711\",\"00\",\"000000\",\"1370000001\",\"00\",4,\"202404\",1"));
    // The office number and the claim month are left-filled with zeros.
    EXPECT_EQ(pMakeControlRecord(12, 2, 7, QStringLiteral("821"), QStringLiteral("00"), QStringLiteral("000000"),
                                 QStringLiteral("12345"), 20004, QStringLiteral("00"), 2, 2),
              QByteArray("1,12,2,7,\"821\",\"00\",\"000000\",\"0000012345\",\"00\",2,\"020004\",2"));
    // The line is already formatted, so the data record just gets its type 2 and its number in
    // front.
    EXPECT_EQ(pMakeDataRecord(2, "\"7111\",\"202403\""), QByteArray("2,2,\"7111\",\"202403\""));
    EXPECT_EQ(pMakeEndRecord(125), QByteArray("3,125"));
}

TEST(ClaimFileRecords, MediumCodesAndCapacities)
{
    struct Case {
        int baitai;
        int code;
        qint64 capacity;
    };
    // The code is not the number itself: 2 gives 4 and 3 gives 2, while 1 and 7 stay as they are.
    // Of these four, 2 alone has the small capacity.
    for (const Case c : {Case{1, 1, 240'000'000}, Case{7, 7, 240'000'000}, Case{2, 4, 1'450'000}, Case{3, 2, 240'000'000}}) {
        EXPECT_EQ(TMedium{c.baitai}.code(), c.code) << c.baitai;
        EXPECT_EQ(TMedium{c.baitai}.capacity(), c.capacity) << c.baitai;
    }
}

TEST_F(VolumeFiles, ThreeLinesOnDisketteMakeOneVolume)
{
    intermediate({"\"7111\",\"202403\"", rtl::toCp932(QStringLiteral("\"7131\",\"01\",\"介護\"")).bytes, "\"7131\",\"10\""});
    const QStringList volumes = claimfile::writeVolumeFiles(request(2));
    ASSERT_EQ(volumes, QStringList{dir.filePath(QStringLiteral("2024042024031370000001K01.csv"))});
    // Control record 1, data records 2 to 4, end record 5. The third field is 0 because there is a
    // single volume, the fourth is the count of data records, and the 4 after the second "00" is
    // the code of medium 2.
    EXPECT_EQ(readAll(volumes[0]), "1,1,0,3,\"711\",\"00\",\"000000\",\"1370000001\",\"00\",4,\"202404\",1\r\n"
                                   "2,2,\"7111\",\"202403\"\r\n"
                                       + rtl::toCp932(QStringLiteral("2,3,\"7131\",\"01\",\"介護\"\r\n")).bytes
                                       + "2,4,\"7131\",\"10\"\r\n"
                                         "3,5\r\n");
}

TEST_F(VolumeFiles, CapacityCountsTheBytesOfTheDataRecords)
{
    // Each line is 20 bytes and counts as its data record numbered 0, "2,0," + line + CR LF:
    // 26 bytes, also once the records written are numbered 10 and on. A volume takes lines
    // until they exceed the capacity.
    QList<QByteArray> lines;
    // Starting at 100000 keeps six digits in all twelve lines, so they have equal length: 6 + 1 +
    // 4 + 1 + 8 = 20 bytes.
    for (int i = 0; i < 12; ++i)
        lines << QByteArray("\"7131\",\"10\",\"") + QByteArray::number(100000 + i) + "\"";
    ASSERT_EQ(lines[0].size(), 20);
    intermediate(lines);
    TVolumeRequest r = request(2);
    // Four lines count 104 bytes: at 104 the volume takes a fifth line (130 bytes) and only
    // then is over.
    r.Capacity = 104;
    const QStringList volumes = claimfile::writeVolumeFiles(r);
    ASSERT_EQ(volumes.size(), 3);
    std::vector<std::vector<int>> numbers;
    std::vector<int> volumeSeqs;
    std::vector<int> dataCounts;
    qint64 secondVolumeBytes = 0;
    // Reads the volumes back through the parser. Counted from 0, field 1 is the record number, and
    // in the control record field 2 is the volume number and field 3 the count of data records.
    for (const QString& volume : volumes) {
        const claimfiletest::TExchangeFile parsed = parseExchange(readAll(volume));
        ASSERT_TRUE(parsed.Error.isEmpty()) << parsed.Error.toStdString();
        std::vector<int> recordNumbers;
        for (const claimfiletest::TExchangeRecord& record : parsed.Records)
            recordNumbers.push_back(record.at(1).text().toInt());
        numbers.push_back(recordNumbers);
        ASSERT_EQ(parsed.Records.front().at(0).text(), QStringLiteral("1"));
        ASSERT_EQ(parsed.Records.back().at(0).text(), QStringLiteral("3"));
        volumeSeqs.push_back(parsed.Records.front().at(2).text().toInt());
        dataCounts.push_back(parsed.Records.front().at(3).text().toInt());
        // Data records carry the bare line unchanged.
        for (std::size_t i = 1; i + 1 < parsed.Records.size(); ++i)
            EXPECT_EQ(parsed.Records[i].at(0).text(), QStringLiteral("2"));
        // This volume's numbers are already added, so a size of 2 means the second volume.
        if (numbers.size() == 2) {
            // split takes away the LF but leaves the CR, so one byte is added back: record 9 is 4
            // + 20 + 2 = 26 bytes.
            for (const QByteArray& record : readAll(volume).split('\n')) {
                if (record.startsWith("2,"))
                    secondVolumeBytes += record.size() + 1;
            }
        }
    }
    // The second volume takes five lines like the first, though its data records 9 to 13 are
    // written with 26 + 27 + 27 + 27 + 27 bytes.
    EXPECT_EQ(dataCounts, (std::vector<int>{5, 5, 2}));
    // Counting the numbers as written would reach 26 + 3 * 27 = 107 bytes after four lines,
    // already over 104, and this volume would close one line early.
    EXPECT_EQ(secondVolumeBytes, 134);
    EXPECT_EQ(volumeSeqs, (std::vector<int>{1, 2, 3}));
    // Numbering does not restart with a volume, and control and end records take numbers too: five
    // lines use seven numbers, so the second volume begins at 8 and the third at 15.
    EXPECT_EQ(numbers[0], (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(numbers[1], (std::vector<int>{8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(numbers[2], (std::vector<int>{15, 16, 17, 18}));
    EXPECT_TRUE(volumes[1].endsWith(QLatin1String("K02.csv")));
}

TEST_F(VolumeFiles, SeveralVolumesOffDisketteAreNumberedZero)
{
    // Each line counts 4 + 11 + 2 = 17 bytes, over the capacity of 10 by itself, so a volume
    // closes after one line. A line longer than the capacity is still written whole.
    QList<QByteArray> lines(4, QByteArray("\"7131\",\"10\""));
    intermediate(lines);
    TVolumeRequest r = request(3);
    r.Capacity = 10;
    const QStringList volumes = claimfile::writeVolumeFiles(r);
    ASSERT_EQ(volumes.size(), 4);
    for (const QString& volume : volumes)
        EXPECT_TRUE(readAll(volume).startsWith("1,")) << volume.toStdString();
    // Three records to a volume put the fourth control record at number 10. Its volume field is 0
    // although it is the fourth, where diskette volumes count from 1.
    EXPECT_EQ(readAll(volumes[3]), "1,10,0,1,\"711\",\"00\",\"000000\",\"1370000001\",\"00\",2,\"202404\",1\r\n"
                                   "2,11,\"7131\",\"10\"\r\n3,12\r\n");
}

TEST_F(VolumeFiles, SlipSummaryIsNotTransmitted)
{
    const QString name = QStringLiteral("2024041370000001S.csv");
    struct Case {
        int baitai;
        int volumes;
    };
    // The 8211 line is left out for mediums 1 and 7 and kept for 2 and 3. With nothing else in the
    // file, leaving it out means no volume at all, not one with just control and end records.
    for (const Case c : {Case{1, 0}, Case{7, 0}, Case{2, 1}, Case{3, 1}}) {
        intermediate({"\"8211\",\"202404\",\"00131016\""}, name);
        const QStringList volumes =
            claimfile::writeVolumeFiles(request(c.baitai, TClaimFileKind::BenefitSlip, QStringLiteral("821")));
        ASSERT_EQ(volumes.size(), c.volumes) << c.baitai;
        if (c.volumes == 1) {
            EXPECT_EQ(volumes[0], dir.filePath(QStringLiteral("2024041370000001S01.csv")));
            // %1 takes the medium code, 4 for medium 2 and 2 for medium 3. The last field is 2 for
            // benefit slips, where the claim files have 1.
            EXPECT_EQ(readAll(volumes[0]), QStringLiteral("1,1,0,1,\"821\",\"00\",\"000000\",\"1370000001\",\"00\",%1,"
                                                          "\"202404\",2\r\n2,2,\"8211\",\"202404\",\"00131016\"\r\n3,3\r\n")
                                               .arg(TMedium{c.baitai}.code())
                                               .toLatin1());
            // Mediums 2 and 3 write the same name, so the volume is removed to make the next pass
            // produce its own.
            QFile::remove(volumes[0]);
        }
    }
    // The slips themselves are.
    intermediate({"\"8211\",\"202404\"", "\"8222\",\"202403\""}, name);
    const QStringList volumes =
        claimfile::writeVolumeFiles(request(1, TClaimFileKind::BenefitSlip, QStringLiteral("821")));
    ASSERT_EQ(volumes.size(), 1);
    // The line left out takes no number and is not counted: the 8222 line becomes record 2 and the
    // data count is 1.
    EXPECT_EQ(readAll(volumes[0]), "1,1,0,1,\"821\",\"00\",\"000000\",\"1370000001\",\"00\",1,\"202404\",2\r\n"
                                   "2,2,\"8222\",\"202403\"\r\n3,3\r\n");
}

TEST_F(VolumeFiles, EmptyFileGivesNoVolume)
{
    intermediate({});
    EXPECT_TRUE(claimfile::writeVolumeFiles(request(2)).isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(VolumeFiles, ComprehensiveProgrammeIdentifierGoesToTheControlRecord)
{
    intermediate({"\"7113\",\"202403\""});
    const QStringList volumes = claimfile::writeVolumeFiles(request(1, TClaimFileKind::Claim, QStringLiteral("71R")));
    ASSERT_EQ(volumes.size(), 1);
    EXPECT_TRUE(readAll(volumes[0]).startsWith("1,1,0,1,\"71R\",")) << readAll(volumes[0]).constData();
}

TEST_F(VolumeFiles, MoreVolumesThanTheNamesHoldIsRefusedBeforeAnythingIsWritten)
{
    // At capacity 1 a line fills a volume by itself, so these lines need exactly one volume more
    // than kMaxVolumes.
    QList<QByteArray> lines(claimfile::kMaxVolumes + 1, QByteArray("\"7131\""));
    intermediate(lines);
    TVolumeRequest r = request(2);
    r.Capacity = 1;
    EXPECT_THROW(claimfile::writeVolumeFiles(r), TClaimFileIoError);
    // The one file is the intermediate file, so a refused run leaves no partial set of volumes.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    r.IntermediatePath = dir.filePath(QStringLiteral("missing.csv"));
    EXPECT_THROW(claimfile::writeVolumeFiles(r), TClaimFileIoError);
}

// A volume that cannot be made leaves every volume name as it was: the earlier run's first
// volume keeps its bytes and no file of this run is left.
TEST_F(VolumeFiles, AVolumeThatCannotBeWrittenLeavesTheEarlierVolumes)
{
    // Four lines make four volumes here, so the obstacle at the third name has volumes due before
    // and after it.
    QList<QByteArray> lines(4, QByteArray("\"7131\",\"10\""));
    intermediate(lines);
    TVolumeRequest r = request(2);
    r.Capacity = 10;
    const QString first = r.VolumePrefix + QStringLiteral("01.csv");
    {
        QFile earlier(first);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier volume\r\n");
    }
    // The third volume's name is taken by a folder.
    ASSERT_TRUE(QDir().mkpath(r.VolumePrefix + QStringLiteral("03.csv")));
    // Hidden entries are listed too, so a temporary file left under a dot name would also show as
    // a difference.
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_THROW(claimfile::writeVolumeFiles(r), TClaimFileIoError);
    EXPECT_EQ(readAll(first), QByteArray("earlier volume\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden), before);
    // Once the name is free the volumes are written whole.
    ASSERT_TRUE(QDir(r.VolumePrefix + QStringLiteral("03.csv")).removeRecursively());
    EXPECT_EQ(claimfile::writeVolumeFiles(r).size(), 4);
    // The earlier bytes are now replaced. The start reads record type 1, record 1, volume 1, one
    // data record.
    EXPECT_TRUE(readAll(first).startsWith("1,1,1,1,")) << readAll(first).constData();
}

TEST(ClaimFileNames, IntermediateAndVolumeNames)
{
    EXPECT_EQ(claimfile::claimFileName(202404, 202403, QStringLiteral("1370000001")), QStringLiteral("2024042024031370000001K.csv"));
    EXPECT_EQ(claimfile::slipFileName(202404, QStringLiteral("1370000001")), QStringLiteral("2024041370000001S.csv"));
    EXPECT_EQ(claimfile::volumePrefix(QStringLiteral("/d/2024042024031370000001K.csv")), QStringLiteral("/d/2024042024031370000001K"));
    EXPECT_EQ(claimfile::volumePrefix(QStringLiteral("/d/2024041370000001S.csv")), QStringLiteral("/d/2024041370000001S"));
    // The office text and the number are joined by an underscore, and the folder ends in a slash,
    // the form in which officeFilePath receives it below.
    EXPECT_EQ(claimfile::officeFolder(QStringLiteral("/opt/m"), QStringLiteral("本店"), 7), QStringLiteral("/opt/m/SendData/本店_7/"));
    EXPECT_EQ(claimfile::officeFilePath(QStringLiteral("/opt/m/SendData/本店_7/"), QStringLiteral("2024041370000001S.csv")),
              QStringLiteral("/opt/m/SendData/本店_7/2024041370000001S.csv"));
}

// An office number is data: one that would lead out of the transmission folder, or name
// more than one folder or file, makes no name at all.
TEST(ClaimFileNames, AnOfficeNumberThatLeadsOutOfItsFolderMakesNoName)
{
    for (const char* number : {"../../../x", "a/b", "x\\y", "/etc", "a\nb"}) {
        const QString officeNo = QString::fromUtf8(number);
        EXPECT_FALSE(claimfile::officeFolder(QStringLiteral("/opt/m"), officeNo, 7)) << number;
        // claimFileName accepts such a number; the refusal comes when officeFilePath joins the
        // name to the folder. A name must therefore pass through that call before it is used.
        EXPECT_FALSE(claimfile::officeFilePath(QStringLiteral("/opt/m/SendData/本店_7/"),
                                               claimfile::claimFileName(202404, 202403, officeNo)))
            << number;
        EXPECT_FALSE(claimfile::officeFilePath(QStringLiteral("/opt/m/SendData/本店_7/"),
                                               claimfile::slipFileName(202404, officeNo)))
            << number;
        EXPECT_TRUE(claimfile::unusableNameText(officeNo).contains(officeNo));
    }
}

// An empty office number would match every file of the month: nothing is removed.
TEST(ClaimFileNames, EarlierFilesAreKeptForAnEmptyOrUnusableOfficeNumber)
{
    QTemporaryDir dir;
    const QString name = QStringLiteral("2024042024031370000001K.csv");
    QFile file(QDir(dir.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const char* number : {"", "../x"}) {
        // Both numbers are refused by an exception, not by a silent return, and the file still
        // there shows that nothing was deleted first.
        EXPECT_THROW(claimfile::removeEarlierFiles(dir.path(), 202404, QString::fromUtf8(number)), TClaimFileIoError)
            << number;
        EXPECT_TRUE(QFileInfo::exists(QDir(dir.path()).filePath(name))) << number;
    }
}

TEST(ClaimFileNames, EarlierFilesOfTheMonthAndOfficeAreRemoved)
{
    QTemporaryDir dir;
    // The first two belong to the month and the office and go. The others differ in one point
    // each: the leading month is 202405, with 202404 only second; the office number ends in 2; the
    // extension is .txt.
    const QStringList names{QStringLiteral("2024042024031370000001K.csv"), QStringLiteral("2024041370000001S01.csv"),
                            QStringLiteral("2024052024041370000001K.csv"), QStringLiteral("2024042024031370000002K.csv"),
                            QStringLiteral("2024041370000001S.txt")};
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A folder whose name has the month, the office number and .csv must stay, as the removal is
    // for files.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("2024041370000001.csv")));
    claimfile::removeEarlierFiles(dir.path(), 202404, QStringLiteral("1370000001"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("2024041370000001S.txt"), QStringLiteral("2024042024031370000002K.csv"),
                           QStringLiteral("2024052024041370000001K.csv")}));
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("2024041370000001.csv"))).exists());
}

} // namespace
