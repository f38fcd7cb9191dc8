/*
 * Keeps the monthly account-transfer runs: one run row per month, transfer group and creditor
 * account, with its lines below it. TZUKofuri loads the account, the run row, the lines and the
 * custom items, then works out the totals; its save replaces the run and all its lines in one
 * transaction. Small changes of state go straight to the run row through updateRun. Lines carry a
 * row guard that remembers the version read, to be compared with the stored row before a write.
 * TZUKofuriView lists a group's accounts and takes their totals from SQL, without loading lines.
 */
#include "modules/billing/transfer/ZUKofuri.h"

#include "modules/billing/transfer/TransferRows.h"

#include "modules/billing/engine/ZUSeikyusyo.h"

#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSqlRows.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSqlRoutines.h"
#include "platform/db/Query.h"
#include "platform/db/RowBatch.h"
#include "platform/db/Value.h"
#include "platform/rtl/ShiftJis.h"

#include <QHash>

#include <algorithm>
#include <tuple>

ZX_REGISTER_CLASS(TZUKofuriMeisai, TZXBasic)
ZX_REGISTER_CLASS(TZUKofuri, TZXBasic)
ZX_REGISTER_CLASS(TZUKofuriView, TZXBasic)

namespace {

using accounttransfer::Row;
using accounttransfer::RowInsert;
using accounttransfer::Statement;
using recipients::readNumber;
using recipients::readText;

// The run key columns have the same names in both tables, so one condition and one binder serve
// for either.
const QString kRunTable = QStringLiteral("RYOKIN.F口座振替");
const QString kLineTable = QStringLiteral("RYOKIN.F口座振替明細");

// The run key bound as :M, :G and :K, with the columns of the alias.
QString runKeyCondition(const QString& alias = QString())
{
    // With the alias "a" each column gets the prefix "a.", which the joins need because both
    // tables have these columns; without an alias the names stand alone, as in the single-table
    // statements.
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return QStringLiteral("%1口座振替処理年月 = :M and %1口座振替グループＮＯ = :G and %1取引先口座ＣＤ = :K").arg(a);
}

// Goes with runKeyCondition: the three names bound here are those in its text, so a statement that
// uses one needs the other. The month is bound as a number, 202404 for April 2024.
Statement& bindRunKey(Statement& statement, const TZUKofuri& run)
{
    return statement.integer(QStringLiteral("M"), run.Month())
        .number(QStringLiteral("G"), *run.KofuriGroupNO)
        .number(QStringLiteral("K"), *run.TorihikiKozaCD);
}

// The value is cleared before the NULL test, so a NULL column also empties a member that held an
// older time. ReloadKofuri relies on this when it reads into a run already on display.
void readDateTime(const Row& row, const QString& column, TZXDateTime2& value)
{
    const db::Field field = row.field(column);
    value.Clear();
    if (!field.isNull())
        value.SetDateTime(field.asDateTime());
}

RowInsert& insertDateTime(RowInsert& row, const QString& column, const TZXDateTime2& value)
{
    return value.IsNull() ? row.null(column) : row.dateTime(column, value.DateTime());
}

// A state column, "1" when it is NULL.
void readState(const Row& row, const QString& column, TZXText& value)
{
    // The default lands in the member, so the next full save writes "1" where the column was NULL.
    readText(row, column, value);
    if (value.IsNull())
        value.SetText(QStringLiteral("1"));
}

// A NULL column leaves the month as it was, unlike readDateTime; a caller that reads into a used
// object clears the month first. A stored 0 does reset it, through setMonth.
void readMonthNumber(const Row& row, const QString& column, TZXDate& month)
{
    const db::Field field = row.field(column);
    if (!field.isNull())
        accounttransfer::setMonth(month, static_cast<int>(field.asInteger()));
}

// The second-run columns, read and written unchanged.
void readSecondRun(const Row& row, TZUKofuri& run)
{
    recipients::readDate(row, QStringLiteral("振替日２"), *run.FurikaeDate2);
    recipients::readDate(row, QStringLiteral("再振替日２"), *run.SaiFurikaeDate2);
    // Read with readText and not readState: a second state that was never set stays null instead
    // of turning into "1", and is written back as NULL.
    readText(row, QStringLiteral("振替結果状態２"), *run.KekkaJyotai2);
    readText(row, QStringLiteral("媒体出力形式２"), *run.OutPut_SakuseiKbn2);
    readDateTime(row, QStringLiteral("振替データ作成日時２"), *run.FurikaeDataSakuseiDate2);
    readDateTime(row, QStringLiteral("振替データ出力日時２"), *run.FurikaeDataOutputDate2);
    readText(row, QStringLiteral("媒体出力単位２"), *run.OutPut_Tani2);
    readNumber(row, QStringLiteral("媒体出力明細並び順２"), *run.OutPutMeisaiOrder2);
}

// The states, output columns and date-times of a run row.
void readRunRow(const Row& row, TZUKofuri& run)
{
    // Shared by ReadRun and the list, so both fill a run alike. The update stamps are not among
    // these columns; ReadRun takes them itself.
    recipients::readDate(row, QStringLiteral("振替日"), *run.FurikaeDate);
    recipients::readDate(row, QStringLiteral("再振替日"), *run.SaiFurikaeDate);
    readState(row, QStringLiteral("振替結果状態"), *run.KekkaJyotai);
    readState(row, QStringLiteral("振替結果確定区分"), *run.KekkaKakuteiKbn);
    readText(row, QStringLiteral("媒体出力形式"), *run.OutPut_SakuseiKbn);
    readDateTime(row, QStringLiteral("振替データ作成日時"), *run.FurikaeDataSakuseiDate);
    readDateTime(row, QStringLiteral("振替データ出力日時"), *run.FurikaeDataOutputDate);
    readState(row, QStringLiteral("口振進捗状況"), *run.KofuriSincyokuJyokyo);
    readMonthNumber(row, QStringLiteral("入金処理年月"), *run.NyukinSimeTuki);
    readText(row, QStringLiteral("媒体出力単位"), *run.OutPut_Tani);
    readNumber(row, QStringLiteral("媒体出力明細並び順"), *run.OutPutMeisaiOrder);
    // One transfer a month: whatever is stored, the run number is 1.
    run.FurikaeKaisuKbn->SetNumber(1);
    readSecondRun(row, run);
}

// These are the values of a run that has no row yet: the constructor sets them, LoadFromDB sets
// them before it reads, and ReloadKofuri returns to them when the row has gone. The second run's
// state is left alone.
void setDefaults(TZUKofuri& run)
{
    for (TZXText* state : {run.KekkaJyotai, run.KekkaKakuteiKbn, run.KofuriSincyokuJyokyo})
        state->SetText(QStringLiteral("1"));
}

// The CP932 bytes a text sorts by.
QByteArray sortBytes(const QString& text)
{
    // Comparing these bytes gives the code page's order and not that of Unicode or a locale;
    // full-width ア (83 41) comes before half-width ｱ (B1).
    return rtl::toCp932(text).bytes;
}

// Reads the totals a select gives into the members (a NULL leaves the member null);
// without a row the members are cleared.
bool readTotals(db::Query& query, const Statement& statement, const QString& amountColumn, TZXNumber& amount,
                const QString& countColumn, TZXNumber& count)
{
    // The selects used here have a group by, so a run without matching lines gives no row at all,
    // not a row with 0. Without the clearing, the totals of an earlier read would stay.
    amount.Clear();
    count.Clear();
    return statement.eachRow(query, [&] {
        readNumber(query, amountColumn, amount);
        readNumber(query, countColumn, count);
    });
}

// The state is tested with the code because a new line already carries the code "0": without the
// state, lines would count as debited before any result was in.
const QString kDebitedCondition = QStringLiteral(
    "((a.振替結果状態 = '2' and b.振替結果コード = '0') or (a.振替結果状態２ = '2' and b.振替結果コード２ = '0'))");
// A failure of the first run counts only until the second run's results are in; from then on the
// second code decides. A line with code '3' and second code '0' moves from failed to debited once
// the second state is '2'. The "is null" test is needed because in SQL a comparison with NULL is
// not true.
const QString kFailedCondition = QStringLiteral(
    "((a.振替結果状態 = '2' and (a.振替結果状態２ <> '2' or a.振替結果状態２ is null) and b.振替結果コード <> '0') "
    "or (a.振替結果状態２ = '2' and b.振替結果コード２ <> '0'))");
// The run/line join of the totals: a the run, b its lines.
const QString kRunLineJoin = QStringLiteral(
    "RYOKIN.F口座振替 a, RYOKIN.F口座振替明細 b where a.口座振替処理年月 = b.口座振替処理年月 "
    "and a.口座振替グループＮＯ = b.口座振替グループＮＯ and a.取引先口座ＣＤ = b.取引先口座ＣＤ");

} // namespace

