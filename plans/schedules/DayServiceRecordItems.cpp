/*
 * Loads, numbers, deletes and inserts the record items of one office and resource, together with
 * the choices of their list-type items. The office comes from the open key, the resource and the
 * query from the calculation unit, which must be set before any database work. An optional record
 * class narrows loading and deleting to the same rows. The save's own statements are inserts only,
 * so rows being replaced have to be removed with DeleteDB first. A position in the list is what
 * gets stored as the rank, and loading sorts by that rank again.
 */
#include "plans/schedules/DayServiceRecordItems.h"

#include "plans/schedules/ScheduleStatements.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSql.h"
#include "platform/db/Query.h"

#include <algorithm>

using schedules::bindFloat;
using schedules::bindNumber;
using schedules::guarded;
using schedules::integerOf;
using schedules::kDeleteFailed;
using schedules::kReadFailed;
using schedules::kWriteFailed;
using schedules::textOf;

ZX_REGISTER_CLASS(TZDListKomoku, TZXData)
ZX_REGISTER_CLASS(TZDKirokuKomoku, TZXData)
ZX_REGISTER_CLASS(TZDKirokuKomokuListView, TZXBasic)

namespace {

const QString kItemTable = QStringLiteral("DAY.M記録項目マスタ");
const QString kChoiceTable = QStringLiteral("DAY.Mリスト項目マスタ");

// The stored form of a yes/no value: "2" for true, "1" for false. The load tests for "2", so
// anything else reads as false.
QString flag(const TZXBoolean* value)
{
    return value->Value() ? QStringLiteral("2") : QStringLiteral("1");
}

} // namespace

TZDListKomoku::TZDListKomoku(TObject* AOwner) : TZXData(AOwner)
{
    FListCD = MemberInsert(std::make_unique<TZXAutoNumber>());
    // Registered to be numbered at saving: a choice added in memory gets its code only when
    // SaveToDB reaches it.
    AutoNumberInsert(FListCD, atSaving);
    FSyokichiSitei = MemberInsert(std::make_unique<TZXBoolean>());
    FRendoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    FRendoSanteiKomokuCD = MemberInsert(std::make_unique<TZXText>());
    FListName = MemberInsert(std::make_unique<TZXText>());
}

TZDKirokuKomoku::TZDKirokuKomoku(TObject* AOwner) : TZXData(AOwner)
{
    FKirokuKomokuCD = MemberInsert(std::make_unique<TZXAutoNumber>());
    // The item code is also numbered at saving, but NumberNewItems picks the way, depending on
    // whether one class or all classes are loaded.
    AutoNumberInsert(FKirokuKomokuCD, atSaving);
    FKirokuKomokuName = MemberInsert(std::make_unique<TZXText>());
    FKirokuBunruiCD = MemberInsert(std::make_unique<TZXText>());
    FTaniCD = MemberInsert(std::make_unique<TZXText>());
    FHyojiIti = MemberInsert(std::make_unique<TZXText>());
    FNyuryokuMode = MemberInsert(std::make_unique<TZXText>());
    FSuchiSyokichi = MemberInsert(std::make_unique<TZXNumber>());
    FSyosuSyokichi = MemberInsert(std::make_unique<TZXFloat>());
    FMojiSyokichi = MemberInsert(std::make_unique<TZXText>());
    FKirokuSyubetu = MemberInsert(std::make_unique<TZXText>());
    FListKomokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZDListKomoku>()));
}

TZDListKomoku* TZDKirokuKomoku::ListKomoku(int Index) const
{
    return zx::zx_cast<TZDListKomoku>(FListKomokuList->Items(Index));
}

TZDKirokuKomokuListView::TZDKirokuKomokuListView(TObject* AOwner) : TZXBasic(AOwner)
{
    FKirokuKomokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZDKirokuKomoku>()));
    FBunruiCD = KeyInsert(std::make_unique<TZXText>());
    // The office and resource's items and choices as stored; the office and the resource
    // are numbers of the open key and the calculation unit, written into the condition.
    const auto ofOffice = [this] {
        // Without a calculation unit there is no resource to name, so the condition is one that
        // matches no row.
        if (FCalcUnit == nullptr)
            return QStringLiteral("1 = 0");
        return QStringLiteral("事業所ＣＤ = %1 and 社会資源ＣＤ = %2").arg(JigyosyoCD()).arg(FCalcUnit->SigenCD());
    };
    // The condition is passed on as a function, not as text, because the office and the resource
    // are not known while the constructor runs. It does not look at the record class, so the
    // guarded rows are those of all classes even when the list holds just one.
    const auto rows = [ofOffice](const QString& ATable) {
        return TZXGuardedRows{ATable, {}, {}, {{[ofOffice](TZXSQL& ASql) { ASql.AddWhereString(ofOffice()); }, ofOffice}}};
    };
    SetRecordGuard(TZXRecordGuard::Compared(rows(kItemTable), {rows(kChoiceTable)}));
}

