#pragma once

// The care-record entry program the hand-over tests start: group 1's common project 9
// (operation type 10) whose task runs the test module NrecCareKirokuProbe as program of
// kind 12, and a menu object on the stored registry with a signed-in user, set as the
// host context's menu object until the fixture goes.

#include "framework/core/FuncParam.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"

#include <gtest/gtest.h>

#include <memory>

namespace nursingrecordstest {

class CareKirokuProgram {
public:
    explicit CareKirokuProgram(testhost::TestHost& AHost)
        : FHost(AHost)
        , FMenuBefore(AHost.context().clMenu)
    {
    }
    ~CareKirokuProgram() { FHost.context().clMenu = FMenuBefore; }
    CareKirokuProgram(const CareKirokuProgram&) = delete;
    CareKirokuProgram& operator=(const CareKirokuProgram&) = delete;

    // The registry's rows of the program, the menu loaded on them, and the context's
    // group and program folder pointing at the probe.
    void Install()
    {
        FHost.run(QStringLiteral("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 運用グループ略名, 順番) "
                                 "values (1, '本部', '本部', 1)"));
        FHost.run(QStringLiteral("insert into GROUPWARE.UT運用種別 (運用種別ID, 運用種別名, 順番) values (10, '共通', 9)"));
        FHost.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, 運用種別ID, "
                                 "順番) values (1, 9, '共通', '共通', 10, 9)"));
        FHost.run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, "
                                 "順番) values (1, 9, 1, 'ケア記録', 400, 1)"));
        FHost.run(QStringLiteral("insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, "
                                 "モジュール名, FormID, ParamNO, C保存, C取消, C印刷, Cプレビュー, C環境設定, 順番) values (10, 400, "
                                 "'ケア記録入力', 12, 'probe', 'NrecCareKirokuProbe.so', 0, 0, '1', '1', '1', '1', '1', 1)"));
        UseMenu();
        FHost.context().inUnyoGroupID = 1;
        FHost.context().stProgramDir = QStringLiteral(NRECORDS_PROBE_ROOT "/");
    }

    // The menu object on the rows stored so far, as the context's.
    void UseMenu()
    {
        FMenu.UnyoTypeCtrl()->LoadAllDetail()->SetValue(true);
        ASSERT_TRUE(FMenu.UnyoTypeCtrl()->LoadFromDB());
        FMenu.UnyoGroupCtrl()->LoadAllDetail()->SetValue(true);
        ASSERT_TRUE(FMenu.UnyoGroupCtrl()->LoadFromDB());
        auto user = std::make_unique<TZXUser>();
        user->UserID()->SetNumber(101);
        user->AccessGroup()->DefaultRole()->SetRights(arFullControl);
        FMenu.SetUser(std::move(user));
        FHost.context().clMenu = &FMenu;
    }

private:
    testhost::TestHost& FHost;
    TTessivaneAppEx* FMenuBefore;
    TTessivaneAppEx FMenu;
};

} // namespace nursingrecordstest
