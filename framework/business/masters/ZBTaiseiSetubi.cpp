/*
 * Loads and stores staffing and equipment categories, which share one flat table with their items,
 * and fills lists of regional fee areas, prefectures and staff qualifications. Each load runs the
 * base class load first, then adds one object to its list per row read or, for qualifications, per
 * built-in name. Categories are the exception: consecutive rows with the same category code are
 * gathered under one object. Only the single category writes here, turning each item back into a
 * row that repeats the category's columns. Its load, save and delete all depend on the category
 * code being set beforehand.
 */
#include "framework/business/masters/ZBTaiseiSetubi.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZBTaiseiSetubiM, TZXBasic)
ZX_REGISTER_CLASS(TZBTaiseiSetubiKbnM, TZXBasic)
ZX_REGISTER_CLASS(TZBTaiseiSetubiKbnListM, TZXBasic)
ZX_REGISTER_CLASS(TZBTikiKbnAreaM, TZXData)
ZX_REGISTER_CLASS(TZBTikiKbnAreaListM, TZXBasic)
ZX_REGISTER_CLASS(TZBTodofukenM, TZXData)
ZX_REGISTER_CLASS(TZBTodofukenListM, TZXBasic)
ZX_REGISTER_CLASS(TZBSikaku, TZXBasic)
ZX_REGISTER_CLASS(TZBSikakuListView, TZXBasic)

namespace {

using recipients::RowInsert;
using recipients::Statement;

// Categories have no table of their own in this code: a category is known only through its item
// rows, and load, save, delete and the record guard all use this one name.
const QString kEquipmentTable = QStringLiteral("BASIC.体制設備マスタ");

// Fills the category's own fields from whichever of its rows is current. The period is that row's
// period, not one worked out over all items, and rows of one category may differ in it.
void readCategory(const db::Query& query, TZBTaiseiSetubiKbnM& category)
{
    recipients::readNumber(query, QStringLiteral("体制設備区分ＣＤ"), *category.TaiseiSetubiKbnCD);
    recipients::readRange(query, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *category.TekiyoKikan);
    recipients::readText(query, QStringLiteral("区分名称"), *category.TaiseiSetubiKbnName);
    recipients::readText(query, QStringLiteral("区分説明"), *category.TaiseiSetubiKbnSetumei);
    recipients::readText(query, QStringLiteral("種別"), *category.TaiseiSetubiKbnSyubetu);
}

// Appends the current row as an item; the stored code takes the place of any number given on
// creation. With withPeriod false, the item's open key is left without the row's period, and a
// later save of the category would treat the item like a new one and write the category's period
// for it.
TZBTaiseiSetubiM& addItem(const db::Query& query, TZBTaiseiSetubiKbnM& category, bool withPeriod)
{
    auto& item = *zx::zx_cast<TZBTaiseiSetubiM>(category.TaiseiSetubiList->ZXAdd());
    recipients::readNumber(query, QStringLiteral("体制設備ＣＤ"), *item.TaiseiSetubiCD);
    recipients::readText(query, QStringLiteral("名称"), *item.TaiseiSetubiName);
    recipients::readText(query, QStringLiteral("説明"), *item.TaiseiSetubiSetumei);
    if (withPeriod)
        recipients::readRange(query, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"),
                              *item.ZXOpenKey()->ZXDateRange());
    return item;
}

} // namespace

TZBTaiseiSetubiM::TZBTaiseiSetubiM(TObject* AOwner) : TZXBasic(AOwner)
{
    TaiseiSetubiCD->SetListAutoSetType(laCode);
    TaiseiSetubiName->SetListAutoSetType(laName);
    AutoNumberInsert(TaiseiSetubiCD, atCreating);
}

// The guard receives the category code through a lambda, so the field is looked up when the guard
// asks for it and not fixed here, before a load or the caller has set it.
TZBTaiseiSetubiKbnM::TZBTaiseiSetubiKbnM(TObject* AOwner) : TZXBasic(AOwner)
{
    // A division's equipment rows, rewritten whole by every save.
    SetRecordGuard(TZXRecordGuard::Compared({kEquipmentTable, {{QStringLiteral("体制設備区分ＣＤ"), [this] { return TaiseiSetubiKbnCD; }}}}));
    TaiseiSetubiKbnCD->SetListAutoSetType(laCode);
    TaiseiSetubiKbnName->SetListAutoSetType(laName);
    AutoNumberInsert(TaiseiSetubiKbnCD, atCreating);
}

