/*
 * Holds one home-help visit as a planned and a performed side, each with its own helper list, and
 * moves it to and from three tables. ReadVisitRow fills the visit's fields and LoadLines its
 * helpers; for saving, AddRows turns the entry into pending rows and InsertRows writes them on the
 * calculation unit's query. The status text steers much of the rest: which side may hold helpers,
 * whether the sides may be copied onto each other, and which side a bulk assignment touches. The
 * overrides handle the helper lists here and leave times and kinds to the base class.
 */
#include "plans/homehelp/HomeHelpSchedule.h"

#include "framework/business/MasterInfo.h"
#include "plans/schedules/PendingRows.h"
#include "plans/schedules/ScheduleStatements.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/Query.h"

using schedules::bindDate;
using schedules::bindNumber;
using schedules::guarded;
using schedules::integerOf;
using schedules::kDeleteFailed;
using schedules::kReadFailed;
using schedules::kWriteFailed;
using schedules::numberText;
using schedules::readDate;
using schedules::readNumber;
using schedules::textNumber;
using schedules::textOf;

ZX_REGISTER_CLASS(TZPGekkanTime, TCarecalcHknTimeJ)
ZX_REGISTER_CLASS(TZPGekkanTimeH, TZPGekkanTime)
ZX_REGISTER_CLASS(TZPGekkanTimeK, TZPGekkanTime)

namespace {

// These constants are initialised in the order they are written, and kTables and the two column
// lists are built from earlier ones, so each must stay below the names it uses.
const QString kVisitTable = QStringLiteral("HELPER.G月間スケジュール");
const QString kItemTable = QStringLiteral("HELPER.G月間ＳＣＨ算定項目");
const QString kHelperTable = QStringLiteral("HELPER.G月間ＳＣＨ担当者");
const schedules::VisitTables kTables{kVisitTable, kItemTable, kHelperTable, QStringLiteral("居宅サービス機関ＣＤ")};
const QStringList kKeyColumns{QStringLiteral("居宅サービス機関ＣＤ"), QStringLiteral("ＩＤ番号"), QStringLiteral("日付"),
                              QStringLiteral("SEQ")};
// AddRows binds a parameter for each of these names, the name followed by a row suffix. A column
// added here needs its binding there, and a new binding needs its column here; the order is free,
// since binding goes by name.
const QStringList kVisitColumns = kKeyColumns + QStringList{
    QStringLiteral("実施状況"), QStringLiteral("社会資源ＣＤ"), QStringLiteral("社会資源種類ＣＤ"), QStringLiteral("開始時間"),
    QStringLiteral("終了時間"), QStringLiteral("実施社会資源種類ＣＤ"), QStringLiteral("実施開始時間"),
    QStringLiteral("実施終了時間"), QStringLiteral("W計画ＮＯ"), QStringLiteral("WSEQ"), QStringLiteral("作成日時"),
    QStringLiteral("作成者ＣＤ"), QStringLiteral("更新日時"), QStringLiteral("更新者ＣＤ"), QStringLiteral("開始時間枝番"),
    QStringLiteral("しきい値"), QStringLiteral("実施しきい値"), QStringLiteral("適用開始日"), QStringLiteral("適用終了日"),
    QStringLiteral("キャンセル理由")};
// データ区分 and 順位 are not read from the line when a row is written: AddRows derives them from the
// list that holds the line and from its place in that list.
const QStringList kHelperColumns = kKeyColumns + QStringList{
    QStringLiteral("データ区分"), QStringLiteral("ヘルパーＣＤ"), QStringLiteral("順位"), QStringLiteral("枝番"),
    QStringLiteral("賃金計算区分"), QStringLiteral("実働開始時間"), QStringLiteral("実働終了時間"), QStringLiteral("待機時間"),
    QStringLiteral("移動時間"), QStringLiteral("実働時間連動設定"), QStringLiteral("運用グループＣＤ"),
    QStringLiteral("担当区分ＣＤ"), QStringLiteral("社会資源種類連動設定"), QStringLiteral("社会資源種類ＣＤ"),
    QStringLiteral("しきい値"), QStringLiteral("報告書作成有無"), QStringLiteral("報告内容"), QStringLiteral("交通費")};
const QString kHelperChanged = QStringLiteral("★担当ヘルパーが変更されています。");

// The yes/no columns of the helper table hold "2" for yes and "1" for no, the coding isOn reads
// back.
QString flag(bool on)
{
    return on ? QStringLiteral("2") : QStringLiteral("1");
}

// Anything but "2" counts as off, "1" and a blank alike. The trim keeps padding around the code
// from spoiling the match.
bool isOn(const db::Query& query, const QString& column)
{
    return textOf(query, column).trimmed() == QLatin1String("2");
}

// A time of minutes read into the time when the column is not null.
void readMinutes(const db::Query& query, const QString& column, TZXTime& time)
{
    // A null column leaves the time as it was, so a new line keeps its initial state instead of
    // turning into zero minutes.
    if (!query.field(column).isNull())
        time.SetValueMin(integerOf(query, column, 0));
}

// Keeps a missing time apart from zero minutes: a null time gives a null column, while 0 is stored
// as 0. readMinutes keeps the same difference on the way back.
void bindMinutesOrNull(db::Query& query, const QString& name, const TZXTime& time)
{
    if (time.IsNull())
        query.parameter(name).setNull();
    else
        query.parameter(name).setInteger(time.ValueMin());
}

void copyLines(TZXList& target, const TZXList& source)
{
    target.AssignList(&source);
}

} // namespace

