/*
 * Loads, numbers, saves and deletes charge categories stored as a tree in three tables: a category
 * row, its groups, and the charge kinds inside each group. Reading runs from the top down, because
 * a group is compared with its category's default and a kind is attached by looking up its group.
 * Saving runs the other way: groups and kinds are numbered and inserted first, and the category
 * row comes last with the resulting default group. The list view does the same for a whole
 * selection, system-wide categories together with those of one office and resource, and hands each
 * category to its own save. Methods return false at the first failed step and do not roll back, so
 * the caller's transaction has to cover the whole call.
 */
#include "framework/business/masters/ZBCategory.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSql.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

// The read-only published twins are what the XML exchange writes and reads.
ZX_REGISTER_CLASS(TZBCategoryGroupRyokin, TZXBasic,
                  zx::publish(QStringLiteral("_SEQNO"), &TZBCategoryGroupRyokin::SEQNO),
                  zx::publish(QStringLiteral("_RyokinSyubetu"), &TZBCategoryGroupRyokin::RyokinSyubetu),
                  zx::publish(QStringLiteral("_FugoKbn"), &TZBCategoryGroupRyokin::FugoKbn),
                  zx::publish(QStringLiteral("_HoeknTaisyoKbn"), &TZBCategoryGroupRyokin::HoeknTaisyoKbn),
                  zx::publish(QStringLiteral("_KohiFutanCD"), &TZBCategoryGroupRyokin::KohiFutanCD))
ZX_REGISTER_CLASS(TZBCategoryGroup, TZXBasic, zx::publish(QStringLiteral("_GroupCD"), &TZBCategoryGroup::GroupCD),
                  zx::publish(QStringLiteral("_GroupName"), &TZBCategoryGroup::GroupName),
                  zx::publish(QStringLiteral("_DataSikibetu"), &TZBCategoryGroup::DataSikibetu),
                  zx::publish(QStringLiteral("_OmmitZero"), &TZBCategoryGroup::OmmitZero),
                  zx::publish(QStringLiteral("_RyokinSyubetuList"), &TZBCategoryGroup::RyokinSyubetuList))
ZX_REGISTER_CLASS(TZBCategory, TZXBasic, zx::publish(QStringLiteral("_CategoryType"), &TZBCategory::CategoryType),
                  zx::publish(QStringLiteral("_KanriKbn"), &TZBCategory::KanriKbn),
                  zx::publish(QStringLiteral("_CategoryName"), &TZBCategory::CategoryName),
                  zx::publish(QStringLiteral("_DataSikibetu"), &TZBCategory::DataSikibetu),
                  zx::publish(QStringLiteral("_OrderNum"), &TZBCategory::OrderNum),
                  zx::publish(QStringLiteral("_DefaultGroupCD"), &TZBCategory::DefaultGroupCD),
                  zx::publish(QStringLiteral("_CategoryGroupList"), &TZBCategory::CategoryGroupList),
                  zx::publish(QStringLiteral("_CategoryKbn"), &TZBCategory::CategoryKbn))
ZX_REGISTER_CLASS(TZBCategoryListView, TZXBasic)

