// The commands of the statement screen: the edits written back into the statement, the
// service-line and public-expense commands, recalculation, save and close, preview and
// print, the short-stay days, the external-use limit menu and the error list.

#include "modules/claims/statementeditor/RKD00310.h"
#include "modules/claims/statementeditor/RKD00375.h"

#include "calc/FeeRevisionDates.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/core/FuncParam.h"
#include "platform/db/DatabaseError.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/EditorOperations.h"
#include "modules/claims/engine/KaigoSeikyuSteps.h"
#include "modules/claims/engine/StatementCalculator.h"
#include "modules/claims/engine/StatementNumbers.h"
#include "modules/claims/engine/StatementWriter.h"
#include "modules/claims/statementeditor/RKD00360.h"
#include "modules/claims/statementeditor/ScreenControls.h"
#include "modules/claims/statementeditor/StatementPrint.h"
#include "modules/claims/statementeditor/UnenteredRecords.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/Controls.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <array>

namespace {

// Linear search, meant for the short lists of form codes written out at the calls.
bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Takes out the first decimal point and leaves the digits in order: "10.55" becomes "1055". A text
// without a point comes back unchanged, so a price that already lost its point can go through
// again.
QString withoutPoint(QString text)
{
    const int point = text.indexOf(u'.');
    if (point >= 0)
        text.remove(point, 1);
    return text;
}

// Runs a step that reads the database; a failure is shown and gives false.
template <class Step>
bool shownOnFailure(const QString& caption, const QString& what, Step&& step)
{
    // Only db::EngineError is turned into a message and false. Any other exception leaves through
    // the caller, so a step must not count on this wrapper for failures of another kind.
    try {
        step();
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), caption, error, what);
        return false;
    }
}

// The controls of the screen locked while a report is output, whatever happens meanwhile.
class ControlLock {
public:
    // The destructor makes the second call, so bibPreViewClick gives the controls back on its
    // early return as well as after the output.
    explicit ControlLock(QWidget* form) : m_form(form) { ZXR().WControlLock(m_form, false); }
    ~ControlLock() { ZXR().WControlLock(m_form, true); }
    ControlLock(const ControlLock&) = delete;
    ControlLock& operator=(const ControlLock&) = delete;

private:
    QWidget* m_form;
};

// Ties the loading window to a scope. save makes one just before its transaction, so each return
// and each catch handler after that point closes the window without a call of its own.
struct LoadingWindow {
    LoadingWindow() { zxcommon::fOpenLoading(); }
    ~LoadingWindow() { zxcommon::pCloseLoading(); }
    LoadingWindow(const LoadingWindow&) = delete;
    LoadingWindow& operator=(const LoadingWindow&) = delete;
};

} // namespace

// The common mark of an edit. It sets the flag that makes bibEndClick ask about saving and shows
// lblIsReCalc, the sign that the amounts have not been recalculated since. While m_kohiChanging is
// set, changes come from switching the payer and do not count as edits.
void TfrmPMeisai::markModified()
{
    if (m_kohiChanging)
        return;
    m_modified = true;
    lblIsReCalc->setVisible(true);
}

// ---- edits written back ------------------------------------------------------------------

void TfrmPMeisai::payerFieldChanged(QString THknRepKohiBetu::*field, const TZXEdit& edit)
{
    // m_dispLock is set while the screen itself writes into its controls. Testing it here keeps
    // text that was only displayed from being stored as if the user had typed it.
    THknRepKohiBetu* kohi = CurKohi();
    if (m_dispLock || kohi == nullptr)
        return;
    // The text is stored as typed, without a number check, in the one member the caller names.
    // That is how the small handlers below share this routine.
    kohi->*field = edit.text();
    markModified();
}

void TfrmPMeisai::Edit21Change()
{
    // The benefit rate is held as a number and as text. The number is set under the same condition
    // payerFieldChanged tests for the text, so both change together or neither does.
    if (!m_dispLock && CurKohi() != nullptr)
        CurKohi()->HokenRitu = static_cast<int>(claims::readInt(Edit21->text()));
    payerFieldChanged(&THknRepKohiBetu::HokenRituText, *Edit21);
}

void TfrmPMeisai::Edit1Change()
{
    payerFieldChanged(&THknRepKohiBetu::HokenSeikyu, *Edit1);
}

void TfrmPMeisai::Edit2Change()
{
    payerFieldChanged(&THknRepKohiBetu::HokenFutan, *Edit2);
}

void TfrmPMeisai::Edit22Change()
{
    payerFieldChanged(&THknRepKohiBetu::KohiRitu, *Edit22);
}

void TfrmPMeisai::Edit3Change()
{
    payerFieldChanged(&THknRepKohiBetu::KohiSeikyu, *Edit3);
}

void TfrmPMeisai::Edit4Change()
{
    payerFieldChanged(&THknRepKohiBetu::KohiFutan, *Edit4);
}

void TfrmPMeisai::Edit5Change(TZXEdit* sender)
{
    THknRepKohiBetu* kohi = CurKohi();
    if (m_dispLock || kohi == nullptr)
        return;
    markModified();
    THknRepSyokuji& m = kohi->Syokuji;
    // Pairs each edit with the member it fills, so only the sender's text is stored and the other
    // four members keep their values.
    const std::pair<TZXEdit*, QString*> fields[] = {{Edit5, &m.KohiNobeNissu}, {Edit6, &m.HyojunGetugaku},
                                                    {Edit7, &m.HyojunNitigaku}, {Edit8, &m.Seikyu}, {Edit9, &m.KohiSeikyu}};
    for (const auto& [edit, field] : fields) {
        if (edit == sender)
            *field = edit->text();
    }
}

