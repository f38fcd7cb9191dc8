/*
 * Loads, deletes and saves the achievement records of plan goals, for day-service plans and for
 * facility plans, which live in different tables under different keys. The type number of the
 * record picks the path in each operation. A load fills one list with achievement details and
 * another with the short-term goals they refer to; only the details are written back. The same
 * date and recipient rules shape the load, the delete and the guard conditions, so they have to
 * change together. The guard is chosen, and for facilities the organisation codes are read, before
 * the base class loads or saves.
 */
#include "framework/system/movements/ZBPlanAchieveRec.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

#include <functional>

ZX_REGISTER_CLASS(TZBPlanAchieveRecDeta, TZXBasic)
ZX_REGISTER_CLASS(TZBPlanMokuhyo, TZXBasic)
ZX_REGISTER_CLASS(TZBPlanAchieveRec, TZXBasic)

namespace {

constexpr int kFacilityType = 30;
constexpr int kDayServiceType = 90;
// Types 90 and 100 share the day-service tables; ChooseGuard treats both as 90.
constexpr int kDayCareType = 100;

const QString kDayAchievements = QStringLiteral("DAY.PT通所計画達成記録");
const QString kFacilityAchievements = QStringLiteral("CAREPLAN.K施設計画達成記録");

TZXSystemConnection connection()
{
    return TZXSystemConnection{}.Resolved();
}

// The base date (the row's period contains it; a single date column equals it) and the
// date range (the row's period overlaps it, open ends open), each when set.
void addDateRules(TZXSQL& sql, const QString& from, const QString& to, const TZBPlanAchieveRec& r)
{
    if (!r.CKijunDate->IsNull()) {
        // Passing the same column name twice marks a single date column. With a base date of 10
        // May, 記録日 must be 10 May itself, while a goal running from 1 April to 30 June matches
        // because its period contains that day.
        if (from == to)
            sql.AddWhere(from + QStringLiteral(" = :KijunDate"), QStringLiteral("KijunDate"), r.CKijunDate);
        else
            sql.AddWhereDateRange2(from, to, r.CKijunDate, r.CKijunDate);
    }
    const TZXDateRange& range = *r.CKijunDateRange;
    // One end of the range is enough to add the rule. A range from 1 to 31 May finds a goal
    // running from 15 April to 15 May, since overlapping suffices.
    if (!range.FrDate()->IsNull() || !range.ToDate()->IsNull())
        sql.AddWhereDateRange2(from, to, range.FrDate(), range.ToDate());
}

// A null recipient adds no condition, so a load then covers all recipients the other rules let
// through. DeleteDB cannot rely on this helper for its limit and tests the recipient itself.
void addRecipient(TZXLockingSQL& sql, const QString& column, const TZBPlanAchieveRec& r)
{
    if (!r.CRiyosyaID->IsNull())
        sql.AddWhere(column + QStringLiteral(" = :RiyosyaID"), QStringLiteral("RiyosyaID"), r.CRiyosyaID);
}

// "column in (...)" of the organisation codes, each written as the number it reads as.
void addOrganisations(TZXSQL& sql, const QString& column, const QStringList& codes)
{
    // An empty list adds no condition, and the statement is then limited by its other rules alone.
    if (codes.isEmpty())
        return;
    QStringList numbers;
    // The codes become part of the SQL text instead of bound values, so each is reduced to an
    // integer first: "0012" becomes 12, and a code that is no number becomes 0.
    for (const QString& code : codes)
        numbers << QString::number(code.trimmed().toInt());
    sql.AddWhereString(column + QStringLiteral(" in (") + numbers.join(QLatin1Char(',')) + QLatin1Char(')'));
}

// The new item takes the parent's open key first and readKey then loads the row's own parts over
// it. The order matters: the other way round, the parent's key would replace what the row
// supplied. The list must create items of type Item, as the cast result is used unchecked.
template <class Item>
Item& addKeyed(TZXList& list, const TZXBasic& parent)
{
    auto& item = *zx::zx_cast<Item>(list.ZXAdd());
    item.OpenKeyAssign(parent.ZXOpenKey());
    return item;
}

// The columns by which each kind of plan keys its achievements and short-term goals.
struct GoalColumns {
    QString goal;     // the goal's number within its plan
    QString plan;     // the plan's number
    QString fromDate; // the short-term period
    QString toDate;
};

using KeyReader = std::function<void(TZXLockingSQL&, TZXOpenKey&)>;

// Runs the select of achievement rows and adds a detail for each row: its key through
// readKey, then its goal, day, achievement and note.
bool readDetails(TZXLockingSQL& sql, TZBPlanAchieveRec& owner, const GoalColumns& columns, const KeyReader& readKey)
{
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& detail = addKeyed<TZBPlanAchieveRecDeta>(*owner.PlanAchieveRecDetaList, owner);
        // Which key parts are loaded depends on the kind of plan: event day and number for day
        // service; organisation, recipient and history number for a facility. SaveToDB writes the
        // same parts back and FindDetail compares them.
        readKey(sql, *detail.ZXOpenKey());
        sql.LoadClass(columns.goal, detail.KadaiID);
        sql.LoadClass(QStringLiteral("記録日"), detail.RecDate);
        sql.LoadClass(QStringLiteral("目標達成度ID"), detail.AchieveID);
        sql.LoadClass(QStringLiteral("備考"), detail.Biko);
    }
    sql.Fin();
    return true;
}