// ---- TZUKofuriMeisai

TZUKofuriMeisai::TZUKofuriMeisai(TObject* AOwner) : TZXBasic(AOwner)
{
    // The number is not given automatically: the save of the line or of the run fills it when it
    // is still null.
    AutoNumberInsert(SEQNO, atManual);
    KekkaCode->SetText(QStringLiteral("0"));
}

// Goes from the line to its list and from there to the run. Null for a line that stands outside a
// run's list, so callers have to test the result.
TZUKofuri* TZUKofuriMeisai::OwnerKofuri() const
{
    const auto* list = zx::zx_cast<TZXList>(Owner());
    return list != nullptr ? zx::zx_cast<TZUKofuri>(list->Owner()) : nullptr;
}

// Empty means that there is no result yet, or no run to ask. With both states "2", a line with
// code "3" and second code "0" gives "0", while a line whose first code is "0" keeps it and the
// second code is not looked at.
QString TZUKofuriMeisai::GetKekkaCode() const
{
    const TZUKofuri* run = OwnerKofuri();
    if (run == nullptr || run->KekkaJyotai->Text() != QLatin1String("2"))
        return QString();
    if (run->KekkaJyotai2->Text() == QLatin1String("2") && KekkaCode->Text() != QLatin1String("0"))
        return KekkaCode2->Text();
    return KekkaCode->Text();
}

QString TZUKofuriMeisai::GetSeikyusyoNOText() const
{
    // Number 0 has no invoice to point to, so a fixed text takes its place. Otherwise April 2024
    // with invoice number 12 gives "2024-04-000012".
    if (SeikyuNO->Number() == 0)
        return QStringLiteral("初期未収金");
    return QStringLiteral("%1-%2-%3")
        .arg(SeikyuTaisyoTuki->AsYYYY(), 4, 10, QLatin1Char('0'))
        .arg(SeikyuTaisyoTuki->AsYYYYMM() % 100, 2, 10, QLatin1Char('0'))
        .arg(V_SeikyusyoNO->Text().trimmed(), 6, QLatin1Char('0'));
}

bool TZUKofuriMeisai::UpdateSeikyusyoKofuriJyotai() const
{
    // A temporary invoice gets only its key: month, billing group, recipient and number. The
    // update therefore has to work from the key alone, and the line itself is not changed.
    TZUSeikyusyo invoice;
    invoice.SeikyuTaisyoTuki->Assign(SeikyuTaisyoTuki);
    invoice.SeikyuGroupNO->Assign(SeikyuGroupNO);
    invoice.Riyosya->SetRiyosyaID(Riyosya->RiyosyaID());
    invoice.SeikyuNO->Assign(SeikyuNO);
    return invoice.UpdateKofuriJyotai();
}

// Keeps V_TeikyoTuki sorted and free of duplicates, which the binary search depends on; items must
// not be appended elsewhere out of order. 202404 becomes "2024/04/01", and the fixed width makes
// text order equal date order. 0 or less becomes "-1", which sorts ahead of the dates because "-"
// comes before the digits.
void TZUKofuriMeisai::AddTeikyoTuki(int AYYYYMM)
{
    const QString text = AYYYYMM > 0 ? QStringLiteral("%1/%2/01").arg(AYYYYMM / 100, 4, 10, QLatin1Char('0')).arg(AYYYYMM % 100, 2, 10, QLatin1Char('0'))
                                     : QStringLiteral("-1");
    const auto at = std::lower_bound(V_TeikyoTuki.begin(), V_TeikyoTuki.end(), text);
    if (at == V_TeikyoTuki.end() || *at != text)
        V_TeikyoTuki.insert(at, text);
}

namespace {

// Nine columns identify a line. They are the first nine of lineColumns and the parts of RowKey, so
// a change to the key has to be made in all of these and in bindLineKey.
const QString kLineKeyCondition = QStringLiteral(
    "口座振替処理年月 = :M and 口座振替グループＮＯ = :G and 請求管理グループＮＯ = :B and 取引先口座ＣＤ = :K "
    "and 請求処理対象年月 = :T and 請求ＮＯ = :NO and ＩＤ番号 = :ID and 利用者口座ＣＤ = :R and SEQNO = :S");

Statement& bindLineKey(Statement& statement, const TZUKofuriMeisai& line)
{
    return statement.integer(QStringLiteral("M"), billing::yyyymm(*line.KofuriSyoriNentuki))
        .number(QStringLiteral("G"), *line.KofuriGroupNO)
        .number(QStringLiteral("B"), *line.SeikyuGroupNO)
        .number(QStringLiteral("K"), *line.TorihikiKozaCD)
        .integer(QStringLiteral("T"), billing::yyyymm(*line.SeikyuTaisyoTuki))
        .number(QStringLiteral("NO"), *line.SeikyuNO)
        .text(QStringLiteral("ID"), line.Riyosya->RiyosyaID())
        .number(QStringLiteral("R"), *line.RiyosyaKoza->RiyosyaKozaCD)
        .number(QStringLiteral("S"), *line.SEQNO);
}

// Declared ahead because ReadStoredVersion needs them, while their bodies stand further down with
// the other readers.
void readAccountColumns(const Row& row, TZUKofuriMeisai& line);
void readOwnColumns(const Row& row, TZUKofuriMeisai& line);

} // namespace

// The remembered version is carried over apart from the base copy, so that a copied line is still
// checked against the row its source was read from. Assigning a line to itself leaves the guard
// alone.
void TZUKofuriMeisai::Assign(const TZXObject* Source)
{
    TZXBasic::Assign(Source);
    if (const auto* line = zx::zx_cast<TZUKofuriMeisai>(Source); line != nullptr && line != this)
        FRowGuard.CarryFrom(line->FRowGuard);
}

// The version is built from the members, so this must come after the last column has been read;
// called earlier, it would record a half-filled line.
void TZUKofuriMeisai::RowRead()
{
    FRowGuard.Read(RowVersion());
}

// After an insert the members are what is stored. Recording them as the new version keeps the next
// save from comparing with the values of the original load.
void TZUKofuriMeisai::RowWritten()
{
    FRowGuard.Written(RowVersion());
}

QString TZUKofuriMeisai::RowKey() const
{
    return TZXListedRowGuard::VersionOf({KofuriSyoriNentuki, KofuriGroupNO, SeikyuGroupNO, TorihikiKozaCD, SeikyuTaisyoTuki,
                                         SeikyuNO, Riyosya, RiyosyaKoza->RiyosyaKozaCD, SEQNO});
}

// Covers the 22 columns of the row outside its key. Names and invoice amounts joined from other
// tables are left out, because a change there is no change of this line. A new column of the line
// belongs here too, or changes to it by others go unnoticed.
QString TZUKofuriMeisai::RowVersion() const
{
    const TZBRiyosyaKoza& koza = *RiyosyaKoza;
    return TZXListedRowGuard::VersionOf({MeisaiKbn, HikiotosiKingaku, SinkiCode, KekkaCode, Tekiyo, Juni, FurikaeDate,
                                         OutPutRowNO, KekkaCode2, FurikaeDate2, OutPutRowNO2, koza.KozaKbn, koza.GinkoCD,
                                         koza.SitenCD, koza.KozaNum, koza.YokinSyumoku, koza.YucyoKigo, koza.YucyoKozaNum,
                                         koza.YucyoKigo_Kofuri, koza.YucyoKozaNum_Kofuri, koza.KozaMeigi, koza.KokyakuNum});
}

// There are two separate outcomes to tell apart: false says the read failed, while true with an
// empty AVersion says that the row no longer exists. With ALock the row is locked until the
// transaction ends, so it cannot change between the check and the write.
bool TZUKofuriMeisai::ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const
{
    db::Database* database = TZXSystemConnection{}.Resolved().Database;
    if (database == nullptr)
        return false;
    db::Query query(*database);
    // The bank names the account columns' reader takes come from other tables and are
    // no part of the line's row.
    Statement statement(QStringLiteral("select a.*, null 銀行カナ, null 銀行名, null 支店カナ, null 支店名 from RYOKIN.F口座振替明細 a "
                                       "where %1%2")
                            .arg(kLineKeyCondition, ALock ? QStringLiteral(" for update") : QString()));
    bindLineKey(statement, *this);
    AVersion.reset();
    return statement.eachRow(query, [&] {
        // The stored row goes through the same readers as a normal load, so values derived for
        // post-office accounts are derived alike on both sides and the two versions can be
        // compared as text.
        TZUKofuriMeisai stored;
        readAccountColumns(query, stored);
        readOwnColumns(query, stored);
        AVersion = stored.RowVersion();
    });
}

