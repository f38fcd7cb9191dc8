/*
 * Provides the common base of the assessment dialogs. The constructor prepares the input panel and
 * its vertical layout, AddRadio places a group there, and BindRadio fills it and ties it to a
 * member of the plan. Edits reach that member as they happen, so closing the dialog does not undo
 * them. What to edit arrives in the show parameter, whose readers give null or an empty string
 * when it is missing.
 */
#include "modules/care/rehabplan/dialogs/AssessDialog.h"

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

namespace rehabplan {

// Works on its own copy of the list, so the caller's choices stay as they are.
Choices withUnset(Choices AChoices)
{
    AChoices.insert(AChoices.begin(), {QString(), QStringLiteral("(設定しない)")});
    return AChoices;
}

QString kankyoPhraseKey(int AKankyoID)
{
    switch (AKankyoID) {
    case 10:
        return QStringLiteral("ZV_RIHAASS_KATUDO_KAZOKU");
    case 20:
        return QStringLiteral("ZV_RIHAASS_KATUDO_FUKUSIYOGU");
    case 30:
        return QStringLiteral("ZV_RIHAASS_KATUDO_JYUKANKYO");
    case 40:
        return QStringLiteral("ZV_RIHAASS_KATUDO_JITAKU");
    case 50:
        return QStringLiteral("ZV_RIHAASS_KATUDO_SYAKAISANKA");
    case 60:
        return QStringLiteral("ZV_RIHAASS_KATUDO_KOUTUKIKAN");
    case 70:
        return QStringLiteral("ZV_RIHAASS_KATUDO_SERVICE");
    case 80:
        return QStringLiteral("ZV_RIHAASS_KATUDO_SONOTA");
    default:
        return QString();
    }
}

} // namespace rehabplan

TfrmAssessSub::TfrmAssessSub(const QString& AName, const QString& ACaption, QWidget* AParent) : TfrmZXSub(AParent)
{
    setObjectName(AName);
    setWindowTitle(ACaption);
    // The controls have written every change already: OK and close only end the dialog.
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    btnSave->setText(QStringLiteral("OK"));
    btnClose->setText(QStringLiteral("閉じる"));
    FInputs = new QVBoxLayout(shpInput);
    FInputs->setContentsMargins(16, 16, 16, 16);
    SetFormSize(420, 300);
}

// Everything is placed by fixed offsets: at 420 by 300 the input panel is 404 by 220, the button
// panel starts at 234, and the buttons stand at 236 and 324.
void TfrmAssessSub::SetFormSize(int AWidth, int AHeight)
{
    resize(AWidth, AHeight);
    shpInput->setGeometry(8, 8, AWidth - 16, AHeight - 80);
    shpButtons->setGeometry(8, AHeight - 66, AWidth - 16, 54);
    btnSave->setGeometry(AWidth - 184, AHeight - 54, 80, 30);
    btnClose->setGeometry(AWidth - 96, AHeight - 54, 80, 30);
}

TObject* TfrmAssessSub::FirstParamObject() const
{
    if (ZXShowParam == nullptr || ZXShowParam->ParamObjects.empty())
        return nullptr;
    return ZXShowParam->ParamObjects.front();
}

QString TfrmAssessSub::ParamText(int AIndex) const
{
    if (ZXShowParam == nullptr || AIndex < 0 || AIndex >= ZXShowParam->ParamStrings.size())
        return QString();
    return ZXShowParam->ParamStrings.at(AIndex);
}

TZXRadioGroupEditA* TfrmAssessSub::AddRadio(const char* AName, const QString& ACaption)
{
    auto* radio = new TZXRadioGroupEditA(shpInput);
    radio->setObjectName(QString::fromLatin1(AName));
    radio->SetZXCaption(ACaption);
    SaveOnChange(*radio);
    FInputs->addWidget(radio);
    return radio;
}

// The choices go in before the value is loaded, so that the stored code finds its item to select.
void TfrmAssessSub::BindRadio(TZXRadioGroupEditA& ARadio, const rehabplan::Choices& AChoices, TZXFieldType* AValue)
{
    for (const rehabplan::Choice& choice : AChoices)
        ARadio.AddItem(choice.code, choice.text);
    ARadio.SetCodeValue(AValue);
    ARadio.ZXLoadFromClass();
}

void TfrmAssessSub::SaveOnChange(TZXCustomEdit& AEdit)
{
    AEdit.SetZXChangingSave(true);
}

void TfrmAssessSub::ClearMemo(TZXMemoEdit& AMemo, TZXText& AText)
{
    if (!ZXR().MWarningQuestion(QStringLiteral("設定内容をクリアしますか？")))
        return;
    // The text is cleared directly and not through the edit, so the memo has to be reloaded and
    // the form marked as changed by hand.
    AText.Clear();
    AMemo.ZXLoadFromClass();
    SetZXChanged(true);
}
