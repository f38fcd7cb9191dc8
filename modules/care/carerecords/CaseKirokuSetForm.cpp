/*
 * Edits one case-record note in a form: Open takes the note, reads the choice lists that fit it
 * and fills the fields; showing the form is left to the caller. The note stays the caller's and
 * must outlive the form's work on it. User edits set FChanged, while FLoading keeps the form's own
 * filling from counting as an edit, and doCloseQuery offers a save when the mark is set. Saving
 * writes the fields into the note, lets the saver check and store it, then runs OnSaved. A quick
 * entry goes on with the same note object as its next note; otherwise the form ends.
 */
#include "modules/care/carerecords/CaseKirokuSetForm.h"

#include "modules/care/carerecords/WarningLevelForm.h"
#include "modules/care/common/TransSetForm.h"
#include "modules/care/common/ZBCaseKiroku.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXState.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/textgrid/ZXRiyosyaSel2.h"
#include "framework/forms/textgrid/ZXSyokuinView.h"

#include "platform/zxcommon/ZXcommon.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int kNaiyoLength = 2000;
// The least height of the note text for a kind-1 note; InitializeLists adds the classification
// panel's height to it for the other notes.
constexpr int kNaiyoHeight = 140;
// The left edge of the kind-2 classification on the resident's line: beside the clear
// button, or in its place when a correction hides the button.
constexpr int kTokkiBunruiLeft = 370;
// Also the clear button's own left edge. The button is 90 wide and so ends at 360, which leaves a
// gap of 10 before the classification at 370.
constexpr int kTokkiBunruiUpdateLeft = 270;
// Also sets the width of the kind-2 classification: 600 - 370 = 230, used at both left edges.
constexpr int kResidentLineWidth = 600;

} // namespace

