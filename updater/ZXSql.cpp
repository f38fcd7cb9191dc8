#include "updater/ZXSql.h"

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXSqlRows.h"
#include "platform/db/Binding.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "updater/ZXLink.h"
#include "updater/ZXRoutine.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>

namespace updater {

ZX_REGISTER_CLASS(TZXSQL, ::TZXSQL)

namespace {

TFuncParam* programFuncParam = nullptr;

const QString CrLf = QStringLiteral("\r\n");

QVariant variantOf(const db::Value& value)
{
    switch (value.kind()) {
    case db::Value::Kind::Null:
        return QVariant();
    case db::Value::Kind::Integer:
        return QVariant::fromValue(value.integerValue());
    case db::Value::Kind::Float:
        return value.floatValue();
    case db::Value::Kind::Text:
        return value.textValue();
    case db::Value::Kind::DateTime:
        return value.dateTimeValue();
    case db::Value::Kind::Blob:
        return value.blobValue();
    }
    return QVariant();
}

} // namespace

void SetFuncParam(TFuncParam* AFuncParam)
{
    programFuncParam = AFuncParam;
}

TFuncParam* FuncParam()
{
    return programFuncParam;
}

TZXSQL& ZXS()
{
    static TZXSQL builder;
    return builder;
}

TZXSQL& ZXS2()
{
    static TZXSQL builder;
    return builder;
}

TZXSQL::TZXSQL() = default;

void TZXSQL::TakeProgramDatabase()
{
    if (DataBase() == nullptr && programFuncParam != nullptr)
        SetDataBase(programFuncParam->clDatabase.get());
}

void TZXSQL::Ini(db::Dataset* DataSet, TRunMode RunMode)
{
    TakeProgramDatabase();
    ::TZXSQL::Ini(DataSet, RunMode);
    FStoredProcName.clear();
    FProcError = false;
    FProcErrorMsg.clear();
}

void TZXSQL::Clear()
{
    ::TZXSQL::Clear();
    FStoredProcName.clear();
    FProcError = false;
    FProcErrorMsg.clear();
}

void TZXSQL::AddForUpdate(int AWaitTime)
{
    // The database reads "no wait" as two words it does not know; the clause that
    // fails at once on a locked row is "nowait".
    SetForUpdate(AWaitTime != 0 ? QStringLiteral("for update wait ") + QString::number(AWaitTime)
                                : QStringLiteral("for update nowait"));
}

void TZXSQL::BindObject(const TObject* AObject, const QString& AFalseText, const QString& ATrueText,
                        const QString& AParam)
{
    if (zx::zx_cast<TZXXMLText>(AObject) != nullptr || zx::zx_cast<TZXPicture>(AObject) != nullptr)
        return;
    if (const auto* stream = zx::zx_cast<TZXMemoryStream>(AObject)) {
        if (!stream->IsNull())
            ParamBinding(AParam).setBlob(stream->Bytes());
        return;
    }
    ::TZXSQL::BindObject(AObject, AFalseText, ATrueText, AParam);
}

void TZXSQL::Run()
{
    FProcError = false;
    FProcErrorMsg.clear();
    if (RunMode() != rmStoredProc || DataSet() == nullptr) {
        ::TZXSQL::Run();
        return;
    }
    DataSet()->close();
    const QString failure = NotAvailableText;
    FProcError = true;
    FProcErrorMsg = failure + CrLf + CrLf + CrLf + QStringLiteral("ストアドプロシージャ：") + CrLf + FStoredProcName + CrLf;
    if (ShowErrDlg())
        ZXR().MError(QStringLiteral("データベースエラーです。") + CrLf + CrLf + QStringLiteral("「") + failure
                     + QStringLiteral("」"));
    SetSelectLimitCnt(0);
    SetShowErrDlg(true);
}

void TZXSQL::RunSilent()
{
    SetShowErrDlg(false);
    Run();
}

void TZXSQL::StartTransaction()
{
    TakeProgramDatabase();
    ::TZXSQL::StartTransaction();
}

void TZXSQL::EndTransaction()
{
    TakeProgramDatabase();
    if (FProcError && DataBase() != nullptr) {
        DataBase()->rollback();
        return;
    }
    ::TZXSQL::EndTransaction();
}

bool TZXSQL::Error() const
{
    return FProcError || ::TZXSQL::Error();
}

const QString& TZXSQL::ErrorMsg() const
{
    return FProcError ? FProcErrorMsg : ::TZXSQL::ErrorMsg();
}

QString TZXSQL::GetErrorJSONMsg() const
{
    const QJsonObject error{{QStringLiteral("code"), QStringLiteral("DBError")}, {QStringLiteral("message"), ErrorMsg()}};
    return QString::fromUtf8(QJsonDocument(error).toJson(QJsonDocument::Compact));
}

void TZXSQL::First()
{
    if (auto* query = dynamic_cast<db::Query*>(DataSet()))
        query->first();
    else if (auto* table = dynamic_cast<db::Table*>(DataSet()); table != nullptr && table->isActive())
        table->first();
}

void TZXSQL::Prior()
{
    if (auto* query = dynamic_cast<db::Query*>(DataSet()))
        query->prior();
    else if (auto* table = dynamic_cast<db::Table*>(DataSet()); table != nullptr && table->isActive())
        table->prior();
}

bool TZXSQL::GotoKey()
{
    if (DataSet() == nullptr || ParamList()->Count() == 0)
        return false;
    if (dynamic_cast<db::Table*>(DataSet()) == nullptr)
        return false;
    // A table search: the table is opened again on the key of the value parameters.
    const TRunMode mode = RunMode();
    SetRunMode(rmTblSelect);
    ::TZXSQL::RunSilent();
    SetRunMode(mode);
    return !::TZXSQL::Error() && !GetEOF();
}

bool TZXSQL::IsActive() const
{
    if (const auto* query = dynamic_cast<const db::Query*>(DataSet()))
        return query->isActive();
    if (const auto* table = dynamic_cast<const db::Table*>(DataSet()))
        return table->isActive();
    return false;
}

int TZXSQL::GetRecordCount() const
{
    if (const auto* query = dynamic_cast<const db::Query*>(DataSet()))
        return query->recordCount();
    if (const auto* table = dynamic_cast<const db::Table*>(DataSet()))
        return table->isActive() && !table->eof() ? 1 : 0;
    return -1;
}

QVariant TZXSQL::LoadVariant(const QString& AField) const
{
    if (DataSet() == nullptr)
        return QString();
    return variantOf(zx::DataSetField(*DataSet(), AField).value());
}

void TZXSQL::LoadClass(const QString& AField, TObject* AObject)
{
    if (DataSet() == nullptr || AObject == nullptr)
        return;
    if (auto* xml = zx::zx_cast<TZXXMLText>(AObject)) {
        xml->SetText(zx::DataSetField(*DataSet(), AField).asText());
    } else if (auto* picture = zx::zx_cast<TZXPicture>(AObject)) {
        QByteArray bytes = zx::DataSetField(*DataSet(), AField).asBytes();
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        ZXR().GStreamToPicture(stream, *picture);
    } else if (auto* memory = zx::zx_cast<TZXMemoryStream>(AObject)) {
        const QByteArray bytes = zx::DataSetField(*DataSet(), AField).asBytes();
        memory->Clear();
        memory->Write(bytes);
    } else {
        ::TZXSQL::LoadClass(AField, AObject);
    }
}

} // namespace updater
