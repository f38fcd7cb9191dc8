// The statement screen's emergency-care entries: the emergency diseases with the start of
// their treatment, the specified diseases of a health facility with their start, units and
// days, and the remarks, each written into the payer's emergency record as it is typed.

#include "modules/claims/statementeditor/RKD00310.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXRoutine.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/statementeditor/OutsidePicker.h"
#include "modules/claims/statementeditor/ScreenControls.h"
#include "platform/rtl/ShiftJis.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

using namespace statementeditor;

namespace {

// Builds the emergency entry fields and keeps them in step with one emergency record of the payer
// shown. CurKinkyu finds that record, dispKinkyuEntries carries it to the controls, and the change
// handlers carry the controls back at every edit, so there is no separate saving step here. The
// handlers return at once while m_dispLock is set, which keeps filling the screen from counting as
// typing. The disease search of the six rows writes through their edit fields, so a picked name
// reaches the record the same way as a typed one. The last two handlers write to the whole
// statement, m_meisai, instead.
constexpr int kRemarkBytes = 64;

QDateEdit* datePicker(QWidget* parent, const QString& name)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    // The same format as the text storeStart puts in the record, so the stored text reads as the
    // screen did.
    picker->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    picker->setCalendarPopup(true);
    return picker;
}

// A start date as the record keeps it: the date and its text, or −1 and no text.
void storeStart(const TZXCheckBox& box, const QDateEdit& picker, rtl::TDateTime& date, QString& text)
{
    // The box decides whether there is a start, because a QDateEdit holds some date even when the
    // user has chosen none.
    if (box.isChecked()) {
        date = rtl::fromQDate(picker.date());
        text = picker.date().toString(QStringLiteral("yyyy/MM/dd"));
    } else {
        date = -1;
        text.clear();
    }
}

// The reverse of storeStart: a date not above 0, the stored −1 included, shows as an unticked box.
// The picker then keeps whatever date it had, and the unticked box keeps that date out of the
// record.
void showStart(TZXCheckBox& box, QDateEdit& picker, rtl::TDateTime date)
{
    box.setChecked(date > 0);
    if (date > 0)
        picker.setDate(rtl::toQDate(date));
}

} // namespace

