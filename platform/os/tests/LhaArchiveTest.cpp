/*
 * Packs files into LHA archives and has the separate lhasa program test, list and extract them, so
 * that an error shared by this code's own writer and reader cannot hide. Generated contents cover
 * the extremes of the compressor, from empty input to data that does not shrink. Further tests
 * read archives back with readLhaMembers to check names, times, replacement and the rejection of
 * damaged input. The last test works directly on the function that limits Huffman code lengths.
 */
#include "platform/os/LhaArchive.h"

#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

// The archives are read back by lhasa, an LHA reader that shares nothing with
// the writer (the test command installs it).

namespace {

// Result of one lhasa run. The exit code stays at -1 when the program did not start, did not
// finish in time or crashed, so a comparison with 0 fails in all these cases.
struct Lhasa {
    int exitCode = -1;
    QString output;
};

// Runs lhasa with the given folder as its working directory, which is where extracted files land.
// Error output is merged into the normal output so that a failed check can print both. The wait is
// limited to 60 seconds, so a hanging reader fails the test instead of blocking it.
Lhasa runLhasa(const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("lhasa"), arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

// The same seed gives the same bytes on every call, which lets a test build its expected data a
// second time. The alphabet is the number of different byte values: 4 gives only the bytes 0 to 3.
QByteArray randomBytes(int size, quint32 seed, int alphabet = 256)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random.bounded(alphabet));
    return bytes;
}

// A claim file as the transmission packs it: quoted CSV records that repeat
// their fields from line to line.
QByteArray claimLikeText(int lines)
{
    QByteArray text;
    for (int i = 0; i < lines; ++i) {
        text += "\"2\",\"" + QByteArray::number(i + 1) + "\",\"7131\",\"202404\",\"1234567890\",\"0\",\"1\","
                "\"202403\",\"H" + QByteArray::number(100000000 + i * 37) + "\",\"11\",\"" +
                QByteArray::number((i * 7919) % 100000) + "\"\r\n";
    }
    return text;
}

// One archive member for the round trip. The name is a bare pointer and must refer to text that
// outlives the struct, as the string literals in contents() do.
struct Content {
    const char* name;
    QByteArray data;
};

// Builds the whole set anew on each call. The result must not change between calls, because one
// test writes the files from a first call and compares the extracted ones with a later call.
std::vector<Content> contents()
{
    QByteArray allBytes;
    // Three passes over all byte values, 768 bytes in all. The first pass has no repeats, while
    // the second and third repeat what lies 256 bytes back.
    for (int i = 0; i < 256 * 3; ++i)
        allBytes.append(char(i & 0xFF));
    QByteArray longRuns;
    // Forty runs of one letter each, from 300 bytes up to 300 + 39 * 97 = 4083. Each is longer
    // than the 256 bytes that a single -lh5- match can cover, so a run needs several matches.
    for (int i = 0; i < 40; ++i)
        longRuns += QByteArray(300 + i * 97, char('A' + i % 26));
    return {
        {"EMPTY.CSV", QByteArray()},
        {"ONE.CSV", QByteArray("x")},
        {"THREE.CSV", QByteArray("abc")},
        {"ALLBYTES.CSV", allBytes},
        {"RUNS.CSV", longRuns},                                  // matches of the longest length
        {"ZEROS.CSV", QByteArray(1 << 20, '\0')},                // one symbol per block, many blocks
        {"RANDOM.CSV", randomBytes(200000, 7)},                  // stored: it does not compress
        {"NARROW.CSV", randomBytes(150000, 11, 4)},              // few literals, short matches
        {"K0202403.CSV", claimLikeText(6000)},                   // several blocks, far distances
    };
}

// An extracted file by its member name. Readers on this system write the
// upper-case names of a DOS archive in lower case; on the receiving side names
// compare without regard to case.
QString extracted(const QString& folder, const QString& name)
{
    for (const QString& entry : QDir(folder).entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return QDir(folder).filePath(entry);
    }
    // An empty path tells the caller that no entry matched.
    return {};
}

class LhaArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a missing lhasa shows up
        // as this one message and not as a series of failed extractions.
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("lhasa")).isEmpty())
            << "lhasa is not installed (scripts/setup-deps.sh installs it)";
        ASSERT_TRUE(folder_.isValid());
    }

    QString write(const QString& name, const QByteArray& data) const
    {
        // Inputs go to their own subfolder. Extraction goes to another one, so an input file can
        // never be mistaken for an extracted one.
        const QString path = folder_.filePath(QStringLiteral("in/") + name);
        QDir().mkpath(QFileInfo(path).path());
        writeBytes(path, data);
        return path;
    }

    QTemporaryDir folder_;
};

