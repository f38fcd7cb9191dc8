/*
 * Builds a filtered list of recipients by assembling SQL from the screen's criteria and then
 * trimming the result in memory. LoadFromDB drives it: the status criterion picks the main query,
 * the filter methods append conditions, and ReadRows turns rows into list entries. Certifications
 * are then loaded onto those entries, because the benefit class check and the sort by care level
 * read the levels stored there. The filters share table aliases, a for the recipient master and b
 * for the usage table, so a statement must declare them before a filter is appended. The reference
 * date CKijyunbi decides which usage, certification and care manager rows count.
 */
#include "framework/business/recipients/ZBRiyosyaBListView.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/FuncParam.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

ZX_REGISTER_CLASS(TZBRiyosyaBListView, TZXBasic)


namespace {

// Trimming the family name before joining lets a prefix search run on into the given name: ヤマダタ
// finds ヤマダ + タロウ. The select list repeats this expression as 読み, so change both together.
const QString kReading = QStringLiteral("RTrim(a.氏名姓カナ) || RTrim(a.氏名名カナ)");

using ListStatement = recipients::StatementBuilder;

// The organisation condition on the column: one bound parameter per code.
void addOrganisations(ListStatement& s, const QString& column, const TStringList& codes, const TZXText& code)
{
    // The list of codes wins over the single code, and with neither given no condition is added,
    // so rows of all organisations pass.
    if (codes.Count() > 0) {
        s.integerIn(column, QStringLiteral("Kikan"), codes.Strings());
    } else if (!code.IsNull()) {
        s.add(QStringLiteral("and %1 = :KikanCD").arg(column));
        s.integer(QStringLiteral("KikanCD"), recipients::integerOf(code.Text()));
    }
}

QDate monthStart(TDateTime day)
{
    const QDate date = rtl::toQDate(day);
    return QDate(date.year(), date.month(), 1);
}

// Taking the length from daysInMonth covers short months and leap years: 15 February 2024 gives 29
// February 2024.
QDate monthEnd(TDateTime day)
{
    const QDate start = monthStart(day);
    return QDate(start.year(), start.month(), start.daysInMonth());
}

} // namespace

TZBRiyosyaBListView::TZBRiyosyaBListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZBRiyosyaB* TZBRiyosyaBListView::Riyosya(int Index) const
{
    return zx::zx_cast<TZBRiyosyaB>(RiyosyaList->Items(Index));
}

// Linear search on the stored form of the ID, not the displayed one. Returns null when the
// recipient is not in the list, which callers use to ignore database rows of people who were
// filtered out.
TZBRiyosyaB* TZBRiyosyaBListView::FindByRiyosyaID(const QString& AStoredID) const
{
    for (int index = 0; index < RiyosyaList->Count(); ++index) {
        if (recipients::storedId(*Riyosya(index)) == AStoredID)
            return Riyosya(index);
    }
    return nullptr;
}

namespace {

// 番号順 makes text order follow numeric order: asterisks are removed and the rest is padded to 15
// digits, so 9 becomes 000000000000009 and sorts before 000000000000010. OrderBy refers to 読み and
// 番号順 by name.
const QString kListColumns = QStringLiteral(
    "a.ＩＤ番号, a.氏名姓, a.氏名名, a.氏名姓カナ, a.氏名名カナ, a.性別, a.生年月日, a.郵便番号, a.住所１, a.住所２, "
    "a.住所ＵＲＬ, a.地域ＣＤ, a.ＴＥＬ, a.携帯番号, a.ＦＡＸ１, a.ＦＡＸ２, a.ＦＡＸ３, a.旧措置対象, a.自立度障害, a.自立度認知, "
    "RTrim(a.氏名姓カナ) || RTrim(a.氏名名カナ) as 読み, lpad(replace(a.ＩＤ番号, '*'), 15, '0') as 番号順");

} // namespace

