/*
 * Gives the provider objects their common steps: closing the gaps between history periods, turning
 * columns into held texts and back, numbering new codes, checking use before a delete and carrying
 * unwritten columns over a save. Most helpers are independent and keep no state. KeptColumns is
 * the exception: read() has to run before the stored row is replaced and restore() after the new
 * row exists, on the same object. nextCode and masterNotInUse fetch the host query themselves and
 * answer -1 or false when there is none.
 */
#include "framework/business/providers/ProviderRows.h"

#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

#include "platform/db/Binding.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommonMasters.h"

#include <QDate>

ZX_REGISTER_CLASS(TZBIdoRireki, TZXData)
ZX_REGISTER_CLASS(TZBOldJigyoInfo, TZXData)

TZBIdoRireki::TZBIdoRireki(TObject* AOwner) : TZXData(AOwner)
{
    AutoNumberInsert(IdoRirekiNO, atManual);
}

TZBOldJigyoInfo::TZBOldJigyoInfo(TObject* AOwner) : TZXData(AOwner) {}

namespace providers {

TZBIdoRireki* idoRireki(const TZXList& list, int index)
{
    return zx::zx_cast<TZBIdoRireki>(list.Items(index));
}

// Only end dates are written and only start dates are read, so the entries must already stand in
// order of their starts. With starts of 2020-04-01 and 2022-10-01 the first period ends on
// 2022-09-30 and the second stays open; any end date entered before is overwritten.
void chainIdoPeriods(TZXList& list)
{
    for (int index = list.Count() - 1; index >= 0; --index) {
        TZXDate& end = *idoRireki(list, index)->TekiyoKikan->ToDate();
        if (index == list.Count() - 1) {
            end.Clear();
            continue;
        }
        const TZXDate& nextStart = *idoRireki(list, index + 1)->TekiyoKikan->FrDate();
        // Without a next start there is no day to count back from, so the period is left open.
        if (nextStart.IsNull())
            end.Clear();
        else
            end.SetDate(nextStart.Date() - 1);
    }
}

// Entries that have no number yet are passed over, so a new entry is not found before it has been
// numbered.
TZBIdoRireki* findIdoRireki(const TZXList& list, int rirekiNO)
{
    for (int index = 0; index < list.Count(); ++index) {
        TZBIdoRireki* entry = idoRireki(list, index);
        if (!entry->IdoRirekiNO->IsNull() && entry->IdoRirekiNO->Number() == rirekiNO)
            return entry;
    }
    return nullptr;
}

rtl::TDateTime facilityStartDate(const TZBIdoRireki& entry, int index)
{
    // The first entry gets the fixed date even when it has a start of its own. A later entry
    // without a start gives 0.
    if (index == 0)
        return rtl::fromQDate(QDate(2000, 4, 1));
    return entry.TekiyoKikan->FrDate()->IsNull() ? rtl::TDateTime(0) : entry.TekiyoKikan->FrDate()->Date();
}

bool flagOf(const db::Query& query, const QString& column)
{
    return query.field(column).asText() == QStringLiteral("2");
}

// Keeps NULL and zero apart: NULL gives an empty text, a stored 0 gives "0".
QString numberText(const db::Query& query, const QString& column)
{
    const db::Field field = query.field(column);
    return field.isNull() ? QString() : QString::number(field.asInteger());
}

// For example "123" is held as "0000000123".
QString heldOfficeNumber(const QString& stored)
{
    return ZXR().SFillStrL(stored, QLatin1Char('0'), 10);
}

// Surrounding blanks are ignored, so " 42 " gives 42, while an empty text gives -1. A text of "-1"
// cannot be told from one that is no number.
qint64 integerOrMinusOne(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : -1;
}

AccountFields accountFields(const TZBOldJigyoInfo& account)
{
    // The values fill AccountFields by position. All six have the same pointer type, so a changed
    // order here or in the struct would still compile and would swap the columns. The pointers
    // refer to members of the account, which has to outlive the result.
    return {account.ItakuCD, account.ItakuName, account.BankCD, account.SitenCD, account.AccountType, account.Account};
}

void readAccount(const db::Query& query, const AccountFields& account)
{
    recipients::readText(query, QStringLiteral("委託者ＣＤ"), *account.itakuCD);
    recipients::readText(query, QStringLiteral("委託者名称"), *account.itakuName);
    recipients::readText(query, QStringLiteral("取引銀行番号"), *account.bankCD);
    recipients::readText(query, QStringLiteral("取引支店番号"), *account.sitenCD);
    // An integer column held as text: NULL arrives as empty text, and writeAccount converts the
    // text back.
    account.accountType->SetText(numberText(query, QStringLiteral("預金種目")));
    recipients::readText(query, QStringLiteral("口座番号"), *account.account);
}

void writeAccount(RowInsert& insert, const AccountFields& account)
{
    insert.text(QStringLiteral("委託者ＣＤ"), account.itakuCD->Text())
        .text(QStringLiteral("委託者名称"), account.itakuName->Text())
        .text(QStringLiteral("取引銀行番号"), account.bankCD->Text())
        .text(QStringLiteral("取引支店番号"), account.sitenCD->Text())
        .convertedInteger(QStringLiteral("預金種目"), account.accountType->Text())
        .text(QStringLiteral("口座番号"), account.account->Text());
}

int nextCode(const QString& table, const QString& column, std::optional<int> reserved)
{
    db::Query* query = recipients::hostQuery();
    // The lock is taken before the highest code is read; taken afterwards, two saves could read
    // the same maximum.
    if (query == nullptr || !TZXLockingSQL::LockNumbering(TZXSystemConnection{}))
        return -1;
    // Leaving out the reserved code keeps it from driving the numbering: with codes up to 42 and a
    // reserved 9999, the maximum is 42 and the next code 43, not 10000.
    Statement select(QStringLiteral("select max(%1) as MAXCD from %2").arg(column, table)
                     + (reserved ? QStringLiteral(" where %1 <> :Reserved").arg(column) : QString()));
    if (reserved)
        select.integer(QStringLiteral("Reserved"), *reserved);
    if (!select.open(*query))
        return -1;
    const db::Field max = query->field(QStringLiteral("MAXCD"));
    // max() over an empty table still returns one row, holding NULL, so it is the null test that
    // starts the numbering at 1.
    const int code = query->eof() || max.isNull() ? 1 : static_cast<int>(max.asInteger()) + 1;
    query->close();
    return code;
}

bool masterNotInUse(const QString& master, int code)
{
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    ZXR().PWaitOn();
    bool free = false;
    // The loading window is closed on both ways out; an exception from the check is passed on only
    // after that. The warning also waits until the window is gone.
    try {
        free = zxcommon::fMastDeleteCheck(master, {QString::number(code)}, *query);
    } catch (...) {
        ZXR().PWaitOff();
        throw;
    }
    ZXR().PWaitOff();
    if (!free)
        ZXR().MWarning(QStringLiteral("システムで使用中です。このデータは削除できません。"));
    return free;
}

KeptColumns::KeptColumns(QString table, QString keyColumn, QStringList columns)
    : m_table(std::move(table)), m_keyColumn(std::move(keyColumn)), m_columns(std::move(columns))
{
}

bool KeptColumns::read(db::Query& query, const TZXNumber& key)
{
    // Values of an earlier read are dropped first, so a null key or a missing row leaves nothing
    // for restore() to write.
    m_values.clear();
    if (key.IsNull())
        return true;
    if (!Statement(QStringLiteral("select %1 from %2 where %3 = :Key").arg(m_columns.join(QStringLiteral(", ")), m_table,
                                                                          m_keyColumn))
             .number(QStringLiteral("Key"), key)
             .open(query))
        return false;
    if (!query.eof()) {
        // The values are stored in the order of m_columns; restore() pairs them with the columns
        // by index.
        for (const QString& column : m_columns)
            m_values.push_back(query.field(column));
    }
    query.close();
    return true;
}

bool KeptColumns::restore(db::Query& query, const TZXNumber& key) const
{
    if (m_values.empty() || key.IsNull())
        return true;
    QStringList sets;
    // Parameters are named by position, not by column: columns A and B give "A = :K0, B = :K1".
    // The loop below has to bind under the same indexes.
    for (int index = 0; index < m_columns.size(); ++index)
        sets << QStringLiteral("%1 = :K%2").arg(m_columns.at(index)).arg(index);
    Statement update(QStringLiteral("update %1 set %2 where %3 = :Key").arg(m_table, sets.join(QStringLiteral(", ")),
                                                                          m_keyColumn));
    for (int index = 0; index < m_columns.size(); ++index) {
        const db::Field value = m_values.at(static_cast<std::size_t>(index));
        // The field is captured by value, so the binder does not depend on the loop variable,
        // which is gone when the update is executed. A null date takes the second branch.
        update.add(QStringLiteral("K%1").arg(index), [value](db::Binding b) {
            // A date is bound as one, whatever form the engine hands it back in.
            if (value.isDate() && !value.isNull())
                b.setDateTime(value.asDateTime());
            else
                b.setValue(value.value());
        });
    }
    return update.number(QStringLiteral("Key"), key).execute(query);
}

} // namespace providers
