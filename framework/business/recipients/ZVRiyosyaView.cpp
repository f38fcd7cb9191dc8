/*
 * Turns the conditions that are set into one Oracle-style select, fills the list from its rows,
 * and then adds room and care-manager data with two further queries. The path is LoadFromDB, then
 * LoadRooms, the optional room sort and LoadCareManagers; the last three run only when both
 * operation group and business are given. These steps share the result list and find its items by
 * recipient ID, so the list must be filled first. The free function fSetSelRiyosya is the writing
 * side: it maintains the selection table that LoadFromDB joins for the state "9".
 */
#include "framework/business/recipients/ZVRiyosyaView.h"

#include "framework/core/ZXCoreServices.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/business/recipients/ZVRiyosya.h"

#include <algorithm>
#include <limits>

ZX_REGISTER_CLASS(TZVRiyosyaView, TZXBasic)

namespace {

// Written by fSetSelRiyosya and joined by LoadFromDB for the state "9"; both sides must agree on
// its columns.
const QString kSelections = QStringLiteral("GROUPWARE.SU選択利用者");
// Serves twice: as a filter in LoadFromDB and as the source of the care-manager members in
// LoadCareManagers.
const QString kCareManagement = QStringLiteral("GROUPWARE.ZXケアマネVIEW");

// Creates one condition and hands its ownership to the view through the unique_ptr; the plain
// pointer returned is what the FC fields keep.
template <class T>
T* condition(TZXBasic& owner)
{
    return owner.KeyInsert(std::make_unique<T>());
}

TZXSystemConnection host()
{
    return TZXSystemConnection{}.Resolved();
}

// The text with trailing blanks removed, in the statement.
QString rtrimmed(const QString& AColumn)
{
    return QStringLiteral("rtrim(%1)").arg(AColumn);
}

// Whole years from the birth date to the day.
int ageOn(TDateTime ABirth, TDateTime ADay)
{
    int birthYear = 0, birthMonth = 0, birthDay = 0, year = 0, month = 0, day = 0;
    rtl::decodeDate(ABirth, birthYear, birthMonth, birthDay);
    rtl::decodeDate(ADay, year, month, day);
    int age = year - birthYear;
    if (month < birthMonth || (month == birthMonth && day < birthDay))
        --age;
    return age;
}

// Used both as select list and as GROUP BY. The joins can return several rows per recipient, for
// example three usages in one period, and grouping by the same columns folds them back into one. A
// column added here is grouped too, and the load loop reads it by its name without the alias.
const QString kSelectedColumns = QStringLiteral(
    "a.ＩＤ番号,a.氏名姓,a.氏名名,a.氏名姓カナ,a.氏名名カナ,a.性別,a.地域ＣＤ,a.生年月日,a.郵便番号,a.住所１,a.住所２,"
    "a.ＴＥＬ,a.携帯番号,a.自立度障害,a.自立度認知,a.ＦＡＸ１,a.ＦＡＸ２,a.ＦＡＸ３");

} // namespace

TZVRiyosyaView::TZVRiyosyaView(TObject* AOwner) : TZXBasic(AOwner)
{
    // Inserted as a member and not as a key, because the results must go with each Clear while the
    // conditions below stay. The list is created for TZVRiyosya, which the casts of its items in
    // this file rely on.
    FRiyosyaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZVRiyosya>()));
    FCRiyosyaID = condition<TZXText>(*this);
    FCRiyosyaKana = condition<TZXText>(*this);
    FCSeibetuCD = condition<TZXText>(*this);
    FCHyojiJyun = condition<TZXText>(*this);
    FCUnyoGroupID = condition<TZXNumber>(*this);
    FCUnyoProjectID = condition<TZXNumber>(*this);
    FCRiyoJyokyo = condition<TZXText>(*this);
    FCKijyunbi = condition<TZXDate>(*this);
    FCCyusiTaisyoST = condition<TZXDate>(*this);
    FCSienSenmonin = condition<TZXNumber>(*this);
    FCCMDispSeparate = condition<TZXBoolean>(*this);
    FCJissekiKikanKbn = condition<TZXText>(*this);
    FCJissekiSyokuinID = condition<TZXNumber>(*this);
    FCItakuUmu = condition<TZXText>(*this);
    FCItakuKikanCD = condition<TZXNumber>(*this);
    FCTikiCD = condition<TZXText>(*this);
    FCRiyoDateRange = condition<TZXDateRange>(*this);
    FCUnyoKbnID = condition<TZXNumber>(*this);
    FCTel = condition<TZXText>(*this);
    FCAddress = condition<TZXText>(*this);
    FCKazokuKana = condition<TZXText>(*this);
    FCFrAge = condition<TZXNumber>(*this);
    FCToAge = condition<TZXNumber>(*this);
    FCBirthMonthDate = condition<TZXDate>(*this);
    FCSearchKeyWord = condition<TZXText>(*this);
    FCHiHokensyaNum = condition<TZXText>(*this);
    FCSvcKikanID = condition<TZXNumber>(*this);
    FCForceNotLoad = condition<TZXBoolean>(*this);
    // A new view therefore starts with the in-service condition, but that condition only takes
    // effect once ServiceOrganisations finds at least one code.
    FCRiyoJyokyo->SetText(QStringLiteral("1"));
    FCKijyunbi->SetDate(rtl::today());
}

