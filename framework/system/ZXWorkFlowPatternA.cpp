#include "framework/system/ZXWorkFlowPatternA.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

#include <cmath>

using zx::publish;

ZX_REGISTER_CLASS(TZXWorkFlowPatternApproval, TZXBasic,
                  publish(QStringLiteral("SeqNo"), &TZXWorkFlowPatternApproval::SeqNo),
                  publish(QStringLiteral("ApprovalUserID"), &TZXWorkFlowPatternApproval::ApprovalUserID),
                  publish(QStringLiteral("V_ApprovalUserName"), &TZXWorkFlowPatternApproval::V_ApprovalUserName),
                  publish(QStringLiteral("PostName"), &TZXWorkFlowPatternApproval::PostName),
                  publish(QStringLiteral("Jyunban"), &TZXWorkFlowPatternApproval::Jyunban))
ZX_REGISTER_CLASS(TZXWorkFlowPattern, TZXBasic,
                  publish(QStringLiteral("TekiyoDateRange"), &TZXWorkFlowPattern::TekiyoDateRange),
                  publish(QStringLiteral("PatternName"), &TZXWorkFlowPattern::PatternName),
                  publish(QStringLiteral("UnyoGroupID"), &TZXWorkFlowPattern::UnyoGroupID),
                  publish(QStringLiteral("UnyoProjectID"), &TZXWorkFlowPattern::UnyoProjectID),
                  publish(QStringLiteral("UnyoGyomuID"), &TZXWorkFlowPattern::UnyoGyomuID),
                  publish(QStringLiteral("RoomGroupIDS"), &TZXWorkFlowPattern::RoomGroupIDS),
                  publish(QStringLiteral("ApprovalOrderKbn"), &TZXWorkFlowPattern::ApprovalOrderKbn),
                  publish(QStringLiteral("IsWorkFlowSiyoUmu"), &TZXWorkFlowPattern::IsWorkFlowSiyoUmu),
                  publish(QStringLiteral("V_ApprovalCount"), &TZXWorkFlowPattern::V_ApprovalCount),
                  publish(QStringLiteral("WorkFlowPatternApprovalList"),
                          &TZXWorkFlowPattern::WorkFlowPatternApprovalList))
ZX_REGISTER_CLASS(TZXWorkFlowPatternRec, TZXBasic,
                  publish(QStringLiteral("PatternID"), &TZXWorkFlowPatternRec::PatternID),
                  publish(QStringLiteral("WorkFlowPatternList"), &TZXWorkFlowPatternRec::WorkFlowPatternList))
ZX_REGISTER_CLASS(TZXWorkFlowPatternRecView, TZXBasic,
                  publish(QStringLiteral("WorkFlowPatternRecList"), &TZXWorkFlowPatternRecView::WorkFlowPatternRecList))

