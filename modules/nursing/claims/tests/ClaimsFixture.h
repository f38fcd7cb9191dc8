#pragma once

// The nursing host with the host's operation groups holding the nursing records'
// project (group 1, project 2, kind 10), and the helpers the claim tests share: a
// recipient in the master, a claim keyed by claim month, office and recipient, a
// count of a claim table's rows.

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/common/tests/NursingFixture.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include "platform/rtl/DateTime.h"

namespace claimstest {

using nursingtest::ymd;

inline const QString kBasicTable = QStringLiteral("KANGO.療養費明細基本情報");
inline const QString kDayTable = QStringLiteral("KANGO.療養費明細訪問日");
inline const QString kLineTable = QStringLiteral("KANGO.療養費明細詳細");

inline rtl::TDateTime monthOf(int yyyymm)
{
    return ymd(yyyymm / 100, yyyymm % 100, 1);
}

class ClaimsHost : public nursingtest::NursingHost {
protected:
    explicit ClaimsHost(db::EngineKind engine) : NursingHost(engine) {}

    void SetUp() override
    {
        NursingHost::SetUp();
        if (IsSkipped())
            return;
        menu.SetUser(std::make_unique<TZXUser>());
        auto* group = static_cast<TZXUnyoGroup*>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
        group->UnyoGroupID()->SetNumber(1);
        project = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
        project->UnyoProjectID()->SetNumber(2);
        project->UnyoTypeID()->SetNumber(10);
        host.context().clMenu = &menu;
    }

    void TearDown() override
    {
        if (!IsSkipped())
            host.context().clMenu = nullptr;
        NursingHost::TearDown();
    }

    void addRecipient(const QString& id, const QString& sei, const QString& mei, const QString& seiKana,
                      const QString& meiKana)
    {
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                "values ('%1', '%2', '%3', '%4', '%5')")
                     .arg(id, sei, mei, QString(seiKana).replace(QLatin1Char('\''), QStringLiteral("''")), meiKana));
    }

    // A claim of the claim month, office and recipient, for the service month.
    static void keyOf(TZLRyoyohiSeikyuKanri& claim, int seikyuMonth, int office, const QString& recipient,
                      int serviceMonth = 0)
    {
        claim.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(seikyuMonth));
        claim.ZXOpenKey()->ZXRiyosyaID()->SetText(recipient);
        claim.JigyosyoID->SetNumber(office);
        claim.TaisyoNentuki->SetDate(monthOf(serviceMonth != 0 ? serviceMonth : seikyuMonth));
    }

    // The office's visit-nursing organisation (resource 4910), served by the visit-
    // nursing project (group 1, project 5) whose task 3 keeps the visit-status records
    // (kind 11); the host's current project is the nursing records' project.
    void addStation(int office, int kikan)
    {
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ, 社会資源ＣＤ, サービス機関名) "
                                "values (%1, %2, 4910, '訪問看護ステーション')")
                     .arg(kikan)
                     .arg(office));
        serving()->KikanList()->Add(QString::number(kikan));
        auto* task = static_cast<TZXUnyoGyomu*>(serving()->UnyoGyomuList()->ZXAdd());
        task->UnyoGyomuID()->SetNumber(3);
        task->ProgramID()->SetNumber(11);
        host.context().inUnyoGroupID = 1;
        host.context().inUnyoProjectID = 2;
    }

    // The project serving the station's organisations, made on first use.
    TZXUnyoProject* serving()
    {
        if (servingProject == nullptr) {
            auto* group = static_cast<TZXUnyoGroup*>(menu.UnyoGroupCtrl()->UnyoGroupList()->Items(0));
            servingProject = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
            servingProject->UnyoProjectID()->SetNumber(5);
            servingProject->UnyoTypeID()->SetNumber(60);
        }
        return servingProject;
    }

    int rows(const QString& table, const QString& where = QString())
    {
        return host.scalar(QStringLiteral("select count(*) from ") + table +
                           (where.isEmpty() ? QString() : QStringLiteral(" where ") + where))
            .toInt();
    }

    TTessivaneAppEx menu;
    TZXUnyoProject* project = nullptr;
    TZXUnyoProject* servingProject = nullptr;
};

} // namespace claimstest
