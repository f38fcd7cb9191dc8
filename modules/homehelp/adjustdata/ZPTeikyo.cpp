/*
 * Keeps an operation group as one record spread over a main table and nine dependent ones, tied
 * together by the group code. Loading reads table after table into the member lists, deleting
 * clears the group's rows in the same tables, and saving inserts the whole record again, so the
 * old rows have to be gone first. The small helpers all work through the one statement object on
 * clQuery1, so one statement has to be finished before the next begins. The list view holds many
 * groups with only their main data and organisations, and answers which group serves an
 * organisation on a date.
 */
#include "modules/homehelp/adjustdata/ZPTeikyo.h"

#include "framework/business/providers/ZBHoliday.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"

#include "platform/db/Query.h"
#include "platform/ui/MessageService.h"

#include <array>
#include <memory>
#include <vector>

ZX_REGISTER_CLASS(TZPTeikyoJService, TZXData)
ZX_REGISTER_CLASS(TZPKaigoGai, TZXData)
ZX_REGISTER_CLASS(TZPKaigoModuleTejyun, TZXData)
ZX_REGISTER_CLASS(TZPKaigoModule, TZXBasic)
ZX_REGISTER_CLASS(TZPJyugyosyaSyokuin, TZBSyokuin)
ZX_REGISTER_CLASS(TZPTeikyo, TZXBasic)
ZX_REGISTER_CLASS(TZPUnyoGroupListView, TZXBasic)

namespace {

const QString kMain = QStringLiteral("HELPER.Sサービス事業");
const QString kJService = QStringLiteral("HELPER.Sサービス実施SVC");
const QString kTiki = QStringLiteral("HELPER.Sサービス提供地域");
const QString kKaigoGai = QStringLiteral("HELPER.Sサービス介護保険外");
const QString kModule = QStringLiteral("HELPER.S標準介護モジュール");
const QString kTejyun = QStringLiteral("HELPER.S標準介護ＭＤＬ手順");
const QString kShift = QStringLiteral("HELPER.S勤務シフト");
const QString kJyugyosya = QStringLiteral("HELPER.Sサービス常勤従業者");
const QString kHoliday = QStringLiteral("HELPER.Sサービス事業休日");
const QString kJigyo = QStringLiteral("HELPER.S所属サービス事業");
const QString kGroupCD = QStringLiteral("運用グループＣＤ");

// Stored form of a yes/no value: "2" is yes and "1" is no. The weekday columns of a shift differ:
// there "1" is set and an empty text is not.
const QString kTrue = QStringLiteral("2");
const QString kFalse = QStringLiteral("1");

// Runs a select of the table's rows of the group, in the order given, one call per row;
// false when it could not run.
bool forEachRow(const QString& ATable, const TObject* AGroupCD, const QString& AOrderBy,
                const std::function<void(TZXSQL&)>& ARow)
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(ATable);
    sql.AddWhereEqual(kGroupCD, AGroupCD);
    if (!AOrderBy.isEmpty())
        sql.AddOrderBy(AOrderBy);
    sql.Run();
    if (sql.Error())
        return false;
    // The callback runs while clQuery1 is still open on this select, so it should only read
    // columns and fill objects; another statement on that query would take the result away before
    // the next row.
    for (; !sql.GetEOF(); sql.Next())
        ARow(sql);
    sql.Fin();
    return true;
}

// Starts an insert into the table for the group; the caller adds its columns.
TZXSQL& insertInto(const QString& ATable, const TObject* AGroupCD)
{
    // The returned reference is the common statement, already started. The caller adds its columns
    // and runs it before calling here again, because the next Ini begins a new statement on it.
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmInsert);
    sql.AddTable(ATable);
    sql.SaveClass(kGroupCD, AGroupCD);
    return sql;
}

bool run(TZXSQL& ASql)
{
    ASql.Run();
    return !ASql.Error();
}

QString flag(const TZXBoolean* AValue)
{
    return AValue->Value() ? kTrue : kFalse;
}

} // namespace

// The save stores this number in SYSTEM_CD and the list view filters on it, so a group saved under
// the home-help family does not show up in the list of another family, and the reverse.
int UnyoGroupSystemCD(const QString& AModuleFamily)
{
    return AModuleFamily == kHomeHelpModuleFamily ? 50 : 60;
}

TZPTeikyoJService::TZPTeikyoJService(TObject* AOwner) : TZXData(AOwner) {}

TZPKaigoGai::TZPKaigoGai(TObject* AOwner) : TZXData(AOwner)
{
    // A new charge has no code until SaveToDB draws one just before its insert.
    AutoNumberInsert(RiyoRyokinCD, atSaving);
}

TZPKaigoModuleTejyun::TZPKaigoModuleTejyun(TObject* AOwner) : TZXData(AOwner) {}

