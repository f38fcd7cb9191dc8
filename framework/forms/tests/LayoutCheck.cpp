/*
 * Measures the live widgets of a Qt window and records as findings the captions that do not fit,
 * siblings that cover each other, controls that reach out of their parent, missing titles and
 * repeated captions. The Room helpers turn one widget into the pixels its text needs and the
 * pixels it has, and check() compares the two. checkEveryPage() repeats check() while it turns tab
 * pages, whereas checkCells() and checkReading() look at column titles, cell texts and labels.
 * Some methods return the findings, others turn them into strings, most of these after dropping
 * what a list of allowed entries covers. Everything rests on real geometry, so layouts must be
 * done before measuring: check() leaves that to its caller, the other measuring entry points
 * deliver pending layout requests themselves.
 */
#include "framework/forms/tests/LayoutCheck.h"

#include "framework/forms/ZXKeyboardCommands.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <optional>

namespace layoutcheck {

QString kindName(FindingKind kind)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point at
    // a kind added without a name. A value outside the cases gets the null string below.
    switch (kind) {
    case FindingKind::TextCut: return QStringLiteral("text cut");
    case FindingKind::Overlap: return QStringLiteral("overlap");
    case FindingKind::Outside: return QStringLiteral("outside");
    case FindingKind::NoTitle: return QStringLiteral("no title");
    case FindingKind::SameCaption: return QStringLiteral("same caption");
    case FindingKind::TooLarge: return QStringLiteral("too large");
    }
    return {};
}

// The string is also the identity of a finding: visitPages() drops one whose string equals a
// string it already has. A field left out here therefore no longer tells two findings apart.
QString Finding::toString() const
{
    // The arg() with four strings fills all markers in one pass, so a window title that itself
    // contains "%2" stays as it is. A widget okButton in the place tabs/page reads
    // "tabs/page/okButton"; without a place the slash goes too.
    QString s = QStringLiteral("%1 [%2] %3%4").arg(window, kindName(kind), place.isEmpty() ? QString() : place + QLatin1Char('/'), widget);
    if (!other.isEmpty())
        s += QStringLiteral(" / ") + other;
    if (!text.isEmpty())
        s += QStringLiteral(" 「%1」").arg(text);
    // These two kinds are recorded with 0 and 0, which would say nothing. An overlap is recorded
    // with 0 available, so 3 covered pixels print as "(3 > 0)".
    if (kind != FindingKind::NoTitle && kind != FindingKind::SameCaption)
        s += QStringLiteral(" (%1 > %2)").arg(measured).arg(available);
    return s;
}

namespace {

// A part of another control (a combo's list, a spin box's edit, the scroll bars and
// viewport of a view, the buttons of a tab bar), which that control lays out itself.
bool isInnerPart(const QWidget& w, const QWidget& window)
{
    const QWidget* child = &w;
    // The window itself is still examined before the walk ends, so the children of a window that
    // is a spin box count as its inner parts. When w is the window, the loop is not entered and
    // the answer is false.
    for (const QWidget* p = w.parentWidget(); p != nullptr && child != &window; child = p, p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)
            || qobject_cast<const QTabBar*>(p) || qobject_cast<const QCalendarWidget*>(p)
            || qobject_cast<const QLineEdit*>(p))
            return true;
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p)) {
            // What a scroll box holds is the screen's own; everything else of a scroll
            // area (viewport, bars, a view's editors) is the area's.
            const auto* box = qobject_cast<const QScrollArea*>(area);
            if (box == nullptr || box->widget() == nullptr || !(box->widget() == child || box->widget()->isAncestorOf(child)))
                return true;
        }
        if (p == &window)
            break;
    }
    return false;
}

bool isInput(const QWidget& w)
{
    return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w)
           || qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w)
           || qobject_cast<const QAbstractItemView*>(&w) || qobject_cast<const QPlainTextEdit*>(&w)
           || qobject_cast<const QTextEdit*>(&w) || qobject_cast<const QAbstractSlider*>(&w)
           || qobject_cast<const QCalendarWidget*>(&w);
}

// A label with blank text, or with just a picture, is no control, so it may overlap or stick out
// without a finding.
bool isCaptionedLabel(const QWidget& w)
{
    const auto* label = qobject_cast<const QLabel*>(&w);
    return label != nullptr && !label->text().trimmed().isEmpty();
}

// Decides who takes part in the tests for overlap and for leaving the parent. A plain panel is not
// a control; it enters the overlap test through holdsControls in check().
bool isControl(const QWidget& w)
{
    return isInput(w) || isCaptionedLabel(w) || qobject_cast<const QGroupBox*>(&w)
           || qobject_cast<const QTabWidget*>(&w);
}

