/*
 * Loads the recipients whose usage history matches the view's key and works out which of them are
 * expected on a base day. LoadFromDB first reads the histories into the list, then fills in rooms,
 * drops lines by room group, floor and attendance, and last marks states on the lines left; rooms
 * and states are matched to lines by recipient ID, so the histories must come first. The selects
 * run one after another on FQuery, each through eachRow. A failed step ends the load with false
 * and can leave the list half processed. SortRiyoRireki reorders whatever the load left.
 */
#include "plans/monthlyplans/ZBRiyoRireki.h"

#include "plans/schedules/ScheduleStatements.h"
#include "framework/core/ZXModuleObjects.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/ZXUnyoType.h"
#include "platform/db/Query.h"
#include "platform/rtl/ShiftJis.h"

#include <QSet>

#include <algorithm>
#include <functional>

using rtl::TDateTime;
using schedules::integerOf;
using schedules::StatementText;
using schedules::textOf;

ZX_REGISTER_CLASS(TZBRiyoRireki, TZXBasic)
ZX_REGISTER_CLASS(TZBRiyoRirekiView, TZXBasic)

namespace {

// 0 Monday to 6 Sunday.
int mondayBased(TDateTime day)
{
    // Sunday is day 1 here: (1 + 5) % 7 = 6, and Monday, day 2, gives 0.
    return (rtl::dayOfWeek(day) + 5) % 7;
}

// The codes of a list that are whole numbers, as the text of an "in" list; empty when none.
QString integerList(const QStringList &codes)
{
    // The result is placed in the statement text and not bound as a parameter, so a code that does
    // not parse as a number is dropped. Each number is written afresh: " 007" becomes "7".
    QStringList numbers;
    for (const QString &code : codes) {
        bool ok = false;
        const int number = code.trimmed().toInt(&ok);
        if (ok)
            numbers << QString::number(number);
    }
    return numbers.join(QLatin1Char(','));
}

// The list must already be in ascending order, as the binary search relies on it. A text already
// present is not added again, so the list works as a set.
void addSorted(TStringList &list, const QString &text)
{
    QStringList strings = list.Strings();
    const auto at = std::lower_bound(strings.begin(), strings.end(), text);
    if (at != strings.end() && *at == text)
        return;
    strings.insert(at, text);
    list.SetStrings(strings);
}

// Removing entries keeps the others in order, so addSorted may still be used on the list
// afterwards.
void removeText(TStringList &list, const QString &text)
{
    QStringList strings = list.Strings();
    strings.removeAll(text);
    list.SetStrings(strings);
}

QString joinedName(const db::Query &query, const QString &first, const QString &second)
{
    return textOf(query, first).trimmed() + QLatin1Char(' ') + textOf(query, second).trimmed();
}

// The item is looked for by identity, not by value. Positions count from 1, and 0 means the item
// is not in the list; the view stores them as sort keys.
template <class T> int positionOf(const TZXList &list, const T *item)
{
    for (int i = 0; i < list.Count(); ++i) {
        if (list.Items(i) == item)
            return i + 1;
    }
    return 0;
}

} // namespace

// Whether Day falls on a repeating pattern. WeekdayID runs from 1 (Monday) to 7 (Sunday), and an
// ID outside that range never matches in the kinds that need a weekday (1, 2 and 5). StartDate and
// Interval matter for kinds 4 and 5 only, WeekNumber for 2 and 3 only.
bool fIsPatternDay(int PatternKind, int WeekdayID, int WeekNumber, TDateTime Day, TDateTime StartDate,
                   int Interval)
{
    const bool weekdayValid = WeekdayID >= 1 && WeekdayID <= 7;
    const int weekday = WeekdayID - 1; // 0 Monday
    int year = 0, month = 0, dayOfMonth = 0;
    rtl::decodeDate(Day, year, month, dayOfMonth);
    const int monthLength = rtl::daysInMonth(year, month);
    switch (PatternKind) {
    case 1:
        return weekdayValid && mondayBased(Day) == weekday;
    case 2: {
        if (!weekdayValid || mondayBased(Day) != weekday)
            return false;
        // The count of this weekday within the month: the 15th gives 14 / 7 + 1 = 3, the third
        // one.
        const int occurrence = (dayOfMonth - 1) / 7 + 1;
        // 99 asks for the last such weekday, which is the one with no other a week later in the
        // month. In a month of 31 days the 25th qualifies (32 > 31) and the 24th does not (31 >
        // 31).
        if (WeekNumber == 99)
            return dayOfMonth + 7 > monthLength;
        return occurrence == WeekNumber;
    }
    case 3: {
        // For this kind WeekNumber is a day of the month. A day the month does not have becomes
        // its last day, so 31 matches 30 April; 99 is the last day of any month.
        const int wanted = WeekNumber == 99 ? monthLength : std::min(WeekNumber, monthLength);
        return dayOfMonth == wanted;
    }
    case 4: {
        // Interval is the number of days left out between two hits: 0 matches every day from
        // StartDate on, 1 every second day. Days before StartDate never match.
        const qint64 days = static_cast<qint64>(Day) - static_cast<qint64>(StartDate);
        return days >= 0 && days % (Interval + 1) == 0;
    }
    case 5: {
        if (!weekdayValid)
            return false;
        // The weeks are counted from the first wanted weekday on or after StartDate. With a start
        // on a Wednesday (2) and Monday (0) wanted, (0 - 2 + 7) % 7 = 5 days are added; an
        // Interval of 1 then matches every 14 days from that Monday.
        const TDateTime first = StartDate + ((weekday - mondayBased(StartDate) + 7) % 7);
        const qint64 days = static_cast<qint64>(Day) - static_cast<qint64>(first);
        return days >= 0 && days % (7 * (Interval + 1)) == 0;
    }
    // Covers the 0 that NarrowToDay passes for a row without a pattern kind.
    default:
        return false;
    }
}

