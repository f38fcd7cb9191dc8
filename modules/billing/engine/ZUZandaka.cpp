/*
 * Recomputes the monthly balance rows and loads them into objects. writeZandaka does the
 * arithmetic: it sums a recipient's invoices and payments of a month, then replaces the balance
 * row. RecomputeZandaka calls it for one recipient, while ResetZandaka and ZandakaKurikosi call it
 * for each recipient that recipientsOf finds, inside one transaction. The two LoadFromDB methods
 * only read stored rows, so a changed invoice or payment shows there only after one of the writers
 * has run.
 */
#include "modules/billing/engine/ZUZandaka.h"

#include "modules/billing/engine/BillingRows.h"
#include "modules/billing/engine/RecipientFilter.h"

#include "platform/db/Query.h"

#include <optional>

ZX_REGISTER_CLASS(TZUSeikyuGZandaka, TZXBasic)
ZX_REGISTER_CLASS(TZUSeikyuGZandakaView, TZXBasic)

namespace {

using billing::Statement;

const QString kBalanceTable = QStringLiteral("RYOKIN.K請求残高");
// The balance, invoice and payment tables share these three columns, so one condition serves them
// all. A statement using it has to bind M, G and ID.
const QString kRecipientKey = QStringLiteral("請求処理対象年月 = :M and 請求管理グループＮＯ = :G and ＩＤ番号 = :ID");

Statement recipientStatement(const QString& sql, int month, int group, const QString& id)
{
    Statement statement(sql.arg(kRecipientKey));
    statement.integer(QStringLiteral("M"), month).integer(QStringLiteral("G"), group).text(QStringLiteral("ID"), id);
    return statement;
}

// The first column of the select's first row; 0 for NULL or no row. False on a failure.
bool sumOf(db::Query& query, const Statement& statement, qint64& value, bool* found = nullptr)
{
    value = 0;
    if (found != nullptr)
        *found = false;
    // Without a row the callback does not run, so value and found keep the 0 and false set above.
    // A null field gives the same pair.
    return statement.eachRow(query, [&] {
        const db::Field field = query.field(0);
        value = field.isNull() ? 0 : field.asInteger();
        if (found != nullptr)
            *found = !field.isNull();
    });
}

// The recipient's balance of the month written again from the invoices and payments:
// with the given previous balance, or with the stored one.
bool writeZandaka(int month, int group, const QString& id, std::optional<qint64> previous)
{
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    qint64 billed = 0;
    qint64 paid = 0;
    bool hasPrevious = previous.has_value();
    qint64 before = previous.value_or(0);
    // The previous balance has to be read before the delete below removes the row that holds it.
    if (!previous &&
        !sumOf(*q, recipientStatement(QStringLiteral("select 前月請求残高 from RYOKIN.K請求残高 where %1"), month, group, id),
               before, &hasPrevious))
        return false;
    if (!sumOf(*q, recipientStatement(QStringLiteral("select nvl(sum(請求額), 0) from RYOKIN.K請求管理 where %1"), month, group, id), billed) ||
        !sumOf(*q, recipientStatement(QStringLiteral("select nvl(sum(入金額), 0) from RYOKIN.N入金管理 where %1"), month, group, id), paid))
        return false;
    // Delete and insert also cover a recipient who has no row yet. No transaction is opened here:
    // ResetZandaka and ZandakaKurikosi provide one, RecomputeZandaka leaves that to its caller.
    if (!recipientStatement(QStringLiteral("delete from RYOKIN.K請求残高 where %1"), month, group, id).execute(*q))
        return false;
    // With 3,000 before, 5,000 billed and 2,000 paid, the stored balance is 6,000.
    billing::RowInsert row(kBalanceTable);
    row.integer(QStringLiteral("請求処理対象年月"), month)
        .integer(QStringLiteral("請求管理グループＮＯ"), group)
        .text(QStringLiteral("ＩＤ番号"), id)
        .integer(QStringLiteral("今月入金額"), paid)
        .integer(QStringLiteral("今月請求額"), billed)
        .integer(QStringLiteral("請求残高"), before + billed - paid);
    // An unknown previous balance counts as 0 in the total but is stored as null, which keeps it
    // distinct from a real carry of 0.
    hasPrevious ? row.integer(QStringLiteral("前月請求残高"), before) : row.null(QStringLiteral("前月請求残高"));
    return row.execute(*q);
}

// The recipients with a balance, an invoice or a payment in the group's month.
bool recipientsOf(int month, int group, QStringList& ids)
{
    db::Query* q = billing::query();
    ids.clear();
    const QString part = QStringLiteral("select ＩＤ番号 from %1 where 請求処理対象年月 = :M and 請求管理グループＮＯ = :G");
    // The null check comes first so that no statement runs without a query. The unions drop
    // duplicates, so a recipient found in all three tables is still written once.
    return q != nullptr &&
           Statement(part.arg(kBalanceTable) + QStringLiteral(" union ") + part.arg(QStringLiteral("RYOKIN.K請求管理")) +
                     QStringLiteral(" union ") + part.arg(QStringLiteral("RYOKIN.N入金管理")) + QStringLiteral(" order by 1"))
               .integer(QStringLiteral("M"), month)
               .integer(QStringLiteral("G"), group)
               .eachRow(*q, [&] { ids << q->field(0).asText(); });
}

void readBalance(const billing::Row& row, TZUSeikyuGZandaka& balance)
{
    recipients::readNumber(row, QStringLiteral("前月請求残高"), *balance.ZengetuZandaka);
    recipients::readNumber(row, QStringLiteral("今月入金額"), *balance.NyukinGokeigaku);
    recipients::readNumber(row, QStringLiteral("今月請求額"), *balance.KongetuSeikyugaku);
    recipients::readNumber(row, QStringLiteral("請求残高"), *balance.SeikyuZandaka);
}

} // namespace

