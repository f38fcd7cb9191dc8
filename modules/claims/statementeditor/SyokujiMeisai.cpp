/*
 * Edits one meal line by choosing an item from the care-service master and giving its text, price,
 * days and amount. doShow reads the month's items into m_master and fills the grid, whose row n
 * stands for m_master[n - 1]. A click copies the item's name and price into the edits, and a
 * change of price or days works out the amount again. checkFields has to pass before writeDetail,
 * which uses the selected row as an index. m_filling keeps stored amounts from being recalculated
 * while a record is shown.
 */
#include "modules/claims/statementeditor/SyokujiMeisai.h"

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
#include <QPushButton>
#include <QVBoxLayout>

using namespace statementeditor;

// ServiceYM must be set before the dialog is shown, and Meisai too for an existing line, because
// doShow reads both; the constructor only builds the controls.
TfrmSyokujiMeisai::TfrmSyokujiMeisai(db::Database& database, QWidget* parent) : TDetailDialog(parent), m_query(database)
{
    setObjectName(QStringLiteral("frmSyokujiMeisai"));
    setCaption(QStringLiteral("食事費用明細設定"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("食事費用明細一覧："), this));
    sagSyokujiMeisai = grid(this, "sagSyokujiMeisai", 3, 2);
    sagSyokujiMeisai->SetCells(0, 0, QStringLiteral("サービス内容"));
    sagSyokujiMeisai->SetCells(1, 0, QStringLiteral("サービスコード"));
    sagSyokujiMeisai->SetCells(2, 0, QStringLiteral("単価"));
    sagSyokujiMeisai->setColumnWidth(0, 272);
    sagSyokujiMeisai->setColumnWidth(1, 106);
    sagSyokujiMeisai->setColumnWidth(2, 74);
    sagSyokujiMeisai->setSelectionBehavior(QAbstractItemView::SelectRows);
    sagSyokujiMeisai->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sagSyokujiMeisai->setMinimumSize(480, 180);
    layout->addWidget(sagSyokujiMeisai);
    // The view counts data rows from 0 while the grid counts its heading as row 0, hence the 1
    // added: view row 0 is grid row 1 and m_master[0].
    connect(sagSyokujiMeisai, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { sagSyokujiMeisaiClick(index.row() + 1); });
    auto* form = new QFormLayout;
    edtNaiyo = numberEdit(this, "edtNaiyo", 32, false);
    edtTanka = numberEdit(this, "edtTanka", 4);
    edtHi = numberEdit(this, "edtHi", 2);
    edtGaku = numberEdit(this, "edtGaku", 6);
    form->addRow(QStringLiteral("サービス内容："), edtNaiyo);
    form->addRow(QStringLiteral("単価："), edtTanka);
    form->addRow(QStringLiteral("日数："), edtHi);
    form->addRow(QStringLiteral("金額："), edtGaku);
    layout->addLayout(form);
    layout->addLayout(closingRow());
    // Only price and days lead to amount(). The amount edit is not among them, so a typed amount
    // stays until one of these two changes.
    for (TZXEdit* e : {edtTanka, edtHi})
        connect(e, &QLineEdit::textChanged, this, [this] {
            markChanged();
            amount();
        });
    for (TZXEdit* e : {edtNaiyo, edtGaku})
        connect(e, &QLineEdit::textChanged, this, [this] { markChanged(); });
}

void TfrmSyokujiMeisai::fillGrid()
{
    sagSyokujiMeisai->setEnabled(true);
    // Cut down to the heading first, so that no item rows of the last fill are carried over.
    sagSyokujiMeisai->SetRowCount(1);
    // One heading row and one row for each item, but never fewer than 2: three items give 4 rows,
    // none gives 2. The spare row stays blank, which is why row 1 is emptied below.
    sagSyokujiMeisai->SetRowCount(std::max<int>(2, int(m_master.size()) + 1));
    for (int c = 0; c < 3; ++c)
        sagSyokujiMeisai->SetCells(c, 1, {});
    for (std::size_t i = 0; i < m_master.size(); ++i) {
        sagSyokujiMeisai->SetCells(0, int(i) + 1, m_master[i].Ryakusyo);
        sagSyokujiMeisai->SetCells(1, int(i) + 1, m_master[i].KoumokuCD);
        sagSyokujiMeisai->SetCells(2, int(i) + 1, m_master[i].Tani);
    }
    // Refilling leaves no item chosen; checkFields refuses until the user or doShow selects one.
    sagSyokujiMeisai->clearSelection();
    sagSyokujiMeisai->setCurrentIndex({});
}

