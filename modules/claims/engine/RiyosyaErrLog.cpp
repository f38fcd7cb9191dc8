/*
 * Keeps the error log of claims in the database: it adds and deletes the entries of one claim,
 * tests for them, and lists them by claim or by office and month. Only the code, a branch number
 * and the item text are stored; the message is joined on from a fixed table when entries are
 * listed. The object counts the entries per code to number the branches. Each query is closed
 * before its SQL is set, and a database engine error is shown to the user and turned into a return
 * value.
 */
#include "modules/claims/engine/RiyosyaErrLog.h"

#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <array>
#include <utility>

namespace {

// The declared array size has to follow the number of rows: with too many rows it does not
// compile, and with too few the rest is filled with code 0 and a null message.
struct ErrorCodeEntry {
    int code;
    const char16_t* message;
};

// The codes in the order the log keeps them; the message is appended to the item text when
// a claim's errors are listed (empty for 5002, whose item text is the whole message).
constexpr std::array<ErrorCodeEntry, 43> kErrorCodes{{
    {4001, u"介護給付費明細書の基本情報がありません。"},
    {4002, u"介護給付費明細書の明細情報がありません。"},
    {4003, u"介護給付費明細書の集計情報がありません。"},
    {4004, u"給付管理票情報がありません。"},
    {5001, u"が設定されていません。"},
    {5002, u""},
    {5003, u"に全角文字が指定されています。"},
    {5004, u"に半角文字が指定されています。"},
    {6001, u"給付管理表の明細行番号に誤りがあります。"},
    {6002, u"緊急時施設療養情報の順次番号に誤りがあります。"},
    {6003, u"特定診療費情報の順次番号に誤りがあります。"},
    {8001, u"の設定値が誤っています。"},
    {8002, u"サービス費用総額が保険請求額、利用者負担額等の合計と一致していません。"},
    {8003, u"出来高医療の費用総額が請求額、利用者負担額等の合計と一致していません。"},
    {8004, u"入所実日数と外泊日数の合計が入所期間を超えています。"},
    {8051, u"食事提供延べ日数が基本食提供日数、特別食提供日数の合計と一致していません。"},
    {8052, u"食事提供延べ日数が入所実日数を超えています。"},
    {8053, u"食事提供費合計が基本食提供金額、特別食提供金額の合計と一致していません。"},
    {8054, u"１０、１１、２１公費に食事提供費請求額が設定されています。"},
    {8055, u"食事提供費合計が標準負担額（月額）、食事提供費請求額等の合計と一致していません。"},
    {8061, u"緊急時施設療養情報のリハビリテーション点数、処置点数等が設定されていません。"},
    {8062, u"緊急時施設療養情報の往診日数、または、往診医療機関名が設定されていません。"},
    {8063, u"緊急時施設療養情報の通院日数、または、通院医療機関名が設定されていません。"},
    {8064, u"緊急時施設療養情報の緊急時治療管理点数、日数、または、小計が設定されていません。"},
    {8071, u"特定診療費情報の合計点数が指導管理料、単純エックス線料等の合計と一致していません。"},
    {8081, u"介護給付費明細書の明細の登録に誤りがあります。"},
    {8082, u"給付計画単位数／日数が支給限度額を越えています。"},
    {8005, u"保険請求額合計とサービス種類毎の保険請求額を集計した値が一致しません。"},
    {8006, u"保険利用者負担額合計とサービス種類毎の保険利用者負担額を集計した値が一致しません。"},
    {8007, u"公費請求額合計とサービス種類毎の公費請求額を集計した値が一致しません。"},
    {8008, u"公費利用者負担額合計とサービス種類毎の公費利用者負担額を集計した値が一致しません。"},
    {8009, u"痴呆対応型共同生活介護と特定施設入所者生活介護は同一明細書に登録できません。"},
    {8010, u"旧措置者以外で入所年月日に平成１２年４月１日以前が指定されています。"},
    {8011, u"４つ以上の公費が適用されています。"},
    {8012, u"連続入所が３０日を超えています。"},
    {8013, u"合計情報と明細情報の各項目の集計値の値が一致しません。"},
    {8014, u"費用額合計と利用者負担額合計、保険請求額合計等を集計した値が一致しません。"},
    {8015, u"経口移行加算、療養食加算、経口維持加算の合計日数が入所実日数を超えています。"},
    {8016, u"緊急時施設療養費と特別診療費の合計値が一致しません。"},
    {8017, u"平成21年4月以降は経過的要介護を設定することができません。"},
    {8018, u"単位数合計と明細情報のサービス単位数の合計値が一致しません。"},
    {8019, u"単位数合計に単位数単価を乗じた額と請求金額が一致しません。"},
    {4005, u"給付管理票情報の明細内容と様式が一致しません。"},
}};

// The position of the code in the table; -1 when it is not there.
int codeIndex(int code)
{
    // The position found here also indexes m_counts, which the constructor sizes to this table, so
    // the two must stay in step.
    for (std::size_t i = 0; i < kErrorCodes.size(); ++i) {
        if (kErrorCodes[i].code == code)
            return static_cast<int>(i);
    }
    return -1;
}

const QString kTableName = QStringLiteral("利用者エラーログ");

// Seven columns together identify a claim. The name of the insured-number parameter varies between
// statements, so the caller must pass the same name here and to bindClaim.
QString claimCondition(const QString& insuredParameter)
{
    return QStringLiteral(" where 請求年月 = :SkNenget and サービス提供年月 = :TeikyoHi and 事業所ＣＤ = :JgyosyoCd"
                          " and ＩＤ番号 = :ID and 様式ＣＤ = :YosikiCD and 被保険者番号 = :%1"
                          " and 市町村ＣＤ = :SichosonCd")
        .arg(insuredParameter);
}

// The office's claims of the month that are confirmed, not skipped by the insurer and carry
// errors.
QString erroneousClaimsOf(bool shortStay)
{
    // The existence check and the recipient list share this text, so both select the same claims.
    // Its three parameters are filled by bindErroneousClaims.
    return claims::receiptTable(QStringLiteral("利用者請求情報"), shortStay)
           + QStringLiteral(" where 請求年月 = :SkNenget and 事業所ＣＤ = :JgyosyoCd"
                            " and 請求状況 <> '2' and 確定日付 > :Hzk and エラー有無 = '2'");
}

void bindErroneousClaims(db::Query& query, int skNengetsu, int jigyosyoCD)
{
    query.parameter(QStringLiteral("SkNenget")).setInteger(skNengetsu);
    query.parameter(QStringLiteral("JgyosyoCd")).setInteger(jigyosyoCD);
    // The lower bound is the zero date, so a claim counts as confirmed only with a date after it.
    query.parameter(QStringLiteral("Hzk")).setDateTime(0);
}

} // namespace

