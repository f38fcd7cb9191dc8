/*
 * Loads and saves the registry of operation types: a type with its social resources, usage kinds,
 * programs, the programs' business kinds, and reports. A controller load lists the types first,
 * then fills in details through LoadDetails, either for chosen types one by one or for the whole
 * list in one pass. A TZXUnyoSource names the statement and query a load works on, so the same
 * code runs on the host's objects or on a caller's own. The selects of a load share that one
 * statement, so each is read to its end before the next begins. Saving numbers the type first,
 * then inserts its row and its child rows under that ID.
 */
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXProgramFile.h"

#include "framework/core/ZXSql.h"
#include "framework/core/ZXUnyoLoad.h"
#include "framework/core/FuncParam.h"

#include "platform/db/Query.h"

using zx::publish;

namespace {

// A published property of a registry entry reaching a member of its screen modules.
template <class Entry, class M>
zx::PublishedProperty publishModule(QString name, M* (TZXScreenModules::*member)() const)
{
    // The accessors are members of TZXScreenModules, so the object is cast to Entry first and the
    // member pointer is then applied through that base. Entry cannot be deduced, because the
    // argument's type names the base class, so callers spell it out. Naming the wrong entry class
    // would still compile and would cast the object to a class it is not.
    return zx::PublishedProperty(std::move(name), [member](TObject& object) -> TObject* {
        return (static_cast<Entry&>(object).*member)();
    });
}

} // namespace

// Each registration ties a class to its base and lists the values that can be reached by name; the
// leading underscore belongs to the published name, not to the accessor. Accessors inherited from
// TZXScreenModules need publishModule, the others use publish. The file list and the XML text of
// TZXProgram are members but are not published.
ZX_REGISTER_CLASS(TZXRiyoKbn, TZXBasic, publish(QStringLiteral("_RiyoKbnID"), &TZXRiyoKbn::RiyoKbnID),
                  publish(QStringLiteral("_RiyoKbnName"), &TZXRiyoKbn::RiyoKbnName),
                  publish(QStringLiteral("_RiyoKbnRyakuName"), &TZXRiyoKbn::RiyoKbnRyakuName))
ZX_REGISTER_CLASS(TZXGyomuKbn, TZXBasic, publish(QStringLiteral("_GyomuKbnID"), &TZXGyomuKbn::GyomuKbnID),
                  publish(QStringLiteral("_GyomuKbnName"), &TZXGyomuKbn::GyomuKbnName))
ZX_REGISTER_CLASS(TZXReport, TZXBasic, publish(QStringLiteral("_ReportID"), &TZXReport::ReportID),
                  publish(QStringLiteral("_ReportName"), &TZXReport::ReportName),
                  publish(QStringLiteral("_ReportType"), &TZXReport::ReportType),
                  publishModule<TZXReport>(QStringLiteral("_ModuleFoulderName"), &TZXReport::ModuleFoulderName),
                  publishModule<TZXReport>(QStringLiteral("_ModuleFileName"), &TZXReport::ModuleFileName),
                  publishModule<TZXReport>(QStringLiteral("_FormID"), &TZXReport::FormID),
                  publishModule<TZXReport>(QStringLiteral("_ParamNO"), &TZXReport::ParamNO),
                  publishModule<TZXReport>(QStringLiteral("_EnvModuleFoulderName"), &TZXReport::EnvModuleFoulderName),
                  publishModule<TZXReport>(QStringLiteral("_EnvModuleFileName"), &TZXReport::EnvModuleFileName),
                  publishModule<TZXReport>(QStringLiteral("_EnvFormID"), &TZXReport::EnvFormID),
                  publishModule<TZXReport>(QStringLiteral("_EnvParamNO"), &TZXReport::EnvParamNO),
                  publishModule<TZXReport>(QStringLiteral("_UEnvModuleFoulderName"), &TZXReport::UEnvModuleFoulderName),
                  publishModule<TZXReport>(QStringLiteral("_UEnvModuleFileName"), &TZXReport::UEnvModuleFileName),
                  publishModule<TZXReport>(QStringLiteral("_UEnvFormID"), &TZXReport::UEnvFormID),
                  publishModule<TZXReport>(QStringLiteral("_UEnvParamNO"), &TZXReport::UEnvParamNO),
                  publish(QStringLiteral("_SubjectID"), &TZXReport::SubjectID),
                  publish(QStringLiteral("_TimeSpanID"), &TZXReport::TimeSpanID),
                  publish(QStringLiteral("_ProgramType"), &TZXReport::ProgramType),
                  publish(QStringLiteral("_ReportUID"), &TZXReport::ReportUID))