TZBRiyoRireki::TZBRiyoRireki(TObject *AOwner) : TZXBasic(AOwner)
{
    FRoomGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FRoomGroupName = MemberInsert(std::make_unique<TZXText>());
    FRoomID = MemberInsert(std::make_unique<TZXNumber>());
    FRoomName = MemberInsert(std::make_unique<TZXText>());
    FSougeiIdoSyudan = MemberInsert(std::make_unique<TZXNumber>());
    FRiyoKbnID = MemberInsert(std::make_unique<TZXNumber>());
    FRiyoKbnRyakuName = MemberInsert(std::make_unique<TZXText>());
    FRiyoKbnName = MemberInsert(std::make_unique<TZXText>());
    FJuniRoomGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FJuniRoomID = MemberInsert(std::make_unique<TZXNumber>());
    FJuniRiyoKbnID = MemberInsert(std::make_unique<TZXNumber>());
    FFloorNumber = MemberInsert(std::make_unique<TZXNumber>());
    FStateInKijunDate = MemberInsert(std::make_unique<TZXText>());
}

// What a load works with: the type and project found in the host's controls.
struct TZBRiyoRirekiView::Unit
{
    // Null when the key names no type, the host has no type control or the type is not found. The
    // usage class names and position are then left unset and no rooms are read.
    TZXUnyoType *Type = nullptr;
    // Null when the key lacks the group or the project, or the project is not found. The capacity
    // condition and the rooms are then skipped.
    TZXUnyoProject *Project = nullptr;
};

// The conditions of a load are registered with KeyInsert; its two results, the recipient lines and
// the list of cancelled recipients, with MemberInsert.
TZBRiyoRirekiView::TZBRiyoRirekiView(TObject *AOwner) : TZXBasic(AOwner)
{
    FCServiceKikanList = KeyInsert(std::make_unique<TStringList>());
    FCTekiyoDate = KeyInsert(std::make_unique<TZXDateRange>());
    FCKijunDate = KeyInsert(std::make_unique<TZXDate>());
    FCUnyoGroupID = KeyInsert(std::make_unique<TZXNumber>());
    FCUnyoProjectID = KeyInsert(std::make_unique<TZXNumber>());
    FCUnyoGyomuID = KeyInsert(std::make_unique<TZXNumber>());
    FCUnyoTypeID = KeyInsert(std::make_unique<TZXNumber>());
    FCRoomGroupIDS = KeyInsert(std::make_unique<TZXText>());
    FCRoomGroupList = KeyInsert(std::make_unique<TStringList>());
    FCIsSougeiTaisyoOkuri = KeyInsert(std::make_unique<TZXBoolean>());
    FCIsSougeiTaisyoMukae = KeyInsert(std::make_unique<TZXBoolean>());
    FCIsDayAll = KeyInsert(std::make_unique<TZXBoolean>());
    FRiyoRirekiList = MemberInsert(std::make_unique<TZXList>(this, TZXDataClass::Of<TZBRiyoRireki>()));
    FCRiyosyaKana = KeyInsert(std::make_unique<TZXText>());
    FDayCancelList = MemberInsert(std::make_unique<TStringList>());
    FCFloorNumberIDS = KeyInsert(std::make_unique<TStringList>());
    FCUnyoKbnID = KeyInsert(std::make_unique<TZXNumber>());
}

TZBRiyoRireki *TZBRiyoRirekiView::Line(int Index) const
{
    return zx::zx_cast<TZBRiyoRireki>(FRiyoRirekiList->Items(Index));
}

