/*
 * Reads, writes and deletes record patterns, singly or as the list of a whole scope. Pattern rows
 * and item rows sit in two tables; an item row stores just the item's ID and position, and names
 * and input settings are joined in from the item master and the general item at load. The list
 * load has two routes: one joined read handed to a TZXReadTogether, or, when a role is set, two
 * selects made at once, patterns before items. The route taken is remembered, because it decides
 * whether the list may be saved. The selects and inserts here share the query clQuery1, so one
 * select is finished before the next is begun.
 */
#include "modules/care/common/ZBCareKirokuPTN.h"

#include "modules/care/common/RecordRows.h"
#include "modules/care/common/UnitList.h"

#include "modules/care/common/ZBCareKirokuMaster.h"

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
#include "framework/system/ZXHanyoKomoku.h"

#include "platform/db/Query.h"

using zx::publish;

ZX_REGISTER_CLASS(TZBCareKirokuPTN, TZXBasic, publish(QStringLiteral("_PTNID"), &TZBCareKirokuPTN::PTNID),
                  publish(QStringLiteral("_PTNName"), &TZBCareKirokuPTN::PTNName),
                  publish(QStringLiteral("_CKPTNKomokuList"), &TZBCareKirokuPTN::CKPTNKomokuList),
                  publish(QStringLiteral("_Juni"), &TZBCareKirokuPTN::Juni),
                  publish(QStringLiteral("_PTNUse"), &TZBCareKirokuPTN::PTNUse))
ZX_REGISTER_CLASS(TZBCareKirokuPTNView, TZXBasic,
                  publish(QStringLiteral("_CareKirokuPTNList"), &TZBCareKirokuPTNView::CareKirokuPTNList))

namespace {

const QString kPatternTable = QStringLiteral("GROUPWARE.RCケア記録PTN");
const QString kPatternItemTable = QStringLiteral("GROUPWARE.RCケア記録PTN項目");
// The stored text that readItem passes to LoadBoolean as the true value.
const QString kYes = QStringLiteral("2");

// The select of pattern items with their care-record items and general items; an item
// gone from the master drops out by the join.
// The columns readItem reads of the item master (c) and its general item (b).
const QString kItemColumns = QStringLiteral(
    "c.名称, c.ケア記録分類ID, c.主体ID, c.介護基本設定区分, c.汎用項目ID, b.基本分類ID, b.記録数区分, b.記録項目名1, "
    "b.記録項目名2, b.汎用項目名, b.区切り文字区分, b.区切り任意文字, b.チェック項目名, b.コンポーネントID, b.単位ID, "
    "b.最大文字数, b.小数点桁数, b.整数最大桁数, b.説明");

// Begins the select and sets columns and joins, but leaves it open: the caller adds the scope, an
// optional role condition and the order, then runs it. The aliases b and c must stay as they are,
// since kItemColumns names its columns through them.
void selectItems(TZXSQL& sql)
{
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddField(QStringLiteral("a.運用ID, a.運用事業ID, a.記録パターンID, a.ケア記録項目ID, ") + kItemColumns);
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録PTN項目"), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.MK汎用項目"), QStringLiteral("b"));
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録項目"), QStringLiteral("c"));
    // The item master is matched by group, unit and item ID together, so an item with the same ID
    // in another unit does not join in.
    sql.AddWhereString(QStringLiteral("a.運用ID = c.運用ID"));
    sql.AddWhereString(QStringLiteral("a.運用事業ID = c.運用事業ID"));
    sql.AddWhereString(QStringLiteral("a.ケア記録項目ID = c.ケア記録項目ID"));
    // The general item is matched by its ID alone, with no group or unit.
    sql.AddWhereString(QStringLiteral("c.汎用項目ID = b.汎用項目ID"));
}

// The pattern columns of the running select, past its group and unit.
void readPattern(TZXSQL& sql, TZBCareKirokuPTN& pattern)
{
    sql.LoadClass(QStringLiteral("記録パターンID"), pattern.PTNID());
    sql.LoadClass(QStringLiteral("記録パターン名"), pattern.PTNName());
    sql.LoadClass(QStringLiteral("順位"), pattern.Juni());
    sql.LoadClass(QStringLiteral("使用区分"), pattern.PTNUse());
}

