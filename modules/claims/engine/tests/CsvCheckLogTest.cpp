// The readers of a split CSV record and the counting of import findings.

#include "modules/claims/engine/CsvCheckLog.h"
#include "platform/rtl/ConversionError.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The tests address these fields by position, from 0 to 9, so a new field belongs at the end, and
// the out-of-range test, which uses 10 as the first bad index, must then move with it.
const QStringList kRecord{QStringLiteral(" 12 "), QStringLiteral("1a"), QString(), QStringLiteral("   "),
                          QStringLiteral("20060401"), QStringLiteral("-7"), QStringLiteral("２００６"),
                          QStringLiteral("20061301"), QStringLiteral("2006"), QStringLiteral("　東京　")};

// Blanks around a number are ignored, while text that is no number, such as "1a", and an empty
// field both give 0 instead of an error. A caller cannot tell them from a real 0 by the result.
TEST(CsvFields, IntegersOfFields)
{
    EXPECT_EQ(fGetCSVInt(kRecord, 0), 12);
    EXPECT_EQ(fGetCSVInt(kRecord, 1), 0);
    EXPECT_EQ(fGetCSVInt(kRecord, 2), 0);
    EXPECT_EQ(fGetCSVInt(kRecord, 5), -7);
}

// Trimming includes the full-width space, and a field of blanks alone counts as null just like an
// empty one.
TEST(CsvFields, TextsAndBlanks)
{
    QString text;
    pGetCSVStr(kRecord, 0, text);
    EXPECT_EQ(text, QStringLiteral("12"));
    pGetCSVStr(kRecord, 9, text);
    EXPECT_EQ(text, QStringLiteral("東京"));
    EXPECT_TRUE(fIsCSVNull(kRecord, 2));
    EXPECT_TRUE(fIsCSVNull(kRecord, 3));
    EXPECT_FALSE(fIsCSVNull(kRecord, 1));
}

// Unlike the integer reader, the date reader throws on bad or empty text, so callers have to
// expect a ConversionError.
TEST(CsvFields, DatesOfEightDigits)
{
    EXPECT_EQ(fCsvFieldDate(kRecord, 4), rtl::encodeDate(2006, 4, 1));
    EXPECT_THROW(fCsvFieldDate(kRecord, 7), rtl::ConversionError);  // month 13
    EXPECT_THROW(fCsvFieldDate(kRecord, 8), rtl::ConversionError);  // month and day 0
    EXPECT_THROW(fCsvFieldDate(kRecord, 2), rtl::ConversionError);
}

TEST(CsvFields, IndexBeyondTheRecordIsRefused)
{
    QString text;
    EXPECT_THROW(fGetCSVInt(kRecord, 10), std::out_of_range);
    EXPECT_THROW(pGetCSVStr(kRecord, -1, text), std::out_of_range);
    EXPECT_THROW(fIsCSVNull(QStringList{}, 0), std::out_of_range);
    EXPECT_THROW(fCsvFieldDate(kRecord, 99), std::out_of_range);
}

// Level 2 is an error and level 1 a warning; level 0 has no name and must clear the caller's
// string, not leave the previous name in it.
TEST(CsvLog, LevelNamesAndCounts)
{
    TCSVLogList logs;
    EXPECT_EQ(fLogKindCount(logs, 2), 0);
    for (const quint8 level : {quint8(2), quint8(1), quint8(2), quint8(0)}) {
        auto log = std::make_unique<TCSVLog>();
        log->Level = level;
        log->Record = QStringList{QStringLiteral("8221")};
        logs.push_back(std::move(log));
    }
    EXPECT_EQ(fLogKindCount(logs, 2), 2);
    EXPECT_EQ(fLogKindCount(logs, 1), 1);
    EXPECT_EQ(fLogKindCount(logs, 3), 0);
    QString name = QStringLiteral("stale");
    fLogKindName(*logs[0], name);
    EXPECT_EQ(name, QStringLiteral("エラー"));
    fLogKindName(*logs[1], name);
    EXPECT_EQ(name, QStringLiteral("警告"));
    fLogKindName(*logs[3], name);
    EXPECT_EQ(name, QString());
}

TEST(CsvLog, AddedFindingsKeepACopyOfTheRecordAndAResultLine)
{
    TCSVLogList logs;
    QStringList result;
    QStringList record{QStringLiteral("8221"), QStringLiteral("1")};
    AddCsvLog(logs, result, 2, QString(), QStringLiteral("事業所番号がありません"), QStringLiteral("2項目目"),
              QStringLiteral("確認してください"), record);
    AddCsvLog(logs, result, 1, QStringLiteral("k"), QStringLiteral("日付が古い"), QString(), QString(), record);
    // Changed after both calls, so the check below fails if a finding only refers to the caller's
    // record.
    record[0] = QStringLiteral("changed");
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0]->Record, (QStringList{QStringLiteral("8221"), QStringLiteral("1")}));
    EXPECT_EQ(logs[0]->Advice, QStringLiteral("確認してください"));
    EXPECT_EQ(logs[1]->Key, QStringLiteral("k"));
    // A result line holds just the level name and the message; key, item and advice stay in the
    // finding.
    EXPECT_EQ(result, (QStringList{QStringLiteral("[エラー] 事業所番号がありません"), QStringLiteral("[警告] 日付が古い")}));
    EXPECT_EQ(fLogKindCount(logs, 2), 1);
}

} // namespace
