#pragma once

// The day of care records the care-record list and workbook benchmarks print: operation
// group 1 with project 1 (type 3, without rooms) and its report entry, record items
// alternating text and decimal (℃), residents with the same records of every item on
// 2024-04-01, the display environment of the report with every item, and the screen's
// usage-history view of the residents.

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/db/Database.h"
#include "platform/rtl/DateTime.h"

#include <QDate>

#include <memory>

namespace carebench {

struct DayShape {
    int residents = 0;
    int items = 0;
    int recordsEach = 0;
    int report = 0;
    // Minutes between an item's records from 8:00, as an hhmm step.
    int timeStep = 400;
    // The aggregation mode of the item's print entry.
    int (*mode)(int item) = nullptr;
};

inline QString residentID(int number)
{
    return QString::number(number).leftJustified(15, QLatin1Char('*'));
}

inline rtl::TDateTime recordDay()
{
    return rtl::fromQDate(QDate(2024, 4, 1));
}

inline std::unique_ptr<testhost::TestHost> preparedHost(db::EngineKind engine, const DayShape& shape)
{
    auto host = std::make_unique<testhost::TestHost>(engine);
    if (!host->available())
        return nullptr;
    host->loadSchema(QStringLiteral("BASIC"));
    host->loadSchema(QStringLiteral("GROUPWARE"));
    host->database().startTransaction();
    host->run(QStringLiteral("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 順番) values (1, '本館', 1)"));
    host->run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用種別ID, 順番) "
                             "values (1, 1, '特養', 3, 1)"));
    host->run(QStringLiteral("insert into GROUPWARE.UT運用種別 (運用種別ID, 運用種別名, 居室情報有無, 順番) values (3, '特養', '1', 1)"));
    host->run(QStringLiteral("insert into GROUPWARE.UTレポート (運用種別ID, レポートID, レポート名) values (3, %1, 'ケア記録')")
                  .arg(shape.report));
    host->run(QStringLiteral("insert into GROUPWARE.UG運用レポート (運用グループID, 運用事業ID, 運用レポートID, 運用レポート名, "
                             "レポートID, 順番) values (1, 1, %1, 'ケア記録一覧', %1, 1)")
                  .arg(shape.report));
    host->run(QStringLiteral("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('単位', '1', '℃')"));
    for (int item = 1; item <= shape.items; ++item) {
        const bool number = item % 2 == 0;
        host->run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, 汎用項目名, コンポーネントID, 単位ID, 小数点桁数) "
                                 "values (%1, '項目%1', %2, %3, 1)")
                      .arg(item)
                      .arg(number ? 4 : 1)
                      .arg(number ? QStringLiteral("'1'") : QStringLiteral("null")));
        host->run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位) "
                                 "values (1, 1, %1, %1, '項目%1', %1)")
                      .arg(item));
    }
    int record = 0;
    for (int resident = 1; resident <= shape.residents; ++resident) {
        host->run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                 "values ('%1', '利用者', '%2', 'ﾘﾖｳｼｬ', '%2')")
                      .arg(residentID(resident))
                      .arg(resident));
        for (int item = 1; item <= shape.items; ++item)
            for (int each = 0; each < shape.recordsEach; ++each)
                host->run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, "
                                         "ケア記録項目ID, 記録時間, 記録値TEXT, 記録値NUM) values (1, 1, 7, "
                                         "TO_DATE('2024/04/01', 'YYYY/MM/DD'), %1, '%2', %3, %4, %5, %6)")
                              .arg(++record)
                              .arg(residentID(resident))
                              .arg(item)
                              .arg(800 + each * shape.timeStep)
                              .arg(item % 2 == 0 ? QStringLiteral("null") : QStringLiteral("'全量'"))
                              .arg(item % 2 == 0 ? QString::number(36 + each * 0.5) : QStringLiteral("null")));
    }
    TZXReportDispEnv env;
    env.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    env.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
    env.ZXOpenKey()->ZXUnyoReportID()->SetNumber(shape.report);
    for (int item = 1; item <= shape.items; ++item) {
        auto* print = static_cast<TZXCareKirokuPrintKomoku*>(env.CareKirokuPrintKomokuList()->ZXAdd());
        print->KomokuID()->SetNumber(item);
        print->SyukeiJyoken()->SetNumber(shape.mode(item));
    }
    if (!env.SaveToDB())
        return nullptr;
    host->database().commit();
    return host;
}

// The signed-in session the lists are printed in: the host's menu with the operation types
// and groups read once at the start, as the host program reads them at log-in, so that a
// list finds its unit there and reads only what is its own.
class Session {
public:
    explicit Session(testhost::TestHost& AHost) : FSignedIn(AHost, 7, 7)
    {
        TTessivaneAppEx& menu = *AHost.context().clMenu;
        menu.UnyoTypeCtrl()->LoadAllDetail()->SetValue(true);
        menu.UnyoGroupCtrl()->LoadAllDetail()->SetValue(true);
        FLoaded = menu.UnyoTypeCtrl()->LoadFromDB() && menu.UnyoGroupCtrl()->LoadFromDB() &&
                  menu.UnyoGroupCtrl()->FindUnyoProject(1, 1) != nullptr;
    }
    bool loaded() const { return FLoaded; }

private:
    testhost::SignedIn FSignedIn;
    bool FLoaded = false;
};

inline std::unique_ptr<TZBRiyoRirekiView> residents(const DayShape& shape)
{
    auto view = std::make_unique<TZBRiyoRirekiView>();
    view->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    view->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
    view->ZXOpenKey()->ZXUnyoReportID()->SetNumber(shape.report);
    view->CKijunDate()->SetDate(recordDay());
    for (int resident = 1; resident <= shape.residents; ++resident) {
        auto* line = static_cast<TZBRiyoRireki*>(view->RiyoRirekiList()->ZXAdd());
        TZXRiyosyaID& id = *line->ZXOpenKey()->ZXRiyosyaID();
        id.SetRiyosyaID(residentID(resident));
        id.SetRiyosyaName(QStringLiteral("利用者 %1").arg(resident));
        id.SetRiyosyaKanaName(QStringLiteral("ﾘﾖｳｼｬ %1").arg(resident, 3, 10, QLatin1Char('0')));
    }
    return view;
}

} // namespace carebench
