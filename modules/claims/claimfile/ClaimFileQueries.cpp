/*
 * Reads the claims of an office by joining shared SQL fragments into one statement and passing it
 * to a local helper that binds, reads and collects. The fragments begin with "and" and name the
 * claims table B, so the statement they are added to must already have a where clause and use that
 * alias. Each read runs inside readOrShow, whose result tells the caller whether the answer can be
 * used. The caller's query is closed before each new statement, which also clears what an earlier
 * failed read left open.
 */
#include "modules/claims/claimfile/ClaimFileQueries.h"

#include "modules/claims/claimfile/RecordSink.h"
#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

namespace claimfile {

namespace {

// The confirmed claims of alias B.
const QString kConfirmed = QStringLiteral(" and B.確定日付 > :hzk and nvl(B.請求状況, '0') <> '2'");
// The statement forms and the benefit-slip forms.
const QString kStatementForms = QStringLiteral(" and (B.様式ＣＤ between 1 and 9 or B.様式ＣＤ > 12)");
// Form 12 belongs to the slip forms when months are listed, but fExistKyufuSeikyu has its own list
// of 10 and 11. A month whose only slips are of form 12 is therefore listed by fGetKyufuMonths and
// answered with false there.
const QString kSlipForms = QStringLiteral(" and B.様式ＣＤ in (10, 11, 12)");

// The seven key columns of B equal to those of the alias.
QString joinedOnKey(const QString& alias)
{
    QString condition;
    // For alias C the first pass adds " and C.請求年月 = B.請求年月". Because the result starts with
    // "and", the subselects that use it open with a condition of their own, such as 1 = 1.
    for (const char16_t* column : {u"請求年月", u"サービス提供年月", u"事業所ＣＤ", u"市町村ＣＤ", u"ＩＤ番号", u"様式ＣＤ", u"被保険者番号"})
        condition += QStringLiteral(" and %1.%2 = B.%2").arg(alias, QString::fromUtf16(column));
    return condition;
}

// Only prepares the statement: the caller binds what else it needs and then calls query.open()
// itself. The statements passed here all contain the three parameters bound below.
void open(db::Query& query, const QString& sql, int skNengetsu, int jigyosyoCD)
{
    query.close();
    query.setSql(sql);
    query.parameter(QStringLiteral("SeikyuNen")).setInteger(skNengetsu);
    query.parameter(QStringLiteral("JigyoshoCd")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("hzk")).setDateTime(0);
}

const QString kListCaption = QStringLiteral("利用者情報・利用者請求情報");

// Appends to the list without clearing it, so a list passed in twice holds both results. The form
// code is bound only when given, since fGetKyufuRiyosyaList alone has :YoskCd in its statement.
bool recipients(db::Query& query, std::vector<TListRiyoSya>& list, const QString& sql, int skNengetsu, int teikyoYM,
                int jigyosyoCD, std::optional<int> yosikiCD)
{
    return readOrShow(kListCaption, [&] {
        open(query, sql, skNengetsu, jigyosyoCD);
        query.parameter(QStringLiteral("SvsNen")).setInteger(teikyoYM);
        if (yosikiCD)
            query.parameter(QStringLiteral("YoskCd")).setInteger(*yosikiCD);
        query.open();
        for (; !query.eof(); query.next()) {
            TListRiyoSya entry;
            entry.RiyosyaID = textOf(query, QStringLiteral("ＩＤ番号"));
            entry.Name = textOf(query, QStringLiteral("氏名"));
            entry.HihokenNo = textOf(query, QStringLiteral("被保険者番号"));
            entry.SichosonCD = static_cast<int>(intOf(query, QStringLiteral("市町村ＣＤ")));
            entry.HokensyaNo = textOf(query, QStringLiteral("保険者番号"));
            list.push_back(entry);
        }
        query.close();
    });
}

// The join includes the form code, so a recipient with claims of forms 2 and 3 matches twice;
// distinct folds the two rows into one as long as the five selected columns agree. If the name
// differs between them, the recipient is listed twice.
QString recipientSelect(bool twin)
{
    return QStringLiteral("select distinct A.保険者番号, A.市町村ＣＤ, A.被保険者番号, A.ＩＤ番号, A.氏名 from ")
           + claims::receiptTable(QStringLiteral("利用者情報"), twin) + QStringLiteral(" A, ")
           + claims::receiptTable(QStringLiteral("利用者請求情報"), twin)
           + QStringLiteral(" B where B.請求年月 = :SeikyuNen and B.サービス提供年月 = :SvsNen and B.事業所ＣＤ = :JigyoshoCd")
           + kConfirmed + joinedOnKey(QStringLiteral("A"));
}

const QString kRecipientOrder = QStringLiteral(" order by A.保険者番号, A.被保険者番号");

bool forms(db::Query& query, TFormSet& set, const QString& sql, int skNengetsu, int teikyoYM, int jigyosyoCD,
           const QString& riyosyaID, const QString& hiHokensyaNo, int sichosonCD)
{
    // Cleared before the read starts, so a failed read leaves the forms found up to then and never
    // those of the previous recipient. Only the returned flag tells a partial set from a complete
    // one.
    set.reset();
    return readOrShow(QStringLiteral("基本情報"), [&] {
        query.close();
        query.setSql(sql);
        query.parameter(QStringLiteral("SeikyyYM")).setInteger(skNengetsu);
        query.parameter(QStringLiteral("SvsYM")).setInteger(teikyoYM);
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query.parameter(QStringLiteral("RiyousyaID")).setText(riyosyaID);
        query.parameter(QStringLiteral("ScsnCd")).setInteger(sichosonCD);
        query.parameter(QStringLiteral("HHknsBng")).setText(hiHokensyaNo);
        query.parameter(QStringLiteral("hzk")).setDateTime(0);
        query.open();
        for (; !query.eof(); query.next()) {
            const qint64 code = intOf(query, QStringLiteral("様式ＣＤ"));
            // std::bitset::set throws for a position outside the set, so a code below 0 or above
            // 99 is skipped instead of ending the read.
            if (code >= 0 && code < static_cast<qint64>(set.size()))
                set.set(static_cast<std::size_t>(code));
        }
        query.close();
    });
}

// Its parameter names differ from those that open() binds, which is why forms() does its own
// binding. Callers may add further conditions at the end, as the text closes inside the where
// clause.
QString recipientClaims(bool twin)
{
    return QStringLiteral("select distinct B.様式ＣＤ from ") + claims::receiptTable(QStringLiteral("利用者請求情報"), twin)
           + QStringLiteral(" B where B.請求年月 = :SeikyyYM and B.サービス提供年月 = :SvsYM and B.事業所ＣＤ = :JigyosyoCD"
                            " and B.ＩＤ番号 = :RiyousyaID and B.市町村ＣＤ = :ScsnCd and B.被保険者番号 = :HHknsBng")
           + kConfirmed;
}

// The months keep the order given by the database and are added behind whatever the list already
// holds.
bool months(db::Query& query, QStringList& list, const QString& formCondition, int skNengetsu, int jigyosyoCD)
{
    return readOrShow(kListCaption, [&] {
        open(query,
             QStringLiteral("select distinct B.サービス提供年月 from RECEIPT.利用者請求情報 B"
                            " where B.請求年月 = :SeikyuNen and B.事業所ＣＤ = :JigyoshoCd")
                 + kConfirmed + formCondition + QStringLiteral(" order by B.サービス提供年月"),
             skNengetsu, jigyosyoCD);
        query.open();
        for (; !query.eof(); query.next())
            list << QString::number(intOf(query, QStringLiteral("サービス提供年月")));
        query.close();
    });
}

// Opening the query and testing for a first row is enough, so no row is fetched further. The
// service month is bound only when given, because the statement of fExistMikakutei has no :SvsNen.
std::optional<bool> exists(db::Query& query, const QString& sql, int skNengetsu, std::optional<int> teikyoYM,
                           int jigyosyoCD)
{
    bool found = false;
    const bool read = readOrShow(QStringLiteral("利用者請求情報"), [&] {
        open(query, sql, skNengetsu, jigyosyoCD);
        if (teikyoYM)
            query.parameter(QStringLiteral("SvsNen")).setInteger(*teikyoYM);
        query.open();
        found = !query.eof();
        query.close();
    });
    return read ? std::optional<bool>(found) : std::nullopt;
}

const QString kClaimsOfMonth = QStringLiteral("select B.様式ＣＤ from RECEIPT.利用者請求情報 B where B.請求年月 = :SeikyuNen"
                                              " and B.サービス提供年月 = :SvsNen and B.事業所ＣＤ = :JigyoshoCd");

} // namespace

bool fGetKeikakuRiyosyaList(db::Query& query, std::vector<TListRiyoSya>& list, int skNengetsu, int teikyoYM,
                            int jigyosyoCD, bool twin)
{
    return recipients(query, list, recipientSelect(twin) + QStringLiteral(" and B.様式ＣＤ in (6, 72, 73)") + kRecipientOrder,
                      skNengetsu, teikyoYM, jigyosyoCD, std::nullopt);
}

// Slip forms are not ruled out by number here: a claim of form 10 would be listed if it had a
// basic row of payer order 1. Using exists keeps several matching basic rows from repeating the
// recipient.
bool fGetMeisaiRiyosyaList(db::Query& query, std::vector<TListRiyoSya>& list, int skNengetsu, int teikyoYM,
                           int jigyosyoCD, bool twin)
{
    return recipients(query, list,
                      recipientSelect(twin) + QStringLiteral(" and B.様式ＣＤ not in (6, 72, 73) and exists (select 1 from ")
                          + claims::receiptTable(QStringLiteral("基本情報"), twin) + QStringLiteral(" C where C.適用順位 = 1")
                          + joinedOnKey(QStringLiteral("C")) + QStringLiteral(")") + kRecipientOrder,
                      skNengetsu, teikyoYM, jigyosyoCD, std::nullopt);
}

// The slip table names its key columns differently (提出年月 for the claim month, 対象年月 for the service
// month) and is matched without a form code, so joinedOnKey cannot build this condition.
bool fGetKyufuRiyosyaList(db::Query& query, std::vector<TListRiyoSya>& list, int skNengetsu, int teikyoYM,
                          int jigyosyoCD, int yosikiCD)
{
    return recipients(query, list,
                      recipientSelect(false)
                          + QStringLiteral(" and B.様式ＣＤ = :YoskCd and exists (select 1 from RECEIPT.給付管理票情報 K"
                                           " where K.提出年月 = B.請求年月 and K.対象年月 = B.サービス提供年月"
                                           " and K.居宅介護支援事業所CD = B.事業所ＣＤ and K.市町村ＣＤ = B.市町村ＣＤ"
                                           " and K.ＩＤ番号 = B.ＩＤ番号 and K.被保険者番号 = B.被保険者番号)")
                          + kRecipientOrder,
                      skNengetsu, teikyoYM, jigyosyoCD, yosikiCD);
}

bool fGetKeikakuYoshiki(db::Query& query, TFormSet& forms_, int skNengetsu, int teikyoYM, int jigyosyoCD,
                        const QString& riyosyaID, const QString& hiHokensyaNo, int sichosonCD)
{
    return forms(query, forms_, recipientClaims(false) + QStringLiteral(" and B.様式ＣＤ in (6, 72, 73)"), skNengetsu, teikyoYM,
                 jigyosyoCD, riyosyaID, hiHokensyaNo, sichosonCD);
}

// Wider than fGetMeisaiRiyosyaList: any basic row will do, whatever its payer order, and forms 6,
// 72 and 73 are not left out. A form can thus be set here although it would not bring the
// recipient into that list.
bool fGetMeisaiYoshiki(db::Query& query, TFormSet& forms_, int skNengetsu, int teikyoYM, int jigyosyoCD,
                       const QString& riyosyaID, const QString& hiHokensyaNo, int sichosonCD, bool twin)
{
    return forms(query, forms_,
                 recipientClaims(twin) + QStringLiteral(" and exists (select 1 from ")
                     + claims::receiptTable(QStringLiteral("基本情報"), twin) + QStringLiteral(" C where 1 = 1")
                     + joinedOnKey(QStringLiteral("C")) + QStringLiteral(")"),
                 skNengetsu, teikyoYM, jigyosyoCD, riyosyaID, hiHokensyaNo, sichosonCD);
}

bool fGetOfficeMeisaiYoshiki(db::Query& query, std::map<TRecipientKey, TFormSet>& forms, int skNengetsu, int teikyoYM,
                             int jigyosyoCD, bool twin)
{
    forms.clear();
    return readOrShow(QStringLiteral("基本情報"), [&] {
        query.close();
        query.setSql(QStringLiteral("select distinct B.ＩＤ番号, B.被保険者番号, B.市町村ＣＤ, B.様式ＣＤ from ")
                     + claims::receiptTable(QStringLiteral("利用者請求情報"), twin)
                     + QStringLiteral(" B where B.請求年月 = :SeikyyYM and B.サービス提供年月 = :SvsYM and B.事業所ＣＤ = :JigyosyoCD")
                     + kConfirmed + QStringLiteral(" and exists (select 1 from ") + claims::receiptTable(QStringLiteral("基本情報"), twin)
                     + QStringLiteral(" C where 1 = 1") + joinedOnKey(QStringLiteral("C")) + QStringLiteral(")"));
        query.parameter(QStringLiteral("SeikyyYM")).setInteger(skNengetsu);
        query.parameter(QStringLiteral("SvsYM")).setInteger(teikyoYM);
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query.parameter(QStringLiteral("hzk")).setDateTime(0);
        query.open();
        for (; !query.eof(); query.next()) {
            const qint64 code = intOf(query, QStringLiteral("様式ＣＤ"));
            // Tested before the map is touched, because forms[recipient] creates an entry. Rows
            // with codes 2 and 3 for one recipient give one entry with bits 2 and 3 set, while a
            // recipient with only skipped codes gets none.
            if (code < 0 || code >= 100)
                continue;
            const TRecipientKey recipient{textOf(query, QStringLiteral("ＩＤ番号")), textOf(query, QStringLiteral("被保険者番号")),
                                          static_cast<int>(intOf(query, QStringLiteral("市町村ＣＤ")))};
            forms[recipient].set(static_cast<std::size_t>(code));
        }
        query.close();
    });
}

bool fGetKyufuMonths(db::Query& query, QStringList& list, int skNengetsu, int jigyosyoCD)
{
    return months(query, list, kSlipForms, skNengetsu, jigyosyoCD);
}

bool fGetMeisaiMonths(db::Query& query, QStringList& list, int skNengetsu, int jigyosyoCD)
{
    return months(query, list, kStatementForms, skNengetsu, jigyosyoCD);
}

std::optional<bool> fExistMeisaiSeikyu(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD)
{
    return exists(query, kClaimsOfMonth + kConfirmed + kStatementForms, skNengetsu, teikyoYM, jigyosyoCD);
}

std::optional<bool> fExistKyufuSeikyu(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD)
{
    return exists(query, kClaimsOfMonth + kConfirmed + QStringLiteral(" and B.様式ＣＤ in (10, 11)"), skNengetsu, teikyoYM,
                  jigyosyoCD);
}

// Not the exact opposite of the confirmed test: a claim with a real 確定日付 but 請求状況 "2" is found
// neither here nor there. The null test is needed because a comparison with NULL is never true in
// SQL.
std::optional<bool> fExistMikakutei(db::Query& query, int skNengetsu, int jigyosyoCD)
{
    return exists(query,
                  QStringLiteral("select B.様式ＣＤ from RECEIPT.利用者請求情報 B where B.請求年月 = :SeikyuNen"
                                 " and B.事業所ＣＤ = :JigyoshoCd and (B.確定日付 <= :hzk or B.確定日付 is null)"),
                  skNengetsu, std::nullopt, jigyosyoCD);
}

int fGetJigyosyoKbn(db::Query& query, int jigyosyoCD)
{
    int kind = 0;
    const bool read = readOrShow(QStringLiteral("事業所マスタ"), [&] {
        query.close();
        query.setSql(QStringLiteral("select 事業所区分ＣＤ from BASIC.事業所マスタ where 事業所ＣＤ = :JigyosyoCD"));
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query.open();
        kind = query.eof() ? 0 : static_cast<int>(intOf(query, QStringLiteral("事業所区分ＣＤ")));
        query.close();
    });
    // After a failure kind may still hold its initial 0, which would look like an office that was
    // not found, so the outcome of the read decides.
    return read ? kind : -1;
}

} // namespace claimfile
