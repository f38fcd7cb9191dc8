/*
 * Reads and writes the contracts that tie a recipient's account to a transfer group and creditor
 * account from a start month on, one row of RYOKIN.M口座振替情報 apiece. The list class loads the
 * contracts matching its conditions with one joined query and fills a contract object per row,
 * which keeps a version of its changeable columns in a row guard. That guard is checked before a
 * contract is deleted, and a save goes through the same delete before it inserts the row anew. The
 * statements share one account condition and one function that binds its values, so the two have
 * to change together.
 */
#include "modules/billing/transfer/ZUKofuriInfo.h"

#include "modules/billing/transfer/TransferRows.h"

#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSystemCtrl.h"
#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZUKofuriInfoRiyosya, TZXBasic)
ZX_REGISTER_CLASS(TZUKofuriInfo, TZXBasic)

namespace {

using accounttransfer::Statement;
using recipients::readNumber;
using recipients::readText;

const QString kInfoTable = QStringLiteral("RYOKIN.M口座振替情報");

// The contract's group, creditor account, recipient and recipient account bound as :G, :K,
// :ID and :R.
Statement& bindAccount(Statement& statement, const TZUKofuriInfoRiyosya& info)
{
    // The four names have to match the placeholders of kAccountCondition. The statement passed in
    // is returned, so further binds such as the start month can be chained on.
    return statement.number(QStringLiteral("G"), *info.KofuriGroupNO)
        .number(QStringLiteral("K"), *info.TorihikiKozaCD)
        .text(QStringLiteral("ID"), info.Riyosya->RiyosyaID())
        .number(QStringLiteral("R"), *info.RiyosyaKoza->RiyosyaKozaCD);
}

// Without the start month this finds the contracts of an account for all periods; a single
// contract also needs 適用開始年月 = :S. The columns carry no table alias, and the condition is used on
// the contract table as well as on the transfer lines.
const QString kAccountCondition =
    QStringLiteral("口座振替グループＮＯ = :G and 取引先口座ＣＤ = :K and ＩＤ番号 = :ID and 利用者口座ＣＤ = :R");

} // namespace

// ---- TZUKofuriInfoRiyosya

TZUKofuriInfoRiyosya::TZUKofuriInfoRiyosya(TObject* AOwner) : TZXBasic(AOwner) {}

void TZUKofuriInfoRiyosya::Assign(const TZXObject* Source)
{
    TZXBasic::Assign(Source);
    // The copy takes over the source's guard state along with the values. Other source types and
    // self-assignment have no guard state to bring over.
    if (const auto* info = zx::zx_cast<TZUKofuriInfoRiyosya>(Source); info != nullptr && info != this)
        FRowGuard.CarryFrom(info->FRowGuard);
}

void TZUKofuriInfoRiyosya::ReadStoredColumns(const db::Query& AQuery)
{
    // The end month is read only for an ended contract, matching the save, which writes NULL for
    // it while the flag is off.
    accounttransfer::readFlag(AQuery, QStringLiteral("適用終了区分"), *TekiyoEndKbn);
    if (TekiyoEndKbn->Value())
        billing::readMonth(AQuery, QStringLiteral("適用終了年月"), *TekiyoKikan->ToDate());
    readText(AQuery, QStringLiteral("備考"), *Biko);
    // Has to stay last: the version is built from the three fields filled above.
    FRowGuard.Read(RowVersion());
}

QString TZUKofuriInfoRiyosya::RowKey() const
{
    // The same five values that select the row in the delete. The separator keeps neighbouring
    // numbers apart: group 1 with account 23 and group 12 with account 3 would otherwise both
    // begin with 123.
    return QStringList{KofuriGroupNO->ValueText(), TorihikiKozaCD->ValueText(), Riyosya->RiyosyaID(),
                       RiyosyaKoza->RiyosyaKozaCD->ValueText(), TekiyoKikan->FrDate()->ValueText()}
        .join(QLatin1Char('\x1f'));
}