// The item columns of the running select into an item of the pattern. The single
// pattern's load leaves the record count and the two record labels unread.
void readItem(TZXSQL& sql, TZBCKKomoku& item, bool withRecordLabels)
{
    // Columns are read by bare name, without the alias, so the same code serves selectItems, which
    // takes the item ID from a, and the joined read, which takes it from i. A column added here
    // has to be added to kItemColumns as well.
    sql.LoadClass(QStringLiteral("ケア記録項目ID"), item.CKKomokuID());
    sql.LoadClass(QStringLiteral("名称"), item.CKKomokuName());
    sql.LoadClass(QStringLiteral("ケア記録分類ID"), item.CKBunruiID());
    sql.LoadClass(QStringLiteral("主体ID"), item.SubjectID());
    sql.LoadBoolean(QStringLiteral("介護基本設定区分"), item.KaigoKihonSetKbn(), kYes);
    TZXHanyoKomoku& general = *item.HanyoKomoku();
    sql.LoadClass(QStringLiteral("汎用項目ID"), general.HanyoKomokuID());
    sql.LoadClass(QStringLiteral("基本分類ID"), general.KihonBunruiID());
    // The select fetches these three columns either way; the flag decides only whether they reach
    // the general item.
    if (withRecordLabels) {
        sql.LoadClass(QStringLiteral("記録数区分"), general.KirokusuKbn());
        sql.LoadClass(QStringLiteral("記録項目名1"), general.KirokuKomokuName1());
        sql.LoadClass(QStringLiteral("記録項目名2"), general.KirokuKomokuName2());
    }
    sql.LoadClass(QStringLiteral("汎用項目名"), general.HanyoKomokuName());
    sql.LoadClass(QStringLiteral("区切り文字区分"), general.ConnectTextKbn());
    sql.LoadClass(QStringLiteral("区切り任意文字"), general.ConnectText());
    sql.LoadClass(QStringLiteral("チェック項目名"), general.CheckKomokuName());
    sql.LoadClass(QStringLiteral("コンポーネントID"), general.ComponentID());
    sql.LoadClass(QStringLiteral("単位ID"), general.TaniCD());
    sql.LoadClass(QStringLiteral("最大文字数"), general.MaxText());
    sql.LoadClass(QStringLiteral("小数点桁数"), general.MaxPrecision());
    sql.LoadClass(QStringLiteral("整数最大桁数"), general.MaxNumber());
    sql.LoadClass(QStringLiteral("説明"), general.Setumei());
    // The inherited general fields are copied from the values just read, so these lines have to
    // stay after the loads above.
    item.KomokuID()->Assign(item.CKKomokuID());
    item.KomokuName()->Assign(item.CKKomokuName());
    item.BunruiID()->Assign(item.CKBunruiID());
    item.HanyoKomokuID()->Assign(general.HanyoKomokuID());
}

// The position is a parameter because the two saves get it differently: a single pattern passes
// its own Juni, the view passes the rank from its list. The pattern's Juni is not changed here.
// Group and unit come from the pattern's own open key, so a list spanning several units writes a
// pattern back under its own unit.
bool insertPattern(TZXSQL& sql, const TZBCareKirokuPTN& pattern, int rank)
{
    sql.Ini(gFuncParam->clQuery1, rmInsert);
    sql.AddTable(kPatternTable);
    sql.SaveClass(QStringLiteral("運用ID"), pattern.ZXOpenKey()->ZXUnyoGroupID());
    sql.SaveClass(QStringLiteral("運用事業ID"), pattern.ZXOpenKey()->ZXUnyoProjectID());
    sql.SaveClass(QStringLiteral("記録パターンID"), pattern.PTNID());
    sql.SaveClass(QStringLiteral("記録パターン名"), pattern.PTNName());
    sql.SaveInteger(QStringLiteral("順位"), rank);
    sql.SaveClass(QStringLiteral("使用区分"), pattern.PTNUse());
    sql.Run();
    return !sql.Error();
}