// MemberInsert takes the new members over and hands back plain pointers, so the fields must not be
// deleted here.
TZPGekkanTime::TZPGekkanTime(TObject* AOwner) : schedules::VisitEntry(AOwner, kTables)
{
    FHelperList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZPHelperAssign>()));
    FHelperListJ = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZPHelperAssign>()));
    FUpdateInfo = MemberInsert(std::make_unique<TZXUpdateInfo>());
    FCancelRiyu = MemberInsert(std::make_unique<TZXText>());
}

TZPGekkanTime::~TZPGekkanTime() = default;

// The base constructor has already made both lists, so their element class is switched here while
// they are still empty. AddHelper then creates TZPHelperAssignK lines, which is how AddHelperRow
// and AddRows find a transport cost by casting.
TZPGekkanTimeK::TZPGekkanTimeK(TObject* AOwner) : TZPGekkanTime(AOwner)
{
    HelperList()->SetZXDataClass(TZXDataClass::Of<TZPHelperAssignK>());
    HelperListJ()->SetZXDataClass(TZXDataClass::Of<TZPHelperAssignK>());
}

TZPHelperAssignK* TZPGekkanTimeK::HelperK(int Index) const
{
    return zx::zx_cast<TZPHelperAssignK>(HelperList()->Items(Index));
}

TZPHelperAssignK* TZPGekkanTimeK::HelperKJ(int Index) const
{
    return zx::zx_cast<TZPHelperAssignK>(HelperListJ()->Items(Index));
}

TZPHelperAssign* TZPGekkanTime::Helper(int Index) const
{
    return zx::zx_cast<TZPHelperAssign>(FHelperList->Items(Index));
}

TZPHelperAssign* TZPGekkanTime::HelperJ(int Index) const
{
    return zx::zx_cast<TZPHelperAssign>(FHelperListJ->Items(Index));
}

// The list creates the line, so the list's element class decides its type. With a calculation unit
// the line also gets the unit's query, which its LoadFromDB shares; without one the line is still
// returned, but no query is set on it.
TZPHelperAssign* TZPGekkanTime::AddHelper(bool Actual)
{
    auto* line = zx::zx_cast<TZPHelperAssign>((Actual ? FHelperListJ : FHelperList)->ZXAdd());
    line->OpenKeyAssign(ZXOpenKey());
    if (TCarecalcUnit* unit = CalcUnit())
        line->SetQuery(&unit->Query());
    return line;
}