// Searches from the front and gives the first line with exactly this ID, or null. The select
// callbacks use it to skip rows of recipients who are not on the list.
TZBRiyoRireki *TZBRiyoRirekiView::FindRiyosya(const QString &RiyosyaID) const
{
    for (int i = 0; i < FRiyoRirekiList->Count(); ++i) {
        if (Line(i)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() == RiyosyaID)
            return Line(i);
    }
    return nullptr;
}

namespace {

// The event records a of the view's group and project ("a.運用グループID", "a.運用事業ID"),
// each when set.
void addUnit(StatementText &statement, const TZXNumber *group, const TZXNumber *project)
{
    // Without a group the project is ignored too, so a project never narrows a select on its own.
    // The select must name the event records with alias a.
    if (group->IsNull())
        return;
    const int groupID = group->Number();
    statement.add(QStringLiteral(" and a.運用グループID = :運用グループID "));
    // The number is captured by value because the binding runs later, when eachRow applies the
    // statement to the query.
    statement.bind(
        [groupID](db::Query &q) { q.parameter(QStringLiteral("運用グループID")).setInteger(groupID); });
    if (project->IsNull())
        return;
    const int projectID = project->Number();
    statement.add(QStringLiteral(" and a.運用事業ID = :運用事業ID "));
    statement.bind(
        [projectID](db::Query &q) { q.parameter(QStringLiteral("運用事業ID")).setInteger(projectID); });
}

// The period from..to of the table's columns contains the base day, or (without one)
// overlaps the period; open ends are open.
void addPeriod(StatementText &statement, const QString &from, const QString &to, const TZXDate *kijun,
               const TZXDateRange *period)
{
    // A base day takes precedence: once it is set, the key's period is not looked at. One binding
    // serves both places where the parameter is named.
    if (!kijun->IsNull()) {
        const TDateTime day = kijun->Date();
        statement.add(
            QStringLiteral(" and %1 <= :KijunDate and (%2 is null or %2 >= :KijunDate) ").arg(from, to));
        statement.bind([day](db::Query &q) { q.parameter(QStringLiteral("KijunDate")).setDateTime(day); });
        return;
    }
    // Two periods overlap when the row starts by the end of the wanted one and ends no earlier
    // than its start. A row from 10 April with no end overlaps 1 to 30 April. Each bound of the
    // key that is null adds no condition, so with both null every period matches.
    if (!period->ToDate()->IsNull()) {
        const TDateTime end = period->ToDate()->Date();
        statement.add(QStringLiteral(" and %1 <= :ToDate ").arg(from));
        statement.bind([end](db::Query &q) { q.parameter(QStringLiteral("ToDate")).setDateTime(end); });
    }
    if (!period->FrDate()->IsNull()) {
        const TDateTime start = period->FrDate()->Date();
        statement.add(QStringLiteral(" and (%1 is null or %1 >= :FrDate) ").arg(to));
        statement.bind([start](db::Query &q) { q.parameter(QStringLiteral("FrDate")).setDateTime(start); });
    }
}

// Runs the select and hands over each row; false (after the message) when it failed.
bool eachRow(db::Query &query, const StatementText &statement,
             const std::function<void(const db::Query &)> &row)
{
    // The callback runs while the query is still open on the row, so it must not start another
    // statement on it; the callbacks here only change lines and lists in memory.
    statement.applyTo(query);
    if (!zx::DBOpenSQL(query))
        return false;
    for (; !query.eof(); query.next())
        row(query);
    query.close();
    return true;
}

} // namespace