// Appends conditions on the usage row, so the statement must already contain the usage table as b
// and a where clause. With withStaff false the person in charge is ignored even when one is
// chosen.
void TZBRiyosyaBListView::AddUsageFilters(recipients::StatementBuilder& s, bool withStaff) const
{
    addOrganisations(s, QStringLiteral("b.サービス機関ＣＤ"), *CKikanIDS, *CKikanCD);
    if (!CRiyoKbnCD->IsNull()) {
        s.add(QStringLiteral("and b.利用区分ＣＤ = :RiyoKbnCD"));
        s.integer(QStringLiteral("RiyoKbnCD"), recipients::integerOf(CRiyoKbnCD->Text()));
    }
    if (!CKensakuKbnCD->IsNull()) {
        s.add(QStringLiteral("and b.検索区分ＣＤ = :KensakuKbnCD"));
        s.integer(QStringLiteral("KensakuKbnCD"), recipients::integerOf(CKensakuKbnCD->Text()));
    }
    if (withStaff && !CTantosya->IsNull()) {
        s.add(QStringLiteral("and b.職員ＣＤ = :Tantosya"));
        s.integer(QStringLiteral("Tantosya"), recipients::integerOf(CTantosya->Text()));
    }
}

// The main queries, the period filter and the removal of organisation users all take their table
// from here, so one load reads usage from a single source.
QString TZBRiyosyaBListView::UsageTable() const
{
    return CIsRoomRireki->Value() ? QStringLiteral("GROUPWARE.居室利用履歴VIEW") : QStringLiteral("BASIC.利用履歴");
}

// Keeps recipients with a usage that overlaps the period. For 1 to 30 April, a usage from 15 March
// to 2 April matches, since it starts by the 30th and ends on or after the 1st. Either bound may
// be missing, and a usage without an end date counts as still running.
void TZBRiyosyaBListView::AddPeriodFilter(recipients::StatementBuilder& s) const
{
    const TZXDate& from = *CTaisyoKikan->FrDate();
    const TZXDate& to = *CTaisyoKikan->ToDate();
    if (from.IsNull() && to.IsNull())
        return;
    // An exists clause, unlike a join, does not multiply the recipient's rows. The bracket opened
    // here stays open while conditions on p are added and is closed by the last add of this
    // method.
    s.add(QStringLiteral("and exists (select 1 from %1 p where p.ＩＤ番号 = a.ＩＤ番号").arg(UsageTable()));
    addOrganisations(s, QStringLiteral("p.サービス機関ＣＤ"), *CKikanIDS, *CKikanCD);
    if (!to.IsNull()) {
        s.add(QStringLiteral("and p.開始年月日 <= :KikanTo"));
        s.dateTime(QStringLiteral("KikanTo"), to.Date());
    }
    if (!from.IsNull()) {
        s.add(QStringLiteral("and (p.終了年月日 >= :KikanFrom or p.終了年月日 is null)"));
        s.dateTime(QStringLiteral("KikanFrom"), from.Date());
    }
    s.add(QStringLiteral(")"));
}

// Conditions on the recipient, written against alias a. They are appended to the main query and
// also to the second query for ended or future usage, so nothing here may depend on alias b.
void TZBRiyosyaBListView::AddPersonFilters(recipients::StatementBuilder& s) const
{
    AddCareManagerFilter(s);
    if (!CTikiCD->IsNull()) {
        s.add(QStringLiteral("and a.地域ＣＤ = :TikiCD"));
        s.text(QStringLiteral("TikiCD"), CTikiCD->Text());
    }
    if (!CRiyosyaID->IsNull()) {
        // Prefix match. The percent sign is appended after literalLikeText has handled the input,
        // so it stays a wildcard while the typed text is taken literally.
        s.add(QStringLiteral("and a.ＩＤ番号 like :ID escape '!'"));
        s.text(QStringLiteral("ID"), recipients::literalLikeText(CRiyosyaID->Text()) + QLatin1Char('%'));
    }
    if (!CRiyosyaKana->IsNull()) {
        s.add(QStringLiteral("and %1 like :RiyosyaKana escape '!'").arg(kReading));
        s.text(QStringLiteral("RiyosyaKana"), recipients::literalLikeText(CRiyosyaKana->Text()) + QLatin1Char('%'));
    }
    if (!CSeibetuCD->IsNull()) {
        s.add(QStringLiteral("and a.性別 = :SeibetuCD"));
        s.text(QStringLiteral("SeibetuCD"), CSeibetuCD->Text());
    }
    // Certified; or a certification ends within the reference month (and, for "3",
    // none reaches beyond it).
    const QString other = CJyoukenSonota->Text();
    if (other == QStringLiteral("1")) {
        s.add(QStringLiteral("and exists (select 1 from BASIC.要介護認定情報履歴 c where c.ＩＤ番号 = a.ＩＤ番号 "
                             "and c.認定状況 = '1')"));
    } else if (other == QStringLiteral("2") || other == QStringLiteral("3")) {
        const TDateTime day = CKijyunbi->Date();
        s.add(QStringLiteral("and exists (select 1 from BASIC.要介護認定情報履歴 c where c.ＩＤ番号 = a.ＩＤ番号 "
                             "and c.有効期間終了 >= :NinteiFrom and c.有効期間終了 <= :NinteiTo)"));
        s.dateTime(QStringLiteral("NinteiFrom"), rtl::fromQDate(monthStart(day)));
        s.dateTime(QStringLiteral("NinteiTo"), rtl::fromQDate(monthEnd(day)));
        if (other == QStringLiteral("3")) {
            // Reuses NinteiTo bound just above. With a reference date of 10 April, a certification
            // ending on 20 April qualifies, but not if another ends on 1 May or later, or has no
            // end date.
            s.add(QStringLiteral("and not exists (select 1 from BASIC.要介護認定情報履歴 c2 where c2.ＩＤ番号 = a.ＩＤ番号 "
                                 "and (c2.有効期間終了 > :NinteiTo or c2.有効期間終了 is null))"));
        }
    }
}

