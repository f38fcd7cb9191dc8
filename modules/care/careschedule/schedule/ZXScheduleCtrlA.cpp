/*
 * Keeps a schedule master in two tables, cuts the day into the rows of a time table, and supplies
 * a user's display defaults and the common base of schedule patterns. The master's load reads the
 * entries first and then hangs their linked care-record items on them by SEQNO; its save writes
 * each entry before its links, with the list position as the order. The time table runs no query
 * of its own: it counts the occurrences of the schedule list it was given, so that list has to be
 * filled before the load. Its rows find the step length through their owner chain, so they depend
 * on staying in the control's list.
 */
#include "modules/care/careschedule/schedule/ZXScheduleCtrlA.h"

#include "modules/care/common/RecordRows.h"

#include "framework/core/FuncParam.h"
#include "framework/core/GraphUtil.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXSystemSql.h"

#include "platform/db/Query.h"

#include <algorithm>
#include <map>

using zx::publish;

// The published names are strings of their own, so renaming a getter does not rename what is
// published; the two have to be kept in step by hand.
ZX_REGISTER_CLASS(TZXScheduleItemMCKKomoku, TZXBasic,
                  publish(QStringLiteral("_KirokuSEQ"), &TZXScheduleItemMCKKomoku::KirokuSEQ),
                  publish(QStringLiteral("_CKKomokuID"), &TZXScheduleItemMCKKomoku::CKKomokuID))
ZX_REGISTER_CLASS(TZXScheduleItemM, TZXTimeData, publish(QStringLiteral("_SEQNO"), &TZXScheduleItemM::SEQNO),
                  publish(QStringLiteral("_ScheduleItemName"), &TZXScheduleItemM::ScheduleItemName),
                  publish(QStringLiteral("_LinkKbn"), &TZXScheduleItemM::LinkKbn),
                  publish(QStringLiteral("_LinkUnyoGroupID"), &TZXScheduleItemM::LinkUnyoGroupID),
                  publish(QStringLiteral("_LinkUnyoProjectID"), &TZXScheduleItemM::LinkUnyoProjectID),
                  publish(QStringLiteral("_LinkUnyoGyomuID"), &TZXScheduleItemM::LinkUnyoGyomuID),
                  publish(QStringLiteral("_LinkGyomuKbnID"), &TZXScheduleItemM::LinkGyomuKbnID),
                  publish(QStringLiteral("_LinkSubjectID"), &TZXScheduleItemM::LinkSubjectID),
                  publish(QStringLiteral("_LinkRiyosyaID"), &TZXScheduleItemM::LinkRiyosyaID),
                  publish(QStringLiteral("_LinkRoomGroupID"), &TZXScheduleItemM::LinkRoomGroupID),
                  publish(QStringLiteral("_LinkCKKomokuList"), &TZXScheduleItemM::LinkCKKomokuList),
                  publish(QStringLiteral("_LinkCKKomokuID"), &TZXScheduleItemM::LinkCKKomokuID),
                  publish(QStringLiteral("_LinkKomokuListID"), &TZXScheduleItemM::LinkKomokuListID),
                  publish(QStringLiteral("_LinkRoomGroupIDS"), &TZXScheduleItemM::LinkRoomGroupIDS),
                  publish(QStringLiteral("_Note"), &TZXScheduleItemM::Note),
                  publish(QStringLiteral("_BGColor"), &TZXScheduleItemM::BGColor),
                  publish(QStringLiteral("_FontColor"), &TZXScheduleItemM::FontColor))
ZX_REGISTER_CLASS(TZXScheduleM, TZXBasic, publish(QStringLiteral("_ScheduleItemList"), &TZXScheduleM::ScheduleItemList))
ZX_REGISTER_CLASS(TZXTimeTable, TZXBasic, publish(QStringLiteral("_StartTime"), &TZXTimeTable::StartTime),
                  publish(QStringLiteral("_TimeRange"), &TZXTimeTable::TimeRange))