// Runs the select of short-term goals and adds one for each row: its key through
// readKey, then its plan, goal, texts and period.
bool readGoals(TZXLockingSQL& sql, TZBPlanAchieveRec& owner, const GoalColumns& columns, const KeyReader& readKey)
{
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& goal = addKeyed<TZBPlanMokuhyo>(*owner.V_PlanMokuhyoList, owner);
        readKey(sql, *goal.ZXOpenKey());
        // Goals carry their plan's number, which the selects take from a joined plan table;
        // details do not load it.
        sql.LoadClass(columns.plan, goal.KeikakuNO);
        sql.LoadClass(columns.goal, goal.KadaiID);
        sql.LoadClass(QStringLiteral("課題"), goal.V_Kadai);
        sql.LoadClass(QStringLiteral("短期目標"), goal.V_TankiMokuhyo);
        sql.LoadClass(columns.fromDate, goal.V_TankiMokuhyoDateRange->FrDate());
        sql.LoadClass(columns.toDate, goal.V_TankiMokuhyoDateRange->ToDate());
    }
    sql.Fin();
    return true;
}

// Null counts as 0, so in FindDetail a detail without a goal number matches a search for goal 0.
int numberOf(const TZXNumber& value)
{
    return value.IsNull() ? 0 : value.Number();
}

// Cuts off the time of day, which is the fraction of a TDateTime: 45000.75 and 45000.25 both give
// 45000.
qint64 dayOf(TDateTime value)
{
    return static_cast<qint64>(value);
}

} // namespace

TZBPlanAchieveRecDeta::TZBPlanAchieveRecDeta(TObject* AOwner) : TZXBasic(AOwner) {}
TZBPlanMokuhyo::TZBPlanMokuhyo(TObject* AOwner) : TZXBasic(AOwner) {}
TZBPlanAchieveRec::TZBPlanAchieveRec(TObject* AOwner) : TZXBasic(AOwner) {}

