/*
 * Fills the totals list of one transfer run from a single grouped query over the run's lines. The
 * three key fields (month, group and creditor account) must be set before LoadFromDB, which builds
 * one row object per bank and branch and adds up the totals while it reads. Meisai then gives
 * access to the rows by index.
 */
#include "modules/billing/accounttransfer/ZUPrintFurikaeItiran.h"

#include "modules/billing/engine/BillingRows.h"

#include "framework/core/ZXClass.h"
#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZUPrintFurikaeItiran, TZXBasic)
ZX_REGISTER_CLASS(TZUPrintFurikaeItiranView, TZXBasic)

TZUPrintFurikaeItiran::TZUPrintFurikaeItiran(TObject* AOwner) : TZXBasic(AOwner) {}

TZUPrintFurikaeItiranView::TZUPrintFurikaeItiranView(TObject* AOwner) : TZXBasic(AOwner) {}

TZUPrintFurikaeItiran* TZUPrintFurikaeItiranView::Meisai(int AIndex) const
{
    return zx::zx_cast<TZUPrintFurikaeItiran>(MeisaiList->Items(AIndex));
}

// Rows and totals are cleared before the first failure exit, so a failed call does not leave the
// previous run's figures behind. The outer joins keep lines whose bank or branch has no master
// entry, and max() picks the names because the rows are grouped by the two codes alone.
bool TZUPrintFurikaeItiranView::LoadFromDB()
{
    MeisaiList->Clear();
    GoukeiNinzu->SetNumber(0);
    GoukeiKensu->SetNumber(0);
    GoukeiKingaku->SetNumber(0);
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    // Lines of post-office accounts carry no bank code and stay out of the totals.
    billing::Statement statement(QStringLiteral(
        "select a.銀行コード, a.支店コード, count(a.SEQNO) 件数, count(distinct a.ＩＤ番号) 人数, max(e.銀行名) 銀行名, "
        "max(e.銀行カナ) 銀行カナ, max(f.支店カナ) 支店カナ, max(f.支店名) 支店名, sum(a.引落金額) 金額 "
        "from RYOKIN.F口座振替明細 a, BASIC.銀行テーブル e, BASIC.支店テーブル f "
        "where a.口座振替処理年月 = :M and a.口座振替グループＮＯ = :P1 and a.取引先口座ＣＤ = :P2 and not a.銀行コード is null "
        "and e.銀行コード (+) = a.銀行コード and f.銀行コード (+) = a.銀行コード and f.支店コード (+) = a.支店コード "
        "group by a.銀行コード, a.支店コード order by a.銀行コード, a.支店コード"));
    statement.integer(QStringLiteral("M"), billing::yyyymm(*CKofuriSyoriNentuki))
        .number(QStringLiteral("P1"), *CKofuriGroupNO)
        .number(QStringLiteral("P2"), *CTorihikiKozaCD);
    return statement.eachRow(*query, [&] {
        auto* row = zx::zx_cast<TZUPrintFurikaeItiran>(MeisaiList->ZXAdd());
        recipients::readText(*query, QStringLiteral("銀行コード"), *row->Ginko->BankCD);
        recipients::readText(*query, QStringLiteral("銀行名"), *row->Ginko->BankName);
        recipients::readText(*query, QStringLiteral("支店コード"), *row->Siten->SitenCD);
        recipients::readText(*query, QStringLiteral("支店名"), *row->Siten->SitenName);
        recipients::readNumber(*query, QStringLiteral("金額"), *row->Kingaku);
        recipients::readNumber(*query, QStringLiteral("件数"), *row->Kensu);
        recipients::readNumber(*query, QStringLiteral("人数"), *row->Ninzu);
        // The persons are distinct within one branch only, so someone with lines at two branches
        // counts twice in GoukeiNinzu.
        GoukeiNinzu->SetNumber(GoukeiNinzu->Number() + row->Ninzu->Number());
        GoukeiKensu->SetNumber(GoukeiKensu->Number() + row->Kensu->Number());
        GoukeiKingaku->SetNumber(GoukeiKingaku->Number() + row->Kingaku->Number());
    });
}