// Adds one exists clause in pieces. Both variants name the assignment table d and leave the
// bracket open, so the shared conditions on staff, outsourcing and dates can follow; the date
// condition at the end closes it. Without a care manager or outsourcing criterion nothing is
// added, and the assignment dates are then not checked either.
void TZBRiyosyaBListView::AddCareManagerFilter(recipients::StatementBuilder& s) const
{
    if (CSienSenmonin->IsNull() && CItakuUmu->IsNull())
        return;
    const bool integrated = gFuncParam != nullptr && gFuncParam->inSystemKind != 0;
    if (integrated) {
        // The care manager of the recipient's latest transfer events in the list's group and business.
        s.add(QStringLiteral("and exists (select 1 from BASIC.RI異動ケアマネ d, GROUPWARE.REイベント記録 re "
                             "where d.運用ID = re.運用グループID and d.イベント日 = re.イベント日 "
                             "and d.イベントID = re.イベントID and a.ＩＤ番号 = re.利用者ID "
                             "and re.運用グループID = :CmUnyoGroupID and re.運用事業ID = :CmUnyoProjectID"));
        s.integer(QStringLiteral("CmUnyoGroupID"), ZXOpenKey()->ZXUnyoGroupID()->Number());
        s.integer(QStringLiteral("CmUnyoProjectID"), ZXOpenKey()->ZXUnyoProjectID()->Number());
        addOrganisations(s, QStringLiteral("d.ケアマネ所属機関ID"), *CKikanIDS, *CKikanCD);
    } else {
        s.add(QStringLiteral("and exists (select 1 from BASIC.S職員担当利用者 d where a.ＩＤ番号 = d.ＩＤ番号"));
        addOrganisations(s, QStringLiteral("d.サービス機関ＣＤ"), *CKikanIDS, *CKikanCD);
    }
    if (!CSienSenmonin->IsNull()) {
        s.add(integrated ? QStringLiteral("and d.ケアマネID = :CmSyokuinCD") : QStringLiteral("and d.職員ＣＤ = :CmSyokuinCD"));
        // A code that is no number matches nobody.
        bool numeric = false;
        const qint64 staff = CSienSenmonin->Text().trimmed().toLongLong(&numeric);
        s.integer(QStringLiteral("CmSyokuinCD"), numeric ? staff : -1);
    }
    if (!CItakuUmu->IsNull()) {
        s.add(integrated ? QStringLiteral("and d.委託先有無 = :CmItakuUmu") : QStringLiteral("and d.委託有無 = :CmItakuUmu"));
        s.text(QStringLiteral("CmItakuUmu"), CItakuUmu->Text());
    }
    const TDateTime day = CKijyunbi->Date();
    // For status 5 an assignment overlapping any part of the reference month counts; otherwise it
    // must cover the reference day itself. With 10 April as reference, an assignment starting on
    // 20 April matches only under status 5.
    const bool inMonth = CRiyoJyokyo->Text() == QStringLiteral("5");
    s.add(QStringLiteral("and d.開始日 <= :CmToDate and (d.終了日 >= :CmFrDate or d.終了日 is null))"));
    s.dateTime(QStringLiteral("CmToDate"), inMonth ? rtl::fromQDate(monthEnd(day)) : day);
    s.dateTime(QStringLiteral("CmFrDate"), inMonth ? rtl::fromQDate(monthStart(day)) : day);
}

