/*
 * Fills the database with a small care home for the schedule tests: SetUp loads the schemas, then
 * inserts the masters, six residents, nine patterns, one care record and two stored occurrences.
 * Each add method writes the rows that one fact needs, often in several tables, and a test can
 * call it again for rows of its own. The patterns share one pattern date, and lastEvent numbers
 * the resident events, so a method that writes an event advances it first. Dates and resident IDs
 * reach the SQL through sqlDate and residentID, which keeps rows and filters in agreement.
 */
#include "modules/care/careschedule/schedule/tests/CareScheduleWorld.h"

#include "platform/testing/EngineDatabases.h"

namespace careschedule::testing {

namespace {

// SQL text, not a date value, so it goes into the statements without quotes. Tests that look a
// fixture pattern up by its key have to use the same 1 April.
const QString kPatternDate = QStringLiteral("TO_DATE('2024/04/01', 'YYYY/MM/DD')");

} // namespace

// Returns an expression such as TO_DATE('2024/04/10', 'YYYY/MM/DD'), which brings its own quotes.
// In the Qt format MM is the month; mm would be minutes.
QString CareScheduleWorld::sqlDate(const QDate& date)
{
    return QStringLiteral("TO_DATE('%1', 'YYYY/MM/DD')").arg(date.toString(QStringLiteral("yyyy/MM/dd")));
}

// Pads to 15 characters on the right, so resident 2 becomes a 2 followed by 14 asterisks. Queries
// have to compare with this padded form.
QString CareScheduleWorld::residentID(int resident)
{
    return QString::number(resident).leftJustified(15, QLatin1Char('*'));
}

// Gives one string per row with the columns joined by a bar and a null shown as a dash, for
// example -|-|-|1030.
QStringList CareScheduleWorld::rows(const QString& sql)
{
    return db::testing::rows(host.database(), sql);
}

void CareScheduleWorld::SetUp()
{
    HostOnEngine::SetUp();
    // A skip raised in the base SetUp returns only from that method, so without this check the
    // inserts below would still run.
    if (IsSkipped())
        return;
    host.loadSchema(QStringLiteral("BASIC"));
    host.loadSchema(QStringLiteral("GROUPWARE"));
    host.loadSchema(QStringLiteral("GROUPWARE_history"));
    host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 運用グループ略名) values (1, '本館', '本')"));
    host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, 運用種別ID) "
                            "values (1, 1, '特養', '特', 3)"));
    // Type 3 is the 運用種別ID of the project above, and division 1 is the one addStay enters for each
    // resident.
    host.run(QStringLiteral("insert into GROUPWARE.UT利用区分 (運用種別ID, 利用区分ID, 利用区分名, 利用区分略称) values (3, 1, '長期入所', '長期')"));
    host.run(QStringLiteral("insert into GROUPWARE.UG居室グループ (運用グループID, 運用事業ID, 居室グループID, 居室グループ名, フロア数, 順番) "
                            "values (1, 1, 1, '東', 1, 1)"));
    host.run(QStringLiteral("insert into GROUPWARE.UG居室グループ (運用グループID, 運用事業ID, 居室グループID, 居室グループ名, フロア数, 順番) "
                            "values (1, 1, 2, '西', 2, 2)"));
    // Rooms 11 and 12 belong to group 1 and room 21 to group 2; addResident has to be given one of
    // these numbers.
    host.run(QStringLiteral("insert into GROUPWARE.UG居室情報 (運用グループID, 運用事業ID, 居室ID, 居室名, 居室グループID, 順番) "
                            "values (1, 1, 11, '東101', 1, 1)"));
    host.run(QStringLiteral("insert into GROUPWARE.UG居室情報 (運用グループID, 運用事業ID, 居室ID, 居室名, 居室グループID, 順番) "
                            "values (1, 1, 12, '東102', 1, 2)"));
    host.run(QStringLiteral("insert into GROUPWARE.UG居室情報 (運用グループID, 運用事業ID, 居室ID, 居室名, 居室グループID, 順番) "
                            "values (1, 1, 21, '西201', 2, 1)"));
    // The loop's number serves as general item, care record item and sort position at once: arg
    // replaces each occurrence of %1 in the second statement.
    for (const auto& [id, name, component] : {std::tuple{1, "入浴", 1}, std::tuple{2, "排泄", 1}}) {
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, 汎用項目名, コンポーネントID) values (%1, '%2', %3)")
                     .arg(id)
                     .arg(QString::fromUtf8(name))
                     .arg(component));
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位) "
                                "values (1, 1, %1, %1, '%2', %1)")
                     .arg(id)
                     .arg(QString::fromUtf8(name)));
    }
    host.run(QStringLiteral("insert into GROUPWARE.UG役割 (運用グループID, 運用事業ID, 役割ID, 役割名, 順番) values (1, 1, 1, '日勤', 1)"));
    host.run(QStringLiteral("insert into GROUPWARE.UG役割ケア記録項目 (運用グループID, 運用事業ID, 役割ID, ケア記録項目ID) values (1, 1, 1, 1)"));
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (100, '佐藤', '一郎')"));

    addResident(1, QStringLiteral("山田"), QStringLiteral("ﾔﾏﾀﾞ"), 11);
    addResident(2, QStringLiteral("伊藤"), QStringLiteral("ｲﾄｳ"), 12);
    addResident(3, QStringLiteral("上田"), QStringLiteral("ｳｴﾀﾞ"), 21);
    addResident(4, QStringLiteral("青木"), QStringLiteral("ｱｵｷ"), 12);
    addResident(5, QStringLiteral("岡田"), QStringLiteral("ｵｶﾀﾞ"), 11);
    addResident(6, QStringLiteral("加藤"), QStringLiteral("ｶﾄｳ"), 21);
    // Both absences run from the 9th to the 11th, so the tests' day, the 10th, lies inside them.
    // Resident 5 has pattern 9 for that weekday all the same.
    addHospitalStay(5, QDate(2024, 4, 9), QDate(2024, 4, 11));
    addAwayStay(6, QDate(2024, 4, 9), QDate(2024, 4, 11));

    // The 10th of April 2024 is a Wednesday, which weekday 3 stands for in these rules, and
    // pattern 4 meets it as day 10 of the month. Pattern 3 ends at 600, after midnight, and the
    // item 0 of pattern 8 is stored as null.
    addRepeat(1, 1, 5, QStringLiteral("繰返曜日S = '3'"), 900, 930, 1);
    addRepeat(2, 1, 5, QStringLiteral("繰返曜日S = '1,3'"), 1400, 1430, 2);
    addRepeat(3, 1, 5, QStringLiteral("繰返曜日S = '3'"), 2200, 600, 2);
    addRepeat(4, 2, 7, QStringLiteral("繰返指定日 = 10"), 1000, 1015, 2);
    addOneOff(5, 2, dayQ(), 1500, 1530, 1);
    addRepeat(6, 3, 6, QStringLiteral("繰返指定週 = 9, 繰返指定曜日 = '5'"), 1100, 1130, 1);
    addRepeat(7, 3, 6, QStringLiteral("繰返指定週 = 99, 繰返指定曜日 = '5'"), 1130, 1200, 1);
    addRepeat(8, 4, 5, QStringLiteral("繰返曜日S = '3'"), 1300, 1330, 0);
    addRepeat(9, 5, 5, QStringLiteral("繰返曜日S = '3'"), 800, 830, 1);
    addCareRecord(1, 2, dayQ(), 2, QStringLiteral("普通"), 100);
    // Record number 1 of the day is taken.
    host.run(QStringLiteral("insert into GROUPWARE.SC運用採番管理 (運用グループID, 管理区分, 日付, 最終番号) values (1, 2, %1, 1)")
                 .arg(sqlDate(dayQ())));
    // The state and the transfer row hang on care record 1 through its user, day and number. Tests
    // count them to see whether they go, move or stay with the record.
    host.run(QStringLiteral("insert into GROUPWARE.RCケア記録状態 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 状態ID) "
                            "values (1, 1, 7, %1, 1, 3)")
                 .arg(sqlDate(dayQ())));
    host.run(QStringLiteral("insert into GROUPWARE.RC転送先 (転送元記録区分, 転送元運用ID, 転送元運用事業ID, 転送元ユーザーID, 転送元記録日, "
                            "転送元記録ID, 転送先キー, 転送先運用ID, 転送先運用事業ID, 転送先運用業務ID) values (1, 1, 1, 7, %1, 1, 1, 1, 2, 3)")
                 .arg(sqlDate(dayQ())));
    // The stored times, 1030 to 1045, differ from the pattern's 1000 to 1015, so a stored
    // occurrence can be told from a generated one. The last argument links it to care record 1.
    // Pattern 8 gets a deletion row without a link.
    addStoredExec(4, 1, dayQ(), 1030, 1045, false, 1);
    addStoredExec(8, 2, dayQ(), 1300, 1330, true);
}