TZPKaigoModule::TZPKaigoModule(TObject* AOwner) : TZXBasic(AOwner)
{
    FKaigoModuleCD = KeyInsert(std::make_unique<TZXAutoNumber>());
    FKaigoModuleTejyunList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZPKaigoModuleTejyun>()));
    // Numbered when it is made, so that a new module has its code before the steps refer to it.
    AutoNumberInsert(FKaigoModuleCD, atCreating);
}

TZPKaigoModuleTejyun* TZPKaigoModule::Tejyun(int AIndex) const
{
    return zx::zx_cast<TZPKaigoModuleTejyun>(FKaigoModuleTejyunList->Items(AIndex));
}

// Deletion is refused only when a handler is set, the module has a code and the handler reports it
// in use; without a handler the answer is yes.
bool TZPKaigoModule::DeleteCheck()
{
    if (OnModuleInUse && !FKaigoModuleCD->IsNull() && OnModuleInUse(FKaigoModuleCD->Number())) {
        ZXR().MWarning(QStringLiteral("週間スケジュールで使用されているため削除できません"));
        return false;
    }
    return true;
}

TZPJyugyosyaSyokuin::TZPJyugyosyaSyokuin(TObject* AOwner) : TZBSyokuin(AOwner) {}

// Fills the object from the current row of an open select and does not move on. The weekdays are
// appended, so the object should be a fresh or cleared one.
void TZPJyugyosyaSyokuin::ReadRow(TZXSQL& ASql)
{
    ASql.LoadClass(QStringLiteral("職員ＣＤ"), AssingSyokuinCD);
    // The staff code is kept as text; its numeric form goes into CSyokuinCD as well, and only when
    // the text is a number that is not negative.
    const int code = AssingSyokuinCD->TextToNumber(-1);
    if (code >= 0)
        CSyokuinCD->SetNumber(code);
    ASql.LoadClass(QStringLiteral("勤務時間数"), KinmuJikan);
    ASql.LoadClass(QStringLiteral("職種"), SyokusyuName);
    ASql.LoadClass(QStringLiteral("資格ＣＤ"), SikakuCD);
    ASql.LoadClass(QStringLiteral("勤務形態ＣＤ"), KinmuKeitaiCD);
    // The weekdays are stored as one text with a character per day: "135" becomes the entries "1",
    // "3" and "5", and SaveToDB joins them again.
    for (const QChar day : ASql.LoadString(QStringLiteral("勤務曜日")))
        KinmuYobi->Add(QString(day));
}

// Takes the group's staff member with the lowest 順位; further rows are read but ignored. Without a
// row the assignment fields are not filled, and the master is still loaded.
bool TZPJyugyosyaSyokuin::LoadFromDB()
{
    if (!TZBSyokuin::LoadFromDB())
        return false;
    bool first = true;
    if (!forEachRow(kJyugyosya, CUnyoGroupCD, QStringLiteral("順位"), [&](TZXSQL& sql) {
            if (first)
                ReadRow(sql);
            first = false;
        }))
        return false;
    return LoadSyokuinMaster();
}

TZPTeikyo::TZPTeikyo(TObject* AOwner) : TZXBasic(AOwner)
{
    FCUnyoGroupCD = KeyInsert(std::make_unique<TZXAutoNumber>());
    FJServiceList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZPTeikyoJService>()));
    FKaigoGaiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZPKaigoGai>()));
    FKaigoModuleList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZPKaigoModule>()));
    FKinmuShiftList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZPKinmuShift>()));
    FJyugyosyaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZPJyugyosyaSyokuin>()));
    FHoliDayList = MemberInsert(std::make_unique<TZXTimeList>(this, TZXDataClass::Of<TZBHoliday>()));
    AutoNumberInsert(FCUnyoGroupCD, atSaving);
    // The group code comes from the main table's own maximum, through the function set here.
    FCUnyoGroupCD->OnGetNewNumber = [this] { return fGetNewUnyoGroupCD(); };
    UnyoGroupName->SetListAutoSetType(laName);
    // The business with every table of it that the save rewrites, by its group.
    const auto ofGroup = [this](const QString& ATable) {
        return TZXGuardedRows{ATable, {{kGroupCD, [this] { return FCUnyoGroupCD; }}}};
    };
    std::vector<TZXGuardedRows> others;
    // The same tables appear in LoadFromDB, SaveToDB and DeleteDB. A new dependent table has to be
    // added in all four places: a table missing from the delete would keep its old rows beside the
    // new ones after a rewrite.
    for (const QString& table : {kTiki, kJService, kKaigoGai, kModule, kTejyun, kShift, kJyugyosya, kHoliday, kJigyo})
        others.push_back(ofGroup(table));
    SetRecordGuard(TZXRecordGuard::Compared(ofGroup(kMain), std::move(others)));
}