// Needs the levels set by LoadCertifications, so it must run after it. It does nothing unless the
// kind is 1 or 2 and a single organisation code is given, because the classification depends on
// that organisation's SigenCD.
void TZBRiyosyaBListView::KeepBenefitClass()
{
    const QString kind = CHokenKyufuKbn->Text();
    if ((kind != QStringLiteral("1") && kind != QStringLiteral("2")) || CKikanCD->IsNull())
        return;
    TZXKikanID kikan;
    kikan.SetKikanID(recipients::integerOf(CKikanCD->Text()));
    kikan.LoadFromDB();
    const int sigenCD = kikan.SigenCD();
    // A recipient without a level is classified as level 0 rather than skipped.
    const auto classOf = [sigenCD](const TZBRiyosyaB& ARiyosya, const TZXNumber& ALevel) {
        return TMasterInfo::GetKaigoYoboKbnEx(sigenCD, ARiyosya.KyuSotiTaisyo->Text(),
                                              ALevel.IsNull() ? 0 : ALevel.Number());
    };
    // Runs backwards so that a deletion does not shift entries still to be visited. A recipient
    // stays if either the current level or the earlier one from the same month falls in the wanted
    // class.
    for (int i = RiyosyaList->Count() - 1; i >= 0; --i) {
        const TZBRiyosyaB& riyosya = *Riyosya(i);
        if (classOf(riyosya, *riyosya.VYokaigoKubunCD) != kind && classOf(riyosya, *riyosya.VYokaigoKubunCD_P) != kind)
            RiyosyaList->Delete(i);
    }
}

// Falls back to plain text order when the settings are not available. OrderBy and
// CompareRiyosyaByKaigoDo both ask here, which keeps the database order and the in-memory order on
// the same rule.
bool TZBRiyosyaBListView::NumericIdOrder()
{
    const TZXKankyoSet* settings = gFuncParam != nullptr ? gFuncParam->clKankyoSet : nullptr;
    return settings != nullptr && settings->KankyoSyokuinSet != nullptr &&
           settings->KankyoSyokuinSet->RiyosyaIDSortHoho->Text() == QStringLiteral("2");
}

// With chosen set, the order uses alias rs, which exists only in the status 9 query. Display order
// 3 is read by name here and sorted again by care level once the levels are known.
QString TZBRiyosyaBListView::OrderBy(bool chosen) const
{
    if (chosen)
        return QStringLiteral("order by rs.最終選択日時 desc");
    const bool byReading = CHyojiJyun->Text() == QStringLiteral("1") || CHyojiJyun->Text() == QStringLiteral("3");
    // By the selected reading and number: a distinct select orders by selected columns only.
    if (NumericIdOrder())
        return byReading ? QStringLiteral("order by 読み, 番号順") : QStringLiteral("order by 番号順, 読み");
    return byReading ? QStringLiteral("order by 読み, a.ＩＤ番号") : QStringLiteral("order by a.ＩＤ番号");
}

