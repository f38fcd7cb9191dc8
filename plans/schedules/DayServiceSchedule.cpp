/*
 * Moves one day-service visit and its case-record contents between database rows and objects. A
 * load copies the current schedule row into the entry, then queries the contents by that visit's
 * date and SEQ, so the visit row has to be read first. A save gathers visit, item and content rows
 * in one PendingRows, whose binders read the objects only at write time, and then may stamp the
 * visit's main row. The methods at the end use 実施状況 to decide which of the two sides, planned or
 * performed, may be copied over the other.
 */
#include "plans/schedules/DayServiceSchedule.h"

#include "plans/schedules/PendingRows.h"
#include "plans/schedules/ScheduleStatements.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/Query.h"

using schedules::bindDate;
using schedules::bindFloat;
using schedules::bindNumber;
using schedules::guarded;
using schedules::numberText;
using schedules::readDate;
using schedules::readFloat;
using schedules::readNumber;
using schedules::textOf;
using schedules::kDeleteFailed;
using schedules::kReadFailed;
using schedules::kWriteFailed;

ZX_REGISTER_CLASS(TZDKirokuNaiyo, TZXBasic)
ZX_REGISTER_CLASS(TZDGekkanTime, TCarecalcHknTimeJ)

namespace {

const QString kVisitTable = QStringLiteral("DAY.G月間スケジュール");
const QString kItemTable = QStringLiteral("DAY.G月間ＳＣＨ算定項目");
// The select and the delete below spell this table out in their SQL; the constant serves the
// insert and the names given to guarded. A rename has to touch both.
const QString kContentTable = QStringLiteral("DAY.Cケース記録内容");
const QString kMainTable = QStringLiteral("DAY.Cケース記録メイン");

// The columns a visit, its items and its contents are written with.
const QStringList kKeyColumns{QStringLiteral("事業所ＣＤ"), QStringLiteral("ＩＤ番号"), QStringLiteral("サービス機関ＣＤ"),
                              QStringLiteral("SEQ"), QStringLiteral("日付")};
// Each name listed here needs a binding in AddRows under the same name plus the row's suffix: the
// five key columns in bindKey, the other sixteen in the visit's own binder. kKeyColumns must stay
// above, as these constants are initialised in the order they are defined.
const QStringList kVisitColumns = kKeyColumns + QStringList{
    QStringLiteral("社会資源ＣＤ"), QStringLiteral("社会資源種類ＣＤ"), QStringLiteral("実施社会資源種類ＣＤ"),
    QStringLiteral("開始時間"), QStringLiteral("終了時間"), QStringLiteral("実施開始時間"), QStringLiteral("実施終了時間"),
    QStringLiteral("実施状況"), QStringLiteral("開始時間枝番"), QStringLiteral("特記事項"), QStringLiteral("適用開始日"),
    QStringLiteral("適用終了日"), QStringLiteral("作成日時"), QStringLiteral("作成者ＣＤ"), QStringLiteral("更新日時"),
    QStringLiteral("更新者ＣＤ")};
// The names must match the binder in AddRow character for character: the two list columns have a
// half-width CD, 記録項目ＣＤ a full-width one.
const QStringList kContentColumns{
    QStringLiteral("事業所ＣＤ"), QStringLiteral("サービス機関ＣＤ"), QStringLiteral("ＩＤ番号"), QStringLiteral("日付"),
    QStringLiteral("SEQ"), QStringLiteral("記録項目ＣＤ"), QStringLiteral("記録状況"), QStringLiteral("記録内容数値予定"),
    QStringLiteral("記録内容数値実績"), QStringLiteral("記録内容リストCD予定"), QStringLiteral("記録内容リストCD実績"),
    QStringLiteral("記録内容文字予定"), QStringLiteral("記録内容文字実績"), QStringLiteral("備考")};

const schedules::VisitTables kTables{kVisitTable, kItemTable, kContentTable, QStringLiteral("サービス機関ＣＤ"), true};

} // namespace

// ---- Record contents ------------------------------------------------------------------------

