// The care-record standard view of one item on one day: 200 residents with three records
// each (600 records), on either engine. Two figures per engine, both with the statements of
// one iteration (counter "queries") and the grid's rows (counter "rows"):
//
// - CareStandardViewScreen200: what the person waits for. The care-record screen opened on
//   today's standard view of the signed-in user's range (the residents of the day, the
//   standard values, the items), the item picked in the item list (the day's records
//   loaded, built into rows in room order) and the form painted offscreen, grid and all.
// - CareStandardView200: the day's records of the item loaded through the care-record view
//   with their states, transfer targets and picture list, the display rows built from
//   residents taken as loaded and sorted in room order; no screen.
//
// The goal is under one second an iteration on either engine.

#include "benchmarks/EngineBenchmarks.h"

#include "modules/care/carerecords/CareKirokuKomokuView.h"
#include "modules/care/carerecords/DisplayRows.h"

#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserRange.h"

#include "platform/db/Database.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/ScriptedModalService.h"

#include <QDate>
#include <QImage>
#include <QTreeWidget>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr int kResidents = 200;
constexpr int kRecordsPerResident = 3;
constexpr int kItems = 10;
constexpr int kItem = 5;
constexpr int kRoomsPerGroup = kResidents / 4; // two residents a room, two room groups

QString residentID(int resident)
{
    return QStringLiteral("R%1").arg(resident, 14, 10, QLatin1Char('0'));
}

// Residents 1..100 live in rooms 101.. of room group 1, the others in rooms 201.. of group 2.
int roomGroupOf(int resident)
{
    return resident <= kResidents / 2 ? 1 : 2;
}

int roomOf(int resident)
{
    const int inGroup = (resident - 1) % (kResidents / 2);
    return roomGroupOf(resident) * 100 + 1 + inGroup / 2;
}

// The day the records are kept on: today, the day the screen opens on.
QString recordDay()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
}

// Ten items of project 10 of group 1, kept against the residents (subject 1: the item list
// offers no other), and, for each of the 200 residents, three records of
// every item today; the residents' master rows, their stay in project 10 from 2020 and
// their rooms.
std::unique_ptr<testhost::TestHost> preparedHost(db::EngineKind engine)
{
    auto host = std::make_unique<testhost::TestHost>(engine);
    if (!host->available())
        return nullptr;
    host->loadSchema(QStringLiteral("BASIC"));
    host->loadSchema(QStringLiteral("GROUPWARE"));
    db::Database& database = host->database();
    const QString day = recordDay();
    database.startTransaction();
    // The eras every installed database holds from its first run: without them the screen
    // finds the era list empty and reads it again at every opening, which no real
    // installation does.
    for (const auto& [name, start] : {std::pair{"明治", "1868/01/01"}, std::pair{"大正", "1912/07/30"},
                                      std::pair{"昭和", "1926/12/25"}, std::pair{"平成", "1989/01/08"},
                                      std::pair{"令和", "2019/05/01"}})
        host->run(QStringLiteral("insert into BASIC.元号マスタ (名称, 開始年月日) values ('%1', TO_DATE('%2', 'YYYY/MM/DD'))")
                      .arg(QString::fromUtf8(name), QString::fromUtf8(start)));
    host->run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 小数点桁数) "
                             "values (1, 3, 1, 0)"));
    for (int item = 1; item <= kItems; ++item)
        host->run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, "
                                 "順位, 主体ID) values (1, 10, %1, 1, '項目%1', %1, 1)")
                      .arg(item));
    int recordID = 0;
    for (int resident = 1; resident <= kResidents; ++resident) {
        const QString id = residentID(resident);
        host->run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                 "values ('%1', '利用者', '%2', 'ﾘﾖｳｼｬ', '%2')")
                      .arg(id)
                      .arg(kResidents - resident));
        host->run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日, 利用区分ID) "
                                 "values ('%1', 9001, TO_DATE('2020/04/01', 'YYYY/MM/DD'), null, 1)")
                      .arg(id));
        // The stay and the room: an event each.
        const int stay = resident * 2;
        const int room = stay + 1;
        for (const int event : {stay, room})
            host->run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, "
                                     "運用事業ID, 業務区分ID) values (1, TO_DATE('2020/04/01', 'YYYY/MM/DD'), %1, '%2', 10, 1)")
                          .arg(event)
                          .arg(id));
        host->run(QStringLiteral("insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 開終サービス機関ID, 開終開始年月日) "
                                 "values (1, TO_DATE('2020/04/01', 'YYYY/MM/DD'), %1, 9001, "
                                 "TO_DATE('2020/04/01', 'YYYY/MM/DD'))")
                      .arg(stay));
        host->run(QStringLiteral("insert into BASIC.RI異動居室 (運用ID, イベント日, イベントID, 居室ID, 開始日, 終了日) "
                                 "values (1, TO_DATE('2020/04/01', 'YYYY/MM/DD'), %1, %2, "
                                 "TO_DATE('2020/04/01', 'YYYY/MM/DD'), null)")
                      .arg(room)
                      .arg(roomOf(resident)));
        for (int item = 1; item <= kItems; ++item) {
            for (int record = 0; record < kRecordsPerResident; ++record) {
                ++recordID;
                host->run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, "
                                         "利用者ID, ケア記録項目ID, 記録時間, 記録数区分, 記録値NUM, 主体ID, 対象範囲区分) "
                                         "values (1, 10, 10, TO_DATE('%1', 'YYYY/MM/DD'), %2, '%3', %4, %5, 1, %6, 1, 1)")
                              .arg(day)
                              .arg(recordID)
                              .arg(id)
                              .arg(item)
                              .arg((7 + record * 5) * 100 + resident % 60)
                              .arg(record));
            }
        }
    }
    database.commit();
    return host;
}