ZX_REGISTER_CLASS(TZXProgram, TZXBasic, publish(QStringLiteral("_ProgramID"), &TZXProgram::ProgramID),
                  publish(QStringLiteral("_ProgramName"), &TZXProgram::ProgramName),
                  publish(QStringLiteral("_ProgramType"), &TZXProgram::ProgramType),
                  publishModule<TZXProgram>(QStringLiteral("_ModuleFoulderName"), &TZXProgram::ModuleFoulderName),
                  publishModule<TZXProgram>(QStringLiteral("_ModuleFileName"), &TZXProgram::ModuleFileName),
                  publishModule<TZXProgram>(QStringLiteral("_FormID"), &TZXProgram::FormID),
                  publishModule<TZXProgram>(QStringLiteral("_ParamNO"), &TZXProgram::ParamNO),
                  publishModule<TZXProgram>(QStringLiteral("_EnvModuleFoulderName"), &TZXProgram::EnvModuleFoulderName),
                  publishModule<TZXProgram>(QStringLiteral("_EnvModuleFileName"), &TZXProgram::EnvModuleFileName),
                  publishModule<TZXProgram>(QStringLiteral("_EnvFormID"), &TZXProgram::EnvFormID),
                  publishModule<TZXProgram>(QStringLiteral("_EnvParamNO"), &TZXProgram::EnvParamNO),
                  publishModule<TZXProgram>(QStringLiteral("_UEnvModuleFoulderName"), &TZXProgram::UEnvModuleFoulderName),
                  publishModule<TZXProgram>(QStringLiteral("_UEnvModuleFileName"), &TZXProgram::UEnvModuleFileName),
                  publishModule<TZXProgram>(QStringLiteral("_UEnvFormID"), &TZXProgram::UEnvFormID),
                  publishModule<TZXProgram>(QStringLiteral("_UEnvParamNO"), &TZXProgram::UEnvParamNO),
                  publish(QStringLiteral("_SubjectID"), &TZXProgram::SubjectID),
                  publish(QStringLiteral("_TimeSpanID"), &TZXProgram::TimeSpanID),
                  publish(QStringLiteral("_GyomuKbnList"), &TZXProgram::GyomuKbnList),
                  publish(QStringLiteral("_CSave"), &TZXProgram::CSave),
                  publish(QStringLiteral("_CCancel"), &TZXProgram::CCancel),
                  publish(QStringLiteral("_CPrint"), &TZXProgram::CPrint),
                  publish(QStringLiteral("_CPreview"), &TZXProgram::CPreview),
                  publish(QStringLiteral("_CEnvSet"), &TZXProgram::CEnvSet),
                  publish(QStringLiteral("_UnDispGyomuMenu"), &TZXProgram::UnDispGyomuMenu),
                  publish(QStringLiteral("_UnDispProfile"), &TZXProgram::UnDispProfile),
                  publish(QStringLiteral("_IsTransferReceive"), &TZXProgram::IsTransferReceive),
                  publish(QStringLiteral("_ProgramUID"), &TZXProgram::ProgramUID),
                  publish(QStringLiteral("_OldEventRecViewSubSQL"), &TZXProgram::OldEventRecViewSubSQL),
                  publish(QStringLiteral("_UseKikanID"), &TZXProgram::UseKikanID),
                  publish(QStringLiteral("_FutaiViewSubSQL"), &TZXProgram::FutaiViewSubSQL),
                  publish(QStringLiteral("_CUnyoTypeID"), &TZXProgram::CUnyoTypeID),
                  publish(QStringLiteral("_ProgramGUID"), &TZXProgram::ProgramGUID),
                  publish(QStringLiteral("_UpdateNO"), &TZXProgram::UpdateNO),
                  publish(QStringLiteral("_DevelopmentAgency"), &TZXProgram::DevelopmentAgency),
                  publish(QStringLiteral("_Developer"), &TZXProgram::Developer),
                  publish(QStringLiteral("_SupportContact"), &TZXProgram::SupportContact),
                  publish(QStringLiteral("_SupportTel"), &TZXProgram::SupportTel),
                  publish(QStringLiteral("_MenuItemName"), &TZXProgram::MenuItemName),
                  publish(QStringLiteral("_Note"), &TZXProgram::Note),
                  publish(QStringLiteral("_ReleaseDate"), &TZXProgram::ReleaseDate),
                  publish(QStringLiteral("_UpdateInfoEx"), &TZXProgram::UpdateInfoEx),
                  publish(QStringLiteral("_CanWorkFlow"), &TZXProgram::CanWorkFlow),
                  publish(QStringLiteral("_ProgramTypeSyubetuList"), &TZXProgram::ProgramTypeSyubetuList),
                  publish(QStringLiteral("_ModuleFoulderName2"), &TZXProgram::ModuleFoulderName2),
                  publish(QStringLiteral("_ModuleFileName2"), &TZXProgram::ModuleFileName2),
                  publish(QStringLiteral("_FormID2"), &TZXProgram::FormID2),
                  publish(QStringLiteral("_ParamNO2"), &TZXProgram::ParamNO2),
                  publish(QStringLiteral("_FunctionName"), &TZXProgram::FunctionName),
                  publish(QStringLiteral("_FunctionName2"), &TZXProgram::FunctionName2),
                  publish(QStringLiteral("_ProgramType2"), &TZXProgram::ProgramType2),
                  publish(QStringLiteral("_RiyosyaSelKeep"), &TZXProgram::RiyosyaSelKeep))
ZX_REGISTER_CLASS(TZXUnyoType, TZXBasic, publish(QStringLiteral("_UnyoTypeID"), &TZXUnyoType::UnyoTypeID),
                  publish(QStringLiteral("_UnyoTypeName"), &TZXUnyoType::UnyoTypeName),
                  publish(QStringLiteral("_IsRoomManagement"), &TZXUnyoType::IsRoomManagement),
                  publish(QStringLiteral("_IsMealKbnUmu"), &TZXUnyoType::IsMealKbnUmu),
                  publish(QStringLiteral("_SigenList"), &TZXUnyoType::SigenList),
                  publish(QStringLiteral("_RiyoKbnList"), &TZXUnyoType::RiyoKbnList),
                  publish(QStringLiteral("_ProgramList"), &TZXUnyoType::ProgramList),
                  publish(QStringLiteral("_ReportList"), &TZXUnyoType::ReportList),
                  publish(QStringLiteral("_Order"), &TZXUnyoType::Order))
ZX_REGISTER_CLASS(TZXUnyoTypeCtrl, TZXBasic)

namespace {

// Ties a row to its operation type. The registry tables used here all carry this column, so it
// serves as select condition, as the way from a row to its type, and as the condition of the
// delete.
const QString kTypeColumn = QStringLiteral("運用種別ID");
// Stands in program rows and again in business-kind rows, where it names the program within the
// type that the kind belongs to.
const QString kProgramColumn = QStringLiteral("プログラムID");
// Stored text of a flag that is on. Loads pass it to LoadBoolean and saveFlag writes it, so both
// sides have to keep using the same value.
const QString kTrue = QStringLiteral("2");
// Kept out of the search for the highest ID: if it were counted, the next type would be numbered
// 10000000.
constexpr int kReservedTypeID = 9999999;

// An ID numbered among its siblings in the owning list when the entry is created.
TZXAutoNumber* insertListID(TZXData& owner)
{
    // Makes the ID an ordinary member. An ID that is part of its class's key is set up by hand
    // with KeyInsert instead, as TZXProgram and TZXUnyoType do.
    TZXAutoNumber* id = owner.MemberInsert(std::make_unique<TZXAutoNumber>());
    id->SetListAutoSetType(laCode);
    owner.AutoNumberInsert(id, atCreating);
    return id;
}

TZXText* insertName(TZXData& owner)
{
    TZXText* name = owner.MemberInsert(std::make_unique<TZXText>());
    name->SetListAutoSetType(laName);
    return name;
}

// The owner takes the value over from the unique_ptr. The pointer returned is a plain handle for
// the class's field and accessor, so nobody else deletes it.
template <class T>
T* insert(TZXData& owner)
{
    return owner.MemberInsert(std::make_unique<T>());
}

// Creates the four values of one module reference inside the owner. The struct holds pointers to
// them, so copying a TZXModuleRef copies the handles and not the values.
TZXModuleRef insertModuleRef(TZXData& owner)
{
    TZXModuleRef module;
    module.FoulderName = insert<TZXText>(owner);
    module.FileName = insert<TZXText>(owner);
    module.FormID = insert<TZXNumber>(owner);
    module.ParamNO = insert<TZXNumber>(owner);
    return module;
}

// The column name is built as prefix, base name, suffix. Prefix 環境 with no suffix gives 環境フォルダ名,
// and no prefix with suffix 2 gives フォルダ名2.
void readModuleRef(TZXSQL& row, const QString& prefix, const QString& suffix, const TZXModuleRef& module)
{
    row.LoadClass(prefix + QStringLiteral("フォルダ名") + suffix, module.FoulderName);
    row.LoadClass(prefix + QStringLiteral("モジュール名") + suffix, module.FileName);
    row.LoadClass(prefix + QStringLiteral("FormID") + suffix, module.FormID);
    row.LoadClass(prefix + QStringLiteral("ParamNO") + suffix, module.ParamNO);
}

// The three modules of a program or report row: the screen, its environment screen and
// its per-user environment screen.
void readModules(TZXSQL& row, const TZXScreenModules& entry)
{
    readModuleRef(row, QString(), QString(), entry.Module());
    readModuleRef(row, QStringLiteral("環境"), QString(), entry.EnvModule());
    readModuleRef(row, QStringLiteral("U環境"), QString(), entry.UEnvModule());
}

} // namespace