// Puts the performed pattern on the plan's date. GetChangeText and IsNoChange call this before
// they ask the base class, so that both sides are compared on the same day.
void TZPGekkanTime::AlignActualDate()
{
    ZXTimePatternJ()->BaseDate()->SetDate(PlanDate());
}

void TZPGekkanTime::ReadVisitRow(const db::Query& Query)
{
    // The common columns go first because the master lookup below needs the service kind they fill
    // in.
    ReadCommonVisitColumns(Query, *FUpdateInfo);
    if (TCarecalcUnit* unit = CalcUnit()) {
        const int sigen = integerOf(Query, QStringLiteral("社会資源ＣＤ"), 0);
        // When the master does not answer yes for this resource and kind, or there is no unit,
        // PatternKbn keeps the value it already had.
        if (unit->Master().IsSanteiTani1(sigen, KindNumber(KaigoNaiyoKbn())))
            ZXTimePattern()->PatternKbn = 1;
    }
    readMinutes(Query, QStringLiteral("しきい値"), *SeikatuTime());
    readMinutes(Query, QStringLiteral("実施しきい値"), *SeikatuTimeJ());
    FCancelRiyu->SetText(textOf(Query, QStringLiteral("キャンセル理由")));
}

// The row's 順位 is not kept on the line. The place in the list stands for it, so rows have to be
// passed in rank order for each side.
TZPHelperAssign* TZPGekkanTime::AddHelperRow(const db::Query& Query)
{
    // The test is on the plan code alone: every value other than "1" files the line on the
    // performed side.
    const bool actual = textOf(Query, QStringLiteral("データ区分")).trimmed() != QLatin1String("1");
    TZPHelperAssign* line = AddHelper(actual);
    readNumber(Query, QStringLiteral("運用グループＣＤ"), line->CUnyoGroupCD());
    readNumber(Query, QStringLiteral("ヘルパーＣＤ"), line->HelperCD());
    line->TinginKeisanKbn()->SetText(textOf(Query, QStringLiteral("賃金計算区分")));
    schedules::readRange(Query, QStringLiteral("実働開始時間"), QStringLiteral("実働終了時間"), *line->JitudoTimeRange());
    readMinutes(Query, QStringLiteral("待機時間"), *line->TaikiTime());
    readMinutes(Query, QStringLiteral("移動時間"), *line->IdoTime());
    line->HokokuUmu()->SetValue(isOn(Query, QStringLiteral("報告書作成有無")));
    line->HokokuNaiyo()->SetText(textOf(Query, QStringLiteral("報告内容")));
    line->TantoKbnCD()->SetText(textOf(Query, QStringLiteral("担当区分ＣＤ")));
    readNumber(Query, QStringLiteral("枝番"), line->EdaNo());
    line->IsTeikyoLinkToJitudo()->SetValue(isOn(Query, QStringLiteral("実働時間連動設定")));
    line->KaigoNaiyoKbn()->SetText(textOf(Query, QStringLiteral("社会資源種類ＣＤ")));
    line->IsAutoLinkKaigoNaiyoKbn()->SetValue(isOn(Query, QStringLiteral("社会資源種類連動設定")));
    readMinutes(Query, QStringLiteral("しきい値"), *line->SeikatuTime());
    // The cast gives null for a line without a transport cost, and the column is then left unread.
    if (auto* costed = zx::zx_cast<TZPHelperAssignK>(line))
        readNumber(Query, QStringLiteral("交通費"), costed->Koutuhi());
    return line;
}

