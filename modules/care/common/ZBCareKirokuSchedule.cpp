/*
 * Loads, saves and deletes care-record schedules together with their entries, and builds the fixed
 * table of hour slots. A load goes through AddLoadTo, which empties the view and then takes one of
 * two ways: a joined read of headers and entries that is queued on the shared reader, or, when a
 * role is set, two separate reads made at once. Both ways use the same row readers, so the column
 * names have to agree between them. A save writes a schedule row and then its entry rows, and
 * takes ranks from list order. The state carried from load to save is FLoadedForRole, which
 * decides whether a save may go ahead.
 */
#include "modules/care/common/ZBCareKirokuSchedule.h"

#include "modules/care/common/RecordRows.h"
#include "modules/care/common/UnitList.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXReadTogether.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/UnyoProjectStamp.h"

#include "platform/db/Query.h"

using zx::publish;

ZX_REGISTER_CLASS(TZBCKScheduleKiroku, TZXBasic, publish(QStringLiteral("_SEQ"), &TZBCKScheduleKiroku::SEQ),
                  publish(QStringLiteral("_TimeID"), &TZBCKScheduleKiroku::TimeID),
                  publish(QStringLiteral("_CKKomokuID"), &TZBCKScheduleKiroku::CKKomokuID))
ZX_REGISTER_CLASS(TZBCKSchedule, TZXBasic, publish(QStringLiteral("_ScheduleID"), &TZBCKSchedule::ScheduleID),
                  publish(QStringLiteral("_ScheduleName"), &TZBCKSchedule::ScheduleName),
                  publish(QStringLiteral("_CKScheduleKirokuList"), &TZBCKSchedule::CKScheduleKirokuList))
ZX_REGISTER_CLASS(TZBCKScheduleView, TZXBasic,
                  publish(QStringLiteral("_CKScheduleList"), &TZBCKScheduleView::CKScheduleList))
ZX_REGISTER_CLASS(TZBTimeInfo, TZXData, publish(QStringLiteral("_TimeID"), &TZBTimeInfo::TimeID),
                  publish(QStringLiteral("_Time"), &TZBTimeInfo::Time))
ZX_REGISTER_CLASS(TZBTimeInfoView, TZXBasic, publish(QStringLiteral("_TimeInfoList"), &TZBTimeInfoView::TimeInfoList))

