/*
 * Lists statements of earlier claim months and claims the selected ones again, one after the
 * other, through m_runs. doShow resets the filters and loads the list once; after that each filter
 * change goes through bibChustClick, which rebuilds m_rows and the tree together. Row n of the
 * tree is therefore entry n of m_rows, and bibSyosaiClick depends on that match when it turns
 * selected rows into statements. What was added is noted in m_addedIDs and m_addedMonths, from
 * which bibEndClick takes the dialog's result.
 */
#include "modules/claims/targets/RKD00430.h"

#include "modules/claims/targets/ClaimStateCodes.h"
#include "modules/claims/targets/ClaimTargetRuns.h"

#include "framework/forms/controls/ZXMakeControl.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

using claimtargets::TReturnedStatement;
using claimtargets::TRunEnd;

namespace {

const QString kCaption = QStringLiteral("再請求・再審査・月遅れ");

using zxcontrols::button;
using zxcontrols::label;
using zxcontrols::named;

// Gives the era form of a month key for the list cells. A key that fromMonthKey can't turn into a
// date gives an empty cell instead of a wrong month.
QString monthText(int yyyymm)
{
    const std::optional<rtl::TDateTime> first = rtl::fromMonthKey(yyyymm);
    return first ? rtl::formatDateTime(u"gee.mm", *first) : QString();
}

} // namespace

Tfrm_RKD00430::Tfrm_RKD00430(QWidget* parent)
    : TClaimAddingDialog(parent)
{
    setObjectName(QStringLiteral("frm_RKD00430"));
    setCaption(kCaption);
    JRGroup = named<TZXRadioGroup>(this, "JRGroup");
    JRGroup->setTitle(QStringLiteral("過去の請求状態"));
    JRGroup->SetItems({QStringLiteral("返戻分"), QStringLiteral("見送り分"), QStringLiteral("取下げ分")});
    // The radio buttons go side by side if the group uses a box layout; with another kind of
    // layout the cast gives null and the arrangement stays as it is.
    if (auto* box = qobject_cast<QBoxLayout*>(JRGroup->layout()))
        box->setDirection(QBoxLayout::LeftToRight);
    edtHuri = named<TZXEdit>(this, "edtHuri");
    cboKigKbn = named<TZXComboBox>(this, "cboKigKbn");
    cboKigKbn->addItems(claimtargets::returnedCareLevelItems());
    bibChust = button(this, "bibChust", QStringLiteral("更新"));
    Itiran = named<TZXTreeView>(this, "Itiran");
    Itiran->setRootIsDecorated(false);
    // In this mode a click toggles one row and leaves the others selected, so several statements
    // can be picked without a modifier key.
    Itiran->setSelectionMode(QAbstractItemView::MultiSelection);
    Itiran->setSelectionBehavior(QAbstractItemView::SelectRows);
    Itiran->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Itiran->setHeaderLabels({QStringLiteral("請求年月"), QStringLiteral("提供年月"), QStringLiteral("利用者ＩＤ"),
                             QStringLiteral("利用者名"), QStringLiteral("保険者番号"), QStringLiteral("被保険者番号"),
                             QStringLiteral("要介")});
    Itiran->setColumnWidth(2, 120);
    Itiran->setColumnWidth(3, 130);
    bibAllSelect = button(this, "bibAllSelect", QStringLiteral("全て選択"));
    bibAllCancel = button(this, "bibAllCancel", QStringLiteral("全て解除"));
    bibSyosai = button(this, "bibSyosai", QStringLiteral("追加"));
    bibEnd = button(this, "bibEnd", QStringLiteral("閉じる"));

    auto* conditions = new QHBoxLayout;
    conditions->addWidget(JRGroup);
    conditions->addWidget(label(this, QStringLiteral("フリガナ：")));
    conditions->addWidget(edtHuri);
    conditions->addWidget(label(this, QStringLiteral("要介護状態：")));
    conditions->addWidget(cboKigKbn);
    conditions->addWidget(bibChust);
    conditions->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bibAllSelect);
    buttons->addWidget(bibAllCancel);
    buttons->addStretch(1);
    buttons->addWidget(bibSyosai);
    buttons->addWidget(bibEnd);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(conditions);
    layout->addWidget(Itiran, 1);
    layout->addLayout(buttons);

    connect(bibChust, &QPushButton::clicked, this, &Tfrm_RKD00430::bibChustClick);
    // These two connections come after the combo box has been filled, so filling it starts no
    // load. From here on each typed character and each new care level reads the list again.
    connect(edtHuri, &QLineEdit::textChanged, this, [this] { bibChustClick(); });
    connect(cboKigKbn, &QComboBox::currentIndexChanged, this, [this] { bibChustClick(); });
    JRGroup->OnClick = [this](TZXRadioGroup&) { JRGroupClick(); };
    connect(bibAllSelect, &QPushButton::clicked, this, &Tfrm_RKD00430::bibAllSelectClick);
    connect(bibAllCancel, &QPushButton::clicked, this, &Tfrm_RKD00430::bibAllCancelClick);
    connect(bibSyosai, &QPushButton::clicked, this, &Tfrm_RKD00430::bibSyosaiClick);
    connect(bibEnd, &QPushButton::clicked, this, &Tfrm_RKD00430::bibEndClick);
    resize(860, 520);
}

