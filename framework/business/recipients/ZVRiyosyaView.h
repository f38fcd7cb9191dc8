#pragma once

// The recipient search of the selection screens: the conditions are key members (the
// Clear that opens every load empties the result but keeps them), one statement over
// BASIC.要介護者マスタ with the joins the given conditions need fills a list of
// TZVRiyosya items with the recipients' basic data. Every typed text is bound as a
// parameter and compared as plain text: quotes, "%" and "_" in it match themselves.
//
// fSetSelRiyosya keeps each user's latest choices per operation group and business,
// which the usage state "9" lists newest first.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

#include "platform/rtl/DateTime.h"

#include <QString>

class TZXSQL;
class TZXUnyoGroupCtrl;
class TZXUnyoProject;
class TZVRiyosya;

class TZVRiyosyaView : public TZXBasic {
    ZX_CLASS(TZVRiyosyaView)
public:
    // Usage state "1" (in service) and today as reference date.
    explicit TZVRiyosyaView(TObject* AOwner = nullptr);

    // TZVRiyosya items in query order.
    TZXList* RiyosyaList() const { return FRiyosyaList; }
    // The ID begins with the text.
    TZXText* CRiyosyaID() const { return FCRiyosyaID; }
    // Family kana and given kana (trailing blanks removed) begin with the text.
    TZXText* CRiyosyaKana() const { return FCRiyosyaKana; }
    TZXText* CSeibetuCD() const { return FCSeibetuCD; }
    // "1" kana order; "3" with group and business: room-group order, kana, ID;
    // anything else ID order.
    TZXText* CHyojiJyun() const { return FCHyojiJyun; }
    TZXNumber* CUnyoGroupID() const { return FCUnyoGroupID; }
    TZXNumber* CUnyoProjectID() const { return FCUnyoProjectID; }
    // "1" in service, "2" ended, "5" used in a period, "9" recently selected by the
    // signed-in user of the host context, empty: no condition.
    TZXText* CRiyoJyokyo() const { return FCRiyoJyokyo; }
    TZXDate* CKijyunbi() const { return FCKijyunbi; }
    // State "2": the last usage ended on or after this date.
    TZXDate* CCyusiTaisyoST() const { return FCCyusiTaisyoST; }
    // The care manager (支援担当者ＣＤ) of the care-management view.
    TZXNumber* CSienSenmonin() const { return FCSienSenmonin; }
    // Whether the calling screen shows care managers apart; the search does not read it.
    TZXBoolean* CCMDispSeparate() const { return FCCMDispSeparate; }
    // Months back (a number; 0 otherwise) of the visit-record condition: the recipient
    // has a visit record of the group and business from the first day of that month
    // before the reference date's month to the end of the reference date's month.
    TZXText* CJissekiKikanKbn() const { return FCJissekiKikanKbn; }
    // The main visitor of those visit records.
    TZXNumber* CJissekiSyokuinID() const { return FCJissekiSyokuinID; }
    // 委託先有無 of the care-management view, and with it the entrusted organisation.
    TZXText* CItakuUmu() const { return FCItakuUmu; }
    TZXNumber* CItakuKikanCD() const { return FCItakuKikanCD; }
    TZXText* CTikiCD() const { return FCTikiCD; }
    // State "5": the usage period overlaps this one.
    TZXDateRange* CRiyoDateRange() const { return FCRiyoDateRange; }
    // State "5": only the organisations of this detail entry of the business.
    TZXNumber* CUnyoKbnID() const { return FCUnyoKbnID; }
    // Occurs in the telephone or mobile number, hyphens ignored.
    TZXText* CTel() const { return FCTel; }
    TZXText* CAddress() const { return FCAddress; }
    // A family member's kana name begins with the text.
    TZXText* CKazokuKana() const { return FCKazokuKana; }
    TZXNumber* CFrAge() const { return FCFrAge; }
    TZXNumber* CToAge() const { return FCToAge; }
    // Born in the calendar month of the date.
    TZXDate* CBirthMonthDate() const { return FCBirthMonthDate; }
    // Blank-separated keywords (full-width blanks too), each required.
    TZXText* CSearchKeyWord() const { return FCSearchKeyWord; }
    // The latest insured number contains the text.
    TZXText* CHiHokensyaNum() const { return FCHiHokensyaNum; }
    // States "1" and "2": this service organisation instead of the group's.
    TZXNumber* CSvcKikanID() const { return FCSvcKikanID; }
    TZXBoolean* CForceNotLoad() const { return FCForceNotLoad; }

    // Whether IDs are ordered as numbers: without their "*" padding, left-padded with
    // "0" (the staff member's setting; by default the host's setting decides).
    void SetPaddedIdOrder(bool APadded) { FPaddedIdOrder = APadded ? 1 : 0; }
    // The operation groups, for the service organisations of a group's business.
    void SetUnyoGroupCtrl(const TZXUnyoGroupCtrl* ACtrl) { FUnyoGroupCtrl = ACtrl; }

    bool LoadFromDB() override;

private:
    // The service organisation codes of states "1" and "2"; empty: no condition.
    QStringList ServiceOrganisations() const;
    // The service organisation codes of the group's business, when the register knows it.
    const TZXUnyoProject* Business() const;
    bool PaddedIdOrder() const;
    // Fills the listed recipients' care-manager members from the care-management view
    // of the group and business.
    bool LoadCareManagers();
    // Fills the listed recipients' room members from the room assignment in force on
    // the reference date (today when empty) in the group and business.
    bool LoadRooms(TDateTime ADay);
    // The period of the view's rows contains the reference date; its group and business.
    void addCareManagementConditions(TZXSQL& ASql, const QString& AAlias) const;

    TZXList* FRiyosyaList;
    TZXText* FCRiyosyaID;
    TZXText* FCRiyosyaKana;
    TZXText* FCSeibetuCD;
    TZXText* FCHyojiJyun;
    TZXNumber* FCUnyoGroupID;
    TZXNumber* FCUnyoProjectID;
    TZXText* FCRiyoJyokyo;
    TZXDate* FCKijyunbi;
    TZXDate* FCCyusiTaisyoST;
    TZXNumber* FCSienSenmonin;
    TZXBoolean* FCCMDispSeparate;
    TZXText* FCJissekiKikanKbn;
    TZXNumber* FCJissekiSyokuinID;
    TZXText* FCItakuUmu;
    TZXNumber* FCItakuKikanCD;
    TZXText* FCTikiCD;
    TZXDateRange* FCRiyoDateRange;
    TZXNumber* FCUnyoKbnID;
    TZXText* FCTel;
    TZXText* FCAddress;
    TZXText* FCKazokuKana;
    TZXNumber* FCFrAge;
    TZXNumber* FCToAge;
    TZXDate* FCBirthMonthDate;
    TZXText* FCSearchKeyWord;
    TZXText* FCHiHokensyaNum;
    TZXNumber* FCSvcKikanID;
    TZXBoolean* FCForceNotLoad;
    int FPaddedIdOrder = -1;
    const TZXUnyoGroupCtrl* FUnyoGroupCtrl = nullptr;
};

// Records the recipient of the record's open key as the user's latest choice in the
// group and business (empty texts: -1), keeping at most AKeepCount choices: a
// recipient already among them moves to the top, otherwise the oldest beyond the
// count go. ANow is the selection time. False when a statement failed; a failed read
// or pruning writes nothing.
bool fSetSelRiyosya(const TZVRiyosya& ARecord, int AUserID, const QString& AUnyoGroupID,
                    const QString& AUnyoProjectID, int AKeepCount, TDateTime ANow = rtl::now());
