// The statement screen's dialogs over the statement's dated part, care plan and care level:
// each gets the statement's values, and what it sets comes back into the statement, which
// is then marked modified.

#include "modules/claims/statementeditor/RKD00310.h"

#include "framework/core/FuncParam.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/statementeditor/RKD00311.h"
#include "modules/claims/statementeditor/RKD00313.h"
#include "modules/claims/statementeditor/RKD00380.h"
#include "modules/claims/statementeditor/RKD00391.h"
#include "modules/claims/statementeditor/RKD00394.h"
#include "modules/claims/statementeditor/RKD00400.h"
#include "modules/claims/statementeditor/YokaigoJyoho.h"
#include "platform/db/Database.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "platform/ui/Controls.h"

#include <QLabel>
#include <QPushButton>

void TfrmPMeisai::makeDateDialogs()
{
    frmByomeiKensaku = std::make_unique<TfrmByomeiKensaku>(m_context.Database);
    frmByoinKensaku = std::make_unique<TfrmByoinKensaku>(m_context.Database);
    frm_1 = std::make_unique<Tfrm_1>();
    frm_2_2 = std::make_unique<Tfrm_2_2>();
    frm_3_2 = std::make_unique<Tfrm_3_2>(m_context.Database, [this](QString& name) {
        QString code;
        return frmByomeiKensaku->fByomeiKensaku(name, code);
    });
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
    if (dialog.showModal() == ui::mrOk) {
        m_meisai->KaisiDate = dialog.KaisiYMD;
        m_meisai->TyusiDate = dialog.TyusiYMD;
        m_meisai->TyusiRiyu = dialog.TyusiRiyu;
        markModified();
    }
    m_context.Host.SetHelpButton(this);
}

void TfrmPMeisai::bibNyusyo200904Click()
{
    if (!m_meisai)
        return;
    const bool facility = ui::tag(bibNyusyo200904) == 1;
    TNyusyoListDialog& dialog = facility ? static_cast<TNyusyoListDialog&>(*frm_2_2) : *frm_3_2;
    dialog.NyusyoYMD = m_meisai->NyusyoDate;
    dialog.TaisyoYMD = m_meisai->TaisyoDate;
    dialog.NyusyoNissu = m_meisai->NyusyoJitNissu;
    dialog.GaihakuNissu = m_meisai->GaihakuNissu;
    dialog.TaisyoGo = m_meisai->TaisyoGoJotai;
    // The statement keeps the situation before admission in its stop-reason field.
    dialog.NyusyoMae = m_meisai->TyusiRiyu;
    dialog.ServiceYM = m_serviceYM;
    dialog.YosikiCD = m_yosikiCD;
    dialog.KakuteiDate = dialogKakuteiDate();
    if (facility)
        frm_2_2->KyuSotiKbn = m_meisai->Riyosya.KyusotiCD;
    else {
        frm_3_2->SyuSyobyo = m_meisai->Syusyobyo;
        frm_3_2->SeikyuYM = m_seikyuYM;
        frm_3_2->JigyosyoCD = m_jigyosyoCD;
        frm_3_2->RiyosyaID = m_riyosyaID;
    }
    if (dialog.showModal() == ui::mrOk) {
        m_meisai->NyusyoDate = dialog.NyusyoYMD;
        m_meisai->TaisyoDate = dialog.TaisyoYMD;
        m_meisai->NyusyoJitNissu = dialog.NyusyoNissu;
        m_meisai->GaihakuNissu = dialog.GaihakuNissu;
        m_meisai->TaisyoGoJotai = dialog.TaisyoGo;
        m_meisai->TyusiRiyu = dialog.NyusyoMae;
        if (!facility)
            m_meisai->Syusyobyo = frm_3_2->SyuSyobyo;
        markModified();
    }
    m_context.Host.SetHelpButton(this);
}

void TfrmPMeisai::bibKyotakuClick()
{
    if (!m_meisai)
        return;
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
    frmYokaigoJyoho->Meisai = m_meisai.get();
    frmYokaigoJyoho->KakuteiDate = dialogKakuteiDate();
    frmYokaigoJyoho->ServiceYM = m_serviceYM;
    frmYokaigoJyoho->YosikiCD = m_yosikiCD;
    if (frmYokaigoJyoho->showModal() == ui::mrOk)
        markModified();
    m_context.Host.SetHelpButton(this);
}

void TfrmPMeisai::SelectByoin(int kind)
{
    TByoinKensaku chosen;
    if (frmByoinKensaku->fByoinKensaku(chosen))
        (kind == 1 ? Edit13 : Edit15)->setText(chosen.Name);
    m_context.Host.SetHelpButton(this);
}
