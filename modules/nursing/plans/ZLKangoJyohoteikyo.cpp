/*
 * Moves information letters between their table and their objects, one at a time or as a
 * recipient's list. Two functions pair each column name with the member that holds its value, and
 * both the reading of a row and the insert go through these pairs. The key object carries
 * recipient, history number and month: it selects the row on a load, and reading a row writes the
 * month back into it. A save counts on the base class to settle the number before the insert. The
 * lookups at the end hand the table name to helpers that the plans use too.
 */
#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"

#include "modules/nursing/plans/DocumentStatements.h"

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/system/movements/MovementRows.h"

#include "platform/rtl/DateTime.h"

ZX_REGISTER_CLASS(TZLKangoJyohoteikyo, TZXBasic)
ZX_REGISTER_CLASS(TZLKangoJyohoteikyoListView, TZXBasic)

using movements::Columns;
using namespace nursingplans;

namespace {

const QString kLetterTable = QStringLiteral("KANGO.訪問看護情報提供書");

// The letter's own columns in the order the save writes them, the month left out.
Columns letterColumns(const TZLKangoJyohoteikyo& l)
{
    // The pairs hold pointers to the letter's members. That is why readColumns can fill a letter
    // that is passed as const here, and why a column added to this list is both loaded and saved.
    return {{QStringLiteral("情報提供先区分"), l.JyohoTeikyoSakiKbn},
            {QStringLiteral("情報提供先名"), l.JyohoTeikyoSakiName},
            {QStringLiteral("作成年月日"), l.SakuseiDate},
            {QStringLiteral("作成者ＣＤ"), l.SakuseisyaCD},
            {QStringLiteral("職業"), l.Syokugyo},
            {QStringLiteral("認定ＮＯ"), l.NinteiNo},
            {QStringLiteral("医療機関ＣＤ"), l.IryouKikanCD},
            {QStringLiteral("診療科目ＣＤ"), l.SinryoKamokuCD},
            {QStringLiteral("主治医ＣＤ"), l.SyujiiCD},
            {QStringLiteral("主傷病名"), l.Syusyobyo},
            {QStringLiteral("日生移動自立区分"), l.JirituKbnIdo},
            {QStringLiteral("日生排泄自立区分"), l.JirituKbnHaisetu},
            {QStringLiteral("日生着替自立区分"), l.JirituKbnKigae},
            {QStringLiteral("日生食事自立区分"), l.JirituKbnSyokuji},
            {QStringLiteral("日生入浴自立区分"), l.JirituKbnNyuyoku},
            {QStringLiteral("日生整容自立区分"), l.JirituKbnSeiyo},
            {QStringLiteral("日生食生活リズム等"), l.SeikatuRizum},
            {QStringLiteral("日生服薬等状況"), l.FukuyakuJyokyo},
            {QStringLiteral("日生作業対人関係等"), l.TaijinKankei},
            {QStringLiteral("病状障害等状態"), l.ByojyoSyogai},
            {QStringLiteral("訪問日数"), l.HoumonNissu},
            {QStringLiteral("訪問回数"), l.HoumonKaisu},
            {QStringLiteral("看護内容"), l.KangoNaiyo},
            {QStringLiteral("必要保健福祉サービス"), l.HituyoFukusiService},
            {QStringLiteral("その他特記事項"), l.SonotaTokki}};
}

// The columns that follow the month in the insert. The month has no member of its own: it lives in
// the key, and the save places it between the two lists.
Columns letterColumns2(const TZLKangoJyohoteikyo& l)
{
    return {{QStringLiteral("書式区分"), l.SyosikiKbn},
            {QStringLiteral("家族介護者情報"), l.KazokuInfo},
            {QStringLiteral("日生家族等"), l.Kazoku},
            {QStringLiteral("医療的ケア留意"), l.IryoCareRyuiJiko},
            {QStringLiteral("傷病の経過"), l.SyobyoKeika},
            {QStringLiteral("既往歴"), l.KioReki},
            {QStringLiteral("その他利用サービス"), l.SonotaRiyoService},
            {QStringLiteral("看護上の問題"), l.KangoMondai},
            {QStringLiteral("入院入所医療機関"), l.NyuinNyusyoIryoKikan},
            {QStringLiteral("運用グループID"), l.UnyoGroupID},
            {QStringLiteral("運用事業ID"), l.UnyoProjectID}};
}

// The current row into the letter: names, every column, the month into the key.
void readLetter(TZXLockingSQL& ASql, TZLKangoJyohoteikyo& ALetter)
{
    using movements::operator+;
    TZXOpenKey& key = *ALetter.ZXOpenKey();
    key.ZXRiyosyaID()->SetRiyosyaName(trimmedName(ASql, QStringLiteral("氏名姓"), QStringLiteral("氏名名")));
    movements::readColumns(ASql, letterColumns(ALetter) + letterColumns2(ALetter));
    // The constructor gives a new letter the same "1", so a letter has a kind whether it was just
    // created or read from a row without one.
    if (ALetter.JyohoTeikyoSakiKbn->Text().isEmpty())
        ALetter.JyohoTeikyoSakiKbn->SetText(QStringLiteral("1"));
    readStaffName(ASql, *ALetter.SakuseisyaCD, QStringLiteral("職員姓"), QStringLiteral("職員名"));
    // The month is stored as a year-month number such as 202404, while the key holds a date, so it
    // is converted here instead of passing through the column pairs.
    setMonthFromKey(*key.ZXMonthDate(), ASql.LoadInteger(QStringLiteral("対象年月")));
}

} // namespace

