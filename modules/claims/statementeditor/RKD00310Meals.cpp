// The statement screen's meal costs of facility statements from April 2003: the meal lines
// (service kind 50) of the payer shown, added, changed, deleted and moved through their
// dialog and kept after the service lines, and the payer's meal totals as typed.

#include "modules/claims/statementeditor/RKD00310.h"

#include "framework/core/FuncParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/business/MasterInfo.h"
#include "framework/business/MasterRecords.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/statementeditor/DetailLists.h"
#include "modules/claims/statementeditor/ScreenControls.h"
#include "modules/claims/statementeditor/SyokujiMeisai.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace statementeditor;

namespace {

// Shows and edits the meal lines that sit in the payer's Lines together with its service lines,
// told apart by a service code starting with "50". The table has no link of its own to the record:
// row r stands for the r-th position found by mealPositions, so each command works the positions
// out afresh, changes Lines and fills the table again. The totals go both ways through mealField,
// which ties each edit field to its text in the record. m_dispLock keeps the filling of those
// fields from being stored as typing.
bool isMealLine(const THknRepKohiBetuMeisai& line)
{
    return line.ServiceCode.startsWith(QLatin1String("50"));
}

// The positions of the payer's meal lines among its lines.
std::vector<std::size_t> mealPositions(const THknRepKohiBetu& kohi)
{
    // With codes starting 11, 50, 11, 50 the result is 1 and 3, so table row 2 is Lines[3].
    // Adding, deleting or reordering lines makes the positions out of date.
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < kohi.Lines.size(); ++i) {
        if (isMealLine(*kohi.Lines[i]))
            positions.push_back(i);
    }
    return positions;
}

// The service lines first, the meal lines after them, each in their order.
void mealsLast(THknRepKohiBetu& kohi)
{
    // The stable form is needed because the order within the meals is the one the user set with
    // the move buttons.
    std::stable_partition(kohi.Lines.begin(), kohi.Lines.end(), [](const auto& line) { return !isMealLine(*line); });
}

} // namespace

void TfrmPMeisai::buildMealTab()
{
    auto* box = new QVBoxLayout(tbsSyokuji2);
    box->addWidget(new QLabel(QStringLiteral("食事費用明細一覧："), tbsSyokuji2));
    lvsSyokujiMeisai = grid(tbsSyokuji2, "lvsSyokujiMeisai", 5, 2);
    const std::pair<const char*, int> columns[] = {{"サービス内容", 260}, {"サービスコード", 110}, {"単価", 70}, {"日数", 60}, {"金額", 90}};
    for (int c = 0; c < 5; ++c) {
        lvsSyokujiMeisai->SetCells(c, 0, QString::fromUtf8(columns[c].first));
        lvsSyokujiMeisai->setColumnWidth(c, columns[c].second);
    }
    lvsSyokujiMeisai->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvsSyokujiMeisai->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* list = new QHBoxLayout;
    list->addWidget(lvsSyokujiMeisai, 1);
    auto* commands = new QVBoxLayout;
    // The table is handed over together with its commands; the two move buttons share one handler
    // that takes the step.
    detailCommands(tbsSyokuji2, *commands, {"bibSAdd", "bibSEdit", "bibSDel", "bibSUp", "bibSDown"},
                   {&bibSAdd, &bibSEdit, &bibSDel, &bibSUp, &bibSDown}, *lvsSyokujiMeisai,
                   {[this] { bibSAddClick(); }, [this] { bibSEditClick(); }, [this] { bibSDelClick(); },
                    [this](int step) { MoveSyokujiRow(step); }});
    list->addLayout(commands);
    box->addLayout(list, 1);
    auto* totals = new QGroupBox(QStringLiteral("食事費用集計"), tbsSyokuji2);
    auto* form = new QGridLayout(totals);
    const std::tuple<const char*, const char*, int> edits[] = {
        {"SEdit1", "延べ日数：", 2},           {"SEdit2", "公費日数：", 2},
        {"SEdit3", "食事提供費合計額：", 6},   {"SEdit4", "標準負担額：（日額）", 4},
        {"SEdit5", "標準負担額：（月額）", 5}, {"SEdit6", "食事提供費請求額：（保険分）", 6},
        {"SEdit7", "食事提供費請求額：（公費分）", 6}};
    // Two fields share a grid row, each with its label to the left: index 3 goes to row 1, label
    // in column 2 and field in column 3.
    for (std::size_t i = 0; i < SEdit.size(); ++i) {
        const auto& [name, text, length] = edits[i];
        SEdit[i] = numberEdit(totals, name, length);
        SEdit[i]->setMaximumWidth(90);
        form->addWidget(new QLabel(QString::fromUtf8(text), totals), int(i) / 2, int(i) % 2 * 2);
        form->addWidget(SEdit[i], int(i) / 2, int(i) % 2 * 2 + 1);
        connect(SEdit[i], &QLineEdit::textChanged, this, [this, i] { SEdit1Change(SEdit[i]); });
    }
    box->addWidget(totals);
    // One dialog is made here and used again for adding and changing, so its ServiceYM is set
    // before each opening.
    frmSyokujiMeisai = std::make_unique<TfrmSyokujiMeisai>(m_context.Database);
}

