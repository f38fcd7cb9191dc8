/*
 * Loads, saves and deletes a circulation with its list of approver states, and works out what a
 * given user sees of its progress. A load finds one circulation row, either by its own key or by
 * the record it circulates, then uses the key from that row to read the states. A save settles the
 * date first, then the number within that date, then inserts the circulation row and one row for
 * each state. The order of the state list carries meaning: it is stored as 順番, read back in that
 * order, and walked from the end to decide whose turn it is.
 */
#include "framework/system/ZXWorkFlowCtrlA.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

#include "platform/rtl/DateTime.h"

using zx::publish;

ZX_REGISTER_CLASS(TZXWorkFlowApprovalState, TZXWorkFlowPatternApproval,
                  publish(QStringLiteral("ApprovalKbn"), &TZXWorkFlowApprovalState::ApprovalKbn),
                  publish(QStringLiteral("ApprovalDateTime"), &TZXWorkFlowApprovalState::ApprovalDateTime))
ZX_REGISTER_CLASS(TZXWorkFlow, TZXBasic)

namespace {

const QString kWorkFlowTable = QStringLiteral("GROUPWARE.WF電子回覧");
const QString kStateTable = QStringLiteral("GROUPWARE.WF電子回覧承認状況");

// Creates a field, hands it to the owner and returns the plain pointer that the class keeps.
// Fields that belong to the key go through KeyInsert instead.
template <class T>
T* insert(TZXData& owner)
{
    return owner.MemberInsert(std::make_unique<T>());
}

TZXSystemConnection host()
{
    return TZXSystemConnection{}.Resolved();
}

// A null number matches nothing, not even 0, so an entry without an approver is never taken for a
// user and an unset state never counts as approved.
bool is(const TZXNumber* number, int value)
{
    return !number->IsNull() && number->Number() == value;
}

} // namespace

// TZXWorkFlowApprovalState

TZXWorkFlowApprovalState::TZXWorkFlowApprovalState(TObject* AOwner) : TZXWorkFlowPatternApproval(AOwner)
{
    FApprovalKbn = insert<TZXNumber>(*this);
    FApprovalDateTime = insert<TZXDateTime>(*this);
}

QString TZXWorkFlowApprovalState::GetStateText() const
{
    if (FApprovalKbn->IsNull())
        return QString();
    switch (FApprovalKbn->Number()) {
    case akNotApproved:
        return QStringLiteral("未承認");
    case akChecking:
        return QStringLiteral("確認中");
    case akApproved:
        return QStringLiteral("承認済");
    default:
        return QString();
    }
}

// TZXWorkFlow

TZXWorkFlow::TZXWorkFlow(TObject* AOwner) : TZXBasic(AOwner)
{
    FKairanDate = KeyInsert(std::make_unique<TZXDate>());
    FKairanNO = KeyInsert(std::make_unique<TZXAutoNumber>());
    FKairanSyubetu = insert<TZXNumber>(*this);
    FApplyDate = insert<TZXDate>(*this);
    FApplicantID = insert<TZXUserID>(*this);
    FApprovalOrderKbn = insert<TZXNumber>(*this);
    FViewLimitKbn = insert<TZXNumber>(*this);
    FREUnyoGroupID = insert<TZXNumber>(*this);
    FREEventDate = insert<TZXDate>(*this);
    FREEventID = insert<TZXNumber>(*this);
    FBBRegisterDate = insert<TZXDate>(*this);
    FBBBoardID = insert<TZXNumber>(*this);
    // The list is created for TZXWorkFlowApprovalState, and every static_cast on its entries in
    // this class depends on that.
    FApprovalStateList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXWorkFlowApprovalState>()));
    FUpdateInfoEx = insert<TZXUpdateInfoEx>(*this);
    // The search fields are inserted as keys, like the date and number, because they select the
    // row to load. They are not written by a save.
    FSearchByTarget = KeyInsert(std::make_unique<TZXBoolean>());
    FSearchKind = KeyInsert(std::make_unique<TZXNumber>());
    FSearchUnyoGroupID = KeyInsert(std::make_unique<TZXNumber>());
    FSearchDate = KeyInsert(std::make_unique<TZXDate>());
    FSearchID = KeyInsert(std::make_unique<TZXNumber>());
    FRoomGroupID = KeyInsert(std::make_unique<TZXNumber>());
    FHasWorkFlow = insert<TZXBoolean>(*this);
    FNote = insert<TZXText>(*this);
}

