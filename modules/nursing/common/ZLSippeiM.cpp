/*
 * Fills SippeiList from a constant table built into the program and finds entries in it by their
 * code. LoadFromDB has to run before Sippei or FindByCode has anything to give. Both lookups then
 * work on the loaded list and not on the table itself.
 */
#include "modules/nursing/common/ZLSippeiM.h"

ZX_REGISTER_CLASS(TZLSippeiM, TZXBasic)

namespace {

// The codes run from 01 to 20 for 別表7, 41 to 57 for 別表8 and 91 to 92 for 他, which makes 20 + 17 +
// 2 = 39 entries.
struct SippeiEntry {
    const char* code;
    const char* name;
    const char* table;
};

// The names as the notices word them, blanks inside them included.
const SippeiEntry kSippei[] = {
    {"01", "末期の悪性腫瘍", "別表7"},
    {"02", "多発性硬化症", "別表7"},
    {"03", "重症筋無力症", "別表7"},
    {"04", "スモン", "別表7"},
    {"05", "筋萎縮性側索硬化症", "別表7"},
    {"06", "脊髄小脳変性症", "別表7"},
    {"07", "ハンチントン病", "別表7"},
    {"08", "進行性筋ジストロフィー症", "別表7"},
    {"09", "パーキンソン病関連疾患（進行性核上性麻痺、大脳皮質基底核変性症、パー キンソン病（ホーエン・ヤールの重症度分類がステージ３以上であって生活 機能障害度がⅡ度又はⅢ度のものに限る。））", "別表7"},
    {"10", "多系統萎縮症（線条体黒質変性症、オリーブ橋小脳萎縮症、シャイ・ドレー ガー症候群）", "別表7"},
    {"11", "プリオン病", "別表7"},
    {"12", "亜急性硬化性全脳炎", "別表7"},
    {"13", "ライソゾーム病", "別表7"},
    {"14", "副腎白質ジストロフィー", "別表7"},
    {"15", "脊髄性筋萎縮症", "別表7"},
    {"16", "球脊髄性筋萎縮症", "別表7"},
    {"17", "慢性炎症性脱髄性多発神経炎", "別表7"},
    {"18", "後天性免疫不全症候群", "別表7"},
    {"19", "頸髄損傷", "別表7"},
    {"20", "人工呼吸器を使用している状態の者", "別表7"},
    {"41", "在宅悪性腫瘍等患者指導管理を受けている状態にある者", "別表8"},
    {"42", "在宅気管切開患者指導管理を受けている状態にある者", "別表8"},
    {"43", "気管カニューレを使用している状態にある者", "別表8"},
    {"44", "留置カテーテルを使用している状態にある者", "別表8"},
    {"45", "在宅自己腹膜灌流指導管理を受けている状態にある者", "別表8"},
    {"46", "在宅血液透析指導管理を受けている状態にある者", "別表8"},
    {"47", "在宅酸素療法指導管理を受けている状態にある者", "別表8"},
    {"48", "在宅中心静脈栄養法指導管理を受けている状態にある者", "別表8"},
    {"49", "在宅成分栄養経管栄養法指導管理を受けている状態にある者", "別表8"},
    {"50", "在宅自己導尿指導管理を受けている状態にある者", "別表8"},
    {"51", "在宅人工呼吸指導管理を受けている状態にある者", "別表8"},
    {"52", "在宅持続陽圧呼吸療法指導管理を受けている状態にある者", "別表8"},
    {"53", "在宅自己疼痛管理指導管理を受けている状態にある者", "別表8"},
    {"54", "在宅肺高血圧症患者指導管理を受けている状態にある者", "別表8"},
    {"55", "人工肛門又は人工膀胱を設置している状態にある者", "別表8"},
    {"56", "真皮を越える褥瘡の状態にある者", "別表8"},
    {"57", "在宅患者訪問点滴注射管理指導料を算定している者", "別表8"},
    {"91", "超重症児", "他"},
    {"92", "準超重症児", "他"},
};

} // namespace

TZLSippeiM::TZLSippeiM(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZLSippeiM::LoadFromDB()
{
    // The base load comes first and leaves the list empty; without that, a second load would
    // append the entries again.
    if (!TZXBasic::LoadFromDB())
        return false;
    for (const SippeiEntry& entry : kSippei) {
        auto& sippei = *zx::zx_cast<TZXCodeName>(SippeiList->ZXAdd());
        // Text 0 is what Code() answers and text 1 what Name() answers, so this order matters to
        // FindByCode.
        sippei.Texts(0)->SetText(QString::fromUtf8(entry.code));
        sippei.Texts(1)->SetText(QString::fromUtf8(entry.name));
        sippei.Texts(2)->SetText(QString::fromUtf8(entry.table));
    }
    return true;
}

TZXCodeName* TZLSippeiM::Sippei(int AIndex) const
{
    return zx::zx_cast<TZXCodeName>(SippeiList->Items(AIndex));
}

// Codes are compared as exact text: "9" does not find "09".
TZXCodeName* TZLSippeiM::FindByCode(const QString& ACode) const
{
    for (int index = 0; index < SippeiList->Count(); ++index)
        if (Sippei(index)->Code()->Text() == ACode)
            return Sippei(index);
    return nullptr;
}
