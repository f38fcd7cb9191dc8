#pragma once

// What a person would see wrong in a window as it is shown, measured at the font each
// control has: a caption wider than the room its control gives it (labels, buttons, check
// and radio boxes, a combo's current text, group box titles, page titles), two controls of
// one parent over each other, a control outside its window or its parent, a window without
// a title of its own, two buttons side by side with one caption and no name of what each
// acts on. Tests show a window offscreen and expect no finding, apart from the few a screen
// makes on purpose, which they name in an allow list.

#include <QSize>
#include <QString>
#include <QStringList>

#include <set>
#include <vector>

class QWidget;

namespace layoutcheck {

enum class FindingKind {
    TextCut,       // a caption wider than its room
    Overlap,       // two controls of one parent over each other
    Outside,       // a control not wholly inside its parent or its window
    NoTitle,       // the window has no title, or only the program's name
    SameCaption,   // two buttons of one parent with the same caption and the same (or no) accessible
                   // name, which no one can tell apart
    TooLarge,      // the window cannot be made as small as the screen it must fit
};

struct Finding {
    FindingKind kind;
    QString windowClass; // the window's class
    QString window;    // the window's class and title
    QString widget;    // the control's object name, or its class and text without one
    QString other;     // the second control of an overlap
    int measured = 0;  // what the text needs, or where the control ends
    int available = 0; // the room the control gives it, or where its parent ends
    QString text;      // the caption measured
    QString place;     // the named controls holding the control, outermost first

    QString toString() const;
};

// A finding a screen makes on purpose: the window's class, the control's object name (and
// for an overlap the other's), the kind, and why.
struct Allowed {
    const char* windowClass;
    const char* widget;
    FindingKind kind;
    const char* reason;
    const char* other = nullptr;
};

// The text of a kind, as findings print it.
QString kindName(FindingKind kind);

class LayoutChecker {
public:
    // The findings in the window and every control shown in it, the window's title included.
    std::vector<Finding> check(QWidget& window) const;

    // The findings of the window shown with each page of each of its page controls in turn
    // (the pages of a page control on a page as well), each finding once. Every page control
    // shows the page it showed before at the end. A window whose layout holds it larger than
    // the smallest screen is a finding too.
    std::vector<Finding> checkEveryPage(QWidget& window) const;

    // The findings of checkEveryPage() no allow entry names, each as text (empty when the
    // layout is sound), for an assertion's message.
    QStringList faults(QWidget& window, const std::vector<Allowed>& allowed = {}) const;

    // The findings of the window made to fit a screen of AScreen (it keeps a smaller size):
    // a width or height its layout will not give up, and every control the window then no
    // longer holds wholly, its buttons included.
    std::vector<Finding> checkFits(QWidget& window, QSize screen = smallestScreen()) const;
    // The findings of checkFits(), each as text; empty when the window fits.
    QStringList fitFaults(QWidget& window, QSize screen = smallestScreen()) const;

    // The smallest screen every window must fit, or scroll within.
    static QSize smallestScreen() { return QSize(1280, 1024); }

    // The cells and column titles of each list, grid and tree shown in the window whose text
    // needs more room than its column gives it, as the view's own drawing measures it: a time
    // whose first digit is cut, a number without its last. Only what is scrolled into view.
    std::vector<Finding> checkCells(QWidget& window) const;
    // The findings of checkCells() no allow entry names, each as text.
    QStringList cellFaults(QWidget& window, const std::vector<Allowed>& allowed = {}) const;

    // Whether an entry names the finding of the window's class.
    static bool allows(const Allowed& entry, const QString& windowClass, const Finding& finding);

    // What a reader finds cut or said twice beyond check(): the cells and column titles of
    // each list, grid and tree shown in the window whose text needs more room than its column
    // gives it, as the view's own drawing measures it (a time whose first digit is cut, a
    // number without its last; only what is scrolled into view), and a label of a panel that
    // says what a button of the panel says.
    std::vector<Finding> checkReading(QWidget& window) const;
    // The findings of checkReading() no allow entry names, each as text.
    QStringList readingFaults(QWidget& window, const std::vector<Allowed>& allowed = {}) const;

private:
    // The findings no allow entry names, each as text.
    static QStringList unallowed(const std::vector<Finding>& findings, const std::vector<Allowed>& allowed);
    void visitPages(QWidget& window, std::set<QWidget*>& cycled, std::vector<Finding>& findings) const;
};

} // namespace layoutcheck
