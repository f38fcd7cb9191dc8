// The statement screen's page of specified-resident costs and the social-welfare reduction:
// the payer's specified-resident lines with their dialog and totals, the recipient's
// reduction flag and rate, and the reduction rows with their dialog. The totals are texts as
// typed until the statement is recalculated.

#include "modules/claims/statementeditor/RKD00310.h"

#include "calc/FeeRevisionDates.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/engine/StatementCalculator.h"
#include "modules/claims/statementeditor/RKD00322.h"
#include "modules/claims/statementeditor/RKD00323.h"
#include "modules/claims/statementeditor/DetailLists.h"
#include "modules/claims/statementeditor/ScreenControls.h"
#include "platform/ui/Controls.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace statementeditor;

namespace {

// Runs two panels that edit different owners: the specified-resident lines and totals belong to
// the payer from CurKohi, while the reduction flag, rate and rows belong to the whole statement,
// m_meisai. The Disp methods copy records to the screen under m_dispLock, and the change handlers
// return while it is set, so filling is not taken for typing. The line commands change the record,
// often through a dialog, and then fill their table again, with row r standing for element r − 1.
// A reduction rate may be incomplete while it is typed; checkKeigenRitu is the check that refuses
// it.
bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Leaves the header and at least one data row, so an empty list shows a single blank row. Row 1 is
// blanked for that case, and a caller with data writes over it.
void setRows(TZXStringDataGrid& g, int dataRows)
{
    g.SetRowCount(1);
    g.SetRowCount(std::max(2, dataRows + 1));
    for (int c = 0; c < g.ColCount(); ++c)
        g.SetCells(c, 1, {});
}

// The rate as the user typed it; false when it is no decimal number.
bool rateOf(const QString& text, double& rate)
{
    bool ok = false;
    // Blanks around the number are allowed, while empty text and a decimal comma are refused. On
    // failure rate keeps its former value, so callers set a start value or test the result.
    const double value = text.trimmed().toDouble(&ok);
    if (ok)
        rate = value;
    return ok;
}

} // namespace