namespace {

// Header and entry rows belong together by 運用ID, 運用事業ID and スケジュールID. The inserts below fill the
// three columns in both tables, and the joined read relies on them.
const QString kScheduleTable = QStringLiteral("GROUPWARE.RCケア記録SCH");
const QString kEntryTable = QStringLiteral("GROUPWARE.RCケア記録SCH記録");

// Writes the header row. Group and project come from the schedule's own open key, not from the
// view, so a list spanning several projects puts each schedule back under its own.
bool insertSchedule(TZXSQL& sql, const TZBCKSchedule& schedule, int rank)
{
    sql.Ini(gFuncParam->clQuery1, rmInsert);
    sql.AddTable(kScheduleTable);
    sql.SaveClass(QStringLiteral("運用ID"), schedule.ZXOpenKey()->ZXUnyoGroupID());
    sql.SaveClass(QStringLiteral("運用事業ID"), schedule.ZXOpenKey()->ZXUnyoProjectID());
    sql.SaveClass(QStringLiteral("スケジュールID"), schedule.ScheduleID());
    sql.SaveClass(QStringLiteral("スケジュール名"), schedule.ScheduleName());
    sql.SaveInteger(QStringLiteral("順位"), rank);
    sql.Run();
    return !sql.Error();
}

// The schedule's entry rows, ranked from 1; an entry without SEQ is numbered among them.
bool insertEntries(TZXSQL& sql, const TZBCKSchedule& schedule)
{
    // The key columns are taken from the schedule, since an entry is saved under its parent's
    // group, project and ID. Ini starts the shared statement afresh for each row; without it the
    // fields of the previous insert would still be on it.
    const auto insertEntry = [&sql, &schedule](const TZBCKScheduleKiroku& entry, int rank) {
        sql.Ini(gFuncParam->clQuery1, rmInsert);
        sql.AddTable(kEntryTable);
        sql.SaveClass(QStringLiteral("運用ID"), schedule.ZXOpenKey()->ZXUnyoGroupID());
        sql.SaveClass(QStringLiteral("運用事業ID"), schedule.ZXOpenKey()->ZXUnyoProjectID());
        sql.SaveClass(QStringLiteral("スケジュールID"), schedule.ScheduleID());
        sql.SaveClass(QStringLiteral("SEQ"), entry.SEQ());
        sql.SaveClass(QStringLiteral("時間ID"), entry.TimeID());
        sql.SaveClass(QStringLiteral("ケア記録項目ID"), entry.CKKomokuID());
        sql.SaveInteger(QStringLiteral("順位"), rank);
        sql.Run();
        return !sql.Error();
    };
    // The member pointer tells the helper which field to number when it is empty. That has to
    // happen before the callback runs, because the callback writes SEQ as it stands.
    return carerows::saveRanked(*schedule.CKScheduleKirokuList(), &TZBCKScheduleKiroku::SEQ, insertEntry);
}

// The schedule columns of the running select, past its group and unit.
void readSchedule(TZXSQL& sql, TZBCKSchedule& schedule)
{
    // Used by the joined read and by the role's header read. A column added here must also go into
    // the field list of BuildSchedulesWithEntries, which names its columns one by one, and into
    // insertSchedule.
    sql.LoadClass(QStringLiteral("スケジュールID"), schedule.ScheduleID());
    sql.LoadClass(QStringLiteral("スケジュール名"), schedule.ScheduleName());
}

// The entry columns of the running select.
void readScheduleEntry(TZXSQL& sql, TZBCKScheduleKiroku& entry)
{
    // The names are given without the table alias. SEQ, 時間ID and ケア記録項目ID occur once in the joined
    // field list, so they stay unambiguous there.
    sql.LoadClass(QStringLiteral("SEQ"), entry.SEQ());
    sql.LoadClass(QStringLiteral("時間ID"), entry.TimeID());
    sql.LoadClass(QStringLiteral("ケア記録項目ID"), entry.CKKomokuID());
}

bool stampProject(const TZXOpenKey& key)
{
    // The lambda picks which of the project's update times is stamped: the one for schedules,
    // leaving the choice of project to the key.
    return carerows::stampUnit(key, [](const TZXUnyoProject& held) { return held.KosinDateTime_KirokuSCH(); });
}

} // namespace

// --- TZBCKScheduleKiroku -----------------------------------------------------------------

TZBCKScheduleKiroku::TZBCKScheduleKiroku(TObject* AOwner) : TZXBasic(AOwner)
{
    // Ownership moves into the object with the unique_ptr; the raw pointer kept here is what the
    // getter hands out and must not be deleted.
    FSEQ = MemberInsert(std::make_unique<TZXAutoNumber>());
    FTimeID = MemberInsert(std::make_unique<TZXNumber>());
    FCKKomokuID = MemberInsert(std::make_unique<TZXNumber>());
}

// --- TZBCKSchedule -----------------------------------------------------------------------

TZBCKSchedule::TZBCKSchedule(TObject* AOwner) : TZXBasic(AOwner)
{
    FScheduleID = MemberInsert(std::make_unique<TZXAutoNumber>());
    FScheduleID->SetListAutoSetType(laCode);
    FScheduleName = MemberInsert(std::make_unique<TZXText>());
    FScheduleName->SetListAutoSetType(laName);
    // The list is told its element class, so ZXAdd on it creates entries of the type that
    // CKScheduleKiroku casts to.
    FCKScheduleKirokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCKScheduleKiroku>()));
}

TZBCKScheduleKiroku* TZBCKSchedule::CKScheduleKiroku(int AIndex) const
{
    return zx::zx_cast<TZBCKScheduleKiroku>(FCKScheduleKirokuList->Items(AIndex));
}