bool TZBRiyoRirekiView::LoadFromDB()
{
    // The old results are cleared only after this check, so a load that stops here leaves the
    // previous list in place.
    if (!TZXBasic::LoadFromDB() || FQuery == nullptr)
        return false;
    FRiyoRirekiList->Clear();
    FDayCancelList->Clear();
    Unit context;
    if (FUnyoTypeCtrl != nullptr && !FCUnyoTypeID->IsNull())
        context.Type = FUnyoTypeCtrl->FindUnyoType(FCUnyoTypeID->Number());
    if (FUnyoGroupCtrl != nullptr && !FCUnyoGroupID->IsNull() && !FCUnyoProjectID->IsNull())
        context.Project = FUnyoGroupCtrl->FindUnyoProject(FCUnyoGroupID->Number(), FCUnyoProjectID->Number());

    // A list read only in part is no list of the unit: the caller learns of it.
    if (!LoadHistories(context, QStringLiteral("BASIC.RI異動"), false))
        return false;
    // The additional movement tables of types 70 and 50 come after the main read, because they add
    // only recipients it did not find.
    if (!FCUnyoTypeID->IsNull() && FCUnyoTypeID->Number() == 70 &&
        !LoadHistories(context, QStringLiteral("BASIC.HK訪問状況"), true))
        return false;
    if (!FCUnyoTypeID->IsNull() && FCUnyoTypeID->Number() == 50 &&
        !LoadHistories(context, QStringLiteral("BASIC.RI障害異動"), true))
        return false;
    // LoadRooms uses the project without checking it, so this condition must keep guarding the
    // call.
    if (context.Type != nullptr && context.Project != nullptr && context.Type->IsRoomManagement()->Value() &&
        !LoadRooms(context))
        return false;
    // The filters test the room group and floor that LoadRooms sets, so they cannot run before it.
    ApplyRoomFilters();
    // The base day alone only selects histories valid on it. Types 90 and 100 also keep just those
    // expected that day, unless the key asks for all of them.
    if (!FCUnyoTypeID->IsNull() && (FCUnyoTypeID->Number() == 90 || FCUnyoTypeID->Number() == 100) &&
        !FCKijunDate->IsNull() && !FCIsDayAll->Value() && !NarrowToDay())
        return false;
    // The states come last, so they are set only on lines that survived the filters. A load
    // without a base day, group or project ends successfully with no states.
    if (!FCKijunDate->IsNull() && !FCUnyoGroupID->IsNull() && !FCUnyoProjectID->IsNull())
        return LoadStates();
    return true;
}