bool TZUKofuriMeisai::DeleteDB()
{
    // The check shares the transaction with the delete and comes first; after the delete there
    // would be no stored row left to compare with.
    return billing::inTransaction([this] {
        db::Query* query = billing::query();
        if (query == nullptr)
            return false;
        // The check of the save's delete too: the save writes only after it.
        if (!FRowGuard.CheckBeforeWrite())
            return false;
        Statement statement(QStringLiteral("delete from RYOKIN.F口座振替明細 where ") + kLineKeyCondition);
        return bindLineKey(statement, *this).execute(*query);
    });
}

namespace {

// The columns of a line's row, in the order lineValues gives them.
const QStringList& lineColumns()
{
    // Values are matched to these 31 names by position alone, so a new column goes into the same
    // place here and in lineValues. The list is built once, at the first call.
    static const QStringList columns{
        QStringLiteral("口座振替処理年月"), QStringLiteral("口座振替グループＮＯ"), QStringLiteral("請求管理グループＮＯ"),
        QStringLiteral("取引先口座ＣＤ"), QStringLiteral("請求処理対象年月"), QStringLiteral("請求ＮＯ"), QStringLiteral("ＩＤ番号"),
        QStringLiteral("利用者口座ＣＤ"), QStringLiteral("SEQNO"), QStringLiteral("明細区分"), QStringLiteral("引落金額"),
        QStringLiteral("新規コード"), QStringLiteral("振替結果コード"), QStringLiteral("摘要"), QStringLiteral("順位"),
        QStringLiteral("口座区分"), QStringLiteral("銀行コード"), QStringLiteral("通帳記号"), QStringLiteral("郵貯口座番号"),
        QStringLiteral("通帳記号_口振"), QStringLiteral("郵貯口座番号_口振"), QStringLiteral("支店コード"), QStringLiteral("口座番号"),
        QStringLiteral("預金種目"), QStringLiteral("口座名義人"), QStringLiteral("顧客番号"), QStringLiteral("振替日"),
        QStringLiteral("媒体行番号"), QStringLiteral("振替結果コード２"), QStringLiteral("振替日２"), QStringLiteral("媒体行番号２")};
    return columns;
}

// Values as the row helpers bind them: an empty text, a null number or date as NULL.
db::Value textValue(const QString& text)
{
    return text.isEmpty() ? db::Value() : db::Value::text(text);
}

db::Value numberValue(const TZXNumber& number)
{
    return number.IsNull() ? db::Value() : db::Value::integer(number.Number());
}

db::Value dateValue(const TZXDate& date)
{
    return date.IsNull() ? db::Value() : db::Value::dateTime(date.Date());
}

// The line's row as it is written (its SEQNO already given), in the order of lineColumns.
std::vector<db::Value> lineValues(const TZUKofuriMeisai& line)
{
    const TZBRiyosyaKoza& koza = *line.RiyosyaKoza;
    // A post-office account keeps its transfer symbol and number in the bank fields in
    // memory only.
    const bool bank = koza.KozaKbn->Text() == QLatin1String("1");
    std::vector<db::Value> values;
    values.reserve(std::size_t(lineColumns().size()));
    // The two months are written as plain numbers with no NULL case, as they belong to the key.
    values.push_back(db::Value::integer(billing::yyyymm(*line.KofuriSyoriNentuki)));
    values.push_back(numberValue(*line.KofuriGroupNO));
    values.push_back(numberValue(*line.SeikyuGroupNO));
    values.push_back(numberValue(*line.TorihikiKozaCD));
    values.push_back(db::Value::integer(billing::yyyymm(*line.SeikyuTaisyoTuki)));
    values.push_back(numberValue(*line.SeikyuNO));
    values.push_back(textValue(line.Riyosya->RiyosyaID()));
    values.push_back(numberValue(*koza.RiyosyaKozaCD));
    values.push_back(numberValue(*line.SEQNO));
    values.push_back(textValue(line.MeisaiKbn->Text()));
    values.push_back(numberValue(*line.HikiotosiKingaku));
    values.push_back(numberValue(*line.SinkiCode));
    values.push_back(textValue(line.KekkaCode->Text()));
    values.push_back(textValue(line.Tekiyo->Text()));
    values.push_back(numberValue(*line.Juni));
    values.push_back(textValue(koza.KozaKbn->Text()));
    values.push_back(textValue(koza.GinkoCD->Text()));
    values.push_back(textValue(koza.YucyoKigo->Text()));
    values.push_back(textValue(koza.YucyoKozaNum->Text()));
    values.push_back(textValue(koza.YucyoKigo_Kofuri->Text()));
    values.push_back(textValue(koza.YucyoKozaNum_Kofuri->Text()));
    // For a post-office account these three go out as NULL. The values in memory were copied from
    // the symbol and number for transfers, which are written in their own columns just above, and
    // readAccountColumns derives them again at the next load.
    values.push_back(bank ? textValue(koza.SitenCD->Text()) : db::Value());
    values.push_back(bank ? textValue(koza.KozaNum->Text()) : db::Value());
    values.push_back(bank ? textValue(koza.YokinSyumoku->Text()) : db::Value());
    values.push_back(textValue(koza.KozaMeigi->Text()));
    values.push_back(textValue(koza.KokyakuNum->Text()));
    values.push_back(dateValue(*line.FurikaeDate));
    values.push_back(numberValue(*line.OutPutRowNO));
    values.push_back(textValue(line.KekkaCode2->Text()));
    values.push_back(dateValue(*line.FurikaeDate2));
    values.push_back(numberValue(*line.OutPutRowNO2));
    return values;
}

// The rows of the lines written together, a few dozen a statement.
bool insertLines(db::Query& query, db::RowBatch&& rows)
{
    // The query is closed before and after the batch, so no result set stays open on it for the
    // next user. The batch is used up by the call. A run without lines comes here with an empty
    // batch.
    query.close();
    const bool written = std::move(rows).insert(query, [](db::Query& statement) { return zx::DBExecSQL(statement); });
    query.close();
    return written;
}

// A batch of one row, so that a line saved alone and the lines saved with their run use the same
// columns and value rules.
bool insertLine(db::Query& query, const TZUKofuriMeisai& line)
{
    db::RowBatch row(kLineTable, lineColumns());
    row.addValues(lineValues(line));
    return insertLines(query, std::move(row));
}

// One more than the highest SEQNO of the run's lines.
int nextSeqNo(const TZXList& lines)
{
    // Lines without a number are passed over and gaps are not filled: 1, 2, 5 and an unnumbered
    // line give 6. An empty list gives 1.
    int max = 0;
    for (int index = 0; index < lines.Count(); ++index) {
        const auto* line = zx::zx_cast<TZUKofuriMeisai>(lines.Items(index));
        if (!line->SEQNO->IsNull())
            max = std::max(max, line->SEQNO->Number());
    }
    return max + 1;
}

} // namespace

bool TZUKofuriMeisai::SaveToDB()
{
    return billing::inTransaction([this] {
        if (!TZXBasic::SaveToDB())
            return false;
        db::Query* query = billing::query();
        if (query == nullptr)
            return false;
        // A number already given is kept, as it is part of the key. A new line takes the next one
        // of its run's list, or 1 outside a run. TZUKofuri's save does not come through here; it
        // numbers and writes the lines itself.
        if (SEQNO->IsNull()) {
            const TZUKofuri* run = OwnerKofuri();
            SEQNO->SetNumber(run != nullptr ? nextSeqNo(*run->KofuriMeisaiList) : 1);
        }
        return insertLine(*query, *this);
    });
}

// ---- TZUKofuri

TZUKofuri::TZUKofuri(TObject* AOwner) : TZXBasic(AOwner)
{
    // Every save writes the run's row again with new update stamps.
    SetRecordGuard(TZXRecordGuard::Stamped({kRunTable,
                                            {{QStringLiteral("口座振替処理年月"), billing::monthKey(*KofuriSyoriNentuki)},
                                             {QStringLiteral("口座振替グループＮＯ"), [this] { return KofuriGroupNO; }},
                                             {QStringLiteral("取引先口座ＣＤ"), [this] { return TorihikiKozaCD; }}}}));
    setDefaults(*this);
    FurikaeKaisuKbn->SetNumber(1);
}

