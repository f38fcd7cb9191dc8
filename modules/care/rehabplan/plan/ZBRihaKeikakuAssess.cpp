/*
 * Stores a rehabilitation plan as one header row plus rows in three item tables, all under the
 * three-part key of its event. Column lists bind column names to members, and the same lists drive
 * reading and inserting. ItemList joins an item list with its table, so that load, save, copy and
 * lookup exist once for all three kinds of item. The layout code decides the item IDs, so it has
 * to be known before the lists are built, which is why a load reads the header first. The view
 * lists a recipient's plans without their items.
 */
#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/movements/MovementRows.h"

#include <array>
#include <functional>
#include <vector>

ZX_REGISTER_CLASS(TZBAccessSinsinKino, TZXBasic)
ZX_REGISTER_CLASS(TZBAccessKatudo, TZXBasic)
ZX_REGISTER_CLASS(TZBAccessKankyo, TZXBasic)
ZX_REGISTER_CLASS(TZBRihaKeikakuAssess, TZXEventRec)
ZX_REGISTER_CLASS(TZBRihaKeikakuAssessView, TZXEventRecListView)

const QString TZBRihaKeikakuAssess::kNewLayout = QStringLiteral("2");

namespace {

using movements::Column;
using movements::Columns;
using movements::KeyColumns;

// The constructor's guard and DeleteDB each name these four tables again, so a further table has
// to be added to both, besides load and save.
const QString kHeaderTable = QStringLiteral("DAY.リハビリ計画書アセス");
const QString kSinsinTable = QStringLiteral("DAY.リハ計画アセス心身");
const QString kKatudoTable = QStringLiteral("DAY.リハ計画アセス活動");
const QString kKankyoTable = QStringLiteral("DAY.リハ計画アセス環境");

// Older layout: positions 6 to 15 of the activity list are ADL, 16 to 30 IADL.
constexpr int kADLFirst = 6;
// Positions count from 0 and position n of the older layout holds item (n + 1) * 10: positions 6
// to 15 are items 70 to 160, positions 16 to 30 are items 170 to 310.
constexpr int kADLLast = 15;
constexpr int kIADLFirst = 16;
constexpr int kIADLLast = 30;

// The comparison is exact, so an empty code counts as the older layout.
bool isNewLayout(const QString& ASyosikiKbn)
{
    return ASyosikiKbn == TZBRihaKeikakuAssess::kNewLayout;
}

// IDs AFrom, AFrom + 10, ..., ATo.
std::vector<int> byTens(int AFrom, int ATo)
{
    // byTens(10, 80) gives the eight IDs 10, 20, ..., 80. ATo itself is included only when it lies
    // a multiple of ten above AFrom.
    std::vector<int> ids;
    for (int id = AFrom; id <= ATo; id += 10)
        ids.push_back(id);
    return ids;
}

KeyColumns planKey(const TZXBasic& APlan)
{
    const TZXOpenKey& key = *APlan.ZXOpenKey();
    return {{QStringLiteral("運用グループID"), key.ZXUnyoGroupID()},
            {QStringLiteral("イベント日"), key.ZXEventDate()},
            {QStringLiteral("イベントID"), key.ZXEventID()}};
}

// The third member set to true marks a column that holds a boolean as "2" or "1".
Column flag(const char* AName, TZXBoolean* AField)
{
    return {QString::fromUtf8(AName), AField, true};
}

// Yes/no columns whose member is a text, such as 廃用症候群有無, belong here and not under flag: the text
// can also be empty, a state a flag column would lose on loading.
Column plain(const char* AName, TObject* AField)
{
    return {QString::fromUtf8(AName), AField, false};
}

// --- Columns read as they stand ------------------------------------------------------

Columns headerColumns(const TZBRihaKeikakuAssess& P)
{
    // The plan is const, but its members point to changeable fields, so LoadFromDB can fill them
    // through this same list. Because reading and inserting share the pairs, a name bound to the
    // wrong member would still load back what was saved here and show up only to other readers of
    // the table.
    return {plain("訪問通所区分", P.HoumonTusyoKbn),
            plain("作成年月日", P.SakuseiDate),
            flag("要介護有無", P.KaigoUmu),
            plain("要介護度ID", P.KaigoKubunID),
            plain("認定運用グループID", P.NinteiUnyoGroupID),
            plain("認定イベント日", P.NinteiEventDate),
            plain("認定イベントID", P.NinteiEventID),
            plain("総合的援助の方針", P.EnjyoHousin),
            plain("具体的な課題", P.Kadai),
            plain("利用者の希望", P.RiyosyaKibo),
            plain("ご家族の希望", P.KazokuKibo),
            plain("医師の指示", P.IsiComment),
            plain("病名", P.Byomei),
            plain("発症日", P.HassyoDate),
            plain("入院日", P.NyuinDate),
            plain("退院日", P.TaiinDate),
            plain("経過", P.Keika),
            plain("コントロール状況", P.ControlJyokyo),
            plain("廃用症候群有無", P.HaiyoUmu),
            plain("廃用症候群", P.Haiyo),
            plain("医学的管理", P.IgakuKanri),
            plain("家庭内の役割内容", P.KateiYakuwari),
            plain("余暇活動", P.YokaKatudo),
            plain("社会地域活動", P.SyakaiTiikiKatudo),
            plain("社会参加等の取組", P.SyakaiSankaTorikumi),
            plain("特記事項", P.TokkiJiko),
            plain("課題の要因分析", P.KadaiYouinBunseki),
            flag("通所介護有無", P.TusyoUmu),
            plain("通所介護回数", P.TusyoKaisu),
            flag("訪問介護有無", P.HoumonUmu),
            plain("訪問介護回数", P.HoumonKaisu),
            flag("訪リ通リ有無", P.RihaUmu),
            plain("訪リ通リ回数", P.RihaKaisu),
            flag("訪問看護有無", P.KangoUmu),
            plain("訪問看護回数", P.KangoKaisu),
            flag("その他有無", P.SonotaUmu),
            plain("その他", P.Sonota),
            flag("訪問日有無", P.HoumonDateUmu),
            plain("訪問日", P.HoumonDate),
            flag("サービス計画有無", P.ServiceKeikakuUmu),
            plain("訪問しない理由", P.NoHoumonRiyu),
            flag("サービス利用有無", P.ServiceRiyoUmu),
            flag("評価通所有無", P.HyoukaTusyoUmu),
            plain("評価通所回数", P.HyoukaTusyoKaisu),
            flag("評価通所リハ有無", P.HyoukaRihaUmu),
            plain("評価通所リハ回数", P.HyoukaRihaKaisu),
            flag("評価市町村有無", P.HyoukaSityosonUmu),
            plain("評価市町村回数", P.HyoukaSityosonKaisu),
            flag("評価地域活動有無", P.HyoukaTiikiKatudoUmu),
            plain("評価地域活動", P.HyoukaTiikiKatudo),
            flag("評価家庭役割", P.HyoukaKateiYakuwari),
            plain("評価生活状況", P.HyoukaSeikatuJyokyo),
            flag("通所型有無", P.TusyogataUmu),
            plain("通所型回数", P.TusyogataKaisu),
            flag("訪問型有無", P.HoumongataUmu),
            plain("訪問型回数", P.HoumongataKaisu),
            plain("重要性の高い課題", P.JyuyoKadai),
            plain("機能障害の課題", P.KinoSyogaiKadai),
            plain("機能障害以外の要因", P.KinoSyogaiIgaiYouin),
            flag("評価通所型有無", P.HyoukaTusyogataUmu),
            plain("評価通所型回数", P.HyoukaTusyogataKaisu),
            flag("評価訪問型有無", P.HyoukaHoumongataUmu),
            plain("評価訪問型回数", P.HyoukaHoumongataKaisu),
            flag("評価小規模有無", P.HyoukaSyokiboUmu),
            plain("評価小規模回数", P.HyoukaSyokiboKaisu),
            flag("評価看護小規模有無", P.HyoukaKangoSyokiboUmu),
            plain("評価看護小規模回数", P.HyoukaKangoSyokiboKaisu),
            flag("評価就労", P.HyoukaSyurou),
            plain("リハビリ実施状況", P.RihaJyokyo),
            plain("入院外来区分", P.NyuinGairaiKbn),
            plain("リハビリ担当医", P.RihaTanto),
            plain("担当者", P.Tanto),
            flag("担当PT有無", P.TantoPT),
            flag("担当OT有無", P.TantoOT),
            flag("担当ST有無", P.TantoST),
            flag("担当看護有無", P.TantoKango),
            flag("担当その他有無", P.TantoSonota),
            plain("担当その他", P.TantoSonotaText),
            plain("リハビリ長期目標", P.RihaTyokiMokuhyo),
            plain("リハビリ短期目標", P.RihaTankiMokuhyo),
            plain("リハビリ今後方針", P.RihaKongoHousin),
            plain("リハビリ実施留意点", P.RihaJissiRyuiten),
            plain("リハビリ終了目安", P.RihaEndMeyasu),
            plain("書式区分", P.SyosikiKbn),
            plain("自立度障害", P.JirituSyogai),
            plain("自立度認知", P.JirituNinti),
            plain("管理シート有無", P.KanriSheetUmu),
            plain("高次脳機能TEXT", P.KojiKinoSyogaiTEXT),
            plain("事業所CD", P.JigyosyoCD)};
}

// --- The item tables -------------------------------------------------------------------

// The columns of an item row besides the plan key: its item ID, the columns read as they
// stand, the integer columns (a null loads as 0) and the numbers stored as text (a blank
// loads as null, a text that is no number as 0).
struct ItemColumns {
    // Written by insertItem but not read by readItem: on loading, the ID has already served to
    // find the entry the row belongs to.
    Column id;
    Columns plain;
    // This list and the next may hold TZXNumber fields only, because they are cast to that type
    // without a check.
    Columns integers;
    Columns textNumbers;
};

// 状況有無 and 活動への支障有無 are texts read as they stand, since empty means unset and has to stay distinct
// from "1".
ItemColumns sinsinColumns(const TZBAccessSinsinKino& I)
{
    return {plain("心身機能ID", I.SinsinKinoID),
            {plain("状況有無", I.JyokyoUmu), plain("活動への支障有無", I.KatudoSisyoUmu),
             plain("項目TEXT", I.KoumokuTEXT)},
            {plain("将来の見込み", I.Mikomi), plain("表示順", I.Jyuni)},
            {}};
}

// The choice of group decides what an unset number becomes after a save and a load: 現状 comes back
// as null, 将来の見込み as 0.
ItemColumns katudoColumns(const TZBAccessKatudo& I)
{
    return {plain("アセスメントID", I.AccessID),
            {plain("現状TEXT", I.GenjyoTEXT), plain("改善の可能性TEXT", I.KaizenTEXT),
             plain("モニタリングTEXT", I.MonitoringTEXT), plain("状況TEXT", I.JyokyoTEXT),
             flag("歩行試験", I.HokoSikenUmu), flag("TUGT", I.TUGTUmu), flag("MMSE", I.MmseUmu),
             flag("HDSR", I.HdsrUmu)},
            {plain("将来の見込み", I.Mikomi), plain("項目区分", I.KoumokuKbn), plain("表示順", I.Jyuni)},
            {plain("現状", I.Genjyo), plain("改善の可能性", I.Kaizen), plain("課題の重要性", I.Kadai),
             plain("モニタリング", I.Monitoring)}};
}

// Each factor is written with the full set of columns, although the equipment columns concern item
// 20 and the home columns item 30. For the other factors they carry whatever their fields hold,
// normally nothing.
ItemColumns kankyoColumns(const TZBAccessKankyo& I)
{
    return {plain("環境因子ID", I.KankyoID),
            {flag("課題有無", I.Kadai),
             plain("備考", I.Biko),
             plain("家族同居有無", I.KazokuDoukyoUmu),
             plain("家族同居", I.KazokuDoukyo),
             flag("福祉用具杖有無", I.FukusiTueUmu),
             flag("福祉用具装具有無", I.FukusiSouguUmu),
             flag("福祉用具歩行器有無", I.FukusiHokoukiUmu),
             flag("福祉用具車椅子有無", I.FukusiKurumaisuUmu),
             flag("福祉用具手すり有無", I.FukusiTesuriUmu),
             flag("福祉用具ベッド有無", I.FukusiBedoUmu),
             flag("福祉用具トイレ有無", I.FukusiPorToireUmu),
             plain("調整有無", I.Tyousei),
             flag("住環境一戸建有無", I.JyuIkkodateUmu),
             flag("住環境集合住宅有無", I.JyuSyugouUmu),
             plain("住環境集合居住階", I.JyuSyugouKaisu),
             flag("住環境階段有無", I.JyuKaidanUmu),
             flag("住環境エレベータ有無", I.JyuEleUmu),
             flag("住環境手すり有無", I.JyuTesuriUmu),
             plain("住環境手すり場所", I.JyuTesuribasyo),
             flag("住環境食卓座卓有無", I.JyuSyokutaku1Umu),
             flag("住環境食卓テ有無", I.JyuSyokutaku2Umu),
             flag("トイレ洋式有無", I.JyuToire1Umu),
             flag("トイレ和式有無", I.JyuToire2Umu),
             flag("トイレポータブル有無", I.JyuToire3Umu),
             plain("交通機関有無", I.KoutuUmu),
             plain("交通機関有TEXT", I.KoutuAriTEXT)},
            {},
            {}};
}

// A number stored as text: blank is null, a text that is no number 0.
void setFromText(TZXNumber& ANumber, const QString& AText)
{
    // For example " 5 " becomes 5 and a text of blanks becomes null, while "5.5" or a number too
    // large for an int becomes 0.
    const QString trimmed = AText.trimmed();
    if (trimmed.isEmpty()) {
        ANumber.Clear();
        return;
    }
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    ANumber.SetNumber(ok ? value : 0);
}

void readItem(TZXLockingSQL& ASql, const ItemColumns& AColumns)
{
    movements::readColumns(ASql, AColumns.plain);
    for (const Column& column : AColumns.integers)
        static_cast<TZXNumber*>(column.field)->SetNumber(ASql.LoadInteger(column.name));
    for (const Column& column : AColumns.textNumbers)
        setFromText(*static_cast<TZXNumber*>(column.field), ASql.LoadString(column.name));
}

bool insertItem(const QString& ATable, const KeyColumns& AKey, const ItemColumns& AColumns)
{
    // The numbers stored as text are written through texts of their own.
    std::vector<std::unique_ptr<TZXText>> texts;
    Columns written = AKey + Columns{AColumns.id} + AColumns.plain + AColumns.integers;
    for (const Column& column : AColumns.textNumbers) {
        const auto& number = *static_cast<const TZXNumber*>(column.field);
        // The column list keeps only the address of this text, so the text has to live until
        // insertRow has run. Holding it through a unique_ptr keeps that address valid when the
        // vector grows.
        auto& text = *texts.emplace_back(std::make_unique<TZXText>());
        // An unset number leaves its text unset as well, so it loads as null again; writing "0"
        // would turn it into a real value.
        if (!number.IsNull())
            text.SetText(QString::number(number.Number()));
        written.push_back({column.name, &text, false});
    }
    return movements::insertRow(ATable, written);
}

// One item list of the plan with its table.
template <class Item>
struct ItemList {
    // Table and list are held by reference. The table names last as long as the program, the list
    // only as long as its plan, so an ItemList is made for the moment of use and not kept.
    const QString& table;
    QString idColumn;
    TZXList& list;
    ItemColumns (*columns)(const Item&);
    // A plain function pointer is enough because the lambdas passed here capture nothing.
    TZXNumber* (*id)(const Item&);

