/*
 * Reads a month's nursing plans with a single statement and turns each row into one list entry.
 * Month, visit, usage and project conditions come from the list's open key and condition fields;
 * the kana prefix and the restriction to the latest history apply only when set. Each entry starts
 * from the list's key and then gets its own recipient and history number.
 */
#include "modules/nursing/nursingbatchprint/ZLPrintRiyosyaListViewA.h"

#include "modules/nursing/nursingbatchprint/PrintListConditions.h"

#include "framework/core/ZXOpenKey.h"

ZX_REGISTER_CLASS(TZLTaisyoRiyosya, TZXBasic)
ZX_REGISTER_CLASS(TZLPrintRiyosyaListView, TZXBasic)

using namespace nursingbatchprint;

namespace {

const QString kDocumentTable = QStringLiteral("KANGO.訪問看護書式VIEW");

} // namespace

TZLTaisyoRiyosya::TZLTaisyoRiyosya(TObject* AOwner) : TZXBasic(AOwner) {}

TZLPrintRiyosyaListView::TZLPrintRiyosyaListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZLTaisyoRiyosya* TZLPrintRiyosyaListView::TaisyoRiyosya(int AIndex) const
{
    return zx::zx_cast<TZLTaisyoRiyosya>(TaisyoRiyosyaList->Items(AIndex));
}

bool TZLPrintRiyosyaListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TaisyoRiyosyaList->Clear();
    const TZXOpenKey& key = *ZXOpenKey();
    const int month = keyMonth(key);
    // Without a month in the key the list stays empty and the load counts as successful.
    if (month == 0)
        return true;
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(kDocumentTable, QStringLiteral("A"));
    sql.AddField(QStringLiteral("A.ＩＤ番号, A.氏名姓, A.氏名名, A.氏名姓カナ, A.氏名名カナ, A.性別, A.書式区分, A.履歴ＮＯ, "
                                "A.データ区分, A.作成年月日, A.作成者名"));
    sql.AddWhere(QStringLiteral("A.対象年月 = :Month"), QStringLiteral("Month"), values.Number(month));
    // Data kind '1' is fixed for this list, and the same kind goes into the LatestFilter below so
    // that both look at the same documents.
    sql.AddWhereString(QStringLiteral("A.データ区分 = '1'"));
    // Both parts are trimmed before joining, because trailing blanks of the surname would
    // otherwise sit in the middle. "ヤマダ " and "ハナコ" become "ヤマダハナコ", which the input "ヤマダハ" finds.
    if (!CRiyosyaKana->Text().isEmpty())
        sql.AddWhere(QStringLiteral("RTRIM(A.氏名姓カナ) || RTRIM(A.氏名名カナ) like :Kana"), QStringLiteral("Kana"),
                     values.Text(CRiyosyaKana->Text() + QStringLiteral("%")));
    if (CIsSaisinOnly->Value())
        addLatestHistory(sql, values, kDocumentTable, month, key, LatestFilter{QStringLiteral("1"), nullptr, nullptr, true},
                         QStringLiteral("B"));
    addVisitCondition(sql, values, key, *CJissekiKikanKbn, *CJissekiSyokuinID);
    addUsageCondition(sql, values, key, month);
    addProjectCondition(sql, key);
    // The ID stands before the history number so that the histories of two recipients with the
    // same kana do not mix.
    sql.AddOrderBy(QStringLiteral("A.データ区分, A.氏名姓カナ, A.氏名名カナ, A.ＩＤ番号, A.履歴ＮＯ desc"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* plan = zx::zx_cast<TZLTaisyoRiyosya>(TaisyoRiyosyaList->ZXAdd());
        // Must precede the recipient and history number below, which replace what came from the
        // list's key.
        plan->OpenKeyAssign(&key);
        TZXOpenKey& planKey = *plan->ZXOpenKey();
        sql.LoadClass(QStringLiteral("ＩＤ番号"), planKey.ZXRiyosyaID());
        planKey.ZXRiyosyaID()->SetRiyosyaName(trimmedName(sql, QStringLiteral("氏名姓"), QStringLiteral("氏名名")));
        sql.LoadClass(QStringLiteral("履歴ＮＯ"), planKey.ZXRirekiNO());
        plan->RiyosyaKana->SetText(trimmedName(sql, QStringLiteral("氏名姓カナ"), QStringLiteral("氏名名カナ")));
        sql.LoadClass(QStringLiteral("性別"), plan->Seibetu);
        sql.LoadClass(QStringLiteral("書式区分"), plan->SyosikiKbn);
        sql.LoadClass(QStringLiteral("データ区分"), plan->DataKbn);
        sql.LoadClass(QStringLiteral("作成年月日"), plan->KeikakuSakuseiDate);
        sql.LoadClass(QStringLiteral("作成者名"), plan->KeikakuSakuseisyaName);
    }
    sql.Fin();
    return true;
}
