/*
 * Reads, searches and saves billing groups, each made of one group row plus its services and form
 * patterns in two further tables tied to it by 請求管理グループＮＯ. A single group and the list of all
 * groups load through the same row readers and readParts, differing only in the condition and in
 * how a part finds its group. Saving replaces all rows of the group in one transaction. The
 * searches work on the lists in memory, so a load must come before them.
 */
#include "modules/billing/engine/ZUSeikyuGroup.h"

#include "modules/billing/engine/BillingRows.h"

#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "platform/db/Query.h"

#include <QDate>

ZX_REGISTER_CLASS(TZUTyohyoPattern, TZXBasic)
ZX_REGISTER_CLASS(TZUSigen, TZXBasic)
ZX_REGISTER_CLASS(TZUSeikyuKanriGroup, TZXBasic)
ZX_REGISTER_CLASS(TZUSeikyuKanriGroupListView, TZXBasic)
ZX_REGISTER_CLASS(TZUSelSeikyuGroup, TZXBasic)

namespace {

using billing::Row;
using billing::Statement;

const QString kGroupTable = QStringLiteral("RYOKIN.G請求管理グループ");
const QString kSigenTable = QStringLiteral("RYOKIN.G所属サービス種類");
const QString kPatternTable = QStringLiteral("RYOKIN.G帳票パターン");

// Layout codes "2" and "4" are the ones with a stub; any other code is without. Bills, receipts
// and combined forms share this rule.
bool hasStub(const TZXText& layout)
{
    return layout.Text() == QLatin1String("2") || layout.Text() == QLatin1String("4");
}

// Fills only the group's own columns; the services and patterns come from readParts. A column
// added here must also be added to the insert in SaveToDB, or the next save loses its value.
void readGroup(const Row& row, TZUSeikyuKanriGroup& group)
{
    recipients::readNumber(row, QStringLiteral("請求管理グループＮＯ"), *group.SeikyuGroupNO);
    recipients::readText(row, QStringLiteral("請求管理グループ名"), *group.SeikyuGroupName);
    billing::readMonth(row, QStringLiteral("請求開始対象年月"), *group.YukoKikan->FrDate());
    billing::readMonth(row, QStringLiteral("請求終了対象年月"), *group.YukoKikan->ToDate());
    if (!group.YukoKikan->ToDate()->IsNull()) {
        // The period ends with the last day of its last month.
        const QDate first = rtl::toQDate(group.YukoKikan->ToDate()->Date());
        // readMonth left the first day of the month here: a stored 202402 is 1 February 2024, plus
        // one month is 1 March, minus one day is 29 February. Saving takes only year and month, so
        // 202402 is written back unchanged.
        group.YukoKikan->ToDate()->SetDate(rtl::fromQDate(first.addMonths(1).addDays(-1)));
    }
    recipients::readText(row, QStringLiteral("帳票パターンＣＤ"), *group.CyohyoPatternCD);
    recipients::readText(row, QStringLiteral("入金処理"), *group.NyukinSyori);
    recipients::readText(row, QStringLiteral("ゼロ円請求書作成"), *group.ZeroSeikyusyo);
    recipients::readText(row, QStringLiteral("請求書発行帳票"), *group.SeikyusyoHakkoCyohyo);
    recipients::readText(row, QStringLiteral("領収発行単位"), *group.RyosyuHakkoTani);
    recipients::readText(row, QStringLiteral("領収書発行条件"), *group.RyosyusyoHakkoJyoken);
    recipients::readText(row, QStringLiteral("支払方法"), *group.SiharaiHoho);
    recipients::readNumber(row, QStringLiteral("表示順"), *group.Hyojijun);
}

// The start and end of a service stay yyyymm numbers, unlike the group's period, which is held as
// dates. Covers compares them directly with a month number.
void readSigen(const Row& row, TZUSigen& sigen)
{
    recipients::readNumber(row, QStringLiteral("事業所ＣＤ"), *sigen.JigyosyoCD);
    recipients::readNumber(row, QStringLiteral("社会資源ＣＤ"), *sigen.SigenCD);
    recipients::readNumber(row, QStringLiteral("管理開始年月"), *sigen.KanriStart);
    recipients::readNumber(row, QStringLiteral("管理終了年月"), *sigen.KanriEnd);
}

void readPattern(const Row& row, TZUTyohyoPattern& pattern)
{
    recipients::readNumber(row, QStringLiteral("帳票パターンＣＤ"), *pattern.CyohyoPatternCD);
    recipients::readText(row, QStringLiteral("帳票パターン名"), *pattern.CyohyoPatternName);
    recipients::readText(row, QStringLiteral("請求書様式区分"), *pattern.SeikyusyoYosiki);
    recipients::readText(row, QStringLiteral("領収書様式区分"), *pattern.RyosyusyoYosiki);
    recipients::readText(row, QStringLiteral("請求領収書様式区分"), *pattern.SeikyuRyosyuYosiki);
    recipients::readText(row, QStringLiteral("連絡事項"), *pattern.RenrakuJiko);
}

// The services and patterns of the rows' groups, each given to the group of its number.
bool readParts(db::Query& query, const QString& condition, const std::function<void(Statement&)>& bind,
               const std::function<TZUSeikyuKanriGroup*(int)>& groupOf)
{
    // The condition is either empty, for all groups, or a where clause whose placeholders the
    // binder fills; it goes unchanged into both selects, so it may name only columns both tables
    // have. The order by decides the order of the lists, and with it which entry a first-match
    // search returns.
    Statement services(QStringLiteral("select * from %1 %2 order by 請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, 管理開始年月")
                           .arg(kSigenTable, condition));
    bind(services);
    const bool servicesRead = services.eachRow(query, [&] {
        // A row whose group is not found is skipped without failing the load.
        if (TZUSeikyuKanriGroup* group = groupOf(static_cast<int>(query.field(QStringLiteral("請求管理グループＮＯ")).asInteger())))
            readSigen(query, *zx::zx_cast<TZUSigen>(group->SigenList->ZXAdd()));
    });
    if (!servicesRead)
        return false;
    Statement patterns(QStringLiteral("select * from %1 %2 order by 請求管理グループＮＯ, 帳票パターンＣＤ").arg(kPatternTable, condition));
    bind(patterns);
    // The patterns are read only after the services are finished, because both selects run on the
    // same query object.
    return patterns.eachRow(query, [&] {
        if (TZUSeikyuKanriGroup* group = groupOf(static_cast<int>(query.field(QStringLiteral("請求管理グループＮＯ")).asInteger())))
            readPattern(query, *zx::zx_cast<TZUTyohyoPattern>(group->TyohyoPatternList->ZXAdd()));
    });
}

} // namespace