// allows() compares this text exactly, so it is a key as well as a display name. A label without
// an object name and with the text Path becomes QLabel「Path」, and changing that caption makes an
// allowed entry for it stop matching.
QString describe(const QWidget& w)
{
    // Qt gives names that start with qt_ to its own internal widgets; they say less to a reader
    // than the class and caption do.
    if (!w.objectName().isEmpty() && !w.objectName().startsWith(QLatin1String("qt_")))
        return w.objectName();
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
        text = button->text();
    else if (const auto* group = qobject_cast<const QGroupBox*>(&w))
        text = group->title();
    const QString cls = QString::fromLatin1(w.metaObject()->className());
    return text.isEmpty() ? cls : QStringLiteral("%1「%2」").arg(cls, text);
}

// The named controls between the window and the control.
QString placeOf(const QWidget& w, const QWidget& window)
{
    QStringList names;
    for (const QWidget* p = w.parentWidget(); p != nullptr && p != &window; p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(p->objectName());
    }
    // Prepending while climbing leaves the outermost name first: a button in "inner" in "outer"
    // gives "outer/inner". Unnamed parents are skipped, and the result is empty when none has a
    // name.
    return names.join(QLatin1Char('/'));
}

// What a text needs and what it has, in pixels along the line. The text counts as cut when
// measured is greater than available; equal numbers fit. The helpers return nullopt where there is
// no text to judge.
struct Room {
    int measured;
    int available;
    QString text;
};

std::optional<Room> labelRoom(const QLabel& label)
{
    // A wrapping label can carry on in the next line, so its one-line width proves nothing, and a
    // picture label shows no text.
    if (label.wordWrap() || label.text().isEmpty() || !label.pixmap().isNull())
        return std::nullopt;
    QString text = label.text();
    const bool rich = label.textFormat() == Qt::RichText
                      || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    // Markup is measured as the text a person sees; otherwise the tags would count as width.
    if (rich)
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    const QFontMetrics fm(label.font());
    // A label with a buddy shows an ampersand as an underlined letter, one without a buddy draws
    // it. "&Name" is thus measured as "Name" in the first case and with its ampersand in the
    // second.
    const int flags = label.buddy() != nullptr ? Qt::TextShowMnemonic : 0;
    const int needed = fm.size(flags, text).width();
    int available = label.contentsRect().width() - 2 * label.margin();
    int indent = label.indent();
    // A negative indent means that QLabel works it out itself: half the width of an x when it has
    // a frame, nothing when it has none. The same has to be taken off here to get the room the
    // label really uses.
    if (indent < 0 && label.frameWidth() > 0)
        indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
    // Centred text loses no room to the indent. With a contents width of 100, a margin of 2 and an
    // indent of 6, left-aligned text has 100 - 4 - 6 = 90 pixels and centred text 96.
    if (indent > 0 && !(label.alignment() & Qt::AlignHCenter))
        available -= indent;
    return Room{needed, available, text};
}

std::optional<Room> pushButtonRoom(const QPushButton& button)
{
    if (button.text().isEmpty())
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(&button);
    // Starts from no features and adds those of the button, since the space a style puts around
    // the contents can depend on them.
    option.features = QStyleOptionButton::None;
    if (button.isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button.menu() != nullptr)
        option.features |= QStyleOptionButton::HasMenu;
    if (button.autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button.isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    const QFontMetrics fm(button.font());
    const QSize text = fm.size(Qt::TextShowMnemonic, button.text());
    int contents = text.width();
    if (!button.icon().isNull())
        contents += button.iconSize().width() + 4;
    // The rectangle is set before the metric is asked, because a style may work out the width of
    // the menu arrow from the height in the option.
    option.rect.setSize(QSize(contents, text.height()));
    if (button.menu() != nullptr)
        contents += button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, &button);
    // The style's frame and margins around the contents, without the least width some
    // styles give every captioned button.
    const int frame = button.style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, text.height()), &button).width();
    // The frame was asked for with a contents width of 0, so it holds just what the style adds.
    // Contents of 60 pixels and a frame of 18 need 78, which is compared with the whole width of
    // the button.
    return Room{contents + frame, button.width(), button.text()};
}

