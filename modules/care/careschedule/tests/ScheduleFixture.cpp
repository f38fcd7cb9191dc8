/*
 * Builds a small facility afresh for each test, half as objects in the signed-in menu and half as
 * database rows. SetUp starts the engine host, loads the schemas, signs in, fills the menu's
 * units, types and ranges, and then inserts the rows. Both halves describe the same group 1, unit
 * 10, room groups 1 and 2 and role 1, so a changed ID or name has to change in both. Tests then
 * add patterns with addWeekly or addOneOff and occurrences with addStoredLine, which reads its
 * resident from the pattern row and so has to come after it.
 */
#include "modules/care/careschedule/tests/ScheduleFixture.h"

#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserRange.h"

#include "platform/os/SystemSettings.h"

#include <QFile>

#include <tuple>

namespace careschedule::testing {

namespace {

// Gives an SQL expression, not a value, so it goes into a statement without quotes. The explicit
// mask keeps it independent of the session's date format.
QString date(const char* AText)
{
    return QStringLiteral("TO_DATE('%1', 'YYYY/MM/DD')").arg(QString::fromLatin1(AText));
}

// The time goes in as a bare literal without quotes, and nullptr becomes the SQL word null, so a
// line can lack either time.
QString timeOrNull(const char* ATime)
{
    return ATime == nullptr ? QStringLiteral("null") : QString::fromLatin1(ATime);
}

} // namespace

QString residentID(const char* AShort)
{
    // leftJustified pads but does not cut: "R1" gets thirteen asterisks, matching the IDs SetUp
    // inserts, and a name over 15 characters comes back whole.
    return QString::fromLatin1(AShort).leftJustified(15, QLatin1Char('*'));
}

void ScheduleFixture::SetUp()
{
    HostOnEngine::SetUp();
    // A skip in the base SetUp only returns from that function, so it has to be checked here
    // before the host is used.
    if (IsSkipped())
        return;
    // Settings left by an earlier run would otherwise carry over into this test. When there is no
    // such file, remove just returns false.
    QFile::remove(os::systemSettingsPath());
    host.loadSchema(QStringLiteral("BASIC"));
    host.loadSchema(QStringLiteral("GROUPWARE"));
    host.loadSchema(QStringLiteral("GROUPWARE_history"));
    signedIn = std::make_unique<testhost::SignedIn>(host, 10, 7);
    // A borrowed pointer into the host's context: the fixture does not delete it, and addRange
    // reaches the user through it.
    menu = host.context().clMenu;

    auto* group = static_cast<TZXUnyoGroup*>(menu->UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
    group->UnyoGroupID()->SetNumber(1);
    group->UnyoGroupName()->SetText(QStringLiteral("本部"));
    // The third number is the unit's type. Units 10 and 12 share type 30 and unit 11 has type 31,
    // which decides room management through the types added below.
    for (const auto& [id, name, type] :
         {std::tuple{10, "特養", 30}, std::tuple{11, "デイ", 31}, std::tuple{12, "ショート", 30}}) {
        auto* project = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
        project->UnyoProjectID()->SetNumber(id);
        project->UnyoGroupID()->SetNumber(1);
        project->UnyoProjectName()->SetText(QString::fromUtf8(name));
        project->UnyoTypeID()->SetNumber(type);
    }
    for (const auto& [id, rooms] : {std::pair{30, true}, std::pair{31, false}}) {
        auto* type = zx::zx_cast<TZXUnyoType>(menu->UnyoTypeCtrl()->UnyoTypeList()->ZXAdd());
        type->UnyoTypeID()->SetNumber(id);
        type->IsRoomManagement()->SetValue(rooms);
    }
    // The unit is looked up by group and unit number, so this has to follow the loop that sets
    // them.
    TZXUnyoProject* care = menu->UnyoGroupCtrl()->FindUnyoProject(1, 10);
    for (const auto& [id, name, floor] : {std::tuple{1, "東", 1}, std::tuple{2, "西", 2}}) {
        auto* roomGroup = static_cast<TZXUnyoRoomGroup*>(care->RoomGroupList()->ZXAdd());
        roomGroup->RoomGroupID()->SetNumber(id);
        roomGroup->RoomGroupName()->SetText(QString::fromUtf8(name));
        roomGroup->FloorNumber()->SetNumber(floor);
    }
    // The floors a loaded unit derives from its room groups.
    for (const auto& [code, name] : {std::pair{"1", "1階"}, std::pair{"2", "2階"}}) {
        // The codes are the room groups' FloorNumber values as text. A room group on a third floor
        // would need its own entry here.
        auto* floor = zx::zx_cast<TZXCodeName>(care->V_FloorList()->ZXAdd());
        floor->Code()->SetText(QString::fromLatin1(code));
        floor->Name()->SetText(QString::fromUtf8(name));
    }
    auto* shortStayGroup =
        static_cast<TZXUnyoRoomGroup*>(menu->UnyoGroupCtrl()->FindUnyoProject(1, 12)->RoomGroupList()->ZXAdd());
    // Room group 5 exists only in the menu; unlike 1 and 2 it gets no row in the database.
    shortStayGroup->RoomGroupID()->SetNumber(5);
    shortStayGroup->RoomGroupName()->SetText(QStringLiteral("南"));
    // The signed-in user's ranges name room groups and roles by their IDs as text, so they have to
    // match the numbers set above.
    addRange(10, {QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("1")});
    addRange(11, {}, {});
    addRange(12, {QStringLiteral("5")}, {});

    // The eras the date edits offer.
    run(QStringLiteral("insert into BASIC.元号マスタ (名称, 開始年月日) values ('令和', TO_DATE('2019/05/01', 'YYYY/MM/DD'))"));
    run(QStringLiteral("insert into BASIC.元号マスタ (名称, 開始年月日) values ('平成', TO_DATE('1989/01/08', 'YYYY/MM/DD'))"));
    run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 小数点桁数) values (100, 3, 1, 0)"));
    run(QStringLiteral("insert into GROUPWARE.RCケア記録分類 values (1, 10, 1, '食事', 1)"));
    // The category goes in unquoted, so "1" becomes a number and "null" a real SQL null, while the
    // hidden flag is quoted text. Each %1 takes the id, which therefore also serves as the sort
    // order.
    for (const auto& [id, name, bunrui, hidden] :
         {std::tuple{1, "水分", "1", "1"}, std::tuple{2, "入浴", "null", "1"}, std::tuple{3, "体温", "null", "2"}})
        run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, "
                           "ケア記録分類ID, 主体ID, 順位, 非表示フラグ) values (1, 10, %1, 100, '%2', %3, 1, %1, '%4')")
                .arg(id)
                .arg(QString::fromUtf8(name), QString::fromLatin1(bunrui), QString::fromLatin1(hidden)));
    run(QStringLiteral("insert into GROUPWARE.UG役割 (運用グループID, 運用事業ID, 役割ID, 役割名, 順番) values (1, 10, 1, '日勤', 1)"));
    run(QStringLiteral("insert into GROUPWARE.UG役割ケア記録項目 values (1, 10, 1, 1)"));
    for (const auto& [id, name, floor] : {std::tuple{1, "東", 1}, std::tuple{2, "西", 2}})
        run(QStringLiteral("insert into GROUPWARE.UG居室グループ values (1, 10, %1, '%2', %3, %1)")
                .arg(id)
                .arg(QString::fromUtf8(name))
                .arg(floor));
    for (const auto& [id, name, roomGroup] : {std::tuple{101, "101号", 1}, std::tuple{201, "201号", 2}})
        run(QStringLiteral("insert into GROUPWARE.UG居室情報 (運用グループID, 運用事業ID, 居室ID, 居室名, 居室グループID, 順番) "
                           "values (1, 10, %1, '%2', %3, %3)")
                .arg(id)
                .arg(QString::fromUtf8(name))
                .arg(roomGroup));
    // Each resident gets two events on the same day: 青木 has 101 for the room and 1 for the period
    // of use. The offset of 100 keeps the two series of event IDs apart; event 101 has nothing to
    // do with room 101.
    int event = 0;
    // 青木 and 上田 share room 101 in room group 1 and 井上 is alone in room 201 in room group 2, so
    // choosing a room group gives two residents or one.
    for (const auto& [id, sei, kana, room] : {std::tuple{"R1*************", "青木", "ｱｵｷ", 101},
                                              std::tuple{"R2*************", "井上", "ｲﾉｳｴ", 201},
                                              std::tuple{"R3*************", "上田", "ｳｴﾀﾞ", 101}}) {
        ++event;
        const QString resident = QString::fromLatin1(id);
        run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, "
                           "業務区分ID) values (1, %1, %2, '%3', 10, 1)")
                .arg(date("2025/04/01"))
                .arg(event + 100)
                .arg(resident));
        // The event ID has to be that of the event row just inserted. The null end date leaves the
        // stay open, so it still covers kDay.
        run(QStringLiteral("insert into BASIC.RI異動居室 (運用ID, イベント日, イベントID, 居室ID, 開始日, 終了日) values "
                           "(1, %1, %2, %3, %1, null)")
                .arg(date("2025/04/01"))
                .arg(event + 100)
                .arg(room));
        run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) values "
                           "('%1', '%2', '花子', '%3', 'ﾊﾅｺ')")
                .arg(resident, QString::fromUtf8(sei), QString::fromUtf8(kana)));
        // Facility 9001 and the start date come again in the RI異動 row below; change them together
        // so that both describe one period.
        run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日, 利用区分ID) values "
                           "('%1', 9001, %2, null, 1)")
                .arg(resident, date("2025/04/01")));
        run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, "
                           "業務区分ID) values (1, %1, %2, '%3', 10, 1)")
                .arg(date("2025/04/01"))
                .arg(event)
                .arg(resident));
        run(QStringLiteral("insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 開終サービス機関ID, 開終開始年月日) values "
                           "(1, %1, %2, 9001, %1)")
                .arg(date("2025/04/01"))
                .arg(event));
    }
}

