/*
 * Loads, saves and deletes a project's warning levels and warning rules, and works out which level
 * a recorded value earns. The level view and the rule manager queue a select and a fill step
 * through AddLoadTo, so a load on its own and one joined with other reads fill the lists in the
 * same way. A single rule reads and writes its own three tables instead. GetWarningLevel works
 * from the lists already in memory, so the manager has to be loaded with its details first.
 */
#include "modules/care/carerecords/Warnings.h"

#include "modules/care/common/RecordRows.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXReadTogether.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/ZXKirokuKomokuValue.h"

#include "platform/db/Query.h"

using zx::publish;

ZX_REGISTER_CLASS(TZBWarningLevel, TZXBasic, publish(QStringLiteral("_WarningLevelID"), &TZBWarningLevel::WarningLevelID),
                  publish(QStringLiteral("_WarningLevelName"), &TZBWarningLevel::WarningLevelName),
                  publish(QStringLiteral("_DispColor"), &TZBWarningLevel::DispColor))
ZX_REGISTER_CLASS(TZBWarningLevelView, TZXBasic,
                  publish(QStringLiteral("_WarningLevelList"), &TZBWarningLevelView::WarningLevelList))
ZX_REGISTER_CLASS(TZBWarningManageJyoken, TZXBasic,
                  publish(QStringLiteral("_JyokenID"), &TZBWarningManageJyoken::JyokenID),
                  publish(QStringLiteral("_KirokuEda"), &TZBWarningManageJyoken::KirokuEda),
                  publish(QStringLiteral("_KirokuValue1"), &TZBWarningManageJyoken::KirokuValue1),
                  publish(QStringLiteral("_KirokuValue2"), &TZBWarningManageJyoken::KirokuValue2),
                  publish(QStringLiteral("_HanteiKbn"), &TZBWarningManageJyoken::HanteiKbn))
ZX_REGISTER_CLASS(TZBWarningManageRiyosya, TZXBasic,
                  publish(QStringLiteral("_RiyosyaID"), &TZBWarningManageRiyosya::RiyosyaID))
ZX_REGISTER_CLASS(TZBWarningManage, TZXBasic, publish(QStringLiteral("_WarningID"), &TZBWarningManage::WarningID),
                  publish(QStringLiteral("_WarningName"), &TZBWarningManage::WarningName),
                  publish(QStringLiteral("_JyokenList"), &TZBWarningManage::JyokenList),
                  publish(QStringLiteral("_RiyosyaList"), &TZBWarningManage::RiyosyaList))
ZX_REGISTER_CLASS(TZBWarningManageCtrl, TZXBasic,
                  publish(QStringLiteral("_WarningManageList"), &TZBWarningManageCtrl::WarningManageList))

