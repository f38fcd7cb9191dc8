#pragma once

// What the assessment editing dialogs share: a small modal sub form that edits one item
// of the plan (the first object of its show parameter) or the plan itself (its target),
// with controls that write into the bound member as they change, so that the grid shows
// the new value once the dialog closes. The dialog keeps no data of its own.

#include "framework/core/ZXClass.h"
#include "framework/forms/reports/ZXSub.h"

#include <QString>

#include <vector>

class QBoxLayout;
class TZXCustomEdit;
class TZXFieldType;
class TZXMemoEdit;
class TZXRadioGroupEditA;
class TZXText;

namespace rehabplan {

// One choice of a radio group: the stored code ("" for "(設定しない)") and its text.
struct Choice {
    QString code;
    QString text;

    bool operator==(const Choice&) const = default;
};
using Choices = std::vector<Choice>;

// "(設定しない)" followed by the choices.
Choices withUnset(Choices AChoices);

// The fixed-phrase key of an environment item's remarks; empty for an unknown item.
QString kankyoPhraseKey(int AKankyoID);

} // namespace rehabplan

class TfrmAssessSub : public TfrmZXSub {
    Q_OBJECT
public:
    // The dialog's caption and its inputs laid out top to bottom in the input panel.
    TfrmAssessSub(const QString& AName, const QString& ACaption, QWidget* AParent = nullptr);

    // The first object of the show parameter as the item class; none without one.
    template <class Item>
    Item* ParamItem() const
    {
        return zx::zx_cast<Item>(FirstParamObject());
    }
    // The text of the show parameter's strings at the index; empty when there is none.
    QString ParamText(int AIndex) const;

protected:
    // The form's size; the panels and buttons follow it.
    void SetFormSize(int AWidth, int AHeight);
    QBoxLayout* Inputs() const { return FInputs; }
    // A radio group of the input panel, its choices set, saving as it changes.
    TZXRadioGroupEditA* AddRadio(const char* AName, const QString& ACaption);
    // Binds a radio group to the member with the choices and shows the value.
    static void BindRadio(TZXRadioGroupEditA& ARadio, const rehabplan::Choices& AChoices, TZXFieldType* AValue);
    // Saving as it changes, and marking the form changed.
    static void SaveOnChange(TZXCustomEdit& AEdit);
    // "クリア" of remarks: asks, and on yes empties the text, shows it and marks the
    // dialog changed.
    void ClearMemo(TZXMemoEdit& AMemo, TZXText& AText);

private:
    TObject* FirstParamObject() const;

    QBoxLayout* FInputs = nullptr;
};
