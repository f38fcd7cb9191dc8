/*
 * Stores a certification event over four tables and lists the events of one recipient. The row in
 * kEventTable links the event's key to a sequence number and an issue date; the history and limit
 * rows are found by the first, the certificate by the second. TZBRiyosyaNintei keeps these two
 * links in CSeqNO and CKoufuDate, apart from the editable values in ZBKaigoJyoho, so that a delete
 * goes by what was last loaded or saved. The statements run on the query of the global gFuncParam,
 * one after another, and a failed one ends the method with false. The view reads the same tables
 * in one join and fills the same class, but with fewer fields.
 */
#include "framework/forms/certification/ZBRiyosyaNintei.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSql.h"

#include "platform/db/Query.h"

#include <algorithm>
#include <vector>

ZX_REGISTER_CLASS(TZBRiyosyaNintei, TZXEventRec)
ZX_REGISTER_CLASS(TZBRiyosyaNinteiView, TZXBasic)

namespace {

const QString kEventTable = QStringLiteral("BASIC.RK要介護認定情報");
const QString kCertificateTable = QStringLiteral("BASIC.介護保険証");
const QString kHistoryTable = QStringLiteral("BASIC.要介護認定情報履歴");
const QString kLimitTable = QStringLiteral("BASIC.審査会指定SVC種類");

// Gives null while no gFuncParam is set up. The statements of both classes use this one query, so
// a result must be read to its end before the next statement starts.
db::Query* sharedQuery()
{
    return gFuncParam != nullptr ? gFuncParam->clQuery1 : nullptr;
}

// Runs the statement the builder holds; false (the builder has shown the error) when
// it failed.
bool run(TZXSQL& ASql)
{
    // The error state is taken before Fin() ends the statement, and Fin() is called on success and
    // failure alike. For statements without a result only: after run() there are no rows left to
    // read.
    ASql.Run();
    const bool ok = !ASql.Error();
    ASql.Fin();
    return ok;
}

// Reads two columns into the two ends of a range. Each end is loaded by itself, so a period may
// have just one of its dates.
void loadRange(TZXSQL& ASql, const QString& AFrom, const QString& ATo, TZXDateRange* ARange)
{
    ASql.LoadClass(AFrom, ARange->FrDate());
    ASql.LoadClass(ATo, ARange->ToDate());
}

// Counterpart of loadRange. The column names must be given in the same order, start before end, or
// the period comes back reversed.
void saveRange(TZXSQL& ASql, const QString& AFrom, const QString& ATo, const TZXDateRange* ARange)
{
    ASql.SaveClass(AFrom, ARange->FrDate());
    ASql.SaveClass(ATo, ARange->ToDate());
}

} // namespace

TZBRiyosyaNintei::TZBRiyosyaNintei(TObject* AOwner) : TZXEventRec(AOwner)
{
    // The event with its certification row; the certificate and history rows follow the
    // certification row, which every save rewrites.
    GuardByEvent({{kEventTable,
                   {{QStringLiteral("運用ID"), [this] { return ZXOpenKey()->ZXUnyoGroupID(); }},
                    {QStringLiteral("イベント日"), [this] { return ZXOpenKey()->ZXEventDate(); }},
                    {QStringLiteral("イベントID"), [this] { return ZXOpenKey()->ZXEventID(); }}}}});
    // The number is asked for through this callback rather than set by the form. It is unique per
    // recipient only, so history and limit rows are always addressed by ＩＤ番号 together with ＳＥＱＮＯ.
    ZBKaigoJyoho->SeqNO->OnGetNewNumber = [this] { return NextSeqNO(); };
    AutoNumberInsert(ZBKaigoJyoho->SeqNO, atSaving);
}

TZBRiyosyaNintei::~TZBRiyosyaNintei() = default;

// Takes the recipient's highest history number plus one: with rows 1, 2 and 3 the result is 4, and
// for a recipient without rows it is 1. A failed read gives -1. The statement is built on ZXS2,
// since loading, saving and deleting build theirs on ZXS.
int TZBRiyosyaNintei::NextSeqNO() const
{
    TZXSQL& sql = ZXS2();
    sql.Ini(sharedQuery(), rmSelect);
    sql.AddTable(kHistoryTable);
    sql.AddField(QStringLiteral("max(ＳＥＱＮＯ) as 最大ＳＥＱＮＯ"));
    sql.AddWhereEqual(QStringLiteral("ＩＤ番号"), ZXOpenKey()->ZXRiyosyaID());
    sql.Run();
    const int next = sql.Error() ? -1 : sql.LoadInteger(QStringLiteral("最大ＳＥＱＮＯ")) + 1;
    sql.Fin();
    return next;
}

