#pragma once

// The cells the member lists draw in their bands: a column's heading and value, a date, a
// stored code, and a choice of two printed words with a circle over the chosen one.

#include <QString>
#include <Qt>

#include <optional>

namespace db {
class Query;
}
namespace claimdocuments {
class ListBand;
}

namespace claimlists {

// A column: its left edge in mm from the page's left edge and its width.
struct ListColumn {
    qreal left;
    qreal width;
};

inline constexpr qreal kHeadingPoints = 7;
inline constexpr qreal kCellPoints = 8;

// A heading centred in the column, top..top+height below the band's top.
void heading(claimdocuments::ListBand& band, const QString& name, const ListColumn& column, qreal top, qreal height,
             const QString& text);
// A value inside the column, half a millimetre off its rules.
void cellOf(claimdocuments::ListBand& band, const char* name, const ListColumn& column, qreal top, qreal height,
            const QString& text, Qt::Alignment alignment = Qt::AlignCenter, qreal points = kCellPoints);

// A date column as "gee.mm.dd"; empty when null or not after 1899-12-30.
QString dateText(const db::Query& row, const QString& column);
// The date cell of a column, left out when the date is not set; whether it was drawn.
bool dateCellOf(claimdocuments::ListBand& band, const char* name, const ListColumn& column, qreal top, qreal height,
                const db::Query& row, const char* field);
// A stored code; nothing when null.
std::optional<int> codeOf(const db::Query& row, const char* field);

// The two words ("男・女", "有・無") centred in the column with a circle named leftName or
// rightName over the chosen one (0 the left, 1 the right, any other none).
void markedChoice(claimdocuments::ListBand& band, const ListColumn& column, qreal height, const QString& left,
                  const QString& right, int chosen, const QString& leftName, const QString& rightName);

}  // namespace claimlists
