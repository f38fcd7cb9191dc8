/*
 * Loads, saves, looks up and applies the rules that tie a care-record item's value to a set of
 * state IDs. The view reads and writes the rules of its scope, and the list position at save
 * becomes the stored order. ApplyKirokuValueState then takes an entered record, asks the view for
 * the matching rule, writes the rule's states to the record and turns the transfer conditions of
 * those states into destinations through AddDestination. The view has to be loaded before that,
 * because the two lookups search the list in memory and run no statement.
 */
#include "modules/care/common/ValueState.h"

#include "modules/care/common/RecordRows.h"
#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXReadTogether.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXState.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/forms/textgrid/ZXStateRelation.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/UnyoProjectStamp.h"
#include "framework/system/ZXUnyoType.h"

#include "platform/db/Query.h"

using zx::publish;

ZX_REGISTER_CLASS(TZBKirokuValueState, TZXKirokuKomokuValue,
                  publish(QStringLiteral("_SEQ"), &TZBKirokuValueState::SEQ),
                  publish(QStringLiteral("_CKKomokuID"), &TZBKirokuValueState::CKKomokuID),
                  publish(QStringLiteral("_StateIDS"), &TZBKirokuValueState::StateIDS))
ZX_REGISTER_CLASS(TZXKirokuValueStateView, TZXBasic,
                  publish(QStringLiteral("_KirokuValueStateList"), &TZXKirokuValueStateView::KirokuValueStateList))

namespace {

const QString kRuleTable = QStringLiteral("GROUPWARE.RCケア記録自動転送");

} // namespace

TZBKirokuValueState::TZBKirokuValueState(TObject* AOwner) : TZXKirokuKomokuValue(AOwner)
{
    FSEQ = MemberInsert(std::make_unique<TZXAutoNumber>());
    FCKKomokuID = MemberInsert(std::make_unique<TZXNumber>());
    FStateIDS = MemberInsert(std::make_unique<TStringList>());
}

TZXKirokuValueStateView::TZXKirokuValueStateView(TObject* AOwner) : TZXBasic(AOwner)
{
    FCIsAllUnyoGroup = KeyInsert(std::make_unique<TZXBoolean>());
    FCUnyoProjectID = KeyInsert(std::make_unique<TZXNumber>());
    FCSort = KeyInsert(std::make_unique<TZXNumber>());
    FKirokuValueStateList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBKirokuValueState>()));
    FUpdateFlg = MemberInsert(std::make_unique<TZXBoolean>());
}

TZBKirokuValueState* TZXKirokuValueStateView::ValueState(int AIndex) const
{
    return zx::zx_cast<TZBKirokuValueState>(FKirokuValueStateList->Items(AIndex));
}

// Runs the single read of AddLoadTo by itself. A view that shares its statement with other reads
// is given to AddLoadTo directly, so both routes use the same select and the same row handling.
bool TZXKirokuValueStateView::LoadFromDB()
{
    TZXReadTogether reads(gFuncParam->clQuery1);
    return AddLoadTo(reads) && reads.RunEachAlone();
}

