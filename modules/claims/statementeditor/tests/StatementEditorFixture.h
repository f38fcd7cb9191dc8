#pragma once

// The statement screen driven as a person would, offscreen, on the demonstration database of
// each engine: the visit month of recipient 0000001 in April 2024 at office 1 (visit care
// 111211 387 units × 3, 114001 200 × 1; day service 151521 777 × 2, 155301 40 × 2; unit
// prices 11.40 and 10.90 yen, 90 %), and the welfare-facility month of 0000003 in June 2024
// at office 2 (511241 802 units × 25 = 20050, 10.90 yen: 196690 claimed, 21855 paid).

#include "modules/claims/engine/tests/DemoClaimFixture.h"

#include "framework/core/FuncParam.h"

#include <utility>

#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "modules/claims/engine/EditorOperations.h"
#include "modules/claims/engine/JigyosyoInfo.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "modules/claims/engine/KaigoSeikyuSteps.h"
#include "modules/claims/engine/MeisaiLoad.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"
#include "modules/claims/engine/StatementCalculator.h"
#include "modules/claims/engine/StatementWriter.h"
#include "modules/claims/statementeditor/RKD00310.h"
#include "modules/claims/statementeditor/RKD00360.h"
#include "modules/claims/statementeditor/StatementPrint.h"
#include "platform/testing/FaultInjector.h"
#include "framework/forms/reports/ZXPreview.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grab.h"
#include "platform/ui/ScriptedModalService.h"

#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <set>


namespace editortest {


using ui::MessageAnswer;

// A click of the mouse on a data row of the grid (1 the first), as a person picks it.
inline void clickRow(TZXStringDataGrid& grid, int row)
{
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(row - 1, 0)).center());
}

// What the window system sends when the close box of the window is pressed.
inline void pressCloseBox(QWidget& window)
{
    QCloseEvent closeBox;
    QSpontaneKeyEvent::setSpontaneous(&closeBox);
    qApp->notify(window.windowHandle(), &closeBox);
}

inline rtl::TDateTime d(int y, int m, int day)
{
    return rtl::encodeDate(y, m, day);
}

// Finds what the claim data check reports for every statement: one error of the office.
class FindingWriters : public TCsvRecordWriters {
public:
    bool write(TCsvRecWriterKind, const TCsvRecWriterArgs& args, TCsvErrLogger& logger) override
    {
        return logger.fCsvErrLog(QStringLiteral("事業所番号"), QStringLiteral("05001"), 1) && args.YosikiCD > 0;
    }
};

class StatementEditor : public claimtest::DemoClaimTest {
protected:
    void SetUp() override
    {
        DemoClaimTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The editor runs in a host whose session database is the one it edits: the
        // guard of its saves reads there.
        context.clDatabase = &database();
        previousContext = std::exchange(gFuncParam, &context);
        runner = std::make_unique<TZXReportRunner>(dialogs);
        printer = std::make_unique<TStatementReportPrinter>(database(), master, *runner);
        editor = std::make_unique<TfrmPMeisai>(
            TStatementEditorContext{database(), context, master, findingWriters, *printer});
    }

    void TearDown() override
    {
        editor.reset();
        gFuncParam = previousContext;
        DemoClaimTest::TearDown();
    }

    TFuncParam* previousContext = nullptr;

    void makeVisitClaim()
    {
        for (int day : {3, 10, 17})
            schedule("0000001", 101, 110, 10, d(2024, 4, day), 1000, 1045);
        for (int day : {5, 12})
            schedule("0000001", 102, 300, 10, d(2024, 4, day), 900, 1630);
        make(202405, 202404, 1, "0000001", 1, QStringLiteral("0000012345"));
        editor->SetMeisaiParam(QStringLiteral("0000001"), QStringLiteral("山田 花子"), 0, 1, QStringLiteral("0000012345"), 1,
                               202404, 202405, 1, QStringLiteral("デモ在宅ケアセンター"), 1);
    }

    void makeFacilityClaim()
    {
        execute(QStringLiteral("update BASIC.要介護者マスタ set 居住環境区分 = '1' where ＩＤ番号 = '0000003********'"));
        execute(QStringLiteral("insert into BASIC.R利用者入退院履歴 (ＩＤ番号, 入院日, 入院日算定区分, 退院日, 退院日算定区分)"
                               " values ('0000003********', to_date('2024/06/10', 'yyyy/mm/dd'), '1',"
                               " to_date('2024/06/15', 'yyyy/mm/dd'), '0')"));
        make(202407, 202406, 2, "0000003", 7, QStringLiteral("0000034567"));
        editor->SetMeisaiParam(QStringLiteral("0000003"), QStringLiteral("デモ 利用者"), 0, 1, QStringLiteral("0000034567"), 1,
                               202406, 202407, 7, QStringLiteral("デモ施設"), 2);
    }

