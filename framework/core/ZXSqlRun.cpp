// Running the builder's statements: binding parameters, reading the current row,
// guarded opens and executions, transactions.

#include "framework/core/ZXSql.h"
#include "framework/core/ZXFieldBinding.h"

#include "framework/core/TextConversion.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/core/ZXSqlRows.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/ZXUpdateInfo.h"

#include "framework/core/FuncParam.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "platform/rtl/StringList.h"

#include <QScopeGuard>

#include <functional>
#include <optional>

namespace {

using zx::zx_cast;

// Names quoted for the SQL text are looked up bare: "作成者ID" in double quotes becomes 作成者ID. The
// argument is a copy, so the caller's name keeps its quotes.
QString withoutDoubleQuotes(QString text)
{
    return text.remove(QLatin1Char('"'));
}

// The host's session is current while a table looks its database up by name.
class HostSessionScope {
public:
    HostSessionScope()
    {
        if (gFuncParam != nullptr)
            gFuncParam->StartSession();
    }
    ~HostSessionScope()
    {
        if (gFuncParam != nullptr)
            gFuncParam->endSession();
    }
    // A copy would end the session a second time when it is destroyed.
    HostSessionScope(const HostSessionScope&) = delete;
    HostSessionScope& operator=(const HostSessionScope&) = delete;
};

// Binds the value of a field-type object (or string list) to the target by the
// object's kind. Null values go in as empty text, which the database takes as null.
// Long XML texts, pictures and streams are stored only through the table modes.
void bindObject(const TObject* object, const QString& falseText, const QString& trueText, bool toTable,
                const std::function<db::Binding()>& target)
{
    // The first matching kind wins, so the order matters: TZXXMLText must be tested before
    // TZXText, or a long XML text would be bound as ordinary text outside the table modes as well.
    // An object of none of these kinds binds nothing.
    if (const auto* number = zx_cast<TZXNumber>(object)) {
        if (number->IsNull())
            target().setText(QString());
        else
            target().setInteger(number->Number());
    } else if (const auto* decimal = zx_cast<TZXFloat>(object)) {
        if (decimal->IsNull())
            target().setText(QString());
        else
            target().setFloat(decimal->Value());
    } else if (const auto* xml = zx_cast<TZXXMLText>(object)) {
        if (toTable)
            target().setText(rtl::joinLines(rtl::splitLines(xml->Text())));
    } else if (const auto* text = zx_cast<TZXText>(object)) {
        target().setText(text->Text());
    } else if (const auto* dateTime = zx_cast<TZXDateTime>(object)) {
        if (dateTime->IsNull())
            target().setText(QString());
        else
            target().setDateTime(dateTime->GetDateTime());
    } else if (const auto* date = zx_cast<TZXDate>(object)) {
        if (date->IsNull())
            target().setText(QString());
        else
            target().setDateTime(date->Date());
    } else if (const auto* dateTime2 = zx_cast<TZXDateTime2>(object)) {
        if (dateTime2->IsNull())
            target().setText(QString());
        else
            target().setDateTime(dateTime2->DateTime());
    } else if (const auto* flag = zx_cast<TZXBoolean>(object)) {
        target().setText(flag->Value() ? trueText : falseText);
    } else if (const auto* strings = zx_cast<TStringList>(object)) {
        // The whole list goes into one text; LoadField takes it apart again with SetCommaText.
        target().setText(strings->CommaText());
    } else if (const auto* time = zx_cast<TZXTime>(object)) {
        // A time is stored as a plain number, and LoadField reads it back as one.
        if (time->IsNull())
            target().setText(QString());
        else
            target().setInteger(time->Value());
    } else if (const auto* picture = zx_cast<TZXPicture>(object)) {
        // Unlike the kinds above, a null picture or stream sets nothing at all, so the target
        // keeps what it held.
        if (toTable && !picture->IsNull())
            target().setBlob(picture->SaveToBytes());
    } else if (const auto* stream = zx_cast<TZXMemoryStream>(object)) {
        if (toTable && !stream->IsNull())
            target().setBlob(stream->Bytes());
    }
}

} // namespace