int TZXWorkFlow::GetNewKairanNO() const
{
    TZXLockingSQL sql;
    // The numbering is restricted to FKairanDate, so the date must be set before this is called;
    // SaveToDB sees to that. Numbers on different dates are independent.
    return sql.NextNumber(host(), kWorkFlowTable, QStringLiteral("回覧NO"),
                          [this](TZXSQL& ASql) { ASql.AddWhereEqual(QStringLiteral("回覧日"), FKairanDate); });
}

bool TZXWorkFlow::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // A read that fails leaves the circulation as not loaded: no flag, no states, and the key
    // it had (a search by target finds its key in the row), so that a later save of the
    // owner neither takes it for missing nor rewrites it from half its states.
    const bool hadDate = !FKairanDate->IsNull();
    const rtl::TDateTime date = hadDate ? FKairanDate->Date() : rtl::TDateTime();
    const bool hadNumber = !FKairanNO->IsNull();
    const int number = hadNumber ? FKairanNO->Number() : 0;
    // Ends the statement, empties the object, then puts the two key fields back as they were
    // before the read, null included. It returns false so that a caller can leave with its result.
    // The old values are captured by copy because the fields themselves may have been overwritten
    // from the row by then.
    const auto failed = [this, hadDate, date, hadNumber, number](TZXLockingSQL& sql) {
        sql.Fin();
        Clear();
        FKairanDate->Clear();
        if (hadDate)
            FKairanDate->SetDate(date);
        FKairanNO->Clear();
        if (hadNumber)
            FKairanNO->SetNumber(number);
        return false;
    };
    TZXLockingSQL sql;
    sql.IniOn(host(), rmSelect);
    sql.AddTable(kWorkFlowTable);
    // The circulation's own key restricts the query only when the search is not by target. In a
    // target search it may still be null and is filled from the row found.
    if (!FSearchByTarget->Value()) {
        sql.AddWhereEqual(QStringLiteral("回覧日"), FKairanDate);
        sql.AddWhereEqual(QStringLiteral("回覧NO"), FKairanNO);
    }
    if (!FSearchKind->IsNull()) {
        sql.AddWhereEqual(QStringLiteral("回覧種別"), FSearchKind);
        // The conditions nest from group to date to ID, and a missing level drops those below it.
        // With group 5, no date and ID 7, the query is limited to the kind and group 5, and the ID
        // is ignored, since it is applied only together with its date.
        if (FSearchKind->Number() == ksEventRec) {
            if (!FSearchUnyoGroupID->IsNull()) {
                sql.AddWhere(QStringLiteral("RE運用グループID = :RE運用グループID"), QStringLiteral("RE運用グループID"),
                             FSearchUnyoGroupID);
                if (!FSearchDate->IsNull()) {
                    sql.AddWhere(QStringLiteral("REイベント日 = :REイベント日"), QStringLiteral("REイベント日"), FSearchDate);
                    if (!FSearchID->IsNull())
                        sql.AddWhere(QStringLiteral("REイベントID = :REイベントID"), QStringLiteral("REイベントID"),
                                     FSearchID);
                }
            }
        } else if (FSearchKind->Number() == ksBulletinBoard && !FSearchDate->IsNull()) {
            // A bulletin-board item has no group level, so its search starts at the date; again
            // the ID counts only when the date is given.
            sql.AddWhere(QStringLiteral("BB登録日 = :BB登録日"), QStringLiteral("BB登録日"), FSearchDate);
            if (!FSearchID->IsNull())
                sql.AddWhere(QStringLiteral("BB掲示板ID = :BB掲示板ID"), QStringLiteral("BB掲示板ID"), FSearchID);
        }
    }
    // Only the first row is read below, so when several circulations match, the one with the
    // earliest date and then the lowest number is taken.
    sql.AddOrderBy(QStringLiteral("回覧日, 回覧NO"));
    sql.Run();
    if (sql.Error())
        return failed(sql);
    if (!sql.GetEOF()) {
        // The state query further down selects by this key, so a target search must take it from
        // the row before going on.
        if (FSearchByTarget->Value()) {
            sql.LoadClass(QStringLiteral("回覧日"), FKairanDate);
            sql.LoadClass(QStringLiteral("回覧NO"), FKairanNO);
        }
        sql.LoadClass(QStringLiteral("回覧種別"), FKairanSyubetu);
        sql.LoadClass(QStringLiteral("申請日"), FApplyDate);
        sql.LoadClass(QStringLiteral("申請者ID"), FApplicantID);
        sql.LoadClass(QStringLiteral("承認順序区分"), FApprovalOrderKbn);
        sql.LoadClass(QStringLiteral("閲覧制限区分"), FViewLimitKbn);
        sql.LoadClass(QStringLiteral("RE運用グループID"), FREUnyoGroupID);
        sql.LoadClass(QStringLiteral("REイベント日"), FREEventDate);
        sql.LoadClass(QStringLiteral("REイベントID"), FREEventID);
        sql.LoadClass(QStringLiteral("BB登録日"), FBBRegisterDate);
        sql.LoadClass(QStringLiteral("BB掲示板ID"), FBBBoardID);
        sql.LoadUpdateInfoEx(FUpdateInfoEx);
        sql.LoadClass(QStringLiteral("備考"), FNote);
        FHasWorkFlow->SetValue(true);
    }
    sql.Fin();
    // Finding no circulation is a normal result, not a failure: the load succeeds and there are no
    // states to read.
    if (!FHasWorkFlow->Value())
        return true;

    sql.IniOn(host(), rmSelect);
    sql.AddTable(kStateTable);
    sql.AddWhereEqual(QStringLiteral("回覧日"), FKairanDate);
    sql.AddWhereEqual(QStringLiteral("回覧NO"), FKairanNO);
    // GetApprovalStateText relies on list position for the order of approval, so the entries must
    // be added by 順番 and not by SEQNO.
    sql.AddOrderBy(QStringLiteral("順番"));
    sql.Run();
    // The loop ends both at the last row and on an error. The check after it tells the two apart,
    // so that a partly read list is discarded and not kept as complete.
    for (; !sql.Error() && !sql.GetEOF(); sql.Next()) {
        auto* state = static_cast<TZXWorkFlowApprovalState*>(FApprovalStateList->ZXAdd());
        sql.LoadClass(QStringLiteral("SEQNO"), state->SeqNo());
        sql.LoadClass(QStringLiteral("承認者ID"), state->ApprovalUserID());
        sql.LoadClass(QStringLiteral("役職名"), state->PostName());
        sql.LoadClass(QStringLiteral("承認区分"), state->ApprovalKbn());
        sql.LoadClass(QStringLiteral("承認日時"), state->ApprovalDateTime());
        sql.LoadClass(QStringLiteral("順番"), state->Jyunban());
    }
    if (sql.Error())
        return failed(sql);
    sql.Fin();
    return true;
}