bool TZXKirokuValueStateView::AddLoadTo(TZXReadTogether& AReads)
{
    // The guard covers the scope that the select below reads: a null group stands for all groups
    // and a null project for all projects of the group. A change to the scope conditions has to be
    // made here, in the select and in DeleteDB alike.
    SetRecordGuard(carerows::unitGuard({kRuleTable}, FCIsAllUnyoGroup->Value() ? nullptr : ZXOpenKey()->ZXUnyoGroupID(),
                                       FCUnyoProjectID->IsNull() ? nullptr : FCUnyoProjectID));
    if (!TZXBasic::LoadFromDB())
        return false;
    FKirokuValueStateList->Clear();
    // Both functions capture this view and run when AReads runs, not here. The view must therefore
    // live until then, and its conditions must keep their values, since the first function reads
    // them at that time.
    AReads.Add(
        [this](TZXSQL& sql) {
            sql.AddField(QStringLiteral("a.*, c.コンポーネントID, b.非表示フラグ"));
            sql.AddTable(kRuleTable, QStringLiteral("a"));
            sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録項目"), QStringLiteral("b"));
            sql.AddTable(QStringLiteral("GROUPWARE.MK汎用項目"), QStringLiteral("c"));
            if (!FCIsAllUnyoGroup->Value()) {
                sql.AddWhere(QStringLiteral("a.運用ID = :UnyoID"), QStringLiteral("UnyoID"), ZXOpenKey()->ZXUnyoGroupID());
                // The project condition sits inside the group condition: with all groups chosen, a
                // project ID that is set narrows nothing. DeleteDB nests the two in the same way.
                if (!FCUnyoProjectID->IsNull())
                    sql.AddWhere(QStringLiteral("a.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"),
                                 FCUnyoProjectID);
            }
            for (const char* join : {"a.運用ID = b.運用ID", "a.運用事業ID = b.運用事業ID",
                                     "a.ケア記録項目ID = b.ケア記録項目ID", "b.汎用項目ID = c.汎用項目ID"})
                sql.AddWhereString(QString::fromUtf8(join));
            sql.AddOrderBy(ZXNumberOf(FCSort) == 1 ? QStringLiteral("b.非表示フラグ, a.順位") : QStringLiteral("a.順位"));
        },
        [this](TZXSQL& sql) {
            for (; !sql.GetEOF(); sql.Next()) {
                auto* rule = zx::zx_cast<TZBKirokuValueState>(FKirokuValueStateList->ZXAdd());
                // The rule starts with the view's key and then takes the group and project of its
                // row. In a load over several projects each rule thus carries its own project,
                // which the lookups and the numbering at save compare.
                rule->OpenKeyAssign(ZXOpenKey());
                sql.LoadClass(QStringLiteral("運用ID"), rule->ZXOpenKey()->ZXUnyoGroupID());
                sql.LoadClass(QStringLiteral("運用事業ID"), rule->ZXOpenKey()->ZXUnyoProjectID());
                sql.LoadClass(QStringLiteral("SEQ"), rule->SEQ());
                sql.LoadClass(QStringLiteral("ケア記録項目ID"), rule->CKKomokuID());
                rule->KomokuID()->Assign(rule->CKKomokuID());
                // The item's component is set before DBValueToValue turns the two stored value
                // columns into the rule's value, so the conversion works with the type that
                // belongs to the item.
                rule->SetClassTypeName(sql.LoadInteger(QStringLiteral("コンポーネントID")));
                sql.LoadClass(QStringLiteral("記録値TEXT"), rule->ValueDBText());
                sql.LoadClass(QStringLiteral("記録値NUM"), rule->ValueDBNum());
                rule->DBValueToValue();
                sql.LoadClass(QStringLiteral("状態IDS"), rule->StateIDS());
            }
            return true;
        });
    return true;
}

// Removes the rules of the scope that AddLoadTo reads. With all groups chosen the statement has no
// condition and empties the whole table; with a group and no project it removes the rules of all
// projects of that group.
bool TZXKirokuValueStateView::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmDelete);
    sql.AddTable(kRuleTable);
    if (!FCIsAllUnyoGroup->Value()) {
        sql.AddWhereEqual(QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID());
        if (!FCUnyoProjectID->IsNull())
            sql.AddWhereEqual(QStringLiteral("運用事業ID"), FCUnyoProjectID);
    }
    sql.Run();
    return !sql.Error();
}

