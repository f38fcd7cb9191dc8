/*
 * Stores and reads the monthly ceiling on a recipient's own payment for one public-expense
 * programme, with its ordered detail items, and lists the programmes valid in a month. Ceiling and
 * items sit in two tables that share a four-column key, built from the open key and CKohiID, so
 * those must be set before a load, save or delete. LoadByClaimKeys finds that key from claim
 * values and then runs the normal load. The database work runs on the one shared host query, so
 * each select is closed before the next is opened. The programme list is a separate read that
 * takes only the month from the open key.
 */
#include "framework/business/recipients/ZBJogenGakuKanri.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QDate>

ZX_REGISTER_CLASS(TZBJikofutanMeisai, TZXBasic)
ZX_REGISTER_CLASS(TZBJikofutanKanri, TZXBasic)
ZX_REGISTER_CLASS(TZBKohiListView, TZXBasic)

namespace jogengaku {

// Registered under a name of its own: the recipient's public-expense record has the
// class name alone.
const ::zx::ClassInfo& TZBKohi::staticClass()
{
    static const ::zx::ClassInfo info(QStringLiteral("ZBJogenGakuKanri.TZBKohi"), &TZXBasic::staticClass(),
                                      ::zx::factoryFor<TZBKohi>(), {});
    return info;
}

namespace {
// Its initialiser calls staticClass while the program's statics are set up, so the class info
// exists even if no code has asked for it by then.
[[maybe_unused]] const ::zx::ClassInfo& zxRegisteredProgramme = TZBKohi::staticClass();
} // namespace

TZBKohi::TZBKohi(TObject* AOwner) : TZXBasic(AOwner) {}

} // namespace jogengaku

namespace {

const QString kCeilingTable = QStringLiteral("BASIC.RI公費負担上限管理");
const QString kItemTable = QStringLiteral("BASIC.RI公費負担上限明細");
// The parameter names must match those bound in keyed(), and the columns those written by
// keyedInsert(); a change to the key has to be made in all three and in the record guard's list.
const QString kKeyCondition = QStringLiteral(
    "提供年月 = :Month and サービス機関ID = :KikanID and 利用者ID = :RiyosyaID and 公費負担医療等ID = :KohiID");

// The month as one integer, year times 100 plus month: 15 April 2024 gives 2024 * 100 + 4 =
// 202404. The day is dropped, so every date of a month gives the same key.
int monthOf(TDateTime date)
{
    const QDate day = rtl::toQDate(date);
    return day.year() * 100 + day.month();
}

} // namespace

TZBJikofutanMeisai::TZBJikofutanMeisai(TObject* AOwner) : TZXBasic(AOwner)
{
    AutoNumberInsert(SEQNO, atCreating);
}

TZBJikofutanKanri::TZBJikofutanKanri(TObject* AOwner) : TZXBasic(AOwner)
{
    // The ceiling row and its items of the key, as stored.
    const auto ofKey = [this](const QString& ATable) {
        // The key values are given as functions, so they are taken from the open key when the
        // guard asks for them and not at construction, when the key may not be filled yet.
        return TZXGuardedRows{ATable,
                              {{QStringLiteral("提供年月"),
                                [this] {
                                    // The month and the two values below are copied into fields
                                    // this object owns, because the guard receives a pointer that
                                    // has to stay valid after the function returns.
                                    FGuardMonth->SetNumber(monthOf(ZXOpenKey()->ZXMonthDate()->Date()));
                                    return static_cast<const TObject*>(FGuardMonth.get());
                                }},
                               {QStringLiteral("サービス機関ID"),
                                [this] {
                                    FGuardKikan->SetNumber(ZXOpenKey()->ZXKikanID()->Number());
                                    return static_cast<const TObject*>(FGuardKikan.get());
                                }},
                               {QStringLiteral("利用者ID"),
                                [this] {
                                    FGuardRiyosya->SetText(ZXOpenKey()->ZXRiyosyaID()->GetRiyosyaID(0));
                                    return static_cast<const TObject*>(FGuardRiyosya.get());
                                }},
                               {QStringLiteral("公費負担医療等ID"), [this] { return CKohiID; }}}};
    };
    SetRecordGuard(TZXRecordGuard::Compared(ofKey(kCeilingTable), {ofKey(kItemTable)}));
}

