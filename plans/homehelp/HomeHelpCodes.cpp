/*
 * Fills code lists and the work shift list from the database. Code masters share one load routine
 * that empties the list, runs a statement and turns each row into an item; a derived master
 * supplies the statement with its parameters and the row conversion. The shift master follows the
 * same sequence by itself. Keys are read during the load, so they and the query must be set
 * beforehand. The query is borrowed and reused, which is why a load resets it first and closes it
 * after reading.
 */
#include "plans/homehelp/HomeHelpCodes.h"

#include "plans/schedules/ScheduleStatements.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

using schedules::guarded;
using schedules::integerOf;
using schedules::kReadFailed;
using schedules::numberText;
using schedules::textOf;

ZX_REGISTER_CLASS(TZPServiceKomoku, TZXCodeName)
ZX_REGISTER_CLASS(TZPQueryCodeMaster, TZXCodeMaster)
ZX_REGISTER_CLASS(TZPServiceKomokuM, TZPQueryCodeMaster)
ZX_REGISTER_CLASS(TZPKomokuCodeM, TZPQueryCodeMaster)
ZX_REGISTER_CLASS(TZPRiyosyaListM, TZPQueryCodeMaster)
ZX_REGISTER_CLASS(TZPHelperListM, TZPQueryCodeMaster)
ZX_REGISTER_CLASS(TZPHelperTankaSyubetuListM, TZPQueryCodeMaster)
ZX_REGISTER_CLASS(TZPHelperAssignInfo, TZXBasic)
ZX_REGISTER_CLASS(TZPKinmuShift, TZXData)
ZX_REGISTER_CLASS(TZPKinmuShiftM, TZXBasic)

namespace {

// Trimming removes the padding of a column, so that names join with a single blank.
QString trimmedText(const db::Query& query, const QString& column)
{
    return textOf(query, column).trimmed();
}

// The blank is added even when a part is empty: a surname alone gives a text ending in a blank,
// and two empty parts give just the blank.
QString fullName(const db::Query& query, const QString& sei, const QString& mei)
{
    return trimmedText(query, sei) + QLatin1Char(' ') + trimmedText(query, mei);
}

} // namespace

// ---- Service items --------------------------------------------------------------------------

TZPServiceKomoku::TZPServiceKomoku(TObject* AOwner) : TZXCodeName(AOwner) {}

// Resets the codes to -1, which stays distinct from the 0 that the load passes as fallback for a
// column without a number. A field added to the type belongs both here and in Assign.
void TZPServiceKomoku::Clear()
{
    TZXCodeName::Clear();
    RyakuName.clear();
    KaigoNaiyoKbnCD = -1;
    KaigoNaiyoKbnName.clear();
    ServiceKbnCD = -1;
    ServiceKbnName.clear();
}

// The base copies its own part for a source of another type too. The extra fields are taken over
// only from another service item; otherwise they keep their present values, because the cast
// yields null.
void TZPServiceKomoku::Assign(const TZXObject* Source)
{
    TZXCodeName::Assign(Source);
    if (const auto* source = zx::zx_cast<TZPServiceKomoku>(Source)) {
        RyakuName = source->RyakuName;
        KaigoNaiyoKbnCD = source->KaigoNaiyoKbnCD;
        KaigoNaiyoKbnName = source->KaigoNaiyoKbnName;
        ServiceKbnCD = source->ServiceKbnCD;
        ServiceKbnName = source->ServiceKbnName;
    }
}

TZPQueryCodeMaster::TZPQueryCodeMaster(TObject* AOwner) : TZXCodeMaster(AOwner) {}

// Runs Prepare once before opening and AddRow once for each row. Prepare has to add the text and
// bind the parameters. AddRow gets a const query: it reads the current row, while this loop alone
// moves on. Both run before the method returns, so they may capture the caller's locals by
// reference. Table only names the source for guarded.
bool TZPQueryCodeMaster::LoadRows(const QString& Table, const std::function<void(db::Query&)>& Prepare,
                                  const std::function<void(const db::Query&)>& AddRow)
{
    // Emptied before the query is checked, so a load without a query also leaves no old items
    // behind.
    CodeList()->Clear();
    if (FQuery == nullptr)
        return false;
    db::Query& query = *FQuery;
    const bool ok = guarded(kReadFailed, Table, [&] {
        // The query may still hold the statement and rows of an earlier user; without the reset
        // the new text would be added to the old.
        query.close();
        query.clearSql();
        Prepare(query);
        query.open();
        for (; !query.eof(); query.next())
            AddRow(query);
        query.close();
    });
    // Drops the rows added before a failure, so the list is either complete or empty.
    if (!ok)
        CodeList()->Clear();
    return ok;
}

