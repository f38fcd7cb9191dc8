#include "modules/nursing/common/RowLeaveSaveCheck.h"

#include "framework/forms/ZXBase.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXMultiGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>

namespace nursing {

namespace {

class RowLeaveSaveCheck final : public QObject {
public:
    RowLeaveSaveCheck(TfrmZXBase& AForm, TZXMultiGrid& AList) : QObject(&AList), FForm(AForm), FList(AList)
    {
        // Filters installed last see the events first: before the view moves its
        // current row and before the list reacts to it.
        FList.Grid().viewport()->installEventFilter(this);
        FList.Grid().installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        // Only presses and keys are asked about; the other events also come while the
        // list is being destroyed, when it must not be reached.
        const QEvent::Type type = AEvent->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        TZXStringDataGrid& grid = FList.Grid();
        if (AWatched == grid.viewport() && AEvent->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(AEvent);
            return grid.indexAt(mouse->position().toPoint()).isValid() && !SaveCheck();
        }
        if (AWatched != &grid || (AEvent->type() != QEvent::KeyPress && AEvent->type() != QEvent::KeyRelease))
            return false;
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        if (AEvent->type() == QEvent::KeyRelease) {
            // The release of a refused key would select the row afresh all the same.
            const bool refused = key == FRefusedKey;
            if (refused)
                FRefusedKey = 0;
            return refused;
        }
        if (!TZXMultiGrid::SelectsRowAfresh(key) || SaveCheck())
            return false;
        FRefusedKey = key;
        return true;
    }

private:
    // True when the list may go on: nothing changed, or the person saved or gave up the
    // changes.
    bool SaveCheck()
    {
        if (!FForm.ZXChanged() || !FList.ZXEnabled() || FList.ZXLock())
            return true;
        return FForm.ZXSaveCheck();
    }

    TfrmZXBase& FForm;
    TZXMultiGrid& FList;
    int FRefusedKey = 0;
};

} // namespace

void AskToSaveBeforeLeavingRow(TfrmZXBase& AForm, TZXMultiGrid& AList)
{
    new RowLeaveSaveCheck(AForm, AList);
}

} // namespace nursing