void zx::bindFieldValue(const TObject* AObject, db::Binding ABinding)
{
    // The binding is handed in ready made, with no table mode behind it, so XML texts, pictures
    // and streams leave it untouched.
    bindObject(AObject, QString(), QString(), false, [&ABinding] { return ABinding; });
}

db::Query& TZXSQL::RequireQuery() const
{
    // The cast gives null both for a missing dataset and for a table, so one test covers the two.
    // The mismatch is raised to the caller and not recorded in FError.
    auto* query = dynamic_cast<db::Query*>(FDataSet);
    if (query == nullptr)
        throw db::DatabaseError(QStringLiteral("A select, insert, update or delete runs on a query."));
    return *query;
}

db::Table& TZXSQL::RequireTable() const
{
    auto* table = dynamic_cast<db::Table*>(FDataSet);
    if (table == nullptr)
        throw db::DatabaseError(QStringLiteral("The table modes run on a table."));
    return *table;
}

db::Binding TZXSQL::ParamBinding(const QString& AParam) const
{
    const QString plainName = withoutDoubleQuotes(AParam);
    // The one place that decides where a value goes: into a column of the table, or into a named
    // parameter of the query. The methods above it can therefore bind without knowing the run
    // mode.
    return DataSetType() == zdtTable ? RequireTable().value(plainName) : RequireQuery().parameter(plainName);
}

void TZXSQL::BindObject(const TObject* AObject, const QString& AFalseText, const QString& ATrueText,
                        const QString& AParam)
{
    // The target is looked up only when a value is really set. A parameter whose object is not
    // bound, such as a picture on a query, is thus never searched for by name.
    bindObject(AObject, AFalseText, ATrueText, DataSetType() == zdtTable, [this, &AParam] { return ParamBinding(AParam); });
}

void TZXSQL::SetParam(const TZXParam& AParam)
{
    if (FDataSet == nullptr || AParam.IsInvalid())
        return;
    const QString& name = AParam.Param->Text();
    switch (AParam.ParamType) {
    case ptString:
        ParamBinding(name).setText(AParam.String1);
        break;
    case ptInteger:
        // The -1 is handed over as the default for a text that is not a number.
        ParamBinding(name).setInteger(zx::strToIntDef(AParam.String1, -1));
        break;
    case ptDateTime:
        ParamBinding(name).setDateTime(AParam.DateTime1);
        break;
    case ptClass:
        BindObject(AParam.Obj, AParam.String1, AParam.String2, name);
        break;
    case ptClasses:
        // Each pair brings its own parameter name, while the texts for false and true are shared
        // by all objects of the list.
        for (const auto& [pairName, object] : AParam.ObjList->Pairs())
            BindObject(object, AParam.String1, AParam.String2, pairName);
        break;
    // Neither kind carries a value to bind.
    case ptNone:
    case ptSysDateTime:
        break;
    }
}

void TZXSQL::BindConditions()
{
    // Needs the statement text to be set already, since the parameters are looked up by name in
    // it.
    for (int index = 0; index < FWhereParamList->Count(); ++index)
        SetParam(*static_cast<const TZXParam*>(FWhereParamList->Items(index)));
}

bool TZXSQL::ExecuteStatement(db::Query& AQuery)
{
    // The unqualified calls here and below are the members taking pointers, not the functions of
    // the same names in zx. The two paths leave different traces: with the dialog, FErrorMsg ends
    // up holding message and SQL together; without it, FErrorMsg holds the message alone and
    // FSQLText the statement.
    if (FShowErrDlg)
        return DBExecSQL(&AQuery);
    return DBExecSQL2(&AQuery, FSQLText, FErrorMsg);
}

