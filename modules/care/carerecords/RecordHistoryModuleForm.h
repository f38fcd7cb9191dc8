#pragma once

// The record-history screen as a form of the care-record module file: a resizable sub
// dialog around the record-history view, opened by form number with the host's current
// user, its responsibility ranges and the show parameter's strings and flag.

#include "framework/forms/reports/ZXSub.h"

#include <memory>

class TRecordHistoryView;

class TfrmGraph : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmGraph(QWidget* AParent = nullptr);
    ~TfrmGraph() override;

    // The view, made at the first showing once the host's user is known; none before.
    TRecordHistoryView* View() const { return FView.get(); }

protected:
    void doShow() override;
    void doActivate() override;

private:
    std::unique_ptr<TRecordHistoryView> FView;
};