namespace {

const QString kYes = QStringLiteral("2");
const QString kNo = QStringLiteral("1");
const QString kPatternTable = QStringLiteral("GROUPWARE.WFM回覧パターン");
const QString kApproverTable = QStringLiteral("GROUPWARE.WFM回覧パターン承認者");

template <class T>
T* insert(TZXData& owner)
{
    return owner.MemberInsert(std::make_unique<T>());
}

TZXSystemConnection host()
{
    return TZXSystemConnection{}.Resolved();
}

void readEntryRow(TZXSQL& sql, TZXWorkFlowPattern& entry)
{
    sql.LoadClass(QStringLiteral("履歴NO"), entry.RirekiNO());
    sql.LoadClass(QStringLiteral("適用開始日"), entry.TekiyoDateRange()->FrDate());
    sql.LoadClass(QStringLiteral("適用終了日"), entry.TekiyoDateRange()->ToDate());
    sql.LoadClass(QStringLiteral("回覧パターン名"), entry.PatternName());
    sql.LoadClass(QStringLiteral("運用グループID"), entry.UnyoGroupID());
    sql.LoadClass(QStringLiteral("運用事業ID"), entry.UnyoProjectID());
    sql.LoadClass(QStringLiteral("運用業務ID"), entry.UnyoGyomuID());
    sql.LoadClass(QStringLiteral("居室グループIDS"), entry.RoomGroupIDS());
    sql.LoadClass(QStringLiteral("承認順序区分"), entry.ApprovalOrderKbn());
    sql.LoadBoolean(QStringLiteral("電子回覧使用有無"), entry.IsWorkFlowSiyoUmu(), kYes);
}

// Appends an entry to the pattern's list with the key of AKeySource.
TZXWorkFlowPattern* appendEntry(const TZXWorkFlowPatternRec& pattern, const TZXBasic& keySource)
{
    auto* entry = static_cast<TZXWorkFlowPattern*>(pattern.WorkFlowPatternList()->ZXAdd());
    entry->OpenKeyAssign(keySource.ZXOpenKey());
    return entry;
}

// The approvers of a pattern (AEntry none: of every entry, each row to the entry of its
// history number) with the users' names; false when they could not be read.
bool loadApprovers(const TZXWorkFlowPatternRec* pattern, TZXWorkFlowPattern* entry, int patternID)
{
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(host(), rmSelect);
    sql.AddField(QStringLiteral("A.*, B.*"));
    sql.AddTable(kApproverTable, QStringLiteral("A"));
    sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー"), QStringLiteral("B"));
    sql.AddWhere(QStringLiteral("A.回覧パターンID = :回覧パターンID"), QStringLiteral("回覧パターンID"),
                 values.Number(patternID));
    if (entry != nullptr)
        sql.AddWhere(QStringLiteral("A.履歴NO = :履歴NO"), QStringLiteral("履歴NO"), entry->RirekiNO());
    sql.AddWhereString(QStringLiteral("A.承認者ID = B.ユーザーID(+)"));
    sql.AddOrderBy(entry != nullptr ? QStringLiteral("A.順番") : QStringLiteral("A.履歴NO, A.順番"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        TZXWorkFlowPattern* target =
            entry != nullptr ? entry : pattern->FindPatternByRirekiNO(sql.LoadInteger(QStringLiteral("履歴NO")));
        if (target == nullptr)
            continue;
        auto* approver = static_cast<TZXWorkFlowPatternApproval*>(target->WorkFlowPatternApprovalList()->ZXAdd());
        sql.LoadClass(QStringLiteral("SEQNO"), approver->SeqNo());
        sql.LoadClass(QStringLiteral("承認者ID"), approver->ApprovalUserID());
        sql.LoadClass(QStringLiteral("役職名"), approver->PostName());
        sql.LoadClass(QStringLiteral("名前"), approver->V_ApprovalUserName());
        sql.LoadClass(QStringLiteral("順番"), approver->Jyunban());
    }
    sql.Fin();
    return true;
}

} // namespace

// TZXWorkFlowPatternApproval

TZXWorkFlowPatternApproval::TZXWorkFlowPatternApproval(TObject* AOwner) : TZXBasic(AOwner)
{
    FSeqNo = insert<TZXAutoNumber>(*this);
    FApprovalUserID = insert<TZXNumber>(*this);
    FV_ApprovalUserName = KeyInsert(std::make_unique<TZXText>());
    FPostName = KeyInsert(std::make_unique<TZXText>());
    FJyunban = insert<TZXNumber>(*this);
}

// TZXWorkFlowPattern

TZXWorkFlowPattern::TZXWorkFlowPattern(TObject* AOwner) : TZXBasic(AOwner)
{
    FTekiyoDateRange = insert<TZXDateRange>(*this);
    FPatternName = insert<TZXText>(*this);
    FUnyoGroupID = KeyInsert(std::make_unique<TZXNumber>());
    FUnyoProjectID = KeyInsert(std::make_unique<TZXNumber>());
    FUnyoGyomuID = KeyInsert(std::make_unique<TZXNumber>());
    FRoomGroupIDS = insert<TStringList>(*this);
    FApprovalOrderKbn = insert<TZXNumber>(*this);
    FIsWorkFlowSiyoUmu = insert<TZXBoolean>(*this);
    FV_ApprovalCount = insert<TZXNumber>(*this);
    FWorkFlowPatternApprovalList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXWorkFlowPatternApproval>()));
}

TZXAutoNumber* TZXWorkFlowPattern::RirekiNO() const
{
    return ZXOpenKey()->ZXRirekiNO();
}

int TZXWorkFlowPattern::OwnerPatternID() const
{
    const auto* pattern = zx::zx_cast<TZXWorkFlowPatternRec>(Parent());
    return pattern != nullptr && !pattern->PatternID()->IsNull() ? pattern->PatternID()->Number() : 0;
}

bool TZXWorkFlowPattern::LoadFromDB()
{
    const int patternID = OwnerPatternID();
    // The key survives the inherited load, which clears the content only.
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(host(), rmSelect);
    sql.AddTable(kPatternTable);
    sql.AddWhere(QStringLiteral("回覧パターンID = :回覧パターンID"), QStringLiteral("回覧パターンID"),
                 values.Number(patternID));
    sql.AddWhere(QStringLiteral("履歴NO = :履歴NO"), QStringLiteral("履歴NO"), RirekiNO());
    sql.Run();
    // A pattern read in part is not loaded: its save rewrites it whole, and a missing
    // entry reads as "no circulation" (the error has been shown).
    if (sql.Error())
        return false;
    if (!sql.GetEOF())
        readEntryRow(sql, *this);
    sql.Fin();
    return loadApprovers(nullptr, this, patternID);
}

