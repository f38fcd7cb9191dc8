/*
 * Edits the care level, certification period and former-placement flag of the recipient in one
 * statement. doShow copies the values from Meisai into the controls and decides whether they may
 * be edited; the control signals then only set m_changed. The record is written in store alone,
 * reached through 設定, Esc or a Yes to the question on closing. The opener must set Meisai,
 * KakuteiDate, ServiceYM and YosikiCD before the form is shown.
 */
#include "modules/claims/statementeditor/YokaigoJyoho.h"

#include "calc/FeeRevisionDates.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/statementeditor/EraDateFields.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Code 2 is the one whose name depends on the month: from April 2006 it is shown as the
// transitional level beside codes 8 and 9. An unknown code gives an empty name.
QString levelName(int code, int serviceYM)
{
    switch (code) {
    case 2: return fChkSinTeikyo200604(serviceYM) ? QStringLiteral("要支(経)（～平21.3.31）") : QStringLiteral("要支援");
    case 3: return QStringLiteral("要介護１");
    case 4: return QStringLiteral("要介護２");
    case 5: return QStringLiteral("要介護３");
    case 6: return QStringLiteral("要介護４");
    case 7: return QStringLiteral("要介護５");
    case 8: return QStringLiteral("要支援１");
    case 9: return QStringLiteral("要支援２");
    case 10: return QStringLiteral("事業対象者");
    default: return {};
    }
}

// A certification date the statement lacks (0 or less) is shown as the pickers' blank
// lowest date and goes back as no date, so that setting the level alone invents no period.
QDate qdateOf(const QDateEdit& picker, rtl::TDateTime value)
{
    return value > 0 ? rtl::toQDate(value) : picker.minimumDate();
}

rtl::TDateTime dateOf(const QDateEdit& picker)
{
    // The reverse of qdateOf: the picker's lowest date stands for blank and becomes 0, so a
    // missing date survives a round trip unchanged.
    return picker.date() == picker.minimumDate() ? 0 : rtl::fromQDate(picker.date());
}

// The calendar of a blank picker opens at the service month rather than at its lowest date.
class BlankDateCalendar : public QObject {
public:
    // The month is held by reference because the filter is made in the form's constructor, when
    // ServiceYM is still 0; the value is read when the calendar opens. The picker is the parent
    // and so deletes the filter.
    BlankDateCalendar(QDateEdit& picker, const int& serviceYM) : QObject(&picker), m_picker(picker), m_serviceYM(serviceYM)
    {
        m_picker.calendarWidget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A picker that has a date keeps its own page. For a blank one, 200604 opens the calendar
        // at year 2006, month 4. The event is passed on, so the calendar still shows as usual.
        if (event->type() == QEvent::Show && m_picker.date() == m_picker.minimumDate() && m_serviceYM > 0)
            m_picker.calendarWidget()->setCurrentPage(m_serviceYM / 100, m_serviceYM % 100);
        return QObject::eventFilter(watched, event);
    }

private:
    QDateEdit& m_picker;
    const int& m_serviceYM;
};

} // namespace

// The order is also the order of the combo box, and doShow turns a position here into a combo
// index. Before April 2006 the list is 2 to 7; from then on 8 and 9 come first and 2 stays on
// offer; from April 2015 code 10 is added at the end.
std::vector<int> TfrmYokaigoJyoho::levelCodes(int serviceYM)
{
    if (!fChkSinTeikyo200604(serviceYM))
        return {2, 3, 4, 5, 6, 7};
    std::vector<int> codes{8, 9, 2, 3, 4, 5, 6, 7};
    if (fChkSinTeikyo201504(serviceYM))
        codes.push_back(10);
    return codes;
}

TfrmYokaigoJyoho::TfrmYokaigoJyoho(QWidget* parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmYokaigoJyoho"));
    setCaption(QStringLiteral("要介護認定情報設定"));
    setKeyPreview(true);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cbYokaigoNiteiKubun = new TZXComboBox(this);
    cbYokaigoNiteiKubun->setObjectName(QStringLiteral("cbYokaigoNiteiKubun"));
    form->addRow(QStringLiteral("要介護認定区分："), cbYokaigoNiteiKubun);
    auto* period = new QHBoxLayout;
    dtpStartDate = new QDateEdit(this);
    dtpStartDate->setObjectName(QStringLiteral("dtpStartDate"));
    dtpEndDate = new QDateEdit(this);
    dtpEndDate->setObjectName(QStringLiteral("dtpEndDate"));
    for (QDateEdit* e : {dtpStartDate, dtpEndDate}) {
        e->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        // Must precede the BlankDateCalendar below, since Qt provides a calendar widget only with
        // the popup turned on.
        e->setCalendarPopup(true);
        e->setMinimumDate(rtl::toQDate(0));
        // Qt shows this text in place of the lowest date. It is a space because an empty text
        // would turn the feature off and show the date itself.
        e->setSpecialValueText(QStringLiteral(" "));
        new BlankDateCalendar(*e, ServiceYM);
    }
    period->addWidget(dtpStartDate);
    period->addWidget(new QLabel(QStringLiteral("～"), this));
    period->addWidget(dtpEndDate);
    form->addRow(QStringLiteral("要介護認定有効期間："), period);
    layout->addLayout(form);
    chkKyusotiUmu = new TZXCheckBox(this);
    chkKyusotiUmu->setObjectName(QStringLiteral("chkKyusotiUmu"));
    chkKyusotiUmu->setText(QStringLiteral("旧措置入所者特例"));
    layout->addWidget(chkKyusotiUmu);
    auto* buttons = new QHBoxLayout;
    bibRepUpd = new QPushButton(QStringLiteral("設定"), this);
    bibRepUpd->setObjectName(QStringLiteral("bibRepUpd"));
    bibEnd = new QPushButton(QStringLiteral("閉じる"), this);
    bibEnd->setObjectName(QStringLiteral("bibEnd"));
    buttons->addStretch();
    buttons->addWidget(bibRepUpd);
    buttons->addWidget(bibEnd);
    layout->addLayout(buttons);
    connect(bibRepUpd, &QPushButton::clicked, this, [this] { bibRepUpdClick(); });
    connect(bibEnd, &QPushButton::clicked, this, [this] { bibEndClick(); });
    connect(cbYokaigoNiteiKubun, &QComboBox::currentIndexChanged, this, [this] { edtHiHokensyaNOChange(); });
    connect(dtpStartDate, &QDateEdit::dateChanged, this, [this] { edtHiHokensyaNOChange(); });
    connect(dtpEndDate, &QDateEdit::dateChanged, this, [this] { edtHiHokensyaNOChange(); });
    connect(chkKyusotiUmu, &QCheckBox::toggled, this, [this] { edtHiHokensyaNOChange(); });
}

