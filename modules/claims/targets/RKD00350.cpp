/*
 * Edits one line of a benefit-management slip in a modal dialog and hands the result back through
 * the caller's record. Execute keeps a pointer to that record, fills the office list for its form
 * and month and, for an edit, puts the stored line back on the screen. Choosing an office reloads
 * the service kinds. Combo positions are used as indexes into m_offices and m_kinds, so a combo
 * and its vector have to be refilled together and in the same order. The set button checks the
 * controls and copies them into the record, while the close button empties the record's texts.
 */
#include "modules/claims/targets/RKD00350.h"

#include "framework/forms/controls/ZXMakeControl.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include "calc/FeeRevisionDates.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

using claimtargets::TKyufuItem;

namespace {

const QString kCaption = QStringLiteral("給付管理明細設定");

using zxcontrols::named;

} // namespace

TfrmInpKyufuKanri::TfrmInpKyufuKanri(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmInpKyufuKanri"));
    setCaption(kCaption);
    cmbJigyosyoNM = named<TZXComboBox>(this, "cmbJigyosyoNM");
    cmbJigyosyoNM->setMinimumWidth(320);
    lblJigyosyoNo = named<TZXLabel>(this, "lblJigyosyoNo");
    lblSikibetuKbn = named<TZXLabel>(this, "lblSikibetuKbn");
    cmbSyubetu = named<TZXComboBox>(this, "cmbSyubetu");
    cboSrvSyurui = named<TZXComboBox>(this, "cboSrvSyurui");
    lblSrvSyuruiCD = named<TZXLabel>(this, "lblSrvSyuruiCD");
    lblTanni = named<TZXLabel>(this, "lblTanni");
    edtTanni = named<TZXEdit>(this, "edtTanni");
    // The validator works on typing, not on setText, so Execute strips the commas from a stored
    // value itself. The pattern also matches an empty text, which is why bibSetteiClick tests for
    // that separately.
    edtTanni->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtTanni));
    edtTanni->setAttribute(Qt::WA_InputMethodEnabled, false);
    bibSettei = named<TZXButton>(this, "bibSettei");
    bibSettei->setText(QStringLiteral("設定"));
    bibEnd = named<TZXButton>(this, "bibEnd");
    bibEnd->setText(QStringLiteral("閉じる"));

    auto* office = new QLabel(QStringLiteral("サービス事業所:"), this);
    auto* number = new QLabel(QStringLiteral("事業所番号:"), this);
    auto* kind = new QLabel(QStringLiteral("サービス種類:"), this);
    auto* code = new QLabel(QStringLiteral("ｻｰﾋﾞｽ種類ｺｰﾄﾞ:"), this);
    auto* form = new QFormLayout;
    form->addRow(office, cmbJigyosyoNM);
    form->addRow(number, lblJigyosyoNo);
    form->addRow(lblSikibetuKbn, cmbSyubetu);
    form->addRow(kind, cboSrvSyurui);
    form->addRow(code, lblSrvSyuruiCD);
    form->addRow(lblTanni, edtTanni);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bibSettei);
    buttons->addWidget(bibEnd);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // The activated signal comes from a choice made by the user, not from setCurrentIndex, so
    // Execute can place the combos for an edit without these handlers overwriting the stored line.
    connect(cmbJigyosyoNM, &QComboBox::activated, this, &TfrmInpKyufuKanri::cmbJigyosyoNMChange);
    connect(cboSrvSyurui, &QComboBox::activated, this, &TfrmInpKyufuKanri::cboSrvSyuruiChange);
    connect(bibSettei, &QPushButton::clicked, this, &TfrmInpKyufuKanri::bibSetteiClick);
    connect(bibEnd, &QPushButton::clicked, this, &TfrmInpKyufuKanri::bibEndClick);
}