// Adds the same three columns that SaveToDB writes as the key of the link row; a change to one
// side has to be made on the other as well.
void TZBRiyosyaNintei::AddEventKey(TZXSQL& ASql) const
{
    const TZXOpenKey& key = *ZXOpenKey();
    ASql.AddWhere(QStringLiteral("運用ID = :運用ID"), QStringLiteral("運用ID"), key.ZXUnyoGroupID());
    ASql.AddWhereEqual(QStringLiteral("イベント日"), key.ZXEventDate());
    ASql.AddWhereEqual(QStringLiteral("イベントID"), key.ZXEventID());
}

// Reads in a fixed order: the link row first, because CSeqNO and CKoufuDate taken from it are the
// search values of the three reads that follow. A read that finds nothing is not an error; the
// fields concerned are left as they were and the result is still true.
bool TZBRiyosyaNintei::LoadFromDB()
{
    if (!TZXEventRec::LoadFromDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    TZBKaigoJyoho& nintei = *ZBKaigoJyoho;
    TZXSQL& sql = ZXS();

    sql.Ini(sharedQuery(), rmSelect);
    sql.AddTable(kEventTable);
    sql.AddField(QStringLiteral("ＳＥＱＮＯ, 交付年月日"));
    AddEventKey(sql);
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF()) {
        sql.LoadClass(QStringLiteral("ＳＥＱＮＯ"), CSeqNO);
        sql.LoadClass(QStringLiteral("交付年月日"), CKoufuDate);
        // The date is loaded a second time as the date of the stored certificate. The user may
        // then edit the issue date in ZBKaigoJyoho without the old row's key getting lost.
        sql.LoadClass(QStringLiteral("交付年月日"), CKoufuDate_OldPreKey);
    }
    sql.Fin();

    // The certificate is found by the recipient and the date just read, not by the event. A
    // certification without an issue date has no such row, and the certificate fields then stay
    // unfilled.
    sql.Ini(sharedQuery(), rmSelect);
    sql.AddTable(kCertificateTable);
    sql.AddField(QStringLiteral("被保険者番号, 市町村ＣＤ, 被保険者資格区分, 交付年月日, 有効期限, 表示用交付年月日"));
    sql.AddWhereEqual(QStringLiteral("ＩＤ番号"), key.ZXRiyosyaID());
    sql.AddWhereEqual(QStringLiteral("交付年月日"), CKoufuDate);
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF()) {
        sql.LoadClass(QStringLiteral("被保険者番号"), nintei.HihokensyaNum);
        sql.LoadClass(QStringLiteral("市町村ＣＤ"), nintei.HokensyaCD);
        sql.LoadClass(QStringLiteral("被保険者資格区分"), nintei.SikakuKubun);
        sql.LoadClass(QStringLiteral("交付年月日"), nintei.KofuDate);
        sql.LoadClass(QStringLiteral("有効期限"), nintei.Yukokigen);
        sql.LoadClass(QStringLiteral("表示用交付年月日"), nintei.KofuDateDisp);
    }
    sql.Fin();

    // One history row feeds two places: the values shared with other users of TZBKaigoJyoho go
    // into nintei, the ones particular to this event into the members of this class.
    sql.Ini(sharedQuery(), rmSelect);
    sql.AddTable(kHistoryTable);
    sql.AddField(QStringLiteral("*"));
    sql.AddWhereEqual(QStringLiteral("ＩＤ番号"), key.ZXRiyosyaID());
    sql.AddWhere(QStringLiteral("ＳＥＱＮＯ = :ＳＥＱＮＯ"), QStringLiteral("ＳＥＱＮＯ"), CSeqNO);
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF()) {
        sql.LoadClass(QStringLiteral("ＳＥＱＮＯ"), nintei.SeqNO);
        sql.LoadClass(QStringLiteral("認定状況"), nintei.NinteiJyokyo);
        sql.LoadClass(QStringLiteral("認定回数"), nintei.NinteiKaisu);
        sql.LoadClass(QStringLiteral("申請種別ＣＤ"), nintei.SinseiSyubetuCD);
        sql.LoadClass(QStringLiteral("申請年月日"), nintei.SinseiDate);
        sql.LoadClass(QStringLiteral("認定決定日"), nintei.NinteiDate);
        sql.LoadClass(QStringLiteral("二次要介護区分ＣＤ"), nintei.YokaigoKubunCD);
        sql.LoadClass(QStringLiteral("審査会意見等"), nintei.SinsakaiIken);
        loadRange(sql, QStringLiteral("有効期間開始"), QStringLiteral("有効期間終了"), nintei.YukoKikan);
        loadRange(sql, QStringLiteral("訪問通所適用期間自"), QStringLiteral("訪問通所適用期間至"), nintei.HomonTekiyoKikan);
        sql.LoadClass(QStringLiteral("訪問通所限度基準額"), nintei.HomonGendoKijunGaku);
        sql.LoadClass(QStringLiteral("新認定調査日"), SinNinteiTyosaDate);
        sql.LoadClass(QStringLiteral("外部委託上限額"), nintei.GaibuItakuJyogenGaku);

        sql.LoadClass(QStringLiteral("申請者区分"), SinseisyaKubun);
        sql.LoadClass(QStringLiteral("家族ＣＤ"), SinseiKazokuCD);
        sql.LoadClass(QStringLiteral("サービス機関ＣＤ"), SinseiKikanCD);
        sql.LoadClass(QStringLiteral("労務士氏名"), RomusiName);
        // Postal code, address and telephone are composite members, so they are filled from text
        // through their setters. SaveToDB writes them back through the matching getters.
        RomusiYubin->SetYubinText(sql.LoadString(QStringLiteral("労務士郵便番号")));
        RomusiAddress->SetAddress1(sql.LoadString(QStringLiteral("労務士住所１")));
        RomusiAddress->SetAddress2(sql.LoadString(QStringLiteral("労務士住所２")));
        RomusiTel->SetTelText(sql.LoadString(QStringLiteral("労務士電話番号")));
        sql.LoadClass(QStringLiteral("認定調査日"), NinteiTyosaDate);
        sql.LoadClass(QStringLiteral("特記事項調査日"), TokkiJikoTyosaDate);
        sql.LoadClass(QStringLiteral("主治医意見書記入日"), IkensyoKinyuDate);
        sql.LoadClass(QStringLiteral("一次判定年月日"), IchijiHanteiDate);
        sql.LoadClass(QStringLiteral("一次要介護区分ＣＤ"), IchijiYokaigoKubunCD);
        sql.LoadClass(QStringLiteral("認定結果更新日付"), KekkaKosinDate);
        sql.LoadClass(QStringLiteral("判定結果理由"), HanteiKekkaRiyu);
        sql.LoadClass(QStringLiteral("利用同意有無"), RiyoDouiUmu);
        loadRange(sql, QStringLiteral("短期入所管理期間自"), QStringLiteral("短期入所管理期間至"), TankiKanriKikan);
        sql.LoadClass(QStringLiteral("短期入所限度基準額"), TankiGendoKijunGaku);
        sql.LoadClass(QStringLiteral("ペアフラグ"), PairFlg);
        sql.LoadClass(QStringLiteral("新特記事項調査日"), SinTokkiJikoTyosaDate);
        sql.LoadClass(QStringLiteral("新利用同意有無"), SinRiyoDouiUmu);
    }
    sql.Fin();

    // The limits are the one part with several rows. Each row becomes a new item in
    // SyuruiGendoList, in the order the database returns them, as no order is asked for.
    sql.Ini(sharedQuery(), rmSelect);
    sql.AddTable(kLimitTable);
    sql.AddField(QStringLiteral("ＳＥＱＮＯ, 社会資源ＣＤ, 支給限度額"));
    sql.AddWhereEqual(QStringLiteral("ＩＤ番号"), key.ZXRiyosyaID());
    sql.AddWhere(QStringLiteral("ＳＥＱＮＯ = :ＳＥＱＮＯ"), QStringLiteral("ＳＥＱＮＯ"), CSeqNO);
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* limit = zx::zx_cast<TZBSyuruiGendo>(nintei.SyuruiGendoList->ZXAdd());
        sql.LoadClass(QStringLiteral("ＳＥＱＮＯ"), limit->SeqNO);
        sql.LoadClass(QStringLiteral("社会資源ＣＤ"), limit->SyakaiSigenCD);
        sql.LoadClass(QStringLiteral("支給限度額"), limit->SyuruiGendogaku);
    }
    sql.Fin();
    return true;
}

