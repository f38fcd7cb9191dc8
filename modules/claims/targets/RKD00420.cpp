/*
 * Builds a modal dialog that lists the certified recipients of a chosen service month and adds
 * claim statements for the selected ones. Opening it or changing the month resets the claim
 * category choices and reloads the list, and typing in the kana box reloads it too; the rows and
 * the recipient vector are filled together, so a row index finds its recipient. The add command
 * walks the selection, writes one statement per certificate through the shared runs object, then
 * refreshes the caller and its own list. Two flags, failed and declined, are gathered over the
 * whole run and decide whether the dialog may offer to close.
 */
#include "modules/claims/targets/RKD00420.h"

#include "modules/claims/targets/ClaimTargetRuns.h"

#include "framework/forms/controls/ZXMakeControl.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "modules/claims/engine/OfficeReportRecords.h"
#include "modules/claims/engine/ServicePeriods.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

using claimtargets::TCertifiedRecipient;
using claimtargets::TRunEnd;

namespace {

const QString kCaption = QStringLiteral("請求対象者新規追加");
// Shown both when a recipient has no certificate for the month and when a run ends neither done
// nor cancelled.
const QString kNoInformation = QStringLiteral("介護報酬請求するための必要な情報がありません");

using zxcontrols::button;
using zxcontrols::label;
using zxcontrols::named;

} // namespace

Tfrm_RKD00420::Tfrm_RKD00420(QWidget* parent)
    : TClaimAddingDialog(parent)
{
    setObjectName(QStringLiteral("frm_RKD00420"));
    setCaption(kCaption);
    cboSelYM = named<TZXComboBox>(this, "cboSelYM");
    cboSelYM->setMinimumWidth(140);
    RadioGroup1 = named<TZXRadioGroup>(this, "RadioGroup1");
    RadioGroup1->setTitle(QStringLiteral("請求区分"));
    if (auto* box = qobject_cast<QBoxLayout*>(RadioGroup1->layout()))
        box->setDirection(QBoxLayout::LeftToRight);
    edtHuri = named<TZXEdit>(this, "edtHuri");
    bibChust = button(this, "bibChust", QStringLiteral("更新"));
    Itiran = named<TZXTreeView>(this, "Itiran");
    Itiran->setRootIsDecorated(false);
    // In this mode a plain click toggles a row, so several recipients can be chosen without
    // modifier keys.
    Itiran->setSelectionMode(QAbstractItemView::MultiSelection);
    Itiran->setSelectionBehavior(QAbstractItemView::SelectRows);
    Itiran->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Itiran->setHeaderLabels({QStringLiteral("利用者ＩＤ"), QStringLiteral("利用者名")});
    Itiran->setColumnWidth(0, 130);
    bibSyosai = button(this, "bibSyosai", QStringLiteral("追加"));
    bibEnd = button(this, "bibEnd", QStringLiteral("閉じる"));

    auto* month = new QHBoxLayout;
    month->addWidget(label(this, QStringLiteral("サービス提供年月：")));
    month->addWidget(cboSelYM);
    month->addWidget(RadioGroup1);
    month->addStretch(1);
    auto* kana = new QHBoxLayout;
    kana->addWidget(label(this, QStringLiteral("フリガナ：")));
    kana->addWidget(edtHuri);
    kana->addWidget(bibChust);
    kana->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bibSyosai);
    buttons->addWidget(bibEnd);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(month);
    layout->addLayout(kana);
    layout->addWidget(Itiran, 1);
    layout->addLayout(buttons);

    // This signal also fires while doShow empties and refills the box; m_showing makes the handler
    // ignore it then.
    connect(cboSelYM, &QComboBox::currentIndexChanged, this, [this] { cboSelYMChange(); });
    connect(edtHuri, &QLineEdit::textChanged, this, [this] { bibChustClick(); });
    connect(bibChust, &QPushButton::clicked, this, &Tfrm_RKD00420::bibChustClick);
    connect(bibSyosai, &QPushButton::clicked, this, &Tfrm_RKD00420::bibSyosaiClick);
    connect(bibEnd, &QPushButton::clicked, this, &Tfrm_RKD00420::bibEndClick);
    resize(520, 520);
}

Tfrm_RKD00420::~Tfrm_RKD00420() = default;

// Maps the combo position to its yyyymm value through m_months, which runs parallel to the items.
// Returns 0 when nothing is chosen, and callers treat 0 as "no month".
int Tfrm_RKD00420::serviceMonth() const
{
    const int index = cboSelYM->currentIndex();
    return index >= 0 && index < static_cast<int>(m_months.size()) ? m_months[static_cast<std::size_t>(index)] : 0;
}

