#pragma once

// A visit-nursing station whose visits the calculation prices, for the tests that build
// claims from a month of visits. The office's organisation (resource 4910, kind code "99")
// is served by the visit-nursing project; the resource's fee table stands in the master
// tables as the installation keeps it: the partial items that compose a visit's codes
// from its kind and calculation items, and the priced services in yen. The calculation
// master is read from those tables the way the host reads it, and the claims price the
// month through a calculation unit on it.
//
// Visits are stored as the monthly schedule keeps them: planned lines with their actual
// side (done or cancelled), unplanned actual lines, each with its calculation items.

#include "modules/nursing/claims/tests/ClaimsFixture.h"

#include "calc/MasterCache.h"
#include "framework/business/MasterInfo.h"
#include "plans/schedules/CarecalcHknTime.h"
#include "platform/db/Query.h"

#include <memory>
#include <vector>

namespace claimstest {

// The station's visit kinds, and the calculation items a visit may carry.
inline constexpr int kOrdinaryVisit = 1;
inline constexpr int kSameBuildingVisit = 3;
inline constexpr int kSecondVisitItem = 30;
inline constexpr int kEmergencyItem = 60;

// One priced service of the fee table: the item code under kind "99", its name and its
// price in yen.
struct StationFee {
    const char* item;
    const char* name;
    int yen;
};

inline const StationFee kStationFees[] = {
    {"1010", "訪問看護基本療養費Ⅰ", 5550},
    {"1020", "訪問看護基本療養費Ⅱ", 2780},
    {"1030", "難病等複数回訪問加算２回", 4500},
    {"1060", "緊急訪問看護加算", 2650},
};

// One visit of the month. A planned line is done ("2") or cancelled ("3"); an unplanned
// actual line has no status. A second visit of a day bills its additions only.
struct StationVisit {
    rtl::TDateTime date;
    int kind;
    int start, end;  // hhmm
    std::vector<int> items;
    const char* status;
    bool additionsOnly = false;
    const char* benefit = "8";
};

class PricedStationHost : public ClaimsHost {
protected:
    explicit PricedStationHost(db::EngineKind engine) : ClaimsHost(engine) {}

    void TearDown() override
    {
        unit.reset();
        unitQuery.reset();
        ClaimsHost::TearDown();
    }