bool TZXSQL::OpenTable(db::Table& ATable)
{
    ATable.setTableName(FTableList.value(0));
    // Lives until the function returns, so both the database lookup and the open below run inside
    // the host's session.
    const HostSessionScope hostSession;
    if (&ATable == FTableTemp.get()) {
        // The builder's own table finds the host's connection by its database name in
        // the session now current, as every table object of the modules does.
        db::Database* database = nullptr;
        if (db::Session* session = CurrentSession())
            database = session->findDatabase(FTableTempDatabaseName);
        // Falls back to the builder's own database when there is no current session or it knows no
        // database of that name. A table supplied from outside skips this block and keeps the
        // database it has.
        ATable.setDatabase(database != nullptr ? database : FDataBase);
    }
    return FShowErrDlg ? DBOpenSQL(&ATable) : DBOpenSQL2(&ATable);
}

void TZXSQL::Run()
{
    NextStatement();
    // Row limit and silence hold for a single run. The guard resets them on every way out,
    // including the early return and an exception, so the next run starts without a limit and with
    // the dialog on.
    const auto resetAfterRun = qScopeGuard([this] {
        FSelectLimitCnt = 0;
        FShowErrDlg = true;
    });
    if (FDataSet == nullptr)
        return;
    // Closed before the mode is examined, so rows of the previous statement are gone even when the
    // mode is rmNone.
    FDataSet->close();
    switch (FRunMode) {
    case rmNone:
        break;
    case rmSelect: {
        db::Query& query = RequireQuery();
        QString text = SelectText();
        // Oracle numbers rows before it sorts them, so the limit has to stand outside the complete
        // select. With a limit of 10 the inner statement sorts first and the outer one keeps the
        // first 10 rows; a limit of 0 leaves the text as it is.
        if (FSelectLimitCnt > 0)
            text = QStringLiteral("select * from (") + text + QStringLiteral(") where rownum <= ") +
                   QString::number(FSelectLimitCnt);
        query.clearSql();
        query.addSql(text);
        BindConditions();
        // Both opens leave their message in FErrorMsg; they differ only in showing it. The cursor
        // is moved to the first row only when there is an open result.
        FError = !(FShowErrDlg ? DBOpenSQL(&query) : DBOpenSQL2(&query));
        if (!FError)
            query.first();
        break;
    }
    case rmInsert: {
        db::Query& query = RequireQuery();
        query.clearSql();
        query.addSql(InsertText());
        for (int index = 0; index < FParamList->Count(); ++index) {
            const auto& param = *static_cast<const TZXParam*>(FParamList->Items(index));
            if (param.ParamType != ptSysDateTime)
                SetParam(param);
        }
        FError = !ExecuteStatement(query);
        break;
    }
    case rmUpdate: {
        db::Query& query = RequireQuery();
        query.clearSql();
        query.addSql(UpdateText());
        // The new column values and the where conditions are two separate lists, and both must be
        // bound before the statement runs.
        for (int index = 0; index < FParamList->Count(); ++index)
            SetParam(*static_cast<const TZXParam*>(FParamList->Items(index)));
        BindConditions();
        FError = !ExecuteStatement(query);
        break;
    }
    case rmDelete: {
        // Every table is deleted from even after a failure; the first failure is the
        // one reported, so a later success cannot hide it.
        db::Query& query = RequireQuery();
        bool failed = false;
        QString failureMsg;
        QString failureSQL;
        for (const QString& table : std::as_const(FTableList)) {
            query.clearSql();
            query.addSql(DeleteText(table));
            // Every table has its own statement text, so the conditions are bound afresh for each.
            BindConditions();
            if (!ExecuteStatement(query) && !failed) {
                // Saved at once, because the next execution empties FErrorMsg. With three tables
                // and a failure on the second, the third is still deleted from, and afterwards the
                // message of the second is put back.
                failed = true;
                failureMsg = FErrorMsg;
                failureSQL = FSQLText;
            }
        }
        FError = failed;
        if (failed) {
            FErrorMsg = failureMsg;
            FSQLText = failureSQL;
        }
        break;
    }
    case rmTblSelect: {
        db::Table& table = RequireTable();
        FError = !OpenTable(table);
        if (!FError && FParamList->Count() > 0) {
            // The order is fixed: setKey starts the search key, SetParam then fills its columns
            // through ParamBinding, and gotoKey searches with them. Without parameters the table
            // just stays open where it is.
            table.setKey();
            for (int index = 0; index < FParamList->Count(); ++index)
                SetParam(*static_cast<const TZXParam*>(FParamList->Items(index)));
            // The search counts as failed only when it raises an engine error.
            FError = !RunTableStatement([&table] { table.gotoKey(); });
        }
        break;
    }
    case rmTblInsert: {
        db::Table& table = RequireTable();
        FError = !OpenTable(table);
        if (!FError) {
            // The new row must exist before SetParam can fill its columns, and post then writes
            // it. Only the post is guarded; an error while setting a value reaches the caller.
            table.insert();
            for (int index = 0; index < FParamList->Count(); ++index)
                SetParam(*static_cast<const TZXParam*>(FParamList->Items(index)));
            FError = !RunTableStatement([&table] { table.post(); });
        }
        break;
    }
    case rmStoredProc:
        throw db::DatabaseError(QStringLiteral("The database has no stored procedure %1.").arg(FStoredProcName));
    }
}