// What is left of the ceiling once the amounts paid elsewhere are taken off. No ceiling gives no
// value, which differs from a remainder of 0; a missing other amount counts as 0. A ceiling of
// 10000 with 3500 paid elsewhere leaves 6500, and with 12000 it leaves 0, not -2000.
std::optional<int> TZBJikofutanKanri::GetZangaku() const
{
    if (JikofutanJyogenGaku->IsNull())
        return std::nullopt;
    const int rest = JikofutanJyogenGaku->Number() - (SonotaJikofutanGaku->IsNull() ? 0 : SonotaJikofutanGaku->Number());
    return rest < 0 ? 0 : rest;
}

namespace {

// The four key parameters of a record.
recipients::Statement keyed(const QString& sql, const TZBJikofutanKanri& record)
{
    // Works for any statement whose text ends in or contains kKeyCondition; the values are read
    // from the record at this moment, so later key changes do not alter which key was asked for.
    recipients::Statement statement(sql);
    const TZXOpenKey& key = *record.ZXOpenKey();
    statement.integer(QStringLiteral("Month"), monthOf(key.ZXMonthDate()->Date()))
        .integer(QStringLiteral("KikanID"), key.ZXKikanID()->Number())
        .text(QStringLiteral("RiyosyaID"), key.ZXRiyosyaID()->GetRiyosyaID(0))
        .integer(QStringLiteral("KohiID"), record.CKohiID->Number());
    return statement;
}

// Starts an insert with the key columns filled, so that a row written here is found again by
// kKeyCondition. The caller adds the remaining columns.
recipients::RowInsert keyedInsert(const QString& table, const TZBJikofutanKanri& record)
{
    recipients::RowInsert insert(table);
    const TZXOpenKey& key = *record.ZXOpenKey();
    insert.integer(QStringLiteral("提供年月"), monthOf(key.ZXMonthDate()->Date()))
        .integer(QStringLiteral("サービス機関ID"), key.ZXKikanID()->Number())
        .text(QStringLiteral("利用者ID"), key.ZXRiyosyaID()->GetRiyosyaID(0))
        .integer(QStringLiteral("公費負担医療等ID"), record.CKohiID->Number());
    return insert;
}

} // namespace

// Returns true also when no ceiling row is stored: FExists tells the two cases apart, and the
// ceiling fields are then not touched. The items are read whether or not the ceiling row was
// found.
bool TZBJikofutanKanri::LoadFromDB()
{
    // Reset before the first step that can fail, so a failed load does not keep the answer of an
    // earlier one.
    FExists = false;
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    if (!keyed(QStringLiteral("select * from BASIC.RI公費負担上限管理 where ") + kKeyCondition, *this).open(*query))
        return false;
    FExists = !query->eof();
    if (FExists) {
        recipients::readNumber(*query, QStringLiteral("自己負担上限額"), *JikofutanJyogenGaku);
        recipients::readNumber(*query, QStringLiteral("他自己負担合計額"), *SonotaJikofutanGaku);
        recipients::readText(*query, QStringLiteral("明細管理有無"), *JikofutanMeisaiUmu);
    }
    query->close();
    // The order column holds the position SaveToDB gave each item, so the list comes back in the
    // order it was saved.
    if (!keyed(QStringLiteral("select * from BASIC.RI公費負担上限明細 where ") + kKeyCondition +
                   QStringLiteral(" order by 順位"),
               *this)
             .open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto* item = zx::zx_cast<TZBJikofutanMeisai>(JikofutanMeisaiList->ZXAdd());
        recipients::readNumber(*query, QStringLiteral("SEQNO"), *item->SEQNO);
        recipients::readDate(*query, QStringLiteral("日付"), *item->FutanDate);
        recipients::readText(*query, QStringLiteral("機関名"), *item->KikanName);
        recipients::readNumber(*query, QStringLiteral("費用額"), *item->HiyoGaku);
        recipients::readNumber(*query, QStringLiteral("自己負担額"), *item->JikofutanGaku);
        recipients::readText(*query, QStringLiteral("自他区分"), *item->JiTaKbn);
    }
    query->close();
    return true;
}

bool TZBJikofutanKanri::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // The && stops at the first failure: when the ceiling row cannot be deleted, the items are not
    // attempted.
    return keyed(QStringLiteral("delete from BASIC.RI公費負担上限管理 where ") + kKeyCondition, *this).execute(*query) &&
           keyed(QStringLiteral("delete from BASIC.RI公費負担上限明細 where ") + kKeyCondition, *this).execute(*query);
}

