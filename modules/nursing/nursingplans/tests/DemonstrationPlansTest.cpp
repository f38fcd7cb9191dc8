// The plans desk started from the administrator's demonstration menu on the installation's
// own data of each engine, with nothing added: the context in the menu item's operation
// group and project, as the host starts it, at the demonstration station's organisation;
// on November 2026 the desk lists the office's recipients of the month, 0000004 with the
// month's plan and report.

#include "calc/tests/DemonstrationHost.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/core/ZXStringList.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QComboBox>
#include <utility>
#include <QLineEdit>
#include <QTest>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class DemonstrationPlans : public calctest::DemonstrationHost {
protected:
    DemonstrationPlans() : DemonstrationHost({calctest::DemonstrationDatabase::Month::Without, true}) {}
};

TEST_P(DemonstrationPlans, TheMenusModuleListsTheMonthsRecipientWithPlanAndReport)
{
    const QString item = QStringLiteral("訪問看護計画書・報告書");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGPLANS_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    // The nursing organisation of office 1, which the host's organisation choice names.
    host->context().inKikanCD = 106;

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QString month;
    QStringList listed;
    modal.queueAction([&](ui::Form& form) {
        auto* selector = form.findChild<TZXSelMonth*>(QStringLiteral("cboNengetu"));
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgRiyosyaList"));
        ASSERT_NE(selector, nullptr);
        ASSERT_NE(list, nullptr);
        // The desk opens on the month of the day: back to the demonstration month.
        month = showMonth(*selector, QStringLiteral("令和08年11月"));
        TZXStringDataGrid& grid = list->Grid();
        for (int row = 1; row < grid.RowCount(); ++row)
            if (!grid.Cells(1, row).isEmpty())
                listed << QStringList{grid.Cells(1, row), grid.Cells(4, row), grid.Cells(5, row), grid.Cells(7, row)}.join(u'|');
        form.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_EQ(month, QStringLiteral("令和08年11月"));
    // The office's recipients of the month in kana order: the name, the plan's physician,
    // the plan of the care insurance with its date and author, the report with its date
    // and author; the others have no documents of the month.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("伊藤 正男|北総合病院\r\n青木 誠|【介護】 令08.11.02\r\n森さくら|令08.11.30\r\n森さくら"),
                                   QStringLiteral("佐藤 一郎|||"), QStringLiteral("山田 花子|||"), QStringLiteral("渡辺 キヨ|||")}));
}

// The month's plan opened from the desk names its author, the nurse of staff code 61, beside
// the code; another code typed names its nurse, and the plan takes that nurse's name with
// the code, which is the name its printed form prints as the author.
TEST_P(DemonstrationPlans, ThePlanNamesItsAuthorBesideTheCodeAndTakesTheNameOfACodeTyped)
{
    const QString item = QStringLiteral("訪問看護計画書・報告書");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGPLANS_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    host->context().inKikanCD = 106;

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QString code;
    QString shownName;
    QString typedName;
    QString takenName;
    modal.queueAction([&](ui::Form& desk) {
        auto* selector = desk.findChild<TZXSelMonth*>(QStringLiteral("cboNengetu"));
        auto* list = desk.findChild<TZXMultiGrid*>(QStringLiteral("sdgRiyosyaList"));
        ASSERT_TRUE(selector != nullptr && list != nullptr);
        showMonth(*selector, QStringLiteral("令和08年11月"));
        modal.queueAction([&](ui::Form& entry) {
            auto* author = entry.findChild<TZXNumberEdit*>(QStringLiteral("selKeikakusakuseisya"));
            ASSERT_NE(author, nullptr);
            auto* name = author->findChild<QLabel*>(QStringLiteral("lblSyokuinName"));
            ASSERT_NE(name, nullptr);
            code = author->Edit()->text();
            shownName = name->text();
            author->Edit()->selectAll();
            QTest::keyClicks(author->Edit(), QStringLiteral("62"));
            typedName = name->text();
            author->ZXSaveToClass();
            if (const auto* staff = dynamic_cast<const TZXSyokuinID*>(author->GetData()))
                takenName = staff->SyokuinName();
            entry.setModalResult(ui::mrCancel);
        });
        // The plan's cell of 0000004's row.
        for (int row = 1; row < list->Grid().RowCount(); ++row)
            if (list->Grid().Cells(1, row) == QStringLiteral("伊藤 正男")) {
                list->Grid().setCurrentIndex(list->Grid().model()->index(row - 1, 5));
                list->CellMouseDown(5, row, Qt::LeftButton);
                list->CellMouseUp(5, row, Qt::LeftButton);
                list->CellDblClick(5, row);
            }
        desk.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context())) << qPrintable(shown());
    EXPECT_EQ(code, QStringLiteral("61"));
    EXPECT_EQ(shownName, QStringLiteral("森 さくら"));
    EXPECT_EQ(typedName, QStringLiteral("石井 裕子"));
    EXPECT_EQ(takenName, QStringLiteral("石井 裕子"));
}

