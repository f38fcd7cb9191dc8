#pragma once

// The nursing host with the host's operation groups holding the nursing records'
// project (group 1, project 2, kind 10), medical insurers and public-expense
// programmes in the masters, and claims made in memory for the form and statement
// tests.

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/common/tests/NursingFixture.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

namespace formstest {

using nursingtest::ymd;

inline rtl::TDateTime monthOf(int yyyymm)
{
    return ymd(yyyymm / 100, yyyymm % 100, 1);
}

class FormsHost : public nursingtest::NursingHost {
protected:
    explicit FormsHost(db::EngineKind engine) : NursingHost(engine) {}

    void SetUp() override
    {
        NursingHost::SetUp();
        if (IsSkipped())
            return;
        menu.SetUser(std::make_unique<TZXUser>());
        auto* group = static_cast<TZXUnyoGroup*>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
        group->UnyoGroupID()->SetNumber(1);
        auto* project = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
        project->UnyoProjectID()->SetNumber(2);
        project->UnyoTypeID()->SetNumber(10);
        host.context().clMenu = &menu;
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

    void TearDown() override
    {
        if (!IsSkipped())
            host.context().clMenu = nullptr;
        NursingHost::TearDown();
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

    TTessivaneAppEx menu;
};

} // namespace formstest
