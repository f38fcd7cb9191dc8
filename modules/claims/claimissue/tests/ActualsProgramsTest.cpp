// The claim target list's jump to the actuals screens: the program of an agency chosen by
// the first matching rule; the items built for an office and form from the master (the
// captions, the separator, agencies of other offices, other forms and non-statutory
// resources left out, the care-management resources with the slip form); and, driven as a
// person would on the demonstration month of each engine, an item run through a stand-in
// module that notes the open key and the host context it was shown with, the context put
// back afterwards, the chosen statement re-created after Yes and not after No, and an item
// whose module is not installed doing nothing.

#include "IssueWorld.h"

#include "modules/claims/targets/ActualsPrograms.h"
#include "modules/claims/targets/ClaimTargetQuery.h"
#include "modules/claims/targets/ClaimTargetRuns.h"
#include "modules/claims/targets/RKD00410.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/host/HostFuncParam.h"
#include "framework/host/ZXModule.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/statementeditor/StatementPrint.h"
#include "platform/db/Query.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Grab.h"
#include "platform/ui/ScriptedModalService.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

using claimtargets::TActualsAgency;
using claimtargets::TActualsHost;
using claimtargets::TActualsItem;
using claimtargets::TClaimTargetRow;
using ui::MessageAnswer;

using Systems = std::set<std::pair<int, int>>;

// The lambda copies the set, so the returned host stays usable after the caller's temporary set is
// gone. A pair of system code and sequence number that is not in the set answers false, so an
// empty set means no system is in use.
TActualsHost hostWith(const Systems& inUse, bool systemKind = false, bool nursingRecord = false)
{
    TActualsHost host;
    host.SystemInUse = [inUse](int code, int seq) { return inUse.count({code, seq}) != 0; };
    host.SystemKind = systemKind;
    host.NursingRecord = nursingRecord;
    return host;
}

// Runs actualsProgram over a table of agencies and hosts. The sequence number counts as much as
// the system code: resource 600 without a service class gives ZK190 with {20, 1} in use, but
// ZH030, the program left when no rule matches, with {20, 40}. A new rule needs a row where it
// matches and one where a single condition is missing.
TEST(ActualsProgram, TheFirstMatchingRuleChoosesTheProgram)
{
    // The rows below fill this struct by position, so a field added or moved here has to be added
    // or moved in the rows too.
    struct Case {
        int sigenCD;
        int jininKbn;
        const char* bunrui;
        Systems inUse;
        bool systemKind;
        bool nursingRecord;
        const char* program;
    };
    // Rows that meet the conditions of two rules pin the order of the rules. The last row is the
    // opposite case: five systems are in use and both flags are set, yet resource 110 without a
    // service class still gives ZH030, because a system in use chooses nothing by itself.
    const Case cases[] = {
        // care management with staffing class 20
        {410, 20, "", {{20, 40}}, false, false, "ZK190"},
        {1410, 20, "", {{20, 40}}, false, false, "ZK190"},
        {410, 10, "", {{20, 40}}, false, false, "ZH030"},
        {410, 20, "", {{20, 1}}, false, false, "ZH030"},
        {1410, 20, "080", {{20, 40}, {30, 1}}, true, false, "ZK190"},   // before the nursing rule
        // service class 090
        {130, 0, "090", {{30, 1}}, false, false, "ZS050"},
        {130, 0, "090", {}, false, false, "ZH030"},
        {600, 0, "090", {{20, 1}}, false, false, "ZK190"},   // not in use: the later rules still count
        // service class 080: decided here whatever follows
        {130, 0, "080", {{30, 1}}, true, false, "ZS050"},
        {130, 0, "080", {}, true, true, "ZH030"},
        {130, 0, "080", {{30, 1}}, false, true, "ZS410"},
        {130, 0, "080", {{30, 1}}, false, false, "ZH030"},
        {130, 0, "080", {}, false, true, "ZH030"},
        {600, 0, "080", {{20, 1}}, false, false, "ZH030"},
        // the other service classes and resources
        {110, 0, "010", {{50, 1}}, false, false, "ZP040"},
        {110, 0, "010", {{50, 2}, {30, 1}, {90, 1}}, false, false, "ZH030"},
        {140, 0, "060", {{90, 1}}, false, false, "ZD200"},
        {600, 0, "", {{20, 1}}, false, false, "ZK190"},
        {600, 0, "", {{20, 40}}, false, false, "ZH030"},
        {1600, 0, "", {{400, 1}}, false, false, "ZI190"},
        {2600, 0, "", {{400, 1}}, false, false, "ZI190"},
        {1600, 0, "", {}, false, false, "ZH030"},
        {150, 0, "065", {{100, 1}}, false, false, "ZE200"},
        {300, 0, "020", {{60, 1}}, false, false, "ZN040"},
        {320, 0, "050", {{110, 1}}, false, false, "ZF050"},
        {500, 0, "110", {{20, 30}}, false, false, "ZK190"},
        {500, 0, "110", {{20, 1}}, false, false, "ZH030"},
        {170, 0, "030", {{70, 1}}, false, false, "ZL400"},
        {1600, 0, "030", {{400, 1}, {70, 1}}, false, false, "ZI190"},   // the resource rule comes first
        {170, 0, "030", {}, false, false, "ZH030"},
        {110, 0, "", {{20, 40}, {30, 1}, {50, 1}, {20, 1}, {400, 1}}, true, true, "ZH030"},
    };
    // Zero-based position in the table, printed on a failure because several rows share the same
    // resource and service class.
    int row = 0;
    for (const Case& c : cases) {
        const TActualsAgency agency{c.sigenCD, c.jininKbn, QString::fromLatin1(c.bunrui)};
        // EXPECT rather than ASSERT, so one wrong row does not hide the results of the rows after
        // it.
        EXPECT_EQ(claimtargets::actualsProgram(agency, hostWith(c.inUse, c.systemKind, c.nursingRecord)),
                  QString::fromLatin1(c.program))
            << "case " << row << ": resource " << c.sigenCD << " class " << c.bunrui;
        ++row;
    }
}

