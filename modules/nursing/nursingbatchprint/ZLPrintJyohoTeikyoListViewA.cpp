/*
 * Reads a month's information-provision letters in two passes and builds a two-level list from
 * them. The first statement groups the letters by addressee kind and name and creates one entry
 * with a count per group. The second reads the single letters and hangs each under the entry with
 * the same kind and name. The passes must run in that order, because the second adds no addressees
 * and skips letters that find none. Both take month, visit, usage and project conditions from the
 * list's open key and its condition fields.
 */
#include "modules/nursing/nursingbatchprint/ZLPrintJyohoTeikyoListViewA.h"

#include "modules/nursing/nursingbatchprint/PrintListConditions.h"

#include "framework/core/ZXOpenKey.h"

#include "platform/rtl/DateTime.h"

ZX_REGISTER_CLASS(TZLPrintTaisyoRiyosya, TZXBasic)
ZX_REGISTER_CLASS(TZLPrintTeikyosaki, TZXBasic)
ZX_REGISTER_CLASS(TZLPrintJyohoTeikyoListView, TZXBasic)

using namespace nursingbatchprint;

namespace {

const QString kLetterTable = QStringLiteral("KANGO.訪問看護情報提供書");

} // namespace

TZLPrintTaisyoRiyosya::TZLPrintTaisyoRiyosya(TObject* AOwner) : TZXBasic(AOwner) {}

TZLPrintTeikyosaki::TZLPrintTeikyosaki(TObject* AOwner) : TZXBasic(AOwner) {}

TZLPrintTaisyoRiyosya* TZLPrintTeikyosaki::TaisyoRiyosya(int AIndex) const
{
    return zx::zx_cast<TZLPrintTaisyoRiyosya>(PrintTaisyoRiyosyaList->Items(AIndex));
}

TZLPrintJyohoTeikyoListView::TZLPrintJyohoTeikyoListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZLPrintTeikyosaki* TZLPrintJyohoTeikyoListView::Teikyosaki(int AIndex) const
{
    return zx::zx_cast<TZLPrintTeikyosaki>(PrintTeikyosakiList->Items(AIndex));
}

bool TZLPrintJyohoTeikyoListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    PrintTeikyosakiList->Clear();
    // A key without a month gives an empty list and counts as success; entries of an earlier load
    // are already gone by then.
    const int month = keyMonth(*ZXOpenKey());
    if (month == 0)
        return true;
    // If the addressees fail to load, the letters are not attempted.
    return LoadAddressees(month) && LoadLetters(month);
}