// Reads recipients by joining their event records to a movement table and through it to the usage
// history. Extra stands for the additional tables, whose rows name the history differently and
// only supply recipients still missing. Grouping folds several matching histories of a recipient
// into one row; each MAX is taken on its own, so the values may stem from different histories.
bool TZBRiyoRirekiView::LoadHistories(const Unit &Context, const QString &MovementTable, bool Extra)
{
    StatementText select;
    select.add(QStringLiteral("select c.ＩＤ番号, c.氏名姓, c.氏名名, c.氏名姓カナ, c.氏名名カナ, c.性別, "
                              "c.送迎時移動手段, c.補足コメント, MAX(d.利用区分ID) 利用区分ID"));
    // Only the main read selects the end date and office; an extra line keeps the ones copied from
    // the view's key.
    if (!Extra)
        select.add(
            QStringLiteral(", Max(d.終了年月日) as 終了年月日, Max(d.サービス機関ＣＤ) as サービス機関ＣＤ"));
    select.add(
        QStringLiteral(" from GROUPWARE.REイベント記録 a, ") + MovementTable +
        QStringLiteral(
            " b, BASIC.要介護者マスタ c, BASIC.利用履歴 d where a.利用者ID = c.ＩＤ番号 "
            "and a.利用者ID = d.ＩＤ番号 and a.イベント日 = b.イベント日 and a.イベントID = b.イベントID "));
    // The start/end movement that opened the history row (the visit and disability rows
    // name theirs the same way).
    if (Extra)
        select.add(QStringLiteral(
            " and a.運用グループID = b.運用グループID and b.利履サービス機関ID = d.サービス機関ＣＤ "
            "and b.利履開始年月日 = d.開始年月日 "));
    else
        select.add(
            QStringLiteral(" and a.運用グループID = b.運用ID and b.開終サービス機関ID = d.サービス機関ＣＤ "
                           "and b.開終開始年月日 = d.開始年月日 "));
    addUnit(select, FCUnyoGroupID, FCUnyoProjectID);
    // Matches the start of surname and given name run together. RTrim removes trailing blanks
    // between the two, so that アオ and イチ become アオイチ and are found by アオイ.
    if (!FCRiyosyaKana->Text().isEmpty()) {
        const QString kana = FCRiyosyaKana->Text() + QLatin1Char('%');
        select.add(QStringLiteral(" and RTrim(c.氏名姓カナ) || RTrim(c.氏名名カナ) Like :Kana "));
        select.bind([kana](db::Query &q) { q.parameter(QStringLiteral("Kana")).setText(kana); });
    }
    addPeriod(select, QStringLiteral("d.開始年月日"), QStringLiteral("d.終了年月日"), FCKijunDate,
              FCTekiyoDate);
    // The unit class limits the histories to the offices of its detail capacity. When the project
    // has no capacity for that class, no condition is added.
    if (Context.Project != nullptr && !FCUnyoKbnID->IsNull()) {
        if (const TZXDetailCapacity *detail = Context.Project->FindDetailCapacity(FCUnyoKbnID->Number())) {
            // With no usable code the list becomes "in (NULL)", which is true for no row, whereas
            // "in ()" would not be valid SQL. An empty capacity therefore finds nobody.
            const QString codes = integerList(detail->KikanList()->Strings());
            select.add(QStringLiteral(" and d.サービス機関ＣＤ in (") +
                       (codes.isEmpty() ? QStringLiteral("NULL") : codes) + QStringLiteral(") "));
        }
    }
    // The key's own office list comes on top of the capacity's, so an office must be in both. Here
    // an empty list means no condition, but a list with entries and no number among them finds
    // nobody.
    if (!Extra && FCServiceKikanList->Count() > 0) {
        const QString codes = integerList(FCServiceKikanList->Strings());
        select.add(QStringLiteral(" and d.サービス機関ＣＤ in (") +
                   (codes.isEmpty() ? QStringLiteral("NULL") : codes) + QStringLiteral(") "));
    }
    // The kana order holds within one read. Lines of an extra read are appended behind those of
    // the main one, so the whole list is in order only after SortRiyoRireki.
    select.add(QStringLiteral(
        " group by c.ＩＤ番号, c.氏名姓, c.氏名名, c.氏名姓カナ, c.氏名名カナ, c.性別, c.送迎時移動手段, "
        "c.補足コメント order by rtrim(c.氏名姓カナ) || rtrim(c.氏名名カナ)"));

    return eachRow(*FQuery, select, [&](const db::Query &row) {
        const QString recipientID = textOf(row, QStringLiteral("ＩＤ番号"));
        if (Extra && FindRiyosya(recipientID) != nullptr)
            return;
        auto *line = zx::zx_cast<TZBRiyoRireki>(FRiyoRirekiList->ZXAdd());
        // The line starts with a copy of the view's key; the recipient, and in the main read the
        // end date and office, are then written over it.
        line->OpenKeyAssign(ZXOpenKey());
        TZXRiyosyaID *recipient = line->ZXOpenKey()->ZXRiyosyaID();
        recipient->SetRiyosyaID(recipientID);
        recipient->SetRiyosyaName(joinedName(row, QStringLiteral("氏名姓"), QStringLiteral("氏名名")));
        recipient->SetRiyosyaKanaName(
            joinedName(row, QStringLiteral("氏名姓カナ"), QStringLiteral("氏名名カナ")));
        recipient->SetSeibetu(textOf(row, QStringLiteral("性別")));
        recipient->SetRiyosyaNameWithComment(textOf(row, QStringLiteral("補足コメント")));
        schedules::readNumber(row, QStringLiteral("送迎時移動手段"), line->SougeiIdoSyudan());
        schedules::readNumber(row, QStringLiteral("利用区分ID"), line->RiyoKbnID());
        if (!Extra) {
            schedules::readDate(row, QStringLiteral("終了年月日"),
                                line->ZXOpenKey()->ZXDateRange()->ToDate());
            line->ZXOpenKey()->ZXKikanID()->SetKikanID(integerOf(row, QStringLiteral("サービス機関ＣＤ"), 0));
        }
        if (Context.Type != nullptr && !line->RiyoKbnID()->IsNull()) {
            if (const TZXRiyoKbn *kind = Context.Type->FindRiyoKbn(line->RiyoKbnID()->Number())) {
                line->RiyoKbnName()->SetText(kind->RiyoKbnName()->Text());
                line->RiyoKbnRyakuName()->SetText(kind->RiyoKbnRyakuName()->Text());
                // The position in the type's list is kept beside the ID, so that the order follows
                // the master and not the numbers.
                line->Juni_RiyoKbnID()->SetNumber(positionOf(*Context.Type->RiyoKbnList(), kind));
            }
        }
    });
}