// THostAgencySwitch moves the host context to the agency and staff member of the open key when it
// is built, and puts the old values back when it is destroyed. The exception shows that the
// restoring hangs on the object's lifetime and not on a call that the failing program would skip.
TEST(HostAgencySwitch, TheHostIsPutBackWhenTheProgramFails)
{
    // The five host values differ from their counterparts in the key, so a field that is not
    // switched or not put back shows up in the joined text.
    THostFuncParam host;
    host.inKikanCD = 999;
    host.stKikanName = QStringLiteral("元の機関");
    host.inSocialResourceCD = 42;
    host.inSyokuinCD = 5;
    host.stSyokuinName = QStringLiteral("請求 担当");
    TZXOpenKey key;
    key.ZXKikanID()->SetKikanID(101);
    key.ZXKikanID()->SetKikanName(QStringLiteral("訪問介護の機関"));
    key.ZXKikanID()->SetSigenCD(110);
    key.ZXSyokuinID()->SetSyokuinID(1);
    key.ZXSyokuinID()->SetSyokuinName(QStringLiteral("高橋 恵子"));
    // Captures by reference, so each call reads the host as it is at that moment.
    const auto state = [&] {
        return QStringList{QString::number(host.inKikanCD), host.stKikanName, QString::number(host.inSocialResourceCD),
                           QString::number(host.inSyokuinCD), host.stSyokuinName}
            .join(u'|');
    };
    // Declared outside the block because it is filled inside and compared after the exception has
    // left the block.
    QString during;
    // Stack unwinding destroys the switch before the macro's handler runs, so the host read below
    // is already the restored one.
    EXPECT_THROW(
        {
            const claimtargets::THostAgencySwitch switched(host, key);
            during = state();
            throw std::runtime_error("the program failed");
        },
        std::runtime_error);
    // The key's 資源 code 110 arrives in inSocialResourceCD, between the agency and the staff
    // member.
    EXPECT_EQ(during, QStringLiteral("101|訪問介護の機関|110|1|高橋 恵子"));
    EXPECT_EQ(state(), QStringLiteral("999|元の機関|42|5|請求 担当"));
}

