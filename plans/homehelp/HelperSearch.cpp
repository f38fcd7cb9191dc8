/*
 * Runs a helper search in three steps over one borrowed query: read the matching master rows, drop
 * helpers by compatibility and by the exclusion list, then add wage names to those left. Each step
 * closes the query before the next opens it. A statement is gathered as text plus binders in a
 * StatementText, and the binders run when applyTo hands them the query. The caller sets the query,
 * keys and conditions before LoadFromDB. The compatibility list serves the search as a temporary
 * lookup, but can also be loaded alone with its own filters.
 */
#include "plans/homehelp/HelperSearch.h"

#include "plans/schedules/ScheduleStatements.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

using schedules::guarded;
using schedules::integerOf;
using schedules::kReadFailed;
using schedules::numberText;
using schedules::StatementText;
using schedules::textNumber;
using schedules::textOf;

// The second name repeats the base class given in the header, so the two have to be changed
// together.
ZX_REGISTER_CLASS(TZPAisyou, TZXBasic)
ZX_REGISTER_CLASS(TZPAisyouListView, TZXBasic)
ZX_REGISTER_CLASS(TZPHelperCondition, TZXData)
ZX_REGISTER_CLASS(TZPHelperListView, TZXBasic)

// ---- Compatibility ---------------------------------------------------------------------------

TZPAisyou::TZPAisyou(TObject* AOwner) : TZXBasic(AOwner)
{
    // MemberInsert takes over the unique_ptr and hands back the raw pointer kept in the field. The
    // object itself owns the value, and the fields are not deleted here.
    FRiyosyaID = MemberInsert(std::make_unique<TZXRiyosyaID>());
    FHelperCD = MemberInsert(std::make_unique<TZXText>());
    FAisyouCD = MemberInsert(std::make_unique<TZXText>());
    FUnyoGroupCD = MemberInsert(std::make_unique<TZXNumber>());
}

TZPAisyouListView::TZPAisyouListView(TObject* AOwner) : TZXBasic(AOwner)
{
    FAisyouList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZPAisyou>()));
    // The keys are the filters read by LoadFromDB; the list above is its result. The two are kept
    // apart by KeyInsert and MemberInsert.
    FRiyosyaID = KeyInsert(std::make_unique<TZXRiyosyaID>());
    FHelperCD = KeyInsert(std::make_unique<TZXText>());
    FAisyouCD = KeyInsert(std::make_unique<TZXText>());
    FUnyoGroupCD = KeyInsert(std::make_unique<TZXNumber>());
}

