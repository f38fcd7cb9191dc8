/*
 * Keeps four kinds of resident detail as event records, each with a link row and a master row, and
 * lists one of these kinds for a resident. A function per kind describes its tables and columns as
 * a Link, and the shared detailrows steps do the reading and writing. In each record the link
 * members hold the key of the master row as last loaded or saved, while the detail holds what the
 * user edits. A save therefore takes the new key from the detail and moves the link members only
 * at the end. The list reads its records with one join instead of loading them one by one.
 */
#include "modules/care/facesheetdata/ZBRiyosyaDetails.h"

#include "modules/care/facesheetdata/DetailRows.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

ZX_REGISTER_CLASS(TZBRiyosyaTokuNyu, TZXEventRec)
ZX_REGISTER_CLASS(TZBRiyosyaKyufuSeigen, TZXEventRec)
ZX_REGISTER_CLASS(TZBRiyosyaKyufuSeigenView, TZXBasic)
ZX_REGISTER_CLASS(TZBRiyosyaKougaku, TZXEventRec)
ZX_REGISTER_CLASS(TZBRiyosyaFukushiKeigen, TZXEventRec)

namespace {

using detailrows::Columns;
using detailrows::Link;

// --- Special admission ---------------------------------------------------------------

Columns tokuNyuColumns(const TZBTokuteiNyusyo& ADetail)
{
    // The list is used for reading as well as writing. It includes the start date, because that is
    // part of the master row's key and the save has to write it. The entries point into ADetail,
    // so it must stay alive while the list is in use.
    const TZBFutanDankaiGendo& stage = *ADetail.FutanDankaiGendo;
    return {{QStringLiteral("適用年月日"), ADetail.TekiyoKikan->FrDate()},
            {QStringLiteral("有効期限"), ADetail.TekiyoKikan->ToDate()},
            {QStringLiteral("利用者負担段階ＣＤ"), stage.Code()},
            {QStringLiteral("食費負担限度額"), stage.SyokuhiGendoGaku},
            {QStringLiteral("ユニット型個室"), stage.UnitKosituGendoGaku},
            {QStringLiteral("ユ個室201204"), stage.UKosituGendoGaku201204},
            {QStringLiteral("ユニット型準個室"), stage.UnitJyunKosituGendoGaku},
            {QStringLiteral("従来型個室福祉"), stage.JyuraiKosituFukusiGendoGaku},
            {QStringLiteral("従来型個室医療"), stage.JyuraiKosituIryoGendoGaku},
            {QStringLiteral("多床室"), stage.TasyosituGendoGaku},
            {QStringLiteral("備考"), ADetail.Biko}};
}

Link tokuNyuLink(TZBRiyosyaTokuNyu& ARecord)
{
    // TekiyoDate appears twice on purpose: the load first reads the link row's date into it and
    // then looks up the master row by it. The initializers follow the order of Link's members, and
    // the third and fourth look alike, so swapping them would go unnoticed here.
    return {QStringLiteral("BASIC.RK特入介護サービス費"),
            QStringLiteral("BASIC.特入介護サービス費等"),
            {{QStringLiteral("適用年月日"), ARecord.TekiyoDate}},
            {{QStringLiteral("適用年月日"), ARecord.TekiyoDate}},
            tokuNyuColumns(*ARecord.ZBTokuteiNyusyo)};
}

// --- Benefit restriction or reduction ----------------------------------------------------

Columns kyufuColumns(const TZBKyufuritu& ADetail)
{
    // RiyosyaGenmenRitu is not among these columns, because that rate is kept in the link row and
    // not in the master row.
    return {{QStringLiteral("減免開始年月日"), ADetail.TekiyoKikan->FrDate()},
            {QStringLiteral("減免終了年月日"), ADetail.TekiyoKikan->ToDate()},
            {QStringLiteral("減免給付率"), ADetail.Kyufuritu},
            {QStringLiteral("内容"), ADetail.Naiyo},
            {QStringLiteral("負担割合証給付率"), ADetail.FutanWariaisyoKyufuritu}};
}

Link kyufuLink(TZBRiyosyaKyufuSeigen& ARecord)
{
    // Two columns are read from the link row, but only the start date names the master row. The
    // rate is carried along as data.
    return {QStringLiteral("BASIC.RK給付制限減免情報"),
            QStringLiteral("BASIC.利用者減免給付"),
            {{QStringLiteral("減免開始年月日"), ARecord.GenmenKaishiDate},
             {QStringLiteral("利用者減免率"), ARecord.RiyosyaGenmenRitu}},
            {{QStringLiteral("減免開始年月日"), ARecord.GenmenKaishiDate}},
            kyufuColumns(*ARecord.ZBKyufuritu)};
}

// --- High-cost services ------------------------------------------------------------------

// The class every high-cost row is stored under.
struct KougakuClass {
    // A Link keeps a pointer to this text, so the object must live at least as long as the Link
    // made with it. That is why the callers declare it as a local variable first.
    KougakuClass() { text.SetText(QStringLiteral("1")); }
    TZXText text;
};

Link kougakuLink(TZBRiyosyaKougaku& ARecord, KougakuClass& AClass)
{
    // Here the master row is named by class, start and end, not by a start date alone. The class
    // in the key points at AClass, while the class read from the link row goes to KougakuKbn. The
    // load replaces the first key entry by its index, so the class must stay first in that list.
    TZBKogaku& detail = *ARecord.ZBKogaku;
    return {QStringLiteral("BASIC.RK高額サービス費"),
            QStringLiteral("BASIC.高額サービス費"),
            {{QStringLiteral("高額サービス区分"), ARecord.KougakuKbn},
             {QStringLiteral("開始年月日"), ARecord.TekiyoDate->FrDate()},
             {QStringLiteral("終了年月日"), ARecord.TekiyoDate->ToDate()}},
            {{QStringLiteral("高額サービス区分"), &AClass.text},
             {QStringLiteral("開始年月日"), ARecord.TekiyoDate->FrDate()},
             {QStringLiteral("終了年月日"), ARecord.TekiyoDate->ToDate()}},
            {{QStringLiteral("高額サービス区分"), detail.KogakuKubun},
             {QStringLiteral("開始年月日"), detail.TekiyoKikan->FrDate()},
             {QStringLiteral("終了年月日"), detail.TekiyoKikan->ToDate()},
             {QStringLiteral("所得区分ＣＤ"), detail.SyotokuKubunCD},
             {QStringLiteral("上限額"), detail.Jyogengaku},
             {QStringLiteral("代理受領有無"), detail.DairiUmu, true},
             {QStringLiteral("内容"), detail.Naiyo}}};
}

// --- Social-welfare reduction ------------------------------------------------------------

Columns keigenColumns(const TZBHojinKeigen& ADetail)
{
    // The start date comes from the detail's period, so an edited period is written under its new
    // start. The link member keeps the old one until the save is done.
    return {{QStringLiteral("適用年月日"), ADetail.TekiyoKikan->FrDate()},
            {QStringLiteral("有効期限"), ADetail.TekiyoKikan->ToDate()},
            {QStringLiteral("減額割合"), ADetail.KeigenWariai},
            {QStringLiteral("備考"), ADetail.Biko},
            {QStringLiteral("確認番号"), ADetail.KakuninNum},
            {QStringLiteral("介護費軽減非対象"), ADetail.KaigohiKeigenHitaisyo, true},
            {QStringLiteral("介護費計算区分"), ADetail.KaigohiKeisanKbn},
            {QStringLiteral("食費等減額割合"), ADetail.SyokuhiKeigenWariai},
            {QStringLiteral("居住費減額割合"), ADetail.KyojyuhiKeigenWariai},
            {QStringLiteral("その他減額割合"), ADetail.SonotaKeigenWariai}};
}

Link keigenLink(TZBRiyosyaFukushiKeigen& ARecord)
{
    // As with special admission, the start date is the whole link: read from the link row, then
    // used to find the master row.
    return {QStringLiteral("BASIC.RK社会福祉軽減"),
            QStringLiteral("BASIC.社会福祉利用負担軽減"),
            {{QStringLiteral("適用年月日"), ARecord.TekiyoDate}},
            {{QStringLiteral("適用年月日"), ARecord.TekiyoDate}},
            keigenColumns(*ARecord.ZBHojinKeigen)};
}

} // namespace