// A resident needs the master row, a stay and a room. Stay and room both begin on 1 January 2024,
// well before the patterns, and each takes an event number of its own.
void CareScheduleWorld::addResident(int resident, const QString& name, const QString& kana, int room)
{
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別) "
                            "values ('%1', '%2', '花子', '%3', 'ﾊﾅｺ', '2')")
                 .arg(residentID(resident), name, kana));
    addStay(resident, QDate(2024, 1, 1));
    addRoom(resident, room);
}

// The event row and the move row belong together through the same date and event number, so
// lastEvent is advanced once, before both. The service organisation 9001 has to match the one that
// addRoom and addAwayStay write.
void CareScheduleWorld::addStay(int resident, const QDate& from)
{
    ++lastEvent;
    host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, 業務区分ID) "
                            "values (1, %1, %2, '%3', 1, 1)")
                 .arg(sqlDate(from))
                 .arg(lastEvent)
                 .arg(residentID(resident)));
    host.run(QStringLiteral("insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 開終サービス機関ID, 開終開始年月日, 利用区分ID) "
                            "values (1, %1, %2, 9001, %1, 1)")
                 .arg(sqlDate(from))
                 .arg(lastEvent));
    host.run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日) values ('%1', 9001, %2)")
                 .arg(residentID(resident), sqlDate(from)));
}