// Orders by current level, then earlier level, then name, then ID. A missing level counts as 0 and
// so comes first. It must stay a strict ordering: two entries equal in every key compare as not
// less in both directions.
bool TZBRiyosyaBListView::CompareRiyosyaByKaigoDo(const TZBRiyosyaB& A, const TZBRiyosyaB& B)
{
    const auto level = [](const TZXNumber& ALevel) { return ALevel.IsNull() ? 0 : ALevel.Number(); };
    if (level(*A.VYokaigoKubunCD) != level(*B.VYokaigoKubunCD))
        return level(*A.VYokaigoKubunCD) < level(*B.VYokaigoKubunCD);
    if (level(*A.VYokaigoKubunCD_P) != level(*B.VYokaigoKubunCD_P))
        return level(*A.VYokaigoKubunCD_P) < level(*B.VYokaigoKubunCD_P);
    const auto name = [](const TZBRiyosyaB& ARiyosya) {
        return ARiyosya.PersonName()->Sei() + QLatin1Char(' ') + ARiyosya.PersonName()->Mei();
    };
    const int byName = QString::compare(name(A), name(B));
    if (byName != 0)
        return byName < 0;
    const auto id = [](const TZBRiyosyaB& ARiyosya) {
        // Padding makes the text comparison numeric: 9 and 10 compare as ...09 and ...10, where
        // unpadded text would put 10 first.
        return NumericIdOrder() ? ARiyosya.DispRiyosyaID->Text().rightJustified(15, QLatin1Char('0'))
                                : recipients::storedId(ARiyosya);
    };
    return id(A) < id(B);
}

// Status empty or 4 starts from the whole master, 9 from the staff member's chosen recipients, and
// 2 or 3 take two queries: first who is in use, then who has ended or future usage. Other values
// list those in use on the day, or within the month for 5. A failed query returns false, and
// entries added before it stay in the list.
bool TZBRiyosyaBListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    const QString status = CRiyoJyokyo->Text();
    const bool everybody = status.isEmpty() || status == QStringLiteral("4");
    const bool chosen = status == QStringLiteral("9");
    const bool outOfUse = status == QStringLiteral("2") || status == QStringLiteral("3");
    const TDateTime day = CKijyunbi->Date();

    ListStatement s;
    s.add(QStringLiteral("select %1 from BASIC.要介護者マスタ a").arg(kListColumns));
    if (everybody) {
        // This condition gives the statement its where clause, since the filters that follow begin
        // with "and".
        s.add(QStringLiteral("where a.ＩＤ番号 is not null"));
    } else if (chosen) {
        s.add(QStringLiteral(", BASIC.M職員別選択利用者 rs where a.ＩＤ番号 = rs.ＩＤ番号 "
                             "and rs.サービス機関ＣＤ = :KikanCD and rs.職員ＣＤ = :SyokuinCD"));
        s.integer(QStringLiteral("KikanCD"), gFuncParam != nullptr ? gFuncParam->inKikanCD : -1);
        s.integer(QStringLiteral("SyokuinCD"), gFuncParam != nullptr ? gFuncParam->inSyokuinCD : -1);
    } else {
        s.add(QStringLiteral(", %1 b where a.ＩＤ番号 = b.ＩＤ番号").arg(UsageTable()));
        // Those in use on the date, for the statuses that list the others, whoever is
        // in charge of their usage.
        AddUsageFilters(s, !outOfUse);
        if (status == QStringLiteral("5")) {
            s.add(QStringLiteral("and b.開始年月日 <= :KijyunDateLast "
                                 "and (b.終了年月日 >= :KijyunDateFirst or b.終了年月日 is null)"));
            s.dateTime(QStringLiteral("KijyunDateLast"), rtl::fromQDate(monthEnd(day)));
            s.dateTime(QStringLiteral("KijyunDateFirst"), rtl::fromQDate(monthStart(day)));
        } else {
            // The day lies within the usage when it started by then and has not ended before; the
            // end date itself still counts as in use.
            s.add(QStringLiteral("and b.開始年月日 <= :KijyunDate and (b.終了年月日 >= :KijyunDate or b.終了年月日 is null)"));
            s.dateTime(QStringLiteral("KijyunDate"), day);
        }
    }
    AddPersonFilters(s);
    // The period narrows who is listed, not who counts as in use on the day.
    if (!outOfUse)
        AddPeriodFilter(s);
    if (!CTel->IsNull() && !outOfUse) {
        // Hyphens are removed from the stored number and the text may match anywhere in it, so
        // 0312 finds 03-1234-5678.
        s.add(QStringLiteral("and replace(RTrim(a.ＴＥＬ), '-', '') like :Tel escape '!'"));
        s.text(QStringLiteral("Tel"), QLatin1Char('%') + recipients::literalLikeText(CTel->Text()) + QLatin1Char('%'));
    }
    s.add(OrderBy(chosen));
    // The recipients in use on the reference date, for the statuses that list the others.
    QSet<QString> inUse;
    // For status 2 and 3 this pass only gathers IDs into inUse and adds nothing to the list.
    if (!ReadRows(*query, s, outOfUse ? &inUse : nullptr))
        return false;

    if (outOfUse) {
        ListStatement others;
        // A recipient may have several ended or future usages, hence distinct. Those in inUse are
        // skipped while reading: with a usage that ended in March and another running since April,
        // a reference date of 15 April does not list the person as ended.
        others.add(QStringLiteral("select distinct %1 from BASIC.要介護者マスタ a, %2 b "
                                  "where a.ＩＤ番号 = b.ＩＤ番号")
                       .arg(kListColumns, UsageTable()));
        if (status == QStringLiteral("2")) {
            others.add(QStringLiteral("and b.終了年月日 < :KijyunDate"));
            const TZXDateRange& ended = *CCyusiTaisyoKikan;
            if (!ended.FrDate()->IsNull()) {
                others.add(QStringLiteral("and b.終了年月日 >= :EndedFrom"));
                others.dateTime(QStringLiteral("EndedFrom"), ended.FrDate()->Date());
            }
            if (!ended.ToDate()->IsNull()) {
                others.add(QStringLiteral("and b.終了年月日 <= :EndedTo"));
                others.dateTime(QStringLiteral("EndedTo"), ended.ToDate()->Date());
            }
        } else {
            others.add(QStringLiteral("and b.開始年月日 > :KijyunDate"));
        }
        // Bound once for both branches above, which compare the same parameter with the end date
        // or the start date.
        others.dateTime(QStringLiteral("KijyunDate"), day);
        AddUsageFilters(others, true);
        AddPersonFilters(others);
        AddPeriodFilter(others);
        others.add(OrderBy(false));
        if (!ReadRows(*query, others, nullptr, &inUse))
            return false;
    }

    if (status == QStringLiteral("4") && !RemoveUsersOfOrganisations(*query))
        return false;
    // Must come before the benefit class check and the sort, which both read the levels set here.
    if (!LoadCertifications(*query))
        return false;
    const QString kind = CHokenKyufuKbn->Text();
    if (kind == QStringLiteral("3") || kind == QStringLiteral("4")) {
        // Kinds 3 and 4 select categories 2 and 3 of the preventive care history; the other kinds
        // go to KeepBenefitClass.
        if (!KeepPreventiveCategory(*query, kind == QStringLiteral("3") ? QStringLiteral("2") : QStringLiteral("3")))
            return false;
    } else {
        KeepBenefitClass();
    }
    // The list query does not select the care level, so this order can only be made in memory,
    // after loading and trimming.
    if (CHyojiJyun->Text() == QStringLiteral("3"))
        RiyosyaList->SortItems([](const TObject* AFirst, const TObject* ASecond) {
            return CompareRiyosyaByKaigoDo(*zx::zx_cast<const TZBRiyosyaB>(AFirst), *zx::zx_cast<const TZBRiyosyaB>(ASecond));
        });
    return true;
}

