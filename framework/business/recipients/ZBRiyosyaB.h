#pragma once

// The complete care recipient: the person record extended by the recipient-level
// columns of the recipient master (area, own-payment limit, debit account, addition
// marks, notes, end-of-life care, link code, position) and owned lists of all child
// records: family, certifications with their per-kind limits, benefit rates, public
// expense, high-cost limits, social-welfare reductions, usage history at four kinds
// of organisation, burden reductions, special admission, illnesses and bank
// accounts, plus the face photo, the family-structure diagram and the calculation
// settings.
//
// LoadFromDB, SaveToDB and DeleteDB handle the recipient with all its children in
// one call. They never start or end a transaction: the caller wraps a save or a
// delete in one and rolls it back when the call answers false.

#include "framework/business/recipients/ZBKaigoJyoho.h"
#include "framework/business/recipients/ZBKazokuKousei.h"
#include "framework/business/recipients/ZBKazoku.h"
#include "framework/business/recipients/ZBKohi.h"
#include "framework/business/recipients/ZBRiyoJyokyo.h"
#include "framework/business/recipients/ZBRiyosyaA.h"
#include "framework/business/recipients/ZBRiyosyaImage.h"
#include "framework/business/recipients/ZBRiyosyaSantei.h"
#include "framework/business/recipients/ZBYoboInfo.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

#include <memory>
#include <vector>

namespace recipients {
class RecipientReads;
class Row;
} // namespace recipients

class TZBRiyosyaB : public TZBRiyosyaA {
    ZX_CLASS(TZBRiyosyaB)
public:
    explicit TZBRiyosyaB(TObject* AOwner = nullptr);
    ~TZBRiyosyaB() override;

    // How a load reads the rows of the assessment, the photo, the diagram and the child
    // lists: all in one statement, or each read in a statement of its own (which the
    // one statement gives the same as).
    enum class TReadMode { Together, Each };

    // The recipient's row, then the rows of the assessment, the photo, the diagram and
    // the child lists together, the certifications and the settings.
    bool LoadFromDB() override;
    bool LoadFromDB(TReadMode AMode);
    bool SaveToDB() override;
    bool DeleteDB() override;

    // The certification with the sequence number; none when there is none.
    TZBKaigoJyoho* FindKaigoJyoho(int ASeqNO) const;
    // The certification in force on the date (relation 0), the one before it (1) or
    // the one after it (2), among those whose application kind is not "6", in
    // ascending sequence; a certification starts on GetStartDate. None when no
    // certification covers the date.
    TZBKaigoJyoho* GetKaigoJyohoByDate(int ARelation, TDateTime ADate) const;
    // The first record of the list whose period contains the date.
    TZBKyufuritu* FindKyufurituByDate(TDateTime ADate) const;
    TZBKogaku* FindKogakuByDate(TDateTime ADate) const;
    TZBHojinKeigen* FindHojinKeigenByDate(TDateTime ADate) const;
    // Every public-expense scheme whose period contains the date, in list order.
    std::vector<TZBKohi*> FindKohiByDate(TDateTime ADate) const;
    // The first record whose period overlaps the given one.
    TZBTokuteiNyusyo* FindTokuteiNyusyoByPeriod(TDateTime AFrom, TDateTime ATo) const;
    TZBHojinKeigen* FindHojinKeigenByPeriod(TDateTime AFrom, TDateTime ATo) const;
    // The new-number event of the link code: max(連携CD) + 1, 1 for the first, taken
    // under the numbering lock; -1 (no number) when it cannot be read.
    int GetNewLinkCD() const;