void TZXSQL::RunSilent()
{
    // Needs no reset here, as Run turns the dialog on again when it leaves.
    FShowErrDlg = false;
    Run();
}

void TZXSQL::Next()
{
    if (FDataSet == nullptr)
        return;
    // A table is advanced only while it is active; a missing dataset is ignored, so the call needs
    // no test around it.
    if (auto* query = dynamic_cast<db::Query*>(FDataSet))
        query->next();
    else if (auto* table = dynamic_cast<db::Table*>(FDataSet); table != nullptr && table->isActive())
        table->next();
}

void TZXSQL::Fin()
{
    NextStatement();
    if (FDataSet != nullptr)
        FDataSet->close();
}

bool TZXSQL::GetEOF() const
{
    if (const auto* table = dynamic_cast<const db::Table*>(FDataSet))
        return table->eof();
    if (const auto* query = dynamic_cast<const db::Query*>(FDataSet))
        return query->eof();
    // Without a dataset the end is reported at once, so a loop that reads until the end does not
    // start.
    return true;
}

void TZXSQL::LoadClass(const QString& AField, TObject* AObject)
{
    if (FDataSet == nullptr || AObject == nullptr)
        return;
    // The lookup is passed as a function, so LoadField searches for the column only if the kind of
    // object needs it.
    LoadField([&] { return zx::DataSetField(*FDataSet, AField); }, AObject, LoadKindOf(AObject));
}

void TZXSQL::LoadClass(TZXSQLColumn& AField, TObject* AObject)
{
    if (FDataSet == nullptr || AObject == nullptr)
        return;
    const zx::ClassInfo& objectClass = AObject->ClassType();
    // The kind found for a class is remembered in the column, which saves up to eleven casts per
    // value when many rows are read into objects of one class. An object of another class replaces
    // the remembered kind.
    if (AField.FObjectClass != &objectClass) {
        AField.FObjectKind = static_cast<quint8>(LoadKindOf(AObject));
        AField.FObjectClass = &objectClass;
    }
    LoadField([&] { return ColumnField(AField); }, AObject, static_cast<TLoadKind>(AField.FObjectKind));
}

db::Field TZXSQL::ColumnField(TZXSQLColumn& AColumn) const
{
    // The position is searched for once per builder and statement. If the column is found at
    // position 2 on the first row, FIndex becomes 2 and the following rows read field 2 directly.
    // Another builder or a changed FStatement forces a new search, since the same name may then
    // stand elsewhere.
    if (AColumn.FSql != this || AColumn.FStatement != FStatement) {
        const auto* query = dynamic_cast<const db::Query*>(FDataSet);
        const std::optional<int> index =
            query != nullptr ? query->fieldIndex(withoutDoubleQuotes(AColumn.FName)) : std::nullopt;
        AColumn.FSql = this;
        AColumn.FStatement = FStatement;
        AColumn.FIndex = index.value_or(-1);
    }
    // A table, or a column the rows lack: by the name, which fails as it always has.
    if (AColumn.FIndex < 0)
        return zx::DataSetField(*FDataSet, AColumn.FName);
    // An index of 0 or more was found on a query, so the cast relies on FDataSet still being that
    // query while the statement is the same.
    return static_cast<const db::Query*>(FDataSet)->field(AColumn.FIndex);
}

