#include "modules/billing/chargeinvoice/SeikyuRun.h"

#include "modules/billing/engine/BillingRows.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/engine/ZUSeikyusyo.h"
#include "modules/billing/engine/ZUUnyoKanri.h"

TSeikyuRun::TSeikyuRun(const TZUUnyoKanri& ASettings, const TZUSeikyuKanriGroup& AGroup)
    : FSettings(ASettings), FGroup(AGroup)
{
}

bool TSeikyuRun::Keeps(const TZUSeikyusyo& ASeikyusyo, const QString& AZeroSeikyusyo)
{
    const auto amount = [](const TZXNumber& value) { return value.IsNull() ? 0 : value.Number(); };
    return ASeikyusyo.TaisyoMeisaiList->Count() > 0 &&
           (amount(*ASeikyusyo.Seikyugaku) != 0 || amount(*ASeikyusyo.RyosyuKingaku) != 0 ||
            AZeroSeikyusyo == QLatin1String("2"));
}

bool TSeikyuRun::KeepOrDelete(TZUSeikyusyo& ASeikyusyo) const
{
    // Its contents were just read again: the invoice follows its charges once more.
    ASeikyusyo.HenkoFlg->SetText(QString());
    if (!Keeps(ASeikyusyo, FGroup.ZeroSeikyusyo->Text()))
        return ASeikyusyo.DeleteSeikyusyo();
    if (ASeikyusyo.Seikyugaku->IsNull() || ASeikyusyo.Seikyugaku->Number() == 0)
        ASeikyusyo.SetRyosyuHakkoTani(QStringLiteral("3"));
    return ASeikyusyo.SaveToDB();
}

bool TSeikyuRun::Create(TZUSeikyusyo& ASeikyusyo) const
{
    return ASeikyusyo.CreateSeikyusyo(*FSettings.GenkinKijitu, *FSettings.HikiotosiKijitu, FSettings.PrevCopyKbn->Text(),
                                      FGroup.ZeroSeikyusyo->Text(), *FSettings.FurikomiKijitu);
}

bool TSeikyuRun::RunOne(const QString& ACode, TZUSeikyusyo& ASeikyusyo) const
{
    if (ACode == QLatin1String("2") || (ACode == QLatin1String("1") && ASeikyusyo.IsNew()))
        return Create(ASeikyusyo);
    if (ACode == QLatin1String("1") || ACode == QLatin1String("3"))
        return ASeikyusyo.LoadFromDB() && ASeikyusyo.LoadSeikyuNaiyo() && KeepOrDelete(ASeikyusyo);
    if (ACode == QLatin1String("5")) {
        const bool paid = !ASeikyusyo.RyosyuKingaku->IsNull() && ASeikyusyo.RyosyuKingaku->Number() != 0;
        if (paid || ASeikyusyo.IsKofuriCreated())
            return true;  // left alone
        return ASeikyusyo.LoadFromDB() && ASeikyusyo.DeleteSeikyusyo();
    }
    return false;
}

int TSeikyuRun::RunSeikyusyo(const QString& ACode, const std::vector<TZUSeikyusyo*>& ATargets) const
{
    int done = 0;
    for (TZUSeikyusyo* invoice : ATargets) {
        if (OnProgress)
            OnProgress(invoice->Riyosya->RiyosyaName() + QStringLiteral("様のデータ処理を行っています"));
        if (billing::inTransaction([&] { return RunOne(ACode, *invoice); }))
            ++done;
    }
    return done;
}

int TSeikyuRun::RunNyukin(const QString& ACode, const std::vector<TZUNyukinKanri*>& ATargets) const
{
    int done = 0;
    if (ACode != QLatin1String("3"))
        return done;
    for (TZUNyukinKanri* payment : ATargets) {
        if (OnProgress)
            OnProgress(payment->Riyosya->RiyosyaName() + QStringLiteral("様のデータ処理を行っています"));
        if (payment->DispKofuriSyoriJyotai->Text() == QLatin1String("2"))
            continue;
        if (billing::inTransaction([&] { return payment->LoadFromDB() && payment->DeleteNyukin(); }))
            ++done;
    }
    return done;
}