std::optional<Room> toolButtonRoom(const QToolButton& button)
{
    // An icon-only tool button hides its text only if it has an icon; without one the text is
    // drawn and has to be measured.
    const bool iconOnly = !button.icon().isNull() && button.toolButtonStyle() == Qt::ToolButtonIconOnly;
    if (button.text().isEmpty() || iconOnly)
        return std::nullopt;
    QStyleOptionToolButton option;
    option.initFrom(&button);
    // The text stays empty so that the style answers with its own frame; the text width is added
    // below and would otherwise risk being counted twice.
    option.text = QString();
    option.toolButtonStyle = button.toolButtonStyle();
    const QFontMetrics fm(button.font());
    const QSize text = fm.size(Qt::TextShowMnemonic, button.text());
    int contents = text.width();
    // Text beside the icon adds up, text under it shares the width. A text of 40 and an icon of 24
    // need 40 + 24 + 4 = 68 side by side, but just 40 one above the other.
    if (!button.icon().isNull()) {
        if (button.toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            contents += button.iconSize().width() + 4;
        else if (button.toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            contents = std::max(contents, button.iconSize().width());
    }
    const int frame = button.style()->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(0, text.height()), &button).width();
    return Room{contents + frame, button.width(), button.text()};
}

// Serves check boxes and radio buttons alike; the caller passes the contents type, by which the
// style knows whose indicator to make room for.
std::optional<Room> checkRoom(const QAbstractButton& button, QStyle::ContentsType type)
{
    if (button.text().isEmpty())
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QFontMetrics fm(button.font());
    // The empty rectangle sets no bound, so the answer is the natural size of the text and not one
    // clipped to the button.
    QSize contents = button.style()->itemTextRect(fm, QRect(), Qt::TextShowMnemonic, false, button.text()).size();
    if (!button.icon().isNull())
        contents.rwidth() += button.iconSize().width() + 4;
    // Here the full contents go in, and the style adds the indicator and its spacing to them. The
    // push button above instead asks for the frame alone and adds its text afterwards.
    const int needed = button.style()->sizeFromContents(type, &option, contents, &button).width();
    return Room{needed, button.width(), button.text()};
}

// Measures the entry chosen at the moment. Longer entries further down the list go unnoticed until
// one of them is current, and a combo with no current text is skipped.
std::optional<Room> comboRoom(const QComboBox& combo)
{
    const QString text = combo.currentText();
    if (text.isEmpty())
        return std::nullopt;
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.subControls = QStyle::SC_All;
    option.currentText = text;
    option.iconSize = combo.iconSize();
    // The text has the edit field, not the whole combo: frame and arrow are taken off by the
    // style. The option must be filled before this call, since being editable or framed can change
    // the field.
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    const QFontMetrics fm(combo.font());
    int needed = fm.horizontalAdvance(text);
    if (!combo.itemIcon(combo.currentIndex()).isNull())
        needed += combo.iconSize().width() + 4;
    // The style draws the text a pixel in from each side of the field; an edit inside
    // the field keeps its own margins.
    needed += combo.isEditable() ? 4 : 2;
    return Room{needed, field.width(), text};
}

std::optional<Room> groupRoom(const QGroupBox& group)
{
    if (group.title().isEmpty())
        return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    // The title is laid out from the left whatever alignment the box has, so that title.left()
    // below is the room the style leaves before it.
    option.textAlignment = Qt::AlignLeft;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group.isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.features = group.isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    QStyle* style = group.style();
    // For a checkable box the rectangle of the check box is joined to that of the title, as both
    // must fit in the same line.
    QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
    if (group.isCheckable())
        title |= style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, &group);
    // The title as wide as it is, with the room the style leaves before it on the other
    // side as well.
    const int needed = title.width() + 2 * std::max(0, title.left());
    // A title rectangle 80 wide that starts at 9 needs 80 + 2 * 9 = 98, so a box 90 wide is
    // reported.
    return Room{needed, group.width(), group.title()};
}

} // namespace

