/*
 * Builds the header and entry cells of the problem grid as panels tied to row numbers: 0 for the
 * commands, 1 for the problem with its date, 2 for the solution and 3 for the evaluation. The
 * newer classes extend the older ones through protected constructors and add what the older pair
 * lacks. Constructors create the controls without data; the form set's initialize event then links
 * the edits to the fields of the target problem. In the newer entry, the stored date kind decides
 * after loading which date edit is visible.
 */
#include "modules/nursing/nursingplans/MondaiKadaiForms.h"

#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "framework/core/ZXFormSet.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/textgrid/ZXVertGrid.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int kCellWidth = 300;
constexpr int kHeaderWidth = 90;
constexpr int kCommandHeight = 64;
constexpr int kTextHeight = 150;
constexpr int kMemoLimit = 2000;

// Header and entry pass the same row number and height for cells that belong together, for
// instance row 2 with height 150 in both. Change both sides together, or the captions no longer
// stand level with their texts.
TZXVertCellPanel* AddCell(QWidget* AForm, int ARow, int AWidth, int AHeight)
{
    auto* panel = new TZXVertCellPanel(AForm);
    panel->ZXRow = ARow;
    panel->resize(AWidth, AHeight);
    return panel;
}

void AddCaptionCell(QWidget* AForm, int ARow, const QString& ACaption)
{
    TZXVertCellPanel* panel = AddCell(AForm, ARow, kHeaderWidth, kTextHeight);
    auto* layout = new QVBoxLayout(panel);
    auto* label = new TZXLabel(panel);
    label->setText(ACaption);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

TZXMemoEdit* AddMemo(QWidget* AParent, const QString& AName, const QString& AKey)
{
    auto* memo = new TZXMemoEdit(AParent);
    memo->setObjectName(AName);
    memo->SetZXMaxLength(kMemoLimit);
    // A chosen template phrase of the key is added to the text.
    memo->ZXTKey = AKey;
    memo->SetZXTLink(true);
    return memo;
}

// The margins are set to 2 on each side, like those of the problem cell, so the memos of the
// different rows line up.
TZXMemoEdit* AddMemoCell(QWidget* AForm, int ARow, const QString& AName, const QString& AKey)
{
    TZXVertCellPanel* panel = AddCell(AForm, ARow, kCellWidth, kTextHeight);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    TZXMemoEdit* memo = AddMemo(panel, AName, AKey);
    layout->addWidget(memo);
    return memo;
}

} // namespace

TfrmMondaiKadaiFixed::TfrmMondaiKadaiFixed(QWidget* AParent)
    : TfrmMondaiKadaiFixed(false, AParent)
{
}

// The flag adds the caption of row 3, the row that the newer entry form fills with its evaluation
// memo. Header and entry therefore have to be used as a pair of the same generation.
TfrmMondaiKadaiFixed::TfrmMondaiKadaiFixed(bool AWithHyoka, QWidget* AParent)
    : TfrmZXSub(AParent)
{
    setObjectName(AWithHyoka ? QStringLiteral("frmMondaiKadaiFixedH24") : QStringLiteral("frmMondaiKadaiFixed"));
    TZXVertCellPanel* commands = AddCell(this, 0, kHeaderWidth, kCommandHeight);
    auto* box = new TZXVertCommandBox(commands);
    box->setObjectName(QStringLiteral("cmdHeader"));
    box->SetZXVertCommandTypes(vcBit(vcAdd) | vcBit(vcMaximize));
    (new QVBoxLayout(commands))->addWidget(box);
    AddCaptionCell(this, 1, QStringLiteral("問題点"));
    AddCaptionCell(this, 2, QStringLiteral("解決策"));
    if (AWithHyoka)
        AddCaptionCell(this, 3, QStringLiteral("評価"));
}

TfrmMondaiKadaiFixedH24::TfrmMondaiKadaiFixedH24(QWidget* AParent)
    : TfrmMondaiKadaiFixed(true, AParent)
{
}

TfrmMondaiKadaiEntry::TfrmMondaiKadaiEntry(QWidget* AParent)
    : TfrmMondaiKadaiEntry(false, AParent)
{
}

