#pragma once

// The nursing project of the visit approval tests (group 1 "本部", project 2
// "ひかり訪問看護" of operation type 70) with the nurse and the helper of the record
// tests, a signed-in manager in charge of it, and visits of other programs written
// straight into the event and record II tables.

#include "modules/nursing/records/tests/RecordsFixture.h"

#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/system/ZXUserRange.h"
#include "platform/testing/QtPrinters.h"

#include <QDate>

#include <ostream>

namespace visitapprovaltest {

using namespace recordstest;

// An organisation of a resource whose benefit kind is none of the marked ones.
constexpr int kKikan150 = 502;
constexpr int kManagerUser = 301;

class VisitHost : public RecordsHost {
protected:
    explicit VisitHost(db::EngineKind engine) : RecordsHost(engine) {}

    void SetUp() override
    {
        RecordsHost::SetUp();
        if (IsSkipped())
            return;
        host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 保険給付区分) values (150, '9')"));
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, サービス機関名) "
                                "values (%1, 150, 900, '自費')")
                     .arg(kKikan150));
        auto* group = static_cast<TZXUnyoGroup*>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
        group->UnyoGroupID()->SetNumber(1);
        group->UnyoGroupName()->SetText(QStringLiteral("本部"));
        group->UnyoGroupRyakuName()->SetText(QStringLiteral("本部"));
        auto* project = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
        project->UnyoProjectID()->SetNumber(2);
        project->UnyoProjectName()->SetText(QStringLiteral("ひかり訪問看護"));
        project->UnyoProjectRyakuName()->SetText(QStringLiteral("ひかり"));
        project->UnyoTypeID()->SetNumber(70);
        auto user = std::make_unique<TZXUser>();
        user->UserID()->SetNumber(kManagerUser);
        auto* range = static_cast<TZXTantoRange*>(user->TantoRangeList()->ZXAdd());
        range->UnyoGroupID()->SetNumber(1);
        range->UnyoProjectID()->SetNumber(2);
        menu.SetUser(std::move(user));
        previousMenu = host.context().clMenu;
        host.context().clMenu = &menu;
    }

    void TearDown() override
    {
        if (!IsSkipped())
            host.context().clMenu = previousMenu;
        RecordsHost::TearDown();
    }

    TZXUser& user() { return *menu.User(); }

    // A visit of the recipient on the day: its record II with the times ("hhmm", empty
    // for none), the visitors (-1 for none), the organisation and its benefit kind.
    void visit(int eventID, QDate day, const QString& from, const QString& to, const QString& travel, int main, int sub,
               int kikan = kKikan130, const QString& kyufu = QStringLiteral("1"), int naiyo = 50,
               const QString& recipient = nursingtest::kRecipient)
    {
        const QString date = day.toString(QStringLiteral("yyyy/MM/dd"));
        const auto orNull = [](const QString& AText) { return AText.isEmpty() ? QStringLiteral("null") : AText; };
        // The event's date-time is the visit's start (the day's start without one).
        const QString start = from.isEmpty() ? QStringLiteral("00:00")
                                             : QStringLiteral("%1:%2").arg(from.toInt() / 100).arg(from.toInt() % 100, 2, 10, QLatin1Char('0'));
        host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 運用事業ID, 利用者ID, 対象日時) "
                                "values (1, to_date('%1','yyyy/mm/dd'), %2, 2, '%3', to_date('%1 %4','yyyy/mm/dd hh24:mi'))")
                     .arg(date)
                     .arg(eventID)
                     .arg(recipient, start));
        host.run(QStringLiteral("insert into KANGO.HK訪問看護記録書2 (運用グループID, イベント日, イベントID, 訪問日, 実施状況, "
                                "開始時間, 終了時間, 移動時間, 主訪問者ID, 従訪問者ID, サービス機関ID, 保険給付区分, 社会資源種類ID) "
                                "values (1, to_date('%1','yyyy/mm/dd'), %2, to_date('%1','yyyy/mm/dd'), '2', %3, %4, %5, %6, %7, "
                                "%8, '%9', %10)")
                     .arg(date)
                     .arg(eventID)
                     .arg(orNull(from), orNull(to), orNull(travel))
                     .arg(main < 0 ? QStringLiteral("null") : QString::number(main))
                     .arg(sub < 0 ? QStringLiteral("null") : QString::number(sub))
                     .arg(kikan)
                     .arg(kyufu)
                     .arg(naiyo));
    }

    TTessivaneAppEx menu;
    TTessivaneAppEx* previousMenu = nullptr;
};

} // namespace visitapprovaltest