ZX_REGISTER_CLASS(TZXTimeTableCtrl, TZXBasic, publish(QStringLiteral("_DispTimeRange"), &TZXTimeTableCtrl::DispTimeRange),
                  publish(QStringLiteral("_TimeStep"), &TZXTimeTableCtrl::TimeStep),
                  publish(QStringLiteral("_TimeTableList"), &TZXTimeTableCtrl::TimeTableList))
ZX_REGISTER_CLASS(TZXMyScheduleUserEnv, TZXUserProgramEnv,
                  publish(QStringLiteral("_LastTimeRangeIdx"), &TZXMyScheduleUserEnv::LastTimeRangeIdx),
                  publish(QStringLiteral("_LastTimeStep"), &TZXMyScheduleUserEnv::LastTimeStep),
                  publish(QStringLiteral("_TimeRange1"), &TZXMyScheduleUserEnv::TimeRange1),
                  publish(QStringLiteral("_TimeRange2"), &TZXMyScheduleUserEnv::TimeRange2),
                  publish(QStringLiteral("_TimeRange3"), &TZXMyScheduleUserEnv::TimeRange3),
                  publish(QStringLiteral("_TimeRange4"), &TZXMyScheduleUserEnv::TimeRange4),
                  publish(QStringLiteral("_TimeRange5"), &TZXMyScheduleUserEnv::TimeRange5),
                  publish(QStringLiteral("_StartYobi"), &TZXMyScheduleUserEnv::StartYobi))
ZX_REGISTER_CLASS(TZXCustomSchedulePattern, TZXScheduleItemM)

namespace {

// The entries, one row each. The second table holds their linked care-record items and refers back
// by SEQNO, which is why guard and delete name both tables together.
const QString kMasterTable = QStringLiteral("GROUPWARE.SJスケジュールM");
const QString kMasterItemTable = QStringLiteral("GROUPWARE.SJ記録項目M");

// Also the end of the day as a time: 1440 minutes is written "2400", one past the last minute,
// 1439.
constexpr int kMinutesOfDay = 1440;

// Minutes since midnight: 09:30 gives 9 * 60 + 30 = 570. An unset time has no minute, so callers
// test IsNull first.
int minutesOf(const TZXTime& time)
{
    return time.Hour().toInt() * 60 + time.Min().toInt();
}

// The reverse of minutesOf, as four digits without a colon. Both parts are padded with zeros: 545
// gives "0905". Nothing wraps at midnight, so 1440 gives "2400" and not "0000".
QString timeText(int minutes)
{
    return QStringLiteral("%1%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Replaces a colour only when the column holds something, so an entry without a stored colour
// keeps the white background or black text set by its constructor.
void loadColor(const TZXSQL& sql, const QString& column, TZXColor* color)
{
    // The text is tested because the number cannot tell the cases apart: 0 is itself a valid
    // colour, black.
    if (!sql.LoadString(column).isEmpty())
        color->SetColor(static_cast<TColor>(sql.LoadInteger(column)));
}

} // namespace

// --- TZXScheduleItemMCKKomoku ------------------------------------------------------------

TZXScheduleItemMCKKomoku::TZXScheduleItemMCKKomoku(TObject* AOwner) : TZXBasic(AOwner)
{
    // Numbered within its own entry: SaveToDB gives a link without a number the next one among
    // that entry's links.
    FKirokuSEQ = MemberInsert(std::make_unique<TZXAutoNumber>());
    FKirokuSEQ->SetListAutoSetType(laCode);
    FCKKomokuID = MemberInsert(std::make_unique<TZXNumber>());
}

// --- TZXScheduleItemM --------------------------------------------------------------------

TZXScheduleItemM::TZXScheduleItemM(TObject* AOwner) : TZXTimeData(AOwner)
{
    // Stays null until the entry is first saved; TZXScheduleM::SaveToDB then numbers it among the
    // entries of the list.
    FSEQNO = MemberInsert(std::make_unique<TZXAutoNumber>());
    FSEQNO->SetListAutoSetType(laCode);
    FScheduleItemName = MemberInsert(std::make_unique<TZXText>());
    FScheduleItemName->SetListAutoSetType(laName);
    FLinkKbn = MemberInsert(std::make_unique<TZXNumber>());
    FLinkUnyoGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FLinkUnyoProjectID = MemberInsert(std::make_unique<TZXNumber>());
    FLinkUnyoGyomuID = MemberInsert(std::make_unique<TZXNumber>());
    FLinkGyomuKbnID = MemberInsert(std::make_unique<TZXNumber>());
    FLinkSubjectID = MemberInsert(std::make_unique<TZXNumber>());
    FLinkRiyosyaID = MemberInsert(std::make_unique<TZXRiyosyaID>());
    FLinkRoomGroupID = MemberInsert(std::make_unique<TZXNumber>());
    // An entry can link several care-record items through this list, stored in the second table,
    // besides the single LinkCKKomokuID kept in its own row.
    FLinkCKKomokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXScheduleItemMCKKomoku>()));
    FLinkCKKomokuID = MemberInsert(std::make_unique<TZXNumber>());
    FLinkKomokuListID = MemberInsert(std::make_unique<TZXNumber>());
    FLinkRoomGroupIDS = MemberInsert(std::make_unique<TStringList>());
    FNote = MemberInsert(std::make_unique<TZXText>());
    FBGColor = MemberInsert(std::make_unique<TZXColor>());
    // These two defaults last until a load finds a stored colour; see loadColor.
    FBGColor->SetColor(clWhite);
    FFontColor = MemberInsert(std::make_unique<TZXColor>());
    FFontColor->SetColor(clBlack);
}

