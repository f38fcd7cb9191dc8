#pragma once

// The general name master BASIC.各種名称マスタ as the medical-institution dialog reads it:
// the names of one kind (区分) in code order, and one entry found by its name or code.

#include <QString>

class QComboBox;

namespace db {
class Database;
}

class TdamKakusyu {
public:
    explicit TdamKakusyu(db::Database& database) : m_database(database) {}

    // Fills the combo box with the names of the kind and selects the current name (none
    // when it is blank). 0; -2 when the kind is blank or has no rows; -1 after a database
    // error, whose native code is handed back.
    int fSetKakusyuCombo(const QString& current, const QString& kind, QComboBox& combo, int& errorCode);

    // The entry of the kind whose name (byCode 0) or code (byCode 1) equals the text: its
    // code and name. 0 found; -2 when the kind or the text is blank or nothing is found
    // (name and code then cleared); -1 after a database error.
    int fGetKakusyuMeisyo(int byCode, const QString& kind, QString& name, int& errorCode, QString& code);

private:
    db::Database& m_database;
};
