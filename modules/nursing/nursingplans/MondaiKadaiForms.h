#pragma once

// The header and cell forms of the plan's problem grid "具体的な課題等設定": one cell form
// per problem, laid to the right of the header form. Plans of layout number below 2
// use the older pair (problem and solution, one date); later layouts the newer pair,
// which adds the evaluation and lets a problem carry a date or a period.

#include "framework/forms/reports/ZXSub.h"

class TZLMondaiten;
class TZXComboBoxEditA;
class TZXDateEdit;
class TZXDateRangeEdit;
class TZXMemoEdit;
class TZXVertCellPanel;
class TZXVertCommandBox;
class TZXVertPageLabel;

// The header: the add and maximize commands, then the captions of the rows.
class TfrmMondaiKadaiFixed : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmMondaiKadaiFixed(QWidget* AParent = nullptr);

protected:
    TfrmMondaiKadaiFixed(bool AWithHyoka, QWidget* AParent);
};

class TfrmMondaiKadaiFixedH24 : public TfrmMondaiKadaiFixed {
    Q_OBJECT
public:
    explicit TfrmMondaiKadaiFixedH24(QWidget* AParent = nullptr);
};

// One problem: page label and line commands, the date above the problem, the solution.
class TfrmMondaiKadaiEntry : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmMondaiKadaiEntry(QWidget* AParent = nullptr);

    TZXVertPageLabel* lblPage = nullptr;
    TZXVertCommandBox* cmdLine = nullptr;
    TZXVertCommandBox* cmdExchange = nullptr;
    TZXDateEdit* edtDate = nullptr;
    TZXMemoEdit* txtMondaiten = nullptr;
    TZXMemoEdit* txtKaiketu = nullptr;

    virtual void ZXFormSetInitialize();

protected:
    TfrmMondaiKadaiEntry(bool AWithHyoka, QWidget* AParent);
    TZLMondaiten* Mondaiten() const;
    TZXVertCellPanel* DatePanel() const { return FDatePanel; }

private:
    TZXVertCellPanel* FDatePanel = nullptr;
};

// The newer problem: a date kind choosing a date or a period, and the evaluation.
class TfrmMondaiKadaiEntryH24 : public TfrmMondaiKadaiEntry {
    Q_OBJECT
public:
    explicit TfrmMondaiKadaiEntryH24(QWidget* AParent = nullptr);

    TZXComboBoxEditA* cboDateKbn = nullptr;
    TZXDateRangeEdit* dtpKikan = nullptr;
    TZXMemoEdit* edtHyoka = nullptr;

    void ZXFormSetInitialize() override;
    // The date shows for kind "1", the period for "2", neither otherwise.
    void cboDateKbnZXChange();
};
