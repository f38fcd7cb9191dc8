/*
 * Works out which program records an agency's actuals, builds the list of agencies to choose from,
 * and points the host's context at the chosen one. actualsItems filters the master's agencies and
 * hands each remaining one to actualsProgram, which decides by resource code, service class and
 * the systems the host reports in use. The class and in-use answers come in through callbacks, and
 * readServiceBunrui and TSystemUseCache get such answers from the database. THostAgencySwitch
 * copies from an open key in its constructor, so a key meant for it has to be filled by
 * fillActualsKey first.
 */
#include "modules/claims/targets/ActualsPrograms.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <initializer_list>

namespace claimtargets {

namespace {

// An empty list matches nothing, so the result is then false.
bool oneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The first row of the master's social-resource list for the resource; none when it has none.
const TSigen* firstSigen(const TMasterInfo& master, int sigenCD)
{
    for (const auto& sigen : master.SigenList) {
        if (sigen->SigenCD == sigenCD)
            return sigen.get();
    }
    return nullptr;
}

const QString kSeparator = QStringLiteral("-");

} // namespace

// The first matching rule wins, so the order of the tests matters. Resource 410 with JininKbn 20
// and class "090" gives ZK190 when both (20, 40) and (30, 1) are in use, and ZS050 when only (30,
// 1) is.
QString actualsProgram(const TActualsAgency& agency, const TActualsHost& host)
{
    // A host without the callback counts as having no system in use, which leaves ZH030 as the
    // answer for every agency.
    const auto inUse = [&](int systemCD, int seqNo) { return host.SystemInUse && host.SystemInUse(systemCD, seqNo); };
    const QString& bunrui = agency.ServiceBunrui;
    if (oneOf(agency.SigenCD, {410, 1410}) && agency.JininKbn == 20 && inUse(20, 40))
        return QStringLiteral("ZK190");
    if (bunrui == QLatin1String("090") && inUse(30, 1))
        return QStringLiteral("ZS050");
    // Visit nursing always ends here: the integrated system records it in its own module,
    // otherwise the nursing-record module takes it when the host is set so.
    if (bunrui == QLatin1String("080")) {
        if (host.SystemKind)
            return inUse(30, 1) ? QStringLiteral("ZS050") : QStringLiteral("ZH030");
        return inUse(30, 1) && host.NursingRecord ? QStringLiteral("ZS410") : QStringLiteral("ZH030");
    }
    if (bunrui == QLatin1String("010") && inUse(50, 1))
        return QStringLiteral("ZP040");
    if (bunrui == QLatin1String("060") && inUse(90, 1))
        return QStringLiteral("ZD200");
    if (agency.SigenCD == 600 && inUse(20, 1))
        return QStringLiteral("ZK190");
    if (oneOf(agency.SigenCD, {1600, 2600}) && inUse(400, 1))
        return QStringLiteral("ZI190");
    if (bunrui == QLatin1String("065") && inUse(100, 1))
        return QStringLiteral("ZE200");
    if (bunrui == QLatin1String("020") && inUse(60, 1))
        return QStringLiteral("ZN040");
    if (bunrui == QLatin1String("050") && inUse(110, 1))
        return QStringLiteral("ZF050");
    if (bunrui == QLatin1String("110") && inUse(20, 30))
        return QStringLiteral("ZK190");
    if (bunrui == QLatin1String("030") && inUse(70, 1))
        return QStringLiteral("ZL400");
    // Also reached when the class is known but its system is not in use: "010" without (50, 1)
    // ends here.
    return QStringLiteral("ZH030");
}

// These resources get a second way into the list of actualsItems, through the slip form.
bool isCareManagementResource(int sigenCD)
{
    return oneOf(sigenCD, {410, 600, 1410, 1600, 2350, 2370, 2600, 3350});
}

std::vector<TActualsItem> actualsItems(const TMasterInfo& master, const TActualsScope& scope, const TActualsHost& host,
                                       const std::function<QString(int sigenCD)>& serviceBunrui)
{
    constexpr int kSlipForm = 12;
    std::vector<TActualsItem> items;
    // Keeps the class per resource code, empty answers included, so agencies sharing a resource
    // cost one callback call.
    std::map<int, QString> bunruiOf;
    for (const auto& kikan : master.KikanList) {
        if (kikan->JigyosyoCD != scope.JigyosyoCD)
            continue;
        const TSigen* sigen = firstSigen(master, kikan->SigenCD);
        // Only the first row for the resource counts; a later duplicate with KouseisyoSeitei set
        // does not bring the agency in.
        if (sigen == nullptr || !sigen->KouseisyoSeitei)
            continue;
        const bool sameForm = master.GetYousikiCDBefore(scope.SeikyuYM, kikan->SigenCD) == scope.YosikiCD;
        // Resource 600 is listed under form 12 even if its own form differs, while under another
        // form it needs an exact match.
        if (!sameForm && !(isCareManagementResource(kikan->SigenCD) && scope.YosikiCD == kSlipForm))
            continue;
        auto known = bunruiOf.find(kikan->SigenCD);
        // With no callback the class stays empty, and only the rules on the resource code can then
        // choose a program.
        if (known == bunruiOf.end())
            known = bunruiOf.emplace(kikan->SigenCD, serviceBunrui ? serviceBunrui(kikan->SigenCD) : QString()).first;
        TActualsItem item;
        item.ProgramCD = actualsProgram({kikan->SigenCD, kikan->JininKbn, known->second}, host);
        item.Caption = kikan->KikanName + QStringLiteral(": ")
                       + (sigen->SigenName.isEmpty() ? QStringLiteral("--") : sigen->SigenName);
        item.KikanCD = kikan->KikanCD;
        items.push_back(std::move(item));
    }
    // The separator is added even when no agency passed, so the result is never empty and its last
    // item carries no program.
    TActualsItem separator;
    separator.Caption = kSeparator;
    items.push_back(std::move(separator));
    return items;
}

QString readServiceBunrui(db::Query& query, int sigenCD)
{
    // The caller's query may still be open on another statement, so it is closed before its SQL is
    // replaced, and again once the value is copied out.
    query.close();
    query.setSql(QStringLiteral("select サービス分類区分 from basic.社会資源マスタ where 社会資源ＣＤ = :SigenCD"));
    query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
    query.open();
    // Trimmed because actualsProgram compares whole strings, and a padded "080 " would miss its
    // rule. A resource without a row gives an empty class.
    const QString bunrui = query.eof() ? QString() : query.field(QStringLiteral("サービス分類区分")).asText().trimmed();
    query.close();
    return bunrui;
}

// Each pair is asked of the database once and the answer, false included, is kept as long as the
// cache lives; a later change in the database goes unnoticed.
bool TSystemUseCache::operator()(int systemCD, int seqNo)
{
    const auto key = std::make_pair(systemCD, seqNo);
    auto known = m_known.find(key);
    if (known == m_known.end())
        known = m_known.emplace(key, m_context.IsSystemUse(&m_query, systemCD, seqNo)).first;
    return known->second;
}

// The initializers save the context's five fields before the body overwrites them. The destructor
// writes them back, so the context must outlive this object.
THostAgencySwitch::THostAgencySwitch(TFuncParam& context, const TZXOpenKey& key)
    : m_context(context)
    , m_kikanCD(context.inKikanCD)
    , m_kikanName(context.stKikanName)
    , m_sigenCD(context.inSocialResourceCD)
    , m_syokuinCD(context.inSyokuinCD)
    , m_syokuinName(context.stSyokuinName)
{
    const TZXKikanID& kikan = *key.ZXKikanID();
    context.inKikanCD = kikan.KikanID();
    context.stKikanName = kikan.KikanName();
    context.inSocialResourceCD = kikan.SigenCD();
    context.inSyokuinCD = key.ZXSyokuinID()->SyokuinID();
    context.stSyokuinName = key.ZXSyokuinID()->SyokuinName();
    // Returning here leaves m_menuKey empty, which tells the destructor that the menu's key was
    // not touched.
    if (context.inSystemKind == 0 || context.clMenu == nullptr || context.clMenu->ZXOpenKey() == nullptr)
        return;
    TZXOpenKey& menuKey = *context.clMenu->ZXOpenKey();
    m_menuKey = std::make_unique<TZXOpenKey>();
    // The whole key is copied before the first change to it, since the destructor restores it in
    // one piece.
    m_menuKey->Assign(&menuKey);
    if (const TZXUnyoGroupCtrl* groups = context.UnyoGroupCtrl()) {
        int groupID = 0;
        int projectID = 0;
        // When no group is found for the agency, the menu keeps the group and project it had.
        if (groups->GetUnyoIDByKikan(kikan.KikanID(), groupID, projectID)) {
            menuKey.ZXUnyoGroupID()->SetNumber(groupID);
            menuKey.ZXUnyoProjectID()->SetNumber(projectID);
        }
    }
    menuKey.ZXKikanID()->Assign(&kikan);
}

// Runs on every way out of the scope, exceptions included. The menu is tested again because it may
// have changed since the constructor ran.
THostAgencySwitch::~THostAgencySwitch()
{
    m_context.inKikanCD = m_kikanCD;
    m_context.stKikanName = m_kikanName;
    m_context.inSocialResourceCD = m_sigenCD;
    m_context.inSyokuinCD = m_syokuinCD;
    m_context.stSyokuinName = m_syokuinName;
    if (m_menuKey && m_context.clMenu != nullptr && m_context.clMenu->ZXOpenKey() != nullptr)
        m_context.clMenu->ZXOpenKey()->Assign(m_menuKey.get());
}

void fillActualsKey(TZXOpenKey& key, const TMasterInfo& master, TFuncParam& context, int kikanCD,
                    int serviceYM, const QString& riyosyaID)
{
    TZXKikanID& kikan = *key.ZXKikanID();
    kikan.SetKikanID(kikanCD);
    // An agency missing from the master keeps its number, and its other fields are left to
    // GetOfficeInfo.
    if (const TKikan* known = master.FindKikan(kikanCD)) {
        kikan.SetKikanName(known->KikanName);
        kikan.SetJigyosyoCD(known->JigyosyoCD);
        kikan.SetSigenCD(known->SigenCD);
    }
    // The agency's row as it stands now, over what the master was loaded with.
    context.GetOfficeInfo(&kikan);
    TZXSyokuinID& syokuin = *key.ZXSyokuinID();
    const TZXUser* user = context.clMenu != nullptr ? context.clMenu->User() : nullptr;
    // The menu's user is taken only when inSystemKind is set and a user exists; otherwise the
    // staff number and name come from the context.
    if (context.inSystemKind != 0 && user != nullptr) {
        syokuin.Assign(user->SyokuinID());
        syokuin.LoadFromDB();
    } else {
        syokuin.SetSyokuinID(context.inSyokuinCD);
        syokuin.SetSyokuinName(context.stSyokuinName);
    }
    // A serviceYM that yields no date leaves the key's month as it was.
    if (const std::optional<rtl::TDateTime> first = rtl::fromMonthKey(serviceYM))
        key.ZXMonthDate()->SetDate(*first);
    // An empty ID does not clear the key, so a reused key keeps its earlier riyosya.
    if (!riyosyaID.isEmpty())
        key.ZXRiyosyaID()->SetRiyosyaID(riyosyaID);
}

} // namespace claimtargets
