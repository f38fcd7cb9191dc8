#include "framework/system/recipient/ZXReportDispEnv.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"

ZX_REGISTER_CLASS(TZXDispKomoku, TZXBasic, zx::publish(QStringLiteral("_CD"), &TZXDispKomoku::CD),
                  zx::publish(QStringLiteral("_Name"), &TZXDispKomoku::Name),
                  zx::publish(QStringLiteral("_ADLKomokuIDS"), &TZXDispKomoku::ADLKomokuIDS))
ZX_REGISTER_CLASS(TZXCareKirokuPrintKomoku, TZXBasic, zx::publish(QStringLiteral("_SEQ"), &TZXCareKirokuPrintKomoku::SEQ),
                  zx::publish(QStringLiteral("_KomokuID"), &TZXCareKirokuPrintKomoku::KomokuID),
                  zx::publish(QStringLiteral("_GraphDispKbn"), &TZXCareKirokuPrintKomoku::GraphDispKbn),
                  zx::publish(QStringLiteral("_GraphValueStart"), &TZXCareKirokuPrintKomoku::GraphValueStart),
                  zx::publish(QStringLiteral("_GraphKizami"), &TZXCareKirokuPrintKomoku::GraphKizami),
                  zx::publish(QStringLiteral("_SyukeiJyoken"), &TZXCareKirokuPrintKomoku::SyukeiJyoken),
                  zx::publish(QStringLiteral("_TimeDispKbn"), &TZXCareKirokuPrintKomoku::TimeDispKbn))
ZX_REGISTER_CLASS(TZXKomokuNaiyo, TZXSyubetuHanyoKomoku,
                  zx::publish(QStringLiteral("_SyokujiBunrui"), &TZXKomokuNaiyo::SyokujiBunrui),
                  zx::publish(QStringLiteral("_Kbn"), &TZXKomokuNaiyo::Kbn),
                  zx::publish(QStringLiteral("_KirokuSyuruiCD"), &TZXKomokuNaiyo::KirokuSyuruiCD))
ZX_REGISTER_CLASS(TZXReportDispEnv, TZXReportEnv,
                  zx::publish(QStringLiteral("_DispKomokuSelList"), &TZXReportDispEnv::DispKomokuSelList),
                  zx::publish(QStringLiteral("_CareKirokuPrintKomokuList"), &TZXReportDispEnv::CareKirokuPrintKomokuList),
                  zx::publish(QStringLiteral("_KomokuList"), &TZXReportDispEnv::KomokuList),
                  zx::publish(QStringLiteral("_NotDisopSippeiInfo"), &TZXReportDispEnv::NotDisopSippeiInfo))

namespace {

template <class T>
T* member(TZXData& owner)
{
    return owner.MemberInsert(std::make_unique<T>());
}

TZXFloat* threeDecimals(TZXData& owner)
{
    TZXFloat* value = member<TZXFloat>(owner);
    value->SetPrecision(3);
    return value;
}

} // namespace

TZXDispKomoku::TZXDispKomoku(TObject* AOwner) : TZXBasic(AOwner)
{
    FCD = member<TZXText>(*this);
    FName = member<TZXText>(*this);
    FADLKomokuIDS = member<TZXText>(*this);
}

TZXCareKirokuPrintKomoku::TZXCareKirokuPrintKomoku(TObject* AOwner) : TZXBasic(AOwner)
{
    FSEQ = member<TZXAutoNumber>(*this);
    FKomokuID = member<TZXNumber>(*this);
    FGraphDispKbn = member<TZXNumber>(*this);
    FGraphValueStart = threeDecimals(*this);
    FGraphKizami = threeDecimals(*this);
    FSyukeiJyoken = member<TZXNumber>(*this);
    FTimeDispKbn = member<TZXNumber>(*this);
    AutoNumberInsert(FSEQ, atSaving);
}

TZXKomokuNaiyo::TZXKomokuNaiyo(TObject* AOwner) : TZXSyubetuHanyoKomoku(AOwner)
{
    FSyokujiBunrui = member<TZXNumber>(*this);
    FKbn = member<TZXNumber>(*this);
    FKirokuSyuruiCD = member<TZXNumber>(*this);
}

TZXReportDispEnv::TZXReportDispEnv(TObject* AOwner) : TZXReportEnv(AOwner)
{
    // The report's one environment row, rewritten by every save.
    SetRecordGuard(TZXRecordGuard::Compared(
        {QStringLiteral("GROUPWARE.UG運用レポートXML"),
         {{QStringLiteral("運用グループID"), [this] { return ZXOpenKey()->ZXUnyoGroupID(); }},
          {QStringLiteral("運用事業ID"), [this] { return ZXOpenKey()->ZXUnyoProjectID(); }},
          {QStringLiteral("運用レポートID"), [this] { return ZXOpenKey()->ZXUnyoReportID(); }}}}));
    FDispKomokuSelList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXDispKomoku>()));
    FDispKomokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXDispKomoku>()));
    FCareKirokuPrintKomokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXCareKirokuPrintKomoku>()));
    FKomokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXKomokuNaiyo>()));
    FNotDisopSippeiInfo = member<TZXBoolean>(*this);
}

TZXDispKomoku* TZXReportDispEnv::FindDispKomoku(const QString& ACD) const
{
    for (int i = 0; i < FDispKomokuSelList->Count(); ++i) {
        auto* item = static_cast<TZXDispKomoku*>(FDispKomokuSelList->Items(i));
        if (item->CD()->Text() == ACD)
            return item;
    }
    return nullptr;
}

bool TZXReportDispEnv::SaveToDB()
{
    for (int i = 0; i < FCareKirokuPrintKomokuList->Count(); ++i)
        static_cast<TZXCareKirokuPrintKomoku*>(FCareKirokuPrintKomokuList->Items(i))->AutoNumberRun(atSaving);
    return TZXReportEnv::SaveToDB();
}
