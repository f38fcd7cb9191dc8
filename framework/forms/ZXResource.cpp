#include "framework/forms/ZXResource.h"

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/FuncParam.h"
#include "framework/system/TessivaneAppEx.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <utility>
#include <vector>

ZX_REGISTER_CLASS(TZXResource, TZXImageData, zx::publish(QStringLiteral("_ResourceID"), &TZXResource::ResourceID),
                  zx::publish(QStringLiteral("_ResourceName"), &TZXResource::ResourceName),
                  zx::publish(QStringLiteral("_V_IsLoadImage"), &TZXResource::V_IsLoadImage),
                  zx::publish(QStringLiteral("_UpdateFlg"), &TZXResource::UpdateFlg))
ZX_REGISTER_CLASS(TZXResourceCtrl, TZXBasic)

namespace {

const QString kResourceTable = QStringLiteral("GROUPWARE.RSMリソース");

db::Query* HostQuery()
{
    return gFuncParam != nullptr ? gFuncParam->clQuery1 : nullptr;
}

} // namespace

// ---- resource ----------------------------------------------------------------------

TZXResource::TZXResource(TObject* AOwner) : TZXImageData(AOwner)
{
    ResourceID = KeyInsert(std::make_unique<TZXAutoNumber>());
    SetRecordGuard(TZXRecordGuard::Compared({kResourceTable, {{QStringLiteral("リソースID"), [this] { return ResourceID; }}}}));
    ResourceID->SetOwner(this);
    // One above the highest stored resource.
    ResourceID->OnGetNewNumber = [] {
        db::Query* query = HostQuery();
        if (query == nullptr)
            return -1;
        query->close();
        query->setSql(QStringLiteral("select nvl(max(リソースID), 0) + 1 as NEWID from GROUPWARE.RSMリソース"));
        if (!zx::DBOpenSQL(*query))
            return -1;
        const int number = static_cast<int>(query->field(QStringLiteral("NEWID")).asInteger());
        query->close();
        return number;
    };
    AutoNumberInsert(ResourceID, atSaving);
    ResourceName = MemberInsert(std::make_unique<TZXText>());
    V_IsLoadImage = MemberInsert(std::make_unique<TZXBoolean>());
    UpdateFlg = MemberInsert(std::make_unique<TZXBoolean>());
}

bool TZXResource::LoadFromDB()
{
    // The stored version first, so that a save by another workstation in between is
    // refused; the members stay as they are when no row is stored.
    if (TZXRecordGuard* guard = RecordGuard(); guard != nullptr && !guard->Loaded())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(nullptr, rmTblSelect);
    sql.AddTable(kResourceTable);
    sql.AddKey(QStringLiteral("リソースID"), ResourceID);
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF()) {
        sql.LoadClass(QStringLiteral("リソースID"), ResourceID);
        sql.LoadClass(QStringLiteral("リソース名"), ResourceName);
        try {
            sql.LoadClass(QStringLiteral("リソース画像"), Picture());
        } catch (const zx::ImageError&) {
            // A stored picture that is no readable image shows as none.
            Picture()->Clear();
        }
        V_IsLoadImage->SetValue(true);
    }
    sql.Fin();
    return true;
}