// Office 7 with agencies of every kind the items look at, and one agency of office 8.
class ActualsItems : public ::testing::Test {
protected:
    // The odd rows each serve one exclusion or edge: 130 has no name, 9001 is not statutory
    // although form 2 lists it, 4242 has no resource row at all, and 801 belongs to another
    // office. Agency 707 repeats resource 110 to show that its service class is not read twice.
    // Form 12 lists 110 so that the slip test can show this row being ignored.
    void SetUp() override
    {
        sigen(110, "訪問介護", true);
        sigen(130, "", true);
        sigen(300, "通所介護", true);
        sigen(600, "居宅介護支援", true);
        sigen(9001, "自費の家事援助", false);
        form(2, 110, 200004);
        form(2, 130, 200004);
        form(2, 9001, 200004);
        form(3, 300, 200004);
        form(6, 600, 200004);
        form(12, 110, 200004);
        kikan(701, 7, 110, "あさひ訪問介護");
        kikan(702, 7, 130, "あさひ訪問看護");
        kikan(703, 7, 9001, "あさひ家事支援");
        kikan(704, 7, 300, "あさひデイ");
        kikan(705, 7, 600, "あさひ居宅支援");
        kikan(706, 7, 4242, "あさひ不明");
        kikan(707, 7, 110, "あさひ第二訪問介護");
        kikan(801, 8, 110, "よつば訪問介護");
    }

    // KouseisyoSeitei carries the statutory flag; with false, the resource's agencies get no item
    // even when a form row names it.
    void sigen(int code, const char* name, bool statutory)
    {
        auto row = std::make_unique<TSigen>();
        row->SigenCD = code;
        row->SigenName = QString::fromUtf8(name);
        row->KouseisyoSeitei = statutory;
        master.SigenList.push_back(std::move(row));
    }
    // The end month 999999 leaves the row open-ended, so the start month alone can rule it out by
    // date.
    void form(int yosikiCD, int sigenCD, int startYM)
    {
        auto row = std::make_unique<TYosikiSigenM>();
        row->YosikiCD = yosikiCD;
        row->SigenCD = sigenCD;
        row->StartYM = startYM;
        row->EndYM = 999999;
        master.YosikiSigenList.push_back(std::move(row));
    }
    // The resource code is not checked against SigenList, which lets SetUp add agency 706 with the
    // unknown resource 4242.
    void kikan(int code, int office, int sigenCD, const char* name)
    {
        auto row = std::make_unique<TKikan>();
        row->KikanCD = code;
        row->JigyosyoCD = office;
        row->SigenCD = sigenCD;
        row->KikanName = QString::fromUtf8(name);
        master.KikanList.push_back(std::move(row));
    }

    // Builds the items for office 7 in claim month 202407. The callback stands in for reading a
    // resource's service class: 110 gives 010, 130 gives 080 and others an empty class. It notes
    // the codes it is asked for, and clearing the list first makes it describe the latest call
    // alone.
    std::vector<TActualsItem> items(int yosikiCD, const Systems& inUse = {})
    {
        asked.clear();
        return claimtargets::actualsItems(master, {7, 202407, yosikiCD}, hostWith(inUse), [this](int sigenCD) {
            asked.push_back(sigenCD);
            return sigenCD == 110 ? QStringLiteral("010") : sigenCD == 130 ? QStringLiteral("080") : QString();
        });
    }

    // Joins program, caption, agency, form index and show mode into one text per item. The
    // separator has no program and agency -1, so it reads "|-|-1|0|1".
    static QStringList shown(const std::vector<TActualsItem>& items)
    {
        QStringList texts;
        for (const TActualsItem& item : items)
            texts << QStringList{item.ProgramCD, item.Caption, QString::number(item.KikanCD),
                                 QString::number(item.FormIndex), QString::number(item.ShowMode)}
                         .join(u'|');
        return texts;
    }

    TMasterInfo master;
    // The resource codes whose service class was requested in the last items() call, in the order
    // of the requests.
    std::vector<int> asked;
};