namespace zx::unyo {

// Fills one program from the current row and does not move to the next; the caller creates the
// program and advances the statement. The business kinds are not part of this row, and LoadDetails
// adds them later from their own table. The file list and the XML text are left as they are.
void ReadProgramRow(TZXSQL& row, TZXProgram& program)
{
    // The column names come in as plain char literals and are decoded as UTF-8, so the literals
    // must be UTF-8 encoded for the Japanese names to match.
    const auto flag = [&row](const char* column, TZXBoolean* value) {
        row.LoadBoolean(QString::fromUtf8(column), value, kTrue);
    };
    row.LoadClass(kTypeColumn, program.CUnyoTypeID());
    row.LoadClass(kProgramColumn, program.ProgramID());
    row.LoadClass(QStringLiteral("プログラム名"), program.ProgramName());
    row.LoadClass(QStringLiteral("プログラム識別"), program.ProgramType());
    row.LoadClass(QStringLiteral("主体ID"), program.SubjectID());
    row.LoadClass(QStringLiteral("時間範囲ID"), program.TimeSpanID());
    readModules(row, program);
    flag("C保存", program.CSave());
    flag("C取消", program.CCancel());
    flag("C印刷", program.CPrint());
    flag("Cプレビュー", program.CPreview());
    flag("C環境設定", program.CEnvSet());
    flag("転送受信可否", program.IsTransferReceive());
    flag("業務メニュー非表示", program.UnDispGyomuMenu());
    flag("プロフィール非表示", program.UnDispProfile());
    row.LoadClass(QStringLiteral("プログラム識別子"), program.ProgramUID());
    row.LoadClass(QStringLiteral("互換VIEWSQL"), program.OldEventRecViewSubSQL());
    flag("サービス機関ID使用", program.UseKikanID());
    row.LoadClass(QStringLiteral("付帯VIEWSQL"), program.FutaiViewSubSQL());
    row.LoadClass(QStringLiteral("プログラムGUID"), program.ProgramGUID());
    row.LoadClass(QStringLiteral("更新NO"), program.UpdateNO());
    row.LoadClass(QStringLiteral("開発元"), program.DevelopmentAgency());
    row.LoadClass(QStringLiteral("作成者"), program.Developer());
    row.LoadClass(QStringLiteral("サポート連絡先"), program.SupportContact());
    program.SupportTel()->SetTelText(row.LoadString(QStringLiteral("サポート電話番号")));
    row.LoadClass(QStringLiteral("メニュー項目名"), program.MenuItemName());
    row.LoadClass(QStringLiteral("備考"), program.Note());
    row.LoadClass(QStringLiteral("リリース日"), program.ReleaseDate());
    row.LoadUpdateInfoEx(program.UpdateInfoEx());
    flag("電子回覧可否", program.CanWorkFlow());
    row.LoadClass(QStringLiteral("プログラム識別詳細"), program.ProgramTypeSyubetuList());
    // The braces fill TZXModuleRef by position: folder, file, form, parameter. The first two share
    // a type and so do the last two, so a swapped pair would compile and be read into the wrong
    // value.
    readModuleRef(row, QString(), QStringLiteral("2"),
                  {program.ModuleFoulderName2(), program.ModuleFileName2(), program.FormID2(), program.ParamNO2()});
    row.LoadClass(QStringLiteral("関数名"), program.FunctionName());
    row.LoadClass(QStringLiteral("関数名2"), program.FunctionName2());
    row.LoadClass(QStringLiteral("プログラム識別2"), program.ProgramType2());
    flag("利用者選択継続", program.RiyosyaSelKeep());
}

} // namespace zx::unyo

namespace {

void readReportRow(TZXSQL& row, TZXReport& report)
{
    row.LoadClass(QStringLiteral("レポートID"), report.ReportID());
    row.LoadClass(QStringLiteral("レポート名"), report.ReportName());
    row.LoadClass(QStringLiteral("レポート識別"), report.ReportType());
    row.LoadClass(QStringLiteral("主体ID"), report.SubjectID());
    row.LoadClass(QStringLiteral("時間範囲ID"), report.TimeSpanID());
    readModules(row, report);
    // This is the program type noted on the report, a different column from the report's own type,
    // レポート識別.
    row.LoadClass(QStringLiteral("プログラム識別"), report.ProgramType());
    row.LoadClass(QStringLiteral("レポート識別子"), report.ReportUID());
}

// Runs the select being built and hands each row to AVisit; false when it failed.
template <class Visit>
bool eachRow(const TZXUnyoSource& source, Visit visit)
{
    // A failed run returns before Fin, and the caller then takes the message from the statement. A
    // select without rows visits nothing and still returns true, so a type that has no stored rows
    // loads as empty and not as an error.
    TZXSQL& sql = *source.Sql;
    if (!zx::unyo::RunSelect(source))
        return false;
    // The visitor gets the live statement and may only read the current row. Starting another
    // select on it would replace the result this loop is walking through.
    for (; !sql.GetEOF(); sql.Next())
        visit(sql);
    sql.Fin();
    return true;
}

// Where the rows of a detail step go: every row to the one type being loaded, or each
// row to the controller's type it names.
class TypeTarget {
public:
    // Exactly one of the two pointers is set: LoadDetails checks this, and the list load passes
    // the controller alone. With neither set, Of would go through a null controller.
    TypeTarget(const TZXUnyoTypeCtrl* ctrl, TZXUnyoType* type) : ctrl_(ctrl), type_(type) {}

