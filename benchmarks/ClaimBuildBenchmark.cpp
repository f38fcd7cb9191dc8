#include "calc/CareCalc.h"
#include "calc/RecipientLoader.h"
#include "calc/tests/TestSupport.h"
#include "framework/core/FuncParam.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/JigyosyoInfo.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/zxcommon/ZXcommon.h"

#include "benchmarks/EngineBenchmarks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

// A month's claims of a care provider: for ten thousand recipient-months, the claim header
// written as the creation run writes it, then the claim made through the claim object (the
// institution, the certificate period, the recipient, the schedule priced through the
// calculation library, the statement built, written, read back, recalculated, saved and
// checked), all in one transaction. As a month's run does, the recipients are read ahead a
// thousand at a time, and each claim takes its recipient from those rows. The demonstration
// database is grown to ten thousand recipients, each a copy of one of two demonstration
// recipients with a June 2024 schedule: visit care and day service at office 1 (form 1), or a
// week of short stay at office 2 (form 2). The claim check's record writers belong to the
// claim issuance module; here they pass every claim.
//
// Reported: the time of the whole month and, per recipient-month, the time and the statements
// run on the database (counter "queries"). On the embedded engine, and on the PostgreSQL server
// named by TESSIVANE_TEST_POSTGRES when it is set.

namespace {

// CLAIM_BUILD_RECIPIENTS narrows the run for profiling; the measured run takes ten thousand.
int recipientCount()
{
    const int asked = qEnvironmentVariableIntValue("CLAIM_BUILD_RECIPIENTS");
    return asked > 0 ? asked : 10000;
}
constexpr int kClaimMonth = 202407;
constexpr int kServiceMonth = 202406;
const rtl::TDateTime kMonth = rtl::encodeDate(2024, 6, 1);

QString storedId(int number)
{
    return QString::number(number).rightJustified(7, QLatin1Char('0')).leftJustified(15, QLatin1Char('*'));
}

class PassingWriters : public TCsvRecordWriters {
public:
    bool write(TCsvRecWriterKind, const TCsvRecWriterArgs&, TCsvErrLogger&) override { return true; }
};

struct Claim {
    QString id;
    int office = 0;
    int form = 0;
    QString hihokenNo;
};

class ClaimMonth {
public:
    ClaimMonth(db::EngineKind engine, const ui::ScriptedMessageService& messages)
        : m_messages(messages), m_demonstration(engine)
    {
        if (!m_demonstration.creationError().isEmpty())
            throw std::runtime_error(m_demonstration.creationError().toStdString());
        for (auto* q : {&m_query, &m_query2, &m_query3, &m_logQuery, &m_readAheadQuery})
            q->setDatabase(&database());
        m_context.stSystemTable = QStringLiteral("ＺＸシステム情報");
        addTemplateSchedules();
        addRecipients();
        db::Query second(database());
        if (!fGetMasterInfo(m_query, second, m_master))
            throw std::runtime_error("the master did not load");
        for (int office : {1, 2}) {
            if (!fSaveJigyosyoInfo(m_query, kClaimMonth, kServiceMonth, office, false))
                throw std::runtime_error("the office rows were not written");
        }
    }

    db::Database& database() { return m_demonstration.database(); }
    std::size_t size() const { return m_claims.size(); }

    // Writes the claim's header and makes the claim; throws when it fails. The first claim of
    // every thousand reads the recipients of the thousand ahead.
    void make(std::size_t index)
    {
        constexpr std::size_t ahead = carecalc::RecipientMonthBatch::MaxRecipients;
        if (index % ahead == 0) {
            QStringList ids;
            for (std::size_t next = index; next < std::min(index + ahead, m_claims.size()); ++next)
                ids << zxcommon::fChrKeyGet(m_claims[next].id, 15);
            if (!m_readAhead.read(ids))
                throw std::runtime_error("the recipients were not read ahead");
        }
        const Claim& claim = m_claims.at(index);
        TKaigoSeikyu claimObject(m_master, m_hoken, m_context, m_check, m_logQuery, kClaimMonth, claim.office);
        claimObject.SetSeikyuKey(kServiceMonth, claim.id, -1, claim.form, claim.hihokenNo, 1, false);
        claimObject.SetRecipientRows(&m_readAhead);
        TRiyosyaSkInfo header(m_hoken);
        if (!header.fSaveRiyosyaSeikyuInfo(m_query, true, claimObject.ClaimKey(), 1, 1, false)
            || !claimObject.MakeSeikyu(m_query, m_query2, m_query3))
            throw std::runtime_error("the claim of " + claim.id.toStdString() + " was not made");
        if (!m_messages.messages().empty())
            throw std::runtime_error("a message was shown: " + m_messages.lastMessage().text.toStdString());
    }