TZXScheduleItemMCKKomoku* TZXScheduleItemM::LinkCKKomoku(int AIndex) const
{
    return zx::zx_cast<TZXScheduleItemMCKKomoku>(FLinkCKKomokuList->Items(AIndex));
}

// Points the open key at the operation group, unit and task the entry links to. The key is
// overwritten in place, so a caller that still needs the former values has to keep them itself.
void TZXScheduleItemM::LinkToOpenKey()
{
    // Only link kind 2 moves the open key. The null test comes first so that an entry without a
    // kind is not judged by its number.
    if (FLinkKbn->IsNull() || FLinkKbn->Number() != 2)
        return;
    ZXOpenKey()->ZXUnyoGroupID()->Assign(FLinkUnyoGroupID);
    ZXOpenKey()->ZXUnyoProjectID()->Assign(FLinkUnyoProjectID);
    ZXOpenKey()->ZXUnyoGyomuID()->Assign(FLinkUnyoGyomuID);
}

// --- TZXScheduleM ------------------------------------------------------------------------

TZXScheduleM::TZXScheduleM(TObject* AOwner) : TZXBasic(AOwner)
{
    // The list creates its items as TZXScheduleItemM, which is what lets ScheduleItem and the load
    // cast them back.
    FScheduleItemList = MemberInsert(std::make_unique<TZXTimeList>(this, TZXDataClass::Of<TZXScheduleItemM>()));
    // The master belongs to no operation group and is saved whole: every row of both tables.
    SetRecordGuard(carerows::unitGuard({kMasterTable, kMasterItemTable}, nullptr, nullptr));
}

TZXScheduleItemM* TZXScheduleM::ScheduleItem(int AIndex) const
{
    return zx::zx_cast<TZXScheduleItemM>(FScheduleItemList->Items(AIndex));
}

