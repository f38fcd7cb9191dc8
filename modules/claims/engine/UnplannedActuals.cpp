#include "modules/claims/engine/UnplannedActuals.h"

#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/GuardedRead.h"
#include "platform/db/Query.h"

#include <QCoreApplication>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace {

const QString kVisitTable = QStringLiteral("計画外実績");
const QString kItemTable = QStringLiteral("計画外実績算定項目");

// A stored time (hhmm) as two-digit hour and minute texts; nothing for a null column.
void splitTime(const db::Field& field, QString& hour, QString& minute)
{
    if (field.isNull()) {
        hour.clear();
        minute.clear();
        return;
    }
    const qint64 value = field.asInteger();
    hour = QString::number(value / 100).rightJustified(2, u'0');
    minute = QString::number(value % 100).rightJustified(2, u'0');
}

int integerOr(const db::Field& field, int fallback)
{
    return field.isNull() ? fallback : static_cast<int>(field.asInteger());
}

// What ties an item row to its visit: date, resource, kind, start time and branch number.
using VisitKey = std::tuple<rtl::TDateTime, int, int, int, int>;

VisitKey keyOf(const TTimeData& line)
{
    const int start = (line.StartHour + line.StartMin).toInt();
    return {line.Date, line.SigenCD, line.SyuruiCD, start, line.StartTimeEdaNo};
}

void bindPeriod(db::Query& query, const QString& riyosyaKey, rtl::TDateTime from, rtl::TDateTime to)
{
    query.parameter(QStringLiteral("ID")).setText(riyosyaKey);
    query.parameter(QStringLiteral("FromDate")).setDateTime(std::floor(from));
    query.parameter(QStringLiteral("ToDate")).setDateTime(std::floor(to));
}

} // namespace

bool fLoadKeikakuGaiJisseki(db::Query& query, db::Query& query2, const QString& riyosyaKey, rtl::TDateTime from,
                            rtl::TDateTime to, TOwnedList<TTimeData>& lines)
{
    std::vector<TTimeData*> read;
    const bool visitsRead = claims::guardedRead(claims::claimCalcCaption(), kVisitTable, query, [&] {
        query.close();
        query.setSql(QStringLiteral(
            "select 社会資源ＣＤ, 社会資源種類ＣＤ, 実施日付, 実施開始時間, 実施終了時間, 実施しきい値, サービス機関ＣＤ,"
            " 取込状態, 取込連番, 計算順番, 実施開始時間枝番 from HOMECARE.計画外実績"
            " where ＩＤ番号 = :ID and 実施日付 between :FromDate and :ToDate"
            " order by 実施日付, 実施開始時間, 実施開始時間枝番 desc"));
        bindPeriod(query, riyosyaKey, from, to);
        query.open();
        for (; !query.eof(); query.next()) {
            auto line = std::make_unique<TTimeData>();
            line->SigenCD = integerOr(query.field(QStringLiteral("社会資源ＣＤ")), 0);
            line->SyuruiCD = integerOr(query.field(QStringLiteral("社会資源種類ＣＤ")), 0);
            line->JisiSyuruiCD = line->SyuruiCD;
            line->Date = query.field(QStringLiteral("実施日付")).asDateTime();
            line->JisiDate = line->Date;
            splitTime(query.field(QStringLiteral("実施開始時間")), line->StartHour, line->StartMin);
            splitTime(query.field(QStringLiteral("実施終了時間")), line->EndHour, line->EndMin);
            line->Siikiti = integerOr(query.field(QStringLiteral("実施しきい値")), 0);
            line->KikanCD = integerOr(query.field(QStringLiteral("サービス機関ＣＤ")), -1);
            line->TorikomiJyotai = integerOr(query.field(QStringLiteral("取込状態")), 0);
            line->TorikomiRenban = integerOr(query.field(QStringLiteral("取込連番")), 0);
            line->KeisanJyunban = integerOr(query.field(QStringLiteral("計算順番")), 0);
            line->StartTimeEdaNo = integerOr(query.field(QStringLiteral("実施開始時間枝番")), 0);
            line->KyufuKbn.clear();
            read.push_back(line.get());
            lines.push_back(std::move(line));
            QCoreApplication::processEvents();
        }
        query.close();
    });
    if (!visitsRead)
        return false;
    if (read.empty())
        return true;

    // The items of the whole period at once, matched to their visits here.
    std::multimap<VisitKey, TTimeData*> visits;
    for (TTimeData* line : read)
        visits.emplace(keyOf(*line), line);
    return claims::guardedRead(claims::claimCalcCaption(), kItemTable, query2, [&] {
        query2.close();
        query2.setSql(QStringLiteral(
            "select 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 実施開始時間, 実施開始時間枝番, 実施算定項目ＣＤ, 金額"
            " from HOMECARE.計画外実績算定項目 where ＩＤ番号 = :ID and 実施日付 between :FromDate and :ToDate"
            " order by 実施日付, 実施開始時間, 実施開始時間枝番, 実施算定項目ＣＤ"));
        bindPeriod(query2, riyosyaKey, from, to);
        query2.open();
        for (; !query2.eof(); query2.next()) {
            const VisitKey key{query2.field(QStringLiteral("実施日付")).asDateTime(),
                               integerOr(query2.field(QStringLiteral("社会資源ＣＤ")), 0),
                               integerOr(query2.field(QStringLiteral("社会資源種類ＣＤ")), 0),
                               integerOr(query2.field(QStringLiteral("実施開始時間")), 0),
                               integerOr(query2.field(QStringLiteral("実施開始時間枝番")), 0)};
            const QString code = QString::number(query2.field(QStringLiteral("実施算定項目ＣＤ")).asInteger());
            const db::Field amount = query2.field(QStringLiteral("金額"));
            const auto [first, last] = visits.equal_range(key);
            for (auto it = first; it != last; ++it) {
                it->second->SanteiKomokuList.add(code);
                it->second->JisiKomokuList.add(code);
                // The default rounding mode rounds halves to even.
                if (!amount.isNull())
                    it->second->Kingaku = static_cast<qint64>(std::nearbyint(amount.asFloat()));
            }
        }
        query2.close();
    });
}