void TfrmPMeisai::sgdSyokujiSetEditText()
{
    THknRepKohiBetu* kohi = CurKohi();
    if (m_dispLock || kohi == nullptr)
        return;
    THknRepSyokuji& m = kohi->Syokuji;
    // Cells takes the column first, then the row. The whole grid is read again on each edit,
    // whichever cell changed: rows 1 and 2 carry days, unit price and amount, row 3 the totals.
    m.KihonNissu = sgdSyokuji->Cells(1, 1);
    m.KihonTanka = sgdSyokuji->Cells(2, 1);
    m.KihonKingaku = sgdSyokuji->Cells(3, 1);
    m.TokubetuNissu = sgdSyokuji->Cells(1, 2);
    m.TokubetuTanka = sgdSyokuji->Cells(2, 2);
    m.TokubetuKingaku = sgdSyokuji->Cells(3, 2);
    m.NobeNissu = sgdSyokuji->Cells(1, 3);
    m.TeikyohiGokei = sgdSyokuji->Cells(3, 3);
    // The total row has no unit price to store, so its cell is put back to "-" over anything typed
    // there. The lock makes this handler return at once if SetCells raises it again.
    m_dispLock = true;
    sgdSyokuji->SetCells(2, 3, QStringLiteral("-"));
    m_dispLock = false;
}

namespace {

// The record of a payer's list at the index the screen shows; null when the list is empty.
template <class Record>
Record* recordAt(const TOwnedList<Record>& list, int index)
{
    if (list.empty())
        return nullptr;
    // An index outside the list is brought to its nearest end: with two records, 5 gives the
    // second and -1 the first. The list keeps ownership, so the pointer must not be held once the
    // list changes.
    return list[std::size_t(std::clamp(index, 0, int(list.size()) - 1))].get();
}

// The sum of the texts that are not empty; false, after saying which text is no whole
// number, when one of them is not.
template <class Texts>
bool sumOfUnits(const Texts& texts, qint64& sum)
{
    // Empty texts count as nothing: "10", "" and "5" give 15, and all empty gives 0. After false,
    // sum holds only what was added before the bad text, so callers must not use it.
    sum = 0;
    for (const QString& text : texts) {
        if (text.isEmpty())
            continue;
        qint64 value = 0;
        if (!statementeditor::wholeNumber(text, value))
            return false;
        sum += value;
    }
    return true;
}

} // namespace

void TfrmPMeisai::Edit17Change(const TZXEdit& sender)
{
    THknRepKohiBetu* kohi = CurKohi();
    if (m_dispLock || kohi == nullptr)
        return;
    // m_kinkyuIndex selects the special-treatment record here and the emergency record in
    // Edit10Change, Edit12Change and TEdit1Change. recordAt clamps it because the two lists need
    // not be equally long.
    THknRepTokuteiSinryo* record = recordAt(kohi->TokuteiSinryo, m_kinkyuIndex);
    if (record == nullptr)
        return;
    record->Syobyo = sender.text();
    if (!sender.text().isEmpty())
        markModified();
}

void TfrmPMeisai::HEdit1Change()
{
    THknRepKohiBetu* kohi = CurKohi();
    if (m_dispLock || kohi == nullptr)
        return;
    THknRepTokuteiSinryo* record = recordAt(kohi->TokuteiSinryo, m_kinkyuIndex);
    if (record == nullptr)
        return;
    // The six texts are stored before they are summed, so the record holds what was typed even
    // when one of them is no whole number. The total then keeps its former value.
    for (std::size_t i = 0; i < 6; ++i)
        record->Tensu[i] = HEdit[i]->text();
    qint64 sum = 0;
    if (!sumOfUnits(record->Tensu, sum))
        return;
    record->HokenGokei = QString::number(sum);
    // The total is computed, not typed: 100, empty and 50 give "150". The lock stops handlers that
    // test m_dispLock from taking this setText for an edit by the user.
    m_dispLock = true;
    Edit18->setText(record->HokenGokei);
    m_dispLock = false;
    for (std::size_t i = 0; i < 6; ++i)
        record->KohiTensu[i] = KEdit[i]->text();
    if (!sumOfUnits(record->KohiTensu, sum))
        return;
    record->KohiGokei = QString::number(sum);
    m_dispLock = true;
    Edit19->setText(record->KohiGokei);
    m_dispLock = false;
    markModified();
}

void TfrmPMeisai::Edit10Change()
{
    THknRepKohiBetu* kohi = CurKohi();
    if (m_dispLock || kohi == nullptr || kohi->KinkyuRyoyo.empty())
        return;
    markModified();
    // recordAt returns null only for an empty list, which the test above has already excluded, so
    // the dereference holds. Edit12Change and TEdit1Change depend on the same test.
    THknRepKinkyuRyoyo& k = *recordAt(kohi->KinkyuRyoyo, m_kinkyuIndex);
    k.KinkyuTensu = Edit10->text();
    k.KinkyuNissu = Edit11->text();
    // The subtotal is set to 0 first, and this is what stays when either edit is empty or no whole
    // number. With 120 units and 3 days it becomes 360, both on the panel and in the record.
    pnl3_Subtotal->setText(QStringLiteral("0単位"));
    k.KinkyuSyokei = QStringLiteral("0");
    if (!Edit10->text().isEmpty() && !Edit11->text().isEmpty()) {
        qint64 units = 0, days = 0;
        if (!statementeditor::wholeNumber(Edit10->text(), units) || !statementeditor::wholeNumber(Edit11->text(), days))
            return;
        pnl3_Subtotal->setText(QString::number(units * days) + QStringLiteral("単位"));
        k.KinkyuSyokei = QString::number(units * days);
    }
}

