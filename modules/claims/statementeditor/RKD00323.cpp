/*
 * Lets the user edit one charge-reduction record through TDetailDialog's hooks: doShow copies
 * Meisai into the edits, checkFields tests them and writeDetail copies them back as text. Between
 * these, amountChange keeps the three amounts consistent while the mode is automatic, and
 * applyMode decides which of them can be typed. m_filling is set whenever the code itself writes
 * into the amounts, so that its own setText calls are not taken for typing.
 */
#include "modules/claims/statementeditor/RKD00323.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/engine/StatementNumbers.h"
#include "modules/claims/statementeditor/ScreenControls.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace statementeditor;

namespace {

// Shared by the legend and the calculated edits, so that the colour explained below the fields is
// the one applyMode paints.
const QColor kAutomatic(255, 255, 204);

// Reads an amount for calculation; blank or unreadable text counts as 0, so a half-typed field
// still gives a result.
long long numberOf(const QString& text)
{
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace

long long TfrmSyafukuKeigenMeisai::reductionOf(long long total, double rate)
{
    // The amount the statement's recalculation stores and claims: the rate's share cut to the
    // yen. Derived here any other way, the row would change at the next recalculation.
    return claims::percentOfRate(total, rate);
}

TfrmSyafukuKeigenMeisai::TfrmSyafukuKeigenMeisai(QWidget* parent) : TDetailDialog(parent)
{
    SyoriMode = 1;
    setObjectName(QStringLiteral("frmSyafukuKeigenMeisai"));
    setCaption(QStringLiteral("社会福祉法人等による利用者負担軽減明細設定"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    lblSyuName = label(this, "lblSyuName");
    lblKeigenRitu = label(this, "lblKeigenRitu");
    edtRiyosyaFutanSogaku = numberEdit(this, "edtRiyosyaFutanSogaku", 8);
    edtKeigenGaku = numberEdit(this, "edtKeigenGaku", 8);
    edtKeigenGoRiyosyaFutan = numberEdit(this, "edtKeigenGoRiyosyaFutan", 8);
    edtBiko = numberEdit(this, "edtBiko", 20, false);
    // The order given here is that of the fields from top to bottom.
    zxcommon::pCursorControl({edtRiyosyaFutanSogaku, edtKeigenGaku, edtKeigenGoRiyosyaFutan, edtBiko}, true);
    cboInputMode = new TZXComboBox(this);
    cboInputMode->setObjectName(QStringLiteral("cboInputMode"));
    cboInputMode->addItems({QStringLiteral("自動計算"), QStringLiteral("すべて手入力")});
    // Label and control stay paired in one table, and a row's position in it is its grid row.
    const std::pair<const char*, QWidget*> rows[] = {{"サービス種類:", lblSyuName},
                                                     {"軽減率:", lblKeigenRitu},
                                                     {"受領すべき利用者負担の総額:", edtRiyosyaFutanSogaku},
                                                     {"軽減額:", edtKeigenGaku},
                                                     {"軽減後の利用者負担額:", edtKeigenGoRiyosyaFutan},
                                                     {"備考:", edtBiko},
                                                     {"入力モード:", cboInputMode}};
    int r = 0;
    for (const auto& [text, control] : rows) {
        fields->addWidget(new QLabel(QString::fromUtf8(text), this), r, 0);
        fields->addWidget(control, r, 1);
        ++r;
    }
    layout->addLayout(fields);
    auto* legend = new QHBoxLayout;
    auto* automatic = new QLabel(QStringLiteral("・・・自動（計算）設定項目"), this);
    automatic->setAutoFillBackground(true);
    QPalette palette = automatic->palette();
    palette.setColor(QPalette::Window, kAutomatic);
    automatic->setPalette(palette);
    legend->addWidget(automatic);
    legend->addWidget(new QLabel(QStringLiteral("・・・手入力設定項目"), this));
    legend->addStretch();
    layout->addLayout(legend);
    layout->addLayout(closingRow());
    // Connected after addItems, so filling the list does not run applyMode on a dialog that is
    // still being built.
    connect(cboInputMode, &QComboBox::currentIndexChanged, this, [this] { applyMode(); });
    // The edit is passed along because amountChange derives different fields depending on which
    // one changed.
    for (TZXEdit* e : {edtRiyosyaFutanSogaku, edtKeigenGaku, edtKeigenGoRiyosyaFutan})
        connect(e, &QLineEdit::textChanged, this, [this, e] { amountChange(e); });
    connect(edtBiko, &QLineEdit::textChanged, this, [this] { markChanged(); });
}

void TfrmSyafukuKeigenMeisai::doShow()
{
    // The stored amounts must appear as they are held; without the flag, setting the total would
    // recalculate the other two and mark the row as changed.
    m_filling = true;
    cboInputMode->setCurrentIndex(1);
    lblKeigenRitu->setText(QString::number(KeigenRitu, 'f', 1) + QStringLiteral("％"));
    // Without a record only the rate is shown, and the edits keep what they held.
    if (Meisai != nullptr) {
        lblSyuName->setText(Meisai->ServiceSyurui + Meisai->ServiceSyuruiName);
        edtRiyosyaFutanSogaku->setText(Meisai->JuryoFutan);
        edtKeigenGaku->setText(Meisai->Keigen);
        edtKeigenGoRiyosyaFutan->setText(Meisai->KeigengoFutan);
        edtBiko->setText(Meisai->Biko);
    }
    cboInputMode->setCurrentIndex(0);
    applyMode();
    m_filling = false;
    // Comes last because the remark's handler calls markChanged even while m_filling is set.
    resetMarks();
}

// Locks or frees the two derived amounts. No amount is recalculated here: after a return to
// automatic mode, typed values stay until the total is next edited.
void TfrmSyafukuKeigenMeisai::applyMode()
{
    const bool automatic = cboInputMode->currentIndex() == 0;
    for (TZXEdit* e : {edtKeigenGaku, edtKeigenGoRiyosyaFutan}) {
        e->setReadOnly(automatic);
        QPalette palette = e->palette();
        palette.setColor(QPalette::Base, automatic ? kAutomatic : QColor(Qt::white));
        e->setPalette(palette);
    }
}

void TfrmSyafukuKeigenMeisai::amountChange(TZXEdit* sender)
{
    if (m_filling)
        return;
    // Precedes the mode test, so that typing in manual mode is marked too.
    markChanged();
    if (cboInputMode->currentIndex() != 0)
        return;
    // The setText calls below fire textChanged again; the flag ends those nested calls at once.
    m_filling = true;
    const long long total = numberOf(edtRiyosyaFutanSogaku->text());
    if (sender == edtRiyosyaFutanSogaku) {
        // The remaining charge is found by subtraction, so both parts add up to the total: 1001 at
        // 25 percent gives a reduction of 250 and leaves 751. A cleared total counts as 0 and puts
        // 0 in both.
        const long long keigen = reductionOf(total, KeigenRitu);
        edtKeigenGaku->setText(QString::number(keigen));
        edtKeigenGoRiyosyaFutan->setText(QString::number(total - keigen));
    } else if (sender == edtKeigenGaku)
        edtKeigenGoRiyosyaFutan->setText(QString::number(total - numberOf(edtKeigenGaku->text())));
    else
        edtKeigenGaku->setText(QString::number(total - numberOf(edtKeigenGoRiyosyaFutan->text())));
    m_filling = false;
}

// Accepts a wholly blank row, but once anything is entered, even just the remark, all three
// amounts are required. The first blank one is named and gets the focus. Whether the amounts add
// up is not tested, which matters in manual mode.
bool TfrmSyafukuKeigenMeisai::checkFields()
{
    const bool any = !(edtRiyosyaFutanSogaku->text().trimmed().isEmpty() && edtKeigenGaku->text().trimmed().isEmpty()
                       && edtKeigenGoRiyosyaFutan->text().trimmed().isEmpty() && edtBiko->text().trimmed().isEmpty());
    if (!any)
        return true;
    const std::pair<TZXEdit*, const char*> required[] = {{edtRiyosyaFutanSogaku, "受領すべき利用者負担の総額"},
                                                         {edtKeigenGaku, "軽減額"},
                                                         {edtKeigenGoRiyosyaFutan, "軽減後の利用者負担額"}};
    for (const auto& [edit, name] : required) {
        if (edit->text().trimmed().isEmpty()) {
            zxcommon::fMsgBox(QStringLiteral("M3001"), caption(), QString::fromUtf8(name));
            edit->setFocus();
            return false;
        }
    }
    return true;
}

void TfrmSyafukuKeigenMeisai::writeDetail()
{
    if (Meisai == nullptr)
        return;
    // The text goes back as typed, with any surrounding blanks; trimming is used only for the
    // tests and calculations.
    Meisai->JuryoFutan = edtRiyosyaFutanSogaku->text();
    Meisai->Keigen = edtKeigenGaku->text();
    Meisai->KeigengoFutan = edtKeigenGoRiyosyaFutan->text();
    Meisai->Biko = edtBiko->text();
}
