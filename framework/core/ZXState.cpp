/*
 * Loads, rewrites and deletes the installation's list of care record states, and tells the
 * projects when a state they use has changed. A save depends on DeleteDB having run first:
 * SaveToDB just inserts, taking each rank from the list position. DeleteDB in turn looks at the
 * list still in memory to decide which role ranges survive. For a state whose UpdateFlg is set,
 * the save goes on to find the projects naming it in their transfer conditions and stamps those
 * the host holds.
 */
#include "framework/core/ZXState.h"

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXReadTogether.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/FuncParam.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>

ZX_REGISTER_CLASS(TZXState, TZXBasic, zx::publish(QStringLiteral("StateID"), &TZXState::StateID),
                  zx::publish(QStringLiteral("StateName"), &TZXState::StateName),
                  zx::publish(QStringLiteral("UpdateFlg"), &TZXState::UpdateFlg))
ZX_REGISTER_CLASS(TZXStateView, TZXBasic, zx::publish(QStringLiteral("StateList"), &TZXStateView::StateList))

namespace {

const QString kStateTable = QStringLiteral("GROUPWARE.RC状態");
const QString kRoleRangeTable = QStringLiteral("GROUPWARE.RC状態役割範囲");

// Null when no host parameter object exists; AnnounceToProjects tests for that before it asks for
// the server's time.
db::Query* HostQuery()
{
    return gFuncParam != nullptr ? gFuncParam->clQuery1 : nullptr;
}

} // namespace

// TZXState

TZXState::TZXState(TObject* AOwner) : TZXBasic(AOwner)
{
    // Because the number is drawn at saving, a state added on the screen has a null ID until
    // SaveToDB reaches it. DeleteDB relies on that to tell new states from stored ones.
    F_StateID = MemberInsert(std::make_unique<TZXAutoNumber>());
    F_StateID->SetListAutoSetType(laCode);
    AutoNumberInsert(F_StateID, atSaving);
    F_StateName = MemberInsert(std::make_unique<TZXText>());
    F_StateName->SetListAutoSetType(laName);
    FUpdateFlg = MemberInsert(std::make_unique<TZXBoolean>());
}

bool TZXState::DeleteCheck()
{
    if (!TZXBasic::DeleteCheck())
        return false;
    TZXRoutine& routine = ZXR();
    TZXSQL& sql = ZXS();
    routine.PWaitOn();
    sql.Ini(HostQuery(), rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録状態"));
    sql.AddField(QStringLiteral("状態ID"));
    sql.AddWhereEqual(QStringLiteral("状態ID"), F_StateID);
    sql.Run();
    // The outcome is taken before Fin() ends the statement. A single row is enough to show that
    // the state is in use, so no loop is needed.
    const bool failed = sql.Error();
    const bool used = !failed && !sql.GetEOF();
    sql.Fin();
    routine.PWaitOff();
    // A failed read also refuses the delete, but without this message, since nothing is known
    // about the use of the state.
    if (used)
        routine.MWarning(QStringLiteral("システムで使用中のため削除できません"));
    return !failed && !used;
}

// TZXStateView

TZXStateView::TZXStateView(TObject* AOwner) : TZXBasic(AOwner)
{
    // Every state, rewritten whole by every save; the role ranges it deletes are those
    // of states gone from the list, which a change of the states tells.
    SetRecordGuard(TZXRecordGuard::Compared({kStateTable, {}}));
    F_StateList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXState>()));
}

TZXStateView::~TZXStateView() = default;

TZXState* TZXStateView::State(int Index) const
{
    return zx::zx_cast<TZXState>(F_StateList->Items(Index));
}

bool TZXStateView::LoadFromDB()
{
    // Loading alone goes through the same AddLoadTo as a combined load, so the select and the row
    // handling exist once.
    TZXReadTogether reads(HostQuery());
    return AddLoadTo(reads) && reads.RunEachAlone();
}

bool TZXStateView::AddLoadTo(TZXReadTogether& AReads)
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // The first function builds the select, the second takes its rows. Both run later, when the
    // reads are run, and the second one holds this view's pointer: the view must still exist by
    // then.
    AReads.Add(
        [](TZXSQL& sql) {
            sql.AddTable(kStateTable);
            sql.AddOrderBy(QStringLiteral("順位"));
        },
        [this](TZXSQL& sql) {
            for (; !sql.GetEOF(); sql.Next()) {
                auto* state = static_cast<TZXState*>(F_StateList->ZXAdd());
                state->OpenKeyAssign(ZXOpenKey());
                sql.LoadClass(QStringLiteral("状態ID"), state->StateID());
                sql.LoadClass(QStringLiteral("状態名"), state->StateName());
            }
            return true;
        });
    return true;
}