TEST_F(LhaArchiveTest, AnIndependentReaderExtractsEveryMemberToTheSameBytes)
{
    QStringList files;
    for (const Content& c : contents())
        files << write(QString::fromLatin1(c.name), c.data);
    const QString archive = folder_.filePath(QStringLiteral("202403A0.lzh"));
    QString error;
    ASSERT_TRUE(os::addFilesToLhaArchive(archive, files, &error)) << error.toStdString();

    // The t command makes lhasa unpack and verify the members without writing files, and the x
    // command below writes them out.
    const Lhasa test = runLhasa({QStringLiteral("t"), archive}, folder_.path());
    EXPECT_EQ(test.exitCode, 0) << test.output.toStdString();

    const QString out = folder_.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    const Lhasa extract = runLhasa({QStringLiteral("x"), archive}, out);
    ASSERT_EQ(extract.exitCode, 0) << extract.output.toStdString();
    for (const Content& c : contents()) {
        SCOPED_TRACE(c.name);
        const QString path = extracted(out, QString::fromLatin1(c.name));
        ASSERT_FALSE(path.isEmpty());
        EXPECT_EQ(readBytes(path), c.data);
    }
    // Together with the loop above, this shows that nothing beyond the expected members was
    // extracted.
    EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), qsizetype(contents().size()));
}

TEST_F(LhaArchiveTest, CompressibleFilesArePackedAndOthersStored)
{
    const QByteArray text = claimLikeText(3000);
    const os::LhaMember packed = os::makeLhaMember("K.CSV", text, QDateTime::currentDateTime());
    EXPECT_EQ(packed.method, QByteArray("-lh5-"));
    // A bound of one quarter is loose enough for repetitive records, yet fails if the matches or
    // the Huffman codes stop doing their work.
    EXPECT_LT(packed.packed.size(), text.size() / 4);

    const QByteArray noise = randomBytes(50000, 3);
    const os::LhaMember stored = os::makeLhaMember("R.CSV", noise, QDateTime::currentDateTime());
    EXPECT_EQ(stored.method, QByteArray("-lh0-"));
    // Data that would not get smaller is stored under -lh0-, where the packed bytes are the input
    // itself.
    EXPECT_EQ(stored.packed, noise);
    EXPECT_EQ(stored.crc, os::lhaCrc16(noise));
}

TEST(LhaCrcTest, IsTheCrc16OfLhaArchives)
{
    // CRC-16/ARC check value.
    EXPECT_EQ(os::lhaCrc16("123456789"), 0xBB3D);
    EXPECT_EQ(os::lhaCrc16(QByteArray()), 0);
}

TEST_F(LhaArchiveTest, ListsNamesSizesAndTheModificationTime)
{
    const QString file = write(QStringLiteral("S0202312.CSV"), claimLikeText(50));
    // DOS timestamps count seconds in steps of two, so an even second such as 22 can be compared
    // exactly, while 23 could come back as 22.
    const QDateTime when(QDate(2024, 1, 9), QTime(13, 45, 22));
    QFile f(file);
    // setFileTime works only on an open file. It is closed again before the archive writer reads
    // it.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    f.close();
    const QString archive = folder_.filePath(QStringLiteral("a.lzh"));
    ASSERT_TRUE(os::addFilesToLhaArchive(archive, {file}));

    const auto members = os::readLhaMembers(readBytes(archive));
    ASSERT_TRUE(members.has_value());
    ASSERT_EQ(members->size(), 1u);
    EXPECT_EQ(members->front().name, QByteArray("S0202312.CSV"));
    EXPECT_EQ(members->front().originalSize, quint32(claimLikeText(50).size()));
    EXPECT_EQ(members->front().modified, when);

    const Lhasa list = runLhasa({QStringLiteral("l"), archive}, folder_.path());
    ASSERT_EQ(list.exitCode, 0);
    EXPECT_TRUE(list.output.contains(QStringLiteral("S0202312.CSV"), Qt::CaseInsensitive)) << list.output.toStdString();
    EXPECT_TRUE(list.output.contains(QString::number(claimLikeText(50).size())));
}

TEST_F(LhaArchiveTest, AddingReplacesAMemberOfTheSameNameAndKeepsTheOthers)
{
    const QString archive = folder_.filePath(QStringLiteral("202403A0.lzh"));
    ASSERT_TRUE(os::addFilesToLhaArchive(archive, {write(QStringLiteral("K0202402.CSV"), "first february"),
                                                    write(QStringLiteral("K0202403.CSV"), "first march")}));
    // The same name in other letter case is the same DOS name.
    ASSERT_TRUE(os::addFilesToLhaArchive(archive, {write(QStringLiteral("k0202403.csv"), "second march")}));

    const auto members = os::readLhaMembers(readBytes(archive));
    ASSERT_TRUE(members.has_value());
    ASSERT_EQ(members->size(), 2u);
    const QString out = folder_.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_EQ(runLhasa({QStringLiteral("x"), archive}, out).exitCode, 0);
    EXPECT_EQ(readBytes(extracted(out, QStringLiteral("K0202402.CSV"))), QByteArray("first february"));
    EXPECT_EQ(readBytes(extracted(out, QStringLiteral("K0202403.CSV"))), QByteArray("second march"));
    // The member carries the name of the newer file, including its letter case, and not the
    // spelling it replaced.
    EXPECT_EQ(members->back().name, QByteArray("k0202403.csv"));
}

