/*
 * Stores registered reports in three tables, lists them, and expands them into documents to
 * output. A list view reads only the short columns; MakeExecReportList then loads each report in
 * full, runs its SQL and adds one exec object per row, holding the report and the values of its
 * condition fields. GetKomokuValue later takes such an exec object and runs an item's SQL for that
 * one document. Both kinds of registered SQL run on one shared query, so each user reads its
 * result to the end it needs and closes it before the next statement opens.
 */
#include "modules/nursing/common/ZLKangoReport.h"

#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/movements/MovementRows.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QRegularExpression>

#include <algorithm>

ZX_REGISTER_CLASS(TZLKangoReportFile, TZXFile)
ZX_REGISTER_CLASS(TZLKangoReportKomoku, TZXBasic)
ZX_REGISTER_CLASS(TZLKangoReport, TZXBasic)
ZX_REGISTER_CLASS(TZLKangoReportExec, TZXBasic)
ZX_REGISTER_CLASS(TZLKangoReportView, TZXBasic)
ZX_REGISTER_CLASS(TZLKangoReportGroupView, TZXBasic)

using movements::Columns;

namespace {

const QString kReportTable = QStringLiteral("KANGO.KRM看護帳票");
const QString kKomokuTable = QStringLiteral("KANGO.KRM看護帳票項目");
const QString kExcelTable = QStringLiteral("KANGO.KRM看護帳票EXCEL");
// The list statement that asks for the common reports alone writes this value out as '99', so the
// two must change together.
const QString kCommonPrefecture = QStringLiteral("99");

// The columns that a list needs. The SQL text and the condition fields are left out, so a listed
// report has neither until its own LoadFromDB has run. The report's GUID is not among them either:
// each user reads or writes it separately as the key.
Columns reportListColumns(const TZLKangoReport& r)
{
    return {{QStringLiteral("都道府県番号"), r.TodofukenNum},
            {QStringLiteral("帳票名"), r.KangoReportName},
            {QStringLiteral("順位"), r.Order},
            {QStringLiteral("帳票グループGUID"), r.ReportGroupGUID},
            {QStringLiteral("帳票グループ名"), r.ReportGroupName},
            {QStringLiteral("帳票グループ名略称"), r.ReportGroupNameRyaku}};
}

Columns reportColumns(const TZLKangoReport& r)
{
    return reportListColumns(r) + Columns{{QStringLiteral("帳票SQL"), r.ReportSQL},
                                          {QStringLiteral("条件FIELDS"), r.ConditionFields}};
}

// The rank column is missing on purpose from this set: loading only sorts by it, and saving
// derives it from the position in the list.
Columns komokuColumns(const TZLKangoReportKomoku& k)
{
    return {{QStringLiteral("帳票項目ID"), k.ReportKomokuID},
            {QStringLiteral("種別"), k.Syubetu},
            {QStringLiteral("帳票項目名"), k.ReportKomokuName},
            {QStringLiteral("項目SQL"), k.KomokuSQL},
            {QStringLiteral("帳票キーワード"), k.OutPutKeyWord},
            {QStringLiteral("EXCELシート名"), k.ExcelSheetName}};
}

// The template's columns but its data, which only a table lookup or post carries.
Columns fileColumns(const TZLKangoReportFile& f)
{
    return {{QStringLiteral("ファイル名"), f.Text()},
            {QStringLiteral("ファイルサイズ"), f.FileSize()},
            {QStringLiteral("登録時パス"), f.InitFilePath()},
            {QStringLiteral("登録時ファイル名"), f.InitFileName()},
            {QStringLiteral("登録時更新日時"), f.InitUpdateTime()}};
}

// "a, b" gives "a" and "b". Blank text must return early, because splitting it would give one
// empty field name instead of no fields.
QStringList splitFields(const QString& AText)
{
    QStringList fields;
    if (AText.trimmed().isEmpty())
        return fields;
    for (const QString& field : AText.split(QLatin1Char(',')))
        fields << field.trimmed();
    return fields;
}

// Opens the installation's statement on the host's first shared query; a failure has
// been shown.
bool openStatement(db::Query& AQuery, const QString& AText, const std::function<void(db::Query&)>& ABind)
{
    TZXLockingSQL sql;
    try {
        // The query may still hold the previous result, so it is closed before its text is
        // replaced. The binding comes after the new text, since the callers look up which
        // parameters that text names.
        AQuery.close();
        AQuery.setSql(AText);
        ABind(AQuery);
    } catch (const std::exception& error) {
        ZXR().MError(zx::DatabaseErrorText(QString::fromUtf8(error.what())));
        return false;
    }
    return sql.DBOpenSQL(&AQuery);
}

db::Query* sharedQuery()
{
    return TZXSystemConnection{}.Resolved().Query;
}

} // namespace

