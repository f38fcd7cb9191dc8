#pragma once

// A billing group's closing month on a fresh database: charge kinds, office
// charges, a basic classification and a category of groups, recipients with
// their per-type billing records and charge lines, and invoices for some of
// them. The seeded lines are kept here too, so that a test can work out the
// sums it expects on its own.

#include "framework/host/tests/TestHost.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace chargetest {

constexpr int kGroupNO = 1;
constexpr int kClosingMonth = 202004;
constexpr int kOffice = 1001;
constexpr int kResource = 5001;
// The basic classification and the category of groups.
constexpr int kBasicCategory = 1;
constexpr int kGroupCategory = 2;

struct SeededLine {
    QString id;        // without padding
    int recordNo = 1;  // 種類別請求ＮＯ
    int chargeCD = 0;
    QString name;      // the billed name
    QString kind;      // 利用料金種別
    QString serviceItem;
    int kohi = 0;      // 0: none
    int within = 0;
    int outside = 0;
    int count = 0;
    int extra = 0;     // 付帯金額
};

struct SeededRecipient {
    QString id;
    QString sei, mei, seiKana, meiKana;
    int recordNo = 1;
    int serviceMonth = 202004;
    QString serviceDays;  // one state character a day
    int careLevel = 0;
};

// The charge kinds of the office charges, and the groups of the category of
// groups that hold them (no entry: in no group).
struct OfficeCharge {
    int chargeCD;
    QString name;
    QString kind;
    int order;
};

class ChargeWorld {
public:
    explicit ChargeWorld(testhost::TestHost& AHost);

    // The padded recipient ID as stored.
    static QString storedID(const QString& AId);

    // Adds an office charge of the group's service.
    void addCharge(const OfficeCharge& ACharge);
    // Adds a recipient's billing record and its lines.
    void addRecipient(const SeededRecipient& ARecipient);
    void addLine(const SeededLine& ALine);
    // An invoice of the recipient's record: issue kind, transfer state, payment method.
    void addInvoice(const QString& AId, int ARecordNo, const QString& AHakkoKbn, const QString& AKofuri,
                    const QString& ASiharai);

    // The standard month: three recipients (see ChargeWorld.cpp).
    void seedStandardMonth();

    const std::vector<SeededLine>& lines() const { return m_lines; }
    const std::vector<SeededRecipient>& recipients() const { return m_recipients; }
    const std::vector<OfficeCharge>& charges() const { return m_charges; }
    // The group (of the category of groups) of a charge kind; empty when none.
    QString groupOfKind(const QString& AKind) const;
    // The group names of the category of groups by code.
    const std::map<QString, QString>& groupNames() const { return m_groupNames; }
    const OfficeCharge* charge(int AChargeCD) const;

private:
    void seedMasters();

    testhost::TestHost& m_host;
    std::vector<SeededLine> m_lines;
    std::vector<SeededRecipient> m_recipients;
    std::vector<OfficeCharge> m_charges;
    std::map<QString, QString> m_kindGroups;
    std::map<QString, QString> m_groupNames;
    int m_invoiceNo = 0;
};

} // namespace chargetest