// Writes the ceiling row first, then one row per item, stopping at the first insert that fails.
// The statements here are inserts only, none of them updating a row already stored under the key.
bool TZBJikofutanKanri::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    recipients::RowInsert ceiling = keyedInsert(kCeilingTable, *this);
    ceiling.number(QStringLiteral("自己負担上限額"), *JikofutanJyogenGaku)
        .number(QStringLiteral("他自己負担合計額"), *SonotaJikofutanGaku)
        .text(QStringLiteral("明細管理有無"), JikofutanMeisaiUmu->Text());
    if (!ceiling.execute(*query))
        return false;
    for (int index = 0; index < JikofutanMeisaiList->Count(); ++index) {
        auto* item = zx::zx_cast<TZBJikofutanMeisai>(JikofutanMeisaiList->Items(index));
        // Must come before the row is built, since the SEQNO bound below is the item's current
        // one.
        item->SEQNO->ZXGetAndSetNewNumber();
        recipients::RowInsert row = keyedInsert(kItemTable, *this);
        // The position is stored counting from 1: the item at index 0 gets 1, the one at index 2
        // gets 3.
        row.number(QStringLiteral("SEQNO"), *item->SEQNO)
            .date(QStringLiteral("日付"), *item->FutanDate)
            .text(QStringLiteral("機関名"), item->KikanName->Text())
            .number(QStringLiteral("費用額"), *item->HiyoGaku)
            .number(QStringLiteral("自己負担額"), *item->JikofutanGaku)
            .integer(QStringLiteral("順位"), index + 1)
            .text(QStringLiteral("自他区分"), item->JiTaKbn->Text());
        if (!row.execute(*query))
            return false;
    }
    // Reached only when every insert succeeded; an earlier return leaves the flag as it was.
    KohiTaisyoGai->SetValue(false);
    return true;
}

// Finds the ceiling record from the values a claim carries, then loads it. True means a record was
// loaded and has a ceiling amount; a stored record whose ceiling is null gives false although its
// fields have been read.
bool TZBJikofutanKanri::LoadByClaimKeys(const QString& AHobetuNO, int AJigyosyoCD, const QString& ARiyosyaID,
                                        const QString& AServiceSyuruiCD, TDateTime ADate)
{
    TZXOpenKey& key = *ZXOpenKey();
    // Cleared first, so a search that fails or finds nothing does not leave the previous service
    // provider in the open key.
    key.ZXKikanID()->Clear();
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    const QDate day = rtl::toQDate(ADate);
    TZXRiyosyaID recipient;
    // Passing the ID through a TZXRiyosyaID gives the same GetRiyosyaID(0) form that keyedInsert
    // stores, so the comparison in the select matches.
    recipient.SetRiyosyaID(ARiyosyaID);
    // Several programmes may share one 法別番号, so more than one row can match; only the first is
    // used, and the descending order decides which. The programme has to be valid on at least one
    // day of the month.
    recipients::Statement select(QStringLiteral(
        "select a.サービス機関ID, a.公費負担医療等ID from BASIC.RI公費負担上限管理 a, BASIC.サービス機関 b, "
        "BASIC.社会資源マスタ c, BASIC.公費負担医療等マスタ d "
        "where a.提供年月 = :Month and a.サービス機関ID = b.サービス機関ＣＤ and b.社会資源ＣＤ = c.社会資源ＣＤ "
        "and a.公費負担医療等ID = d.公費負担医療等ＣＤ "
        "and d.適用開始日 <= :LastDay and (d.適用終了日 is null or d.適用終了日 >= :FirstDay) "
        "and b.事業所ＣＤ = :JigyosyoCD and c.サービス種類コード = :SyuruiCD and a.利用者ID = :RiyosyaID "
        "and d.法別番号 = :HobetuNO order by a.他自己負担合計額 desc"));
    // For a date in February 2024 this binds 202402, 29 February and 1 February, so a programme
    // that starts on the 15th still counts.
    select.integer(QStringLiteral("Month"), day.year() * 100 + day.month())
        .dateTime(QStringLiteral("LastDay"), rtl::fromQDate(QDate(day.year(), day.month(), day.daysInMonth())))
        .dateTime(QStringLiteral("FirstDay"), rtl::fromQDate(QDate(day.year(), day.month(), 1)))
        .integer(QStringLiteral("JigyosyoCD"), AJigyosyoCD)
        .text(QStringLiteral("SyuruiCD"), AServiceSyuruiCD)
        .text(QStringLiteral("RiyosyaID"), recipient.GetRiyosyaID(0))
        .text(QStringLiteral("HobetuNO"), AHobetuNO);
    if (!select.open(*query))
        return false;
    const bool found = !query->eof();
    if (found) {
        key.ZXKikanID()->SetNumber(static_cast<qint32>(query->field(QStringLiteral("サービス機関ID")).asInteger()));
        CKohiID->SetNumber(static_cast<qint32>(query->field(QStringLiteral("公費負担医療等ID")).asInteger()));
    }
    // Closed before LoadFromDB below, which opens its own selects on the host query.
    query->close();
    if (!found)
        return false;
    // The month and recipient join the provider and programme found above; all four must be in
    // place before LoadFromDB, which builds its key from them.
    key.ZXMonthDate()->SetDate(ADate);
    key.ZXRiyosyaID()->SetRiyosyaID(ARiyosyaID);
    return LoadFromDB() && GetZangaku().has_value();
}