TZBTaiseiSetubiM* TZBTaiseiSetubiKbnM::Setubi(int Index) const
{
    return zx::zx_cast<TZBTaiseiSetubiM>(TaiseiSetubiList->Items(Index));
}

bool TZBTaiseiSetubiKbnM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    return Statement(QStringLiteral("select * from %1 where 体制設備区分ＣＤ = :P1 order by 体制設備ＣＤ")
                         .arg(kEquipmentTable))
        .number(QStringLiteral("P1"), *TaiseiSetubiKbnCD)
        .eachRow(
            *query, [&] { readCategory(*query, *this); }, [&] { addItem(*query, *this, true); });
}

// Deletes by category code alone, so every item row of the category goes, including items whose
// period has ended.
bool TZBTaiseiSetubiKbnM::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    return query != nullptr &&
           Statement(QStringLiteral("delete from %1 where 体制設備区分ＣＤ = :P1").arg(kEquipmentTable))
               .number(QStringLiteral("P1"), *TaiseiSetubiKbnCD)
               .execute(*query);
}

bool TZBTaiseiSetubiKbnM::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // This loop only inserts; removing a category's earlier rows is the work of DeleteDB. A
    // category with three items gives three rows with the same names, descriptions and kind. The
    // first failed insert ends the save with false, and nothing here undoes the rows already
    // inserted.
    for (int index = 0; index < TaiseiSetubiList->Count(); ++index) {
        const TZBTaiseiSetubiM& item = *Setubi(index);
        // An item read with its own period keeps it: the rows of one category need not
        // share one (an item that ended stays ended); a new item takes the category's.
        const TZXDateRange& own = *item.ZXOpenKey()->ZXDateRange();
        // Only the start date decides which period is written. An item read as 2018-04-01 to
        // 2021-03-31 keeps both dates even if its category starts in 2024, while an item with no
        // start takes the category's whole range, even if it has an end date.
        if (!RowInsert(kEquipmentTable)
                 .number(QStringLiteral("体制設備区分ＣＤ"), *TaiseiSetubiKbnCD)
                 .number(QStringLiteral("体制設備ＣＤ"), *item.TaiseiSetubiCD)
                 .range(QStringLiteral("適用開始日"), QStringLiteral("適用終了日"),
                        own.FrDate()->IsNull() ? *TekiyoKikan : own)
                 .text(QStringLiteral("区分名称"), TaiseiSetubiKbnName->Text())
                 .text(QStringLiteral("区分説明"), TaiseiSetubiKbnSetumei->Text())
                 .text(QStringLiteral("名称"), item.TaiseiSetubiName->Text())
                 .text(QStringLiteral("説明"), item.TaiseiSetubiSetumei->Text())
                 .text(QStringLiteral("種別"), TaiseiSetubiKbnSyubetu->Text())
                 .execute(*query))
            return false;
    }
    return true;
}

TZBTaiseiSetubiKbnListM::TZBTaiseiSetubiKbnListM(TObject* AOwner) : TZXBasic(AOwner) {}

TZBTaiseiSetubiKbnM* TZBTaiseiSetubiKbnListM::Kbn(int Index) const
{
    return zx::zx_cast<TZBTaiseiSetubiKbnM>(TaiseiSetubiKbnList->Items(Index));
}

bool TZBTaiseiSetubiKbnListM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    qint64 current = -1;
    TZBTaiseiSetubiKbnM* category = nullptr;
    // The grouping below compares each row only with the one before, so the category code must
    // stay the first sort column. Rows with codes 1, 1, 2 give two categories holding two items
    // and one; in the order 1, 2, 1 category 1 would be added twice.
    return Statement(
               QStringLiteral("select * from %1 order by 体制設備区分ＣＤ, 種別, 体制設備ＣＤ").arg(kEquipmentTable))
        .eachRow(*query, [&] {
            const qint64 code = query->field(QStringLiteral("体制設備区分ＣＤ")).asInteger();
            // The null test opens a category on the first row whatever its code, even one equal to
            // the starting value of current.
            if (category == nullptr || code != current) {
                category = zx::zx_cast<TZBTaiseiSetubiKbnM>(TaiseiSetubiKbnList->ZXAdd());
                readCategory(*query, *category);
                current = code;
            }
            addItem(*query, *category, CIsChildTekiyoKikanLoad->Value());
        });
}

TZBTikiKbnAreaM::TZBTikiKbnAreaM(TObject* AOwner) : TZXData(AOwner) {}
TZBTikiKbnAreaListM::TZBTikiKbnAreaListM(TObject* AOwner) : TZXBasic(AOwner) {}