// The order must match the edits table in buildMealTab: index 0 is SEdit1 and index 6 is SEdit7.
// The index is not checked and must stay within 0 to 6. The pointer leads into the record itself,
// so writing through it changes the payer.
QString* TfrmPMeisai::mealField(THknRepSyokuji& meals, std::size_t edit)
{
    QString* const fields[] = {&meals.NobeNissu,      &meals.KohiNobeNissu, &meals.TeikyohiGokei, &meals.HyojunNitigaku,
                               &meals.HyojunGetugaku, &meals.Seikyu,        &meals.KohiSeikyu};
    return fields[edit];
}

void TfrmPMeisai::DispMeisaiSyokuji()
{
    THknRepKohiBetu* kohi = CurKohi();
    if (kohi == nullptr)
        return;
    // The former state is restored at the end instead of false, so a caller that already holds the
    // lock still holds it afterwards.
    const bool lock = m_dispLock;
    m_dispLock = true;
    const std::vector<std::size_t> meals = mealPositions(*kohi);
    lvsSyokujiMeisai->SetRowCount(1);
    // Row 0 is the header, and one blank row stays even without meals. That blank row can be the
    // current one, which is why the commands compare the row with the number of meals.
    lvsSyokujiMeisai->SetRowCount(std::max<int>(2, int(meals.size()) + 1));
    for (int c = 0; c < 5; ++c)
        lvsSyokujiMeisai->SetCells(c, 1, {});
    int r = 1;
    for (std::size_t position : meals) {
        const THknRepKohiBetuMeisai& line = *kohi->Lines[position];
        // The code is split after the service kind: 501234 reads 50･1234.
        const QString cells[] = {line.ServiceName, line.ServiceCode.left(2) + QStringLiteral("･") + line.ServiceCode.mid(2, 4),
                                 line.Tensu, line.Nissu, line.ServiceTensu};
        for (int c = 0; c < 5; ++c)
            lvsSyokujiMeisai->SetCells(c, r, cells[c]);
        ++r;
    }
    for (std::size_t i = 0; i < SEdit.size(); ++i)
        SEdit[i]->setText(*mealField(kohi->Syokuji, i));
    m_dispLock = lock;
}

// Stores one total as text, without converting it, so an empty or half-typed entry is kept as it
// stands.
void TfrmPMeisai::SEdit1Change(TZXEdit* sender)
{
    THknRepKohiBetu* kohi = CurKohi();
    if (m_dispLock || kohi == nullptr)
        return;
    markModified();
    for (std::size_t i = 0; i < SEdit.size(); ++i) {
        if (SEdit[i] == sender)
            *mealField(kohi->Syokuji, i) = sender->text();
    }
}