// Both lists are emptied first, so a second load does not double the lines. After a failed read
// they can hold the rows taken up to that point, so the caller has to go by the false result.
bool TZPGekkanTime::LoadLines(db::Query& Query)
{
    FHelperList->Clear();
    FHelperListJ->Clear();
    const bool read = guarded(kReadFailed, kHelperTable, [&] {
        Query.close();
        Query.clearSql();
        // The table name is spelled out again here, apart from kHelperTable, so a rename has to
        // touch both.
        Query.addSql(QStringLiteral("select * from HELPER.G月間ＳＣＨ担当者 where "));
        Query.addSql(QStringLiteral("居宅サービス機関ＣＤ = :KikanCD and 日付 = :Date and ＩＤ番号 = :IDNum and SEQ = :SEQ "));
        // Ranks start at 1 on each side, so plan and performed rows can alternate in the result.
        // AddHelperRow sorts them into their lists, and the rank order within each side survives.
        Query.addSql(QStringLiteral("order by 順位 "));
        SetKeyParams(Query);
        Query.open();
        for (; !Query.eof(); Query.next())
            AddHelperRow(Query);
        Query.close();
    });
    if (!read)
        return false;
    // Each line's master data, once the rows are read (the lines share the query).
    for (TZXList* list : {FHelperList, FHelperListJ}) {
        for (int i = 0; i < list->Count(); ++i)
            zx::zx_cast<TZPHelperAssign>(list->Items(i))->LoadFromDB();
    }
    return true;
}

