/*
 * Keeps one public-expense record in step across three places: the event, its link row in the RK
 * table and the resident's master row. The record's save and delete run the inherited event step
 * first and touch the linked rows only when that succeeds. KouhiFutanIryoCD and KouhiKaishiDate
 * remember which master row is stored, while ZBKouhi holds the values being edited, so the two may
 * differ until a save. The view fills its list from a single joined query instead of loading each
 * record.
 */
#include "modules/care/facesheetdata/ZBRiyosyaKouhi.h"

#include "modules/care/facesheetdata/DetailRows.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

ZX_REGISTER_CLASS(TZBRiyosyaKouhi, TZXEventRec)
ZX_REGISTER_CLASS(TZBRiyosyaKouhiView, TZXBasic)

namespace {

using detailrows::Columns;

const QString kRkTable = QStringLiteral("BASIC.RK公費情報");
const QString kMasterTable = QStringLiteral("BASIC.利用者公費負担医療等");

// The integer of a code text, -1 when it is no number.
int codeNumber(const QString& AText)
{
    bool numeric = false;
    // Surrounding spaces and leading zeros are accepted, so " 012 " gives 12, while an empty text,
    // "1A" or a number too large for int gives -1.
    const int code = AText.trimmed().toInt(&numeric);
    return numeric ? code : -1;
}

// 条件１ holds "1" for true and nothing for false.
struct ConditionText {
    explicit ConditionText(const TZXBoolean& AFlag)
    {
        // A false flag leaves the text empty. Both loads treat any text in 条件１ as true, so writing
        // "0" here would come back as true.
        if (AFlag.Value())
            text.SetText(QStringLiteral("1"));
    }
    TZXText text;
};

// The detail's columns other than the key.
Columns detailColumns(const TZBKohi& AKohi)
{
    // Load and save share this list, so a column added here is both read and written. 条件１ stays
    // out because it needs converting between flag and text.
    return {{QStringLiteral("公費終了年月日"), AKohi.TekiyoKikan->ToDate()},
            {QStringLiteral("公費受給者番号"), AKohi.KohiJyukyusyaNum},
            {QStringLiteral("公費負担者番号"), AKohi.KohiFutansyaNum},
            {QStringLiteral("利用者本人負担額"), AKohi.KohiJikofutan},
            {QStringLiteral("自己負担上限額"), AKohi.JikofutanJyogenGaku},
            {QStringLiteral("備考"), AKohi.Biko}};
}

} // namespace

TZBRiyosyaKouhi::TZBRiyosyaKouhi(TObject* AOwner) : TZXEventRec(AOwner)
{
    AutoNumberInsert(ZXOpenKey()->ZXRirekiNO(), atSaving);
    GuardByEvent({detailrows::eventRows(*this, kRkTable),
                  detailrows::residentRows(*this, kMasterTable)});
}

bool TZBRiyosyaKouhi::LoadFromDB()
{
    if (!TZXEventRec::LoadFromDB())
        return false;
    TZXText condition;
    const bool loaded = detailrows::loadLinked(
        *this, {kRkTable,
                kMasterTable,
                {{QStringLiteral("公費負担医療等ＣＤ"), KouhiFutanIryoCD}, {QStringLiteral("公費開始年月日"), KouhiKaishiDate}},
                {{QStringLiteral("公費負担医療等ＣＤ"), KouhiFutanIryoCD}, {QStringLiteral("公費開始年月日"), KouhiKaishiDate}},
                Columns{{QStringLiteral("公費負担医療等ＣＤ"), ZBKouhi->KohiFutanCD},
                        {QStringLiteral("公費開始年月日"), ZBKouhi->TekiyoKikan->FrDate()},
                        {QStringLiteral("条件１"), &condition}} +
                    detailColumns(*ZBKouhi)});
    // This runs whatever loadLinked returned; with no text read, the flag becomes false.
    ZBKouhi->Jyoken1->SetValue(!condition.Text().isEmpty());
    return loaded;
}

bool TZBRiyosyaKouhi::SaveToDB()
{
    // The period has to be on the event before the inherited save writes it, because the view
    // filters by the event's 対象期間S and 対象期間E.
    detailrows::setEventPeriod(*this, *ZBKouhi->TekiyoKikan);
    if (!TZXEventRec::SaveToDB())
        return false;
    // The detail holds the code as text but the link holds a number, so both rows are written from
    // this converted value.
    TZXNumber code;
    code.SetNumber(codeNumber(ZBKouhi->KohiFutanCD->Text()));
    ConditionText condition(*ZBKouhi->Jyoken1);
    // The same pair goes into the link row and heads the master row's columns; the view joins the
    // two rows on exactly these values.
    const Columns link{{QStringLiteral("公費負担医療等ＣＤ"), &code},
                       {QStringLiteral("公費開始年月日"), ZBKouhi->TekiyoKikan->FrDate()}};
    if (!detailrows::saveLinked(*this, {kRkTable, kMasterTable, {}, {}, {}}, link,
                                link + Columns{{QStringLiteral("条件１"), &condition.text}} + detailColumns(*ZBKouhi)))
        return false;
    // The link is now the one written: a second save replaces these rows.
    KouhiFutanIryoCD->Assign(&code);
    // Reached only after both rows are written. If code 12 is changed to 15, the link fields stay
    // at 12 when the save fails and move to 15 when it succeeds.
    KouhiKaishiDate->Assign(ZBKouhi->TekiyoKikan->FrDate());
    return true;
}

