// The popup once it is open: keys between its fields and back to the grid, the pads,
// the list search, the clears, the standard value, the caller buttons and the recorder.

#include "framework/forms/textgrid/ZXInputFormParts.h"

#include "framework/core/TextConversion.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXKirokuKomokuValue.h"
#include "framework/forms/textgrid/ZXSyokuinView.h"
#include "framework/core/FuncParam.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTime>

#include <algorithm>

namespace {

// Kinds 11, 12 and 18 each show one list, so Return goes straight to the grid and a clear empties
// only the main text. Kind 16 also picks from lists but has two of them, so it is handled on its
// own wherever the pair matters.
bool isListKind(int AComponentID)
{
    return AComponentID == 11 || AComponentID == 12 || AComponentID == 18;
}

} // namespace

// ---- handing keys back ---------------------------------------------------------------------

void TfrmInputForm::HandKeyToGrid(QObject* ASender, int& AKey, Qt::KeyboardModifiers AShift)
{
    // Both callbacks are optional. Callers set the key to 0 themselves after this returns, which
    // is what stops the edit from handling it as well.
    if (FLink.OnKeyBefore)
        FLink.OnKeyBefore(FGrid, ASender, AKey);
    if (FLink.OnKey)
        FLink.OnKey(FGrid, FValue, AKey, AShift);
}

bool TfrmInputForm::IsInEditor(QObject* AWatched) const
{
    // The walk goes from the watched object up through its parents, so the inner line edit or list
    // of a composite edit counts as that edit. An editor that is not set never matches.
    for (const TZXCustomEdit* edit : {FEditor1, FEditor2})
        for (QObject* object = AWatched; object != nullptr; object = object->parent())
            if (edit != nullptr && object == edit)
                return true;
    return false;
}

// Focus and resize events are only observed and still go on to the base class. For keys, a code of
// 0 is the signal that a handler has used the key; anything else travels on to the next stage.
bool TfrmInputForm::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::FocusIn && FValue != nullptr)
        EditorEntered(AWatched);
    if (AEvent->type() == QEvent::Resize)
        if (auto* panel = qobject_cast<QWidget*>(AWatched);
            panel != nullptr && std::find(FEd->Panels.begin(), FEd->Panels.end(), panel) != FEd->Panels.end())
            PlaceCloseImage(panel);
    // Keys are handled only while the popup is visible and has a value, so the key handlers below
    // can use the value without testing it.
    if (AEvent->type() != QEvent::KeyPress || !isVisible() || FValue == nullptr)
        return QWidget::eventFilter(AWatched, AEvent);
    auto* keyEvent = static_cast<QKeyEvent*>(AEvent);
    int key = keyEvent->key();
    Qt::KeyboardModifiers shift = keyEvent->modifiers();
    // A key reaches the form first (key preview), then the editor it was typed in.
    FormKeyDown(AWatched, key, shift);
    // The editor stage sees only what the form stage left. Return in kind 16 is already 0 here,
    // while Return in kind 3 arrives untouched and is dealt with in EditorKeyDown.
    if (key != 0 && IsInEditor(AWatched))
        EditorKeyDown(AWatched, key, shift);
    if (key == 0)
        return true;
    const QString text = keyEvent->text();
    // Space is left out because FormKeyDown uses it to step through a list or to fill in the
    // standard value.
    if (text.size() == 1 && text.at(0).isPrint() && !text.at(0).isSpace()) {
        // The selection is compared before and after the search. If the search moved it, the key
        // is swallowed so that the list does not react to the same letter again; otherwise the key
        // goes on as normal input.
        const int before = CurrentList() != nullptr ? CurrentList()->ItemIndex() : -1;
        FormKeyPress(text.at(0));
        if (CurrentList() != nullptr && CurrentList()->ItemIndex() != before)
            return true;
    }
    return QWidget::eventFilter(AWatched, AEvent);
}

void TfrmInputForm::EditorEntered(QObject* AWatched)
{
    // A tap or a click into one of the two edits makes it the one the pad and the keys
    // work on.
    const auto inside = [AWatched](const QWidget* AEdit) {
        // Focus usually lands on a child of the edit, hence the ancestor test. A watched object
        // that is no widget gives null and counts as outside.
        auto* widget = qobject_cast<QWidget*>(AWatched);
        return AEdit != nullptr && widget != nullptr && (widget == AEdit || AEdit->isAncestorOf(widget));
    };
    if (FComponentID == 3 && FEditor2 != nullptr) {
        const int current = inside(FEd->edtNumValue1) ? 1 : inside(FEd->edtNumValue2) ? 2 : 0;
        // Focus on neither number gives 0 and keeps the last choice, so the pad still knows which
        // number to fill. The mark is redrawn only when the choice really changes.
        if (current != 0 && current != FCurNum) {
            FCurNum = current;
            MarkCurrentNumber();
        }
    } else if (FComponentID == 15) {
        if (inside(FEd->edtTaion_Seisu))
            FCurTaion = 1;
        else if (inside(FEd->edtTaion_Syosu))
            FCurTaion = 2;
    }
}