// Needs a list created for TZXCodeName, as the masters calling this set up in their constructors.
// ZXAdd has already put the item into the list, so filling it is enough.
void TZPQueryCodeMaster::AddCodeName(const QString& Code, const QString& Name)
{
    TZXData* item = CodeList()->ZXAdd();
    auto* codeName = zx::zx_cast<TZXCodeName>(item);
    codeName->Code()->SetText(Code);
    codeName->Name()->SetText(Name);
}

TZPServiceKomokuM::TZPServiceKomokuM(TObject* AOwner) : TZPQueryCodeMaster(AOwner)
{
    // Makes ZXAdd create service items with the additional fields. The casts in Item and
    // LoadFromDB depend on this class.
    SetCodeList(TZXList::CreateZXList(this, TZXDataClass::Of<TZPServiceKomoku>()));
}

TZPServiceKomoku* TZPServiceKomokuM::Item(int Index) const
{
    return zx::zx_cast<TZPServiceKomoku>(CodeList()->Items(Index));
}

bool TZPServiceKomokuM::LoadFromDB()
{
    return LoadRows(
        QStringLiteral("HELPER.Mサービス項目"),
        [](db::Query& q) {
            q.addSql(QStringLiteral("select * from HELPER.Mサービス項目 "));
            // Orders by care content, then service division, then item, so items of one division
            // stand together.
            q.addSql(QStringLiteral("order by 介護内容区分ＣＤ, サービス区分ＣＤ, サービス項目ＣＤ"));
        },
        [this](const db::Query& q) {
            auto* item = zx::zx_cast<TZPServiceKomoku>(CodeList()->ZXAdd());
            // The code is kept as number text, the form in which FindByCode has to be asked for
            // it.
            item->Code()->SetText(numberText(q, QStringLiteral("サービス項目ＣＤ")));
            item->Name()->SetText(textOf(q, QStringLiteral("サービス項目名")));
            item->RyakuName = textOf(q, QStringLiteral("サービス項目名略称"));
            item->KaigoNaiyoKbnCD = integerOf(q, QStringLiteral("介護内容区分ＣＤ"), 0);
            item->KaigoNaiyoKbnName = textOf(q, QStringLiteral("介護内容区分名"));
            item->ServiceKbnCD = integerOf(q, QStringLiteral("サービス区分ＣＤ"), 0);
            item->ServiceKbnName = textOf(q, QStringLiteral("サービス区分名"));
        });
}

// Turns a negative index, meaning not found, into null before Item is reached. The result is an
// item of the list and not a copy.
TZXCodeName* TZPServiceKomokuM::FindByCode(const QString& ACode)
{
    const int index = IndexOfCode(ACode);
    return index < 0 ? nullptr : Item(index);
}

TZPKomokuCodeM::TZPKomokuCodeM(TObject* AOwner) : TZPQueryCodeMaster(AOwner)
{
    SetCodeList(TZXList::CreateZXList(this, TZXDataClass::Of<TZXCodeName>()));
}

bool TZPKomokuCodeM::LoadFromDB()
{
    return LoadRows(
        QStringLiteral("HELPER.Mサービス項目"),
        [](db::Query& q) {
            // The same table as the service item list, cut down to code and name. Distinct folds
            // rows equal in both, such as one item under two divisions; a code with two different
            // names still gives two entries.
            q.addSql(QStringLiteral("select distinct サービス項目ＣＤ, サービス項目名 from HELPER.Mサービス項目 "));
            q.addSql(QStringLiteral("order by サービス項目ＣＤ"));
        },
        [this](const db::Query& q) {
            AddCodeName(numberText(q, QStringLiteral("サービス項目ＣＤ")), textOf(q, QStringLiteral("サービス項目名")));
        });
}

