/*
 * Loads, saves and deletes banks with their branches, and refuses a deletion while another table
 * still names the codes. A bank is read by its code in two selects, its own row and then its
 * branches, and is written back as one bank row plus one row for each listed branch. Deletion
 * checks of a bank and of a branch meet in checkUnused, which differs only in whether a branch
 * code is given. The list of banks reads the bank rows alone; the branches come later through
 * LoadSitenAll, and searches for a branch need that step first.
 */
#include "modules/billing/transfer/ZBBank.h"

#include "modules/billing/engine/BillingRows.h"

#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZBSiten, TZXBasic)
ZX_REGISTER_CLASS(TZBBank, TZXBasic)
ZX_REGISTER_CLASS(TZBBankListView, TZXBasic)

namespace {

using billing::Statement;

const QString kBankTable = QStringLiteral("BASIC.銀行テーブル");
const QString kSitenTable = QStringLiteral("BASIC.支店テーブル");
const QString kInRecipientAccounts = QStringLiteral("利用者の口座情報で使用されているため削除できません");
const QString kInCreditorAccounts = QStringLiteral("口座振替システム（取引口座）で使用されているため削除できません");

// The rows of the table whose codes equal the bank's (and the branch's); -1 when the count fails.
int countUses(db::Query& query, const QString& table, const QString& bankCD, const QString* sitenCD)
{
    // The table name is put into the text because a name cannot be bound; the codes are bound.
    // Without a branch code the count covers the bank with all its branches.
    QString sql = QStringLiteral("select count(*) from %1 where 銀行コード = :BankCD").arg(table);
    if (sitenCD != nullptr)
        sql += QStringLiteral(" and 支店コード = :SitenCD");
    Statement statement(sql);
    statement.text(QStringLiteral("BankCD"), bankCD);
    if (sitenCD != nullptr)
        statement.text(QStringLiteral("SitenCD"), *sitenCD);
    // Starting at -1 keeps "not counted" apart from a true count of 0, which is what permits a
    // deletion.
    int count = -1;
    if (!statement.eachRow(query, [&] { count = static_cast<int>(query.field(0).asInteger()); }))
        return -1;
    return count;
}

// Refuses with the message of the first table that names the codes; a failed count refuses too.
bool checkUnused(const QString& bankCD, const QString* sitenCD)
{
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    const std::pair<QString, QString> uses[] = {{QStringLiteral("BASIC.R利用者口座情報"), kInRecipientAccounts},
                                                {QStringLiteral("RYOKIN.M口座振替取引先口座"), kInCreditorAccounts}};
    // The recipients' accounts are counted first, so when both tables name the codes the user sees
    // the recipient message and the second count is not run.
    for (const auto& [table, message] : uses) {
        const int count = countUses(*query, table, bankCD, sitenCD);
        if (count < 0)
            return false;
        if (count > 0) {
            ZXR().MWarning(message);
            return false;
        }
    }
    return true;
}

} // namespace

TZBSiten::TZBSiten(TObject* AOwner) : TZXBasic(AOwner)
{
    SitenCD->SetListAutoSetType(laCode);
    SitenName->SetListAutoSetType(laName);
}

bool TZBSiten::DeleteCheck()
{
    if (!TZXBasic::DeleteCheck())
        return false;
    // A branch without a code cannot be named by an account, so it may go without a query.
    if (SitenCD->IsNull())
        return true;
    // The codes to count need the bank's code too, which the branch does not hold; it is reached
    // through the owners, from branch to list to bank.
    const auto* list = zx::zx_cast<TZXList>(Owner());
    const auto* bank = list != nullptr ? zx::zx_cast<TZBBank>(list->Owner()) : nullptr;
    if (bank == nullptr)
        return false;
    return checkUnused(bank->BankCD->Text(), &SitenCD->Text());
}

TZBBank::TZBBank(TObject* AOwner) : TZXBasic(AOwner)
{
    BankCD->SetListAutoSetType(laCode);
    BankName->SetListAutoSetType(laName);
    // The bank tables have no update stamps: the bank and its branches are compared as stored.
    const auto rowsOf = [this](const QString& ATable) {
        // The key is given as a function, so the bank code is read when the guard asks for it and
        // not now, while the object is still being built.
        return TZXGuardedRows{ATable, {{QStringLiteral("銀行コード"), [this] { return BankCD; }}}};
    };
    SetRecordGuard(TZXRecordGuard::Compared(rowsOf(kBankTable), {rowsOf(kSitenTable)}));
}

bool TZBBank::LoadFromDB()
{
    // Both selects use this copy of the code, so they do not depend on what the base load leaves
    // in BankCD.
    const QString code = BankCD->Text();
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    Statement bank(QStringLiteral("select * from %1 where 銀行コード = :BankCD").arg(kBankTable));
    bank.text(QStringLiteral("BankCD"), code);
    // A code without a bank row is no failure: the reader is not called and the load goes on to
    // the branches.
    if (!bank.eachRow(*query, [&] {
            recipients::readText(*query, QStringLiteral("銀行カナ"), *BankKana);
            recipients::readText(*query, QStringLiteral("銀行名"), *BankName);
        }))
        return false;
    Statement branches(QStringLiteral("select * from %1 where 銀行コード = :BankCD order by 支店コード").arg(kSitenTable));
    branches.text(QStringLiteral("BankCD"), code);
    return branches.eachRow(*query, [&] {
        auto* siten = zx::zx_cast<TZBSiten>(SitenList->ZXAdd());
        recipients::readText(*query, QStringLiteral("支店コード"), *siten->SitenCD);
        recipients::readText(*query, QStringLiteral("支店カナ"), *siten->SitenKana);
        recipients::readText(*query, QStringLiteral("支店名"), *siten->SitenName);
    });
}

