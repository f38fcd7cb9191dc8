/*
 * Loads everything the desk shows for one group's month by handing its own conditions to five
 * member objects and then loading them one after another. The members read their own keys, not the
 * desk's, so a condition has an effect only where it is copied. The per-type list does its own
 * grouping in SQL and can also be asked for the group's latest month without being loaded.
 */
#include "modules/billing/engine/ZUDispSeikyuRyosyu.h"

#include "modules/billing/engine/BillingRows.h"

#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZUSyuruiSeikyu, TZXBasic)
ZX_REGISTER_CLASS(TZUSyuruiSeikyuListView, TZXBasic)
ZX_REGISTER_CLASS(TZUDispSeikyuRyosyu, TZXBasic)

TZUSyuruiSeikyu::TZUSyuruiSeikyu(TObject* AOwner) : TZXBasic(AOwner) {}

TZUSyuruiSeikyuListView::TZUSyuruiSeikyuListView(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZUSyuruiSeikyuListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* q = billing::query();
    // Grouping gives one row, and so one list entry, per office and resource, with the number of
    // its charge records in 件数. A null month is bound as 0.
    return q != nullptr &&
           billing::Statement(QStringLiteral("select 事業所ＣＤ, 社会資源ＣＤ, count(*) as 件数 from RYOKIN.S種類別請求管理 "
                                             "where 請求処理対象年月 = :M and 請求管理グループＮＯ = :G group by 事業所ＣＤ, 社会資源ＣＤ "
                                             "order by 事業所ＣＤ, 社会資源ＣＤ"))
               .integer(QStringLiteral("M"), billing::yyyymm(*CSeikyuTaisyoTuki))
               .number(QStringLiteral("G"), *CSeikyuGroupNO)
               .eachRow(*q, [&] {
                   auto& entry = *zx::zx_cast<TZUSyuruiSeikyu>(SyuruiSeikyuList->ZXAdd());
                   recipients::readNumber(*q, QStringLiteral("事業所ＣＤ"), *entry.JigyosyoCD);
                   recipients::readNumber(*q, QStringLiteral("社会資源ＣＤ"), *entry.SigenCD);
                   recipients::readNumber(*q, QStringLiteral("件数"), *entry.Kensu);
               });
}

int TZUSyuruiSeikyuListView::LatestSeikyuMonth() const
{
    db::Query* q = billing::query();
    int latest = 0;
    // max without a group by returns one row even when the group has no charges; its value is then
    // NULL and becomes 0. A failed read leaves the starting 0. Only the group key matters here,
    // not the month key.
    if (q != nullptr)
        billing::Statement(QStringLiteral("select max(請求処理対象年月) as 年月 from RYOKIN.S種類別請求管理 "
                                          "where 請求管理グループＮＯ = :G"))
            .number(QStringLiteral("G"), *CSeikyuGroupNO)
            .eachRow(*q, [&] {
                TZXNumber month;
                recipients::readNumber(*q, QStringLiteral("年月"), month);
                latest = month.IsNull() ? 0 : month.Number();
            });
    return latest;
}

TZUDispSeikyuRyosyu::TZUDispSeikyuRyosyu(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZUDispSeikyuRyosyu::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZUSeikyusyoView& invoices = *SeikyusyoView;
    // All keys are assigned before the first load, so no member loads with the conditions of an
    // earlier call.
    invoices.CSeikyuGroupNO->Assign(CSeikyuGroupNO);
    invoices.CSeikyuTaisyoTuki->Assign(CSeikyuTaisyoTuki);
    invoices.CJigyosyoCD->Assign(CJigyosyoCD);
    invoices.CSigenCD->Assign(CSigenCD);
    invoices.CRiyosyaID->Assign(CRiyosyaID);
    invoices.CRiyosyaKana->Assign(CRiyosyaKana);
    invoices.CHakkoKbn->Assign(CHakkoKbn);
    invoices.CHyojijun->Assign(CHyojijun);
    invoices.CSiharaiHoho->Assign(CSiharaiHoho);
    // The payments get no office or resource, so these two conditions do not reach them.
    TZUNyukinKanrView& payments = *NyukinKanrView;
    payments.CSeikyuGroupNO->Assign(CSeikyuGroupNO);
    payments.CSeikyuTaisyoTuki->Assign(CSeikyuTaisyoTuki);
    payments.CRiyosyaID->Assign(CRiyosyaID);
    payments.CRiyosyaKana->Assign(CRiyosyaKana);
    payments.CHakkoKbn->Assign(CHakkoKbn);
    payments.CHyojijun->Assign(CHyojijun);
    payments.CSiharaiHoho->Assign(CSiharaiHoho);
    // The balances get office and resource, but neither the issue state nor the payment method.
    TZUSeikyuGZandakaView& balances = *SeikyuGZandakaView;
    balances.CSeikyuGroupNO->Assign(CSeikyuGroupNO);
    balances.CSeikyuTaisyoTuki->Assign(CSeikyuTaisyoTuki);
    balances.CJigyosyoCD->Assign(CJigyosyoCD);
    balances.CSigenCD->Assign(CSigenCD);
    balances.CRiyosyaID->Assign(CRiyosyaID);
    balances.CRiyosyaKana->Assign(CRiyosyaKana);
    balances.CHyojijun->Assign(CHyojijun);
    UnyoKanri->CSeikyuGroupNO->Assign(CSeikyuGroupNO);
    UnyoKanri->CSeikyuTaisyoTuki->Assign(CSeikyuTaisyoTuki);
    SyuruiSeikyuListView->CSeikyuGroupNO->Assign(CSeikyuGroupNO);
    SyuruiSeikyuListView->CSeikyuTaisyoTuki->Assign(CSeikyuTaisyoTuki);
    // The && chain stops at the first failure: if the balances fail, the invoices and payments are
    // already loaded, while the operation record and the per-type list are not. Callers should
    // therefore not use the members after a false.
    return invoices.LoadFromDB() && payments.LoadFromDB() && balances.LoadFromDB() && UnyoKanri->LoadFromDB() &&
           SyuruiSeikyuListView->LoadFromDB();
}
