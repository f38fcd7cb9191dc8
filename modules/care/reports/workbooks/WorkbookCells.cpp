/*
 * Turns values into the fields of tab-separated lines and gives the pasted rows their look. The
 * text helpers build one field each; callers join the fields with tabs and hand the lines to
 * pasteRows. Rows and columns come in counted from 1 and are turned into the sheet's 0-based cells
 * here. Callers format the rows first, then set the bottom edges, then paste, since the row
 * heights are fitted to the content.
 */
#include "modules/care/reports/workbooks/WorkbookCells.h"

#include "modules/care/reports/CareListRecords.h"

#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuSyukei.h"

#include "framework/core/ZXDateTypes.h"

#include "platform/office/TemplateWorkbook.h"

#include <QLocale>

#include <algorithm>

namespace careworkbook {

namespace {

const QString kFontName = QStringLiteral("ＭＳ Ｐ明朝");
const QString kLineBreak = QStringLiteral("\r\n");


} // namespace

// The digits also serve 0 and negative numbers. They bring their own blank: 21 gives "21 ".
QString circledNumber(int ANumber)
{
    // ① is U+2460; the circled numbers go on to ⑳ (U+2473).
    if (ANumber >= 1 && ANumber <= 20)
        return QString(QChar(0x2460 + ANumber - 1));
    return QString::number(ANumber) + QLatin1Char(' ');
}

// The text a"b becomes "a""b", and an empty text becomes a pair of quotes.
QString quotedField(const QString& AText)
{
    QString text = AText;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The value is an hhmm number, not minutes: 905 splits into 905 / 100 = 9 and 905 % 100 = 5,
// giving "9:05"; 5 gives "0:05".
QString hourMinuteText(const TZXTime& ATime)
{
    if (ATime.IsNull())
        return QString();
    const int value = ATime.Value();
    return QStringLiteral("%1:%2").arg(value / 100).arg(value % 100, 2, 10, QLatin1Char('0'));
}

// Builds both forms side by side and picks one at the end. Values 36.5 and 37.0 with leading texts
// 9:05 and 14:30 give the lines "① 9:05", "36.5", "② 14:30", "37.0"; without leading texts "①
// 36.5", "② 37.0". No value gives an empty text. The result holds raw line breaks, so callers pass
// it through quotedField.
QString listedValues(const std::vector<ListedValue>& AValues, bool AWithLeading)
{
    QStringList plain;
    QStringList led;
    for (std::size_t index = 0; index < AValues.size(); ++index) {
        const QString number = circledNumber(static_cast<int>(index) + 1) + QLatin1Char(' ');
        plain << number + AValues[index].text;
        led << number + AValues[index].leading + kLineBreak + AValues[index].text;
    }
    if (AValues.size() == 1) {
        QString text = plain.front();
        return text.replace(circledNumber(1) + QLatin1Char(' '), QString());
    }
    return (AWithLeading ? led : plain).join(kLineBreak);
}

int entryTime(const carerecords::TZBCareKirokuSyukei& AEntry)
{
    return AEntry.TimeRange()->FrTime()->Value();
}

// The vector only borrows the view's entries, so it has to be gathered again after the view's list
// is cleared or refilled. The stable sort is what keeps entries of the same time in list order.
std::vector<const carerecords::TZBCareKirokuSyukei*> entriesInTimeOrder(const carerecords::TZBCareKirokuSyukeiView& AView)
{
    std::vector<const carerecords::TZBCareKirokuSyukei*> entries;
    for (int index = 0; index < AView.CareKirokuSyukeiList()->Count(); ++index)
        entries.push_back(AView.Syukei(index));
    std::stable_sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return entryTime(*a) < entryTime(*b); });
    return entries;
}