// Rebuilds the list from two selects. The list is emptied before the first one, so after a failure
// the former entries are gone and the result must not be taken for the stored master.
bool TZXScheduleM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    FScheduleItemList->Clear();
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kMasterTable);
    sql.AddOrderBy(QStringLiteral("順位"));
    sql.Run();
    if (sql.Error())
        return false;
    // Finds the owner of each linked item in the second pass. The pointers refer to entries owned
    // by the list, so the list must not be cleared while the map is in use.
    std::map<int, TZXScheduleItemM*> bySeqNo;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* entry = zx::zx_cast<TZXScheduleItemM>(FScheduleItemList->ZXAdd());
        // Each entry starts with the master's open key; LinkToOpenKey can later redirect it.
        entry->OpenKeyAssign(ZXOpenKey());
        sql.LoadClass(QStringLiteral("SEQNO"), entry->SEQNO());
        sql.LoadClass(QStringLiteral("スケジュール名"), entry->ScheduleItemName());
        sql.LoadClass(QStringLiteral("連携区分"), entry->LinkKbn());
        sql.LoadClass(QStringLiteral("連携運用グループID"), entry->LinkUnyoGroupID());
        sql.LoadClass(QStringLiteral("連携運用事業ID"), entry->LinkUnyoProjectID());
        sql.LoadClass(QStringLiteral("連携運用業務ID"), entry->LinkUnyoGyomuID());
        sql.LoadClass(QStringLiteral("連携業務区分ID"), entry->LinkGyomuKbnID());
        sql.LoadClass(QStringLiteral("連携主体ID"), entry->LinkSubjectID());
        sql.LoadClass(QStringLiteral("連携利用者ID"), entry->LinkRiyosyaID());
        sql.LoadClass(QStringLiteral("連携居室グループID"), entry->LinkRoomGroupID());
        sql.LoadClass(QStringLiteral("連携ケア記録項目ID"), entry->LinkCKKomokuID());
        sql.LoadClass(QStringLiteral("連携項目リストID"), entry->LinkKomokuListID());
        sql.LoadClass(QStringLiteral("連携居室グループIDS"), entry->LinkRoomGroupIDS());
        sql.LoadClass(QStringLiteral("備考"), entry->Note());
        loadColor(sql, QStringLiteral("背景色"), entry->BGColor());
        loadColor(sql, QStringLiteral("文字色"), entry->FontColor());
        bySeqNo.emplace(entry->SEQNO()->Number(), entry); // the first entry of a number keeps it
    }
    // Ends the first select before the second one takes over the same query, clQuery1.
    sql.Fin();

    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kMasterItemTable);
    // The order numbers start again at 1 for each entry, so rows of different entries come mixed:
    // first of A, first of B, second of A. Each still reaches its owner through the map, and the
    // order within an entry holds.
    sql.AddOrderBy(QStringLiteral("順位"));
    sql.Run();
    // At this point the entries are already listed but have no links yet, so false here means a
    // half-filled list.
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        const auto owner = bySeqNo.find(sql.LoadInteger(QStringLiteral("SEQNO")));
        if (owner == bySeqNo.end())
            continue; // a link of an entry that is gone
        auto* link = zx::zx_cast<TZXScheduleItemMCKKomoku>(owner->second->LinkCKKomokuList()->ZXAdd());
        sql.LoadClass(QStringLiteral("記録SEQ"), link->KirokuSEQ());
        sql.LoadClass(QStringLiteral("ケア記録項目ID"), link->CKKomokuID());
    }
    sql.Fin();
    return true;
}

bool TZXScheduleM::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    // The master belongs to no operation group: every row goes.
    return carerows::deleteUnitRows({kMasterTable, kMasterItemTable}, nullptr, nullptr);
}