namespace {

const QString kLevelTable = QStringLiteral("GROUPWARE.UG警告レベル");
const QString kRuleTable = QStringLiteral("GROUPWARE.UG警告管理");
const QString kJyokenTable = QStringLiteral("GROUPWARE.UG警告管理条件");
const QString kRiyosyaTable = QStringLiteral("GROUPWARE.UG警告管理利用者");
// Stands for "no colour chosen", both in a new level and in a row whose colour column is empty.
// Its three bytes are equal, so the red-lowest byte order makes no difference to it.
constexpr TColor kWhite = 0xFFFFFF;

// Limits a statement to the open key's group and project. The alias is needed as soon as two
// joined tables both have these columns, since the bare column name would then be ambiguous.
void addProject(TZXSQL& sql, const TZXOpenKey& key, const QString& alias = QString())
{
    const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    sql.AddWhere(prefix + QStringLiteral("運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"),
                 key.ZXUnyoGroupID());
    sql.AddWhere(prefix + QStringLiteral("運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"),
                 key.ZXUnyoProjectID());
}

// The residents of the project's rules with their names, by reading.
void selectRiyosya(TZXSQL& sql, const TZXOpenKey& key)
{
    // Only sets the select up: the caller still adds its own conditions and order and then runs
    // it. The join is an inner one, so a listed resident without a row in the master table does
    // not come back.
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddField(QStringLiteral("a.*, b.氏名姓, b.氏名名"));
    sql.AddTable(kRiyosyaTable, QStringLiteral("a"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("b"));
    sql.AddWhereString(QStringLiteral("a.利用者ID = b.ＩＤ番号"));
    addProject(sql, key, QStringLiteral("a"));
}

// The entry of the list whose number member holds AID; none when no entry does.
template <class Item, class Number>
Item* findByNumber(const TZXList& AList, Number* (Item::*ANumber)() const, int AID)
{
    // A linear search that stops at the first match, so with equal numbers the earlier entry wins.
    // The member pointer lets levels and rules share it, though their number accessors have
    // different names.
    for (int index = 0; index < AList.Count(); ++index) {
        auto* item = zx::zx_cast<Item>(AList.Items(index));
        if (ZXNumberOf((item->*ANumber)()) == AID)
            return item;
    }
    return nullptr;
}

} // namespace

// --- levels --------------------------------------------------------------------------------

TZBWarningLevel::TZBWarningLevel(TObject* AOwner) : TZXBasic(AOwner)
{
    FWarningLevelID = KeyInsert(std::make_unique<TZXAutoNumber>());
    FWarningLevelID->SetListAutoSetType(laCode);
    FWarningLevelName = MemberInsert(std::make_unique<TZXText>());
    FWarningLevelName->SetListAutoSetType(laName);
    FDispColor = MemberInsert(std::make_unique<TZXColor>());
    FDispColor->SetColor(kWhite);
}

TZBWarningLevelView::TZBWarningLevelView(TObject* AOwner) : TZXBasic(AOwner)
{
    // The entries belong to this view's list. Level and FindLevel hand out pointers into it, which
    // should not be kept across a load, because AddLoadTo clears the list.
    FWarningLevelList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBWarningLevel>()));
    // The unit's levels, saved whole.
    SetRecordGuard(TZXRecordGuard::Compared(
        {kLevelTable,
         {{QStringLiteral("運用グループID"), [this] { return ZXOpenKey()->ZXUnyoGroupID(); }},
          {QStringLiteral("運用事業ID"), [this] { return ZXOpenKey()->ZXUnyoProjectID(); }}}}));
}

TZBWarningLevel* TZBWarningLevelView::Level(int AIndex) const
{
    return zx::zx_cast<TZBWarningLevel>(FWarningLevelList->Items(AIndex));
}

TZBWarningLevel* TZBWarningLevelView::FindLevel(int AWarningLevelID) const
{
    return findByNumber(*FWarningLevelList, &TZBWarningLevel::WarningLevelID, AWarningLevelID);
}

// Runs the same queued read as a combined load, only with nothing else in the queue. A change to
// the select or to the fill step in AddLoadTo therefore reaches both ways of loading.
bool TZBWarningLevelView::LoadFromDB()
{
    TZXReadTogether reads(gFuncParam->clQuery1);
    return AddLoadTo(reads) && reads.RunEachAlone();
}

bool TZBWarningLevelView::AddLoadTo(TZXReadTogether& AReads)
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // The list is cleared when the read is queued and filled when it runs, so in between it is
    // empty. The fill step only appends. Both steps capture this, so the view must still exist
    // when the reads run.
    FWarningLevelList->Clear();
    AReads.Add(
        [this](TZXSQL& sql) {
            sql.AddTable(kLevelTable);
            addProject(sql, *ZXOpenKey());
            sql.AddOrderBy(QStringLiteral("順位"));
        },
        [this](TZXSQL& sql) {
            for (; !sql.GetEOF(); sql.Next()) {
                // Each new level gets the view's open key first, so that it belongs to the same
                // group and project as the list.
                auto* level = zx::zx_cast<TZBWarningLevel>(FWarningLevelList->ZXAdd());
                level->OpenKeyAssign(ZXOpenKey());
                sql.LoadClass(QStringLiteral("警告レベルID"), level->WarningLevelID());
                sql.LoadClass(QStringLiteral("名称"), level->WarningLevelName());
                // The column is looked at as text first, because an empty colour has to become
                // white while a stored 0 is a real colour, black. Reading it only as a number
                // could not be relied on to keep the two apart.
                const QString colour = sql.LoadString(QStringLiteral("色"));
                level->DispColor()->SetColor(colour.isEmpty() ? kWhite : sql.LoadInteger(QStringLiteral("色")));
            }
            return true;
        });
    return true;
}

