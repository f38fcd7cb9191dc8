/*
 * Draws the small cells the member lists share, on a band the caller supplies. The column gives
 * the horizontal place and the caller the vertical one, in millimetres. The helpers that read a
 * row turn a null field into an empty text or no code, so a caller can leave the cell out or draw
 * another.
 */
#include "modules/claims/claimlists/ListCells.h"

#include "modules/claims/documents/StatementListFrame.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QRectF>

namespace claimlists {

void heading(claimdocuments::ListBand& band, const QString& name, const ListColumn& column, qreal top, qreal height,
             const QString& text)
{
    band.text(name, column.left, top, column.width, height, text, kHeadingPoints, Qt::AlignCenter);
}

void cellOf(claimdocuments::ListBand& band, const char* name, const ListColumn& column, qreal top, qreal height,
            const QString& text, Qt::Alignment alignment, qreal points)
{
    // A column at 20 mm, 30 wide, gives a text box from 20.5 to 49.5.
    band.text(QString::fromLatin1(name), column.left + 0.5, top, column.width - 1, height, text, points, alignment);
}

QString dateText(const db::Query& row, const QString& column)
{
    const db::Field field = row.field(column);
    if (field.isNull() || field.asDateTime() <= 0)
        return {};
    return rtl::formatDateTime(u"gee.mm.dd", field.asDateTime());
}

bool dateCellOf(claimdocuments::ListBand& band, const char* name, const ListColumn& column, qreal top, qreal height,
                const db::Query& row, const char* field)
{
    const QString text = dateText(row, QString::fromUtf8(field));
    if (text.isEmpty())
        return false;
    cellOf(band, name, column, top, height, text);
    return true;
}

std::optional<int> codeOf(const db::Query& row, const char* field)
{
    const db::Field value = row.field(QString::fromUtf8(field));
    if (value.isNull())
        return std::nullopt;
    bool ok = false;
    // Read through text, so that padding does no harm: " 07 " gives 7, an empty or non-numeric
    // text no code.
    const int code = value.asText().trimmed().toInt(&ok);
    return ok ? std::optional<int>(code) : std::nullopt;
}

void markedChoice(claimdocuments::ListBand& band, const ListColumn& column, qreal height, const QString& left,
                  const QString& right, int chosen, const QString& leftName, const QString& rightName)
{
    // Three full-width characters side by side, each in a box of its own, so that a circle
    // stands exactly over its word.
    constexpr qreal charWidth = kCellPoints * 25.4 / 72;
    // At 8 points a character is about 2.82 mm wide; in a 20 mm column the three take 8.47 and
    // start 5.77 from its left edge.
    const qreal first = column.left + (column.width - 3 * charWidth) / 2;
    const QString words[] = {left, QStringLiteral("・"), right};
    for (int i = 0; i < 3; ++i)
        band.text(QString(), first + i * charWidth, 0, charWidth, height, words[i], kCellPoints, Qt::AlignCenter);
    // The words are already drawn, so an unknown choice prints them without a circle.
    if (chosen != 0 && chosen != 1)
        return;
    // The middles of the first and third boxes; the dot fills the one between.
    const qreal middle = first + (chosen == 0 ? 0.5 : 2.5) * charWidth;
    const qreal diameter = charWidth + 0.8;
    band.circle(chosen == 0 ? leftName : rightName,
                QRectF(middle - diameter / 2, height / 2 - diameter / 2, diameter, diameter));
}

}  // namespace claimlists