    TZXUnyoType* Of(const TZXSQL& row) const
    {
        // For a single type the select is already restricted, so the row's own type column is not
        // looked at. For a controller the result is null when the row names a type that is not in
        // its list, and the visitors skip such a row.
        return type_ != nullptr ? type_ : ctrl_->FindUnyoType(row.LoadInteger(kTypeColumn));
    }
    // Restricts the select to the one type being loaded.
    void AddCondition(TZXSQL& sql) const
    {
        // Builds "運用種別ID = :運用種別ID", with the column name doubling as the parameter name. For a
        // controller no condition is added, and one select covers the rows of every type.
        if (type_ != nullptr)
            sql.AddWhere(kTypeColumn + QStringLiteral(" = :") + kTypeColumn, kTypeColumn, type_->UnyoTypeID());
    }

private:
    const TZXUnyoTypeCtrl* ctrl_;
    TZXUnyoType* type_;
};

// Only builds the select; eachRow runs it. An empty orderBy leaves the row order open, which is
// enough where rows update types that already exist instead of adding entries to a list.
void startSelect(const TZXUnyoSource& source, const TypeTarget& target, const QString& table,
                 const QString& orderBy)
{
    TZXSQL& sql = *source.Sql;
    sql.Ini(source.Query, rmSelect);
    sql.AddTable(table);
    target.AddCondition(sql);
    if (!orderBy.isEmpty())
        sql.AddOrderBy(orderBy);
}

// Both the list load and the detail load read the social resources; a resource already
// listed is not listed twice.
bool loadSigenList(const TZXUnyoSource& source, const TypeTarget& target)
{
    startSelect(source, target, QStringLiteral("GROUPWARE.UT運用種別社会資源"), QStringLiteral("社会資源ID"));
    return eachRow(source, [&target](TZXSQL& row) {
        TZXUnyoType* type = target.Of(row);
        const QString sigenID = row.LoadString(QStringLiteral("社会資源ID"));
        // A controller load with all details reads this table twice for the same types. If the
        // first pass listed 3 and 5, the second finds both texts present and the list stays 3, 5.
        if (type != nullptr && !type->SigenList()->Strings().contains(sigenID))
            type->SigenList()->Add(sigenID);
    });
}

TZXUnyoSource hostRegistrySource()
{
    // LoadFromDB, SaveToDB and DeleteDB work on the host's shared statement. A load on another
    // thread has to go through LoadFrom with a source of its own. Without gFuncParam the query is
    // null.
    return TZXUnyoSource{&ZXS(), gFuncParam != nullptr ? gFuncParam->clClassQuery : nullptr, false};
}

// The result is false whether or not a message is wanted, so a load can end with a single return.
// Call it before the statement is used again, because the message is read from the statement.
bool failed(const TZXUnyoSource& source, QString* errorMsg)
{
    if (errorMsg != nullptr)
        *errorMsg = source.Sql->ErrorMsg();
    return false;
}

} // namespace

// TZXRiyoKbn, TZXGyomuKbn

TZXRiyoKbn::TZXRiyoKbn(TObject* AOwner) : TZXBasic(AOwner)
{
    FRiyoKbnID = insertListID(*this);
    FRiyoKbnName = insertName(*this);
    // Has no list auto-set type, unlike the full name, which insertName marks with laName.
    FRiyoKbnRyakuName = insert<TZXText>(*this);
}

TZXGyomuKbn::TZXGyomuKbn(TObject* AOwner) : TZXBasic(AOwner)
{
    // Numbered within one program's list, so the same ID can occur under several programs. A
    // business kind is therefore looked up by type, program and its own ID together.
    FGyomuKbnID = insertListID(*this);
    FGyomuKbnName = insertName(*this);
}

// TZXScreenModules

void TZXScreenModules::InsertScreenModules(TZXData& AOwner)
{
    // Called from the constructors of TZXReport and TZXProgram with the object itself as owner.
    // The values live in that owner, while the three references here hold the pointers that the
    // accessors hand out; until this has run, they lead nowhere.
    FModule = insertModuleRef(AOwner);
    FEnvModule = insertModuleRef(AOwner);
    FUEnvModule = insertModuleRef(AOwner);
}

// TZXReport

TZXReport::TZXReport(TObject* AOwner) : TZXBasic(AOwner)
{
    FReportID = insertListID(*this);
    FReportName = insertName(*this);
    FReportType = insert<TZXNumber>(*this);
    // Adds twelve values to the report, four for each of the three modules.
    InsertScreenModules(*this);
    FSubjectID = insert<TZXSubjectID>(*this);
    FTimeSpanID = insert<TZXTimeSpanID>(*this);
    FProgramType = insert<TZXNumber>(*this);
    FReportUID = insert<TZXText>(*this);
}

// TZXProgram