// Removes the rows of the whole project in one statement, whatever the list holds at that moment.
// There is no delete for a single level here.
bool TZBWarningLevelView::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmDelete);
    sql.AddTable(kLevelTable);
    sql.AddWhereEqual(QStringLiteral("運用グループID"), ZXOpenKey()->ZXUnyoGroupID());
    sql.AddWhereEqual(QStringLiteral("運用事業ID"), ZXOpenKey()->ZXUnyoProjectID());
    sql.Run();
    return !sql.Error();
}

// Issues inserts only, one for each entry of the list; the statement that clears the project's
// rows is in DeleteDB. The first failing insert ends the save with false, and the entries after it
// are not written.
bool TZBWarningLevelView::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    TZXSQL& sql = ZXS();
    for (int index = 0; index < FWarningLevelList->Count(); ++index) {
        TZBWarningLevel& level = *Level(index);
        // The number is set on the level before the next one is looked at, so several new levels
        // get different IDs. With IDs 4, null, 2, null in the list, the second entry becomes 5 and
        // the fourth 6.
        if (level.WarningLevelID()->IsNull())
            level.WarningLevelID()->SetNumber(zx::nextNumberAmong(*FWarningLevelList, &TZBWarningLevel::WarningLevelID));
        sql.Ini(gFuncParam->clQuery1, rmInsert);
        sql.AddTable(kLevelTable);
        sql.SaveClass(QStringLiteral("運用グループID"), ZXOpenKey()->ZXUnyoGroupID());
        sql.SaveClass(QStringLiteral("運用事業ID"), ZXOpenKey()->ZXUnyoProjectID());
        sql.SaveClass(QStringLiteral("警告レベルID"), level.WarningLevelID());
        sql.SaveClass(QStringLiteral("名称"), level.WarningLevelName());
        sql.SaveInteger(QStringLiteral("色"), level.DispColor()->Color());
        // The order comes from the position in the list, not from a field of the level: the entry
        // at index 2 is stored with 3. Moving an entry in the list and saving is enough to
        // reorder, since the load sorts by this column.
        sql.SaveInteger(QStringLiteral("順位"), index + 1);
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

// --- rules ---------------------------------------------------------------------------------

TZBWarningManageJyoken::TZBWarningManageJyoken(TObject* AOwner) : TZXBasic(AOwner)
{
    FJyokenID = KeyInsert(std::make_unique<TZXAutoNumber>());
    FKirokuEda = MemberInsert(std::make_unique<TZXNumber>());
    FKirokuValue1 = MemberInsert(std::make_unique<TZXText>());
    FKirokuValue2 = MemberInsert(std::make_unique<TZXText>());
    FHanteiKbn = MemberInsert(std::make_unique<TZXNumber>());
}

TZBWarningManageRiyosya::TZBWarningManageRiyosya(TObject* AOwner) : TZXBasic(AOwner)
{
    FRiyosyaID = KeyInsert(std::make_unique<TZXRiyosyaID>());
}

TZBWarningManage::TZBWarningManage(TObject* AOwner) : TZXBasic(AOwner)
{
    FWarningID = KeyInsert(std::make_unique<TZXAutoNumber>());
    FWarningName = MemberInsert(std::make_unique<TZXText>());
    FTekiyoHani = MemberInsert(std::make_unique<TZXText>());
    FWarningLevelID = MemberInsert(std::make_unique<TZXNumber>());
    FCKKomokuID = MemberInsert(std::make_unique<TZXNumber>());
    FJyokenKbn = MemberInsert(std::make_unique<TZXText>());
    FYukouKbn = MemberInsert(std::make_unique<TZXText>());
    FJuni = MemberInsert(std::make_unique<TZXNumber>());
    FJyokenList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBWarningManageJyoken>()));
    FRiyosyaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBWarningManageRiyosya>()));
    // This one is not a column of the rule table: it comes from the joined level table, so neither
    // ReadRow nor SaveToDB handles it.
    FV_LevelJuni = MemberInsert(std::make_unique<TZXNumber>());
    // The rule with its conditions and recipients.
    const auto ofRule = [this](const QString& ATable) {
        return TZXGuardedRows{ATable,
                              {{QStringLiteral("運用グループID"), [this] { return ZXOpenKey()->ZXUnyoGroupID(); }},
                               {QStringLiteral("運用事業ID"), [this] { return ZXOpenKey()->ZXUnyoProjectID(); }},
                               {QStringLiteral("警告ID"), [this] { return FWarningID; }}}};
    };
    SetRecordGuard(TZXRecordGuard::Compared(ofRule(kRuleTable), {ofRule(kJyokenTable), ofRule(kRiyosyaTable)}));
}