TZLKangoReportFile::TZLKangoReportFile(TObject* AOwner) : TZXFile(AOwner) {}

// --- Items ----------------------------------------------------------------------------

TZLKangoReportKomoku::TZLKangoReportKomoku(TObject* AOwner) : TZXBasic(AOwner) {}

// Compares whole lines exactly, case included, so "NAME" does not match the line "NAME1". The
// pattern tries "\r\n" first; otherwise such a line break would count twice and leave an empty
// line between.
bool TZLKangoReportKomoku::HasKeyword(const QString& AKeyword) const
{
    const QStringList lines = OutPutKeyWord->Text().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    return lines.contains(AKeyword);
}

// Builds the condition from the report's field names and the document's stored values, puts it
// into the item's SQL and walks the result to the wanted row. AValue is cleared first, so a true
// result with an empty value can mean that the row or the column was not there.
bool TZLKangoReportKomoku::GetKomokuValue(const TZLKangoReportExec& AExec, const QString& AColumn, QString& AValue,
                                          const QString& ARowNo) const
{
    AValue.clear();
    // The document's values become parameters, never part of the text: they come out of
    // another query and may hold anything.
    const QStringList fields = AExec.KangoReport->ConditionFieldList();
    const QStringList keys = AExec.KeyList->Strings();
    QStringList conditions;
    // Names and values are paired by position, up to the end of the shorter list. The fields
    // "code" and "month" give "code = :KeyValue1 and month = :KeyValue2".
    for (int index = 0; index < fields.size() && index < keys.size(); ++index)
        conditions << fields[index] + QStringLiteral(" = :KeyValue%1").arg(index + 1);
    QString text = KomokuSQL->Text();
    // Each "%s" in the text receives the whole condition. A report without condition fields leaves
    // the item's SQL as it stands.
    if (!fields.isEmpty()) {
        const QString condition = conditions.join(QStringLiteral(" and "));
        text.replace(QStringLiteral("%s"), condition);
    }
    db::Query* query = sharedQuery();
    if (query == nullptr)
        return false;
    const bool opened = openStatement(*query, text, [&](db::Query& q) {
        // An item's SQL need not contain "%s", and then has no KeyValue parameters; only names
        // found in the statement are set. The index stays within keys because there are never more
        // conditions than values.
        const QStringList names = q.parameterNames();
        for (int index = 0; index < conditions.size(); ++index) {
            const QString name = QStringLiteral("KeyValue%1").arg(index + 1);
            if (names.contains(name))
                q.parameter(name).setText(keys[index]);
        }
    });
    if (!opened)
        return false;
    // An empty ARowNo means row 1 and " 3 " means row 3. Text that is no number counts as a row
    // that was not found, not as a failure: the query is closed and the value stays empty.
    bool numbered = false;
    const int wanted = ARowNo.isEmpty() ? 1 : ARowNo.trimmed().toInt(&numbered);
    if (!ARowNo.isEmpty() && !numbered) {
        query->close();
        return true;
    }
    // For wanted row 3 the loop steps over two rows and reads the third. A wanted row of 0 or
    // below matches nothing, as counting starts at 1, so the loop runs to the end and the value
    // stays empty.
    for (int row = 1; !query->eof(); ++row, query->next()) {
        if (row == wanted) {
            if (query->hasField(AColumn))
                AValue = query->field(AColumn).asText();
            break;
        }
    }
    query->close();
    return true;
}

// --- Reports --------------------------------------------------------------------------

TZLKangoReport::TZLKangoReport(TObject* AOwner) : TZXBasic(AOwner)
{
    // The report's rows have no update stamps: the report, its items and its workbook
    // are compared as stored.
    const auto rowsOf = [this](const QString& ATable) {
        return TZXGuardedRows{ATable, {{QStringLiteral("帳票GUID"), [this] { return ReportGUID; }}}};
    };
    // The report table leads and the two others are compared with it, all three found by the same
    // GUID. A further table keyed by the report would have to be added here as well as to loading,
    // saving and deleting.
    SetRecordGuard(TZXRecordGuard::Compared(rowsOf(kReportTable), {rowsOf(kKomokuTable), rowsOf(kExcelTable)}));
    AutoNumberInsert(Order, atSaving);
}

