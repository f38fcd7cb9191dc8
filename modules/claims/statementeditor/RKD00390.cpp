#include "modules/claims/statementeditor/RKD00390.h"

#include "calc/FeeRevisionDates.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "modules/claims/statementeditor/EraDateFields.h"
#include "modules/claims/statementeditor/ScreenControls.h"
#include "modules/claims/statementeditor/SituationChoices.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace statementeditor;

TNyusyoRadioDialog::TNyusyoRadioDialog(const QString& name, const QString& caption, QWidget* parent) : ui::Form(parent)
{
    setObjectName(name);
    setCaption(caption);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    edtNyusyoDate = eraDateEdit(this, "edtNyusyoDate");
    edtTaisyoDate = eraDateEdit(this, "edtTaisyoDate");
    lblNyusyoDate = new QLabel(this);
    lblTaisyoDate = new QLabel(this);
    lblNyusyoNissu = new QLabel(this);
    grid->addWidget(lblNyusyoDate, 0, 0);
    grid->addWidget(edtNyusyoDate, 0, 1);
    grid->addWidget(lblTaisyoDate, 1, 0);
    grid->addWidget(edtTaisyoDate, 1, 1);
    layout->addLayout(grid);
    grpTaisyoGo = situationGroup(this, "grpTaisyoGo", QString(), dischargeSituationCaptions(), RadioButton,
                                 [this](int n) { RadioButtonClick(n); });
    layout->addWidget(grpTaisyoGo);
    auto* days = new QHBoxLayout;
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
    days->addWidget(lblNyusyoNissu);
    days->addWidget(edtNyusyoNissu);
    days->addWidget(new QLabel(QStringLiteral("外泊日数："), this));
    days->addWidget(edtGaihakuNissu);
    days->addStretch();
    layout->addLayout(days);
    m_extra = new QWidget(this);
    layout->addWidget(m_extra);
    layout->addLayout(closingButtons(this, {"bibExtract", QStringLiteral("設定"), &bibExtract, [this] { bibExtractClick(); }},
                                     {"bibCancel", QStringLiteral("閉じる"), &bibCancel, [this] { bibCancelClick(); }}));
    edtTaisyoDate->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { edtTaisyoDateZXChange(); };
}

void TNyusyoRadioDialog::doShow()
{
    edtNyusyoDate->SetZXObject(nullptr);
    edtTaisyoDate->SetZXObject(nullptr);
    wording();
    // The group shrinks to the buttons of the month's revision.
    showSituationButtons(RadioButton, ServiceYM);
    uncheckAll(RadioButton);
    showEraDate(*edtNyusyoDate, NyusyoYMD);
    showEraDate(*edtTaisyoDate, TaisyoYMD);
    edtNyusyoNissu->setText(NyusyoNissu);
    edtGaihakuNissu->setText(GaihakuNissu);
    if (TaisyoGo >= 1 && TaisyoGo <= 9)
        RadioButton[std::size_t(TaisyoGo - 1)]->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{bibExtract, edtNyusyoDate, edtTaisyoDate, edtNyusyoNissu,
                                                      edtGaihakuNissu})
        w->setEnabled(editable());
    grpTaisyoGo->setEnabled(editable() && allPartsFilled(*edtTaisyoDate));
    showOwnFields(editable());
    adjustSize();
}

void TNyusyoRadioDialog::RadioButtonClick(int number)
{
    if (!allPartsFilled(*edtTaisyoDate))
        uncheck(*RadioButton[std::size_t(number - 1)]);
}

void TNyusyoRadioDialog::bibExtractClick()
{
    clearOwnFields();
    if (!takeStay(*this, {*edtNyusyoDate, *edtTaisyoDate, *edtNyusyoNissu, *edtGaihakuNissu}, caption(),
                  [this](rtl::TDateTime admission) { return checkAdmission(admission); }))
        return;
    takeOwnFields();
    TaisyoGo = checkedNumber(RadioButton);
    setModalResult(ui::mrOk);
}

void TNyusyoRadioDialog::bibCancelClick()
{
    clearStay();
    setModalResult(ui::mrCancel);
}

Tfrm_2::Tfrm_2(QWidget* parent) : TNyusyoRadioDialog(QStringLiteral("frm_2"), QStringLiteral("入退所状況"), parent)
{
}

void Tfrm_2::wording()
{
    const bool residence = fChkSinTeikyo200604(ServiceYM) && residentialWording(YosikiCD);
    lblNyusyoDate->setText(residence ? QStringLiteral("入居年月日：") : QStringLiteral("入所年月日："));
    lblTaisyoDate->setText(residence ? QStringLiteral("退居年月日：") : QStringLiteral("退所年月日："));
    grpTaisyoGo->setTitle(residence ? QStringLiteral("退居後の状況") : QStringLiteral("退所後の状況"));
    lblNyusyoNissu->setText(residence ? QStringLiteral("入居実日数：") : QStringLiteral("入所実日数："));
}

bool Tfrm_2::checkAdmission(rtl::TDateTime admission)
{
    return admissionAllowed(*edtNyusyoDate, admission, KyuSotiKbn, caption());
}

void Tfrm_2::showOwnFields(bool)
{
    m_extra->setVisible(false);
}

void Tfrm_2::edtTaisyoDateZXChange()
{
    if (!anyPartFilled(*edtTaisyoDate))
        uncheckAll(RadioButton);
    grpTaisyoGo->setEnabled(editable() && allPartsFilled(*edtTaisyoDate));
}
