#pragma once

// The registry, operation groups and signed-in user the program-start tests start
// programs from: group 2 "南" with project 1 "本体" (operation type 20) and its tasks,
// the test module ZXStartProbe below the module root, and the module held loaded so
// that its probe can be read across runs.

#include "StartProbe.h"

#include "framework/host/tests/TestHost.h"

#include "framework/system/TessivaneAppEx.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"

#include "framework/core/ZXUnyoGroup.h"

#include "platform/os/SharedLibrary.h"
#include "platform/ui/ScriptedModalService.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kModuleRoot = QStringLiteral(START_PROBE_ROOT);

class ProgramStartFixture : public ::testing::Test {
protected:
    // On a private in-memory database, or on a fresh database of the engine (the test
    // skips when the engine is not available here).
    ProgramStartFixture()
        : hostOwned(std::make_unique<testhost::TestHost>())
        , host(*hostOwned)
    {
    }
    explicit ProgramStartFixture(db::EngineKind AEngine)
        : hostOwned(std::make_unique<testhost::TestHost>(AEngine))
        , host(*hostOwned)
    {
    }

    void SetUp() override
    {
        if (!host.available())
            GTEST_SKIP() << host.unavailableReason().toStdString();
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 運用グループ略名, 順番) "
                                "values (2, '南グループ', '南', 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, "
                                "運用種別ID, 順番) values (2, 1, '特養本体', '本体', 20, 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, "
                                "プログラムID, 順番) values (2, 1, 1, 'ケア記録', 100, 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, "
                                "プログラムID, 順番) values (2, 1, 2, '日誌', 101, 2)"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, "
                                "プログラムID, 順番) values (2, 1, 3, '未登録', 999, 3)"));
        host.run(QStringLiteral("insert into GROUPWARE.UG関連業務 (運用グループID, 運用事業ID, 運用業務ID, 関連グループID, "
                                "関連事業ID, 関連業務ID, 順番) values (2, 1, 1, 2, 1, 2, 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.UT運用種別 (運用種別ID, 運用種別名, 順番) values (20, '施設', 1)"));
        addProgram(100, QStringLiteral("ケア記録"), QStringLiteral("probe"), QStringLiteral("ZXStartProbe.so"),
                   QStringLiteral("'2', '1', '1', '1', '1'"));
        addProgram(101, QStringLiteral("日誌"), QStringLiteral("missing"), QStringLiteral("ZXNothing.so"),
                   QStringLiteral("'1', '1', '1', '1', '1'"));

        AddRows();

        host.context().stProgramDir = kModuleRoot + QLatin1Char('/');
        host.context().stModulePath = QStringLiteral("menu.so");
        app.UnyoTypeCtrl()->LoadAllDetail()->SetValue(true);
        ASSERT_TRUE(app.UnyoTypeCtrl()->LoadFromDB());
        app.UnyoGroupCtrl()->LoadAllDetail()->SetValue(true);
        ASSERT_TRUE(app.UnyoGroupCtrl()->LoadFromDB());
        signIn(arFullControl);
        // Loaded before the runs, so that the module's probe outlives each run's unload.
        ASSERT_TRUE(probeLibrary.load(kModuleRoot + QStringLiteral("/probe/ZXStartProbe.so")));
    }

    // Further rows of a fixture, before the registry and the groups are loaded.
    virtual void AddRows() {}

    // A program of operation type 20 (or another): form 0, show value 7, of kind 1 (a
    // screen in a container) or 2 (a form shown through the module loader).
    void addProgram(int id, const QString& name, const QString& folder, const QString& file, const QString& commands,
                    int kind = 1, int type = 20)
    {
        host.run(QStringLiteral("insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, "
                                "フォルダ名, モジュール名, FormID, ParamNO, C保存, C取消, C印刷, Cプレビュー, C環境設定, 順番) "
                                "values (%6, %1, '%2', %7, '%3', '%4', 0, 7, %5, 1)")
                     .arg(id)
                     .arg(name, folder, file, commands)
                     .arg(type)
                     .arg(kind));
    }

    void signIn(quint8 rights)
    {
        auto user = std::make_unique<TZXUser>();
        user->UserID()->SetNumber(101);
        user->AccessGroup()->DefaultRole()->SetRights(rights);
        app.SetUser(std::move(user));
    }

    StartProbeData& probe()
    {
        auto* fn = probeLibrary.resolveFunction<StartProbeFn>("StartProbe");
        return *fn();
    }

    std::unique_ptr<testhost::TestHost> hostOwned;
    testhost::TestHost& host;
    TTessivaneAppEx app;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    // Keeps the test module loaded across runs so that its probe can be read.
    os::SharedLibrary probeLibrary;
};

} // namespace