TZBRiyosyaTokuNyu::TZBRiyosyaTokuNyu(TObject* AOwner) : TZXEventRec(AOwner)
{
    AutoNumberInsert(ZXOpenKey()->ZXRirekiNO(), atSaving);
    // Both table names must be those given in tokuNyuLink. Otherwise the guard would watch other
    // rows than the ones this record writes.
    GuardByEvent({detailrows::eventRows(*this, QStringLiteral("BASIC.RK特入介護サービス費")),
                  detailrows::residentRows(*this, QStringLiteral("BASIC.特入介護サービス費等"))});
}

bool TZBRiyosyaTokuNyu::LoadFromDB()
{
    if (!TZXEventRec::LoadFromDB())
        return false;
    return detailrows::loadLinked(*this, tokuNyuLink(*this));
}

bool TZBRiyosyaTokuNyu::SaveToDB()
{
    // The period has to be set before the event's save, or the event would be stored with the
    // period it had before the edit.
    detailrows::setEventPeriod(*this, *ZBTokuteiNyusyo->TekiyoKikan);
    // The new start date is passed from the detail, because TekiyoDate must still name the old
    // master row while the event's save removes it. If the start moves from the 1st to the 15th,
    // the old rows are found by the 1st and the new ones written with the 15th. A failed event
    // save ends the condition before any linked row is written.
    if (!TZXEventRec::SaveToDB() ||
        !detailrows::saveLinked(*this, tokuNyuLink(*this),
                                {{QStringLiteral("適用年月日"), ZBTokuteiNyusyo->TekiyoKikan->FrDate()}},
                                tokuNyuColumns(*ZBTokuteiNyusyo)))
        return false;
    // Now the link names the row just written, so a further save or delete of the same object
    // finds it. After a failure this is not reached and the link keeps its earlier date.
    TekiyoDate->Assign(ZBTokuteiNyusyo->TekiyoKikan->FrDate());
    return true;
}