// Records which of the two parts is current before moving the focus. Kind 7 keeps no such index:
// there the focus itself tells the parts apart, so the edit is focused directly.
void TfrmInputForm::SwitchEditor(int ATo)
{
    switch (FComponentID) {
    case 3:
        FCurNum = ATo;
        break;
    case 15:
        FCurTaion = ATo;
        break;
    case 16:
        FCurWariai = ATo;
        break;
    default:
        break;
    }
    if (FComponentID == 7)
        (ATo == 1 ? FEditor1 : FEditor2)->ZXSetFocus();
    else
        EditorFocus();
}

// First stage for a key. A case that uses the key sets it to 0; a case that returns with the key
// unchanged leaves it to EditorKeyDown and then to the widget itself.
void TfrmInputForm::FormKeyDown(QObject* ASender, int& AKey, Qt::KeyboardModifiers AShift)
{
    const bool keypad = AShift.testFlag(Qt::KeypadModifier);
    // Qt flags keypad keys with their own modifier. It is removed so that Enter on the keypad
    // reaches the grid with the same modifiers as Return; only the Plus case still needs to know
    // the origin.
    const Qt::KeyboardModifiers shift = AShift & ~Qt::KeypadModifier;
    QListWidget* checkList = FEd->edtCheckListBox->GetCheckListBox();
    switch (AKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (isListKind(FComponentID)) {
            HandKeyToGrid(ASender, AKey, shift);
            // The grid may have closed the popup while handling the key, so the focus is taken
            // back only if it is still showing.
            if (isVisible())
                FEditor1->ZXSetFocus();
            AKey = 0;
        } else if (FComponentID == 16) {
            // Return walks from the first list to the second and Shift+Return walks back. Return
            // on the second list, or Shift+Return on the first, has nowhere to go inside the popup
            // and leaves for the grid.
            if (FCurWariai == 1 && !shift.testFlag(Qt::ShiftModifier))
                SwitchEditor(2);
            else if (FCurWariai == 2 && shift.testFlag(Qt::ShiftModifier))
                SwitchEditor(1);
            else
                HandKeyToGrid(ASender, AKey, shift);
            AKey = 0;
        }
        return;
    case Qt::Key_Space:
        // An empty value takes the standard value on Space. The exception is a check list with the
        // focus on a row, where Space has to reach the list to tick that row.
        if (StandardValueShown() && FValue->IsValueNull() &&
            !(FComponentID == 13 && checkList->currentRow() >= 0 && checkList->hasFocus())) {
            ApplyStandardValue();
            AKey = 0;
        } else if (FComponentID == 11 || FComponentID == 12 || FComponentID == 16 || FComponentID == 18) {
            NextListEntry();
            AKey = 0;
        }
        return;
    case Qt::Key_Delete:
        // For kind 13 the key is taken here only when it came from the form itself or nothing has
        // the focus; from inside the check list it is left to EditorKeyDown.
        if (FComponentID == 11 || FComponentID == 12 || FComponentID == 16 || FComponentID == 18 ||
            (FComponentID == 13 && (ASender == this || QApplication::focusWidget() == nullptr))) {
            if (AskClear())
                btnClearTextClick();
            // Set to 0 even when the question is declined, so the editor stage does not ask a
            // second time.
            AKey = 0;
        }
        return;
    case Qt::Key_Plus:
        // Only the keypad's plus leaves the popup; the plus of the main keyboard stays ordinary
        // input.
        if (keypad && (FComponentID == 3 || FComponentID == 4 || FComponentID == 7 || FComponentID == 15)) {
            HandKeyToGrid(ASender, AKey, shift);
            AKey = 0;
        }
        return;
    case Qt::Key_F15:
        // A current row of -1, meaning no row, counts as the top as well.
        if (FComponentID == 13 && checkList->currentRow() <= 0) {
            HandKeyToGrid(ASender, AKey, shift);
            AKey = 0;
        }
        return;
    case Qt::Key_F16:
        if (FComponentID == 13) {
            // The last row is tested first and leaves for the grid. Otherwise the key brings the
            // focus into the list at row 0, and if the list already has the focus the key is used
            // up without moving.
            if (checkList->count() > 0 && checkList->currentRow() == checkList->count() - 1) {
                HandKeyToGrid(ASender, AKey, shift);
            } else if (!checkList->hasFocus()) {
                checkList->setFocus();
                if (checkList->count() > 0)
                    checkList->setCurrentRow(0);
            }
            AKey = 0;
        }
        return;
    case Qt::Key_F17:
    case Qt::Key_F18: {
        // F17 aims at the first part and F18 at the second. In kind 3 with the first number
        // current, F18 switches to the second; pressed again, the current part equals the target
        // and the key goes to the grid.
        const int to = AKey == Qt::Key_F17 ? 1 : 2;
        const bool pair = FEditor2 != nullptr && (FComponentID == 3 || FComponentID == 7 || FComponentID == 15 ||
                                                  FComponentID == 16);
        int current = 0;
        if (FComponentID == 3)
            current = FCurNum;
        else if (FComponentID == 15)
            current = FCurTaion;
        else if (FComponentID == 16)
            current = FCurWariai;
        else if (FComponentID == 7)
            current = IsInEditor(ASender) && FEditor2->isAncestorOf(qobject_cast<QWidget*>(ASender)) ? 2 : 1;
        if (pair && current != to)
            SwitchEditor(to);
        else
            HandKeyToGrid(ASender, AKey, shift);
        AKey = 0;
        return;
    }
    case Qt::Key_F19:
        HandKeyToGrid(ASender, AKey, shift);
        AKey = 0;
        return;
    case Qt::Key_F23:
    case Qt::Key_F24:
        InputFormHide();
        AKey = 0;
        return;
    default:
        return;
    }
}