TZPKaigoModule* TZPTeikyo::KaigoModule(int AIndex) const
{
    return zx::zx_cast<TZPKaigoModule>(FKaigoModuleList->Items(AIndex));
}

TZPKaigoGai* TZPTeikyo::KaigoGai(int AIndex) const
{
    return zx::zx_cast<TZPKaigoGai>(FKaigoGaiList->Items(AIndex));
}

TZPKinmuShift* TZPTeikyo::KinmuShift(int AIndex) const
{
    return zx::zx_cast<TZPKinmuShift>(FKinmuShiftList->Items(AIndex));
}

TZPJyugyosyaSyokuin* TZPTeikyo::Jyugyosya(int AIndex) const
{
    return zx::zx_cast<TZPJyugyosyaSyokuin>(FJyugyosyaList->Items(AIndex));
}

// Gives the highest group code plus one: 12 stored gives 13, and an empty table gives 1, as the
// maximum then comes back empty. A select that fails gives -1.
int TZPTeikyo::fGetNewUnyoGroupCD() const
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kMain);
    sql.AddField(QStringLiteral("Max(運用グループＣＤ) as 最大ＣＤ"));
    // 9999 is the code of the shared rows. Counted in, it would make the next number 10000.
    sql.AddWhereString(QStringLiteral("運用グループＣＤ <> 9999"));
    sql.Run();
    if (sql.Error())
        return -1;
    const QString max = sql.GetEOF() ? QString() : sql.LoadString(QStringLiteral("最大ＣＤ"));
    sql.Fin();
    return max.isEmpty() ? 1 : max.toInt() + 1;
}

// The full load and the list view both read the main row through this. A group taken from the list
// view has only these columns of it; region, working hours, time unit and rounding stay unset, so
// load a group by its key before editing and saving it.
void TZPTeikyo::ReadMainRow(TZXSQL& ASql)
{
    ASql.LoadClass(QStringLiteral("運用グループ名"), UnyoGroupName);
    ASql.LoadClass(QStringLiteral("運用グループ略称"), UnyoGroupRyakuName);
    ASql.LoadClass(QStringLiteral("運用開始日"), UnyoDateRange->FrDate());
    ASql.LoadClass(QStringLiteral("運用終了日"), UnyoDateRange->ToDate());
    ASql.LoadClass(QStringLiteral("運用有無"), UnyoUmu);
}

