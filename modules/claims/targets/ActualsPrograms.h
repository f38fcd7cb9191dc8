#pragma once

// The jump from the claim target list to the screens where the month's actuals are
// recorded: which of the office's service agencies offer one for the chosen claim form,
// which program records the actuals of each, and the host context switched to the agency
// for as long as that program is shown.

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TFuncParam;
class TMasterInfo;
class TZXOpenKey;

namespace db {
class Query;
}

namespace claimtargets {

// What the choice of an agency's actuals program looks at.
struct TActualsAgency {
    int SigenCD = 0;           // the agency's social resource
    int JininKbn = 0;          // the agency's staffing class (人員配置区分ＣＤ)
    QString ServiceBunrui;     // the resource's service class (サービス分類区分), e.g. "080"
};

// What the choice looks at of the installation and the host.
struct TActualsHost {
    // Whether the installation has the system (code, sequence number) in use.
    std::function<bool(int systemCD, int seqNo)> SystemInUse;
    bool SystemKind = false;      // the host runs as the integrated system
    bool NursingRecord = false;   // visit nursing is recorded in the nursing-record module
};

// The program recording the agency's actuals: the first rule that matches, ZH030 when none.
QString actualsProgram(const TActualsAgency& agency, const TActualsHost& host);

// The care-management resources, whose agencies are offered with the benefit-management
// slip form.
bool isCareManagementResource(int sigenCD);

// One item of the command's drop-down: an agency's actuals program, or the separator.
struct TActualsItem {
    QString ProgramCD;   // empty for the separator
    QString Caption;     // "agency name: resource name", or "-" for the separator
    int KikanCD = -1;
    int FormIndex = 0;
    int ShowMode = 1;

    bool Separator() const { return Caption == QLatin1String("-"); }
};

// Where the items are built for: the office, the claim month (yyyymm) and the chosen form.
struct TActualsScope {
    int JigyosyoCD = -1;
    int SeikyuYM = 0;
    int YosikiCD = -1;
};

// The items of the office's agencies, in the master's order, that are statutory resources
// whose claim form in the month is the chosen one (or a care-management resource with the
// slip form), each with its program; a separator ends the list. The service class of a
// resource is asked once; its failure propagates.
std::vector<TActualsItem> actualsItems(const TMasterInfo& master, const TActualsScope& scope, const TActualsHost& host,
                                       const std::function<QString(int sigenCD)>& serviceBunrui);

// The service class of a resource as the social-resource master holds it; empty when it
// has no row. Database errors propagate.
QString readServiceBunrui(db::Query& query, int sigenCD);

// The installation's systems in use, each looked up once through the host context (a
// failed look-up, told by the context, counts as not in use).
class TSystemUseCache {
public:
    TSystemUseCache(TFuncParam& context, db::Query& query) : m_context(context), m_query(query) {}
    bool operator()(int systemCD, int seqNo);

private:
    TFuncParam& m_context;
    db::Query& m_query;
    std::map<std::pair<int, int>, bool> m_known;
};

// The host context switched to an agency while an actuals program is shown: the current
// organisation (code, name, resource) and staff member take the agency's and the key's;
// with the integrated system the menu's key also takes the agency and the operation group
// and project serving it. Everything is put back when the switch ends, however it ends.
class THostAgencySwitch {
public:
    THostAgencySwitch(TFuncParam& context, const TZXOpenKey& key);
    ~THostAgencySwitch();
    THostAgencySwitch(const THostAgencySwitch&) = delete;
    THostAgencySwitch& operator=(const THostAgencySwitch&) = delete;

private:
    TFuncParam& m_context;
    int m_kikanCD;
    QString m_kikanName;
    int m_sigenCD;
    int m_syokuinCD;
    QString m_syokuinName;
    // The menu's key as it was; none without the integrated system or a menu.
    std::unique_ptr<TZXOpenKey> m_menuKey;
};

// The open key an actuals program is shown with: the agency (its name, office and resource
// read through the host context, as the master knows it when that fails), the
// staff member (the signed-in user's, loaded, with the integrated system; the host's
// current one otherwise), the service month on its first day and the recipient (empty
// for none).
void fillActualsKey(TZXOpenKey& key, const TMasterInfo& master, TFuncParam& context, int kikanCD,
                    int serviceYM, const QString& riyosyaID);

} // namespace claimtargets
