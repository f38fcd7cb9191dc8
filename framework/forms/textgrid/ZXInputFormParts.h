/*
 * Holds the widget pointers through which the popup's code reaches its panels and editors.
 * BuildPanels fills them once, BindEditors then attaches the editors to the record value of an
 * opening, and the loading and focus code works on the same objects.
 */
#pragma once

// The popup's editor panels and their editors, shared by the files of the popup.

#include "framework/forms/textgrid/ZXInputForm.h"

#include <QStringList>

#include <vector>

class QLabel;
class QPushButton;

// The pointers are null until BuildPanels has run. They do not own anything: the editors belong to
// their panels as Qt children, so nothing here may be deleted through them.
struct TfrmInputForm::Editors {
    std::vector<QWidget*> Panels;  // one per panel name, in component order
    QWidget* pnlText = nullptr;
    TZXTextEdit* edtText = nullptr;
    QWidget* pnlMemo = nullptr;
    TZXMemoEdit* edtMemo = nullptr;
    QWidget* pnlNumber = nullptr;
    TZXNumberEdit* edtNumValue1 = nullptr;
    TZXNumberEdit* edtNumValue2 = nullptr;
    QWidget* pnlFloat = nullptr;
    TZXTextEdit* edtFloat = nullptr;
    QWidget* pnlCheck = nullptr;
    TZXCheckBoxEdit* edtCheck = nullptr;
    QWidget* pnlDate = nullptr;
    TZXWarekiEdit* edtDate = nullptr;
    QWidget* pnlTime2 = nullptr;
    TZXTextEdit* edtHour = nullptr;
    TZXTextEdit* edtMin = nullptr;
    QWidget* pnlDateTime = nullptr;
    TZXDateTimeEdit* edtDateTime = nullptr;
    QWidget* pnlDateRange = nullptr;
    TZXDateRangeEdit* edtDateRange = nullptr;
    QWidget* pnlTimeRange = nullptr;
    TZXTimeRangeEdit* edtTimeRange = nullptr;
    QWidget* pnlRadioGroup = nullptr;
    TZXComboBoxEdit* edtRadioGroup = nullptr;
    // Kept out of Panels, so loops over that list do not reach it.
    QWidget* pnlRadioGroupBiko = nullptr;
    TZXMemoEdit* edtBiko = nullptr;
    QWidget* pnlCheckListBox = nullptr;
    TZXClbEdit* edtCheckListBox = nullptr;
    // The check list holds the address of this member, so the structure must stay in place while
    // the list is bound.
    QStringList CheckCodes;  // the check list's ticked entry IDs while it is open
    QWidget* pnlTaion = nullptr;
    TZXTextEdit* edtTaion_Seisu = nullptr;
    TZXTextEdit* edtTaion_Syosu = nullptr;
    QWidget* pnlWariai = nullptr;
    TZXComboBoxEditA* cboWariai1 = nullptr;
    TZXComboBoxEditA* cboWariai2 = nullptr;
    QWidget* pnlRadioGroupMaster = nullptr;
    TZXComboBoxEdit* edtRadioGroupMaster = nullptr;
    QPushButton* btnHanyoMaster = nullptr;
};