TZPRiyosyaListM::TZPRiyosyaListM(TObject* AOwner) : TZPQueryCodeMaster(AOwner)
{
    SetCodeList(TZXList::CreateZXList(this, TZXDataClass::Of<TZXCodeName>()));
}

bool TZPRiyosyaListM::LoadFromDB()
{
    // Office and date come from the open key and not from keys of this list, so the open key must
    // be set before loading.
    const int kikan = ZXOpenKey()->ZXKikanID()->KikanID();
    const TZXDate* month = ZXOpenKey()->ZXMonthDate();
    // An unset month is searched as TDateTime(0).
    const TDateTime date = month->IsNull() ? TDateTime(0) : month->Date();
    return LoadRows(
        QStringLiteral("BASIC.利用履歴"),
        [&](db::Query& q) {
            q.addSql(QStringLiteral("select A.ＩＤ番号, A.氏名姓, A.氏名名, A.氏名姓カナ, A.氏名名カナ "));
            q.addSql(QStringLiteral("from BASIC.要介護者マスタ A, BASIC.利用履歴 B "));
            q.addSql(QStringLiteral("where A.ＩＤ番号 = B.ＩＤ番号 and "));
            q.addSql(QStringLiteral(" B.サービス機関ＣＤ = :KikanCD and "));
            // Keeps recipients whose period of use contains the key's date, both ends included; a
            // null end means still in use. The date is compared as it stands and not widened to
            // the month: with the 1st as key date, a use starting on the 10th is not listed.
            q.addSql(QStringLiteral(" B.開始年月日 <= :Date and  "));
            q.addSql(QStringLiteral(" ((B.終了年月日 >= :Date) or (B.終了年月日 is null)) "));
            q.addSql(QStringLiteral("order by A.氏名姓カナ, A.氏名名カナ"));
            q.parameter(QStringLiteral("KikanCD")).setInteger(kikan);
            q.parameter(QStringLiteral("Date")).setDateTime(date);
        },
        [this](const db::Query& q) {
            // The ID is taken over as stored text, unlike the numeric codes of the other lists.
            AddCodeName(textOf(q, QStringLiteral("ＩＤ番号")), fullName(q, QStringLiteral("氏名姓"), QStringLiteral("氏名名")));
        });
}

TZPHelperListM::TZPHelperListM(TObject* AOwner) : TZPQueryCodeMaster(AOwner)
{
    // The group selects the helpers; the month is optional and leaves the list unrestricted when
    // null.
    FUnyoGroupCD = KeyInsert(std::make_unique<TZXNumber>());
    FJyujiMonthDate = KeyInsert(std::make_unique<TZXDate>());
    SetCodeList(TZXList::CreateZXList(this, TZXDataClass::Of<TZXCodeName>()));
}

bool TZPHelperListM::LoadFromDB()
{
    return LoadRows(
        QStringLiteral("HELPER.Hヘルパー"),
        [this](db::Query& q) {
            q.addSql(QStringLiteral("select * from HELPER.Hヘルパー a"));
            q.addSql(QStringLiteral("where a.運用グループＣＤ = :運用グループＣＤ "));
            // Decided once and used for both the text and the parameters, since FDate and LDate
            // exist in the statement only when the month conditions were added.
            const bool month = !FJyujiMonthDate->IsNull();
            if (month) {
                // An engagement counts when it overlaps the month: it may start as late as the
                // last day and end as early as the first. Null bounds are open.
                q.addSql(QStringLiteral("and ((a.従事開始年月日 is null) or (従事開始年月日 <= :LDate)) "));
                q.addSql(QStringLiteral("and ((a.従事終了年月日 is null) or (:FDate <= 従事終了年月日)) "));
            }
            q.addSql(QStringLiteral("order by a.姓カナ, a.名カナ"));
            // Parameters are bound after the last addSql, when the text that names them is
            // complete.
            schedules::bindNumber(q, QStringLiteral("運用グループＣＤ"), FUnyoGroupCD);
            if (month) {
                q.parameter(QStringLiteral("FDate")).setDateTime(rtl::firstDayOfMonth(FJyujiMonthDate->Date()));
                q.parameter(QStringLiteral("LDate")).setDateTime(rtl::lastDayOfMonth(FJyujiMonthDate->Date()));
            }
        },
        [this](const db::Query& q) {
            AddCodeName(numberText(q, QStringLiteral("ヘルパーＣＤ")), fullName(q, QStringLiteral("姓"), QStringLiteral("名")));
        });
}