// Gives nullptr when the group, the business or the register is not set, so callers must test the
// result before use.
const TZXUnyoProject* TZVRiyosyaView::Business() const
{
    if (FCUnyoGroupID->IsNull() || FCUnyoProjectID->IsNull() || FUnyoGroupCtrl == nullptr)
        return nullptr;
    return FUnyoGroupCtrl->FindUnyoProject(FCUnyoGroupID->Number(), FCUnyoProjectID->Number());
}

bool TZVRiyosyaView::PaddedIdOrder() const
{
    // A negative value means that no caller has chosen; 0 and 1 come from SetPaddedIdOrder and win
    // over the host's setting.
    if (FPaddedIdOrder >= 0)
        return FPaddedIdOrder == 1;
    // Each level of the settings may be absent; the order then falls back to the plain ID text.
    const TZXKankyoSet* settings = gFuncParam != nullptr ? gFuncParam->clKankyoSet : nullptr;
    return settings != nullptr && settings->KankyoSyokuinSet != nullptr
           && settings->KankyoSyokuinSet->RiyosyaIDSortHoho->Text() == QStringLiteral("2");
}

// Goes from the narrowest source to the widest: the single organisation given, then the
// organisations of the business, then those of all businesses in the group. The last step is also
// reached when the business is not given or not found.
QStringList TZVRiyosyaView::ServiceOrganisations() const
{
    if (!FCSvcKikanID->IsNull())
        return {FCSvcKikanID->Text()};
    if (FCUnyoGroupID->IsNull() || FUnyoGroupCtrl == nullptr)
        return {};
    if (const TZXUnyoProject* project = Business())
        return project->KikanList()->Strings();
    // Two businesses may share an organisation, so a code can occur twice here; in the IN list
    // this changes nothing.
    QStringList codes;
    if (const TZXUnyoGroup* group = FUnyoGroupCtrl->FindUnyoGroup(FCUnyoGroupID->Number())) {
        for (int i = 0; i < group->UnyoProjectList()->Count(); ++i)
            codes << static_cast<const TZXUnyoProject*>(group->UnyoProjectList()->Items(i))->KikanList()->Strings();
    }
    return codes;
}

