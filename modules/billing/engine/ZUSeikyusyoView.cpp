/*
 * Lists one month of a billing group from the database, as invoices in the first class and as
 * payments in the second, and makes or renumbers the month's invoices. A list load runs in two
 * steps: one query built from the condition keys fetches the matching record keys in order, then a
 * record is created for each key pair and loads itself. The C… keys therefore have to be set
 * before a load. The Find methods search only the lists already in memory, while the Reload
 * methods refresh selected fields of one listed record. Renumbering works on the tables alone and
 * leaves the loaded list as it was.
 */
#include "modules/billing/engine/ZUSeikyusyoView.h"

#include "modules/billing/engine/BillingRows.h"
#include "modules/billing/engine/RecipientFilter.h"

#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

#include "platform/db/Query.h"

#include <algorithm>
#include <vector>

ZX_REGISTER_CLASS(TZUSeikyusyoView, TZXBasic)
ZX_REGISTER_CLASS(TZUNyukinKanrView, TZXBasic)

namespace {

using billing::Statement;

// The condition of an issue or stub column: "1" not yet ("2" is done), "2" done.
QString kindCondition(const QString& column, const QString& kind)
{
    // A column that was never written is null and counts as not done: nvl turns null into '1',
    // which differs from '2'. Without nvl the comparison with null would not be true and such rows
    // would drop out of the list.
    if (kind == QLatin1String("1"))
        return QStringLiteral(" and nvl(%1, '1') <> '2'").arg(column);
    if (kind == QLatin1String("2"))
        return QStringLiteral(" and %1 = '2'").arg(column);
    // Any other kind, the empty one included, adds no condition, so done and not done rows both
    // pass.
    return QString();
}

// The payment-method condition, bound as :HM (see bindMethod); none without a method.
QString methodCondition(const QString& column, const QString& method)
{
    // A method of blanks only counts as no method. The text holds just the placeholder; the value
    // follows in bindMethod.
    return method.trimmed().isEmpty() ? QString() : QStringLiteral(" and %1 = :HM").arg(column);
}

Statement bindMethod(Statement statement, const QString& method)
{
    // This test has to stay the same as the one in methodCondition, so that :HM is bound exactly
    // when the statement text contains it.
    if (!method.trimmed().isEmpty())
        statement.text(QStringLiteral("HM"), method.trimmed());
    return statement;
}

// Accepts either form of the recipient ID, RiyosyaID or RiyosyaID_D, so callers of the Find
// methods may pass whichever they hold.
bool sameId(const TZXRiyosyaID& riyosya, const QString& id)
{
    return riyosya.RiyosyaID() == id || riyosya.RiyosyaID_D() == id;
}

} // namespace

TZUSeikyusyoView::TZUSeikyusyoView(TObject* AOwner) : TZXBasic(AOwner) {}

TZUSeikyusyo* TZUSeikyusyoView::Seikyusyo(int AIndex) const
{
    return zx::zx_cast<TZUSeikyusyo>(SeikyusyoList->Items(AIndex));
}