bool TZBRiyosyaTokuNyu::DeleteDB()
{
    // A record that was neither loaded nor saved has no start date and so names no master row.
    // Only its link row is deleted then.
    return TZXEventRec::DeleteDB() && detailrows::deleteLinked(*this, tokuNyuLink(*this), !TekiyoDate->IsNull());
}

TZBRiyosyaKyufuSeigen::TZBRiyosyaKyufuSeigen(TObject* AOwner) : TZXEventRec(AOwner)
{
    RiyosyaGenmenRitu->SetPrecision(1);
    AutoNumberInsert(ZXOpenKey()->ZXRirekiNO(), atSaving);
    // The table names repeat those in kyufuLink and must change together with them.
    GuardByEvent({detailrows::eventRows(*this, QStringLiteral("BASIC.RK給付制限減免情報")),
                  detailrows::residentRows(*this, QStringLiteral("BASIC.利用者減免給付"))});
}

bool TZBRiyosyaKyufuSeigen::LoadFromDB()
{
    if (!TZXEventRec::LoadFromDB())
        return false;
    return detailrows::loadLinked(*this, kyufuLink(*this));
}

bool TZBRiyosyaKyufuSeigen::SaveToDB()
{
    detailrows::setEventPeriod(*this, *ZBKyufuritu->TekiyoKikan);
    // The start date comes from the detail, but the rate comes from the record itself, since it
    // has no place in the detail. GenmenKaishiDate still holds the earlier start here, for the
    // removal of the old rows.
    if (!TZXEventRec::SaveToDB() ||
        !detailrows::saveLinked(*this, kyufuLink(*this),
                                {{QStringLiteral("減免開始年月日"), ZBKyufuritu->TekiyoKikan->FrDate()},
                                 {QStringLiteral("利用者減免率"), RiyosyaGenmenRitu}},
                                kyufuColumns(*ZBKyufuritu)))
        return false;
    GenmenKaishiDate->Assign(ZBKyufuritu->TekiyoKikan->FrDate());
    return true;
}

bool TZBRiyosyaKyufuSeigen::DeleteDB()
{
    return TZXEventRec::DeleteDB() && detailrows::deleteLinked(*this, kyufuLink(*this), !GenmenKaishiDate->IsNull());
}

TZBRiyosyaKyufuSeigenView::TZBRiyosyaKyufuSeigenView(TObject* AOwner) : TZXBasic(AOwner) {}

