#include "modules/claims/targets/RKD00490.h"

#include "modules/claims/targets/ClaimStateCodes.h"
#include "modules/claims/targets/ClaimTargetRuns.h"

#include "framework/forms/controls/ZXMakeControl.h"
#include "calc/FeeRevisionDates.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

using claimtargets::TClaimTargetRow;

namespace claimtargets {

std::vector<int> copySourceMonths(int claimMonth, int yosikiCD)
{
    int start = 200005;
    if (fChkSinTeikyo200604(claimMonth)) {
        start = 200605;
    } else {
        if (((yosikiCD == 10 || yosikiCD == 11) && fChkSinSeikyu(claimMonth)) || (yosikiCD == 12 && !fChkSinSeikyu(claimMonth)))
            return {};
        const bool slipOrShortStay = yosikiCD == 2 || yosikiCD == 3 || yosikiCD == 4 || yosikiCD == 10 || yosikiCD == 11
                                     || yosikiCD == 12;
        if (slipOrShortStay && fChkSinSeikyu(claimMonth))
            start = 200202;
        if (fChkSinSeikyu2003(claimMonth))
            start = 200305;
    }
    if (fChkSinSeikyu200904(claimMonth))
        start = 200905;
    if (fChkSinSeikyu201204(claimMonth))
        start = 201205;
    std::vector<int> months;
    for (int month = start; month < claimMonth; month = rtl::addMonthsToKey(month, 1))
        months.push_back(month);
    return months;
}

} // namespace claimtargets

namespace {

const QString kCaption = QStringLiteral("請求データ複写");
// The result codes of the dialog's result items, after "（すべて）".
constexpr int kResultCodes[] = {0, 1, 3, 4, 5, 6, 7, 2};

using zxcontrols::named;
using zxcontrols::label;
using zxcontrols::button;

TZXComboBox* combo(QWidget* parent, const char* name, const QStringList& items)
{
    auto* created = named<TZXComboBox>(parent, name);
    created->addItems(items);
    return created;
}

QString monthItem(int yyyymm)
{
    QString era, year, month, day;
    if (!zxcommon::fDateTimeToWareki(*rtl::fromMonthKey(yyyymm), era, year, month, day))
        return {};
    return era + year + QStringLiteral("年") + month + QStringLiteral("月");
}

// The copy list's care-need text: order 2 is the transitional level in every month, order 10
// shows nothing.
QString careLevelText(const TClaimTargetRow& row)
{
    const int order = row.CareLevel == 10 ? 0 : row.CareLevel;
    return claimtargets::careLevelShortText(order, 999912, row.FormerPlacement);
}

} // namespace

