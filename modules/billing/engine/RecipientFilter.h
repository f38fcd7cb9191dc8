#pragma once

// The selects of the billing views over one group's month: the recipient conditions
// they share (a service's office and resource, a recipient ID, the beginning of a kana
// name) and their orders ("1" kana name, "2" recipient ID as a number, "3" invoice
// number), every value bound.

#include "modules/billing/engine/BillingRows.h"

#include <QString>

class TZXNumber;
class TZXRiyosyaID;

namespace billing {

class RecipientFilter {
public:
    // The alias of the table whose ＩＤ番号 the conditions name; the recipients' master is "b".
    explicit RecipientFilter(QString alias) : m_alias(std::move(alias)) {}

    // Only recipients with a per-type charge of the office and resource in the month
    // (nothing when either is null).
    RecipientFilter& office(const TZXNumber& office, const TZXNumber& resource);
    // Only the recipient (stored or plain ID; nothing when empty) and kana names that
    // begin with the text (nothing when empty).
    RecipientFilter& recipient(const QString& id, const QString& kana);
    // The invoice number column of order "3"; without one "3" orders by ID.
    RecipientFilter& numberColumn(const QString& column);

    // The select (which binds :M and :G itself) with the conditions and the order.
    Statement build(const QString& select, int month, const TZXNumber& group, const QString& order) const;

private:
    QString m_alias;
    QString m_numberColumn;
    bool m_office = false;
    qint64 m_jigyosyo = 0;
    qint64 m_sigen = 0;
    QString m_id;
    QString m_kana;
};

// Reads the stored ID of the column and the recipient's names (氏名姓 … of the master).
void readRecipient(const Row& row, const QString& column, TZXRiyosyaID& riyosya);

} // namespace billing
