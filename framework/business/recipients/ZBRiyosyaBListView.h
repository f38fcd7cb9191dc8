#pragma once

// The recipients that selection and list screens show: all of them, those using one
// or several service organisations on a reference date or in its month, those not
// using the organisation, or those the signed-in staff member chose last; narrowed
// by area, id, reading, sex, telephone, staff in charge and birth month and sorted
// by id or reading. Each listed recipient holds the columns a list needs and the
// certification of the reference period.
//
// Every criterion reaches the statement as a bound parameter; the id, reading and
// telephone match their text literally ("%" and "_" are no wildcards there).

#include "framework/business/recipients/ZBRiyosyaB.h"
#include "framework/core/ZXStringList.h"

#include <QSet>

namespace recipients {
class StatementBuilder;
}

class TZBRiyosyaBListView : public TZXBasic {
    ZX_CLASS(TZBRiyosyaBListView)
public:
    explicit TZBRiyosyaBListView(TObject* AOwner = nullptr);

    // Fills RiyosyaList by the criteria; false when a query failed (what was listed
    // before the failure stays).
    bool LoadFromDB() override;
    // The listed recipient with the stored id; none when there is none.
    TZBRiyosyaB* FindByRiyosyaID(const QString& AStoredID) const;
    TZBRiyosyaB* Riyosya(int Index) const;
    // The listed recipient whose certification, valid at some time in the month,
    // belongs to a certificate with the insured number at a municipality of the
    // insurer number; none when there is none or the query fails.
    TZBRiyosyaB* FindByHihokensya(const QString& AHokensyaNum, TDateTime AMonthDate, const QString& AHihokensyaNum);

    TZXList* const RiyosyaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyosyaB>()));
    TZXText* const CKikanCD = KeyInsert(std::make_unique<TZXText>());
    // Empty: everybody; "1" in use on the reference date; "5" in use within its
    // month; "2" usage ended and not in use on the date; "3" usage not yet begun and
    // not in use on the date; "4" without usage at the organisation; "9" chosen last
    // by the staff member.
    TZXText* const CRiyoJyokyo = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CTantosya = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRiyosyaID = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRiyosyaKana = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CTikiCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSeibetuCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRiyoKbnCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CKensakuKbnCD = KeyInsert(std::make_unique<TZXText>());
    // "1" or "3" by reading first, otherwise by id (as numbers when the staff member's
    // setting says so); "3" then by care level (CompareRiyosyaByKaigoDo).
    TZXText* const CHyojiJyun = KeyInsert(std::make_unique<TZXText>());
    TZXDate* const CKijyunbi = KeyInsert(std::make_unique<TZXDate>());
    // The range of end dates for status "2".
    TZXDateRange* const CCyusiTaisyoKikan = KeyInsert(std::make_unique<TZXDateRange>());
    // "1" certified; "2" a certification ends in the reference month; "3" as "2"
    // without one reaching beyond that month; "4" born in the reference month.
    TZXText* const CJyoukenSonota = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CTel = KeyInsert(std::make_unique<TZXText>());
    // Several organisation codes, used in place of CKikanCD when not empty.
    TStringList* const CKikanIDS = KeyInsert(std::make_unique<TStringList>());
    // "1" care or "2" prevention: with an organisation, only the recipients whose care
    // level (this one or the one earlier in the month) belongs to that class at the
    // organisation's social resource. Other values do not narrow.
    TZXText* const CHokenKyufuKbn = KeyInsert(std::make_unique<TZXText>());
    // The care manager's staff code: only the recipients the staff member is in charge
    // of at the organisation on the reference date (in its month for status "5").
    TZXText* const CSienSenmonin = KeyInsert(std::make_unique<TZXText>());
    // The consignment mark of the care manager's charge: only the recipients whose
    // charge at the organisation on the reference date carries it.
    TZXText* const CItakuUmu = KeyInsert(std::make_unique<TZXText>());
    // Only the recipients with a usage at the organisation(s) overlapping the period
    // (an unset end open).
    TZXDateRange* const CTaisyoKikan = KeyInsert(std::make_unique<TZXDateRange>());
    // The room usage of the integrated system takes the place of the usage history.
    TZXBoolean* const CIsRoomRireki = KeyInsert(std::make_unique<TZXBoolean>());

    // The order of the care-level display: by care level, then the earlier care level
    // of the month (none counting as 0), the full name and the id; true when the first
    // comes before the second.
    static bool CompareRiyosyaByKaigoDo(const TZBRiyosyaB& A, const TZBRiyosyaB& B);

private:
    // The staff member's setting orders the ids as numbers.
    static bool NumericIdOrder();
    // The organisation, the usage and search categories and, with withStaff, the staff
    // member in charge of the usage.
    void AddUsageFilters(recipients::StatementBuilder& s, bool withStaff) const;
    // The usage table: the usage history or the room usage.
    QString UsageTable() const;
    // A usage at the organisation(s) overlapping CTaisyoKikan, when it is set.
    void AddPeriodFilter(recipients::StatementBuilder& s) const;
    void AddPersonFilters(recipients::StatementBuilder& s) const;
    QString OrderBy(bool chosen) const;
    // Lists the rows of the statement (a recipient once; not those in skip); with
    // collect, only gathers their ids.
    bool ReadRows(db::Query& query, const recipients::StatementBuilder& statement, QSet<QString>* collect,
                  const QSet<QString>* skip = nullptr);
    bool LoadCertifications(db::Query& query);
    bool RemoveUsersOfOrganisations(db::Query& query);
    void AddCareManagerFilter(recipients::StatementBuilder& s) const;
    // Drops the listed recipients outside the care or prevention class.
    void KeepBenefitClass();
    // Class "3" or "4": only recipients whose latest preventive-care category is the given
    // one, or who have none; false on a database error.
    bool KeepPreventiveCategory(db::Query& query, const QString& category);
};