QString TZUKofuriInfoRiyosya::RowVersion() const
{
    // Covers the stored columns outside the key. A column added here must also be read in
    // ReadStoredColumns and selected in ReadStoredVersion, or the compared versions no longer
    // describe the same data.
    return TZXListedRowGuard::VersionOf({TekiyoEndKbn, TekiyoKikan->ToDate(), Biko});
}

bool TZUKofuriInfoRiyosya::ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const
{
    db::Database* database = TZXSystemConnection{}.Resolved().Database;
    if (database == nullptr)
        return false;
    db::Query query(*database);
    // With ALock the row found stays locked until the transaction ends, so no other session can
    // change it between the comparison and the write.
    Statement statement(QStringLiteral("select 適用終了区分, 適用終了年月, 備考 from RYOKIN.M口座振替情報 where %1 and 適用開始年月 = :S%2")
                            .arg(kAccountCondition, ALock ? QStringLiteral(" for update") : QString()));
    accounttransfer::bindMonth(bindAccount(statement, *this), QStringLiteral("S"), *TekiyoKikan->FrDate());
    // Stays empty when the row no longer exists; that is a successful read, while false means the
    // read itself failed.
    AVersion.reset();
    return statement.eachRow(query, [&] {
        // A scratch contract reads the row, so the stored version is formed by the same
        // conversions as the loaded one.
        TZUKofuriInfoRiyosya stored;
        stored.ReadStoredColumns(query);
        AVersion = stored.RowVersion();
    });
}

bool TZUKofuriInfoRiyosya::SaveToDB()
{
    return billing::inTransaction([this] {
        // Must come before the insert: the base save's delete runs the guard check and removes the
        // row stored under this key.
        if (!TZXBasic::SaveToDB())
            return false;
        db::Query* query = billing::query();
        if (query == nullptr)
            return false;
        QString duplicates;
        if (!Statement(QStringLiteral("select 契約口座重複登録区分 from RYOKIN.M口座振替グループ where 口座振替グループＮＯ = :G"))
                 .number(QStringLiteral("G"), *KofuriGroupNO)
                 .eachRow(*query, [&] { duplicates = query->field(0).asText(); }))
            return false;
        // Skipped when the group allows duplicates ("2") or when this contract is itself ended,
        // since an ended one does not replace a live one. The update runs before the insert, so
        // the new row is not ended with the others. It sets only the flag; their 適用終了年月 stays as
        // stored.
        if (duplicates != QLatin1String("2") && !TekiyoEndKbn->Value()) {
            // One live contract per recipient and group: the new one ends the others.
            if (!Statement(QStringLiteral("update RYOKIN.M口座振替情報 set 適用終了区分 = '2' where 口座振替グループＮＯ = :G and ＩＤ番号 = :ID"))
                     .number(QStringLiteral("G"), *KofuriGroupNO)
                     .text(QStringLiteral("ID"), Riyosya->RiyosyaID())
                     .execute(*query))
                return false;
        }
        accounttransfer::RowInsert row(kInfoTable);
        row.number(QStringLiteral("口座振替グループＮＯ"), *KofuriGroupNO)
            .number(QStringLiteral("取引先口座ＣＤ"), *TorihikiKozaCD)
            .text(QStringLiteral("ＩＤ番号"), Riyosya->RiyosyaID())
            .number(QStringLiteral("利用者口座ＣＤ"), *RiyosyaKoza->RiyosyaKozaCD);
        accounttransfer::insertMonth(row, QStringLiteral("適用開始年月"), *TekiyoKikan->FrDate());
        row.text(QStringLiteral("適用終了区分"), recipients::yesNo(TekiyoEndKbn->Value()));
        if (TekiyoEndKbn->Value())
            accounttransfer::insertMonth(row, QStringLiteral("適用終了年月"), *TekiyoKikan->ToDate());
        else
            row.null(QStringLiteral("適用終了年月"));
        row.text(QStringLiteral("備考"), Biko->Text());
        return row.execute(*query);
    });
}