Tfrm_RKD00430::~Tfrm_RKD00430() = default;

// Resets the dialog for a new showing. m_showing is true while the fields are reset, because
// clear() and setCurrentIndex() raise the same signals as the user's input; bibChustClick returns
// at once during that time, and the single call at the end loads the list with the final filter.
void Tfrm_RKD00430::doShow()
{
    m_showing = true;
    // Entries left from an earlier showing would make bibEndClick report additions that were not
    // made this time.
    if (m_addedIDs != nullptr && m_addedMonths != nullptr) {
        m_addedIDs->clear();
        m_addedMonths->clear();
    }
    // Changes the first caption alone, so the order that the kinds table in bibChustClick relies
    // on stays the same. The index is set after SetItems, and m_group is brought into step with
    // it.
    QStringList groups = JRGroup->Items();
    groups[0] = m_yosikiCD == claimtargets::kSlipForm ? QStringLiteral("返戻/修正分") : QStringLiteral("返戻分");
    JRGroup->SetItems(groups);
    JRGroup->SetItemIndex(0);
    m_group = 0;
    edtHuri->clear();
    cboKigKbn->setCurrentIndex(0);
    m_showing = false;
    bibChustClick();
}

void Tfrm_RKD00430::JRGroupClick()
{
    // A click on the button that is already chosen must not reload, as that would drop the rows
    // the user has selected.
    if (JRGroup->ItemIndex() == m_group)
        return;
    m_group = JRGroup->ItemIndex();
    bibChustClick();
}

// Reads the statements that fit the filter and rebuilds the list. It serves the button, the filter
// signals, doShow and the end of bibSyosaiClick alike.
void Tfrm_RKD00430::bibChustClick()
{
    if (m_showing || m_database == nullptr)
        return;
    claimtargets::TReturnedFilter filter;
    // Indexed by the position in JRGroup, so it must keep the order of the captions given to
    // SetItems. The clamp below turns "nothing chosen" (-1) into 0, the returned statements.
    static const claimtargets::TReturnKind kinds[] = {claimtargets::TReturnKind::Returned,
                                                      claimtargets::TReturnKind::Deferred,
                                                      claimtargets::TReturnKind::Withdrawn};
    filter.Kind = kinds[std::clamp(JRGroup->ItemIndex(), 0, 2)];
    filter.Furigana = edtHuri->text();
    filter.CareLevel = std::max(0, cboKigKbn->currentIndex());
    // Both are emptied before the read. If the read throws, m_rows is never assigned, the loop
    // below adds nothing, and list and vector still agree.
    Itiran->clear();
    m_rows.clear();
    db::Query query(*m_database);
    try {
        m_rows = claimtargets::readReturnedStatements(query, m_seikyuYM, m_jigyosyoCD, m_yosikiCD, filter);
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3025"), caption(), error, QStringLiteral("利用者請求情報"));
    }
    for (const TReturnedStatement& row : m_rows) {
        auto* item = new QTreeWidgetItem(Itiran);
        item->setText(0, monthText(row.SeikyuYM));
        item->setText(1, monthText(row.ServiceYM));
        item->setText(2, zxcommon::fChrKeyPut(row.RiyosyaID));
        item->setText(3, row.Name);
        // Pads the insurer number to six digits: "1234" is shown as "001234". A longer number is
        // not cut.
        item->setText(4, row.HokensyaNo.trimmed().rightJustified(6, QLatin1Char('0')));
        item->setText(5, row.HihokenNo);
        item->setText(6, claimtargets::returnedCareLevelText(row.CareLevel));
    }
    // The first row starts out selected. Whether setCurrentItem selects a row depends on the
    // selection mode, so setSelected settles it.
    if (Itiran->topLevelItemCount() > 0) {
        Itiran->setCurrentItem(Itiran->topLevelItem(0));
        Itiran->topLevelItem(0)->setSelected(true);
    }
}