void ScheduleFixture::TearDown()
{
    // The sign-in was made on the host, so it ends before the base class takes the host down.
    // After a skipped SetUp the pointer is empty and reset does nothing.
    signedIn.reset();
    HostOnEngine::TearDown();
}

void ScheduleFixture::addRange(int AProject, const QStringList& ARoomGroups, const QStringList& ARoles)
{
    auto* range = static_cast<TZXTantoRange*>(menu->User()->TantoRangeList()->ZXAdd());
    range->UnyoGroupID()->SetNumber(1);
    range->UnyoProjectID()->SetNumber(AProject);
    range->RoomGroupIDS()->SetStrings(ARoomGroups);
    range->RoleList()->SetStrings(ARoles);
}

// AWhere is the bare condition without the word "where"; an empty one counts the whole table. Both
// texts are filled in by one arg call, so a percent sign in a LIKE condition is not taken for a
// marker.
int ScheduleFixture::count(const QString& ATable, const QString& AWhere)
{
    return scalar(QStringLiteral("select count(*) from %1%2")
                      .arg(ATable, AWhere.isEmpty() ? QString() : QStringLiteral(" where ") + AWhere))
        .toInt();
}

// The pattern starts on 2026/01/01 and has no end date. AName goes between quotes unescaped and
// AItem is filled in after it, so the name must hold neither an apostrophe nor a marker such as
// %1.
void ScheduleFixture::addWeekly(int APatternID, const char* AResident, int AItem, const char* AName,
                                const char* AWeekDays, const char* AFrom, const char* ATo)
{
    run(QStringLiteral("insert into GROUPWARE.CSJスケジュールPT (運用グループID, 運用事業ID, パターン日, パターンID, "
                       "スケジュール名, 利用者ID, 繰返有無, 適用開始日, 適用終了日, 適用開始時刻, 適用終了時刻, 繰返タイミング, "
                       "繰返曜日S, 連携ケア記録項目ID) values (1, 10, %1, %2, '%3', '%4', '2', %1, null, %5, %6, '5', '%7', %8)")
            .arg(date("2026/01/01"))
            .arg(APatternID)
            .arg(QString::fromUtf8(AName), residentID(AResident), timeOrNull(AFrom), timeOrNull(ATo),
                 QString::fromLatin1(AWeekDays))
            .arg(AItem));
}