TZLKangoReportKomoku* TZLKangoReport::Komoku(int AIndex) const
{
    return zx::zx_cast<TZLKangoReportKomoku>(KangoReportKomokuList->Items(AIndex));
}

// When several items carry the keyword, the first in list order wins, which after a load is the
// one with the lowest rank.
TZLKangoReportKomoku* TZLKangoReport::FindKomokuByKeyword(const QString& AKeyword) const
{
    for (int index = 0; index < KangoReportKomokuList->Count(); ++index)
        if (Komoku(index)->HasKeyword(AKeyword))
            return Komoku(index);
    return nullptr;
}

QStringList TZLKangoReport::ConditionFieldList() const
{
    return splitFields(ConditionFields->Text());
}

// Items without an ID are skipped, so the IDs 2, 5 and null give 6, and an empty list gives 1.
// Gaps are not filled.
int TZLKangoReport::NextKomokuID() const
{
    int largest = 0;
    for (int index = 0; index < KangoReportKomokuList->Count(); ++index)
        if (!Komoku(index)->ReportKomokuID->IsNull())
            largest = std::max(largest, Komoku(index)->ReportKomokuID->Number());
    return largest + 1;
}

// Reads the report row, then the items, then the template, and stops at the first failure, which
// can leave the object partly filled. Callers should use the contents only after true.
bool TZLKangoReport::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const movements::KeyColumns key{{QStringLiteral("帳票GUID"), ReportGUID}};
    if (!movements::selectRow(kReportTable, key, reportColumns(*this)))
        return false;
    TZXLockingSQL items;
    // The items enter the list by rank, with the ID deciding between equal ranks. SaveToDB numbers
    // the ranks from this list order, so a load followed by a save keeps the sequence.
    movements::openRows(items, kKomokuTable, key, QStringLiteral("順位, 帳票項目ID"));
    if (items.Error())
        return false;
    for (; !items.GetEOF(); items.Next())
        movements::readColumns(items, komokuColumns(*zx::zx_cast<TZLKangoReportKomoku>(KangoReportKomokuList->ZXAdd())));
    items.Fin();

    TZXSQL& file = ZXS();
    file.Ini(nullptr, rmTblSelect);
    file.AddTable(kExcelTable);
    file.AddKey(QStringLiteral("帳票GUID"), ReportGUID);
    file.Run();
    if (file.Error())
        return false;
    // A report with no template row still loads successfully; its file object then receives
    // nothing from here.
    if (!file.GetEOF()) {
        for (const movements::Column& column : fileColumns(*KangoReportFile))
            file.LoadClass(column.name, column.field);
        file.LoadClass(QStringLiteral("データ"), KangoReportFile->Data());
    }
    file.Fin();
    return true;
}

bool TZLKangoReport::SaveToDB()
{
    // The GUID is the key of the rows in all three tables, so it has to exist before anything is
    // written. A report saved without a group GUID gets a new one and so forms a group of its own.
    if (ReportGUID->Text().isEmpty())
        ReportGUID->NewGUID();
    if (ReportGroupGUID->Text().isEmpty())
        ReportGroupGUID->NewGUID();
    if (!TZXBasic::SaveToDB())
        return false;
    const Columns key{{QStringLiteral("帳票GUID"), ReportGUID}};
    // From here on rows are only inserted; none of these steps updates or removes an existing row.
    if (!movements::insertRow(kReportTable, key + reportColumns(*this)))
        return false;
    for (int index = 0; index < KangoReportKomokuList->Count(); ++index) {
        TZLKangoReportKomoku& komoku = *Komoku(index);
        // The new ID is set on the item at once, so the next call already counts it: the IDs 4,
        // null and null become 4, 5 and 6.
        if (komoku.ReportKomokuID->IsNull())
            komoku.ReportKomokuID->SetNumber(NextKomokuID());
        // The rank is the position in the list counted from 1, so moving an item within the list
        // is enough to change its stored order.
        TZXNumber rank;
        rank.SetNumber(index + 1);
        if (!movements::insertRow(kKomokuTable, key + komokuColumns(komoku) + Columns{{QStringLiteral("順位"), &rank}}))
            return false;
    }
    TZXSQL& file = ZXS();
    file.Ini(nullptr, rmTblInsert);
    file.AddTable(kExcelTable);
    file.SaveClass(QStringLiteral("帳票GUID"), ReportGUID);
    for (const movements::Column& column : fileColumns(*KangoReportFile))
        file.SaveClass(column.name, column.field);
    file.SaveClass(QStringLiteral("データ"), KangoReportFile->Data());
    // A database engine error is shown and turned into false, as with the other failures of a
    // save. Other exceptions pass on to the caller.
    try {
        file.Run();
    } catch (const db::EngineError& error) {
        ZXR().MError(zx::DatabaseErrorText(zx::EngineMessages(error)));
        return false;
    }
    return !file.Error();
}