int TZUKofuri::Month() const
{
    return billing::yyyymm(*KofuriSyoriNentuki);
}

TZUKofuriMeisai* TZUKofuri::Meisai(int AIndex) const
{
    return zx::zx_cast<TZUKofuriMeisai>(KofuriMeisaiList->Items(AIndex));
}

// NewList is apart from KofuriMeisaiList: the save, the totals and the sorting work on the latter,
// so a line that stands only in NewList is not stored by them.
TZUKofuriMeisai* TZUKofuri::NewMeisai(int AIndex) const
{
    return zx::zx_cast<TZUKofuriMeisai>(NewList->Items(AIndex));
}

bool TZUKofuri::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // Set before reading, because a run without a stored row leaves these members untouched and
    // must still show the starting states.
    setDefaults(*this);
    FurikaeKaisuKbn->SetNumber(1);
    CSVDataList.clear();
    // Tested here once for the three readers below, which use the query without a test of their
    // own.
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    if (!ReadRun() || !ReadMeisai() || !ReadUserCustom())
        return false;
    // Has to come last: the totals need the lines and also the run's result states, which decide
    // whether a line's code counts.
    CalcGokei();
    return true;
}

bool TZUKofuri::ReadRun()
{
    // Three selects in a fixed order: the account gives the bank and branch codes, the second
    // select looks up their names, and the third reads the run's own row.
    db::Query& query = *billing::query();
    Statement account(QStringLiteral("select * from RYOKIN.M口座振替取引先口座 where 口座振替グループＮＯ = :G and 取引先口座ＣＤ = :K"));
    account.number(QStringLiteral("G"), *KofuriGroupNO).number(QStringLiteral("K"), *TorihikiKozaCD);
    if (!account.eachRow(query, [&] { accounttransfer::readTorihikiKozaRow(query, *KofuriTorihikiKoza); }))
        return false;
    // The account's own code follows the run's key even when the account row is gone.
    KofuriTorihikiKoza->TorihikiKozaCD->Assign(TorihikiKozaCD);
    // The branch is outer-joined, so a bank whose branch is not in the master still gives its own
    // names. A bank that is missing gives no row, and the four names are left as they are.
    Statement names(QStringLiteral("select c.銀行カナ, c.銀行名, d.支店カナ, d.支店名 from BASIC.銀行テーブル c, BASIC.支店テーブル d "
                                   "where c.銀行コード = :B and d.銀行コード (+) = c.銀行コード and d.支店コード (+) = :S"));
    names.text(QStringLiteral("B"), KofuriTorihikiKoza->BankCD->Text()).text(QStringLiteral("S"), KofuriTorihikiKoza->SitenCD->Text());
    if (!names.eachRow(query, [&] {
            readText(query, QStringLiteral("銀行カナ"), *V_GinkoKana);
            readText(query, QStringLiteral("銀行名"), *V_GinkoName);
            readText(query, QStringLiteral("支店カナ"), *V_SitenKana);
            readText(query, QStringLiteral("支店名"), *V_SitenName);
        }))
        return false;
    Statement run(QStringLiteral("select * from RYOKIN.F口座振替 where ") + runKeyCondition());
    bindRunKey(run, *this);
    // No row is no failure: a run not saved yet keeps the defaults set by LoadFromDB. The stamps
    // are taken from the same row because the save writes the creation time and creator back with
    // it.
    return run.eachRow(query, [&] {
        readRunRow(query, *this);
        ZXUpdateInfo->GetUpdateInfo(zx::DataSetRowReader(query));
    });
}

namespace {

// A line's columns of the line load and of the collection: the recipient, the invoice's
// amounts and the recipient account with its bank names.
void readAccountColumns(const Row& row, TZUKofuriMeisai& line)
{
    // The row must offer all the columns named here, bank and branch names included; a select
    // without those joins has to supply them as NULL, as ReadStoredVersion does.
    TZBRiyosyaKoza& koza = *line.RiyosyaKoza;
    readNumber(row, QStringLiteral("利用者口座ＣＤ"), *koza.RiyosyaKozaCD);
    readText(row, QStringLiteral("口座区分"), *koza.KozaKbn);
    readText(row, QStringLiteral("銀行コード"), *koza.GinkoCD);
    readText(row, QStringLiteral("銀行カナ"), *line.V_GinkoKana);
    readText(row, QStringLiteral("銀行名"), *line.V_GinkoName);
    readText(row, QStringLiteral("支店カナ"), *line.V_SitenKana);
    readText(row, QStringLiteral("支店名"), *line.V_SitenName);
    readText(row, QStringLiteral("通帳記号"), *koza.YucyoKigo);
    readText(row, QStringLiteral("郵貯口座番号"), *koza.YucyoKozaNum);
    readText(row, QStringLiteral("通帳記号_口振"), *koza.YucyoKigo_Kofuri);
    readText(row, QStringLiteral("郵貯口座番号_口振"), *koza.YucyoKozaNum_Kofuri);
    // For kind "2" the branch, number and deposit kind are filled from the transfer symbol, the
    // transfer number and "1", so later code can read one set of fields for both kinds. The two
    // transfer columns must be read before this point.
    if (koza.KozaKbn->Text() == QLatin1String("2")) {
        koza.SitenCD->SetText(koza.YucyoKigo_Kofuri->Text());
        koza.KozaNum->SetText(koza.YucyoKozaNum_Kofuri->Text());
        koza.YokinSyumoku->SetText(QStringLiteral("1"));
    } else {
        readText(row, QStringLiteral("支店コード"), *koza.SitenCD);
        readText(row, QStringLiteral("口座番号"), *koza.KozaNum);
        readText(row, QStringLiteral("預金種目"), *koza.YokinSyumoku);
    }
    readText(row, QStringLiteral("口座名義人"), *koza.KozaMeigi);
}

// The line's columns of its own beyond the account: what the line screen edits and the
// results of the transfer.
void readOwnColumns(const Row& row, TZUKofuriMeisai& line)
{
    readNumber(row, QStringLiteral("SEQNO"), *line.SEQNO);
    readText(row, QStringLiteral("明細区分"), *line.MeisaiKbn);
    readNumber(row, QStringLiteral("引落金額"), *line.HikiotosiKingaku);
    readNumber(row, QStringLiteral("新規コード"), *line.SinkiCode);
    readText(row, QStringLiteral("振替結果コード"), *line.KekkaCode);
    readText(row, QStringLiteral("摘要"), *line.Tekiyo);
    // The customer number is kept in the account object although it is a column of the line; it is
    // read here, so readLineColumns alone does not fill it.
    readText(row, QStringLiteral("顧客番号"), *line.RiyosyaKoza->KokyakuNum);
    readNumber(row, QStringLiteral("順位"), *line.Juni);
    recipients::readDate(row, QStringLiteral("振替日"), *line.FurikaeDate);
    readNumber(row, QStringLiteral("媒体行番号"), *line.OutPutRowNO);
    readText(row, QStringLiteral("振替結果コード２"), *line.KekkaCode2);
    recipients::readDate(row, QStringLiteral("振替日２"), *line.FurikaeDate2);
    readNumber(row, QStringLiteral("媒体行番号２"), *line.OutPutRowNO2);
}

// Each part is trimmed before joining, so stored padding does not widen the gap: "ヤマダ  " and "タロウ
// " give "ヤマダ タロウ".
void readRecipientNames(const Row& row, TZXRiyosyaID& riyosya)
{
    riyosya.SetRiyosyaID(row.field(QStringLiteral("ＩＤ番号")).asText());
    riyosya.SetRiyosyaName(row.field(QStringLiteral("氏名姓")).asText().trimmed() + QLatin1Char(' ') +
                           row.field(QStringLiteral("氏名名")).asText().trimmed());
    riyosya.SetRiyosyaKanaName(row.field(QStringLiteral("氏名姓カナ")).asText().trimmed() + QLatin1Char(' ') +
                               row.field(QStringLiteral("氏名名カナ")).asText().trimmed());
}

} // namespace

// Fills neither the run key nor the line's own columns; ReadMeisai adds both. It stands here
// because it calls the two readers above.
void accounttransfer::readLineColumns(const Row& row, TZUKofuriMeisai& line)
{
    readNumber(row, QStringLiteral("請求管理グループＮＯ"), *line.SeikyuGroupNO);
    readRecipientNames(row, *line.Riyosya);
    billing::readMonth(row, QStringLiteral("請求処理対象年月"), *line.SeikyuTaisyoTuki);
    readNumber(row, QStringLiteral("請求ＮＯ"), *line.SeikyuNO);
    readText(row, QStringLiteral("請求書ＮＯ"), *line.V_SeikyusyoNO);
    readNumber(row, QStringLiteral("請求額"), *line.V_SeikyuKingaku);
    readNumber(row, QStringLiteral("領収金額"), *line.V_RyosyuKingaku);
    readAccountColumns(row, line);
}