bool TZXWorkFlow::SaveToDB()
{
    // The date comes first because the number is drawn within it and both form the key of every
    // row written below.
    if (FKairanDate->IsNull())
        FKairanDate->SetDate(rtl::today());
    // A new circulation deletes nothing: rows of its key belong to someone else, and
    // its insert fails on them instead.
    const bool isNew = FKairanNO->IsNull();
    if (isNew) {
        // Zero or less means that no number could be read. The save stops before anything is
        // inserted and the number stays null.
        const int next = GetNewKairanNO();
        if (next <= 0)
            return false;
        FKairanNO->SetNumber(next);
        AutoNumberRun(atSaving);
    } else if (!TZXBasic::SaveToDB()) {
        // The inherited save runs only for a circulation that already had its number. When it
        // fails, none of the inserts below are tried.
        return false;
    }

    TZXLockingSQL sql;
    sql.IniOn(host(), rmInsert);
    sql.AddTable(kWorkFlowTable);
    sql.SaveClass(QStringLiteral("回覧日"), FKairanDate);
    sql.SaveClass(QStringLiteral("回覧NO"), FKairanNO);
    sql.SaveClass(QStringLiteral("回覧種別"), FKairanSyubetu);
    sql.SaveClass(QStringLiteral("申請日"), FApplyDate);
    sql.SaveClass(QStringLiteral("申請者ID"), FApplicantID);
    sql.SaveClass(QStringLiteral("承認順序区分"), FApprovalOrderKbn);
    sql.SaveClass(QStringLiteral("閲覧制限区分"), FViewLimitKbn);
    sql.SaveClass(QStringLiteral("RE運用グループID"), FREUnyoGroupID);
    sql.SaveClass(QStringLiteral("REイベント日"), FREEventDate);
    sql.SaveClass(QStringLiteral("REイベントID"), FREEventID);
    sql.SaveClass(QStringLiteral("BB登録日"), FBBRegisterDate);
    sql.SaveClass(QStringLiteral("BB掲示板ID"), FBBBoardID);
    sql.SaveClass(QStringLiteral("備考"), FNote);
    sql.SaveUpdateInfoEx(FUpdateInfoEx, this, ZXOpenKey()->ZXUserID()->Number());
    sql.Run();
    if (sql.Error())
        return false;

    // Each state is inserted under the same key as the circulation row. The first failure ends the
    // save with earlier rows already inserted, which is why the caller's transaction has to cover
    // the whole call.
    for (int position = 0; position < FApprovalStateList->Count(); ++position) {
        auto* state = static_cast<TZXWorkFlowApprovalState*>(FApprovalStateList->Items(position));
        // An entry keeps its SEQNO once it has one; only new entries are numbered. Numbering
        // happens one entry at a time, so a number just given is already in the list when the next
        // one is worked out.
        if (state->SeqNo()->IsNull())
            state->SeqNo()->SetNumber(zx::nextNumberAmong(*FApprovalStateList, &TZXWorkFlowPatternApproval::SeqNo));
        sql.IniOn(host(), rmInsert);
        sql.AddTable(kStateTable);
        sql.SaveClass(QStringLiteral("回覧日"), FKairanDate);
        sql.SaveClass(QStringLiteral("回覧NO"), FKairanNO);
        sql.SaveClass(QStringLiteral("SEQNO"), state->SeqNo());
        sql.SaveClass(QStringLiteral("承認者ID"), state->ApprovalUserID());
        sql.SaveClass(QStringLiteral("役職名"), state->PostName());
        sql.SaveClass(QStringLiteral("承認区分"), state->ApprovalKbn());
        sql.SaveClass(QStringLiteral("承認日時"), state->ApprovalDateTime());
        // The order is rewritten from the list position, whatever was loaded. Entries with SEQNO 3
        // and 1, in that order, are stored with 順番 1 and 2, so moving an entry in the list changes
        // the approval order but not its SEQNO.
        sql.SaveInteger(QStringLiteral("順番"), position + 1);
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

bool TZXWorkFlow::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    bool succeeded = true;
    // Both tables are tried even if the first delete fails, and one failure is enough to make the
    // result false. A key that matches no rows is no error in itself.
    for (const QString& table : {kWorkFlowTable, kStateTable}) {
        TZXLockingSQL sql;
        sql.IniOn(host(), rmDelete);
        sql.AddTable(table);
        sql.AddWhereEqual(QStringLiteral("回覧日"), FKairanDate);
        sql.AddWhereEqual(QStringLiteral("回覧NO"), FKairanNO);
        sql.Run();
        succeeded = succeeded && !sql.Error();
    }
    return succeeded;
}

TZXWorkFlowApprovalState* TZXWorkFlow::FindApprovalState(int AUserID) const
{
    // Returns the first matching entry, which still belongs to the list, or null when the user is
    // no approver.
    for (int index = 0; index < FApprovalStateList->Count(); ++index) {
        auto* state = static_cast<TZXWorkFlowApprovalState*>(FApprovalStateList->Items(index));
        if (is(state->ApprovalUserID(), AUserID))
            return state;
    }
    return nullptr;
}

int TZXWorkFlow::GetApprovedCount() const
{
    int approved = 0;
    for (int index = 0; index < FApprovalStateList->Count(); ++index)
        if (is(static_cast<TZXWorkFlowApprovalState*>(FApprovalStateList->Items(index))->ApprovalKbn(), akApproved))
            ++approved;
    return approved;
}

QString TZXWorkFlow::GetApprovalStateText(int AUserID) const
{
    if (FindApprovalState(AUserID) == nullptr)
        return QStringLiteral("なし");
    // An order that is null counts as fixed, because only the value aokFree makes it free.
    const bool freeOrder = is(FApprovalOrderKbn, aokFree);
    // Walks from the last approver towards the first. Say A, B and C are listed in a fixed order
    // and only C has approved. For B, the walk passes C and returns B's own state; for A, it stops
    // at B with "他の承認待ち". The user's own entry is tested before the waiting check, so the last
    // approver never waits. In free order the others are skipped. If a user is listed twice, the
    // later entry decides.
    for (int index = FApprovalStateList->Count() - 1; index >= 0; --index) {
        const auto* state = static_cast<TZXWorkFlowApprovalState*>(FApprovalStateList->Items(index));
        if (is(state->ApprovalUserID(), AUserID))
            return state->GetStateText();
        if (!freeOrder && !is(state->ApprovalKbn(), akApproved))
            return QStringLiteral("他の承認待ち");
    }
    // The check at the top ensured that the user is in the list, so the loop returns before it
    // runs out.
    return QString();
}