void TfrmPMeisai::Edit12Change()
{
    THknRepKohiBetu* kohi = CurKohi();
    if (m_dispLock || kohi == nullptr || kohi->KinkyuRyoyo.empty())
        return;
    markModified();
    THknRepKinkyuRyoyo& k = *recordAt(kohi->KinkyuRyoyo, m_kinkyuIndex);
    k.OusinNissu = Edit12->text();
    k.OusinKikan = Edit13->text();
    k.TuinNissu = Edit14->text();
    k.TuinKikan = Edit15->text();
}

void TfrmPMeisai::TEdit1Change()
{
    THknRepKohiBetu* kohi = CurKohi();
    if (m_dispLock || kohi == nullptr || kohi->KinkyuRyoyo.empty())
        return;
    THknRepKinkyuRyoyo& k = *recordAt(kohi->KinkyuRyoyo, m_kinkyuIndex);
    k.RehabiriTensu = TEdit1->text();
    k.SyotiTensu = TEdit2->text();
    k.SyujutuTensu = TEdit3->text();
    k.MasuiTensu = TEdit4->text();
    k.HosyasenTensu = TEdit5->text();
    // Typed points are a change to save like any other: without the mark, closing the
    // screen would drop them without asking.
    markModified();
    qint64 sum = 0;
    if (!sumOfUnits(std::array{k.RehabiriTensu, k.SyotiTensu, k.SyujutuTensu, k.MasuiTensu, k.HosyasenTensu}, sum))
        return;
    k.GoukeiTensu = QString::number(sum);
    {
        // The guard puts m_dispLock back to its earlier value at the end of the block, also if
        // setText leaves by an exception.
        const QScopedValueRollback<bool> lock(m_dispLock, true);
        TEdit6->setText(k.GoukeiTensu);
    }
    pnl3_PTotal->setText(k.GoukeiTensu + QStringLiteral("単位"));
}

void TfrmPMeisai::edtJituKohiHonninChange()
{
    THknRepKohiBetu* kohi = CurKohi();
    if (m_dispLock || kohi == nullptr)
        return;
    // The amount belongs to the totals of the payer shown; the other payers keep their own.
    kohi->Syukei.KohiFutanChoka = edtJituKohiHonnin->text();
    markModified();
}

void TfrmPMeisai::sgdItiranSetEditText()
{
    THknRepKohiBetu* kohi = CurKohi();
    if (m_dispLock || lblRiyosyaID->text().isEmpty() || kohi == nullptr || kohi->SyuruiSyukei.empty())
        return;
    const auto cell = [this](int col, int row) { return sgdItiran->Cells(col, row); };
    // Column 0 of the grid holds the row titles, so entry i is in column i + 1. The loop stops at
    // the shorter of list and grid: three entries in a grid of three columns store only the first
    // two.
    for (int i = 0; i < int(kohi->SyuruiSyukei.size()) && i + 1 < sgdItiran->ColCount(); ++i) {
        THknRepKohiBetuSyukei& t = *kohi->SyuruiSyukei[std::size_t(i)];
        t.ServiceSyurui = cell(i + 1, 0);
        t.ServiceSyuruiName = cell(i + 1, 1);
        t.JitNissuText = cell(i + 1, 2);
        t.KeikakuTensu = cell(i + 1, 3);
        t.GendoTensu = cell(i + 1, 4);
        t.GendogaiTensu = cell(i + 1, 5);
        t.TensuGokei = cell(i + 1, 6);
        t.KohiTensuGokei = cell(i + 1, 7);
        t.Tanka = withoutPoint(cell(i + 1, 8));
        t.Seikyu = cell(i + 1, 9);
        t.RiyosyaFutan = cell(i + 1, 10);
        t.KohiSeikyu = cell(i + 1, 11);
        t.KohiFutan = cell(i + 1, 12);
    }
    // Days, plan and limit units, benefit units and unit prices are common to every payer.
    for (const auto& payer : m_meisai->KohiBetu) {
        // Entries are matched by position and not by service code, so the payers must keep their
        // service types in the same order. Rows 7 and 9 to 12 are left out here because the public
        // units and the amounts differ from payer to payer.
        for (int i = 0; i < int(payer->SyuruiSyukei.size()) && i + 1 < sgdItiran->ColCount(); ++i) {
            THknRepKohiBetuSyukei& t = *payer->SyuruiSyukei[std::size_t(i)];
            t.JitNissuText = cell(i + 1, 2);
            t.KeikakuTensu = cell(i + 1, 3);
            t.ServiceSyurui = cell(i + 1, 0);
            t.ServiceSyuruiName = cell(i + 1, 1);
            t.GendoTensu = cell(i + 1, 4);
            t.GendogaiTensu = cell(i + 1, 5);
            t.TensuGokei = cell(i + 1, 6);
            t.Tanka = withoutPoint(cell(i + 1, 8));
        }
    }
}

