/*
 * Loads, checks, deletes and saves a home-help worker as one master row plus rows in five detail
 * tables, each statement running on the db::Query the caller has set. Loading fills the object's
 * fields and lists from the rows; saving numbers a new helper, lets the base class do its part,
 * then inserts the master row and each list entry afresh. The statements go through one small
 * runner that resets the shared query, so they run strictly one after another and a failed step
 * ends the operation with false. The assignment classes at the end add the values of a single
 * visit to the helper and compare lines within the list that owns them.
 */
#include "plans/homehelp/Helper.h"

#include "plans/schedules/ScheduleStatements.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXRoutine.h"
#include "platform/db/Query.h"

#include <functional>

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

// Each entry pairs a class with its direct C++ base as declared in the header, so a changed base
// class has to be changed in both places.
ZX_REGISTER_CLASS(TZPKoyoKeiyaku, TZXBasic)
ZX_REGISTER_CLASS(TZPJService, TZXBasic)
ZX_REGISTER_CLASS(TZPTinginSyubetuRireki, TZXBasic)
ZX_REGISTER_CLASS(TZPCustomHelper, TZXPerson)
ZX_REGISTER_CLASS(TZPHelper, TZPCustomHelper)
ZX_REGISTER_CLASS(TZPHelperAssign, TZPHelper)
ZX_REGISTER_CLASS(TZPHelperAssignK, TZPHelperAssign)

namespace {

// The first six tables up to the wage history hold the helper itself: they are guarded, deleted
// and written together. A further detail table would need adding to HelperGuard, LoadHelperDetail,
// DeleteDB and InsertHelperDetail alike. Several statements below also spell a table name out in
// their SQL, so changing a constant alone does not redirect them.
const QString kHelperTable = QStringLiteral("HELPER.Hヘルパー");
const QString kServiceTable = QStringLiteral("HELPER.Hヘルパ実施可能SVC");
const QString kShiftTable = QStringLiteral("HELPER.Hヘルパー勤務シフト");
const QString kContractTable = QStringLiteral("HELPER.Hヘルパ雇用契約期間");
const QString kWeekdayTable = QStringLiteral("HELPER.Hヘルパー勤務曜日");
const QString kWageTable = QStringLiteral("HELPER.Hヘルパ賃金単種履歴");
// This table belongs to the wage calculation. It is searched for references before a wage line is
// deleted, and is never written or deleted from here.
const QString kWageCalcTable = QStringLiteral("HELPER.Tヘルパ賃金計算管理");

// Binds the helper's key to :運用グループＣＤ and :HelperCD.
void bindHelperKey(db::Query& query, const TZPCustomHelper& helper)
{
    // The names are given without the leading colon that they carry in the SQL text. Statements
    // that use this helper must contain exactly these two placeholders for the key.
    bindNumber(query, QStringLiteral("運用グループＣＤ"), helper.CUnyoGroupCD());
    bindNumber(query, QStringLiteral("HelperCD"), helper.HelperCD());
}

// Runs one statement of the helper; the statement text and bindings come from Prepare.
bool run(db::Query& query, const QString& code, const QString& table, const std::function<void()>& prepare,
         bool select, const std::function<void()>& perRow = {})
{
    // The same query object serves statement after statement, so the previous cursor and text have
    // to go before prepare adds new SQL; otherwise the new lines would be appended to the old
    // statement. The prepare functions here add their whole text first and bind afterwards.
    return guarded(code, table, [&] {
        query.close();
        query.clearSql();
        prepare();
        if (!select) {
            query.execute();
            return;
        }
        // A select has to come with a perRow function, because calling an empty std::function
        // throws as soon as there is a row. perRow must not run another statement on this query,
        // since the loop is still walking its cursor. With no rows perRow is not called and the
        // run still counts as successful.
        query.open();
        for (; !query.eof(); query.next())
            perRow();
        query.close();
    });
}

// True when a row of the table refers to the helper (a read failure counts as in use, so a
// helper is never deleted on a guess).
bool usedIn(db::Query& query, const QString& table, const TZPCustomHelper& helper, const QString& extra = {},
            const std::function<void(db::Query&)>& bindExtra = {})
{
    // Starting from true is what makes a failed read count as in use: when the guarded block ends
    // early, the assignment further down is never reached.
    bool found = true;
    guarded(kReadFailed, table, [&] {
        query.close();
        query.clearSql();
        query.addSql(QStringLiteral("select count(*) as 件数 from ") + table);
        // The extra condition is joined straight onto the end of this line, so it must begin with
        // a space, as in " and 賃金単価表ＣＤ = :表". Placeholders it brings along have to be bound by
        // bindExtra.
        query.addSql(QStringLiteral("where 運用グループＣＤ = :運用グループＣＤ and ヘルパーＣＤ = :HelperCD") + extra);
        bindHelperKey(query, helper);
        if (bindExtra)
            bindExtra(query);
        query.open();
        // count(*) gives one row even when nothing matches, so the decision rests on the number: 0
        // means not in use, 3 means in use.
        found = !query.eof() && integerOf(query, QStringLiteral("件数"), 0) > 0;
        query.close();
    });
    return found;
}

// Stores an empty text as null, so a cleared field and one never filled look the same in the
// table.
void bindText(db::Query& query, const QString& name, const QString& text)
{
    if (text.isEmpty())
        query.parameter(name).setNull();
    else
        query.parameter(name).setText(text);
}

// Codes are held as text in the object but stored as numbers. An empty text becomes null and other
// text is converted by textNumber; this is the counterpart of numberText, which turns the column
// back into text on loading.
void bindCode(db::Query& query, const QString& name, const TZXText* code)
{
    if (code->Text().isEmpty())
        query.parameter(name).setNull();
    else
        query.parameter(name).setInteger(textNumber(code->Text(), -1));
}

} // namespace

