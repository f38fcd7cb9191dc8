#pragma once

// Copying the latest plan or letter of another operation project, or of another
// recipient, into a recipient's month of the desk. The copy is a new document: its
// history number is drawn on saving, its key is the row's in the desk's month and it
// belongs to the desk's operation group and project.

namespace db {
class Database;
}

class TZLKangoJyohoteikyo;
class TZLKangoKeikakusyo;
class TZLKangoMonitor;
class TZXOpenKey;

// Makes ACopy a copy of ASource for the row's recipient in the desk's month, saved in one
// transaction of ADatabase; false, with the transaction rolled back, when a statement
// failed.
bool pFukusyaKeikakusyo(db::Database& ADatabase, TZLKangoKeikakusyo& ACopy, const TZLKangoKeikakusyo& ASource,
                        const TZLKangoMonitor& ARow, const TZXOpenKey& ADesk);
bool pFukusyaJyohoteikyo(db::Database& ADatabase, TZLKangoJyohoteikyo& ACopy, const TZLKangoJyohoteikyo& ASource,
                         const TZLKangoMonitor& ARow, const TZXOpenKey& ADesk);