// Builds the widgets and their handlers once. No note exists yet, so the combos stay unbound until
// InitializeLists ties them to a note's fields, and handlers that touch the note must test FRecord
// first.
TfrmCaseKirokuSet::TfrmCaseKirokuSet(carerecords::TCaseKirokuSaver ASaver, TStateName AStateName, QWidget* AParent)
    : ui::Form(AParent), FSaver(std::move(ASaver)), FStateName(std::move(AStateName))
{
    setObjectName(QStringLiteral("frmCaseKirokuSet"));
    setCaption(QStringLiteral("ケース記録登録"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    // The colour is in Windows order, blue in the high byte and red in the low one, so 0xFFEEDD is
    // a light blue.
    colours.setColor(QPalette::Window, carerecords::windowsColour(0xFFEEDD));
    setPalette(colours);

    FEnv = std::make_unique<TZBCaseKirokuEnv>();
    FBunruiView = std::make_unique<TZBCaseKirokuBunruiView>();
    FStaff = std::make_unique<TZVSyokuinView>();
    // Makes the classification combos alike, so that a choice in one of them marks the note as
    // changed unless LoadClass is just filling it.
    const auto classificationCombo = [this](QWidget* AParent, const char* AName, const char* ACaption) {
        auto* combo = new TZXComboBoxEdit(AParent);
        combo->setObjectName(QString::fromLatin1(AName));
        combo->SetZXCaption(QString::fromUtf8(ACaption));
        combo->SetZXFormLinks({});
        combo->ZXAutoSet = true;
        combo->ZXIsUnSelect = true;
        combo->setMinimumWidth(220);
        combo->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
            if (!FLoading)
                FChanged = true;
        };
        return combo;
    };

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    lblMode = new QLabel(this);
    lblMode->setObjectName(QStringLiteral("lblMode"));
    lblMode->setAlignment(Qt::AlignCenter);
    lblMode->setAutoFillBackground(true);
    lblMode->setMinimumWidth(70);

    auto* dateRow = new QHBoxLayout;
    dtpKirokuDate = new QDateEdit(this);
    dtpKirokuDate->setObjectName(QStringLiteral("dtpKirokuDate"));
    dtpKirokuDate->setCalendarPopup(true);
    dtpKirokuDate->setDisplayFormat(QStringLiteral("yyyy年M月d日"));
    dateRow->addWidget(dtpKirokuDate);
    edtTime = new QLineEdit(this);
    edtTime->setObjectName(QStringLiteral("edtTime"));
    edtTime->setPlaceholderText(QStringLiteral("hh:mm"));
    // Takes hours 0 to 23 with one or two digits, an optional colon and two minute digits: 9:05,
    // 905 and 0905 pass, 24:00 does not. The empty alternative lets a note go without a time.
    edtTime->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^([01]?[0-9]|2[0-3]):?[0-5][0-9]$|^$")), edtTime));
    edtTime->setMaximumWidth(70);
    dateRow->addWidget(edtTime);
    auto* clearTime = new QPushButton(QStringLiteral("クリア"), this);
    clearTime->setObjectName(QStringLiteral("lblClear"));
    connect(clearTime, &QPushButton::clicked, this, [this] {
        if (edtTime->text().isEmpty())
            return;
        edtTime->clear();
        // Clearing by code does not emit textEdited, the signal that marks typed times, so the
        // change has to be marked here.
        FChanged = true;
    });
    dateRow->addWidget(clearTime);
    dateRow->addStretch();
    dateRow->addWidget(lblMode);
    form->addRow(QStringLiteral("日付"), dateRow);

    // The resident's line is laid out by position: the kind-2 classification starts
    // where the clear button stands when a correction hides it.
    auto* pnlRiyosya = new QWidget(this);
    pnlRiyosya->setObjectName(QStringLiteral("pnlRiyosya"));
    pnlRiyosya->setFixedSize(kResidentLineWidth, 30);
    lblRiyosya = new TZXRiyosyaSel2(pnlRiyosya);
    lblRiyosya->setObjectName(QStringLiteral("lblRiyosya"));
    lblRiyosya->setGeometry(0, 2, 260, 26);
    lblRiyosya->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        if (!FLoading)
            FChanged = true;
    };
    btnRiyosyaClear = new QPushButton(QStringLiteral("クリア"), pnlRiyosya);
    btnRiyosyaClear->setObjectName(QStringLiteral("btnRiyosyaClear"));
    btnRiyosyaClear->setGeometry(kTokkiBunruiUpdateLeft, 2, 90, 26);
    connect(btnRiyosyaClear, &QPushButton::clicked, this, [this] {
        if (FRecord == nullptr)
            return;
        // The resident is cleared in the note itself and the field is then loaded from it, so that
        // the two agree at once and SaveClass does not bring the old resident back.
        FRecord->ZXOpenKey()->ZXRiyosyaID()->Clear();
        lblRiyosya->ZXLoadFromClass();
        FChanged = true;
    });
    // Writes the same GyomuBunruiID as cboGyomuBunrui on the panel below; InitializeLists binds
    // one of the two at most.
    cboSonotaTokkiBunrui = classificationCombo(pnlRiyosya, "cboSonotaTokkiBunrui", "業務分類");
    cboSonotaTokkiBunrui->hide();
    form->addRow(QStringLiteral("利用者名"), pnlRiyosya);

    pnlBunrui = new QWidget(this);
    pnlBunrui->setObjectName(QStringLiteral("pnlBunrui"));
    auto* bunruiLayout = new QHBoxLayout(pnlBunrui);
    bunruiLayout->setContentsMargins(0, 0, 0, 0);
    // Wraps a combo in a panel of its own, so that the second classification can be hidden
    // together with its caption while the first stays.
    const auto panel = [this, bunruiLayout](const char* AName, TZXComboBoxEdit* ACombo) {
        auto* made = new QWidget(pnlBunrui);
        made->setObjectName(QString::fromLatin1(AName));
        auto* inner = new QHBoxLayout(made);
        inner->setContentsMargins(0, 0, 0, 0);
        ACombo->setParent(made);
        inner->addWidget(ACombo);
        bunruiLayout->addWidget(made);
        return made;
    };
    cboGyomuBunrui = classificationCombo(pnlBunrui, "cboGyomuBunrui", "業務分類");
    pnlGyomuBunrui = panel("pnlGyomuBunrui", cboGyomuBunrui);
    cboSonotaBunrui = classificationCombo(pnlBunrui, "cboSonotaBunrui", "その他分類");
    pnlSonotaBunrui = panel("pnlSonotaBunrui", cboSonotaBunrui);
    bunruiLayout->addStretch();
    form->addRow(pnlBunrui);

    edtNaiyo = new QPlainTextEdit(this);
    edtNaiyo->setObjectName(QStringLiteral("edtNaiyo"));
    edtNaiyo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edtNaiyo->setMinimumSize(360, kNaiyoHeight);
    connect(edtNaiyo, &QPlainTextEdit::textChanged, this, [this] {
        // The note holds at most 2000 characters.
        const QString text = edtNaiyo->toPlainText();
        if (text.size() > kNaiyoLength) {
            // Setting the text emits textChanged again, but the shortened text passes the test, so
            // the recursion ends after one round. Pasting up to 2003 characters keeps the first
            // 2000; the cursor then goes to the end because setting the text puts it at the start.
            edtNaiyo->setPlainText(text.left(kNaiyoLength));
            edtNaiyo->moveCursor(QTextCursor::End);
        }
    });
    auto* memoColumn = new QVBoxLayout;
    memoColumn->addWidget(edtNaiyo, 1);
    btnTeikei = new QToolButton(this);
    btnTeikei->setObjectName(QStringLiteral("btnTeikei"));
    btnTeikei->setText(QStringLiteral("定型文"));
    connect(btnTeikei, &QToolButton::clicked, this, [this] {
        // The menu is built anew at each press, so it follows the classification chosen at that
        // moment.
        BuildPhraseMenu()->popup(btnTeikei->mapToGlobal(QPoint(0, btnTeikei->height())));
    });
    memoColumn->addWidget(btnTeikei, 0, Qt::AlignRight);
    form->addRow(QStringLiteral("内容:"), memoColumn);

    cboKirokusyaEx = new TZXComboBoxEdit(this);
    cboKirokusyaEx->setObjectName(QStringLiteral("cboKirokusyaEx"));
    cboKirokusyaEx->SetZXCaption(QStringLiteral("記録者"));
    cboKirokusyaEx->SetZXFormLinks({});
    cboKirokusyaEx->ZXAutoSet = true;
    cboKirokusyaEx->ZXIsUnSelect = true;
    // The combo's entries are staff objects, so their text is taken from the full name; an entry
    // of another type keeps the text it was offered with.
    cboKirokusyaEx->OnZXItemSet = [](TObject* AObject, QString& AItemName) {
        if (const auto* staff = zx::zx_cast<TZVSyokuin>(AObject))
            AItemName = staff->PersonName()->GetFullName(0);
    };
    cboKirokusyaEx->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        // Filling the form must not count as a choice, or opening a colleague's note would replace
        // the recorder remembered for the next new one.
        if (FLoading)
            return;
        FChanged = true;
        // The choice is kept by staff code, so a changed staff list never moves it.
        const auto* staff = zx::zx_cast<TZVSyokuin>(cboKirokusyaEx->GetZXSelClass());
        // Without a selection an empty text is stored, which InitializeLists takes as nothing
        // remembered.
        zxcommon::pIniInfoput(QStringLiteral("ComponentSet"), RememberedRecorderKey(),
                              staff == nullptr ? QString() : staff->SyokuinCD()->GetNumberText());
    };
    form->addRow(cboKirokusyaEx);

    imgState = new QLabel(this);
    imgState->setObjectName(QStringLiteral("imgState"));
    imgState->setFixedSize(281, 25);
    auto* stateRow = new QHBoxLayout;
    stateRow->addWidget(imgState);
    spbAddState = new QPushButton(QStringLiteral("状態追加"), this);
    spbAddState->setObjectName(QStringLiteral("spbAddState"));
    connect(spbAddState, &QPushButton::clicked, this, [this] { spbAddStateClick(); });
    stateRow->addWidget(spbAddState);
    // Stays hidden and serves as the target of the transfer popup's refresh: a click sent by code
    // also works on a hidden button.
    btnTransRepaint = new QPushButton(QStringLiteral("再描画"), this);
    btnTransRepaint->setObjectName(QStringLiteral("btnTransRepaint"));
    btnTransRepaint->hide();
    connect(btnTransRepaint, &QPushButton::clicked, this, [this] { btnTransRepaintClick(); });
    stateRow->addStretch();
    form->addRow(QStringLiteral("状態（転送先）:"), stateRow);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    spbSave = new QPushButton(QStringLiteral("保存"), this);
    spbSave->setObjectName(QStringLiteral("spbSave"));
    connect(spbSave, &QPushButton::clicked, this, [this] { Save(); });
    buttons->addWidget(spbSave);
    spbClose = new QPushButton(QStringLiteral("閉じる"), this);
    spbClose->setObjectName(QStringLiteral("spbClose"));
    connect(spbClose, &QPushButton::clicked, this, [this] { close(); });
    buttons->addWidget(spbClose);
    layout->addLayout(buttons);

    // Shared by the text, time and date fields. The text and date signals also fire when LoadClass
    // sets the values, hence the FLoading test.
    const auto changed = [this] {
        if (!FLoading)
            FChanged = true;
    };
    connect(edtNaiyo, &QPlainTextEdit::textChanged, this, changed);
    // textEdited reports typing alone, not changes made by code.
    connect(edtTime, &QLineEdit::textEdited, this, changed);
    connect(dtpKirokuDate, &QDateEdit::dateChanged, this, changed);
}