// Writes the whole list with inserts; the statements here neither update nor remove a row, which
// is DeleteDB's part. It stops at the first failure with the earlier rows already inserted, so
// undoing them is left to the caller's transaction.
bool TZXScheduleM::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    TZXSQL& sql = ZXS();
    for (int index = 0; index < FScheduleItemList->Count(); ++index) {
        TZXScheduleItemM& entry = *ScheduleItem(index);
        // The number must be set before the insert because the link rows below repeat it, and the
        // load can attach a link only by a matching SEQNO. Entries that have a number keep it, so
        // it does not follow the list order.
        if (entry.SEQNO()->IsNull())
            entry.SEQNO()->SetNumber(zx::nextNumberAmong(*FScheduleItemList, &TZXScheduleItemM::SEQNO));
        sql.Ini(gFuncParam->clQuery1, rmInsert);
        sql.AddTable(kMasterTable);
        sql.SaveClass(QStringLiteral("SEQNO"), entry.SEQNO());
        sql.SaveClass(QStringLiteral("スケジュール名"), entry.ScheduleItemName());
        sql.SaveClass(QStringLiteral("連携区分"), entry.LinkKbn());
        sql.SaveClass(QStringLiteral("連携運用グループID"), entry.LinkUnyoGroupID());
        sql.SaveClass(QStringLiteral("連携運用事業ID"), entry.LinkUnyoProjectID());
        sql.SaveClass(QStringLiteral("連携運用業務ID"), entry.LinkUnyoGyomuID());
        sql.SaveClass(QStringLiteral("連携業務区分ID"), entry.LinkGyomuKbnID());
        sql.SaveClass(QStringLiteral("連携主体ID"), entry.LinkSubjectID());
        sql.SaveClass(QStringLiteral("連携利用者ID"), entry.LinkRiyosyaID());
        sql.SaveClass(QStringLiteral("連携居室グループID"), entry.LinkRoomGroupID());
        sql.SaveClass(QStringLiteral("連携ケア記録項目ID"), entry.LinkCKKomokuID());
        sql.SaveClass(QStringLiteral("連携項目リストID"), entry.LinkKomokuListID());
        sql.SaveClass(QStringLiteral("連携居室グループIDS"), entry.LinkRoomGroupIDS());
        sql.SaveClass(QStringLiteral("備考"), entry.Note());
        // Colours are written even when they are still the defaults, so after one save the columns
        // are filled and loadColor takes them from the row.
        sql.SaveInteger(QStringLiteral("背景色"), static_cast<int>(entry.BGColor()->Color()));
        sql.SaveInteger(QStringLiteral("文字色"), static_cast<int>(entry.FontColor()->Color()));
        // The order is taken from the list position, index 0 becoming 1. Moving an entry in the
        // list and saving is therefore enough to change the order of the next load.
        sql.SaveInteger(QStringLiteral("順位"), index + 1);
        sql.Run();
        if (sql.Error())
            return false;
        const TZXList& links = *entry.LinkCKKomokuList();
        for (int position = 0; position < links.Count(); ++position) {
            TZXScheduleItemMCKKomoku& link = *entry.LinkCKKomoku(position);
            // Numbers count within one entry only: two entries may both have a link 1, and SEQNO
            // tells them apart.
            if (link.KirokuSEQ()->IsNull())
                link.KirokuSEQ()->SetNumber(zx::nextNumberAmong(links, &TZXScheduleItemMCKKomoku::KirokuSEQ));
            // Reuses the query of the entry's insert, which has already run; the entry's columns
            // are not touched again after this.
            sql.Ini(gFuncParam->clQuery1, rmInsert);
            sql.AddTable(kMasterItemTable);
            sql.SaveClass(QStringLiteral("SEQNO"), entry.SEQNO());
            sql.SaveClass(QStringLiteral("記録SEQ"), link.KirokuSEQ());
            sql.SaveClass(QStringLiteral("ケア記録項目ID"), link.CKKomokuID());
            sql.SaveInteger(QStringLiteral("順位"), position + 1);
            sql.Run();
            if (sql.Error())
                return false;
        }
    }
    return true;
}

// --- TZXTimeTable / TZXTimeTableCtrl -----------------------------------------------------

TZXTimeTable::TZXTimeTable(TObject* AOwner) : TZXBasic(AOwner)
{
    FStartTime = MemberInsert(std::make_unique<TZXTime>());
    FTimeRange = MemberInsert(std::make_unique<TZXTimeRange>());
}

// Climbs from the row to the list that owns it and on to the list's owner, the control. A row
// created outside such a list has no control and gets null.
TZXTimeTableCtrl* TZXTimeTable::OwningCtrl() const
{
    const auto* list = zx::zx_cast<const TZXList>(Owner());
    return list == nullptr ? nullptr : zx::zx_cast<TZXTimeTableCtrl>(list->Owner());
}

// Works the range out anew at each call and stores it in FTimeRange, so a changed start or step
// shows at once, and a value set there from outside does not last.
TZXTimeRange* TZXTimeTable::GetTimeRange() const
{
    FTimeRange->FrTime()->Assign(FStartTime);
    // The end is the last minute inside the step: start 0900 with step 60 gives 540 + 60 - 1 =
    // 599, "0959". Without a control or a start time the end is left as it was.
    if (const TZXTimeTableCtrl* ctrl = OwningCtrl(); ctrl != nullptr && !FStartTime->IsNull())
        FTimeRange->ToTime()->SetTime(timeText(minutesOf(*FStartTime) + ctrl->TimeStep()->Number() - 1));
    return FTimeRange;
}