// Sets the record guard that fits the current type. The conditions are functions that read dates,
// recipient and organisations from this object when they are called, so a change of those values
// needs no new guard; only a change of type does. They hold a plain pointer to this object and
// must not be used after it is gone.
void TZBPlanAchieveRec::ChooseGuard()
{
    const int type = IsDayService() ? kDayServiceType : IsFacility() ? kFacilityType : 0;
    if (type == FGuardedType)
        return;
    FGuardedType = type;
    // The rows a save replaces: the recipient's achievements of the dates the load read
    // (none without a date rule, as such a save deletes nothing).
    const TZXGuardedRows::Condition ofDates{
        [this](TZXSQL& sql) {
            // Without a date rule the condition has to match no row at all; leaving it out would
            // make the guard cover achievements of every date.
            if (ReplacesDates())
                addDateRules(sql, QStringLiteral("記録日"), QStringLiteral("記録日"), *this);
            else
                sql.AddWhereString(QStringLiteral("1 = 0"));
        },
        [this] {
            // Puts the three dates into one text, with an empty part for a null date. A base date
            // of 45000 without a range gives "45000--", and a range from 45000 to 45030 without a
            // base date gives "-45000-45030", so the two kinds of rule stay distinct.
            const auto text = [](const TZXDate* date) { return date->IsNull() ? QString() : QString::number(date->Date(), 'f', 0); };
            return QStringList{text(CKijunDate), text(CKijunDateRange->FrDate()), text(CKijunDateRange->ToDate())}.join(
                QLatin1Char('-'));
        }};
    if (type == kDayServiceType) {
        // Day-service rows name the recipient only through the plan events.
        const TZXGuardedRows::Condition ofRecipient{
            [this](TZXSQL& sql) {
                // These two values are bound here for the subselect below. An event numbered 12 on
                // 10 May 2024 is compared there as "20240510-12"; day and number must match
                // together, since the number alone is not what the load joins on.
                sql.AddWhereParam(QStringLiteral("GuardGroup"), ZXOpenKey()->ZXUnyoGroupID());
                sql.AddWhereParam(QStringLiteral("GuardRecipient"), CRiyosyaID);
                // The event's day and number as one text: the pair among the recipient's events.
                sql.AddWhereString(QStringLiteral("to_char(イベント日, 'yyyymmdd') || '-' || イベントID in "
                                                  "(select to_char(イベント日, 'yyyymmdd') || '-' || イベントID from "
                                                  "GROUPWARE.REイベント記録 where 運用グループID = :GuardGroup "
                                                  "and 利用者ID = :GuardRecipient)"));
            },
            [this] { return CRiyosyaID->Text(); }};
        SetRecordGuard(TZXRecordGuard::Compared(
            {kDayAchievements,
             {{QStringLiteral("運用ID"), [this] { return ZXOpenKey()->ZXUnyoGroupID(); }}},
             {},
             {ofDates, ofRecipient}}));
    } else if (type == kFacilityType) {
        // The organisations the business serves, as the load and the save read them.
        const TZXGuardedRows::Condition ofOrganisations{
            [this](TZXSQL& sql) { addOrganisations(sql, QStringLiteral("サービス機関ＣＤ"), FGuardedOrganisations); },
            [this] { return FGuardedOrganisations.join(QLatin1Char(',')); }};
        // Facility rows hold the recipient themselves, so it serves as a key column here and no
        // subselect on events is needed.
        SetRecordGuard(TZXRecordGuard::Compared({kFacilityAchievements,
                                                 {{QStringLiteral("ＩＤ番号"), [this] { return CRiyosyaID; }}},
                                                 {},
                                                 {ofDates, ofOrganisations}}));
    } else {
        // Other types have no achievement rows here, and a guard left from an earlier type would
        // watch the wrong table.
        SetRecordGuard(nullptr);
    }
}

TZBPlanAchieveRecDeta* TZBPlanAchieveRec::Detail(int AIndex) const
{
    return zx::zx_cast<TZBPlanAchieveRecDeta>(PlanAchieveRecDetaList->Items(AIndex));
}

TZBPlanMokuhyo* TZBPlanAchieveRec::Mokuhyo(int AIndex) const
{
    return zx::zx_cast<TZBPlanMokuhyo>(V_PlanMokuhyoList->Items(AIndex));
}

// True as soon as one of the three dates is set, so a range open at one end counts. DeleteDB and
// the guard both ask this, which keeps the guarded rows in step with the deleted ones.
bool TZBPlanAchieveRec::ReplacesDates() const
{
    const TZXDateRange& range = *CKijunDateRange;
    return !CKijunDate->IsNull() || !range.FrDate()->IsNull() || !range.ToDate()->IsNull();
}

bool TZBPlanAchieveRec::IsDayService() const
{
    return CUnyoTypeID->Number() == kDayServiceType || CUnyoTypeID->Number() == kDayCareType;
}

