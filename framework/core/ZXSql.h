#pragma once

// The statement builder through which every data object reads and writes its rows.
//
// A caller names the run mode and the dataset, adds tables, columns, conditions,
// ordering and hierarchical clauses and one parameter per value, then runs the
// statement on the host database:
//
//   TZXSQL& s = ZXS();
//   s.Ini(gFuncParam->clQuery1, rmSelect);
//   s.AddTable("BASIC.職員マスタ");
//   s.AddField("職員姓,職員名");
//   s.AddWhereEqual("職員ＣＤ", FSyokuinCD);
//   s.Run();
//   if (!s.Error() && !s.GetEOF())
//       s.LoadClass("職員姓", FSei);
//   s.Fin();
//
// The statement text is written one piece per line, each line ended by CR LF, exactly
// as the run mode prescribes (see the text builders in ZXSqlText.cpp). Values are
// always bound as parameters; only condition texts written by the calling program go
// into the statement as text.
//
// A failed open or execution is caught: Error() turns true, ErrorMsg() holds the
// engine's messages, and unless the dialog was suppressed (RunSilent, or
// SetShowErrDlg(false)) the user is shown "データベースエラーです。" with the messages
// (and, for executed statements, the SQL text). Error 955 (the object exists already)
// of an executed statement counts as success. Binding a parameter the statement does
// not have, or a field the table lacks, is no database failure: the access layer's
// error reaches the caller of Run.

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using rtl::TDateTime;

namespace db {
class Binding;
class Database;
class Dataset;
class Field;
class Query;
class Table;
} // namespace db

class TZXBoolean;
class TZXDate;
class TZXSQL;
class TZXTime;
class TZXUpdateInfo;
class TZXUpdateInfoEx;

enum TRunMode : quint8 {
    rmNone,
    rmSelect,
    rmInsert,
    rmUpdate,
    rmDelete,
    rmTblSelect,  // a table opened by name and searched by key (blobs, long texts)
    rmTblInsert,  // a new row posted into a table opened by name
    rmStoredProc, // no engine of this system has stored procedures (see Run)
};

enum TZXDataSetType : quint8 { zdtQuery, zdtTable, zdtStoredProc };

// How a parameter's value is given.
enum TParamType : quint8 {
    ptNone,        // a pure condition text, nothing bound
    ptClass,       // the value of a field-type object (or string list)
    ptClasses,     // a condition with several named objects (AddWhereParam)
    ptString,      // String1 as text
    ptInteger,     // String1 as an integer, -1 when it is not a number
    ptDateTime,    // DateTime1
    ptSysDateTime, // no value: the server's current date and time
};

enum TLoadTimeType : quint8 {
    ltTime,     // the column holds hhmm
    ltMinValue, // the column holds minutes since midnight
};

// Parameter names paired with the objects whose values they bind, in order. The
// objects belong to the caller.
class TZXParamObjects : public TZXObject {
    ZX_CLASS(TZXParamObjects)
public:
    using Pair = std::pair<QString, const TObject*>;

    TZXParamObjects() = default;

    void Clear() override { FPairs.clear(); }
    void Assign(const TZXObject* Source) override;

    void Add(const QString& AName, const TObject* AObject) { FPairs.emplace_back(AName, AObject); }
    int Count() const { return static_cast<int>(FPairs.size()); }
    const std::vector<Pair>& Pairs() const { return FPairs; }

private:
    std::vector<Pair> FPairs;
};

// One parameter or one condition of a statement.
class TZXParam : public TZXData {
    ZX_CLASS(TZXParam)
public:
    explicit TZXParam(TObject* AOwner = nullptr);

    // The name, the pairs, the object and both texts; the kind and the date-time stay.
    void Clear() override;
    // The name, the pairs, the object, both texts, the kind and the date-time.
    void Assign(const TZXObject* Source) override;

    // A named parameter that has nothing to bind (a class parameter without an object,
    // an integer parameter without a text); it is skipped when binding.
    bool IsInvalid() const;

    TParamType ParamType = ptNone;
    // The name as written after the colon; double quotes in it are dropped when binding.
    TZXText* Param;
    // The object whose value is bound (ptClass); not owned.
    const TObject* Obj = nullptr;
    // ptString: the value; ptInteger: the value as text; a boolean object: the text
    // bound for false; a condition: its text.
    QString String1;
    // A boolean object: the text bound for true.
    QString String2;
    TDateTime DateTime1 = 0;
    // ptClasses: the names and objects bound one after the other.
    TZXParamObjects* ObjList;
};