namespace {

using recipients::RowInsert;
using recipients::Statement;
using recipients::StatementBuilder;

// The tables share the columns カテゴリ種別 and カテゴリＣＤ, which tie groups and kinds to their category; a
// kind row also carries グループＣＤ to name its group. A category code is therefore unique only within
// its カテゴリ種別, and lookups need both values.
const QString kCategoryTable = QStringLiteral("BASIC.Mカテゴリ");
const QString kGroupTable = QStringLiteral("BASIC.Mカテゴリグループ");
const QString kKindTable = QStringLiteral("BASIC.Mカテゴリ料金種別");

// Fills the category from the query's current row, for both the single load and the list load.
// Both select every column, and a narrower select would have to keep all the columns named here.
void readCategory(const db::Query& query, TZBCategory& category)
{
    recipients::readText(query, QStringLiteral("カテゴリ種別"), *category.CategoryType);
    recipients::readNumber(query, QStringLiteral("カテゴリＣＤ"), *category.CategoryCD);
    recipients::readNumber(query, QStringLiteral("事業所ＣＤ"), *category.JigyosyoCD);
    recipients::readNumber(query, QStringLiteral("社会資源ＣＤ"), *category.SigenCD);
    recipients::readText(query, QStringLiteral("カテゴリ名"), *category.CategoryName);
    recipients::readText(query, QStringLiteral("データ識別"), *category.DataSikibetu);
    recipients::readText(query, QStringLiteral("管理区分"), *category.KanriKbn);
    recipients::readNumber(query, QStringLiteral("標準グループＣＤ"), *category.DefaultGroupCD);
    recipients::readNumber(query, QStringLiteral("順位"), *category.OrderNum);
    recipients::readText(query, QStringLiteral("カテゴリ区分"), *category.CategoryKbn);
}

// The category must already hold its own row, since the default flag is worked out from its
// DefaultGroupCD.
void readGroup(const db::Query& query, const TZBCategory& category, TZBCategoryGroup& group)
{
    recipients::readNumber(query, QStringLiteral("グループＣＤ"), *group.GroupCD);
    recipients::readText(query, QStringLiteral("グループ名"), *group.GroupName);
    recipients::readText(query, QStringLiteral("データ識別"), *group.DataSikibetu);
    // The flag has no column of its own in the group table. With DefaultGroupCD 2 and groups 1, 2
    // and 3, only group 2 gets true; with a null default no group does. The save turns the flag
    // back into DefaultGroupCD.
    group.V_Default->SetValue(!category.DefaultGroupCD->IsNull() &&
                              category.DefaultGroupCD->Number() == group.GroupCD->Number());
    // Only the text "2" counts as true; an empty or different text reads as false. The save writes
    // this column through recipients::yesNo, so the two codings have to stay in step.
    group.OmmitZero->SetValue(query.field(QStringLiteral("ゼロ除外")).asText() == QStringLiteral("2"));
}

// Reads only the kind's own columns; the caller has already used グループＣＤ to choose the group whose
// list receives it.
void readKind(const db::Query& query, TZBCategoryGroupRyokin& kind)
{
    recipients::readNumber(query, QStringLiteral("SEQNO"), *kind.SEQNO);
    recipients::readText(query, QStringLiteral("利用料金種別"), *kind.RyokinSyubetu);
    recipients::readText(query, QStringLiteral("符号区分"), *kind.FugoKbn);
    recipients::readText(query, QStringLiteral("保険対象区分"), *kind.HoeknTaisyoKbn);
    recipients::readText(query, QStringLiteral("対象公費ＣＤ"), *kind.KohiFutanCD);
}

// The statement on the category's rows; a select lists them by 順位.
Statement byCategory(const QString& head, const TZBCategory& category)
{
    // The head decides whether the ordering is added, as a delete cannot take it. The test is
    // case-sensitive, so a head starting with "SELECT" would get no order by.
    const bool select = head.startsWith(QStringLiteral("select"));
    return Statement(QStringLiteral("%1 where カテゴリ種別 = :P0 and カテゴリＣＤ = :P1%2")
                         .arg(head, select ? QStringLiteral(" order by 順位") : QString()))
        .text(QStringLiteral("P0"), category.CategoryType->Text())
        .number(QStringLiteral("P1"), *category.CategoryCD);
}

} // namespace

TZBCategoryGroupRyokin::TZBCategoryGroupRyokin(TObject* AOwner) : TZXBasic(AOwner)
{
    // The save draws the number explicitly with ZXGetAndSetNewNumber just before it inserts the
    // row.
    AutoNumberInsert(SEQNO, atManual);
}

TZBCategoryGroup::TZBCategoryGroup(TObject* AOwner) : TZXBasic(AOwner)
{
    GroupCD->SetListAutoSetType(laCode);
    GroupName->SetListAutoSetType(laName);
    AutoNumberInsert(GroupCD, atManual);
}

TZBCategoryGroupRyokin* TZBCategoryGroup::Ryokin(int Index) const
{
    return zx::zx_cast<TZBCategoryGroupRyokin>(RyokinSyubetuList->Items(Index));
}

// ---- TZBCategory

TZBCategory::TZBCategory(TObject* AOwner) : TZXBasic(AOwner)
{
    // The key columns are paired with functions that return the category's fields rather than with
    // values, so the guard can be set up here, before a type or code has been entered.
    const auto ofCategory = [this](const QString& ATable) {
        return TZXGuardedRows{ATable, {{QStringLiteral("カテゴリ種別"), [this] { return CategoryType; }},
                                       {QStringLiteral("カテゴリＣＤ"), [this] { return CategoryCD; }}}};
    };
    // The group and kind rows are named along with the category row, because one save or delete of
    // a category touches all three tables.
    SetRecordGuard(TZXRecordGuard::Compared(ofCategory(kCategoryTable), {ofCategory(kGroupTable), ofCategory(kKindTable)}));
    CategoryCD->SetListAutoSetType(laCode);
    CategoryName->SetListAutoSetType(laName);
}