// The period starts and ends on kDay, but the pattern date stays 2026/01/01 as in addWeekly, so
// the default APatternDate of addStoredLine fits both kinds.
void ScheduleFixture::addOneOff(int APatternID, const char* AResident, int AItem, const char* AName,
                                const char* AFrom, const char* ATo)
{
    run(QStringLiteral("insert into GROUPWARE.CSJスケジュールPT (運用グループID, 運用事業ID, パターン日, パターンID, "
                       "スケジュール名, 利用者ID, 繰返有無, 適用開始日, 適用終了日, 適用開始時刻, 適用終了時刻, "
                       "連携ケア記録項目ID) values (1, 10, %1, %2, '%3', '%4', '1', %5, %5, %6, %7, %8)")
            .arg(date("2026/01/01"))
            .arg(APatternID)
            .arg(QString::fromUtf8(AName), residentID(AResident), date(kDay), timeOrNull(AFrom),
                 timeOrNull(ATo))
            .arg(AItem));
}

void ScheduleFixture::addStoredLine(int APatternID, int AScheduleID, const char* AFrom, const char* ATo, int AItem,
                                    const char* AValue, const char* APatternDate)
{
    // The resident is found by pattern ID alone, without the pattern date, so a test must not use
    // one ID for two patterns.
    const QString resident = scalar(QStringLiteral("select 利用者ID from GROUPWARE.CSJスケジュールPT where パターンID = %1")
                                        .arg(APatternID));
    const bool recorded = AValue != nullptr;
    // Start and end both fall on kDay, even when ATo is earlier than AFrom. The last three columns
    // link to the care record by user 10, kDay and the schedule ID, which doubles as the record
    // ID; without a value all three are null.
    run(QStringLiteral("insert into GROUPWARE.CSJスケジュールEDIT (運用グループID, 運用事業ID, パターン日, パターンID, "
                       "スケジュール日, スケジュールID, 開始日, 開始時刻, 終了日, 終了時刻, 自動展開日, 削除フラグ, スケジュール名, "
                       "連携ユーザーID, 連携記録日, 連携記録ID) values (1, 10, %1, %2, %3, %4, %3, %5, %3, %6, %3, '1', "
                       "'stored', %7, %8, %9)")
            .arg(date(APatternDate))
            .arg(APatternID)
            .arg(date(kDay))
            .arg(AScheduleID)
            .arg(timeOrNull(AFrom), timeOrNull(ATo))
            .arg(recorded ? QStringLiteral("10") : QStringLiteral("null"),
                 recorded ? date(kDay) : QStringLiteral("null"),
                 recorded ? QString::number(AScheduleID) : QStringLiteral("null")));
    if (!recorded)
        return;
    // AValue is stored twice, quoted as text and bare as a number, so it has to be numeric: "200"
    // gives '200' and 200. User, date and record ID repeat the link written above, or the
    // occurrence would point to no record.
    run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, "
                       "ケア記録項目ID, 記録時間, 記録値TEXT, 記録値NUM, 記録数区分, 主体ID, 対象範囲区分) values "
                       "(1, 10, 10, %1, %2, '%3', %4, %5, '%6', %6, 1, 1, 1)")
            .arg(date(kDay))
            .arg(AScheduleID)
            .arg(resident)
            .arg(AItem)
            .arg(timeOrNull(AFrom), QString::fromLatin1(AValue)));
}

} // namespace careschedule::testing
