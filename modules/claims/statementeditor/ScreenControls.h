#pragma once

// The controls the statement screen's pages are made of, named as the screen refers to them.

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;
class TZXEdit;
class TZXStringDataGrid;

#include <QString>

#include <functional>

namespace statementeditor {

// An edit of at most maxLength characters (no limit for 0); digits only, right-aligned,
// unless digits is false.
TZXEdit* numberEdit(QWidget* parent, const char* name, int maxLength, bool digits = true);
// The width of text an edit shows whole at its present font and style.
int shownTextWidth(const TZXEdit& edit);
// Makes the edit at least wide enough to show its widest value whole at its font.
void fitWidest(TZXEdit& edit, const QString& widest);
QPushButton* button(QWidget* parent, const char* name, const QString& caption);
QLabel* label(QWidget* parent, const char* name, const QString& text);
QLabel* label(QWidget* parent, const char* name);
// One of the buttons that end a dialog: its name and caption, where the screen keeps it and
// what a click does.
struct TClosingButton {
    const char* Name;
    QString Caption;
    QPushButton** Place;
    std::function<void()> Clicked;
};
// The buttons that end a dialog, at the right of a row.
QHBoxLayout* closingButtons(QWidget* parent, const TClosingButton& first, const TClosingButton& second);
// Esc presses the button of a dialog whose button answers it (when the button is enabled);
// true for Esc, which the dialog then takes.
bool escPresses(int key, QPushButton& button);
// A grid of the columns and rows (the first row its title), without stripes.
TZXStringDataGrid* grid(QWidget* parent, const char* name, int cols, int rows);
// The text as a whole number; false, after telling the user the text is none, when it is not.
bool wholeNumber(const QString& text, qint64& value);
// Gives an entry the background of one open to input (true) or the button face of one that
// is not (false).
void setInputColour(QWidget& control, bool open);
// Whether the entry has the background of one open to input.
bool hasInputColour(const QWidget& control);

} // namespace statementeditor