TZBCategoryGroup* TZBCategory::Group(int Index) const
{
    return zx::zx_cast<TZBCategoryGroup>(CategoryGroupList->Items(Index));
}

// Compares the code as plain decimal text, the form in which the kind rows supply it: group 3 is
// found by "3" but not by "03". Groups without a number yet are skipped, and nullptr means no
// match.
TZBCategoryGroup* TZBCategory::FindGroup(const QString& AGroupCD) const
{
    for (int index = 0; index < CategoryGroupList->Count(); ++index) {
        if (!Group(index)->GroupCD->IsNull() && QString::number(Group(index)->GroupCD->Number()) == AGroupCD)
            return Group(index);
    }
    return nullptr;
}

// Returns the highest code of this CategoryType plus one, or -1 on failure, which callers must
// test before using it. Nothing is reserved: a second call gives the same number until a category
// with the first one has been inserted.
int TZBCategory::GetNewCategoryCD() const
{
    db::Query* query = recipients::hostQuery();
    // A numbering query that fails gives no code: guessing 1 would make the save
    // replace the kind's category stored under it.
    if (query == nullptr ||
        !Statement(QStringLiteral("select max(カテゴリＣＤ) as 最大 from %1 where カテゴリ種別 = :P0").arg(kCategoryTable))
             .text(QStringLiteral("P0"), CategoryType->Text())
             .open(*query))
        return -1;
    const db::Field highest = query->field(QStringLiteral("最大"));
    // An aggregate without group by returns one row even when nothing matches, so a kind with no
    // categories shows up as a null maximum and starts at 1. A maximum of 7 gives 8.
    const int next = query->eof() || highest.isNull() ? 1 : static_cast<int>(highest.asInteger()) + 1;
    query->close();
    return next;
}

// Selects by type and data identification, not by CategoryCD, which is filled in from the row
// found. CDataSikibetu is left set here, and while it is not null a later LoadFromDB on this
// object keeps searching by it.
bool TZBCategory::LoadByCode(const QString& AType, const QString& ADataSikibetu)
{
    CategoryType->SetText(AType);
    CDataSikibetu->SetText(ADataSikibetu);
    return LoadFromDB();
}

bool TZBCategory::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // A set identification takes precedence over CategoryCD. The column name put into the
    // statement comes from the two literals here, while the values themselves are bound as
    // parameters.
    const bool byIdentification = !CDataSikibetu->IsNull();
    Statement select(QStringLiteral("select * from %1 where カテゴリ種別 = :P0 and %2 = :P1")
                         .arg(kCategoryTable, byIdentification ? QStringLiteral("データ識別") : QStringLiteral("カテゴリＣＤ")));
    select.text(QStringLiteral("P0"), CategoryType->Text());
    if (byIdentification)
        select.text(QStringLiteral("P1"), CDataSikibetu->Text());
    else
        select.number(QStringLiteral("P1"), *CategoryCD);
    if (!select.eachRow(*query, [&] { readCategory(*query, *this); }, nullptr))
        return false;
    // Has to follow the category row: after a search by identification, CategoryCD is known only
    // from that row, and the groups are selected by it.
    return LoadGroups(*query);
}

// Reads all groups before any kind, since FindGroup searches the list filled by the first query. A
// kind row whose group is not in that list is passed over without failing the load.
bool TZBCategory::LoadGroups(db::Query& query)
{
    if (!byCategory(QStringLiteral("select * from %1").arg(kGroupTable), *this).eachRow(query, [&] {
            readGroup(query, *this, *zx::zx_cast<TZBCategoryGroup>(CategoryGroupList->ZXAdd()));
        }))
        return false;
    return byCategory(QStringLiteral("select * from %1").arg(kKindTable), *this).eachRow(query, [&] {
        if (TZBCategoryGroup* group = FindGroup(query.field(QStringLiteral("グループＣＤ")).asText()))
            readKind(query, *zx::zx_cast<TZBCategoryGroupRyokin>(group->RyokinSyubetuList->ZXAdd()));
    });
}

bool TZBCategory::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // Each table is addressed by the category's own key, so no delete depends on rows that an
    // earlier one removed.
    for (const QString& table : {kCategoryTable, kGroupTable, kKindTable}) {
        if (!byCategory(QStringLiteral("delete from %1").arg(table), *this).execute(*query))
            return false;
    }
    return true;
}

