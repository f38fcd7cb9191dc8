#include "framework/business/MasterRecords.h"

TKikan::TKikan() = default;
TKikan::~TKikan() = default;

TKasan::TKasan() = default;
TKasan::~TKasan() = default;

std::unique_ptr<TKasan> TKasan::Clone() const
{
    auto copy = std::make_unique<TKasan>();
    copy->SanteiKbn = SanteiKbn;
    copy->TekiyoKaisi = TekiyoKaisi;
    copy->TekiyoSyuryo = TekiyoSyuryo;
    copy->JigyosyoCD = JigyosyoCD;
    copy->SigenCD = SigenCD;
    copy->SyuruiCD = SyuruiCD;
    copy->SisetuKbn = SisetuKbn;
    copy->JininKbn = JininKbn;
    copy->SanteiKomokuCD = SanteiKomokuCD;
    copy->SanteiName = SanteiName;
    copy->SanteiHoho = SanteiHoho;
    copy->SanteiTani = SanteiTani;
    copy->SanteiGendo = SanteiGendo;
    copy->GendoUmu = GendoUmu;
    copy->JufukuCheck = JufukuCheck;
    copy->TaiseiKbn = TaiseiKbn;
    copy->Taisei = Taisei;
    copy->GenzanKbn = GenzanKbn;
    copy->SyokaiCheck = SyokaiCheck;
    copy->HosokuKbn = HosokuKbn;
    copy->Tanka = Tanka;
    copy->FutanDankai = FutanDankai;
    copy->JigyoSanteiKbn = JigyoSanteiKbn;
    copy->SigenSanteiKbn = SigenSanteiKbn;
    copy->SigenSanteiHoho = SigenSanteiHoho;
    copy->HiwariUmu = HiwariUmu;
    copy->HenkoFuka = HenkoFuka;
    copy->SyujuKbn = SyujuKbn;
    copy->SikakuIDs = SikakuIDs;
    copy->SanteiSyubetu = SanteiSyubetu;
    copy->KuusyoCheck = KuusyoCheck;
    for (const auto& seigen : SeigenList) {
        auto restriction = std::make_unique<TSikakuSeigen>();
        restriction->SikakuIDs = seigen->SikakuIDs;
        restriction->SeigenKbn = seigen->SeigenKbn;
        copy->SeigenList.push_back(std::move(restriction));
    }
    copy->SyokujiList = SyokujiList;
    return copy;
}

TKazoku::TKazoku() = default;
TKazoku::~TKazoku() = default;