void TfrmPMeisai::buildKinkyuEntries()
{
    // The cast is unchecked, so tabKinkyuji must already carry a QGridLayout; the new rows go
    // below what it holds. tabSyotei gets its layout here and must have none before, so this runs
    // once per screen.
    auto* care = static_cast<QGridLayout*>(tabKinkyuji->layout());
    const int first = care->rowCount();
    care->addWidget(new QLabel(QStringLiteral("緊急時傷病名"), tabKinkyuji), first, 0);
    care->addWidget(new QLabel(QStringLiteral("緊急時治療開始年月日"), tabKinkyuji), first, 3);
    auto* syotei = new QGridLayout(tabSyotei);
    syotei->addWidget(new QLabel(QStringLiteral("所定疾患傷病名"), tabSyotei), 0, 0);
    syotei->addWidget(new QLabel(QStringLiteral("開始年月日"), tabSyotei), 0, 3);
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        BEdit[std::size_t(i)] = numberEdit(tabKinkyuji, QStringLiteral("BEdit%1").arg(n).toLatin1().constData(), 100, false);
        DateTimePicker[std::size_t(i)] = datePicker(tabKinkyuji, QStringLiteral("DateTimePicker") + n);
        CheckBoxKI[std::size_t(i)] = new TZXCheckBox(tabKinkyuji);
        CheckBoxKI[std::size_t(i)]->setObjectName(QStringLiteral("CheckBox%1_KI").arg(n));
        care->addWidget(BEdit[std::size_t(i)], first + 1 + i, 0, 1, 3);
        care->addWidget(CheckBoxKI[std::size_t(i)], first + 1 + i, 3);
        care->addWidget(DateTimePicker[std::size_t(i)], first + 1 + i, 4);
        BitBtnByomei[std::size_t(i)] = button(tabKinkyuji, QStringLiteral("BitBtn%1").arg(n).toLatin1().constData(),
                                              QStringLiteral("検索"));
        care->addWidget(BitBtnByomei[std::size_t(i)], first + 1 + i, 5);
        // Each 検索 is told apart by the disease of its row.
        BitBtnByomei[std::size_t(i)]->setAccessibleName(QStringLiteral("傷病名%1を検索").arg(n));
        // The number tells SelectByomei which field to fill: 1 to 3 are the emergency diseases, 6
        // to 8 the specified diseases wired below.
        connect(BitBtnByomei[std::size_t(i)], &QPushButton::clicked, this, [this, i] { SelectByomei(i + 1); });
        SYEdit[std::size_t(i)] = numberEdit(tabSyotei, QStringLiteral("SYEdit%1").arg(n).toLatin1().constData(), 100, false);
        DateTimePickerSY[std::size_t(i)] = datePicker(tabSyotei, QStringLiteral("DateTimePicker%1_SY").arg(n));
        CheckBoxSY[std::size_t(i)] = new TZXCheckBox(tabSyotei);
        CheckBoxSY[std::size_t(i)]->setObjectName(QStringLiteral("CheckBox%1_SY").arg(n));
        syotei->addWidget(SYEdit[std::size_t(i)], 1 + i, 0, 1, 3);
        syotei->addWidget(CheckBoxSY[std::size_t(i)], 1 + i, 3);
        syotei->addWidget(DateTimePickerSY[std::size_t(i)], 1 + i, 4);
        SYBtn[std::size_t(i)] = button(tabSyotei, QStringLiteral("SYBtn%1").arg(n).toLatin1().constData(), QStringLiteral("検索"));
        syotei->addWidget(SYBtn[std::size_t(i)], 1 + i, 5);
        SYBtn[std::size_t(i)]->setAccessibleName(QStringLiteral("所定疾患傷病名%1を検索").arg(n));
        connect(SYBtn[std::size_t(i)], &QPushButton::clicked, this, [this, i] { SelectByomei(i + 6); });

        connect(BEdit[std::size_t(i)], &QLineEdit::textChanged, this, [this] { BEdit1Change(nullptr); });
        // The picker passes itself along so that the handler can tick the box of its row. The text
        // fields and boxes pass nullptr, as they must not tick anything.
        connect(DateTimePicker[std::size_t(i)], &QDateEdit::dateChanged, this,
                [this, i] { BEdit1Change(DateTimePicker[std::size_t(i)]); });
        // QCheckBox::clicked comes from the user and not from setChecked, so ticking a box in code
        // does not start the handler.
        connect(CheckBoxKI[std::size_t(i)], &QCheckBox::clicked, this, [this] { BEdit1Change(nullptr); });
        connect(SYEdit[std::size_t(i)], &QLineEdit::textChanged, this, [this] { SYEdit1Change(nullptr); });
        connect(DateTimePickerSY[std::size_t(i)], &QDateEdit::dateChanged, this,
                [this, i] { SYEdit1Change(DateTimePickerSY[std::size_t(i)]); });
        connect(CheckBoxSY[std::size_t(i)], &QCheckBox::clicked, this, [this] { SYEdit1Change(nullptr); });
    }
    SYEdit4 = numberEdit(tabSyotei, "SYEdit4", 6);
    SYEdit5 = numberEdit(tabSyotei, "SYEdit5", 2);
    SYPanel6 = label(tabSyotei, "SYPanel6", QStringLiteral("0単位"));
    syotei->addWidget(new QLabel(QStringLiteral("所定疾患施設療養費　単位数："), tabSyotei), 4, 0);
    syotei->addWidget(SYEdit4, 4, 1);
    syotei->addWidget(new QLabel(QStringLiteral("日数："), tabSyotei), 4, 2);
    syotei->addWidget(SYEdit5, 4, 3);
    syotei->addWidget(SYPanel6, 4, 4);
    syotei->setRowStretch(5, 1);
    for (TZXEdit* e : {SYEdit4, SYEdit5})
        connect(e, &QLineEdit::textChanged, this, [this] { SYEdit4Change(); });
    // This also catches text that reaches the grid without passing the key check below, such as a
    // value set as a whole.
    connect(&TekiyoGrid1->Grid(), &QAbstractItemModel::dataChanged, this, [this] { TekiyoGrid1AfterEdit(); });
    TekiyoGrid1->OnZXKeyPress = [](int, int, const QString& text, const QString& typed) {
        return TekiyoGrid1KeyPress(text, typed);
    };
}

// Measures the remark with the typed text put at its end. With 31 full-width characters (62 bytes)
// one more makes 64 and is taken; the next would make 66 and is refused.
bool TfrmPMeisai::TekiyoGrid1KeyPress(const QString& text, const QString& typed)
{
    // A key that would take the remark past its bytes is dropped as it is typed.
    return rtl::byteLength(text + typed) <= kRemarkBytes;
}