// The pattern's item rows, ranked from AFirstRank on.
bool insertItems(TZXSQL& sql, const TZBCareKirokuPTN& pattern, int firstRank)
{
    // The position follows the list index: three items with firstRank 1 are stored as 1, 2, 3,
    // with firstRank 0 as 0, 1, 2. The first failing insert ends the loop with false; an empty
    // list writes nothing and succeeds.
    for (int index = 0; index < pattern.CKPTNKomokuList()->Count(); ++index) {
        sql.Ini(gFuncParam->clQuery1, rmInsert);
        sql.AddTable(kPatternItemTable);
        sql.SaveClass(QStringLiteral("運用ID"), pattern.ZXOpenKey()->ZXUnyoGroupID());
        sql.SaveClass(QStringLiteral("運用事業ID"), pattern.ZXOpenKey()->ZXUnyoProjectID());
        sql.SaveClass(QStringLiteral("記録パターンID"), pattern.PTNID());
        sql.SaveClass(QStringLiteral("ケア記録項目ID"), pattern.CKPTNKomoku(index)->CKKomokuID());
        sql.SaveInteger(QStringLiteral("順位"), firstRank + index);
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

// The lambda picks which of the project's update times is stamped, here the one for record
// patterns.
bool stampProject(const TZXOpenKey& key)
{
    return carerows::stampUnit(key, [](const TZXUnyoProject& held) { return held.KosinDateTime_KirokuPTN(); });
}

} // namespace

// --- TZBCareKirokuPTN --------------------------------------------------------------------

TZBCareKirokuPTN::TZBCareKirokuPTN(TObject* AOwner) : TZXBasic(AOwner)
{
    FPTNID = MemberInsert(std::make_unique<TZXAutoNumber>());
    FPTNID->SetListAutoSetType(laCode);
    FPTNName = MemberInsert(std::make_unique<TZXText>());
    FPTNName->SetListAutoSetType(laName);
    // The element class given here is the one LoadFromDB casts to after ZXAdd and CKPTNKomoku
    // casts to on access; the three have to agree.
    FCKPTNKomokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCKKomoku>()));
    FJuni = MemberInsert(std::make_unique<TZXNumber>());
    FPTNUse = MemberInsert(std::make_unique<TZXText>());
    FPTNUse->SetText(QStringLiteral("1"));
}

TZBCKKomoku* TZBCareKirokuPTN::CKPTNKomoku(int AIndex) const
{
    return zx::zx_cast<TZBCKKomoku>(FCKPTNKomokuList->Items(AIndex));
}

// The condition names the group but not the unit, so IDs and positions are counted across all
// units of the group. If the highest pattern ID is 7 and belongs to another unit, a new pattern
// here gets 8. SaveToDB takes a result of 0 as a failure to get a number.
int TZBCareKirokuPTN::NextOfGroup(const QString& AColumn)
{
    return carerows::nextInTable(kPatternTable, AColumn, [this](TZXSQL& sql) {
        sql.AddWhereEqual(QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID());
    });
}

int TZBCareKirokuPTN::GetNewPTNID()
{
    return NextOfGroup(QStringLiteral("記録パターンID"));
}

int TZBCareKirokuPTN::GetNewJuni()
{
    return NextOfGroup(QStringLiteral("順位"));
}

// Reads the pattern row first, then its items in a second select. A missing pattern row is not a
// failure: the name, position and use fields are then not read and the load goes on to the items,
// so true does not prove that the pattern exists.
bool TZBCareKirokuPTN::LoadFromDB()
{
    // The pattern ID says which pattern to load; the base load would clear it.
    const bool hasID = !FPTNID->IsNull();
    const int id = hasID ? FPTNID->Number() : 0;
    if (!TZXBasic::LoadFromDB())
        return false;
    // Has to come before the two selects, since both filter on FPTNID.
    if (hasID)
        FPTNID->SetNumber(id);
    // Emptied before reading, so that loading twice does not append the items a second time.
    FCKPTNKomokuList->Clear();
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kPatternTable);
    sql.AddWhereEqual(QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID());
    sql.AddWhereEqual(QStringLiteral("運用事業ID"), ZXOpenKey()->ZXUnyoProjectID());
    sql.AddWhereEqual(QStringLiteral("記録パターンID"), FPTNID);
    sql.AddOrderBy(QStringLiteral("順位"));
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF()) {
        sql.LoadClass(QStringLiteral("記録パターン名"), FPTNName);
        sql.LoadClass(QStringLiteral("順位"), FJuni);
        sql.LoadClass(QStringLiteral("使用区分"), FPTNUse);
    }
    // The item select starts on the same query, so this one is closed first, whether or not a row
    // was found.
    sql.Fin();

    selectItems(sql);
    // The alias is needed: the group and unit columns exist in both a and c, and a bare name would
    // be ambiguous.
    sql.AddWhere(QStringLiteral("a.運用ID = :UnyoID"), QStringLiteral("UnyoID"), ZXOpenKey()->ZXUnyoGroupID());
    sql.AddWhere(QStringLiteral("a.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"),
                 ZXOpenKey()->ZXUnyoProjectID());
    sql.AddWhere(QStringLiteral("a.記録パターンID = :PTNID"), QStringLiteral("PTNID"), FPTNID);
    sql.AddOrderBy(QStringLiteral("a.記録パターンID, a.順位"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* item = zx::zx_cast<TZBCKKomoku>(FCKPTNKomokuList->ZXAdd());
        // readItem does not read the group and unit, so the item takes them from the pattern's
        // open key.
        item->OpenKeyAssign(ZXOpenKey());
        readItem(sql, *item, false);
    }
    sql.Fin();
    return true;
}