TfrmCaseKirokuSet::~TfrmCaseKirokuSet() = default;

// Decides whether the form may close. Yes saves without a second question and keeps the form open
// when the save fails, No drops the edits, and another answer keeps the form open with its change
// mark.
bool TfrmCaseKirokuSet::doCloseQuery()
{
    if (FChanged && FRecord != nullptr) {
        switch (ZXR().MSaveCheck(spbSave->text())) {
        case ui::MessageAnswer::Yes:
            if (!SaveNote(false))
                return false;
            break;
        case ui::MessageAnswer::No:
            break;
        default:
            return false;
        }
    }
    // Cleared after No as well, so that a later close without new edits does not ask again.
    FChanged = false;
    return true;
}

// Prepares the form for a note in a fixed order: a copy is prepared first, then the lists are
// bound to the values it now holds, and LoadClass comes last because it fills just the combos
// already bound. A null note leaves the form without a record, and saving then fails quietly.
void TfrmCaseKirokuSet::Open(TZBCaseKiroku* ARecord, int AShowMode, bool AQuick, const TShowParams& AParams)
{
    FRecord = ARecord;
    FShowMode = AShowMode;
    FQuick = AQuick;
    FRecorderCopy = AParams.RecorderCopy;
    // Keeps the quick entry above the screen it is used beside. Changing a window flag hides a
    // window that is already shown, so the form has to be shown after Open.
    setWindowFlag(Qt::WindowStaysOnTopHint, AQuick);
    if (FRecord != nullptr && AShowMode == smCopy)
        carerecords::prepareCaseCopy(*FRecord);
    if (FRecord != nullptr)
        InitializeLists(AParams);
    LoadClass();
}