// Reads the tables one after the other and goes on after a failure; the result is true only if
// every read and every staff master load worked.
bool TZPTeikyo::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TObject* key = FCUnyoGroupCD;
    // A read that fails makes the load fail: a record missing some of its rows must not be
    // saved back over the stored ones.
    bool ok = forEachRow(kMain, key, QString(), [&](TZXSQL& sql) {
        sql.LoadClass(QStringLiteral("地域ＣＤ"), TikiCD);
        sql.LoadClass(QStringLiteral("常勤勤務時間数"), SouKinmuJikan);
        sql.LoadClass(QStringLiteral("単位時間区分"), UnitMinKbn);
        sql.LoadClass(QStringLiteral("時間端数処理方法"), TimeHasuSyori);
        ReadMainRow(sql);
    });
    // The &= operator evaluates its right side even when ok is already false, so the remaining
    // tables are still read; && would skip them.
    ok &= forEachRow(kJService, key, QString(), [&](TZXSQL& sql) {
        sql.LoadClass(QStringLiteral("サービス項目ＣＤ"),
                      zx::zx_cast<TZPTeikyoJService>(FJServiceList->ZXAdd())->ServiceKomokuCD);
    });
    ok &= forEachRow(kTiki, key, QString(), [&](TZXSQL& sql) { TikiList->Add(sql.LoadString(QStringLiteral("地域ＣＤ"))); });
    ok &= forEachRow(kKaigoGai, key, QString(), [&](TZXSQL& sql) {
        auto* item = zx::zx_cast<TZPKaigoGai>(FKaigoGaiList->ZXAdd());
        sql.LoadClass(QStringLiteral("利用料金ＣＤ"), item->RiyoRyokinCD);
        sql.LoadClass(QStringLiteral("利用料金名"), item->RiyoRyokinName);
        sql.LoadClass(QStringLiteral("計算区分"), item->KeisanKbn);
        sql.LoadClass(QStringLiteral("利用料金"), item->RiyoRyokin);
        sql.LoadClass(QStringLiteral("徴収単位"), item->TyosyuTani);
        sql.LoadClass(QStringLiteral("限度回数"), item->GendoKaisu);
        // "Unlimited" has no column of its own: an empty limit count means it, and the save writes
        // just the count.
        item->Mugen->SetValue(item->GendoKaisu->IsNull());
        sql.LoadClass(QStringLiteral("分類ＣＤ"), item->BunruiCD);
        sql.LoadClass(QStringLiteral("メモ"), item->Memo);
    });
    // The modules have to be in the list before the steps are read, because each step is attached
    // to its module by code.
    ok &= forEachRow(kModule, key, QStringLiteral("標準介護ＭＤＬＣＤ"), [&](TZXSQL& sql) {
        auto* item = zx::zx_cast<TZPKaigoModule>(FKaigoModuleList->ZXAdd());
        sql.LoadClass(QStringLiteral("標準介護ＭＤＬＣＤ"), item->KaigoModuleCD());
        sql.LoadTime(QStringLiteral("所要時間"), item->SyoyoJikan, ltTime);
        sql.LoadClass(QStringLiteral("標準介護モジュール名"), item->KaigoModuleName);
        sql.LoadClass(QStringLiteral("援助内容"), item->EnjoNaiyo);
        sql.LoadClass(QStringLiteral("留意事項"), item->Biko);
    });
    ok &= forEachRow(kTejyun, key, QStringLiteral("手順"), [&](TZXSQL& sql) {
        TZPKaigoModule* module = FindKaigoModule(*this, sql.LoadInteger(QStringLiteral("標準介護ＭＤＬＣＤ")));
        // A step whose module is not in the list has nowhere to go and is left out.
        if (module == nullptr)
            return;
        auto* step = zx::zx_cast<TZPKaigoModuleTejyun>(module->KaigoModuleTejyunList()->ZXAdd());
        sql.LoadClass(QStringLiteral("サービス項目ＣＤ"), step->ServiceKomokuCD);
        sql.LoadTime(QStringLiteral("所要時間"), step->SyoyoJikan, ltTime);
        // The three who-does-it flags are read with "2" as yes, the value flag() writes for them.
        sql.LoadBoolean(QStringLiteral("ヘルパー"), step->Helper, kTrue);
        sql.LoadBoolean(QStringLiteral("本人"), step->Honnin, kTrue);
        sql.LoadBoolean(QStringLiteral("家族"), step->Kazoku, kTrue);
        sql.LoadClass(QStringLiteral("実施内容"), step->JissiNaiyo);
        sql.LoadClass(QStringLiteral("留意事項"), step->Ryuijiko);
    });
    ok &= forEachRow(kShift, key, QStringLiteral("順位"), [&](TZXSQL& sql) {
        auto* shift = zx::zx_cast<TZPKinmuShift>(FKinmuShiftList->ZXAdd());
        sql.LoadClass(QStringLiteral("シフトＣＤ"), shift->ShiftCD());
        sql.LoadTime(QStringLiteral("開始時間"), shift->ShiftTimeRange()->FrTime(), ltTime);
        sql.LoadTime(QStringLiteral("終了時間"), shift->ShiftTimeRange()->ToTime(), ltTime);
        sql.LoadClass(QStringLiteral("シフト名"), shift->ShiftName());
        sql.LoadClass(QStringLiteral("備考"), shift->Biko());
        const QStringList& days = TZPKinmuShift::YobiColumns();
        // The list holds day numbers from 1 while the columns count from 0, so a "1" in the third
        // column adds the entry "3".
        for (int day = 0; day < days.size(); ++day)
            if (sql.LoadString(days[day]) == QLatin1String("1"))
                shift->YobiList()->Add(QString::number(day + 1));
    });
    ok &= forEachRow(kJyugyosya, key, QStringLiteral("順位"), [&](TZXSQL& sql) {
        auto* staff = zx::zx_cast<TZPJyugyosyaSyokuin>(FJyugyosyaList->ZXAdd());
        // The open key and the group are set on each staff object before its row is read, and so
        // before its master is loaded further down.
        staff->OpenKeyAssign(ZXOpenKey());
        staff->CUnyoGroupCD->SetNumber(FCUnyoGroupCD->Number());
        staff->ReadRow(sql);
    });
    // The masters are loaded after the staff select has ended, not inside its callback, which
    // keeps that select free of other statements while its rows are being fetched.
    for (int i = 0; i < FJyugyosyaList->Count(); ++i)
        ok &= Jyugyosya(i)->LoadSyokuinMaster();
    ok &= forEachRow(kHoliday, key, QStringLiteral("日付"), [&](TZXSQL& sql) {
        auto* holiday = zx::zx_cast<TZBHoliday>(FHoliDayList->ZXAdd());
        holiday->OpenKeyAssign(ZXOpenKey());
        holiday->SetHolidayDate(sql.LoadDateTime(QStringLiteral("日付")));
        holiday->SetMonthDay();
        sql.LoadClass(QStringLiteral("名称"), holiday->HolidayName);
    });
    // The organisation codes are kept as text, the form the lookups in the list view and
    // fIsUnyoJigyoInList compare.
    ok &= forEachRow(kJigyo, key, QString(),
               [&](TZXSQL& sql) { UnyoJigyoList->Add(sql.LoadString(QStringLiteral("居宅サービス機関ＣＤ"))); });
    return ok;
}

