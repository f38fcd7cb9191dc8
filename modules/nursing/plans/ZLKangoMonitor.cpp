/*
 * Fills a month's list of recipients from Oracle queries and lets a single row be read again
 * later. LoadFromDB builds the rows from the usage history, adds care levels, drops rows that fail
 * the level filter, and then reads plans and letters in one pass over the list. The later steps
 * only fill rows that already exist, finding them by recipient ID, so the recipients must come
 * first. RefreshStatus goes through the same plan and letter reads, narrowed to one recipient. The
 * month always comes from the list's open key; when it is null, no recipients, levels or documents
 * are read and that counts as success.
 */
#include "modules/nursing/plans/ZLKangoMonitor.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

#include "platform/rtl/DateTime.h"

ZX_REGISTER_CLASS(TZLKangoMonitor, TZXBasic)
ZX_REGISTER_CLASS(TZLParamSet, TZXData)
ZX_REGISTER_CLASS(TZLKangoMonitorListView, TZXBasic)

namespace {

TZXSystemConnection connection()
{
    return TZXSystemConnection{}.Resolved();
}

// Rows of no operation group and project, or of the key's, when the key names both.
void addProjectCondition(TZXSQL& ASql, const TZXOpenKey& AKey, const QString& AAlias, const QString& ASuffix)
{
    // With either half missing no condition is added at all, so rows of every group and project
    // pass.
    if (AKey.ZXUnyoGroupID()->IsNull() || AKey.ZXUnyoProjectID()->IsNull())
        return;
    const QString group = QStringLiteral("UnyoGroupID") + ASuffix;
    const QString project = QStringLiteral("UnyoProjectID") + ASuffix;
    const QString prefix = AAlias.isEmpty() ? QString() : AAlias + QStringLiteral(".");
    ASql.AddWhereParam(group, AKey.ZXUnyoGroupID());
    ASql.AddWhereParam(project, AKey.ZXUnyoProjectID());
    ASql.AddWhereString(QStringLiteral("(((%1運用グループID is null) and (%1運用事業ID is null)) or "
                                       "((%1運用グループID = :%2) and (%1運用事業ID = :%3)))")
                            .arg(prefix, group, project));
}

// The latest history number of the month per recipient of a document table, joined
// back to its row: "from" pieces and conditions shared by the plan and letter reads.
void addLatestOfMonth(TZXSQL& ASql, const QString& ATable, const TZXOpenKey& AKey, const TZXNumber& AMonth,
                      const TZXRiyosyaID* ARiyosya)
{
    QString latest = QStringLiteral("(select ＩＤ番号, MAX(履歴ＮＯ) 履歴ＮＯ from %1 where 対象年月 = :MonthB").arg(ATable);
    ASql.AddWhereParam(QStringLiteral("MonthB"), &AMonth);
    if (ARiyosya != nullptr) {
        latest += QStringLiteral(" and ＩＤ番号 = :RiyosyaB");
        ASql.AddWhereParam(QStringLiteral("RiyosyaB"), ARiyosya);
    }
    // The project test has to stand inside the subquery as well as on A. Suppose history 1 belongs
    // to the key's project and history 2 to another: with the test MAX gives 1 and that row is
    // read, without it MAX gives 2, the outer test rejects that row and the recipient seems to
    // have no document.
    if (!AKey.ZXUnyoGroupID()->IsNull() && !AKey.ZXUnyoProjectID()->IsNull()) {
        latest += QStringLiteral(" and (((運用グループID is null) and (運用事業ID is null)) or "
                                 "((運用グループID = :UnyoGroupIDB) and (運用事業ID = :UnyoProjectIDB)))");
        ASql.AddWhereParam(QStringLiteral("UnyoGroupIDB"), AKey.ZXUnyoGroupID());
        ASql.AddWhereParam(QStringLiteral("UnyoProjectIDB"), AKey.ZXUnyoProjectID());
    }
    latest += QStringLiteral(" group by ＩＤ番号)");
    ASql.AddTable(latest, QStringLiteral("B"));
    ASql.AddWhereString(QStringLiteral("A.ＩＤ番号 = B.ＩＤ番号 and A.履歴ＮＯ = B.履歴ＮＯ"));
    // B carries no month, so the join alone would also accept a row of another month that has the
    // same recipient and history number.
    ASql.AddWhere(QStringLiteral("A.対象年月 = :MonthA"), QStringLiteral("MonthA"), &AMonth);
    if (ARiyosya != nullptr)
        ASql.AddWhere(QStringLiteral("A.ＩＤ番号 = :RiyosyaA"), QStringLiteral("RiyosyaA"), ARiyosya);
    addProjectCondition(ASql, AKey, QStringLiteral("A"), QStringLiteral("A"));
}

// Copies the latest plan of the month into the matching rows. Fields of a row without a plan are
// not touched, so they must be empty beforehand. False means the query failed.
bool loadPlans(const TZLKangoMonitorListView& AList, const TZXOpenKey& AKey, const TZXNumber& AMonth,
               const TZXRiyosyaID* ARiyosya)
{
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(QStringLiteral("KANGO.訪問看護計画書"), QStringLiteral("A"));
    // The staff master is joined three times, once each for the author of the plan (C), of the
    // report (D) and of the evaluation (E). B is skipped because addLatestOfMonth uses it.
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("C"));
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("D"));
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("E"));
    sql.AddField(QStringLiteral("A.ＩＤ番号, A.書式区分, A.作成年月日, A.報告作成年月日, A.報告書有無, A.履歴ＮＯ, A.様式区分, "
                                "A.評価有無, A.評価作成年月日, RTRIM(E.職員姓) || RTRIM(E.職員名) 評価職員名, "
                                "RTRIM(C.職員姓) || RTRIM(C.職員名) 職員名, RTRIM(D.職員姓) || RTRIM(D.職員名) 報告職員名, "
                                "A.医療機関ＣＤ, A.診療科目ＣＤ, A.主治医ＣＤ, A.認定ＮＯ, A.GAF判定値, A.GAF判定日"));
    addLatestOfMonth(sql, QStringLiteral("KANGO.訪問看護計画書"), AKey, AMonth, ARiyosya);
    // The (+) marks Oracle's outer join: a plan whose report or evaluation has no author yet must
    // still be read, with an empty name.
    sql.AddWhereString(QStringLiteral("A.作成者ＣＤ = C.職員ＣＤ(+)"));
    sql.AddWhereString(QStringLiteral("A.報告作成者ＣＤ = D.職員ＣＤ(+)"));
    sql.AddWhereString(QStringLiteral("A.評価作成者ＣＤ = E.職員ＣＤ(+)"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        TZLKangoMonitor* row = AList.FindRiyosya(sql.LoadString(QStringLiteral("ＩＤ番号")));
        // The query knows nothing of the list's filters, so it also returns recipients who are not
        // in the list.
        if (row == nullptr)
            continue;
        sql.LoadClass(QStringLiteral("書式区分"), row->SyosikiKbn);
        sql.LoadClass(QStringLiteral("作成年月日"), row->KeikakuSakuseiDate);
        sql.LoadClass(QStringLiteral("履歴ＮＯ"), row->KeikakuSakuseiRirekiNO);
        sql.LoadClass(QStringLiteral("報告作成年月日"), row->HoukokuSakuseiDate);
        sql.LoadBoolean(QStringLiteral("報告書有無"), row->HoukokuSakuseiUmu, QStringLiteral("2"));
        sql.LoadClass(QStringLiteral("職員名"), row->KeikakuSakuseisyaName);
        sql.LoadClass(QStringLiteral("報告職員名"), row->HoukokuSakuseisyaName);
        sql.LoadClass(QStringLiteral("様式区分"), row->YosikiKbn);
        sql.LoadBoolean(QStringLiteral("評価有無"), row->HyokaUmu, QStringLiteral("2"));
        sql.LoadClass(QStringLiteral("評価作成年月日"), row->HyokaSakuseiDate);
        sql.LoadClass(QStringLiteral("評価職員名"), row->HyokaSakuseisyaName);
        sql.LoadClass(QStringLiteral("医療機関ＣＤ"), row->IryouKikanCD);
        sql.LoadClass(QStringLiteral("診療科目ＣＤ"), row->SinryoKamokuCD);
        sql.LoadClass(QStringLiteral("主治医ＣＤ"), row->SyujiiCD);
        // This is the certification number stored with the plan. The one found by LoadLevels goes
        // to NinteiSEQNO_M and is independent of it.
        sql.LoadClass(QStringLiteral("認定ＮＯ"), row->NinteiSEQNO);
        sql.LoadClass(QStringLiteral("GAF判定値"), row->GafHanteiAtai);
        sql.LoadClass(QStringLiteral("GAF判定日"), row->GafHanteiDate);
    }
    sql.Fin();
    return true;
}