void TfrmYokaigoJyoho::doShow()
{
    // Filling the controls fires the same signals as the user's input; this flag keeps them from
    // counting as changes.
    m_filling = true;
    cbYokaigoNiteiKubun->clear();
    const std::vector<int> codes = levelCodes(ServiceYM);
    for (int code : codes)
        cbYokaigoNiteiKubun->addItem(levelName(code, ServiceYM), code);
    // Qt selects the first item added to an empty combo box, so the selection is cleared to avoid
    // offering a level nobody chose.
    cbYokaigoNiteiKubun->setCurrentIndex(-1);
    chkKyusotiUmu->setVisible(YosikiCD == 7);
    if (Meisai != nullptr) {
        const THknRepRiyosyaInfo& r = Meisai->Riyosya;
        const auto at = std::find(codes.begin(), codes.end(), r.YokaigoKbn);
        // A level the month does not offer leaves nothing selected, and store then insists on a
        // choice. Code 3 is at index 1 in 200603 but at index 3 in 200604, after 8, 9 and 2.
        cbYokaigoNiteiKubun->setCurrentIndex(at == codes.end() ? -1 : int(at - codes.begin()));
        dtpStartDate->setDate(qdateOf(*dtpStartDate, r.NinteiStart));
        dtpEndDate->setDate(qdateOf(*dtpEndDate, r.NinteiEnd));
        chkKyusotiUmu->setChecked(r.KyusotiCD == 2);
    }
    m_readOnly = KakuteiDate > 0;
    // 閉じる is not in this list, so a confirmed statement can still be closed.
    for (QWidget* w : std::initializer_list<QWidget*>{cbYokaigoNiteiKubun, dtpStartDate, dtpEndDate, chkKyusotiUmu, bibRepUpd})
        w->setEnabled(!m_readOnly);
    m_filling = false;
    // Reset last, so each showing starts as unchanged.
    m_changed = false;
}

void TfrmYokaigoJyoho::edtHiHokensyaNOChange()
{
    if (!m_filling)
        m_changed = true;
}

// All checks come before the first assignment, so a refused entry leaves the record untouched.
bool TfrmYokaigoJyoho::store()
{
    if (cbYokaigoNiteiKubun->currentIndex() < 0) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), caption(), QStringLiteral("要介護状態区分を選択して下さい"));
        cbYokaigoNiteiKubun->setFocus();
        return false;
    }
    // Equal dates pass, as do two blank ones. A blank end after a filled start is refused, because
    // blank is the lowest date; a blank start with a filled end passes.
    if (dtpEndDate->date() < dtpStartDate->date()) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), caption(),
                          QStringLiteral("要介護認定有効期間の終了日が開始日より小さくなっています"));
        dtpEndDate->setFocus();
        return false;
    }
    if (Meisai == nullptr)
        return false;
    THknRepRiyosyaInfo& r = Meisai->Riyosya;
    r.YokaigoKbn = cbYokaigoNiteiKubun->currentData().toInt();
    r.NinteiStart = dateOf(*dtpStartDate);
    r.NinteiEnd = dateOf(*dtpEndDate);
    // The era texts are derived from the dates just stored, so the two forms of each date stay in
    // step.
    r.NinteiStartText = statementeditor::eraDateTextOf(r.NinteiStart);
    r.NinteiEndText = statementeditor::eraDateTextOf(r.NinteiEnd);
    // doShow ticks the box for 2 alone, so any other value comes back as 1.
    r.KyusotiCD = chkKyusotiUmu->isChecked() ? 2 : 1;
    return true;
}

void TfrmYokaigoJyoho::bibRepUpdClick()
{
    // When store refuses, no result is set and the form stays open for correction.
    if (store())
        setModalResult(ui::mrOk);
}

// Esc counts as handled even when 設定 is disabled; on a confirmed statement it therefore does
// nothing. Other keys are left to the caller.
bool TfrmYokaigoJyoho::doKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_Escape)
        return false;
    if (bibRepUpd->isEnabled())
        bibRepUpdClick();
    return true;
}

void TfrmYokaigoJyoho::bibEndClick()
{
    if (m_changed && !m_readOnly) {
        if (ZXR().MSaveCheck(QStringLiteral("設定")) == ui::MessageAnswer::Yes) {
            bibRepUpdClick();
            // Returns whether or not the values were accepted: on success bibRepUpdClick has
            // already set mrOk, which mrCancel below must not overwrite, and on refusal the form
            // has to stay open.
            return;
        }
    }
    // Reached with no changes, on a read-only form, or after an answer other than Yes; the record
    // has not been written by this call.
    setModalResult(ui::mrCancel);
}