// Lists the service kinds of the chosen office for the record's form and month, so m_item has to
// be set first. Combo and vector are emptied before the checks and the read, and stay empty when
// no office is chosen or the read throws. The database error is left to the caller to show.
void TfrmInpKyufuKanri::loadKinds(bool withoutName)
{
    cboSrvSyurui->clear();
    m_kinds.clear();
    const int index = cmbJigyosyoNM->currentIndex();
    if (index < 0 || index >= static_cast<int>(m_offices.size()) || m_database == nullptr)
        return;
    db::Query query(*m_database);
    m_kinds = claimtargets::readServiceKinds(query, m_offices[static_cast<std::size_t>(index)].Code, m_item->YosikiCD,
                                             m_item->ServiceYM, withoutName);
    for (const claimtargets::TSlipServiceKind& kind : m_kinds)
        cboSrvSyurui->addItem(kind.Text);
}

bool TfrmInpKyufuKanri::Execute(int mode, int syubetu, TKyufuItem& item)
{
    // The record is used by pointer until the dialog ends, so it has to stay alive and in place
    // during the call.
    m_item = &item;
    m_syubetu = syubetu;
    m_set = false;
    {
        const QSignalBlocker quiet(cmbJigyosyoNM);
        cmbJigyosyoNM->clear();
        cboSrvSyurui->clear();
        m_offices.clear();
        m_kinds.clear();
        if (m_database != nullptr) {
            // Without its offices (or, for an edit, the kinds of the line's office) no line can
            // be set: the failure is told and the dialog not opened, the slip's line unchanged.
            try {
                db::Query query(*m_database);
                m_offices = claimtargets::readServiceOffices(query, item.YosikiCD, item.ServiceYM);
            } catch (const db::EngineError& error) {
                claims::showClaimDatabaseError(QStringLiteral("M3006"), kCaption, error, QStringLiteral("事業所マスタ"));
                m_offices.clear();
                return false;
            }
        }
        for (const claimtargets::TSlipOffice& office : m_offices)
            cmbJigyosyoNM->addItem(office.Number + QLatin1Char(' ') + office.Name);
        // Qt makes the first entry added to an empty combo the current one; this takes that back,
        // so a new line starts with no office chosen.
        cmbJigyosyoNM->setCurrentIndex(-1);
    }
    cmbSyubetu->clear();
    cmbSyubetu->addItems(claimtargets::dialogKindTexts(item.ServiceYM));
    lblSikibetuKbn->setText(fChkSinTeikyo200604(item.ServiceYM) ? QStringLiteral("サービス識別区分") : QStringLiteral("事業所区分"));
    lblJigyosyoNo->clear();
    lblSrvSyuruiCD->clear();
    edtTanni->clear();
    if (mode == 2) {
        // When the line's office is not in the list for this month, the combo stays at -1 and no
        // kinds are loaded. The set button then asks for an office before it accepts the line.
        for (std::size_t index = 0; index < m_offices.size(); ++index) {
            if (m_offices[index].Code == item.JigyosyoCD)
                cmbJigyosyoNM->setCurrentIndex(static_cast<int>(index));
        }
        if (cmbJigyosyoNM->currentIndex() >= 0) {
            lblJigyosyoNo->setText(m_offices[static_cast<std::size_t>(cmbJigyosyoNM->currentIndex())].Number);
            try {
                loadKinds(true);
            } catch (const db::EngineError& error) {
                claims::showClaimDatabaseError(QStringLiteral("M3006"), kCaption, error, QStringLiteral("社会資源マスタ"));
                m_kinds.clear();
                cboSrvSyurui->clear();
                return false;
            }
            for (std::size_t index = 0; index < m_kinds.size(); ++index) {
                if (m_kinds[index].Code == item.SyuruiCode)
                    cboSrvSyurui->setCurrentIndex(static_cast<int>(index));
            }
        }
        lblSrvSyuruiCD->setText(item.SyuruiCode);
        // The record may carry thousands separators: "1,234" is shown as "1234", which fits the
        // digits the field accepts.
        edtTanni->setText(QString(item.Units).remove(QLatin1Char(',')));
    }
    lblTanni->setText(syubetu == 0 ? QStringLiteral("給付計画単位数：") : QStringLiteral("給付計画日数："));
    // Units may have five digits, up to 99999, and days two, up to 99.
    edtTanni->setMaxLength(syubetu == 0 ? 5 : 2);
    // Kind is the zero-based position in the combo. A kind of -1, or one beyond the month's
    // shorter list such as 4 among four entries, leaves nothing chosen.
    cmbSyubetu->setCurrentIndex(item.Kind < cmbSyubetu->count() ? item.Kind : -1);
    showModal();
    return m_set;
}