TZBRiyosyaKyufuSeigen* TZBRiyosyaKyufuSeigenView::KyufuSeigen(int AIndex) const
{
    return zx::zx_cast<TZBRiyosyaKyufuSeigen>(RiyosyaKyufuSeigenList->Items(AIndex));
}

bool TZBRiyosyaKyufuSeigenView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    // Without a resident there is nothing to list: the load succeeds without a query and adds no
    // records.
    if (key.ZXRiyosyaID()->IsNull())
        return true;
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    // The start date is taken from the link row only, as the join makes it equal to the master's.
    // 内容 is not selected, so a listed record has that text only after its own load.
    sql.AddField(QStringLiteral("a.減免開始年月日, a.利用者減免率, b.減免終了年月日, b.減免給付率, b.負担割合証給付率, "
                                "d.運用グループID, d.イベント日, d.イベントID"));
    sql.AddTable(QStringLiteral("BASIC.RK給付制限減免情報"), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("BASIC.利用者減免給付"), QStringLiteral("b"));
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("d"));
    sql.AddWhere(QStringLiteral("d.運用グループID = :運用グループID"), QStringLiteral("運用グループID"),
                 key.ZXUnyoGroupID());
    sql.AddWhere(QStringLiteral("d.運用事業ID = :運用事業ID"), QStringLiteral("運用事業ID"), key.ZXUnyoProjectID());
    sql.AddWhere(QStringLiteral("d.運用業務ID = :運用業務ID"), QStringLiteral("運用業務ID"), key.ZXUnyoGyomuID());
    // These are inner joins, so an event lacking its link row or its master row is not listed. The
    // start date alone could match another resident's master row, so the event's resident is
    // compared with ＩＤ番号 too. The group column is called 運用ID in the link table.
    for (const char* join : {"d.運用グループID = a.運用ID", "d.イベント日 = a.イベント日", "d.イベントID = a.イベントID",
                             "d.利用者ID = b.ＩＤ番号", "a.減免開始年月日 = b.減免開始年月日"})
        sql.AddWhereString(QString::fromUtf8(join));
    sql.AddWhere(QStringLiteral("d.利用者ID = :利用者ID"), QStringLiteral("利用者ID"), key.ZXRiyosyaID());
    // The latest start comes first.
    sql.AddOrderBy(QStringLiteral("a.減免開始年月日 desc"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& record = *zx::zx_cast<TZBRiyosyaKyufuSeigen>(RiyosyaKyufuSeigenList->ZXAdd());
        // The list's own key is copied first and the event's columns are then read over it. In the
        // other order the copy would overwrite them, and the record could not load, save or delete
        // its own event.
        record.OpenKeyAssign(&key);
        TZXOpenKey& own = *record.ZXOpenKey();
        sql.LoadClass(QStringLiteral("運用グループID"), own.ZXUnyoGroupID());
        sql.LoadClass(QStringLiteral("イベント日"), own.ZXEventDate());
        sql.LoadClass(QStringLiteral("イベントID"), own.ZXEventID());
        // The start date goes into the link member here and into the detail below. Without the
        // link member, a delete of the listed record would leave its master row in place.
        sql.LoadClass(QStringLiteral("減免開始年月日"), record.GenmenKaishiDate);
        sql.LoadClass(QStringLiteral("利用者減免率"), record.RiyosyaGenmenRitu);
        TZBKyufuritu& detail = *record.ZBKyufuritu;
        sql.LoadClass(QStringLiteral("減免開始年月日"), detail.TekiyoKikan->FrDate());
        sql.LoadClass(QStringLiteral("減免終了年月日"), detail.TekiyoKikan->ToDate());
        sql.LoadClass(QStringLiteral("減免給付率"), detail.Kyufuritu);
        sql.LoadClass(QStringLiteral("負担割合証給付率"), detail.FutanWariaisyoKyufuritu);
    }
    sql.Fin();
    return true;
}

TZBRiyosyaKougaku::TZBRiyosyaKougaku(TObject* AOwner) : TZXEventRec(AOwner)
{
    AutoNumberInsert(ZXOpenKey()->ZXRirekiNO(), atSaving);
    GuardByEvent({detailrows::eventRows(*this, QStringLiteral("BASIC.RK高額サービス費")),
                  detailrows::residentRows(*this, QStringLiteral("BASIC.高額サービス費"))});
}

