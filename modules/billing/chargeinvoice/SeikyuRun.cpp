/*
 * Carries out the coded actions on invoices and payments. RunSeikyusyo and RunNyukin walk their
 * targets, report progress and open one transaction per record; inside it RunOne picks the invoice
 * steps by action code, while payments are handled in the loop itself. A step that returns false
 * fails its record, which is then left out of the returned count. Recomputing and bulk changes of
 * invoices end in KeepOrDelete, so they can also remove one. The run keeps no state between
 * records: settings and group are only read, and changes land in the target objects.
 */
#include "modules/billing/chargeinvoice/SeikyuRun.h"

#include "modules/billing/engine/BillingRows.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/engine/ZUSeikyusyo.h"
#include "modules/billing/engine/ZUUnyoKanri.h"

// Both arguments are held as references, so they must outlive the run, and a change made to them
// meanwhile is seen by the next record.
TSeikyuRun::TSeikyuRun(const TZUUnyoKanri& ASettings, const TZUSeikyuKanriGroup& AGroup)
    : FSettings(ASettings), FGroup(AGroup)
{
}

bool TSeikyuRun::Keeps(const TZUSeikyusyo& ASeikyusyo, const QString& AZeroSeikyusyo)
{
    // A null amount counts as 0. Billed lines are required in every case: with 2 lines, amount 0
    // and 500 received the invoice stays, with 2 lines and both 0 it stays only under setting "2",
    // and without lines it goes even then.
    const auto amount = [](const TZXNumber& value) { return value.IsNull() ? 0 : value.Number(); };
    return ASeikyusyo.TaisyoMeisaiList->Count() > 0 &&
           (amount(*ASeikyusyo.Seikyugaku) != 0 || amount(*ASeikyusyo.RyosyuKingaku) != 0 ||
            AZeroSeikyusyo == QLatin1String("2"));
}

bool TSeikyuRun::KeepOrDelete(TZUSeikyusyo& ASeikyusyo) const
{
    // A successful deletion returns true like a save, so the caller counts the record as done
    // either way.
    if (!Keeps(ASeikyusyo, FGroup.ZeroSeikyusyo->Text()))
        return ASeikyusyo.DeleteSeikyusyo();
    // Set before the save so that it is stored with the invoice. An invoice kept for its received
    // amount alone gets it too, as only the billed amount is tested here.
    if (ASeikyusyo.Seikyugaku->IsNull() || ASeikyusyo.Seikyugaku->Number() == 0)
        ASeikyusyo.SetRyosyuHakkoTani(QStringLiteral("3"));
    return ASeikyusyo.SaveToDB();
}

bool TSeikyuRun::Reread(TZUSeikyusyo& ASeikyusyo)
{
    // When the contents cannot be read, HenkoFlg keeps its value and the caller gives the record
    // up.
    if (!ASeikyusyo.LoadSeikyuNaiyo())
        return false;
    // Its contents were just read again: the invoice follows its charges once more.
    ASeikyusyo.HenkoFlg->SetText(QString());
    return true;
}

void TSeikyuRun::ApplyHakko(TZUSeikyusyo& ASeikyusyo) const
{
    const TZUUnyoKanri& s = FSettings;
    // A null pattern code is looked up as -1. With no pattern found both stub flags are false,
    // which is why types "2" and "4" below also test the pattern itself: an unknown layout must
    // not pass for one with a separate stub.
    const TZUTyohyoPattern* pattern = FGroup.FindTyohyoPattern(ASeikyusyo.CyohyoPatternCD->IsNull() ? -1 : ASeikyusyo.CyohyoPatternCD->Number());
    const bool set = ASeikyusyo.SeikyusyoHakkoCyohyo->Text() == QLatin1String("2");
    const bool stub = pattern != nullptr && (set ? pattern->HasSeikyuRyosyuHikae() : pattern->HasSeikyusyoHikae());
    const bool receiptStub = pattern != nullptr && pattern->HasRyosyusyoHikae();
    const bool withInvoice = ASeikyusyo.RyosyuHakkoTani->Text() == QLatin1String("3");
    const QString type = s.YosikiType->Text();
    const bool kind = s.SeikyusyoHakkoKbnUmu->Value();
    const QString value = s.SeikyusyoHakkoKbn->Text();
    // Types "1" and "2" write invoice fields, "3" and "4" receipt fields, the latter only for
    // receipt unit "3". The one date and kind of the settings serve whichever type is chosen. With
    // type "1", kind "2" and a layout with a stub, both the invoice and its stub get "2"; without
    // a stub only the invoice does.
    if (type == QLatin1String("1")) {
        if (s.SeikyusyoHakkoDateUmu->Value())
            ASeikyusyo.SetSeikyusyoHakkoDate(*s.SeikyusyoHakkoDate);
        if (kind) {
            ASeikyusyo.SetSeikyusyoHakkoKbn(value);
            // A layout that prints its stub on the same sheet issues both at once.
            if (stub)
                ASeikyusyo.SeikyusyoHikaePrintKbn->SetText(value);
        }
    } else if (type == QLatin1String("2")) {
        // Only a stub that is not part of the invoice sheet is set here, since type "1" covers the
        // other case. The date setting is not used for stubs.
        if (kind && pattern != nullptr && !stub)
            ASeikyusyo.SeikyusyoHikaePrintKbn->SetText(value);
    } else if (type == QLatin1String("3") && withInvoice) {
        if (s.SeikyusyoHakkoDateUmu->Value())
            ASeikyusyo.RyosyusyoHakkoDate->Assign(s.SeikyusyoHakkoDate);
        if (kind) {
            ASeikyusyo.RyosyusyoHakkoKbn->SetText(value);
            if (receiptStub)
                ASeikyusyo.RyosyusyoHikaePrintKbn->SetText(value);
        }
    } else if (type == QLatin1String("4") && withInvoice) {
        if (kind && pattern != nullptr && !receiptStub)
            ASeikyusyo.RyosyusyoHikaePrintKbn->SetText(value);
    }
}