// Looks for the first entry of the facility list that has this statement's office and whose
// resource code maps to this statement's form in the service month. Returns 0 when none fits.
int TfrmPMeisai::mealResource() const
{
    for (const auto& kikan : m_context.Master.KikanList) {
        if (kikan->JigyosyoCD == m_jigyosyoCD && m_context.Master.GetYousikiCD(m_serviceYM, kikan->SigenCD) == m_yosikiCD)
            return kikan->SigenCD;
    }
    return 0;
}

void TfrmPMeisai::bibSAddClick()
{
    THknRepKohiBetu* kohi = CurKohi();
    if (kohi == nullptr || m_readOnly)
        return;
    TfrmSyokujiMeisai& dialog = *frmSyokujiMeisai;
    dialog.ServiceYM = m_serviceYM;
    // A meal line belongs to the facility's own service, as the lines the claim run makes.
    const int resource = mealResource();
    // The callback gives the line its resource code, taken from the statement and not from the
    // dialog.
    if (addThroughDialog(kohi->Lines, dialog, std::function<void(THknRepKohiBetuMeisai&)>(
                                                  [resource](THknRepKohiBetuMeisai& line) { line.SigenCD = resource; })))
        markModified();
    // Must come before the table is filled, so that rows and positions are read from the final
    // order.
    mealsLast(*kohi);
    DispMeisaiSyokuji();
    m_context.Host.SetHelpButton(this);
}

void TfrmPMeisai::bibSEditClick()
{
    THknRepKohiBetu* kohi = CurKohi();
    const int row = lvsSyokujiMeisai->Row();
    if (kohi == nullptr || m_readOnly || row < 1)
        return;
    const std::vector<std::size_t> meals = mealPositions(*kohi);
    // Catches the blank row shown when the payer has no meals; it has no line behind it.
    if (std::size_t(row) > meals.size())
        return;
    frmSyokujiMeisai->ServiceYM = m_serviceYM;
    if (changeThroughDialog(*kohi->Lines[meals[std::size_t(row - 1)]], *frmSyokujiMeisai))
        markModified();
    DispMeisaiSyokuji();
    // Filling the table takes its rows down and builds them again, so the selection is set back to
    // the changed line.
    lvsSyokujiMeisai->SetRow(row);
    m_context.Host.SetHelpButton(this);
}

void TfrmPMeisai::bibSDelClick()
{
    THknRepKohiBetu* kohi = CurKohi();
    const int row = lvsSyokujiMeisai->Row();
    if (kohi == nullptr || m_readOnly || row < 1)
        return;
    const std::vector<std::size_t> meals = mealPositions(*kohi);
    if (std::size_t(row) > meals.size())
        return;
    if (zxcommon::fMsgBox(QStringLiteral("M4002"), {}, QStringLiteral("削除")) == zxcommon::AnswerNo)
        return;
    // The row is turned into a position in Lines first; erasing at row − 1 directly would hit a
    // service line whenever service lines come before the meals.
    kohi->Lines.erase(kohi->Lines.begin() + std::ptrdiff_t(meals[std::size_t(row - 1)]));
    markModified();
    DispMeisaiSyokuji();
}

void TfrmPMeisai::MoveSyokujiRow(int step)
{
    THknRepKohiBetu* kohi = CurKohi();
    const int row = lvsSyokujiMeisai->Row();
    if (kohi == nullptr || m_readOnly || row < 1)
        return;
    const std::vector<std::size_t> meals = mealPositions(*kohi);
    const std::optional<std::size_t> to = moveTarget(row, step, meals.size());
    if (!to)
        return;
    // Swaps the two places in Lines, so service lines keep theirs even when one stands between.
    // With meals at 1 and 3, moving the first one down exchanges Lines[1] and Lines[3], and row 2
    // is selected.
    std::swap(kohi->Lines[meals[std::size_t(row - 1)]], kohi->Lines[meals[*to]]);
    markModified();
    DispMeisaiSyokuji();
    lvsSyokujiMeisai->SetRow(int(*to) + 1);
}