// The statements in this body only insert. Group numbers have to exist before the kind rows and
// the default group can refer to them, which fixes the order of the steps.
bool TZBCategory::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    for (int index = 0; index < CategoryGroupList->Count(); ++index) {
        TZBCategoryGroup& group = *Group(index);
        // Must come before the insert, because both the group row and the kind rows below store
        // this number.
        group.GroupCD->ZXGetAndSetNewNumber();
        // The list position is stored as 順位, counted from 1, and the loads sort groups by it, so
        // the groups come back in the order they were saved in.
        if (!RowInsert(kGroupTable)
                 .text(QStringLiteral("カテゴリ種別"), CategoryType->Text())
                 .number(QStringLiteral("カテゴリＣＤ"), *CategoryCD)
                 .number(QStringLiteral("グループＣＤ"), *group.GroupCD)
                 .text(QStringLiteral("グループ名"), group.GroupName->Text())
                 .text(QStringLiteral("データ識別"), group.DataSikibetu->Text())
                 .text(QStringLiteral("ゼロ除外"), recipients::yesNo(group.OmmitZero->Value()))
                 .integer(QStringLiteral("順位"), index + 1)
                 .execute(*query))
            return false;
        for (int kindIndex = 0; kindIndex < group.RyokinSyubetuList->Count(); ++kindIndex) {
            TZBCategoryGroupRyokin& kind = *group.Ryokin(kindIndex);
            kind.SEQNO->ZXGetAndSetNewNumber();
            if (!RowInsert(kKindTable)
                     .text(QStringLiteral("カテゴリ種別"), CategoryType->Text())
                     .number(QStringLiteral("カテゴリＣＤ"), *CategoryCD)
                     .number(QStringLiteral("グループＣＤ"), *group.GroupCD)
                     .number(QStringLiteral("SEQNO"), *kind.SEQNO)
                     .text(QStringLiteral("利用料金種別"), kind.RyokinSyubetu->Text())
                     .text(QStringLiteral("符号区分"), kind.FugoKbn->Text())
                     .text(QStringLiteral("保険対象区分"), kind.HoeknTaisyoKbn->Text())
                     .text(QStringLiteral("対象公費ＣＤ"), kind.KohiFutanCD->Text())
                     .integer(QStringLiteral("順位"), index + 1)
                     .execute(*query))
                return false;
        }
    }
    // Runs after the numbering loop because a newly added group has its code only from then on.
    // The first flagged group wins; if none is flagged, DefaultGroupCD is written as it stands.
    for (int index = 0; index < CategoryGroupList->Count(); ++index) {
        if (Group(index)->V_Default->Value()) {
            DefaultGroupCD->SetNumber(Group(index)->GroupCD->Number());
            break;
        }
    }
    return RowInsert(kCategoryTable)
        .text(QStringLiteral("カテゴリ種別"), CategoryType->Text())
        .number(QStringLiteral("カテゴリＣＤ"), *CategoryCD)
        .number(QStringLiteral("事業所ＣＤ"), *JigyosyoCD)
        .number(QStringLiteral("社会資源ＣＤ"), *SigenCD)
        .text(QStringLiteral("カテゴリ名"), CategoryName->Text())
        .text(QStringLiteral("データ識別"), DataSikibetu->Text())
        .text(QStringLiteral("管理区分"), KanriKbn->Text())
        .number(QStringLiteral("標準グループＣＤ"), *DefaultGroupCD)
        .number(QStringLiteral("順位"), *OrderNum)
        .text(QStringLiteral("カテゴリ区分"), CategoryKbn->Text())
        .execute(*query);
}

// ---- TZBCategoryListView