void Tfrm_RKD00420::doShow()
{
    setCaption(kCaption);
    // Held until the months are complete, because the box and m_months are out of step while they
    // are refilled. The single call of cboSelYMChange at the end then does the loading once.
    m_showing = true;
    {
        const QSignalBlocker quiet(edtHuri);
        edtHuri->clear();
    }
    cboSelYM->clear();
    m_months.clear();
    for (int month : claimtargets::newStatementMonths(m_seikyuYM, m_yosikiCD)) {
        const QString item = claimtargets::eraMonthText(month);
        // A month without era text is left out of both the box and m_months, which keeps their
        // indexes equal.
        if (item.isEmpty())
            continue;
        cboSelYM->addItem(item);
        m_months.push_back(month);
    }
    // Picks the last month listed. With no months this is -1, so serviceMonth gives 0 and the
    // recipient list ends up empty.
    cboSelYM->setCurrentIndex(static_cast<int>(m_months.size()) - 1);
    m_showing = false;
    cboSelYMChange();
}

void Tfrm_RKD00420::cboSelYMChange()
{
    if (m_showing)
        return;
    const int month = serviceMonth();
    if (month != 0) {
        const claimtargets::TClaimKbnChoice choice = claimtargets::claimKbnChoice(m_seikyuYM, month);
        // A disabled button takes no click: the first item is chosen before the box is disabled.
        RadioGroup1->setEnabled(true);
        RadioGroup1->SetItems(choice.Items);
        RadioGroup1->SetItemIndex(0);
        RadioGroup1->setEnabled(choice.Offered);
        // Even when hidden, the group keeps its first item chosen, and bibSyosaiClick reads the
        // category from that item.
        RadioGroup1->setVisible(choice.Offered);
    }
    bibChustClick();
}

// Reloads rows and recipients for the current month and kana text. Any earlier selection is lost,
// and the first row is selected instead.
void Tfrm_RKD00420::bibChustClick()
{
    if (m_showing || m_database == nullptr)
        return;
    Itiran->clear();
    m_recipients.clear();
    const int month = serviceMonth();
    if (month == 0)
        return;
    db::Query query(*m_database);
    try {
        m_recipients = claimtargets::readCertifiedRecipients(query, month, edtHuri->text());
    } catch (const db::EngineError& error) {
        // After a read error m_recipients is still empty from the clear above, so the list simply
        // stays empty.
        claims::showClaimDatabaseError(QStringLiteral("M3025"), kCaption, error, QStringLiteral("要介護者マスタ"));
    }
    for (const TCertifiedRecipient& recipient : m_recipients) {
        auto* item = new QTreeWidgetItem(Itiran);
        item->setText(0, zxcommon::fChrKeyPut(recipient.RiyosyaID));
        item->setText(1, recipient.Name());
    }
    if (Itiran->topLevelItemCount() > 0) {
        Itiran->setCurrentItem(Itiran->topLevelItem(0));
        Itiran->topLevelItem(0)->setSelected(true);
    }
}