bool TZVRiyosyaView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // Tested after the base class has done its part, so the caller gets success without a query
    // being run.
    if (FCForceNotLoad->Value())
        return true;

    // Makes the parameter objects that are bound below. It is declared before the statement and so
    // destroyed after it, which keeps the bound values alive for as long as the statement exists.
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(host(), rmSelect);
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("a"));
    sql.AddField(kSelectedColumns);
    sql.AddGroupBy(kSelectedColumns);
    // One counter serves both helper lambdas, so no parameter name occurs twice: two texts
    // followed by two organisation codes give P1, P2, 機関3 and 機関4.
    int parameterNumber = 0;
    // A condition with its text parameters: each "?" of the text becomes one
    // parameter bound to the next value.
    const auto addCondition = [&](QString AText, const QStringList& AValues) {
        for (const QString& value : AValues) {
            const QString name = QStringLiteral("P%1").arg(++parameterNumber);
            // Replaces the first mark still left, so the values must come in the order of the
            // marks. As the second parameter, "a.性別 = ?" becomes "a.性別 = :P2". The value itself
            // never enters the statement text, so a "?" typed by the user cannot be taken for a
            // mark.
            AText.replace(AText.indexOf(u'?'), 1, u':' + name);
            sql.AddWhereParam(name, values.Text(value));
        }
        sql.AddWhereString(AText);
    };

    // Position 1 means a match at the very start, which gives a prefix search without LIKE and its
    // wildcards.
    if (!FCRiyosyaID->IsNull())
        addCondition(QStringLiteral("instr(a.ＩＤ番号, ?) = 1"), {FCRiyosyaID->Text()});
    // The trailing blanks must go before the two names are joined: only then does a text that runs
    // from the family name into the given name, such as "ヤマダタ" for ヤマダ タロウ, match.
    if (!FCRiyosyaKana->IsNull())
        addCondition(QStringLiteral("instr(%1 || %2, ?) = 1").arg(rtrimmed(QStringLiteral("a.氏名姓カナ")),
                                                                  rtrimmed(QStringLiteral("a.氏名名カナ"))),
                     {FCRiyosyaKana->Text()});
    if (!FCSeibetuCD->IsNull())
        addCondition(QStringLiteral("a.性別 = ?"), {FCSeibetuCD->Text()});
    if (!FCBirthMonthDate->IsNull()) {
        int year = 0, month = 0, dayOfMonth = 0;
        rtl::decodeDate(FCBirthMonthDate->Date(), year, month, dayOfMonth);
        // Two digits with a leading zero, because to_char with 'MM' yields "03" for March and a
        // bare "3" would not equal it.
        addCondition(QStringLiteral("to_char(a.生年月日, 'MM') = ?"), {QStringLiteral("%1").arg(month, 2, 10, QChar(u'0'))});
    }
    if (!FCTikiCD->IsNull())
        addCondition(QStringLiteral("a.地域ＣＤ = ?"), {FCTikiCD->Text()});
    // The "-" placed between the two numbers keeps a run of digits from matching across their
    // border. With 0312 and 0901 the text "20" is not found in "0312-0901", though it would be in
    // "03120901".
    if (!FCTel->IsNull())
        addCondition(QStringLiteral("instr(replace(rtrim(a.ＴＥＬ), '-') || '-' || replace(rtrim(a.携帯番号), '-'), ?) > 0"),
                     {FCTel->Text()});
    if (!FCAddress->IsNull())
        addCondition(QStringLiteral("instr(rtrim(a.住所１ || a.住所２), ?) > 0"), {FCAddress->Text()});
    // Uses exists instead of a join, so several matching family members do not multiply the
    // recipient's rows.
    if (!FCKazokuKana->IsNull())
        addCondition(QStringLiteral("exists (select f.ＩＤ番号 from BASIC.家族状況 f where f.ＩＤ番号 = a.ＩＤ番号 "
                                    "and instr(%1 || %2, ?) = 1)")
                         .arg(rtrimmed(QStringLiteral("f.氏名姓カナ")), rtrimmed(QStringLiteral("f.氏名名カナ"))),
                     {FCKazokuKana->Text()});

    // One bound parameter per organisation code, queued for the next condition text.
    const auto codePlaceholders = [&](const QStringList& ACodes) {
        QStringList placeholders;
        for (const QString& code : ACodes) {
            const QString name = QStringLiteral("機関%1").arg(++parameterNumber);
            placeholders << u':' + name;
            // The parameters are added to the statement right here, so the returned list has to be
            // used in a condition or table text of the same statement.
            sql.AddWhereParam(name, values.Number(code.toInt()));
        }
        return placeholders.join(u',');
    };

    // The state selects which table is joined. The joins are inner joins, so a recipient without a
    // matching row there drops out of the result.
    const QString state = FCRiyoJyokyo->Text();
    const bool recentlySelected = state == QStringLiteral("9");
    if (recentlySelected) {
        sql.AddTable(kSelections, QStringLiteral("rs"));
        sql.AddField(QStringLiteral("rs.最終選択日時"));
        // The selection time is in the select list and in the sort order, so the grouped statement
        // needs it in GROUP BY as well.
        sql.AddGroupBy(QStringLiteral("rs.最終選択日時"));
        sql.AddWhereString(QStringLiteral("rs.ＩＤ番号 = a.ＩＤ番号"));
        sql.AddWhere(QStringLiteral("rs.ユーザーID = :選択ユーザー"), QStringLiteral("選択ユーザー"), values.Number(zx::coreServices().loginUserID()));
        // Group and business narrow the selections only when given; otherwise the user's
        // selections from all groups or businesses are listed.
        if (!FCUnyoGroupID->IsNull())
            sql.AddWhere(QStringLiteral("rs.運用グループID = :選択グループ"), QStringLiteral("選択グループ"), FCUnyoGroupID);
        if (!FCUnyoProjectID->IsNull())
            sql.AddWhere(QStringLiteral("rs.運用事業ID = :選択事業"), QStringLiteral("選択事業"), FCUnyoProjectID);
    } else if (state == QStringLiteral("5")) {
        // Joins the single usage rows, not a summary, because each period has to be tested for
        // overlap on its own; the grouping removes the repeats.
        sql.AddTable(QStringLiteral("BASIC.利用履歴"), QStringLiteral("rr"));
        sql.AddWhereString(QStringLiteral("rr.ＩＤ番号 = a.ＩＤ番号"));
        sql.AddWhereDateRange2(QStringLiteral("rr.開始年月日"), QStringLiteral("rr.終了年月日"), FCRiyoDateRange->FrDate(),
                               FCRiyoDateRange->ToDate());
        const TZXUnyoProject* project = Business();
        const TStringList* organisations = project == nullptr ? nullptr : project->KikanList();
        if (project != nullptr && !FCUnyoKbnID->IsNull()) {
            const TZXDetailCapacity* detail = project->FindDetailCapacity(FCUnyoKbnID->Number());
            organisations = detail == nullptr ? nullptr : detail->KikanList();
        }
        // No list at all means no restriction by organisation, while a list without codes must
        // match nobody. The "1 = 0" expresses this, since an empty IN list is not valid SQL.
        if (organisations != nullptr) {
            const QStringList codes = organisations->Strings();
            if (codes.isEmpty())
                sql.AddWhereString(QStringLiteral("1 = 0"));
            else
                sql.AddWhereString(QStringLiteral("rr.サービス機関ＣＤ in (%1)").arg(codePlaceholders(codes)));
        }
    } else if (!state.isEmpty()) {
        // "1" in service, "2" ended; any other state keeps the recipients with a usage at
        // the organisations, whatever its period.
        const QStringList codes = ServiceOrganisations();
        if (!codes.isEmpty()) {
            const QString placeholders = codePlaceholders(codes);
            // Sums up the usages to one row per recipient: 終了日無 is 1 as soon as one usage has no
            // end date, and 最終日 is the latest end date. The placeholders are made first because
            // they are part of this table text.
            sql.AddTable(QStringLiteral("(select ＩＤ番号, max(decode(終了年月日, null, 1, 0)) 終了日無, "
                                        "max(終了年月日) 最終日 from BASIC.利用履歴 where サービス機関ＣＤ in (%1) "
                                        "group by ＩＤ番号)")
                             .arg(placeholders),
                         QStringLiteral("b"));
            sql.AddWhereString(QStringLiteral("b.ＩＤ番号 = a.ＩＤ番号"));
            // The two tests are opposites, so a recipient is never in both states. If the last
            // usage ends on the 10th and none is open, the reference date 10th still gives "1" and
            // the 11th gives "2"; one open usage always gives "1".
            if (state == QStringLiteral("1")) {
                sql.AddWhere(QStringLiteral("(b.終了日無 = 1 or b.最終日 >= :基準日)"), QStringLiteral("基準日"), FCKijyunbi);
            } else if (state == QStringLiteral("2")) {
                sql.AddWhere(QStringLiteral("(b.終了日無 = 0 and b.最終日 < :基準日)"), QStringLiteral("基準日"), FCKijyunbi);
                if (!FCCyusiTaisyoST->IsNull())
                    sql.AddWhere(QStringLiteral("b.最終日 >= :中止対象開始"), QStringLiteral("中止対象開始"), FCCyusiTaisyoST);
            }
        }
    }

    if (!FCSienSenmonin->IsNull() || !FCItakuUmu->IsNull()) {
        sql.AddTable(kCareManagement, QStringLiteral("CV"));
        sql.AddWhereString(QStringLiteral("CV.利用者ID = a.ＩＤ番号"));
        // The entrusted organisation is looked at only together with 委託先有無; given alone it neither
        // joins the view nor adds a condition.
        if (!FCItakuUmu->IsNull()) {
            sql.AddWhere(QStringLiteral("CV.委託先有無 = :委託先有無"), QStringLiteral("委託先有無"), FCItakuUmu);
            if (!FCItakuKikanCD->IsNull())
                sql.AddWhere(QStringLiteral("CV.委託先事業者ＣＤ = :委託先事業者"), QStringLiteral("委託先事業者"), FCItakuKikanCD);
        }
        if (!FCSienSenmonin->IsNull())
            sql.AddWhere(QStringLiteral("CV.支援担当者ＣＤ = :支援担当者"), QStringLiteral("支援担当者"), FCSienSenmonin);
        // The same conditions are used by LoadCareManagers, so the rows that select a recipient
        // here and the rows shown for the recipient later follow one rule for period, group and
        // business.
        addCareManagementConditions(sql, QStringLiteral("CV"));
        if (state == QStringLiteral("5"))
            sql.AddWhereDateRange2(QStringLiteral("CV.開始日"), QStringLiteral("CV.終了日"), FCRiyoDateRange->FrDate(),
                                   FCRiyoDateRange->ToDate());
    }

    if (!FCJissekiKikanKbn->IsNull()) {
        bool isNumber = false;
        // Text that is not a number and negative numbers both end up as 0, which is the reference
        // month alone. With "2" and a reference date in June, the visits run from 1 April up to
        // but not including 1 July.
        const int monthsBack = std::max(0, FCJissekiKikanKbn->Text().trimmed().toInt(&isNumber));
        const TDateTime reference = FCKijyunbi->IsNull() ? rtl::today() : FCKijyunbi->Date();
        int year = 0, month = 0, dayOfMonth = 0;
        rtl::decodeDate(reference, year, month, dayOfMonth);
        const TDateTime firstOfMonth = rtl::encodeDate(year, month, 1);
        // The closing bracket is left off on purpose: the visitor condition may still be appended,
        // and the bracket follows when the text is added to the statement.
        QString visits = QStringLiteral(
            "exists (select hk.運用グループID from KANGO.HK訪問看護記録書2 hk, GROUPWARE.REイベント記録 re "
            "where re.運用グループID = hk.運用グループID and re.イベント日 = hk.イベント日 and re.イベントID = hk.イベントID "
            "and re.利用者ID = a.ＩＤ番号 and hk.訪問日 >= :訪問期間開始 and hk.訪問日 < :訪問期間翌月 "
            "and re.運用グループID = :訪問グループ and re.運用事業ID = :訪問事業");
        sql.AddWhereParam(QStringLiteral("訪問期間開始"), values.Date(rtl::incMonth(firstOfMonth, isNumber ? -monthsBack : 0)));
        // The upper limit is the first day of the next month and is excluded, so the length of the
        // month does not matter and visits on its last day count at any time of day.
        sql.AddWhereParam(QStringLiteral("訪問期間翌月"), values.Date(rtl::incMonth(firstOfMonth, 1)));
        sql.AddWhereParam(QStringLiteral("訪問グループ"), FCUnyoGroupID);
        sql.AddWhereParam(QStringLiteral("訪問事業"), FCUnyoProjectID);
        if (!FCJissekiSyokuinID->IsNull()) {
            visits += QStringLiteral(" and hk.主訪問者ID = :主訪問者");
            sql.AddWhereParam(QStringLiteral("主訪問者"), FCJissekiSyokuinID);
        }
        sql.AddWhereString(visits + u')');
    }

    QString keywords = FCSearchKeyWord->Text();
    keywords.replace(QChar(0x3000), u' ');
    // Empty parts are skipped, so double blanks or blanks at the ends add no keyword. Oracle
    // treats an empty text as null, and a condition with it would match nobody.
    const QStringList keywordList = keywords.split(u' ', Qt::SkipEmptyParts);
    // The keyword text also names h.被保険者番号, so the insurance join is needed for keywords as well
    // as for the insured number itself.
    const bool insured = !keywordList.isEmpty() || !FCHiHokensyaNum->IsNull();
    if (insured) {
        sql.AddTable(QStringLiteral("(select k.ＩＤ番号, k.被保険者番号 from BASIC.介護保険証 k where k.交付年月日 = "
                                    "(select max(k2.交付年月日) from BASIC.介護保険証 k2 where k2.ＩＤ番号 = k.ＩＤ番号))"),
                     QStringLiteral("h"));
        // The outer join keeps recipients without an insurance card, so that a keyword can still
        // match their other columns. A condition on the insured number drops them, as its instr on
        // null is not true.
        sql.AddWhereString(QStringLiteral("a.ＩＤ番号 = h.ＩＤ番号(+)"));
    }
    // Each keyword becomes a condition of its own over one joined text, so the keywords may match
    // in different columns. "upper" on both sides ignores the case of letters, the "*" is taken
    // out of the ID, and the gender code "2" can be found as 女.
    for (const QString& keyword : keywordList)
        addCondition(QStringLiteral("instr(upper(' ' || replace(a.ＩＤ番号, '*') || a.氏名姓 || a.氏名名 || a.氏名姓カナ || "
                                    "a.氏名名カナ || decode(a.性別, '2', '女', '男') || a.住所１ || a.住所２ || "
                                    "replace(a.ＴＥＬ, '-') || replace(a.携帯番号, '-') || h.被保険者番号), upper(?)) > 0"),
                     {keyword});
    if (!FCHiHokensyaNum->IsNull())
        addCondition(QStringLiteral("instr(h.被保険者番号, ?) > 0"), {FCHiHokensyaNum->Text()});

    // Read once and used for both the statement and the later room sort, so the two orders agree.
    const bool paddedIds = PaddedIdOrder();
    // Padding to 15 places makes the text order numeric: "9" and "12" would sort as "12", "9", but
    // with leading zeros 9 comes first.
    const QString idOrder = paddedIds ? QStringLiteral("lpad(replace(a.ＩＤ番号, '*'), 15, '0')") : QStringLiteral("a.ＩＤ番号");
    // Added before the other orders, so the selection time is the leading sort key and the display
    // order only decides between equal times.
    if (recentlySelected)
        sql.AddOrderBy(QStringLiteral("rs.最終選択日時 desc"));
    // The room-group order "3" is not known to this statement; it gets the ID order here, which
    // remains when group or business is missing.
    if (FCHyojiJyun->Text() == QStringLiteral("1"))
        sql.AddOrderBy(QStringLiteral("a.氏名姓カナ,a.氏名名カナ,") + idOrder);
    else if (paddedIds)
        sql.AddOrderBy(idOrder + QStringLiteral(",a.氏名姓カナ,a.氏名名カナ"));
    else
        sql.AddOrderBy(idOrder);

    sql.Run();
    if (sql.Error())
        return false;
    // The age is tested per row in the loop and not in the statement. It is the age today,
    // whatever reference date is set.
    const bool ageFilter = !FCFrAge->IsNull() || !FCToAge->IsNull();
    const TDateTime today = rtl::today();
    for (; !sql.GetEOF(); sql.Next()) {
        if (ageFilter) {
            const TDateTime birth = sql.LoadDateTime(QStringLiteral("生年月日"));
            // A missing birth date counts as age 0: such a recipient is dropped by a lower limit
            // of 1 or more, but passes when only an upper limit is given.
            const int age = birth == 0 ? 0 : ageOn(birth, today);
            // Both limits are inclusive, so 65 to 74 keeps recipients of exactly 65 and 74. Each
            // limit works without the other.
            if ((!FCFrAge->IsNull() && age < FCFrAge->Number()) || (!FCToAge->IsNull() && age > FCToAge->Number()))
                continue;
        }
        auto* item = static_cast<TZVRiyosya*>(FRiyosyaList->ZXAdd());
        item->OpenKeyAssign(ZXOpenKey());
        TZXRiyosyaID* id = item->ZXOpenKey()->ZXRiyosyaID();
        id->SetText(sql.LoadString(QStringLiteral("ＩＤ番号")));
        // Derived from the ID object, so the ID text must be set before this line.
        item->DispRiyosyaID()->SetText(id->RiyosyaID_D());
        TZXPersonName& name = *item->PersonName();
        name.SetSei(sql.LoadString(QStringLiteral("氏名姓")));
        name.SetMei(sql.LoadString(QStringLiteral("氏名名")));
        name.SetSeiKana(sql.LoadString(QStringLiteral("氏名姓カナ")));
        name.SetMeiKana(sql.LoadString(QStringLiteral("氏名名カナ")));
        // The full name is put together from the name parts, so it can only be taken after all of
        // them are set.
        id->SetRiyosyaName(name.GetFullName(0));
        sql.LoadClass(QStringLiteral("性別"), item->SeibetuCD());
        sql.LoadClass(QStringLiteral("地域ＣＤ"), item->TikiCD());
        sql.LoadClass(QStringLiteral("生年月日"), item->BirthDay());
        item->Yubin()->SetYubinText(sql.LoadString(QStringLiteral("郵便番号")));
        item->Address()->SetAddress1(sql.LoadString(QStringLiteral("住所１")));
        item->Address()->SetAddress2(sql.LoadString(QStringLiteral("住所２")));
        item->Tel()->SetTelText(sql.LoadString(QStringLiteral("ＴＥＬ")));
        item->Keitai()->SetTelText(sql.LoadString(QStringLiteral("携帯番号")));
        item->Fax()->SetTel1(sql.LoadString(QStringLiteral("ＦＡＸ１")));
        item->Fax()->SetTel2(sql.LoadString(QStringLiteral("ＦＡＸ２")));
        item->Fax()->SetTel3(sql.LoadString(QStringLiteral("ＦＡＸ３")));
        sql.LoadClass(QStringLiteral("自立度障害"), item->JiritudoSyougai());
        sql.LoadClass(QStringLiteral("自立度認知"), item->JiritudoNinchi());
    }
    sql.Fin();
    // Rooms and care managers are looked up per group and business; without both, the basic data
    // is already the complete and successful result.
    if (FCUnyoGroupID->IsNull() || FCUnyoProjectID->IsNull())
        return true;
    if (!LoadRooms(FCKijyunbi->IsNull() ? today : FCKijyunbi->Date()))
        return false;
    // Has to follow LoadRooms, which fills the sort index compared here.
    if (FCHyojiJyun->Text() == QStringLiteral("3")) {
        // Room-group order, then kana and ID; recipients without a room last. The
        // latest selections keep their time order.
        FRiyosyaList->SortItems([&](const TObject* ALeft, const TObject* ARight) {
            const auto* left = static_cast<const TZVRiyosya*>(ALeft);
            const auto* right = static_cast<const TZVRiyosya*>(ARight);
            if (recentlySelected)
                return false;
            const auto order = [](const TZVRiyosya* AItem) {
                // The largest int stands for a missing room and so puts these recipients behind
                // every real index.
                return AItem->V_RoomSortIdx()->IsNull() ? std::numeric_limits<int>::max() : AItem->V_RoomSortIdx()->Number();
            };
            if (order(left) != order(right))
                return order(left) < order(right);
            const QString leftKana = left->PersonName()->SeiKana() + left->PersonName()->MeiKana();
            const QString rightKana = right->PersonName()->SeiKana() + right->PersonName()->MeiKana();
            if (leftKana != rightKana)
                return leftKana < rightKana;
            // Repeats the ID order of the statement in memory: padded to 15 places when IDs are
            // ordered as numbers, otherwise the stored text.
            const auto idKey = [paddedIds](const TZVRiyosya* AItem) {
                const TZXRiyosyaID* id = AItem->ZXOpenKey()->ZXRiyosyaID();
                return paddedIds ? id->RiyosyaID_D().rightJustified(15, u'0') : id->Text();
            };
            return idKey(left) < idKey(right);
        });
    }
    return LoadCareManagers();
}