// Second stage, for keys typed in one of the edits that FormKeyDown did not use. At the borders of
// a memo or check list the arrow keys leave for the grid; inside them they keep their normal
// meaning.
void TfrmInputForm::EditorKeyDown(QObject* ASender, int& AKey, Qt::KeyboardModifiers AShift)
{
    const Qt::KeyboardModifiers shift = AShift & ~Qt::KeypadModifier;
    auto* memo = qobject_cast<QPlainTextEdit*>(ASender);
    const bool inMemo = FComponentID == 2 && memo != nullptr;
    QListWidget* checkList = FComponentID == 13 ? FEd->edtCheckListBox->GetCheckListBox() : nullptr;
    switch (AKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Kind 16 is absent because its Return never gets past FormKeyDown.
        const bool pair = FEditor2 != nullptr && (FComponentID == 3 || FComponentID == 15);
        if (pair && !shift.testFlag(Qt::ShiftModifier) && FEditor1->isAncestorOf(qobject_cast<QWidget*>(ASender))) {
            SwitchEditor(2);
        } else if (pair && shift.testFlag(Qt::ShiftModifier) &&
                   FEditor2->isAncestorOf(qobject_cast<QWidget*>(ASender))) {
            SwitchEditor(1);
        } else if (inMemo && shift.testFlag(Qt::AltModifier)) {
            // Return alone leaves the memo, so Alt+Return is the way to enter a line break.
            memo->textCursor().insertText(QStringLiteral("\n"));
        } else {
            HandKeyToGrid(ASender, AKey, shift);
        }
        AKey = 0;
        if (isVisible() && isListKind(FComponentID))
            FEditor1->ZXSetFocus();
        return;
    }
    case Qt::Key_Left:
        // Only at the very start of the text does Left leave the memo; anywhere else it moves the
        // cursor as usual.
        if (inMemo && memo->textCursor().position() == 0) {
            HandKeyToGrid(ASender, AKey, shift);
            AKey = 0;
        }
        return;
    case Qt::Key_Right:
        if (inMemo && memo->textCursor().atEnd()) {
            HandKeyToGrid(ASender, AKey, shift);
            AKey = 0;
        }
        return;
    case Qt::Key_Up:
        // Memo lines are counted as text blocks, which end at line breaks, not as wrapped lines on
        // the screen. In the check list, row 0 and no current row (-1) both count as the top.
        if ((inMemo && memo->textCursor().blockNumber() == 0) || (checkList != nullptr && checkList->currentRow() <= 0)) {
            HandKeyToGrid(ASender, AKey, shift);
            AKey = 0;
        }
        return;
    case Qt::Key_Down:
        // An empty check list leaves too: its current row is -1 and its count minus 1 is also -1.
        if ((inMemo && memo->textCursor().blockNumber() == memo->document()->blockCount() - 1) ||
            (checkList != nullptr && checkList->currentRow() == checkList->count() - 1)) {
            HandKeyToGrid(ASender, AKey, shift);
            AKey = 0;
        }
        return;
    case Qt::Key_Plus:
        // Tests the original modifiers, since the local copy has lost the keypad flag. Kinds 3, 4,
        // 7 and 15 have already sent this key to the grid, so here it is just kept from typing a
        // plus sign.
        if (AShift.testFlag(Qt::KeypadModifier))
            AKey = 0;
        return;
    case Qt::Key_Delete:
        // In kind 2 Delete has to stay plain text editing, so it neither asks nor clears the whole
        // value.
        if (FComponentID == 2)
            return;
        // When the question is declined the key keeps its code and works as an ordinary Delete in
        // the edit.
        if (AskClear()) {
            ClearByKind();
            AKey = 0;
        }
        return;
    default:
        return;
    }
}