    TZXText* const DispRiyosyaID = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TikiCD = MemberInsert(std::make_unique<TZXText>());
    // Null when unset (stored as -1).
    TZXNumber* const JikoJyogen = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const GinkoCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SitenCD = MemberInsert(std::make_unique<TZXText>());
    // Deposit kind, new-registration code and payment method are stored as integers,
    // an empty text as -1.
    TZXText* const Syumoku = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KozaNum = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KozaMeigi = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KokyakuNum = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SinkiCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SiharaiHoho = MemberInsert(std::make_unique<TZXText>());
    TZXText* const YucyoKigo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const YucyoKozaNum = MemberInsert(std::make_unique<TZXText>());
    TZXText* const YucyoKozaMeigi = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const HyojunFutan = MemberInsert(std::make_unique<TZXNumber>());
    // Dementia-ward addition: "2" yes, "1" no.
    TZXText* const TihoSenmontoKasan = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HokenryoDankai = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KyuSotiTaisyo = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const KyuSotiKyufuRitu = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const NintiSenmonKasan = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Memo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyusyoByoMei = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JiritudoSyougai = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JiritudoNinchi = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SeiriNo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KaigoYobouKubun = MemberInsert(std::make_unique<TZXText>());
    // The current preventive-care assessment (its own row, saved with the recipient).
    const TZBYoboAssessment Yobo{*this};
    TZXList* const KazokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBKazoku>()));
    TZXList* const KaigoJyohoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBKaigoJyoho>()));
    TZXList* const KyufurituList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBKyufuritu>()));
    TZXList* const KohiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBKohi>()));
    TZXList* const KogakuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBKogaku>()));
    TZXList* const HojinGenmenList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBHojinGenmen>()));
    TZXList* const SienRiyoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyoJyokyo>()));
    TZXList* const KyotakuRiyoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyoJyokyo>()));
    TZXList* const SisetuRiyoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyoJyokyo>()));
    TZXList* const HokengaiRiyoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyoJyokyo>()));
    TZXList* const TokuteiNyusyoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBTokuteiNyusyo>()));
    TZXList* const HojinKeigenList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBHojinKeigen>()));
    TZXList* const SippeiJyoukyouList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBShippeiJyoukyou>()));
    // Listed without their pictures; each image loads, saves and deletes itself.
    TZXList* const KanrenImageList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyosyaKanrenImage>()));
    TZXText* const IdoSyudan = MemberInsert(std::make_unique<TZXText>());
    TZXList* const RiyosyaKozaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyosyaKoza>()));
    // The certification of a list's reference period (filled by the recipient list):
    // its care level, the earlier care level of that month when it changed within
    // it, its validity, insured number, municipality and decision date.
    TZXNumber* const VYokaigoKubunCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const VYokaigoKubunCD_P = MemberInsert(std::make_unique<TZXNumber>());
    TZXDateRange* const VNinteiYukoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXText* const VHihokensyaNum = MemberInsert(std::make_unique<TZXText>());
    TZXText* const VHokensyaCD = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const VNinteiDate = MemberInsert(std::make_unique<TZXDate>());
    // The assessment history headers (number, date, category); each entry loads,
    // saves and deletes itself.
    TZXList* const YoboInfoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBYoboInfo>()));
    TZXBoolean* const IsMitoriKasanSantei = MemberInsert(std::make_unique<TZXBoolean>());
    TZXDate* const MitoriKaisiDate = MemberInsert(std::make_unique<TZXDate>());
    // Numbered at the first save (GetNewLinkCD) and kept afterwards.
    TZXAutoNumber* const LinkCD = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const Longitude = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Latitude = MemberInsert(std::make_unique<TZXText>());
    TZXTel* const HonsekiTel = MemberInsert(std::make_unique<TZXTel>());
    // Further addition marks, notes and codes of the recipient, stored as they are.
    TZXText* const SeisinKasan = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TokubetusyokuKasan = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HomonRihaTekiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TusyoRihaTekiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KokuIjiKasan = MemberInsert(std::make_unique<TZXText>());
    TZXText* const NintiSenmonKasanGH = MemberInsert(std::make_unique<TZXText>());
    TZXText* const DokkyoKasan43 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const NintiKasan43 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Cyusankan43 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CyusankanF = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KokuIjiTaiseiKasan = MemberInsert(std::make_unique<TZXText>());
    TZXText* const IryoKikanRenkei = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TusyoRihaJyudoRyoyoTekiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TankiJyudoRyoyoTekiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TokuteiJyudo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TokubetuJyudo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KyojyuKankyoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const EiyoManagementKasan = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KeikoIkoKasan = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TankiTasyoRiyu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SisetuTasyoRiyu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KeikoIjiKasan = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ZaitakuNyusyoKasan = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RihaMgntKasan = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TankiSyutyuRihaKasan = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KobetuKinoKunren = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TankiIryoRenkei = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RyoyoKyoka = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RyoyoKyokaDPC = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RiyosyaDPCCode = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RiyosyaJyotaiCode = MemberInsert(std::make_unique<TZXText>());
    TZXText* const MitoriSiboBasyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const MitoriSiboTime = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SeimeiHokenNum = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RojinTetyoNum = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SinsyoTetyoNum = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HokenSyuruiCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const IryoHokensyaKigoNum = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HibakusyaTetyoNum = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KaihoTaisyoKubun = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TokkiJiko = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Syokugyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HaigusyaKubun = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Seikei = MemberInsert(std::make_unique<TZXText>());
    TZXText* const AssessHosikiCDHozon = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const MitoriSiboDate = MemberInsert(std::make_unique<TZXDate>());
    // The registered domicile.
    TZXYubin* const HonsekiYubin = MemberInsert(std::make_unique<TZXYubin>());
    TZXAddress* const HonsekiAddress = MemberInsert(std::make_unique<TZXAddress>());
    // Stored as integers; NULL reads as 0.
    TZXNumber* const RojinHokenSityosonNum = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const RojinHokenJyukyusyaNum = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SotiKikanCD = MemberInsert(std::make_unique<TZXNumber>());
    // Always stored as "11".
    TZXText* const AssessmentHosikiCD = MemberInsert(std::make_unique<TZXText>());

    // List newest first: certifications load in descending sequence.
    TZXBoolean* const CIsListKojun = KeyInsert(std::make_unique<TZXBoolean>());
    // Usage-history order: "2" by start date first, otherwise by organisation.
    TZXText* const CRiyoJyokyoSort = KeyInsert(std::make_unique<TZXText>());

    TZBRiyosyaFaceImage* FaceImage() const { return FFaceImage.get(); }
    // Loaded and saved with the recipient; its own DeleteDB removes it (the
    // recipient's delete leaves it).
    TZBKazokuKousei* KazokuKousei() const { return FKazokuKousei.get(); }
    // The recipient's calculation settings, loaded, saved and deleted with it.
    TZBRiyosyaSanteiView* ZBRiyosyaSanteiView() const { return FSanteiView.get(); }

private:
    // The child lists take the recipient's open key, which their new items get.
    void ShareOpenKey();
    // The reads a load runs together, for the recipient of the open key: of the
    // assessment, the photo, the diagram (both cleared first) and the child lists
    // (which the load has emptied).
    bool AddReads(recipients::RecipientReads& AReads);
    // The recipient master's columns of the row.
    void readRow(const recipients::Row& row);
    bool loadSettings();
    bool saveSettings();

    std::unique_ptr<TZBRiyosyaFaceImage> FFaceImage;
    std::unique_ptr<TZBKazokuKousei> FKazokuKousei;
    std::unique_ptr<TZBRiyosyaSanteiView> FSanteiView;
};