void CareScheduleWorld::addRoom(int resident, int room)
{
    ++lastEvent;
    host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, 業務区分ID) "
                            "values (1, %1, %2, '%3', 1, 30)")
                 .arg(sqlDate(QDate(2024, 1, 1)))
                 .arg(lastEvent)
                 .arg(residentID(resident)));
    host.run(QStringLiteral("insert into BASIC.RI異動居室 (運用ID, イベント日, イベントID, サービス機関ID, 居室ID, 開始日) "
                            "values (1, %1, %2, 9001, %3, %1)")
                 .arg(sqlDate(QDate(2024, 1, 1)))
                 .arg(lastEvent)
                 .arg(room));
}

// The event number is used a second time as the SEQNO that leads from the move row to the hospital
// history row, which holds the actual dates from and to.
void CareScheduleWorld::addHospitalStay(int resident, const QDate& from, const QDate& to)
{
    ++lastEvent;
    host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, 業務区分ID) "
                            "values (1, %1, %2, '%3', 1, 3)")
                 .arg(sqlDate(from))
                 .arg(lastEvent)
                 .arg(residentID(resident)));
    host.run(QStringLiteral("insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 入退院SEQNO) values (1, %1, %2, %2)")
                 .arg(sqlDate(from))
                 .arg(lastEvent));
    host.run(QStringLiteral("insert into BASIC.R利用者入退院履歴 (ＩＤ番号, 入院日, 退院日, SEQNO) values ('%1', %2, %3, %4)")
                 .arg(residentID(resident), sqlDate(from), sqlDate(to))
                 .arg(lastEvent));
}

// Built like a hospital stay, but the move row points to the outing history through 外泊SEQNO and
// the service organisation.
void CareScheduleWorld::addAwayStay(int resident, const QDate& from, const QDate& to)
{
    ++lastEvent;
    host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, 業務区分ID) "
                            "values (1, %1, %2, '%3', 1, 5)")
                 .arg(sqlDate(from))
                 .arg(lastEvent)
                 .arg(residentID(resident)));
    host.run(QStringLiteral("insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 外泊サービス機関ID, 外泊SEQNO) values (1, %1, %2, 9001, %2)")
                 .arg(sqlDate(from))
                 .arg(lastEvent));
    host.run(QStringLiteral("insert into BASIC.R利用者外泊外出履歴 (ＩＤ番号, サービス機関ＣＤ, 外泊外出日, 帰所日, SEQNO) "
                            "values ('%1', 9001, %2, %3, %4)")
                 .arg(residentID(resident), sqlDate(from), sqlDate(to))
                 .arg(lastEvent));
}

