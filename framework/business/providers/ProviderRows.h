#pragma once

// What the provider objects (operators, offices, service organisations, staff and
// holidays) share beyond the recipient objects' row helpers: the change-history entry
// with its period chaining, the consignor and bank-account part, "2"/"1" flags, office
// numbers as held, and the usage check before a provider master row is deleted.

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

#include "platform/db/Field.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace db {
class Query;
}

// One period of an office's or an organisation's change history: its number within
// the list, its validity period, the reason of the change and remarks.
class TZBIdoRireki : public TZXData {
    ZX_CLASS(TZBIdoRireki)
public:
    explicit TZBIdoRireki(TObject* AOwner = nullptr);

    // Numbered when saved: the highest number of the list plus 1.
    TZXAutoNumber* const IdoRirekiNO = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXText* const IdoJiyuCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
};

// Where the consignor code and bank account of the automatic transfer are held and
// what they are. The level ("1" operator, "2" office, "3" organisation) and the
// direct-debit flag ("1" used, "0" not) are also kept as last loaded.
class TZBOldJigyoInfo : public TZXData {
    ZX_CLASS(TZBOldJigyoInfo)
public:
    explicit TZBOldJigyoInfo(TObject* AOwner = nullptr);

    TZXText* const SyukeiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HikiotosiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ItakuCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ItakuName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const BankCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SitenCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const AccountType = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Account = MemberInsert(std::make_unique<TZXText>());
    TZXText* const LoadedSyukeiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const LoadedHikiotosiKbn = MemberInsert(std::make_unique<TZXText>());
};

namespace providers {

using recipients::RowInsert;
using recipients::Statement;
using recipients::StatementBuilder;

// The reserved codes: the administrative staff member every organisation has, and the
// organisation code that never takes part in numbering.
constexpr int kAdminStaffCD = 9999999;
constexpr int kReservedKikanCD = 9999;
// The facility category that holds an office's regional category.
constexpr int kTikiKbnCategory = 10;

// The history entry of the list at the index.
TZBIdoRireki* idoRireki(const TZXList& list, int index);
// Makes the periods contiguous in list order: each period ends the day before the next
// one starts, the last one is open.
void chainIdoPeriods(TZXList& list);
// The first entry of the list with that history number, none when there is none.
TZBIdoRireki* findIdoRireki(const TZXList& list, int rirekiNO);
// The start written for the facility rows of the entry at the index: 1 April 2000 for
// the first entry, which so covers everything before the second one.
rtl::TDateTime facilityStartDate(const TZBIdoRireki& entry, int index);

// "2" true, anything else false.
bool flagOf(const db::Query& query, const QString& column);
// The decimal text of an integer column, empty for NULL.
QString numberText(const db::Query& query, const QString& column);
// An office number as held after a load: left-padded with "0" to ten characters.
QString heldOfficeNumber(const QString& stored);
// The integer of a text for integer columns held as texts: -1 when it is no number.
qint64 integerOrMinusOne(const QString& text);

// The six consignor and account columns and the members that hold them.
struct AccountFields {
    TZXText* itakuCD;
    TZXText* itakuName;
    TZXText* bankCD;
    TZXText* sitenCD;
    TZXText* accountType; // an integer column; empty text is NULL, a text that is no number ends the save
    TZXText* account;
};
AccountFields accountFields(const TZBOldJigyoInfo& account);
void readAccount(const db::Query& query, const AccountFields& account);
void writeAccount(RowInsert& insert, const AccountFields& account);

// The next code of a provider master: the column's highest code plus 1 (1 for none),
// leaving out the reserved code when one is given; -1 when it cannot be read. Taken in a
// save, under the numbering lock, so that two saves at once never take one code.
int nextCode(const QString& table, const QString& column, std::optional<int> reserved = std::nullopt);

// The stored values of the columns of one row that an object's save does not write, read
// before the save replaces the row and written back into the new row, so that what other
// screens and systems keep in those columns survives the save.
class KeptColumns {
public:
    KeptColumns(QString table, QString keyColumn, QStringList columns);

    // Reads the stored row of the key; a null key or no stored row keeps nothing.
    // False when the row cannot be read.
    bool read(db::Query& query, const TZXNumber& key);
    // Writes the kept values into the row of the key; nothing to do when none were kept.
    bool restore(db::Query& query, const TZXNumber& key) const;

private:
    QString m_table;
    QString m_keyColumn;
    QStringList m_columns;
    std::vector<db::Field> m_values;
};

// The usage check before a provider master row ("事業者マスタ", "事業所マスタ",
// "サービス機関") is deleted, with the loading window shown meanwhile; a refusal warns
// that the row is in use and answers false.
bool masterNotInUse(const QString& master, int code);

} // namespace providers