// The fixed underlying type lets the methods above use the type before its values are listed, and
// it matches the quint8 that a column stores as its remembered kind.
enum class TZXSQL::TLoadKind : quint8 {
    None, // nothing is read
    Number,
    Float,
    XmlText,
    Text,
    Strings,
    DateTime,
    Date,
    DateTime2,
    Time,
    Picture,
    Stream,
};

TZXSQL::TLoadKind TZXSQL::LoadKindOf(const TObject* AObject)
{
    // The first kind of the object in this order: a kind before the kind it derives from.
    if (zx_cast<TZXNumber>(AObject) != nullptr)
        return TLoadKind::Number;
    if (zx_cast<TZXFloat>(AObject) != nullptr)
        return TLoadKind::Float;
    if (zx_cast<TZXXMLText>(AObject) != nullptr)
        return TLoadKind::XmlText;
    if (zx_cast<TZXText>(AObject) != nullptr)
        return TLoadKind::Text;
    if (zx_cast<TStringList>(AObject) != nullptr)
        return TLoadKind::Strings;
    if (zx_cast<TZXDateTime>(AObject) != nullptr)
        return TLoadKind::DateTime;
    if (zx_cast<TZXDate>(AObject) != nullptr)
        return TLoadKind::Date;
    if (zx_cast<TZXDateTime2>(AObject) != nullptr)
        return TLoadKind::DateTime2;
    if (zx_cast<TZXTime>(AObject) != nullptr)
        return TLoadKind::Time;
    if (zx_cast<TZXPicture>(AObject) != nullptr)
        return TLoadKind::Picture;
    if (zx_cast<TZXMemoryStream>(AObject) != nullptr)
        return TLoadKind::Stream;
    // Reached by TZXBoolean among others: which text means true is known only to the caller, so
    // booleans are read with LoadBoolean.
    return TLoadKind::None;
}

// The kind must come from LoadKindOf for this very object, because the static casts below rely on
// it unchecked. Each branch calls field at most once and keeps the result, so a value costs a
// single lookup.
template <class FieldOf>
void TZXSQL::LoadField(const FieldOf& field, TObject* AObject, TLoadKind AKind) const
{
    // Asked only for the kinds read from tables alone, not for every column of every row.
    const auto fromTable = [this] { return dynamic_cast<const db::Table*>(FDataSet) != nullptr; };
    switch (AKind) {
    case TLoadKind::None:
        break;
    case TLoadKind::Number: {
        auto* number = static_cast<TZXNumber*>(AObject);
        const db::Field value = field();
        if (value.isNull())
            number->SetIsNull(true);
        else
            number->SetNumber(static_cast<qint32>(value.asInteger()));
        break;
    }
    case TLoadKind::Float: {
        auto* decimal = static_cast<TZXFloat*>(AObject);
        const db::Field value = field();
        if (value.isNull())
            decimal->SetIsNull(true);
        else
            decimal->SetValue(zx::floatTextValue(value.asFloat()));
        break;
    }
    case TLoadKind::XmlText:
        // On a query the object keeps its text, and the column is not even looked up. The same
        // holds for pictures and streams below, matching bindObject, which stores these kinds only
        // through a table.
        if (fromTable())
            static_cast<TZXXMLText*>(AObject)->SetText(rtl::joinLines(rtl::splitLines(field().asText())));
        break;
    case TLoadKind::Text:
        static_cast<TZXText*>(AObject)->SetText(field().asText());
        break;
    case TLoadKind::Strings: {
        const db::Field value = field();
        // A null column leaves the list as it was, where the number and date kinds are set to
        // null.
        if (!value.isNull())
            static_cast<TStringList*>(AObject)->SetCommaText(value.asText());
        break;
    }
    case TLoadKind::DateTime: {
        auto* dateTime = static_cast<TZXDateTime*>(AObject);
        const db::Field value = field();
        if (value.isNull())
            dateTime->SetIsNull(true);
        else
            dateTime->SetDateTime(value.asDateTime());
        break;
    }
    case TLoadKind::Date: {
        auto* date = static_cast<TZXDate*>(AObject);
        const db::Field value = field();
        if (value.isNull())
            date->SetIsNull(true);
        else
            date->SetDate(value.asDateTime());
        break;
    }
    case TLoadKind::DateTime2: {
        auto* dateTime2 = static_cast<TZXDateTime2*>(AObject);
        const db::Field value = field();
        if (value.isNull())
            dateTime2->SetIsNull(true);
        else
            dateTime2->SetDateTime(value.asDateTime());
        break;
    }
    case TLoadKind::Time: {
        auto* time = static_cast<TZXTime*>(AObject);
        const db::Field value = field();
        if (value.isNull())
            time->SetIsNull(true);
        else
            time->SetTime(QString::number(value.asInteger()));
        break;
    }
    case TLoadKind::Picture:
        if (fromTable())
            static_cast<TZXPicture*>(AObject)->LoadFromBytes(field().asBytes());
        break;
    case TLoadKind::Stream:
        if (fromTable()) {
            auto* stream = static_cast<TZXMemoryStream*>(AObject);
            // Fetched before the stream is cleared, so a failing lookup leaves the old content in
            // place.
            const QByteArray bytes = field().asBytes();
            stream->Clear();
            stream->Write(bytes);
        }
        break;
    }
}