bool TZLKangoReport::DeleteDB()
{
    const movements::KeyColumns key{{QStringLiteral("帳票GUID"), ReportGUID}};
    // The tables are cleared one after the other and the first failure ends the loop, so false can
    // mean that some of the rows are already deleted.
    for (const QString& table : {kReportTable, kKomokuTable, kExcelTable})
        if (!movements::deleteRows(table, key))
            return false;
    return true;
}

TZLKangoReportExec::TZLKangoReportExec(TObject* AOwner) : TZXBasic(AOwner) {}

// --- Lists ----------------------------------------------------------------------------

TZLKangoReportView::TZLKangoReportView(TObject* AOwner) : TZXBasic(AOwner) {}

TZLKangoReport* TZLKangoReportView::Report(int AIndex) const
{
    return zx::zx_cast<TZLKangoReport>(KangoReportList->Items(AIndex));
}

TZLKangoReportExec* TZLKangoReportView::Exec(int AIndex) const
{
    return zx::zx_cast<TZLKangoReportExec>(ExecReportList->Items(AIndex));
}

bool TZLKangoReportView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddTable(kReportTable, QStringLiteral("A"));
    sql.AddField(QStringLiteral("A.*"));
    // Four cases: a prefecture with the common ones asked for gives both, a prefecture alone gives
    // only its own, the common ones alone give only those, and neither adds no condition, which
    // lists the reports of all prefectures. The brackets hold the "or" together when the group
    // condition joins it.
    if (!CTodofukenNum->Text().isEmpty()) {
        sql.AddWhereParam(QStringLiteral("TodofukenNum"), CTodofukenNum);
        if (CIsCommonLoad->Value()) {
            sql.AddWhereParam(QStringLiteral("CommonNum"), values.Text(kCommonPrefecture));
            sql.AddWhereString(QStringLiteral("(A.都道府県番号 = :TodofukenNum or A.都道府県番号 = :CommonNum)"));
        } else {
            sql.AddWhereString(QStringLiteral("A.都道府県番号 = :TodofukenNum"));
        }
    } else if (CIsCommonLoad->Value()) {
        sql.AddWhereString(QStringLiteral("A.都道府県番号 in ('99')"));
    }
    if (!CReportGroupGUID->Text().isEmpty())
        sql.AddWhere(QStringLiteral("A.帳票グループGUID = :ReportGroupGUID"), QStringLiteral("ReportGroupGUID"), CReportGroupGUID);
    // Prefecture numbers run from 01 to 47, so within a group the common number 99 sorts behind
    // them.
    sql.AddOrderBy(QStringLiteral("A.帳票グループGUID, A.都道府県番号, A.順位"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& report = *zx::zx_cast<TZLKangoReport>(KangoReportList->ZXAdd());
        sql.LoadClass(QStringLiteral("帳票GUID"), report.ReportGUID);
        movements::readColumns(sql, reportListColumns(report));
    }
    sql.Fin();
    return true;
}

// Runs the report's SQL and adds one exec object for each row. It only appends; clearing the list
// is up to MakeExecReportList.
bool TZLKangoReportView::AddReportDocuments(const TZLKangoReport& AReport)
{
    db::Query* query = sharedQuery();
    if (query == nullptr)
        return false;
    const QStringList fields = AReport.ConditionFieldList();
    const bool opened = openStatement(*query, AReport.ReportSQL->Text(), [&](db::Query& q) {
        const QStringList names = q.parameterNames();
        // A parameter is set only when the criterion has a value and the SQL names it, so a
        // registered text may use the month, the office, both or neither. April 2024 is passed as
        // the number 202404.
        if (!CSeikyuTuki->IsNull() && names.contains(QStringLiteral("請求年月")))
            q.parameter(QStringLiteral("請求年月")).setInteger(CSeikyuTuki->AsYYYYMM());
        if (!CJigyosyoID->IsNull() && names.contains(QStringLiteral("事業所ID")))
            q.parameter(QStringLiteral("事業所ID")).setInteger(CJigyosyoID->Number());
    });
    if (!opened)
        return false;
    for (; !query->eof(); query->next()) {
        auto& exec = *zx::zx_cast<TZLKangoReportExec>(ExecReportList->ZXAdd());
        exec.DispName->SetText(query->hasField(QStringLiteral("内容")) ? query->field(QStringLiteral("内容")).asText()
                                                                      : QString());
        // GetKomokuValue reads the condition fields from the exec object's own report, so the
        // report has to be handed over along with the keys.
        exec.KangoReport->Assign(&AReport);
        // Each field adds exactly one key, in field order. A column that the result lacks adds an
        // empty text instead of being skipped, because a shorter list would pair the later values
        // with the wrong fields.
        QStringList keys;
        for (const QString& field : fields)
            keys << (query->hasField(field) ? query->field(field).asText() : QString());
        exec.KeyList->SetStrings(keys);
        exec.SeikyuTuki->Assign(CSeikyuTuki);
        exec.JigyosyoID->Assign(CJigyosyoID);
    }
    query->close();
    return true;
}