// With {50, 1} in use, agencies 701 and 707 of class 010 get ZP040, while 702 of class 080 stays
// with ZH030. Resource 130 has an empty name, which the caption shows as "--".
TEST_F(ActualsItems, TheOfficesStatutoryAgenciesOfTheFormWithTheirPrograms)
{
    EXPECT_EQ(shown(items(2, {{50, 1}})),
              (QStringList{QStringLiteral("ZP040|あさひ訪問介護: 訪問介護|701|0|1"),
                           QStringLiteral("ZH030|あさひ訪問看護: --|702|0|1"),
                           QStringLiteral("ZP040|あさひ第二訪問介護: 訪問介護|707|0|1"),
                           QStringLiteral("|-|-1|0|1")}));
    // Three agencies are offered but two codes are asked for. 9001 is missing from the list too,
    // so an agency that is left out costs no read.
    EXPECT_EQ(asked, (std::vector<int>{110, 130})) << "a resource's service class is read once";
    EXPECT_TRUE(items(2).back().Separator());
    EXPECT_EQ(shown(items(3)), (QStringList{QStringLiteral("ZH030|あさひデイ: 通所介護|704|0|1"), QStringLiteral("|-|-1|0|1")}));
}

TEST_F(ActualsItems, TheSlipFormOffersTheCareManagementAgencies)
{
    // 110 is claimed with form 12 as well, but the slip form is no resource's claim form:
    // only the care-management agency is offered.
    EXPECT_EQ(shown(items(12, {{20, 1}})),
              (QStringList{QStringLiteral("ZK190|あさひ居宅支援: 居宅介護支援|705|0|1"), QStringLiteral("|-|-1|0|1")}));
    // Form 6 reaches the same agency through its own form row. No system is in use here, so the
    // program is ZH030 where {20, 1} gave ZK190 above.
    EXPECT_EQ(shown(items(6)), (QStringList{QStringLiteral("ZH030|あさひ居宅支援: 居宅介護支援|705|0|1"),
                                            QStringLiteral("|-|-1|0|1")}));
}

// The separator is added even when no agency qualifies, so a caller cannot take a non-empty result
// as proof that there is something to run.
TEST_F(ActualsItems, AFormNoAgencyClaimsLeavesTheSeparatorAlone)
{
    EXPECT_EQ(shown(items(7)), QStringList{QStringLiteral("|-|-1|0|1")});
    // A form that starts in the claim month is not yet the agency's form.
    master.YosikiSigenList.clear();
    // The start month equals the claim month 202407 that items() passes. The same resource
    // starting in 200004 was offered, so the start has to lie before the claim month, not on it.
    form(2, 110, 202407);
    EXPECT_EQ(shown(items(2)), QStringList{QStringLiteral("|-|-1|0|1")});
}

// The claim issuance module's program folder when it is installed: the stand-in of ZH030.
const QString kStandIn = QStringLiteral(ACTUALS_STANDIN_MODULE);

// Reports success without writing, so a run of the list does not depend on record files.
class PassingWriters : public TCsvRecordWriters {
public:
    bool write(TCsvRecWriterKind, const TCsvRecWriterArgs&, TCsvErrLogger&) override { return true; }
};

// Swallows print requests, so the list has a printer to call and nothing is output.
class NoPrinter : public TStatementPrinter {
public:
    void pPrintYosiki(const TPrintYosikiArgs&) override {}
};

// Keeps the captions it was shown with. The tests read them as the sign of a re-creation: an empty
// list means no run was started. Cancelled answers false, so a run that starts goes on to its end.
class QuietProgress : public claimtargets::TClaimRunProgress {
public:
    void Show(const QString& caption) override { captions << caption; }
    void SetProgress(int, int, const QString&) override {}
    bool Cancelled() override { return false; }
    void Hide() override {}
    QStringList captions;
};

