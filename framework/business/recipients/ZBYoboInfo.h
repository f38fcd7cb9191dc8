#pragma once

// Preventive-care assessment data: the recipient's current assessment (kept with
// the recipient) and the history of assessments, one row per history number, each a
// business object of its own.

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"

namespace db {
class Query;
}

namespace recipients {
class Row;
class RowInsert;
}

// The assessment members, registered on the object that holds them.
struct TZBYoboAssessment {
    explicit TZBYoboAssessment(TZXData& AOwner);

    // Its cached name is the staff member's surname and given name.
    TZXSyokuinID* SakuseiTantousyaCD;
    TZXText* SyougaiNintei;
    TZXBoolean* JitakuUmu;
    TZXBoolean* SyakuyaUmu;
    TZXBoolean* KodateUmu;
    TZXBoolean* SyugouJyutakuUmu;
    TZXText* JisituUmu;
    TZXNumber* JisituKaisu;
    TZXText* JyutakuKaisyuUmu;
    TZXText* KeizaiJyokyo;
    TZXText* CurrentSeikatu;
    TZXText* ADaySeikatu;
    TZXText* Syumi;
    TZXText* YujinKankei;
    TZXText* SchJikan;
    TZXText* SchHonnin;
    TZXText* SchKaigosya;
    TZXText* KoutekiService;
    TZXText* HiKoutekiService;
    TZXDate* DouiDate;
    TZXText* DouiUmu;
    TZXDate* SoudanDate;
    TZXText* SoudanHouhouCD;
    TZXText* SoudanHouhouSonota;
    TZXText* SoudanKaisuKubun;
    TZXDate* ZenkaiSoudanDate;
    TZXText* RaisyosyaName;
    TZXAddress* RaisyosyaAddress;
    TZXTel* RaisyosyaTel;
    TZXText* RaisyosyaZokuCD;
    TZXText* GenkyoCD;
    TZXText* SisetuName;

    // The columns of the current row (joined with the staff names 職員姓, 職員名).
    void Read(const recipients::Row& ARow) const;
    void Write(recipients::RowInsert& AInsert) const;
};

class TZBYoboInfo : public TZXBasic {
    ZX_CLASS(TZBYoboInfo)
public:
    explicit TZBYoboInfo(TObject* AOwner = nullptr);

    // The row of the open key's recipient and history number; a missing row leaves
    // the members cleared.
    bool LoadFromDB() override;
    // Numbers a new history entry (one more than the greatest of its list), then
    // replaces its row.
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXText* const SeiriNo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KaigoYobouKubun = MemberInsert(std::make_unique<TZXText>());
    const TZBYoboAssessment Assessment{*this};
    TZXDate* const SakuseiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const KihonCheckRirekiNo = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const NinteiNO = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JigyoTaisyoUmu = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const KihonCheckKikanID = MemberInsert(std::make_unique<TZXNumber>());
};

namespace recipients {
class RecipientReads;
// The recipient's assessment history headers (number, date, category), newest first
// when descending.
void addYoboHeaderReads(RecipientReads& reads, const QString& storedId, bool descending, TZXList& list);
} // namespace recipients