// Gives each listed recipient the room with the latest start among those valid in the period. The
// rows arrive per recipient with the newest start first, and only the first is used: with room 3
// from 1 April and room 5 from 10 April, the line gets room 5. Dropping the descending order would
// change the room chosen.
bool TZBRiyoRirekiView::LoadRooms(const Unit &Context)
{
    StatementText select;
    select.add(QStringLiteral("select a.利用者ID, b.居室ID, MAX(b.開始日) 開始日 from "
                              "GROUPWARE.REイベント記録 a, BASIC.RI異動居室 b "
                              "where a.運用グループID = b.運用ID and a.イベント日 = b.イベント日 and "
                              "a.イベントID = b.イベントID "));
    addUnit(select, FCUnyoGroupID, FCUnyoProjectID);
    addPeriod(select, QStringLiteral("b.開始日"), QStringLiteral("b.終了日"), FCKijunDate, FCTekiyoDate);
    select.add(QStringLiteral(" group by a.利用者ID, b.居室ID order by a.利用者ID, 開始日 desc"));
    return eachRow(*FQuery, select, [&](const db::Query &row) {
        TZBRiyoRireki *line = FindRiyosya(textOf(row, QStringLiteral("利用者ID")));
        if (line == nullptr || !line->RoomID()->IsNull())
            return;
        const int roomID = integerOf(row, QStringLiteral("居室ID"), 0);
        line->RoomID()->SetNumber(roomID);
        // A room the project does not know leaves only its ID on the line; name, position and
        // group stay null, and the line sorts after those with a position.
        const TZXUnyoRoom *room = Context.Project->FindRoom(roomID);
        if (room == nullptr)
            return;
        line->RoomName()->SetText(room->RoomName()->Text());
        line->Juni_RoomID()->SetNumber(positionOf(*Context.Project->RoomList(), room));
        if (room->RoomGroupID()->IsNull())
            return;
        const TZXUnyoRoomGroup *group = Context.Project->FindRoomGroup(room->RoomGroupID()->Number());
        if (group == nullptr)
            return;
        line->RoomGroupID()->SetNumber(group->RoomGroupID()->Number());
        line->RoomGroupName()->SetText(group->RoomGroupName()->Text());
        line->Juni_RoomGroupID()->SetNumber(positionOf(*Context.Project->RoomGroupList(), group));
        line->FloorNumber()->Assign(group->FloorNumber());
    });
}

void TZBRiyoRirekiView::ApplyRoomFilters()
{
    // Goes from the back because a deletion moves the items behind it forward; a forward loop
    // would skip the next line.
    const auto removeIf = [this](const std::function<bool(const TZBRiyoRireki *)> &goes) {
        for (int i = FRiyoRirekiList->Count() - 1; i >= 0; --i) {
            if (goes(Line(i)))
                FRiyoRirekiList->Delete(i);
        }
    };
    if (FCRoomGroupList->Count() > 0) {
        const QStringList kept = FCRoomGroupList->Strings();
        removeIf([&kept](const TZBRiyoRireki *line) { return !kept.contains(line->RoomGroupID()->Text()); });
    }
    if (FCFloorNumberIDS->Count() > 0) {
        const QStringList kept = FCFloorNumberIDS->Strings();
        // A line without a floor is dropped as soon as any floor is asked for.
        removeIf([&kept](const TZBRiyoRireki *line) {
            return line->FloorNumber()->IsNull() || !kept.contains(line->FloorNumber()->Text());
        });
    }
    // Only whether this text is empty counts here: when it is set, lines without a room group go,
    // whatever IDs it holds.
    if (!FCRoomGroupIDS->Text().isEmpty())
        removeIf([](const TZBRiyoRireki *line) { return line->RoomGroupID()->IsNull(); });
}

