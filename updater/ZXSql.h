#pragma once

// The update program's statement builder: the framework's builder on the
// update program's own connection, with the operations this generation adds.
//
// Everything the framework's builder does and this generation keeps is the
// framework's (inherited). What this generation adds:
//   - the host database is the main connection of the program's context;
//   - moving to the first and previous row, a key search on a table, whether
//     the dataset is open, its row count, a column as a variant and the error
//     as JSON;
//   - long XML texts, pictures and streams load from queries as well as tables;
//   - a stored-procedure run fails as a database error that names the
//     procedure (no engine of this system has stored procedures).
//   - a select may lock the rows it reads ("for update");
//   - streams bind to query parameters as well as table fields; long XML texts
//     and pictures bind nowhere.

#include "framework/core/ZXSql.h"

#include <QString>
#include <QVariant>

namespace updater {

class TFuncParam;

// The program's context, whose main connection the builders take as their
// host database. The program sets it when it starts and clears it when it ends.
void SetFuncParam(TFuncParam* AFuncParam);
TFuncParam* FuncParam();

class TZXSQL : public ::TZXSQL {
    ZX_CLASS(TZXSQL)
public:
    TZXSQL();

    // The framework's Ini, after taking the program's main connection when no
    // database is set.
    void Ini(db::Dataset* DataSet, TRunMode RunMode);
    // The framework's Clear; the procedure name and its failure go as well.
    void Clear() override;

    // Makes a select lock the rows it reads: "for update wait AWaitTime" waits at
    // most that many seconds for another transaction's lock, "for update nowait"
    // (AWaitTime 0) fails at once. Written as the last line of the select.
    void AddForUpdate(int AWaitTime);

    void SetStoredProcName(const QString& AStoredProcName) { FStoredProcName = AStoredProcName; }
    const QString& StoredProcName() const { return FStoredProcName; }
    const QString& DataBaseName() const { return FDataBaseName; }
    void SetDataBaseName(const QString& Value) { FDataBaseName = Value; }

    // The framework's Run; a stored procedure (with a dataset) fails: Error,
    // ErrorMsg with the procedure's name, and the message unless suppressed.
    void Run();
    void RunSilent();
    // The framework's, on the program's main connection; a failed procedure run
    // rolls back.
    void StartTransaction();
    void EndTransaction();

    // The last run failed (a stored procedure included).
    bool Error() const;
    const QString& ErrorMsg() const;
    // {"code":"DBError","message":ErrorMsg} as compact JSON.
    QString GetErrorJSONMsg() const;
    QString ErrorJSONMsg() const { return GetErrorJSONMsg(); }

    // The first and the previous row of a query (nothing without a dataset).
    void First();
    void Prior();
    // False without a dataset or without value parameters; otherwise the table
    // is searched by the value parameters as its key: true when a row has it.
    bool GotoKey();
    // The dataset is open; false without one.
    bool IsActive() const;
    // The dataset's rows; -1 without one (a table holds the row it found).
    int GetRecordCount() const;
    int RecordCount() const { return GetRecordCount(); }
    // The column of the current row as a variant; an empty text without a dataset.
    QVariant LoadVariant(const QString& AField) const;

    // The framework's, except that long XML texts (the column's text), pictures
    // and streams (the blob) load from queries too.
    void LoadClass(const QString& AField, TObject* AObject);

protected:
    // A stream that holds bytes binds as a blob in every mode; long XML texts and
    // pictures bind in no mode; every other kind as the framework binds it.
    void BindObject(const TObject* AObject, const QString& AFalseText, const QString& ATrueText,
                    const QString& AParam) override;

private:
    void TakeProgramDatabase();

    QString FStoredProcName;
    QString FDataBaseName;
    bool FProcError = false;
    QString FProcErrorMsg;
};

// The program's two statement builders, created on first use.
TZXSQL& ZXS();
TZXSQL& ZXS2();

} // namespace updater
