#pragma once

// The fee-schedule masters as business objects: the care-service master (every
// billable service code with its units, steps and validity), the addition and
// reduction notes of each service kind, and the general code file (numbered code
// kinds, each with dated codes).
//
// Dates of these tables are stored as "yyyymmdd" texts; "99999999" is an open end.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"

#include <QString>

// The stored text as a date value: "99999999" (and an empty text) leave it null.
// Any other text that is no valid yyyymmdd date raises zx::ConversionError.
void pYYYYMMDDToDate(const QString& AText, TZXDate& ADate);
// The date as stored: "99999999" for a null date.
QString fDateToYYYYMMDD(const TZXDate& ADate);

// One care-service master entry. A null SigenCD belongs to the common master, a set one
// to the master of that social resource. Entries are loaded through the list.
class TZBKaigoServiceM : public TZXBasic {
    ZX_CLASS(TZBKaigoServiceM)
public:
    explicit TZBKaigoServiceM(TObject* AOwner = nullptr);

    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXText* const ServiceSyuruiCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const ServiceKomokuCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const RirekiNum = KeyInsert(std::make_unique<TZXText>());
    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXText* const ServiceName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const Tanni = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const TanniSikibetu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SanteiTanni = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const KizamiLow = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KizamiUp = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KizamiHaba = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KizamiTanni = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const GoseiSikibetuKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const GenzanKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KaigoNaiyoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CyukagenCD1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CyukagenCD2 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CyukagenCD3 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CyukagenCD4 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CyukagenCD5 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CyukagenCD6 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CyukagenCD7 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CyukagenCD8 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CyukagenCD9 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CyukagenCD10 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SikyugendoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SanteiJiki = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const KaisuNissu = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const TokubetuTiki = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SogeiTaisei = MemberInsert(std::make_unique<TZXText>());
    // Kept in the spare columns 18, 51 and 52.
    TZXText* const HiwariCodeKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyoguKaizen = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RiyohyoDispKbn = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const SigenCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Kyufuritu = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const DataKbn = MemberInsert(std::make_unique<TZXText>());
    // The insurer number of the social resource, read through the join; never saved.
    TZXText* const V_HokensyaNum = MemberInsert(std::make_unique<TZXText>());

    // The note codes 1 to 10 (index 0 to 9).
    TZXText* CyukagenCD(int Index) const;
};

// The conditions of a care-service master search and its result.
class TZBKaigoServiceListM : public TZXBasic {
    ZX_CLASS(TZBKaigoServiceListM)
public:
    explicit TZBKaigoServiceListM(TObject* AOwner = nullptr);

    // Replaces the list by the entries the conditions select. A stored date that is no
    // date shows an error naming the row and leaves the list empty (false).
    bool LoadFromDB() override;
    // The first listed entry of the kind and item code whose period contains the day.
    TZBKaigoServiceM* FindKaigoService(const QString& AServiceSyuruiCD, const QString& AServiceKomokuCD,
                                       TDateTime ADate) const;
    TZBKaigoServiceM* KaigoService(int Index) const;

    TZXText* const CServiceSyuruiCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CServiceNameLike = KeyInsert(std::make_unique<TZXText>());
    TZXBoolean* const CSiteiTukiChk = KeyInsert(std::make_unique<TZXBoolean>());
    // A day of the month searched; the load leaves it on the month's last day.
    TZXDate* const CSiteiTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXDate* const CTekiyoStart = KeyInsert(std::make_unique<TZXDate>());
    TZXText* const CKomokuCodeLike = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CGoseiSikibetuKbn = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CServiceNameLikeOr1 = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CServiceNameLikeOr2 = KeyInsert(std::make_unique<TZXText>());
    TZXBoolean* const CIsNotSyuryo = KeyInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const CSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const CUseView = KeyInsert(std::make_unique<TZXBoolean>());
    // Whole parts of the short name between "・" separators.
    TStringList* const CBubunNameList = KeyInsert(std::make_unique<TStringList>());
    TZXText* const CSeidoKbn = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CHokensyaNum = KeyInsert(std::make_unique<TZXText>());
    TZXList* const KaigoServiceList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBKaigoServiceM>()));
};

// One addition/reduction note of a service kind.
class TZBCyuKagenzanM : public TZXBasic {
    ZX_CLASS(TZBCyuKagenzanM)
public:
    explicit TZBCyuKagenzanM(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXText* const ServiceSyuruiCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const Renban = KeyInsert(std::make_unique<TZXText>());
    TZXText* const RirekiNum = KeyInsert(std::make_unique<TZXText>());
    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXText* const CodeName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const CyukagenTanni = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const CyukagenTanniSikibetu = MemberInsert(std::make_unique<TZXText>());
};

class TZBCyuKagenzanListM : public TZXBasic {
    ZX_CLASS(TZBCyuKagenzanListM)
public:
    explicit TZBCyuKagenzanListM(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    TZBCyuKagenzanM* CyuKagenzan(int Index) const;

    TZXList* const CyuKagenzanListList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCyuKagenzanM>()));
};

namespace carecalcservice {

// One code of a code kind; a plain record.
class TZBKakusyuCodeM : public TZXData {
    ZX_CLASS(TZBKakusyuCodeM)
public:
    explicit TZBKakusyuCodeM(TObject* AOwner = nullptr);

    TZXText* const CodeNO = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CodeRyakuName = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const CodeTekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXText* const BunruiCodeSyubetuNO = MemberInsert(std::make_unique<TZXText>());
    TZXText* const BunruiCode = MemberInsert(std::make_unique<TZXText>());
};

} // namespace carecalcservice

// One code kind of the code file with all its codes.
class TZBKakusyuCodeSyubetuM : public TZXBasic {
    ZX_CLASS(TZBKakusyuCodeSyubetuM)
public:
    explicit TZBKakusyuCodeSyubetuM(TObject* AOwner = nullptr);

    // A stored date that is no date shows an error naming the row and leaves the kind
    // without codes (false).
    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;
    carecalcservice::TZBKakusyuCodeM* Code(int Index) const;

    TZXText* const CodeSyubetu = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CodeSyubetuName = MemberInsert(std::make_unique<TZXText>());
    TZXList* const KakusyuCodeList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<carecalcservice::TZBKakusyuCodeM>()));
};

class TZBKakusyuCodeSyubetuListM : public TZXBasic {
    ZX_CLASS(TZBKakusyuCodeSyubetuListM)
public:
    explicit TZBKakusyuCodeSyubetuListM(TObject* AOwner = nullptr);

    // The whole code file; a stored date that is no date shows an error naming the row
    // and leaves the list empty (false).
    bool LoadFromDB() override;
    // The first kind of that number; none for an empty text.
    TZBKakusyuCodeSyubetuM* FindCodeSyubetu(const QString& ACodeSyubetu) const;
    TZBKakusyuCodeSyubetuM* CodeSyubetuAt(int Index) const;

    TZXText* const CCodeSyubetu = KeyInsert(std::make_unique<TZXText>());
    TZXList* const KakusyuCodeSyubetuList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBKakusyuCodeSyubetuM>()));
};

// The module's own code file, notes and care-service lists: made empty the first time the
// module asks for them, filled by whoever loads them, and freed with the module.
TZBKakusyuCodeSyubetuListM& gKakusyuCodeSyubetuList();
TZBCyuKagenzanListM& gCyuKagenzanList();
TZBKaigoServiceListM& gKaigoServiceList();