bool TZPAisyouListView::LoadFromDB()
{
    // Without a query the load ends with false before any statement is built.
    if (!TZXBasic::LoadFromDB() || FQuery == nullptr)
        return false;
    StatementText select;
    // The recipient master is joined only for the readings used in the ordering, but being an
    // inner join it also leaves out entries whose recipient has no master row.
    select.add(QStringLiteral("select a.ＩＤ番号, a.ヘルパーＣＤ, a.相性ＣＤ, a.運用グループＣＤ "
                              "from HELPER.M利用者ヘルパー相性 a, BASIC.要介護者マスタ b "
                              "where a.ＩＤ番号 = b.ＩＤ番号 and a.運用グループＣＤ = :運用グループＣＤ "));
    const TZXNumber* group = FUnyoGroupCD;
    // The binder keeps the key's pointer, not its value. That holds because applyTo runs further
    // down in this same method, while the key still exists.
    select.bind([group](db::Query& q) { schedules::bindNumber(q, QStringLiteral("運用グループＣＤ"), group); });
    // Each filter adds its condition and its binder together, so the text has no parameter left
    // unbound and no binder lacks its parameter. An empty filter adds neither.
    if (!FRiyosyaID->RiyosyaID().isEmpty()) {
        select.add(QStringLiteral("and a.ＩＤ番号 = :ID "));
        const QString id = FRiyosyaID->RiyosyaID();
        select.bind([id](db::Query& q) { q.parameter(QStringLiteral("ID")).setText(id); });
    }
    if (!FHelperCD->Text().isEmpty()) {
        select.add(QStringLiteral("and a.ヘルパーＣＤ = :HelperCD "));
        // The key is text but the column is compared as an integer; a text that gives no number is
        // searched as -1 instead of dropping the filter.
        const int helper = textNumber(FHelperCD->Text(), -1);
        select.bind([helper](db::Query& q) { q.parameter(QStringLiteral("HelperCD")).setInteger(helper); });
    }
    if (!FAisyouCD->Text().isEmpty()) {
        select.add(QStringLiteral("and a.相性ＣＤ = :AisyouCD "));
        const int aisyou = textNumber(FAisyouCD->Text(), -1);
        select.bind([aisyou](db::Query& q) { q.parameter(QStringLiteral("AisyouCD")).setInteger(aisyou); });
    }
    select.add(QStringLiteral("order by b.氏名姓カナ, b.氏名名カナ, a.ＩＤ番号"));
    db::Query& query = *FQuery;
    return guarded(kReadFailed, QStringLiteral("HELPER.M利用者ヘルパー相性"), [&] {
        select.applyTo(query);
        query.open();
        for (; !query.eof(); query.next()) {
            auto* entry = zx::zx_cast<TZPAisyou>(FAisyouList->ZXAdd());
            // The entries keep the recipient ID as stored and the codes as number text, because
            // Test compares all three as text.
            entry->RiyosyaID()->SetText(textOf(query, QStringLiteral("ＩＤ番号")));
            entry->HelperCD()->SetText(numberText(query, QStringLiteral("ヘルパーＣＤ")));
            entry->AisyouCD()->SetText(numberText(query, QStringLiteral("相性ＣＤ")));
            schedules::readNumber(query, QStringLiteral("運用グループＣＤ"), entry->CUnyoGroupCD());
        }
        query.close();
    });
}

// Scans for the first entry equal in all three texts and answers with keepListed, or with its
// opposite when the scan finds none. With a single entry for helper "12", condition "1" gives true
// for "12" and false for "13"; another condition gives the reverse. On an empty list "1" is false
// for each helper and the others are true. The comparison is exact, so "01" does not match an
// entry holding "1".
bool TZPAisyouListView::Test(const QString& HelperCD, const QString& StoredRiyosyaID, const QString& AisyouCD,
                             const QString& Joken) const
{
    const bool keepListed = Joken == QLatin1String("1");
    for (int i = 0; i < FAisyouList->Count(); ++i) {
        const auto* entry = zx::zx_cast<TZPAisyou>(FAisyouList->Items(i));
        if (entry->HelperCD()->Text() == HelperCD && entry->RiyosyaID()->Text() == StoredRiyosyaID
            && entry->AisyouCD()->Text() == AisyouCD)
            return keepListed;
    }
    return !keepListed;
}

// ---- Conditions -----------------------------------------------------------------------------

TZPHelperCondition::TZPHelperCondition(TObject* AOwner) : TZXData(AOwner)
{
    FKana = MemberInsert(std::make_unique<TZXText>());
    FHelperID = MemberInsert(std::make_unique<TZXText>());
    FSikakuCD = MemberInsert(std::make_unique<TZXText>());
    FTikiCD = MemberInsert(std::make_unique<TZXText>());
    FGroupCD = MemberInsert(std::make_unique<TZXText>());
    FKoyoKeitaiCD = MemberInsert(std::make_unique<TZXText>());
    FKinmuTaikeiCD = MemberInsert(std::make_unique<TZXText>());
    FIdoSyudanCD = MemberInsert(std::make_unique<TZXText>());
    FJyujiKikanUmu = MemberInsert(std::make_unique<TZXBoolean>());
    FJogaiHelperList = MemberInsert(std::make_unique<TStringList>());
    FAkiDate = MemberInsert(std::make_unique<TZXDate>());
    FAkiJikan = MemberInsert(std::make_unique<TZXTimeRange>());
    FAkiJikanSiteiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    FDataKbn = MemberInsert(std::make_unique<TZXText>());
    FRiyosyaID = MemberInsert(std::make_unique<TZXRiyosyaID>());
    FAisyouCD = MemberInsert(std::make_unique<TZXText>());
    FAisyouJoken = MemberInsert(std::make_unique<TZXText>());
}

