#pragma once

// The small dialogs of the care schedule's run menu: the month of the performance lists
// (previewed or printed), and the period of the per-resident record list.

#include "framework/core/ZXDateTypes.h"
#include "framework/forms/controls/ZXMain.h"

#include <memory>

class QPushButton;
class TZXPrinter;
class TZXSelMonth;
class TZXWarekiRangeEdit;

namespace careschedule {
class TZBCareKirokuSyukeiView;
} // namespace careschedule

// The month of the monthly (show mode 1) or yearly (show mode 2) performance list of the
// target aggregation view; with a role code as the first show string only the role's
// record items are counted. Both buttons count the chosen month and preview or print.
class TfrmCareJissekiPrint : public TfrmZXMain {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmCareJissekiPrint(QWidget* AParent = nullptr);
    ~TfrmCareJissekiPrint() override;

    TZXSelMonth* cboTeikyoTuki = nullptr;
    QPushButton* btnPreview2 = nullptr;
    QPushButton* btnPrint2 = nullptr;

    // The printer the lists go through (not owned; the caller's).
    void SetPrinter(TZXPrinter* APrinter) { FPrinter = APrinter; }

    // Counts the chosen month (the role's items only, when one was passed) and prints the
    // list, or previews it when APreview.
    void btnPreview2Click(bool APreview);

protected:
    void doShow() override;

private:
    careschedule::TZBCareKirokuSyukeiView* View() const;
    bool ChooseRoleItems(careschedule::TZBCareKirokuSyukeiView& AView) const;

    TZXPrinter* FPrinter = nullptr;
};

// The period of the per-resident record list, from the first day of the month three
// months back. The first show string is the number of checked residents; the result
// strings are the period's start and end ("yyyy/mm/dd", empty when open) and "1" for a
// preview or "2" for a print.
class TfrmRiyosyaKirokuPrint : public TfrmZXMain {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRiyosyaKirokuPrint(QWidget* AParent = nullptr);
    ~TfrmRiyosyaKirokuPrint() override;

    TZXWarekiRangeEdit* dtpDateRange = nullptr;
    QPushButton* btnPreview2 = nullptr;
    QPushButton* btnPrint2 = nullptr;

    // The dialog's period.
    TZXDateRange* DateRange() const { return FDateRange.get(); }

    // "利用者をチェックして下さい" and stay open when no resident is checked for a
    // print; otherwise the result strings and close with OK.
    void btnPreview2Click(bool APreview);

    static QString NoResidentMessage() { return QStringLiteral("利用者をチェックして下さい"); }

protected:
    void doShow() override;

private:
    std::unique_ptr<TZXDateRange> FDateRange;
};