// Inserts the main row first and then the rows of each list. The first insert that fails ends the
// save with false, and nothing here undoes the inserts already run. Codes drawn on the way stay in
// the objects.
bool TZPTeikyo::SaveToDB()
{
    // A failed numbering leaves the code empty: nothing is written under no code.
    if (!TZXBasic::SaveToDB() || FCUnyoGroupCD->IsNull())
        return false;
    const TObject* key = FCUnyoGroupCD;

    // A pointer, since each later insert assigns the statement again and a reference could not be
    // reseated.
    TZXSQL* sql = &insertInto(kMain, key);
    sql->SaveClass(QStringLiteral("地域ＣＤ"), TikiCD);
    sql->SaveClass(QStringLiteral("常勤勤務時間数"), SouKinmuJikan);
    sql->SaveClass(QStringLiteral("単位時間区分"), UnitMinKbn);
    sql->SaveClass(QStringLiteral("時間端数処理方法"), TimeHasuSyori);
    sql->SaveClass(QStringLiteral("運用グループ名"), UnyoGroupName);
    sql->SaveClass(QStringLiteral("運用グループ略称"), UnyoGroupRyakuName);
    sql->SaveClass(QStringLiteral("運用開始日"), UnyoDateRange->FrDate());
    sql->SaveClass(QStringLiteral("運用終了日"), UnyoDateRange->ToDate());
    sql->SaveClass(QStringLiteral("運用有無"), UnyoUmu);
    sql->SaveInteger(QStringLiteral("SYSTEM_CD"), UnyoGroupSystemCD(ModuleFamily));
    if (!run(*sql))
        return false;

    for (int i = 0; i < TikiList->Count(); ++i) {
        sql = &insertInto(kTiki, key);
        sql->SaveString(QStringLiteral("地域ＣＤ"), (*TikiList)[i]);
        if (!run(*sql))
            return false;
    }
    for (int i = 0; i < FJServiceList->Count(); ++i) {
        sql = &insertInto(kJService, key);
        sql->SaveClass(QStringLiteral("サービス項目ＣＤ"),
                       zx::zx_cast<TZPTeikyoJService>(FJServiceList->Items(i))->ServiceKomokuCD);
        if (!run(*sql))
            return false;
    }
    for (int i = 0; i < FKaigoGaiList->Count(); ++i) {
        TZPKaigoGai* item = KaigoGai(i);
        // The code is a column of this insert, so it has to be drawn before the statement is
        // filled.
        item->RiyoRyokinCD->ZXGetAndSetNewNumber();
        sql = &insertInto(kKaigoGai, key);
        sql->SaveClass(QStringLiteral("利用料金ＣＤ"), item->RiyoRyokinCD);
        sql->SaveClass(QStringLiteral("利用料金名"), item->RiyoRyokinName);
        sql->SaveClass(QStringLiteral("計算区分"), item->KeisanKbn);
        sql->SaveClass(QStringLiteral("利用料金"), item->RiyoRyokin);
        sql->SaveClass(QStringLiteral("徴収単位"), item->TyosyuTani);
        sql->SaveClass(QStringLiteral("限度回数"), item->GendoKaisu);
        sql->SaveClass(QStringLiteral("分類ＣＤ"), item->BunruiCD);
        sql->SaveClass(QStringLiteral("メモ"), item->Memo);
        if (!run(*sql))
            return false;
    }
    for (int i = 0; i < FKaigoModuleList->Count(); ++i) {
        TZPKaigoModule* module = KaigoModule(i);
        sql = &insertInto(kModule, key);
        // No number is drawn here: the module got its code when it was created, and its steps
        // below are written with the same code.
        sql->SaveClass(QStringLiteral("標準介護ＭＤＬＣＤ"), module->KaigoModuleCD());
        // An unset duration is written as an empty text, which keeps it apart from a duration of
        // 0.
        if (module->SyoyoJikan->IsNull())
            sql->SaveString(QStringLiteral("所要時間"), QString());
        else
            sql->SaveInteger(QStringLiteral("所要時間"), module->SyoyoJikan->Value());
        sql->SaveClass(QStringLiteral("標準介護モジュール名"), module->KaigoModuleName);
        sql->SaveClass(QStringLiteral("援助内容"), module->EnjoNaiyo);
        sql->SaveClass(QStringLiteral("留意事項"), module->Biko);
        if (!run(*sql))
            return false;
    }
    for (int i = 0; i < FKinmuShiftList->Count(); ++i) {
        TZPKinmuShift* shift = KinmuShift(i);
        // Shifts, like charges, get their code just before they are written.
        shift->ShiftCD()->ZXGetAndSetNewNumber();
        sql = &insertInto(kShift, key);
        sql->SaveClass(QStringLiteral("シフトＣＤ"), shift->ShiftCD());
        sql->SaveString(QStringLiteral("開始時間"), shift->ShiftTimeRange()->FrTime()->Time());
        sql->SaveString(QStringLiteral("終了時間"), shift->ShiftTimeRange()->ToTime()->Time());
        sql->SaveClass(QStringLiteral("シフト名"), shift->ShiftName());
        sql->SaveClass(QStringLiteral("備考"), shift->Biko());
        const QStringList& days = TZPKinmuShift::YobiColumns();
        // All weekday columns are written, with "1" for a day in the list and an empty text for
        // the others. The entry "3" sets the third column, the reverse of the load.
        for (int day = 0; day < days.size(); ++day)
            sql->SaveString(days[day], shift->YobiList()->Strings().contains(QString::number(day + 1))
                                           ? QStringLiteral("1")
                                           : QString());
        // The list position is stored from 1 upwards and the load sorts by it, so the order on the
        // screen survives a save.
        sql->SaveInteger(QStringLiteral("順位"), i + 1);
        if (!run(*sql))
            return false;
    }
    for (int i = 0; i < FKaigoModuleList->Count(); ++i) {
        TZPKaigoModule* module = KaigoModule(i);
        for (int step = 0; step < module->KaigoModuleTejyunList()->Count(); ++step) {
            TZPKaigoModuleTejyun* tejyun = module->Tejyun(step);
            sql = &insertInto(kTejyun, key);
            // Steps are numbered from 1 within their module, so two modules of two steps store 1,
            // 2 and 1, 2. The load sorts by this number across the modules and hands each step to
            // its own one, which keeps the order inside each module.
            sql->SaveInteger(QStringLiteral("手順"), step + 1);
            sql->SaveClass(QStringLiteral("標準介護ＭＤＬＣＤ"), module->KaigoModuleCD());
            sql->SaveClass(QStringLiteral("サービス項目ＣＤ"), tejyun->ServiceKomokuCD);
            if (tejyun->SyoyoJikan->IsNull())
                sql->SaveString(QStringLiteral("所要時間"), QString());
            else
                sql->SaveInteger(QStringLiteral("所要時間"), tejyun->SyoyoJikan->Value());
            sql->SaveString(QStringLiteral("ヘルパー"), flag(tejyun->Helper));
            sql->SaveString(QStringLiteral("本人"), flag(tejyun->Honnin));
            sql->SaveString(QStringLiteral("家族"), flag(tejyun->Kazoku));
            sql->SaveClass(QStringLiteral("実施内容"), tejyun->JissiNaiyo);
            sql->SaveClass(QStringLiteral("留意事項"), tejyun->Ryuijiko);
            if (!run(*sql))
                return false;
        }
    }
    for (int i = 0; i < FJyugyosyaList->Count(); ++i) {
        TZPJyugyosyaSyokuin* staff = Jyugyosya(i);
        sql = &insertInto(kJyugyosya, key);
        sql->SaveClass(QStringLiteral("職員ＣＤ"), staff->AssingSyokuinCD);
        sql->SaveClass(QStringLiteral("職種"), staff->SyokusyuName);
        sql->SaveClass(QStringLiteral("勤務時間数"), staff->KinmuJikan);
        sql->SaveClass(QStringLiteral("資格ＣＤ"), staff->SikakuCD);
        sql->SaveClass(QStringLiteral("勤務形態ＣＤ"), staff->KinmuKeitaiCD);
        sql->SaveInteger(QStringLiteral("順位"), i + 1);
        // The entries are joined without a separator, "1", "3", "5" to "135", because ReadRow
        // takes the text apart character by character.
        sql->SaveString(QStringLiteral("勤務曜日"), staff->KinmuYobi->Strings().join(QString()));
        if (!run(*sql))
            return false;
    }
    for (int i = 0; i < FHoliDayList->Count(); ++i) {
        auto* holiday = zx::zx_cast<TZBHoliday>(FHoliDayList->Items(i));
        sql = &insertInto(kHoliday, key);
        sql->SaveDateTime(QStringLiteral("日付"), holiday->HolidayDate());
        sql->SaveClass(QStringLiteral("名称"), holiday->HolidayName);
        if (!run(*sql))
            return false;
    }
    for (int i = 0; i < UnyoJigyoList->Count(); ++i) {
        sql = &insertInto(kJigyo, key);
        // The list holds texts but the column is written as a number, hence the conversion.
        sql->SaveInteger(QStringLiteral("居宅サービス機関ＣＤ"), (*UnyoJigyoList)[i].toInt());
        if (!run(*sql))
            return false;
    }
    return true;
}