// Looks at the window just as it stands: it delivers no events and turns no pages. The caller must
// have shown the window and let its layouts finish, or old geometry is measured. Findings come in
// the order title, single widgets, pairs.
std::vector<Finding> LayoutChecker::check(QWidget& window) const
{
    std::vector<Finding> findings;
    const QString windowClass = QString::fromLatin1(window.metaObject()->className());
    const QString windowName = QStringLiteral("%1「%2」").arg(windowClass, window.windowTitle());
    // For the window itself the place is left empty without asking placeOf(), which stops at the
    // window and, starting above it, would collect names from outside. The class is stored apart
    // from the display name because allows() compares it alone.
    const auto add = [&](FindingKind kind, const QWidget& w, int measured, int available, const QString& text = {},
                         const QWidget* other = nullptr) {
        findings.push_back(Finding{kind, windowClass, windowName, describe(w), other ? describe(*other) : QString(), measured,
                                   available, text, &w == &window ? QString() : placeOf(w, window)});
    };

    const QString title = window.windowTitle().trimmed();
    // A title that merely repeats the application's name counts as missing, like an empty one. The
    // application name must match exactly, the fixed name in any case; the finding carries the
    // title untrimmed.
    if (title.isEmpty() || title == QCoreApplication::applicationName()
        || title.compare(QLatin1String("tessivane"), Qt::CaseInsensitive) == 0)
        add(FindingKind::NoTitle, window, 0, 0, window.windowTitle());

    std::vector<QWidget*> shown;
    // isVisible() is false as soon as a parent is hidden, so controls on tab pages that are not in
    // front drop out here. That is why visitPages() has to turn the pages and call check() again.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // A command kept for the keyboard only is out of view on purpose: no one sees it.
        if (w->isWindow() || !w->isVisible() || zxforms::isKeptForKeyboardOnly(*w) || isInnerPart(*w, window))
            continue;
        shown.push_back(w);
    }

    for (QWidget* w : shown) {
        // Stays empty for widgets of other kinds, which then have no text test but still go
        // through the checks below.
        std::optional<Room> room;
        if (const auto* label = qobject_cast<QLabel*>(w))
            room = labelRoom(*label);
        else if (const auto* push = qobject_cast<QPushButton*>(w))
            room = pushButtonRoom(*push);
        else if (const auto* tool = qobject_cast<QToolButton*>(w))
            room = toolButtonRoom(*tool);
        else if (const auto* check = qobject_cast<QCheckBox*>(w))
            room = checkRoom(*check, QStyle::CT_CheckBox);
        else if (const auto* radio = qobject_cast<QRadioButton*>(w))
            room = checkRoom(*radio, QStyle::CT_RadioButton);
        else if (const auto* combo = qobject_cast<QComboBox*>(w))
            room = comboRoom(*combo);
        else if (const auto* group = qobject_cast<QGroupBox*>(w))
            room = groupRoom(*group);
        if (room && room->measured > room->available)
            add(FindingKind::TextCut, *w, room->measured, room->available, room->text);

        if (const auto* tabs = qobject_cast<QTabBar*>(w)) {
            // A bar inside a tab widget is reported under the tab widget, because the bar carries
            // just an internal name of Qt. A bar that stands alone is reported as itself.
            const auto* pages = qobject_cast<const QTabWidget*>(tabs->parentWidget());
            const QWidget& owner = pages != nullptr ? *static_cast<const QWidget*>(pages) : *tabs;
            const QFontMetrics fm(tabs->font());
            // Tabs on the left or right side run along the height of the bar, so heights and tops
            // take the place of widths and lefts from here on.
            const bool vertical = tabs->shape() == QTabBar::RoundedWest || tabs->shape() == QTabBar::RoundedEast
                                  || tabs->shape() == QTabBar::TriangularWest || tabs->shape() == QTabBar::TriangularEast;
            const int space = tabs->style()->pixelMetric(vertical ? QStyle::PM_TabBarTabVSpace : QStyle::PM_TabBarTabHSpace,
                                                         nullptr, tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i))
                    continue;
                const QRect r = tabs->tabRect(i);
                // A title of 70 with a style space of 24 and an icon of 16 needs 70 + 24 + 16 + 4
                // = 114, so a tab 100 long cuts it.
                int needed = fm.size(Qt::TextShowMnemonic, tabs->tabText(i)).width() + space;
                if (!tabs->tabIcon(i).isNull())
                    needed += tabs->iconSize().width() + 4;
                const int length = vertical ? r.height() : r.width();
                // QRect::right() and bottom() name the last pixel inside, hence the 1. A tab from
                // 80 with a width of 40 has right() 119 and ends at 120, past a bar 110 wide.
                const int end = vertical ? r.bottom() + 1 : r.right() + 1;
                // This room is the length of the whole bar and hides the optional of the same name
                // outside the loop.
                const int room = vertical ? tabs->height() : tabs->width();
                // One finding for the bar: the first page whose title is cut.
                if (needed > length) {
                    add(FindingKind::TextCut, owner, needed, length, tabs->tabText(i));
                    break;
                }
                // The title fits its tab, but the tab itself reaches over an edge of the bar, as
                // happens when the tabs together are longer than the bar.
                if (end > room || (vertical ? r.top() : r.left()) < 0) {
                    add(FindingKind::TextCut, owner, end, room, tabs->tabText(i));
                    break;
                }
            }
        }

        // Inside its parent, except what a scroll box scrolls.
        const QWidget* parent = w->parentWidget();
        const auto* box = parent ? qobject_cast<const QScrollArea*>(parent->parentWidget()) : nullptr;
        const bool scrolled = box != nullptr && box->widget() == w;
        if (parent != nullptr && !scrolled && isControl(*w) && !parent->rect().contains(w->geometry())) {
            const QRect g = w->geometry();
            // One finding for each control, and the horizontal direction wins if both are
            // exceeded. A control at 90 with a width of 30 in a parent 100 wide gives 120 > 100.
            const bool wide = g.right() >= parent->width() || g.left() < 0;
            add(FindingKind::Outside, *w, wide ? g.right() + 1 : g.bottom() + 1, wide ? parent->width() : parent->height());
        }
    }

    // Two controls, or two panels holding controls, of one parent over each other.
    const auto holdsControls = [&](const QWidget* w) {
        // Counts controls in view only, so a panel whose controls are all hidden may lie under
        // another without a finding.
        return std::any_of(shown.begin(), shown.end(), [&](const QWidget* c) { return isControl(*c) && w->isAncestorOf(c); });
    };
    std::vector<QWidget*> placed;
    for (QWidget* w : shown) {
        if (isControl(*w) || holdsControls(w))
            placed.push_back(w);
    }
    // The second index starts after the first, so a pair is met once and not again the other way
    // round. Which one is reported first follows the order of the children, and allows() therefore
    // accepts both orders.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const QWidget* a = placed[i];
            const QWidget* b = placed[j];
            // Geometry is relative to the parent, so rectangles of different parents cannot be
            // compared. This also keeps a panel from being reported against what it holds.
            if (a->parentWidget() != b->parentWidget())
                continue;
            // The shorter side of the covered area is the measure: an overlap of 40 by 3 pixels is
            // reported as 3.
            const QRect both = a->geometry().intersected(b->geometry());
            if (!both.isEmpty())
                add(FindingKind::Overlap, *a, std::min(both.width(), both.height()), 0, {}, b);
            // Captions are compared as written, ampersand included, so "&Open" and "Open" count as
            // different here. A label that repeats a button is the business of checkReading().
            const auto* first = qobject_cast<const QPushButton*>(a);
            const auto* second = qobject_cast<const QPushButton*>(b);
            // Buttons of one caption that each name what they act on (a 参照 beside each path)
            // are told apart by that name, which a screen reader speaks as well.
            if (first != nullptr && second != nullptr && !first->text().isEmpty() && first->text() == second->text()
                && first->accessibleName() == second->accessibleName())
                add(FindingKind::SameCaption, *a, 0, 0, first->text(), b);
        }
    }
    return findings;
}