TRiyosyaErrLog::TRiyosyaErrLog(const THokenInfo& hokenInfo)
    : m_hokenInfo(hokenInfo), m_counts(kErrorCodes.size(), 0)
{
}

// Fills the seven parameters of claimCondition, which the insert uses as well. The insured number
// and the municipality come from m_hokenInfo, not from the claim key, so the object serves one
// insured person's data at a time.
void TRiyosyaErrLog::bindClaim(db::Query& query, const TClaimKey& claim, const QString& insuredParameter) const
{
    query.parameter(QStringLiteral("SkNenget")).setInteger(claim.SkNengetsu);
    query.parameter(QStringLiteral("TeikyoHi")).setInteger(claim.TeikyoYM);
    query.parameter(QStringLiteral("JgyosyoCd")).setInteger(claim.JigyosyoCD);
    // The recipient's ID goes through fChrKeyGet before it is compared or stored; WriteList turns
    // it back with fChrKeyPut for display.
    query.parameter(QStringLiteral("ID")).setText(zxcommon::fChrKeyGet(claim.RiyosyaID, 15));
    query.parameter(QStringLiteral("YosikiCD")).setInteger(claim.YosikiCD);
    query.parameter(insuredParameter).setText(m_hokenInfo.HiHokensyaNo);
    query.parameter(QStringLiteral("SichosonCd")).setInteger(m_hokenInfo.SichosonCD);
}

// Removes the log entries of one claim. Finding none is still a success; the branch counters are
// not reset.
bool TRiyosyaErrLog::fDelErrLog(db::Query& query, const TClaimKey& claim, bool shortStay)
{
    try {
        query.close();
        query.setSql(QStringLiteral("delete from ") + claims::receiptTable(kTableName, shortStay)
                     + claimCondition(QStringLiteral("HHknsyaBng")));
        bindClaim(query, claim, QStringLiteral("HHknsyaBng"));
        query.execute();
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3014"), QString(), error, kTableName);
        return false;
    }
}

// Counts up before returning, so the first entry of code 5001 gets 1 and the second gets 2. The
// count runs per object and code, not per claim. A code outside the table gets 1 each time and is
// not counted.
int TRiyosyaErrLog::NextBranch(int errorCode)
{
    const int index = codeIndex(errorCode);
    return index < 0 ? 1 : ++m_counts[static_cast<std::size_t>(index)];
}

