#pragma once

// The claims host with medical insurers, public-expense programmes and an office with
// its nursing station in the masters, for the form and statement tests.

#include "modules/nursing/claims/tests/ClaimsFixture.h"

namespace formstest {

using claimstest::monthOf;
using nursingtest::ymd;

class FormsHost : public claimstest::ClaimsHost {
protected:
    explicit FormsHost(db::EngineKind engine) : ClaimsHost(engine) {}

    void SetUp() override
    {
        ClaimsHost::SetUp();
        if (IsSkipped())
            return;
        // Insurers: 1 and 2 share the number after the law digits, 3 is a seafarers'
        // insurer, 4 a mutual-aid association.
        insurer(1, 6130012, QStringLiteral("協会けんぽ東京"));
        insurer(2, 1130012, QStringLiteral("健保組合東京"));
        insurer(3, 2130013, QStringLiteral("船員保険"));
        insurer(4, 32130014, QStringLiteral("共済組合"));
        insurer(5, 67400015, QStringLiteral("福岡市国保"));
        insurer(6, 39400016, QStringLiteral("福岡県後期"));
        // Programmes: 10 and 20 billed with the insurance, 30 billed apart (claim number
        // 81136018), 40 with a burden rate of 0.
        kouhi(10, 12, QStringLiteral("生保"), QStringLiteral("1"), 0, 10);
        kouhi(20, 54, QStringLiteral("難病"), QStringLiteral("1"), 0, 10);
        kouhi(30, 21, QStringLiteral("精神"), QStringLiteral("2"), 81136018, 10);
        kouhi(40, 19, QStringLiteral("原爆"), QStringLiteral("1"), 0, 0);
    }

    void insurer(int id, qint64 number, const QString& name)
    {
        host.run(QStringLiteral("insert into BASIC.M医療保険者マスタ (保険者ID, 保険者名, 保険者番号, 療養費請求保険者番号, "
                                "療養費請求保険者名) values (%1, '%2', %3, %3, '%2')")
                     .arg(id)
                     .arg(name)
                     .arg(number));
    }

    void kouhi(int id, int houbetu, const QString& name, const QString& apart, qint64 claimNumber, int rate)
    {
        host.run(QStringLiteral("insert into BASIC.M医療公費 (公費負担医療等ID, 適用開始日, 公費負担医療等名称, 公費負担率, "
                                "優先順位, 法別番号, 公費略称, 療養費請求先区分, 療養費請求保険者番号) values "
                                "(%1, to_date('2000/01/01', 'YYYY/MM/DD'), '%3', %6, 1, %2, '%3', '%4', %5)")
                     .arg(id)
                     .arg(houbetu)
                     .arg(name, apart, claimNumber == 0 ? QStringLiteral("null") : QString::number(claimNumber))
                     .arg(rate));
    }

    // Office 7 with its nursing station (organisation 71, resource 4910).
    void addOffice()
    {
        host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 郵便番号, ＴＥＬ, ＦＡＸ, 住所１, 住所２) "
                                "values (7, '青空事業所', '160-0001', '03-1111-2222', '03-1111-3333', '東京都新宿区', '１－１')"));
        host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名) values (4910, '訪問看護')"));
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, ステーション名, 代表者) "
                                "values (71, 4910, 7, '青空訪問看護ステーション', '青空 一郎')"));
    }
};

} // namespace formstest