    // The const covers this wrapper only; the entry returned can be changed, which loading and
    // copying rely on.
    Item* item(int AIndex) const { return zx::zx_cast<Item>(list.Items(AIndex)); }

    // The first entry with the ID wins. Entries whose ID is unset are passed over, so not even a
    // search for 0 returns one. Callers have to expect nullptr.
    Item* find(int AID) const
    {
        for (int index = 0; index < list.Count(); ++index) {
            Item* entry = item(index);
            const TZXNumber& id = *this->id(*entry);
            if (!id.IsNull() && id.Number() == AID)
                return entry;
        }
        return nullptr;
    }

    void rebuild(const std::vector<int>& AIDs) const
    {
        // The old entries go together with their values, and pointers obtained earlier from item
        // or find must not be used afterwards.
        list.Clear();
        for (const int id : AIDs)
            this->id(*zx::zx_cast<Item>(list.ZXAdd()))->SetNumber(id);
    }

    // Rows of items not in the list are skipped.
    bool load(const KeyColumns& AKey, const std::function<void(TZXLockingSQL&, Item&)>& AAfterRow = {}) const
    {
        // Loading fills existing entries and adds none, so the list has to be rebuilt for the
        // right layout beforehand. An entry without a stored row keeps what it had; if two rows
        // name the same item, the later one read replaces the earlier.
        TZXLockingSQL sql;
        movements::openRows(sql, table, AKey, idColumn);
        if (sql.Error())
            return false;
        for (; !sql.GetEOF(); sql.Next()) {
            // A null item ID reads as 0, which no ID list contains, so such a row is skipped too.
            Item* entry = find(sql.LoadInteger(idColumn));
            if (entry == nullptr)
                continue;
            // The columns are bound anew for each row because they point into the fields of this
            // one entry.
            readItem(sql, columns(*entry));
            // The callback runs while the query still stands on this row, so it can read a column
            // a second time in another form.
            if (AAfterRow)
                AAfterRow(sql, *entry);
        }
        sql.Fin();
        return true;
    }

