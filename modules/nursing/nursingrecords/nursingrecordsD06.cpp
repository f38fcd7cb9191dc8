/*
 * Lets the user pick a record item and enter its value in an editor that fits the item's component
 * number, then writes the result into the target record. The form set drives the order:
 * initialising takes the conditions and the master from the show parameters, loading selects the
 * stored item, the check refuses a blank item, and saving copies the editors back. ChosenItem
 * turns the combo's selection into the master item for the display, the choice lists and the save
 * alike. FKind and FDecimals are set when the item changes and read again on saving, so the item
 * change has to run first.
 */
#include "modules/nursing/nursingrecords/nursingrecordsD06.h"

#include "modules/nursing/nursingrecords/Kiroku2HanyoMaster.h"

#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXResource.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QIntValidator>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kWidth = 480;
constexpr int kButtonPanel = 50;

// The numbers are compared with the item's ComponentID, so they can't be renumbered here alone.
// The kinds 11, 12 and 17 have no name and are known only to isChoice.
enum InputKind { ikText = 1, ikMemo = 2, ikNumber = 3, ikFloat = 4, ikFloatOne = 15, ikChoiceMaster = 18 };

// Kind 18 counts as a choice too, but both switches catch it in a case of its own, so their
// default branches meet 11, 12 and 17 here.
bool isChoice(int AKind)
{
    return AKind == 11 || AKind == 12 || AKind == 17 || AKind == 18;
}

// Wraps an editor in a captioned box that starts hidden. The editor may be created without a
// parent: the box takes it over and deletes it with itself.
QWidget* panel(QWidget* AParent, QVBoxLayout* ALayout, const char* AName, const QString& ACaption, QWidget* AEditor)
{
    auto* box = new QWidget(AParent);
    box->setObjectName(QString::fromLatin1(AName));
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    AEditor->setParent(box);
    form->addRow(ACaption, AEditor);
    ALayout->addWidget(box);
    box->hide();
    return box;
}

// Text that isn't a whole number, the empty text included, clears the member instead of storing 0:
// " 37 " gives 37, "" and "-" give null.
void setNumber(TZXNumber& AMember, const QString& AText)
{
    bool ok = false;
    const int number = AText.trimmed().toInt(&ok);
    if (ok)
        AMember.SetNumber(number);
    else
        AMember.Clear();
}

// The counterpart of setNumber: null becomes an empty box, so an unset value that is loaded and
// saved untouched stays unset.
QString numberText(const TZXNumber& AMember)
{
    return AMember.IsNull() ? QString() : QString::number(AMember.Number());
}

} // namespace

