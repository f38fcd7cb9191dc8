/*
 * Builds the data behind the charge tables in memory: columns (labels), one row per recipient's
 * billing record, and the detail lines under each row. LoadFromDB drives the work: it loads
 * columns, then rows, then the optional lists, and finally drops rows and adds invoice states.
 * Columns and detail lines meet only through a text key, which MakeKeyInfo builds for both sides
 * and SumByKey compares. For that reason a filter, group code or key suffix changed in
 * LoadSyukeiLabel needs the same change in LoadMeisai. The choices and the Category pointer must
 * be set before loading.
 */
#include "modules/billing/chargetotals/RiyoryokinSyukei.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/masters/ZBCategory.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXSql.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QDate>

#include <map>

ZX_REGISTER_CLASS(TZUKohiTaisyosya, TZXBasic)
ZX_REGISTER_CLASS(TZUSyukeiLabel, TZXBasic)
ZX_REGISTER_CLASS(TZUMeisai, TZXBasic)
ZX_REGISTER_CLASS(TZURiyosyaSyukei, TZXBasic)
ZX_REGISTER_CLASS(TZURiyoryokinSyukei, TZXBasic)

namespace {

// The group code of a charge that belongs to no group of the category: it sorts
// after every real group and keeps one column per charge.
const QString kNoGroupPrefix = QStringLiteral("9999999999");

// Pads with zeros on the left but doesn't cut: "7" at width 4 becomes "0007", an empty text
// becomes "0000", and "12345" stays five characters long.
QString padded(const QString& AText, int AWidth)
{
    return AText.rightJustified(AWidth, QLatin1Char('0'));
}

// A null number becomes an empty text, which a key part then pads to zeros.
QString numberText(const TZXNumber& ANumber)
{
    return ANumber.IsNull() ? QString() : ANumber.GetNumberText();
}

// This text goes into TO_DATE without a format mask, so the database session's default date format
// has to accept year/month/day with slashes.
QString dayText(rtl::TDateTime ADate)
{
    return rtl::toQDate(ADate).toString(QStringLiteral("yyyy/MM/dd"));
}

// A month read from a yyyymm text (or number); null when empty or no month.
void setMonth(TZXDate& ADate, const QString& AText)
{
    bool ok = false;
    // Taking six characters lets a full date through as well: "20240415" is read as 202404.
    const int key = AText.trimmed().left(6).toInt(&ok);
    const auto first = ok ? rtl::fromMonthKey(key) : std::nullopt;
    if (first)
        ADate.SetDate(*first);
    else
        ADate.Clear();
}

// The whole trimmed text must be an integer; an empty text or one like "12.5" gives the default.
// Callers pick a default that can't be mistaken for a real value where that matters.
int textToInt(const QString& AText, int ADefault)
{
    bool ok = false;
    const int value = AText.trimmed().toInt(&ok);
    return ok ? value : ADefault;
}

// Null counts as zero, so an amount or count missing in the database doesn't disturb a sum.
qint32 numberOf(const TZXNumber& ANumber)
{
    return ANumber.IsNull() ? 0 : ANumber.Number();
}

// Typed access to a list entry. The callers use the result without a null test, so the index must
// lie within the list and the entry must be a T.
template <class T>
T* itemAt(const TZXList& AList, int AIndex)
{
    return zx::zx_cast<T>(AList.Items(AIndex));
}

} // namespace

TZUKohiTaisyosya::TZUKohiTaisyosya(TObject* AOwner) : TZXBasic(AOwner) {}
TZUSyukeiLabel::TZUSyukeiLabel(TObject* AOwner) : TZXBasic(AOwner) {}

TZUMeisai::TZUMeisai(TObject* AOwner) : TZXBasic(AOwner)
{
    // A starting value only: LoadMeisai sets the number of decimals again for each line it reads.
    Tanka->SetPrecision(3);
}

TZURiyosyaSyukei::TZURiyosyaSyukei(TObject* AOwner) : TZXBasic(AOwner) {}

TZUMeisai* TZURiyosyaSyukei::Meisai(int AIndex) const
{
    return itemAt<TZUMeisai>(*MeisaiList, AIndex);
}

TZUServiceTeikyobi* TZURiyosyaSyukei::Teikyobi(int AIndex) const
{
    return itemAt<TZUServiceTeikyobi>(*ServiceTeikyobiList, AIndex);
}

// Adds up the lines whose key equals a column's key exactly, which gives the cell where this row
// crosses that column. Both results are reset first, so a key without lines gives 0 and 0. The
// sums are 64-bit although the single values are 32-bit.
void TZURiyosyaSyukei::SumByKey(const QString& AKeyInfo, qint64& AKaisu, qint64& AKingaku) const
{
    AKaisu = 0;
    AKingaku = 0;
    for (int index = 0; index < MeisaiList->Count(); ++index) {
        const TZUMeisai* line = Meisai(index);
        if (line->KeyInfo->Text() != AKeyInfo)
            continue;
        AKaisu += numberOf(*line->Kaisu);
        AKingaku += numberOf(*line->Kingaku);
    }
}

TZURiyoryokinSyukei::TZURiyoryokinSyukei(TObject* AOwner) : TZXBasic(AOwner) {}
TZURiyoryokinSyukei::~TZURiyoryokinSyukei() = default;

TZUSyukeiLabel* TZURiyoryokinSyukei::Label(int AIndex) const
{
    return itemAt<TZUSyukeiLabel>(*SyukeiLabelList, AIndex);
}

TZURiyosyaSyukei* TZURiyoryokinSyukei::Riyosya(int AIndex) const
{
    return itemAt<TZURiyosyaSyukei>(*RiyosyaSyukeiList, AIndex);
}

TZUKohiTaisyosya* TZURiyoryokinSyukei::KohiTaisyosya(int AIndex) const
{
    return itemAt<TZUKohiTaisyosya>(*KohiTaisyosyaList, AIndex);
}

// With "2" or "3" a column stands for a group of the category, and the key is the group code
// alone. The merging of columns, the inside/outside split and the dropping of zero rows all depend
// on this test.
bool TZURiyoryokinSyukei::IsCategoryBasis() const
{
    const QString& basis = CSyuturyokuKubun->Text();
    return basis == QLatin1String("2") || basis == QLatin1String("3");
}

// Decides the form of both the column query and the detail query, and whether a group may alter a
// line's amounts. Without a category the answer is false.
bool TZURiyoryokinSyukei::CategoryIsGroups() const
{
    return Category != nullptr && Category->CategoryKbn->Text() == QLatin1String("2");
}

// Tells whether a charge kind gets separate columns for the parts inside and outside insurance.
// With setting "2" the kind "0020" is split and "0030" isn't; with "9" each kind is; an empty
// setting reads as 1, which splits none.
bool TZURiyoryokinSyukei::IsHokenNaiGaiSplit(const QString& ARyokinSyubetu) const
{
    // Tested first, because a category column is found by its bare group code and a split suffix
    // would break that match.
    if (IsCategoryBasis())
        return false;
    switch (textToInt(CHokenNaiGaiSplit->Text(), 1)) {
    case 2:
        return ARyokinSyubetu == QLatin1String("0020");
    case 9:
        return true;
    default:
        return false;
    }
}