TZBTikiKbnAreaM* TZBTikiKbnAreaListM::Area(int Index) const
{
    return zx::zx_cast<TZBTikiKbnAreaM>(TikiKbnAreaList->Items(Index));
}

bool TZBTikiKbnAreaListM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // The tables are joined by prefecture name, as the code is taken from the prefecture table; an
    // area whose prefecture name has no exact match there is left out. Names of equal length
    // within a prefecture come in no fixed order.
    return Statement(
               QStringLiteral("select b.都道府県コード, a.都道府県名, a.市町村名, a.地域区分ＣＤ, a.旧地域区分ＣＤ, "
                              "a.適用開始日, a.適用終了日 from BASIC.M市町村別地域区分 a, BASIC.M都道府県 b "
                              "where a.都道府県名 = b.都道府県名 order by b.都道府県コード, length(a.市町村名) desc"))
        .eachRow(*query, [&] {
            auto& area = *zx::zx_cast<TZBTikiKbnAreaM>(TikiKbnAreaList->ZXAdd());
            recipients::readText(*query, QStringLiteral("都道府県コード"), *area.TodofukenCD);
            recipients::readText(*query, QStringLiteral("都道府県名"), *area.TodofukenName);
            recipients::readText(*query, QStringLiteral("市町村名"), *area.SicyosonName);
            recipients::readNumber(*query, QStringLiteral("地域区分ＣＤ"), *area.TikiKbnCD);
            recipients::readNumber(*query, QStringLiteral("旧地域区分ＣＤ"), *area.OldTikiKbnCD);
            recipients::readRange(*query, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"),
                                  *area.TekiyoKikan);
        });
}

TZBTodofukenM::TZBTodofukenM(TObject* AOwner) : TZXData(AOwner)
{
    TodofukenCD->SetListAutoSetType(laCode);
    TodofukenName->SetListAutoSetType(laName);
}

TZBTodofukenListM::TZBTodofukenListM(TObject* AOwner) : TZXBasic(AOwner) {}

TZBTodofukenM* TZBTodofukenListM::Todofuken(int Index) const
{
    return zx::zx_cast<TZBTodofukenM>(TodofukenList->Items(Index));
}

bool TZBTodofukenListM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    return Statement(QStringLiteral("select * from BASIC.M都道府県 order by 都道府県コード")).eachRow(*query, [&] {
        auto& prefecture = *zx::zx_cast<TZBTodofukenM>(TodofukenList->ZXAdd());
        recipients::readText(*query, QStringLiteral("都道府県コード"), *prefecture.TodofukenCD);
        recipients::readText(*query, QStringLiteral("都道府県名"), *prefecture.TodofukenName);
        recipients::readText(*query, QStringLiteral("後期高齢広域連合番号"), *prefecture.KoukiKoureiRengoNO);
    });
}

TZBSikaku::TZBSikaku(TObject* AOwner) : TZXBasic(AOwner)
{
    SikakuID->SetListAutoSetType(laCode);
    SikakuName->SetListAutoSetType(laName);
}

TZBSikakuListView::TZBSikakuListView(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZBSikakuListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // The position in this array sets the code: 保健師 is 1, 看護師 is 3 and 精神保健福祉士 is 9. Inserting or
    // moving a name renumbers those after it, so codes held elsewhere would then mean another
    // qualification; a new name belongs at the end.
    const char* const names[] = {"保健師", "助産師", "看護師", "理学療法士", "作業療法士",
                                 "言語聴覚士", "准看護師", "看護補助者", "精神保健福祉士"};
    int code = 0;
    for (const char* name : names) {
        auto& qualification = *zx::zx_cast<TZBSikaku>(SikakuList->ZXAdd());
        // The counter is raised here, before use, so codes start at 1. The priority set below
        // reuses the raised value and must stay after this line to equal the code.
        qualification.SikakuID->SetNumber(++code);
        qualification.SikakuName->SetText(QString::fromUtf8(name));
        qualification.YusenJuni->SetNumber(code);
    }
    return true;
}

QString TZBSikakuListView::GetSikakuName(int ACode) const
{
    for (int index = 0; index < SikakuList->Count(); ++index) {
        const auto* qualification = zx::zx_cast<TZBSikaku>(SikakuList->Items(index));
        // Entries without a code are passed over before the numbers are compared, so an unset code
        // cannot match. After a load, 3 finds 看護師 while 0 or 10 falls through to the empty string,
        // as does any code while the list is empty.
        if (!qualification->SikakuID->IsNull() && qualification->SikakuID->Number() == ACode)
            return qualification->SikakuName->Text();
    }
    return {};
}