bool TZXResource::SaveToDB()
{
    if (!TZXImageData::SaveToDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(nullptr, rmTblInsert);
    sql.AddTable(kResourceTable);
    sql.SaveClass(QStringLiteral("リソースID"), ResourceID);
    sql.SaveClass(QStringLiteral("リソース名"), ResourceName);
    sql.SaveClass(QStringLiteral("リソース画像"), Picture());
    sql.SaveInteger(QStringLiteral("画像形式"), Picture()->GetPictureType());
    sql.Run();
    if (sql.Error())
        return false;
    return !UpdateFlg->Value() || StampUsingProjects();
}

bool TZXResource::StampUsingProjects()
{
    db::Query* query = HostQuery();
    if (query == nullptr)
        return false;
    query->close();
    query->setSql(QStringLiteral("select a.運用ID, a.運用事業ID\r\n"
                                 "from GROUPWARE.RCケア記録項目 a, GROUPWARE.MK汎用項目リスト内容 b\r\n"
                                 "where a.汎用項目ID = b.汎用項目ID\r\n"
                                 "and b.リソース有無 = '2'\r\n"
                                 "and b.リソースID = :リソースID\r\n"
                                 "group by a.運用ID, a.運用事業ID\r\n"
                                 "order by a.運用ID, a.運用事業ID"));
    query->parameter(QStringLiteral("リソースID")).setInteger(ResourceID->Number());
    if (!zx::DBOpenSQL(*query))
        return false;
    std::vector<std::pair<int, int>> projects;
    for (; !query->eof(); query->next())
        projects.emplace_back(static_cast<int>(query->field(0).asInteger()),
                              static_cast<int>(query->field(1).asInteger()));
    query->close();
    if (projects.empty())
        return true;

    TTessivaneAppEx* menu = gFuncParam->clMenu;
    TZXUnyoGroupCtrl* groups = nullptr;
    try {
        groups = menu != nullptr ? menu->UnyoGroupCtrl() : nullptr;
    } catch (const zx::Error&) {
        groups = nullptr; // a failed start-up load: no project to stamp
    }
    if (groups == nullptr)
        return true;
    const rtl::TDateTime now = rtl::now();
    for (const auto& [groupID, projectID] : projects) {
        TZXUnyoProject* project = groups->FindUnyoProject(groupID, projectID);
        if (project == nullptr)
            continue;
        // The record items' stamp: what a workstation compares before it reloads them.
        project->KosinDateTime_KirokuKomoku()->SetDate(now);
        if (!project->SaveUpdateDateTimes())
            return false;
    }
    return true;
}

bool TZXResource::DeleteDB()
{
    if (!TZXImageData::DeleteDB())
        return false;
    db::Query* query = HostQuery();
    if (query == nullptr)
        return false;
    query->close();
    query->setSql(QStringLiteral("delete from GROUPWARE.RSMリソース where リソースID = :リソースID"));
    query->parameter(QStringLiteral("リソースID")).setInteger(ResourceID->Number());
    const bool done = zx::DBExecSQL(*query);
    query->close();
    return done;
}

// ---- controller --------------------------------------------------------------------

TZXResourceCtrl::TZXResourceCtrl(TObject* AOwner)
    : TZXBasic(AOwner), FResourceList(TZXList::CreateZXList(this, TZXDataClass::Of<TZXResource>()))
{
}

TZXResourceCtrl::~TZXResourceCtrl() = default;

bool TZXResourceCtrl::LoadFromDB()
{
    FResourceList->Clear();
    db::Query* query = HostQuery();
    if (query == nullptr)
        return false;
    query->close();
    query->setSql(QStringLiteral("select リソースID, リソース名 from GROUPWARE.RSMリソース order by リソースID"));
    // A list that could not be read is no empty list: the failure is told (after the
    // message) and nothing is listed.
    if (!zx::DBOpenSQL(*query)) {
        query->close();
        return false;
    }
    for (; !query->eof(); query->next()) {
        auto* resource = static_cast<TZXResource*>(FResourceList->ZXAdd());
        resource->ResourceID->SetNumber(static_cast<int>(query->field(0).asInteger()));
        resource->ResourceName->SetText(query->field(1).asText());
    }
    query->close();
    return true;
}

TZXResource* TZXResourceCtrl::GetResource(int AResourceID)
{
    for (int index = 0; index < FResourceList->Count(); ++index) {
        auto* resource = static_cast<TZXResource*>(FResourceList->Items(index));
        if (resource->ResourceID->IsNull() || resource->ResourceID->Number() != AResourceID)
            continue;
        if (!resource->V_IsLoadImage->Value())
            resource->LoadFromDB();
        return resource;
    }
    return nullptr;
}
