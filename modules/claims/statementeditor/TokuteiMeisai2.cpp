#include "modules/claims/statementeditor/TokuteiMeisai2.h"

#include "calc/FeeRevisionDates.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/statementeditor/ScreenControls.h"
#include "platform/db/DatabaseError.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace statementeditor;

namespace {

long long numberOf(const QString& text)
{
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

TfrmTokuteiMeisai2::TMasterChoice TfrmTokuteiMeisai2::masterOf(int serviceYM, int yosikiCD)
{
    if (fChkSinTeikyo200805(serviceYM)) {
        if (yosikiCD == 3 || yosikiCD == 8 || yosikiCD == 42)
            return {QStringLiteral("介護特別診療マスタ"), QStringLiteral("特別療養費明細設定"), QStringLiteral("特別療養費項目名")};
        if (yosikiCD == 43 || yosikiCD == 44 || yosikiCD == 92)
            return {QStringLiteral("介護特別診療マスタ2"), QStringLiteral("特別診療費明細設定"), QStringLiteral("特別診療費項目名")};
    }
    return {QStringLiteral("介護特定診療マスタ"), QStringLiteral("特定診療費明細設定"), QStringLiteral("特定診療費項目名")};
}

TfrmTokuteiMeisai2::TfrmTokuteiMeisai2(db::Database& database, QWidget* parent) : TDetailDialog(parent), m_query(database)
{
    setObjectName(QStringLiteral("frmTokuteiMeisai2"));
    setCaption(QStringLiteral("特定診療費明細設定"));
    auto* layout = new QVBoxLayout(this);
    sagTokuteiMeisai = grid(this, "sagTokuteiMeisai", 3, 2);
    sagTokuteiMeisai->SetCells(0, 0, QStringLiteral("識別番号"));
    sagTokuteiMeisai->SetCells(2, 0, QStringLiteral("単位数"));
    sagTokuteiMeisai->setColumnWidth(0, 74);
    sagTokuteiMeisai->setColumnWidth(1, 266);
    sagTokuteiMeisai->setColumnWidth(2, 68);
    sagTokuteiMeisai->setSelectionBehavior(QAbstractItemView::SelectRows);
    sagTokuteiMeisai->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sagTokuteiMeisai->setMinimumSize(440, 200);
    layout->addWidget(sagTokuteiMeisai);
    connect(sagTokuteiMeisai, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { sagTokuteiMeisaiClick(index.row()); });
    auto* form = new QFormLayout;
    edtTen = numberEdit(this, "edtTen", 4);
    edtHokenKai = numberEdit(this, "edtHokenKai", 2);
    edtHokenTen = numberEdit(this, "edtHokenTen", 6);
    edtKohiKai = numberEdit(this, "edtKohiKai", 2);
    edtKohiTen = numberEdit(this, "edtKohiTen", 6);
    edtTekiyo = numberEdit(this, "edtTekiyo", 64, false);
    edtSyobyo = new QPlainTextEdit(this);
    edtSyobyo->setObjectName(QStringLiteral("edtSyobyo"));
    edtSyobyo->setMaximumHeight(70);
    form->addRow(QStringLiteral("単位数："), edtTen);
    form->addRow(QStringLiteral("日数・回数："), edtHokenKai);
    form->addRow(QStringLiteral("保険対象単位数："), edtHokenTen);
    form->addRow(QStringLiteral("公費分回数等："), edtKohiKai);
    form->addRow(QStringLiteral("公費対象単位数："), edtKohiTen);
    form->addRow(QStringLiteral("摘要："), edtTekiyo);
    form->addRow(QStringLiteral("傷病名："), edtSyobyo);
    form->addRow(QString(), new QLabel(QStringLiteral("※複数ある場合は改行で区切ってください"), this));
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    QPushButton* settei = button(this, "bibSettei", QStringLiteral("設定"));
    QPushButton* modoru = button(this, "bibModoru", QStringLiteral("閉じる"));
    buttons->addStretch();
    buttons->addWidget(settei);
    buttons->addWidget(modoru);
    layout->addLayout(buttons);
    connect(settei, &QPushButton::clicked, this, [this] { bibSetteiClick(); });
    connect(modoru, &QPushButton::clicked, this, [this] { bibModoruClick(); });
    for (TZXEdit* e : {edtTen, edtHokenKai, edtKohiKai})
        connect(e, &QLineEdit::textChanged, this, [this] {
            markChanged();
            figures();
        });
    for (TZXEdit* e : {edtHokenTen, edtKohiTen, edtTekiyo})
        connect(e, &QLineEdit::textChanged, this, [this] { markChanged(); });
    connect(edtSyobyo, &QPlainTextEdit::textChanged, this, [this] { markChanged(); });
}

void TfrmTokuteiMeisai2::loadMaster(const QString& table)
{
    m_master.clear();
    try {
        m_query.close();
        // The table is one of the program's three master names.
        m_query.setSql(QStringLiteral(
            "select \"０２識別番号\", \"０６介護特定診療名称\", \"０７単位数\" from BASIC.%1"
            " where \"０１サービス種類CD\" = '60' and \"０４適用開始年月日\" <= :EndDate and \"０５適用終了年月日\" >= :StartDate"
            " order by \"０２識別番号\", \"０４適用開始年月日\" desc").arg(table));
        m_query.parameter(QStringLiteral("EndDate")).setText(QString::number(ServiceYM * 100 + 31));
        m_query.parameter(QStringLiteral("StartDate")).setText(QString::number(ServiceYM * 100 + 1));
        m_query.open();
        for (; !m_query.eof(); m_query.next())
            m_master.push_back({m_query.field(0).asText().mid(2, 2), m_query.field(1).asText(), m_query.field(2).asText()});
        m_query.close();
    } catch (const db::EngineError& error) {
        m_query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3006"), {}, error, QStringLiteral("介護特定診療マスタ"));
    }
}

void TfrmTokuteiMeisai2::fillGrid()
{
    sagTokuteiMeisai->SetRowCount(1);
    sagTokuteiMeisai->SetRowCount(std::max<int>(2, int(m_master.size()) + 1));
    for (int c = 0; c < 3; ++c)
        sagTokuteiMeisai->SetCells(c, 1, {});
    for (std::size_t i = 0; i < m_master.size(); ++i) {
        sagTokuteiMeisai->SetCells(0, int(i) + 1, m_master[i].SikibetuNo);
        sagTokuteiMeisai->SetCells(1, int(i) + 1, m_master[i].Meisyo);
        sagTokuteiMeisai->SetCells(2, int(i) + 1, m_master[i].Tani);
    }
    sagTokuteiMeisai->clearSelection();
    sagTokuteiMeisai->setCurrentIndex({});
}

void TfrmTokuteiMeisai2::clearEdits()
{
    for (TZXEdit* e : {edtTen, edtHokenKai, edtHokenTen, edtKohiKai, edtKohiTen, edtTekiyo})
        e->clear();
    edtSyobyo->clear();
}

void TfrmTokuteiMeisai2::doShow()
{
    m_filling = true;
    const TMasterChoice master = masterOf(ServiceYM, YosikiCD);
    setCaption(master.Caption);
    sagTokuteiMeisai->SetCells(1, 0, master.Header);
    sagTokuteiMeisai->setEnabled(true);
    clearEdits();
    loadMaster(master.Table);
    fillGrid();
    if (SyoriMode == 1 && Meisai != nullptr) {
        for (std::size_t i = 0; i < m_master.size(); ++i) {
            if (m_master[i].SikibetuNo == Meisai->SikibetuNo)
                sagTokuteiMeisai->SetRow(int(i) + 1);
        }
        sagTokuteiMeisai->setEnabled(false);
        edtTen->setText(Meisai->Tanisu);
        edtHokenKai->setText(Meisai->HokenKaisu);
        edtHokenTen->setText(Meisai->HokenTanisu);
        edtKohiKai->setText(Meisai->KohiKaisu);
        edtKohiTen->setText(Meisai->KohiTanisu);
        edtTekiyo->setText(Meisai->Tekiyo);
        edtSyobyo->setPlainText(Meisai->Syobyo.split(u',', Qt::SkipEmptyParts).join(u'\n'));
    }
    m_filling = false;
    resetMarks();
}

void TfrmTokuteiMeisai2::sagTokuteiMeisaiClick(int row)
{
    if (row < 1 || std::size_t(row) > m_master.size())
        return;
    sagTokuteiMeisai->SetRow(row);
    edtTen->setText(m_master[std::size_t(row - 1)].Tani);
    markChanged();
}

void TfrmTokuteiMeisai2::figures()
{
    if (m_filling)
        return;
    m_filling = true;
    const long long ten = numberOf(edtTen->text());
    const auto product = [ten](const QString& count) {
        const long long units = ten * numberOf(count);
        return units == 0 ? QString() : QString::number(units);
    };
    edtHokenTen->setText(product(edtHokenKai->text()));
    edtKohiTen->setText(product(edtKohiKai->text()));
    m_filling = false;
}

bool TfrmTokuteiMeisai2::checkFields()
{
    const auto refuse = [this](const QString& code, const QString& text, QWidget* focus) {
        zxcommon::fMsgBox(code, caption(), text);
        focus->setFocus();
        return false;
    };
    const int row = sagTokuteiMeisai->Row();
    if (row < 1 || std::size_t(row) > m_master.size() || !sagTokuteiMeisai->selectionModel()->hasSelection())
        return refuse(QStringLiteral("M3023"), QStringLiteral("特定診療費項目"), sagTokuteiMeisai);
    if (blank(edtTen->text()))
        return refuse(QStringLiteral("M3001"), QStringLiteral("単位数"), edtTen);
    const bool hokenKai = !blank(edtHokenKai->text());
    const bool hokenTen = !blank(edtHokenTen->text());
    const bool kohiKai = !blank(edtKohiKai->text());
    const bool kohiTen = !blank(edtKohiTen->text());
    if (hokenKai && !hokenTen)
        return refuse(QStringLiteral("M3001"), QStringLiteral("保険分単位数"), edtHokenTen);
    if (!hokenKai && hokenTen)
        return refuse(QStringLiteral("M3001"), QStringLiteral("回数"), edtHokenKai);
    if (kohiKai && !kohiTen)
        return refuse(QStringLiteral("M3001"), QStringLiteral("公費分単位数"), edtKohiTen);
    if (!kohiKai && kohiTen)
        return refuse(QStringLiteral("M3001"), QStringLiteral("公費回数"), edtKohiKai);
    if (!hokenKai && !kohiKai)
        return refuse(QStringLiteral("M3001"),
                      QStringLiteral("日数・回数、保険対象単位数、又は、公費分回数等、公費対象単位数"), edtHokenKai);
    return true;
}

void TfrmTokuteiMeisai2::writeDetail()
{
    if (Meisai == nullptr)
        return;
    const Item& item = m_master[std::size_t(sagTokuteiMeisai->Row() - 1)];
    TTokuteiMeisai& m = *Meisai;
    m.SikibetuNo = item.SikibetuNo;
    m.Kubun.clear();
    m.KubunCD.clear();
    m.Name = item.Meisyo;
    m.Tanisu = edtTen->text();
    m.HokenKaisu = edtHokenKai->text();
    m.HokenTanisu = edtHokenTen->text();
    m.KohiKaisu = edtKohiKai->text();
    m.KohiTanisu = edtKohiTen->text();
    m.Tekiyo = edtTekiyo->text();
    QStringList diseases;
    for (const QString& line : edtSyobyo->toPlainText().split(u'\n')) {
        if (!line.trimmed().isEmpty())
            diseases << line.trimmed();
    }
    m.Syobyo = diseases.join(u',');
}

void TfrmTokuteiMeisai2::clearForNext()
{
    clearEdits();
    sagTokuteiMeisai->setEnabled(true);
    fillGrid();
}