// Judges each recipient by the history row with the highest 履歴ＮＯ and removes those in another
// category. The query covers the whole history table, so rows of people not in the list are passed
// over.
bool TZBRiyosyaBListView::KeepPreventiveCategory(db::Query& query, const QString& category)
{
    ListStatement s;
    s.add(QStringLiteral("select a.ＩＤ番号, a.介護予防区分 from BASIC.R介護予防者Ｍ履歴 a, "
                         "(select ＩＤ番号, MAX(履歴ＮＯ) 最終履歴ＮＯ from BASIC.R介護予防者Ｍ履歴 group by ＩＤ番号) b "
                         "where a.ＩＤ番号 = b.ＩＤ番号 and a.履歴ＮＯ = b.最終履歴ＮＯ"));
    if (!s.build().open(query))
        return false;
    for (; !query.eof(); query.next()) {
        // Recipients without any history row stay.
        TZBRiyosyaB* user = FindByRiyosyaID(query.field(0).asText());
        if (user != nullptr && query.field(1).asText().trimmed() != category)
            RiyosyaList->Delete(RiyosyaList->IndexOf(user));
    }
    query.close();
    return true;
}

// With collect given, the IDs go into that set and the list is untouched; otherwise rows become
// list entries, leaving out IDs in skip. False means that the statement could not be opened.
bool TZBRiyosyaBListView::ReadRows(db::Query& query, const recipients::StatementBuilder& statement,
                                   QSet<QString>* collect, const QSet<QString>* skip)
{
    if (!statement.build().open(query))
        return false;
    const bool bornInMonth = CJyoukenSonota->Text() == QStringLiteral("4");
    const int month = rtl::toQDate(CKijyunbi->Date()).month();
    QString lastId;
    for (; !query.eof(); query.next()) {
        const QString id = query.field(QStringLiteral("ＩＤ番号")).asText();
        if (collect != nullptr) {
            collect->insert(id);
            continue;
        }
        // Joining the usage table returns a recipient once per matching usage. Comparing with the
        // last ID added drops these repeats, which relies on the sort order keeping rows of one ID
        // together.
        if (id == lastId || (skip != nullptr && skip->contains(id)))
            continue;
        // Compares the month alone, whatever the year, and leaves out recipients without a birth
        // date.
        if (bornInMonth) {
            const db::Field born = query.field(QStringLiteral("生年月日"));
            if (born.isNull() || rtl::toQDate(born.asDateTime()).month() != month)
                continue;
        }
        lastId = id;
        auto* item = zx::zx_cast<TZBRiyosyaB>(RiyosyaList->ZXAdd());
        // The key must be set first, because the displayed ID on the next line is read back from
        // it.
        item->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(id);
        item->DispRiyosyaID->SetText(item->ZXOpenKey()->ZXRiyosyaID()->GetRiyosyaID(1));
        recipients::readPersonRow(query, *item);
        recipients::readText(query, QStringLiteral("地域ＣＤ"), *item->TikiCD);
        recipients::readText(query, QStringLiteral("旧措置対象"), *item->KyuSotiTaisyo);
        recipients::readText(query, QStringLiteral("自立度障害"), *item->JiritudoSyougai);
        recipients::readText(query, QStringLiteral("自立度認知"), *item->JiritudoNinchi);
    }
    query.close();
    return true;
}