// Keeps only the lines of recipients expected on the base day. Weekly patterns give the first set,
// dated entries then correct it, and temporary stops override both, so the three reads must stay
// in this order. The recipient list and the cancelled list change only after all reads succeed; a
// failure before that leaves the lines as they were.
bool TZBRiyoRirekiView::NarrowToDay()
{
    const TDateTime day = FCKijunDate->Date();
    TStringList expected;
    TStringList cancelled;
    const auto bindDay = [day](db::Query &q) { q.parameter(QStringLiteral("KijunDate")).setDateTime(day); };
    // The resource kind of the row valid on the day, with a condition on its care content
    // (class "4" is not attended).
    const auto validKind = [](const QString &AContent) {
        // The argument is the rest of the comparison, operator and literal. A null class meets
        // neither "<> '4'" nor "= '4'", so such a kind does not let a weekly pattern count, yet
        // does not exclude a dated entry either.
        return QStringLiteral("exists (select 1 from BASIC.社会資源種類マスタ d where d.社会資源ＣＤ = c.社会資源ID "
                              "and d.社会資源種類ＣＤ = c.社会資源種類ID and d.適用開始日 <= :KijunDate "
                              "and (d.適用終了日 is null or d.適用終了日 >= :KijunDate) and d.介護内容種別 ") +
               AContent + QLatin1Char(')');
    };

    // A weekly pattern counts only through an attended resource kind valid on the day.
    StatementText weekly;
    weekly.add(QStringLiteral(
                   "select a.利用者ID, c.パターンID, c.曜日ID, c.指定週, c.開始日, c.間隔 "
                   "from GROUPWARE.REイベント記録 a, BASIC.RI異動週間履歴 b, BASIC.RI異動週間 c "
                   "where a.運用グループID = b.運用ID and a.イベント日 = b.イベント日 and a.イベントID = "
                   "b.イベントID "
                   "and b.運用ID = c.運用ID and b.イベント日 = c.イベント日 and b.イベントID = c.イベントID "
                   "and b.適用開始日 <= :KijunDate and (b.適用終了日 is null or b.適用終了日 >= :KijunDate) "
                   "and ") +
               validKind(QStringLiteral("<> '4'")));
    weekly.bind(bindDay);
    addUnit(weekly, FCUnyoGroupID, FCUnyoProjectID);
    weekly.add(QStringLiteral(" order by a.イベント日 desc, a.イベントID desc"));
    if (!eachRow(*FQuery, weekly, [&](const db::Query &row) {
        // A pattern without a start date is taken to start on the base day itself. A daily kind
        // then matches at once, and the weekly kind 5 matches if the day is the wanted weekday.
        const db::Field start = row.field(QStringLiteral("開始日"));
        if (fIsPatternDay(
                integerOf(row, QStringLiteral("パターンID"), 0), integerOf(row, QStringLiteral("曜日ID"), 0),
                integerOf(row, QStringLiteral("指定週"), 0), day, start.isNull() ? day : start.asDateTime(),
                integerOf(row, QStringLiteral("間隔"), 0)))
            addSorted(expected, textOf(row, QStringLiteral("利用者ID")));
    }))
        return false;

    // A dated entry counts unless its kind valid on the day is not attended.
    StatementText dated;
    dated.add(QStringLiteral(
                  "select a.利用者ID, c.出欠区分 from GROUPWARE.REイベント記録 a, BASIC.RI異動利用日履歴 b, "
                  "BASIC.RI異動利用日 c where a.運用グループID = b.運用ID and a.イベント日 = b.イベント日 "
                  "and a.イベントID = b.イベントID and b.運用ID = c.運用ID and b.イベント日 = c.イベント日 "
                  "and b.イベントID = c.イベントID and b.利用日開始日 <= :KijunDate "
                  "and (b.利用日終了日 is null or b.利用日終了日 >= :KijunDate) and c.利用日 = :KijunDate "
                  "and not ") +
              validKind(QStringLiteral("= '4'")));
    dated.bind(bindDay);
    addUnit(dated, FCUnyoGroupID, FCUnyoProjectID);
    // The oldest event comes first, so the entry of a later event has the last word for the same
    // day.
    dated.add(QStringLiteral(" order by a.イベント日, a.イベントID, c.利用日ID"));
    if (!eachRow(*FQuery, dated, [&](const db::Query &row) {
        const QString recipient = textOf(row, QStringLiteral("利用者ID"));
        // Class 1 expects the recipient, 2 takes them off and lists them as cancelled, 4 takes
        // them off without listing them. Other values, and null read as 0, change nothing.
        switch (integerOf(row, QStringLiteral("出欠区分"), 0)) {
        case 1:
            addSorted(expected, recipient);
            break;
        case 2:
            removeText(expected, recipient);
            addSorted(cancelled, recipient);
            break;
        case 4:
            removeText(expected, recipient);
            break;
        default:
            break;
        }
    }))
        return false;

    StatementText stops;
    stops.add(QStringLiteral(
        "select a.利用者ID from GROUPWARE.REイベント記録 a, BASIC.RI異動一時中止 c "
        "where a.運用グループID = c.運用ID and a.イベント日 = c.イベント日 and a.イベントID = c.イベントID "
        "and c.開始日 <= :KijunDate and (c.終了日 is null or c.終了日 >= :KijunDate) "));
    stops.bind(bindDay);
    addUnit(stops, FCUnyoGroupID, FCUnyoProjectID);
    // A stop covering the day cancels the recipient even if a dated entry had just added them. The
    // order of these rows does not matter, since each one does the same.
    if (!eachRow(*FQuery, stops, [&](const db::Query &row) {
        const QString recipient = textOf(row, QStringLiteral("利用者ID"));
        removeText(expected, recipient);
        addSorted(cancelled, recipient);
    }))
        return false;

    const QStringList kept = expected.Strings();
    for (int i = FRiyoRirekiList->Count() - 1; i >= 0; --i) {
        if (!kept.contains(Line(i)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID()))
            FRiyoRirekiList->Delete(i);
    }
    // A recipient cancelled by one entry and added again by a later one is in both lists at this
    // point; being expected wins, so the two end up disjoint.
    for (const QString &recipient : kept)
        removeText(cancelled, recipient);
    // The reads for the day do not apply the kana, office or room conditions, so this list may
    // hold IDs of recipients who were never among the lines.
    FDayCancelList->Assign(cancelled);
    return true;
}