// ---- Details --------------------------------------------------------------------------------

TZPKoyoKeiyaku::TZPKoyoKeiyaku(TObject* AOwner) : TZXBasic(AOwner)
{
    // MemberInsert takes ownership through the unique_ptr and hands back a plain pointer. The F
    // fields are therefore borrowed pointers that must not be deleted, and the same holds for
    // KeyInsert in the classes below.
    FRirekiNO = MemberInsert(std::make_unique<TZXAutoNumber>());
    FSaiyoDate = MemberInsert(std::make_unique<TZXDate>());
    FSiyoKigen = MemberInsert(std::make_unique<TZXDate>());
    FKeiyakuEnd = MemberInsert(std::make_unique<TZXDate>());
    FBiko = MemberInsert(std::make_unique<TZXText>());
    // The number is registered for assignment at saving, and InsertHelperDetail requests it just
    // before writing the row. Loading uses 履歴ＮＯ for the order of the contracts but does not copy
    // it into this field.
    AutoNumberInsert(FRirekiNO, atSaving);
}

TZPJService::TZPJService(TObject* AOwner) : TZXBasic(AOwner)
{
    FKomokuCD = MemberInsert(std::make_unique<TZXText>());
    FBiko = MemberInsert(std::make_unique<TZXText>());
}

TZPTinginSyubetuRireki::TZPTinginSyubetuRireki(TObject* AOwner) : TZXBasic(AOwner)
{
    FSEQNO = MemberInsert(std::make_unique<TZXAutoNumber>());
    FTekiyoDateRange = MemberInsert(std::make_unique<TZXDateRange>());
    FTankahyoCD = MemberInsert(std::make_unique<TZXNumber>());
    FTankaSyubetuCD = MemberInsert(std::make_unique<TZXNumber>());
    AutoNumberInsert(FSEQNO, atSaving);
}

// Looks for the line's table and kind in the wage calculation of the helper that owns it. The
// values compared are those now in the line, so an edited line is checked with its edited table
// and kind, not with what was loaded.
bool TZPTinginSyubetuRireki::DeleteCheck()
{
    if (!TZXBasic::DeleteCheck())
        return false;
    auto* helper = dynamic_cast<TZPHelper*>(FindOwner(u"TZPHelper"));
    // A line outside a helper, or in a helper that has no code yet, has no key to search the wage
    // calculation by, so it may be deleted. The same answer is given when the helper has no query
    // to search with.
    if (helper == nullptr || helper->HelperCD()->IsNull() || helper->Query() == nullptr)
        return true;
    // usedIn already limits the search to this helper's group and code; the added condition
    // narrows it to one table and kind. With table 3 and kind 2 in the line, a calculation row of
    // this helper for table 3 and kind 1 does not block the deletion.
    const bool used = usedIn(*helper->Query(), kWageCalcTable, *helper,
                             QStringLiteral(" and 賃金単価表ＣＤ = :表 and 賃金単価種別ＣＤ = :種別"), [this](db::Query& q) {
                                 bindNumber(q, QStringLiteral("表"), FTankahyoCD);
                                 bindNumber(q, QStringLiteral("種別"), FTankaSyubetuCD);
                             });
    if (used)
        ZXR().MWarning(QStringLiteral("賃金計算で使用されているため削除できません"));
    return !used;
}

// ---- The helper -----------------------------------------------------------------------------

TZPCustomHelper::TZPCustomHelper(TObject* AOwner) : TZXPerson(AOwner)
{
    // Group and code are the identity of the helper and go in as keys, while the remaining fields
    // are members. The statements that load, delete or look for references find the helper by
    // these two values together, so the same code may occur in different groups.
    FUnyoGroupCD = KeyInsert(std::make_unique<TZXNumber>());
    FHelperCD = KeyInsert(std::make_unique<TZXAutoNumber>());
    FHelperID = MemberInsert(std::make_unique<TZXText>());
    FLinkHelperID = MemberInsert(std::make_unique<TZXText>());
    FSikakuCD = MemberInsert(std::make_unique<TZXText>());
    FKoyoKeitaiCD = MemberInsert(std::make_unique<TZXText>());
    FKanriKbnCD = MemberInsert(std::make_unique<TZXText>());
    FGroupCD = MemberInsert(std::make_unique<TZXText>());
    FTikiCD = MemberInsert(std::make_unique<TZXText>());
    FIdoSyudanCD = MemberInsert(std::make_unique<TZXText>());
    FKinmuTaikeiCD = MemberInsert(std::make_unique<TZXText>());
    FHelperStartDate = MemberInsert(std::make_unique<TZXDate>());
    FHelperEndDate = MemberInsert(std::make_unique<TZXDate>());
    FSyokuinCD = MemberInsert(std::make_unique<TZXText>());
    FTokkiJiko = MemberInsert(std::make_unique<TZXText>());
    // These two names are display values: the load and insert statements here neither read nor
    // write them.
    FTinginTankaSyubetuName = MemberInsert(std::make_unique<TZXText>());
    FTinginTankaName = MemberInsert(std::make_unique<TZXText>());
    FKinmuYobiList = MemberInsert(std::make_unique<TStringList>());
    // The lists are created with this helper as their owner. That ownership is what lets an entry
    // find its way back up, as the wage line does with FindOwner in its DeleteCheck.
    FKoyoKeiyakuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZPKoyoKeiyaku>()));
    FTinginSyubetuRirekiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZPTinginSyubetuRireki>()));
    FKinmuShiftList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZPKinmuShift>()));
    FJServiceList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZPJService>()));
    AutoNumberInsert(FHelperCD, atSaving);
}