bool TZBRiyosyaKouhi::DeleteDB()
{
    if (!TZXEventRec::DeleteDB())
        return false;
    // The row is chosen by the link fields, not by ZBKouhi, so unsaved edits to the code or start
    // do not change what is deleted. The last argument is false while no start date is known.
    return detailrows::deleteLinked(
        *this,
        {kRkTable,
         kMasterTable,
         {},
         {{QStringLiteral("公費負担医療等ＣＤ"), KouhiFutanIryoCD}, {QStringLiteral("公費開始年月日"), KouhiKaishiDate}},
         {}},
        !KouhiKaishiDate->IsNull());
}

TZBRiyosyaKouhiView::TZBRiyosyaKouhiView(TObject* AOwner) : TZXBasic(AOwner) {}

TZBRiyosyaKouhi* TZBRiyosyaKouhiView::Kouhi(int AIndex) const
{
    return zx::zx_cast<TZBRiyosyaKouhi>(RiyosyaKouhiList->Items(AIndex));
}

bool TZBRiyosyaKouhiView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    // A missing resident counts as success, and no query is run.
    if (key.ZXRiyosyaID()->IsNull())
        return true;
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddField(QStringLiteral("a.公費負担医療等ＣＤ, a.公費開始年月日, b.公費終了年月日, b.条件１, b.自己負担上限額, b.備考, "
                                "d.運用グループID, d.イベント日, d.イベントID"));
    sql.AddTable(kRkTable, QStringLiteral("a"));
    sql.AddTable(kMasterTable, QStringLiteral("b"));
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("d"));
    sql.AddWhere(QStringLiteral("d.運用グループID = :運用グループID"), QStringLiteral("運用グループID"),
                 key.ZXUnyoGroupID());
    sql.AddWhere(QStringLiteral("d.運用事業ID = :運用事業ID"), QStringLiteral("運用事業ID"), key.ZXUnyoProjectID());
    if (!key.ZXUnyoGyomuID()->IsNull())
        sql.AddWhere(QStringLiteral("d.運用業務ID = :運用業務ID"), QStringLiteral("運用業務ID"), key.ZXUnyoGyomuID());
    // The first three conditions tie the link to its event, the others tie it to the master row.
    // Without the resident condition, a link would also pair with other residents' rows of the
    // same code and start.
    for (const char* join : {"d.運用グループID = a.運用ID", "d.イベント日 = a.イベント日", "d.イベントID = a.イベントID",
                             "d.利用者ID = b.ＩＤ番号", "a.公費負担医療等ＣＤ = b.公費負担医療等ＣＤ",
                             "a.公費開始年月日 = b.公費開始年月日"})
        sql.AddWhereString(QString::fromUtf8(join));
    sql.AddWhere(QStringLiteral("d.利用者ID = :利用者ID"), QStringLiteral("利用者ID"), key.ZXRiyosyaID());
    if (!CKijyunDate->IsNull()) {
        // Both ends are inclusive: a period from 1 to 30 April holds 30 April but not 1 May. The
        // parameter is added once for each condition that uses it.
        sql.AddWhereParam(QStringLiteral("基準日"), CKijyunDate);
        sql.AddWhereString(QStringLiteral("(d.対象期間S <= :基準日 or d.対象期間S is null)"));
        sql.AddWhereParam(QStringLiteral("基準日"), CKijyunDate);
        sql.AddWhereString(QStringLiteral("(:基準日 <= d.対象期間E or d.対象期間E is null)"));
    }
    sql.AddOrderBy(QStringLiteral("a.公費開始年月日 desc"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& record = *zx::zx_cast<TZBRiyosyaKouhi>(RiyosyaKouhiList->ZXAdd());
        // The view's key is copied first and the event's own group, date and ID then replace its
        // values; the other order would overwrite them.
        record.OpenKeyAssign(&key);
        TZXOpenKey& own = *record.ZXOpenKey();
        sql.LoadClass(QStringLiteral("運用グループID"), own.ZXUnyoGroupID());
        sql.LoadClass(QStringLiteral("イベント日"), own.ZXEventDate());
        sql.LoadClass(QStringLiteral("イベントID"), own.ZXEventID());
        sql.LoadClass(QStringLiteral("公費負担医療等ＣＤ"), record.KouhiFutanIryoCD);
        sql.LoadClass(QStringLiteral("公費開始年月日"), record.KouhiKaishiDate);
        // The detail gets only the selected columns. The recipient number, the payer number and
        // 利用者本人負担額 are not read here.
        TZBKohi& kohi = *record.ZBKouhi;
        sql.LoadClass(QStringLiteral("公費負担医療等ＣＤ"), kohi.KohiFutanCD);
        sql.LoadClass(QStringLiteral("公費開始年月日"), kohi.TekiyoKikan->FrDate());
        sql.LoadClass(QStringLiteral("公費終了年月日"), kohi.TekiyoKikan->ToDate());
        kohi.Jyoken1->SetValue(!sql.LoadString(QStringLiteral("条件１")).isEmpty());
        sql.LoadClass(QStringLiteral("自己負担上限額"), kohi.JikofutanJyogenGaku);
        sql.LoadClass(QStringLiteral("備考"), kohi.Biko);
    }
    sql.Fin();
    return true;
}