TZBCKScheduleKiroku* FindScheduleKiroku(const TZBCKSchedule& ASchedule, int ASEQ)
{
    for (int index = 0; index < ASchedule.CKScheduleKirokuList()->Count(); ++index) {
        TZBCKScheduleKiroku* entry = ASchedule.CKScheduleKiroku(index);
        // An entry that has not been numbered yet has no SEQ to compare, so it is passed over
        // whatever number is asked for.
        if (!entry->SEQ()->IsNull() && entry->SEQ()->Number() == ASEQ)
            return entry;
    }
    return nullptr;
}

// --- TZBCKScheduleView -------------------------------------------------------------------

TZBCKScheduleView::TZBCKScheduleView(TObject* AOwner) : TZXBasic(AOwner)
{
    FCIsAllUnyoGroup = KeyInsert(std::make_unique<TZXBoolean>());
    FCUnyoProjectID = KeyInsert(std::make_unique<TZXNumber>());
    FCKScheduleList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCKSchedule>()));
    FUpdateFlg = MemberInsert(std::make_unique<TZXBoolean>());
    FCRoleID = KeyInsert(std::make_unique<TZXNumber>());
}

TZBCKSchedule* TZBCKScheduleView::CKSchedule(int AIndex) const
{
    return zx::zx_cast<TZBCKSchedule>(FCKScheduleList->Items(AIndex));
}

TZBCKSchedule* FindScheduleByKey(const TZBCKScheduleView& AView, int AUnyoGroupID, int AUnyoProjectID,
                                 int AScheduleID)
{
    // ScheduleID alone is not enough of a key here: a view over several groups or projects can
    // hold the same ID more than once.
    return carerows::findInUnit(*AView.CKScheduleList(), AUnyoGroupID, AUnyoProjectID, &TZBCKSchedule::ScheduleID,
                                AScheduleID);
}

QString TZBCKScheduleView::NarrowedSaveMessage()
{
    // Tells the user that schedules loaded under a role filter cannot be saved, and to lift the
    // filter and load again.
    return QStringLiteral("役割で絞り込んで読み込んだスケジュールは保存できません。絞り込みを解除して読み込み直してください。");
}

bool TZBCKScheduleView::LoadFromDB()
{
    // Runs the load by itself through the same path as a shared one. If AddLoadTo fails, the &&
    // keeps the reads from running. With a role nothing has been queued, as the two reads are
    // already done by then.
    TZXReadTogether reads(gFuncParam->clQuery1);
    return AddLoadTo(reads) && reads.RunEachAlone();
}

// True does not yet mean that rows are present: without a role the list stays empty until AReads
// runs. The queued callbacks hold this view by pointer, so it has to outlive that run.
bool TZBCKScheduleView::AddLoadTo(TZXReadTogether& AReads)
{
    if (!StartLoad())
        return false;
    // A role narrows the entries only, never the schedules: that load keeps its two reads.
    if (FLoadedForRole)
        return LoadSchedules() && LoadEntries();
    // The first callback puts the select on the statement and the second walks its rows. The scope
    // keys are read when the first one is called, so they must not change between queueing and
    // running.
    AReads.Add([this](TZXSQL& sql) { BuildSchedulesWithEntries(sql); },
               [this](TZXSQL& sql) {
                   ReadSchedulesWithEntries(sql);
                   return true;
               });
    return true;
}

bool TZBCKScheduleView::StartLoad()
{
    // The guard gets both tables and the scope before the base load is called. A null group stands
    // for every group and a null project for every project.
    SetRecordGuard(carerows::unitGuard({kScheduleTable, kEntryTable},
                                       FCIsAllUnyoGroup->Value() ? nullptr : ZXOpenKey()->ZXUnyoGroupID(),
                                       FCUnyoProjectID->IsNull() ? nullptr : FCUnyoProjectID));
    // The qualified call reaches the base class; a plain LoadFromDB would come back here through
    // AddLoadTo without end.
    if (!TZXBasic::LoadFromDB())
        return false;
    // Emptied only after the base load has succeeded, so a refused load leaves the former list and
    // its role flag as they were, still matching each other.
    FCKScheduleList->Clear();
    // Remembers the state at load time. Clearing CRoleID afterwards does not make a narrowed list
    // complete, so the save asks this flag and not the key.
    FLoadedForRole = !FCRoleID->IsNull();
    return true;
}