void TSeikyuRun::ApplySettei(TZUSeikyusyo& ASeikyusyo) const
{
    const TZUUnyoKanri& s = FSettings;
    // With KobetuSiteiKaijoUmu on, false is passed for KobetuRenraku; otherwise the invoice's own
    // value is handed back with the new pattern.
    if (s.CyohyoPatternCDUmu->Value())
        ASeikyusyo.SetCyohyoPattern(s.CyohyoPatternCD->Number(),
                                    s.KobetuSiteiKaijoUmu->Value() ? false : ASeikyusyo.KobetuRenraku->Value());
    if (s.SeikyusyoHakkoCyohyoUmu->Value())
        ASeikyusyo.SetSeikyusyoHakkoCyohyo(s.SeikyusyoHakkoCyohyo->Text());
    if (s.RyosyuHakkoTaniUmu->Value())
        ASeikyusyo.SetRyosyuHakkoTani(s.RyosyuHakkoTani->Text());
    // Each due date is taken only by an invoice of its payment method.
    if (s.GenkinKijituUmu->Value())
        ASeikyusyo.SetSiharaiDate(*s.GenkinKijitu);
    if (s.HikiotosiKijituUmu->Value())
        ASeikyusyo.SetHikiotosiDate(*s.HikiotosiKijitu);
    if (s.FurikomiKijituUmu->Value())
        ASeikyusyo.SetFurikomiDate(*s.FurikomiKijitu);
    if (s.RiyosyaJyohoUmu->Value())
        ASeikyusyo.SetSeikyusaki();
    // Comes last because ApplyHakko reads the invoice's pattern code, SeikyusyoHakkoCyohyo and
    // receipt unit, the very fields the setters above are for.
    ApplyHakko(ASeikyusyo);
}

void TSeikyuRun::ApplySettei(TZUNyukinKanri& ANyukin, const QString& AKofuriJyotai) const
{
    const TZUUnyoKanri& s = FSettings;
    if (s.RCyohyoPatternCDUmu->Value())
        ANyukin.SetCyohyoPattern(s.RCyohyoPatternCD->Number(), s.RKobetuSiteiKaijoUmu->Value() ? false : ANyukin.KobetuRenraku->Value());
    if (s.NyukinDateUmu->Value())
        ANyukin.SetNyukinDate(*s.NyukinDate);
    // A payment of a transferred invoice keeps its method.
    if (s.NyukinHohoUmu->Value() && AKofuriJyotai != QLatin1String("2"))
        ANyukin.SetNyukinHoho(s.NyukinHoho->Text());
    // The pattern is looked up only after SetCyohyoPattern above, so the stub test goes by the
    // payment's pattern as it stands then.
    if (s.RyosyusyoHakkoKbnUmu->Value() || s.RyosyusyoHikaePrintKbnUmu->Value()) {
        const TZUTyohyoPattern* pattern = FGroup.FindTyohyoPattern(ANyukin.CyohyoPatternCD->IsNull() ? -1 : ANyukin.CyohyoPatternCD->Number());
        const bool stub = pattern != nullptr && pattern->HasRyosyusyoHikae();
        if (s.RyosyusyoHakkoKbnUmu->Value()) {
            ANyukin.SetRyosyusyoHakkoKbn(s.RyosyusyoHakkoKbn->Text());
            if (stub)
                ANyukin.RyosyusyoHikaePrintKbn->SetText(s.RyosyusyoHakkoKbn->Text());
        }
        // A stub on the receipt's own sheet takes only the receipt's kind. If both flags are on,
        // such a layout ignores RyosyusyoHikaePrintKbn; a layout without that stub takes it.
        if (s.RyosyusyoHikaePrintKbnUmu->Value() && pattern != nullptr && !stub)
            ANyukin.RyosyusyoHikaePrintKbn->SetText(s.RyosyusyoHikaePrintKbn->Text());
    }
    if (s.RyosyusyoHakkoDateUmu->Value())
        ANyukin.SetRyosyusyoHakkoDate(*s.RyosyusyoHakkoDate);
}

