#include "modules/claims/targets/RKD00480.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <utility>

namespace claimtargets {

std::optional<int> resultCodeOf(const TResultChoice& choice, int current)
{
    using C = TResultChoice;
    if (choice.Torisage) {
        const bool refused = choice.Chosen == C::Nashi || choice.Chosen == C::Henrei || choice.Chosen == C::Syusei
                             || choice.Chosen == C::Miokuri || choice.SubChoice == C::SubHenrei
                             || (choice.Chosen == C::Horyu && choice.SubChoice == C::NoSub);
        if (refused)
            return std::nullopt;
        if (choice.Chosen == C::Seijo)
            return 8;
        if (choice.Chosen == C::Satei)
            return 9;
        if (choice.SubChoice == C::Fukkatsu)
            return 10;
        return current;
    }
    if (choice.SubChoice == C::Fukkatsu)
        return 6;
    if (choice.SubChoice == C::SubHenrei)
        return 7;
    switch (choice.Chosen) {
    case C::Nashi: return 0;
    case C::Seijo: return 1;
    case C::Henrei: return 3;
    case C::Satei: return 4;
    case C::Horyu: return 5;
    case C::Syusei: return 11;
    case C::Miokuri: return 2;
    case C::None: break;
    }
    return current;
}

} // namespace claimtargets

namespace {

TZXRadioButton* choiceButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new TZXRadioButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    return button;
}

} // namespace

Tfrm_RKD00480::Tfrm_RKD00480(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frm_RKD00480"));
    setCaption(QStringLiteral("請求結果入力"));
    Label1 = new TZXLabel(this);
    Label1->setText(QStringLiteral("請求結果を選択してください"));
    auto* page = new TZXGroupBox(this);
    page->setTitle(QStringLiteral("請求結果"));
    KkRBtn1 = choiceButton(page, "KkRBtn1", QStringLiteral("請求結果なし"));
    KkRBtn3 = choiceButton(page, "KkRBtn3", QStringLiteral("返戻"));
    KkRBtn6 = choiceButton(page, "KkRBtn6", QStringLiteral("見送り"));
    KkRBtn8 = choiceButton(page, "KkRBtn8", QStringLiteral("修正（給付管理票のみ）"));
    GroupBox2 = new TZXGroupBox(page);
    GroupBox2->setTitle(QStringLiteral("互換用（通常は設定不要です）"));
    KkRBtn2 = choiceButton(GroupBox2, "KkRBtn2", QStringLiteral("正常"));
    KkRBtn5 = choiceButton(GroupBox2, "KkRBtn5", QStringLiteral("保留"));
    KkRBtn4 = choiceButton(GroupBox2, "KkRBtn4", QStringLiteral("査定"));
    RGroup = new TZXRadioGroup(GroupBox2);
    RGroup->setObjectName(QStringLiteral("RGroup"));
    RGroup->setTitle(QStringLiteral("保留の場合のみ"));
    RGroup->SetItems({QStringLiteral("保留復活"), QStringLiteral("返戻")});
    ToriCBox = new TZXCheckBox(QStringLiteral("審査決定済み請求を取下げる"), page);
    ToriCBox->setObjectName(QStringLiteral("ToriCBox"));
    bibToroku = new TZXButton(this);
    bibToroku->setObjectName(QStringLiteral("bibToroku"));
    bibToroku->setText(QStringLiteral("保存"));
    bibEnd = new TZXButton(this);
    bibEnd->setObjectName(QStringLiteral("bibEnd"));
    bibEnd->setText(QStringLiteral("閉じる"));

    // One group of result choices across both columns.
    m_results = new QButtonGroup(this);
    for (TZXRadioButton* button : {KkRBtn1, KkRBtn3, KkRBtn6, KkRBtn8, KkRBtn2, KkRBtn5, KkRBtn4}) {
        m_results->addButton(button);
        connect(button, &QAbstractButton::clicked, this, [this, button] { KkRBtn1Click(button); });
    }
    RGroup->OnClick = [this](TZXRadioGroup&) { RGroupClick(); };
    connect(ToriCBox, &QAbstractButton::clicked, this, &Tfrm_RKD00480::ToriCBoxClick);
    connect(bibToroku, &QPushButton::clicked, this, &Tfrm_RKD00480::bibTorokuClick);
    connect(bibEnd, &QPushButton::clicked, this, &Tfrm_RKD00480::bibEndClick);

    auto* compat = new QGridLayout(GroupBox2);
    compat->addWidget(KkRBtn2, 0, 0);
    compat->addWidget(KkRBtn5, 1, 0);
    compat->addWidget(KkRBtn4, 2, 0);
    compat->addWidget(RGroup, 0, 1, 3, 1);
    auto* left = new QVBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{KkRBtn1, KkRBtn3, KkRBtn6, KkRBtn8})
        left->addWidget(widget);
    left->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(GroupBox2);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addLayout(columns);
    pageLayout->addWidget(ToriCBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bibToroku);
    buttons->addWidget(bibEnd);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(page);
    layout->addLayout(buttons);
}