// ---- The search -----------------------------------------------------------------------------

TZPHelperListView::TZPHelperListView(TObject* AOwner) : TZXBasic(AOwner)
{
    // The four keys are what the caller sets: group, conditions, display order and reference date.
    // The reference date serves the wage names alone and does not limit which helpers are found.
    FUnyoGroupCD = KeyInsert(std::make_unique<TZXNumber>());
    FHelperCondition = KeyInsert(std::make_unique<TZPHelperCondition>(this));
    FHyojiJyun = KeyInsert(std::make_unique<TZXText>());
    FKijyunDate = KeyInsert(std::make_unique<TZXDate>());
    FHelperList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZPHelper>()));
}

TZPHelper* TZPHelperListView::Helper(int Index) const
{
    // The cast fits because the list was created for TZPHelper, so ZXAdd makes items of that
    // class.
    return zx::zx_cast<TZPHelper>(FHelperList->Items(Index));
}

// Scans from the front and passes over helpers whose code is null before reading the number. The
// pointer refers to an item of the list, so use it before that item is deleted.
TZPHelper* TZPHelperListView::FindHelper(int HelperCD) const
{
    for (int i = 0; i < FHelperList->Count(); ++i) {
        TZPHelper* helper = Helper(i);
        if (!helper->HelperCD()->IsNull() && helper->HelperCD()->Number() == HelperCD)
            return helper;
    }
    return nullptr;
}

namespace {

// The hhmm integer of a time; -1 when it has none.
int hhmm(const TZXTime& time)
{
    return time.IsNull() ? -1 : textNumber(time.Time(), -1);
}

// Adds a condition that drops a helper who has a visit overlapping the wanted time on the wanted
// date. The subquery ties the staff rows to the outer helper through alias a, then to their visits
// by office, recipient, date and SEQ. It must therefore be added after the from clause that
// defines a, and before the ordering.
void addAvailability(StatementText& select, const TZPHelperCondition& condition)
{
    const bool plan = condition.CDataKbn()->Text() == QLatin1String("1");
    const QString from = plan ? QStringLiteral("b.開始時間") : QStringLiteral("b.実施開始時間");
    const QString to = plan ? QStringLiteral("b.終了時間") : QStringLiteral("b.実施終了時間");
    select.add(QStringLiteral("and not Exists (select distinct c.ヘルパーＣＤ "
                              "from HELPER.G月間ＳＣＨ担当者 c, HELPER.G月間スケジュール b "
                              "where a.運用グループＣＤ = c.運用グループＣＤ and a.ヘルパーＣＤ = c.ヘルパーＣＤ "
                              "and c.居宅サービス機関ＣＤ = b.居宅サービス機関ＣＤ and c.ＩＤ番号 = b.ＩＤ番号 "
                              "and c.日付 = :空き日付 and c.日付 = b.日付 and c.SEQ = b.SEQ "
                              "and c.データ区分 = :データ区分 and ("));
    // A visit within one day, or one that runs past midnight (its end counted the next day);
    // a visit whose from equals its to is never busy.
    select.add(QStringLiteral("(%1 < %2 and :空き開始時間 < %2 and %1 < :空き終了時間) or "
                              "(%1 > %2 and :空き開始時間 < %2 + 2400 and %1 < :空き終了時間)")
                   .arg(from, to));
    select.add(QStringLiteral("))"));
    // The same text that chose the time columns is also matched against データ区分, so plan rows are
    // judged by plan times.
    const QString side = condition.CDataKbn()->Text();
    const TDateTime date = condition.CAkiDate()->IsNull() ? TDateTime(0) : condition.CAkiDate()->Date();
    // A null date makes the comparison with 日付 never true. The subquery then finds nothing and no
    // helper is dropped.
    const bool noDate = condition.CAkiDate()->IsNull();
    const int start = hhmm(*condition.CAkiJikan()->FrTime());
    const int endTime = hhmm(*condition.CAkiJikan()->ToTime());
    // An end not later than the start is moved to the next day: 2300 to 30 becomes 2300 to 2430,
    // and 900 to 900 becomes 900 to 3300. A missing end is -1 and becomes 2399, the rest of the
    // day. With both missing the range is -1 to 2399, which meets each visit of the date whose
    // from and to differ.
    const int end = endTime > start ? endTime : endTime + 2400;
    // Captured by value because this function has returned by the time the binder runs; references
    // to its locals would dangle.
    select.bind([=](db::Query& q) {
        q.parameter(QStringLiteral("データ区分")).setText(side);
        if (noDate)
            q.parameter(QStringLiteral("空き日付")).setNull();
        else
            q.parameter(QStringLiteral("空き日付")).setDateTime(date);
        q.parameter(QStringLiteral("空き開始時間")).setInteger(start);
        q.parameter(QStringLiteral("空き終了時間")).setInteger(end);
    });
}

} // namespace