bool TZBRiyoRirekiView::LoadStates()
{
    const TDateTime day = FCKijunDate->Date();
    // Each entry supplies the table c, the start of the where clause and the period columns of one
    // state. The shared conditions added later begin with "and", so every entry must contain its
    // "where".
    const struct
    {
        const char *state;
        QString tablesAndJoin;
        QString from;
        QString to;
    } states[] = {
        {"1",
         QStringLiteral(
             ", BASIC.R利用者入退院履歴 c where a.利用者ID = c.ＩＤ番号 and b.入退院SEQNO = c.SEQNO "
             "and a.業務区分ID = 3 "),
         QStringLiteral("c.入院日"), QStringLiteral("c.退院日")},
        {"2",
         QStringLiteral(", BASIC.R利用者外泊外出履歴 c where b.外泊サービス機関ID = c.サービス機関ＣＤ "
                        "and a.利用者ID = c.ＩＤ番号 and b.外泊SEQNO = c.SEQNO and a.業務区分ID = 5 "),
         QStringLiteral("c.外泊外出日"), QStringLiteral("c.帰所日")},
        {"3",
         QStringLiteral(
             ", BASIC.RI異動一時中止 c where a.運用グループID = c.運用ID and a.イベント日 = c.イベント日 "
             "and a.イベントID = c.イベントID and a.業務区分ID = 14 "),
         QStringLiteral("c.開始日"), QStringLiteral("c.終了日")},
    };
    // The three states in one read, in their order of precedence: a resident takes the
    // first state found.
    StatementText select;
    for (const auto &state : states) {
        if (&state != &states[0])
            select.add(QStringLiteral(" union all "));
        select.add(QStringLiteral("select '%1' as 状態, a.利用者ID from GROUPWARE.REイベント記録 a, BASIC.RI異動 b")
                       .arg(QString::fromLatin1(state.state)) +
                   state.tablesAndJoin +
                   QStringLiteral(" and a.運用グループID = b.運用ID and a.イベント日 = b.イベント日 and "
                                  "a.イベントID = b.イベントID "
                                  "and %1 <= :KijunDate and (%2 is null or %2 >= :KijunDate) ")
                       .arg(state.from, state.to));
        // Each part of the union needs its own group and project conditions; the parameters have
        // the same names and values in all three.
        addUnit(select, FCUnyoGroupID, FCUnyoProjectID);
    }
    select.bind([day](db::Query &q) { q.parameter(QStringLiteral("KijunDate")).setDateTime(day); });
    // Sorting by the state's text puts "1" before "2" and "3". The callback fills only an empty
    // state, so a recipient both in hospital and under a stop is marked "1"; another order would
    // change which state wins.
    select.add(QStringLiteral(" order by 状態, 利用者ID"));
    return eachRow(*FQuery, select, [&](const db::Query &row) {
        TZBRiyoRireki *line = FindRiyosya(textOf(row, QStringLiteral("利用者ID")));
        if (line != nullptr && line->StateInKijunDate()->Text().isEmpty())
            line->StateInKijunDate()->SetText(textOf(row, QStringLiteral("状態")));
    });
}

// Order 0 sorts by kana name and then ID; order 1 puts the room group's and room's positions ahead
// of these. Any other value leaves the list as it is.
void TZBRiyoRirekiView::SortRiyoRireki(int Order)
{
    if (Order != 0 && Order != 1)
        return;
    // Texts compare as the system's byte strings.
    const auto kana = [](const TZBRiyoRireki *line) {
        return rtl::toCp932(line->ZXOpenKey()->ZXRiyosyaID()->RiyosyaKanaName()).bytes;
    };
    const auto id = [](const TZBRiyoRireki *line) {
        return rtl::toCp932(line->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID()).bytes;
    };
    const auto juni = [](const TZXNumber *order) { return order->IsNull() ? 9999999 : order->Number(); };
    FRiyoRirekiList->SortItems([&](const TObject *left, const TObject *right) {
        const auto *a = static_cast<const TZBRiyoRireki *>(left);
        const auto *b = static_cast<const TZBRiyoRireki *>(right);
        if (Order == 1) {
            if (juni(a->Juni_RoomGroupID()) != juni(b->Juni_RoomGroupID()))
                return juni(a->Juni_RoomGroupID()) < juni(b->Juni_RoomGroupID());
            if (juni(a->Juni_RoomID()) != juni(b->Juni_RoomID()))
                return juni(a->Juni_RoomID()) < juni(b->Juni_RoomID());
        }
        if (kana(a) != kana(b))
            return kana(a) < kana(b);
        // The ID settles equal names, so that the result does not depend on the order before the
        // sort. IDs compare as text: "10" comes before "9".
        return id(a) < id(b);
    });
}

TZBRiyoRirekiView& gRiyoRirekiView()
{
    return ZXModuleObjects().Get<TZBRiyoRirekiView>();
}