TZBKohiListView::TZBKohiListView(TObject* AOwner) : TZXBasic(AOwner) {}

jogengaku::TZBKohi* TZBKohiListView::Kohi(int Index) const
{
    return zx::zx_cast<jogengaku::TZBKohi>(KohiList->Items(Index));
}

bool TZBKohiListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    const QDate day = rtl::toQDate(ZXOpenKey()->ZXMonthDate()->Date());
    const TDateTime first = rtl::fromQDate(QDate(day.year(), day.month(), 1));
    const TDateTime last = rtl::fromQDate(QDate(day.year(), day.month(), day.daysInMonth()));
    // Code "8" switches to the medical master, whose ID column has another name; that name is used
    // for both sorting and reading, so the two choices must stay together.
    const bool medical = CHokenKyufuKbn->Text() == QStringLiteral("8");
    const QString idColumn = medical ? QStringLiteral("公費負担医療等ID") : QStringLiteral("公費負担医療等ＣＤ");
    recipients::StatementBuilder s;
    s.add(QStringLiteral("select * from %1 a where a.適用開始日 <= :EDate and (a.適用終了日 is null or a.適用終了日 >= :SDate)")
              .arg(medical ? QStringLiteral("BASIC.M医療公費") : QStringLiteral("BASIC.公費負担医療等マスタ")));
    s.dateTime(QStringLiteral("EDate"), last);
    s.dateTime(QStringLiteral("SDate"), first);
    // The medical master has no ceiling mark and no covered resources.
    if (!medical) {
        // Without a resource code the list is not narrowed by resource. With one, the resource's
        // own coverage period must also overlap the month, tested with the :EDate and :SDate
        // already bound for the programme.
        if (!CSigenCD->IsNull()) {
            s.add(QStringLiteral("and exists (select * from BASIC.公費対象サービス種類 b "
                                 "where b.公費負担医療等ＣＤ = a.公費負担医療等ＣＤ and b.社会資源ＣＤ = :SigenCD "
                                 "and b.適用開始日 <= :EDate and ((b.適用終了日 is null) or (b.適用終了日 >= :SDate)))"));
            s.integer(QStringLiteral("SigenCD"), CSigenCD->Number());
        }
        if (CJyogenKanriUmu->Value())
            s.add(QStringLiteral("and a.上限管理有無 = '2'"));
    }
    // A programme with several validity periods in the month gives one entry per period, next to
    // each other and earliest first.
    s.add(QStringLiteral("order by a.%1, a.適用開始日").arg(idColumn));
    if (!s.build().open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto* programme = zx::zx_cast<jogengaku::TZBKohi>(KohiList->ZXAdd());
        recipients::readNumber(*query, idColumn, *programme->KohiID);
        recipients::readText(*query, QStringLiteral("公費負担医療等名称"), *programme->KohiName);
        recipients::readText(*query, QStringLiteral("公費略称"), *programme->RyakuName);
        recipients::readText(*query, QStringLiteral("法別番号"), *programme->HobetuNO);
        // A period with no end date is kept by the select, and its end stays null in the range.
        recipients::readRange(*query, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *programme->TekiyoKikan);
    }
    query->close();
    return true;
}