namespace {

// The width a column title needs, as the header's own sizing measures it.
int titleWidth(const QHeaderView& header, int logical)
{
    // Needs a header with a model. checkCells() calls it for existing sections, which a header
    // without a model does not have.
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.state |= QStyle::State_Raised;
    option.orientation = header.orientation();
    option.section = logical;
    option.text = header.model()->headerData(logical, header.orientation(), Qt::DisplayRole).toString();
    option.text.remove(QLatin1Char('\r'));
    const QVariant icon = header.model()->headerData(logical, header.orientation(), Qt::DecorationRole);
    option.icon = qvariant_cast<QIcon>(icon);
    if (!option.icon.isNull())
        option.iconAlignment = Qt::AlignVCenter;
    // Ascending gives SortDown, the same pairing QHeaderView uses. The style can add room for the
    // arrow, so a title may fit until its column becomes the sorted one.
    if (header.isSortIndicatorShown() && header.sortIndicatorSection() == logical)
        option.sortIndicator = header.sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                  : QStyleOptionHeader::SortUp;
    // The model may give a column title a font of its own, and a bold title needs more than the
    // header's font would suggest.
    QFont font = header.font();
    const QVariant own = header.model()->headerData(logical, header.orientation(), Qt::FontRole);
    if (own.isValid() && own.canConvert<QFont>())
        font = qvariant_cast<QFont>(own);
    option.fontMetrics = QFontMetrics(font);
    const QSize text = option.fontMetrics.size(0, option.text);
    return header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, text, &header).width();
}

} // namespace

