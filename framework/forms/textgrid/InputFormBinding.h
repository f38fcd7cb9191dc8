#pragma once

// What the cell-input popup does apart from its widgets: finding or creating the record
// value of the cell, the editor panel of each input component, placing the popup beside
// the cell within the work area, and turning what the pads hold into the record value.

#include <QRect>
#include <QString>

#include <optional>
#include <vector>

class TZXHanyoKomoku;
class TZXKirokuKomokuValue;
class TZXKirokuKomokuValueList;

namespace textgrid {

// An item-master entry that initialises a new record value.
struct KomokuInit {
    int KomokuID = 0;
    int KirokuKomokuCD = 0;
    int ZokuseiID = 0;
};

// The record value of the cell's record item (and attribute, when the key is not
// empty); a new value is appended when there is none, initialised from the matching
// item-master entry and given the key's attribute. Either way it takes the item's value
// count and value class.
TZXKirokuKomokuValue* findOrAddValue(TZXKirokuKomokuValueList& AValueList, const TZXHanyoKomoku& AItem, int AKomokuID,
                                     const QString& AZokuseiKey, const std::vector<KomokuInit>& AInitList);

// The editor panel of an input component: its name, height and the popup's width.
struct EditorPanel {
    const char* Name;
    int Height;
    int Width;
};
// None for component 14 and every component above 18.
std::optional<EditorPanel> editorPanelOf(int AComponentID);

// The popup's top-left corner: at the given position, moved to the left of the cell when
// it would pass the work area's right edge, above the cell when it would pass its
// bottom, never above the screen's top.
QPoint popupPosition(QPoint AAt, QSize APopup, const QRect& ACell, const QRect& AWorkArea);

// The pads' texts into the record value. Body temperature: whole part and decimal
// digits (36 and 5 give 36.5), either empty clears the value. Time: hour and minute,
// left-padded to "hhmm", either empty clears the time. Decimal pad: its text, empty
// clears the value; a text that is no number leaves the value as it was and answers false.
void setTemperature(TZXKirokuKomokuValue& AValue, const QString& AWhole, const QString& ADecimals);
void setTimeFromButtons(TZXKirokuKomokuValue& AValue, const QString& AHour, const QString& AMinute);
bool setDecimalPadText(TZXKirokuKomokuValue& AValue, const QString& AText);

} // namespace textgrid
