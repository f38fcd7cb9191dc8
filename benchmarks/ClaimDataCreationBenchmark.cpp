#include "calc/MasterCache.h"
#include "calc/tests/TestSupport.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "modules/claims/claimbuild/ClaimBuildRun.h"
#include "modules/claims/engine/ClaimDataCheck.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include "benchmarks/EngineBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QHash>

#include <algorithm>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

// A month's claim data creation as an office runs it at the month's end: the creation run
// over the organisations of two offices, in one transaction, for ten thousand recipients. The
// demonstration database is grown to ten thousand recipients, each a copy of one of two
// demonstration recipients with a June 2024 schedule: visit care at 101 and day service at 102
// of office 1 (form 1), or a week of short stay at 202 of office 2 (form 2); both are planned
// by the care-planning agency 103 of office 1. The run is given 101, 202 and 103: each
// recipient's statement, and the care-plan fee (form 6) and benefit-management slip (form 12)
// of every recipient. The claim check's record writers belong to the claim file module;
// here they pass every claim.
//
// Reported: the time of the whole month and, per recipient-month, the time and the statements
// run on the database (counter "queries"), with the claims made. On the embedded engine, and
// on the PostgreSQL server named by TESSIVANE_TEST_POSTGRES when it is set. The goals: the
// month within 10 s on the embedded engine and 30 s on the server, at most 30 statements per
// recipient-month. CLAIM_DATA_STATEMENTS=1 prints the statements run most often.

namespace {

// CLAIM_BUILD_RECIPIENTS narrows the run for profiling; the measured run takes ten thousand.
int recipientCount()
{
    const int asked = qEnvironmentVariableIntValue("CLAIM_BUILD_RECIPIENTS");
    return asked > 0 ? asked : 10000;
}
constexpr int kClaimMonth = 202407;
const rtl::TDateTime kMonth = rtl::encodeDate(2024, 6, 1);

QString storedId(int number)
{
    return QString::number(number).rightJustified(7, QLatin1Char('0')).leftJustified(15, QLatin1Char('*'));
}

class PassingWriters : public TCsvRecordWriters {
public:
    bool write(TCsvRecWriterKind, const TCsvRecWriterArgs&, TCsvErrLogger&) override { return true; }
};

class NoProgress : public TClaimBuildProgress {
public:
    void SetProgress(int, int, int, int, const QString&, const QString&) override {}
    bool Cancelled() override { return false; }
};

class CreationMonth {
public:
    CreationMonth(db::EngineKind engine, const ui::ScriptedMessageService& messages)
        : m_messages(messages), m_demonstration(engine)
    {
        if (!m_demonstration.creationError().isEmpty())
            throw std::runtime_error(m_demonstration.creationError().toStdString());
        m_context.stSystemTable = QStringLiteral("ＺＸシステム情報");
        db::Query statement(database());
        statement.setSql(QStringLiteral("update BASIC.S職員担当利用者 set 保険給付区分 = '1'"));
        statement.execute();
        addTemplateSchedules();
        addRecipients();
        db::Query first(database());
        db::Query second(database());
        if (!fGetMasterInfo(first, second, m_master))
            throw std::runtime_error("the master did not load");
    }

    db::Database& database() { return m_demonstration.database(); }
    int recipients() const { return m_recipients; }

    // Runs the month; throws when it does not commit or shows a message.
    void run()
    {
        PassingWriters writers;
        NoProgress progress;
        TClaimBuildRun creation(database(), m_master, m_context, writers, progress, rtl::encodeDate(2024, 7, 10));
        if (creation.Run(kClaimMonth, {{101, QStringLiteral("訪問介護")}, {202, QStringLiteral("短期生活")},
                                       {103, QStringLiteral("居宅支援")}})
            != TClaimBuildEnd::Committed)
            throw std::runtime_error("the run did not commit: " + m_messages.lastMessage().text.toStdString());
        if (!m_messages.messages().empty())
            throw std::runtime_error("a message was shown: " + m_messages.lastMessage().text.toStdString());
    }

    qint64 count(const QString& sql)
    {
        db::Query select(database());
        select.setSql(sql);
        select.open();
        return select.field(0).asInteger();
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
    // recipient, under new recipient IDs; the templates themselves go, so that every
    // recipient of the run is a generated one.
    void addRecipients()
    {
        const QString templates[] = {storedId(1), storedId(2)};
        QStringList copies;
        QStringList removals;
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
            removals << QStringLiteral("delete from %1 where %2 in ('%3', '%4', '%5')")
                            .arg(table, key, templates[0], templates[1], storedId(3));
        }
        database().startTransaction();
        db::Query insert(database());
        for (int index = 0, count = recipientCount(); index < count; ++index) {
            const QString id = storedId(1000000 + index);
            for (const QString& copy : copies) {
                insert.setSql(copy);
                insert.parameter(QStringLiteral("NewID")).setText(id);
                insert.parameter(QStringLiteral("TemplateID")).setText(templates[index % 2]);
                insert.execute();
            }
        }
        for (const QString& removal : removals) {
            insert.setSql(removal);
            insert.execute();
        }
        database().commit();
        m_recipients = recipientCount();
    }

    const ui::ScriptedMessageService& m_messages;
    calctest::DemonstrationDatabase m_demonstration;
    TMasterInfo m_master;
    TFuncParam m_context;
    int m_recipients = 0;
};

void WholeMonth(benchmark::State& state, CreationMonth* month)
{
    QHash<QString, int> texts;
    const bool listStatements = qEnvironmentVariableIntValue("CLAIM_DATA_STATEMENTS") == 1;
    if (listStatements)
        month->database().setStatementHook([&](const QString& sql) { ++texts[sql.left(110)]; });
    const double statements = benchsupport::statementsOf(state, month->database(), [&] { month->run(); });
    month->database().setStatementHook({});
    const double recipientMonths = double(state.iterations()) * double(month->recipients());
    state.counters["recipient_months"] = benchmark::Counter(double(month->recipients()));
    state.counters["queries"] = benchmark::Counter(statements / recipientMonths);
    state.counters["seconds_per_month"] =
        benchmark::Counter(recipientMonths, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["claims"] = benchmark::Counter(double(month->count(QStringLiteral("select count(*) from RECEIPT.利用者請求情報"))));
    state.counters["lines"] = benchmark::Counter(double(month->count(QStringLiteral("select count(*) from RECEIPT.明細情報"))));
    if (listStatements) {
        QList<std::pair<int, QString>> sorted;
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            sorted.append({it.value(), it.key()});
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (int index = 0; index < std::min<int>(40, sorted.size()); ++index)
            std::fprintf(stderr, "%8d  %s\n", sorted[index].first, qPrintable(sorted[index].second));
    }
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runPerEngine<CreationMonth>(
        argc, argv, "claim_data_creation_benchmark", [](CreationMonth* month, const std::string& name) {
            benchmark::RegisterBenchmark(("WholeMonth/" + name).c_str(), WholeMonth, month)
                ->Unit(benchmark::kSecond)
                ->Iterations(1);
        });
}
