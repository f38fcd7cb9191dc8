// The statement screen's dialogs over the statement's dated part, care plan and care level:
// each gets the statement's values, and what it sets comes back into the statement, which
// is then marked modified.

#include "modules/claims/statementeditor/RKD00310.h"

#include "framework/core/FuncParam.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/statementeditor/RKD00311.h"
#include "modules/claims/statementeditor/RKD00313.h"
#include "modules/claims/statementeditor/RKD00380.h"
#include "modules/claims/statementeditor/RKD00390.h"
#include "modules/claims/statementeditor/RKD00391.h"
#include "modules/claims/statementeditor/RKD00394.h"
#include "modules/claims/statementeditor/RKD00395.h"
#include "modules/claims/statementeditor/RKD00400.h"
#include "modules/claims/statementeditor/YokaigoJyoho.h"
#include "platform/db/Database.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "platform/ui/Controls.h"

#include <QLabel>
#include <QPushButton>

// Creates the statement's dialogs once and lets each click handler reuse its own. A handler does
// nothing without a current statement; otherwise it loads the dialog afresh, shows it modally, and
// accepts the result only on mrOk. The stop and admission dialogs work on copied fields that are
// written back one by one, while the care plan and care level dialogs receive a pointer to the
// statement itself. makeDateDialogs has to run before any handler, since they dereference the
// dialogs unchecked.
void TfrmPMeisai::makeDateDialogs()
{
    frmByomeiKensaku = std::make_unique<TfrmByomeiKensaku>(m_context.Database);
    frmByoinKensaku = std::make_unique<TfrmByoinKensaku>(m_context.Database);
    frm_1 = std::make_unique<Tfrm_1>();
    // Shared by both hospital dialogs. It captures this and looks up frmByomeiKensaku when called;
    // the code found is dropped and only the name reaches the caller.
    const auto pickDisease = [this](QString& name) {
        QString code;
        return frmByomeiKensaku->fByomeiKensaku(name, code);
    };
    frm_2 = std::make_unique<Tfrm_2>();
    frm_3 = std::make_unique<Tfrm_3>(m_context.Database, pickDisease);
    frm_2_2 = std::make_unique<Tfrm_2_2>();
    frm_3_2 = std::make_unique<Tfrm_3_2>(m_context.Database, pickDisease);
    frmKyotaku = std::make_unique<TfrmKyotaku>(m_context.Database);
    frmYokaigoJyoho = std::make_unique<TfrmYokaigoJyoho>();
}

void TfrmPMeisai::bibCyusiClick()
{
    if (!m_meisai)
        return;
    Tfrm_1& dialog = *frm_1;
    dialog.KaisiYMD = m_meisai->KaisiDate;
    dialog.TyusiYMD = m_meisai->TyusiDate;
    dialog.TyusiRiyu = m_meisai->TyusiRiyu;
    dialog.ServiceYM = m_serviceYM;
    dialog.YosikiCD = m_yosikiCD;
    dialog.KakuteiDate = dialogKakuteiDate();
    // Any other result leaves the statement untouched, and the dialog's leftover values are
    // overwritten at the next opening.
    if (dialog.showModal() == ui::mrOk) {
        m_meisai->KaisiDate = dialog.KaisiYMD;
        m_meisai->TyusiDate = dialog.TyusiYMD;
        m_meisai->TyusiRiyu = dialog.TyusiRiyu;
        markModified();
    }
    m_context.Host.SetHelpButton(this);
}

void TfrmPMeisai::bibNyusyoClick()
{
    admissionDialog(*bibNyusyo, false);
}

void TfrmPMeisai::bibNyusyo200904Click()
{
    admissionDialog(*bibNyusyo200904, true);
}

