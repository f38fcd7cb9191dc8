/*
 * Turns months, flag columns and list filters into SQL parameters and back. A month that is not
 * set travels as NULL in one direction and comes back as a null date in the other.
 */
#include "modules/billing/transfer/TransferRows.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/business/recipients/RecipientRows.h"

namespace accounttransfer {

void bindMonth(Statement& statement, const QString& name, const TZXDate& month)
{
    const int value = billing::yyyymm(month);
    value > 0 ? statement.integer(name, value) : statement.null(name);
}

void insertMonth(RowInsert& row, const QString& column, const TZXDate& month)
{
    const int value = billing::yyyymm(month);
    value > 0 ? row.integer(column, value) : row.null(column);
}

void setMonth(TZXDate& date, int yyyymm)
{
    // Clearing first means 0 or a negative number leaves the date null; 202404 becomes 1 April
    // 2024.
    date.Clear();
    if (yyyymm <= 0)
        return;
    date.SetAsYYYYMM(yyyymm);
    date.SetIsNull(false);
}

void readFlag(const Row& row, const QString& column, TZXBoolean& flag)
{
    flag.SetValue(row.field(column).asText() == QLatin1String("2"));
}

void addRecipientAccountFilter(recipients::StatementBuilder& statement, const RecipientAccountFilter& filter,
                               const QString& accountAlias)
{
    if (!filter.riyosyaID.IsNull()) {
        statement.add(QStringLiteral("and a.ＩＤ番号 like :CID escape '!'"));
        statement.text(QStringLiteral("CID"), recipients::literalLikeText(filter.riyosyaID.Text()) + QLatin1Char('%'));
    }
    if (!filter.riyosyaKana.IsNull()) {
        // The padding is cut before the two kana names are joined, so a prefix can run from the
        // surname into the given name.
        statement.add(QStringLiteral("and RTrim(b.氏名姓カナ) || RTrim(b.氏名名カナ) like :CKANA escape '!'"));
        statement.text(QStringLiteral("CKANA"), recipients::literalLikeText(filter.riyosyaKana.Text()) + QLatin1Char('%'));
    }
    const std::pair<const TZXText*, QString> equals[] = {{&filter.kozaKbn, QStringLiteral("口座区分")},
                                                         {&filter.ginkoCD, QStringLiteral("銀行コード")},
                                                         {&filter.sitenCD, QStringLiteral("支店コード")}};
    int parameter = 0;
    for (const auto& [value, column] : equals) {
        if (value->IsNull())
            continue;
        // The number grows only for filters that are set: with bank and branch alone, they become
        // :CEQ1 and :CEQ2, so text and bindings stay in step.
        const QString name = QStringLiteral("CEQ%1").arg(++parameter);
        statement.add(QStringLiteral("and %1.%2 = :%3").arg(accountAlias, column, name));
        statement.text(name, value->Text());
    }
}

} // namespace accounttransfer