bool TZUSeikyusyoView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    // The outer join keeps invoices whose recipient has no row in the master; their names are then
    // null. 請求ＮＯ 0 stands for the opening unpaid balance, not for an invoice, and is left out.
    QString select = QStringLiteral(
        "select k.ＩＤ番号, k.請求ＮＯ, b.氏名姓, b.氏名名, b.氏名姓カナ, b.氏名名カナ from RYOKIN.K請求管理 k, BASIC.要介護者マスタ b "
        "where b.ＩＤ番号(+) = k.ＩＤ番号 and k.請求処理対象年月 = :M and k.請求管理グループＮＯ = :G and k.請求ＮＯ > 0");
    select += kindCondition(QStringLiteral("k.請求書発行区分"), CHakkoKbn->Text());
    select += kindCondition(QStringLiteral("k.請求書控印刷区分"), CHikaePrintKbn->Text());
    select += kindCondition(QStringLiteral("k.領収書発行区分"), CRHakkoKbn->Text());
    select += kindCondition(QStringLiteral("k.領収書控印刷区分"), CRHikaePrintKbn->Text());
    select += methodCondition(QStringLiteral("k.支払方法"), CSiharaiHoho->Text());
    billing::RecipientFilter filter(QStringLiteral("k"));
    filter.office(*CJigyosyoCD, *CSigenCD).recipient(CRiyosyaID->Text(), CRiyosyaKana->Text()).numberColumn(QStringLiteral("k.請求書ＮＯ"));
    // All keys are collected before the first invoice is loaded, so that no other statement runs
    // while q is still stepping through this result.
    std::vector<std::pair<QString, int>> keys;
    if (!bindMethod(filter.build(select, billing::yyyymm(*CSeikyuTaisyoTuki), *CSeikyuGroupNO, CHyojijun->Text()), CSiharaiHoho->Text())
             .eachRow(*q, [&] {
            keys.emplace_back(q->field(QStringLiteral("ＩＤ番号")).asText(),
                              static_cast<int>(q->field(QStringLiteral("請求ＮＯ")).asInteger()));
        }))
        return false;
    for (const auto& [id, number] : keys) {
        // The list owns the new record. Its four keys must be complete before LoadFromDB, which
        // finds the invoice by them.
        auto& invoice = *zx::zx_cast<TZUSeikyusyo>(SeikyusyoList->ZXAdd());
        invoice.SeikyuTaisyoTuki->Assign(CSeikyuTaisyoTuki);
        invoice.SeikyuGroupNO->Assign(CSeikyuGroupNO);
        invoice.Riyosya->SetRiyosyaID(id);
        invoice.SeikyuNO->SetNumber(number);
        // One invoice that fails to load ends the whole load. The records added up to then, the
        // failed one included, stay in the list, so a caller should not use the list after false.
        if (!invoice.LoadFromDB())
            return false;
    }
    return true;
}

// Finds the recipients who still have charge records without a 請求ＮＯ and builds one unsaved invoice
// for each. Grouping by ID gives a recipient with several open charge records a single invoice.
// 請求ＮＯ stays empty, so IsNew holds for the results. On failure the invoices appended earlier
// remain in ATaisyoList.
bool TZUSeikyusyoView::LoadSeikyuTaisyosya(TZXList& ATaisyoList, const QString& AOrder, const QString& AZeroSeikyusyo) const
{
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    std::vector<QString> ids;
    // Grouped rows carry the kana names as columns of their own.
    QString sql = QStringLiteral(
        "select a.ＩＤ番号, max(b.氏名姓カナ) 姓カナ, max(b.氏名名カナ) 名カナ from RYOKIN.S種類別請求管理 a, BASIC.要介護者マスタ b "
        "where b.ＩＤ番号(+) = a.ＩＤ番号 and a.請求処理対象年月 = :M and a.請求管理グループＮＯ = :G and a.請求ＮＯ is null "
        "group by a.ＩＤ番号 order by ");
    // Orders the text IDs as numbers: asterisks are removed and the rest is filled with zeros to
    // 15 places. "*12" becomes 000000000000012 and "9" becomes 000000000000009, so 9 comes before
    // 12; compared as plain text, "12" would come before "9".
    const QString padded = QStringLiteral("LPAD(REPLACE(a.ＩＤ番号, '*', ''), 15, '0')");
    // Order "1" sorts by kana, with the ID deciding between equal names. Every other value gives
    // ID order, "3" too, since these invoices have no number yet to sort by.
    sql += AOrder == QLatin1String("1") ? QStringLiteral("max(b.氏名姓カナ), max(b.氏名名カナ), ") + padded : padded;
    if (!Statement(sql)
             .integer(QStringLiteral("M"), billing::yyyymm(*CSeikyuTaisyoTuki))
             .number(QStringLiteral("G"), *CSeikyuGroupNO)
             .eachRow(*q, [&] { ids.push_back(q->field(QStringLiteral("ＩＤ番号")).asText()); }))
        return false;
    for (const QString& id : ids) {
        // The object stays outside the list until its amount is known. Leaving the loop body
        // early, by continue or return, frees it through the unique_ptr.
        std::unique_ptr<TZXData> item = ATaisyoList.ZXCreateObject();
        auto* invoice = zx::zx_cast<TZUSeikyusyo>(item.get());
        if (invoice == nullptr)
            return false;
        invoice->SeikyuTaisyoTuki->Assign(CSeikyuTaisyoTuki);
        invoice->SeikyuGroupNO->Assign(CSeikyuGroupNO);
        invoice->Riyosya->SetRiyosyaID(id);
        if (!invoice->SetSeikyusaki() || !invoice->LoadSeikyuNaiyo())
            return false;
        // Can be tested only now, because LoadSeikyuNaiyo is what works out the amount from the
        // charge records.
        if (invoice->Seikyugaku->Number() == 0 && AZeroSeikyusyo != QLatin1String("2"))
            continue;
        ATaisyoList.Add(std::move(item));
    }
    return true;
}