TZDKirokuKomoku* TZDKirokuKomokuListView::Item(int Index) const
{
    return zx::zx_cast<TZDKirokuKomoku>(FKirokuKomokuList->Items(Index));
}

int TZDKirokuKomokuListView::JigyosyoCD() const
{
    return ZXOpenKey()->ZXKikanID()->JigyosyoCD();
}

// Matches the choices to their items while loading. Items still without a code are passed over, so
// a new item is not taken for a stored one; an unknown code gives null.
TZDKirokuKomoku* TZDKirokuKomokuListView::FindKirokuKomoku(int Code) const
{
    for (int i = 0; i < FKirokuKomokuList->Count(); ++i) {
        if (!Item(i)->KirokuKomokuCD()->IsNull() && Item(i)->KirokuKomokuCD()->Number() == Code)
            return Item(i);
    }
    return nullptr;
}

// Works in two steps on the same query: first the items, then all choices of the office and
// resource, each attached to its item in memory. The items have to come first, as the choices find
// their place through FindKirokuKomoku.
bool TZDKirokuKomokuListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB() || FCalcUnit == nullptr)
        return false;
    db::Query& query = FCalcUnit->Query();
    schedules::StatementText items;
    items.add(QStringLiteral("select A.* from DAY.M記録項目マスタ A, DAY.M各種コード C "
                             "where A.事業所ＣＤ = :JigyosyoCD and A.社会資源ＣＤ = :SigenCD "));
    const int office = JigyosyoCD();
    const int sigen = FCalcUnit->SigenCD();
    items.bind([office, sigen](db::Query& q) {
        q.parameter(QStringLiteral("JigyosyoCD")).setInteger(office);
        q.parameter(QStringLiteral("SigenCD")).setInteger(sigen);
    });
    if (!FBunruiCD->IsNull()) {
        // The trim lets a code stored with trailing blanks match: "01" finds a row holding "01"
        // padded to the column's width. DeleteDB compares in the same way, so both meet the same
        // rows.
        items.add(QStringLiteral("and RTrim(A.記録分類ＣＤ) = :BunruiCD "));
        const QString bunrui = FBunruiCD->Text();
        items.bind([bunrui](db::Query& q) { q.parameter(QStringLiteral("BunruiCD")).setText(bunrui); });
    }
    // The code table supplies only the order of the classes. Its outer joins keep items whose
    // class has no code row, and rank 999 puts those behind the ranked classes. Within a class the
    // item's own rank decides.
    items.add(QStringLiteral("and A.事業所ＣＤ = C.事業所ＣＤ(+) and A.社会資源ＣＤ = C.社会資源ＣＤ(+) "
                             "and A.記録分類ＣＤ = C.コード(+) and C.コード種別(+) = '0060' order by NVL(C.順位, 999), A.順位 "));
    if (!guarded(kReadFailed, kItemTable, [&] {
            items.applyTo(query);
            query.open();
            for (; !query.eof(); query.next()) {
                auto* item = zx::zx_cast<TZDKirokuKomoku>(FKirokuKomokuList->ZXAdd());
                item->KirokuKomokuCD()->SetNumber(integerOf(query, QStringLiteral("記録項目ＣＤ"), 0));
                item->KirokuKomokuName()->SetText(textOf(query, QStringLiteral("記録項目名")));
                item->KirokuBunruiCD()->SetText(textOf(query, QStringLiteral("記録分類ＣＤ")));
                item->TaniCD()->SetText(textOf(query, QStringLiteral("単位ＣＤ")));
                item->NyuryokuMode()->SetText(textOf(query, QStringLiteral("入力モード")));
                // One numeric column serves two members: mode "1" reads it as a whole number, mode
                // "2" as a decimal. A stored 36.5 becomes 36.5 in mode "2", but 36 in mode "1",
                // where the cast cuts the fraction off.
                const db::Field initial = query.field(QStringLiteral("数値初期値"));
                // The null state is carried over apart from the value, so that "no initial value"
                // stays different from an initial value of 0.
                item->SuchiSyokichi()->SetIsNull(initial.isNull());
                item->SyosuSyokichi()->SetIsNull(initial.isNull());
                const QString mode = item->NyuryokuMode()->Text();
                if (mode == QLatin1String("1") && !initial.isNull())
                    item->SuchiSyokichi()->SetNumber(static_cast<qint32>(initial.asFloat()));
                else if (mode == QLatin1String("2") && !initial.isNull())
                    item->SyosuSyokichi()->SetValue(initial.asFloat());
                else if (mode == QLatin1String("4"))
                    item->MojiSyokichi()->SetText(textOf(query, QStringLiteral("文字列初期値")));
                item->HyojiIti()->SetText(textOf(query, QStringLiteral("表示位置")));
                item->KirokuSyubetu()->SetText(textOf(query, QStringLiteral("記録種別")));
            }
            query.close();
        }))
        return false;
    return guarded(kReadFailed, kChoiceTable, [&] {
        // The rows come sorted by item and rank, so each item receives its choices in their stored
        // order. The statement does not look at the record class.
        query.setSql(QStringLiteral("select * from DAY.Mリスト項目マスタ where 事業所ＣＤ = :JigyosyoCD and 社会資源ＣＤ = :SigenCD "
                                    "order by 記録項目ＣＤ, 順位 "));
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(office);
        query.parameter(QStringLiteral("SigenCD")).setInteger(sigen);
        query.open();
        for (; !query.eof(); query.next()) {
            TZDKirokuKomoku* item = FindKirokuKomoku(integerOf(query, QStringLiteral("記録項目ＣＤ"), 0));
            // Happens when one class is loaded: choices of items in other classes are read too,
            // but have no item here to belong to.
            if (item == nullptr)
                continue;
            auto* choice = zx::zx_cast<TZDListKomoku>(item->ListKomokuList()->ZXAdd());
            choice->ListCD()->SetNumber(integerOf(query, QStringLiteral("リストＣＤ"), 0));
            choice->SyokichiSitei()->SetValue(textOf(query, QStringLiteral("初期値指定")) == QLatin1String("2"));
            choice->RendoUmu()->SetValue(textOf(query, QStringLiteral("連動有無")) == QLatin1String("2"));
            // The linked calculation item is a number in the table and text in memory; SaveToDB
            // converts it back.
            choice->RendoSanteiKomokuCD()->SetText(schedules::numberText(query, QStringLiteral("連動算定項目ＣＤ")));
            choice->ListName()->SetText(textOf(query, QStringLiteral("リスト名")));
        }
        query.close();
    });
}

