/*
 * Builds a list of doctors with their nursing documents: kind "1" for the key's month and kind "2"
 * for the month before. Two counting passes create the doctor entries and set their counts, then
 * two document passes hang the single documents under them. A doctor is identified by institution,
 * department and doctor code together, and a missing code is a value of its own. The counts must
 * come first, because the document passes only look entries up and skip rows without one. The
 * passes share one set of conditions, which keeps counts and documents in step.
 */
#include "modules/nursing/nursingbatchprint/ZLPrintSyujiiListViewA.h"

#include "modules/nursing/nursingbatchprint/PrintListConditions.h"

#include "framework/core/ZXOpenKey.h"

#include "platform/rtl/DateTime.h"

ZX_REGISTER_CLASS(TZLPrintRiyosya, TZXBasic)
ZX_REGISTER_CLASS(TZLPrintSyujii, TZXBasic)
ZX_REGISTER_CLASS(TZLPrintSyujiiListView, TZXBasic)

using namespace nursingbatchprint;

namespace {

const QString kDocumentTable = QStringLiteral("KANGO.訪問看護書式VIEW");
const QString kCodeColumns = QStringLiteral("A.医療機関ＣＤ, A.診療科目ＣＤ, A.主治医ＣＤ");

// Two missing codes count as the same, unlike in an SQL comparison, so rows without a code still
// find their entry. A missing code does not equal code 0.
bool sameCode(const TZXNumber& ALeft, const TZXNumber& ARight)
{
    if (ALeft.IsNull() || ARight.IsNull())
        return ALeft.IsNull() && ARight.IsNull();
    return ALeft.Number() == ARight.Number();
}

// -1, 0, 1 for a code before, equal to or after the other; a missing code after all
// present ones, two missing ones equal.
int compareCode(const TZXNumber& ALeft, const TZXNumber& ARight)
{
    if (ALeft.IsNull() || ARight.IsNull())
        return ALeft.IsNull() == ARight.IsNull() ? 0 : (ALeft.IsNull() ? 1 : -1);
    return ALeft.Number() < ARight.Number() ? -1 : (ALeft.Number() > ARight.Number() ? 1 : 0);
}

// The table and conditions every statement of the list shares, for the month and kind.
void addDocumentConditions(TZXSQL& ASql, TZXBoundValues& AValues, const TZLPrintSyujiiListView& AView, int AMonth,
                           const QString& ADataKbn)
{
    const TZXOpenKey& key = *AView.ZXOpenKey();
    ASql.AddTable(kDocumentTable, QStringLiteral("A"));
    ASql.AddWhere(QStringLiteral("A.対象年月 = :Month"), QStringLiteral("Month"), AValues.Number(AMonth));
    ASql.AddWhere(QStringLiteral("A.データ区分 = :DataKbn"), QStringLiteral("DataKbn"), AValues.Text(ADataKbn));
    // The kind is passed on, so the latest history is sought among documents of that kind and not
    // across plans and reports.
    if (AView.CIsSaisinOnly->Value())
        addLatestHistory(ASql, AValues, kDocumentTable, AMonth, key, LatestFilter{ADataKbn}, QStringLiteral("B"));
    addVisitCondition(ASql, AValues, key, *AView.CJissekiKikanKbn, *AView.CJissekiSyokuinID);
    addUsageCondition(ASql, AValues, key, AMonth);
    addProjectCondition(ASql, key);
}

// Holds the codes of one row as TZXNumber and not as plain integers, so that a missing code stays
// distinguishable from 0 for SameCodes and compareCode.
struct Codes {
    TZXNumber IryouKikanCD, SinryoKamokuCD, SyujiiCD;

    void Load(TZXSQL& ASql)
    {
        ASql.LoadClass(QStringLiteral("医療機関ＣＤ"), &IryouKikanCD);
        ASql.LoadClass(QStringLiteral("診療科目ＣＤ"), &SinryoKamokuCD);
        ASql.LoadClass(QStringLiteral("主治医ＣＤ"), &SyujiiCD);
    }
};

} // namespace

TZLPrintRiyosya::TZLPrintRiyosya(TObject* AOwner) : TZXBasic(AOwner) {}