bool TZBPlanAchieveRec::IsFacility() const
{
    return CUnyoTypeID->Number() == kFacilityType;
}

// Reads the comma-separated codes of the business in the open key: "12, 15,,20" gives 12, 15 and
// 20. When the business has no row the result is an empty list and true. After a failed statement
// the caller's list is left as it was.
bool TZBPlanAchieveRec::ReadOrganisations(QStringList& ACodes) const
{
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用事業"));
    sql.AddField(QStringLiteral("サービス機関IDS"));
    sql.AddWhereEqual(QStringLiteral("運用グループID"), ZXOpenKey()->ZXUnyoGroupID());
    sql.AddWhereEqual(QStringLiteral("運用事業ID"), ZXOpenKey()->ZXUnyoProjectID());
    sql.Run();
    if (sql.Error())
        return false;
    ACodes.clear();
    if (!sql.GetEOF()) {
        TZXText codes;
        sql.LoadClass(QStringLiteral("サービス機関IDS"), &codes);
        for (const QString& code : codes.Text().split(QLatin1Char(','), Qt::SkipEmptyParts))
            ACodes << code.trimmed();
    }
    sql.Fin();
    return true;
}

bool TZBPlanAchieveRec::LoadFromDB()
{
    ChooseGuard();
    // The guard's organisation condition reads this list, so it must be filled before the base
    // class runs.
    if (IsFacility() && !ReadOrganisations(FGuardedOrganisations))
        return false;
    if (!TZXBasic::LoadFromDB())
        return false;
    if (IsDayService())
        return LoadDayService();
    if (IsFacility())
        return LoadFacility();
    // For other types the base load is all there is, and both lists get nothing from here.
    return true;
}

// Reads the details first and then the goals, in two selects. Details are chosen by their record
// date, goals by their short-term period, so a goal is listed even when it has no achievement yet.
bool TZBPlanAchieveRec::LoadDayService()
{
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(kDayAchievements, QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("b"));
    sql.AddField(QStringLiteral("a.*"));
    sql.AddWhere(QStringLiteral("a.運用ID = :UnyoID"), QStringLiteral("UnyoID"), ZXOpenKey()->ZXUnyoGroupID());
    sql.AddWhereString(QStringLiteral("a.運用ID = b.運用グループID"));
    // Event numbers are matched together with their day and group; dropping one of these
    // conditions would pair rows with events of other days or groups.
    sql.AddWhereString(QStringLiteral("a.イベント日 = b.イベント日"));
    sql.AddWhereString(QStringLiteral("a.イベントID = b.イベントID"));
    addDateRules(sql, QStringLiteral("a.記録日"), QStringLiteral("a.記録日"), *this);
    addRecipient(sql, QStringLiteral("b.利用者ID"), *this);
    sql.AddOrderBy(QStringLiteral("b.利用者ID, a.記録日, a.課題ID"));
    const GoalColumns columns{QStringLiteral("課題ID"), QStringLiteral("計画NO"), QStringLiteral("短期目標開始日"),
                              QStringLiteral("短期目標終了日")};
    if (!readDetails(sql, *this, columns, [](TZXLockingSQL& row, TZXOpenKey& key) {
            row.LoadClass(QStringLiteral("イベント日"), key.ZXEventDate());
            row.LoadClass(QStringLiteral("イベントID"), key.ZXEventID());
        }))
        return false;

    TZXLockingSQL goals;
    goals.IniOn(connection(), rmSelect);
    goals.AddTable(QStringLiteral("DAY.PT通所計画課題"), QStringLiteral("a"));
    goals.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("b"));
    goals.AddTable(QStringLiteral("DAY.PT通所計画"), QStringLiteral("c"));
    goals.AddField(QStringLiteral("a.イベント日, a.イベントID, a.課題ID, a.課題, a.短期目標, a.短期目標開始日, a.短期目標終了日, "
                                  "b.利用者ID, c.計画NO"));
    // The event supplies the recipient and the plan row supplies 計画NO. Both are joined on group,
    // event day and event number, so a goal whose plan row is absent does not appear.
    goals.AddWhereString(QStringLiteral("a.運用ID = b.運用グループID"));
    goals.AddWhereString(QStringLiteral("a.イベント日 = b.イベント日"));
    goals.AddWhereString(QStringLiteral("a.イベントID = b.イベントID"));
    goals.AddWhereString(QStringLiteral("a.運用ID = c.運用ID"));
    goals.AddWhereString(QStringLiteral("a.イベント日 = c.イベント日"));
    goals.AddWhereString(QStringLiteral("a.イベントID = c.イベントID"));
    goals.AddWhere(QStringLiteral("a.運用ID = :UnyoID"), QStringLiteral("UnyoID"), ZXOpenKey()->ZXUnyoGroupID());
    // Goals followed up by achievement records, with a short-term period of their own.
    goals.AddWhereString(QStringLiteral("a.短期目標実績管理区分 = '2'"));
    goals.AddWhereString(QStringLiteral("a.短期目標期間区分 = '1'"));
    addDateRules(goals, QStringLiteral("a.短期目標開始日"), QStringLiteral("a.短期目標終了日"), *this);
    addRecipient(goals, QStringLiteral("b.利用者ID"), *this);
    goals.AddOrderBy(QStringLiteral("b.利用者ID, c.計画NO, a.順位"));
    return readGoals(goals, *this, columns, [](TZXLockingSQL& row, TZXOpenKey& key) {
        // The recipient comes from the joined event, so goals of several recipients can be told
        // apart when no recipient is set.
        row.LoadClass(QStringLiteral("利用者ID"), key.ZXRiyosyaID());
        row.LoadClass(QStringLiteral("イベント日"), key.ZXEventDate());
        row.LoadClass(QStringLiteral("イベントID"), key.ZXEventID());
    });
}