// Writes one entry, on request after clearing the claim's old ones. Pass deleteFirst only for the
// first error of a claim, since a later call with it would remove the entries just written.
bool TRiyosyaErrLog::fAddErrLog(db::Query& query, bool deleteFirst, const TClaimKey& claim, int errorCode,
                                const QString& itemText, bool shortStay)
{
    // When the delete fails nothing is inserted and no branch number is used up.
    if (deleteFirst && !fDelErrLog(query, claim, shortStay))
        return false;
    // The number is taken before the insert runs, so a failed insert leaves a gap and is still
    // included in loggedCount.
    const int branch = NextBranch(errorCode);
    try {
        query.close();
        query.setSql(QStringLiteral("insert into ") + claims::receiptTable(kTableName, shortStay)
                     + QStringLiteral(" (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ,"
                                      " エラー番号, 枝番, エラー内容) values (:SkNenget, :TeikyoHi, :JgyosyoCd,"
                                      " :SichosonCd, :ID, :HHknsyaBng, :YosikiCD, :ErrNo, :Edbn, :ErrNiy)"));
        bindClaim(query, claim, QStringLiteral("HHknsyaBng"));
        query.parameter(QStringLiteral("ErrNo")).setInteger(errorCode);
        query.parameter(QStringLiteral("Edbn")).setInteger(branch);
        // Only the item text is stored, so a change to a message in the table also shows for
        // entries logged earlier.
        query.parameter(QStringLiteral("ErrNiy")).setText(itemText);
        query.execute();
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3008"), QString(), error, kTableName);
        return false;
    }
}

// Appends to lines without clearing it first. After an engine error in the middle of reading, the
// lines added so far remain, so check the return value before using them.
bool TRiyosyaErrLog::fGetErrLogList(db::Query& query, const TClaimKey& claim, bool shortStay, QStringList& lines)
{
    try {
        query.close();
        // Entries that differ only in their branch number collapse into one line.
        query.setSql(QStringLiteral("select distinct エラー番号, エラー内容 from ")
                     + claims::receiptTable(kTableName, shortStay) + claimCondition(QStringLiteral("HHknsBng"))
                     + QStringLiteral(" order by エラー番号, エラー内容"));
        bindClaim(query, claim, QStringLiteral("HHknsBng"));
        query.open();
        for (; !query.eof(); query.next()) {
            const int code = static_cast<int>(query.field(QStringLiteral("エラー番号")).asInteger());
            // An item text X logged under 5001 becomes "5001：Xが設定されていません。".
            lines.append(QString::number(code) + QStringLiteral("：")
                         + query.field(QStringLiteral("エラー内容")).asText() + errorMessage(code));
        }
        query.close();
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), QString(), error, kTableName);
        return false;
    }
}

// Tells whether the office has confirmed claims with errors in the month.
bool TRiyosyaErrLog::fExistErrSeikyu(db::Query& query, int skNengetsu, int jigyosyoCD, bool shortStay)
{
    try {
        query.close();
        query.setSql(QStringLiteral("select count(*) as 件数 from ") + erroneousClaimsOf(shortStay));
        bindErroneousClaims(query, skNengetsu, jigyosyoCD);
        query.open();
        const bool found = query.field(QStringLiteral("件数")).asInteger() > 0;
        query.close();
        return found;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), QString(), error, kTableName);
        // A failed query answers true, so the caller cannot take an unreadable table for a month
        // without errors.
        return true;
    }
}

// Appends each recipient once, however many claims with errors they have. The IDs are returned as
// stored, without the fChrKeyPut conversion that WriteList applies.
bool TRiyosyaErrLog::fGetErrRiyosyaList(db::Query& query, int skNengetsu, int jigyosyoCD, bool shortStay,
                                        QStringList& ids)
{
    try {
        query.close();
        query.setSql(QStringLiteral("select distinct ＩＤ番号 from ") + erroneousClaimsOf(shortStay)
                     + QStringLiteral(" order by ＩＤ番号"));
        bindErroneousClaims(query, skNengetsu, jigyosyoCD);
        query.open();
        for (; !query.eof(); query.next())
            ids << query.field(0).asText();
        query.close();
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), QString(), error, kTableName);
        return false;
    }
}

