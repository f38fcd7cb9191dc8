#include "modules/claims/statementeditor/RKD00400.h"

#include "calc/FeeRevisionDates.h"
#include "framework/core/ZXRoutine.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/ReportRecords.h"
#include "platform/db/DatabaseError.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

namespace {

constexpr int kOfficeRole = Qt::UserRole;

// The social resources of the offices that make plans of the kind, by revision.
std::vector<int> planResources(int serviceYM, bool prevention)
{
    if (prevention) {
        if (fChkSinTeikyo201504(serviceYM))
            return {1600, 2600, 3350};
        if (fChkSinTeikyo200604(serviceYM))
            return {1600, 3350};
        return {1600};
    }
    if (fChkSinTeikyo201204(serviceYM))
        return {600, 2350, 2370};
    if (fChkSinTeikyo200604(serviceYM))
        return {600, 2350};
    return {600};
}

} // namespace

TfrmKyotaku::TfrmKyotaku(db::Database& database, QWidget* parent) : ui::Form(parent), m_qryWork1(database)
{
    setObjectName(QStringLiteral("frmKyotaku"));
    setCaption(QStringLiteral("居宅サービス計画"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("居宅サービス計画作成区分"), this);
    group->setObjectName(QStringLiteral("RdSksiKbn"));
    RdSksiKbn = group;
    auto* items = new QGridLayout(group);
    auto* exclusive = new QButtonGroup(group);
    const char* const captions[] = {"居宅介護支援事業者作成", "被保険者作成", "介護予防支援事業者作成"};
    for (int i = 0; i < 3; ++i) {
        auto* item = new QRadioButton(QString::fromUtf8(captions[i]), group);
        item->setObjectName(QStringLiteral("RdSksiKbn%1").arg(i));
        RdSksiItems[std::size_t(i)] = item;
        exclusive->addButton(item, i);
        items->addWidget(item, i / 2, i % 2);
        connect(item, &QRadioButton::clicked, this, [this] { RdSksiKbnClick(); });
    }
    layout->addWidget(group);
    lsvKyotaku = new QTreeWidget(this);
    lsvKyotaku->setObjectName(QStringLiteral("lsvKyotaku"));
    lsvKyotaku->setRootIsDecorated(false);
    lsvKyotaku->setHeaderLabels({QStringLiteral("事業所番号"), QStringLiteral("事業所名"), QStringLiteral("サービス種類")});
    lsvKyotaku->setColumnWidth(0, 150);
    lsvKyotaku->setColumnWidth(1, 390);
    lsvKyotaku->setColumnWidth(2, 250);
    // Sorted by the column the user clicks, each click turning the order round; listed in
    // the order of the offices' codes until then.
    lsvKyotaku->header()->setSectionsClickable(true);
    connect(lsvKyotaku->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        const bool ascending = !(lsvKyotaku->header()->isSortIndicatorShown()
                                 && lsvKyotaku->header()->sortIndicatorSection() == column
                                 && lsvKyotaku->header()->sortIndicatorOrder() == Qt::AscendingOrder);
        lsvKyotaku->header()->setSortIndicatorShown(true);
        lsvKyotaku->sortItems(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    lsvKyotaku->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvKyotaku->setSelectionMode(QAbstractItemView::SingleSelection);
    lsvKyotaku->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsvKyotaku->setMinimumSize(800, 240);
    layout->addWidget(lsvKyotaku);
    connect(lsvKyotaku, &QTreeWidget::itemChanged, this, [this] { lsvKyotakuChange(); });
    auto* buttons = new QHBoxLayout;
    bibRepUpd = new QPushButton(QStringLiteral("設定"), this);
    bibRepUpd->setObjectName(QStringLiteral("bibRepUpd"));
    bibEnd = new QPushButton(QStringLiteral("閉じる"), this);
    bibEnd->setObjectName(QStringLiteral("bibEnd"));
    buttons->addStretch();
    buttons->addWidget(bibRepUpd);
    buttons->addWidget(bibEnd);
    layout->addLayout(buttons);
    connect(bibRepUpd, &QPushButton::clicked, this, [this] { bibRepUpdClick(); });
    connect(bibEnd, &QPushButton::clicked, this, [this] { bibEndClick(); });
}

int TfrmKyotaku::ItemIndex() const
{
    for (std::size_t i = 0; i < RdSksiItems.size(); ++i) {
        if (RdSksiItems[i]->isChecked())
            return int(i);
    }
    return -1;
}

void TfrmKyotaku::SetItemIndex(int index)
{
    if (index >= 0 && index < 3)
        RdSksiItems[std::size_t(index)]->setChecked(true);
}

void TfrmKyotaku::doShow()
{
    const bool prevention = fChkSinTeikyo200604(ServiceYM);
    RdSksiItems[2]->setVisible(prevention);
    const int offered = prevention ? 3 : 2;
    SetItemIndex(0);
    if (Kyotaku != nullptr) {
        // A kind the month does not offer selects the last offered item.
        const int kind = Kyotaku->Riyosya.KeikakuSakuseiKbn;
        if (kind >= 1)
            SetItemIndex(std::min(kind, offered) - 1);
    }
    RdSksiKbnClick();
    const bool editable = !(KakuteiDate > 0);
    RdSksiKbn->setEnabled(editable);
    bibRepUpd->setEnabled(editable);
    m_changed = false;
}

void TfrmKyotaku::RdSksiKbnClick()
{
    const int item = ItemIndex();
    if (item == 0 || item == 2) {
        lsvKyotaku->setVisible(true);
        ListKyotakuJigyosyo();
    } else
        lsvKyotaku->setVisible(false);
    m_changed = true;
}

void TfrmKyotaku::lsvKyotakuChange()
{
    if (!m_filling)
        m_changed = true;
}

bool TfrmKyotaku::ListKyotakuJigyosyo()
{
    m_filling = true;
    lsvKyotaku->clear();
    lsvKyotaku->header()->setSortIndicatorShown(false);
    QStringList codes;
    for (int code : planResources(ServiceYM, ItemIndex() == 2))
        codes << QString::number(code);
    const int planOffice = Kyotaku != nullptr ? Kyotaku->Riyosya.KyotakuJigyosyoCD : -1;
    bool ok = true;
    try {
        QCoreApplication::processEvents();
        m_qryWork1.close();
        // The resource codes are the program's own constants.
        m_qryWork1.setSql(QStringLiteral(
            "select distinct B.事業所名, B.事業所ＣＤ, A.社会資源ＣＤ, C.社会資源名, B.事業所番号"
            " from BASIC.サービス機関 A, BASIC.事業所マスタ B, BASIC.社会資源マスタ C"
            " where A.事業所ＣＤ = B.事業所ＣＤ and A.社会資源ＣＤ in (%1) and A.社会資源ＣＤ = C.社会資源ＣＤ"
            " order by B.事業所ＣＤ, A.社会資源ＣＤ").arg(codes.join(u',')));
        m_qryWork1.open();
        for (; !m_qryWork1.eof(); m_qryWork1.next()) {
            QCoreApplication::processEvents();
            const int office = int(m_qryWork1.field(QStringLiteral("事業所ＣＤ")).asInteger());
            const QString resource = m_qryWork1.field(QStringLiteral("社会資源名")).asText();
            QTreeWidgetItem* row = nullptr;
            for (int i = 0; i < lsvKyotaku->topLevelItemCount() && row == nullptr; ++i) {
                if (lsvKyotaku->topLevelItem(i)->data(0, kOfficeRole).toInt() == office)
                    row = lsvKyotaku->topLevelItem(i);
            }
            if (row != nullptr) {
                row->setText(2, row->text(2) + QStringLiteral("、") + resource);
                continue;
            }
            row = new QTreeWidgetItem(lsvKyotaku);
            row->setText(0, m_qryWork1.field(QStringLiteral("事業所番号")).asText());
            row->setText(1, m_qryWork1.field(QStringLiteral("事業所名")).asText());
            row->setText(2, resource);
            row->setData(0, kOfficeRole, office);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setCheckState(0, office == planOffice ? Qt::Checked : Qt::Unchecked);
        }
        m_qryWork1.close();
    } catch (const db::EngineError& error) {
        m_qryWork1.close();
        claims::showClaimDatabaseError(QStringLiteral("M3006"), {}, error, QStringLiteral("サービス機関"));
        ok = false;
    }
    m_filling = false;
    return ok;
}

bool TfrmKyotaku::setChoice()
{
    const int item = ItemIndex();
    int checked = 0;
    int office = 0;
    for (int i = 0; i < lsvKyotaku->topLevelItemCount(); ++i) {
        if (lsvKyotaku->topLevelItem(i)->checkState(0) == Qt::Checked) {
            ++checked;
            office = lsvKyotaku->topLevelItem(i)->data(0, kOfficeRole).toInt();
        }
    }
    if (item == 0 || item == 2) {
        const QString kind = item == 0 ? QStringLiteral("居宅支援事業所") : QStringLiteral("介護予防支援事業所");
        if (checked != 1) {
            zxcommon::fMsgBox(QStringLiteral("M3902"), {},
                              kind + (checked == 0 ? QStringLiteral("が選択されていません。")
                                                   : QStringLiteral("が複数選択されています。")));
            lsvKyotaku->setFocus();
            return false;
        }
    }
    if (Kyotaku != nullptr && item >= 0) {
        Kyotaku->Riyosya.KyotakuJigyosyoCD = item == 1 ? -1 : office;
        Kyotaku->Riyosya.KeikakuSakuseiKbn = item + 1;
    }
    return true;
}

void TfrmKyotaku::bibRepUpdClick()
{
    if (setChoice())
        setModalResult(ui::mrOk);
}

void TfrmKyotaku::bibEndClick()
{
    if (m_changed && !(KakuteiDate > 0)) {
        const ui::MessageAnswer answer = ZXR().MSaveCheck(QStringLiteral("設定"));
        if (answer == ui::MessageAnswer::Cancel)
            return;
        if (answer == ui::MessageAnswer::Yes) {
            bibRepUpdClick();
            return;
        }
    }
    setModalResult(ui::mrCancel);
}
