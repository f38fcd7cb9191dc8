#include "modules/care/facesheetdata/ZBFaceRepEnv.h"

#include <initializer_list>
#include <utility>

ZX_REGISTER_CLASS(TZBFaceRepEnv, TZXReportDispEnv)
ZX_REGISTER_CLASS(TZBTensyoRepEnv, TZXReportDispEnv)

namespace {

using Sections = std::initializer_list<std::pair<const char*, const char*>>;

// Loads the stored settings and offers the sections (code, name) when none are stored.
// Settings never stored print every section: a sheet of a fresh installation is printed
// whole, not as its creation date alone. Settings stored with no section chosen keep that
// choice.
bool loadWithDefaults(TZXReportDispEnv& AEnv, Sections ASections)
{
    // The stored document is looked at before it is applied (the load empties it after).
    const bool rawText = AEnv.CNoApplyXML()->Value();
    AEnv.CNoApplyXML()->SetValue(true);
    const bool loaded = AEnv.TZXReportDispEnv::LoadFromDB();
    AEnv.CNoApplyXML()->SetValue(rawText);
    if (!loaded)
        return false;
    const bool neverStored = AEnv.XMLData()->Text().isEmpty();
    if (!rawText) {
        AEnv.SetXMLText(AEnv.XMLData()->Text());
        AEnv.XMLData()->Clear();
    }
    if (AEnv.DispKomokuList()->Count() == 0) {
        const bool noneChosen = neverStored && AEnv.DispKomokuSelList()->Count() == 0;
        for (const auto& [code, name] : ASections) {
            for (TZXList* list : {AEnv.DispKomokuList(), AEnv.DispKomokuSelList()}) {
                if (list == AEnv.DispKomokuSelList() && !noneChosen)
                    continue;
                auto& section = *zx::zx_cast<TZXDispKomoku>(list->ZXAdd());
                section.CD()->SetText(QString::fromUtf8(code));
                section.Name()->SetText(QString::fromUtf8(name));
            }
        }
    }
    return true;
}

} // namespace

TZBFaceRepEnv::TZBFaceRepEnv(TObject* AOwner) : TZXReportDispEnv(AOwner) {}

bool TZBFaceRepEnv::LoadFromDB()
{
    return loadWithDefaults(*this, {{"1", "基本情報"},
                             {"2", "家族情報"},
                             {"3", "介護保険情報"},
                             {"4", "公費情報"},
                             {"5", "特定入所"},
                             {"6", "減免情報"},
                             {"7", "手帳"},
                             {"8", "疾病情報"},
                             {"9", "お薬情報"},
                             {"10", "ＡＤＬ"},
                             {"14", "フェース"},
                             {"15", "居宅介護支援/介護予防支援"}});
}

TZBTensyoRepEnv::TZBTensyoRepEnv(TObject* AOwner) : TZXReportDispEnv(AOwner) {}

bool TZBTensyoRepEnv::LoadFromDB()
{
    return loadWithDefaults(*this, {{"1", "基本情報"},
                             {"2", "家族情報"},
                             {"3", "介護保険情報"},
                             {"4", "公費情報"},
                             {"5", "特定入所"},
                             {"6", "減免情報"},
                             {"7", "手帳"},
                             {"8", "疾病情報"},
                             {"9", "お薬情報"},
                             {"10", "ＡＤＬ"},
                             {"11", "ケア記録"},
                             {"12", "ケース記録"},
                             {"13", "備考"},
                             {"14", "フェース"}});
}
