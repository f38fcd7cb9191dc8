#pragma once

// The row screens of the billing desk: one invoice (form 1) and one payment (form 2),
// their fields shown as they stand; OK closes with 1.

#include "framework/forms/controls/ZXMain.h"

class QFormLayout;
class TZUNyukinKanri;
class TZUSeikyusyo;

class TfrmZXMainB : public TfrmZXMain {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZXMainB(QWidget* parent = nullptr);

    TZUSeikyusyo* Seikyusyo() const;
    QFormLayout* Fields = nullptr;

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
