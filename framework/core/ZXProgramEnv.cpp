/*
 * Stores the settings of programs and reports as XML documents, one document to a database row
 * chosen by the open key. On loading, the row's text goes into FXMLData and ApplyLoadedXML spreads
 * it over the members; on saving, BuildXMLForSave turns the members back into text before the
 * insert. Program environments use one of two stores, a table per user or a shared table with
 * versions, and IsUserEnv picks between them at each step. The shared store also keeps update
 * stamps and a separate version row. Each load, save and delete calls the base class first and
 * stops if that fails.
 */
#include "framework/core/ZXProgramEnv.h"

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"

#include "platform/db/Query.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXReportBands.h"

ZX_REGISTER_CLASS(TZXCustomEnv, TZXBasic, zx::publish(QStringLiteral("_XMLData"), &TZXCustomEnv::XMLData))
ZX_REGISTER_CLASS(TZXCustomProgramEnv, TZXCustomEnv)
ZX_REGISTER_CLASS(TZXProgramEnv, TZXCustomProgramEnv)
ZX_REGISTER_CLASS(TZXUserProgramEnv, TZXCustomProgramEnv)
ZX_REGISTER_CLASS(TZXCustomReportEnv, TZXCustomEnv)
ZX_REGISTER_CLASS(TZXReportEnv, TZXCustomReportEnv, zx::publish(QStringLiteral("_ReportTitle"), &TZXReportEnv::ReportTitle),
                  zx::publish(QStringLiteral("_Footer"), &TZXReportEnv::Footer),
                  zx::publish(QStringLiteral("_KeninPattern"), &TZXReportEnv::KeninPattern))

namespace {

// Table and column names as the database spells them; the statements and the record guards below
// share them, so both address the same rows.
const QString kTaskXmlTable = QStringLiteral("GROUPWARE.UG運用業務XML");
const QString kTaskVersionTable = QStringLiteral("GROUPWARE.UG運用業務VER");
const QString kUserXmlTable = QStringLiteral("GROUPWARE.SU運用業務XML");
const QString kReportXmlTable = QStringLiteral("GROUPWARE.UG運用レポートXML");
const QString kXmlColumn = QStringLiteral("環境XMLデータ");
const QString kGroupColumn = QStringLiteral("運用グループID");
const QString kProjectColumn = QStringLiteral("運用事業ID");
const QString kTaskColumn = QStringLiteral("運用業務ID");
const QString kReportColumn = QStringLiteral("運用レポートID");
const QString kVersionColumn = QStringLiteral("バージョン番号");
const QString kUserColumn = QStringLiteral("ユーザーID");

db::Query* hostQuery()
{
    // Null while gFuncParam is not set.
    return gFuncParam != nullptr ? gFuncParam->clQuery1 : nullptr;
}

// The open key's group, project and task as conditions of a select, update or delete.
void addTaskConditions(TZXSQL& sql, const TZXOpenKey& key)
{
    // The user or version condition is not among these. A caller must add it, or a delete would
    // reach every row of the task.
    sql.AddWhereEqual(kGroupColumn, key.ZXUnyoGroupID());
    sql.AddWhereEqual(kProjectColumn, key.ZXUnyoProjectID());
    sql.AddWhereEqual(kTaskColumn, key.ZXUnyoGyomuID());
}

// The rows of the table that hold the open key's group and project, and the further
// key columns.
TZXGuardedRows keyedRows(const QString& ATable, const TZXBasic& AEnv,
                         std::vector<std::pair<QString, TZXGuardedRows::KeyValue>> AFurther)
{
    // The key columns are given as functions, so the guard reads the open key when it needs the
    // values and not when it is set up, at which time the key may still be unfilled. They hold
    // AEnv by reference, so the rows must not outlive the environment.
    TZXGuardedRows rows{ATable,
                        {{kGroupColumn, [&AEnv] { return AEnv.ZXOpenKey()->ZXUnyoGroupID(); }},
                         {kProjectColumn, [&AEnv] { return AEnv.ZXOpenKey()->ZXUnyoProjectID(); }}}};
    for (auto& further : AFurther)
        rows.Key.push_back(std::move(further));
    return rows;
}

// The same of a task, and the further key column.
TZXGuardedRows taskRows(const QString& ATable, const TZXBasic& AEnv, const QString& AColumn,
                        TZXGuardedRows::KeyValue AValue)
{
    return keyedRows(ATable, AEnv,
                     {{kTaskColumn, [&AEnv] { return AEnv.ZXOpenKey()->ZXUnyoGyomuID(); }}, {AColumn, std::move(AValue)}});
}

} // namespace

