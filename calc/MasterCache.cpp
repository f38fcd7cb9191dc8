/*
 * Builds the master object as a chain of steps, loading each list aside and swapping it in only
 * when its loader succeeded. The full load reads the configured files first, then settles the
 * period, the settings and the lists; the reload runs a shorter chain over a period that is
 * already set. Both chains end at the first failed step or as soon as the stop flag is seen, and
 * steps already done keep their new lists. Both then refresh the month views, because those views
 * point at rows that a swap may have destroyed.
 */
#include "calc/MasterCache.h"

#include "calc/MasterFiles.h"
#include "calc/MasterLoaders.h"
#include "framework/business/MasterLookups.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <optional>

namespace {

using carecalc::LoadWindow;

LoadWindow windowOf(const TMasterInfo& master)
{
    return {master.KikanFrom, master.KikanTo};
}

// Loads a list into a new list and swaps it in when the load succeeded.
template <class Row, class Load>
bool replaceList(TOwnedList<Row>& target, Load load)
{
    // After the swap this local list holds the old rows and destroys them on return, so any
    // pointer into the replaced list is dead from here until refreshMonthViews has run. When the
    // loader gives false, the partly filled local list is dropped instead and the target keeps its
    // rows.
    TOwnedList<Row> loaded;
    if (!load(loaded))
        return false;
    target.swap(loaded);
    return true;
}

// The date the national masters (partial items, care services) are read from: the server's
// master read date, or the start of the master's period.
rtl::TDateTime masterReadDate(db::Query& query, const TMasterInfo& master)
{
    carecalc::processPendingEvents();
    try {
        query.close();
        query.setSql(QStringLiteral("select 介護マスタ読込日 from GROUPWARE.SCサーバー情報"
                                    " where 介護マスタ読込日 is not null"));
        query.open();
        // Zero means no date, so an empty result and a zero date both lead to the period's start.
        // With a period from 2020-04-01 and a read date of 2024-04-01, the partial items and care
        // services are read from 2024-04-01, while the other dated lists still start at
        // 2020-04-01.
        const rtl::TDateTime date = query.eof() ? 0 : query.field(QStringLiteral("介護マスタ読込日")).asDateTime();
        query.close();
        return date == 0 ? master.KikanFrom : date;
    } catch (const db::EngineError&) {
        // An installation without the server table reads from the period's start.
        return master.KikanFrom;
    }
}

int settingNumber(const db::Query& query, const QString& column, int fallback)
{
    // toInt clears ok for blank or non-numeric text, so such a column gives the fallback and not
    // 0.
    bool ok = false;
    const int value = query.field(column).asText().trimmed().toInt(&ok);
    return ok ? value : fallback;
}

bool loadSettings(db::Query& query, TMasterInfo& master)
{
    carecalc::processPendingEvents();
    try {
        query.close();
        query.setSql(QStringLiteral("select 福用明細記載方法, 居宅療養記載有無, 別表限度外表示区分, 月加算展開方法, 超過優先順序"
                                    " from BASIC.M環境設定"));
        query.open();
        // A missing row and an unreadable column give the same defaults. The values go straight
        // into the master, so they are already in place when a later step fails or is stopped.
        const bool row = !query.eof();
        master.FukuyoMeisai = row ? settingNumber(query, QStringLiteral("福用明細記載方法"), 1) : 1;
        master.KyotakuRyoyoKisai = row ? settingNumber(query, QStringLiteral("居宅療養記載有無"), 2) : 2;
        master.BeppyoGendogai = row ? settingNumber(query, QStringLiteral("別表限度外表示区分"), 1) : 1;
        master.TukiKasanTenkai = row ? settingNumber(query, QStringLiteral("月加算展開方法"), 1) : 1;
        master.ChokaYusen = row ? settingNumber(query, QStringLiteral("超過優先順序"), 1) : 1;
        query.close();
        return true;
    } catch (const db::EngineError& error) {
        ShowCalcDatabaseError(QStringLiteral("M3006"), QStringLiteral("介護給付費点数計算"), error,
                              QStringLiteral("M環境設定"));
        return false;
    }
}

// A configured master file, read whole before the master changes.
template <class Record>
std::optional<TOwnedList<Record>> readConfiguredFile(carecalc::MasterFile file)
{
    const std::optional<QString> path = carecalc::configuredMasterFile(file);
    if (!path)
        return std::nullopt;
    carecalc::MasterFileRecords<Record> read;
    // The reader is picked at compile time because the two readers return different record types;
    // the else branch would take any type other than TSabisuKomoku.
    if constexpr (std::is_same_v<Record, TSabisuKomoku>)
        read = carecalc::readPartialItemFile(*path);
    else
        read = carecalc::readCareServiceFile(*path);
    // A configured file that cannot be read raises and does not fall back to the table. Only
    // nullopt sends the caller to the database.
    if (!read.ok())
        throw carecalc::MasterFileError(read.error);
    return std::move(read.records);
}

// The month views borrow rows of the lists: after lists were replaced they are rebuilt for
// the month the master was narrowed to (left empty while it was not narrowed yet).
void refreshMonthViews(TMasterInfo& master)
{
    if (master.TukiDate > 0) {
        master.SetTaisyoMonth(master.TukiDate);
        return;
    }
    master.TukiSigenList.clear();
    master.TukiSigenSyuList.clear();
    master.TukiKyotakuList.clear();
    master.TukiServiceKomokuList.clear();
    master.TukiKaigoServiceList.clear();
    master.TukiHokensyaServiceList.clear();
    master.TukiKagenList.clear();
    master.TukiKasanList.clear();
}

} // namespace

