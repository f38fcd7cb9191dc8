/*
 * Moves three master tables, the insurance names, the calculation items and the charge kinds,
 * between the database and their objects. The row readers at the top are shared by the load of a
 * single record and the load of a whole table, so both fill an object in the same way. Each load,
 * save and delete first runs its base class step, then gets the host's query, and reports false if
 * either is not to be had. The saves here issue only inserts and the removal of stored rows is in
 * the DeleteDB methods, so rows already stored under the same key have to be gone before the
 * inserts run. The list types only read.
 */
#include "framework/business/masters/ZBKaigoHknMeisyo.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXRecordGuard.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

// The name entry is the one type here based on TZXData. It has no load or save of its own: its
// category reads and writes it as part of its own rows.
ZX_REGISTER_CLASS(TZBKaigoHknMeisyoM, TZXData)
ZX_REGISTER_CLASS(TZBKaigoHknMeisyoKbnM, TZXBasic)
ZX_REGISTER_CLASS(TZBKaigoHknMeisyoKbnListM, TZXBasic)
ZX_REGISTER_CLASS(TZBSanteiKomokuM, TZXBasic)
ZX_REGISTER_CLASS(TZBSanteiKomokuListM, TZXBasic)
ZX_REGISTER_CLASS(TZBRyokinSyubetuM, TZXBasic)
ZX_REGISTER_CLASS(TZBRyokinSyubetuListM, TZXBasic)

namespace {

using recipients::RowInsert;
using recipients::Statement;

// One table holds both levels of the names: a row is one entry, and it repeats the number and name
// of the category it belongs to.
const QString kNameTable = QStringLiteral("BASIC.介護保険名称マスタ");
const QString kItemTable = QStringLiteral("BASIC.算定項目マスタ");
const QString kChargeKindTable = QStringLiteral("BASIC.M利用料金種別");

// Works on the query's current row and finds columns by name, which the "select *" statements rely
// on. A new column has to be added both here and in the insert of the matching save, otherwise a
// load followed by a save loses its value.
void readNameEntry(const db::Query& query, TZBKaigoHknMeisyoM& entry)
{
    recipients::readNumber(query, QStringLiteral("ＣＤ"), *entry.MeisyoCD);
    recipients::readText(query, QStringLiteral("介護保険用ＣＤ"), *entry.KaigoHokenCD);
    recipients::readText(query, QStringLiteral("内容"), *entry.Naiyo);
    recipients::readText(query, QStringLiteral("内容略称１"), *entry.NaiyoRyaku1);
    recipients::readText(query, QStringLiteral("内容略称２"), *entry.NaiyoRyaku2);
    recipients::readRange(query, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *entry.TekiyoKikan);
    recipients::readNumber(query, QStringLiteral("桁数"), *entry.Ketasu);
}

// Reads the part of a name row that belongs to the category rather than to the entry. Rows of one
// category are written with the same values, so one row is enough to fill it.
void readCategory(const db::Query& query, TZBKaigoHknMeisyoKbnM& category)
{
    recipients::readNumber(query, QStringLiteral("項番"), *category.KbnCD);
    recipients::readText(query, QStringLiteral("区分名称"), *category.KbnName);
}

void readItem(const db::Query& query, TZBSanteiKomokuM& item)
{
    recipients::readNumber(query, QStringLiteral("算定項目ＣＤ"), *item.SanteiKomokuCD);
    recipients::readText(query, QStringLiteral("算定項目名"), *item.SanteiKomokuName);
    recipients::readRange(query, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *item.TekiyoKikan);
    recipients::readText(query, QStringLiteral("算定区分"), *item.SanteiKbn);
    recipients::readText(query, QStringLiteral("算定方法"), *item.SanteiHoho);
    recipients::readText(query, QStringLiteral("算定単位"), *item.SanteiTanni);
    // Held as text in the object, while the save passes it through an integer conversion. Whatever
    // is put in this field must therefore convert to a whole number.
    recipients::readText(query, QStringLiteral("算定限度"), *item.SanteiGendo);
    recipients::readText(query, QStringLiteral("支給限度額有無"), *item.SikyuGendoUmu);
    recipients::readNumber(query, QStringLiteral("体制設備区分ＣＤ"), *item.TaiseiSetubiKbnCD);
    recipients::readNumber(query, QStringLiteral("体制設備ＣＤ"), *item.TaiseiSetubiCD);
    recipients::readNumber(query, QStringLiteral("算定種別"), *item.SanteiSyubetu);
    recipients::readText(query, QStringLiteral("食事区分"), *item.MealKbn);
    recipients::readNumber(query, QStringLiteral("重複チェック"), *item.TyofukuCheck);
}

// Fills a charge kind from the current row for both the single load and the list load. The kind
// itself is a text code, unlike the numeric codes of the other two tables.
void readChargeKind(const db::Query& query, TZBRyokinSyubetuM& kind)
{
    recipients::readText(query, QStringLiteral("利用料金種別"), *kind.Syubetu);
    recipients::readText(query, QStringLiteral("利用料金名"), *kind.Name);
    recipients::readText(query, QStringLiteral("略称１"), *kind.RyakuName1);
    recipients::readText(query, QStringLiteral("略称２"), *kind.RyakuName2);
    recipients::readText(query, QStringLiteral("算定単位"), *kind.SanteiTani);
    recipients::readText(query, QStringLiteral("表示区分"), *kind.HyojiKbn);
    recipients::readNumber(query, QStringLiteral("基本分類ＣＤ"), *kind.KihonBunruiCD);
    recipients::readText(query, QStringLiteral("控除区分"), *kind.KojyoKbn);
    recipients::readText(query, QStringLiteral("単価種別"), *kind.TankaSyubetu);
    recipients::readNumber(query, QStringLiteral("枝番使用区分"), *kind.EdaNOSiyoKbn);
    recipients::readNumber(query, QStringLiteral("グループ化区分"), *kind.GroupingKbn);
}

} // namespace

