/*
 * Carries the common part of the special-treatment dialogs: choosing an item, multiplying its
 * units by the insurance and public counts, and checking the result. A derived dialog supplies the
 * items through items() and may hook into the work through checkOwnFields and figuresChanged. A
 * click or a typed figure runs figures(), which refreshes the products and then calls
 * figuresChanged. m_filling is shared with the derived dialogs and suspends this while edits are
 * filled by code. Grid row n stands for items()[n - 1], so the grid must be refilled whenever
 * items() changes.
 */
#include "modules/claims/statementeditor/TokuteiDetailDialog.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/statementeditor/ScreenControls.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace statementeditor;

namespace {

// Blank text, or text that is not wholly a number, counts as 0, which figures() turns into an
// empty product.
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

// The items are not touched here, because items() is pure virtual and the derived part does not
// exist yet; a derived dialog calls fillGrid later.
TTokuteiDetailDialog::TTokuteiDetailDialog(db::Database& database, const char* name, QWidget* parent)
    : TDetailDialog(parent), m_query(database)
{
    setObjectName(QString::fromLatin1(name));
    m_layout = new QVBoxLayout(this);
    sagTokuteiMeisai = grid(this, "sagTokuteiMeisai", 3, 2);
    // The heading of column 1 is not set here; it is left to the derived dialog.
    sagTokuteiMeisai->SetCells(0, 0, QStringLiteral("識別番号"));
    sagTokuteiMeisai->SetCells(2, 0, QStringLiteral("単位数"));
    sagTokuteiMeisai->setColumnWidth(0, 74);
    sagTokuteiMeisai->setColumnWidth(1, 266);
    sagTokuteiMeisai->setColumnWidth(2, 68);
    sagTokuteiMeisai->setSelectionBehavior(QAbstractItemView::SelectRows);
    sagTokuteiMeisai->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sagTokuteiMeisai->setMinimumSize(440, 200);
    m_layout->addWidget(sagTokuteiMeisai);
    // The view's first data row is 0 and the grid's is 1, as row 0 is the heading.
    connect(sagTokuteiMeisai, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { sagTokuteiMeisaiClick(index.row() + 1); });
    m_fields = new QFormLayout;
    edtTen = numberEdit(this, "edtTen", 4);
    edtHokenKai = numberEdit(this, "edtHokenKai", 2);
    edtHokenTen = numberEdit(this, "edtHokenTen", 6);
    edtKohiKai = numberEdit(this, "edtKohiKai", 2);
    edtKohiTen = numberEdit(this, "edtKohiTen", 6);
    edtTekiyo = numberEdit(this, "edtTekiyo", 64, false);
    m_fields->addRow(QStringLiteral("単位数："), edtTen);
    m_fields->addRow(QStringLiteral("日数・回数："), edtHokenKai);
    m_fields->addRow(QStringLiteral("保険対象単位数："), edtHokenTen);
    m_fields->addRow(QStringLiteral("公費分回数等："), edtKohiKai);
    m_fields->addRow(QStringLiteral("公費対象単位数："), edtKohiTen);
    m_fields->addRow(QStringLiteral("摘要："), edtTekiyo);
    m_layout->addLayout(m_fields);
    m_layout->addLayout(closingRow());
    // The units change both products; a count only its own, so that units typed over the
    // other product stay.
    const std::pair<TZXEdit*, Products> products[] = {
        {edtTen, Products::Both}, {edtHokenKai, Products::Hoken}, {edtKohiKai, Products::Kohi}};
    for (const auto& [e, which] : products)
        connect(e, &QLineEdit::textChanged, this, [this, which] {
            markChanged();
            figures(which);
        });
    // Typing in a product or in the remark marks the dialog changed but calculates nothing, so the
    // typed text stands until units or a count change.
    for (TZXEdit* e : {edtHokenTen, edtKohiTen, edtTekiyo})
        connect(e, &QLineEdit::textChanged, this, [this] { markChanged(); });
}

void TTokuteiDetailDialog::fillGrid()
{
    const std::vector<Item>& shown = items();
    sagTokuteiMeisai->SetRowCount(1);
    // At least one row stays below the heading even without items. It is blanked next, and
    // chosenItem does not accept it, as it lies beyond items().size().
    sagTokuteiMeisai->SetRowCount(std::max<int>(2, int(shown.size()) + 1));
    for (int c = 0; c < 3; ++c)
        sagTokuteiMeisai->SetCells(c, 1, {});
    for (std::size_t i = 0; i < shown.size(); ++i) {
        sagTokuteiMeisai->SetCells(0, int(i) + 1, shown[i].SikibetuNo);
        sagTokuteiMeisai->SetCells(1, int(i) + 1, shown[i].Meisyo);
        sagTokuteiMeisai->SetCells(2, int(i) + 1, shown[i].Tani);
    }
    // The refill drops the selection, so a caller that wants an item chosen must call selectCode
    // afterwards.
    sagTokuteiMeisai->clearSelection();
    sagTokuteiMeisai->setCurrentIndex({});
}

void TTokuteiDetailDialog::clearEdits()
{
    // The remark is cleared last for a reason: with m_filling off, clearing the units or a count
    // runs figuresChanged, and a derived dialog may write a new remark there.
    for (TZXEdit* e : {edtTen, edtHokenKai, edtHokenTen, edtKohiKai, edtKohiTen, edtTekiyo})
        e->clear();
}

// The pointer leads into the vector of items() and holds only as long as that vector is unchanged.
const TTokuteiDetailDialog::Item* TTokuteiDetailDialog::chosenItem() const
{
    const int row = sagTokuteiMeisai->Row();
    // The selection is asked for as well as the row, since a row number alone does not show that
    // the user chose it.
    if (row < 1 || std::size_t(row) > items().size() || !sagTokuteiMeisai->selectionModel()->hasSelection())
        return nullptr;
    return &items()[std::size_t(row - 1)];
}

// Takes the code as the grid shows it, not as the record stores it. An unknown code leaves the
// selection as it was, which is empty right after fillGrid.
void TTokuteiDetailDialog::selectCode(const QString& code)
{
    const std::vector<Item>& shown = items();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i].SikibetuNo == code) {
            sagTokuteiMeisai->SetRow(int(i) + 1);
            return;
        }
    }
}