// Drives the claim target list on the database of one engine. Screens open under a scripted modal
// service, which needs an action queued before each screen that is expected: withList queues the
// one for the list, noteStandIn the one for the program's screen.
class ActualsJump : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        // A skipped world also explains itself through whyNot, so the skip is tested before the
        // assertion that the text is empty. Otherwise an engine that cannot be used would count as
        // a failure.
        world = std::make_unique<claimissuetest::IssueWorld>(GetParam());
        if (world->skipped())
            GTEST_SKIP() << qPrintable(world->whyNot());
        ASSERT_TRUE(world->whyNot().isEmpty()) << qPrintable(world->whyNot());
        ASSERT_TRUE(world->makeClaim(false));
        world->startHost();
        TFuncParam& host = world->host->context();
        // Agency 999 and resource 42 belong to none of the items, so a host left on an agency is
        // told apart from one put back.
        host.inKikanCD = 999;
        host.stKikanName = QStringLiteral("元の機関");
        host.inSocialResourceCD = 42;
        host.inSyokuinCD = 5;
        host.stSyokuinName = QStringLiteral("請求 担当");
        host.clModuleFiles = QStringList{kStandIn};
        runtime.SetFuncParam(&host);
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp skipped or failed half-way, so the world may be missing or
        // have no host yet. The runtime lets go of the host's context here, while the host still
        // exists.
        if (world && world->host)
            runtime.SetFuncParam(nullptr);
    }

    // Opens the list, runs the action inside it and closes it with its own end button. The action
    // can use the form only during this call, as the form is a local object.
    void withList(const std::function<void(Tfrm_RKD00410&)>& action)
    {
        Tfrm_RKD00410 form;
        form.SetParam(1, QStringLiteral("1370100011 デモ在宅ケアセンター"), 202407, *rtl::fromMonthKey(202407), 1,
                      *world->master);
        form.SetDatabase(&world->database());
        form.SetRecordWriters(writers);
        form.SetPrinter(printer);
        form.SetRunProgress(progress);
        form.SetModules(&runtime.Module());
        // Queued before showModal, which does not return until the list is closed. Screens that
        // the action opens take the entries queued after this one.
        modal.queueAction([&](ui::Form&) {
            action(form);
            form.bibEnd->click();
        });
        EXPECT_EQ(form.showModal(), 1);
    }

    // The drop-down's entries as a person sees them.
    static QStringList menuOf(Tfrm_RKD00410& form)
    {
        // A real click opens the menu, so the texts are those of the menu as it is shown and not
        // of ActualsItems, which also holds the closing separator. The menu is closed again so
        // that the next click opens it afresh.
        QTest::mouseClick(form.btnJissekiRunSel, Qt::LeftButton);
        QStringList texts;
        for (QAction* action : form.btnJissekiRunSel->Menu()->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        form.btnJissekiRunSel->Menu()->close();
        return texts;
    }
    // Chooses the entry of the drop-down with the caption.
    static void run(Tfrm_RKD00410& form, const QString& caption)
    {
        // Opens the menu by a click as well, then closes it before triggering, because the
        // triggered item may show a modal screen. A caption that is not found fails the test and
        // triggers nothing.
        QTest::mouseClick(form.btnJissekiRunSel, Qt::LeftButton);
        QMenu& menu = *form.btnJissekiRunSel->Menu();
        for (QAction* action : menu.actions()) {
            if (action->text() == caption) {
                menu.close();
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << caption.toStdString();
    }
    void chooseRecipient(Tfrm_RKD00410& form, const QString& id)
    {
        // Clears the earlier choice first, since the click below adds to whatever is already
        // chosen.
        form.bibAllCancel->click();
        for (int row = 0; row < form.Itiran->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = form.Itiran->topLevelItem(row);
            if (item->text(TClaimTargetRow::colIdBng) == id)
                QTest::mouseClick(form.Itiran->viewport(), Qt::LeftButton, {}, form.Itiran->visualItemRect(item).center());
        }
        // Guards against an id that matches no row or several. A fatal assertion in a helper
        // leaves the helper alone, so the calling test still runs on.
        ASSERT_EQ(form.SelectedRows().size(), 1u);
    }
    // The stand-in's screen, when shown, notes what it was handed and is closed.
    void noteStandIn()
    {
        modal.queueAction([this](ui::Form& screen) {
            handedKey = screen.findChild<QLabel*>(QStringLiteral("lblKey"))->text();
            handedHost = screen.findChild<QLabel*>(QStringLiteral("lblHost"))->text();
            handedMenu = screen.findChild<QLabel*>(QStringLiteral("lblMenu"))->text();
            screen.setModalResult(ui::mrCancel);
        });
    }
    QString hostNow() const
    {
        const TFuncParam& host = world->host->context();
        return QStringList{QString::number(host.inKikanCD), host.stKikanName, QString::number(host.inSocialResourceCD),
                           QString::number(host.inSyokuinCD), host.stSyokuinName}
            .join(u'|');
    }
    QString linesOf0000001() const
    {
        // The id is compared in the form calctest::stored gives it, and the rows are sorted so
        // that two readings can be compared as lists.
        return QStringLiteral("select サービス項目コード, 日数回数 from RECEIPT.明細情報 where 請求年月 = 202407 and ＩＤ番号 = '%1'"
                              " order by 1")
            .arg(calctest::stored("0000001"));
    }

    // Declared before the runtime and therefore destroyed after it, as the runtime is given the
    // context of this world's host.
    std::unique_ptr<claimissuetest::IssueWorld> world;
    TZXModuleRuntime runtime{std::vector<TZXFormEntry>{}};
    PassingWriters writers;
    NoPrinter printer;
    QuietProgress progress;
    ui::ScriptedModalService modal;
    // Has to follow modal: members are built in this order and destroyed in reverse, so the scope
    // ends before the service it refers to.
    ui::ScopedModalService modalScope{modal};
    QString handedKey;
    QString handedHost;
    QString handedMenu;
};

TEST_P(ActualsJump, TheOfficesAgenciesOfTheFormAreOffered)
{
    ASSERT_TRUE(QFileInfo::exists(kStandIn));
    QStringList plain, nursing;
    withList([&](Tfrm_RKD00410& form) {
        plain = menuOf(form);
        QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/jisseki55")));
        QTest::mouseClick(form.btnJissekiRunSel, Qt::LeftButton);
        EXPECT_TRUE(ui::grabToPng(*form.btnJissekiRunSel->Menu(), tessivane::testing::scratchPath(QStringLiteral("shots/jisseki55/menu.png"))));
        form.btnJissekiRunSel->Menu()->close();
        // Two agencies and the closing separator; the menu itself shows just the two.
        EXPECT_EQ(form.ActualsItems().size(), 3u);
        // Visit care recorded in the visit-nursing class with the system of the office's
        // records in use: the items are built afresh at the next extraction.
        world->execute(QStringLiteral("update BASIC.社会資源マスタ set サービス分類区分 = '010' where 社会資源ＣＤ = 110"));
        world->execute(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (50, 1)"));
        form.bibJClear->click();
        nursing = menuOf(form);
        // A fatal check, because the lines below index the first two items.
        ASSERT_EQ(form.ActualsItems().size(), 3u);
        EXPECT_EQ(form.ActualsItems()[0].ProgramCD, QStringLiteral("ZP040"));
        EXPECT_EQ(form.ActualsItems()[1].ProgramCD, QStringLiteral("ZH030"));
    });
    const QStringList expected{QStringLiteral("デモ在宅ケアセンター 訪問介護: 訪問介護"),
                               QStringLiteral("デモ在宅ケアセンター デイサービス: 通所介護")};
    EXPECT_EQ(plain, expected) << "the separator that ends the list is not shown last";
    // The change of class and system alters the program behind the first item, not its caption.
    EXPECT_EQ(nursing, expected);
}

TEST_P(ActualsJump, AnItemShowsItsProgramWithTheHostOnTheAgencyAndRecreatesAfterYes)
{
    // Keeps the statement lines the claim made, then deletes them. That gives both answers a
    // visible result: still no lines after No, and the same lines as before after Yes.
    const QString lines = linesOf0000001();
    const QStringList made = world->rows(lines);
    ASSERT_FALSE(made.isEmpty());
    world->execute(QStringLiteral("delete from RECEIPT.明細情報 where ＩＤ番号 = '%1'").arg(calctest::stored("0000001")));
    const QString before = hostNow();
    QStringList afterNo;
    QString keyNo;
    withList([&](Tfrm_RKD00410& form) {
        chooseRecipient(form, QStringLiteral("0000001"));
        // No: the statement stays as it was.
        noteStandIn();
        // The question is asked while run() is still working, so the answer has to be waiting
        // beforehand.
        world->host->messages().queueAnswer(MessageAnswer::No);
        run(form, QStringLiteral("デモ在宅ケアセンター 訪問介護: 訪問介護"));
        keyNo = handedKey;
        afterNo = world->rows(lines);
        EXPECT_EQ(hostNow(), before);
        // Yes: re-created from the actuals.
        handedKey.clear();
        // The handed key was cleared just above, so the comparison with keyNo cannot pass on the
        // value left from the first run.
        noteStandIn();
        world->host->messages().queueAnswer(MessageAnswer::Yes);
        run(form, QStringLiteral("デモ在宅ケアセンター 訪問介護: 訪問介護"));
    });
    EXPECT_EQ(keyNo, QStringLiteral("101|デモ在宅ケアセンター 訪問介護|1|1|5|請求 担当|20240601|0000001|1"))
        << "agency, its office and benefit class, staff, month on day 1, recipient, show mode";
    EXPECT_EQ(handedKey, keyNo);
    // The agency, its name and resource 110 come from the item; staff member 5 is the host's own,
    // unlike in the integrated system further down.
    EXPECT_EQ(handedHost, QStringLiteral("101|デモ在宅ケアセンター 訪問介護|110|5|請求 担当"));
    EXPECT_EQ(hostNow(), before) << "the host's organisation and staff member are put back";
    EXPECT_TRUE(afterNo.isEmpty());
    EXPECT_EQ(world->rows(lines), made);
    const std::vector<ui::Message>& told = world->host->messages().messages();
    // One question for each of the two runs, but a single progress caption below, as No starts no
    // re-creation.
    ASSERT_EQ(told.size(), 2u);
    for (const ui::Message& message : told)
        EXPECT_TRUE(message.text.contains(QStringLiteral("選択中の利用者の請求データを再作成しますか？"))) << qPrintable(message.text);
    EXPECT_EQ(progress.captions, QStringList{QStringLiteral("請求データ作成状況")});
    EXPECT_EQ(runtime.Module().LoadedCount(), 0) << "the module is unloaded";
}

// With no row chosen, the recipient between the month and the show mode is empty: claim month
// 202407 gives "20240601||1". There is no statement to re-create, so neither a question nor a
// progress window appears.
TEST_P(ActualsJump, WithoutChosenRowsTheMonthBeforeTheClaimMonthAndNoQuestion)
{
    withList([&](Tfrm_RKD00410& form) {
        form.bibAllCancel->click();
        noteStandIn();
        run(form, QStringLiteral("デモ在宅ケアセンター デイサービス: 通所介護"));
    });
    EXPECT_EQ(handedKey, QStringLiteral("102|デモ在宅ケアセンター デイサービス|1|1|5|請求 担当|20240601||1"));
    EXPECT_TRUE(world->host->messages().messages().empty());
    EXPECT_TRUE(progress.captions.isEmpty());
}

TEST_P(ActualsJump, AConfirmedRowIsNotRecreatedAndNothingIsAsked)
{
    // Done before the list is opened, so the list reads the row as already confirmed.
    world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = to_date('2024/07/05') where ＩＤ番号 = '%1'")
                       .arg(calctest::stored("0000001")));
    withList([&](Tfrm_RKD00410& form) {
        chooseRecipient(form, QStringLiteral("0000001"));
        noteStandIn();
        run(form, QStringLiteral("デモ在宅ケアセンター 訪問介護: 訪問介護"));
    });
    EXPECT_FALSE(handedKey.isEmpty()) << "the program was shown";
    EXPECT_TRUE(world->host->messages().messages().empty());
    EXPECT_TRUE(progress.captions.isEmpty());
}

TEST_P(ActualsJump, AnItemWhoseModuleIsNotInstalledDoesNothing)
{
    // Class 010 together with {50, 1} turns the visit care item into a ZP040 item, for which no
    // module file is listed.
    world->execute(QStringLiteral("update BASIC.社会資源マスタ set サービス分類区分 = '010' where 社会資源ＣＤ = 110"));
    world->execute(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (50, 1)"));
    const QString before = hostNow();
    withList([&](Tfrm_RKD00410& form) {
        // Makes sure the item really is one without a module; with ZH030 the checks below would
        // look at the wrong case.
        ASSERT_EQ(form.ActualsItems().front().ProgramCD, QStringLiteral("ZP040"));
        chooseRecipient(form, QStringLiteral("0000001"));
        run(form, QStringLiteral("デモ在宅ケアセンター 訪問介護: 訪問介護"));
        EXPECT_EQ(hostNow(), before);
    });
    EXPECT_TRUE(handedKey.isEmpty());
    EXPECT_TRUE(world->host->messages().messages().empty());
    EXPECT_TRUE(progress.captions.isEmpty());
    // The list's own action has been used up and the test queued nothing for a program's screen,
    // so nothing is left waiting.
    EXPECT_EQ(modal.pendingAnswers(), 0u);
}

// Here the staff member comes from the signed-in user of the menu, and the menu's own open key is
// switched to the agency and put back along with the host.
TEST_P(ActualsJump, TheIntegratedSystemShowsTheSignedInStaffAndTheMenuOnTheAgency)
{
    testhost::SignedIn signedIn(*world->host, 7, 5);
    TFuncParam& host = world->host->context();
    host.inSystemKind = 1;
    // Staff member 1 in the menu against 5 in the host shows which of the two the open key takes.
    host.clMenu->User()->SyokuinID()->SetSyokuinID(1);
    TZXOpenKey& menu = *host.clMenu->ZXOpenKey();
    // Agency 555 and group 3 are markers: the agency is replaced by 101 while the program is shown
    // and returns afterwards, the group is left as it is throughout.
    menu.ZXKikanID()->SetKikanID(555);
    menu.ZXKikanID()->SetKikanName(QStringLiteral("メニューの機関"));
    menu.ZXUnyoGroupID()->SetNumber(3);
    withList([&](Tfrm_RKD00410& form) {
        form.bibAllCancel->click();
        noteStandIn();
        run(form, QStringLiteral("デモ在宅ケアセンター 訪問介護: 訪問介護"));
    });
    const QStringList key = handedKey.split(u'|');
    // Fatal, because the parts are indexed below; the recipient is empty but still counts as one
    // of the nine.
    ASSERT_EQ(key.size(), 9) << qPrintable(handedKey);
    EXPECT_EQ(key[4], QStringLiteral("1")) << "the signed-in user's staff member";
    EXPECT_TRUE(key[5].contains(QStringLiteral("高橋"))) << qPrintable(key[5]) << " is loaded";
    EXPECT_EQ(handedMenu, QStringLiteral("101|デモ在宅ケアセンター 訪問介護|3"))
        << "no operation group serves the agency: the menu's stays";
    EXPECT_EQ(menu.ZXKikanID()->KikanID(), 555);
    EXPECT_EQ(menu.ZXKikanID()->KikanName(), QStringLiteral("メニューの機関"));
    EXPECT_EQ(host.inSyokuinCD, 5);
    EXPECT_EQ(host.inKikanCD, 999);
}

// Class 080 with {30, 1} in use leaves the choice to the nursing record setting, since the host is
// not set to the integrated system, which would lead to ZS050.
TEST_P(ActualsJump, TheNursingRecordSettingChoosesItsModuleForVisitNursing)
{
    world->execute(QStringLiteral("update BASIC.社会資源マスタ set サービス分類区分 = '080' where 社会資源ＣＤ = 110"));
    world->execute(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (30, 1)"));
    QStringList programs;
    for (const char* setting : {"", "0", "1"}) {
        // The empty entry stands for a setting that is not there at all, which has to give the
        // same program as "0".
        if (*setting == '\0')
            world->settings({});
        else
            world->settings({{QStringLiteral("JissekiKangoKiroku"), QString::fromLatin1(setting)}});
        withList([&](Tfrm_RKD00410& form) { programs << form.ActualsItems().front().ProgramCD; });
    }
    // Removes the setting again, so it does not outlast this test.
    world->settings({});
    EXPECT_EQ(programs, (QStringList{QStringLiteral("ZH030"), QStringLiteral("ZH030"), QStringLiteral("ZS410")}));
}

// Runs the ActualsJump tests once per test engine; SetUp skips those whose world cannot be made
// available.
INSTANTIATE_TEST_SUITE_P(Engines, ActualsJump, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
