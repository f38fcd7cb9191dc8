#include "modules/claims/statementeditor/RKD00313.h"

#include "framework/forms/controls/ZXStringDataGrid.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/statementeditor/MasterCodes.h"
#include "modules/claims/statementeditor/RKD00314.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace statementeditor;

TfrmByoinKensaku::TfrmByoinKensaku(db::Database& database, QWidget* parent) : ui::Form(parent), m_database(database)
{
    setObjectName(QStringLiteral("frmByoinKensaku"));
    setCaption(QStringLiteral("医療機関検索"));
    auto* layout = new QVBoxLayout(this);
    sgdByoin = new TZXStringDataGrid(this);
    sgdByoin->setObjectName(QStringLiteral("sgdByoin"));
    sgdByoin->SetColCount(12);
    sgdByoin->SetRowCount(2);
    sgdByoin->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgdByoin->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgdByoin->setMinimumSize(900, 360);
    layout->addWidget(sgdByoin);
    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromUtf8(name));
        buttons->addWidget(b);
        return b;
    };
    bibSentaku = button("bibSentaku", "選択");
    buttons->addSpacing(16);
    bibSinki = button("bibSinki", "新規");
    bibSyusei = button("bibSyusei", "編集");
    bibCopy = button("bibCopy", "複写");
    bibDel = button("bibDel", "削除");
    buttons->addStretch();
    bibModoru = button("bibModoru", "閉じる");
    layout->addLayout(buttons);
    connect(bibSentaku, &QPushButton::clicked, this, [this] { bibSentakuClick(); });
    connect(sgdByoin, &QAbstractItemView::doubleClicked, this, [this] { bibSentakuClick(); });
    connect(bibSinki, &QPushButton::clicked, this, [this] { bibSinkiClick(); });
    connect(bibSyusei, &QPushButton::clicked, this, [this] { bibSyuseiClick(); });
    connect(bibCopy, &QPushButton::clicked, this, [this] { bibCopyClick(); });
    connect(bibDel, &QPushButton::clicked, this, [this] { bibDelClick(); });
    connect(bibModoru, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
    frmByoinToroku = std::make_unique<TfrmByoinToroku>(database, *sgdByoin);
}

TfrmByoinKensaku::~TfrmByoinKensaku() = default;

bool TfrmByoinKensaku::fByoinKensaku(TByoinKensaku& request)
{
    m_current = request;
    m_chosen = {};
    if (showModal() != ui::mrOk)
        return false;
    request = m_chosen;
    return true;
}

void TfrmByoinKensaku::doShow()
{
    sgdByoin->SetColCount(12);
    sgdByoin->SetRowCount(1);
    sgdByoin->SetRowCount(2);
    for (int c = 0; c < 12; ++c)
        sgdByoin->SetCells(c, 1, {});
    const std::pair<const char*, int> columns[] = {{"医療機関名", 200}, {"医療機関カナ", 200}, {"郵便番号", 100},
                                                   {"住所１", 300},     {"住所２", 300},       {"電話番号", 135},
                                                   {"夜間電話番号", 135}, {"ＦＡＸ番号", 135},   {"地域", 100},
                                                   {"医療機関分類", 0}, {"医療機関コード", 0}, {"地域コード", 0}};
    for (int c = 0; c < 12; ++c) {
        sgdByoin->SetCells(c, 0, QString::fromUtf8(columns[c].first));
        sgdByoin->setColumnWidth(c, columns[c].second);
        sgdByoin->setColumnHidden(c, columns[c].second == 0);
    }
    for (QPushButton* b : {bibSinki, bibSyusei, bibCopy, bibDel})
        b->setEnabled(true);
    fillList();
    sgdByoin->SetRow(1);
    for (int r = 1; r < sgdByoin->RowCount(); ++r) {
        if (!m_current.Code.isEmpty() && sgdByoin->Cells(cCode, r) == m_current.Code
            && sgdByoin->Cells(cBunrui, r) == m_current.Bunrui)
            sgdByoin->SetRow(r);
    }
    sgdByoin->setFocus();
}