TZPHelperTankaSyubetuListM::TZPHelperTankaSyubetuListM(TObject* AOwner) : TZPQueryCodeMaster(AOwner)
{
    SetCodeList(TZXList::CreateZXList(this, TZXDataClass::Of<TZXCodeName>()));
    // The helper code is a text key while the other codes are numbers, so the load has to convert
    // it before binding.
    FHelperCD = KeyInsert(std::make_unique<TZXText>());
    FTankaHyoCD = KeyInsert(std::make_unique<TZXNumber>());
    FTinginKeisanRange = KeyInsert(std::make_unique<TZXDateRange>());
    FUnyoGroupCD = KeyInsert(std::make_unique<TZXNumber>());
}

// Lists the wage kinds one helper has had in one wage table during the calculation period. The
// history rows supply the codes and the joined table their names; the join needs group, table and
// kind together, as a kind is looked up within its table.
bool TZPHelperTankaSyubetuListM::LoadFromDB()
{
    return LoadRows(
        QStringLiteral("HELPER.Hヘルパ賃金単種履歴"),
        [this](db::Query& q) {
            // The parts do not all end in a blank, so the statement relies on addSql to keep them
            // apart.
            q.addSql(QStringLiteral("select a.賃金単価種別ＣＤ, b.賃金単価種別名 from HELPER.Hヘルパ賃金単種履歴 a"));
            q.addSql(QStringLiteral(",HELPER.T賃金単価種別 b"));
            q.addSql(QStringLiteral("where a.運用グループＣＤ = :運用グループＣＤ "));
            q.addSql(QStringLiteral("and a.ヘルパーＣＤ = :ヘルパーＣＤ "));
            q.addSql(QStringLiteral("and a.運用グループＣＤ = b.運用グループＣＤ"));
            q.addSql(QStringLiteral("and a.賃金単価表ＣＤ = b.賃金単価表ＣＤ"));
            q.addSql(QStringLiteral("and a.賃金単価種別ＣＤ = b.賃金単価種別ＣＤ"));
            // A row counts when it overlaps the period, and only its end may be open. If the kind
            // changes on the 16th of a period from the 1st to the 31st, both rows are listed, the
            // earlier first.
            q.addSql(QStringLiteral("and a.適用開始日 <= :終了日"));
            q.addSql(QStringLiteral("and ((a.適用終了日 >= :開始日) or (a.適用終了日 is null))"));
            q.addSql(QStringLiteral("and a.賃金単価表ＣＤ = :賃金単価表ＣＤ"));
            q.addSql(QStringLiteral("order by a.適用開始日"));
            schedules::bindNumber(q, QStringLiteral("運用グループＣＤ"), FUnyoGroupCD);
            // A text that gives no number is bound as -1.
            q.parameter(QStringLiteral("ヘルパーＣＤ")).setInteger(schedules::textNumber(FHelperCD->Text(), -1));
            schedules::bindDate(q, QStringLiteral("開始日"), FTinginKeisanRange->FrDate());
            schedules::bindDate(q, QStringLiteral("終了日"), FTinginKeisanRange->ToDate());
            schedules::bindNumber(q, QStringLiteral("賃金単価表ＣＤ"), FTankaHyoCD);
        },
        [this](const db::Query& q) {
            AddCodeName(numberText(q, QStringLiteral("賃金単価種別ＣＤ")), textOf(q, QStringLiteral("賃金単価種別名")));
        });
}

// ---- Bulk assignment ------------------------------------------------------------------------

TZPHelperAssignInfo::TZPHelperAssignInfo(TObject* AOwner) : TZXBasic(AOwner)
{
    FHelperCD = MemberInsert(std::make_unique<TZXText>());
    FUpdateMode = MemberInsert(std::make_unique<TZXText>());
    FYoteiChange = MemberInsert(std::make_unique<TZXBoolean>());
    FJissekiChange = MemberInsert(std::make_unique<TZXBoolean>());
    FTantoKbnCD = MemberInsert(std::make_unique<TZXText>());
    FUnyoGroupCD = MemberInsert(std::make_unique<TZXNumber>());
}

