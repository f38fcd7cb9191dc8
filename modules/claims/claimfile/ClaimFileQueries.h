#pragma once

// What the claim file runs ask of the claims of an office: the recipients, forms and service
// months of its confirmed claims, whether claims of a kind exist, and the office's kind. A
// confirmed claim is a row of RECEIPT.利用者請求情報 whose 確定日付 is later than the zero date
// (1899-12-30) and whose 請求状況 is not "2". Every value is bound as a parameter.
//
// A failed read shows M3006 with the tables' caption and answers false (nothing for the
// existence tests, -1 for the office kind): never an empty answer. List entries added
// before the failure stay.

#include "modules/claims/engine/OfficeReportRecords.h"

#include <QStringList>

#include <bitset>
#include <map>
#include <tuple>
#include <optional>
#include <vector>

namespace db {
class Query;
}

namespace claimfile {

// A flag per form code 0 to 99.
using TFormSet = std::bitset<100>;

// Recipients (ＩＤ番号, 氏名, 被保険者番号, 市町村ＣＤ; 保険者番号 too) of the office's confirmed
// claims of the months, by insurer number and insured number: of the care-plan forms 6, 72
// and 73; of every other form with a basic row of payer order 1 (the twins with the flag);
// of the form given that have a benefit-management slip row of the months and office.
bool fGetKeikakuRiyosyaList(db::Query& query, std::vector<TListRiyoSya>& list, int skNengetsu, int teikyoYM,
                            int jigyosyoCD, bool twin);
bool fGetMeisaiRiyosyaList(db::Query& query, std::vector<TListRiyoSya>& list, int skNengetsu, int teikyoYM,
                           int jigyosyoCD, bool twin);
bool fGetKyufuRiyosyaList(db::Query& query, std::vector<TListRiyoSya>& list, int skNengetsu, int teikyoYM,
                          int jigyosyoCD, int yosikiCD);

// The recipient's confirmed care-plan forms (6, 72, 73), and the forms that have a basic row
// (the twins with the flag). The set is cleared first.
bool fGetKeikakuYoshiki(db::Query& query, TFormSet& forms, int skNengetsu, int teikyoYM, int jigyosyoCD,
                        const QString& riyosyaID, const QString& hiHokensyaNo, int sichosonCD);
bool fGetMeisaiYoshiki(db::Query& query, TFormSet& forms, int skNengetsu, int teikyoYM, int jigyosyoCD,
                       const QString& riyosyaID, const QString& hiHokensyaNo, int sichosonCD, bool twin);

// The forms of fGetMeisaiYoshiki of every recipient of the office's claims of the months, by
// recipient: one read for the office. A recipient without such a form has no entry. The map
// is cleared first.
struct TRecipientKey {
    QString RiyosyaID;
    QString HiHokensyaNo;
    int SichosonCD = 0;
    bool operator==(const TRecipientKey&) const = default;
    bool operator<(const TRecipientKey& other) const
    {
        return std::tie(RiyosyaID, HiHokensyaNo, SichosonCD) < std::tie(other.RiyosyaID, other.HiHokensyaNo, other.SichosonCD);
    }
};
bool fGetOfficeMeisaiYoshiki(db::Query& query, std::map<TRecipientKey, TFormSet>& forms, int skNengetsu, int teikyoYM,
                             int jigyosyoCD, bool twin);

// The service months (yyyymm texts, ascending) of the office's confirmed claims of the claim
// month: of the benefit-slip forms 10 to 12; of the statement forms 1 to 9 and above 12.
bool fGetKyufuMonths(db::Query& query, QStringList& months, int skNengetsu, int jigyosyoCD);
bool fGetMeisaiMonths(db::Query& query, QStringList& months, int skNengetsu, int jigyosyoCD);

// Whether a confirmed claim of the statement forms (1 to 9, above 12) of the months exists;
// of the benefit-slip forms 10 and 11. Nothing after a failed read (its message shown): a
// month that could not be read is neither with nor without claims.
std::optional<bool> fExistMeisaiSeikyu(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD);
std::optional<bool> fExistKyufuSeikyu(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD);
// Whether a claim of the claim month is not confirmed (確定日付 not later than the zero date,
// or none), whatever its form and state; nothing after a failed read.
std::optional<bool> fExistMikakutei(db::Query& query, int skNengetsu, int jigyosyoCD);

// 事業所区分ＣＤ of BASIC.事業所マスタ; 0 when the office or the value is missing, -1 after a
// failed read.
int fGetJigyosyoKbn(db::Query& query, int jigyosyoCD);

} // namespace claimfile