TZDKirokuNaiyo::TZDKirokuNaiyo(TObject* AOwner) : TZXBasic(AOwner)
{
    // Ownership passes with the unique_ptr; the pointer kept is only a reference to the member, so
    // nothing here deletes it.
    FKirokuKomokuCD = MemberInsert(std::make_unique<TZXNumber>());
    FKirokuNaiyoListCD = MemberInsert(std::make_unique<TZXNumber>());
    FKirokuNaiyoListCDJ = MemberInsert(std::make_unique<TZXNumber>());
    FKirokuNaiyoSeisu = MemberInsert(std::make_unique<TZXNumber>());
    FKirokuNaiyoSeisuJ = MemberInsert(std::make_unique<TZXNumber>());
    FKirokuNaiyoSyosu = MemberInsert(std::make_unique<TZXFloat>());
    FKirokuNaiyoSyosuJ = MemberInsert(std::make_unique<TZXFloat>());
    FKirokuNaiyoMoji = MemberInsert(std::make_unique<TZXText>());
    FKirokuNaiyoMojiJ = MemberInsert(std::make_unique<TZXText>());
    FKirokuJyokyo = MemberInsert(std::make_unique<TZXText>());
    FBiko = MemberInsert(std::make_unique<TZXText>());
    // Neither ReadRow nor AddRow touches this member, so its text does not travel with the stored
    // content.
    FDispTokkiJiko = MemberInsert(std::make_unique<TZXText>());
    FDispKirokuTaisyo = MemberInsert(std::make_unique<TZXBoolean>());
    FMNyuryokuMode = MemberInsert(std::make_unique<TZXText>());
    // SEQ and SvDate repeat the visit's key so that the content can delete or save itself alone.
    // When the whole visit is saved, AddRow gets the key from the entry instead.
    FSEQ = MemberInsert(std::make_unique<TZXNumber>());
    FSvDate = MemberInsert(std::make_unique<TZXDate>());
}

// Fills only the value pair that belongs to the row's input mode. The other pairs keep what they
// held, and a mode outside "1" to "4" reads no value at all.
void TZDKirokuNaiyo::ReadRow(const db::Query& Query)
{
    // The mode comes from the joined item master, not from the content row, so the master's
    // present setting decides which columns are read. It is read first because the branches below
    // depend on it.
    FMNyuryokuMode->SetText(textOf(Query, QStringLiteral("入力モード")));
    readNumber(Query, QStringLiteral("記録項目ＣＤ"), FKirokuKomokuCD);
    FKirokuJyokyo->SetText(textOf(Query, QStringLiteral("記録状況")));
    FBiko->SetText(textOf(Query, QStringLiteral("備考")));
    // A content that has a stored row counts as one to record; left false, it would be skipped by
    // AddRows at the next save.
    FDispKirokuTaisyo->SetValue(true);
    const QString mode = FMNyuryokuMode->Text();
    // Modes "1" and "2" share the same two numeric columns and differ only in the member they
    // fill: a stored 36 goes to the integer member under "1" and to the decimal member under "2".
    if (mode == QLatin1String("1")) {
        readNumber(Query, QStringLiteral("記録内容数値予定"), FKirokuNaiyoSeisu);
        readNumber(Query, QStringLiteral("記録内容数値実績"), FKirokuNaiyoSeisuJ);
    } else if (mode == QLatin1String("2")) {
        readFloat(Query, QStringLiteral("記録内容数値予定"), FKirokuNaiyoSyosu);
        readFloat(Query, QStringLiteral("記録内容数値実績"), FKirokuNaiyoSyosuJ);
    } else if (mode == QLatin1String("3")) {
        readNumber(Query, QStringLiteral("記録内容リストCD予定"), FKirokuNaiyoListCD);
        readNumber(Query, QStringLiteral("記録内容リストCD実績"), FKirokuNaiyoListCDJ);
    } else if (mode == QLatin1String("4")) {
        FKirokuNaiyoMoji->SetText(textOf(Query, QStringLiteral("記録内容文字予定")));
        FKirokuNaiyoMojiJ->SetText(textOf(Query, QStringLiteral("記録内容文字実績")));
    }
}