TZBCategoryListView::TZBCategoryListView(TObject* AOwner) : TZXBasic(AOwner)
{
    // The listed categories as the delete chooses them (the condition on the alias c),
    // with their groups and kinds.
    const auto selected = [this](TZXSQL& ASql) {
        // The outer parentheses keep the kind condition added below applied to both alternatives.
        // Without them "and" would bind tighter than "or", and system-wide categories of every
        // kind would be selected.
        QString condition = QStringLiteral("(c.管理区分 = '9' or (c.管理区分 = '1' and c.事業所ＣＤ = :GuardJigyosyo "
                                           "and c.社会資源ＣＤ = :GuardSigen))");
        if (CUseCategoryType) {
            ASql.AddWhereParam(QStringLiteral("GuardType"), CCategoryType);
            condition += QStringLiteral(" and c.カテゴリ種別 = :GuardType");
        }
        ASql.AddWhereParam(QStringLiteral("GuardJigyosyo"), CJigyosyoCD);
        ASql.AddWhereParam(QStringLiteral("GuardSigen"), CSigenCD);
        return condition;
    };
    // Describes the selection as one text: office 3 and resource 12 give "*,3,12" when all kinds
    // are listed, and the kind takes the place of the asterisk when one is chosen.
    const auto keyText = [this] {
        return QStringList{CUseCategoryType ? CCategoryType->ValueText() : QStringLiteral("*"), CJigyosyoCD->ValueText(),
                           CSigenCD->ValueText()}
            .join(QLatin1Char(','));
    };
    // Builds the same guard for each of the three tables, which works because all of them carry
    // the kind and code columns. The stored functions hold copies of the helper lambdas, so they
    // stay usable once the constructor's locals are gone.
    const auto ofListed = [&](const QString& ATable) {
        return TZXGuardedRows{
            ATable, {}, {},
            {{[selected](TZXSQL& ASql) {
                  // Besides returning the text, this call registers the parameters that the text
                  // names, so it is needed once for each statement built.
                  const QString condition = selected(ASql);
                  // The kind and code as one text: the pair among the listed categories.
                  ASql.AddWhereString(QStringLiteral("カテゴリ種別 || '-' || カテゴリＣＤ in (select c.カテゴリ種別 || '-' || "
                                                     "c.カテゴリＣＤ from %1 c where %2)")
                                          .arg(kCategoryTable, condition));
              },
              keyText}}};
    };
    SetRecordGuard(TZXRecordGuard::Compared(ofListed(kCategoryTable), {ofListed(kGroupTable), ofListed(kKindTable)}));
}

TZBCategory* TZBCategoryListView::Category(int Index) const
{
    return zx::zx_cast<TZBCategory>(CategoryList->Items(Index));
}

// Needs both kind and code, as the same code can occur under several kinds. A category without a
// code is never matched, not even by 0. The result still belongs to the list, and nullptr means no
// match.
TZBCategory* TZBCategoryListView::FindCategory(const QString& AType, int ACode) const
{
    for (int index = 0; index < CategoryList->Count(); ++index) {
        TZBCategory* category = Category(index);
        if (category->CategoryType->Text() == AType && !category->CategoryCD->IsNull() &&
            category->CategoryCD->Number() == ACode)
            return category;
    }
    return nullptr;
}

namespace {

// The condition selecting the list view's categories on the alias: of its kind when it
// uses one, and system-wide or of its office and resource.
void addSelected(StatementBuilder& s, const TZBCategoryListView& view, const QString& alias)
{
    // The parameter is bound only when the text that names it has been added; the two have to stay
    // under the same condition.
    if (view.CUseCategoryType) {
        s.add(QStringLiteral("and %1.カテゴリ種別 = :P0").arg(alias));
        s.text(QStringLiteral("P0"), view.CCategoryType->Text());
    }
    // The parentheses hold the two alternatives together, so that the kind condition and the
    // enclosing subquery's join apply to both of them.
    s.add(QStringLiteral("and (%1.管理区分 = '9' or (%1.管理区分 = '1' and %1.事業所ＣＤ = :P1 and %1.社会資源ＣＤ = :P2))")
              .arg(alias));
    s.integer(QStringLiteral("P1"), view.CJigyosyoCD->Number());
    s.integer(QStringLiteral("P2"), view.CSigenCD->Number());
}

} // namespace

