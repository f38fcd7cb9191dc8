#pragma once

// The stay columns of the facility lists (forms 8, 9 and 92; form 7; forms 5 and 62 to 64):
// admission and discharge dates, the cell of the situation before admission over the state
// after discharge, the days of the stay and away, and either the main disease or the mark of
// a resident of the former placement system.

#include "modules/claims/claimlists/InsuredPersonList.h"
#include "modules/claims/claimlists/InsuredPersonTexts.h"

namespace claimlists {

class FacilityStayList : public InsuredPersonList {
protected:
    // The list's last column after the stay days.
    enum class LastColumn { None, Disease, FormerMeasure };

    FacilityStayList(const claimdocuments::StatementListRequest& request, db::Query& lookup, QString titleName,
                     int linesPerPage, LastColumn last, DischargeLayout layout);

    // The stay columns' select list, from the usage row J.
    QString stayColumns() const;

    void drawOwnHeadings(claimdocuments::ListBand& band, qreal height) const override;
    void fillOwn(claimdocuments::ListBand& band, qreal height, const db::Query& row) override;

private:
    LastColumn m_last;
    DischargeLayout m_layout;
};

}  // namespace claimlists
