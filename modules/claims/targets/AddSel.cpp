/*
 * Lets the person pick one of three ways of adding statements to a claim month and runs the dialog
 * for that way modally. The form, claim month, office, master, runs and the two lists of added
 * statements are held in members this class does not set itself, so they have to be in place
 * before the choice is confirmed. Two of the dialogs are owned here and live as long as this one;
 * the copy dialog is only borrowed through SetCopyDialog. Modal result 1 closes after a choice, 2
 * after leaving without one.
 */
#include "modules/claims/targets/AddSel.h"

#include "modules/claims/targets/RKD00420.h"
#include "modules/claims/targets/RKD00430.h"
#include "modules/claims/targets/RKD00490.h"

#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXMakeControl.h"
#include "framework/forms/controls/ZXStdCtrls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("請求データ追加方法の選択");

using zxcontrols::button;
using zxcontrols::named;

TZXRadioButton* choice(QWidget* parent, const char* name, const QString& text)
{
    auto* created = named<TZXRadioButton>(parent, name);
    created->setText(text);
    return created;
}

} // namespace

TfrmAddSel::TfrmAddSel(QWidget* parent)
    : TClaimAddingDialog(parent)
    , frm_RKD00420(std::make_unique<Tfrm_RKD00420>())
    , frm_RKD00430(std::make_unique<Tfrm_RKD00430>())
{
    setObjectName(QStringLiteral("frmAddSel"));
    setCaption(kCaption);
    rag1 = choice(this, "rag1", QStringLiteral("新規に追加する"));
    rag2 = choice(this, "rag2", QStringLiteral("過去の返戻・見送り等を取り込む"));
    rag3 = choice(this, "rag3", QStringLiteral("過去の請求データを複写する"));
    // One choice is preset, so the warning for no choice is reached only when no button is checked
    // any more.
    rag2->setChecked(true);
    bibSettei = button(this, "bibSettei", QStringLiteral("選択"));
    bibModoru = button(this, "bibModoru", QStringLiteral("閉じる"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bibSettei);
    buttons->addWidget(bibModoru);
    auto* layout = new QVBoxLayout(this);
    for (TZXRadioButton* item : {rag1, rag2, rag3})
        layout->addWidget(item);
    layout->addLayout(buttons);
    connect(bibSettei, &QPushButton::clicked, this, &TfrmAddSel::bibSetteiClick);
    connect(bibModoru, &QPushButton::clicked, this, &TfrmAddSel::bibModoruClick);
    setFixedSize(sizeHint().expandedTo(QSize(320, 160)));
}

// Defined here, where the headers of the owned dialogs are included: the class header only
// forward-declares them, and unique_ptr needs the complete type to delete one.
TfrmAddSel::~TfrmAddSel() = default;

void TfrmAddSel::bibSetteiClick()
{
    if (!rag1->isChecked() && !rag2->isChecked() && !rag3->isChecked()) {
        ZXR().MWarning(QStringLiteral("請求内容を指定してください"));
        return;
    }
    // The calls below dereference these pointers. Returning here sets no modal result, so this
    // dialog stays open.
    if (m_runs == nullptr || m_database == nullptr || m_master == nullptr || m_addedIDs == nullptr || m_addedMonths == nullptr)
        return;
    if (rag1->isChecked()) {
        frm_RKD00420->SetParam(m_yosikiCD, m_seikyuYM, m_jigyosyoCD, *m_master);
        frm_RKD00420->SetRuns(*m_runs, *m_database);
        frm_RKD00420->SetAddedLists(*m_addedIDs, *m_addedMonths);
        frm_RKD00420->SetRefresh(m_refresh);
        frm_RKD00420->showModal();
    } else if (rag2->isChecked()) {
        frm_RKD00430->setCaption(QStringLiteral("再請求・月遅れ"));
        frm_RKD00430->SetParam(m_yosikiCD, m_seikyuYM, m_jigyosyoCD, *m_master);
        frm_RKD00430->SetRuns(*m_runs, *m_database);
        frm_RKD00430->SetAddedLists(*m_addedIDs, *m_addedMonths);
        frm_RKD00430->SetRefresh(m_refresh);
        frm_RKD00430->showModal();
    } else if (m_copy != nullptr) {
        // Unlike the other two, this dialog is not handed the lists of added statements; its
        // additions are appended once showModal has returned.
        m_copy->setCaption(QStringLiteral("請求データ複写"));
        m_copy->SetParam(m_yosikiCD, m_seikyuYM, m_jigyosyoCD, *m_master);
        m_copy->SetRuns(*m_runs, *m_database);
        m_copy->SetRefresh(m_refresh);
        m_copy->showModal();
        // The copy keeps what it copied in lists of its own.
        *m_addedIDs << m_copy->AddedIDs();
        *m_addedMonths << m_copy->AddedMonths();
    }
    // The result of the opened dialog is not read, so 1 does not tell whether anything was added;
    // the two lists do.
    setModalResult(1);
}

void TfrmAddSel::bibModoruClick()
{
    setModalResult(2);
}