// Here the flag changes nothing but the object name. The controls of the newer form are added by
// the derived constructor, which runs after this one and relies on the date panel and its layout
// being complete.
TfrmMondaiKadaiEntry::TfrmMondaiKadaiEntry(bool AWithHyoka, QWidget* AParent)
    : TfrmZXSub(AParent)
{
    setObjectName(AWithHyoka ? QStringLiteral("frmMondaiKadaiEntryH24") : QStringLiteral("frmMondaiKadaiEntry"));
    TZXVertCellPanel* commands = AddCell(this, 0, kCellWidth, kCommandHeight);
    auto* commandLayout = new QVBoxLayout(commands);
    commandLayout->setContentsMargins(2, 0, 2, 0);
    commandLayout->setSpacing(0);
    auto* lineRow = new QHBoxLayout;
    commandLayout->addLayout(lineRow);
    lblPage = new TZXVertPageLabel(commands);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    lineRow->addWidget(lblPage);
    cmdLine = new TZXVertCommandBox(commands);
    cmdLine->setObjectName(QStringLiteral("cmdLine"));
    cmdLine->SetZXVertCommandTypes(vcBit(vcDel) | vcBit(vcCopyLeft) | vcBit(vcClear));
    lineRow->addWidget(cmdLine, 1);
    cmdExchange = new TZXVertCommandBox(commands);
    cmdExchange->setObjectName(QStringLiteral("cmdExchange"));
    cmdExchange->SetZXVertCommandTypes(vcBit(vcExchangeLeft) | vcBit(vcExchangeRight));
    commandLayout->addWidget(cmdExchange, 0, Qt::AlignRight);

    FDatePanel = AddCell(this, 1, kCellWidth, kTextHeight);
    auto* problemLayout = new QVBoxLayout(FDatePanel);
    problemLayout->setContentsMargins(2, 2, 2, 2);
    edtDate = new TZXDateEdit(FDatePanel);
    edtDate->setObjectName(QStringLiteral("edtDate"));
    edtDate->SetZXDateInputType(ditOriginal);
    edtDate->SetZXCheckVisible(true);
    problemLayout->addWidget(edtDate);
    txtMondaiten = AddMemo(FDatePanel, QStringLiteral("txtMondaiten"), QStringLiteral("ZL_KEIKAKU_MONDAI"));
    problemLayout->addWidget(txtMondaiten, 1);

    txtKaiketu = AddMemoCell(this, 2, QStringLiteral("txtKaiketu"), QStringLiteral("ZL_KEIKAKU_KAIKETU"));

    // The handler calls a virtual method, so a newer entry runs its own override even though the
    // handler is set in the base constructor. Calling the method directly here would reach just
    // the base version, as the derived part does not exist yet.
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
}

// The problem comes from the form's current target at each call and is not kept, so a changed
// target takes effect at once. Callers test for null before using it.
TZLMondaiten* TfrmMondaiKadaiEntry::Mondaiten() const
{
    return zx::zx_cast<TZLMondaiten>(ZXTarget);
}

void TfrmMondaiKadaiEntry::ZXFormSetInitialize()
{
    TZLMondaiten* problem = Mondaiten();
    if (problem == nullptr)
        return;
    edtDate->SetZXObject(problem->Hiduke);
    txtMondaiten->SetZXObject(problem->Mondaiten);
    txtKaiketu->SetZXObject(problem->Kaiketusaku);
}

TfrmMondaiKadaiEntryH24::TfrmMondaiKadaiEntryH24(QWidget* AParent)
    : TfrmMondaiKadaiEntry(true, AParent)
{
    // The cast relies on the base constructor having given the date panel a QVBoxLayout; another
    // layout type there would break it without a compile error.
    auto* problemLayout = static_cast<QVBoxLayout*>(DatePanel()->layout());
    cboDateKbn = new TZXComboBoxEditA(DatePanel());
    cboDateKbn->setObjectName(QStringLiteral("cboDateKbn"));
    cboDateKbn->SetZXComboBoxType(zxbToolButton);
    cboDateKbn->SetZXChangingSave(true);
    cboDateKbn->AddItem(QStringLiteral("1"), QStringLiteral("日付"));
    cboDateKbn->AddItem(QStringLiteral("2"), QStringLiteral("期間"));
    problemLayout->insertWidget(0, cboDateKbn);
    dtpKikan = new TZXDateRangeEdit(DatePanel());
    dtpKikan->setObjectName(QStringLiteral("dtpKikan"));
    dtpKikan->SetZXCheckVisibles(cvBoth);
    // The kind was inserted at 0, which moved the date to 1 and the problem memo to 2. Inserting
    // at 2 now puts the period between them: kind, date, period, memo.
    problemLayout->insertWidget(2, dtpKikan);
    edtHyoka = AddMemoCell(this, 3, QStringLiteral("edtHyoka"), QStringLiteral("ZL_KEIKAKU_HYOKA"));

    cboDateKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboDateKbnZXChange(); };
    // A loaded problem needs the same choice as a change by the user, otherwise the edits would
    // not follow its stored kind until the kind was changed.
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { cboDateKbnZXChange(); };
}

void TfrmMondaiKadaiEntryH24::ZXFormSetInitialize()
{
    TfrmMondaiKadaiEntry::ZXFormSetInitialize();
    // The base method returns quietly without a problem, so the test is needed again before the
    // newer fields are reached.
    TZLMondaiten* problem = Mondaiten();
    if (problem == nullptr)
        return;
    cboDateKbn->SetCodeValue(problem->DateKbn);
    dtpKikan->SetZXObject(problem->Kikan);
    edtHyoka->SetZXObject(problem->Hyoka);
}

void TfrmMondaiKadaiEntryH24::cboDateKbnZXChange()
{
    // The kind is read from the problem's field and not from the combo, so a new choice must
    // already be stored when this runs. Without a problem the kind is empty and both edits are
    // hidden.
    const QString kind = Mondaiten() != nullptr ? Mondaiten()->DateKbn->Text() : QString();
    edtDate->setVisible(kind == QLatin1String("1"));
    dtpKikan->setVisible(kind == QLatin1String("2"));
}