std::vector<Finding> LayoutChecker::checkCells(QWidget& window) const
{
    // Column widths and cell rectangles are right only after the layouts have run, so pending
    // requests are delivered first, for all receivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    std::vector<Finding> findings;
    const QString windowClass = QString::fromLatin1(window.metaObject()->className());
    const QString windowName = QStringLiteral("%1「%2」").arg(windowClass, window.windowTitle());
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        // Headers are item views too and are measured through the view they belong to. The last
        // condition requires window to be a top-level window: for an embedded widget,
        // view->window() is another one and nothing is measured.
        if (!view->isVisible() || view->model() == nullptr || qobject_cast<QHeaderView*>(view) != nullptr || zxforms::isKeptForKeyboardOnly(*view)
            || qobject_cast<QComboBox*>(view->parentWidget()) != nullptr || view->window() != &window)
            continue;
        const QAbstractItemModel& model = *view->model();
        const auto* tableView = qobject_cast<const QTableView*>(view);
        const auto* treeView = qobject_cast<const QTreeView*>(view);
        // Cells that wrap their text take the room below as well.
        const bool wraps = (tableView != nullptr && tableView->wordWrap()) || (treeView != nullptr && treeView->wordWrap());
        const auto add = [&](const QString& text, int measured, int available) {
            findings.push_back(Finding{FindingKind::TextCut, windowClass, windowName, describe(*view), QString(), measured,
                                       available, text, placeOf(*view, window)});
        };
        // The titles of the columns.
        QHeaderView* header = nullptr;
        if (auto* table = qobject_cast<QTableView*>(view))
            header = table->horizontalHeader();
        else if (auto* tree = qobject_cast<QTreeView*>(view))
            header = tree->header();
        if (header != nullptr && header->isVisible()) {
            // Goes by logical index, so after columns have been moved the finding is the first cut
            // one of the model, not of the screen. It stops there: one cut title for each view.
            for (int logical = 0; logical < header->count(); ++logical) {
                if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
                    continue;
                const QString text = model.headerData(logical, Qt::Horizontal).toString();
                if (text.trimmed().isEmpty())
                    continue;
                const int needed = titleWidth(*header, logical);
                if (needed > header->sectionSize(logical)) {
                    add(text, needed, header->sectionSize(logical));
                    break;
                }
            }
        }
        // The cells in view, one finding a column.
        const QRect shown = view->viewport()->rect();
        std::set<int> cutColumns;
        const QModelIndex root = view->rootIndex();
        // Walks the direct children of the root index; rows under an expanded tree item are not
        // visited.
        for (int row = 0; row < model.rowCount(root); ++row) {
            for (int column = 0; column < model.columnCount(root); ++column) {
                const QModelIndex index = model.index(row, column, root);
                const QRect cell = view->visualRect(index);
                // A column already reported is left alone, so a long table yields one finding for
                // each column and not one for each row. Hidden cells fall out by their empty
                // rectangle.
                if (cutColumns.count(column) != 0 || !cell.isValid() || cell.width() <= 0 || !shown.intersects(cell))
                    continue;
                const QString text = model.data(index, Qt::DisplayRole).toString();
                if (text.trimmed().isEmpty())
                    continue;
                QStyleOptionViewItem option;
                option.initFrom(view);
                option.rect = cell;
                option.font = view->font();
                option.fontMetrics = view->fontMetrics();
                option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
                // Wrapping is not asked for, so a standard delegate answers with the width of the
                // unbroken text. The margins worked out below rely on that.
                option.features = QStyleOptionViewItem::HasDisplay;
                QAbstractItemDelegate* delegate = view->itemDelegateForIndex(index);
                if (delegate == nullptr)
                    continue;
                // A tree's cell of the first column already stands after its branch lines.
                int needed = delegate->sizeHint(option, index).width();
                if (wraps) {
                    // A wrapping cell breaks between words and between Japanese letters, never
                    // inside a number or a word of Latin letters.
                    const QFontMetrics fm(model.data(index, Qt::FontRole).canConvert<QFont>()
                                              ? qvariant_cast<QFont>(model.data(index, Qt::FontRole))
                                              : view->font());
                    // What the hint holds beyond the text, such as margins and an icon. A hint of
                    // 110 for a text of 100 leaves 10; if the longest word is 40, the cell needs
                    // 50 and a column of 60 is wide enough.
                    const int margins = needed - fm.size(0, text).width();
                    int widest = 0;
                    QString run;
                    // The added space closes the last run; without it a number at the end of the
                    // text would not be measured. In "合計 1234567 円" the digits are the one run
                    // that counts.
                    for (const QChar letter : text + QLatin1Char(' ')) {
                        if (letter.isSpace() || letter.unicode() >= 0x2E80) {
                            widest = std::max(widest, fm.horizontalAdvance(run));
                            run.clear();
                        } else {
                            run += letter;
                        }
                    }
                    // Text with no unbreakable run, such as Japanese letters alone, can break
                    // anywhere and needs 0, so it is not reported.
                    needed = widest > 0 ? widest + margins : 0;
                }
                if (needed > cell.width()) {
                    cutColumns.insert(column);
                    add(text, needed, cell.width());
                }
            }
        }
    }
    return findings;
}