void TfrmInputForm::FormKeyPress(QChar AKey)
{
    if (FComponentID == 11 || FComponentID == 12 || FComponentID == 16 || FComponentID == 18)
        SearchListEntry(AKey);
}

bool TfrmInputForm::AskClear() const
{
    return ZXR().MClearCheck();
}

// Sends a confirmed clear to the button handler of the kind, so key and button share the same
// checks, reload and notice. It does not ask by itself; the caller does that first.
void TfrmInputForm::ClearByKind()
{
    switch (FComponentID) {
    case 1:
    case 3:
    case 11:
    case 12:
    case 13:
    case 16:
    case 18:
        btnClearTextClick();
        break;
    case 4:
        // The caption is the pad's own clear key, and pnlNum1Click compares it literally; the two
        // strings must stay the same.
        pnlNum1Click(QStringLiteral("クリア"));
        break;
    case 7:
        btnClearTimeClick();
        break;
    case 10:
        btnTimeRangeClearClick();
        break;
    case 15:
        btnClearClick();
        break;
    default:
        break;
    }
}

// ---- lists -----------------------------------------------------------------------------------

TZXComboBoxEdit* TfrmInputForm::CurrentList() const
{
    // Null means the kind has no list, and callers must test for it. In kind 16 the answer follows
    // the current part, so it changes with SwitchEditor.
    switch (FComponentID) {
    case 11:
    case 12:
        return FEd->edtRadioGroup;
    case 16:
        return FCurWariai == 1 ? FEd->cboWariai1 : FEd->cboWariai2;
    case 18:
        return FEd->edtRadioGroupMaster;
    default:
        return nullptr;
    }
}

void TfrmInputForm::SelectListEntry(TZXComboBoxEdit* AList, int AIndex)
{
    // Selected by the popup, the list raises its change as if chosen by hand.
    AList->SetItemIndex(AIndex);
    ValueChanged(AList);
}

void TfrmInputForm::NextListEntry()
{
    TZXComboBoxEdit* list = CurrentList();
    if (FClosed || list == nullptr)
        return;
    const int count = list->ItemCount();
    // Steps on by one and wraps round: with 3 entries, index 2 goes to 0. With nothing selected,
    // -1 goes to 0 as well.
    const int next = count == 0 ? 0 : (list->ItemIndex() + 1 >= count ? 0 : list->ItemIndex() + 1);
    if (count > 0)
        SelectListEntry(list, next);
}

void TfrmInputForm::SearchListEntry(QChar AKey)
{
    TZXComboBoxEdit* list = CurrentList();
    if (FClosed || list == nullptr || list->ItemCount() == 0)
        return;
    // The item definition decides how typing searches: 1 compares the entry's position number, 2
    // looks inside its text. Null or any other setting turns the search off.
    const int searchKbn = FHanyoKomoku->SearchKbn()->IsNull() ? 0 : FHanyoKomoku->SearchKbn()->Number();
    if (searchKbn != 1 && searchKbn != 2)
        return;
    const int count = list->ItemCount();
    const QString typed = QString(AKey).toUpper();
    for (int step = 1; step <= count; ++step) {
        // The search starts after the current entry and tries that entry last, so repeating a key
        // cycles through the matches. With 12 entries and search kind 1, pressing 1 on the first
        // entry goes to the 10th, then the 11th, the 12th and back to the first.
        const int index = (list->ItemIndex() + step) % count;
        const bool match = searchKbn == 1 ? QString::number(index + 1).startsWith(AKey)
                                          : list->ItemText(index).toUpper().contains(typed);
        if (match) {
            SelectListEntry(list, index);
            return;
        }
    }
}

// ---- pads ------------------------------------------------------------------------------------

