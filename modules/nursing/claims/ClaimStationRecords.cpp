/*
 * Shares what the claims of a run read, so that one statement serves many recipients. ReadAhead
 * builds a TAhead with the certificates, high-cost, burden-management and insurance records and
 * installs it as FAhead only when complete. The Take methods answer from it, reading visit status,
 * documents, plans and the stored month on first demand and keeping them by their conditions. A
 * request that does not fit what was read is declined with false, nullopt or None, which differs
 * from an empty answer. Masters and stations are cached apart from FAhead, and claim numbers are
 * drawn in blocks under the numbering lock.
 */
#include "modules/nursing/claims/ClaimStationRecords.h"

#include "modules/nursing/common/NursingEventRows.h"
#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/common/ZLIdoHomonJyokyo.h"
#include "modules/nursing/common/ZLKangoGekkanView.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/common/ZLIryoRiyosyaKouhi.h"
#include "modules/nursing/common/ZLKogakuRyoyohi.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/commonmasters/ZLIryoHokenJyoho.h"
#include "framework/business/providers/ZBProviderListViews.h"
#include "framework/business/providers/ZBSvcKikanM.h"
#include "framework/business/recipients/ZBJogenGakuKanri.h"
#include "framework/core/ZXIdentifiers.h"

#include "calc/MasterLoaders.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/movements/MovementRows.h"

#include <cmath>
#include <deque>
#include <functional>