// The host's menu as the signed-in user sees it: group 本部 with the care project 10, a
// project type that keeps rooms, the two room groups and their rooms, and the user's range
// on project 10 over both room groups.
void addCareProject(TTessivaneAppEx& menu)
{
    auto* group = static_cast<TZXUnyoGroup*>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
    group->UnyoGroupID()->SetNumber(1);
    group->UnyoGroupRyakuName()->SetText(QStringLiteral("本部"));
    auto* project = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
    project->UnyoProjectID()->SetNumber(10);
    project->UnyoGroupID()->SetNumber(1);
    project->UnyoProjectRyakuName()->SetText(QStringLiteral("特養"));
    project->UnyoTypeID()->SetNumber(30);
    auto* type = zx::zx_cast<TZXUnyoType>(menu.UnyoTypeCtrl()->UnyoTypeList()->ZXAdd());
    type->UnyoTypeID()->SetNumber(30);
    type->IsRoomManagement()->SetValue(true);
    for (const auto& [id, name] : {std::pair{1, "東"}, std::pair{2, "西"}}) {
        auto* roomGroup = static_cast<TZXUnyoRoomGroup*>(project->RoomGroupList()->ZXAdd());
        roomGroup->RoomGroupID()->SetNumber(id);
        roomGroup->RoomGroupName()->SetText(QString::fromUtf8(name));
        for (int index = 1; index <= kRoomsPerGroup; ++index) {
            auto* room = zx::zx_cast<TZXUnyoRoom>(project->RoomList()->ZXAdd());
            room->RoomID()->SetNumber(id * 100 + index);
            room->RoomName()->SetText(QStringLiteral("%1号").arg(id * 100 + index));
            room->RoomGroupID()->SetNumber(id);
        }
    }
    auto* range = static_cast<TZXTantoRange*>(menu.User()->TantoRangeList()->ZXAdd());
    range->UnyoGroupID()->SetNumber(1);
    range->UnyoProjectID()->SetNumber(10);
    range->RoomGroupIDS()->SetStrings({QStringLiteral("1"), QStringLiteral("2")});
}

// The grid's rows that show a resident's row.
int residentRows(TfrmCareKirokuKomokuView& form)
{
    int rows = 0;
    for (int row = 1; row < form.sdgCareKirokuRiyosyaList->Grid().RowCount(); ++row)
        if (form.sdgCareKirokuRiyosyaList->GetRowObject(row) != nullptr)
            ++rows;
    return rows;
}

// One opening of the screen as a person makes it: shown on today's standard view, the item
// picked in the list, the form painted. Gives the grid's resident rows.
int openStandardView(ui::ScriptedModalService& modal, QImage& painted)
{
    TZBCareKirokuView view;
    view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    view.ZXOpenKey()->ZXUserID()->SetNumber(10);
    TZXShowParam param;
    param.ShowMode = smNoLoad;
    TfrmCareKirokuKomokuView form;
    form.ZXTarget = &view;
    form.ZXShowParam = &param;
    int rows = -1;
    QString failure;
    modal.queueAction([&](ui::Form&) {
        form.resize(1180, 760);
        const QList<QTreeWidgetItem*> items = form.sdgCKKomokuList->findItems(
            QStringLiteral("項目%1").arg(kItem), Qt::MatchExactly, TfrmCareKirokuKomokuView::klName);
        if (!form.tbtnKaiso->isChecked())
            failure = QStringLiteral("the screen did not open on the standard view");
        else if (items.size() != 1)
            failure = QStringLiteral("the item list does not offer the item");
        else {
            form.sdgCKKomokuList->setCurrentItem(items.front());
            painted = form.grab().toImage();
            rows = residentRows(form);
        }
        form.setModalResult(ui::mrCancel);
    });
    form.showModal();
    if (!failure.isEmpty())
        throw std::runtime_error(failure.toStdString());
    return rows;
}

