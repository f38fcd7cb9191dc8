#pragma once

// A pick list over a master table and the registration dialog behind it: the list shows a
// header row and one row per master row (one blank row while the master is empty), hands
// back the row chosen with 選択 (or a double click), and has rows registered, changed,
// copied and deleted through its registration dialog, which writes what it saved into the
// list's row. The owner says what the rows hold and how a row is read, saved and deleted;
// these classes hold the list handling and the questions and messages around it.

#include "platform/ui/Form.h"

#include <QSize>
#include <QString>
#include <QStringList>

class QPushButton;
class TZXStringDataGrid;

// A request of a pick list to its registration dialog.
struct TZXMasterRequest {
    QString CallerCaption;
    int Mode = 1;  // 1 new, 2 edit, 3 copy, 4 delete
};

class TZXMasterRegistration : public ui::Form {
    Q_OBJECT
public:
    // Mode 4 deletes the list's current row from the master (no dialog) and answers whether
    // it did; modes 1-3 show the dialog and answer whether it saved.
    bool Run(const TZXMasterRequest& request);

    // 保存: saves; a new entry may be followed by the next one in a new bottom row.
    void bibSaveClick();
    // 閉じる: asks first when something was typed.
    void bibCloseClick();
    // The list row the dialog writes to.
    int TargetRow() const { return m_target; }

protected:
    // The texts that close a save.
    struct Texts {
        QString NewSaved;    // the question after a new entry
        QString Changed;     // after a change
        QString Copied;      // after a copy
        QString Registered;  // after a new entry saved on closing
    };
    TZXMasterRegistration(TZXStringDataGrid& list, const Texts& texts, QWidget* parent);

    // False after showing why nothing was saved.
    virtual bool save() = 0;
    // False after showing why the row was not deleted.
    virtual bool deleteCurrent() = 0;
    // The fields emptied for the next new entry and the first of them focused.
    virtual void clearForNextEntry() = 0;

    // The row a showing of the mode writes to: the current row for a change, else the last.
    int targetRowFor(int mode) const;
    // An edit of a field, not while the dialog fills them itself.
    void markChanged();
    void resetChanged() { m_changed = false; }

    TZXStringDataGrid& m_list;
    TZXMasterRequest m_request;
    int m_target = 0;
    bool m_filling = false;

private:
    bool saveEntry();

    Texts m_texts;
    bool m_didSave = false;  // a save succeeded during this showing
    bool m_changed = false;
};

class TZXMasterPickList : public ui::Form {
    Q_OBJECT
public:
    // What the list is called and how its grid is laid out.
    struct Settings {
        const char* ObjectName;
        QString Caption;
        const char* GridName;
        const char* SelectName;   // the object name of 選択
        int Columns;
        QSize MinimumSize;
        int NameColumn;           // a row is in use when its name is not empty
        int KanaColumn;           // the first data row is in use when its kana is not empty
        int KeyColumn;            // a row can be chosen when its key is not empty
        QString Item;             // the master's item ("病名"): the messages name it
        QStringList NoRowToChoose;  // the texts shown when 選択 finds no row
    };

    TZXStringDataGrid* Grid = nullptr;
    QPushButton* SelectButton = nullptr;  // 選択
    QPushButton* bibSinki = nullptr;      // 新規
    QPushButton* bibSyusei = nullptr;     // 編集
    QPushButton* bibCopy = nullptr;       // 複写
    QPushButton* bibDel = nullptr;        // 削除
    QPushButton* bibModoru = nullptr;     // 閉じる

    void bibSentakuClick();
    void bibSinkiClick();
    void bibSyuseiClick();
    void bibCopyClick();
    void bibDelClick();
    void bibTojiruClick();
    // False after a failed read (shown); the list then shows no row.
    virtual bool fillList() = 0;

protected:
    TZXMasterPickList(const Settings& settings, QWidget* parent);

    virtual TZXMasterRegistration& registration() = 0;
    // The header texts, widths and hidden columns.
    virtual void layoutColumns() = 0;
    // Whether the row is the one the list was opened on.
    virtual bool isCurrent(int row) const = 0;
    // The row handed back to the opener.
    virtual void choose(int row) = 0;
    // After the rows are shown.
    virtual void shown() {}

    void doShow() override;
    // The grid emptied to the header and one blank row.
    void clearRows();

private:
    // False, after saying so, when the current row holds no entry.
    bool currentRowInUse(const QString& action);
    // A blank bottom row for a new entry, added when the first data row is in use.
    void addBottomRowIfUsed();
    // The bottom row removed again when it stayed empty.
    void dropEmptyBottomRow();
    // The row removed, the rows below moving up; the last data row is emptied instead.
    void removeRow(int row);

    Settings m_settings;
};