bool TfrmByoinKensaku::fillList()
{
    db::Query query(m_database);
    try {
        query.setSql(QStringLiteral(
            "select A.*, B.名称 from BASIC.医療機関マスタ A, BASIC.各種名称マスタ B"
            " where A.地域ＣＤ = B.ＣＤ and B.区分 = '地域区分' order by A.医療機関ＣＤ"));
        query.open();
        int row = 1;
        for (; !query.eof(); query.next(), ++row) {
            sgdByoin->SetRowCount(std::max(sgdByoin->RowCount(), row + 1));
            const auto text = [&query](const char* column) { return query.field(QString::fromUtf8(column)).asText(); };
            const QString cells[] = {text("医療機関名"), text("医療機関名カナ"), text("郵便番号"), text("住所１"),
                                     text("住所２"),     text("ＴＥＬ１"),       text("ＴＥＬ２"), text("ＦＡＸ"),
                                     text("名称"),       text("医療機関分類"),
                                     QString::number(query.field(QStringLiteral("医療機関ＣＤ")).asInteger()), text("地域ＣＤ")};
            for (int c = 0; c < 12; ++c)
                sgdByoin->SetCells(c, row, cells[c]);
        }
        query.close();
    } catch (const db::EngineError& error) {
        query.close();
        sgdByoin->SetRowCount(1);
        sgdByoin->SetRowCount(2);
        claims::showClaimDatabaseError(QStringLiteral("M3008"), {}, error, QStringLiteral("医療機関"));
        return false;
    }
    return true;
}

void TfrmByoinKensaku::bibSentakuClick()
{
    const int row = sgdByoin->Row();
    if (row < 1 || sgdByoin->Cells(cCode, row).isEmpty()) {
        zxcommon::fMsgBox(QStringLiteral("M3013"), {}, QStringLiteral("医療機関の情報がありません。"));
        return;
    }
    m_chosen = {sgdByoin->Cells(cBunrui, row), sgdByoin->Cells(cName, row), sgdByoin->Cells(cCode, row)};
    setModalResult(ui::mrOk);
}

void TfrmByoinKensaku::bibSinkiClick()
{
    addBottomRowIfUsed(*sgdByoin, cKana);
    frmByoinToroku->fByoinToroku({caption(), 1});
    dropEmptyBottomRow(*sgdByoin, cName);
}

void TfrmByoinKensaku::bibSyuseiClick()
{
    const int row = sgdByoin->Row();
    if (row < 1 || sgdByoin->Cells(cName, row).isEmpty()) {
        zxcommon::fMsgBox(QStringLiteral("M3013"), {}, QStringLiteral("医療機関(修正)"), QStringLiteral("医療機関の情報がありません。"));
        return;
    }
    frmByoinToroku->fByoinToroku({caption(), 2});
}

void TfrmByoinKensaku::bibCopyClick()
{
    const int row = sgdByoin->Row();
    if (row < 1 || sgdByoin->Cells(cName, row).isEmpty()) {
        zxcommon::fMsgBox(QStringLiteral("M3013"), {}, QStringLiteral("医療機関(コピー)"), QStringLiteral("医療機関の情報がありません。"));
        return;
    }
    addBottomRowIfUsed(*sgdByoin, cKana);
    sgdByoin->SetRow(row);
    frmByoinToroku->fByoinToroku({caption(), 3});
    dropEmptyBottomRow(*sgdByoin, cName);
}

void TfrmByoinKensaku::bibDelClick()
{
    const int row = sgdByoin->Row();
    if (row < 1 || sgdByoin->Cells(cName, row).isEmpty()) {
        zxcommon::fMsgBox(QStringLiteral("M3013"), {}, QStringLiteral("医療機関(削除)"), QStringLiteral("医療機関の情報がありません。"));
        return;
    }
    if (zxcommon::fMsgBox(QStringLiteral("M4002"), {}, QStringLiteral("選択されている医療機関を削除")) != zxcommon::AnswerYes)
        return;
    if (frmByoinToroku->fByoinToroku({caption(), 4}))
        removeGridRow(*sgdByoin, row);
}