    bool save(const KeyColumns& AKey) const
    {
        // Rows are only inserted, never updated, so those of an earlier save must already be gone.
        // After a failure the rows inserted so far remain until the caller rolls back.
        for (int index = 0; index < list.Count(); ++index)
            if (!insertItem(table, AKey, columns(*item(index))))
                return false;
        return true;
    }

    // Every entry takes all members of the source's entry of the same item.
    void copyFrom(const ItemList& ASource) const
    {
        // The loop runs over the receiving list, so its items and their order stay as the layout
        // set them. Copying body functions from an older plan into a newer one drops items 10, 30
        // and 50, and items 130 to 160 keep their present values.
        for (int index = 0; index < list.Count(); ++index) {
            Item& entry = *item(index);
            const TZXNumber& id = *this->id(entry);
            if (id.IsNull())
                continue;
            if (const Item* stored = ASource.find(id.Number()))
                entry.Assign(stored);
        }
    }
};

// This function and the two after it are where a table, its ID column, its list and its column
// bindings come together. The ID column named here has to be the one that the column function uses
// for the id.
ItemList<TZBAccessSinsinKino> sinsinList(const TZBRihaKeikakuAssess& APlan)
{
    return {kSinsinTable, QStringLiteral("心身機能ID"), *APlan.AccessSinsinKinoList, &sinsinColumns,
            [](const TZBAccessSinsinKino& I) { return I.SinsinKinoID; }};
}

ItemList<TZBAccessKatudo> katudoList(const TZBRihaKeikakuAssess& APlan)
{
    return {kKatudoTable, QStringLiteral("アセスメントID"), *APlan.AccessKatudoList, &katudoColumns,
            [](const TZBAccessKatudo& I) { return I.AccessID; }};
}

ItemList<TZBAccessKankyo> kankyoList(const TZBRihaKeikakuAssess& APlan)
{
    return {kKankyoTable, QStringLiteral("環境因子ID"), *APlan.AccessKankyoList, &kankyoColumns,
            [](const TZBAccessKankyo& I) { return I.KankyoID; }};
}

// The result refers to a field of the item and may be null; numberOf turns it into a summand. The
// priority in Kadai has no kind of its own.
const TZXNumber& valueOf(const TZBAccessKatudo& AItem, int AKind)
{
    switch (AKind) {
    case gkKaizen:
        return *AItem.Kaizen;
    case gkMonitoring:
        return *AItem.Monitoring;
    // Covers gkGenjyo and any code that is not in the enum.
    default:
        return *AItem.Genjyo;
    }
}

// Lets items not yet filled in take part in a total without changing it.
int numberOf(const TZXNumber& ANumber)
{
    return ANumber.IsNull() ? 0 : ANumber.Number();
}

} // namespace

