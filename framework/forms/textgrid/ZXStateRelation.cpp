/*
 * Decides which businesses a record is forwarded to, from the states it holds. The view loads
 * conditions with their targets from two tables, and its queries then work on the loaded list
 * alone, so the list has to be filled first. Matching conditions contribute their targets to
 * result lists in which the same target stands once. Load, delete and the record guard share one
 * scope, taken from the view's keys: one project, a whole group or everything. A save writes the
 * conditions and their targets as new rows, with numbers drawn on the way.
 */
#include "framework/forms/textgrid/ZXStateRelation.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXReadTogether.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/UnyoProjectStamp.h"
#include "framework/core/FuncParam.h"
#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZXRelationGyomu, TZXBasic)
ZX_REGISTER_CLASS(TZXStateRelation, TZXBasic)
ZX_REGISTER_CLASS(TZXStateRelationView, TZXBasic)

namespace {

const QString kConditionTable = QStringLiteral("GROUPWARE.RCM転送基本条件");
const QString kTargetTable = QStringLiteral("GROUPWARE.RCM転送業務");

// Reads the project from the object's own open key. The load puts the row's project there, which
// lets conditions of several projects share one list.
int projectOf(const TZXBasic& object)
{
    return object.ZXOpenKey()->ZXUnyoProjectID()->Number();
}

} // namespace

TZXRelationGyomu::TZXRelationGyomu(TObject* AOwner) : TZXBasic(AOwner)
{
    FSEQNO = MemberInsert(std::make_unique<TZXAutoNumber>());
    AutoNumberInsert(FSEQNO, atSaving);
    FTransUnyoGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FTransUnyoProjectID = MemberInsert(std::make_unique<TZXNumber>());
    FTransUnyoGyomuID = MemberInsert(std::make_unique<TZXNumber>());
    FTransGyomuKbnID = MemberInsert(std::make_unique<TZXNumber>());
    FTransUnyoTypeID = MemberInsert(std::make_unique<TZXNumber>());
    FTransProgramID = MemberInsert(std::make_unique<TZXNumber>());
}

bool TZXRelationGyomu::SameTarget(const TZXRelationGyomu& AOther) const
{
    // SEQNO, operation type and program are left out of the comparison: rows of two conditions
    // have their own SEQNO yet can name the same business, and the other two are looked up from
    // the target.
    return FTransUnyoGroupID->Number() == AOther.FTransUnyoGroupID->Number() &&
           FTransUnyoProjectID->Number() == AOther.FTransUnyoProjectID->Number() &&
           FTransUnyoGyomuID->Number() == AOther.FTransUnyoGyomuID->Number() &&
           FTransGyomuKbnID->GetNumberText() == AOther.FTransGyomuKbnID->GetNumberText();
}

TZXStateRelation::TZXStateRelation(TObject* AOwner) : TZXBasic(AOwner)
{
    FTransConditionID = MemberInsert(std::make_unique<TZXAutoNumber>());
    AutoNumberInsert(FTransConditionID, atSaving);
    FJyokenKbn = MemberInsert(std::make_unique<TZXText>());
    FStateIDS = MemberInsert(std::make_unique<TStringList>());
    FRelationGyomuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXRelationGyomu>()));
}

TZXRelationGyomu* TZXStateRelation::RelationGyomu(int Index) const
{
    return zx::zx_cast<TZXRelationGyomu>(FRelationGyomuList->Items(Index));
}

bool TZXStateRelation::Matches(const QStringList& AStates) const
{
    const QStringList& required = FStateIDS->Strings();
    // Without this check a condition of kind "1" with no states would match any record, because
    // std::all_of is true for an empty range.
    if (required.isEmpty())
        return false;
    const auto present = [&AStates](const QString& state) { return AStates.contains(state); };
    // With required states 3 and 5 and a record in states 3 and 7, kind "1" fails because 5 is
    // absent, while kind "2" matches on 3.
    if (FJyokenKbn->Text() == QLatin1String("1"))
        return std::all_of(required.begin(), required.end(), present);
    if (FJyokenKbn->Text() == QLatin1String("2"))
        return std::any_of(required.begin(), required.end(), present);
    return false;
}

