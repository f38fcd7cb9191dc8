/*
 * Reads the partial-item file and the care-service file through their readers and checks the
 * records, or the error text, that come back. The shipped samples are read from the source tree,
 * while the other tests build lines with a few chosen fields, write them to a temporary folder as
 * Shift-JIS and read them again. A reader's result carries either records or an error, so the
 * tests check ok() before they look at a record. The last part checks which path the settings give
 * for each of the two files.
 */
#include "calc/MasterFiles.h"

#include "calc/tests/TestSupport.h"
#include "platform/testing/QtPrinters.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

// The two national master files: the samples shipped with the system, the
// field rules of the format, and files that must not reach the master.

using carecalc::MasterFile;

namespace {

// The readers expect a callback that they run while reading; most tests have nothing to do there.
const auto noPump = [] {};

QString sample(const QString& name)
{
    return QDir(calctest::sourceTree()).filePath(QStringLiteral("resources/masters/") + name);
}

// A line of the partial-item file: 47 empty fields with the given ones set.
QString partialItemLine(std::initializer_list<std::pair<int, QString>> fields)
{
    // Fields are numbered from 0 here, while the error messages count from 1. An index of 47 or
    // more would be out of range, and a text that contains a comma must bring its own quotes.
    QStringList line(47);
    for (const auto& [field, text] : fields)
        line[field] = text;
    return line.join(QLatin1Char(','));
}

// A line of the care-service file: 103 fields, code 111111 from 2024-04-01.
QString careServiceLine(std::initializer_list<std::pair<int, QString>> fields)
{
    // The given fields are set after the defaults and replace them, so passing an empty text for
    // field 3 removes the start date.
    QStringList line(103);
    line[0] = QStringLiteral("11");
    line[1] = QStringLiteral("1111");
    line[3] = QStringLiteral("20240401");
    line[4] = QStringLiteral("99999999");
    for (const auto& [field, text] : fields)
        line[field] = text;
    return line.join(QLatin1Char(','));
}

// Gives each test a folder of its own, removed with its files when the test ends.
class MasterFileTest : public ::testing::Test {
protected:
    // Writes the lines as Shift-JIS with the given line ending.
    QString write(const QStringList& lines, const QByteArray& ending = "\r\n")
    {
        // The ending is added after the last line too. Passing another ending, such as a bare line
        // feed, checks that the readers do not depend on CR LF.
        QByteArray bytes;
        for (const QString& line : lines) {
            // An incomplete conversion means a character has no Shift-JIS form. The test fails
            // here then, instead of later with a record that does not match its line.
            const rtl::Cp932Bytes encoded = rtl::toCp932(line);
            EXPECT_TRUE(encoded.isComplete()) << qPrintable(line);
            bytes += encoded.bytes + ending;
        }
        return writeBytes(bytes);
    }

