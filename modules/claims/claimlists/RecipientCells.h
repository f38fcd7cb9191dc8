#pragma once

// The recipient's cells the lists of slips and fees print at the left of a statement's first
// line: claim category and result, service month, insurer, insured person, recipient id over
// name with the honorific, and the care level; and their column headings.

#include "modules/claims/documents/StatementListFrame.h"

namespace claimlists {

// Where the cells stand: the line's height and the care level's column (the lists put a
// column of their own between the name and the care level, or none).
struct RecipientCellPlace {
    qreal height;
    qreal yokaigoLeft;
    qreal yokaigoWidth;
};

// The texts of the cells both recipient layouts open a statement with, from the statement's
// row: claim category, claim state, service month, insurer, insured person, "[ID]" and name.
struct RecipientTexts {
    QString seikyuKbn;
    QString seikyuKekka;
    QString nengetu;
    QString hokenNum;
    QString hiHokensya;
    QString id;
    QString name;

    static RecipientTexts of(const db::Query& row);
};

// The left edge of the recipient columns after the name.
inline constexpr qreal kRecipientNameRight = 104;

void drawRecipientHeadings(claimdocuments::ListBand& band, const RecipientCellPlace& place, qreal headingsHeight,
                           const QString& yokaigoCaption);
// The cells of the current row; `lookup` reads the care level's name.
void drawRecipientCells(claimdocuments::ListBand& band, const db::Query& row, db::Query& lookup,
                        const RecipientCellPlace& place);

// The select expression of a staff row's name: family and given names trimmed with a blank
// between; null when the family name is blank.
QString staffNameSql(const QString& alias);

} // namespace claimlists