// Works as loadPlans does, for the letter fields: latest history of the month, unlisted recipients
// skipped, rows without a letter left as they are.
bool loadLetters(const TZLKangoMonitorListView& AList, const TZXOpenKey& AKey, const TZXNumber& AMonth,
                 const TZXRiyosyaID* ARiyosya)
{
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(QStringLiteral("KANGO.訪問看護情報提供書"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("C"));
    sql.AddField(QStringLiteral("A.ＩＤ番号, A.情報提供先名, A.作成年月日, A.履歴ＮＯ, RTRIM(C.職員姓) || RTRIM(C.職員名) 職員名"));
    addLatestOfMonth(sql, QStringLiteral("KANGO.訪問看護情報提供書"), AKey, AMonth, ARiyosya);
    sql.AddWhereString(QStringLiteral("A.作成者ＣＤ = C.職員ＣＤ(+)"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        TZLKangoMonitor* row = AList.FindRiyosya(sql.LoadString(QStringLiteral("ＩＤ番号")));
        if (row == nullptr)
            continue;
        sql.LoadClass(QStringLiteral("作成年月日"), row->JyohoTeikyoSakuseiDate);
        sql.LoadClass(QStringLiteral("情報提供先名"), row->JyohoTeikyoSaki);
        sql.LoadClass(QStringLiteral("履歴ＮＯ"), row->JyohoTeikyoSakuseiRirekiNO);
        sql.LoadClass(QStringLiteral("職員名"), row->JyohoTeikyoSakuseisyaName);
    }
    sql.Fin();
    return true;
}

// AKey supplies only the operation group and project; the month is taken from the list, even when
// a row asks with its own key. Letters are not read once the plan query has failed.
bool loadDocumentStates(const TZLKangoMonitorListView& AList, const TZXOpenKey& AKey, const TZXRiyosyaID* ARiyosya)
{
    const TZXDate& monthDate = *AList.ZXOpenKey()->ZXMonthDate();
    if (monthDate.IsNull())
        return true;
    // The document tables hold their month as a number, so the date is turned into that key once
    // and used for both reads.
    TZXNumber month;
    month.SetNumber(rtl::toMonthKey(monthDate.Date()));
    return loadPlans(AList, AKey, month, ARiyosya) && loadLetters(AList, AKey, month, ARiyosya);
}

} // namespace

// --- Rows ---------------------------------------------------------------------------

TZLKangoMonitor::TZLKangoMonitor(TObject* AOwner) : TZXBasic(AOwner) {}

void TZLKangoMonitor::ClearStatus()
{
    // These are exactly the fields that loadPlans and loadLetters fill. A field added to either
    // read must be added here too, or a refresh would keep its old value after the document is
    // gone. Name, sex and care levels stay, since a refresh does not read them again.
    for (TZXFieldType* field : std::initializer_list<TZXFieldType*>{
             NinteiSEQNO, SyosikiKbn, KeikakuSakuseiRirekiNO, KeikakuSakuseiDate, KeikakuSakuseisyaName,
             HoukokuSakuseiUmu, HoukokuSakuseiDate, HoukokuSakuseisyaName, JyohoTeikyoSakuseiRirekiNO,
             JyohoTeikyoSakuseiDate, JyohoTeikyoSakuseisyaName, JyohoTeikyoSaki, YosikiKbn, HyokaUmu,
             HyokaSakuseiDate, HyokaSakuseisyaName, IryouKikanCD, SinryoKamokuCD, SyujiiCD, GafHanteiAtai,
             GafHanteiDate})
        field->Clear();
}

bool TZLKangoMonitor::RefreshStatus()
{
    // Clearing comes first because the reads write only when a document is found. It also means
    // that the fields stay empty when the owner is not found or the plan query fails.
    ClearStatus();
    // The row needs its list twice: for the month, and because the loaders look the row up again
    // through FindRiyosya.
    const auto* list = zx::zx_cast<TZLKangoMonitorListView>(FindOwner(u"TZLKangoMonitorListView"));
    if (list == nullptr)
        return false;
    return loadDocumentStates(*list, *ZXOpenKey(), ZXOpenKey()->ZXRiyosyaID());
}

TZLParamSet::TZLParamSet(TObject* AOwner) : TZXData(AOwner) {}

// --- List ---------------------------------------------------------------------------

TZLKangoMonitorListView::TZLKangoMonitorListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZLKangoMonitor* TZLKangoMonitorListView::Monitor(int AIndex) const
{
    return zx::zx_cast<TZLKangoMonitor>(KangoMonitorList->Items(AIndex));
}

// Compares the IDs as text and returns the first match. The scan is linear and runs once per
// record read, so its cost grows with list length times record count.
TZLKangoMonitor* TZLKangoMonitorListView::FindRiyosya(const QString& ARiyosyaID) const
{
    for (int index = 0; index < KangoMonitorList->Count(); ++index)
        if (TZLKangoMonitor* row = Monitor(index); row->ZXOpenKey()->ZXRiyosyaID()->Text() == ARiyosyaID)
            return row;
    return nullptr;
}

bool TZLKangoMonitorListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    if (!LoadRecipients() || !LoadLevels())
        return false;
    // The filter needs the levels just loaded. Running it before the document reads means that
    // documents of dropped recipients find no row and are skipped.
    ApplyLevelFilter();
    return loadDocumentStates(*this, *ZXOpenKey(), nullptr);
}