// One delete covers the main table and the nine dependent ones under the same group condition,
// which clears the way for the inserts of SaveToDB.
bool TZPTeikyo::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmDelete);
    for (const QString& table : {kMain, kTiki, kJService, kKaigoGai, kModule, kTejyun, kShift, kJyugyosya, kHoliday,
                                 kJigyo})
        sql.AddTable(table);
    sql.AddWhereEqual(kGroupCD, FCUnyoGroupCD);
    sql.Run();
    return !sql.Error();
}

// Asks table after table whether a row carries the group's code and stops at the first hit, whose
// message is shown. The order of the entries thus decides which reason the user sees when several
// apply.
bool TZPTeikyo::DeleteCheck()
{
    // A group without a code has not been stored yet, so no row can refer to it.
    if (FCUnyoGroupCD->IsNull())
        return true;
    struct User {
        const char* table;
        const char* message;
    };
    static constexpr std::array<User, 7> users{{
        {"HELPER.W週間SVC計画表担当者", "週間サービス計画表で使用されているため削除できません"},
        {"HELPER.G月間ＳＣＨ担当者", "月間スケジュールで使用されているため削除できません"},
        {"HELPER.Tヘルパ賃金計算管理", "ヘルパー賃金計算で使用されているため削除できません"},
        {"HELPER.J常勤換算管理", "従業者常勤換算で使用されているため削除できません"},
        {"HELPER.M各種コード", "利用者／各種名称で使用されているため削除できません"},
        {"HELPER.T賃金情報管理", "利用者／賃金単価表で使用されているため削除できません"},
        {"HELPER.M利用者ヘルパー相性", "利用者／ヘルパー相性で使用されているため削除できません"},
    }};
    ui::messageService().showBusy(QStringLiteral("データを確認しています..."));
    QString message;
    for (const User& user : users) {
        TZXSQL& sql = ZXS();
        sql.Ini(gFuncParam->clQuery1, rmSelect);
        sql.AddTable(QString::fromUtf8(user.table));
        sql.AddField(kGroupCD);
        sql.AddWhereEqual(kGroupCD, FCUnyoGroupCD);
        // One row is enough to know that the group is used.
        sql.SetSelectLimitCnt(1);
        sql.Run();
        // A table that cannot be read cannot show the group unused.
        const bool used = sql.Error() || !sql.GetEOF();
        // Only a select that ran has a result to close, as in forEachRow.
        if (!sql.Error())
            sql.Fin();
        if (used) {
            message = QString::fromUtf8(user.message);
            // Leaves the loop instead of the method, so that the busy display is taken down on
            // this path too and before the warning appears.
            break;
        }
    }
    ui::messageService().hideBusy();
    if (message.isEmpty())
        return true;
    ZXR().MWarning(message);
    return false;
}