bool TZLPrintJyohoTeikyoListView::LoadAddressees(int AMonth)
{
    const TZXOpenKey& key = *ZXOpenKey();
    // Holds the values bound to the statement. It is declared before sql and therefore destroyed
    // after it, so the bound values outlive the statement.
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(kLetterTable, QStringLiteral("A"));
    sql.AddField(QStringLiteral("A.情報提供先区分, A.情報提供先名, COUNT(A.ＩＤ番号) 件数"));
    sql.AddWhere(QStringLiteral("A.対象年月 = :Month"), QStringLiteral("Month"), values.Number(AMonth));
    if (!CJyohoTeikyosakiKbn->Text().isEmpty())
        sql.AddWhere(QStringLiteral("A.情報提供先区分 = :Kbn"), QStringLiteral("Kbn"), CJyohoTeikyosakiKbn);
    // The percent sign is part of the bound value, so this is a prefix search: "AB" is bound as
    // "AB%" and finds "ABC" but not "XAB".
    if (!CJyohoTeikyosakiName->Text().isEmpty())
        sql.AddWhere(QStringLiteral("A.情報提供先名 like :Name"), QStringLiteral("Name"),
                     values.Text(CJyohoTeikyosakiName->Text() + QStringLiteral("%")));
    // The kind and name conditions are handed on as well, so the choice of the latest history
    // works with the same restrictions as the outer statement.
    if (CIsSaisinOnly->Value())
        addLatestHistory(sql, values, kLetterTable, AMonth, key,
                         LatestFilter{QString(), CJyohoTeikyosakiKbn, CJyohoTeikyosakiName, true}, QStringLiteral("B"));
    addVisitCondition(sql, values, key, *CJissekiKikanKbn, *CJissekiSyokuinID);
    addUsageCondition(sql, values, key, AMonth);
    addProjectCondition(sql, key);
    // The groups must match the pair that LoadLetters compares, or letters could not be assigned
    // to one entry.
    sql.AddGroupBy(QStringLiteral("A.情報提供先区分, A.情報提供先名"));
    sql.AddOrderBy(QStringLiteral("A.情報提供先区分"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* addressee = zx::zx_cast<TZLPrintTeikyosaki>(PrintTeikyosakiList->ZXAdd());
        addressee->OpenKeyAssign(&key);
        sql.LoadClass(QStringLiteral("情報提供先区分"), addressee->JyohoTeikyoSakiKbn);
        sql.LoadClass(QStringLiteral("情報提供先名"), addressee->JyohoTeikyoSakiName);
        addressee->JyohoTeikyoCnt->SetNumber(sql.LoadInteger(QStringLiteral("件数")));
    }
    sql.Fin();
    return true;
}

bool TZLPrintJyohoTeikyoListView::LoadLetters(int AMonth)
{
    const TZXOpenKey& key = *ZXOpenKey();
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(kLetterTable, QStringLiteral("A"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("B"));
    sql.AddField(QStringLiteral("A.ＩＤ番号, B.氏名姓, B.氏名名, B.氏名姓カナ, B.氏名名カナ, A.情報提供先区分, A.情報提供先名, "
                                "A.履歴ＮＯ"));
    sql.AddWhereString(QStringLiteral("A.ＩＤ番号 = B.ＩＤ番号"));
    sql.AddWhere(QStringLiteral("A.対象年月 = :Month"), QStringLiteral("Month"), values.Number(AMonth));
    // The alias is "C" here because "B" already stands for the person master joined above.
    if (CIsSaisinOnly->Value())
        addLatestHistory(sql, values, kLetterTable, AMonth, key,
                         LatestFilter{QString(), CJyohoTeikyosakiKbn, CJyohoTeikyosakiName, true}, QStringLiteral("C"));
    addVisitCondition(sql, values, key, *CJissekiKikanKbn, *CJissekiSyokuinID);
    addUsageCondition(sql, values, key, AMonth);
    addProjectCondition(sql, key);
    // Rows of different addressees of one kind may be mixed, but appending keeps their relative
    // order, so the letters under one addressee still follow the kana. The ID keeps the histories
    // of two people with the same kana apart.
    sql.AddOrderBy(QStringLiteral("A.情報提供先区分, B.氏名姓カナ, B.氏名名カナ, A.ＩＤ番号, A.履歴ＮＯ desc"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        const QString kbn = sql.LoadString(QStringLiteral("情報提供先区分"));
        const QString name = sql.LoadString(QStringLiteral("情報提供先名"));
        TZLPrintTeikyosaki* addressee = nullptr;
        // Kind and name must both match, as the same name may occur under two kinds. The loop
        // stops at the first match.
        for (int index = 0; index < PrintTeikyosakiList->Count() && addressee == nullptr; ++index)
            if (TZLPrintTeikyosaki* candidate = Teikyosaki(index);
                candidate->JyohoTeikyoSakiKbn->Text() == kbn && candidate->JyohoTeikyoSakiName->Text() == name)
                addressee = candidate;
        // This statement has no kind or name condition of its own, so it can return letters whose
        // addressee the first pass left out. They are dropped here.
        if (addressee == nullptr)
            continue;
        auto* letter = zx::zx_cast<TZLPrintTaisyoRiyosya>(addressee->PrintTaisyoRiyosyaList->ZXAdd());
        // The list's key is taken over first and then narrowed to this letter; the other way
        // round, it would overwrite the recipient and the history number.
        letter->OpenKeyAssign(&key);
        TZXOpenKey& letterKey = *letter->ZXOpenKey();
        sql.LoadClass(QStringLiteral("ＩＤ番号"), letterKey.ZXRiyosyaID());
        letterKey.ZXRiyosyaID()->SetRiyosyaName(trimmedName(sql, QStringLiteral("氏名姓"), QStringLiteral("氏名名")));
        sql.LoadClass(QStringLiteral("履歴ＮＯ"), letterKey.ZXRirekiNO());
        letter->JyohoTeikyoSakiKbn->SetText(kbn);
        letter->JyohoTeikyoSakiName->SetText(name);
    }
    sql.Fin();
    return true;
}