TZXProgram::TZXProgram(TObject* AOwner) : TZXBasic(AOwner)
{
    // Set up by hand because insertListID would make it an ordinary member, while a program's key
    // is this ID together with CUnyoTypeID. The numbering is the same: among its siblings, when
    // the program is created.
    FProgramID = KeyInsert(std::make_unique<TZXAutoNumber>());
    FProgramID->SetListAutoSetType(laCode);
    AutoNumberInsert(FProgramID, atCreating);
    FProgramName = insertName(*this);
    FProgramType = insert<TZXNumber>(*this);
    InsertScreenModules(*this);
    FSubjectID = insert<TZXSubjectID>(*this);
    FTimeSpanID = insert<TZXTimeSpanID>(*this);
    // The list is created for TZXGyomuKbn, which is what lets loads cast the result of ZXAdd, and
    // saves cast Items, without a check. An entry of another class would break those casts. The
    // same holds for the other lists in this code.
    FGyomuKbnList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXGyomuKbn>()));
    FCSave = insert<TZXBoolean>(*this);
    FCCancel = insert<TZXBoolean>(*this);
    FCPrint = insert<TZXBoolean>(*this);
    FCPreview = insert<TZXBoolean>(*this);
    FCEnvSet = insert<TZXBoolean>(*this);
    FUnDispGyomuMenu = insert<TZXBoolean>(*this);
    FUnDispProfile = insert<TZXBoolean>(*this);
    FIsTransferReceive = insert<TZXBoolean>(*this);
    FProgramUID = insert<TZXText>(*this);
    FOldEventRecViewSubSQL = insert<TZXText>(*this);
    FUseKikanID = insert<TZXBoolean>(*this);
    FFutaiViewSubSQL = insert<TZXText>(*this);
    // The other half of the key, since a program ID names a program only within its type.
    // ReadProgramRow fills it from the row, but a type's save writes the ID of the type that holds
    // the program and does not use this value.
    FCUnyoTypeID = KeyInsert(std::make_unique<TZXUnyoTypeID>());
    FProgramGUID = insert<TZXGUID>(*this);
    FUpdateNO = insert<TZXNumber>(*this);
    FDevelopmentAgency = insert<TZXText>(*this);
    FDeveloper = insert<TZXText>(*this);
    FSupportContact = insert<TZXText>(*this);
    FSupportTel = insert<TZXTel>(*this);
    FMenuItemName = insert<TZXText>(*this);
    FNote = insert<TZXText>(*this);
    FReleaseDate = insert<TZXDate>(*this);
    FUpdateInfoEx = insert<TZXUpdateInfoEx>(*this);
    FCanWorkFlow = insert<TZXBoolean>(*this);
    FProgramTypeSyubetuList = insert<TStringList>(*this);
    // A further module reference beside the three of TZXScreenModules, stored in the columns that
    // end in 2.
    FModule2 = insertModuleRef(*this);
    FFunctionName = insert<TZXText>(*this);
    FFunctionName2 = insert<TZXText>(*this);
    FProgramType2 = insert<TZXNumber>(*this);
    FRiyosyaSelKeep = insert<TZXBoolean>(*this);
    // Neither this list nor the XML text below is filled by LoadDetails or written by the save of
    // a type.
    FFileList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXProgramFile>()));
    FXMLData = insert<TZXText>(*this);
}

TZXGyomuKbn* TZXProgram::FindGyomuKbn(int AGyomuKbnID) const
{
    return zx::unyo::FindByID<TZXGyomuKbn>(FGyomuKbnList, AGyomuKbnID, &TZXGyomuKbn::GyomuKbnID);
}

// TZXUnyoType

TZXUnyoType::TZXUnyoType(TObject* AOwner) : TZXBasic(AOwner)
{
    FUnyoTypeID = KeyInsert(std::make_unique<TZXAutoNumber>());
    FUnyoTypeID->SetListAutoSetType(laCode);
    // Numbered when saved rather than when created: loads create a type per row, and the
    // start-up thread's loads must not reach for the host's statement objects.
    FUnyoTypeID->OnGetNewNumber = [] { return NextUnyoTypeID(); };
    AutoNumberInsert(FUnyoTypeID, atSaving);
    FUnyoTypeName = insertName(*this);
    FIsRoomManagement = insert<TZXBoolean>(*this);
    FIsMealKbnUmu = insert<TZXBoolean>(*this);
    FSigenList = insert<TStringList>(*this);
    FRiyoKbnList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXRiyoKbn>()));
    FProgramList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXProgram>()));
    FReportList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXReport>()));
    // Written to the type's own row as it stands. Programs, reports, usage kinds and business
    // kinds have no such value: their stored order is their place in the list.
    FOrder = insert<TZXNumber>(*this);
}