// Nothing is written here. The row closures read the entry and its lines when they are given a
// query, so these objects must stay alive and unchanged until the rows are written, as they do in
// InsertRows.
bool TZPGekkanTime::AddRows(schedules::PendingRows& Rows)
{
    TCarecalcUnit* unit = CalcUnit();
    if (unit == nullptr)
        return false;
    // The stamps are renewed before the visit's closure can run, so the row carries the time and
    // staff code of this save.
    FUpdateInfo->Updated(this, zx::stampStaffCode());
    const int kikan = GetKikanCD();
    const QString recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    const TDateTime date = PlanDate();
    const TZXNumber* seq = ZXTimeSEQ();
    // Organisation, recipient and date are fixed at this point, but the SEQ is held as a pointer
    // and read at binding time. The suffix tells the parameters of one row from those of another.
    const auto bindKey = [kikan, recipient, date, seq](db::Query& Query, const QString& s) {
        Query.parameter(QStringLiteral("居宅サービス機関ＣＤ") + s).setInteger(kikan);
        Query.parameter(QStringLiteral("ＩＤ番号") + s).setText(recipient);
        Query.parameter(QStringLiteral("日付") + s).setDateTime(date);
        bindNumber(Query, QStringLiteral("SEQ") + s, seq);
    };

    Rows.table(kVisitTable, kVisitColumns).add([this, bindKey](db::Query& Query, const QString& s) {
        const auto at = [&](const char* column) { return Query.parameter(QString::fromUtf8(column) + s); };
        bindKey(Query, s);
        at("実施状況").setText(ServiceStatus()->Text());
        at("社会資源ＣＤ").setInteger(GetSigenCD());
        // An unplanned actual, status "4", has no plan to take a kind from, so the performed kind
        // goes into this column as well as into 実施社会資源種類ＣＤ.
        const QString kind =
            ServiceStatus()->Text() == QLatin1String("4") ? KaigoNaiyoKbnJ()->Text() : KaigoNaiyoKbn()->Text();
        at("社会資源種類ＣＤ").setInteger(textNumber(kind, 10));
        schedules::bindRange(Query, QStringLiteral("開始時間") + s, QStringLiteral("終了時間") + s, *ZXTimeRange());
        at("実施社会資源種類ＣＤ").setInteger(textNumber(KaigoNaiyoKbnJ()->Text(), 10));
        schedules::bindRange(Query, QStringLiteral("実施開始時間") + s, QStringLiteral("実施終了時間") + s,
                             *ZXTimeRangeJ());
        at("W計画ＮＯ").setNull();
        at("WSEQ").setNull();
        at("作成日時").setDateTime(FUpdateInfo->SakuseiDateTime());
        at("作成者ＣＤ").setInteger(FUpdateInfo->SakuseisyaCD());
        at("更新日時").setDateTime(FUpdateInfo->KosinDateTime());
        at("更新者ＣＤ").setInteger(FUpdateInfo->KosinsyaCD());
        bindNumber(Query, QStringLiteral("開始時間枝番") + s, StartTimeEdaNO());
        // A missing plan threshold is stored as 0 and so comes back as zero minutes, while a
        // missing performed threshold stays null.
        at("しきい値").setInteger(SeikatuTime()->IsNull() ? 0 : SeikatuTime()->ValueMin());
        bindMinutesOrNull(Query, QStringLiteral("実施しきい値") + s, *SeikatuTimeJ());
        bindDate(Query, QStringLiteral("適用開始日") + s, TekiyoKikan()->FrDate());
        bindDate(Query, QStringLiteral("適用終了日") + s, TekiyoKikan()->ToDate());
        at("キャンセル理由").setText(FCancelRiyu->Text());
    });
    AddItemRows(Rows, kKeyColumns, bindKey);

    // Every helper row names every column: the plan side's report and a line without a
    // transport cost are written null, as a row that leaves the column out.
    db::RowBatch& helpers = Rows.table(kHelperTable, kHelperColumns);
    for (TZXList* list : {FHelperList, FHelperListJ}) {
        const bool actual = list == FHelperListJ;
        for (int i = 0; i < list->Count(); ++i) {
            TZPHelperAssign* line = zx::zx_cast<TZPHelperAssign>(list->Items(i));
            // Each save gives the line a new 枝番 in place of the one it was loaded with. This
            // happens while gathering, so the closure below binds the new number.
            line->EdaNo()->ZXGetAndSetNewNumber();
            // The rank is captured by value because i moves on before the closure runs. The third
            // plan helper gets 3, and the first performed helper starts again at 1.
            helpers.add([bindKey, line, actual, rank = i + 1](db::Query& Query, const QString& s) {
                const auto at = [&](const char* column) { return Query.parameter(QString::fromUtf8(column) + s); };
                bindKey(Query, s);
                at("データ区分").setText(actual ? QStringLiteral("2") : QStringLiteral("1"));
                bindNumber(Query, QStringLiteral("ヘルパーＣＤ") + s, line->HelperCD());
                at("順位").setInteger(rank);
                bindNumber(Query, QStringLiteral("枝番") + s, line->EdaNo());
                at("賃金計算区分").setText(line->TinginKeisanKbn()->Text());
                schedules::bindRange(Query, QStringLiteral("実働開始時間") + s, QStringLiteral("実働終了時間") + s,
                                     *line->JitudoTimeRange());
                bindMinutesOrNull(Query, QStringLiteral("待機時間") + s, *line->TaikiTime());
                bindMinutesOrNull(Query, QStringLiteral("移動時間") + s, *line->IdoTime());
                at("実働時間連動設定").setText(flag(line->IsTeikyoLinkToJitudo()->Value()));
                bindNumber(Query, QStringLiteral("運用グループＣＤ") + s, line->CUnyoGroupCD());
                at("担当区分ＣＤ").setText(line->TantoKbnCD()->Text());
                at("社会資源種類連動設定").setText(flag(line->IsAutoLinkKaigoNaiyoKbn()->Value()));
                at("社会資源種類ＣＤ").setText(line->KaigoNaiyoKbn()->Text());
                at("しきい値").setInteger(line->SeikatuTime()->IsNull() ? 0 : line->SeikatuTime()->ValueMin());
                // A report belongs to a performed line with its flag on. Text left on a line whose
                // flag is off is not saved: 報告内容 becomes null.
                const bool reported = actual && line->HokokuUmu()->Value();
                if (actual)
                    at("報告書作成有無").setText(flag(reported));
                else
                    at("報告書作成有無").setNull();
                if (reported)
                    at("報告内容").setText(line->HokokuNaiyo()->Text());
                else
                    at("報告内容").setNull();
                if (const auto* costed = zx::zx_cast<TZPHelperAssignK>(line))
                    bindNumber(Query, QStringLiteral("交通費") + s, costed->Koutuhi());
                else
                    at("交通費").setNull();
            });
        }
    }
    return true;
}