TZLPrintSyujii::TZLPrintSyujii(TObject* AOwner) : TZXBasic(AOwner) {}

TZLPrintRiyosya* TZLPrintSyujii::Riyosya(int AIndex) const
{
    return zx::zx_cast<TZLPrintRiyosya>(PrintRiyosyaList->Items(AIndex));
}

bool TZLPrintSyujii::SameCodes(const TZXNumber& AIryouKikanCD, const TZXNumber& ASinryoKamokuCD,
                               const TZXNumber& ASyujiiCD) const
{
    return sameCode(*IryouKikanCD, AIryouKikanCD) && sameCode(*SinryoKamokuCD, ASinryoKamokuCD) &&
           sameCode(*SyujiiCD, ASyujiiCD);
}

TZLPrintSyujiiListView::TZLPrintSyujiiListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZLPrintSyujii* TZLPrintSyujiiListView::Syujii(int AIndex) const
{
    return zx::zx_cast<TZLPrintSyujii>(PrintSyujiiList->Items(AIndex));
}

// Returns the first entry with the same three codes, or null. The search is linear and does not
// depend on the sort order, so LoadCounts may call it while new entries still stand unsorted at
// the end.
TZLPrintSyujii* TZLPrintSyujiiListView::Find(const TZXNumber& AIryouKikanCD, const TZXNumber& ASinryoKamokuCD,
                                             const TZXNumber& ASyujiiCD) const
{
    for (int index = 0; index < PrintSyujiiList->Count(); ++index)
        if (TZLPrintSyujii* syujii = Syujii(index); syujii->SameCodes(AIryouKikanCD, ASinryoKamokuCD, ASyujiiCD))
            return syujii;
    return nullptr;
}

bool TZLPrintSyujiiListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    PrintSyujiiList->Clear();
    const int month = keyMonth(*ZXOpenKey());
    if (month == 0)
        return true;
    const int previous = previousMonth(month);
    // The order is binding: both kinds are counted before documents are read, so a doctor with
    // reports only already has an entry. The first failure stops the chain.
    return LoadCounts(month, QStringLiteral("1")) && LoadCounts(previous, QStringLiteral("2")) &&
           LoadDocuments(month, QStringLiteral("1")) && LoadDocuments(previous, QStringLiteral("2"));
}

// Adds or completes doctor entries for one kind. A doctor with 3 plans and 2 reports gets 3 and 0
// in the first pass, and the second sets the 0 to 2. A doctor with 2 reports and no plans is added
// by the second pass with 0 and 2.
bool TZLPrintSyujiiListView::LoadCounts(int AMonth, const QString& ADataKbn)
{
    const bool plans = ADataKbn == QStringLiteral("1");
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddField(kCodeColumns + QStringLiteral(", A.医療機関名, A.診療科目, A.主治医姓, A.主治医名, COUNT(*) 件数"));
    addDocumentConditions(sql, values, *this, AMonth, ADataKbn);
    // The names are grouped too, since SQL requires selected columns that are not aggregated to
    // appear in the grouping.
    sql.AddGroupBy(kCodeColumns + QStringLiteral(", A.医療機関名, A.診療科目, A.主治医姓, A.主治医名"));
    sql.AddOrderBy(kCodeColumns);
    sql.Run();
    if (sql.Error())
        return false;
    bool added = false;
    for (; !sql.GetEOF(); sql.Next()) {
        Codes codes;
        codes.Load(sql);
        // The plan pass starts from the cleared list and makes an entry of each group row, so a
        // search is needed only for the reports.
        TZLPrintSyujii* syujii = plans ? nullptr : Find(codes.IryouKikanCD, codes.SinryoKamokuCD, codes.SyujiiCD);
        if (syujii == nullptr) {
            syujii = zx::zx_cast<TZLPrintSyujii>(PrintSyujiiList->ZXAdd());
            syujii->OpenKeyAssign(ZXOpenKey());
            syujii->IryouKikanCD->Assign(&codes.IryouKikanCD);
            syujii->SinryoKamokuCD->Assign(&codes.SinryoKamokuCD);
            syujii->SyujiiCD->Assign(&codes.SyujiiCD);
            sql.LoadClass(QStringLiteral("医療機関名"), syujii->IryouKikanName);
            sql.LoadClass(QStringLiteral("診療科目"), syujii->SinryoKamoku);
            syujii->SyujiiName->SetSei(sql.LoadString(QStringLiteral("主治医姓")));
            syujii->SyujiiName->SetMei(sql.LoadString(QStringLiteral("主治医名")));
            // Both counts start at 0, so the kind for which a doctor has no row shows 0 and not an
            // unset number.
            syujii->KeikakuCnt->SetNumber(0);
            syujii->HokokuCnt->SetNumber(0);
            // Only the report pass sets this: it appends behind entries already in order, whereas
            // the rows of the plan pass arrive ordered by the statement.
            added = !plans;
        }
        (plans ? syujii->KeikakuCnt : syujii->HokokuCnt)->SetNumber(sql.LoadInteger(QStringLiteral("件数")));
    }
    sql.Fin();
    // Compares institution, department and doctor code in turn; the first difference decides.
    // Codes (10, 2, 5) come before (10, 2, missing), since a missing code goes last. Equal entries
    // yield false, as a sort predicate requires.
    if (added)
        PrintSyujiiList->SortItems([](const TObject* ALeft, const TObject* ARight) {
            const auto& left = *static_cast<const TZLPrintSyujii*>(ALeft);
            const auto& right = *static_cast<const TZLPrintSyujii*>(ARight);
            for (const auto member : {&TZLPrintSyujii::IryouKikanCD, &TZLPrintSyujii::SinryoKamokuCD,
                                      &TZLPrintSyujii::SyujiiCD})
                if (const int order = compareCode(*(left.*member), *(right.*member)); order != 0)
                    return order < 0;
            return false;
        });
    return true;
}