void TfrmSyokujiMeisai::doShow()
{
    // Held until the edits are filled, because setting price or days fires textChanged and
    // amount() would put the product over the stored amount.
    m_filling = true;
    m_master.clear();
    try {
        m_query.close();
        m_query.setSql(QStringLiteral(
            "select \"０６サービス略称\", \"０１サービス種類CD\", \"０２サービス項目CD\", \"０７単位数\" from BASIC.介護サービスマスタ"
            " where \"０１サービス種類CD\" = '50' and \"０４適用開始年月日\" <= :EndDate and \"０５適用終了年月日\" >= :StartDate"
            " and \"１５合成識別区分\" between '1' and '2'"
            " order by \"０１サービス種類CD\", \"０２サービス項目CD\", \"０３履歴番号\" desc"));
        // The bounds are the month's first day and a day 31 whatever the month's length: 200304
        // gives 20030401 and 20030431. An item valid on just part of the month is therefore
        // offered as well.
        m_query.parameter(QStringLiteral("EndDate")).setText(QString::number(ServiceYM * 100 + 31));
        m_query.parameter(QStringLiteral("StartDate")).setText(QString::number(ServiceYM * 100 + 1));
        m_query.open();
        // The code is kept as kind, "･" and item, for example "50･1111", the same form in which
        // the grid shows it and the stored line is compared.
        for (; !m_query.eof(); m_query.next())
            m_master.push_back({m_query.field(0).asText(), m_query.field(1).asText() + QStringLiteral("･") + m_query.field(2).asText(),
                                m_query.field(3).asText()});
        m_query.close();
    } catch (const db::EngineError& error) {
        m_query.close();
        // After the message the dialog still opens, with such items as were read before the
        // failure.
        claims::showClaimDatabaseError(QStringLiteral("M3006"), {}, error, QStringLiteral("介護サービスマスタ"));
    }
    for (TZXEdit* e : {edtNaiyo, edtTanka, edtHi, edtGaku})
        e->clear();
    fillGrid();
    if (SyoriMode == 1 && Meisai != nullptr) {
        // Puts a stored code into the grid's form: "501111" becomes "50･1111".
        const QString code = Meisai->ServiceCode.left(2) + QStringLiteral("･") + Meisai->ServiceCode.mid(2, 4);
        for (std::size_t i = 0; i < m_master.size(); ++i) {
            if (m_master[i].KoumokuCD == code)
                sagSyokujiMeisai->SetRow(int(i) + 1);
        }
        // The item of an existing line cannot be changed, only its figures. fillGrid enables the
        // grid again for the next use.
        sagSyokujiMeisai->setEnabled(false);
        edtNaiyo->setText(Meisai->ServiceName);
        edtTanka->setText(Meisai->Tensu);
        edtHi->setText(Meisai->Nissu);
        edtGaku->setText(Meisai->ServiceTensu);
    }
    m_filling = false;
    // Comes last, since the edits call markChanged while they are being filled too.
    resetMarks();
}

void TfrmSyokujiMeisai::sagSyokujiMeisaiClick(int row)
{
    // Refuses the heading and the blank row that an empty master leaves in the grid.
    if (row < 1 || std::size_t(row) > m_master.size())
        return;
    sagSyokujiMeisai->SetRow(row);
    edtNaiyo->setText(m_master[std::size_t(row - 1)].Ryakusyo);
    // A price that differs from the one shown also sets the amount, through textChanged.
    edtTanka->setText(m_master[std::size_t(row - 1)].Tani);
    markChanged();
}

void TfrmSyokujiMeisai::amount()
{
    if (m_filling)
        return;
    // Text that is not a number counts as 0. Price "500" and days "3" give 1500; with either of
    // them blank the product is 0 and the amount is emptied rather than showing "0".
    const long long product = edtTanka->text().trimmed().toLongLong() * edtHi->text().trimmed().toLongLong();
    edtGaku->setText(product == 0 ? QString() : QString::number(product));
}

bool TfrmSyokujiMeisai::checkFields()
{
    const auto refuse = [this](const QString& code, const QString& text, QWidget* focus) {
        zxcommon::fMsgBox(code, caption(), text);
        focus->setFocus();
        return false;
    };
    const int row = sagSyokujiMeisai->Row();
    // A current row is not enough, it must also be selected and belong to an item; with an empty
    // master, row 1 exists but is refused here.
    if (row < 1 || std::size_t(row) > m_master.size() || !sagSyokujiMeisai->selectionModel()->hasSelection())
        return refuse(QStringLiteral("M3023"), QStringLiteral("食事費用項目"), sagSyokujiMeisai);
    if (edtNaiyo->text().trimmed().isEmpty())
        return refuse(QStringLiteral("M3001"), QStringLiteral("サービス内容"), edtNaiyo);
    // Price and days go together: one without the other is refused at the missing edit, while a
    // line with neither passes.
    const bool price = !edtTanka->text().trimmed().isEmpty();
    const bool days = !edtHi->text().trimmed().isEmpty();
    if (days && !price)
        return refuse(QStringLiteral("M3001"), QStringLiteral("単価"), edtTanka);
    if (!days && price)
        return refuse(QStringLiteral("M3001"), QStringLiteral("日数"), edtHi);
    return true;
}

void TfrmSyokujiMeisai::writeDetail()
{
    if (Meisai == nullptr)
        return;
    const int row = sagSyokujiMeisai->Row();
    Meisai->ServiceName = edtNaiyo->text();
    // The row is not checked again here, so checkFields must have accepted it. Removing the "･"
    // restores the stored form: "50･1111" becomes "501111".
    Meisai->ServiceCode = QString(m_master[std::size_t(row - 1)].KoumokuCD).remove(u'･');
    Meisai->Tensu = edtTanka->text();
    Meisai->Nissu = edtHi->text();
    Meisai->ServiceTensu = edtGaku->text();
}

// Clearing price or days runs amount() as m_filling is off, which empties the amount as well; the
// order of the edits does not matter.
void TfrmSyokujiMeisai::clearForNext()
{
    for (TZXEdit* e : {edtNaiyo, edtTanka, edtHi, edtGaku})
        e->clear();
    fillGrid();
}