bool TZPGekkanTime::InsertRows(bool)
{
    schedules::PendingRows rows;
    // AddRows gives false when there is no calculation unit, and the short circuit then keeps
    // CalcUnit() from being dereferenced.
    return AddRows(rows) && rows.write(CalcUnit()->Query());
}

// The helper lists are cleared before the base class adjusts the rest, so it already sees the side
// that must be empty as empty. A done visit, status "2", keeps both lists.
void TZPGekkanTime::JissekiAdjust()
{
    // Date and status are taken before the base call, which may change the entry. For an unplanned
    // actual the saved date is put back afterwards, unless it is 0, meaning no date.
    const TDateTime planDate = PlanDate();
    const QString status = ServiceStatus()->Text();
    if (status == QLatin1String("1") || status == QLatin1String("3"))
        FHelperListJ->Clear();
    else if (status == QLatin1String("4"))
        FHelperList->Clear();
    TCarecalcHknTimeJ::JissekiAdjust();
    if (status == QLatin1String("4")) {
        if (planDate != 0)
            ZXTimePattern()->BaseDate()->SetDate(planDate);
        // Cleared a second time so that no plan helper remains, whatever the base step did.
        FHelperList->Clear();
    }
}

// Compares group and helper code place by place, so order matters: plan 5, 7 against performed 7,
// 5 is a difference. Working times and other fields are not looked at. The count check comes first
// and keeps the loop within both lists.
bool TZPGekkanTime::HelpersDiffer() const
{
    if (FHelperList->Count() != FHelperListJ->Count())
        return true;
    for (int i = 0; i < FHelperList->Count(); ++i) {
        const TZPHelperAssign* plan = Helper(i);
        const TZPHelperAssign* actual = HelperJ(i);
        if (plan->CUnyoGroupCD()->GetValueText() != actual->CUnyoGroupCD()->GetValueText()
            || plan->HelperCD()->GetValueText() != actual->HelperCD()->GetValueText())
            return true;
    }
    return false;
}

QString TZPGekkanTime::GetChangeText()
{
    AlignActualDate();
    QString text = TCarecalcHknTimeJ::GetChangeText();
    // With an empty base text the joined string would begin with a line break; the trim leaves
    // just the helper notice.
    if (ServiceStatus()->Text() == QLatin1String("2") && HelpersDiffer())
        text = (text + QStringLiteral("\r\n") + kHelperChanged).trimmed();
    return text;
}

// A visit that is not done never counts as unchanged, even when both sides hold the same values.
bool TZPGekkanTime::IsNoChange()
{
    AlignActualDate();
    return TCarecalcHknTimeJ::IsNoChange() && ServiceStatus()->Text() == QLatin1String("2") && !HelpersDiffer();
}

void TZPGekkanTime::YoteiToJisseki()
{
    if (ServiceStatus()->Text() != QLatin1String("2"))
        return;
    copyLines(*FHelperListJ, *FHelperList);
    for (int i = 0; i < FHelperList->Count() && i < FHelperListJ->Count(); ++i) {
        const TZXTimeRange* planRange = Helper(i)->JitudoTimeRange();
        // A plan line with neither working time set takes the visit's planned range on its
        // performed copy: for a visit of 09:00 to 10:00 the helper is entered as working 09:00 to
        // 10:00, with 賃金計算区分 "1". If just one end is missing, the copied range stays as it is.
        if (planRange->FrTime()->IsNull() && planRange->ToTime()->IsNull()) {
            HelperJ(i)->JitudoTimeRange()->Assign(ZXTimeRange());
            HelperJ(i)->TinginKeisanKbn()->SetText(QStringLiteral("1"));
        }
    }
    TCarecalcHknTimeJ::YoteiToJisseki();
}