// The typed accessors give the list's own entry, not a copy, so changes made through the pointer
// are what the next save writes. Index counts from 0 to Count() - 1.
TZPKoyoKeiyaku* TZPCustomHelper::KoyoKeiyaku(int Index) const
{
    return zx::zx_cast<TZPKoyoKeiyaku>(FKoyoKeiyakuList->Items(Index));
}

TZPTinginSyubetuRireki* TZPCustomHelper::TinginSyubetuRireki(int Index) const
{
    return zx::zx_cast<TZPTinginSyubetuRireki>(FTinginSyubetuRirekiList->Items(Index));
}

TZPKinmuShift* TZPCustomHelper::KinmuShift(int Index) const
{
    return zx::zx_cast<TZPKinmuShift>(FKinmuShiftList->Items(Index));
}

TZPJService* TZPCustomHelper::JService(int Index) const
{
    return zx::zx_cast<TZPJService>(FJServiceList->Items(Index));
}

// Copies the columns of the row the query stands on and does not move the cursor, so the caller
// must already be on a row. The select has to supply each column named here; 住所ＵＲＬ, 特記事項 and 職員ＣＤ
// are left to LoadHelper.
void TZPCustomHelper::ReadMasterRow(const db::Query& Row)
{
    readNumber(Row, QStringLiteral("運用グループＣＤ"), FUnyoGroupCD);
    readNumber(Row, QStringLiteral("ヘルパーＣＤ"), FHelperCD);
    SeibetuCD()->SetText(textOf(Row, QStringLiteral("性別")));
    PersonName()->SetSei(textOf(Row, QStringLiteral("姓")));
    PersonName()->SetMei(textOf(Row, QStringLiteral("名")));
    PersonName()->SetSeiKana(textOf(Row, QStringLiteral("姓カナ")));
    PersonName()->SetMeiKana(textOf(Row, QStringLiteral("名カナ")));
    Yubin()->SetYubin1(textOf(Row, QStringLiteral("郵便番号１")));
    Yubin()->SetYubin2(textOf(Row, QStringLiteral("郵便番号２")));
    Address()->SetAddress1(textOf(Row, QStringLiteral("住所１")));
    Address()->SetAddress2(textOf(Row, QStringLiteral("住所２")));
    // The column names are built from a prefix and a full-width digit: "電話番号" and "１" give 電話番号１.
    // An ASCII 1 would name a different column. The prefixes are UTF-8 text, hence fromUtf8.
    const std::pair<TZXTel*, const char*> phones[] = {{Tel(), "電話番号"}, {Fax(), "ＦＡＸ番号"}, {Keitai(), "携帯番号"}};
    for (const auto& [tel, prefix] : phones) {
        const QString base = QString::fromUtf8(prefix);
        tel->SetTel1(textOf(Row, base + QStringLiteral("１")));
        tel->SetTel2(textOf(Row, base + QStringLiteral("２")));
        tel->SetTel3(textOf(Row, base + QStringLiteral("３")));
    }
    MailKeitai()->SetMailID(textOf(Row, QStringLiteral("携帯メールＩＤ")));
    MailKeitai()->SetDomain(textOf(Row, QStringLiteral("携帯メールドメイン")));
    MailPC()->SetMailID(textOf(Row, QStringLiteral("ＰＣメールＩＤ")));
    MailPC()->SetDomain(textOf(Row, QStringLiteral("ＰＣメールドメイン")));
    FHelperID->SetText(textOf(Row, QStringLiteral("ヘルパーＩＤ")));
    FLinkHelperID->SetText(textOf(Row, QStringLiteral("他システム連携ＩＤ")));
    // These columns are numeric while the fields hold text, so they pass through numberText here
    // and back through bindCode on saving. 性別 is treated as text in both directions and is
    // therefore not in this list.
    const std::pair<TZXText*, const char*> codes[] = {
        {FSikakuCD, "資格ＣＤ"}, {FKoyoKeitaiCD, "雇用形態ＣＤ"}, {FKanriKbnCD, "管理区分ＣＤ"},
        {FGroupCD, "グループＣＤ"}, {FTikiCD, "地域ＣＤ"}, {FIdoSyudanCD, "移動手段ＣＤ"},
        {FKinmuTaikeiCD, "勤務体系ＣＤ"}};
    for (const auto& [code, column] : codes)
        code->SetText(numberText(Row, QString::fromUtf8(column)));
    readDate(Row, QStringLiteral("従事開始年月日"), FHelperStartDate);
    readDate(Row, QStringLiteral("従事終了年月日"), FHelperEndDate);
    readDate(Row, QStringLiteral("生年月日"), BirthDay());
}