// TZXCustomEnv

TZXCustomEnv::TZXCustomEnv(TObject* AOwner) : TZXBasic(AOwner)
{
    FCNoApplyXML = KeyInsert(std::make_unique<TZXBoolean>());
    FXMLData = MemberInsert(std::make_unique<TZXXMLText>());
    // The open key selects the row; it never travels inside the document.
    SetOnXMLFilterSet([](TZXData*, TObject*, TObject*, const QString&, QString& APropName, bool& ACancel) {
        // The comparison ignores case, whatever spelling the property name arrives in.
        if (APropName.toUpper() == QStringLiteral("OPENKEY"))
            ACancel = true;
    });
}

void TZXCustomEnv::SetXMLText(const QString& AXMLText)
{
    FXMLData->SetText(AXMLText);
    // Empty text is not given to the parser: it stands for an environment without settings and
    // leaves the members clear.
    if (AXMLText.isEmpty()) {
        Clear();
        return;
    }
    try {
        LoadFromXMLText(AXMLText);
    } catch (const zx::XmlError& error) {
        // The document may have filled some members before the error, so all are cleared rather
        // than left half loaded. The error ends here as a warning, and a LoadFromDB that led to it
        // still returns true.
        Clear();
        ZXR().MWarning(error.message());
    }
}

void TZXCustomEnv::ApplyLoadedXML()
{
    // With the flag set, the text stays unparsed in FXMLData after a load, and BuildXMLForSave
    // leaves it there too, so a save writes it as it stands.
    if (FCNoApplyXML->Value())
        return;
    SetXMLText(FXMLData->Text());
    // The members now hold the content, so the text is dropped.
    FXMLData->Clear();
}

void TZXCustomEnv::BuildXMLForSave()
{
    if (FCNoApplyXML->Value())
        return;
    // Emptied first, so that the new document never carries the one read earlier.
    FXMLData->Clear();
    // FXMLData is itself a registered member and goes through this call like the others, which is
    // why its state matters here.
    const QString document = SaveToXMLText();
    FXMLData->SetText(document);
}

// TZXCustomProgramEnv

TZXCustomProgramEnv::TZXCustomProgramEnv(TObject* AOwner) : TZXCustomEnv(AOwner)
{
    FUpdateInfoEx = MemberInsert(std::make_unique<TZXUpdateInfoEx>());
    // Asking for the version makes the key's on-demand part here. The numbering is set up for user
    // environments too, although their table is not keyed by version.
    AutoNumberInsert(ZXOpenKey()->ZXEnvVersion(), atCreating);
}

bool TZXCustomProgramEnv::IsUserEnv() const
{
    // Asked by class name, so classes derived from TZXUserProgramEnv count as well. The answer
    // decides the table, the key column, the kind of guard and whether stamps and a version row
    // are written.
    return InheritsFrom(u"TZXUserProgramEnv");
}

bool TZXCustomProgramEnv::DeleteCheck()
{
    if (!TZXCustomEnv::DeleteCheck())
        return false;
    ZXR().PWaitOn();
    // The wait display is switched off before the result is looked at, so it is gone when the
    // warning appears. A failed query also counts as used and blocks the delete.
    const bool used = IsEnvVersionUsed(this);
    ZXR().PWaitOff();
    if (used) {
        ZXR().MWarning(QStringLiteral("システムで使用中のため削除できません"));
        return false;
    }
    return true;
}

void TZXCustomProgramEnv::GuardStore()
{
    // The store follows the class, which the constructor cannot tell yet.
    if (FStoreGuarded)
        return;
    // Load and save both call this method, and the flag keeps the guard from being set a second
    // time. They call it ahead of the base class, so the guard is in place when the base method
    // runs.
    FStoreGuarded = true;
    if (IsUserEnv()) {
        SetRecordGuard(TZXRecordGuard::Compared(
            taskRows(kUserXmlTable, *this, kUserColumn, [this] { return ZXOpenKey()->ZXUserID(); })));
    } else {
        // Every save of the shared store renews the row's stamps.
        SetRecordGuard(TZXRecordGuard::Stamped(
            taskRows(kTaskXmlTable, *this, kVersionColumn, [this] { return ZXOpenKey()->ZXEnvVersion(); })));
    }
}

