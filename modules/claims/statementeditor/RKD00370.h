#pragma once

// The short-stay days ("サービス提供日等") of statements of service months before January
// 2002: the planned and actual days and the days of the month on which the service was
// given, exchanged with the statement screen; a confirmed statement opens read-only.

#include "platform/rtl/DateTime.h"
#include "platform/ui/Form.h"

#include <array>

class QGroupBox;
class QPushButton;
class TZXCheckBox;
class TZXEdit;

// The short-stay exchange of the statement screen with the day dialog.
struct TTankiExchange {
    QString KeikakuNissu;  // decimal text
    QString JituNissu;     // decimal text
    QString Teikyobi;      // 31 characters "1"/"0"; empty on return: closed without setting
};

class TfrmTeikyoubi : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmTeikyoubi(TTankiExchange& exchange, QWidget* parent = nullptr);

    rtl::TDateTime KakuteiDate = 0;

    TZXEdit* Edit1 = nullptr;
    TZXEdit* Edit2 = nullptr;
    QGroupBox* grpDays = nullptr;
    std::array<TZXCheckBox*, 31> CheckBox{};
    QPushButton* bib_1 = nullptr;
    QPushButton* bib_2 = nullptr;

    void bib_1Click();
    void bib_2Click();

protected:
    void doShow() override;
    // Esc sets as the 設定 button does.
    bool doKeyDown(int key, Qt::KeyboardModifiers shift) override;
    // Closing the window is 閉じる: nothing goes back to the statement.
    void windowCloseCommand() override;

private:
    TTankiExchange& m_exchange;
};