bool TZPHelperListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB() || FQuery == nullptr)
        return false;
    FHelperList->OpenKeyAssign(ZXOpenKey());
    const TZPHelperCondition& condition = *FHelperCondition;
    StatementText select;
    // ReadMasterRow reads from the current row of this statement, so a column it needs has to stay
    // in this list.
    select.add(QStringLiteral(
        "select distinct a.ヘルパーＣＤ, a.ヘルパーＩＤ, a.他システム連携ＩＤ, a.姓, a.名, a.姓カナ, a.名カナ, a.性別, "
        "a.資格ＣＤ, a.雇用形態ＣＤ, a.管理区分ＣＤ, a.グループＣＤ, a.地域ＣＤ, a.移動手段ＣＤ, a.勤務体系ＣＤ, "
        "a.従事開始年月日, a.従事終了年月日, a.郵便番号１, a.郵便番号２, a.住所１, a.住所２, a.電話番号１, a.電話番号２, "
        "a.電話番号３, a.ＦＡＸ番号１, a.ＦＡＸ番号２, a.ＦＡＸ番号３, a.携帯番号１, a.携帯番号２, a.携帯番号３, "
        "a.携帯メールＩＤ, a.携帯メールドメイン, a.ＰＣメールＩＤ, a.ＰＣメールドメイン, a.生年月日, a.運用グループＣＤ"));
    // The alias a is used by the conditions below and by the availability subquery.
    select.add(QStringLiteral("from HELPER.Hヘルパー a"));
    select.add(QStringLiteral("where a.運用グループＣＤ = :運用グループＣＤ "));
    // An unset group is bound as -1, not as null.
    const int group = FUnyoGroupCD->IsNull() ? -1 : FUnyoGroupCD->Number();
    select.bind([group](db::Query& q) { q.parameter(QStringLiteral("運用グループＣＤ")).setInteger(group); });
    if (!condition.CKana()->Text().isEmpty()) {
        // Surname and given name are trimmed and joined, so the typed text may run across both:
        // "ヤマダハ" finds ヤマダ ハナコ. Without RTrim, padding after the surname would stand between them.
        select.add(QStringLiteral("and RTrim(a.姓カナ) || RTrim(a.名カナ) like :Kana "));
        const QString kana = condition.CKana()->Text() + QLatin1Char('%');
        select.bind([kana](db::Query& q) { q.parameter(QStringLiteral("Kana")).setText(kana); });
    }
    if (!condition.CHelperID()->Text().isEmpty()) {
        select.add(QStringLiteral("and a.ヘルパーＩＤ like :ID "));
        const QString id = condition.CHelperID()->Text() + QLatin1Char('%');
        select.bind([id](db::Query& q) { q.parameter(QStringLiteral("ID")).setText(id); });
    }
    // Each text condition is paired with its column, and the column name doubles as the parameter
    // name. A region code of "5" adds "and a.地域ＣＤ = :地域ＣＤ " bound to 5. The names must differ from
    // each other and from the other parameters of the statement.
    const std::pair<const TZXText*, const char*> codes[] = {
        {condition.CSikakuCD(), "資格ＣＤ"},       {condition.CTikiCD(), "地域ＣＤ"},
        {condition.CKoyoKeitaiCD(), "雇用形態ＣＤ"}, {condition.CKinmuTaikeiCD(), "勤務体系ＣＤ"},
        {condition.CGroupCD(), "グループＣＤ"},     {condition.CIdoSyudanCD(), "移動手段ＣＤ"}};
    for (const auto& [code, column] : codes) {
        if (code->Text().isEmpty())
            continue;
        const QString name = QString::fromUtf8(column);
        select.add(QStringLiteral("and a.%1 = :%1 ").arg(name));
        const int value = textNumber(code->Text(), -1);
        select.bind([name, value](db::Query& q) { q.parameter(name).setInteger(value); });
    }
    if (condition.CJyujiKikanUmu()->Value()) {
        // Keeps engagements that overlap the month by at least a day: one starting on its last day
        // or ending on its first still counts. A null start or end is open on that side.
        select.add(QStringLiteral("and ((a.従事開始年月日 <= :ToDate) or (a.従事開始年月日 is null)) "));
        select.add(QStringLiteral("and ((a.従事終了年月日 >= :FrDate) or (a.従事終了年月日 is null)) "));
        const TZXDate* month = ZXOpenKey()->ZXMonthDate();
        // When the open key has no month, the month containing TDateTime(0) is used.
        const TDateTime date = month->IsNull() ? TDateTime(0) : month->Date();
        select.bind([date](db::Query& q) {
            q.parameter(QStringLiteral("FrDate")).setDateTime(rtl::firstDayOfMonth(date));
            q.parameter(QStringLiteral("ToDate")).setDateTime(rtl::lastDayOfMonth(date));
        });
    }
    if (condition.CAkiJikanSiteiUmu()->Value())
        addAvailability(select, condition);
    // The ordering comes last, after the optional conditions. As the statement is a select
    // distinct, its ordering columns should stay among the selected ones.
    select.add(FHyojiJyun->Text() == QLatin1String("1") ? QStringLiteral("order by a.姓カナ, a.名カナ ")
                                                         : QStringLiteral("order by a.ヘルパーＩＤ "));

    db::Query& query = *FQuery;
    const bool ok = guarded(kReadFailed, QStringLiteral("HELPER.Hヘルパー"), [&] {
        select.applyTo(query);
        query.open();
        for (; !query.eof(); query.next()) {
            auto* helper = zx::zx_cast<TZPHelper>(FHelperList->ZXAdd());
            // The helper gets the same borrowed query pointer, not a query of its own.
            helper->SetQuery(FQuery);
            helper->ReadMasterRow(query);
        }
        query.close();
    });
    if (!ok) {
        // A read may fail after some rows were added. Clearing the list keeps a partial result
        // from looking like a complete one.
        FHelperList->Clear();
        return false;
    }

    if (!condition.CAisyouCD()->Text().isEmpty()) {
        TZPAisyouListView aisyou;
        aisyou.SetQuery(FQuery);
        aisyou.OpenKeyAssign(ZXOpenKey());
        // Only the group is set, so the entries of the whole group are loaded once and each helper
        // is then tested in memory rather than by a statement of its own.
        aisyou.CUnyoGroupCD()->Assign(FUnyoGroupCD);
        aisyou.LoadFromDB();
        const QString recipient = condition.CRiyosyaID()->RiyosyaID();
        // Runs from the end because Delete moves the later items down; the indices still to be
        // visited stay valid.
        for (int i = FHelperList->Count() - 1; i >= 0; --i) {
            if (!aisyou.Test(Helper(i)->HelperCD()->GetValueText(), recipient, condition.CAisyouCD()->Text(),
                             condition.CAisyouJoken()->Text()))
                FHelperList->Delete(i);
        }
    }
    for (const QString& code : condition.CJogaiHelperList()->Strings()) {
        TZPHelper* helper = FindHelper(textNumber(code, -1));
        // The number finds the helper, but removal also needs the helper's code text to equal the
        // listed text, so a code that falls back to -1 does not remove a helper by number alone. A
        // code listed twice finds nothing the second time, as helper is then null.
        if (helper != nullptr && helper->HelperCD()->GetValueText() == code)
            FHelperList->Delete(FHelperList->IndexOf(helper));
    }
    // Runs after the removals, so wage rows of dropped helpers find no helper and are skipped.
    LoadWageNames(query);
    return true;
}