// Both panels must exist without a layout, as each gets one here. The first block builds the
// payer's lines and totals, the second the statement's reduction.
void TfrmPMeisai::buildSpecialTab()
{
    {
        auto* box = new QVBoxLayout(pnlTokuteiNyusyosya);
        auto* title = new QLabel(QStringLiteral("特定入所者介護サービス費等"), pnlTokuteiNyusyosya);
        box->addWidget(title);
        lvsTokuteiNyusyosyaMeisai = grid(pnlTokuteiNyusyosya, "lvsTokuteiNyusyosyaMeisai", 10, 2);
        // The column order here must match the cells array in DispTokuteiNyusyo, which fills the
        // columns by position.
        const std::pair<const char*, int> columns[] = {{"サービス名称", 200}, {"サービスコード", 90}, {"費用単価", 70},
                                                       {"負担限度額", 80},   {"日数", 50},           {"費用額", 80},
                                                       {"保険分", 80},       {"公費日数", 60},       {"公費分", 70},
                                                       {"利用者負担額", 90}};
        for (int c = 0; c < 10; ++c) {
            lvsTokuteiNyusyosyaMeisai->SetCells(c, 0, QString::fromUtf8(columns[c].first));
            lvsTokuteiNyusyosyaMeisai->setColumnWidth(c, columns[c].second);
        }
        lvsTokuteiNyusyosyaMeisai->setSelectionBehavior(QAbstractItemView::SelectRows);
        lvsTokuteiNyusyosyaMeisai->setEditTriggers(QAbstractItemView::NoEditTriggers);
        lvsTokuteiNyusyosyaMeisai->setMinimumHeight(140);
        auto* list = new QHBoxLayout;
        list->addWidget(lvsTokuteiNyusyosyaMeisai, 1);
        auto* commands = new QVBoxLayout;
        detailCommands(pnlTokuteiNyusyosya, *commands, {"btnTadd", "btnTedit", "btnTdel", "btnTup", "btnTdown"},
                       {&btnTadd, &btnTedit, &btnTdel, &btnTup, &btnTdown}, *lvsTokuteiNyusyosyaMeisai,
                       {[this] { btnTaddClick(); }, [this] { btnTeditClick(); }, [this] { btnTdelClick(); },
                        [this](int step) { MoveTokuteiNyusyoRow(step); }});
        list->addLayout(commands);
        box->addLayout(list);
        auto* totals = new QGridLayout;
        edtTHiyoGakuGokei = numberEdit(pnlTokuteiNyusyosya, "edtTHiyoGakuGokei", 5);
        edtTHokenSeikyu = numberEdit(pnlTokuteiNyusyosya, "edtTHokenSeikyu", 5);
        edtTRiyosyaFutanGokei = numberEdit(pnlTokuteiNyusyosya, "edtTRiyosyaFutanGokei", 5);
        edtTKohiFutanGakuGokei = numberEdit(pnlTokuteiNyusyosya, "edtTKohiFutanGakuGokei", 5);
        edtTKohiSeikyu = numberEdit(pnlTokuteiNyusyosya, "edtTKohiSeikyu", 5);
        edtTKohiHonnin = numberEdit(pnlTokuteiNyusyosya, "edtTKohiHonnin", 5);
        const std::pair<const char*, TZXEdit*> edits[] = {
            {"費用額合計：", edtTHiyoGakuGokei},         {"保険請求額：", edtTHokenSeikyu},
            {"利用者負担額合計：", edtTRiyosyaFutanGokei}, {"公費負担額合計：", edtTKohiFutanGakuGokei},
            {"公費請求額：", edtTKohiSeikyu},             {"公費本人負担月額：", edtTKohiHonnin}};
        int i = 0;
        // Three fields share a grid row, each with its label before it: index 4 goes to row 1,
        // label in column 2 and field in column 3. All six share one handler, which tells them
        // apart by the field passed.
        for (const auto& [text, edit] : edits) {
            edit->setMaximumWidth(90);
            totals->addWidget(new QLabel(QString::fromUtf8(text), pnlTokuteiNyusyosya), i / 3, (i % 3) * 2);
            totals->addWidget(edit, i / 3, (i % 3) * 2 + 1);
            connect(edit, &QLineEdit::textChanged, this, [this, edit] { edtTHokenSeikyuChange(edit); });
            ++i;
        }
        box->addLayout(totals);
    }
    {
        auto* box = new QVBoxLayout(pnlHojinKeigen);
        box->addWidget(new QLabel(QStringLiteral("社会福祉法人等による利用者負担軽減"), pnlHojinKeigen));
        auto* rate = new QHBoxLayout;
        chkSyafukuTaisyo = new TZXCheckBox(pnlHojinKeigen);
        chkSyafukuTaisyo->setObjectName(QStringLiteral("chkSyafukuTaisyo"));
        chkSyafukuTaisyo->setText(QStringLiteral("対象有無"));
        edtKeigenRitu = numberEdit(pnlHojinKeigen, "edtKeigenRitu", 5, false);
        edtKeigenRitu->setMaximumWidth(70);
        edtKeigenRitu->SetZXAlignment(Qt::AlignRight);
        rate->addWidget(chkSyafukuTaisyo);
        rate->addSpacing(16);
        rate->addWidget(new QLabel(QStringLiteral("軽減率:"), pnlHojinKeigen));
        rate->addWidget(edtKeigenRitu);
        rate->addWidget(new QLabel(QStringLiteral("％"), pnlHojinKeigen));
        rate->addStretch();
        box->addLayout(rate);
        lvsSyafukuKeigenMeisai = grid(pnlHojinKeigen, "lvsSyafukuKeigenMeisai", 5, 2);
        // As above, the order must match the cells in DispSyafukuList.
        const std::pair<const char*, int> columns[] = {{"サービス種類", 220}, {"受領すべき利用者負担の総額", 180},
                                                       {"軽減額", 90}, {"軽減後利用者負担額", 140}, {"備考", 160}};
        for (int c = 0; c < 5; ++c) {
            lvsSyafukuKeigenMeisai->SetCells(c, 0, QString::fromUtf8(columns[c].first));
            lvsSyafukuKeigenMeisai->setColumnWidth(c, columns[c].second);
        }
        lvsSyafukuKeigenMeisai->setSelectionBehavior(QAbstractItemView::SelectRows);
        lvsSyafukuKeigenMeisai->setEditTriggers(QAbstractItemView::NoEditTriggers);
        lvsSyafukuKeigenMeisai->setMinimumHeight(110);
        auto* list = new QHBoxLayout;
        list->addWidget(lvsSyafukuKeigenMeisai, 1);
        btnSyEdit = button(pnlHojinKeigen, "btnSyEdit", QStringLiteral("編集"));
        auto* commands = new QVBoxLayout;
        commands->addWidget(btnSyEdit);
        commands->addStretch();
        list->addLayout(commands);
        box->addLayout(list);
        // Wired to clicked, which setChecked does not raise, so showing a statement does not make
        // its reduction rows anew.
        connect(chkSyafukuTaisyo, &QCheckBox::clicked, this, [this] { chkSyafukuTaisyoClick(); });
        connect(edtKeigenRitu, &QLineEdit::textChanged, this, [this] { edtKeigenRituChange(); });
        connect(btnSyEdit, &QPushButton::clicked, this, [this] { btnSyEditClick(); });
        // A double click on a row does the same as the edit button, with the same checks.
        connect(lvsSyafukuKeigenMeisai, &QAbstractItemView::doubleClicked, this, [this] { btnSyEditClick(); });
    }
    // The dialogs are made once and used again, so the commands set their input fields before each
    // opening.
    frmTokuteiKaigoMeisai = std::make_unique<TfrmTokuteiKaigoMeisai>(m_context.Database);
    frmSyafukuKeigenMeisai = std::make_unique<TfrmSyafukuKeigenMeisai>();
}