TZPHelper::TZPHelper(TObject* AOwner) : TZPCustomHelper(AOwner)
{
    FYoteiCnt = MemberInsert(std::make_unique<TZXNumber>());
    FJissekiCnt = MemberInsert(std::make_unique<TZXNumber>());
    FCancelCnt = MemberInsert(std::make_unique<TZXNumber>());
    FYoteiGaiCnt = MemberInsert(std::make_unique<TZXNumber>());
    // The callback captures this helper and asks it for the next code of its group. The group must
    // be set before a number is requested, because the query filters on it.
    HelperCD()->OnGetNewNumber = [this] { return GetNewHelperCD(); };
}

std::unique_ptr<TZXRecordGuard> TZPHelper::HelperGuard()
{
    // A helper read outside a host's session (on a connection of its own) has no host
    // database to hold the rows by, and no screen to save it.
    if (gFuncParam == nullptr || gFuncParam->clDatabase == nullptr)
        return nullptr;
    // The keys are handed over as functions, so their values are looked up when the guard calls
    // them and not fixed when it is built. The inner functions capture the helper pointer itself,
    // so they remain usable after ofHelper has returned, as long as the helper lives.
    const auto ofHelper = [this](const QString& ATable) {
        return TZXGuardedRows{ATable,
                              {{QStringLiteral("運用グループＣＤ"), [this] { return CUnyoGroupCD(); }},
                               {QStringLiteral("ヘルパーＣＤ"), [this] { return HelperCD(); }}}};
    };
    // The helper table is named first and the five detail tables follow as a group, so a change
    // another workstation makes to a detail row matters as much as one to the master row.
    return TZXRecordGuard::Compared(ofHelper(kHelperTable),
                                    {ofHelper(kServiceTable), ofHelper(kShiftTable), ofHelper(kContractTable),
                                     ofHelper(kWeekdayTable), ofHelper(kWageTable)});
}

bool TZPHelper::LoadFromDB()
{
    // A loaded helper holds its rows against other workstations' saves.
    SetRecordGuard(HelperGuard());
    if (!TZXBasic::LoadFromDB() || Query() == nullptr)
        return false;
    // The details are read only after the master row was read without failure. When a detail step
    // fails, the values already filled stay in the object, so after false it must not be taken as
    // a complete helper.
    return LoadHelper() && LoadHelperDetail();
}

bool TZPHelper::LoadHelper()
{
    db::Query& query = *Query();
    // True means that the statement ran, not that a row was found: for an unknown code the row
    // function is never called and the fields keep what they had.
    return run(
        query, kReadFailed, kHelperTable,
        [&] {
            query.addSql(QStringLiteral("select * from HELPER.Hヘルパー "));
            query.addSql(QStringLiteral("where 運用グループＣＤ = :運用グループＣＤ "));
            query.addSql(QStringLiteral("and ヘルパーＣＤ = :HelperCD "));
            bindHelperKey(query, *this);
        },
        true,
        [&] {
            ReadMasterRow(query);
            Address()->SetAddressURL(textOf(query, QStringLiteral("住所ＵＲＬ")));
            TokkiJiko()->SetText(textOf(query, QStringLiteral("特記事項")));
            // 職員ＣＤ is a numeric column kept in a text field, so it is read with numberText and
            // saved with bindCode like the other codes.
            SyokuinCD()->SetText(numberText(query, QStringLiteral("職員ＣＤ")));
        });
}

