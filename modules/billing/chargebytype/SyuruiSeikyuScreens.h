#pragma once

// The per-type charge screens: the service types with charges in a billing group's month
// (form 0), one charge record with its lines (form 1) and the recipients with charges of
// one office and resource (form 2). Each shows its object's fields; a row opens the next
// screen down.

#include "framework/forms/controls/ZXMain.h"

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;
class TZUSeikyuKanriGroupListView;
class TZUSyuruiSeikyuKanri;
class TZUSyuruiSeikyuListView;
class TZUSyuruiSeikyuRiyosyaListView;
class TZXComboBoxEdit;

class TfrmServiceSyuruiSel : public TfrmZXMain {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmServiceSyuruiSel(QWidget* parent = nullptr);
    ~TfrmServiceSyuruiSel() override;

    TZUSyuruiSeikyuListView* ListView() const;

    QLabel* lblSeikyu = nullptr;
    QPushButton* btnPrevMonth = nullptr;
    QPushButton* btnNextMonth = nullptr;
    QTableWidget* grdServiceSyurui = nullptr;

    // The recipients of the row's office and resource.
    void ShowRiyosyaList(int ARow);

private:
    void InitialOpen();
    void Fill();
    // The month before (-1) or after (1) the one shown, listed.
    void StepMonth(int AMonths);

    std::unique_ptr<TZUSeikyuKanriGroupListView> FGroups;
};

class TfrmSyuruiSeikyuRList : public TfrmZXMain {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSyuruiSeikyuRList(QWidget* parent = nullptr);

    TZUSyuruiSeikyuRiyosyaListView* ListView() const;

    QTableWidget* grdRiyosya = nullptr;

    // The charge record of the row, view only; when the recipient has two or more
    // medical-treatment statements for the month, only once one of them is chosen (its
    // number is in the record screen's parameter's second strings).
    void ShowKanri(int ARow);

private:
    void Fill();
};

// Shown from an invoice with one of its target lines as the first object parameter, it
// shows that line's record.
class TfrmZXMainC : public TfrmZXMain {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZXMainC(QWidget* parent = nullptr);

    TZUSyuruiSeikyuKanri* Kanri() const;

    QLabel* lblRiyosya = nullptr;
    QLabel* lblTeikyoNentuki = nullptr;
    QLabel* lblSeikyugaku = nullptr;
    QTableWidget* grdMeisai = nullptr;

private:
    void InitialOpen();
    void Fill();
};