    // The welfare-facility statement of June 2024 stored again under the form as one of
    // March 2003 (claimed in April), changed as the test needs. Under a short-stay form it
    // is stored as a short stay's statement is: without the facility's days in the month,
    // nights away, state after discharge and main disease, which a short stay has not.
    void storeFacilityAs(int form, const std::function<void(THknRepKyotaku&)>& change, int claimMonth = 200304,
                         int serviceMonth = 200303)
    {
        ASSERT_NO_FATAL_FAILURE(makeFacilityClaim());
        const TClaimKey june{202407, 202406, 2, calctest::stored("0000003"), 7};
        const TClaimKey march{claimMonth, serviceMonth, 2, calctest::stored("0000003"), form};
        THknRepKyotaku statement;
        hoken.RiyosyaID = calctest::stored("0000003");
        hoken.HiHokensyaNo = QStringLiteral("0000034567");
        hoken.SichosonCD = 1;
        ASSERT_TRUE(claims::meisaiLayoutReader(7)(TMeisaiLoadContext{hoken, master}, query, query2, query3,
                                                  claims::meisaiLoadKey(june, hoken.HiHokensyaNo, 1, false), statement));
        ASSERT_EQ(statement.KohiBetu.size(), 1u);
        static const std::set<int> shortStayForms{2, 3, 4, 32, 42, 43, 44, 52, 65, 66, 67};
        if (shortStayForms.count(form) != 0) {
            statement.NyusyoJitNissu.clear();
            statement.GaihakuNissu.clear();
            statement.TaisyoGoJotai = 0;
            statement.Syusyobyo.clear();
        }
        change(statement);
        ASSERT_TRUE(fSaveJigyosyoInfo(query, claimMonth, serviceMonth, 2, false));
        {
            TKaigoSeikyu claim(master, hoken, context, check, logQuery, claimMonth, 2);
            claim.SetSeikyuKey(serviceMonth, calctest::stored("0000003"), -1, form, QStringLiteral("0000034567"), 1, false);
            TRiyosyaSkInfo header(hoken);
            ASSERT_TRUE(header.fSaveRiyosyaSeikyuInfo(query, true, claim.ClaimKey(), 1, 1, false));
        }
        ASSERT_TRUE(inTransaction([&] {
            return fSaveMeisai(TMeisaiWriteContext{hoken, master}, TMeisaiCheckRun{check, logQuery}, query, query2, query3,
                               march, statement, true, false);
        }));
        messages.clear();
        editor->SetMeisaiParam(QStringLiteral("0000003"), QStringLiteral("デモ 利用者"), 0, 1, QStringLiteral("0000034567"), 1,
                               serviceMonth, claimMonth, form, QStringLiteral("デモ施設"), 2);
    }

    void make(int claimMonth, int serviceMonth, int office, const char* id, int form, const QString& hihoken)
    {
        ASSERT_TRUE(fSaveJigyosyoInfo(query, claimMonth, serviceMonth, office, false));
        TKaigoSeikyu claim(master, hoken, context, check, logQuery, claimMonth, office);
        claim.SetSeikyuKey(serviceMonth, calctest::stored(id), -1, form, hihoken, 1, false);
        TRiyosyaSkInfo header(hoken);
        ASSERT_TRUE(header.fSaveRiyosyaSeikyuInfo(query, true, claim.ClaimKey(), 1, 1, false));
        ASSERT_TRUE(inTransaction([&] { return claim.MakeSeikyu(query, query2, query3); }));
        ASSERT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
    }

    // Shows the editor modally; the action works on it as the person and ends it.
    void session(const std::function<void(TfrmPMeisai&)>& action)
    {
        modal.queueAction([&](ui::Form& form) { action(static_cast<TfrmPMeisai&>(form)); });
        editor->showModal();
    }

    // The list row of the service code, -1 when not listed.
    static int rowOf(TfrmPMeisai& screen, const char* code)
    {
        for (int r = 1; r < screen.lvsMeisai->RowCount(); ++r) {
            if (screen.lvsMeisai->Cells(1, r) == QLatin1String(code))
                return r - 1;
        }
        return -1;
    }

    static void select(TfrmPMeisai& screen, int row)
    {
        ASSERT_GE(row, 0);
        screen.lvsMeisai->selectRow(row);
    }

    QStringList stored(const QString& sql, const QString& key) { return rows(sql + key); }

    void shot(QWidget& widget, const QString& name)
    {
        QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/")) + shotFolder);
        ui::grabToPng(widget, tessivane::testing::scratchPath(QStringLiteral("shots/%3/%1-%2.png"))
                                  .arg(name, GetParam() == db::EngineKind::SQLite ? QStringLiteral("sqlite")
                                                                                   : QStringLiteral("postgres"), shotFolder));
    }

    const QString visitKey = QStringLiteral(" where 事業所ＣＤ = 1 and ＩＤ番号 = '0000001********' and 請求年月 = 202405"
                                            " and サービス提供年月 = 202404 and 様式ＣＤ = 1");
    const QString facilityKey = QStringLiteral(" where 事業所ＣＤ = 2 and ＩＤ番号 = '0000003********' and 請求年月 = 202407"
                                               " and サービス提供年月 = 202406 and 様式ＣＤ = 7");

    QString shotFolder = QStringLiteral("editor");
    FindingWriters findingWriters;
    TZXQtReportDialogs dialogs;
    std::unique_ptr<TZXReportRunner> runner;
    std::unique_ptr<TStatementReportPrinter> printer;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalGuard{modal};
    std::unique_ptr<TfrmPMeisai> editor;
};

} // namespace editortest
