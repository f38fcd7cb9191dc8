#pragma once

// The record-history screen as a form of the care-record module file: a resizable sub
// dialog around the record-history view, opened by form number with the host's current
// user, its responsibility ranges and the show parameter's strings and flag. The
// care-record screen's chart command opens the same form beside itself, handing over its
// record view (whose record date becomes the base date) and its show parameter.

#include "framework/forms/reports/ZXSub.h"

#include <QDate>

#include <memory>

class TRecordHistoryView;
class TZXPrinter;

class TfrmGraph : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmGraph(QWidget* AParent = nullptr);
    ~TfrmGraph() override;

    // The view, made at the first showing once the host's user is known; none before.
    TRecordHistoryView* View() const { return FView.get(); }

    // The printer the view's reports are previewed through (not owned, outliving the
    // form); none prints nothing.
    void SetPrinter(TZXPrinter* APrinter);

    // Shows the form without blocking its opener and above the opener's window (so that
    // it takes input while the opener is shown modally), or brings it forward when it is
    // shown already; show-parameter strings still to be applied are applied now.
    void ShowBeside(QWidget* AOpener);

protected:
    void doShow() override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    // Hands the view the host's ranges and the show parameter; the parameter's strings
    // are applied once: their apply mark is taken away, as the view takes it from its own
    // copy, so that a later hand-over of the same parameter comes with fresh strings.
    void OpenView();
    // The record date of the target when it is a care-record view with one, else today.
    QDate BaseDate() const;

    std::unique_ptr<TRecordHistoryView> FView;
    TZXPrinter* FPrinter = nullptr;
};