void TfrmPMeisai::sgdBill_1SetEditText()
{
    THknRepKohiBetu* kohi = CurKohi();
    if (m_dispLock || kohi == nullptr)
        return;
    const auto cell = [this](int col, int row) { return sgdBill_1->Cells(col, row); };
    // Only these forms, from the service month fChkSinTeikyo accepts, have rows 1 to 3 read as
    // plan and limit units. They are common to the statement and go to each payer, with the
    // benefit units and unit price; otherwise these two go to the payer shown alone.
    if (fChkSinTeikyo(m_serviceYM) && isOneOf(m_yosikiCD, {2, 3, 4, 32, 42, 43, 44, 52, 63, 64, 65, 66, 67})) {
        kohi->Syukei.KeikakuTensu = cell(1, 1);
        kohi->Syukei.GendoTensu = cell(1, 2);
        kohi->Syukei.GendogaiTensu = cell(1, 3);
        for (const auto& payer : m_meisai->KohiBetu) {
            payer->Syukei.KeikakuTensu = cell(1, 1);
            payer->Syukei.GendoTensu = cell(1, 2);
            payer->Syukei.GendogaiTensu = cell(1, 3);
            payer->Syukei.TensuGokei = cell(1, 4);
            payer->Syukei.Tanka = withoutPoint(cell(1, 5));
        }
    }
    kohi->Syukei.TensuGokei = cell(1, 4);
    kohi->Syukei.Tanka = withoutPoint(cell(1, 5));
    // The number follows the text only while there is one: "10.55" is stored as "1055" and 1055,
    // and an emptied cell leaves the number as it was.
    if (!kohi->Syukei.Tanka.isEmpty())
        kohi->Syukei.TankaNumber = static_cast<int>(claims::readInt(kohi->Syukei.Tanka));
    kohi->Syukei.KohiTensuGokei = cell(2, 4);
    kohi->HokenRituText = cell(1, 6);
    kohi->HokenRitu = static_cast<int>(claims::readInt(cell(1, 6)));
    kohi->HokenSeikyu = cell(1, 7);
    kohi->HokenFutan = cell(1, 8);
    kohi->KohiRitu = cell(2, 6);
    kohi->KohiSeikyu = cell(2, 7);
    kohi->KohiFutan = cell(2, 8);
    // The amounts of rows 7 and 8 are kept twice, in the payer's own fields and in its Syukei
    // totals. A change to one set of assignments has to be made in the other as well.
    kohi->Syukei.Seikyu = cell(1, 7);
    kohi->Syukei.RiyosyaFutan = cell(1, 8);
    kohi->Syukei.KohiSeikyu = cell(2, 7);
    kohi->Syukei.KohiFutan = cell(2, 8);
}

void TfrmPMeisai::sgdBill_2SetEditText()
{
    // Block 0 of Iryohi belongs to the medical totals themselves; blocks 1 and 2 belong to the two
    // grids of sgdBill_2_SetEditText.
    writeBill2(*sgdBill_2, 0);
}

void TfrmPMeisai::sgdBill_2_SetEditText(int which)
{
    // Shifted by one because block 0 is taken by sgdBill_2: emergency care (0) goes to block 1 and
    // special care (1) to block 2.
    writeBill2(which == 0 ? *sgdBill_2_Kinkyu : *sgdBill_2_Tokutei, std::size_t(which) + 1);
}

void TfrmPMeisai::writeBill2(const TZXStringDataGrid& grid, std::size_t block)
{
    THknRepKohiBetu* kohi = CurKohi();
    // While the screen fills the grid cell by cell its other cells still hold what was
    // shown before: nothing is taken from it then.
    if (m_dispLock || kohi == nullptr)
        return;
    THknRepIryohiBlock& b = kohi->Syukei.Iryohi[block];
    // Column 1 holds the insurance side and column 2 the public side. Row 2 is not read back.
    b.Tensu = grid.Cells(1, 1);
    b.KohiTensu = grid.Cells(2, 1);
    // The benefit rates are the payer's own, whichever of the grids they were typed in.
    kohi->HokenRituText = grid.Cells(1, 3);
    kohi->HokenRitu = static_cast<int>(claims::readInt(kohi->HokenRituText));
    b.Seikyu = grid.Cells(1, 4);
    b.Futan = grid.Cells(1, 5);
    kohi->KohiRitu = grid.Cells(2, 3);
    b.KohiSeikyu = grid.Cells(2, 4);
    b.KohiFutan = grid.Cells(2, 5);
}

// ---- service lines -----------------------------------------------------------------------

int TfrmPMeisai::selectedRow() const
{
    // A Qt view can keep a current cell in a row that is no longer selected. Both are tested, so
    // that a command does not act on a row the user does not see marked; -1 means there is none.
    const QModelIndex current = lvsMeisai->currentIndex();
    if (!current.isValid() || !lvsMeisai->selectionModel()->isRowSelected(current.row(), {}))
        return -1;
    return current.row();
}

void TfrmPMeisai::addSyurui(const QString& serviceCode, THknRepKyotaku& statement)
{
    // Called back from addLineToEveryPayer and addKohi while they change the statement. A failed
    // read is shown here and not passed on, so those functions carry on with their work.
    shownOnFailure(caption(), QStringLiteral("社会資源別単価マスタ"), [&] {
        claims::pAddSyuruiSyukei(m_qryWork1, serviceCode, statement, m_serviceYM, m_jigyosyoCD);
    });
}

void TfrmPMeisai::BitBtn5Click()
{
    if (lblRiyosyaID->text().isEmpty() || !m_meisai || m_readOnly)
        return;
    // An empty label means that no statement is shown and ends the command silently. A label of
    // blanks alone gets past that test and brings the message instead.
    if (lblRiyosyaID->text().trimmed().isEmpty()) {
        zxcommon::fMsgBox(QStringLiteral("M2009"), QStringLiteral("確認"), QStringLiteral("利用者を選択、又は追加してください。"));
        return;
    }
    if (pgcSyurui->currentWidget() != tbsMeisai)
        return;
    // An exchange without mode and line, and with date 0, opens the dialog for a new line. The
    // change command passes the mode, the line and the confirmation date.
    if (!lineDialog(TTeireExchange{}, 0))
        return;
    statementeditor::addLineToEveryPayer(*m_meisai, m_teire.Line,
                                         [this](const QString& code, THknRepKyotaku& statement) { addSyurui(code, statement); });
    // Runs once the line is in the statement, as it works on the statement's contents. The
    // exchange is emptied next, so that the line just added does not linger in m_teire, and the
    // page is drawn last.
    claims::pAddSyafukuKeigenMeisai(m_serviceYM, *m_meisai);
    m_teire = TTeireExchange{};
    DispYosiki(m_kohiIndex);
}

