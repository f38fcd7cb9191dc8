/*
 * Reads what the claim target list shows, building each SQL text at run time and turning the
 * result rows into plain structs. The caller hands in the query object, and each read closes it,
 * sets text and parameters, walks the result and closes it again, so one query can serve them in
 * turn. Two join helpers tie other tables to the statement header, which has the alias A. The
 * select list keeps one column order for each form, because rows are read by position. Codes and
 * dates stay as stored in the row, and the row turns them into display text on request.
 */
#include "modules/claims/targets/ClaimTargetQuery.h"

#include "modules/claims/targets/ClaimStateCodes.h"

#include "framework/core/FuncParam.h"
#include "framework/forms/ZXClaimMonthScreen.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QStringList>

#include <algorithm>

namespace claimtargets {

namespace {

// The month key that validity is tested against. The step crosses years: 202404 gives 202403 and
// 202401 gives 202312.
int monthBefore(int yyyymm)
{
    return rtl::addMonthsToKey(yyyymm, -1);
}

// The seven claim keys of the header A and another table, joined.
QString claimKeysJoin(const QString& other)
{
    // Gives one equality per key, so for S the text starts with "S.ＩＤ番号 = A.ＩＤ番号 and S.請求年月 =
    // A.請求年月". The form is among the keys, so a match belongs to the very same statement.
    QStringList parts;
    for (const char* key : {"ＩＤ番号", "請求年月", "サービス提供年月", "様式ＣＤ", "事業所ＣＤ", "市町村ＣＤ", "被保険者番号"})
        parts << QStringLiteral("%1.%2 = A.%2").arg(other, QString::fromUtf8(key));
    return parts.join(QStringLiteral(" and "));
}

// The six slip keys of a slip table and the header A.
QString slipKeysJoin(const QString& slip, const QString& claimMonth, const QString& serviceMonth, const QString& office)
{
    // The month and office columns are named differently from table to table, so the caller passes
    // them; the other three names are fixed. The form is not compared, which is what lets a
    // statement of one form find the slip or care-plan fee of the same person, office and months.
    return QStringLiteral("%1.%2 = A.請求年月 and %1.%3 = A.サービス提供年月 and %1.%4 = A.事業所ＣＤ"
                          " and %1.市町村ＣＤ = A.市町村ＣＤ and %1.ＩＤ番号 = A.ＩＤ番号 and %1.被保険者番号 = A.被保険者番号")
        .arg(slip, claimMonth, serviceMonth, office);
}

// Keeps a null date apart from a stored zero date: null becomes an empty optional instead of a
// number.
std::optional<rtl::TDateTime> dateOf(const db::Field& field)
{
    if (field.isNull())
        return std::nullopt;
    return field.asDateTime();
}

} // namespace

// The service month's first and last day bound the test on the name master, so a name valid for
// only part of the month still counts: for claim month 202404, one that ended on 15 March 2024
// passes. The agency and form mapping test sits in an exists clause, so an office with several
// matching agencies appears once.
std::vector<TClaimOffice> readClaimOffices(db::Query& query, int claimMonth, const TFuncParam* context)
{
    const int serviceMonth = monthBefore(claimMonth);
    // The claim month must be a real yyyymm key, since the converted date is used directly.
    const rtl::TDateTime first = *rtl::fromMonthKey(serviceMonth);
    const rtl::TDateTime last = rtl::lastDayOfMonth(first);
    // The context is optional. Further down it is dereferenced only when this flag is true, which
    // implies that it is not null.
    const bool systemKind = context != nullptr && context->inSystemKind != 0;
    query.close();
    query.setSql(QStringLiteral(
                     "select distinct D.事業所ＣＤ, D.事業所名, D.事業所番号 from BASIC.事業所マスタ D"
                     " where exists (select 1 from BASIC.サービス機関 A, BASIC.社会資源マスタ C, BASIC.介護保険名称マスタ B,"
                     " BASIC.Mレセプト社会資源 F"
                     " where A.事業所ＣＤ = D.事業所ＣＤ and A.社会資源ＣＤ = C.社会資源ＣＤ and C.厚生省制定有無 = '有'"
                     " and C.サービス種類ＣＤ = B.ＣＤ and B.項番 = 30 and B.適用開始日 <= :LastDay"
                     " and (B.適用終了日 is null or B.適用終了日 >= :FirstDay)"
                     " and F.社会資源ＣＤ = A.社会資源ＣＤ and F.適用開始月 <= :ServiceYM and F.適用終了月 >= :ServiceYM)")
                 + (systemKind ? QString() : QStringLiteral(" and D.請求対象区分 = '2'"))
                 + QStringLiteral(" order by D.事業所番号, D.事業所ＣＤ"));
    query.parameter(QStringLiteral("LastDay")).setDateTime(last);
    query.parameter(QStringLiteral("FirstDay")).setDateTime(first);
    query.parameter(QStringLiteral("ServiceYM")).setInteger(serviceMonth);
    query.open();
    std::vector<TClaimOffice> offices;
    for (; !query.eof(); query.next()) {
        // The select has the name before the number, while the struct takes code, number, name;
        // hence fields 0, 2, 1.
        TClaimOffice office{static_cast<int>(query.field(0).asInteger()), query.field(2).asText().trimmed(),
                            query.field(1).asText().trimmed()};
        // With the system kind set, the SQL leaves out the 請求対象区分 condition and the user's own
        // office list decides here instead.
        if (systemKind && !ZXOfficeListedForUser(*context, QString::number(office.Code)))
            continue;
        offices.push_back(office);
    }
    query.close();
    return offices;
}

std::vector<int> readClaimForms(db::Query& query, int claimMonth, int office)
{
    // For claim month 202404 the window runs from 201903 to 202403. A form or mapping qualifies
    // when its validity overlaps the window at any point, so forms that have since expired are
    // still offered for late claims.
    const int windowEnd = monthBefore(claimMonth);
    const int windowStart = rtl::addMonthsToKey(windowEnd, -60);
    query.close();
    // Grouping by form folds several validity periods of a form into one row, with the highest
    // parent and branch number. The numbers are padded to three digits because they are compared
    // as text: "002" sorts before "010", whereas "2" would sort after "10".
    query.setSql(QStringLiteral(
        "select E.様式ＣＤ, max(lpad(E.様式親番, 3, '0')) 親番, max(lpad(E.様式枝番, 3, '0')) 枝番"
        " from BASIC.Mレセプト様式 E"
        " where E.様式区分 in ('1', '2') and E.適用開始月 <= :ToYM and E.適用終了月 >= :FromYM"
        " and (exists (select 1 from BASIC.Mレセプト社会資源 F, BASIC.サービス機関 A"
        " where F.様式ＣＤ = E.様式ＣＤ and F.社会資源ＣＤ = A.社会資源ＣＤ and A.事業所ＣＤ = :Office"
        " and F.適用開始月 <= :ToYM and F.適用終了月 >= :FromYM)"
        // The benefit-management slips are claimed by no resource: they are made of the
        // plans, so they are the forms of an office that claims the care-plan fee.
        " or (E.様式ＣＤ in (10, 11, 12) and exists (select 1 from BASIC.Mレセプト社会資源 F, BASIC.サービス機関 A"
        " where F.様式ＣＤ in (6, 72, 73) and F.社会資源ＣＤ = A.社会資源ＣＤ and A.事業所ＣＤ = :Office"
        " and F.適用開始月 <= :ToYM and F.適用終了月 >= :FromYM)))"
        " group by E.様式ＣＤ"));
    query.parameter(QStringLiteral("ToYM")).setInteger(windowEnd);
    query.parameter(QStringLiteral("FromYM")).setInteger(windowStart);
    query.parameter(QStringLiteral("Office")).setInteger(office);
    query.open();
    struct Form {
        int code;
        QString parent, branch;
    };
    std::vector<Form> forms;
    for (; !query.eof(); query.next())
        forms.push_back({static_cast<int>(query.field(0).asInteger()), query.field(1).asText(), query.field(2).asText()});
    query.close();
    // The statement has no order by, so the order is made here: parent number, branch number, then
    // the form code to settle ties.
    std::stable_sort(forms.begin(), forms.end(), [](const Form& a, const Form& b) {
        return std::tie(a.parent, a.branch, a.code) < std::tie(b.parent, b.branch, b.code);
    });
    std::vector<int> codes;
    for (const Form& form : forms)
        codes.push_back(form.code);
    return codes;
}

bool TClaimTargetRow::Confirmed() const
{
    return isConfirmed(Kakutei);
}

// The -1 keeps a result that was never set apart from code 0. Both stay below 1, which is the
// limit the selection check uses for an entered result.
int TClaimTargetRow::ResultCode() const
{
    return codeOf(SeikyuJyokyo).value_or(-1);
}

// Columns that do not apply to the row's form give an empty text, so the grid can ask for each
// column of any row. An insurer number such as 1234 shows as 001234, but an empty one stays empty
// instead of becoming six zeros.
QString TClaimTargetRow::Text(Column column) const
{
    switch (column) {
    case colSvsNgt: return serviceMonthText(ServiceYM);
    case colIdBng: return zxcommon::fChrKeyPut(RiyosyaID);
    case colName: return Name;
    case colSeikyuKbn: return seikyuKbnText(SeikyuKbn);
    case colSakuseiKbn: return YosikiCD == kSlipForm ? sakuseiKbnText(SakuseiKbn) : QString();
    case colHknsBng: return HokensyaNo.isEmpty() ? QString() : HokensyaNo.rightJustified(6, QLatin1Char('0'));
    case colHihokenNo: return HihokenNo;
    case colYkigKbn: return careLevelShortText(CareLevel, ServiceYM, FormerPlacement);
    case colErrUm: return OverLimit ? overLimitMark(errorMark(ErrUm)) : errorMark(ErrUm);
    case colKakutei: return kakuteiText(Kakutei);
    case colSeikyuJyk: return seikyuJyokyoText(SeikyuJyokyo);
    case colTorisage: return torisageMark(Torisage);
    case colYosiki7: return YosikiCD == kSlipForm && HasCarePlanFee ? QStringLiteral("ﾚ") : QString();
    case colKyufuKanri: return isCareManagementForm(YosikiCD) && HasSlip ? QStringLiteral("ﾚ") : QString();
    case columnCount: break;
    }
    return {};
}

// The titles stand in the order of TClaimTargetRow::Column, fourteen of each. A column added or
// moved there needs the same change here.
QStringList claimTargetColumnTitles()
{
    return {QStringLiteral("提供年月"), QStringLiteral("利用者ＩＤ"), QStringLiteral("利用者名"),
            QStringLiteral("請求区分"), QStringLiteral("作成区分"), QStringLiteral("保険者番号"),
            QStringLiteral("被保険者番号"), QStringLiteral("要介"), QStringLiteral("ｴﾗｰ"),
            QStringLiteral("確定日付"), QStringLiteral("請求結果"), QStringLiteral("取下"),
            QStringLiteral("様7"), QStringLiteral("給管")};
}

// The text is put together from the form and the filter, then the parameters are set, then the
// rows are read. Condition texts and parameter settings mirror each other: a placeholder is added
// and bound under the same test, so a change to one test must be made in both places.
std::vector<TClaimTargetRow> readClaimTargets(db::Query& query, int claimMonth, int office, int yosikiCD,
                                              const TClaimTargetFilter& filter)
{
    // These three flags pick the joins and columns. The slip form looks for a care-plan fee, the
    // care-management forms look for a slip, and the over-limit lookup is done only where the form
    // offers that filter.
    const bool slip = yosikiCD == kSlipForm;
    const bool careManagement = isCareManagementForm(yosikiCD);
    const bool overLimit = offersOverLimitFilter(yosikiCD);
    // Used twice, as the mark in the select list and as the filter condition, so both agree on
    // what over the limit means. Nulls count as 0: planned null against 500 under the limit is
    // over, while 500 against 500 is not.
    const QString overLimitSummary = QStringLiteral(
        "select 1 from RECEIPT.集計情報 S where ") + claimKeysJoin(QStringLiteral("S"))
        + QStringLiteral(" and nvl(S.計画点数, 0) < nvl(S.限度額管理対象点数, 0)");

    QString sql = QStringLiteral(
        "select A.請求年月, A.サービス提供年月, A.事業所ＣＤ, A.ＩＤ番号, A.様式ＣＤ, A.市町村ＣＤ, A.被保険者番号,"
        " A.請求区分, A.請求状況, A.エラー有無, A.確定日付, A.取下有無,"
        " B.氏名, B.フリガナ, B.要介護状態区分コード, B.保険者番号, B.旧措置入所者特例CD,");
    // Constants fill the columns a form has no table for, so that 作成区分コード, サービスコード, 明細行番号 and the
    // over-limit mark stay at fields 17 to 20 in each variant.
    if (slip)
        sql += QStringLiteral(" C.作成区分コード, D.サービスコード, 1 明細行番号,");
    else if (careManagement)
        sql += QStringLiteral(" 1 作成区分コード, 1 サービスコード, C.明細行番号,");
    else
        sql += QStringLiteral(" 1 作成区分コード, 1 サービスコード, 1 明細行番号,");
    sql += overLimit ? QStringLiteral(" case when exists (") + overLimitSummary + QStringLiteral(") then 1 else 0 end 超過")
                     : QStringLiteral(" 0 超過");
    sql += QStringLiteral(" from RECEIPT.利用者請求情報 A join RECEIPT.利用者情報 B on ") + claimKeysJoin(QStringLiteral("B"));
    if (slip || careManagement)
        sql += QStringLiteral(" left join RECEIPT.給付管理票情報 C on ")
               + slipKeysJoin(QStringLiteral("C"), QStringLiteral("提出年月"), QStringLiteral("対象年月"),
                              QStringLiteral("居宅介護支援事業所CD"))
               + QStringLiteral(" and C.明細行番号 = 99");
    // The fee details are grouped by the slip keys before the join, so several detail lines cannot
    // multiply the statement's row. The value itself is not used; only whether it is null matters.
    if (slip)
        sql += QStringLiteral(
                   " left join (select 請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号,"
                   " max(単位数) サービスコード from RECEIPT.居宅SVC計画費情報明細"
                   " group by 請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号) D on ")
               + slipKeysJoin(QStringLiteral("D"), QStringLiteral("請求年月"), QStringLiteral("サービス提供年月"),
                              QStringLiteral("事業所ＣＤ"));
    sql += QStringLiteral(" where A.請求年月 = :SeikyuYM and A.事業所ＣＤ = :Office and A.様式ＣＤ = :Yosiki");

    // A copy of the wanted result code, because the deferred choice below replaces it.
    std::optional<int> result = filter.SeikyuJyokyo;
    if (!filter.Furigana.isEmpty())
        sql += QStringLiteral(" and replace(B.フリガナ, ' ', '') like :Furigana");
    if (filter.SeikyuKbn > 0)
        sql += QStringLiteral(" and A.請求区分 = :SeikyuKbn");
    if (filter.CareLevel > 0)
        sql += QStringLiteral(" and B.要介護状態区分コード = :CareLevel");
    if (filter.ErrUm > 0)
        sql += QStringLiteral(" and A.エラー有無 = :ErrUm");
    if (!filter.HihokenNo.isEmpty())
        sql += QStringLiteral(" and B.被保険者番号 like :HihokenNo");
    if (!filter.HokensyaNo.isEmpty())
        sql += QStringLiteral(" and to_char(B.保険者番号) like :HokensyaNo");
    // A null date and one at or before date zero both count as unconfirmed. Choice 3 also forces
    // result code 2, overriding a code set in the filter: SeikyuJyokyo 5 with Kakutei 3 searches
    // for 2.
    switch (filter.Kakutei) {
    case 1:
        sql += QStringLiteral(" and (A.確定日付 <= :DateZero or A.確定日付 is null)");
        break;
    case 2:
        sql += QStringLiteral(" and A.確定日付 > :DateZero and A.請求状況 <> '2'");
        break;
    case 3:
        sql += QStringLiteral(" and A.確定日付 > :DateZero");
        result = 2;
        break;
    default:
        break;
    }
    if (result)
        sql += QStringLiteral(" and A.請求状況 = :SeikyuJyokyo");
    if (slip && filter.ConsigneeKbn == 1)
        sql += QStringLiteral(" and C.委託先事業所ＣＤ is null");
    if (slip && filter.ConsigneeKbn == 2)
        sql += QStringLiteral(" and C.委託先事業所ＣＤ = :Consignee");
    if (overLimit && filter.OverLimitOnly)
        sql += QStringLiteral(" and exists (") + overLimitSummary + QLatin1Char(')');

    // The service month leads in each order. The runs that take these rows work month by month and
    // gain from having a month's rows together.
    QStringList order{QStringLiteral("A.サービス提供年月")};
    if (filter.ByInsurer)
        order << QStringLiteral("B.保険者番号");
    switch (filter.OrderBy) {
    case TClaimTargetFilter::ByKana: order << QStringLiteral("B.フリガナ"); break;
    // IDs are text, so they are stripped of '*' and padded to 15 characters to sort by value: 12
    // comes before 100.
    case TClaimTargetFilter::ById: order << QStringLiteral("lpad(replace(A.ＩＤ番号, '*', ''), 15, '0')"); break;
    case TClaimTargetFilter::ByHihokenNo: order << QStringLiteral("B.被保険者番号"); break;
    case TClaimTargetFilter::ByKanaThenNumbers:
        order << QStringLiteral("B.フリガナ") << QStringLiteral("B.保険者番号") << QStringLiteral("B.被保険者番号");
        break;
    }
    // The direction applies to the last key only, so months stay ascending even in a descending
    // list: "A.サービス提供年月, B.フリガナ DESC".
    order.last() += filter.Descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    sql += QStringLiteral(" order by ") + order.join(QStringLiteral(", "));

    query.close();
    query.setSql(sql);
    query.parameter(QStringLiteral("SeikyuYM")).setInteger(claimMonth);
    query.parameter(QStringLiteral("Office")).setInteger(office);
    query.parameter(QStringLiteral("Yosiki")).setInteger(yosikiCD);
    // Blanks are removed here as they are from the column in the SQL, so the spacing between
    // family and given name does not matter. The trailing '%' makes it a match on the beginning.
    if (!filter.Furigana.isEmpty())
        query.parameter(QStringLiteral("Furigana")).setText(QString(filter.Furigana).remove(QLatin1Char(' ')) + QLatin1Char('%'));
    if (filter.SeikyuKbn > 0)
        query.parameter(QStringLiteral("SeikyuKbn")).setText(QString::number(filter.SeikyuKbn));
    if (filter.CareLevel > 0)
        query.parameter(QStringLiteral("CareLevel")).setInteger(filter.CareLevel);
    if (filter.ErrUm > 0)
        query.parameter(QStringLiteral("ErrUm")).setText(QString::number(filter.ErrUm));
    if (!filter.HihokenNo.isEmpty())
        query.parameter(QStringLiteral("HihokenNo")).setText(filter.HihokenNo + QLatin1Char('%'));
    if (!filter.HokensyaNo.isEmpty())
        query.parameter(QStringLiteral("HokensyaNo")).setText(filter.HokensyaNo + QLatin1Char('%'));
    // Choices 1 to 3 each placed :DateZero in the text; choice 0 did not.
    if (filter.Kakutei > 0)
        query.parameter(QStringLiteral("DateZero")).setDateTime(0);
    if (result)
        query.parameter(QStringLiteral("SeikyuJyokyo")).setText(QString::number(*result));
    if (slip && filter.ConsigneeKbn == 2)
        query.parameter(QStringLiteral("Consignee")).setInteger(filter.ConsigneeCD);
    query.open();

    std::vector<TClaimTargetRow> rows;
    for (; !query.eof(); query.next()) {
        TClaimTargetRow row;
        row.SeikyuYM = static_cast<int>(query.field(0).asInteger());
        row.ServiceYM = static_cast<int>(query.field(1).asInteger());
        row.JigyosyoCD = static_cast<int>(query.field(2).asInteger());
        row.RiyosyaID = query.field(3).asText();
        row.YosikiCD = static_cast<int>(query.field(4).asInteger());
        // A null municipality becomes 0 in the row.
        row.SichosonCD = query.field(5).isNull() ? 0 : static_cast<int>(query.field(5).asInteger());
        row.HihokenNo = query.field(6).asText();
        row.SeikyuKbn = query.field(7).asText();
        row.SeikyuJyokyo = query.field(8).asText();
        row.ErrUm = query.field(9).asText();
        row.Kakutei = dateOf(query.field(10));
        row.Torisage = query.field(11).asText();
        row.Name = query.field(12).asText().trimmed();
        row.Furigana = query.field(13).asText().trimmed();
        row.CareLevel = codeOf(query.field(14).asText()).value_or(0);
        row.HokensyaNo = query.field(15).asText();
        // An unreadable or empty code compares unequal to 2 and so gives false.
        row.FormerPlacement = codeOf(query.field(16).asText()) == 2;
        // A missing slip, an empty code and 0 all give 1. The remake writes this value back to the
        // slip, so it must not fall below 1.
        row.SakuseiKbn = std::max(1, codeOf(query.field(17).asText()).value_or(1));
        // Other forms get the constant 1 in fields 18 and 19, which is never null, so the null
        // test means something only together with the form flag.
        row.HasCarePlanFee = slip && !query.field(18).isNull();
        row.HasSlip = careManagement && !query.field(19).isNull();
        row.OverLimit = query.field(20).asInteger() != 0;
        rows.push_back(row);
    }
    query.close();
    return rows;
}

// The SQL returns one row per slip statement, and the grouping and counting happen in the loop.
// The joins to the slip and to the consignee's master row are left joins, so a statement lacking
// either is still counted.
std::vector<TConsigneeRow> readConsigneeSummary(db::Query& query, int claimMonth, int office)
{
    query.close();
    query.setSql(QStringLiteral(
                     "select C.委託先事業所ＣＤ, C.委託先事業所番号, E.事業所名, D.事業所番号, D.事業所名, C.作成区分コード,"
                     " A.確定日付, A.エラー有無 from RECEIPT.利用者請求情報 A"
                     " join BASIC.事業所マスタ D on D.事業所ＣＤ = A.事業所ＣＤ"
                     " left join RECEIPT.給付管理票情報 C on ")
                 + slipKeysJoin(QStringLiteral("C"), QStringLiteral("提出年月"), QStringLiteral("対象年月"),
                                QStringLiteral("居宅介護支援事業所CD"))
                 + QStringLiteral(" and C.明細行番号 = 99"
                                  " left join BASIC.事業所マスタ E on E.事業所ＣＤ = C.委託先事業所ＣＤ"
                                  " where A.請求年月 = :SeikyuYM and A.事業所ＣＤ = :Office and A.様式ＣＤ = 12"));
    query.parameter(QStringLiteral("SeikyuYM")).setInteger(claimMonth);
    query.parameter(QStringLiteral("Office")).setInteger(office);
    query.open();
    std::vector<TConsigneeRow> rows;
    for (; !query.eof(); query.next()) {
        // Without a consignee, or without a slip at all, the statement goes under the own office
        // with kind '1'. Kind and office together form the key, so a slip consigned to an office
        // with the same code would keep its own row.
        const bool consigned = !query.field(0).isNull();
        const int code = consigned ? static_cast<int>(query.field(0).asInteger()) : office;
        const QString kubun = consigned ? QStringLiteral("2") : QStringLiteral("1");
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const TConsigneeRow& each) { return each.Kubun == kubun && each.JigyosyoCD == code; });
        if (row == rows.end()) {
            TConsigneeRow added;
            added.Kubun = kubun;
            added.JigyosyoCD = code;
            // The padding makes the text comparison in the sort follow the number: "123" becomes
            // "0000000123".
            added.Number = (consigned ? query.field(1).asText() : query.field(3).asText()).trimmed().rightJustified(10, u'0');
            added.Name = (consigned ? query.field(2).asText() : query.field(4).asText()).trimmed();
            rows.push_back(added);
            // Adding to the vector can move its elements, so the iterator is taken anew before the
            // counters are raised.
            row = rows.end() - 1;
        }
        ++row->Count;
        // A statement with no code or another code raises only the total, so the three kinds may
        // add up to less than Count.
        switch (codeOf(query.field(5).asText()).value_or(0)) {
        case 1: ++row->Sinki; break;
        case 2: ++row->Syusei; break;
        case 3: ++row->Torikesi; break;
        default: break;
        }
        if (!isConfirmed(dateOf(query.field(6))))
            ++row->Mikakutei;
        if (codeOf(query.field(7).asText()) == 2)
            ++row->Error;
    }
    query.close();
    // The own office gets an empty sort key, which is below any padded number, so its row comes
    // first.
    std::stable_sort(rows.begin(), rows.end(), [](const TConsigneeRow& a, const TConsigneeRow& b) {
        const QString left = a.Kubun == QLatin1String("1") ? QString() : a.Number;
        const QString right = b.Kubun == QLatin1String("1") ? QString() : b.Number;
        return left < right;
    });
    return rows;
}

} // namespace claimtargets