// A column of a select's rows read by its position: the position is looked up by the
// name once for each statement a builder runs, not on every row (a day's load reads
// dozens of columns of thousands of rows). The same column may be read through
// another builder or another statement: the position is looked up again for it.
class TZXSQLColumn {
public:
    explicit TZXSQLColumn(QString AName) : FName(std::move(AName)) {}
    const QString& Name() const { return FName; }

private:
    friend class TZXSQL;
    QString FName;
    const TZXSQL* FSql = nullptr;  // the builder whose statement the position belongs to
    quint64 FStatement = 0;        // that builder's statement number
    int FIndex = -1;               // -1: read by the name (a table, or no such column)
    // The class of the object last read into and how LoadClass reads into that class:
    // row after row the column fills objects of one class.
    const zx::ClassInfo* FObjectClass = nullptr;
    quint8 FObjectKind = 0;
};

class TZXSQL : public TZXObject {
    ZX_CLASS(TZXSQL)
public:
    TZXSQL();
    ~TZXSQL() override;

    // Empties every part of the statement, clears the error and its texts and shows
    // errors again; the run mode, the dataset, the distinct flag and the row limit stay.
    void Clear() override;
    // Clear, then the source's run mode, tables, columns, parameters, conditions,
    // grouping, ordering and clauses. Dataset, database, distinct flag, row limit and
    // error state are not copied.
    void Assign(const TZXObject* Source) override;

    // --- Building a statement -------------------------------------------------------

    // Starts a new statement on the dataset (a query, or a table in the table modes;
    // none in a table mode: the builder's own table on the host's database). Takes the
    // host database when none is set yet. Empties every part, clears the error, the
    // distinct flag and the texts, and shows errors again; a parameter queued by
    // AddWhereParam and the row limit stay.
    void Ini(db::Dataset* DataSet, TRunMode RunMode);

    void AddTable(const QString& TableName, const QString& AliasName = QString());
    // One column per comma-separated piece; blanks and double quotes inside a piece
    // stay, a full-width "＊" becomes a double quote and a full-width "＠" a blank.
    void AddField(const QString& Field);
    void AddGroupBy(const QString& GroupBy);
    void AddOrderBy(const QString& OrderBy);
    // An ordering term of a hierarchical select: every ordering term then follows
    // "Order Siblings By".
    void AddOrderSiblingsBy(const QString& OrderBy);

    // A condition text with one parameter bound to the object.
    void AddWhere(const QString& AWhere, const QString& AParam, const TObject* AZXObject);
    // "AWhere = :AWhere": the column name doubles as the parameter name.
    void AddWhereEqual(const QString& AWhere, const TObject* AZXObject);
    // "AWhere ASign :AWhere".
    void AddWhereAnySign(const QString& AWhere, const QString& ASign, const TObject* AZXObject);
    // Queues a parameter for the next AddWhereString.
    void AddWhereParam(const QString& AParam, const TObject* AZXObject);
    // A condition written by the calling program, with the queued parameters.
    void AddWhereString(const QString& AWhereString);
    // AField between the two dates.
    void AddWhereDateBetween(const QString& AField, TDateTime AFrDate, TDateTime AToDate);
    // The row's period from AFrField to AToField overlaps the period of the two dates.
    void AddWhereDateRange(const QString& AFrField, const QString& AToField, TDateTime AFrDate, TDateTime AToDate);
    // The same with date objects: a null date leaves its side of the period open, a
    // null column end counts as open; with both dates null nothing is added.
    void AddWhereDateRange2(const QString& AFrField, const QString& AToField, const TZXDate* AFrDate,
                            const TZXDate* AToDate);
    // The start and link conditions of a hierarchical select.
    void AddStartWith(const QString& AStartWith);
    void AddConnectByPrior(const QString& AConnectByPrior);
    // Each blank-separated keyword (half- or full-width blanks) must occur anywhere in
    // the column, letter case ignored; the keyword conditions are joined by AJoinStr
    // ("and", "or"). The keywords are written as string literals with their quotes
    // doubled. No keyword, no condition.
    void AddWhereSearchKeyword(const QString& AField, const QString& ASearchKeyword, const QString& AJoinStr);

    // A key value of a table search (rmTblSelect): a parameter without a column.
    void AddKey(const QString& AKey, const TObject* AZXObject);
    // A column with its value, for inserts, updates and the table modes.
    void SaveClass(const QString& AParam, const TObject* AObject);
    void SaveString(const QString& AParam, const QString& AString);
    // The boolean object's value stored as one of the two texts.
    void SaveBoolean(const QString& AParam, const TZXBoolean* AObject, const QString& AFalseValue,
                     const QString& ATrueValue);
    void SaveInteger(const QString& AParam, int AInteger);
    void SaveDateTime(const QString& AParam, TDateTime ADateTime);
    // The server's current date and time.
    void SaveSysDateTime(const QString& AParam);
    // With a dataset: stamps the save of ZXData by the staff member, then the columns
    // 作成日時, 作成者ＣＤ, 更新日時 and 更新者ＣＤ.
    void SaveUpdateInfo(TZXUpdateInfo* UpdateInfo, const TZXData* ZXData, int LoginSyokuinCD);
    // With a dataset: stamps the save by the user, then 作成日時, 作成者ID, 更新日時 and
    // 更新者ID.
    void SaveUpdateInfoEx(TZXUpdateInfoEx* AUpdateInfoEx, const TZXData* AZXData, int ALoginID);

