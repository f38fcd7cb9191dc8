/*
 * Edits the planned and actual short-stay days and one check box for each day of the month,
 * working on the exchange it was given by reference. doShow loads the exchange into the controls
 * and locks them when KakuteiDate is above 0. 設定 writes the exchange only after both counts are
 * filled in, and always leaves 31 flags in Teikyobi. Every way of closing without setting goes
 * through bib_2Click, which empties the exchange, so an empty Teikyobi means nothing was set.
 */
#include "modules/claims/statementeditor/RKD00370.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "modules/claims/statementeditor/ScreenControls.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmTeikyoubi::TfrmTeikyoubi(TTankiExchange& exchange, QWidget* parent) : ui::Form(parent), m_exchange(exchange)
{
    setObjectName(QStringLiteral("frmTeikyoubi"));
    setCaption(QStringLiteral("サービス提供日等"));
    auto* layout = new QVBoxLayout(this);
    auto* counts = new QFormLayout;
    Edit1 = new TZXEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new TZXEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    for (TZXEdit* e : {Edit1, Edit2}) {
        // Two digits at most, digits only. The counts stay text throughout and are not compared
        // with each other or with the number of days ticked.
        e->setMaxLength(2);
        e->SetZXNumOnly(true);
    }
    counts->addRow(QStringLiteral("短期入所計画日数："), Edit1);
    counts->addRow(QStringLiteral("短期入所実日数："), Edit2);
    layout->addLayout(counts);
    grpDays = new QGroupBox(QStringLiteral("サービス提供日"), this);
    auto* days = new QGridLayout(grpDays);
    const QString digits = QStringLiteral("０１２３４５６７８９");
    for (int d = 1; d <= 31; ++d) {
        QString number = QString::number(d);
        // Swaps each digit for its full-width form, so 15 becomes "１５".
        for (QChar& c : number)
            c = digits[c.digitValue()];
        auto* box = new TZXCheckBox(number + QStringLiteral("日"), grpDays);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(d));
        CheckBox[std::size_t(d - 1)] = box;
        // Seven days to a row: day 15 goes to row 2, column 0, and day 31 to row 4, column 2,
        // counted from 0.
        days->addWidget(box, (d - 1) / 7, (d - 1) % 7);
    }
    layout->addWidget(grpDays);
    auto* buttons = new QHBoxLayout;
    bib_1 = new QPushButton(QStringLiteral("設定"), this);
    bib_1->setObjectName(QStringLiteral("bib_1"));
    bib_2 = new QPushButton(QStringLiteral("閉じる"), this);
    bib_2->setObjectName(QStringLiteral("bib_2"));
    buttons->addStretch();
    buttons->addWidget(bib_1);
    buttons->addWidget(bib_2);
    layout->addLayout(buttons);
    connect(bib_1, &QPushButton::clicked, this, [this] { bib_1Click(); });
    connect(bib_2, &QPushButton::clicked, this, [this] { bib_2Click(); });
    setKeyPreview(true);
}

void TfrmTeikyoubi::windowCloseCommand()
{
    // Closing by the window has to empty the exchange too. Otherwise the flags passed in would
    // still be there and would read as a set result.
    bib_2Click();
}

bool TfrmTeikyoubi::doKeyDown(int key, Qt::KeyboardModifiers)
{
    return statementeditor::escPresses(key, *bib_1);
}

void TfrmTeikyoubi::doShow()
{
    Edit1->setText(m_exchange.KeikakuNissu);
    Edit2->setText(m_exchange.JituNissu);
    // A text shorter than 31 characters leaves the remaining days unticked, so an empty one clears
    // every box left from the previous showing. "101" ticks days 1 and 3.
    for (int d = 0; d < 31; ++d)
        CheckBox[std::size_t(d)]->setChecked(d < m_exchange.Teikyobi.size() && m_exchange.Teikyobi[d] == u'1');
    const bool enabled = !(KakuteiDate > 0);
    for (QWidget* control : std::initializer_list<QWidget*>{bib_1, Edit1, Edit2, grpDays})
        control->setEnabled(enabled);
    // A box disabled here stays disabled in its own right even when its group is enabled again.
    // The loop therefore has to run in both directions, or the boxes would stay locked on the next
    // unconfirmed statement.
    for (TZXCheckBox* box : CheckBox)
        box->setEnabled(enabled);
}

void TfrmTeikyoubi::bib_1Click()
{
    // Both counts are tested before anything is written, so a refusal leaves the exchange as it
    // was and the dialog open. "0" passes; only an empty field is refused.
    if (Edit1->text().isEmpty()) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), {}, QStringLiteral("短期入所計画日数を入力してください。"));
        Edit1->setFocus();
        return;
    }
    if (Edit2->text().isEmpty()) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), {}, QStringLiteral("短期入所実日数を入力してください。"));
        Edit2->setFocus();
        return;
    }
    m_exchange.KeikakuNissu = Edit1->text();
    m_exchange.JituNissu = Edit2->text();
    QString days;
    // The boxes are in day order, so character 0 is day 1. With no day ticked the text is 31
    // zeros, which still differs from the empty text of a cancel.
    for (const TZXCheckBox* box : CheckBox)
        days += box->isChecked() ? u'1' : u'0';
    m_exchange.Teikyobi = days;
    setModalResult(ui::mrOk);
}

void TfrmTeikyoubi::bib_2Click()
{
    // Replaces the whole exchange, including both counts, with empty texts.
    m_exchange = TTankiExchange{};
    setModalResult(ui::mrCancel);
}