// ---- Work shifts ----------------------------------------------------------------------------

TZPKinmuShift::TZPKinmuShift(TObject* AOwner) : TZXData(AOwner)
{
    FShiftCD = MemberInsert(std::make_unique<TZXAutoNumber>());
    FShiftTimeRange = MemberInsert(std::make_unique<TZXTimeRange>());
    FShiftName = MemberInsert(std::make_unique<TZXText>());
    FBiko = MemberInsert(std::make_unique<TZXText>());
    FYobiList = MemberInsert(std::make_unique<TStringList>());
    // Has to follow the creation of FShiftCD, whose pointer it registers. The code is numbered as
    // atManual, and the load fills it from the row.
    AutoNumberInsert(FShiftCD, atManual);
}

// The position in this list defines the day number: Monday is 1 and Sunday is 7. Reordering the
// names would change the meaning of the numbers in the shifts' day lists. The list is built on the
// first call and then shared by reference.
const QStringList& TZPKinmuShift::YobiColumns()
{
    static const QStringList columns = {QStringLiteral("月"), QStringLiteral("火"), QStringLiteral("水"),
                                        QStringLiteral("木"), QStringLiteral("金"), QStringLiteral("土"),
                                        QStringLiteral("日")};
    return columns;
}

// Adds the number of each day whose column holds "1": marks under 月 and 水 give "1" and "3". It
// adds without clearing, so it is meant for a shift that has just been created; a second call
// would repeat the days.
void TZPKinmuShift::ReadYobi(const db::Query& Query)
{
    const QStringList& columns = YobiColumns();
    for (int day = 0; day < columns.size(); ++day) {
        // Trimmed first, so that a padded "1" still counts.
        if (textOf(Query, columns[day]).trimmed() == QLatin1String("1"))
            FYobiList->Add(QString::number(day + 1));
    }
}

TZPKinmuShiftM::TZPKinmuShiftM(TObject* AOwner) : TZXBasic(AOwner)
{
    FUnyoGroupCD = KeyInsert(std::make_unique<TZXNumber>());
    FKinmuShiftList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZPKinmuShift>()));
}

TZPKinmuShift* TZPKinmuShiftM::Shift(int Index) const
{
    // The cast fits because the list was created for TZPKinmuShift.
    return zx::zx_cast<TZPKinmuShift>(FKinmuShiftList->Items(Index));
}

// Repeats the steps of LoadRows, because this class derives from TZXBasic and has its own list
// instead of a code list. The old shifts are dropped even when there is no query.
bool TZPKinmuShiftM::LoadFromDB()
{
    FKinmuShiftList->Clear();
    if (FQuery == nullptr)
        return false;
    db::Query& query = *FQuery;
    const bool ok = guarded(kReadFailed, QStringLiteral("HELPER.S勤務シフト"), [&] {
        query.close();
        query.clearSql();
        query.addSql(QStringLiteral("select * from HELPER.S勤務シフト "));
        query.addSql(QStringLiteral("where 運用グループＣＤ = :運用グループＣＤ "));
        query.addSql(QStringLiteral("order by 順位"));
        schedules::bindNumber(query, QStringLiteral("運用グループＣＤ"), FUnyoGroupCD);
        query.open();
        for (; !query.eof(); query.next()) {
            auto* shift = zx::zx_cast<TZPKinmuShift>(FKinmuShiftList->ZXAdd());
            schedules::readNumber(query, QStringLiteral("シフトＣＤ"), shift->ShiftCD());
            // The integer becomes text without leading zeros: 930 is set as "930". The fallback 0
            // is set as "0", so a column without a number does not leave the time untouched.
            shift->ShiftTimeRange()->FrTime()->SetTime(QString::number(integerOf(query, QStringLiteral("開始時間"), 0)));
            shift->ShiftTimeRange()->ToTime()->SetTime(QString::number(integerOf(query, QStringLiteral("終了時間"), 0)));
            shift->ShiftName()->SetText(textOf(query, QStringLiteral("シフト名")));
            // Called once for each new shift, while the query still stands on its row.
            shift->ReadYobi(query);
        }
        query.close();
    });
    if (!ok)
        FKinmuShiftList->Clear();
    return ok;
}
