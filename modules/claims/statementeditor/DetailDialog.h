#pragma once

// What the statement screen's detail dialogs (special treatment, meal costs,
// specified-resident costs) share: 設定 checks the fields and writes the detail; in add mode
// it asks whether to go on, and the screen then hands the dialog a further empty detail;
// 閉じる asks to keep unsaved input and, after settling in add mode, gives back the empty
// detail added for the next entry.

#include "platform/ui/Form.h"

#include <functional>

class QHBoxLayout;
class QPushButton;

class TDetailDialog : public ui::Form {
    Q_OBJECT
public:
    int SyoriMode = 0;  // 0 add, 1 change
    // Add mode: the screen adds a further empty detail and makes it the dialog's; and takes
    // that detail back when the user closes without typing it.
    std::function<void()> AddRow;
    std::function<void()> DropRow;

    void bibSetteiClick();
    void bibModoruClick();
    bool Changed() const { return m_changed; }
    // A detail was settled during the last showing, also when the showing ended without OK
    // after the next detail was begun and given up.
    bool Settled() const { return m_settled; }

    QPushButton* bibSettei = nullptr;  // 設定
    QPushButton* bibModoru = nullptr;  // 閉じる

protected:
    explicit TDetailDialog(QWidget* parent = nullptr);
    // Closing the window asks as 閉じる does.
    void windowCloseCommand() override;
    // The checks of the fields; false after showing the first failure.
    virtual bool checkFields() = 0;
    // The fields written into the detail.
    virtual void writeDetail() = 0;
    // The fields emptied for the next detail.
    virtual void clearForNext() = 0;
    // Every showing starts unchanged and unsettled.
    void resetMarks();
    // The row of 設定 and 閉じる.
    QHBoxLayout* closingRow();
    void markChanged();

    bool m_filling = false;  // the dialog itself is filling its controls

private:
    // False when refused.
    bool settle(bool fromButton);

    bool m_changed = false;
    bool m_settled = false;
    bool m_refused = false;
};
