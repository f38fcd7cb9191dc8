#pragma once

// "訪問区分設定": edits one visit day of a report for the report's calendars. The visit
// kinds offered follow the document kind of the plan that owns the visit day; a date
// that already has a visit day among those the calendar hands over (the show
// parameter's record list) is refused.

#include "framework/forms/reports/ZXSub.h"

#include <QString>
#include <utility>
#include <vector>

class TZXComboBoxEditA;
class TZXDateEdit;
class TZLHoumonDate;

// The visit kinds, code and caption, a visit day of that document kind may take.
std::vector<std::pair<QString, QString>> fHoumonKbnItems(const QString& ASyosikiKbn);

class TfrmHoumonDateSet : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmHoumonDateSet(QWidget* AParent = nullptr);

    TZXDateEdit* dtHoumon = nullptr;
    TZXComboBoxEditA* cboHoumonKbn = nullptr;

    void ZXFormSetInitialize();
    void ZXFormSetCheck(bool& AError, QString& AMessage);

private:
    TZLHoumonDate* HoumonDate() const;
};
