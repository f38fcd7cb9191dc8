#pragma once

// A resident's medicines as versions: each version an event with its change date and
// the medicines in display order, each with its intake quantities per time band and an
// optional picture. Intake timings are read into the timings the caller put in the
// list; this record neither creates timings nor writes their quantities.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXPerson.h"
#include "framework/system/ZXEventRec.h"

// A quantity of a medicine in one time band.
class TZBOkusuriSuryo : public TZXBasic {
    ZX_CLASS(TZBOkusuriSuryo)
public:
    explicit TZBOkusuriSuryo(TObject* AOwner = nullptr);

    TZXText* const JikantaiCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Suryo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HyojiName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const HyojiNO = MemberInsert(std::make_unique<TZXNumber>());
};

// The picture of a medicine.
class TZVOkusuriImage : public TZXImageData {
    ZX_CLASS(TZVOkusuriImage)
public:
    explicit TZVOkusuriImage(TObject* AOwner = nullptr);
};

// One medicine of a version.
class TZBOkusuriJoho : public TZXBasic {
    ZX_CLASS(TZBOkusuriJoho)
public:
    // Numbered among its siblings when created in a list.
    explicit TZBOkusuriJoho(TObject* AOwner = nullptr);

    // "定期薬" for kind 1, "臨時薬" for kind 2, else empty.
    static QString SyuruiOf(int AYakuzaiSyurui);
    TZBOkusuriSuryo* Suryo(int AIndex) const;

    TZXAutoNumber* const YakuzaiNO = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const YakuzaiCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const YakuzaiName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Syurui = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Keijyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Color = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KigoS = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KigoH = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Kouka = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TyuiJiko = MemberInsert(std::make_unique<TZXText>());
    TZVOkusuriImage* const YakujiImage = MemberInsert(std::make_unique<TZVOkusuriImage>());
    TZXBoolean* const YakujiImageUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const YakuzaiSyurui = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const ShiyoHoho = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const HyojiNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXList* const OkusuriSuryoList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBOkusuriSuryo>()));
};

class TZBOkusuriTimingSuryo : public TZXBasic {
    ZX_CLASS(TZBOkusuriTimingSuryo)
public:
    explicit TZBOkusuriTimingSuryo(TObject* AOwner = nullptr);

    TZXNumber* const YakuzaiNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const Suryo = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const HyojiNO = MemberInsert(std::make_unique<TZXNumber>());
};

class TZBOkusuriTiming : public TZXBasic {
    ZX_CLASS(TZBOkusuriTiming)
public:
    explicit TZBOkusuriTiming(TObject* AOwner = nullptr);

    TZXAutoNumber* const TimingNO = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const KijyunJikantai = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HyojiName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const HyojiNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXList* const OkusuriTimingSuryoList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBOkusuriTimingSuryo>()));
    TZXNumber* const YakuzaiSyurui = MemberInsert(std::make_unique<TZXNumber>());
};

class TZBOkusuriMain : public TZXEventRec {
    ZX_CLASS(TZBOkusuriMain)
public:
    explicit TZBOkusuriMain(TObject* AOwner = nullptr);

    TZBOkusuriJoho* Joho(int AIndex) const;

    // In 効能効果 and 注意簡易 every "↓" and then every "!" reads as a line break.
    bool LoadFromDB() override;
    // The event's target date is the change date; 表示順 follows the list order.
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXDate* const Idodate = MemberInsert(std::make_unique<TZXDate>());
    TZXList* const OkusuriJohoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBOkusuriJoho>()));
    TZXList* const OkusuriTimingList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBOkusuriTiming>()));
};