TZUTyohyoPattern::TZUTyohyoPattern(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZUTyohyoPattern::HasSeikyusyoHikae() const
{
    return hasStub(*SeikyusyoYosiki);
}

bool TZUTyohyoPattern::HasRyosyusyoHikae() const
{
    return hasStub(*RyosyusyoYosiki);
}

bool TZUTyohyoPattern::HasSeikyuRyosyuHikae() const
{
    return hasStub(*SeikyuRyosyuYosiki);
}

TZUSigen::TZUSigen(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZUSigen::Covers(int month) const
{
    // Both ends are inclusive and a null end is open. yyyymm numbers compare in time order: a
    // service from 202404 to 202503 covers 202503 but not 202504, and one from 202404 with a null
    // end covers every later month.
    return (KanriStart->IsNull() || KanriStart->Number() <= month) && (KanriEnd->IsNull() || KanriEnd->Number() >= month);
}

TZUSeikyuKanriGroup::TZUSeikyuKanriGroup(TObject* AOwner) : TZXBasic(AOwner)
{
    // Lists show a group by its number and name.
    SeikyuGroupNO->SetListAutoSetType(laCode);
    SeikyuGroupName->SetListAutoSetType(laName);
    // The group's save leaves its update stamps as they are: the group, its kinds of
    // service and its form patterns are compared as stored.
    const auto rowsOf = [this](const QString& ATable) {
        // The key is given as a function because the group number is not yet known in the
        // constructor; it is looked up when the guard asks for it. The function holds this
        // object's address, so the guard belongs to this object alone.
        return TZXGuardedRows{ATable, {{QStringLiteral("請求管理グループＮＯ"), [this] { return SeikyuGroupNO; }}}};
    };
    SetRecordGuard(TZXRecordGuard::Compared(rowsOf(kGroupTable), {rowsOf(kSigenTable), rowsOf(kPatternTable)}));
}

bool TZUSeikyuKanriGroup::LoadFromDB()
{
    // The number is copied before the base load and before readGroup rewrites the key field, so
    // all three selects ask for the same group.
    const int number = SeikyuGroupNO->Number();
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = billing::query();
    if (query == nullptr || SeikyuGroupNO->IsNull())
        return false;
    // A select that finds no row is not an error in itself; this flag turns an unknown group
    // number into a failed load.
    bool found = false;
    const auto bind = [number](Statement& statement) { statement.integer(QStringLiteral("G"), number); };
    Statement group(QStringLiteral("select * from %1 where 請求管理グループＮＯ = :G").arg(kGroupTable));
    bind(group);
    if (!group.eachRow(*query, [&] {
            readGroup(*query, *this);
            found = true;
        }))
        return false;
    if (!found)
        return false;
    // The condition admits only rows of this group, so the number passed in can be ignored.
    return readParts(*query, QStringLiteral("where 請求管理グループＮＯ = :G"), bind,
                     [this](int) { return this; });
}

// Deletes the group's rows in all three tables and inserts them anew from memory. Services and
// patterns missing from the lists are therefore gone afterwards, so the object must be completely
// loaded or filled before it is saved. Any false inside the work ends it; a transaction started
// here is then rolled back and the old rows remain.
bool TZUSeikyuKanriGroup::SaveToDB()
{
    return billing::inTransaction([this] {
        if (!TZXBasic::SaveToDB())
            return false;
        db::Query* query = billing::query();
        if (query == nullptr)
            return false;
        // The parts are deleted before the group row and inserted after it, so no part stands
        // without its group in between.
        for (const QString& table : {kPatternTable, kSigenTable, kGroupTable}) {
            if (!Statement(QStringLiteral("delete from %1 where 請求管理グループＮＯ = :G").arg(table))
                     .number(QStringLiteral("G"), *SeikyuGroupNO)
                     .execute(*query))
                return false;
        }
        // Only year and month are stored, so the last day that readGroup put into the end date
        // does not matter here.
        const int from = billing::yyyymm(*YukoKikan->FrDate());
        const int to = billing::yyyymm(*YukoKikan->ToDate());
        billing::RowInsert row(kGroupTable);
        row.number(QStringLiteral("請求管理グループＮＯ"), *SeikyuGroupNO)
            .text(QStringLiteral("請求管理グループ名"), SeikyuGroupName->Text())
            .text(QStringLiteral("帳票パターンＣＤ"), CyohyoPatternCD->Text())
            .text(QStringLiteral("入金処理"), NyukinSyori->Text())
            .text(QStringLiteral("ゼロ円請求書作成"), ZeroSeikyusyo->Text())
            .text(QStringLiteral("請求書発行帳票"), SeikyusyoHakkoCyohyo->Text())
            .text(QStringLiteral("領収発行単位"), RyosyuHakkoTani->Text())
            .text(QStringLiteral("領収書発行条件"), RyosyusyoHakkoJyoken->Text())
            .text(QStringLiteral("支払方法"), SiharaiHoho->Text())
            .number(QStringLiteral("表示順"), *Hyojijun);
        // A null date arrives as 0 and is stored as NULL, which readMonth reads back as null. An
        // open period thus stays open through save and load.
        from > 0 ? row.integer(QStringLiteral("請求開始対象年月"), from) : row.null(QStringLiteral("請求開始対象年月"));
        to > 0 ? row.integer(QStringLiteral("請求終了対象年月"), to) : row.null(QStringLiteral("請求終了対象年月"));
        if (!row.execute(*query))
            return false;
        // The group number comes from this group, not from the entry, so entries added in memory
        // are stored under the right group.
        for (int index = 0; index < SigenList->Count(); ++index) {
            const auto* sigen = zx::zx_cast<TZUSigen>(SigenList->Items(index));
            if (!billing::RowInsert(kSigenTable)
                     .number(QStringLiteral("請求管理グループＮＯ"), *SeikyuGroupNO)
                     .number(QStringLiteral("事業所ＣＤ"), *sigen->JigyosyoCD)
                     .number(QStringLiteral("社会資源ＣＤ"), *sigen->SigenCD)
                     .number(QStringLiteral("管理開始年月"), *sigen->KanriStart)
                     .number(QStringLiteral("管理終了年月"), *sigen->KanriEnd)
                     .execute(*query))
                return false;
        }
        // The pattern code is written as a number here, while the group row holds the code of its
        // chosen pattern as text.
        for (int index = 0; index < TyohyoPatternList->Count(); ++index) {
            const auto* pattern = zx::zx_cast<TZUTyohyoPattern>(TyohyoPatternList->Items(index));
            if (!billing::RowInsert(kPatternTable)
                     .number(QStringLiteral("請求管理グループＮＯ"), *SeikyuGroupNO)
                     .number(QStringLiteral("帳票パターンＣＤ"), *pattern->CyohyoPatternCD)
                     .text(QStringLiteral("帳票パターン名"), pattern->CyohyoPatternName->Text())
                     .text(QStringLiteral("請求書様式区分"), pattern->SeikyusyoYosiki->Text())
                     .text(QStringLiteral("領収書様式区分"), pattern->RyosyusyoYosiki->Text())
                     .text(QStringLiteral("請求領収書様式区分"), pattern->SeikyuRyosyuYosiki->Text())
                     .text(QStringLiteral("連絡事項"), pattern->RenrakuJiko->Text())
                     .execute(*query))
                return false;
        }
        return true;
    });
}

// True as soon as one service belongs to one of the comma-separated offices, whatever the
// service's period. "12, 15" works because each part is trimmed and empty parts are dropped; an
// empty list matches nothing. The comparison is between texts, so a number must be written just as
// the field's Text gives it.
bool TZUSeikyuKanriGroup::ContainsJigyosyo(const QString& AJigyosyoList) const
{
    const QStringList offices = AJigyosyoList.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int index = 0; index < SigenList->Count(); ++index) {
        const auto* sigen = zx::zx_cast<TZUSigen>(SigenList->Items(index));
        for (const QString& office : offices)
            if (!sigen->JigyosyoCD->IsNull() && office.trimmed() == sigen->JigyosyoCD->Text())
                return true;
    }
    return false;
}

// Returns the entry itself, not a copy, so changes to it are saved with the group. Entries without
// a code are passed over, and null means no pattern has this code.
TZUTyohyoPattern* TZUSeikyuKanriGroup::FindTyohyoPattern(int ACode) const
{
    for (int index = 0; index < TyohyoPatternList->Count(); ++index) {
        auto* pattern = zx::zx_cast<TZUTyohyoPattern>(TyohyoPatternList->Items(index));
        if (!pattern->CyohyoPatternCD->IsNull() && pattern->CyohyoPatternCD->Number() == ACode)
            return pattern;
    }
    return nullptr;
}

int TZUSeikyuKanriGroup::DefaultPatternCode() const
{
    // The group keeps the code as text and the patterns keep it as a number; this conversion gives
    // the form FindTyohyoPattern takes.
    return CyohyoPatternCD->TextToNumber(-1);
}

// Returns the first entry of the service without looking at its period. A service can appear
// several times with different periods, so a caller that cares about a month has to check Covers
// as well.
TZUSigen* TZUSeikyuKanriGroup::FindSigen(int AJigyosyoCD, int ASigenCD) const
{
    for (int index = 0; index < SigenList->Count(); ++index) {
        auto* sigen = zx::zx_cast<TZUSigen>(SigenList->Items(index));
        if (sigen->JigyosyoCD->Number() == AJigyosyoCD && sigen->SigenCD->Number() == ASigenCD)
            return sigen;
    }
    return nullptr;
}

TZUSelSeikyuGroup::TZUSelSeikyuGroup(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZUSelSeikyuGroup::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = billing::query();
    // Loads only the services managed in the chosen month. For 202406 a service from 202404 with
    // no end is taken, and so is one that ends in 202406, but one that ended in 202405 is not. The
    // single binding of :M serves both comparisons.
    return query != nullptr &&
           Statement(QStringLiteral("select * from %1 where 請求管理グループＮＯ = :G and 管理開始年月 <= :M and "
                                    "(管理終了年月 is null or 管理終了年月 >= :M) order by 事業所ＣＤ, 社会資源ＣＤ")
                         .arg(kSigenTable))
               .number(QStringLiteral("G"), *CSeikyuGroupNO)
               .integer(QStringLiteral("M"), billing::yyyymm(*CSeikyuTaisyoTuki))
               .eachRow(*query, [&] { readSigen(*query, *zx::zx_cast<TZUSigen>(SigenList->ZXAdd())); });
}

// The list was already limited to the chosen month by the load, so a match here needs no further
// check of the period.
TZUSigen* TZUSelSeikyuGroup::FindSigen(int AJigyosyoCD, int ASigenCD) const
{
    for (int index = 0; index < SigenList->Count(); ++index) {
        auto* sigen = zx::zx_cast<TZUSigen>(SigenList->Items(index));
        if (sigen->JigyosyoCD->Number() == AJigyosyoCD && sigen->SigenCD->Number() == ASigenCD)
            return sigen;
    }
    return nullptr;
}

TZUSeikyuKanriGroupListView::TZUSeikyuKanriGroupListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZUSeikyuKanriGroup* TZUSeikyuKanriGroupListView::Group(int AIndex) const
{
    return zx::zx_cast<TZUSeikyuKanriGroup>(SeikyuGroupList->Items(AIndex));
}

// Takes three selects however many groups there are: one for the groups, one for all services and
// one for all patterns. With 30 groups, loading each on its own would take 90.
bool TZUSeikyuKanriGroupListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    // Sort key "2" orders by group number. Any other value uses the display order, with the number
    // deciding between equal positions.
    const QString order = CSortJun->Text() == QLatin1String("2") ? QStringLiteral("請求管理グループＮＯ")
                                                                 : QStringLiteral("表示順, 請求管理グループＮＯ");
    if (!Statement(QStringLiteral("select * from %1 order by %2").arg(kGroupTable, order)).eachRow(*query, [&] {
            readGroup(*query, *zx::zx_cast<TZUSeikyuKanriGroup>(SeikyuGroupList->ZXAdd()));
        }))
        return false;
    // The groups must be in the list by now, because each part looks up its group there by number.
    return readParts(*query, QString(), [](Statement&) {}, [this](int number) { return FindSeikyuGroup(number); });
}