// The reverse copy, again for a done visit alone. Here blank working times are carried over
// unfilled.
void TZPGekkanTime::JissekiToYotei()
{
    if (ServiceStatus()->Text() != QLatin1String("2"))
        return;
    copyLines(*FHelperList, *FHelperListJ);
    TCarecalcHknTimeJ::JissekiToYotei();
}

TZPGekkanTimeH::TZPGekkanTimeH(TObject* AOwner) : TZPGekkanTime(AOwner)
{
    FHelperEdaNO = MemberInsert(std::make_unique<TZXNumber>());
}

namespace {

void addAssignedHelper(TZPGekkanTime& entry, const TZPHelperAssignInfo& info, bool actual)
{
    TZXList* list = actual ? entry.HelperListJ() : entry.HelperList();
    // A helper already on this side is not added twice, and the existing line keeps its times and
    // settings. The match is on the text of the helper code alone.
    for (int i = 0; i < list->Count(); ++i) {
        if (zx::zx_cast<TZPHelperAssign>(list->Items(i))->HelperCD()->GetValueText() == info.HelperCD()->Text())
            return;
    }
    TZPHelperAssign* line = entry.AddHelper(actual);
    // The codes are set before LoadFromDB because they say whose master data to load. Times, kind
    // and link settings follow it, so the load cannot overwrite them.
    line->CUnyoGroupCD()->Assign(info.UnyoGroupCD());
    line->HelperCD()->SetNumber(textNumber(info.HelperCD()->Text(), -1));
    line->LoadFromDB();
    line->JitudoTimeRange()->Assign(actual ? entry.ZXTimeRangeJ() : entry.ZXTimeRange());
    line->TantoKbnCD()->SetText(info.TantoKbnCD()->Text());
    line->IsTeikyoLinkToJitudo()->SetValue(true);
    line->IsAutoLinkKaigoNaiyoKbn()->SetValue(true);
    line->KaigoNaiyoKbn()->Assign(actual ? entry.KaigoNaiyoKbnJ() : entry.KaigoNaiyoKbn());
    line->SeikatuTime()->Assign(actual ? entry.SeikatuTimeJ() : entry.SeikatuTime());
}

// An empty helper code clears the side and adds nobody. Otherwise mode "1" replaces the list and
// any other mode adds to it: with helpers 3 and 5 assigned, helper 7 gives 7 alone or 3, 5, 7.
void applySide(TZPGekkanTime& entry, const TZPHelperAssignInfo& info, bool actual)
{
    TZXList* list = actual ? entry.HelperListJ() : entry.HelperList();
    const bool empty = info.HelperCD()->Text().isEmpty();
    if (empty || info.UpdateMode()->Text() == QLatin1String("1"))
        list->Clear();
    if (!empty)
        addAssignedHelper(entry, info, actual);
}

} // namespace

// The status limits which requested side is changed: "4" has no plan side, and only "2" and "4"
// have a performed one. A done visit with both change flags on gets the helper on both sides.
void pApplyHelperAssign(TZPGekkanTime& Entry, const TZPHelperAssignInfo& Info)
{
    const QString status = Entry.ServiceStatus()->Text();
    if (Info.YoteiChange()->Value() && status != QLatin1String("4"))
        applySide(Entry, Info, false);
    if (Info.JissekiChange()->Value() && (status == QLatin1String("2") || status == QLatin1String("4")))
        applySide(Entry, Info, true);
}