TZBAccessSinsinKino::TZBAccessSinsinKino(TObject* AOwner) : TZXBasic(AOwner) {}

TZBAccessKatudo::TZBAccessKatudo(TObject* AOwner) : TZXBasic(AOwner) {}

TZBAccessKankyo::TZBAccessKankyo(TObject* AOwner) : TZXBasic(AOwner) {}

TZBRihaKeikakuAssess::TZBRihaKeikakuAssess(TObject* AOwner) : TZXEventRec(AOwner)
{
    // The event with the header and the three item tables its save rewrites.
    std::vector<TZXGuardedRows> rows;
    // The key parts are given as functions that read the open key when called, since the key need
    // not be filled yet while the plan is being constructed. They capture this and are valid only
    // as long as this plan exists.
    for (const QString& table : {kHeaderTable, kSinsinTable, kKatudoTable, kKankyoTable})
        rows.push_back({table,
                        {{QStringLiteral("運用グループID"), [this] { return ZXOpenKey()->ZXUnyoGroupID(); }},
                         {QStringLiteral("イベント日"), [this] { return ZXOpenKey()->ZXEventDate(); }},
                         {QStringLiteral("イベントID"), [this] { return ZXOpenKey()->ZXEventID(); }}}});
    GuardByEvent(std::move(rows));
}