    // Writes the bytes unchanged and returns the path. The counter gives each file a new name, so
    // one test can write several without overwriting the first.
    QString writeBytes(const QByteArray& bytes)
    {
        // Placeholders in a file name must reach the messages as they are.
        const QString path = folder.filePath(QStringLiteral("master") + QString::number(++files) + QStringLiteral("-%2%3.csv"));
        // The file is closed, and its buffer written out, when this object goes out of scope at
        // the return, so the reader finds the complete content.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir folder;
    int files = 0;
};

// --- The samples ---------------------------------------------------------------------------

TEST(MasterFileSamples, ThePartialItemSampleReadsInFileOrder)
{
    const auto read = carecalc::readPartialItemFile(sample(QStringLiteral("ServiceKomokuBubunMaster.csv")), noPump);
    ASSERT_TRUE(read.ok()) << qPrintable(read.error);
    // A fatal check, since front() and back() below need a list that is not empty.
    ASSERT_EQ(read.records.size(), 56u);
    EXPECT_EQ(read.records.front()->SigenCD, 110);
    EXPECT_EQ(read.records.front()->KetaNo, 1);
    // The visiting nursing of the medical insurance last, its emergency addition by its
    // calculation item, outside the benefit limit.
    EXPECT_EQ(read.records.back()->SigenCD, 4910);
    EXPECT_EQ(read.records.back()->KetaNo, 9);
    EXPECT_EQ(read.records.back()->Santei1, 70);
    EXPECT_EQ(read.records.back()->GendoFlag, 1);
    const auto planningAddition = std::find_if(read.records.begin(), read.records.end(), [](const auto& item) {
        return item->SigenCD == 600 && item->KetaNo == 9;
    });
    ASSERT_NE(planningAddition, read.records.end());
    EXPECT_EQ((*planningAddition)->GendoFlag, 1);  // care planning lies outside the benefit limit

    // Visit care, time of day: early morning and evening are two bands.
    const auto evening = std::find_if(read.records.begin(), read.records.end(), [](const auto& item) {
        return item->SigenCD == 110 && item->KetaNo == 3 && item->SentakusiCD == 2;
    });
    ASSERT_NE(evening, read.records.end());
    // Two dereferences: the iterator leads to a smart pointer, and that one to the item.
    const TSabisuKomoku& item = **evening;
    EXPECT_EQ(item.BubunKomokuCD, QStringLiteral("**2*"));
    EXPECT_EQ(item.TekiyoKaisi, rtl::encodeDate(2021, 4, 1));
    // 0 means that the item has no end date.
    EXPECT_EQ(item.TekiyoSyuryo, 0);
    EXPECT_EQ(item.SyuruiCD1, 10);
    EXPECT_EQ(item.SyuruiCD2, 20);
    // Times of day are numbers made of hours times 100 plus minutes: 600 to 800 is 6:00 to 8:00,
    // and the second band, 1800 to 2200, has its own pair of fields.
    EXPECT_EQ(item.JikantaiKaisi, 600);
    EXPECT_EQ(item.JikantaiSyuryo, 800);
    EXPECT_EQ(item.JikantaiKaisi2, 1800);
    EXPECT_EQ(item.JikantaiSyuryo2, 2200);
    EXPECT_EQ(item.GendoFlag, 0);  // visit care counts towards the benefit limit
    EXPECT_EQ(item.Kyusoti, QStringLiteral("2"));
    EXPECT_EQ(item.HyojiKbn, QStringLiteral("2"));

    // Care planning for care levels 3 to 5 uses all three care-level columns.
    const auto planning = std::find_if(read.records.begin(), read.records.end(), [](const auto& item) {
        return item->SigenCD == 600 && item->KetaNo == 3 && item->SentakusiCD == 2;
    });
    ASSERT_NE(planning, read.records.end());
    // Each column takes one value and they are not the two ends of a range, so code that looks at
    // the first column alone would miss 6 and 7.
    EXPECT_EQ((*planning)->YokaigoKbn, 5);
    EXPECT_EQ((*planning)->YokaigoKbn2, 6);
    EXPECT_EQ((*planning)->YokaigoKbn3, 7);
}

TEST(MasterFileSamples, TheCareServiceSampleReadsInFileOrder)
{
    const auto read = carecalc::readCareServiceFile(sample(QStringLiteral("KaigoServiceMaster.csv")), noPump);
    ASSERT_TRUE(read.ok()) << qPrintable(read.error);
    ASSERT_EQ(read.records.size(), 103u);
    // The comparison is a strict "less than", so equal neighbours count as sorted. That is needed
    // because 111111 occurs twice, once per period.
    EXPECT_TRUE(std::is_sorted(read.records.begin(), read.records.end(), [](const auto& a, const auto& b) {
        return a->ServiceCode() < b->ServiceCode();
    }));

    // Borrowed pointers: the records stay owned by read, which has to outlive this vector.
    std::vector<const TKaigoService*> bodyCare1;
    for (const auto& service : read.records) {
        if (service->ServiceCode() == QLatin1String("111111"))
            bodyCare1.push_back(service.get());
    }
    ASSERT_EQ(bodyCare1.size(), 2u);
    EXPECT_EQ(bodyCare1[0]->ServiceRyakusyo, QStringLiteral("身体介護１"));
    EXPECT_EQ(bodyCare1[0]->TekiyoStart, rtl::encodeDate(2021, 4, 1));
    // The older row ends on 31 March 2024 and the newer one starts on 1 April, so no day lies in
    // both or in neither.
    EXPECT_EQ(bodyCare1[0]->TekiyoEnd, rtl::encodeDate(2024, 3, 31));
    EXPECT_EQ(bodyCare1[0]->Tanisu, 250);
    EXPECT_EQ(bodyCare1[1]->TekiyoStart, rtl::encodeDate(2024, 4, 1));
    EXPECT_EQ(bodyCare1[1]->TekiyoEnd, 0); // 99999999: open-ended
    EXPECT_EQ(bodyCare1[1]->Tanisu, 244);
    EXPECT_EQ(bodyCare1[1]->TanisuSikibetu, QStringLiteral("01"));
    EXPECT_EQ(bodyCare1[1]->SanteiTani, QStringLiteral("01"));
    // Ten empty texts, not an empty list: the positions of the adjustment codes are kept even when
    // none is filled.
    EXPECT_EQ(bodyCare1[1]->TyuKagenList.strings(), QStringList(10));
}

// --- Field rules ---------------------------------------------------------------------------

TEST_F(MasterFileTest, PartialItemFieldsFollowTheFileLayout)
{
    QStringList line(47);
    // Every field holds 100 plus its own index, so a value read from the wrong column shows which
    // one it came from: 106 can only be field 6.
    for (int field = 0; field < 47; ++field)
        line[field] = QString::number(100 + field);
    // These fields are dates, texts or marks, for which the running numbers would not do.
    line[3] = QStringLiteral("2024/04/01");
    line[4] = QStringLiteral("2025/03/31");
    line[22] = QStringLiteral("1");
    line[23] = QStringLiteral("*2**");
    line[32] = QStringLiteral("2");
    line[37] = QStringLiteral("7");
    line[38] = QStringLiteral("\"0,1\""); // a quoted field may hold a comma
    const auto read = carecalc::readPartialItemFile(write({line.join(QLatin1Char(','))}), noPump);
    ASSERT_TRUE(read.ok()) << qPrintable(read.error);
    ASSERT_EQ(read.records.size(), 1u);
    const TSabisuKomoku& item = *read.records.front();
    EXPECT_EQ(item.SigenCD, 100);
    EXPECT_EQ(item.KetaNo, 101);
    EXPECT_EQ(item.SentakusiCD, 102);
    EXPECT_EQ(item.TekiyoKaisi, rtl::encodeDate(2024, 4, 1));
    EXPECT_EQ(item.TekiyoSyuryo, rtl::encodeDate(2025, 3, 31));
    EXPECT_EQ(item.SyuruiCD1, 105);
    EXPECT_EQ(item.SisetuKbn, 106);
    EXPECT_EQ(item.JininKbn, 107);
    EXPECT_EQ(item.TaiseiKbn1, 108);
    EXPECT_EQ(item.Taisei1, 109);
    EXPECT_EQ(item.TaiseiKbn2, 110);
    EXPECT_EQ(item.Taisei2, 111);
    EXPECT_EQ(item.TaiseiKbn3, 112);
    EXPECT_EQ(item.Taisei3, 113);
    EXPECT_EQ(item.JikanMin, 114);
    EXPECT_EQ(item.JikanMax, 115);
    EXPECT_EQ(item.JikantaiKaisi, 116);
    EXPECT_EQ(item.JikantaiSyuryo, 117);
    EXPECT_EQ(item.Santei1, 118);
    EXPECT_EQ(item.Santei2, 119);
    EXPECT_EQ(item.Santei3, 120);
    EXPECT_EQ(item.YokaigoKbn, 121);
    EXPECT_EQ(item.Kyusoti, QStringLiteral("1"));
    EXPECT_EQ(item.BubunKomokuCD, QStringLiteral("*2**"));
    // The checks move from field 23 to field 28; the values 124 to 127 in between are not expected
    // in any member here.
    EXPECT_EQ(item.KizamiKijun, 128);
    EXPECT_EQ(item.KizamiJikan, 129);
    EXPECT_EQ(item.GendoFlag, 130);
    EXPECT_EQ(item.KeisanSiki, 131);
    EXPECT_EQ(item.HyojiKbn, QStringLiteral("2"));
    EXPECT_EQ(item.JininKbn2, 133);
    EXPECT_EQ(item.YokaigoKbn2, 134);
    EXPECT_EQ(item.TaiseiKbn4, 135);
    EXPECT_EQ(item.Taisei4, 136);
    EXPECT_EQ(item.SisetuKbn2, 7);
    EXPECT_EQ(item.NaiyoSyubetu, QStringLiteral("0,1"));
    // The second and third kind do not stand beside the first, which is field 5, but at 39 and 40.
    // The same goes for the second time band and the second range of minutes, at 42 to 45.
    EXPECT_EQ(item.SyuruiCD2, 139);
    EXPECT_EQ(item.SyuruiCD3, 140);
    EXPECT_EQ(item.Santei4, 141);
    EXPECT_EQ(item.JikantaiKaisi2, 142);
    EXPECT_EQ(item.JikantaiSyuryo2, 143);
    EXPECT_EQ(item.JikanMin2, 144);
    EXPECT_EQ(item.JikanMax2, 145);
    EXPECT_EQ(item.YokaigoKbn3, 146);
    // Not in the file: no field reaches them.
    EXPECT_EQ(item.SyuruiCD4, 0);
    EXPECT_EQ(item.Santei5, 0);
    EXPECT_EQ(item.Santei6, 0);
    EXPECT_EQ(item.Santei7, 0);
    EXPECT_EQ(item.Hensu3, 0);
    EXPECT_EQ(item.KyufuRitu, 0);
    EXPECT_TRUE(item.BubunCD2.isEmpty());
}

TEST_F(MasterFileTest, PartialItemLinesMarkedInField37AreLeftOut)
{
    // The mark is compared as a whole after the quotes are removed: 2 and "2" drop the line, while
    // 1 and 22 keep it. A test on the first character alone would lose the last line as well.
    const QString path = write({partialItemLine({{0, QStringLiteral("110")}, {37, QStringLiteral("2")}}),
                                partialItemLine({{0, QStringLiteral("120")}, {37, QStringLiteral("1")}}),
                                partialItemLine({{0, QStringLiteral("130")}, {37, QStringLiteral("\"2\"")}}),
                                partialItemLine({{0, QStringLiteral("140")}, {37, QStringLiteral("22")}})});
    const auto read = carecalc::readPartialItemFile(path, noPump);
    ASSERT_TRUE(read.ok()) << qPrintable(read.error);
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[0]->SigenCD, 120);
    EXPECT_EQ(read.records[1]->SigenCD, 140);
    EXPECT_EQ(read.records[1]->SisetuKbn2, 22);
}

TEST_F(MasterFileTest, TextsThatAreNotNumbersReadAsZeroAndBlankDatesAsNone)
{
    // The second entry of the list is an empty line between two filled ones, and the lines end
    // with a bare line feed.
    const QString path = write({partialItemLine({{0, QStringLiteral("abc")},
                                                 {1, QStringLiteral("9")},
                                                 {14, QStringLiteral("1.5")},
                                                 {22, QStringLiteral("0")},
                                                 {30, QString()}}),
                                QString(),
                                partialItemLine({{0, QStringLiteral("$1F")}, {22, QStringLiteral("\"1\"")}})},
                               "\n");
    const auto read = carecalc::readPartialItemFile(path, noPump);
    ASSERT_TRUE(read.ok()) << qPrintable(read.error);
    ASSERT_EQ(read.records.size(), 2u); // the blank line carries nothing
    const TSabisuKomoku& first = *read.records[0];
    EXPECT_EQ(first.SigenCD, 0);
    EXPECT_EQ(first.KetaNo, 9);
    // "1.5" is not cut down to 1: a text that is not a whole number gives 0 altogether.
    EXPECT_EQ(first.JikanMin, 0);
    EXPECT_EQ(first.GendoFlag, 0);
    EXPECT_EQ(first.TekiyoKaisi, 0);
    EXPECT_EQ(first.TekiyoSyuryo, 0);
    EXPECT_EQ(first.Kyusoti, QStringLiteral("2"));         // anything but "1" reads as "2"
    // The dollar sign marks hexadecimal digits: 1F is 1 times 16 plus 15, which is 31.
    EXPECT_EQ(read.records[1]->SigenCD, 31);               // hexadecimal, as integers are read everywhere
    EXPECT_EQ(read.records[1]->Kyusoti, QStringLiteral("1"));
}

TEST_F(MasterFileTest, CareServiceFieldsFollowTheNationalLayout)
{
    QStringList fields;
    // Each text names its own field, so "t35" in a member proves that it was read from field 35.
    for (int field = 0; field < 103; ++field)
        fields << QStringLiteral("t%1").arg(field);
    // The fields that are read as dates or numbers need real values; a text like "t6" would give 0
    // for the units.
    fields[0] = QStringLiteral("15");
    fields[1] = QStringLiteral("1511");
    fields[3] = QStringLiteral("20240401");
    fields[4] = QStringLiteral("20250331");
    fields[5] = QStringLiteral("\"通所介護, 送迎なし\"");
    fields[6] = QStringLiteral("658");
    fields[9] = QStringLiteral("30");
    // No member checked below receives this 600. KizamiJyogen is expected to stay 0 although the
    // field is filled.
    fields[10] = QStringLiteral("600");
    fields[11] = QStringLiteral("15");
    fields[83] = QStringLiteral("4");
    // Fields 40 to 49 are the ten adjustment codes. Even ones get a code, 40 for example "15"
    // followed by 4040, and odd ones stay empty, which shows that a gap does not move the codes
    // behind it forward.
    for (int field = 40; field < 50; ++field)
        fields[field] = field % 2 == 0 ? QStringLiteral("15%1").arg(field + 4000) : QString();
    const auto read = carecalc::readCareServiceFile(write({fields.join(QLatin1Char(','))}), noPump);
    ASSERT_TRUE(read.ok()) << qPrintable(read.error);
    ASSERT_EQ(read.records.size(), 1u);
    const TKaigoService& service = *read.records.front();
    EXPECT_EQ(service.ServiceSyuruiCD, QStringLiteral("15"));
    EXPECT_EQ(service.ServiceKomokuCD, QStringLiteral("1511"));
    EXPECT_EQ(service.TekiyoStart, rtl::encodeDate(2024, 4, 1));
    EXPECT_EQ(service.TekiyoEnd, rtl::encodeDate(2025, 3, 31));
    EXPECT_EQ(service.ServiceRyakusyo, QStringLiteral("通所介護, 送迎なし"));
    EXPECT_EQ(service.Tanisu, 658);
    EXPECT_EQ(service.TanisuSikibetu, QStringLiteral("t7"));
    EXPECT_EQ(service.SanteiTani, QStringLiteral("t8"));
    EXPECT_EQ(service.KizamiKagen, 30);
    EXPECT_EQ(service.KizamiHaba, 15);
    EXPECT_EQ(service.KizamiTanisu, QStringLiteral("t13"));
    EXPECT_EQ(service.KaigoNaiyoKbn, QStringLiteral("t35"));
    EXPECT_EQ(service.KihonServiceCD, QStringLiteral("t39"));
    EXPECT_EQ(service.TyuKagenList.strings(),
              QStringList({QStringLiteral("154040"), QString(), QStringLiteral("154042"), QString(),
                           QStringLiteral("154044"), QString(), QStringLiteral("154046"), QString(),
                           QStringLiteral("154048"), QString()}));
    EXPECT_EQ(service.GendoTaisyoKbn, QStringLiteral("t81"));
    EXPECT_EQ(service.SanteiKikanJiki, QStringLiteral("t82"));
    EXPECT_EQ(service.KaisuNissu, 4);
    EXPECT_EQ(service.TokubetuTiikiKasan, QStringLiteral("t84"));
    EXPECT_EQ(service.SogeiTaisei, QStringLiteral("t102"));
    // Not read from the file, though every field holds a value.
    EXPECT_EQ(service.KizamiJyogen, 0);
    EXPECT_TRUE(service.GoseiSikibetuKbn.isEmpty());
    EXPECT_TRUE(service.Yobi18.isEmpty());
    EXPECT_TRUE(service.Yobi51.isEmpty());
    EXPECT_TRUE(service.Yobi52.isEmpty());
    EXPECT_TRUE(service.KyufuRitu.isEmpty());
    EXPECT_EQ(service.SichosonCD, 0);
    EXPECT_EQ(service.SigenCD, 0);
}

TEST_F(MasterFileTest, ABlankOutsideQuotesEndsAField)
{
    // The name is not quoted: its second word becomes the units field.
    const auto read = carecalc::readCareServiceFile(
        write({careServiceLine({{5, QStringLiteral("身体 介護")}, {6, QStringLiteral("244")}})}), noPump);
    ASSERT_TRUE(read.ok()) << qPrintable(read.error);
    ASSERT_EQ(read.records.size(), 1u);
    // The blank moves the rest by one field: the second word lands in field 6, where it reads as 0
    // units, and 244 lands in field 7. The line now has one field too many and is still accepted,
    // so a missing pair of quotes gives no error.
    EXPECT_EQ(read.records[0]->ServiceRyakusyo, QStringLiteral("身体"));
    EXPECT_EQ(read.records[0]->Tanisu, 0);
    EXPECT_EQ(read.records[0]->TanisuSikibetu, QStringLiteral("244"));
}

TEST_F(MasterFileTest, TheHostIsServedAfterEveryLine)
{
    // Counts the callback's runs. The second line is left out of the records but still counts, so
    // three lines give three calls and two records.
    int pumped = 0;
    const QString path = write({partialItemLine({{0, QStringLiteral("110")}}),
                                partialItemLine({{0, QStringLiteral("120")}, {37, QStringLiteral("2")}}),
                                partialItemLine({{0, QStringLiteral("130")}})});
    const auto read = carecalc::readPartialItemFile(path, [&] { ++pumped; });
    ASSERT_TRUE(read.ok()) << qPrintable(read.error);
    EXPECT_EQ(read.records.size(), 2u);
    EXPECT_EQ(pumped, 3);
}

// --- Files that must not reach the master --------------------------------------------------

struct BadFile {
    // Used as the test's name, so it must be unique among the cases and hold no blanks.
    const char* name;
    bool partialItems;             // else the care-service file
    QByteArray bytes;              // the file's bytes; empty: no file at all
    QStringList expectedInMessage; // besides the file name
};

// Prints the name alone, so a failing case does not dump the file's bytes into the output.
void PrintTo(const BadFile& bad, std::ostream* out)
{
    *out << bad.name;
}

QByteArray cp932Lines(const QStringList& lines)
{
    // Used while the cases are being built, outside any fixture, so unlike write() it does not
    // check that every character could be converted.
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += rtl::toCp932(line).bytes + "\r\n";
    return bytes;
}

std::vector<BadFile> badFiles()
{
    // Placed before the faulty line in several cases, so the expected line number is 2 and a
    // reader that reported the first line regardless would be noticed.
    const QString good = partialItemLine({{0, QStringLiteral("110")}, {3, QStringLiteral("2024/04/01")}});
    // Splitting keeps the empty parts and gives all 47 fields; removing the last leaves the 46
    // that the message has to name.
    QStringList shortLine = partialItemLine({{0, QStringLiteral("110")}}).split(QLatin1Char(','));
    shortLine.removeLast();
    // Messages count lines and fields from 1, so a date in index 4 is reported as the fifth field.
    // In the Shift-JIS case 0x81 opens a two-byte character and 0x20 cannot be its second byte.
    // The cut service line keeps 40 characters, far fewer than 103 fields need.
    return {
        {"Missing", true, {}, {QStringLiteral("ありません")}},
        {"TooFewFields", true, cp932Lines({good, shortLine.join(QLatin1Char(','))}),
         {QStringLiteral("2 行目"), QStringLiteral("46 個"), QStringLiteral("47 個")}},
        {"NoSuchDay", true,
         cp932Lines({good, partialItemLine({{0, QStringLiteral("110")}, {4, QStringLiteral("2024/02/30")}})}),
         {QStringLiteral("2 行目"), QStringLiteral("5 番目"), QStringLiteral("2024/02/30")}},
        {"DateInAnotherForm", true, cp932Lines({partialItemLine({{3, QStringLiteral("20240401")}})}),
         {QStringLiteral("1 行目"), QStringLiteral("4 番目"), QStringLiteral("yyyy/mm/dd")}},
        {"NotShiftJis", true, cp932Lines({good}) + QByteArray("110,\x81\x20,2\r\n"),
         {QStringLiteral("2 行目"), QStringLiteral("Shift-JIS")}},
        {"ServiceWithoutStart", false, cp932Lines({careServiceLine({{3, QString()}})}),
         {QStringLiteral("1 行目"), QStringLiteral("4 番目")}},
        {"ServiceEndNotADay", false, cp932Lines({careServiceLine({}), careServiceLine({{4, QStringLiteral("2024041")}})}),
         {QStringLiteral("2 行目"), QStringLiteral("5 番目"), QStringLiteral("2024041")}},
        {"ServiceLineCut", false, cp932Lines({careServiceLine({}).left(40)}),
         {QStringLiteral("1 行目"), QStringLiteral("103 個")}},
    };
}

// Takes the folder and the file writers from MasterFileTest, which is no parameterized fixture
// itself, and adds the parameter through the second base.
class UnreadableMasterFile : public MasterFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnreadableMasterFile, GivesAMessageAndNoRecords)
{
    const BadFile& bad = GetParam();
    // The folder is new for each test, so a name never written in it is certain to be absent.
    const QString path = bad.bytes.isEmpty() ? folder.filePath(QStringLiteral("absent.csv")) : writeBytes(bad.bytes);
    QString error;
    // Error and record count are copied out because the two readers return different record types;
    // the checks after the branches are then the same for both files.
    size_t records = 0;
    if (bad.partialItems) {
        const auto read = carecalc::readPartialItemFile(path, noPump);
        error = read.error;
        records = read.records.size();
    } else {
        const auto read = carecalc::readCareServiceFile(path, noPump);
        error = read.error;
        records = read.records.size();
    }
    // A file with a good first line must give no records either: one faulty line rejects the whole
    // file, so no partly read master can be passed on.
    EXPECT_EQ(records, 0u);
    ASSERT_FALSE(error.isEmpty());
    // Also checks that the "%2%3" in the written file's name is not taken for a placeholder when
    // the message is put together.
    EXPECT_TRUE(error.contains(QFileInfo(path).fileName())) << qPrintable(error);
    EXPECT_TRUE(error.contains(bad.partialItems ? QStringLiteral("サービス項目部分マスタ")
                                                : QStringLiteral("介護サービスマスタ")))
        << qPrintable(error);
    // Each message has to tell the user that the existing master data stays as it was.
    EXPECT_TRUE(error.contains(QStringLiteral("元のまま"))) << qPrintable(error);
    for (const QString& expected : bad.expectedInMessage)
        EXPECT_TRUE(error.contains(expected)) << qPrintable(expected) << " in " << qPrintable(error);
}