TZPKaigoModule* FindKaigoModule(const TZPTeikyo& ATeikyo, int AKaigoModuleCD)
{
    for (int i = 0; i < ATeikyo.KaigoModuleList()->Count(); ++i) {
        TZPKaigoModule* module = ATeikyo.KaigoModule(i);
        // The null test comes first so that a module without a code is not compared by number.
        if (!module->KaigoModuleCD()->IsNull() && module->KaigoModuleCD()->Number() == AKaigoModuleCD)
            return module;
    }
    return nullptr;
}

// True when at least one of the group's organisations is among the comma-separated entries. Whole
// entries are compared: with "1,12" the code "12" matches and "2" does not. Blanks are not
// trimmed, so the list has to come without them.
bool fIsUnyoJigyoInList(const TZPTeikyo& ATeikyo, const QString& AList)
{
    const QStringList entries = AList.split(QLatin1Char(','));
    for (const QString& code : ATeikyo.UnyoJigyoList->Strings())
        if (entries.contains(code))
            return true;
    return false;
}

TZPUnyoGroupListView::TZPUnyoGroupListView(TObject* AOwner) : TZXBasic(AOwner)
{
    FUnyoGroupList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZPTeikyo>()));
}

TZPTeikyo* TZPUnyoGroupListView::UnyoGroup(int AIndex) const
{
    return zx::zx_cast<TZPTeikyo>(FUnyoGroupList->Items(AIndex));
}