// ---- Name categories

TZBKaigoHknMeisyoM::TZBKaigoHknMeisyoM(TObject* AOwner) : TZXData(AOwner)
{
    MeisyoCD->SetListAutoSetType(laCode);
    Naiyo->SetListAutoSetType(laName);
    AutoNumberInsert(MeisyoCD, atCreating);
}

TZBKaigoHknMeisyoKbnM::TZBKaigoHknMeisyoKbnM(TObject* AOwner) : TZXBasic(AOwner)
{
    // A category's names are its rows, rewritten whole by every save.
    SetRecordGuard(TZXRecordGuard::Compared({kNameTable, {{QStringLiteral("項番"), [this] { return KbnCD; }}}}));
    KbnCD->SetListAutoSetType(laCode);
    KbnName->SetListAutoSetType(laName);
    AutoNumberInsert(KbnCD, atCreating);
}

// The list must hold only TZBKaigoHknMeisyoM objects, since the save dereferences this result
// without testing it. Indexes run from 0 to Count() - 1.
TZBKaigoHknMeisyoM* TZBKaigoHknMeisyoKbnM::Meisyo(int Index) const
{
    return zx::zx_cast<TZBKaigoHknMeisyoM>(KaigoHknMeisyoList->Items(Index));
}

// KbnCD must be set before the call, as it alone selects the rows. The first callback fills the
// category's own fields, the second adds one entry to the list each time it runs. Entries come
// newest start date first whatever their code: starts of 2018-04-01 and 2021-04-01 are read as
// 2021, then 2018.
bool TZBKaigoHknMeisyoKbnM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    return Statement(QStringLiteral("select * from %1 where 項番 = :P1 order by 適用開始日 desc").arg(kNameTable))
        .number(QStringLiteral("P1"), *KbnCD)
        .eachRow(
            *query, [&] { readCategory(*query, *this); },
            [&] { readNameEntry(*query, *zx::zx_cast<TZBKaigoHknMeisyoM>(KaigoHknMeisyoList->ZXAdd())); });
}

// Deletes by category number only, so every stored entry of the category goes, in all its codes
// and periods, including entries that are not in KaigoHknMeisyoList.
bool TZBKaigoHknMeisyoKbnM::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    return query != nullptr && Statement(QStringLiteral("delete from %1 where 項番 = :P1").arg(kNameTable))
                                   .number(QStringLiteral("P1"), *KbnCD)
                                   .execute(*query);
}

// Writes one row per entry of the list. With an empty list nothing is inserted and the result is
// still true; as the category's name exists only in those rows, it is then not stored either.
bool TZBKaigoHknMeisyoKbnM::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // A failing insert ends the save, so the caller rolls back rather than keep a
    // category that lost some of its entries.
    for (int index = 0; index < KaigoHknMeisyoList->Count(); ++index) {
        const TZBKaigoHknMeisyoM& entry = *Meisyo(index);
        // The category's number and name come from this object and not from the entry, which keeps
        // them equal in all its rows. Category 5 with three entries gives three rows with 項番 5 and
        // the same 区分名称.
        if (!RowInsert(kNameTable)
                 .number(QStringLiteral("項番"), *KbnCD)
                 .number(QStringLiteral("ＣＤ"), *entry.MeisyoCD)
                 .range(QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *entry.TekiyoKikan)
                 .text(QStringLiteral("区分名称"), KbnName->Text())
                 .text(QStringLiteral("介護保険用ＣＤ"), entry.KaigoHokenCD->Text())
                 .number(QStringLiteral("桁数"), *entry.Ketasu)
                 .text(QStringLiteral("内容"), entry.Naiyo->Text())
                 .text(QStringLiteral("内容略称１"), entry.NaiyoRyaku1->Text())
                 .text(QStringLiteral("内容略称２"), entry.NaiyoRyaku2->Text())
                 .execute(*query))
            return false;
    }
    return true;
}

