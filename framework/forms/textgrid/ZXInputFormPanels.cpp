// The popup's editor panels: building them once, binding them to the record value of
// each opening, loading them and putting the focus where each kind wants it.

#include "framework/forms/textgrid/ZXInputFormParts.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXKirokuKomokuValue.h"
#include "framework/forms/addin/ControlColors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Lower bound for both sides of the close button. The button grows past it when its own size hint
// is larger, so code that needs the real width must ask the button and not use this constant.
constexpr int kCloseImageSize = 16;

// The position (1-based) of an object in a list, 0 when it is not there.
int positionIn(const TZXList* AList, const TObject* AObject)
{
    // The null test sits in the loop condition, so a missing list gives 0 just as an object that
    // is not in the list does. Objects are compared by address: an equal copy of an entry is not
    // found.
    for (int i = 0; AList != nullptr && i < AList->Count(); ++i)
        if (AList->Items(i) == AObject)
            return i + 1;
    return 0;
}

// The ID of a list entry as text. The cast yields null for a null object and for an object of
// another class, and both come back as an empty string. The load callbacks of the lists compare
// this text with the recorded code.
QString entryID(const TObject* AObject)
{
    const auto* entry = dynamic_cast<const TZXHanyoKomokuListNaiyo*>(AObject);
    return entry != nullptr ? entry->HanyoKomokuListID()->GetNumberText() : QString();
}

// Marks one of the two ratio lists as current: bold, 12 point and red, against normal, 9 point and
// black. Both states set the same three properties, so calling it for each list also undoes the
// mark left by the previous focus.
void setCaptionLook(TZXCustomEdit* AEdit, bool ACurrent)
{
    // An edit may have no caption label; there is then nothing to mark.
    if (AEdit->CaptionLabel() == nullptr)
        return;
    QFont font = AEdit->CaptionLabel()->font();
    font.setBold(ACurrent);
    font.setPointSize(ACurrent ? 12 : 9);
    AEdit->CaptionLabel()->setFont(font);
    QPalette palette = AEdit->CaptionLabel()->palette();
    palette.setColor(QPalette::WindowText, ACurrent ? Qt::red : Qt::black);
    AEdit->CaptionLabel()->setPalette(palette);
}

// Changes the background only. The palette is copied, altered and set again, so the other colours
// of the edit stay as they were.
void setEditBase(QLineEdit* AEdit, TColor AColor)
{
    QPalette palette = AEdit->palette();
    palette.setColor(QPalette::Base, QColorOf(AColor));
    AEdit->setPalette(palette);
}

} // namespace

// Captions for ACount hours going backwards, starting AFrom hours before the current one. At 2
// o'clock, AFrom 0 and ACount 6 give 2, 1, 0, 23, 22, 21.
QStringList TfrmInputForm::hourCaptions(int ACurrentHour, int AFrom, int ACount)
{
    QStringList captions;
    // In C++ the remainder of a negative number is negative or zero, so one % is not enough. For
    // hour 2 and AFrom 6 the first step is (2 - 6) % 24 = -4, then -4 + 24 = 20, and the last %
    // brings values that were not negative back below 24.
    for (int i = 0; i < ACount; ++i)
        captions.append(QString::number(((ACurrentHour - AFrom - i) % 24 + 24) % 24) + QStringLiteral("時"));
    return captions;
}