// --- Letter -------------------------------------------------------------------------

TZLKangoJyohoteikyo::TZLKangoJyohoteikyo(TObject* AOwner) : TZXBasic(AOwner)
{
    SetRecordGuard(documentGuard(*this, kLetterTable));
    JyohoTeikyoSakiKbn->SetText(QStringLiteral("1"));
    TZXAutoNumber* rirekiNO = ZXOpenKey()->ZXRirekiNO();
    AutoNumberInsert(rirekiNO, atSaving);
    rirekiNO->OnGetNewNumber = [this] {
        // The lookup answers 0 on failure and 1 or more otherwise. Failure is passed on as -1, so
        // 0 does not become the number of a letter.
        const int number = fGetNewJyohoteikyoRirekiNO(*this);
        return number > 0 ? number : -1;
    };
}

bool TZLKangoJyohoteikyo::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXLockingSQL sql;
    startDocumentSelect(sql, kLetterTable);
    addKeyConditions(sql, *ZXOpenKey());
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF())
        readLetter(sql, *this);
    sql.Fin();
    return true;
}

bool TZLKangoJyohoteikyo::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    // Checked after the base save, which is where a missing number is drawn. A letter still
    // without one must not reach the insert, as its row could not be found again by its key.
    if (key.ZXRirekiNO()->IsNull())
        return false;
    // The column list only points at this local, so it has to live until insertRow has returned.
    // Without a month in the key it stays unset and is passed on that way.
    TZXNumber month;
    if (!key.ZXMonthDate()->IsNull())
        month.SetNumber(rtl::toMonthKey(key.ZXMonthDate()->Date()));
    using movements::operator+;
    return movements::insertRow(kLetterTable, keyColumns(key) + letterColumns(*this) +
                                                  Columns{{QStringLiteral("対象年月"), &month}} +
                                                  letterColumns2(*this));
}

bool TZLKangoJyohoteikyo::DeleteDB()
{
    return TZXBasic::DeleteDB() && movements::deleteRows(kLetterTable, keyColumns(*ZXOpenKey()));
}

// --- List view ----------------------------------------------------------------------

TZLKangoJyohoteikyoListView::TZLKangoJyohoteikyoListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZLKangoJyohoteikyo* TZLKangoJyohoteikyoListView::Jyohoteikyo(int AIndex) const
{
    return zx::zx_cast<TZLKangoJyohoteikyo>(KangoJyohoteikyoList->Items(AIndex));
}

TZLKangoJyohoteikyo* TZLKangoJyohoteikyoListView::FindByRirekiNO(int ARirekiNO) const
{
    return findByRirekiNO<TZLKangoJyohoteikyo>(*KangoJyohoteikyoList, ARirekiNO);
}

bool TZLKangoJyohoteikyoListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    // Holds the values bound to the statement below. It is declared first and so is destroyed
    // after the statement that refers to them.
    TZXBoundValues values;
    TZXLockingSQL sql;
    startDocumentSelect(sql, kLetterTable);
    sql.AddWhere(QStringLiteral("A.ＩＤ番号 = :RiyosyaID"), QStringLiteral("RiyosyaID"), key.ZXRiyosyaID());
    if (!key.ZXMonthDate()->IsNull())
        sql.AddWhere(QStringLiteral("A.対象年月 = :TaisyoTuki"), QStringLiteral("TaisyoTuki"),
                     values.Number(rtl::toMonthKey(key.ZXMonthDate()->Date())));
    addMonthRange(sql, values, *CTaisyoTukiRange);
    addProjectCondition(sql, key);
    // Within a month the highest number comes first. Letters 5 and 7 of 202404 and letter 6 of
    // 202403 are listed as 7, 5, 6.
    sql.AddOrderBy(QStringLiteral("A.対象年月 desc, A.履歴ＮＯ desc"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& letter = *zx::zx_cast<TZLKangoJyohoteikyo>(KangoJyohoteikyoList->ZXAdd());
        // The list's key is copied before the row is read, because readLetter then writes the name
        // and month of this row into the letter's own key. Copied afterwards, the list's key would
        // replace them.
        letter.OpenKeyAssign(&key);
        sql.LoadClass(QStringLiteral("履歴ＮＯ"), letter.ZXOpenKey()->ZXRirekiNO());
        readLetter(sql, letter);
    }
    sql.Fin();
    return true;
}

// --- Lookups ------------------------------------------------------------------------

int fGetNewJyohoteikyoRirekiNO(TZLKangoJyohoteikyo& ALetter)
{
    // The hook set in the constructor tells failure from a first letter by this result: 0 against
    // 1.
    return nextRirekiNO(kLetterTable, *ALetter.ZXOpenKey());
}

bool fLoadLatestJyohoteikyo(TZLKangoJyohoteikyo& ALetter, int AMonth, int ALimit)
{
    return loadLatestUpTo(ALetter, kLetterTable, AMonth, ALimit);
}

bool fLoadLatestJyohoteikyoByProject(TZLKangoJyohoteikyo& ALetter, int AGroup, int AProject)
{
    return loadLatestOfProject(ALetter, kLetterTable, AGroup, AProject);
}

bool pSetJyohoteikyoNinteiNo(TZLKangoJyohoteikyo& ALetter)
{
    return loadNinteiNo(*ALetter.ZXOpenKey(), *ALetter.NinteiNo);
}
