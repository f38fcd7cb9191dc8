#include "modules/claims/statementeditor/RKD00311.h"

#include "framework/forms/controls/ZXStringDataGrid.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/statementeditor/MasterCodes.h"
#include "modules/claims/statementeditor/RKD00312.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kName = 0;
constexpr int kKana = 1;
constexpr int kCode = 2;

} // namespace

TfrmByomeiKensaku::TfrmByomeiKensaku(db::Database& database, QWidget* parent) : ui::Form(parent), m_database(database)
{
    setObjectName(QStringLiteral("frmByomeiKensaku"));
    setCaption(QStringLiteral("病名検索"));
    auto* layout = new QVBoxLayout(this);
    sgdByomei = new TZXStringDataGrid(this);
    sgdByomei->setObjectName(QStringLiteral("sgdByomei"));
    sgdByomei->SetColCount(3);
    sgdByomei->SetRowCount(2);
    sgdByomei->setMinimumSize(640, 360);
    layout->addWidget(sgdByomei);
    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromUtf8(name));
        buttons->addWidget(b);
        return b;
    };
    BitBtn2 = button("BitBtn2", "選択");
    buttons->addSpacing(16);
    bibSinki = button("bibSinki", "新規");
    bibSyusei = button("bibSyusei", "編集");
    bibCopy = button("bibCopy", "複写");
    bibDel = button("bibDel", "削除");
    buttons->addStretch();
    bibModoru = button("bibModoru", "閉じる");
    layout->addLayout(buttons);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { bibSentakuClick(); });
    connect(sgdByomei, &QAbstractItemView::doubleClicked, this, [this] { bibSentakuClick(); });
    connect(bibSinki, &QPushButton::clicked, this, [this] { bibSiTorokuClick(); });
    connect(bibSyusei, &QPushButton::clicked, this, [this] { bibSyuseiClick(); });
    connect(bibCopy, &QPushButton::clicked, this, [this] { bibCopyClick(); });
    connect(bibDel, &QPushButton::clicked, this, [this] { bibDelClick(); });
    connect(bibModoru, &QPushButton::clicked, this, [this] { bibTojiruClick(); });
    frmByomeiToroku = std::make_unique<TfrmByomeiToroku>(database, *sgdByomei);
}

TfrmByomeiKensaku::~TfrmByomeiKensaku() = default;

bool TfrmByomeiKensaku::fByomeiKensaku(QString& name, QString& code)
{
    m_code = code;
    m_chosenName.clear();
    m_chosenCode.clear();
    if (showModal() != ui::mrOk)
        return false;
    name = m_chosenName;
    code = m_chosenCode;
    return true;
}

void TfrmByomeiKensaku::doShow()
{
    sgdByomei->SetColCount(3);
    sgdByomei->SetRowCount(1);
    sgdByomei->SetRowCount(2);
    for (int c = 0; c < 3; ++c)
        sgdByomei->SetCells(c, 1, {});
    sgdByomei->SetCells(kName, 0, QStringLiteral("病名"));
    sgdByomei->SetCells(kKana, 0, QStringLiteral("病名カナ"));
    sgdByomei->setColumnWidth(kName, 300);
    sgdByomei->setColumnWidth(kKana, 300);
    sgdByomei->setColumnHidden(kCode, true);
    for (QPushButton* b : {bibSinki, bibSyusei, bibCopy, bibDel})
        b->setEnabled(true);
    fillList();
    sgdByomei->SetRow(1);
    for (int r = 1; r < sgdByomei->RowCount(); ++r) {
        if (!m_code.isEmpty() && sgdByomei->Cells(kCode, r) == m_code)
            sgdByomei->SetRow(r);
    }
    setCaption(QStringLiteral("病名検索"));
}

bool TfrmByomeiKensaku::fillList()
{
    db::Query query(m_database);
    try {
        query.setSql(QStringLiteral("select 病名ＣＤ, 病名カナ, 病名 from BASIC.病名マスタ order by 病名ＣＤ"));
        query.open();
        int row = 1;
        for (; !query.eof(); query.next(), ++row) {
            sgdByomei->SetRowCount(std::max(sgdByomei->RowCount(), row + 1));
            sgdByomei->SetCells(kName, row, query.field(QStringLiteral("病名")).asText());
            sgdByomei->SetCells(kKana, row, query.field(QStringLiteral("病名カナ")).asText());
            sgdByomei->SetCells(kCode, row, QString::number(query.field(QStringLiteral("病名ＣＤ")).asInteger()));
        }
        query.close();
    } catch (const db::EngineError& error) {
        query.close();
        sgdByomei->SetRowCount(2);
        for (int c = 0; c < 3; ++c)
            sgdByomei->SetCells(c, 1, {});
        claims::showClaimDatabaseError(QStringLiteral("M3006"), {}, error, QStringLiteral("病名マスタ"));
        return false;
    }
    return true;
}

void TfrmByomeiKensaku::bibSentakuClick()
{
    const int row = sgdByomei->Row();
    if (row < 1 || sgdByomei->Cells(kCode, row).isEmpty()) {
        zxcommon::fMsgBox(QStringLiteral("M3013"), {}, QStringLiteral("病名検索(選択)"), QStringLiteral("病名の情報がありません。"));
        return;
    }
    m_chosenName = sgdByomei->Cells(kName, row);
    m_chosenCode = sgdByomei->Cells(kCode, row);
    setModalResult(ui::mrOk);
}

void TfrmByomeiKensaku::bibSiTorokuClick()
{
    statementeditor::addBottomRowIfUsed(*sgdByomei, kKana);
    frmByomeiToroku->fByomeiToroku({caption(), 1});
    statementeditor::dropEmptyBottomRow(*sgdByomei, kName);
}

void TfrmByomeiKensaku::bibSyuseiClick()
{
    const int row = sgdByomei->Row();
    if (row < 1 || sgdByomei->Cells(kName, row).isEmpty()) {
        zxcommon::fMsgBox(QStringLiteral("M3013"), {}, QStringLiteral("病名(修正)"), QStringLiteral("病名の情報がありません。"));
        return;
    }
    frmByomeiToroku->fByomeiToroku({caption(), 2});
}

void TfrmByomeiKensaku::bibCopyClick()
{
    const int row = sgdByomei->Row();
    if (row < 1 || sgdByomei->Cells(kName, row).isEmpty()) {
        zxcommon::fMsgBox(QStringLiteral("M3013"), {}, QStringLiteral("病名(コピー)"), QStringLiteral("病名の情報がありません。"));
        return;
    }
    statementeditor::addBottomRowIfUsed(*sgdByomei, kKana);
    sgdByomei->SetRow(row);
    frmByomeiToroku->fByomeiToroku({caption(), 3});
    statementeditor::dropEmptyBottomRow(*sgdByomei, kName);
}

void TfrmByomeiKensaku::bibDelClick()
{
    const int row = sgdByomei->Row();
    if (row < 1 || sgdByomei->Cells(kName, row).isEmpty()) {
        zxcommon::fMsgBox(QStringLiteral("M3013"), {}, QStringLiteral("病名(削除)"), QStringLiteral("病名の情報がありません。"));
        return;
    }
    if (zxcommon::fMsgBox(QStringLiteral("M4002"), {}, QStringLiteral("選択されている病名を削除")) != zxcommon::AnswerYes)
        return;
    if (!frmByomeiToroku->fByomeiToroku({caption(), 4}))
        return;
    statementeditor::removeGridRow(*sgdByomei, row);
}

void TfrmByomeiKensaku::bibTojiruClick()
{
    setModalResult(ui::mrCancel);
}