// Creates the widgets and connects them, but attaches no record value; BindEditors does that for
// each opening. FEd must already exist, because its pointers are filled here. The closing loop
// relies on the panels having their layouts by then, so a new panel has to be built above it.
void TfrmInputForm::BuildPanels()
{
    Editors& ed = *FEd;
    // Creates a panel and registers it in Panels. Registration is what gives a panel its close
    // button at the end of this method.
    const auto panel = [this, &ed](const char* AName) {
        QWidget* widget = NewPanel(AName);
        ed.Panels.push_back(widget);
        return widget;
    };
    // Routes the change event of an edit to ValueChanged, with the edit itself as sender. It
    // returns the base type, so callers cast back to the class they have just created, which makes
    // the static_cast valid.
    const auto watch = [this](TZXCustomEdit* AEdit) {
        AEdit->OnZXChange = [this](TZXCustomEdit* ASender, TZXObject*) { ValueChanged(ASender); };
        return AEdit;
    };
    const auto clearButton = [this](QWidget* AParent, const std::function<void()>& AClick) {
        QPushButton* button = NewButton(AParent, QStringLiteral("クリア"), AClick);
        button->setObjectName(QStringLiteral("btnClear"));
        return button;
    };
    // Shared by the panels whose clear button needs no handling of its own. The time, time range,
    // temperature and note buttons pass other handlers, since they clear different parts.
    const auto clearText = [this] { btnClearTextClick(); };

    // 1 text
    ed.pnlText = panel("pnlText");
    auto* textRow = new QHBoxLayout(ed.pnlText);
    textRow->setContentsMargins(2, 2, 2, 2);
    ed.edtText = static_cast<TZXTextEdit*>(watch(new TZXTextEdit(ed.pnlText)));
    ed.edtText->SetZXLabelLeft(0);
    textRow->addWidget(ed.edtText, 1);
    textRow->addWidget(clearButton(ed.pnlText, clearText));

    // 2 memo
    ed.pnlMemo = panel("pnlMemo");
    auto* memoColumn = new QVBoxLayout(ed.pnlMemo);
    memoColumn->setContentsMargins(2, 2, 2, 2);
    ed.edtMemo = static_cast<TZXMemoEdit*>(watch(new TZXMemoEdit(ed.pnlMemo)));
    memoColumn->addWidget(ed.edtMemo, 1);
    auto* memoFoot = new QHBoxLayout;
    memoFoot->addWidget(new QLabel(QStringLiteral("※改行は[Alt]キーを押したまま[Enter]キーを押します"), ed.pnlMemo), 1);
    memoFoot->addWidget(clearButton(ed.pnlMemo, clearText));
    memoColumn->addLayout(memoFoot);

    // 3 number pad, 4 decimal pad
    const auto digitPad = [this](QWidget* AParent, const QStringList& AExtra) {
        auto* grid = new QGridLayout;
        grid->setSpacing(1);
        const QStringList digits{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
        for (int i = 0; i < digits.size(); ++i) {
            // The label is captured by value, because the list it comes from is gone when the key
            // is clicked. Digits, point and clear key share one handler, which receives only this
            // label, so changing a caption changes what the handler gets.
            QPushButton* key = NewButton(AParent, digits[i], [this, d = digits[i]] { pnlNum1Click(d); });
            key->setObjectName(QStringLiteral("pnlNum") + digits[i]);
            key->setFixedSize(49, 25);
            grid->addWidget(key, i / 3, i % 3);
        }
        for (int i = 0; i < AExtra.size(); ++i) {
            QPushButton* key = NewButton(AParent, AExtra[i], [this, d = AExtra[i]] { pnlNum1Click(d); });
            // With two possible extras, whatever is not the point is named as the clear key. A
            // third kind of key would need a name of its own here.
            key->setObjectName(AExtra[i] == QStringLiteral("・") ? QStringLiteral("pnlPoint") : QStringLiteral("pnlClear"));
            key->setFixedHeight(25);
            grid->addWidget(key, 3, 1 + i);
        }
        return grid;
    };
    ed.pnlNumber = panel("pnlNumber");
    auto* numberColumn = new QVBoxLayout(ed.pnlNumber);
    numberColumn->setContentsMargins(2, 2, 2, 2);
    auto* numberEdits = new QHBoxLayout;
    ed.edtNumValue1 = static_cast<TZXNumberEdit*>(watch(new TZXNumberEdit(ed.pnlNumber)));
    ed.edtNumValue2 = static_cast<TZXNumberEdit*>(watch(new TZXNumberEdit(ed.pnlNumber)));
    for (TZXNumberEdit* edit : {ed.edtNumValue1, ed.edtNumValue2}) {
        edit->SetZXLabelAlign(laTop);
        edit->SetZXMinusOK(true);
        edit->setFixedWidth(75);
        numberEdits->addWidget(edit);
    }
    ed.edtNumValue1->setObjectName(QStringLiteral("edtNumValue1"));
    ed.edtNumValue2->setObjectName(QStringLiteral("edtNumValue2"));
    numberColumn->addLayout(numberEdits);
    numberColumn->addLayout(digitPad(ed.pnlNumber, {QStringLiteral("クリア")}));

    ed.pnlFloat = panel("pnlFloat");
    auto* floatColumn = new QVBoxLayout(ed.pnlFloat);
    floatColumn->setContentsMargins(2, 2, 2, 2);
    ed.edtFloat = static_cast<TZXTextEdit*>(watch(new TZXTextEdit(ed.pnlFloat)));
    ed.edtFloat->setObjectName(QStringLiteral("edtFloat"));
    ed.edtFloat->SetZXEditType(ttFloatMinus);
    ed.edtFloat->SetZXLabelLeft(0);
    floatColumn->addWidget(ed.edtFloat);
    floatColumn->addLayout(digitPad(ed.pnlFloat, {QStringLiteral("クリア"), QStringLiteral("・")}));

    // 5 check
    ed.pnlCheck = panel("pnlCheck");
    auto* checkRow = new QHBoxLayout(ed.pnlCheck);
    checkRow->setContentsMargins(2, 2, 2, 2);
    ed.edtCheck = static_cast<TZXCheckBoxEdit*>(watch(new TZXCheckBoxEdit(ed.pnlCheck)));
    checkRow->addWidget(ed.edtCheck);

    // 6 date, 8 date-time, 9 date range, 10 time range
    const auto single = [&panel](const char* AName, TZXCustomEdit* AEdit, QPushButton* AClear) {
        QWidget* widget = panel(AName);
        auto* row = new QHBoxLayout(widget);
        row->setContentsMargins(2, 2, 2, 2);
        AEdit->setParent(widget);
        AEdit->SetZXLabelLeft(0);
        row->addWidget(AEdit, 1);
        if (AClear != nullptr) {
            AClear->setParent(widget);
            row->addWidget(AClear);
        }
        return widget;
    };
    ed.edtDate = static_cast<TZXWarekiEdit*>(watch(new TZXWarekiEdit(this)));
    ed.pnlDate = single("pnlDate", ed.edtDate, nullptr);
    ed.edtDateTime = static_cast<TZXDateTimeEdit*>(watch(new TZXDateTimeEdit(this)));
    ed.pnlDateTime = single("pnlDateTime", ed.edtDateTime, nullptr);
    ed.edtDateRange = static_cast<TZXDateRangeEdit*>(watch(new TZXDateRangeEdit(this)));
    ed.pnlDateRange = single("pnlDateRange", ed.edtDateRange, nullptr);
    ed.edtTimeRange = static_cast<TZXTimeRangeEdit*>(watch(new TZXTimeRangeEdit(this)));
    ed.edtTimeRange->SetZXEditable(true);
    ed.pnlTimeRange =
        single("pnlTimeRange", ed.edtTimeRange, clearButton(this, [this] { btnTimeRangeClearClick(); }));

    // 7 time buttons
    ed.pnlTime2 = panel("pnlTime2");
    auto* timeColumn = new QVBoxLayout(ed.pnlTime2);
    timeColumn->setContentsMargins(2, 2, 2, 2);
    auto* timeEdits = new QHBoxLayout;
    ed.edtHour = static_cast<TZXTextEdit*>(watch(new TZXTextEdit(ed.pnlTime2)));
    ed.edtMin = static_cast<TZXTextEdit*>(watch(new TZXTextEdit(ed.pnlTime2)));
    ed.edtHour->setObjectName(QStringLiteral("edtHour"));
    ed.edtMin->setObjectName(QStringLiteral("edtMin"));
    for (TZXTextEdit* edit : {ed.edtHour, ed.edtMin}) {
        edit->SetZXEditType(ttNumber);
        edit->SetZXMaxLength(2);
        edit->SetZXLabelLeft(0);
    }
    timeEdits->addWidget(ed.edtHour);
    timeEdits->addWidget(new QLabel(QStringLiteral("："), ed.pnlTime2));
    timeEdits->addWidget(ed.edtMin);
    timeEdits->addWidget(NewButton(ed.pnlTime2, QStringLiteral("＋"), [this] { btnPlusClick(1); }));
    timeEdits->addWidget(NewButton(ed.pnlTime2, QStringLiteral("－"), [this] { btnPlusClick(-1); }));
    timeColumn->addLayout(timeEdits);
    auto* hourGrid = new QGridLayout;
    for (std::size_t i = 0; i < FHourButtons.size(); ++i) {
        // The hour is read from the button's property at the click, not fixed when the button is
        // built. RebuildHourButtons can therefore change caption and hour together without
        // replacing the button or its connection.
        FHourButtons[i] = NewButton(ed.pnlTime2, QString(), [this, i] {
            btnHour1Click(FHourButtons[i]->property("hour").toInt());
        });
        FHourButtons[i]->setObjectName(QStringLiteral("btnHour%1").arg(i + 1));
        hourGrid->addWidget(FHourButtons[i], static_cast<int>(i) / 3, static_cast<int>(i) % 3);
    }
    FHourOthersMenu = new QMenu(this);
    QPushButton* others = NewButton(ed.pnlTime2, QStringLiteral("その他時間"), [this] { btnHourOthersClick(); });
    others->setObjectName(QStringLiteral("btnHourOthers"));
    // Row 2 is free because six hour buttons fill rows 0 and 1. With more of them this wide button
    // would overlap the grid.
    hourGrid->addWidget(others, 2, 0, 1, 3);
    // Steps of ten minutes: 0, 10 and 20 go to row 3, and 30, 40 and 50 to row 4. The value is
    // captured by copy, as m changes with the loop.
    for (int m = 0; m < 6; ++m)
        hourGrid->addWidget(NewButton(ed.pnlTime2, QStringLiteral("%1分").arg(m * 10), [this, m] { btnMin00Click(m * 10); }),
                            3 + m / 3, m % 3);
    hourGrid->addWidget(NewButton(ed.pnlTime2, QStringLiteral("現在時刻"), [this] { btnNowClick(); }), 5, 0, 1, 2);
    hourGrid->addWidget(clearButton(ed.pnlTime2, [this] { btnClearTimeClick(); }), 5, 2);
    timeColumn->addLayout(hourGrid);

    // 11, 12, 17 choice list (with the note of 17 below it), 18 with the master
    const auto choiceList = [this, watch](QWidget* AParent) {
        auto* list = static_cast<TZXComboBoxEdit*>(watch(new TZXComboBoxEdit(AParent)));
        list->SetZXLabelLeft(0);
        list->OnZXItemSet = [this](TObject* AObject, QString& AName) { edtRadioGroupZXItemSet(AObject, AName); };
        list->OnZXItemSetEx = [this](TObject* AObject, TZXItemDrawOptions& AOptions) {
            edtRadioGroupZXItemSetEx(AObject, AOptions);
        };
        list->OnZXLoadFromClass = [](TObject* AObject, const QString& ACode, bool& AEqual) {
            // An object without an ID yields an empty text. Without the first test, a record with
            // no code would match such an object and show it as chosen.
            AEqual = !ACode.isEmpty() && entryID(AObject) == ACode;
        };
        list->OnZXSaveToClass = [](TObject* AObject, QString& ACode) { ACode = entryID(AObject); };
        return list;
    };
    ed.pnlRadioGroup = panel("pnlRadioGroup");
    auto* radioRow = new QHBoxLayout(ed.pnlRadioGroup);
    radioRow->setContentsMargins(2, 2, 2, 2);
    ed.edtRadioGroup = choiceList(ed.pnlRadioGroup);
    ed.edtRadioGroup->setObjectName(QStringLiteral("edtRadioGroup"));
    radioRow->addWidget(ed.edtRadioGroup, 1);
    radioRow->addWidget(clearButton(ed.pnlRadioGroup, clearText));

    // Created with NewPanel directly, so it is not in Panels and gets no close button. It belongs
    // below the choice list of kind 17 and is not a kind of its own.
    ed.pnlRadioGroupBiko = NewPanel("pnlRadioGroupBiko");
    ed.pnlRadioGroupBiko->setFixedHeight(58);
    auto* bikoRow = new QHBoxLayout(ed.pnlRadioGroupBiko);
    bikoRow->setContentsMargins(2, 2, 2, 2);
    ed.edtBiko = static_cast<TZXMemoEdit*>(watch(new TZXMemoEdit(ed.pnlRadioGroupBiko)));
    ed.edtBiko->SetZXLabelLeft(0);
    bikoRow->addWidget(ed.edtBiko, 1);
    bikoRow->addWidget(clearButton(ed.pnlRadioGroupBiko, [this] { btnClearRadioBikoClick(); }));

    ed.pnlRadioGroupMaster = panel("pnlRadioGroupMaster");
    auto* masterRow = new QHBoxLayout(ed.pnlRadioGroupMaster);
    masterRow->setContentsMargins(2, 2, 2, 2);
    ed.edtRadioGroupMaster = choiceList(ed.pnlRadioGroupMaster);
    ed.edtRadioGroupMaster->setObjectName(QStringLiteral("edtRadioGroupMaster"));
    masterRow->addWidget(ed.edtRadioGroupMaster, 1);
    ed.btnHanyoMaster = NewButton(ed.pnlRadioGroupMaster, QStringLiteral("マスタ"), [this] { btnHanyoMasterClick(); });
    ed.btnHanyoMaster->setObjectName(QStringLiteral("btnHanyoMaster"));
    masterRow->addWidget(ed.btnHanyoMaster);
    masterRow->addWidget(clearButton(ed.pnlRadioGroupMaster, clearText));
    FHanyoMasterMenu = new QMenu(this);
    FHanyoMasterMenu->setObjectName(QStringLiteral("pmHanyoMaster"));
    FHanyoMasterMenu->addAction(QStringLiteral("新規追加"), this, [this] { miAddMasterClick(); })
        ->setObjectName(QStringLiteral("miAddMaster"));
    FHanyoMasterMenu->addAction(QStringLiteral("マスタ管理"), this, [this] { miDispMasterClick(); })
        ->setObjectName(QStringLiteral("miDispMaster"));

    // 13 check list
    ed.pnlCheckListBox = panel("pnlCheckListBox");
    auto* checkListColumn = new QVBoxLayout(ed.pnlCheckListBox);
    checkListColumn->setContentsMargins(2, 2, 2, 2);
    ed.edtCheckListBox = static_cast<TZXClbEdit*>(watch(new TZXClbEdit(ed.pnlCheckListBox)));
    ed.edtCheckListBox->SetZXLabelLeft(0);
    // The edit's own select and clear buttons are hidden, because the row of buttons below the
    // list does this work through the popup's handlers.
    ed.edtCheckListBox->SelectAllButton()->hide();
    ed.edtCheckListBox->ClearAllButton()->hide();
    ed.edtCheckListBox->OnZXItemSet = [this](TObject* AObject, QString& AName) {
        edtCheckListBoxZXItemSet(AObject, AName);
    };
    ed.edtCheckListBox->OnZXSaveToClass = [](TObject* AObject, QString& ACode) { ACode = entryID(AObject); };
    ed.edtCheckListBox->OnZXLoadFromClass = [](TObject* AObject, const QString& ACode, bool& AEqual) {
        AEqual = entryID(AObject) == ACode;
    };
    checkListColumn->addWidget(ed.edtCheckListBox, 1);
    auto* checkListButtons = new QHBoxLayout;
    checkListButtons->addWidget(NewButton(ed.pnlCheckListBox, QStringLiteral("全て選択"), [this] { btnAllCheckClick(); }));
    checkListButtons->addWidget(NewButton(ed.pnlCheckListBox, QStringLiteral("全て解除"), [this] { btnAllUnCheckClick(); }));
    checkListButtons->addWidget(clearButton(ed.pnlCheckListBox, clearText));
    checkListColumn->addLayout(checkListButtons);

    // 15 body temperature
    ed.pnlTaion = panel("pnlTaion");
    auto* taionColumn = new QVBoxLayout(ed.pnlTaion);
    taionColumn->setContentsMargins(2, 2, 2, 2);
    auto* taionEdits = new QHBoxLayout;
    ed.edtTaion_Seisu = static_cast<TZXTextEdit*>(watch(new TZXTextEdit(ed.pnlTaion)));
    ed.edtTaion_Syosu = static_cast<TZXTextEdit*>(watch(new TZXTextEdit(ed.pnlTaion)));
    ed.edtTaion_Seisu->setObjectName(QStringLiteral("edtTaion_Seisu"));
    ed.edtTaion_Syosu->setObjectName(QStringLiteral("edtTaion_Syosu"));
    for (TZXTextEdit* edit : {ed.edtTaion_Seisu, ed.edtTaion_Syosu}) {
        edit->SetZXEditType(ttNumber);
        edit->SetZXLabelLeft(0);
    }
    ed.edtTaion_Seisu->SetZXMaxLength(2);
    taionEdits->addWidget(ed.edtTaion_Seisu);
    taionEdits->addWidget(new QLabel(QStringLiteral("・"), ed.pnlTaion));
    taionEdits->addWidget(ed.edtTaion_Syosu);
    taionColumn->addLayout(taionEdits);
    auto* wholeRow = new QHBoxLayout;
    // One button for each whole degree from 34 to 40. The digit buttons further down have a
    // different handler and carry the names btnDigit0 to btnDigit9, which keeps them apart from
    // btn34 and its neighbours.
    for (int whole = 34; whole <= 40; ++whole) {
        QPushButton* button = NewButton(ed.pnlTaion, QString::number(whole), [this, whole] { btn34Click(whole); });
        button->setObjectName(QStringLiteral("btn%1").arg(whole));
        wholeRow->addWidget(button);
    }
    taionColumn->addLayout(wholeRow);
    auto* digitGrid = new QGridLayout;
    for (int digit = 0; digit <= 9; ++digit) {
        QPushButton* button = NewButton(ed.pnlTaion, QString::number(digit), [this, digit] { btn1Click(digit); });
        button->setObjectName(QStringLiteral("btnDigit%1").arg(digit));
        // Two rows of five: 0 to 4 above, 5 to 9 below.
        digitGrid->addWidget(button, digit / 5, digit % 5);
    }
    taionColumn->addLayout(digitGrid);
    taionColumn->addWidget(clearButton(ed.pnlTaion, [this] { btnClearClick(); }));

    // 16 ratio pair
    ed.pnlWariai = panel("pnlWariai");
    auto* wariaiColumn = new QVBoxLayout(ed.pnlWariai);
    wariaiColumn->setContentsMargins(2, 2, 2, 2);
    ed.cboWariai1 = static_cast<TZXComboBoxEditA*>(watch(new TZXComboBoxEditA(ed.pnlWariai)));
    ed.cboWariai2 = static_cast<TZXComboBoxEditA*>(watch(new TZXComboBoxEditA(ed.pnlWariai)));
    for (TZXComboBoxEditA* list : {ed.cboWariai1, ed.cboWariai2}) {
        // Adds the ratios from 10 down to 0. The code is the bare number and the shown text has
        // the unit added, so code "7" appears as "7割". The codes must keep this form to match the
        // text stored in the record.
        for (int ratio = 10; ratio >= 0; --ratio)
            list->AddItem(QString::number(ratio), QString::number(ratio) + QStringLiteral("割"));
        list->SetZXLabelLeft(-120);
        list->setFixedHeight(38 / 2 + 12);
    }
    // Only the first list is given this callback, so only its items can get a position number in
    // front.
    ed.cboWariai1->OnZXItemSet = [this](TObject* AObject, QString& AName) { cboWariai1ZXItemSet(AObject, AName); };
    auto* wariaiRow = new QHBoxLayout;
    wariaiRow->addWidget(ed.cboWariai1, 1);
    wariaiRow->addWidget(clearButton(ed.pnlWariai, clearText));
    wariaiColumn->addLayout(wariaiRow);
    wariaiColumn->addWidget(ed.cboWariai2);

    // The close image in the top right corner of every panel, beside what the panel's
    // layout holds.
    for (QWidget* widget : ed.Panels) {
        auto* close = new QToolButton(widget);
        close->setObjectName(QStringLiteral("imgClose"));
        close->setText(QStringLiteral("×"));
        close->setAutoRaise(true);
        // Clicking the button must not take the focus away from the editor in use.
        close->setFocusPolicy(Qt::NoFocus);
        close->setFixedSize(close->sizeHint().expandedTo(QSize(kCloseImageSize, kCloseImageSize)));
        connect(close, &QToolButton::clicked, this, [this] { CloseImageClick(); });
        if (QLayout* layout = widget->layout()) {
            QMargins margins = layout->contentsMargins();
            // The button is not part of the layout, so the layout would lay widgets beneath it.
            // Widening the right margin by the button's width keeps that strip free: a margin of 2
            // and a button 20 wide give 22.
            margins.setRight(margins.right() + close->width());
            layout->setContentsMargins(margins);
        }
    }
}

// Moves the close button to the top right corner. No layout positions it, so this has to be called
// again when the width of the panel changes. A panel without such a button, like the one for the
// note, is left as it is.
void TfrmInputForm::PlaceCloseImage(QWidget* APanel)
{
    if (auto* close = APanel->findChild<QToolButton*>(QStringLiteral("imgClose"), Qt::FindDirectChildrenOnly)) {
        close->move(APanel->width() - close->width(), 0);
        // Siblings created or raised later would otherwise cover the button.
        close->raise();
    }
}

void TfrmInputForm::CloseImageClick()
{
    // The popup is hidden first, so that the grid takes the focus after the popup has given it up.
    // FGrid may be null, and then only the hiding happens.
    InputFormHide();
    if (FGrid != nullptr)
        FGrid->setFocus();
}

// ---- the lists' entries ------------------------------------------------------------------------

namespace {

// Replaces the name only when the object is a list entry; for others the caller's text stays
// unchanged.
void setEntryName(TObject* AObject, QString& AName)
{
    if (const auto* entry = dynamic_cast<const TZXHanyoKomokuListNaiyo*>(AObject))
        AName = entry->HanyoKomokuListName()->Text();
}

} // namespace

void TfrmInputForm::edtRadioGroupZXItemSet(TObject* AObject, QString& AItemName) const
{
    // The name comes first, because the number is put in front of it. With SearchKbn 1, the third
    // entry "A" becomes "【3】  A". The name is appended after arg() has run, so a "%1" inside a
    // name is not taken for a placeholder.
    setEntryName(AObject, AItemName);
    if (FHanyoKomoku != nullptr && FHanyoKomoku->SearchKbn()->Number() == 1)
        AItemName =
            QStringLiteral("【%1】  ").arg(positionIn(FHanyoKomoku->HanyoKomokuListNaiyoList(), AObject)) + AItemName;
}

void TfrmInputForm::edtRadioGroupZXItemSetEx(TObject* AObject, TZXItemDrawOptions& AOptions) const
{
    const auto* entry = dynamic_cast<const TZXHanyoKomokuListNaiyo*>(AObject);
    // The order of the tests matters: the entry is checked before its members are used, and the ID
    // is checked for null before its number is read. Leaving early keeps the drawing options as
    // they came in, so the item is drawn without a picture.
    if (entry == nullptr || !FEnv.ResourcePicture || !entry->ResourceUmu()->Value() || entry->ResourceID()->IsNull())
        return;
    const QPixmap picture = FEnv.ResourcePicture(entry->ResourceID()->Number());
    if (picture.isNull())
        return;
    AOptions.BitmapAlign = 0;
    AOptions.BitmapCount = 1;
    AOptions.BitmapWidth = 21;
    AOptions.Bitmap1 = picture;
}

void TfrmInputForm::edtCheckListBoxZXItemSet(TObject* AObject, QString& AItemName) const
{
    setEntryName(AObject, AItemName);
    // Unlike the choice lists, this one numbers its items whatever SearchKbn says. The second
    // entry "B" is shown as "2: B".
    if (FHanyoKomoku != nullptr)
        AItemName =
            QStringLiteral("%1: ").arg(positionIn(FHanyoKomoku->HanyoKomokuListNaiyoList(), AObject)) + AItemName;
}

void TfrmInputForm::cboWariai1ZXItemSet(TObject* AObject, QString& AItemName) const
{
    // The position is taken from the list's own items, since the ratios are added in BuildPanels
    // and are not entries of the field.
    if (FHanyoKomoku != nullptr && FHanyoKomoku->SearchKbn()->Number() == 1)
        AItemName = QStringLiteral("【%1】  ").arg(positionIn(FEd->cboWariai1->ZXList(), AObject)) + AItemName;
}

void TfrmInputForm::btnHourOthersClick()
{
    // Does nothing once the popup is closed. popup() returns at once, and the chosen hour arrives
    // later through the action's connection to btnHour1Click.
    if (!FClosed)
        FHourOthersMenu->popup(QCursor::pos() + QPoint(3, 3));
}

// ---- binding ---------------------------------------------------------------------------------

void TfrmInputForm::BindEditors()
{
    Editors& ed = *FEd;
    TZXKirokuKomokuValue& value = *FValue;
    // Both pointers are cleared first, because the panels are reused and the editors of the
    // previous opening would otherwise still be loaded, enabled and focused. A kind without a case
    // below leaves them null, which the later methods accept.
    FEditor1 = nullptr;
    FEditor2 = nullptr;
    FCurNum = 1;
    FCurWariai = 1;
    // The whole part opens on 36 or the recorded value: the decimal digit is what is typed.
    FCurTaion = FComponentID == 15 ? 2 : 1;
    // Attaches the editors to their data but does not yet fill them from it in general;
    // LoadEditors does that, using the FEditor1 and FEditor2 chosen here. FValue and FHanyoKomoku
    // must be set before this runs.
    TZXList* entries = FHanyoKomoku->HanyoKomokuListNaiyoList();
    // Null is tested before the number is read. A missing count therefore means one value, and a
    // missing precision means 0.
    const bool two = !FHanyoKomoku->KirokusuKbn()->IsNull() && FHanyoKomoku->KirokusuKbn()->Number() == 2;
    const int precision = FHanyoKomoku->MaxPrecision()->IsNull() ? 0 : FHanyoKomoku->MaxPrecision()->Number();
    switch (FComponentID) {
    case 1:
        ed.edtText->SetZXObject(value.ValueText());
        FEditor1 = ed.edtText;
        break;
    case 2:
        ed.edtMemo->SetZXObject(value.ValueText());
        FEditor1 = ed.edtMemo;
        break;
    case 3:
        ed.edtNumValue1->SetZXObject(value.ValueNumber());
        FEditor1 = ed.edtNumValue1;
        // The same two edits serve fields with one and with two values. Visibility, caption and
        // width are therefore set in both cases: a lone edit is 100 wide without a caption, and
        // after it a pair has to return to 75.
        ed.edtNumValue2->setVisible(two);
        if (two) {
            ed.edtNumValue1->SetZXCaption(FHanyoKomoku->KirokuKomokuName1()->Text());
            ed.edtNumValue2->SetZXCaption(FHanyoKomoku->KirokuKomokuName2()->Text());
            ed.edtNumValue2->SetZXObject(value.ValueNumber2());
            FEditor2 = ed.edtNumValue2;
        } else {
            ed.edtNumValue1->SetZXCaption(QString());
            ed.edtNumValue1->setFixedWidth(100);
        }
        if (two)
            ed.edtNumValue1->setFixedWidth(75);
        break;
    case 4:
        value.ValueFloat()->SetPrecision(precision);
        // The edit works on the separate text FFloatPad and not on the record's number. Text such
        // as "36." can be held while typing, which a number could not keep.
        ed.edtFloat->SetZXObject(FFloatPad.get());
        FEditor1 = ed.edtFloat;
        break;
    case 5:
        ed.edtCheck->SetZXCaption(FHanyoKomoku->CheckKomokuName()->Text());
        ed.edtCheck->SetZXObject(value.ValueBoolean());
        FEditor1 = ed.edtCheck;
        break;
    case 6:
        ed.edtDate->SetZXObject(value.ValueDate());
        FEditor1 = ed.edtDate;
        break;
    case 7:
        // Hour and minute are two separate texts. LoadTimeParts splits the recorded time into
        // them.
        ed.edtHour->SetZXObject(FHour.get());
        ed.edtMin->SetZXObject(FMinute.get());
        FEditor1 = ed.edtHour;
        FEditor2 = ed.edtMin;
        break;
    case 8:
        ed.edtDateTime->SetZXObject(value.ValueDateTime());
        FEditor1 = ed.edtDateTime;
        break;
    case 9:
        ed.edtDateRange->SetZXObject(value.ValueDateRange());
        FEditor1 = ed.edtDateRange;
        break;
    case 10:
        ed.edtTimeRange->SetZXObject(value.ValueTimeRange());
        FEditor1 = ed.edtTimeRange;
        break;
    case 11:
    case 12:
    case 17:
        ed.edtRadioGroup->ZXAssign(entries, value.ValueText());
        ed.edtRadioGroup->ReloadItems();
        FEditor1 = ed.edtRadioGroup;
        // Kind 17 is the choice list plus a note. The code goes to ValueText and the note to
        // ValueText2, and the note becomes the second editor so that loading and enabling cover it
        // too.
        if (FComponentID == 17) {
            ed.edtBiko->SetZXObject(value.ValueText2());
            FEditor2 = ed.edtBiko;
        }
        break;
    case 13:
        // The list works on a copy of the recorded IDs. Its address is handed over, so the copy
        // lives in FEd, which outlasts this call; a local list would leave a dangling pointer.
        ed.CheckCodes = value.ValueStrings()->Strings();
        ed.edtCheckListBox->ZXAssign(entries, &ed.CheckCodes);
        ed.edtCheckListBox->ReloadItems();
        FEditor1 = ed.edtCheckListBox;
        break;
    case 15:
        value.ValueFloat()->SetPrecision(precision);
        ed.edtTaion_Seisu->SetZXObject(FTaionSeisu.get());
        ed.edtTaion_Syosu->SetZXObject(FTaionSyosu.get());
        FEditor1 = ed.edtTaion_Seisu;
        FEditor2 = ed.edtTaion_Syosu;
        break;
    case 16:
        ed.cboWariai1->SetZXCaption(FHanyoKomoku->KirokuKomokuName1()->Text());
        ed.cboWariai2->SetZXCaption(FHanyoKomoku->KirokuKomokuName2()->Text());
        // The code targets are set before ReloadItems. Both ratios are stored as text, the first
        // in ValueText and the second in ValueText2.
        ed.cboWariai1->SetCodeValue(value.ValueText());
        ed.cboWariai2->SetCodeValue(value.ValueText2());
        ed.cboWariai1->ReloadItems();
        ed.cboWariai2->ReloadItems();
        FEditor1 = ed.cboWariai1;
        FEditor2 = ed.cboWariai2;
        break;
    case 18:
        ed.edtRadioGroupMaster->ZXAssign(entries, value.ValueText());
        ed.edtRadioGroupMaster->ReloadItems();
        FEditor1 = ed.edtRadioGroupMaster;
        break;
    default:
        break;
    }
}

// Splits the recorded temperature at the decimal point for the two edits. 36.5 gives "36" and "5";
// a text without a point, such as "37", gives "37" and an empty decimal part.
void TfrmInputForm::LoadTaionParts()
{
    const TZXFloat* value = FValue->ValueFloat();
    if (value->IsNull()) {
        // An empty record starts with 36 as its whole part, so only the decimal digit is left to
        // enter. This changes the edit's text and not the record value.
        FTaionSeisu->SetText(QStringLiteral("36"));
        FTaionSyosu->Clear();
        return;
    }
    const QString text = value->GetValueText();
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    FTaionSeisu->SetText(point < 0 ? text : text.left(point));
    FTaionSyosu->SetText(point < 0 ? QString() : text.mid(point + 1));
}

// Splits the recorded time into hour and minute. Going through an integer drops leading zeros, so
// 9:05 becomes "9" and "5". An empty time clears both parts instead of showing 0.
void TfrmInputForm::LoadTimeParts()
{
    const TZXTime* time = FValue->ValueTime();
    if (time->IsNull()) {
        FHour->Clear();
        FMinute->Clear();
        return;
    }
    FHour->SetText(QString::number(time->Hour().toInt()));
    FMinute->SetText(QString::number(time->Min().toInt()));
}

// Works in two steps. Kinds that edit through intermediate texts or a copied list refresh those
// from the record first; then the bound editors read them. In the reverse order the editors would
// show the content of the previous load.
void TfrmInputForm::LoadEditors()
{
    switch (FComponentID) {
    case 4:
        // Null becomes an empty text, so an empty record does not look like a recorded 0.
        // FFloatText keeps the same text beside the pad's object.
        FFloatText = FValue->ValueFloat()->IsNull() ? QString() : FValue->ValueFloat()->GetValueText();
        FFloatPad->SetText(FFloatText);
        break;
    case 7:
        LoadTimeParts();
        break;
    case 13:
        FEd->CheckCodes = FValue->ValueStrings()->Strings();
        break;
    case 15:
        LoadTaionParts();
        break;
    default:
        break;
    }
    for (TZXCustomEdit* edit : {FEditor1, FEditor2})
        if (edit != nullptr)
            edit->ZXLoadFromClass();
}

void TfrmInputForm::SetEditorsEnabled(bool AEnabled)
{
    // The number pad's edits stay usable: the pad is how they are entered.
    for (TZXCustomEdit* edit : {FEditor1, FEditor2})
        if (edit != nullptr && edit != FEd->edtNumValue1 && edit != FEd->edtNumValue2)
            edit->SetZXEnabled(AEnabled);
}

// Spreads the 24 hours over the buttons and the menu, latest first. At 2 o'clock the buttons show
// 2, 1, 0, 23, 22, 21 and the menu runs from 20 down to 3, so each hour appears exactly once.
void TfrmInputForm::RebuildHourButtons()
{
    // The clock is read once. Two readings across a full hour could leave buttons and menu with a
    // gap or a repeated hour.
    const int hour = QTime::currentTime().hour();
    const QStringList buttons = hourCaptions(hour, 0, 6);
    for (std::size_t i = 0; i < FHourButtons.size(); ++i) {
        // Only six captions are requested, so FHourButtons must not hold more than six buttons, or
        // this index runs past the list.
        FHourButtons[i]->setText(buttons[static_cast<int>(i)]);
        // Same formula as in hourCaptions, so the number sent by a click agrees with the caption.
        // The two have to be changed together.
        FHourButtons[i]->setProperty("hour", ((hour - static_cast<int>(i)) % 24 + 24) % 24);
    }
    // Without this, each rebuild would add another 18 actions to those already there. The menu
    // owns its actions and deletes them here.
    FHourOthersMenu->clear();
    const QStringList others = hourCaptions(hour, 6, 18);
    for (int i = 0; i < others.size(); ++i) {
        const int value = ((hour - 6 - i) % 24 + 24) % 24;
        FHourOthersMenu->addAction(others[i], this, [this, value] { btnHour1Click(value); });
    }
}

QStringList TfrmInputForm::HourButtonCaptions() const
{
    QStringList captions;
    for (const QPushButton* button : FHourButtons)
        captions.append(button->text());
    return captions;
}

QStringList TfrmInputForm::HourOthersCaptions() const
{
    QStringList captions;
    for (const QAction* action : FHourOthersMenu->actions())
        captions.append(action->text());
    return captions;
}

// This and the three methods below return the intermediate texts that the edits are bound to, not
// the record value.
QString TfrmInputForm::TaionSeisu() const
{
    return FTaionSeisu->Text();
}

QString TfrmInputForm::TaionSyosu() const
{
    return FTaionSyosu->Text();
}

QString TfrmInputForm::Hour() const
{
    return FHour->Text();
}

QString TfrmInputForm::Minute() const
{
    return FMinute->Text();
}

// ---- focus -----------------------------------------------------------------------------------

void TfrmInputForm::MarkCurrentNumber()
{
    // Any value of FCurNum other than 1 means the second edit. Both backgrounds are set each time,
    // so the edit that was current before turns white again.
    TZXNumberEdit* current = FCurNum == 1 ? FEd->edtNumValue1 : FEd->edtNumValue2;
    TZXNumberEdit* other = FCurNum == 1 ? FEd->edtNumValue2 : FEd->edtNumValue1;
    setEditBase(current->Edit(), 15132415);
    setEditBase(other->Edit(), 0xFFFFFF);
}

// Puts the focus where the current kind expects it. Kinds with a case of their own return after
// setting it; the others, and a number field with one value, reach the end and focus the first
// editor if there is one.
void TfrmInputForm::EditorFocus()
{
    Editors& ed = *FEd;
    const bool two = FEditor2 != nullptr;
    switch (FComponentID) {
    case 3:
        if (two) {
            MarkCurrentNumber();
            (FCurNum == 1 ? ed.edtNumValue1 : ed.edtNumValue2)->ZXSetFocus();
            return;
        }
        break;
    case 15:
        (FCurTaion == 1 ? ed.edtTaion_Seisu : ed.edtTaion_Syosu)->ZXSetFocus();
        return;
    case 13: {
        QListWidget* list = ed.edtCheckListBox->GetCheckListBox();
        // While a standard value is shown, no row is made current and the popup itself takes the
        // focus instead of the list. Otherwise the list gets the focus and starts on its first
        // row, if it has one.
        if (StandardValueShown()) {
            list->setCurrentRow(-1);
            setFocus();
            return;
        }
        list->setFocus();
        if (list->count() > 0)
            list->setCurrentRow(0);
        return;
    }
    case 16:
        // Both captions are updated before the focus moves, so that just the list named by
        // FCurWariai is marked.
        setCaptionLook(ed.cboWariai1, FCurWariai == 1);
        setCaptionLook(ed.cboWariai2, FCurWariai == 2);
        (FCurWariai == 1 ? ed.cboWariai1 : ed.cboWariai2)->ZXSetFocus();
        return;
    default:
        break;
    }
    if (FEditor1 != nullptr)
        FEditor1->ZXSetFocus();
}