bool TZUKofuri::ReadMeisai()
{
    db::Query& query = *billing::query();
    recipients::StatementBuilder sql;
    // The recipient, invoice, bank and branch are outer-joined so that a line stays in the list
    // when one of those rows is missing. With inner joins it would drop out unseen, and the next
    // save, which replaces the run's lines by the list, would lose it.
    sql.add(QStringLiteral(
        "select a.*, b.氏名姓, b.氏名名, b.氏名姓カナ, b.氏名名カナ, k.請求書ＮＯ, k.請求額, k.領収金額, e.銀行カナ, e.銀行名, f.支店カナ, f.支店名 "
        "from RYOKIN.F口座振替明細 a, BASIC.要介護者マスタ b, RYOKIN.K請求管理 k, BASIC.銀行テーブル e, BASIC.支店テーブル f "
        "where a.口座振替処理年月 = :M and a.口座振替グループＮＯ = :G and a.取引先口座ＣＤ = :K "
        "and b.ＩＤ番号 (+) = a.ＩＤ番号 "
        "and k.請求処理対象年月 (+) = a.請求処理対象年月 and k.請求管理グループＮＯ (+) = a.請求管理グループＮＯ "
        "and k.ＩＤ番号 (+) = a.ＩＤ番号 and k.請求ＮＯ (+) = a.請求ＮＯ "
        "and e.銀行コード (+) = a.銀行コード and f.銀行コード (+) = a.銀行コード and f.支店コード (+) = a.支店コード"));
    sql.integer(QStringLiteral("M"), Month());
    sql.integer(QStringLiteral("G"), KofuriGroupNO->Number());
    sql.integer(QStringLiteral("K"), TorihikiKozaCD->Number());
    // The account columns are filtered under "a" because a line holds its own copy of the account.
    // The five filters given here must be the five that IsFiltered tests.
    accounttransfer::addRecipientAccountFilter(sql, {*CRiyosyaID, *CRiyosyaKana, *CKozaKbn, *CGinkoCD, *CSitenCD}, QStringLiteral("a"));
    sql.add(QStringLiteral("order by RTrim(b.氏名姓カナ) || RTrim(b.氏名名カナ), a.順位"));
    return sql.build().eachRow(query, [&] {
        auto* line = zx::zx_cast<TZUKofuriMeisai>(KofuriMeisaiList->ZXAdd());
        line->KofuriSyoriNentuki->Assign(KofuriSyoriNentuki);
        line->KofuriGroupNO->Assign(KofuriGroupNO);
        line->TorihikiKozaCD->Assign(TorihikiKozaCD);
        accounttransfer::readLineColumns(query, *line);
        readOwnColumns(query, *line);
        // Comes after both readers, as the guard records the version from the members they fill.
        line->RowRead();
    });
}

bool TZUKofuri::ReadUserCustom()
{
    db::Query& query = *billing::query();
    // The items are appended one by one, so without this a second load would list them twice.
    KofuriTorihikiKoza->UserCustomList->Clear();
    Statement items(QStringLiteral("select * from RYOKIN.M口座振替カスタム where 口座振替グループＮＯ = :G and 取引先口座ＣＤ = :K order by 順位"));
    items.number(QStringLiteral("G"), *KofuriGroupNO).number(QStringLiteral("K"), *TorihikiKozaCD);
    return items.eachRow(query, [&] {
        auto* item = zx::zx_cast<TZUUserCustom>(KofuriTorihikiKoza->UserCustomList->ZXAdd());
        readNumber(query, QStringLiteral("SEQNO"), *item->SEQNO);
        readText(query, QStringLiteral("カスタム項目キー"), *item->CustomKomokuKey);
        readText(query, QStringLiteral("固定情報"), *item->FixedInfo);
        readText(query, QStringLiteral("カスタム項目名"), *item->CustomKomokuName);
    });
}

// Tells whether the loaded lines may be only a part of the run. A filter added to ReadMeisai has
// to be added here too, or a save would delete the lines that were filtered out.
bool TZUKofuri::IsFiltered() const
{
    for (const TZXText* filter : {CRiyosyaID, CRiyosyaKana, CKozaKbn, CGinkoCD, CSitenCD}) {
        if (!filter->IsNull())
            return true;
    }
    return false;
}

bool TZUKofuri::SaveToDB()
{
    // The save replaces every stored line of the run: lines loaded through a filter would
    // leave the others deleted.
    if (IsFiltered())
        return false;
    const bool wasEmpty = KofuriMeisaiList->Count() == 0;
    // Without lines there is no transfer data, so the time of its creation goes and the progress
    // falls back. This happens in memory before the transaction and stays changed if the save then
    // fails.
    if (wasEmpty) {
        FurikaeDataSakuseiDate->Clear();
        KofuriSincyokuJyokyo->SetText(QLatin1String(accounttransfer::progress::NoLines));
    }
    return billing::inTransaction([this] {
        if (!TZXBasic::SaveToDB())
            return false;
        db::Query* query = billing::query();
        if (query == nullptr)
            return false;
        // The stamps are renewed before the row is filled, because its last four columns are
        // copied from them.
        ZXUpdateInfo->Updated(this, zx::stampStaffCode());
        RowInsert row(kRunTable);
        row.integer(QStringLiteral("口座振替処理年月"), Month())
            .number(QStringLiteral("口座振替グループＮＯ"), *KofuriGroupNO)
            .number(QStringLiteral("取引先口座ＣＤ"), *TorihikiKozaCD)
            .date(QStringLiteral("振替日"), *FurikaeDate)
            .date(QStringLiteral("再振替日"), *SaiFurikaeDate)
            .text(QStringLiteral("振替結果状態"), KekkaJyotai->Text())
            .text(QStringLiteral("振替結果確定区分"), KekkaKakuteiKbn->Text())
            .text(QStringLiteral("媒体出力形式"), OutPut_SakuseiKbn->Text());
        insertDateTime(row, QStringLiteral("振替データ作成日時"), *FurikaeDataSakuseiDate);
        insertDateTime(row, QStringLiteral("振替データ出力日時"), *FurikaeDataOutputDate);
        row.text(QStringLiteral("口振進捗状況"), KofuriSincyokuJyokyo->Text());
        accounttransfer::insertMonth(row, QStringLiteral("入金処理年月"), *NyukinSimeTuki);
        row.text(QStringLiteral("媒体出力単位"), OutPut_Tani->Text())
            .number(QStringLiteral("媒体出力明細並び順"), *OutPutMeisaiOrder)
            .number(QStringLiteral("実行振替回数区分"), *FurikaeKaisuKbn)
            .date(QStringLiteral("振替日２"), *FurikaeDate2)
            .date(QStringLiteral("再振替日２"), *SaiFurikaeDate2)
            .text(QStringLiteral("振替結果状態２"), KekkaJyotai2->Text())
            .text(QStringLiteral("媒体出力形式２"), OutPut_SakuseiKbn2->Text());
        insertDateTime(row, QStringLiteral("振替データ作成日時２"), *FurikaeDataSakuseiDate2);
        insertDateTime(row, QStringLiteral("振替データ出力日時２"), *FurikaeDataOutputDate2);
        row.text(QStringLiteral("媒体出力単位２"), OutPut_Tani2->Text())
            .number(QStringLiteral("媒体出力明細並び順２"), *OutPutMeisaiOrder2)
            .dateTime(QStringLiteral("作成日時"), ZXUpdateInfo->SakuseiDateTime())
            .integer(QStringLiteral("作成者ＣＤ"), ZXUpdateInfo->SakuseisyaCD())
            .dateTime(QStringLiteral("更新日時"), ZXUpdateInfo->KosinDateTime())
            .integer(QStringLiteral("更新者ＣＤ"), ZXUpdateInfo->KosinsyaCD());
        if (!row.execute(*query))
            return false;
        // The run's delete removed every line: they are written again without deleting each.
        int next = nextSeqNo(*KofuriMeisaiList);
        // Lines without a number get the next ones before their values are taken, since lineValues
        // reads SEQNO: with 7 as the highest, two new lines become 8 and 9. The rows are collected
        // and sent together.
        db::RowBatch lines(kLineTable, lineColumns());
        for (int index = 0; index < KofuriMeisaiList->Count(); ++index) {
            TZUKofuriMeisai* line = Meisai(index);
            if (line->SEQNO->IsNull())
                line->SEQNO->SetNumber(next++);
            lines.addValues(lineValues(*line));
        }
        if (!insertLines(*query, std::move(lines)))
            return false;
        // Recorded only after the insert has succeeded; otherwise the guards would hold versions
        // that were never stored.
        for (int index = 0; index < KofuriMeisaiList->Count(); ++index)
            Meisai(index)->RowWritten();
        return true;
    });
}