void TZBCKScheduleView::BuildSchedulesWithEntries(TZXSQL& ASql) const
{
    TZXSQL& sql = ASql;
    sql.AddField(QStringLiteral("a.運用ID, a.運用事業ID, a.スケジュールID, a.スケジュール名, "
                                "b.SEQ, b.時間ID, b.ケア記録項目ID"));
    sql.AddTable(kScheduleTable, QStringLiteral("a"));
    sql.AddTable(kEntryTable, QStringLiteral("b"));
    // The (+) marks make this an outer join: a schedule without entries still gives one row, with
    // the b columns null. One with three entries gives three rows that repeat its header columns.
    sql.AddWhereString(QStringLiteral("a.運用ID = b.運用ID(+)"));
    sql.AddWhereString(QStringLiteral("a.運用事業ID = b.運用事業ID(+)"));
    sql.AddWhereString(QStringLiteral("a.スケジュールID = b.スケジュールID(+)"));
    carerows::addUnitWhere(sql, FCIsAllUnyoGroup->Value() ? nullptr : ZXOpenKey()->ZXUnyoGroupID(),
                           FCUnyoProjectID->IsNull() ? nullptr : FCUnyoProjectID);
    // The schedules in unit and rank order, each with its entries by slot and rank; the
    // schedule's key keeps its rows together where ranks tie.
    sql.AddOrderBy(QStringLiteral("a.運用事業ID, a.順位, a.運用ID, a.スケジュールID, b.時間ID, b.順位, b.SEQ"));
}

void TZBCKScheduleView::ReadSchedulesWithEntries(TZXSQL& ASql)
{
    // Turns the repeated header rows back into one schedule with its entries. It needs the rows of
    // a schedule side by side, which the ORDER BY provides. SEQ is named as the entry's key
    // column; it is null on the row of a schedule without entries.
    carerows::readUnitHeadersWithChildren<TZBCKSchedule, TZBCKScheduleKiroku>(
        ASql, *FCKScheduleList, ZXOpenKey(), QStringLiteral("スケジュールID"), QStringLiteral("SEQ"),
        &TZBCKSchedule::CKScheduleKirokuList,
        [&ASql](TZBCKSchedule& schedule) { readSchedule(ASql, schedule); },
        [&ASql](TZBCKScheduleKiroku& entry) { readScheduleEntry(ASql, entry); });
}

// First of the role's two reads. The role is left out of its conditions on purpose of the result:
// a schedule with no matching item must still appear in the list.
bool TZBCKScheduleView::LoadSchedules()
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kScheduleTable);
    if (!FCIsAllUnyoGroup->Value()) {
        sql.AddWhereEqual(QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID());
        if (!FCUnyoProjectID->IsNull())
            sql.AddWhereEqual(QStringLiteral("運用事業ID"), FCUnyoProjectID);
    }
    sql.AddOrderBy(QStringLiteral("運用事業ID, 順位"));
    return carerows::loadUnitHeaders<TZBCKSchedule>(sql, *FCKScheduleList, ZXOpenKey(), [&sql](TZBCKSchedule& schedule) { readSchedule(sql, schedule); });
}