// Builds the key that ties detail lines to their column. By charge it joins resource, kind, item
// and public-expense code: 12, "0020", "0005" and 51 give "0012" + "0020" + "0005" + "051", that
// is "001200200005051". The callers add the suffix "1" or "2" for a split charge afterwards.
QString TZURiyoryokinSyukei::MakeKeyInfo(const QString& AGroupCD, int ASigenCD, const QString& ARyokinSyubetu,
                                         const QString& AServiceKoumokuCD, const TZXNumber& AKouhiFutanCD,
                                         const QString& AHyoujiKubun) const
{
    const QString& basis = CSyuturyokuKubun->Text();
    if (basis.isEmpty() || basis == QLatin1String("1")) {
        // In summary mode the item part becomes "0000", so the items of one kind fall together.
        // Charges of display class "2" keep their item code, just as the merge in LoadSyukeiLabel
        // leaves them alone.
        const bool merged = CRiyoryokinSummary->Value() && AHyoujiKubun != QLatin1String("2");
        return padded(QString::number(ASigenCD), 4) + padded(ARyokinSyubetu, 4) +
               (merged ? QStringLiteral("0000") : padded(AServiceKoumokuCD, 4)) +
               padded(numberText(AKouhiFutanCD), 3);
    }
    if (IsCategoryBasis())
        return AGroupCD;
    // Any other output basis gives the same empty key to whatever it is asked for.
    return {};
}

// Sets the running totals of every column to zero, subtotals included, so that a new table can
// start adding from 0.
void TZURiyoryokinSyukei::ClearTatekei()
{
    for (int index = 0; index < SyukeiLabelList->Count(); ++index) {
        TZUSyukeiLabel* label = Label(index);
        for (TZXNumber* total : {label->Tatekei_Kaisu, label->Tatekei_HokenNaiGaku, label->Tatekei_HokenGaiGaku,
                                 label->Tatekei_Kingaku, label->Tatekei_Kaisu_Syokei, label->Tatekei_Kingaku_Syokei})
            total->SetNumber(0);
    }
}

// Clears just the two subtotal counters, so a new subtotal block can begin while the grand totals
// run on.
void TZURiyoryokinSyukei::ClearSyokei()
{
    for (int index = 0; index < SyukeiLabelList->Count(); ++index) {
        Label(index)->Tatekei_Kaisu_Syokei->SetNumber(0);
        Label(index)->Tatekei_Kingaku_Syokei->SetNumber(0);
    }
}

// The month goes into the statement as a plain number: April 2024 gives "A.請求処理対象年月 = 202404". The
// query must have given the alias A to a table with that column.
QString TZURiyoryokinSyukei::ClosingMonthCondition() const
{
    return QStringLiteral("A.請求処理対象年月 = ") + QString::number(CSeikyuTaisyoTuki->AsYYYYMM());
}

// Shared filter on group, closing month and, if asked, service. It takes the parameter names P1 to
// P3, so callers number their own from P4. Without the service part, the records of all the
// group's services are read.
void TZURiyoryokinSyukei::AddGroupConditions(TZXSQL& ASql, bool AWithService) const
{
    ASql.AddWhere(QStringLiteral("A.請求管理グループＮＯ = :P1"), QStringLiteral("P1"), CSeikyuGroupNO);
    if (AWithService) {
        ASql.AddWhere(QStringLiteral("A.事業所ＣＤ           = :P2"), QStringLiteral("P2"), CJigyosyoCD);
        ASql.AddWhere(QStringLiteral("A.社会資源ＣＤ         = :P3"), QStringLiteral("P3"), CSigenCD);
    }
    ASql.AddWhereString(ClosingMonthCondition());
}

// Runs the whole load in a fixed order and stops at the first statement that fails, leaving in the
// lists what was read until then. The statement counter starts again at 0, so it counts one load,
// a failed statement included.
bool TZURiyoryokinSyukei::LoadFromDB()
{
    FStatementCount = 0;
    if (Category == nullptr)
        return false;
    // Emptied before anything is read, because the loaders append and a second load would
    // otherwise double the entries.
    SyukeiLabelList->Clear();
    RiyosyaSyukeiList->Clear();
    KohiTaisyosyaList->Clear();
    if (!LoadSyukeiLabel() || !LoadRiyosya())
        return false;
    if (CLoadMeisaiKohi->Value() && !LoadKohiTaisyosya())
        return false;
    // Without detail lines the load ends here: the row totals stay 0, no row is dropped for a zero
    // group, and no invoice state is read.
    if (!CLoadMeisai->Value())
        return true;
    // One statement is run for each row, so the time taken grows with the number of billing
    // records.
    for (int index = 0; index < RiyosyaSyukeiList->Count(); ++index) {
        if (!LoadMeisai(*Riyosya(index)))
            return false;
    }
    // Dropping rows needs the amounts from the detail lines, so it follows them; the invoice
    // states are then matched to the rows that remain.
    return OmitZeroGroups() && LoadSeikyuStatus();
}