bool TZUKofuri::DeleteDB()
{
    return billing::inTransaction([this] {
        db::Query* query = billing::query();
        if (query == nullptr)
            return false;
        // Deletes by the run key, so it takes all stored lines of the run, including those that
        // are not in memory.
        for (const QString& table : {kRunTable, kLineTable}) {
            Statement statement(QStringLiteral("delete from %1 where %2").arg(table, runKeyCondition()));
            if (!bindRunKey(statement, *this).execute(*query))
                return false;
        }
        return true;
    });
}

// Compares the four parts that name an invoice, not the whole key of a line. When several lines
// match, the first in the current list order is returned, which SortMeisai can change.
TZUKofuriMeisai* TZUKofuri::FindMeisai(int AYYYYMM, int ASeikyuGroupNO, const QString& ARiyosyaID, int ASeikyuNO) const
{
    for (int index = 0; index < KofuriMeisaiList->Count(); ++index) {
        TZUKofuriMeisai* line = Meisai(index);
        if (billing::yyyymm(*line->SeikyuTaisyoTuki) == AYYYYMM && line->SeikyuGroupNO->Number() == ASeikyuGroupNO &&
            line->Riyosya->RiyosyaID() == ARiyosyaID && line->SeikyuNO->Number() == ASeikyuNO)
            return line;
    }
    return nullptr;
}

void TZUKofuri::SortMeisai(const QString& AOrder, int ARunNumber)
{
    struct Keys {
        int group;
        qint64 rowNo;
        QByteArray customer;
        QByteArray kana;
        QByteArray id;
        qint64 amount;
    };
    // The keys of every line, worked out once.
    QHash<const TObject*, Keys> keys;
    keys.reserve(KofuriMeisaiList->Count());
    for (int index = 0; index < KofuriMeisaiList->Count(); ++index) {
        const TZUKofuriMeisai* line = Meisai(index);
        // The run number only chooses which row number is used for order "3". A line without one
        // counts as 0 and so comes before row 1.
        const TZXNumber& rowNo = ARunNumber == 2 ? *line->OutPutRowNO2 : *line->OutPutRowNO;
        keys.insert(line, Keys{line->SeikyuGroupNO->Number(), rowNo.IsNull() ? 0 : rowNo.Number(),
                               sortBytes(line->RiyosyaKoza->KokyakuNum->Text()), sortBytes(line->KanaName()),
                               sortBytes(line->Riyosya->RiyosyaID_D()), line->HikiotosiKingaku->Number()});
    }
    // Builds a pair of references, not copies; comparing pairs looks at the kana name first and at
    // the ID when the names are equal.
    const auto byName = [](const Keys& k) { return std::tie(k.kana, k.id); };
    KofuriMeisaiList->SortItems([&](const TObject* left, const TObject* right) {
        // Each item of the list has an entry, so these lookups add nothing to the hash and both
        // references stay valid.
        const Keys& a = keys[left];
        const Keys& b = keys[right];
        // Row numbers decide alone in this order; lines with equal numbers are not ordered
        // further.
        if (AOrder == QLatin1String("3"))
            return a.rowNo < b.rowNo;
        // Order "2" puts the billing group and order "4" the customer number ahead of the name.
        // Customer numbers are compared as bytes, so "10" comes before "9". Equal values, and
        // other order codes, go on to the name.
        if (AOrder == QLatin1String("2") && a.group != b.group)
            return a.group < b.group;
        if (AOrder == QLatin1String("4") && a.customer != b.customer)
            return a.customer < b.customer;
        if (byName(a) != byName(b))
            return byName(a) < byName(b);
        // The larger amount first.
        return a.amount > b.amount;
    });
}

// Works from the lines in memory, so under a filter the totals cover only the loaded lines. With
// the run's state "2", 5000 with code "0" and 3000 with code "3" give 2 lines for 8000, 1 debited
// for 5000 and 1 failed for 3000. With state "1" the 2 lines and 8000 remain, and the other four
// are 0.
void TZUKofuri::CalcGokei()
{
    int count = 0;
    qint64 total = 0;
    int debited = 0;
    qint64 debitedAmount = 0;
    int failed = 0;
    qint64 failedAmount = 0;
    for (int index = 0; index < KofuriMeisaiList->Count(); ++index) {
        const TZUKofuriMeisai* line = Meisai(index);
        const int amount = line->HikiotosiKingaku->Number();
        ++count;
        total += amount;
        const QString code = line->GetKekkaCode();
        if (code.isEmpty())
            continue;
        if (code == QLatin1String("0")) {
            ++debited;
            debitedAmount += amount;
        } else {
            ++failed;
            failedAmount += amount;
        }
    }
    V_GokeiKensu->SetNumber(count);
    V_GokeiKingaku->SetNumber(static_cast<qint32>(total));
    V_FurikaeZumiKensu->SetNumber(debited);
    V_FurikaeZumiKingaku->SetNumber(static_cast<qint32>(debitedAmount));
    V_FurikaeFunoKensu->SetNumber(failed);
    V_FurikaeFunoKingaku->SetNumber(static_cast<qint32>(failedAmount));
}

// Before the media are written the account's present setting counts; afterwards the format stored
// with the run does, so a later change of the account does not alter what a finished run shows.
// The progress codes are compared as text, and an empty one counts as the earlier case.
QString TZUKofuri::GetSakuseiKbn() const
{
    if (KofuriSincyokuJyokyo->Text() < QLatin1String(accounttransfer::progress::MediaWritten))
        return KofuriTorihikiKoza->SakuseiKbn->Text();
    return OutPut_SakuseiKbn->Text();
}

namespace {

// One update of the run row: the assignments with their binders, and the run key.
bool updateRun(const TZUKofuri& run, const QString& assignments, const std::function<void(Statement&)>& bind)
{
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    // The assignments must not use the names :M, :G and :K, which belong to the run key. The
    // callers set neither the update stamps nor the run's members, so the object in memory keeps
    // its old values until it is read again.
    Statement statement(QStringLiteral("update RYOKIN.F口座振替 set %1 where %2").arg(assignments, runKeyCondition()));
    bind(statement);
    return bindRunKey(statement, run).execute(*query);
}

} // namespace

bool TZUKofuri::UpdateOutputInfo(const QString& ARunNumber, bool ADateFlag, rtl::TDateTime ADateTime, const QString& ASakuseiKbn,
                                 const QString& AOutPutTani, int AOutPutMeisaiOrder)
{
    return updateRun(*this,
                     QStringLiteral("実行振替回数区分 = :RUN, 振替データ出力日時 = :OUTDATE, 媒体出力形式 = :FMT, 媒体出力単位 = :UNIT, "
                                    "媒体出力明細並び順 = :ORD"),
                     [&](Statement& s) {
                         bool isNumber = false;
                         const int run = ARunNumber.toInt(&isNumber);
                         // An empty text clears the column, "2" writes 2, and a text that is no
                         // number falls back to 1.
                         ARunNumber.isEmpty() ? s.null(QStringLiteral("RUN")) : s.integer(QStringLiteral("RUN"), isNumber ? run : 1);
                         // Without the flag the output time is set to NULL, which takes back an
                         // earlier output; ADateTime is then ignored.
                         ADateFlag ? s.dateTime(QStringLiteral("OUTDATE"), ADateTime) : s.null(QStringLiteral("OUTDATE"));
                         s.text(QStringLiteral("FMT"), ASakuseiKbn).text(QStringLiteral("UNIT"), AOutPutTani).integer(QStringLiteral("ORD"), AOutPutMeisaiOrder);
                     });
}

bool TZUKofuri::UpdateKekkaKakuteiKbn(const QString& AValue)
{
    return updateRun(*this, QStringLiteral("振替結果確定区分 = :V"), [&](Statement& s) { s.text(QStringLiteral("V"), AValue); });
}

bool TZUKofuri::UpdateSincyokuJyokyo(const QString& AValue)
{
    return updateRun(*this, QStringLiteral("口振進捗状況 = :V"), [&](Statement& s) { s.text(QStringLiteral("V"), AValue); });
}