int TZXUnyoType::NextUnyoTypeID()
{
    // Works on the second host statement and on clQuery1, apart from the statement and query that
    // hostRegistrySource hands to loads and saves.
    TZXSQL& sql = ZXS2();
    sql.Ini(gFuncParam != nullptr ? gFuncParam->clQuery1 : nullptr, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UT運用種別"));
    // The alias gives the computed column the name under which LoadInteger reads it below.
    sql.AddField(QStringLiteral("max(運用種別ID) as max運用種別ID"));
    // With stored IDs 1, 2, 7 and 9999999 the select gives 7, and the new type gets 8.
    sql.AddWhereString(QStringLiteral("運用種別ID <> ") + QString::number(kReservedTypeID));
    sql.Run();
    // Stays -1 when the select fails, so a failed read cannot pass for an empty table, whose first
    // type would get 1.
    int next = -1;
    if (!sql.Error())
        next = sql.GetEOF() ? 1 : sql.LoadInteger(QStringLiteral("max運用種別ID")) + 1;
    sql.Fin();
    return next;
}

TZXProgram* TZXUnyoType::FindProgram(int AProgramID) const
{
    return zx::unyo::FindByID<TZXProgram>(FProgramList, AProgramID, &TZXProgram::ProgramID);
}

TZXReport* TZXUnyoType::FindReport(int AReportID) const
{
    return zx::unyo::FindByID<TZXReport>(FReportList, AReportID, &TZXReport::ReportID);
}

TZXRiyoKbn* TZXUnyoType::FindRiyoKbn(int ARiyoKbnID) const
{
    return zx::unyo::FindByID<TZXRiyoKbn>(FRiyoKbnList, ARiyoKbnID, &TZXRiyoKbn::RiyoKbnID);
}

bool TZXUnyoType::LoadFromDB()
{
    return LoadFrom(hostRegistrySource());
}

bool TZXUnyoType::LoadFrom(const TZXUnyoSource& ASource, QString* AErrorMsg)
{
    // The type's ID must be set beforehand, as it is the condition of each select that follows.
    // When the base load fails, the result is false and AErrorMsg is left untouched; it is filled
    // when LoadDetails fails.
    if (!TZXBasic::LoadFromDB())
        return false;
    if (!LoadDetails(nullptr, this, ASource))
        return failed(ASource, AErrorMsg);
    return true;
}

namespace {

// The tables SaveToDB writes for a type, which DeleteDB clears together. A new child table has to
// be added here as well as to the save and to LoadDetails, or its rows would outlive their type.
const QStringList kTypeTables{QStringLiteral("GROUPWARE.UT運用種別"),    QStringLiteral("GROUPWARE.UTプログラム"),
                              QStringLiteral("GROUPWARE.UTレポート"),    QStringLiteral("GROUPWARE.UT利用区分"),
                              QStringLiteral("GROUPWARE.UT業務区分"),    QStringLiteral("GROUPWARE.UT運用種別社会資源")};

// Counterpart of the flag reads: a flag that is off is stored as "1" and one that is on as "2".
void saveFlag(TZXSQL& sql, const char* column, const TZXBoolean* value)
{
    sql.SaveBoolean(QString::fromUtf8(column), value, QStringLiteral("1"), kTrue);
}

// Builds the column names the same way as readModuleRef. The two must stay in step, or a saved
// reference would not be read back.
void saveModuleRef(TZXSQL& sql, const QString& prefix, const QString& suffix, const TZXModuleRef& module)
{
    sql.SaveClass(prefix + QStringLiteral("フォルダ名") + suffix, module.FoulderName);
    sql.SaveClass(prefix + QStringLiteral("モジュール名") + suffix, module.FileName);
    sql.SaveClass(prefix + QStringLiteral("FormID") + suffix, module.FormID);
    sql.SaveClass(prefix + QStringLiteral("ParamNO") + suffix, module.ParamNO);
}

void saveModules(TZXSQL& sql, const TZXScreenModules& entry)
{
    saveModuleRef(sql, QString(), QString(), entry.Module());
    saveModuleRef(sql, QStringLiteral("環境"), QString(), entry.EnvModule());
    saveModuleRef(sql, QStringLiteral("U環境"), QString(), entry.UEnvModule());
}

// Runs the insert being built; false when it failed.
bool runInsert(TZXSQL& sql)
{
    sql.Run();
    return !sql.Error();
}

// Begins one row with its type ID. The caller adds the other columns and then calls runInsert,
// once for each row, since all inserts go through the same statement.
void startInsert(const TZXUnyoSource& source, const QString& table, const TZXAutoNumber* typeID)
{
    source.Sql->Ini(source.Query, rmInsert);
    source.Sql->AddTable(table);
    source.Sql->SaveClass(kTypeColumn, typeID);
}

// The registry columns of a program of the package; the columns of a program delivered
// from outside it (origin, support, release and the stamps) are that program's own save.
bool insertProgramRow(const TZXUnyoSource& source, const TZXAutoNumber* typeID, const TZXProgram& program, int order)
{
    // The row is stored under typeID, the type being saved, whatever the program's own CUnyoTypeID
    // says. A program placed in another type's list is thus saved as a program of that type.
    TZXSQL& sql = *source.Sql;
    startInsert(source, QStringLiteral("GROUPWARE.UTプログラム"), typeID);
    sql.SaveClass(kProgramColumn, program.ProgramID());
    sql.SaveClass(QStringLiteral("プログラム名"), program.ProgramName());
    sql.SaveClass(QStringLiteral("プログラム識別"), program.ProgramType());
    sql.SaveClass(QStringLiteral("主体ID"), program.SubjectID());
    sql.SaveClass(QStringLiteral("時間範囲ID"), program.TimeSpanID());
    saveModules(sql, program);
    saveFlag(sql, "C保存", program.CSave());
    saveFlag(sql, "C取消", program.CCancel());
    saveFlag(sql, "C印刷", program.CPrint());
    saveFlag(sql, "Cプレビュー", program.CPreview());
    saveFlag(sql, "C環境設定", program.CEnvSet());
    saveFlag(sql, "転送受信可否", program.IsTransferReceive());
    saveFlag(sql, "業務メニュー非表示", program.UnDispGyomuMenu());
    saveFlag(sql, "プロフィール非表示", program.UnDispProfile());
    sql.SaveClass(QStringLiteral("プログラム識別子"), program.ProgramUID());
    sql.SaveClass(QStringLiteral("互換VIEWSQL"), program.OldEventRecViewSubSQL());
    saveFlag(sql, "サービス機関ID使用", program.UseKikanID());
    sql.SaveClass(QStringLiteral("付帯VIEWSQL"), program.FutaiViewSubSQL());
    saveFlag(sql, "電子回覧可否", program.CanWorkFlow());
    sql.SaveClass(QStringLiteral("プログラム識別詳細"), program.ProgramTypeSyubetuList());
    // Filled by position, in the same order as in ReadProgramRow.
    saveModuleRef(sql, QString(), QStringLiteral("2"),
                  {program.ModuleFoulderName2(), program.ModuleFileName2(), program.FormID2(), program.ParamNO2()});
    sql.SaveClass(QStringLiteral("関数名"), program.FunctionName());
    sql.SaveClass(QStringLiteral("関数名2"), program.FunctionName2());
    sql.SaveClass(QStringLiteral("プログラム識別2"), program.ProgramType2());
    saveFlag(sql, "利用者選択継続", program.RiyosyaSelKeep());
    sql.SaveInteger(QStringLiteral("順番"), order);
    // The program's row has to be run before its business kinds are started, because startInsert
    // begins anew on this same statement and the columns gathered above would be lost.
    if (!runInsert(sql))
        return false;
    for (int index = 0; index < program.GyomuKbnList()->Count(); ++index) {
        const auto* kind = static_cast<const TZXGyomuKbn*>(program.GyomuKbnList()->Items(index));
        startInsert(source, QStringLiteral("GROUPWARE.UT業務区分"), typeID);
        sql.SaveClass(kProgramColumn, program.ProgramID());
        sql.SaveClass(QStringLiteral("業務区分ID"), kind->GyomuKbnID());
        sql.SaveClass(QStringLiteral("業務区分名"), kind->GyomuKbnName());
        // Counts from 1 again for each program: two programs with two kinds each store 1, 2 and 1,
        // 2. That is why the load sorts by program first and by this column second.
        sql.SaveInteger(QStringLiteral("順番"), index + 1);
        if (!runInsert(sql))
            return false;
    }
    return true;
}

// A report has no child rows, so this one insert completes it. The caller passes its place in the
// list, counted from 1, as the order the load sorts by.
bool insertReportRow(const TZXUnyoSource& source, const TZXAutoNumber* typeID, const TZXReport& report, int order)
{
    TZXSQL& sql = *source.Sql;
    startInsert(source, QStringLiteral("GROUPWARE.UTレポート"), typeID);
    sql.SaveClass(QStringLiteral("レポートID"), report.ReportID());
    sql.SaveClass(QStringLiteral("レポート名"), report.ReportName());
    sql.SaveClass(QStringLiteral("レポート識別"), report.ReportType());
    sql.SaveClass(QStringLiteral("主体ID"), report.SubjectID());
    sql.SaveClass(QStringLiteral("時間範囲ID"), report.TimeSpanID());
    saveModules(sql, report);
    sql.SaveClass(QStringLiteral("プログラム識別"), report.ProgramType());
    sql.SaveClass(QStringLiteral("レポート識別子"), report.ReportUID());
    sql.SaveInteger(QStringLiteral("順番"), order);
    return runInsert(sql);
}

} // namespace

bool TZXUnyoType::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    // A type without an ID has no stored rows to name, so this counts as success and no delete is
    // run.
    if (FUnyoTypeID->IsNull())
        return true;
    const TZXUnyoSource source = hostRegistrySource();
    TZXSQL& sql = *source.Sql;
    // One delete is built over the listed tables with a single condition, which works because each
    // of them has the type column. The programs, kinds, reports and resources go together with the
    // type's own row.
    sql.Ini(source.Query, rmDelete);
    for (const QString& table : kTypeTables)
        sql.AddTable(table);
    sql.AddWhereEqual(kTypeColumn, FUnyoTypeID);
    sql.Run();
    return !sql.Error();
}