bool TZBCategoryListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // Two queries put the system-wide categories ahead of the office's own, each part sorted by
    // 順位. A single query sorted by 順位 alone would mix them, since both parts may use the same
    // numbers.
    for (const bool systemWide : {true, false}) {
        StatementBuilder s;
        s.add(QStringLiteral("select * from %1 c where").arg(kCategoryTable));
        if (systemWide) {
            s.add(QStringLiteral("c.管理区分 = '9'"));
        } else {
            s.add(QStringLiteral("c.管理区分 = '1' and c.事業所ＣＤ = :P1 and c.社会資源ＣＤ = :P2"));
            s.integer(QStringLiteral("P1"), CJigyosyoCD->Number());
            s.integer(QStringLiteral("P2"), CSigenCD->Number());
        }
        if (CUseCategoryType) {
            s.add(QStringLiteral("and c.カテゴリ種別 = :P0"));
            s.text(QStringLiteral("P0"), CCategoryType->Text());
        }
        s.add(QStringLiteral("order by c.順位"));
        if (!s.build().eachRow(*query, [&] {
                readCategory(*query, *zx::zx_cast<TZBCategory>(CategoryList->ZXAdd()));
            }))
            return false;
    }
    // Looks at the query's current row, so it is meaningful only inside the row callbacks below.
    const auto categoryOf = [&]() {
        return FindCategory(query->field(QStringLiteral("カテゴリ種別")).asText(),
                            static_cast<int>(query->field(QStringLiteral("カテゴリＣＤ")).asInteger()));
    };
    // Reads the group table once for all categories instead of once per category. Rows of
    // categories that are not listed find no match and are skipped, so the selection need not be
    // repeated here.
    if (!Statement(QStringLiteral("select * from %1 order by 順位").arg(kGroupTable)).eachRow(*query, [&] {
            if (TZBCategory* category = categoryOf())
                readGroup(*query, *category, *zx::zx_cast<TZBCategoryGroup>(category->CategoryGroupList->ZXAdd()));
        }))
        return false;
    // Comes last because a kind needs both its category and its group in memory; if either is
    // absent the row is skipped.
    return Statement(QStringLiteral("select * from %1 order by 順位").arg(kKindTable)).eachRow(*query, [&] {
        TZBCategory* category = categoryOf();
        TZBCategoryGroup* group =
            category == nullptr ? nullptr : category->FindGroup(query->field(QStringLiteral("グループＣＤ")).asText());
        if (group != nullptr)
            readKind(*query, *zx::zx_cast<TZBCategoryGroupRyokin>(group->RyokinSyubetuList->ZXAdd()));
    });
}

bool TZBCategoryListView::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // Groups and kinds go before the categories: the subquery finds them through the category
    // rows, and once those were deleted it would match nothing and leave the child rows behind.
    for (const QString& table : {kGroupTable, kKindTable}) {
        StatementBuilder s;
        s.add(QStringLiteral("delete from %1 g where exists (select c.カテゴリＣＤ from %2 c "
                             "where c.カテゴリ種別 = g.カテゴリ種別 and c.カテゴリＣＤ = g.カテゴリＣＤ").arg(table, kCategoryTable));
        addSelected(s, *this, QStringLiteral("c"));
        s.add(QStringLiteral(")"));
        if (!s.build().execute(*query))
            return false;
    }
    StatementBuilder s;
    // The always-true condition lets each following part begin with "and", whether or not the kind
    // is restricted.
    s.add(QStringLiteral("delete from %1 where 1 = 1").arg(kCategoryTable));
    if (CUseCategoryType) {
        s.add(QStringLiteral("and カテゴリ種別 = :P0"));
        s.text(QStringLiteral("P0"), CCategoryType->Text());
    }
    // Must select the same categories as addSelected, which cannot be used here because it puts an
    // alias before every column. If the two differed, categories could lose their groups or groups
    // their category.
    s.add(QStringLiteral("and (管理区分 = '9' or (管理区分 = '1' and 事業所ＣＤ = :P1 and 社会資源ＣＤ = :P2))"));
    s.integer(QStringLiteral("P1"), CJigyosyoCD->Number());
    s.integer(QStringLiteral("P2"), CSigenCD->Number());
    return s.build().execute(*query);
}

// Stores the list in its present order. Each category is written before the next one is numbered,
// which matters when several are new: with a highest code of 7, the first new one of a kind gets 8
// and, once that row is inserted, the next gets 9.
bool TZBCategoryListView::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    for (int index = 0; index < CategoryList->Count(); ++index) {
        TZBCategory& category = *Category(index);
        if (category.CategoryCD->IsNull()) {
            const int code = category.GetNewCategoryCD();
            // A negative code means that the numbering query failed; stopping here keeps -1 from
            // being stored as a category code.
            if (code < 0)
                return false;
            category.CategoryCD->SetNumber(code);
        }
        // Replaces any earlier order number with the position in the whole list, system-wide and
        // own categories counted together. Two system-wide entries followed by three own ones
        // become 1 to 5.
        category.OrderNum->SetNumber(index + 1);
        // A category that cannot be written fails the save, so the caller rolls back
        // rather than commit the list with that category deleted.
        if (!category.SaveToDB())
            return false;
    }
    return true;
}
