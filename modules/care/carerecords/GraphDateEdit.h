#pragma once

// The record-history screen's date edits: the framework's date edit showing its date in
// the short era form (the era's initial, then year, month and day) and choosing it from
// the calendar, with the date access the screen uses.

#include "framework/forms/edits/ZXDateEdits.h"

#include <QDate>

class TGraphDateEdit : public TZXDateEdit {
    Q_OBJECT
public:
    explicit TGraphDateEdit(QWidget* AParent = nullptr);

    QDate date() const;
    // Shows the date; dateChanged follows when it differs from the one shown.
    void setDate(const QDate& ADate);

signals:
    // The shown date changed, through setDate or the calendar.
    void dateChanged(const QDate& ADate);
};