// Lists the logged errors of an office and claim month as tab-separated lines of eight columns:
// form, service month, ID, insured number, name, code, full message and insurer number. A negative
// yosikiCD means all forms.
bool TRiyosyaErrLog::WriteList(db::Query& query, int skNengetsu, int jigyosyoCD, int yosikiCD, bool shortStay,
                               QStringList& lines)
{
    // Every %1 is replaced by the alias of the joined table, so one text ties both B and C to the
    // log row A.
    const QString sameClaim = QStringLiteral(" and %1.請求年月 = A.請求年月 and %1.サービス提供年月 = A.サービス提供年月"
                                             " and %1.事業所ＣＤ = A.事業所ＣＤ and %1.市町村ＣＤ = A.市町村ＣＤ"
                                             " and %1.ＩＤ番号 = A.ＩＤ番号 and %1.被保険者番号 = A.被保険者番号"
                                             " and %1.様式ＣＤ = A.様式ＣＤ");
    QString sql = QStringLiteral("select A.様式ＣＤ, A.サービス提供年月, A.ＩＤ番号, A.被保険者番号, B.氏名, A.エラー番号,"
                                 " A.エラー内容, B.保険者番号 from ")
                  + claims::receiptTable(kTableName, shortStay) + QStringLiteral(" A, ")
                  + claims::receiptTable(QStringLiteral("利用者情報"), shortStay) + QStringLiteral(" B");
    // The twin claims are listed without their headers.
    if (!shortStay)
        sql += QStringLiteral(", ") + claims::receiptTable(QStringLiteral("利用者請求情報"), false) + QStringLiteral(" C");
    // This is an inner join, so a log entry without a matching recipient row does not appear in
    // the list.
    sql += QStringLiteral(" where A.請求年月 = :SkNenget and A.事業所ＣＤ = :JgyosyoCd") + sameClaim.arg(QStringLiteral("B"));
    // The claim header adds no column; joining it keeps only entries whose claim header exists.
    if (!shortStay)
        sql += sameClaim.arg(QStringLiteral("C"));
    if (yosikiCD >= 0)
        sql += QStringLiteral(" and A.様式ＣＤ = :YosikiCD");
    sql += QStringLiteral(" order by A.様式ＣＤ, A.サービス提供年月, B.フリガナ, A.エラー番号, A.枝番");
    try {
        query.close();
        query.setSql(sql);
        query.parameter(QStringLiteral("SkNenget")).setInteger(skNengetsu);
        query.parameter(QStringLiteral("JgyosyoCd")).setInteger(jigyosyoCD);
        // The parameter exists only when the form condition was added above, so both tests must
        // stay the same.
        if (yosikiCD >= 0)
            query.parameter(QStringLiteral("YosikiCD")).setInteger(yosikiCD);
        query.open();
        for (; !query.eof(); query.next()) {
            const int code = static_cast<int>(query.field(QStringLiteral("エラー番号")).asInteger());
            lines << QStringList{query.field(QStringLiteral("様式ＣＤ")).asText(),
                                 query.field(QStringLiteral("サービス提供年月")).asText(),
                                 zxcommon::fChrKeyPut(query.field(QStringLiteral("ＩＤ番号")).asText()),
                                 query.field(QStringLiteral("被保険者番号")).asText(),
                                 query.field(QStringLiteral("氏名")).asText(), QString::number(code),
                                 query.field(QStringLiteral("エラー内容")).asText() + errorMessage(code),
                                 query.field(QStringLiteral("保険者番号")).asText()}
                         .join(QLatin1Char('\t'));
        }
        query.close();
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), QString(), error, kTableName);
        return false;
    }
}

// A shorthand for callers that need no separate failure result: a failed read counts as existing
// entries.
bool TRiyosyaErrLog::fExistErrLog(db::Query& query, const TClaimKey& claim, bool shortStay)
{
    bool exists = true;
    fReadErrLogExists(query, claim, shortStay, exists);
    return exists;
}

// Returns whether the query worked and puts the answer in exists, so a caller can tell a real
// entry from a failed read, which also sets exists to true.
bool TRiyosyaErrLog::fReadErrLogExists(db::Query& query, const TClaimKey& claim, bool shortStay, bool& exists)
{
    try {
        query.close();
        query.setSql(QStringLiteral("select count(*) as 件数 from ") + claims::receiptTable(kTableName, shortStay)
                     + claimCondition(QStringLiteral("HHknsBng")));
        bindClaim(query, claim, QStringLiteral("HHknsBng"));
        query.open();
        exists = query.field(QStringLiteral("件数")).asInteger() > 0;
        query.close();
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), QString(), error, kTableName);
        exists = true;
        return false;
    }
}

// An unknown code gives an empty message, so the lists then show the item text alone.
QString TRiyosyaErrLog::errorMessage(int errorCode)
{
    const int index = codeIndex(errorCode);
    return index < 0 ? QString() : QString::fromUtf16(kErrorCodes[static_cast<std::size_t>(index)].message);
}

// Gives the number of branch numbers this object has handed out for the code, not the number of
// rows in the database. Unknown codes give 0.
int TRiyosyaErrLog::loggedCount(int errorCode) const
{
    const int index = codeIndex(errorCode);
    return index < 0 ? 0 : m_counts[static_cast<std::size_t>(index)];
}