// Claims the selected statements again. Two flags record how it went: failed for a status that
// could not be read or a run that did not finish, declined for an overwrite the user refused or a
// cancelled run. Either one keeps the dialog open at the end.
void Tfrm_RKD00430::bibSyosaiClick()
{
    // Holds copies, since bibChustClick replaces m_rows once the loop is over.
    std::vector<TReturnedStatement> chosen;
    for (int row = 0; row < Itiran->topLevelItemCount(); ++row) {
        if (Itiran->topLevelItem(row)->isSelected())
            chosen.push_back(m_rows[static_cast<std::size_t>(row)]);
    }
    if (chosen.empty()) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), caption(), QStringLiteral("利用者を選択してください"));
        return;
    }
    if (m_runs == nullptr || zxcommon::fMsgBox(QStringLiteral("M4002"), QString(), QStringLiteral("登録")) != zxcommon::AnswerYes)
        return;
    // The reload at the end creates new items, so the place is remembered as a row number; it is
    // -1 if there is no current row.
    const int current = Itiran->currentIndex().row();
    bool failed = false;
    bool declined = false;
    claimtargets::TClaimRunProgress& progress = m_runs->Progress();
    progress.Show(QStringLiteral("請求データ作成状況"));
    const int total = static_cast<int>(chosen.size());
    for (int index = 0; index < total; ++index) {
        const TReturnedStatement& returned = chosen[static_cast<std::size_t>(index)];
        progress.SetProgress(index + 1, total, returned.Name + QStringLiteral("様の請求データを取り込んでいます。"));
        claimtargets::TClaimTargetRow row;
        row.SeikyuYM = returned.SeikyuYM;
        row.ServiceYM = returned.ServiceYM;
        row.JigyosyoCD = returned.JigyosyoCD;
        row.RiyosyaID = returned.RiyosyaID;
        row.YosikiCD = m_yosikiCD;
        row.SichosonCD = returned.SichosonCD;
        row.HihokenNo = returned.HihokenNo;
        row.HokensyaNo = returned.HokensyaNo;
        row.Name = returned.Name;
        // GetSeikyuJyokyo gets no statement as an argument, so the row must be made current before
        // the status is read.
        m_runs->SetCurrent(row);
        TSeikyuJyokyo existing;
        {
            // The inner block ends this query before Reclaim starts its own work. A status that
            // can't be read stops the whole loop, because without it a confirmed statement could
            // be overwritten.
            db::Query query(*m_database);
            if (!m_runs->Claim().GetSeikyuJyokyo(query, 0, existing)) {
                failed = true;
                break;
            }
        }
        if (existing.Exists && existing.Kakutei) {
            // The month is split from its key: 202404 / 100 gives 2024 and 202404 % 100 gives 4,
            // shown as "2024年4月". The loop then goes on with the next statement.
            zxcommon::fMsgBox(QStringLiteral("M3902"), QString(),
                              claimtargets::certificateText(returned.HokensyaNo, returned.HihokenNo) + returned.Name
                                  + QStringLiteral("様の") + QString::number(returned.ServiceYM / 100) + QStringLiteral("年")
                                  + QString::number(returned.ServiceYM % 100) + QStringLiteral("月の")
                                  + QStringLiteral("データは既に確定済なので登録できません"));
            continue;
        }
        // Asked for an unconfirmed statement that is already there. Any answer but Yes leaves that
        // one untouched and moves on to the next.
        if (existing.Exists
            && zxcommon::fMsgBox(QStringLiteral("M4002"), QString(), returned.Name + QStringLiteral("様は既に登録済ですが、上書き"))
                   != zxcommon::AnswerYes) {
            declined = true;
            continue;
        }
        // The statement itself supplies the claim category through ReclaimKbn(). A cancelled run
        // ends the loop, while any other unfinished run is noted and the remaining statements are
        // still tried.
        const TRunEnd end = m_runs->Reclaim(row, returned.ReclaimKbn());
        if (end == TRunEnd::Cancelled) {
            declined = true;
            break;
        }
        if (end != TRunEnd::Done) {
            failed = true;
            continue;
        }
        // Reached after a finished run alone. ID and month are appended together, so entry n of
        // one list belongs to entry n of the other.
        if (m_addedIDs != nullptr && m_addedMonths != nullptr) {
            *m_addedIDs << returned.RiyosyaID;
            *m_addedMonths << QString::number(returned.ServiceYM);
        }
    }
    progress.Hide();
    // Called after failures and cancellation too, since statements handled earlier in the loop may
    // already have been added.
    if (m_refresh)
        m_refresh();
    bibChustClick();
    // The list may be shorter after the reload, hence the range check. clearSelection first drops
    // the first row, which bibChustClick has selected.
    if (current >= 0 && current < Itiran->topLevelItemCount()) {
        Itiran->clearSelection();
        Itiran->setCurrentItem(Itiran->topLevelItem(current));
    }
    // The question appears only if neither flag is set, as && stops at the first false operand.
    // Yes keeps the dialog open for more additions; any other answer closes it with result 1.
    if (!failed && !declined && zxcommon::fMsgBox(QStringLiteral("M4000"), caption()) != zxcommon::AnswerYes)
        setModalResult(1);
}

void Tfrm_RKD00430::bibAllSelectClick()
{
    for (int row = 0; row < Itiran->topLevelItemCount(); ++row)
        Itiran->topLevelItem(row)->setSelected(true);
}

void Tfrm_RKD00430::bibAllCancelClick()
{
    Itiran->clearSelection();
}

void Tfrm_RKD00430::bibEndClick()
{
    // Result 1 if at least one statement was added during this showing, otherwise 2.
    setModalResult(m_addedIDs != nullptr && !m_addedIDs->isEmpty() ? 1 : 2);
}
