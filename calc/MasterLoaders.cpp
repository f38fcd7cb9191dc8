/*
 * Turns master tables into lists of owned records and narrows them to a month where a caller asks
 * for it. A loader closes the query it was given, sets the SQL, binds its dates and appends one
 * record per row inside guarded, which turns a database error into a message and false. Rows read
 * before an error stay in the list, so a caller that needs all or nothing passes a temporary one.
 * Agencies and calculation items take several statements that are joined in memory. The month
 * function edits the master itself, after its unit prices are at hand.
 */
#include "calc/MasterLoaders.h"

#include "calc/FeeRevisionDates.h"
#include "calc/MasterFiles.h"
#include "calc/TimeDataHelpers.h"
#include "framework/business/CalcWorkRecords.h"
#include "framework/business/MasterLookups.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/ui/MessagePump.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <tuple>

namespace carecalc {
namespace {

const QString kCaption = QStringLiteral("介護給付費点数計算");

// Runs one load step: the pump first, then the work; a database error is shown with the
// step's subject and gives false.
template <class Work>
bool guarded(const QString& subject, const QString& caption, Work work)
{
    processPendingEvents();
    // Only db::EngineError is caught; any other exception passes on to the caller. A failed step
    // can leave the query open, which is one reason why each piece of work begins by closing it.
    try {
        work();
        return true;
    } catch (const db::EngineError& error) {
        ShowCalcDatabaseError(QStringLiteral("M3006"), caption, error, subject);
        return false;
    }
}

template <class Work>
bool guarded(const QString& subject, Work work)
{
    return guarded(subject, kCaption, work);
}

int integer(const db::Query& query, const QString& name)
{
    // The value is narrowed to int without a test for null. Where a null column must be told apart
    // from a number, the caller tests isNull itself, as loadKasanList does for the two 体制設備
    // columns.
    return static_cast<int>(query.field(name).asInteger());
}

QString text(const db::Query& query, const QString& name)
{
    return query.field(name).asText();
}

rtl::TDateTime date(const db::Query& query, const QString& name)
{
    return query.field(name).asDateTime();
}

// The marks are UTF-8 literals: "有" as well as "2".
bool marked(const db::Query& query, const QString& name, const char* value)
{
    // The comparison is exact, so any other text, including one with added blanks, counts as not
    // marked. Columns differ in the mark they use, and the caller has to pass the right one.
    return text(query, name) == QString::fromUtf8(value);
}

// A date kept as yyyymmdd text; 0 for an empty text and for "99999999" (open-ended).
rtl::TDateTime dayKeyDate(const QString& value)
{
    // Unreadable text also gives 0 here, unlike MasterFileLine::dayKeyDate, which raises an error
    // for it. "20240401" becomes the number 20240401 and then a date; "99999999" becomes 0, which
    // the records use for an open end.
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    if (!ok || number == 99999999)
        return 0;
    return rtl::fromDayKey(number).value_or(0);
}

QString dayKeyText(rtl::TDateTime date)
{
    // Used for tables that keep their dates as text. In this fixed-width form, year first,
    // comparing texts in SQL gives the same order as comparing the dates.
    return rtl::formatDateTime(u"yyyymmdd", date);
}

void bindWindow(db::Query& query, const LoadWindow& window)
{
    // Call this after setSql and only for a statement that names both :SDate and :EDate as date
    // values. Tables with yyyymmdd text bind the two parameters themselves.
    query.parameter(QStringLiteral("SDate")).setDateTime(window.from);
    query.parameter(QStringLiteral("EDate")).setDateTime(window.to);
}

// Whether the installation keeps resources of 制度区分 '3' among the national masters (the
// system row 50/10): without it the partial items and care services of such resources are
// not read.
bool readsAllSeido(db::Query& query)
{
    // Shares the caller's query and leaves it open, so a caller closes it and sets its own SQL
    // afterwards. It has to run before the caller's statement is prepared, and inside guarded, as
    // it catches nothing itself. A count always returns one row, so there is no test for eof.
    query.close();
    query.setSql(QStringLiteral("select count(*) as 件数 from BASIC.ＺＸシステム情報"
                                " where SYSTEM_CD = 50 and SYSTEM_SEQNO = 10"));
    query.open();
    return query.field(QStringLiteral("件数")).asInteger() > 0;
}

// The rows of a work list (sorted by agency) that belong to the agency.
template <class Row>
std::pair<typename TOwnedList<Row>::const_iterator, typename TOwnedList<Row>::const_iterator>
rowsOf(const TOwnedList<Row>& rows, int kikanCD)
{
    // The binary search relies on the rows being in ascending order of KikanCD, which the order by
    // of each work statement provides. With codes 3, 5, 5, 8 and agency 5, the search stops at the
    // first 5 and the loop moves on to 8, giving the two middle rows. An agency without rows gets
    // an empty range.
    const auto less = [](const std::unique_ptr<Row>& row, int code) { return row->KikanCD < code; };
    const auto first = std::lower_bound(rows.begin(), rows.end(), kikanCD, less);
    auto last = first;
    while (last != rows.end() && (*last)->KikanCD == kikanCD)
        ++last;
    return {first, last};
}

// The numeric entries of a comma list.
std::vector<int> numericEntries(const QString& commaList)
{
    // Entries that are not numbers are dropped without a message: "11,x,13" gives 11 and 13. The
    // order is kept, which matters to appendWithKinds because the first entry has a special role.
    std::vector<int> values;
    for (const QString& entry : rtl::splitCommaText(commaList)) {
        bool ok = false;
        const int value = entry.trimmed().toInt(&ok);
        if (ok)
            values.push_back(value);
    }
    return values;
}

// Appends the item, and a clone for each further kind of its kind list: the first numeric
// entry is the item's own kind.
void appendWithKinds(std::unique_ptr<TKasan> item, const QString& kindList, TOwnedList<TKasan>& list)
{
    const std::vector<int> kinds = numericEntries(kindList);
    // The list "11,12,13" turns one item into three: the item itself with kind 11 and clones with
    // 12 and 13. When the list holds no number, the item is added once and keeps the kind the
    // caller gave it.
    if (!kinds.empty())
        item->SyuruiCD = kinds.front();
    // The reference is taken before the pointer is moved. The record stays at its address while
    // the list grows, so it can still be cloned after the push.
    TKasan& original = *item;
    list.push_back(std::move(item));
    for (std::size_t i = 1; i < kinds.size(); ++i) {
        std::unique_ptr<TKasan> clone = original.Clone();
        clone->SyuruiCD = kinds[i];
        list.push_back(std::move(clone));
    }
}

bool overlaps(rtl::TDateTime start, rtl::TDateTime end, const LoadWindow& window)
{
    // Both ends count as inside and an end of 0 is open. For a window from 100 to 130, a row from
    // 90 to 100 overlaps, one from 90 to 99 does not, and one from 90 with end 0 does.
    return start <= window.to && (end == 0 || end >= window.from);
}

} // namespace

bool loadKyotakuList(db::Query& query, const LoadWindow& window, TOwnedList<TKyotaku>& list)
{
    return guarded(QStringLiteral("居宅サービス"), [&] {
        query.close();
        // Grouping by all selected columns returns identical rows once. A category whose name
        // changed within the window gives one record per period, in order of start date.
        query.setSql(QStringLiteral(
            "select C.ＣＤ, C.適用開始日, C.適用終了日, C.内容, C.内容略称１, C.内容略称２"
            " from BASIC.介護保険名称マスタ C where C.項番 = 29"
            " and C.適用開始日 <= :EDate and (C.適用終了日 >= :SDate or C.適用終了日 is null)"
            " group by C.ＣＤ, C.適用開始日, C.適用終了日, C.内容, C.内容略称１, C.内容略称２"
            " order by C.ＣＤ, C.適用開始日"));
        bindWindow(query, window);
        query.open();
        for (; !query.eof(); query.next()) {
            auto row = std::make_unique<TKyotaku>();
            row->CD = integer(query, QStringLiteral("ＣＤ"));
            row->TekiyoStart = date(query, QStringLiteral("適用開始日"));
            row->TekiyoEnd = date(query, QStringLiteral("適用終了日"));
            row->Naiyo = text(query, QStringLiteral("内容"));
            row->NaiyoRyaku1 = text(query, QStringLiteral("内容略称１"));
            row->NaiyoRyaku2 = text(query, QStringLiteral("内容略称２"));
            list.push_back(std::move(row));
        }
        query.close();
    });
}

bool loadSigenList(db::Query& query, const LoadWindow& window, TOwnedList<TSigen>& list)
{
    // The same text serves as select list and as group by list, since each selected column must
    // also be grouped. Add a new column here and nowhere else in the SQL.
    const QString columns = QStringLiteral(
        "A.社会資源ＣＤ, C.適用開始日, C.適用終了日, A.サービス種類コード, A.ハイライト色, A.シャドウ色, A.色,"
        " A.文字影色, A.文字色, A.社会資源名, A.略称１, A.略称２, A.サービス区分ＣＤ, A.厚生省制定有無, A.時間設定有無,"
        " A.事業者区分, A.単位区分, A.保険給付区分, A.地域密着型区分, A.サービス分類区分, A.外部委託有無, A.保険者番号,"
        " A.保険者名, A.住所地特例有無, A.月定額サービス, A.自治体管理区分, A.制度区分");
    // Resources that some agency uses and whose name row overlaps the window, the fixed
    // resources, and those without a service kind; then the resources of 制度区分 '3'.
    const QString used = QStringLiteral(
        "A.社会資源ＣＤ in (select B.社会資源ＣＤ from BASIC.サービス機関 B)"
        " and C.適用開始日 <= :EDate and (C.適用終了日 >= :SDate or C.適用終了日 is null)");
    // The outer join keeps a resource without a name row, but its dates are then null and the date
    // comparisons in the used condition fail. Such a resource therefore comes through only by the
    // other branches: the fixed codes 9999 and 4999 or the kind -1.
    const QStringList statements = {
        QStringLiteral("select %1 from BASIC.社会資源マスタ A, BASIC.介護保険名称マスタ C"
                       " where C.項番(+) = 30 and C.ＣＤ(+) = A.サービス種類ＣＤ"
                       " and ((%2) or A.社会資源ＣＤ in (9999, 4999) or A.サービス種類ＣＤ = -1)"
                       " group by %1 order by A.社会資源ＣＤ, C.適用開始日").arg(columns, used),
        QStringLiteral("select %1 from BASIC.社会資源マスタ A, BASIC.介護保険名称マスタ C"
                       " where C.項番(+) = 100 and C.ＣＤ(+) = A.サービス種類ＣＤ"
                       " and ((A.制度区分 = '3' and %2) or A.サービス種類ＣＤ = -1)"
                       " group by %1 order by A.社会資源ＣＤ, C.適用開始日").arg(columns, used),
    };
    return guarded(QStringLiteral("社会資源"), [&] {
        // Both statements use the same two date parameters and the same column names, so one loop
        // reads them. Their rows go into one list, the second group behind the first, which means
        // the list as a whole is not sorted by resource code.
        for (const QString& sql : statements) {
            query.close();
            query.setSql(sql);
            bindWindow(query, window);
            query.open();
            for (; !query.eof(); query.next()) {
                auto row = std::make_unique<TSigen>();
                row->SigenCD = integer(query, QStringLiteral("社会資源ＣＤ"));
                row->TekiyoStart = date(query, QStringLiteral("適用開始日"));
                row->TekiyoEnd = date(query, QStringLiteral("適用終了日"));
                row->ServiceSyuruiCode = text(query, QStringLiteral("サービス種類コード"));
                row->HighlightColor = integer(query, QStringLiteral("ハイライト色"));
                row->ShadowColor = integer(query, QStringLiteral("シャドウ色"));
                row->Color = integer(query, QStringLiteral("色"));
                row->TextShadowColor = integer(query, QStringLiteral("文字影色"));
                row->TextColor = integer(query, QStringLiteral("文字色"));
                row->SigenName = text(query, QStringLiteral("社会資源名"));
                row->Ryakusyo1 = text(query, QStringLiteral("略称１"));
                row->Ryakusyo2 = text(query, QStringLiteral("略称２"));
                row->ServiceKbnCD = integer(query, QStringLiteral("サービス区分ＣＤ"));
                // The kind text starts out as a copy of the kind code; no column is read for it.
                row->ServiceSyuruiText = row->ServiceSyuruiCode;
                row->KouseisyoSeitei = marked(query, QStringLiteral("厚生省制定有無"), "有");
                row->JikanSettei = marked(query, QStringLiteral("時間設定有無"), "有");
                row->JigyosyaKbn = text(query, QStringLiteral("事業者区分"));
                row->TaniKbn = text(query, QStringLiteral("単位区分"));
                row->HokenKyufuKbn = text(query, QStringLiteral("保険給付区分"));
                row->TiikiMittyaku = marked(query, QStringLiteral("地域密着型区分"), "2");
                row->ServiceBunruiKbn = text(query, QStringLiteral("サービス分類区分"));
                row->GaibuItaku = marked(query, QStringLiteral("外部委託有無"), "2");
                row->SigenHokensyaNo = text(query, QStringLiteral("保険者番号"));
                row->SigenHokensyaName = text(query, QStringLiteral("保険者名"));
                row->JyusyotiTokurei = marked(query, QStringLiteral("住所地特例有無"), "2");
                row->TukiTeigaku = marked(query, QStringLiteral("月定額サービス"), "2");
                row->JitaiKanriKbn = text(query, QStringLiteral("自治体管理区分"));
                row->SeidoKbn = text(query, QStringLiteral("制度区分"));
                list.push_back(std::move(row));
            }
        }
        query.close();
    });
}

bool loadSigenSyuList(db::Query& query, const LoadWindow& window, TOwnedList<TSigenSyu>& list)
{
    return guarded(QStringLiteral("社会資源種類"), [&] {
        query.close();
        // The rows are ordered by kind and start date, not by resource, so the rows of one
        // resource need not stand together. Code that looks for a resource's kinds has to go
        // through the whole list.
        query.setSql(QStringLiteral(
            "select 社会資源ＣＤ, 社会資源種類ＣＤ, 適用開始日, 適用終了日, 名称, 略称１, 略称２, 略称３, 略称４,"
            " 提供時間, 施設等区分条件, 算定単位, 介護内容種別, しきい値, しきい値有無, システム区分"
            " from BASIC.社会資源種類マスタ"
            " where 適用開始日 <= :EDate and (適用終了日 >= :SDate or 適用終了日 is null)"
            " order by 社会資源種類ＣＤ, 適用開始日"));
        bindWindow(query, window);
        query.open();
        for (; !query.eof(); query.next()) {
            auto row = std::make_unique<TSigenSyu>();
            row->SigenCD = integer(query, QStringLiteral("社会資源ＣＤ"));
            row->SyuruiCD = integer(query, QStringLiteral("社会資源種類ＣＤ"));
            row->TekiyoStart = date(query, QStringLiteral("適用開始日"));
            row->TekiyoEnd = date(query, QStringLiteral("適用終了日"));
            row->SyuruiName = text(query, QStringLiteral("名称"));
            row->Ryakusyo1 = text(query, QStringLiteral("略称１"));
            row->Ryakusyo2 = text(query, QStringLiteral("略称２"));
            row->Ryakusyo3 = text(query, QStringLiteral("略称３"));
            row->Ryakusyo4 = text(query, QStringLiteral("略称４"));
            row->TeikyoJikan = integer(query, QStringLiteral("提供時間"));
            row->SanteiTani = text(query, QStringLiteral("算定単位"));
            row->KaigoNaiyoSyubetu = text(query, QStringLiteral("介護内容種別"));
            row->SystemKbn = text(query, QStringLiteral("システム区分"));
            row->SiikitiUmu = marked(query, QStringLiteral("しきい値有無"), "2");
            row->Siikiti = integer(query, QStringLiteral("しきい値"));
            // The condition is one comma text in the table and becomes a list of entries here.
            row->SisetuKbnJoken.setCommaText(text(query, QStringLiteral("施設等区分条件")));
            list.push_back(std::move(row));
        }
        query.close();
    });
}

bool loadJigyosyoList(db::Query& query, TOwnedList<TJigyosyo>& list)
{
    return guarded(QStringLiteral("事業所"), [&] {
        query.close();
        // Offices are read without a date condition, as the statement uses no period columns. The
        // window therefore plays no part, and the loader takes none.
        query.setSql(QStringLiteral(
            "select 事業所ＣＤ, 事業所名, 事業所番号, 事業所区分ＣＤ, 特別地域区分, 地域区分, 事業者ＣＤ,"
            " そよ箱連携有無, そよ箱拠点ID, そよ箱ログインID, そよ箱パスワード"
            " from BASIC.事業所マスタ order by 事業所ＣＤ"));
        query.open();
        for (; !query.eof(); query.next()) {
            auto row = std::make_unique<TJigyosyo>();
            row->JigyosyoCD = integer(query, QStringLiteral("事業所ＣＤ"));
            row->JigyosyoName = text(query, QStringLiteral("事業所名"));
            row->JigyosyoNo = text(query, QStringLiteral("事業所番号"));
            row->JigyosyoKbnCD = text(query, QStringLiteral("事業所区分ＣＤ"));
            row->TokubetuTiikiKbn = text(query, QStringLiteral("特別地域区分"));
            row->TiikiKbn = integer(query, QStringLiteral("地域区分"));
            row->JigyosyaCD = integer(query, QStringLiteral("事業者ＣＤ"));
            row->RenkeiUmu = marked(query, QStringLiteral("そよ箱連携有無"), "2");
            row->RenkeiKyotenID = text(query, QStringLiteral("そよ箱拠点ID"));
            row->RenkeiLoginID = text(query, QStringLiteral("そよ箱ログインID"));
            row->RenkeiPassword = text(query, QStringLiteral("そよ箱パスワード"));
            list.push_back(std::move(row));
        }
        query.close();
    });
}

bool loadKikanList(db::Query& query, db::Query& secondQuery, const LoadWindow& window,
                   TOwnedList<TKikan>& list)
{
    // Hours, holidays, weekdays and equipment rows are read for all agencies at once and handed
    // out in memory. This takes four statements in total, where a query inside the agency loop
    // would take four per agency.
    TOwnedList<TTeikyoTimeWk> times;
    TOwnedList<TKHolidayDataWk> holidays;
    TOwnedList<TTaiseiYobiWk> weekdays;
    TOwnedList<TTaiseiDataWk> systems;
    db::Query& work = secondQuery;
    // The four reads are joined by &&, so the first failure ends the chain, and the function
    // returns before an agency has been added to the list.
    const bool worked =
        guarded(QStringLiteral("サービス提供時間"), [&] {
            work.close();
            // The order by starts with the agency code because rowsOf searches the list by it. The
            // weekday and start time after it become the order of each agency's opening hours.
            work.setSql(QStringLiteral("select サービス機関ＣＤ, 曜日ＣＤ, 開始時間, 終了時間"
                                       " from BASIC.サービス提供時間 order by サービス機関ＣＤ, 曜日ＣＤ, 開始時間"));
            work.open();
            for (; !work.eof(); work.next()) {
                auto row = std::make_unique<TTeikyoTimeWk>();
                row->KikanCD = integer(work, QStringLiteral("サービス機関ＣＤ"));
                row->YoubiCD = integer(work, QStringLiteral("曜日ＣＤ"));
                splitHhmm(integer(work, QStringLiteral("開始時間")), row->StartHour, row->StartMin);
                splitHhmm(integer(work, QStringLiteral("終了時間")), row->EndHour, row->EndMin);
                times.push_back(std::move(row));
            }
        })
        && guarded(QStringLiteral("サービス機関休日"), [&] {
               work.close();
               work.setSql(QStringLiteral("select サービス機関ＣＤ, 日付, 名称, 祝日フラグ, サービス提供有無"
                                          " from BASIC.サービス機関休日 order by サービス機関ＣＤ, 日付"));
               work.open();
               for (; !work.eof(); work.next()) {
                   auto row = std::make_unique<TKHolidayDataWk>();
                   row->KikanCD = integer(work, QStringLiteral("サービス機関ＣＤ"));
                   row->Date = date(work, QStringLiteral("日付"));
                   row->Name = text(work, QStringLiteral("名称"));
                   // The flag is reduced to 1 or 0; any number other than 1 counts as 0.
                   row->Syukujitu = integer(work, QStringLiteral("祝日フラグ")) == 1 ? 1 : 0;
                   row->TeikyoUmu = text(work, QStringLiteral("サービス提供有無"));
                   holidays.push_back(std::move(row));
               }
           })
        && guarded(QStringLiteral("MSVC機関体制設備曜日"), [&] {
               work.close();
               work.setSql(QStringLiteral("select サービス機関ＣＤ, 体制設備区分ＣＤ, 適用開始日, 曜日ＣＤ"
                                          " from BASIC.MSVC機関体制設備曜日"
                                          " order by サービス機関ＣＤ, 体制設備区分ＣＤ, 適用開始日, 曜日ＣＤ"));
               work.open();
               for (; !work.eof(); work.next()) {
                   auto row = std::make_unique<TTaiseiYobiWk>();
                   row->KikanCD = integer(work, QStringLiteral("サービス機関ＣＤ"));
                   row->TaiseiKbnCD = integer(work, QStringLiteral("体制設備区分ＣＤ"));
                   row->TekiyoStart = date(work, QStringLiteral("適用開始日"));
                   row->YoubiCD = integer(work, QStringLiteral("曜日ＣＤ"));
                   weekdays.push_back(std::move(row));
               }
           })
        && guarded(QStringLiteral("MSVC機関体制設備"), [&] {
               work.close();
               // All periods are read here without a date condition; rows outside the window are
               // left out later with overlaps, when the agency's list is built.
               work.setSql(QStringLiteral("select サービス機関ＣＤ, 体制設備区分ＣＤ, 適用開始日, 体制設備ＣＤ, 適用終了日"
                                          " from BASIC.MSVC機関体制設備VIEW"
                                          " order by サービス機関ＣＤ, 体制設備区分ＣＤ, 適用開始日"));
               work.open();
               for (; !work.eof(); work.next()) {
                   auto row = std::make_unique<TTaiseiDataWk>();
                   row->KikanCD = integer(work, QStringLiteral("サービス機関ＣＤ"));
                   row->TaiseiKbnCD = integer(work, QStringLiteral("体制設備区分ＣＤ"));
                   row->TekiyoStart = date(work, QStringLiteral("適用開始日"));
                   row->TaiseiCD = integer(work, QStringLiteral("体制設備ＣＤ"));
                   row->TekiyoEnd = date(work, QStringLiteral("適用終了日"));
                   systems.push_back(std::move(row));
               }
               work.close();
           });
    if (!worked)
        return false;

    const bool agencies = guarded(QStringLiteral("サービス機関"), [&] {
        query.close();
        // The inner join leaves out an agency whose office has no row. The result is in display
        // order and not by agency code, so the work lists cannot be walked in step with it and are
        // searched for each agency.
        query.setSql(QStringLiteral(
            "select A.サービス機関ＣＤ, A.サービス機関名, A.機関名印刷用, A.サービス機関略称, B.事業所名, A.管轄外,"
            " A.社会資源ＣＤ, A.事業所ＣＤ, B.事業所区分ＣＤ, A.人員配置区分ＣＤ, A.施設等区分ＣＤ, A.割引率,"
            " A.印刷名称区分, A.以上未満区分, A.提供時間評価区分, A.市町村ＣＤ, A.事業開始日, A.利用票時間非表示有無,"
            " B.他自区分"
            " from BASIC.サービス機関 A, BASIC.事業所マスタ B where A.事業所ＣＤ = B.事業所ＣＤ"
            " order by A.表示優先順位, B.他自区分, A.社会資源ＣＤ, A.サービス機関名カナ, A.サービス機関名,"
            " A.サービス機関ＣＤ"));
        query.open();
        ui::MessagePump pump;  // keeps the screens alive between rows
        for (; !query.eof(); query.next()) {
            pump.pump();
            auto kikan = std::make_unique<TKikan>();
            kikan->KikanCD = integer(query, QStringLiteral("サービス機関ＣＤ"));
            kikan->KikanName = text(query, QStringLiteral("サービス機関名"));
            kikan->KikanNamePrint = text(query, QStringLiteral("機関名印刷用"));
            kikan->KikanRyakusyo = text(query, QStringLiteral("サービス機関略称"));
            kikan->JigyosyoName = text(query, QStringLiteral("事業所名"));
            kikan->Kankatugai = text(query, QStringLiteral("管轄外"));
            kikan->SigenCD = integer(query, QStringLiteral("社会資源ＣＤ"));
            kikan->JigyosyoCD = integer(query, QStringLiteral("事業所ＣＤ"));
            kikan->JigyosyoKbnCD = integer(query, QStringLiteral("事業所区分ＣＤ"));
            kikan->JininKbn = integer(query, QStringLiteral("人員配置区分ＣＤ"));
            kikan->SisetuKbn = integer(query, QStringLiteral("施設等区分ＣＤ"));
            // 割引率 is a percentage with two decimals; kept in hundredths of a percent.
            kikan->WaribikiRitu = static_cast<int>(qRound64(query.field(QStringLiteral("割引率")).asFloat() * 100));
            kikan->InsatuMeisyoKbn = text(query, QStringLiteral("印刷名称区分"));
            kikan->IjoMimanKbn = integer(query, QStringLiteral("以上未満区分"));
            kikan->TeikyoJikanHyokaKbn = text(query, QStringLiteral("提供時間評価区分"));
            kikan->SichosonCD = integer(query, QStringLiteral("市町村ＣＤ"));
            const rtl::TDateTime start = date(query, QStringLiteral("事業開始日"));
            // A missing start date becomes an empty text, so that no key is formed from the date
            // value 0.
            kikan->JigyoKaisiDate = start == 0 ? QString() : dayKeyText(start);
            kikan->RiyohyoJikanHihyoji = marked(query, QStringLiteral("利用票時間非表示有無"), "2");
            kikan->TajiKbn = text(query, QStringLiteral("他自区分"));

            // Each range points into a work list that lives until the function ends. The records
            // are built anew for the agency and not moved out, so the work lists stay intact and
            // sorted for the agencies that follow.
            const auto [timeFrom, timeTo] = rowsOf(times, kikan->KikanCD);
            for (auto it = timeFrom; it != timeTo; ++it) {
                auto time = std::make_unique<TTeikyoTime>();
                time->YoubiCD = (*it)->YoubiCD;
                time->StartHour = (*it)->StartHour;
                time->StartMin = (*it)->StartMin;
                time->EndHour = (*it)->EndHour;
                time->EndMin = (*it)->EndMin;
                kikan->TeikyoTimeList.push_back(std::move(time));
            }
            const auto [holidayFrom, holidayTo] = rowsOf(holidays, kikan->KikanCD);
            for (auto it = holidayFrom; it != holidayTo; ++it) {
                auto holiday = std::make_unique<TKHolidayData>();
                holiday->Date = (*it)->Date;
                holiday->Name = (*it)->Name;
                holiday->Syukujitu = (*it)->Syukujitu;
                holiday->TeikyoUmu = (*it)->TeikyoUmu;
                kikan->HolidayList.push_back(std::move(holiday));
            }
            // The weekday range covers all equipment classes of the agency and is taken once; the
            // inner loop below then picks the days that fit a single equipment row.
            const auto [weekdayFrom, weekdayTo] = rowsOf(weekdays, kikan->KikanCD);
            const auto [systemFrom, systemTo] = rowsOf(systems, kikan->KikanCD);
            for (auto it = systemFrom; it != systemTo; ++it) {
                const TTaiseiDataWk& source = **it;
                if (!overlaps(source.TekiyoStart, source.TekiyoEnd, window))
                    continue;
                auto system = std::make_unique<TTaiseiData>();
                system->KikanCD = source.KikanCD;
                system->TekiyoStart = source.TekiyoStart;
                system->TekiyoEnd = source.TekiyoEnd;
                system->TaiseiKbnCD = source.TaiseiKbnCD;
                system->TaiseiCD = source.TaiseiCD;
                // A day belongs to an equipment row when class and start date both agree. If a
                // class was renewed on a later date, the days of the old and the new period stay
                // apart. Days 2 and 4 are added as the texts "2" and "4", and a row without
                // matching days keeps an empty list.
                for (auto day = weekdayFrom; day != weekdayTo; ++day) {
                    if ((*day)->TaiseiKbnCD == source.TaiseiKbnCD && (*day)->TekiyoStart == source.TekiyoStart)
                        system->YoubiList.add(QString::number((*day)->YoubiCD));
                }
                kikan->TaiseiList.push_back(std::move(system));
            }
            list.push_back(std::move(kikan));
        }
        query.close();
    });
    if (!agencies)
        return false;

    // An installation may force how the end of a provision counts ("from, below" or not).
    return guarded(QStringLiteral("M環境設定"), [&] {
        query.close();
        // The row counts only when 終了算定開始有無 is null; otherwise the statement finds nothing and the
        // agencies keep the value read from their own column.
        query.setSql(QStringLiteral("select 終了時間強制算定 from BASIC.M環境設定"
                                    " where 終了時間強制算定 is not null and 終了算定開始有無 is null"));
        query.open();
        if (!query.eof()) {
            const QString forced = text(query, QStringLiteral("終了時間強制算定"));
            // The setting and the stored value run opposite ways: "1" stores 0 and "2" stores 1,
            // for all agencies in the list. Other values change nothing.
            if (forced == QLatin1String("1") || forced == QLatin1String("2")) {
                for (const auto& kikan : list)
                    kikan->IjoMimanKbn = forced == QLatin1String("1") ? 0 : 1;
            }
        }
        query.close();
    });
}

bool loadKasanList(db::Query& query, const LoadWindow& window, TOwnedList<TKasan>& list)
{
    // Works in three stages: the items of the master, the qualification limits attached to them,
    // and the items that offices define. A failure in a later stage returns false with the earlier
    // items still in the list, so the caller must not use the list after false.
    const bool items = guarded(QStringLiteral("算定項目"), [&] {
        query.close();
        // Item and name row must each overlap the window, so an item whose name changed in the
        // window appears once per name row. In the sort, codes 750, 760 and 770 go behind the
        // other items of the same resource, reduction class and kind, while 500, 850 and 855 are
        // placed as if they were 508, 735 and 736.
        query.setSql(QStringLiteral(
            "select B.算定区分, A.適用開始日, A.適用終了日, A.社会資源ＣＤ, A.社会資源種類ＣＤ, A.施設等区分ＣＤ,"
            " A.人員配置区分ＣＤ, A.算定項目ＣＤ, B.算定項目名, B.算定方法, B.算定単位, B.算定限度, B.支給限度額有無,"
            " B.重複チェック, A.体制設備区分ＣＤ, A.体制設備ＣＤ, A.基本サービス減算区分, A.社会資源算定区分,"
            " A.社会資源算定方法, A.日割判断有無, A.算定区分変更不可, A.主従区分, A.資格IDS, A.算定種別, A.食事区分,"
            " A.社会資源種類リスト"
            " from BASIC.社会資源算定項目Ｍ A, BASIC.算定項目マスタ B where A.算定項目ＣＤ = B.算定項目ＣＤ"
            " and A.適用開始日 <= :EDate and (A.適用終了日 >= :SDate or A.適用終了日 is null)"
            " and B.適用開始日 <= :EDate and (B.適用終了日 >= :SDate or B.適用終了日 is null)"
            " order by A.社会資源ＣＤ, A.基本サービス減算区分, A.社会資源種類ＣＤ,"
            " decode(A.算定項目ＣＤ, 750, 1, 760, 2, 770, 3, 0), A.施設等区分ＣＤ, B.算定区分,"
            " decode(A.算定項目ＣＤ, 500, 508, 850, 735, 855, 736, A.算定項目ＣＤ), A.適用開始日"));
        bindWindow(query, window);
        query.open();
        for (; !query.eof(); query.next()) {
            auto item = std::make_unique<TKasan>();
            item->SanteiKbn = text(query, QStringLiteral("算定区分"));
            item->TekiyoKaisi = date(query, QStringLiteral("適用開始日"));
            item->TekiyoSyuryo = date(query, QStringLiteral("適用終了日"));
            // An office of -1 marks an item that comes from the master and not from one office's
            // own table; the third stage sets a real office code.
            item->JigyosyoCD = -1;
            item->SigenCD = integer(query, QStringLiteral("社会資源ＣＤ"));
            item->SyuruiCD = integer(query, QStringLiteral("社会資源種類ＣＤ"));
            item->SisetuKbn = integer(query, QStringLiteral("施設等区分ＣＤ"));
            item->JininKbn = integer(query, QStringLiteral("人員配置区分ＣＤ"));
            item->SanteiKomokuCD = integer(query, QStringLiteral("算定項目ＣＤ"));
            item->SanteiName = text(query, QStringLiteral("算定項目名"));
            item->SanteiHoho = text(query, QStringLiteral("算定方法"));
            item->SanteiTani = text(query, QStringLiteral("算定単位"));
            item->SanteiGendo = integer(query, QStringLiteral("算定限度"));
            item->GendoUmu = marked(query, QStringLiteral("支給限度額有無"), "2") ? 1 : 0;
            item->JufukuCheck = integer(query, QStringLiteral("重複チェック"));
            // Class and equipment count only as a pair. If either column is null, both members
            // become -1, so that a half-filled condition is not taken for a real one.
            const bool taiseiSet = !query.field(QStringLiteral("体制設備区分ＣＤ")).isNull()
                                   && !query.field(QStringLiteral("体制設備ＣＤ")).isNull();
            item->TaiseiKbn = taiseiSet ? integer(query, QStringLiteral("体制設備区分ＣＤ")) : -1;
            item->Taisei = taiseiSet ? integer(query, QStringLiteral("体制設備ＣＤ")) : -1;
            item->GenzanKbn = text(query, QStringLiteral("基本サービス減算区分"));
            // These two columns exist only for office items, so master items get the fixed value
            // "1" for both.
            item->SyokaiCheck = QStringLiteral("1");
            item->JigyoSanteiKbn = QStringLiteral("1");
            item->SigenSanteiKbn = integer(query, QStringLiteral("社会資源算定区分"));
            item->SigenSanteiHoho = integer(query, QStringLiteral("社会資源算定方法"));
            item->HiwariUmu = marked(query, QStringLiteral("日割判断有無"), "2");
            item->HenkoFuka = marked(query, QStringLiteral("算定区分変更不可"), "2");
            item->SyujuKbn = text(query, QStringLiteral("主従区分"));
            item->SikakuIDs.setCommaText(text(query, QStringLiteral("資格IDS")));
            item->SanteiSyubetu = integer(query, QStringLiteral("算定種別"));
            const QString meal = text(query, QStringLiteral("食事区分"));
            if (!meal.isEmpty() && !item->SyokujiList.contains(meal))
                item->SyokujiList.add(meal);
            // The kind list is handled last because the clones copy the item as it is at that
            // moment. A member filled after this call would be missing from the clones, and the
            // item has been moved away by then.
            appendWithKinds(std::move(item), text(query, QStringLiteral("社会資源種類リスト")), list);
        }
        query.close();
    });
    if (!items)
        return false;

    const bool restrictions = guarded(QStringLiteral("算定項目"), [&] {
        using Key = std::tuple<int, int, int, int, int, double>;
        // The map points at records owned by the list, and these keep their addresses as the list
        // grows. It is built before office items are added, so limits can reach master items only.
        std::map<Key, TKasan*> firstItem;
        for (const auto& item : list) {
            // emplace keeps the first entry for a key and ignores later ones. When one item stands
            // in the list twice, for example because its name row changed, only the first record
            // receives the limits.
            firstItem.emplace(Key{item->SigenCD, item->SyuruiCD, item->SisetuKbn, item->JininKbn,
                                  item->SanteiKomokuCD, item->TekiyoKaisi},
                              item.get());
        }
        query.close();
        // The join repeats the full key of the item table and its date condition, so limits of
        // items outside the window are not read. SEQNO comes last in the order and fixes the order
        // of several limits on one item.
        query.setSql(QStringLiteral(
            "select b.社会資源ＣＤ, b.社会資源種類ＣＤ, b.施設等区分ＣＤ, b.人員配置区分ＣＤ, b.算定項目ＣＤ, b.適用開始日,"
            " b.資格IDS, b.制限区分 from BASIC.社資算定Ｍ資格制限 b, BASIC.社会資源算定項目Ｍ a"
            " where a.社会資源ＣＤ = b.社会資源ＣＤ and a.社会資源種類ＣＤ = b.社会資源種類ＣＤ"
            " and a.施設等区分ＣＤ = b.施設等区分ＣＤ and a.人員配置区分ＣＤ = b.人員配置区分ＣＤ"
            " and a.算定項目ＣＤ = b.算定項目ＣＤ and a.適用開始日 = b.適用開始日"
            " and a.適用開始日 <= :EDate and (a.適用終了日 >= :SDate or a.適用終了日 is null)"
            " order by b.社会資源ＣＤ, b.社会資源種類ＣＤ, b.施設等区分ＣＤ, b.人員配置区分ＣＤ, b.算定項目ＣＤ,"
            " b.適用開始日, b.SEQNO"));
        bindWindow(query, window);
        query.open();
        for (; !query.eof(); query.next()) {
            const Key key{integer(query, QStringLiteral("社会資源ＣＤ")), integer(query, QStringLiteral("社会資源種類ＣＤ")),
                          integer(query, QStringLiteral("施設等区分ＣＤ")), integer(query, QStringLiteral("人員配置区分ＣＤ")),
                          integer(query, QStringLiteral("算定項目ＣＤ")), date(query, QStringLiteral("適用開始日"))};
            // The start date is part of the key and is compared exactly, which works as both sides
            // come from the same kind of column. A limit whose key fits no loaded item is passed
            // over without a message.
            const auto found = firstItem.find(key);
            if (found == firstItem.end())
                continue;
            auto restriction = std::make_unique<TSikakuSeigen>();
            restriction->SikakuIDs.setCommaText(text(query, QStringLiteral("資格IDS")));
            restriction->SeigenKbn = integer(query, QStringLiteral("制限区分"));
            found->second->SeigenList.push_back(std::move(restriction));
        }
        query.close();
    });
    if (!restrictions)
        return false;

    // Office items are gathered in a list of their own because the setting that decides whether
    // they are shown is read only after them.
    TOwnedList<TKasan> officeItems;
    bool showOfficeItems = false;
    const bool offices = guarded(QStringLiteral("算定項目"), [&] {
        query.close();
        // An office item needs a price row that also overlaps the window. Each price period that
        // fits gives its own record, and the order follows the price's rank first and the item's
        // rank second.
        query.setSql(QStringLiteral(
            "select A.事業所ＣＤ, A.社会資源ＣＤ, A.算定項目ＣＤ, A.適用開始日, A.適用終了日, B.適用開始年月日,"
            " B.適用終了年月日, A.算定項目名, A.算定区分, A.初回算定チェック, B.補足給付対象, B.基本分類ＣＤ, B.単価,"
            " A.特定入所負担段階条件, A.食事区分リスト, A.社会資源種類リスト, A.空床利用チェック, A.利用料金ＣＤ,"
            " A.順位, B.順位 as 料金順位"
            " from BASIC.M事業所算定項目 A, BASIC.M事業所利用料金 B"
            " where A.事業所ＣＤ = B.事業所ＣＤ and A.社会資源ＣＤ = B.社会資源ＣＤ and A.利用料金ＣＤ = B.利用料金ＣＤ"
            " and A.適用開始日 <= :EDate and (A.適用終了日 >= :SDate or A.適用終了日 is null)"
            " and B.適用開始年月日 <= :EDate and (B.適用終了年月日 >= :SDate or B.適用終了年月日 is null)"
            " order by A.事業所ＣＤ, A.社会資源ＣＤ, B.順位, A.順位"));
        bindWindow(query, window);
        query.open();
        for (; !query.eof(); query.next()) {
            auto item = std::make_unique<TKasan>();
            const rtl::TDateTime itemStart = date(query, QStringLiteral("適用開始日"));
            const rtl::TDateTime itemEnd = date(query, QStringLiteral("適用終了日"));
            const rtl::TDateTime priceStart = date(query, QStringLiteral("適用開始年月日"));
            const rtl::TDateTime priceEnd = date(query, QStringLiteral("適用終了年月日"));
            // The item holds while both the item and its price hold, so the later start and the
            // earlier end are taken. An end of 0 is open and must not win as the smaller number:
            // an item from 100 with end 0 and a price from 120 to 150 give 120 to 150.
            item->TekiyoKaisi = std::max(itemStart, priceStart);
            item->TekiyoSyuryo = itemEnd == 0 ? priceEnd : priceEnd == 0 ? itemEnd : std::min(itemEnd, priceEnd);
            item->JigyosyoCD = integer(query, QStringLiteral("事業所ＣＤ"));
            item->SigenCD = integer(query, QStringLiteral("社会資源ＣＤ"));
            // The value -1 stands for no condition from this table. The kind is only a starting
            // value, since appendWithKinds replaces it when the kind list holds a number.
            item->SyuruiCD = -1;
            item->SisetuKbn = -1;
            item->JininKbn = -1;
            item->SanteiKomokuCD = integer(query, QStringLiteral("算定項目ＣＤ"));
            item->SanteiName = text(query, QStringLiteral("算定項目名"));
            item->TaiseiKbn = -1;
            item->Taisei = -1;
            item->GenzanKbn = QStringLiteral("1");
            item->SyokaiCheck = text(query, QStringLiteral("初回算定チェック"));
            if (marked(query, QStringLiteral("補足給付対象"), "2")) {
                // Only two classes lead to a value: 400 gives "1" and 500 gives "2". Any other
                // class gives an empty text, and a price without the mark leaves the member as it
                // was created.
                const int kind = integer(query, QStringLiteral("基本分類ＣＤ"));
                item->HosokuKbn = kind == 400 ? QStringLiteral("1") : kind == 500 ? QStringLiteral("2") : QString();
            }
            item->Tanka = integer(query, QStringLiteral("単価"));
            item->FutanDankai.setCommaText(text(query, QStringLiteral("特定入所負担段階条件")));
            item->JigyoSanteiKbn = text(query, QStringLiteral("算定区分"));
            item->KuusyoCheck = text(query, QStringLiteral("空床利用チェック"));
            item->SyokujiList.setCommaText(text(query, QStringLiteral("食事区分リスト")));
            appendWithKinds(std::move(item), text(query, QStringLiteral("社会資源種類リスト")), officeItems);
        }
        query.close();
        query.setSql(QStringLiteral("select a.市町村加算表示区分 from BASIC.M環境設定 a"));
        query.open();
        // A missing row and a null column both count as "1", which hides the office items; they
        // are shown only for an explicit "2".
        const QString display = query.eof() || query.field(QStringLiteral("市町村加算表示区分")).isNull()
                                    ? QStringLiteral("1")
                                    : text(query, QStringLiteral("市町村加算表示区分"));
        showOfficeItems = display == QLatin1String("2");
        query.close();
    });
    if (!offices)
        return false;
    if (showOfficeItems) {
        // The items are moved behind all master items, so the list as a whole is no longer sorted
        // by resource. officeItems holds emptied pointers afterwards and must not be read again.
        for (auto& item : officeItems) {
            if (item->GenzanKbn != QLatin1String("8"))
                list.push_back(std::move(item));
        }
    }
    return true;
}

bool loadHyojunList(db::Query& query, TOwnedList<THyojun>& list)
{
    return guarded(QStringLiteral("標準サービス事業者"), [&] {
        query.close();
        // Read without a date condition. Within a support provider the resources come in
        // descending order, so code that relies on the first match depends on this sort.
        query.setSql(QStringLiteral("select 支援事業者ＣＤ, 社会資源ＣＤ, サービス機関ＣＤ from BASIC.標準サービス事業者"
                                    " order by 支援事業者ＣＤ, 社会資源ＣＤ desc"));
        query.open();
        for (; !query.eof(); query.next()) {
            auto row = std::make_unique<THyojun>();
            row->SienJigyosyaCD = integer(query, QStringLiteral("支援事業者ＣＤ"));
            row->SigenCD = integer(query, QStringLiteral("社会資源ＣＤ"));
            row->KikanCD = integer(query, QStringLiteral("サービス機関ＣＤ"));
            list.push_back(std::move(row));
        }
        query.close();
    });
}

bool loadServiceKomokuList(db::Query& query, const LoadWindow& window, const QString& sigenHani,
                           TOwnedList<TSabisuKomoku>& list)
{
    // The selector becomes a range of resource codes: "0" gives 0 to 499, "1" gives 500 to 9999,
    // and an empty selector keeps 0 to 9999.
    int from = 0;
    int to = 9999;
    if (sigenHani == QLatin1String("0")) {
        to = 499;
    } else if (sigenHani == QLatin1String("1")) {
        from = 500;
    } else if (!sigenHani.isEmpty()) {
        // An unknown selector selects nothing rather than everything.
        from = 1;
        to = 0;
    }
    return guarded(QStringLiteral("サービス項目部分"), [&] {
        // This check uses the same query object, so it has to finish before the SQL below is set.
        const bool allSeido = readsAllSeido(query);
        query.close();
        // Without the system row, the resource table is joined to leave out resources of 制度区分 '3';
        // a null there is allowed by name, since a comparison with null would drop the row. In the
        // sort, digit 9 goes by the number in its part code with the asterisks removed, so "*12"
        // sorts as 12, and other digits go by choice code.
        query.setSql(QStringLiteral(
            "select M.社会資源ＣＤ, M.桁番号, M.選択肢ＣＤ, M.適用開始日, M.適用終了日, M.部分項目ＣＤ,"
            " M.社会資源種類ＣＤ, M.社会資源種類ⅡＣＤ, M.社会資源種類ⅢＣＤ, M.社会資源種類ⅣＣＤ, M.施設等区分ＣＤ,"
            " M.施設等区分ⅡＣＤ, M.人員配置区分ＣＤ, M.人員配置区分ⅡＣＤ, M.体制設備区分ⅠＣＤ, M.体制設備ⅠＣＤ,"
            " M.体制設備区分ⅡＣＤ, M.体制設備ⅡＣＤ, M.体制設備区分ⅢＣＤ, M.体制設備ⅢＣＤ, M.体制設備区分ⅣＣＤ,"
            " M.体制設備ⅣＣＤ, M.時間単位最小, M.時間単位最大, M.時間単位最小2, M.時間単位最大2, M.時間帯開始,"
            " M.時間帯終了, M.時間帯開始Ⅱ, M.時間帯終了Ⅱ, M.算定項目ⅠＣＤ, M.算定項目ⅡＣＤ, M.算定項目ⅢＣＤ,"
            " M.算定項目ⅣＣＤ, M.算定項目ⅤＣＤ, M.算定項目ⅥＣＤ, M.算定項目ⅦＣＤ, M.要介護状態区分ＣＤ,"
            " M.要介護状態区分ⅡＣＤ, M.要介護状態区分ⅢＣＤ, M.旧措置, M.算定変数ⅢＣＤ, M.きざみ基準時間, M.きざみ時間,"
            " M.限度額有無, M.計算式ＣＤ, M.利用票表示有無, M.介護内容種別, M.給付率"
            " from BASIC.サービス項目部分Ｍ M%1"
            " where M.社会資源ＣＤ between :SCode and :ECode"
            " and M.適用開始日 <= :EDate and (M.適用終了日 >= :SDate or M.適用終了日 is null)"
            " and (M.算定対象外 is null or M.算定対象外 = '1')%2"
            " order by M.社会資源ＣＤ, M.桁番号,"
            " decode(M.桁番号, 9, to_number(replace(M.部分項目ＣＤ, '*', '')), M.選択肢ＣＤ), M.適用開始日")
                         .arg(allSeido ? QString() : QStringLiteral(", BASIC.社会資源マスタ S"),
                              allSeido ? QString()
                                       : QStringLiteral(" and S.社会資源ＣＤ = M.社会資源ＣＤ"
                                                        " and (S.制度区分 is null or S.制度区分 <> '3')")));
        query.parameter(QStringLiteral("SCode")).setInteger(from);
        query.parameter(QStringLiteral("ECode")).setInteger(to);
        bindWindow(query, window);
        query.open();
        for (; !query.eof(); query.next()) {
            auto row = std::make_unique<TSabisuKomoku>();
            row->SigenCD = integer(query, QStringLiteral("社会資源ＣＤ"));
            row->TekiyoKaisi = date(query, QStringLiteral("適用開始日"));
            row->TekiyoSyuryo = date(query, QStringLiteral("適用終了日"));
            row->KetaNo = integer(query, QStringLiteral("桁番号"));
            row->SentakusiCD = integer(query, QStringLiteral("選択肢ＣＤ"));
            row->SyuruiCD1 = integer(query, QStringLiteral("社会資源種類ＣＤ"));
            row->SyuruiCD2 = integer(query, QStringLiteral("社会資源種類ⅡＣＤ"));
            row->SyuruiCD3 = integer(query, QStringLiteral("社会資源種類ⅢＣＤ"));
            row->SyuruiCD4 = integer(query, QStringLiteral("社会資源種類ⅣＣＤ"));
            row->SisetuKbn = integer(query, QStringLiteral("施設等区分ＣＤ"));
            row->JininKbn = integer(query, QStringLiteral("人員配置区分ＣＤ"));
            row->TaiseiKbn1 = integer(query, QStringLiteral("体制設備区分ⅠＣＤ"));
            row->Taisei1 = integer(query, QStringLiteral("体制設備ⅠＣＤ"));
            row->TaiseiKbn2 = integer(query, QStringLiteral("体制設備区分ⅡＣＤ"));
            row->Taisei2 = integer(query, QStringLiteral("体制設備ⅡＣＤ"));
            row->TaiseiKbn3 = integer(query, QStringLiteral("体制設備区分ⅢＣＤ"));
            row->Taisei3 = integer(query, QStringLiteral("体制設備ⅢＣＤ"));
            row->TaiseiKbn4 = integer(query, QStringLiteral("体制設備区分ⅣＣＤ"));
            row->Taisei4 = integer(query, QStringLiteral("体制設備ⅣＣＤ"));
            row->JikanMax = integer(query, QStringLiteral("時間単位最大"));
            row->JikanMin = integer(query, QStringLiteral("時間単位最小"));
            row->JikanMax2 = integer(query, QStringLiteral("時間単位最大2"));
            row->JikanMin2 = integer(query, QStringLiteral("時間単位最小2"));
            row->JikantaiKaisi = integer(query, QStringLiteral("時間帯開始"));
            row->JikantaiSyuryo = integer(query, QStringLiteral("時間帯終了"));
            row->JikantaiKaisi2 = integer(query, QStringLiteral("時間帯開始Ⅱ"));
            row->JikantaiSyuryo2 = integer(query, QStringLiteral("時間帯終了Ⅱ"));
            row->YokaigoKbn3 = integer(query, QStringLiteral("要介護状態区分ⅢＣＤ"));
            row->Santei1 = integer(query, QStringLiteral("算定項目ⅠＣＤ"));
            row->Santei2 = integer(query, QStringLiteral("算定項目ⅡＣＤ"));
            row->Santei3 = integer(query, QStringLiteral("算定項目ⅢＣＤ"));
            row->Santei4 = integer(query, QStringLiteral("算定項目ⅣＣＤ"));
            row->Santei5 = integer(query, QStringLiteral("算定項目ⅤＣＤ"));
            row->Santei6 = integer(query, QStringLiteral("算定項目ⅥＣＤ"));
            row->Santei7 = integer(query, QStringLiteral("算定項目ⅦＣＤ"));
            // The column is reduced to two values, so null and anything else count as "2".
            // assignPartialItem applies the same rule, which keeps file and table interchangeable.
            row->Kyusoti = marked(query, QStringLiteral("旧措置"), "1") ? QStringLiteral("1") : QStringLiteral("2");
            row->YokaigoKbn = integer(query, QStringLiteral("要介護状態区分ＣＤ"));
            row->BubunKomokuCD = text(query, QStringLiteral("部分項目ＣＤ"));
            row->Hensu3 = integer(query, QStringLiteral("算定変数ⅢＣＤ"));
            row->KizamiKijun = integer(query, QStringLiteral("きざみ基準時間"));
            row->KizamiJikan = integer(query, QStringLiteral("きざみ時間"));
            row->GendoFlag = integer(query, QStringLiteral("限度額有無"));
            row->KeisanSiki = integer(query, QStringLiteral("計算式ＣＤ"));
            row->HyojiKbn = text(query, QStringLiteral("利用票表示有無"));
            row->JininKbn2 = integer(query, QStringLiteral("人員配置区分ⅡＣＤ"));
            row->YokaigoKbn2 = integer(query, QStringLiteral("要介護状態区分ⅡＣＤ"));
            row->SisetuKbn2 = integer(query, QStringLiteral("施設等区分ⅡＣＤ"));
            row->NaiyoSyubetu = text(query, QStringLiteral("介護内容種別"));
            // The rate is a number in this record, whereas loadKaigoServiceList keeps a column of
            // the same name as text.
            row->KyufuRitu = integer(query, QStringLiteral("給付率"));
            list.push_back(std::move(row));
        }
        query.close();
    });
}

bool loadKaigoServiceList(db::Query& query, const LoadWindow& window,
                          TOwnedList<TKaigoService>& list)
{
    return guarded(QStringLiteral("介護サービス"), [&] {
        const bool allSeido = readsAllSeido(query);
        query.close();
        // The dates in this view are yyyymmdd texts, and an open end of "99999999" is larger than
        // any real day, so it passes the comparison without a case of its own. Resources below
        // 6000 sort as one group by service code; those from 6000 on follow, grouped by resource.
        // The history number decides before the start date.
        query.setSql(QStringLiteral(
            "select K.社会資源ＣＤ, K.\"０１サービス種類CD\", K.\"０２サービス項目CD\", K.\"０４適用開始年月日\","
            " K.\"０５適用終了年月日\", K.\"０６サービス略称\", K.\"０７単位数\", K.\"０８単位数識別\", K.\"０９算定単位\","
            " K.\"１０きざみ値下限\", K.\"１１きざみ値上限\", K.\"１２きざみ幅\", K.\"１４きざみ単位数\","
            " K.\"１５合成識別区分\", K.\"１８予備\", K.\"３６介護内容区分\", K.\"４０基本サービスCD\","
            " K.\"４１注加減算コード１\", K.\"４２注加減算コード２\", K.\"４３注加減算コード３\", K.\"４４注加減算コード４\","
            " K.\"４５注加減算コード５\", K.\"４６注加減算コード６\", K.\"４７注加減算コード７\", K.\"４８注加減算コード８\","
            " K.\"４９注加減算コード９\", K.\"５０注加減算コード10\", K.\"５１予備\", K.\"５２予備\","
            " K.\"８２支給限度額対区分\", K.\"８３算定期間時期\", K.\"８４回数日数\", K.\"８５特別地域加算\","
            " K.\"１０３送迎体制\", K.給付率"
            " from BASIC.介護マスタVIEW K%1"
            " where K.\"０４適用開始年月日\" <= :EDate and :SDate <= K.\"０５適用終了年月日\"%2"
            " order by case when K.社会資源ＣＤ < 6000 then 0 else K.社会資源ＣＤ end, K.\"０１サービス種類CD\","
            " K.\"０２サービス項目CD\", K.\"０３履歴番号\", K.\"０４適用開始年月日\"")
                         .arg(allSeido ? QString() : QStringLiteral(", BASIC.社会資源マスタ S"),
                              allSeido ? QString()
                                       : QStringLiteral(" and S.社会資源ＣＤ = K.社会資源ＣＤ"
                                                        " and (S.制度区分 is null or S.制度区分 <> '3')")));
        // Bound as text, not through bindWindow, so that the database compares text with text.
        query.parameter(QStringLiteral("SDate")).setText(dayKeyText(window.from));
        query.parameter(QStringLiteral("EDate")).setText(dayKeyText(window.to));
        query.open();
        // The order of these names decides the place of each code in TyuKagenList. It matches the
        // order in which assignCareService adds fields 40 to 49, so a code stands at the same
        // place whichever source was read.
        static const QStringList kagenColumns = {
            QStringLiteral("４１注加減算コード１"), QStringLiteral("４２注加減算コード２"),
            QStringLiteral("４３注加減算コード３"), QStringLiteral("４４注加減算コード４"),
            QStringLiteral("４５注加減算コード５"), QStringLiteral("４６注加減算コード６"),
            QStringLiteral("４７注加減算コード７"), QStringLiteral("４８注加減算コード８"),
            QStringLiteral("４９注加減算コード９"), QStringLiteral("５０注加減算コード10"),
        };
        for (; !query.eof(); query.next()) {
            auto row = std::make_unique<TKaigoService>();
            row->SigenCD = integer(query, QStringLiteral("社会資源ＣＤ"));
            row->ServiceSyuruiCD = text(query, QStringLiteral("０１サービス種類CD"));
            row->ServiceKomokuCD = text(query, QStringLiteral("０２サービス項目CD"));
            // The comparison in SQL used the raw text; only here does an end of "99999999" turn
            // into 0, the open end of the records.
            row->TekiyoStart = dayKeyDate(text(query, QStringLiteral("０４適用開始年月日")));
            row->TekiyoEnd = dayKeyDate(text(query, QStringLiteral("０５適用終了年月日")));
            row->ServiceRyakusyo = text(query, QStringLiteral("０６サービス略称"));
            row->Tanisu = integer(query, QStringLiteral("０７単位数"));
            row->TanisuSikibetu = text(query, QStringLiteral("０８単位数識別"));
            row->SanteiTani = text(query, QStringLiteral("０９算定単位"));
            row->KizamiKagen = integer(query, QStringLiteral("１０きざみ値下限"));
            row->KizamiJyogen = integer(query, QStringLiteral("１１きざみ値上限"));
            row->KizamiHaba = integer(query, QStringLiteral("１２きざみ幅"));
            row->KizamiTanisu = text(query, QStringLiteral("１４きざみ単位数"));
            row->GoseiSikibetuKbn = text(query, QStringLiteral("１５合成識別区分"));
            row->Yobi18 = text(query, QStringLiteral("１８予備"));
            row->KaigoNaiyoKbn = text(query, QStringLiteral("３６介護内容区分"));
            row->KihonServiceCD = text(query, QStringLiteral("４０基本サービスCD"));
            // All ten columns are added, blank ones included, since skipping one would move the
            // later codes forward.
            for (const QString& column : kagenColumns)
                row->TyuKagenList.add(text(query, column));
            row->Yobi51 = text(query, QStringLiteral("５１予備"));
            row->Yobi52 = text(query, QStringLiteral("５２予備"));
            row->GendoTaisyoKbn = text(query, QStringLiteral("８２支給限度額対区分"));
            row->SanteiKikanJiki = text(query, QStringLiteral("８３算定期間時期"));
            row->KaisuNissu = integer(query, QStringLiteral("８４回数日数"));
            row->TokubetuTiikiKasan = text(query, QStringLiteral("８５特別地域加算"));
            row->SogeiTaisei = text(query, QStringLiteral("１０３送迎体制"));
            row->KyufuRitu = text(query, QStringLiteral("給付率"));
            list.push_back(std::move(row));
        }
        query.close();
    });
}

bool loadKagenList(db::Query& query, const LoadWindow& window, TOwnedList<TKagen>& list)
{
    return guarded(QStringLiteral("注加減算"), [&] {
        query.close();
        // A row can be open-ended in two ways in this table, by "99999999" or by null, and both
        // are let through. After conversion both give an end of 0, as dayKeyDate returns 0 for an
        // empty text too.
        query.setSql(QStringLiteral(
            "select \"０１サービス種類ＣＤ\", \"０２連番\", \"０４適用開始年月日\", \"０５適用終了年月日\","
            " \"０６コード名称\", \"０７注加減算単位数\", \"０８注加減算単位識別\" from BASIC.注加減算マスタ"
            " where \"０４適用開始年月日\" <= :EDate"
            " and (\"０５適用終了年月日\" >= :SDate or \"０５適用終了年月日\" = '99999999' or \"０５適用終了年月日\" is null)"
            " order by \"０１サービス種類ＣＤ\", \"０２連番\", \"０４適用開始年月日\""));
        query.parameter(QStringLiteral("SDate")).setText(dayKeyText(window.from));
        query.parameter(QStringLiteral("EDate")).setText(dayKeyText(window.to));
        query.open();
        for (; !query.eof(); query.next()) {
            auto row = std::make_unique<TKagen>();
            row->SyuruiCD = text(query, QStringLiteral("０１サービス種類ＣＤ"));
            row->Renban = text(query, QStringLiteral("０２連番"));
            row->TekiyoKaisi = dayKeyDate(text(query, QStringLiteral("０４適用開始年月日")));
            row->TekiyoSyuryo = dayKeyDate(text(query, QStringLiteral("０５適用終了年月日")));
            row->CodeName = text(query, QStringLiteral("０６コード名称"));
            row->Tanisu = integer(query, QStringLiteral("０７注加減算単位数"));
            row->TaniSikibetu = text(query, QStringLiteral("０８注加減算単位識別"));
            list.push_back(std::move(row));
        }
        query.close();
    });
}

bool loadYosikiList(db::Query& query, TOwnedList<TYosikiM>& list)
{
    // Uses the form of guarded that takes a caption, so that kCaption does not appear with an
    // error of this table.
    return guarded(QStringLiteral("Mレセプト様式"), QString(), [&] {
        query.close();
        // Valid months are plain integers here, not dates. Within a form the newest start month
        // comes first, so a search from the front meets the latest version before the older ones.
        query.setSql(QStringLiteral("select 様式ＣＤ, 適用開始月, 適用終了月, 様式区分, 様式番号, 様式親番, 様式枝番,"
                                    " 給付区分, 様式名 from BASIC.Mレセプト様式"
                                    " order by 様式区分, 様式ＣＤ, 適用開始月 desc"));
        query.open();
        for (; !query.eof(); query.next()) {
            auto row = std::make_unique<TYosikiM>();
            row->YosikiCD = integer(query, QStringLiteral("様式ＣＤ"));
            row->StartYM = integer(query, QStringLiteral("適用開始月"));
            row->EndYM = integer(query, QStringLiteral("適用終了月"));
            row->YosikiKbn = text(query, QStringLiteral("様式区分"));
            row->YosikiNo = text(query, QStringLiteral("様式番号"));
            row->YosikiOyaban = text(query, QStringLiteral("様式親番"));
            row->YosikiEdaban = text(query, QStringLiteral("様式枝番"));
            row->KyufuKbn = text(query, QStringLiteral("給付区分"));
            row->YosikiName = text(query, QStringLiteral("様式名"));
            list.push_back(std::move(row));
        }
        query.close();
    });
}

bool loadYosikiSigenList(db::Query& query, TOwnedList<TYosikiSigenM>& list)
{
    return guarded(QStringLiteral("Mレセプト社会資源"), QString(), [&] {
        query.close();
        // Sorted by resource, with the newest start and then the newest end first. The form code
        // comes last and only settles the order of rows that agree in all of that.
        query.setSql(QStringLiteral("select 様式ＣＤ, 社会資源ＣＤ, 適用開始月, 適用終了月, サービス種類コード, SYSTEM_CD,"
                                    " SYSTEM_SEQNO from BASIC.Mレセプト社会資源"
                                    " order by 社会資源ＣＤ, 適用開始月 desc, 適用終了月 desc, 様式ＣＤ"));
        query.open();
        for (; !query.eof(); query.next()) {
            auto row = std::make_unique<TYosikiSigenM>();
            row->YosikiCD = integer(query, QStringLiteral("様式ＣＤ"));
            row->SigenCD = integer(query, QStringLiteral("社会資源ＣＤ"));
            row->StartYM = integer(query, QStringLiteral("適用開始月"));
            row->EndYM = integer(query, QStringLiteral("適用終了月"));
            row->ServiceSyuruiCode = text(query, QStringLiteral("サービス種類コード"));
            row->SystemCD = integer(query, QStringLiteral("SYSTEM_CD"));
            row->SystemSeqNo = integer(query, QStringLiteral("SYSTEM_SEQNO"));
            list.push_back(std::move(row));
        }
        query.close();
    });
}

void loadKbnList(rtl::StringList& list)
{
    // Cleared first, so that a repeated load gives the same six entries and not twelve.
    list.clear();
    for (const char* kind : {"1", "3", "4", "5", "7", "8"})
        list.add(QString::fromLatin1(kind));
}

} // namespace carecalc

