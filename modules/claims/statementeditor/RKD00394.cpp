#include "modules/claims/statementeditor/RKD00394.h"

#include "framework/forms/controls/ZXStdCtrls.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfrm_3_2::Tfrm_3_2(db::Database& database, DiseasePicker picker, QWidget* parent)
    : TNyusyoListDialog(QStringLiteral("frm_3_2"), QStringLiteral("入退所（院）状況"), true, parent)
{
    lblNyusyoDate->setText(QStringLiteral("入所(院)年月日:"));
    placeRow(*m_extra, database, std::move(picker), *this);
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
