#pragma once

// "繰り返し登録": the dialog that registers or changes one repeating care-schedule
// pattern: the resident, the record item, the repeat period, a time or a time range, the
// repeat rule and a note. It saves the pattern to the database itself and answers 1
// after a save; the caller then reloads its schedule.
//
// The rule kinds, in the order offered: "5" 毎週 (weekdays), "7" 毎月 (a day of the
// month), "6" 指定週 (a weekday of a week of the month), "8" 間隔日 (every n days),
// "9" 間隔週 (every n weeks on a weekday).
//
// Target: a TZXCareSchedulePattern. The show parameter's first string, when present, is
// the role code the item tree is narrowed to.

#include "framework/forms/reports/ZXSub.h"

#include <QString>
#include <QStringList>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TZBCareKirokuM;
class TZXCareSchedulePattern;
class TZXClbEditA;
class TZXComboBoxEditA;
class TZXDateEdit;
class TZXNumberEdit;
class TZXRadioGroupEditA;
class TZXTextEdit;
class TZXTimePattern;
class TZXTimeRangeEdit;

namespace careschedule {

// The rule of a repeating pattern in words, as the pattern list shows it:
// "毎週: 月曜,水曜", "指定週: 最終金曜", "毎月: 月末日", "間隔日: 3日ごと",
// "間隔週: 2週ごと火曜"; empty for another kind.
QString RepeatDescription(const TZXTimePattern& APattern);

} // namespace careschedule

class TfrmRepeatSet : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmRepeatSet(QWidget* AParent = nullptr);
    ~TfrmRepeatSet() override;

    QLineEdit* slRiyosya = nullptr;
    QLabel* lblCKKomokuName = nullptr;
    QPushButton* btnCKKomokuSel = nullptr;
    QPushButton* btnServiceClear = nullptr;
    TZXDateEdit* dtpStartDate = nullptr;
    TZXDateEdit* dtpEndDate = nullptr;
    TZXTimeRangeEdit* cboTimeRange = nullptr;
    QCheckBox* chkTimeRange = nullptr;
    TZXRadioGroupEditA* ragPatternKbn = nullptr;
    QStackedWidget* pnlPatterns = nullptr;
    QWidget* pnlWeekSet = nullptr;
    QWidget* pnlSiteiBi = nullptr;
    QWidget* pnlSiteiYobi = nullptr;
    QWidget* pnlIntervalD = nullptr;
    QWidget* pnlIntervalW = nullptr;
    TZXClbEditA* clbYobiList = nullptr;
    TZXComboBoxEditA* cboDays = nullptr;
    TZXComboBoxEditA* cboSiteiY = nullptr;
    TZXComboBoxEditA* cboSiteiYobi = nullptr;
    TZXNumberEdit* edtIntervalD = nullptr;
    TZXNumberEdit* edtIntervalW = nullptr;
    TZXComboBoxEditA* cboIntervalW_Yobi = nullptr;
    TZXTextEdit* edtNote = nullptr;
    // "登録" and "閉じる": the base form's save and close.
    QPushButton* spbSave = nullptr;
    QPushButton* spbClose = nullptr;

    void ZXFormSetInitialize();
    void ZXFormSetLoadClassBefore();
    void ZXFormSetCheck(bool& AError, QString& AMessage);
    void ZXFormSetSaveClassAfter();
    void ragPatternKbnZXChange();
    void cboTimeRangeZXChange();
    // The person clicks "範囲指定".
    void chkTimeRangeClick();
    void btnCKKomokuSelClick();
    void btnServiceClearClick();

    // The panel of the chosen kind, none for a kind without one.
    QWidget* KindPanel(const QString& AKind) const;
    TZBCareKirokuM* Master() const { return FMaster.get(); }

private:
    TZXCareSchedulePattern* Pattern() const;
    QString RoleCode() const;
    // Shows the range part of the time edit while "範囲指定" is checked.
    void ApplyRangeMode();
    void ShowItemName();

    std::unique_ptr<TZBCareKirokuM> FMaster;
    // The weekday codes the check list edits, copied from and back to the pattern.
    QStringList FWeekDays;
};