// ---- Exports ----------------------------------------------------------------------------

bool fGetSigenTukiSanteiList(db::Query& query, TMasterInfo& master, rtl::TDateTime date)
{
    // Without a store of months, the unit prices are read from the database on each call.
    return fGetSigenTukiSanteiList(query, master, date, nullptr);
}

bool fGetSigenTukiSanteiList(db::Query& query, TMasterInfo& master, rtl::TDateTime date,
                             carecalc::SigenTankaMonths* months)
{
    // A null pointer here means either that no store was passed or that the month is not in it;
    // both lead to the query below. A date of 2024-02-10 is looked up as 202402.
    const std::vector<TSigenTanka>* known = months != nullptr ? months->Find(rtl::toMonthKey(date)) : nullptr;
    // Declared outside the block because known may point at it until the rows have been copied
    // into the master.
    std::vector<TSigenTanka> read;
    if (known == nullptr) {
        // Prices are read for the whole month and not for the day, as the store keeps them by
        // month. For 2024-02-10 the limits are 1 and 29 February, so a price that starts on the
        // 20th is included.
        const rtl::TDateTime first = rtl::firstDayOfMonth(date);
        const rtl::TDateTime last = rtl::lastDayOfMonth(date);
        const bool loaded = carecalc::guarded(QStringLiteral("社会資源別単価マスタ"), [&] {
            query.close();
            query.setSql(QStringLiteral("select 社会資源ＣＤ, 体制設備区分ＣＤ, 体制設備ＣＤ, 単価分子, 単価分母"
                                        " from BASIC.社会資源別単価マスタ"
                                        " where 適用開始日 <= :LastDay and (適用終了日 is null or 適用終了日 >= :FirstDay)"
                                        " order by 社会資源ＣＤ"));
            query.parameter(QStringLiteral("FirstDay")).setDateTime(first);
            query.parameter(QStringLiteral("LastDay")).setDateTime(last);
            query.open();
            for (; !query.eof(); query.next()) {
                TSigenTanka row;
                row.SigenCD = carecalc::integer(query, QStringLiteral("社会資源ＣＤ"));
                row.TaiseiKbnCD = carecalc::integer(query, QStringLiteral("体制設備区分ＣＤ"));
                row.TaiseiCD = carecalc::integer(query, QStringLiteral("体制設備ＣＤ"));
                row.Bunsi = carecalc::integer(query, QStringLiteral("単価分子"));
                row.Bunbo = carecalc::integer(query, QStringLiteral("単価分母"));
                read.push_back(row);
            }
            query.close();
        });
        // Returning here leaves the master's prices and month views as they were, since nothing in
        // it has been changed yet. The month is not stored either, so the next call tries again.
        if (!loaded)
            return false;
        // With a store, the rows are moved into it and known refers to the stored copy; read must
        // not be used after that. Without one, known refers to the local rows.
        known = months != nullptr ? &months->Keep(rtl::toMonthKey(date), std::move(read)) : &read;
    }
    // The rows are copied, not moved, because a stored month has to serve later calls too.
    master.SigenTankaList.clear();
    for (const TSigenTanka& row : *known)
        master.SigenTankaList.push_back(std::make_unique<TSigenTanka>(row));

    // This has to come before the trimming below, which edits the views it builds. Calling it
    // again later would bring the removed rows back.
    master.SetTaisyoMonth(date);
    // The area class of an agency is the one in force on the date itself.
    for (const auto& kikan : master.KikanList) {
        auto& view = kikan->TukiTaiseiList;
        // Class 10 is cut to the day, while other classes keep all rows of the month. For 10
        // February, a row that ended on the 9th and one that starts on the 11th both go, and one
        // that starts on the 10th stays. Only the view shrinks; the agency's full list keeps its
        // rows.
        view.erase(std::remove_if(view.begin(), view.end(),
                                  [date](const TTaiseiData* row) {
                                      return row->TaiseiKbnCD == 10
                                             && (row->TekiyoStart > date || (row->TekiyoEnd != 0 && row->TekiyoEnd < date));
                                  }),
                   view.end());
    }
    // One value is worked out for the month and given to all resources that IsTankiSigenCD
    // accepts. The view lends rows of the master's own list, so the change is also seen there and
    // lasts until it is set again.
    const int serviceKbn = fChkSinTeikyo(rtl::toMonthKey(date)) ? 1 : 2;
    for (TSigen* sigen : master.TukiSigenList) {
        if (TMasterInfo::IsTankiSigenCD(sigen->SigenCD))
            sigen->ServiceKbnCD = serviceKbn;
    }
    auto& categories = master.TukiKyotakuList;
    // Runs after the service class was set above, because that value decides which categories are
    // in use. A category stays when at least one resource of the month carries its code; if the
    // month has no resources, all categories go.
    categories.erase(std::remove_if(categories.begin(), categories.end(),
                                    [&master](const TKyotaku* category) {
                                        return std::none_of(master.TukiSigenList.begin(), master.TukiSigenList.end(),
                                                            [category](const TSigen* sigen) {
                                                                return sigen->ServiceKbnCD == category->CD;
                                                            });
                                    }),
                     categories.end());
    return true;
}

