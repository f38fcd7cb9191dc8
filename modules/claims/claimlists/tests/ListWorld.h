#pragma once

// A claim month of office 7 for the statement lists' tests on both engines: the office's
// provider, master and claim-month rows, two municipalities, and statements stored in the
// claim tables as the claim build leaves them (recipient, claim header, payers and summary
// of rank 1, and special-resident costs where given), each in the claim state asked for.

#include "ClaimEngineTest.h"
#include "ListTestSupport.h"

#include "modules/claims/documents/StatementListFrame.h"
#include "platform/report/PageModel.h"
#include "platform/testing/QtPrinters.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

namespace claimliststest {

inline constexpr int kOffice = 7;
inline constexpr int kClaimMonth = 202405;

struct StoredStatement {
    QString id;
    QString kana;
    qint64 insurer = 131016;   // 千代田区 (municipality 131) or 132019 中央区 (132)
    int serviceYM = 202404;
    int yosikiCD = 2;
    QString kbn = QStringLiteral("1");
    QString jokyo = QStringLiteral("1");
    bool confirmed = true;
    QString torisage = QStringLiteral("1");
    int yokaigo = 23;
    QString syurui = QStringLiteral("11");
    qint64 units = 0;
    qint64 price = 1072;
    int rate = 90;
    qint64 claim = 0;
    qint64 share = 0;
    qint64 keikaku = 0;
    qint64 gendo = 0;
    qint64 gendoGai = 0;
    QString kohiName;          // 公費名称 of rank 1, e.g. "12生保"
    int kohiRate = 0;
    qint64 kohiClaim = 0;
    qint64 kohiShare = 0;
    qint64 medicalUnits = 0;
    qint64 medicalClaim = 0;
    qint64 medicalShare = 0;
    qint64 specialCost = 0;    // a special-resident cost row when not 0
    qint64 specialClaim = 0;
    qint64 specialShare = 0;
    QString jituNissuu;        // サービス実日数 of the summary
    qint64 specialKohiClaim = 0;  // public expense 1 of the special-resident costs
    qint64 specialKohiShare = 0;
    int claimMonth = kClaimMonth;
};

// A service line of a statement (明細情報).
struct StoredLine {
    int rank = 1;              // 適用順位
    QString syurui = QStringLiteral("11");
    QString komoku;
    QString name;
    qint64 points = 0;         // 点数
    int count = 0;             // 日数回数
    qint64 servicePoints = 0;  // サービス点数
    int printOrder = 0;
    int kohiCount = 0;
    qint64 kohiPoints = 0;
    QString tekiyo;
};

class ListWorld : public claimtest::ClaimEngineTest {
protected:
    void SetUp() override;

    // Stores the statement's rows.
    void store(const StoredStatement& statement);
    // Another summary row of rank 1 of the statement, of another service type.
    void storeSummary(const StoredStatement& statement, const QString& syurui, qint64 units, qint64 claim,
                      qint64 share);
    // Stores a service line of the statement.
    void storeLine(const StoredStatement& statement, const StoredLine& line);
    // A statement of recipient `id`, kana `kana` at the insurer with the amounts given.
    StoredStatement make(const QString& id, const QString& kana, qint64 insurer, qint64 units, qint64 claim,
                         qint64 share) const;

    // Every category and status.
    static claimdocuments::TSeikyuJyoken allStates();
    claimdocuments::StatementListRequest request(int subtotalKey = 0) const;

    db::Query lookup;
};

} // namespace claimliststest