// Loads the whole list to find out, so the groups can be used afterwards. An empty optional means
// the read failed, which callers must keep apart from false, a successful read without groups.
std::optional<bool> TZUSeikyuKanriGroupListView::ExistsSeikyuGroup()
{
    if (!LoadFromDB())
        return std::nullopt;
    return SeikyuGroupList->Count() > 0;
}

bool fSeikyuGroupRegistered()
{
    TZUSeikyuKanriGroupListView groups;
    const std::optional<bool> exists = groups.ExistsSeikyuGroup();
    if (!exists)
        return false;  // the failed read is shown: it is no "none registered"
    if (*exists)
        return true;
    // The request to register a group appears only after a successful read that found none.
    ZXR().MInformation(QStringLiteral("請求グループの登録を行って下さい。"));
    return false;
}

TZUSeikyuKanriGroup* TZUSeikyuKanriGroupListView::FindSeikyuGroup(int ANumber) const
{
    // The null test keeps a group without a number from matching whatever Number() gives for a
    // null field.
    for (int index = 0; index < SeikyuGroupList->Count(); ++index)
        if (Group(index)->SeikyuGroupNO->Number() == ANumber && !Group(index)->SeikyuGroupNO->IsNull())
            return Group(index);
    return nullptr;
}

// Finds the group that bills a service on a date. Both the group's period and the service's own
// period within the group must include the month of the date; the first group in list order wins,
// so the sort key of the load decides if several qualify.
TZUSeikyuKanriGroup* TZUSeikyuKanriGroupListView::FindSeikyuGroupBySigen(int AJigyosyoCD, int ASigenCD,
                                                                        TDateTime ADate) const
{
    const QDate day = rtl::toQDate(ADate);
    // Only the month counts: 15 June 2024 becomes 202406, so a period ending in 202406 includes
    // the whole of June.
    const int month = day.year() * 100 + day.month();
    for (int index = 0; index < SeikyuGroupList->Count(); ++index) {
        TZUSeikyuKanriGroup* group = Group(index);
        const TZXDateRange& period = *group->YukoKikan;
        const bool valid = (period.FrDate()->IsNull() || billing::yyyymm(*period.FrDate()) <= month) &&
                           (period.ToDate()->IsNull() || billing::yyyymm(*period.ToDate()) >= month);
        if (!valid)
            continue;
        for (int at = 0; at < group->SigenList->Count(); ++at) {
            const auto* sigen = zx::zx_cast<TZUSigen>(group->SigenList->Items(at));
            // A service whose period does not cover the month does not end the search. One that
            // moved from one group to another in 202404 is found in the old group for 202403 and
            // in the new one for 202404, provided the periods are entered that way.
            if (sigen->JigyosyoCD->Number() == AJigyosyoCD && sigen->SigenCD->Number() == ASigenCD && sigen->Covers(month))
                return group;
        }
    }
    return nullptr;
}