bool TZUSeikyusyoView::RenumberSeikyusyoNO(const QString& AOrder)
{
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    const int month = billing::yyyymm(*CSeikyuTaisyoTuki);
    return billing::inTransaction([&] {
        // The lock comes before the highest number is read. Another session that takes the same
        // lock then cannot hand out numbers between this read and the updates below.
        if (!TZXLockingSQL::LockNumbering(TZXSystemConnection{}))
            return false;
        // Stays 0 when the month has no issued invoice, and the numbering then starts at 1. Only
        // issued invoices count here, since the numbers of the others are about to be replaced.
        qint64 highest = 0;
        if (!Statement(QStringLiteral("select nvl(max(請求書ＮＯ), 0) from RYOKIN.K請求管理 where 請求処理対象年月 = :M and "
                                      "請求管理グループＮＯ = :G and 請求ＮＯ > 0 and 請求書発行区分 = '2'"))
                 .integer(QStringLiteral("M"), month)
                 .number(QStringLiteral("G"), *CSeikyuGroupNO)
                 .eachRow(*q, [&] { highest = q->field(0).asInteger(); }))
            return false;
        billing::RecipientFilter filter(QStringLiteral("k"));
        // Needed for an order by invoice number, which keeps the unissued invoices in their
        // present sequence and only closes the gaps between them. No recipient condition is set,
        // so the view's own filters do not narrow the renumbering.
        filter.numberColumn(QStringLiteral("k.請求書ＮＯ"));
        // Collected first because the updates below run on the same q, which would end the reading
        // of this result.
        std::vector<std::pair<QString, int>> unissued;
        if (!filter.build(QStringLiteral("select k.ＩＤ番号, k.請求ＮＯ from RYOKIN.K請求管理 k, BASIC.要介護者マスタ b where "
                                         "b.ＩＤ番号(+) = k.ＩＤ番号 and k.請求処理対象年月 = :M and k.請求管理グループＮＯ = :G and "
                                         "k.請求ＮＯ > 0 and nvl(k.請求書発行区分, '1') <> '2'"),
                          month, *CSeikyuGroupNO, AOrder)
                 .eachRow(*q, [&] {
                     unissued.emplace_back(q->field(QStringLiteral("ＩＤ番号")).asText(),
                                           static_cast<int>(q->field(QStringLiteral("請求ＮＯ")).asInteger()));
                 }))
            return false;
        // With issued numbers 5 and 8 and three unissued invoices, these get 9, 10 and 11. The
        // unused 6 and 7 stay free, and issued invoices keep the numbers they were sent out with.
        qint64 next = highest;
        for (const auto& [id, number] : unissued) {
            if (!Statement(QStringLiteral("update RYOKIN.K請求管理 set 請求書ＮＯ = :S where 請求処理対象年月 = :M and "
                                          "請求管理グループＮＯ = :G and ＩＤ番号 = :ID and 請求ＮＯ = :NO"))
                     .integer(QStringLiteral("S"), ++next)
                     .integer(QStringLiteral("M"), month)
                     .number(QStringLiteral("G"), *CSeikyuGroupNO)
                     .text(QStringLiteral("ID"), id)
                     .integer(QStringLiteral("NO"), number)
                     .execute(*q))
                return false;
        }
        return true;
    });
}

