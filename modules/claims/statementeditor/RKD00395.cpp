#include "modules/claims/statementeditor/RKD00395.h"

#include "framework/forms/edits/ZXDateEdits.h"
#include "modules/claims/statementeditor/EraDateFields.h"
#include "modules/claims/statementeditor/SituationChoices.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace statementeditor;

Tfrm_3::Tfrm_3(db::Database& database, DiseasePicker picker, QWidget* parent)
    : TNyusyoRadioDialog(QStringLiteral("frm_3"), QStringLiteral("入退所（院）状況"), parent)
{
    placeRow(*m_extra, database, std::move(picker), *this);
}

void Tfrm_3::wording()
{
    lblNyusyoDate->setText(QStringLiteral("入所(院)年月日:"));
    lblTaisyoDate->setText(QStringLiteral("退所(院)年月日:"));
    grpTaisyoGo->setTitle(QStringLiteral("退所（院）後の状況"));
    lblNyusyoNissu->setText(QStringLiteral("入所実日数："));
}

void Tfrm_3::showOwnFields(bool editable)
{
    rowSyuSyobyo->showDisease(SyuSyobyo, editable);
    edtTaisyoDateZXChange();
}

void Tfrm_3::takeOwnFields()
{
    SyuSyobyo = rowSyuSyobyo->disease();
}

void Tfrm_3::clearOwnFields()
{
    SyuSyobyo.clear();
}

void Tfrm_3::edtTaisyoDateZXChange()
{
    if (!allPartsFilled(*edtTaisyoDate)) {
        grpTaisyoGo->setEnabled(false);
        uncheckAll(RadioButton);
        return;
    }
    grpTaisyoGo->setEnabled(editable());
}