void TZDKirokuNaiyo::AddRow(schedules::PendingRows& Rows, int JigyosyoCD, int KikanCD, const QString& RiyosyaID,
                            TDateTime Date, int Seq) const
{
    // The binder holds this content by pointer but the key by value. The content must therefore
    // outlive the write, and a value edited in between is still written, while a later change of
    // the visit's key is not.
    Rows.table(kContentTable, kContentColumns)
        .add([this, JigyosyoCD, KikanCD, RiyosyaID, Date, Seq](db::Query& Query, const QString& s) {
            const auto at = [&](const char* column) { return Query.parameter(QString::fromUtf8(column) + s); };
            at("事業所ＣＤ").setInteger(JigyosyoCD);
            at("サービス機関ＣＤ").setInteger(KikanCD);
            at("ＩＤ番号").setText(RiyosyaID);
            at("日付").setDateTime(Date);
            at("SEQ").setInteger(Seq);
            bindNumber(Query, QStringLiteral("記録項目ＣＤ") + s, FKirokuKomokuCD);
            at("記録状況").setText(FKirokuJyokyo->Text());
            // All six value columns start as null so that those of the other modes are bound too.
            // Under mode "3", for example, the two list codes are then overwritten and the numeric
            // and text columns go out as null. This has to come before the branches.
            for (const char* column : {"記録内容数値予定", "記録内容数値実績", "記録内容リストCD予定", "記録内容リストCD実績",
                                       "記録内容文字予定", "記録内容文字実績"})
                at(column).setNull();
            const QString mode = FMNyuryokuMode->Text();
            if (mode == QLatin1String("1")) {
                bindNumber(Query, QStringLiteral("記録内容数値予定") + s, FKirokuNaiyoSeisu);
                bindNumber(Query, QStringLiteral("記録内容数値実績") + s, FKirokuNaiyoSeisuJ);
            } else if (mode == QLatin1String("2")) {
                bindFloat(Query, QStringLiteral("記録内容数値予定") + s, FKirokuNaiyoSyosu);
                bindFloat(Query, QStringLiteral("記録内容数値実績") + s, FKirokuNaiyoSyosuJ);
            } else if (mode == QLatin1String("3")) {
                bindNumber(Query, QStringLiteral("記録内容リストCD予定") + s, FKirokuNaiyoListCD);
                bindNumber(Query, QStringLiteral("記録内容リストCD実績") + s, FKirokuNaiyoListCDJ);
            } else if (mode == QLatin1String("4")) {
                at("記録内容文字予定").setText(FKirokuNaiyoMoji->Text());
                at("記録内容文字実績").setText(FKirokuNaiyoMojiJ->Text());
            }
            at("備考").setText(FBiko->Text());
        });
}

// Gives false without running a statement when the base step fails or no calculation unit has been
// set.
bool TZDKirokuNaiyo::DeleteDB()
{
    if (!TZXBasic::DeleteDB() || FCalcUnit == nullptr)
        return false;
    db::Query& query = FCalcUnit->Query();
    const TZXKikanID* kikan = ZXOpenKey()->ZXKikanID();
    return guarded(kDeleteFailed, kContentTable, [&] {
        // The query is shared with the other statements of the calculation unit, so an earlier
        // result set and its SQL text are dropped before new text is added.
        query.close();
        query.clearSql();
        query.addSql(QStringLiteral("delete from DAY.Cケース記録内容 where 事業所ＣＤ = :P1 and サービス機関ＣＤ = :P2"));
        query.addSql(QStringLiteral("and ＩＤ番号 = :P3 and 日付 = :P4 and SEQ = :P5 and 記録項目ＣＤ = :P6"));
        query.parameter(QStringLiteral("P1")).setInteger(kikan->JigyosyoCD());
        query.parameter(QStringLiteral("P2")).setInteger(kikan->KikanID());
        query.parameter(QStringLiteral("P3")).setText(ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
        // Date, SEQ and item code come from the content's own members; on a content not created by
        // AddKirokuRow they must be set before this runs.
        bindDate(query, QStringLiteral("P4"), FSvDate);
        bindNumber(query, QStringLiteral("P5"), FSEQ);
        bindNumber(query, QStringLiteral("P6"), FKirokuKomokuCD);
        query.execute();
    });
}

bool TZDKirokuNaiyo::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    // A content that is not to be recorded ends here as a success, with no row inserted.
    if (!FDispKirokuTaisyo->Value())
        return true;
    const TZXKikanID* kikan = ZXOpenKey()->ZXKikanID();
    schedules::PendingRows row;
    // Uses the same AddRow as the save of a whole visit, so both paths write the same columns by
    // the same mode rules.
    AddRow(row, kikan->JigyosyoCD(), kikan->KikanID(), ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), FSvDate->Date(),
           FSEQ->Number());
    return row.write(FCalcUnit->Query());
}

// ---- Visit entries --------------------------------------------------------------------------

