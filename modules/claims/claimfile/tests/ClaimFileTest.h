#pragma once

// The fixture of the claim file tests: a fresh database of each engine with the claim tables
// of schema/RECEIPT.sql and the masters of schema/BASIC.sql, one statement key, its office and
// recipient rows, a claim file in memory and a recorder of the findings.

#include "ClaimSchema.h"

#include "modules/claims/claimfile/ClaimFileMaster.h"
#include "modules/claims/claimfile/StatementRecord.h"
#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/testing/QtPrinters.h"

#include <QBuffer>
#include <QByteArray>
#include <QStringList>

#include <map>
#include <memory>

#include <ostream>

namespace claimfiletest {

// Keeps what is logged at a check level of 1 or more, as "code:label".
class FindingRecorder : public TCsvErrLogger {
public:
    bool fCsvErrLog(const QString& text, const QString& errorCode, int checkLevel) override
    {
        if (checkLevel >= 1)
            logged << errorCode + u':' + text;
        return true;
    }
    QStringList logged;
};

// The master's answers, set by each test.
class FixedMaster : public claimfile::TClaimFileMaster {
public:
    QString serviceSanteiTani(db::Query&, const QString& serviceCode, int, rtl::TDateTime) override
    {
        return monthlyCodes.contains(serviceCode) ? QStringLiteral("03") : QStringLiteral("01");
    }
    bool isYoguTokubetuTiiki(int, const QString& serviceCode) override { return specialArea.contains(serviceCode); }
    bool isTasyosituCode(db::Query&, int, const QString& itemCode, int) override { return multiBed.contains(itemCode); }
    bool isJusyochiTokureiSyurui(const QString& kind) override { return specialRuleKinds.contains(kind); }
    int loadSienSigenCD(db::Query&, int, const QString&, int) override { return sienSigenCD; }
    bool IsAllJitaiKanriService(db::Query&, int, const QString&, const QString&, int, int, int, int) override
    {
        return allMunicipal;
    }

    QStringList monthlyCodes;
    QStringList specialArea;
    QStringList multiBed;
    QStringList specialRuleKinds{QStringLiteral("51"), QStringLiteral("52"), QStringLiteral("53")};
    int sienSigenCD = -1;
    bool allMunicipal = false;
};

// The expected line: the fields joined by commas, CR LF, in CP932.
QByteArray line(const QStringList& fields);
// The text in double quotes.
QString q(const QString& text);
// n empty fields, or n fields of "0".
QStringList empties(int n);
QStringList zeros(int n);

class ClaimFileTest : public db::testing::EngineTest {
public:
    void SetUp() override;

    void exec(const QString& sql) { claimtest::run(database(), sql); }
    // Inserts a row of the RECEIPT table with the statement's key columns (the seven of
    // keyColumns(), or those given) and the further columns and SQL values.
    void insert(const QString& table, const std::map<QString, QString>& values, bool withKey = true);
    // A row of the table with the statement key and the columns given as "column=value|...".
    void row(const char* table, const QString& values);
    // The office row (事業所情報) and the recipient row (利用者情報) of the statement.
    void office(const QString& officeNo = QStringLiteral("1370000001"), int tanka = 1072);
    void recipient(const QString& hokensyaNo = QStringLiteral("131016"), const QString& extraColumns = {},
                   const QString& extraValues = {});

    // The arguments of a record writer on the fixture's queries, file and recorder.
    claimfile::TRecordWriterArgs args();
    // Runs a writer in the mode and keeps what it wrote in written.
    template <class Writer>
    int write(int mode, Writer&& writer)
    {
        m_sink = std::make_unique<claimfile::TRecordSink>(&file, mode, findings);
        m_heads = std::make_unique<claimfile::THeadLookup>(lookup);
        file.open(QIODevice::WriteOnly | QIODevice::Append);
        const int result = writer(args());
        file.close();
        return result;
    }

    QStringList shownTexts() const;

    claimfile::TStatementKey key{202405, 202404, 7, QStringLiteral("123************"), QStringLiteral("0000012345"),
                                 131016, QStringLiteral("7131")};
    bool twin = false;
    db::Query source;
    db::Query lookup;
    db::Query rules;
    FindingRecorder findings;
    FixedMaster master;
    QByteArray written;
    QBuffer file{&written};
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};

private:
    std::unique_ptr<claimfile::THeadLookup> m_heads;
    std::unique_ptr<claimfile::TRecordSink> m_sink;
};

} // namespace claimfiletest