// The IDs are compared as text, character by character, so the argument must be padded like the
// listed ones: "12" does not match "0012". An empty list gives false.
bool TZBWarningManage::HasRiyosya(const QString& ARiyosyaID) const
{
    for (int index = 0; index < FRiyosyaList->Count(); ++index)
        if (zx::zx_cast<TZBWarningManageRiyosya>(FRiyosyaList->Items(index))->RiyosyaID()->RiyosyaID() == ARiyosyaID)
            return true;
    return false;
}

// Tests the conditions in list order and stops once the outcome is settled. For kind "1" the
// results false, true stop at the second condition with true; for kind "2" the results true, false
// stop there with false. If the loop runs to its end, the last result is the answer: for "1" all
// were false, for "2" all were true. The initial false is what an empty list returns.
bool TZBWarningManage::CheckJyoken(const TZBCKKomoku& AItem, const TZXKirokuKomokuValue& AValue) const
{
    bool result = false;
    for (int index = 0; index < FJyokenList->Count(); ++index) {
        const auto& jyoken = *zx::zx_cast<TZBWarningManageJyoken>(FJyokenList->Items(index));
        result = TZBCareKiroku::CheckKirokuValue(AValue, AItem, ZXNumberOf(jyoken.KirokuEda()),
                                                 ZXNumberOf(jyoken.HanteiKbn()), jyoken.KirokuValue1()->Text(),
                                                 jyoken.KirokuValue2()->Text());
        if (FJyokenKbn->Text() == QLatin1String("1") && result)
            break;
        if (FJyokenKbn->Text() == QLatin1String("2") && !result)
            break;
    }
    return result;
}

// Takes the columns from the row the current select stands on and does not move it, so the caller
// must have run the select, checked for its end, and must advance it. Both the rule's own load and
// the manager's load use it, so each of their selects has to deliver all these columns.
void TZBWarningManage::ReadRow()
{
    TZXSQL& sql = ZXS();
    sql.LoadClass(QStringLiteral("警告ID"), FWarningID);
    sql.LoadClass(QStringLiteral("警告名"), FWarningName);
    sql.LoadClass(QStringLiteral("適用範囲"), FTekiyoHani);
    sql.LoadClass(QStringLiteral("警告レベルID"), FWarningLevelID);
    sql.LoadClass(QStringLiteral("ケア記録項目ID"), FCKKomokuID);
    sql.LoadClass(QStringLiteral("条件区分"), FJyokenKbn);
    sql.LoadClass(QStringLiteral("有効区分"), FYukouKbn);
    sql.LoadClass(QStringLiteral("順位"), FJuni);
}