bool TfrmPMeisai::lineDialog(TTeireExchange exchange, rtl::TDateTime kakuteiDate)
{
    // The exchange has to be in m_teire before the dialog opens, because the answer is read from
    // the same member afterwards. Callers take the line from m_teire.Line and not from what they
    // passed in.
    m_teire = std::move(exchange);
    frmTeire->YosikiCD = m_yosikiCD;
    frmTeire->ServiceYM = m_serviceYM;
    frmTeire->KakuteiDate = kakuteiDate;
    frmTeire->showModal();
    m_context.Host.SetHelpButton(this);
    m_teire.Mode.clear();
    // The dialog hands back no line when it was closed without one.
    if (m_teire.Line.Naiyo.isEmpty())
        return false;
    markModified();
    return true;
}

void TfrmPMeisai::BitBtn6Click()
{
    const int row = selectedRow();
    if (lblRiyosyaID->text().isEmpty() || m_readOnly || pgcSyurui->currentWidget() != tbsMeisai || row < 0
        || CurKohi() == nullptr)
        return;
    // A row of the list is not an index into Lines, since which lines are listed depends on form
    // and service month. The index is needed only to fill the dialog; editLineOfRow is given the
    // row again.
    const int index = statementeditor::lineIndexOfRow(*CurKohi(), row, m_yosikiCD, m_serviceYM);
    if (index < 0)
        return;
    TTeireExchange change;
    change.Mode = QStringLiteral("修正");
    change.Line = statementeditor::teireLineOf(*CurKohi()->Lines[std::size_t(index)]);
    // "1" tells the dialog that the statement has at least two payers. Its answer comes back in
    // m_teire.AllKohi, where "1" sets the scope of the edit to all payers instead of the one
    // shown.
    change.ManyKohi = m_meisai->KohiBetu.size() >= 2 ? QStringLiteral("1") : QString();
    if (!lineDialog(std::move(change), dialogKakuteiDate()))
        return;
    statementeditor::TLineEditScope scope;
    scope.ShownPayer = m_kohiIndex;
    scope.AllKohi = m_teire.AllKohi == QLatin1String("1");
    statementeditor::editLineOfRow(*m_meisai, row, m_teire.Line, scope, m_yosikiCD, m_serviceYM);
    m_teire.Line = statementeditor::TTeireLine{};
    DispYosiki(m_kohiIndex);
    lvsMeisai->selectRow(row);
}

void TfrmPMeisai::BitBtn7Click()
{
    const int row = selectedRow();
    if (lblRiyosyaID->text().isEmpty() || row < 0 || !m_meisai || m_readOnly)
        return;
    if (zxcommon::fMsgBox(QStringLiteral("M4002"), {}, QStringLiteral("削除")) == zxcommon::AnswerNo)
        return;
    if (pgcSyurui->currentWidget() == tbsMeisai) {
        markModified();
        statementeditor::deleteLineOfRow(*m_meisai, row, m_kohiIndex, m_yosikiCD, m_serviceYM);
        DispYosiki(m_kohiIndex);
    }
    m_context.Host.SetHelpButton(this);
}

void TfrmPMeisai::bibMPriorClick()
{
    moveLine(-1);
}

void TfrmPMeisai::bibMNextClick()
{
    moveLine(1);
}

void TfrmPMeisai::moveLine(int step)
{
    const int row = selectedRow();
    if (lblRiyosyaID->text().isEmpty() || m_readOnly || pgcSyurui->currentWidget() != tbsMeisai || row < 0 || !m_meisai)
        return;
    // The helper returns the row the line now has, or a negative value when nothing moved; the
    // statement is then not marked. Selecting the returned row lets repeated presses carry the
    // same line further.
    const int moved = statementeditor::moveLineOfRow(*m_meisai, row, step, m_kohiIndex, m_yosikiCD, m_serviceYM);
    if (moved < 0)
        return;
    markModified();
    DispYosiki(m_kohiIndex);
    lvsMeisai->selectRow(moved);
}

// ---- public-expense programmes -----------------------------------------------------------

void TfrmPMeisai::bibKohiAddClick()
{
    if (!m_meisai || m_readOnly)
        return;
    frmKohiAdd->RiyosyaID = zxcommon::fChrKeyGet(lblRiyosyaID->text(), 15);
    // The dialog is given the first day of the service month as its date, not today's date.
    frmKohiAdd->KohiDate = claims::firstDayOfMonth(m_serviceYM);
    if (frmKohiAdd->showModal() != ui::mrOk) {
        m_context.Host.SetHelpButton(this);
        return;
    }
    markModified();
    const statementeditor::TKohi& chosen = frmKohiAdd->SelKohi;
    const int index = statementeditor::addKohi(
        *m_meisai, chosen, m_kohiIndex, m_yosikiCD, m_serviceYM, m_hihokenNo,
        [this](const QString& code, THknRepKyotaku& statement) { addSyurui(code, statement); });
    // A payer is identified by its position in KohiBetu, so the box is filled again from the whole
    // list. This keeps box index and payer index equal after an insertion, and the returned index
    // can be used for both.
    cboKohi->clear();
    for (std::size_t i = 0; i < m_meisai->KohiBetu.size(); ++i)
        cboKohi->addItem(kohiNameOf(int(i)));
    cboKohi->setCurrentIndex(index);
    cboKohiChange();
    // Applies to programmes 12 and 25 on forms 7 to 9, unless the insured number starts with H. It
    // has to follow cboKohiChange, which shows the chosen payer and could overwrite the cell; the
    // lock keeps sgdBill_1SetEditText from running on it.
    if (!m_hihokenNo.startsWith(u'H') && (chosen.Hobetu == QLatin1String("12") || chosen.Hobetu == QLatin1String("25"))
        && isOneOf(m_yosikiCD, {7, 8, 9})) {
        m_dispLock = true;
        sgdBill_1->SetCells(2, 8, QString::number(chosen.HonninFutan));
        m_dispLock = false;
    }
    m_context.Host.SetHelpButton(this);
}