// Depends on m_readOnly and the form code, so it has to run again when either changes.
void TfrmPMeisai::applySpecialReadOnly()
{
    for (QWidget* control : std::initializer_list<QWidget*>{btnTadd, btnTedit, btnTdel, btnTup, btnTdown, edtTHiyoGakuGokei,
                                                            edtTHokenSeikyu, edtTRiyosyaFutanGokei, chkSyafukuTaisyo,
                                                            edtKeigenRitu, btnSyEdit})
        control->setEnabled(!m_readOnly);
    // The three public-share totals need both conditions: a statement open for editing and a form
    // that has such a share.
    for (TZXEdit* e : {edtTKohiFutanGakuGokei, edtTKohiSeikyu, edtTKohiHonnin})
        e->setEnabled(!m_readOnly && tokuteiHasPublicShare());
}

// Decides by the form code alone. The answer governs whether the three public-share totals are
// filled, enabled and coloured as input, so a new form code without that share has to be added to
// this list.
bool TfrmPMeisai::tokuteiHasPublicShare() const
{
    // Short stays carry no public share of these costs.
    return !isOneOf(m_yosikiCD, {2, 3, 4, 32, 42, 43, 44, 52});
}

// Empties the totals on the screen and leaves the payer's record as it is. The lock does that:
// without it each clear would run edtTHokenSeikyuChange and store an empty text.
void TfrmPMeisai::clearTokuteiTotals()
{
    const bool lock = m_dispLock;
    m_dispLock = true;
    for (TZXEdit* e : {edtTHiyoGakuGokei, edtTHokenSeikyu, edtTRiyosyaFutanGokei, edtTKohiFutanGakuGokei, edtTKohiSeikyu,
                       edtTKohiHonnin})
        e->clear();
    m_dispLock = lock;
    for (TZXEdit* e : {edtTKohiFutanGakuGokei, edtTKohiSeikyu, edtTKohiHonnin}) {
        // A form without a public share keeps these fields closed, and so does a statement whose
        // m_kakuteiDate is above 0.
        e->setEnabled(tokuteiHasPublicShare() && !(m_kakuteiDate > 0));
        setInputColour(*e, tokuteiHasPublicShare());
    }
}