// ASeikyusyoNO is compared with the displayed number as text, so it must be written exactly as
// DispSeikyusyoNO holds it. Gives null when no listed invoice matches all four values.
TZUSeikyusyo* TZUSeikyusyoView::FindSeikyusyo(int AYYYYMM, int AGroupNO, const QString& ASeikyusyoNO,
                                              const QString& ARiyosyaID) const
{
    for (int index = 0; index < SeikyusyoList->Count(); ++index) {
        TZUSeikyusyo* invoice = Seikyusyo(index);
        if (billing::yyyymm(*invoice->SeikyuTaisyoTuki) == AYYYYMM && invoice->SeikyuGroupNO->Number() == AGroupNO &&
            invoice->DispSeikyusyoNO->Text() == ASeikyusyoNO && sameId(*invoice->Riyosya, ARiyosyaID))
            return invoice;
    }
    return nullptr;
}

// Month and group come from this view's keys, and only recipient and 請求ＮＯ from the invoice, so the
// invoice must belong to the month and group the view is set to. The displayed invoice number is
// not among the fields read; after a renumbering the list has to be loaded again.
bool TZUSeikyusyoView::ReloadSeikyusyo(TZUSeikyusyo& ASeikyusyo) const
{
    db::Query* q = billing::query();
    Statement statement(QStringLiteral("select * from RYOKIN.K請求管理 where %1").arg(billing::invoiceKeyCondition()));
    billing::bindInvoiceKey(statement, billing::yyyymm(*CSeikyuTaisyoTuki), *CSeikyuGroupNO, *ASeikyusyo.Riyosya,
                            *ASeikyusyo.SeikyuNO);
    // If the row no longer exists the callback does not run and the invoice keeps its former
    // values.
    return q != nullptr && statement.eachRow(*q, [&] {
        recipients::readNumber(*q, QStringLiteral("利用額"), *ASeikyusyo.DispRiyogaku);
        recipients::readNumber(*q, QStringLiteral("請求額"), *ASeikyusyo.Seikyugaku);
        recipients::readText(*q, QStringLiteral("変更フラグ"), *ASeikyusyo.HenkoFlg);
        recipients::readNumber(*q, QStringLiteral("領収金額"), *ASeikyusyo.RyosyuKingaku);
        recipients::readText(*q, QStringLiteral("請求書発行区分"), *ASeikyusyo.SeikyusyoHakkoKbn);
        recipients::readText(*q, QStringLiteral("請求書控印刷区分"), *ASeikyusyo.SeikyusyoHikaePrintKbn);
        recipients::readText(*q, QStringLiteral("領収書発行区分"), *ASeikyusyo.RyosyusyoHakkoKbn);
        recipients::readText(*q, QStringLiteral("領収書控印刷区分"), *ASeikyusyo.RyosyusyoHikaePrintKbn);
    });
}

// A recipient can have several invoices in a month; the first in list order is returned.
TZUSeikyusyo* TZUSeikyusyoView::FindRiyosya(const QString& ARiyosyaID) const
{
    for (int index = 0; index < SeikyusyoList->Count(); ++index)
        if (sameId(*Seikyusyo(index)->Riyosya, ARiyosyaID))
            return Seikyusyo(index);
    return nullptr;
}

// TZUNyukinKanrView

TZUNyukinKanrView::TZUNyukinKanrView(TObject* AOwner) : TZXBasic(AOwner) {}

TZUNyukinKanri* TZUNyukinKanrView::Nyukin(int AIndex) const
{
    return zx::zx_cast<TZUNyukinKanri>(NyukinKanriList->Items(AIndex));
}