// A new office brings its own number, kinds and class, so all three are replaced. The first kind
// is preselected together with its code.
void TfrmInpKyufuKanri::cmbJigyosyoNMChange()
{
    const int index = cmbJigyosyoNM->currentIndex();
    if (index < 0 || index >= static_cast<int>(m_offices.size()))
        return;
    const claimtargets::TSlipOffice& office = m_offices[static_cast<std::size_t>(index)];
    lblJigyosyoNo->setText(office.Number);
    try {
        loadKinds(false);
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), kCaption, error, QStringLiteral("社会資源マスタ"));
    }
    // The class code counts from 1 and the combo from 0, so "3" selects position 2. A text that is
    // no number becomes 0 and selects nothing, which leaves the choice to the user.
    const int kind = office.KbnCD.toInt();
    cmbSyubetu->setCurrentIndex(kind >= 1 && kind <= 5 && kind <= cmbSyubetu->count() ? kind - 1 : -1);
    // After a failed read m_kinds is empty, and the code of the previous office's kind is cleared
    // with it.
    cboSrvSyurui->setCurrentIndex(m_kinds.empty() ? -1 : 0);
    lblSrvSyuruiCD->setText(m_kinds.empty() ? QString() : m_kinds.front().Code);
}

void TfrmInpKyufuKanri::cboSrvSyuruiChange()
{
    const int index = cboSrvSyurui->currentIndex();
    if (index >= 0 && index < static_cast<int>(m_kinds.size()))
        lblSrvSyuruiCD->setText(m_kinds[static_cast<std::size_t>(index)].Code);
}

// The first missing item is told and the dialog stays open with the record untouched; the record
// is written after the last check has passed.
void TfrmInpKyufuKanri::bibSetteiClick()
{
    const auto missing = [](const QString& code, const QString& item) {
        zxcommon::fMsgBox(code, kCaption, item);
    };
    if (cmbJigyosyoNM->currentText().isEmpty())
        return missing(QStringLiteral("M3001"), QStringLiteral("事業所名"));
    if (lblJigyosyoNo->text().isEmpty())
        return missing(QStringLiteral("M3001"), QStringLiteral("事業所番号"));
    if (cboSrvSyurui->currentText().isEmpty())
        return missing(QStringLiteral("M3001"), QStringLiteral("サービス種類名"));
    if (cmbSyubetu->currentIndex() < 0)
        return missing(QStringLiteral("M3023"), QStringLiteral("事業所区分"));
    if (edtTanni->text().isEmpty())
        return missing(QStringLiteral("M3001"), m_syubetu == 0 ? QStringLiteral("給付計画単位数") : QStringLiteral("給付計画日数"));
    // This index relies on the office check above: without a current entry it would be -1, outside
    // m_offices.
    const claimtargets::TSlipOffice& office = m_offices[static_cast<std::size_t>(cmbJigyosyoNM->currentIndex())];
    m_item->JigyosyoCD = office.Code;
    m_item->JigyosyoName = office.Name;
    m_item->JigyosyoNo = office.Number;
    m_item->Kind = cmbSyubetu->currentIndex();
    m_item->SyuruiName = cboSrvSyurui->currentText();
    m_item->SyuruiCode = lblSrvSyuruiCD->text();
    m_item->Units = edtTanni->text();
    m_set = true;
    setModalResult(1);
}

// Closing empties the record even when an existing line was being edited, so a caller that wants
// to keep the line must pass a copy. When Execute returns false because a list could not be read,
// the record is still as it was handed in.
void TfrmInpKyufuKanri::bibEndClick()
{
    m_item->JigyosyoName.clear();
    m_item->JigyosyoNo.clear();
    m_item->SyuruiName.clear();
    m_item->SyuruiCode.clear();
    m_item->Units.clear();
    m_item->Kind = -1;
    m_set = false;
    setModalResult(2);
}
