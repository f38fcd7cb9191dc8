// The window (W) and repainting (Ms) routines of the routine object, and the
// focus fix of the string data grid.

#include "framework/core/ZXRoutine.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolBox>
#include <QWidget>

#include <algorithm>
#include <map>

namespace {

// Qt names the inner parts of its composite widgets (a tab widget's tab bar and
// pages, a scroll area's viewport) "qt_…": they are no controls of the form.
bool isInnerPart(const QWidget* widget)
{
    return widget->objectName().startsWith(QLatin1StringView("qt_"));
}

// A label shows text or a picture on its parent; it is no window control.
bool isLabel(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) != nullptr;
}

bool takesTabFocus(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) != 0;
}

// Whether the widget's children are controls of the form (a panel, a group box,
// a tab widget's pages) rather than the inner working of one control (an edit,
// a grid, a spin box).
bool holdsFormControls(const QWidget* widget)
{
    if (qobject_cast<const QTabWidget*>(widget) || qobject_cast<const QStackedWidget*>(widget)
        || qobject_cast<const QScrollArea*>(widget) || qobject_cast<const QGroupBox*>(widget)
        || qobject_cast<const QToolBox*>(widget) || qobject_cast<const QSplitter*>(widget))
        return true;
    return !takesTabFocus(widget);
}

// The controls placed on the owner, in the order they were made: every widget
// below it except separate windows and the inner parts of composite controls;
// labels only when asked for.
void collectControls(const QWidget* parent, bool withLabels, std::vector<QWidget*>& controls)
{
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow())
            continue;
        if (!isInnerPart(widget) && (withLabels || !isLabel(widget)))
            controls.push_back(widget);
        if (holdsFormControls(widget))
            collectControls(widget, withLabels, controls);
    }
}

std::vector<QWidget*> controlsOf(const QWidget* owner, bool withLabels)
{
    std::vector<QWidget*> controls;
    if (owner != nullptr)
        collectControls(owner, withLabels, controls);
    return controls;
}

QRect frameOf(const QWidget* widget)
{
    return widget->frameGeometry();
}

void sortByPosition(std::vector<QWidget*>& controls)
{
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
        const QPoint pa = frameOf(a).topLeft();
        const QPoint pb = frameOf(b).topLeft();
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
}

// Whether the widget is enabled by its own setting, whatever its parents are.
bool enabledByItself(const QWidget* widget)
{
    return !widget->testAttribute(Qt::WA_Disabled);
}

} // namespace

TRect TZXRoutine::WGetDeskTopRect() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? TRect::fromQRect(screen->availableGeometry()) : TRect{};
}

void TZXRoutine::WSetWinControlCenterX(int BaseLeft, const TRect& DisplayArea, QWidget* Target) const
{
    Target->move(BaseLeft + (DisplayArea.Width() - frameOf(Target).width()) / 2, frameOf(Target).y());
}

void TZXRoutine::WSetWinControlCenterY(int BaseTop, const TRect& DisplayArea, QWidget* Target) const
{
    Target->move(frameOf(Target).x(), BaseTop + (DisplayArea.Height() - frameOf(Target).height()) / 2);
}

void TZXRoutine::WSetWinControlCenter(const TRect& DisplayArea, QWidget* Target) const
{
    WSetWinControlCenterX(0, DisplayArea, Target);
    WSetWinControlCenterY(0, DisplayArea, Target);
}

void TZXRoutine::WSetWorkAreaCenter(QWidget* Target) const
{
    WSetWinControlCenter(WGetDeskTopRect(), Target);
}

void TZXRoutine::WSetCenterX(QWidget* Original, QWidget* Target) const
{
    WSetWinControlCenterX(frameOf(Original).x(), TRect::fromQRect(frameOf(Original)), Target);
}

void TZXRoutine::WSetCenterY(QWidget* Original, QWidget* Target) const
{
    WSetWinControlCenterY(frameOf(Original).y(), TRect::fromQRect(frameOf(Original)), Target);
}

TRect TZXRoutine::WGetTitleBarRect(QWidget* AHandle) const
{
    const QRect frame = AHandle->frameGeometry();
    const QRect client = AHandle->geometry();
    const int border = std::max(0, client.x() - frame.x());
    const int caption = std::max(0, client.y() - frame.y() - border);
    TRect rect = TRect::fromQRect(frame);
    rect.Left += border;
    rect.Right -= border;
    rect.Top += border;
    rect.Bottom = rect.Top + caption;
    return rect;
}

void TZXRoutine::WNormalizeFormSize(QWidget* AForm, int AMinHeight, int AMinWidth) const
{
    if (AForm == nullptr)
        return;
    const QSize frameExtra = frameOf(AForm).size() - AForm->size();
    int height = frameOf(AForm).height();
    int width = frameOf(AForm).width();
    const bool sizeable = !AForm->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint)
                          && AForm->minimumSize() != AForm->maximumSize();
    if (sizeable) {
        const TRect workArea = WGetDeskTopRect();
        height = std::min(height, workArea.Height());
        width = std::min(width, workArea.Width());
    }
    height = std::max(height, AMinHeight);
    width = std::max(width, AMinWidth);
    AForm->resize(width - frameExtra.width(), height - frameExtra.height());
    WSetWorkAreaCenter(AForm);
}