bool TZXUnyoType::SaveToDB()
{
    // The base save has to come first: the type's ID is numbered at saving, and the check below
    // and each insert depend on it.
    if (!TZXBasic::SaveToDB())
        return false;
    // The numbering could not read the stored types: nothing is written under no ID.
    if (FUnyoTypeID->IsNull())
        return false;
    const TZXUnyoSource source = hostRegistrySource();
    TZXSQL& sql = *source.Sql;

    startInsert(source, QStringLiteral("GROUPWARE.UT運用種別"), FUnyoTypeID);
    sql.SaveClass(QStringLiteral("運用種別名"), FUnyoTypeName);
    saveFlag(sql, "居室情報有無", FIsRoomManagement);
    saveFlag(sql, "食事区分有無", FIsMealKbnUmu);
    sql.SaveClass(QStringLiteral("順番"), FOrder);
    if (!runInsert(sql))
        return false;

    for (const QString& sigenID : FSigenList->Strings()) {
        startInsert(source, QStringLiteral("GROUPWARE.UT運用種別社会資源"), FUnyoTypeID);
        // The list keeps the IDs as text, so each is turned back into a number for its column. No
        // order is stored for them; loads sort them by the ID itself.
        sql.SaveInteger(QStringLiteral("社会資源ID"), sigenID.toInt());
        if (!runInsert(sql))
            return false;
    }
    for (int index = 0; index < FRiyoKbnList->Count(); ++index) {
        const auto* kind = static_cast<const TZXRiyoKbn*>(FRiyoKbnList->Items(index));
        startInsert(source, QStringLiteral("GROUPWARE.UT利用区分"), FUnyoTypeID);
        sql.SaveClass(QStringLiteral("利用区分ID"), kind->RiyoKbnID());
        sql.SaveClass(QStringLiteral("利用区分名"), kind->RiyoKbnName());
        sql.SaveClass(QStringLiteral("利用区分略称"), kind->RiyoKbnRyakuName());
        // The place in the list becomes the stored order, so moving a kind within the list and
        // saving is enough to reorder it.
        sql.SaveInteger(QStringLiteral("順番"), index + 1);
        if (!runInsert(sql))
            return false;
    }
    // Programs are written one at a time, each followed by its business kinds. The first insert
    // that fails ends the save with false, and the programs after it and the reports are not
    // tried.
    for (int index = 0; index < FProgramList->Count(); ++index) {
        if (!insertProgramRow(source, FUnyoTypeID, *static_cast<const TZXProgram*>(FProgramList->Items(index)),
                              index + 1))
            return false;
    }
    for (int index = 0; index < FReportList->Count(); ++index) {
        if (!insertReportRow(source, FUnyoTypeID, *static_cast<const TZXReport*>(FReportList->Items(index)),
                             index + 1))
            return false;
    }
    return true;
}

bool LoadDetails(TZXUnyoTypeCtrl* AUnyoTypeCtrl, TZXUnyoType* AUnyoType, const TZXUnyoSource& ASource)
{
    // True when both pointers are given or neither is. Exactly one is allowed, because the row
    // target has to be either one type or the controller's list.
    if ((AUnyoTypeCtrl == nullptr) == (AUnyoType == nullptr))
        return false;
    const TypeTarget target(AUnyoTypeCtrl, AUnyoType);

    // 1. The type rows.
    startSelect(ASource, target, QStringLiteral("GROUPWARE.UT運用種別"), QString());
    // Updates types that already exist and adds none, so for a controller the list must have been
    // loaded before. A type without a row here keeps the values it has.
    if (!eachRow(ASource, [&target](TZXSQL& row) {
            if (TZXUnyoType* type = target.Of(row)) {
                row.LoadClass(QStringLiteral("運用種別名"), type->UnyoTypeName());
                row.LoadBoolean(QStringLiteral("居室情報有無"), type->IsRoomManagement(), kTrue);
                row.LoadBoolean(QStringLiteral("食事区分有無"), type->IsMealKbnUmu(), kTrue);
                // This is where a type's order value is read; the controller's list load sorts by
                // the column but does not store it in the type.
                row.LoadClass(QStringLiteral("順番"), type->Order());
            }
        }))
        return false;

    // 2. Social resources.
    if (!loadSigenList(ASource, target))
        return false;

    // 3. Usage kinds.
    startSelect(ASource, target, QStringLiteral("GROUPWARE.UT利用区分"), QStringLiteral("順番"));
    if (!eachRow(ASource, [&target](TZXSQL& row) {
            if (TZXUnyoType* type = target.Of(row)) {
                // ZXAdd appends and gives the new kind a number among its siblings, which the
                // stored ID then replaces. Stored IDs 2 and 5 therefore come back as 2 and 5, not
                // as 1 and 2. Nothing in this function empties the list first.
                auto* kind = static_cast<TZXRiyoKbn*>(type->RiyoKbnList()->ZXAdd());
                row.LoadClass(QStringLiteral("利用区分ID"), kind->RiyoKbnID());
                row.LoadClass(QStringLiteral("利用区分名"), kind->RiyoKbnName());
                row.LoadClass(QStringLiteral("利用区分略称"), kind->RiyoKbnRyakuName());
            }
        }))
        return false;

    // 4. Programs.
    startSelect(ASource, target, QStringLiteral("GROUPWARE.UTプログラム"), QStringLiteral("順番"));
    // For a controller the rows of different types arrive mixed, sorted by 順番 alone, yet each
    // type's list ends up in order. Rows type 1 order 1, type 2 order 1, type 1 order 2 give type
    // 1 its programs 1 and 2 in that sequence.
    if (!eachRow(ASource, [&target](TZXSQL& row) {
            if (TZXUnyoType* type = target.Of(row))
                zx::unyo::ReadProgramRow(row, *static_cast<TZXProgram*>(type->ProgramList()->ZXAdd()));
        }))
        return false;

    // 5. Business kinds of the type's programs.
    startSelect(ASource, target, QStringLiteral("GROUPWARE.UT業務区分"), QStringLiteral("プログラムID, 順番"));
    // Has to follow the programs step, because each row is attached to a program that is looked up
    // in the type's list. If it ran earlier, no program would be found and the rows would be
    // skipped.
    if (!eachRow(ASource, [&target](TZXSQL& row) {
            TZXUnyoType* type = target.Of(row);
            TZXProgram* program = type != nullptr ? type->FindProgram(row.LoadInteger(kProgramColumn)) : nullptr;
            // Reached when the type is not listed or has no program with that ID. The row is
            // passed over and the load goes on.
            if (program == nullptr)
                return;
            auto* kind = static_cast<TZXGyomuKbn*>(program->GyomuKbnList()->ZXAdd());
            row.LoadClass(QStringLiteral("業務区分ID"), kind->GyomuKbnID());
            row.LoadClass(QStringLiteral("業務区分名"), kind->GyomuKbnName());
        }))
        return false;

    // 6. Reports.
    startSelect(ASource, target, QStringLiteral("GROUPWARE.UTレポート"), QStringLiteral("順番"));
    // The last step, so its result is the result of the whole load.
    return eachRow(ASource, [&target](TZXSQL& row) {
        if (TZXUnyoType* type = target.Of(row))
            readReportRow(row, *static_cast<TZXReport*>(type->ReportList()->ZXAdd()));
    });
}