// Started from the menu as the shell starts it: the administrator, who is no staff member,
// and no organisation named by the host. The organisation list offers the organisations the
// administrative staff member is affiliated with, the visiting nursing among them; choosing
// it lists its recipients of the month and makes it the host's current
// organisation, on which the batch print, started from the menu next, opens.
TEST_P(DemonstrationPlans, FromTheMenuWithoutAnOrganisationTheUserChoosesTheNursingStationAndTheBatchPrintFollows)
{
    const QString item = QStringLiteral("訪問看護計画書・報告書");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGPLANS_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    // The shell's log-in of the administrator: no staff member, no organisation.
    host->context().inSyokuinCD = 0;
    ASSERT_EQ(host->context().inKikanCD, 0);
    const QString station = QStringLiteral("デモ在宅ケアセンター 訪問看護: 13");

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QStringList offered;
    QString office;
    QStringList listed;
    modal.queueAction([&](ui::Form& form) {
        auto* organisation = form.findChild<TZXComboBoxEditA*>(QStringLiteral("cobServiceKikan"));
        auto* selector = form.findChild<TZXSelMonth*>(QStringLiteral("cboNengetu"));
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgRiyosyaList"));
        ASSERT_TRUE(organisation != nullptr && selector != nullptr && list != nullptr);
        QComboBox* combo = organisation->GetComboBox();
        for (int index = 0; index < combo->count(); ++index)
            offered << combo->itemText(index);
        const int chosen = combo->findText(station);
        ASSERT_GE(chosen, 0);
        combo->setCurrentIndex(chosen);
        emit combo->activated(chosen);
        showMonth(*selector, QStringLiteral("令和08年11月"));
        office = form.findChild<QLabel*>(QStringLiteral("lblJigyosyo"))->text();
        TZXStringDataGrid& grid = list->Grid();
        for (int row = 1; row < grid.RowCount(); ++row)
            if (!grid.Cells(1, row).isEmpty())
                listed << QStringList{grid.Cells(1, row), grid.Cells(5, row)}.join(u'|');
        form.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_TRUE(offered.contains(station)) << qPrintable(offered.join(u'\n'));
    EXPECT_EQ(office, QStringLiteral("事業所名:デモ在宅ケアセンター 訪問看護"));
    // The station's one recipient of the month, with the month's plan.
    EXPECT_EQ(listed, QStringList{QStringLiteral("伊藤 正男|【介護】 令08.11.02\r\n森さくら")});
    EXPECT_EQ(host->context().inKikanCD, 106);

    // The batch print from the menu on the host's current organisation.
    const QString print = QStringLiteral("一括印刷");
    auto* runPrint = menuModuleEntry(print, QStringLiteral(NURSINGBATCHPRINT_MODULE));
    ASSERT_NE(runPrint, nullptr);
    ASSERT_EQ(enterItemsProject(print), QStringLiteral("1|1"));
    QString printOffice;
    QStringList physicians;
    modal.queueAction([&](ui::Form& form) {
        auto* selector = form.findChild<TZXSelMonth*>(QStringLiteral("cboNengetu"));
        auto* physicianList = form.findChild<TZXMultiGrid*>(QStringLiteral("grdSyujiiList"));
        ASSERT_TRUE(selector != nullptr && physicianList != nullptr);
        printOffice = form.findChild<QLabel*>(QStringLiteral("lblJigyosyo"))->text();
        showMonth(*selector, QStringLiteral("令和08年11月"));
        TZXStringDataGrid& grid = physicianList->Grid();
        for (int row = 1; row < grid.RowCount(); ++row)
            if (!grid.Cells(1, row).isEmpty())
                physicians << QStringList{grid.Cells(1, row), grid.Cells(3, row), grid.Cells(5, row)}.join(u'|');
        form.findChild<QPushButton*>(QStringLiteral("spbClose"))->click();
    });
    EXPECT_TRUE(runPrint(&host->context()));
    EXPECT_EQ(printOffice, QStringLiteral("デモ在宅ケアセンター"));
    EXPECT_EQ(physicians, QStringList{QStringLiteral("北総合病院|青木 誠|1件 ")});
}

// The organisation the administrator chooses on the desk is kept in the administrator's
// settings, beside the settings kept there before, for the nursing screens of the next
// log-in.
TEST_P(DemonstrationPlans, TheOrganisationChosenIsKeptInTheUsersSettingsForTheNextLogIn)
{
    const QString item = QStringLiteral("訪問看護計画書・報告書");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGPLANS_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(signInForTask(1, 1, 63));
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    host->context().inSyokuinCD = 0;
    const QString medical = QStringLiteral("デモ在宅ケアセンター 訪問看護（医療）: 99");

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    modal.queueAction([&](ui::Form& form) {
        auto* organisation = form.findChild<TZXComboBoxEditA*>(QStringLiteral("cobServiceKikan"));
        ASSERT_NE(organisation, nullptr);
        QComboBox* combo = organisation->GetComboBox();
        const int chosen = combo->findText(medical);
        ASSERT_GE(chosen, 0);
        combo->setCurrentIndex(chosen);
        emit combo->activated(chosen);
        form.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context())) << qPrintable(shown());

    TZXUser stored;
    stored.UserID()->SetNumber(10);
    ASSERT_TRUE(stored.LoadFromDB());
    EXPECT_EQ(stored.UserConfig()->ZLServiceKikanID()->Number(), 107);
    EXPECT_EQ(stored.UserConfig()->KanriSyokuinList()->Strings(), (QStringList{QStringLiteral("61"), QStringLiteral("62")}));
}

// A new plan of the month for 0000002, who has none: each author's qualification is chosen
// by its name from the staff qualifications, stored as the qualification's code, and shown
// by its name again when the stored plan is opened.
TEST_P(DemonstrationPlans, ANewPlansQualificationsAreChosenByNameAndStoredAsTheirCodes)
{
    const QString item = QStringLiteral("訪問看護計画書・報告書");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGPLANS_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    host->context().inKikanCD = 106;

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QStringList offered;
    bool saved = false;
    QStringList reopened;
    const QStringList names{QStringLiteral("cboSakuseisyaSikakuID"), QStringLiteral("cboSakuseisyaSikakuID2")};
    modal.queueAction([&](ui::Form& desk) {
        auto* selector = desk.findChild<TZXSelMonth*>(QStringLiteral("cboNengetu"));
        auto* list = desk.findChild<TZXMultiGrid*>(QStringLiteral("sdgRiyosyaList"));
        ASSERT_TRUE(selector != nullptr && list != nullptr);
        showMonth(*selector, QStringLiteral("令和08年11月"));
        // The plan's cell of 0000002's row, as the user double-clicks it.
        const auto openPlan = [&] {
            for (int row = 1; row < list->Grid().RowCount(); ++row)
                if (list->Grid().Cells(1, row) == QStringLiteral("佐藤 一郎")) {
                    list->Grid().setCurrentIndex(list->Grid().model()->index(row - 1, 5));
                    list->CellMouseDown(5, row, Qt::LeftButton);
                    list->CellMouseUp(5, row, Qt::LeftButton);
                    list->CellDblClick(5, row);
                    return;
                }
            ADD_FAILURE() << "no row of 0000002";
        };
        modal.queueAction([&](ui::Form& entry) {
            const struct Closing {
                ui::Form& form;
                ~Closing() { form.setModalResult(ui::mrCancel); }
            } closing{entry};
            auto* first = entry.findChild<TZXComboBoxEdit*>(names.at(0));
            auto* second = entry.findChild<TZXComboBoxEdit*>(names.at(1));
            ASSERT_TRUE(first != nullptr && second != nullptr) << "the qualifications are chosen from a list";
            EXPECT_TRUE(first->isVisibleTo(&entry));
            EXPECT_TRUE(second->isVisibleTo(&entry));
            QComboBox* combo = first->GetComboBox();
            for (int index = 0; index < combo->count(); ++index)
                offered << combo->itemText(index);
            for (const auto& [edit, name] : {std::pair{first, QStringLiteral("看護師")}, std::pair{second, QStringLiteral("理学療法士")}}) {
                QComboBox* inner = edit->GetComboBox();
                const int index = inner->findText(name);
                ASSERT_GE(index, 0) << qPrintable(name);
                inner->setCurrentIndex(index);
                emit inner->activated(index);
            }
            // 0000002's certifications ended in 2025: the user chooses "自立".
            auto* careNeed = entry.findChild<TZXComboBoxEdit*>(QStringLiteral("cbYokaigoJyoho"));
            ASSERT_NE(careNeed, nullptr);
            QComboBox* needs = careNeed->GetComboBox();
            const int independent = needs->findText(QStringLiteral("自立"), Qt::MatchStartsWith);
            ASSERT_GE(independent, 0);
            needs->setCurrentIndex(independent);
            emit needs->activated(independent);
            auto* save = entry.findChild<QPushButton*>(QStringLiteral("btnSave2"));
            ASSERT_NE(save, nullptr);
            save->click();
            saved = true;
        });
        openPlan();
        modal.queueAction([&](ui::Form& entry) {
            for (const QString& name : names)
                if (auto* edit = entry.findChild<TZXComboBoxEdit*>(name))
                    reopened << edit->GetSelText();
            entry.setModalResult(ui::mrCancel);
        });
        openPlan();
        desk.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context())) << qPrintable(shown());
    ASSERT_TRUE(saved);
    EXPECT_EQ(shown(), QString());
    // The blank choice, then the nine qualifications in their order.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("(設定しない)"), QStringLiteral("保健師"), QStringLiteral("助産師"),
                                    QStringLiteral("看護師"), QStringLiteral("理学療法士"), QStringLiteral("作業療法士"),
                                    QStringLiteral("言語聴覚士"), QStringLiteral("准看護師"), QStringLiteral("看護補助者"),
                                    QStringLiteral("精神保健福祉士")}));
    // 看護師 is qualification 3, 理学療法士 qualification 4.
    EXPECT_EQ(rows(QStringLiteral("select 作成者資格ID, 作成者資格ID2 from KANGO.訪問看護計画書 "
                                  "where ＩＤ番号 = '0000002********' and 対象年月 = 202611")),
              QStringList{QStringLiteral("3|4")})
        << qPrintable(shown());
    EXPECT_EQ(reopened, (QStringList{QStringLiteral("看護師"), QStringLiteral("理学療法士")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationPlans, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