void TfrmCaseKirokuSet::Open(TZBCaseKiroku* ARecord, int AShowMode, bool AQuick)
{
    Open(ARecord, AShowMode, AQuick, TShowParams());
}

// The settings key of the remembered recorder, made of the combo's name, the form's name and, when
// known, the module's: cboKirokusyaEx.frmCaseKirokuSet followed by a dot and the module name. Each
// module thus remembers its own recorder, and renaming either object loses the remembered value.
QString TfrmCaseKirokuSet::RememberedRecorderKey() const
{
    QString key = cboKirokusyaEx->objectName() + QLatin1Char('.') + objectName();
    if (gFuncParam != nullptr)
        key += QLatin1Char('.') + gFuncParam->GetModuleName();
    return key;
}

// Reads the lists for the note's key and binds the combos to them and to the note's fields. It may
// also fill in a missing recorder, so it has to run before LoadClass.
void TfrmCaseKirokuSet::InitializeLists(const TShowParams& AParams)
{
    // The combos let go of the lists before these are read again.
    for (TZXComboBoxEdit* combo : {cboGyomuBunrui, cboSonotaTokkiBunrui, cboSonotaBunrui, cboKirokusyaEx})
        combo->UnlinkData();
    const TZXOpenKey& key = *FRecord->ZXOpenKey();
    FBunruiView->ZXOpenKey()->Assign(&key);
    FBunruiView->LoadFromDB();

    // The old settings object and its lists are destroyed here, which is why the combos had to be
    // unlinked first.
    FEnv = std::make_unique<TZBCaseKirokuEnv>();
    carerecords::loadCaseKirokuEnv(*FEnv, AParams.ParamStrings, AParams.LatestEnvVersion);

    FStaff->ZXOpenKey()->ZXUnyoGroupID()->Assign(key.ZXUnyoGroupID());
    FStaff->CHyojiJyun()->SetText(QStringLiteral("1"));
    FStaff->CKinmuJyokyo()->SetText(QStringLiteral("1"));
    FStaff->CJitaKbn()->SetText(QStringLiteral("1"));
    FStaff->LoadFromDB();
    // Only a note without a recorder gets the remembered one, and only when that person is in the
    // staff list just read. The value goes into the note before the recorder combo is bound, so
    // that the combo finds it.
    if (FRecord->KirokusyaID()->IsNull()) {
        QString remembered;
        if (zxcommon::fIniInfoget(QStringLiteral("ComponentSet"), RememberedRecorderKey(), remembered) &&
            !remembered.trimmed().isEmpty() && FStaff->FindSyokuin(remembered.trimmed().toInt()) != nullptr)
            FRecord->KirokusyaID()->SetNumberText(remembered.trimmed());
    }
    // A note's recorder who no longer works here stays offered, so that correcting the
    // note keeps its recorder.
    if (const TZXSyokuinID& recorder = *FRecord->KirokusyaID();
        !recorder.IsNull() && FStaff->FindSyokuin(recorder.Number()) == nullptr) {
        // The entry is added to the list in memory, with just the code and the name the note
        // carries. It has to be there before the combo is bound below.
        auto* former = zx::zx_cast<TZVSyokuin>(FStaff->SyokuinList()->ZXAdd());
        former->SyokuinCD()->SetNumber(recorder.Number());
        former->PersonName()->SetFullName(0, recorder.SyokuinName());
    }

    // Only the combos the note shows are bound: loading a combo empties a value its list
    // does not hold, and a hidden one must not drop the note's classification.
    const bool kind1 = !FRecord->TorokuKbn()->IsNull() && FRecord->TorokuKbn()->Number() == 1;
    const bool tokki = !kind1 && FBunruiView->CaseKirokuBunruiList()->Count() > 0;
    const bool others = kind1 && FEnv->CaseSonotaBunruiList()->Count() > 0;
    if (kind1)
        cboGyomuBunrui->ZXAssign(FEnv->CaseGyomuBunruiList(), FRecord->GyomuBunruiID());
    if (tokki)
        cboSonotaTokkiBunrui->ZXAssign(FBunruiView->CaseKirokuBunruiList(), FRecord->GyomuBunruiID());
    if (others)
        cboSonotaBunrui->ZXAssign(FEnv->CaseSonotaBunruiList(), FRecord->SonotaBunruiID());
    cboKirokusyaEx->ZXAssign(FStaff->SyokuinList(), FRecord->KirokusyaID());

    cboSonotaTokkiBunrui->setVisible(tokki);
    // The width stays 230 in both places, so the combo runs from 270 to 500 on a correction and
    // from 370 to 600 otherwise.
    cboSonotaTokkiBunrui->setGeometry(FShowMode == smUpdate ? kTokkiBunruiUpdateLeft : kTokkiBunruiLeft, 0,
                                      kResidentLineWidth - kTokkiBunruiLeft, 30);
    pnlBunrui->setVisible(kind1);
    // Counts only while pnlBunrui itself is shown, since a hidden parent hides its children.
    pnlSonotaBunrui->setVisible(FEnv->CaseSonotaBunruiList()->Count() > 0);
    cboSonotaBunrui->SetZXCaption(FEnv->HokaBunrui1_KomokuName()->Text());
    // Without the classification panel the note text takes its room.
    edtNaiyo->setMinimumHeight(kNaiyoHeight + (kind1 ? 0 : pnlBunrui->sizeHint().height()));
}

