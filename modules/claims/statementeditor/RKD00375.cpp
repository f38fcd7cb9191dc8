/*
 * Edits the entry and discharge dates, the actual short-stay days and the day flags of one
 * statement. The dates travel through NyusyoYMD and TaisyoYMD, while the actual days and the flags
 * go through the shared exchange, whose planned days are neither read nor changed. doShow rebuilds
 * captions, values and locks from the inputs at each showing, so these must be set before it. 設定
 * requires an entry date and the actual days, takes the discharge date if one is typed, and fills
 * the exchange last; 閉じる empties the two exchange texts it uses.
 */
#include "modules/claims/statementeditor/RKD00375.h"

#include "modules/claims/statementeditor/EraDateFields.h"

#include "calc/FeeRevisionDates.h"
#include "framework/forms/controls/ZXMakeControl.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("サービス提供日等");
// Also the key by which CheckWarekiDate recognises the entry date, so callers must pass this text
// for a blank entry date to bring up its message.
const QString kNyusyo = QStringLiteral("入所年月日");
const QString kTaisyo = QStringLiteral("退所年月日");

using zxcontrols::button;
using zxcontrols::label;
using zxcontrols::named;

// The caption of a day's check box in full-width digits: 31 gives "３１日".
QString fullWidthDay(int day)
{
    static const QString digits = QStringLiteral("０１２３４５６７８９");
    QString number = QString::number(day);
    // The loop must take the characters by reference, as it replaces them in place. digitValue
    // gives 0 to 9 for the digits of a positive day, which fits the ten entries of the table.
    for (QChar& c : number)
        c = digits[c.digitValue()];
    return number + QStringLiteral("日");
}

} // namespace

TfrmTeikyoubi2::TfrmTeikyoubi2(TTankiExchange& exchange, QWidget* parent)
    : ui::Form(parent)
    , m_exchange(exchange)
{
    setObjectName(QStringLiteral("frmTeikyoubi2"));
    setCaption(kCaption);
    // A fixed dialog without title-bar buttons: it is left by its own two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    edtNyusyoDate = statementeditor::eraDateEdit(this, "edtNyusyoDate");
    edtTaisyoDate = statementeditor::eraDateEdit(this, "edtTaisyoDate");
    editJituNissu = named<TZXEdit>(this, "editJituNissu");
    editJituNissu->setMaxLength(2);
    editJituNissu->SetZXNumOnly(true);
    editJituNissu->setMaximumWidth(60);
    GroupBox1 = new QGroupBox(QStringLiteral("サービス提供日"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* days = new QGridLayout(GroupBox1);
    for (int d = 1; d <= 31; ++d) {
        auto* box = new TZXCheckBox(fullWidthDay(d), GroupBox1);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(d));
        CheckBox[std::size_t(d - 1)] = box;
        // Seven days to a row, so day 8 starts row 1 and day 31 is the third box of row 4, with
        // rows counted from 0.
        days->addWidget(box, (d - 1) / 7, (d - 1) % 7);
    }
    bib_1 = button(this, "bib_1", QStringLiteral("設定"));
    bib_2 = button(this, "bib_2", QStringLiteral("閉じる"));

    auto* actual = new QHBoxLayout;
    actual->addWidget(label(this, QStringLiteral("短期入所実日数：")));
    actual->addWidget(editJituNissu);
    actual->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bib_1);
    buttons->addWidget(bib_2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edtNyusyoDate);
    layout->addWidget(edtTaisyoDate);
    layout->addLayout(actual);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons);
    connect(bib_1, &QPushButton::clicked, this, &TfrmTeikyoubi2::bib_1Click);
    connect(bib_2, &QPushButton::clicked, this, &TfrmTeikyoubi2::bib_2Click);
    setKeyPreview(true);
}

TfrmTeikyoubi2::~TfrmTeikyoubi2() = default;