bool TZXStateView::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    TZXSQL& sql = ZXS();
    // No condition is added, so every state row goes; SaveToDB inserts the list anew.
    sql.Ini(HostQuery(), rmDelete);
    sql.AddTable(kStateTable);
    sql.Run();
    if (sql.Error())
        return false;

    sql.Ini(HostQuery(), rmDelete);
    sql.AddTable(kRoleRangeTable);
    if (DeleteMode() == zdmDeleteInsert) {
        // Rewriting the list must not lose the role ranges of the states it keeps.
        QStringList kept;
        for (int index = 0; index < F_StateList->Count(); ++index) {
            // A state without an ID has never been stored and can have no role ranges to keep.
            const TZXAutoNumber* id = State(index)->StateID();
            if (!id->IsNull())
                kept << QString::number(id->Number());
        }
        // With states 1 and 3 in the list the condition reads "状態ID not in (1,3)", and the ranges
        // of the other states go. With nothing to keep the condition is left out and all ranges
        // go; empty brackets would not be valid SQL.
        if (!kept.isEmpty())
            sql.AddWhereString(QStringLiteral("状態ID not in (") + kept.join(QLatin1Char(',')) + QLatin1Char(')'));
    }
    sql.Run();
    return !sql.Error();
}

bool TZXStateView::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    TZXSQL& sql = ZXS();
    for (int index = 0; index < F_StateList->Count(); ++index) {
        TZXState& state = *State(index);
        // The ID must be settled before the insert and the announcement below, which both read it.
        state.StateID()->ZXGetAndSetNewNumber();
        sql.Ini(HostQuery(), rmInsert);
        sql.AddTable(kStateTable);
        sql.SaveClass(QStringLiteral("状態ID"), state.StateID());
        sql.SaveClass(QStringLiteral("状態名"), state.StateName());
        sql.SaveInteger(QStringLiteral("順位"), index + 1);
        sql.Run();
        if (sql.Error())
            return false;
        if (state.UpdateFlg()->Value() && !AnnounceToProjects(state.StateID()->Number()))
            return false;
    }
    return true;
}

bool TZXStateView::AnnounceToProjects(int AStateID)
{
    // No value means that the conditions could not be read, which fails the save. An empty list
    // means that no project uses the state, which is a success.
    const std::optional<std::vector<TProjectKey>> projects = GetTensoJyokenProjects(AStateID);
    if (!projects.has_value())
        return false;
    if (projects->empty() || gFuncParam == nullptr || gFuncParam->clMenu == nullptr)
        return true;
    TZXUnyoGroupCtrl* controller = nullptr;
    try {
        controller = gFuncParam->UnyoGroupCtrl();
    } catch (const zx::Error& error) {
        // The projects could not be loaded at start-up: the change cannot be announced.
        ZXR().MError(QString::fromUtf8(error.what()));
        return false;
    }
    if (controller == nullptr)
        return true;
    for (const auto& [group, project] : *projects) {
        // A project the controller does not hold is passed over without an error, and its time
        // stays unstamped.
        TZXUnyoProject* held = controller->FindUnyoProject(group, project);
        if (held == nullptr)
            continue;
        // A stamp the workstations compare must be the server's: a failed read of its
        // time fails the announcement.
        const TDateTime server = HostQuery() != nullptr ? ZXR().ORAGetSystemDate(*HostQuery()) : rtl::now();
        // A time of zero or less is taken as a failed read. The local clock stands in just where
        // there is no host query at all.
        if (server <= 0)
            return false;
        held->KosinDateTime_TensoJyoken()->SetDateTime(server);
        if (!held->SaveUpdateDateTimes())
            return false;
    }
    return true;
}

std::optional<std::vector<TZXStateView::TProjectKey>> TZXStateView::GetTensoJyokenProjects(int AStateID) const
{
    std::vector<TProjectKey> projects;
    // SaveToDB is in its loop with ZXS() and clQuery1 when it gets here; the second builder and
    // second query keep this read apart from that work.
    TZXSQL& sql = ZXS2();
    sql.Ini(gFuncParam != nullptr ? gFuncParam->clQuery2 : nullptr, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.RCM転送基本条件"));
    sql.AddOrderBy(QStringLiteral("運用ID, 運用事業ID"));
    sql.Run();
    if (sql.Error()) {
        sql.Fin();
        return std::nullopt;
    }
    const QString stateText = QString::number(AStateID);
    for (; !sql.GetEOF(); sql.Next()) {
        // The column is split into entries before comparing. In "12,3" the state 3 is found and
        // the state 1 is not, where a plain text search would find 1 inside 12.
        TStringList states;
        states.SetCommaText(sql.LoadString(QStringLiteral("状態IDS")));
        if (!states.Strings().contains(stateText))
            continue;
        const TProjectKey key{sql.LoadInteger(QStringLiteral("運用ID")), sql.LoadInteger(QStringLiteral("運用事業ID"))};
        // A project may have several condition rows; the first one sets its place in the result
        // and the later ones add nothing.
        if (std::find(projects.begin(), projects.end(), key) == projects.end())
            projects.push_back(key);
    }
    sql.Fin();
    return projects;
}