bool fGetMasterInfo(db::Query& query, db::Query& secondQuery, TMasterInfo& master)
{
    // The national master files, when configured, are read first: a file that cannot be read
    // stops the load before anything changes.
    std::optional<TOwnedList<TSabisuKomoku>> partialItemFile =
        readConfiguredFile<TSabisuKomoku>(carecalc::MasterFile::PartialItems);
    std::optional<TOwnedList<TKaigoService>> careServiceFile =
        readConfiguredFile<TKaigoService>(carecalc::MasterFile::CareServices);

    // One unset end is enough to replace both: a period that has a start but no end also becomes
    // the widest one.
    if (master.KikanFrom == 0 || master.KikanTo == 0) {
        master.KikanFrom = rtl::encodeDate(1, 1, 1);
        master.KikanTo = rtl::encodeDate(2999, 12, 31);
    }
    if (master.KikanFrom == 0 || master.KikanTo == 0)
        return false;
    const LoadWindow window = windowOf(master);
    const rtl::TDateTime readDate = masterReadDate(query, master);
    const LoadWindow nationalWindow{readDate, master.KikanTo};

    bool result = false;
    // The flag is read after the swap, so a stop raised during a step keeps that step's list and
    // skips the rest. A stop raised during the last step still makes the whole call return false.
    const auto step = [&master, &result](bool loaded) {
        result = loaded;
        return loaded && !master.IsStop();
    };
    const bool completed =
        step(loadSettings(query, master))
        && step(replaceList(master.KyotakuList, [&](auto& list) { return carecalc::loadKyotakuList(query, window, list); }))
        && step(replaceList(master.HyojunList, [&](auto& list) { return carecalc::loadHyojunList(query, list); }))
        && step(replaceList(master.SigenList, [&](auto& list) { return carecalc::loadSigenList(query, window, list); }))
        && step(replaceList(master.SigenSyuList,
                            [&](auto& list) { return carecalc::loadSigenSyuList(query, window, list); }))
        && step(replaceList(master.HokensyaServiceList,
                            [&](auto& list) {
                                return fGetHokensyaKServiceList(query, 0, list, window.from, window.to);
                            }))
        && step(replaceList(master.JigyosyoList, [&](auto& list) { return carecalc::loadJigyosyoList(query, list); }))
        && step(replaceList(master.KikanList,
                            [&](auto& list) { return carecalc::loadKikanList(query, secondQuery, window, list); }))
        && step(replaceList(master.YosikiList, [&](auto& list) { return carecalc::loadYosikiList(query, list); })
                && replaceList(master.YosikiSigenList,
                               [&](auto& list) { return carecalc::loadYosikiSigenList(query, list); }))
        && step(partialItemFile ? (master.ServiceKomokuList.swap(*partialItemFile), true)
                                : replaceList(master.ServiceKomokuList, [&](auto& list) {
                                      // Only the table is narrowed by the national window and by
                                      // SigenHani; the rows of a configured file are taken over
                                      // whole by the swap.
                                      return carecalc::loadServiceKomokuList(query, nationalWindow, master.SigenHani,
                                                                             list);
                                  }))
        && step(careServiceFile ? (master.KaigoServiceList.swap(*careServiceFile), true)
                                : replaceList(master.KaigoServiceList, [&](auto& list) {
                                      return carecalc::loadKaigoServiceList(query, nationalWindow, list);
                                  }))
        && step(replaceList(master.KagenList, [&](auto& list) { return carecalc::loadKagenList(query, window, list); }))
        && step(replaceList(master.KasanList, [&](auto& list) { return carecalc::loadKasanList(query, window, list); }));
    // This list is fixed text and needs no query, so it is filled last and only after a chain that
    // ran to its end.
    if (completed)
        carecalc::loadKbnList(master.KbnList);
    // Runs after a failed or stopped chain too, since the lists swapped before the break have
    // already destroyed the rows the old views point at.
    refreshMonthViews(master);
    return completed && result;
}

bool fReloadMasterInfo(db::Query& query, db::Query& secondQuery, TMasterInfo& master)
{
    if (master.IsStop())
        return false;
    // The period is used as it stands. Unlike fGetMasterInfo, nothing here replaces an unset one,
    // so it has to be settled before a reload.
    const LoadWindow window = windowOf(master);
    bool result = false;
    const auto step = [&master, &result](bool loaded) {
        result = loaded;
        return loaded && !master.IsStop();
    };
    const bool completed =
        step(replaceList(master.HyojunList, [&](auto& list) { return carecalc::loadHyojunList(query, list); }))
        && step(replaceList(master.SigenList, [&](auto& list) { return carecalc::loadSigenList(query, window, list); }))
        && step(replaceList(master.SigenSyuList,
                            [&](auto& list) { return carecalc::loadSigenSyuList(query, window, list); }))
        && step(replaceList(master.JigyosyoList, [&](auto& list) { return carecalc::loadJigyosyoList(query, list); }))
        && step(replaceList(master.KikanList,
                            [&](auto& list) { return carecalc::loadKikanList(query, secondQuery, window, list); }))
        && step(replaceList(master.KasanList, [&](auto& list) { return carecalc::loadKasanList(query, window, list); }));
    refreshMonthViews(master);
    return completed && result;
}