TZBKaigoHknMeisyoKbnListM::TZBKaigoHknMeisyoKbnListM(TObject* AOwner) : TZXBasic(AOwner) {}

TZBKaigoHknMeisyoKbnM* TZBKaigoHknMeisyoKbnListM::Kbn(int Index) const
{
    return zx::zx_cast<TZBKaigoHknMeisyoKbnM>(KaigoHknMeisyoKbnList->Items(Index));
}

// Builds the two levels from one pass over the table, opening a new category whenever the number
// changes from one row to the next. This depends on the statement sorting by 項番 first: rows
// numbered 3, 3, 7 give two categories with two entries and one, while the order 3, 7, 3 would
// give three categories.
bool TZBKaigoHknMeisyoKbnListM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    qint64 current = -1;
    TZBKaigoHknMeisyoKbnM* category = nullptr;
    // Within a category the entries are sorted by code and then by newest period, so the versions
    // of one code stand together. The load of a single category sorts by start date alone, so the
    // same entries can come in another order there.
    return Statement(QStringLiteral("select * from %1 order by 項番, ＣＤ, 適用開始日 desc").arg(kNameTable))
        .eachRow(*query, [&] {
            const qint64 number = query->field(QStringLiteral("項番")).asInteger();
            // The null test makes the first row open a category whatever its number is, even one
            // equal to the starting value of current.
            if (category == nullptr || number != current) {
                category = zx::zx_cast<TZBKaigoHknMeisyoKbnM>(KaigoHknMeisyoKbnList->ZXAdd());
                readCategory(*query, *category);
                current = number;
            }
            // Runs for every row, including the one that has just opened the category, because
            // that row also carries an entry.
            readNameEntry(*query, *zx::zx_cast<TZBKaigoHknMeisyoM>(category->KaigoHknMeisyoList->ZXAdd()));
        });
}

// ---- Calculation items

TZBSanteiKomokuM::TZBSanteiKomokuM(TObject* AOwner) : TZXBasic(AOwner)
{
    // An item is identified by its code together with its start date, so one code can be stored
    // several times, once for each period. The load and the delete below select by the same pair.
    SetRecordGuard(TZXRecordGuard::Compared({kItemTable, {{QStringLiteral("算定項目ＣＤ"), [this] { return SanteiKomokuCD; }},
                                             {QStringLiteral("適用開始日"), [this] { return TekiyoKikan->FrDate(); }}}}));
    SanteiKomokuCD->SetListAutoSetType(laCode);
    SanteiKomokuName->SetListAutoSetType(laName);
    AutoNumberInsert(SanteiKomokuCD, atCreating);
}

// The code and the start date of TekiyoKikan must both be set beforehand. The row fills this
// object itself, so no second callback is given.
bool TZBSanteiKomokuM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    return Statement(QStringLiteral("select * from %1 where 算定項目ＣＤ = :P1 and 適用開始日 = :P2").arg(kItemTable))
        .number(QStringLiteral("P1"), *SanteiKomokuCD)
        .date(QStringLiteral("P2"), *TekiyoKikan->FrDate())
        .eachRow(*query, [&] { readItem(*query, *this); }, nullptr);
}

// Removes a single version of the item and leaves other periods of the same code stored. The start
// date is taken from TekiyoKikan at the time of the call, so it has to be the stored one for the
// row to be found.
bool TZBSanteiKomokuM::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    return query != nullptr &&
           Statement(QStringLiteral("delete from %1 where 算定項目ＣＤ = :P1 and 適用開始日 = :P2").arg(kItemTable))
               .number(QStringLiteral("P1"), *SanteiKomokuCD)
               .date(QStringLiteral("P2"), *TekiyoKikan->FrDate())
               .execute(*query);
}

// Inserts one row, for this version only. False can mean a failed base step, no query, or a failed
// insert, and the caller cannot tell these apart from the result.
bool TZBSanteiKomokuM::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    return query != nullptr && RowInsert(kItemTable)
                                   .number(QStringLiteral("算定項目ＣＤ"), *SanteiKomokuCD)
                                   .text(QStringLiteral("算定項目名"), SanteiKomokuName->Text())
                                   .range(QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *TekiyoKikan)
                                   .text(QStringLiteral("算定区分"), SanteiKbn->Text())
                                   .text(QStringLiteral("算定方法"), SanteiHoho->Text())
                                   .text(QStringLiteral("算定単位"), SanteiTanni->Text())
                                   // A limit that is no number ends the save, told, rather
                                   // than being stored as 0.
                                   .convertedInteger(QStringLiteral("算定限度"), SanteiGendo->Text())
                                   .text(QStringLiteral("支給限度額有無"), SikyuGendoUmu->Text())
                                   .number(QStringLiteral("体制設備区分ＣＤ"), *TaiseiSetubiKbnCD)
                                   .number(QStringLiteral("体制設備ＣＤ"), *TaiseiSetubiCD)
                                   .number(QStringLiteral("算定種別"), *SanteiSyubetu)
                                   .text(QStringLiteral("食事区分"), MealKbn->Text())
                                   .number(QStringLiteral("重複チェック"), *TyofukuCheck)
                                   .execute(*query);
}