// TZXWorkFlowPatternRec

TZXWorkFlowPatternRec::TZXWorkFlowPatternRec(TObject* AOwner) : TZXBasic(AOwner)
{
    FPatternID = KeyInsert(std::make_unique<TZXAutoNumber>());
    // The pattern's history entries with their approvers, rewritten whole by every save.
    const auto ofPattern = [this](const QString& ATable) {
        return TZXGuardedRows{ATable, {{QStringLiteral("回覧パターンID"), [this] { return FPatternID; }}}};
    };
    SetRecordGuard(TZXRecordGuard::Compared(ofPattern(kPatternTable), {ofPattern(kApproverTable)}));
    AutoNumberInsert(FPatternID, atSaving);
    FPatternID->OnGetNewNumber = [this] {
        if (const auto* list = zx::zx_cast<TZXList>(Owner()))
            return zx::nextNumberAmong(*list, &TZXWorkFlowPatternRec::PatternID);
        TZXLockingSQL sql;
        const int next = sql.NextNumber(host(), kPatternTable, QStringLiteral("回覧パターンID"));
        return next > 0 ? next : -1;
    };
    FWorkFlowPatternList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXWorkFlowPattern>()));
}

TZXWorkFlowPattern* TZXWorkFlowPatternRec::FindPatternByRirekiNO(int ARirekiNO) const
{
    for (int index = 0; index < FWorkFlowPatternList->Count(); ++index) {
        auto* entry = static_cast<TZXWorkFlowPattern*>(FWorkFlowPatternList->Items(index));
        if (!entry->RirekiNO()->IsNull() && entry->RirekiNO()->Number() == ARirekiNO)
            return entry;
    }
    return nullptr;
}

bool TZXWorkFlowPatternRec::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXLockingSQL sql;
    sql.IniOn(host(), rmSelect);
    sql.AddTable(kPatternTable);
    sql.AddWhereEqual(QStringLiteral("回覧パターンID"), FPatternID);
    sql.AddOrderBy(QStringLiteral("適用開始日"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next())
        readEntryRow(sql, *appendEntry(*this, *this));
    sql.Fin();
    return FPatternID->IsNull() || loadApprovers(this, nullptr, FPatternID->Number());
}

bool TZXWorkFlowPatternRec::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    const int count = FWorkFlowPatternList->Count();
    for (int index = count - 2; index >= 0; --index) {
        auto* entry = static_cast<TZXWorkFlowPattern*>(FWorkFlowPatternList->Items(index));
        const auto* next = static_cast<TZXWorkFlowPattern*>(FWorkFlowPatternList->Items(index + 1));
        if (next->TekiyoDateRange()->FrDate()->IsNull())
            entry->TekiyoDateRange()->ToDate()->SetIsNull(true);
        else
            entry->TekiyoDateRange()->ToDate()->SetDate(next->TekiyoDateRange()->FrDate()->Date() - 1);
    }

    for (int index = 0; index < count; ++index) {
        auto* entry = static_cast<TZXWorkFlowPattern*>(FWorkFlowPatternList->Items(index));
        if (entry->RirekiNO()->IsNull())
            entry->RirekiNO()->SetNumber(zx::nextNumberAmong(*FWorkFlowPatternList, &TZXWorkFlowPattern::RirekiNO));
        TZXLockingSQL sql;
        sql.IniOn(host(), rmInsert);
        sql.AddTable(kPatternTable);
        sql.SaveClass(QStringLiteral("回覧パターンID"), FPatternID);
        sql.SaveClass(QStringLiteral("履歴NO"), entry->RirekiNO());
        sql.SaveClass(QStringLiteral("適用開始日"), entry->TekiyoDateRange()->FrDate());
        sql.SaveClass(QStringLiteral("適用終了日"), entry->TekiyoDateRange()->ToDate());
        sql.SaveClass(QStringLiteral("回覧パターン名"), entry->PatternName());
        sql.SaveClass(QStringLiteral("運用グループID"), entry->UnyoGroupID());
        sql.SaveClass(QStringLiteral("運用事業ID"), entry->UnyoProjectID());
        sql.SaveClass(QStringLiteral("運用業務ID"), entry->UnyoGyomuID());
        sql.SaveClass(QStringLiteral("居室グループIDS"), entry->RoomGroupIDS());
        sql.SaveClass(QStringLiteral("承認順序区分"), entry->ApprovalOrderKbn());
        sql.SaveBoolean(QStringLiteral("電子回覧使用有無"), entry->IsWorkFlowSiyoUmu(), kNo, kYes);
        sql.Run();
        if (sql.Error())
            return false;

        const TZXList& approvers = *entry->WorkFlowPatternApprovalList();
        for (int position = 0; position < approvers.Count(); ++position) {
            auto* approver = static_cast<TZXWorkFlowPatternApproval*>(approvers.Items(position));
            if (approver->SeqNo()->IsNull())
                approver->SeqNo()->SetNumber(
                    zx::nextNumberAmong(approvers, &TZXWorkFlowPatternApproval::SeqNo));
            sql.IniOn(host(), rmInsert);
            sql.AddTable(kApproverTable);
            sql.SaveClass(QStringLiteral("回覧パターンID"), FPatternID);
            sql.SaveClass(QStringLiteral("履歴NO"), entry->RirekiNO());
            sql.SaveClass(QStringLiteral("SEQNO"), approver->SeqNo());
            sql.SaveClass(QStringLiteral("承認者ID"), approver->ApprovalUserID());
            sql.SaveClass(QStringLiteral("役職名"), approver->PostName());
            sql.SaveInteger(QStringLiteral("順番"), position + 1);
            sql.Run();
            if (sql.Error())
                return false;
        }
    }
    return true;
}