void Tfrm_RKD00480::choose(TZXRadioButton* button)
{
    m_results->setExclusive(false);
    for (QAbstractButton* each : m_results->buttons())
        each->setChecked(each == button);
    m_results->setExclusive(true);
}

int Tfrm_RKD00480::Execute(int current, int torisage)
{
    m_current = current;
    m_result = -1;
    choose(nullptr);
    auto click = std::exchange(RGroup->OnClick, nullptr);
    RGroup->SetItemIndex(-1);
    ToriCBox->setChecked(false);
    TZXRadioButton* const byCode[] = {KkRBtn1, KkRBtn2, KkRBtn6, KkRBtn3, KkRBtn4, KkRBtn5, KkRBtn5, KkRBtn5, KkRBtn8};
    if (current >= 0 && current <= 8)
        choose(byCode[current]);
    if (current == 6 || current == 7)
        RGroup->SetItemIndex(current - 6);
    RGroup->OnClick = std::move(click);
    ToriCBox->setChecked(torisage == 2);
    showModal();
    return m_result;
}

claimtargets::TResultChoice Tfrm_RKD00480::Choice() const
{
    using C = claimtargets::TResultChoice;
    C choice;
    const std::pair<TZXRadioButton*, C::Choice> buttons[] = {{KkRBtn1, C::Nashi}, {KkRBtn2, C::Seijo},
                                                             {KkRBtn3, C::Henrei}, {KkRBtn4, C::Satei},
                                                             {KkRBtn5, C::Horyu}, {KkRBtn8, C::Syusei},
                                                             {KkRBtn6, C::Miokuri}};
    for (const auto& [button, chosen] : buttons) {
        if (button->isChecked())
            choice.Chosen = chosen;
    }
    choice.SubChoice = RGroup->ItemIndex() == 0 ? C::Fukkatsu : RGroup->ItemIndex() == 1 ? C::SubHenrei : C::NoSub;
    choice.Torisage = ToriCBox->isChecked();
    return choice;
}

void Tfrm_RKD00480::KkRBtn1Click(TZXRadioButton* chosen)
{
    auto click = std::exchange(RGroup->OnClick, nullptr);
    RGroup->SetItemIndex(-1);
    RGroup->OnClick = std::move(click);
    if (chosen != KkRBtn2 && chosen != KkRBtn4)
        ToriCBox->setChecked(false);
}

void Tfrm_RKD00480::RGroupClick()
{
    choose(KkRBtn5);
}

void Tfrm_RKD00480::ToriCBoxClick()
{
    if (KkRBtn4->isChecked() || RGroup->ItemIndex() == 0)
        return;
    if (ToriCBox->isChecked())
        choose(KkRBtn2);
    else if (KkRBtn2->isChecked())
        choose(nullptr);
}

void Tfrm_RKD00480::bibTorokuClick()
{
    const std::optional<int> code = claimtargets::resultCodeOf(Choice(), m_current);
    if (!code) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), caption(), QStringLiteral("取下げできません"));
        return;
    }
    m_result = *code;
    setModalResult(1);
}

void Tfrm_RKD00480::bibEndClick()
{
    m_result = -1;
    setModalResult(2);
}