bool TZPHelper::LoadHelperDetail()
{
    db::Query& query = *Query();
    // The trailing space matters, because the order clause is joined directly to this text. An
    // empty order leaves the sequence of rows to the database.
    const QString keyLines = QStringLiteral("where 運用グループＣＤ = :運用グループＣＤ and ヘルパーＣＤ = :HelperCD ");
    const auto select = [&](const QString& table, const QString& order, const std::function<void()>& perRow) {
        return run(
            query, kReadFailed, table,
            [&] {
                query.addSql(QStringLiteral("select * from ") + table + QLatin1Char(' '));
                query.addSql(keyLines + order);
                bindHelperKey(query, *this);
            },
            true, perRow);
    };
    // Each matching row becomes a new entry that ZXAdd appends to the list. The steps below follow
    // the same pattern, and the first that fails ends the load, so later lists are then not read.
    if (!select(kServiceTable, QString(), [&] {
            auto* service = zx::zx_cast<TZPJService>(JServiceList()->ZXAdd());
            service->KomokuCD()->SetText(numberText(query, QStringLiteral("サービス項目ＣＤ")));
            service->Biko()->SetText(textOf(query, QStringLiteral("備考")));
        }))
        return false;
    // Only the shifts the helper has, in the order of the group's shift master.
    if (!run(
            query, kReadFailed, kShiftTable,
            [&] {
                query.addSql(QStringLiteral("select a.月, a.火, a.水, a.木, a.金, a.土, a.日, "
                                            "b.シフトＣＤ, b.シフト名, b.開始時間, b.終了時間 "));
                query.addSql(QStringLiteral(" from HELPER.Hヘルパー勤務シフト a, HELPER.S勤務シフト b "));
                query.addSql(QStringLiteral("where a.運用グループＣＤ = :運用グループＣＤ "));
                query.addSql(QStringLiteral("and a.ヘルパーＣＤ = :HelperCD "));
                // Shift codes are looked up within the helper's own group; without this condition
                // the same code in another group's master would produce extra rows. The join also
                // means that a shift whose code the group's master lacks does not appear in the
                // list.
                query.addSql(QStringLiteral("and b.運用グループＣＤ = a.運用グループＣＤ "));
                query.addSql(QStringLiteral("and b.シフトＣＤ = a.シフトＣＤ "));
                query.addSql(QStringLiteral(" order by b.順位 "));
                bindHelperKey(query, *this);
            },
            true,
            [&] {
                auto* shift = zx::zx_cast<TZPKinmuShift>(KinmuShiftList()->ZXAdd());
                readNumber(query, QStringLiteral("シフトＣＤ"), shift->ShiftCD());
                schedules::readRange(query, QStringLiteral("開始時間"), QStringLiteral("終了時間"), *shift->ShiftTimeRange());
                shift->ShiftName()->SetText(textOf(query, QStringLiteral("シフト名")));
                shift->ReadYobi(query);
            }))
        return false;
    // Weekdays are kept as plain number texts in a string list, without an object of their own;
    // saving converts each text back to a number.
    if (!select(kWeekdayTable, QString(),
                [&] { KinmuYobiList()->Add(numberText(query, QStringLiteral("曜日ＣＤ"))); }))
        return false;
    if (!select(kContractTable, QStringLiteral("order by 履歴ＮＯ "), [&] {
            auto* contract = zx::zx_cast<TZPKoyoKeiyaku>(KoyoKeiyakuList()->ZXAdd());
            readDate(query, QStringLiteral("採用年月日"), contract->SaiyoDate());
            readDate(query, QStringLiteral("試用期限"), contract->SiyoKigen());
            readDate(query, QStringLiteral("契約終了日"), contract->KeiyakuEnd());
            contract->Biko()->SetText(textOf(query, QStringLiteral("備考")));
        }))
        return false;
    return select(kWageTable, QStringLiteral("order by 適用開始日 "), [&] {
        auto* wage = zx::zx_cast<TZPTinginSyubetuRireki>(TinginSyubetuRirekiList()->ZXAdd());
        readNumber(query, QStringLiteral("SEQNO"), wage->SEQNO());
        readDate(query, QStringLiteral("適用開始日"), wage->TekiyoDateRange()->FrDate());
        readDate(query, QStringLiteral("適用終了日"), wage->TekiyoDateRange()->ToDate());
        readNumber(query, QStringLiteral("賃金単価表ＣＤ"), wage->TankahyoCD());
        readNumber(query, QStringLiteral("賃金単価種別ＣＤ"), wage->TankaSyubetuCD());
    });
}

// Serves the numbering callback, which has to return some number and cannot report a failure. It
// therefore falls back to 1, whereas SaveToDB calls ReadNewHelperCD directly so that it can stop.
int TZPHelper::GetNewHelperCD()
{
    int next = 1;
    return ReadNewHelperCD(next) ? next : 1;
}

bool TZPHelper::ReadNewHelperCD(int& Next)
{
    // Without a query Next is left unchanged. After a failed read it may hold 1, so the caller
    // must look at the result before using it.
    if (Query() == nullptr)
        return false;
    db::Query& query = *Query();
    Next = 1;
    return run(
        query, kReadFailed, kHelperTable,
        [&] {
            query.addSql(QStringLiteral("select max(ヘルパーＣＤ) as 最大値 from HELPER.Hヘルパー "));
            query.addSql(QStringLiteral("where 運用グループＣＤ = :運用グループＣＤ "));
            // Only the group is bound, since the helper has no code yet at this point.
            bindNumber(query, QStringLiteral("運用グループＣＤ"), CUnyoGroupCD());
        },
        true, [&] { Next = integerOf(query, QStringLiteral("最大値"), 0) + 1; });
}

bool TZPHelper::DeleteCheck()
{
    if (!TZXBasic::DeleteCheck())
        return false;
    // This test stands before the one for the query, so a helper that was never numbered can be
    // discarded even when no query is set. For a numbered helper the missing query means that its
    // uses cannot be looked up, and deletion is refused.
    if (HelperCD()->IsNull())
        return true;
    if (Query() == nullptr)
        return false;
    // The order decides which warning appears: the loop stops at the first table with a reference.
    // A helper used in both a weekly plan and a wage calculation is reported for the weekly plan
    // only. A new table that refers to helpers by group and code can be covered by adding a line
    // here.
    static const std::pair<const char*, const char*> uses[] = {
        {"HELPER.W週間SVC計画表担当者", "週間サービス計画表で使用されているため削除できません"},
        {"HELPER.G月間ＳＣＨ担当者", "月間スケジュールで使用されているため削除できません"},
        {"HELPER.Tヘルパ賃金計算管理", "ヘルパー賃金計算で使用されているため削除できません"},
        {"HELPER.J常勤換算従業者", "従業者常勤換算で使用されているため削除できません"},
        {"HELPER.M利用者ヘルパー相性", "利用者／ヘルパー相性で使用されているため削除できません"},
    };
    for (const auto& [table, message] : uses) {
        if (usedIn(*Query(), QString::fromUtf8(table), *this)) {
            ZXR().MWarning(QString::fromUtf8(message));
            return false;
        }
    }
    return true;
}