    // --- Running (ZXSqlRun.cpp) -------------------------------------------------------

    // Writes, binds and runs the statement of the run mode; nothing without a dataset.
    // A select is on its first row afterwards. A delete runs one statement per table,
    // all of them even when one fails. Whatever happens, the row limit goes back to 0
    // and errors are shown again afterwards.
    void Run();
    // Run without showing a failure: the caller reads ErrorMsg and SQLText.
    void RunSilent();
    void Next();
    // Closes the dataset.
    void Fin();
    // True without a dataset, and after a table search that found no row; otherwise
    // the end of the rows.
    bool GetEOF() const;

    // --- The current row -------------------------------------------------------------

    // Reads the column into the field-type object (or string list) by its kind. A null
    // column gives a null value; decimals keep 15 significant digits. Long XML texts,
    // pictures and streams are read only from a table.
    void LoadClass(const QString& AField, TObject* AObject);
    // True when the column's text equals ATrueCondition exactly.
    void LoadBoolean(const QString& AField, TZXBoolean* AZXBoolean, const QString& ATrueCondition);
    // Empty, -1 and 0 without a dataset.
    QString LoadString(const QString& AField) const;
    int LoadInteger(const QString& AField) const;
    TDateTime LoadDateTime(const QString& AField) const;
    void LoadTime(const QString& AField, TZXTime* AZXTime, TLoadTimeType ALoadTimeType);
    void LoadUpdateInfo(TZXUpdateInfo* UpdateInfo);
    void LoadUpdateInfoEx(TZXUpdateInfoEx* AUpdateInfoEx);
    // The same reads of a column by its position (see TZXSQLColumn): the same values and
    // the same failures as by the name.
    void LoadClass(TZXSQLColumn& AField, TObject* AObject);
    void LoadBoolean(TZXSQLColumn& AField, TZXBoolean* AZXBoolean, const QString& ATrueCondition);
    QString LoadString(TZXSQLColumn& AField) const;
    int LoadInteger(TZXSQLColumn& AField) const;
    TDateTime LoadDateTime(TZXSQLColumn& AField) const;

    // --- Transactions ------------------------------------------------------------------

    // Starts a transaction on the database (the host's when none is set). A second
    // start on the same connection is refused by the database layer.
    void StartTransaction();
    // Rolls back when the last run failed, commits otherwise.
    void EndTransaction();

    // --- The guarded database calls ------------------------------------------------------

    // Opens the query or table. A database failure is caught: ErrorMsg gets the
    // messages, the user is shown them, the result is false.
    bool DBOpenSQL(db::Dataset* DataSet);
    // As DBOpenSQL without showing anything.
    bool DBOpenSQL2(db::Dataset* DataSet);
    // Executes the query; a failure is shown with the SQL text.
    bool DBExecSQL(db::Query* DataSet);
    // Executes the query; ASQL receives its text, AErrorMsg the engine's messages of a
    // failure. Nothing is shown.
    bool DBExecSQL2(db::Query* DataSet, QString& ASQL, QString& AErrorMsg);

    // --- Properties ------------------------------------------------------------------