bool TZBPlanAchieveRec::LoadFacility()
{
    // A local list is read for this select; the guard keeps the list read at the start of the load
    // or save.
    QStringList organisations;
    if (!ReadOrganisations(organisations))
        return false;
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(kFacilityAchievements, QStringLiteral("a"));
    sql.AddField(QStringLiteral("a.*"));
    addOrganisations(sql, QStringLiteral("a.サービス機関ＣＤ"), organisations);
    addDateRules(sql, QStringLiteral("a.記録日"), QStringLiteral("a.記録日"), *this);
    addRecipient(sql, QStringLiteral("a.ＩＤ番号"), *this);
    sql.AddOrderBy(QStringLiteral("a.ＩＤ番号, a.記録日, a.課題ＮＯ"));
    // The facility tables spell their number columns with full-width letters and name the period
    // differently, so these names cannot be swapped with the day-service ones.
    const GoalColumns columns{QStringLiteral("課題ＮＯ"), QStringLiteral("計画ＮＯ"), QStringLiteral("短期期間開始"),
                              QStringLiteral("短期期間終了")};
    // Both rows name their plan by organisation, recipient and history number.
    const KeyReader readKey = [](TZXLockingSQL& row, TZXOpenKey& key) {
        row.LoadClass(QStringLiteral("サービス機関ＣＤ"), key.ZXKikanID());
        row.LoadClass(QStringLiteral("ＩＤ番号"), key.ZXRiyosyaID());
        row.LoadClass(QStringLiteral("履歴ＮＯ"), key.ZXRirekiNO());
    };
    if (!readDetails(sql, *this, columns, readKey))
        return false;

    TZXLockingSQL goals;
    goals.IniOn(connection(), rmSelect);
    goals.AddTable(QStringLiteral("CAREPLAN.K施設サービス計画2_1"), QStringLiteral("a"));
    goals.AddTable(QStringLiteral("CAREPLAN.Kケアプランメイン"), QStringLiteral("b"));
    goals.AddField(QStringLiteral("a.サービス機関ＣＤ, a.ＩＤ番号, a.履歴ＮＯ, a.課題ＮＯ, a.課題, a.短期目標, a.短期期間開始, "
                                  "a.短期期間終了, b.計画ＮＯ"));
    // The main plan row supplies 計画ＮＯ for the goal; organisation, recipient and history number are
    // all needed to hit the right plan version.
    goals.AddWhereString(QStringLiteral("a.サービス機関ＣＤ = b.サービス機関ＣＤ"));
    goals.AddWhereString(QStringLiteral("a.ＩＤ番号 = b.ＩＤ番号"));
    goals.AddWhereString(QStringLiteral("a.履歴ＮＯ = b.履歴ＮＯ"));
    addOrganisations(goals, QStringLiteral("a.サービス機関ＣＤ"), organisations);
    // The same two conditions as for day-service goals, the second under this table's own column
    // name.
    goals.AddWhereString(QStringLiteral("a.短期目標実績管理区分 = '2'"));
    goals.AddWhereString(QStringLiteral("a.短期期間区分 = '1'"));
    addDateRules(goals, QStringLiteral("a.短期期間開始"), QStringLiteral("a.短期期間終了"), *this);
    addRecipient(goals, QStringLiteral("a.ＩＤ番号"), *this);
    goals.AddOrderBy(QStringLiteral("a.ＩＤ番号, b.計画ＮＯ, a.順位"));
    return readGoals(goals, *this, columns, readKey);
}