std::vector<int> TZBRihaKeikakuAssess::SinsinKinoIDs(const QString& ASyosikiKbn)
{
    // The order is the list order. The body-function menu tables repeat the same IDs in the same
    // order, so both places have to change together.
    if (isNewLayout(ASyosikiKbn))
        return {130, 140, 20, 150, 60, 70, 90, 100, 110, 120, 160, 40, 80};
    return byTens(10, 120);
}

std::vector<int> TZBRihaKeikakuAssess::KatudoIDs(const QString& ASyosikiKbn)
{
    if (!isNewLayout(ASyosikiKbn))
        return byTens(10, 310);
    // The newer layout has 35 items: these ten, without item 60, and then 70 to 310. Item 70 thus
    // stands at position 10 instead of 6, which is why totals of this layout go by ID and not by
    // position.
    std::vector<int> ids = {320, 10, 330, 340, 30, 20, 40, 370, 50, 380};
    for (const int id : byTens(70, 310))
        ids.push_back(id);
    return ids;
}

std::vector<int> TZBRihaKeikakuAssess::KankyoIDs(const QString&)
{
    // Both layouts share the same eight factors, so the layout code is ignored.
    return byTens(10, 80);
}

void TZBRihaKeikakuAssess::SetAccessList()
{
    // Reads the layout code as it is now, so SyosikiKbn has to be set first, and the lists have to
    // be rebuilt after it changes. All values entered in the three lists are lost.
    const QString& layout = SyosikiKbn->Text();
    sinsinList(*this).rebuild(SinsinKinoIDs(layout));
    katudoList(*this).rebuild(KatudoIDs(layout));
    kankyoList(*this).rebuild(KankyoIDs(layout));
}