// Inserts one row per rule and stops at the first failed statement, leaving the later rules
// unwritten. The update time of the project is stamped last, so a failed insert leaves it alone.
bool TZXKirokuValueStateView::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    TZXSQL& sql = ZXS();
    for (int index = 0; index < FKirokuValueStateList->Count(); ++index) {
        TZBKirokuValueState& rule = *ValueState(index);
        if (rule.SEQ()->IsNull()) {
            // Numbered within the rule's own group and project.
            int highest = 0;
            // The search runs over the whole list and counts numbers given earlier in this same
            // save. If a project's rules hold 1, 4 and two empty numbers, the first empty one gets
            // 5 and the next gets 6.
            for (int other = 0; other < FKirokuValueStateList->Count(); ++other) {
                const TZBKirokuValueState& candidate = *ValueState(other);
                if (ZXNumberOf(candidate.ZXOpenKey()->ZXUnyoGroupID()) == ZXNumberOf(rule.ZXOpenKey()->ZXUnyoGroupID()) &&
                    ZXNumberOf(candidate.ZXOpenKey()->ZXUnyoProjectID()) ==
                        ZXNumberOf(rule.ZXOpenKey()->ZXUnyoProjectID()))
                    highest = std::max(highest, ZXNumberOf(candidate.SEQ()));
            }
            rule.SEQ()->SetNumber(highest + 1);
        }
        rule.ValueToDBValue();
        sql.Ini(gFuncParam->clQuery1, rmInsert);
        sql.AddTable(kRuleTable);
        sql.SaveClass(QStringLiteral("運用ID"), rule.ZXOpenKey()->ZXUnyoGroupID());
        sql.SaveClass(QStringLiteral("運用事業ID"), rule.ZXOpenKey()->ZXUnyoProjectID());
        sql.SaveClass(QStringLiteral("SEQ"), rule.SEQ());
        sql.SaveClass(QStringLiteral("ケア記録項目ID"), rule.CKKomokuID());
        sql.SaveClass(QStringLiteral("記録値TEXT"), rule.ValueDBText());
        sql.SaveClass(QStringLiteral("記録値NUM"), rule.ValueDBNum());
        sql.SaveClass(QStringLiteral("状態IDS"), rule.StateIDS());
        // The order is the position in the list counted from 1 over all rules, not per project.
        // Moving a rule in the list is thus enough to change its rank at the next save.
        sql.SaveInteger(QStringLiteral("順位"), index + 1);
        sql.Run();
        if (sql.Error())
            return false;
    }
    if (!FUpdateFlg->Value())
        return true;
    // Without a project condition the stamp goes to the project of the view's own open key, not to
    // the projects of the rules just written.
    const int project = FCUnyoProjectID->IsNull() ? ZXNumberOf(ZXOpenKey()->ZXUnyoProjectID()) : FCUnyoProjectID->Number();
    return carerows::stampUnit(ZXNumberOf(ZXOpenKey()->ZXUnyoGroupID()), project,
                               [](const TZXUnyoProject& held) { return held.KosinDateTime_AutoTenso(); });
}

TZBKirokuValueState* TZXKirokuValueStateView::FindValueState(int AUnyoProjectID, const TZXKirokuKomokuValue& AValue) const
{
    // The value's text is taken once before the loop. A rule matches on equal text, so two values
    // match when they are written alike.
    const QString text = AValue.ValueTextOf(1);
    const int item = ZXNumberOf(AValue.KomokuID());
    for (int index = 0; index < FKirokuValueStateList->Count(); ++index) {
        TZBKirokuValueState* rule = ValueState(index);
        if (ZXNumberOf(rule->ZXOpenKey()->ZXUnyoProjectID()) == AUnyoProjectID && ZXNumberOf(rule->CKKomokuID()) == item &&
            rule->ValueTextOf(1) == text)
            return rule;
    }
    return nullptr;
}

// Tells whether an item is driven by rules at all, whatever the value. ApplyKirokuValueState uses
// this to clear an earlier result even when no rule fits the new value.
TZBKirokuValueState* TZXKirokuValueStateView::HasValueState(int AUnyoProjectID, int ACKKomokuID) const
{
    for (int index = 0; index < FKirokuValueStateList->Count(); ++index) {
        TZBKirokuValueState* rule = ValueState(index);
        if (ZXNumberOf(rule->ZXOpenKey()->ZXUnyoProjectID()) == AUnyoProjectID &&
            ZXNumberOf(rule->CKKomokuID()) == ACKKomokuID)
            return rule;
    }
    return nullptr;
}