bool fGetKazokuList(db::Query& query, db::Query& secondQuery, const TRiyosyaInfo& recipient,
                    TOwnedList<TKazoku>& list)
{
    // The members go to the caller's list as they are read; a failure of the care times
    // leaves them there without their times.
    std::vector<TKazoku*> members;
    // The rows are added to whatever the list already holds, as it is not cleared here. The
    // separate members vector makes sure that the second query only touches members read in this
    // call.
    const bool loaded = carecalc::guarded(QStringLiteral("家族状況"), [&] {
        query.close();
        query.setSql(QStringLiteral(
            "SELECT A.\"家族ＣＤ\", RTrim(A.\"氏名姓\") || ' ' || RTrim(A.\"氏名名\") As \"家族名\", A.\"続柄\""
            " from BASIC.家族状況 A, BASIC.要介護者マスタ B"
            " where A.ＩＤ番号 = B.ＩＤ番号 and B.ＩＤ番号 = :YokaigoID order by A.\"家族ＣＤ\""));
        query.parameter(QStringLiteral("YokaigoID")).setText(recipient.RiyosyaID);
        query.open();
        ui::MessagePump pump;  // keeps the screens alive between rows
        for (; !query.eof(); query.next()) {
            pump.pump();
            // A row without a code could not be matched with care times and would be read as a
            // number, so it is left out.
            if (query.field(QStringLiteral("家族ＣＤ")).isNull())
                continue;
            auto member = std::make_unique<TKazoku>();
            member->KazokuCD = carecalc::integer(query, QStringLiteral("家族ＣＤ"));
            member->Zokugara = carecalc::text(query, QStringLiteral("続柄"));
            const QString name = carecalc::text(query, QStringLiteral("家族名"));
            // The relationship is put in front in brackets, as in "(妻)" followed by the name. A
            // blank relationship adds no empty brackets, while the Zokugara member keeps the text
            // as read.
            member->KazokuName = member->Zokugara.trimmed().isEmpty()
                                     ? name
                                     : QStringLiteral("(") + member->Zokugara + QStringLiteral(")") + name;
            // The plain pointer is noted before ownership passes to the list. It stays valid
            // because the list holds the record by pointer and does not move the record itself.
            members.push_back(member.get());
            list.push_back(std::move(member));
        }
        query.close();
    });
    if (!loaded)
        return false;
    // The care times of every member in one statement, handed to their member.
    const bool times = carecalc::guarded(QStringLiteral("介護可能時間"), [&] {
        // The care times name their member in the ＳＥＱＮＯ column, which is matched with the family
        // code. If a code occurred twice, the later member would replace the earlier one in the
        // hash and receive all the times.
        QHash<int, TKazoku*> byCode;
        for (TKazoku* member : members)
            byCode.insert(member->KazokuCD, member);
        secondQuery.close();
        secondQuery.setSql(QStringLiteral("select ＳＥＱＮＯ, 曜日ＣＤ, 開始時間, 終了時間 from BASIC.介護可能時間"
                                          " where ＩＤ番号 = :YokaigoID order by ＳＥＱＮＯ, 曜日ＣＤ, 開始時間"));
        secondQuery.parameter(QStringLiteral("YokaigoID")).setText(recipient.RiyosyaID);
        secondQuery.open();
        for (; !secondQuery.eof(); secondQuery.next()) {
            // value() gives a null pointer for a code that is not in the hash, so times without a
            // loaded member are passed over.
            TKazoku* member = byCode.value(carecalc::integer(secondQuery, QStringLiteral("ＳＥＱＮＯ")));
            if (member == nullptr)
                continue;
            auto time = std::make_unique<TTeikyoTime>();
            time->YoubiCD = carecalc::integer(secondQuery, QStringLiteral("曜日ＣＤ"));
            splitHhmm(carecalc::integer(secondQuery, QStringLiteral("開始時間")), time->StartHour,
                                time->StartMin);
            splitHhmm(carecalc::integer(secondQuery, QStringLiteral("終了時間")), time->EndHour,
                                time->EndMin);
            member->KaigoKanoList.push_back(std::move(time));
        }
        secondQuery.close();
    });
    return times;
}

