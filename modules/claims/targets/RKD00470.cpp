#include "modules/claims/targets/RKD00470.h"

#include "framework/forms/controls/ZXStdCtrls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

Tfrm_RKD00470::Tfrm_RKD00470(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frm_RKD00470"));
    setCaption(QStringLiteral("請求確定入力"));
    Label1 = new TZXLabel(this);
    Label1->setText(QStringLiteral("請求確定有無を選択してください"));
    RadioGroup1 = new TZXRadioGroup(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setTitle(QStringLiteral("請求確定有無"));
    RadioGroup1->SetItems({QStringLiteral("未確定"), QStringLiteral("確定済み")});
    bibToroku = new TZXButton(this);
    bibToroku->setObjectName(QStringLiteral("bibToroku"));
    bibToroku->setText(QStringLiteral("保存"));
    bibEnd = new TZXButton(this);
    bibEnd->setObjectName(QStringLiteral("bibEnd"));
    bibEnd->setText(QStringLiteral("閉じる"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bibToroku);
    buttons->addWidget(bibEnd);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(RadioGroup1);
    layout->addLayout(buttons);
    connect(bibToroku, &QPushButton::clicked, this, &Tfrm_RKD00470::bibTorokuClick);
    connect(bibEnd, &QPushButton::clicked, this, &Tfrm_RKD00470::bibEndClick);
}

int Tfrm_RKD00470::Execute(rtl::TDateTime proposed)
{
    m_result = -1;
    RadioGroup1->SetItemIndex(proposed > 0 ? 0 : 1);
    showModal();
    return m_result;
}

void Tfrm_RKD00470::bibTorokuClick()
{
    m_result = RadioGroup1->ItemIndex() + 1;
    setModalResult(1);
}

void Tfrm_RKD00470::bibEndClick()
{
    m_result = -1;
    setModalResult(2);
}
