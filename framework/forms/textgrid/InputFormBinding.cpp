/*
 * Ties the cell-input popup to the record values behind a cell. findOrAddValue supplies the value
 * object that the three setters then fill: each turns pad text into the typed part of the value,
 * or clears that part when the text is missing. The panel table and the position calculation are
 * plain functions without state, so they can be used in any order.
 */
#include "framework/forms/textgrid/InputFormBinding.h"

#include "framework/core/TextConversion.h"
#include "framework/core/ZXErrors.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXKirokuKomokuValue.h"

namespace textgrid {

TZXKirokuKomokuValue* findOrAddValue(TZXKirokuKomokuValueList& AValueList, const TZXHanyoKomoku& AItem, int AKomokuID,
                                     const QString& AZokuseiKey, const std::vector<KomokuInit>& AInitList)
{
    TZXKirokuKomokuValue* value = nullptr;
    for (int i = 0; i < AValueList.Count() && value == nullptr; ++i) {
        auto* held = zx::zx_cast<TZXKirokuKomokuValue>(AValueList.Items(i));
        // The first match wins. With an empty key the record item alone decides, whatever
        // attribute the value has.
        if (held->KomokuID()->Number() == AKomokuID &&
            (AZokuseiKey.isEmpty() || held->ZokuseiID()->GetNumberText() == AZokuseiKey))
            value = held;
    }
    if (value == nullptr) {
        value = zx::zx_cast<TZXKirokuKomokuValue>(AValueList.ZXAdd());
        // The new value belongs to the cell's record item even without a master entry,
        // so that the next opening finds it instead of adding another.
        value->KomokuID()->SetNumber(AKomokuID);
        // The first entry for this record item fills in its codes; with no such entry the loop
        // leaves the value as it is.
        for (const KomokuInit& init : AInitList) {
            if (init.KomokuID != AKomokuID)
                continue;
            value->KirokuKomokuCD()->SetNumber(init.KirokuKomokuCD);
            value->KomokuID()->SetNumber(init.KomokuID);
            value->ZokuseiID()->SetNumber(init.ZokuseiID);
            break;
        }
        // A cell of one attribute holds that attribute's value: without it the next
        // opening would not find this value and would add another.
        if (const std::optional<int> attribute = zx::parseInteger(AZokuseiKey); !AZokuseiKey.isEmpty() && attribute)
            value->ZokuseiID()->SetNumber(*attribute);
    }
    value->KirokusuKbn()->Assign(AItem.KirokusuKbn());
    value->SetClassTypeName(AItem.ComponentID()->Number());
    return value;
}

std::optional<EditorPanel> editorPanelOf(int AComponentID)
{
    // Several components share a panel under different sizes: 11, 12 and 17 all use pnlRadioGroup.
    switch (AComponentID) {
    case 1:
        return EditorPanel{"pnlText", 28, 316};
    case 2:
        return EditorPanel{"pnlMemo", 100, 286};
    case 3:
        return EditorPanel{"pnlNumber", 160, 207};
    case 4:
        return EditorPanel{"pnlFloat", 145, 207};
    case 5:
        return EditorPanel{"pnlCheck", 28, 207};
    case 6:
        return EditorPanel{"pnlDate", 28, 257};
    case 7:
        return EditorPanel{"pnlTime2", 217, 207};
    case 8:
        return EditorPanel{"pnlDateTime", 28, 270};
    case 9:
        return EditorPanel{"pnlDateRange", 28, 289};
    case 10:
        return EditorPanel{"pnlTimeRange", 28, 312};
    case 11:
        return EditorPanel{"pnlRadioGroup", 41, 245};
    case 12:
        return EditorPanel{"pnlRadioGroup", 41, 226};
    case 13:
        return EditorPanel{"pnlCheckListBox", 177, 285};
    case 15:
        return EditorPanel{"pnlTaion", 204, 207};
    case 16:
        return EditorPanel{"pnlWariai", 66, 292};
    case 17:
        return EditorPanel{"pnlRadioGroup", 99, 245};
    case 18:
        return EditorPanel{"pnlRadioGroupMaster", 41, 433};
    default:
        return std::nullopt;
    }
}

QPoint popupPosition(QPoint AAt, QSize APopup, const QRect& ACell, const QRect& AWorkArea)
{
    int left = AAt.x();
    int top = AAt.y();
    // QRect's right() is the last pixel inside, hence the + 1. With a right edge of 1023, a popup
    // 200 wide at 900 would end at 1100, past 1024, so for a cell 80 wide it moves to 900 - 200 -
    // 80 = 620.
    if (left + APopup.width() > AWorkArea.right() + 1)
        left = left - APopup.width() - ACell.width();
    if (top + APopup.height() > AWorkArea.bottom() + 1)
        top = top - APopup.height() - ACell.height();
    return {left, std::max(top, 0)};
}

void setTemperature(TZXKirokuKomokuValue& AValue, const QString& AWhole, const QString& ADecimals)
{
    TZXFloat* value = AValue.ValueFloat();
    const std::optional<int> whole = zx::parseInteger(AWhole);
    // The digits are read as written after the point, so 05 gives 0.05 and not 0.5.
    const std::optional<double> fraction = zx::parseFloat(QStringLiteral("0.") + ADecimals);
    if (AWhole.isEmpty() || ADecimals.isEmpty() || !whole || !fraction) {
        value->Clear();
        return;
    }
    value->SetValue(*whole + *fraction);
}

void setTimeFromButtons(TZXKirokuKomokuValue& AValue, const QString& AHour, const QString& AMinute)
{
    if (AHour.isEmpty() || AMinute.isEmpty()) {
        AValue.ValueTime()->Clear();
        return;
    }
    // Hour 9 and minute 5 become 0905.
    AValue.ValueTime()->SetTime(AHour.rightJustified(2, QLatin1Char('0')) + AMinute.rightJustified(2, QLatin1Char('0')));
}

bool setDecimalPadText(TZXKirokuKomokuValue& AValue, const QString& AText)
{
    if (AText.isEmpty()) {
        AValue.ValueFloat()->Clear();
        return true;
    }
    try {
        // strToCurrency throws before SetValue is reached, which is why a bad text leaves the old
        // value in place.
        AValue.ValueFloat()->SetValue(zx::strToCurrency(AText));
        return true;
    } catch (const zx::ConversionError&) {
        return false;
    }
}

} // namespace textgrid