bool TZBBank::SaveToDB()
{
    return billing::inTransaction([this] {
        // Only inserts follow, so the rows stored under this code must be gone once the base save
        // has returned. Both tables are written in the same transaction, and the first insert that
        // fails ends the work with false.
        if (!TZXBasic::SaveToDB())
            return false;
        db::Query* query = billing::query();
        if (query == nullptr)
            return false;
        if (!billing::RowInsert(kBankTable)
                 .text(QStringLiteral("銀行コード"), BankCD->Text())
                 .text(QStringLiteral("銀行カナ"), BankKana->Text())
                 .text(QStringLiteral("銀行名"), BankName->Text())
                 .execute(*query))
            return false;
        // The branch row takes the bank code from the bank, since a branch object has no member
        // for it.
        for (int index = 0; index < SitenList->Count(); ++index) {
            const auto* siten = zx::zx_cast<TZBSiten>(SitenList->Items(index));
            if (!billing::RowInsert(kSitenTable)
                     .text(QStringLiteral("銀行コード"), BankCD->Text())
                     .text(QStringLiteral("支店コード"), siten->SitenCD->Text())
                     .text(QStringLiteral("支店カナ"), siten->SitenKana->Text())
                     .text(QStringLiteral("支店名"), siten->SitenName->Text())
                     .execute(*query))
                return false;
        }
        return true;
    });
}

bool TZBBank::DeleteDB()
{
    return billing::inTransaction([this] {
        db::Query* query = billing::query();
        if (query == nullptr)
            return false;
        // Both tables carry the bank code, so one statement text serves for the bank's row and for
        // its branches.
        for (const QString& table : {kBankTable, kSitenTable}) {
            if (!Statement(QStringLiteral("delete from %1 where 銀行コード = :BankCD").arg(table))
                     .text(QStringLiteral("BankCD"), BankCD->Text())
                     .execute(*query))
                return false;
        }
        return true;
    });
}

bool TZBBank::DeleteCheck()
{
    if (!TZXBasic::DeleteCheck())
        return false;
    if (BankCD->IsNull())
        return true;
    // This comes before the counts, so the protected bank gets its own message even when accounts
    // use it too.
    if (BankCD->Text() == accounttransfer::japanPostBankCode()) {
        ZXR().MWarning(QStringLiteral("”%1”は削除できません").arg(BankName->Text()));
        return false;
    }
    return checkUnused(BankCD->Text(), nullptr);
}

// Codes are compared as text: "001" and "1" are different branches. The result still belongs to
// SitenList.
TZBSiten* TZBBank::FindSiten(const QString& ASitenCD) const
{
    for (int index = 0; index < SitenList->Count(); ++index) {
        auto* siten = zx::zx_cast<TZBSiten>(SitenList->Items(index));
        if (siten->SitenCD->Text() == ASitenCD)
            return siten;
    }
    return nullptr;
}

TZBBankListView::TZBBankListView(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZBBankListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    return Statement(QStringLiteral("select * from %1 order by 銀行コード").arg(kBankTable)).eachRow(*query, [&] {
        auto* bank = zx::zx_cast<TZBBank>(BankList->ZXAdd());
        recipients::readText(*query, QStringLiteral("銀行コード"), *bank->BankCD);
        recipients::readText(*query, QStringLiteral("銀行カナ"), *bank->BankKana);
        recipients::readText(*query, QStringLiteral("銀行名"), *bank->BankName);
    });
}

// Each bank runs its full load again, two selects apiece: 100 listed banks mean at least 200
// selects. A failure leaves the banks before it loaded and the rest without branches.
bool TZBBankListView::LoadSitenAll()
{
    for (int index = 0; index < BankList->Count(); ++index) {
        if (!zx::zx_cast<TZBBank>(BankList->Items(index))->LoadFromDB())
            return false;
    }
    return true;
}

TZBBank* TZBBankListView::FindBank(const QString& ABankCD) const
{
    for (int index = 0; index < BankList->Count(); ++index) {
        auto* bank = zx::zx_cast<TZBBank>(BankList->Items(index));
        if (bank->BankCD->Text() == ABankCD)
            return bank;
    }
    return nullptr;
}

// The search goes on past a matching bank that lacks the branch, so a second entry with the same
// bank code would still be looked at. That is the difference from calling FindBank and then the
// bank's own FindSiten.
TZBSiten* TZBBankListView::FindSiten(const QString& ABankCD, const QString& ASitenCD) const
{
    for (int index = 0; index < BankList->Count(); ++index) {
        const auto* bank = zx::zx_cast<TZBBank>(BankList->Items(index));
        if (bank->BankCD->Text() != ABankCD)
            continue;
        if (TZBSiten* siten = bank->FindSiten(ASitenCD))
            return siten;
    }
    return nullptr;
}