bool TZPHelper::DeleteDB()
{
    if (!TZXBasic::DeleteDB() || Query() == nullptr)
        return false;
    db::Query& query = *Query();
    // Tables are cleared one at a time, and a failure leaves the earlier ones already emptied
    // within the caller's transaction. The caller has to roll back on false to keep the helper
    // whole. A table without rows for this helper is no failure.
    for (const QString& table : {kHelperTable, kServiceTable, kShiftTable, kContractTable, kWeekdayTable, kWageTable}) {
        if (!run(
                query, kDeleteFailed, table,
                [&] {
                    query.addSql(QStringLiteral("delete from ") + table);
                    query.addSql(QStringLiteral("where 運用グループＣＤ = :運用グループＣＤ and ヘルパーＣＤ = :HelperCD"));
                    bindHelperKey(query, *this);
                },
                false))
            return false;
    }
    return true;
}

bool TZPHelper::SaveToDB()
{
    if (Query() == nullptr)
        return false;
    // A code that cannot be read must not fall back to one that may be taken.
    if (HelperCD()->IsNull()) {
        // The number must be in place before anything is written, because the master row and the
        // detail rows all carry it as part of their key.
        int next = 0;
        if (!ReadNewHelperCD(next))
            return false;
        HelperCD()->SetNumber(next);
    }
    // The inserts that follow write plain new rows and do not look for old ones, so the stored
    // rows must be gone by then. That is why the base class's save comes before them and why its
    // failure stops the save.
    if (!TZXBasic::SaveToDB())
        return false;
    return InsertHelper() && InsertHelperDetail();
}

bool TZPHelper::InsertHelper()
{
    db::Query& query = *Query();
    return run(
        query, kWriteFailed, kHelperTable,
        [&] {
            // Columns and values are matched by position, so a new column needs its placeholder at
            // the same place in the list below, together with a binding. ReadMasterRow or
            // LoadHelper must read it too, or the next load and save would lose its value.
            query.addSql(QStringLiteral(
                "insert into HELPER.Hヘルパー (運用グループＣＤ, ヘルパーＣＤ, ヘルパーＩＤ, 他システム連携ＩＤ, 姓, 名, 姓カナ, 名カナ, "
                "性別, 郵便番号１, 郵便番号２, 住所１, 住所２, 電話番号１, 電話番号２, 電話番号３, ＦＡＸ番号１, ＦＡＸ番号２, "
                "ＦＡＸ番号３, 携帯番号１, 携帯番号２, 携帯番号３, 携帯メールＩＤ, 携帯メールドメイン, ＰＣメールＩＤ, "
                "ＰＣメールドメイン, 資格ＣＤ, 雇用形態ＣＤ, 管理区分ＣＤ, グループＣＤ, 地域ＣＤ, 移動手段ＣＤ, 勤務体系ＣＤ, "
                "従事開始年月日, 従事終了年月日, 特記事項, 職員ＣＤ, 住所ＵＲＬ, 生年月日)"));
            // Placeholder names must match the bindings letter for letter, including the spelling
            // :Adress1 and :Adress2.
            query.addSql(QStringLiteral(
                "values (:運用グループＣＤ, :HelperCD, :HelperID, :LinkHelperID, :Sei, :Mei, :SeiKana, :MeiKana, "
                ":SeibetuCD, :Yubin1, :Yubin2, :Adress1, :Adress2, :Tel1, :Tel2, :Tel3, :Fax1, :Fax2, :Fax3, "
                ":Keitai1, :Keitai2, :Keitai3, :MailKeitaiID, :MailKeitaiDomain, :MailPCID, :MailPCDomain, "
                ":SikakuCD, :KoyoKeitaiCD, :KanriKbnCD, :GroupCD, :TikiCD, :IdoSyudanCD, :KinmuTaikeiCD, "
                ":HelperStartDate, :HelperEndDate, :TokkiJiko, :SyokuinCD, :住所ＵＲＬ, :生年月日)"));
            bindHelperKey(query, *this);
            bindText(query, QStringLiteral("HelperID"), HelperID()->Text());
            bindText(query, QStringLiteral("LinkHelperID"), LinkHelperID()->Text());
            bindText(query, QStringLiteral("Sei"), PersonName()->Sei());
            bindText(query, QStringLiteral("Mei"), PersonName()->Mei());
            bindText(query, QStringLiteral("SeiKana"), PersonName()->SeiKana());
            bindText(query, QStringLiteral("MeiKana"), PersonName()->MeiKana());
            bindText(query, QStringLiteral("SeibetuCD"), SeibetuCD()->Text());
            bindText(query, QStringLiteral("Yubin1"), Yubin()->Yubin1());
            bindText(query, QStringLiteral("Yubin2"), Yubin()->Yubin2());
            bindText(query, QStringLiteral("Adress1"), Address()->Address1());
            bindText(query, QStringLiteral("Adress2"), Address()->Address2());
            // Here the prefix and an ASCII digit form the placeholder name: "Fax" and '2' give
            // :Fax2. The column names use full-width digits instead.
            const std::pair<const TZXTel*, const char*> phones[] = {{Tel(), "Tel"}, {Fax(), "Fax"}, {Keitai(), "Keitai"}};
            for (const auto& [tel, prefix] : phones) {
                const QString base = QString::fromLatin1(prefix);
                bindText(query, base + QLatin1Char('1'), tel->Tel1());
                bindText(query, base + QLatin1Char('2'), tel->Tel2());
                bindText(query, base + QLatin1Char('3'), tel->Tel3());
            }
            bindText(query, QStringLiteral("MailKeitaiID"), MailKeitai()->MailID());
            bindText(query, QStringLiteral("MailKeitaiDomain"), MailKeitai()->Domain());
            bindText(query, QStringLiteral("MailPCID"), MailPC()->MailID());
            bindText(query, QStringLiteral("MailPCDomain"), MailPC()->Domain());
            bindCode(query, QStringLiteral("SikakuCD"), SikakuCD());
            bindCode(query, QStringLiteral("KoyoKeitaiCD"), KoyoKeitaiCD());
            bindCode(query, QStringLiteral("KanriKbnCD"), KanriKbnCD());
            bindCode(query, QStringLiteral("GroupCD"), GroupCD());
            bindCode(query, QStringLiteral("TikiCD"), TikiCD());
            bindCode(query, QStringLiteral("IdoSyudanCD"), IdoSyudanCD());
            bindCode(query, QStringLiteral("KinmuTaikeiCD"), KinmuTaikeiCD());
            bindDate(query, QStringLiteral("HelperStartDate"), HelperStartDate());
            bindDate(query, QStringLiteral("HelperEndDate"), HelperEndDate());
            bindText(query, QStringLiteral("TokkiJiko"), TokkiJiko()->Text());
            bindCode(query, QStringLiteral("SyokuinCD"), SyokuinCD());
            bindText(query, QStringLiteral("住所ＵＲＬ"), Address()->AddressURL());
            bindDate(query, QStringLiteral("生年月日"), BirthDay());
        },
        false);
}

