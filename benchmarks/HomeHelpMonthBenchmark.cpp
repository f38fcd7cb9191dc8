/*
 * Measures saving a group's month recipient by recipient and then loading it back as a whole. A
 * GroupMonth prepares the database, the master, the calculation unit, the recipients and the
 * helpers once per engine, and both benchmarks of that engine work on it. They are tied by the
 * stored rows: the load finds the generated visits only if the saving benchmark ran before it.
 * Failures travel as exceptions, which statementsOf turns into a benchmark ended with an error.
 */
#include "calc/MasterCache.h"
#include "calc/tests/TestSupport.h"
#include "framework/business/MasterInfo.h"
#include "plans/homehelp/Helper.h"
#include "plans/homehelp/HomeHelpMonth.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include "benchmarks/EngineBenchmarks.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

// An operation group's home-help month: 50 helpers share the visits of 300 recipients at
// organisation 101. Each recipient's month is generated from a weekly pattern (a one-hour
// 身体介護 visit on Mondays, Wednesdays and Fridays, the helper in charge on both sides)
// and saved in bulk through the recipient view, each in a transaction of its own; then the
// group's month is loaded whole through the provision-list view.
//
// Reported: the time per iteration and the statements run on the database (counter
// "queries", also per recipient). Made on the embedded engine, and on the PostgreSQL server
// named by TESSIVANE_TEST_POSTGRES when set.

namespace {

constexpr int kGroup = 1;
constexpr int kHelpers = 50;
constexpr int kRecipients = 300;
const rtl::TDateTime kMonth = rtl::encodeDate(2024, 6, 1);

QString recipientId(int index)
{
    // The sum already has seven digits, so the padding changes nothing here: index 5 gives
    // "1000005". The keys take this short form, while addPeople adds the asterisks itself for its
    // direct insert.
    return QString::number(1000000 + index).rightJustified(7, QLatin1Char('0'));
}

// Holds one engine's database and the objects built on it for both benchmarks, which receive it as
// a plain pointer; runPerEngine owns it until they have run.
class GroupMonth {
public:
    GroupMonth(db::EngineKind engine, const ui::ScriptedMessageService& messages)
        : m_messages(messages), m_demonstration(engine)
    {
        if (!m_demonstration.creationError().isEmpty())
            throw std::runtime_error(m_demonstration.creationError().toStdString());
        // This query stays for the life of the object, since the unit and the stored helpers use
        // it; the second one serves only the loading of the master.
        m_query = std::make_unique<db::Query>(database());
        db::Query second(database());
        if (!fGetMasterInfo(*m_query, second, m_master))
            throw std::runtime_error("the master did not load");
        m_unit = std::make_unique<TCarecalcUnit>(*m_query, m_master, 110);
        addPeople();
    }

    db::Database& database() { return m_demonstration.database(); }

    // Generates and saves every recipient's month; the lines written.
    int generateAndSave()
    {
        int lines = 0;
        for (int index = 0; index < kRecipients; ++index) {
            // A new view for each recipient starts with an empty list, so a save covers that
            // recipient's lines alone.
            TZPGekkanViewR view;
            view.SetCalcUnit(m_unit.get());
            setKey(view, index);
            view.CNoRyokin()->SetValue(true);
            generate(view, index);
            // The entries are built before the transaction opens, so it spans only the save. When
            // a save fails, that recipient is rolled back and the loop ends, but the recipients
            // before it stay committed.
            database().startTransaction();
            if (!view.SaveToDB()) {
                database().rollback();
                throw std::runtime_error("the month of recipient " + std::to_string(index) + " was not saved");
            }
            database().commit();
            lines += view.GekkanList()->Count();
        }
        checkQuiet();
        return lines;
    }

    // Loads the group's month whole; its lines.
    int loadGroup()
    {
        // The key names no recipient; the group number is given instead. The view is local, so its
        // destruction counts in the measured time too.
        TZPGekkanViewT view;
        view.SetCalcUnit(m_unit.get());
        view.ZXOpenKey()->ZXMonthDate()->SetDate(kMonth);
        view.ZXOpenKey()->ZXKikanID()->SetKikanID(101);
        view.ZXOpenKey()->ZXKikanID()->SetSigenCD(110);
        view.CUnyoGroupCD()->SetNumber(kGroup);
        view.CNoRyokin()->SetValue(true);
        if (!view.LoadFromDB())
            throw std::runtime_error("the group's month did not load");
        checkQuiet();
        return view.GekkanList()->Count();
    }

private:
    // Catches trouble that was reported as a message while the call itself returned true. The
    // service is shared by both engines' runs and not emptied here, so one message makes every
    // later check throw as well.
    void checkQuiet() const
    {
        if (!m_messages.messages().empty())
            throw std::runtime_error("a message was shown: " + m_messages.lastMessage().text.toStdString());
    }

    // Takes the common base type because both the view and each new entry need the same key.
    static void setKey(TZXBasic& object, int index)
    {
        TZXOpenKey& key = *object.ZXOpenKey();
        key.ZXRiyosyaID()->SetRiyosyaID(recipientId(index));
        key.ZXKikanID()->SetKikanID(101);
        key.ZXKikanID()->SetSigenCD(110);
        key.ZXKikanID()->SetJigyosyoCD(1);
        key.ZXMonthDate()->SetDate(kMonth);
    }