void standardViewScreen(benchmark::State& state, db::EngineKind engine)
{
    std::unique_ptr<testhost::TestHost> host = preparedHost(engine);
    if (!host) {
        state.SkipWithError("engine not available");
        return;
    }
    const testhost::SignedIn signedIn(*host, 10, 7);
    addCareProject(*host->context().clMenu);
    ui::ScriptedModalService modal;
    const ui::ScopedModalService modalScope(modal);
    db::Database& database = host->database();
    // The era names are read once in a program's run, at its first date shown: read here,
    // so that no measured opening on either engine pays that read.
    ZXR().DGetGengoCommaText(host->query());
    qint64 statements = 0;
    qint64 rows = 0;
    qint64 iterations = 0;
    for (auto _ : state) {
        const qint64 before = database.executedStatements();
        QImage painted;
        int shown = 0;
        try {
            shown = openStandardView(modal, painted);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
        if (shown != kResidents * kRecordsPerResident || painted.isNull()) {
            state.SkipWithError("the grid does not show one row per record");
            return;
        }
        statements += database.executedStatements() - before;
        rows += shown;
        ++iterations;
    }
    state.counters["queries"] = benchmark::Counter(static_cast<double>(statements) / static_cast<double>(iterations));
    state.counters["rows"] = benchmark::Counter(static_cast<double>(rows) / static_cast<double>(iterations));
}

void standardViewRows(benchmark::State& state, db::EngineKind engine)
{
    std::unique_ptr<testhost::TestHost> host = preparedHost(engine);
    if (!host) {
        state.SkipWithError("engine not available");
        return;
    }
    TZBRiyoRirekiView residents;
    for (int resident = 1; resident <= kResidents; ++resident) {
        auto* line = static_cast<TZBRiyoRireki*>(residents.RiyoRirekiList()->ZXAdd());
        line->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(residentID(resident));
        line->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaKanaName(QStringLiteral("リヨウシャ %1").arg(kResidents - resident));
        line->Juni_RoomGroupID()->SetNumber(1 + resident % 4);
        if (resident % 10 != 0)
            line->Juni_RoomID()->SetNumber(resident);
    }
    const QDate today = QDate::currentDate();
    db::Database& database = host->database();
    qint64 statements = 0;
    qint64 rows = 0;
    qint64 iterations = 0;
    for (auto _ : state) {
        const qint64 before = database.executedStatements();
        TZBCareKirokuView view;
        view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        view.CUnyoID()->SetNumber(1);
        view.CUnyoProjectID()->SetNumber(10);
        view.CKirokuDate()->SetDate(rtl::encodeDate(today.year(), today.month(), today.day()));
        view.CCKKomokuID()->SetNumber(kItem);
        view.CIsCopyToEditMember()->SetValue(true);
        TZBDispCKRiyosyaView display;
        if (!view.LoadFromDB() || view.CareKirokuList()->Count() != kResidents * kRecordsPerResident) {
            state.SkipWithError("the day's records could not be loaded");
            return;
        }
        display.BuildRows(*residents.RiyoRirekiList(), *view.CareKirokuList());
        display.SortRows(1);
        if (display.DispCKRiyosyaList()->Count() != kResidents * kRecordsPerResident) {
            state.SkipWithError("the rows are not one per record");
            return;
        }
        statements += database.executedStatements() - before;
        rows += display.DispCKRiyosyaList()->Count();
        ++iterations;
    }
    state.counters["queries"] = benchmark::Counter(static_cast<double>(statements) / static_cast<double>(iterations));
    state.counters["rows"] = benchmark::Counter(static_cast<double>(rows) / static_cast<double>(iterations));
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runRegistered(argc, argv, [] {
        benchsupport::registerOnEngines("CareStandardView200", standardViewRows, benchmark::kMillisecond, 5);
        benchsupport::registerOnEngines("CareStandardViewScreen200", standardViewScreen, benchmark::kMillisecond, 5);
    });
}