bool TZBRihaKeikakuAssess::LoadFromDB()
{
    if (!TZXEventRec::LoadFromDB())
        return false;
    const KeyColumns key = planKey(*this);
    // Has to precede the lists because it fills SyosikiKbn, from which their items follow.
    if (!movements::selectRow(kHeaderTable, key, headerColumns(*this)))
        return false;
    // Also removes what a previous load left in the lists, so items without a stored row do not
    // show old values.
    SetAccessList();
    return sinsinList(*this).load(key) && katudoList(*this).load(key) &&
           kankyoList(*this).load(key, [](TZXLockingSQL& ASql, TZBAccessKankyo& AItem) {
               // Kadai has already taken this column as a flag, which is yes only for "2". The
               // text kept here still tells "1" from an empty column.
               AItem.KadaiCheck->SetText(ASql.LoadString(QStringLiteral("課題有無")));
           });
}

bool TZBRihaKeikakuAssess::SaveToDB()
{
    // Has to come before the event is saved; set later, the date would not reach the stored event.
    ZXOpenKey()->ZXDate()->Assign(SakuseiDate);
    if (!TZXEventRec::SaveToDB())
        return false;
    // Taken after the event save, so the rows below use the key as that save left it. By then the
    // rows of a stored plan have been removed through DeleteDB, so plain inserts are enough.
    const KeyColumns key = planKey(*this);
    return movements::insertRow(kHeaderTable, key + headerColumns(*this)) && sinsinList(*this).save(key) &&
           katudoList(*this).save(key) && kankyoList(*this).save(key);
}

bool TZBRihaKeikakuAssess::DeleteDB()
{
    if (!TZXEventRec::DeleteDB())
        return false;
    const KeyColumns key = planKey(*this);
    // Since saving a stored plan runs through here as well, each table that SaveToDB inserts into
    // has to be in this list; otherwise the old rows would still be there when the new ones are
    // inserted.
    for (const QString& table : {kHeaderTable, kSinsinTable, kKatudoTable, kKankyoTable})
        if (!movements::deleteRows(table, key))
            return false;
    return true;
}