    // The weekly pattern through the month: Monday, Wednesday and Friday, 10:00-11:00, done
    // by the recipient's helper.
    void generate(TZPGekkanViewR& view, int index) const
    {
        const int days = int(rtl::lastDayOfMonth(kMonth) - kMonth) + 1;
        for (int day = 0; day < days; ++day) {
            const rtl::TDateTime date = kMonth + day;
            const int weekday = rtl::dayOfWeek(date);  // 1 Sunday ... 7 Saturday
            // June 2024 has four each of Mondays, Wednesdays and Fridays, so a recipient gets 12
            // entries and the 300 recipients together 3600.
            if (weekday != 2 && weekday != 4 && weekday != 6)
                continue;
            auto* entry = zx::zx_cast<TZPGekkanTime>(view.GekkanList()->ZXAdd());
            setKey(*entry, index);
            entry->ZXTimePattern()->PatternKbn = 2;
            // The key holds only the first of the month; the day of the visit is set here.
            entry->ZXTimePattern()->BaseDate()->SetDate(date);
            entry->ZXTimeRange()->FrTime()->SetTime(QStringLiteral("1000"));
            entry->ZXTimeRange()->ToTime()->SetTime(QStringLiteral("1100"));
            entry->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
            entry->ServiceStatus()->SetText(QStringLiteral("2"));
            TZPHelperAssign* line = entry->AddHelper(false);
            line->CUnyoGroupCD()->SetNumber(kGroup);
            // The codes stay within the 1 to 50 that addPeople stores. Recipients 0, 50, 100, 150,
            // 200 and 250 share helper 1, so each helper has six recipients, all at the same hour.
            line->HelperCD()->SetNumber(1 + index % kHelpers);
            line->TantoKbnCD()->SetText(QStringLiteral("1"));
            // Called after the times, the codes and the helper are filled in, so that they are
            // there when the entry is carried over to its other side.
            entry->YoteiToJisseki();
            entry->SetDataStatus(dsNewData);
        }
    }

    // Stores recipients with a plain insert and helpers through their own class, all in one
    // transaction. The helpers save through m_query, so it must exist before this is called.
    void addPeople()
    {
        database().startTransaction();
        db::Query insert(database());
        for (int index = 0; index < kRecipients; ++index) {
            insert.setSql(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                         "values (:ID, '利用', :Mei, 'リヨウ', :Kana)"));
            insert.parameter(QStringLiteral("ID")).setText(recipientId(index).leftJustified(15, QLatin1Char('*')));
            insert.parameter(QStringLiteral("Mei")).setText(QString::number(index));
            insert.parameter(QStringLiteral("Kana")).setText(QString::number(index));
            insert.execute();
        }
        for (int code = 1; code <= kHelpers; ++code) {
            TZPHelper helper;
            helper.SetQuery(m_query.get());
            helper.CUnyoGroupCD()->SetNumber(kGroup);
            helper.HelperCD()->SetNumber(code);
            helper.PersonName()->SetSei(QStringLiteral("ヘルパー"));
            helper.PersonName()->SetMei(QString::number(code));
            // Three digits with leading zeros: code 7 becomes H007, code 50 becomes H050.
            helper.HelperID()->SetText(QStringLiteral("H%1").arg(code, 3, 10, QLatin1Char('0')));
            if (!helper.SaveToDB())
                throw std::runtime_error("a helper could not be stored");
        }
        database().commit();
    }

    const ui::ScriptedMessageService& m_messages;
    // Comes before the query and the unit so that it is destroyed after them.
    calctest::DemonstrationDatabase m_demonstration;
    std::unique_ptr<db::Query> m_query;
    TMasterInfo m_master;
    std::unique_ptr<TCarecalcUnit> m_unit;
};

// The group's month generated and saved, recipient by recipient, in one iteration.
void GenerateAndSaveGroupMonth(benchmark::State& state, GroupMonth* group)
{
    // Set through the reference the lambda captures, so it holds the count of the last completed
    // iteration and stays 0 if none completed.
    int lines = 0;
    const double statements =
        benchsupport::statementsOf(state, group->database(), [&] { lines = group->generateAndSave(); });
    state.counters["lines"] = benchmark::Counter(double(lines));
    state.counters["queries"] = benchmark::Counter(statements / double(state.iterations()));
    // The total covers all iterations, so it is divided by them and by the 300 recipients: 3000
    // statements in one iteration would show as 10.
    state.counters["queries_per_recipient"] = benchmark::Counter(statements / (double(state.iterations()) * kRecipients));
}

// The group's month loaded whole.
void LoadGroupMonth(benchmark::State& state, GroupMonth* group)
{
    int lines = 0;
    const double statements = benchsupport::statementsOf(state, group->database(), [&] { lines = group->loadGroup(); });
    state.counters["lines"] = benchmark::Counter(double(lines));
    state.counters["queries"] = benchmark::Counter(statements / double(state.iterations()));
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runPerEngine<GroupMonth>(
        argc, argv, "home_help_month_benchmark", [](GroupMonth* run, const std::string& name) {
            // One iteration only: each pass marks its entries as new data, and a second would
            // offer the same recipients, days and times again.
            benchmark::RegisterBenchmark(("GenerateAndSaveGroupMonth/" + name).c_str(),
                                         GenerateAndSaveGroupMonth, run)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
            // Registered second, as benchmarks run in order of registration by default and this
            // one needs the saved month. Without a fixed number of iterations the library chooses
            // how often to repeat the load.
            benchmark::RegisterBenchmark(("LoadGroupMonth/" + name).c_str(), LoadGroupMonth, run)
                ->Unit(benchmark::kMillisecond);
        });
}
