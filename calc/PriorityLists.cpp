/*
 * Loads, saves and copies the ordered agency lists of a recipient's month, one list for each of
 * two service classes. A load goes through readList, which either runs a statement for the one
 * recipient or looks the list up in a PriorityMonths that has read the table's whole month. A save
 * deletes the month's rows and inserts both lists again. Loading and saving find rows by the same
 * MonthKey, and the statements share the caller's query, so it is closed before new text is set.
 */
#include "calc/PriorityLists.h"

#include "calc/MasterFiles.h"
#include "framework/business/MasterLookups.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/MessagePump.h"
#include "platform/zxcommon/ZXcommon.h"

namespace {

const QString kCaption = QStringLiteral("介護給付費点数計算");
const QString kSubject = QStringLiteral("割振優先順位");

// The home-service and the short-stay list under their service class.
constexpr int kHomeService = 1;
constexpr int kShortStay = 2;

QString planTable(int kind)
{
    return kind == 2 ? QStringLiteral("HOMECARE.割振優先順位") : QStringLiteral("HOMECARE.割振優先順位シミュ");
}

const QString kActualTable = QStringLiteral("HOMECARE.割振優先順位実績");

// The stored key of the recipient's month.
struct MonthKey {
    QString id;
    int year = 0;
    int month = 0;

    // The day is decoded and dropped, so 1 June and 30 June give the same key.
    explicit MonthKey(const TRiyosyaInfo& riyosya) : id(zxcommon::fChrKeyGet(riyosya.RiyosyaID, 15))
    {
        int d = 0;
        rtl::decodeDate(riyosya.KijyunDate, year, month, d);
    }

    void bind(db::Query& query) const
    {
        query.parameter(QStringLiteral("ID")).setText(id);
        query.parameter(QStringLiteral("Year")).setInteger(year);
        query.parameter(QStringLiteral("Month")).setInteger(month);
    }
};

// Turns an engine error into a message and false; what the work did before the error stays. A read
// that fails at its third row leaves two entries in the list.
template <class Work>
bool guarded(Work work)
{
    try {
        work();
        return true;
    } catch (const db::EngineError& error) {
        ShowCalcDatabaseError(QStringLiteral("M3025"), kCaption, error, kSubject);
        return false;
    }
}

// The separator keeps ID and class apart: "12" with class 3 gives "12|3" and "1" with class 23
// gives "1|23", where plain joining would give "123" for both.
QString listKey(const QString& id, int serviceKbn)
{
    return id + QLatin1Char('|') + QString::number(serviceKbn);
}

// Empties the list, then appends one entry per stored row of the service class, in the
// stored order; from the months read when there are months.
bool readList(db::Query& query, const QString& table, const MonthKey& key, int serviceKbn,
              TOwnedList<TYusen>& list, carecalc::PriorityMonths* months)
{
    // Cleared before the read, so a failed read does not leave the former list in place.
    list.clear();
    if (months != nullptr) {
        return guarded([&] {
            for (int kikan : months->List(query, table, key.year, key.month, key.id, serviceKbn)) {
                auto entry = std::make_unique<TYusen>();
                entry->KikanCD = kikan;
                list.push_back(std::move(entry));
            }
        });
    }
    return guarded([&] {
        query.close();
        query.setSql(QStringLiteral("select 優先順位, サービス機関ＣＤ from ") + table
                     + QStringLiteral(" where ＩＤ番号 = :ID and 管理年 = :Year and 管理月 = :Month"
                                      " and サービス区分ＣＤ = :Kbn order by 優先順位"));
        key.bind(query);
        query.parameter(QStringLiteral("Kbn")).setInteger(serviceKbn);
        query.open();
        ui::MessagePump pump;  // keeps the screens alive between rows
        for (; !query.eof(); query.next()) {
            pump.pump();
            auto entry = std::make_unique<TYusen>();
            const db::Field kikan = query.field(QStringLiteral("サービス機関ＣＤ"));
            // A null agency becomes 0 and still takes its place, so the list has one entry per
            // row. PriorityMonths::List does the same, which keeps both ways of reading alike.
            entry->KikanCD = kikan.isNull() ? 0 : static_cast<int>(kikan.asInteger());
            list.push_back(std::move(entry));
        }
        query.close();
    });
}

void insertList(db::Query& query, const QString& table, const MonthKey& key, int serviceKbn,
                const TOwnedList<TYusen>& list)
{
    query.close();
    query.setSql(QStringLiteral("insert into ") + table
                 + QStringLiteral(" (ＩＤ番号, 管理年, 管理月, サービス区分ＣＤ, 優先順位, サービス機関ＣＤ)"
                                  " values (:ID, :Year, :Month, :Kbn, :Juni, :KikanCD)"));
    // Priorities are numbered from the position in the list; an entry's own Juni is not looked at.
    // Entries with Juni 3 and 1, in that order, are stored as 1 and 2.
    int juni = 0;
    for (const auto& entry : list) {
        key.bind(query);
        query.parameter(QStringLiteral("Kbn")).setInteger(serviceKbn);
        query.parameter(QStringLiteral("Juni")).setInteger(++juni);
        query.parameter(QStringLiteral("KikanCD")).setInteger(entry->KikanCD);
        query.execute();
    }
}

void copyList(const TOwnedList<TYusen>& source, TOwnedList<TYusen>& target)
{
    for (const auto& entry : source) {
        auto copy = std::make_unique<TYusen>();
        copy->KikanCD = entry->KikanCD;
        copy->JigyosyoNo = entry->JigyosyoNo;
        copy->JigyosyoName = entry->JigyosyoName;
        copy->Tanisu = entry->Tanisu;
        copy->SentakuFlag = entry->SentakuFlag;
        copy->Juni = entry->Juni;
        target.push_back(std::move(copy));
    }
}

} // namespace