// Runs two selects: the groups that pass the filters, then the organisation rows, which are handed
// out to the groups found. An empty filter key adds no condition, but the system number of the
// module family always applies.
bool TZPUnyoGroupListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kMain, QStringLiteral("A"));
    sql.AddField(QStringLiteral("A.*"));
    // The organisation table is joined only when it is needed as a filter; without the filter,
    // groups that have no organisation are listed too.
    if (!CKikanCD->IsNull()) {
        sql.AddTable(kJigyo, QStringLiteral("B"));
        sql.AddWhereString(QStringLiteral("A.運用グループＣＤ = B.運用グループＣＤ"));
        sql.AddWhere(QStringLiteral("B.居宅サービス機関ＣＤ = :KikanCD"), QStringLiteral("KikanCD"), CKikanCD);
    }
    if (!CUnyoUmu->IsNull())
        sql.AddWhere(QStringLiteral("A.運用有無 = :UnyoUmu"), QStringLiteral("UnyoUmu"), CUnyoUmu);
    sql.AddWhereString(QStringLiteral("A.SYSTEM_CD = ") + QString::number(UnyoGroupSystemCD(ModuleFamily)));
    if (!CKijyunDate->IsNull()) {
        // The date stands for its whole month: 2006-04-15 gives the range from 2006-04-01 to
        // 2006-04-30, the last day being the first of the next month less one.
        const rtl::TDateTime first = rtl::firstDayOfMonth(CKijyunDate->Date());
        sql.AddWhereDateRange(QStringLiteral("A.運用開始日"), QStringLiteral("A.運用終了日"), first,
                              rtl::incMonth(first) - 1);
    }
    // The lookups return the first match, so with this order the lowest group code wins.
    sql.AddOrderBy(QStringLiteral("A.運用グループＣＤ"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* group = zx::zx_cast<TZPTeikyo>(FUnyoGroupList->ZXAdd());
        sql.LoadClass(QStringLiteral("運用グループＣＤ"), group->CUnyoGroupCD());
        group->ReadMainRow(sql);
    }
    sql.Fin();

    // This select has no condition: rows of groups that were filtered out find no match below and
    // are dropped. A list filtered by one organisation therefore still gives each group its full
    // set of organisations.
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kJigyo);
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        const int groupCD = sql.LoadInteger(kGroupCD);
        const QString kikan = sql.LoadString(QStringLiteral("居宅サービス機関ＣＤ"));
        for (int i = 0; i < FUnyoGroupList->Count(); ++i)
            if (UnyoGroup(i)->CUnyoGroupCD()->Number() == groupCD)
                UnyoGroup(i)->UnyoJigyoList->Add(kikan);
    }
    sql.Fin();
    return true;
}

// Returns the list's own object, or null when the group is not listed, for instance because a
// filter left it out.
TZPTeikyo* TZPUnyoGroupListView::FindUnyoGroup(int AUnyoGroupCD) const
{
    for (int i = 0; i < FUnyoGroupList->Count(); ++i)
        if (!UnyoGroup(i)->CUnyoGroupCD()->IsNull() && UnyoGroup(i)->CUnyoGroupCD()->Number() == AUnyoGroupCD)
            return UnyoGroup(i);
    return nullptr;
}

QString TZPUnyoGroupListView::GetRyakuName(int AUnyoGroupCD) const
{
    const TZPTeikyo* group = FindUnyoGroup(AUnyoGroupCD);
    // An unknown group gives an empty text, so a caller can show the result without testing it.
    return group == nullptr ? QString() : group->UnyoGroupRyakuName->Text();
}

// A group matches when it is marked as in operation, serves the organisation and its period
// contains the date. Both ends of the period count, and an empty end is open: a group from
// 2006-04-01 without an end date matches on 2006-04-01 but not on 2006-03-31. If several match,
// the first in list order is returned.
TZPTeikyo* TZPUnyoGroupListView::FindKikanUnyoGroup(int AKikanCD, rtl::TDateTime ADate) const
{
    const QString kikan = QString::number(AKikanCD);
    for (int i = 0; i < FUnyoGroupList->Count(); ++i) {
        TZPTeikyo* group = UnyoGroup(i);
        const TZXDate* from = group->UnyoDateRange->FrDate();
        const TZXDate* to = group->UnyoDateRange->ToDate();
        // The organisations are held as text, which is why the code is turned into text once
        // before the loop. The null tests guard the date comparisons.
        if (group->UnyoUmu->Text() == kTrue && group->UnyoJigyoList->Strings().contains(kikan) &&
            (from->IsNull() || from->Date() <= ADate) && (to->IsNull() || to->Date() >= ADate))
            return group;
    }
    return nullptr;
}

// The code comes as text, ready for TZPKakusyuCodeM::FindByCode; it is empty when no group serves
// the organisation on that date.
QString TZPUnyoGroupListView::GetKikanUnyoGroupCD(int AKikanCD, rtl::TDateTime ADate) const
{
    const TZPTeikyo* group = FindKikanUnyoGroup(AKikanCD, ADate);
    return group == nullptr ? QString() : group->CUnyoGroupCD()->GetNumberText();
}

// Searches only the loaded list, so a group kept out by the filters of the last load counts as not
// existing.
bool TZPUnyoGroupListView::ExistsKikanUnyoGroup(int AKikanCD, rtl::TDateTime ADate) const
{
    return FindKikanUnyoGroup(AKikanCD, ADate) != nullptr;
}