// Sets colours only, following the box; whether the field and button can be used is set elsewhere.
void TfrmPMeisai::showKeigenColours()
{
    const bool on = chkSyafukuTaisyo->isChecked();
    setInputColour(*edtKeigenRitu, on);
    setInputColour(*lvsSyafukuKeigenMeisai, on);
}

// Shows the payer's totals as stored, without adding up the lines, so totals and lines may differ
// until a recalculation.
void TfrmPMeisai::DispTokuteiNyusyo()
{
    THknRepKohiBetu* kohi = CurKohi();
    if (kohi == nullptr)
        return;
    const bool lock = m_dispLock;
    m_dispLock = true;
    const THknRepTokuteiNyusyosya& t = kohi->TokuteiNyusyosya;
    edtTHiyoGakuGokei->setText(t.HiyoGokei);
    edtTHokenSeikyu->setText(t.HokenSeikyuGokei);
    edtTRiyosyaFutanGokei->setText(t.RiyosyaFutanGokei);
    // On forms without a public share the three fields are not written here; clearTokuteiTotals is
    // what empties them.
    if (tokuteiHasPublicShare()) {
        edtTKohiFutanGakuGokei->setText(t.KohiFutanGokei);
        edtTKohiSeikyu->setText(t.KohiSeikyu);
        edtTKohiHonnin->setText(t.KohiHonninGetugaku);
    }
    setRows(*lvsTokuteiNyusyosyaMeisai, int(t.Lines.size()));
    int r = 1;
    for (const auto& line : t.Lines) {
        const QString cells[] = {line->ServiceName, line->ServiceCode, line->HiyoTanka,  line->FutanGendo, line->Nissu,
                                 line->Hiyo,        line->HokenSeikyu, line->KohiNissu, line->KohiFutan,  line->RiyosyaFutan};
        for (int c = 0; c < 10; ++c)
            lvsTokuteiNyusyosyaMeisai->SetCells(c, r, cells[c]);
        ++r;
    }
    m_dispLock = lock;
}

// Reads the statement and not the payer, so the rows stay the same when another payer is shown.
void TfrmPMeisai::DispSyafukuList()
{
    if (!m_meisai)
        return;
    const bool lock = m_dispLock;
    m_dispLock = true;
    setRows(*lvsSyafukuKeigenMeisai, int(m_meisai->SyafukuKeigen.size()));
    int r = 1;
    for (const auto& row : m_meisai->SyafukuKeigen) {
        // The first column joins the service kind's code and its name in one text, so the record's
        // six texts fill five columns.
        const QString cells[] = {row->ServiceSyurui + row->ServiceSyuruiName, row->JuryoFutan, row->Keigen,
                                 row->KeigengoFutan, row->Biko};
        for (int c = 0; c < 5; ++c)
            lvsSyafukuKeigenMeisai->SetCells(c, r, cells[c]);
        ++r;
    }
    m_dispLock = lock;
}

// Without the reduction the rate field is shown empty. The lock keeps that from the change
// handler, so the rate in the record stays as it was.
void TfrmPMeisai::DispSyafukuRitu()
{
    if (!m_meisai)
        return;
    const bool lock = m_dispLock;
    m_dispLock = true;
    const THknRepRiyosyaInfo& r = m_meisai->Riyosya;
    // Three places before the point, as the rate's entry mask has them: 25 % reads 025.0.
    edtKeigenRitu->setText(r.SyafukuKeigen ? QStringLiteral("%1").arg(r.SyafukuKeigenRitu, 5, 'f', 1, u'0') : QString());
    chkSyafukuTaisyo->setChecked(r.SyafukuKeigen);
    m_dispLock = lock;
}

