#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

class TZBJikofutanKanri;
class TZBSvcKikanM;
class TZBSvcKikanMListView;
class TZLHKSijisyoView;
class TZLIdoHomonInfo;
class TZLKangoGekkanViewR;
class TZLKangoKeikakusyoListView;
class TZLIryoHokenJyoho;
class TZLIryoKouhiListView;
class TZLIryoRiyosyaKouhi;
class TZLIryoRiyosyaKouhiView;
class TZLKogakuRyoyohi;
class TZLKogakuRyoyohiView;
struct TZXSystemConnection;

namespace carecalc {
class SigenTankaMonths;
}

// The station's records that every claim of a month's build reads alike: which
// visit-nursing organisation serves an office, that organisation's master, the other
// stations and the month's public-expense programmes. Given to the claims of a run
// (TZLRyoyohiSeikyuKanri::SetStationRecords), each is read once, by the first claim that
// needs it; a run builds claims and never changes them. A claim without it reads them
// itself.
//
// Read ahead for the run's recipients (ReadAhead), it also holds what each claim reads
// of its own recipient: the medical-insurance records, the public-expense certificates,
// the high-cost records, the self-pay ceiling managements of the service month and the
// care-insurance certification periods, each table read in one statement for the whole
// run (a few for a long list), and, read by the first claim that asks, the month's
// visit-status records, instruction documents and plans of those recipients. A claim takes
// its recipient's records from here as its own read would give them, in the same order; a
// recipient, project or month not read ahead is read by the claim itself.
class TClaimStationRecords {
public:
    TClaimStationRecords();
    ~TClaimStationRecords();
    TClaimStationRecords(const TClaimStationRecords&) = delete;
    TClaimStationRecords& operator=(const TClaimStationRecords&) = delete;

    enum class TLookup { Found, None, Failed };
    // The first visit-nursing organisation of the office (a null office: none given);
    // None when the office has none, Failed when the read failed.
    static TLookup ReadOrganisation(const std::optional<int>& AOffice, int& ACode);
    TLookup Organisation(const std::optional<int>& AOffice, int& ACode);
    // The organisation's master as read (no row: its members cleared); null when the
    // read failed.
    const TZBSvcKikanM* Station(int ACode);
    // The public-expense programmes in force in the month of the date (the list a claim
    // checks its certificates against); null when the read failed.
    const TZLIryoKouhiListView* KouhiMasters(rtl::TDateTime AMonth);
    // The other visit-nursing stations (service classification 030) a claim's notes 1
    // and 2 name; null when the read failed.
    const TZBSvcKikanMListView* OtherStations();

    // The unit prices of the months the run's claims price their visits in: each month's
    // read once for the run (given to the calculation unit while the run builds).
    carecalc::SigenTankaMonths& PriceMonths();

    // Reads the recipients' records of the operation group and project for the service
    // month of the date (replacing what an earlier call read); false when a statement
    // failed, after which nothing is held and the claims read their own.
    bool ReadAhead(int AGroup, int AProject, const QStringList& ARecipients, rtl::TDateTime AMonth);

    // The view's list as its own read would fill it (key, period and order as the claim
    // sets them), from what was read ahead; false, the view untouched, when it was not
    // read ahead for that key.
    bool TakeCertificates(TZLIryoRiyosyaKouhiView& AView) const;
    bool TakeKogaku(TZLKogakuRyoyohiView& AView) const;
    // The management of the key (month, organisation, recipient and programme) as its
    // own read would give it (none stored: left empty), and whether its management row
    // is stored; false when not read ahead.
    bool TakeKanri(TZBJikofutanKanri& AKanri, bool& AExists) const;
    // The insurance record of the key's group and event, its stored columns as its own
    // read gives them; false when it was not read ahead.
    bool TakeInsurance(TZLIryoHokenJyoho& AJyoho) const;
    // Whether one of the recipient's care-insurance certifications is valid on a day of
    // the period; none when the recipient was not read ahead.
    std::optional<bool> CareInsured(const QString& ARecipient, rtl::TDateTime AFrom, rtl::TDateTime ATo) const;
    // The recipient's first visit-status record of the kind ("HOMON", "SYUJII", "JYOHO",
    // "SYOBYO" or "TASERVICE", of the task when one is given) whose period of that kind
    // overlaps the period, as the claim's own read gives it (AInfo cleared, and left so
    // when there is none). The records of all the recipients read ahead are read for the
    // month once a task, a statement a kind (a few for a long list), by the first claim
    // that asks. None, AInfo untouched, when the recipient, project or period was not read
    // ahead; Failed when the read failed.
    TLookup TakeVisitStatus(int AGroup, int AProject, int ATask, const QString& ARecipient, const QString& AKind,
                            rtl::TDateTime AFrom, rtl::TDateTime ATo, TZLIdoHomonInfo& AInfo);
    // The view's list as its own read would fill it (the key's project and recipient, a
    // period within the month read ahead, no kinds named; the plans of the month's key with
    // their list rows), from the recipients' documents and plans of the month read once a
    // project (and report condition and order) by the first claim that asks. None, the view
    // untouched, when not read ahead for that view; Failed when the read failed.
    TLookup TakeDocuments(TZLHKSijisyoView& AView);
    TLookup TakePlans(TZLKangoKeikakusyoListView& AView);
    // The stored month's plan and unplanned lines with their items as the read-only view's
    // own load would give them (the key's project and recipient, the whole month read ahead
    // as its period, no office, resource or organisation filter), from the lines of all the
    // recipients read once for the month (a statement a table, a few for a long list) by
    // the first claim that asks, with its calculation unit. A recipient's lines are handed
    // over once: asked again, None, and the claim reads its own. None, the view untouched,
    // when not read ahead for that view; Failed when the read failed.
    TLookup TakeMonth(TZLKangoGekkanViewR& AView);