bool TZBCareKirokuPTN::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    // Removes the pattern row and its item rows together, limited to this group, unit and pattern
    // ID.
    return carerows::deleteUnitRows({kPatternTable, kPatternItemTable}, ZXOpenKey()->ZXUnyoGroupID(),
                                    ZXOpenKey()->ZXUnyoProjectID(), QStringLiteral("記録パターンID"), FPTNID);
}

bool TZBCareKirokuPTN::SaveToDB()
{
    // Numbers are settled before the base save and the inserts, because the pattern row and its
    // item rows both carry the ID. A pattern that already has an ID or position keeps it; a failed
    // numbering returns before anything is inserted.
    if (FPTNID->IsNull()) {
        const int next = GetNewPTNID();
        if (next == 0)
            return false;
        FPTNID->SetNumber(next);
    }
    if (FJuni->IsNull()) {
        const int next = GetNewJuni();
        if (next == 0)
            return false;
        FJuni->SetNumber(next);
    }
    if (!TZXBasic::SaveToDB())
        return false;
    TZXSQL& sql = ZXS();
    // Item rows are written only once the pattern row is in. Starting at 0 here and at 1 in the
    // view makes no difference to a load, which just sorts by position.
    return insertPattern(sql, *this, FJuni->Number()) && insertItems(sql, *this, 0);
}

// --- TZBCareKirokuPTNView ----------------------------------------------------------------

TZBCareKirokuPTNView::TZBCareKirokuPTNView(TObject* AOwner) : TZXBasic(AOwner)
{
    // The scope flags and the role are inserted as keys, the list and the update flag as members.
    // StartLoad reads the role after the base load, so it must still hold what the caller set.
    FCIsAllUnyoGroup = KeyInsert(std::make_unique<TZXBoolean>());
    FCIsAllUnyoProject = KeyInsert(std::make_unique<TZXBoolean>());
    FCareKirokuPTNList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCareKirokuPTN>()));
    FUpdateFlg = MemberInsert(std::make_unique<TZXBoolean>());
    FCRoleID = KeyInsert(std::make_unique<TZXNumber>());
}

TZBCareKirokuPTN* TZBCareKirokuPTNView::CareKirokuPTN(int AIndex) const
{
    return zx::zx_cast<TZBCareKirokuPTN>(FCareKirokuPTNList->Items(AIndex));
}

// Group and unit are compared along with the ID because a view may span several groups, and
// pattern IDs are unique only within one group.
TZBCareKirokuPTN* FindPTN(const TZBCareKirokuPTNView& AView, int AUnyoGroupID, int AUnyoProjectID, int APTNID)
{
    return carerows::findInUnit(*AView.CareKirokuPTNList(), AUnyoGroupID, AUnyoProjectID, &TZBCareKirokuPTN::PTNID,
                                APTNID);
}

// Tells the user that patterns loaded narrowed by a role cannot be saved, and to lift the
// narrowing and load again.
QString TZBCareKirokuPTNView::NarrowedSaveMessage()
{
    return QStringLiteral("役割で絞り込んで読み込んだ記録パターンは保存できません。絞り込みを解除して読み込み直してください。");
}

// Goes through AddLoadTo with a batch of its own, so both ways of loading share one path. With a
// role the list is already filled when AddLoadTo returns, and the batch has nothing added to it.
bool TZBCareKirokuPTNView::LoadFromDB()
{
    TZXReadTogether reads(gFuncParam->clQuery1);
    return AddLoadTo(reads) && reads.RunEachAlone();
}

bool TZBCareKirokuPTNView::AddLoadTo(TZXReadTogether& AReads)
{
    // Comes first because it empties the list and sets FLoadedForRole, which the next step tests.
    if (!StartLoad())
        return false;
    // A role narrows the patterns and their items apart: that load keeps its two reads.
    if (FLoadedForRole)
        return LoadPatterns() && LoadItems();
    // Both lambdas hold this view by pointer and run later, so the view must outlive the run of
    // AReads. Until then its list is empty.
    AReads.Add([this](TZXSQL& sql) { BuildPatternsWithItems(sql); },
               [this](TZXSQL& sql) {
                   ReadPatternsWithItems(sql);
                   return true;
               });
    return true;
}