TZDGekkanTime::TZDGekkanTime(TObject* AOwner) : schedules::VisitEntry(AOwner, kTables)
{
    FTokkiJiko = MemberInsert(std::make_unique<TZXText>());
    // The list is created for TZDKirokuNaiyo, which is what lets AddKirokuRow and KirokuNaiyo cast
    // its elements to that class.
    FRiyosyaCaseKirokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZDKirokuNaiyo>()));
    FUpdateInfo = MemberInsert(std::make_unique<TZXUpdateInfo>());
}

TZDGekkanTime::~TZDGekkanTime() = default;

TZDKirokuNaiyo* TZDGekkanTime::KirokuNaiyo(int Index) const
{
    return zx::zx_cast<TZDKirokuNaiyo>(FRiyosyaCaseKirokuList->Items(Index));
}

int TZDGekkanTime::JigyosyoCD() const
{
    // Looked up through the open key on each call rather than kept in the entry, so the open key
    // must already be the right one when rows are read or written.
    return ZXOpenKey()->ZXKikanID()->JigyosyoCD();
}

// Makes the actual side's date follow the plan's. A missing or null plan date clears the actual
// date too, so no earlier date stays behind.
void TZDGekkanTime::AlignActualDate()
{
    const TZXDate* plan = ZXTimePattern()->GetDate();
    if (plan == nullptr || plan->IsNull())
        ZXTimePatternJ()->BaseDate()->Clear();
    else
        ZXTimePatternJ()->BaseDate()->SetDate(plan->Date());
}

void TZDGekkanTime::ReadVisitRow(const db::Query& Query)
{
    ReadCommonVisitColumns(Query, *FUpdateInfo);
    // The row has a single 日付 for both sides, so the actual side takes it as well. A null leaves
    // the actual date as it stands.
    const db::Field date = Query.field(QStringLiteral("日付"));
    if (!date.isNull())
        ZXTimePatternJ()->BaseDate()->SetDate(date.asDateTime());
    FTokkiJiko->SetText(textOf(Query, QStringLiteral("特記事項")));
}

void TZDGekkanTime::AddKirokuRow(const db::Query& Query)
{
    auto* content = zx::zx_cast<TZDKirokuNaiyo>(FRiyosyaCaseKirokuList->ZXAdd());
    content->OpenKeyAssign(ZXOpenKey());
    content->SetCalcUnit(CalcUnit());
    content->ReadRow(Query);
    // Date and SEQ are taken from the entry, not from the content row, so the visit's own columns
    // must be filled before its contents are added.
    content->SvDate()->SetDate(PlanDate());
    content->SEQ()->Assign(ZXTimeSEQ());
    // Comes last, after the assignments above, so that loading does not leave the content marked
    // as edited.
    content->DataStatusClear();
}

