#pragma once

// The quarterly usage records of the two municipal short-stay programmes: for one office,
// programme ("1" or "2"), fiscal year and quarter, the recipients who used the programme,
// each with his days of stay (at the basic or the welfare rate) and transport, his
// programme registration and the care-insurance units of the quarter's three months; and
// the import that builds them from the quarter's monthly plans (and, in home-care
// installations, the unplanned actuals).
//
// A fiscal year starts in April: quarter 1 is April to June of the year, quarter 4
// January to March of the next calendar year.

#include "modules/shortstay/common/ZOSanteiKoumokuM.h"

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXTimeData.h"

#include "platform/rtl/DateTime.h"

#include <QString>

// The quarter's first and last day; a quarter code other than "1" to "4" (or a year that
// is no number) leaves the range as it is.
void GetSihankiKikan(const QString& ASihankiKbn, const QString& ANendo, TZXDateRange& ARange);
// Both days as "yyyy/mm/dd"; empty texts for an unknown quarter.
void GetSihankiKikanText(const QString& ASihankiKbn, const QString& ANendo, QString& AFrom, QString& ATo);
// The quarter of a date within the fiscal year: April to June 1, July to September 2,
// October to December 3, January to March 4.
int GetSihankiKbn(rtl::TDateTime ADate);
// The layouts of the reports and the screen changed with the fiscal years 2014 and 2015.
bool IsH26Youshiki(int ANendo);
bool IsH27Youshiki(int ANendo);

// A recipient's programme registration for one quarter.
class TZORiyosyaTourokuInfo : public TZXBasic {
    ZX_CLASS(TZORiyosyaTourokuInfo)
public:
    explicit TZORiyosyaTourokuInfo(TObject* AOwner = nullptr);

    // The ward that issued the registration card.
    TZXText* TourokusyouHakkoku() const { return FTourokusyouHakkoku; }
    TZXText* TourokusyouNo() const { return FTourokusyouNo; }
    // "0" none, "1" welfare, "2" to "14" the premium stages 1 to 13.
    TZXText* Hokenryo() const { return FHokenryo; }
    TZXDate* TourokuDate() const { return FTourokuDate; }

private:
    TZXText* FTourokusyouHakkoku;
    TZXText* FTourokusyouNo;
    TZXText* FHokenryo;
    TZXDate* FTourokuDate;
};

// One day of use; its date is the date of its time pattern.
class TZORiyoSougeiData : public TZXTimeData {
    ZX_CLASS(TZORiyoSougeiData)
public:
    explicit TZORiyoSougeiData(TObject* AOwner = nullptr);

    // "2" transport, "1" none.
    TZXText* SougeiRiyoUmu() const { return FSougeiRiyoUmu; }
    // "1" a stay at the basic rate, "2" at the welfare rate, empty no stay.
    TZXText* ServiceRiyoKbn() const { return FServiceRiyoKbn; }
    // The transport and usage-fee items found on the plan line (import only).
    TZXNumber* SanteiKoumokuCD() const { return FSanteiKoumokuCD; }
    TZXNumber* RiyoryoryoSanteiKoumokuCD() const { return FRiyoryoryoSanteiKoumokuCD; }

    // Whether the day is stored: it has a stay or transport.
    bool IsStored() const;

private:
    TZXText* FSougeiRiyoUmu;
    TZXText* FServiceRiyoKbn;
    TZXNumber* FSanteiKoumokuCD;
    TZXNumber* FRiyoryoryoSanteiKoumokuCD;
};

// One recipient's quarter. The recipient (ID, name, kana name, sex) is the open key's
// recipient; the import's office, social-resource and service-organisation codes are the
// open key's service organisation.
class TZORiyoJisseki : public TZXBasic {
    ZX_CLASS(TZORiyoJisseki)
public:
    explicit TZORiyoJisseki(TObject* AOwner = nullptr);

    TZXNumber* JigyosyoCD() const { return FJigyosyoCD; }
    TZXText* JigyoKbn() const { return FJigyoKbn; }
    TZXNumber* Nendo() const { return FNendo; }
    TZXText* SihankiKbn() const { return FSihankiKbn; }
    // The days, in date order after a load.
    TZXTimeList* RiyoSougeiDataList() const { return FRiyoSougeiDataList; }
    TZORiyoSougeiData* RiyoSougeiData(int AIndex) const;
    TZORiyosyaTourokuInfo* RiyosyaTourokuInfo() const { return FRiyosyaTourokuInfo; }
    TZXNumber* KaigoRiyoTani1() const { return FKaigoRiyoTani1; }
    TZXNumber* KaigoRiyoTani2() const { return FKaigoRiyoTani2; }
    TZXNumber* KaigoRiyoTani3() const { return FKaigoRiyoTani3; }
    // The first days of the quarter's three months, set by the screen.
    TZXDate* CCalMonth1() const { return FCCalMonth1; }
    TZXDate* CCalMonth2() const { return FCCalMonth2; }
    TZXDate* CCalMonth3() const { return FCCalMonth3; }
    // The stored days with a stay, and with transport, as the record set's load counted them.
    TZXNumber* V_RiyoNissu() const { return FV_RiyoNissu; }
    TZXNumber* V_SougeiKensu() const { return FV_SougeiKensu; }
    TZXBoolean* V_MarkOutput() const { return FV_MarkOutput; }