void TfrmTeikyoubi2::doShow()
{
    setCaption(kCaption);
    // Forms 65, 66 and 67 speak of moving in and out (入居, 退居) instead of admission and discharge,
    // but only when the service month passes fChkSinTeikyo200604. Both conditions are evaluated
    // anew at each showing, because one dialog can serve different statements.
    const bool residence = fChkSinTeikyo200604(ServiceYM) && (YosikiCD == 65 || YosikiCD == 66 || YosikiCD == 67);
    edtNyusyoDate->SetZXObject(nullptr);
    edtTaisyoDate->SetZXObject(nullptr);
    // The edits put the colon after their captions themselves.
    edtNyusyoDate->SetZXCaption(residence ? QStringLiteral("入居年月日") : QStringLiteral("入所年月日"));
    edtTaisyoDate->SetZXCaption(residence ? QStringLiteral("退居年月日") : QStringLiteral("退所年月日"));
    // Comes after the captions are set, as their text depends on the form.
    TZXCustomEdit::AlignLabels(*this);
    statementeditor::showEraDate(*edtNyusyoDate, NyusyoYMD);
    statementeditor::showEraDate(*edtTaisyoDate, TaisyoYMD);
    editJituNissu->setText(m_exchange.JituNissu);
    // Days beyond the end of the text are unticked, so an empty text clears the boxes of the
    // previous showing.
    for (int d = 0; d < 31; ++d)
        CheckBox[std::size_t(d)]->setChecked(d < m_exchange.Teikyobi.size() && m_exchange.Teikyobi[d] == u'1');
    // 閉じる is left out of the locking, so a confirmed statement can still be closed.
    const bool enabled = !(KakuteiDate > 0);
    bib_1->setEnabled(enabled);
    editJituNissu->setEnabled(enabled);
    edtNyusyoDate->SetZXEnabled(enabled);
    edtTaisyoDate->SetZXEnabled(enabled);
    GroupBox1->setEnabled(enabled);
    // Each box is switched itself as well as its group: a box once disabled on its own would not
    // come back when only the group is enabled.
    for (TZXCheckBox* box : CheckBox)
        box->setEnabled(enabled);
    // Taken last so that the fixed size fits the captions chosen for this statement.
    setFixedSize(sizeHint());
}

bool TfrmTeikyoubi2::doKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_Escape)
        return false;
    // The handler is called directly, not through a click, so the lock of a confirmed statement
    // has to be tested here. Without the test Esc would write to the exchange. Esc counts as
    // handled even when the button is locked.
    if (bib_1->isEnabled())
        bib_1Click();
    return true;
}

bool TfrmTeikyoubi2::CheckWarekiDate(TZXWarekiEdit& edit, const QString& item, const QString& caption)
{
    const statementeditor::TEraDateParts parts = statementeditor::partsOf(edit);
    // A wholly blank date is dealt with here, with a message only for the entry date. As soon as
    // one part is filled, the shared check decides. bib_1Click calls this for the discharge date
    // only when a part is filled, so there this branch serves the entry date alone.
    if (parts.Year.isEmpty() && parts.Month.isEmpty() && parts.Day.isEmpty()) {
        if (item == kNyusyo)
            zxcommon::fMsgBox(QStringLiteral("M3001"), caption, item);
        edtNyusyoDate->Year()->setFocus();
        return false;
    }
    return statementeditor::CheckWarekiDate(edit, item, caption);
}

void TfrmTeikyoubi2::bib_1Click()
{
    // Both texts start empty, so a discharge date the user has blanked out comes back as none
    // instead of keeping its old value.
    NyusyoYMD.clear();
    TaisyoYMD.clear();
    if (!CheckWarekiDate(*edtNyusyoDate, kNyusyo, kCaption))
        return;
    NyusyoYMD = statementeditor::eraDateText(statementeditor::partsOf(*edtNyusyoDate));
    const statementeditor::TEraDateParts discharge = statementeditor::partsOf(*edtTaisyoDate);
    // One typed part is enough to make the discharge date subject to the check; an incomplete date
    // is not passed over as if it were blank.
    if (!discharge.Year.isEmpty() || !discharge.Month.isEmpty() || !discharge.Day.isEmpty()) {
        if (!CheckWarekiDate(*edtTaisyoDate, kTaisyo, kCaption))
            return;
        TaisyoYMD = statementeditor::eraDateText(discharge);
    }
    if (editJituNissu->text().isEmpty()) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), QString(), QStringLiteral("短期入所実日数を入力してください。"));
        editJituNissu->setFocus();
        return;
    }
    // Reached only when all checks have passed, so a refusal leaves the exchange untouched. The
    // flags are 31 characters, day 1 first.
    m_exchange.JituNissu = editJituNissu->text();
    QString flags;
    for (const TZXCheckBox* box : CheckBox)
        flags += box->isChecked() ? u'1' : u'0';
    m_exchange.Teikyobi = flags;
    setModalResult(ui::mrOk);
}

void TfrmTeikyoubi2::bib_2Click()
{
    // The empty Teikyobi marks a closing without setting, since 設定 always leaves 31 characters.
    // The two date texts are not touched here.
    m_exchange.JituNissu.clear();
    m_exchange.Teikyobi.clear();
    setModalResult(ui::mrCancel);
}
