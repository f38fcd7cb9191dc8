/*
 * Edits the start date, the stop date and the stop reason, which are exchanged through the public
 * fields KaisiYMD, TyusiYMD and TyusiRiyu. The opener fills them together with the form, service
 * month and confirmation date, and doShow carries them into the controls. While the dialog is
 * open, the change and click handlers tie the reason to a complete stop date. 設定 checks the dates
 * and writes the fields back with mrOk; 閉じる empties them and gives mrCancel.
 */
#include "modules/claims/statementeditor/RKD00380.h"

#include "calc/FeeRevisionDates.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "modules/claims/statementeditor/EraDateFields.h"
#include "modules/claims/statementeditor/ScreenControls.h"
#include "modules/claims/statementeditor/SituationChoices.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace statementeditor;

Tfrm_1::Tfrm_1(QWidget* parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frm_1"));
    setCaption(QStringLiteral("開始終了日・中止理由入力"));
    auto* layout = new QVBoxLayout(this);
    auto* dates = new QFormLayout;
    edtKaisiDate = eraDateEdit(this, "edtKaisiDate");
    edtTaisyoDate = eraDateEdit(this, "edtTaisyoDate");
    dates->addRow(QStringLiteral("開始年月日："), edtKaisiDate);
    dates->addRow(QStringLiteral("中止年月日："), edtTaisyoDate);
    layout->addLayout(dates);
    // The group fills RadioButton and reports clicks by number from 1, so number n is the button
    // at index n - 1.
    grpTyusiRiyu = situationGroup(this, "grpTyusiRiyu", QStringLiteral("中止理由"), stopReasonCaptions(), RadioButton,
                                  [this](int n) { RadioButtonClick(n); });
    layout->addWidget(grpTyusiRiyu);
    layout->addLayout(closingButtons(this, {"bibExtract", QStringLiteral("設定"), &bibExtract, [this] { bibExtractClick(); }},
                                     {"bibCancel", QStringLiteral("閉じる"), &bibCancel, [this] { bibCancelClick(); }}));
    edtTaisyoDate->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { edtTaisyoDateZXChange(); };
}

void Tfrm_1::doShow()
{
    edtKaisiDate->SetZXObject(nullptr);
    edtTaisyoDate->SetZXObject(nullptr);
    // Form 23 records no stop reason.
    grpTyusiRiyu->setVisible(YosikiCD != 23);
    showSituationButtons(RadioButton, ServiceYM);
    // The order matters: old marks go first, then the dates are shown, then the reason is marked.
    // Marked earlier, the reason could be wiped by edtTaisyoDateZXChange while the stop date is
    // still blank.
    uncheckAll(RadioButton);
    showEraDate(*edtKaisiDate, KaisiYMD);
    showEraDate(*edtTaisyoDate, TyusiYMD);
    // Reasons 1 to 9 map to indexes 0 to 8. The -1 for none, or a number out of range, leaves
    // every button unmarked.
    if (TyusiRiyu >= 1 && TyusiRiyu <= 9)
        RadioButton[std::size_t(TyusiRiyu - 1)]->setChecked(true);
    const bool editable = !(KakuteiDate > 0);
    bibExtract->setEnabled(editable);
    edtKaisiDate->setEnabled(editable);
    edtTaisyoDate->setEnabled(editable);
    grpTyusiRiyu->setEnabled(editable && allPartsFilled(*edtTaisyoDate));
}

void Tfrm_1::edtTaisyoDateZXChange()
{
    // Only a wholly blank stop date drops the reason. While the user retypes one part of the date,
    // the group is merely locked and the mark survives.
    if (!anyPartFilled(*edtTaisyoDate))
        uncheckAll(RadioButton);
    grpTyusiRiyu->setEnabled(!(KakuteiDate > 0) && allPartsFilled(*edtTaisyoDate));
}

void Tfrm_1::RadioButtonClick(int number)
{
    // Takes back a mark set while the stop date is incomplete.
    if (!allPartsFilled(*edtTaisyoDate))
        uncheck(*RadioButton[std::size_t(number - 1)]);
}

void Tfrm_1::bibExtractClick()
{
    // The fields are emptied before the checks. With a valid start and a refused stop date,
    // KaisiYMD is already filled while TyusiYMD is empty and TyusiRiyu is -1; the dialog stays
    // open, and the next 設定 or 閉じる rewrites all three.
    KaisiYMD.clear();
    TyusiYMD.clear();
    TyusiRiyu = -1;
    // Both dates are optional: a blank one stays empty, a partly filled one must pass the check.
    if (anyPartFilled(*edtKaisiDate)) {
        if (!CheckWarekiDate(*edtKaisiDate, QStringLiteral("開始年月日"), caption()))
            return;
        KaisiYMD = eraDateText(partsOf(*edtKaisiDate));
    }
    if (anyPartFilled(*edtTaisyoDate)) {
        if (!CheckWarekiDate(*edtTaisyoDate, QStringLiteral("中止年月日"), caption()))
            return;
        TyusiYMD = eraDateText(partsOf(*edtTaisyoDate));
    }
    TyusiRiyu = checkedNumber(RadioButton);
    setModalResult(ui::mrOk);
}

void Tfrm_1::bibCancelClick()
{
    KaisiYMD.clear();
    TyusiYMD.clear();
    TyusiRiyu = -1;
    setModalResult(ui::mrCancel);
}
