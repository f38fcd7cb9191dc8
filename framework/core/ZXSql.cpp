/*
 * Collects the pieces of one SQL statement, together with the values to bind, in lists that keep
 * the order of the calls. Ini comes first: it picks the dataset and empties what the last
 * statement left. The Add methods then append tables, columns and conditions, while the Save
 * methods add a column and its value as a pair. Values given as objects are held by pointer, so
 * those objects must still exist when Run binds them. ZXS and ZXS2 hand out the two builders of
 * whichever pair is current, and DeleteInScope drives a builder through one full cycle per table.
 */
#include "framework/core/ZXSql.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUpdateInfo.h"

#include "framework/core/FuncParam.h"

#include "platform/db/Table.h"
#include "platform/rtl/StringList.h"

ZX_REGISTER_CLASS(TZXParamObjects, TZXObject)
ZX_REGISTER_CLASS(TZXParam, TZXData)
ZX_REGISTER_CLASS(TZXSQL, TZXObject)

namespace {

constexpr QChar fullWidthAsterisk = QChar(0xFF0A); // ＊
constexpr QChar fullWidthAtSign = QChar(0xFF20);   // ＠

// Doubling the single quotes keeps the text inside its literal: it's becomes 'it''s'.
QString quotedLiteral(const QString& text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

// The callers put this text into to_date without a format argument, so the database session's
// default date format has to accept year/month/day.
QString dateText(TDateTime value)
{
    return ZXR().DFormatString(value, QStringLiteral("yyyy/mm/dd"));
}

} // namespace

// TZXParamObjects

void TZXParamObjects::Assign(const TZXObject* Source)
{
    // A source of another class, or null, leaves the pairs as they are. Copied pairs point to the
    // same caller-owned objects.
    if (const auto* source = zx::zx_cast<TZXParamObjects>(Source))
        FPairs = source->FPairs;
}

// TZXParam

TZXParam::TZXParam(TObject* AOwner) : TZXData(AOwner)
{
    Param = MemberInsert(std::make_unique<TZXText>());
    ObjList = MemberInsert(std::make_unique<TZXParamObjects>());
}

void TZXParam::Clear()
{
    TZXData::Clear();
    Obj = nullptr;
    String1.clear();
    String2.clear();
}

void TZXParam::Assign(const TZXObject* Source)
{
    TZXData::Assign(Source);
    if (const auto* source = zx::zx_cast<TZXParam>(Source)) {
        // Only the pointer is copied, so both parameters refer to one object, which has to outlive
        // them both.
        Obj = source->Obj;
        String1 = source->String1;
        String2 = source->String2;
        // A copied statement binds what the original binds: the kind and the
        // date-time go with the value.
        ParamType = source->ParamType;
        DateTime1 = source->DateTime1;
    }
}

// A parameter without a name is not invalid, which lets pure condition texts through. An empty
// ptString value also counts as valid and is not skipped.
bool TZXParam::IsInvalid() const
{
    if (Param->Text().isEmpty())
        return false;
    return (ParamType == ptClass && Obj == nullptr) || (ParamType == ptInteger && String1.isEmpty());
}

// TZXSQL

TZXSQL::TZXSQL()
    : FParamList(std::make_unique<TZXList>(this, TZXDataClass::Of<TZXParam>())),
      FWhereParamList(std::make_unique<TZXList>(this, TZXDataClass::Of<TZXParam>()))
{
}

TZXSQL::~TZXSQL() = default;

TZXDataSetType TZXSQL::DataSetType() const
{
    switch (FRunMode) {
    case rmTblSelect:
    case rmTblInsert:
        return zdtTable;
    case rmStoredProc:
        return zdtStoredProc;
    default:
        return zdtQuery;
    }
}

// Leaves the distinct flag, the dialog flag and the parameters queued by AddWhereParam alone;
// Clear and Ini reset the flags they are responsible for themselves.
void TZXSQL::ClearParts()
{
    FFieldList.clear();
    FTableList.clear();
    FParamList->Clear();
    FWhereParamList->Clear();
    FGroupByList.clear();
    FOrderByList.clear();
    FOrderByKeyword.clear();
    FStartWith.clear();
    FConnectByPrior.clear();
    FForUpdate.clear();
    FError = false;
    FErrorMsg.clear();
    FSQLText.clear();
    FStoredProcName.clear();
}

void TZXSQL::Clear()
{
    ClearParts();
    FShowErrDlg = true;
}

void TZXSQL::Assign(const TZXObject* Source)
{
    const auto* source = zx::zx_cast<TZXSQL>(Source);
    // Assigning a builder to itself has to stop here, because the Clear below would empty the
    // source before it is copied.
    if (source == nullptr || source == this)
        return;
    // The text lists are appended with +=, so they must be empty first or the old pieces would
    // stay in front of the copied ones.
    Clear();
    FRunMode = source->FRunMode;
    FTableList += source->FTableList;
    FFieldList += source->FFieldList;
    FParamList->AssignList(source->FParamList.get());
    FWhereParamList->AssignList(source->FWhereParamList.get());
    FGroupByList += source->FGroupByList;
    FOrderByList += source->FOrderByList;
    FOrderByKeyword = source->FOrderByKeyword;
    FStartWith = source->FStartWith;
    FConnectByPrior = source->FConnectByPrior;
    FForUpdate = source->FForUpdate;
    FStoredProcName = source->FStoredProcName;
}

void TZXSQL::Ini(db::Dataset* DataSet, TRunMode RunMode)
{
    // The new number makes column positions cached in a TZXSQLColumn for the previous statement
    // count as outdated.
    NextStatement();
    // The mode must be set before DataSetType is asked below, since the dataset type is derived
    // from it.
    FRunMode = RunMode;
    TakeHostDatabase();
    FDataSet = DataSet;
    if (DataSetType() == zdtTable && DataSet == nullptr) {
        // The table is created on first need and reused by later statements, while its database
        // name is read afresh each time.
        if (!FTableTemp)
            FTableTemp = std::make_unique<db::Table>();
        FTableTempDatabaseName = gFuncParam != nullptr ? gFuncParam->reDBConnectInfo.stBDE_DATABASENAME : QString();
        FDataSet = FTableTemp.get();
    }
    ClearParts();
    FDistinct = false;
    FShowErrDlg = true;
}

void TZXSQL::TakeHostDatabase()
{
    // A database chosen through SetDataBase is kept; only an empty slot is filled.
    if (FDataBase == nullptr && gFuncParam != nullptr)
        FDataBase = gFuncParam->clDatabase;
}

void TZXSQL::AddTable(const QString& TableName, const QString& AliasName)
{
    FTableList << (AliasName.isEmpty() ? TableName : TableName + QLatin1Char(' ') + AliasName);
}

// Given Max(A) B,C the blank is masked, the comma splits the text, and the blank is put back,
// which leaves the two entries Max(A) B and C.
void TZXSQL::AddField(const QString& Field)
{
    // Blanks and quotes inside a column must survive the comma split, which would
    // otherwise break at blanks and take quotes as its own.
    QString masked = Field;
    masked.replace(QLatin1Char('"'), fullWidthAsterisk);
    masked.replace(QLatin1Char(' '), fullWidthAtSign);
    for (QString piece : rtl::splitCommaText(masked)) {
        piece.replace(fullWidthAtSign, QLatin1Char(' '));
        piece.replace(fullWidthAsterisk, QLatin1Char('"'));
        FFieldList << piece;
    }
}

void TZXSQL::AddGroupBy(const QString& GroupBy)
{
    FGroupByList << GroupBy;
}

void TZXSQL::AddOrderBy(const QString& OrderBy)
{
    FOrderByList << OrderBy;
}

void TZXSQL::AddOrderSiblingsBy(const QString& OrderBy)
{
    FOrderByList << OrderBy;
    // The keyword covers the whole ordering list, terms added earlier included, and a later
    // AddOrderBy does not change it back.
    FOrderByKeyword = QStringLiteral("Order Siblings By");
}

void TZXSQL::AddWhere(const QString& AWhere, const QString& AParam, const TObject* AZXObject)
{
    auto* param = static_cast<TZXParam*>(FWhereParamList->ZXAdd());
    param->ParamType = ptClass;
    param->String1 = AWhere;
    param->Param->SetText(AParam);
    param->Obj = AZXObject;
}

void TZXSQL::AddWhereEqual(const QString& AWhere, const TObject* AZXObject)
{
    AddWhere(AWhere + QStringLiteral(" = :") + AWhere, AWhere, AZXObject);
}

// The parameter is named after the column, so two conditions on one column, say >= and <=, share a
// single parameter name. AddWhere takes a separate name for each.
void TZXSQL::AddWhereAnySign(const QString& AWhere, const QString& ASign, const TObject* AZXObject)
{
    AddWhere(AWhere + QLatin1Char(' ') + ASign + QStringLiteral(" :") + AWhere, AWhere, AZXObject);
}

void TZXSQL::AddWhereParam(const QString& AParam, const TObject* AZXObject)
{
    FAddWhereParamList.emplace_back(AParam, AZXObject);
}

// Takes over the whole queue of AddWhereParam. The date and keyword conditions also end here, so
// parameters still queued when one of them is added attach to that condition.
void TZXSQL::AddWhereString(const QString& AWhereString)
{
    auto* param = static_cast<TZXParam*>(FWhereParamList->ZXAdd());
    param->String1 = AWhereString;
    if (FAddWhereParamList.empty()) {
        param->ParamType = ptNone;
        return;
    }
    param->ParamType = ptClasses;
    for (const auto& [name, object] : FAddWhereParamList)
        param->ObjList->Add(name, object);
    // Without this the same parameters would be attached again to the next condition text.
    FAddWhereParamList.clear();
}

void TZXSQL::AddWhereDateBetween(const QString& AField, TDateTime AFrDate, TDateTime AToDate)
{
    // Both bounds are written without a time of day, so the upper one stands for the start of that
    // day.
    AddWhereString(AField + QStringLiteral(" between to_date('") + dateText(AFrDate) +
                   QStringLiteral("') and to_date('") + dateText(AToDate) + QStringLiteral("')"));
}

void TZXSQL::AddWhereDateRange(const QString& AFrField, const QString& AToField, TDateTime AFrDate,
                               TDateTime AToDate)
{
    TZXDate from;
    from.SetDate(AFrDate);
    TZXDate to;
    to.SetDate(AToDate);
    // The two dates may be locals because the callee writes them into the text and keeps neither
    // pointer.
    AddWhereDateRange2(AFrField, AToField, &from, &to);
}

// Two periods overlap when each starts no later than the other ends. For 2024/04/01 to 2024/04/30,
// a row from 04/20 with a null end passes both tests, while a row from 03/01 to 03/31 fails the
// second, as 04/01 <= 03/31 is false.
void TZXSQL::AddWhereDateRange2(const QString& AFrField, const QString& AToField, const TZXDate* AFrDate,
                                const TZXDate* AToDate)
{
    QStringList parts;
    if (AToDate != nullptr && !AToDate->IsNull()) {
        parts << QStringLiteral("(") + AFrField + QStringLiteral(" <= TO_DATE('") + dateText(AToDate->Date()) +
                     QStringLiteral("')) or (") + AFrField + QStringLiteral(" is null)");
    }
    if (AFrDate != nullptr && !AFrDate->IsNull()) {
        parts << QStringLiteral("(TO_DATE('") + dateText(AFrDate->Date()) + QStringLiteral("') <= ") + AToField +
                     QStringLiteral(") or (") + AToField + QStringLiteral(" is null)");
    }
    // Each part contains an "or", so it needs its own brackets before it is joined with "and" or
    // with other conditions.
    if (parts.size() == 2)
        AddWhereString(QStringLiteral("(") + parts[0] + QStringLiteral(") and (") + parts[1] + QStringLiteral(")"));
    else if (parts.size() == 1)
        AddWhereString(QStringLiteral("(") + parts[0] + QStringLiteral(")"));
}

void TZXSQL::AddStartWith(const QString& AStartWith)
{
    // There is one start condition per statement: a second call replaces the first.
    FStartWith = AStartWith;
}

void TZXSQL::AddConnectByPrior(const QString& AConnectByPrior)
{
    FConnectByPrior = AConnectByPrior;
}

// Keywords ab and c on column F joined by "and" give (Upper(F) like '%AB%' and Upper(F) like
// '%C%'). The outer brackets keep an "or" join from mixing with the other conditions.
void TZXSQL::AddWhereSearchKeyword(const QString& AField, const QString& ASearchKeyword, const QString& AJoinStr)
{
    QStringList conditions;
    for (const QString& keyword : rtl::splitCommaText(ZXR().SKeywordToCommaText(ASearchKeyword))) {
        conditions << QStringLiteral("Upper(") + AField + QStringLiteral(") like ") +
                          quotedLiteral(QLatin1Char('%') + keyword.toUpper() + QLatin1Char('%'));
    }
    // Going on without a keyword would add an empty pair of brackets as a condition.
    if (conditions.isEmpty())
        return;
    AddWhereString(QStringLiteral("(") + conditions.join(QLatin1Char(' ') + AJoinStr + QLatin1Char(' ')) +
                   QStringLiteral(")"));
}

void TZXSQL::AddKey(const QString& AKey, const TObject* AZXObject)
{
    auto* param = static_cast<TZXParam*>(FParamList->ZXAdd());
    param->ParamType = ptClass;
    param->Param->SetText(AKey);
    param->Obj = AZXObject;
}

// Column and parameter are appended in the same step, so both lists stay in the same order. With a
// null object the column is still listed, although IsInvalid then reports its parameter.
void TZXSQL::SaveClass(const QString& AParam, const TObject* AObject)
{
    AddField(AParam);
    AddKey(AParam, AObject);
}

void TZXSQL::SaveString(const QString& AParam, const QString& AString)
{
    AddField(AParam);
    auto* param = static_cast<TZXParam*>(FParamList->ZXAdd());
    param->ParamType = ptString;
    param->Param->SetText(AParam);
    param->String1 = AString;
}

void TZXSQL::SaveBoolean(const QString& AParam, const TZXBoolean* AObject, const QString& AFalseValue,
                         const QString& ATrueValue)
{
    SaveClass(AParam, AObject);
    // SaveClass has just appended the parameter, so it is the last entry; nothing may be added in
    // between.
    auto* param = static_cast<TZXParam*>(FParamList->Items(FParamList->Count() - 1));
    param->String1 = AFalseValue;
    param->String2 = ATrueValue;
}

void TZXSQL::SaveInteger(const QString& AParam, int AInteger)
{
    AddField(AParam);
    auto* param = static_cast<TZXParam*>(FParamList->ZXAdd());
    param->ParamType = ptInteger;
    param->Param->SetText(AParam);
    // Stored as text because an empty text marks an integer with nothing to bind; 0 becomes "0"
    // and is bound.
    param->String1 = QString::number(AInteger);
}

void TZXSQL::SaveDateTime(const QString& AParam, TDateTime ADateTime)
{
    AddField(AParam);
    auto* param = static_cast<TZXParam*>(FParamList->ZXAdd());
    param->ParamType = ptDateTime;
    param->Param->SetText(AParam);
    param->DateTime1 = ADateTime;
}

void TZXSQL::SaveSysDateTime(const QString& AParam)
{
    AddField(AParam);
    auto* param = static_cast<TZXParam*>(FParamList->ZXAdd());
    param->ParamType = ptSysDateTime;
    param->Param->SetText(AParam);
}

// Updated has to run before the four values are read, because it stamps them. Without a dataset
// the method returns first, so UpdateInfo is not stamped either.
void TZXSQL::SaveUpdateInfo(TZXUpdateInfo* UpdateInfo, const TZXData* ZXData, int LoginSyokuinCD)
{
    if (FDataSet == nullptr || UpdateInfo == nullptr)
        return;
    UpdateInfo->Updated(ZXData, LoginSyokuinCD);
    SaveDateTime(QStringLiteral("作成日時"), UpdateInfo->SakuseiDateTime());
    SaveInteger(UpdateInfo->CreatorColumn(), UpdateInfo->SakuseisyaCD());
    SaveDateTime(QStringLiteral("更新日時"), UpdateInfo->KosinDateTime());
    SaveInteger(UpdateInfo->UpdaterColumn(), UpdateInfo->KosinsyaCD());
}

// Unlike SaveUpdateInfo, which copies the values, this binds the objects AUpdateInfoEx hands out,
// so they must last until the statement has run.
void TZXSQL::SaveUpdateInfoEx(TZXUpdateInfoEx* AUpdateInfoEx, const TZXData* AZXData, int ALoginID)
{
    if (FDataSet == nullptr || AUpdateInfoEx == nullptr)
        return;
    AUpdateInfoEx->Updated(AZXData, ALoginID);
    SaveClass(QStringLiteral("作成日時"), AUpdateInfoEx->SakuseiDateTime());
    SaveClass(QStringLiteral("作成者ID"), AUpdateInfoEx->SakuseisyaID());
    SaveClass(QStringLiteral("更新日時"), AUpdateInfoEx->KosinDateTime());
    SaveClass(QStringLiteral("更新者ID"), AUpdateInfoEx->KosinsyaID());
}

namespace {

TZXStatementBuilders& FrameworkBuilders()
{
    // Built at the first call rather than at program start.
    static TZXStatementBuilders builders;
    return builders;
}

// Not owned: whoever makes a pair current must switch away from it before destroying it.
TZXStatementBuilders* currentBuilders = nullptr;

TZXStatementBuilders& CurrentBuilders()
{
    return currentBuilders != nullptr ? *currentBuilders : FrameworkBuilders();
}

} // namespace

// The pair is looked up at each call, so a reference kept across a switch still means the builder
// of the earlier pair.
TZXSQL& ZXS()
{
    return CurrentBuilders().First;
}

TZXSQL& ZXS2()
{
    return CurrentBuilders().Second;
}

// Returning the previous pair lets nested switches be undone by passing it back in.
TZXStatementBuilders* ZXSetCurrentStatementBuilders(TZXStatementBuilders* ABuilders)
{
    TZXStatementBuilders* previous = currentBuilders;
    currentBuilders = ABuilders;
    return previous;
}

namespace zx {

// Tables are handled in list order, so rows that refer to others through foreign keys belong
// earlier. Deletes done before a failure are not undone here; that is up to the caller's
// transaction. An empty list gives true.
bool DeleteInScope(TZXSQL& ASql, db::Dataset* ADataSet, const QStringList& ATables,
                   const std::function<void(TZXSQL&)>& AAddScope)
{
    for (const QString& table : ATables) {
        // Ini empties the conditions of the previous table, which is why the scope is added again
        // for each one.
        ASql.Ini(ADataSet, rmDelete);
        ASql.AddTable(table);
        AAddScope(ASql);
        ASql.Run();
        if (ASql.Error())
            return false;
    }
    return true;
}

} // namespace zx
