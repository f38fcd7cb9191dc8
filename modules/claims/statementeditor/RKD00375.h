#pragma once

// "サービス提供日等" of statements of service months from January 2002: the entry and discharge
// dates, the short-stay actual days and the days of the month on which the service was given.
// The statement screen sets the inputs and the exchange before each showing; "設定" checks the
// dates and the actual days and fills the exchange and the two date texts, "閉じる" empties
// the exchange so that the screen changes nothing. A confirmed statement opens read-only.

#include "modules/claims/statementeditor/RKD00370.h"

#include "platform/rtl/DateTime.h"
#include "platform/ui/Form.h"

#include <QString>

#include <array>

class QGroupBox;
class TZXButton;
class TZXCheckBox;
class TZXEdit;
class TZXWarekiEdit;

class TfrmTeikyoubi2 : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmTeikyoubi2(TTankiExchange& exchange, QWidget* parent = nullptr);
    ~TfrmTeikyoubi2() override;

    // ---- inputs, set before each showing; the date texts are read back after it
    QString NyusyoYMD;   // entry date text ("平成20年04月01日"), empty for none
    QString TaisyoYMD;   // discharge date text
    int ServiceYM = 0;
    int YosikiCD = 0;
    rtl::TDateTime KakuteiDate = 0;   // 0: not confirmed

    TZXWarekiEdit* edtNyusyoDate = nullptr;
    TZXWarekiEdit* edtTaisyoDate = nullptr;
    TZXEdit* editJituNissu = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    std::array<TZXCheckBox*, 31> CheckBox{};
    TZXButton* bib_1 = nullptr;
    TZXButton* bib_2 = nullptr;

    void bib_1Click();
    void bib_2Click();
    // Whether the date typed into the edit may be taken; a refusal is shown with the caption,
    // naming the item, and the focus goes to the part at fault.
    bool CheckWarekiDate(TZXWarekiEdit& edit, const QString& item, const QString& caption);

protected:
    void doShow() override;
    // Esc sets, as "設定" does.
    bool doKeyDown(int key, Qt::KeyboardModifiers shift) override;

private:
    TTankiExchange& m_exchange;
};