void TfrmInputForm::pnlNum1Click(const QString& ACaption)
{
    if (FClosed || FValue == nullptr || !CheckAllowed())
        return;
    const bool clear = ACaption == QStringLiteral("クリア");
    if (FComponentID == 4) {
        const bool point = ACaption == QStringLiteral("・");
        // A second point would make the text no number and the value empty while the
        // pad still shows the figure: the key is not taken.
        if (point && FFloatText.contains(QLatin1Char('.')))
            return;
        if (clear)
            FFloatText.clear();
        else
            FFloatText += point ? QStringLiteral(".") : ACaption;
        // The value is derived from the whole typed text on each key. If that text cannot be set,
        // the value becomes empty while the text stays on the pad for further typing.
        if (!textgrid::setDecimalPadText(*FValue, FFloatText))
            FValue->ValueFloat()->Clear();
        FFloatPad->SetText(FFloatText);
        FEd->edtFloat->ZXLoadFromClass();
    } else if (FComponentID == 3) {
        // The second number is the target only if the popup has a second editor and it is the
        // current one; SwitchEditor and EditorEntered keep that choice.
        TZXNumber* number = FEditor2 != nullptr && FCurNum == 2 ? FValue->ValueNumber2() : FValue->ValueNumber();
        if (clear) {
            number->Clear();
        } else if (!ACaption.isEmpty()) {
            // A digit the number cannot hold is not taken, rather than turning it into 0.
            const std::optional<int> longer = zx::parseInteger(number->GetNumberText() + ACaption);
            if (!longer)
                return;
            // Digits are added on the right as text: 12 followed by the key 3 gives "123", stored
            // as 123.
            number->SetNumber(*longer);
        }
        (number == FValue->ValueNumber2() ? FEditor2 : FEditor1)->ZXLoadFromClass();
    } else {
        // Kinds without this pad leave before the notice, so no change is reported for them.
        return;
    }
    Notify();
}

void TfrmInputForm::btn34Click(int AWhole)
{
    if (FClosed || FValue == nullptr || !CheckAllowed())
        return;
    FTaionSeisu->SetText(QString::number(AWhole));
    // The temperature is rebuilt from both part texts on every press, since a press changes only
    // one of them. btn1Click does the same from the other side.
    textgrid::setTemperature(*FValue, FTaionSeisu->Text(), FTaionSyosu->Text());
    FEd->edtTaion_Seisu->ZXLoadFromClass();
    Notify();
}

void TfrmInputForm::btn1Click(int ADigit)
{
    if (FClosed || FValue == nullptr || !CheckAllowed())
        return;
    FTaionSyosu->SetText(QString::number(ADigit));
    textgrid::setTemperature(*FValue, FTaionSeisu->Text(), FTaionSyosu->Text());
    FEd->edtTaion_Syosu->ZXLoadFromClass();
    Notify();
}

void TfrmInputForm::btnClearClick()
{
    if (FClosed || FValue == nullptr || !CheckAllowed())
        return;
    // The two part texts are held apart from the value, so all three have to be emptied before the
    // editors are loaded again.
    FTaionSeisu->Clear();
    FTaionSyosu->Clear();
    FValue->ValueFloat()->Clear();
    LoadEditors();
    // The cleared parts stay empty, not the 36 an empty value opens with.
    FTaionSeisu->Clear();
    FEd->edtTaion_Seisu->ZXLoadFromClass();
    Notify();
}

void TfrmInputForm::btnHour1Click(int AHour)
{
    if (FClosed || FValue == nullptr || !CheckAllowed())
        return;
    FHour->SetText(QString::number(AHour));
    // An hour pressed first gets minute 0, so 9 gives 9:00 at once. btnMin00Click fills in hour 0
    // in the same way, so 30 gives 0:30.
    if (FMinute->Text().isEmpty())
        FMinute->SetText(QStringLiteral("0"));
    textgrid::setTimeFromButtons(*FValue, FHour->Text(), FMinute->Text());
    LoadEditors();
    Notify();
}

void TfrmInputForm::btnMin00Click(int AMinute)
{
    if (FClosed || FValue == nullptr || !CheckAllowed())
        return;
    FMinute->SetText(QString::number(AMinute));
    if (FHour->Text().isEmpty())
        FHour->SetText(QStringLiteral("0"));
    textgrid::setTimeFromButtons(*FValue, FHour->Text(), FMinute->Text());
    LoadEditors();
    Notify();
}

void TfrmInputForm::btnNowClick()
{
    if (FClosed || FValue == nullptr || !CheckAllowed())
        return;
    // The time is passed as four digits, so five past nine becomes "0905".
    FValue->ValueTime()->SetTime(QTime::currentTime().toString(QStringLiteral("HHmm")));
    LoadEditors();
    Notify();
}

void TfrmInputForm::btnPlusClick(int AStep)
{
    if (FClosed || FValue == nullptr || !CheckAllowed())
        return;
    TZXTime* time = FValue->ValueTime();
    const int minutes = time->IsNull() ? 0 : time->ValueMin();
    // Keeps the result within one day, 0 to 1439. 23:50 is 1430, and plus 15 gives 1445, then 5,
    // so 0:05. 0:05 minus 10 gives -5, and because the C++ remainder stays negative, 1440 is added
    // to reach 1435, so 23:55. An empty time counts as 0:00.
    time->SetValueMin(((minutes + AStep) % 1440 + 1440) % 1440);
    LoadEditors();
    Notify();
}