void TTokuteiDetailDialog::showFigures(const TTokuteiMeisai& item)
{
    // Each count is set before its product and the remark comes last, so the stored texts stand at
    // the end even if a change signal works something out in between.
    edtTen->setText(item.Tanisu);
    edtHokenKai->setText(item.HokenKaisu);
    edtHokenTen->setText(item.HokenTanisu);
    edtKohiKai->setText(item.KohiKaisu);
    edtKohiTen->setText(item.KohiTanisu);
    edtTekiyo->setText(item.Tekiyo);
}

void TTokuteiDetailDialog::writeFigures(TTokuteiMeisai& item, const Item& chosen) const
{
    // The name comes from the master item, the figures from the edits. The item's code is not
    // written here and remains the derived dialog's task.
    item.Name = chosen.Meisyo;
    item.Tanisu = edtTen->text();
    item.HokenKaisu = edtHokenKai->text();
    item.HokenTanisu = edtHokenTen->text();
    item.KohiKaisu = edtKohiKai->text();
    item.KohiTanisu = edtKohiTen->text();
    item.Tekiyo = edtTekiyo->text();
}

void TTokuteiDetailDialog::sagTokuteiMeisaiClick(int row)
{
    if (row < 1 || std::size_t(row) > items().size())
        return;
    sagTokuteiMeisai->SetRow(row);
    // Units that differ from those shown fire textChanged, and figures() then renews both products
    // with the counts already typed.
    edtTen->setText(items()[std::size_t(row - 1)].Tani);
    // Units equal to those shown change no figure, but what is made of the item follows it.
    figuresChanged();
    markChanged();
}

// With units 25 and an insurance count of 4 the insurance product becomes 100; a blank public
// count gives 0 and so an empty public product. A changed public count leaves the insurance
// product alone, typed or not.
void TTokuteiDetailDialog::figures(Products which)
{
    if (m_filling)
        return;
    // Set while the results are written, so that a figuresChanged which alters units or a count
    // cannot start this method again.
    m_filling = true;
    const long long ten = numberOf(edtTen->text());
    const auto product = [ten](const QString& count) {
        const long long units = ten * numberOf(count);
        return units == 0 ? QString() : QString::number(units);
    };
    // Each test names the other side, so Both passes the two of them.
    if (which != Products::Kohi)
        edtHokenTen->setText(product(edtHokenKai->text()));
    if (which != Products::Hoken)
        edtKohiTen->setText(product(edtKohiKai->text()));
    // Called after the products are in place, and still under m_filling.
    figuresChanged();
    m_filling = false;
}

bool TTokuteiDetailDialog::refuse(const QString& code, const QString& text, QWidget* focus)
{
    zxcommon::fMsgBox(code, caption(), text);
    focus->setFocus();
    return false;
}

// Stops at the first fault, so one message is shown at a time and the focus goes to the edit
// concerned. The item comes first, as the other fields describe it.
bool TTokuteiDetailDialog::checkFields()
{
    if (chosenItem() == nullptr)
        return refuse(QStringLiteral("M3023"), QStringLiteral("特定診療費項目"), sagTokuteiMeisai);
    if (!checkOwnFields())
        return false;
    if (blank(edtTen->text()))
        return refuse(QStringLiteral("M3001"), QStringLiteral("単位数"), edtTen);
    // The derived dialog names the count fields, so that the messages can follow its own wording.
    const CountLabels labels = countLabels();
    const bool hokenKai = !blank(edtHokenKai->text());
    const bool hokenTen = !blank(edtHokenTen->text());
    const bool kohiKai = !blank(edtKohiKai->text());
    const bool kohiTen = !blank(edtKohiTen->text());
    // A count and its units must both be given or both be blank: count 4 with 100 units passes,
    // count 4 alone is refused at the units.
    if (hokenKai && !hokenTen)
        return refuse(QStringLiteral("M3001"), labels.HokenTen, edtHokenTen);
    if (!hokenKai && hokenTen)
        return refuse(QStringLiteral("M3001"), labels.HokenKai, edtHokenKai);
    if (kohiKai && !kohiTen)
        return refuse(QStringLiteral("M3001"), labels.KohiTen, edtKohiTen);
    if (!kohiKai && kohiTen)
        return refuse(QStringLiteral("M3001"), labels.KohiKai, edtKohiKai);
    // By now each pair is complete or blank, so looking at the two counts is enough to tell that
    // neither the insurance nor the public side was given.
    if (!hokenKai && !kohiKai)
        return refuse(QStringLiteral("M3001"),
                      QStringLiteral("日数・回数、保険対象単位数、又は、公費分回数等、公費対象単位数"), edtHokenKai);
    return true;
}