// Fills the bound combos again from the note's present values. The quick entry relies on this
// after a save, when the note has changed but the lists have not.
void TfrmCaseKirokuSet::LoadClassifications()
{
    // A combo without data was left unbound for this note and is passed over.
    for (TZXComboBoxEdit* combo : {cboGyomuBunrui, cboSonotaTokkiBunrui, cboSonotaBunrui, cboKirokusyaEx})
        if (combo->GetData() != nullptr)
            combo->ReloadItems();
}

// Writes the combos' choices into the note. Unbound combos are skipped, so a classification that
// is not shown stays as it was.
void TfrmCaseKirokuSet::SaveClassifications()
{
    for (TZXComboBoxEdit* combo : {cboGyomuBunrui, cboSonotaTokkiBunrui, cboSonotaBunrui, cboKirokusyaEx})
        if (combo->GetData() != nullptr)
            combo->ZXSaveToClass();
    // The recorder's names are those of the staff entry chosen.
    if (const auto* staff = zx::zx_cast<TZVSyokuin>(cboKirokusyaEx->GetZXSelClass())) {
        TZXSyokuinID& recorder = *FRecord->KirokusyaID();
        recorder.SetSyokuinSei(staff->PersonName()->Sei().trimmed());
        recorder.SetSyokuinMei(staff->PersonName()->Mei().trimmed());
        recorder.SetSyokuinName(staff->PersonName()->GetFullName(0));
    }
}