namespace carecalc {

// The reference points into m_months or to the shared empty list. It stays valid when further
// months are read, because std::map does not move its nodes and a stored month is not changed
// afterwards.
const std::vector<int>& PriorityMonths::List(db::Query& query, const QString& table, int year, int month,
                                             const QString& id, int serviceKbn)
{
    // This MonthKey is the class's tuple of table, year and month, not the struct of the same name
    // above.
    const MonthKey key{table, year, month};
    auto found = m_months.find(key);
    if (found == m_months.end()) {
        // Filled apart and stored after the last row: an error on the way leaves the month
        // unknown, and the next call reads it again.
        Lists lists;
        query.close();
        query.setSql(QStringLiteral("select ＩＤ番号, サービス区分ＣＤ, 優先順位, サービス機関ＣＤ from ") + table
                     + QStringLiteral(" where 管理年 = :Year and 管理月 = :Month order by ＩＤ番号, サービス区分ＣＤ, 優先順位"));
        query.parameter(QStringLiteral("Year")).setInteger(year);
        query.parameter(QStringLiteral("Month")).setInteger(month);
        query.open();
        for (; !query.eof(); query.next()) {
            const db::Field kikan = query.field(QStringLiteral("サービス機関ＣＤ"));
            lists[listKey(query.field(QStringLiteral("ＩＤ番号")).asText(),
                          static_cast<int>(query.field(QStringLiteral("サービス区分ＣＤ")).asInteger()))]
                .push_back(kikan.isNull() ? 0 : static_cast<int>(kikan.asInteger()));
        }
        query.close();
        found = m_months.emplace(key, std::move(lists)).first;
    }
    // A recipient without rows in a month already read gets this empty list, with no further
    // statement.
    static const std::vector<int> none;
    const auto list = found->second.constFind(listKey(id, serviceKbn));
    return list == found->second.constEnd() ? none : *list;
}

} // namespace carecalc

bool fLoadYusenList(db::Query& query, const TRiyosyaInfo& riyosya, TSyukeiInfo& summary, int kind, int spare)
{
    return fLoadYusenList(query, riyosya, summary, kind, spare, nullptr);
}

bool fLoadYusenList(db::Query& query, const TRiyosyaInfo& riyosya, TSyukeiInfo& summary, int kind, int /*spare*/,
                    carecalc::PriorityMonths* months)
{
    const MonthKey key(riyosya);
    const QString table = planTable(kind);
    // When the home-service list fails, the short-stay list is neither cleared nor read.
    return readList(query, table, key, kHomeService, summary.YusenList, months)
           && readList(query, table, key, kShortStay, summary.TYusenList, months);
}

bool fLoadYusenListJ(db::Query& query, const TRiyosyaInfo& riyosya, TSyukeiInfo& summary)
{
    return fLoadYusenListJ(query, riyosya, summary, nullptr);
}

bool fLoadYusenListJ(db::Query& query, const TRiyosyaInfo& riyosya, TSyukeiInfo& summary,
                     carecalc::PriorityMonths* months)
{
    return readList(query, kActualTable, MonthKey(riyosya), kHomeService, summary.YusenList, months);
}

bool fSaveYusenList(db::Query& query, const TRiyosyaInfo& riyosya, const TSyukeiInfo& summary, int kind,
                    int /*spare*/)
{
    const MonthKey key(riyosya);
    const QString table = planTable(kind);
    // Delete and inserts are one guarded piece of work. An error in an insert gives false with the
    // old rows already deleted in the caller's transaction, which decides whether they come back.
    return guarded([&] {
        query.close();
        query.setSql(QStringLiteral("delete from ") + table
                     + QStringLiteral(" where ＩＤ番号 = :ID and 管理年 = :Year and 管理月 = :Month"));
        key.bind(query);
        query.execute();
        // The delete has run by now whatever these counts are, so an order stored while the month
        // was over its limits goes when it no longer is. With SyuruiChoka 0 and ChokaTanisu 120
        // both lists are written.
        if (summary.HSyukei.SyuruiChoka > 0 || summary.HSyukei.ChokaTanisu > 0) {
            insertList(query, table, key, kHomeService, summary.YusenList);
            insertList(query, table, key, kShortStay, summary.TYusenList);
        }
    });
}

void pCopyYusenList(const TSyukeiInfo& source, TSyukeiInfo& target)
{
    copyList(source.YusenList, target.YusenList);
    copyList(source.TYusenList, target.TYusenList);
}