// Gives the record the entries edit, or nullptr when there is no payer or the payer has no
// emergency record. The payer keeps ownership, so the pointer is fetched anew in each handler and
// not stored.
THknRepKinkyuRyoyo* TfrmPMeisai::CurKinkyu() const
{
    THknRepKohiBetu* kohi = CurKohi();
    if (kohi == nullptr || kohi->KinkyuRyoyo.empty())
        return nullptr;
    // An index left over from a payer with more records is brought into range: index 4 with two
    // records gives 1. The empty case must be ruled out first, since the upper bound would be −1.
    const std::size_t index = std::size_t(std::clamp<int>(m_kinkyuIndex, 0, int(kohi->KinkyuRyoyo.size()) - 1));
    return kohi->KinkyuRyoyo[index].get();
}

// The caller must hold m_dispLock. Without it the first setText would run BEdit1Change, which
// stores all three rows and would overwrite the record with fields not filled yet.
void TfrmPMeisai::dispKinkyuEntries()
{
    const THknRepKinkyuRyoyo* k = CurKinkyu();
    if (k == nullptr)
        return;
    for (std::size_t i = 0; i < 3; ++i) {
        BEdit[i]->setText(k->Syobyo[i]);
        showStart(*CheckBoxKI[i], *DateTimePicker[i], k->TiryoStartDate[i]);
        SYEdit[i]->setText(k->SyoteiSyobyo[i]);
        showStart(*CheckBoxSY[i], *DateTimePickerSY[i], k->SyoteiStartDate[i]);
    }
    SYEdit4->setText(k->SyoteiTensu);
    SYEdit5->setText(k->SyoteiNissu);
    SYPanel6->setText((k->SyoteiSyokei.isEmpty() ? QStringLiteral("0") : k->SyoteiSyokei) + QStringLiteral("単位"));
}

// Stores all three rows whichever control changed, so the fields must already show the record when
// this runs. The sender matters only for a picker, whose row may need its box ticked.
void TfrmPMeisai::BEdit1Change(QDateEdit* sender)
{
    THknRepKinkyuRyoyo* k = CurKinkyu();
    if (m_dispLock || k == nullptr)
        return;
    for (std::size_t i = 0; i < 3; ++i) {
        k->Syobyo[i] = BEdit[i]->text();
        // Choosing a date sets its start.
        if (sender == DateTimePicker[i] && !CheckBoxKI[i]->isChecked()) {
            const QSignalBlocker quiet(CheckBoxKI[i]);
            CheckBoxKI[i]->setChecked(true);
        }
        // Runs after the ticking above; in the other order a newly chosen date would be stored as
        // no start.
        storeStart(*CheckBoxKI[i], *DateTimePicker[i], k->TiryoStartDate[i], k->TiryoStart[i]);
    }
    markModified();
}

// The same procedure as BEdit1Change, for the specified diseases and their own starts.
void TfrmPMeisai::SYEdit1Change(QDateEdit* sender)
{
    THknRepKinkyuRyoyo* k = CurKinkyu();
    if (m_dispLock || k == nullptr)
        return;
    for (std::size_t i = 0; i < 3; ++i) {
        k->SyoteiSyobyo[i] = SYEdit[i]->text();
        if (sender == DateTimePickerSY[i] && !CheckBoxSY[i]->isChecked()) {
            const QSignalBlocker quiet(CheckBoxSY[i]);
            CheckBoxSY[i]->setChecked(true);
        }
        storeStart(*CheckBoxSY[i], *DateTimePickerSY[i], k->SyoteiStartDate[i], k->SyoteiStart[i]);
    }
    markModified();
}

void TfrmPMeisai::SYEdit4Change()
{
    THknRepKinkyuRyoyo* k = CurKinkyu();
    if (m_dispLock || k == nullptr)
        return;
    markModified();
    k->SyoteiTensu = SYEdit4->text();
    k->SyoteiNissu = SYEdit5->text();
    // The total goes back to 0 before the inputs are looked at, so an empty or unreadable entry
    // leaves 0 and not the product of earlier values. 500 units over 7 days give 3500; with the
    // days cleared the total is 0 again.
    k->SyoteiSyokei = QStringLiteral("0");
    SYPanel6->setText(QStringLiteral("0単位"));
    if (!SYEdit4->text().isEmpty() && !SYEdit5->text().isEmpty()) {
        // A text that is no whole number is told, and no product is stored.
        qint64 units = 0, days = 0;
        if (!wholeNumber(SYEdit4->text(), units) || !wholeNumber(SYEdit5->text(), days))
            return;
        k->SyoteiSyokei = QString::number(units * days);
        SYPanel6->setText(k->SyoteiSyokei + QStringLiteral("単位"));
    }
}