bool TSeikyuRun::Create(TZUSeikyusyo& ASeikyusyo) const
{
    return ASeikyusyo.CreateSeikyusyo(*FSettings.GenkinKijitu, *FSettings.HikiotosiKijitu, FSettings.PrevCopyKbn->Text(),
                                      FGroup.ZeroSeikyusyo->Text(), *FSettings.FurikomiKijitu);
}

bool TSeikyuRun::RunOne(const QString& ACode, TZUSeikyusyo& ASeikyusyo) const
{
    // Action "2" creates without asking IsNew; action "1" creates only new invoices and sends the
    // others to the recompute below.
    if (ACode == QLatin1String("2") || (ACode == QLatin1String("1") && ASeikyusyo.IsNew()))
        return Create(ASeikyusyo);
    // The chain stops at the first failure, so an invoice that could not be loaded or reread is
    // neither saved nor deleted.
    if (ACode == QLatin1String("1") || ACode == QLatin1String("3"))
        return ASeikyusyo.LoadFromDB() && Reread(ASeikyusyo) && KeepOrDelete(ASeikyusyo);
    if (ACode == QLatin1String("4")) {
        if (!ASeikyusyo.LoadFromDB())
            return false;
        ApplySettei(ASeikyusyo);
        // Only HenkoFlg "2" brings a reread, which then clears the flag; other invoices keep their
        // contents and just take the settings. KeepOrDelete follows in both cases, so a bulk
        // change can delete an invoice that Keeps turns down.
        if (ASeikyusyo.HenkoFlg->Text() == QLatin1String("2") && !Reread(ASeikyusyo))
            return false;
        return KeepOrDelete(ASeikyusyo);
    }
    if (ACode == QLatin1String("5")) {
        // Any received amount other than 0 counts as paid, a negative one included; null does not.
        // This is tested first, so a paid invoice needs no look at its transfer lines.
        const bool paid = !ASeikyusyo.RyosyuKingaku->IsNull() && ASeikyusyo.RyosyuKingaku->Number() != 0;
        if (paid)
            return true;  // left alone
        // Transfer lines not known are not "none": the invoice is not deleted then.
        const std::optional<bool> transferred = ASeikyusyo.IsKofuriCreated();
        if (!transferred)
            return false;
        if (*transferred)
            return true;  // left alone
        return ASeikyusyo.LoadFromDB() && ASeikyusyo.DeleteSeikyusyo();
    }
    // An unknown action code fails the record, so a run with one returns 0.
    return false;
}

int TSeikyuRun::RunSeikyusyo(const QString& ACode, const std::vector<TZUSeikyusyo*>& ATargets) const
{
    int done = 0;
    for (TZUSeikyusyo* invoice : ATargets) {
        // An empty std::function throws when called, so the callback is optional only through this
        // test.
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
    for (TZUNyukinKanri* payment : ATargets) {
        if (OnProgress)
            OnProgress(payment->Riyosya->RiyosyaName() + QStringLiteral("様のデータ処理を行っています"));
        // Taken before LoadFromDB, so both actions judge by the transfer state the payment carried
        // into the run.
        const QString state = payment->DispKofuriSyoriJyotai->Text();
        bool committed = false;
        if (ACode == QLatin1String("2")) {
            committed = billing::inTransaction([&] {
                if (!payment->LoadFromDB())
                    return false;
                ApplySettei(*payment, state);
                // The lambda's result decides the record: a failed load or save returns false and
                // the payment is not counted.
                return payment->SaveToDB();
            });
        } else if (ACode == QLatin1String("3") && state != QLatin1String("2")) {
            // A payment in state "2" never enters a transaction and is not counted, unlike an
            // invoice left alone by action "5", which returns true.
            committed = billing::inTransaction([&] { return payment->LoadFromDB() && payment->DeleteNyukin(); });
        }
        if (committed)
            ++done;
    }
    return done;
}
