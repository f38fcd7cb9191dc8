#pragma once

// The row screens of the billing desk: one invoice (form 1) and one payment (form 2),
// their fields shown as they stand; OK closes with 1. The invoice screen shows the
// charge record of one of its lines through the per-type charge module.

#include "framework/forms/controls/ZXMain.h"

class QComboBox;
class QFormLayout;
class QPushButton;
class TZUNyukinKanri;
class TZUSeikyusyo;

class TfrmZXMainB : public TfrmZXMain {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZXMainB(QWidget* parent = nullptr);

    TZUSeikyusyo* Seikyusyo() const;
    QFormLayout* Fields = nullptr;
    // The invoice's target lines and the per-type charge screen of the chosen one.
    QComboBox* cboTaisyoMeisai = nullptr;
    QPushButton* btnSyuruiSeikyu = nullptr;

    // Shows the chosen line's charge record through the per-type charge module; nothing
    // when the module cannot be loaded.
    void btnSyuruiSeikyuClick();

private:
    void Fill();
};

class TfrmZXMainD : public TfrmZXMain {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZXMainD(QWidget* parent = nullptr);

    TZUNyukinKanri* Nyukin() const;
    QFormLayout* Fields = nullptr;

private:
    void Fill();
};