// Reads the assignments of the whole group and business in one query and then picks out the listed
// recipients, instead of running one query per recipient. Recipients without an assignment keep
// empty room members.
bool TZVRiyosyaView::LoadRooms(TDateTime ADay)
{
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(host(), rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("RE2"));
    sql.AddTable(QStringLiteral("BASIC.RI異動居室"), QStringLiteral("IR2"));
    sql.AddTable(QStringLiteral("GROUPWARE.UG居室情報"), QStringLiteral("RM"));
    sql.AddTable(QStringLiteral("GROUPWARE.UG居室グループ"), QStringLiteral("RG"));
    // The sort index is the position of the room group, not of the room; the alias 居室順番 is the
    // name under which it is loaded below.
    sql.AddField(QStringLiteral("RE2.利用者ID,IR2.居室ID,RM.居室名,RM.居室グループID,RG.居室グループ名,RG.順番 居室順番"));
    // These are inner joins, so an assignment counts only if its event, its room and the room's
    // group all exist.
    sql.AddWhereString(QStringLiteral("RE2.運用グループID = IR2.運用ID and RE2.イベント日 = IR2.イベント日 and "
                                      "RE2.イベントID = IR2.イベントID"));
    sql.AddWhereString(QStringLiteral("RM.運用グループID = RE2.運用グループID and RM.運用事業ID = RE2.運用事業ID and "
                                      "RM.居室ID = IR2.居室ID"));
    sql.AddWhereString(QStringLiteral("RG.運用グループID = RM.運用グループID and RG.運用事業ID = RM.運用事業ID and "
                                      "RG.居室グループID = RM.居室グループID"));
    sql.AddWhere(QStringLiteral("RE2.運用グループID = :居室グループ"), QStringLiteral("居室グループ"), FCUnyoGroupID);
    sql.AddWhere(QStringLiteral("RE2.運用事業ID = :居室事業"), QStringLiteral("居室事業"), FCUnyoProjectID);
    // The first and last day both belong to the assignment, and a missing end date means it is
    // still open. The parameter occurs twice in the text but is bound once.
    sql.AddWhere(QStringLiteral("IR2.開始日 <= :居室基準日 and (IR2.終了日 is null or IR2.終了日 >= :居室基準日)"),
                 QStringLiteral("居室基準日"), values.Date(ADay));
    // Sorting by recipient first brings the rows of each one together, which the loop below
    // depends on. Within a recipient the latest start leads; for equal starts Oracle puts null
    // first in descending order, so an open assignment comes before an ended one.
    sql.AddOrderBy(QStringLiteral("RE2.利用者ID,IR2.開始日 desc,IR2.終了日 desc,RE2.イベント日 desc,RE2.イベントID desc"));
    sql.Run();
    if (sql.Error())
        return false;
    QString previous;
    // Needed because "previous" starts out empty: without it, a first row with an empty ID would
    // look like a repeat.
    bool first = true;
    for (; !sql.GetEOF(); sql.Next()) {
        const QString recipient = sql.LoadString(QStringLiteral("利用者ID"));
        // The first row of each recipient is the assignment in force.
        if (!first && recipient == previous)
            continue;
        first = false;
        previous = recipient;
        // Does not stop at the first hit, so every list item with this ID gets the room.
        for (int i = 0; i < FRiyosyaList->Count(); ++i) {
            auto* item = static_cast<TZVRiyosya*>(FRiyosyaList->Items(i));
            if (item->ZXOpenKey()->ZXRiyosyaID()->Text() != recipient)
                continue;
            sql.LoadClass(QStringLiteral("居室ID"), item->V_RoomID());
            sql.LoadClass(QStringLiteral("居室名"), item->V_RoomName());
            sql.LoadClass(QStringLiteral("居室グループID"), item->V_RoomGroupID());
            sql.LoadClass(QStringLiteral("居室グループ名"), item->V_RoomGroupName());
            sql.LoadClass(QStringLiteral("居室順番"), item->V_RoomSortIdx());
        }
    }
    sql.Fin();
    return true;
}