// TZXUnyoTypeCtrl

TZXUnyoTypeCtrl::TZXUnyoTypeCtrl(TObject* AOwner) : TZXBasic(AOwner)
{
    // The two keys are set before a load and decide how much it reads beyond the plain list: the
    // details of every type, or of the types whose IDs are given as text. The type list below is
    // the result.
    FLoadAllDetail = KeyInsert(std::make_unique<TZXBoolean>());
    FDetailUnyoTypeIDs = KeyInsert(std::make_unique<TStringList>());
    FUnyoTypeList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUnyoType>()));
}

bool TZXUnyoTypeCtrl::LoadFromDB()
{
    return LoadFrom(hostRegistrySource());
}

bool TZXUnyoTypeCtrl::LoadFrom(const TZXUnyoSource& ASource, QString* AErrorMsg)
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // With no single type set, the selects carry no type condition, and rows are matched to types
    // through FindUnyoType.
    const TypeTarget everyType(this, nullptr);

    startSelect(ASource, everyType, QStringLiteral("GROUPWARE.UT運用種別"), QStringLiteral("順番"));
    // The list has to be filled before anything else is read, since later rows find their type by
    // looking it up here. Creating a type does not number it, so this needs no access to the
    // host's numbering query, and the ID comes from the row.
    if (!eachRow(ASource, [this](TZXSQL& row) {
            auto* type = static_cast<TZXUnyoType*>(FUnyoTypeList->ZXAdd());
            row.LoadClass(kTypeColumn, type->UnyoTypeID());
            row.LoadClass(QStringLiteral("運用種別名"), type->UnyoTypeName());
            row.LoadBoolean(QStringLiteral("居室情報有無"), type->IsRoomManagement(), kTrue);
            row.LoadBoolean(QStringLiteral("食事区分有無"), type->IsMealKbnUmu(), kTrue);
        }))
        return failed(ASource, AErrorMsg);

    if (!loadSigenList(ASource, everyType))
        return failed(ASource, AErrorMsg);

    // Runs after the list has been read to its end and not inside the row visitor, because each
    // type's load starts new selects on the same statement.
    if (FDetailUnyoTypeIDs->Count() > 0) {
        for (int index = 0; index < FUnyoTypeList->Count(); ++index) {
            auto* type = static_cast<TZXUnyoType*>(FUnyoTypeList->Items(index));
            // IDs are compared as text, so an entry must be written just as GetNumberText gives
            // it. An ID that matches no listed type has no effect.
            if (FDetailUnyoTypeIDs->Strings().contains(type->UnyoTypeID()->GetNumberText()) &&
                !type->LoadFrom(ASource, AErrorMsg))
                return false;
        }
    }
    // Reads the details of all listed types with one select for each table, instead of a set of
    // selects for each type. The rows are appended to the types' lists.
    if (FLoadAllDetail->Value() && !LoadDetails(this, nullptr, ASource))
        return failed(ASource, AErrorMsg);
    return true;
}

TZXUnyoType* TZXUnyoTypeCtrl::FindUnyoType(int AUnyoTypeID) const
{
    return zx::unyo::FindByID<TZXUnyoType>(FUnyoTypeList, AUnyoTypeID, &TZXUnyoType::UnyoTypeID);
}

TZXProgram* TZXUnyoTypeCtrl::FindProgram(int AUnyoTypeID, int AProgramID) const
{
    // A type that is not listed gives null, the same result as a program not found within its
    // type, so callers cannot tell the two apart.
    const TZXUnyoType* type = FindUnyoType(AUnyoTypeID);
    return type != nullptr ? type->FindProgram(AProgramID) : nullptr;
}

TZXReport* TZXUnyoTypeCtrl::FindReport(int AUnyoTypeID, int AReportID) const
{
    const TZXUnyoType* type = FindUnyoType(AUnyoTypeID);
    return type != nullptr ? type->FindReport(AReportID) : nullptr;
}

TZXRiyoKbn* TZXUnyoTypeCtrl::FindRiyoKbn(int AUnyoTypeID, int ARiyoKbnID) const
{
    const TZXUnyoType* type = FindUnyoType(AUnyoTypeID);
    return type != nullptr ? type->FindRiyoKbn(ARiyoKbnID) : nullptr;
}

TZXGyomuKbn* TZXUnyoTypeCtrl::FindGyomuKbn(int AUnyoTypeID, int AProgramID, int AGyomuKbnID) const
{
    // Goes through type and program in turn, and a miss at either step gives null. The kinds are
    // there once details have been loaded; after a plain list load, types have no programs and the
    // result is null.
    const TZXProgram* program = FindProgram(AUnyoTypeID, AProgramID);
    return program != nullptr ? program->FindGyomuKbn(AGyomuKbnID) : nullptr;
}
