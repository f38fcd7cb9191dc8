#pragma once

// The record date of the care-record screen, shown in the Japanese era as the staff
// write it ("令和06年04月01日"). Month and day step and type as in any date edit; the
// era year follows the date, whether it is stepped across a new year or chosen in the
// calendar.

#include <QDateEdit>

class TZBKirokuDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit TZBKirokuDateEdit(QWidget* AParent = nullptr);

    // The display format for the date: its era and era year as fixed text.
    static QString eraFormat(const QDate& ADate);

    // Shows the date without announcing a change (no dateChanged), in its own era: what
    // the screen does when it sets the date itself.
    void SetDateSilently(const QDate& ADate);

    // A day or a month stepped carries into the month or year beyond: the year is no
    // section of its own here, so the edit's own stepping would wrap within the year.
    void stepBy(int ASteps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    void ApplyEraFormat();
};