namespace {

// The social resource of a visit-nursing organisation.
constexpr int kHoumonKangoSigenCD = 4910;
// The recipients one statement names at most.
constexpr qsizetype kRecipientsAStatement = 250;

const QString kKouhiTable = QStringLiteral("BASIC.RI医療公費");
const QString kKogakuTable = QStringLiteral("BASIC.RI高額療養費");
const QString kKanriTable = QStringLiteral("BASIC.RI公費負担上限管理");
const QString kKanriLineTable = QStringLiteral("BASIC.RI公費負担上限明細");
const QString kClaimTable = QStringLiteral("KANGO.療養費明細基本情報");
// A claim's further tables: its visit days and its detail lines.
const QString kClaimDayTable = QStringLiteral("KANGO.療養費明細訪問日");
const QString kClaimLineTable = QStringLiteral("KANGO.療養費明細詳細");

// A recipient as stored, without the blanks a fixed-width column may add.
QString recipientText(const QString& AText)
{
    // Only blanks at the end go; blanks in front stay part of the ID. The maps of certificates,
    // documents and plans are filled under this form and searched with the recipient's text as it
    // stands, so a padded "123  " is found under "123".
    QString text = AText;
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

int monthKey(rtl::TDateTime ADate)
{
    // Zero stands for no date and gives key 0, which TAhead::Month also uses for no month; the
    // lookups that turn the key back into a date refuse 0 first.
    return ADate == 0 ? 0 : rtl::toMonthKey(ADate);
}

// The row's period overlaps the view's as the views' date-range condition has it: a row
// without a start or an end is open on that side, and so is a view without one.
bool overlaps(const TZXDate& AStart, const TZXDate& AEnd, const TZXDate& AFrom, const TZXDate& ATo)
{
    // The time of day is dropped on both sides, so whole days are compared and the end days count:
    // a row ending on 1 April still overlaps a view that starts on 1 April at 09:00.
    const auto day = [](const TZXDate& ADate) { return std::floor(ADate.Date()); };
    if (!ATo.IsNull() && !AStart.IsNull() && day(AStart) > day(ATo))
        return false;
    if (!AFrom.IsNull() && !AEnd.IsNull() && day(AFrom) > day(AEnd))
        return false;
    return true;
}

// The certificate and high-cost columns as their views read them.
movements::Columns kouhiColumns(const TZLIryoRiyosyaKouhi& r)
{
    return {{QStringLiteral("公費負担医療等ID"), r.KouhiFutanID},
            {QStringLiteral("公費開始年月日"), r.TekiyoKikan->FrDate()},
            {QStringLiteral("公費終了年月日"), r.TekiyoKikan->ToDate()},
            {QStringLiteral("公費受給者番号"), r.KohiJyukyusyaNum},
            {QStringLiteral("公費負担者番号"), r.KohiFutansyaNum},
            {QStringLiteral("利用者本人負担額"), r.KohiJikofutan},
            {QStringLiteral("自己負担上限額"), r.JikofutanJyogenGaku},
            {QStringLiteral("備考"), r.Biko}};
}

movements::Columns insuranceColumns(const TZLIryoHokenJyoho& r)
{
    // Used in two ways: ReadInsurance fills a record through this list, and TakeInsurance walks
    // two such lists side by side to copy field to field. A column added here is therefore both
    // read and copied.
    return {{QStringLiteral("適用開始年月日"), r.TekiyoKikan->FrDate()},
            {QStringLiteral("適用終了年月日"), r.TekiyoKikan->ToDate()},
            {QStringLiteral("保険種類１"), r.HokenSyurui1},
            {QStringLiteral("保険種類２"), r.HokenSyurui2},
            {QStringLiteral("本人家族区分"), r.HonninKazokuKbn},
            {QStringLiteral("保険者ID"), r.HokensyaID},
            {QStringLiteral("保険者番号"), r.HokensyaNum},
            {QStringLiteral("記号番号"), r.KigoBango},
            {QStringLiteral("給付割合区分"), r.KyufuWariaiKbn},
            {QStringLiteral("他給付割合"), r.HokaKyufuWariai},
            {QStringLiteral("特記"), r.Tokki},
            {QStringLiteral("職務上の理由"), r.SyokumuRiyu},
            {QStringLiteral("記号番号枝番"), r.KigoBangoEda}};
}

movements::Columns kogakuColumns(const TZLKogakuRyoyohi& r)
{
    return {{QStringLiteral("適用開始年月日"), r.TekiyoKikan->FrDate()},
            {QStringLiteral("適用終了年月日"), r.TekiyoKikan->ToDate()},
            {QStringLiteral("年齢区分ID"), r.NenreiKbnID},
            {QStringLiteral("所得区分ID"), r.SyotokuKbnID},
            {QStringLiteral("多数回該当有無"), r.TasukaiGaitoUmu, true}};
}

// Runs one select per slice of the recipients, the slice's recipients named by
// parameters; AAdd puts the statement's own tables and conditions, ARecipientColumn
// names the column they are compared with, ARow reads each row. False at the first
// failing statement.
bool selectForRecipients(const QStringList& ARecipients, const QString& ARecipientColumn,
                         const std::function<void(TZXLockingSQL&)>& AAdd,
                         const std::function<void(TZXLockingSQL&)>& ARow)
{
    // Works in slices of 250: 600 recipients give three statements, for 250, 250 and 100. An empty
    // list runs no statement and returns true. Sorting holds within a slice only, which is enough
    // because ReadAhead names each recipient once and the rows are grouped by recipient.
    for (qsizetype first = 0; first < ARecipients.size(); first += kRecipientsAStatement) {
        // A deque leaves its elements in place when it grows at the end; the statement is given
        // the address of each ID, which a growing vector could invalidate.
        std::deque<TZXRiyosyaID> ids;  // in place while the statement runs
        TZXLockingSQL sql;
        sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
        AAdd(sql);
        QStringList names;
        for (qsizetype index = first; index < std::min(first + kRecipientsAStatement, ARecipients.size()); ++index) {
            ids.emplace_back().SetText(ARecipients[index]);
            const QString name = QStringLiteral("Riyosya%1").arg(index - first);
            sql.AddWhereParam(name, &ids.back());
            names << QLatin1Char(':') + name;
        }
        sql.AddWhereString(ARecipientColumn + QStringLiteral(" in (") + names.join(QStringLiteral(", ")) + QLatin1Char(')'));
        sql.Run();
        // Rows of earlier slices have reached ARow by now, so the target may be half filled;
        // ReadAhead throws its whole TAhead away in that case.
        if (sql.Error())
            return false;
        for (; !sql.GetEOF(); sql.Next())
            ARow(sql);
        sql.Fin();
    }
    return true;
}

void setProjectKey(TZXOpenKey& AKey, int AGroup, int AProject, const QString& ARecipient)
{
    AKey.ZXUnyoGroupID()->SetNumber(AGroup);
    AKey.ZXUnyoProjectID()->SetNumber(AProject);
    AKey.ZXRiyosyaID()->SetText(ARecipient);
}

// The listed record as its view lists it: its members and event key under the view's key.
void takeListed(TZXBasic& AListed, const TZXBasic& ARead, const TZXOpenKey& AViewKey)
{
    // The order matters: OpenKeyAssign puts the view's key in place, so the group, event date and
    // event ID, which identify the record, have to be set again from the record read. Otherwise
    // the listed records would carry the view's event key.
    AListed.Assign(&ARead);
    AListed.OpenKeyAssign(&AViewKey);
    TZXOpenKey& key = *AListed.ZXOpenKey();
    const TZXOpenKey& read = *ARead.ZXOpenKey();
    key.ZXUnyoGroupID()->Assign(read.ZXUnyoGroupID());
    key.ZXEventDate()->Assign(read.ZXEventDate());
    key.ZXEventID()->Assign(read.ZXEventID());
}

// The kinds of visit-status record a claim reads: the view's period condition of the
// kind and the part of the record whose period it is.
struct VisitKind {
    const char* Name;
    TZXDateRange* (*Condition)(TZLIdoHomonInfoView&);
    const TZLIdoPart* (*Part)(const TZLIdoHomonInfo&);
};

// Name is the text TakeVisitStatus gets as AKind, compared with case. Condition and Part of an
// entry must speak of the same period: ReadVisitStatus sets the month through Condition when it
// loads, and TakeVisitStatus later checks the asked days against the period of the part. The
// lambdas capture nothing, which is what lets them convert to plain function pointers.
const VisitKind kVisitKinds[] = {
    {"HOMON", [](TZLIdoHomonInfoView& v) { return v.CHomonJyokyoKikan; },
     [](const TZLIdoHomonInfo& i) -> const TZLIdoPart* { return i.IdoHomonJyokyo; }},
    {"SYUJII", [](TZLIdoHomonInfoView& v) { return v.CSyujiiInfoKikan; },
     [](const TZLIdoHomonInfo& i) -> const TZLIdoPart* { return i.IdoSyujiiInfo; }},
    {"JYOHO", [](TZLIdoHomonInfoView& v) { return v.CJyohoTeikyoKikan; },
     [](const TZLIdoHomonInfo& i) -> const TZLIdoPart* { return i.IdoJyohoTeikyo; }},
    {"SYOBYO", [](TZLIdoHomonInfoView& v) { return v.CSyusyobyoKikan; },
     [](const TZLIdoHomonInfo& i) -> const TZLIdoPart* { return i.IdoRiyoSyusyobyo; }},
    {"TASERVICE", [](TZLIdoHomonInfoView& v) { return v.CTaSvcRiyoKikan; },
     [](const TZLIdoHomonInfo& i) -> const TZLIdoPart* { return i.IdoTaSvcRiyo; }},
};

const VisitKind* visitKind(const QString& AName)
{
    for (const VisitKind& kind : kVisitKinds)
        if (AName == QLatin1String(kind.Name))
            return &kind;
    return nullptr;
}

// The stored period overlaps the days of the condition as the view's date-range condition
// compares them: the stored dates as they are with the condition's days, an open side
// overlapping all.
bool overlapsDays(const TZXDateRange& APeriod, rtl::TDateTime AFrom, rtl::TDateTime ATo)
{
    // Unlike in overlaps, only the condition's days are floored. A stored start of 10 June 14:00
    // is later than a condition ending on 10 June and does not overlap it; a stored start of 10
    // June 00:00 does.
    const TZXDate& start = *APeriod.FrDate();
    const TZXDate& end = *APeriod.ToDate();
    return (start.IsNull() || start.Date() <= std::floor(ATo)) && (end.IsNull() || std::floor(AFrom) <= end.Date());
}

} // namespace

// The visit-status records of the run's recipients for one task: the views that read
// them, which hold the records, and by kind and recipient the records in view order.
struct TClaimStationRecords::TVisitStatus {
    std::vector<std::unique_ptr<TZLIdoHomonInfoView>> Views;
    // Raw pointers into the lists held by Views, so a view must be neither reloaded nor dropped
    // while Records is in use. The vector's order decides which record TakeVisitStatus picks, as
    // it takes the first that overlaps.
    std::map<std::pair<QString, QString>, std::vector<const TZLIdoHomonInfo*>> Records;
};

// The documents or plans of the run's recipients read for one project (and conditions):
// the views that read them, which hold the rows, and by recipient the rows in view order.
struct TClaimStationRecords::TRunLists {
    std::vector<std::unique_ptr<TZXBasic>> Views;
    std::map<QString, std::vector<const TZXBasic*>> Rows;
};

// The stored month's lines of the run's recipients read for one set of conditions: the
// views that read them, whose lists stay the lines' owners until a claim takes them, the
// lines by recipient in view order, taken out of those lists, and the recipients whose
// lines were handed over.
struct TClaimStationRecords::TMonthLines {
    std::vector<std::unique_ptr<TZLKangoGekkanViewR>> Views;
    // Owned here and no longer by Views: TakeMonth moves the lines on into the asking view, so
    // they can be handed over once only.
    std::map<QString, std::vector<std::unique_ptr<TObject>>> Lines;
    std::set<QString> Taken;
};

// Holds everything read for one ReadAhead call. Group and Project are those of that call and bind
// the requests checked by Serves; documents, plans and the stored month may be asked for other
// projects and therefore carry group and project in their own keys.
struct TClaimStationRecords::TAhead {
    int Group = 0;
    int Project = 0;
    // 0 when ReadAhead was given no month; visit status, documents, plans and the stored month are
    // then not served.
    int Month = 0;
    std::set<QString> Recipients;
    // Recipients tells whether somebody belongs to the run; this list gives the order in which
    // slices are cut and in which NextClaimNumber looks ahead.
    QStringList RecipientList;  // each once, in the order given
    // By group, project and task (0: none given).
    std::map<std::tuple<int, int, int>, std::unique_ptr<TVisitStatus>> VisitStatus;
    // Documents by group and project; plans by group, project, report condition and order.
    std::map<std::pair<int, int>, std::unique_ptr<TRunLists>> Documents;
    std::map<std::tuple<int, int, QString, int>, std::unique_ptr<TRunLists>> Plans;
    // The stored month by group, project, month date, benefit class, unplanned-as-done
    // flag and calculation unit.
    std::map<std::tuple<int, int, double, QString, bool, const void*>, std::unique_ptr<TMonthLines>> StoredMonth;
    std::map<QString, std::vector<std::unique_ptr<TZLIryoRiyosyaKouhi>>> Certificates;
    std::map<QString, std::vector<std::unique_ptr<TZLKogakuRyoyohi>>> Kogaku;
    // By organisation, recipient and programme; the keys with a management row (the
    // others have detail lines only).
    std::map<std::tuple<qint64, QString, qint64>, std::unique_ptr<TZBJikofutanKanri>> Kanri;
    std::set<std::tuple<qint64, QString, qint64>> KanriRows;
    // By group, event day and event.
    std::map<std::tuple<qint64, double, qint64>, std::unique_ptr<TZLIryoHokenJyoho>> Insurance;
    // Each recipient's certification periods.
    std::map<QString, std::vector<std::pair<std::unique_ptr<TZXDate>, std::unique_ptr<TZXDate>>>> CareInsurance;
};

// Defined here, where TAhead and the other nested types are complete: destroying a unique_ptr to a
// type that is still incomplete does not compile.
TClaimStationRecords::TClaimStationRecords() = default;
TClaimStationRecords::~TClaimStationRecords() = default;

// Without an office the office condition is left unset. The first organisation listed is taken. An
// empty list or a null code is a real answer, None, while a load that fails gives Failed. ACode is
// written on Found alone.
TClaimStationRecords::TLookup TClaimStationRecords::ReadOrganisation(const std::optional<int>& AOffice, int& ACode)
{
    TZBSvcKikanMListView organisations;
    if (AOffice)
        organisations.CJigyosyoCD->SetNumber(*AOffice);
    organisations.CSigenCD->SetNumber(kHoumonKangoSigenCD);
    if (!organisations.LoadFromDB())
        return TLookup::Failed;
    if (organisations.SvcKikanList->Count() == 0 || organisations.SvcKikan(0)->SvcKikanCD->IsNull())
        return TLookup::None;
    ACode = organisations.SvcKikan(0)->SvcKikanCD->Number();
    return TLookup::Found;
}

// Found and None are both kept, so an office without an organisation is not looked up again;
// Failed is not kept. An absent office is a key of its own. ACode becomes 0 on None and keeps the
// caller's value on Failed.
TClaimStationRecords::TLookup TClaimStationRecords::Organisation(const std::optional<int>& AOffice, int& ACode)
{
    auto found = FOrganisations.find(AOffice);
    if (found == FOrganisations.end()) {
        int code = 0;
        const TLookup lookup = ReadOrganisation(AOffice, code);
        if (lookup == TLookup::Failed)
            return lookup;  // read again by the next claim
        found = FOrganisations.emplace(AOffice, std::make_pair(lookup, code)).first;
    }
    ACode = found->second.second;
    return found->second.first;
}

const TZBSvcKikanM* TClaimStationRecords::Station(int ACode)
{
    auto found = FStations.find(ACode);
    if (found == FStations.end()) {
        auto station = std::make_unique<TZBSvcKikanM>();
        station->SvcKikanCD->SetNumber(ACode);
        if (!station->LoadFromDB())
            return nullptr;
        found = FStations.emplace(ACode, std::move(station)).first;
    }
    return found->second.get();
}

const TZLIryoKouhiListView* TClaimStationRecords::KouhiMasters(rtl::TDateTime AMonth)
{
    // One list per month: 5 June and 20 June share a key, and the second gets the list loaded for
    // the first. A zero date has its own entry, key 0, loaded with the month check on but no month
    // set.
    const int month = monthKey(AMonth);
    auto found = FKouhiMasters.find(month);
    if (found == FKouhiMasters.end()) {
        auto masters = std::make_unique<TZLIryoKouhiListView>();
        masters->CSiteiTukiChk->SetValue(true);
        if (AMonth != 0)
            masters->CSiteiTuki->SetDate(AMonth);
        if (!masters->LoadFromDB())
            return nullptr;
        found = FKouhiMasters.emplace(month, std::move(masters)).first;
    }
    return found->second.get();
}

carecalc::SigenTankaMonths& TClaimStationRecords::PriceMonths()
{
    if (!FPriceMonths)
        FPriceMonths = std::make_unique<carecalc::SigenTankaMonths>();
    return *FPriceMonths;
}

const TZBSvcKikanMListView* TClaimStationRecords::OtherStations()
{
    // The view becomes the member only after a successful load, so a failure leaves nothing behind
    // that the next call would return as loaded.
    if (!FOtherStations) {
        auto others = std::make_unique<TZBSvcKikanMListView>();
        others->CServiceBunruiKbn->SetText(QStringLiteral("030"));
        if (!others->LoadFromDB())
            return nullptr;
        FOtherStations = std::move(others);
    }
    return FOtherStations.get();
}

bool TClaimStationRecords::ReadAhead(int AGroup, int AProject, const QStringList& ARecipients, rtl::TDateTime AMonth)
{
    // The old records go before anything is read. If a read below fails, FAhead stays empty and
    // requests are declined instead of being answered from the previous call's records.
    FAhead.reset();
    auto ahead = std::make_unique<TAhead>();
    ahead->Group = AGroup;
    ahead->Project = AProject;
    ahead->Month = monthKey(AMonth);
    QStringList recipients;
    // Keeps the first occurrence of each recipient. A repeated one could fall into two slices, be
    // read twice and so have each certificate listed twice.
    for (const QString& recipient : ARecipients)
        if (ahead->Recipients.insert(recipient).second)
            recipients << recipient;
    ahead->RecipientList = recipients;
    if (!ReadCertificates(*ahead, recipients) || !ReadKogaku(*ahead, recipients) || !ReadKanri(*ahead, recipients) ||
        !ReadInsurance(*ahead, recipients) || !ReadCareInsurance(*ahead, recipients))
        return false;
    FAhead = std::move(ahead);
    return true;
}

bool TClaimStationRecords::ReadCertificates(TAhead& AAhead, const QStringList& ARecipients) const
{
    // The certificates view's statement for every recipient at once, each recipient's in
    // the view's order of priority.
    TZXNumber group, project;
    group.SetNumber(AAhead.Group);
    project.SetNumber(AAhead.Project);
    return selectForRecipients(
        ARecipients, QStringLiteral("D.利用者ID"),
        [&](TZXLockingSQL& ASql) {
            ASql.AddTable(kKouhiTable, QStringLiteral("A"));
            ASql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("D"));
            ASql.AddTable(QStringLiteral("BASIC.M医療公費"), QStringLiteral("E"));
            ASql.AddField(QStringLiteral("A.*"));
            ASql.AddField(QStringLiteral("D.利用者ID"));
            ASql.AddWhere(QStringLiteral("D.運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), &group);
            ASql.AddWhere(QStringLiteral("D.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"), &project);
            for (const QString& column : {QStringLiteral("運用グループID"), QStringLiteral("イベント日"), QStringLiteral("イベントID")})
                ASql.AddWhereString(QStringLiteral("D.") + column + QStringLiteral(" = A.") + column);
            // An inner join: the master row supplies the priority to sort by, and a certificate
            // whose ID has no master row is not read.
            ASql.AddWhereString(QStringLiteral("A.公費負担医療等ID = E.公費負担医療等ID"));
            // Recipient first, then priority, then the latest start. Rows are appended as they
            // come, so this is the order TakeCertificates hands out, and the reason it serves only
            // views sorted by priority.
            ASql.AddOrderBy(QStringLiteral("D.利用者ID, E.優先順位, A.公費開始年月日 DESC"));
        },
        [&](TZXLockingSQL& ASql) {
            const QString recipient = recipientText(ASql.LoadString(QStringLiteral("利用者ID")));
            auto kouhi = std::make_unique<TZLIryoRiyosyaKouhi>();
            setProjectKey(*kouhi->ZXOpenKey(), AAhead.Group, AAhead.Project, recipient);
            nursing::readEventKey(ASql, *kouhi);
            movements::readColumns(ASql, kouhiColumns(*kouhi));
            // The flag is not among the columns read but derived from the amount: 0 counts as
            // present, only null as absent.
            kouhi->KohiJikofutanUmu->SetValue(!kouhi->KohiJikofutan->IsNull());
            AAhead.Certificates[recipient].push_back(std::move(kouhi));
        });
}

bool TClaimStationRecords::ReadKogaku(TAhead& AAhead, const QStringList& ARecipients) const
{
    TZXNumber group, project;
    group.SetNumber(AAhead.Group);
    project.SetNumber(AAhead.Project);
    return selectForRecipients(
        ARecipients, QStringLiteral("b.利用者ID"),
        [&](TZXLockingSQL& ASql) {
            ASql.AddTable(kKogakuTable, QStringLiteral("a"));
            ASql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("b"));
            ASql.AddField(QStringLiteral("a.*"));
            ASql.AddField(QStringLiteral("b.利用者ID"));
            ASql.AddWhere(QStringLiteral("b.運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), &group);
            ASql.AddWhere(QStringLiteral("b.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"), &project);
            for (const QString& column : {QStringLiteral("運用グループID"), QStringLiteral("イベント日"), QStringLiteral("イベントID")})
                ASql.AddWhereString(QStringLiteral("b.") + column + QStringLiteral(" = a.") + column);
            ASql.AddOrderBy(QStringLiteral("b.利用者ID, a.適用開始年月日 desc, a.イベント日 DESC, a.イベントID DESC"));
        },
        [&](TZXLockingSQL& ASql) {
            const QString recipient = recipientText(ASql.LoadString(QStringLiteral("利用者ID")));
            auto kogaku = std::make_unique<TZLKogakuRyoyohi>();
            setProjectKey(*kogaku->ZXOpenKey(), AAhead.Group, AAhead.Project, recipient);
            nursing::readEventKey(ASql, *kogaku);
            movements::readColumns(ASql, kogakuColumns(*kogaku));
            AAhead.Kogaku[recipient].push_back(std::move(kogaku));
        });
}

// Two statements fill the same records: the management rows first, then the detail lines. Either
// may come without the other, so both go through kanriOf, which creates a record when its key is
// first seen; only the first statement adds to KanriRows. There is no group or project condition:
// month and recipient select the rows.
bool TClaimStationRecords::ReadKanri(TAhead& AAhead, const QStringList& ARecipients) const
{
    TZXNumber month;
    month.SetNumber(AAhead.Month);
    const auto keyOf = [](TZXLockingSQL& ASql) {
        return std::make_tuple(qint64(ASql.LoadInteger(QStringLiteral("サービス機関ID"))),
                               recipientText(ASql.LoadString(QStringLiteral("利用者ID"))),
                               qint64(ASql.LoadInteger(QStringLiteral("公費負担医療等ID"))));
    };
    const auto kanriOf = [&](const std::tuple<qint64, QString, qint64>& AKey) -> TZBJikofutanKanri& {
        auto& held = AAhead.Kanri[AKey];
        if (!held)
            held = std::make_unique<TZBJikofutanKanri>();
        return *held;
    };
    const auto conditions = [&](const QString& ATable, const QString& AOrder) {
        // Table and order are captured by value: they are parameters of the outer lambda and gone
        // when the returned one runs. The month is captured by reference and lives until ReadKanri
        // returns.
        return [&, ATable, AOrder](TZXLockingSQL& ASql) {
            ASql.AddTable(ATable);
            ASql.AddField(QStringLiteral("*"));
            ASql.AddWhere(QStringLiteral("提供年月 = :Month"), QStringLiteral("Month"), &month);
            if (!AOrder.isEmpty())
                ASql.AddOrderBy(AOrder);
        };
    };
    return selectForRecipients(ARecipients, QStringLiteral("利用者ID"), conditions(kKanriTable, QString()),
                               [&](TZXLockingSQL& ASql) {
                                   const auto key = keyOf(ASql);
                                   AAhead.KanriRows.insert(key);
                                   TZBJikofutanKanri& kanri = kanriOf(key);
                                   ASql.LoadClass(QStringLiteral("自己負担上限額"), kanri.JikofutanJyogenGaku);
                                   ASql.LoadClass(QStringLiteral("他自己負担合計額"), kanri.SonotaJikofutanGaku);
                                   ASql.LoadClass(QStringLiteral("明細管理有無"), kanri.JikofutanMeisaiUmu);
                               }) &&
           selectForRecipients(ARecipients, QStringLiteral("利用者ID"),
                               conditions(kKanriLineTable, QStringLiteral("利用者ID, サービス機関ID, 公費負担医療等ID, 順位")),
                               [&](TZXLockingSQL& ASql) {
                                   TZBJikofutanKanri& kanri = kanriOf(keyOf(ASql));
                                   auto& line = *zx::zx_cast<TZBJikofutanMeisai>(kanri.JikofutanMeisaiList->ZXAdd());
                                   ASql.LoadClass(QStringLiteral("SEQNO"), line.SEQNO);
                                   ASql.LoadClass(QStringLiteral("日付"), line.FutanDate);
                                   ASql.LoadClass(QStringLiteral("機関名"), line.KikanName);
                                   ASql.LoadClass(QStringLiteral("費用額"), line.HiyoGaku);
                                   ASql.LoadClass(QStringLiteral("自己負担額"), line.JikofutanGaku);
                                   ASql.LoadClass(QStringLiteral("自他区分"), line.JiTaKbn);
                               });
}

bool TClaimStationRecords::ReadInsurance(TAhead& AAhead, const QStringList& ARecipients) const
{
    // The record's own read takes the row of its event key, whatever the event's project.
    TZXNumber group;
    group.SetNumber(AAhead.Group);
    return selectForRecipients(
        ARecipients, QStringLiteral("B.利用者ID"),
        [&](TZXLockingSQL& ASql) {
            ASql.AddTable(QStringLiteral("BASIC.RI医療保険情報"), QStringLiteral("A"));
            ASql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("B"));
            ASql.AddField(QStringLiteral("A.*"));
            for (const QString& column : {QStringLiteral("運用グループID"), QStringLiteral("イベント日"), QStringLiteral("イベントID")})
                ASql.AddWhereString(QStringLiteral("A.") + column + QStringLiteral(" = B.") + column);
            ASql.AddWhere(QStringLiteral("B.運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), &group);
        },
        [&](TZXLockingSQL& ASql) {
            auto jyoho = std::make_unique<TZLIryoHokenJyoho>();
            nursing::readEventKey(ASql, *jyoho);
            movements::readColumns(ASql, insuranceColumns(*jyoho));
            const TZXOpenKey& key = *jyoho->ZXOpenKey();
            // The event key alone identifies the record, with the event date cut to its day just
            // as TakeInsurance cuts it: 45000.5 is kept and looked up as 45000. Rows of any
            // project of the group are kept.
            AAhead.Insurance[std::make_tuple(qint64(key.ZXUnyoGroupID()->Number()), std::floor(key.ZXEventDate()->Date()),
                                             qint64(key.ZXEventID()->Number()))] = std::move(jyoho);
        });
}

bool TClaimStationRecords::ReadCareInsurance(TAhead& AAhead, const QStringList& ARecipients) const
{
    // Only the certification periods are kept, as CareInsured needs nothing else. A history row is
    // read when it shares ID number and issue date with an insurance card; a recipient without
    // such a row has no entry in the map.
    return selectForRecipients(
        ARecipients, QStringLiteral("a.ＩＤ番号"),
        [&](TZXLockingSQL& ASql) {
            ASql.AddTable(QStringLiteral("BASIC.介護保険証"), QStringLiteral("a"));
            ASql.AddTable(QStringLiteral("BASIC.要介護認定情報履歴"), QStringLiteral("b"));
            ASql.AddField(QStringLiteral("a.ＩＤ番号, b.有効期間開始, b.有効期間終了"));
            ASql.AddWhereString(QStringLiteral("b.ＩＤ番号 = a.ＩＤ番号 and a.交付年月日 = b.交付年月日"));
        },
        [&](TZXLockingSQL& ASql) {
            auto start = std::make_unique<TZXDate>();
            auto end = std::make_unique<TZXDate>();
            ASql.LoadClass(QStringLiteral("有効期間開始"), start.get());
            ASql.LoadClass(QStringLiteral("有効期間終了"), end.get());
            AAhead.CareInsurance[recipientText(ASql.LoadString(QStringLiteral("ＩＤ番号")))].emplace_back(std::move(start),
                                                                                                     std::move(end));
        });
}

// False until a ReadAhead has succeeded, so a caller may use FAhead once this has returned true.
bool TClaimStationRecords::Serves(int AGroup, int AProject, const QString& ARecipient) const
{
    return FAhead && FAhead->Group == AGroup && FAhead->Project == AProject && FAhead->Recipients.count(ARecipient) > 0;
}

bool TClaimStationRecords::TakeCertificates(TZLIryoRiyosyaKouhiView& AView) const
{
    const TZXOpenKey& key = *AView.ZXOpenKey();
    const QString recipient = key.ZXRiyosyaID()->Text();
    // The rows were read without a task or a reference date and sorted by priority, so a view that
    // asks for anything else is declined before its list is touched.
    if (!key.ZXUnyoGyomuID()->IsNull() || !AView.CKijyunDate->IsNull() ||
        AView.COrder->Text() != TZLIryoRiyosyaKouhiView::OrderByPriority ||
        !Serves(key.ZXUnyoGroupID()->Number(), key.ZXUnyoProjectID()->Number(), recipient))
        return false;
    // From here on the request is answered: a recipient without certificates gets an empty list
    // and true. The read took certificates of any period, so the view's date range is applied now.
    // Copies are listed, which leaves the cached records for the next request.
    AView.IryoRiyosyaKouhiList->Clear();
    if (const auto found = FAhead->Certificates.find(recipient); found != FAhead->Certificates.end())
        for (const auto& kouhi : found->second)
            if (overlaps(*kouhi->TekiyoKikan->FrDate(), *kouhi->TekiyoKikan->ToDate(), *AView.CKijyunDateRange->FrDate(),
                         *AView.CKijyunDateRange->ToDate()))
                takeListed(*zx::zx_cast<TZLIryoRiyosyaKouhi>(AView.IryoRiyosyaKouhiList->ZXAdd()), *kouhi, key);
    return true;
}

bool TClaimStationRecords::TakeKogaku(TZLKogakuRyoyohiView& AView) const
{
    const TZXOpenKey& key = *AView.ZXOpenKey();
    const QString recipient = key.ZXRiyosyaID()->Text();
    if (!Serves(key.ZXUnyoGroupID()->Number(), key.ZXUnyoProjectID()->Number(), recipient))
        return false;
    AView.KogakuRyoyohiList->Clear();
    if (const auto found = FAhead->Kogaku.find(recipient); found != FAhead->Kogaku.end())
        for (const auto& kogaku : found->second)
            if (overlaps(*kogaku->TekiyoKikan->FrDate(), *kogaku->TekiyoKikan->ToDate(), *AView.CTekiyoKikan->FrDate(),
                         *AView.CTekiyoKikan->ToDate()))
                takeListed(*zx::zx_cast<TZLKogakuRyoyohi>(AView.KogakuRyoyohiList->ZXAdd()), *kogaku, key);
    return true;
}

// Checks month and recipient itself instead of using Serves, because these rows were not read by
// project. True means the answer is known, not that there is a record; AExists tells of the
// management row. With detail lines only, AExists is false and the lines are copied all the same;
// with neither, AKanri's values stay as they are.
bool TClaimStationRecords::TakeKanri(TZBJikofutanKanri& AKanri, bool& AExists) const
{
    const TZXOpenKey& key = *AKanri.ZXOpenKey();
    const QString recipient = key.ZXRiyosyaID()->GetRiyosyaID(0);
    if (!FAhead || key.ZXMonthDate()->IsNull() || monthKey(key.ZXMonthDate()->Date()) != FAhead->Month ||
        FAhead->Recipients.count(recipient) == 0)
        return false;
    const auto keyOf = std::make_tuple(qint64(key.ZXKikanID()->Number()), recipient, qint64(AKanri.CKohiID->Number()));
    AExists = FAhead->KanriRows.count(keyOf) > 0;
    const auto found = FAhead->Kanri.find(keyOf);
    if (found == FAhead->Kanri.end())
        return true;
    const TZBJikofutanKanri& read = *found->second;
    AKanri.JikofutanJyogenGaku->Assign(read.JikofutanJyogenGaku);
    AKanri.SonotaJikofutanGaku->Assign(read.SonotaJikofutanGaku);
    AKanri.JikofutanMeisaiUmu->Assign(read.JikofutanMeisaiUmu);
    for (int index = 0; index < read.JikofutanMeisaiList->Count(); ++index)
        AKanri.JikofutanMeisaiList->ZXAdd()->Assign(zx::zx_cast<TZBJikofutanMeisai>(read.JikofutanMeisaiList->Items(index)));
    return true;
}

bool TClaimStationRecords::TakeInsurance(TZLIryoHokenJyoho& AJyoho) const
{
    if (!FAhead)
        return false;
    const TZXOpenKey& key = *AJyoho.ZXOpenKey();
    if (key.ZXUnyoGroupID()->IsNull() || key.ZXEventDate()->IsNull() || key.ZXEventID()->IsNull())
        return false;
    const auto found = FAhead->Insurance.find(std::make_tuple(
        qint64(key.ZXUnyoGroupID()->Number()), std::floor(key.ZXEventDate()->Date()), qint64(key.ZXEventID()->Number())));
    // No entry is not an answer here, unlike in TakeCertificates: the event may belong to a
    // recipient outside the run, so the request is declined.
    if (found == FAhead->Insurance.end())
        return false;
    // Both lists come from insuranceColumns, so the same position is the same column in each. Only
    // those columns are assigned; the key of AJyoho is not.
    const movements::Columns read = insuranceColumns(*found->second);
    const movements::Columns taken = insuranceColumns(AJyoho);
    for (std::size_t column = 0; column < read.size(); ++column)
        zx::zx_cast<TZXObject>(taken[column].field)->Assign(zx::zx_cast<TZXObject>(read[column].field));
    return true;
}

std::optional<bool> TClaimStationRecords::CareInsured(const QString& ARecipient, rtl::TDateTime AFrom,
                                                      rtl::TDateTime ATo) const
{
    // Three answers are possible: nullopt for a recipient outside the run, false when no
    // certification period meets the days asked for, true when one does.
    if (!FAhead || FAhead->Recipients.count(ARecipient) == 0)
        return std::nullopt;
    const auto found = FAhead->CareInsurance.find(ARecipient);
    if (found == FAhead->CareInsurance.end())
        return false;
    // Both ends count and a missing one is open: a period from 1 April 2023 to 31 March 2024 meets
    // a request for 31 March to 30 April 2024.
    for (const auto& [start, end] : found->second)
        if ((start->IsNull() || start->Date() <= ATo) && (end->IsNull() || end->Date() >= AFrom))
            return true;
    return false;
}

bool TClaimStationRecords::ReadVisitStatus(TVisitStatus& AStatus, int AGroup, int AProject, int ATask) const
{
    // Needs a month key other than 0, since the result of fromMonthKey is dereferenced at once;
    // TakeVisitStatus refuses month 0 before it calls.
    const rtl::TDateTime first = *rtl::fromMonthKey(FAhead->Month);
    const QStringList& recipients = FAhead->RecipientList;
    for (const VisitKind& kind : kVisitKinds) {
        for (qsizetype start = 0; start < recipients.size(); start += kRecipientsAStatement) {
            auto view = std::make_unique<TZLIdoHomonInfoView>();
            TZXOpenKey& key = *view->ZXOpenKey();
            key.ZXUnyoGroupID()->SetNumber(AGroup);
            key.ZXUnyoProjectID()->SetNumber(AProject);
            if (ATask != 0)
                key.ZXUnyoGyomuID()->SetNumber(ATask);
            view->CIsUseRiyosyaOpenKey->SetValue(false);
            view->SetRecipients(recipients.mid(start, kRecipientsAStatement));
            TZXDateRange& period = *kind.Condition(*view);
            period.FrDate()->SetDate(first);
            period.ToDate()->SetDate(rtl::lastDayOfMonth(first));
            if (!view->LoadFromDB())
                return false;
            for (int index = 0; index < view->IdoHomonInfoList->Count(); ++index) {
                const TZLIdoHomonInfo* info = view->Info(index);
                // The address stays good after the view goes into Views, since only the unique_ptr
                // moves and not the view with its list.
                AStatus.Records[{QLatin1String(kind.Name), recipientText(info->ZXOpenKey()->ZXRiyosyaID()->Text())}]
                    .push_back(info);
            }
            AStatus.Views.push_back(std::move(view));
        }
    }
    return true;
}

TClaimStationRecords::TLookup TClaimStationRecords::TakeVisitStatus(int AGroup, int AProject, int ATask,
                                                                   const QString& ARecipient, const QString& AKind,
                                                                   rtl::TDateTime AFrom, rtl::TDateTime ATo,
                                                                   TZLIdoHomonInfo& AInfo)
{
    const VisitKind* kind = visitKind(AKind);
    // Both ends of the asked period must lie in the month read ahead. The views are loaded for
    // that month only, so a record touching just a neighbouring month would be absent and an empty
    // answer would be wrong.
    if (kind == nullptr || !Serves(AGroup, AProject, ARecipient) || FAhead->Month == 0 ||
        monthKey(AFrom) != FAhead->Month || monthKey(ATo) != FAhead->Month)
        return TLookup::None;
    const auto task = std::make_tuple(AGroup, AProject, ATask);
    auto found = FAhead->VisitStatus.find(task);
    if (found == FAhead->VisitStatus.end()) {
        auto status = std::make_unique<TVisitStatus>();
        if (!ReadVisitStatus(*status, AGroup, AProject, ATask))
            return TLookup::Failed;  // read again by the next claim
        found = FAhead->VisitStatus.emplace(task, std::move(status)).first;
    }
    // Found means the question is settled, even without a record: AInfo is then left cleared.
    // Among several records the first overlapping one in view order wins: with periods of 1 to 10
    // June and 11 to 30 June, a request for 15 to 20 June passes over the first and copies the
    // second.
    AInfo.Clear();
    const auto records = found->second->Records.find({AKind, ARecipient});
    if (records != found->second->Records.end())
        for (const TZLIdoHomonInfo* info : records->second)
            if (overlapsDays(*kind->Part(*info)->Period(), AFrom, ATo)) {
                AInfo.Assign(info);
                break;
            }
    return TLookup::Found;
}

namespace {

// A row of a many-recipient list as the view of the one recipient lists it: its own
// members and key, with the recipient as that view's key gives it.
void takeRow(TZXBasic& AListed, const TZXBasic& ARead, const TZXOpenKey& AViewKey)
{
    AListed.Assign(&ARead);
    TZXRiyosyaID& recipient = *AListed.ZXOpenKey()->ZXRiyosyaID();
    // The name is saved first, because the recipient is then assigned from the view's key, and the
    // row has to keep the name it was read with. The rest of the row's key stays its own, whereas
    // takeListed starts from the view's key.
    const QString name = recipient.RiyosyaName();
    recipient.Assign(AViewKey.ZXRiyosyaID());
    recipient.SetRiyosyaName(name);
}

bool sameProject(const TZXOpenKey& AKey, int AGroup, int AProject)
{
    // Callers turn a null group or project into 0 before asking. The null tests here refuse such a
    // key, so a 0 that stands for null never becomes part of a cache key.
    return !AKey.ZXUnyoGroupID()->IsNull() && !AKey.ZXUnyoProjectID()->IsNull() &&
           AKey.ZXUnyoGroupID()->Number() == AGroup && AKey.ZXUnyoProjectID()->Number() == AProject;
}

} // namespace

TClaimStationRecords::TLookup TClaimStationRecords::TakeDocuments(TZLHKSijisyoView& AView)
{
    const TZXOpenKey& key = *AView.ZXOpenKey();
    const QString recipient = key.ZXRiyosyaID()->Text();
    // Documents are read ahead without a task and without CSijisyoKbn, so a view that narrows by
    // either is declined.
    if (!FAhead || FAhead->Month == 0 || FAhead->Recipients.count(recipient) == 0 ||
        !key.ZXUnyoGyomuID()->IsNull() || !AView.CSijisyoKbn->Text().trimmed().isEmpty())
        return TLookup::None;
    const TZXDate& from = *AView.CDateRange->FrDate();
    const TZXDate& to = *AView.CDateRange->ToDate();
    if (from.IsNull() || to.IsNull() || monthKey(from.Date()) != FAhead->Month || monthKey(to.Date()) != FAhead->Month)
        return TLookup::None;
    const int group = key.ZXUnyoGroupID()->IsNull() ? 0 : int(key.ZXUnyoGroupID()->Number());
    const int project = key.ZXUnyoProjectID()->IsNull() ? 0 : int(key.ZXUnyoProjectID()->Number());
    if (!sameProject(key, group, project))
        return TLookup::None;
    auto found = FAhead->Documents.find({group, project});
    if (found == FAhead->Documents.end()) {
        // Filled aside and put into the map after the last slice. A failing load drops it, so a
        // partial list is never served and the next request reads again; the list of AView is
        // untouched in that case.
        auto lists = std::make_unique<TRunLists>();
        const rtl::TDateTime first = *rtl::fromMonthKey(FAhead->Month);
        for (qsizetype start = 0; start < FAhead->RecipientList.size(); start += kRecipientsAStatement) {
            auto view = std::make_unique<TZLHKSijisyoView>();
            view->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(group);
            view->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project);
            view->SetRecipients(FAhead->RecipientList.mid(start, kRecipientsAStatement));
            view->CDateRange->FrDate()->SetDate(first);
            view->CDateRange->ToDate()->SetDate(rtl::lastDayOfMonth(first));
            if (!view->LoadFromDB())
                return TLookup::Failed;
            for (int index = 0; index < view->HKSijisyoList->Count(); ++index) {
                const TZLHKSijisyo* document = view->Sijisyo(index);
                lists->Rows[recipientText(document->ZXOpenKey()->ZXRiyosyaID()->Text())].push_back(document);
            }
            lists->Views.push_back(std::move(view));
        }
        found = FAhead->Documents.emplace(std::make_pair(group, project), std::move(lists)).first;
    }
    AView.HKSijisyoList->Clear();
    if (const auto rows = found->second->Rows.find(recipient); rows != found->second->Rows.end())
        for (const TZXBasic* row : rows->second) {
            const auto& document = *zx::zx_cast<TZLHKSijisyo>(row);
            // The shared list covers the whole month, so the view's own days are applied to each
            // document: one for 1 to 10 June is in the list but is left out for a view of 20 to 30
            // June.
            if (overlapsDays(*document.SijiDateRnage, from.Date(), to.Date()))
                takeRow(*zx::zx_cast<TZLHKSijisyo>(AView.HKSijisyoList->ZXAdd()), document, key);
        }
    return TLookup::Found;
}

TClaimStationRecords::TLookup TClaimStationRecords::TakePlans(TZLKangoKeikakusyoListView& AView)
{
    const TZXOpenKey& key = *AView.ZXOpenKey();
    const QString recipient = key.ZXRiyosyaID()->Text();
    if (!FAhead || FAhead->Month == 0 || FAhead->Recipients.count(recipient) == 0 || AView.WholeRows ||
        key.ZXMonthDate()->IsNull() || monthKey(key.ZXMonthDate()->Date()) != FAhead->Month ||
        !AView.CTaisyoTukiRange->FrDate()->IsNull() || !AView.CTaisyoTukiRange->ToDate()->IsNull())
        return TLookup::None;
    const int group = key.ZXUnyoGroupID()->IsNull() ? 0 : int(key.ZXUnyoGroupID()->Number());
    const int project = key.ZXUnyoProjectID()->IsNull() ? 0 : int(key.ZXUnyoProjectID()->Number());
    if (!sameProject(key, group, project))
        return TLookup::None;
    const int order = AView.COrder->IsNull() ? 0 : int(AView.COrder->Number());
    // The report condition and the order can change which rows come and in what sequence, so each
    // combination has lists of its own. Rows need no further filter on the way out, as they were
    // read under the asking view's conditions.
    const auto conditions = std::make_tuple(group, project, AView.CHokokusyoUmu->Text(), order);
    auto found = FAhead->Plans.find(conditions);
    if (found == FAhead->Plans.end()) {
        auto lists = std::make_unique<TRunLists>();
        for (qsizetype start = 0; start < FAhead->RecipientList.size(); start += kRecipientsAStatement) {
            auto view = std::make_unique<TZLKangoKeikakusyoListView>();
            TZXOpenKey& viewKey = *view->ZXOpenKey();
            viewKey.ZXUnyoGroupID()->SetNumber(group);
            viewKey.ZXUnyoProjectID()->SetNumber(project);
            viewKey.ZXMonthDate()->Assign(key.ZXMonthDate());
            view->CHokokusyoUmu->Assign(AView.CHokokusyoUmu);
            view->COrder->Assign(AView.COrder);
            view->SetRecipients(FAhead->RecipientList.mid(start, kRecipientsAStatement));
            if (!view->LoadFromDB())
                return TLookup::Failed;
            for (int index = 0; index < view->KangoKeikakusyoList->Count(); ++index) {
                const TZLKangoKeikakusyo* plan = view->Keikakusyo(index);
                lists->Rows[recipientText(plan->ZXOpenKey()->ZXRiyosyaID()->Text())].push_back(plan);
            }
            lists->Views.push_back(std::move(view));
        }
        found = FAhead->Plans.emplace(conditions, std::move(lists)).first;
    }
    AView.KangoKeikakusyoList->Clear();
    if (const auto rows = found->second->Rows.find(recipient); rows != found->second->Rows.end())
        for (const TZXBasic* row : rows->second)
            takeRow(*zx::zx_cast<TZLKangoKeikakusyo>(AView.KangoKeikakusyoList->ZXAdd()), *row, key);
    return TLookup::Found;
}

TClaimStationRecords::TLookup TClaimStationRecords::TakeMonth(TZLKangoGekkanViewR& AView)
{
    const TZXOpenKey& key = *AView.ZXOpenKey();
    const QString recipient = key.ZXRiyosyaID()->Text();
    // Only views like those the shared read below builds are served: read-only, with a calculation
    // unit, and without conditions on office, resource or organisation. An ID with blanks at
    // either end is declined as well, the lines being filed under the recipient ID as read,
    // without cutting blanks.
    if (!FAhead || FAhead->Month == 0 || FAhead->Recipients.count(recipient) == 0 || recipient.trimmed() != recipient ||
        !AView.ReadOnly() || AView.CalcUnit() == nullptr || AView.CKikanMode != 2 || key.ZXMonthDate()->IsNull() ||
        !AView.CJigyosyoCD()->IsNull() || !AView.CSigenCD()->IsNull() || !AView.CKikanCD()->IsNull() ||
        AView.CKikanCDList()->Count() > 0)
        return TLookup::None;
    // The period is the whole month read ahead, as the statements compare it.
    const rtl::TDateTime first = *rtl::fromMonthKey(FAhead->Month);
    const TZXDate& from = *key.ZXDateRange()->FrDate();
    const TZXDate& to = *key.ZXDateRange()->ToDate();
    // Compared by exact value and not by month key: a view of 1 to 15 June is declined, because
    // the lines handed out are those of the whole month.
    if (from.IsNull() || to.IsNull() || from.Date() != first || to.Date() != rtl::lastDayOfMonth(first))
        return TLookup::None;
    const int group = key.ZXUnyoGroupID()->IsNull() ? 0 : int(key.ZXUnyoGroupID()->Number());
    const int project = key.ZXUnyoProjectID()->IsNull() ? 0 : int(key.ZXUnyoProjectID()->Number());
    if (!sameProject(key, group, project))
        return TLookup::None;
    // The calculation unit is compared by address, so only views working with the same unit share
    // lines.
    const auto conditions = std::make_tuple(group, project, key.ZXMonthDate()->Date(), AView.CHokenKyufuKbn()->Text(),
                                            AView.CYoteiGaiJisseki()->Value(), static_cast<const void*>(AView.CalcUnit()));
    auto found = FAhead->StoredMonth.find(conditions);
    if (found == FAhead->StoredMonth.end()) {
        auto lines = std::make_unique<TMonthLines>();
        for (qsizetype start = 0; start < FAhead->RecipientList.size(); start += kRecipientsAStatement) {
            auto view = std::make_unique<TZLKangoGekkanViewR>();
            view->SetReadOnly(true);
            view->SetCalcUnit(AView.CalcUnit());
            view->OpenKeyAssign(&key);
            view->CKikanMode = AView.CKikanMode;
            view->CHokenKyufuKbn()->Assign(AView.CHokenKyufuKbn());
            view->CYoteiGaiJisseki()->Assign(AView.CYoteiGaiJisseki());
            view->SetRecipients(FAhead->RecipientList.mid(start, kRecipientsAStatement));
            if (!view->LoadFromDB())
                return TLookup::Failed;
            TZXList& read = *view->GekkanTimeList();
            // Extract gives a line away without destroying it. Taking from the end leaves the
            // remaining lines unshifted, and the reverse walk below restores the view's order: A,
            // B, C are taken as C, B, A and filed as A, B, C.
            std::vector<std::unique_ptr<TObject>> taken;
            while (read.Count() > 0)
                taken.push_back(read.Extract(read.Count() - 1));
            for (auto line = taken.rbegin(); line != taken.rend(); ++line) {
                const auto& entry = *zx::zx_cast<TZKGekkanTime>(line->get());
                lines->Lines[entry.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID()].push_back(std::move(*line));
            }
            lines->Views.push_back(std::move(view));
        }
        found = FAhead->StoredMonth.emplace(conditions, std::move(lines)).first;
    }
    TMonthLines& month = *found->second;
    // The lines move into the first view that asks, so a second request for the same recipient
    // under these conditions gets None rather than an empty month. The recipient is noted before
    // the master is narrowed and stays noted even if that fails.
    if (!month.Taken.insert(recipient).second)
        return TLookup::None;
    // As the view's own load: the master narrowed to the month, the lists cleared.
    if (!AView.CalcUnit()->NarrowMaster(key.ZXMonthDate()->Date()))
        return TLookup::Failed;
    AView.Clear();
    AView.GekkanTimeList()->Clear();
    AView.WarifuriYusenList()->Clear();
    AView.WarifuriYusenJissekiList()->Clear();
    const auto lines = month.Lines.find(recipient);
    if (lines == month.Lines.end())
        return TLookup::Found;
    for (std::unique_ptr<TObject>& line : lines->second) {
        auto& entry = *zx::zx_cast<TZKGekkanTime>(line.get());
        // The line's key as the view's own load makes it: the view's key with the line's
        // organisation and recipient as read.
        TZXKikanID kikan;
        // Organisation, recipient ID and name are copied out before OpenKeyAssign writes the
        // view's key over the line's, then put back. A pointer into the key would by then lead to
        // the view's values.
        kikan.Assign(entry.ZXOpenKey()->ZXKikanID());
        TZXRiyosyaID* id = entry.ZXOpenKey()->ZXRiyosyaID();
        const QString read = id->RiyosyaID();
        const QString name = id->RiyosyaName();
        entry.OpenKeyAssign(&key);
        entry.ZXOpenKey()->ZXKikanID()->Assign(&kikan);
        id = entry.ZXOpenKey()->ZXRiyosyaID();
        id->SetRiyosyaID(read);
        id->SetRiyosyaName(name);
        entry.RiyosyaID()->Assign(id);
        // The line was read into the list of a shared view, so its owner is switched to the list
        // that now takes it. The reference entry names the object and not the unique_ptr, which is
        // why it is used up to the move.
        entry.SetOwner(AView.GekkanTimeList());
        AView.GekkanTimeList()->Add(std::move(line));
    }
    month.Lines.erase(lines);
    return TLookup::Found;
}

// The result has three meanings: nullopt when no number is drawn here for this claim, 0 when the
// lock or the read failed, otherwise the number to use, from 1 up. Numbers are held by claim
// month, office and recipient, and one already held costs no statement.
std::optional<int> TClaimStationRecords::NextClaimNumber(const TZXSystemConnection& AConnection, int AClaimMonth,
                                                         const std::optional<int>& AOffice, const QString& ARecipient)
{
    if (FNumbersARead <= 0 || !FAhead || AClaimMonth == 0 || !AOffice || FAhead->Recipients.count(ARecipient) == 0)
        return std::nullopt;
    const auto keyOf = [&](const QString& ARecipientOf) { return std::make_tuple(AClaimMonth, *AOffice, ARecipientOf); };
    auto known = FNumbers.find(keyOf(ARecipient));
    if (known == FNumbers.end()) {
        // The recipient and those after it not numbered yet in this transaction, at most a
        // statement's worth.
        const QStringList& order = FAhead->RecipientList;
        QStringList recipients;
        // Looks ahead from the asking recipient, which is the first one taken since it has no
        // number yet. With FNumbersARead at 50 and 120 recipients not yet numbered, a request for
        // position 0 covers positions 0 to 49; those are then answered from the map, and position
        // 50 starts the next block.
        for (qsizetype index = std::max<qsizetype>(order.indexOf(ARecipient), 0);
             index < order.size() && recipients.size() < std::min<qsizetype>(FNumbersARead, kRecipientsAStatement);
             ++index)
            if (FNumbers.count(keyOf(order[index])) == 0)
                recipients << order[index];
        // The lock has to come before the highest number is read: two workstations reading first
        // could both see the same one and draw the same next number. It lasts as long as the
        // transaction, which is why TClaimMonthRun forgets the numbers at each commit and
        // rollback.
        if (!TZXLockingSQL::LockNumbering(AConnection))
            return 0;
        // The next number, and the first one at and above which the claims' further
        // tables hold no rows (1 where they hold none).
        std::map<QString, std::pair<int, int>> next;
        // A recipient without rows in the three tables does not appear in the grouped result, so
        // the start values are set beforehand.
        for (const QString& recipient : recipients)
            next[recipient] = {1, 1};
        TZXNumber month;
        month.SetNumber(AClaimMonth);
        TZXNumber office;
        office.SetNumber(*AOffice);
        std::deque<TZXRiyosyaID> ids;  // in place while the statement runs
        TZXLockingSQL sql;
        sql.IniOn(AConnection, rmSelect);
        sql.AddWhereParam(QStringLiteral("請求年月"), &month);
        sql.AddWhereParam(QStringLiteral("事業所ID"), &office);
        QStringList names;
        for (const QString& recipient : recipients) {
            ids.emplace_back().SetText(recipient);
            const QString name = QStringLiteral("Riyosya%1").arg(names.size());
            sql.AddWhereParam(name, &ids.back());
            names << QLatin1Char(':') + name;
        }
        // The numbers come from the claim rows alone; the further tables' rows are read with
        // them, so that a claim drawn a number above all of theirs knows it has none.
        const QString condition = QStringLiteral(" where 請求年月 = :請求年月 and 事業所ID = :事業所ID and 利用者ID in (") +
                                  names.join(QStringLiteral(", ")) + QLatin1Char(')');
        // Each of the three selects marks its rows: ZCLAIM is 1 for claims and 0 for visit days
        // and detail lines. The condition stands inside each select and uses the same named
        // parameters, which are bound once above.
        QStringList parts;
        for (const auto& [table, claimRows] : {std::pair{kClaimTable, 1}, std::pair{kClaimDayTable, 0}, std::pair{kClaimLineTable, 0}})
            parts << QStringLiteral("select %1 ZCLAIM, 利用者ID, 請求NO from %2").arg(claimRows).arg(table) + condition;
        sql.AddTable(QLatin1Char('(') + parts.join(QStringLiteral(" union all ")) + QStringLiteral(") A"));
        // The values bound go with a condition that holds for every row.
        sql.AddWhereString(QStringLiteral("A.ZCLAIM >= 0"));
        sql.AddField(QStringLiteral("利用者ID"));
        // Claims 1 and 2 and a detail line numbered 4 give NEXTNO 3 and FREENO 5. A case without
        // else yields null for rows of the other mark, max skips nulls, and nvl turns a missing
        // maximum into 0, hence a start of 1.
        sql.AddField(QStringLiteral("nvl(max(case when ZCLAIM = 1 then 請求NO end), 0) + 1 NEXTNO"));
        sql.AddField(QStringLiteral("nvl(max(case when ZCLAIM = 0 then 請求NO end), 0) + 1 FREENO"));
        sql.AddGroupBy(QStringLiteral("利用者ID"));
        sql.Run();
        if (sql.Error())
            return 0;
        for (; !sql.GetEOF(); sql.Next()) {
            // A recipient the engine matched under another spelling would keep the 1 of a
            // recipient without claims: nothing is drawn then.
            const auto found = next.find(recipientText(sql.LoadString(QStringLiteral("利用者ID"))));
            if (found == next.end()) {
                sql.Fin();
                ZXR().MError(QStringLiteral("データベースエラーです。\n") + kClaimTable);
                return 0;
            }
            found->second = {sql.LoadInteger(QStringLiteral("NEXTNO")), sql.LoadInteger(QStringLiteral("FREENO"))};
        }
        sql.Fin();
        // Stored only after the whole result was read, so a failure above leaves nobody in the
        // block numbered.
        for (const auto& [recipient, numbers] : next) {
            FNumbers[keyOf(recipient)] = numbers.first;
            FRowsFreeFrom[keyOf(recipient)] = numbers.second;
        }
        known = FNumbers.find(keyOf(ARecipient));
    }
    // Returns the number and moves on by one, so a second claim for the same month, office and
    // recipient gets the following number without a statement: 3, then 4.
    return known->second++;
}

// Without an entry from a draw the answer is false, meaning that rows may exist. With claims 1 and
// 2 and a detail line numbered 4, the limit is 5: numbers 3 and 4 give false, and 5 gives true.
bool TClaimStationRecords::DrawnWithoutRows(int AClaimMonth, const std::optional<int>& AOffice,
                                            const QString& ARecipient, int ANumber) const
{
    if (!AOffice)
        return false;
    const auto free = FRowsFreeFrom.find(std::make_tuple(AClaimMonth, *AOffice, ARecipient));
    return free != FRowsFreeFrom.end() && ANumber >= free->second;
}