    // The claim rows written so far.
    qint64 lines()
    {
        db::Query count(database());
        count.setSql(QStringLiteral("select count(*) from RECEIPT.明細情報"));
        count.open();
        return count.field(0).asInteger();
    }

private:
    void schedule(const QString& id, int kikan, int sigen, int kind, rtl::TDateTime day, int start, int end)
    {
        db::Query insert(database());
        insert.setSql(QStringLiteral(
            "insert into HOMECARE.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, 終了時間,"
            " サービス機関ＣＤ, 保険対象区分, 実施日付, 実施開始時間, 実施終了時間, 実施状況, 実施社会資源種類ＣＤ, 実施保険対象区分,"
            " 適用開始日, 適用終了日)"
            " values (:ID, :Day, :Sigen, :Kind, :Start, 1, :End, :Kikan, '1', :Day, :Start, :End, '2', :Kind, '1', :Day, :Day)"));
        insert.parameter(QStringLiteral("ID")).setText(id);
        insert.parameter(QStringLiteral("Day")).setDateTime(day);
        insert.parameter(QStringLiteral("Sigen")).setInteger(sigen);
        insert.parameter(QStringLiteral("Kind")).setInteger(kind);
        insert.parameter(QStringLiteral("Start")).setInteger(start);
        insert.parameter(QStringLiteral("End")).setInteger(end);
        insert.parameter(QStringLiteral("Kikan")).setInteger(kikan);
        insert.execute();
    }

    // 0000001: visits at 101 on Monday, Wednesday and Friday, day service at 102 on Tuesday
    // and Thursday. 0000002: short stay at 202 from the 20th to the 26th.
    void addTemplateSchedules()
    {
        for (int day = 1; day <= 30; ++day) {
            const rtl::TDateTime date = kMonth + day - 1;
            const int weekday = rtl::dayOfWeek(date);  // 1 Sunday ... 7 Saturday
            if (weekday == 2 || weekday == 4 || weekday == 6)
                schedule(storedId(1), 101, 110, 10, date, 900, 945);
            if (weekday == 3 || weekday == 5)
                schedule(storedId(1), 102, 300, 10, date, 930, 1645);
            if (day >= 20 && day <= 26)
                schedule(storedId(2), 202, 320, 20, date, 0, 2400);
        }
    }

    // Copies every row of the two demonstration recipients, in each table that keys rows by
    // recipient, under new recipient IDs: all in one transaction.
    void addRecipients()
    {
        const QString templates[] = {storedId(1), storedId(2)};
        QStringList copies;
        db::Query columns(database());
        for (const QString& table : database().tableNames()) {
            columns.setSql(QStringLiteral("select * from %1 where 1 = 0").arg(table));
            columns.open();
            const QStringList names = columns.fieldNames();
            columns.close();
            QString key;
            for (const QString& candidate : {QStringLiteral("ＩＤ番号"), QStringLiteral("利用者ID")}) {
                if (names.contains(candidate))
                    key = candidate;
            }
            if (key.isEmpty() || table.contains(QStringLiteral("RECEIPT")))
                continue;
            QStringList selected;
            for (const QString& name : names)
                selected << (name == key ? QStringLiteral(":NewID") : name);
            copies << QStringLiteral("insert into %1 (%2) select %3 from %1 where %4 = :TemplateID")
                          .arg(table, names.join(QStringLiteral(", ")), selected.join(QStringLiteral(", ")), key);
        }
        database().startTransaction();
        db::Query insert(database());
        for (int index = 0, count = recipientCount(); index < count; ++index) {
            const int kind = index % 2;
            const QString id = storedId(1000000 + index);
            for (const QString& copy : copies) {
                insert.setSql(copy);
                insert.parameter(QStringLiteral("NewID")).setText(id);
                insert.parameter(QStringLiteral("TemplateID")).setText(templates[kind]);
                insert.execute();
            }
            m_claims.push_back(kind == 0 ? Claim{id, 1, 1, QStringLiteral("0000012345")}
                                         : Claim{id, 2, 2, QStringLiteral("0000023456")});
        }
        database().commit();
    }

    const ui::ScriptedMessageService& m_messages;
    calctest::DemonstrationDatabase m_demonstration;
    db::Query m_query;
    db::Query m_query2;
    db::Query m_query3;
    db::Query m_logQuery;
    db::Query m_readAheadQuery;
    carecalc::RecipientMonthBatch m_readAhead{m_readAheadQuery, kMonth, 0};
    TMasterInfo m_master;
    THokenInfo m_hoken;
    TFuncParam m_context;
    PassingWriters m_writers;
    TSeikyuDataCheck m_check{m_hoken, m_writers};
    std::vector<Claim> m_claims;
};

// Every recipient-month once, in one transaction: the whole month's claims.
void WholeMonth(benchmark::State& state, ClaimMonth* run)
{
    const double statements = benchsupport::statementsOf(state, run->database(), [&] {
        run->database().startTransaction();
        try {
            for (std::size_t index = 0; index < run->size(); ++index)
                run->make(index);
        } catch (...) {
            run->database().rollback();
            throw;
        }
        run->database().commit();
    });
    const double months = double(state.iterations()) * double(run->size());
    state.counters["recipient_months"] = benchmark::Counter(double(run->size()));
    state.counters["queries"] = benchmark::Counter(statements / months);
    state.counters["seconds_per_month"] = benchmark::Counter(double(state.iterations()) * double(run->size()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["lines"] = benchmark::Counter(double(run->lines()));
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runPerEngine<ClaimMonth>(
        argc, argv, "claim_build_benchmark", [](ClaimMonth* run, const std::string& name) {
            benchmark::RegisterBenchmark(("WholeMonth/" + name).c_str(), WholeMonth, run)
                ->Unit(benchmark::kSecond)
                ->Iterations(1);
        });
}