// Removes the choices and then the items, stopping at the first failure, so that items are not
// deleted when their choices could not be.
bool TZDKirokuKomokuListView::DeleteDB()
{
    if (!TZXBasic::DeleteDB() || FCalcUnit == nullptr)
        return false;
    db::Query& query = FCalcUnit->Query();
    const int office = JigyosyoCD();
    const int sigen = FCalcUnit->SigenCD();
    // The rows the load reads, no more: a list loaded for one record class leaves the items
    // of the other classes, and their choices, alone. The choices go first, while their
    // items still tell their class.
    const bool byClass = !FBunruiCD->IsNull();
    const QString bunrui = FBunruiCD->Text();
    const QString ofOffice = QStringLiteral(" where 事業所ＣＤ = :JigyosyoCD and 社会資源ＣＤ = :SigenCD");
    // The subquery has parameter names of its own for office and resource, apart from those of the
    // outer delete. Only the choice statement of a one-class delete contains them, so they are
    // bound for that statement alone.
    const QString classItems = QStringLiteral(
        "select I.記録項目ＣＤ from DAY.M記録項目マスタ I where I.事業所ＣＤ = :ItemJigyosyoCD "
        "and I.社会資源ＣＤ = :ItemSigenCD and RTrim(I.記録分類ＣＤ) = :BunruiCD");
    const struct {
        QString table;
        QString condition;
    } deletes[] = {
        {kChoiceTable, byClass ? QStringLiteral(" and 記録項目ＣＤ in (") + classItems + QLatin1Char(')') : QString()},
        {kItemTable, byClass ? QStringLiteral(" and RTrim(記録分類ＣＤ) = :BunruiCD") : QString()},
    };
    for (const auto& deletion : deletes) {
        if (!guarded(kDeleteFailed, deletion.table, [&] {
                query.close();
                query.setSql(QStringLiteral("delete from ") + deletion.table + ofOffice + deletion.condition);
                query.parameter(QStringLiteral("JigyosyoCD")).setInteger(office);
                query.parameter(QStringLiteral("SigenCD")).setInteger(sigen);
                if (byClass) {
                    query.parameter(QStringLiteral("BunruiCD")).setText(bunrui);
                    if (deletion.table == kChoiceTable) {
                        query.parameter(QStringLiteral("ItemJigyosyoCD")).setInteger(office);
                        query.parameter(QStringLiteral("ItemSigenCD")).setInteger(sigen);
                    }
                }
                query.execute();
            }))
            return false;
    }
    return true;
}