// Both admission buttons end here: listDialogs chooses between the two dialog generations, the
// button's tag between facility and hospital.
void TfrmPMeisai::admissionDialog(const QPushButton& button, bool listDialogs)
{
    if (!m_meisai)
        return;
    THknRepKyotaku& m = *m_meisai;
    // Generic because the four dialog classes are separate types that merely share these member
    // names. The two callbacks carry the fields that differ.
    const auto run = [&](auto& dialog, const auto& handInOwn, const auto& takeOwnBack) {
        dialog.NyusyoYMD = m.NyusyoDate;
        dialog.TaisyoYMD = m.TaisyoDate;
        dialog.NyusyoNissu = m.NyusyoJitNissu;
        dialog.GaihakuNissu = m.GaihakuNissu;
        dialog.TaisyoGo = m.TaisyoGoJotai;
        dialog.ServiceYM = m_serviceYM;
        dialog.YosikiCD = m_yosikiCD;
        dialog.KakuteiDate = dialogKakuteiDate();
        handInOwn(dialog);
        if (dialog.showModal() == ui::mrOk) {
            m.NyusyoDate = dialog.NyusyoYMD;
            m.TaisyoDate = dialog.TaisyoYMD;
            m.NyusyoJitNissu = dialog.NyusyoNissu;
            m.GaihakuNissu = dialog.GaihakuNissu;
            m.TaisyoGoJotai = dialog.TaisyoGo;
            takeOwnBack(dialog);
            markModified();
        }
        m_context.Host.SetHelpButton(this);
    };
    // Goes in only; the facility dialogs never write it back.
    const auto facilityIn = [&](auto& dialog) { dialog.KyuSotiKbn = m.Riyosya.KyusotiCD; };
    // Of these four values only the disease name returns, through hospitalBack.
    const auto hospitalIn = [&](auto& dialog) {
        dialog.SyuSyobyo = m.Syusyobyo;
        dialog.SeikyuYM = m_seikyuYM;
        dialog.JigyosyoCD = m_jigyosyoCD;
        dialog.RiyosyaID = m_riyosyaID;
    };
    const auto hospitalBack = [&](auto& dialog) { m.Syusyobyo = dialog.SyuSyobyo; };
    // The statement keeps the situation before admission in its stop-reason field.
    const auto withSituationIn = [&](const auto& own) {
        // Holds own by reference, so the wrapped callback must live until run has finished, as the
        // named lambdas here do.
        return [&](auto& dialog) {
            own(dialog);
            dialog.NyusyoMae = m.TyusiRiyu;
        };
    };
    const auto withSituationBack = [&](const auto& own) {
        return [&](auto& dialog) {
            own(dialog);
            m.TyusiRiyu = dialog.NyusyoMae;
        };
    };
    const auto nothing = [](auto&) {};
    // Tag 1 means facility and any other value, 0 included, means hospital. With listDialogs true,
    // tag 1 opens frm_2_2 and tag 0 opens frm_3_2.
    const bool facility = ui::tag(&button) == 1;
    if (listDialogs && facility)
        run(*frm_2_2, withSituationIn(facilityIn), withSituationBack(nothing));
    else if (listDialogs)
        run(*frm_3_2, withSituationIn(hospitalIn), withSituationBack(hospitalBack));
    else if (facility)
        run(*frm_2, facilityIn, nothing);
    else
        run(*frm_3, hospitalIn, hospitalBack);
}

void TfrmPMeisai::bibKyotakuClick()
{
    if (!m_meisai)
        return;
    // The dialog keeps this non-owning pointer after closing, so it must be set again before every
    // showing.
    frmKyotaku->Kyotaku = m_meisai.get();
    frmKyotaku->KakuteiDate = dialogKakuteiDate();
    frmKyotaku->ServiceYM = m_serviceYM;
    if (frmKyotaku->showModal() == ui::mrOk)
        markModified();
    m_context.Host.SetHelpButton(this);
}

void TfrmPMeisai::bibYokaigoJyohoClick()
{
    if (!m_meisai)
        return;
    // No fields are copied back after OK, because the dialog holds the statement itself.
    frmYokaigoJyoho->Meisai = m_meisai.get();
    frmYokaigoJyoho->KakuteiDate = dialogKakuteiDate();
    frmYokaigoJyoho->ServiceYM = m_serviceYM;
    frmYokaigoJyoho->YosikiCD = m_yosikiCD;
    if (frmYokaigoJyoho->showModal() == ui::mrOk)
        markModified();
    m_context.Host.SetHelpButton(this);
}

// Kind 1 fills Edit13 and every other kind Edit15, with the name alone. A search without a choice
// leaves the text as it was.
void TfrmPMeisai::SelectByoin(int kind)
{
    TByoinKensaku chosen;
    if (frmByoinKensaku->fByoinKensaku(chosen))
        (kind == 1 ? Edit13 : Edit15)->setText(chosen.Name);
    m_context.Host.SetHelpButton(this);
}