namespace billing {

bool RecomputeZandaka(int AYYYYMM, int AGroupNO, const QString& AStoredId)
{
    return writeZandaka(AYYYYMM, AGroupNO, AStoredId, std::nullopt);
}

} // namespace billing

TZUSeikyuGZandaka::TZUSeikyuGZandaka(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZUSeikyuGZandaka::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* q = billing::query();
    return q != nullptr &&
           recipientStatement(QStringLiteral("select * from RYOKIN.K請求残高 where %1"), billing::yyyymm(*SeikyuTaisyoTuki),
                              SeikyuGroupNO->Number(), Riyosya->RiyosyaID())
               .eachRow(*q, [&] { readBalance(*q, *this); });
}

TZUSeikyuGZandakaView::TZUSeikyuGZandakaView(TObject* AOwner) : TZXBasic(AOwner) {}

TZUSeikyuGZandaka* TZUSeikyuGZandakaView::Zandaka(int AIndex) const
{
    return zx::zx_cast<TZUSeikyuGZandaka>(SeikyuGZandakaList->Items(AIndex));
}

bool TZUSeikyuGZandakaView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    billing::RecipientFilter filter(QStringLiteral("z"));
    filter.office(*CJigyosyoCD, *CSigenCD).recipient(CRiyosyaID->Text(), CRiyosyaKana->Text());
    // The outer join keeps a balance whose recipient is missing from the master, only without
    // names.
    const Statement statement = filter.build(
        QStringLiteral("select z.*, b.氏名姓, b.氏名名, b.氏名姓カナ, b.氏名名カナ from RYOKIN.K請求残高 z, BASIC.要介護者マスタ b "
                       "where b.ＩＤ番号(+) = z.ＩＤ番号 and z.請求処理対象年月 = :M and z.請求管理グループＮＯ = :G"),
        billing::yyyymm(*CSeikyuTaisyoTuki), *CSeikyuGroupNO, CHyojijun->Text());
    return statement.eachRow(*q, [&] {
        auto& balance = *zx::zx_cast<TZUSeikyuGZandaka>(SeikyuGZandakaList->ZXAdd());
        balance.SeikyuTaisyoTuki->Assign(CSeikyuTaisyoTuki);
        balance.SeikyuGroupNO->Assign(CSeikyuGroupNO);
        billing::readRecipient(*q, QStringLiteral("ＩＤ番号"), *balance.Riyosya);
        readBalance(*q, balance);
    });
}

bool TZUSeikyuGZandakaView::ResetZandaka(int AYYYYMM)
{
    const int group = CSeikyuGroupNO->Number();
    return billing::inTransaction([&] {
        QStringList ids;
        if (!recipientsOf(AYYYYMM, group, ids))
            return false;
        // writeZandaka refreshes the sums but keeps the previous balance; the update then clears
        // that and takes it out of the total. A row with 3,000 before, 5,000 billed and 2,000 paid
        // ends with null and 3,000.
        for (const QString& id : ids)
            if (!writeZandaka(AYYYYMM, group, id, std::optional<qint64>()) ||
                !Statement(QStringLiteral("update RYOKIN.K請求残高 set 前月請求残高 = null, 請求残高 = nvl(今月請求額, 0) - "
                                          "nvl(今月入金額, 0) where %1")
                              .arg(kRecipientKey))
                     .integer(QStringLiteral("M"), AYYYYMM)
                     .integer(QStringLiteral("G"), group)
                     .text(QStringLiteral("ID"), id)
                     .execute(*billing::query()))
                return false;
        return true;
    });
}

bool TZUSeikyuGZandakaView::ZandakaKurikosi()
{
    const int month = billing::yyyymm(*CSeikyuTaisyoTuki);
    const int group = CSeikyuGroupNO->Number();
    return billing::inTransaction([&] {
        QStringList ids;
        if (!recipientsOf(month, group, ids))
            return false;
        db::Query* q = billing::query();
        for (const QString& id : ids) {
            qint64 balance = 0;
            // The month is recomputed first so that the carried figure includes its latest
            // invoices and payments. With nothing before, 10,000 billed and 7,000 paid, 3,000
            // becomes the next month's previous balance, replacing an earlier carry. Months after
            // that are not touched.
            if (!writeZandaka(month, group, id, std::nullopt) ||
                !sumOf(*q, recipientStatement(QStringLiteral("select 請求残高 from RYOKIN.K請求残高 where %1"), month, group, id), balance) ||
                !writeZandaka(billing::addMonths(month, 1), group, id, balance))
                return false;
        }
        return true;
    });
}

TZUSeikyuGZandaka* TZUSeikyuGZandakaView::FindRiyosya(const QString& ARiyosyaID) const
{
    // Either form of the ID matches, the stored one or RiyosyaID_D, and the first match wins. The
    // returned item stays in the list.
    for (int index = 0; index < SeikyuGZandakaList->Count(); ++index)
        if (Zandaka(index)->Riyosya->RiyosyaID() == ARiyosyaID || Zandaka(index)->Riyosya->RiyosyaID_D() == ARiyosyaID)
            return Zandaka(index);
    return nullptr;
}