// Removes the event through the base class and then the rows belonging to it. The rows are found
// by CSeqNO and CKoufuDate, not by the values in ZBKaigoJyoho, because those may have been edited
// since the last load or save. Nothing is rolled back here: after a false result the caller has to
// undo the deletes already made.
bool TZBRiyosyaNintei::DeleteDB()
{
    if (!TZXEventRec::DeleteDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    TZXSQL& sql = ZXS();

    sql.Ini(sharedQuery(), rmDelete);
    sql.AddTable(kEventTable);
    AddEventKey(sql);
    if (!run(sql))
        return false;
    // CSeqNO is null until a load or a save has set it. Without a number there is no history row
    // to name, so the delete is left out.
    if (!CSeqNO->IsNull()) {
        sql.Ini(sharedQuery(), rmDelete);
        sql.AddTable(kHistoryTable);
        sql.AddWhereEqual(QStringLiteral("ＩＤ番号"), key.ZXRiyosyaID());
        sql.AddWhere(QStringLiteral("ＳＥＱＮＯ = :ＳＥＱＮＯ"), QStringLiteral("ＳＥＱＮＯ"), CSeqNO);
        if (!run(sql))
            return false;
    }
    // No issue date means that no certificate was written, see the same test in SaveToDB.
    if (!CKoufuDate->IsNull()) {
        sql.Ini(sharedQuery(), rmDelete);
        sql.AddTable(kCertificateTable);
        sql.AddWhereEqual(QStringLiteral("ＩＤ番号"), key.ZXRiyosyaID());
        sql.AddWhereEqual(QStringLiteral("交付年月日"), CKoufuDate);
        if (!run(sql))
            return false;
    }
    if (!CKoufuDate_OldPreKey->IsNull() && CDeletePreKey->Value()) {
        // Only the recipient's own certificate of that day: a certificate is keyed by
        // recipient and issue date.
        sql.Ini(sharedQuery(), rmDelete);
        sql.AddTable(kCertificateTable);
        sql.AddWhereEqual(QStringLiteral("ＩＤ番号"), key.ZXRiyosyaID());
        sql.AddWhere(QStringLiteral("交付年月日 = :旧交付年月日"), QStringLiteral("旧交付年月日"), CKoufuDate_OldPreKey);
        if (!run(sql))
            return false;
    }
    // The limit rows hang on the same number as the history row and need the same test for null.
    if (!CSeqNO->IsNull()) {
        sql.Ini(sharedQuery(), rmDelete);
        sql.AddTable(kLimitTable);
        sql.AddWhereEqual(QStringLiteral("ＩＤ番号"), key.ZXRiyosyaID());
        sql.AddWhere(QStringLiteral("ＳＥＱＮＯ = :ＳＥＱＮＯ"), QStringLiteral("ＳＥＱＮＯ"), CSeqNO);
        if (!run(sql))
            return false;
    }
    return true;
}

// Writes with inserts only, so the rows of an earlier save must be gone once the base class has
// done its part. The caller provides the transaction: a false result can leave some of the tables
// written.
bool TZBRiyosyaNintei::SaveToDB()
{
    TZXOpenKey& key = *ZXOpenKey();
    TZBKaigoJyoho& nintei = *ZBKaigoJyoho;
    // The validity period becomes the period of the event. It has to be copied before the base
    // save, which works with the open key.
    key.ZXDateRange()->Assign(nintei.YukoKikan);
    if (!TZXEventRec::SaveToDB())
        return false;
    TZXSQL& sql = ZXS();

    // SeqNO must have its number by now, since the link row, the history row and the limit rows
    // all store it and are later joined through it.
    sql.Ini(sharedQuery(), rmInsert);
    sql.AddTable(kEventTable);
    sql.SaveClass(QStringLiteral("運用ID"), key.ZXUnyoGroupID());
    sql.SaveClass(QStringLiteral("イベント日"), key.ZXEventDate());
    sql.SaveClass(QStringLiteral("イベントID"), key.ZXEventID());
    sql.SaveClass(QStringLiteral("ＳＥＱＮＯ"), nintei.SeqNO);
    sql.SaveClass(QStringLiteral("交付年月日"), nintei.KofuDate);
    if (!run(sql))
        return false;

    // The issue date is part of the certificate's key, so without it no certificate is written.
    // The link and history rows are written all the same, but joins on 交付年月日 cannot match a null
    // date: such a certification gets no pair number from UpdatePairFlags and does not appear in
    // the view.
    if (!nintei.KofuDate->IsNull()) {
        sql.Ini(sharedQuery(), rmInsert);
        sql.AddTable(kCertificateTable);
        sql.SaveClass(QStringLiteral("ＩＤ番号"), key.ZXRiyosyaID());
        sql.SaveClass(QStringLiteral("被保険者番号"), nintei.HihokensyaNum);
        sql.SaveClass(QStringLiteral("市町村ＣＤ"), nintei.HokensyaCD);
        sql.SaveClass(QStringLiteral("被保険者資格区分"), nintei.SikakuKubun);
        sql.SaveClass(QStringLiteral("交付年月日"), nintei.KofuDate);
        sql.SaveClass(QStringLiteral("有効期限"), nintei.Yukokigen);
        sql.SaveClass(QStringLiteral("表示用交付年月日"), nintei.KofuDateDisp);
        if (!run(sql))
            return false;
    }

    sql.Ini(sharedQuery(), rmInsert);
    sql.AddTable(kHistoryTable);
    sql.SaveClass(QStringLiteral("ＩＤ番号"), key.ZXRiyosyaID());
    sql.SaveClass(QStringLiteral("ＳＥＱＮＯ"), nintei.SeqNO);
    // LoadFromDB takes the issue date from the link row; this copy in the history row is what
    // UpdatePairFlags joins to the certificate.
    sql.SaveClass(QStringLiteral("交付年月日"), nintei.KofuDate);
    sql.SaveClass(QStringLiteral("認定状況"), nintei.NinteiJyokyo);
    sql.SaveClass(QStringLiteral("認定回数"), nintei.NinteiKaisu);
    sql.SaveClass(QStringLiteral("申請種別ＣＤ"), nintei.SinseiSyubetuCD);
    sql.SaveClass(QStringLiteral("申請年月日"), nintei.SinseiDate);
    sql.SaveClass(QStringLiteral("申請者区分"), SinseisyaKubun);
    sql.SaveClass(QStringLiteral("家族ＣＤ"), SinseiKazokuCD);
    sql.SaveClass(QStringLiteral("サービス機関ＣＤ"), SinseiKikanCD);
    sql.SaveClass(QStringLiteral("労務士氏名"), RomusiName);
    sql.SaveString(QStringLiteral("労務士郵便番号"), RomusiYubin->GetYubinText());
    sql.SaveString(QStringLiteral("労務士住所１"), RomusiAddress->Address1());
    sql.SaveString(QStringLiteral("労務士住所２"), RomusiAddress->Address2());
    sql.SaveString(QStringLiteral("労務士電話番号"), RomusiTel->GetTelText());
    sql.SaveClass(QStringLiteral("認定調査日"), NinteiTyosaDate);
    sql.SaveClass(QStringLiteral("特記事項調査日"), TokkiJikoTyosaDate);
    sql.SaveClass(QStringLiteral("主治医意見書記入日"), IkensyoKinyuDate);
    sql.SaveClass(QStringLiteral("一次判定年月日"), IchijiHanteiDate);
    sql.SaveClass(QStringLiteral("一次要介護区分ＣＤ"), IchijiYokaigoKubunCD);
    sql.SaveClass(QStringLiteral("認定結果更新日付"), KekkaKosinDate);
    sql.SaveClass(QStringLiteral("認定決定日"), nintei.NinteiDate);
    sql.SaveClass(QStringLiteral("二次要介護区分ＣＤ"), nintei.YokaigoKubunCD);
    sql.SaveClass(QStringLiteral("判定結果理由"), HanteiKekkaRiyu);
    sql.SaveClass(QStringLiteral("審査会意見等"), nintei.SinsakaiIken);
    saveRange(sql, QStringLiteral("有効期間開始"), QStringLiteral("有効期間終了"), nintei.YukoKikan);
    sql.SaveClass(QStringLiteral("利用同意有無"), RiyoDouiUmu);
    saveRange(sql, QStringLiteral("訪問通所適用期間自"), QStringLiteral("訪問通所適用期間至"), nintei.HomonTekiyoKikan);
    sql.SaveClass(QStringLiteral("訪問通所限度基準額"), nintei.HomonGendoKijunGaku);
    saveRange(sql, QStringLiteral("短期入所管理期間自"), QStringLiteral("短期入所管理期間至"), TankiKanriKikan);
    sql.SaveClass(QStringLiteral("短期入所限度基準額"), TankiGendoKijunGaku);
    // Only a provisional value for a certification with a certificate: UpdatePairFlags below works
    // the number out anew and overwrites it in the table. The PairFlg member itself is not updated
    // and shows the new number after the next load.
    sql.SaveClass(QStringLiteral("ペアフラグ"), PairFlg);
    sql.SaveClass(QStringLiteral("新認定調査日"), SinNinteiTyosaDate);
    sql.SaveClass(QStringLiteral("新特記事項調査日"), SinTokkiJikoTyosaDate);
    sql.SaveClass(QStringLiteral("新利用同意有無"), SinRiyoDouiUmu);
    // Derived from the care level at every save and not read back by LoadFromDB. The level with
    // code 3, for example, is stored as class 1.
    sql.SaveString(QStringLiteral("保険給付区分"), recipients::careClassOfLevel(nintei.CareLevel()));
    // An amount that is not set is passed as an empty string, which keeps it apart from a limit of
    // 0.
    sql.SaveString(QStringLiteral("外部委託上限額"),
                   nintei.GaibuItakuJyogenGaku->IsNull() ? QString() : nintei.GaibuItakuJyogenGaku->GetNumberText());
    if (!run(sql))
        return false;

    // Every list item gets its own insert under the number of this certification; an empty list
    // writes nothing.
    for (int index = 0; index < nintei.SyuruiGendoList->Count(); ++index) {
        const auto* limit = zx::zx_cast<TZBSyuruiGendo>(nintei.SyuruiGendoList->Items(index));
        sql.Ini(sharedQuery(), rmInsert);
        sql.AddTable(kLimitTable);
        sql.SaveClass(QStringLiteral("ＩＤ番号"), key.ZXRiyosyaID());
        sql.SaveClass(QStringLiteral("ＳＥＱＮＯ"), nintei.SeqNO);
        sql.SaveClass(QStringLiteral("社会資源ＣＤ"), limit->SyakaiSigenCD);
        sql.SaveClass(QStringLiteral("支給限度額"), limit->SyuruiGendogaku);
        if (!run(sql))
            return false;
    }

    // Must come after the history and certificate inserts, because it reads both tables and has to
    // see the new certification among the others.
    if (!UpdatePairFlags())
        return false;
    // Only now, with every row written, do the link fields move on to the new values. After a
    // failure they still name the rows stored before, which is what DeleteDB needs once the caller
    // has rolled back.
    CSeqNO->Assign(nintei.SeqNO);
    CKoufuDate->Assign(nintei.KofuDate);
    CKoufuDate_OldPreKey->Assign(CKoufuDate);
    return true;
}

int TZBRiyosyaNintei::PairFlagOf(const QString& AKind, const QString& AOtherKind, int APrevious, int ALast)
{
    return recipients::GetPairFlg(AKind, AOtherKind, APrevious, ALast);
}

// Works in two passes: it first reads number and kind of all the recipient's certifications into
// memory, then computes and updates row by row. The passes cannot be merged, because the updates
// use the query the rows are read from. Each number depends on the row's own kind, the kind that
// follows and the numbers given so far, so one new certification can change the row before it.
bool TZBRiyosyaNintei::UpdatePairFlags()
{
    struct Row {
        int seqNo;
        QString kind;
    };
    std::vector<Row> rows;
    TZXSQL& sql = ZXS();
    sql.Ini(sharedQuery(), rmSelect);
    sql.AddTable(QStringLiteral("BASIC.介護保険証 a, BASIC.要介護認定情報履歴 b"));
    sql.AddField(QStringLiteral("b.ＳＥＱＮＯ, b.申請種別ＣＤ"));
    sql.AddWhereParam(QStringLiteral("IDNum"), ZXOpenKey()->ZXRiyosyaID());
    // The one parameter IDNum stands twice in the condition and limits both tables to the
    // recipient. The join on the issue date leaves out history rows without a certificate.
    sql.AddWhereString(QStringLiteral("a.ＩＤ番号 = :IDNum and b.ＩＤ番号 = :IDNum and a.交付年月日 = b.交付年月日"));
    // The order is essential: the loop below takes neighbouring rows as neighbouring
    // certifications.
    sql.AddOrderBy(QStringLiteral("b.ＳＥＱＮＯ"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next())
        rows.push_back({sql.LoadInteger(QStringLiteral("ＳＥＱＮＯ")),
                        QString::number(sql.LoadInteger(QStringLiteral("申請種別ＣＤ")))});
    sql.Fin();

    // Holds each number other than 0 once, in the order first given, so its last entry is the
    // newest pair. This differs from previous, which is the number of the row just before and may
    // be 0: after the numbers 1, 1, 0 the next row gets previous 0 and last 1.
    std::vector<int> given;
    int previous = 0;
    const std::size_t count = rows.size();
    for (std::size_t index = 0; index < count; ++index) {
        const int last = given.empty() ? 0 : given.back();
        int number = 0;
        // A lone certification gets 0 without asking PairFlagOf. The first of several has no
        // number before it and passes 0 and 0, and the final one has no follower and passes kind 1
        // instead. The kinds 1, 3, 1, 4, 4 give 1, 1, 2, 2, 2: the third row opens pair 2 because
        // a 4 follows it.
        if (index == 0)
            number = count == 1 ? 0 : PairFlagOf(rows[0].kind, rows[1].kind, 0, 0);
        else if (index + 1 < count)
            number = PairFlagOf(rows[index].kind, rows[index + 1].kind, previous, last);
        else
            number = PairFlagOf(rows[index].kind, QStringLiteral("1"), previous, last);
        previous = number;

        sql.Ini(sharedQuery(), rmUpdate);
        sql.AddTable(kHistoryTable);
        // 0 means no pair and is stored as an empty value, not as the digit 0. This also clears a
        // number left from an earlier save.
        if (number == 0)
            sql.SaveString(QStringLiteral("ペアフラグ"), QString());
        else
            sql.SaveInteger(QStringLiteral("ペアフラグ"), number);
        // The parameter is handed over by address, so seqNo has to live until run() has executed
        // the statement.
        TZXNumber seqNo;
        seqNo.SetNumber(rows[index].seqNo);
        sql.AddWhereParam(QStringLiteral("P1"), ZXOpenKey()->ZXRiyosyaID());
        sql.AddWhereParam(QStringLiteral("P2"), &seqNo);
        sql.AddWhereString(QStringLiteral("ＩＤ番号 = :P1 and ＳＥＱＮＯ = :P2"));
        if (!run(sql))
            return false;
        // The rows of a pair share a number, which is noted only the first time.
        if (number != 0 && std::find(given.begin(), given.end(), number) == given.end())
            given.push_back(number);
    }
    return true;
}

// ---- the view --------------------------------------------------------------------------

TZBRiyosyaNinteiView::TZBRiyosyaNinteiView(TObject* AOwner) : TZXBasic(AOwner) {}

// Replaces the list with the events that match the open key. Each item is filled from the joined
// row alone; fields outside the select list, such as the limits or RomusiName, stay empty. An item
// therefore needs its own LoadFromDB before it is saved, or the empty fields would be written.
bool TZBRiyosyaNinteiView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    RiyosyaNinteiList->Clear();
    const TZXOpenKey& key = *ZXOpenKey();
    // Without a recipient the answer is an empty list and success. The list is cleared before this
    // test, so the entries of the previous recipient do not stay.
    if (key.ZXRiyosyaID()->IsNull())
        return true;

    TZXSQL& sql = ZXS();
    sql.Ini(sharedQuery(), rmSelect);
    sql.AddTable(QStringLiteral("BASIC.RK要介護認定情報 A, BASIC.要介護認定情報履歴 B, BASIC.介護保険証 C, "
                                "GROUPWARE.REイベント記録 D"));
    sql.AddField(QStringLiteral("A.運用ID, A.イベント日, A.イベントID, A.ＳＥＱＮＯ, A.交付年月日, B.有効期間開始, "
                                "B.有効期間終了, B.二次要介護区分ＣＤ, B.申請種別ＣＤ, B.認定状況, B.認定決定日, "
                                "C.被保険者番号, C.市町村ＣＤ, C.表示用交付年月日, D.利用者ID"));
    // The event record is tied to the link row by the three parts of the event key, and the link
    // row to history and certificate by sequence number and issue date. All are inner joins: an
    // event lacking one of the rows is not listed.
    sql.AddWhereString(QStringLiteral("D.運用グループID = A.運用ID"));
    sql.AddWhereString(QStringLiteral("D.イベント日 = A.イベント日"));
    sql.AddWhereString(QStringLiteral("D.イベントID = A.イベントID"));
    sql.AddWhere(QStringLiteral("D.運用グループID = :運用グループID"), QStringLiteral("運用グループID"),
                 key.ZXUnyoGroupID());
    sql.AddWhere(QStringLiteral("D.運用事業ID = :運用事業ID"), QStringLiteral("運用事業ID"), key.ZXUnyoProjectID());
    // The task narrows the list only when the key has one; otherwise the events of all tasks in
    // the project are listed.
    if (!key.ZXUnyoGyomuID()->IsNull())
        sql.AddWhere(QStringLiteral("D.運用業務ID = :運用業務ID"), QStringLiteral("運用業務ID"), key.ZXUnyoGyomuID());
    sql.AddWhere(QStringLiteral("D.利用者ID = :利用者ID"), QStringLiteral("利用者ID"), key.ZXRiyosyaID());
    sql.AddWhereString(QStringLiteral("D.利用者ID = B.ＩＤ番号"));
    sql.AddWhereString(QStringLiteral("A.ＳＥＱＮＯ = B.ＳＥＱＮＯ"));
    sql.AddWhereString(QStringLiteral("D.利用者ID = C.ＩＤ番号"));
    sql.AddWhereString(QStringLiteral("A.交付年月日 = C.交付年月日"));
    // In SQL this comparison is not true for null either, so rows without a kind drop out together
    // with kind 6.
    if (CNotGendoHenko->Value())
        sql.AddWhereString(QStringLiteral("B.申請種別ＣＤ <> 6"));
    sql.AddOrderBy(QStringLiteral("B.ＳＥＱＮＯ DESC"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* event = zx::zx_cast<TZBRiyosyaNintei>(RiyosyaNinteiList->ZXAdd());
        TZXOpenKey& eventKey = *event->ZXOpenKey();
        // The view's key is copied first for the parts the query does not return. The row's own
        // values then go on top; in the other order they would be overwritten.
        eventKey.Assign(&key);
        sql.LoadClass(QStringLiteral("利用者ID"), eventKey.ZXRiyosyaID());
        sql.LoadClass(QStringLiteral("運用ID"), eventKey.ZXUnyoGroupID());
        sql.LoadClass(QStringLiteral("イベント日"), eventKey.ZXEventDate());
        sql.LoadClass(QStringLiteral("イベントID"), eventKey.ZXEventID());
        TZBKaigoJyoho& nintei = *event->ZBKaigoJyoho;
        // Sequence number and issue date are loaded twice, once as the link fields that DeleteDB
        // goes by and once as the values shown.
        sql.LoadClass(QStringLiteral("ＳＥＱＮＯ"), event->CSeqNO);
        sql.LoadClass(QStringLiteral("ＳＥＱＮＯ"), nintei.SeqNO);
        sql.LoadClass(QStringLiteral("交付年月日"), event->CKoufuDate);
        sql.LoadClass(QStringLiteral("交付年月日"), nintei.KofuDate);
        loadRange(sql, QStringLiteral("有効期間開始"), QStringLiteral("有効期間終了"), nintei.YukoKikan);
        sql.LoadClass(QStringLiteral("二次要介護区分ＣＤ"), nintei.YokaigoKubunCD);
        sql.LoadClass(QStringLiteral("申請種別ＣＤ"), nintei.SinseiSyubetuCD);
        sql.LoadClass(QStringLiteral("表示用交付年月日"), nintei.KofuDateDisp);
        sql.LoadClass(QStringLiteral("認定状況"), nintei.NinteiJyokyo);
        sql.LoadClass(QStringLiteral("被保険者番号"), nintei.HihokensyaNum);
        sql.LoadClass(QStringLiteral("認定決定日"), nintei.NinteiDate);
        sql.LoadClass(QStringLiteral("市町村ＣＤ"), nintei.HokensyaCD);
    }
    sql.Fin();
    return true;
}

// Searches the loaded list without touching the database, comparing ID and date together since
// both are part of the event key. The result is the list's own item, and the next LoadFromDB
// clears that list.
TZBRiyosyaNintei* TZBRiyosyaNinteiView::FindByEvent(int AEventID, TDateTime AEventDate) const
{
    for (int index = 0; index < RiyosyaNinteiList->Count(); ++index) {
        auto* event = zx::zx_cast<TZBRiyosyaNintei>(RiyosyaNinteiList->Items(index));
        const TZXOpenKey& key = *event->ZXOpenKey();
        if (key.ZXEventID()->Number() == AEventID && key.ZXEventDate()->Date() == AEventDate)
            return event;
    }
    return nullptr;
}