    // The office with its station, the resource's fee table and the master read from it.
    void openStation(int office, int station)
    {
        fOffice = office;
        fStation = station;
        host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名) values (%1, '本店')").arg(office));
        host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, サービス種類ＣＤ, サービス種類コード, 保険給付区分) "
                                "values (4910, '訪問看護', 99, '99', '8')"));
        host.run(QStringLiteral("insert into BASIC.介護保険名称マスタ (項番, ＣＤ, 適用開始日, 内容) "
                                "values (30, 99, to_date('2000/04/01','yyyy/mm/dd'), '訪問看護')"));
        for (const auto& [kind, name] : {std::pair{kOrdinaryVisit, "訪問看護"}, std::pair{kSameBuildingVisit, "訪問看護Ⅱ"}})
            host.run(QStringLiteral("insert into BASIC.社会資源種類マスタ (社会資源ＣＤ, 社会資源種類ＣＤ, 適用開始日, 名称, 算定単位, "
                                    "介護内容種別, システム区分) values (4910, %1, to_date('2000/04/01','yyyy/mm/dd'), '%2', '1', "
                                    "'1', '1')")
                         .arg(kind)
                         .arg(QString::fromUtf8(name)));
        addStation(office, station);

        // The basic fee by the visit's kind (the last of them stands); the additions by
        // the visit's calculation items, each after the basic fee it adds to.
        const struct {
            int keta, choice;
            const char* item;
            int kind, requiredItem;
        } partialItems[] = {
            {5, 1, "1010", kOrdinaryVisit, 0},
            {5, 2, "1020", kSameBuildingVisit, 0},
            {9, 1, "1030", 0, kSecondVisitItem},
            {9, 2, "1060", 0, kEmergencyItem},
        };
        for (const auto& p : partialItems)
            host.run(QStringLiteral("insert into BASIC.サービス項目部分Ｍ (社会資源ＣＤ, 桁番号, 選択肢ＣＤ, 適用開始日, 部分項目ＣＤ, "
                                    "社会資源種類ＣＤ, 算定項目ⅠＣＤ) values (4910, %1, %2, to_date('2000/04/01','yyyy/mm/dd'), "
                                    "'%3', %4, %5)")
                         .arg(p.keta)
                         .arg(p.choice)
                         .arg(QString::fromLatin1(p.item))
                         .arg(p.kind == 0 ? QStringLiteral("null") : QString::number(p.kind))
                         .arg(p.requiredItem == 0 ? QStringLiteral("null") : QString::number(p.requiredItem)));
        for (const StationFee& fee : kStationFees)
            host.run(QStringLiteral("insert into BASIC.介護マスタVIEW (社会資源ＣＤ, \"０１サービス種類CD\", \"０２サービス項目CD\", "
                                    "\"０３履歴番号\", \"０４適用開始年月日\", \"０５適用終了年月日\", \"０６サービス略称\", \"０７単位数\", "
                                    "\"０８単位数識別\", \"０９算定単位\") values (4910, '99', '%1', 1, '20000401', '99999999', '%2', "
                                    "%3, '01', '01')")
                         .arg(QString::fromLatin1(fee.item), QString::fromUtf8(fee.name))
                         .arg(fee.yen));

        db::Query query(host.database());
        db::Query second(host.database());
        ASSERT_TRUE(fGetMasterInfo(query, second, master)) << "the calculation master loads";
        unitQuery = std::make_unique<db::Query>(host.database());
        unit = std::make_unique<TCarecalcUnit>(*unitQuery, master, 4910);
    }

    // The visit of the recipient at the station.
    void storeVisit(const QString& recipient, const StationVisit& visit)
    {
        int y = 0, m = 0, d = 0;
        rtl::decodeDate(visit.date, y, m, d);
        const QString date = QStringLiteral("to_date('%1/%2/%3','yyyy/mm/dd')")
                                 .arg(y)
                                 .arg(m, 2, 10, QLatin1Char('0'))
                                 .arg(d, 2, 10, QLatin1Char('0'));
        const bool planned = *visit.status != '\0';
        if (planned) {
            host.run(QStringLiteral("insert into KANGO.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, "
                                    "終了時間, サービス機関ＣＤ, 事業所ＣＤ, 保険給付区分, 保険対象区分, 実施日付, 実施開始時間, 実施終了時間, "
                                    "実施状況, 実施社会資源種類ＣＤ, 実施保険対象区分, 取込状態) values ('%1', %2, 4910, %3, %4, 1, %5, "
                                    "%6, %7, '%8', '1', %2, %4, %5, '%9', %3, '1', %10)")
                         .arg(recipient, date)
                         .arg(visit.kind)
                         .arg(visit.start)
                         .arg(visit.end)
                         .arg(fStation)
                         .arg(fOffice)
                         .arg(QString::fromLatin1(visit.benefit), QString::fromLatin1(visit.status))
                         .arg(visit.additionsOnly ? QStringLiteral("2") : QStringLiteral("null")));
            for (const int item : visit.items)
                for (const char* side : {"1", "2"})
                    host.run(QStringLiteral("insert into KANGO.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, "
                                            "開始時間枝番, データ区分, 算定項目ＣＤ) values ('%1', %2, 4910, %3, %4, 1, '%5', %6)")
                                 .arg(recipient, date)
                                 .arg(visit.kind)
                                 .arg(visit.start)
                                 .arg(QString::fromLatin1(side))
                                 .arg(item));
            return;
        }
        host.run(QStringLiteral("insert into KANGO.計画外実績 (ＩＤ番号, サービス機関ＣＤ, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, "
                                "実施開始時間, 実施終了時間, 実施開始時間枝番, 保険給付区分) values ('%1', %2, %3, 4910, %4, %5, %6, 1, "
                                "'%7')")
                     .arg(recipient)
                     .arg(fStation)
                     .arg(date)
                     .arg(visit.kind)
                     .arg(visit.start)
                     .arg(visit.end)
                     .arg(QString::fromLatin1(visit.benefit)));
        for (const int item : visit.items)
            host.run(QStringLiteral("insert into KANGO.計画外実績算定項目 (ＩＤ番号, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, "
                                    "実施開始時間枝番, 実施開始時間, 実施算定項目ＣＤ) values ('%1', %2, 4910, %3, 1, %4, %5)")
                         .arg(recipient, date)
                         .arg(visit.kind)
                         .arg(visit.start)
                         .arg(item));
    }

    TMasterInfo master;
    std::unique_ptr<db::Query> unitQuery;
    std::unique_ptr<TCarecalcUnit> unit;

private:
    int fOffice = 0;
    int fStation = 0;
};

} // namespace claimstest