// Keeps the findings that no entry covers. An entry that matches nothing is not reported, so an
// outdated one goes unnoticed.
QStringList LayoutChecker::unallowed(const std::vector<Finding>& findings, const std::vector<Allowed>& allowed)
{
    QStringList out;
    for (const Finding& finding : findings) {
        const bool known = std::any_of(allowed.begin(), allowed.end(),
                                       [&](const Allowed& entry) { return allows(entry, finding.windowClass, finding); });
        if (!known)
            out << finding.toString();
    }
    return out;
}

QStringList LayoutChecker::cellFaults(QWidget& window, const std::vector<Allowed>& allowed) const
{
    return unallowed(checkCells(window), allowed);
}

// Includes the findings of checkCells(), so a caller of readingFaults() gets those of cellFaults()
// as well.
std::vector<Finding> LayoutChecker::checkReading(QWidget& window) const
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    std::vector<Finding> findings;
    const QString windowClass = QString::fromLatin1(window.metaObject()->className());
    const QString windowName = QStringLiteral("%1「%2」").arg(windowClass, window.windowTitle());
    // A label of a panel that says what a button of the panel says names one command twice.
    const auto shownCaption = [](const QWidget& w) {
        return w.isVisible() && !zxforms::isKeptForKeyboardOnly(w);
    };
    // Ampersands are dropped on both sides, so a label "Open" and a button "&Open" are the same
    // caption.
    const auto plain = [](QString text) { return text.remove(QLatin1Char('&')).trimmed(); };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!shownCaption(*label) || plain(label->text()).isEmpty() || label->parentWidget() == nullptr)
            continue;
        // Compares siblings only; the same words in another panel are no repetition.
        for (const QAbstractButton* button : label->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
            // The buddy of a label is exempt, because there the label is meant to name the button.
            // An empty button cannot match, as blank labels were skipped above.
            if (shownCaption(*button) && label->buddy() != button && plain(button->text()) == plain(label->text()))
                findings.push_back(Finding{FindingKind::SameCaption, windowClass, windowName, describe(*label), describe(*button),
                                           0, 0, button->text(), placeOf(*label, window)});
        }
    }
    // The loop keeps the returned vector alive until it ends, so its elements may be moved out.
    for (Finding& finding : checkCells(window))
        findings.push_back(std::move(finding));
    return findings;
}

QStringList LayoutChecker::readingFaults(QWidget& window, const std::vector<Allowed>& allowed) const
{
    return unallowed(checkReading(window), allowed);
}

// Calls itself for each page it turns to, which is how tab widgets nested inside a page are
// reached once they are visible. Both sets of results are shared by reference through all levels.
void LayoutChecker::visitPages(QWidget& window, std::set<QWidget*>& cycled, std::vector<Finding>& findings) const
{
    for (Finding& finding : check(window)) {
        const QString text = finding.toString();
        // Controls outside the tab pages are measured again for each page and would otherwise be
        // reported as often as pages are turned.
        if (std::none_of(findings.begin(), findings.end(), [&](const Finding& f) { return f.toString() == text; }))
            findings.push_back(std::move(finding));
    }
    for (QTabWidget* pages : window.findChildren<QTabWidget*>()) {
        // A tab widget is entered in the set before its pages are turned. The inner calls see it
        // again and would turn it without end if the failed insert did not stop them.
        if (!pages->isVisible() || isInnerPart(*pages, window) || !cycled.insert(pages).second)
            continue;
        const int shown = pages->currentIndex();
        for (int i = 0; i < pages->count(); ++i) {
            // The page in front was covered by the check above. With three pages and page 1 in
            // front, pages 0 and 2 are turned to here; hidden and disabled ones are left out, as a
            // person cannot open them.
            if (i == shown || !pages->isTabVisible(i) || !pages->isTabEnabled(i))
                continue;
            pages->setCurrentIndex(i);
            // The new page has to be shown and laid out before it is measured, so the posted
            // events are delivered first.
            QCoreApplication::sendPostedEvents();
            visitPages(window, cycled, findings);
        }
        // Puts the first page back, so that outer calls and the caller find the window as it was.
        // Turning pages emits the usual signals, so slots connected to them run during a check.
        pages->setCurrentIndex(shown);
        QCoreApplication::sendPostedEvents();
    }
}