    // How many recipients one read of the claim numbers serves in a month's run.
    static constexpr int kNumbersARead = 50;
    // The claim numbers of a month's run, which sets how many of the recipients read
    // ahead one read numbers (0: none, the claims number themselves). A
    // claim's number is one past the largest stored for its claim month, office and
    // recipient: read for the recipient and those after it in the run's order at once,
    // under the numbering row's lock, and counted on for the recipient's further claims.
    // What was read stays right while the run's transaction holds that lock: the run draws
    // only within one transaction, or forgets it (ForgetNumbers) whenever one ends. None when not drawing, or
    // for a recipient not read ahead or a claim without a month or office: the claim
    // numbers itself then. 0 on a failure (shown). Read on the claim's connection.
    void DrawNumbers(int ARecipientsARead)
    {
        FNumbersARead = ARecipientsARead;
        ForgetNumbers();
    }
    void ForgetNumbers()
    {
        FNumbers.clear();
        FRowsFreeFrom.clear();
    }
    std::optional<int> NextClaimNumber(const TZXSystemConnection& AConnection, int AClaimMonth,
                                       const std::optional<int>& AOffice, const QString& ARecipient);
    // Whether the read that drew the recipient's numbers, under the numbering row's lock,
    // found no visit days or detail lines under the number nor under any above it (rows of
    // the claims' further tables are written and deleted only with their claim row, so
    // none is expected where no claim row is). False for a number not drawn so.
    bool DrawnWithoutRows(int AClaimMonth, const std::optional<int>& AOffice, const QString& ARecipient,
                          int ANumber) const;

private:
    // A row of the read-ahead lists: the object as its view lists it and the recipient
    // and period it was listed for.
    struct TAhead;
    bool ReadCertificates(TAhead& AAhead, const QStringList& ARecipients) const;
    bool ReadKogaku(TAhead& AAhead, const QStringList& ARecipients) const;
    bool ReadKanri(TAhead& AAhead, const QStringList& ARecipients) const;
    bool ReadInsurance(TAhead& AAhead, const QStringList& ARecipients) const;
    bool ReadCareInsurance(TAhead& AAhead, const QStringList& ARecipients) const;
    struct TVisitStatus;
    struct TRunLists;
    struct TMonthLines;
    bool ReadVisitStatus(TVisitStatus& AStatus, int AGroup, int AProject, int ATask) const;
    bool Serves(int AGroup, int AProject, const QString& ARecipient) const;

    std::map<std::optional<int>, std::pair<TLookup, int>> FOrganisations;
    std::map<int, std::unique_ptr<TZBSvcKikanM>> FStations;
    std::map<int, std::unique_ptr<TZLIryoKouhiListView>> FKouhiMasters;
    std::unique_ptr<TZBSvcKikanMListView> FOtherStations;
    std::unique_ptr<carecalc::SigenTankaMonths> FPriceMonths;
    std::unique_ptr<TAhead> FAhead;
    int FNumbersARead = 0;
    // The next claim number by claim month, office and recipient.
    std::map<std::tuple<int, int, QString>, int> FNumbers;
    // The first number at and above which the further tables held no rows at the read.
    std::map<std::tuple<int, int, QString>, int> FRowsFreeFrom;
};
