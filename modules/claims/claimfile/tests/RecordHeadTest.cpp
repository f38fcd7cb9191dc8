// The checks every statement record makes of its head (office number, insurer number, insured
// number) and of its sequence numbers, seen through the special medical cost records, which
// carry both; on both engines.

#include "ClaimFileTest.h"

#include "modules/claims/claimfile/StatementRecordKinds.h"

#include <gtest/gtest.h>

namespace {

using namespace claimfiletest;

class RecordHead : public ClaimFileTest {
public:
    // The statement's office and recipient rows anew, with the office number and insured
    // number given, and special medical lines of the sequence numbers given (payer order 1).
    void statement(const QString& officeNo, const QString& insured, const QList<int>& sequences)
    {
        for (const char* table : {"利用者情報", "事業所情報", "特定診療費情報", "摘要情報"})
            exec(QStringLiteral("delete from RECEIPT.") + QString::fromUtf8(table));
        written.clear();
        findings.logged.clear();
        key.HiHokensyaNo = insured;
        office(officeNo);
        recipient();
        for (const int sequence : sequences)
            row("特定診療費情報", QStringLiteral("順次番号=%1|適用順位=1|傷病名='骨折'|指導管理料点数=10|リハビリ点数=0|"
                                                 "精神科専門療法点数=0|画像診断点数=0|処置点数=0|手術点数=0|合計点数=10")
                                      .arg(sequence));
    }

    int make(int mode)
    {
        return write(mode, [](const claimfile::TRecordWriterArgs& a) { return claimfile::fMakeTokuteiSinryoCsv(a); });
    }
};

TEST_P(RecordHead, HeadAndSequenceFindings)
{
    struct Case {
        const char* name;
        QString officeNo;
        QString insured;
        QList<int> sequences;
        QStringList logged;
    };
    const QString office = QStringLiteral("1370000001");
    const QString insured = QStringLiteral("0000012345");
    const Case cases[] = {
        {"a lower-case h begins an inadmissible insured number", office, QStringLiteral("h123456789"), {1},
         {QStringLiteral("08001:被保険者番号")}},
        {"an upper-case H passes", office, QStringLiteral("H123456789"), {1}, {}},
        {"an insured number of nine characters", office, QStringLiteral("123456789"), {1},
         {QStringLiteral("08001:被保険者番号")}},
        {"an office number of ten zeros is not set", QStringLiteral("0000000000"), insured, {1},
         {QStringLiteral("05001:事業所番号")}},
        {"an office number of -1 is not set", QStringLiteral("-1"), insured, {1}, {QStringLiteral("05001:事業所番号")}},
        {"the total row 99 after 1 and 2 passes", office, insured, {1, 2, 99}, {}},
        // 3 differs from the count 2, and 4 from the count 3.
        {"1, 3, 4 are told at 3 and at 4", office, insured, {1, 3, 4},
         {QStringLiteral("06003:順次番号"), QStringLiteral("06003:順次番号")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        statement(c.officeNo, c.insured, c.sequences);
        EXPECT_EQ(make(2), claimfile::kWriterWrote);
        EXPECT_EQ(findings.logged, c.logged);
        EXPECT_EQ(written.count("\r\n"), c.sequences.size()) << "every line is written, findings or not";
        // Writing only: the same lines, no finding kept.
        const QByteArray checked = written;
        written.clear();
        findings.logged.clear();
        EXPECT_EQ(make(0), claimfile::kWriterWrote);
        EXPECT_EQ(written, checked);
        EXPECT_TRUE(findings.logged.isEmpty());
    }
}

// A statement without its recipient row: each record has empty insurer and insured numbers and
// tells both once.
TEST_P(RecordHead, WithoutTheRecipientRowEachRecordTellsBothNumbers)
{
    statement(QStringLiteral("1370000001"), QStringLiteral("0000012345"), {1, 2});
    exec(QStringLiteral("delete from RECEIPT.利用者情報"));
    EXPECT_EQ(make(2), claimfile::kWriterWrote);
    const QStringList perRecord{QStringLiteral("05001:保険者番号"), QStringLiteral("05001:被保険者番号")};
    EXPECT_EQ(findings.logged, perRecord + perRecord);
    const QList<QByteArray> lines = written.split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("\"7131\",\"04\",\"202404\",\"1370000001\",,,\"01\",")) << lines[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordHead, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