bool TZUKofuriInfoRiyosya::DeleteDB()
{
    return billing::inTransaction([this] {
        db::Query* query = billing::query();
        if (query == nullptr)
            return false;
        // The check of the save's delete too: the save writes only after it.
        if (!FRowGuard.CheckBeforeWrite())
            return false;
        Statement statement(QStringLiteral("delete from RYOKIN.M口座振替情報 where %1 and 適用開始年月 = :S").arg(kAccountCondition));
        accounttransfer::bindMonth(bindAccount(statement, *this), QStringLiteral("S"), *TekiyoKikan->FrDate());
        return statement.execute(*query);
    });
}

bool TZUKofuriInfoRiyosya::DeleteCheck()
{
    if (!TZXBasic::DeleteCheck())
        return false;
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    // The lines are matched without a month. If the same account has contracts from 202404 and
    // from 202504, a single transfer line blocks the deletion of both.
    Statement lines(QStringLiteral("select count(*) from RYOKIN.F口座振替明細 where %1").arg(kAccountCondition));
    const int count = accounttransfer::countOf(*query, bindAccount(lines, *this));
    // A negative count means the read failed, and the deletion is then refused as well.
    if (count < 0)
        return false;
    if (count > 0) {
        ZXR().MWarning(QStringLiteral("口座振替データが作成されているため削除できません"));
        return false;
    }
    return true;
}

// Counts ended contracts too, whatever their start month. An empty result means the read failed
// and must not be taken for "no contract".
std::optional<bool> TZUKofuriInfoRiyosya::ExistsInfo() const
{
    db::Query* query = billing::query();
    if (query == nullptr)
        return std::nullopt;
    Statement infos(QStringLiteral("select count(*) from RYOKIN.M口座振替情報 where %1").arg(kAccountCondition));
    const int count = accounttransfer::countOf(*query, bindAccount(infos, *this));
    if (count < 0)
        return std::nullopt;
    return count > 0;
}

// ---- TZUKofuriInfo

TZUKofuriInfo::TZUKofuriInfo(TObject* AOwner) : TZXBasic(AOwner) {}

TZUKofuriInfoRiyosya* TZUKofuriInfo::Info(int AIndex) const
{
    return zx::zx_cast<TZUKofuriInfoRiyosya>(KofuriInfoRiyosyaList->Items(AIndex));
}