std::vector<Finding> LayoutChecker::checkEveryPage(QWidget& window) const
{
    // The window as a person sees it: the layouts its last changes asked for are done.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    std::set<QWidget*> cycled;
    std::vector<Finding> findings;
    visitPages(window, cycled, findings);
    // A window must fit the smallest screen, or scroll within it: its layout may not hold it
    // wider or taller than that screen.
    if (window.isWindow()) {
        // Takes the larger value for width and height separately: a hint of 900 by 500 and a set
        // minimum of 800 by 600 give 900 by 600. Runs after the tab widgets are back on their
        // first page.
        const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
        const QSize screen = smallestScreen();
        const QString windowClass = QString::fromLatin1(window.metaObject()->className());
        const QString windowName = QStringLiteral("%1「%2」").arg(windowClass, window.windowTitle());
        const auto tooLarge = [&](const char* AWhat, int AMeasured, int AAvailable) {
            if (AMeasured > AAvailable)
                findings.push_back(Finding{FindingKind::TooLarge, windowClass, windowName, windowClass, QString(),
                                           AMeasured, AAvailable, QString::fromLatin1(AWhat), QString()});
        };
        tooLarge("width", least.width(), screen.width());
        tooLarge("height", least.height(), screen.height());
    }
    return findings;
}

// The kind and the window class must agree, then the names as describe() writes them. An entry
// cannot tell apart two widgets that are described alike.
bool LayoutChecker::allows(const Allowed& entry, const QString& windowClass, const Finding& finding)
{
    if (entry.kind != finding.kind || windowClass != QLatin1String(entry.windowClass))
        return false;
    const auto names = [](const QString& described, const char* name) {
        return described == QString::fromUtf8(name);
    };
    // An entry with one name covers an overlap on either side, since the order of a pair follows
    // the order of the children. For other pairs, such as equal captions, the single name must be
    // the first widget.
    if (entry.other == nullptr)
        return names(finding.widget, entry.widget) || (finding.kind == FindingKind::Overlap && names(finding.other, entry.widget));
    // With two names both must match, in either order.
    return (names(finding.widget, entry.widget) && names(finding.other, entry.other))
           || (names(finding.widget, entry.other) && names(finding.other, entry.widget));
}

// Covers what checkEveryPage() finds; cut cells and labels that repeat a button come from
// cellFaults() and readingFaults().
QStringList LayoutChecker::faults(QWidget& window, const std::vector<Allowed>& allowed) const
{
    QStringList out;
    for (const Finding& finding : checkEveryPage(window)) {
        const bool known = std::any_of(allowed.begin(), allowed.end(),
                                       [&](const Allowed& entry) { return allows(entry, finding.windowClass, finding); });
        if (!known)
            out << finding.toString();
    }
    return out;
}

} // namespace layoutcheck

namespace layoutcheck {

// Leaves the window at its new size, so later checks on the same window measure it in that state.
std::vector<Finding> LayoutChecker::checkFits(QWidget& window, QSize screen) const
{
    // Shrinks and never enlarges. A window of 1400 by 700 on a screen of 1280 by 720 is asked to
    // be 1280 by 700; if its minimum width is 1350, Qt keeps it at that and the comparison below
    // reports 1350 > 1280.
    window.resize(window.size().boundedTo(screen));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QString windowClass = QString::fromLatin1(window.metaObject()->className());
    const QString windowName = QStringLiteral("%1「%2」").arg(windowClass, window.windowTitle());
    std::vector<Finding> findings;
    const auto tooLarge = [&](const char* AWhat, int AMeasured, int AAvailable) {
        if (AMeasured > AAvailable)
            findings.push_back(Finding{FindingKind::TooLarge, windowClass, windowName, windowClass, QString(), AMeasured,
                                       AAvailable, QString::fromLatin1(AWhat), QString()});
    };
    tooLarge("width", window.width(), screen.width());
    tooLarge("height", window.height(), screen.height());
    // Of the findings at this size, those about controls leaving their parent are kept; cut texts
    // and overlaps are dropped. Tab pages are not turned, so this holds for the pages in front.
    for (Finding& finding : check(window))
        if (finding.kind == FindingKind::Outside)
            findings.push_back(std::move(finding));
    return findings;
}

// Takes no allowed entries: whatever does not fit the given screen is returned.
QStringList LayoutChecker::fitFaults(QWidget& window, QSize screen) const
{
    QStringList out;
    for (const Finding& finding : checkFits(window, screen))
        out << finding.toString();
    return out;
}

} // namespace layoutcheck
