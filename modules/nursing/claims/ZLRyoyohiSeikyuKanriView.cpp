/*
 * Reads stored claims into a list and works out from the visit records who still has no claim for
 * a month. The loaded list is the base for searching, sorting and picking invoice claims, so
 * LoadFromDB has to run before those. A second list holds the picked or proposed claims, and both
 * methods that fill it clear it first. Sort type 2 is done in memory: the sort view builds an
 * ordered table of rules, and the position of a claim's first matching rule becomes its leading
 * sort key. A smaller view lists the months that have claims.
 */
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

#include "modules/nursing/common/ZLIryoHokensya.h"

#include "platform/rtl/DateTime.h"

#include <algorithm>

ZX_REGISTER_CLASS(TZLRyoyohiSeikyuKanriView, TZXBasic)
ZX_REGISTER_CLASS(TZLRyoyohiSeikyuSort, TZXBasic)
ZX_REGISTER_CLASS(TZLRyoyohiSeikyuSortView, TZXBasic)
ZX_REGISTER_CLASS(TZLRyoyohiSeikyuMonth, TZXBasic)
ZX_REGISTER_CLASS(TZLRyoyohiSeikyuMonthView, TZXBasic)

namespace {

// Shared by the claim list and the month list, so that both draw on the same rows.
const QString kKihonTable = QStringLiteral("KANGO.療養費明細基本情報");

TZXSystemConnection connection()
{
    return TZXSystemConnection{}.Resolved();
}

// Month columns hold a number such as 202405. An empty column, or a key that fromMonthKey does not
// accept, clears the date, so no value of an earlier row can remain.
void setMonth(TZXDate& ADate, const QString& AYyyymm)
{
    const auto date = AYyyymm.isEmpty() ? std::nullopt : rtl::fromMonthKey(AYyyymm.toInt());
    if (date)
        ADate.SetDate(*date);
    else
        ADate.Clear();
}

// Null becomes 0, which sorts before any real month and lets two unset months compare as equal.
int monthOf(const TZXDate& ADate)
{
    return ADate.IsNull() ? 0 : ADate.AsYYYYMM();
}

// A bound month number for a condition: null when the date is.
struct MonthNumber : TZXNumber {
    // Conditions are bound by address, so the callers keep these objects as named locals that live
    // until the statement has run.
    explicit MonthNumber(const TZXDate& ADate)
    {
        if (!ADate.IsNull())
            SetNumber(ADate.AsYYYYMM());
    }
};

// The columns are trimmed before joining, so padding does not end up inside the name. Two empty
// parts give a single space and not an empty text.
QString joined(const QString& AFirst, const QString& ASecond)
{
    return AFirst.trimmed() + QLatin1Char(' ') + ASecond.trimmed();
}

// A text read as a number, 0 when it is none.
qint64 numberOrZero(const QString& AText)
{
    // Leading zeros have no effect, so "00130012" and "130012" compare as equal. A text with any
    // other sign in it gives 0, and the sort then falls through to its next key if both sides are
    // 0.
    bool ok = false;
    const qint64 value = AText.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace

// TZLRyoyohiSeikyuKanriView

TZLRyoyohiSeikyuKanriView::TZLRyoyohiSeikyuKanriView(TObject* AOwner) : TZXBasic(AOwner) {}

TZLRyoyohiSeikyuKanri* TZLRyoyohiSeikyuKanriView::Seikyu(int AIndex) const
{
    return zx::zx_cast<TZLRyoyohiSeikyuKanri>(RyoyohiSeikyuKanriList->Items(AIndex));
}

TZLRyoyohiSeikyuKanri* TZLRyoyohiSeikyuKanriView::Taisyosya(int AIndex) const
{
    return zx::zx_cast<TZLRyoyohiSeikyuKanri>(RyoyohiSeikyuKanriTaisyosyaList->Items(AIndex));
}

// Loads the claims that meet the criteria; a null criterion adds no condition, so with none set
// every claim joined to a recipient is read. Only header columns are filled: visit days and detail
// lines are not loaded here.
bool TZLRyoyohiSeikyuKanriView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const MonthNumber seikyuMonth(*ZXOpenKey()->ZXMonthDate());
    // A criterion of its own, apart from CTaisyonentuki, which LoadTaisyosyaList uses. Setting
    // that one therefore does not narrow this query.
    const MonthNumber taisyoMonth(*CTaisyonentukiForLoad);
    const MonthNumber rangeFrom(*CSeikyuTukiRange->FrDate());
    const MonthNumber rangeTo(*CSeikyuTukiRange->ToDate());
    TZXText kana;
    // A prefix search over surname and given name run together. The typed text goes through
    // literalLikeText, and the condition names '!' as the escape sign, so both have to agree for a
    // typed % to be matched as itself.
    if (!CRiyosyaKana->IsNull())
        kana.SetText(recipients::literalLikeText(CRiyosyaKana->Text()) + QLatin1Char('%'));

    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(kKihonTable, QStringLiteral("A"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("B"));
    sql.AddField(QStringLiteral("A.*, B.氏名姓カナ, B.氏名名カナ, B.氏名姓, B.氏名名"));
    sql.AddWhereString(QStringLiteral("A.利用者ID = B.ＩＤ番号"));
    if (!seikyuMonth.IsNull())
        sql.AddWhere(QStringLiteral("A.請求年月 = :SeikyuNentuki"), QStringLiteral("SeikyuNentuki"), &seikyuMonth);
    if (!kana.IsNull())
        sql.AddWhere(QStringLiteral("b.氏名姓カナ || b.氏名名カナ like :Kana escape '!'"), QStringLiteral("Kana"),
                     &kana);
    if (!CJigyosyoID->IsNull())
        sql.AddWhere(QStringLiteral("A.事業所ID = :JigyosyoID"), QStringLiteral("JigyosyoID"), CJigyosyoID);
    if (!CRiyosyaID->IsNull())
        sql.AddWhere(QStringLiteral("A.利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), CRiyosyaID);
    if (!taisyoMonth.IsNull())
        sql.AddWhere(QStringLiteral("A.対象年月 = :TaisyoNentuki"), QStringLiteral("TaisyoNentuki"), &taisyoMonth);
    if (!rangeFrom.IsNull())
        sql.AddWhere(QStringLiteral("A.請求年月 >= :RangeFrom"), QStringLiteral("RangeFrom"), &rangeFrom);
    if (!rangeTo.IsNull())
        sql.AddWhere(QStringLiteral("A.請求年月 <= :RangeTo"), QStringLiteral("RangeTo"), &rangeTo);
    if (!CSeikyuKbn->IsNull())
        sql.AddWhere(QStringLiteral("A.請求区分 = :SeikyuKbn"), QStringLiteral("SeikyuKbn"), CSeikyuKbn);
    if (!CSeikyuKekka->IsNull())
        sql.AddWhere(QStringLiteral("A.請求結果 = :SeikyuKekka"), QStringLiteral("SeikyuKekka"), CSeikyuKekka);
    // Kana alone does not separate two people of the same name, so the id follows to keep each
    // person's claims together, newest billing month first.
    sql.AddOrderBy(QStringLiteral("RTrim(B.氏名姓カナ) || RTrim(B.氏名名カナ), B.ＩＤ番号, A.請求年月 desc"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& claim = *zx::zx_cast<TZLRyoyohiSeikyuKanri>(RyoyohiSeikyuKanriList->ZXAdd());
        claim.OpenKeyAssign(ZXOpenKey());
        TZXOpenKey& key = *claim.ZXOpenKey();
        // The row's own month and recipient are written to the claim's key after OpenKeyAssign, as
        // the result can cover several months and people and the view's key describes at most one.
        setMonth(*key.ZXMonthDate(), sql.LoadString(QStringLiteral("請求年月")));
        setMonth(*claim.TaisyoNentuki, sql.LoadString(QStringLiteral("対象年月")));
        // Has to follow the line that reads 対象年月, so that both fields start out with the month as
        // stored.
        claim.OLDTaisyoNentuki->Assign(claim.TaisyoNentuki);
        sql.LoadClass(QStringLiteral("事業所ID"), claim.JigyosyoID);
        key.ZXRiyosyaID()->SetText(sql.LoadString(QStringLiteral("利用者ID")));
        key.ZXRiyosyaID()->SetRiyosyaName(
            joined(sql.LoadString(QStringLiteral("氏名姓")), sql.LoadString(QStringLiteral("氏名名"))));
        key.ZXRiyosyaID()->SetRiyosyaKanaName(
            joined(sql.LoadString(QStringLiteral("氏名姓カナ")), sql.LoadString(QStringLiteral("氏名名カナ"))));
        sql.LoadClass(QStringLiteral("請求NO"), claim.SeikyuNo);
        sql.LoadClass(QStringLiteral("保険者番号"), claim.HokensyaNo);
        sql.LoadClass(QStringLiteral("記号番号"), claim.KigoBango);
        sql.LoadClass(QStringLiteral("保険種類１"), claim.HokenSyurui1);
        sql.LoadClass(QStringLiteral("保険種類２"), claim.HokenSyurui2);
        sql.LoadClass(QStringLiteral("本人家族区分"), claim.HonninKazokuKbn);
        sql.LoadClass(QStringLiteral("医療保険イベント日"), claim.IryoHknEventDate);
        sql.LoadClass(QStringLiteral("医療保険イベントID"), claim.IryoHknEventID);
        sql.LoadClass(QStringLiteral("保険者ID"), claim.HokensyaID);
        sql.LoadClass(QStringLiteral("都道府県番号"), claim.Todofuken);
        sql.LoadClass(QStringLiteral("請求区分"), claim.SeikyuKbn);
        sql.LoadClass(QStringLiteral("請求結果"), claim.SeikyuKekka);
        setMonth(*claim.SaiSeikyuSaki_SeikyuNentuki, sql.LoadString(QStringLiteral("再請求先請求年月")));
        sql.LoadClass(QStringLiteral("再請求先事業所ID"), claim.SaiSeikyuSaki_JigyosyoID);
        sql.LoadClass(QStringLiteral("再請求先請求NO"), claim.SaiSeikyuSaki_SeikyuNo);
        sql.LoadClass(QStringLiteral("利用者請求有無"), claim.RiyosyaSeikyuUmu);
        sql.LoadClass(QStringLiteral("職務上の理由"), claim.SyokumuRiyu);
    }
    sql.Fin();
    // The SQL order stands unless sort type 2 is asked for, which needs the rule table and so can
    // only be applied once the rows are in memory.
    if (CSort->Text() == QStringLiteral("2"))
        SortBySortType(QStringLiteral("2"));
    return true;
}

// Proposes a claim for each row of the month's visits whose recipient has none yet. Existing
// claims are loaded into a separate view, which leaves this view's own claim list as it is. They
// are those of the key's billing month and the chosen office, not all claims ever made.
bool TZLRyoyohiSeikyuKanriView::LoadTaisyosyaList()
{
    RyoyohiSeikyuKanriTaisyosyaList->Clear();
    TZLRyoyohiSeikyuKanriView existing;
    existing.ZXOpenKey()->ZXMonthDate()->Assign(ZXOpenKey()->ZXMonthDate());
    existing.CJigyosyoID->Assign(CJigyosyoID);
    if (!existing.LoadFromDB())
        return false;
    // Without a target month there is nothing to look for: the list stays empty, and that counts
    // as success.
    if (CTaisyonentuki->IsNull())
        return true;

    const TDateTime first = rtl::firstDayOfMonth(CTaisyonentuki->Date());
    const TDateTime last = rtl::lastDayOfMonth(CTaisyonentuki->Date());
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(QStringLiteral("KANGO.V＿表＿月間利用計画2"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("B"));
    const QString columns = QStringLiteral("A.ＩＤ番号, A.事業所ＣＤ, A.サービス機関ＣＤ, A.社会資源ＣＤ, B.氏名姓, B.氏名名, "
                                           "B.氏名姓カナ, B.氏名名カナ");
    sql.AddField(columns);
    sql.AddWhere(QStringLiteral("A.事業所ＣＤ = :JigyosyoID"), QStringLiteral("JigyosyoID"), CJigyosyoID);
    sql.AddWhereString(QStringLiteral("A.保険給付区分 = '8'"));
    sql.AddWhereString(QStringLiteral("A.実施状況 in ('2', '4')"));
    sql.AddWhereString(QStringLiteral("A.ＩＤ番号 = B.ＩＤ番号"));
    sql.AddWhereDateBetween(QStringLiteral("A.日付"), first, last);
    // Grouping by exactly the selected columns folds the many visit rows of a month into one for
    // each distinct combination of them. A column added to the list therefore also changes how
    // many rows come back.
    sql.AddGroupBy(columns);
    sql.AddOrderBy(QStringLiteral("RTrim(B.氏名姓カナ) || RTrim(B.氏名名カナ), A.ＩＤ番号"));
    sql.Run();
    if (sql.Error())
        return false;
    const int month = CTaisyonentuki->AsYYYYMM();
    for (; !sql.GetEOF(); sql.Next()) {
        const QString recipient = sql.LoadString(QStringLiteral("ＩＤ番号"));
        // The check is on recipient and target month together, so a claim of the same person for
        // another month does not hide this one.
        if (existing.FindTaisyo(recipient, month) != nullptr)
            continue;
        auto& claim = *zx::zx_cast<TZLRyoyohiSeikyuKanri>(RyoyohiSeikyuKanriTaisyosyaList->ZXAdd());
        claim.OpenKeyAssign(ZXOpenKey());
        TZXRiyosyaID& riyosya = *claim.ZXOpenKey()->ZXRiyosyaID();
        riyosya.SetText(recipient);
        riyosya.SetRiyosyaName(joined(sql.LoadString(QStringLiteral("氏名姓")), sql.LoadString(QStringLiteral("氏名名"))));
        riyosya.SetRiyosyaKanaName(
            joined(sql.LoadString(QStringLiteral("氏名姓カナ")), sql.LoadString(QStringLiteral("氏名名カナ"))));
        claim.JigyosyoID->Assign(CJigyosyoID);
        claim.TaisyoNentuki->Assign(CTaisyonentuki);
        // A proposed claim starts with kind 1 and has no SeikyuNo yet, so FindByKey could not find
        // it by number.
        claim.SeikyuKbn->SetNumber(1);
    }
    sql.Fin();
    return true;
}

// Picks from the claims already loaded those that belong on one invoice: the right form, the right
// insurer and the right prefecture. Nothing is picked if the claim list has not been loaded
// before.
bool TZLRyoyohiSeikyuKanriView::LoadSeikyusyoTaisyo()
{
    RyoyohiSeikyuKanriTaisyosyaList->Clear();
    TZLIryoHokensyaListView insurers;
    if (!insurers.LoadFromDB())
        return false;
    const QString yoshiki = CYoshikiNo->Text();
    for (int index = 0; index < RyoyohiSeikyuKanriList->Count(); ++index) {
        TZLRyoyohiSeikyuKanri& claim = *Seikyu(index);
        const QString kind = claim.HokenSyurui1->Text();
        // Form 1 takes insurance kinds 1 and 3, form 2 takes 2 and 5, and form 3 takes 4. Any
        // other form number matches no claim.
        const bool ofForm = (yoshiki == QStringLiteral("1") && (kind == QStringLiteral("1") || kind == QStringLiteral("3"))) ||
                            (yoshiki == QStringLiteral("2") && (kind == QStringLiteral("2") || kind == QStringLiteral("5"))) ||
                            (yoshiki == QStringLiteral("3") && kind == QStringLiteral("4"));
        if (!ofForm)
            continue;
        QString code;
        // The code is that of the insurer's master record, found by id, and not the number written
        // on the claim. An insurer without a code leaves it empty.
        if (const TZLIryoHokensya* insurer = insurers.FindByHokensyaID(claim.HokensyaID->Text());
            insurer != nullptr && !insurer->RSHokensyaCD->IsNull())
            code = insurer->RSHokensyaCD->Text().rightJustified(8, QLatin1Char('0'));
        // The first two characters are left out on both sides, so "06130012" and "63130012" belong
        // to the same insurer here. The master's code is padded to eight digits before the cut,
        // but CHokensyaNo is taken as it stands and has to be given in full.
        if (code.mid(2) != CHokensyaNo->Text().mid(2) || CTodofuken->Text() != claim.Todofuken->Text())
            continue;
        // The result is a new claim with the fields that identify and classify it, not the loaded
        // object. It lacks amounts and certificates, and clearing this list does not touch the
        // loaded claims.
        auto& copy = *zx::zx_cast<TZLRyoyohiSeikyuKanri>(RyoyohiSeikyuKanriTaisyosyaList->ZXAdd());
        copy.ZXOpenKey()->ZXRiyosyaID()->Assign(claim.ZXOpenKey()->ZXRiyosyaID());
        copy.ZXOpenKey()->ZXMonthDate()->Assign(claim.ZXOpenKey()->ZXMonthDate());
        copy.JigyosyoID->Assign(claim.JigyosyoID);
        copy.TaisyoNentuki->Assign(claim.TaisyoNentuki);
        copy.SeikyuNo->Assign(claim.SeikyuNo);
        copy.HokenSyurui1->Assign(claim.HokenSyurui1);
        copy.HokenSyurui2->Assign(claim.HokenSyurui2);
        copy.HonninKazokuKbn->Assign(claim.HonninKazokuKbn);
    }
    return true;
}

// Three-way comparison: by row code, then by kana name, with 0 for a tie. ARowCode is called again
// for every comparison, so it must give the same claim the same code throughout a sort.
int TZLRyoyohiSeikyuKanriView::CompareSeikyusyoOrder(TZLRyoyohiSeikyuKanri* AClaim1, TZLRyoyohiSeikyuKanri* AClaim2,
                                                     const TRowCodeEvent& ARowCode)
{
    const int code1 = ARowCode(AClaim1);
    const int code2 = ARowCode(AClaim2);
    if (code1 != code2)
        return code1 > code2 ? 1 : -1;
    const int kana = QString::compare(AClaim1->ZXOpenKey()->ZXRiyosyaID()->RiyosyaKanaName(),
                                      AClaim2->ZXOpenKey()->ZXRiyosyaID()->RiyosyaKanaName());
    return kana > 0 ? 1 : (kana < 0 ? -1 : 0);
}

void TZLRyoyohiSeikyuKanriView::SortTaisyosyaList(const TRowCodeEvent& ARowCode)
{
    RyoyohiSeikyuKanriTaisyosyaList->SortItems([&](const TObject* AItem1, const TObject* AItem2) {
        // SortItems wants a "comes before" answer, so only a negative result counts and equal
        // claims yield false both ways. The casts drop const because the comparison and its
        // callback take plain pointers.
        return CompareSeikyusyoOrder(const_cast<TZLRyoyohiSeikyuKanri*>(zx::zx_cast<TZLRyoyohiSeikyuKanri>(AItem1)),
                                     const_cast<TZLRyoyohiSeikyuKanri*>(zx::zx_cast<TZLRyoyohiSeikyuKanri>(AItem2)),
                                     ARowCode) < 0;
    });
}

// Gives each claim its position in the rule table first and sorts afterwards, so the rules are
// searched once per claim and not once per comparison. Any type other than "2" leaves the order
// alone.
void TZLRyoyohiSeikyuKanriView::SortBySortType(const QString& ASortType)
{
    if (ASortType != QStringLiteral("2"))
        return;
    TZLRyoyohiSeikyuSortView rules;
    rules.CSortType->SetText(ASortType);
    rules.LoadFromDB();
    for (int index = 0; index < RyoyohiSeikyuKanriList->Count(); ++index) {
        TZLRyoyohiSeikyuKanri& claim = *Seikyu(index);
        const QString number = claim.HokensyaNo->Text();
        // Cuts the insurer number by position: "06130012" gives prefecture "13" and law number
        // "06", which holds only for numbers padded to eight digits. The arguments are all texts,
        // with the person class ahead of the second insurance kind, so a swapped pair would still
        // compile.
        claim.V_SortIndex->SetNumber(rules.FindSortIndex(claim.Todofuken->Text(), number.mid(2, 2),
                                                         claim.HokenSyurui1->Text(), claim.HonninKazokuKbn->Text(),
                                                         claim.HokenSyurui2->Text(), number.left(2),
                                                         claim.SyokumuRiyu->Text()));
    }
    RyoyohiSeikyuKanriList->SortItems([](const TObject* AItem1, const TObject* AItem2) {
        const auto& c1 = *zx::zx_cast<TZLRyoyohiSeikyuKanri>(AItem1);
        const auto& c2 = *zx::zx_cast<TZLRyoyohiSeikyuKanri>(AItem2);
        // Claims that fit no rule have index -1 and therefore come before all others. Within the
        // same rule the order is insurer number, then card number, then target month.
        if (c1.V_SortIndex->Number() != c2.V_SortIndex->Number())
            return c1.V_SortIndex->Number() < c2.V_SortIndex->Number();
        const qint64 insurer1 = numberOrZero(c1.HokensyaNo->Text());
        const qint64 insurer2 = numberOrZero(c2.HokensyaNo->Text());
        if (insurer1 != insurer2)
            return insurer1 < insurer2;
        const qint64 card1 = numberOrZero(c1.KigoBango->Text());
        const qint64 card2 = numberOrZero(c2.KigoBango->Text());
        if (card1 != card2)
            return card1 < card2;
        return monthOf(*c1.TaisyoNentuki) < monthOf(*c2.TaisyoNentuki);
    });
}

// Returns the first match or null; the claim stays in this view's list. A claim without a target
// month counts as month 0, so it is found only when 0 is asked for.
TZLRyoyohiSeikyuKanri* TZLRyoyohiSeikyuKanriView::FindTaisyo(const QString& ARiyosyaID, int ATaisyoNentuki) const
{
    for (int index = 0; index < RyoyohiSeikyuKanriList->Count(); ++index) {
        TZLRyoyohiSeikyuKanri* claim = Seikyu(index);
        if (claim->ZXOpenKey()->ZXRiyosyaID()->Text() == ARiyosyaID && monthOf(*claim->TaisyoNentuki) == ATaisyoNentuki)
            return claim;
    }
    return nullptr;
}

// All four parts must agree. A claim without an office or without a number is passed over, so
// asking for 0 does not find an unset one.
TZLRyoyohiSeikyuKanri* TZLRyoyohiSeikyuKanriView::FindByKey(int ASeikyuNentuki, int AJigyosyoID,
                                                            const QString& ARiyosyaID, int ASeikyuNo) const
{
    for (int index = 0; index < RyoyohiSeikyuKanriList->Count(); ++index) {
        TZLRyoyohiSeikyuKanri* claim = Seikyu(index);
        if (monthOf(*claim->ZXOpenKey()->ZXMonthDate()) == ASeikyuNentuki && !claim->JigyosyoID->IsNull() &&
            claim->JigyosyoID->Number() == AJigyosyoID && claim->ZXOpenKey()->ZXRiyosyaID()->Text() == ARiyosyaID &&
            !claim->SeikyuNo->IsNull() && claim->SeikyuNo->Number() == ASeikyuNo)
            return claim;
    }
    return nullptr;
}

// TZLRyoyohiSeikyuSort and its view

TZLRyoyohiSeikyuSort::TZLRyoyohiSeikyuSort(TObject* AOwner) : TZXBasic(AOwner) {}

TZLRyoyohiSeikyuSortView::TZLRyoyohiSeikyuSortView(TObject* AOwner) : TZXBasic(AOwner) {}

TZLRyoyohiSeikyuSort* TZLRyoyohiSeikyuSortView::Sort(int AIndex) const
{
    return zx::zx_cast<TZLRyoyohiSeikyuSort>(RyoyohiSeikyuSortList->Items(AIndex));
}

// Builds the rules from the tables below and queries no table of its own. The position in the list
// is the sort rank, so moving an entry changes the order of printed or listed claims. The list is
// cleared first to keep a second load from doubling the rules, and a type other than "2" leaves it
// empty, in which case FindSortIndex gives -1.
bool TZLRyoyohiSeikyuSortView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    RyoyohiSeikyuSortList->Clear();
    if (CSortType->Text() != QStringLiteral("2"))
        return true;

    struct Rule {
        // Says whether a rule looks at the prefecture at all. While it is false, the value of same
        // has no meaning.
        bool checked = false;
        bool same = false;
        // The pointers refer to string literals, which last as long as the program, so rules can
        // be copied freely.
        const char* hs1 = "";
        const char* hs2 = "";
        const char* hk = "";
        const char* law = "";
        const char* sr = "";
    };
    std::vector<Rule> rules;
    // Late-stage elderly, retired persons and national health, first of the station's
    // own prefecture, then of the others.
    struct Pair {
        const char* hs2;
        const char* hk;
    };
    const std::vector<std::pair<const char*, std::vector<Pair>>> prefectureBlocks = {
        {"4", {{"2", "4"}, {"3", "4"}, {"1", "4"}, {"2", "5"}, {"3", "5"}, {"1", "5"}}},
        {"5", {{"2", "1"}, {"3", "1"}, {"1", "1"}, {"2", "3"}, {"3", "3"}, {"1", "3"}, {"2", "2"}, {"3", "2"}, {"1", "2"}}},
        {"2", {{"2", "4"}, {"3", "4"}, {"1", "4"}, {"2", "5"}, {"3", "5"}, {"1", "5"}, {"2", "1"}, {"3", "1"},
               {"2", "3"}, {"3", "3"}, {"1", "1"}, {"1", "3"}, {"2", "2"}, {"3", "2"}, {"1", "2"}}},
    };
    // The three blocks hold 6, 9 and 15 pairs, so each pass adds 30 rules. Ranks 0 to 29 are for
    // the station's own prefecture and 30 to 59 repeat the same order for the others.
    for (const bool same : {true, false})
        for (const auto& [hs1, pairs] : prefectureBlocks)
            for (const Pair& pair : pairs)
                rules.push_back({true, same, hs1, pair.hs2, pair.hk});

    // Social insurance by person class, each by law number and occupational reason.
    struct Law {
        const char* law;
        const char* sr;
    };
    // Lists the law numbers of one person class in rank order. The two switches add 03 and 04, or
    // 07, for the classes that need them.
    const auto withReasons = [](const std::vector<const char*>& AFirst, bool AOlder, bool AWith07) {
        std::vector<Law> laws;
        laws.push_back({"01", ""});
        for (const char* sr : {"1", "0", "2", "3"})
            laws.push_back({"02", sr});
        if (AOlder) {
            laws.push_back({"03", ""});
            laws.push_back({"04", ""});
        }
        // Reason 2 is ranked for all the given laws before their other reasons: 31, 32, 33 and 34
        // with reason 2 come first, then 31 with 0, 1 and 3, then 32 with 0, 1 and 3, and so on.
        for (const char* law : AFirst)
            laws.push_back({law, "2"});
        for (const char* law : AFirst)
            for (const char* sr : {"0", "1", "3"})
                laws.push_back({law, sr});
        laws.push_back({"06", ""});
        if (AWith07)
            laws.push_back({"07", ""});
        for (const char* law : {"63", "72", "73", "74", "75"})
            laws.push_back({law, ""});
        return laws;
    };
    const std::vector<const char*> seafarers = {"31", "32", "33", "34"};
    // Used for the classes where the occupational reason plays no part, so each law appears once.
    std::vector<Law> plain;
    for (const char* law : {"01", "02", "03", "04", "31", "32", "33", "34", "06", "63", "72", "73", "74", "75"})
        plain.push_back({law, ""});
    const std::vector<std::pair<const char*, std::vector<Law>>> personBlocks = {
        {"4", withReasons(seafarers, true, false)},
        {"5", withReasons(seafarers, false, false)},
        {"1", withReasons(seafarers, true, true)},
        {"3", plain},
        {"2", plain},
    };
    for (const auto& [hk, laws] : personBlocks) {
        // Second kinds 2 and 3 come ahead of the law numbers and do not look at them. For class 4,
        // the first block, that makes ranks 60 and 61; law 01 follows at 62 and law 02 with reason
        // 1 at 63.
        rules.push_back({false, false, "1", "2", hk});
        rules.push_back({false, false, "1", "3", hk});
        for (const Law& law : laws)
            rules.push_back({false, false, "1", "1", hk, law.law, law.sr});
    }
    // Insurance kind 3 comes last, after every rule of the other kinds.
    rules.push_back({false, false, "3"});

    for (const Rule& rule : rules) {
        auto& sort = *zx::zx_cast<TZLRyoyohiSeikyuSort>(RyoyohiSeikyuSortList->ZXAdd());
        sort.SortType->SetText(CSortType->Text());
        sort.IsTodofukenCheck->SetValue(rule.checked);
        sort.SameTodofuken->SetValue(rule.same);
        sort.HokenSyurui1->SetText(QString::fromLatin1(rule.hs1));
        sort.HokenSyurui2->SetText(QString::fromLatin1(rule.hs2));
        sort.HonninKazokuKbn->SetText(QString::fromLatin1(rule.hk));
        sort.HobetuNo->SetText(QString::fromLatin1(rule.law));
        sort.SyokumuRiyu->SetText(QString::fromLatin1(rule.sr));
    }
    return true;
}

// Returns the position of the first rule that fits, or -1 if none does. As the first match wins, a
// broad rule placed ahead of a narrow one would hide it.
int TZLRyoyohiSeikyuSortView::FindSortIndex(const QString& AStationTodofuken, const QString& AHokensyaTodofuken,
                                            const QString& AHokenSyurui1, const QString& AHonninKazokuKbn,
                                            const QString& AHokenSyurui2, const QString& AHobetuNo,
                                            const QString& ASyokumuRiyu) const
{
    const auto matches = [](const TZXText& ARule, const QString& AValue) {
        // A null field in a rule matches any value, which lets one rule cover many claims. An
        // empty value on the claim's side has no such effect.
        return ARule.IsNull() || ARule.Text() == AValue;
    };
    for (int index = 0; index < RyoyohiSeikyuSortList->Count(); ++index) {
        const TZLRyoyohiSeikyuSort& rule = *Sort(index);
        // Compares whether the prefectures are equal with what the rule wants. Station 13 and
        // insurer 27 are unequal, so a rule for the same prefecture is skipped and one for the
        // others goes on to the remaining tests.
        if (rule.IsTodofukenCheck->Value() &&
            (AStationTodofuken == AHokensyaTodofuken) != rule.SameTodofuken->Value())
            continue;
        if (matches(*rule.HokenSyurui1, AHokenSyurui1) && matches(*rule.HonninKazokuKbn, AHonninKazokuKbn) &&
            matches(*rule.HokenSyurui2, AHokenSyurui2) && matches(*rule.HobetuNo, AHobetuNo) &&
            matches(*rule.SyokumuRiyu, ASyokumuRiyu))
            return index;
    }
    return -1;
}

// TZLRyoyohiSeikyuMonth and its view

TZLRyoyohiSeikyuMonth::TZLRyoyohiSeikyuMonth(TObject* AOwner) : TZXBasic(AOwner) {}

TZLRyoyohiSeikyuMonthView::TZLRyoyohiSeikyuMonthView(TObject* AOwner) : TZXBasic(AOwner) {}

TZLRyoyohiSeikyuMonth* TZLRyoyohiSeikyuMonthView::Month(int AIndex) const
{
    return zx::zx_cast<TZLRyoyohiSeikyuMonth>(RyoyohiSeikyuMonthList->Items(AIndex));
}

// Lists each office and month for which claims exist, newest month first within an office, to
// offer a choice of months without loading the claims themselves.
bool TZLRyoyohiSeikyuMonthView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const MonthNumber rangeFrom(*CSeikyuTukiRange->FrDate());
    const MonthNumber rangeTo(*CSeikyuTukiRange->ToDate());
    // The column name goes straight into the SQL text, which works because it can only be one of
    // these two literals. Anything other than "2" lists target months.
    const QString month = CMonthType->Text() == QStringLiteral("2") ? QStringLiteral("請求年月")
                                                                     : QStringLiteral("対象年月");
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(kKihonTable);
    sql.AddField(QStringLiteral("事業所ID, ") + month + QStringLiteral(" as 月"));
    if (!CJigyosyoID->IsNull())
        sql.AddWhere(QStringLiteral("事業所ID = :JigyosyoID"), QStringLiteral("JigyosyoID"), CJigyosyoID);
    // The range is on the billing month even when target months are listed. A claim for April
    // billed in May is therefore found with a range starting in May, and appears as April.
    if (!rangeFrom.IsNull())
        sql.AddWhere(QStringLiteral("請求年月 >= :RangeFrom"), QStringLiteral("RangeFrom"), &rangeFrom);
    if (!rangeTo.IsNull())
        sql.AddWhere(QStringLiteral("請求年月 <= :RangeTo"), QStringLiteral("RangeTo"), &rangeTo);
    sql.AddGroupBy(QStringLiteral("事業所ID, ") + month);
    sql.AddOrderBy(QStringLiteral("事業所ID, ") + month + QStringLiteral(" desc"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& entry = *zx::zx_cast<TZLRyoyohiSeikyuMonth>(RyoyohiSeikyuMonthList->ZXAdd());
        // Reads the alias 月, so the same line serves both month types. With type 2 the
        // TaisyoNentuki field thus holds a billing month.
        setMonth(*entry.TaisyoNentuki, sql.LoadString(QStringLiteral("月")));
        sql.LoadClass(QStringLiteral("事業所ID"), entry.JigyosyoID);
    }
    sql.Fin();
    return true;
}