bool TZBRiyosyaKougaku::LoadFromDB()
{
    if (!TZXEventRec::LoadFromDB())
        return false;
    // kougakuLink points the master key at the fixed class. The load exchanges that for
    // KougakuKbn, which is filled from the link row before the master row is looked up, so a row
    // stored under class "2" is searched under "2".
    KougakuClass kind;
    Link link = kougakuLink(*this, kind);
    // The master row is the one of the loaded class and period.
    link.masterKeyOfLink[0].field = KougakuKbn;
    return detailrows::loadLinked(*this, link);
}

bool TZBRiyosyaKougaku::SaveToDB()
{
    detailrows::setEventPeriod(*this, *ZBKogaku->TekiyoKikan);
    if (!TZXEventRec::SaveToDB())
        return false;
    KougakuClass kind;
    // The detail columns point at the detail's own class field, so the fixed class has to be put
    // there while the rows are written. With "2" in the detail, both rows are stored with "1" and
    // the detail shows "2" again afterwards.
    TZXText* const detailKind = ZBKogaku->KogakuKubun;
    const QString given = detailKind->Text();
    detailKind->SetText(kind.text.Text());
    const Link link = kougakuLink(*this, kind);
    const bool saved = detailrows::saveLinked(*this, link,
                                              {{QStringLiteral("高額サービス区分"), &kind.text},
                                               {QStringLiteral("開始年月日"), ZBKogaku->TekiyoKikan->FrDate()},
                                               {QStringLiteral("終了年月日"), ZBKogaku->TekiyoKikan->ToDate()}},
                                              link.detailColumns);
    // The class is put back before the result is checked, so the detail is unchanged after a
    // failed save as well.
    detailKind->SetText(given);
    if (!saved)
        return false;
    // The link members take the class and period that were written, not the class shown in the
    // detail, because they must name the stored master row.
    KougakuKbn->Assign(&kind.text);
    TekiyoDate->Assign(ZBKogaku->TekiyoKikan);
    return true;
}

bool TZBRiyosyaKougaku::DeleteDB()
{
    if (!TZXEventRec::DeleteDB())
        return false;
    // Only the start of the period is tested, so a period without an end still counts as linked.
    KougakuClass kind;
    return detailrows::deleteLinked(*this, kougakuLink(*this, kind), !TekiyoDate->FrDate()->IsNull());
}

TZBRiyosyaFukushiKeigen::TZBRiyosyaFukushiKeigen(TObject* AOwner) : TZXEventRec(AOwner)
{
    AutoNumberInsert(ZXOpenKey()->ZXRirekiNO(), atSaving);
    // The table names repeat those in keigenLink and must change together with them.
    GuardByEvent({detailrows::eventRows(*this, QStringLiteral("BASIC.RK社会福祉軽減")),
                  detailrows::residentRows(*this, QStringLiteral("BASIC.社会福祉利用負担軽減"))});
}

bool TZBRiyosyaFukushiKeigen::LoadFromDB()
{
    if (!TZXEventRec::LoadFromDB())
        return false;
    return detailrows::loadLinked(*this, keigenLink(*this));
}

bool TZBRiyosyaFukushiKeigen::SaveToDB()
{
    detailrows::setEventPeriod(*this, *ZBHojinKeigen->TekiyoKikan);
    // TekiyoDate is left alone until both steps have succeeded, since the event's save finds the
    // old rows by it.
    if (!TZXEventRec::SaveToDB() ||
        !detailrows::saveLinked(*this, keigenLink(*this),
                                {{QStringLiteral("適用年月日"), ZBHojinKeigen->TekiyoKikan->FrDate()}},
                                keigenColumns(*ZBHojinKeigen)))
        return false;
    TekiyoDate->Assign(ZBHojinKeigen->TekiyoKikan->FrDate());
    return true;
}

bool TZBRiyosyaFukushiKeigen::DeleteDB()
{
    // The linked rows are touched only after the event itself was deleted; a failure there ends
    // the call with false.
    return TZXEventRec::DeleteDB() && detailrows::deleteLinked(*this, keigenLink(*this), !TekiyoDate->IsNull());
}