// Adds claim forms that have no registered report behind them. Grouping reduces the detail lines
// to one row per representative insurer, and a null month or office leaves out that condition.
bool TZLKangoReportView::AddSyahoSeikyusyo()
{
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddTable(QStringLiteral("KANGO.療養費明細集計用VIEW"));
    sql.AddField(QStringLiteral("代表保険者番号"));
    sql.AddWhereString(QStringLiteral("(保険種類１ = '1' or 保険種類１ = '3')"));
    if (!CSeikyuTuki->IsNull())
        sql.AddWhere(QStringLiteral("請求年月 = :SeikyuTuki"), QStringLiteral("SeikyuTuki"),
                     values.Number(CSeikyuTuki->AsYYYYMM()));
    if (!CJigyosyoID->IsNull())
        sql.AddWhere(QStringLiteral("事業所ID = :JigyosyoID"), QStringLiteral("JigyosyoID"), CJigyosyoID);
    sql.AddGroupBy(QStringLiteral("代表保険者番号"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& exec = *zx::zx_cast<TZLKangoReportExec>(ExecReportList->ZXAdd());
        // Only the name and the prefecture number are filled in on this report. Its GUID, SQL and
        // condition fields are not set, and KeyList gets no values, so the insurer number is what
        // tells these documents apart.
        exec.KangoReport->KangoReportName->SetText(QStringLiteral("社保請求書"));
        exec.KangoReport->TodofukenNum->SetText(kCommonPrefecture);
        sql.LoadClass(QStringLiteral("代表保険者番号"), exec.V_DaihyoHokensyaNum);
        exec.SeikyuTuki->Assign(CSeikyuTuki);
        exec.JigyosyoID->Assign(CJigyosyoID);
    }
    sql.Fin();
    return true;
}

bool TZLKangoReportView::MakeExecReportList(bool AWithSyahoSeikyusyo)
{
    // Cleared first, so that a second call replaces the documents instead of doubling them.
    ExecReportList->Clear();
    for (int index = 0; index < KangoReportList->Count(); ++index) {
        TZLKangoReport& report = *Report(index);
        // The list was read without SQL texts and condition fields, so each report has to be
        // loaded in full before it can be run.
        if (!report.LoadFromDB())
            return false;
        // A report without SQL simply yields no documents; it does not stop the others.
        if (report.ReportSQL->Text().trimmed().isEmpty())
            continue;
        if (!AddReportDocuments(report))
            return false;
    }
    // The claim forms come last, after the documents of all registered reports, and their result
    // decides only when they were asked for.
    return !AWithSyahoSeikyusyo || AddSyahoSeikyusyo();
}

TZLKangoReportGroupView::TZLKangoReportGroupView(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZLKangoReportGroupView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddTable(kReportTable);
    sql.AddField(QStringLiteral("帳票グループGUID, 帳票グループ名, 帳票グループ名略称"));
    // The GUID and both names are grouped together, so a group whose reports store different names
    // gives one entry for each variant.
    sql.AddGroupBy(QStringLiteral("帳票グループGUID, 帳票グループ名, 帳票グループ名略称"));
    sql.AddOrderBy(QStringLiteral("帳票グループ名略称"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        // The entries are report objects with only the three group fields filled. They have no
        // report GUID from here, so they serve for choosing a group, not for loading or saving a
        // report.
        auto& group = *zx::zx_cast<TZLKangoReport>(KangoReportGroupList->ZXAdd());
        sql.LoadClass(QStringLiteral("帳票グループGUID"), group.ReportGroupGUID);
        sql.LoadClass(QStringLiteral("帳票グループ名"), group.ReportGroupName);
        sql.LoadClass(QStringLiteral("帳票グループ名略称"), group.ReportGroupNameRyaku);
    }
    sql.Fin();
    return true;
}