bool fGetHokensyaKServiceList(db::Query& query, int /*unused*/, TOwnedList<TKaigoService>& list,
                              rtl::TDateTime from, rtl::TDateTime to)
{
    // Cleared before the query runs, so the list is empty or partly filled after a failure and
    // never holds rows of an earlier call.
    list.clear();
    return carecalc::guarded(QStringLiteral("M市町村介護サービス"), [&] {
        query.close();
        // The dates are yyyymmdd texts, compared as text with both ends included. A row whose end
        // is null does not match, because a comparison with null is not true.
        query.setSql(QStringLiteral("select 市町村ＣＤ, サービス種類ＣＤ, サービス項目ＣＤ, 適用開始年月日, 適用終了年月日,"
                                    " 単位数 from BASIC.M市町村介護サービス"
                                    " where 適用開始年月日 <= :EDate and :SDate <= 適用終了年月日"
                                    " order by 市町村ＣＤ, サービス種類ＣＤ, サービス項目ＣＤ, 適用開始年月日"));
        query.parameter(QStringLiteral("SDate")).setText(carecalc::dayKeyText(from));
        query.parameter(QStringLiteral("EDate")).setText(carecalc::dayKeyText(to));
        query.open();
        for (; !query.eof(); query.next()) {
            // The table supplies six values, and the municipality code replaces the resource code
            // as the key. The other members, SigenCD among them, keep their initial values, so
            // code that reads these rows must not rely on them.
            auto row = std::make_unique<TKaigoService>();
            row->SichosonCD = carecalc::integer(query, QStringLiteral("市町村ＣＤ"));
            row->ServiceSyuruiCD = carecalc::text(query, QStringLiteral("サービス種類ＣＤ"));
            row->ServiceKomokuCD = carecalc::text(query, QStringLiteral("サービス項目ＣＤ"));
            row->TekiyoStart = carecalc::dayKeyDate(carecalc::text(query, QStringLiteral("適用開始年月日")));
            row->TekiyoEnd = carecalc::dayKeyDate(carecalc::text(query, QStringLiteral("適用終了年月日")));
            row->Tanisu = carecalc::integer(query, QStringLiteral("単位数"));
            list.push_back(std::move(row));
        }
        query.close();
    });
}

namespace carecalc {

const std::vector<TSigenTanka>* SigenTankaMonths::Find(int yyyymm) const
{
    // A month that was stored without rows gives a pointer to an empty vector and not null. It
    // therefore counts as known and is not read from the database again.
    const auto found = m_months.find(yyyymm);
    return found == m_months.end() ? nullptr : &found->second;
}

const std::vector<TSigenTanka>& SigenTankaMonths::Keep(int yyyymm, std::vector<TSigenTanka> rows)
{
    // A month that is already present is overwritten. The returned reference leads to the stored
    // rows, so the caller can go on reading after its own vector was moved in.
    return m_months.insert_or_assign(yyyymm, std::move(rows)).first->second;
}

} // namespace carecalc