TZBSanteiKomokuListM::TZBSanteiKomokuListM(TObject* AOwner) : TZXBasic(AOwner) {}

TZBSanteiKomokuM* TZBSanteiKomokuListM::SanteiKomoku(int Index) const
{
    return zx::zx_cast<TZBSanteiKomokuM>(SanteiKomokuListList->Items(Index));
}

// Gives a flat list with one object per stored version, oldest first within a code. Code 12 with
// periods from 2018-04-01 and 2021-04-01 appears as two neighbouring items, the 2018 one first, so
// a search by code alone can meet several matches.
bool TZBSanteiKomokuListM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    return Statement(QStringLiteral("select * from %1 order by 算定項目ＣＤ, 適用開始日").arg(kItemTable))
        .eachRow(*query, [&] {
            readItem(*query, *zx::zx_cast<TZBSanteiKomokuM>(SanteiKomokuListList->ZXAdd()));
        });
}

// ---- Charge kinds

TZBRyokinSyubetuM::TZBRyokinSyubetuM(TObject* AOwner) : TZXBasic(AOwner)
{
    // The key is the text code alone, with no period, so a kind has a single version. The code is
    // not registered for automatic numbering as the other codes here are, and must be given before
    // a save.
    SetRecordGuard(TZXRecordGuard::Compared({kChargeKindTable, {{QStringLiteral("利用料金種別"), [this] { return Syubetu; }}}}));
    Syubetu->SetListAutoSetType(laCode);
    Name->SetListAutoSetType(laName);
}

bool TZBRyokinSyubetuM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    return Statement(QStringLiteral("select * from %1 where 利用料金種別 = :P1").arg(kChargeKindTable))
        .text(QStringLiteral("P1"), Syubetu->Text())
        .eachRow(*query, [&] { readChargeKind(*query, *this); }, nullptr);
}

// The code is bound as text, the same way the load and the insert pass it, so all three address
// the same row.
bool TZBRyokinSyubetuM::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    return query != nullptr && Statement(QStringLiteral("delete from %1 where 利用料金種別 = :P1").arg(kChargeKindTable))
                                   .text(QStringLiteral("P1"), Syubetu->Text())
                                   .execute(*query);
}

bool TZBRyokinSyubetuM::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    return query != nullptr && RowInsert(kChargeKindTable)
                                   .text(QStringLiteral("利用料金種別"), Syubetu->Text())
                                   .text(QStringLiteral("利用料金名"), Name->Text())
                                   .text(QStringLiteral("略称１"), RyakuName1->Text())
                                   .text(QStringLiteral("略称２"), RyakuName2->Text())
                                   .text(QStringLiteral("算定単位"), SanteiTani->Text())
                                   .text(QStringLiteral("表示区分"), HyojiKbn->Text())
                                   .number(QStringLiteral("基本分類ＣＤ"), *KihonBunruiCD)
                                   .text(QStringLiteral("控除区分"), KojyoKbn->Text())
                                   .text(QStringLiteral("単価種別"), TankaSyubetu->Text())
                                   .number(QStringLiteral("枝番使用区分"), *EdaNOSiyoKbn)
                                   .number(QStringLiteral("グループ化区分"), *GroupingKbn)
                                   .execute(*query);
}

TZBRyokinSyubetuListM::TZBRyokinSyubetuListM(TObject* AOwner) : TZXBasic(AOwner) {}

TZBRyokinSyubetuM* TZBRyokinSyubetuListM::RyokinSyubetu(int Index) const
{
    return zx::zx_cast<TZBRyokinSyubetuM>(RyokinSyubetuList->Items(Index));
}

// Sorted by basic classification before the code, so kinds of one classification are neighbours in
// the list. Codes therefore do not run in order over the whole list: kind "20" of classification 1
// comes before kind "10" of classification 2.
bool TZBRyokinSyubetuListM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    return Statement(QStringLiteral("select * from %1 order by 基本分類ＣＤ, 利用料金種別").arg(kChargeKindTable))
        .eachRow(*query, [&] {
            readChargeKind(*query, *zx::zx_cast<TZBRyokinSyubetuM>(RyokinSyubetuList->ZXAdd()));
        });
}
