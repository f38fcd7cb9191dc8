#pragma once

// The claim list of an office and claim month (介護給付費請求一覧): one row for each service
// type of each confirmed statement, its care, medical and meal or specified-resident lines
// with the public-expense claims by law, grouped by insurer, service month or service type,
// each group closed by its subtotal rows and the list by its grand totals.

#include "modules/claims/statementforms/StatementPrint.h"
#include "platform/report/PageModel.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace db {
class Database;
class Query;
}

namespace claimdocuments {

// The public-expense laws the list keeps amounts of, in the order they take columns.
inline constexpr int kListSlots = 17;
inline constexpr int kListColumns = 10;

// The slot (0-16) of a law number, or -1.
int listSlotOfLaw(int law);
// The law of a public-expense name: the number of its first two characters, or -1.
int lawOfPublicName(const QString& name);
// The law number of a slot.
int listSlotLaw(int slot);
// The column heading of a slot: "12:生保", ...
QString listSlotCaption(int slot);

// One listed statement's service type.
struct ClaimListItem {
    QString serviceYM;  // yyyymm
    int sichosonCD = 0;
    QString riyosyaID;
    QString hihokenNo;
    int yosikiCD = 0;
    QString syuruiCD;
    int tekiyoJuni = 0;
    qint64 tensu = 0;
    qint64 tanka = 0;          // hundredths of a yen a unit
    qint64 carePlanCost = 0;   // the care-plan fee claimed (forms 6, 72, 73)
    qint64 seikyu = 0;
    qint64 riyosyaFutan = 0;
    qint64 kohiSeikyu = 0;
    qint64 kohiHonnin = 0;
    qint64 iryoTensu = 0;
    qint64 iryoSeikyu = 0;
    qint64 iryoRiyosya = 0;
    qint64 kohiIryoSeikyu = 0;
    qint64 kohiIryoRiyosya = 0;
    QString kohiName;
    QString hokensyaNo;  // six digits
    QString name;
    QString kana;

    bool carePlan() const { return yosikiCD == 6 || yosikiCD == 72 || yosikiCD == 73; }
};

// One line of a row's amounts: care (介), medical (医) or meals / specified-resident costs.
struct ListLine {
    qint64 units = 0;  // meal days on the third line
    qint64 cost = 0;
    qint64 claim = 0;
    std::array<qint64, kListSlots> laws{};
    qint64 personal = 0;  // the public-expense personal share
    qint64 user = 0;      // the user's share
    bool operator==(const ListLine&) const = default;
};

struct ListAmounts {
    std::array<ListLine, 3> lines;
    qint64 count = 0;  // claim rows (in a count record)
    bool operator==(const ListAmounts&) const = default;
    void add(const ListAmounts& other);
};

// The confirmed statements of the office and month, sorted for the list kind (1 by insurer,
// 2 by service month, 3 by service type), and the public-expense laws their first public
// expenses name.
struct ClaimListData {
    std::vector<ClaimListItem> items;
    std::array<bool, kListSlots> present{};
};

// False after a database failure, which has been shown.
bool loadClaimList(db::Query& query, int jigyosyoCD, const QString& claimYM, ClaimListData& data);
void sortClaimList(std::vector<ClaimListItem>& items, int listKind);
// The ten column headings: the present laws in slot order, the tenth "その他" from the tenth
// present law on; an unused column is two blanks.
std::array<QString, kListColumns> listColumnHeadings(const std::array<bool, kListSlots>& present);

// A row's amounts: its own figures, its further public expenses and its meal or
// specified-resident costs. False after a database failure, which has been shown.
bool loadListAmounts(db::Query& query, int jigyosyoCD, const QString& claimYM, const ClaimListItem& item,
                     ListAmounts& amounts);

// The group key of an item in a list kind.
QString listGroupKey(const ClaimListItem& item, int listKind);

struct ClaimListHeader {
    int listKind = 1;
    QString businessName;
    QString officeName;
    QString claimYM;            // yyyymm
    QString createdText;        // "令和06年12月28日"
};

// The list laid out, eleven rows of four lines to a landscape page. `names` gives each item's
// service type name and `subtitles` the page subtitle of each item (its municipality, month
// or service type).
struct ClaimListPrint {
    ClaimListHeader header;
    std::vector<ClaimListItem> items;
    std::vector<ListAmounts> amounts;
    std::vector<QString> typeNames;  // the service type name of each item
    std::vector<QString> subtitles;  // the page subtitle each item gives
    std::array<QString, kListColumns> headings;
};
report::Document layOutClaimList(const ClaimListPrint& list);

// The list kind's title.
QString claimListTitle(int listKind);

// The print entry: print flag 1 prints, 0 previews. False when nothing was output (no
// confirmed claim, told in a preview; a database failure, shown; the printer failed).
bool pPrintRKR00370(db::Database& database, int printFlag, int jigyosyaCD, int jigyosyoCD, int listKind,
                    const QString& businessName, const QString& officeName, const QString& claimYM,
                    statementforms::StatementOutput& output);

} // namespace claimdocuments