TZBTransTargets TZBTransTargets::FromHost()
{
    TZBTransTargets targets;
    targets.SubjectOf = [](const TZXRelationGyomu& ATarget) {
        // Without a host menu or program registry the subject is 0, the same answer as for a
        // program that is not found. AddDestination then leaves the subject, resident and room
        // group of the destination unset.
        if (gFuncParam == nullptr || gFuncParam->clMenu == nullptr || gFuncParam->clMenu->UnyoTypeCtrl() == nullptr)
            return 0;
        const TZXProgram* program = gFuncParam->clMenu->UnyoTypeCtrl()->FindProgram(
            ZXNumberOf(ATarget.TransUnyoTypeID()), ZXNumberOf(ATarget.TransProgramID()));
        return program == nullptr ? 0 : ZXNumberOf(program->SubjectID());
    };
    return targets;
}

TZXToTrans* carerecords::AddDestination(TZBCareKiroku& ARecord, const TZXRelationGyomu& ATarget,
                                        const TZBTransTargets& ATargets)
{
    return AddDestination(*ARecord.FrTransInfo(), *ARecord.Riyosya(), ATarget, ATargets);
}

TZXToTrans* carerecords::AddDestination(TZXFrTransInfo& AInfo, const TZXRiyosyaID& AResident,
                                        const TZXRelationGyomu& ATarget, const TZBTransTargets& ATargets)
{
    auto* destination = zx::zx_cast<TZXToTrans>(AInfo.ToTransList()->ZXAdd());
    TZXOpenKey& key = *destination->ZXOpenKey();
    key.ZXUnyoGroupID()->Assign(ATarget.TransUnyoGroupID());
    key.ZXUnyoProjectID()->Assign(ATarget.TransUnyoProjectID());
    key.ZXUnyoGyomuID()->Assign(ATarget.TransUnyoGyomuID());
    key.ZXUnyoTypeID()->Assign(ATarget.TransUnyoTypeID());
    destination->GyomuKbnID()->Assign(ATarget.TransGyomuKbnID());
    // SubjectOf may be left empty by a caller that fills the structure itself; calling an empty
    // function object would throw, so it counts as subject 0.
    const int subject = ATargets.SubjectOf ? ATargets.SubjectOf(ATarget) : 0;
    if (subject != 0)
        key.ZXSubjectID()->SetNumber(subject);
    if (subject == 1)
        key.ZXRiyosyaID()->Assign(&AResident);
    else if (subject == 2 && ATargets.RoomGroupID != 0)
        destination->RoomGroupID()->SetNumber(ATargets.RoomGroupID);
    return destination;
}

void carerecords::ApplyKirokuValueState(TZBCareKiroku& ARecord, int AUnyoProjectID, const TZXKirokuValueStateView& ARules,
                                        TZXStateRelationView& ARelations, const TZBTransTargets& ATargets)
{
    TZXList& destinations = *ARecord.FrTransInfo()->ToTransList();
    // An item with rules loses its states and destinations first, before the value is looked up.
    // If an item has a rule for "1" and the value changes from 1 to 2, the record ends with
    // neither; an item without rules keeps what was entered by hand.
    if (ARules.HasValueState(AUnyoProjectID, ZXNumberOf(ARecord.CKKomokuID())) != nullptr) {
        ARecord.StateList()->Clear();
        destinations.Clear();
    }
    const TZBKirokuValueState* rule = ARules.FindValueState(AUnyoProjectID, ARecord);
    if (rule == nullptr)
        return;
    ARecord.StateList()->Clear();
    for (const QString& id : rule->StateIDS()->Strings()) {
        auto* state = zx::zx_cast<TZXState>(ARecord.StateList()->ZXAdd());
        // An entry that is not a number becomes state ID 0, since toInt returns 0 when it fails.
        state->StateID()->SetNumber(id.toInt());
    }
    // GetTransTarget is asked with the rule's states as one comma text, and its answer is read
    // from V_RelationGyomuList right below, so no other query on ARelations may come between the
    // two.
    ARelations.GetTransTarget(AUnyoProjectID, rule->StateIDS()->CommaText());
    destinations.Clear();
    for (int index = 0; index < ARelations.V_RelationGyomuList()->Count(); ++index)
        AddDestination(ARecord, *zx::zx_cast<TZXRelationGyomu>(ARelations.V_RelationGyomuList()->Items(index)), ATargets);
    if (destinations.Count() > 0)
        ARecord.TaisyoSpanKbn()->SetNumber(3);
}