// Reads the group's wage rows valid on the reference date in a single statement and spreads them
// over the helpers already in the list. A helper without such a row keeps its names as they were.
// There is no result value, since the search does not depend on this step.
void TZPHelperListView::LoadWageNames(db::Query& Query)
{
    StatementText select;
    select.add(QStringLiteral("select a.ヘルパーＣＤ, b.賃金単価種別名, c.賃金単価表名 "
                              "from HELPER.Hヘルパ賃金単種履歴 a, HELPER.T賃金単価種別 b, HELPER.T賃金情報管理 c "
                              "where a.運用グループＣＤ = :P1 "
                              "and ((a.適用開始日 <= :基準日) or (a.適用開始日 is null)) "
                              "and ((:基準日 <= a.適用終了日) or (a.適用終了日 is null)) "
                              "and a.運用グループＣＤ = b.運用グループＣＤ and a.賃金単価表ＣＤ = b.賃金単価表ＣＤ "
                              "and a.賃金単価種別ＣＤ = b.賃金単価種別ＣＤ and a.運用グループＣＤ = c.運用グループＣＤ "
                              "and a.賃金単価表ＣＤ = c.賃金単価表ＣＤ "
                              "order by a.適用開始日"));
    const int group = FUnyoGroupCD->IsNull() ? -1 : FUnyoGroupCD->Number();
    // With no reference date both comparisons against the null parameter fail, so only rows open
    // at both ends match.
    const bool noDate = FKijyunDate->IsNull();
    const TDateTime date = noDate ? TDateTime(0) : FKijyunDate->Date();
    select.bind([=](db::Query& q) {
        q.parameter(QStringLiteral("P1")).setInteger(group);
        if (noDate)
            q.parameter(QStringLiteral("基準日")).setNull();
        else
            q.parameter(QStringLiteral("基準日")).setDateTime(date);
    });
    // A failure leaves the names empty; the search itself stands.
    guarded(kReadFailed, QStringLiteral("HELPER.Hヘルパ賃金単種履歴"), [&] {
        select.applyTo(Query);
        Query.open();
        for (; !Query.eof(); Query.next()) {
            TZPHelper* helper = FindHelper(integerOf(Query, QStringLiteral("ヘルパーＣＤ"), -1));
            if (helper == nullptr)
                continue;
            // Rows come in order of start date and later ones overwrite earlier ones. If one row
            // starts in April and another in October and both are valid in December, the October
            // names remain.
            helper->V_TinginTankaSyubetuName()->SetText(textOf(Query, QStringLiteral("賃金単価種別名")));
            helper->V_TinginTankaName()->SetText(textOf(Query, QStringLiteral("賃金単価表名")));
        }
        Query.close();
    });
}