bool TZPHelper::InsertHelperDetail()
{
    db::Query& query = *Query();
    // Puts the group and helper code in front of the columns it is given, so each call names just
    // the columns special to its table. columns and values must list the same fields in the same
    // order, and bind must fill each added placeholder. bind runs before insert returns, so it may
    // refer to the loop's variables.
    const auto insert = [&](const QString& table, const QString& columns, const QString& values,
                            const std::function<void()>& bind) {
        return run(
            query, kWriteFailed, table,
            [&] {
                query.addSql(QStringLiteral("insert into ") + table + QStringLiteral(" (運用グループＣＤ, ヘルパーＣＤ, ") + columns
                             + QLatin1Char(')'));
                query.addSql(QStringLiteral("values (:運用グループＣＤ, :HelperCD, ") + values + QLatin1Char(')'));
                bindHelperKey(query, *this);
                bind();
            },
            false);
    };
    for (int i = 0; i < JServiceList()->Count(); ++i) {
        const TZPJService* service = JService(i);
        if (!insert(kServiceTable, QStringLiteral("サービス項目ＣＤ, 備考"), QStringLiteral(":KomokuCD, :Biko"), [&] {
                // The item code is bound as a number in every case; unlike bindCode, this does not
                // turn an empty text into null.
                query.parameter(QStringLiteral("KomokuCD")).setInteger(textNumber(service->KomokuCD()->Text(), -1));
                bindText(query, QStringLiteral("Biko"), service->Biko()->Text());
            }))
            return false;
    }
    for (const QString& day : KinmuYobiList()->Strings()) {
        if (!insert(kWeekdayTable, QStringLiteral("曜日ＣＤ"), QStringLiteral(":YobiCD"),
                    [&] { query.parameter(QStringLiteral("YobiCD")).setInteger(textNumber(day, 0)); }))
            return false;
    }
    for (int i = 0; i < KinmuShiftList()->Count(); ++i) {
        const TZPKinmuShift* shift = KinmuShift(i);
        if (!insert(kShiftTable, QStringLiteral("シフトＣＤ, 月, 火, 水, 木, 金, 土, 日"),
                    QStringLiteral(":ShiftCD, :ShiftYobi1, :ShiftYobi2, :ShiftYobi3, :ShiftYobi4, :ShiftYobi5, "
                                   ":ShiftYobi6, :ShiftYobi7"),
                    [&] {
                        bindNumber(query, QStringLiteral("ShiftCD"), shift->ShiftCD());
                        // Day numbers 1 to 7 correspond to the columns 月 to 日 in the order listed
                        // above. A shift whose YobiList holds "1" and "3" stores "1" in 月 and 水
                        // and null in the other five columns.
                        for (int day = 1; day <= 7; ++day) {
                            const QString name = QStringLiteral("ShiftYobi") + QString::number(day);
                            if (shift->YobiList()->Strings().contains(QString::number(day)))
                                query.parameter(name).setText(QStringLiteral("1"));
                            else
                                query.parameter(name).setNull();
                        }
                    }))
            return false;
    }
    for (int i = 0; i < KoyoKeiyakuList()->Count(); ++i) {
        TZPKoyoKeiyaku* contract = KoyoKeiyaku(i);
        // The number has to be requested before insert is called, because the binding reads it
        // from the contract while the statement is being prepared. The wage lines below follow the
        // same order.
        contract->RirekiNO()->ZXGetAndSetNewNumber();
        if (!insert(kContractTable, QStringLiteral("履歴ＮＯ, 採用年月日, 試用期限, 契約終了日, 備考"),
                    QStringLiteral(":RirekiNO, :SaiyoDate, :SiyoKigen, :KeiyakuEnd, :Biko"), [&] {
                        bindNumber(query, QStringLiteral("RirekiNO"), contract->RirekiNO());
                        bindDate(query, QStringLiteral("SaiyoDate"), contract->SaiyoDate());
                        bindDate(query, QStringLiteral("SiyoKigen"), contract->SiyoKigen());
                        bindDate(query, QStringLiteral("KeiyakuEnd"), contract->KeiyakuEnd());
                        bindText(query, QStringLiteral("Biko"), contract->Biko()->Text());
                    }))
            return false;
    }
    for (int i = 0; i < TinginSyubetuRirekiList()->Count(); ++i) {
        TZPTinginSyubetuRireki* wage = TinginSyubetuRireki(i);
        wage->SEQNO()->ZXGetAndSetNewNumber();
        if (!insert(kWageTable, QStringLiteral("SEQNO, 適用開始日, 適用終了日, 賃金単価表ＣＤ, 賃金単価種別ＣＤ"),
                    QStringLiteral(":SEQNO, :適用開始日, :適用終了日, :賃金単価表ＣＤ, :賃金単価種別ＣＤ"), [&] {
                        bindNumber(query, QStringLiteral("SEQNO"), wage->SEQNO());
                        bindDate(query, QStringLiteral("適用開始日"), wage->TekiyoDateRange()->FrDate());
                        bindDate(query, QStringLiteral("適用終了日"), wage->TekiyoDateRange()->ToDate());
                        bindNumber(query, QStringLiteral("賃金単価表ＣＤ"), wage->TankahyoCD());
                        bindNumber(query, QStringLiteral("賃金単価種別ＣＤ"), wage->TankaSyubetuCD());
                    }))
            return false;
    }
    return true;
}