// The mode is read from the entry itself. Mode 4 ends in the default branch with an empty field,
// because its callers list the values themselves.
QString summaryField(const carerecords::TZBCareKirokuSyukei* AEntry, const TZBCKKomoku& AItem)
{
    if (AEntry == nullptr)
        return QString();
    switch (AEntry->SyukeiJyoken()->Number()) {
    case 1:
    case 5:
        return quotedField(AItem.DispText(AEntry));
    case 2:
        // The C locale keeps the decimal point whatever the machine's settings, and 15 digits hide
        // binary rounding: 0.1 + 0.2 gives 0.3.
        return QLocale::c().toString(AEntry->TotalValue()->Value(), 'g', 15);
    case 3:
        // The hourly aggregation counts without writing the count's text.
        if (AEntry->KirokuKaisuText()->Text().isEmpty() && !AEntry->KirokuKaisu()->IsNull())
            return AEntry->KirokuKaisu()->GetNumberText();
        return AEntry->KirokuKaisuText()->Text();
    default:
        return QString();
    }
}

QString itemTitle(const TZBCKKomoku& AItem, const QString& AUnit)
{
    return AItem.CKKomokuName()->Text() + (AUnit.isEmpty() ? QString() : QLatin1Char('(') + AUnit + QLatin1Char(')'));
}

// IDs are compared as text, so the filter must hold plain digits: " 7" or "07" does not match item
// 7.
bool roleKeeps(const QStringList& AFilter, int AKomokuID)
{
    return AFilter.isEmpty() || AFilter.contains(QString::number(AKomokuID));
}

void formatItemRows(office::TemplateSheet& ASheet, int AFirstRow, int ALastRow, const RowFrame& AFrame)
{
    // An empty table arrives as a last row one above the first; without this return the range
    // would be upside down.
    if (ALastRow < AFirstRow)
        return;
    // Every row of the block takes the same look: each call covers all the rows at once.
    const auto range = [&](int AFrom, int ATo) {
        return office::CellRange{{AFirstRow - 1, AFrom - 1}, {ALastRow - 1, ATo - 1}};
    };
    const int last = AFrame.lastColumn;
    ASheet.setFont(range(1, last), kFontName, 8);
    ASheet.setWrapText(range(AFrame.wrapFrom, last), true);
    // Each block ends one column before the next begins. Starts 1, 2 and 4 with last column 27
    // give the blocks 1, 2 to 3 and 4 to 27, and only the last has lines between its columns.
    for (std::size_t block = 0; block < AFrame.blockStarts.size(); ++block) {
        const int from = AFrame.blockStarts[block];
        const int to = block + 1 < AFrame.blockStarts.size() ? AFrame.blockStarts[block + 1] - 1 : last;
        ASheet.setBorders(range(from, to), office::EdgeLeft | office::EdgeRight, office::BorderStyle::Thin);
        if (block + 1 == AFrame.blockStarts.size())
            ASheet.setBorders(range(from, to), office::EdgeInsideVertical, office::BorderStyle::Thin);
    }
    ASheet.setAlignment(range(1, 1), office::HorizontalAlignment::Center, std::nullopt);
    if (AFrame.centreValues)
        ASheet.setAlignment(range(4, last), office::HorizontalAlignment::Center, std::nullopt);
}

// A call for a single row has no inside edges and sets just its bottom, which is how callers put a
// continuous line over a dotted one set earlier.
void setRowBottoms(office::TemplateSheet& ASheet, int AFirstRow, int ALastRow, int AFrom, const RowFrame& AFrame,
                   bool ADotted)
{
    if (ALastRow < AFirstRow)
        return;
    // The lines between the rows and the bottom of the last one.
    ASheet.setBorders({{AFirstRow - 1, AFrom - 1}, {ALastRow - 1, AFrame.lastColumn - 1}},
                      office::EdgeInsideHorizontal | office::EdgeBottom,
                      ADotted ? office::BorderStyle::Dotted : office::BorderStyle::Thin);
}

void pasteRows(office::TemplateSheet& ASheet, int ARow, const QStringList& ALines, int ARows)
{
    if (!ALines.isEmpty())
        ASheet.pasteText({ARow - 1, 0}, ALines.join(kLineBreak));
    ASheet.selectCell({0, 0});
    // Runs after the paste, as the fitted height depends on the text now in the cells. ARows is
    // independent of the number of lines.
    for (int row = ARow; row < ARow + ARows; ++row)
        ASheet.fitRowHeight(row - 1, kMinimumRowHeight);
}

} // namespace careworkbook