TZXStateRelationView::TZXStateRelationView(TObject* AOwner) : TZXBasic(AOwner)
{
    FCIsAllUnyoGroup = KeyInsert(std::make_unique<TZXBoolean>());
    FStateRelationList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXStateRelation>()));
    FSummeryGyomuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXRelationGyomu>()));
    FV_RelationGyomuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXRelationGyomu>()));
    FCUnyoProjectID = KeyInsert(std::make_unique<TZXNumber>());
    FUpdateFlg = MemberInsert(std::make_unique<TZXBoolean>());
    // The conditions and their targets of the scope (AddScope), rewritten whole by
    // every save.
    const auto inScope = [this](const QString& ATable) {
        // The two key values are functions, so the guard gets the keys as they stand when it asks;
        // in this constructor they are not filled in yet. They return null in the same cases in
        // which AddScope leaves its condition out, and the two must be changed together.
        const TZXGuardedRows::KeyValue group = [this]() -> const TObject* {
            return FCIsAllUnyoGroup->Value() ? nullptr : ZXOpenKey()->ZXUnyoGroupID();
        };
        const TZXGuardedRows::KeyValue project = [this]() -> const TObject* {
            return FCIsAllUnyoGroup->Value() || FCUnyoProjectID->IsNull() ? nullptr : FCUnyoProjectID;
        };
        return TZXGuardedRows{ATable, {{QStringLiteral("運用ID"), group}, {QStringLiteral("運用事業ID"), project}}};
    };
    SetRecordGuard(TZXRecordGuard::Compared(inScope(kConditionTable), {inScope(kTargetTable)}));
}

TZXStateRelation* TZXStateRelationView::StateRelation(int Index) const
{
    return zx::zx_cast<TZXStateRelation>(FStateRelationList->Items(Index));
}

TZXStateRelation* TZXStateRelationView::FindStateRelation(int AUnyoGroupID, int AUnyoProjectID,
                                                          int ATransConditionID) const
{
    for (int i = 0; i < FStateRelationList->Count(); ++i) {
        TZXStateRelation* condition = StateRelation(i);
        // The three numbers are compared together, since the list can hold several groups and
        // projects. A null result means that no loaded condition has them.
        if (condition->ZXOpenKey()->ZXUnyoGroupID()->Number() == AUnyoGroupID && projectOf(*condition) == AUnyoProjectID &&
            condition->TransConditionID()->Number() == ATransConditionID)
            return condition;
    }
    return nullptr;
}

TZXRelationGyomu* TZXStateRelationView::AddDistinct(TZXList* AList, const TZXRelationGyomu& ATarget)
{
    // The search is linear and the first equal entry wins. The caller gets the entry of this list,
    // not the target passed in, so changing the result does not touch the condition it came from.
    for (int i = 0; i < AList->Count(); ++i) {
        auto* held = zx::zx_cast<TZXRelationGyomu>(AList->Items(i));
        if (held->SameTarget(ATarget))
            return held;
    }
    auto* added = zx::zx_cast<TZXRelationGyomu>(AList->ZXAdd());
    added->Assign(&ATarget);
    return added;
}

void TZXStateRelationView::GetTransTarget(int AUnyoProjectID, const QString& AStateIDs)
{
    // The result list is emptied first, so it holds the targets of this call alone. The state text
    // is split at commas: "3,7" gives the states "3" and "7", which Matches compares as texts.
    FV_RelationGyomuList->Clear();
    TStringList states;
    states.SetCommaText(AStateIDs);
    for (int i = 0; i < FStateRelationList->Count(); ++i) {
        const TZXStateRelation* condition = StateRelation(i);
        if (projectOf(*condition) != AUnyoProjectID || !condition->Matches(states.Strings()))
            continue;
        for (int j = 0; j < condition->RelationGyomuList()->Count(); ++j)
            AddDistinct(FV_RelationGyomuList, *condition->RelationGyomu(j));
    }
}

void TZXStateRelationView::SummeryGyomuSet(int AUnyoProjectID)
{
    FSummeryGyomuList->Clear();
    for (int i = 0; i < FStateRelationList->Count(); ++i) {
        const TZXStateRelation* condition = StateRelation(i);
        if (projectOf(*condition) != AUnyoProjectID)
            continue;
        for (int j = 0; j < condition->RelationGyomuList()->Count(); ++j) {
            const TZXRelationGyomu* target = condition->RelationGyomu(j);
            // Assign runs again on an entry that was already held, so the last condition with the
            // same target supplies the fields SameTarget ignores, such as SEQNO. GetTransTarget
            // keeps those of the first.
            AddDistinct(FSummeryGyomuList, *target)->Assign(target);
        }
    }
}