void TfrmPMeisai::bibKohiDelClick()
{
    const int index = cboKohi->currentIndex();
    if (index < 0 || !m_meisai || m_readOnly)
        return;
    // With a single entry that is only the placeholder there is no programme to delete, so the
    // user is told so before any question is asked.
    if (cboKohi->count() == 1 && statementeditor::hasOnlyPlaceholder(*m_meisai)) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), {}, QStringLiteral("削除できません。"));
        return;
    }
    if (!ZXR().MWarningQuestionDefNO(QStringLiteral("公費情報を削除してよろしいですか？\n\n"
                                                    "※当該公費に関係する項目は全てクリアされます\n"
                                                    "※削除後は必ず再計算を行ってください")))
        return;
    statementeditor::deleteKohi(*m_meisai, index);
    cboKohi->clear();
    for (std::size_t i = 0; i < m_meisai->KohiBetu.size(); ++i)
        cboKohi->addItem(kohiNameOf(int(i)));
    markModified();
    // A Qt combo box makes the first item added its current one, so choosing index 0 here need not
    // signal a change. cboKohiChange is therefore called outright to show the remaining payer.
    cboKohi->setCurrentIndex(0);
    cboKohiChange();
}

// ---- recalculation, save and close -------------------------------------------------------

void TfrmPMeisai::BitBtn4Click()
{
    if (!m_meisai || m_readOnly || m_meisai->KohiBetu.empty())
        return;
    // Forms whose totals carry plan units. Forms 2, 3 and 4 count only from the month
    // fChkSinTeikyo accepts: form 2 for December 2001 gives false and gets the plain question
    // below.
    const bool planUnits = isOneOf(m_yosikiCD, {1, 22, 23, 32, 42, 43, 44, 52, 65, 66, 67})
                           || (isOneOf(m_yosikiCD, {2, 3, 4}) && fChkSinTeikyo(m_serviceYM));
    if (planUnits) {
        if (!ZXR().MQuestion(QStringLiteral("再計算してもよろしいですか？")))
            return;
        // Unless ragKotei is checked, the plan units are emptied in the payer totals and in each
        // service type before the calculation, so it does not start from the old figures. With
        // ragKotei checked they go in as they stand.
        if (!ragKotei->isChecked()) {
            for (const auto& payer : m_meisai->KohiBetu) {
                payer->Syukei.KeikakuTensu.clear();
                for (const auto& totals : payer->SyuruiSyukei)
                    totals->KeikakuTensu.clear();
            }
        }
    } else if (zxcommon::fMsgBox(QStringLiteral("M4002"), {}, QStringLiteral("再計算")) == zxcommon::AnswerNo) {
        return;
    }
    // The exclusions of the public expenses are read while the calculation runs.
    if (!shownOnFailure(caption(), QStringLiteral("公費対象外コード"), [&] {
            claims::pMeisaiKeisan(m_context.Master, m_yosikiCD, *m_meisai, m_serviceYM,
                                  claims::fMasterKohiExclusion(m_qryWork1));
        }))
        return;
    cboKohiChange();
    // Set directly and not through markModified, which would show lblIsReCalc again. After a
    // calculation the statement still has to be saved, but its amounts are up to date.
    m_modified = true;
    lblIsReCalc->setVisible(false);
}

void TfrmPMeisai::bibRepUpdClick()
{
    save(false);
}

bool TfrmPMeisai::save(bool fromClose)
{
    // True is returned only after the commit. m_saveStopped is cleared first, so that an earlier
    // refusal does not hold the screen open; bibEndClick reads it after save(true) and stays when
    // it is set.
    m_saveStopped = false;
    if (lblRiyosyaID->text().isEmpty() || !m_meisai) {
        m_saveStopped = true;
        return false;
    }
    if (m_readOnly)
        return false;
    if (!checkKeigenRitu()) {
        m_saveStopped = true;
        return false;
    }
    // When closing, the user has already answered the save question in bibEndClick and is not
    // asked a second time.
    if (!fromClose && zxcommon::fMsgBox(QStringLiteral("M4501"), {}, QStringLiteral("保存しますか？")) != zxcommon::AnswerYes)
        return false;

    TClaimKey claim;
    claim.SkNengetsu = m_seikyuYM;
    claim.TeikyoYM = m_serviceYM;
    claim.JigyosyoCD = m_jigyosyoCD;
    claim.RiyosyaID = lblRiyosyaID->text();
    claim.YosikiCD = m_yosikiCD;
    m_hoken.RiyosyaID = zxcommon::fChrKeyGet(m_riyosyaID, 15);
    m_hoken.HiHokensyaNo = m_hihokenNo;
    m_hoken.SichosonCD = m_sityosonCD;
    const TMeisaiWriteContext context{m_hoken, m_context.Master};
    const TMeisaiCheckRun checkRun{m_check, m_logQuery};

    // Made after the checks and the question, so the window covers the database work alone.
    LoadingWindow loading;
    db::Database& database = m_context.Database;
    try {
        // The guard's check runs inside the transaction, so the comparison with the stored rows
        // and the write that follows belong to the same unit of work.
        database.startTransaction();
        // A statement changed elsewhere since it was read is refused, nothing written.
        if (!m_guard->CheckBeforeSave()) {
            database.rollback();
            m_saveStopped = true;
            return false;
        }
        bool written = false;
        {
            // The emergency and special-treatment records the tabs were given and nobody
            // filled in are no rows of the statement.
            const statementeditor::UnenteredRecords unentered(*m_meisai);
            // unentered has to exist while the statement is written. The block ends its life
            // straight afterwards, before the error list is read and on both outcomes of the
            // write.
            written = fSaveMeisai(context, checkRun, m_qryWork1, m_qryWork2, m_qryWork3, claim, *m_meisai, true, false);
        }
        if (!written) {
            database.rollback();
            return false;
        }
        // The list is read in the transaction of the save: a save whose findings cannot be
        // read back is not reported as done.
        if (!RefreshErrList()) {
            database.rollback();
            return false;
        }
        database.commit();
    } catch (const db::EngineError& error) {
        // Rolled back before the failure is shown, so that nothing half-written stays.
        database.rollback();
        claims::showClaimDatabaseError(QStringLiteral("M3025"), claims::claimCalcCaption(), error, QStringLiteral("請求データ"));
        return false;
    } catch (const db::DatabaseError& error) {
        // The commit reads back what the save stored; a statement whose rows cannot be
        // read then is not saved.
        database.rollback();
        ZXR().MError(error.message());
        return false;
    }
    // Reached only after the commit. A save that was refused or rolled back leaves the flag set,
    // so the edits still count as unsaved.
    m_modified = false;
    lblIsReCalc->setVisible(false);
    return true;
}