TfrmKanjyaJyotai::TfrmKanjyaJyotai(QWidget* AParent)
    : TfrmZXSub(AParent)
{
    setObjectName(QStringLiteral("frmKanjyaJyotai"));
    setCaption(QStringLiteral("記録値登録"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    resize(kWidth, kOldLayoutHeight);

    auto* layout = new QVBoxLayout(shpInput);
    auto* head = new QFormLayout;
    cboKirokuKomoku = new QComboBox(shpInput);
    cboKirokuKomoku->setObjectName(QStringLiteral("cboKirokuKomoku"));
    head->addRow(QStringLiteral("記録項目"), cboKirokuKomoku);
    layout->addLayout(head);

    edtText = new QLineEdit;
    edtText->setObjectName(QStringLiteral("edtText"));
    pnlText = panel(shpInput, layout, "pnlText", QStringLiteral("記録値"), edtText);
    edtMemo = new QPlainTextEdit;
    edtMemo->setObjectName(QStringLiteral("edtMemo"));
    edtMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    pnlMemo = panel(shpInput, layout, "pnlMemo", QStringLiteral("記録値"), edtMemo);
    auto* numbers = new QWidget;
    auto* numberRow = new QHBoxLayout(numbers);
    numberRow->setContentsMargins(0, 0, 0, 0);
    edtNumValue1 = new QLineEdit(numbers);
    edtNumValue1->setObjectName(QStringLiteral("edtNumValue1"));
    // The validator has no narrower range than int, and while typing it lets an unfinished text
    // such as "-" stand; setNumber deals with that on saving.
    edtNumValue1->setValidator(new QIntValidator(edtNumValue1));
    edtNumValue2 = new QLineEdit(numbers);
    edtNumValue2->setObjectName(QStringLiteral("edtNumValue2"));
    edtNumValue2->setValidator(new QIntValidator(edtNumValue2));
    numberRow->addWidget(edtNumValue1);
    numberRow->addWidget(edtNumValue2);
    pnlNum = panel(shpInput, layout, "pnlNum", QStringLiteral("記録値"), numbers);
    edtFloat = new QLineEdit;
    edtFloat->setObjectName(QStringLiteral("edtFloat"));
    edtFloat->setValidator(new QDoubleValidator(edtFloat));
    pnlFloat = panel(shpInput, layout, "pnlFloat", QStringLiteral("記録値"), edtFloat);
    edtRadioGroup = new QComboBox;
    edtRadioGroup->setObjectName(QStringLiteral("edtRadioGroup"));
    pnlRadio = panel(shpInput, layout, "pnlRadio", QStringLiteral("記録値"), edtRadioGroup);
    auto* masterChoice = new QWidget;
    auto* masterRow = new QHBoxLayout(masterChoice);
    masterRow->setContentsMargins(0, 0, 0, 0);
    edtRadioGroupMaster = new QComboBox(masterChoice);
    edtRadioGroupMaster->setObjectName(QStringLiteral("edtRadioGroupMaster"));
    btnHanyoMaster = new QPushButton(QStringLiteral("マスタ"), masterChoice);
    btnHanyoMaster->setObjectName(QStringLiteral("btnHanyoMaster"));
    masterRow->addWidget(edtRadioGroupMaster, 1);
    masterRow->addWidget(btnHanyoMaster);
    pnlRadioMaster = panel(shpInput, layout, "pnlRadioMaster", QStringLiteral("記録値"), masterChoice);
    pmHanyoMaster = new QMenu(this);
    pmHanyoMaster->setObjectName(QStringLiteral("pmHanyoMaster"));
    pmHanyoMaster->addAction(QStringLiteral("新規追加"), this, [this] { miAddMasterClick(); })
        ->setObjectName(QStringLiteral("miAddMaster"));
    pmHanyoMaster->addAction(QStringLiteral("マスタ管理"), this, [this] { miDispMasterClick(); })
        ->setObjectName(QStringLiteral("miDispMaster"));
    connect(btnHanyoMaster, &QPushButton::clicked, this, [this] { btnHanyoMasterClick(); });
    edtTokki = new QLineEdit;
    edtTokki->setObjectName(QStringLiteral("edtTokki"));
    pnlTokki = panel(shpInput, layout, "pnlTokki", QStringLiteral("特記事項"), edtTokki);
    // panel() hides what it builds. The note doesn't depend on the chosen item, so it is shown
    // here and later switched by the layout alone.
    pnlTokki->show();
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout(shpButtons);
    buttons->addStretch(1);
    btnSave->setText(QStringLiteral("設定"));
    btnClose->setText(QStringLiteral("閉じる"));
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);

    // activated fires on a choice by the user, not on setCurrentIndex, so code that selects an
    // item itself must call the handler too, as ZXFormSetLoadClassAfter does.
    connect(cboKirokuKomoku, &QComboBox::activated, this, [this] { cboKirokuKomokuZXChange(); });
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { ZXFormSetLoadClassAfter(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) { ZXFormSetCheck(AError, AMessage); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) { ZXFormSetSaveClassAfter(); };
}

TfrmKanjyaJyotai::~TfrmKanjyaJyotai() = default;

// Kind 15 has one decimal whatever the item's maximum says; otherwise the maximum counts, with
// negatives raised to 0. So (15, 3) gives 1, (4, 2) gives 2 and (4, -1) gives 0.
int TfrmKanjyaJyotai::FloatPrecision(int AComponentID, int AMaxPrecision)
{
    return AComponentID == ikFloatOne ? 1 : std::max(0, AMaxPrecision);
}

// The name is appended after arg() has run, so a "%1" inside a name stays as it is.
QString TfrmKanjyaJyotai::ChoiceText(int APosition, const QString& AName)
{
    return QStringLiteral("【%1】  ").arg(APosition) + AName;
}

// Null when the target is missing or of another type; callers test for that before touching the
// value.
TZVRiyosyaCareKiroku* TfrmKanjyaJyotai::Value() const
{
    return zx::zx_cast<TZVRiyosyaCareKiroku>(ZXTarget);
}

// Resolves the selection in two steps: the combo holds a condition ID, that condition names the
// item ID, and the master looks the item up under the project of its own open key. The blank row
// carries no data and gives null. Conditions lacking either ID are passed over, and among
// duplicates the first usable one wins.
const TZBCKKomoku* TfrmKanjyaJyotai::ChosenItem() const
{
    const QVariant id = cboKirokuKomoku->currentData();
    if (!id.isValid() || FConditions == nullptr || FMaster == nullptr)
        return nullptr;
    for (int i = 0; i < FConditions->Count(); ++i) {
        const auto* condition = zx::zx_cast<TZBRiyosyaDataSakuseiCK>(FConditions->Items(i));
        if (condition == nullptr || condition->CareKirokuJyokenID->IsNull() ||
            condition->CareKirokuJyokenID->Number() != id.toInt() || condition->CareKirokuKomokuID->IsNull())
            continue;
        return FMaster->GetCKKomoku(FMaster->ZXOpenKey()->ZXUnyoProjectID()->Number(),
                                    condition->CareKirokuKomokuID->Number());
    }
    return nullptr;
}

// False as well when no item is chosen or its count is null, so a single number box is the
// default.
bool TfrmKanjyaJyotai::TwoValues() const
{
    const TZBCKKomoku* item = ChosenItem();
    const TZXHanyoKomoku* general = item != nullptr ? item->HanyoKomoku() : nullptr;
    return general != nullptr && !general->KirokusuKbn()->IsNull() && general->KirokusuKbn()->Number() == 2;
}

// Expects the condition list as the first parameter object and the care-record master as the
// second. Both are used in place until the save, so they must stay alive while the form works with
// them.
void TfrmKanjyaJyotai::ZXFormSetInitialize()
{
    // Cleared first so that a run without parameters can't go on using the objects of an earlier
    // one.
    FConditions = nullptr;
    FMaster = nullptr;
    if (ZXShowParam != nullptr) {
        if (!ZXShowParam->ParamObjects.empty())
            FConditions = zx::zx_cast<TZXList>(ZXShowParam->ParamObjects[0]);
        if (ZXShowParam->ParamObjects.size() > 1)
            FMaster = zx::zx_cast<TZBCareKirokuM>(ZXShowParam->ParamObjects[1]);
    }
    cboKirokuKomoku->clear();
    // Row 0 stands for "no item". It has no data, which is how ChosenItem and the check recognise
    // it, and loading falls back to it.
    cboKirokuKomoku->addItem(QString());
    if (FConditions != nullptr)
        for (int i = 0; i < FConditions->Count(); ++i)
            if (const auto* condition = zx::zx_cast<TZBRiyosyaDataSakuseiCK>(FConditions->Items(i));
                condition != nullptr && !condition->CareKirokuJyokenID->IsNull())
                cboKirokuKomoku->addItem(condition->DispKomokuName->Text(), condition->CareKirokuJyokenID->Number());
    // Only a first string of "2" selects the new layout; a missing parameter or another text gives
    // the old one.
    const bool newLayout = ZXShowParam != nullptr && !ZXShowParam->ParamStrings.isEmpty() &&
                           ZXShowParam->ParamStrings.front() == QLatin1String("2");
    // The new layout keeps no special note and no button strip of its own.
    pnlTokki->setVisible(!newLayout);
    const int height = newLayout ? kNewLayoutHeight : kOldLayoutHeight;
    resize(kWidth, height);
    // The 24 are three margins of 8: above the input area, between it and the buttons, and below
    // the buttons. At a height of 400 the input area would run from 8 to 334 and the buttons from
    // 342 to 392.
    shpInput->setGeometry(8, 8, kWidth - 16, height - kButtonPanel - 24);
    shpButtons->setGeometry(8, height - kButtonPanel - 8, kWidth - 16, kButtonPanel);
}

void TfrmKanjyaJyotai::ZXFormSetLoadClassAfter()
{
    const TZVRiyosyaCareKiroku* value = Value();
    if (value == nullptr)
        return;
    // A condition that is no longer in the list makes findData return -1, which becomes the blank
    // row just like a null ID.
    const int index = value->CareKirokuJyokenID->IsNull() ? 0 : cboKirokuKomoku->findData(value->CareKirokuJyokenID->Number());
    cboKirokuKomoku->setCurrentIndex(std::max(0, index));
    edtTokki->setText(value->Tokki->Text());
    // Has to follow the selection above, because the handler finds the item through the combo's
    // current row.
    cboKirokuKomokuZXChange();
}

// Shows the one panel that fits the chosen item and fills it from the record, not from the panel
// shown before. The record itself changes only on saving, so switching items replaces what was
// typed with the stored value.
void TfrmKanjyaJyotai::cboKirokuKomokuZXChange()
{
    for (QWidget* box : {pnlText, pnlMemo, pnlNum, pnlFloat, pnlRadio, pnlRadioMaster})
        box->hide();
    // 0 matches no case and no choice kind. It remains when the item can't be resolved or has no
    // component number, and saving then writes no value.
    FKind = 0;
    const TZBCKKomoku* item = ChosenItem();
    const TZXHanyoKomoku* general = item != nullptr ? item->HanyoKomoku() : nullptr;
    const TZVRiyosyaCareKiroku* value = Value();
    if (general == nullptr || value == nullptr || general->ComponentID()->IsNull())
        return;
    FKind = general->ComponentID()->Number();
    switch (FKind) {
    case ikText:
        pnlText->show();
        edtText->setText(value->ValueText()->Text());
        edtText->setFocus();
        break;
    case ikMemo:
        pnlMemo->show();
        edtMemo->setPlainText(value->ValueText()->Text());
        edtMemo->setFocus();
        break;
    case ikNumber:
        pnlNum->show();
        edtNumValue1->setText(numberText(*value->ValueNumber()));
        edtNumValue2->setVisible(TwoValues());
        // With one value the hidden box is emptied too; saving leaves the second number alone in
        // that case.
        edtNumValue2->setText(TwoValues() ? numberText(*value->ValueNumber2()) : QString());
        edtNumValue1->setFocus();
        break;
    case ikFloat:
    case ikFloatOne: {
        pnlFloat->show();
        // The precision is kept in FDecimals because saving rounds to the same number of places.
        // With 2 decimals a stored 36.5 is shown as "36.50".
        FDecimals = FloatPrecision(FKind, general->MaxPrecision()->IsNull() ? 0 : general->MaxPrecision()->Number());
        // validator() returns a const pointer, hence the const_cast. The static_cast is unchecked
        // and relies on the constructor having set a QDoubleValidator on this box.
        static_cast<QDoubleValidator*>(const_cast<QValidator*>(edtFloat->validator()))->setDecimals(FDecimals);
        edtFloat->setText(value->ValueFloat()->IsNull() ? QString()
                                                        : QString::number(value->ValueFloat()->Value(), 'f', FDecimals));
        if (FKind == ikFloat)
            edtFloat->setFocus();
        break;
    }
    case ikChoiceMaster:
        pnlRadioMaster->show();
        FillChoice(*edtRadioGroupMaster, value->ValueText()->Text());
        edtRadioGroupMaster->setFocus();
        break;
    default:
        if (!isChoice(FKind))
            break;
        pnlRadio->show();
        FillChoice(*edtRadioGroup, value->ValueText()->Text());
        edtRadioGroup->setFocus();
        break;
    }
}

// Rebuilds the list from the item's entries and selects the one whose ID is given, or the blank
// row when it isn't found. The number shown is the position, while the data is the ID as text, as
// the record stores it: a second entry with ID 7 reads "【2】" and is saved as "7".
void TfrmKanjyaJyotai::FillChoice(QComboBox& AChoice, const QString& AListID)
{
    const TZBCKKomoku* item = ChosenItem();
    const TZXHanyoKomoku* general = item != nullptr ? item->HanyoKomoku() : nullptr;
    AChoice.clear();
    AChoice.setIconSize(QSize(kChoicePictureWidth, kChoicePictureWidth));
    AChoice.addItem(QString());
    if (general != nullptr)
        for (int i = 0; i < general->HanyoKomokuListNaiyoList()->Count(); ++i)
            if (const auto* entry = zx::zx_cast<TZXHanyoKomokuListNaiyo>(general->HanyoKomokuListNaiyoList()->Items(i)))
                AChoice.addItem(ChoicePicture(*entry), ChoiceText(i + 1, entry->HanyoKomokuListName()->Text()),
                                QString::number(entry->HanyoKomokuListID()->Number()));
    AChoice.setCurrentIndex(std::max(0, AChoice.findData(AListID)));
}

// Returns an empty icon when the entry has no picture or it can't be found, which leaves a row
// with text alone. Pictures shrink or grow to fit a square with their proportions kept, so one
// twice as wide as high fills the width and half the height.
QIcon TfrmKanjyaJyotai::ChoicePicture(const TZXHanyoKomokuListNaiyo& AEntry)
{
    if (!AEntry.ResourceUmu()->Value() || AEntry.ResourceID()->IsNull())
        return QIcon();
    // The resources are read from the database at the first entry that refers to one and then
    // reused, so lists without pictures cost no load.
    if (!FResourcesLoaded) {
        FResourcesLoaded = true;
        FResources = std::make_unique<TZXResourceCtrl>();
        FResources->LoadFromDB();
    }
    TZXResource* resource = FResources->GetResource(AEntry.ResourceID()->Number());
    if (resource == nullptr || resource->Picture()->Image().isNull())
        return QIcon();
    return QIcon(QPixmap::fromImage(resource->Picture()->Image().scaled(
        kChoicePictureWidth, kChoicePictureWidth, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TfrmKanjyaJyotai::btnHanyoMasterClick()
{
    if (FKind == ikChoiceMaster)
        pmHanyoMaster->popup(QCursor::pos() + QPoint(3, 3));
}

void TfrmKanjyaJyotai::miAddMasterClick()
{
    ShowHanyoMaster(true);
}

void TfrmKanjyaJyotai::miDispMasterClick()
{
    ShowHanyoMaster(false);
}

// Adding passes call option 1 and no text; managing passes 0 and the ID of the current choice.
// When the call returns false, the list and the changed mark stay untouched.
void TfrmKanjyaJyotai::ShowHanyoMaster(bool AAdd)
{
    const TZBCKKomoku* item = ChosenItem();
    TZXHanyoKomoku* general = item != nullptr ? item->HanyoKomoku() : nullptr;
    if (FKind != ikChoiceMaster || general == nullptr)
        return;
    TKiroku2HanyoMasterCommand command;
    command.Add = AAdd;
    command.CallOption = AAdd ? 1 : 0;
    // Taken before the refill, since FillChoice clears the combo and the selection with it.
    const QString current = edtRadioGroupMaster->currentData().toString();
    if (!AAdd)
        command.Texts = {current};
    QString id;
    if (!fKiroku2HanyoMaster(command, *general, id, HanyoMasterScreen))
        return;
    // The entries as they now stand; the one handed back is chosen, else the one chosen before.
    FillChoice(*edtRadioGroupMaster, id.isEmpty() ? current : id);
    // Managing marks the form as changed after any successful return, adding only when an ID came
    // back.
    if (!AAdd || !id.isEmpty())
        SetZXChanged(true);
}

// Only the item is required: an empty value passes and is stored as empty or null. AError is set
// but never reset, so an error already there survives.
void TfrmKanjyaJyotai::ZXFormSetCheck(bool& AError, QString& AMessage)
{
    if (!cboKirokuKomoku->currentData().isValid()) {
        AError = true;
        AMessage = QStringLiteral("記録項目を選択してください");
        cboKirokuKomoku->setFocus();
    }
}

// Writes the item's condition and name first, then the note, then the value for the current kind.
// Without a resolvable item it stops before the value fields, which keep their contents.
void TfrmKanjyaJyotai::ZXFormSetSaveClassAfter()
{
    TZVRiyosyaCareKiroku* value = Value();
    if (value == nullptr)
        return;
    const QVariant condition = cboKirokuKomoku->currentData();
    if (condition.isValid()) {
        value->CareKirokuJyokenID->SetNumber(condition.toInt());
        value->KirokuKomokuName->SetText(cboKirokuKomoku->currentText());
    }
    // isVisibleTo asks whether the panel would show within the form, so it holds even while the
    // form itself is off screen. In the new layout the panel is hidden and the stored note is
    // kept.
    if (pnlTokki->isVisibleTo(this))
        value->Tokki->SetText(edtTokki->text());
    const TZBCKKomoku* item = ChosenItem();
    const TZXHanyoKomoku* general = item != nullptr ? item->HanyoKomoku() : nullptr;
    if (item == nullptr || general == nullptr)
        return;
    value->CareKirokuKomokuID->SetNumber(item->CKKomokuID()->Number());
    value->KirokusuKbn()->Assign(general->KirokusuKbn());
    // FKind is the kind of the last item change, not looked up afresh. If the selection moved
    // without cboKirokuKomokuZXChange, the switch below would read the wrong editor.
    value->SetClassTypeName(FKind);
    switch (FKind) {
    case ikText:
        value->ValueText()->SetText(edtText->text());
        break;
    case ikMemo:
        value->ValueText()->SetText(edtMemo->toPlainText());
        break;
    case ikNumber:
        setNumber(*value->ValueNumber(), edtNumValue1->text());
        // With one value the second member stays as it was.
        if (TwoValues())
            setNumber(*value->ValueNumber2(), edtNumValue2->text());
        break;
    case ikFloat:
    case ikFloatOne: {
        bool ok = false;
        const double number = QLocale::c().toDouble(edtFloat->text().trimmed(), &ok);
        if (ok) {
            // Rounds to the decimals on display, halves away from zero. With 2 decimals 36.456
            // becomes 3645.6, then 3646, and 36.46 is stored; with 0 the scale is 1 and a whole
            // number results.
            const double scale = std::pow(10.0, FDecimals);
            value->ValueFloat()->SetValue(std::round(number * scale) / scale);
        } else {
            // An empty or unreadable text unsets the value, so it can't be mistaken for a measured
            // 0.
            value->ValueFloat()->Clear();
        }
        break;
    }
    case ikChoiceMaster:
        // Stores the entry's ID, not its caption, in the same text member the text and memo kinds
        // use. The blank row has no data and stores an empty text.
        value->ValueText()->SetText(edtRadioGroupMaster->currentData().toString());
        break;
    default:
        // Kinds without a panel fall through here and leave the stored values as they are.
        if (isChoice(FKind))
            value->ValueText()->SetText(edtRadioGroup->currentData().toString());
        break;
    }
}