void TfrmInputForm::btnClearTimeClick()
{
    if (FClosed || FValue == nullptr || !CheckAllowed())
        return;
    FValue->ValueTime()->Clear();
    LoadEditors();
    Notify();
}

void TfrmInputForm::btnTimeRangeClearClick()
{
    if (FClosed || FValue == nullptr || !CheckAllowed())
        return;
    FValue->ValueTimeRange()->Clear();
    LoadEditors();
    Notify();
}

// ---- clears --------------------------------------------------------------------------------------

void TfrmInputForm::btnClearTextClick()
{
    if (FClosed)
        return;
    // Only kind 2 is asked about here. For the other kinds the Delete key has already asked before
    // calling this, and a second question would follow if they were included.
    if (FComponentID == 2 && !AskClear())
        return;
    // With no value there is nothing to store or report, so only the text of the first editor is
    // emptied.
    if (FValue == nullptr) {
        if (FEditor1 != nullptr)
            FEditor1->ClearData();
        return;
    }
    if (!CheckAllowed())
        return;
    // List kinds and kind 17 lose only their main text; the second text has its own clear in
    // btnClearRadioBikoClick. For the rest the whole value is cleared.
    if (isListKind(FComponentID) || FComponentID == 17)
        FValue->ValueText()->Clear();
    else
        FValue->ValueClear();
    LoadEditors();
    Notify();
}

void TfrmInputForm::btnClearRadioBikoClick()
{
    if (FClosed || FValue == nullptr || !AskClear() || !CheckAllowed())
        return;
    FValue->ValueText2()->Clear();
    LoadEditors();
    Notify();
}

void TfrmInputForm::btnAllCheckClick()
{
    if (FClosed || FComponentID != 13)
        return;
    // Pressing the edit's own button runs whatever is connected to it, just as a click by the user
    // would. btnAllUnCheckClick works the same way.
    FEd->edtCheckListBox->SelectAllButton()->click();
}

void TfrmInputForm::btnAllUnCheckClick()
{
    if (FClosed || FComponentID != 13)
        return;
    FEd->edtCheckListBox->ClearAllButton()->click();
}

// ---- standard value and caller buttons -----------------------------------------------------------

void TfrmInputForm::spbDefaultValueClick()
{
    // ApplyStandardValue uses the value and the standard value without testing them, so both are
    // checked before the call.
    if (FClosed || FValue == nullptr || FLink.StandardValue == nullptr || !CheckAllowed())
        return;
    ApplyStandardValue();
}

void TfrmInputForm::ApplyStandardValue()
{
    FValue->ValueAssign(FLink.StandardValue);
    LoadEditors();
    // The focus goes to the check list so that the ticks just filled in can be changed from the
    // keyboard straight away.
    if (FComponentID == 13)
        FEd->edtCheckListBox->GetCheckListBox()->setFocus();
    Notify();
}

void TfrmInputForm::btnFormShow1Click()
{
    if (FLink.OnButton1 && CheckAllowed())
        FLink.OnButton1(FGrid, FValue);
}

void TfrmInputForm::btnFormShow2Click()
{
    if (FLink.OnButton2 && CheckAllowed())
        FLink.OnButton2(FGrid, FValue);
}

void TfrmInputForm::btnFormShow3Click()
{
    if (FLink.OnButton3)
        FLink.OnButton3(FGrid, FFormButtons[2], FValue, FLink.UserData);
}

// ---- the item master ---------------------------------------------------------------------------

void TfrmInputForm::btnHanyoMasterClick()
{
    if (FClosed || FComponentID != 18)
        return;
    FHanyoMasterMenu->popup(QCursor::pos() + QPoint(3, 3));
}

void TfrmInputForm::miAddMasterClick()
{
    // Adding passes no text and takes over a result only when it was confirmed. Displaying, in
    // miDispMasterClick, passes the current text and refreshes the list even without confirmation.
    ShowHanyoMaster(1, 1, 1, {}, true);
}

void TfrmInputForm::miDispMasterClick()
{
    ShowHanyoMaster(2, 0, 2, {FValue != nullptr ? FValue->ValueText()->Text() : QString()}, false);
}