// Gives each item without a code a new one before anything is inserted. With all classes loaded,
// the list itself shows which codes are taken and the automatic numbering is enough.
bool TZDKirokuKomokuListView::NumberNewItems()
{
    if (FBunruiCD->IsNull()) {
        for (int p = 0; p < FKirokuKomokuList->Count(); ++p)
            Item(p)->KirokuKomokuCD()->ZXGetAndSetNewNumber();
        return true;
    }
    // One class only: the items of the other classes are stored, not loaded, so a new item
    // takes a code after the highest stored for the office and resource too.
    db::Query& query = FCalcUnit->Query();
    int highest = 0;
    if (!guarded(kReadFailed, kItemTable, [&] {
            query.close();
            query.setSql(QStringLiteral("select max(記録項目ＣＤ) as 最大値 from DAY.M記録項目マスタ "
                                        "where 事業所ＣＤ = :JigyosyoCD and 社会資源ＣＤ = :SigenCD"));
            query.parameter(QStringLiteral("JigyosyoCD")).setInteger(JigyosyoCD());
            query.parameter(QStringLiteral("SigenCD")).setInteger(FCalcUnit->SigenCD());
            query.open();
            // An aggregate over no rows still returns one row, holding null; the fallback 0 then
            // makes the first new code 1.
            highest = query.eof() ? 0 : integerOf(query, QStringLiteral("最大値"), 0);
            query.close();
        }))
        return false;
    // The loaded codes count as well, since their rows may have been deleted just before. If the
    // other classes reach 7 and a loaded item has 12, the next new code is 13; the stored maximum
    // alone would give 8 and run into 12 later.
    for (int p = 0; p < FKirokuKomokuList->Count(); ++p)
        if (!Item(p)->KirokuKomokuCD()->IsNull())
            highest = std::max(highest, Item(p)->KirokuKomokuCD()->Number());
    // A separate pass, because a new item can stand before the one with the highest code. Two new
    // items after a highest code of 12 get 13 and 14, in list order.
    for (int p = 0; p < FKirokuKomokuList->Count(); ++p)
        if (Item(p)->KirokuKomokuCD()->IsNull())
            Item(p)->KirokuKomokuCD()->SetNumber(++highest);
    return true;
}