bool TZLKangoMonitorListView::LoadRecipients()
{
    const TZXOpenKey& key = *ZXOpenKey();
    if (key.ZXMonthDate()->IsNull())
        return true;
    const TDateTime first = rtl::firstDayOfMonth(key.ZXMonthDate()->Date());
    const TDateTime last = rtl::lastDayOfMonth(first);
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    // A recipient can have several usage records in the month, for instance with different service
    // organisations of the office; distinct reduces them to one row.
    sql.SetIsDistinct(true);
    sql.AddTable(QStringLiteral("BASIC.利用履歴"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("B"));
    sql.AddTable(QStringLiteral("BASIC.サービス機関"), QStringLiteral("C"));
    sql.AddField(QStringLiteral("B.ＩＤ番号, B.性別, B.氏名姓, B.氏名名, B.氏名姓カナ, B.氏名名カナ"));
    sql.AddWhereString(QStringLiteral("A.ＩＤ番号 = B.ＩＤ番号"));
    sql.AddWhereString(QStringLiteral("A.サービス機関ＣＤ = C.サービス機関ＣＤ"));
    sql.AddWhere(QStringLiteral("C.事業所ＣＤ = :JigyosyoCD"), QStringLiteral("JigyosyoCD"),
                 values.Number(key.ZXKikanID()->JigyosyoCD()));
    if (!CKikanID->IsNull())
        sql.AddWhere(QStringLiteral("A.サービス機関ＣＤ = :KikanID"), QStringLiteral("KikanID"), CKikanID);
    sql.AddWhereDateRange(QStringLiteral("A.開始年月日"), QStringLiteral("A.終了年月日"), first, last);
    if (!CRiyosyaKana->Text().isEmpty())
        // The kana is bound: it comes from the screen.
        sql.AddWhere(QStringLiteral("RTrim(B.氏名姓カナ) || RTrim(B.氏名名カナ) like :Kana"), QStringLiteral("Kana"),
                     values.Text(CRiyosyaKana->Text() + QStringLiteral("%")));
    const QString monthsBack = CJissekiKikanKbn->Text().trimmed();
    if (!monthsBack.isEmpty()) {
        // Counts back whole months from the first day of the list's month. For April and "2" the
        // visits run from 1 February to 30 April; "0", or text that is no number, leaves April
        // alone.
        const TDateTime from = rtl::incMonth(first, -monthsBack.toInt());
        // A refers to the outer usage row, while the inner c hides the outer table C. The closing
        // bracket is added only at the end, so that the staff condition can still go inside the
        // subquery.
        QString exists = QStringLiteral(
            "exists (select c.訪問日 from KANGO.HK訪問看護記録書2 c, GROUPWARE.REイベント記録 d "
            "where c.運用グループID = d.運用グループID and c.イベント日 = d.イベント日 and c.イベントID = d.イベントID "
            "and d.利用者ID = A.ＩＤ番号 and c.訪問日 between :JissekiFr and :JissekiTo "
            "and d.運用グループID = :JissekiGroup and d.運用事業ID = :JissekiProject");
        sql.AddWhereParam(QStringLiteral("JissekiFr"), values.Date(from));
        sql.AddWhereParam(QStringLiteral("JissekiTo"), values.Date(last));
        sql.AddWhereParam(QStringLiteral("JissekiGroup"), key.ZXUnyoGroupID());
        sql.AddWhereParam(QStringLiteral("JissekiProject"), key.ZXUnyoProjectID());
        if (!CJissekiSyokuinID->IsNull()) {
            exists += QStringLiteral(" and c.主訪問者ID = :JissekiSyokuin");
            sql.AddWhereParam(QStringLiteral("JissekiSyokuin"), CJissekiSyokuinID);
        }
        sql.AddWhereString(exists + QStringLiteral(")"));
    }
    sql.AddOrderBy(QStringLiteral("RTrim(B.氏名姓カナ) || RTrim(B.氏名名カナ), B.ＩＤ番号"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& row = *zx::zx_cast<TZLKangoMonitor>(KangoMonitorList->ZXAdd());
        // The list's key is assigned before the recipient ID so that the ID set next is not
        // overwritten. RefreshStatus and pRowDocumentKey later rely on the group and project the
        // row gets here.
        row.OpenKeyAssign(&key);
        sql.LoadClass(QStringLiteral("ＩＤ番号"), row.ZXOpenKey()->ZXRiyosyaID());
        row.PersonName->SetSei(sql.LoadString(QStringLiteral("氏名姓")));
        row.PersonName->SetMei(sql.LoadString(QStringLiteral("氏名名")));
        row.PersonName->SetSeiKana(sql.LoadString(QStringLiteral("氏名姓カナ")));
        row.PersonName->SetMeiKana(sql.LoadString(QStringLiteral("氏名名カナ")));
        sql.LoadClass(QStringLiteral("性別"), row.SeibetuCD);
    }
    sql.Fin();
    return true;
}

// Gives each row its current level and, where one applied earlier in the month, a different
// previous level. It depends on the query order: per recipient, the latest issued certification
// comes first.
bool TZLKangoMonitorListView::LoadLevels()
{
    const TZXOpenKey& key = *ZXOpenKey();
    if (key.ZXMonthDate()->IsNull() || KangoMonitorList->Count() == 0)
        return true;
    const TDateTime first = rtl::firstDayOfMonth(key.ZXMonthDate()->Date());
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(QStringLiteral("BASIC.要介護認定情報履歴"));
    sql.AddField(QStringLiteral("ＳＥＱＮＯ, ＩＤ番号, 認定状況, 二次要介護区分ＣＤ, 有効期間開始, 有効期間終了"));
    sql.AddWhereDateRange(QStringLiteral("有効期間開始"), QStringLiteral("有効期間終了"), first, rtl::lastDayOfMonth(first));
    sql.AddOrderBy(QStringLiteral("ＩＤ番号, 交付年月日 desc, 有効期間開始 desc, 申請種別ＣＤ desc"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        TZLKangoMonitor* row = FindRiyosya(sql.LoadString(QStringLiteral("ＩＤ番号")));
        if (row == nullptr)
            continue;
        // The first record with a level wins; later records of the recipient leave these fields
        // alone. If a record's level is empty the test still holds, and the next record replaces
        // its period and number.
        if (row->YokaigoKubunCD->Text().isEmpty()) {
            sql.LoadClass(QStringLiteral("二次要介護区分ＣＤ"), row->YokaigoKubunCD);
            sql.LoadClass(QStringLiteral("有効期間開始"), row->NinteiYukoKikan->FrDate());
            sql.LoadClass(QStringLiteral("有効期間終了"), row->NinteiYukoKikan->ToDate());
            sql.LoadClass(QStringLiteral("ＳＥＱＮＯ"), row->NinteiSEQNO_M);
        }
        const TZXDate& start = *row->NinteiYukoKikan->FrDate();
        // Only a current level that starts after the first of the month leaves room for an earlier
        // one. Say level 5 starts on 15 April and level 4 ended on 14 April: the first record puts
        // 5 here and it is cleared as equal to the current level, the second puts 4 and it stays.
        // A current level starting on 1 April or before never gets a previous one.
        if (!start.IsNull() && start.Date() > first && row->YokaigoKubunCD_P->Text().isEmpty()) {
            sql.LoadClass(QStringLiteral("二次要介護区分ＣＤ"), row->YokaigoKubunCD_P);
            if (row->YokaigoKubunCD_P->Text() == row->YokaigoKubunCD->Text())
                row->YokaigoKubunCD_P->Clear();
        }
    }
    sql.Fin();
    return true;
}

void TZLKangoMonitorListView::ApplyLevelFilter()
{
    if (CNinteiKbn->IsNull())
        return;
    const QString level = QString::number(CNinteiKbn->Number());
    // Runs backwards, because deleting a row shifts the indexes of those behind it.
    for (int index = KangoMonitorList->Count() - 1; index >= 0; --index) {
        const TZLKangoMonitor& row = *Monitor(index);
        const QString current = row.YokaigoKubunCD->Text();
        const QString previous = row.YokaigoKubunCD_P->Text();
        // For 0 a row stays only when it has neither level. Otherwise one match is enough: with
        // filter 4, a row now at 5 that was at 4 earlier in the month is kept.
        const bool drop = CNinteiKbn->Number() == 0 ? (!current.isEmpty() || !previous.isEmpty())
                                                    : (current != level && previous != level);
        if (drop)
            KangoMonitorList->Delete(index);
    }
}

// Sets just these parts of AKey; whatever else the key holds is left as the caller had it.
void pRowDocumentKey(TZXOpenKey& AKey, const TZLKangoMonitor& ARow, const TZXOpenKey& ADesk)
{
    const TZXOpenKey& row = *ARow.ZXOpenKey();
    AKey.ZXRiyosyaID()->Assign(row.ZXRiyosyaID());
    AKey.ZXUnyoGroupID()->Assign(row.ZXUnyoGroupID());
    AKey.ZXUnyoProjectID()->Assign(row.ZXUnyoProjectID());
    AKey.ZXKikanID()->Assign(ADesk.ZXKikanID());
    AKey.ZXMonthDate()->SetDate(rtl::firstDayOfMonth(ADesk.ZXMonthDate()->Date()));
}