TZXTimeTableCtrl::TZXTimeTableCtrl(TObject* AOwner) : TZXBasic(AOwner)
{
    FDispTimeRange = KeyInsert(std::make_unique<TZXTimeRange>());
    FTimeStep = KeyInsert(std::make_unique<TZXNumber>());
    // One hour per row unless the caller sets another step.
    FTimeStep->SetNumber(60);
    FTimeTableList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXTimeTable>()));
}

TZXTimeTable* TZXTimeTableCtrl::TimeTable(int AIndex) const
{
    return zx::zx_cast<TZXTimeTable>(FTimeTableList->Items(AIndex));
}

// Builds the rows in memory. Each shown step gets as many rows as its busiest date has occurrences
// starting in it, so that one date's occurrences can each take a row.
bool TZXTimeTableCtrl::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    FTimeTableList->Clear();
    // An unset step counts as 0 and is refused below. The list is already empty by then, so no
    // rows of an earlier load remain.
    const int step = FTimeStep->IsNull() ? 0 : FTimeStep->Number();
    if (step <= 0)
        return false; // a step that never advances has no rows
    // The span's end is the start of the first step that is no longer shown.
    const int spanFrom = FDispTimeRange->FrTime()->IsNull() ? 0 : minutesOf(*FDispTimeRange->FrTime());
    // An end of 1800 gives 1079, so with step 60 the row of 1700 is the last and 1800 (1080) drops
    // out. Without an end the limit is 1439, the last minute of the day.
    const int spanTo = (FDispTimeRange->ToTime()->IsNull() ? kMinutesOfDay : minutesOf(*FDispTimeRange->ToTime())) - 1;
    // Steps are counted from midnight, not from the start of the span: with step 60 and a span
    // from 0930, the first row is 1000, because the 0900 step begins before the span.
    for (int i = 0; i < kMinutesOfDay / step; ++i) {
        const int start = step * i;
        if (start < spanFrom || start > spanTo)
            continue;
        // Inclusive, to match GetTimeRange: the step from 540 ends at 599, and an occurrence at
        // 600 belongs to the next one.
        const int end = start + step - 1;
        // Occurrences per start date, for this step alone. Dates do not add up, since occurrences
        // on different dates can share a row.
        std::map<QString, int> perDate;
        int busiest = 0;
        // Without a schedule list nothing is counted and each shown step gets its single row.
        for (int index = 0; FScheduleList != nullptr && index < FScheduleList->Count(); ++index) {
            const auto* occurrence = zx::zx_cast<const TZXCustomSchedulePattern>(FScheduleList->Items(index));
            if (occurrence == nullptr)
                continue;
            const TZXDateTime& from = *occurrence->DateTimePeriod()->From();
            // An occurrence without a start time falls into no step and adds no row.
            if (from.Time()->IsNull())
                continue;
            // Only the start counts: an occurrence from 0900 to 1100 adds to the 0900 step and not
            // to the 1000 one.
            const int minute = minutesOf(*from.Time());
            if (minute < start || minute > end)
                continue;
            // A new date starts at 0 in the map, so its first occurrence counts 1. The date
            // without the time is the key, so 0905 and 0940 of one day count together.
            const int count = ++perDate[from.FormatString(QStringLiteral("yyyymmdd"))];
            busiest = std::max(busiest, count);
        }
        // Three occurrences on one date and one on another make three rows, all with the same
        // start time; a step with none still gets one row, so the table has no gaps.
        for (int copy = 0; copy < std::max(busiest, 1); ++copy) {
            auto* row = zx::zx_cast<TZXTimeTable>(FTimeTableList->ZXAdd());
            row->StartTime()->SetTime(timeText(start));
        }
    }
    return true;
}

// --- TZXMyScheduleUserEnv ----------------------------------------------------------------

TZXMyScheduleUserEnv::TZXMyScheduleUserEnv(TObject* AOwner)
    : TZXUserProgramEnv(AOwner), FTimeRangeCodeList(std::make_unique<TStringList>())
{
    FLastTimeRangeIdx = MemberInsert(std::make_unique<TZXNumber>());
    FLastTimeStep = MemberInsert(std::make_unique<TZXNumber>());
    for (TZXTimeRange*& range : FTimeRanges)
        range = MemberInsert(std::make_unique<TZXTimeRange>());
    FStartYobi = MemberInsert(std::make_unique<TZXNumber>());
}