void TfrmPMeisai::bibEndClick()
{
    // Cancel keeps the screen open, Yes saves first, and any other answer closes without saving. A
    // read-only or unchanged statement closes without a question.
    if (m_modified && !m_readOnly) {
        switch (ZXR().MSaveCheck(QStringLiteral("保存"))) {
        case ui::MessageAnswer::Cancel:
            return;
        case ui::MessageAnswer::Yes:
            save(true);
            if (m_saveStopped)
                return;
            break;
        default:
            break;
        }
    }
    // The modal result is mrCancel whether or not something was saved, so an opener cannot learn
    // from it that the claim changed.
    setModalResult(ui::mrCancel);
}

void TfrmPMeisai::windowCloseCommand()
{
    // Closing by the window's own command goes through the same question as the button, so unsaved
    // edits are not skipped.
    bibEndClick();
}

void TfrmPMeisai::doClose(ui::CloseAction& action)
{
    ui::Form::doClose(action);
    // The screen object outlives the statement. From here CurMeisai gives null until another one
    // is loaded, which is why the commands test m_meisai and RefreshErrList tests m_seikyu.
    m_meisai.reset();
    m_seikyu.reset();
    m_kohiIndex = -1;
}

// ---- preview, print and the error list ---------------------------------------------------

void TfrmPMeisai::bibPreViewClick(bool print)
{
    const ControlLock lock(this);
    if (lblRiyosyaID->text().isEmpty())
        return;
    // The printer is handed the keys of the claim and not the statement in memory, so edits that
    // have not been saved are not passed to it.
    TPrintYosikiArgs args;
    args.YosikiCD = m_yosikiCD;
    args.RiyosyaID = m_riyosyaID;
    args.Syomeisyo = chkService->isChecked();
    args.Print = print;
    args.SityosonCD = m_sityosonCD;
    args.HihokenNo = m_hihokenNo;
    args.ServiceYM = m_serviceYM;
    args.SeikyuYM = m_seikyuYM;
    args.JigyosyoCD = m_jigyosyoCD;
    m_context.Printer.pPrintYosiki(args);
    m_context.Host.SetHelpButton(this);
}

bool TfrmPMeisai::RefreshErrList()
{
    // Without a calculator there is no log to read. That counts as success, because save rolls
    // back when this method returns false.
    if (!m_seikyu)
        return true;
    m_seikyu->SetSeikyuKey(m_serviceYM, zxcommon::fChrKeyGet(m_riyosyaID, 15), -1, m_yosikiCD, m_hihokenNo, m_sityosonCD,
                           false);
    QStringList errors;
    if (!m_seikyu->ErrCheck(m_qryWork1, errors))
        return false;
    // The list is emptied only after the log has been read, so a failed read leaves the former
    // entries on the screen.
    lboErr->clear();
    lboErr->addItems(errors);
    return true;
}

// ---- short-stay days and the external-use limit ------------------------------------------