bool TZXStateRelationView::IsStateUsed(int AUnyoProjectID, int AStateID) const
{
    // The list is searched for the whole text, so state 1 is not found in a condition that holds
    // just 12. The condition's kind plays no part.
    const QString state = QString::number(AStateID);
    for (int i = 0; i < FStateRelationList->Count(); ++i) {
        const TZXStateRelation* condition = StateRelation(i);
        if (projectOf(*condition) == AUnyoProjectID && condition->StateIDS()->Strings().contains(state))
            return true;
    }
    return false;
}

void TZXStateRelationView::AddScope(TZXSQL& ASql, const QString& AAlias) const
{
    // The all-groups flag drops the project condition too, even when a project is set.
    if (FCIsAllUnyoGroup->Value())
        return;
    // The alias comes with its dot: "a." gives a.運用ID = :UnyoGroupID, and an empty one gives the
    // bare column.
    ASql.AddWhere(AAlias + QStringLiteral("運用ID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"),
                  ZXOpenKey()->ZXUnyoGroupID());
    if (!FCUnyoProjectID->IsNull())
        ASql.AddWhere(AAlias + QStringLiteral("運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"),
                      FCUnyoProjectID);
}

bool TZXStateRelationView::LoadFromDB()
{
    TZXReadTogether reads(gFuncParam->clQuery1);
    return AddLoadTo(reads) && reads.RunEachAlone();
}

bool TZXStateRelationView::AddLoadTo(TZXReadTogether& AReads)
{
    // The lambdas below hold the this pointer and fill the list when the reads run, so the view
    // must stay alive until then. A true result means that the reads were added, not that rows
    // have arrived.
    if (!TZXBasic::LoadFromDB())
        return false;
    AReads.Add(
        [this](TZXSQL& sql) {
            sql.AddTable(kConditionTable);
            AddScope(sql, QString());
            sql.AddOrderBy(QStringLiteral("運用事業ID, 転送条件ID"));
        },
        [this](TZXSQL& sql) {
            for (; !sql.GetEOF(); sql.Next()) {
                auto* condition = zx::zx_cast<TZXStateRelation>(FStateRelationList->ZXAdd());
                // The view's key is copied first and its group and project are then overwritten
                // from the row, because under a wider scope the row can belong to another project
                // than the view's key names.
                condition->OpenKeyAssign(ZXOpenKey());
                sql.LoadClass(QStringLiteral("運用ID"), condition->ZXOpenKey()->ZXUnyoGroupID());
                sql.LoadClass(QStringLiteral("運用事業ID"), condition->ZXOpenKey()->ZXUnyoProjectID());
                sql.LoadClass(QStringLiteral("転送条件ID"), condition->TransConditionID());
                sql.LoadClass(QStringLiteral("該当条件区分"), condition->JyokenKbn());
                sql.LoadClass(QStringLiteral("状態IDS"), condition->StateIDS());
            }
            return true;
        });
    // These rows are attached to conditions that the first read creates, so this read has to come
    // after it.
    AReads.Add(
        [this](TZXSQL& sql) {
            sql.AddField(QStringLiteral("a.*"));
            sql.AddField(QStringLiteral("b.運用種別ID"));
            sql.AddField(QStringLiteral("c.プログラムID"));
            sql.AddTable(kTargetTable, QStringLiteral("a"));
            sql.AddTable(QStringLiteral("GROUPWARE.UG運用事業"), QStringLiteral("b"));
            sql.AddTable(QStringLiteral("GROUPWARE.UG運用業務"), QStringLiteral("c"));
            // The prefix is needed because 運用事業ID is a column of the three joined tables alike.
            AddScope(sql, QStringLiteral("a."));
            // These are inner joins: a target comes back only if its project and its business
            // exist in the two tables, which supply the operation type and the program.
            sql.AddWhereString(QStringLiteral("a.転送運用ID = b.運用グループID"));
            sql.AddWhereString(QStringLiteral("a.転送運用事業ID = b.運用事業ID"));
            sql.AddWhereString(QStringLiteral("a.転送運用ID = c.運用グループID"));
            sql.AddWhereString(QStringLiteral("a.転送運用事業ID = c.運用事業ID"));
            sql.AddWhereString(QStringLiteral("a.転送運用業務ID = c.運用業務ID"));
            sql.AddOrderBy(QStringLiteral("a.運用事業ID, a.転送条件ID, a.転送運用ID, a.転送運用事業ID, a.転送運用業務ID, "
                                          "a.転送業務区分ID"));
        },
        [this](TZXSQL& sql) {
            for (; !sql.GetEOF(); sql.Next()) {
                TZXStateRelation* condition = FindStateRelation(sql.LoadInteger(QStringLiteral("運用ID")),
                                                                sql.LoadInteger(QStringLiteral("運用事業ID")),
                                                                sql.LoadInteger(QStringLiteral("転送条件ID")));
                // A target row whose condition is not in the list is passed over, and the load
                // goes on.
                if (condition == nullptr)
                    continue;
                auto* target = zx::zx_cast<TZXRelationGyomu>(condition->RelationGyomuList()->ZXAdd());
                target->OpenKeyAssign(ZXOpenKey());
                sql.LoadClass(QStringLiteral("SEQNO"), target->SEQNO());
                sql.LoadClass(QStringLiteral("転送運用ID"), target->TransUnyoGroupID());
                sql.LoadClass(QStringLiteral("転送運用事業ID"), target->TransUnyoProjectID());
                sql.LoadClass(QStringLiteral("転送運用業務ID"), target->TransUnyoGyomuID());
                sql.LoadClass(QStringLiteral("転送業務区分ID"), target->TransGyomuKbnID());
                sql.LoadClass(QStringLiteral("運用種別ID"), target->TransUnyoTypeID());
                sql.LoadClass(QStringLiteral("プログラムID"), target->TransProgramID());
            }
            return true;
        });
    return true;
}