void TZBWarningManage::ReadJyoken(TZBWarningManageJyoken& AJyoken)
{
    TZXSQL& sql = ZXS();
    sql.LoadClass(QStringLiteral("条件ID"), AJyoken.JyokenID());
    sql.LoadClass(QStringLiteral("記録値枝番"), AJyoken.KirokuEda());
    sql.LoadClass(QStringLiteral("記録値1"), AJyoken.KirokuValue1());
    sql.LoadClass(QStringLiteral("記録値2"), AJyoken.KirokuValue2());
    sql.LoadClass(QStringLiteral("判定区分"), AJyoken.HanteiKbn());
}

// The name is not stored with the rule. It is put together from the joined master table as family
// name, space, given name, so the select must deliver both name columns as well as the ID.
void TZBWarningManage::ReadRiyosya(TZBWarningManageRiyosya& ARiyosya)
{
    TZXSQL& sql = ZXS();
    sql.LoadClass(QStringLiteral("利用者ID"), ARiyosya.RiyosyaID());
    ARiyosya.RiyosyaID()->SetRiyosyaName(sql.LoadString(QStringLiteral("氏名姓")) + QLatin1Char(' ') +
                                         sql.LoadString(QStringLiteral("氏名名")));
}

// Reads the rule, then its conditions, then its residents, each with a select of its own on the
// same statement object. That is why each result is used up and closed with Fin before the next
// Ini. The open key and the warning ID must be set beforehand, as they are the search key of all
// three.
bool TZBWarningManage::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    FJyokenList->Clear();
    FRiyosyaList->Clear();
    TZXSQL& sql = ZXS();
    const auto ruleKey = [this](TZXSQL& query, const QString& alias) {
        addProject(query, *ZXOpenKey(), alias);
        query.AddWhere((alias.isEmpty() ? QString() : alias + QLatin1Char('.')) + QStringLiteral("警告ID = :WarningID"),
                       QStringLiteral("WarningID"), FWarningID);
    };
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kRuleTable);
    ruleKey(sql, QString());
    sql.Run();
    if (sql.Error())
        return false;
    // Finding no row is not treated as an error: the load goes on to the two lists and can still
    // return true.
    if (!sql.GetEOF())
        ReadRow();
    sql.Fin();

    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kJyokenTable);
    ruleKey(sql, QString());
    sql.AddOrderBy(QStringLiteral("条件ID"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* jyoken = zx::zx_cast<TZBWarningManageJyoken>(FJyokenList->ZXAdd());
        jyoken->OpenKeyAssign(ZXOpenKey());
        ReadJyoken(*jyoken);
    }
    sql.Fin();

    selectRiyosya(sql, *ZXOpenKey());
    sql.AddWhere(QStringLiteral("a.警告ID = :WarningID"), QStringLiteral("WarningID"), FWarningID);
    // Sorts by the kana reading of the name, because the kanji spelling does not sort by sound.
    // The ID settles the order of residents with the same reading. AddDetailsTo sorts in the same
    // way, so the list looks alike after either load.
    sql.AddOrderBy(QStringLiteral("b.氏名姓カナ || b.氏名名カナ, b.ＩＤ番号"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* riyosya = zx::zx_cast<TZBWarningManageRiyosya>(FRiyosyaList->ZXAdd());
        riyosya->OpenKeyAssign(ZXOpenKey());
        ReadRiyosya(*riyosya);
    }
    sql.Fin();
    return true;
}

// One loop serves all three tables because they share the key columns. A failure stops it and
// returns false, with the tables after it not yet handled.
bool TZBWarningManage::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    TZXSQL& sql = ZXS();
    for (const QString& table : {kRuleTable, kJyokenTable, kRiyosyaTable}) {
        sql.Ini(gFuncParam->clQuery1, rmDelete);
        sql.AddTable(table);
        sql.AddWhereEqual(QStringLiteral("運用グループID"), ZXOpenKey()->ZXUnyoGroupID());
        sql.AddWhereEqual(QStringLiteral("運用事業ID"), ZXOpenKey()->ZXUnyoProjectID());
        sql.AddWhereEqual(QStringLiteral("警告ID"), FWarningID);
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

// Gives the next free value of a column, counted within the open key's project, so two projects
// can use the same warning ID. The callers take 0 as a failed lookup.
int TZBWarningManage::NextOfProject(const QString& AColumn)
{
    return carerows::nextInTable(kRuleTable, AColumn, [this](TZXSQL& sql) { addProject(sql, *ZXOpenKey()); });
}

bool TZBWarningManage::SaveToDB()
{
    // The ID has to be settled before the base save, because the record guard set in the
    // constructor uses it as part of its key. The condition and resident rows written below carry
    // it too.
    if (FWarningID->IsNull()) {
        const int next = NextOfProject(QStringLiteral("警告ID"));
        if (next == 0)
            return false;
        FWarningID->SetNumber(next);
    }
    if (!TZXBasic::SaveToDB())
        return false;
    // Only a rule without an order gets a new one, so saving an existing rule again keeps its
    // place in the list.
    if (FJuni->IsNull()) {
        const int next = NextOfProject(QStringLiteral("順位"));
        if (next == 0)
            return false;
        FJuni->SetNumber(next);
    }
    TZXSQL& sql = ZXS();
    // Begins a new insert and fills in the key columns shared by the three tables. The caller adds
    // the columns of its own table and runs the statement.
    const auto keyColumns = [this](TZXSQL& query, const QString& table) {
        query.Ini(gFuncParam->clQuery1, rmInsert);
        query.AddTable(table);
        query.SaveClass(QStringLiteral("運用グループID"), ZXOpenKey()->ZXUnyoGroupID());
        query.SaveClass(QStringLiteral("運用事業ID"), ZXOpenKey()->ZXUnyoProjectID());
        query.SaveClass(QStringLiteral("警告ID"), FWarningID);
    };
    keyColumns(sql, kRuleTable);
    sql.SaveClass(QStringLiteral("警告名"), FWarningName);
    sql.SaveClass(QStringLiteral("適用範囲"), FTekiyoHani);
    sql.SaveClass(QStringLiteral("警告レベルID"), FWarningLevelID);
    sql.SaveClass(QStringLiteral("ケア記録項目ID"), FCKKomokuID);
    sql.SaveClass(QStringLiteral("条件区分"), FJyokenKbn);
    sql.SaveClass(QStringLiteral("有効区分"), FYukouKbn);
    sql.SaveClass(QStringLiteral("順位"), FJuni);
    sql.Run();
    if (sql.Error())
        return false;
    for (int index = 0; index < FJyokenList->Count(); ++index) {
        auto& jyoken = *zx::zx_cast<TZBWarningManageJyoken>(FJyokenList->Items(index));
        // As with the levels, the number is set at once so that the next new condition counts it.
        // Conditions with IDs 1, null, null are saved as 1, 2, 3.
        if (jyoken.JyokenID()->IsNull())
            jyoken.JyokenID()->SetNumber(zx::nextNumberAmong(*FJyokenList, &TZBWarningManageJyoken::JyokenID));
        keyColumns(sql, kJyokenTable);
        sql.SaveClass(QStringLiteral("条件ID"), jyoken.JyokenID());
        sql.SaveClass(QStringLiteral("記録値枝番"), jyoken.KirokuEda());
        sql.SaveClass(QStringLiteral("記録値1"), jyoken.KirokuValue1());
        sql.SaveClass(QStringLiteral("記録値2"), jyoken.KirokuValue2());
        sql.SaveClass(QStringLiteral("判定区分"), jyoken.HanteiKbn());
        sql.Run();
        if (sql.Error())
            return false;
    }
    for (int index = 0; index < FRiyosyaList->Count(); ++index) {
        keyColumns(sql, kRiyosyaTable);
        sql.SaveClass(QStringLiteral("利用者ID"),
                      zx::zx_cast<TZBWarningManageRiyosya>(FRiyosyaList->Items(index))->RiyosyaID());
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

// --- the manager ---------------------------------------------------------------------------

TZBWarningManageCtrl::TZBWarningManageCtrl(TObject* AOwner) : TZXBasic(AOwner)
{
    FWarningManageList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBWarningManage>()));
    FCIsLoadDetail = KeyInsert(std::make_unique<TZXBoolean>());
}

TZBWarningManage* TZBWarningManageCtrl::Warning(int AIndex) const
{
    return zx::zx_cast<TZBWarningManage>(FWarningManageList->Items(AIndex));
}

TZBWarningManage* TZBWarningManageCtrl::FindWarning(int AWarningID) const
{
    return findByNumber(*FWarningManageList, &TZBWarningManage::WarningID, AWarningID);
}

// Goes through AddLoadTo like the level view, so whether the details come along depends on
// CIsLoadDetail here too.
bool TZBWarningManageCtrl::LoadFromDB()
{
    TZXReadTogether reads(gFuncParam->clQuery1);
    return AddLoadTo(reads) && reads.RunEachAlone();
}

bool TZBWarningManageCtrl::AddLoadTo(TZXReadTogether& AReads)
{
    if (!TZXBasic::LoadFromDB())
        return false;
    FWarningManageList->Clear();
    AReads.Add(
        [this](TZXSQL& sql) {
            // The level's order needs a name of its own, because a.* already brings a column 順位,
            // the order of the rule itself.
            sql.AddField(QStringLiteral("a.*, b.順位 as レベル順位"));
            sql.AddTable(kRuleTable, QStringLiteral("a"));
            sql.AddTable(kLevelTable, QStringLiteral("b"));
            addProject(sql, *ZXOpenKey(), QStringLiteral("a"));
            // The (+) marks make this an Oracle outer join: a rule without a level, or with a
            // level that no longer exists, is still loaded, with a null level order.
            // GetWarningLevel deals with that null.
            sql.AddWhereString(QStringLiteral("a.運用グループID = b.運用グループID(+)"));
            sql.AddWhereString(QStringLiteral("a.運用事業ID = b.運用事業ID(+)"));
            sql.AddWhereString(QStringLiteral("a.警告レベルID = b.警告レベルID(+)"));
            sql.AddOrderBy(QStringLiteral("a.順位"));
        },
        [this](TZXSQL& sql) {
            for (; !sql.GetEOF(); sql.Next()) {
                auto* rule = zx::zx_cast<TZBWarningManage>(FWarningManageList->ZXAdd());
                rule->OpenKeyAssign(ZXOpenKey());
                // ReadRow takes its columns through ZXS(), while this loop moves sql, so both must
                // stand on the same row.
                rule->ReadRow();
                sql.LoadClass(QStringLiteral("レベル順位"), rule->V_LevelJuni());
            }
            return true;
        });
    // The flag is looked at while the reads are being queued, so it must be set before the load
    // starts. The details are queued after the rules because their fill step looks up rules that
    // must already be in the list.
    if (FCIsLoadDetail->Value())
        AddDetailsTo(AReads);
    return true;
}

void TZBWarningManageCtrl::AddDetailsTo(TZXReadTogether& AReads)
{
    // The rules' conditions (detail kind 1, by rule and condition) and residents (kind 2,
    // by rule and name reading) in one read.
    AReads.Add(
        [this](TZXSQL& sql) {
            sql.AddField(QStringLiteral("u.*"));
            sql.AddTable(
                QStringLiteral(
                    "(select 1 as 明細区分, c.運用グループID, c.運用事業ID, c.警告ID, c.条件ID, c.記録値枝番, c.記録値1, "
                    "c.記録値2, c.判定区分, null as 利用者ID, null as 氏名姓, null as 氏名名, null as 氏名カナ "
                    "from GROUPWARE.UG警告管理条件 c "
                    "union all "
                    "select 2, a.運用グループID, a.運用事業ID, a.警告ID, null, null, null, null, null, a.利用者ID, b.氏名姓, "
                    "b.氏名名, b.氏名姓カナ || b.氏名名カナ "
                    "from GROUPWARE.UG警告管理利用者 a, BASIC.要介護者マスタ b where a.利用者ID = b.ＩＤ番号)"),
                QStringLiteral("u"));
            addProject(sql, *ZXOpenKey(), QStringLiteral("u"));
            // Puts all conditions before all residents. Within one kind the other kind's columns
            // are null and do not affect the order, so each rule receives its conditions by ID and
            // its residents by reading, then ID.
            sql.AddOrderBy(QStringLiteral("u.明細区分, u.警告ID, u.条件ID, u.氏名カナ, u.利用者ID"));
        },
        [this](TZXSQL& sql) {
            for (; !sql.GetEOF(); sql.Next()) {
                TZBWarningManage* rule = FindWarning(sql.LoadInteger(QStringLiteral("警告ID")));
                // The detail select is limited to the project, not to the loaded rules, so a row
                // whose rule is not in the list is passed over.
                if (rule == nullptr)
                    continue;
                if (sql.LoadInteger(QStringLiteral("明細区分")) == 1) {
                    // Appending is enough here: AddLoadTo cleared the rule list and the rules were
                    // created anew, so their own lists start out empty.
                    auto* condition = zx::zx_cast<TZBWarningManageJyoken>(rule->JyokenList()->ZXAdd());
                    condition->OpenKeyAssign(ZXOpenKey());
                    TZBWarningManage::ReadJyoken(*condition);
                } else {
                    auto* resident = zx::zx_cast<TZBWarningManageRiyosya>(rule->RiyosyaList()->ZXAdd());
                    resident->OpenKeyAssign(ZXOpenKey());
                    TZBWarningManage::ReadRiyosya(*resident);
                }
            }
            return true;
        });
}

// Goes through the rules once and keeps the best match so far. The manager must have been loaded
// with CIsLoadDetail set: without details no rule has conditions, so CheckJyoken returns false for
// each, and rules for listed residents find nobody.
void TZBWarningManageCtrl::GetWarningLevel(const TZBCKKomoku& AItem, const TZXKirokuKomokuValue& AValue,
                                           const QString& ARiyosyaID, bool& AApplicable, QString& ALevel) const
{
    ALevel.clear();
    AApplicable = false;
    int bestLevel = 0;
    bool found = false;
    // Starts at the same value that stands for a missing level order. As the comparison below is
    // strict, a rule whose level has no order cannot win, not even when it is the only match.
    int bestOrder = 9999999;
    const int item = ZXNumberOf(AItem.CKKomokuID());
    for (int index = 0; index < FWarningManageList->Count(); ++index) {
        const TZBWarningManage& rule = *Warning(index);
        // Passes over rules that are not in force and rules for another item. The next test drops
        // those for listed residents when this one is not listed.
        if (rule.YukouKbn()->Text() != QLatin1String("2") || ZXNumberOf(rule.CKKomokuID()) != item)
            continue;
        if (rule.TekiyoHani()->Text() == QLatin1String("2") && !rule.HasRiyosya(ARiyosyaID))
            continue;
        // Set before the conditions are tested, so the caller can tell "watched, but the value is
        // fine" (true with an empty level) from "not watched" (false).
        AApplicable = true;
        const int order = rule.V_LevelJuni()->IsNull() ? 9999999 : rule.V_LevelJuni()->Number();
        // Example: three matching rules have level orders 3, 1 and 1. The first is taken, the
        // second replaces it, and the third does not, since 1 is not below 1. With equal orders
        // the rule that comes first in the list stays. A rule without a level ID is not chosen.
        if (rule.CheckJyoken(AItem, AValue) && order < bestOrder && !rule.WarningLevelID()->IsNull()) {
            bestLevel = rule.WarningLevelID()->Number();
            bestOrder = order;
            found = true;
        }
    }
    // The separate flag keeps "no match" apart from a level number of 0: without a match the text
    // stays empty instead of becoming "0".
    if (found)
        ALevel = QString::number(bestLevel);
}