// Picks the combo whose choice selects the set phrases, by the same kind test that InitializeLists
// uses to decide which one is shown.
TZXComboBoxEdit* TfrmCaseKirokuSet::PhraseClassification() const
{
    return FRecord != nullptr && !FRecord->TorokuKbn()->IsNull() && FRecord->TorokuKbn()->Number() == 1
        ? cboGyomuBunrui
        : cboSonotaTokkiBunrui;
}

// Fills the one menu object again and returns it; the form keeps ownership. Clearing it also
// deletes the old actions, which belong to the menu.
QMenu* TfrmCaseKirokuSet::BuildPhraseMenu()
{
    if (!FPhraseMenu)
        FPhraseMenu = std::make_unique<QMenu>();
    FPhraseMenu->clear();
    const TZXComboBoxEdit* classification = PhraseClassification();
    // The selected object is tested as well as the text, so the caption of an unselected combo is
    // not taken for a keyword; the phrases are then asked for with an empty one.
    const QString keyword = classification->GetZXSelClass() != nullptr ? classification->GetSelText() : QString();
    const QStringList phrases = carerecords::caseNaiyoPhrases(keyword);
    for (int index = 0; index < phrases.size(); ++index) {
        const QString phrase = phrases.at(index);
        // The phrase is captured by value because the action outlives the list it came from. It
        // goes in at the cursor and replaces a selection, and the focus returns to the text for
        // further typing.
        FPhraseMenu->addAction(carerecords::caseNaiyoPhraseCaption(index, phrase), this, [this, phrase] {
            edtNaiyo->textCursor().insertText(phrase);
            edtNaiyo->setFocus();
        });
    }
    return FPhraseMenu.get();
}

