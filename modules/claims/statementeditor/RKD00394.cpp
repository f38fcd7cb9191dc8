#include "modules/claims/statementeditor/RKD00394.h"

#include "framework/forms/controls/ZXStdCtrls.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfrm_3_2::Tfrm_3_2(db::Database& database, DiseasePicker picker, QWidget* parent)
    : TNyusyoListDialog(QStringLiteral("frm_3_2"), QStringLiteral("入退所（院）状況"), true, parent)
{
    lblNyusyoDate->setText(QStringLiteral("入所(院)年月日:"));
    auto* box = new QVBoxLayout(m_extra);
    box->setContentsMargins(0, 0, 0, 0);
    rowSyuSyobyo = new TMainDiseaseRow(database, std::move(picker), m_extra);
    box->addWidget(rowSyuSyobyo);
    edtSyuSyobyo = rowSyuSyobyo->edtSyuSyobyo;
    BitBtn8 = rowSyuSyobyo->BitBtn8;
    btnGetPreTokutei = rowSyuSyobyo->btnGetPreTokutei;
    connect(btnGetPreTokutei, &QPushButton::clicked, this, [this] { btnGetPreTokuteiClick(); });
}

void Tfrm_3_2::showOwnFields(bool editable)
{
    lblNyusyoDate->setText(QStringLiteral("入所(院)年月日:"));
    lblTaisyoDate->setText(QStringLiteral("退所(院)年月日:"));
    lblTaisyoGo->setText(QStringLiteral("退所（院）後の状況"));
    rowSyuSyobyo->showDisease(SyuSyobyo, editable);
}

void Tfrm_3_2::takeOwnFields()
{
    SyuSyobyo = rowSyuSyobyo->disease();
}

void Tfrm_3_2::clearOwnFields()
{
    SyuSyobyo.clear();
}

void Tfrm_3_2::btnGetPreTokuteiClick()
{
    rowSyuSyobyo->btnGetPreTokuteiClick(TPreviousClaimKeys{SeikyuYM, JigyosyoCD, RiyosyaID, YosikiCD});
}