// Removes the achievements within the date rules for one recipient. Without a date or a recipient
// it leaves them all in place and still reports success, because the statements below would
// otherwise reach far beyond the rows being edited.
bool TZBPlanAchieveRec::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    if (!ReplacesDates() || CRiyosyaID->IsNull())
        return true;
    if (IsDayService()) {
        // The recipient's plan events of the group, then their rows of the dates.
        struct Event {
            TZXDate date;
            TZXNumber id;
        };
        std::vector<std::unique_ptr<Event>> events;
        TZXLockingSQL select;
        select.IniOn(connection(), rmSelect);
        select.AddTable(QStringLiteral("GROUPWARE.REイベント記録"));
        select.AddField(QStringLiteral("イベント日, イベントID"));
        select.AddWhere(QStringLiteral("運用グループID = :UnyoID"), QStringLiteral("UnyoID"), ZXOpenKey()->ZXUnyoGroupID());
        select.AddWhere(QStringLiteral("利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), CRiyosyaID);
        select.Run();
        if (select.Error())
            return false;
        for (; !select.GetEOF(); select.Next()) {
            auto event = std::make_unique<Event>();
            select.LoadClass(QStringLiteral("イベント日"), &event->date);
            select.LoadClass(QStringLiteral("イベントID"), &event->id);
            events.push_back(std::move(event));
        }
        // The events are all collected and the select is finished before the first delete starts.
        select.Fin();
        // One delete per event, because the achievement rows have no recipient column to filter
        // on. A recipient without events leaves nothing to delete and counts as success. A failure
        // ends the loop, and deletes already run are not undone here.
        for (const auto& event : events) {
            TZXLockingSQL deletion;
            deletion.IniOn(connection(), rmDelete);
            deletion.AddTable(kDayAchievements);
            deletion.AddWhereEqual(QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID());
            deletion.AddWhereEqual(QStringLiteral("イベント日"), &event->date);
            deletion.AddWhereEqual(QStringLiteral("イベントID"), &event->id);
            addDateRules(deletion, QStringLiteral("記録日"), QStringLiteral("記録日"), *this);
            deletion.Run();
            if (deletion.Error())
                return false;
        }
        return true;
    }
    if (IsFacility()) {
        QStringList organisations;
        if (!ReadOrganisations(organisations))
            return false;
        TZXLockingSQL deletion;
        deletion.IniOn(connection(), rmDelete);
        deletion.AddTable(kFacilityAchievements);
        // Facility rows carry organisation and recipient, so one statement does it. Its three
        // conditions mirror those of the load, which keeps rows that the load did not show from
        // being removed.
        addOrganisations(deletion, QStringLiteral("サービス機関ＣＤ"), organisations);
        addDateRules(deletion, QStringLiteral("記録日"), QStringLiteral("記録日"), *this);
        deletion.AddWhere(QStringLiteral("ＩＤ番号 = :RiyosyaID"), QStringLiteral("RiyosyaID"), CRiyosyaID);
        deletion.Run();
        return !deletion.Error();
    }
    return false;
}

// Inserts a row for each detail after the base save has succeeded. The goals list is not written.
// On a failed insert it returns false at once, leaving rows already inserted for the caller to
// deal with.
bool TZBPlanAchieveRec::SaveToDB()
{
    ChooseGuard();
    if (IsFacility() && !ReadOrganisations(FGuardedOrganisations))
        return false;
    if (!TZXBasic::SaveToDB())
        return false;
    for (int index = 0; index < PlanAchieveRecDetaList->Count(); ++index) {
        const TZBPlanAchieveRecDeta& detail = *Detail(index);
        const TZXOpenKey& key = *detail.ZXOpenKey();
        TZXLockingSQL insert;
        if (IsDayService()) {
            insert.IniOn(connection(), rmInsert);
            insert.AddTable(kDayAchievements);
            // The group comes from this record, the event from the detail, because the details of
            // one list can belong to different plan events.
            insert.SaveClass(QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID());
            insert.SaveClass(QStringLiteral("イベント日"), key.ZXEventDate());
            insert.SaveClass(QStringLiteral("イベントID"), key.ZXEventID());
            insert.SaveClass(QStringLiteral("課題ID"), detail.KadaiID);
        } else if (IsFacility()) {
            insert.IniOn(connection(), rmInsert);
            insert.AddTable(kFacilityAchievements);
            // All three key parts come from the detail's own open key, so a newly added detail
            // needs them filled in before the save.
            insert.SaveClass(QStringLiteral("サービス機関ＣＤ"), key.ZXKikanID());
            insert.SaveClass(QStringLiteral("ＩＤ番号"), key.ZXRiyosyaID());
            insert.SaveClass(QStringLiteral("履歴ＮＯ"), key.ZXRirekiNO());
            insert.SaveClass(QStringLiteral("課題ＮＯ"), detail.KadaiID);
        } else {
            continue;
        }
        insert.SaveClass(QStringLiteral("記録日"), detail.RecDate);
        insert.SaveClass(QStringLiteral("目標達成度ID"), detail.AchieveID);
        insert.SaveClass(QStringLiteral("備考"), detail.Biko);
        insert.Run();
        if (insert.Error())
            return false;
    }
    return true;
}

// Which arguments count depends on the type: day service compares AEventDate and AEventID, a
// facility compares AKikanID, ARiyosyaID and ARirekiNO. Record day and goal are compared for both.
// The first match in list order is returned; for other types there is none.
TZBPlanAchieveRecDeta* TZBPlanAchieveRec::FindDetail(int AEventID, int AKikanID, TDateTime ARecDate, int AKadaiID,
                                                     int ARirekiNO, const QString& ARiyosyaID, TDateTime AEventDate) const
{
    for (int index = 0; index < PlanAchieveRecDetaList->Count(); ++index) {
        TZBPlanAchieveRecDeta* detail = Detail(index);
        // Days are compared without their time, so a record of 10 May 09:00 is found by 10 May
        // 00:00. A detail without a record date cannot match.
        if (detail->RecDate->IsNull() || dayOf(detail->RecDate->Date()) != dayOf(ARecDate) ||
            numberOf(*detail->KadaiID) != AKadaiID)
            continue;
        const TZXOpenKey& key = *detail->ZXOpenKey();
        if (IsDayService()) {
            // The null test comes first so that an event day that is not set is not read as a
            // date.
            if (!key.ZXEventDate()->IsNull() && dayOf(key.ZXEventDate()->Date()) == dayOf(AEventDate) &&
                numberOf(*key.ZXEventID()) == AEventID)
                return detail;
        } else if (IsFacility()) {
            if (key.ZXKikanID()->KikanID() == AKikanID && key.ZXRiyosyaID()->GetRiyosyaID(0) == ARiyosyaID &&
                numberOf(*key.ZXRirekiNO()) == ARirekiNO)
                return detail;
        }
    }
    return nullptr;
}
