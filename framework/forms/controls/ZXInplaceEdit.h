#pragma once

// The in-place editor of the text grid's cells. Besides typing it offers two
// edit styles chosen per cell by the screen: an ellipsis button at the right
// edge that calls the screen back, and a drop-down button that opens a pick
// list under the cell filled by the screen. The grid makes the editor
// read-only for both styles, so such cells change only through the button or
// the list. The pick list is a borderless top-level list that closes on a
// choice and finds items by typing their first letters.

#include "framework/forms/controls/ZXStringDataGrid.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

class TInplaceEditList;

class TPopupListbox : public QListWidget {
    Q_OBJECT
public:
    explicit TPopupListbox(TInplaceEditList& editor);

    // One typed character at the time (milliseconds of a steady clock): a
    // pause of more than two seconds starts the search text afresh; the first
    // item that begins with the search text (letter case aside) is selected.
    void SearchKey(QChar key, qint64 milliseconds);
    QString SearchText() const { return m_searchText; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TInplaceEditList& m_editor;
    QString m_searchText;
    qint64 m_lastKeyTime = -1;
};

class TInplaceEditList : public QLineEdit {
    Q_OBJECT
public:
    TInplaceEditList(TZXStringDataGrid& grid, QWidget* parent);
    ~TInplaceEditList() override;

    // The editor moved to a cell: its style comes from the grid.
    void UpdateContents(int col, int row);
    TEditStyle EditStyle() const { return m_editStyle; }
    int Col() const { return m_col; }
    int Row() const { return m_row; }

    // Rows the open list shows; 0 for all its items.
    int DropDownRows = 0;

    TPopupListbox* EnsurePickList();
    TPopupListbox* PickList() const { return m_pickList; }
    bool ListVisible() const { return m_listVisible; }
    void OpenList();
    // Closes the list; with accept, its selected item becomes the cell's text.
    void CloseList(bool accept);
    void LoadPickList();
    // Enter, Escape and Alt+Up/Down for the list; true when the key was used.
    bool ProcessListKeys(int key, Qt::KeyboardModifiers shift);
    void FireEditButton();

    int ButtonWidth() const { return m_buttonWidth; }
    QRect ButtonArea() const;
    bool IsOnButton(const QPoint& point) const { return ButtonArea().contains(point); }
    bool ButtonPressed() const { return m_pressed; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Puts the text into the editor and the grid's cell.
    void takeValue(const QString& value);
    void setPressed(bool pressed);

    TZXStringDataGrid& m_grid;
    int m_buttonWidth;
    QPointer<TPopupListbox> m_pickList;
    TEditStyle m_editStyle = esPickList;
    int m_col = -1;
    int m_row = -1;
    bool m_listVisible = false;
    bool m_tracking = false;
    bool m_pressed = false;
    bool m_pickListLoaded = false;
};