// Fills the fields from the note, both on opening and after each quick save. Without a note just
// the mode mark is updated.
void TfrmCaseKirokuSet::LoadClass()
{
    ShowModeMark();
    // Also drops a mark set while the lists were being bound, so a freshly opened note closes
    // without a question.
    FChanged = false;
    if (FRecord == nullptr)
        return;
    btnRiyosyaClear->setVisible(FQuick || FShowMode != smUpdate);
    // Must be set before the first field is filled and cleared after the last, or the fields' own
    // signals would mark the note as changed.
    FLoading = true;
    // A correction keeps the note's resident; the quick entry always lets it be chosen.
    lblRiyosya->SetRiyosyaID(FRecord->ZXOpenKey()->ZXRiyosyaID());
    lblRiyosya->SetZXReadOnly(!FQuick && FShowMode == smUpdate);
    lblRiyosya->ZXLoadFromClass();
    const TZXDate* date = FRecord->ZXOpenKey()->ZXDate();
    // A note without a date shows today's, and SaveClass then writes that date into it.
    dtpKirokuDate->setDate(date->IsNull() ? QDate::currentDate() : rtl::toQDate(date->Date()));
    edtTime->setText(FRecord->ZXTimeRange()->FrTime()->Text());
    edtNaiyo->setPlainText(FRecord->Naiyo()->Text());
    LoadClassifications();
    FLoading = false;
    DrawStates();
}

// Copies the fields into the note, before the check runs, so the note keeps the entered values
// even when the save is then refused.
void TfrmCaseKirokuSet::SaveClass()
{
    FRecord->ZXOpenKey()->ZXDate()->SetDate(rtl::fromQDate(dtpKirokuDate->date()));
    QString time = edtTime->text();
    // Brings the time to four digits: 9:05 loses its colon, becomes 905 and is padded to 0905,
    // while 12:30 becomes 1230. An empty field stays empty.
    time.remove(QLatin1Char(':'));
    if (time.size() == 3)
        time.prepend(QLatin1Char('0'));
    FRecord->ZXTimeRange()->FrTime()->SetTime(time);
    FRecord->Naiyo()->SetText(edtNaiyo->toPlainText());
    lblRiyosya->ZXSaveToClass();
    SaveClassifications();
}

// The save button's path, which asks before saving. Afterwards a modal form ends with mrOk, a
// modeless one closes, and the quick entry stays open for the next note.
bool TfrmCaseKirokuSet::Save()
{
    if (!SaveNote(true))
        return false;
    if (!FQuick) {
        // SaveNote has already cleared FChanged, so neither way of ending leads to the question
        // about unsaved changes.
        if (isModal())
            setModalResult(ui::mrOk);
        else
            close();
        return true;
    }
    // The same object becomes the next note, so the combos' bindings stay valid and the lists need
    // not be read again. This has to wait until SaveNote has returned, because OnSaved runs while
    // the note is still the one saved.
    carerecords::prepareNextCaseEntry(*FRecord);
    FShowMode = smNew;
    LoadClass();
    edtNaiyo->setFocus();
    return true;
}

// Writes the fields, checks, asks if AAsk is set, then stores. The check comes before the
// question, so the user is not asked to confirm a note that would be refused. False means nothing
// was reported as saved: no note, a failed check, a declined question or a failed save; the change
// mark then stays as it was.
bool TfrmCaseKirokuSet::SaveNote(bool AAsk)
{
    if (FRecord == nullptr)
        return false;
    SaveClass();
    QString message;
    if (!FSaver.Check(*FRecord, message)) {
        ZXR().MWarning(message);
        dtpKirokuDate->setFocus();
        return false;
    }
    if (AAsk && !ZXR().MQuestion(spbSave->text() + QStringLiteral("しますか？")))
        return false;
    if (!FSaver.Save(*FRecord, message)) {
        ZXR().MWarning(message);
        dtpKirokuDate->setFocus();
        return false;
    }
    FChanged = false;
    // Hands the recorder back to the caller as its next proposal, before OnSaved, so that the
    // callback already finds it updated.
    if (FRecorderCopy != nullptr)
        FRecorderCopy->Assign(FRecord->KirokusyaID());
    if (OnSaved)
        OnSaved();
    return true;
}