// Searches the database for a certification valid at some time in the given month, with the
// matching certificate and insurer number, and then looks the person up in the loaded list. Null
// therefore also means that the person exists but is not listed, so the list has to be loaded
// beforehand. If several rows match, the first one decides.
TZBRiyosyaB* TZBRiyosyaBListView::FindByHihokensya(const QString& AHokensyaNum, TDateTime AMonthDate,
                                                   const QString& AHihokensyaNum)
{
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return nullptr;
    bool numeric = false;
    const qint64 insurer = AHokensyaNum.trimmed().toLongLong(&numeric);
    recipients::Statement select(QStringLiteral(
        "select N.ＩＤ番号 from BASIC.要介護認定情報履歴 N, BASIC.介護保険証 H, BASIC.市町村マスタ C "
        "where N.有効期間開始 <= :ToDate and N.有効期間終了 >= :FrDate and N.ＩＤ番号 = H.ＩＤ番号 "
        "and N.交付年月日 = H.交付年月日 and H.被保険者番号 = :HihokensyaNum and H.市町村ＣＤ = C.市町村ＣＤ "
        "and C.保険者番号 = :HokensyaNum"));
    select.dateTime(QStringLiteral("ToDate"), rtl::fromQDate(monthEnd(AMonthDate)))
        .dateTime(QStringLiteral("FrDate"), rtl::fromQDate(monthStart(AMonthDate)))
        .text(QStringLiteral("HihokensyaNum"), AHihokensyaNum)
        .integer(QStringLiteral("HokensyaNum"), numeric ? insurer : -1);
    if (!select.open(*query))
        return nullptr;
    const QString id = query->eof() ? QString() : query->field(0).asText();
    query->close();
    return id.isEmpty() ? nullptr : FindByRiyosyaID(id);
}