    // The days in date order, then the registration and units of the quarter.
    bool LoadFromDB() override;
    // Rewrites the recipient's days (only those with a stay or transport) and his
    // registration row.
    bool SaveToDB() override;
    bool DeleteDB() override;

    void GetSihankiKikan(TZXDateRange& ARange) const;
    // The days of the month of the date with a stay and with transport, walking the days in
    // list order and counting a date again only when it differs from the one just before.
    void GetMonthKensu(rtl::TDateTime ADate, int& AServiceDays, int& ASougeiDays) const;

private:
    TZXNumber* FJigyosyoCD;
    TZXText* FJigyoKbn;
    TZXNumber* FNendo;
    TZXText* FSihankiKbn;
    TZXTimeList* FRiyoSougeiDataList;
    TZORiyosyaTourokuInfo* FRiyosyaTourokuInfo;
    TZXNumber* FKaigoRiyoTani1;
    TZXNumber* FKaigoRiyoTani2;
    TZXNumber* FKaigoRiyoTani3;
    TZXDate* FCCalMonth1;
    TZXDate* FCCalMonth2;
    TZXDate* FCCalMonth3;
    TZXNumber* FV_RiyoNissu;
    TZXNumber* FV_SougeiKensu;
    TZXBoolean* FV_MarkOutput;
};

// The records of one office, programme, fiscal year and quarter.
class TZOJissekiKakuninhyo : public TZXBasic {
    ZX_CLASS(TZOJissekiKakuninhyo)
public:
    explicit TZOJissekiKakuninhyo(TObject* AOwner = nullptr);

    TZXNumber* CJigyosyoCD() const { return FCJigyosyoCD; }
    TZXText* CJigyoKbn() const { return FCJigyoKbn; }
    TZXNumber* CNendo() const { return FCNendo; }
    TZXText* CSihankiKbn() const { return FCSihankiKbn; }
    // One recipient for a re-import; empty imports every recipient.
    TZXText* CSelImportRiyosyaID() const { return FCSelImportRiyosyaID; }
    TZXList* RiyoJissekiList() const { return FRiyoJissekiList; }
    TZORiyoJisseki* RiyoJisseki(int AIndex) const;
    // A schedule list that stays empty, for calendars while no recipient is chosen.
    TZXTimeList* V_DummyTimeList() const { return FV_DummyTimeList; }
    // The item codes of the calculation-item entry the last import applied.
    const SanteiKoumokuCodes& Codes() const { return FCodes; }

    // The recipients with stored days, by kana name, with their counts of the quarter;
    // false without an office.
    bool LoadFromDB() override;

    // Builds the quarter's records from the plans: every recipient's new days are added
    // beside the stored ones, or, for the chosen recipient, his days are replaced; a
    // recipient new to the quarter gets his registration from his latest quarter. ACount
    // receives the number of recipients handled. The import opens no transaction: the rows
    // written before an error stay for the caller's transaction to keep or roll back.
    bool ImportRiyoJisseki(int& ACount);

    // The first record of the recipient, or none.
    TZORiyoJisseki* FindRiyoJisseki(const QString& ARiyosyaID) const;

    void GetSihankiKikan(TZXDateRange& ARange) const;
    // The stored rows of the set's key (every recipient) in month "1" to "3" of the quarter
    // with the service kind, and with transport; -1 after a database error.
    int GetServiceRiyoKensu(const QString& AMonth, const QString& AServiceKbn) const;
    int GetSougeiKensu(const QString& AMonth) const;

private:
    bool ImportDays(const QString& APlanTable, const QString& AItemTable, bool AUnplanned, rtl::TDateTime AFrom,
                    rtl::TDateTime ATo, const QStringList& AKinds);
    bool ImportRecipients(bool AUnplanned, const QString& APlanTable, rtl::TDateTime AFrom, rtl::TDateTime ATo,
                          const QStringList& AKinds);
    bool StoreImported(TZORiyoJisseki& ARecord, bool AReplace);
    int CountRows(const QString& AMonth, const QString& ACondition) const;

    TZXNumber* FCJigyosyoCD;
    TZXText* FCJigyoKbn;
    TZXNumber* FCNendo;
    TZXText* FCSihankiKbn;
    TZXText* FCSelImportRiyosyaID;
    TZXList* FRiyoJissekiList;
    TZXTimeList* FV_DummyTimeList;
    SanteiKoumokuCodes FCodes;
};