// ---- Helper lines ---------------------------------------------------------------------------

TZPHelperAssign::TZPHelperAssign(TObject* AOwner) : TZPHelper(AOwner)
{
    // The assignment's values are entered with KeyInsert, whereas the helper's master fields use
    // MemberInsert. They must outlast a reload of the master data, so a new assignment value
    // belongs here in the same form.
    FCalcTinginDate = KeyInsert(std::make_unique<TZXDate>());
    FTinginKeisanKbn = KeyInsert(std::make_unique<TZXText>());
    FJitudoTimeRange = KeyInsert(std::make_unique<TZXTimeRange>());
    FTantoKbnCD = KeyInsert(std::make_unique<TZXText>());
    FTaikiTime = KeyInsert(std::make_unique<TZXTime>());
    FIdoTime = KeyInsert(std::make_unique<TZXTime>());
    FHokokuUmu = KeyInsert(std::make_unique<TZXBoolean>());
    FHokokuNaiyo = KeyInsert(std::make_unique<TZXText>());
    FEdaNo = KeyInsert(std::make_unique<TZXAutoNumber>());
    FIsTeikyoLinkToJitudo = KeyInsert(std::make_unique<TZXBoolean>());
    FKaigoNaiyoKbn = KeyInsert(std::make_unique<TZXText>());
    FIsAutoLinkKaigoNaiyoKbn = KeyInsert(std::make_unique<TZXBoolean>());
    FSeikatuTime = KeyInsert(std::make_unique<TZXTime>());
    // This number is not tied to saving as the others are; code that works with the lines has to
    // request it.
    AutoNumberInsert(FEdaNo, atManual);
    // Tells the numbering which lines belong together: those with the same helper code and the
    // same group. Two lines of helper 5 in group 1 belong together, while helper 5 of group 2 is
    // separate. If either object is not an assignment line, the answer is false.
    FEdaNo->OnGroupKeyEqual = [](TZXData* Target1, TZXData* Target2, bool& Equal) {
        const auto* line1 = zx::zx_cast<TZPHelperAssign>(Target1);
        const auto* line2 = zx::zx_cast<TZPHelperAssign>(Target2);
        Equal = line1 != nullptr && line2 != nullptr
                && line1->HelperCD()->GetValueText() == line2->HelperCD()->GetValueText()
                && line1->CUnyoGroupCD()->GetValueText() == line2->CUnyoGroupCD()->GetValueText();
    };
}

// Compares this line with its neighbours in list order and returns the list's own entry, so the
// caller must not delete it. Only the first hit is reported, and further overlaps may follow it.
TZPHelperAssign* TZPHelperAssign::FindOverlapAssign() const
{
    const auto* list = zx::zx_cast<TZXList>(Owner());
    if (list == nullptr)
        return nullptr;
    for (int i = 0; i < list->Count(); ++i) {
        auto* other = zx::zx_cast<TZPHelperAssign>(list->Items(i));
        // Entries of another type are passed over, and so is the line itself, which would
        // otherwise match its own time.
        if (other == nullptr || other == this)
            continue;
        // Both parts of the key are compared, since a code identifies a helper only within a
        // group. Different helpers may work at the same time without being reported.
        if (other->CUnyoGroupCD()->GetValueText() != CUnyoGroupCD()->GetValueText()
            || other->HelperCD()->GetValueText() != HelperCD()->GetValueText())
            continue;
        // IsDuplicateEx decides what counts as an overlap, including whether two times that merely
        // touch do. For the same helper, 09:00 to 10:00 and 09:30 to 10:30 share half an hour.
        if (other->JitudoTimeRange()->IsDuplicateEx(*FJitudoTimeRange))
            return other;
    }
    return nullptr;
}

TZPHelperAssignK::TZPHelperAssignK(TObject* AOwner) : TZPHelperAssign(AOwner)
{
    // Entered as a key like the other assignment values, so the cost is kept with them when the
    // master data is reloaded.
    FKoutuhi = KeyInsert(std::make_unique<TZXNumber>());
}