// Calls the item master with a copy of the definition, takes over the definition it hands back,
// rebuilds the list from it and then selects the entry whose ID came back first.
void TfrmInputForm::ShowHanyoMaster(int AFormIndex, int AMode, quint8 AShowMode, const QStringList& ATexts,
                                    bool AOnlyConfirmed)
{
    if (FClosed || FComponentID != 18 || FHanyoKomoku == nullptr || FValue == nullptr || !FEnv.HanyoMaster)
        return;
    // The module works on a copy: the definition changes only by what it hands back.
    TZXHanyoKomoku copy;
    copy.Assign(FHanyoKomoku);
    const TZXOpenKey key;
    TZXHanyoMasterCall call;
    call.Module = QDir(gFuncParam != nullptr ? gFuncParam->stProgramDir : QString())
                      .filePath(QStringLiteral("日常業務支援/ZB99950"));
    call.FormIndex = AFormIndex;
    call.Mode = AMode;
    call.ShowMode = AShowMode;
    call.Key = &key;
    call.HanyoKomoku = &copy;
    call.Texts = ATexts;
    FEnv.HanyoMaster(call);
    if (!call.Loaded || (AOnlyConfirmed && call.Result != 1))
        return;
    // The popup's definition and the caller's must both receive the change, or the caller would go
    // on with the old entries. The pointer comparison avoids assigning the same object twice.
    if (call.Returned != nullptr) {
        FHanyoKomoku->Assign(call.Returned.get());
        if (FLink.CallerHanyoKomoku != nullptr && FLink.CallerHanyoKomoku != FHanyoKomoku)
            FLink.CallerHanyoKomoku->Assign(call.Returned.get());
    }
    TZXComboBoxEdit* list = FEd->edtRadioGroupMaster;
    // Fetched after the definition was replaced, so that the list is filled with the new entries.
    TZXList* entries = FHanyoKomoku->HanyoKomokuListNaiyoList();
    list->ZXAssign(entries, FValue->ValueText());
    list->ReloadItems();
    int chosen = -1;
    bool numeric = false;
    // The flag stays false when no ID came back or the text is no number, and then no entry is
    // looked up. This keeps a real ID of 0 apart from a failed conversion.
    const int id = call.IDs.isEmpty() ? 0 : call.IDs.first().toInt(&numeric);
    // The list selects by position, so the entry found by its ID is located again by comparing
    // pointers; the loop ends at the first match.
    if (const TZXHanyoKomokuListNaiyo* entry = numeric ? FHanyoKomoku->GetListNaiyo(id) : nullptr)
        for (int i = 0; i < entries->Count() && chosen < 0; ++i)
            if (entries->Items(i) == entry)
                chosen = i;
    // Selecting an entry already reports the change. Without one, the display path still reports
    // it because the list was reloaded, while the add path stays silent.
    if (chosen >= 0)
        SelectListEntry(list, chosen);
    else if (!AOnlyConfirmed)
        ValueChanged(list);
}

// ---- the recorder ------------------------------------------------------------------------------

void TfrmInputForm::BuildKirokusyaMenu()
{
    // The group, node and other conditions must be set on the view before it loads, because
    // LoadFromDB works from the view.
    TZVSyokuinView& view = *FSyokuinView;
    view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(FLink.SimekiriKeys.TUnyoGroupID);
    // A remembered node of 0 means there is none, and the condition is cleared rather than set to
    // 0.
    const int node = FEnv.RememberedNode ? FEnv.RememberedNode(FLink.SimekiriKeys.TUnyoGroupID) : 0;
    if (node != 0)
        view.CNodeID()->SetNumber(node);
    else
        view.CNodeID()->Clear();
    view.CHyojiJyun()->SetText(QStringLiteral("1"));
    view.CKinmuJyokyo()->SetText(QStringLiteral("1"));
    view.CJitaKbn()->SetText(QStringLiteral("1"));
    // Emptied before the load is decided, so when the recorder is not in use the menu shows no
    // staff left over from an earlier build.
    view.SyokuinList()->Clear();
    if (FEnv.KirokusyaUsed)
        view.LoadFromDB();

    FKirokusyaMenu->clear();
    QMenu* target = FKirokusyaMenu;
    // -1 stands for no mark, so that an empty mark ticks no entry with a normal code.
    const int marked = FLink.KirokusyaMark != nullptr && !FLink.KirokusyaMark->IsNull() ? FLink.KirokusyaMark->Number() : -1;
    for (int i = 0; i < view.SyokuinList()->Count(); ++i) {
        const TZVSyokuin* staff = view.Syokuin(i);
        // Entries 0 to 8 stay in the main menu and the tenth opens a submenu that takes the rest.
        // With 12 staff that makes 9 in the menu and 3 below. The fixed entries after the loop go
        // to the main menu again.
        if (i == 9)
            target = FKirokusyaMenu->addMenu(QStringLiteral("⇒10名以上はこちら"));
        // The action keeps the code, not the pointer, because the staff list is emptied at the
        // next build. KirokusyaItemClick looks the person up again by this code.
        const int code = staff->SyokuinCD()->Number();
        QAction* item = target->addAction(staff->PersonName()->GetFullName(0), this, [this, code] { KirokusyaItemClick(code); });
        item->setData(code);
        item->setCheckable(true);
        item->setChecked(code == marked);
    }
    FKirokusyaMenu->addSeparator();
    FKirokusyaMenu->addAction(QStringLiteral("職員一覧から選択"), this, [this] { KirokusyaListClick(); });
    FKirokusyaMenu->addSeparator();
    FKirokusyaMenu->addAction(QStringLiteral("クリア"), this, [this] { KirokusyaClearClick(); });
}