Tfrm_RKD00490::Tfrm_RKD00490(QWidget* parent)
    : TClaimTargetDialog(parent)
{
    setObjectName(QStringLiteral("frm_RKD00490"));
    setCaption(kCaption);
    cboSelYM = named<TZXComboBox>(this, "cboSelYM");
    edtHuri = named<TZXEdit>(this, "edtHuri");
    cboKigKbn = combo(this, "cboKigKbn", claimtargets::careLevelItems());
    cboErr = combo(this, "cboErr", claimtargets::errorItems());
    cboSkJky = combo(this, "cboSkJky",
                     {QStringLiteral("（すべて）"), QStringLiteral("（なし）"), QStringLiteral("正常"), QStringLiteral("返戻"),
                      QStringLiteral("査定"), QStringLiteral("保留"), QStringLiteral("保留→復活"),
                      QStringLiteral("保留→返戻"), QStringLiteral("見送り")});
    edtHknBng = named<TZXEdit>(this, "edtHknBng");
    edtHknsBng = named<TZXEdit>(this, "edtHknsBng");
    for (TZXEdit* number : {edtHknBng, edtHknsBng}) {
        number->setMaxLength(10);
        number->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    cboKakutei = combo(this, "cboKakutei", claimtargets::kakuteiItems());
    bibChust = button(this, "bibChust", QStringLiteral("更新"));
    Itiran = named<TZXTreeView>(this, "Itiran");
    Itiran->setRootIsDecorated(false);
    Itiran->setSelectionMode(QAbstractItemView::MultiSelection);
    Itiran->setSelectionBehavior(QAbstractItemView::SelectRows);
    Itiran->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Itiran->setHeaderLabels({QStringLiteral("利用者ＩＤ"), QStringLiteral("利用者名"), QStringLiteral("保険者番号"),
                             QStringLiteral("被保険者番号"), QStringLiteral("要介"), QStringLiteral("ｴﾗｰ"),
                             QStringLiteral("確定日付"), QStringLiteral("請求結果"), QStringLiteral("取下")});
    bibAllSelect = button(this, "bibAllSelect", QStringLiteral("全て選択"));
    bibAllCancel = button(this, "bibAllCancel", QStringLiteral("全て解除"));
    bibCopy = button(this, "bibCopy", QStringLiteral("複写"));
    bibEnd = button(this, "bibEnd", QStringLiteral("閉じる"));

    auto* conditions = new QGridLayout;
    const std::pair<const char*, QWidget*> cells[] = {
        {"請求年月：", cboSelYM},     {"ﾌﾘｶﾞﾅ：", edtHuri},    {"要介護状態(*)：", cboKigKbn}, {"エラー：", cboErr},
        {"請求結果：", cboSkJky},     {"被保険者番号：", edtHknBng}, {"保険者：", edtHknsBng},   {"確定状況：", cboKakutei}};
    int cell = 0;
    for (const auto& [caption, control] : cells) {
        conditions->addWidget(label(this, QString::fromUtf8(caption)), cell / 4, (cell % 4) * 2);
        conditions->addWidget(control, cell / 4, (cell % 4) * 2 + 1);
        ++cell;
    }
    conditions->addWidget(label(this, QStringLiteral("(*) 経過要介…経過的要介護は平21.3.31にて終了")), 2, 0, 1, 4);
    conditions->addWidget(bibChust, 2, 7);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bibAllSelect);
    buttons->addWidget(bibAllCancel);
    buttons->addStretch(1);
    buttons->addWidget(bibCopy);
    buttons->addWidget(bibEnd);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label(this, QStringLiteral("※請求区分が月遅れ・再請求の請求データは、抽出されません")));
    layout->addLayout(conditions);
    layout->addWidget(Itiran, 1);
    layout->addLayout(buttons);

    const auto extract = [this] { bibChustClick(); };
    connect(bibChust, &QPushButton::clicked, this, extract);
    for (TZXComboBox* box : {cboSelYM, cboKigKbn, cboErr, cboSkJky, cboKakutei})
        connect(box, &QComboBox::currentIndexChanged, this, extract);
    for (TZXEdit* edit : {edtHuri, edtHknBng, edtHknsBng})
        connect(edit, &QLineEdit::textChanged, this, extract);
    connect(bibCopy, &QPushButton::clicked, this, &Tfrm_RKD00490::bibCopyClick);
    connect(bibAllSelect, &QPushButton::clicked, this, &Tfrm_RKD00490::bibAllSelectClick);
    connect(bibAllCancel, &QPushButton::clicked, this, &Tfrm_RKD00490::bibAllCancelClick);
    connect(bibEnd, &QPushButton::clicked, this, &Tfrm_RKD00490::bibEndClick);
    resize(900, 560);
}

Tfrm_RKD00490::~Tfrm_RKD00490() = default;

void Tfrm_RKD00490::doShow()
{
    setCaption(kCaption);
    m_showing = true;
    m_addedIDs.clear();
    m_addedMonths.clear();
    // The insurer number stays from the last use.
    edtHuri->clear();
    edtHknBng->clear();
    for (TZXComboBox* box : {cboKigKbn, cboErr, cboSkJky, cboKakutei})
        box->setCurrentIndex(0);
    cboSelYM->clear();
    m_months.clear();
    for (int month : claimtargets::copySourceMonths(m_seikyuYM, m_yosikiCD)) {
        const QString item = monthItem(month);
        if (item.isEmpty())
            continue;
        cboSelYM->addItem(item);
        m_months.push_back(month);
    }
    cboSelYM->setCurrentIndex(static_cast<int>(m_months.size()) - 1);
    m_showing = false;
    bibChustClick();
}