// Stores the text unconverted in the field of the payer's record that belongs to the sender.
void TfrmPMeisai::edtTHokenSeikyuChange(TZXEdit* sender)
{
    THknRepKohiBetu* kohi = CurKohi();
    if (m_dispLock || kohi == nullptr)
        return;
    markModified();
    THknRepTokuteiNyusyosya& t = kohi->TokuteiNyusyosya;
    // The last branch takes any sender not named before it, which for the six fields wired up is
    // edtTKohiHonnin. A further field needs its own branch, or it would write over
    // KohiHonninGetugaku.
    QString* field = sender == edtTHiyoGakuGokei       ? &t.HiyoGokei
                     : sender == edtTHokenSeikyu        ? &t.HokenSeikyuGokei
                     : sender == edtTRiyosyaFutanGokei  ? &t.RiyosyaFutanGokei
                     : sender == edtTKohiFutanGakuGokei ? &t.KohiFutanGokei
                     : sender == edtTKohiSeikyu         ? &t.KohiSeikyu
                                                        : &t.KohiHonninGetugaku;
    *field = sender->text();
}

// Takes the new flag into the statement and then brings the reduction rows into line with it. That
// second part needs a readable rate.
void TfrmPMeisai::chkSyafukuTaisyoClick()
{
    if (m_dispLock || !m_meisai)
        return;
    m_modified = true;
    lblIsReCalc->setVisible(true);
    const bool on = chkSyafukuTaisyo->isChecked();
    edtKeigenRitu->setEnabled(on);
    btnSyEdit->setEnabled(on);
    showKeigenColours();
    // Stored before the rate is read, so the flag follows the box even when the rate is refused
    // below and the rows stay as they were.
    m_meisai->Riyosya.SyafukuKeigen = on;
    double rate = 0;
    if (!rateOf(edtKeigenRitu->text(), rate)) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), {}, QStringLiteral("軽減率が正しく入力されていません"));
        return;
    }
    m_meisai->Riyosya.SyafukuKeigenRitu = rate;
    // Flag and rate must be in the statement by now, because the call is given only the month and
    // the statement, not the screen's fields.
    claims::pAddSyafukuKeigenMeisai(m_serviceYM, *m_meisai);
    DispSyafukuList();
}

// Follows the rate while it is typed, without a message. Text that is no number leaves the last
// readable rate in the record: emptying a field that read 025.0 keeps 25. The reduction rows are
// not worked out again here.
void TfrmPMeisai::edtKeigenRituChange()
{
    if (m_dispLock || !m_meisai)
        return;
    m_modified = true;
    lblIsReCalc->setVisible(true);
    double rate = 0;
    if (rateOf(edtKeigenRitu->text(), rate))
        m_meisai->Riyosya.SyafukuKeigenRitu = rate;
}

// Returns true when the statement may go on. The rate matters only if the month passes
// fChkSinTeikyo200510, the reduction panel is shown and the box is ticked; otherwise even an empty
// rate is accepted. Nothing is stored here.
bool TfrmPMeisai::checkKeigenRitu()
{
    if (!fChkSinTeikyo200510(m_serviceYM) || !ui::visibleFlag(pnlHojinKeigen) || !chkSyafukuTaisyo->isChecked())
        return true;
    double rate = 0;
    // Shows the reason, puts the cursor in the rate field and returns false, so both refusals
    // below end the same way.
    const auto refuse = [this](const QString& text) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), {}, text);
        edtKeigenRitu->setFocus();
        return false;
    };
    if (!rateOf(edtKeigenRitu->text(), rate))
        return refuse(QStringLiteral("軽減率が正しく入力されていません"));
    // Written as a negation so that NaN, for which every comparison is false, is refused along
    // with 0 and negative rates.
    if (!(rate > 0))
        return refuse(QStringLiteral("軽減割合に0より大きい値を設定してください。"));
    return true;
}

// The dialog gets the form code and month before it opens, since it may last have been used for
// another statement. The table is filled again whether or not a line was added, but only an added
// line marks the statement as changed.
void TfrmPMeisai::btnTaddClick()
{
    THknRepKohiBetu* kohi = CurKohi();
    if (kohi == nullptr || m_readOnly)
        return;
    TfrmTokuteiKaigoMeisai& dialog = *frmTokuteiKaigoMeisai;
    dialog.YosikiCD = m_yosikiCD;
    dialog.ServiceYM = m_serviceYM;
    if (addThroughDialog(kohi->TokuteiNyusyosya.Lines, dialog))
        markModified();
    DispTokuteiNyusyo();
    m_context.Host.SetHelpButton(this);
}