bool TZBCareKirokuPTNView::StartLoad()
{
    // Each flag replaces its own ID with null, meaning no limit on it. With CIsAllUnyoProject
    // alone the group still applies and the unit is left open.
    SetRecordGuard(carerows::unitGuard({kPatternTable, kPatternItemTable},
                                       FCIsAllUnyoGroup->Value() ? nullptr : ZXOpenKey()->ZXUnyoGroupID(),
                                       FCIsAllUnyoProject->Value() ? nullptr : ZXOpenKey()->ZXUnyoProjectID()));
    if (!TZXBasic::LoadFromDB())
        return false;
    FCareKirokuPTNList->Clear();
    // Kept apart from CRoleID so that SaveToDB judges by what the list was loaded with: changing
    // the role afterwards does not make a narrowed list savable. If the base load fails, the list
    // and this note stay as they were.
    FLoadedForRole = !FCRoleID->IsNull();
    return true;
}

// Only adds to the statement; starting and running it is left to the reads. The general item's ID
// is selected a second time under the name 汎用項目有無, which ReadPatternsWithItems uses to tell rows
// with a complete item from rows without one.
void TZBCareKirokuPTNView::BuildPatternsWithItems(TZXSQL& ASql) const
{
    TZXSQL& sql = ASql;
    // An item row counts only with its item master and general item, as the items'
    // own read joins them.
    sql.AddField(QStringLiteral("a.運用ID, a.運用事業ID, a.記録パターンID, a.記録パターン名, a.順位, a.使用区分, "
                                "i.ケア記録項目ID, ") +
                 kItemColumns + QStringLiteral(", b.汎用項目ID as 汎用項目有無"));
    sql.AddTable(kPatternTable, QStringLiteral("a"));
    sql.AddTable(kPatternItemTable, QStringLiteral("i"));
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録項目"), QStringLiteral("c"));
    sql.AddTable(QStringLiteral("GROUPWARE.MK汎用項目"), QStringLiteral("b"));
    // The outer joins (+) run through the whole chain, so a pattern without items still yields one
    // row, with empty item columns. A plain join at any step would drop that pattern from the
    // list. A pattern with three item rows, one of them gone from the item master, yields three
    // rows, of which two count as items.
    sql.AddWhereString(QStringLiteral("a.運用ID = i.運用ID(+)"));
    sql.AddWhereString(QStringLiteral("a.運用事業ID = i.運用事業ID(+)"));
    sql.AddWhereString(QStringLiteral("a.記録パターンID = i.記録パターンID(+)"));
    sql.AddWhereString(QStringLiteral("i.運用ID = c.運用ID(+)"));
    sql.AddWhereString(QStringLiteral("i.運用事業ID = c.運用事業ID(+)"));
    sql.AddWhereString(QStringLiteral("i.ケア記録項目ID = c.ケア記録項目ID(+)"));
    sql.AddWhereString(QStringLiteral("c.汎用項目ID = b.汎用項目ID(+)"));
    carerows::addUnitWhere(sql, FCIsAllUnyoGroup->Value() ? nullptr : ZXOpenKey()->ZXUnyoGroupID(),
                           FCIsAllUnyoProject->Value() ? nullptr : ZXOpenKey()->ZXUnyoProjectID());
    // The patterns in rank order, each with its items in theirs; the pattern's key keeps
    // its rows together where ranks tie.
    sql.AddOrderBy(QStringLiteral("a.順位, a.運用ID, a.運用事業ID, a.記録パターンID, i.順位, i.ケア記録項目ID"));
}

// The pattern and item readers work on the same statement as the helper, so they take their
// columns from its current row. Items get their record labels here, unlike in the load of a single
// pattern.
void TZBCareKirokuPTNView::ReadPatternsWithItems(TZXSQL& ASql)
{
    carerows::readUnitHeadersWithChildren<TZBCareKirokuPTN, TZBCKKomoku>(
        ASql, *FCareKirokuPTNList, ZXOpenKey(), QStringLiteral("記録パターンID"), QStringLiteral("汎用項目有無"),
        &TZBCareKirokuPTN::CKPTNKomokuList,
        [&ASql](TZBCareKirokuPTN& pattern) { readPattern(ASql, pattern); },
        [&ASql](TZBCKKomoku& item) { readItem(ASql, item, true); });
}