void TfrmPMeisai::TekiyoGrid1AfterEdit()
{
    if (m_dispLock)
        return;
    // A remark holds 64 Shift_JIS bytes; what goes beyond is cut, never half a character.
    for (int r = 1; r <= 20 && r < TekiyoGrid1->RowCount(); ++r) {
        const QString text = TekiyoGrid1->Cells(1, r);
        if (rtl::byteLength(text) > kRemarkBytes) {
            const bool lock = m_dispLock;
            // Writing the cut text back can raise dataChanged and lead here again; the lock makes
            // that inner call return. The former value is put back afterwards.
            m_dispLock = true;
            // Where 64 bytes would split a character the result is shorter: one half-width
            // character and 32 full-width ones take 65 bytes, and 63 remain.
            TekiyoGrid1->SetCells(1, r, rtl::leftBytes(text, kRemarkBytes));
            m_dispLock = lock;
        }
    }
    markModified();
    StoreTekiyo();
}

// Rebuilds the record's remarks from column 1. Empty rows are skipped, so remarks in rows 1 and 3
// become the first and second entries and the gap is not kept.
void TfrmPMeisai::StoreTekiyo()
{
    THknRepKinkyuRyoyo* k = CurKinkyu();
    if (k == nullptr)
        return;
    k->Tekiyo.clear();
    for (int r = 1; r <= 20 && r < TekiyoGrid1->RowCount(); ++r) {
        const QString text = TekiyoGrid1->Cells(1, r);
        if (!text.isEmpty())
            k->Tekiyo.add(text);
    }
}

// A kind without a field, such as 5, does nothing. The field is changed only when the picker
// returns a choice, and setting its text starts the handler that stores the row.
void TfrmPMeisai::SelectByomei(int kind)
{
    TZXEdit* target = kind >= 1 && kind <= 3 ? BEdit[std::size_t(kind - 1)]
                      : kind == 4            ? Edit17
                      : kind >= 6 && kind <= 8 ? SYEdit[std::size_t(kind - 6)]
                                               : nullptr;
    if (target == nullptr)
        return;
    QString chosen;
    if (pickFromModule(m_context.Modules, m_context.Host.stProgramDir, TOutsidePick{diseaseNameModule(), {}, 0}, chosen)) {
        QString text = target->text();
        if (!text.isEmpty()) {
            // Yes replaces the old names; No, the default, keeps them and appends the new one
            // after "、".
            if (ZXR().MWarningQuestionDefNO(QStringLiteral("既に設定された病名を上書きしますか？")))
                text.clear();
            else
                text += QStringLiteral("、");
        }
        target->setText(text + chosen);
    }
    m_context.Host.SetHelpButton(this);
}

void TfrmPMeisai::SelectDPCCode()
{
    // The month is held as year times 100 plus month: 202404 gives 2024 and 4, hence 1 April 2024
    // as the date handed to the picker.
    const rtl::TDateTime firstDay = rtl::encodeDate(m_serviceYM / 100, m_serviceYM % 100, 1);
    QString chosen;
    if (pickFromModule(m_context.Modules, m_context.Host.stProgramDir,
                       TOutsidePick{dpcCodeModule(), {edtRiyosyaDPCCode->text()}, firstDay}, chosen))
        edtRiyosyaDPCCode->setText(chosen);
    m_context.Host.SetHelpButton(this);
}

void TfrmPMeisai::edtRiyosyaDPCCodeChange()
{
    if (m_dispLock || !m_meisai)
        return;
    m_meisai->DpcCode = edtRiyosyaDPCCode->text();
    // A code typed or picked is saved like any other change, not dropped on closing.
    markModified();
}

void TfrmPMeisai::cboRiyosyaJyotaiChange()
{
    if (m_dispLock || !m_meisai)
        return;
    // The first item and an empty selection (index −1) both mean no state and are stored as empty
    // text; otherwise the item's text is stored, not its index.
    m_meisai->RiyosyaJotaiCode = cboRiyosyaJyotai->currentIndex() > 0 ? cboRiyosyaJyotai->currentText() : QString();
    markModified();
}