TEST_F(LhaArchiveTest, AFailureLeavesTheArchiveAsItWas)
{
    const QString archive = folder_.filePath(QStringLiteral("a.lzh"));
    ASSERT_TRUE(os::addFilesToLhaArchive(archive, {write(QStringLiteral("A.CSV"), "kept")}));
    const QByteArray before = readBytes(archive);

    QString error;
    // The missing file comes second, after one that can be read. Adding is all or nothing: B.CSV
    // must not appear in the archive either, and the message names the file that failed.
    EXPECT_FALSE(os::addFilesToLhaArchive(
        archive, {write(QStringLiteral("B.CSV"), "b"), folder_.filePath(QStringLiteral("missing.csv"))}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing.csv"))) << error.toStdString();
    EXPECT_EQ(readBytes(archive), before);

    // An existing file that is not an archive this writer reads is not replaced.
    const QString other = folder_.filePath(QStringLiteral("other.lzh"));
    writeBytes(other, "not an archive");
    EXPECT_FALSE(os::addFilesToLhaArchive(other, {write(QStringLiteral("C.CSV"), "c")}, &error));
    EXPECT_EQ(readBytes(other), QByteArray("not an archive"));
}

TEST(LhaReadTest, ABrokenArchiveIsNoArchive)
{
    const QDateTime when(QDate(2024, 4, 1), QTime(9, 0));
    // Two members are used so that one of the cuts falls exactly between them. What is left then
    // is a complete first member, and only the absent end mark shows that the archive was cut.
    const QByteArray archive = os::writeLhaArchive({os::makeLhaMember("A.CSV", claimLikeText(20), when),
                                                    os::makeLhaMember("B.CSV", "bee", when)});
    ASSERT_TRUE(os::readLhaMembers(archive).has_value());
    // Cut anywhere, the archive loses a header, its data or its end mark.
    for (qsizetype cut = 0; cut < archive.size(); ++cut)
        EXPECT_FALSE(os::readLhaMembers(archive.left(cut)).has_value()) << "cut at " << cut;
    // A changed header byte fails its checksum.
    QByteArray changed = archive;
    // Flipping a bit with XOR changes the byte whatever it held, which assigning a fixed value
    // would not guarantee.
    changed[10] = char(changed[10] ^ 0x01);
    EXPECT_FALSE(os::readLhaMembers(changed).has_value());
    // An empty archive is its end mark alone.
    EXPECT_EQ(os::readLhaMembers(QByteArray(1, '\0'))->size(), 0u);
}

TEST(LhaCodeLengthTest, SkewedFrequenciesStayWithinSixteenBitsAndFormACompleteCode)
{
    // Fibonacci frequencies make a plain Huffman tree as deep as it has symbols.
    std::vector<quint32> frequencies(40, 0);
    quint32 a = 1, b = 1;
    for (std::size_t i = 0; i < 30; ++i) {
        // Spreads 30 frequencies over 40 symbols and leaves every fourth one unused. For i = 25
        // the index is 100 % 40 + 2 = 22. The indexes 3, 7, 11 and so on up to 39 keep the
        // frequency 0.
        frequencies[i * 4 % 40 + i / 10] = a;
        const quint32 next = a + b;
        a = b;
        b = next;
    }
    // Thirty Fibonacci frequencies would give a plain Huffman tree codes of up to 29 bits, so the
    // limit of 16 has to take effect here.
    const std::vector<quint8> lengths = os::lha_detail::limitedCodeLengths(frequencies);
    ASSERT_EQ(lengths.size(), frequencies.size());
    double kraft = 0;
    for (std::size_t s = 0; s < lengths.size(); ++s) {
        if (frequencies[s] == 0) {
            // A symbol that does not occur gets no code. It must stay out of the sum below, where
            // a length of 0 would count as the whole code space.
            EXPECT_EQ(lengths[s], 0) << s;
            continue;
        }
        EXPECT_GE(lengths[s], 1) << s;
        EXPECT_LE(lengths[s], 16) << s;
        // A code of n bits takes up 2^-n of the code space. Lengths of 1, 2 and 2 give 1/2 + 1/4 +
        // 1/4 = 1, which is a complete code: less would leave bit patterns without a meaning, more
        // could not be decoded.
        kraft += std::ldexp(1.0, -lengths[s]);
        for (std::size_t t = 0; t < lengths.size(); ++t) {
            // Shortening the long codes must not turn the order round, so a more frequent symbol
            // never gets a longer code. Equal frequencies may differ in length.
            if (frequencies[t] > frequencies[s]) {
                EXPECT_LE(lengths[t], lengths[s]) << t << " more frequent than " << s;
            }
        }
    }
    EXPECT_DOUBLE_EQ(kraft, 1.0);
}

} // namespace