// Shows the mode's text on its colour. A mode without a text leaves the previous mark standing.
void TfrmCaseKirokuSet::ShowModeMark()
{
    const QString text = carerecords::caseModeText(FShowMode);
    if (text.isEmpty())
        return;
    lblMode->setText(text);
    QPalette colours = lblMode->palette();
    // In Windows colour order these are a light blue for a correction and a light red for the
    // other modes.
    colours.setColor(QPalette::Window, carerecords::windowsColour(FShowMode == smUpdate ? 0xFFEDC8 : 0xDDDDFF));
    lblMode->setPalette(colours);
}

// Paints the note's states as boxes with the first character of their names. Without a note the
// strip comes out blank, and without a name lookup no box is drawn.
void TfrmCaseKirokuSet::DrawStates()
{
    QPixmap strip(imgState->size());
    strip.fill(Qt::white);
    QPainter painter(&strip);
    const QColor blue = carerecords::windowsColour(0xFF0000);
    painter.setPen(blue);
    for (int index = 0; FRecord != nullptr && index < FRecord->StateList()->Count(); ++index) {
        const auto* state = static_cast<const TZXState*>(FRecord->StateList()->Items(index));
        const QString name = FStateName ? FStateName(state->StateID()->Number()) : QString();
        if (name.isEmpty())
            continue; // a state the master no longer has keeps its slot empty
        // Slots are 20 apart and boxes 17 wide, so index 2 starts at 43. The strip of 281 holds
        // fourteen: index 13 covers 263 to 279, and index 14 would start at 283, outside it.
        const QRect box(3 + 20 * index, 3, 17, 17);
        // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
        // height, so it is reduced to stay within 17.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.drawText(box.adjusted(2, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, name.left(1));
    }
    // The painter has to let go of the pixmap before the label takes it.
    painter.end();
    imgState->setPixmap(strip);
}

// Gives the form the popup and the lists it passes on to it. The form does not take them over;
// without a popup the add button does nothing.
void TfrmCaseKirokuSet::SetTransfer(TfrmTransSet* ATransSet, const TZXStateView* AStates,
                                    const TZXStateRelationView* ARelations)
{
    FTransSet = ATransSet;
    FStates = AStates;
    FRelations = ARelations;
}

void TfrmCaseKirokuSet::spbAddStateClick()
{
    if (FRecord == nullptr || FTransSet.isNull())
        return;
    // A destination about a room group takes the resident's room group on the target date.
    const TZXOpenKey& key = *FRecord->ZXOpenKey();
    QString roomGroup;
    // The date comes from the field, not from the note, because the user may have changed it
    // without saving yet. Missing group or project numbers are passed as 0.
    TZBCaseKiroku::GetRoomGroupID(*FRecord, key.ZXUnyoGroupID()->IsNull() ? 0 : key.ZXUnyoGroupID()->Number(),
                                  key.ZXUnyoProjectID()->IsNull() ? 0 : key.ZXUnyoProjectID()->Number(), roomGroup,
                                  rtl::fromQDate(dtpKirokuDate->date()));
    const QRect button(spbAddState->mapToGlobal(QPoint(0, 0)), spbAddState->size());
    TZXTransLink link;
    // The popup is tied to the note being edited, so DrawStates can show its changes straight from
    // the note's state list.
    link.Bind(*FRecord);
    link.States = FStates;
    link.Relations = FRelations;
    // An empty text, when no room group was found, becomes 0.
    link.RoomGroupID = roomGroup.toInt();
    link.Modeless = true;
    // Places the popup directly below the button, with their left edges in line.
    link.Top = button.bottom();
    link.Left = button.left();
    link.CellRect = button;
    // Goes through the hidden button, so a refresh takes the same path as a press: the strip is
    // redrawn and the note marked as changed.
    link.OnRefresh = [this](QWidget*) { btnTransRepaint->click(); };
    FTransSet->TransFormShow(spbAddState, link);
}

void TfrmCaseKirokuSet::btnTransRepaintClick()
{
    DrawStates();
    // The mark is set here and not in DrawStates, which LoadClass also calls when nothing has been
    // edited.
    FChanged = true;
}
