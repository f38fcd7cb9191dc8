#pragma once

// The question before "標準値を一括設定" writes the residents' standard values into
// their records: whether to go on, and whether the records also take a time and, where
// the project records the recorder, a recorder. "はい" ends the dialog with modal
// result 1 and the answers in Results(); "いいえ" ends it without.

#include "platform/ui/Form.h"

#include <QStringList>

#include <memory>

class QCheckBox;
class QPushButton;
class TZXSyokuinID;
class TZXSyokuinSel;
class TZXTime;
class TZXTimeEdit;

class TfrmMsgDlgDefaulValueSet : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmMsgDlgDefaulValueSet(QWidget* AParent = nullptr);
    ~TfrmMsgDlgDefaulValueSet() override;

    // AParams: [0] "1" when the project records the recorder (the recorder choice is
    // offered), [1] the staff ID proposed as the recorder.
    void ZXFormSetInitialize(const QStringList& AParams);

    // After "はい": [0] the time "hhnn" when 時間も設定する is checked, else empty; [1] the
    // recorder's staff ID and [2] the name when 記録者も設定する is checked, else empty.
    const QStringList& Results() const { return FResults; }

    QCheckBox* chkSetTime = nullptr;
    TZXTimeEdit* edtTime = nullptr;
    QPushButton* btnNow = nullptr;
    QCheckBox* chkSetKirokusya = nullptr;
    TZXSyokuinSel* cboKirokusyaID = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;

    void chkSetTimeClick();
    void chkSetKirokusyaClick();
    void btnNowClick();

private:
    void ZXFormSetSaveClassAfter();

    const std::unique_ptr<TZXTime> FTime;
    const std::unique_ptr<TZXSyokuinID> FKirokusya;
    QStringList FResults;
};