// The alias is put into the text so that the conditions fit the caller's statement. The parameter
// names start with CV because LoadFromDB may bind its own 基準日 in the same statement. Missing start
// or end dates count as open, and a business is only used together with a group.
void TZVRiyosyaView::addCareManagementConditions(TZXSQL& ASql, const QString& AAlias) const
{
    if (!FCKijyunbi->IsNull())
        ASql.AddWhere(QStringLiteral("(%1.開始日 is null or %1.開始日 <= :CV基準日) and (%1.終了日 is null or %1.終了日 >= :CV基準日)")
                          .arg(AAlias),
                      QStringLiteral("CV基準日"), FCKijyunbi);
    if (!FCUnyoGroupID->IsNull()) {
        ASql.AddWhere(AAlias + QStringLiteral(".運用グループID = :CVグループ"), QStringLiteral("CVグループ"), FCUnyoGroupID);
        if (!FCUnyoProjectID->IsNull())
            ASql.AddWhere(AAlias + QStringLiteral(".運用事業ID = :CV事業"), QStringLiteral("CV事業"), FCUnyoProjectID);
    }
}

// Reads the rows of the view that are valid for the reference date, group and business, and copies
// them to the items with the same recipient ID. If a recipient has several rows, a later one
// overwrites the members set by an earlier one.
bool TZVRiyosyaView::LoadCareManagers()
{
    TZXLockingSQL sql;
    sql.IniOn(host(), rmSelect);
    sql.AddTable(kCareManagement, QStringLiteral("CV"));
    sql.AddField(QStringLiteral("CV.*"));
    addCareManagementConditions(sql, QStringLiteral("CV"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        const QString recipient = sql.LoadString(QStringLiteral("利用者ID"));
        for (int i = 0; i < FRiyosyaList->Count(); ++i) {
            auto* item = static_cast<TZVRiyosya*>(FRiyosyaList->Items(i));
            if (item->ZXOpenKey()->ZXRiyosyaID()->Text() != recipient)
                continue;
            // A row without a support organisation leaves these members as they are; the entrusted
            // organisation's members below are taken from every row.
            if (!sql.LoadString(QStringLiteral("支援事業者名")).isEmpty()) {
                sql.LoadClass(QStringLiteral("支援種類ＣＤ"), item->V_CMSyuruiCD());
                sql.LoadClass(QStringLiteral("支援事業者名"), item->V_CMKikanName());
                sql.LoadClass(QStringLiteral("支援担当番号"), item->V_CMTantoNum());
                item->V_CMTantoName()->SetText(sql.LoadString(QStringLiteral("支援担当名")).trimmed());
                sql.LoadClass(QStringLiteral("支援事業者ＣＤ"), item->V_CMKikanCD());
            }
            sql.LoadClass(QStringLiteral("委託先有無"), item->V_CMItakuSakiUmu());
            sql.LoadClass(QStringLiteral("委託先事業者名"), item->V_CMItakuSakiKikanName());
            sql.LoadClass(QStringLiteral("委託先担当番号"), item->V_CMItakuSakiTantoNum());
            sql.LoadClass(QStringLiteral("委託先担当名"), item->V_CMItakuSakiTantoName());
        }
    }
    sql.Fin();
    return true;
}

// Reads the newest choices first and then either updates the recipient's row or prunes and
// inserts. With a count of 3 and the choices C, B, A, a new N deletes A and leaves N, C, B;
// choosing B again only renews its time and gives B, C, A.
bool fSetSelRiyosya(const TZVRiyosya& ARecord, int AUserID, const QString& AUnyoGroupID,
                    const QString& AUnyoProjectID, int AKeepCount, TDateTime ANow)
{
    TZXBoundValues values;
    const TZXNumber* user = values.Number(AUserID);
    // An empty text is stored as -1 and not as null, because an SQL comparison with null is never
    // true and the rows would not be found again.
    const TZXNumber* group = values.Number(AUnyoGroupID.isEmpty() ? -1 : AUnyoGroupID.toInt());
    const TZXNumber* project = values.Number(AUnyoProjectID.isEmpty() ? -1 : AUnyoProjectID.toInt());
    const TZXRiyosyaID* recipient = ARecord.ZXOpenKey()->ZXRiyosyaID();
    TZXDateTime now;
    now.SetDateTime(ANow);
    // Shared by the select, the update and the delete, so that all of them work on the same user's
    // choices in the same group and business.
    const auto restrict = [&](TZXSQL& ASql) {
        ASql.AddWhereEqual(QStringLiteral("ユーザーID"), user);
        ASql.AddWhereEqual(QStringLiteral("運用グループID"), group);
        ASql.AddWhereEqual(QStringLiteral("運用事業ID"), project);
    };

    bool found = false;
    // Stays null while there are fewer other choices than the count; nothing is deleted in that
    // case.
    TZXDateTime oldestKept;
    {
        TZXLockingSQL sql;
        sql.IniOn(host(), rmSelect);
        sql.AddTable(kSelections);
        sql.AddField(QStringLiteral("ＩＤ番号,最終選択日時"));
        restrict(sql);
        sql.AddOrderBy(QStringLiteral("最終選択日時 desc"));
        sql.Run();
        if (sql.Error())
            return false;
        int counted = 0;
        for (; !sql.GetEOF(); sql.Next()) {
            // Tested before counting, so a recipient in the very last kept place is still found.
            // One further down is not reached: the delete removes its old row and the insert
            // writes a new one.
            if (sql.LoadString(QStringLiteral("ＩＤ番号")) == recipient->Text()) {
                found = true;
                break;
            }
            // Stops at the row that fills the count. Its time becomes the limit for the delete,
            // which makes room for the new choice.
            if (++counted >= AKeepCount) {
                sql.LoadClass(QStringLiteral("最終選択日時"), &oldestKept);
                break;
            }
        }
        sql.Fin();
    }

    TZXLockingSQL sql;
    if (found) {
        sql.IniOn(host(), rmUpdate);
        sql.AddTable(kSelections);
        sql.SaveClass(QStringLiteral("最終選択日時"), &now);
        restrict(sql);
        // Narrows the update to the one recipient; without it all choices of the user in this
        // group and business would get the new time.
        sql.AddWhere(QStringLiteral("ＩＤ番号 = :選択ＩＤ"), QStringLiteral("選択ＩＤ"), recipient);
        sql.Run();
        return !sql.Error();
    }
    if (!oldestKept.IsNull()) {
        sql.IniOn(host(), rmDelete);
        sql.AddTable(kSelections);
        restrict(sql);
        // Includes the limit itself, so the last counted row goes too, along with any others of
        // the same time. Together with the insert that follows, the count is kept.
        sql.AddWhere(QStringLiteral("最終選択日時 <= :最古"), QStringLiteral("最古"), &oldestKept);
        sql.Run();
        if (sql.Error())
            return false;
    }
    sql.IniOn(host(), rmInsert);
    sql.AddTable(kSelections);
    sql.SaveClass(QStringLiteral("ユーザーID"), user);
    sql.SaveClass(QStringLiteral("運用グループID"), group);
    sql.SaveClass(QStringLiteral("運用事業ID"), project);
    sql.SaveClass(QStringLiteral("ＩＤ番号"), recipient);
    sql.SaveClass(QStringLiteral("最終選択日時"), &now);
    sql.Run();
    return !sql.Error();
}