// Leaves those with no usage at the selected organisations. Dates are not considered, so a past or
// future usage also removes a recipient; with no organisation selected, a usage anywhere does.
bool TZBRiyosyaBListView::RemoveUsersOfOrganisations(db::Query& query)
{
    ListStatement s;
    s.add(QStringLiteral("select distinct b.ＩＤ番号 from %1 b where b.ＩＤ番号 is not null").arg(UsageTable()));
    addOrganisations(s, QStringLiteral("b.サービス機関ＣＤ"), *CKikanIDS, *CKikanCD);
    if (!s.build().open(query))
        return false;
    for (; !query.eof(); query.next()) {
        if (TZBRiyosyaB* user = FindByRiyosyaID(query.field(0).asText()))
            RiyosyaList->Delete(RiyosyaList->IndexOf(user));
    }
    query.close();
    return true;
}

// Fills in level, validity and certificate data for the listed recipients. Rows arrive newest
// issue first within each recipient, and the first row with a level settles the current values, so
// the descending sort is essential.
bool TZBRiyosyaBListView::LoadCertifications(db::Query& query)
{
    if (RiyosyaList->Count() == 0)
        return true;
    const bool wholeMonth = CRiyoJyokyo->Text() == QStringLiteral("5");
    const TDateTime day = CKijyunbi->Date();
    const TDateTime from = wholeMonth ? rtl::fromQDate(monthStart(day)) : day;
    const TDateTime to = wholeMonth ? rtl::fromQDate(monthEnd(day)) : day;
    // The outer join keeps a certification that has no certificate with the same issue date; its
    // certificate columns then come back null.
    recipients::Statement select(QStringLiteral(
        "select a.ＩＤ番号, a.認定状況, a.二次要介護区分ＣＤ, a.有効期間開始, a.有効期間終了, a.認定決定日, "
        "b.被保険者番号, b.市町村ＣＤ from BASIC.要介護認定情報履歴 a, BASIC.介護保険証 b "
        "where a.有効期間開始 <= :ToDate and a.有効期間終了 >= :FrDate and a.ＩＤ番号 = b.ＩＤ番号 (+) "
        "and a.交付年月日 = b.交付年月日 (+) "
        "order by a.ＩＤ番号, a.交付年月日 desc, a.有効期間開始 desc, a.申請種別ＣＤ desc"));
    select.dateTime(QStringLiteral("ToDate"), to).dateTime(QStringLiteral("FrDate"), from);
    if (!select.open(query))
        return false;
    QHash<QString, TZBRiyosyaB*> listed;
    // Inserting backwards means that, if an ID were listed twice, the first entry would stay in
    // the map, the same one FindByRiyosyaID returns.
    for (int index = RiyosyaList->Count() - 1; index >= 0; --index)
        listed.insert(recipients::storedId(*Riyosya(index)), Riyosya(index));
    const TDateTime firstDay = rtl::fromQDate(monthStart(day));
    for (; !query.eof(); query.next()) {
        TZBRiyosyaB* item = listed.value(query.field(QStringLiteral("ＩＤ番号")).asText());
        if (item == nullptr)
            continue;
        // A certification without its level (still pending) gives none: an older certification
        // valid in the period then gives the level, the validity and the certificate.
        const db::Field levelField = query.field(QStringLiteral("二次要介護区分ＣＤ"));
        const std::optional<qint32> level =
            levelField.isNull() ? std::nullopt : std::optional<qint32>(static_cast<qint32>(levelField.asInteger()));
        if (item->VYokaigoKubunCD->IsNull()) {
            if (level)
                item->VYokaigoKubunCD->SetNumber(*level);
            recipients::readRange(query, QStringLiteral("有効期間開始"), QStringLiteral("有効期間終了"),
                                  *item->VNinteiYukoKikan);
            recipients::readText(query, QStringLiteral("被保険者番号"), *item->VHihokensyaNum);
            item->VHokensyaCD->SetText(recipients::integerText(query, QStringLiteral("市町村ＣＤ")));
            recipients::readDate(query, QStringLiteral("認定決定日"), *item->VNinteiDate);
        } else if (wholeMonth && item->VNinteiYukoKikan->FrDate()->Date() > firstDay &&
                   item->VYokaigoKubunCD_P->IsNull()) {
            // The level changed within the month: keep the earlier one.
            if (level && *level != item->VYokaigoKubunCD->Number())
                item->VYokaigoKubunCD_P->SetNumber(*level);
        }
    }
    query.close();
    return true;
}
