#pragma once

// 口座振替: the account-transfer workflow screen. For one transfer group and processing
// month it lists the group's creditor accounts, one transfer run each, and drives the
// selected account's month through five steps with their undo.

#include "framework/forms/controls/ZXMain.h"

class TZUKofuriView;

class TfrmZXMain1 : public TfrmZXMain {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZXMain1(QWidget* AParent = nullptr);
    ~TfrmZXMain1() override;

    TZUKofuriView* View() const;
};