QWidget* TZXRoutine::WGetFirstControl(QWidget* AParent, bool AUsableOnly, bool AEditsOnly) const
{
    if (AParent == nullptr)
        return nullptr;
    std::vector<QWidget*> children;
    for (QObject* child : AParent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && !widget->isWindow() && !isInnerPart(widget) && !isLabel(widget))
            children.push_back(widget);
    }
    sortByPosition(children);
    for (QWidget* control : children) {
        if (!AUsableOnly)
            return control;
        const bool usable = control->isVisibleTo(AParent) && control->isEnabledTo(AParent) && enabledByItself(control);
        const bool kind = !AEditsOnly || IsClassType(control, u"TZXCustomEdit")
                          || qobject_cast<QTableView*>(control) != nullptr || takesTabFocus(control);
        if (usable && kind)
            return control;
    }
    return nullptr;
}

TZXTabOrderList TZXRoutine::WCreateTabOrderList(QWidget* AOwner) const
{
    TZXTabOrderList list;
    for (QWidget* control : controlsOf(AOwner, false)) {
        QWidget* parent = control->parentWidget();
        auto group = std::find_if(list.begin(), list.end(),
                                  [parent](const TZXTabOrderGroup& g) { return g.Parent == parent; });
        if (group == list.end()) {
            list.push_back({parent, {}});
            group = std::prev(list.end());
        }
        group->Controls.push_back(control);
    }
    for (TZXTabOrderGroup& group : list)
        sortByPosition(group.Controls);
    return list;
}

void TZXRoutine::WSetTabOrder(QWidget* AOwner) const
{
    if (AOwner == nullptr)
        return;
    const TZXTabOrderList list = WCreateTabOrderList(AOwner);

    // The controls of a parent take the place of the control that holds them
    // (a panel, a tab widget whose pages lie on its inner page stack).
    auto holderOf = [AOwner](const QWidget* parent) -> const QWidget* {
        const QWidget* holder = parent;
        while (holder != AOwner && holder != nullptr && isInnerPart(holder))
            holder = holder->parentWidget();
        return holder;
    };
    std::map<const QWidget*, std::vector<const TZXTabOrderGroup*>> groupsHeldBy;
    for (const TZXTabOrderGroup& group : list)
        groupsHeldBy[holderOf(group.Parent)].push_back(&group);

    std::vector<QWidget*> chain;
    auto walk = [&](auto&& self, const QWidget* holder) -> void {
        const auto held = groupsHeldBy.find(holder);
        if (held == groupsHeldBy.end())
            return;
        for (const TZXTabOrderGroup* group : held->second) {
            for (QWidget* control : group->Controls) {
                if (takesTabFocus(control))
                    chain.push_back(control);
                self(self, control);
            }
        }
    };
    walk(walk, AOwner);

    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TZXRoutine::WSetPageControlFirst(QWidget* AOwner) const
{
    for (QWidget* control : controlsOf(AOwner, false)) {
        auto* pages = qobject_cast<QTabWidget*>(control);
        if (pages == nullptr)
            continue;
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->isTabVisible(i)) {
                pages->setCurrentIndex(i);
                break;
            }
        }
    }
}

void TZXRoutine::WControlLock(QWidget* AOwner, bool AEnable)
{
    const std::vector<QWidget*> controls = controlsOf(AOwner, true);
    if (!AEnable) {
        FLockList.clear();
        for (QWidget* control : controls) {
            if (!enabledByItself(control))
                FLockList.emplace_back(control);
        }
    }
    for (QWidget* control : controls)
        control->setEnabled(AEnable);
    if (AEnable) {
        for (const QPointer<QWidget>& control : FLockList) {
            if (control)
                control->setEnabled(false);
        }
        FLockList.clear();
    }
}

void TZXRoutine::WAllControlDisplayDragImage(QWidget*) const
{
}

void TZXRoutine::WForeGroundWindow(const QString& AWindowTitle) const
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == AWindowTitle) {
            window->raise();
            window->activateWindow();
            return;
        }
    }
}

void TZXRoutine::MsReDrawStop(QWidget* AWinControl) const
{
    AWinControl->setUpdatesEnabled(false);
}

void TZXRoutine::MsReDrawStart(QWidget* AWinControl) const
{
    AWinControl->setUpdatesEnabled(true);
    AWinControl->update();
}

void TZXRoutine::ZXBugfixedGridDrawCell() const
{
    QWidget* active = QApplication::focusWidget();
    if (active == nullptr || !IsClassType(active, u"TZXStringDataGrid"))
        return;
    for (QWidget* next = active->nextInFocusChain(); next != nullptr && next != active;
         next = next->nextInFocusChain()) {
        if (next->window() == active->window() && takesTabFocus(next) && next->isEnabled() && next->isVisible()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