// Must follow LoadSchedules, because the rows are attached to schedules already in the list by
// their ScheduleID.
bool TZBCKScheduleView::LoadEntries()
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddField(QStringLiteral("a.*"));
    sql.AddTable(kEntryTable, QStringLiteral("a"));
    carerows::addUnitWhere(sql, FCIsAllUnyoGroup->Value() ? nullptr : ZXOpenKey()->ZXUnyoGroupID(),
                           FCUnyoProjectID->IsNull() ? nullptr : FCUnyoProjectID);
    carerows::addRoleItemWhere(sql, *FCRoleID);
    // Within a schedule the rows arrive by hour slot and then rank, the same entry order as in the
    // joined read.
    sql.AddOrderBy(QStringLiteral("a.運用事業ID, a.スケジュールID, a.時間ID, a.順位"));
    // The entries of a schedule that is gone are passed over.
    return carerows::loadUnitChildren<TZBCKScheduleKiroku>(
        sql, *FCKScheduleList, QStringLiteral("スケジュールID"), &TZBCKSchedule::ScheduleID,
        &TZBCKSchedule::CKScheduleKirokuList, [&sql](TZBCKScheduleKiroku& entry) { readScheduleEntry(sql, entry); });
}

bool TZBCKScheduleView::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    // The role is not part of the scope handed over: with CRoleID set, the entries of other roles'
    // items are deleted as well.
    return carerows::deleteUnitRows({kScheduleTable, kEntryTable},
                                    FCIsAllUnyoGroup->Value() ? nullptr : ZXOpenKey()->ZXUnyoGroupID(),
                                    FCUnyoProjectID->IsNull() ? nullptr : FCUnyoProjectID);
}

bool TZBCKScheduleView::SaveToDB()
{
    // Checked ahead of the base save, so a refusal happens before anything in the database is
    // touched.
    if (FLoadedForRole) {
        ZXR().MWarning(NarrowedSaveMessage());
        return false;
    }
    if (!TZXBasic::SaveToDB())
        return false;
    TZXSQL& sql = ZXS();
    const auto insert = [&sql](const TZBCKSchedule& schedule, int rank) {
        // Header first, then entries, both with the ScheduleID held by the same object. A failed
        // header insert stops its entries from being written.
        return insertSchedule(sql, schedule, rank) && insertEntries(sql, schedule);
    };
    const bool written = carerows::saveRanked(*FCKScheduleList, &TZBCKSchedule::ScheduleID, insert);
    // The update time is stamped after the rows have gone in, and for the view's own project only.
    // With UpdateFlg set, a failed stamp makes the whole save report failure.
    return written && (!FUpdateFlg->Value() || stampProject(*ZXOpenKey()));
}

// --- TZBTimeInfo / TZBTimeInfoView -------------------------------------------------------

TZBTimeInfo::TZBTimeInfo(TObject* AOwner) : TZXData(AOwner)
{
    FTimeID = MemberInsert(std::make_unique<TZXNumber>());
    FTime = MemberInsert(std::make_unique<TZXTime>());
}

TZBTimeInfoView::TZBTimeInfoView(TObject* AOwner) : TZXBasic(AOwner)
{
    FTimeInfoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBTimeInfo>()));
}

TZBTimeInfo* TZBTimeInfoView::TimeInfo(int AIndex) const
{
    return zx::zx_cast<TZBTimeInfo>(FTimeInfoList->Items(AIndex));
}

bool TZBTimeInfoView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // Without this a second load would give 48 slots instead of 24.
    FTimeInfoList->Clear();
    for (int id = 1; id <= 24; ++id) {
        auto* slot = zx::zx_cast<TZBTimeInfo>(FTimeInfoList->ZXAdd());
        slot->TimeID()->SetNumber(id);
        // The text is the hour followed by 00, without a leading zero: slot 1 gives "000", slot 10
        // gives "900" and slot 24 gives "2300".
        slot->Time()->SetTime(QString::number(id - 1) + QStringLiteral("00"));
    }
    return true;
}

TZBTimeInfo* FindTimeInfo(const TZBTimeInfoView& AView, int ATimeID)
{
    // Searches by TimeID and not by position, so the result does not depend on list order. Before
    // LoadFromDB has filled the view the answer is null.
    for (int index = 0; index < AView.TimeInfoList()->Count(); ++index) {
        if (ZXNumberOf(AView.TimeInfo(index)->TimeID()) == ATimeID)
            return AView.TimeInfo(index);
    }
    return nullptr;
}
