#pragma once

// The controls the statement screen's pages are made of, named as the screen refers to them.

class QLabel;
class QPushButton;
class QString;
class QWidget;
class TZXEdit;
class TZXStringDataGrid;

namespace statementeditor {

// An edit of at most maxLength characters (no limit for 0); digits only, right-aligned,
// unless digits is false.
TZXEdit* numberEdit(QWidget* parent, const char* name, int maxLength, bool digits = true);
QPushButton* button(QWidget* parent, const char* name, const QString& caption);
QLabel* label(QWidget* parent, const char* name, const QString& text);
QLabel* label(QWidget* parent, const char* name);
// A grid of the columns and rows (the first row its title), without stripes.
TZXStringDataGrid* grid(QWidget* parent, const char* name, int cols, int rows);

} // namespace statementeditor