    bool Error() const { return FError; }
    const QString& ErrorMsg() const { return FErrorMsg; }
    // The text of the last insert, update or delete run with the dialog suppressed.
    const QString& SQLText() const { return FSQLText; }
    bool ShowErrDlg() const { return FShowErrDlg; }
    void SetShowErrDlg(bool Value) { FShowErrDlg = Value; }
    TRunMode RunMode() const { return FRunMode; }
    void SetRunMode(TRunMode Value) { FRunMode = Value; }
    TZXDataSetType DataSetType() const;
    const QStringList& TableList() const { return FTableList; }
    const QStringList& FieldList() const { return FFieldList; }
    const QStringList& GroupByList() const { return FGroupByList; }
    const QStringList& OrderByList() const { return FOrderByList; }
    TZXList* ParamList() const { return FParamList.get(); }
    TZXList* WhereParamList() const { return FWhereParamList.get(); }
    bool IsDistinct() const { return FDistinct; }
    void SetIsDistinct(bool Value) { FDistinct = Value; }
    // When above 0, the next select returns at most this many rows.
    int SelectLimitCnt() const { return FSelectLimitCnt; }
    void SetSelectLimitCnt(int Value) { FSelectLimitCnt = Value; }
    db::Database* DataBase() const { return FDataBase; }
    void SetDataBase(db::Database* Value) { FDataBase = Value; }
    db::Dataset* DataSet() const { return FDataSet; }

protected:
    // The locking clause written as the last line of a select; empty for none. The
    // builder itself never sets one; a descendant that locks rows does.
    const QString& ForUpdate() const { return FForUpdate; }
    void SetForUpdate(const QString& Value) { FForUpdate = Value; }
    // Binds the value of a field-type object (or string list) to the parameter (or, in
    // the table modes, the field) of that name by the object's kind; a boolean binds
    // one of the two texts. Long XML texts, pictures and streams go only into tables.
    virtual void BindObject(const TObject* AObject, const QString& AFalseText, const QString& ATrueText,
                            const QString& AParam);
    // The parameter of the query, or the field of the table in the table modes, of
    // that name (double quotes dropped).
    db::Binding ParamBinding(const QString& AParam) const;

private:
    // The statement texts of the run modes (ZXSqlText.cpp), one piece per line.
    QString SelectText() const;
    QString InsertText() const;
    QString UpdateText() const;
    QString DeleteText(const QString& ATable) const;
    void AddWhereTextPieces(QStringList& APieces) const;

    // Execution helpers (ZXSqlRun.cpp).
    db::Query& RequireQuery() const;
    db::Table& RequireTable() const;
    void TakeHostDatabase();
    bool ExecuteStatement(db::Query& AQuery);
    bool OpenTable(db::Table& ATable);
    // Runs a statement of a table (a key search, a post); false with ErrorMsg set when
    // the engine failed, after showing the failure unless the dialog is suppressed.
    bool RunTableStatement(const std::function<void()>& AStatement);
    void BindConditions();
    void SetParam(const TZXParam& AParam);
    // The column's field of the current row: by its position in the rows of the present
    // statement, looked up when the column was last read for another statement.
    db::Field ColumnField(TZXSQLColumn& AColumn) const;
    // What LoadClass reads a field into, decided by the object's class alone.
    enum class TLoadKind : quint8;
    static TLoadKind LoadKindOf(const TObject* AObject);
    // The current row's field (AField() gives it, read only for the kinds that take it)
    // into the object of that kind.
    template <class FieldOf>
    void LoadField(const FieldOf& AField, TObject* AObject, TLoadKind AKind) const;
    // A new statement: positions looked up for the one before no longer hold.
    void NextStatement() { ++FStatement; }
    void ClearParts();

    std::unique_ptr<db::Table> FTableTemp;
    QString FTableTempDatabaseName;
    db::Dataset* FDataSet = nullptr;
    db::Database* FDataBase = nullptr;
    TRunMode FRunMode = rmNone;
    bool FDistinct = false;
    QStringList FFieldList;
    QStringList FTableList;
    std::unique_ptr<TZXList> FParamList;
    std::unique_ptr<TZXList> FWhereParamList;
    std::vector<TZXParamObjects::Pair> FAddWhereParamList;
    QStringList FGroupByList;
    QStringList FOrderByList;
    QString FOrderByKeyword;
    QString FStartWith;
    QString FConnectByPrior;
    QString FForUpdate;
    bool FError = false;
    QString FErrorMsg;
    QString FSQLText;
    bool FShowErrDlg = true;
    QString FStoredProcName;
    int FSelectLimitCnt = 0;
    quint64 FStatement = 1;
};

// The two statement builders of one module: ZXS for almost everything, ZXS2 for a
// second statement while the first is still open. Each module owns its pair, so
// one module's show never re-points a statement another module has open.
struct TZXStatementBuilders {
    TZXSQL First;
    TZXSQL Second;
};

// The builders of the module whose code runs now: the module host makes a
// module's pair current whenever it enters that module. Outside any module
// (the host, the framework's own tests) the framework's own pair serves.
TZXSQL& ZXS();
TZXSQL& ZXS2();
// Makes the pair current (null: the framework's own) and gives the one that was.
TZXStatementBuilders* ZXSetCurrentStatementBuilders(TZXStatementBuilders* ABuilders);

namespace zx {

// Deletes, table after table, the rows that the scope's conditions select, each with
// a statement of its own on the dataset; false at the first failure (shown by the
// builder), the later tables left alone.
bool DeleteInScope(TZXSQL& ASql, db::Dataset* ADataSet, const QStringList& ATables,
                   const std::function<void(TZXSQL&)>& AAddScope);

} // namespace zx