bool TZBRihaKeikakuAssess::CopyAccessFromDB(const TZXOpenKey& ASourceKey)
{
    // The stored plan is loaded into an object of its own, so this plan keeps its key and header,
    // and its lists stay untouched if the load fails.
    TZBRihaKeikakuAssess stored;
    stored.OpenKeyAssign(&ASourceKey);
    if (!stored.LoadFromDB())
        return false;
    sinsinList(*this).copyFrom(sinsinList(stored));
    katudoList(*this).copyFrom(katudoList(stored));
    kankyoList(*this).copyFrom(kankyoList(stored));

    // This is the layout of the receiving plan. The source's layout plays no part, so values
    // copied between plans of the same layout pass through the same adjustments.
    const QString& layout = SyosikiKbn->Text();
    for (int index = 0; index < AccessKatudoList->Count(); ++index) {
        TZBAccessKatudo& item = *Katudo(index);
        if (item.AccessID->IsNull() || item.Genjyo->IsNull())
            continue;
        // For example, item 20 at 9 copied into layout "2" ends as null, whereas item 110 copied
        // into layout "1" goes from 1 to 0 but stays at 5 if it was 5.
        const int id = item.AccessID->Number();
        const int genjyo = item.Genjyo->Number();
        // The newer layout offers neither 見守り nor 把握していない for the basic movements.
        if (isNewLayout(layout) && (id == 10 || id == 20 || id == 30) && (genjyo == 2 || genjyo == 9))
            item.Genjyo->Clear();
        // The older layout scores grooming and bathing 5 or 0 only.
        else if (layout == QLatin1String("1") && (id == 90 || id == 110) && genjyo == 1)
            item.Genjyo->SetNumber(0);
    }
    return true;
}

TZBAccessKatudo* TZBRihaKeikakuAssess::FindAccessKatudo(int AID) const
{
    // Gives null for an item the current layout does not hold, such as 60 in the newer layout.
    return katudoList(*this).find(AID);
}

TZBAccessSinsinKino* TZBRihaKeikakuAssess::FindAccessSinsinKino(int AID) const
{
    // Likewise null for, say, item 130 in the older layout.
    return sinsinList(*this).find(AID);
}

TZBAccessKankyo* TZBRihaKeikakuAssess::FindAccessKankyo(int AID) const
{
    return kankyoList(*this).find(AID);
}

TZBAccessKatudo* TZBRihaKeikakuAssess::Katudo(int AIndex) const
{
    // Takes a position, not an item ID: position 0 is item 10 in the older layout and item 320 in
    // the newer.
    return katudoList(*this).item(AIndex);
}

TZBAccessSinsinKino* TZBRihaKeikakuAssess::SinsinKino(int AIndex) const
{
    return sinsinList(*this).item(AIndex);
}

TZBAccessKankyo* TZBRihaKeikakuAssess::Kankyo(int AIndex) const
{
    return kankyoList(*this).item(AIndex);
}

QString TZBRihaKeikakuAssess::GetGokeiByIndex(int AKind, int AGroup) const
{
    const bool adl = AGroup == ggADL;
    // The upper end is cut to the entries present. With an empty list last is -1, the loop does
    // not run and the total is "0".
    const int last = std::min(adl ? kADLLast : kIADLLast, AccessKatudoList->Count() - 1);
    int sum = 0;
    // If position 6 holds 10, position 7 holds 5 and the other ADL positions are unset, the ADL
    // total is "15".
    for (int index = adl ? kADLFirst : kIADLFirst; index <= last; ++index)
        sum += numberOf(valueOf(*Katudo(index), AKind));
    return QString::number(sum);
}

QString TZBRihaKeikakuAssess::GetGokeiByID(int AKind, int AGroup) const
{
    int sum = 0;
    for (int index = 0; index < AccessKatudoList->Count(); ++index) {
        const TZBAccessKatudo& item = *Katudo(index);
        if (item.AccessID->IsNull())
            continue;
        const int id = item.AccessID->Number();
        const int value = numberOf(valueOf(item, AKind));
        // The upper bound matters: the newer layout's items 320 to 380 have higher IDs than the
        // IADL items but must not be counted with them.
        if (AGroup != ggADL) {
            if (id >= 170 && id <= 310)
                sum += value;
            continue;
        }
        // With item 70 at 10, item 90 at 5 and item 110 at 1, the total is "15". IDs below 70 and
        // those from 170 up fall through to the default and add nothing.
        switch (id) {
        case 70:
        case 80:
        case 100:
        case 120:
        case 130:
        case 140:
        case 150:
        case 160:
            sum += value;
            break;
        case 90:
        case 110:
            // Code 1 of the newer layout is "0: 一部介助", worth nothing.
            if (value == 5)
                sum += value;
            break;
        default:
            break;
        }
    }
    return QString::number(sum);
}