void TfrmPMeisai::bibTankiClick()
{
    if (lblRiyosyaID->text().isEmpty() || !m_meisai)
        return;
    // From January 2002 the dialog also takes the entry and discharge dates; its actual days
    // go into every payer part of the statement.
    if (fChkSinTeikyo(m_serviceYM)) {
        THknRepKohiBetu* kohi = CurKohi();
        frmTeikyoubi2->NyusyoYMD = m_meisai->NyusyoDate;
        frmTeikyoubi2->TaisyoYMD = m_meisai->TaisyoDate;
        frmTeikyoubi2->ServiceYM = m_serviceYM;
        frmTeikyoubi2->YosikiCD = m_yosikiCD;
        frmTeikyoubi2->KakuteiDate = m_kakuteiDate > 0 ? m_kakuteiDate : 0;
        // The actual days are taken from the payer shown, or left empty without one. m_tanki
        // carries them into the dialog and back.
        m_tanki.JituNissu = kohi != nullptr ? kohi->Syukei.JitNissuText : QString();
        m_tanki.Teikyobi = m_meisai->DayMap;
        frmTeikyoubi2->showModal();
        // An empty day text after the dialog means that nothing was handed back; dates, days and
        // map then stay as they were.
        if (!m_tanki.Teikyobi.isEmpty()) {
            m_meisai->NyusyoDate = frmTeikyoubi2->NyusyoYMD;
            m_meisai->TaisyoDate = frmTeikyoubi2->TaisyoYMD;
            for (const auto& payer : m_meisai->KohiBetu) {
                // Text and number are set together and in each payer, so that the parts of the
                // statement agree on the actual days.
                payer->Syukei.JitNissuText = m_tanki.JituNissu;
                payer->Syukei.JitNissu = static_cast<int>(claims::readInt(m_tanki.JituNissu));
            }
            // At most 31 characters are kept, one for each day of the longest month. m_modified is
            // set directly here, so lblIsReCalc does not appear as it does in the older branch
            // below.
            m_meisai->DayMap = m_tanki.Teikyobi.left(31);
            m_modified = true;
        }
        m_context.Host.SetHelpButton(this);
        return;
    }
    // For earlier months the planned and actual days are numbers of the statement itself, not of a
    // payer. They travel through the exchange as text and are converted back afterwards.
    m_tanki.KeikakuNissu = QString::number(m_meisai->TankiKeikakuNissu);
    m_tanki.JituNissu = QString::number(m_meisai->TankiJitNissu);
    m_tanki.Teikyobi = m_meisai->DayMap;
    frmTeikyoubi->KakuteiDate = m_kakuteiDate > 0 ? m_kakuteiDate : 0;
    frmTeikyoubi->showModal();
    if (!m_tanki.Teikyobi.isEmpty()) {
        m_meisai->TankiKeikakuNissu = static_cast<int>(claims::readInt(m_tanki.KeikakuNissu));
        m_meisai->TankiJitNissu = static_cast<int>(claims::readInt(m_tanki.JituNissu));
        m_meisai->DayMap = m_tanki.Teikyobi.left(31);
        markModified();
    }
    m_context.Host.SetHelpButton(this);
}

QMenu* TfrmPMeisai::GaibuMenu() const
{
    return m_gaibuMenu.get();
}

void TfrmPMeisai::btnGaibuClick()
{
    // One menu item: the caption shown and the units N3Click receives. The same figure stands in
    // both, so they have to be changed together; a null caption stands for a separator line.
    struct Entry {
        const char* caption;
        int units;
    };
    static const Entry before200904[] = {{"要支援１（４，９７０単位）", 4970}, {"要支援２（１０，４００単位）", 10400}, {nullptr, 0},
                                         {"経過的要介護（６，５０５単位）", 6505}, {"要介護１（１６，６８９単位）", 16689},
                                         {"要介護２（１８，７２６単位）", 18726}, {"要介護３（２０，７６３単位）", 20763},
                                         {"要介護４（２２，８００単位）", 22800}, {"要介護５（２４，８６７単位）", 24867}};
    static const Entry from200904[] = {{"要支援１（４，９７０単位）", 4970}, {"要支援２（１０，４００単位）", 10400}, {nullptr, 0},
                                       {"要介護１（１７，３５８単位）", 17358}, {"要介護２（１９，４８６単位）", 19486},
                                       {"要介護３（２１，６１４単位）", 21614}, {"要介護４（２３，７１２単位）", 23712},
                                       {"要介護５（２５，８７０単位）", 25870}};
    static const Entry from201204[] = {{"要支援１（４，９７０単位）", 4970}, {"要支援２（１０，４００単位）", 10400}, {nullptr, 0},
                                       {"要介護１（１７，０２４単位）", 17024}, {"要介護２（１９，０９１単位）", 19091},
                                       {"要介護３（２１，２８０単位）", 21280}, {"要介護４（２３，３４７単位）", 23347},
                                       {"要介護５（２５，４７５単位）", 25475}};
    // The menu is a member because popup returns at once and the menu must live on until an item
    // is chosen. Assigning a new one destroys the menu of the previous click.
    m_gaibuMenu = std::make_unique<QMenu>();
    m_gaibuMenu->setObjectName(!fChkSinTeikyo200904(m_serviceYM) ? QStringLiteral("PopupMenu1")
                               : fChkSinTeikyo201204(m_serviceYM) ? QStringLiteral("PopupMenu201204")
                                                                  : QStringLiteral("PopupMenu200904"));
    const auto fill = [this](const auto& entries) {
        for (const Entry& e : entries) {
            if (e.caption == nullptr) {
                m_gaibuMenu->addSeparator();
                continue;
            }
            QAction* action = m_gaibuMenu->addAction(QString::fromUtf8(e.caption));
            const int units = e.units;
            connect(action, &QAction::triggered, this, [this, units] { N3Click(units); });
        }
    };
    // The earlier boundary is tested first, so the 201204 test decides only between the two later
    // tables. The object name above is chosen by the same tests and must stay in step with them.
    if (!fChkSinTeikyo200904(m_serviceYM))
        fill(before200904);
    else if (fChkSinTeikyo201204(m_serviceYM))
        fill(from201204);
    else
        fill(from200904);
    m_gaibuMenu->popup(btnGaibu->mapToGlobal(QPoint(0, btnGaibu->height() + 5)));
}

void TfrmPMeisai::N3Click(int units)
{
    THknRepKohiBetu* kohi = CurKohi();
    if (kohi == nullptr)
        return;
    // The chosen limit goes to the payer shown and into cell (1, 1), the plan units of sgdBill_1.
    // It is stored here directly because the lock makes sgdBill_1SetEditText ignore the cell:
    // choosing 16689 changes the plan units and rereads no other cell.
    kohi->Syukei.KeikakuTensu = QString::number(units);
    m_dispLock = true;
    sgdBill_1->SetCells(1, 1, QString::number(units));
    m_dispLock = false;
}