void TfrmInputForm::SetKirokusyaCaption()
{
    // Both null and a number of -1 count as no recorder and show the unset caption.
    const bool named = FLink.Kirokusya != nullptr && !FLink.Kirokusya->IsNull() && FLink.Kirokusya->Number() != -1;
    FKirokusyaButton->setText(named ? FLink.Kirokusya->SyokuinName() : QStringLiteral("(未設定)"));
}

void TfrmInputForm::KirokusyaItemClick(int ASyokuinCD)
{
    if (FLink.Kirokusya == nullptr)
        return;
    // A code that is no longer in the staff list clears the recorder instead of keeping an ID
    // without a name. Either way the button text is refreshed and the grid is told.
    if (const TZVSyokuin* staff = FSyokuinView->FindSyokuin(ASyokuinCD)) {
        FLink.Kirokusya->SetSyokuinID(ASyokuinCD);
        FLink.Kirokusya->SetSyokuinName(staff->PersonName()->GetFullName(0));
    } else {
        FLink.Kirokusya->Clear();
    }
    SetKirokusyaCaption();
    if (FLink.OnChanged)
        FLink.OnChanged(FGrid);
}

void TfrmInputForm::KirokusyaClearClick()
{
    if (FLink.Kirokusya == nullptr)
        return;
    FLink.Kirokusya->Clear();
    SetKirokusyaCaption();
    if (FLink.OnChanged)
        FLink.OnChanged(FGrid);
}

void TfrmInputForm::KirokusyaListClick()
{
    if (!FEnv.StaffSelection || FLink.Kirokusya == nullptr)
        return;
    TZXOpenKey key;
    // The key starts from the value's key if there is one, and the group and project are then
    // overwritten from the link, so those two hold in both cases.
    if (FValue != nullptr)
        key.Assign(FValue->ZXOpenKey());
    key.ZXUnyoGroupID()->SetNumber(FLink.SimekiriKeys.TUnyoGroupID);
    key.ZXUnyoProjectID()->SetNumber(FLink.SimekiriKeys.TUnyoProjectID);
    const QStringList remembered = FEnv.StaffFilter ? FEnv.StaffFilter() : QStringList();
    TZXSelectionCall call;
    call.Module = QDir(gFuncParam != nullptr ? gFuncParam->stProgramDir : QString())
                      .filePath(QStringLiteral("日常業務支援/ZB99930"));
    call.Mode = 1;
    call.Key = &key;
    call.Texts = remembered;
    FEnv.StaffSelection(call);
    if (!call.Loaded || call.Result != 1)
        return;
    // The first two texts handed back are the filter used in the selection. Only a real difference
    // is remembered, and the menu is then rebuilt to match.
    if (call.Texts2.size() >= 2 && call.Texts2.mid(0, 2) != remembered) {
        if (FEnv.SetStaffFilter)
            FEnv.SetStaffFilter(call.Texts2.mid(0, 2));
        BuildKirokusyaMenu();
    }
    // This test comes after the filter is stored, so a changed filter is kept even when nobody was
    // chosen.
    if (call.Chosen == nullptr)
        return;
    FLink.Kirokusya->SetSyokuinID(call.Chosen->ZXOpenKey()->ZXSyokuinID()->SyokuinID());
    FLink.Kirokusya->SetSyokuinName(call.Chosen->PersonName()->GetFullName(0));
    SetKirokusyaCaption();
    if (FLink.OnChanged)
        FLink.OnChanged(FGrid);
}

// Offers the recorder menu without opening the popup. The grid, link and value must be set first
// because the menu and its actions read them; an empty or absent value list leaves the value null,
// which KirokusyaListClick allows for.
void TfrmInputForm::KirokusyaSelShow(QWidget* AGrid, const TZXInputLink& ALink)
{
    FGrid = AGrid;
    FLink = ALink;
    FValue = ALink.ValueList != nullptr && ALink.ValueList->Count() > 0
                 ? static_cast<TZXKirokuKomokuValue*>(ALink.ValueList->Items(0))
                 : nullptr;
    ShowKirokusyaMenu();
}

void TfrmInputForm::btnKirokusyaClick()
{
    if (!FClosed)
        ShowKirokusyaMenu();
}

void TfrmInputForm::ShowKirokusyaMenu()
{
    // Built anew at each showing, so the names and the tick follow the current link.
    BuildKirokusyaMenu();
    FKirokusyaMenu->popup(QCursor::pos() + QPoint(3, 3));
}
