#include "modules/claims/statementeditor/RKD00391.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "modules/claims/statementeditor/EraDateFields.h"
#include "modules/claims/statementeditor/ScreenControls.h"
#include "modules/claims/statementeditor/SituationChoices.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace statementeditor;

TNyusyoListDialog::TNyusyoListDialog(const QString& name, const QString& caption, bool pointWording, QWidget* parent)
    : ui::Form(parent), m_pointWording(pointWording)
{
    setObjectName(name);
    setCaption(caption);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
    edtNyusyoDate = eraDateEdit(this, "edtNyusyoDate");
    edtTaisyoDate = eraDateEdit(this, "edtTaisyoDate");
    cboNyusyoMae = new QComboBox(this);
    cboNyusyoMae->setObjectName(QStringLiteral("cboNyusyoMae"));
    cboTaisyoGo = new QComboBox(this);
    cboTaisyoGo->setObjectName(QStringLiteral("cboTaisyoGo"));
    edtNyusyoNissu = new TZXEdit(this);
    edtNyusyoNissu->setObjectName(QStringLiteral("edtNyusyoNissu"));
    edtGaihakuNissu = new TZXEdit(this);
    edtGaihakuNissu->setObjectName(QStringLiteral("edtGaihakuNissu"));
    for (TZXEdit* e : {edtNyusyoNissu, edtGaihakuNissu}) {
        e->setMaxLength(2);
        e->SetZXNumOnly(true);
        e->setFixedWidth(40);
    }
    zxcommon::pCursorControl({edtNyusyoNissu, edtGaihakuNissu});
    lblNyusyoDate = label("入所年月日:");
    lblTaisyoDate = label("退所年月日:");
    lblNyusyoMae = label("入所前の状況");
    lblTaisyoGo = label("退所後の状況");
    lblNyusyoNissu = label("入所実日数:");
    grid->addWidget(lblNyusyoDate, 0, 0);
    grid->addWidget(edtNyusyoDate, 0, 1);
    grid->addWidget(lblNyusyoMae, 1, 0);
    grid->addWidget(cboNyusyoMae, 1, 1);
    grid->addWidget(lblTaisyoDate, 2, 0);
    grid->addWidget(edtTaisyoDate, 2, 1);
    grid->addWidget(lblTaisyoGo, 3, 0);
    grid->addWidget(cboTaisyoGo, 3, 1);
    auto* days = new QHBoxLayout;
    days->addWidget(edtNyusyoNissu);
    days->addWidget(label("外泊日数:"));
    days->addWidget(edtGaihakuNissu);
    days->addStretch();
    grid->addWidget(lblNyusyoNissu, 4, 0);
    grid->addLayout(days, 4, 1);
    layout->addLayout(grid);
    m_extra = new QWidget(this);
    layout->addWidget(m_extra);
    layout->addLayout(closingButtons(this, {"bibExtract", QStringLiteral("設定"), &bibExtract, [this] { bibExtractClick(); }},
                                     {"bibCancel", QStringLiteral("閉じる"), &bibCancel, [this] { bibCancelClick(); }}));
    edtTaisyoDate->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { edtTaisyoDateZXChange(); };
}

void TNyusyoListDialog::doShow()
{
    edtNyusyoDate->SetZXObject(nullptr);
    edtTaisyoDate->SetZXObject(nullptr);
    lblNyusyoDate->setText(QStringLiteral("入所年月日:"));
    lblTaisyoDate->setText(QStringLiteral("退所年月日:"));
    lblNyusyoMae->setText(QStringLiteral("入所前の状況"));
    lblTaisyoGo->setText(QStringLiteral("退所後の状況"));
    lblNyusyoNissu->setText(QStringLiteral("入所実日数:"));
    wording();
    fillNyusyoMaeList(*cboNyusyoMae, ServiceYM, m_pointWording);
    fillTaisyoGoList(*cboTaisyoGo, ServiceYM);
    showEraDate(*edtNyusyoDate, NyusyoYMD);
    showEraDate(*edtTaisyoDate, TaisyoYMD);
    edtNyusyoNissu->setText(NyusyoNissu);
    edtGaihakuNissu->setText(GaihakuNissu);
    selectCode(*cboNyusyoMae, NyusyoMae);
    selectCode(*cboTaisyoGo, TaisyoGo);
    const bool editable = !(KakuteiDate > 0);
    for (QWidget* w : std::initializer_list<QWidget*>{bibExtract, cboNyusyoMae, cboTaisyoGo, edtNyusyoDate, edtTaisyoDate,
                                                      edtNyusyoNissu, edtGaihakuNissu})
        w->setEnabled(editable);
    showOwnFields(editable);
    edtTaisyoDateZXChange();
}

void TNyusyoListDialog::edtTaisyoDateZXChange()
{
    if (!allPartsFilled(*edtTaisyoDate)) {
        cboTaisyoGo->setEnabled(false);
        cboTaisyoGo->setCurrentIndex(0);
        return;
    }
    cboTaisyoGo->setEnabled(!(KakuteiDate > 0));
}

void TNyusyoListDialog::bibExtractClick()
{
    NyusyoMae = -1;
    clearOwnFields();
    if (!takeStay(*this, {*edtNyusyoDate, *edtTaisyoDate, *edtNyusyoNissu, *edtGaihakuNissu}, caption(),
                  [this](rtl::TDateTime admission) { return checkAdmission(admission); }))
        return;
    takeOwnFields();
    NyusyoMae = cboNyusyoMae->currentIndex();
    TaisyoGo = cboTaisyoGo->currentIndex();
    setModalResult(ui::mrOk);
}

void TNyusyoListDialog::bibCancelClick()
{
    clearStay();
    NyusyoMae = -1;
    setModalResult(ui::mrCancel);
}

Tfrm_2_2::Tfrm_2_2(QWidget* parent)
    : TNyusyoListDialog(QStringLiteral("frm_2_2"), QStringLiteral("入退所状況"), false, parent)
{
}

void Tfrm_2_2::wording()
{
    if (!residentialWording(YosikiCD))
        return;
    lblNyusyoDate->setText(QStringLiteral("入居年月日:"));
    lblTaisyoDate->setText(QStringLiteral("退居年月日："));
    lblNyusyoMae->setText(QStringLiteral("入居前の状況"));
    lblTaisyoGo->setText(QStringLiteral("退居後の状況"));
    lblNyusyoNissu->setText(QStringLiteral("入居実日数："));
}

bool Tfrm_2_2::checkAdmission(rtl::TDateTime admission)
{
    return admissionAllowed(*edtNyusyoDate, admission, KyuSotiKbn, caption());
}
