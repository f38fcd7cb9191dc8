#pragma once

// "訪問実績取り込み" on a plan: where a report's visit days are taken from ("1" the nursing
// records II, offered only where the host's system kind is set; "2" the monthly schedule)
// and over which period. The period may reach back no further than the first day of the
// month before the month of its end: an earlier start is offered from that day, and a No
// keeps the dialog open. The GAF note shows for layout versions after 7.

#include "framework/forms/reports/ZXSub.h"

class QLabel;
class TZLKangoKeikakusyo;
class TZXDateRangeEdit;
class TZXRadioGroupEditA;

// The import sources, in the order offered: the records II where the system kind is set,
// then the monthly schedule.
template <class TEdit>
void fAddJissekiSources(TEdit& AEdit, bool ASystemKind)
{
    if (ASystemKind)
        AEdit.AddItem(QStringLiteral("1"), QStringLiteral("訪問記録（記録書Ⅱ）から取り込み"));
    AEdit.AddItem(QStringLiteral("2"), QStringLiteral("月間スケジュールから取り込み"));
}

// The frame both import dialogs share: the size, the input and button panels, and
// "取込" and "閉じる".
void pSetJissekiDialogFrame(TfrmZXSub& AForm, int AWidth, int AHeight);

class TfrmJissekiGetParam : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmJissekiGetParam(QWidget* AParent = nullptr);
    ~TfrmJissekiGetParam() override;

    TZXRadioGroupEditA* ragJissekiGetKbn = nullptr;
    TZXDateRangeEdit* dtpJissekiDateRange = nullptr;
    QLabel* lblGAF = nullptr;

    void ZXFormSetInitialize();
    void ZXFormSetCheck(bool& AError);

protected:
    void doShow() override;

private:
    TZLKangoKeikakusyo* Plan() const;
};