void TZXSQL::LoadBoolean(const QString& AField, TZXBoolean* AZXBoolean, const QString& ATrueCondition)
{
    if (FDataSet == nullptr || AZXBoolean == nullptr)
        return;
    // The comparison is exact: with "1" as the condition, "1" gives true, while "01" or any other
    // text gives false.
    AZXBoolean->SetValue(zx::DataSetField(*FDataSet, AField).asText() == ATrueCondition);
}

void TZXSQL::LoadBoolean(TZXSQLColumn& AField, TZXBoolean* AZXBoolean, const QString& ATrueCondition)
{
    if (FDataSet == nullptr || AZXBoolean == nullptr)
        return;
    // Same rule as above, with the column's remembered position in place of a search by name.
    AZXBoolean->SetValue(ColumnField(AField).asText() == ATrueCondition);
}

QString TZXSQL::LoadString(TZXSQLColumn& AField) const
{
    return FDataSet == nullptr ? QString() : ColumnField(AField).asText();
}

int TZXSQL::LoadInteger(TZXSQLColumn& AField) const
{
    // The -1 is the answer for a missing dataset, not for a null column.
    return FDataSet == nullptr ? -1 : static_cast<int>(ColumnField(AField).asInteger());
}

TDateTime TZXSQL::LoadDateTime(TZXSQLColumn& AField) const
{
    return FDataSet == nullptr ? 0 : ColumnField(AField).asDateTime();
}

QString TZXSQL::LoadString(const QString& AField) const
{
    return FDataSet == nullptr ? QString() : zx::DataSetField(*FDataSet, AField).asText();
}

int TZXSQL::LoadInteger(const QString& AField) const
{
    return FDataSet == nullptr ? -1 : static_cast<int>(zx::DataSetField(*FDataSet, AField).asInteger());
}

TDateTime TZXSQL::LoadDateTime(const QString& AField) const
{
    return FDataSet == nullptr ? 0 : zx::DataSetField(*FDataSet, AField).asDateTime();
}

void TZXSQL::LoadTime(const QString& AField, TZXTime* AZXTime, TLoadTimeType ALoadTimeType)
{
    if (FDataSet == nullptr || AZXTime == nullptr)
        return;
    // ltTime hands over the column's text, every other load type its number through SetValueMin.
    const db::Field value = zx::DataSetField(*FDataSet, AField);
    if (ALoadTimeType == ltTime)
        AZXTime->SetTime(value.asText());
    else
        AZXTime->SetValueMin(static_cast<int>(value.asInteger()));
}