// Part of the load narrowed by a role; fills the list that LoadItems then hangs the items on.
bool TZBCareKirokuPTNView::LoadPatterns()
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddField(QStringLiteral("a.*"));
    sql.AddTable(kPatternTable, QStringLiteral("a"));
    carerows::addUnitWhere(sql, FCIsAllUnyoGroup->Value() ? nullptr : ZXOpenKey()->ZXUnyoGroupID(),
                           FCIsAllUnyoProject->Value() ? nullptr : ZXOpenKey()->ZXUnyoProjectID());
    if (!FCRoleID->IsNull()) {
        // Binds the role for :RoleID in the condition below. That condition uses exists rather
        // than a join so that a pattern comes back once however many of its items the role has:
        // with three of five items allowed, the pattern is one row here and LoadItems brings the
        // three.
        sql.AddWhereParam(QStringLiteral("RoleID"), FCRoleID);
        sql.AddWhereString(QStringLiteral(
            "exists (select r.* from GROUPWARE.RCケア記録PTN項目 b, GROUPWARE.UG役割ケア記録項目 r "
            "where a.運用ID = b.運用ID and a.運用事業ID = b.運用事業ID and a.記録パターンID = b.記録パターンID "
            "and b.運用ID = r.運用グループID and b.運用事業ID = r.運用事業ID and b.ケア記録項目ID = r.ケア記録項目ID "
            "and r.役割ID = :RoleID)"));
    }
    sql.AddOrderBy(QStringLiteral("a.順位"));
    return carerows::loadUnitHeaders<TZBCareKirokuPTN>(
        sql, *FCareKirokuPTNList, ZXOpenKey(), [&sql](TZBCareKirokuPTN& pattern) { readPattern(sql, pattern); });
}

// Has to run after LoadPatterns, because the items are attached to patterns already in the list.
bool TZBCareKirokuPTNView::LoadItems()
{
    TZXSQL& sql = ZXS();
    selectItems(sql);
    carerows::addUnitWhere(sql, FCIsAllUnyoGroup->Value() ? nullptr : ZXOpenKey()->ZXUnyoGroupID(),
                           FCIsAllUnyoProject->Value() ? nullptr : ZXOpenKey()->ZXUnyoProjectID());
    // LoadPatterns narrowed only the patterns; without this condition they would also receive the
    // items outside the role.
    carerows::addRoleItemWhere(sql, *FCRoleID);
    // Sorting by pattern ID here affects just the order in which items arrive; the patterns keep
    // the order LoadPatterns gave them.
    sql.AddOrderBy(QStringLiteral("a.記録パターンID, a.順位"));
    // The items of a pattern left out by the role are passed over.
    return carerows::loadUnitChildren<TZBCKKomoku>(sql, *FCareKirokuPTNList, QStringLiteral("記録パターンID"),
                                                   &TZBCareKirokuPTN::PTNID, &TZBCareKirokuPTN::CKPTNKomokuList,
                                                   [&sql](TZBCKKomoku& item) { readItem(sql, item, true); });
}

// The scope flags and the open key decide what is deleted, not the contents of the list, so the
// view need not be loaded first.
bool TZBCareKirokuPTNView::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    return carerows::deleteUnitRows({kPatternTable, kPatternItemTable},
                                    FCIsAllUnyoGroup->Value() ? nullptr : ZXOpenKey()->ZXUnyoGroupID(),
                                    FCIsAllUnyoProject->Value() ? nullptr : ZXOpenKey()->ZXUnyoProjectID());
}

bool TZBCareKirokuPTNView::SaveToDB()
{
    // Tested before the base save, so a refused save leaves the stored patterns untouched.
    if (FLoadedForRole) {
        ZXR().MWarning(NarrowedSaveMessage());
        return false;
    }
    if (!TZXBasic::SaveToDB())
        return false;
    TZXSQL& sql = ZXS();
    // Writes one pattern with its items; saveRanked supplies the rank from the list, which
    // replaces whatever Juni the pattern held.
    const auto insert = [&sql](const TZBCareKirokuPTN& pattern, int rank) {
        return insertPattern(sql, pattern, rank) && insertItems(sql, pattern, 1);
    };
    const bool written = carerows::saveRanked(*FCareKirokuPTNList, &TZBCareKirokuPTN::PTNID, insert);
    // The time is stamped only after the patterns have been written, and for the open key's
    // project alone, even when the scope is wider. A failed stamp makes the whole save return
    // false.
    return written && (!FUpdateFlg->Value() || stampProject(*ZXOpenKey()));
}