void TfrmPMeisai::btnTeditClick()
{
    THknRepKohiBetu* kohi = CurKohi();
    const int row = lvsTokuteiNyusyosyaMeisai->Row();
    // The upper bound also catches the blank row of an empty list: row 1 is greater than a size of
    // 0.
    if (kohi == nullptr || m_readOnly || row < 1 || std::size_t(row) > kohi->TokuteiNyusyosya.Lines.size())
        return;
    TfrmTokuteiKaigoMeisai& dialog = *frmTokuteiKaigoMeisai;
    dialog.YosikiCD = m_yosikiCD;
    dialog.ServiceYM = m_serviceYM;
    if (changeThroughDialog(*kohi->TokuteiNyusyosya.Lines[std::size_t(row - 1)], dialog))
        markModified();
    DispTokuteiNyusyo();
    // Filling the table rebuilds its rows, so the edited line is selected again.
    lvsTokuteiNyusyosyaMeisai->SetRow(row);
    m_context.Host.SetHelpButton(this);
}

void TfrmPMeisai::btnTdelClick()
{
    THknRepKohiBetu* kohi = CurKohi();
    const int row = lvsTokuteiNyusyosyaMeisai->Row();
    if (kohi == nullptr || m_readOnly || row < 1 || std::size_t(row) > kohi->TokuteiNyusyosya.Lines.size())
        return;
    // Asked after the row has been checked, so the question does not appear when there is no line
    // to delete.
    if (zxcommon::fMsgBox(QStringLiteral("M4002"), {}, QStringLiteral("削除")) == zxcommon::AnswerNo)
        return;
    auto& lines = kohi->TokuteiNyusyosya.Lines;
    lines.erase(lines.begin() + (row - 1));
    markModified();
    DispTokuteiNyusyo();
}

// This list holds nothing but specified-resident lines, so a row leads straight to element row −
// 1, without the search for positions that the meal lines need.
void TfrmPMeisai::MoveTokuteiNyusyoRow(int step)
{
    THknRepKohiBetu* kohi = CurKohi();
    const int row = lvsTokuteiNyusyosyaMeisai->Row();
    if (kohi == nullptr || m_readOnly || row < 1)
        return;
    auto& lines = kohi->TokuteiNyusyosya.Lines;
    const std::optional<std::size_t> to = moveTarget(row, step, lines.size());
    if (!to)
        return;
    // Exchanges the two elements and leaves the others in place. The selection then follows the
    // moved line, so pressing the button again moves the same line on.
    std::swap(lines[std::size_t(row - 1)], lines[*to]);
    markModified();
    DispTokuteiNyusyo();
    lvsTokuteiNyusyosyaMeisai->SetRow(int(*to) + 1);
}

// Reduction rows can be changed here but not added or deleted; they come from the step behind the
// box.
void TfrmPMeisai::btnSyEditClick()
{
    const int row = lvsSyafukuKeigenMeisai->Row();
    if (!m_meisai || m_readOnly || row < 1 || std::size_t(row) > m_meisai->SyafukuKeigen.size())
        return;
    TfrmSyafukuKeigenMeisai& dialog = *frmSyafukuKeigenMeisai;
    dialog.YosikiCD = m_yosikiCD;
    // The rate comes from the record and not from the field, so the dialog works with the last
    // readable rate even while the field holds text that is no number.
    dialog.KeigenRitu = m_meisai->Riyosya.SyafukuKeigenRitu;
    if (changeThroughDialog(*m_meisai->SyafukuKeigen[std::size_t(row - 1)], dialog))
        markModified();
    DispSyafukuList();
    lvsSyafukuKeigenMeisai->SetRow(row);
    m_context.Host.SetHelpButton(this);
}