bool TZXWorkFlowPatternRec::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    bool succeeded = true;
    for (const QString& table : {kPatternTable, kApproverTable}) {
        TZXLockingSQL sql;
        sql.IniOn(host(), rmDelete);
        sql.AddTable(table);
        sql.AddWhereEqual(QStringLiteral("回覧パターンID"), FPatternID);
        sql.Run();
        succeeded = succeeded && !sql.Error();
    }
    return succeeded;
}

// TZXWorkFlowPatternRecView

TZXWorkFlowPatternRecView::TZXWorkFlowPatternRecView(TObject* AOwner) : TZXBasic(AOwner)
{
    FWorkFlowPatternRecList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXWorkFlowPatternRec>()));
}

bool TZXWorkFlowPatternRecView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXLockingSQL sql;
    sql.IniOn(host(), rmSelect);
    sql.AddTable(kPatternTable);
    sql.AddField(QStringLiteral("回覧パターンID"));
    sql.AddGroupBy(QStringLiteral("回覧パターンID"));
    sql.AddOrderBy(QStringLiteral("回覧パターンID"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* pattern = static_cast<TZXWorkFlowPatternRec*>(FWorkFlowPatternRecList->ZXAdd());
        pattern->OpenKeyAssign(ZXOpenKey());
        sql.LoadClass(QStringLiteral("回覧パターンID"), pattern->PatternID());
    }
    sql.Fin();

    sql.IniOn(host(), rmSelect);
    sql.AddTable(kPatternTable);
    sql.AddOrderBy(QStringLiteral("回覧パターンID, 適用開始日"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        const TZXWorkFlowPatternRec* pattern = FindPatternRec(sql.LoadInteger(QStringLiteral("回覧パターンID")));
        if (pattern != nullptr)
            readEntryRow(sql, *appendEntry(*pattern, *this));
    }
    sql.Fin();
    return true;
}

TZXWorkFlowPatternRec* TZXWorkFlowPatternRecView::FindPatternRec(int APatternID) const
{
    for (int index = 0; index < FWorkFlowPatternRecList->Count(); ++index) {
        auto* pattern = static_cast<TZXWorkFlowPatternRec*>(FWorkFlowPatternRecList->Items(index));
        if (!pattern->PatternID()->IsNull() && pattern->PatternID()->Number() == APatternID)
            return pattern;
    }
    return nullptr;
}

TZXWorkFlowPattern* TZXWorkFlowPatternRecView::FindPattern(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID,
                                                          TDateTime ADate) const
{
    const auto is = [](const TZXNumber* number, int value) { return !number->IsNull() && number->Number() == value; };
    for (int index = 0; index < FWorkFlowPatternRecList->Count(); ++index) {
        const TZXList& entries = *static_cast<TZXWorkFlowPatternRec*>(FWorkFlowPatternRecList->Items(index))
                                      ->WorkFlowPatternList();
        for (int position = 0; position < entries.Count(); ++position) {
            auto* entry = static_cast<TZXWorkFlowPattern*>(entries.Items(position));
            const TZXDateRange& range = *entry->TekiyoDateRange();
            if (range.FrDate()->IsNull() && range.ToDate()->IsNull())
                continue;
            if (range.IsDuplicateDateA(std::floor(ADate)) && is(entry->UnyoGroupID(), AUnyoGroupID) &&
                is(entry->UnyoProjectID(), AUnyoProjectID) && is(entry->UnyoGyomuID(), AUnyoGyomuID))
                return entry;
        }
    }
    return nullptr;
}