void Tfrm_RKD00490::bibChustClick()
{
    if (m_showing || m_database == nullptr)
        return;
    claimtargets::TClaimTargetFilter conditions;
    const int result = cboSkJky->currentIndex();
    if (result >= 1)
        conditions.SeikyuJyokyo = kResultCodes[result - 1];
    conditions.Kakutei = cboKakutei->currentIndex();
    if (!conditions.Consistent()) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("抽出条件に整合性がありません"));
        return;
    }
    const int index = cboSelYM->currentIndex();
    if (index < 0 || index >= static_cast<int>(m_months.size()))
        return;
    conditions.SeikyuKbn = 1;
    conditions.Furigana = edtHuri->text();
    conditions.CareLevel = cboKigKbn->currentIndex();
    conditions.ErrUm = cboErr->currentIndex();
    conditions.HihokenNo = edtHknBng->text();
    conditions.HokensyaNo = edtHknsBng->text();
    conditions.OrderBy = claimtargets::TClaimTargetFilter::ByKanaThenNumbers;
    Itiran->clear();
    m_rows.clear();
    db::Query query(*m_database);
    try {
        // The copy offers no over-limit mark: the care-plan form has no over-limit filter.
        m_rows = claimtargets::readClaimTargets(query, m_months[static_cast<std::size_t>(index)], m_jigyosyoCD,
                                                m_yosikiCD, conditions);
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3025"), kCaption, error, QStringLiteral("利用者請求情報"));
    }
    for (const TClaimTargetRow& row : m_rows) {
        auto* item = new QTreeWidgetItem(Itiran);
        const int code = row.ResultCode();
        item->setText(0, row.Text(TClaimTargetRow::colIdBng));
        item->setText(1, row.Name);
        item->setText(2, row.Text(TClaimTargetRow::colHknsBng));
        item->setText(3, row.HihokenNo);
        item->setText(4, careLevelText(row));
        item->setText(5, claimtargets::errorMark(row.ErrUm));
        item->setText(6, row.Text(TClaimTargetRow::colKakutei));
        item->setText(7, code >= 1 && code <= 7 ? row.Text(TClaimTargetRow::colSeikyuJyk) : QString());
        item->setText(8, row.Text(TClaimTargetRow::colTorisage));
    }
    if (Itiran->topLevelItemCount() > 0) {
        Itiran->setCurrentItem(Itiran->topLevelItem(0));
        Itiran->topLevelItem(0)->setSelected(true);
    }
}

void Tfrm_RKD00490::bibCopyClick()
{
    std::vector<TClaimTargetRow> chosen;
    for (int row = 0; row < Itiran->topLevelItemCount(); ++row) {
        if (Itiran->topLevelItem(row)->isSelected())
            chosen.push_back(m_rows[static_cast<std::size_t>(row)]);
    }
    if (chosen.empty()) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("利用者を選択してください"));
        return;
    }
    if (m_runs == nullptr || zxcommon::fMsgBox(QStringLiteral("M4002"), QString(), QStringLiteral("複写")) != zxcommon::AnswerYes)
        return;
    const int current = Itiran->currentIndex().row();
    const int newServiceMonth = rtl::addMonthsToKey(m_seikyuYM, -1);
    bool failed = false;
    bool declined = false;
    for (const TClaimTargetRow& row : chosen) {
        m_runs->SetCurrent(row);
        TSeikyuJyokyo target;
        {
            db::Query query(*m_database);
            if (!m_runs->Claim().GetSeikyuJyokyo(query, 1, target)) {
                failed = true;
                break;
            }
        }
        if (target.Exists && target.Kakutei) {
            zxcommon::fMsgBox(QStringLiteral("M3902"), QString(),
                              QStringLiteral("保険者番号 ") + row.HokensyaNo + QStringLiteral("、") + QStringLiteral("被保険者番号 ")
                                  + row.HihokenNo + QStringLiteral("の") + QStringLiteral("\r\n") + row.Name
                                  + QStringLiteral("様の") + QString::number(newServiceMonth / 100) + QStringLiteral("年")
                                  + QString::number(newServiceMonth % 100) + QStringLiteral("月の")
                                  + QStringLiteral("データは既に確定済なので登録できません"));
            declined = true;
            continue;
        }
        if (target.Exists
            && zxcommon::fMsgBox(QStringLiteral("M4002"), QString(), row.Name + QStringLiteral("様は既に登録済ですが、上書き"))
                   != zxcommon::AnswerYes) {
            declined = true;
            continue;
        }
        if (!m_runs->Copy(row)) {
            failed = true;
            continue;
        }
        m_addedIDs << row.RiyosyaID;
        m_addedMonths << QString::number(newServiceMonth);
    }
    if (m_refresh)
        m_refresh();
    bibChustClick();
    if (current >= 0 && current < Itiran->topLevelItemCount())
        Itiran->setCurrentItem(Itiran->topLevelItem(current));
    if (!failed && !declined && zxcommon::fMsgBox(QStringLiteral("M4000"), kCaption) != zxcommon::AnswerYes)
        setModalResult(1);
}

void Tfrm_RKD00490::bibAllSelectClick()
{
    for (int row = 0; row < Itiran->topLevelItemCount(); ++row)
        Itiran->topLevelItem(row)->setSelected(true);
}

void Tfrm_RKD00490::bibAllCancelClick()
{
    Itiran->clearSelection();
}

void Tfrm_RKD00490::bibEndClick()
{
    setModalResult(2);
}