bool TZLPrintSyujiiListView::LoadDocuments(int AMonth, const QString& ADataKbn)
{
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddField(QStringLiteral("A.ＩＤ番号, A.氏名姓, A.氏名名, A.氏名姓カナ, A.氏名名カナ, ") + kCodeColumns +
                 QStringLiteral(", A.書式区分, A.履歴ＮＯ, A.データ区分, A.対象年月"));
    addDocumentConditions(sql, values, *this, AMonth, ADataKbn);
    // Documents are appended in row order, so this also fixes the order under each doctor. The ID
    // keeps the histories of people with the same kana together.
    sql.AddOrderBy(QStringLiteral("A.データ区分, A.氏名姓カナ, A.氏名名カナ, A.ＩＤ番号, A.履歴ＮＯ desc"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        Codes codes;
        codes.Load(sql);
        TZLPrintSyujii* syujii = Find(codes.IryouKikanCD, codes.SinryoKamokuCD, codes.SyujiiCD);
        // A document whose codes match no counted doctor is left out; no entry is created here, as
        // it would have no count.
        if (syujii == nullptr)
            continue;
        auto* document = zx::zx_cast<TZLPrintRiyosya>(syujii->PrintRiyosyaList->ZXAdd());
        // Copying the list's key comes first, because recipient, history number and month are then
        // replaced by those of the document.
        document->OpenKeyAssign(ZXOpenKey());
        TZXOpenKey& key = *document->ZXOpenKey();
        sql.LoadClass(QStringLiteral("ＩＤ番号"), key.ZXRiyosyaID());
        key.ZXRiyosyaID()->SetRiyosyaName(trimmedName(sql, QStringLiteral("氏名姓"), QStringLiteral("氏名名")));
        sql.LoadClass(QStringLiteral("履歴ＮＯ"), key.ZXRirekiNO());
        const int month = sql.LoadInteger(QStringLiteral("対象年月"));
        // The month is taken from the row, since kind "2" documents belong to the month before the
        // one in the list's key. 202403 splits into 2024 and 3 and gives 1 March 2024.
        key.ZXMonthDate()->SetDate(rtl::encodeDate(month / 100, month % 100, 1));
        sql.LoadClass(QStringLiteral("書式区分"), document->SyosikiKbn);
        sql.LoadClass(QStringLiteral("データ区分"), document->DataKbn);
    }
    sql.Fin();
    return true;
}