TZBRihaKeikakuAssessView::TZBRihaKeikakuAssessView(TObject* AOwner) : TZXEventRecListView(AOwner) {}

TZBRihaKeikakuAssess* TZBRihaKeikakuAssessView::RihaKeikakuAssess(int AIndex) const
{
    // Positions follow the query's order, so after a load index 0 is the newest plan.
    return zx::zx_cast<TZBRihaKeikakuAssess>(RihaKeikakuAssessList->Items(AIndex));
}

bool TZBRihaKeikakuAssessView::LoadFromDB()
{
    if (!TZXEventRecListView::LoadFromDB())
        return false;
    // Reached only when the event list has loaded, so a failure there leaves the plans as they
    // were, while a failure of the query below leaves the list empty. Plans handed out earlier
    // must not be used after this.
    RihaKeikakuAssessList->Clear();
    const TZXOpenKey& key = *ZXOpenKey();
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddField(QStringLiteral("a.運用グループID, a.イベント日, a.イベントID, a.作成年月日, a.書式区分"));
    sql.AddTable(kHeaderTable, QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("b"));
    // Ties each header row to its event by the full key. An event without a header row yields no
    // plan in the list.
    for (const char* join : {"a.運用グループID = b.運用グループID", "a.イベント日 = b.イベント日", "a.イベントID = b.イベントID"})
        sql.AddWhereString(QString::fromUtf8(join));
    sql.AddWhere(QStringLiteral("b.運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), key.ZXUnyoGroupID());
    sql.AddWhere(QStringLiteral("b.利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), key.ZXRiyosyaID());
    sql.AddWhere(QStringLiteral("b.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"), key.ZXUnyoProjectID());
    // A key without a task brings the plans of all tasks in the project.
    if (!key.ZXUnyoGyomuID()->IsNull())
        sql.AddWhere(QStringLiteral("b.運用業務ID = :UnyoGyomuID"), QStringLiteral("UnyoGyomuID"), key.ZXUnyoGyomuID());
    // Of two plans on the same day the one with the higher event ID comes first, for example 7
    // before 3.
    sql.AddOrderBy(QStringLiteral("b.イベント日 desc, b.イベントID desc"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& plan = *zx::zx_cast<TZBRihaKeikakuAssess>(RihaKeikakuAssessList->ZXAdd());
        // The view's key goes in first as a base, and the row's group, date and ID then replace
        // those parts. In the opposite order the view's own values would overwrite what identifies
        // the plan.
        plan.OpenKeyAssign(&key);
        // From here to the end of the loop body this name hides the planKey function.
        TZXOpenKey& planKey = *plan.ZXOpenKey();
        sql.LoadClass(QStringLiteral("運用グループID"), planKey.ZXUnyoGroupID());
        sql.LoadClass(QStringLiteral("イベント日"), planKey.ZXEventDate());
        sql.LoadClass(QStringLiteral("イベントID"), planKey.ZXEventID());
        sql.LoadClass(QStringLiteral("作成年月日"), plan.SakuseiDate);
        sql.LoadClass(QStringLiteral("書式区分"), plan.SyosikiKbn);
    }
    sql.Fin();
    return true;
}

TZBRihaKeikakuAssess* TZBRihaKeikakuAssessView::FindRihaKeikakuAssess(int AUnyoGroupID, int AEventID,
                                                                       TDateTime AEventDate) const
{
    // Searches only the plans already listed and reads nothing from the database. All three key
    // parts have to match exactly; without a match the result is nullptr.
    for (int index = 0; index < RihaKeikakuAssessList->Count(); ++index) {
        TZBRihaKeikakuAssess* plan = RihaKeikakuAssess(index);
        const TZXOpenKey& key = *plan->ZXOpenKey();
        if (key.ZXUnyoGroupID()->Number() == AUnyoGroupID && key.ZXEventID()->Number() == AEventID &&
            key.ZXEventDate()->Date() == AEventDate)
            return plan;
    }
    return nullptr;
}