// Writes the member's month, not an argument, so NyukinSimeTuki has to be set first. A null month
// clears the column.
bool TZUKofuri::UpdateNyukinSimeTuki()
{
    return updateRun(*this, QStringLiteral("入金処理年月 = :V"), [&](Statement& s) { accounttransfer::bindMonth(s, QStringLiteral("V"), *NyukinSimeTuki); });
}

bool TZUKofuri::UpdateFurikaeDate(int /*ARunNumber: one run a month*/)
{
    // Both dates are written together from the members, so a caller that changes one must have the
    // other loaded.
    return updateRun(*this, QStringLiteral("振替日 = :D, 再振替日 = :S"), [&](Statement& s) {
        s.date(QStringLiteral("D"), *FurikaeDate).date(QStringLiteral("S"), *SaiFurikaeDate);
    });
}

bool TZUKofuri::UpdateSeikyusyoKofuriJyotai() const
{
    // Stops at the first line that fails, with the earlier ones already updated. It opens no
    // transaction itself; a caller that needs all or nothing has to hold one around the call.
    for (int index = 0; index < KofuriMeisaiList->Count(); ++index) {
        if (!Meisai(index)->UpdateSeikyusyoKofuriJyotai())
            return false;
    }
    return true;
}

// Looks at runs of this account up to and including the month of ADate, whose progress is at least
// '2'. No value means that the question could not be answered, which a caller must not take for
// "no".
std::optional<bool> TZUKofuri::ExistsKakuteiKbnUntil(const QString& AValue, const TZXDate& ADate) const
{
    db::Query* query = billing::query();
    if (query == nullptr)
        return std::nullopt;
    const int count = accounttransfer::countOf(*query, Statement(QStringLiteral("select count(*) from RYOKIN.F口座振替 where 口座振替グループＮＯ = :G "
                                                                     "and 取引先口座ＣＤ = :K and 口振進捗状況 >= '2' and 口座振替処理年月 <= :M "
                                                                     "and 振替結果確定区分 = :V"))
                                                   .number(QStringLiteral("G"), *KofuriGroupNO)
                                                   .number(QStringLiteral("K"), *TorihikiKozaCD)
                                                   .integer(QStringLiteral("M"), billing::yyyymm(ADate))
                                                   .text(QStringLiteral("V"), AValue));
    if (count < 0)
        return std::nullopt;
    return count > 0;
}

// The given month is included: 202404 counts April 2024 and later. A failure gives -1, so the
// result has to be tested before it is used as a count.
int TZUKofuri::CountKofuriFrom(int AYYYYMM) const
{
    db::Query* query = billing::query();
    if (query == nullptr)
        return -1;
    return accounttransfer::countOf(*query, Statement(QStringLiteral("select count(*) from RYOKIN.F口座振替 where 口座振替グループＮＯ = :G "
                                                                     "and 取引先口座ＣＤ = :K and 口振進捗状況 >= '2' and 口座振替処理年月 >= :M"))
                                                   .number(QStringLiteral("G"), *KofuriGroupNO)
                                                   .number(QStringLiteral("K"), *TorihikiKozaCD)
                                                   .integer(QStringLiteral("M"), AYYYYMM));
}

// Turns the -1 of a failed count into no value, so that it cannot pass for an answer.
std::optional<bool> TZUKofuri::ExistsKofuriFrom(const TZXDate& ADate) const
{
    const int count = CountKofuriFrom(billing::yyyymm(ADate));
    if (count < 0)
        return std::nullopt;
    return count > 0;
}

// ---- TZUKofuriView

TZUKofuriView::TZUKofuriView(TObject* AOwner) : TZXBasic(AOwner) {}

TZUKofuri* TZUKofuriView::Kofuri(int AIndex) const
{
    return zx::zx_cast<TZUKofuri>(KofuriList->Items(AIndex));
}

bool TZUKofuriView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    const int month = billing::yyyymm(*CKofuriSyoriNentuki);
    // Finds the listed run for an account code. The accounts are read once and the later selects
    // deliver rows for the whole group, so the number of selects does not grow with the accounts.
    QHash<int, TZUKofuri*> byAccount;
    // Every creditor account of the group, with or without a run, by code.
    Statement accounts(QStringLiteral("select c.*, e.銀行名 as 取引銀行名, f.支店名 as 取引支店名 "
                                      "from RYOKIN.M口座振替取引先口座 c, BASIC.銀行テーブル e, BASIC.支店テーブル f "
                                      "where c.口座振替グループＮＯ = :G and e.銀行コード (+) = c.銀行コード "
                                      "and f.銀行コード (+) = c.銀行コード and f.支店コード (+) = c.支店コード order by c.取引先口座ＣＤ"));
    accounts.number(QStringLiteral("G"), *CKofuriGroupNO);
    if (!accounts.eachRow(*query, [&] {
            // A run made here has no lines and no update stamps. It has to go through LoadFromDB
            // before it is saved, since a save replaces the stored lines by those in its list.
            auto* run = zx::zx_cast<TZUKofuri>(KofuriList->ZXAdd());
            run->KofuriSyoriNentuki->Assign(CKofuriSyoriNentuki);
            run->KofuriGroupNO->Assign(CKofuriGroupNO);
            accounttransfer::readTorihikiKozaRow(*query, *run->KofuriTorihikiKoza);
            // The code is known only after the account row has been read, and the map entry below
            // needs it.
            run->TorihikiKozaCD->Assign(run->KofuriTorihikiKoza->TorihikiKozaCD);
            readText(*query, QStringLiteral("取引銀行名"), *run->V_GinkoName);
            readText(*query, QStringLiteral("取引支店名"), *run->V_SitenName);
            byAccount.insert(run->TorihikiKozaCD->Number(), run);
        }))
        return false;
    const auto forAccount = [&](const std::function<void(TZUKofuri&)>& read) {
        // The reader is captured by value because the returned function is called after forAccount
        // has ended, when its parameter is gone. A row of an account that is not in the list finds
        // no run and is skipped.
        return [&, read] {
            if (TZUKofuri* run = byAccount.value(static_cast<int>(query->field(QStringLiteral("取引先口座ＣＤ")).asInteger())))
                read(*run);
        };
    };
    const auto monthAndGroup = [&](const QString& sql) {
        Statement statement(sql);
        statement.integer(QStringLiteral("M"), month).number(QStringLiteral("G"), *CKofuriGroupNO);
        return statement;
    };
    // An account without a run this month gets no row here and keeps the states set by the
    // constructor.
    if (!monthAndGroup(QStringLiteral("select * from RYOKIN.F口座振替 where 口座振替処理年月 = :M and 口座振替グループＮＯ = :G"))
             .eachRow(*query, forAccount([&](TZUKofuri& run) { readRunRow(*query, run); })))
        return false;
    // An account without lines gets no row from the grouping, so its totals are not written and do
    // not become 0.
    if (!monthAndGroup(QStringLiteral("select b.取引先口座ＣＤ, sum(b.引落金額) as 合計金額, count(b.SEQNO) as 合計件数 from RYOKIN.F口座振替明細 b "
                                      "where b.口座振替処理年月 = :M and b.口座振替グループＮＯ = :G group by b.取引先口座ＣＤ"))
             .eachRow(*query, forAccount([&](TZUKofuri& run) {
                 readNumber(*query, QStringLiteral("合計金額"), *run.V_GokeiKingaku);
                 readNumber(*query, QStringLiteral("合計件数"), *run.V_GokeiKensu);
             })))
        return false;
    // Contracts are counted for the group whatever the month. Those with an end mark of '2' are
    // left out, and so are those where the mark is NULL, as the comparison is then not true.
    if (!Statement(QStringLiteral("select 取引先口座ＣＤ, count(利用者口座ＣＤ) as 契約件数 from RYOKIN.M口座振替情報 "
                                  "where 口座振替グループＮＯ = :G and 適用終了区分 <> '2' group by 取引先口座ＣＤ"))
             .number(QStringLiteral("G"), *CKofuriGroupNO)
             .eachRow(*query, forAccount([&](TZUKofuri& run) { readNumber(*query, QStringLiteral("契約件数"), *run.V_KeiyakuKensu); })))
        return false;
    // The pointers to members choose which pair of totals is filled, so debited and failed lines
    // share one select. The column names serve both as aliases in the text and for reading back.
    const auto totals = [&](const QString& condition, const QString& amountColumn, const QString& countColumn,
                            TZXNumber* const TZUKofuri::*amount, TZXNumber* const TZUKofuri::*count) {
        return monthAndGroup(QStringLiteral("select a.取引先口座ＣＤ, sum(b.引落金額) as %1, count(b.SEQNO) as %2 from %3 "
                                            "and a.口座振替処理年月 = :M and a.口座振替グループＮＯ = :G and %4 group by a.取引先口座ＣＤ")
                                 .arg(amountColumn, countColumn, kRunLineJoin, condition))
            .eachRow(*query, forAccount([&](TZUKofuri& run) {
                readNumber(*query, amountColumn, *(run.*amount));
                readNumber(*query, countColumn, *(run.*count));
            }));
    };
    return totals(kDebitedCondition, QStringLiteral("振替済金額"), QStringLiteral("振替済件数"), &TZUKofuri::V_FurikaeZumiKingaku,
                  &TZUKofuri::V_FurikaeZumiKensu) &&
           totals(kFailedCondition, QStringLiteral("振替不能金額"), QStringLiteral("振替不能件数"), &TZUKofuri::V_FurikaeFunoKingaku,
                  &TZUKofuri::V_FurikaeFunoKensu);
}