// Appends to whatever the list already holds.
bool TZDGekkanTime::LoadLines(db::Query& Query)
{
    return guarded(kReadFailed, kContentTable, [&] {
        Query.close();
        Query.clearSql();
        Query.addSql(QStringLiteral("select A.*, B.入力モード from "));
        Query.addSql(QStringLiteral("DAY.Cケース記録内容 A, DAY.M記録項目マスタ B, DAY.M各種コード C "));
        Query.addSql(QStringLiteral("where A.事業所ＣＤ = :Jigyosyo and A.日付 = :SvTeikyoDate and A.ＩＤ番号 = :ID "));
        Query.addSql(QStringLiteral("and A.サービス機関ＣＤ = :KikanID and A.SEQ = :SEQ "));
        // This is an inner join: a content whose item is not in the master for this office and
        // resource is not loaded.
        Query.addSql(QStringLiteral("and A.事業所ＣＤ = B.事業所ＣＤ and A.記録項目ＣＤ = B.記録項目ＣＤ "));
        Query.addSql(QStringLiteral("and B.社会資源ＣＤ = :SigenCD "));
        Query.addSql(QStringLiteral("and B.事業所ＣＤ = C.事業所ＣＤ(+) and B.社会資源ＣＤ = C.社会資源ＣＤ(+) "));
        // The (+) on the '0060' condition is needed as well as those on the keys; without it,
        // items whose class has no code row would drop out of the result.
        Query.addSql(QStringLiteral("and B.記録分類ＣＤ = C.コード(+) and C.コード種別(+) = '0060' "));
        // A class without a rank counts as 999: classes ranked 1, 2 and none come in that order,
        // and within a class the item's own rank decides.
        Query.addSql(QStringLiteral("order by NVL(C.順位, 999), B.順位 "));
        Query.parameter(QStringLiteral("Jigyosyo")).setInteger(JigyosyoCD());
        Query.parameter(QStringLiteral("SvTeikyoDate")).setDateTime(PlanDate());
        Query.parameter(QStringLiteral("ID")).setText(ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
        Query.parameter(QStringLiteral("KikanID")).setInteger(GetKikanCD());
        bindNumber(Query, QStringLiteral("SEQ"), ZXTimeSEQ());
        Query.parameter(QStringLiteral("SigenCD")).setInteger(CalcUnit()->SigenCD());
        Query.open();
        // AddKirokuRow reads the current row of this same query, so nothing called in the loop may
        // run another statement on it.
        for (; !Query.eof(); Query.next())
            AddKirokuRow(Query);
        Query.close();
    });
}

bool TZDGekkanTime::AddRows(schedules::PendingRows& Rows)
{
    const QString recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    const int office = JigyosyoCD();
    const int kikan = GetKikanCD();
    const int seq = ZXTimeSEQ()->Number();
    const TDateTime date = PlanDate();
    // The key is copied once and shared by the visit and item rows, so they carry the same values
    // whenever the rows are written.
    const auto bindKey = [recipient, office, kikan, seq, date](db::Query& Query, const QString& s) {
        Query.parameter(QStringLiteral("事業所ＣＤ") + s).setInteger(office);
        Query.parameter(QStringLiteral("ＩＤ番号") + s).setText(recipient);
        Query.parameter(QStringLiteral("サービス機関ＣＤ") + s).setInteger(kikan);
        Query.parameter(QStringLiteral("SEQ") + s).setInteger(seq);
        Query.parameter(QStringLiteral("日付") + s).setDateTime(date);
    };

    // Runs at once, not inside the binder, so the stamps are settled before any row is written and
    // InsertRows can put the same ones on the main row.
    FUpdateInfo->Updated(this, zx::stampStaffCode());
    Rows.table(kVisitTable, kVisitColumns).add([this, bindKey](db::Query& Query, const QString& s) {
        const auto at = [&](const char* column) { return Query.parameter(QString::fromUtf8(column) + s); };
        bindKey(Query, s);
        at("社会資源ＣＤ").setInteger(GetSigenCD());
        // An unplanned actual, status "4", stores its performed kind in the plan column too. With
        // plan "11" and actual "15", status "4" takes both columns from "15", while status "2"
        // takes the first from "11".
        const QString kind = ServiceStatus()->Text() == QLatin1String("4") ? KaigoNaiyoKbnJ()->Text()
                                                                           : KaigoNaiyoKbn()->Text();
        at("社会資源種類ＣＤ").setInteger(schedules::textNumber(kind, 10));
        at("実施社会資源種類ＣＤ").setInteger(schedules::textNumber(KaigoNaiyoKbnJ()->Text(), 10));
        schedules::bindRange(Query, QStringLiteral("開始時間") + s, QStringLiteral("終了時間") + s, *ZXTimeRange());
        schedules::bindRange(Query, QStringLiteral("実施開始時間") + s, QStringLiteral("実施終了時間") + s,
                             *ZXTimeRangeJ());
        at("実施状況").setText(ServiceStatus()->Text());
        bindNumber(Query, QStringLiteral("開始時間枝番") + s, StartTimeEdaNO());
        at("特記事項").setText(FTokkiJiko->Text());
        bindDate(Query, QStringLiteral("適用開始日") + s, TekiyoKikan()->FrDate());
        bindDate(Query, QStringLiteral("適用終了日") + s, TekiyoKikan()->ToDate());
        at("作成日時").setDateTime(FUpdateInfo->SakuseiDateTime());
        at("作成者ＣＤ").setInteger(FUpdateInfo->SakuseisyaCD());
        at("更新日時").setDateTime(FUpdateInfo->KosinDateTime());
        at("更新者ＣＤ").setInteger(FUpdateInfo->KosinsyaCD());
    });
    AddItemRows(Rows, kKeyColumns, bindKey);
    for (int i = 0; i < FRiyosyaCaseKirokuList->Count(); ++i) {
        const TZDKirokuNaiyo* content = KirokuNaiyo(i);
        // Contents not marked for recording are left out of the save. In the call, office and
        // kikan are both int, so swapping them would still compile.
        if (content->DispKirokuTaisyo()->Value())
            content->AddRow(Rows, office, kikan, recipient, date, seq);
    }
    return true;
}

bool TZDGekkanTime::InsertRows(bool InPeriod)
{
    db::Query& query = CalcUnit()->Query();
    schedules::PendingRows rows;
    // The stamp below depends on AddRows having refreshed FUpdateInfo, and a failed gather or
    // write returns before it. In a period save the method ends after the write.
    if (!AddRows(rows) || !rows.write(query))
        return false;
    // The stamp of the visit's case-record main row, found by the visit's key.
    return InPeriod || guarded(kWriteFailed, kMainTable, [&] {
        query.close();
        query.clearSql();
        // A visit that has no main row matches nothing, and the update then succeeds without
        // effect; it never creates the row.
        query.addSql(QStringLiteral("update DAY.Cケース記録メイン set 作成日時 = :SakuseiDate, 作成者ＣＤ = :SakuseisyaCD, "
                                    "更新日時 = :KosinDate, 更新者ＣＤ = :KosinsyaCD"));
        query.addSql(QStringLiteral("where 事業所ＣＤ = :事業所ＣＤ and サービス機関ＣＤ = :サービス機関ＣＤ "
                                    "and ＩＤ番号 = :ＩＤ番号 and 日付 = :日付 and SEQ = :SEQ"));
        query.parameter(QStringLiteral("SakuseiDate")).setDateTime(FUpdateInfo->SakuseiDateTime());
        query.parameter(QStringLiteral("SakuseisyaCD")).setInteger(FUpdateInfo->SakuseisyaCD());
        query.parameter(QStringLiteral("KosinDate")).setDateTime(FUpdateInfo->KosinDateTime());
        query.parameter(QStringLiteral("KosinsyaCD")).setInteger(FUpdateInfo->KosinsyaCD());
        query.parameter(QStringLiteral("事業所ＣＤ")).setInteger(JigyosyoCD());
        query.parameter(QStringLiteral("ＩＤ番号")).setText(ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
        query.parameter(QStringLiteral("サービス機関ＣＤ")).setInteger(GetKikanCD());
        bindNumber(query, QStringLiteral("SEQ"), ZXTimeSEQ());
        query.parameter(QStringLiteral("日付")).setDateTime(PlanDate());
        query.execute();
    });
}


void TZDGekkanTime::JissekiAdjust()
{
    // Date and status are taken before the base adjustment, which may change the entry.
    const TDateTime planDate = PlanDate();
    const QString status = ServiceStatus()->Text();
    if (status != QLatin1String("3"))
        TCarecalcHknTimeJ::JissekiAdjust();
    // For an unplanned actual on the 5th, the plan date is set back to the 5th whatever the base
    // adjustment left there. A zero date means there was none to restore.
    if (status == QLatin1String("4") && planDate != 0)
        ZXTimePattern()->BaseDate()->SetDate(planDate);
}

QString TZDGekkanTime::GetChangeText()
{
    // Aligned first so that the base class compares two sides that carry the same date.
    AlignActualDate();
    return TCarecalcHknTimeJ::GetChangeText();
}

bool TZDGekkanTime::IsNoChange()
{
    AlignActualDate();
    // Equal sides are not enough: a visit with status "3" or "4" counts as changed even when plan
    // and actual match.
    return TCarecalcHknTimeJ::IsNoChange() && ServiceStatus()->Text() == QLatin1String("2");
}

void TZDGekkanTime::YoteiToJisseki()
{
    // Status "2" takes over the plan as the base class does it. A cancelled visit, "3", receives
    // only the two classifications and keeps the rest of its actual side; with any other status
    // nothing is copied.
    const QString status = ServiceStatus()->Text();
    if (status == QLatin1String("2")) {
        TCarecalcHknTimeJ::YoteiToJisseki();
    } else if (status == QLatin1String("3")) {
        KaigoNaiyoKbnJ()->Assign(KaigoNaiyoKbn());
        JisiHokenKbn()->Assign(HokenKbn());
    }
}

void TZDGekkanTime::JissekiToYotei()
{
    // With any status but "2" the plan stays as it is, so neither a cancelled visit nor an
    // unplanned actual overwrites it.
    if (ServiceStatus()->Text() == QLatin1String("2"))
        TCarecalcHknTimeJ::JissekiToYotei();
}