INSTANTIATE_TEST_SUITE_P(BadFiles, UnreadableMasterFile, ::testing::ValuesIn(badFiles()),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// --- Which file the settings name ----------------------------------------------------------

TEST_F(MasterFileTest, TheSettingsNameAFileOnlyWhenItExists)
{
    // Comes before the settings are filled below: with no path configured the result is empty,
    // which is not an error.
    EXPECT_FALSE(carecalc::configuredMasterFile(MasterFile::PartialItems));
    EXPECT_FALSE(carecalc::configuredMasterFile(MasterFile::CareServices));

    // The line has no values at all, as the existence of the file is what counts here and its
    // content is not read.
    const QString existing = write({partialItemLine({})});
    zxcommon::pIniInfoput(QStringLiteral("Menu"), QStringLiteral("ServiceKomokuBubunMasterCSVPath"), existing);
    zxcommon::pIniInfoput(QStringLiteral("Menu"), QStringLiteral("KaigoServiceMasterCSVPath"),
                          folder.filePath(QStringLiteral("gone.csv")));
    // Each kind of file has its own setting: the path that exists is returned unchanged, and the
    // missing one gives nothing without affecting the other.
    EXPECT_EQ(carecalc::configuredMasterFile(MasterFile::PartialItems), existing);
    EXPECT_FALSE(carecalc::configuredMasterFile(MasterFile::CareServices));

    zxcommon::pIniInfoput(QStringLiteral("Menu"), QStringLiteral("KaigoServiceMasterCSVPath"), folder.path());
    EXPECT_FALSE(carecalc::configuredMasterFile(MasterFile::CareServices)); // a folder is no file
}

} // namespace