bool TZXCustomProgramEnv::LoadFromDB()
{
    GuardStore();
    // The base load must succeed before ZXS() is prepared for this statement.
    if (!TZXCustomEnv::LoadFromDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    TZXSQL& sql = ZXS();
    sql.Ini(nullptr, rmTblSelect);
    if (IsUserEnv()) {
        sql.AddTable(kUserXmlTable);
        sql.AddKey(kUserColumn, key.ZXUserID());
    } else {
        sql.AddTable(kTaskXmlTable);
        sql.AddKey(kVersionColumn, key.ZXEnvVersion());
    }
    sql.AddKey(kGroupColumn, key.ZXUnyoGroupID());
    sql.AddKey(kProjectColumn, key.ZXUnyoProjectID());
    sql.AddKey(kTaskColumn, key.ZXUnyoGyomuID());
    sql.Run();
    if (sql.Error())
        return false;
    // A missing row is no failure: nothing is read, and the method still returns true.
    if (!sql.GetEOF()) {
        sql.LoadClass(kXmlColumn, XMLData());
        // Only the shared table has stamps; SaveToDB likewise writes them for that store alone.
        if (!IsUserEnv())
            sql.LoadUpdateInfoEx(FUpdateInfoEx);
    }
    sql.Fin();
    // Called for a missing row too. If FXMLData is empty then, the environment is cleared, unless
    // the flag forbids applying.
    ApplyLoadedXML();
    return true;
}

bool TZXCustomProgramEnv::SaveToDB()
{
    GuardStore();
    if (!TZXCustomEnv::SaveToDB())
        return false;
    // Built after the base save, so that anything that step changes in the members is in the
    // document.
    BuildXMLForSave();
    const TZXOpenKey& key = *ZXOpenKey();
    // The key's user selects the row in the user store; in the shared store it is handed to
    // SaveUpdateInfoEx.
    const int loginID = key.ZXUserID()->Number();
    TZXSQL& sql = ZXS();
    sql.Ini(nullptr, rmTblInsert);
    if (IsUserEnv()) {
        sql.AddTable(kUserXmlTable);
        sql.SaveClass(kUserColumn, key.ZXUserID());
    } else {
        sql.AddTable(kTaskXmlTable);
        sql.SaveClass(kVersionColumn, key.ZXEnvVersion());
        sql.SaveUpdateInfoEx(FUpdateInfoEx, this, loginID);
    }
    sql.SaveClass(kGroupColumn, key.ZXUnyoGroupID());
    sql.SaveClass(kProjectColumn, key.ZXUnyoProjectID());
    sql.SaveClass(kTaskColumn, key.ZXUnyoGyomuID());
    sql.SaveClass(kXmlColumn, XMLData());
    sql.Run();
    // A user environment is finished after this one row. The shared store goes on to its version
    // row only when the first insert worked.
    if (sql.Error() || IsUserEnv())
        return !sql.Error();

    // The version row carries the same stamps as the environment row.
    sql.Ini(hostQuery(), rmInsert);
    sql.AddTable(kTaskVersionTable);
    sql.SaveClass(kGroupColumn, key.ZXUnyoGroupID());
    sql.SaveClass(kProjectColumn, key.ZXUnyoProjectID());
    sql.SaveClass(kTaskColumn, key.ZXUnyoGyomuID());
    sql.SaveClass(kVersionColumn, key.ZXEnvVersion());
    // The stamps are read from FUpdateInfoEx, which the first insert has already passed to
    // SaveUpdateInfoEx. This block therefore has to stay after that insert.
    sql.SaveClass(QStringLiteral("作成日時"), FUpdateInfoEx->SakuseiDateTime());
    sql.SaveClass(QStringLiteral("作成者ID"), FUpdateInfoEx->SakuseisyaID());
    sql.SaveClass(QStringLiteral("更新日時"), FUpdateInfoEx->KosinDateTime());
    sql.SaveClass(QStringLiteral("更新者ID"), FUpdateInfoEx->KosinsyaID());
    sql.Run();
    return !sql.Error();
}

bool TZXCustomProgramEnv::DeleteDB()
{
    if (!TZXCustomEnv::DeleteDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    TZXSQL& sql = ZXS();
    sql.Ini(hostQuery(), rmDelete);
    if (IsUserEnv()) {
        sql.AddTable(kUserXmlTable);
        sql.AddWhereEqual(kUserColumn, key.ZXUserID());
    } else {
        sql.AddTable(kTaskXmlTable);
        // SaveToDB writes the group, project, task and version columns to both tables, so one set
        // of conditions serves the environment row and its version row.
        sql.AddTable(kTaskVersionTable);
        // Limits the delete to one version; the task's other versions stay.
        sql.AddWhereEqual(kVersionColumn, key.ZXEnvVersion());
    }
    addTaskConditions(sql, key);
    sql.Run();
    return !sql.Error();
}

// TZXReportEnv

TZXReportEnv::TZXReportEnv(TObject* AOwner) : TZXCustomReportEnv(AOwner)
{
    // The bands get this environment as their owner, unlike the members of the base class, which
    // are built without one.
    FReportTitle = MemberInsert(std::make_unique<TZXBandInfoText>(this));
    FFooter = MemberInsert(std::make_unique<TZXBandInfoText>(this));
    FKeninPattern = MemberInsert(std::make_unique<TZXBandInfoKeninPTN>(this));
}

// TZXCustomReportEnv

TZXCustomReportEnv::TZXCustomReportEnv(TObject* AOwner) : TZXCustomEnv(AOwner)
{
    // Reports have a single store, whatever the class, so the guard can be set in the constructor;
    // GuardStore has to wait for the finished object.
    SetRecordGuard(TZXRecordGuard::Compared(
        keyedRows(kReportXmlTable, *this, {{kReportColumn, [this] { return ZXOpenKey()->ZXUnyoReportID(); }}})));
}

bool TZXCustomReportEnv::LoadFromDB()
{
    if (!TZXCustomEnv::LoadFromDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    TZXSQL& sql = ZXS();
    sql.Ini(nullptr, rmTblSelect);
    sql.AddTable(kReportXmlTable);
    sql.AddKey(kGroupColumn, key.ZXUnyoGroupID());
    sql.AddKey(kProjectColumn, key.ZXUnyoProjectID());
    sql.AddKey(kReportColumn, key.ZXUnyoReportID());
    sql.Run();
    // Reset before the error test, so a failed query does not leave the answer of an earlier load.
    FStoredRowLoaded = false;
    if (sql.Error())
        return false;
    // The method returns true with or without a row; this flag keeps the difference.
    FStoredRowLoaded = !sql.GetEOF();
    if (FStoredRowLoaded)
        sql.LoadClass(kXmlColumn, XMLData());
    sql.Fin();
    ApplyLoadedXML();
    return true;
}

bool TZXCustomReportEnv::SaveToDB()
{
    if (!TZXCustomEnv::SaveToDB())
        return false;
    BuildXMLForSave();
    const TZXOpenKey& key = *ZXOpenKey();
    TZXSQL& sql = ZXS();
    sql.Ini(nullptr, rmTblInsert);
    sql.AddTable(kReportXmlTable);
    // Group, project and report make up the whole key: a report has no version and no user of its
    // own, so no second row follows.
    sql.SaveClass(kGroupColumn, key.ZXUnyoGroupID());
    sql.SaveClass(kProjectColumn, key.ZXUnyoProjectID());
    sql.SaveClass(kReportColumn, key.ZXUnyoReportID());
    sql.SaveClass(kXmlColumn, XMLData());
    sql.Run();
    return !sql.Error();
}

bool TZXCustomReportEnv::DeleteDB()
{
    if (!TZXCustomEnv::DeleteDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    TZXSQL& sql = ZXS();
    sql.Ini(hostQuery(), rmDelete);
    sql.AddTable(kReportXmlTable);
    // The same three columns that SaveToDB fills as the key, so the delete meets the row it wrote.
    sql.AddWhereEqual(kGroupColumn, key.ZXUnyoGroupID());
    sql.AddWhereEqual(kProjectColumn, key.ZXUnyoProjectID());
    sql.AddWhereEqual(kReportColumn, key.ZXUnyoReportID());
    sql.Run();
    return !sql.Error();
}

bool IsEnvVersionUsed(const TZXCustomProgramEnv* AEnv)
{
    // Without an environment there is nothing to look for, and the answer is not used.
    if (AEnv == nullptr)
        return false;
    const TZXOpenKey& key = *AEnv->ZXOpenKey();
    TZXSQL& sql = ZXS();
    sql.Ini(hostQuery(), rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"));
    // Only the existence of a row matters, so one column is selected and, with the limit below,
    // one row is enough.
    sql.AddField(kGroupColumn);
    addTaskConditions(sql, key);
    sql.AddWhereEqual(kVersionColumn, key.ZXEnvVersion());
    sql.SetSelectLimitCnt(1);
    sql.Run();
    // An error counts as used: when the records cannot be checked, DeleteCheck refuses rather than
    // lets a version go that events may refer to.
    const bool used = sql.Error() || !sql.GetEOF();
    sql.Fin();
    return used;
}