// Makes the columns in four steps: find the earliest service month, read the charges billed in the
// closing month, remove columns with equal keys, and merge those the chosen basis shows as one.
// The query's sort order becomes the column order, and the later steps keep it.
bool TZURiyoryokinSyukei::LoadSyukeiLabel()
{
    SyukeiLabelList->Clear();
    TZXSQL& sql = ZXS();

    // The earliest service month of the group's records bounds the charge masters.
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(QStringLiteral("RYOKIN.S種類別請求管理"), QStringLiteral("A"));
    sql.AddField(QStringLiteral("MIN(A.提供年月) 提供年月"));
    AddGroupConditions(sql, true);
    sql.Run();
    ++FStatementCount;
    if (sql.Error()) {
        sql.Fin();
        return false;
    }
    // A MIN without grouping returns one row even when no record matches, so an empty month is
    // tested for further down as well as the end of the data.
    const QString earliest = sql.GetEOF() ? QString() : sql.LoadString(QStringLiteral("提供年月")).left(6);
    sql.Fin();

    const bool groups = CategoryIsGroups();
    const bool noneGroup = CDispNoneGroup->Value();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(QStringLiteral("RYOKIN.S種類別請求明細"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("BASIC.M事業所利用料金"), QStringLiteral("B"));
    sql.AddTable(QStringLiteral("BASIC.M利用料金種別"), QStringLiteral("C"));
    sql.AddTable(QStringLiteral("BASIC.M利用料金グループVIEW"), QStringLiteral("E"));
    // The largest absolute amount is used instead of a sum, so entries that cancel out still count
    // as present: +500 and -500 add up to 0, but this gives 500. The split below depends on it.
    sql.AddField(QStringLiteral("MAX(ABS(A.保険内利用額)) 保険内利用額"));
    sql.AddField(QStringLiteral("MAX(ABS(A.保険外利用額)) 保険外利用額"));
    // Grouping by the group's columns gives a charge that belongs to two groups a label in each.
    // For another kind of category MAX folds them into a single label.
    if (groups) {
        sql.AddField(QStringLiteral("E.グループＣＤ"));
        sql.AddField(QStringLiteral("E.グループ名"));
        sql.AddField(QStringLiteral("E.順位_グループ"));
        sql.AddGroupBy(QStringLiteral("E.グループＣＤ"));
        sql.AddGroupBy(QStringLiteral("E.グループ名"));
        sql.AddGroupBy(QStringLiteral("E.順位_グループ"));
        // With the no-group option, charges outside the groups stay in and need the master's order
        // to sort by; otherwise they are filtered out.
        if (noneGroup)
            sql.AddField(QStringLiteral("MAX(B.順位) M料金順位"));
        else
            sql.AddWhereString(QStringLiteral("E.順位_利用料金 is not null"));
    } else {
        sql.AddField(QStringLiteral("MAX(E.グループＣＤ) グループＣＤ"));
        sql.AddField(QStringLiteral("MAX(E.グループ名) グループ名"));
        sql.AddField(QStringLiteral("MAX(E.順位_グループ) 順位_グループ"));
    }
    // A null here marks a charge that belongs to no group. The sort order and the naming of the
    // label both test for it.
    sql.AddField(QStringLiteral("MAX(E.順位_利用料金) 順位_利用料金"));
    sql.AddField(QStringLiteral("MAX(A.順位) 順位"));
    sql.AddWhere(QStringLiteral("E.カテゴリＣＤ = :P4"), QStringLiteral("P4"), Category ? Category->CategoryCD : nullptr);
    // LoadMeisai applies the same condition, so a column and its lines disappear together. In SQL
    // a null 控除区分 doesn't pass this comparison either.
    if (CKojoDel->Value())
        sql.AddWhereString(QStringLiteral("E.控除区分 <> '2' "));
    sql.AddWhereString(QStringLiteral("A.事業所ＣＤ = E.事業所ＣＤ"));
    sql.AddWhereString(QStringLiteral("A.社会資源ＣＤ = E.社会資源ＣＤ"));
    sql.AddWhereString(QStringLiteral("A.利用料金ＣＤ = E.利用料金ＣＤ"));
    sql.AddField(QStringLiteral("A.事業所ＣＤ"));
    sql.AddGroupBy(QStringLiteral("A.事業所ＣＤ"));
    sql.AddField(QStringLiteral("MAX(C.表示区分) 表示区分"));
    sql.AddField(QStringLiteral("MAX(b.利用料金種別) 利用料金種別"));
    sql.AddField(QStringLiteral("MAX(b.基本分類ＣＤ) 基本分類ＣＤ"));
    sql.AddField(QStringLiteral("MAX(A.利用料金名) 明細_利用料金名"));
    sql.AddField(QStringLiteral("A.社会資源ＣＤ,A.公費負担ＣＤ,A.利用料金ＣＤ,A.サービス種類ＣＤ,A.サービス項目ＣＤ"));
    sql.AddField(QStringLiteral("MAX(B.利用料金名) マスタ_利用料金名"));
    AddGroupConditions(sql, true);
    sql.AddWhereString(QStringLiteral("B.事業所ＣＤ = A.事業所ＣＤ"));
    sql.AddWhereString(QStringLiteral("B.社会資源ＣＤ = A.社会資源ＣＤ"));
    sql.AddWhereString(QStringLiteral("B.利用料金ＣＤ = A.利用料金ＣＤ"));
    sql.AddWhereString(QStringLiteral("B.利用料金種別 = C.利用料金種別"));
    sql.AddGroupBy(QStringLiteral("A.社会資源ＣＤ"));
    sql.AddGroupBy(QStringLiteral("A.利用料金ＣＤ"));
    sql.AddGroupBy(QStringLiteral("A.サービス種類ＣＤ"));
    sql.AddGroupBy(QStringLiteral("A.サービス項目ＣＤ"));
    sql.AddGroupBy(QStringLiteral("A.公費負担ＣＤ"));
    const rtl::TDateTime closing = CSeikyuTaisyoTuki->Date();
    // A charge master counts if it was valid at some time between the earliest service month and
    // the end of the closing month. For closing month April 2024 and earliest month 202402, it
    // must start by 2024/04/30 and either have no end or end on 20240201 or later. Several
    // versions of one charge in that span are folded by MAX.
    sql.AddWhereString(QStringLiteral("B.適用開始年月日 <= TO_DATE('") + dayText(rtl::lastDayOfMonth(closing)) +
                       QStringLiteral("')"));
    // Without any record the earliest month is the closing month itself.
    const QString firstMonth =
        earliest.isEmpty() ? QString::number(CSeikyuTaisyoTuki->AsYYYYMM()) : earliest;
    sql.AddWhereString(QStringLiteral("((B.適用終了年月日 is null) or (B.適用終了年月日 >= TO_DATE('") + firstMonth +
                       QStringLiteral("01', 'yyyymmdd'   )))"));
    sql.AddOrderBy(QStringLiteral("A.事業所ＣＤ,A.社会資源ＣＤ"));
    if (noneGroup) {
        // Oracle's decode treats null as equal to null, so a charge without a group gets
        // '9999999999' as its group order and goes to the end, sorted there by the master's own
        // order.
        sql.AddOrderBy(QStringLiteral("decode(順位_利用料金,null, '9999999999',順位_グループ)"));
        sql.AddOrderBy(QStringLiteral("decode(順位_利用料金,null, M料金順位,順位_利用料金)"));
    } else {
        sql.AddOrderBy(QStringLiteral("順位_グループ,順位_利用料金"));
    }
    sql.AddOrderBy(QStringLiteral("A.サービス項目ＣＤ"));
    sql.AddOrderBy(QStringLiteral("順位"));
    sql.Run();
    ++FStatementCount;
    if (sql.Error()) {
        sql.Fin();
        return false;
    }
    const QString basis = CSyuturyokuKubun->Text();
    for (; !sql.GetEOF(); sql.Next()) {
        auto* label = zx::zx_cast<TZUSyukeiLabel>(SyukeiLabelList->ZXAdd());
        sql.LoadClass(QStringLiteral("利用料金ＣＤ"), label->RyokinCD);
        sql.LoadClass(QStringLiteral("利用料金種別"), label->RyokinSyubetu);
        sql.LoadClass(QStringLiteral("サービス項目ＣＤ"), label->ServiceKoumokuCD);
        sql.LoadClass(QStringLiteral("サービス種類ＣＤ"), label->ServiceSyuruiCD);
        sql.LoadClass(QStringLiteral("表示区分"), label->HyoujiKubun);
        sql.LoadClass(QStringLiteral("公費負担ＣＤ"), label->KouhiFutanCD);
        sql.LoadClass(QStringLiteral("社会資源ＣＤ"), label->SigenCD);
        const QString masterName = sql.LoadString(QStringLiteral("マスタ_利用料金名"));
        const QString billedName = sql.LoadString(QStringLiteral("明細_利用料金名"));
        const QString groupName = sql.LoadString(QStringLiteral("グループ名"));
        label->RyokinName->SetText(masterName);
        // The name as billed replaces the master name only when each charge has its own column by
        // charge; a summarised column covers several items, so it keeps the master name.
        if (label->HyoujiKubun->Text() != QLatin1String("2") && basis == QLatin1String("1") &&
            !CRiyoryokinSummary->Value())
            label->RyokinName->SetText(billedName);
        label->GroupCD->SetText(sql.LoadString(QStringLiteral("グループＣＤ")));
        // Such a charge gets a group code of its own: charge 12 becomes "999999999912". This must
        // come before MakeKeyInfo, which on the category basis returns the group code as the key.
        if (noneGroup && sql.LoadString(QStringLiteral("順位_利用料金")).isEmpty()) {
            label->RyokinName->SetText(billedName);
            label->GroupCD->SetText(kNoGroupPrefix + label->RyokinCD->Text());
        }
        label->KeyInfo->SetText(MakeKeyInfo(label->GroupCD->Text(), numberOf(*label->SigenCD),
                                            label->RyokinSyubetu->Text(), label->ServiceKoumokuCD->Text(),
                                            *label->KouhiFutanCD, label->HyoujiKubun->Text()));
        // The heading becomes the group name in brackets followed by the public-expense scheme's
        // number and short name. If the scheme list is not set or lacks the code, the name chosen
        // above follows the brackets instead. Kind "9999" keeps its plain name.
        if (label->HyoujiKubun->Text() == QLatin1String("2") && label->RyokinSyubetu->Text() != QLatin1String("9999")) {
            const TZBKohiM* kohi = KohiMList ? KohiMList->FindKohiM(numberText(*label->KouhiFutanCD)) : nullptr;
            label->RyokinName->SetText(QLatin1Char('(') + groupName + QLatin1Char(')') +
                                       (kohi ? kohi->HobetuNum->Text() + kohi->KohiRyaku->Text()
                                             : label->RyokinName->Text()));
        }
        // Comes last because it extends the finished name and key. A charge with neither part
        // keeps its unmarked key, as does a detail line whose two stored amounts are both zero.
        if (IsHokenNaiGaiSplit(label->RyokinSyubetu->Text())) {
            const bool within = textToInt(sql.LoadString(QStringLiteral("保険内利用額")), 0) >= 1;
            const bool outside = textToInt(sql.LoadString(QStringLiteral("保険外利用額")), 0) >= 1;
            const QString name = label->RyokinName->Text();
            const QString key = label->KeyInfo->Text();
            if (within && outside) {
                // The copy is taken while the label is still unmarked and is added right behind
                // it, so the outside column follows its inside column. Key "001200200005051" ends
                // up as "0012002000050511" inside and "0012002000050512" outside.
                auto* half = zx::zx_cast<TZUSyukeiLabel>(SyukeiLabelList->ZXAdd());
                half->Assign(label);
                half->RyokinName->SetText(QStringLiteral("【外】") + name);
                half->KeyInfo->SetText(key + QLatin1Char('2'));
                half->HokenTaisyoKbn->SetText(QStringLiteral("2"));
            }
            if (within) {
                label->RyokinName->SetText(QStringLiteral("【内】") + name);
                label->KeyInfo->SetText(key + QLatin1Char('1'));
                label->HokenTaisyoKbn->SetText(QStringLiteral("1"));
            } else if (outside) {
                // With an outside part only, no second label is needed and the label itself takes
                // the outside mark.
                label->RyokinName->SetText(QStringLiteral("【外】") + name);
                label->KeyInfo->SetText(key + QLatin1Char('2'));
                label->HokenTaisyoKbn->SetText(QStringLiteral("2"));
            }
        }
    }
    sql.Fin();

    // Charges of one kind without service items share their key: the first
    // of them stands for all, so that no line counts in two columns.
    for (int index = 0; index < SyukeiLabelList->Count(); ++index) {
        // Going backwards keeps the positions still to be visited valid after a deletion, and the
        // label that came first in the sort order survives.
        for (int later = SyukeiLabelList->Count() - 1; later > index; --later) {
            if (Label(later)->KeyInfo->Text() == Label(index)->KeyInfo->Text())
                SyukeiLabelList->Delete(later);
        }
    }

    // Merge: the first label of each merged set keeps its place.
    const bool byCharge = basis == QLatin1String("1") && CRiyoryokinSummary->Value();
    // In the other cases each remaining label is a column of its own and there is nothing to
    // merge.
    if (!byCharge && !IsCategoryBasis())
        return true;
    for (int index = 0; index < SyukeiLabelList->Count(); ++index) {
        TZUSyukeiLabel* label = Label(index);
        // Charges of display class "2" stay separate in the summary by charge; the comparison
        // below also keeps them from being merged into another label.
        if (byCharge && label->HyoujiKubun->Text() == QLatin1String("2"))
            continue;
        if (IsCategoryBasis() && Category != nullptr) {
            // A group column is headed by the group's name. If the category doesn't hold the code,
            // the label keeps the charge name it has.
            if (const TZBCategoryGroup* group = Category->FindGroup(label->GroupCD->Text()))
                label->RyokinName->SetText(group->GroupName->Text());
        }
        // The column may now stand for several items, so a single item code would mislead.
        label->ServiceKoumokuCD->Clear();
        for (int later = SyukeiLabelList->Count() - 1; later > index; --later) {
            const TZUSyukeiLabel* other = Label(later);
            // By charge, the inside/outside mark must agree too: two "0020" labels marked "1"
            // become one, while a "0020" label marked "2" remains beside it. By category, equal
            // group codes are enough.
            const bool same = byCharge ? other->HyoujiKubun->Text() != QLatin1String("2") &&
                                             other->RyokinSyubetu->Text() == label->RyokinSyubetu->Text() &&
                                             other->HokenTaisyoKbn->Text() == label->HokenTaisyoKbn->Text()
                                       : other->GroupCD->Text() == label->GroupCD->Text();
            if (same)
                SyukeiLabelList->Delete(later);
        }
    }
    return true;
}

// Reads one row for each billing record, so a recipient billed for two service months gets two
// rows. The values identifying the record are kept on the row, because LoadMeisai and
// LoadSeikyuStatus use them to find what belongs to it.
bool TZURiyoryokinSyukei::LoadRiyosya()
{
    // The alias C exists in the statement only when this is true, so each use of a room column
    // below has to be guarded by it.
    const bool rooms = SystemKind && CIsRoomDisp->Value();
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(QStringLiteral("RYOKIN.S種類別請求管理"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("B"));
    const rtl::TDateTime closing = CSeikyuTaisyoTuki->Date();
    if (rooms) {
        // Picks the latest stay of a recipient: the newest start day wins, then the latest end
        // day, and Oracle puts a null end first in descending order, so an open stay beats an
        // ended one. The window spans the whole partition, so its rows carry equal values and
        // "distinct" reduces them to one.
        const QString over = QStringLiteral(
            " OVER (PARTITION BY R.運用グループID, R.運用事業ID, R.利用者ID, R.サービス機関ID ORDER BY R.開始日 desc, "
            "R.終了日 desc rows between unbounded preceding and UNBOUNDED FOLLOWING) ");
        QString room = QStringLiteral("(select distinct FIRST_VALUE(R.居室名)") + over + QStringLiteral("居室名, ");
        for (const char* column : {"居室グループ名", "利用者ID", "居室グループ順位", "居室順位"})
            room += QStringLiteral(" FIRST_VALUE(R.%1)").arg(QString::fromUtf8(column)) + over +
                    QString::fromUtf8(column) + QStringLiteral(", ");
        room += QStringLiteral(" S.事業所ＣＤ, S.社会資源ＣＤ ");
        room += QStringLiteral(" from GROUPWARE.RI異動居室VIEW R, BASIC.サービス機関 S where R.サービス機関ID = S.サービス機関ＣＤ ");
        // Only stays that touch the closing month count: begun by its last day, and either still
        // open or ended on its first day or later.
        room += QStringLiteral(" and R.開始日 <= to_date('") + dayText(rtl::lastDayOfMonth(closing)) + QStringLiteral("') ");
        room += QStringLiteral(" and (R.終了日 is null or R.終了日 >= to_date('") + dayText(rtl::firstDayOfMonth(closing)) +
                QStringLiteral("'))) ");
        sql.AddTable(room, QStringLiteral("C"));
    }
    sql.AddField(QStringLiteral("A.種類別請求ＮＯ,A.提供年月,A.ＩＤ番号,A.市町村ＣＤ,A.被保険者番号,A.要介護度ＣＤ"));
    sql.AddField(QStringLiteral("B.氏名姓, B.氏名名"));
    sql.AddField(QStringLiteral("B.氏名姓カナ, B.氏名名カナ"));
    sql.AddField(QStringLiteral("A.請求処理対象年月,A.居宅計画作成区分,A.居宅作成事業所ＣＤ,A.法人減免減額割合,"
                                "A.食費法人減免減額割合,A.居住費法人減額割合,A.その他法人減額割合,A.代理受領有無,"
                                "A.高額サービス費上限額,A.介護給付率,A.単位数単価,A.食費限度額,A.ユ個限度額,A.ユ準個限度額,"
                                "A.従個限度額,A.多床室限度額,A.サービス提供日,A.事業所ＣＤ,A.社会資源ＣＤ,A.保険種類１,"
                                "A.保険種類２,A.公費負担ＣＤ１,A.公費負担ＣＤ２"));
    if (rooms)
        sql.AddField(QStringLiteral("C.居室名,C.居室グループ名"));
    AddGroupConditions(sql, !CAllSeikyuGroup->Value());
    sql.AddWhereString(QStringLiteral("A.ＩＤ番号             = B.ＩＤ番号"));
    // The (+) marks make these outer joins, so a recipient without a room in that month is still
    // listed, with an empty room.
    if (rooms) {
        sql.AddWhereString(QStringLiteral("A.事業所ＣＤ = C.事業所ＣＤ(+) "));
        sql.AddWhereString(QStringLiteral("A.社会資源ＣＤ = C.社会資源ＣＤ(+) "));
        sql.AddWhereString(QStringLiteral("A.ＩＤ番号 = C.利用者ID(+) "));
    }
    if (!CRiyosyaID->IsNull())
        sql.AddWhere(QStringLiteral("A.ＩＤ番号 = :P5"), QStringLiteral("P5"), CRiyosyaID);
    // The order of these calls is the sort priority: insurance, care level and service month go
    // ahead of the recipient order, so rows that agree on them stand together.
    if (CHokenSyurui->Value())
        sql.AddOrderBy(QStringLiteral("A.保険種類１,A.保険種類２"));
    if (CNintei->Value())
        sql.AddOrderBy(QStringLiteral("A.要介護度ＣＤ"));
    if (CTeikyoTukiSyokei->Value())
        sql.AddOrderBy(QStringLiteral("A.提供年月"));
    // Without asterisks and padded to 15 digits, the IDs sort by value: "9" comes before "*12",
    // which as plain text it would not.
    const QString idOrder = QStringLiteral("LPAD(REPLACE(A.ＩＤ番号,'*',''), 15, '0')");
    const QString& order = CNarabiJyun->Text();
    if (order == QLatin1String("2")) {
        sql.AddOrderBy(idOrder);
    } else {
        // Order "3" without room data falls back to the name order of "1". The ID follows the kana
        // name so that people of the same name keep a fixed order. An unknown value adds no order
        // here.
        if (order == QLatin1String("3") && rooms)
            sql.AddOrderBy(QStringLiteral("C.居室グループ順位, C.居室順位"));
        if (order == QLatin1String("1") || order == QLatin1String("3")) {
            sql.AddOrderBy(QStringLiteral("B.氏名姓カナ, B.氏名名カナ"));
            sql.AddOrderBy(idOrder);
        }
    }
    // With all services read, one recipient can have rows from several of them; this settles the
    // order among those.
    if (CAllSeikyuGroup->Value())
        sql.AddOrderBy(QStringLiteral("A.事業所ＣＤ, A.社会資源ＣＤ, A.提供年月"));
    sql.Run();
    ++FStatementCount;
    if (sql.Error()) {
        sql.Fin();
        return false;
    }
    for (; !sql.GetEOF(); sql.Next()) {
        auto* row = zx::zx_cast<TZURiyosyaSyukei>(RiyosyaSyukeiList->ZXAdd());
        sql.LoadClass(QStringLiteral("種類別請求ＮＯ"), row->SyuruiSeikyuNo);
        setMonth(*row->TeikyoNentuki, sql.LoadString(QStringLiteral("提供年月")));
        row->Riyosya->SetRiyosyaID(sql.LoadString(QStringLiteral("ＩＤ番号")));
        row->Riyosya->SetRiyosyaName(sql.LoadString(QStringLiteral("氏名姓")) + QLatin1Char(' ') +
                                     sql.LoadString(QStringLiteral("氏名名")));
        row->Riyosya->SetRiyosyaKanaName(sql.LoadString(QStringLiteral("氏名姓カナ")) + QLatin1Char(' ') +
                                         sql.LoadString(QStringLiteral("氏名名カナ")));
        sql.LoadClass(QStringLiteral("市町村ＣＤ"), row->Sityoson->SityousonCD);
        sql.LoadClass(QStringLiteral("被保険者番号"), row->HihokensyaNum);
        sql.LoadClass(QStringLiteral("要介護度ＣＤ"), row->YokaigodoCD);
        setMonth(*row->SeikyuTaisyoTuki, sql.LoadString(QStringLiteral("請求処理対象年月")));
        sql.LoadClass(QStringLiteral("居宅計画作成区分"), row->KeikakuSakuseiKbn);
        sql.LoadClass(QStringLiteral("居宅作成事業所ＣＤ"), row->KeikakuSienJigyosyoCD);
        sql.LoadClass(QStringLiteral("法人減免減額割合"), row->HojinGenmenritu);
        sql.LoadClass(QStringLiteral("食費法人減免減額割合"), row->HojinGenmenritu_Syokuhito);
        sql.LoadClass(QStringLiteral("居住費法人減額割合"), row->HojinGenmenritu_Kyojyuhi);
        sql.LoadClass(QStringLiteral("その他法人減額割合"), row->HojinGenmenritu_Sonota);
        row->DairiZuryoUmu->SetValue(sql.LoadString(QStringLiteral("代理受領有無")) == QLatin1String("2"));
        sql.LoadClass(QStringLiteral("高額サービス費上限額"), row->KogakuJyogen);
        sql.LoadClass(QStringLiteral("介護給付率"), row->Kyufuritu);
        sql.LoadClass(QStringLiteral("単位数単価"), row->TanisuTanka);
        sql.LoadClass(QStringLiteral("食費限度額"), row->SyokuhiGendo);
        sql.LoadClass(QStringLiteral("ユ個限度額"), row->UnitKosituGendo);
        sql.LoadClass(QStringLiteral("ユ準個限度額"), row->UnitjyunKosituGendo);
        sql.LoadClass(QStringLiteral("従個限度額"), row->JyuraiKosituGendo);
        sql.LoadClass(QStringLiteral("多床室限度額"), row->TasyosituGendo);
        sql.LoadClass(QStringLiteral("事業所ＣＤ"), row->JigyosyoCD);
        sql.LoadClass(QStringLiteral("社会資源ＣＤ"), row->SigenCD);
        sql.LoadClass(QStringLiteral("保険種類１"), row->HokenSyurui1);
        sql.LoadClass(QStringLiteral("保険種類２"), row->HokenSyurui2);
        sql.LoadClass(QStringLiteral("公費負担ＣＤ１"), row->Kohi1);
        sql.LoadClass(QStringLiteral("公費負担ＣＤ２"), row->Kohi2);
        // Starts at 0 rather than null for loads without detail lines; LoadMeisai puts the sum in
        // later.
        row->RiyosyaGoukei->SetNumber(0);
        if (rooms) {
            sql.LoadClass(QStringLiteral("居室名"), row->RoomName);
            sql.LoadClass(QStringLiteral("居室グループ名"), row->RoomGroupName);
        }
        // One service-day entry per day of the service month, its state the
        // character of that day.
        if (!row->TeikyoNentuki->IsNull()) {
            const QString states = sql.LoadString(QStringLiteral("サービス提供日"));
            const rtl::TDateTime first = row->TeikyoNentuki->Date();
            // A row without a service month gets no day entries at all; otherwise the month's
            // length decides: 30 for April, 29 for February 2024.
            const int days = std::min(31, rtl::daysInMonth(first));
            for (int day = 1; day <= days; ++day) {
                auto* entry = zx::zx_cast<TZUServiceTeikyobi>(row->ServiceTeikyobiList->ZXAdd());
                entry->TeikyoDate->SetDate(first + (day - 1));
                // The character position follows the day: the 5th reads index 4. If the text is
                // shorter than the month, the remaining days get an empty state.
                entry->JissiJyokyo->SetText(states.mid(day - 1, 1));
            }
        }
    }
    sql.Fin();
    return true;
}

// Lists the detail lines that carry a public-expense code, one entry for each line, so the same
// recipient and code can occur more than once. The chosen service always limits it, even when the
// rows are read for all services.
bool TZURiyoryokinSyukei::LoadKohiTaisyosya()
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(QStringLiteral("RYOKIN.S種類別請求明細"), QStringLiteral("A"));
    sql.AddField(QStringLiteral("A.ＩＤ番号,A.公費負担ＣＤ,A.種類別請求ＮＯ"));
    AddGroupConditions(sql, true);
    sql.AddWhereString(QStringLiteral("not A.公費負担ＣＤ Is Null"));
    sql.Run();
    ++FStatementCount;
    if (sql.Error()) {
        sql.Fin();
        return false;
    }
    for (; !sql.GetEOF(); sql.Next()) {
        auto* target = zx::zx_cast<TZUKohiTaisyosya>(KohiTaisyosyaList->ZXAdd());
        target->Riyosya->SetRiyosyaID(sql.LoadString(QStringLiteral("ＩＤ番号")));
        sql.LoadClass(QStringLiteral("公費負担ＣＤ"), target->KouhiFutanCD);
        sql.LoadClass(QStringLiteral("種類別請求ＮＯ"), target->SyuruiSeikyuNo);
    }
    sql.Fin();
    return true;
}

// Reads the detail lines of one row, adjusts their amounts to the rules of the group and gives
// each the key of its column. It appends to the row's list without emptying it, so it must run
// once on a freshly loaded row. A charge that belongs to two groups gives a line for each.
bool TZURiyoryokinSyukei::LoadMeisai(TZURiyosyaSyukei& ARiyosya)
{
    const bool groups = CategoryIsGroups();
    const bool noneGroup = CDispNoneGroup->Value();
    // Works on the second query object, while the other loaders use the first.
    TZXSQL& sql = ZXS2();
    sql.Ini(gFuncParam->clQuery2, rmSelect);
    sql.AddTable(QStringLiteral("RYOKIN.S種類別請求明細"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("RYOKIN.S種類別請求管理"), QStringLiteral("B"));
    sql.AddTable(QStringLiteral("BASIC.M利用料金種別"), QStringLiteral("C"));
    sql.AddTable(QStringLiteral("BASIC.M事業所利用料金"), QStringLiteral("D"));
    sql.AddTable(QStringLiteral("BASIC.M利用料金グループVIEW"), QStringLiteral("E"));
    sql.AddField(QStringLiteral("E.符号区分,E.保険対象区分,E.対象公費ＣＤ,E.消費税対象,E.グループＣＤ,A.請求処理対象年月,"
                                "A.利用料金名,A.単価,A.法人減免対象有無,A.医療費控除対象有無,A.消費税区分,B.提供年月,"
                                "B.小計カテゴリＣＤ,A.社会資源ＣＤ,C.表示区分,D.基本分類ＣＤ,A.利用料金種別,A.利用料金ＣＤ,"
                                "A.サービス項目ＣＤ,A.回数,A.保険内利用額,A.保険外利用額,A.公費負担ＣＤ,A.単価表示桁区分,"
                                "A.付帯金額"));
    // Selected only under this condition, so the test for a missing group below must ask for the
    // same two flags before it reads the field.
    if (groups && noneGroup)
        sql.AddField(QStringLiteral("E.順位_利用料金"));
    sql.AddWhereString(QStringLiteral("A.事業所ＣＤ = E.事業所ＣＤ"));
    sql.AddWhereString(QStringLiteral("A.社会資源ＣＤ = E.社会資源ＣＤ"));
    sql.AddWhereString(QStringLiteral("A.利用料金ＣＤ = E.利用料金ＣＤ"));
    sql.AddWhere(QStringLiteral("E.カテゴリＣＤ = :P5"), QStringLiteral("P5"), Category ? Category->CategoryCD : nullptr);
    if (CKojoDel->Value())
        sql.AddWhereString(QStringLiteral("E.控除区分 <> '2' "));
    // The masters are taken as they stood at the end of the row's own service month: for February
    // 2024 billed in April, the version valid on 2024/02/29. The column query accepts a wider
    // span, because one column serves rows of several months.
    const QString lastDay = ARiyosya.TeikyoNentuki->IsNull()
                                ? dayText(rtl::lastDayOfMonth(CSeikyuTaisyoTuki->Date()))
                                : dayText(rtl::lastDayOfMonth(ARiyosya.TeikyoNentuki->Date()));
    for (const char* alias : {"E", "D"}) {
        const QString a = QString::fromLatin1(alias);
        sql.AddWhereString(a + QStringLiteral(".適用開始年月日 <= TO_DATE('") + lastDay + QStringLiteral("')"));
        sql.AddWhereString(QStringLiteral("((%1.適用終了年月日 is null) or (%1.適用終了年月日 >= TO_DATE('").arg(a) + lastDay +
                           QStringLiteral("')))"));
    }
    sql.AddWhere(QStringLiteral("A.請求管理グループＮＯ = :P1"), QStringLiteral("P1"), CSeikyuGroupNO);
    // Office and resource come from the row and not from the screen's choice, so
    // AddGroupConditions can't be used: when all services are read, the rows belong to different
    // ones.
    sql.AddWhere(QStringLiteral("A.事業所ＣＤ           = :P2"), QStringLiteral("P2"), ARiyosya.JigyosyoCD);
    sql.AddWhere(QStringLiteral("A.社会資源ＣＤ         = :P3"), QStringLiteral("P3"), ARiyosya.SigenCD);
    sql.AddWhere(QStringLiteral("A.ＩＤ番号             = :P4"), QStringLiteral("P4"), ARiyosya.Riyosya);
    sql.AddWhereString(ClosingMonthCondition());
    sql.AddWhereString(QStringLiteral("A.種類別請求ＮＯ       = ") + QString::number(numberOf(*ARiyosya.SyuruiSeikyuNo)));
    // The whole record key is compared, so each line meets only its own billing record, which
    // supplies the service month and the subtotal category.
    for (const char* column : {"請求処理対象年月", "請求管理グループＮＯ", "事業所ＣＤ", "社会資源ＣＤ", "ＩＤ番号", "種類別請求ＮＯ"})
        sql.AddWhereString(QStringLiteral("A.%1 = B.%1").arg(QString::fromUtf8(column)));
    // An outer join: a charge whose kind is not in the master still gives a line, and its missing
    // display class is filled in below.
    sql.AddWhereString(QStringLiteral("C.利用料金種別(+)      = A.利用料金種別"));
    sql.AddWhereString(QStringLiteral("D.事業所ＣＤ = A.事業所ＣＤ"));
    sql.AddWhereString(QStringLiteral("D.社会資源ＣＤ = A.社会資源ＣＤ"));
    sql.AddWhereString(QStringLiteral("D.利用料金ＣＤ = A.利用料金ＣＤ"));
    if (groups && !noneGroup)
        sql.AddWhereString(QStringLiteral("E.順位_利用料金 is not null"));
    sql.AddOrderBy(QStringLiteral("A.事業所ＣＤ,A.社会資源ＣＤ"));
    sql.AddOrderBy(QStringLiteral("E.順位_グループ,E.順位_利用料金,A.順位"));
    sql.Run();
    ++FStatementCount;
    if (sql.Error()) {
        sql.Fin();
        return false;
    }
    qint64 total = 0;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* line = zx::zx_cast<TZUMeisai>(ARiyosya.MeisaiList->ZXAdd());
        setMonth(*line->SeikyuTaisyoTuki, sql.LoadString(QStringLiteral("請求処理対象年月")));
        sql.LoadClass(QStringLiteral("利用料金名"), line->MeisaiRyokinName);
        sql.LoadClass(QStringLiteral("単価表示桁区分"), line->TankaHyojiketaKbn);
        // The decimals come from the line itself, 0 if the class is empty, and are set before the
        // unit price is read.
        line->Tanka->SetPrecision(textToInt(line->TankaHyojiketaKbn->Text(), 0));
        sql.LoadClass(QStringLiteral("単価"), line->Tanka);
        sql.LoadClass(QStringLiteral("法人減免対象有無"), line->HojinGenmenUmu);
        sql.LoadClass(QStringLiteral("医療費控除対象有無"), line->IryohiKojyoUmu);
        sql.LoadClass(QStringLiteral("消費税区分"), line->SyohizeiKbn);
        setMonth(*line->TeikyoTuki, sql.LoadString(QStringLiteral("提供年月")));
        sql.LoadClass(QStringLiteral("小計カテゴリＣＤ"), line->SyokeiCategoryCD);
        sql.LoadClass(QStringLiteral("社会資源ＣＤ"), line->SigenCD);
        sql.LoadClass(QStringLiteral("表示区分"), line->HyoujiKubun);
        // Treated as class "2" from here on, which in MakeKeyInfo keeps the item code in the key
        // even in summary mode.
        if (line->HyoujiKubun->IsNull())
            line->HyoujiKubun->SetText(QStringLiteral("2"));
        sql.LoadClass(QStringLiteral("利用料金種別"), line->RyokinSyubetu);
        sql.LoadClass(QStringLiteral("利用料金ＣＤ"), line->RyokinCD);
        sql.LoadClass(QStringLiteral("サービス項目ＣＤ"), line->ServiceKoumokuCD);
        sql.LoadClass(QStringLiteral("回数"), line->Kaisu);
        sql.LoadClass(QStringLiteral("保険内利用額"), line->HokenNaiGaku);
        sql.LoadClass(QStringLiteral("保険外利用額"), line->HokenGaiGaku);
        sql.LoadClass(QStringLiteral("公費負担ＣＤ"), line->KouhiFutanCD);
        // The stored amounts are kept beside the adjusted ones: the split below asks what was
        // billed, while the figures written are what the group counts.
        const qint64 storedWithin = numberOf(*line->HokenNaiGaku);
        const qint64 storedOutside = numberOf(*line->HokenGaiGaku);
        qint64 within = storedWithin;
        qint64 outside = storedOutside;

        // A category of groups decides what of the line its group counts.
        if (groups) {
            const QString insurance = sql.LoadString(QStringLiteral("保険対象区分"));
            const qint64 extra = textToInt(sql.LoadString(QStringLiteral("付帯金額")), 0);
            // With 1000 inside, 200 outside and an extra amount of 300, class "1" counts 1000
            // inside, "2" counts 200 outside, "4" counts the 300 as inside, and "5" counts 1000 -
            // 300 = 700 inside. Any other class leaves both parts as they are.
            if (insurance == QLatin1String("1")) {
                outside = 0;
            } else if (insurance == QLatin1String("2")) {
                within = 0;
            } else if (insurance == QLatin1String("4")) {
                within = extra;
                outside = 0;
            } else if (insurance == QLatin1String("5")) {
                within -= extra;
                outside = 0;
            }
            // The sign is turned after the part has been chosen, so a group that deducts shows 700
            // as -700.
            if (sql.LoadString(QStringLiteral("符号区分")) == QLatin1String("2")) {
                within = -within;
                outside = -outside;
            }
            const QString targetKohi = sql.LoadString(QStringLiteral("対象公費ＣＤ")).trimmed();
            // The two defaults differ on purpose: a target that can't be read gives -1 and a line
            // without a code gives -2, so these never match each other. A line for another scheme
            // loses its amounts but keeps its count.
            if (!targetKohi.isEmpty() && textToInt(targetKohi, -1) != (line->KouhiFutanCD->IsNull()
                                                                          ? -2
                                                                          : line->KouhiFutanCD->Number())) {
                within = 0;
                outside = 0;
            }
            const QString taxTarget = sql.LoadString(QStringLiteral("消費税対象"));
            // Here the count is cleared as well, so a line of another tax class adds nothing to
            // the column at all.
            if (!taxTarget.isEmpty() && taxTarget != line->SyohizeiKbn->Text()) {
                within = 0;
                outside = 0;
                line->Kaisu->SetNumber(0);
            }
            line->HokenNaiGaku->SetNumber(static_cast<qint32>(within));
            line->HokenGaiGaku->SetNumber(static_cast<qint32>(outside));
        }
        line->Kingaku->SetNumber(static_cast<qint32>(within + outside));
        // Added before the split, so a line later divided in two counts once in the row total.
        total += within + outside;

        line->GroupCD->SetText(sql.LoadString(QStringLiteral("グループＣＤ")));
        // Builds the same code as LoadSyukeiLabel does for a charge without a group, so the line
        // finds that charge's own column.
        if (groups && noneGroup && sql.LoadString(QStringLiteral("順位_利用料金")).isEmpty())
            line->GroupCD->SetText(kNoGroupPrefix + line->RyokinCD->Text());
        line->KeyInfo->SetText(MakeKeyInfo(line->GroupCD->Text(), numberOf(*line->SigenCD),
                                           line->RyokinSyubetu->Text(), line->ServiceKoumokuCD->Text(),
                                           *line->KouhiFutanCD, line->HyoujiKubun->Text()));
        // Uses the same suffixes as the columns: "1" for inside and "2" for outside. A line with
        // nothing stored in either part keeps the plain key.
        if (IsHokenNaiGaiSplit(line->RyokinSyubetu->Text()) && (storedWithin != 0 || storedOutside != 0)) {
            const QString key = line->KeyInfo->Text();
            if (storedWithin != 0 && storedOutside != 0) {
                // The copy is made before the line is cut down and becomes the outside half. A
                // line of 1000 inside and 200 outside turns into 1000 under suffix "1" and 200
                // under suffix "2", still 1200 together.
                auto* half = zx::zx_cast<TZUMeisai>(ARiyosya.MeisaiList->ZXAdd());
                half->Assign(line);
                half->KeyInfo->SetText(key + QLatin1Char('2'));
                half->Kingaku->SetNumber(static_cast<qint32>(outside));
                half->HokenNaiGaku->SetNumber(0);
                line->Kingaku->SetNumber(static_cast<qint32>(within));
                line->HokenGaiGaku->SetNumber(0);
                line->KeyInfo->SetText(key + QLatin1Char('1'));
            } else {
                line->KeyInfo->SetText(key + (storedWithin != 0 ? QLatin1Char('1') : QLatin1Char('2')));
            }
        }
    }
    sql.Fin();
    ARiyosya.RiyosyaGoukei->SetNumber(static_cast<qint32>(total));
    return true;
}

// Removes rows that have no amount in a group flagged for it. This needs the detail lines in place
// and applies on the category basis only.
bool TZURiyoryokinSyukei::OmitZeroGroups()
{
    if (!IsCategoryBasis() || Category == nullptr)
        return true;
    // A fresh copy of the category, as stored.
    TZBCategory category;
    category.CategoryType->SetText(Category->CategoryType->Text());
    category.CategoryCD->Assign(Category->CategoryCD);
    ++FStatementCount;
    // This read counts as one statement of the load, and its failure makes the whole load fail.
    if (!category.LoadFromDB())
        return false;
    std::vector<QString> omitted;
    for (int index = 0; index < category.CategoryGroupList->Count(); ++index) {
        const TZBCategoryGroup* group = category.Group(index);
        // The code is kept as number text because it is compared with the lines' group code as
        // text; both must be written the same way to match.
        if (group->OmmitZero->Value())
            omitted.push_back(group->GroupCD->GetNumberText());
    }
    if (omitted.empty())
        return true;
    // Backwards, so that deleting a row doesn't shift the ones still to be checked.
    for (int index = RiyosyaSyukeiList->Count() - 1; index >= 0; --index) {
        const TZURiyosyaSyukei* row = Riyosya(index);
        for (const QString& groupCD : omitted) {
            qint64 sum = 0;
            for (int line = 0; line < row->MeisaiList->Count(); ++line) {
                if (row->Meisai(line)->GroupCD->Text() == groupCD)
                    sum += numberOf(*row->Meisai(line)->Kingaku);
            }
            // One flagged group at zero is enough, even if the row has amounts in other groups. No
            // lines in the group counts as zero, and so do lines that cancel out, such as 500 and
            // -500.
            if (sum == 0) {
                RiyosyaSyukeiList->Delete(index);
                // The row is gone, so the remaining flagged groups must not be checked against it.
                break;
            }
        }
    }
    return true;
}

// Adds the invoice's issue class, bank-transfer state and payment method to the rows. A single
// statement reads them for all rows and a map assigns them, which avoids one query per row. A row
// for which no invoice is found keeps these fields as they were.
bool TZURiyoryokinSyukei::LoadSeikyuStatus()
{
    if (RiyosyaSyukeiList->Count() == 0)
        return true;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(QStringLiteral("RYOKIN.S種類別請求管理"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("RYOKIN.K請求管理対象明細"), QStringLiteral("B"));
    sql.AddTable(QStringLiteral("RYOKIN.K請求管理"), QStringLiteral("C"));
    sql.AddField(QStringLiteral("A.事業所ＣＤ,A.社会資源ＣＤ,A.ＩＤ番号,A.種類別請求ＮＯ,C.請求書発行区分,C.口振処理状態,C.支払方法"));
    AddGroupConditions(sql, !CAllSeikyuGroup->Value());
    // The path goes from the billing record to its entry in an invoice and on to the invoice
    // itself; the invoice number is known only from the middle table.
    for (const char* column : {"請求処理対象年月", "請求管理グループＮＯ", "ＩＤ番号", "事業所ＣＤ", "社会資源ＣＤ", "種類別請求ＮＯ"})
        sql.AddWhereString(QStringLiteral("A.%1 = B.%1").arg(QString::fromUtf8(column)));
    for (const char* column : {"請求処理対象年月", "請求管理グループＮＯ", "ＩＤ番号", "請求ＮＯ"})
        sql.AddWhereString(QStringLiteral("B.%1 = C.%1").arg(QString::fromUtf8(column)));
    if (!CRiyosyaID->IsNull())
        sql.AddWhere(QStringLiteral("A.ＩＤ番号 = :P5"), QStringLiteral("P5"), CRiyosyaID);
    sql.Run();
    ++FStatementCount;
    if (sql.Error()) {
        sql.Fin();
        return false;
    }
    // The rows of one recipient, office, resource and record number, by key.
    std::map<QString, TZURiyosyaSyukei*> byKey;
    const auto keyOf = [](const QString& AID, const QString& AOffice, const QString& AResource, const QString& ANo) {
        // The separator keeps different parts from running together: office 1 with resource 23 and
        // office 12 with resource 3 would otherwise both read "123".
        return AID + QLatin1Char('|') + AOffice + QLatin1Char('|') + AResource + QLatin1Char('|') + ANo;
    };
    // A later assignment replaces an earlier one in the map, so walking backwards leaves the first
    // of several rows with an equal key as the one that receives the states.
    for (int index = RiyosyaSyukeiList->Count() - 1; index >= 0; --index) {
        TZURiyosyaSyukei* row = Riyosya(index);
        byKey[keyOf(row->Riyosya->RiyosyaID(), numberText(*row->JigyosyoCD), numberText(*row->SigenCD),
                    numberText(*row->SyuruiSeikyuNo))] = row;
    }
    for (; !sql.GetEOF(); sql.Next()) {
        // The ID passes through the same class as the row's ID, so both sides of the comparison
        // have the same form.
        TZXRiyosyaID id;
        id.SetRiyosyaID(sql.LoadString(QStringLiteral("ＩＤ番号")));
        TZXNumber office, resource, number;
        sql.LoadClass(QStringLiteral("事業所ＣＤ"), &office);
        sql.LoadClass(QStringLiteral("社会資源ＣＤ"), &resource);
        sql.LoadClass(QStringLiteral("種類別請求ＮＯ"), &number);
        const auto found =
            byKey.find(keyOf(id.RiyosyaID(), numberText(office), numberText(resource), numberText(number)));
        // The statement knows nothing of the rows OmitZeroGroups removed, so results without a row
        // are expected and passed over. If several invoices match one row, the last one read
        // stays.
        if (found == byKey.end())
            continue;
        sql.LoadClass(QStringLiteral("請求書発行区分"), found->second->Sub_SeikyusyoHakkoKbn);
        sql.LoadClass(QStringLiteral("口振処理状態"), found->second->Sub_KofuriSyoriJyotai);
        sql.LoadClass(QStringLiteral("支払方法"), found->second->Sub_SiharaiHoho);
    }
    sql.Fin();
    return true;
}