// Numbers the items, inserts them all, then inserts the choices. The numbering comes first because
// the choices are stored under the code of their item.
bool TZDKirokuKomokuListView::SaveToDB()
{
    if (!TZXBasic::SaveToDB() || !NumberNewItems())
        return false;
    db::Query& query = FCalcUnit->Query();
    for (int p = 0; p < FKirokuKomokuList->Count(); ++p) {
        TZDKirokuKomoku* item = Item(p);
        const QString mode = item->NyuryokuMode()->Text();
        if (!guarded(kWriteFailed, kItemTable, [&] {
                // The calculation unit's query is reused for each insert, so it is closed before
                // it gets new text.
                query.close();
                query.setSql(QStringLiteral("insert into DAY.M記録項目マスタ (事業所ＣＤ, 社会資源ＣＤ, 記録項目ＣＤ, 記録項目名, 記録分類ＣＤ, "
                                            "単位ＣＤ, 入力モード, 数値初期値, 文字列初期値, 順位, 表示位置, 記録種別) values "
                                            "(:JigyosyoCD, :SigenCD, :Code, :Name, :Bunrui, :Tani, :Mode, :Suchi, :Moji, :Rank, "
                                            ":Iti, :Syubetu)"));
                query.parameter(QStringLiteral("JigyosyoCD")).setInteger(JigyosyoCD());
                query.parameter(QStringLiteral("SigenCD")).setInteger(FCalcUnit->SigenCD());
                bindNumber(query, QStringLiteral("Code"), item->KirokuKomokuCD());
                query.parameter(QStringLiteral("Name")).setText(item->KirokuKomokuName()->Text());
                query.parameter(QStringLiteral("Bunrui")).setText(item->KirokuBunruiCD()->Text());
                query.parameter(QStringLiteral("Tani")).setText(item->TaniCD()->Text());
                query.parameter(QStringLiteral("Mode")).setText(mode);
                // Null is the default, replaced only in the modes with a numeric initial value. In
                // mode "1" a value of -1 counts as not set and is stored as null, just like a null
                // member.
                query.parameter(QStringLiteral("Suchi")).setNull();
                if (mode == QLatin1String("1") && !item->SuchiSyokichi()->IsNull() && item->SuchiSyokichi()->Number() != -1)
                    bindNumber(query, QStringLiteral("Suchi"), item->SuchiSyokichi());
                else if (mode == QLatin1String("2"))
                    bindFloat(query, QStringLiteral("Suchi"), item->SyosuSyokichi());
                // The text initial value is kept for mode "4" only. Text left in the member after
                // a change to another mode is not stored.
                if (mode == QLatin1String("4"))
                    query.parameter(QStringLiteral("Moji")).setText(item->MojiSyokichi()->Text());
                else
                    query.parameter(QStringLiteral("Moji")).setNull();
                // The rank is the position in the list counted from 1, so moving an item in the
                // list is all it takes to change its stored order. With several classes loaded the
                // ranks run on through all of them, which keeps the order inside each class.
                query.parameter(QStringLiteral("Rank")).setInteger(p + 1);
                query.parameter(QStringLiteral("Iti")).setText(item->HyojiIti()->Text());
                query.parameter(QStringLiteral("Syubetu")).setText(item->KirokuSyubetu()->Text());
                query.execute();
            }))
            return false;
    }
    // Starts after all items are written, so no choice is inserted ahead of its item.
    for (int p = 0; p < FKirokuKomokuList->Count(); ++p) {
        TZDKirokuKomoku* item = Item(p);
        // Only mode "3" stores choices. An item switched to another mode may still hold some in
        // memory, but they are not written.
        if (item->NyuryokuMode()->Text() != QLatin1String("3"))
            continue;
        for (int q = 0; q < item->ListKomokuList()->Count(); ++q) {
            TZDListKomoku* choice = item->ListKomoku(q);
            // Numbered immediately before its insert, one choice after the other, so the code is
            // set when it is bound below.
            choice->ListCD()->ZXGetAndSetNewNumber();
            if (!guarded(kWriteFailed, kChoiceTable, [&] {
                    query.close();
                    query.setSql(QStringLiteral("insert into DAY.Mリスト項目マスタ (事業所ＣＤ, 社会資源ＣＤ, 記録項目ＣＤ, リストＣＤ, 初期値指定, "
                                                "連動有無, 連動算定項目ＣＤ, リスト名, 順位) values (:JigyosyoCD, :SigenCD, :Code, "
                                                ":ListCD, :Syokichi, :Rendo, :RendoCD, :Name, :Rank)"));
                    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(JigyosyoCD());
                    query.parameter(QStringLiteral("SigenCD")).setInteger(FCalcUnit->SigenCD());
                    bindNumber(query, QStringLiteral("Code"), item->KirokuKomokuCD());
                    bindNumber(query, QStringLiteral("ListCD"), choice->ListCD());
                    query.parameter(QStringLiteral("Syokichi")).setText(flag(choice->SyokichiSitei()));
                    query.parameter(QStringLiteral("Rendo")).setText(flag(choice->RendoUmu()));
                    // The linked calculation item is stored only while the link is switched on;
                    // otherwise the column becomes null, even if the member still holds a code.
                    if (choice->RendoUmu()->Value())
                        query.parameter(QStringLiteral("RendoCD")).setInteger(schedules::textNumber(choice->RendoSanteiKomokuCD()->Text(), 0));
                    else
                        query.parameter(QStringLiteral("RendoCD")).setNull();
                    query.parameter(QStringLiteral("Name")).setText(choice->ListName()->Text());
                    // Choices are ranked within their own item, starting at 1 for each, which is
                    // the order the load reads them back in.
                    query.parameter(QStringLiteral("Rank")).setInteger(q + 1);
                    query.execute();
                }))
                return false;
        }
    }
    return true;
}