// Splits kindColumns into a column list and a value list for the insert: 繰返指定週 = 9, 繰返指定曜日 = '5'
// gives the two column names and the values 9, '5'. It needs at least one pair, with exactly these
// separators; a list such as '1,3' survives because its comma has no space after it. No end date
// is written, so the pattern runs open.
void CareScheduleWorld::addRepeat(int id, int resident, int kind, const QString& kindColumns, int from, int to, int item)
{
    QStringList columns;
    QStringList values;
    for (const QString& pair : kindColumns.split(QStringLiteral(", "))) {
        const int equals = pair.indexOf(QStringLiteral(" = "));
        columns << pair.left(equals);
        values << pair.mid(equals + 3);
    }
    // Each arg call fills the lowest marker still left, so the calls have to follow the numbering
    // up to %10.
    host.run(QStringLiteral("insert into GROUPWARE.CSJスケジュールPT (運用グループID, 運用事業ID, パターン日, パターンID, 利用者ID, "
                            "繰返有無, 適用開始日, 適用開始時刻, 適用終了時刻, 繰返タイミング, 連携ケア記録項目ID, %1) "
                            "values (1, 1, %2, %3, '%4', '2', %5, %6, %7, '%8', %9, %10)")
                 .arg(columns.join(QStringLiteral(", ")), kPatternDate)
                 .arg(id)
                 .arg(residentID(resident), sqlDate(QDate(2024, 4, 1)))
                 .arg(from)
                 .arg(to)
                 .arg(kind)
                 .arg(item == 0 ? QStringLiteral("null") : QString::number(item), values.join(QStringLiteral(", "))));
}

// A one-off has 繰返有無 1, no repeat columns, and the same day as start and end of its period. Its
// pattern date is still the shared one, not the day it takes place.
void CareScheduleWorld::addOneOff(int id, int resident, const QDate& date, int from, int to, int item)
{
    host.run(QStringLiteral("insert into GROUPWARE.CSJスケジュールPT (運用グループID, 運用事業ID, パターン日, パターンID, 利用者ID, "
                            "繰返有無, 適用開始日, 適用終了日, 適用開始時刻, 適用終了時刻, 連携ケア記録項目ID) "
                            "values (1, 1, %1, %2, '%3', '1', %4, %4, %5, %6, %7)")
                 .arg(kPatternDate)
                 .arg(id)
                 .arg(residentID(resident), sqlDate(date))
                 .arg(from)
                 .arg(to)
                 .arg(item));
}

void CareScheduleWorld::addStoredExec(int pattern, int scheduleID, const QDate& expand, int from, int to, bool deleted,
                                      int kirokuID)
{
    // A kirokuID of 0 means no care record, and the three link columns become null together.
    // Otherwise the link names user 7 and the day of the occurrence, which must match the row
    // addCareRecord wrote.
    const QString link = kirokuID == 0 ? QStringLiteral("null, null, null")
                                       : QStringLiteral("7, %1, %2").arg(sqlDate(expand)).arg(kirokuID);
    // The expansion day also serves as start and end date, while スケジュール日 takes the pattern date.
    // The deletion flag is 2 for a hidden occurrence and 1 for a live one.
    host.run(QStringLiteral("insert into GROUPWARE.CSJスケジュールEDIT (運用グループID, 運用事業ID, パターン日, パターンID, スケジュール日, "
                            "スケジュールID, 開始日, 開始時刻, 終了日, 終了時刻, 自動展開日, 削除フラグ, 連携ユーザーID, 連携記録日, 連携記録ID) "
                            "values (1, 1, %1, %2, %1, %3, %4, %5, %4, %6, %4, '%7', %8)")
                 .arg(kPatternDate)
                 .arg(pattern)
                 .arg(scheduleID)
                 .arg(sqlDate(expand))
                 .arg(from)
                 .arg(to)
                 .arg(deleted ? QStringLiteral("2") : QStringLiteral("1"), link));
}

// Writes the record only. The day's counter in SC運用採番管理 is not advanced, so a test that then saves
// a new record on that day has to set the counter itself. No record time is written either; a time
// found later comes from a save.
void CareScheduleWorld::addCareRecord(int kirokuID, int resident, const QDate& date, int item, const QString& text,
                                      int recorder)
{
    host.run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, ケア記録項目ID, "
                            "記録値TEXT, 記録数区分, 主体ID, 記録者ID) values (1, 1, 7, %1, %2, '%3', %4, '%5', 1, 1, %6)")
                 .arg(sqlDate(date))
                 .arg(kirokuID)
                 .arg(residentID(resident))
                 .arg(item)
                 .arg(text)
                 .arg(recorder));
}

} // namespace careschedule::testing