// Fills in what the user has not stored yet and then rebuilds the code list, in that order, so
// that default ranges appear in the list as well.
bool TZXMyScheduleUserEnv::LoadFromDB()
{
    if (!TZXUserProgramEnv::LoadFromDB())
        return false;
    // The defaults apply only when all the ranges are empty; a single stored range keeps the
    // others empty. In the default case the last index is set to 1 too, whatever was loaded for
    // it.
    if (std::all_of(std::begin(FTimeRanges), std::end(FTimeRanges), [](const TZXTimeRange* r) { return r->IsNull(); })) {
        FTimeRanges[0]->FrTime()->SetTime(QStringLiteral("0000"));
        FTimeRanges[0]->ToTime()->SetTime(QStringLiteral("2400"));
        FTimeRanges[1]->FrTime()->SetTime(QStringLiteral("0900"));
        FTimeRanges[1]->ToTime()->SetTime(QStringLiteral("1800"));
        FLastTimeRangeIdx->SetNumber(1);
    }
    if (FLastTimeStep->IsNull())
        FLastTimeStep->SetNumber(60);
    // Rebuilt from nothing at each load, as entries of the form number=text. Empty ranges are left
    // out but the numbers do not close up: with ranges 1 and 3 set, the entries begin with "1="
    // and "3=".
    FTimeRangeCodeList->Clear();
    for (int number = 1; number <= 5; ++number) {
        if (!TimeRange(number)->IsNull())
            FTimeRangeCodeList->Add(QString::number(number) + QLatin1Char('=') + TimeRange(number)->GetShortText());
    }
    if (FStartYobi->IsNull())
        FStartYobi->SetNumber(1);
    return true;
}

// --- TZXCustomSchedulePattern ------------------------------------------------------------

TZXCustomSchedulePattern::TZXCustomSchedulePattern(TObject* AOwner) : TZXScheduleItemM(AOwner)
{
    // Date and number belong together: a pattern's first save fills both, and the schedule's
    // GetPattern and GetExec look up by both.
    FPatternDate = MemberInsert(std::make_unique<TZXDate>());
    FPatternID = MemberInsert(std::make_unique<TZXNumber>());
    FRepeatKbn = MemberInsert(std::make_unique<TZXText>());
    FUpdateInfo = MemberInsert(std::make_unique<TZXUpdateInfoEx>());
    FExpandDate = MemberInsert(std::make_unique<TZXDate>());
    // The number of stored occurrences, for a load that asks for counts (CIsEditCount) instead of
    // generating.
    FEditCount = MemberInsert(std::make_unique<TZXNumber>());
    FRoomID = MemberInsert(std::make_unique<TZXNumber>());
    FRoomName = MemberInsert(std::make_unique<TZXText>());
    FRoomJuni = MemberInsert(std::make_unique<TZXNumber>());
    FRoomGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FRoomGroupName = MemberInsert(std::make_unique<TZXText>());
    FRoomGroupJuni = MemberInsert(std::make_unique<TZXNumber>());
    FRiyoKbnID = MemberInsert(std::make_unique<TZXNumber>());
    FRiyoKbnName = MemberInsert(std::make_unique<TZXText>());
    FCKKomokuName = MemberInsert(std::make_unique<TZXText>());
    FIdoStatus = MemberInsert(std::make_unique<TZXText>());
}

// Turns the absence state into its display text: "1" is in hospital, "2" staying away, and any
// other value, the empty one included, gives an empty text. This "2" is a resident's state and
// differs from the "2" of the load condition CIdoKbn, which lists both kinds of absence.
QString TZXCustomSchedulePattern::GetIdoStatusText() const
{
    if (FIdoStatus->Text() == QLatin1String("1"))
        return QStringLiteral("入院中");
    if (FIdoStatus->Text() == QLatin1String("2"))
        return QStringLiteral("外泊中");
    return QString();
}