// Returning false stops the remaining recipients as well; true lets the run go on, even if some
// certificates were refused or failed. The flags are only ever set here, never reset, so one
// problem is remembered to the end of the run.
bool Tfrm_RKD00420::addRecipient(const TCertifiedRecipient& recipient, int month, int seikyuKbn, bool& failed,
                                 bool& declined)
{
    std::vector<TListRiyoSya> certificates;
    bool found = false;
    {
        db::Query query(*m_database);
        try {
            found = fGetHokensyoList(query, month, recipient.RiyosyaID, certificates);
        } catch (const db::EngineError& error) {
            claims::showClaimDatabaseError(QStringLiteral("M3025"), kCaption, error, QStringLiteral("介護保険証"));
            failed = true;
            return false;
        }
    }
    if (!found) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, kNoInformation);
        failed = true;
        return false;
    }
    const QString name = recipient.Name().trimmed();
    for (const TListRiyoSya& certificate : certificates) {
        claimtargets::TClaimTargetRow row;
        row.SeikyuYM = m_seikyuYM;
        row.ServiceYM = month;
        row.JigyosyoCD = m_jigyosyoCD;
        row.RiyosyaID = recipient.RiyosyaID;
        row.YosikiCD = m_yosikiCD;
        row.SichosonCD = certificate.SichosonCD;
        row.HihokenNo = certificate.HihokenNo;
        row.HokensyaNo = certificate.HokensyaNo;
        row.Name = name;
        // GetSeikyuJyokyo is given no recipient or month, so the row must be made current before
        // the existing statement is looked up.
        m_runs->SetCurrent(row);
        TSeikyuJyokyo existing;
        {
            db::Query query(*m_database);
            if (!m_runs->Claim().GetSeikyuJyokyo(query, 0, existing)) {
                failed = true;
                return false;
            }
        }
        const QString named = claimtargets::certificateText(certificate.HokensyaNo, certificate.HihokenNo) + name;
        // Only this certificate is skipped. With two certificates in the month, the first
        // confirmed and the second new, the second is still added, but declined stays true.
        if (existing.Exists && existing.Kakutei) {
            zxcommon::fMsgBox(QStringLiteral("M3902"), QString(), named + QStringLiteral("様は既に確定済なので登録できません"));
            declined = true;
            continue;
        }
        if (existing.Exists
            && zxcommon::fMsgBox(QStringLiteral("M4002"), QString(), named + QStringLiteral("様は既に登録済ですが、上書き"))
                   != zxcommon::AnswerYes) {
            declined = true;
            continue;
        }
        const TRunEnd end = m_runs->Add(row, certificate.YukoStart, certificate.YukoEnd, seikyuKbn);
        // A cancelled run ends everything, while another unsuccessful end only moves on to the
        // next certificate.
        if (end == TRunEnd::Cancelled) {
            declined = true;
            return false;
        }
        if (end != TRunEnd::Done) {
            failed = true;
            zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, kNoInformation);
            continue;
        }
        // The two lists grow together, one ID and one month per statement added, so a recipient
        // with two certificates appears twice.
        if (m_addedIDs != nullptr && m_addedMonths != nullptr) {
            *m_addedIDs << recipient.RiyosyaID;
            *m_addedMonths << QString::number(month);
        }
    }
    return true;
}

void Tfrm_RKD00420::bibSyosaiClick()
{
    const int month = serviceMonth();
    if (month == 0) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("サービス提供年月を選択して下さい"));
        return;
    }
    std::vector<TCertifiedRecipient> chosen;
    for (int row = 0; row < Itiran->topLevelItemCount(); ++row) {
        // The row number indexes m_recipients directly, so the rows must stay in the order
        // bibChustClick created them.
        if (Itiran->topLevelItem(row)->isSelected())
            chosen.push_back(m_recipients[static_cast<std::size_t>(row)]);
    }
    if (chosen.empty()) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("利用者を選択してください"));
        return;
    }
    if (m_runs == nullptr || zxcommon::fMsgBox(QStringLiteral("M4002"), QString(), QStringLiteral("登録")) != zxcommon::AnswerYes)
        return;
    // With no item chosen, an empty text is passed to claimKbnOfItem.
    const int seikyuKbn = claimtargets::claimKbnOfItem(RadioGroup1->ItemIndex() >= 0 ? RadioGroup1->Items().value(RadioGroup1->ItemIndex())
                                                                                      : QString());
    // Taken before the run because the reload afterwards rebuilds the rows and moves the current
    // one to the top.
    const int current = Itiran->currentIndex().row();
    bool failed = false;
    bool declined = false;
    claimtargets::TClaimRunProgress& progress = m_runs->Progress();
    progress.Show(QStringLiteral("請求データ作成状況"));
    const int total = static_cast<int>(chosen.size());
    for (int index = 0; index < total; ++index) {
        const TCertifiedRecipient& recipient = chosen[static_cast<std::size_t>(index)];
        // Counts from 1: the first of three recipients shows as 1 of 3.
        progress.SetProgress(index + 1, total,
                             recipient.Name() + QStringLiteral("様の介護給付費請求明細書を作成しています。"));
        if (!addRecipient(recipient, month, seikyuKbn, failed, declined))
            break;
    }
    progress.Hide();
    // Runs even after a failure or a cancel, since statements added before that point may already
    // be there.
    if (m_refresh)
        m_refresh();
    bibChustClick();
    if (current >= 0 && current < Itiran->topLevelItemCount()) {
        // Drops the first row that the reload selected before returning to the remembered
        // position.
        Itiran->clearSelection();
        Itiran->setCurrentItem(Itiran->topLevelItem(current));
    }
    // The question comes only after a run without failure or refusal; any answer but yes closes
    // the dialog with result 1. Otherwise it stays open with no question.
    if (!failed && !declined && zxcommon::fMsgBox(QStringLiteral("M4000"), kCaption) != zxcommon::AnswerYes)
        setModalResult(1);
}

void Tfrm_RKD00420::bibEndClick()
{
    // Closes with 1 if the list of added IDs holds anything, so additions are reported even when a
    // later run failed; otherwise with 2.
    setModalResult(m_addedIDs != nullptr && !m_addedIDs->isEmpty() ? 1 : 2);
}