bool TZUNyukinKanrView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    // The month is the one the payment is filed under, which can differ from the month of the
    // invoice it settles. The inner join to 入金管理請求書別 lists only payments that have a row there; it
    // also supplies the receipt's issue and stub kinds, while the method comes from the payment
    // itself.
    QString select = QStringLiteral(
        "select n.ＩＤ番号, n.入金ＮＯ from RYOKIN.N入金管理 n, RYOKIN.N入金管理請求書別 r, BASIC.要介護者マスタ b "
        "where b.ＩＤ番号(+) = n.ＩＤ番号 and n.請求処理対象年月 = :M and n.請求管理グループＮＯ = :G "
        "and r.請求処理対象年月 = n.請求処理対象年月 and r.請求管理グループＮＯ = n.請求管理グループＮＯ and r.ＩＤ番号 = n.ＩＤ番号 "
        "and r.入金ＮＯ = n.入金ＮＯ");
    select += kindCondition(QStringLiteral("r.領収書発行区分"), CHakkoKbn->Text());
    select += kindCondition(QStringLiteral("r.領収書控印刷区分"), CHikaePrintKbn->Text());
    select += methodCondition(QStringLiteral("n.入金方法"), CSiharaiHoho->Text());
    billing::RecipientFilter filter(QStringLiteral("n"));
    filter.recipient(CRiyosyaID->Text(), CRiyosyaKana->Text()).numberColumn(QStringLiteral("r.請求ＮＯ"));
    std::vector<std::pair<QString, int>> keys;
    if (!bindMethod(filter.build(select, billing::yyyymm(*CSeikyuTaisyoTuki), *CSeikyuGroupNO, CHyojijun->Text()), CSiharaiHoho->Text())
             .eachRow(*q, [&] {
            keys.emplace_back(q->field(QStringLiteral("ＩＤ番号")).asText(),
                              static_cast<int>(q->field(QStringLiteral("入金ＮＯ")).asInteger()));
        }))
        return false;
    // As with the invoices, the keys are read to the end first, and a payment that fails to load
    // ends the load with the list partly filled.
    for (const auto& [id, number] : keys) {
        auto& payment = *zx::zx_cast<TZUNyukinKanri>(NyukinKanriList->ZXAdd());
        payment.SeikyuTaisyoTuki->Assign(CSeikyuTaisyoTuki);
        payment.SeikyuGroupNO->Assign(CSeikyuGroupNO);
        payment.Riyosya->SetRiyosyaID(id);
        payment.NyukinNO->SetNumber(number);
        if (!payment.LoadFromDB())
            return false;
    }
    return true;
}

// Looks the invoice up by NyukinSeikyuTaisyoTuki, the invoice's own month, not by the month the
// payment is filed under; otherwise a payment filed in a later month would miss its invoice.
bool TZUNyukinKanrView::ReloadNyukin(TZUNyukinKanri& ANyukin) const
{
    db::Query* q = billing::query();
    Statement statement(QStringLiteral("select 請求書ＮＯ, 請求額, 領収金額 from RYOKIN.K請求管理 where %1").arg(billing::invoiceKeyCondition()));
    billing::bindInvoiceKey(statement, billing::yyyymm(*ANyukin.NyukinSeikyuTaisyoTuki), *ANyukin.SeikyuGroupNO,
                            *ANyukin.Riyosya, *ANyukin.SeikyuNO);
    return q != nullptr && statement.eachRow(*q, [&] {
        recipients::readText(*q, QStringLiteral("請求書ＮＯ"), *ANyukin.DispSeikyusyoNO);
        // The stored number has just been read into the field and is replaced by its display form,
        // so that a payment on 請求ＮＯ 0 shows "初期未収金".
        ANyukin.DispSeikyusyoNO->SetText(billing::DispSeikyusyoNOText(ANyukin.DispSeikyusyoNO->Text(), ANyukin.SeikyuNO->Number()));
        recipients::readNumber(*q, QStringLiteral("請求額"), *ANyukin.DispSeikyugaku);
        recipients::readNumber(*q, QStringLiteral("領収金額"), *ANyukin.DispRyosyuKingaku);
    });
}

// Returns the first listed payment of the recipient, or null when there is none.
TZUNyukinKanri* TZUNyukinKanrView::FindRiyosya(const QString& ARiyosyaID) const
{
    for (int index = 0; index < NyukinKanriList->Count(); ++index)
        if (sameId(*Nyukin(index)->Riyosya, ARiyosyaID))
            return Nyukin(index);
    return nullptr;
}