bool TZXStateRelationView::DeleteDB()
{
    return TZXBasic::DeleteDB() && zx::DeleteInScope(ZXS(), gFuncParam->clQuery1, {kConditionTable, kTargetTable},
                                                     [this](TZXSQL& sql) { AddScope(sql, QString()); });
}

bool TZXStateRelationView::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    TZXSQL& sql = ZXS();
    for (int i = 0; i < FStateRelationList->Count(); ++i) {
        TZXStateRelation* condition = StateRelation(i);
        // The number is drawn before the insert because the condition row and its target rows
        // below share it as their link.
        condition->TransConditionID()->ZXGetAndSetNewNumber();
        const TZXOpenKey* key = condition->ZXOpenKey();
        sql.Ini(gFuncParam->clQuery1, rmInsert);
        sql.AddTable(kConditionTable);
        sql.SaveClass(QStringLiteral("運用ID"), key->ZXUnyoGroupID());
        sql.SaveClass(QStringLiteral("運用事業ID"), key->ZXUnyoProjectID());
        sql.SaveClass(QStringLiteral("転送条件ID"), condition->TransConditionID());
        sql.SaveClass(QStringLiteral("該当条件区分"), condition->JyokenKbn());
        sql.SaveClass(QStringLiteral("状態IDS"), condition->StateIDS());
        sql.Run();
        // The first failed insert ends the save with false; this method does not itself undo the
        // rows already written.
        if (sql.Error())
            return false;
        for (int j = 0; j < condition->RelationGyomuList()->Count(); ++j) {
            TZXRelationGyomu* target = condition->RelationGyomu(j);
            target->SEQNO()->ZXGetAndSetNewNumber();
            sql.Ini(gFuncParam->clQuery1, rmInsert);
            sql.AddTable(kTargetTable);
            sql.SaveClass(QStringLiteral("運用ID"), key->ZXUnyoGroupID());
            sql.SaveClass(QStringLiteral("運用事業ID"), key->ZXUnyoProjectID());
            sql.SaveClass(QStringLiteral("転送条件ID"), condition->TransConditionID());
            sql.SaveClass(QStringLiteral("SEQNO"), target->SEQNO());
            sql.SaveClass(QStringLiteral("転送運用ID"), target->TransUnyoGroupID());
            sql.SaveClass(QStringLiteral("転送運用事業ID"), target->TransUnyoProjectID());
            sql.SaveClass(QStringLiteral("転送運用業務ID"), target->TransUnyoGyomuID());
            sql.SaveClass(QStringLiteral("転送業務区分ID"), target->TransGyomuKbnID());
            sql.Run();
            if (sql.Error())
                return false;
        }
    }
    if (!FUpdateFlg->Value())
        return true;
    // The rows are written by now. With no server time or a failed stamp the save still reports
    // false, so the caller does not take it for complete.
    const std::optional<rtl::TDateTime> now = textgrid::serverTime();
    return now.has_value() &&
           textgrid::stampUnyoProject(ZXOpenKey()->ZXUnyoGroupID()->Number(), ZXOpenKey()->ZXUnyoProjectID()->Number(),
                                      [](const TZXUnyoProject& project) { return project.KosinDateTime_TensoJyoken(); },
                                      *now);
}