void TZXSQL::LoadUpdateInfo(TZXUpdateInfo* UpdateInfo)
{
    // The reader is a temporary that refers to the dataset, so it is valid only during this call.
    if (FDataSet != nullptr && UpdateInfo != nullptr)
        UpdateInfo->GetUpdateInfo(zx::DataSetRowReader(*FDataSet));
}

void TZXSQL::LoadUpdateInfoEx(TZXUpdateInfoEx* AUpdateInfoEx)
{
    if (AUpdateInfoEx == nullptr)
        return;
    // All four columns must be in the result, since a lookup of a missing name raises an error.
    // Without a dataset LoadClass returns early and the objects stay unchanged.
    LoadClass(QStringLiteral("作成日時"), AUpdateInfoEx->SakuseiDateTime());
    LoadClass(QStringLiteral("作成者ID"), AUpdateInfoEx->SakuseisyaID());
    LoadClass(QStringLiteral("更新日時"), AUpdateInfoEx->KosinDateTime());
    LoadClass(QStringLiteral("更新者ID"), AUpdateInfoEx->KosinsyaID());
}

void TZXSQL::StartTransaction()
{
    // FDataBase is tested only after this call, so the check applies to the database as the call
    // leaves it.
    TakeHostDatabase();
    if (FDataBase == nullptr)
        throw db::DatabaseError(QStringLiteral("There is no database to start a transaction on."));
    FDataBase->startTransaction();
}

void TZXSQL::EndTransaction()
{
    TakeHostDatabase();
    if (FDataBase == nullptr)
        throw db::DatabaseError(QStringLiteral("There is no database to end a transaction on."));
    // FError decides between the two, and each statement that Run executes overwrites it with its
    // own result. It must be examined between runs if an earlier failure is to count.
    if (FError)
        FDataBase->rollback();
    else
        FDataBase->commit();
}

bool TZXSQL::RunTableStatement(const std::function<void()>& AStatement)
{
    // A failing search or post is a database failure like any other: caught, recorded
    // and shown unless the dialog is suppressed.
    try {
        AStatement();
        return true;
    } catch (const db::EngineError& error) {
        // Only engine errors are turned into a false result; other exceptions pass on to the
        // caller of Run.
        FErrorMsg = zx::EngineMessages(error);
    }
    if (FShowErrDlg)
        ZXR().MError(zx::DatabaseErrorText(FErrorMsg));
    return false;
}

bool TZXSQL::DBOpenSQL(db::Dataset* DataSet)
{
    // FErrorMsg keeps the plain message; heading and brackets are added only for the display.
    if (DBOpenSQL2(DataSet))
        return true;
    ZXR().MError(zx::DatabaseErrorText(FErrorMsg));
    return false;
}

bool TZXSQL::DBOpenSQL2(db::Dataset* DataSet)
{
    // A missing dataset is a mistake of the caller and raised as such, not reported as a failed
    // open.
    if (DataSet == nullptr)
        throw db::DatabaseError(QStringLiteral("No dataset to open."));
    NextStatement();
    // FErrorMsg is written only on failure, so after a successful open it can still hold an older
    // text; the result tells which applies.
    return zx::OpenDataSetCapturing(*DataSet, FErrorMsg);
}

bool TZXSQL::DBExecSQL(db::Query* DataSet)
{
    QString sql;
    if (DBExecSQL2(DataSet, sql, FErrorMsg))
        return true;
    // Here the SQL becomes part of FErrorMsg itself, so whoever reads it after a shown failure
    // gets message and statement together.
    FErrorMsg = zx::AppendSQLText(FErrorMsg, sql);
    ZXR().MError(zx::DatabaseErrorText(FErrorMsg));
    return false;
}

bool TZXSQL::DBExecSQL2(db::Query* DataSet, QString& ASQL, QString& AErrorMsg)
{
    if (DataSet == nullptr)
        throw db::DatabaseError(QStringLiteral("No query to execute."));
    return zx::ExecQueryCapturing(*DataSet, ASQL, AErrorMsg);
}