// Brings one listed run up to date in place, with the same conditions as the list but bound to its
// own key. A failure on the way leaves the totals read so far changed and the rest as they were.
bool TZUKofuriView::ReloadKofuri(TZUKofuri& AKofuri) const
{
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    const auto byRun = [&](const QString& sql) {
        Statement statement(sql);
        bindRunKey(statement, AKofuri);
        return statement;
    };
    if (!readTotals(*query,
                    byRun(QStringLiteral("select sum(引落金額) as 合計金額, count(SEQNO) as 合計件数 from RYOKIN.F口座振替明細 where %1 "
                                         "group by 口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ")
                              .arg(runKeyCondition())),
                    QStringLiteral("合計金額"), *AKofuri.V_GokeiKingaku, QStringLiteral("合計件数"), *AKofuri.V_GokeiKensu))
        return false;
    // The grouping gives no row when no contract is left, so the old count has to go first.
    AKofuri.V_KeiyakuKensu->Clear();
    if (!Statement(QStringLiteral("select count(利用者口座ＣＤ) as 契約件数 from RYOKIN.M口座振替情報 where 適用終了区分 <> '2' "
                                  "and 口座振替グループＮＯ = :G and 取引先口座ＣＤ = :K group by 口座振替グループＮＯ, 取引先口座ＣＤ"))
             .number(QStringLiteral("G"), *AKofuri.KofuriGroupNO)
             .number(QStringLiteral("K"), *AKofuri.TorihikiKozaCD)
             .eachRow(*query, [&] { readNumber(*query, QStringLiteral("契約件数"), *AKofuri.V_KeiyakuKensu); }))
        return false;
    // The run key needs the alias "a" here: both joined tables have these columns, and without it
    // the names would be ambiguous. The same text serves for debited and failed lines, with only
    // the aliases and the condition changed.
    const QString totals = QStringLiteral("select sum(b.引落金額) as %1, count(b.SEQNO) as %2 from %3 and %4 and %5 "
                                          "group by a.口座振替処理年月, a.口座振替グループＮＯ, a.取引先口座ＣＤ");
    if (!readTotals(*query,
                    byRun(totals.arg(QStringLiteral("振替済金額"), QStringLiteral("振替済件数"), kRunLineJoin, runKeyCondition(QStringLiteral("a")),
                                     kDebitedCondition)),
                    QStringLiteral("振替済金額"), *AKofuri.V_FurikaeZumiKingaku, QStringLiteral("振替済件数"), *AKofuri.V_FurikaeZumiKensu))
        return false;
    if (!readTotals(*query,
                    byRun(totals.arg(QStringLiteral("振替不能金額"), QStringLiteral("振替不能件数"), kRunLineJoin, runKeyCondition(QStringLiteral("a")),
                                     kFailedCondition)),
                    QStringLiteral("振替不能金額"), *AKofuri.V_FurikaeFunoKingaku, QStringLiteral("振替不能件数"), *AKofuri.V_FurikaeFunoKensu))
        return false;
    // The read also succeeds when there is no row, so a flag has to tell a deleted run from one
    // that was read.
    bool found = false;
    if (!byRun(QStringLiteral("select * from RYOKIN.F口座振替 where %1").arg(runKeyCondition())).eachRow(*query, [&] {
            found = true;
            readState(*query, QStringLiteral("振替結果状態"), *AKofuri.KekkaJyotai);
            readState(*query, QStringLiteral("振替結果確定区分"), *AKofuri.KekkaKakuteiKbn);
            readText(*query, QStringLiteral("媒体出力形式"), *AKofuri.OutPut_SakuseiKbn);
            readDateTime(*query, QStringLiteral("振替データ作成日時"), *AKofuri.FurikaeDataSakuseiDate);
            readDateTime(*query, QStringLiteral("振替データ出力日時"), *AKofuri.FurikaeDataOutputDate);
            readState(*query, QStringLiteral("口振進捗状況"), *AKofuri.KofuriSincyokuJyokyo);
            // A payment month undone since the row was read is none now.
            AKofuri.NyukinSimeTuki->Clear();
            readMonthNumber(*query, QStringLiteral("入金処理年月"), *AKofuri.NyukinSimeTuki);
            readText(*query, QStringLiteral("振替結果状態２"), *AKofuri.KekkaJyotai2);
            readText(*query, QStringLiteral("媒体出力形式２"), *AKofuri.OutPut_SakuseiKbn2);
            readDateTime(*query, QStringLiteral("振替データ作成日時２"), *AKofuri.FurikaeDataSakuseiDate2);
            readDateTime(*query, QStringLiteral("振替データ出力日時２"), *AKofuri.FurikaeDataOutputDate2);
            AKofuri.FurikaeKaisuKbn->SetNumber(1);
        }))
        return false;
    // The run was deleted or never saved, so states and times left from an earlier read must not
    // stay on display.
    if (!found) {
        setDefaults(AKofuri);
        // Set here because setDefaults covers the first run's states only.
        AKofuri.KekkaJyotai2->SetText(QStringLiteral("1"));
        for (TZXText* text : {AKofuri.OutPut_SakuseiKbn, AKofuri.OutPut_SakuseiKbn2})
            text->Clear();
        for (TZXDateTime2* time : {AKofuri.FurikaeDataSakuseiDate, AKofuri.FurikaeDataOutputDate, AKofuri.FurikaeDataSakuseiDate2,
                                   AKofuri.FurikaeDataOutputDate2})
            time->Clear();
        AKofuri.NyukinSimeTuki->Clear();
        AKofuri.FurikaeKaisuKbn->Clear();
    }
    return true;
}

// A code outside the table, such as "7" or an empty one, gives an empty text. The names are held
// as UTF-8 and converted when found, while the codes are plain ASCII.
QString GetSakuseiKbnFullName(const QString& ACode)
{
    static const std::pair<const char*, const char*> names[] = {
        {"1", "全銀協フォーマット"},
        {"2", "郵便局標準フォーマット２"},
        {"3", "全銀協フォーマット(払込ぴよ)"},
        {"4", "全銀協フォーマット（ゆうちょ銀行ｲﾝﾀｰﾈｯﾄ伝送形式）"},
        {"5", "ｲﾝﾀｰﾈｯﾄ伝送ゆうちょ形式"},
        {"6", "全銀協フォーマット（三菱UFJﾌｧｸﾀｰﾜｲﾄﾞﾈｯﾄ形式）"},
        {"9", "ユーザーカスタマイズ"},
    };
    for (const auto& [code, name] : names) {
        if (ACode == QLatin1String(code))
            return QString::fromUtf8(name);
    }
    return QString();
}

// The same codes with shorter names for "4", "5", "6" and "9". A new format needs an entry in both
// tables, or one of the two texts comes out empty.
QString GetSakuseiKbnTitle(const QString& ACode)
{
    static const std::pair<const char*, const char*> names[] = {
        {"1", "全銀協フォーマット"},
        {"2", "郵便局標準フォーマット２"},
        {"3", "全銀協フォーマット(払込ぴよ)"},
        {"4", "全銀協フォーマット（ゆうちょ伝送形式）"},
        {"5", "ゆうちょ形式"},
        {"6", "全銀協フォーマット（三菱UFJﾌｧｸﾀｰ）"},
        {"9", "カスタマイズ"},
    };
    for (const auto& [code, name] : names) {
        if (ACode == QLatin1String(code))
            return QString::fromUtf8(name);
    }
    return QString();
}