bool TZUKofuriInfo::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    recipients::StatementBuilder sql;
    // The joins are inner ones: a contract is listed only if both its recipient and its recipient
    // account still have a row.
    sql.add(QStringLiteral(
        "select a.ＩＤ番号, a.利用者口座ＣＤ, a.取引先口座ＣＤ, a.適用開始年月, a.適用終了区分, a.適用終了年月, a.備考, b.氏名姓, b.氏名名, "
        "c.口座区分, c.銀行コード, c.支店コード, c.預金種目, c.口座番号, c.通帳記号, c.郵貯口座番号, c.通帳記号_口振, c.郵貯口座番号_口振, "
        "c.口座名義人, c.顧客番号, c.使用区分, c.順位 from RYOKIN.M口座振替情報 a, BASIC.要介護者マスタ b, BASIC.R利用者口座情報 c "
        "where a.口座振替グループＮＯ = :G and a.ＩＤ番号 = b.ＩＤ番号 and a.ＩＤ番号 = c.ＩＤ番号 and a.利用者口座ＣＤ = c.利用者口座ＣＤ"));
    sql.integer(QStringLiteral("G"), CKofuriGroupNO->Number());
    // Without a creditor account the contracts of the whole group are loaded.
    if (!CTorihikiKozaCD->IsNull()) {
        sql.add(QStringLiteral("and a.取引先口座ＣＤ = :K"));
        sql.integer(QStringLiteral("K"), CTorihikiKozaCD->Number());
    }
    if (CSiteiTukiYukoUmu->Text() == QLatin1String("2"))
        sql.add(QStringLiteral("and a.適用終了区分 <> '2'"));
    accounttransfer::addRecipientAccountFilter(sql, {*CRiyosyaID, *CRiyosyaKana, *CKozaKbn, *CGinkoCD, *CSitenCD}, QStringLiteral("c"));
    sql.add(QStringLiteral("order by RTrim(b.氏名姓カナ) || RTrim(b.氏名名カナ), a.ＩＤ番号, c.順位"));
    return sql.build().eachRow(*query, [&] {
        auto* info = zx::zx_cast<TZUKofuriInfoRiyosya>(KofuriInfoRiyosyaList->ZXAdd());
        // The group number is not among the selected columns; it is the same for the whole result
        // and comes from the condition.
        info->KofuriGroupNO->Assign(CKofuriGroupNO);
        readNumber(*query, QStringLiteral("取引先口座ＣＤ"), *info->TorihikiKozaCD);
        info->Riyosya->SetRiyosyaID(query->field(QStringLiteral("ＩＤ番号")).asText());
        info->Riyosya->SetRiyosyaName(query->field(QStringLiteral("氏名姓")).asText().trimmed() + QLatin1Char(' ') +
                                      query->field(QStringLiteral("氏名名")).asText().trimmed());
        TZBRiyosyaKoza& koza = *info->RiyosyaKoza;
        readNumber(*query, QStringLiteral("利用者口座ＣＤ"), *koza.RiyosyaKozaCD);
        readText(*query, QStringLiteral("口座区分"), *koza.KozaKbn);
        readText(*query, QStringLiteral("銀行コード"), *koza.GinkoCD);
        readText(*query, QStringLiteral("支店コード"), *koza.SitenCD);
        readText(*query, QStringLiteral("預金種目"), *koza.YokinSyumoku);
        readText(*query, QStringLiteral("口座番号"), *koza.KozaNum);
        readText(*query, QStringLiteral("通帳記号"), *koza.YucyoKigo);
        readText(*query, QStringLiteral("郵貯口座番号"), *koza.YucyoKozaNum);
        readText(*query, QStringLiteral("通帳記号_口振"), *koza.YucyoKigo_Kofuri);
        readText(*query, QStringLiteral("郵貯口座番号_口振"), *koza.YucyoKozaNum_Kofuri);
        readText(*query, QStringLiteral("口座名義人"), *koza.KozaMeigi);
        readText(*query, QStringLiteral("顧客番号"), *koza.KokyakuNum);
        readText(*query, QStringLiteral("使用区分"), *koza.SiyoKbn);
        billing::readMonth(*query, QStringLiteral("適用開始年月"), *info->TekiyoKikan->FrDate());
        // Also gives the contract's guard the version it was loaded with, against which a later
        // save or delete is checked.
        info->ReadStoredColumns(*query);
    });
}

// Removes the group and account's contracts that have no transfer line, live or ended; if there
// are no lines at all, all of them go. The slash keeps the joined pairs distinct: ID 1 with
// account 23 gives 1/23, ID 12 with account 3 gives 12/3. The rows are deleted directly, without
// the contracts' guards or DeleteCheck.
bool TZUKofuriInfo::DeleteMisiyoInfo()
{
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    // The recipient and account of a contract, matched against those of the account's lines.
    return Statement(QStringLiteral("delete from RYOKIN.M口座振替情報 where 口座振替グループＮＯ = :G and 取引先口座ＣＤ = :K "
                                    "and ＩＤ番号 || '/' || to_char(利用者口座ＣＤ) not in (select m.ＩＤ番号 || '/' || to_char(m.利用者口座ＣＤ) "
                                    "from RYOKIN.F口座振替明細 m where m.口座振替グループＮＯ = :G and m.取引先口座ＣＤ = :K)"))
        .number(QStringLiteral("G"), *CKofuriGroupNO)
        .number(QStringLiteral("K"), *CTorihikiKozaCD)
        .execute(*query);
}
